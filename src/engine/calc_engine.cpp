/*
 * Builds the engine bundle: it fills the constants, resets the variables, then links the stack and
 * the interpreter to both lists and to each other.
 */
#include "engine/calc_engine.h"

#include "lists/constants_library.h"
#include "lists/variable_store.h"

CalcEngine::CalcEngine(const EngineSettings& settings, int capacity) : stack(capacity) {
    stack.SetSettings(settings);
    FillConstantsLibrary(constants);
    ResetVariableStore(variables);
    stack.SetConstants(&constants);
    stack.SetVariables(&variables);
    interpreter.SetStack(&stack);
    interpreter.SetConstants(&constants);
    interpreter.SetVariables(&variables);
    stack.SetInterpreter(&interpreter);
}
