#pragma once
// The deposit status (KNTQ0708): the deposits of MK_INCOME_WS summed per customer, billing month,
// deposit date, style worksheet and order round, with the day, customer and month subtotal rows
// placed by the order chosen and the grand total. Only reads; every value is bound.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
}

namespace finance {

enum class DepositNote { All, KnitFee, Other }; // 전체, 편직료 (not "대납"), 기타금 ("대납")

struct DepositStatusConditions {
    QString month;              // "YYYY/MM" or empty
    QString dateFrom, dateTo;   // "YYYY/MM/DD" or empty
    QString customer, poNo;     // codes or empty
    DepositNote note = DepositNote::All;
    bool byDate = false;        // 입금일순: the deposit date first
};

// The message that refuses the conditions, empty when they may be queried: no month, start date
// nor style; a month or date that is none.
QString fnDepositStatusRefusal(const DepositStatusConditions& c);

// The result rows, 11 fields each (customer code, month or date, customer name, date or month,
// STYLE_NO, WS_NAME, STEP, deposit, VAT, total, buyer); nullopt with the error when it failed.
std::optional<std::vector<QStringList>> fnDepositStatusRows(db::DbSession& db, const DepositStatusConditions& c,
                                                            QString* error);

// One line of the grid: a result row or a subtotal row after it.
struct DepositStatusLine {
    enum Kind { Data, Day, Customer, Month } kind = Data;
    QStringList fields;              // a data row's 11 fields
    QString key;                     // a subtotal's key text (date, customer name, month)
    long long money = 0, tax = 0, total = 0; // whole dong
};

struct DepositStatusSums {
    long long money = 0, tax = 0, total = 0;
};

// The rows with the subtotal rows each break closes, in the order the screen appends them;
// `grand` receives the total over every row.
std::vector<DepositStatusLine> fnDepositStatusLines(const std::vector<QStringList>& rows, bool byDate,
                                                    DepositStatusSums* grand);

// The label of a subtotal kind: "일계", "거래처계", "월계".
QString fnDepositStatusLabel(DepositStatusLine::Kind kind);

} // namespace finance
