#include "yarn/subcontract/KNTI0223.h"

#include <optional>
#include <vector>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/typed_number.h"
#include "controls/twips.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/conversions/conv_lookups.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"
#include "yarn/floor_returns/floor_return.h"
#include "yarn/subcontract/subcon_rereceipt_save.h"

namespace {

// One record per column: header, width (0: hidden), hidden, centred, number digits and decimals.
const gridtools::GridHead kList[26] = {
    {"STYLE NO", 10.33}, {"원사명", 16},  {"외주처", 7.62},  {"입고처", 7.5}, {"LOT NO", 5.37},
    {"BOX", 4, false, false, 8, 0},        {"중량(Kg)", 7.75, false, false, 8, 2},
    {"출고일", 8.83}, {"구분", 3.37},   {"PAPER_NO", 0}, {"COM_CODE", 0}, {"SERL", 0},
    {"IPGO_COM", 0},     {"BRAND", 0},    {"GUBUN", 0},      {"SUNYUM", 0},   {"CG_CODE", 0},  {"BL_CODE", 0},
    {"MILANGE", 0},      {"COLOR", 0},    {"PASS_COM", 0},   {"원단명", 19.25}, {"WS_SERL", 0}, {"PO_NO", 0},
    {"SMP_NO", 0},       {"BODY_GUBUN", 0},
};
// The width of the re-receipt header and lines panel.
constexpr int kEntryWidthTwips = 9435;

const gridtools::GridHead kLines[10] = {{"CG_CODE", 0},
                                  {"BL_CODE", 0},
                                  {"BLOCK", 10},
                                  {"BOX 수", 8, false, false, 5, 0},
                                  {"중량(Kg)", 8, false, false, 8, 2},
                                  {"합계(KG)", 10, false, false, 8, 2},
                                  {"OLDBOX", 0, false, false, 5, 0},
                                  {"OLDKG", 0, false, false, 8, 2},
                                  // the warehouse and block a saved line was loaded in
                                  {"OLDCG", 0},
                                  {"OLDBL", 0}};

void columns(Spread* ss, std::span<const gridtools::GridHead> defs, bool editable)
{
    gridtools::sbGridHeads(*ss, defs);
    for (int c = 1; c <= int(defs.size()); ++c) {
        ss->Col = c;
        ss->Row = -1;
        ss->setLock(!editable || !(c == 3 || c == 4 || c == 5));
    }
}

// A cell's value as stored (a number without its thousands separators), empty when blank.
QString value(Spread* ss, int col, int row)
{
    ss->Col = col;
    ss->Row = row;
    return ss->Value();
}

} // namespace

