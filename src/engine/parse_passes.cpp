#include "engine/parse_passes.h"

#include <array>
#include <memory>

#include "engine/token_kind.h"
#include "persist/ptree.h"
#include "support/calc_string.h"

namespace {

// The node after n in pre-order (parents before children, lists in order).
pnode* NextPreOrder(pnode* n) {
    if (n->FirstChild()) return n->FirstChild();
    for (; n; n = n->Parent()) {
        if (n->Next()) return n->Next();
    }
    return nullptr;
}

// The first node of n's subtree in post-order: its deepest first descendant.
pnode* FirstPostOrder(pnode* n) {
    while (n->FirstChild())
        n = n->FirstChild();
    return n;
}

bool IsRoundGroup(const pnode* n) {
    return n->Tag() == kTokenLeftParenthesis;
}

bool IsOperand(const pnode* n) {
    switch (n->Tag()) {
        case kTokenOperator:
        case kTokenFunction:
            return n->HasChildren();
        case kTokenSeparator:
        case kTokenRightParenthesis:
        case kTokenRightSquare:
        case kTokenRightCurly:
        case kTokenBlank:
            return false;
        default:
            return true;
    }
}

bool SameWord(const CalcString& text, const char* word) {
    int k = 1;
    for (; *word; ++word, ++k) {
        if (k > text.Length() || CalcUpperChar(text.At(k)) != CalcUpperChar(*word)) return false;
    }
    return k == text.Length() + 1;
}

// A function name used as an operator word (any case, as function names are typed).
bool IsWord(const pnode* n, const char* word) {
    return n->Tag() == kTokenFunction && SameWord(n->Name(), word);
}

// The function names that also stand between their operands (7 MOD 2, 5 AND 3).
constexpr const char* kInfixWords[] = {"And", "Or", "Xor", "Div", "Mod"};
// The function name that also stands before its operand (NOT 5).
constexpr const char* kPrefixWord = "Not";

bool IsInfixWord(const pnode* n) {
    for (const char* word : kInfixWords) {
        if (IsWord(n, word)) return true;
    }
    return false;
}

bool IsChildlessOperator(const pnode* n, const char* text) {
    return n->Tag() == kTokenOperator && !n->HasChildren() && n->Name() == text;
}

// One binary precedence level: operator texts and operator words.
struct BinaryLevel {
    std::array<const char*, 6> symbols;
    std::array<const char*, 2> words;
};

// Tightest first.
constexpr BinaryLevel kBinaryLevels[] = {
    {{"^"}, {}},      {{"*", "/", "%", "%T", "%CH"}, {"Div", "Mod"}},
    {{"+", "-"}, {}}, {{"==", "<>", "<", "<=", ">", ">="}, {}},
    {{}, {"And"}},    {{}, {"Xor"}},
    {{}, {"Or"}},
};

bool Matches(const pnode* n, const BinaryLevel& level) {
    if (n->HasChildren()) return false;
    if (n->Tag() == kTokenOperator) {
        for (const char* symbol : level.symbols) {
            if (symbol && n->Name() == symbol) return true;
        }
    } else if (n->Tag() == kTokenFunction) {
        for (const char* word : level.words) {
            if (word && SameWord(n->Name(), word)) return true;
        }
    }
    return false;
}

// Left side of an omitted multiplication. A round group that has a right neighbour is
// always closed (an unclosed group holds everything after it), so it stands for its
// closing bracket.
bool MultipliesOnLeft(const pnode* n) {
    switch (n->Tag()) {
        case kTokenInteger:
        case kTokenDouble:
        case kTokenExponent:
        case kTokenConstant:
        case kTokenVariable:
        case kTokenRightParenthesis:
        case kTokenLeftParenthesis:
            return true;
        case kTokenFunction:
            return n->HasChildren();
        default:
            return false;
    }
}

bool MultipliesOnRight(const pnode* n) {
    switch (n->Tag()) {
        case kTokenConstant:
        case kTokenVariable:
        case kTokenSymbol:
        case kTokenLeftParenthesis:
            return true;
        case kTokenFunction:
            return n->HasChildren();
        default:
            return false;
    }
}

// ---- The operator levels. Each level is first played on the indices of one list, then
// applied from the last take back to the first, so every node is moved once, straight to
// its final depth, while the operators that take it are still childless: a long chain such
// as 1+1+...+1 or ---...-1 costs linear time, not quadratic.

void LoadList(pnode* first, OperatorScratch& s) {
    s.nodes.clear();
    s.takes.clear();
    for (pnode* n = first; n; n = n->Next())
        s.nodes.push_back(n);
    const int count = static_cast<int>(s.nodes.size());
    s.prev.resize(s.nodes.size());
    s.next.resize(s.nodes.size());
    s.operand.resize(s.nodes.size());
    for (int i = 0; i < count; ++i) {
        s.prev[i] = i - 1;
        s.next[i] = i + 1 < count ? i + 1 : -1;
        s.operand[i] = IsOperand(s.nodes[i]) ? 1 : 0;
    }
}

// The operand at index j leaves the list: the operator that took it stands for it.
void Unlink(OperatorScratch& s, int j) {
    if (s.prev[j] >= 0) s.next[s.prev[j]] = s.next[j];
    if (s.next[j] >= 0) s.prev[s.next[j]] = s.prev[j];
}

void Take(OperatorScratch& s, int op, int left, int right) {
    s.takes.push_back({op, left, right});
    if (left >= 0) Unlink(s, left);
    if (right >= 0) Unlink(s, right);
    s.operand[op] = 1;
}

// The index of the list's first node, -1 for an empty list.
int First(const OperatorScratch& s) {
    return s.nodes.empty() ? -1 : 0;
}

bool HasOperand(const OperatorScratch& s, int index) {
    return index >= 0 && s.operand[index];
}

void ApplyTakes(ptree& tree, OperatorScratch& s) {
    // Detaching and adding (rather than moving) skips the ancestor check of a move, which
    // would climb the ever deeper chain each time.
    for (auto it = s.takes.rbegin(); it != s.takes.rend(); ++it) {
        pnode* op = s.nodes[it->op];
        if (it->left >= 0) tree.AddNode(tree.DetachNode(s.nodes[it->left]), op);
        if (it->right >= 0) tree.AddNode(tree.DetachNode(s.nodes[it->right]), op);
    }
}

// "!" always, and "%" when no operand follows it, take the operand just before them.
// Two operands in a row before a "%" are stack-style input (1 2 %): it stays for the stack.
void PlanPostfix(OperatorScratch& s) {
    for (int i = First(s); i >= 0; i = s.next[i]) {
        const pnode* n = s.nodes[i];
        const bool factorial = IsChildlessOperator(n, "!");
        const bool percent = IsChildlessOperator(n, "%");
        if (!factorial && !percent) continue;
        const int left = s.prev[i];
        if (!HasOperand(s, left)) continue;
        if (percent && (HasOperand(s, s.next[i]) || HasOperand(s, s.prev[left]))) continue;
        Take(s, i, left, -1);
    }
}

// Right to left, so that a chain of signs (--2, NOT -1) nests from the inside.
void PlanPrefix(OperatorScratch& s) {
    for (int i = static_cast<int>(s.nodes.size()) - 1; i >= 0; i = s.prev[i]) {
        pnode* n = s.nodes[i];
        const bool minus = IsChildlessOperator(n, "-");
        const bool plus = IsChildlessOperator(n, "+");
        const bool negation = !n->HasChildren() && IsWord(n, kPrefixWord);
        if (!minus && !plus && !negation) continue;
        if (!HasOperand(s, s.next[i])) continue;
        // With an operand on its left a sign is a binary operator.
        if ((minus || plus) && HasOperand(s, s.prev[i])) continue;
        if (minus) n->SetName("Neg");
        Take(s, i, -1, s.next[i]);
    }
}

void PlanBinary(OperatorScratch& s, const BinaryLevel& level) {
    for (int i = First(s); i >= 0; i = s.next[i]) {
        if (!Matches(s.nodes[i], level)) continue;
        const int left = s.prev[i];
        const int right = s.next[i];
        if (!HasOperand(s, left) || !HasOperand(s, right)) continue;
        Take(s, i, left, right);
    }
}

// The operator levels on the list of parent's children (the top level when null).
void ApplyToList(ptree& tree, pnode* parent, OperatorScratch& scratch) {
    auto head = [&] { return parent ? parent->FirstChild() : tree.First(); };
    LoadList(head(), scratch);
    PlanPostfix(scratch);
    ApplyTakes(tree, scratch);
    LoadList(head(), scratch);
    PlanPrefix(scratch);
    ApplyTakes(tree, scratch);
    for (const BinaryLevel& level : kBinaryLevels) {
        LoadList(head(), scratch);
        PlanBinary(scratch, level);
        ApplyTakes(tree, scratch);
    }
}

// A closed round group that holds a pair: first, separator, second, closing bracket.
bool IsPairGroup(const pnode* n) {
    if (!IsRoundGroup(n) || n->ChildCount() != 4) return false;
    const pnode* separator = n->FirstChild()->Next();
    return separator->Tag() == kTokenSeparator &&
           separator->Next()->Next()->Tag() == kTokenRightParenthesis;
}

}  // namespace

