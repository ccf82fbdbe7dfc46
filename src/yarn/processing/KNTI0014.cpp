/*
 * Lists the box sales of a period in a grid, lets the clerk retype weights and VAT or mark sales
 * for cancelling, and hands the marked rows to the writer in one call. fnDataSSQuery fills the
 * grid by column position and keeps a second copy of the weight, amount and VAT in hidden columns.
 * Typing and clicks mark the row through fnMarks, which pairs the shown numbers with those copies,
 * and then sbTotals adds up again. Data_Save gathers the marked rows, checks them, asks, writes
 * and queries anew. All of this hangs on msMode: gsModeQuery stands for stored sales being listed,
 * and without it rows are not marked by typing and nothing is saved.
 */
#include "yarn/processing/KNTI0014.h"

#include <optional>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/row_marks.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "yarn/name_lookup.h"
#include "yarn/processing/processing.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/typed_cells.h"

namespace {

// The order is a contract with three other places: the k... column numbers, the select list of
// fnDataSSQuery, which is copied in by position, and fnMarks. A column added or moved here has to
// be added or moved there too. Width 0 hides a column whose value is still needed: SALE_COM is
// read back by Data_Save for the month closing, and the OLD_ columns hold the numbers as queried.
const gridtools::GridHead kColumns[] = {
    {"판매일자", 10}, {"송장번호", 11}, {"SALE_CODE", 0}, {"SALE_COM", 0}, {"판매처", 14}, {"SALE_MAN", 0},
    {"판매지시자", 10}, {" 박스중량 (KG)", 10}, {"단가", 10}, {"판매금액", 12}, {"부가세", 10}, {"비고", 16},
    {"삭제", 3},      {"OLD_BOX_KG", 0}, {"OLD_SALE_AMT", 0}, {"OLD_SALE_VAT", 0},
};

} // namespace

