// The Qt services: printing into a PDF, the settings file, message boxes, the
// busy cursor, the save dialog.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLockFile>
#include <QLineEdit>
#include <QScreen>
#include <QMessageBox>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <csignal>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qt/pdf_pages.h"
#include "qt/qt_app.h"
#include "qt/qt_services.h"
#include "ui/chart/chart_store.h"

namespace jd::qt {
namespace {

using testing::pdfPages;

// Runs `act` on the modal dialog of type D once its event loop runs; the
// act must close it. Without such a dialog the test fails and the modal
// widget is closed, so nothing hangs.
template <typename D>
void whenShown(std::function<void(D&)> act) {
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            act(*dialog);
            return;
        }
        ADD_FAILURE() << "no such dialog shown";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

TEST(QtPrinter, ASheetStartsOnlyWhenSomethingFollowsAndAFullSheetContinues) {
    testing::app();
    QTemporaryDir dir;
    const QString twoPages = dir.filePath("two.pdf");
    {
        QtPrinter printer(twoPages);
        EXPECT_TRUE(printer.isInstalled());
        printer.setFontSize(11);
        printer.setFontName("Courier New");
        printer.printLine("page one\r\nsecond line");
        printer.newPage();
        printer.printLine("page two");
        printer.newPage();  // nothing follows: no blank sheet
        printer.endDoc();
    }
    EXPECT_EQ(pdfPages(twoPages), 2);

    const QString longText = dir.filePath("long.pdf");
    QtPrinter printer(longText);
    printer.setFontSize(11);
    for (int i = 0; i < 150; ++i) printer.printLine("line " + std::to_string(i));
    printer.endDoc();
    EXPECT_GE(pdfPages(longText), 2);
}

TEST(QtSettingsStore, KeepsTextsAcrossInstancesAndIgnoresLetterCase) {
    testing::app();
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    QtSettingsStore(ini).SaveSetting("Pellmar", "Horo", "LatDeg", "17");
    const QtSettingsStore again(ini);
    EXPECT_EQ(again.GetSetting("pellmar", "HORO", "latdeg", "0"), "17");
    EXPECT_EQ(again.GetSetting("Pellmar", "Horo", "Name", "Sample Chart"), "Sample Chart");
    ASSERT_TRUE(QFile::link(dir.filePath("target.ini"), dir.filePath("link.ini")));  // a link to nothing
    QtSettingsStore(dir.filePath("link.ini")).SaveSetting("Pellmar", "Horo", "LatDeg", "18");
    EXPECT_EQ(QtSettingsStore(dir.filePath("target.ini")).GetSetting("Pellmar", "Horo", "LatDeg"), "18");
}

// The chart saved last goes into the file whole or not at all: a damaged
// file (random bytes, or a section cut short that start-up has read) is
// replaced by one that holds every key and what Qt could still read of it;
// the user's own files beside it, whatever their names, stay as they were,
// also once a write killed as it ran is followed by another; a file that
// cannot be written (a folder in its place) raises one error naming it and
// keeps what it held.
TEST(QtSettingsStore, WritesTheSavedChartWholeOrNotAtAll) {
    testing::app();
    QByteArray bytes("junk=1\n");
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919 + 13) % 256));
    HoroChart chart;
    chart.Name = "SetProbe";
    chart.Day = "05";
    chart.LatDeg = "34";
    chart.TimeDiffEW = "W";
    struct Damage {
        const char* what;
        QByteArray bytes;
        bool readFirst;
        int keys;  // the chart's and those Qt reads of the damaged file
    };
    for (const Damage& d : {Damage{"random bytes", bytes, false, 19},
                            Damage{"cut section read first", "[pellmar\nhoro\\name=Old\n", true, 18}}) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        QStringList users;  // the user's own files beside it
        for (const char* file :
             {"AbCdEf", "AbCdEf.GhIjKl", "AbCdEf.lock", "BACKUP", "abcdef", "backup", "backup.lock", "bak"})
            users << dir.filePath(QStringLiteral("settings.ini.") + file);
        for (const QString& file : users + QStringList{ini}) {
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            made.write(d.bytes);
        }
        ASSERT_TRUE(QFile::link("settings.ini.backup", dir.filePath("settings.ini.config")));
        QtSettingsStore store(ini);
        if (d.readFirst) (void)store.GetSetting("Pellmar", "Horo", "Name");  // as start-up reads it
        writeHoroChart(store, chart);
        const QtSettingsStore again(ini);
        for (const auto& [key, value] : chart.keys())
            EXPECT_EQ(again.GetSetting("Pellmar", "Horo", key, "<missing>"), *value) << d.what << key;
        QSettings written(ini, QSettings::IniFormat);
        EXPECT_EQ(written.allKeys().size(), d.keys) << d.what;
        EXPECT_EQ(written.status(), QSettings::NoError) << d.what;
        for (bool killed : {false, true}) {
            if (killed) {  // a writer killed as it writes, the file whole, then one more write
                const QTemporaryDir temporary;  // the writer's, for what the kill leaves
                const pid_t writer = ::fork();
                if (writer == 0) qputenv("TMPDIR", QFile::encodeName(temporary.path()));
                for (int n = 0; writer == 0;) store.SaveSetting("Pellmar", "Horo", "N", std::to_string(++n));
                for (QDeadlineTimer t(10000); !t.hasExpired() && again.GetSetting("Pellmar", "Horo", "N") < "2";)
                    std::this_thread::yield();
                ::kill(writer, SIGKILL), ::waitpid(writer, nullptr, 0);
                EXPECT_EQ(again.GetSetting("Pellmar", "Horo", "Name"), "SetProbe") << d.what;
                writeHoroChart(store, chart);
            }
            if (!killed) {  // nothing of the store's beside the file
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                          users.size() + 2) << d.what;
            }
            EXPECT_FALSE(QFile::exists(ini + ".lock")) << d.what << killed;
            EXPECT_EQ(QFileInfo(dir.filePath("settings.ini.config")).symLinkTarget().toStdString(),
                      dir.filePath("settings.ini.backup").toStdString()) << d.what << killed;
            for (QFile kept : users) EXPECT_TRUE(kept.open(QIODevice::ReadOnly) && kept.readAll() == d.bytes) << d.what;
        }
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    QtSettingsStore blocked(folder);
    try {
        writeHoroChart(blocked, chart);
        ADD_FAILURE() << "a folder in place of the file was written";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.description(), settingsFileError(QDir::toNativeSeparators(folder).toStdString(), "it is a folder")
                                       .description());
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(blocked.GetSetting("Pellmar", "Horo", "Name", "<missing>"), "<missing>");
}

