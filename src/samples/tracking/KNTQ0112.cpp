/*
 * Builds the condition boxes, runs the list query and turns its result into grid rows that lead on
 * to the entry screen. The constructor makes the widgets and lookups; Form_Load then opens the
 * session, fills the combos and shapes the grid, and until it has run a query returns at once
 * because mDb is null. A query goes from fnQueryText to fnDataSSQuery, which fills the grid by way
 * of kColumns and puts two total rows underneath. SS_Click and SS_DblClick count on those two rows
 * being the last ones and take them off MaxRows. Hidden grid columns carry the keys that a
 * double-click hands over.
 */
#include "samples/tracking/KNTQ0112.h"

#include <QGridLayout>
#include "gridtools/number_text.h"
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "orders/worksheet_rules.h"
#include "samples/receipts/KNTI0205.h"
#include "samples/receipts/pair_lookups.h"
#include "samples/tracking/sample_lookups.h"

namespace {

// The position in kColumns gives the grid column, counted from 1, while field is the index given
// to GData, counted from 0. The two need not agree: kColumns[9] is grid column 10 and shows field
// 27, the first nine characters of the sample number that column 2 holds whole.
struct Column {
    const char* header;
    double width; // 0: hidden
    int field;
};
// The grid's columns and the procedure's field each is filled from.
const Column kColumns[] = {
    {"접수일자", 8, 0},  {"접수번호", 0, 1},   {"RECEIPT_METHOD", 0, 2}, {"COM_CODE", 0, 3},  {"거래처", 9, 4},
    {"BUY_CODE", 0, 5},  {"DIV_CODE", 0, 6},   {"BUYER", 9, 7},          {"FILE_NO", 12.83, 8}, {"접수번호", 8.5, 27},
    {"담당자", 8.08, 9}, {"TG_CODE", 0, 10},   {"품목", 6.5, 11},        {"BODY_GUBUN", 0, 12}, {"구분", 4.5, 13},
    {"사종", 9.33, 14},  {"TF_CODE", 0, 15},   {"TFS_CODE", 0, 16},      {"원단명", 10.33, 17}, {"중량", 6.87, 18},
    {"도수", 3.75, 19},  {"콤보", 3.87, 20},   {"편직량", 7, 21},        {"차수", 2.75, 22},  {"TALK_MAN", 0, 23},
    {"상담자", 6.62, 24}, {"SERL", 0, 25},
};
constexpr int kCols = int(std::size(kColumns));
// Counted from 1, so it stands for kColumns[22], which is field 21. The numbers 2, 14, 21, 22 and
// 27 used further down are grid columns in the same sense; a column inserted into the table shifts
// them, and they have to be changed with it.
constexpr int kKgCol = 23;

// The parent owns the box and deletes it, so the class keeps plain pointers. The hidden boxes hold
// the code that belongs to the name box beside them.
cText* box(QWidget* parent, const char* name, bool hidden = false)
{
    auto* b = new cText(parent);
    b->setObjectName(QLatin1String(name));
    if (hidden) b->hide();
    return b;
}

} // namespace