KNTI0014::KNTI0014() : Screen(QStringLiteral("KNTI0014"))
{
    setCaption(QStringLiteral("BOX 처리 수정.취소 등록"));
    // No delete button is offered: a sale is cancelled by its mark in the grid and goes out with
    // the save.
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    auto* bottom = new xPanel(this);
    cFromDate = new dDate(top);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(top);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    for (dDate* d : {cFromDate, cToDate}) d->setFixedWidth(110);
    TXTSALE_COM = controls::fnTextBox(top, QStringLiteral("TXTSALE_COM"), 4);
    TXTSALE_COM->setFixedWidth(60);
    // The code box takes no typing; it is filled through the name lookup set up below, and the
    // query filters on this code rather than on the name shown beside it.
    TXTSALE_COM->setEnabled(false);
    txtSALE_NAME = controls::fnTextBox(top, QStringLiteral("txtSALE_NAME"), 30);
    txtSALE_NAME->setIsdicbtn(true);
    txtSALE_NAME->setMinimumWidth(200);
    txtPAPER_NO1 = controls::fnTextBox(top, QStringLiteral("txtPAPER_NO1"), 10);
    txtPAPER_NO1->setFixedWidth(100);
    txtPAPER_NO1->setEnabled(false);
    TXTPAPER_NO = controls::fnTextBox(top, QStringLiteral("TXTPAPER_NO"), 10);
    TXTPAPER_NO->setIsdicbtn(true);
    TXTPAPER_NO->setFixedWidth(130);
    CBOSALE_CODE = new ComboBox(top);
    CBOSALE_CODE->setObjectName(QStringLiteral("CBOSALE_CODE"));
    CBOSALE_CODE->setFixedWidth(50);
    CBOSALE_NAME = new ComboBox(top);
    CBOSALE_NAME->setObjectName(QStringLiteral("CBOSALE_NAME"));
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"),
                       controls::fnPeriodBox(top, cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("판매처"), controls::fnPairBox(top, TXTSALE_COM, txtSALE_NAME, 60));
    controls::sbFormRow(form, 1, 0, QStringLiteral("송장번호"), controls::fnPairBox(top, txtPAPER_NO1, TXTPAPER_NO, 100));
    controls::sbFormRow(form, 1, 1, QStringLiteral("판매구분"), controls::fnPairBox(top, CBOSALE_CODE, CBOSALE_NAME, 50));
    form->setColumnStretch(4, 1);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    btnButton1 = new btnButton(bottom);
    btnButton1->setObjectName(QStringLiteral("btnButton1"));
    btnButton1->setText(QStringLiteral("선택해제"));
    const auto label = [bottom](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), bottom);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        return l;
    };
    lblBOX_KG = label("lblBOX_KG");
    lblSALE_AMT = label("lblSALE_AMT");
    LBLSALE_VAT = label("LBLSALE_VAT");
    lblSEL_KG = label("lblSEL_KG");
    lblSEL_AMT = label("lblSEL_AMT");
    lblSEL_VAT = label("lblSEL_VAT");
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->addWidget(new QLabel(QStringLiteral("BOX 처리"), bottom), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("선택계"), bottom), 0, 2);
    grid->addWidget(lblSEL_KG, 0, 3);
    grid->addWidget(lblSEL_AMT, 0, 4);
    grid->addWidget(lblSEL_VAT, 0, 5);
    grid->addWidget(btnButton1, 0, 6);
    grid->addWidget(SS, 1, 0, 1, 7);
    grid->addWidget(new QLabel(QStringLiteral("BOX 처리계"), bottom), 2, 2);
    grid->addWidget(lblBOX_KG, 2, 3);
    grid->addWidget(lblSALE_AMT, 2, 4);
    grid->addWidget(LBLSALE_VAT, 2, 5);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    // Stops the build when a heading is added without its column number, or the other way round;
    // it checks the count, not the order.
    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) {
        // Weights and prices carry two decimals, amounts and VAT none, and the hidden copies get
        // the same format as the column they are paired with, in step with the decimals in
        // fnMarks.
        if (c == kKg || c == kPrice || c == kOldKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kAmount || c == kVat || c == kOldAmount || c == kOldVat) sbSSCellFloatType(*SS, c, {}, 14, 0);
        if (c == kCancel) sbSSCellCheckType(*SS, c);
        // The click handler turns the mark and the row's "D"; a box the grid turned on its own as
        // well would turn back at once under the same click. Locked against typing, the box stays
        // white as the weight and the VAT do: the cells the clerk acts on.
        if (c == kCancel) sbSSColLockShade(*SS, c, QColor(Qt::white));
        // Whatever is not weight, VAT or the cancel box is locked and shaded, so the amount
        // changes through the weight and not by hand.
        if (c != kKg && c != kVat && c != kCancel) sbSSColLockShade(*SS, c, QColor(255, 255, 202));
    }
    SS->Click = [this](int col, int row) { SS_Click(col, row); };
    // The weight and the VAT are the row's two typed numbers: Tab in the weight goes on to the VAT,
    // past the price and the amount the weight works out.
    SS->KeyDown = [this](int& key, int shift) {
        // Shift+Tab and Tab in other columns keep the grid's own handling, as does a Tab with no
        // data row active.
        if (key != vbKeyTab || shift != 0 || SS->ActiveCol() != kKg || SS->ActiveRow() < 1) return;
        if (SS->commitTyped()) SS->SetActiveCell(kVat, SS->ActiveRow());
        // The key is swallowed even when the typed weight is not taken: the active cell then stays
        // on the weight instead of moving on.
        key = 0;
    };
    // A key in the weight works the amount out again; one in the VAT only marks the row: the amount
    // stays as stored, which the entry may have typed otherwise than weight times price.
    SS->KeyUp = [this](int&, int) {
        const int row = SS->ActiveRow(), col = SS->ActiveCol();
        // Runs after each key released in the grid, so it first drops the heading row, the columns
        // that are not typed in and a cell whose text fnTypedCellReads turns down.
        if (row < 1 || (col != kKg && col != kVat) || !yarn::fnTypedCellReads(*SS, col, row)) return;
        if (col == kKg) return SS_WeightTyped(row);
        sbRowMark(row);
        sbTotals();
    };
    btnButton1->Click = [this] { sbDeselect(); };
    // The table is given the alias A because the columns and the condition handed over with it are
    // written with A.
    yarn::NameLookup saleTo{TXTSALE_COM, txtSALE_NAME, QStringLiteral("TSL15 A"), QStringLiteral("A.CODE"),
                            QStringLiteral("A.SNAME"), QStringLiteral("판매처 찾기"), {},
                            [] { return QStringLiteral(" 1 = 1 AND A.TRANS_GUBUN = 'Y' "); }, QStringLiteral("판매처코드"),
                            QStringLiteral("판매처명")};
    yarn::sbNameLookup(saleTo);
    // The paper numbers of the sales of the period.
    yarn::NameLookup paper{txtPAPER_NO1, TXTPAPER_NO, {}, QStringLiteral("A.PAPER_NO"), QStringLiteral("A.PAPER_NO"),
                           QStringLiteral("송장번호 찾기"), {}, [] { return QStringLiteral(" 1 = 1 "); },
                           QStringLiteral("송장번호"), QStringLiteral("송장번호"), 30, 0, QStringLiteral("N")};
    // Built at the time of the lookup, not here in the constructor, so the list follows the period
    // as it then stands in the date boxes. The subselect is named A again to fit the A.PAPER_NO
    // columns above.
    paper.source = [this] {
        return QStringLiteral(" ( SELECT * FROM MK_BOX_SALE A WHERE A.STD_DATE BETWEEN %1 AND %2 ) A ")
            .arg(fnSqlStr(cFromDate->Text().trimmed()), fnSqlStr(cToDate->Text().trimmed()));
    };
    yarn::sbNameLookup(paper);
    xPanel4 = data::fnWaitPanel(this, QStringLiteral("xPanel4"), false); // its two lines alone
    xPanel4->resize(controls::twipsToPixels(5640), controls::twipsToPixels(2760));
}

