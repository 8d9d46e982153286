#pragma once
// The tree-rewriting passes that run after the tokenizer has nested the tokens by
// brackets. Precedence comes from their order: function arguments first, then the omitted
// multiplication signs, then the operators level by level, then complex pairs. None of
// them recurses on the tree, so a deep tree cannot exhaust the call stack.

class ptree;

// Removes every blank token at every depth.
void RemoveBlanks(ptree& tree);

// In every list (the top level and the contents of round and square groups), a Function
// token directly followed by a round group takes that group as its last child.
void AttachFunctionArguments(ptree& tree);

// Inserts "*" between neighbours such as 2x, 3(4+1) and (1)(2): a number, constant,
// variable, function or closed round group on the left, and a constant, variable, function,
// symbol or round group on the right.
void InsertMissedOperators(ptree& tree);

// Gives the childless operators their operands in each list, inner lists first: unary
// minus ("Neg"), then "^", then "*" and "/", then "+" and "-", each level left to right.
void ApplyOperators(ptree& tree);

// Wraps every round group with exactly four children, whose parent is not a Function, in
// a new Function token "R2C", so that (1;2) makes the complex number 1+2i.
void WrapComplexPairs(ptree& tree);
