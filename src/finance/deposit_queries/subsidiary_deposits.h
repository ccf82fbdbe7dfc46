#pragma once
// The subsidiary's monthly deposits (KNTQ0708_1): its deposits of MK_INCOME_WS per billing month,
// deposit date, style and fabric, with each row's dong sums and both rates (the billing rate of the
// month's last day, the deposit-day rate VND_2), converted by the rule of deposit_query_rules.h;
// day and month subtotal rows and the grand total. Only reads; every value is bound.
#include <QString>
#include <optional>
#include <vector>

#include "finance/deposit_queries/deposit_status.h"

namespace db {
class DbSession;
}

namespace finance {

inline const QString kSubsidiary = QStringLiteral("0003");

struct SubsidiaryConditions {
    QString month;          // "YYYY/MM" or empty
    QString poNo;           // style or empty
    QString customer = kSubsidiary;
    QString date;           // one deposit date or empty
    DepositNote note = DepositNote::All;
    bool exchange = false;  // 환차손익 조회
    bool usd = false;       // the exchange view in dollars
};

// One result row: a billing month, customer, deposit date, style and fabric.
struct SubsidiaryRow {
    QString month, name, date, style, wsName, customer;
    long long money = 0, tax = 0; // dong sums
    QString vnd, vnd1, vnd2;      // month-end VND and VND_1, deposit-day VND_2 (texts as stored)
    QString exDate() const;       // the month's last day, whose rates bill it
};

// A grid line. Values, in the view's unit (dong, or cents in dollar columns):
//  plain: 0 입금액, 1 입금부가세 (dong), 2 입금액, 3 입금부가세 (USD cents);
//  exchange: 0 기준입금액, 1 기준부가세, 2 기준입금계, 3 입금액, 4 부가세, 5 입금계, 6 환차손익.
struct SubsidiaryLine {
    DepositStatusLine::Kind kind = DepositStatusLine::Data; // Data, Day or Month
    SubsidiaryRow row;   // a data line's row; a subtotal's key is row.date (Day) or row.month (Month)
    long long values[7] = {0, 0, 0, 0, 0, 0, 0};
};

struct SubsidiaryResult {
    std::vector<SubsidiaryLine> lines;
    long long total[7] = {0, 0, 0, 0, 0, 0, 0};
    int rowCount = 0; // result rows
};

// The refusal of the conditions (no month nor style, a month or date that is none); empty when
// they may be queried.
QString fnSubsidiaryRefusal(const SubsidiaryConditions& c);

// The rows the query reads, in its order; nullopt with the error when the statement failed.
std::optional<std::vector<SubsidiaryRow>> fnSubsidiaryRows(db::DbSession& db, const SubsidiaryConditions& c, QString* error);

// The first missing rate among the rows, as the message naming its date: a deposit day without
// VND_2 ("2008/03/05일 입금 환율정보가 없습니다\n환율정보 등록후 다시 조회하십시요!"), else a
// month's last day without the billing rate (VND_1 for the subsidiary; VND for another customer
// in the plain view). A rate of 0 counts as missing. Empty when every rate is there.
QString fnSubsidiaryRateCheck(const std::vector<SubsidiaryRow>& rows, const SubsidiaryConditions& c);

// The grid lines with the subtotals and the grand total.
SubsidiaryResult fnSubsidiaryLines(const std::vector<SubsidiaryRow>& rows, const SubsidiaryConditions& c);

} // namespace finance
