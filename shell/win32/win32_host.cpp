/*
 * Implements the Windows host as one popup window whose procedure finds its Win32Host through the
 * pointer stored at WM_NCCREATE, turns messages into HostEvents calls on the attached core, and
 * copies the core's pixel buffer to the screen on each paint. While any modal loop runs (message
 * box, save dialog, popup menu), each of which holds a DialogScope, dialogDepth_ is above zero and
 * the core is not called: paints reuse the last image and due timers are killed and queued, then
 * re-armed when the outermost scope closes. Quit and a failing GetMessageW both set quitting_,
 * which ends WaitAndDispatchEvent and so RunMessageLoop. Attach must come before messages arrive,
 * since every core-bound path dereferences events_.
 */
#include "win32_host.h"

#include <commdlg.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "program_places.h"
#include "run_entry.h"
#include "wide_text.h"

namespace {

// A private message in the WM_APP range; the notification icon posts it with the mouse message
// that occurred in lparam.
constexpr UINT kTrayCallback = WM_APP + 100;
// Identifies the icon together with the window, so adding and deleting it must use the same value.
constexpr UINT kTrayIconId = 1006;
// Name of the global atom whose value becomes the hot key's id in RegisterHotKey and WM_HOTKEY.
constexpr const wchar_t* kHotKeyAtom = L"OrvelCalcHotKey";
constexpr const wchar_t* kIconResource = L"ORVELCALCICO";
// Size given at creation only; PlaceWindow sets the real one.
constexpr int kCreateWidth = 0x220;
constexpr int kCreateHeight = 0x177;
// The core's id of the Start-with-the-system item: shown with the name Windows users know.
constexpr int kStartWithSystemItem = 1104;

// The common dialogs' error codes, as the screenshot message names them.
struct DialogErrorName {
    DWORD code;
    const char* name;
};
// Codes missing from this table fall back to "Unknown (n)" in DialogErrorText.
constexpr DialogErrorName kDialogErrorNames[] = {
    {1, "Invalid structure"},     {2, "Initialization error!"}, {4, "CDERR_NOHINSTANCE"},
    {5, "CDERR_LOADSTRFAILURE"},  {6, "CDERR_FINDRESFAILURE"},  {7, "CDERR_LOADRESFAILURE"},
    {9, "CDERR_MEMALLOCFAILURE"}, {10, "CDERR_MEMLOCKFAILURE"}, {11, "No hook!"},
    {0xFFFF, "Invalid hanlder"},
};

// Linear search for the first row with this code; for example code 11 gives "No hook!" and code 3
// gives "Unknown (3)".
std::string DialogErrorText(DWORD code) {
    for (const DialogErrorName& row : kDialogErrorNames) {
        if (row.code == code) return row.name;
    }
    return "Unknown (" + std::to_string(code) + ")";
}

// The system's text for an error code.
std::wstring SystemErrorText(DWORD code) {
    wchar_t* text = nullptr;
    // FormatMessageW allocates the buffer itself and stores its address in text, hence the
    // pointer-to-pointer cast and the LocalFree below.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A zero length means the system has no text for the code, giving an empty string.
    std::wstring result = length && text ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    return result;
}

// The high bit of GetKeyState is set while the key is down, so each held modifier adds its flag.
int HeldModifiers() {
    int modifiers = 0;
    if (GetKeyState(VK_SHIFT) & 0x8000) modifiers |= kKeyShift;
    if (GetKeyState(VK_CONTROL) & 0x8000) modifiers |= kKeyControl;
    if (GetKeyState(VK_MENU) & 0x8000) modifiers |= kKeyAlt;
    return modifiers;
}

// The tone of one Beep, packed into the work item's parameter: frequency and duration,
// 16 bits each (Beep takes 37 to 32767 Hz).
DWORD WINAPI PlayTone(void* packed) {
    // Unpacks the parameter built in Tone: for 440 Hz and 200 ms the value is 0x01B800C8, giving
    // 0x1B8 = 440 and 0xC8 = 200.
    const auto value = reinterpret_cast<std::uintptr_t>(packed);
    Beep(static_cast<DWORD>(value >> 16), static_cast<DWORD>(value & 0xFFFF));
    return 0;
}

}  // namespace

// Counts a modal loop for its lifetime: the constructor raises dialogDepth_ and the destructor
// hands over to EndDialog, so nested scopes only release timers when the outermost one ends.
class Win32Host::DialogScope {
public:
    explicit DialogScope(Win32Host& host) : host_(host) { ++host_.dialogDepth_; }
    ~DialogScope() { host_.EndDialog(); }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

private:
    Win32Host& host_;
};

