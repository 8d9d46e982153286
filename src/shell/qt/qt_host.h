#pragma once
// The Qt 6 port of the platform boundary (shell/host.h): the calculator's window, timers,
// tones, the popup menu and the notification-area icon, dialogs, the clipboard, the state
// and data folders and the autostart entry. Everything runs on the GUI thread except the
// tones, which a worker plays. The port computes nothing: it moves events in and pixels out.

#include <QIcon>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/host.h"
#include "shell/qt/alsa_tone.h"
#include "shell/qt/calc_window.h"
#include "shell/qt/desktop_paths.h"

class QSystemTrayIcon;
class HelpWindow;

struct QtHostSettings {
    DesktopPaths paths;
    // The folders that may hold Skins/ and docs/, in search order, and the one in use.
    std::vector<std::string> dataFolders;
    std::string programFolder;
    // The program's own path (for the autostart entry).
    std::string programPath;
    // The whole factor the window is drawn at.
    int scale = 1;
};

class QtHost final : public Host {
public:
    explicit QtHost(QtHostSettings settings);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The core that receives the events (null before it exists and while it is destroyed).
    void Attach(HostEvents* events);
    CalcWindow& Window() { return *window_; }
    // The notification-area icon, when the desktop has a notification area; its left click
    // shows the window, its right click the popup menu.
    void ShowTrayIcon(const QIcon& icon);
    bool HasTrayIcon() const;
    // A second start's request: "show", or "toggle" (hide a shown window).
    void HandleRequest(const std::string& request);
    bool Quitting() const { return quitting_; }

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
    bool WritePngFile(std::string_view path, const uint32_t* pixels, int width, int height,
                      std::string& error) override;
    int PopupMenu(const HostMenuItem* items, int count, int x, int y) override;
    std::string ClipboardText() override;
    void SetClipboardText(std::string_view text) override;
    std::string ProgramFolder() override { return settings_.programFolder; }
    std::string StateFolder() override;
    bool StartsWithSystem() override;
    bool SetStartWithSystem(bool on, std::string_view skin_name) override;
    bool OpenDocument(std::string_view path) override;

private:
    QtHostSettings settings_;
    HostEvents* events_ = nullptr;
    std::unique_ptr<CalcWindow> window_;
    std::map<int, std::unique_ptr<QTimer>> timers_;
    AlsaTone tone_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<HelpWindow> help_;
    bool quitting_ = false;
    bool stayOnTop_ = false;
    // The press whose drag the window system took over (startSystemMove), -1 for none.
    int systemMovePress_ = -1;
    bool stateFolderReported_ = false;
};

// A calculator text (single-byte) as a QString, and back.
QString FromCalcText(std::string_view text);
std::string ToCalcText(const QString& text);
