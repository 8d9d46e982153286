#pragma once
// Win32Host: the Windows port of the host interface. One popup window of class
// "OrvelCalc2", shaped by the skin's region, showing the core's composed image; its
// messages become HostEvents calls. Also the notification icon, the Ctrl+Pause hot key,
// the Run entry, the dialogs and the clipboard.

#include <windows.h>

#include <string>
#include <vector>

#include "shell/host.h"

inline constexpr const wchar_t* kWindowClass = L"OrvelCalc2";
inline constexpr const wchar_t* kWindowTitle = L"Orvel Calculator";

class Win32Host final : public Host {
public:
    Win32Host(HINSTANCE instance, std::wstring program_folder, std::wstring state_folder);
    ~Win32Host() override;

    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    // Registers the class and creates the (hidden) window; false when either fails.
    bool CreateMainWindow();
    HWND Window() const { return window_; }
    // The core that receives the events (not owned); set before the first message.
    void Attach(HostEvents* events) { events_ = events; }
    // The notification icon and the hot key (a message when the key is taken).
    void AddTrayIcon();
    void RegisterShowHotKey();
    // The top-level loop: until the program ends. The exit code.
    int RunMessageLoop();

    // --- Host ---
    bool WaitAndDispatchEvent() override;
    void RequestRepaint(bool now) override;
    void StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    void Tone(int frequency, int milliseconds) override;
    void PlaceWindow(int left, int top, int width, int height) override;
    void MoveWindow(int left, int top) override;
    void WindowPosition(int& left, int& top) override;
    HostRect DesktopRect() override;
    void HideWindow() override;
    void RaiseWindow() override;
    void SetStayOnTop(bool on) override;
    void ApplyWindowRegion(const HostRect* rects, int count) override;
    void Quit() override;
    void ErrorBox(std::string_view caption, std::string_view text) override;
    SaveFileOutcome AskSaveFileName(std::string_view title, std::string_view extension,
                                    std::string& path, std::string& error) override;
    int PopupMenu(const HostMenuItem* items, int count, int x, int y) override;
    std::string ClipboardText() override;
    void SetClipboardText(std::string_view text) override;
    std::string ProgramFolder() override;
    std::string StateFolder() override;
    bool StartsWithSystem() override;
    bool SetStartWithSystem(bool on, std::string_view skin_name) override;
    bool OpenDocument(std::string_view path) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void Paint();
    // While a dialog of the window system runs its own loop, the core is not called:
    // paints show the last image and due timers wait for the dialog to close.
    class DialogScope;
    void EndDialog();
    // The popup menu at the cursor (right click on the notification icon).
    void PopupMenuAtCursor();

    HINSTANCE instance_;
    std::wstring programFolder_;
    std::wstring stateFolder_;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    HostEvents* events_ = nullptr;
    bool quitting_ = false;
    bool stayOnTop_ = false;
    bool trayAdded_ = false;
    ATOM hotKey_ = 0;
    bool hotKeyRegistered_ = false;
    int dialogDepth_ = 0;
    std::vector<int> deferredTimers_;
};
