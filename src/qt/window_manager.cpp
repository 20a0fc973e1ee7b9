#include "qt/window_manager.h"

#include <dlfcn.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace jd::qt {

namespace {

using XWindow = unsigned long;

// Xlib is loaded as it is first needed, on the display Qt opened: the build
// needs no X development files, and a program on another platform never
// loads it. Null where there is no X display or no Xlib.
Display* xDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

template <class F>
F* xlibFunction(const char* name) {
    static void* const xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    return xlib ? reinterpret_cast<F*>(dlsym(xlib, name)) : nullptr;
}

}  // namespace

bool windowManagerRuns() {
    Display* display = xDisplay();
    if (!display) return false;
    using Atom = unsigned long;
    using ErrorHandler = int (*)(Display*, void*);
    const auto internAtom = xlibFunction<Atom(Display*, const char*, int)>("XInternAtom");
    const auto rootWindow = xlibFunction<XWindow(Display*)>("XDefaultRootWindow");
    const auto getProperty = xlibFunction<int(Display*, XWindow, Atom, long, long, int, Atom, Atom*, int*,
                                              unsigned long*, unsigned long*, unsigned char**)>("XGetWindowProperty");
    const auto release = xlibFunction<int(void*)>("XFree");
    const auto setErrorHandler = xlibFunction<ErrorHandler(ErrorHandler)>("XSetErrorHandler");
    if (!internAtom || !rootWindow || !getProperty || !release || !setErrorHandler) return false;
    // An atom nobody has named yet (the last argument: only if it exists)
    // means no window manager ever set the mark.
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", 1);
    if (!check) return false;
    // The window a property names; none where it cannot be read, as from a
    // window that no longer exists (the server's error is let pass).
    const auto named = [&](XWindow from) -> std::optional<XWindow> {
        constexpr Atom kAnyPropertyType = 0;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        const ErrorHandler before = setErrorHandler([](Display*, void*) { return 0; });
        const int status = getProperty(display, from, check, 0, 1, 0, kAnyPropertyType, &type, &format, &count, &left,
                                       &data);
        setErrorHandler(before);
        std::optional<XWindow> window;
        if (status == 0 && data && format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) != 0)
            window = *reinterpret_cast<unsigned long*>(data);
        if (data) release(data);
        return window;
    };
    // A window manager that has exited may leave its mark behind: it runs
    // while the window the mark names exists and names itself the same way.
    const std::optional<XWindow> kept = named(rootWindow(display));
    return kept && named(*kept) == kept;
}

namespace {

// Sees that the X input focus comes to the window the program last gave the
// keys to. Under a window manager, Qt asks it for the window and takes the
// window as active once that request comes back to it (it watches the root
// window the request goes to), whether or not the window manager grants it.
// A window manager may refuse it: as a message box or a window that had the
// focus goes, xfwm4 gives the focus to a window of its own choice (the frame)
// at a later time than the request, which then counts as stale. X then keeps
// the focus on the frame while Qt sends every key to the window it asked for,
// and once that window hides, to a hidden window, where no shortcut or access
// key is matched; no focus change comes to end it, as the frame has the X
// focus already.
//
// So the first focus change after the request is watched. Where X puts the
// focus on another of the program's windows that was already shown (not one
// shown since, such as the next message box), the program holds the focus
// and moves it to the window asked for itself, at the server's current time;
// X then tells Qt of it as of any focus change. A button the user presses
// first, or the focus already on that window, ends the watch.
class KeysFollower : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    // The follower of the program's application, made as first needed; none
    // where there is no X display.
    static KeysFollower* ofTheProgram() {
        static QPointer<KeysFollower> one;
        if (!one && xDisplay() && qApp) {
            one = new KeysFollower(qApp);
            qApp->installNativeEventFilter(one);
        }
        return one;
    }

    void follow(QWidget* window) {
        Display* const display = xDisplay();
        const auto getInputFocus = xlibFunction<int(Display*, XWindow*, int*)>("XGetInputFocus");
        target_ = nullptr;
        if (!display || !getInputFocus || !window->isVisible()) return;
        XWindow focus = 0;
        int revertTo = 0;
        getInputFocus(display, &focus, &revertTo);
        if (focus == window->winId()) return;
        target_ = window;
        shown_.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != window) shown_.push_back(w->winId());
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!target_ || type != "xcb_generic_event_t") return false;
        // The parts of the X server's events read here (xcb_focus_in_event_t).
        struct Event {
            std::uint8_t type, detail;
            std::uint16_t sequence;
            std::uint32_t window;
            std::uint8_t mode;
        };
        constexpr std::uint8_t kButtonPress = 4, kFocusIn = 9;
        constexpr std::uint8_t kNotifyNormal = 0, kNotifyPointer = 5;
        const auto& e = *static_cast<const Event*>(message);
        const std::uint8_t kind = e.type & 0x7f;
        if (kind == kButtonPress) target_ = nullptr;  // the user chooses where to go
        // A focus change a menu's or popup's keyboard grab makes, or one the
        // pointer's place makes, leaves the watch on.
        if (kind != kFocusIn || e.mode != kNotifyNormal || e.detail >= kNotifyPointer) return false;
        const QPointer<QWidget> target = std::exchange(target_, nullptr);
        if (!target || !target->isVisible() || e.window == target->winId()) return false;
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != target) return false;
        if (std::find(shown_.begin(), shown_.end(), e.window) == shown_.end()) return false;
        const auto setInputFocus = xlibFunction<int(Display*, XWindow, int, unsigned long)>("XSetInputFocus");
        const auto flush = xlibFunction<int(Display*)>("XFlush");
        if (Display* display = xDisplay(); display && setInputFocus && flush) {
            constexpr int kRevertToParent = 2;
            constexpr unsigned long kCurrentTime = 0;
            setInputFocus(display, target->winId(), kRevertToParent, kCurrentTime);
            flush(display);
        }
        return false;
    }

private:
    QPointer<QWidget> target_;
    std::vector<XWindow> shown_;  // the program's windows on the screen as the keys were given
};

}  // namespace

void activateWithKeys(QWidget* window) {
    window->activateWindow();
    if (KeysFollower* follower = KeysFollower::ofTheProgram()) follower->follow(window);
}

void giveBackKeys(QWidget* window) {
    if (!window || !window->isVisible()) return;
    window->raise();
    activateWithKeys(window);
}

void placeWithin(QWidget& w, const QRect& room) {
    const QSize margins = w.frameGeometry().size() - w.size();
    w.resize(w.size().boundedTo(room.size() - margins));
    const QRect outer = w.frameGeometry();
    const auto within = [](int at, int low, int high) { return high < low ? low : std::clamp(at, low, high); };
    w.move(within(outer.left(), room.left(), room.right() + 1 - outer.width()),
           within(outer.top(), room.top(), room.bottom() + 1 - outer.height()));
}

}  // namespace jd::qt
