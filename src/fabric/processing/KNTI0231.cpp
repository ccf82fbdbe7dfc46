/*
 * Enters and changes fabric sale slips: a header, a grid of lines and two totals. The screen is
 * either in insert mode with an empty slip or in query mode with a loaded one, and msMode,
 * miLoadedRows, mImage and msLoadedKind remember which slip that is. Look-ups fill a hidden code
 * beside each shown name, and the save sends the codes. A load takes an image of the stored slip
 * that goes back with the save for comparison. After a save, or a load that failed, Data_Insert
 * returns the screen to an empty slip.
 */
#include "fabric/processing/KNTI0231.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/column_widgets.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/bound_controls.h"
#include "data/binding/fills.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/name_pairs.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/processing/slip_queries.h"
#include "gridtools/number_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"

namespace {

// Width 0 marks the columns that hold codes for the save. The order is shared with the line query
// in fnLoad, whose field c - 1 goes into column c, so a column moved here must move there too.
const gridtools::GridHead kColumns[] = {
    {"IPT_CODE", 0}, {"검단실", 8},     {"SUB_COM", 0},  {"편직처", 8},  {"COM_CODE", 0}, {"거래처", 8},
    {"STYLE NO", 14}, {"원단명", 28},   {"NAME NO", 0},  {"콤보명", 20}, {"LOT NO", 10.5}, {"절수", 7},
    {"총중량(KG)", 10}, {"PO_NO", 0},  {"WS_SERL", 0},  {"불량", 3.5},
};

// The mill itself (fabric::kMillCode, fabric::kMillName) knits in every room but the subcontractors'
// (fabric::fnIsSubcontractRoom).
QString today() { return data::fnDatabaseTodayText(); }

} // namespace

