/*
 * Lets a clerk enter counted yarn stock against the book stock of a date. A query runs
 * KNTI0236_DAY_2 with the conditions above the grid and fills both the editable cells and
 * zero-width cells that keep the values as loaded. The key handling then changes brand, place and
 * counts, adds rows and keeps the two totals in step. A save passes current and loaded values
 * together to yarn::fnSaveCounts and queries again when rows were written. msMode links the steps:
 * saving needs the query mode set by Data_Query, and a reset returns the screen to insert mode.
 */
#include "yarn/stock/KNTI0236.h"

#include <optional>
#include <vector>
#include <QGridLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "app/messages.h"
#include "data/date_window.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"
#include "yarn/stock/stocktaking.h"

namespace {

// The position in this list is the grid's column number, counted from 1, and the query writes its
// first seventeen fields by that position. Moving an entry therefore means changing the column
// constants and the field mapping in fnDataSSQuery as well. Entries of width 0 carry codes and
// loaded values that the save needs.
const gridtools::GridHead kColumns[] = {
    {"COM_CODE", 0}, {"거래처", 7},      {"STYLE NO", 17.12}, {"WS_SERL", 0},  {"원단명", 21.75}, {"순번", 0},
    {"원사명", 21.37}, {"IPGO_COM", 0},  {"입고처", 9.33},    {"LOT NO", 11},  {"BRAND", 10.25}, {"CG_CODE", 0},
    {"창고", 7.37},    {"BL_CODE", 0},   {"BLOCK", 7.5},      {"BOX", 6},      {"재고(kg)", 8.25}, {"CG_CODE1", 0},
    {"BL_CODE1", 0},  {"BOX1", 0},      {"KG1", 0},          {"CHK", 0},      {"", 0},          {"BRAND1", 0},
    {"PO_NO", 0},
};
const QColor kLocked(255, 255, 191);

void box(const QString& text, int icon, const QString& title) { platform::Dialogs::current().msgBox(text, icon, title); }

double number(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return t.toDouble();
}

} // namespace

