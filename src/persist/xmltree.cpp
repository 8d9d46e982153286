/*
 * Implements the document on top of ptree. It starts a new document, adds elements through
 * AddNode, reads and writes text through the reader and writer functions, loads and saves files,
 * and finds the declaration and root among the top-level nodes. error_code_ holds kXmlNotLoaded
 * after Clear, kXmlOk after CreateForWriting or Read, and a file error after a failed Load. The
 * navigation helpers check that a node belongs to this tree before following its links.
 */
#include "persist/xmltree.h"

#include <memory>

#include "persist/xml_reader.h"
#include "persist/xml_writer.h"
#include "support/file_io.h"

namespace {

bool IsDeclarationName(const CalcString& name) {
    return name.At(1) == '?';
}

}  // namespace

xmltree::~xmltree() = default;

void xmltree::Clear() {
    // The nodes go first, then the error code returns to not-loaded.
    ptree::Clear();
    error_code_ = kXmlNotLoaded;
}

bool xmltree::Accepts(const pnode& node) const {
    // Only nodes that are xmlnode are admitted into this tree.
    return AsXml(&node) != nullptr;
}

void xmltree::CreateForWriting(const CalcString& root_name) {
    Clear();
    // The declaration is added first and the root second, both at the top level, so Declaration
    // and Root find each of them and Write emits the declaration line first.
    xmlnode* declaration = AddElement("?xml", CalcString(), nullptr);
    declaration->SetAttribute("version", "1.0", true);
    declaration->SetAttribute("encoding", "windows-1250", true);
    AddElement(root_name.IsEmpty() ? CalcString("XMLTree") : root_name, CalcString(), nullptr);
    error_code_ = kXmlOk;
}

xmlnode* xmltree::AddElement(const CalcString& name, const CalcString& text, xmlnode* parent) {
    return static_cast<xmlnode*>(AddNode(std::make_unique<xmlnode>(name, text), parent));
}

xmlnode* xmlnode::AddChildElement(const CalcString& name, const CalcString& text) {
    // Lives here because it needs xmltree: a node held by no tree, or by a tree of another kind,
    // gets null.
    auto* tree = dynamic_cast<xmltree*>(Tree());
    return tree ? tree->AddElement(name, text, this) : nullptr;
}

int32_t xmltree::Write(std::string& out) const {
    const std::size_t start = out.size();
    for (const pnode* node = First(); node; node = node->Next())
        AppendXmlElement(out, *node);
    // Counts only the bytes this call appended: if out held 10 bytes and 200 are added, 200 is
    // returned. The count is clamped so it cannot overflow the int32 result.
    return static_cast<int32_t>(std::min<std::size_t>(out.size() - start, INT32_MAX));
}

int32_t xmltree::Save(const char* path) const {
    std::string data;
    const int32_t bytes = Write(data);
    // The byte count is reported only when the file was actually written.
    return WriteFileSafely(path, data) == FileError::None ? bytes : kTreeWriteError;
}

int32_t xmltree::Read(std::string_view data) {
    // The tree is not cleared, so the elements read are added after any already present; the code
    // is always set to kXmlOk because the reader never fails.
    ReadXmlDocument(data, *this);
    error_code_ = kXmlOk;
    return static_cast<int32_t>(std::min<std::size_t>(data.size(), INT32_MAX));
}

int32_t xmltree::Load(const char* path) {
    // Cleared first, so a failed load leaves an empty tree that carries the error code.
    Clear();
    std::string data;
    const FileError error = ReadWholeFile(path, kXmlMaxFileSize, data);
    if (error != FileError::None) {
        // A missing file gives 3; every other read failure gives 2. Both are returned negated.
        error_code_ = error == FileError::Missing ? kXmlMissing : kXmlCannotOpen;
        return -error_code_;
    }
    return Read(data);
}

xmlnode* xmltree::Declaration() const {
    for (pnode* node = First(); node; node = node->Next()) {
        if (IsDeclarationName(node->Name())) return AsXml(node);
    }
    return nullptr;
}

xmlnode* xmltree::Root() const {
    // Any number of leading declarations are skipped before the root.
    for (pnode* node = First(); node; node = node->Next()) {
        if (!IsDeclarationName(node->Name())) return AsXml(node);
    }
    return nullptr;
}

CalcString xmltree::RootName() const {
    const xmlnode* root = Root();
    // "?" cannot be mistaken for a real root name, since a name beginning with "?" is never taken
    // as the root.
    return root ? root->Name() : CalcString("?");
}

xmlnode* xmltree::FirstSiblingOf(const xmlnode* node) const {
    return node && node->Tree() == this ? node->FirstSibling() : nullptr;
}

xmlnode* xmltree::LastSiblingOf(const xmlnode* node) const {
    return node && node->Tree() == this ? node->LastSibling() : nullptr;
}

xmlnode* xmltree::FirstChildOf(const xmlnode* node) const {
    // A null node stands for the top level.
    if (!node) return FirstTopLevel();
    return node->Tree() == this ? node->FirstChildElement() : nullptr;
}

xmlnode* xmltree::LastChildOf(const xmlnode* node) const {
    if (!node) return LastTopLevel();
    return node->Tree() == this ? node->LastChildElement() : nullptr;
}

xmlnode* xmltree::NextSiblingOf(const xmlnode* parent, const xmlnode* node) const {
    // The parent given must be node's real parent (null for a top-level node):
    // NextSiblingOf(nullptr, root) gives the top-level element after the root.
    if (!node || node->Tree() != this || node->Parent() != parent) return nullptr;
    return node->NextSibling();
}

xmlnode* xmltree::PrevSiblingOf(const xmlnode* parent, const xmlnode* node) const {
    if (!node || node->Tree() != this || node->Parent() != parent) return nullptr;
    return node->PrevSibling();
}
