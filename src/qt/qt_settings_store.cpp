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
#include <climits>
#include <limits>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The settings file `ini`'s error: what failed and why.
RunTimeError failed(const QString& ini, const QString& what, const QString& reason = {}) {
    return settingsFileError(nativePath(ini).toStdString(), withReason(what, reason).toStdString());
}

// The system's words for error number `error`.
QString reasonOf(int error) { return qt_error_string(error); }

// A file descriptor, closed as it goes out of scope.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A writer writes its lock's contents within microseconds of making it: one
// that still holds nothing Qt can read after a second was left by a writer
// killed in between, or is one the user may not read.
constexpr qint64 kUnknownLockAge = 1000;  // ms
// QLockFile's stale age, as QSettings uses it.
constexpr qint64 kQtStaleAge = 30000;  // ms
// How long a second program removing a stale lock may hold its guard.
constexpr qint64 kRemovalGuardWait = 200;  // ms
// What a lock takes of its folder, and what of one the store reads: Qt
// writes a few short lines.
constexpr qint64 kPage = 4096;

// What stands at a path, looked at without opening it.
enum class Kind { Nothing, File, Folder, Other, LinkToNothing };

Kind kindAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return Kind::Nothing;
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0) return Kind::LinkToNothing;
    return S_ISREG(st.st_mode) ? Kind::File : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}

// What the store says of something other than a regular file where it
// expects one (a pipe, a socket, a device, or a link to one, is "not a
// regular file").
QString described(Kind kind) {
    switch (kind) {
    case Kind::Folder: return QStringLiteral("is a folder");
    case Kind::LinkToNothing: return QStringLiteral("is a link to nothing");
    default: return QStringLiteral("is not a regular file");
    }
}

