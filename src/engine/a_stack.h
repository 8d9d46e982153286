#pragma once
// AStack: the calculation stack. It owns copies of the values pushed on it, carries the
// engine's settings (the display precision and the angle mode the functions use, the
// name-matching flags the interpreter reads), records the last error as a code and a
// text, and runs the stack functions through its dispatcher.
//
// Depths count from the top: depth 0 is the top cell. A push on a full stack discards the
// deepest cell, as fixed-depth calculator stacks do, so the newest values always stay.

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/engine_settings.h"
#include "numtext/number_format.h"
#include "support/calc_string.h"
#include "values/atom.h"

class Interpreter;
class ValueList;
struct FunctionRow;

class AStack {
public:
    static constexpr int kDefaultCapacity = 1024;
    // The precision of a stack made on its own, the value printer's default; an engine
    // hands its stack the application's settings.
    static constexpr int kDefaultPrecision = numtext::kDefaultPrecision;

    explicit AStack(int capacity = kDefaultCapacity);

    AStack(const AStack&) = delete;
    AStack& operator=(const AStack&) = delete;

    // --- Attached objects (not owned) and settings ---
    void SetInterpreter(Interpreter* interpreter) { interpreter_ = interpreter; }
    Interpreter* GetInterpreter() const { return interpreter_; }
    void SetVariables(ValueList* variables) { variables_ = variables; }
    ValueList* GetVariables() const { return variables_; }
    void SetConstants(ValueList* constants) { constants_ = constants; }
    ValueList* GetConstants() const { return constants_; }
    const EngineSettings& Settings() const { return settings_; }
    void SetSettings(const EngineSettings& settings);
    // One field of the settings each.
    void SetPrecision(int precision);
    int GetPrecision() const { return settings_.precision; }
    void SetAngleMode(AngleMode mode) { settings_.angleMode = mode; }
    AngleMode GetAngleMode() const { return settings_.angleMode; }

    // --- Cells ---
    bool IsEmpty() const { return cells_.empty(); }
    int GetCount() const { return static_cast<int>(cells_.size()); }
    int GetCapacity() const { return capacity_; }
    // Stores a copy on top; on a full stack the deepest cell makes room.
    void Push(const atom& value);
    void Push(atom&& value);
    // A number as typed on a line: in exponent form when it is too small or too large for
    // the display precision, as a function result is (1e-20 shows 1E-20, not 0); any other
    // value as it is.
    atom TypedValue(atom value) const;
    // Removes and returns the top cell; the empty cell when the stack is empty.
    atom Pop();
    // A copy of the cell at depth; the empty cell for an empty stack or a depth outside it.
    atom Peek(int depth) const;
    // The cell at depth without copying (the shared empty cell outside the stack).
    const atom& At(int depth) const;

    // --- Commands (errors 6 and 7 with the names "DROP", "2TOP", "SWAP") ---
    // Removes the cell at depth.
    bool Drop(int depth);
    // Rolls the cell at depth (at least 1) up to the top.
    bool ToTop(int depth);
    // Exchanges the cells at two different depths.
    bool Swap(int a, int b);
    // Removes every cell and clears the error.
    void Clear();
    // Pushes a copy of the top cell (error 6 with the name "DUP" on an empty stack).
    bool Duplicate();
    // Takes a level number n (a whole number) off the top and rolls the cell at level n
    // (1 = the top once n is gone) up to the top: 3 2top on 1 2 3 gives 2 3 1. Errors named
    // "2TOP": 6 on an empty stack, 11 when n is no whole number, 7 when no such level
    // exists; the stack is then unchanged.
    bool RollToTop();

    // --- Functions ---
    // Index of the first function-table row whose name matches, or -1.
    static int FindFunction(const char* name, bool exactCase);
    // The table's argument count for a code (-1 = the whole stack), 0 when absent.
    static int GetArgCount(int32_t code);
    // How many cells a whole-stack function takes when the caller does not say: all.
    static constexpr int kAllCells = -1;
    // Runs the function found by name; false when the name is unknown or the function fails.
    bool Execute(const char* name, bool exactCase);
    // The dispatcher: pops the arguments, computes, pushes the result; on failure the
    // arguments are back in place and the error code and text say why. A whole-stack
    // function (Sum, Max, ...) takes the top wholeStackCount cells, or every cell for
    // kAllCells; other functions take their own count. A result holding a NaN or an
    // infinity is refused as "Invalid result!".
    bool Function(int32_t code, int wholeStackCount = kAllCells);
    // Runs a line of RPN input: words that name functions run, other words are read as
    // values and pushed. False at the first word that fails, or when there is no word.
    bool ProcessLine(const CalcString& text, bool exactCase);
    // One word of such a line: the function of that name runs, anything else is pushed as
    // a value. False when the function fails or the word is no value.
    bool ProcessWord(const CalcString& word, bool exactCase);

    // --- Errors ---
    int32_t GetErrorCode() const { return errorCode_; }
    const CalcString& GetErrorText() const { return errorText_; }
    void ClearError();

    // --- Binary stack record: "STACK\0", the count (int32 LE), one value record per cell
    // from the deepest to the top ---
    // Appends the record to out.
    bool SaveStackBytes(std::vector<uint8_t>& out) const;
    // Reads a whole record and pushes its cells on top of what the stack holds. A wrong
    // tag, an impossible count or any corrupt record is refused and pushes nothing.
    bool LoadStackBytes(std::span<const uint8_t> bytes);

    // --- For evaluation that must be able to undo itself ---
    std::deque<atom> SnapshotCells() const { return cells_; }
    void RestoreCells(std::deque<atom> cells);

    // The cell that stack reads return when they find nothing.
    static const atom& EmptyCell();

private:
    void SetError(int32_t code, const char* name);
    // Index into cells_ of a depth, or -1 when the depth lies outside the stack.
    int IndexOf(int depth) const;
    // A function's result in exponent form when it lies outside the precision's range.
    atom WithExponentForm(atom result) const;

    std::deque<atom> cells_;  // front is the deepest cell
    Interpreter* interpreter_ = nullptr;
    ValueList* variables_ = nullptr;
    ValueList* constants_ = nullptr;
    int capacity_;
    int32_t errorCode_ = 0;
    EngineSettings settings_;
    CalcString errorText_;
    // The range a function result keeps its decimal form in: 10^-precision .. 10^precision.
    double exponentLow_ = 1e-6;
    double exponentHigh_ = 1e6;
};