// Builds the controls first and attaches the handlers at the end, so setting up initial values
// cannot run handlers that use controls not yet created.
KNTI0236::KNTI0236() : Screen(QStringLiteral("KNTI0236"))
{
    setCaption(QStringLiteral("원사 실물재고 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    // A standard date the date box refuses (half-typed, or no day of the calendar) is told as the
    // query and the save tell a wrong standard date: one box for one mistake.
    setDateMessage(QStringLiteral("년월이 입력되지 않거나 잘못 입력되었습니다.     "), QStringLiteral("년월 누락"),
                   platform::MB_INFORMATION);
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    const auto text = [top](const char* name) { return controls::fnTextBox(top, QString::fromLatin1(name), 0); };
    const auto combo = [top](const char* name, bool editable) {
        auto* c = new ComboBox(top);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        return c;
    };
    DATNOWDATE = new dDate(top);
    DATNOWDATE->setObjectName(QStringLiteral("DATNOWDATE"));
    DATNOWDATE->setFixedWidth(110);
    cboCG_NAME = combo("cboCG_NAME", false);
    cboCG_CODE = combo("cboCG_CODE", false);
    // The code list stays hidden and follows the name list by index. The query reads its warehouse
    // from this list, not from the name shown.
    cboCG_CODE->setVisible(false);
    txtCust_NAME = text("txtCust_NAME");
    TxtCust_CODE = text("TxtCust_CODE");
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TXTPO_NO = text("TXTPO_NO");
    Check1 = new CheckBox(top);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("전체"));
    CBOYARN_GROUP_NAME = combo("CBOYARN_GROUP_NAME", true);
    CBOTHICK = combo("CBOTHICK", true);
    TXTLOT_NO = text("TXTLOT_NO");
    TXTBRAND = text("TXTBRAND");
    optMain = new OptionButton(top);
    optMain->setObjectName(QStringLiteral("optSMP_GUBUN_0"));
    optMain->setCaption(QStringLiteral("본작업"));
    optSample = new OptionButton(top);
    optSample->setObjectName(QStringLiteral("optSMP_GUBUN_1"));
    optSample->setCaption(QStringLiteral("샘플"));
    // Chosen before the Click handlers are attached further down, so this first choice cannot
    // start the reset and its question about unsaved counts.
    optMain->setValue(true);
    // The hidden boxes hold the codes that the name lookups find. The queries filter by these
    // codes, while the clerk sees the customer name and style number.
    for (cText* hidden : {TxtCust_CODE, TXTPO_NO}) hidden->setVisible(false);
    for (cText* visible : {txtCust_NAME, TXTSTYLE_NO}) visible->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("기준일자"), DATNOWDATE);
    controls::sbFormRow(form, 0, 1, QStringLiteral("창  고  명"), cboCG_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), controls::fnPairBox(top, TXTSTYLE_NO, Check1, 160));
    controls::sbFormRow(form, 1, 0, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 3, QStringLiteral("BRAND"), TXTBRAND);
    form->addWidget(controls::fnPairBox(top, optMain, optSample, 80), 0, 8);
    form->addWidget(cboCG_CODE, 2, 0);
    form->addWidget(TxtCust_CODE, 2, 1);
    form->addWidget(TXTPO_NO, 2, 2);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    // The shown columns are scaled to the grid's own size: the window's resize comes before its
    // layout gives the grid its new width.
    sbSSFitColWidthOnResize(*SS);
    const auto total = [bottom](const char* name) {
        auto* t = new cText(bottom);
        t->setObjectName(QString::fromLatin1(name));
        t->setLocked(true);
        t->setAlignment(Qt::AlignRight);
        t->setMinimumWidth(100);
        t->setText(QStringLiteral("0"));
        return t;
    };
    TXTY_BOX = total("TXTY_BOX");
    TXTY_KG = total("TXTY_KG");
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->addWidget(SS, 0, 0, 1, 4);
    grid->addWidget(fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, bottom), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("합계 (BOX / KG)"), bottom), 1, 1);
    grid->addWidget(TXTY_BOX, 1, 2);
    grid->addWidget(TXTY_KG, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    auto* outer = new QVBoxLayout(this);
    // The conditions 45 twips in from the top and left, the grid's panel 90 under them and 90
    // above the bottom, as the old screen laid them out.
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);
    resize(1150, 620);

    // Stops the build when a heading is added or removed without changing kCols, which would leave
    // headings and column constants out of step.
    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    sbSSCellFloatType(*SS, kBox, {}, 8, 0);
    sbSSCellFloatType(*SS, kKg, {}, 8, 2);
    // Locks every column but the five the clerk may change: brand, warehouse, block, boxes and
    // kilograms. A new editable column has to be added to this condition.
    for (int c = 1; c <= kCols; ++c)
        if (c != kBrand && c != kCgName && c != kBlName && c != kBox && c != kKg) sbSSColLockShade(*SS, c, kLocked);
    // The brand, the places and the counts are typed across: Tab goes on to the next cell.
    SS->setProcessTab(true);

    // Copies the position, not the value, so both lists must hold the same entries in the same
    // order, as the paired fill in Form_Load provides.
    cboCG_NAME->Click = [this] { cboCG_CODE->setListIndex(cboCG_NAME->ListIndex()); };
    // The other kind empties the counts: they are saved or let go first, or the kind chosen
    // before is chosen again.
    const auto reset = [this](OptionButton* before) {
        // Putting the former button back below can raise its own Click, which would ask the same
        // question again. The flag makes that nested call return at once.
        if (mKindBack) return;
        if (!fnConfirmUnsaved()) {
            mKindBack = true;
            before->setValue(true);
            mKindBack = false;
            return;
        }
        sbSS_ColumnInit();
        TXTY_BOX->setText(QStringLiteral("0"));
        TXTY_KG->setText(QStringLiteral("0"));
        // Leaves query mode along with the emptied grid, so Data_Save does nothing until a new
        // query has run.
        msMode = gsModeInsert;
    };
    // Each handler passes the opposite button, since with two kinds the one chosen before must be
    // the other one. That is the button restored when the clerk keeps the unsaved counts.
    optMain->Click = [reset, this] { reset(optSample); };
    optSample->Click = [reset, this] { reset(optMain); };
    CBOYARN_GROUP_NAME->GotFocus = [this] { sbYarnGroup_Fill(); };
    CBOYARN_GROUP_NAME->Click = [this] { sbThick_Fill(); };
    CBOTHICK->GotFocus = [this] { sbThick_Fill(); };

    yarn::sbNameLookup({.code = TxtCust_CODE,
                        .name = txtCust_NAME,
                        .table = QStringLiteral("TSL15"),
                        .codeCol = QStringLiteral("CODE"),
                        .nameCol = QStringLiteral("SNAME"),
                        .title = QStringLiteral("거래처 찾기 "),
                        .condition = [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        .codeHeader = QStringLiteral("거래처코드"),
                        .nameHeader = QStringLiteral("거래처명"),
                        .codeWidth = 10,
                        .nameWidth = 27});
    // The condition is a function so that it reads the customer code and the check box when it is
    // called, not when the screen is built. With Check1 unticked it limits the styles to those
    // with IS_OVER = 'N'; ticking it drops that limit.
    yarn::sbNameLookup({.code = TXTPO_NO,
                        .name = TXTSTYLE_NO,
                        .table = QStringLiteral("MK_JSTYLE"),
                        .codeCol = QStringLiteral("PO_NO"),
                        .nameCol = QStringLiteral("STYLE_NO"),
                        .title = QStringLiteral("STYLE 코드 찾기"),
                        .condition = [this] {
                            return QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                                + (Check1->Value() == 0 ? QStringLiteral(" AND IS_OVER = 'N'") : QString());
                        },
                        .codeHeader = QStringLiteral("PO_NO"),
                        .nameHeader = QStringLiteral("STYLE_NO"),
                        .codeWidth = 0,
                        .nameWidth = 27,
                        .narrowCodeHeader = QStringLiteral("PO NO"),
                        .narrowNameHeader = QStringLiteral("STYLE 코드")});

    // Clearing the key tells the grid that it has been dealt with, so the grid does not also apply
    // its own action for Delete, Return or Insert.
    SS->KeyDown = [this](int& key, int) {
        if (SS_Key(key)) key = 0;
    };
    // The total is taken on key release, after the key press has been handled, and only for the
    // column the cursor is in.
    SS->KeyUp = [this](int&, int) {
        const int col = SS->ActiveCol();
        if (hasLoadedRows() && (col == kBox || col == kKg)) sbSS_ColTotal(col);
    };
    // Every click in the heading row turns the direction, the corner over the row numbers too
    // (which has no column to order the rows by, so they stay as they stand).
    SS->Click = [this](int col, int row) {
        if (row == 0) sbHeaderSort(col);
    };
}

