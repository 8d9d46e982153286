/*
 * Reads a Markdown manual from disk, up to a size cap, and shows it in the text browser with an
 * optional note quoted above it.
 */
#include "shell/qt/help_window.h"

#include <QFile>
#include <QFileInfo>

#include "support/file_io.h"

namespace {
// Manuals over 4 MiB are not read, and ShowManual then returns false.
constexpr std::size_t kMaxManualSize = 4u * 1024u * 1024u;
}

HelpWindow::HelpWindow() {
    setWindowTitle(QStringLiteral("Orvel Calculator Help"));
    setOpenExternalLinks(true);
    resize(720, 800);
}

bool HelpWindow::ShowManual(const std::string& path, const QString& note) {
    std::string text;
    if (ReadWholeFile(path.c_str(), kMaxManualSize, text) != FileError::None) return false;
    const QString local = QFile::decodeName(QByteArray::fromStdString(path));
    // The file's own folder becomes the search path, so relative picture links in the manual
    // resolve.
    setSearchPaths({QFileInfo(local).absolutePath()});
    QString markdown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The "> " prefix makes the note a block quote ahead of the manual.
    if (!note.isEmpty()) markdown = "> " + note + "\n\n" + markdown;
    setMarkdown(markdown);
    show();
    raise();
    activateWindow();
    return true;
}
