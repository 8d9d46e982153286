#pragma once
// CalcApplication: the one object that owns everything long-lived (the engine, the LCD,
// the skin and its buttons, the shared input line, the screens and the current-screen
// pointer) and turns a port's events into action codes for the screens.
//
// The road of one key press: a port calls OnMouseDown/Move/Up or OnKeyDown -> a skin
// button -> ShiftState -> ActionCode -> HandleAction -> the current screen's HandleKey
// (children first) -> the application commands -> the screens draw on the LCD at the next
// paint -> OnPaint composes background, pressed button and LCD -> the port shows
// WindowPixels().
//
// Set-up, in this order (a port and the tests alike):
//   CalcApplication app(host);             // host: the port's Host
//   app.LoadSkin(folder);                  // the LCD gets its geometry and fonts here
//   app.InstallScreen(ScreenSlot::Rpn, std::make_unique<TCalcRPN>(&app));  // and the rest
//   app.LoadState(left, top);              // the saved state, when there is one
//   app.Start(left, top);                  // the saved (else first) working mode, shown
//   ... the port's event loop ...
//   app.SaveState();                       // once the loop has ended (Exit, close, SIGTERM)
// Screens are made after the skin is loaded, since their geometry comes from the LCD.
//
// Extension points:
// - ScreenSlot and InstallScreen: the working modes and the application screens;
// - the application-command table (calc_application_commands.cpp): one row per code an
//   unconsumed key may still run (mode switches, menus, applications, settings);
// - ScreenContext (modes/screen_context.h): what every screen may ask of the application.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/calc_engine.h"
#include "lcd/image.h"
#include "lcd/lcd_display.h"
#include "modes/calc_object.h"
#include "modes/input_line.h"
#include "modes/screen_context.h"
#include "shell/host.h"
#include "skin/shift_state.h"
#include "skin/skin_loader.h"

// The long-lived screens, one instance each.
enum class ScreenSlot : int {
    Rpn,
    Alg,
    ConstantsLibrary,
    VariablesList,
    TvmSolver,
    UnitConverter,
};
inline constexpr int kScreenSlotCount = 6;

// Timer ids the application starts through the host.
inline constexpr int kTimerKeyRelease = 1;
inline constexpr int kTimerAbout = 2;
// How long a typed key shows pressed, and how long the about screen stays.
inline constexpr int kKeyPressedMilliseconds = 30;
inline constexpr int kAboutMilliseconds = 1000;
// Tone of a code that nothing takes.
inline constexpr int kUnusedKeyFrequency = 1500;
inline constexpr int kUnusedKeyMilliseconds = 15;
// The display precision starts at kApplicationPrecision (engine/engine_settings.h).
inline constexpr int kMinPrecision = 0;
inline constexpr int kMaxPrecision = 15;
// Caption of the application's error boxes.
inline constexpr const char* kApplicationErrorCaption = "Orvel Calculator Error!";

class CalcApplication final : public ScreenContext, public HostEvents {
public:
    explicit CalcApplication(Host& host);
    ~CalcApplication() override;

    CalcApplication(const CalcApplication&) = delete;
    CalcApplication& operator=(const CalcApplication&) = delete;

    // --- Set-up ---
    // Loads the skin folder and sets up the LCD; on failure the result carries the exit
    // code and the error boxes (nothing is shown here).
    SkinLoadResult LoadSkin(const CalcString& folder);
    const Skin& GetSkin() const { return skin_; }
    // Takes the long-lived screen of a slot (replacing one installed before).
    void InstallScreen(ScreenSlot slot, std::unique_ptr<TCalcObject> screen);
    TCalcObject* Screen(ScreenSlot slot) const;
    // Makes the starting working mode current (RPN unless the saved state said ALG; the
    // other one when it is not installed), writes the status row, places and shows the
    // window; the first paint shows the about screen for one second.
    void Start(int left, int top);
    // The working mode Start makes current.
    void SetStartingMode(ScreenSlot slot) { startMode_ = slot; }

    // --- Saved state (shell/saved_state.h) ---
    // Reads the state file of the host's state folder: settings, variables and the
    // screens' elements. Call after every screen is installed and before Start. True when
    // the file gave a window position, then in left and top (kept on the desktop); a file
    // that is no complete document is kept aside and the user is told.
    bool LoadState(int& left, int& top);
    // Writes the state file (the window where the host says it is). False when there is no
    // state folder, the file could not be written, or a damaged file could not be kept
    // aside at start (it is then never overwritten).
    bool SaveState();

    // --- Working modes and application screens ---
    // Makes RPN or ALG current (mode name, Show); false when that screen is not installed.
    bool SelectWorkingMode(ScreenSlot slot);
    // Runs an application screen in place of the working mode and gives the mode back
    // afterwards; false when that screen is not installed.
    bool RunApplicationScreen(ScreenSlot slot);

    // --- Settings (the one place each is written) ---
    // Clamped to kMinPrecision .. kMaxPrecision.
    void SetPrecision(int precision);
    // Writes the status row's angle field too.
    void SetAngleUnit(AngleMode mode);
    void SetStayOnTop(bool on);
    bool StayOnTop() const { return stayOnTop_; }
    // False (flag unchanged) when the host could not change the entry.
    bool SetStartWithSystem(bool on);
    bool StartWithSystem() const { return startWithSystem_; }
    const CalcString& SkinName() const { return skinName_; }