// The lock file QSettings takes beside the settings file, made by hand with
// its modification time `age` ago.
void makeLock(const QString& lockPath, const QByteArray& content, std::chrono::milliseconds age) {
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.flush();  // written now, not as it closes: the time set stays
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addMSecs(-age.count()),
                                 QFileDevice::FileModificationTime));
}

// The first lines of a lock this process of this program took.
QByteArray liveLock() {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n" +
           QSysInfo::machineHostName().toUtf8() + "\n";
}

// A writer killed as it took the lock leaves it empty: once it is a second
// old the next write does not wait for Qt's stale age (half a minute).
TEST(QtSettingsStore, AnEmptyLockLeftByAKilledWriterDoesNotHoldTheWrite) {
    testing::app();
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    QtSettingsStore store(ini);
    store.SaveSetting("Pellmar", "Horo", "Name", "Before");
    makeLock(ini + ".lock", {}, std::chrono::seconds(3));
    QElapsedTimer clock;
    clock.start();
    store.SaveSetting("Pellmar", "Horo", "Name", "After");
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(store.GetSetting("Pellmar", "Horo", "Name"), "After");
    EXPECT_FALSE(QFile::exists(ini + ".lock"));
}

// A lock some writer may still hold (an empty one not yet a second old, one
// naming a live process of this program, also in the moment its writer has
// let go of its file lock and not yet removed it, or another machine's) is
// left for Qt to wait on, with the wait shape showing; the write goes
// through once the lock is gone.
TEST(QtSettingsStore, ALockAWriterMayHoldIsWaitedForWithTheWaitShape) {
    testing::app();
    enum class Lock { YoungEmpty, Held, LetGo, OtherMachine };
    struct Case {
        const char* what;
        Lock lock;
    };
    for (const Case c : {Case{"young empty lock", Lock::YoungEmpty}, Case{"lock of a live process", Lock::Held},
                         Case{"live process's lock whose file lock is let go", Lock::LetGo},
                         Case{"another machine's lock", Lock::OtherMachine}}) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        const QString lockPath = ini + ".lock";
        QLockFile held(lockPath);
        if (c.lock == Lock::Held) {
            ASSERT_TRUE(held.tryLock(0)) << c.what;
            QFile lock(lockPath);
            ASSERT_TRUE(lock.open(QIODevice::Append)) << c.what;
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-2), QFileDevice::FileModificationTime);
        } else {
            makeLock(lockPath,
                     c.lock == Lock::YoungEmpty ? QByteArray()
                                                : liveLock() + (c.lock == Lock::LetGo ? QSysInfo::machineUniqueId()
                                                                                : "another machine") + "\n",
                     std::chrono::milliseconds(0));
        }
        const QByteArray content = [&] {
            QFile lock(lockPath);
            return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray("<unreadable>");
        }();
        // While the store waits, the lock is looked at and then released.
        bool lockKept = false;
        Qt::CursorShape shape = Qt::ArrowCursor;
        std::thread releaser([&] {
            // The write has begun once the shape shows (or never will).
            for (int i = 0; i < 50 && !QGuiApplication::overrideCursor(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            QFile lock(lockPath);
            lockKept = lock.open(QIODevice::ReadOnly) && lock.readAll() == content;
            if (const QCursor* cursor = QGuiApplication::overrideCursor()) shape = cursor->shape();
            if (c.lock == Lock::Held)
                held.unlock();
            else
                QFile::remove(lockPath);
        });
        QtSettingsStore(ini).SaveSetting("Pellmar", "Horo", "Name", "Written");
        releaser.join();
        EXPECT_TRUE(lockKept) << c.what;
        EXPECT_EQ(shape, Qt::WaitCursor) << c.what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
        EXPECT_EQ(QtSettingsStore(ini).GetSetting("Pellmar", "Horo", "Name"), "Written") << c.what;
    }
}

