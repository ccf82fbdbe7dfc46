#include "finance/payments/payment_entry.h"

#include <QHBoxLayout>
#include <QHash>
#include <QResizeEvent>
#include <QTimer>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/colors.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/payments/payment_save.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

using data::Decimal;

const QString kSubcons = QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kTotal = QStringLiteral("합계");
const QColor kTotalsRow(255, 255, 192);

// One grid column as KNTI0709A numbers it: the result's ordinal (-1 computed or kept by the
// screen), field, header, type, width, length, decimals, flags, hidden, locked; then where
// KNTI0710A's own column differs, its width, length and flags (0, 0, -1: as on KNTI0709A).
struct ColumnDefPaymentEntry {
    int ord;
    const char *field, *header, *type;
    int width, len, dec, flags;
    bool hidden, locked;
    int width0710 = 0, len0710 = 0, flags0710 = -1;
};
// The clerk types the day's payment and VAT, the claim (CLAIM_TOT too: the claims before the date
// as the clerk knows them, which lower the remainder) and ticks 선택; the hidden working columns
// are left as the grid makes them.
const ColumnDefPaymentEntry kColumns[] = {
    {0, "COM_CODE", "COM_CODE", "C", 5, 5, 0, 1, true, true},      {1, "COM_NAME", "거래처", "C", 6, 20, 0, 4, false, true},
    {2, "STYLE_NO", "STYLE NO", "C", 11, 50, 0, 4, false, true, 12}, {26, "PO_NO", "PO_NO", "C", 5, 10, 0, 1, true, true, 10},
    {3, "TG_CODE", "TG_CODE", "C", 6, 7, 0, 4, true, true},        {4, "TG_NAME", "원단종류", "C", 7, 20, 0, 4, false, true},
    {5, "WS_NAME", "원단명", "C", 25, 100, 0, 4, false, true, 26, 0, 1}, {6, "ORDER_QTY", "오더량", "F", 8, 10, 0, 4, false, true},
    {7, "ASK_KG", "청구수량", "F", 9, 12, 2, 4, true, true},       {8, "UNIT_PRICE", "단가", "F", 5, 10, 0, 4, false, true},
    {9, "ASK_MONEY", "청구금액", "F", 9, 10, 0, 4, false, true},   {10, "ASK_TAX", "부가세청구", "F", 9, 10, 0, 4, false, true},
    {11, "PAY_MONEY", "금일지급", "F", 9, 10, 0, 0, false, false}, {12, "PAY_TAX", "부가세지급", "F", 9, 10, 0, 0, false, false},
    {13, "PAY_TOT", "전일지급계", "F", 9, 10, 0, 4, false, true},  {-1, "MI_PAY", "미지급액", "F", 9, 12, 0, 4, false, true},
    {14, "CLAIM_KG", "CLAIM량", "F", 8, 10, 2, 0, false, false},   {15, "CLAIM_MONEY", "CLAIM금액", "F", 8, 10, 0, 0, false, false},
    {16, "CLAIM_TAX", "CLAIM부가세", "F", 8, 10, 0, 0, false, false}, {17, "CLAIM_TOT", "CLAIM금액계", "F", 8, 10, 0, 4, false, false},
    {18, "CLAIM_NOTE", "CLAIM내역", "C", 8, 10, 0, 0, false, false}, {22, "TRUCK_FEE", "운반비", "F", 8, 10, 0, 0, true, false},
    {23, "TTRUCK_FEE", "전일운반비", "F", 8, 10, 0, 4, true, true}, {19, "BUYER", "BUYER", "C", 15, 30, 0, 4, false, true},
    {-1, "CHK", "선택", "H", 4, 1, 0, 4, false, false},           {-1, "PAY_BACK", "금일지급_BACK", "F", 8, 10, 0, 0, true, false},
    {20, "TPAY_MONEY", "전일지급계", "F", 9, 10, 0, 4, true, false}, {21, "TPAY_TAX", "전일지급계", "F", 9, 10, 0, 4, true, false},
    {24, "SUB_COM", "SUB_COM", "C", 7, 4, 0, 1, true, false, 9, 10}, {25, "SUB_NAME", "외주처", "C", 10, 10, 0, 4, true, false},
    {27, "WS_SERL", "WS_SERL", "C", 5, 3, 0, 1, true, false},       {28, "PAPER_NO", "PAPER_NO", "C", 5, 12, 0, 1, true, false},
};
enum Col { kComCode = 1, kComName = 2, kStyle = 3, kPo = 4, kAskMoney = 11, kAskTax = 12, kPayMoney = 13, kPayTax = 14, kPayTot = 15,
           kMiPay = 16, kClaimKg = 17, kClaimMoney = 18, kClaimTax = 19, kClaimTot = 20, kClaimNote = 21, kTruck = 22, kTruckBefore = 23,
           kChk = 25, kPayBack = 26, kSubCom = 29, kSubName = 30, kWsSerl = 31, kPaperNo = 32, kCols = 32 };
