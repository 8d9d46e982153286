/*
 * Manages an owned tree of pnode whose top-level list hangs from a hidden sentinel, top_.
 * Structural calls check ownership with Owns and type with Accepts before relinking, then reset
 * the moved subtree's tree pointer and levels. Read parses every record into a staging list and
 * attaches the records only after the whole input has parsed.
 */
#include "persist/ptree.h"

#include <utility>
#include <vector>

#include "support/file_io.h"

ptree::ptree() {
    // The sentinel flag makes Owns reject top_, so it can never be removed, moved or used as an
    // insert anchor. Level -1 makes its children level 0.
    top_.sentinel_ = true;
    top_.tree_ = this;
    top_.level_ = -1;
}

ptree::~ptree() {
    top_.DeleteChildren();
}

void ptree::Clear() {
    top_.DeleteChildren();
}

bool ptree::Accepts(const pnode&) const {
    return true;
}

void ptree::Dump(const DiagnosticSink& out) const {
    if (!out) return;
    if (IsEmpty()) {
        out("There are no nodes in this tree...");
        return;
    }
    out("Tree contents " + std::to_string(Count()) + " (All=" + std::to_string(CountAll()) +
        ") elements...");
    for (const pnode* n = First(); n; n = n->Next())
        n->Dump(0, out);
}

int32_t ptree::Write(std::string& out) const {
    const std::size_t start = out.size();
    for (const pnode* n = First(); n; n = n->Next()) {
        // A failed node record or a total past INT32_MAX shrinks out back to its old size, so
        // callers never see a partial tree and the final cast cannot overflow.
        if (n->Write(out) < 0 || out.size() - start > INT32_MAX) {
            out.resize(start);
            return kTreeWriteError;
        }
    }
    return static_cast<int32_t>(out.size() - start);
}

int32_t ptree::Save(const char* path) const {
    std::string data;
    const int32_t bytes = Write(data);
    if (bytes < 0 || WriteFileSafely(path, data) != FileError::None) return kTreeWriteError;
    return bytes;
}

int32_t ptree::Read(std::string_view data) {
    const std::size_t start = data.size();
    // Read everything first, so that a corrupt file adds nothing to the tree.
    std::vector<std::unique_ptr<pnode>> nodes;
    while (!data.empty()) {
        auto node = std::make_unique<pnode>();
        // Returning here leaves the parsed nodes in the vector, which frees them, so the tree is
        // unchanged.
        if (node->Read(data, diagnostics_) < 0) {
            if (diagnostics_) diagnostics_("Error reading tree");
            return kTreeReadTreeError;
        }
        nodes.push_back(std::move(node));
    }
    for (auto& node : nodes)
        AddNode(std::move(node));
    // The bytes consumed are the original size minus what is left, capped at INT32_MAX to fit the
    // return type.
    return static_cast<int32_t>(std::min<std::size_t>(start - data.size(), INT32_MAX));
}

int32_t ptree::Load(const char* path) {
    std::string data;
    const FileError error = ReadWholeFile(path, kTreeMaxFileSize, data);
    // A missing file counts as an empty tree, not an error.
    if (error == FileError::Missing) return 0;
    if (error != FileError::None) {
        if (diagnostics_) diagnostics_(std::string("Error opening file ") + path + "...");
        return kTreeOpenError;
    }
    return Read(data);
}

pnode* ptree::Find(const CalcString& name, pnode* start) const {
    // A start from another tree, or the sentinel itself, gives null instead of walking a list this
    // tree does not own.
    if (start && !Owns(start)) return nullptr;
    for (pnode* n = start ? start : First(); n; n = n->Next()) {
        if (n->Name() == name) return n;
    }
    return nullptr;
}

pnode* ptree::AddNode(std::unique_ptr<pnode> node, pnode* parent) {
    // These checks run before release, so a refused node is still held by the unique_ptr and is
    // deleted on return.
    if (!node || !Accepts(*node) || (parent && !Owns(parent))) return nullptr;
    pnode* holder = parent ? parent : &top_;
    pnode* added = node.release();
    holder->LinkLast(added);
    // Levels come from the holder: under top_ (level -1) a node gets 0, and under a level-2 parent
    // it gets 3.
    added->SetTreeAndLevels(this, holder->level_ + 1);
    return added;
}

pnode* ptree::InsertNodeBefore(std::unique_ptr<pnode> node, pnode* existing) {
    if (!node || !Accepts(*node) || !Owns(existing)) return nullptr;
    pnode* added = node.release();
    existing->LinkBefore(added);
    added->SetTreeAndLevels(this, existing->level_);
    return added;
}

pnode* ptree::InsertNodeAfter(std::unique_ptr<pnode> node, pnode* existing) {
    if (!node || !Accepts(*node) || !Owns(existing)) return nullptr;
    pnode* added = node.release();
    existing->LinkAfter(added);
    added->SetTreeAndLevels(this, existing->level_);
    return added;
}

bool ptree::RemoveNode(pnode* node) {
    if (!Owns(node)) return false;
    node->Unlink();
    delete node;
    return true;
}

std::unique_ptr<pnode> ptree::DetachNode(pnode* node) {
    if (!Owns(node)) return nullptr;
    node->Unlink();
    // Clearing the tree pointer makes Owns fail for the detached node, so this tree no longer
    // accepts it as an anchor.
    node->SetTreeAndLevels(nullptr, -1);
    return std::unique_ptr<pnode>(node);
}

bool ptree::MoveNode(pnode* node, pnode* new_parent) {
    if (!Owns(node)) return false;
    // Refusing a new parent inside node's subtree stops the relink from forming a cycle cut off
    // from top_.
    if (new_parent && (!Owns(new_parent) || node->Contains(new_parent))) return false;
    pnode* holder = new_parent ? new_parent : &top_;
    node->Unlink();
    holder->LinkLast(node);
    node->SetTreeAndLevels(this, holder->level_ + 1);
    return true;
}

int32_t ptree::CountAll() const {
    int32_t count = 0;
    for (const pnode* n = First(); n; n = n->Next())
        count += n->CountSubtree();
    return count;
}
