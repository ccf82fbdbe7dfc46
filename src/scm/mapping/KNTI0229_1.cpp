/*
 * Maps the mill's orders, fabrics, colour combinations and yarns to their counterparts at the
 * subsidiary, on four tabs that each show mill rows above and the subsidiary's candidates below.
 * Customer and style boxes resolve to two hidden key boxes, and sbLoad refuses to run until both
 * are filled. It then reads the mill through session_ and the subsidiary through a connection
 * opened for that load. The last column of a grid is its tick box, and column 0 holds a "U" mark
 * that the click handlers set and fnHasTicks reads before a reload. Saving pairs the single ticked
 * candidate of a tab with the ticked mill rows, hands them to scm::fnMapSave and loads again
 * without asking.
 */
#include "scm/mapping/KNTI0229_1.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/shell/toolbar_icons.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/tab_control.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "scm/mapping/order_mapping.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "yarn/name_lookup.h"

namespace {

const QColor kLocked(255, 255, 208);
const QString kNoData = QStringLiteral("해당하는 자료가 없습니다.");
const QString kWrongChoice = QStringLiteral("선택을 잘못하였습니다.     ");
const QString kSaveError = QStringLiteral("저장중 에러가 발생했습니다.     ");
// The page of a tab starts below its row of tabs.
constexpr int kTabRowTwips = 405;

struct Column {
    const char* header;
    double width; // 0: hidden
    bool centred = false;
};
// The column order is a contract: sbFill writes the fields of scm::fnMapMillRows into these
// columns from the left, and tickedRows hands them to scm::fnMapSave in the same order. The last
// entry has to stay the tick column, as the code finds it by MaxCols. Tab 0 has 8 columns, so a
// row carries 7 fields, the hidden ones included.
const std::vector<Column> kMillColumns[4] = {
    {{"COM_CODE", 0}, {"STYLE NO", 15}, {"PO_NO", 0}, {"발주 번호", 30}, {"입출고처", 20}, {"거래처코드", 9}, {"VINA코드", 9}, {"변경", 4}},
    {{"COM_CODE", 0}, {"STYLE NO", 26}, {"원단명", 34}, {"발주번호", 15}, {"원단코드", 21}, {"PO_NO", 0}, {"WS_SERL", 0}, {"변경", 4}},
    {{"COM_CODE", 0}, {"STYLE NO", 15}, {"원단명", 20}, {"콤보 번호", 5, true}, {"콤보명", 13}, {"발주번호", 11}, {"원단 순번", 11},
     {"COLOR", 13}, {"PO_NO", 0}, {"WS_SERL", 0}, {"변경", 4}},
    {{"COM_CODE", 0}, {"STYLE NO", 15}, {"원사 코드", 6}, {"원사명", 30}, {"발주번호", 19}, {"VINA 코드", 6}, {"COLOR", 15}, {"PO_NO", 0},
     {"변경", 4, true}},
};
// The same contract for the candidates of scm::fnScmDirectCandidates: 5 columns on tab 0 mean 4
// fields and the tick. None of these columns is hidden.
const std::vector<Column> kScmColumns[4] = {
    {{"STYLE NO", 22}, {"발주번호", 22}, {"입출고처", 20}, {"거래처코드", 10}, {"변경", 4}},
    {{"STYLE NO", 26}, {"발주번호", 15}, {"원단코드", 21}, {"원단명", 34}, {"변경", 4}},
    {{"STYLE NO", 15}, {"발주번호", 14}, {"원단 순번", 14}, {"원단명", 25}, {"COLOR", 20}, {"변경", 6 - 2}},
    {{"STYLE NO", 15}, {"발주번호", 19}, {"원사 코드", 6}, {"원사명", 30}, {"COLOR", 15}, {"변경", 4, true}},
};
// The program's mark, the same above every firm's name on the tabs.
const QPixmap& fnFirmMark()
{
    // Built on the first call and then shared by all eight labels. It can't be a plain namespace
    // constant like the texts above, since a QPixmap needs the running application object.
    static const QPixmap mark = [] {
        QPixmap p(38, 29);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        // The 29 pixel icon sits in the middle of the 38 pixel strip: (38 - 29) / 2 gives 4 in
        // whole pixels.
        painter.drawPixmap(QRect(4, 0, 29, 29), fnAppIcon().pixmap(29, 29));
        return p;
    }();
    return mark;
}

const char* const kTabCaptions[4] = {"1. 오더현황", "2. 작지현황", "3. 콤보현황", "4. 원사현황"};
const char* const kMillNames[4] = {"SS", "SS1", "SS2", "SS3"};
const char* const kScmNames[4] = {"SSA", "SS1A", "SS2A", "SS3A"};

using platform::fnMsgBox;
void errorBox(const QString& text) { fnMsgBox(text, platform::MB_OK | platform::MB_EXCLAMATION, gsMsgTitle()); }

// Leaves BlockMode on, so the property calls that follow apply to the whole range. The caller has
// to switch it off again before it addresses other cells.
void block(Spread& grid, int col, int row, int col2, int row2)
{
    grid.Col = col;
    grid.Row = row;
    grid.Col2 = col2;
    grid.Row2 = row2;
    grid.BlockMode = true;
}
// Relies on the tick box being the last column and on its text being "1" when set; sbFill writes
// "0" for an unticked row.
bool ticked(const Spread& grid, int row) { return grid.GetText(grid.MaxCols(), row).trimmed() == QLatin1String("1"); }

// Locks columns 1..n of every row with the locked colour; with `check` the last column becomes
// the rows' check boxes.
void sbSS_LockColumns(fpSpread& grid, int n, bool check)
{
    const int rows = grid.MaxRows();
    // Without a data row the block would run from row 1 to row 0, so nothing is done.
    if (rows < 1) return;
    block(grid, 1, 1, n, rows);
    grid.setLock(true);
    grid.setBackColor(kLocked);
    grid.BlockMode = false;
    const int c = grid.MaxCols();
    {
        // The last column is unlocked in both modes. Without `check` it becomes static text, so a
        // cleared grid offers nothing to tick.
        block(grid, c, 1, c, rows);
        grid.setLock(false);
        grid.setCellType(check ? ss::CellTypeCheckBox : ss::CellTypeStaticText);
        if (check) {
            grid.setTypeCheckText(QString());
            grid.setTypeCheckCenter(true);
            grid.setTypeHAlign(2);
            grid.setTypeVAlign(2);
        }
        grid.BlockMode = false;
    }
}

// Empties a grid to one row without a check box, its leading columns locked.
void sbClearGrid(fpSpread& grid)
{
    grid.setMaxRows(0);
    grid.setMaxRows(1);
    sbSS_LockColumns(grid, grid.MaxCols() - 1, false);
    for (int c = 1; c <= grid.MaxCols(); ++c) grid.SetText(c, 1, QString());
    // Column 0 carries the "U" mark. Left behind, it would make fnHasTicks report a change on an
    // empty grid.
    grid.SetText(0, 1, QString());
    grid.markEditsSaved();
}

void sbFill(fpSpread& grid, const std::vector<QStringList>& rows)
{
    grid.setMaxRows(0);
    // The grid keeps at least one row, so an empty result shows as one blank row and the locking
    // below has a range to work on.
    grid.setMaxRows(std::max<int>(1, int(rows.size())));
    // The bound j + 1 < MaxCols keeps the data out of the tick column: with 8 columns the last
    // field written is j = 6, into column 7. Surplus fields of a row are dropped.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int j = 0; j < rows[r].size() && j + 1 < grid.MaxCols(); ++j) grid.SetText(j + 1, r + 1, rows[r][j]);
    sbSS_LockColumns(grid, grid.MaxCols() - 1, true);
    // Each row starts unticked and without its "U" mark, so a fresh load counts as unchanged in
    // fnHasTicks.
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        grid.SetText(grid.MaxCols(), r, QStringLiteral("0"));
        grid.SetText(0, r, QString());
    }
    grid.markEditsSaved();
}

