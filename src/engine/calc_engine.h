#pragma once
// The engine as the application sets it up: the constants library, the variable store
// holding X = 0, one calculation stack and the interpreter, linked both ways. The members
// point at each other, so the bundle stays where it was built.

#include "engine/a_stack.h"
#include "engine/interpreter.h"
#include "lists/value_list.h"

struct CalcEngine {
    explicit CalcEngine(int capacity = AStack::kDefaultCapacity);

    CalcEngine(const CalcEngine&) = delete;
    CalcEngine& operator=(const CalcEngine&) = delete;

    ValueList constants;
    ValueList variables;
    AStack stack;
    Interpreter interpreter;
};