// Builds the controls, then the grid's cell types, then the handlers, and last the field list of
// the style finder. No data is read here; Form_Load starts that.
KNTI0231::KNTI0231() : Screen(QStringLiteral("KNTI0231"))
{
    setCaption(QStringLiteral("원단 처리 등록"));
    setOfferedButtons({BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("SSPanel2"));
    top->setFixedHeight(controls::twipsToPixels(1140));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("SSPanel1"));

    DATSALE_DATE = new dDate(top);
    DATSALE_DATE->setObjectName(QStringLiteral("DATSALE_DATE"));
    DATSALE_DATE->setFixedWidth(110);
    TXTPAPER_NO = controls::fnTextBox(top, QStringLiteral("TXTPAPER_NO"), 12);
    TXTPAPER_NO->setFixedWidth(110);
    CBOSALE_NAME = new ComboBox(top);
    CBOSALE_NAME->setObjectName(QStringLiteral("CBOSALE_NAME"));
    CBOSALE_CODE = new ComboBox(top);
    CBOSALE_CODE->setObjectName(QStringLiteral("CBOSALE_CODE"));
    // The code list stays hidden and follows the name list by position; the save reads the kind
    // from it.
    CBOSALE_CODE->setVisible(false);
    BTNOPEN = new btnButton(top);
    BTNOPEN->setObjectName(QStringLiteral("BTNOPEN"));
    BTNOPEN->setText(QStringLiteral("처리정보조회"));
    TXTSALE_COM_NAME = controls::fnTextBox(top, QStringLiteral("TXTSALE_COM_NAME"), 0);
    TXTSALE_COM = controls::fnTextBox(top, QStringLiteral("TXTSALE_COM"), 4);
    TXTSALE_NAME = controls::fnTextBox(top, QStringLiteral("TXTSALE_NAME"), 20);
    TXTSALE_MAN = controls::fnTextBox(top, QStringLiteral("TXTSALE_MAN"), 8);
    // The codes behind the two name boxes are kept out of sight: the look-ups write them and the
    // save reads them.
    for (cText* hidden : {TXTSALE_COM, TXTSALE_MAN}) hidden->setVisible(false);
    for (cText* b : {TXTSALE_COM_NAME, TXTSALE_NAME}) b->setIsdicbtn(true);
    TXTSALE_AMT = controls::fnNumberBox(top, QStringLiteral("TXTSALE_AMT"), 14);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 6, 12, 6);
    controls::sbFormRow(form, 0, 0, QStringLiteral("판매일자"), DATSALE_DATE);
    controls::sbFormRow(form, 0, 1, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 0, 2, QStringLiteral("판매구분"), CBOSALE_NAME);
    form->addWidget(BTNOPEN, 0, 6);
    controls::sbFormRow(form, 1, 0, QStringLiteral("판 매 처"), TXTSALE_COM_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("판매지시자"), TXTSALE_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("판매금액"), TXTSALE_AMT);
    form->addWidget(CBOSALE_CODE, 2, 0);
    form->addWidget(TXTSALE_COM, 2, 1);
    form->addWidget(TXTSALE_MAN, 2, 2);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    // The totals right under the grid, each under its column (rolls, kilograms) wherever the
    // column stands, without a caption: the columns' headings name them.
    auto* totals = new QWidget(bottom);
    TXTBOX_SUM = controls::fnNumberBox(totals, QStringLiteral("TXTBOX_SUM"), 12);
    TXTKG_SUM = controls::fnNumberBox(totals, QStringLiteral("TXTKG_SUM"), 12, 2);
    // The totals are results, so they are locked and take no focus.
    for (cFloat* total : {TXTBOX_SUM, TXTKG_SUM}) {
        total->setLocked(true);
        total->setFocusPolicy(Qt::NoFocus);
        // The strip holding the totals has no layout, so each box needs a size of its own;
        // sbSSKeepAtColumns then sets them under their columns.
        total->setGeometry(0, 0, total->sizeHint().width(), total->sizeHint().height());
    }
    totals->setFixedHeight(TXTBOX_SUM->sizeHint().height());
    sbSSKeepAtColumns(*SS, {{kRolls, TXTBOX_SUM}, {kKg, TXTKG_SUM}});
    auto* lower = new QVBoxLayout(bottom);
    lower->setContentsMargins(12, 8, 12, 8);
    lower->setSpacing(0);
    lower->addWidget(SS, 1);
    lower->addWidget(totals);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    // Stops the build when the headings and the column numbers no longer agree in count.
    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    sbSSCellFloatType(*SS, kNameNo, {}, 8, 0);
    // the combination number a bare number, as the style lookup and the save read it
    SS->Row = -1;
    // Row -1 addresses the whole column. With separators a number such as 1200 would stand in the
    // cell as "1,200".
    SS->Col = kNameNo;
    SS->setTypeFloatSeparator(false);
    sbSSCellFloatType(*SS, kRolls, {}, 8, 0);
    sbSSCellFloatType(*SS, kKg, {}, 8, 2);
    sbSSCellEditType(*SS, kLot, 30);
    sbSSCellCheckType(*SS, kBad);
    // These two names come from the style look-up together with their codes; typing over them
    // would part name and code.
    for (int c : {kWsName, kGubunName}) sbSSColLock(*SS, c);

    watchInput(top);
    // A click on one of the four look-up columns starts its search at once; row 0 and above are
    // headings.
    SS->Click = [this](int col, int row) {
        if (row >= 1 && (col == kIptName || col == kSubName || col == kComName || col == kStyleNo)) sbRow_Lookup(col, row);
    };
    // F9 and Enter do the same work: a look-up in a name column, or a new line from the kilograms
    // of the last row. Other keys pass untouched.
    SS->KeyDown = [this](int& key, int) {
        const int row = SS->ActiveRow(), col = SS->ActiveCol();
        if (row < 1 || (key != vbKeyF9 && key != vbKeyReturn)) return;
        if (col == kIptName || col == kSubName || col == kComName || col == kStyleNo) {
            sbRow_Lookup(col, row);
            // Enter also fits the row to its text after the look-up, but keeps it at least 1.0
            // high.
            if (key == vbKeyReturn) SS->setRowHeight(row, qMax(SS->MaxTextRowHeight(row), 1.0));
        } else if (col == kKg && row == SS->MaxRows()) {
            sbAddRow();
        }
    };
    SS->KeyUp = [this](int&, int) {
        if (SS->ActiveRow() >= 1 && (SS->ActiveCol() == kRolls || SS->ActiveCol() == kKg)) sbSS_SumTotal();
    };
    // A row the user changed carries its letter: typed into ("I") or loaded and changed ("U").
    SS->Change = [this](int col, int row) {
        // Column 0 holds the letter. With three rows loaded, a change in row 2 gives "U" and one
        // in row 4 gives "I"; a letter already set stays. Data_Save collects the rows whatever
        // their letter.
        if (row < 1) return;
        const QString mark = SS->GetText(0, row);
        if (mark != QLatin1String("I") && mark != QLatin1String("U"))
            SS->SetText(0, row, row > miLoadedRows ? QStringLiteral("I") : QStringLiteral("U"));
        if (col == kRolls || col == kKg) sbSS_SumTotal();
    };
    // Both lists are filled from one query in the same order, so the same index means the same
    // kind.
    CBOSALE_NAME->Click = [this] { CBOSALE_CODE->setListIndex(CBOSALE_NAME->ListIndex()); };
    CBOSALE_CODE->Click = [this] { CBOSALE_NAME->setListIndex(CBOSALE_CODE->ListIndex()); };
    BTNOPEN->Click = [this] { BTNOPEN_Click(); };
    sbWireLookups();

    int n = 0;
    const struct {
        const char* expr;
        const char* caption;
        int width;
        int target;
        int order;
    } style[] = {{"A.STYLE_NO", "STYLE_NO", 10, kStyleNo, 1}, {"A.WS_NAME", "원단명", 27, kWsName, 2},
                 {"A.NAME_NO", "콤보번호", 7, kNameNo, 3},    {"A.GUBUN_NAME", "콤보명", 27, kGubunName, 4},
                 {"A.PO_NO", "PO_NO", 0, kPoNo, 0},           {"A.WS_SERL", "원단번호", 2, kWsSerl, 0}};
    // The finder writes into the same six cells that sbRow_FindStyle fills by itself when there is
    // a single match. Width 0 is given to the PO number, which the line needs but its user does
    // not pick by.
    for (const auto& c : style)
        sbDic_AddDef2(mStyleDic, QString::fromUtf8(c.expr), QStringLiteral("C"), QString::fromUtf8(c.caption), c.width, 0, n,
                      c.target, c.order, {}, true);
}

