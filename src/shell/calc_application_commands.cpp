// CalcApplication: the action handler, the application commands and the popup menu.

#include <string>

#include "lcd/bmp_file.h"
#include "modes/input_box.h"
#include "modes/menu_table.h"
#include "modes/screen_codes.h"
#include "shell/calc_application.h"
#include "skin/button_action_table.h"

// Codes an unconsumed key may still run. Rows with needsMenus open menus and are honoured
// only while the working mode allows menus; the others work in every state.
const CalcApplication::Command CalcApplication::kCommands[] = {
    {kCodeAlgebraicMode, false, &CalcApplication::CommandAlgebraicMode},
    {kCodeRpnMode, false, &CalcApplication::CommandRpnMode},
    {kCodeAngleRadians, false, &CalcApplication::CommandRadians},
    {kCodeAngleDegrees, false, &CalcApplication::CommandDegrees},
    {ActionCodeOf("btnRad"), false, &CalcApplication::CommandRadians},
    {ActionCodeOf("btnDeg"), false, &CalcApplication::CommandDegrees},
    {ActionCodeOf("btnDegRad"), false, &CalcApplication::CommandToggleAngle},
    {kCodeDecimalPrecision, false, &CalcApplication::CommandDecimalPrecision},
    {ActionCodeOf("btnConstants"), false, &CalcApplication::CommandConstantsLibrary},
    {ActionCodeOf("btnVar"), false, &CalcApplication::CommandVariablesList},
    {ActionCodeOf("btnFinance"), false, &CalcApplication::CommandTvmSolver},
    {kCodeUnitConverter, false, &CalcApplication::CommandUnitConverter},
    {ActionCodeOf("btnCat"), true, &CalcApplication::CommandCatalog},
    {ActionCodeOf("btnUnitsMenu"), true, &CalcApplication::CommandUnitsMenus},
    {kCodeRound, true, &CalcApplication::CommandRound},
};

// Routes the press, then drains menuChoice_, which CommandMenu and CommandCatalog set to the item
// picked in a menu. Each picked code is cleared from menuChoice_ before it is routed, so an item
// that opens another menu just sets menuChoice_ again for the next pass.
void CalcApplication::HandleAction(ActionCode& code) {
    RouteAction(code);
    // A menu's chosen item is handled as a press of its own once the menu has closed; a
    // loop rather than a nested call, so menus chained through their items never pile up.
    while (menuChoice_ != 0) {
        ActionCode next = menuChoice_;
        menuChoice_ = 0;
        // Stops when quitting_ is set or no screen is current, so a pending menu choice is dropped
        // instead of being routed into nothing.
        if (quitting_ || !current_) break;
        RouteAction(next);
    }
}

// The code is taken by reference and set to 0 once something consumes it. The order is the window
// buttons, then the current screen's HandleKey, which may zero the code itself, then the command
// table. A beep follows when nothing took the code.
void CalcApplication::RouteAction(ActionCode& code) {
    if (code == ActionCodeOf("btnClose")) {
        if (!startWithSystem_) {
            // The screen is closed and current_ nulled before Quit, so the loop in HandleAction
            // sees no screen and ends.
            if (current_) current_->Close();
            current_ = nullptr;
            Quit();
            code = 0;
            return;
        }
        // Started with the system: only hide, and let the screen see the code too.
        host_.HideWindow();
    } else if (code == ActionCodeOf("btnMinimize")) {
        host_.HideWindow();
        code = 0;
        return;
    }
    // The screen gets the code first; when it consumes the code it sets it to 0 and no command
    // runs.
    if (code != 0 && current_) current_->HandleKey(code);
    // When the program started with the system, Close reaches here after HideWindow; it is cleared
    // whatever the screen did, so it neither runs a command nor beeps.
    if (code == ActionCodeOf("btnClose")) {
        code = 0;
    } else if (code != 0) {
        // While a menu, dialog or application screen runs its own loop no command may
        // open a second one.
        const bool modal = current_ && current_->IsModalChain();
        if (!modal && RunCommand(code)) {
            code = 0;
        } else {
            // Reached when no command matches, when a command returns false, and when a modal loop
            // is running and the command is refused.
            Tone(kUnusedKeyFrequency, kUnusedKeyMilliseconds);
        }
    }
    ShowShift();
    Invalidate();
}

// Codes with a row in the menu table go to CommandMenu, and only while menusAllowed_ is set.
// Otherwise kCommands is searched in order and the first row with the code decides. False for any
// other code, which RouteAction turns into a beep.
bool CalcApplication::RunCommand(ActionCode code) {
    if (MenuForCode(code)) return menusAllowed_ && CommandMenu(code);
    for (const Command& command : kCommands) {
        if (command.code != code) continue;
        if (command.needsMenus && !menusAllowed_) return false;
        return (this->*command.run)();
    }
    return false;
}

bool CalcApplication::CommandAlgebraicMode() {
    return SelectWorkingMode(ScreenSlot::Alg);
}

bool CalcApplication::CommandRpnMode() {
    return SelectWorkingMode(ScreenSlot::Rpn);
}

bool CalcApplication::CommandRadians() {
    SetAngleUnit(AngleMode::Radians);
    return true;
}

bool CalcApplication::CommandDegrees() {
    SetAngleUnit(AngleMode::Degrees);
    return true;
}

bool CalcApplication::CommandToggleAngle() {
    // Only Degrees switches to Radians; any other mode switches to Degrees.
    SetAngleUnit(engine_.stack.GetAngleMode() == AngleMode::Degrees ? AngleMode::Radians
                                                                    : AngleMode::Degrees);
    return true;
}