// In a folder the user may not write, Qt could never clear a lock left by a
// process that has ended, and would retry for ever: the write fails at once
// with the settings file's error, the file itself as it was.
TEST(QtSettingsStore, AFolderThatMayNotBeWrittenFailsAtOnce) {
    testing::app();
    QTemporaryDir dir;
    const QString folder = dir.filePath("settings");
    ASSERT_TRUE(QDir(dir.path()).mkdir("settings"));
    const QString ini = folder + "/settings.ini";
    QtSettingsStore store(ini);
    store.SaveSetting("Pellmar", "Horo", "Name", "Before");
    makeLock(ini + ".lock", "2147483000\njatakadesk\n" + QSysInfo::machineHostName().toUtf8() + "\n",
             std::chrono::seconds(60));
    const QFile::Permissions open = QFile::permissions(folder);
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const struct Restore {
        QString folder;
        QFile::Permissions permissions;
        ~Restore() { QFile::setPermissions(folder, permissions); }
    } restore{folder, open};
    if (QFileInfo(folder).isWritable()) GTEST_SKIP() << "this user may write any folder";

    try {
        store.SaveSetting("Pellmar", "Horo", "Name", "After");
        ADD_FAILURE() << "written";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.description(), settingsFileError(QDir::toNativeSeparators(ini).toStdString(),
                                                     "its folder " + QDir::toNativeSeparators(folder).toStdString() +
                                                         " cannot be written: Permission denied")
                                       .description());
    }
    EXPECT_EQ(store.GetSetting("Pellmar", "Horo", "Name"), "Before");
}

// Writes on this thread while another keeps the time. `meanwhile` runs there
// first, given a wait for the write's end (true once it has ended). A write
// still going `bound` on would go on for ever: it counts as late, and the
// lock (file or folder) is taken away, as root if it may, so that it ends. Returns whether
// it ended in time, and the error it raised.
std::pair<bool, std::optional<std::string>> boundedSave(
    QtSettingsStore& store, const QString& lockPath,
    const std::function<void(const std::function<bool(std::chrono::milliseconds)>&)>& meanwhile,
    std::chrono::seconds bound = std::chrono::seconds(5)) {
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false, late = false;
    const auto endedWithin = [&](std::chrono::milliseconds bound) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, bound, [&] { return ended; });
    };
    std::thread keeper([&] {
        if (meanwhile) meanwhile(endedWithin);
        if (endedWithin(bound)) return;
        late = true;
        (void)!::setresuid(0, 0, 0);
        QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
        ::close(::open(QFile::encodeName(lockPath), O_RDWR | O_NONBLOCK));  // a pipe's waiting reader goes on
        if (!QFile::remove(lockPath)) QDir().rmdir(lockPath);
    });
    std::optional<std::string> error;
    try {
        store.SaveSetting("Pellmar", "Horo", "Name", "After");
    } catch (const RunTimeError& e) {
        error = e.description();
    }
    {
        const std::lock_guard lock(mutex);
        ended = true;
    }
    changed.notify_all();
    keeper.join();
    return {!late, error};
}