// Ties the customer and the instructor name boxes to their hidden codes. It has to run after the
// constructor made the boxes.
void KNTI0231::sbWireLookups()
{
    yarn::NameLookup partner{TXTSALE_COM, TXTSALE_COM_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                             QStringLiteral("SNAME"), QStringLiteral("판매처 찾기 "), {},
                             [] { return QStringLiteral("TRANS_GUBUN = 'Y'"); }, QStringLiteral("판매처코드"),
                             QStringLiteral("판매처명")};
    yarn::sbNameLookup(partner);
    yarn::NameLookup person{TXTSALE_MAN, TXTSALE_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                            QStringLiteral("EMP_KNAME"), QStringLiteral("지시자 찾기 "), {},
                            [] { return QStringLiteral("USE_OX = '0'"); }, QStringLiteral("지시자코드"),
                            QStringLiteral("지시자명")};
    person.inputMode = QStringLiteral("H");
    person.stay = false;
    yarn::sbNameLookup(person);
    // A name being typed names no instructor yet: the code goes at once, so a changed name never
    // saves the instructor chosen before.
    const auto personKeys = TXTSALE_NAME->KeyDown;
    // Wraps the handler sbNameLookup has just installed, so it must come after that call;
    // installed earlier, it would be overwritten.
    TXTSALE_NAME->KeyDown = [this, personKeys](int& key, int shift) {
        // Tab and Shift keep the code because they do not change the name. Other keys, Enter
        // included, empty it before the look-up's own handler sees them.
        if (key != vbKeyTab && key != vbKeyShift) TXTSALE_MAN->setText({});
        if (personKeys) personKeys(key, shift);
    };
}

