#pragma once
// ScriptedHost: a Host without a window, for the tests and the orvelcalc-keys driver.
// Events are queued by the caller and dispatched one at a time; time passes only when the
// script says so (or when nothing else is left and a timer is waiting, as a real loop would
// wait for it). Tones, error boxes and documents opened are logged; the clipboard, the
// desktop and the answers of the dialogs are plain fields.
//
// An empty script ends the event loop: WaitAndDispatchEvent returns false, so a modal loop
// still running ends as it would when the program quits. Before that, the idle handler may
// look at the screen or queue more events.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/host.h"

class ScriptedHost final : public Host {
public:
    struct ToneRecord {
        int frequency;
        int milliseconds;
        bool operator==(const ToneRecord&) const = default;
    };
    struct ErrorRecord {
        std::string caption;
        std::string text;
    };

    // The core that receives the events (not owned).
    void Attach(HostEvents* events) { events_ = events; }

    // --- The script ---
    void QueueMouseDown(int x, int y);
    void QueueMouseMove(int x, int y, bool left_held = true);
    void QueueMouseUp(int x, int y);
    // Down and up at the same place.
    void QueueClick(int x, int y);
    void QueueRightClick(int x, int y);
    // modifiers: kKeyShift, kKeyControl, kKeyAlt.
    void QueueKey(int virtual_key, int modifiers = 0);
    // Lets milliseconds pass (timers that fall due fire in order).
    void QueueAdvance(int milliseconds);
    void QueueShowRequest();
    void QueueQuitRequest();
    // Runs a function as one event (a test looking at the screen while a box is open, or
    // dispatching an action code that no button produces).
    void QueueCall(std::function<void()> call);
    bool HasQueuedEvents() const { return !queue_.empty(); }
    void ClearQueue() { queue_.clear(); }

    // Dispatches until the script and the timers are exhausted (the top-level event loop).
    void Run();
    // Called when the script has run dry, after the last paint; it may queue more events.
    void SetIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }

    // --- Clock ---
    int64_t Now() const { return now_; }
    bool TimerWaiting(int id) const;

    // --- Host ---
    bool WaitAndDispatchEvent() override;
    void RequestRepaint(bool now) override;
    void StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    void Tone(int frequency, int milliseconds) override;
    void PlaceWindow(int left, int top, int width, int height) override;
    void MoveWindow(int left, int top) override;
    void WindowPosition(int& left, int& top) override;
    HostRect DesktopRect() override { return desktop; }
    void HideWindow() override { visible = false; }
    void RaiseWindow() override { visible = true; }
    void SetStayOnTop(bool on) override { stayOnTop = on; }
    void ApplyWindowRegion(const HostRect* rects, int count) override;
    void Quit() override { quit = true; }
    void ErrorBox(std::string_view caption, std::string_view text) override;
    SaveFileOutcome AskSaveFileName(std::string_view title, std::string_view extension,
                                    std::string& path, std::string& error) override;
    int PopupMenu(const HostMenuItem* items, int count, int x, int y) override;
    bool WritePngFile(std::string_view path, const uint32_t* pixels, int width, int height,
                      std::string& error) override;
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override { clipboard = std::string(text); }
    std::string ProgramFolder() override { return programFolder; }
    std::string StateFolder() override { return stateFolder; }
    bool StartsWithSystem() override { return startsWithSystem; }
    bool SetStartWithSystem(bool on, std::string_view skin_name) override;
    bool OpenDocument(std::string_view path) override;

    // --- What happened, and the answers the dialogs give ---
    std::vector<ToneRecord> tones;
    std::vector<ErrorRecord> errors;
    std::vector<std::string> documents;
    std::string clipboard;
    HostRect desktop{0, 0, 1920, 1080};
    int windowLeft = 0;
    int windowTop = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    int regionRects = 0;
    bool visible = false;
    bool stayOnTop = false;
    bool quit = false;
    int paints = 0;
    std::string programFolder = ".";
    std::string stateFolder;
    bool startsWithSystem = false;
    bool startEntryWritable = true;
    std::string startEntrySkin;
    // The popup menu: the items last shown (texts and check marks) and the id to choose.
    std::vector<std::string> popupTexts;
    std::vector<bool> popupChecks;
    int popupChoice = 0;
    // The save-file dialog's answer.
    SaveFileOutcome saveOutcome = SaveFileOutcome::Cancelled;
    std::string savePath;
    std::string saveError;
    bool documentsOpen = true;
    // PNG files asked for (path and size; nothing is written) and whether they succeed.
    struct PngRecord {
        std::string path;
        int width;
        int height;
    };
    std::vector<PngRecord> pngFiles;
    bool pngWritable = true;

private:
    struct Event {
        enum class Kind { MouseDown, MouseMove, MouseUp, RightUp, Key, Advance, Show, Quit, Call };
        Kind kind;
        int a = 0;
        int b = 0;
        bool held = false;
        std::function<void()> call;
    };
    struct Timer {
        int id;
        int64_t due;
        int64_t order;
    };
    void Dispatch(Event& event);
    // The waiting timer due first (by time, then by start order), or -1.
    int NextTimer() const;
    void FireTimer(int index);
    bool PaintIfPending();

    HostEvents* events_ = nullptr;
    std::deque<Event> queue_;
    std::vector<Timer> timers_;
    int64_t now_ = 0;
    int64_t timerOrder_ = 0;
    bool paintPending_ = false;
    std::function<void()> idle_;
};