// The box runs its own modal loop until OK or Cancel. Only OK stores the typed value; Cancel keeps
// the old precision. True is returned either way, so the key never beeps once a screen exists.
bool CalcApplication::CommandDecimalPrecision() {
    if (!current_) return false;
    TInputBox box(this, current_->Innermost());
    box.SetPrompt("Decimal Precision");
    box.SetMask(kInputDigits);
    box.SetText(CalcString::FromInteger(Precision()));
    box.SetButtons(kButtonOk | kButtonCancel);
    if (box.RunModal() == kWinOk) SetPrecision(box.GetText().ToInteger());
    Invalidate();
    return true;
}

bool CalcApplication::CommandConstantsLibrary() {
    return RunApplicationScreen(ScreenSlot::ConstantsLibrary);
}

bool CalcApplication::CommandVariablesList() {
    return RunApplicationScreen(ScreenSlot::VariablesList);
}

bool CalcApplication::CommandTvmSolver() {
    return RunApplicationScreen(ScreenSlot::TvmSolver);
}

bool CalcApplication::CommandUnitConverter() {
    return RunApplicationScreen(ScreenSlot::UnitConverter);
}

namespace {

// Each popup id must be non-zero and distinct: PopupMenu returns 0 for a dismissed menu, 0 also
// marks a separator, and RunPopupCommand tells items apart by id alone.
constexpr int kMenuHelp = 1101;
constexpr int kMenuScreenshot = 1102;
constexpr int kMenuStayOnTop = 1103;
constexpr int kMenuStartWithSystem = 1104;
constexpr int kMenuExit = 1199;
// The manual, under the program folder.
constexpr const char* kManualPath = "/docs/manual.md";

}  // namespace

void CalcApplication::OnRightButtonUp(int x, int y) {
    // The checked flags are read when the menu opens, so the ticks always show the current
    // stayOnTop_ and startWithSystem_.
    const HostMenuItem items[] = {
        {kMenuHelp, "Help", false},
        {kMenuScreenshot, "Take screenshot", false},
        {0, "", false},
        {kMenuStayOnTop, "Stay on top", stayOnTop_},
        {kMenuStartWithSystem, "Start with the system", startWithSystem_},
        {0, "", false},
        {kMenuExit, "Exit", false},
    };
    // PopupMenu blocks until a choice is made; a dismissal returns 0, which falls to the default
    // case and does nothing.
    RunPopupCommand(host_.PopupMenu(items, static_cast<int>(std::size(items)), x, y));
}

void CalcApplication::RunPopupCommand(int id) {
    switch (id) {
        case kMenuHelp: {
            // ProgramFolder has no trailing separator, which is why kManualPath begins with a
            // slash.
            const std::string path = host_.ProgramFolder() + kManualPath;
            if (!host_.OpenDocument(path)) {
                host_.ErrorBox(kApplicationErrorCaption, "Unable to open the manual " + path);
            }
            break;
        }
        case kMenuScreenshot:
            TakeScreenshot();
            break;
        case kMenuStayOnTop:
            SetStayOnTop(!stayOnTop_);
            break;
        case kMenuStartWithSystem:
            // The host tells the user when the entry cannot be changed; the flag stays.
            SetStartWithSystem(!startWithSystem_);
            break;
        case kMenuExit:
            // Exit always quits, unlike btnClose, which only hides the window when the program
            // started with the system.
            Quit();
            break;
        default:
            break;
    }
}

// The picture is two pixels larger than the LCD on each side: a one-pixel black outline, a
// one-pixel white margin, then the display at (2, 2). Ink pixels become black and all others
// white, so a 96x64 display gives a 100x68 two-colour picture.
Image CalcApplication::ScreenshotImage() const {
    const Image& lcd = lcd_.Device();
    Image picture(lcd.Width() + 4, lcd.Height() + 4, kWhite);
    // The far corners are the last pixel in each direction, so the outline runs along the
    // outermost ring.
    picture.DrawRectOutline(0, 0, picture.Width() - 1, picture.Height() - 1, kBlack);
    const Colour ink = lcd_.InkColour();
    for (int y = 0; y < lcd.Height(); ++y) {
        for (int x = 0; x < lcd.Width(); ++x) {
            picture.SetPixel(x + 2, y + 2, lcd.Pixel(x, y) == ink ? kBlack : kWhite);
        }
    }
    return picture;
}

// A file name is asked for first, then a PNG is written through the host or a one-bit BMP through
// WriteBmpFile. Each failure is shown in an error box and nothing else changes.
void CalcApplication::TakeScreenshot() {
    std::string path;
    std::string error;
    switch (host_.AskSaveFileName("Zapisz zrzut ekranu jako...", "bmp", path, error)) {
        case SaveFileOutcome::Cancelled:
            return;
        case SaveFileOutcome::Failed:
            host_.ErrorBox(kApplicationErrorCaption, "Unable to open OpenFile Dialog: " + error);
            return;
        case SaveFileOutcome::Chosen:
            break;
    }
    const Image picture = ScreenshotImage();
    // A name ending in .png (any case) asks for a PNG file, which the host encodes.
    const bool png = path.size() >= 4 && CalcString(path.substr(path.size() - 4)).Upper() == ".PNG";
    if (png) {
        std::string png_error;
        if (!host_.WritePngFile(path, picture.Pixels().data(), picture.Width(), picture.Height(),
                                png_error)) {
            host_.ErrorBox(kApplicationErrorCaption, png_error);
        }
        return;
    }
    CalcString write_error;
    // Every other name is written as a one-bit monochrome BMP, which holds the two-colour picture
    // without loss.
    if (!WriteBmpFile(CalcString(path), picture, BmpFormat::Mono1, write_error)) {
        host_.ErrorBox(kApplicationErrorCaption, write_error.view());
    }
}