    // --- State read by tests and tools ---
    ShiftState GetShiftState() const { return shift_; }
    bool IsAboutShowing() const { return about_; }
    // The button drawn pressed (by the mouse or a typed key), or null.
    const SkinButton* PressedButton() const;
    const Image& WindowImage() const { return window_; }
    // Ends the program (the close action, Exit): the quit flag, then the host's quit.
    void Quit();
    // The LCD picture of a screenshot: black on white, framed.
    Image ScreenshotImage() const;

    // --- HostEvents ---
    void OnMouseDown(int x, int y) override;
    void OnMouseMove(int x, int y, bool left_held) override;
    void OnMouseUp(int x, int y) override;
    void OnRightButtonUp(int x, int y) override;
    void OnKeyDown(int virtual_key, int modifiers) override;
    void OnTimer(int id) override;
    void OnPaint() override;
    void OnShowRequest() override;
    void OnQuitRequest() override;
    // The composed image for the port: width x height pixels 0x00RRGGBB, top row first.
    const uint32_t* WindowPixels(int& width, int& height) const override;

    // --- ScreenContext ---
    LcdDisplay& Display() override { return lcd_; }
    InputLine& SharedInputLine() override { return inputLine_; }
    CalcEngine& Engine() override { return engine_; }
    const ButtonSet& Buttons() const override { return skin_.buttons; }
    void Tone(int frequency, int milliseconds) override;
    void Invalidate() override;
    bool PumpEvent() override;
    bool IsQuitting() const override { return quitting_; }
    TCalcObject* CurrentScreen() const override { return current_; }
    void SetCurrentScreen(TCalcObject* screen) override { current_ = screen; }
    void HandleAction(ActionCode& code) override;
    void SetMenusAllowed(bool allowed) override { menusAllowed_ = allowed; }
    bool MenusAllowed() const override { return menusAllowed_; }
    int Precision() const override;
    const CalcString& ModeName() const override { return modeName_; }
    CalcString ClipboardText() override;
    void SetClipboardText(const CalcString& text) override;

private:
    // One application command: run for an unconsumed code; false when it could not act
    // (the code then beeps). needsMenus: honoured only while the working mode allows menus.
    struct Command {
        ActionCode code;
        bool needsMenus;
        bool (CalcApplication::*run)();
    };
    static const Command kCommands[];
    // The command of a code (a menu of the menu table, or a row of kCommands), run; false
    // when there is none or it did not act.
    bool RunCommand(ActionCode code);
    // The screen's turn and then the commands' turn for one code (HandleAction without the
    // codes that menus hand back).
    void RouteAction(ActionCode& code);

    bool CommandAlgebraicMode();
    bool CommandRpnMode();
    bool CommandRadians();
    bool CommandDegrees();
    bool CommandToggleAngle();
    bool CommandDecimalPrecision();
    bool CommandConstantsLibrary();
    bool CommandVariablesList();
    bool CommandTvmSolver();
    bool CommandUnitConverter();
    // calc_application_menus.cpp: the menus, the catalogue, the units menus and RND.
    bool CommandMenu(ActionCode code);
    bool CommandCatalog();
    bool CommandUnitsMenus();
    bool CommandRound();

    // The typed key still shown pressed: evaluated and dispatched now.
    void FinishKeyPress();
    // The first press ends the about screen at once.
    void EndAbout();
    void ShowShift();
    void RunPopupCommand(int id);
    void TakeScreenshot();

    Host& host_;
    CalcEngine engine_;
    ScreenSlot startMode_ = ScreenSlot::Rpn;
    bool stateWritable_ = true;
    LcdDisplay lcd_;
    Skin skin_;
    CalcString skinName_ = "Default";
    InputLine inputLine_;
    std::array<std::unique_ptr<TCalcObject>, kScreenSlotCount> screens_;
    TCalcObject* current_ = nullptr;
    CalcString modeName_ = "?";
    ShiftState shift_ = kShiftNone;
    bool menusAllowed_ = true;
    // The code of the item a menu handed back, handled once that menu has closed.
    ActionCode menuChoice_ = 0;
    // The catalogue's selected index when it last closed.
    int catalogSelection_ = 0;
    bool started_ = false;
    bool about_ = false;
    bool aboutTimerStarted_ = false;
    bool quitting_ = false;
    bool stayOnTop_ = false;
    bool startWithSystem_ = false;

    // Mouse: the left button held, the button drawn pressed, the button slid off (pressed
    // again when the mouse comes back), and the window drag.
    bool mouseHeld_ = false;
    const SkinButton* pressed_ = nullptr;
    const SkinButton* slidOff_ = nullptr;
    bool dragging_ = false;
    int dragLeft_ = 0;
    int dragTop_ = 0;
    int dragX_ = 0;
    int dragY_ = 0;
    // Keyboard: the button a typed key shows pressed until its timer.
    const SkinButton* keyPressed_ = nullptr;

    Image window_;
};
