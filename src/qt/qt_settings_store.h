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
// A write takes Qt's lock on the file as Qt takes it, Qt judging and removing
// a stale one; a stale lock Qt leaves (one the user may not write, or may not
// remove) the store judges and removes as Qt does, and where it cannot, or
// another program's removal of it stays stuck, fails at once naming it. A
// lock a writer holds makes the write wait (`longestWait`, half a minute by
// default, at most), then fail saying another program is writing the file.
// Under the lock, the keys QSettings reads from a copy of the file as it is
// now (of a damaged one, what it can still read), with the new ones over
// them, replace the file in one step. The copies QSettings works on lie in a
// folder of the write's own under the system's temporary path (where TMPDIR
// names no folder, or none can be made, the write fails at once); beside the
// file the store touches nothing but the file and its lock. A file that may
// not be read or written, or one in a folder that may not be written, is left
// alone; a pipe, socket or device in the file's place is read as nothing and
// never written, nor opened. A failed write names what failed and why. The
// busy cursor shows while it runs.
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
