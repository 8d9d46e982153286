#!/usr/bin/env python3
"""Writes tests/engine/data/accuracy_table.txt, the reference values of the accuracy table
(tests/engine/functions_accuracy_table_test.cpp).

Run once from the repository root:  python3 tools/accuracy/make_accuracy_table.py
Needs Python 3 with mpmath. Every value is computed at 60 significant digits and written with
25; the arguments are doubles written so that they read back exactly.

For each function a fixed set of points: ordinary ones, near the zeros and poles, on and
beside the branch cuts (both signs of a zero part), tiny and huge. A point on a cut takes the
side the sign of its zero part names; a real argument of an inverse function beyond its real
domain is taken from below the real axis (x - 0i), one of the square root or the logarithm
from above, as the function library does.
"""
import math
import os

import mpmath as mp

mp.mp.dps = 60
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "tests", "engine", "data", "accuracy_table.txt")
# The side of a cut is taken this far off the axis, relative to the other part: far below
# anything a double can show, even next to a branch point (where it shows as its square root).
HAIR = mp.mpf("1e-60")


def side(v, sign_source, scale):
    """An mpf zero part replaced by a hair on the side its sign names."""
    if v != 0:
        return mp.mpf(v)
    hair = HAIR * (abs(mp.mpf(scale)) if scale != 0 else 1)
    return hair if sign_source > 0 else -hair


def as_mp(arg, real_side):
    """The mpmath number of an argument: a float (real_side: the sign of its imaginary zero
    when the function needs a complex value there, or None) or a (re, im) pair."""
    if isinstance(arg, tuple):
        re, im = arg
        return mp.mpc(side(re, math.copysign(1.0, re), im) if im != 0 and re == 0 else mp.mpf(re),
                      side(im, math.copysign(1.0, im), re) if im == 0 else mp.mpf(im))
    if real_side is None:
        return mp.mpf(arg)
    return mp.mpc(arg, side(0.0, real_side, arg))


def inv(z):
    return 1 / z


def root(a, n):
    """a^(1/n); for a negative real a and an odd whole n the real root, as RootN gives it."""
    if isinstance(a, mp.mpf) and a < 0 and isinstance(n, mp.mpf) and n == int(n) and int(n) % 2:
        return -mp.power(-a, 1 / n)
    return mp.power(a, 1 / n)


# ---- the functions, as the calculator defines them.
# name -> (f, real_side): real_side is the side (+1/-1) on which a real argument outside the
# real domain is taken, or None for functions that need no complex value for reals.
UP, DOWN = 1, -1
FUNCTIONS = {
    "Sqrt": (mp.sqrt, UP),
    "Exp": (mp.exp, None),
    "Ln": (mp.log, UP),
    "Log10": (lambda z: mp.log(z) / mp.log(10), UP),
    "ALog": (lambda x: mp.power(10, x), None),
    "Lnp1": (lambda x: mp.log1p(x), None),
    "Expm": (lambda x: mp.expm1(x), None),
    "Sin": (mp.sin, None), "Cos": (mp.cos, None), "Tan": (mp.tan, None),
    "Ctg": (mp.cot, None), "Sec": (mp.sec, None), "Csc": (mp.csc, None),
    "SinH": (mp.sinh, None), "CosH": (mp.cosh, None), "TanH": (mp.tanh, None),
    "CtgH": (mp.coth, None), "SecH": (mp.sech, None), "CscH": (mp.csch, None),
    "ASin": (mp.asin, DOWN), "ACos": (mp.acos, DOWN), "ATan": (mp.atan, DOWN),
    "ACtg": (lambda z: mp.atan(inv(z)), DOWN), "ASec": (lambda z: mp.acos(inv(z)), DOWN),
    "ACsc": (lambda z: mp.asin(inv(z)), DOWN),
    "ASinH": (mp.asinh, DOWN), "ACosH": (mp.acosh, DOWN), "ATanH": (mp.atanh, DOWN),
    "ACtgH": (lambda z: mp.atanh(inv(z)), DOWN), "ASecH": (lambda z: mp.acosh(inv(z)), DOWN),
    "ACscH": (lambda z: mp.asinh(inv(z)), DOWN),
    "Gamma": (mp.gamma, None),
    "Psi": (mp.digamma, None),
    "!": (lambda x: mp.gamma(x + 1), None),
    "Deg2Rad": (lambda x: x * mp.pi / 180, None),
    "Rad2Deg": (lambda z: z * 180 / mp.pi, None),
    "Abs": (abs, None),
    "Arg": (lambda z: mp.arg(z), None),
    "Norm": (lambda z: mp.re(z) ** 2 + mp.im(z) ** 2, None),
    "1/": (lambda z: 1 / z, None),
    "^2": (lambda z: z * z, None),
    "^": (lambda a, b: mp.power(a, b), UP),
    "RootN": (lambda a, n: root(a, n), UP),
    "Polar": (lambda r, t: mp.mpc(r * mp.cos(t), r * mp.sin(t)), None),
}

