#include "qt/qt_settings_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/run_time_error.h"
#include "qt/qt_busy_cursor.h"
#include "qt/qt_controls.h"

namespace jd::qt {

QtSettingsStore::QtSettingsStore()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Jataka Desk/settings.ini")) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath, std::chrono::milliseconds longestWait)
    : path_(iniPath), longestWait_(longestWait) {}

namespace {
QString settingsKey(const std::string& app, const std::string& section, const std::string& key) {
    return (toQt(app) + QLatin1Char('/') + toQt(section) + QLatin1Char('/') + toQt(key)).toLower();
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

// What failed, and after it why, where a reason is known.
QString withReason(const QString& what, const QString& reason) {
    return reason.isEmpty() ? what : what + QStringLiteral(": ") + reason;
}

// Why no file can be made or written in `folder`, as the system says it,
// for the steps where Qt passes no reason on (a lock it could not write, a
// QSettings write): the user may not write there, or its file system has no
// block or no file left for the user. Empty where neither holds.
QString whyNotWritten(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs fs {};
    if (::access(path.constData(), W_OK | X_OK) != 0) return qt_error_string(errno);
    const bool root = ::geteuid() == 0;  // who may use the blocks and files kept back for root
    if (::statvfs(path.constData(), &fs) == 0 &&
        ((root ? fs.f_bfree : fs.f_bavail) == 0 || (root ? fs.f_ffree : fs.f_favail) == 0))
        return qt_error_string(ENOSPC);
    return {};
}

// Whether something other than a regular file or a folder is at `path` (a
// pipe, a socket, a device, or a link to one). The store opens none of
// them: opening a pipe waits for a writer, for ever if none comes.
bool notAFile(const QString& path) {
    const QFileInfo found(path);
    return found.exists() && !found.isFile() && !found.isDir();
}

// A writer writes its lock's contents within microseconds of making it: one
// that still holds nothing Qt can read after a second was left by a writer
// killed in between, or is one the user may not read.
constexpr qint64 kUnknownLockAge = 1000;  // ms
// QLockFile's stale age, as QSettings uses it.
constexpr qint64 kQtStaleAge = 30000;  // ms
// How long a second program removing a stale lock may take.
constexpr int kRemovalGuardWait = 200;  // ms

// Whether process `pid` of this machine runs and still runs `program` (the
// number may since have gone to another one), as QLockFile asks it. One
// whose program may not be looked at counts as running it.
bool runs(qint64 pid, const QString& program) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) return false;
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (running.endsWith(QLatin1String(" (deleted)"))) running.chop(10);  // a program replaced as it ran
    return running.isEmpty() || QFileInfo(running).fileName() == QFileInfo(program).fileName();
}

// Whether some process holds a file lock on the file at `path`, as the
// system reports it; true where that cannot be told. The file system counts
// where its mount (the deepest, the last stacked) has the number stat gives,
// as /proc/locks names it: not so for a btrfs subvolume's files.
bool fileLockHeld(const QString& path) {
    struct stat st {};
    QFile locks(QStringLiteral("/proc/locks")), mounts(QStringLiteral("/proc/self/mountinfo"));
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !locks.open(QIODevice::ReadOnly)) return true;
    const QByteArray file = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    std::optional<std::pair<uint, uint>> device;
    qsizetype deepest = 0;
    for (const QByteArray& line : mounts.open(QIODevice::ReadOnly) ? mounts.readAll().split('\n') : QByteArrayList()) {
        const QByteArrayList fields = line.split(' '), numbers = fields.value(2).split(':');
        QByteArray point = fields.value(4).replace("\\040", " ").replace("\\134", "\\");
        if (!point.endsWith('/')) point += '/';
        if (numbers.size() == 2 && point.size() >= deepest && file.startsWith(point))
            deepest = point.size(), device = std::pair{numbers[0].toUInt(), numbers[1].toUInt()};
    }
    if (device != std::pair{uint(major(st.st_dev)), uint(minor(st.st_dev))}) device.reset();
    return fileLockListed(locks.readAll(), st.st_ino, device);
}

// Whether the lock at `lockPath` is stale as Qt judges it: the process it
// names on this machine (by machine id, else host name) has ended or runs
// another program, or it is older than Qt's stale age; with contents that
// do not parse, over a second old. And no writer holds its file lock, taken
// then through `lock`, left open on it. One the user may not read is stale
// over a second old while no process holds its file lock.
bool stale(const QString& lockPath, QFile& lock) {
    const qint64 age = qAbs(QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime()));
    if (!lock.open(QIODevice::ReadOnly)) return age > kUnknownLockAge && !fileLockHeld(lockPath);
    qint64 pid = 0;
    QString host, program;
    const bool parsed = QLockFile(lockPath).getLockInfo(&pid, &host, &program);
    const QByteArray machine = lock.readAll().split('\n').value(3);
    const bool thisMachine = machine.isEmpty() ? host.isEmpty() || host == QSysInfo::machineHostName()
                                               : machine == QSysInfo::machineUniqueId();
    const bool old = parsed ? (thisMachine && !runs(pid, program)) || age > kQtStaleAge : age > kUnknownLockAge;
    return old && ::flock(lock.handle(), LOCK_EX | LOCK_NB) == 0;
}

