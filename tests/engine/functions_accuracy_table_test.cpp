// The accuracy table: every real and complex function of the function table, through the
// stack by its name, at a fixed set of points (ordinary ones, near zeros and poles, on and
// beside the branch cuts with both signs of a zero part, tiny and huge), against reference
// values computed once at 60 digits (tests/engine/data/accuracy_table.txt, written by
// tools/accuracy/make_accuracy_table.py). Each function must stay within its documented
// bound below; the worst error of each is printed.
//
// The error is that of the value as a whole, |got - ref| / |ref| (a complex value as one
// number); for real results also in units in the last place of the reference.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "engine/stack_errors.h"

namespace {

using LComplex = std::complex<long double>;

// Documented bounds. relative + perCondition * condition bounds the relative error; ulps,
// when set, bounds real results in units in the last place as well. A function that is not
// listed is within 4e-16 relative and two units in the last place.
struct Bound {
    const char* name;
    const char* mode;
    double relative;
    double perCondition;
    double ulps;
};

constexpr double kDefaultRelative = 4e-16;

const Bound kBounds[] = {
    // Degree mode: the angle is reduced exactly and the rest rounded once; multiples of 30
    // and 45 are correctly rounded (0.5 ulp, checked apart below).
    {"Sin", "deg", 2.3e-16, 0.0, 1.0},
    {"Cos", "deg", 2.3e-16, 0.0, 1.0},
    {"Tan", "deg", 2.3e-16, 0.0, 1.0},
    {"Ctg", "deg", 2.3e-16, 0.0, 1.0},
    {"Sec", "deg", 2.3e-16, 0.0, 1.0},
    {"Csc", "deg", 2.3e-16, 0.0, 1.0},
    // Gamma within 2 ulp on the real line; complex within 1e-15 relative.
    {"Gamma", "rad", 1e-15, 0.0, 2.0},
    {"!", "rad", 1e-15, 0.0, 2.0},
    // Digamma within 2e-16 (1 + its condition number): only its own sensitivity near a zero.
    {"Psi", "rad", 2e-16, 2e-16, 0.0},
};

Bound BoundFor(const std::string& name, const std::string& mode) {
    for (const Bound& b : kBounds) {
        if (name == b.name && mode == b.mode) return b;
    }
    return {nullptr, nullptr, kDefaultRelative, 0.0, 2.0};
}

struct Row {
    int line = 0;
    std::string name;
    std::string mode;
    std::vector<std::string> args;
    bool refused = false;  // "invalid": the calculator refuses the result
    long double re = 0;
    long double im = 0;
    double condition = 0;
};

std::vector<Row> ReadTable() {
    const std::string path =
        std::string(ORVEL_SOURCE_DIR) + "/tests/engine/data/accuracy_table.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<Row> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Row row;
        row.line = number;
        words >> row.name >> row.mode;
        std::string word;
        while (words >> word && word != "=")
            row.args.push_back(word);
        words >> word;
        if (word == "invalid") {
            row.refused = true;
        } else {
            row.re = std::strtold(word.c_str(), nullptr);
            std::string im, condition;
            words >> im >> condition;
            row.im = std::strtold(im.c_str(), nullptr);
            row.condition =
                condition == "+inf" ? INFINITY : std::strtod(condition.c_str(), nullptr);
        }
        rows.push_back(row);
    }
    return rows;
}

// "1.5" is a DOUBLE, "1.5,-0.0" a COMPLEX (the sign of a zero part kept).
atom Argument(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return atom(std::strtod(text.c_str(), nullptr));
    return atom(Complex(std::strtod(text.substr(0, comma).c_str(), nullptr),
                        std::strtod(text.substr(comma + 1).c_str(), nullptr)));
}

bool AllReal(const Row& row) {
    for (const std::string& a : row.args) {
        if (a.find(',') != std::string::npos) return false;
    }
    return true;
}

double UlpOf(long double value) {
    const double v = std::fabs(static_cast<double>(value));
    return v == 0.0 ? DBL_TRUE_MIN : std::nextafter(v, INFINITY) - v;
}

// A degree-mode direct circular function at a multiple of 30 or 45 degrees.
bool SpecialAngle(const Row& row) {
    if (row.mode != "deg" || row.name.size() != 3 || row.name[0] == 'A') return false;
    const double x = std::strtod(row.args[0].c_str(), nullptr);
    return std::fmod(x, 30.0) == 0.0 || std::fmod(x, 45.0) == 0.0;
}

struct Worst {
    double relative = 0;
    double ulps = 0;
    double wellConditioned = 0;  // the worst relative error where the condition is at most 10
    std::string where;
    int points = 0;
};

std::string Describe(const Row& row) {
    std::string text = row.name + "(";
    for (std::size_t k = 0; k < row.args.size(); ++k)
        text += (k ? "; " : "") + row.args[k];
    return text + ") " + row.mode + " [line " + std::to_string(row.line) + "]";
}

TEST(AccuracyTable, EveryFunctionWithinItsBound) {
    const std::vector<Row> rows = ReadTable();
    ASSERT_GT(rows.size(), 1000u);
    std::map<std::string, Worst> worst;
    AStack stack;
    for (const Row& row : rows) {
        SCOPED_TRACE(Describe(row));
        stack.Clear();
        stack.SetAngleMode(row.mode == "deg" ? AngleMode::Degrees : AngleMode::Radians);
        for (const std::string& a : row.args)
            stack.Push(Argument(a));
        const bool ok = stack.Execute(row.name.c_str(), true);
        if (row.refused) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(stack.GetErrorCode(), kStackInvalidResult);
            continue;
        }
        ASSERT_TRUE(ok) << stack.GetErrorText().str();
        const atom result = stack.Pop();
        // A real argument with a real value stays real.
        if (AllReal(row) && row.im == 0) {
            EXPECT_NE(result.GetKind(), atom::COMPLEX);
        }
        const Complex got = result.ToComplex();
        const LComplex want(row.re, row.im);
        const long double size = std::abs(want);
        const long double distance = std::abs(LComplex(got.re, got.im) - want);
        const double relative =
            size == 0 ? (distance == 0 ? 0.0 : INFINITY) : static_cast<double>(distance / size);
        const Bound bound = BoundFor(row.name, row.mode);
        const double widening = bound.perCondition > 0 ? bound.perCondition * row.condition : 0.0;
        EXPECT_LE(relative, bound.relative + widening);
        double ulps = 0;
        if (row.im == 0 && got.im == 0) {
            ulps = static_cast<double>(std::fabs(got.re - row.re)) / UlpOf(row.re);
            if (SpecialAngle(row)) {
                EXPECT_LE(ulps, 0.5) << "not correctly rounded";
            } else if (bound.ulps > 0) {
                EXPECT_LE(ulps, bound.ulps);
            }
        }
        Worst& w = worst[row.name + " " + row.mode];
        ++w.points;
        if (relative > w.relative) w.where = Describe(row);
        w.relative = std::max(w.relative, relative);
        w.ulps = std::max(w.ulps, ulps);
        if (row.condition <= 10) w.wellConditioned = std::max(w.wellConditioned, relative);
    }
    for (const auto& [key, w] : worst) {
        std::ostringstream text;
        text << w.relative << " (" << w.ulps << " ulp of real results; " << w.wellConditioned
             << " where the condition is at most 10) over " << w.points << " points, worst at "
             << w.where;
        std::cout << "[accuracy table] " << key << ": " << text.str() << "\n";
    }
}

}  // namespace
