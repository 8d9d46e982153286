/*
 * Drives the core from a queue of scripted events and a simulated clock, and records in public
 * fields what the core asks of the platform. Queue methods append events; WaitAndDispatchEvent
 * hands out one step at a time, in this order: a timer already due, a pending paint, the next
 * queued event, then a jump of the clock to the earliest timer, and last the idle callback. Timers
 * fire once and are removed as they fire. Dialogs and menus return canned answers set in fields
 * such as saveOutcome and popupChoice.
 */
#include "shell/scripted_host.h"

void ScriptedHost::QueueMouseDown(int x, int y) {
    // A press always counts as the left button being held.
    queue_.push_back(Event{Event::Kind::MouseDown, x, y, true, {}});
}

void ScriptedHost::QueueMouseMove(int x, int y, bool left_held) {
    queue_.push_back(Event{Event::Kind::MouseMove, x, y, left_held, {}});
}

void ScriptedHost::QueueMouseUp(int x, int y) {
    queue_.push_back(Event{Event::Kind::MouseUp, x, y, false, {}});
}

void ScriptedHost::QueueClick(int x, int y) {
    // Both halves go into the queue, so timers that fall due and pending paints can run between
    // them.
    QueueMouseDown(x, y);
    QueueMouseUp(x, y);
}

void ScriptedHost::QueueRightClick(int x, int y) {
    // Only the release is queued, delivered as OnRightButtonUp.
    queue_.push_back(Event{Event::Kind::RightUp, x, y, false, {}});
}

void ScriptedHost::QueueKey(int virtual_key, int modifiers) {
    // The a and b fields carry the key and its modifiers here instead of coordinates.
    queue_.push_back(Event{Event::Kind::Key, virtual_key, modifiers, false, {}});
}

void ScriptedHost::QueueAdvance(int milliseconds) {
    // This only moves the clock; timers that became due fire on the following calls, before any
    // later queued event.
    queue_.push_back(Event{Event::Kind::Advance, milliseconds, 0, false, {}});
}

void ScriptedHost::QueueShowRequest() {
    queue_.push_back(Event{Event::Kind::Show, 0, 0, false, {}});
}

void ScriptedHost::QueueQuitRequest() {
    queue_.push_back(Event{Event::Kind::Quit, 0, 0, false, {}});
}

void ScriptedHost::QueueCall(std::function<void()> call) {
    queue_.push_back(Event{Event::Kind::Call, 0, 0, false, std::move(call)});
}

void ScriptedHost::Run() {
    while (WaitAndDispatchEvent()) {
    }
}

bool ScriptedHost::TimerWaiting(int id) const {
    for (const Timer& t : timers_) {
        if (t.id == id) return true;
    }
    return false;
}

// Picks the earliest due time, breaking ties by start order; for two timers both due at 100, the
// one started first wins. Returns -1 when no timer waits.
int ScriptedHost::NextTimer() const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(timers_.size()); ++i) {
        const Timer& t = timers_[static_cast<std::size_t>(i)];
        const Timer* b = best < 0 ? nullptr : &timers_[static_cast<std::size_t>(best)];
        if (!b || t.due < b->due || (t.due == b->due && t.order < b->order)) best = i;
    }
    return best;
}

void ScriptedHost::FireTimer(int index) {
    const int id = timers_[static_cast<std::size_t>(index)].id;
    // Erasing before the callback means a handler that restarts the same id adds a fresh timer
    // which is not removed here.
    timers_.erase(timers_.begin() + index);
    if (events_) events_->OnTimer(id);
}

bool ScriptedHost::PaintIfPending() {
    if (!paintPending_) return false;
    paintPending_ = false;
    ++paints;
    if (events_) events_->OnPaint();
    return true;
}

bool ScriptedHost::WaitAndDispatchEvent() {
    // Once quit is set, no further step runs, even with events still queued.
    if (quit) return false;
    const int due = NextTimer();
    if (due >= 0 && timers_[static_cast<std::size_t>(due)].due <= now_) {
        FireTimer(due);
        return true;
    }
    if (PaintIfPending()) return true;
    if (!queue_.empty()) {
        Event event = std::move(queue_.front());
        queue_.pop_front();
        Dispatch(event);
        return true;
    }
    if (due >= 0) {
        // Nothing else to do: a real loop would sleep until the timer.
        now_ = timers_[static_cast<std::size_t>(due)].due;
        FireTimer(due);
        return true;
    }
    // The idle callback may queue events or start timers; the loop goes on only when it did.
    if (idle_) {
        idle_();
        if (!queue_.empty() || !timers_.empty()) return true;
    }
    return false;
}

