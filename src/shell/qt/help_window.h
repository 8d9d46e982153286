#pragma once
// The Help window: the user manual (docs/manual.md) rendered by Qt's Markdown support. It
// stays open beside the calculator until the user closes it.

#include <QTextBrowser>
#include <string>

class HelpWindow final : public QTextBrowser {
public:
    HelpWindow();
    // Shows the Markdown file at path (pictures it names are found beside it) with an
    // optional note above it; false when the file cannot be read.
    bool ShowManual(const std::string& path, const QString& note);
};