// Puts the screen back to its empty state, on opening and again from Data_Insert, so nothing in it
// may rely on running once.
void KNTI0014::Form_Load()
{
    // Going down to no rows drops the old contents; the one row set next leaves a blank line in
    // view.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    TXTSALE_COM->setText({});
    txtSALE_NAME->setText({});
    TXTPAPER_NO->setText({});
    txtPAPER_NO1->setText({});
    // The kinds are read while the list is empty; a later reset keeps the filled list and the
    // choice in it.
    if (CBOSALE_CODE->ListCount() == 0)
        sbCombo_FillPair(*CBOSALE_CODE, *CBOSALE_NAME,
                         QStringLiteral(" SELECT RTRIM(CLASS_CODE) AS SALE_CODE, RTRIM(CLASS_NAME) AS SALE_NAME FROM TCF011 "
                                        "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '41' ORDER BY CLASS_CODE "));
    sbTotals();
    // No stored sale is listed now, so Data_Save turns back at its first test.
    msMode = gsModeInsert;
}

// A refused question leaves the list and its unsaved marks untouched, since the reset comes after
// it.
void KNTI0014::Data_Insert()
{
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우겠습니까?     "), QStringLiteral("신규 확인"))) return;
    Form_Load();
    fnForm_CheckAuth();
}