Win32Host::Win32Host(HINSTANCE instance, std::wstring program_folder, std::wstring state_folder)
    : instance_(instance),
      programFolder_(std::move(program_folder)),
      stateFolder_(std::move(state_folder)) {}

// The hot key is unregistered before its atom is freed, and the icon is removed while window_ is
// still valid, since both are named by that window.
Win32Host::~Win32Host() {
    if (hotKeyRegistered_) UnregisterHotKey(window_, hotKey_);
    if (hotKey_) GlobalDeleteAtom(hotKey_);
    if (trayAdded_) {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = window_;
        data.uID = kTrayIconId;
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
    if (window_) DestroyWindow(window_);
}

// The window is created without WS_VISIBLE, so it stays hidden until PlaceWindow or RaiseWindow
// shows it; a second call fails because the class is already registered.
bool Win32Host::CreateMainWindow() {
    // Falls back to the stock application icon when the resource is absent, so the class and the
    // notification icon always have one.
    icon_ = LoadIconW(instance_, kIconResource);
    if (!icon_) icon_ = LoadIconW(nullptr, IDI_APPLICATION);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &Win32Host::WindowProc;
    // One WORD: 1 while the window stays on top, read by a second start.
    window_class.cbWndExtra = sizeof(WORD);
    window_class.hInstance = instance_;
    window_class.hIcon = icon_;
    window_class.hIconSm = icon_;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&window_class)) return false;
    // Passing this as the creation parameter is what lets WindowProc find the host from
    // WM_NCCREATE on.
    window_ = CreateWindowExW(0, kWindowClass, kWindowTitle, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                              CW_USEDEFAULT, CW_USEDEFAULT, kCreateWidth, kCreateHeight, nullptr,
                              nullptr, instance_, this);
    return window_ != nullptr;
}

// trayAdded_ is set only when the shell accepts the icon; HideWindow and the destructor rely on
// it.
void Win32Host::AddTrayIcon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayCallback;
    data.hIcon = icon_;
    lstrcpynW(data.szTip, kWindowTitle, static_cast<int>(std::size(data.szTip)));
    if (Shell_NotifyIconW(NIM_ADD, &data)) {
        Shell_NotifyIconW(NIM_MODIFY, &data);
        trayAdded_ = true;
    }
}

// Registers Ctrl+Pause under the atom's value; when the atom fails or another program holds the
// key, an error box appears and WM_HOTKEY is ignored from then on.
void Win32Host::RegisterShowHotKey() {
    hotKey_ = GlobalAddAtomW(kHotKeyAtom);
    hotKeyRegistered_ = hotKey_ && RegisterHotKey(window_, hotKey_, MOD_CONTROL, VK_PAUSE);
    if (!hotKeyRegistered_) ErrorBox("Orvel Calculator Error!", "HotKey assigning error!");
}

int Win32Host::RunMessageLoop() {
    while (WaitAndDispatchEvent()) {
    }
    return 0;
}

// Messages before WM_NCCREATE, and all those sent while CreateWindowExW has not yet returned
// (window_ still null), go to DefWindowProcW, as do all messages until Attach sets events_.
LRESULT CALLBACK Win32Host::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!host || !host->events_ || host->window_ != window) {
        // WM_DESTROY still ends the loop even when the core never got attached.
        if (message == WM_DESTROY && host) host->Quit();
        return DefWindowProcW(window, message, wparam, lparam);
    }
    return host->HandleMessage(message, wparam, lparam);
}