// the columns whose key-up recomputes the line (KNTI0710A also CLAIM_TOT)
const int kKeyUp[] = {kPayMoney, kPayTax, kMiPay, kClaimKg, kClaimMoney, kClaimTax, kTruck};

Decimal value(const QString& t)
{
    if (t.trimmed().isEmpty()) return Decimal();
    return Decimal::parse(t.trimmed()).value_or(Decimal());
}

} // namespace

PaymentEntry::PaymentEntry(const QString& name, const QString& caption, bool allMonths) : Screen(name), mAllMonths(allMonths)
{
    setCaption(caption);
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto* row = new QHBoxLayout(SSPanel2);
    row->setContentsMargins(6, 4, 6, 4);
    const auto title = [&](const char* objectName, const char* text) {
        auto* t = new lTitle(SSPanel2);
        t->setObjectName(QLatin1String(objectName));
        t->setCaption(QString::fromUtf8(text));
        row->addWidget(t);
    };
    if (!allMonths) {
        title("lTitle7", "청구년월");
        DATASKDATE = new dDate(SSPanel2);
        DATASKDATE->setObjectName(QStringLiteral("DATASKDATE"));
        DATASKDATE->setDateKind(QStringLiteral("m"));
        row->addWidget(DATASKDATE);
    }
    title("lTitle13", "외주처명");
    TXTSUB_NAME = new cText(SSPanel2);
    TXTSUB_NAME->setObjectName(QStringLiteral("TXTSUB_NAME"));
    TXTSUB_NAME->setIsdicbtn(true);
    TXTSUB_NAME->setMinimumWidth(150);
    row->addWidget(TXTSUB_NAME);
    TXTSUB_CODE = new cText(SSPanel2);
    TXTSUB_CODE->setObjectName(QStringLiteral("TXTSUB_CODE"));
    TXTSUB_CODE->setVisible(false);
    title("lTitle2", "지급일자");
    DATNOWDATE = new dDate(SSPanel2);
    DATNOWDATE->setObjectName(QStringLiteral("DATNOWDATE"));
    row->addWidget(DATNOWDATE);
    row->addSpacing(16);
    BTNSELECT_ALL = new btnButton(SSPanel2);
    BTNSELECT_ALL->setObjectName(QStringLiteral("BTNSELECT_ALL"));
    BTNSELECT_ALL->setCaption(QStringLiteral("전체선택"));
    row->addWidget(BTNSELECT_ALL);
    row->addStretch(1);

    SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new sSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    SS->setSelBackColor(controls::kChosenColor); // a block chosen stands in light yellow
    // a cell reached is open for typing, and what is typed replaces its figure
    SS->setEditModePermanent(true);
    SS->setEditModeReplace(true);
    SS->setEnterMaxRowsAdd(false);
    SS->setInsertRowsAdd(false);
    resize(1100, 600);

    BTNSELECT_ALL->Click = [this] { fnTrapped([&] { sbSelectAll(); }); };
    TXTSUB_NAME->FindRequest = [this] { fnTrapped([&] { sbSubFind({}); }); };
    sbNameEmptiesCode(TXTSUB_NAME, TXTSUB_CODE);
    TXTSUB_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbSubFind({}); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbSubEnter()) key = 0; });
    };
    // A name typed and left is looked up as Enter does: its edit emptied the subcontractor's code,
    // so a name left unlooked-up would show a subcontractor the list and the save do not read.
    sbLeaveLooksUpAsEnter(TXTSUB_NAME, TXTSUB_CODE, [this] { fnTrapped([&] { sbSubEnter(); }); });
    SS->ButtonClicked = [this](int c, int r, int) {
        if (mbSilent || c != col(kChk)) return;
        // the totals row is no line: its tick cell is locked, and a tick there pays nothing
        if (r < 1 || r > lineCount()) return;
        fnTrapped([&] { sbSS_Tick(r); });
    };
    // a key released in one of the amount columns recomputes the active line, a key that only
    // moved there too; what the cell's editor holds counts as typed
    SS->KeyUp = [this](int&, int) {
        const int c = SS->ActiveCol(), r = SS->ActiveRow();
        if (r < 1 || r > lineCount() || !fnKeyUpColumn(c)) return;
        fnTrapped([&] { sbSS_Typed(r); });
    };
    // KNTI0710A: a click in the column header turns on sorting by the clicked column
    if (allMonths)
        SS->Click = [this](int, int r) {
            if (r != 0 && r != ss::SpreadHeader + 1) return;
            SS->setUserColAction(ss::UserColActionSort);
            // the grid sorts once this click is through: then the lines' data follow their rows
            QTimer::singleShot(0, this, [this] { fnTrapped([&] { sbSS_Sorted(); }); });
        };
}