// Writes in a child process, ended if it has not ended within `bound` (a
// write that opened a pipe would wait for ever, and no thread can free it):
// whether it ended in time, and the error it raised.
std::pair<bool, std::optional<std::string>> saveInChild(QtSettingsStore& store,
                                                        std::chrono::seconds bound = std::chrono::seconds(5)) {
    int said[2];
    if (::pipe(said) != 0) return {false, std::nullopt};
    const pid_t child = ::fork();
    if (child == 0) {
        std::string result = "+";
        try {
            store.SaveSetting("Pellmar", "Horo", "Name", "After");
        } catch (const RunTimeError& e) {
            result = "-" + e.description();
        }
        ::_exit(::write(said[1], result.data(), result.size()) == ssize_t(result.size()) ? 0 : 1);
    }
    ::close(said[1]);
    std::string result;
    pollfd out{said[0], POLLIN, 0};
    char block[4096];
    for (QDeadlineTimer end(bound); ::poll(&out, 1, int(end.remainingTime())) == 1;) {
        const ssize_t n = ::read(said[0], block, sizeof block);
        if (n <= 0) break;
        result.append(block, size_t(n));
    }
    ::close(said[0]), ::kill(child, SIGKILL), ::waitpid(child, nullptr, 0);
    if (result.empty()) return {false, std::nullopt};
    return {true, result[0] == '-' ? std::optional(result.substr(1)) : std::nullopt};
}

// While it lasts, a test run as root runs as nobody, for whom files' rights hold.
struct AsNobody {
    AsNobody() { (void)!(::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0); }
    ~AsNobody() { (void)!(::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0); }
};