void sbColumnInit(fpSpread& grid, const std::vector<Column>& columns)
{
    // The column count comes first, because clearing, filling and reading the grid all derive the
    // tick column from it. Captions go into row 0, the header row.
    grid.setMaxCols(int(columns.size()));
    grid.setColHeaderRows(1);
    grid.setMaxRows(1);
    for (int c = 1; c <= int(columns.size()); ++c) {
        const Column& col = columns[std::size_t(c - 1)];
        grid.SetText(c, 0, QString::fromUtf8(col.header));
        if (col.width > 0) grid.setColWidth(c, col.width);
        sbSSColHidden(grid, c, col.width == 0);
        if (col.centred) sbSSBlockAlign(grid, c, c, 0, 0);
    }
}

// The rows of a grid whose change column is ticked, fields 1..last-1.
std::vector<QStringList> tickedRows(const Spread& grid)
{
    std::vector<QStringList> rows;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (!ticked(grid, r)) continue;
        QStringList row;
        // Hidden key columns are read as well, since the save needs them to find the rows; only
        // the tick itself is left out.
        for (int c = 1; c < grid.MaxCols(); ++c) row << grid.GetText(c, r);
        rows.push_back(row);
    }
    return rows;
}


} // namespace

KNTI0229_1::KNTI0229_1() : Screen(QStringLiteral("KNTI0229_1"))
{
    setCaption(QStringLiteral("해솔비나 SCM 통합 오더관리"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    controls::setTwips(xPanel1, 120, 30, 15015, 780);
    auto* lTitle13 = new lTitle(xPanel1);
    lTitle13->setObjectName(QStringLiteral("lTitle13"));
    lTitle13->setCaption(QStringLiteral("거래처명"));
    controls::setTwips(lTitle13, 150, 330, 1215, 300);
    txtCust_NAME = controls::fnTextBox(xPanel1, QStringLiteral("txtCust_NAME"), 0);
    txtCust_NAME->setIsdicbtn(true);
    controls::setTwips(txtCust_NAME, 1410, 330, 1575, 330);
    auto* lTitle3 = new lTitle(xPanel1);
    lTitle3->setObjectName(QStringLiteral("lTitle3"));
    lTitle3->setCaption(QStringLiteral("STYLE NO"));
    controls::setTwips(lTitle3, 3120, 330, 1215, 300);
    TXTSTYLE_NO = controls::fnTextBox(xPanel1, QStringLiteral("TXTSTYLE_NO"), 0);
    TXTSTYLE_NO->setIsdicbtn(true);
    controls::setTwips(TXTSTYLE_NO, 4380, 330, 2145, 330);
    // Hidden key of the chosen style. The visible style box is only its name, and loading goes by
    // this key, so a style that was typed but not resolved counts as none.
    TXTPO_NO = controls::fnTextBox(xPanel1, QStringLiteral("TXTPO_NO"), 10);
    TXTPO_NO->setVisible(false);
    TxtCust_CODE = controls::fnTextBox(xPanel1, QStringLiteral("TxtCust_CODE"), 4);
    TxtCust_CODE->setVisible(false);
    CHKALL = new CheckBox(xPanel1);
    CHKALL->setObjectName(QStringLiteral("CHKALL"));
    CHKALL->setCaption(QStringLiteral("전체보기"));
    controls::setTwips(CHKALL, 6660, 390, 1095, 255);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    controls::setTwips(xPanel2, 90, 840, 15015, 8295);
    SSTab1 = new SSTab(xPanel2);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setTabs(4);
    controls::setTwips(SSTab1, 90, 270, 14820, 7935);
    for (int i = 0; i < 4; ++i) {
        SSTab1->setTabCaption(i, QString::fromUtf8(kTabCaptions[i]));
        QWidget* page = SSTab1->page(i);
        for (int k = 0; k < 2; ++k) {
            // Labels, pictures and panels are numbered in pairs: an even index is the mill's half,
            // the odd one after it the subsidiary's. Tab 2 has 4 above and 5 below, and sbLayout
            // counts the same way.
            const int at = 2 * i + k;
            // The tops are given from the tab control's edge and turned into page positions: 510 -
            // 405 = 105 for the upper half and 4200 - 405 = 3795 for the lower.
            const int top = (k == 0 ? 510 : 4200) - kTabRowTwips;
            auto* label = new SSPanel(page);
            label->setObjectName(QStringLiteral("SSPanel1_%1").arg(at));
            // The firm's name written downwards, a blank line between syllables.
            label->setCaption(k == 0 ? QStringLiteral("해\n\n솔\n\n섬\n\n유") : QStringLiteral("해\n\n솔\n\n비\n\n나"));
            QFont f = label->font();
            f.setBold(true);
            f.setPointSizeF(14.25);
            label->setFont(f);
            label->setAlignment(Qt::AlignCenter);
            controls::setTwips(label, 90, top, 750, 3645);
            SSPanel1[std::size_t(at)] = label;
            auto* picture = new QLabel(label);
            picture->setObjectName(QStringLiteral("Image2_%1").arg(at));
            picture->setPixmap(fnFirmMark());
            picture->setGeometry((label->width() - 38) / 2, 6, 38, 29);
            Image2[std::size_t(at)] = picture;
            auto* panel = new xPanel(page);
            panel->setObjectName(QStringLiteral("SSPanel5_%1").arg(at));
            controls::setTwips(panel, 840, top, 12840, 3645);
            SSPanel5[std::size_t(at)] = panel;
            auto* grid = new fpSpread(panel);
            grid->setObjectName(QLatin1String(k == 0 ? kMillNames[i] : kScmNames[i]));
            controls::setTwips(grid, 60, 60, 12720, 3525);
            (k == 0 ? millGrid : scmGrid)[std::size_t(i)] = grid;
        }
        btnSAVE[std::size_t(i)] = new btnButton(page);
        btnSAVE[std::size_t(i)]->setObjectName(QStringLiteral("btnSAVE_%1").arg(i));
        btnSAVE[std::size_t(i)]->setCaption(QStringLiteral("저장"));
        controls::setTwips(btnSAVE[std::size_t(i)], 13740, 510 - kTabRowTwips, 1005, 705);
        btnREFRESH[std::size_t(i)] = new btnButton(page);
        btnREFRESH[std::size_t(i)]->setObjectName(QStringLiteral("btnREFRESH_%1").arg(i));
        btnREFRESH[std::size_t(i)]->setCaption(QStringLiteral("새로고침"));
        controls::setTwips(btnREFRESH[std::size_t(i)], 13740, 1260 - kTabRowTwips, 1005, 705);
        // The tab number is captured by value, as the handlers run long after the loop variable is
        // gone.
        btnSAVE[std::size_t(i)]->Click = [this, i] { btnSAVE_Click(i); };
        btnREFRESH[std::size_t(i)]->Click = [this, i] { btnREFRESH_Click(i); };
        // Any number of mill rows may be ticked, so this handler only keeps the "U" mark in step
        // with the box. The lower grid goes through sbOneChoice, which allows a single tick.
        millGrid[std::size_t(i)]->ButtonClicked = [this, i](int col, int row, int) {
            fpSpread* g = millGrid[std::size_t(i)];
            if (col == g->MaxCols() && row >= 1) g->SetText(0, row, ticked(*g, row) ? QStringLiteral("U") : QString());
        };
        scmGrid[std::size_t(i)]->ButtonClicked = [this, i](int col, int row, int) { sbOneChoice(i, col, row); };
    }
    resize(controls::twipsToPixels(15240), controls::twipsToPixels(9300));
    setTabOrder(TXTSTYLE_NO, TXTPO_NO);
    setTabOrder(TXTPO_NO, txtCust_NAME);
    setTabOrder(txtCust_NAME, TxtCust_CODE);
    setTabOrder(TxtCust_CODE, CHKALL);
    setTabOrder(CHKALL, SSTab1);

    // The customer: its code's change shows its name and drops the style of the customer before.
    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1);
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
    };
    const auto salesCustomers = [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); };
    yarn::sbNameLookup({.code = TxtCust_CODE,
                        .name = txtCust_NAME,
                        .table = QStringLiteral("TSL15"),
                        .codeCol = QStringLiteral("CODE"),
                        .nameCol = QStringLiteral("SNAME"),
                        .title = QStringLiteral("거래처 찾기 "),
                        .condition = salesCustomers,
                        .codeHeader = QStringLiteral("거래처코드"),
                        .nameHeader = QStringLiteral("거래처명"),
                        .codeWidth = 9,
                        .nameWidth = 27});
    const auto openStyles = [this] {
        // Put together when the lookup asks for it, so it follows the customer and the check box
        // as they stand then. With the box unticked, only styles with IS_OVER = 'N' are offered.
        QString c = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
        if (CHKALL->Value() != 1) c += QStringLiteral(" AND IS_OVER = 'N'");
        return c;
    };
    yarn::sbNameLookup({.code = TXTPO_NO,
                        .name = TXTSTYLE_NO,
                        .table = QStringLiteral("MK_JSTYLE"),
                        .codeCol = QStringLiteral("PO_NO"),
                        .nameCol = QStringLiteral("STYLE_NO"),
                        .title = QStringLiteral("STYLE 코드 찾기"),
                        .condition = openStyles,
                        .codeHeader = QStringLiteral("PO 코드 "),
                        .nameHeader = QStringLiteral("STYLE 코드"),
                        .codeWidth = 0,
                        .nameWidth = 30,
                        .inputMode = QStringLiteral("N")});
    // Any key drops the style key until the style is resolved again.
    const auto styleKeys = TXTSTYLE_NO->KeyDown;
    // Wraps the handler found on the box after the lookup was attached, so it has to stay below
    // that call. The key is dropped before the inner handler runs, so a style which that handler
    // resolves is not wiped again. Tab and Shift are spared, so leaving the box keeps the choice.
    TXTSTYLE_NO->KeyDown = [this, styleKeys](int& key, int shift) {
        if (key != vbKeyTab && key != vbKeyShift) TXTPO_NO->setText({});
        if (styleKeys) styleKeys(key, shift);
    };
}