// The first link on the way from `path` to what it names that the user may
// not follow: one in a folder other users may write (world-writable, sticky
// or not) that neither the user nor the folder's owner owns, as the kernel
// rules for links in sticky world-writable folders. Such a link another user
// planted could send the settings (the last chart's birth details) into
// their folder, or over a file of the user's. Empty where there is none.
QString othersLink(const QString& path) {
    QByteArray at = QFile::encodeName(path);
    for (int links = 0; links < 40; ++links) {  // the system's own bound on links followed
        struct stat link {}, folder {};
        if (::lstat(at.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return {};
        const qsizetype slash = at.lastIndexOf('/');
        const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : at.left(slash);
        if (::stat(folderPath.constData(), &folder) != 0) return {};
        if ((folder.st_mode & S_IWOTH) && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
            return QFile::decodeName(at);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(at.constData(), target.data(), target.size());
        if (size < 0) return {};
        target.truncate(size);
        at = target.startsWith('/') ? target : folderPath + '/' + target;
    }
    return {};
}

// Why `bytes` more cannot be written in `folder`, for a step whose reason
// only Qt saw (its lock, QSettings' write): the system's answer to an
// unnamed file made there and given them, which leaves nothing behind. It
// is asked before anything the failed step left there is removed, so that
// it finds the folder as the step did. Empty where they fit, or where the
// file system makes no unnamed files.
QString whyNoRoom(const QString& folder, qint64 bytes) {
    const Descriptor probe(::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!probe) return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? QString() : reasonOf(errno);
    const int error = ::posix_fallocate(probe.get(), 0, std::max<qint64>(bytes, 1));
    return error == 0 ? QString() : reasonOf(error);
}

// A file as the store reads it: once, through one descriptor opened without
// waiting (a pipe opened to read would wait for a writer, for ever if none
// comes), confirmed a regular file on that descriptor, read only from it.
struct Read {
    Descriptor fd;
    struct stat st {};
    int error = 0;  // of the call that failed
    bool regular = false;
    QByteArray bytes;
};

Read readFile(const QString& path, qint64 limit = std::numeric_limits<qint64>::max()) {
    Read read;
    read.fd = Descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!read.fd || ::fstat(read.fd.get(), &read.st) != 0) {
        read.error = errno;
        return read;
    }
    read.regular = S_ISREG(read.st.st_mode);
    for (char block[65536]; read.regular && read.bytes.size() < limit;) {
        const ssize_t n = ::read(read.fd.get(), block, std::min<qint64>(sizeof block, limit - read.bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read.error = errno;
        if (n <= 0) break;
        read.bytes.append(block, n);
    }
    return read;
}

// Writes all of `bytes` through `fd`; false, with errno, where the system
// refuses (a short write is followed by one that says why).
bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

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

// A lock or a guard as the store finds it.
enum class Verdict {
    Gone,   // nothing there
    Young,  // holding nothing readable, under a second old: its writer may be writing it now
    Held,   // a writer's, as far as can be told
    Stale,  // its writer has gone; its file lock taken through `fd`
};

struct Judged {
    Verdict verdict = Verdict::Gone;
    std::pair<dev_t, ino_t> file{};  // which file was judged (none: 0, 0)
    Descriptor fd;
};

// Judges the lock or guard at `path` as Qt judges a lock, from at most its
// first 4 kB (the process number, program, host name and machine id lines
// QLockFile writes): stale where the process it names on this machine (by
// machine id, else host name) has ended or runs another program, or it is
// older than Qt's stale age; with contents that do not parse (an empty one,
// left by a writer killed between making and writing it), over a second
// old. And only while no writer holds its file lock: a Qt writer lets go of
// it a moment before it removes the file. One the user may not read is
// stale over a second old while no process holds its file lock.
Judged judge(const QString& path) {
    Judged judged;
    Read read = readFile(path, kPage);
    struct stat st = read.st;
    if (read.error == ENOENT || (!read.fd && ::stat(QFile::encodeName(path).constData(), &st) != 0)) return judged;
    judged.file = std::pair{st.st_dev, st.st_ino};
    const qint64 age = qAbs(QDateTime::currentMSecsSinceEpoch() -
                            (qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000));
    if (!read.fd) {  // may not be read
        judged.verdict = fileLockHeld(path) ? Verdict::Held : age > kUnknownLockAge ? Verdict::Stale : Verdict::Young;
        return judged;
    }
    const QByteArrayList lines = read.bytes.split('\n');
    bool parsed = false;
    const qint64 pid = lines.value(0).toLongLong(&parsed);
    parsed = parsed && pid > 0 && lines.size() > 2;
    const QByteArray host = lines.value(2), machine = lines.value(3);
    const bool thisMachine = machine.isEmpty() ? host.isEmpty() || host == QSysInfo::machineHostName().toUtf8()
                                               : machine == QSysInfo::machineUniqueId();
    const bool old = parsed ? (thisMachine && !runs(pid, QString::fromUtf8(lines.value(1)))) || age > kQtStaleAge
                            : age > kUnknownLockAge;
    if (!read.regular || read.error != 0)
        judged.verdict = Verdict::Held;  // not a lock as Qt writes it: left alone
    else if (old && ::flock(read.fd.get(), LOCK_EX | LOCK_NB) == 0)
        judged.verdict = Verdict::Stale;
    else if (!parsed && age <= kUnknownLockAge)
        judged.verdict = Verdict::Young;
    else
        judged.verdict = Verdict::Held;
    judged.fd = std::move(read.fd);
    return judged;
}

// How a message names the lock at `path`, or one of its guards.
QString named(const QString& path) {
    return (path.endsWith(QLatin1String(".rmlock")) ? QStringLiteral("the guard %1 of its lock")
                                                     : QStringLiteral("its lock %1"))
        .arg(nativePath(path));
}

// Fails the write where something other than a regular file stands at the
// lock `path` or at any guard Qt may open after it (its `.rmlock`, that
// one's, and so on while one is there), naming it and what it is. Qt opens
// each to judge it, before the store could look: a pipe would hold it for
// ever.
void checkChain(const QString& ini, QString path) {
    for (;; path += QStringLiteral(".rmlock")) {
        const Kind kind = kindAt(path);
        if (kind == Kind::Nothing) return;
        if (kind != Kind::File) throw failed(ini, named(path) + QLatin1Char(' ') + described(kind));
    }
}

// Pauses `pause` ms, or what is left of the longest wait if less.
void pauseWithin(qint64 pause, const QDeadlineTimer& deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(deadline.remainingTime(), 0, pause)));
}

qint64 nextPause(qint64 pause) { return std::clamp<qint64>(2 * pause, 10, 500); }

// Removes the lock or guard at `path`, judged stale, as Qt removes a stale
// lock: under its guard (`path`.rmlock), judged again under it, unlinked
// while its file lock is held. The guard is judged as a lock is: a stale one
// is removed first the same way (its own guard judged so in turn), a young
// one waited for until it is written or comes of age, one that has gone or
// is another file than the one seen held tried again, all within the
// longest wait. Only the same guard held past the short time a removal
// takes fails the write at once, naming it: its holder never lets go.
void removeStale(const QString& ini, const QString& path, const QDeadlineTimer& deadline) {
    const QString guardPath = path + QStringLiteral(".rmlock");
    QLockFile guard(guardPath);
    std::pair<dev_t, ino_t> held{};  // the guard seen held, since `heldSince`
    QDeadlineTimer heldSince;
    for (qint64 pause = 0;; pause = nextPause(pause)) {
        pauseWithin(pause, deadline);
        checkChain(ini, path);
        if (guard.tryLock(0)) break;
        if (guard.error() != QLockFile::LockFailedError)
            throw failed(ini, named(guardPath) + QStringLiteral(" cannot be made"),
                         whyNoRoom(QFileInfo(guardPath).absolutePath(), kPage));
        Judged judged = judge(guardPath);
        if (judged.verdict != Verdict::Held)
            held = {};
        else if (judged.file != held)
            held = judged.file, heldSince = QDeadlineTimer(kRemovalGuardWait);
        else if (heldSince.hasExpired())
            throw failed(ini, named(guardPath) + QStringLiteral(" stays taken"));
        if (judged.verdict == Verdict::Stale) {
            judged.fd = Descriptor();  // its file lock let go, to be taken again under its own guard
            removeStale(ini, guardPath, deadline);
        } else if (deadline.hasExpired()) {
            throw failed(ini, named(guardPath) + QStringLiteral(" stays taken"));
        }
    }
    const Judged again = judge(path);
    if (again.verdict == Verdict::Stale && ::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw failed(ini, named(path) + QStringLiteral(" cannot be removed"), reasonOf(errno));
}

// The target: the settings folder, made if need be with any folder missing
// above it, one the user may write (in one that may not be written a stale
// lock could never be removed); an error naming the call that failed.
void checkFolder(const QString& ini) {
    const QString folder = QFileInfo(ini).absolutePath();
    const auto made = [](const auto& self, const QByteArray& path) -> int {  // 0, or the error
        struct stat st {};
        if (::stat(path.constData(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
        if (errno != ENOENT) return errno;
        const qsizetype slash = path.lastIndexOf('/');
        if (const int error = slash > 0 ? self(self, path.left(slash)) : 0) return error;
        return ::mkdir(path.constData(), 0777) == 0 || errno == EEXIST ? 0 : errno;
    };
    const QByteArray path = QFile::encodeName(folder);
    int error = made(made, path);
    if (error == 0 && ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) != 0) error = errno;
    if (error != 0)
        throw failed(ini, QStringLiteral("its folder %1 cannot be written").arg(nativePath(folder)), reasonOf(error));
}

// What is at the file's path: nothing, a regular file, or a link the user
// may follow, to one or to nothing (written through as the user made it).
// A folder, a pipe, a socket or a device there is never opened nor replaced.
void checkFile(const QString& ini) {
    if (const QString link = othersLink(ini); !link.isEmpty())
        throw failed(ini, QStringLiteral("the link %1 is another user's, in a folder others may write")
                              .arg(nativePath(link)));
    if (const Kind kind = kindAt(ini); kind == Kind::Folder || kind == Kind::Other)
        throw failed(ini, QStringLiteral("it ") + described(kind));
}

// The folder of the write's own under the system's temporary path, where
// QSettings works on its copies and takes their locks. The temporary path
// as the user gave it (TMPDIR) names it in messages; Qt's is empty where
// TMPDIR names no folder, and a template of an empty path would make the
// folder in the root folder.
struct WorkingFolder {
    QString named;
    QTemporaryDir dir;
};

WorkingFolder makeWorkingFolder(const QString& ini) {
    const QString given = qEnvironmentVariable("TMPDIR"), temporaryPath = QDir::tempPath();
    const QString named = given.isEmpty() ? temporaryPath : given;
    if (temporaryPath.isEmpty())
        throw failed(ini, QStringLiteral("TMPDIR names %1, which does not exist").arg(nativePath(named)));
    WorkingFolder work{named, QTemporaryDir(QDir(temporaryPath).filePath(QCoreApplication::applicationName() +
                                                                           QStringLiteral("-XXXXXX")))};
    if (!work.dir.isValid())
        throw failed(ini, QStringLiteral("no working folder can be made in %1").arg(nativePath(named)),
                     work.dir.errorString());
    return work;
}

// Takes the settings file's lock for one write as Qt takes it, Qt judging
// and removing a stale lock, until `deadline`. Qt is asked with no wait of
// its own, the store pausing between tries, so that every lock and guard Qt
// may open has been looked at first (checkChain). A stale lock Qt did not
// remove (one the user may not write, may write but not remove, or whose
// guard Qt found taken) the store removes as Qt does (removeStale). Raises
// the error that stops the write, naming what is in the way.
void takeTheLock(QLockFile& lock, const QString& ini, const QDeadlineTimer& deadline) {
    const QString lockPath = ini + QStringLiteral(".lock");
    for (qint64 pause = 0;; pause = nextPause(pause)) {
        pauseWithin(pause, deadline);
        checkChain(ini, lockPath);
        if (lock.tryLock(0)) return;
        if (lock.error() != QLockFile::LockFailedError)  // Qt passes no reason on; its lock is gone again
            throw failed(ini, named(lockPath) + QStringLiteral(" cannot be made"),
                         whyNoRoom(QFileInfo(lockPath).absolutePath(), kPage));
        if (judge(lockPath).verdict == Verdict::Stale)
            removeStale(ini, lockPath, deadline);  // gone now, or a new writer's
        else if (deadline.hasExpired())
            throw failed(ini, QStringLiteral("another program is writing it (%1 is held)").arg(named(lockPath)));
    }
}

// The settings file's bytes, read under the lock once what is at its path
// is judged again (it may have changed while the write waited); nothing
// where nothing is there, a link to nothing too. A file that may not be
// read is left as it is.
QByteArray readTheFile(const QString& ini) {
    checkFile(ini);
    const Read file = readFile(ini);
    if (file.error == ENOENT) return {};
    if (file.error != 0) throw failed(ini, QStringLiteral("it cannot be read"), reasonOf(file.error));
    if (!file.regular) throw failed(ini, QStringLiteral("it ") + described(S_ISDIR(file.st.st_mode) ? Kind::Folder
                                                                                                   : Kind::Other));
    return file.bytes;
}

// A failure in the working folder, with its reason where one is known.
RunTimeError failedInWork(const QString& ini, const WorkingFolder& work, const QString& reason) {
    return failed(ini, QStringLiteral("no working copy can be written in %1").arg(nativePath(work.named)), reason);
}

// What QSettings wrote into the working folder: how many keys, and about
// the room its write needed there (its lock, the copy's size and the new
// values).
struct Written {
    qsizetype keys = 0;
    qint64 room = 0;
};

// The keys of the file's bytes `current` (of a damaged file, what QSettings
// can still read), with `values` over them, written by QSettings into a new
// file in the working folder. QSettings reads a copy of a name never read
// before (it keeps a file it has read and would not read it again), which
// the store writes itself, so that a failed write says why. Where QSettings
// gives no reason, the folder is asked for the room its write needed, before
// anything it left there is removed.
Written writeTheKeys(const QString& ini, const WorkingFolder& work, const QByteArray& current,
                     const QList<std::pair<QString, QVariant>>& values) {
    const QString copy = work.dir.filePath(QStringLiteral("read.ini"));
    if (const Descriptor fd(::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        !fd || !writeAll(fd.get(), current))
        throw failedInWork(ini, work, reasonOf(errno));
    QList<std::pair<QString, QVariant>> keys;
    {
        const QSettings read(copy, QSettings::IniFormat);
        for (const QString& key : read.allKeys()) keys.append({key, read.value(key)});
    }
    keys += values;
    Written written{0, kPage + current.size()};
    for (const auto& [key, value] : values) written.room += key.toUtf8().size() + value.toString().toUtf8().size() + 2;
    QSettings settings(work.dir.filePath(QStringLiteral("made.ini")), QSettings::IniFormat);
    for (const auto& [key, value] : keys) settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw failedInWork(ini, work, whyNoRoom(work.dir.path(), written.room));
    written.keys = settings.allKeys().size();
    return written;
}

// The bytes QSettings wrote, read back whole. Its own write is buffered and
// ends without an error where the folder has room for its lock but not its
// file, putting the file in place cut short: read back under a name never
// read, all its keys must be there and its last line whole (QSettings ends
// every line), lest a cut in the last value go unseen.
QByteArray readBack(const QString& ini, const WorkingFolder& work, const Written& written) {
    const QByteArray made = QFile::encodeName(work.dir.filePath(QStringLiteral("made.ini")));
    const QString checked = work.dir.filePath(QStringLiteral("checked.ini"));
    const Read back = ::rename(made.constData(), QFile::encodeName(checked).constData()) == 0 ? readFile(checked)
                                                                                              : Read{};
    if (!back.regular || back.error != 0 || (written.keys > 0 && !back.bytes.endsWith('\n')) ||
        QSettings(checked, QSettings::IniFormat).allKeys().size() != written.keys) {
        const QString why = whyNoRoom(work.dir.path(), written.room);
        throw failedInWork(ini, work, why.isEmpty() ? QStringLiteral("the copy QSettings wrote is cut short") : why);
    }
    return back.bytes;
}

// Puts `bytes` in the settings file's place in one step (QSaveFile), what
// is at its path judged once more just before. The bytes are written with
// the system's call on the save file's descriptor: Qt's unbuffered write
// cut short by a full folder sets no error, and Qt 6.4's commit() ignores a
// failed flush, putting the file cut short in the old one's place.
void commit(const QString& ini, const QByteArray& bytes) {
    checkFile(ini);
    QSaveFile file(ini);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw failed(ini, file.errorString());
    if (!writeAll(file.handle(), bytes)) {
        const QString why = reasonOf(errno);
        file.cancelWriting();
        throw failed(ini, why);
    }
    if (!file.commit()) throw failed(ini, file.errorString());
}

}  // namespace

bool fileLockListed(const QByteArray& procLocks, quint64 inode, std::optional<std::pair<uint, uint>> device) {
    const QByteArray number = ':' + QByteArray::number(inode) + ' ';
    if (!device) return procLocks.contains(number);
    return procLocks.contains(QString::asprintf(" %02x:%02x", device->first, device->second).toLatin1() + number);
}

std::string QtSettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) const {
    // Read as nothing, as a folder in its place is: something that is not a
    // file (never opened), and another user's link the user may not follow.
    if (kindAt(path_) == Kind::Other || !othersLink(path_).isEmpty()) return defaultValue;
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
    // The wait shape while the file is written, where there are windows.
    const bool windows = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    QtBusyCursor busy;
    if (windows) busy.show();
    const auto restore = qScopeGuard([&] { if (windows) busy.restore(); });
    QList<std::pair<QString, QVariant>> keys;
    for (const auto& [key, value] : values) keys.append({settingsKey(appName, section, key), toQt(value)});

    checkFolder(path_);  // the target
    checkFile(path_);
    const WorkingFolder work = makeWorkingFolder(path_);
    QLockFile lock(path_ + QStringLiteral(".lock"));
    takeTheLock(lock, path_, deadline);
    const QByteArray current = readTheFile(path_);
    const Written written = writeTheKeys(path_, work, current, keys);
    commit(path_, readBack(path_, work, written));
}

}  // namespace jd::qt