// A lock Qt could not remove itself (a file the user may not open for
// writing, as a run as root killed mid-write leaves it, one the user may
// write but not remove, or a folder) never holds the write for ever. One
// naming no running process of this computer, or past Qt's stale age, goes,
// also once its process ends during the write, and so does an unreadable one
// whose file lock no one holds (a file lock of another file system's file of
// its number does not count). A lock whose file lock is held, whatever its
// age or contents, stays, and so do another machine's and one another writer
// put in a stale one's place while this one waited for the guard (the write
// fails once its longest wait is over); a folder, a link or a guard in the
// way, a stale lock that cannot go, or no working folder under the temporary
// path, fails the write at once, named, and the settings stay as they were;
// so does a pipe at the file, the lock or a guard (written in a child, ended
// should it wait), another user's link in a sticky folder (what it names
// kept), and too few pages in the settings or temporary folder, with the
// system's reason. Guards a killed writer left empty, of any age and at any
// level, are waited for or go.
TEST(QtSettingsStore, ALockQtCouldNotRemoveNeverHoldsTheWriteForEver) {
    testing::app();
    enum class Lock { Folder, EndedProcess, Unreadable, ProcessEndingMeanwhile, OtherProgram, PastStaleAge, Held,
                      ReadOnlyHeld, UnreadableHeld, RemovalStuck, LinkToNothing, OthersInStickyFolder,
                      HeldPastStaleAge, FileLockHeld, OtherMachine, ReplacedMeanwhile, NumberLockedElsewhere,
                      NoWorkingFolder, NoTemporaryFolder, FullTemporaryFolder, NearlyFullTemporaryFolder,
                      FullFolder, StaleGuard, PipeLock, PipeFile, PipeGuard, YoungGuard, StaleGuardsGuard,
                      FewPagesFolder, FewPagesTemporaryFolder, OthersLink };
    struct Case {
        const char* what;
        Lock lock;
        const char* reason = nullptr;  // why the write fails, %1 the lock's path
        bool mayWrite = false;         // the lock, made world-writable
    };
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray ended = "2147483000\njatakadesk\n" + host + "\n";
    const char* const kNoRoomInWork = "no working copy can be written in %1: No space left on device";
    const char* const kHeld = "another program is writing it (its lock %1 is held)";
    const char* const kStuck = "the guard %1.rmlock of its lock stays taken";
    const char* const kStays = "its lock %1 cannot be removed: Operation not permitted";
    const QByteArray tmp = qgetenv("TMPDIR");
    const auto restoreTmp = qScopeGuard([&] { tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp); });
    for (const Case c : {Case{"folder in the lock's place", Lock::Folder, "its lock %1 is a folder"},
                         Case{"read-only lock of an ended process", Lock::EndedProcess},
                         Case{"unreadable lock", Lock::Unreadable},
                         Case{"read-only lock whose process ends meanwhile", Lock::ProcessEndingMeanwhile},
                         Case{"read-only lock whose number runs another program", Lock::OtherProgram},
                         Case{"another user's lock naming a live process past Qt's stale age", Lock::PastStaleAge},
                         Case{"lock held past the longest wait", Lock::Held, kHeld},
                         Case{"read-only lock held past the longest wait", Lock::ReadOnlyHeld, kHeld},
                         Case{"unreadable lock held past the longest wait", Lock::UnreadableHeld, kHeld},
                         Case{"stale lock whose removal does not end", Lock::RemovalStuck, kStuck},
                         Case{"writable stale lock whose removal does not end", Lock::RemovalStuck, kStuck, true},
                         Case{"link to nothing in the lock's place", Lock::LinkToNothing,
                              "its lock %1 is a link to nothing"},
                         Case{"another user's stale lock in a sticky folder", Lock::OthersInStickyFolder, kStays},
                         Case{"another user's writable stale lock in a sticky folder", Lock::OthersInStickyFolder,
                              kStays, true},
                         Case{"another user's writable lock held past Qt's stale age in a sticky folder",
                              Lock::HeldPastStaleAge, kHeld, true},
                         Case{"read-only lock of an ended process whose file lock is held", Lock::FileLockHeld, kHeld},
                         Case{"another machine's read-only lock", Lock::OtherMachine, kHeld},
                         Case{"stale lock another writer replaces while the guard is taken", Lock::ReplacedMeanwhile,
                              kHeld, true},
                         Case{"unreadable lock whose number another file system's lock has",
                              Lock::NumberLockedElsewhere},
                         Case{"temporary path that may not be written", Lock::NoWorkingFolder,
                              "no working folder can be made in %1: Permission denied"},
                         Case{"TMPDIR naming no folder", Lock::NoTemporaryFolder,
                              "TMPDIR names %1, which does not exist"},
                         Case{"full temporary folder", Lock::FullTemporaryFolder, kNoRoomInWork},
                         Case{"temporary folder with room for QSettings' lock, not its file",
                              Lock::NearlyFullTemporaryFolder, kNoRoomInWork},
                         Case{"folder with room for the lock, not the file", Lock::FullFolder,
                              "No space left on device"},
                         Case{"stale lock whose guard a killed writer left empty", Lock::StaleGuard},
                         Case{"pipe in the lock's place", Lock::PipeLock, "its lock %1 is not a regular file"},
                         Case{"pipe in the file's place", Lock::PipeFile, "it is not a regular file"},
                         Case{"pipe in the guard's place beside a stale lock", Lock::PipeGuard,
                              "the guard %1.rmlock of its lock is not a regular file"},
                         Case{"stale lock whose guard was made just now, empty", Lock::YoungGuard},
                         Case{"stale lock, empty guard, and its guard a killed writer left empty",
                              Lock::StaleGuardsGuard},
                         Case{"folder with a few pages free, fewer than the file's", Lock::FewPagesFolder,
                              "No space left on device"},
                         Case{"temporary folder with a few pages free, fewer than QSettings' copy's",
                              Lock::FewPagesTemporaryFolder, kNoRoomInWork},
                         Case{"another user's link in the file's place in a sticky folder", Lock::OthersLink,
                              "the link %2 is another user's, in a folder others may write"}}) {
        // In the system's shared temporary folder, which nobody may enter
        // whatever TMPDIR is; the working folders go there too.
        const bool sticky = c.lock == Lock::OthersInStickyFolder || c.lock == Lock::HeldPastStaleAge ||
                            c.lock == Lock::OthersLink;
        QTemporaryDir dir(QStringLiteral("/tmp/settings-XXXXXX"));
        ::chmod(QFile::encodeName(dir.path()), sticky ? 01777 : 0777);
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        // A file system of 64 KiB (root's to mount) as the settings folder or the temporary one, a file of
        // the user's taking all of it, or all but the pages of the first write's lock and file (of the first
        // writes' large file and part of the next one's).
        const bool settingsFull = c.lock == Lock::FullFolder || c.lock == Lock::FewPagesFolder;
        const bool fewPages = c.lock == Lock::FewPagesFolder || c.lock == Lock::FewPagesTemporaryFolder;
        const QString folder = dir.filePath("temporary"), full = settingsFull ? dir.path() : folder;
        const bool small = settingsFull || fewPages || c.lock == Lock::FullTemporaryFolder ||
                           c.lock == Lock::NearlyFullTemporaryFolder;
        const auto unmount = qScopeGuard([&] { if (small) ::umount2(QFile::encodeName(full), MNT_DETACH); });
        QFile filler(full + "/filler");
        if (small && (!QDir().mkpath(full) || ::mount("tmpfs", QFile::encodeName(full), "tmpfs", 0, "size=64k,mode=777") ||
                      !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))) {
            std::cout << c.what << ": skipped, as only root mounts a file system\n";
            continue;
        }
        while (small && filler.write(QByteArray(4096, 'x')) == 4096) {}
        const int pagesFree = c.lock == Lock::FullTemporaryFolder ? 0 : !fewPages ? 2 : settingsFull ? 7 : 6;
        if (small) filler.resize(filler.size() - 4096 * pagesFree);
        if (settingsFull) qputenv("TMPDIR", "/tmp");
        std::optional<AsNobody> user(std::in_place);
        const QString ini = dir.filePath("settings.ini");
        const QString lockPath = ini + ".lock";
        const bool held = c.reason == kHeld;
        QtSettingsStore store(ini, std::chrono::seconds(2));
        store.SaveSetting("Pellmar", "Horo", "Name", "Before");
        if (fewPages) store.SaveSetting("Pellmar", "Horo", "Notes", std::string(3 * 4096, 'x'));  // 4 pages
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const bool guarded = c.lock == Lock::RemovalStuck || c.lock == Lock::ReplacedMeanwhile;
        QLockFile holder(lockPath + (guarded ? ".rmlock" : "")), other(lockPath);
        QFile fileLock(lockPath);
        if (c.lock == Lock::Folder || c.lock == Lock::LinkToNothing || c.lock == Lock::Held ||
            c.lock == Lock::PipeLock) {
            ASSERT_TRUE(c.lock == Lock::Folder     ? QDir().mkdir(lockPath)
                        : c.lock == Lock::Held     ? holder.tryLock(0)
                        : c.lock == Lock::PipeLock ? ::mkfifo(QFile::encodeName(lockPath), 0600) == 0
                                                   : QFile::link(dir.path() + "/no", lockPath));
        } else if (!small) {
            if (sticky || c.lock == Lock::PastStaleAge) user.reset();  // root's lock
            // This process is the one still running, until the lock names an
            // ended one instead.
            makeLock(lockPath,
                     c.lock == Lock::ProcessEndingMeanwhile || c.lock == Lock::HeldPastStaleAge ? liveLock()
                         : c.lock == Lock::OtherProgram ? QByteArray::number(::getpid()) + ended.mid(10)
                         : c.lock == Lock::PastStaleAge ? "1" + ended.mid(10)
                         : c.lock == Lock::OtherMachine ? ended + "another machine\n"
                         : c.lock == Lock::ReplacedMeanwhile ? QByteArray()
                                                             : ended,
                     std::chrono::seconds(c.lock == Lock::PastStaleAge || c.lock == Lock::HeldPastStaleAge ? 60 : 3));
            const bool fileLocked = c.lock == Lock::FileLockHeld || c.lock == Lock::HeldPastStaleAge;
            ASSERT_TRUE(fileLocked ? fileLock.open(QIODevice::ReadOnly) && ::flock(fileLock.handle(), LOCK_EX) == 0
                                   : !(held || guarded) || c.lock == Lock::OtherMachine || holder.tryLock(0));
            const bool unreadable = c.lock == Lock::Unreadable || c.lock == Lock::UnreadableHeld ||
                                    c.lock == Lock::NumberLockedElsewhere;
            ASSERT_EQ(::chmod(QFile::encodeName(lockPath), unreadable ? 0 : c.mayWrite ? 0666 : 0444), 0);
            if (c.lock == Lock::StaleGuard || c.lock == Lock::YoungGuard || c.lock == Lock::StaleGuardsGuard)
                makeLock(lockPath + ".rmlock", {}, std::chrono::seconds(c.lock == Lock::YoungGuard ? 0 : 3));
            if (c.lock == Lock::StaleGuardsGuard) makeLock(lockPath + ".rmlock.rmlock", {}, std::chrono::seconds(2));
            if (c.lock == Lock::OthersLink) makeLock(dir.filePath("kept"), "root's own", {});
            ASSERT_TRUE(c.lock != Lock::PipeGuard || ::mkfifo(QFile::encodeName(lockPath + ".rmlock"), 0600) == 0);
            ASSERT_TRUE(c.lock != Lock::PipeFile ||
                        (QFile::remove(ini) && ::mkfifo(QFile::encodeName(ini), 0600) == 0));
            if (!user) user.emplace();
            ASSERT_TRUE(c.lock != Lock::OthersLink || (QFile::remove(ini) && QFile::link(dir.filePath("kept"), ini)));
            if (QFileInfo(lockPath).isWritable() != c.mayWrite ||
                (sticky && QFileInfo(lockPath).ownerId() == ::geteuid())) {
                std::cout << c.what << ": skipped, as this user may write any file, or make none of another user\n";
                continue;
            }
        }
        if (struct stat st {}; c.lock == Lock::NumberLockedElsewhere && ::stat(QFile::encodeName(lockPath), &st) == 0) {
            const QByteArray line = QString::asprintf("1: FLOCK  ADVISORY  WRITE 1 %02x:%02x:%llu 0 EOF\n",
                                                      major(st.st_dev), minor(st.st_dev) + 1, quint64(st.st_ino))
                                        .toLatin1();
            EXPECT_FALSE(fileLockListed(line, st.st_ino, std::pair{major(st.st_dev), minor(st.st_dev)}));
            EXPECT_TRUE(fileLockListed(line, st.st_ino, std::nullopt));  // where its file system's number is unsure
        }
        // A temporary folder in which no working folder can be made, none, or one full.
        const bool temporary = c.lock == Lock::NoWorkingFolder || c.lock == Lock::NoTemporaryFolder ||
                               (small && !settingsFull);
        ASSERT_TRUE(c.lock != Lock::NoWorkingFolder ||
                    (QDir().mkdir(folder) && ::chmod(QFile::encodeName(folder), 0500) == 0));
        if (temporary) qputenv("TMPDIR", QFile::encodeName(folder));
        bool waited = true;
        QElapsedTimer clock;
        clock.start();
        const QString away = c.lock == Lock::PipeFile ? ini : lockPath;  // what a late write is freed of
        // The guard's opens, watched from before the write begins.
        const int watch = c.lock == Lock::ReplacedMeanwhile ? ::inotify_init1(IN_CLOEXEC) : -1;
        ::inotify_add_watch(watch, QFile::encodeName(lockPath + ".rmlock"), IN_OPEN);
        const auto unwatch = qScopeGuard([&] { if (watch >= 0) ::close(watch); });
        if (c.lock == Lock::OthersLink) user.reset();  // root, whom the link would lead
        const bool pipe = c.lock == Lock::PipeLock || c.lock == Lock::PipeFile || c.lock == Lock::PipeGuard;
        const auto [inTime, error] = pipe ? saveInChild(store) : boundedSave(store, away, [&](const auto& endedWithin) {
            if (c.lock == Lock::ReplacedMeanwhile) {
                // Once the write waits for the guard (each try reads it), another
                // writer's lock takes the stale one's place and the guard is let go.
                pollfd opened{watch, POLLIN, 0};
                waited = ::poll(&opened, 1, 5000) == 1 && QFile::remove(lockPath) && other.tryLock(0);
                holder.unlock();
            }
            if (c.lock != Lock::ProcessEndingMeanwhile) return;
            waited = !endedWithin(std::chrono::milliseconds(300));
            QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
            QFile lock(lockPath);
            if (lock.open(QIODevice::WriteOnly)) lock.write(ended);
            lock.close();
            QFile::setPermissions(lockPath, readOnly);
        });
        EXPECT_TRUE(inTime) << c.what << ": the write waited for ever";
        EXPECT_TRUE(waited) << c.what << ": the write went on while the lock's process ran";
        if (c.reason) {
            EXPECT_TRUE(held ? clock.elapsed() >= 2000 : clock.elapsed() < 1000) << c.what << ": gave up when";
            const QString reason = QString(c.reason)
                                       .replace("%1", QDir::toNativeSeparators(temporary ? folder : lockPath))
                                       .replace("%2", QDir::toNativeSeparators(ini));
            const std::string expected =
                settingsFileError(QDir::toNativeSeparators(ini).toStdString(), reason.toStdString()).description();
            EXPECT_EQ(error, expected) << c.what;
            EXPECT_TRUE(small || QFileInfo(lockPath).exists() || QFileInfo(lockPath).isSymLink()) << c.what;
            EXPECT_EQ(store.GetSetting("Pellmar", "Horo", "Name", "<none>"),
                      c.lock == Lock::PipeFile || c.lock == Lock::OthersLink ? "<none>" : "Before") << c.what;
            EXPECT_TRUE(!small || QDir(full).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
                                      QStringList({"filler", "settings.ini"}).mid(0, settingsFull ? 2 : 1))
                << c.what << ": the store's files left in the full folder";
            struct stat st {};
            EXPECT_TRUE(c.lock != Lock::PipeFile || (::stat(QFile::encodeName(ini), &st) == 0 && S_ISFIFO(st.st_mode)))
                << c.what << ": the pipe replaced";
            QFile kept(dir.filePath("kept"));
            EXPECT_TRUE(c.lock != Lock::OthersLink ||
                        (kept.open(QIODevice::ReadOnly) && kept.readAll() == "root's own")) << c.what << ": written";
        } else {
            EXPECT_EQ(error, std::nullopt) << c.what;
            EXPECT_FALSE(QFile::exists(lockPath) || QFile::exists(lockPath + ".rmlock") ||
                         QFile::exists(lockPath + ".rmlock.rmlock")) << c.what;
            EXPECT_EQ(store.GetSetting("Pellmar", "Horo", "Name"), "After") << c.what;
        }
        user.reset();  // root again, who may let go of root's lock
    }
}