KNTI0223::KNTI0223() : Screen(QStringLiteral("KNTI0223"))
{
    setCaption(QStringLiteral("외주 원사 반입 등록"));
    auto* conditions = new xPanel(this);
    auto* form = new QGridLayout(conditions);
    form->setContentsMargins(8, 6, 8, 6);
    cFromDate = new dDate(conditions);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(conditions);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    TxtCust_CODE = controls::fnTextBox(conditions, QStringLiteral("TxtCust_CODE"), 4);
    CBOCG_NAME = new ComboBox(conditions);
    CBOCG_NAME->setObjectName(QStringLiteral("CBOCG_NAME"));
    CBOCG_NAME->setMinimumWidth(120);
    CBOCG_CODE = new ComboBox(conditions);
    CBOCG_CODE->setObjectName(QStringLiteral("CBOCG_CODE"));
    CBOCG_CODE->setVisible(false);
    CBOCG_NAME->Click = [this] { CBOCG_CODE->setListIndex(CBOCG_NAME->ListIndex()); };
    CBOCG_CODE->Click = [this] { CBOCG_NAME->setListIndex(CBOCG_CODE->ListIndex()); };
    TXTSTYLE_NO = controls::fnTextBox(conditions, QStringLiteral("TXTSTYLE_NO"), 30);
    txtCust_NAME = controls::fnTextBox(conditions, QStringLiteral("txtCust_NAME"), 0);
    TXTPO_NO = controls::fnTextBox(conditions, QStringLiteral("TXTPO_NO"), 10);
    for (cText* name : {txtCust_NAME, TXTSTYLE_NO}) {
        name->setIsdicbtn(true);
        name->setMinimumWidth(170);
    }
    for (cText* code : {TxtCust_CODE, TXTPO_NO}) code->setVisible(false);
    // A re-receipt may be of a style closed since its yarn went out: a style typed is looked up
    // among all the customer's styles.
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, {}, false, true,
                                 {.narrowCodeHeader = QStringLiteral("STYLE 코드 "), .typedAmongClosed = true});
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), controls::fnPeriodBox(conditions, cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    form->setColumnStretch(10, 1);

    auto* body = new QHBoxLayout;
    SS = new fpSpread(this);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    // The list with the multi-weight box under it: the box stays off (the list is never read by
    // weight), shown because the clerks know the screen by it.
    auto* list = new QVBoxLayout;
    list->setSpacing(3);
    list->addWidget(SS, 1);
    CHKMWEIGHT = new CheckBox(this);
    CHKMWEIGHT->setObjectName(QStringLiteral("CHKMWEIGHT"));
    CHKMWEIGHT->setCaption(QStringLiteral("다중량"));
    CHKMWEIGHT->setEnabled(false);
    list->addWidget(CHKMWEIGHT, 0, Qt::AlignLeft);
    body->addLayout(list, 1);
    // The re-receipt header above, its lines below: two panels, 3 pixels apart.
    auto* header = new xPanel(this);
    header->setObjectName(QStringLiteral("xPanel5"));
    auto* head = new QGridLayout(header);
    auto* entry = new xPanel(this);
    entry->setObjectName(QStringLiteral("xPanel3"));
    auto* entryBox = new QVBoxLayout(entry);
    NOWDATE = new dDate(header);
    NOWDATE->setObjectName(QStringLiteral("NOWDATE"));
    TXTGOT_NAME = controls::fnTextBox(header, QStringLiteral("TXTGOT_NAME"), 15);
    TXTTRUCK_MAN = controls::fnTextBox(header, QStringLiteral("TXTTRUCK_MAN"), 15);
    TXTTRUCK_FEE = controls::fnNumberBox(header, QStringLiteral("TXTTRUCK_FEE"), 12);
    TXTNOTE = controls::fnTextBox(header, QStringLiteral("TXTNOTE"), 50);
    TXTSUB_PROD_NO = controls::fnTextBox(header, QStringLiteral("TXTSUB_PROD_NO"), 20);
    TXTFEE_GUBUN = controls::fnTextBox(header, QStringLiteral("TXTFEE_GUBUN"), 1);
    TXTFEE_GUBUN->hide();
    chkFEE = new CheckBox(header);
    chkFEE->setObjectName(QStringLiteral("CHKFEE_GUBUN"));
    chkFEE->setCaption(QStringLiteral("청구"));
    chkFEE->Click = [this] { TXTFEE_GUBUN->setText(chkFEE->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N")); };
    controls::sbFormRow(head, 0, 0, QStringLiteral("반입일자"), NOWDATE);
    controls::sbFormRow(head, 1, 0, QStringLiteral("인 수 인"), TXTGOT_NAME);
    controls::sbFormRow(head, 2, 0, QStringLiteral("운 송 인"), TXTTRUCK_MAN);
    controls::sbFormRow(head, 3, 0, QStringLiteral("운 송 료"), TXTTRUCK_FEE);
    controls::sbFormRow(head, 4, 0, QStringLiteral("거래처송장NO"), TXTSUB_PROD_NO);
    // The billing tick goes with the subcontractor's invoice it bills.
    head->addWidget(chkFEE, 4, 2);
    controls::sbFormRow(head, 5, 0, QStringLiteral("비     고"), TXTNOTE);
    // Tab goes down the header as it reads: the invoice number and its tick before the note.
    const std::vector<QWidget*> order{NOWDATE, TXTGOT_NAME, TXTTRUCK_MAN, TXTTRUCK_FEE, TXTSUB_PROD_NO, chkFEE, TXTNOTE};
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    SS2 = new sSpread(entry);
    // Enter adds a line only after the last line's total (SS2_Enter).
    SS2->setEnterMaxRowsAdd(false);
    SS2->setObjectName(QStringLiteral("SS2"));
    sbSSFitColWidthOnResize(*SS2);
    entryBox->addWidget(SS2, 1);
    auto* buttons = new QHBoxLayout;
    BTNADDLINE1 = new CommandButton(entry);
    BTNADDLINE1->setCaption(QStringLiteral("BLOCK 추가"));
    BTNRWSAVE = new CommandButton(entry);
    BTNRWSAVE->setObjectName(QStringLiteral("BTNRWSAVE"));
    BTNRWSAVE->setCaption(QStringLiteral("저          장"));
    buttons->addWidget(BTNADDLINE1);
    buttons->addWidget(BTNRWSAVE);
    entryBox->addLayout(buttons);
    // The totals of the lines, under the lines panel from its left edge, 3 pixels apart.
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(header);
    right->addWidget(entry, 1);
    auto* sums = new QHBoxLayout;
    sums->setSpacing(3);
    TXTBOX = controls::fnNumberBox(this, QStringLiteral("TXTBOX"), 8);
    TXTKG = controls::fnNumberBox(this, QStringLiteral("TXTKG"), 12, 2);
    for (cFloat* f : {TXTBOX, TXTKG}) {
        f->setEnabled(false);
        f->setFixedWidth(110);
    }
    for (const auto& [caption, box] : {std::pair{"BOX 수", TXTBOX}, std::pair{"중량 (Kg)", TXTKG}}) {
        auto* title = new lTitle(this);
        title->setCaption(QString::fromUtf8(caption));
        title->setMinimumWidth(80);
        sums->addWidget(title);
        sums->addWidget(box);
    }
    sums->addStretch(1);
    right->addLayout(sums);
    // The header and lines keep their width at every size of the window; the list of shipped
    // lines takes what the window gives beside them.
    for (QWidget* panel : {static_cast<QWidget*>(header), static_cast<QWidget*>(entry)})
        panel->setFixedWidth(controls::twipsToPixels(kEntryWidthTwips));
    body->addLayout(right, 0);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(conditions);
    whole->addLayout(body, 1);
    resize(1200, 600);
    setOfferedButtons({0, 6, 10});

    columns(SS, kList, false);
    columns(SS2, kLines, true);
    // The warehouse, block and block name hold at most 30 characters, as the old lines did.
    for (int c = 1; c <= 3; ++c) sbSSCellEditType(*SS2, c, 30);
    // The line's total is worked out from its count and weight: locked and shaded.
    sbSSColLockShade(*SS2, 6, QColor(255, 255, 200));
    // The block, its count and its weight are typed across: Tab goes on to the next cell.
    SS2->setProcessTab(true);
    SS->setOperationMode(ss::OpModeRow);
    // The lines follow the active row however it moved.
    SS->LeaveCell = [this](int, int, int, int newRow, bool&) {
        if (newRow > 0 && newRow != shownRow_) fnTrapped([&] { sbRowShown(newRow); });
    };
    SS->Click = [this](int, int row) { fnTrapped([&] { sbRowShown(row); }); };
    SS2->Change = [this](int col, int row) {
        if (col == 3) fnTrapped([&] { sbBlockLookup(row); });
        if (col == 4 || col == 5) sbLineTyped(row);
    };
    // The line's total and the totals follow every key released in a count or weight, the number
    // being typed counting as far as it reads.
    SS2->KeyUp = [this](int&, int) {
        const int row = SS2->ActiveRow(), col = SS2->ActiveCol();
        if (row < 1 || (col != 4 && col != 5)) return;
        sbAfterTheKey(this, [this, row] {
            if (row <= SS2->MaxRows()) sbLineTyped(row);
        });
    };
    SS2->KeyDown = [this](int& key, int) {
        bool taken = false;
        if (key == vbKeyReturn && fnTrapped([&] { taken = SS2_Enter(); }) && taken) key = 0;
    };
    SS2->RowDeleted = [this] { sbLineTotals(); };
    // A line without a loaded count is a new line of the re-receipt, also the blank one a clear
    // leaves: typed into, it reads "I" as the lines added do.
    SS2->RowIsNew = [this](int row) { return SS2->GetText(7, row).trimmed().isEmpty(); };
    int n = 0;
    const auto block = [&](const char* field, const char* expr, const char* caption, int width, int target) {
        sbDic_AddDef2(blockDic_, QString::fromUtf8(field), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, 0,
                      QString::fromUtf8(expr), true);
    };
    block("CG_CODE", "", "CG_CODE", 14, 1);
    block("BL_CODE", "", "BL_CODE", 8, 2);
    block("CGBL_CODE", " RTRIM(BL_NAME) ", "BLOCK", 14, 3);
    BTNADDLINE1->Click = [this] { fnTrapped([&] { BTNADDLINE1_Click(); }); };
    BTNRWSAVE->Click = [this] { fnTrapped([&] { BTNRWSAVE_Click(); }); };
}

void KNTI0223::Form_Load()
{
    mDb = NewSession();
    // the block lines typed are the shipment's lines (only the lines added carry a letter), and the
    // header typed over them (receiver, carrier, freight, invoice number, note, billing) is saved
    // with them: another row or closing asks before either goes
    for (QWidget* typed : std::initializer_list<QWidget*>{SS2, TXTGOT_NAME, TXTTRUCK_MAN, TXTTRUCK_FEE, TXTSUB_PROD_NO, chkFEE, TXTNOTE})
        watchInput(typed);
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME, yarn::fnWarehouseListSql());
    sbForm_Default();
}

void KNTI0223::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTSUB_PROD_NO}) b->setText({});
    for (ComboBox* c : {CBOCG_NAME, CBOCG_CODE}) c->setListIndex(-1);
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    shownRow_ = 0;
    sbClearEntry();
}

