// The state document: the application's own elements, the variables, and the screens'
// elements through their SaveState/LoadState.
#include "shell/saved_state.h"

#include <string_view>
#include <unordered_map>

#include "engine/value_element.h"
#include "lists/variable_store.h"
#include "numtext/number_text.h"

namespace {

// Element names inside the root; kScreenStateElements names the screens' own elements.
constexpr const char* kPosition = "Position";
constexpr const char* kLeft = "Left";
constexpr const char* kTop = "Top";
constexpr const char* kStayOnTop = "StayOnTop";
constexpr const char* kMode = "Mode";
constexpr const char* kPrecision = "Precision";
constexpr const char* kAngleMode = "AngleMode";

// An integer child; false (value untouched) when it is missing or no integer.
bool ReadIntegerChild(const xmlnode& parent, const char* name, int& value) {
    const xmlnode* child = parent.FindChild(name);
    if (!child) return false;
    const CalcString text = child->Text().Trimmed();
    // Text such as "12px" or an empty element leaves value at the caller's default, because
    // nothing is assigned before the check.
    if (!numtext::IsIntegerText(text.view())) return false;
    value = text.ToInteger();
    return true;
}

// A saved coordinate outside the desktop puts the window at the desktop's edge.
int KeepOnDesktop(int value, int low, int high) {
    // Low is inclusive and high exclusive: on a desktop from 0 to 1920, a left of 2000 or -5
    // becomes 0, while 1919 is kept.
    return value < low || value >= high ? low : value;
}

// The document text is whole: the root's end tag (or an empty root) closes it.
bool IsCompleteDocument(std::string_view data) {
    // Trailing blanks and NUL bytes are dropped first, so "...</OrvelCalc>\n\0" still counts as
    // complete, whereas a file cut off mid-tag does not.
    while (!data.empty() && (data.back() == ' ' || data.back() == '\r' || data.back() == '\n' ||
                             data.back() == '\t' || data.back() == '\0'))
        data.remove_suffix(1);
    const std::string end = std::string("</") + kStateRootName + ">";
    const std::string empty = std::string("<") + kStateRootName + "/>";
    return data.ends_with(end) || data.ends_with(empty);
}

}  // namespace

std::string StateFilePath(const std::string& folder) {
    return folder + "/" + kStateFileName;
}

void WriteStateDocument(CalcApplication& app, int left, int top, xmltree& document) {
    document.CreateForWriting(kStateRootName);
    xmlnode* root = document.Root();
    xmlnode* position = root->AddChildElement(kPosition);
    position->AddChildElement(kLeft, CalcString::FromInteger(left));
    position->AddChildElement(kTop, CalcString::FromInteger(top));
    // Written as the words True or False, which ChildBoolean reads back on load.
    position->AddChildElement(kStayOnTop, app.StayOnTop() ? "True" : "False");
    root->AddChildElement(kMode, app.ModeName());
    root->AddChildElement(kPrecision, CalcString::FromInteger(app.Precision()));
    // Stored as the AngleMode's integer value; reading accepts only the Degrees value and maps
    // everything else to radians.
    root->AddChildElement(kAngleMode, CalcString::FromInteger(static_cast<int>(app.Engine().stack.GetAngleMode())));
    // Every screen element is written, empty for a screen without state or not installed,
    // so that the document always has the same outline.
    xmlnode* elements[std::size(kScreenStateElements)];
    // All elements are created before any screen fills one, so they appear in table order.
    for (std::size_t k = 0; k < std::size(kScreenStateElements); ++k)
        elements[k] = root->AddChildElement(kScreenStateElements[k].element);
    for (std::size_t k = 0; k < std::size(kScreenStateElements); ++k) {
        if (const TCalcObject* screen = app.Screen(kScreenStateElements[k].slot))
            screen->SaveState(*elements[k]);
    }
}

StatePlacement ReadStateDocument(const xmltree& document, CalcApplication& app,
                                 const HostRect& desktop) {
    StatePlacement placement;
    const xmlnode* root = document.Root();
    // A wrong or missing root returns a placement with hasPosition false, and the application is
    // left untouched.
    if (!root || root->Name() != kStateRootName) return placement;

    if (const xmlnode* position = root->FindChild(kPosition)) {
        int left = 0;
        int top = 0;
        ReadIntegerChild(*position, kLeft, left);
        ReadIntegerChild(*position, kTop, top);
        // A Position element alone sets hasPosition, even when Left or Top is missing or
        // unreadable; a missing one then counts as 0 before the desktop check.
        placement.hasPosition = true;
        placement.left = KeepOnDesktop(left, desktop.left, desktop.right);
        placement.top = KeepOnDesktop(top, desktop.top, desktop.bottom);
        app.SetStayOnTop(position->ChildBoolean(kStayOnTop, false));
    }
    if (const xmlnode* mode = root->FindChild(kMode)) {
        // The comparison ignores case and surrounding blanks; any text other than "alg", including
        // an empty one, starts in RPN.
        app.SetStartingMode(mode->Text().Trimmed().Upper() == "ALG" ? ScreenSlot::Alg
                                                                    : ScreenSlot::Rpn);
    }
    int precision = app.Precision();
    // Precision changes only when the element holds an integer; otherwise the application's
    // current value stays.
    if (ReadIntegerChild(*root, kPrecision, precision)) app.SetPrecision(precision);
    int angle = static_cast<int>(AngleMode::Radians);
    ReadIntegerChild(*root, kAngleMode, angle);
    app.SetAngleUnit(angle == static_cast<int>(AngleMode::Degrees) ? AngleMode::Degrees
                                                                  : AngleMode::Radians);

    // Screens are loaded in table order, after the settings above have been applied; a screen not
    // installed or an element not present is skipped.
    for (const ScreenStateElement& row : kScreenStateElements) {
        TCalcObject* screen = app.Screen(row.slot);
        const xmlnode* element = root->FindChild(row.element);
        if (screen && element) screen->LoadState(*element);
    }
    return placement;
}

StateLoadResult LoadStateFile(const std::string& folder, CalcApplication& app,
                              const HostRect& desktop) {
    StateLoadResult result;
    result.path = StateFilePath(folder);
    std::string data;
    const FileError error = ReadWholeFile(result.path.c_str(), kXmlMaxFileSize, data);
    // A missing file leaves the status at Missing, keeps the defaults and renames nothing.
    if (error == FileError::Missing) return result;

    xmltree document;
    // Any read error other than Missing (too large, unreadable), an incomplete text or a parse
    // that yields another root name falls through to the rename below.
    if (error == FileError::None && IsCompleteDocument(data)) {
        document.Read(data);
        if (document.RootName() == kStateRootName) {
            result.status = StateFileStatus::Loaded;
            result.placement = ReadStateDocument(document, app, desktop);
            return result;
        }
    }
    // Kept for the user to look at; the next save writes a fresh file.
    result.badPath = result.path + kStateBadSuffix;
    // When the rename fails, the file stays under its own name, and the next save replaces it.
    result.status = RenameFile(result.path.c_str(), result.badPath.c_str()) == FileError::None
                        ? StateFileStatus::KeptAside
                        : StateFileStatus::CannotKeep;
    return result;
}

FileError SaveStateFile(const std::string& folder, CalcApplication& app, int left, int top) {
    xmltree document;
    WriteStateDocument(app, left, top, document);
    std::string data;
    document.Write(data);
    // The path is the same one LoadStateFile reads, built by StateFilePath.
    return WriteFileSafely(StateFilePath(folder).c_str(), data);
}
