// CalcApplication: set-up, screens, settings and the services the screens use.

#include "shell/calc_application.h"

#include <algorithm>
#include <string>
#include <vector>

#include "modes/clipboard_text.h"

// lcd_ is declared before inputLine_ and is therefore constructed first, so the input line gets a
// built display. The starting precision passes through the clamp in SetPrecision.
CalcApplication::CalcApplication(Host& host) : host_(host), inputLine_(&lcd_) {
    SetPrecision(kApplicationPrecision);
}

CalcApplication::~CalcApplication() {
    // Screens may point at each other through their parents; none is current any more.
    current_ = nullptr;
}

SkinLoadResult CalcApplication::LoadSkin(const CalcString& folder) {
    SkinLoadResult result = ::LoadSkin(folder, skin_, lcd_);
    if (result.Ok()) {
        // The folder's last part names the skin (for the start-with-the-system entry).
        std::string path = folder.str();
        // Trailing separators are stripped, but a one-character path is kept: "skins/Blue/"
        // becomes "skins/Blue", giving the name "Blue".
        while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
            path.pop_back();
        const std::size_t slash = path.find_last_of("/\\");
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // An empty last part, as from "/", keeps the earlier name ("Default" at first).
        if (!name.empty()) skinName_ = CalcString(name);
    }
    return result;
}

void CalcApplication::InstallScreen(ScreenSlot slot, std::unique_ptr<TCalcObject> screen) {
    auto& place = screens_[static_cast<std::size_t>(slot)];
    // When the current screen is replaced, current_ is cleared before the old screen is destroyed.
    if (current_ == place.get()) current_ = nullptr;
    place = std::move(screen);
}

TCalcObject* CalcApplication::Screen(ScreenSlot slot) const {
    return screens_[static_cast<std::size_t>(slot)].get();
}

void CalcApplication::Start(int left, int top) {
    // Only the first call acts.
    if (started_) return;
    started_ = true;
    about_ = true;
    const ScreenSlot other = startMode_ == ScreenSlot::Alg ? ScreenSlot::Rpn : ScreenSlot::Alg;
    // Falls back to the other working mode; when neither is installed, no screen is current.
    if (!SelectWorkingMode(startMode_)) SelectWorkingMode(other);
    startWithSystem_ = host_.StartsWithSystem();
    SetAngleUnit(engine_.stack.GetAngleMode());
    ShowShift();
    host_.PlaceWindow(left, top, skin_.Width(), skin_.Height());
    std::vector<HostRect> region;
    region.reserve(skin_.region.size());
    // The skin's region rectangles are copied into the host's own rectangle type.
    for (const RegionRect& r : skin_.region)
        region.push_back({r.left, r.top, r.right, r.bottom});
    host_.ApplyWindowRegion(region.data(), static_cast<int>(region.size()));
    host_.SetStayOnTop(stayOnTop_);
    Invalidate();
}

bool CalcApplication::SelectWorkingMode(ScreenSlot slot) {
    TCalcObject* screen = Screen(slot);
    if (!screen) return false;
    // The name is "RPN" for the Rpn slot and "ALG" for any other slot.
    modeName_ = slot == ScreenSlot::Rpn ? "RPN" : "ALG";
    current_ = screen;
    screen->Show();
    Invalidate();
    return true;
}

bool CalcApplication::RunApplicationScreen(ScreenSlot slot) {
    TCalcObject* screen = Screen(slot);
    // Refusing the current screen keeps a screen from being run modally inside itself.
    if (!screen || screen == current_) return false;
    TCalcObject* previous = current_;
    current_ = screen;
    screen->SetCaller(previous ? previous->Name() : CalcString("?"));
    screen->Open();
    screen->RunModal();
    // Once RunModal returns, the screen that was current before becomes current again and is
    // shown.
    current_ = previous;
    if (previous) previous->Show();
    Invalidate();
    return true;
}

void CalcApplication::SetPrecision(int precision) {
    // For example, 20 becomes 15 and -1 becomes 0.
    engine_.stack.SetPrecision(std::clamp(precision, kMinPrecision, kMaxPrecision));
}

int CalcApplication::Precision() const {
    return engine_.stack.GetPrecision();
}

void CalcApplication::SetAngleUnit(AngleMode mode) {
    const bool degrees = mode == AngleMode::Degrees;
    engine_.stack.SetAngleMode(mode);
    lcd_.SetStatusText(StatusField::AngleUnit, degrees ? "Deg" : "Rad");
    Invalidate();
}

void CalcApplication::SetStayOnTop(bool on) {
    stayOnTop_ = on;
    host_.SetStayOnTop(on);
}

bool CalcApplication::SetStartWithSystem(bool on) {
    // The flag changes only when the host succeeded; the skin name goes with the request.
    if (!host_.SetStartWithSystem(on, skinName_.view())) return false;
    startWithSystem_ = on;
    return true;
}

const SkinButton* CalcApplication::PressedButton() const {
    // A mouse-pressed button wins over a typed key.
    return pressed_ ? pressed_ : keyPressed_;
}

void CalcApplication::Quit() {
    // The flag is set before the host's quit, so PumpEvent returns false from then on.
    quitting_ = true;
    host_.Quit();
}

void CalcApplication::Tone(int frequency, int milliseconds) {
    host_.Tone(frequency, milliseconds);
}

void CalcApplication::Invalidate() {
    host_.RequestRepaint(false);
}

bool CalcApplication::PumpEvent() {
    if (quitting_) return false;
    if (!host_.WaitAndDispatchEvent()) {
        // As the window system's quit: every modal loop ends.
        quitting_ = true;
        return false;
    }
    // The dispatched event may itself have called Quit.
    return !quitting_;
}

CalcString CalcApplication::ClipboardText() {
    // The host's text is converted with the LCD's normal font.
    return ClipboardToCalcText(host_.ClipboardText(), lcd_.Font(LcdFontId::Normal));
}

void CalcApplication::SetClipboardText(const CalcString& text) {
    host_.SetClipboardText(CalcTextToClipboard(text));
}

void CalcApplication::ShowShift() {
    ShowShiftIndicators(lcd_, shift_);
}