void KNTI0229_1::Form_Load()
{
    session_ = NewSession();
    // The columns have to be set before sbForm_Default, which clears the grids by their column
    // count.
    for (int i = 0; i < 4; ++i) {
        fnTrapped([&] { sbColumnInit(*millGrid[std::size_t(i)], kMillColumns[i]); });
        fnTrapped([&] { sbColumnInit(*scmGrid[std::size_t(i)], kScmColumns[i]); });
    }
    sbForm_Default();
}

void KNTI0229_1::Form_Activate()
{
    Screen::Form_Activate();
    // The work starts at the style: the focus is there when the screen first comes up.
    // (after the window's own activation, which gives its focus to the first control it holds).
    if (!activated_) QTimer::singleShot(0, TXTSTYLE_NO, [this] { TXTSTYLE_NO->setFocus(Qt::OtherFocusReason); });
    // Only the first activation moves the focus; coming back to the screen later leaves it where
    // the user had it.
    activated_ = true;
}

bool KNTI0229_1::fnForm_CheckAuth()
{
    // A true from the base class ends the check here, with the tab buttons left as they were.
    if (Screen::fnForm_CheckAuth()) return true;
    // The refresh buttons follow the query right, the save buttons the save right.
    for (int i = 0; i < 4; ++i) {
        btnREFRESH[std::size_t(i)]->setEnabled(gbBtnEnabled[BTN_QUERY]);
        btnSAVE[std::size_t(i)]->setEnabled(gbBtnEnabled[BTN_SAVE]);
    }
    return false;
}