void PaymentEntry::sbSubFind(const QString& like)
{
    // a choice leaves the focus in the name box
    const QString filter = like.isEmpty() ? kSubcons : kSubcons + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("외주처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), filter, QStringLiteral("A"),
               TXTSUB_CODE, QStringLiteral("외주처코드"), 9, QStringLiteral("외주처명"), 27, TXTSUB_NAME, true, QStringLiteral("E"),
               QStringLiteral("N"), 0);
}

bool PaymentEntry::sbSubEnter()
{
    const QString name = TXTSUB_NAME->Text().trimmed();
    // an emptied name drops the subcontractor on both screens, so no query runs for a name not shown
    if (name.isEmpty()) {
        TXTSUB_CODE->setText({});
        return false;
    }
    TXTSUB_CODE->setText({});
    fnCodeToName(*TXTSUB_CODE, *TXTSUB_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kSubcons);
    if (TXTSUB_CODE->Text().trimmed().isEmpty()) sbSubFind(name);
    if (TXTSUB_CODE->Text().trimmed().isEmpty()) {
        TXTSUB_NAME->setText({});
        TXTSUB_NAME->setFocus();
        return true;
    }
    return false;
}

finance::PaymentConditions PaymentEntry::fnBoxes() const
{
    return {mAllMonths, DATASKDATE ? DATASKDATE->Text().trimmed() : QString(), TXTSUB_CODE->Text().trimmed(), DATNOWDATE->Text().trimmed()};
}

