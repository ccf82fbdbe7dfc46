#pragma once
// The printed combined in/out/stock statement (KNTQ08HV_1 with neither "Excel" nor "실물") as plain
// rules over what the panel's boxes hold: the period kind it asks for; the checks, the forced
// changes and their boxes, in the order met; the report of the choice with its title and
// sub-level marker; and the values it hands the report, position by position in the order added.
// The panel reads its boxes into these and applies the answers box by box.
#include <QList>
#include <QString>
#include <utility>

#include "reports/common/org_level.h"

namespace reports::inout {

// optKNTQ08HV_1 by its index; none chosen counts as by yarn kind.
enum StockGrouping { kStockByCustomer = 0, kStockBySalesTeam = 1, kStockByYarnKind = 2 };

struct StockStatementInput {
    int grouping = kStockByCustomer; // -1 none chosen
    // the grouping list CBOGUBUN_LIST as org.level, the customer, the three organisation lists
    // and the style's PO, trimmed
    reports::OrgLevelInput org;
    int yarnLevel = -1; // CBOSJ_LIST: 0 blank, 1 "거래처" ... 7 "S/#", -1 none
    bool summary = false, detail = false; // "현황", "세부"
    QString styleNo;                      // the style number box, trimmed
    QString salesTeamName;                // the sales team's name, trimmed ("" none)
};

// The grouping list's entry of one style over the month, and the yarn-kind list's blank entry.
inline constexpr int kStockStyleEntry = 5;

// The kind fnCheckReportPeriod is asked for: 2 monthly for one style by the customer grouping,
// else 1 daily.
int fnStockStatementPeriodKind(const StockStatementInput& in);

// What the panel does after a box: the change, or where the focus goes when the run ends.
enum class StockChange { None, UntickDetail, UntickSummary, TickSummary, TickDetail, ListToStyle, ChooseYarnKind };
enum class StockFocus { None, Customer, Dept, Part, Style, YarnLevel, Date };

// One box: a warning that ends the run (a failed check), or an information box ("조건 변경",
// OK only) with the change made after it.
struct StockStatementBox {
    QString text, title;
    bool warning = false;
    StockChange change = StockChange::None;
    StockFocus focus = StockFocus::None;
};

// The parameter list a report takes.
enum class StockFamily { None, Style, Summary, Plain, SalesTeam, YarnKind };

struct StockStatementPlan {
    QList<StockStatementBox> boxes; // in the order shown
    bool ends = false;              // a check refused, or the yarn-kind level was left blank
    QString reportId;               // "" when no report matches (the frame's "조건 오류")
    QString title, subLevel;        // TT_NAME (with the sales-team prefix) and TT_SUB
    int level = 0;                  // the level number the reports carry (0 none)
    StockFamily family = StockFamily::None;
    StockStatementInput after;      // the boxes as the changes leave them
};

StockStatementPlan fnStockStatementPlan(const StockStatementInput& in);

// The conditions the reports receive, as texts the parameters take.
struct StockStatementValues {
    QString from, to;             // the monthly period (one style's statement)
    QString date;                 // the query date
    QString scope, workKind, progress;
    QString customer, style;      // the customer's code, the style's PO
    QString salesTeam, buyer, buyerDivision;
    int groupingList = -1;        // CBOGUBUN_LIST's index after the changes
};

// The values in the order added, several to one position following each other (a report reads
// a position's last); the organisation codes by the cascade of the plan's input.
QList<std::pair<int, QString>> fnStockStatementParameters(const StockStatementPlan& plan, const StockStatementValues& v);

// The statement by yarn kind with the physical stock of one day (KNTQ08HV_1 with "실물"): its
// boxes in the order met (the blank level list while "사종별" is chosen, "세부" ticked, a level
// chosen, the customer of "업체"), the report of the level with its title (TT_NAME) and sub-level
// marker (TT_SUB), and in `level` its grouping code, 1 to 6. The date is refused empty.
StockStatementPlan fnRealStockPlan(const StockStatementInput& in, bool dateEmpty);

// Its values in the order added: 1 the date, 2 the work kind, 3 the customer, 4 the style's PO, at
// the level "거래처" 3 and 4 each given "0" and then "" (all customers), 5 the grouping code.
QList<std::pair<int, QString>> fnRealStockParameters(const StockStatementPlan& plan, const StockStatementValues& v);

} // namespace reports::inout
