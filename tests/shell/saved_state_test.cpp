// The saved state: what the document holds, that a run's settings, variables and screens
// come back in the next run, that nothing from a file is trusted, and that a damaged file
// is kept aside instead of being overwritten.

#include "shell/saved_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/calc_var_list.h"
#include "persist/temp_folder.h"
#include "shell/app_harness.h"
#include "shell/probe_screen.h"

namespace {

// A working mode with state of its own: the lines Enter took, one child element each.
class StatefulProbe : public ProbeScreen {
public:
    StatefulProbe(ScreenContext* application, const CalcString& name, const CalcString& mode)
        : ProbeScreen(application, name, mode) {}
    // Writes one Item child per line Enter took, in order; saves counts the calls so a test can
    // check that each screen is saved once per SaveState.
    void SaveState(xmlnode& element) const override {
        ++saves;
        for (const CalcString& line : entered)
            element.AddChildElement("Item", line);
    }
    // Records the element's name so a test can see which element each screen received, then
    // appends every child element's text, whatever its name, to entered without clearing it first.
    void LoadState(const xmlnode& element) override {
        loadedFrom = element.Name();
        for (const xmlnode* e = element.FirstChildElement(); e; e = e->NextSibling())
            entered.push_back(e->Text());
    }
    // mutable because SaveState is const.
    mutable int saves = 0;
    CalcString loadedFrom;
};

// One run of the program: the application on the scripted host, its state in folder.
struct ProgramRun {
    // Points the host's state folder at the test folder, installs stateful probes in the RPN and
    // ALG slots and the real variables screen; all of this happens before Start so LoadState can
    // hand each screen its element.
    explicit ProgramRun(const TempFolder& folder) {
        h.host.stateFolder = folder.Path().string();
        auto r = std::make_unique<StatefulProbe>(&h.app, "CalcProbe", "RPN");
        auto a = std::make_unique<StatefulProbe>(&h.app, "CalcAlgProbe", "ALG");
        rpn = r.get();
        alg = a.get();
        h.app.InstallScreen(ScreenSlot::Rpn, std::move(r));
        h.app.InstallScreen(ScreenSlot::Alg, std::move(a));
        // The variables screen keeps the variables' element.
        h.app.InstallScreen(ScreenSlot::VariablesList, std::make_unique<TCalcVarList>(&h.app));
    }
    // LoadState then Start, as a port does; the result of LoadState.
    bool Start() {
        // Reset on every Start so the values reflect only this LoadState.
        left = -1;
        top = -1;
        const bool placed = h.app.LoadState(left, top);
        // Without a saved position the window goes to (7, 7); otherwise to the position LoadState
        // read.
        h.app.Start(placed ? left : 7, placed ? top : 7);
        // Advancing the clock by kAboutMilliseconds and running the host lets the about screen
        // pass, so the mode screen is current when the test looks.
        h.host.QueueAdvance(kAboutMilliseconds);
        h.host.Run();
        return placed;
    }
    AppHarness h;
    StatefulProbe* rpn = nullptr;
    StatefulProbe* alg = nullptr;
    int left = -1;
    int top = -1;
};

std::string StateFile(const TempFolder& folder) {
    return folder.File(kStateFileName);
}

bool SameBits(double a, double b) {
    return std::signbit(a) == std::signbit(b) && (a == b || (std::isnan(a) && std::isnan(b)));
}

TEST(SavedState, ARunsStateComesBackInTheNext) {
    TempFolder folder;
    {
        // The first run lives in its own scope, so it is destroyed before the second run reads the
        // same folder.
        ProgramRun first(folder);
        EXPECT_FALSE(first.Start());  // no file yet: the window stays where it was put
        first.h.Press("code:184");    // the algebraic mode
        first.h.app.SetPrecision(9);
        first.h.app.SetAngleUnit(AngleMode::Degrees);
        first.h.app.SetStayOnTop(true);
        ValueList& variables = first.h.app.Engine().variables;
        // Replace(0, ...) gives variable 0 the name X. The values are picked to catch lossy text:
        // 1e-15, 0.1 + 0.2, the subnormal -5e-324 as the imaginary part, and text holding XML's
        // special characters.
        variables.Replace(0, atom(1e-15), "X");
        variables.Add(atom(0.1 + 0.2, -5e-324, atom::FORMAT_EXP), "Z");
        variables.Add(atom::MakeText(atom::STRING, "<a & b>"), "Say");
        first.alg->entered = {"1+2", "Sin(Pi/2)"};
        first.h.host.windowLeft = 120;
        first.h.host.windowTop = 80;
        ASSERT_TRUE(first.h.app.SaveState());
        EXPECT_EQ(first.rpn->saves, 1);
        EXPECT_EQ(first.alg->saves, 1);
    }
    ProgramRun second(folder);
    // The second run gets the saved position through left and top, and the host's window is moved
    // there.
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(second.left, 120);
    EXPECT_EQ(second.top, 80);
    EXPECT_EQ(second.h.host.windowLeft, 120);
    EXPECT_EQ(second.h.app.CurrentScreen(), second.alg);
    EXPECT_EQ(second.h.app.ModeName(), "ALG");
    EXPECT_EQ(second.h.app.Precision(), 9);
    EXPECT_EQ(second.h.app.Engine().stack.GetAngleMode(), AngleMode::Degrees);
    // The status row's second field shows the angle unit that was read back.
    EXPECT_EQ(second.h.Lcd().status[1], "Deg");
    EXPECT_TRUE(second.h.app.StayOnTop());
    EXPECT_TRUE(second.h.host.stayOnTop);
    const ValueList& variables = second.h.app.Engine().variables;
    ASSERT_EQ(variables.Count(), 3);
    EXPECT_EQ(variables.At(0).GetName(), "X");
    EXPECT_TRUE(SameBits(variables.At(0).ToDouble(), 1e-15));
    const atom& z = variables.FindCell("Z");
    EXPECT_EQ(z.GetKind(), atom::COMPLEX);
    EXPECT_EQ(z.GetFormat(), atom::FORMAT_EXP);
    EXPECT_TRUE(SameBits(z.ToComplex().re, 0.1 + 0.2));
    EXPECT_TRUE(SameBits(z.ToComplex().im, -5e-324));
    EXPECT_STREQ(variables.FindCell("Say").GetString(), "<a & b>");
    // Each mode screen gets its own element, named Algebra for ALG and RPN for RPN.
    EXPECT_EQ(second.alg->loadedFrom, "Algebra");
    EXPECT_EQ(second.rpn->loadedFrom, "RPN");
    EXPECT_EQ(second.alg->entered, (std::vector<CalcString>{"1+2", "Sin(Pi/2)"}));
}

TEST(SavedState, TheDocumentHasItsOutlineInOrder) {
    TempFolder folder;
    ProgramRun run(folder);
    run.Start();
    run.h.host.windowLeft = -5;
    run.h.host.windowTop = 3;
    ASSERT_TRUE(run.h.app.SaveState());
    const std::string text = TempFolder::ReadBytes(StateFile(folder));
    // Exact bytes: CRLF line ends, three-space indents, a windows-1250 declaration and empty
    // elements for screens with nothing to save. X is written with 0 although the test set no
    // variable, and the negative left is written as is, although loading pulls such values back
    // onto the desktop.
    const char* expected =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
        "<OrvelCalc>\r\n"
        "   <Position>\r\n"
        "      <Left>-5</Left>\r\n"
        "      <Top>3</Top>\r\n"
        "      <StayOnTop>False</StayOnTop>\r\n"
        "   </Position>\r\n"
        "   <Mode>RPN</Mode>\r\n"
        "   <Precision>5</Precision>\r\n"
        "   <AngleMode>1</AngleMode>\r\n"
        "   <Variables>\r\n"
        "      <Variable name=\"X\" type=\"3\" format=\"1\">0</Variable>\r\n"
        "   </Variables>\r\n"
        "   <RPN/>\r\n"
        "   <Algebra/>\r\n"
        "   <TVM/>\r\n"
        "   <UnitConverter/>\r\n"
        "</OrvelCalc>\r\n";
    EXPECT_EQ(text, expected);
}

// Loads document text written by hand into a fresh run.
struct Loaded {
    // folder is declared before run, so it is constructed first and outlives it; the file is
    // written before Start so LoadState reads it.
    explicit Loaded(const std::string& text) : run(folder) {
        TempFolder::WriteBytes(StateFile(folder), text);
        placed = run.Start();
    }
    TempFolder folder;
    ProgramRun run;
    bool placed = false;
};

// Wraps the elements in the root with a plain declaration and no encoding, unlike the files
// SaveState writes.
std::string Document(const std::string& inside) {
    return "<?xml version=\"1.0\"?>\n<OrvelCalc>" + inside + "</OrvelCalc>\n";
}

TEST(SavedState, PositionsOffTheDesktopComeBackToItsEdge) {
    struct Row {
        const char* left;
        const char* top;
        int expectedLeft;
        int expectedTop;
    };
    // The scripted desktop is 1920 x 1080 at (0, 0).
    const Row rows[] = {
        {"-20", "10", 0, 10},
        {"5000", "10", 0, 10},
        {"100", "2000", 100, 0},
        {"1919", "1079", 1919, 1079},
        {"1920", "1080", 0, 0},
        {"abc", "", 0, 0},
        {"99999999999", "-99999999999", 0, 0},
    };
    // -20 lies left of the desktop and 5000 lies past its right edge, and both give 0, not the
    // nearest edge pixel. 1919 and 1079, the last pixel, stay. 1920 and 1080 are just outside and
    // give 0. Unreadable, empty and out-of-range text also gives 0.
    for (const Row& row : rows) {
        Loaded l(Document(std::string("<Position><Left>") + row.left + "</Left><Top>" + row.top +
                          "</Top></Position>"));
        // A Position element counts as placed even when its numbers are bad.
        EXPECT_TRUE(l.placed);
        EXPECT_EQ(l.run.left, row.expectedLeft) << row.left;
        EXPECT_EQ(l.run.top, row.expectedTop) << row.top;
    }
}

TEST(SavedState, SettingsAreReadDefensively) {
    struct Row {
        const char* inside;
        const char* mode;
        int precision;
        AngleMode angle;
        bool stayOnTop;
    };
    // Mode names match ignoring case and surrounding spaces, and an unknown name gives RPN.
    // Precision is clamped: 99999 becomes kMaxPrecision and -3 becomes 0, while non-numeric text
    // keeps the default 5. AngleMode 2 gives degrees and 7 keeps radians. StayOnTop matches True
    // in any case, and any other word is false.
    const Row rows[] = {
        {"<Mode>alg</Mode>", "ALG", 5, AngleMode::Radians, false},
        {"<Mode> Alg </Mode><Precision>0</Precision>", "ALG", 0, AngleMode::Radians, false},
        {"<Mode>HEX</Mode><Precision>99999</Precision>", "RPN", kMaxPrecision, AngleMode::Radians,
         false},
        {"<Precision>-3</Precision><AngleMode>2</AngleMode>", "RPN", 0, AngleMode::Degrees, false},
        {"<Precision>x</Precision><AngleMode>7</AngleMode>", "RPN", 5, AngleMode::Radians, false},
        {"<Position><StayOnTop>tRuE</StayOnTop></Position>", "RPN", 5, AngleMode::Radians, true},
        {"<Position><StayOnTop>yes</StayOnTop></Position>", "RPN", 5, AngleMode::Radians, false},
    };
    for (const Row& row : rows) {
        Loaded l(Document(row.inside));
        EXPECT_EQ(l.run.h.app.ModeName(), row.mode) << row.inside;
        EXPECT_EQ(l.run.h.app.Precision(), row.precision) << row.inside;
        EXPECT_EQ(l.run.h.app.Engine().stack.GetAngleMode(), row.angle) << row.inside;
        EXPECT_EQ(l.run.h.app.StayOnTop(), row.stayOnTop) << row.inside;
    }
}

// X takes its record's value; a repeated name keeps the first record's value (the second
// clashes with it, as it would on the variables screen); records without a name or a
// value are skipped.
TEST(SavedState, VariablesReplaceXAndRepeatedNames) {
    Loaded l(
        Document("<Variables>"
                 "<Variable name=\"X\" type=\"3\" format=\"1\">2.5</Variable>"
                 "<Variable name=\"A\" type=\"1\" format=\"2\">#hFF</Variable>"
                 "<Variable name=\"\" type=\"3\" format=\"1\">9</Variable>"
                 "<Variable type=\"3\" format=\"1\">9</Variable>"
                 "<Other name=\"B\" type=\"3\" format=\"1\">9</Other>"
                 "<Variable name=\"A\" type=\"3\" format=\"1\">1.5</Variable>"
                 "<Variable name=\"C\" type=\"0\" format=\"0\"></Variable>"
                 "</Variables>"));
    const ValueList& variables = l.run.h.app.Engine().variables;
    ASSERT_EQ(variables.Count(), 2);
    EXPECT_EQ(variables.At(0).GetName(), "X");
    EXPECT_EQ(variables.At(0).ToDouble(), 2.5);
    EXPECT_EQ(variables.At(1).GetName(), "A");
    // A format 2 record with #hFF reads back as 255.
    EXPECT_EQ(variables.At(1).ToDouble(), 255.0);
}

TEST(SavedState, OlderFilesStillRead) {
    Loaded l(
        Document("<Position><Left>10</Left><Top>20</Top><StayOnTop>False</StayOnTop></Position>"
                 "<Mode>ALG</Mode><Precision>7</Precision>"
                 "<Variables><Variable name=\"X\" type=\"3\" format=\"1\">0.333333333333</Variable>"
                 "<Variable name=\"E\" type=\"3\" format=\"5\">1.234567E6</Variable></Variables>"
                 "<RPN><Stack/></RPN><Algebra><Items/></Algebra><TVM/><UnitConverter/>"));
    EXPECT_TRUE(l.placed);
    EXPECT_EQ(l.run.left, 10);
    EXPECT_EQ(l.run.h.app.ModeName(), "ALG");
    EXPECT_EQ(l.run.h.app.Precision(), 7);
    // A file without AngleMode means radians.
    EXPECT_EQ(l.run.h.app.Engine().stack.GetAngleMode(), AngleMode::Radians);
    // 1.234567E6 in a format 5 record reads back as 1234567.
    EXPECT_EQ(l.run.h.app.Engine().variables.FindCell("E").ToDouble(), 1234567.0);
    // The older layout reads without reporting any error.
    EXPECT_TRUE(l.run.h.host.errors.empty());
}

// Files that are no complete document: the defaults, the user told once, and the file kept
// byte for byte under the ".bad" name; the next save writes a fresh file.
TEST(SavedState, DamagedFilesAreKeptAsideAndTheDefaultsUsed) {
    // A real saved file, kept so that truncated copies of it can be built.
    std::string good;
    {
        TempFolder folder;
        ProgramRun run(folder);
        run.Start();
        run.h.app.SetPrecision(11);
        ASSERT_TRUE(run.h.app.SaveState());
        good = TempFolder::ReadBytes(StateFile(folder));
    }
    // Empty, cut in half, cut just before the end, binary bytes that include NULs (the explicit
    // length 12 keeps them), a document with the wrong root, and 100000 '<' characters.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 4),
        std::string("\x89PNG\r\n\x1a\n\0\0\0", 12),
        "<?xml version=\"1.0\"?>\n<Other><Precision>3</Precision></Other>\n",
        std::string(100000, '<'),
    };
    for (const std::string& bytes : damaged) {
        TempFolder folder;
        TempFolder::WriteBytes(StateFile(folder), bytes);
        ProgramRun run(folder);
        // Each damaged file gives no position, the default precision, exactly one error naming the
        // .bad file, its bytes moved unchanged to the .bad name and no state file left; the next
        // save writes a complete new file and leaves the .bad copy as it was.
        EXPECT_FALSE(run.Start());
        EXPECT_EQ(run.h.app.Precision(), kApplicationPrecision);
        ASSERT_EQ(run.h.host.errors.size(), 1u);
        EXPECT_NE(run.h.host.errors[0].text.find(".bad"), std::string::npos);
        EXPECT_EQ(TempFolder::ReadBytes(StateFile(folder) + kStateBadSuffix), bytes);
        EXPECT_FALSE(std::filesystem::exists(StateFile(folder)));
        EXPECT_TRUE(run.h.app.SaveState());
        EXPECT_EQ(TempFolder::ReadBytes(StateFile(folder) + kStateBadSuffix), bytes);
        EXPECT_NE(TempFolder::ReadBytes(StateFile(folder)).find("</OrvelCalc>"), std::string::npos);
    }
}

