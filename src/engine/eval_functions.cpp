// "Eval" and "Num": an expression value is parsed and evaluated on the same stack by the
// interpreter attached to it.
#include "engine/a_stack.h"
#include "engine/function_library.h"
#include "engine/interpreter.h"
#include "engine/stack_errors.h"

atom ComputeEval(FunctionCall& call) {
    Interpreter* interpreter = call.stack.GetInterpreter();
    if (!interpreter) return call.Fail(kStackInterpreterNotAssigned);
    atom result = interpreter->EvalExpression(call.Arg(0));
    if (result.GetKind() == atom::UNKNOWN) {
        // An expression that evaluates itself again and again is stopped at the nesting
        // limit; every level it passes through reports the refusal.
        return call.Fail(interpreter->EvalDepthExceeded() ? kStackOperationNotAllowed
                                                          : kStackInvalidArguments);
    }
    return result;
}