void KNTI0231::Form_Load()
{
    msMode = gsModeInsert;
    Data_Insert();
}

void KNTI0231::sbSaleCode_Fill()
{
    CBOSALE_CODE->Clear();
    CBOSALE_NAME->Clear();
    sbCombo_FillPair(*CBOSALE_CODE, *CBOSALE_NAME,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE) AS SALE_CODE, RTRIM(CLASS_NAME) AS SALE_NAME FROM TCF011 "
                                    "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '42' ORDER BY CLASS_CODE "));
}

// A loaded slip is found again by its date and number, so these are closed together with the kind
// and the customer; amount, instructor and lines stay open to change.
void KNTI0231::sbLock(bool loaded)
{
    for (QWidget* w : {static_cast<QWidget*>(DATSALE_DATE), static_cast<QWidget*>(TXTPAPER_NO),
                       static_cast<QWidget*>(CBOSALE_NAME), static_cast<QWidget*>(TXTSALE_COM_NAME)})
        w->setEnabled(!loaded);
}

void KNTI0231::Data_Insert()
{
    // A refusal here leaves the screen untouched. Callers that have already dealt with the old
    // contents call sbMarkSaved first, so that this question does not come up.
    if (!fnConfirmUnsaved()) return;
    for (cText* b : {TXTPAPER_NO, TXTSALE_COM_NAME, TXTSALE_COM, TXTSALE_NAME, TXTSALE_MAN}) b->setText({});
    TXTSALE_AMT->setValue(0);
    DATSALE_DATE->setText(today());
    // Going through 0 rows drops the old lines with their letters; going straight to 1 would keep
    // the first line's contents.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    SS->SetText(kBad, 1, QStringLiteral("0"));
    TXTBOX_SUM->setText({});
    TXTKG_SUM->setText({});
    sbSaleCode_Fill();
    sbLock(false);
    // With no loaded rows, whatever is typed from now on is marked "I".
    miLoadedRows = 0;
    mImage.clear();
    msMode = gsModeInsert;
    // Comes last, so that emptying and filling the boxes does not itself count as unsaved work.
    sbMarkSaved();
}

// The check cell starts as "0", the same value the first row of an empty slip gets.
void KNTI0231::sbAddRow()
{
    SS->setMaxRows(SS->MaxRows() + 1);
    SS->SetText(kBad, SS->MaxRows(), QStringLiteral("0"));
}

void KNTI0231::sbSS_SumTotal()
{
    // Whole rolls and kilograms in hundredths: no limit of a small counter, no binary fractions.
    long long rolls = 0, cents = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        rolls += std::llround(fnNumberValue(SS->GetText(kRolls, r).trimmed()));
        // Each row is rounded before it is added: three rows of 33.35 give 3335 * 3 = 10005, shown
        // as 100.05.
        cents += std::llround(fnNumberValue(SS->GetText(kKg, r).trimmed()) * 100.0);
    }
    TXTBOX_SUM->setValue(double(rolls));
    TXTKG_SUM->setValue(double(cents) / 100.0);
}

// Sends a look-up column to its search; other columns do nothing.
void KNTI0231::sbRow_Lookup(int col, int row)
{
    switch (col) {
    case kIptName: sbRow_FindInspect(row); break;
    case kSubName: sbRow_FindKnitter(row); break;
    case kComName: sbRow_FindCustomer(row); break;
    case kStyleNo: sbRow_FindStyle(row); break;
    default: break;
    }
}

