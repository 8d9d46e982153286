#pragma once
// The global hot key Ctrl+Pause on X11: a passive grab of the key on the root window, for
// Control alone and with Caps Lock and Num Lock (which X counts as modifiers). Other
// window systems (Wayland) give programs no global keys; there, --toggle serves instead.

#include <QAbstractNativeEventFilter>
#include <functional>
#include <utility>
#include <vector>

struct xcb_connection_t;

class X11HotKey final : public QAbstractNativeEventFilter {
public:
    X11HotKey() = default;
    // Releases the grab.
    ~X11HotKey() override;
    X11HotKey(const X11HotKey&) = delete;
    X11HotKey& operator=(const X11HotKey&) = delete;

    // Whether the program runs on X11 (where the grab is possible at all).
    static bool Available();
    // Grabs the key; activated runs on every press. False when another program holds it,
    // or there is no Pause key or no X11 connection.
    bool Grab(std::function<void()> activated);

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

private:
    void Release();

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    std::vector<unsigned char> keycodes_;
    // The grabs made: key code and modifier set.
    std::vector<std::pair<unsigned char, unsigned short>> grabbed_;
    std::function<void()> activated_;
};
