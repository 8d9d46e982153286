#pragma once
// The platform boundary. The portable core (CalcApplication and everything under it)
// reaches the world outside only through Host; a port (the Qt window, the Win32 window) or
// the scripted host of the tests implements it. A port reaches the core only through
// HostEvents, which CalcApplication implements.
//
// Rules for both sides:
// - one thread: every call in either direction happens on the user-interface thread;
// - texts are the calculator's single-byte characters (the degree sign is byte 0xB0); a
//   port converts them to and from its own encoding. File paths are the exception: they
//   are in the file system's own encoding and the core only hands them to file functions;
// - no platform types and no platform #ifdef here: integers, strings and plain records.
//
// Single-instance hand-over happens in the port before the core exists, so it is not here.

#include <cstdint>
#include <string>
#include <string_view>

// A rectangle in pixels: left and top included, right and bottom excluded.
struct HostRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One row of the window's popup menu.
struct HostMenuItem {
    int id = 0;  // returned when chosen; 0 marks a separator
    std::string_view text;
    bool checked = false;
};

// Outcome of the save-file dialog.
enum class SaveFileOutcome { Chosen, Cancelled, Failed };

// What the core calls in the port.
class Host {
public:
    virtual ~Host() = default;

    // --- Events ---

    // Called by the nested modal loops of the screens (and by nothing else in the core).
    // Waits until at least one event is there (input, a due timer, a paint request) and
    // dispatches exactly one, which may call back into HostEvents and so re-enter the core.
    // Returns false when no event will ever come again because the program is ending (the
    // window system's quit, or an empty script in the scripted host); the caller's loop
    // must then end. Must not block forever once the program is ending.
    virtual bool WaitAndDispatchEvent() = 0;

    // Called by the core when the window image changed. now = true: the port calls
    // HostEvents::OnPaint and shows the image before returning (used for the pressed look
    // of a typed key); now = false: the port does so soon, from its event loop, and several
    // requests may merge into one paint. Never calls OnPaint for a hidden window more than
    // once per request.
    virtual void RequestRepaint(bool now) = 0;

    // Called by the core to be woken once after milliseconds (at least 0): the port calls
    // HostEvents::OnTimer(id) from its event loop, never from inside StartTimer. Starting an
    // id that is already waiting restarts it. The core never sleeps; every delay is a timer.
    virtual void StartTimer(int id, int milliseconds) = 0;
    // Forgets a waiting timer of this id (nothing when there is none).
    virtual void StopTimer(int id) = 0;

    // --- Feedback ---

    // A tone of frequency Hz for milliseconds. Returns at once (the port plays it in the
    // background, or not at all when there is no audio device); must not call back.
    virtual void Tone(int frequency, int milliseconds) = 0;

    // --- Window ---

    // Places the window at (left, top) in desktop pixels with the given size and shows it.
    // Called once at start, after the skin gave the size.
    virtual void PlaceWindow(int left, int top, int width, int height) = 0;
    // Moves the window (a drag of the background). Size and visibility stay.
    virtual void MoveWindow(int left, int top) = 0;
    // The window's top-left corner in desktop pixels.
    virtual void WindowPosition(int& left, int& top) = 0;
    // The usable desktop area (for keeping a saved position on screen).
    virtual HostRect DesktopRect() = 0;
    // Hides the window without moving or resizing it (into the notification area where
    // there is one; a port without one minimises instead, so the window is never lost).
    virtual void HideWindow() = 0;
    // Shows the window again, raised above other windows and given the keyboard.
    virtual void RaiseWindow() = 0;
    // Keeps the window above other windows (true) or in the normal order (false).
    virtual void SetStayOnTop(bool on) = 0;
    // Shapes the window: only the given rectangles of it are shown and take the mouse. A
    // count of 0 leaves the window rectangular.
    virtual void ApplyWindowRegion(const HostRect* rects, int count) = 0;
    // Ends the program: the port's event loop stops, and WaitAndDispatchEvent returns false
    // from then on. Returns to its caller; the core then unwinds normally.
    virtual void Quit() = 0;

