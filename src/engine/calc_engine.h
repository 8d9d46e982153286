#pragma once
// The engine as the application sets it up: the constants library, the variable store
// holding X = 0, one calculation stack and the interpreter, linked both ways, and the
// settings record they work with. The members point at each other, so the bundle stays
// where it was built.

#include "engine/a_stack.h"
#include "engine/engine_settings.h"
#include "engine/interpreter.h"
#include "lists/value_list.h"

struct CalcEngine {
    explicit CalcEngine(const EngineSettings& settings = EngineSettings{},
                        int capacity = AStack::kDefaultCapacity);

    CalcEngine(const CalcEngine&) = delete;
    CalcEngine& operator=(const CalcEngine&) = delete;

    // The settings, kept whole in the stack: the functions read the angle mode and the
    // precision there, the interpreter (and every nested evaluation) the name flags.
    const EngineSettings& Settings() const { return stack.Settings(); }
    void SetSettings(const EngineSettings& settings) { stack.SetSettings(settings); }

    ValueList constants;
    ValueList variables;
    AStack stack;
    Interpreter interpreter;
};
