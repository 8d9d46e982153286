// The XML reader on arbitrary bytes: the bytes are loaded from a file, saved to another
// file and loaded again. Nothing may crash or hang, and when every name is a plain word
// (so that nothing but the escaping is at stake) the reloaded document must equal the
// first one: names, texts, attributes and structure.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_run_folder.h"
#include "persist/tree_walk.h"
#include "persist/xmltree.h"

namespace {

const std::filesystem::path& Folder() {
    static const FuzzRunFolder folder("orvel_fuzz_xml_");
    return folder.Path();
}

bool IsPlainName(const CalcString& name) {
    if (name.IsEmpty()) return false;
    for (const char c : name.view()) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}

// One line per element in document order; false when some name is not plain.
bool Describe(const xmltree& tree, std::vector<std::string>& lines) {
    bool plain = true;
    for (const pnode* n = tree.First(); n; n = NextInSubtree(nullptr, n, true)) {
        const xmlnode* e = AsXml(n);
        if (!e) std::abort();
        plain = plain && IsPlainName(e->Name());
        std::string line =
            std::to_string(e->Level()) + " " + e->Name().str() + " {" + e->Text().str() + "}";
        for (const xmlattribute& a : e->Attributes()) {
            plain = plain && IsPlainName(a.name);
            line += " " + a.name.str() + "=" + a.value.str();
        }
        lines.push_back(std::move(line));
    }
    return plain;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = (Folder() / "input.xml").string();
    const std::string output = (Folder() / "output.xml").string();
    WriteFile(input, data, size);

    xmltree first;
    if (first.Load(input.c_str()) < 0 || first.ErrorCode() != kXmlOk) std::abort();
    (void)first.RootName();
    (void)first.FindAllElements("*/*", "a");
    const int32_t written = first.Save(output.c_str());
    if (written < 0) std::abort();

    xmltree second;
    if (second.Load(output.c_str()) != written) std::abort();
    std::vector<std::string> before;
    std::vector<std::string> after;
    const bool plain = Describe(first, before);
    Describe(second, after);
    if (plain && before != after) std::abort();
    return 0;
}