void PaymentEntry::Form_Load()
{
    mDb = NewSession();
    mQueryDb = NewSession();
    int n = 0;
    if (DATASKDATE) sbForm_AddField(mFields, DATASKDATE, QStringLiteral("YYYYMM"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTSUB_NAME, QStringLiteral("SUB_COM"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTSUB_CODE, QStringLiteral("A.SNAME"), FLD_DISPLAY, n);
    sbSS_ColumnInit();
    Data_Insert();
    if (mAllMonths) BTNSELECT_ALL->setEnabled(false);
}

void PaymentEntry::sbSS_ColumnInit()
{
    mColumns.clear();
    int n = 0;
    if (mAllMonths) sbSS_AddColumn(mColumns, *SS, QStringLiteral("YYYYMM"), QStringLiteral("청구년월"), QStringLiteral("C"), {}, 7, 7, 0, FLD_KEY, n);
    for (const ColumnDefPaymentEntry& d : kColumns) {
        const bool own = mAllMonths; // KNTI0710A's own widths, lengths and flags where it has them
        sbSS_AddColumn(mColumns, *SS, QLatin1String(d.field), QString::fromUtf8(d.header), QLatin1String(d.type), {},
                       own && d.width0710 > 0 ? d.width0710 : d.width, own && d.len0710 > 0 ? d.len0710 : d.len, d.dec,
                       own && d.flags0710 >= 0 ? d.flags0710 : d.flags, n);
    }
    SS->setColsFrozen(1);
    SS->setMaxCols(n);
    SS->setMaxRows(1);
    for (int c = 1; c <= kCols; ++c)
        // KNTI0710A shows each line's subcontractor
        if (kColumns[c - 1].hidden && !(mAllMonths && c == kSubName)) sbSSColHidden(*SS, col(c));
    sbSSClear(*SS, 0, 1);
    // centred: the customer and the fabric kind with their codes (KNTI0710A also its month)
    sbSSBlockAlign(*SS, 1, col(2), 0, 2);
    sbSSBlockAlign(*SS, col(5), col(6), 0, 2);
    if (mAllMonths) sbSSColLock(*SS, 1);
    for (int c = 1; c <= kCols; ++c)
        if (kColumns[c - 1].locked) sbSSColLock(*SS, col(c));
    SS->setColsFrozen(mAllMonths ? 8 : 9);
}

void PaymentEntry::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    const int w = std::max(6000, controls::twipsWidth(this) - 90), h = std::max(4000, controls::twipsHeight(this) - 90);
    controls::setTwips(SSPanel2, 45, 45, w, 600);
    controls::setTwips(SSPanel1, 45, 690, w, h - 690);
    controls::setTwips(SS, 90, 90, w - 180, h - 690 - 180);
    sbSSFitColWidth(*SS);
}

void PaymentEntry::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    TXTSUB_NAME->setText({});
    TXTSUB_CODE->setText({});
    sbSSClear(*SS, 0, SS->MaxRows(), 1);
    SS->setMaxRows(1);
    mListed.clear();
    mBacks.clear();
    const QDate today = data::fnDatabaseToday();
    if (DATASKDATE) DATASKDATE->setText(today.toString(QStringLiteral("yyyy/MM")));
    DATNOWDATE->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    if (mAllMonths) BTNSELECT_ALL->setEnabled(false);
    sbMarkSaved();
}

bool PaymentEntry::fnConditionsGiven()
{
    auto& dialogs = platform::Dialogs::current();
    const finance::PaymentConditions c = fnBoxes();
    if (!mAllMonths && c.month.isEmpty()) {
        dialogs.msgBox(QStringLiteral("청구년월을 입력하십시오."), platform::MB_OK, QStringLiteral("청구년월 누락"));
        return false;
    }
    if (!mAllMonths && c.subcon.isEmpty()) {
        dialogs.msgBox(QStringLiteral("외주처를 입력하십시오."), platform::MB_OK, QStringLiteral("외주처 누락"));
        return false;
    }
    if (c.date.isEmpty()) {
        dialogs.msgBox(QStringLiteral("지급일자를 입력하십시오."), platform::MB_OK, QStringLiteral("지급일자 누락"));
        return false;
    }
    return true;
}

void PaymentEntry::Data_Query()
{
    if (!fnConditionsGiven()) return;
    // a new query drops what was typed on the lines: ask first (a grid without lines loses nothing);
    // the month and subcontractor typed are where to go, no input to keep
    if (lineCount() == 0) sbMarkSaved();
    if (!fnConfirmUnsavedBesides({DATASKDATE, TXTSUB_NAME, TXTSUB_CODE})) return;
    fnTrapped([&] { fnDataSSQuery(); });
}