namespace {

// A name cell looked up: exactly one name beginning with its text fills the pair, otherwise the
// finder opens; true when a code stands afterwards (an empty code empties the name too).
bool lookUpCell(Spread& ss, int codeCol, int nameCol, int row, const QString& table, const QString& codeColumn,
                const QString& nameColumn, const QString& fixed, const QString& title, const QString& nameHeader)
{
    const QString typed = ss.GetText(nameCol, row).trimmed();
    // One filter serves both the direct look-up and the finder, so the finder opens already
    // narrowed to the typed beginning. An empty cell gives LIKE '%' and lists all names the fixed
    // condition allows.
    const QString filter = fixed + QStringLiteral(" AND ") + nameColumn + QStringLiteral(" LIKE '") + fnSqlLikeText(typed)
        + QStringLiteral("%'");
    // The hourglass while the name is looked up, never over the finder waiting for a choice.
    const int found = typed.isEmpty() ? 0 : [&] {
        const data::WaitCursor wait;
        return fnSSCodeToName(ss, codeCol, nameCol, row, table, codeColumn, nameColumn, 2, filter);
    }();
    if (found != 1) {
        // The old code goes before the finder opens. Closed without a choice, the finder leaves it
        // empty, and the check below then empties the name as well.
        ss.SetText(codeCol, row, {});
        fnCodeFind_Dic(ss, title, table, codeColumn, nameColumn, filter, QStringLiteral("N"), codeCol, row,
                       QStringLiteral("코드"), 10, nameHeader, 20, nameCol, true, QStringLiteral("H"));
    }
    if (ss.GetText(codeCol, row).trimmed().isEmpty()) {
        ss.SetText(nameCol, row, {});
        return false;
    }
    return true;
}

} // namespace

// The room decides the knitter: the mill's own rooms set it at once, a subcontractor's room asks
// for one. Without a room the knitter cells stay as they are.
void KNTI0231::sbRow_FindInspect(int row)
{
    if (!lookUpCell(*SS, kIptCode, kIptName, row, QStringLiteral("MK_INSPECT"), QStringLiteral("IPT_CODE"),
                    QStringLiteral("IPT_NAME"), QStringLiteral("USE_YN = 'Y'"), QStringLiteral("검단실 검색"),
                    QStringLiteral("검단실")))
        return;
    if (!fabric::fnIsSubcontractRoom(SS->GetText(kIptName, row))) {
        SS->SetText(kSubCom, row, fabric::kMillCode);
        SS->SetText(kSubName, row, fabric::kMillName);
        return;
    }
    // A subcontractor's fabric: the mill is no knitter of it.
    if (SS->GetText(kSubCom, row).trimmed() == fabric::kMillCode) {
        SS->SetText(kSubCom, row, {});
        SS->SetText(kSubName, row, {});
    }
    // A subcontractor already chosen is kept when the room changes to another outside room; the
    // search opens only for an empty code.
    if (SS->GetText(kSubCom, row).trimmed().isEmpty()) sbRow_FindKnitter(row);
}

