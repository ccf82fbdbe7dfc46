/*
 * Turns the conditions on the panel into one EXEC statement, reads its rows into memory, adds the
 * totals and fills the grid; printing sends the same five conditions to a report instead. Both
 * paths read the customer and style from their code boxes, which the lookups fill, and not from
 * the text typed beside them. The style key handler therefore guards what either path sees: it
 * empties the confirmed number on each key and sets it again only through a lookup.
 */
#include "queries/yarn/receipts/KNTQ0201.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "app/globals.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/dates.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/number_text.h"
#include "gridtools/subtotals.h"
#include "platform/clock.h"
#include "queries/common/conditions.h"

namespace {

// The order is that of the procedure's fields: field n of a row lands in column n + 1. The totals
// and number formats address the boxes as field 7 and the kilograms as field 8, so moving a column
// means changing those too.
const gridtools::GridHead kColumnsQ0201[] = {
    {"입고일자", 10}, {"거래처", 10}, {"STYLE_NO", 19.62}, {"원사명", 25.37}, {"LOT_NO", 12.83},
    {"입고처", 11.58}, {"BRAND", 9.08}, {"BOX 수", 7.37},  {"중량(Kg)", 9.33},
};

queries::QueryFrameShape frameShapeQ0201()
{
    queries::QueryFrameShape s;
    s.panelHeight = 690;
    s.navigator = false;
    return s;
}

} // namespace

KNTQ0201::KNTQ0201() : QueryFrame(QStringLiteral("KNTQ0201"), QStringLiteral("원사입고 조회"), frameShapeQ0201())
{
    // Print is this screen's own: offered as the rights allow it.
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_PRINT, BTN_EXIT});
    QWidget* top = xPanel1;
    cFromDate = controls::fnConditionDate(top, "cFromDate");
    cToDate = controls::fnConditionDate(top, "cToDate");
    txtCust_NAME = controls::fnConditionText(top, "txtCust_NAME");
    TxtCust_CODE = controls::fnConditionText(top, "TxtCust_CODE", true);
    TXTSTYLE_NO = controls::fnConditionText(top, "TXTSTYLE_NO");
    TXTSTYLE_NO1 = controls::fnConditionText(top, "TXTSTYLE_NO1", true);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO}) b->setIsdicbtn(true);
    auto* kinds = new SSPanel(top);
    kinds->setObjectName(QStringLiteral("SSPanel4"));
    const auto options = queries::fnOptionRow(kinds, {{"OPTR", "본작업"}, {"OPTS", "샘플"}, {"OPTA", "전체"}}, 4);
    OPTR = options[0];
    OPTS = options[1];
    OPTA = options[2];

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 6, 12, 6);
    auto* period = controls::fnPeriodBox(top, cFromDate, cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    form->addWidget(kinds, 0, 6);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTSTYLE_NO1}) form->addWidget(w, 1, 0);

    static_assert(std::size(kColumnsQ0201) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ0201);
    SS->setColHeaderRows(1);
    // Row -1 addresses whole columns, so the alignment also holds for rows that a later query
    // fills.
    SS->Row = -1;
    for (int c = 1; c <= kCols; ++c) {
        SS->Col = c;
        if (c <= 2) SS->setTypeHAlign(ss::HAlignCenter);
        else if (c >= 8) SS->setTypeHAlign(ss::HAlignRight);
    }
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    TXTSTYLE_NO->FindRequest = [this] { TXTSTYLE_NO_FindRequest(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { sbStyle_KeyDown(key); };
    // A number typed and left is looked up as Enter does: any key dropped the confirmed one the
    // query reads, which would list every style under the number shown.
    sbLeaveLooksUpAsEnter(TXTSTYLE_NO, TXTSTYLE_NO1, [this] {
        // The handler writes to the key it is given. Leaving the box has no key to spend, so a
        // local one is passed and its final value dropped.
        int enter = vbKeyReturn;
        sbStyle_KeyDown(enter);
    });
}

void KNTQ0201::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTSTYLE_NO1}) b->setText({});
    OPTR->setValue(true);
}

// With neither of the first two options set the result is empty, which asks for both kinds.
QString KNTQ0201::fnWorkKind() const
{
    if (OPTR->Value()) return QStringLiteral("1");
    if (OPTS->Value()) return QStringLiteral("2");
    return {};
}

// The procedure takes these values by position, so their order is fixed.
QString KNTQ0201::fnProcedureText() const
{
    QStringList quoted;
    for (const QString& v : {cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), TXTSTYLE_NO1->Text(), fnWorkKind()})
        quoted << fnSqlStr(v.trimmed());
    return QStringLiteral("EXEC KNTQ0201\r\n") + quoted.join(QStringLiteral(","));
}

gridtools::SubtotalShape KNTQ0201::fnSumShape()
{
    // Every level always; a total row carries the keys of the group it closes, copied from the
    // row above it.
    gridtools::SubtotalShape shape;
    const QColor text(0, 0, 0);
    // Fields count from 0, and levels run from the innermost group outwards. Each total closes a
    // run of equal keys, so rows must arrive ordered by day, customer and style. The label takes
    // the first field after the repeated keys: a style total repeats fields 0 to 2 and writes its
    // label in field 3.
    shape.levels = {
        {.keys = {2}, .label = QStringLiteral("소    계"), .labelField = 3, .repeatFields = {0, 1, 2}, .back = QColor(230, 230, 230),
         .fore = text, .colourFrom = 2},
        {.keys = {1}, .label = QStringLiteral("거 래 처 계"), .labelField = 2, .repeatFields = {0, 1}, .back = QColor(230, 230, 230),
         .fore = text},
        {.keys = {0}, .label = QStringLiteral("일    계"), .labelField = 1, .repeatFields = {0}, .back = QColor(220, 220, 220),
         .fore = text},
    };
    shape.grandRow = gridtools::SubtotalLevel{.label = QStringLiteral("총    계"), .labelField = 0, .back = QColor(210, 210, 210), .fore = text};
    shape.measures = {{.field = 7, .whole = true}, {.field = 8, .decimals = 2}};
    shape.width = kCols;
    return shape;
}