TEST(QtMessageBox, IsWideEnoughForItsWholeCaptionAndTheTitleBarButtons) {
    testing::app();
    const QString title = QStringLiteral("Enter Birth Details");
    int width = 0;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        box.done(QMessageBox::Ok);
    });
    QtMessageBox boxes;
    EXPECT_EQ(boxes.show("Enter Name", MsgIcon::Information, MsgButtons::OK, title.toStdString()), MsgResult::OK);
    EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 150);
}

// The box's owner is the window the program says the user works in, also
// while the window system still has another one active (a window just shown
// is not active yet).
TEST(QtMessageBox, BelongsToTheWindowTheUserWorksInAndGivesItBackTheKeys) {
    testing::app();
    QWidget frame, entry;
    new QLineEdit(&entry);
    auto* name = new QLineEdit(&entry);  // where the user works, not the first box
    frame.show();
    entry.show();
    QApplication::setActiveWindow(&entry);
    name->setFocus();
    QApplication::setActiveWindow(&frame);
    QWidget* owner = nullptr;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        owner = box.parentWidget();
        box.done(QMessageBox::Ok);
    });
    QtMessageBox boxes([&entry] { return &entry; });
    boxes.show("Enter Name", MsgIcon::Information, MsgButtons::OK, std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(owner, &entry);
    EXPECT_EQ(QApplication::activeWindow(), &entry);
    EXPECT_EQ(QApplication::focusWidget(), name);
}