CIRCULAR = ["Sin", "Cos", "Tan", "Ctg", "Sec", "Csc"]
INVERSE_CIRCULAR = ["ASin", "ACos", "ATan", "ACtg", "ASec", "ACsc"]


def negatives(values):
    return [v for x in values for v in (x, -x)]


GENERIC = [1e-300, 2.5e-20, 1e-8, 0.1, 0.5, 0.75, 1.0, 1.25, 2.0, 3.0, 10.0, 30.5, 100.0, 1e5,
           1e20, 1e300]
NEAR_ONE = [0.9999999999999999, 1.0000000000000002]
TRIG = [1e-300, 1e-8, 0.5, 1.0, 1.5707963267948966, 3.141592653589793, 6.283185307179586, 10.0,
        100.0, 355.0, 1e5, 1e22, 1e300]
HYPERBOLIC = [1e-300, 1e-8, 0.5, 1.0, 3.0, 20.0, 100.0, 700.0]
UNIT = [1e-300, 1e-8, 0.5, 0.7071067811865476, 0.8660254037844386, 0.9999999999999999, 1.0]
BEYOND_ONE = [1.0000000000000002, 1.5, 2.0, 10.0, 1e20, 1e300]
INSIDE_ONE = [1e-300, 1e-8, 0.5, 0.9999999999999999]

COMPLEX = [(0.3, 0.4), (-0.3, 0.4), (0.3, -0.4), (-0.3, -0.4), (2.0, 3.0), (-2.0, 3.0),
           (2.0, -3.0), (-2.0, -3.0), (1e-8, 1e-8), (1e-300, 3e-300), (0.5, 1e-10), (1.0, 1e-10),
           (1e-10, 1.0000000001), (-1.0, -1e-10), (20.0, 30.0), (-37.0, 41.0), (1e20, -1e20),
           (-1e300, 1e300)]
# On the imaginary axis, with both signs of the zero real part: the cuts there, from both
# sides. (A complex value with a zero imaginary part is a real one in the calculator: the
# cuts along the real axis are met by the real arguments.)
ON_AXES = [(z, y) for y in (2.0, 0.5, -0.5, -2.0) for z in (0.0, -0.0)]

GAMMA_REAL = [1e-300, 1e-8, 0.001, 0.5, 1.4616321449683622, 1.5, 2.5, 3.0, 5.0, 10.1, 22.0, 23.0,
              50.5, 100.3, 170.5, 171.0, -0.5, -1.5, -2.5, -0.999999, -1.000001, -10.3, -100.5,
              -170.5, -1e-8]
PSI_REAL = [1e-300, 1e-8, 0.001, 0.5, 1.0, 1.4, 1.4616321449683622, 1.4616321449683625, 1.5, 2.0,
            2.5, 5.0, 9.99, 10.0, 30.5, 1e5, 1e15, 1e300, -0.5, -1.5, -2.3, -0.999999, -1.000001,
            -11.714285714285714, -100.5, -1e-8, -1e15 - 0.5]
GAMMA_COMPLEX = [(-0.4, -2.7), (0.5, 0.5), (1.0, 1.0), (0.0, 1.0), (3.0, -4.0), (20.0, 5.0),
                 (-10.3, 2.0), (0.001, 0.001), (-7.5, 0.001), (100.0, 1.0), (0.25, 30.0),
                 (-0.5, 300.0), (150.0, 50.0), (-20.3, 0.01), (1.4616321449683622, 0.001),
                 (-2.5, -1.0), (170.0, 10.0), (5.0, 100.0), (-50.5, 3.0), (0.3, -0.2)]

SPECIAL_SINES = [0.0, 0.5, 0.7071067811865476, 0.8660254037844386, 1.0]
SPECIAL_TANGENTS = [0.0, 0.5773502691896257, 1.0, 1.7320508075688772, 2.0]
SPECIAL_SECANTS = [1.0, 1.1547005383792515, 1.4142135623730951, 2.0]