void KNTQ0201::fnDataSSQuery()
{
    // A query that does not open leaves the grid as it was.
    if (!fnOpenQuery(fnProcedureText())) return;
    std::vector<QStringList> rows;
    db::DbSession& db = *session();
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int c = 0; c < kCols; ++c) r << db.GData(c);
        rows.push_back(std::move(r));
    }
    // The rows are all copied by now, and the totals need only the copies.
    db.MClose();
    const gridtools::SubtotalShape shape = fnSumShape();
    // The sums are taken from the values as read; formatting comes afterwards, so no thousands
    // comma gets into the adding.
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    // Boxes "#,###" (a zero shows nothing) and kilograms "#,###.00" (".50" under a kilogram), on the
    // data rows and the totals alike.
    for (gridtools::SubtotalTableRow& r : table.rows) {
        // A row narrower than the grid may lack fields 7 and 8, and indexing them would run past
        // its end.
        if (r.fields.size() < kCols) continue;
        // 1234 boxes become "1,234" and 1234.5 kg "1,234.50"; a blank field stays blank instead of
        // being formatted as a number.
        for (const auto& [field, pattern] : {std::pair{7, QStringLiteral("#,###")}, std::pair{8, QStringLiteral("#,###.00")}})
            if (!r.fields[field].trimmed().isEmpty()) r.fields[field] = fnFormatPattern(fnNumberValue(r.fields[field]), pattern);
    }
    gridtools::sbSubtotalFill(*SS, shape, table);
}

ReportRequest KNTQ0201::fnReportRequest() const
{
    // The clock is read once, so the date and its weekday agree even around midnight.
    const QDate d = platform::Clock::today();
    const QString day = d.toString(QStringLiteral("yyyy/MM/dd"));
    const QString todayText = d.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + d.toString(QStringLiteral("MM"))
        + QStringLiteral("월 ") + d.toString(QStringLiteral("dd")) + QStringLiteral("일 (") + fnWeekdayName(day).left(1)
        + QStringLiteral(")");
    ReportRequest request{QStringLiteral("KNTQ0201")};
    // Report parameters also go by position, but in another order than the procedure's: customer
    // and style first, then the two dates and the work kind. Without a main window the user label
    // is printed with no name.
    request.formula(QStringLiteral("TODAY"), todayText)
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("출력자 : ") + (gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString()))
        .parameter(TxtCust_CODE->Text().trimmed())
        .parameter(TXTSTYLE_NO1->Text().trimmed())
        .parameter(cFromDate->Text().trimmed())
        .parameter(cToDate->Text().trimmed())
        .parameter(fnWorkKind());
    return request;
}

// The report takes the conditions as they stand now, which may differ from those the grid was last
// filled with.
void KNTQ0201::Data_Print() { fnReport_Preview(fnReportRequest(), 0); }

// The customer condition is always there, even with an empty code, so styles are looked up within
// one customer only.
QString KNTQ0201::fnStyleFilter(bool openOnly, bool containing) const
{
    QString f = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    if (openOnly) f += QStringLiteral(" AND IS_OVER = 'N'");
    if (containing) f += QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(TXTSTYLE_NO->Text().trimmed()) + QStringLiteral("%'");
    return f;
}

void KNTQ0201::TXTSTYLE_NO_FindRequest()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"), QStringLiteral("STYLE_NO"),
               fnStyleFilter(true, false), QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 30, QStringLiteral("STYLE 코드"), 0,
               TXTSTYLE_NO1, true, QStringLiteral("N"), QStringLiteral("C"));
}

void KNTQ0201::sbStyle_KeyDown(int& key)
{
    // Only a style a lookup confirmed reaches the query and the report.
    TXTSTYLE_NO1->setText({});
    // F9 is spent here, so nothing after this handler acts on it again.
    if (key == vbKeyF9) {
        key = 0;
        TXTSTYLE_NO_FindRequest();
        return;
    }
    // Enter in an empty box keeps its key and leaves the style open; other keys have done their
    // work by dropping the confirmed number.
    if (key != vbKeyReturn || TXTSTYLE_NO->Text().trimmed().isEmpty()) return;
    // The exact check comes first and accepts closed styles as well. Only if it confirms nothing
    // does the finder open, on open styles containing the text: "AB1" typed would offer "AB12".
    fnCodeToName(*TXTSTYLE_NO, *TXTSTYLE_NO1, QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"), QStringLiteral("STYLE_NO"), 1,
                 fnStyleFilter(false, false), true);
    if (TXTSTYLE_NO1->Text().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"), QStringLiteral("STYLE_NO"),
                   fnStyleFilter(true, true), QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 30,
                   QStringLiteral("STYLE 코드"), 0, TXTSTYLE_NO1, true, QStringLiteral("N"), QStringLiteral("C"));
    // Still nothing confirmed: the typed number is cleared so that the box does not show a style
    // the query ignores. While a query is running, text and focus are left alone.
    if (TXTSTYLE_NO1->Text().trimmed().isEmpty() && !gbQueryBusy) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        key = 0; // answered in the emptied box: the focus does not move on
    }
}