void KNTI0223::sbClearEntry()
{
    NOWDATE->setText(data::fnDatabaseTodayText());
    for (cText* b : {TXTGOT_NAME, TXTTRUCK_MAN, TXTNOTE}) b->setText({});
    TXTTRUCK_FEE->setText({});
    chkFEE->setValue(0);
    TXTFEE_GUBUN->setText(QStringLiteral("N"));
    SS2->setMaxRows(0);
    SS2->setMaxRows(1);
    TXTBOX->setText({});
    TXTKG->setText({});
    // an empty header is nobody's input
    sbForm_MarkClean();
}

// A count or weight cell as typed so far (blank: none), read as the cell reads it when left.
std::optional<double> KNTI0223::fnLineNumber(int col, int row) const
{
    const QString typed = SS2->GetText(col, row).trimmed();
    if (typed.isEmpty()) return std::nullopt;
    return fnNumberSoFar(typed, col == 4 ? 0 : 2).value_or(0);
}

void KNTI0223::sbLineTyped(int row)
{
    SS2->SetText(6, row, QString::number(fnLineNumber(4, row).value_or(0) * fnLineNumber(5, row).value_or(0), 'f', 2));
    sbLineTotals();
}

void KNTI0223::sbLineTotals()
{
    qint64 boxes = 0, cents = 0;
    for (int r = 1; r <= SS2->MaxRows(); ++r) {
        if (SS2->GetText(0, r).trimmed() == QLatin1String("D")) continue;
        const std::optional<double> n = fnLineNumber(4, r), kg = fnLineNumber(5, r);
        if (!n) continue;
        boxes += qint64(*n);
        if (kg) cents += qRound64(*n * *kg * 100);
    }
    TXTBOX->setValue(double(boxes));
    TXTKG->setValue(double(cents) / 100);
}