// Fills the warehouse lists before Data_Insert clears their selection, and starts watching the
// grid for input once its first blank row stands.
void KNTI0236::Form_Load()
{
    // The added entry has an empty code, which the query passes on as an empty warehouse. Its sort
    // value of 99 places it after warehouses with a lower SORT_SEQ, and the code settles ties.
    sbCombo_FillPair(*cboCG_CODE, *cboCG_NAME,
                     QStringLiteral("SELECT '' AS CG_CODE, N'전체' AS CG_NAME, 99 AS SORT_SEQ UNION SELECT RTRIM(CG_CODE), "
                                    "RTRIM(CG_NAME), SORT_SEQ FROM MK_CHANGGO WHERE USE_YN = 'Y' ORDER BY 3, 1"));
    sbSS_ColumnInit();
    // the counts typed over the book stock are the stocktaking's lines (no row letters)
    watchInput(SS);
    Data_Insert();
}

void KNTI0236::sbSS_ColumnInit()
{
    // Going through zero rows discards the old cells with their texts. Setting the count straight
    // to 1 would keep the first row's data, and hasLoadedRows would still take the grid as filled.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSSColLockShade(*SS, kFabric, QColor(255, 255, 200));
    sbNavRefresh();
}

// An emptied grid still has one blank row, so the row count alone proves nothing. The customer
// code in row 1 tells a loaded grid from a blank one.
bool KNTI0236::hasLoadedRows() const { return SS->MaxRows() >= 1 && !SS->GetText(kComCode, 1).trimmed().isEmpty(); }

