#pragma once
// ptree: an owned, ordered tree of pnode (see pnode.h). The tree holds its top-level nodes
// in a hidden list head, so every structural operation is a constant-time relinking plus a
// walk over the moved subtree to set its levels (constant time for a leaf).
//
// Typical use (a token tree):
//     ptree tree;
//     pnode* group = tree.AddNode(std::make_unique<pnode>("(", 20));
//     pnode* one = tree.AddNode(std::make_unique<pnode>("1", 1), group);
//     tree.InsertNodeAfter(std::make_unique<pnode>("*", 13), one);
//
// Binary tree file: each node is one record followed by the records of its children,
// little-endian int32 fields: record size (24 + n + p), tag, level, child count, name
// length n, payload size p, then the n name bytes and the p payload bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "persist/pnode.h"
#include "support/calc_string.h"
#include "support/diagnostic_sink.h"

class ptree {
public:
    ptree();
    virtual ~ptree();

    ptree(const ptree&) = delete;
    ptree& operator=(const ptree&) = delete;

    // Deletes every node.
    virtual void Clear();

    // Where Read and Load report corrupt records and unreadable files (nowhere until set).
    void SetDiagnosticSink(DiagnosticSink sink) { diagnostics_ = std::move(sink); }
    const DiagnosticSink& Diagnostics() const { return diagnostics_; }

    // Hands out "There are no nodes in this tree..." or "Tree contents %d (All=%d)
    // elements..." and then every node (see pnode::Dump), one line each.
    virtual void Dump(const DiagnosticSink& out) const;

    // Appends the binary records of every top-level node and its subtree to out.
    // Returns the bytes written or kTreeWriteError.
    virtual int32_t Write(std::string& out) const;
    // Writes the binary tree file safely: to a temporary file in the same folder, flushed
    // and closed, then renamed over path. Returns the bytes written, or kTreeWriteError
    // with the old file untouched.
    virtual int32_t Save(const char* path) const;
    // Reads records until data ends and appends them at the top level (levels are set
    // from the position in the tree, not from the file). Returns the bytes read, or
    // kTreeReadTreeError after reporting the record's error and "Error reading tree"; on an
    // error nothing is added to the tree.
    virtual int32_t Read(std::string_view data);
    // Loads a binary tree file if it exists (0 when it does not). An existing file that
    // cannot be read (or is larger than kTreeMaxFileSize) reports "Error opening file
    // <path>..." and gives kTreeOpenError.
    virtual int32_t Load(const char* path);

    // The first node named name in the sibling list that starts at start (itself
    // included); start null means the top-level list. Children are not searched.
    virtual pnode* Find(const CalcString& name, pnode* start = nullptr) const;

    // Appends node as the last child of parent, or at the top level when parent is null.
    // Refused (null returned, node deleted) when parent belongs to another tree.
    pnode* AddNode(std::unique_ptr<pnode> node, pnode* parent = nullptr);
    // Places node right before existing, under existing's parent (it becomes the first
    // of the list when existing was). Refused when existing is not in this tree.
    pnode* InsertNodeBefore(std::unique_ptr<pnode> node, pnode* existing);
    // Places node right after existing (the last of the list when existing was last).
    pnode* InsertNodeAfter(std::unique_ptr<pnode> node, pnode* existing);
    // Unlinks node and deletes it with its subtree. False when node is not in this tree.
    bool RemoveNode(pnode* node);
    // Unlinks node with its subtree and hands it to the caller (null when not in this tree).
    std::unique_ptr<pnode> DetachNode(pnode* node);
    // Unlinks node and appends it as the last child of new_parent (top level when null).
    // Refused when either is not in this tree or new_parent lies inside node's subtree.
    bool MoveNode(pnode* node, pnode* new_parent);

    pnode* First() const { return top_.first_child_; }
    pnode* Last() const { return top_.last_child_; }
    bool IsEmpty() const { return top_.first_child_ == nullptr; }
    // Number of top-level nodes.
    int32_t Count() const { return top_.child_count_; }
    // Number of all nodes.
    int32_t CountAll() const;

protected:
    // Which nodes this kind of tree holds; the structural operations refuse others.
    virtual bool Accepts(const pnode& node) const;

private:
    bool Owns(const pnode* node) const { return node && node->tree_ == this && !node->sentinel_; }
    pnode top_;  // holds the top-level list; never exposed
    DiagnosticSink diagnostics_;
};
