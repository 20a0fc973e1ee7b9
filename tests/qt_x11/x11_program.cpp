/*
 * Runs the whole program on a real X display for the key tests. SetUp builds the window registry,
 * views and main frame over fake services, with real message boxes and a real event loop; TearDown
 * destroys the frame before the windows. XKeys binds the X library and its test extension when the
 * test runs and sends faked key events through the server. pump and waitUntil run the Qt event
 * loop so the program takes those events and its own timers. CountedBoxes sits in front of the
 * real boxes, keeps each text and arms a timer that closes a box left open.
 */
#include "qt_x11/x11_program.h"

#include <dlfcn.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include "qt/program.h"
#include "qt/window_manager.h"
#include "qt/qt_app.h"
#include "state/result_windows.h"
#include "state/shared_records.h"

namespace jd::qt::x11 {

MsgResult CountedBoxes::show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                             const std::optional<std::string>& title) {
    texts.push_back(text);
    const size_t n = texts.size();
    if (onShow) onShow(n);
    // The timer is a child of `alive`, so it dies with the CountedBoxes. `opened` is this box's
    // number, and the timer acts only if no later box has opened within 3000 ms.
    QTimer::singleShot(3000, &alive, [this, opened = ++shown] {
        if (shown != opened) return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
    });
    return real.show(text, icon, buttons, title);
}

void pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep between batches keeps the loop from spinning while the server's events
        // are still on their way.
        QThread::msleep(2);
    }
}

bool waitUntil(const std::function<bool()>& condition, int ms) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() >= ms) return false;
        // The condition is checked before any pumping, so one that already holds returns at once.
        // Each later check follows 20 ms of events, so a time-out is only as fine as that.
        pump(20);
    }
    return true;
}

XKeys::XKeys() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    // If either library or any symbol is missing, display_ stays null and available() is false,
    // which SetUp turns into a skip.
    if (!x11 || !xtst) return;
    auto* open = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    close_ = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
    flush_ = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
    keycode_ = reinterpret_cast<unsigned char (*)(void*, unsigned long)>(dlsym(x11, "XKeysymToKeycode"));
    fake_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeKeyEvent"));
    if (open && close_ && flush_ && keycode_ && fake_) display_ = open(nullptr);
}

XKeys::~XKeys() {
    if (display_) close_(display_);
}

void XKeys::key(unsigned long keysym, bool down) {
    // The keysym becomes a keycode through the server's current keyboard mapping. The last
    // argument is a delay of 0 ms.
    fake_(display_, keycode_(display_, keysym), down ? 1 : 0, 0);
    flush_(display_);
    // Pumping after each press or release lets the program take one event before the next is sent.
    pump(30);
}

void XKeys::tap(unsigned long keysym, unsigned long modifier) {
    if (modifier) key(modifier, true);
    key(keysym, true);
    key(keysym, false);
    if (modifier) key(modifier, false);
    pump(50);
}

void XKeys::send(unsigned long keysym) {
    fake_(display_, keycode_(display_, keysym), 1, 0);
    fake_(display_, keycode_(display_, keysym), 0, 0);
    // Nothing is pumped here, so the press and release wait for whichever event loop runs next,
    // such as a message box's own.
    flush_(display_);
}

void XKeys::type(const std::string& text) {
    for (char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        // A capital is sent as its lowercase keysym under Shift: 'Z' becomes 'z' with kShift held.
        // Lowercase letters and digits go as their own codes, which equal their keysyms.
        tap(static_cast<unsigned long>(upper ? c - 'A' + 'a' : c), upper ? kShift : 0);
    }
}

void ProgramOnX11::SetUp() {
    testing::app();
    if (!keys.available()) GTEST_SKIP() << "the X server has no test extension";
    if (qEnvironmentVariableIsSet("JD_WINDOW_MANAGER")) {
        ASSERT_TRUE(waitUntil([] { return windowManagerRuns(); }, 10000)) << "the window manager did not start";
    }
    resetState();
    resultWindows().resetAll();
    folder_ = testing::programFolder("jd_x11_");
    Services s = fakes.services();
    s.messageBox = &messageBox();
    s.eventLoop = &loop;
    windows = std::make_unique<WindowRegistry>(s);
    addProgramViews(views);
    defineProgramWindows(*windows);
    frame = std::make_unique<MainFrame>();
    // The owner is asked for at each box, so a box belongs to whichever window the frame works in
    // at that moment.
    boxes.setOwner([this] { return frame->workingWindow(); });
    startProgram(*windows, views, *frame, QString::fromStdString(folder_.string()));
    pump(200);
}

void ProgramOnX11::TearDown() {
    frame.reset();
    windows.reset();
    state().gWindows = nullptr;
    resetState();
    resultWindows().resetAll();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace jd::qt::x11