void KNTI0236::Data_Insert()
{
    // Asked before anything is cleared, so a refusal leaves the counts, the conditions and the
    // mode as they were.
    if (!fnConfirmUnsaved()) return;
    sbSS_ColumnInit();
    msMode = gsModeInsert;
    // A query that found rows disables the date and both kind buttons. This is where they become
    // usable again.
    DATNOWDATE->setEnabled(true);
    // Today comes from the database, so a wrong clock on the workstation does not shift the
    // standard date.
    DATNOWDATE->setText(data::fnDatabaseTodayText());
    optMain->setEnabled(true);
    optSample->setEnabled(true);
    for (cText* b : {txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO, TXTLOT_NO, TXTBRAND}) b->setText({});
    cboCG_NAME->setListIndex(-1);
    cboCG_CODE->setListIndex(-1);
    CBOYARN_GROUP_NAME->Clear();
    CBOYARN_GROUP_NAME->setText({});
    CBOTHICK->Clear();
    CBOTHICK->setText({});
    TXTY_BOX->setText(QStringLiteral("0"));
    TXTY_KG->setText(QStringLiteral("0"));
}

// Builds the shared FROM and WHERE text of the two yarn lists. WHERE 1 = 1 lets every further
// condition, here and in the callers, simply begin with AND. With no customer or style given, the
// left join keeps yarns that have no matching order. A condition on the joined table drops those,
// since its columns are NULL for them.
QString KNTI0236::yarnFilterFrom() const
{
    const QString cust = TxtCust_CODE->Text().trimmed(), po = TXTPO_NO->Text().trimmed();
    // The word for sample typed as the style number switches to the sample tables. That branch
    // filters by customer only and ignores the order number.
    if (TXTSTYLE_NO->Text().trimmed() == QStringLiteral("샘플"))
        return QStringLiteral(" FROM MK_YARN_CODE A LEFT JOIN SMP_YARN B ON B.YARN_CODE = A.YARN_CODE LEFT JOIN SMP_MAIN C "
                              "ON C.SMP_NO = B.SMP_NO WHERE 1 = 1")
            + (cust.isEmpty() ? QString() : QStringLiteral(" AND C.COM_CODE = ") + fnSqlStr(cust));
    return QStringLiteral(" FROM MK_YARN_CODE A LEFT JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE WHERE 1 = 1")
        + (cust.isEmpty() ? QString() : QStringLiteral(" AND B.COM_CODE = ") + fnSqlStr(cust))
        + (po.isEmpty() ? QString() : QStringLiteral(" AND B.PO_NO = ") + fnSqlStr(po));
}

// Lists the yarn groups afresh each time the box gets the focus, so the list follows the customer
// and style chosen at that moment.
void KNTI0236::sbYarnGroup_Fill()
{
    CBOYARN_GROUP_NAME->Clear();
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("SELECT DISTINCT RTRIM(A.YARN_GROUP_NAME)") + yarnFilterFrom()
                      + QStringLiteral(" AND A.YARN_GROUP_NAME IS NOT NULL ORDER BY 1"))) {
        sbErrorBox(s.ErrorText());
        return;
    }
    for (; !s.EOF(); s.MoveNext()) CBOYARN_GROUP_NAME->AddItem(s.GData(0));
    CBOYARN_GROUP_NAME->setListIndex(-1);
}

