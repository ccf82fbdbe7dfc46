#pragma once
#include <QString>

namespace report {

// A number pattern as report columns use it: digits written as "#,##0.00" ("," groups thousands,
// "0" is a digit always shown, "#" one shown only when needed), with any text before and after
// ("$#,##0", "0.0%" shows the number, not a hundredfold), and optionally ";text" for what zero
// shows ("#,##0;" leaves zero blank, "#,##0;-" shows a dash).
class NumberFormat {
public:
    static NumberFormat parse(const QString& pattern); // throws ReportError
    QString format(double value) const;

private:
    QString prefix_;
    QString suffix_;
    QString zeroText_;
    bool hasZeroText_ = false;
    bool grouping_ = false;
    int minIntegerDigits_ = 0;
    int minDecimals_ = 0;
    int maxDecimals_ = 0;
};

} // namespace report
