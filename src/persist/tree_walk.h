#pragma once
// Walking a tree in document order (a node before its children, children before the
// next sibling) with the parent links instead of recursion, so depth costs no stack.

#include "persist/pnode.h"

// The node after n within root's subtree (the whole tree when root is null), or null.
// With descend false, n's children are skipped. depth, when given, follows the moves
// (+1 into a child, -1 per level climbed).
inline pnode* NextInSubtree(const pnode* root, const pnode* n, bool descend, int* depth = nullptr) {
    if (descend && n->FirstChild()) {
        if (depth) ++*depth;
        return n->FirstChild();
    }
    while (n && n != root) {
        if (n->Next()) return n->Next();
        n = n->Parent();
        if (depth) --*depth;
    }
    return nullptr;
}