TEST(SavedState, AFileThatCannotBeKeptAsideIsNeverOverwritten) {
    TempFolder folder;
    TempFolder::WriteBytes(StateFile(folder), "<OrvelCalc><Preci");
    // A folder with something in it holds the ".bad" name: the rename fails.
    std::filesystem::create_directories(StateFile(folder) + kStateBadSuffix + "/inside");
    ProgramRun run(folder);
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(run.h.host.errors.size(), 1u);
    // The damaged file could not be moved aside, so SaveState refuses and the file keeps its
    // bytes.
    EXPECT_FALSE(run.h.app.SaveState());
    EXPECT_EQ(TempFolder::ReadBytes(StateFile(folder)), "<OrvelCalc><Preci");
}

TEST(SavedState, NoFolderNoStateAndNoComplaint) {
    AppHarness h;
    // An empty folder name means no state: both LoadState and SaveState return false, left keeps
    // its value and no error is shown.
    h.host.stateFolder = "";
    int left = 1;
    int top = 2;
    EXPECT_FALSE(h.app.LoadState(left, top));
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(h.app.SaveState());
    EXPECT_TRUE(h.host.errors.empty());
}

TEST(SavedState, ScreensWithoutStateAndMissingScreensAreSkipped) {
    TempFolder folder;
    TempFolder::WriteBytes(StateFile(folder),
                           Document("<RPN><Item>1</Item></RPN><TVM><PV>3</PV></TVM>"));
    AppHarness h;
    h.host.stateFolder = folder.Path().string();
    // The RPN probe keeps the default state methods and this test installs no TVM screen, so the
    // file's RPN Item and TVM PV children are not written back; both elements are still written,
    // empty.
    InstallProbes(h.app);  // screens that keep no state: the defaults do nothing
    int left = 0;
    int top = 0;
    h.app.LoadState(left, top);
    h.app.Start(0, 0);
    EXPECT_TRUE(h.app.SaveState());
    const std::string text = TempFolder::ReadBytes(StateFile(folder));
    EXPECT_NE(text.find("<RPN/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<TVM/>"), std::string::npos) << text;
}