bool PaymentEntry::fnDataSSQuery()
{
    const finance::PaymentConditions c = fnBoxes();
    // KNTI0710A reads every month's lines: the hourglass while it does, none over a box
    std::optional<data::WaitCursor> wait;
    if (mAllMonths) wait.emplace();
    if (!mQueryDb->OpenResult(finance::fnPaymentCall(c), 1, 3)) {
        wait.reset();
        platform::Dialogs::current().msgBox(mQueryDb->ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return false;
    }
    mQueried = c;
    mListed.clear();
    mBacks.clear();
    sbSSClear(*SS, 0, SS->MaxRows(), 0);
    SS->setMaxRows(0);
    if (mQueryDb->EOF()) {
        mQueryDb->MClose();
        SS->setMaxRows(1);
        sbMarkSaved();
        return true;
    }
    const int o = mAllMonths ? 1 : 0;
    SS->setReDraw(false);
    mbSilent = true;
    for (mQueryDb->MoveFirst(); !mQueryDb->EOF(); mQueryDb->MoveNext()) {
        QStringList fields;
        for (int k = 0; k < mQueryDb->FieldCount(); ++k) fields << mQueryDb->GData(k).trimmed();
        mListed.push_back(fields);
        mBacks.emplace_back();
        const int r = lineCount();
        SS->setMaxRows(r);
        if (mAllMonths) SS->SetText(1, r, fields.value(0));
        for (int k = 1; k <= kCols; ++k)
            if (kColumns[k - 1].ord >= 0) SS->SetText(col(k), r, fields.value(kColumns[k - 1].ord + o));
        SS->SetText(col(kMiPay), r, finance::fnPaymentRemainder(fnCells(r)).text(0));
    }
    mQueryDb->MClose();
    sbSS_TotalsRow();
    mbSilent = false;
    SS->setReDraw(true);
    sbSSFitColWidth(*SS);
    if (mAllMonths) BTNSELECT_ALL->setEnabled(true);
    sbMarkSaved();
    return true;
}

bool PaymentEntry::fnKeyUpColumn(int c) const
{
    if (mAllMonths && c == col(kClaimTot)) return true;
    for (int k : kKeyUp)
        if (c == col(k)) return true;
    return false;
}

void PaymentEntry::sbSS_TotalsRow()
{
    // the totals row after the lines: locked, its labels and the query's sums
    const int t = lineCount() + 1;
    SS->setMaxRows(t);
    SS->SetText(mAllMonths ? 1 : kComName, t, kTotal);
    for (int k : {8, 9, 11, 12, int(kPayTot), int(kTruckBefore)}) {
        Decimal sum;
        for (int r = 1; r < t; ++r) sum += value(SS->GetText(col(k), r));
        SS->SetText(col(k), t, sum.text(k == 9 ? 2 : 0));
    }
    sbSS_TotalRowCalc();
    sbSSRowLock(*SS, t);
    for (int k = 1; k <= SS->MaxCols(); ++k) sbSSCellColor(*SS, k, t, kTotalsRow.red(), kTotalsRow.green(), kTotalsRow.blue());
}

void PaymentEntry::sbSS_Sorted()
{
    if (lineCount() == 0) return;
    // each line is known by its key cells; the totals row has none
    const int o = mAllMonths ? 1 : 0;
    const auto gridKey = [&](int r) {
        QStringList k;
        if (mAllMonths) k << SS->GetText(1, r).trimmed();
        for (int c : {int(kComCode), int(kPo), int(kWsSerl), int(kSubCom), int(kPaperNo)}) k << SS->GetText(col(c), r).trimmed();
        return k.join(QChar(0x1f));
    };
    QHash<QString, int> listed;
    for (int i = 0; i < lineCount(); ++i) {
        const QStringList& f = mListed[std::size_t(i)];
        QStringList k;
        if (mAllMonths) k << f.value(0);
        for (int c : {int(kComCode), int(kPo), int(kWsSerl), int(kSubCom), int(kPaperNo)}) k << f.value(kColumns[c - 1].ord + o);
        listed.insert(k.join(QChar(0x1f)), i);
    }
    std::vector<QStringList> lines;
    std::vector<std::optional<std::pair<Decimal, Decimal>>> backs;
    int totals = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto it = listed.constFind(gridKey(r));
        if (it == listed.constEnd()) {
            totals = r;
            continue;
        }
        lines.push_back(mListed[std::size_t(*it)]);
        backs.push_back(mBacks[std::size_t(*it)]);
    }
    if (int(lines.size()) != lineCount()) return;
    mListed = std::move(lines);
    mBacks = std::move(backs);
    if (totals == 0 || totals == lineCount() + 1) return;
    // the totals row sorted in among the lines goes back under them
    mbSilent = true;
    SS->setReDraw(false);
    SS->DeleteRows(totals, 1);
    sbSS_TotalsRow();
    SS->setReDraw(true);
    mbSilent = false;
}