void ScriptedHost::Dispatch(Event& event) {
    // Clock moves and calls run even before a core is attached.
    if (event.kind == Event::Kind::Advance) {
        now_ += event.a;
        return;
    }
    if (event.kind == Event::Kind::Call) {
        if (event.call) event.call();
        return;
    }
    if (!events_) return;
    switch (event.kind) {
        case Event::Kind::MouseDown:
            events_->OnMouseDown(event.a, event.b);
            break;
        case Event::Kind::MouseMove:
            events_->OnMouseMove(event.a, event.b, event.held);
            break;
        case Event::Kind::MouseUp:
            events_->OnMouseUp(event.a, event.b);
            break;
        case Event::Kind::RightUp:
            events_->OnRightButtonUp(event.a, event.b);
            break;
        case Event::Kind::Key:
            events_->OnKeyDown(event.a, event.b);
            break;
        case Event::Kind::Show:
            events_->OnShowRequest();
            break;
        case Event::Kind::Quit:
            events_->OnQuitRequest();
            break;
        case Event::Kind::Advance:
        case Event::Kind::Call:
            break;
    }
}

void ScriptedHost::RequestRepaint(bool now) {
    if (!now) {
        paintPending_ = true;
        return;
    }
    // An immediate paint also clears any deferred one, so the same change is not painted twice.
    paintPending_ = false;
    ++paints;
    if (events_) events_->OnPaint();
}

void ScriptedHost::StartTimer(int id, int milliseconds) {
    StopTimer(id);
    // A zero or negative delay is due at the current time; restarting an id replaces the old timer
    // and gives it a new place in the order.
    timers_.push_back(Timer{id, now_ + (milliseconds > 0 ? milliseconds : 0), timerOrder_++});
}

void ScriptedHost::StopTimer(int id) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].id == id) {
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ScriptedHost::Tone(int frequency, int milliseconds) {
    tones.push_back(ToneRecord{frequency, milliseconds});
}

void ScriptedHost::PlaceWindow(int left, int top, int width, int height) {
    windowLeft = left;
    windowTop = top;
    windowWidth = width;
    windowHeight = height;
    visible = true;
}

void ScriptedHost::MoveWindow(int left, int top) {
    windowLeft = left;
    windowTop = top;
}

void ScriptedHost::WindowPosition(int& left, int& top) {
    left = windowLeft;
    top = windowTop;
}

void ScriptedHost::ApplyWindowRegion(const HostRect* /*rects*/, int count) {
    // Only the rectangle count is kept.
    regionRects = count;
}

void ScriptedHost::ErrorBox(std::string_view caption, std::string_view text) {
    errors.push_back(ErrorRecord{std::string(caption), std::string(text)});
}

SaveFileOutcome ScriptedHost::AskSaveFileName(std::string_view /*title*/,
                                              std::string_view /*extension*/, std::string& path,
                                              std::string& error) {
    path = savePath;
    error = saveError;
    return saveOutcome;
}

int ScriptedHost::PopupMenu(const HostMenuItem* items, int count, int /*x*/, int /*y*/) {
    popupTexts.clear();
    popupChecks.clear();
    // The offered texts and check marks are kept for inspection; the choice returned is
    // popupChoice, whatever the items or coordinates.
    for (int i = 0; i < count; ++i) {
        popupTexts.emplace_back(items[i].text);
        popupChecks.push_back(items[i].checked);
    }
    return popupChoice;
}

bool ScriptedHost::SetStartWithSystem(bool on, std::string_view skin_name) {
    // When startEntryWritable is false, the recorded entry is left unchanged.
    if (!startEntryWritable) return false;
    startsWithSystem = on;
    // The skin is remembered only while the entry is on.
    startEntrySkin = on ? std::string(skin_name) : std::string();
    return true;
}

bool ScriptedHost::OpenDocument(std::string_view path) {
    // The path is recorded even when documentsOpen makes the call report failure.
    documents.emplace_back(path);
    return documentsOpen;
}

bool ScriptedHost::WritePngFile(std::string_view path, const uint32_t* pixels, int width,
                                int height, std::string& error) {
    // A failure sets an error naming the path and records no file.
    if (!pngWritable || !pixels) {
        error = "cannot write " + std::string(path);
        return false;
    }
    pngFiles.push_back({std::string(path), width, height});
    return true;
}