KNTQ0112::KNTQ0112() : Screen(QStringLiteral("KNTQ0112"))
{
    setCaption(QStringLiteral("샘플 작업지시서 조회"));
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    cond.build(xPanel1);
    TxtCHARGE_MAN = box(xPanel1, "TxtCHARGE_MAN");
    TxtCHARGE_CODE = box(xPanel1, "TxtCHARGE_CODE", true);
    cboTG_Gubun = new ComboBox(xPanel1);
    cboTG_Gubun->setObjectName(QStringLiteral("cboTG_Gubun"));
    cboTG_Gubun->hide();
    cboTG_Gubun1 = new ComboBox(xPanel1);
    cboTG_Gubun1->setObjectName(QStringLiteral("cboTG_Gubun1"));
    TXTTF_NAME = box(xPanel1, "TXTTF_NAME");
    TXTTF_CODE = box(xPanel1, "TXTTF_CODE", true);
    TXTTFS_NAME = box(xPanel1, "TXTTFS_NAME");
    TXTTFS_CODE = box(xPanel1, "TXTTFS_CODE", true);
    TXTYARN_GUBUN = box(xPanel1, "TXTYARN_GUBUN");
    controls::sbFormRow(cond.layout, 2, 0, QStringLiteral("거래처담당자"), TxtCHARGE_MAN);
    controls::sbFormRow(cond.layout, 2, 1, QStringLiteral("원단분류"), cboTG_Gubun1);
    controls::sbFormRow(cond.layout, 2, 2, QStringLiteral("중  분  류"), TXTTF_NAME);
    controls::sbFormRow(cond.layout, 2, 3, QStringLiteral("소  분  류"), TXTTFS_NAME);
    controls::sbFormRow(cond.layout, 3, 0, QStringLiteral("사종 분류"), TXTYARN_GUBUN);
    // The hidden combo holds the group codes and the visible one the names. A choice is carried
    // across by its list index alone, so both lists must keep the same entries in the same order.
    cboTG_Gubun->Click = [this] { cboTG_Gubun1->setListIndex(cboTG_Gubun->ListIndex()); };
    cboTG_Gubun1->Click = [this] { cboTG_Gubun->setListIndex(cboTG_Gubun1->ListIndex()); };
    samples::SampleLookup structure{QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"), QStringLiteral("TF_NAME"),
                                    {QStringLiteral("중분류 찾기"), QStringLiteral("중분류 코드"), 9, QStringLiteral("중분류 명")}};
    structure.f9 = structure.typed = {QStringLiteral("중분류 찾기 "), QStringLiteral("중분류 코드"), 9,
                                      QStringLiteral("중분류 명"), 27, true};
    // Evaluated when the lookup calls it, so it follows the group chosen at that moment. A
    // structure code is only unique within its group, which is why the procedure joins
    // MK_FORMATION on both codes.
    structure.filter = [this] { return QStringLiteral("TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text().trimmed()); };
    structure.listsAllWhenBlank = true;
    structure.leave = samples::SampleLookup::Leave::WhenNoCode;
    structure.typing = samples::SampleLookup::Typing::ClearsOnKey;
    samples::sbSampleLookupPair(*TXTTF_CODE, *TXTTF_NAME, structure);
    samples::SampleLookup sub{QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"), QStringLiteral("TFS_NAME"),
                              {QStringLiteral("소분류 찾기"), QStringLiteral("소분류 코드"), 9, QStringLiteral("소분류 명")}};
    sub.f9 = {QStringLiteral("소분류 찾기 "), QStringLiteral("소분류 코드"), 9, QStringLiteral("소분류"), 27, true};
    sub.typed = {QStringLiteral("소분류 찾기 "), QStringLiteral("소분류 코드"), 9, QStringLiteral("소분류 명"), 27, true};
    // A sub-structure hangs on both the group and the structure, so this condition names the two
    // codes.
    sub.filter = [this] {
        return QStringLiteral("TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text().trimmed()) + QStringLiteral(" AND TF_CODE = ")
            + fnSqlStr(TXTTF_CODE->Text().trimmed());
    };
    sub.listsAllWhenBlank = true;
    sub.typing = samples::SampleLookup::Typing::ClearsOnKey;
    samples::sbSampleLookupPair(*TXTTFS_CODE, *TXTTFS_NAME, sub);

    // contact_ is built on *pairIo_, so pairIo_ has to exist first. The class declares them in the
    // same order, which destroys contact_ before the object it was given.
    pairIo_ = samples::fnWidgetPairIo(this);
    contact_ = std::make_unique<samples::ContactLookup>(*pairIo_);
    samples::sbWireContact(this, *contact_);

    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    auto* listLayout = new QVBoxLayout(xPanel2);
    // In twips: the grid 180 narrower and 360 lower than its panel; the panels 45 from the edges
    // and from each other, the list ending 90 above the bottom.
    using controls::twipsToPixels;
    const int frame = xPanel2->frameWidth(); // the layout's margins lie inside the panel's frame
    // 90 twips at the left and right make up the 180 of width, and 180 above and below the 360 of
    // height.
    listLayout->setContentsMargins(twipsToPixels(90) - frame, twipsToPixels(180) - frame, twipsToPixels(90) - frame,
                                   twipsToPixels(180) - frame);
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    listLayout->addWidget(SS);
    // The columns follow the grid's own size: the window's resize comes before its layout gives
    // the grid its new width.
    sbSSFitColWidthOnResize(*SS);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(twipsToPixels(45), twipsToPixels(45), twipsToPixels(45), twipsToPixels(90));
    whole->setSpacing(twipsToPixels(45));
    whole->addWidget(xPanel1);
    whole->addWidget(xPanel2, 1);
    resize(1100, 620);

    setOfferedButtons({0, 6, 10});
    SS->Click = [this](int col, int r) { fnTrapped([&] { SS_Click(col, r); }); };
    SS->DblClick = [this](int col, int r) { fnTrapped([&] { SS_DblClick(col, r); }); };
}

// Defined here because the header only forward-declares PairIo and ContactLookup, and unique_ptr
// needs their complete types to delete them.
KNTQ0112::~KNTQ0112() = default;

void KNTQ0112::Form_KeyPress(int& KeyAscii)
{
    // An Enter that the contact lookup reports as spent is cleared here and does not reach
    // Screen::Form_KeyPress, so one key press is not acted on twice.
    if (KeyAscii == vbKeyReturn && contact_->takeSpentEnter()) {
        KeyAscii = 0;
        return;
    }
    Screen::Form_KeyPress(KeyAscii);
}

void KNTQ0112::Form_Load()
{
    mDb = NewSession();
    cond.fillStatus();
    // One statement fills both combos, which keeps their indexes in step for the Click handlers
    // set up in the constructor.
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT '' AS CODE, '전체' AS NAME, '' AS SEQ UNION ALL "
                                    "SELECT RTRIM(TG_CODE), RTRIM(TG_NAME), SORT_SEQ FROM MK_TEXTILE_GROUP ORDER BY 3, 1"));
    SS->setMaxCols(kCols);
    // Row 0 is the header row. Columns of width 0 are hidden rather than left out, since
    // SS_DblClick reads the sample number, body part and serial from hidden columns 2, 14 and 27.
    for (int c = 0; c < kCols; ++c) {
        SS->SetText(c + 1, 0, QString::fromUtf8(kColumns[c].header));
        if (kColumns[c].width > 0)
            SS->setColWidth(c + 1, kColumns[c].width);
        else
            sbSSColHidden(*SS, c + 1);
    }
    sbSSCellFloatType(*SS, 21, {}, 8, 0);
    sbSSCellFloatType(*SS, 22, {}, 8, 0);
    // The colour count and the combinations are whole numbers shown plain; only the knitting
    // quantity groups its thousands.
    for (int c : {21, 22}) {
        // Row -1 addresses the whole column, so the setting is not tied to the rows present at
        // load.
        SS->Row = -1;
        SS->Col = c;
        SS->setTypeFloatSeparator(false);
    }
    sbSSCellFloatType(*SS, kKgCol, {}, 8, 1);
    // The block from column 1, row 1 to -1, -1 spans the whole grid, so the list can be read but
    // not typed into. BlockMode is switched off again so that later property changes do not apply
    // to the block.
    SS->Col = 1;
    SS->Col2 = -1;
    SS->Row = 1;
    SS->Row2 = -1;
    SS->BlockMode = true;
    SS->setLock(true);
    SS->BlockMode = false;
    sbSS_Empty();
    sbForm_Default();
    // The window stands at its size before it loads: no resize is left to fit the columns.
    sbSSFitColWidth(*SS);
}

void KNTQ0112::Form_Activate()
{
    if (!sbForm_Activate()) return;
}

// Runs at load and on a reset. It changes the conditions only and starts no query; index -1 leaves
// both group combos without a choice.
void KNTQ0112::sbForm_Default()
{
    cond.defaults(0);
    for (cText* b : {TxtCHARGE_MAN, TxtCHARGE_CODE, TXTTF_NAME, TXTTF_CODE, TXTTFS_NAME, TXTTFS_CODE, TXTYARN_GUBUN}) b->setText({});
    cboTG_Gubun->setListIndex(-1);
    cboTG_Gubun1->setListIndex(-1);
}

void KNTQ0112::sbSS_Empty()
{
    // Going down to 0 drops the filled rows with their contents; setting 1 directly would keep the
    // first of them.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
}

// Inserts no record: it empties the list and puts the conditions back to their defaults.
void KNTQ0112::Data_Insert()
{
    sbSS_Empty();
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTQ0112::Data_Query()
{
    const data::WaitCursor wait;
    fnDataSSQuery();
}

// The procedure reads its 16 values by position, so the order here is the contract with
// KNTQ0112_1. Each typed value is trimmed and quoted by fnSqlStr, and a blank one leaves its
// condition open. The contact goes out as the text of TxtCHARGE_MAN, not TxtCHARGE_CODE, and is
// compared whole with M.CHARGE_MAN.
QString KNTQ0112::fnQueryText() const
{
    const auto t = [](const QString& s) { return fnSqlStr(s.trimmed()); };
    const QStringList values = {t(cond.FromDate->Text()),     t(cond.ToDate->Text()),
                                t(cond.TxtCust_CODE->Text()), t(cond.TXTTALK_MAN->Text()),
                                t(cond.CBOSMP_STATUS->Text()), t(cond.TXTSTYLE_NO->Text()),
                                QStringLiteral("'1'"),        QStringLiteral("'1'"),
                                t(cond.TxtTeam_CODE->Text()), t(cond.TXTBUY_CODE->Text()),
                                t(cond.txtDIV_CODE->Text()),  t(TxtCHARGE_MAN->Text()),
                                t(cboTG_Gubun->Text()),       t(TXTTF_CODE->Text()),
                                t(TXTTFS_CODE->Text()),       t(TXTYARN_GUBUN->Text())};
    return QStringLiteral(" EXEC KNTQ0112_1 ") + values.join(QStringLiteral(", "));
}

void KNTQ0112::fnDataSSQuery()
{
    if (!mDb) return;
    // A failed statement returns before the grid is touched, so the rows of the previous query
    // stay on show.
    if (!mDb->OpenResult(fnQueryText(), 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    double subtotal = 0, yearTotal = 0;
    SS->setReDraw(false);
    SS->setMaxRows(0);
    if (mDb->EOF()) {
        // An empty result keeps one blank row, so the totals then stand on rows 2 and 3. The blank
        // row has no sample number, and a double-click on it ends there.
        SS->setMaxRows(1);
    } else {
        // The procedure repeats the year's quantity in field 26 of each row, so it is read once
        // from the first row and not added up. This has to come before FillRows, whose callback
        // moves the cursor on.
        yearTotal = mDb->GData(26).toDouble();
        SS->FillRows(1, mDb->RecordCount(), [&](std::vector<QString>& fields) {
            if (mDb->EOF()) return false;
            fields.resize(kCols);
            for (int c = 0; c < kCols; ++c) fields[c] = mDb->GData(kColumns[c].field);
            // Summed from the field itself rather than from the grid cell, and rounded only when
            // written: 12.25 and 7.5 give 19.75, not a sum of rounded parts.
            subtotal += fnNumberValue(mDb->GData(21));
            mDb->MoveNext();
            return true;
        });
    }
    mDb->MClose();
    const int rows = SS->MaxRows();
    // A fabric whose text runs over more than one line shows it whole.
    for (int r = 1; r <= rows; ++r) SS->setRowHeight(r, qMax(SS->RowHeight(r), SS->MaxTextRowHeight(r)));
    // With 10 fabrics the subtotal goes to row 11 and the year's total to row 12. SS_Click and
    // SS_DblClick subtract this same 2, so another total row means changing all three places.
    SS->setMaxRows(rows + 2);
    SS->SetText(1, rows + 1, QStringLiteral("소계"));
    SS->SetText(kKgCol, rows + 1, QString::number(subtotal, 'f', 1));
    SS->SetText(1, rows + 2, QStringLiteral("년계"));
    SS->SetText(kKgCol, rows + 2, QString::number(yearTotal, 'f', 1));
    for (int r = rows + 1; r <= rows + 2; ++r)
        for (int c = 1; c <= kCols; ++c) sbSSCellColor(*SS, c, r, 255, 255, 200);
    SS->setReDraw(true);
    sbSSFitColWidth(*SS);
}

void KNTQ0112::SS_Click(int col, int row)
{
    if (row != 0 && row != -999) return;
    const int last = SS->MaxRows() - 2; // the two total rows stay below the fabrics
    // One flag serves all columns and starts false, so the first header click sorts descending and
    // the next one ascending, even on another column. A new query does not reset it.
    descending_ = !descending_;
    // The corner over the row numbers turns the order too: it sorts by the row numbers, which
    // leaves the rows as they stand.
    if (col < 1 || last < 2) return;
    // The range covers the columns from 1 to MaxCols, hidden ones included, so the keys move with
    // their fabric and a double-click after sorting still opens the right one.
    SS->Sort(1, 1, SS->MaxCols(), last, ss::SortByRow, {col},
             {descending_ ? ss::SortOrderDescending : ss::SortOrderAscending});
}

void KNTQ0112::SS_DblClick(int col, int row)
{
    Q_UNUSED(col);
    // Before the first query the grid has a single row, which makes the limit -1, so the
    // double-click does nothing.
    if (row < 1 || row > SS->MaxRows() - 2) return;
    const QString no = SS->GetText(2, row).trimmed();
    if (no.isEmpty()) return;
    // The cast is unchecked and relies on the name KNTI0205 being registered for that very class.
    auto* entry = static_cast<KNTI0205*>(fnScreenLoad(QStringLiteral("KNTI0205")));
    // The question comes before sbMarkSaved, so a refusal leaves the entry screen as it was, its
    // input still marked unsaved.
    if (!entry || !entry->fnConfirmUnsaved()) return;
    entry->sbMarkSaved();
    // The sample number alone can cover several fabrics; body part and serial single out the one
    // clicked.
    entry->sbOpenFabric(no, SS->GetText(14, row).trimmed(), SS->GetText(27, row).trimmed());
    entry->SetFocus();
}