void MarkVectorSigns(ptree& tree) {
    for (pnode* n = tree.First(); n; n = NextPreOrder(n)) {
        if (n->Tag() != kTokenLeftSquare) continue;
        for (pnode* sign = n->FirstChild(); sign; sign = sign->Next()) {
            if (!IsChildlessOperator(sign, "-") && !IsChildlessOperator(sign, "+")) continue;
            pnode* blank = sign->Prev();
            const pnode* after = sign->Next();
            if (!blank || blank->Tag() != kTokenBlank || !after || !IsOperand(after)) continue;
            // A separator in place of the blank makes the sign start its element.
            blank->SetName(";");
            blank->SetTag(kTokenSeparator);
        }
    }
}

void RemoveBlanks(ptree& tree) {
    for (pnode* n = tree.First(); n;) {
        pnode* next = NextPreOrder(n);
        if (n->Tag() == kTokenBlank) tree.RemoveNode(n);  // blanks never have children
        n = next;
    }
}

const pnode* FindUnknownFunctionCall(const ptree& tree) {
    for (pnode* n = tree.First(); n; n = NextPreOrder(n)) {
        if (n->Tag() == kTokenSymbol && n->Next() && IsRoundGroup(n->Next())) return n;
    }
    return nullptr;
}

void AttachFunctionArguments(ptree& tree) {
    // The lists searched are the top level and the contents of round and square groups
    // (wherever they stand); a group moved under its function is searched in turn.
    for (pnode* n = tree.First(); n; n = NextPreOrder(n)) {
        pnode* next = n->Next();
        if (n->Tag() != kTokenFunction || !next || !IsRoundGroup(next)) continue;
        const pnode* parent = n->Parent();
        if (parent && parent->Tag() != kTokenLeftParenthesis && parent->Tag() != kTokenLeftSquare) {
            continue;
        }
        if (IsInfixWord(n) && n->Prev() && IsOperand(n->Prev())) continue;
        tree.MoveNode(next, n);
    }
}

