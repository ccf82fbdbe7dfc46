/*
 * Runs a stored procedure for one date and the chosen customer, sales team, buyer and division,
 * and shows a row per record with shipped and remaining figures by fabric group. The constructor
 * builds the condition boxes and the two-row grid head, then the combo and default methods fill
 * them. A query joins the condition codes into an EXEC text, opens it and hands the records to the
 * fill method. That method writes the rows and, from the same pass, the day's and the month's
 * total rows and the two total boxes in the panel.
 */
#include "queries/fabric/KNTQ0103.h"

#include <QGridLayout>
#include <array>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/labels.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "data/binding/fills.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "fabric/report_groups.h"
#include "gridtools/grid_heads.h"
#include "gridtools/number_text.h"
#include "platform/clock.h"
#include "queries/common/conditions.h"
#include "queries/fabric/customer_requirement.h"

namespace {

// The grid head, the spans and the colours below are laid out for seven groups, in columns 2 to
// 15. Another group count would need those column numbers changed too.
constexpr int kGroups = fabric::kReportGroupCount;
const QString kKg = QStringLiteral("#,###.0");
const QColor kDayColour(240, 240, 240);
const QColor kMonthColour(239, 224, 224);

const gridtools::GridHead kColumns[] = {
    {"", 9},          {"금일출고", 6.5}, {"잔 량", 6.5}, {"금일출고", 6.5}, {"잔량", 6.5},  {"금일출고", 6.5},
    {"잔 량", 6.5},   {"금일출고", 6.5}, {"잔 량", 6.5}, {"금일출고", 6.5}, {"잔 량", 6.5}, {"금일출고", 6.5},
    {"잔량", 6.5},    {"금일출고", 6.5}, {"잔량", 6.5},  {"일 계", 7},      {"월 계", 7.5},
};

queries::QueryFrameShape frameShape()
{
    queries::QueryFrameShape s;
    s.navigator = false;
    s.panelHeight = 900;
    return s;
}

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

// A field as an exact number; no number (an empty one too) is 0.
data::Decimal number(const QString& t) { return data::Decimal::parse(t).value_or(data::Decimal(0)); }
// Rounds to two decimals only for display. Sums are kept as exact decimals, so rounding in the
// cells never adds up into the totals.
QString shown(const data::Decimal& d) { return ::fnFormatPattern(d.text(2).toDouble(), kKg); }

// The box is disabled because its figure is a result: sbFill writes it after a query and
// sbForm_Default puts it back to 0.
cFloat* totalBox(QWidget* parent, const char* name)
{
    auto* b = new cFloat(parent);
    b->setObjectName(QLatin1String(name));
    b->setMaskDecimalPlaces(1);
    b->setMaskDecimalFixed(true);
    b->setMaskShowThousandSep(true);
    b->setEnabled(false);
    return b;
}

} // namespace

KNTQ0103::KNTQ0103() : QueryFrame(QStringLiteral("KNTQ0103"), QStringLiteral("일 (거래처) 소요량 통보일지 조회"), frameShape())
{
    NOWDate = conditionDate("NOWDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    CBOsTEAM_NAME = conditionCombo("CBOsTEAM_NAME");
    CBOsTEAM_CODE = conditionCombo("CBOsTEAM_CODE", false, true);
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    TXTDIV_NAME = conditionText("TXTDIV_NAME");
    TXTDIV_CODE = conditionText("TXTDIV_CODE", true);
    for (cText* b : {txtCust_NAME, TXTBUY_NAME, TXTDIV_NAME}) b->setIsdicbtn(true);
    TXTCHUL = totalBox(xPanel1, "TXTCHUL");
    TXTJAN = totalBox(xPanel1, "TXTJAN");

    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 일 자"), NOWDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("금 일 출 고"), TXTCHUL);
    controls::sbFormRow(form, 0, 3, QStringLiteral("금 일 잔 량"), TXTJAN);
    controls::sbFormRow(form, 1, 0, QStringLiteral("영업팀"), CBOsTEAM_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("DIVISION"), TXTDIV_NAME);
    // The code boxes have no caption and share one cell. The user works with the name boxes, while
    // the procedure is given the codes.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, CBOsTEAM_CODE, TXTBUY_CODE, TXTDIV_CODE}) form->addWidget(w, 2, 0);
    sbTabChain({NOWDate, txtCust_NAME, CBOsTEAM_NAME, TXTBUY_NAME, TXTDIV_NAME, SS});

    // Two header rows: the customer over both, each group's caption over its two columns, "출고 총
    // 합계" over the day's and the month's shipments.
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(2);
    const QStringList& captions = fabric::fnReportGroupCaptions();
    // The caption set from kColumns is copied to the lower header row before the upper one is
    // overwritten; the other order would lose it. Integer division pairs the columns: 2 and 3 give
    // caption 0, 14 and 15 give caption 6.
    for (int c = 1; c <= kCols; ++c) {
        SS->SetText(c, ss::SpreadHeader + 1, SS->GetText(c, ss::SpreadHeader));
        SS->SetText(c, ss::SpreadHeader, c == 1 ? QStringLiteral("거 래 처") : c <= 15 ? captions[c / 2 - 1] : QStringLiteral("출고 총 합계"));
    }
    SS->AddCellSpan(1, ss::SpreadHeader, 1, 2);
    for (int c = 2; c <= 16; c += 2) SS->AddCellSpan(c, ss::SpreadHeader, 2, 1);
    sbSSColLock(*SS, 16, kDayColour);
    sbSSColLock(*SS, 17, kMonthColour);
    sbSSBlockAlign(*SS, 2, kCols, 0, ss::HAlignRight);
    // this screen's finders give their code column one more character than the other fabric queries'
    queries::sbCustomerBuyerPairs({TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, 10});
}

void KNTQ0103::sbCombo_Init()
{
    sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME, queries::fnSalesTeamStatement());
    queries::sbComboPairFollows(CBOsTEAM_NAME, CBOsTEAM_CODE);
}

