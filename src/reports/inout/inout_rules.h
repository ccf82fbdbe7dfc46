#pragma once
// The rules of the receipts-and-disbursements panel as plain functions over what its boxes hold:
// the monthly period, the captions its options give their buttons and the enabling of the
// statement buttons. The panel applies them; the tests read them without a window.
#include <QString>
#include <optional>

namespace reports::inout {

// The monthly period of the date box: the calendar month of its first seven characters.
struct MonthPeriod {
    QString from, to, days;
};
// "YYYY/MM" (or a longer text: its first seven characters) gives its first and last day and the
// day count; a text that names no real month gives nullopt.
std::optional<MonthPeriod> fnMonthPeriod(const QString& dateText);

// What the period fill does with the boxes as they stand.
struct PeriodFill {
    // the date box's new text (cut to its month), when it changes
    std::optional<QString> date;
    // the period boxes' new texts; `from` alone when the month was no real month (the boxes
    // written before the failure keep their text)
    std::optional<QString> from, to, days;
    bool wrongDate = false; // the "조회일자 오류" warning
};
// `code`: the customer's (or, under "외주", the subcontractor's) code. With a code the date box is
// cut to its month and an empty box changes nothing; without one the month is read from the box
// as it stands and the box is left alone.
PeriodFill fnPeriodFill(const QString& code, const QString& dateText);

// The caption of a button padded to the panel's 44 display columns.
QString fnInoutCaption(const QString& caption);

// The order-stock button: by the ticks of "수량" and "금액" and the grouping (0 업체별, 1 품목별,
// 2 영업팀별); nullopt (the caption stays) for no tick or a grouping outside 0 to 2.
std::optional<QString> fnOrderStockCaption(bool quantity, bool amount, int grouping);

// The daily balance button by its grouping (0 업체별, 1 사종별, 2 번수별, 3 영업팀별).
QString fnDailyBalanceCaption(int grouping);

// The warehouse stock button: the stock view (`difference` off) by "전산재고"/"실물재고", the
// difference view by the member of its three.
QString fnWarehouseStockCaption(bool difference, int stockKind, int differenceKind);

// The enabling of the statement buttons by the work kind and the "현황" and "세부" ticks.
struct StatementButtons {
    bool warehouseStock, yarnFabricStatements, yarnReceipt, inOutStock;
};
StatementButtons fnStatementButtons(bool mainWork, bool summary, bool detail);

// The detail box of the daily balance report: with "업체별" and a grouping list that does not
// show "S/#세부" it is ticked and locked; otherwise free and unticked.
struct DetailBox {
    bool enabled, ticked;
};
DetailBox fnDailyBalanceDetail(bool byCustomer, const QString& groupingText);

} // namespace reports::inout
