// The path searches of xmltree.
#include <string_view>
#include <vector>

#include "persist/tree_walk.h"
#include "persist/xmltree.h"

namespace {

// A parsed search whose views point into the strings passed in, so it must not outlive the call
// that built it.
struct XmlQuery {
    std::vector<std::string_view> steps;  // element names from the top level down
    std::string_view attribute;
    std::string_view value;
};

// Splits at "/" and drops empty steps, so "/a//b/" gives the steps a and b; an empty path gives no
// steps, and then nothing matches.
XmlQuery MakeQuery(const CalcString& path, const CalcString& attribute, const CalcString& value) {
    XmlQuery query{{}, attribute.view(), value.view()};
    std::string_view rest = path.view();
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (!step.empty()) query.steps.push_back(step);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return query;
}

bool StepMatches(std::string_view step, const pnode& node) {
    // Apart from "*", names must be equal exactly, letter case included.
    return step == "*" || step == node.Name().view();
}

// With no attribute asked, every element passes; with an attribute but no value, having the
// attribute is enough.
bool AttributeMatches(const XmlQuery& query, const xmlnode& element) {
    if (query.attribute.empty()) return true;
    const xmlattribute* attribute = element.Attribute(CalcString(query.attribute));
    return attribute && (query.value.empty() || attribute->value.view() == query.value);
}

// The first match at or after node in document order. Only elements whose ancestors
// match the path so far are entered; matches sit at the path's last level.
xmlnode* Scan(const pnode* node, const XmlQuery& query) {
    if (query.steps.empty()) return nullptr;
    const std::size_t last = query.steps.size() - 1;
    while (node) {
        // The level indexes the steps, so level 0 is checked against the first, top-level step.
        const auto level = static_cast<std::size_t>(node->Level());
        bool descend = false;
        // A node deeper than the path, or named otherwise at its level, keeps descend false, so
        // its children are not entered. A node that is not an xmlnode may still be entered at an
        // inner level, but it never matches at the last one.
        if (level <= last && StepMatches(query.steps[level], *node)) {
            if (level < last) {
                descend = true;
            } else if (const xmlnode* element = AsXml(node);
                       element && AttributeMatches(query, *element)) {
                // The search is const, yet callers get an element they may change.
                return const_cast<xmlnode*>(element);
            }
        }
        node = NextInSubtree(nullptr, node, descend);
    }
    return nullptr;
}

}  // namespace

xmlnode* xmltree::FindElement(const CalcString& path, const CalcString& attribute,
                              const CalcString& value) const {
    // An empty tree has nothing to scan.
    return First() ? Scan(First(), MakeQuery(path, attribute, value)) : nullptr;
}

xmlnode* xmltree::FindNextElement(const xmlnode* previous, const CalcString& path,
                                  const CalcString& attribute, const CalcString& value) const {
    // Null for a missing previous or one from another tree.
    if (!previous || previous->Tree() != this) return nullptr;
    // Resumes after previous's subtree. When previous matched this same query, the next node's
    // ancestors are previous's own, already matched, so Scan may begin there.
    const pnode* next = NextInSubtree(nullptr, previous, false);
    return next ? Scan(next, MakeQuery(path, attribute, value)) : nullptr;
}

std::vector<xmlnode*> xmltree::FindAllElements(const CalcString& path, const CalcString& attribute,
                                               const CalcString& value) const {
    // Built once and reused for every scan of the loop.
    const XmlQuery query = MakeQuery(path, attribute, value);
    std::vector<xmlnode*> found;
    for (xmlnode* match = First() ? Scan(First(), query) : nullptr; match;
         match = Scan(NextInSubtree(nullptr, match, false), query)) {
        found.push_back(match);
    }
    return found;
}
