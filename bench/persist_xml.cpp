// Saving and loading an XML document shaped like a large saved state: 1000 stack entries,
// 200 variables and 500 history lines, each element with attributes and text. The file
// forms go through the safe save (temporary file and rename); the text forms show the
// writer and reader alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "persist/xmltree.h"

namespace {

// Builds the whole tree in memory under one root; each AddElement returns the new node, which
// later calls use as parent, as in RPN > Stack, Algebra > Items and TVM > Registers.
void BuildLargeState(xmltree& tree) {
    tree.CreateForWriting("OrvelCalc");
    xmlnode* root = tree.Root();
    xmlnode* position = tree.AddElement("Position", "", root);
    tree.AddElement("Left", "120", position);
    tree.AddElement("Top", "45", position);
    tree.AddElement("StayOnTop", "False", position);
    tree.AddElement("Mode", "RPN", root);
    tree.AddElement("Precision", "12", root);
    xmlnode* variables = tree.AddElement("Variables", "", root);
    for (int i = 0; i < 200; ++i) {
        // Values step by 1.25 from 0.5: variable 2 holds 3.0 and is named var2.
        xmlnode* v = tree.AddElement("Variable", CalcString::FromReal(i * 1.25 + 0.5), variables);
        v->SetAttribute("name", CalcString("var") + CalcString::FromInteger(i), true);
        v->SetAttribute("type", "3", true);
        v->SetAttribute("format", "1", true);
    }
    xmlnode* stack = tree.AddElement("Stack", "", tree.AddElement("RPN", "", root));
    for (int i = 0; i < 1000; ++i) {
        // Every tenth atom, indices 0, 10 up to 990, 100 in all, is a text value containing < and
        // &, which XML requires escaped in text, so the writer's escaping and the reader's
        // unescaping are timed too.
        const bool text = i % 10 == 0;
        xmlnode* atom = tree.AddElement(
            "Atom", text ? CalcString("\"x < y & z\"") : CalcString::FromReal(i / 7.0), stack);
        atom->SetAttribute("type", text ? "16" : "3", true);
        atom->SetAttribute("format", "1", true);
        atom->SetAttribute("name", "", true);
    }
    xmlnode* items = tree.AddElement("Items", "", tree.AddElement("Algebra", "", root));
    for (int i = 0; i < 500; ++i) {
        xmlnode* item = tree.AddElement(
            "Item", CalcString("Sin(") + CalcString::FromInteger(i) + ")+2*3.5 = 7.123456789012",
            items);
        // Odd indices give "result" and even ones "entry"; item 3 reads "Sin(3)+2*3.5 =
        // 7.123456789012".
        item->SetAttribute("kind", i % 2 ? "result" : "entry", true);
        item->SetAttribute("index", CalcString::FromInteger(i), true);
    }
    xmlnode* registers = tree.AddElement("Registers", "", tree.AddElement("TVM", "", root));
    // Six registers, each holding the text "0.".
    for (const char* name : {"PN", "PY", "IYR", "PV", "PMT", "FV"}) {
        tree.AddElement(name, "0.", registers);
    }
    xmlnode* converter = tree.AddElement("UnitConverter", "", root);
    tree.AddElement("Category", "3", converter);
    tree.AddElement("BaseUnit", "km", converter);
    tree.AddElement("Value", "1.5", converter);
}

// A random file name in the system temp folder keeps runs started at the same time from writing
// the same file.
std::string StatePath() {
    std::random_device random;
    return (std::filesystem::temp_directory_path() /
            ("orvel_bench_state_" + std::to_string(random()) + ".xml"))
        .string();
}

void BM_SaveLargeState(benchmark::State& state) {
    xmltree tree;
    BuildLargeState(tree);
    // The tree is built once outside the loop, so each iteration times only Save, which rewrites
    // the same path.
    const std::string path = StatePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.Save(path.c_str()));
    // The file is measured after the loop; every Save writes the same tree, so its size times the
    // iterations gives the bytes written.
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    // Each benchmark calls StatePath for its own file and removes it at the end.
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveLargeState)->Unit(benchmark::kMicrosecond);

void BM_LoadLargeState(benchmark::State& state) {
    xmltree tree;
    BuildLargeState(tree);
    const std::string path = StatePath();
    // Written once before timing; a fresh tree per iteration makes each Load start from an empty
    // tree.
    tree.Save(path.c_str());
    for (auto _ : state) {
        xmltree loaded;
        benchmark::DoNotOptimize(loaded.Load(path.c_str()));
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadLargeState)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadLargeState(benchmark::State& state) {
    // Building, saving and loading all run inside the timed loop, so this is the cost of a whole
    // round trip; every iteration reuses the one path.
    const std::string path = StatePath();
    for (auto _ : state) {
        xmltree tree;
        BuildLargeState(tree);
        tree.Save(path.c_str());
        xmltree loaded;
        benchmark::DoNotOptimize(loaded.Load(path.c_str()));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndLoadLargeState)->Unit(benchmark::kMicrosecond);

void BM_WriteLargeStateText(benchmark::State& state) {
    xmltree tree;
    BuildLargeState(tree);
    for (auto _ : state) {
        // A fresh string per iteration, so every Write starts from an empty string.
        std::string text;
        benchmark::DoNotOptimize(tree.Write(text));
    }
}
BENCHMARK(BM_WriteLargeStateText)->Unit(benchmark::kMicrosecond);

void BM_ReadLargeStateText(benchmark::State& state) {
    xmltree tree;
    BuildLargeState(tree);
    std::string text;
    // The text is written once before timing; its size gives the bytes read per iteration.
    tree.Write(text);
    for (auto _ : state) {
        xmltree read;
        benchmark::DoNotOptimize(read.Read(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadLargeStateText)->Unit(benchmark::kMicrosecond);

}  // namespace