// A window that goes while its box is open (its box goes with it) leaves
// the keys to the window the user works in once the box has closed.
TEST(QtMessageBox, WhoseWindowWentGivesTheKeysToTheWindowTheUserWorksInThen) {
    testing::app();
    QWidget frame;
    auto* entry = new QWidget;
    frame.show();
    entry->show();
    QApplication::setActiveWindow(entry);
    QWidget* working = entry;
    whenShown<QMessageBox>([&](QMessageBox&) {
        working = &frame;
        delete entry;
    });
    QtMessageBox boxes([&working] { return working; });
    boxes.show("Enter Name", MsgIcon::Information, MsgButtons::OK, std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &frame);
}

TEST(QtHelp, TheHelpWindowFitsTheScreenItOpensOn) {
    testing::app();
    QtHelp help;
    help.showTopic("no such help.html", 1000);
    const QRect screen = help.window()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help.window()->frameGeometry()));
    help.window()->setGeometry(screen.adjusted(-40, -40, 300, 300));  // dragged and stretched past the edges
    help.showTopic("no such help.html", 1000);
    EXPECT_TRUE(screen.contains(help.window()->frameGeometry()));
    // One that cannot be made that small keeps its top left corner in sight.
    help.window()->setMinimumSize(screen.size() + QSize(200, 200));
    help.window()->move(screen.center());
    help.showTopic("no such help.html", 1000);
    EXPECT_EQ(help.window()->frameGeometry().topLeft(), screen.topLeft());
}

