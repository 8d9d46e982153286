/*
 * Carries out the core's host requests with Qt: timers, repainting, placing and dragging the
 * window, dialogs, the clipboard, PNG output, the autostart entry, the manual and the
 * notification-area icon. Events go back to the core through the HostEvents pointer set by Attach,
 * and every callback checks it for null, so nothing reaches an application that has been detached.
 * Text passes between the core's code page and Qt through FromCalcText and ToCalcText, and file
 * names pass through the local file-name encoding. Timers are made once per id and then reused.
 */
#include "shell/qt/qt_host.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWindow>
#include <filesystem>
#include <system_error>

#include "shell/qt/autostart_entry.h"
#include "shell/qt/help_window.h"
#include "support/code_page.h"
#include "support/file_io.h"

QString FromCalcText(std::string_view text) {
    return QString::fromStdString(CalcTextToUtf8(text));
}

std::string ToCalcText(const QString& text) {
    return Utf8ToCalcText(text.toStdString()).str();
}

namespace {

QString LocalPath(std::string_view path) {
    // decodeName and encodeName (in FilePath) use the local file-name encoding, so a path's bytes
    // survive the round trip through QString.
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string FilePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

constexpr const char* kErrorCaption = "Orvel Calculator Error!";

}  // namespace

// The window is made here, but it gets no events until Attach.
QtHost::QtHost(QtHostSettings settings)
    : settings_(std::move(settings)), window_(std::make_unique<CalcWindow>()) {}

QtHost::~QtHost() {
    // Detaching first means a window or timer event during teardown cannot reach the application.
    // Destroying the timers then stops any that are pending.
    Attach(nullptr);
    timers_.clear();
}

void QtHost::Attach(HostEvents* events) {
    events_ = events;
    window_->Attach(events);
}

// --- Events ---

bool QtHost::WaitAndDispatchEvent() {
    // After Quit this returns false at once instead of waiting, which ends a caller's loop.
    if (quitting_) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return !quitting_;
}

void QtHost::RequestRepaint(bool now) {
    if (now) {
        // repaint paints before returning; update only schedules one merged paint for a later pass
        // of the event loop.
        window_->repaint();
    } else {
        window_->update();
    }
}

void QtHost::StartTimer(int id, int milliseconds) {
    // operator[] makes an empty slot for a new id. The timer is single-shot and reused, so
    // starting a running id again replaces its pending timeout instead of adding a second one.
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
            if (events_) events_->OnTimer(id);
        });
    }
    // A negative delay is raised to 0, so the timer fires on the next pass of the loop.
    timer->start(std::max(milliseconds, 0));
}

void QtHost::StopTimer(int id) {
    const auto found = timers_.find(id);
    // Stopping an id that was never started does nothing.
    if (found != timers_.end()) found->second->stop();
}

void QtHost::Tone(int frequency, int milliseconds) {
    tone_.Play(frequency, milliseconds);
}

// --- Window ---

