#pragma once
// The tree-rewriting passes that run after the tokenizer has nested the tokens by
// brackets. Precedence comes from their order: function arguments first, then the omitted
// multiplication signs, then the operators level by level, then complex pairs. None of
// them recurses, so a deep tree cannot exhaust the call stack, and each costs time in
// proportion to the tree (times the bracket depth at most).
//
// An operand is any token that yields a value: a literal, a name, a bracket group, or an
// operator or function that has been given its operands or arguments. A childless operator
// or function, a separator and a closing bracket are not.

#include <vector>

class ptree;
class pnode;

// In vector brackets a blank separates elements, so a sign written after a blank and
// straight before its number ([1 -2]) is the sign of a new element, not a subtraction.
// Such signs are marked before the blanks go.
void MarkVectorSigns(ptree& tree);

// Removes every blank token at every depth.
void RemoveBlanks(ptree& tree);

// The first name that is followed by a round group but is no function, constant or
// variable (foo(2)), or null. Such a call would otherwise become a symbol beside a group.
const pnode* FindUnknownFunctionCall(const ptree& tree);

// In every list (the top level and the contents of round and square groups), a Function
// token directly followed by a round group takes that group as its last child. A word
// operator with an operand on its left (7 MOD (3)) stays an operator.
void AttachFunctionArguments(ptree& tree);

// Inserts "*" between neighbours such as 2x, 3(4+1) and (1)(2): a number, constant,
// variable, function call or closed round group on the left, and a constant, variable,
// function call, symbol or round group on the right. A function name without brackets is
// a stack command and multiplies nothing. The sign stands at the right factor's position.
void InsertMissedOperators(ptree& tree);

// Working memory of the operator pass, kept by its caller so that repeated parses do not
// allocate it again.
struct OperatorScratch {
    struct Take {
        int op;
        int left;   // -1 for a prefix operator
        int right;  // -1 for a postfix operator
    };
    std::vector<pnode*> nodes;
    std::vector<int> prev;
    std::vector<int> next;
    std::vector<char> operand;
    std::vector<Take> takes;
};

// Gives the childless operators their operands in each list, inner lists first, level by
// level, tightest first:
//   postfix "!", and "%" without a right operand (5!, 50%);
//   prefix signs ("-" becomes "Neg", "+" keeps its operand as it is) where no operand
//     stands on the left (2*-3, (-2), Max(1;-2)), and NOT;
//   "^"; "*" "/" "%" "%T" "%CH" DIV MOD; "+" "-"; the comparisons; AND; XOR; OR.
// Binary levels associate to the left (2^3^2 is 64). An operator without its operands
// stays childless and acts on the stack where it stands (3 4 +, 1 2 %).
void ApplyOperators(ptree& tree, OperatorScratch& scratch);

// Wraps every closed round group that holds a pair (first, separator, second, closing
// bracket) and is no function's argument group in a new Function token "R2C", so that
// (1;2) makes the complex number 1+2i.
void WrapComplexPairs(ptree& tree);