TEST(QtBusyCursor, ShowsTheWaitShapeUntilRestored) {
    testing::app();
    QtBusyCursor busy;
    // It shows inside a statement's wait for the database file: nothing of
    // the program's own (a queued call, a timer) may run there.
    int ran = 0;
    QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
    QTimer::singleShot(0, [&] { ++ran; });
    busy.show();
    EXPECT_EQ(ran, 0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.restore();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(ran, 2);
}

TEST(QtSaveFileDialog, OpensInTheFolderLastSavedTo) {
    testing::app();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("reports"));
    const QString folder = QDir(dir.path()).absoluteFilePath("reports");
    const QString report = folder + QStringLiteral("/chart.txt");
    QtSaveFileDialog dialogs;
    const SaveDialogOptions text{"Text Files | *.Txt", "", "", false, ""};

    whenShown<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(report);
        QMetaObject::invokeMethod(&d, "accept");
    });
    EXPECT_EQ(dialogs.showSave(text), QDir::toNativeSeparators(report).toStdString());

    // Browsing elsewhere and cancelling saves nothing: the folder stays.
    QString openedIn;
    for (int i = 0; i < 2; ++i) {
        whenShown<QFileDialog>([&](QFileDialog& d) {
            openedIn = d.directory().absolutePath();
            d.setDirectory(dir.path());
            QMetaObject::invokeMethod(&d, "reject");
        });
        EXPECT_EQ(dialogs.showSave(text), std::nullopt);
        EXPECT_EQ(openedIn.toStdString(), folder.toStdString()) << i;
    }
}

TEST(QtSaveFileDialog, FiltersBecomeQtFilters) {
    EXPECT_EQ(QtSaveFileDialog::qtFilter("Text Files | *.Txt"), "Text Files (*.Txt)");
    EXPECT_EQ(QtSaveFileDialog::qtFilter("HTML Files | *.HTML"), "HTML Files (*.HTML)");
    EXPECT_EQ(QtSaveFileDialog::qtFilter("Texts|*.txt;*.text|All|*.*"), "Texts (*.txt *.text);;All (*.*)");
}

}  // namespace
}  // namespace jd::qt
