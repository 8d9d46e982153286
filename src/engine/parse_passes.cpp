#include "engine/parse_passes.h"

#include <memory>
#include <vector>

#include "engine/token_kind.h"
#include "persist/ptree.h"

namespace {

// Every node of the tree in pre-order (parents before their children, lists in order).
std::vector<pnode*> PreOrder(const ptree& tree) {
    std::vector<pnode*> order;
    std::vector<pnode*> pending;
    for (pnode* n = tree.Last(); n; n = n->Prev())
        pending.push_back(n);
    while (!pending.empty()) {
        pnode* n = pending.back();
        pending.pop_back();
        order.push_back(n);
        for (pnode* c = n->LastChild(); c; c = c->Prev())
            pending.push_back(c);
    }
    return order;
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
        tree.MoveNode(n->Next(), n);
    }
}

// One left-to-right scan of a list for the operators a and b: each childless one with
// both neighbours takes them as its operands. The scan is first played on indices, then
// applied from the last operator back to the first, so every node is moved once, straight
// to its final depth, while the operators that take it are still childless: a long chain
// such as 1+1+...+1 costs linear time, not quadratic.
void ApplyBinary(ptree& tree, pnode* first, const char* a, const char* b) {
    std::vector<pnode*> nodes;
    for (pnode* n = first; n; n = n->Next())
        nodes.push_back(n);
    const int count = static_cast<int>(nodes.size());
    std::vector<int> prev(nodes.size());
    std::vector<int> next(nodes.size());
    for (int i = 0; i < count; ++i) {
        prev[i] = i - 1;
        next[i] = i + 1 < count ? i + 1 : -1;
    }
    struct Take {
        int op;
        int left;
        int right;
    };
    std::vector<Take> takes;
    for (int i = count > 0 ? 0 : -1; i >= 0; i = next[i]) {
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

}  // namespace

void RemoveBlanks(ptree& tree) {
    for (pnode* n : PreOrder(tree)) {
        if (n->Tag() == kTokenBlank) tree.RemoveNode(n);  // blanks never have children
    }
}

void AttachFunctionArguments(ptree& tree) {
    std::vector<pnode*> lists{tree.First()};
    for (pnode* n : PreOrder(tree)) {
        if ((n->Tag() == kTokenLeftParenthesis || n->Tag() == kTokenLeftSquare) &&
            n->HasChildren()) {
            lists.push_back(n->FirstChild());
        }
    }
    // Curly groups are not searched. Moving a group under its function leaves every list
    // intact, so the order of the lists does not matter.
    for (pnode* first : lists) {
        for (pnode* n = first; n; n = n->Next()) {
            pnode* next = n->Next();
            if (n->Tag() == kTokenFunction && next && IsRoundGroup(next)) tree.MoveNode(next, n);
        }
    }
}

void InsertMissedOperators(ptree& tree) {
    std::vector<pnode*> lists{tree.First()};
    for (pnode* n : PreOrder(tree)) {
        if (n->HasChildren()) lists.push_back(n->FirstChild());
    }
    for (pnode* first : lists) {
        for (pnode* left = first; left && left->Next(); left = left->Next()) {
            if (!MultipliesOnLeft(left) || !MultipliesOnRight(left->Next())) continue;
            // The inserted sign has no position: an error on it reports position 0.
            left = tree.InsertNodeAfter(std::make_unique<pnode>("*", kTokenOperator), left);
        }
    }
}

void ApplyOperators(ptree& tree) {
    std::vector<pnode*> lists{tree.First()};
    for (pnode* n : PreOrder(tree)) {
        if (n->HasChildren()) lists.push_back(n->FirstChild());
    }
    // A list's nested lists come after it in pre-order, so walking backwards handles the
    // inner lists first. Lists the operators create here are not visited.
    for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
        pnode* first = *it;
        if (!first) continue;
        pnode* parent = first->Parent();
        ApplyUnaryMinus(tree, first);
        // The first node may have moved under an operator; start from the list's head.
        auto head = [&] { return parent ? parent->FirstChild() : tree.First(); };
        ApplyBinary(tree, head(), "^", nullptr);
        ApplyBinary(tree, head(), "*", "/");
        ApplyBinary(tree, head(), "+", "-");
    }
}

void WrapComplexPairs(ptree& tree) {
    std::vector<pnode*> pairs;
    for (pnode* n : PreOrder(tree)) {
        if (!IsRoundGroup(n) || n->ChildCount() != 4) continue;
        const pnode* parent = n->Parent();
        if (parent && parent->Tag() == kTokenFunction) continue;
        pairs.push_back(n);
    }
    for (pnode* group : pairs) {
        pnode* r2c = tree.InsertNodeBefore(std::make_unique<pnode>("R2C", kTokenFunction), group);
        if (!r2c) continue;
        // Only a nested group lends its position to the new token.
        if (group->Parent()) r2c->SetPayloadInt32(group->PayloadInt32(0));
        tree.MoveNode(group, r2c);
    }
}
