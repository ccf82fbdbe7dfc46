#pragma once
// The statement buttons of the receipts-and-disbursements panel as plain rules over what its
// options hold: the yarn receipt or fabric shipment statement (btnKNTQ08HV_23), the yarn and the
// fabric in/out/stock statements (btnKNTQ08H1, btnKNTQ08HV_2), and the choice of form of the
// combined in/out/stock button (KNTQ08HV_1). The panel reads its boxes into these and applies the
// answers; the tests read them with or without a window.
#include <QString>
#include <QStringList>

namespace reports::inout {

enum class StatementButton {
    Moves,       // btnKNTQ08HV_23: the yarn receipts or the fabric shipments of the day
    YarnStock,   // btnKNTQ08H1
    FabricStock, // btnKNTQ08HV_2
};

// The customer grouping `optBILL` by its index.
enum StatementGrouping { kByCustomers = 0, kByCompany = 1, kByDivision = 2, kBySalesTeam = 3, kByStyle = 4, kByYarnKind = 5 };

struct StatementChoice {
    StatementButton button = StatementButton::Moves;
    int grouping = kByCustomers; // -1 none chosen
    bool fabric = false;         // "원단출고" rather than "원사입고" (Moves only)
    bool detail = false;         // "세부" ticked (Moves only)
    bool summary = false;        // "현황" ticked (the in/out/stock buttons)
    bool buyerOrder = false;     // "BUYER정렬" ticked
};

// The period kind the button asks for (fnCheckReportPeriod): 2 monthly for the fabric statement
// by customer or by style and for the yarn statement by style, else 1 daily.
int fnStatementPeriodKind(const StatementChoice& c);
// "S/# 별" and "사종별" have no receipt or yarn statement: refused before the customer is asked for.
bool fnStatementRefused(const StatementChoice& c);
// Every grouping but "거래처", "영업팀별" and (the fabric statement) "S/# 별" is of one customer.
bool fnStatementNeedsCustomer(const StatementChoice& c);
// The report of the choice; empty where none is (the frame's "조건 오류").
QString fnStatementReportId(const StatementChoice& c);
// The fabric statement of one style over its period takes its own seven values.
inline bool fnStatementOfStyle(const StatementChoice& c)
{
    return c.button == StatementButton::FabricStock && c.grouping == kByStyle;
}

// The conditions the statements pass, texts as the boxes hold them trimmed.
struct StatementValues {
    QString date, customer, style, salesTeam, buyer, buyerDivision;
    // the division and team codes (fnOrgCodes: the headquarters is not sent)
    QString division, team;
    // the chosen member of each group: scope 0 전체 / 1 자체 / 2 외주, work kind 0 전체 / 1 본작업 /
    // 2 샘플, progress 0 전체 / 1 진행 / 2 완료
    int scope = 0, workKind = 0, progress = 0;
    int groupingList = -1; // the list index of CBOGUBUN_LIST, -1 none
};
// The values position by position from 1: fifteen for the receipt and shipment statements, fourteen
// for the in/out/stock statements; the grouping codes placed where each report reads them.
QStringList fnStatementParameters(const StatementChoice& c, const StatementValues& v);

// The three forms of the combined in/out/stock statement.
enum class StockStatementForm { Workbook, RealStock, Printed };
struct StockStatementDispatch {
    StockStatementForm form;
    // the information box shown first ("" none) and the change made after its OK
    QString message;
    bool untickReal = false, chooseDaily = false;
};
// "Excel" wins over "실물" (which is unticked); "실물" is printed for a day only (the daily option
// chosen); neither gives the printed statement.
StockStatementDispatch fnStockStatementDispatch(bool excel, bool real, bool daily);
inline const QString kStockConditionChanged = QStringLiteral("출력 조건 변경");

} // namespace reports::inout