void KNTI0236::sbThick_Fill()
{
    // The thickness list depends on the group. Without one there is nothing to narrow by, so the
    // clerk is sent back to the group box and the list stays empty.
    const QString group = CBOYARN_GROUP_NAME->Text().trimmed();
    CBOTHICK->Clear();
    if (group.isEmpty()) {
        box(QStringLiteral("사종을 선택하여주십시오."), 0, QStringLiteral("사종누락"));
        CBOYARN_GROUP_NAME->setFocus();
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("SELECT DISTINCT RTRIM(A.THICK)") + yarnFilterFrom() + QStringLiteral(" AND A.YARN_GROUP_NAME = ")
                      + fnSqlStr(group) + QStringLiteral(" AND A.THICK IS NOT NULL ORDER BY 1"))) {
        sbErrorBox(s.ErrorText());
        return;
    }
    for (; !s.EOF(); s.MoveNext()) CBOTHICK->AddItem(s.GData(0));
    CBOTHICK->setListIndex(-1);
}

bool KNTI0236::fnCheckStdDate()
{
    const QString d = DATNOWDATE->Text().trimmed();
    // Both tests are needed for a full calendar date: "2024/2/5" fails on its length of 8, and
    // "2024/02/30" has ten characters but names no day.
    if (d.size() == 10 && QDate::fromString(d, QStringLiteral("yyyy/MM/dd")).isValid()) return true;
    box(QStringLiteral("년월이 입력되지 않거나 잘못 입력되었습니다.     "), platform::MB_INFORMATION, QStringLiteral("년월 누락"));
    return false;
}

QString KNTI0236::fnProcedureText() const
{
    QStringList v;
    // The procedure takes its arguments by position, so this order is part of the call: date,
    // customer, warehouse, order number, kind, yarn group, thickness, lot, brand. The kind is "2"
    // for samples and "1" otherwise. Conditions left blank are still passed, as empty texts, to
    // hold their places.
    for (const QString& t : {DATNOWDATE->Text(), TxtCust_CODE->Text(), cboCG_CODE->Text(), TXTPO_NO->Text(),
                             optSample->Value() ? QStringLiteral("2") : QStringLiteral("1"), CBOYARN_GROUP_NAME->Text(),
                             CBOTHICK->Text(), TXTLOT_NO->Text(), TXTBRAND->Text()})
        v << fnSqlStr(t.trimmed());
    return QStringLiteral("EXEC KNTI0236_DAY_2 ") + v.join(QStringLiteral(", "));
}

void KNTI0236::Data_Query()
{
    // A wrong date is reported before the question about unsaved counts, so the clerk is not asked
    // to give up counts for a query that cannot run.
    if (!fnCheckStdDate()) return;
    // The counts typed are read over: saved or let go first.
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
    msMode = gsModeQuery;
}