def points():
    """(function, mode, [arguments]) for every row of the table."""
    rows = []

    def add(name, args_list, mode="rad"):
        for a in args_list:
            rows.append((name, mode, a if isinstance(a, list) else [a]))

    add("Sqrt", negatives(GENERIC) + NEAR_ONE + COMPLEX + ON_AXES)
    add("Exp", negatives([1e-300, 2.5e-20, 1e-8, 0.5, 1.0, 20.0, 100.0, 700.0]) + [709.7, -740.0]
        + COMPLEX[:16] + ON_AXES)
    for name in ("Ln", "Log10"):
        add(name, negatives(GENERIC) + NEAR_ONE + COMPLEX + ON_AXES)
    add("ALog", [-300.0, -5.5, -1e-20, 1e-20, 0.5, 2.0, 3.0, 15.3, 300.0])
    add("Lnp1", [-0.999999, -0.5, -1e-20, 1e-300, 1e-8, 0.5, 1.0, 100.0, 1e300])
    add("Expm", [-700.0, -1.0, -1e-8, -1e-300, 1e-20, 1e-8, 0.5, 1.0, 20.0, 700.0])
    for name in CIRCULAR:
        add(name, negatives(TRIG) + COMPLEX[:16] + ON_AXES)
    for name in ("SinH", "CosH", "TanH", "CtgH", "SecH", "CscH"):
        add(name, negatives(HYPERBOLIC) + COMPLEX[:16] + ON_AXES)
    for name in ("ASin", "ACos"):
        add(name, negatives(UNIT) + negatives(BEYOND_ONE) + COMPLEX + ON_AXES)
    add("ATan", negatives(GENERIC) + COMPLEX + ON_AXES)
    add("ACtg", negatives(GENERIC) + [0.0] + COMPLEX + ON_AXES)
    for name in ("ASec", "ACsc"):
        add(name, negatives([1.0] + BEYOND_ONE) + negatives(INSIDE_ONE) + COMPLEX + ON_AXES)
    add("ASinH", negatives(GENERIC) + COMPLEX + ON_AXES)
    add("ACosH", [1.0] + BEYOND_ONE + [0.9999999999999999, 0.5, 0.0, -0.5, -1.0, -2.0, -1e300]
        + COMPLEX + ON_AXES)
    add("ATanH", negatives([1e-300, 1e-8, 0.5, 0.9999999999999999]) + negatives(BEYOND_ONE)
        + COMPLEX + ON_AXES)
    add("ACtgH", negatives(BEYOND_ONE) + negatives(INSIDE_ONE) + [0.0] + COMPLEX + ON_AXES)
    add("ASecH", INSIDE_ONE + [1.0] + BEYOND_ONE + negatives([0.5, 2.0, 1e300]) + COMPLEX + ON_AXES)
    add("ACscH", negatives(GENERIC) + COMPLEX + ON_AXES)
    add("Gamma", GAMMA_REAL + GAMMA_COMPLEX)
    add("Psi", PSI_REAL + GAMMA_COMPLEX)
    add("!", [0.0, 5.0, 12.0, 13.0, 20.0, 0.5, 2.5, 100.3, 169.5, -0.5, -2.5, -10.3])
    add("Deg2Rad", negatives([1e-300, 0.5, 30.0, 45.0, 90.0, 180.0, 1e5, 1e300]))
    add("Rad2Deg", negatives([1e-300, 0.5, 1.0, 3.141592653589793, 1e5, 1e300]) + COMPLEX[:8])
    add("Abs", negatives([1e-300, 0.5, 3.0, 1e300]) + COMPLEX)
    add("Arg", COMPLEX + ON_AXES)
    add("Norm", negatives([1e-100, 0.5, 3.0, 1e100]) + COMPLEX[:16])
    add("1/", negatives([1e-300, 0.1, 3.0, 1e300]) + COMPLEX)
    add("^2", negatives([1e-150, 0.1, 3.0, 1e150]) + COMPLEX[:16])
    add("^", [[2.0, 0.5], [10.0, -3.5], [1e5, 20.5], [0.5, 1e-10], [3.0, 100.0], [1e-300, 0.5],
              [(2.0, 1.0), (0.5, -0.25)], [(-0.3, 0.7), 1.5], [(-8.0, 0.1), (0.25, 0.2)], [(1e-8, 1e-8), 3.0],
              [(0.0, 1.0), (2.0, 0.0)], [(1.5, -2.25), (-1.1, 2.2)]])
    add("RootN", [[27.0, 3.0], [1e300, 3.0], [2.0, 2.0], [1e-300, 7.0], [100.0, 0.5], [8.0, -3.0],
                  [1000.0, 3.0], [0.001, 3.0], [5.0, 10.0], [-8.0, 3.0], [1e-300, -2.0],
                  [7.0, 999.0], [(-8.0, 1.0), 3.0], [(2.0, 2.0), (0.5, 0.5)]])
    add("Polar", [[2.0, 0.5], [1.0, 3.141592653589793], [1e-300, 1.0], [1e300, -2.0],
                  [3.0, 1e5]])

    # Degree mode.
    multiples = [float(k) for k in range(-720, 721, 15)]
    others = [0.5, 1e-300, 1e-8, 89.99999999999999, 90.00000000000001, 179.5, -179.5, 12345.678,
              1e6 + 0.1, 1e20, 1e300, 359.99999999999994, 33.3, -0.25]
    for name in CIRCULAR:
        add(name, multiples + others, "deg")
    sines = negatives(SPECIAL_SINES) + [0.1, 0.25, 0.99, 1e-300] + negatives([2.0, 1e300])
    add("ASin", sines, "deg")
    add("ACos", sines, "deg")
    add("ATan", negatives(SPECIAL_TANGENTS) + [0.1, 1e-300, 1e5, 1e300], "deg")
    add("ACtg", negatives(SPECIAL_TANGENTS) + [0.1, 1e-300, 1e5, 1e300], "deg")
    secants = negatives(SPECIAL_SECANTS) + [1.5, 10.0, 1e300] + negatives([0.5, 1e-8])
    add("ASec", secants, "deg")
    add("ACsc", secants, "deg")
    add("SinH", [1.0, -30.0, 200.0], "deg")
    add("CosH", [1.0, 30.0], "deg")
    add("ASinH", [1.0, -2.0], "deg")
    add("ACosH", [2.0, 0.5], "deg")
    return rows