    // --- Dialogs of the window system ---

    // A modal error message with an error icon. May run the port's own loop while shown but
    // must not call HostEvents meanwhile.
    virtual void ErrorBox(std::string_view caption, std::string_view text) = 0;
    // A save-file dialog with the title and a filter for files ending in extension (without
    // the dot). Chosen: path holds the file to write (the port adds the extension when the
    // user typed none); Failed: error says why. Must not call HostEvents meanwhile.
    virtual SaveFileOutcome AskSaveFileName(std::string_view title, std::string_view extension,
                                            std::string& path, std::string& error) = 0;
    // Writes a picture (width x height pixels 0x00RRGGBB, top row first) as a PNG file at
    // path, safely (temporary file, then rename). False, with the reason in error, when it
    // cannot; a port without a PNG encoder keeps this default. Must not call HostEvents.
    virtual bool WritePngFile(std::string_view path, const uint32_t* pixels, int width, int height,
                              std::string& error) {
        (void)path, (void)pixels, (void)width, (void)height;
        error = "PNG files cannot be written here";
        return false;
    }
    // The window's popup menu at (x, y) in window pixels; returns the chosen item's id, or 0
    // when the menu was dismissed. Must not call HostEvents meanwhile.
    virtual int PopupMenu(const HostMenuItem* items, int count, int x, int y) = 0;

    // --- Clipboard ---

    // The clipboard's text as UTF-8 (empty when it holds none). The core converts to and
    // from its own characters (modes/clipboard_text.h).
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // --- Places and settings ---

    // The folder the program's data lives in (the one holding Skins/), without a trailing
    // separator.
    virtual std::string ProgramFolder() = 0;
    // The folder for the saved state, created when missing; empty when there is none.
    virtual std::string StateFolder() = 0;
    // Whether the program starts with the user's session (on Linux an XDG autostart entry,
    // on Windows the Run key).
    virtual bool StartsWithSystem() = 0;
    // Writes (on) or removes (off) that entry; the entry starts the program with the skin
    // named and hidden in the notification area. False when the entry could not be changed
    // (the port has told the user why).
    virtual bool SetStartWithSystem(bool on, std::string_view skin_name) = 0;
    // Opens a document (the manual) in the system's viewer; false when it cannot.
    virtual bool OpenDocument(std::string_view path) = 0;
};

// What a port calls in the core. Coordinates are window pixels of the unscaled window
// image; key codes are Windows virtual-key codes (a port translates its own key events
// with one table).
// Modifier keys held with a key press (a bit set).
inline constexpr int kKeyShift = 1;
inline constexpr int kKeyControl = 2;
inline constexpr int kKeyAlt = 4;

class HostEvents {
public:
    virtual ~HostEvents() = default;

    // The left mouse button went down, moved (left_held: whether it is still down), and
    // went up.
    virtual void OnMouseDown(int x, int y) = 0;
    virtual void OnMouseMove(int x, int y, bool left_held) = 0;
    virtual void OnMouseUp(int x, int y) = 0;
    // The right mouse button went up over the window: the popup menu.
    virtual void OnRightButtonUp(int x, int y) = 0;
    // A key went down (repeats arrive as further calls), with the modifier keys held
    // (kKeyShift, kKeyControl, kKeyAlt).
    virtual void OnKeyDown(int virtual_key, int modifiers) = 0;
    // A timer started with Host::StartTimer is due.
    virtual void OnTimer(int id) = 0;
    // Composes the window image; the port then shows WindowImage().
    virtual void OnPaint() = 0;
    // The hot key, a click on the notification icon, or a second start: show the window.
    virtual void OnShowRequest() = 0;
    // The window system asks the program to end (window closed, session ending).
    virtual void OnQuitRequest() = 0;
    // The window image OnPaint composed: width x height pixels 0x00RRGGBB, top row first;
    // valid until the next call into the core.
    virtual const uint32_t* WindowPixels(int& width, int& height) const = 0;
};