void KNTI0236::fnDataSSQuery()
{
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    db::DbSession s(gobjConnHolder->Connection());
    // The grid is cleared only after the statement has succeeded, so a failed query leaves the
    // rows on screen untouched.
    if (!s.OpenResult(fnProcedureText())) {
        wait.reset();
        box(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다.     \r\n\r\n") + s.ErrorText(), platform::MB_EXCLAMATION,
            QStringLiteral("조회실패"));
        return;
    }
    SS->setReDraw(false);
    sbSS_ColumnInit();
    const int n = s.RecordCount();
    double boxes = 0, kg = 0;
    if (n > 0) {
        SS->setMaxRows(n);
        // Pairs of field and column for what the straight copy does not cover. Fields 10, 11, 13,
        // 15 and 16 are written a second time as the loaded values. For example, a BOX of 12 in
        // field 15 goes to column 16 and to kBox1; after the clerk types 10, the row holds both 10
        // and 12 for the save.
        static const int extra[][2] = {{11, kCg1}, {13, kBl1}, {15, kBox1}, {16, kKg1}, {17, kChk}, {10, kBrand1}, {18, kPoNo}};
        for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
            for (int f = 0; f <= 16; ++f) SS->SetText(f + 1, r, s.GData(f));
            for (const auto& e : extra) SS->SetText(e[1], r, s.GData(e[0]));
            boxes += number(s.GData(15));
            kg += number(s.GData(16));
        }
        // The save takes the date from this box, so it is locked to the date the rows were read
        // for. The kind is locked with it, and Data_Insert releases both.
        DATNOWDATE->setEnabled(false);
        optMain->setEnabled(false);
        optSample->setEnabled(false);
    }
    SS->setReDraw(true);
    const QLocale c(QLocale::English);
    // Nothing found: both totals read "0", as after a reset.
    TXTY_BOX->setText(n > 0 ? c.toString(std::round(boxes * 100) / 100, 'f', 0) : QStringLiteral("0"));
    // Rounds to hundredths before formatting: 1234.567 becomes 1234.57 and shows as "1,234.57",
    // with the grouping of the English locale whatever the workstation's settings.
    TXTY_KG->setText(n > 0 ? c.toString(std::round(kg * 100) / 100, 'f', 2) : QStringLiteral("0"));
    sbNavRefresh();
    SS->setFocus();
}

// Returns true when the key was used up here and false when the grid should handle it itself. On a
// blank grid every key is left to the grid.
bool KNTI0236::SS_Key(int key)
{
    const int row = SS->ActiveRow(), col = SS->ActiveCol();
    if (row < 1 || !hasLoadedRows()) return false;
    // The row's texts in these cells, to tell whether a key changed any of them.
    const auto texts = [&](const std::vector<int>& cells) {
        QStringList out;
        for (int c : cells) out << SS->GetText(c, row);
        return out;
    };
    if (key == vbKeyDelete) {
        std::vector<int> cells;
        // Picks the cells that belong together. A place is cleared as code and name, since a code
        // left behind a blank name would still be saved. Columns outside the five editable ones
        // pass the key on.
        if (col == kBrand) cells = {kBrand};
        else if (col == kCgName) cells = {kCgCode, kCgName};
        else if (col == kBlName) cells = {kBlCode, kBlName};
        else if (col == kBox || col == kKg) cells = {col};
        else
            return false;
        const QStringList before = texts(cells);
        // Counts are set to "0" and not to blank, the same form that new rows use.
        const QString blank = col == kBox || col == kKg ? QStringLiteral("0") : QString();
        for (int c : cells) SS->SetText(c, row, blank);
        if (col == kBox || col == kKg) sbSS_ColTotal(col);
        // What Delete empties or sets to 0 is the clerk's edit, asked about before it is dropped;
        // over a cell already empty (or 0) it changed nothing and is none.
        if (texts(cells) != before) SS->noteUserEdit();
        return true;
    }
    if (key == vbKeyReturn) {
        if (col == kCgName || col == kBlName) {
            // A place the lookup takes (one name matching as much as the finder's choice) moves
            // the count: the clerk's edit, though the name cell was not typed into.
            const std::vector<int> places{kCgCode, kCgName, kBlCode, kBlName};
            // Compares warehouse and block together, because choosing another warehouse also
            // empties the block of that row.
            const QStringList before = texts(places);
            if (col == kCgName) sbWarehouseLookup(row);
            else sbBlockLookup(row);
            if (texts(places) != before) SS->noteUserEdit();
        } else if (col == kKg && row == SS->MaxRows())
            sbSS_RowInsert(row + 1);
        else
            return false;
        return true;
    }
    // Row 1 is left out because a new row copies its yarn details from the row above, and row 1
    // has none.
    if (key == vbKeyInsert && row > 1) {
        sbSS_RowInsert(row);
        return true;
    }
    return false;
}

