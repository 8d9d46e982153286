/*
 * Turns Ctrl+Pause into a global X11 hot key. Grab looks up every key code that the keyboard map
 * gives the Pause keysym and grabs each one on the root window, for Control alone and with each
 * lock combination. It keeps all of the grabs or none of them, then installs itself as a native
 * event filter, so that matching key presses on the root window run the callback. Release undoes
 * the filter, the grabs and the callback, and both Grab and the destructor call it first.
 */
#include "shell/qt/x11_hot_key.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QGuiApplication>
#include <cstdlib>

namespace {

constexpr xcb_keysym_t kPauseKeysym = 0xff13;  // XK_Pause
// Caps Lock and Num Lock (Mod2 on every common keyboard map) are held or not.
constexpr uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                      XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// Modifiers that must not be held besides Control.
constexpr uint16_t kOtherModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

}  // namespace

X11HotKey::~X11HotKey() {
    Release();
}

bool X11HotKey::Available() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool X11HotKey::Grab(std::function<void()> activated) {
    // Dropping any earlier grab and callback first means a repeated Grab never stacks grabs on top
    // of old ones.
    Release();
    if (!Available()) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    connection_ = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
    // A zero rem means the connection reported no screen, so there is no root window to grab on.
    if (!screen.rem) return false;
    root_ = screen.data->root;

    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    if (!symbols) return false;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, kPauseKeysym);
    keycodes_.clear();
    // One keysym can sit on several key codes; the returned list ends with XCB_NO_SYMBOL.
    for (xcb_keycode_t* c = codes; c && *c != XCB_NO_SYMBOL; ++c)
        keycodes_.push_back(*c);
    std::free(codes);
    xcb_key_symbols_free(symbols);
    if (keycodes_.empty()) return false;

    bool ok = true;
    for (const unsigned char code : keycodes_) {
        for (const uint16_t lock : kLockVariants) {
            const uint16_t modifiers = XCB_MOD_MASK_CONTROL | lock;
            // The checked request together with xcb_request_check waits for the server's reply, so
            // an error such as another client already holding the key shows up here rather than
            // later.
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(
                connection_, 1, root_, modifiers, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
                std::free(error);
                ok = false;
            } else {
                grabbed_.emplace_back(code, modifiers);
            }
        }
    }
    // A partial set of grabs is undone, so the key is never left grabbed for only some lock
    // states.
    if (!ok) {
        Release();
        return false;
    }
    activated_ = std::move(activated);
    qGuiApp->installNativeEventFilter(this);
    return true;
}

void X11HotKey::Release() {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
    if (connection_ && !grabbed_.empty()) {
        for (const auto& [code, modifiers] : grabbed_)
            xcb_ungrab_key(connection_, code, root_, modifiers);
        // Ungrab requests get no reply, so they would stay in the output buffer without this
        // flush.
        xcb_flush(connection_);
    }
    grabbed_.clear();
    activated_ = nullptr;
}

bool X11HotKey::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*) {
    if (event_type != "xcb_generic_event_t" || !activated_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking 0x80 clears the flag X sets on events delivered through SendEvent, so those presses
    // are matched too.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS) return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (key->event != root_) return false;
    bool ours = false;
    for (const unsigned char code : keycodes_)
        ours = ours || key->detail == code;
    // Control must be held and Shift, Alt and the other modifiers must not be; Caps Lock and Num
    // Lock are ignored here, as the grab variants allow them.
    if (!ours || !(key->state & XCB_MOD_MASK_CONTROL) || (key->state & kOtherModifiers))
        return false;
    activated_();
    // Returning true consumes the press, so Qt does not deliver it any further.
    return true;
}
