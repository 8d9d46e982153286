#pragma once
// The tree-rewriting passes that run after the tokenizer has nested the tokens by
// brackets. Precedence comes from their order: function arguments first, then the omitted
// multiplication signs, then the operators level by level, then complex pairs. None of
// them recurses, so a deep tree cannot exhaust the call stack, and each costs time in
// proportion to the tree (times the bracket depth at most).

#include <vector>

class ptree;
class pnode;

// Removes every blank token at every depth.
void RemoveBlanks(ptree& tree);

// In every list (the top level and the contents of round and square groups), a Function
// token directly followed by a round group takes that group as its last child.
void AttachFunctionArguments(ptree& tree);

// Inserts "*" between neighbours such as 2x, 3(4+1) and (1)(2): a number, constant,
// variable, function or closed round group on the left, and a constant, variable, function,
// symbol or round group on the right.
void InsertMissedOperators(ptree& tree);

// Working memory of the operator pass, kept by its caller so that repeated parses do not
// allocate it again.
struct OperatorScratch {
    struct Take {
        int op;
        int left;
        int right;
    };
    std::vector<pnode*> nodes;
    std::vector<int> prev;
    std::vector<int> next;
    std::vector<Take> takes;
};

// Gives the childless operators their operands in each list, inner lists first: unary
// minus ("Neg"), then "^", then "*" and "/", then "+" and "-", each level left to right.
void ApplyOperators(ptree& tree, OperatorScratch& scratch);

// Wraps every closed round group that holds a pair (first, separator, second, closing
// bracket) and whose parent is not a Function in a new Function token "R2C", so that
// (1;2) makes the complex number 1+2i.
void WrapComplexPairs(ptree& tree);