// The result is not needed, because no other cell of the row depends on the knitter.
void KNTI0231::sbRow_FindKnitter(int row)
{
    lookUpCell(*SS, kSubCom, kSubName, row, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
               QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'"), QStringLiteral("편직처 검색"), QStringLiteral("편직처"));
}

void KNTI0231::sbRow_FindCustomer(int row)
{
    // The code is remembered before the look-up overwrites it, so that finding the same customer
    // again keeps the style.
    const QString before = SS->GetText(kComCode, row).trimmed();
    if (!lookUpCell(*SS, kComCode, kComName, row, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                    QStringLiteral("TRANS_GUBUN = 'Y' AND SELL_COM = 'Y'"), QStringLiteral("거래처 검색"),
                    QStringLiteral("거래처"))
        || SS->GetText(kComCode, row).trimmed() != before) {
        // The style belongs to the customer: another customer (or none) empties it.
        for (int c : {kStyleNo, kWsName, kNameNo, kGubunName, kPoNo, kWsSerl}) SS->SetText(c, row, {});
    }
    // Goes on to the style at once. After a change of customer the style cell is already empty, so
    // the search starts without the old style text.
    if (!SS->GetText(kComCode, row).trimmed().isEmpty()) sbRow_FindStyle(row);
}

// Looks for the customer's styles by the text in the cell. One match fills the row directly; none
// or several open the finder. A failed query shows its error and changes nothing.
void KNTI0231::sbRow_FindStyle(int row)
{
    const QString customer = SS->GetText(kComCode, row).trimmed();
    const fabric::SaleQuery q = fabric::fnEntryStyleQuery(customer, SS->GetText(kStyleNo, row));
    db::DbSession s(gobjConnHolder->Connection());
    // The inner scope ends the hourglass before a message or the finder can appear.
    if (const bool read = [&] {
            const data::WaitCursor wait;
            return s.OpenResult(q.sql, q.params);
        }();
        !read) {
        platform::Dialogs::current().msgBox(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    // Follows the field order of fnEntryStyleQuery: field i goes into the column at place i.
    const int cols[] = {kStyleNo, kWsName, kNameNo, kGubunName, kPoNo, kWsSerl};
    if (s.RecordCount() == 1) {
        for (int i = 0; i < 6; ++i) SS->SetText(cols[i], row, s.GData(i).trimmed());
        return;
    }
    // The result is closed before the finder opens and waits for the user.
    s.MClose();
    fnCodeFindMulti_Dic(mStyleDic, *SS, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_STYLE"),
                        fabric::fnEntryStyleSource(customer), QStringLiteral("A"), row, 0, true, QStringLiteral("H"), 0);
}

// Finds a stored slip and loads it over the current one. The finder's choice supplies the date and
// number, and fnLoad then reads the whole slip again from the tables by that key.
void KNTI0231::BTNOPEN_Click()
{
    // The date and number typed are the search's conditions, no slip to keep.
    if (!fnConfirmUnsavedBesides({DATSALE_DATE, TXTPAPER_NO})) return;
    std::vector<LookupColumnDef> defs;
    int n = 0;
    const struct {
        const char* expr;
        const char* caption;
        int width;
        QWidget* target;
        int order;
    } columns[] = {
        {"MK_FAB_SALE.SALE_COM", "판매처코드", 0, TXTSALE_COM, 1}, {"B.SNAME", "판매처", 20, TXTSALE_COM_NAME, 2},
        {"MK_FAB_SALE.SALE_DATE", "판매일", 10, DATSALE_DATE, 3}, {"MK_FAB_SALE.SALE_MAN", "판매지시자", 0, TXTSALE_MAN, 0},
        {"C.EMP_KNAME", "판매지시자", 10, TXTSALE_NAME, 4},        {"MK_FAB_SALE.PAPER_NO", "송장번호", 12, TXTPAPER_NO, 5},
        {"MK_FAB_SALE.SALE_CODE", "판매구분", 0, CBOSALE_CODE, 6},
    };
    for (const auto& c : columns)
        sbDic_AddDef(defs, QString::fromUtf8(c.expr), QStringLiteral("C"), QString::fromUtf8(c.caption), c.width, 0, n, c.target,
                     c.order, {}, true);
    // The finder's choice goes into the boxes; closed without one, nothing changes.
    if (!fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_FAB_SALE"),
                         fabric::fnEntrySlipSearchSource(DATSALE_DATE->Text().trimmed(), TXTPAPER_NO->Text().trimmed()),
                         QStringLiteral("A"), 0, false, QStringLiteral("E"), 0))
        return;
    // Read after the finder closed, so these are the chosen slip's key and no longer the search
    // conditions.
    const QString date = DATSALE_DATE->Text().trimmed(), paperNo = TXTPAPER_NO->Text().trimmed();
    // The boxes now hold the finder's values, which are not the user's changes.
    sbMarkSaved();
    QString error;
    const bool loaded = [&] {
        const data::WaitCursor wait;
        return fnLoad(date, paperNo, &error);
    }();
    // fnLoad gives no error text when the slip or its lines are not there; the screen then returns
    // to an empty slip without a message.
    if (!error.isEmpty()) platform::Dialogs::current().msgBox(error, platform::MB_EXCLAMATION, gsMsgTitle());
    if (!loaded) {
        // A failed load may have filled part of the header. Marking it saved keeps Data_Insert
        // from asking about it.
        sbMarkSaved();
        Data_Insert();
    }
}

// Returns true with the slip on the screen and the mode set to query. False with a text in *error
// means a read failed, false without one that no header or no lines were found. `error` must not
// be null.
bool KNTI0231::fnLoad(const QString& date, const QString& paperNo, QString* error)
{
    db::DbSession s(gobjConnHolder->Connection());
    const std::vector<db::Value> key{db::Value(date.toStdString()), db::Value(paperNo.toStdString())};
    // The image first: what the save will compare is never newer than what the screen shows.
    const std::optional<QString> image = data::fnReadImage(s, fabric::fnSaleImageQueries(date, paperNo));
    // If the image could not be read, the header query is not run, and the error text reported is
    // the image's.
    if (!image
        || !s.OpenResult(QStringLiteral("SELECT A.SALE_COM, B.SNAME, A.SALE_DATE, A.SALE_MAN, C.EMP_KNAME, A.SALE_AMT, A.PAPER_NO, "
                                        "A.SALE_CODE FROM MK_FAB_SALE A LEFT OUTER JOIN TSL15 B ON A.SALE_COM = B.CODE "
                                        "LEFT OUTER JOIN TCFUSER C ON A.SALE_MAN = C.EMP_CODE "
                                        "WHERE A.SALE_DATE = ? AND A.PAPER_NO = ?"),
                         key)) {
        *error = s.ErrorText();
        return false;
    }
    if (s.EOF()) return false;
    QWidget* const boxes[] = {TXTSALE_COM, TXTSALE_COM_NAME, DATSALE_DATE, TXTSALE_MAN, TXTSALE_NAME, TXTSALE_AMT, TXTPAPER_NO};
    // The boxes stand in the order of the query's first seven fields; the eighth is the kind,
    // handled below.
    for (int i = 0; i < int(std::size(boxes)); ++i) data::sbControlSetText(boxes[i], s.GData(i).trimmed());
    const QString kind = s.GData(7).trimmed();
    // Kept apart from the lists, because a kind missing from them leaves both at -1 and the save
    // must still send it.
    msLoadedKind = kind;
    // The stored kind selected in both lists.
    int index = -1;
    for (int i = 0; i < CBOSALE_CODE->ListCount(); ++i)
        if (CBOSALE_CODE->List(i).trimmed() == kind) index = i;
    CBOSALE_CODE->setListIndex(index);
    CBOSALE_NAME->setListIndex(index);
    s.MClose();

    // The mill as knitter reads as the room puts it on a typed line, not as the customer master
    // names its code: one firm, one name on the screen.
    const std::vector<db::Value> lineKey{db::Value(fabric::kMillCode.toStdString()), db::Value(fabric::kMillName.toStdString()),
                                         key[0], key[1]};
    // The values are bound in the order of the markers: mill code and name for the CASE in the
    // select list, then the slip's date and number.
    if (!s.OpenResult(QStringLiteral(
                          "SELECT A.IPT_CODE, D.IPT_NAME, A.SUB_COM, CASE WHEN A.SUB_COM = ? THEN ? ELSE G.SNAME END, A.COM_CODE, E.SNAME, Z.STYLE_NO, Y.WS_NAME, A.NAME_NO, "
                          "F.GUBUN_NAME, A.LOT_NO, A.ROLL_CNT, A.TOT_KG, A.PO_NO, A.WS_SERL, A.BAD_CHECK FROM MK_FAB_SALE_DET A "
                          "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
                          "LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO AND A.WS_SERL = Y.WS_SERL "
                          "LEFT OUTER JOIN MK_INSPECT D ON A.IPT_CODE = D.IPT_CODE LEFT OUTER JOIN TSL15 E ON A.COM_CODE = E.CODE "
                          "LEFT OUTER JOIN MK_WS_PATTERN F ON A.COM_CODE = F.COM_CODE AND A.PO_NO = F.PO_NO AND A.WS_SERL = F.WS_SERL "
                          "AND A.NAME_NO = F.NAME_NO LEFT OUTER JOIN TSL15 G ON A.SUB_COM = G.CODE "
                          "WHERE A.SALE_DATE = ? AND A.PAPER_NO = ? ORDER BY A.IPT_CODE, A.SUB_COM, A.COM_CODE, A.PO_NO, "
                          "A.WS_SERL, A.NAME_NO, A.LOT_NO"),
                      lineKey)) {
        *error = s.ErrorText();
        return false;
    }
    const int rows = s.RecordCount();
    if (rows == 0) return false;
    // Drawing is held back while the rows are filled and must be switched on again afterwards.
    SS->setReDraw(false);
    SS->setMaxRows(0);
    SS->setMaxRows(rows);
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        // Stops before the check column, which needs its value turned into "0" or "1".
        for (int c = 1; c < kBad; ++c) SS->SetText(c, r, s.GData(c - 1).trimmed());
        // Only "0" leaves the box clear; other stored values tick it.
        SS->SetText(kBad, r, s.GData(kBad - 1).trimmed() == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
        // A loaded row starts without a letter; the first change gives it "U".
        SS->SetText(0, r, QString());
    }
    SS->setReDraw(true);
    miLoadedRows = rows;
    // Taken over only after all reads succeeded, so the image held belongs to the lines shown.
    mImage.take(*image);
    msMode = gsModeQuery;
    sbLock(true);
    sbSS_SumTotal();
    // Comes after the rows and totals are set, so that the loaded slip counts as unchanged.
    sbMarkSaved();
    return true;
}

// Gathers the header and all rows into one slip, then checks its contents, checks its date and
// writes it. A stop at any of these leaves the screen as typed, so the user can correct it and
// save again.
void KNTI0231::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    const bool loaded = msMode == gsModeQuery;
    fabric::SaleSlip slip;
    slip.date = DATSALE_DATE->Text().trimmed();
    // A new slip is sent without a number, even if one is typed: in insert mode the box serves as
    // a search condition.
    slip.paperNo = loaded ? TXTPAPER_NO->Text().trimmed() : QString();
    // A loaded slip keeps its stored kind, even one no longer offered by the list.
    slip.saleCode = loaded ? msLoadedKind : CBOSALE_CODE->ListIndex() >= 0 ? CBOSALE_CODE->Text().trimmed() : QString();
    slip.saleCom = TXTSALE_COM->Text().trimmed();
    slip.saleAmt = TXTSALE_AMT->Text().trimmed();
    slip.saleMan = TXTSALE_MAN->Text().trimmed();
    // The image goes along for a loaded slip alone; a null pointer marks a new one with nothing
    // stored to compare.
    slip.image = loaded ? &mImage : nullptr;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        fabric::SaleLine l;
        l.row = r;
        // Codes and the lot make up the line's key; the names shown beside them are not sent.
        l.key = {t(kIptCode), t(kSubCom), t(kComCode), t(kPoNo), t(kWsSerl), t(kNameNo), t(kLot)};
        // The quantities go as the text of the cells, and a check cell other than "1" counts as
        // not bad.
        l.now = {t(kRolls), t(kKg), t(kBad) == QLatin1String("1")};
        slip.lines.push_back(l);
    }
    QString title;
    // Checked before a session is opened, so a refused slip costs no database work here.
    if (const QString r = fabric::fnSaleSlipRefusal(slip, &title); !r.isEmpty()) {
        dialogs.msgBox(r, platform::MB_INFORMATION, title);
        return;
    }
    if (!fnCheckDateWindow(slip.date, 0, 0, gsMsgSaveWord())) return;
    db::DbSession s(gobjConnHolder->Connection());
    const fabric::SlipSaveResult r = fabric::fnSaveSaleSlip(s, slip, gsUserCode);
    // The text and title come from the save itself, and the slip stays marked as unsaved.
    if (!r.ok) {
        dialogs.msgBox(r.message, platform::MB_OK, r.title);
        return;
    }
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    // Must come before Data_Insert, which would otherwise ask about the slip just saved.
    sbMarkSaved();
    Data_Insert();
}