void KNTQ0103::sbForm_Default()
{
    NOWDate->setText(today());
    TXTCHUL->setText(QStringLiteral("0"));
    TXTJAN->setText(QStringLiteral("0"));
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) {
        b->setText({});
        b->setModified(false);
    }
    for (ComboBox* c : {CBOsTEAM_NAME, CBOsTEAM_CODE}) c->setListIndex(-1);
}

// The order is that of the procedure's parameters, which are passed by position: date, customer,
// team, buyer, division. Only codes are read, so a name without its code does not narrow the
// query.
QStringList KNTQ0103::fnProcedureValues() const
{
    return {NOWDate->Text().trimmed(), TxtCust_CODE->Text().trimmed(), CBOsTEAM_CODE->Text().trimmed(), TXTBUY_CODE->Text().trimmed(),
            TXTDIV_CODE->Text().trimmed()};
}

QString KNTQ0103::fnProcedureText() const
{
    QStringList q;
    for (const QString& v : fnProcedureValues()) q << fnSqlStr(v);
    return QStringLiteral("EXEC KNTQ0103 ") + q.join(QStringLiteral(", "));
}

void KNTQ0103::fnDataSSQuery()
{
    // When the query does not open, the grid and the totals keep what they showed before.
    if (!fnOpenQuery(fnProcedureText())) return;
    sbFill(fnResultRows(queries::kCustomerLogFields));
}

// Field numbers match grid columns from 1 to 17: the customer, a shipped and remaining pair per
// group, then the day's and the month's totals. Fields from 18 on hold each group's month figure.
// Group 2, for example, uses fields 4 and 5 for the day and 19 for the month.
void KNTQ0103::sbFill(const std::vector<QStringList>& records)
{
    // Indexed by field number, with 0 and 1 left unused. The highest index read is 17 + kGroups,
    // so kCustomerLogFields must be larger than that.
    std::array<data::Decimal, queries::kCustomerLogFields> sums{};
    SS->setReDraw(false);
    SS->setMaxRows(0);
    // With no records one blank row stays above the totals, which then fall on rows 2 and 3.
    if (records.empty()) SS->setMaxRows(1);
    for (const QStringList& f : records) {
        SS->setMaxRows(SS->MaxRows() + 1);
        const int row = SS->MaxRows();
        SS->SetText(1, row, f.value(1));
        for (int c = 2; c <= kCols; ++c) SS->SetText(c, row, shown(number(f.value(c))));
        // Runs past the last grid column, because the groups' month figures appear only in the
        // month row and not on the customer's own row.
        for (int k = 2; k < queries::kCustomerLogFields; ++k) sums[std::size_t(k)] += number(f.value(k));
    }
    SS->setMaxRows(SS->MaxRows() + 1);
    const int day = SS->MaxRows();
    SS->SetText(1, day, QStringLiteral("일 계"));
    for (int c = 2; c <= kCols; ++c) SS->SetText(c, day, shown(sums[std::size_t(c)]));
    data::Decimal shipped, balance;
    // The panel boxes add up the groups' own fields, even for shipped and odd for remaining, while
    // column 16 sums the total that the procedure returns. The two shipped totals agree only if
    // that field is the sum of the groups.
    for (int g = 1; g <= kGroups; ++g) {
        shipped += sums[std::size_t(2 * g)];
        balance += sums[std::size_t(2 * g + 1)];
    }
    TXTCHUL->setText(::fnFormatPattern(shipped.text(2).toDouble(), QStringLiteral("####.0")));
    TXTJAN->setText(::fnFormatPattern(balance.text(2).toDouble(), QStringLiteral("####.0")));

    SS->setMaxRows(SS->MaxRows() + 1);
    const int month = SS->MaxRows();
    SS->SetText(1, month, QStringLiteral("월 계"));
    // A group has one month figure but two columns, so the text goes into both cells and they are
    // joined. Columns 16 and 17 get no text in this row, as the spans from the day row cover them.
    for (int g = 1; g <= kGroups; ++g) {
        const QString m = shown(sums[std::size_t(17 + g)]);
        SS->SetText(2 * g, month, m);
        SS->SetText(2 * g + 1, month, m);
        SS->AddCellSpan(2 * g, month, 2, 1);
    }
    sbSSBlockAlign(*SS, 2, 15, month, ss::HAlignCenter);
    // The day's and the month's shipment totals once each beside both total rows.
    SS->AddCellSpan(16, day, 1, 2);
    SS->AddCellSpan(17, day, 1, 2);
    // Stops at column 15 because columns 16 and 17 already have these two colours from the
    // constructor. The day row thus matches the day column and the month row the month column.
    for (int c = 1; c <= 15; ++c) {
        sbSSCellColor(*SS, c, day, kDayColour.red(), kDayColour.green(), kDayColour.blue());
        sbSSCellColor(*SS, c, month, kMonthColour.red(), kMonthColour.green(), kMonthColour.blue());
    }
    SS->setReDraw(true);
}
