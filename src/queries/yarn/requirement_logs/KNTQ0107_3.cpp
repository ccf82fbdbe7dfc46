/*
 * Describes the issue-side log as data and leaves the work on the grid to the shared base class.
 * The column table fixes the grid's order, issueColumns() tells the fill where each amount, label
 * and key stands in it, and the constructor puts this screen's own boxes under the three shared
 * condition rows. fnStatement() turns the boxes into a positional procedure call, and
 * sbShowRecords() passes the resulting records to the shared fill. The table, the column numbers
 * and the order of the record's fields must change together.
 */
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "data/sql_text.h"
#include "gridtools/navigator/nav_columns.h"
#include "queries/yarn/requirement_logs/requirement_fill.h"

namespace {

using queries::NavColumn;
constexpr int SQ01073 = kNavKindStatic;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap
constexpr NavColumn kColumnsQ01073[] = {
    {"NO", 4, SQ01073, 2, 0, false, true, false},
    {"COM_CODE", 3, SQ01073, 2, 2, true, true, false},
    {"거래처", 4, SQ01073, 2, 2, false, true, true},
    {"바이어", 6, SQ01073, 0, 2, false, true, true},
    {"STYLE NO", 6, SQ01073, 0, 2, false, true, true},
    {"원단명", 15, SQ01073, 0, 2, false, true, true},
    {"납기일", 3.5, SQ01073, 2, 2, false, true, true},
    {"NAME_NO", 3, SQ01073, 2, 2, true, true, false},
    {"콤보명", 7, SQ01073, 0, 2, false, true, true},
    {"오더량", 6, 132, 1, 2, false, true, false},
    {"SERL", 3, SQ01073, 2, 2, true, true, false},
    {"원사명", 9, SQ01073, 0, 2, false, true, true},
    {"비율", 3.5, 131, 1, 2, false, true, false},
    {"필요량", 6, 132, 1, 2, false, true, false},
    {"LOT NO", 5, SQ01073, 0, 2, false, true, true},
    {"BRAND", 5, SQ01073, 0, 2, false, true, true},
    {"금일투입", 6, 132, 1, 0, false, true, false},
    {"금일반입", 6, 132, 1, 0, false, true, false},
    {"투입누계", 6, 132, 1, 0, false, true, false},
    {"투입잔량", 6, 132, 1, 0, false, true, false},
    {"전달사항", 15, kNavKindEdit, 0, 0, false, false, false},
    {"TEAM_NAME", 6, SQ01073, 0, 0, true, false, true},
    {"PRT_DATE", 6, SQ01073, 0, 0, true, false, true},
    {"PO_NO", 6, SQ01073, 0, 0, true, false, true},
    {"WS_SERL", 6, SQ01073, 0, 0, true, false, true},
    {"OLD_전달사항", 15, SQ01073, 0, 0, true, false, true},
};
// The table's index is the grid column number and entry 0 is the row-number column, hence one
// entry more than kCols. A column inserted in the middle still passes once kCols is raised, but
// shifts every number in issueSettings() and issueColumns().
static_assert(std::size(kColumnsQ01073) == KNTQ0107_3::kCols + 1);

queries::NavQuerySettings issueSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = 2025;
    s.columns = kColumnsQ01073;
    s.fillColumn = 5;
    // These are grid columns: 2 to 5 run from the customer to the fabric name, 16 to 19 from the
    // day's issue to the balance.
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 16;
    s.graphY2 = 19;
    s.graphDefault = QStringLiteral("[1]2,16");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_PRINT, BTN_EXIT};
    s.queryTag = QStringLiteral("KNTQ0107_2");
    return s;
}

