#pragma once
// The time-value-of-money relations of an annuity: n periods, an interest rate of i percent
// per period, present value pv, payment pmt per period, future value fv; payments at the
// end of each period when the timing flag is 0, at the beginning otherwise. Money paid out
// is negative. With r = i / 100 and q = (1 + r)^n:
//   FV  = -pv q - (1 + r t) pmt (q - 1) / r
//   PMT = r (-fv - q pv) / ((q - 1)(1 + r t))
//   PV  = (-(1 + r t) pmt (q - 1) / r - fv) / q
// At a rate of exactly 0 the relations take their limit ((q - 1) / r tends to n):
// FV = -pv - n pmt, PMT = (-fv - pv) / n, PV = -n pmt - fv.
// Each gives false, leaving out untouched, where the relation has no value: a payment over
// no periods (n = 0, or a beginning-of-period payment at a rate of -100 %), a present value
// at a rate of -100 % (q = 0).

bool TvmFutureValue(double n, double i, double pv, double pmt, double timing, double& out);
bool TvmPayment(double n, double i, double pv, double fv, double timing, double& out);
bool TvmPresentValue(double n, double i, double fv, double pmt, double timing, double& out);
