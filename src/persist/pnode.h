#pragma once
// pnode: one node of a generic ordered tree (ptree). A node has a name, an integer tag for
// its owner's use, an optional binary payload, and links to its parent, siblings and
// children. Nodes are created with std::make_unique and handed to a ptree, which owns them;
// the tree's operations (add, insert, move, remove) keep the links, levels and counts right.
//
// Deep trees are normal input (a hostile file may nest a hundred thousand levels), so
// nothing here recurses: deletion, level setting, counting, dumping and the binary form
// all walk the tree with loops over the parent links.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/calc_string.h"
#include "support/diagnostic_sink.h"

class ptree;

class pnode {
public:
    pnode() = default;
    explicit pnode(CalcString name, int32_t tag = 0) : name_(std::move(name)), tag_(tag) {}
    // Deletes the children without recursion (a chain of any depth is safe).
    virtual ~pnode();

    pnode(const pnode&) = delete;
    pnode& operator=(const pnode&) = delete;

    // --- Name and tag ---
    const CalcString& Name() const { return name_; }
    void SetName(CalcString name) { name_ = std::move(name); }
    int32_t Tag() const { return tag_; }
    void SetTag(int32_t tag) { tag_ = tag; }

    // --- Payload: an owned block of bytes ---
    // Copies size bytes from data (zero bytes when data is null); a size <= 0 clears it.
    virtual void SetPayload(int32_t size, const void* data);
    // The payload bytes, or null when there is none.
    virtual const uint8_t* Payload() const;
    virtual int32_t PayloadSize() const;
    // Drops the payload (size and data become empty).
    virtual void ForgetPayload();
    // Hands the payload over to the caller and leaves the node without one.
    std::vector<uint8_t> TakePayload();
    // Convenience forms: a 32-bit integer (little-endian) and a text with its NUL.
    void SetPayloadInt32(int32_t value);
    // The integer in the first 4 payload bytes, or fallback when the payload is shorter.
    int32_t PayloadInt32(int32_t fallback = 0) const;
    void SetPayloadText(const CalcString& text);
    // The payload up to its first NUL (or its end) as text.
    CalcString PayloadText() const;

    // --- Position in the tree ---
    // Depth below the tree's top level (top-level nodes 0); -1 while not in a tree.
    int32_t Level() const { return level_; }
    // Sets this node's level and gives each descendant its parent's level + 1.
    void SetLevel(int32_t level);
    ptree* Tree() const { return tree_; }
    // Null for a top-level node and for a node outside any tree.
    pnode* Parent() const;
    pnode* Next() const { return next_; }
    pnode* Prev() const { return prev_; }
    pnode* FirstChild() const { return first_child_; }
    pnode* LastChild() const { return last_child_; }
    // The first and last node of this node's sibling list (itself when alone).
    pnode* FirstSibling() const;
    pnode* LastSibling() const;
    bool HasChildren() const { return first_child_ != nullptr; }
    int32_t ChildCount() const { return child_count_; }
    // This node and all its descendants.
    int32_t CountSubtree() const;
    // True when this node is ancestor or equal to node.
    bool Contains(const pnode* node) const;

    // Deletes every child with its subtree (iteratively).
    virtual void DeleteChildren();

    // Hands out this node and its subtree, one line each: indentation of 3 x level + 1
    // spaces (level counted from the given one, the indentation stops growing at
    // kDumpMaxIndent levels), then "[name];Level=n".
    virtual void Dump(int level, const DiagnosticSink& out) const;

    // Appends the binary records of this node and its subtree (depth first) to out.
    // Returns the bytes written, or kTreeWriteError when a node cannot be represented
    // (a name longer than kTreeMaxNameLength).
    virtual int32_t Write(std::string& out) const;
    // Replaces this node's name, tag, payload and children by the records at the front of
    // in, and removes them from in. Returns the bytes read, or kTreeReadSizeError /
    // kTreeReadHeaderError (after handing the diagnostic line to diagnostics) for a
    // truncated or corrupt file.
    virtual int32_t Read(std::string_view& in, const DiagnosticSink& diagnostics = {});

    static constexpr int kDumpMaxIndent = 32;

private:
    friend class ptree;
    // Relinking without level or tree bookkeeping (the callers do that).
    void LinkLast(pnode* child);
    void LinkBefore(pnode* node);  // node goes right before this
    void LinkAfter(pnode* node);   // node goes right after this
    void Unlink();
    // Gives this node the tree and level, and each descendant the tree and its level.
    void SetTreeAndLevels(ptree* tree, int32_t level);

    CalcString name_;
    int32_t tag_ = 0;
    int32_t level_ = -1;
    int32_t child_count_ = 0;
    bool sentinel_ = false;  // the hidden holder of a tree's top-level list
    pnode* parent_ = nullptr;
    pnode* next_ = nullptr;
    pnode* prev_ = nullptr;
    pnode* first_child_ = nullptr;
    pnode* last_child_ = nullptr;
    ptree* tree_ = nullptr;
    std::vector<uint8_t> payload_;
};

// Results of the binary tree file routines.
inline constexpr int32_t kTreeReadSizeError = -1;    // the record size cannot be read
inline constexpr int32_t kTreeReadHeaderError = -2;  // header short, or sizes inconsistent
inline constexpr int32_t kTreeReadTreeError = -3;    // a record of the tree failed
inline constexpr int32_t kTreeOpenError = -4;        // an existing file cannot be read
inline constexpr int32_t kTreeWriteError = -5;       // the file cannot be written
// Sane limits for what a tree file may claim.
inline constexpr int32_t kTreeMaxNameLength = 64 * 1024;
inline constexpr std::size_t kTreeMaxFileSize = 64u * 1024u * 1024u;