LRESULT Win32Host::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    // Decoded for every message but only meaningful for mouse messages; the macros sign-extend, so
    // a captured drag left of or above the window gives negative coordinates.
    const int x = GET_X_LPARAM(lparam);
    const int y = GET_Y_LPARAM(lparam);
    if (dialogDepth_ > 0) {
        // A dialog's own loop: no call into the core (the window is disabled anyway).
        switch (message) {
            case WM_PAINT:
                Paint();
                return 0;
            case WM_TIMER:
                // Windows timers repeat until killed; killing here keeps one id from piling up
                // while the dialog runs, and EndDialog re-arms it.
                KillTimer(window_, wparam);
                deferredTimers_.push_back(static_cast<int>(wparam));
                return 0;
            case WM_DESTROY:
                Quit();
                return 0;
            default:
                return DefWindowProcW(window_, message, wparam, lparam);
        }
    }
    // With no dialog open, each message is handed to the core or handled here.
    switch (message) {
        case WM_DESTROY:
            Quit();
            return 0;
        case WM_CREATE:
        case WM_KEYUP:
            return 0;
        case WM_ERASEBKGND:
            // The paint covers every pixel.
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_KEYDOWN:
            events_->OnKeyDown(static_cast<int>(wparam), HeldModifiers());
            return 0;
        case WM_LBUTTONDOWN:
            // A press with another button or a modifier held is no press of the keypad.
            if (wparam != MK_LBUTTON) return 0;
            // Capture keeps moves and the release flowing to this window when the pointer leaves
            // it mid-press.
            SetCapture(window_);
            events_->OnMouseDown(x, y);
            return 0;
        case WM_MOUSEMOVE:
            // Drag is reported only while the left button alone is held, matching the press rule
            // above.
            events_->OnMouseMove(x, y, wparam == MK_LBUTTON);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == window_) ReleaseCapture();
            events_->OnMouseUp(x, y);
            return 0;
        case WM_RBUTTONUP:
            events_->OnRightButtonUp(x, y);
            return 0;
        case WM_TIMER:
            // Each core timer is one-shot: it is killed before the core sees it, and the core must
            // call StartTimer again to repeat.
            KillTimer(window_, wparam);
            events_->OnTimer(static_cast<int>(wparam));
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are used by the system, so they are masked
            // before comparing.
            switch (wparam & 0xFFF0) {
                case SC_MINIMIZE:
                    // Minimising hides the window behind the notification icon instead.
                    HideWindow();
                    return 0;
                case SC_CLOSE:
                    // Closing is left to the core, which decides whether and how to quit.
                    events_->OnQuitRequest();
                    return 0;
                default:
                    return DefWindowProcW(window_, message, wparam, lparam);
            }
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The session ends: the loop ends the normal way, so the state is saved.
            if (wparam) events_->OnQuitRequest();
            return 0;
        case WM_HOTKEY:
            if (hotKeyRegistered_ && wparam == hotKey_) events_->OnShowRequest();
            return 0;
        case kTrayCallback:
            // With no icon version set, lparam carries the plain mouse message.
            if (lparam == WM_LBUTTONUP) {
                events_->OnShowRequest();
            } else if (lparam == WM_RBUTTONUP) {
                PopupMenuAtCursor();
            }
            return 0;
        default:
            return DefWindowProcW(window_, message, wparam, lparam);
    }
}

// BeginPaint and EndPaint run even when no pixels are available, because they validate the update
// region; without them WM_PAINT would keep arriving.
void Win32Host::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    // During a dialog the core is not asked to redraw, so the previous buffer is shown.
    if (dialogDepth_ == 0) events_->OnPaint();
    int width = 0;
    int height = 0;
    const uint32_t* pixels = events_->WindowPixels(width, height);
    if (pixels && width > 0 && height > 0) {
        // The core's pixels are 0x00RRGGBB, top row first: a top-down 32-bit DIB as is.
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, matching the core's row order.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), pixels, &info, DIB_RGB_COLORS);
    }
    EndPaint(window_, &paint);
}

void Win32Host::EndDialog() {
    // Only the outermost scope ends the dialog state.
    if (--dialogDepth_ > 0) return;
    // Timers that fell due meanwhile fire now, from the loop.
    for (const int id : deferredTimers_)
        SetTimer(window_, static_cast<UINT_PTR>(id), 0, nullptr);
    deferredTimers_.clear();
    // Forces a fresh paint with the core, since paints during the dialog only reused the old
    // image.
    InvalidateRect(window_, nullptr, FALSE);
}

bool Win32Host::WaitAndDispatchEvent() {
    if (quitting_) return false;
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 for WM_QUIT and -1 on error; both end the loop for good.
    if (got <= 0) {
        quitting_ = true;
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    // A handler may have called Quit during dispatch, so the flag is checked again.
    return !quitting_;
}

void Win32Host::RequestRepaint(bool now) {
    if (!window_) return;
    InvalidateRect(window_, nullptr, FALSE);
    if (now) UpdateWindow(window_);
}

void Win32Host::StartTimer(int id, int milliseconds) {
    // SetTimer with an id already waiting restarts it.
    SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(std::max(milliseconds, 0)),
             nullptr);
}

void Win32Host::StopTimer(int id) {
    KillTimer(window_, static_cast<UINT_PTR>(id));
    // Also drops every queued copy of the id, so a timer stopped during a dialog is not re-armed
    // when the dialog ends.
    deferredTimers_.erase(std::remove(deferredTimers_.begin(), deferredTimers_.end(), id),
                          deferredTimers_.end());
}