// How the removal of a stale lock ends.
enum class Removal { Gone, GuardNotAFile, GuardTaken, Stays };

// Removes the file at `path`, judged stale, as Qt removes a stale lock: under
// its `.rmlock` guard, judged again under it, unlinked while its file lock is
// held. Qt judges an empty guard stale only at its stale age (half a minute);
// one left so by a writer killed as it made it, the guard is judged as a
// lock is, where `guardMayGo`, and removed the same way first.
Removal removeStale(const QString& path, bool guardMayGo = true) {
    const QString guardPath = path + QStringLiteral(".rmlock");
    QLockFile guard(guardPath);
    for (bool removed = false;; removed = true) {
        if (notAFile(guardPath)) return Removal::GuardNotAFile;
        if (guard.tryLock(kRemovalGuardWait)) break;
        QFile left(guardPath);
        if (removed || !guardMayGo || guard.error() != QLockFile::LockFailedError || !stale(guardPath, left))
            return Removal::GuardTaken;
        left.close();
        if (removeStale(guardPath, false) != Removal::Gone) return Removal::GuardTaken;
    }
    QFile again(path);
    return !stale(path, again) || ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT
               ? Removal::Gone
               : Removal::Stays;
}

// Takes the settings file's lock into `own` for one write as Qt takes it,
// Qt judging and removing a stale lock, until `deadline`. A stale lock Qt
// did not remove (one the user may not write, or may write but not remove)
// the store removes as Qt does (removeStale). Raises the error that stops
// the write, naming what is in the way.
void takeTheLock(QLockFile& own, const QString& iniPath, const QDeadlineTimer& deadline) {
    const QString lockPath = iniPath + QStringLiteral(".lock");
    const auto failed = [&](const char* reason, const QString& why = {}) {  // %1 the lock
        return settingsFileError(nativePath(iniPath).toStdString(),
                                 withReason(QString::fromLatin1(reason).arg(nativePath(lockPath)), why).toStdString());
    };
    for (qint64 pause = 0;; pause = std::clamp<qint64>(2 * pause, 10, 500)) {
        if (notAFile(lockPath)) throw failed("its lock %1 is not a regular file");
        if (own.tryLock(static_cast<int>(std::min(pause, deadline.remainingTime())))) return;
        if (own.error() != QLockFile::LockFailedError) {
            // Qt gives no reason where it could not make or write the lock.
            const QString why = whyNotWritten(QFileInfo(lockPath).absolutePath());
            throw why.isEmpty() ? settingsFileError(nativePath(iniPath).toStdString())
                                : failed("its lock %1 cannot be made", why);
        }
        const QFileInfo lock(lockPath);
        if (lock.isDir()) throw failed("its lock %1 is a folder");
        if (lock.isSymLink() && !lock.exists()) throw failed("its lock %1 is a link to nothing");
        if (QFile judged(lockPath); stale(lockPath, judged)) {
            judged.close();
            switch (removeStale(lockPath)) {
            case Removal::GuardNotAFile: throw failed("the guard %1.rmlock of its lock is not a regular file");
            case Removal::GuardTaken: throw failed("the guard %1.rmlock of its lock stays taken");
            case Removal::Stays: throw failed("its lock %1 cannot be removed");
            case Removal::Gone: continue;  // gone now, or a new writer's
            }
        }
        if (deadline.hasExpired()) throw failed("another program is writing it (its lock %1 is held)");
    }
}

}  // namespace

bool fileLockListed(const QByteArray& procLocks, quint64 inode, std::optional<std::pair<uint, uint>> device) {
    const QByteArray number = ':' + QByteArray::number(inode) + ' ';
    if (!device) return procLocks.contains(number);
    return procLocks.contains(QString::asprintf(" %02x:%02x", device->first, device->second).toLatin1() + number);
}

std::string QtSettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) const {
    if (notAFile(path_)) return defaultValue;  // read as nothing, as a folder in its place is
    const QSettings s(path_, QSettings::IniFormat);
    const QString k = settingsKey(appName, section, key);
    return s.contains(k) ? s.value(k).toString().toStdString() : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                                  const std::string& value) {
    SaveSection(appName, section, {{key, value}});
}