# ---- references

def exact_degrees(name, x):
    """sin, cos, ... of x degrees with exact zeros, ones and poles."""
    r = mp.fmod(mp.mpf(x), 360)
    if r % 90 == 0:
        q = int(r / 90) % 4
        s, c = [0, 1, 0, -1][q], [1, 0, -1, 0][q]
    else:
        a = r * mp.pi / 180
        s, c = mp.sin(a), mp.cos(a)
    s, c = mp.mpf(s), mp.mpf(c)
    num, den = {"Sin": (s, 1), "Cos": (c, 1), "Tan": (s, c), "Ctg": (c, s), "Sec": (1, c),
                "Csc": (1, s)}[name]
    if den == 0:
        return None  # a pole
    return mp.mpf(num) / den


def digits_for(margs):
    """Working precision for these arguments: mpmath's complex inverse functions lose about
    as many digits as the arguments' decimal exponents to cancellation (asin(1e-300 + 3e-300i)
    has no imaginary part below 400 digits)."""
    exponent = 0
    for a in margs:
        for part in (mp.re(a), mp.im(a)):
            if part != 0:
                exponent = max(exponent, abs(int(mp.log10(abs(part)))))
    return 60 + 2 * exponent


def settled(compute, margs=()):
    """compute() at rising precision until two results agree to 30 digits."""
    previous = None
    start = digits_for(margs)
    for dps in (start, start + 60, 2 * start + 120, 4 * start + 240):
        with mp.workdps(dps):
            value = compute()
        if previous is not None and abs(value - previous) <= abs(value) * mp.mpf("1e-30"):
            return value
        previous = value
    return previous


def arguments(name, args):
    """The mpmath arguments: a real argument is taken off the axis (on the function's side)
    only where the function has no real value there."""
    f, real_side = FUNCTIONS[name]
    plain = [mp.mpc(*a) if isinstance(a, tuple) else mp.mpf(a) for a in args]
    if real_side is None or any(isinstance(a, tuple) for a in args):
        return [as_mp(a, real_side) if isinstance(a, tuple) else p for a, p in zip(args, plain)]
    try:
        if isinstance(f(*plain), mp.mpf):
            return plain
    except (ZeroDivisionError, ValueError):
        pass
    return [as_mp(a, real_side) for a in args]


