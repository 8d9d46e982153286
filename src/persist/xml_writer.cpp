/*
 * Turns one pnode subtree into indented document text. AppendXmlElement walks the subtree without
 * recursion in document order: AppendOpening writes each start tag, or a whole leaf, and
 * AppendClosing writes the end tag of each element that has children once its last child is
 * written. The depth passed to both drives the indentation, which is capped at kXmlMaxIndentLevel
 * levels.
 */
#include "persist/xml_writer.h"

#include <algorithm>

#include "persist/tree_walk.h"
#include "persist/xml_escape.h"
#include "persist/xmlnode.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

void AppendIndent(std::string& out, int depth) {
    // Beyond the cap every level is indented alike: depth 40 gives 3 * 32 = 96 spaces, the same as
    // depth 32.
    out.append(static_cast<std::size_t>(3 * std::min(depth, kXmlMaxIndentLevel)), ' ');
}

// The start tag up to its closing bracket, and for a leaf the whole element.
void AppendOpening(std::string& out, const pnode& node, int depth) {
    // Null for a node that is not an xmlnode, which then gets its name but no attributes and no
    // text.
    const xmlnode* element = AsXml(&node);
    AppendIndent(out, depth);
    out += '<';
    out += node.Name().view();
    if (element) {
        for (const xmlattribute& attribute : element->Attributes()) {
            out += ' ';
            out += attribute.name.view();
            out += "=\"";
            AppendXmlEscaped(out, attribute.value.view(), true);
            out += '"';
        }
    }
    const std::string_view text = element ? element->Text().view() : std::string_view();
    // With children, the text follows the start tag on the same line and AppendClosing later
    // writes the end tag.
    if (node.HasChildren()) {
        out += '>';
        AppendXmlEscaped(out, text, false);
    } else if (!text.empty()) {
        out += '>';
        AppendXmlEscaped(out, text, false);
        out += "</";
        out += node.Name().view();
        out += '>';
    } else {
        // An empty leaf self-closes; a declaration such as ?xml closes with ?> instead of />.
        out += node.Name().At(1) == '?' ? "?>" : "/>";
    }
    out += kLineBreak;
}

void AppendClosing(std::string& out, const pnode& node, int depth) {
    AppendIndent(out, depth);
    out += "</";
    out += node.Name().view();
    out += '>';
    out += kLineBreak;
}

}  // namespace

void AppendXmlElement(std::string& out, const pnode& element) {
    const pnode* node = &element;
    int depth = 0;
    for (;;) {
        AppendOpening(out, *node, depth);
        // Children come first, one level deeper.
        if (node->HasChildren()) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        // Climb out of every element whose last child is done, closing it.
        while (node != &element && !node->Next()) {
            node = node->Parent();
            --depth;
            AppendClosing(out, *node, depth);
        }
        if (node == &element) return;
        node = node->Next();
    }
}
