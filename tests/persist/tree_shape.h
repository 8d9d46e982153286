#pragma once
// Test helpers for trees: a compact text of a tree's shape ("a(b c(d)) e"), checked for
// consistent links, counts and levels on the way, and a builder from the same text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persist/ptree.h"

// The shape of the sibling list starting at first; every link is checked.
inline std::string ShapeOf(const ptree& tree, const pnode* first, const pnode* parent, int level) {
    std::string shape;
    int count = 0;
    const pnode* prev = nullptr;
    for (const pnode* n = first; n; prev = n, n = n->Next()) {
        ++count;
        EXPECT_EQ(n->Prev(), prev) << n->Name();
        EXPECT_EQ(n->Parent(), parent) << n->Name();
        EXPECT_EQ(n->Level(), level) << n->Name();
        EXPECT_EQ(n->Tree(), &tree) << n->Name();
        if (!shape.empty()) shape += ' ';
        shape += n->Name().str();
        if (n->HasChildren()) shape += "(" + ShapeOf(tree, n->FirstChild(), n, level + 1) + ")";
    }
    if (parent) {
        EXPECT_EQ(parent->ChildCount(), count) << parent->Name();
        EXPECT_EQ(parent->LastChild(), prev) << parent->Name();
    }
    return shape;
}

inline std::string Shape(const ptree& tree) {
    const std::string shape = ShapeOf(tree, tree.First(), nullptr, 0);
    int top = 0;
    for (const pnode* n = tree.First(); n; n = n->Next())
        ++top;
    EXPECT_EQ(tree.Count(), top);
    return shape;
}

// Builds nodes from a shape text ("a(b c(d)) e"), appended under parent.
inline void Build(ptree& tree, const std::string& shape, pnode* parent = nullptr) {
    pnode* last = nullptr;
    std::string name;
    auto flush = [&] {
        if (!name.empty()) last = tree.AddNode(std::make_unique<pnode>(CalcString(name)), parent);
        name.clear();
    };
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = shape[i];
        if (c == '(') {
            flush();
            int depth = 1;
            std::size_t j = i + 1;
            for (; j < shape.size() && depth > 0; ++j)
                depth += shape[j] == '(' ? 1 : shape[j] == ')' ? -1 : 0;
            Build(tree, shape.substr(i + 1, j - i - 2), last);
            i = j - 1;
        } else if (c == ' ') {
            flush();
        } else {
            name += c;
        }
    }
    flush();
}

// The node named name anywhere in the tree (test trees are small).
inline pnode* Node(const ptree& tree, const std::string& name, pnode* from = nullptr) {
    for (pnode* n = from ? from : tree.First(); n; n = n->Next()) {
        if (n->Name() == name.c_str()) return n;
        if (!n->FirstChild()) continue;
        if (pnode* inner = Node(tree, name, n->FirstChild())) return inner;
    }
    return nullptr;
}