void QtSettingsStore::SaveSection(const std::string& appName, const std::string& section,
                                  const std::vector<std::pair<std::string, std::string>>& values) {
    const QDeadlineTimer deadline(longestWait_);
    const auto failed = [this](const QString& reason = {}) {
        return settingsFileError(nativePath(path_).toStdString(), reason.toStdString());
    };
    // The temporary path as the user gave it (TMPDIR), else as Qt has it.
    const QString given = qEnvironmentVariable("TMPDIR"), temporaryPath = QDir::tempPath();
    const QString temporary = given.isEmpty() ? temporaryPath : given;
    const auto failedInWork = [&](const QString& reason) {
        return failed(
            withReason(QStringLiteral("no working copy can be written in %1").arg(nativePath(temporary)), reason));
    };
    // The wait shape while the file is written, where there are windows.
    const bool windows = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    QtBusyCursor busy;
    if (windows) busy.show();
    const auto restore = qScopeGuard([&] { if (windows) busy.restore(); });

    // The lock and the new file go beside the old one, in a folder made now
    // if need be. In one that may not be written a stale lock could never be
    // removed: the write fails at once, as it does where something other than
    // a file is in the file's place, or where no folder of its own for
    // QSettings' copies and their locks can be made under the temporary path
    // (Qt's temporary path is empty where TMPDIR names no folder, and a
    // template of an empty path would make it in the root folder).
    const QFileInfo folder(QFileInfo(path_).absolutePath());
    if (folder.exists() ? !folder.isWritable() : !QDir().mkpath(folder.filePath())) {
        QString there = folder.filePath();  // the folder, or the last one of its path there is
        while (!QFileInfo::exists(there) && QFileInfo(there).path() != there) there = QFileInfo(there).path();
        throw failed(withReason(QStringLiteral("its folder %1 cannot be written").arg(nativePath(folder.filePath())),
                                whyNotWritten(there)));
    }
    if (QFileInfo(path_).isDir()) throw failed(QStringLiteral("it is a folder"));
    if (notAFile(path_)) throw failed(QStringLiteral("it is not a regular file"));
    if (temporaryPath.isEmpty())
        throw failed(QStringLiteral("TMPDIR names %1, which does not exist").arg(nativePath(temporary)));
    const QTemporaryDir work(
        QDir(temporaryPath).filePath(QCoreApplication::applicationName() + QStringLiteral("-XXXXXX")));
    if (!work.isValid())
        throw failed(withReason(QStringLiteral("no working folder can be made in %1").arg(nativePath(temporary)),
                                work.errorString()));
    QLockFile lock(path_ + QStringLiteral(".lock"));
    takeTheLock(lock, path_, deadline);

    // The keys the file holds now, as QSettings reads its bytes afresh from a
    // copy of a name never read before (QSettings keeps a file it has read
    // and would not read it again): of a damaged file, what it can still
    // read. A file that may not be read is left as it is.
    const QString copy = work.filePath(QStringLiteral("read.ini")), made = work.filePath(QStringLiteral("made.ini"));
    if (QFile current(path_); QFile::exists(path_)) {  // not a link to nothing
        if (!current.open(QIODevice::ReadOnly))
            throw failed(withReason(QStringLiteral("it cannot be read"), current.errorString()));
        current.close();
        if (!current.copy(copy)) throw failedInWork(current.errorString());
    }
    QList<std::pair<QString, QVariant>> keys;
    {
        const QSettings current(copy, QSettings::IniFormat);
        for (const QString& key : current.allKeys()) keys.append({key, current.value(key)});
    }
    for (const auto& [key, value] : values) keys.append({settingsKey(appName, section, key), toQt(value)});
    // QSettings writes the keys into a new file, which replaces the settings
    // file in one step. A file that may not be written is left as it is.
    qsizetype written = 0;
    {
        QSettings settings(made, QSettings::IniFormat);
        for (const auto& [key, value] : keys) settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError) throw failedInWork(whyNotWritten(work.path()));
        written = settings.allKeys().size();
    }
    // QSettings' own write is buffered too (see below): where the working
    // folder has room for its lock but not for the file, it puts the file cut
    // short in place without an error. Read back under a name never read, all
    // its keys must be there and its last line whole (QSettings ends every
    // line), lest a cut in the last value go unseen.
    const QString checked = work.filePath(QStringLiteral("checked.ini"));
    QFile copied(checked);
    const QByteArray bytes =
        QFile::rename(made, checked) && copied.open(QIODevice::ReadOnly) ? copied.readAll() : QByteArray();
    if (!copied.isOpen() || (written > 0 && !bytes.endsWith('\n')) ||
        QSettings(checked, QSettings::IniFormat).allKeys().size() != written) {
        const QString why = whyNotWritten(work.path());
        throw failedInWork(why.isEmpty() ? QStringLiteral("the copy QSettings wrote is cut short") : why);
    }
    // Written unbuffered: a write that finds no room fails as it is made, with
    // its reason. A buffered one fails only as commit() flushes it, which Qt
    // 6.4 ignores, putting the file cut short in the old one's place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        throw failed(file.errorString());
}

}  // namespace jd::qt