void KNTI0229_1::sbForm_Default()
{
    fnTrapped([&] {
        // When the code is already 0003, Change is called directly, so the name lookup and the
        // style reset don't depend on setText reporting a text that stays the same.
        if (TxtCust_CODE->Text() == QLatin1String("0003")) TxtCust_CODE->Change();
        else TxtCust_CODE->setText(QStringLiteral("0003"));
    });
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    CHKALL->setValue(0);
    for (int i = 0; i < 4; ++i) fnTrapped([&] { sbClearTab(i); });
    sbMarkSaved();
}

void KNTI0229_1::Data_Insert()
{
    // The question comes before anything is cleared, so a refusal leaves the screen untouched.
    if (!fnConfirmUnsaved()) return;
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0229_1::sbClearTab(int tab)
{
    sbClearGrid(*millGrid[std::size_t(tab)]);
    sbClearGrid(*scmGrid[std::size_t(tab)]);
}

bool KNTI0229_1::fnHasTicks(int tab) const
{
    // A negative tab means all four; with tab 2 the loop passes over 0, 1 and 3. The test reads
    // the "U" mark in column 0, not the tick box.
    for (int i = 0; i < 4; ++i) {
        if (tab >= 0 && i != tab) continue;
        for (const fpSpread* g : {millGrid[std::size_t(i)], scmGrid[std::size_t(i)]})
            for (int r = 1; r <= g->MaxRows(); ++r)
                if (!g->GetText(0, r).isEmpty()) return true;
    }
    return false;
}

void KNTI0229_1::sbOneChoice(int tab, int col, int row)
{
    fpSpread* g = scmGrid[std::size_t(tab)];
    if (col != g->MaxCols() || row < 1) return;
    g->SetText(0, row, ticked(*g, row) ? QStringLiteral("U") : QString());
    int count = 0;
    for (int r = 1; r <= g->MaxRows(); ++r)
        if (ticked(*g, r)) ++count;
    // The count includes the row just ticked. With row 2 chosen, a tick on row 5 makes two: the
    // user is told, row 5 goes back to "0" and row 2 stays the choice.
    if (count < 2) return;
    fnMsgBox(QStringLiteral("두가지 이상을 선택하 수 없습니다."), platform::MB_OK, QStringLiteral("중복선택 불가"));
    g->SetText(col, row, QStringLiteral("0"));
}

void KNTI0229_1::fnDataQuery(const QString&)
{
    fnTrapped([this] { fnDataSSQuery(); });
}

void KNTI0229_1::fnDataSSQuery() { sbLoad(-1, true); }

void KNTI0229_1::btnREFRESH_Click(int tab) { sbLoad(tab, true); }

// Loads one tab, or all four for a negative `tab`. `ask` is false after a save, because the marks
// of the saved rows are still in column 0 and would raise the question about unsaved changes.
void KNTI0229_1::sbLoad(int tab, bool ask)
{
    const QString com = TxtCust_CODE->Text().trimmed(), po = TXTPO_NO->Text().trimmed();
    if (com.isEmpty()) {
        fnMsgBox(QStringLiteral("거래처를 선택하십시오.     "), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("거래처누락"));
        return;
    }
    if (po.isEmpty()) {
        fnMsgBox(QStringLiteral("STYLE NO를 선택하십시오.     "), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("STYLE NO 누락"));
        return;
    }
    db::DbSession& mill = *session_;
    QString error, styleNo;
    // The subsidiary's side goes by the chosen style too, whatever the style box holds.
    if (!scm::fnMapStyleNo(mill, com, po, &styleNo, &error)) {
        errorBox(error);
        return;
    }
    // The key box was filled, but no style number came back for this customer and key, so it is
    // treated like a missing choice.
    if (styleNo.isEmpty()) {
        fnMsgBox(QStringLiteral("STYLE NO를 선택하십시오.     "), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("STYLE NO 누락"));
        return;
    }
    if (ask && fnHasTicks(tab) && !fnConfirmUnsaved()) return;
    // Held in an optional so the wait cursor can end before a message box opens, and start again
    // when the load goes on.
    std::optional<data::WaitCursor> wait(std::in_place);
    // A full load empties the tabs before connecting, so a failure leaves them blank. A refresh of
    // one tab clears it only inside the loop below, so a failed connection or an unknown order
    // number keeps its rows on the screen.
    if (tab < 0)
        for (int i = 0; i < 4; ++i) sbClearTab(i);
    // The subsidiary's database for this load only; released on every way out.
    std::shared_ptr<db::Connection> direct = scm::fnScmDirectConnect(&error);
    if (!direct) {
        wait.reset();
        errorBox(error);
        fnMsgBox(kNoData, platform::MB_OK, {});
        return;
    }
    db::DbSession scmSide(direct);
    QString pono;
    bool found = false;
    if (!scm::fnScmDirectOrderNumber(scmSide, styleNo, &pono, &found, &error)) {
        wait.reset();
        errorBox(error);
        // Sends a failed query through the exit for an unknown order number, so the user sees the
        // error and then the no-data message.
        found = false;
    }
    if (!found) {
        wait.reset();
        fnMsgBox(kNoData, platform::MB_OK, {});
        return;
    }
    // -1 gives the range 0 to 3, while tab 2 gives 2 to 2.
    const int first = tab < 0 ? 0 : tab, last = tab < 0 ? 3 : tab;
    for (int i = first; i <= last; ++i) {
        if (tab >= 0) sbClearTab(i);
        std::vector<QStringList> rows;
        // An error on the mill's side ends the whole load. One on the subsidiary's side, further
        // down, only empties that tab's candidates.
        if (!scm::fnMapMillRows(mill, i, com, po, &rows, &error)) {
            wait.reset();
            errorBox(error);
            return;
        }
        sbFill(*millGrid[std::size_t(i)], rows);
        if (!scm::fnScmDirectCandidates(scmSide, i, styleNo, pono, &rows, &error)) {
            wait.reset();
            errorBox(error);
            rows.clear();
        }
        // The mill rows filled above stay visible while the lower grid remains cleared. A full
        // load goes on to the next tab under a new wait cursor, so one tab without candidates
        // doesn't hold up the others.
        if (rows.empty()) {
            wait.reset();
            fnMsgBox(kNoData, platform::MB_OK, {});
            if (tab >= 0) return;
            wait.emplace();
            continue;
        }
        sbFill(*scmGrid[std::size_t(i)], rows);
    }
}

void KNTI0229_1::btnSAVE_Click(int tab)
{
    if (!fnRightGate(ScreenRight::Save)) return;
    const fpSpread* g = scmGrid[std::size_t(tab)];
    int count = 0, chosenRow = 0;
    for (int r = 1; r <= g->MaxRows(); ++r)
        if (ticked(*g, r)) {
            ++count;
            chosenRow = r;
        }
    // Exactly one candidate is needed, because it supplies the values for all ticked mill rows.
    // Those rows are not counted here, unlike in Data_Save.
    if (count != 1) {
        fnMsgBox(kWrongChoice, platform::MB_OK | platform::MB_INFORMATION, gsMsgSaveFailTitle());
        return;
    }
    QStringList chosen;
    for (int c = 1; c < g->MaxCols(); ++c) chosen << g->GetText(c, chosenRow);
    scm::MappingChoice choice{tab, chosen, tickedRows(*millGrid[std::size_t(tab)])};
    QString error;
    bool ok = false;
    {
        data::WaitCursor wait;
        // The inner block ends the wait cursor before an error message can open.
        ok = scm::fnMapSave(*session_, {choice}, &error);
    }
    if (!ok) {
        fnMsgBox(kSaveError + QStringLiteral("\r\n") + error, platform::MB_OK | platform::MB_INFORMATION, gsMsgSaveFailTitle());
        return;
    }
    // Only this tab is marked as saved and reloaded, so ticks on the other three tabs stay.
    millGrid[std::size_t(tab)]->markEditsSaved();
    scmGrid[std::size_t(tab)]->markEditsSaved();
    sbLoad(tab, false);
}

void KNTI0229_1::Data_Save()
{
    std::vector<scm::MappingChoice> choices;
    for (int i = 0; i < 4; ++i) {
        const std::vector<QStringList> chosen = tickedRows(*scmGrid[std::size_t(i)]);
        // A tab takes part only with one chosen candidate and at least one ticked mill row; others
        // are passed over without a message. The tabs that qualify go to scm::fnMapSave together
        // in one call.
        if (chosen.size() != 1) continue;
        scm::MappingChoice c{i, chosen.front(), tickedRows(*millGrid[std::size_t(i)])};
        if (!c.ticked.empty()) choices.push_back(c);
    }
    // Nothing chosen and ticked on any tab: nothing is saved, and the user is told so.
    if (choices.empty()) {
        fnMsgBox(kWrongChoice, platform::MB_OK | platform::MB_INFORMATION, gsMsgSaveFailTitle());
        return;
    }
    QString error;
    if (!scm::fnMapSave(*session_, choices, &error)) {
        fnMsgBox(QStringLiteral("저장중 에러가 발생했습니다") + QStringLiteral("\r\n") + error, platform::MB_OK, gsMsgSaveFailTitle());
        // Leaves without reloading, so the ticks are still there for another try.
        return;
    }
    fnMsgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    sbMarkSaved();
    sbLoad(-1, false);
}

void KNTI0229_1::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    sbLayout();
}

