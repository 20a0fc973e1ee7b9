#pragma once
// Per-user settings as Qt keeps them: an INI file written whole under Qt's lock.
#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace jd::qt {

// QSettings in an INI file per user ("<config>/Jataka Desk/settings.ini"), or
// in the file given. Application name, section and key are kept in lower case,
// so they match without regard to letter case as the program expects.
// A write runs as steps, each failure naming what failed and why: the
// target (the folder, made if need be and one the user may write; at the
// file's path nothing, a regular file, or a link the user may follow), a
// working folder of its own under the system's temporary path (where TMPDIR
// names no folder, or none can be made, the write fails at once), Qt's lock
// on the file, the file's bytes read, the keys QSettings reads from a copy
// of them (of a damaged file, what it can still read) with the new ones
// over them written by QSettings into a new file there, read back whole,
// and that file put in the settings file's place in one step. The lock is
// taken as Qt takes it, Qt judging and removing a stale lock; one Qt leaves
// the store judges and removes as Qt does, a guard of its removal judged as
// a lock is. A lock a writer holds makes the write wait (`longestWait`, half
// a minute by default, at most), then fail saying another program is writing
// the file; a guard a live writer holds fails it at once. Beside the file
// the store touches nothing but the file, its lock and the lock's stale
// guards. Nothing that could wait for ever when opened (a pipe, a socket, a
// device) at the file, the lock or a guard is opened: the write fails at
// once naming it, and the file's is read as nothing. In a folder other users
// may write, another user's link at the file's path is not followed: read
// as nothing, and the write fails naming it. The busy cursor shows while it
// runs.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& iniPath,
                             std::chrono::milliseconds longestWait = std::chrono::seconds(30));
    std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                           const std::string& defaultValue = {}) const override;
    void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void SaveSection(const std::string& appName, const std::string& section,
                     const std::vector<std::pair<std::string, std::string>>& values) override;

private:
    QString path_;
    std::chrono::milliseconds longestWait_ = std::chrono::seconds(30);
};

// Whether `procLocks`, the text of /proc/locks, lists a file lock on inode
// `inode` of the file system numbered `device` (major, minor), or of any
// file system where its number is not known.
bool fileLockListed(const QByteArray& procLocks, quint64 inode, std::optional<std::pair<uint, uint>> device);

}  // namespace jd::qt
