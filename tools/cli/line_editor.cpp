/*
 * Wraps libedit for terminal input. The constructor sets up a history of at most kHistorySize
 * lines, loaded from the file when a path is given, and an emacs-style editor bound to that
 * history. ReadLine returns each line with its line end stripped and passes non-blank lines to
 * Remember. Remember records the line and rewrites the whole history file after every entry.
 * DefaultHistoryPath only builds the path; the folders are made in Remember, so a run that enters
 * nothing creates nothing.
 */
#include "line_editor.h"

#include <histedit.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kHistorySize = 1000;
constexpr const char* kStateFolder = "orvel-calculator";
constexpr const char* kHistoryFile = "history";

// libedit asks for the prompt before each line, as a modifiable text.
char* Prompt(EditLine*) {
    static char prompt[] = "> ";
    return prompt;
}

// Creates each missing folder of an absolute path (private to the user, as state is).
bool MakeFolders(const std::string& path) {
    // Stops at each '/' after the first character and once at the full length, so "/a/b" makes
    // "/a" and then "/a/b". A folder that already exists (EEXIST) is not a failure.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string LineEditor::DefaultHistoryPath() {
    std::string state;
    const char* xdg = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG path is to be ignored.
    if (xdg && xdg[0] == '/') {
        state = xdg;
    } else if (home && home[0] == '/') {
        state = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    // Drops trailing slashes so that XDG_STATE_HOME=/s/ gives /s/ and then the folder name, with
    // no doubled slash; the size check keeps a lone "/" as it is.
    while (state.size() > 1 && state.back() == '/')
        state.pop_back();
    return state + "/" + kStateFolder + "/" + kHistoryFile;
}

LineEditor::LineEditor(const char* program, std::string historyPath)
    : historyPath_(std::move(historyPath)) {
    HistEvent event;
    history_ = history_init();
    if (history_) {
        history(history_, &event, H_SETSIZE, kHistorySize);
        // With unique set, a line equal to the one just before it is not entered a second time.
        history(history_, &event, H_SETUNIQUE, 1);
        if (!historyPath_.empty()) history(history_, &event, H_LOAD, historyPath_.c_str());
    }
    editor_ = el_init(program, stdin, stderr, stderr);
    if (editor_) {
        el_set(editor_, EL_EDITOR, "emacs");
        el_set(editor_, EL_PROMPT, &Prompt);
        if (history_) el_set(editor_, EL_HIST, history, history_);
    }
}

LineEditor::~LineEditor() {
    if (editor_) el_end(editor_);
    if (history_) history_end(history_);
}

bool LineEditor::ReadLine(std::string& line) {
    if (!editor_) return false;
    int count = 0;
    const char* text = el_gets(editor_, &count);
    // A null or empty read means end of input or a lost terminal, and the false return ends
    // RunTerminal's loop.
    if (!text || count <= 0) return false;
    std::string_view read(text, static_cast<std::size_t>(count));
    while (!read.empty() && (read.back() == '\n' || read.back() == '\r'))
        read.remove_suffix(1);
    line.assign(read);
    if (line.find_first_not_of(" \t") != std::string::npos) Remember(line);
    return true;
}

void LineEditor::Remember(const std::string& line) {
    if (!history_) return;
    HistEvent event;
    history(history_, &event, H_ENTER, line.c_str());
    if (historyPath_.empty()) return;
    const std::size_t slash = historyPath_.rfind('/');
    // Only the folder part before the last slash is created. A slash at 0 means the file sits
    // directly in the root folder, which needs no creating.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(historyPath_.substr(0, slash))) {
        return;
    }
    // A history that cannot be written costs the next run its recall, nothing more.
    const std::string temporary = historyPath_ + ".tmp";
    // Saving under a temporary name and then renaming keeps the old history whole if the save
    // fails partway; on any failure the temporary file is removed.
    if (history(history_, &event, H_SAVE, temporary.c_str()) < 0 ||
        std::rename(temporary.c_str(), historyPath_.c_str()) != 0) {
        std::remove(temporary.c_str());
    }
}