TEST(SavedState, ScreenshotNamesEndingInPngAreWrittenAsPng) {
    AppHarness h;
    InstallProbes(h.app);
    h.Start();
    // With the popup choice scripted and the save dialog returning a path ending in .PNG, a right
    // click writes one PNG; the upper-case extension shows the match ignores case.
    h.host.popupChoice = 1102;
    h.host.saveOutcome = SaveFileOutcome::Chosen;
    h.host.savePath = "/nowhere/shot.PNG";
    h.host.QueueRightClick(10, 10);
    h.Press("");
    ASSERT_EQ(h.host.pngFiles.size(), 1u);
    EXPECT_EQ(h.host.pngFiles[0].path, "/nowhere/shot.PNG");
    // The picture is four pixels wider than the display.
    EXPECT_EQ(h.host.pngFiles[0].width, h.app.Display().Width() + 4);
    // When the host cannot write PNGs, the same click reports exactly one error, "cannot write"
    // followed by the path.
    h.host.pngWritable = false;
    h.host.QueueRightClick(10, 10);
    h.Press("");
    ASSERT_EQ(h.host.errors.size(), 1u);
    EXPECT_EQ(h.host.errors[0].text, "cannot write /nowhere/shot.PNG");
}

TEST(SavedState, StartReadsWhetherTheProgramStartsWithTheSystem) {
    // Start reads the host's start-with-system setting into the application.
    AppHarness h;
    InstallProbes(h.app);
    h.host.startsWithSystem = true;
    h.Start();
    EXPECT_TRUE(h.app.StartWithSystem());
}

}  // namespace
