/*
 * Lists the write-offs or the offsets booked for one date and customer, and saves corrected notes
 * or weights and cancelled rows. Two grids share one place, miMode decides which is current, and
 * the methods work on CurrentGrid with that grid's columns. fnDataSSQuery sets msMode to
 * gsModeQuery only when rows came back; clicks, typing and Data_Save do nothing to the rows in any
 * other state. Clicks and typing keep each row's cancel box, mark and totals in step, and
 * Data_Save collects the marked rows, passes them to the writer for the mode and lists again.
 */
#include "settlement/residual/KNTI0726.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/form_save.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "gridtools/number_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settlement/residual/residual_edits.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"
#include "yarn/processing/processing.h"

namespace {

const QString kConfirmTitle = QStringLiteral("수정.삭제 확인");
// The rows of one style shaded alike, the styles in turn (counted from 0); the locked columns that
// show a name pale yellow, the others white.
const QColor kEvenGroupShade(255, 255, 128), kOddGroupShade(255, 255, 192), kShownColumnBack(255, 255, 191), kWhite(255, 255, 255);

// fnDataSSQuery copies result fields by position, field 0 into column 1 and so on, so these heads,
// the column enum and the SELECT list must keep the same order. The OLD column holds the note as
// it was read, for comparison with the typed one.
const gridtools::GridHead kResidualColumns[] = {
    {"YYYYMM", 0}, {"COM_CODE", 0}, {"업체명", 12}, {"BUYER", 16}, {"STYLE NO", 16}, {"YARN_CODE", 0},
    {"원사명", 28}, {"재고량", 12}, {"비고", 30}, {"삭제", 4}, {"OLD 비고", 0}, {"PO_NO", 0},
};
// The same four heads appear twice, first for the return side and then for the receipt side; the
// constructor puts a group title over each half.
const gridtools::GridHead kOffsetColumns[] = {
    {"CHANGE_DATE", 0}, {"COM_CODE", 0}, {"업체명", 10}, {"STYLE NO", 13}, {"원단명", 16}, {"YARN_CODE", 0},
    {"원사명", 18}, {"STYLE NO", 13}, {"원단명", 16}, {"YARN_CODE", 0}, {"원사명", 18}, {"중량(㎏)", 10},
    {"삭제", 4}, {"OLD 중량", 0}, {"PO_NO1", 0}, {"WS_SERL1", 0}, {"PO_NO2", 0}, {"WS_SERL2", 0},
};

// The grid's weights in ten-thousandths of a kilogram, an empty cell being 0.
long long tenThousandths(Spread& grid, int col, int row)
{
    // Rounding to a whole number keeps the sum exact however many rows are added: 1.25 becomes
    // 12500.
    return std::llround(fnNumberValue(grid.GetText(col, row).trimmed()) * 10000.0);
}

// A weight cell as the plain text the writers read.
QString plainKg(Spread& grid, int col, int row)
{
    // An empty cell stays empty and does not become 0.00, so a blank weight can still be told from
    // a typed zero. A typed 12.5 goes out as 12.50.
    const QString t = grid.GetText(col, row).trimmed();
    return t.isEmpty() ? QString() : QString::number(fnNumberValue(t), 'f', 2);
}

} // namespace

// Names the columns that decide whether a row counts as changed: the note is compared as text with
// its copy from the query, and kRCancel is the cancel box. The object is static, so the returned
// reference stays valid.
const RowMarkColumns& KNTI0726::fnResidualMarks()
{
    static const RowMarkColumns marks{{{kNote, kOldNote, RowMarkColumns::kCompareText}}, kRCancel};
    return marks;
}

// The same rule for the offset grid, with the weight compared against its copy in kOldKg and
// kOCancel as the cancel box.
const RowMarkColumns& KNTI0726::fnOffsetMarks()
{
    static const RowMarkColumns marks{{{kYarnKg, kOldKg, 2}}, kOCancel};
    return marks;
}

