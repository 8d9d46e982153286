#pragma once
// Line editing and history for a person typing at a terminal (libedit): the arrow keys
// move in the line and through earlier lines, which are kept between runs in the user's
// state folder ($XDG_STATE_HOME/orvel-calculator/history, by default
// ~/.local/state/orvel-calculator/history). The prompt and the echo go to standard error,
// so that standard output holds nothing but results.

#include <string>

struct editline;
struct history;

class LineEditor {
public:
    // historyPath empty: no history file (the lines of this run are still recalled).
    LineEditor(const char* program, std::string historyPath);
    ~LineEditor();

    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line, without its line end; false at the end of input (Ctrl-D on an empty
    // line) or when the terminal is gone.
    bool ReadLine(std::string& line);

    // Where the history is kept: the state folder named by XDG_STATE_HOME (an absolute
    // path), else ~/.local/state; empty when neither can be found.
    static std::string DefaultHistoryPath();

private:
    // Adds a line to the history and writes the history file (under a temporary name,
    // then renamed into place).
    void Remember(const std::string& line);

    struct editline* editor_ = nullptr;
    struct history* history_ = nullptr;
    std::string historyPath_;
};
