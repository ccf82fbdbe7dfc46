#pragma once
// Number texts as the grid tools show them ("###,###,##0", "#,###,###,##0.00", "0.00").
#include <QString>

// `v` with `decimals` decimals and, when `grouped`, thousands separators; "-" before negatives.
QString fnNumberText(double v, int decimals, bool grouped = true);

// A number written with or without thousands separators ("1,234" is 1234); 0 when it is none.
// `ok` tells whether the text was a number.
double fnNumberValue(const QString& text, bool* ok = nullptr);

// The whole number nearest to x, halves going to the even one.
long long fnNearest(double x);