KNTI0726::KNTI0726() : Screen(QStringLiteral("KNTI0726"))
{
    setCaption(QStringLiteral("잔사 및 상계처리 수정.취소 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));

    auto* modes = new QWidget(top);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    const char* captions[] = {"잔사처리", "상계처리"};
    for (int i = 0; i < 2; ++i) {
        optGUBUN[i] = new OptionButton(modes);
        optGUBUN[i]->setObjectName(QStringLiteral("optGUBUN_%1").arg(i));
        optGUBUN[i]->setText(QString::fromUtf8(captions[i]));
        modeRow->addWidget(optGUBUN[i]);
    }
    // Set while the buttons have no Click handler yet, so choosing the first mode does not run
    // sbModeSwitch on a half-built screen.
    optGUBUN[0]->setValue(true);
    DATMONTH = new dDate(top);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    DATMONTH->setFixedWidth(110);
    txtCust_NAME = controls::fnTextBox(top, QStringLiteral("txtCust_NAME"), 0);
    TxtCust_CODE = controls::fnTextBox(top, QStringLiteral("TxtCust_CODE"), 4);
    TxtCust_CODE->setVisible(false);
    txtCust_NAME->setIsdicbtn(true);
    btnButton1 = new btnButton(top);
    btnButton1->setObjectName(QStringLiteral("btnButton1"));
    btnButton1->setText(QStringLiteral("선택해제"));
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    form->addWidget(modes, 0, 0, 1, 2);
    controls::sbFormRow(form, 0, 1, QStringLiteral("처리일자"), DATMONTH);
    controls::sbFormRow(form, 0, 2, QStringLiteral("업체명"), txtCust_NAME);
    form->addWidget(TxtCust_CODE, 1, 0);
    form->addWidget(btnButton1, 0, 6);
    form->setColumnStretch(5, 1);

    lblGUBUN = new QLabel(QStringLiteral("잔사처리"), bottom);
    lblGUBUN->setObjectName(QStringLiteral("lblGUBUN"));
    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    SS1 = new fpSpread(bottom);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setVisible(false);
    const auto label = [bottom](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), bottom);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(100);
        return l;
    };
    lTitle6 = new QLabel(QStringLiteral("잔사처리계"), bottom);
    lTitle6->setObjectName(QStringLiteral("lTitle6"));
    lblTOT_KG = label("lblTOT_KG", "0.0000");
    lblSEL_CNT = label("lblSEL_CNT", "0");
    lblSEL_TOT = label("lblSEL_TOT", "0.0000");
    auto* grids = new QGridLayout(bottom);
    grids->setContentsMargins(6, 6, 6, 6);
    grids->addWidget(lblGUBUN, 0, 0);
    grids->addWidget(new QLabel(QStringLiteral("선택계"), bottom), 0, 2);
    grids->addWidget(lblSEL_CNT, 0, 3);
    grids->addWidget(lblSEL_TOT, 0, 4);
    // one place for the two grids: the mode shows one of them
    grids->addWidget(SS, 1, 0, 1, 5);
    grids->addWidget(SS1, 1, 0, 1, 5);
    grids->addWidget(lTitle6, 2, 2);
    grids->addWidget(lblTOT_KG, 2, 4);
    grids->setColumnStretch(1, 1);
    grids->setRowStretch(1, 1);

    xPanel4 = data::fnWaitPanel(this, QStringLiteral("xPanel4"), false); // its two lines alone

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 12);
    outer->setSpacing(6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);
    outer->addWidget(xPanel4);

    gridtools::sbGridHeads(*SS, kResidualColumns);
    SS->setColHeaderRows(1);
    sbSSCellFloatType(*SS, kDoneoffKg, {}, 8, 4);
    sbSSCellEditType(*SS, kNote, 100);
    sbSSCellCheckType(*SS, kRCancel);
    gridtools::sbGridHeads(*SS1, kOffsetColumns);
    SS1->setColHeaderRows(2);
    // The header has two rows. The heads of the two sides move down to the second row, while the
    // remaining columns span both. This copy must come before the group titles are written,
    // because they overwrite the first row of kPStyleNo and kCStyleNo.
    for (int c = 1; c <= kOCols; ++c) {
        if (c >= kPStyleNo && c <= kCYarnName) {
            SS1->SetText(c, ss::SpreadHeader + 1, SS1->GetText(c, 0));
        } else {
            SS1->AddCellSpan(c, ss::SpreadHeader, 1, 2);
        }
    }
    // Each title spans four columns: style, fabric, yarn code and yarn name.
    SS1->SetText(kPStyleNo, 0, QStringLiteral("반품"));
    SS1->AddCellSpan(kPStyleNo, ss::SpreadHeader, 4, 1);
    SS1->SetText(kCStyleNo, 0, QStringLiteral("입고"));
    SS1->AddCellSpan(kCStyleNo, ss::SpreadHeader, 4, 1);
    sbSSCellFloatType(*SS1, kYarnKg, {}, 8, 2);
    sbSSCellFloatType(*SS1, kOldKg, {}, 8, 2);
    sbSSCellCheckType(*SS1, kOCancel);
    // Only the note or the weight is typed; the boxes change by the click handling alone.
    for (fpSpread* g : {SS, SS1}) {
        const bool offset = g == SS1;
        const int typed = offset ? int(kYarnKg) : int(kNote), cancel = offset ? int(kOCancel) : int(kRCancel);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (c == typed) continue;
            sbSSColLock(*g, c);
            const bool display = offset ? (c == kOSname || c == kPStyleNo || c == kPWsName || c == kPYarnName || c == kCStyleNo
                                           || c == kCWsName || c == kCYarnName)
                                        : (c == kRSname || c == kBuyer || c == kStyleNo || c == kYarnName || c == kDoneoffKg);
            sbSSColLock(*g, c, display ? kShownColumnBack : kWhite);
        }
        (void)cancel;
        sbSSFitColWidthOnResize(*g);
        // Both grids carry handlers, but only the one belonging to the current mode may act, as
        // the methods behind them take their columns from the mode and not from the grid.
        g->Click = [this, g](int col, int row) {
            if (g == CurrentGrid()) SS_Click(col, row);
        };
        // A released key may only have moved the cursor onto the cell, so it reports no edit; the
        // Change handler below reports one. SS_Typed withdraws a cancellation only for an edit.
        g->KeyUp = [this, g, typed](int&, int) {
            if (g == CurrentGrid() && g->ActiveRow() >= 1 && g->ActiveCol() == typed) SS_Typed(g->ActiveRow(), false);
        };
        g->Change = [this, g, typed](int col, int row) {
            if (g == CurrentGrid() && row >= 1 && col == typed) SS_Typed(row, true);
        };
    }

    for (int i = 0; i < 2; ++i) optGUBUN[i]->Click = [this, i] { sbModeSwitch(i); };
    btnButton1->Click = [this] { sbDeselect(); };
    yarn::NameLookup customer{TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                              QStringLiteral("거래처 찾기 "), {}, [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                              QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 9, 27, QStringLiteral("E")};
    yarn::sbNameLookup(customer);
    watchInput(SS);
    watchInput(SS1);
    resize(controls::twipsToPixels(15360), controls::twipsToPixels(8700));
}

