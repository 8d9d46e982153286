#include "engine/parse_passes.h"

#include <memory>

#include "engine/token_kind.h"
#include "persist/ptree.h"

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

bool IsChildlessOperator(const pnode* n, const char* text) {
    return n->Tag() == kTokenOperator && !n->HasChildren() && n->Name() == text;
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
        case kTokenFunction:
        case kTokenRightParenthesis:
        case kTokenLeftParenthesis:
            return true;
        default:
            return false;
    }
}

bool MultipliesOnRight(const pnode* n) {
    switch (n->Tag()) {
        case kTokenConstant:
        case kTokenVariable:
        case kTokenFunction:
        case kTokenSymbol:
        case kTokenLeftParenthesis:
            return true;
        default:
            return false;
    }
}

void ApplyUnaryMinus(ptree& tree, pnode* first) {
    for (pnode* n = first; n; n = n->Next()) {
        if (!IsChildlessOperator(n, "-") || !n->Next()) continue;
        const pnode* left = n->Prev();
        if (left && left->Tag() != kTokenSeparator) continue;
        n->SetName("Neg");
        tree.MoveNode(n->Next(), n);  // a neighbour at the same depth: no deep walk
    }
}

// One left-to-right scan of a list for the operators a and b: each childless one with
// both neighbours takes them as its operands. The scan is first played on indices, then
// applied from the last operator back to the first, so every node is moved once, straight
// to its final depth, while the operators that take it are still childless: a long chain
// such as 1+1+...+1 costs linear time, not quadratic.
void ApplyBinary(ptree& tree, pnode* first, const char* a, const char* b,
                 OperatorScratch& scratch) {
    auto& nodes = scratch.nodes;
    auto& prev = scratch.prev;
    auto& next = scratch.next;
    auto& takes = scratch.takes;
    nodes.clear();
    takes.clear();
    bool any = false;
    for (pnode* n = first; n; n = n->Next()) {
        nodes.push_back(n);
        any = any || IsChildlessOperator(n, a) || (b && IsChildlessOperator(n, b));
    }
    if (!any) return;
    const int count = static_cast<int>(nodes.size());
    prev.resize(nodes.size());
    next.resize(nodes.size());
    for (int i = 0; i < count; ++i) {
        prev[i] = i - 1;
        next[i] = i + 1 < count ? i + 1 : -1;
    }
    for (int i = 0; i >= 0; i = next[i]) {
        const pnode* n = nodes[i];
        if (!IsChildlessOperator(n, a) && !(b && IsChildlessOperator(n, b))) continue;
        const int left = prev[i];
        const int right = next[i];
        if (left < 0 || right < 0) continue;
        takes.push_back({i, left, right});
        // The operator stands in the list where its operands were.
        prev[i] = prev[left];
        if (prev[i] >= 0) next[prev[i]] = i;
        next[i] = next[right];
        if (next[i] >= 0) prev[next[i]] = i;
    }
    // Detaching and adding (rather than moving) skips the ancestor check of a move, which
    // would climb the ever deeper chain each time.
    for (auto it = takes.rbegin(); it != takes.rend(); ++it) {
        pnode* op = nodes[it->op];
        tree.AddNode(tree.DetachNode(nodes[it->left]), op);
        tree.AddNode(tree.DetachNode(nodes[it->right]), op);
    }
}

// The operator levels on the list of parent's children (the top level when null).
void ApplyToList(ptree& tree, pnode* parent, OperatorScratch& scratch) {
    auto head = [&] { return parent ? parent->FirstChild() : tree.First(); };
    ApplyUnaryMinus(tree, head());
    ApplyBinary(tree, head(), "^", nullptr, scratch);
    ApplyBinary(tree, head(), "*", "/", scratch);
    ApplyBinary(tree, head(), "+", "-", scratch);
}

// A closed round group that holds a pair: first, separator, second, closing bracket.
bool IsPairGroup(const pnode* n) {
    if (!IsRoundGroup(n) || n->ChildCount() != 4) return false;
    const pnode* separator = n->FirstChild()->Next();
    return separator->Tag() == kTokenSeparator &&
           separator->Next()->Next()->Tag() == kTokenRightParenthesis;
}

}  // namespace

void RemoveBlanks(ptree& tree) {
    for (pnode* n = tree.First(); n;) {
        pnode* next = NextPreOrder(n);
        if (n->Tag() == kTokenBlank) tree.RemoveNode(n);  // blanks never have children
        n = next;
    }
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
        tree.MoveNode(next, n);
    }
}

void InsertMissedOperators(ptree& tree) {
    for (pnode* n = tree.First(); n; n = NextPreOrder(n)) {
        pnode* right = n->Next();
        if (!right || !MultipliesOnLeft(n) || !MultipliesOnRight(right)) continue;
        // The inserted sign has no position: an error on it reports position 0.
        tree.InsertNodeAfter(std::make_unique<pnode>("*", kTokenOperator), n);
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
        const pnode* parent = n->Parent();
        if (parent && parent->Tag() == kTokenFunction) continue;
        pnode* r2c = tree.InsertNodeBefore(std::make_unique<pnode>("R2C", kTokenFunction), n);
        if (!r2c) continue;
        // Only a nested group lends its position to the new token.
        if (parent) r2c->SetPayloadInt32(n->PayloadInt32(0));
        tree.MoveNode(n, r2c);
        // The walk goes on inside the group, then past the new token.
    }
}
