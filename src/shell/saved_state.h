#pragma once
// The saved state: one XML document, "orvelcalc.xml" in the state folder the host names,
// read once before the window is placed and written once when the program ends.
//
//   <OrvelCalc>
//      <Position><Left>..</Left><Top>..</Top><StayOnTop>True|False</StayOnTop></Position>
//      <Mode>RPN|ALG</Mode>
//      <Precision>5</Precision>
//      <AngleMode>1|2</AngleMode>                      1 radians, 2 degrees
//      <Variables><Variable name=".." type=".." format="..">text</Variable>...</Variables>
//      <RPN/> <Algebra/> <TVM/> <UnitConverter/>     filled by the screens themselves
//   </OrvelCalc>
//
// Values are written exactly (values/value_record_text.h). The application writes its own
// elements; each long-lived screen fills and reads its element through
// TCalcObject::SaveState/LoadState, with the element names of kScreenStateElements.
//
// Reading trusts nothing: a missing element keeps its default, numbers are clamped to
// their ranges, the position is kept on the desktop. A file that is no complete document
// (empty, cut short, unreadable, too large, another root) is renamed to
// "orvelcalc.xml.bad" so that the next save cannot overwrite it unseen, and the
// application starts with its defaults.

#include <string>

#include "persist/xmltree.h"
#include "shell/calc_application.h"
#include "shell/host.h"
#include "support/file_io.h"

inline constexpr const char* kStateFileName = "orvelcalc.xml";
inline constexpr const char* kStateBadSuffix = ".bad";
inline constexpr const char* kStateRootName = "OrvelCalc";
// More variables than anyone keeps; a file with more gives the first ones only.
inline constexpr int kMaxStateVariables = 65536;

// The element each long-lived screen keeps its state in, in the order they are written.
struct ScreenStateElement {
    ScreenSlot slot;
    const char* element;
};
inline constexpr ScreenStateElement kScreenStateElements[] = {
    {ScreenSlot::VariablesList, "Variables"},
    {ScreenSlot::Rpn, "RPN"},
    {ScreenSlot::Alg, "Algebra"},
    {ScreenSlot::TvmSolver, "TVM"},
    {ScreenSlot::UnitConverter, "UnitConverter"},
};

// "folder/orvelcalc.xml".
std::string StateFilePath(const std::string& folder);

// Builds the document from the application, the window at (left, top).
void WriteStateDocument(CalcApplication& app, int left, int top, xmltree& document);

// The window placement a document gives.
struct StatePlacement {
    bool hasPosition = false;
    int left = 0;
    int top = 0;
};

// Reads a document into the application (settings, variables, the screens' elements);
// nothing when the root is not OrvelCalc. Left and top outside desktop become its origin.
StatePlacement ReadStateDocument(const xmltree& document, CalcApplication& app,
                                 const HostRect& desktop);

enum class StateFileStatus {
    Loaded,      // the document was read
    Missing,     // no file: a first run
    KeptAside,   // not a complete document: renamed to the ".bad" name, defaults used
    CannotKeep,  // not a complete document, and it could not be renamed either
};

struct StateLoadResult {
    StateFileStatus status = StateFileStatus::Missing;
    StatePlacement placement;
    // The file and, when set aside, where it went.
    std::string path;
    std::string badPath;
};

// Loads the state file of folder into the application.
StateLoadResult LoadStateFile(const std::string& folder, CalcApplication& app,
                              const HostRect& desktop);

// Writes the whole state safely (temporary file, then rename).
FileError SaveStateFile(const std::string& folder, CalcApplication& app, int left, int top);
