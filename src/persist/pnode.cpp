/*
 * Implements the tree node: payload kept in an owned byte vector, link surgery that the owning
 * tree pairs with level and tree updates, and whole-subtree passes. Each subtree pass walks with
 * NextInSubtree from this node. Read rebuilds children with an explicit stack, consuming records
 * in the order Write emits them and attaching each node to the latest parent that still expects
 * children.
 */
#include "persist/pnode.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "persist/tree_record.h"
#include "persist/tree_walk.h"
#include "support/byte_io.h"

pnode::~pnode() {
    pnode::DeleteChildren();
}

void pnode::SetPayload(int32_t size, const void* data) {
    if (size <= 0) {
        payload_.clear();
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (bytes) {
        payload_.assign(bytes, bytes + size);
    } else {
        payload_.assign(static_cast<std::size_t>(size), 0);
    }
}

const uint8_t* pnode::Payload() const {
    return payload_.empty() ? nullptr : payload_.data();
}

int32_t pnode::PayloadSize() const {
    return static_cast<int32_t>(payload_.size());
}

void pnode::ForgetPayload() {
    // Swapping with a fresh vector also releases the storage, which clear() would keep.
    std::vector<uint8_t>().swap(payload_);
}

std::vector<uint8_t> pnode::TakePayload() {
    return std::exchange(payload_, {});
}

void pnode::SetPayloadInt32(int32_t value) {
    ByteWriter out;
    out.WriteI32(value);
    payload_ = out.Take();
}

int32_t pnode::PayloadInt32(int32_t fallback) const {
    ByteReader in(payload_);
    int32_t value = fallback;
    return in.ReadI32(value) ? value : fallback;
}

void pnode::SetPayloadText(const CalcString& text) {
    // Length() + 1 also copies the terminating NUL that c_str() supplies, so "ab" is stored as 3
    // bytes.
    SetPayload(text.Length() + 1, text.c_str());
}

CalcString pnode::PayloadText() const {
    return CalcString(
        std::string_view(reinterpret_cast<const char*>(payload_.data()), payload_.size()));
}

void pnode::SetLevel(int32_t level) {
    level_ = level;
    // Each descendant takes its parent's level + 1, so this relies on the walk reaching every
    // parent before its children.
    for (pnode* n = NextInSubtree(this, this, true); n; n = NextInSubtree(this, n, true)) {
        n->level_ = n->parent_->level_ + 1;
    }
}

void pnode::SetTreeAndLevels(ptree* tree, int32_t level) {
    tree_ = tree;
    level_ = level;
    for (pnode* n = NextInSubtree(this, this, true); n; n = NextInSubtree(this, n, true)) {
        n->tree_ = tree;
        n->level_ = n->parent_->level_ + 1;
    }
}

pnode* pnode::Parent() const {
    // Top-level nodes hang under the tree's sentinel, which is hidden here. FirstSibling and
    // LastSibling still go through it, so they return the ends of the top-level list.
    return parent_ && !parent_->sentinel_ ? parent_ : nullptr;
}

pnode* pnode::FirstSibling() const {
    return parent_ ? parent_->first_child_ : const_cast<pnode*>(this);
}

pnode* pnode::LastSibling() const {
    return parent_ ? parent_->last_child_ : const_cast<pnode*>(this);
}

int32_t pnode::CountSubtree() const {
    int32_t count = 0;
    for (const pnode* n = this; n; n = NextInSubtree(this, n, true))
        ++count;
    return count;
}

bool pnode::Contains(const pnode* node) const {
    for (; node; node = node->parent_) {
        if (node == this) return true;
    }
    return false;
}

void pnode::DeleteChildren() {
    pnode* n = first_child_;
    first_child_ = last_child_ = nullptr;
    child_count_ = 0;
    // Each node's children are spliced into the chain right after it before it is deleted,
    // so the whole subtree becomes one list and no destructor ever recurses.
    while (n) {
        if (n->first_child_) {
            n->last_child_->next_ = n->next_;
            n->next_ = n->first_child_;
            // Clearing n's child links leaves n's own destructor nothing to delete. Example:
            // children A (holding B and C) and D become the chain A, B, C, D and are deleted in
            // that order.
            n->first_child_ = n->last_child_ = nullptr;
        }
        pnode* next = n->next_;
        delete n;
        n = next;
    }
}

void pnode::Dump(int level, const DiagnosticSink& out) const {
    if (!out) return;
    int depth = 0;
    for (const pnode* n = this; n; n = NextInSubtree(this, n, true, &depth)) {
        // Example: level 0 at depth 2 gives 3 x 2 + 1 = 7 spaces. The max keeps a negative level
        // from producing a negative length.
        const int indent_level = std::min(level + depth, kDumpMaxIndent);
        std::string line(static_cast<std::size_t>(std::max(0, 3 * indent_level + 1)), ' ');
        line += '[';
        line += n->name_.str();
        line += "];Level=";
        line += std::to_string(n->level_);
        out(line);
    }
}

int32_t pnode::Write(std::string& out) const {
    const std::size_t start = out.size();
    for (const pnode* n = this; n; n = NextInSubtree(this, n, true)) {
        // On failure out is cut back to its starting length, so no partial records remain, and the
        // INT32_MAX test keeps the returned count representable.
        if (!AppendTreeRecord(out, *n) || out.size() - start > INT32_MAX) {
            out.resize(start);
            return kTreeWriteError;
        }
    }
    return static_cast<int32_t>(out.size() - start);
}

int32_t pnode::Read(std::string_view& in, const DiagnosticSink& diagnostics) {
    DeleteChildren();
    const std::size_t start = in.size();
    int32_t children = 0;
    int32_t result = ReadTreeRecord(in, *this, children, diagnostics);
    if (result < 0) return result;
    // Children still to read, per open node; a deep file only grows this list, which is
    // bounded by the file size (every record takes at least a header).
    std::vector<std::pair<pnode*, int32_t>> open;
    if (children > 0) open.emplace_back(this, children);
    // Example: a root claiming 2 children, the first with 1 child. The stack goes from (root,2) to
    // (root,1),(c1,1); c1's child is read, (c1,0) is popped, and the second child goes under root.
    while (!open.empty()) {
        if (open.back().second == 0) {
            open.pop_back();
            continue;
        }
        --open.back().second;
        pnode* parent = open.back().first;
        // The unique_ptr deletes the child if its record fails before the child is linked.
        auto child = std::make_unique<pnode>();
        result = ReadTreeRecord(in, *child, children, diagnostics);
        if (result < 0) {
            DeleteChildren();
            return result;
        }
        pnode* added = child.release();
        parent->LinkLast(added);
        // LinkLast does no bookkeeping, so the tree and level are set here from the parent.
        added->tree_ = parent->tree_;
        added->level_ = parent->level_ + 1;
        if (children > 0) open.emplace_back(added, children);
    }
    return static_cast<int32_t>(std::min<std::size_t>(start - in.size(), INT32_MAX));
}

void pnode::LinkLast(pnode* child) {
    child->parent_ = this;
    child->prev_ = last_child_;
    child->next_ = nullptr;
    if (last_child_) {
        last_child_->next_ = child;
    } else {
        first_child_ = child;
    }
    last_child_ = child;
    ++child_count_;
}

void pnode::LinkBefore(pnode* node) {
    // This node must have a parent. If this node was first, node becomes the parent's new first
    // child.
    node->parent_ = parent_;
    node->next_ = this;
    node->prev_ = prev_;
    if (prev_) {
        prev_->next_ = node;
    } else {
        parent_->first_child_ = node;
    }
    prev_ = node;
    ++parent_->child_count_;
}

void pnode::LinkAfter(pnode* node) {
    node->parent_ = parent_;
    node->prev_ = this;
    node->next_ = next_;
    if (next_) {
        next_->prev_ = node;
    } else {
        parent_->last_child_ = node;
    }
    next_ = node;
    ++parent_->child_count_;
}

void pnode::Unlink() {
    // A node without a parent is in no list. Otherwise the neighbours and the parent's ends and
    // count are fixed, and the node keeps its own children.
    if (!parent_) return;
    if (prev_) {
        prev_->next_ = next_;
    } else {
        parent_->first_child_ = next_;
    }
    if (next_) {
        next_->prev_ = prev_;
    } else {
        parent_->last_child_ = prev_;
    }
    --parent_->child_count_;
    parent_ = prev_ = next_ = nullptr;
}
