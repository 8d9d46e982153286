// The one branch convention of the complex functions: a point on a cut takes the value of
// the side its zero part's sign names, and the reciprocal inverses are their defining
// identities there too. Every point of both axes is visited with both signs of its zero
// part, so each cut is crossed from both sides without listing where the cuts are.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/complex_functions.h"

namespace {

using Function = Complex (*)(const Complex&);

struct Named {
    const char* name;
    Function f;
};

// Every function with a branch cut.
const Named kCutFunctions[] = {
    {"Sqrt", Sqrt},   {"Ln", Ln},       {"Log10", Log10}, {"ASin", ASin},   {"ACos", ACos},
    {"ATan", ATan},   {"ACtg", ACtg},   {"ASec", ASec},   {"ACsc", ACsc},   {"ASinH", ASinH},
    {"ACosH", ACosH}, {"ATanH", ATanH}, {"ACtgH", ACtgH}, {"ASecH", ASecH}, {"ACscH", ACscH},
};

// On the axes: inside and beyond +-1 (where the cuts start), on both sides of 0.
const double kAxisParts[] = {-7.5,  -2.0, -1.25, -0.75, -0.5, -0.125,
                             0.125, 0.5,  0.75,  1.25,  2.0,  7.5};

// 1/z = conj(z) / |z|^2, which keeps the sign of a zero part (flipped for the imaginary one).
Complex Inverse(const Complex& z) {
    const double n = z.re * z.re + z.im * z.im;
    return {z.re / n, -z.im / n};
}

double Distance(const Complex& a, const Complex& b) {
    return std::hypot(a.re - b.re, a.im - b.im) / std::max(1e-300, std::hypot(b.re, b.im));
}

std::string Point(const char* name, const Complex& z) {
    char text[96];
    std::snprintf(text, sizeof text, "%s(%s%g, %s%gi)", name, std::signbit(z.re) ? "-" : "+",
                  std::fabs(z.re), std::signbit(z.im) ? "-" : "+", std::fabs(z.im));
    return text;
}

// The axis points with a signed zero part, and beside each the point a hair off the axis on
// the side that sign names.
struct SidePoint {
    Complex onAxis;
    Complex nearby;
};

std::vector<SidePoint> AxisPoints() {
    std::vector<SidePoint> points;
    for (double v : kAxisParts) {
        for (double zero : {0.0, -0.0}) {
            const double hair = std::copysign(1e-200, zero);
            points.push_back({{v, zero}, {v, hair}});
            points.push_back({{zero, v}, {hair, v}});
        }
    }
    return points;
}

TEST(BranchCuts, AZeroPartTakesTheSideItsSignNames) {
    for (const Named& row : kCutFunctions) {
        for (const SidePoint& p : AxisPoints()) {
            const Complex onAxis = row.f(p.onAxis);
            const Complex nearby = row.f(p.nearby);
            EXPECT_LE(Distance(onAxis, nearby), 1e-14)
                << Point(row.name, p.onAxis) << " = " << onAxis.re << "," << onAxis.im
                << " but beside it " << nearby.re << "," << nearby.im;
        }
    }
}

TEST(BranchCuts, ReciprocalInversesAreTheirIdentitiesOnAndOffTheCuts) {
    struct Identity {
        Named f;
        Function base;  // f(z) = base(1/z)
    };
    const Identity identities[] = {
        {{"ASec", ASec}, ACos},    {{"ACsc", ACsc}, ASin},    {{"ACtg", ACtg}, ATan},
        {{"ASecH", ASecH}, ACosH}, {{"ACscH", ACscH}, ASinH}, {{"ACtgH", ACtgH}, ATanH},
    };
    std::vector<Complex> points;
    for (const SidePoint& p : AxisPoints())
        points.push_back(p.onAxis);
    for (double re : {-3.0, -0.6, 0.2, 0.9, 1.7})
        for (double im : {-2.5, -0.4, 0.3, 1.1})
            points.emplace_back(re, im);
    for (const Identity& identity : identities) {
        for (const Complex& z : points) {
            const Complex got = identity.f.f(z);
            const Complex want = identity.base(Inverse(z));
            EXPECT_LE(Distance(got, want), 4e-16)
                << Point(identity.f.name, z) << " = " << got.re << "," << got.im << " but "
                << want.re << "," << want.im;
        }
    }
}

// The values a user sees for real arguments: the function library passes x - 0i to the
// inverse functions, so these are the lower sides of the cuts.
TEST(BranchCuts, NamedValuesOnTheLowerSide) {
    constexpr double kAcosh2 = 1.3169578969248167086;  // ln(2 + sqrt 3)
    constexpr double kPi = 3.141592653589793;
    struct Row {
        Named f;
        double x;
        Complex expected;
    };
    const Row rows[] = {
        {{"ASin", ASin}, 2.0, {kPi / 2, -kAcosh2}},
        {{"ACosH", ACosH}, 0.5, {0.0, -kPi / 3}},
        {{"ASecH", ASecH}, 2.0, {0.0, kPi / 3}},  // ACosH(1/(2 - 0i)) = ACosH(0.5 + 0i)
        {{"ASecH", ASecH}, -2.0, {0.0, 2 * kPi / 3}},
        {{"ASec", ASec}, 0.5, {0.0, -kAcosh2}},  // ACos(2 + 0i)
        {{"ACsc", ACsc}, 0.5, {kPi / 2, kAcosh2}},
        {{"ACtgH", ACtgH}, 0.5, {0.5493061443340548, kPi / 2}},
    };
    for (const Row& row : rows) {
        const Complex z(row.x, -0.0);
        const Complex got = row.f.f(z);
        EXPECT_LE(Distance(got, row.expected), 4e-16)
            << Point(row.f.name, z) << " = " << got.re << "," << got.im;
    }
}

}  // namespace
