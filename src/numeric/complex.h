#pragma once
// Complex: the payload of COMPLEX cells and the element type of vectors and matrices.
// Two doubles, real part then imaginary part. Arithmetic follows the textbook rules;
// division uses Smith's method so that no intermediate product overflows needlessly.

class Complex {
public:
    double re = 0.0;
    double im = 0.0;

    constexpr Complex() = default;
    // A real number converts to re + 0i wherever a complex one is expected.
    constexpr Complex(double real, double imaginary = 0.0) : re(real), im(imaginary) {}  // NOLINT

    constexpr bool IsZero() const { return re == 0.0 && im == 0.0; }
    // True when the imaginary part is exactly zero (either sign), so the value is real.
    constexpr bool IsReal() const { return im == 0.0; }

    Complex& operator+=(const Complex& other);
    Complex& operator-=(const Complex& other);
    Complex& operator*=(const Complex& other);
    Complex& operator/=(const Complex& other);
};

Complex operator-(const Complex& z);
Complex operator+(const Complex& a, const Complex& b);
Complex operator-(const Complex& a, const Complex& b);
Complex operator*(const Complex& a, const Complex& b);
Complex operator*(const Complex& a, double x);
Complex operator*(double x, const Complex& a);
// Smith's division. A zero divisor gives NaN parts; callers that must refuse it check first.
Complex operator/(const Complex& a, const Complex& b);
Complex operator/(const Complex& a, double x);
Complex operator/(double x, const Complex& b);
// Both parts equal (so -0.0 equals 0.0).
bool operator==(const Complex& a, const Complex& b);
bool operator!=(const Complex& a, const Complex& b);

// Modulus by the scaled hypotenuse: no overflow for parts near the double range.
double Abs(const Complex& z);
// Angle in (-pi, pi]; a negative zero imaginary part counts as zero, so Arg(-1) is pi.
double Arg(const Complex& z);
Complex Conj(const Complex& z);
// r * (cos theta + i sin theta), theta in radians.
Complex Polar(double r, double theta);
// i * z, exactly (a rotation: no rounding).
Complex TimesI(const Complex& z);
// -i * z, exactly.
Complex TimesMinusI(const Complex& z);
// 1 / z by Smith's division, except that an infinite z (either part infinite) gives 0.
Complex Reciprocal(const Complex& z);