bool KNTI0726::OffsetMode() const { return miMode == 1; }

fpSpread* KNTI0726::CurrentGrid() const { return OffsetMode() ? SS1 : SS; }

void KNTI0726::Form_Load()
{
    sbSS_Reset();
    sbForm_Default();
}

// Clears both grids, the hidden one too, so that no rows of the other mode wait behind a later
// switch. Going through 0 rows drops the contents and leaves one blank row.
void KNTI0726::sbSS_Reset()
{
    for (fpSpread* g : {SS, SS1}) {
        g->setMaxRows(0);
        g->setMaxRows(1);
    }
}

// Offsets are shown with two decimals and write-offs with four, so 12.5 reads 12.50 or 12.5000.
// The mode is read at the moment of the call.
QString KNTI0726::fnWeightFormat(double v) const { return fnNumberText(v, OffsetMode() ? 2 : 4); }

void KNTI0726::sbForm_Default()
{
    DATMONTH->setText(data::fnDatabaseTodayText());
    txtCust_NAME->setText({});
    TxtCust_CODE->setText({});
    const QString zero = fnWeightFormat(0);
    lblSEL_TOT->setText(zero);
    lblSEL_TOT->setStyleSheet(QStringLiteral("color: black"));
    lblSEL_CNT->setText(QStringLiteral("0"));
    lblTOT_KG->setText(zero);
    xPanel4->setVisible(false);
    // This state means that nothing is listed, and clicks, typing and saving are turned away until
    // a query finds rows. The chosen mode itself is left as it is.
    msMode = gsModeInsert;
    sbMarkSaved();
}

