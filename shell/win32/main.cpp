// orvelcalc.exe: the calculator as a Windows program.

#include <windows.h>

#include <optional>
#include <string>

#include "command_line_options.h"
#include "program_places.h"
#include "shell/calc_application.h"
#include "shell/standard_screens.h"
#include "wide_text.h"
#include "win32_host.h"

namespace {

constexpr const wchar_t* kInstanceMutex = L"ORVELCALC2";
constexpr const wchar_t* kErrorCaption = L"Orvel Calculator Error!";
constexpr int kNoProgramFolderExit = 9;

// A second start: the first window comes back (on top again when it stays on top).
void BringBackFirstInstance() {
    HWND first = FindWindowW(kWindowClass, nullptr);
    if (!first) return;
    const bool on_top = GetWindowWord(first, 0) == 1;
    ShowWindow(first, SW_SHOW);
    SetWindowPos(first, on_top ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(first);
}

// The skin chosen on the command line (--skinname=, or its short alias -sn=), "Default" when
// none is given or the name is empty.
std::wstring SkinName(const CommandLineOptions& options) {
    std::optional<std::wstring> name = options.Value(L"--skinname");
    if (!name) name = options.Value(L"-sn");
    return name && !name->empty() ? *name : std::wstring(L"Default");
}

int Run(HINSTANCE instance) {
    const CommandLineOptions options(ProcessArguments());
    const std::optional<std::wstring> program_folder = FindProgramFolder();
    if (!program_folder) {
        MessageBoxW(nullptr, L"Error reading application path from registry!", kErrorCaption,
                    MB_OK | MB_ICONERROR);
        return kNoProgramFolderExit;
    }

    Win32Host host(instance, *program_folder, StateFolderPath());
    if (!host.CreateMainWindow()) return 0;
    CalcApplication app(host);
    host.Attach(&app);

    const std::wstring skin_folder = *program_folder + L"\\Skins\\" + SkinName(options);
    const SkinLoadResult loaded = app.LoadSkin(CalcString(WideToUtf8(skin_folder)));
    if (!loaded.Ok()) {
        for (const SkinMessage& message : loaded.messages)
            host.ErrorBox(message.caption.view(), message.text.view());
        return loaded.exitCode;
    }
    InstallAllScreens(app);
    host.AddTrayIcon();
    host.RegisterShowHotKey();

    // Where the system placed the window, until a saved state says otherwise.
    int left = 0;
    int top = 0;
    host.WindowPosition(left, top);
    // The saved state, once the window, the skin and the screens exist and before the
    // window is shown: left, top, stay on top, the settings and the screens' contents.
    app.LoadState(left, top);
    app.Start(left, top);
    // The Run value is written again with the current skin (or stays removed).
    app.SetStartWithSystem(host.StartsWithSystem());
    if (options.Has(L"--tray")) host.HideWindow();

    const int result = host.RunMessageLoop();
    // After the loop has ended the normal way and before anything is destroyed.
    app.SaveState();
    return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, kInstanceMutex);
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        BringBackFirstInstance();
        CloseHandle(mutex);
        return 0;
    }
    const int result = Run(instance);
    if (mutex) CloseHandle(mutex);
    return result;
}
