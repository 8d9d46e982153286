#pragma once
// The n-th root of a real number for a whole n, rounded about once.

// a^(1/n) for a whole n != 0 (|n| <= 1000) and a >= 0: the power function's estimate with
// one Newton step on root^n - a in double-double. Other n (or a huge |n|) give pow(a, 1/n),
// whose rounding of 1/n costs |ln a / n| ulp.
double NthRoot(double a, double n);