def reference(name, mode, args):
    """(value, condition number) or (None, None) for a refused result."""
    f, _ = FUNCTIONS[name]
    if mode == "deg" and name in CIRCULAR:
        value = exact_degrees(name, args[0])
        if value is None:
            return None, None
        radian_form = {"Sin": mp.sin, "Cos": mp.cos, "Tan": mp.tan, "Ctg": mp.cot, "Sec": mp.sec,
                       "Csc": mp.csc}[name]
        g = lambda t: radian_form(t * mp.pi / 180)
        return value, condition(g, [mp.mpf(args[0])], value)
    if mode == "deg" and name in ("SinH", "CosH"):
        # The hyperbolic functions take the argument converted by pi * x / 180 in doubles.
        margs = [mp.mpf(math.pi * args[0] / 180.0)]
        g = f
    elif name == "ACtg" and args[0] == 0.0:
        # atan(1/x) at x = +-0: the limit from that side of 0.
        value = math.copysign(1.0, args[0]) * mp.pi / 2
        return (value * 180 / mp.pi if mode == "deg" else value), mp.mpf(0)
    elif mode == "deg":
        margs = arguments(name, args)
        g = lambda *a: f(*a) * 180 / mp.pi
    else:
        margs = arguments(name, args)
        g = f
    value = settled(lambda: g(*margs), margs)
    if name == "Gamma":
        return value, settled(lambda: abs(margs[0] * mp.digamma(margs[0])), margs)
    if name == "!":
        return value, settled(lambda: abs((margs[0] + 1) * mp.digamma(margs[0] + 1)), margs)
    if name == "Psi":
        return value, settled(lambda: abs(margs[0] * trigamma(margs[0]) / value), margs)
    return value, condition(g, margs, value)


def trigamma(z):
    # mpmath's own series is slow far out on the negative axis: reflect there.
    if mp.re(z) < 0:
        return (mp.pi / mp.sin(mp.pi * z)) ** 2 - mp.psi(1, 1 - z)
    return mp.psi(1, z)


def condition(f, margs, value):
    """max over the arguments a of |a df/da| / |f|, by a central difference along a itself
    (so that a point beside a cut stays on its side)."""
    if value == 0:
        return mp.inf
    eps = mp.mpf("1e-25")
    worst = mp.mpf(0)
    for i, a in enumerate(margs):
        if a == 0:
            continue
        up = list(margs)
        down = list(margs)
        up[i] = a * (1 + eps)
        down[i] = a * (1 - eps)
        try:
            change = settled(lambda: f(*up) - f(*down), up)
        except (ZeroDivisionError, ValueError):
            continue
        worst = max(worst, abs(change) / (2 * eps * abs(value)))
    return worst


def fmt_arg(a):
    if isinstance(a, tuple):
        return "{},{}".format(repr(a[0]), repr(a[1]))
    return repr(a)


def fmt_value(v, size):
    # A part below 1e-25 of the whole is the hair of a side: the true part is 0.
    if v == 0 or abs(v) < size * mp.mpf("1e-25"):
        return "0"
    return mp.nstr(v, 25, min_fixed=1, max_fixed=0)


def main():
    lines = [
        "# Reference values of the accuracy table (tests/engine/functions_accuracy_table_test.cpp).",
        "# Computed once by tools/accuracy/make_accuracy_table.py with Python {} and mpmath {} at".format(
            ".".join(map(str, __import__("sys").version_info[:3])), mp.__version__),
        "# 60 significant digits (mp.dps = 60), written with 25. Arguments are doubles that read back",
        "# exactly; a real one stands alone, a complex one is re,im (signed zeros kept).",
        "# Columns: function  mode  arguments...  =  reference re  reference im  condition",
        "# where condition is max |a df/da| / |f| over the arguments a, and a reference of",
        "# \"invalid\" means the calculator refuses the result (a pole).",
    ]
    count = 0
    for name, mode, args in points():
        value, cond = reference(name, mode, args)
        head = "{} {} {} =".format(name, mode, " ".join(fmt_arg(a) for a in args))
        if value is None:
            lines.append(head + " invalid")
            count += 1
            continue
        value = mp.mpc(value)
        size = abs(value)
        # Beyond the double range (or below its normal numbers) there is nothing to compare.
        if size > mp.mpf("1.7976931348623157e308") or (size != 0 and size < mp.mpf("2.3e-308")):
            continue
        lines.append("{} {} {} {}".format(head, fmt_value(value.real, size), fmt_value(value.imag, size),
                                          mp.nstr(cond, 3)))
        count += 1
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote", count, "rows to", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