// Adds a row for the same yarn at another place, for stock found in more than one spot. Callers
// must pass a row of at least 2 whose upper neighbour is filled.
void KNTI0236::sbSS_RowInsert(int row)
{
    // Makes room first: inserting shifts rows down within the existing count, so without the extra
    // row the last one would be pushed out. It also makes the target exist when Return on the last
    // row appends at MaxRows + 1.
    SS->setMaxRows(SS->MaxRows() + 1);
    SS->InsertRows(row, 1);
    for (int c : {kComCode, kComName, kStyle, kWsSerl, kFabric, kYarnCode, kYarnName, kMakeCom, kMakeName, kLot, kBrand, kPoNo})
        SS->SetText(c, row, SS->GetText(c, row - 1).trimmed());
    // The place starts empty for the clerk to fill, and the loaded values stay blank or 0 because
    // this row did not come from the query.
    for (int c : {kCgCode, kCgName, kBlCode, kBlName, kCg1, kBl1, kBrand1}) SS->SetText(c, row, {});
    for (int c : {kBox, kKg, kBox1, kKg1}) SS->SetText(c, row, QStringLiteral("0"));
    // Marks the row as added on screen; the mark goes to the save with the row's other values.
    SS->SetText(kChk, row, QStringLiteral("I"));
    sbNavRefresh();
    SS->setFocus();
}

// Adds up the whole column again on each call instead of applying a difference, so the result does
// not depend on what the cell held before.
void KNTI0236::sbSS_ColTotal(int col)
{
    double sum = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) sum += number(SS->GetText(col, r));
    const QLocale c(QLocale::English);
    (col == kBox ? TXTY_BOX : TXTY_KG)->setText(c.toString(std::round(sum * 100) / 100, 'f', col == kBox ? 0 : 2));
}

void KNTI0236::sbWarehouseLookup(int row)
{
    // Keeps the old code for the comparison at the end, as the lookup may overwrite the cell.
    const QString before = SS->GetText(kCgCode, row).trimmed();
    const QString typed = SS->GetText(kCgName, row).trimmed();
    const QString filter = QStringLiteral("USE_YN = 'Y'");
    // A result of 1 means the typed name settled on one warehouse. Otherwise the finder opens with
    // warehouses whose names contain the typed text.
    if (fnSSCodeToName(*SS, kCgCode, kCgName, row, QStringLiteral("MK_CHANGGO"), QStringLiteral("CG_CODE"), QStringLiteral("CG_NAME"),
                       2, filter)
        != 1) {
        // Emptied before the finder opens, so a code present afterwards must come from a choice.
        // If none was made, the typed name is removed too and no name stands without its code.
        SS->SetText(kCgCode, row, {});
        fnCodeFind_Dic(*SS, QStringLiteral("창고 검색"), QStringLiteral("MK_CHANGGO"), QStringLiteral("CG_CODE"), QStringLiteral("CG_NAME"),
                       filter + QStringLiteral(" AND CG_NAME LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'"),
                       QStringLiteral("A"), kCgCode, row, QStringLiteral("창고 코드"), 10, QStringLiteral("창고 명"), 20, kCgName, true);
        if (SS->GetText(kCgCode, row).trimmed().isEmpty()) SS->SetText(kCgName, row, {});
    }
    // A block belongs to one warehouse, so it is dropped when the code changes. Choosing the same
    // warehouse again keeps the block.
    if (SS->GetText(kCgCode, row).trimmed() != before) {
        SS->SetText(kBlCode, row, {});
        SS->SetText(kBlName, row, {});
    }
}