// Replaces the grid with the sales of the period, both days included, narrowed to one buyer when a
// code is set. The question comes before the period check, and the old rows stay until the
// statement has succeeded.
void KNTI0014::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우고 다시 조회하시겠습니까?     "), QStringLiteral("조회 확인"))) return;
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("조회기간을 입력하여주십시오.     "), QStringLiteral("조회기간 누락"));
        return;
    }
    // The hourglass and the wait panel from the statement to the last row written; both gone
    // before a message.
    std::optional<data::PanelWait> wait(std::in_place, xPanel4, data::PanelWait::Centred);
    // Set back before the statement runs and raised again once rows have come: after a failed or
    // empty query the screen does not count as listing stored sales, and a save is refused.
    msMode = gsModeInsert;
    std::vector<db::Value> params = {db::Value(cFromDate->Text().trimmed().toStdString()),
                                     db::Value(cToDate->Text().trimmed().toStdString())};
    // Sixteen values in the order of kColumns. Weight, amount and VAT are selected twice, once to
    // be edited and once as the copy to hold them against, and the constant '0' starts the cancel
    // box unmarked. The outer joins keep a sale in the list when its buyer or orderer has no
    // master record; its name is then empty.
    QString sql = QStringLiteral(
        " SELECT A.STD_DATE, A.PAPER_NO, A.SALE_CODE, A.SALE_COM, E.SNAME, A.SALE_MAN, G.EMP_KNAME, A.BOX_KG, A.UNIT_PRICE, "
        "A.SALE_AMT, A.SALE_VAT, A.BIGO, '0' AS DEL_CHK, A.BOX_KG, A.SALE_AMT, A.SALE_VAT FROM MK_BOX_SALE A "
        "LEFT OUTER JOIN TSL15 E ON A.SALE_COM = E.CODE LEFT OUTER JOIN TCFUSER G ON A.SALE_MAN = G.EMP_CODE "
        "WHERE A.STD_DATE BETWEEN ? AND ? ");
    if (!TXTSALE_COM->Text().trimmed().isEmpty()) {
        // The third placeholder and its value are added together, after the two dates, because the
        // values are bound in the order of the question marks.
        sql += QStringLiteral(" AND A.SALE_COM = ? ");
        params.emplace_back(TXTSALE_COM->Text().trimmed().toStdString());
    }
    // By position: sale date, then paper number.
    sql += QStringLiteral(" ORDER BY 1, 2");
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(sql, params)) {
        wait.reset();
        // The old words, then the database's, so the clerk knows why nothing was listed.
        dialogs.msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n") + s.ErrorText(), platform::MB_EXCLAMATION,
                       QStringLiteral("조회실패"));
        return;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int n = s.RecordCount();
    // An empty result still leaves one blank row, but msMode is judged by n and not by the rows of
    // the grid.
    SS->setMaxRows(qMax(1, n));
    // Grid rows and columns count from 1, result fields from 0: field 7, the first BOX_KG, lands
    // in column 8, the weight.
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r)
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, r, s.GData(c - 1));
    SS->setReDraw(true);
    if (n > 0) msMode = gsModeQuery;
    sbTotals();
}

// The one description of how a row is marked, shared by typing, the cancel click, deselecting and
// saving, so that they agree on which rows changed. Each entry gives a shown column, its copy as
// queried and the decimals that count.
const RowMarkColumns& KNTI0014::fnMarks()
{
    static const RowMarkColumns marks{{{kKg, kOldKg, 2}, {kAmount, kOldAmount, 0}, {kVat, kOldVat, 0}}, kCancel};
    return marks;
}

void KNTI0014::sbRowMark(int row)
{
    // The blank row of an empty list has no stored sale behind it, so it gets no mark. The leading
    // :: picks the shared function; without it the name would find this method.
    if (msMode == gsModeQuery) ::sbRowMark(*SS, row, fnMarks());
}

// The amount goes into its cell before the row is marked, because it is one of the columns fnMarks
// watches, and the totals come last. For example, 12.50 kg at 3,000 writes 37500. The VAT is left
// as it stands.
void KNTI0014::SS_WeightTyped(int row)
{
    SS->SetText(kAmount, row,
                QString::number(yarn::fnBoxSaleAmount(fnSSGetValue(*SS, kKg, row), fnSSGetValue(*SS, kPrice, row))));
    sbRowMark(row);
    sbTotals();
}

void KNTI0014::SS_Click(int col, int row)
{
    // Clicks on the heading (row 0) and on other columns change nothing.
    if (row < 1 || col != kCancel) return;
    sbRowCancelToggle(*SS, row, fnMarks());
    sbTotals();
}

void KNTI0014::sbDeselect()
{
    sbRowMarksDeselect(*SS, fnMarks());
    sbTotals();
    SS->setFocus();
}

// Reads the sums afresh from the cells, so it has to follow every change of values or marks. The
// lower line covers all rows, those marked for cancelling included.
void KNTI0014::sbTotals()
{
    int selected = 0;
    double selAmt = 0, selVat = 0, kg = 0, amt = 0, vat = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        // A row whose numbers were merely retyped does not count as selected here; "1" in the
        // cancel column does.
        if (SS->GetText(kCancel, r) == QLatin1String("1")) {
            ++selected;
            selAmt += fnSSGetValue(*SS, kAmount, r);
            selVat += fnSSGetValue(*SS, kVat, r);
        }
        kg += fnSSGetValue(*SS, kKg, r);
        amt += fnSSGetValue(*SS, kAmount, r);
        vat += fnSSGetValue(*SS, kVat, r);
    }
    // A fixed locale keeps the comma grouping whatever the machine is set to: 1234.5 kg shows as
    // 1,234.50.
    const QLocale c(QLocale::English);
    // Despite the label's name this is the number of selected sales, not their weight: two marked
    // rows show 2.
    lblSEL_KG->setText(c.toString(selected));
    lblSEL_AMT->setText(c.toString(selAmt, 'f', 0));
    lblSEL_VAT->setText(c.toString(selVat, 'f', 0));
    lblBOX_KG->setText(c.toString(kg, 'f', 2));
    lblSALE_AMT->setText(c.toString(amt, 'f', 0));
    LBLSALE_VAT->setText(c.toString(vat, 'f', 0));
}