void InsertMissedOperators(ptree& tree) {
    for (pnode* n = tree.First(); n; n = NextPreOrder(n)) {
        pnode* right = n->Next();
        if (!right || !MultipliesOnLeft(n) || !MultipliesOnRight(right)) continue;
        auto sign = std::make_unique<pnode>("*", kTokenOperator);
        sign->SetPayloadInt32(right->PayloadInt32(0));
        tree.InsertNodeAfter(std::move(sign), n);
    }
}

void ApplyOperators(ptree& tree, OperatorScratch& scratch) {
    // Post-order: every list is done after the lists nested in it, and before the list it
    // belongs to. The operators made here get their children after the walk has passed
    // them, so the lists they form are not visited.
    pnode* n = tree.First() ? FirstPostOrder(tree.First()) : nullptr;
    while (n) {
        pnode* following = n->Next() ? FirstPostOrder(n->Next()) : n->Parent();
        if (n->HasChildren()) ApplyToList(tree, n, scratch);
        n = following;
    }
    ApplyToList(tree, nullptr, scratch);
}

void WrapComplexPairs(ptree& tree) {
    for (pnode* n = tree.First(); n; n = NextPreOrder(n)) {
        // Three values in brackets, as in (1 2 3), are no pair.
        if (!IsPairGroup(n)) continue;
        // A function's argument group is its only child; an operand of an operator word
        // ((1;2) MOD 3) is a pair like any other.
        const pnode* parent = n->Parent();
        if (parent && parent->Tag() == kTokenFunction && parent->ChildCount() == 1) continue;
        pnode* r2c = tree.InsertNodeBefore(std::make_unique<pnode>("R2C", kTokenFunction), n);
        if (!r2c) continue;
        r2c->SetPayloadInt32(n->PayloadInt32(0));
        tree.MoveNode(n, r2c);
        // The walk goes on inside the group, then past the new token.
    }
}