void KNTI0229_1::sbLayout()
{
    using namespace controls;
    // Works from the outside in: each step reads the size that the step before has just set, so
    // the order of the rules matters. A step that was passed over leaves its old size for the next
    // one to use.
    const int W = controls::fnInnerWidth(this) - 90, H = controls::fnInnerHeight(this) - 90;
    // Each rule by itself: one that would make a size negative is passed over.
    const auto rule = [](bool ok, const std::function<void()>& f) {
        if (ok) f();
    };
    rule(W > 0, [&] { setTwips(xPanel1, 45, twipsTop(xPanel1), W, twipsHeight(xPanel1)); });
    const int h2 = H - twipsHeight(xPanel1) - 90;
    rule(W > 0 && h2 > 0, [&] { setTwips(xPanel2, 45, twipsTop(xPanel2), W, h2); });
    const int tw = W - 225, th = twipsHeight(xPanel2) - 540;
    rule(tw > 0 && th > 0, [&] { setTwips(SSTab1, 90, 270, tw, th); });
    // What is left beside the label and the buttons. With the constructor's sizes this is 14820 -
    // 750 - 225 - 1005 = 12840, the panel width set there.
    const int pw = twipsWidth(SSTab1) - twipsWidth(SSPanel1[0]) - 225 - twipsWidth(btnSAVE[0]);
    // The two halves share the tab's height: (7935 - 630) / 2 gives 3652 twips each, and the lower
    // one then starts at 105 + 3652 + 45 = 3802.
    const int ph = (twipsHeight(SSTab1) - 630) / 2;
    // The grids are 135 twips smaller than their panels, so a panel of that size or less would
    // give a grid no room at all.
    const bool panelsFit = pw > 135 && ph > 135;
    const int lowerTop = 510 - kTabRowTwips + ph + 45;
    const int buttonLeft = twipsWidth(SSTab1) - twipsWidth(btnSAVE[0]) - 90;
    for (int i = 0; i < 4; ++i) {
        const std::size_t up = std::size_t(2 * i), down = up + 1;
        if (panelsFit) {
            resizeTwips(SSPanel5[up], pw, ph);
            resizeTwips(millGrid[std::size_t(i)], pw - 135, ph - 135);
            resizeTwips(SSPanel1[up], twipsWidth(SSPanel1[up]), ph);
            setTwips(SSPanel5[down], twipsLeft(SSPanel5[down]), lowerTop, pw, ph);
            resizeTwips(scmGrid[std::size_t(i)], pw - 135, ph - 135);
            setTwips(SSPanel1[down], twipsLeft(SSPanel1[down]), lowerTop, twipsWidth(SSPanel1[down]), ph);
        }
        // The buttons keep to the tab's right edge, and the columns fill their grids, even where
        // the window is too small for the grid panels to follow it.
        moveTwips(btnSAVE[std::size_t(i)], buttonLeft, 510 - kTabRowTwips);
        // The refresh button sits 45 twips below the save button: 105 + 705 + 45 = 855, the same
        // place as in the constructor.
        moveTwips(btnREFRESH[std::size_t(i)], buttonLeft, 510 - kTabRowTwips + twipsHeight(btnSAVE[0]) + 45);
    }
    // Comes last, since the columns are fitted to the grid widths set above.
    for (fpSpread* g : {millGrid[0], millGrid[1], millGrid[2], millGrid[3], scmGrid[1], scmGrid[2], scmGrid[3], scmGrid[0]})
        sbSSFitColWidth(*g);
}
