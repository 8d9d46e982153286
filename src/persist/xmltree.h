#pragma once
// xmltree: a minimal XML document — a ptree of xmlnode elements with a writer and a
// forgiving reader. A saved document looks like:
//
//     <?xml version="1.0" encoding="windows-1250"?>
//     <OrvelCalc>
//        <Position>
//           <Left>120</Left>
//        </Position>
//        <RPN/>
//     </OrvelCalc>
//
// (three spaces per level, CR LF line breaks). The writer escapes "&", "<", ">" (and '"'
// in attribute values) and writes control characters and the outer spaces of a text as
// character references, so every text reads back as it was written; the reader decodes
// the predefined entities and numeric character references. Bytes pass through unchanged
// otherwise (the declared encoding is not interpreted).
//
// Reading never fails on content: unmatched end tags move up at most to the top level,
// stray text is ignored, unterminated tags are dropped. Only the file itself can fail to
// load (ErrorCode() 3: missing, 2: cannot be opened or read, or larger than
// kXmlMaxFileSize).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persist/ptree.h"
#include "persist/xmlnode.h"
#include "support/calc_string.h"

inline constexpr int32_t kXmlOk = 0;
inline constexpr int32_t kXmlCannotOpen = 2;
inline constexpr int32_t kXmlMissing = 3;
inline constexpr int32_t kXmlNotLoaded = -1;
inline constexpr std::size_t kXmlMaxFileSize = 64u * 1024u * 1024u;

class xmltree : public ptree {
public:
    xmltree() = default;
    ~xmltree() override;

    // Deletes every element; the error code returns to kXmlNotLoaded.
    void Clear() override;

    // Empties the tree and starts a document: the declaration "?xml" (version="1.0",
    // encoding="windows-1250") and the root element (root_name, "XMLTree" when empty).
    // Error code 0.
    void CreateForWriting(const CalcString& root_name);
    // Appends a new element as the last child of parent (at the top level when null).
    xmlnode* AddElement(const CalcString& name, const CalcString& text, xmlnode* parent);

    // The document text of every top-level element, appended to out. Returns its bytes.
    int32_t Write(std::string& out) const override;
    // Writes the document safely (temporary file in the same folder, renamed over path).
    // Returns the bytes written, or kTreeWriteError with the old file untouched.
    int32_t Save(const char* path) const override;
    // Reads document text and appends its elements. Returns data's size.
    int32_t Read(std::string_view data) override;
    // Empties the tree and reads the file; sets the error code. Returns the bytes read,
    // or the negated error code (-2, -3) with the tree left empty.
    int32_t Load(const char* path) override;

    int32_t ErrorCode() const { return error_code_; }

    // --- Top-level structure ---
    xmlnode* FirstTopLevel() const { return AsXml(First()); }
    xmlnode* LastTopLevel() const { return AsXml(Last()); }
    // The declaration: the first top-level element whose name begins with "?".
    xmlnode* Declaration() const;
    // The root: the first top-level element whose name does not begin with "?".
    xmlnode* Root() const;
    // The root's name, "?" when there is no root.
    CalcString RootName() const;

    // --- Navigation helpers (all accept null) ---
    xmlnode* FirstSiblingOf(const xmlnode* node) const;
    xmlnode* LastSiblingOf(const xmlnode* node) const;
    // The first / last child of node; the first / last top-level element when node is null.
    xmlnode* FirstChildOf(const xmlnode* node) const;
    xmlnode* LastChildOf(const xmlnode* node) const;
    // The sibling after / before node when node's parent is parent (null parent: the top
    // level); null otherwise.
    xmlnode* NextSiblingOf(const xmlnode* parent, const xmlnode* node) const;
    xmlnode* PrevSiblingOf(const xmlnode* parent, const xmlnode* node) const;

    // --- Search by path ---
    // path names the elements from the top level down, separated by "/" ("*" matches any
    // name): "OrvelCalc/Variables/Variable". When attribute is not empty, the element
    // must have that attribute, and when value is not empty too, with that value.
    // The first match in document order, or null.
    xmlnode* FindElement(const CalcString& path, const CalcString& attribute = CalcString(),
                         const CalcString& value = CalcString()) const;
    // The next match after previous (a result of FindElement or FindNextElement).
    xmlnode* FindNextElement(const xmlnode* previous, const CalcString& path,
                             const CalcString& attribute = CalcString(),
                             const CalcString& value = CalcString()) const;
    // Every match in document order.
    std::vector<xmlnode*> FindAllElements(const CalcString& path,
                                          const CalcString& attribute = CalcString(),
                                          const CalcString& value = CalcString()) const;

protected:
    bool Accepts(const pnode& node) const override;

private:
    int32_t error_code_ = kXmlNotLoaded;
};