// Checks run from cheap to costly, and nothing is written before the clerk's yes. Any refusal or a
// no returns with the grid and its marks as they were, so the clerk can correct and save again.
void KNTI0014::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    const QString confirm = QStringLiteral("수정.삭제 확인");
    if (msMode != gsModeQuery) {
        platform::sbInfoBox(QStringLiteral("수정.삭제할 데이타가 없습니다.     "), confirm);
        return;
    }
    std::vector<yarn::BoxSaleChange> changes;
    // Runs beside changes, index for index, for the closing check below; the two must be added to
    // in the same pass of the loop.
    QStringList saleComs;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        bool cancel = false;
        if (!fnRowMarked(*SS, r, fnMarks(), &cancel)) continue;
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        // The values go over as trimmed cell text, the queried numbers next to the new ones, and
        // cancel tells a cancelling from a correction.
        changes.push_back({t(kDate), t(kPaper), t(kKg), t(kAmount), t(kVat), t(kOldKg), t(kOldAmount), t(kOldVat), cancel});
        saleComs << t(kSaleCom);
    }
    // The dates and the values are checked before the question: a sale outside the days open, or
    // a weight or VAT below 0, is refused at once.
    for (const yarn::BoxSaleChange& c : changes)
        if (!fnCheckDateWindow(c.date, 0, 0, QStringLiteral("수정.취소"))) return;
    if (const QString refusal = yarn::fnBoxSaleChangesRefusal(changes); !refusal.isEmpty()) {
        dialogs.msgBox(refusal, platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        return;
    }
    // So is a sale of a month settled for its party, in the writer's words; the writer reads the
    // closing again with its writes, for a month closed meanwhile.
    {
        // The block ends this session before the question, so it is not held while the clerk
        // decides.
        db::DbSession s(gobjConnHolder->Connection());
        // Checked sale by sale, since date and buyer differ from row to row; the first closed
        // month stops the whole save.
        for (std::size_t i = 0; i < changes.size(); ++i)
            if (const QString closed = yarn::fnMonthsClosedRefusal(s, changes[i].date, {saleComs[qsizetype(i)]});
                !closed.isEmpty()) {
                dialogs.msgBox(closed + gsMsgNotSaved(), platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
                return;
            }
    }
    if (dialogs.msgBox(QStringLiteral("수정.삭제를 하시겠습니까?     "), platform::MB_YESNO | platform::MB_QUESTION, confirm)
        != platform::ID_YES)
        return;
    // The hourglass from the answer to the end of the writes, gone before any box.
    std::optional<data::WaitCursor> wait(std::in_place);
    // With no marked row the loops above have nothing to refuse, so the clerk is told here and the
    // writer is not called.
    if (changes.empty()) {
        wait.reset();
        platform::sbInfoBox(QStringLiteral("저장할 내용이 없습니다.     "), QStringLiteral("저장완료"));
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    yarn::LineChangeCounts counts;
    const yarn::SaveOutcome r = yarn::fnSaveBoxSaleChanges(s, changes, &counts);
    wait.reset();
    if (!r.ok) {
        dialogs.msgBox(r.message, platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        return;
    }
    const QString summary = yarn::fnLineChangeSummary(counts);
    // The writer succeeded but its counts give no text, so the list stays and is not read again.
    if (summary.isEmpty()) {
        platform::sbInfoBox(QStringLiteral("저장할 내용이 없습니다.     "), QStringLiteral("저장완료"));
        return;
    }
    platform::sbInfoBox(summary, QStringLiteral("저장완료"));
    // Without this the query would ask whether to drop the listed data, though it has just been
    // saved. Querying again also renews the hidden copies, so later edits are held against the
    // stored numbers.
    msMode = gsModeInsert;
    fnDataSSQuery();
}