void KNTI0726::Data_Insert()
{
    // The first argument says whether rows are listed at present, which is what would be lost by
    // the reset.
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우겠습니까?     "), QStringLiteral("신규 확인"))) return;
    sbSS_Reset();
    sbForm_Default();
    fnForm_CheckAuth();
}

// Changes between write-offs and offsets. Choosing the mode already active does nothing, so the
// listed rows survive a second click on the same button.
void KNTI0726::sbModeSwitch(int index)
{
    if (mbSwitching || index == miMode) return;
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우고 다시 조회하시겠습니까?     "), QStringLiteral("조회 확인"))) {
        // The user kept the list, so the button of the old mode is set again. That can raise Click
        // once more, and the flag makes the nested call return at once without a second question.
        mbSwitching = true;
        optGUBUN[miMode]->setValue(true);
        mbSwitching = false;
        return;
    }
    // Must be set before the zero text is formed, since fnWeightFormat looks at the mode: a switch
    // to offsets shows 0.00 and a switch back shows 0.0000.
    miMode = index;
    sbSS_Reset();
    msMode = gsModeInsert;
    sbMarkSaved();
    const QString zero = fnWeightFormat(0);
    lblSEL_TOT->setText(zero);
    lblSEL_TOT->setStyleSheet(QStringLiteral("color: black"));
    lblTOT_KG->setText(zero);
    lblSEL_CNT->setText(QStringLiteral("0"));
    lblGUBUN->setText(index == 0 ? QStringLiteral("잔사처리") : QStringLiteral("상계처리"));
    lTitle6->setText(index == 0 ? QStringLiteral("잔사처리계") : QStringLiteral("상계처리계"));
    SS->setVisible(index == 0);
    SS1->setVisible(index == 1);
    setFocus();
}

void KNTI0726::sbSS_BlockBackColor(fpSpread& grid, int firstCol, int lastCol, int firstRow, int lastRow, const QColor& colour)
{
    grid.Col = firstCol;
    grid.Col2 = lastCol;
    grid.Row = firstRow;
    grid.Row2 = lastRow;
    grid.BlockMode = true;
    grid.setBackColor(colour);
    grid.BlockMode = false;
}