void Win32Host::Tone(int frequency, int milliseconds) {
    // Beep blocks for its duration: a pooled worker plays it, so the window never stalls.
    const auto hz = static_cast<std::uintptr_t>(std::clamp(frequency, 37, 32767));
    const auto ms = static_cast<std::uintptr_t>(std::clamp(milliseconds, 0, 0xFFFF));
    // The packed pair rides in the pointer-sized parameter, so no memory is allocated or freed per
    // tone.
    QueueUserWorkItem(&PlayTone, reinterpret_cast<void*>((hz << 16) | ms), WT_EXECUTEDEFAULT);
}

void Win32Host::PlaceWindow(int left, int top, int width, int height) {
    // Besides moving and sizing, this shows the window and makes the frame be recalculated.
    SetWindowPos(window_, nullptr, left, top, width, height,
                 SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

void Win32Host::MoveWindow(int left, int top) {
    // Moves without resizing and without taking the focus.
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Host::WindowPosition(int& left, int& top) {
    RECT rect{};
    GetWindowRect(window_, &rect);
    left = rect.left;
    top = rect.top;
}

HostRect Win32Host::DesktopRect() {
    RECT rect{};
    // The desktop window's rectangle, copied field by field into the host's type.
    GetWindowRect(GetDesktopWindow(), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void Win32Host::HideWindow() {
    if (!trayAdded_) {
        // Without the notification icon the window would be lost: minimise instead.
        ShowWindow(window_, SW_MINIMIZE);
        return;
    }
    // Hidden and sent to the bottom of the z-order; the icon or hot key brings it back through
    // RaiseWindow.
    SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
}

void Win32Host::RaiseWindow() {
    // Needed when HideWindow minimised the window because there was no notification icon.
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    // HWND_TOPMOST when stay-on-top is on, so raising keeps that setting.
    SetWindowPos(window_, stayOnTop_ ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window_);
}

void Win32Host::SetStayOnTop(bool on) {
    stayOnTop_ = on;
    SetWindowPos(window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowWord(window_, 0, on ? 1 : 0);
}

void Win32Host::ApplyWindowRegion(const HostRect* rects, int count) {
    // A null region removes the shaping and the whole rectangle shows again.
    if (count <= 0 || !rects) {
        SetWindowRgn(window_, nullptr, TRUE);
        return;
    }
    // Starts from an empty region and ORs in each rectangle; each part is deleted at once because
    // CombineRgn copies its area into region.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        HRGN part = CreateRectRgn(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
    }
    // The window owns the region from here on.
    if (!SetWindowRgn(window_, region, TRUE)) DeleteObject(region);
}

void Win32Host::Quit() {
    // Repeated calls post WM_QUIT only once.
    if (quitting_) return;
    quitting_ = true;
    PostQuitMessage(0);
}

void Win32Host::ErrorBox(std::string_view caption, std::string_view text) {
    // The scope covers the message box's own loop, so the core is not re-entered while it is open.
    DialogScope dialog(*this);
    MessageBoxW(window_, CalcTextToWide(text).c_str(), CalcTextToWide(caption).c_str(),
                MB_OK | MB_ICONERROR);
}

SaveFileOutcome Win32Host::AskSaveFileName(std::string_view title, std::string_view extension,
                                           std::string& path, std::string& error) {
    const std::wstring wide_extension = CalcTextToWide(extension);
    const std::wstring wide_title = CalcTextToWide(title);
    // "Bitmap files (*.bmp)" and "All files (*.*)", each a name and a pattern.
    std::wstring filter = L"Bitmap files (*." + wide_extension + L")";
    // The filter is pairs of nul-terminated strings ending in an empty string; with extension bmp
    // it reads "Bitmap files (*.bmp)", "*.bmp", "All files (*.*)", "*.*", then the second nul
    // added by c_str().
    filter.push_back(L'\0');
    filter += L"*." + wide_extension;
    filter.push_back(L'\0');
    filter += L"All files (*.*)";
    filter.push_back(L'\0');
    filter += L"*.*";
    filter.push_back(L'\0');
    wchar_t file[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = wide_title.c_str();
    // Added to the name when the user types none.
    dialog.lpstrDefExt = wide_extension.c_str();
    dialog.Flags = OFN_OVERWRITEPROMPT;
    BOOL chosen = FALSE;
    {
        DialogScope scope(*this);
        // The scope ends before CommDlgExtendedError is read, which the scope's destructor does
        // not touch.
        chosen = GetSaveFileNameW(&dialog);
    }
    if (chosen) {
        path = WideToUtf8(file);
        return SaveFileOutcome::Chosen;
    }
    const DWORD code = CommDlgExtendedError();
    // Zero means the user cancelled rather than the dialog failing.
    if (code == 0) return SaveFileOutcome::Cancelled;
    error = DialogErrorText(code);
    return SaveFileOutcome::Failed;
}

// Returns the chosen item's id, or 0 when the menu is dismissed or cannot be created; items with
// id 0 become separators.
int Win32Host::PopupMenu(const HostMenuItem* items, int count, int x, int y) {
    HMENU menu = CreatePopupMenu();
    if (!menu) return 0;
    for (int i = 0; i < count; ++i) {
        const HostMenuItem& item = items[i];
        if (item.id == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::wstring text =
            item.id == kStartWithSystemItem ? L"Start with Windows" : CalcTextToWide(item.text);
        AppendMenuW(menu, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED),
                    static_cast<UINT_PTR>(item.id), text.c_str());
    }
    POINT point{x, y};
    // Items are given in client coordinates but TrackPopupMenu takes screen ones.
    ClientToScreen(window_, &point);
    // The owner must be in front, or the menu does not close when the user clicks away.
    SetForegroundWindow(window_);
    int chosen = 0;
    {
        DialogScope dialog(*this);
        // TPM_RETURNCMD returns the id directly and TPM_NONOTIFY keeps WM_COMMAND messages from
        // being sent.
        chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x,
                                point.y, 0, window_, nullptr);
    }
    // Pairs with SetForegroundWindow above so that the next menu opened from the notification icon
    // also closes when the user clicks away.
    PostMessageW(window_, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return chosen;
}

// The cursor position is turned into client coordinates so the core can respond as to a right
// click at that point.
void Win32Host::PopupMenuAtCursor() {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window_, &point);
    events_->OnRightButtonUp(point.x, point.y);
}

std::string Win32Host::ClipboardText() {
    std::string text;
    // Empty when no Unicode text is on the clipboard or another program holds it open;
    // CloseClipboard is reached only after a successful open.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(window_)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Never past the block, even when the text lacks its terminator.
            const std::size_t limit = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < limit && wide[length] != L'\0')
                ++length;
            text = WideToUtf8(std::wstring_view(wide, length));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void Win32Host::SetClipboardText(std::string_view text) {
    // Converted before opening, so the clipboard is held only for the copy.
    const std::wstring wide = Utf8ToWide(text);
    if (!OpenClipboard(window_)) return;
    // Emptying also makes this window the clipboard owner, which SetClipboardData needs.
    EmptyClipboard();
    // Room for the text plus its terminator; empty text still gives a one-character block.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (auto* target = static_cast<wchar_t*>(GlobalLock(block))) {
            std::copy(wide.begin(), wide.end(), target);
            target[wide.size()] = L'\0';
            GlobalUnlock(block);
            // The clipboard owns the block once it is set.
            if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
}

std::string Win32Host::ProgramFolder() {
    return WideToUtf8(programFolder_);
}

std::string Win32Host::StateFolder() {
    // An empty folder means no state can be saved, reported as an empty string.
    if (stateFolder_.empty()) return std::string();
    // Creates only the last folder level; an existing folder counts as success.
    if (!CreateDirectoryW(stateFolder_.c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return std::string();
    }
    return WideToUtf8(stateFolder_);
}

bool Win32Host::StartsWithSystem() {
    return RunEntryExists();
}

bool Win32Host::SetStartWithSystem(bool on, std::string_view skin_name) {
    LSTATUS status = ERROR_SUCCESS;
    if (on) {
        const std::wstring command = RunEntryCommand(ExecutablePath(), CalcTextToWide(skin_name));
        // An empty command is reported as an invalid name through the same error box.
        status = command.empty() ? ERROR_INVALID_NAME : WriteRunEntry(command);
    } else {
        status = RemoveRunEntry();
    }
    if (status == ERROR_SUCCESS) return true;
    // The message joins the system's text for the code and the raw status number.
    const std::wstring text = SystemErrorText(static_cast<DWORD>(status)) + L"\nRes code =" +
                              std::to_wstring(static_cast<long>(status));
    DialogScope dialog(*this);
    MessageBoxW(window_, text.c_str(), L"Registry!", MB_OK | MB_ICONERROR);
    return false;
}

bool Win32Host::OpenDocument(std::string_view path) {
    std::wstring wide = Utf8ToWide(path);
    // Forward slashes are turned into backslashes before the path reaches the shell.
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(window_, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW reports success as a value above 32.
    return result > 32;
}