void QtHost::PlaceWindow(int left, int top, int width, int height) {
    // The size and scale are set before the window is shown, so it appears at its final size.
    window_->SetImageSize(width, height, settings_.scale);
    window_->move(left, top);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtHost::MoveWindow(int left, int top) {
    QPoint start_window;
    QPoint start_pointer;
    // Without a pressed button this is a plain move to the core's position.
    if (!window_->PressPosition(start_window, start_pointer)) {
        window_->move(left, top);
        return;
    }
    // A drag of the background. The window system moves the window where it can (and then
    // keeps the pointer until the drag ends); else the window follows the pointer, in
    // desktop pixels, whatever the scale of the image the core counts in.
    const int press = window_->PressSerial();
    // Each press starts at most one system move. Once the window system has taken the drag for
    // this press serial, later moves of the same drag are ignored.
    if (systemMovePress_ == press) return;
    if (window_->windowHandle() && window_->windowHandle()->startSystemMove()) {
        systemMovePress_ = press;
        return;
    }
    // The pointer's offset since the press is added to the window's position at the press. For
    // example, a window at (100,100) pressed with the pointer at (150,120) moves to (120,110) when
    // the pointer reaches (170,130).
    window_->move(start_window + (QCursor::pos() - start_pointer));
}

void QtHost::WindowPosition(int& left, int& top) {
    const QPoint p = window_->pos();
    left = p.x();
    top = p.y();
}

HostRect QtHost::DesktopRect() {
    const QScreen* screen =
        window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 1920, 1080};
    const QRect r = screen->availableVirtualGeometry();
    // Right and bottom are left plus width and top plus height, one past the last pixel, not
    // QRect::right().
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void QtHost::HideWindow() {
    // Hidden only where the notification-area icon can bring it back.
    if (HasTrayIcon()) {
        window_->hide();
    } else {
        // The window is minimised instead, so the taskbar can still bring it back.
        window_->showMinimized();
    }
}

void QtHost::RaiseWindow() {
    // showNormal undoes a minimise and also shows a hidden window.
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void QtHost::SetStayOnTop(bool on) {
    stayOnTop_ = on;
    if (QWindow* handle = window_->windowHandle()) {
        // Changed on the window system's window directly: the widget would hide and be
        // made again.
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    } else {
        // Before the native window exists, the widget flag is set, and it takes effect when the
        // window is first shown.
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
}

void QtHost::ApplyWindowRegion(const HostRect* rects, int count) {
    window_->SetRegion(rects, count);
}

void QtHost::Quit() {
    // The flag is set before exit, so WaitAndDispatchEvent and Quitting see the quit even when no
    // event loop is running yet; RunProgram then skips exec.
    quitting_ = true;
    QCoreApplication::exit(0);
}

// --- Dialogs ---

void QtHost::ErrorBox(std::string_view caption, std::string_view text) {
    // The box has a parent only when the window is visible; otherwise it stands alone.
    QMessageBox::critical(window_->isVisible() ? window_.get() : nullptr, FromCalcText(caption),
                          FromCalcText(text));
}

SaveFileOutcome QtHost::AskSaveFileName(std::string_view title, std::string_view extension,
                                        std::string& path, std::string& error) {
    QFileDialog dialog(window_.get(), FromCalcText(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString ext = FromCalcText(extension);
    dialog.setNameFilters({QStringLiteral("Bitmap files (*.%1)").arg(ext),
                           QStringLiteral("PNG pictures (*.png)"),
                           QStringLiteral("All files (*)")});
    // The default suffix is added when the user types a name without an extension.
    dialog.setDefaultSuffix(ext);
    // Pictures go to the user's pictures folder unless the user goes elsewhere.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog.setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    if (dialog.exec() != QDialog::Accepted) return SaveFileOutcome::Cancelled;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no file is reported as a failure that gives a reason.
    if (files.isEmpty()) {
        error = "no file chosen";
        return SaveFileOutcome::Failed;
    }
    path = FilePath(files.front());
    return SaveFileOutcome::Chosen;
}

bool QtHost::WritePngFile(std::string_view path, const uint32_t* pixels, int width, int height,
                          std::string& error) {
    // A null or empty picture is refused before QImage would read the pixels.
    if (!pixels || width <= 0 || height <= 0) {
        error = "there is no picture to save";
        return false;
    }
    // QImage wraps the pixels in place, with 4 bytes per pixel per row. Format_RGB32 reads each
    // value as 0xffRRGGBB and ignores the top byte.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                       width * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
    QByteArray bytes;
    // The picture is encoded in memory first, so a failed encode writes no file at all.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = "the PNG picture could not be made";
        return false;
    }
    const std::string file(path);
    const FileError written = WriteFileSafely(
        file.c_str(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (written != FileError::None) {
        error = std::string("Unable to save [") + file + "]: " + FileErrorText(written);
        return false;
    }
    return true;
}

// The position arguments are not used, because the menu opens at the pointer.
int QtHost::PopupMenu(const HostMenuItem* items, int count, int, int) {
    QMenu menu;
    for (int k = 0; k < count; ++k) {
        const HostMenuItem& item = items[k];
        // Id 0 marks a separator, so 0 can also mean that nothing was chosen.
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(FromCalcText(item.text));
        action->setData(item.id);
        // Only checked items are made checkable, so unchecked items show no check box.
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    // At the pointer, as for a right click anywhere (the window or the tray icon).
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

// --- Clipboard ---

std::string QtHost::ClipboardText() {
    return ToCalcText(QGuiApplication::clipboard()->text());
}

void QtHost::SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(FromCalcText(text));
}

// --- Places and settings ---

std::string QtHost::StateFolder() {
    const std::string folder = StateFolderOf(settings_.paths);
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(LocalPath(folder))) return folder;
    // The failure is shown once for each host; later calls just return "".
    if (!stateFolderReported_) {
        stateFolderReported_ = true;
        ErrorBox(kErrorCaption, "Error creating directory [" + folder + "]!");
    }
    return std::string();
}

bool QtHost::StartsWithSystem() {
    std::error_code error;
    // The setting is whether the entry file exists.
    return std::filesystem::is_regular_file(AutostartFileOf(settings_.paths), error);
}

bool QtHost::SetStartWithSystem(bool on, std::string_view skin_name) {
    const std::string file = AutostartFileOf(settings_.paths);
    if (!on) {
        std::error_code error;
        // The error_code overload reports a missing file as no error, so turning the setting off
        // twice succeeds.
        std::filesystem::remove(file, error);
        if (!error) return true;
        ErrorBox(kErrorCaption, "Unable to remove [" + file + "]: " + error.message());
        return false;
    }
    std::string text;
    if (!AutostartEntryText(settings_.programPath, skin_name, text)) {
        ErrorBox(kErrorCaption,
                 "The program path or the skin name cannot be written in [" + file + "].");
        return false;
    }
    // The result of mkpath is not checked; a failure shows up as WriteFileSafely's error.
    QDir().mkpath(LocalPath(std::filesystem::path(file).parent_path().string()));
    const FileError written = WriteFileSafely(file.c_str(), text);
    if (written == FileError::None) return true;
    ErrorBox(kErrorCaption, "Unable to write [" + file + "]: " + FileErrorText(written));
    return false;
}

bool QtHost::OpenDocument(std::string_view path) {
    std::string file(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        // The skin may come from the user's folder while the manual was installed with the
        // program: the same name is looked for in every data folder.
        const std::string name = std::filesystem::path(file).filename().string();
        file = FindDataFile(settings_.dataFolders, "docs/" + name);
        if (file.empty()) return false;
    }
    // The Help window is made on first use and reused, so later calls replace its text.
    if (!help_) help_ = std::make_unique<HelpWindow>();
    QString note;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        note = QStringLiteral(
            "This desktop gives programs no global keys, so Ctrl+Pause does not bring the "
            "calculator back here. Bind a key of your desktop to the command "
            "`orvelcalc --toggle` instead.");
    }
    return help_->ShowManual(file, note);
}

// --- Notification area and requests of later starts ---

void QtHost::ShowTrayIcon(const QIcon& icon) {
    // With no notification area, tray_ stays null, HasTrayIcon is false and HideWindow minimises.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    tray_ = std::make_unique<QSystemTrayIcon>(icon);
    tray_->setToolTip(QStringLiteral("Orvel Calculator"));
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (!events_) return;
                         // A plain click shows the calculator. A context click opens the core's
                         // right-click menu, and the 0,0 position is harmless because PopupMenu
                         // ignores it.
                         if (reason == QSystemTrayIcon::Trigger) {
                             events_->OnShowRequest();
                         } else if (reason == QSystemTrayIcon::Context) {
                             events_->OnRightButtonUp(0, 0);
                         }
                     });
    tray_->show();
}

bool QtHost::HasTrayIcon() const {
    // Availability is checked again because the notification area can go away after start-up.
    return tray_ && tray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void QtHost::HandleRequest(const std::string& request) {
    if (!events_) return;
    // A minimised window counts as not shown, so --toggle restores it instead of hiding it.
    const bool shown = window_->isVisible() && !window_->isMinimized();
    // Every other request, including "show" and unknown text, asks the core to show the window.
    if (request == "toggle" && shown) {
        HideWindow();
    } else {
        events_->OnShowRequest();
    }
}