// Runs from the toolbar's path and again at the end of Data_Save. The conditions are checked
// before the state changes, so a missing date or customer leaves the current list usable.
void KNTI0726::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우고 다시 조회하시겠습니까?     "), QStringLiteral("조회 확인"))) return;
    const QString date = DATMONTH->Text().trimmed(), customer = TxtCust_CODE->Text().trimmed();
    if (date.isEmpty()) {
        dialogs.msgBox(QStringLiteral("정산월을 입력하여 주십시오."), platform::MB_OK, QStringLiteral("정산월 누락"));
        return;
    }
    if (customer.isEmpty()) {
        dialogs.msgBox(QStringLiteral("업체를 입력하여 주십시오."), platform::MB_OK, QStringLiteral("업체 누락"));
        return;
    }
    // the hourglass and the panel, painted before the statement, until the grid is filled;
    // gone before the failure's box and however the query ends
    data::PanelWait wait(xPanel4);
    // Only a result with rows sets the state back to gsModeQuery. After a failed statement the old
    // rows may still be in the grid, but they can no longer be ticked or saved.
    msMode = gsModeInsert;
    const bool offset = OffsetMode();
    // The inner joins leave out bookings whose style is missing from MK_JSTYLE, while the left
    // joins keep a row whose customer, fabric or yarn name is missing. The constant 0 for CHK
    // starts every row uncancelled, and the weight or note is selected twice to give the grid its
    // OLD copy. A buyer A with division B reads A(B).
    const QString sql =
        offset ? QStringLiteral(
                     "SELECT A.CHANGE_DATE, A.COM_CODE, B.SNAME, Z.STYLE_NO AS P_STYLE_NO, Y.WS_NAME AS P_WS_NAME, A.P_YARN_CODE, "
                     "C.YARN_NAME AS P_YNAME, Z1.STYLE_NO AS C_STYLE_NO, Y1.WS_NAME AS C_WS_NAME, A.C_YARN_CODE, "
                     "D.YARN_NAME AS C_YNAME, A.YARN_KG, 0 AS CHK, A.YARN_KG AS OLD_KG, A.P_PO_NO, A.P_WS_SERL, A.C_PO_NO, "
                     "A.C_WS_SERL FROM MK_SETOFF A "
                     "INNER JOIN MK_JSTYLE Z ON A.P_PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
                     "INNER JOIN MK_JSTYLE Z1 ON A.C_PO_NO = Z1.PO_NO AND A.COM_CODE = Z1.COM_CODE "
                     "LEFT OUTER JOIN MK_WORKSHEET Y ON A.P_PO_NO = Y.PO_NO AND A.COM_CODE = Y.COM_CODE AND A.P_WS_SERL = Y.WS_SERL "
                     "LEFT OUTER JOIN MK_WORKSHEET Y1 ON A.C_PO_NO = Y1.PO_NO AND A.COM_CODE = Y1.COM_CODE "
                     "AND A.C_WS_SERL = Y1.WS_SERL "
                     "LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE "
                     "LEFT OUTER JOIN MK_YARN_CODE C ON A.P_YARN_CODE = C.YARN_CODE "
                     "LEFT OUTER JOIN MK_YARN_CODE D ON A.C_YARN_CODE = D.YARN_CODE "
                     "WHERE A.CHANGE_DATE = ? AND A.COM_CODE = ? "
                     "ORDER BY A.CHANGE_DATE, B.ORDER_POINT DESC, B.SNAME, P_STYLE_NO, P_YNAME, C_STYLE_NO, C_YNAME")
               : QStringLiteral(
                     "SELECT A.YYYYMM, A.COM_CODE, D.SNAME, G.BUY_NAME + CASE WHEN ISNULL(H.DIVISION, '') = '' THEN '' "
                     "ELSE '(' + H.DIVISION + ')' END AS BUYER, Z.STYLE_NO, A.YARN_CODE, I.YARN_NAME, A.DONEOFF_KG, A.NOTE, "
                     "0 AS CHK, A.NOTE AS OLD_NOTE, A.PO_NO FROM MK_JANSA_OFF A "
                     "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
                     "INNER JOIN MK_MONTH_CONSUME B ON A.YYYYMM = B.YYYYMM AND A.COM_CODE = B.COM_CODE AND A.PO_NO = B.PO_NO "
                     "AND A.YARN_CODE = B.YARN_CODE AND B.WS_SERL = 0 "
                     "LEFT OUTER JOIN MK_BUYER G ON Z.BUY_CODE = G.BUY_CODE "
                     "LEFT OUTER JOIN MK_DIVISION H ON Z.BUY_CODE = H.BUY_CODE AND Z.DIV_CODE = H.DIV_CODE "
                     "LEFT OUTER JOIN MK_YARN_CODE I ON A.YARN_CODE = I.YARN_CODE "
                     "LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE "
                     "WHERE A.YYYYMM = ? AND A.STD_DATE = ? AND A.COM_CODE = ? "
                     "ORDER BY A.YYYYMM, D.ORDER_POINT DESC, D.SNAME, BUYER, STYLE_NO, I.YARN_NAME");
    // The values follow the question marks in order. Write-offs take three, the month YYYY/MM cut
    // from the date, the full date and the customer; offsets take the date and the customer.
    const std::vector<db::Value> values =
        offset ? std::vector<db::Value>{db::Value(date.toStdString()), db::Value(customer.toStdString())}
               : std::vector<db::Value>{db::Value(date.left(7).toStdString()), db::Value(date.toStdString()),
                                        db::Value(customer.toStdString())};
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(sql, values)) {
        wait.end();
        dialogs.msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n") + s.ErrorText(), platform::MB_EXCLAMATION,
                       QStringLiteral("조회실패"));
        return;
    }
    fpSpread& g = *CurrentGrid();
    const int cols = offset ? int(kOCols) : int(kRCols), cancel = offset ? int(kOCancel) : int(kRCancel);
    const int weight = offset ? int(kYarnKg) : int(kDoneoffKg), style = offset ? int(kPStyleNo) : int(kStyleNo);
    const int firstShaded = offset ? int(kPStyleNo) : int(kStyleNo), lastShaded = offset ? int(kCYarnName) : int(kDoneoffKg);
    g.setReDraw(false);
    g.setMaxRows(0);
    long long total = 0;
    int r = 0, groupStart = 1, group = 0;
    QString groupStyle;
    // The test skips a block without rows, which would otherwise run from groupStart backwards.
    const auto shade = [&](int last) {
        if (last >= groupStart) sbSS_BlockBackColor(g, firstShaded, lastShaded, groupStart, last, group % 2 == 0 ? kEvenGroupShade : kOddGroupShade);
    };
    for (; !s.EOF(); s.MoveNext()) {
        ++r;
        g.setMaxRows(r);
        // The limit by FieldCount keeps the loop from asking for a field the result does not have.
        // In the cancel column anything but 0 becomes 1.
        for (int c = 1; c <= cols && c <= s.FieldCount(); ++c)
            g.SetText(c, r, c == cancel ? (s.GData(c - 1).trimmed() == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"))
                                        : s.GData(c - 1));
        // Column 0 is the row header and shows the running number.
        g.SetText(0, r, QString::number(r));
        total += std::llround(fnNumberValue(s.GData(weight - 1).trimmed()) * 10000.0);
        const QString st = g.GetText(style, r);
        // For the styles A, B, B the second row shades row 1 as group 0 and opens group 1 at row
        // 2; rows 2 and 3 are shaded after the loop, as no further change of style closes them.
        if (r > 1 && st != groupStyle) {
            shade(r - 1);
            ++group;
            groupStart = r;
        }
        groupStyle = st;
    }
    s.MClose();
    if (r == 0) {
        // One blank row stands in for the empty list, and msMode stays at gsModeInsert, so that
        // row cannot be ticked or saved.
        g.setMaxRows(1);
    } else {
        shade(r);
        msMode = gsModeQuery;
    }
    g.setReDraw(true);
    lblTOT_KG->setText(fnWeightFormat(double(total) / 10000.0));
    lblSEL_TOT->setText(fnWeightFormat(0));
    lblSEL_TOT->setStyleSheet(QStringLiteral("color: black"));
    g.setFocus();
    lblSEL_CNT->setText(QStringLiteral("0"));
    wait.end();
    sbMarkSaved();
}