void KNTI0236::sbBlockLookup(int row)
{
    const QString cg = SS->GetText(kCgCode, row).trimmed();
    if (cg.isEmpty()) {
        box(QStringLiteral("창고를 먼저 입력하시오.     "), platform::MB_INFORMATION, QStringLiteral("입력 오류"));
        SS->SetText(kBlCode, row, {});
        SS->SetText(kBlName, row, {});
        return;
    }
    const QString typed = SS->GetText(kBlName, row).trimmed();
    // Restricts both the direct match and the finder to the row's warehouse, which is why the
    // warehouse has to be filled in first.
    const QString filter = QStringLiteral("CG_CODE = ") + fnSqlStr(cg);
    if (fnSSCodeToName(*SS, kBlCode, kBlName, row, QStringLiteral("MK_BLOCK"), QStringLiteral("BL_CODE"), QStringLiteral("BL_NAME"), 2,
                       filter)
        == 1)
        return;
    SS->SetText(kBlCode, row, {});
    fnCodeFind_Dic(*SS, QStringLiteral("BLOCK 검색"), QStringLiteral("MK_BLOCK"), QStringLiteral("BL_CODE"), QStringLiteral("BL_NAME"),
                   filter + QStringLiteral(" AND BL_NAME LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'"), QStringLiteral("A"),
                   kBlCode, row, QStringLiteral("BLOCK 코드"), 10, QStringLiteral("BLOCK 명"), 20, kBlName, true);
    if (SS->GetText(kBlCode, row).trimmed().isEmpty()) SS->SetText(kBlName, row, {});
}

void KNTI0236::sbHeaderSort(int col)
{
    // One direction is shared by all columns and turns on every call. If one column was just
    // sorted descending, a click on another sorts that one ascending.
    descending_ = !descending_;
    SS->SortByColumn(col, descending_ ? 2 : 1);
}

void KNTI0236::Data_Save()
{
    // Counts can be saved only in query mode; in insert mode the call ends without a message.
    if (msMode != gsModeQuery) return;
    if (!fnCheckStdDate()) return;
    if (!fnCheckDateWindow(DATNOWDATE->Text().trimmed(), 0, 0, gsMsgSaveWord())) return;
    std::vector<yarn::CountRow> rows;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r); };
        // Skips the blank row that an emptied grid keeps. A row with either a mark or a customer
        // code is passed on.
        if (t(kChk).trimmed().isEmpty() && t(kComCode).trimmed().isEmpty()) continue;
        // The values are matched to the members of yarn::CountRow by position. Most are plain
        // texts, so two swapped entries would still compile and save a value in the wrong place.
        rows.push_back({t(kComCode), t(kPoNo), t(kWsSerl), t(kYarnCode), t(kMakeCom), t(kLot), t(kBrand), t(kCgCode), t(kBlCode),
                        t(kBrand1), t(kCg1), t(kBl1), t(kBox), t(kKg), t(kBox1), t(kKg1), t(kChk)});
    }
    db::DbSession s(gobjConnHolder->Connection());
    std::optional<data::WaitCursor> wait(std::in_place); // while the rows are written
    const yarn::CountSaveResult r = yarn::fnSaveCounts(s, DATNOWDATE->Text(), rows, gsUserCode);
    wait.reset();
    if (!r.ok) {
        box(r.message, platform::MB_EXCLAMATION, r.title);
        // A row number above 0 points to the row that stopped the save, and the cursor goes to its
        // box count. The grid keeps all typed counts for another try.
        if (r.errorRow > 0) {
            SS->SetActiveCell(kBox, r.errorRow);
            SS->setFocus();
        }
        return;
    }
    // Must come before the new query, whose check for unsaved input would otherwise ask about the
    // counts just written.
    sbMarkSaved();
    box(r.message, platform::MB_INFORMATION, r.title);
    // Reading again renews the loaded values and clears the marks of added rows, so a second save
    // compares with what is now stored. When nothing was written, the grid stays as it is.
    if (r.inserted + r.updated + r.deleted > 0) Data_Query();
}

void KNTI0236::sbNavRefresh() { sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage); }
