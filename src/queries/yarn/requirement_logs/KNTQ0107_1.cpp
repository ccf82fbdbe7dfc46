/*
 * Sets up the daily yarn receipt requirement log on the shared RequirementLog frame: the grid's
 * columns, the roles and total levels of those columns, the condition controls and the statement.
 * The constructor passes settings and column roles to the base and then places the controls; later
 * fnStatement reads the conditions and sbShowRecords hands the rows to the common fill. Columns
 * are known by their position in one table, so the numbers in the settings, the roles and the
 * levels all depend on its order.
 */
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "gridtools/navigator/nav_columns.h"
#include "queries/yarn/requirement_logs/requirement_fill.h"

namespace {

using queries::NavColumn;
constexpr int SQ01071 = kNavKindStatic;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap. A lot
// number ("LT25120001-1") has no blank to wrap at and a brand ("Thai Acrylic") reads on one line
// only as wide as these.
constexpr NavColumn kColumnsQ01071[] = {
    {"NO", 4, SQ01071, 2, 0, false, true, false},
    {"COM_CODE", 3, SQ01071, 2, 2, true, true, false},
    {"거래처", 6, SQ01071, 2, 2, false, true, true},
    {"바이어", 8, SQ01071, 0, 2, false, true, true},
    {"STYLE NO", 8, SQ01071, 0, 2, false, true, true},
    {"납기일", 6, SQ01071, 2, 2, false, true, true},
    {"오더량", 6, 132, 1, 2, false, true, false},
    {"구분", 4, SQ01071, 2, 2, false, true, true},
    {"원사코드", 4, SQ01071, 2, 2, true, true, false},
    {"원사명", 11, SQ01071, 0, 2, false, true, true},
    {"(로스율%)", 6, SQ01071, 2, 2, false, true, true},
    {"필요량", 6, 132, 1, 2, false, true, false},
    {"LOT NO", 8, SQ01071, 0, 2, false, true, true},
    {"BRAND", 7, SQ01071, 0, 2, false, true, true},
    {"금일입고", 6, 132, 1, 0, false, true, false},
    {"금일반품", 6, 132, 1, 0, false, true, false},
    {"입고누계", 6, 132, 1, 0, false, true, false},
    {"입고잔량", 6, 132, 1, 0, false, true, false},
    {"전달사항", 15, kNavKindEdit, 0, 0, false, false, false},
    {"PO NO", 8, SQ01071, 0, 2, true, true, true},
    {"OLD_전달사항", 15, SQ01071, 0, 0, true, false, true},
};
// Column 0 is the row number and kCols is the last index, 20, hence 21 entries. This catches a
// column added or lost, not two that change places.
static_assert(std::size(kColumnsQ01071) == KNTQ0107_1::kCols + 1);

queries::NavQuerySettings receiptSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = 1995;
    s.columns = kColumnsQ01071;
    // The graph numbers below follow this table: 2 to 4 are customer, buyer and style, 14 to 17
    // the received, returned, to-date and balance figures.
    s.fillColumn = 4;
    s.graphX1 = 2;
    s.graphX2 = 4;
    s.graphY1 = 14;
    s.graphY2 = 17;
    s.graphDefault = QStringLiteral("[1]2,14");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_PRINT, BTN_EXIT};
    return s;
}

queries::LogColumns receiptColumns()
{
    queries::LogColumns c;
    // Positions in kColumnsQ01071, counted from 0: 6 is the order quantity, 11 the yarn required.
    // The memo has two columns, the editable 18 and the hidden 20 with the text as read.
    c.order = 6;
    c.required = 11;
    c.day1 = 14;
    c.day2 = 15;
    c.toDate = 16;
    c.balance = 17;
    c.memo = 18;
    c.memoRead = 20;
    c.po = 19;
    c.yarnLabel = 9;
    c.lossRate = 10;
    // the yarn code, the style, the buyer, the customer code
    c.levels = {{"계", 9, QColor(240, 240, 240), {8}},
                {"소계", 4, QColor(230, 230, 230), {4}},
                {"바이어계", 3, QColor(220, 220, 220), {3}},
                {"거래처계", 2, QColor(210, 210, 210), {1}}};
    // Names a level by its label, so it must stay the same text as the first level above.
    c.memoLevels = {QStringLiteral("계")};
    return c;
}

} // namespace

KNTQ0107_1::KNTQ0107_1()
    : RequirementLog(QStringLiteral("KNTQ0107_1"), QStringLiteral("일 (S/#) 원사입고 소요량 통보일지 조회"), receiptSettings(), receiptColumns())
{
    sbConditionsRow1();
    sbConditionsRow2();
    sbCaption("lTitle3", "STYLE NO", 10080, 405);
    // The style number is only what the user sees; the statement sends the hidden PO number.
    TXTSTYLE_NO = fnText("TXTSTYLE_NO", 11355, 405, 3510, true);
    TXTPO_NO = fnHidden("TXTPO_NO");
    sbConditionsRow3();
    sbCaption("lTitle12", "거래처담당자", 0, 1250);
    TXTCHARGE_MAN = fnText("TXTCHARGE_MAN", 1260, 1245, 5190, true);
    TXTCHARGE_CODE = fnHidden("TXTCHARGE_CODE");
    // Comes after the contact boxes are made, because it stores their pointers.
    lookups_ = {.grade = queries::GradeBy::CodeLike, .contact = TXTCHARGE_MAN, .contactKey = TXTCHARGE_CODE};
}

void KNTQ0107_1::sbForm_ListInit()
{
    RequirementLog::sbForm_ListInit();
    // The grades of the common codes, "전체" (every grade, no code) first.
    sbCombo_FillPair(*CBOYCODE, *CBOYNAME,
                     queries::fnYarnGradeStatement());
    // Code and name are a pair, so both lists are reset together and start with no row chosen.
    CBOYCODE->setListIndex(-1);
    CBOYNAME->setListIndex(-1);
}

QString KNTQ0107_1::fnStatement() const
{
    // The procedure takes these by position, so their order is part of the call. A further
    // condition needs its place here and both bounds in the loop below, 14 and 13, raised.
    const QString values[] = {fnTaken(NOWDate),     fnTaken(TxtCust_CODE),  fnTaken(CBOGUBUN),      fnTaken(TXTPO_NO),
                              fnTaken(CBOYCODE),    fnTaken(txtYARN_GROUP1), fnTaken(txtTHICK_CODE), fnTaken(TXTCOLOR),
                              fnTaken(TXTBUY_CODE), fnTaken(txtDIV_CODE),   fnTaken(cboTEAM_CODE),  fnTaken(TXTMI),
                              fnTaken(TXTETC),      fnTaken(TXTCHARGE_CODE)};
    QString sql = QStringLiteral(" EXEC KNTQ0107_7 \r\n");
    // A comma follows each value but the last: index 12 ends in ", ", index 13 in a blank.
    for (int i = 0; i < 14; ++i) sql += QLatin1Char(' ') + fnSqlStr(values[i]) + (i < 13 ? QStringLiteral(", ") : QStringLiteral(" "));
    return sql;
}

void KNTQ0107_1::sbShowRecords(const std::vector<QStringList>& records) { queries::sbFillRequirementLog(*this, records); }