// A click on any column of a listed row except the typed one turns its cancellation on or off; the
// typed column is left out so that entering a value does not cancel the row.
void KNTI0726::SS_Click(int col, int row)
{
    fpSpread& g = *CurrentGrid();
    const int typed = OffsetMode() ? int(kYarnKg) : int(kNote), cancel = OffsetMode() ? int(kOCancel) : int(kRCancel);
    if (msMode != gsModeQuery || row < 1 || row > g.MaxRows() || col == typed) return;
    const bool ticked = fnRowCancelTicked(g, row, fnMarks());
    g.SetText(cancel, row, ticked ? QStringLiteral("0") : QStringLiteral("1"));
    // Runs after the box is written, because the mark is worked out from the row's cells.
    // noteUserEdit then reports a change that was made by code on the user's behalf.
    sbRowMarkByRule(g, row, fnMarks());
    g.noteUserEdit();
    sbSS_SelectionTotal();
}

// Brings the mark and totals of a row up to date while its note or weight is typed. A value typed
// back to the one first read is no change, so a cancellation on that row then stays.
void KNTI0726::SS_Typed(int row, bool edited)
{
    fpSpread& g = *CurrentGrid();
    if (msMode != gsModeQuery || row < 1 || row > g.MaxRows()) return;
    // a changed value withdraws the row's cancellation; moving onto the cell keeps it
    if (edited && fnRowChanged(g, row, fnMarks())) g.SetText(OffsetMode() ? int(kOCancel) : int(kRCancel), row, QStringLiteral("0"));
    sbRowMarkByRule(g, row, fnMarks());
    // The focus is left alone here; moving it to the grid would disturb the cell being typed in.
    sbSS_SelectionTotal(false);
}

// Takes back the cancellations only. Typed notes and weights stay, and the marks are worked out
// again so that a row with a changed value is still saved.
void KNTI0726::sbDeselect()
{
    fpSpread& g = *CurrentGrid();
    const int cancel = OffsetMode() ? int(kOCancel) : int(kRCancel);
    for (int r = 1; r <= g.MaxRows(); ++r) {
        if (fnRowCancelTicked(g, r, fnMarks())) g.SetText(cancel, r, QStringLiteral("0"));
        if (msMode == gsModeQuery) sbRowMarkByRule(g, r, fnMarks());
    }
    sbSS_SelectionTotal();
}