queries::LogColumns issueColumns()
{
    // Positions in kColumnsQ01073; a record's field is one less, so the order quantity in column 9
    // comes from field 8.
    queries::LogColumns c;
    c.order = 9;
    c.required = 13;
    c.day1 = 16;
    c.day2 = 17;
    c.toDate = 18;
    c.balance = 19;
    c.memo = 20;
    c.memoRead = 25;
    c.po = 23;
    c.yarnLabel = 11;
    // A value above 0 also makes isIssueSide() true, which selects the drill-down target, the
    // double-click columns and the way the fill joins rows.
    c.comboLabel = 8;
    // the yarn line, the fabric name with the combination, the style, the buyer, the customer code
    c.levels = {{"계", 11, QColor(250, 250, 250), {10}},
                {"소계", 8, QColor(240, 240, 240), {5, 7}},
                {"STYLE계", 4, QColor(230, 230, 230), {4}},
                {"바이어계", 3, QColor(220, 220, 220), {3}},
                {"거래처계", 2, QColor(210, 210, 210), {1}}};
    // These texts must equal labels in the levels above, because sbSS_SumRows() finds both the
    // level and the memo rule by comparing the label.
    c.memoLevels = {QStringLiteral("계"), QStringLiteral("소계")};
    return c;
}

} // namespace

KNTQ0107_3::KNTQ0107_3()
    : RequirementLog(QStringLiteral("KNTQ0107_3"), QStringLiteral("일 (S/#) 원사투입 소요량 통보일지 조회"), issueSettings(), issueColumns())
{
    sbConditionsRow1();
    sbConditionsRow2();
    sbConditionsRow3();
    sbCaption("lTitle3", "STYLE NO", 0, 1245);
    TXTSTYLE_NO = fnText("TXTSTYLE_NO", 1260, 1245, 5100, true);
    // The statement sends this PO and the worksheet serial below; the visible style number and
    // fabric name are not sent.
    TXTPO_NO = fnHidden("TXTPO_NO");
    sbCaption("lTitle12", "원단명", 6525, 1245);
    TXTWS_NAME = fnText("TXTWS_NAME", 7785, 1245, 7080, true);
    TXTWS_SERL = fnHidden("TXTWS_SERL");
    lookups_ = {.grade = queries::GradeBy::Name, .wsName = TXTWS_NAME, .wsSerl = TXTWS_SERL};
}

void KNTQ0107_3::sbForm_ListInit()
{
    RequirementLog::sbForm_ListInit();
    // R/W is grade 1, 선염 2, 멜란지 3, SP 4; the empty row stands for every grade.
    CBOYNAME->Clear();
    // Both lists need the same rows in the same order, since the pair is kept together by row:
    // "멜란지" at index 3 selects code "3". sbDrillDown() also passes on the index, not the text.
    CBOYCODE->Clear();
    for (const char* name : {"", "R/W", "선염", "멜란지", "SP"}) CBOYNAME->AddItem(QString::fromUtf8(name));
    for (const char* code : {"", "1", "2", "3", "4"}) CBOYCODE->AddItem(QString::fromLatin1(code));
}

QString KNTQ0107_3::fnStatement() const
{
    // The two "1"s are switches of the procedure: per customer, without the sales-team option.
    const QString values[] = {fnTaken(NOWDate),       fnTaken(TxtCust_CODE), fnTaken(CBOYCODE),    fnTaken(CBOGUBUN),
                              fnTaken(TXTPO_NO),      fnTaken(txtYARN_GROUP1), fnTaken(txtTHICK_CODE), fnTaken(TXTCOLOR),
                              QStringLiteral("1"),    QStringLiteral("1"),   fnTaken(cboTEAM_CODE), fnTaken(TXTBUY_CODE),
                              fnTaken(txtDIV_CODE),   fnTaken(TXTMI),        fnTaken(TXTETC)};
    QString sql = QStringLiteral(" EXEC KNTQ0107_10 \r\n");
    // The procedure takes its arguments by position, so the count must match the array. Each value
    // is followed by a comma, the last one too, because the worksheet serial comes after it; the
    // differing blanks and line breaks only lay out the text.
    for (int i = 0; i < 15; ++i) {
        sql += QLatin1Char(' ') + fnSqlStr(values[i]) + QLatin1Char(',');
        sql += i == 12 ? QStringLiteral("  \r\n") : i == 14 ? QStringLiteral(" ") : QStringLiteral(" \r\n");
    }
    // The worksheet serial goes as a number: 0 when none is chosen (or the box holds no number).
    bool ok = false;
    const qlonglong serial = fnTaken(TXTWS_SERL).toLongLong(&ok);
    return sql + QStringLiteral("  ") + QString::number(ok ? serial : 0) + QStringLiteral("\r\n");
}

void KNTQ0107_3::sbShowRecords(const std::vector<QStringList>& records) { queries::sbFillRequirementLog(*this, records); }
