/*
 * Joins a skin-relative name to the folder after turning backslashes into slashes, then refuses
 * absolute names and any exact ".." part: "a/../b" is refused, while "a..b" passes.
 */
#include "skin/skin_path.h"

#include <string>

bool SkinFilePath(const CalcString& folder, const CalcString& name, CalcString& path) {
    std::string rel = name.str();
    for (char& c : rel) {
        if (c == '\\') c = '/';
    }
    path = folder + "/" + CalcString(rel);
    if (!rel.empty() && rel[0] == '/') return false;
    if (rel.size() >= 2 && rel[1] == ':') return false;
    std::size_t start = 0;
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        if (rel.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