finance::PaymentCells PaymentEntry::fnCells(int row) const
{
    const auto v = [&](int c) { return value(SS->GetText(col(c), row)); };
    finance::PaymentCells c;
    c.askMoney = v(kAskMoney), c.askTax = v(kAskTax), c.payMoney = v(kPayMoney), c.payTax = v(kPayTax), c.payTot = v(kPayTot);
    c.miPay = v(kMiPay), c.claimKg = v(kClaimKg), c.claimMoney = v(kClaimMoney), c.claimTax = v(kClaimTax), c.claimTot = v(kClaimTot);
    c.truckFee = v(kTruck);
    c.ticked = SS->GetText(col(kChk), row).trimmed() == QLatin1String("1");
    if (row >= 1 && row <= lineCount() && mBacks[std::size_t(row - 1)]) {
        c.backMoney = mBacks[std::size_t(row - 1)]->first;
        c.backTax = mBacks[std::size_t(row - 1)]->second;
    }
    return c;
}

void PaymentEntry::sbPutCells(int row, const finance::PaymentCells& c, bool amounts)
{
    mbSilent = true;
    if (amounts) {
        SS->SetText(col(kPayMoney), row, c.payMoney.text());
        SS->SetText(col(kPayTax), row, c.payTax.text());
    }
    SS->SetText(col(kMiPay), row, c.miPay.text());
    SS->SetText(col(kChk), row, c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
    if (c.backMoney) {
        mBacks[std::size_t(row - 1)] = std::make_pair(*c.backMoney, c.backTax.value_or(Decimal()));
        SS->SetText(col(kPayBack), row, (*c.backMoney + c.backTax.value_or(Decimal())).text());
    }
    if (c.marked) SS->SetText(0, row, QStringLiteral("I"));
    mbSilent = false;
}

void PaymentEntry::sbSS_Tick(int row)
{
    finance::PaymentCells c = fnCells(row);
    if (c.ticked) finance::sbPaymentTick(c);
    else finance::sbPaymentUntick(c);
    sbPutCells(row, c);
    sbSS_TotalRowCalc();
}

void PaymentEntry::sbSS_Typed(int row)
{
    finance::PaymentCells c = fnCells(row);
    finance::sbPaymentTyped(c);
    // what was typed stays as the editor holds it: only the remainder, the tick and the letter
    sbPutCells(row, c, false);
    sbSS_TotalRowCalc();
}

void PaymentEntry::sbSelectAll()
{
    // KNTI0709A ticks every line; KNTI0710A alternates between ticking and taking every tick away
    const bool tick = !mAllMonths || BTNSELECT_ALL->Caption().trimmed() == QStringLiteral("전체선택");
    std::optional<data::WaitCursor> wait;
    if (mAllMonths) wait.emplace();
    for (int r = 1; r <= lineCount(); ++r) {
        finance::PaymentCells c = fnCells(r);
        if (c.ticked == tick) continue;
        if (tick) finance::sbPaymentTick(c);
        else finance::sbPaymentUntick(c);
        sbPutCells(r, c);
    }
    if (lineCount() > 0) SS->noteUserEdit();
    sbSS_TotalRowCalc();
    if (mAllMonths) BTNSELECT_ALL->setCaption(tick ? QStringLiteral("전체선택해제") : QStringLiteral("전체선택"));
}

void PaymentEntry::sbSS_TotalRowCalc()
{
    if (lineCount() == 0) return;
    std::vector<finance::PaymentCells> lines;
    for (int r = 1; r <= lineCount(); ++r) lines.push_back(fnCells(r));
    const finance::PaymentTotals t = finance::fnPaymentTotals(lines);
    const int row = lineCount() + 1;
    const std::pair<int, Decimal> sums[] = {{kPayMoney, t.payMoney},     {kPayTax, t.payTax},     {kMiPay, t.miPay},
                                            {kClaimKg, t.claimKg},       {kClaimMoney, t.claimMoney}, {kClaimTax, t.claimTax},
                                            {kClaimTot, t.claimTot},     {kTruck, t.truckFee}};
    mbSilent = true;
    for (const auto& [c, v] : sums) SS->SetText(col(c), row, v.text(c == kClaimKg ? 2 : 0));
    mbSilent = false;
}

void PaymentEntry::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    const finance::PaymentConditions boxes = fnBoxes();
    std::vector<int> gridRows;
    std::vector<finance::PaymentRow> rows;
    const int o = mAllMonths ? 1 : 0;
    for (int r = 1; r <= lineCount(); ++r) {
        const QString letter = SS->GetText(0, r).trimmed();
        if (letter != QLatin1String("I") && letter != QLatin1String("U")) continue;
        const QStringList& l = mListed[std::size_t(r - 1)];
        const auto t = [&](int c) { return SS->GetText(col(c), r).trimmed(); };
        const auto listed = [&](int ord) { return l.value(ord + o); };
        finance::PaymentRow row;
        row.month = mAllMonths ? l.value(0) : mQueried.month;
        row.comCode = listed(0), row.poNo = listed(26), row.wsSerl = listed(27), row.subCom = listed(24), row.paperNo = listed(28);
        row.styleNo = listed(2);
        row.payMoney = t(kPayMoney), row.payTax = t(kPayTax), row.claimKg = t(kClaimKg), row.claimMoney = t(kClaimMoney);
        row.claimTax = t(kClaimTax), row.claimNote = t(kClaimNote), row.truckFee = t(kTruck);
        row.listedMoney = listed(11), row.listedTax = listed(12), row.listedClaimKg = listed(14), row.listedClaimMoney = listed(15);
        row.listedClaimTax = listed(16), row.listedClaimNote = listed(18), row.listedTruck = listed(22);
        row.listedPayTot = listed(13), row.listedClaimTot = listed(17), row.listedTruckBefore = listed(23);
        rows.push_back(row);
        gridRows.push_back(r);
    }
    // the date window is asked before the transaction; its refusal shows its own box
    if (rows.empty()) {
        // nothing marked writes nothing, whatever the boxes hold now: the pay date's window still
        // speaks, then the save's box and a new listing under the boxes' conditions
        if (!finance::fnPaymentDateAllowed(boxes.date)) return;
        dialogs.msgBox(QStringLiteral("저장하였습니다."), platform::MB_OK, QStringLiteral("저장완료"));
        sbMarkSaved();
        if (fnConditionsGiven()) fnTrapped([&] { fnDataSSQuery(); });
        return;
    }
    if (mQueried == boxes && !finance::fnPaymentDateAllowed(mQueried.date)) return;
    const finance::PaymentOutcome out = finance::fnPaymentSave(*mDb, mQueried, boxes, rows, gsUserCode);
    // the writer has committed or rolled back: no transaction is open while the box shows
    if (out.kind != finance::PaymentOutcome::Done) {
        if (out.row >= 0 && out.row < int(gridRows.size())) SS->SetActiveCell(col(kPayMoney), gridRows[std::size_t(out.row)]);
        dialogs.msgBox(out.text, platform::MB_OK, out.title);
        return;
    }
    dialogs.msgBox(out.text, platform::MB_OK, out.title);
    sbMarkSaved();
    fnTrapped([&] { fnDataSSQuery(); });
}