void KNTI0223::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0223::fnDataQuery(const QString&)
{
    fnTrapped([&] { fnDataSSQuery(); });
}

bool KNTI0223::fnDataSSQuery()
{
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    CHKMWEIGHT->setValue(0);
    std::optional<data::WaitCursor> wait(std::in_place);
    QStringList values;
    for (const QString& v : {cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), CBOCG_CODE->Text(), TXTSTYLE_NO->Text()})
        values << fnSqlStr(v.trimmed());
    if (!mDb->OpenResult(QStringLiteral("EXEC KNTI0223 ") + values.join(QStringLiteral(", ")))) {
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    int row = 0;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        SS->setMaxRows(++row);
        for (int c = 1; c <= 26; ++c) SS->SetText(c, row, mDb->GData(c - 1));
        if (mDb->GData(8) == QStringLiteral("반입"))
            for (int c : {8, 9}) {
                SS->Col = c;
                SS->Row = row;
                SS->setForeColor(QColor(255, 0, 0));
            }
    }
    mDb->MClose();
    if (row == 0) SS->setMaxRows(1);
    SS->setReDraw(true);
    shownRow_ = 0;
    SS->SetActiveCell(1, 1);
    sbRowShown(1);
    return true;
}

void KNTI0223::sbRowShown(int row)
{
    if (row < 1 || row > SS->MaxRows() || SS->GetText(1, row).trimmed().isEmpty()) return;
    // The block lines typed are the shown row's: saved or let go first, or that row stays shown.
    if (!fnConfirmUnsaved()) {
        if (shownRow_ >= 1 && shownRow_ <= SS->MaxRows()) SS->SetActiveCell(1, shownRow_);
        return;
    }
    // The hourglass while the selection's shipment and boxes load, gone before a failure's box.
    std::optional<data::WaitCursor> wait(std::in_place);
    auto t = [&](int c) { return SS->GetText(c, row).trimmed(); };
    // Everything of the row is read before anything is shown: a read that fails is told and the
    // row shown before stays shown, its header and lines with it, so what the boxes and lines hold
    // is always the shown row's and a save cannot write one row's header or lines under another's.
    const auto unread = [&] {
        const QString why = mDb->ErrorText();
        mDb->MClose();
        wait.reset();
        sbErrorBox(why);
        if (shownRow_ >= 1 && shownRow_ <= SS->MaxRows()) SS->SetActiveCell(1, shownRow_);
    };
    if (t(9) == QStringLiteral("출고")) {
        // A new re-receipt of the shipped line: today, no lines, the header empty but for the
        // invoice number of the shipment's header.
        if (!mDb->OpenResult(QStringLiteral("SELECT SUB_PROD_NO FROM MK_F2MOVE WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                             {t(10).toStdString(), t(8).toStdString()}))
            return unread();
        const std::optional<QString> invoice = mDb->EOF() ? std::nullopt : std::optional<QString>(mDb->GData(0).trimmed());
        mDb->MClose();
        shownRow_ = row;
        sbClearEntry();
        if (invoice) TXTSUB_PROD_NO->setText(*invoice);
        return;
    }
    if (!mDb->OpenResult(QStringLiteral("SELECT MOVE_DATE, GOT_NAME, TRUCK_MAN, TRUCK_FEE, NOTE, SUB_PROD_NO, FEE_GUBUN FROM MK_F2MOVE "
                                        "WHERE PAPER_NO = ? AND MOVE_DATE = ?"),
                         {t(10).toStdString(), t(8).toStdString()}))
        return unread();
    std::optional<QStringList> header;
    if (!mDb->EOF()) {
        header.emplace();
        for (int f = 0; f < 7; ++f) *header << mDb->GData(f).trimmed();
    }
    mDb->MClose();
    // The row's lines are the boxes of its own supplier and brand, those its save changes: a lot
    // shipped under two brands is listed as two rows.
    if (!mDb->OpenResult(QStringLiteral("SELECT C.CG_CODE, C.BL_CODE, RTRIM(B.BL_NAME), COUNT(C.BARCODE), C.BOX_KG, "
                                        "COUNT(C.BARCODE) * C.BOX_KG, COUNT(C.BARCODE), C.BOX_KG, C.CG_CODE, C.BL_CODE FROM MK_CHULGO_LOG C "
                                        "LEFT OUTER JOIN MK_BLOCK B ON B.CG_CODE = C.CG_CODE AND B.BL_CODE = C.BL_CODE "
                                        "WHERE C.OUT_GUBUN = '5' AND C.PO_NO = ? AND C.CHULGO_DATE = ? AND C.PAPER_NO = ? "
                                        "AND C.COM_CODE = ? AND C.YARN_CODE = ? AND C.WS_SERL = ? AND COALESCE(C.IPGO_COM, '') = ? "
                                        "AND COALESCE(C.BRAND, '') = ? AND C.LOT_NO = ? GROUP BY C.CG_CODE, C.BL_CODE, C.BOX_KG, B.BL_NAME ORDER BY C.CG_CODE, C.BL_CODE"),
                         {t(24).toStdString(), t(8).toStdString(), t(10).toStdString(), t(11).toStdString(), t(12).toStdString(),
                          t(23).toLongLong(), t(13).toStdString(), t(14).toStdString(), t(5).toStdString()}))
        return unread();
    std::vector<QStringList> lines;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList l;
        for (int c = 1; c <= 10; ++c) l << mDb->GData(c - 1);
        lines.push_back(l);
    }
    mDb->MClose();
    shownRow_ = row;
    if (header) {
        const QStringList& h = *header;
        NOWDATE->setText(h[0]);
        TXTGOT_NAME->setText(h[1]);
        TXTTRUCK_MAN->setText(h[2]);
        TXTTRUCK_FEE->setText(h[3]);
        TXTNOTE->setText(h[4]);
        TXTSUB_PROD_NO->setText(h[5]);
        // The billing mark is "Y" or "N": anything else stored reads, and is saved again, as "N".
        const bool billed = h[6] == QLatin1String("Y");
        TXTFEE_GUBUN->setText(billed ? QStringLiteral("Y") : QStringLiteral("N"));
        chkFEE->setValue(billed ? 1 : 0);
    }
    // the header shown is the stored one (or the one let go), nothing typed
    sbForm_MarkClean();
    SS2->setMaxRows(0);
    int r = 0;
    for (const QStringList& l : lines) {
        SS2->setMaxRows(++r);
        for (int c = 1; c <= 10; ++c) SS2->SetText(c, r, l[c - 1]);
    }
    if (r == 0) SS2->setMaxRows(1);
    sbLineTotals();
}

void KNTI0223::BTNADDLINE1_Click()
{
    const int last = SS2->MaxRows();
    for (int c = 1; c <= 3; ++c)
        if (SS2->GetText(c, last).trimmed().isEmpty()) return;
    SS2->setMaxRows(last + 1);
    SS2->SetText(0, last + 1, QStringLiteral("I"));
    // The new line's block name is typed next: the cursor and the keyboard go there, not left on
    // the button (where Tab would carry the next keys into the header).
    SS2->SetActiveCell(3, last + 1);
    SS2->setFocus(Qt::OtherFocusReason);
}

bool KNTI0223::SS2_Enter()
{
    // The edit ends first, as the grid's own Enter ends it; a number the cell refuses stays in
    // its editor to be mended.
    if (!SS2->commitTyped()) return true;
    const int row = SS2->ActiveRow(), col = SS2->ActiveCol();
    if (col == 3) {
        sbBlockLookup(row, true);
        SS2->SetActiveCell(3, row);
        return true;
    }
    if (col == 6 && row == SS2->MaxRows()) {
        SS2->AddRow();
        return true;
    }
    return false;
}

void KNTI0223::sbBlockLookup(int row, bool finder)
{
    const QString name = SS2->GetText(3, row).trimmed();
    if (name.isEmpty()) return;
    const QString inUse = QStringLiteral("CG_CODE IN (SELECT CG_CODE FROM MK_CHANGGO WHERE USE_YN = 'Y') AND ");
    if (!mDb->OpenResult(QStringLiteral("SELECT CG_CODE, BL_CODE, RTRIM(BL_NAME) FROM MK_BLOCK WHERE ") + inUse
                         + yarn::fnReturnBlockWhere(name, {}))) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    // One block holding the text takes the line, whichever other line holds it too.
    const bool one = mDb->RecordCount() == 1 && !mDb->GData(0).trimmed().isEmpty();
    if (one)
        for (int c = 1; c <= 3; ++c) SS2->SetText(c, row, mDb->GData(c - 1).trimmed());
    mDb->MClose();
    if (one || !finder) return;
    QStringList used;
    for (int r = 1; r <= SS2->MaxRows(); ++r)
        if (r != row) used << SS2->GetText(3, r);
    fnCodeFindMulti_Dic(blockDic_, *SS2, QStringLiteral("자료찾기"), QStringLiteral("MK_BLOCK"),
                        QStringLiteral("FROM MK_BLOCK WHERE ") + inUse + yarn::fnReturnBlockWhere(name, used), QStringLiteral("A"), row,
                        2, true, QStringLiteral("H"), 1);
}

void KNTI0223::BTNRWSAVE_Click()
{
    // The save is the screen's own button, past the toolbar: it asks the save right when pressed.
    if (!fnRightGate(ScreenRight::Save)) return;
    auto& dialogs = platform::Dialogs::current();
    if (!fnCheckDateWindow(NOWDATE->Text().trimmed(), 0, 0, gsMsgSaveWord())) return;
    yarn::RereceiptInput in;
    in.date = NOWDATE->Text();
    in.truckMan = TXTTRUCK_MAN->Text();
    in.truckFee = TXTTRUCK_FEE->Text();
    in.gotName = TXTGOT_NAME->Text();
    in.note = TXTNOTE->Text();
    in.subProdNo = TXTSUB_PROD_NO->Text();
    in.feeGubun = TXTFEE_GUBUN->Text();
    in.user = gsUserCode;
    if (shownRow_ > 0) {
        auto t = [&](int c) { return SS->GetText(c, shownRow_); };
        in.source = {t(5), t(8), t(10), t(11), t(12), t(13), t(14), t(16), t(21), t(23), t(24)};
        // the lines shown were loaded for the row's own date
        in.linesDate = t(8);
    }
    for (int r = 1; r <= SS2->MaxRows(); ++r) {
        auto t = [&](int c) { return c >= 4 && c <= 8 ? value(SS2, c, r) : SS2->GetText(c, r); };
        in.rows.push_back({t(0), t(1), t(2), t(4), t(5), t(7), t(8), t(9), t(10)});
    }
    const yarn::SubconOutcome o = yarn::fnRereceiptSave(*mDb, in);
    // the fill-down shows in the grid, saved or not
    for (int r = 1; r <= SS2->MaxRows() && std::size_t(r) <= in.rows.size(); ++r) {
        SS2->SetText(1, r, in.rows[std::size_t(r - 1)].cgCode);
        SS2->SetText(2, r, in.rows[std::size_t(r - 1)].blCode);
    }
    if (!o.ok) {
        if (!o.message.isEmpty())
            dialogs.msgBox(o.message, platform::MB_OK | (o.information ? platform::MB_INFORMATION : 0), o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(QStringLiteral("자료가 저장 되었습니다."), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("자료저장완료"));
    fnDataSSQuery();
}