// Adds up the rows ticked for cancellation; rows with nothing but a typed change are not counted.
// A negative sum is shown in red.
void KNTI0726::sbSS_SelectionTotal(bool focus)
{
    fpSpread& g = *CurrentGrid();
    const int weight = OffsetMode() ? int(kYarnKg) : int(kDoneoffKg);
    long long sum = 0;
    int count = 0;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (fnRowCancelTicked(g, r, fnMarks())) {
            ++count;
            sum += tenThousandths(g, weight, r);
        }
    lblSEL_TOT->setText(fnWeightFormat(double(sum) / 10000.0));
    lblSEL_TOT->setStyleSheet(sum < 0 ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: black"));
    lblSEL_CNT->setText(fnNumberText(double(count), 0));
    if (focus) g.setFocus();
}

void KNTI0726::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        platform::sbInfoBox(QStringLiteral("수정.삭제할 데이타가 없습니다.     "), kConfirmTitle);
        return;
    }
    if (dialogs.msgBox(QStringLiteral("수정.삭제를 하시겠습니까?     "), platform::MB_YESNO | platform::MB_QUESTION, kConfirmTitle)
        != platform::ID_YES)
        return;
    fpSpread& g = *CurrentGrid();
    // Brings a value still open in its editor into the cell before the rows are compared with
    // their OLD copies.
    g.commitEditors();
    std::vector<settlement::ResidualEdit> residual;
    std::vector<settlement::OffsetEdit> offsets;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        bool cancel = false;
        // Unmarked rows are left out. For a marked one the flag tells a cancellation from a
        // correction, and it travels with the row to the writer.
        if (!fnRowMarked(g, r, fnMarks(), &cancel)) continue;
        const auto t = [&](int c) { return g.GetText(c, r).trimmed(); };
        // Each side goes in the order PO number, worksheet serial, yarn code and style. The weight
        // or note is sent together with its old value, so the writer knows what the row held when
        // it was listed.
        if (OffsetMode())
            offsets.push_back({t(kChangeDate), t(kOComCode), {t(kPPoNo), t(kPWsSerl), t(kPYarnCode), t(kPStyleNo)},
                               {t(kCPoNo), t(kCWsSerl), t(kCYarnCode), t(kCStyleNo)}, plainKg(g, kYarnKg, r), plainKg(g, kOldKg, r),
                               cancel});
        else
            residual.push_back({t(kYyyymm), t(kRComCode), t(kPoNo), t(kYarnCode), t(kNote), t(kOldNote), cancel});
    }
    db::DbSession s(gobjConnHolder->Connection());
    settlement::EditOutcome outcome;
    QString error;
    std::optional<data::WaitCursor> busy(std::in_place); // the hourglass while the save writes
    const bool ok = OffsetMode() ? settlement::fnSaveOffsetEdits(s, offsets, gsUserCode, &outcome, &error)
                                 : settlement::fnSaveResidualEdits(s, residual, gsUserCode, &outcome, &error);
    // The hourglass ends before any of the boxes below opens, on success as on failure.
    busy.reset();
    // A refusal brings its own text and title; any other failure is shown as a general message
    // with the database session's or writer's error beneath it. Either way the grid keeps what was
    // typed, ready for another attempt.
    if (!ok) {
        if (!outcome.refusal.isEmpty())
            dialogs.msgBox(outcome.refusal, platform::MB_EXCLAMATION, outcome.refusalTitle);
        else
            dialogs.msgBox(gsMsgNotSaved() + QStringLiteral("\n") + error, platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
        return;
    }
    // A save that touched no row says so and returns without a new query, leaving the list as it
    // stands.
    if (outcome.modified + outcome.cancelled == 0) {
        platform::sbInfoBox(QStringLiteral("저장할 내용이 없습니다.     "), gsMsgSavedTitle());
        return;
    }
    platform::sbInfoBox(yarn::fnLineChangeSummary({outcome.modified, outcome.cancelled}), gsMsgSavedTitle());
    sbMarkSaved();
    // Without this the query below would still see a listed state and ask whether the rows just
    // saved may be dropped.
    msMode = gsModeInsert;
    fnDataSSQuery();
}
