#include "shell/qt/program.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "shell/calc_application.h"
#include "shell/qt/command_line.h"
#include "shell/qt/desktop_paths.h"
#include "shell/qt/qt_host.h"
#include "shell/qt/quit_signals.h"
#include "shell/qt/single_instance.h"
#include "shell/qt/x11_hot_key.h"
#include "shell/standard_screens.h"

namespace {

constexpr int kNoSkinsExitCode = 9;
constexpr const char* kErrorCaption = "Orvel Calculator Error!";
constexpr const char* kIconName = "orvel-calculator";

bool HasValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// A window system to open the window on: X11, Wayland, or a platform named on purpose.
bool HasDisplay() {
    return HasValue("DISPLAY") || HasValue("WAYLAND_DISPLAY") || HasValue("QT_QPA_PLATFORM");
}

std::string RuntimeFolder(const DesktopPaths& paths) {
    std::string base = paths.runtimeDir;
    if (base.empty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    return base + "/" + kAppFolderName;
}

QIcon ProgramIcon(const std::vector<std::string>& folders, const Image& background) {
    // The icon file beside the program (the build folder) or installed in the hicolor
    // theme next to the data folder; looked up directly, since searching the icon themes
    // would cost more than the rest of the start-up together.
    std::string file = FindDataFile(folders, std::string(kIconName) + ".png");
    if (file.empty())
        file =
            FindDataFile(folders, std::string("../icons/hicolor/64x64/apps/") + kIconName + ".png");
    if (!file.empty()) return QIcon(QString::fromStdString(file));
    if (background.IsEmpty()) return QIcon();
    const QImage picture(reinterpret_cast<const uchar*>(background.Pixels().data()),
                         background.Width(), background.Height(),
                         background.Width() * static_cast<int>(sizeof(uint32_t)),
                         QImage::Format_RGB32);
    return QIcon(QPixmap::fromImage(picture.scaled(64, 64, Qt::KeepAspectRatio)));
}

// Where the window goes on a first run: the middle of the screen.
void CentreOnScreen(const CalcApplication& app, int scale, int& left, int& top) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const double k = scale / screen->devicePixelRatio();
    left =
        area.left() + std::max(0, static_cast<int>((area.width() - app.GetSkin().Width() * k) / 2));
    top = area.top() +
          std::max(0, static_cast<int>((area.height() - app.GetSkin().Height() * k) / 2));
}

void ShowSkinErrors(const SkinLoadResult& result) {
    for (const SkinMessage& m : result.messages)
        QMessageBox::critical(nullptr, FromCalcText(m.caption.view()), FromCalcText(m.text.view()));
}

}  // namespace

int RunProgram(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "orvelcalc: %s\n\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("orvelcalc %s\n", ORVEL_VERSION);
        return 0;
    }
    if (!HasDisplay()) {
        std::fputs(
            "orvelcalc: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the "
            "window cannot open.\nThe same calculator runs in a terminal: orvelcalc-cli "
            "(orvelcalc-cli --help).\n",
            stderr);
        return 1;
    }

    // Whole device ratios only: the image is drawn in whole blocks of pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    QApplication::setApplicationName(QStringLiteral("Orvel Calculator"));
    QApplication::setDesktopFileName(QString::fromLatin1(kIconName));
    // The Help window may be the last one shown while the calculator hides in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    const DesktopPaths paths = DesktopPathsFromEnvironment();
    SingleInstance instance(RuntimeFolder(paths));
    switch (instance.Claim(options.toggle ? "toggle" : "show")) {
        case SingleInstance::Role::First:
            break;
        case SingleInstance::Role::HandedOver:
            return 0;
        case SingleInstance::Role::NoAnswer:
            std::fprintf(stderr,
                         "orvelcalc: a calculator already runs (it holds %s) but does not "
                         "answer.\n",
                         instance.LockPath().c_str());
            return 1;
    }

    QtHostSettings settings;
    settings.paths = paths;
    settings.dataFolders = DataFolderCandidates(
        paths, QCoreApplication::applicationDirPath().toStdString(), ORVEL_INSTALL_DATA_DIR);
    const SkinLocation skin = LocateSkin(settings.dataFolders, options.skinName);
    if (!skin.anySkins) {
        std::string searched;
        for (const std::string& folder : settings.dataFolders)
            searched += "\n" + folder;
        QMessageBox::critical(nullptr, QString::fromLatin1(kErrorCaption),
                              QString::fromStdString("Error reading application path: no Skins "
                                                     "folder in" +
                                                     searched));
        return kNoSkinsExitCode;
    }
    settings.programFolder = skin.programFolder;
    settings.programPath = QCoreApplication::applicationFilePath().toStdString();
    settings.scale =
        ChooseScaleFactor(options.scale, QGuiApplication::primaryScreen()
                                             ? QGuiApplication::primaryScreen()->devicePixelRatio()
                                             : 1);

    QtHost host(settings);
    CalcApplication app(host);
    host.Attach(&app);
    struct Detach {
        QtHost& host;
        ~Detach() { host.Attach(nullptr); }
    } detach{host};

    const SkinLoadResult loaded = app.LoadSkin(CalcString(skin.skinFolder));
    if (!loaded.Ok()) {
        ShowSkinErrors(loaded);
        return loaded.exitCode;
    }
    const QIcon icon = ProgramIcon(settings.dataFolders, app.GetSkin().background);
    QApplication::setWindowIcon(icon);
    host.Window().setWindowIcon(icon);
    InstallAllScreens(app);

    int left = 0;
    int top = 0;
    if (!app.LoadState(left, top)) CentreOnScreen(app, settings.scale, left, top);
    app.Start(left, top);
    host.ShowTrayIcon(icon);
    if (options.tray) host.HideWindow();
    // The hot key waits until the first frame is shown: grabbing it takes several round trips
    // to the X server, which the window need not wait for.
    X11HotKey hot_key;
    const bool notice = HasValue("ORVEL_FIRST_FRAME_NOTICE");
    host.Window().OnFirstFrame([&hot_key, &app, &host, notice] {
        if (notice) {
            // For start-up measurements (bench/): one line once the first frame is shown.
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        }
        QTimer::singleShot(0, &host.Window(), [&hot_key, &app, &host] {
            if (!X11HotKey::Available() || hot_key.Grab([&app] { app.OnShowRequest(); })) return;
            // Start-up goes on; the box does not wait for an answer.
            auto* box = new QMessageBox(QMessageBox::Critical, QString::fromLatin1(kErrorCaption),
                                        QStringLiteral("HotKey assigning error!"), QMessageBox::Ok,
                                        &host.Window());
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        });
    });

    instance.Listen([&host](const std::string& request) { host.HandleRequest(request); });
    QuitSignals quit_signals;
    quit_signals.Install([&app] { app.OnQuitRequest(); });
#ifndef QT_NO_SESSIONMANAGER
    // The session ends: the state is saved now, in case the session does not wait for the
    // program to end.
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&app](QSessionManager&) { app.SaveState(); });
#endif

    // A quit that came during start-up (a signal while a box was open) ends at once.
    if (!host.Quitting()) QApplication::exec();
    if (!app.SaveState())
        std::fprintf(stderr, "orvelcalc: the state could not be saved in %s\n",
                     StateFolderOf(paths).c_str());
    return 0;
}
