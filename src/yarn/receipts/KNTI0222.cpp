#include "yarn/receipts/KNTI0222.h"

#include "gridtools/grid_heads.h"

#include <optional>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/date_window.h"
#include "data/dates.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/receipts/code_lookups.h"
#include "yarn/receipts/receipt_modify.h"

namespace {

constexpr bool kHid0222 = true; // a hidden column, at the width it is set up with
constexpr double kDef0222 = controls::kDefaultColWidth;
const gridtools::GridHead kColumnsI0222[] = {
    {"COM_CODE", 8.5, kHid0222},  {"거래처", 6},     {"PO NO", kDef0222, kHid0222},    {"STYLE NO", 13},   {"사종", 16},
    {"YARN CODE", 5.5, kHid0222}, {"WS_SERL", kDef0222, kHid0222},   {"원단", 16},      {"LOT NO", 7},   {"BRAND", 7},
    {"CG_CODE", 6, kHid0222},     {"BL_CODE", 5.87, kHid0222},   {"BLOCK", 6},     {"IPGO_COM", 5.5, kHid0222},   {"입고처", 7},
    {"입고번호", 7},    {"입고일자", kDef0222},     {"SUNYUM", 4.87, kHid0222},
    {"OLD_CNT", 5.87, kHid0222, false, 8, 0},   {" BOX 수", 4},    {"OLD_KG", 5.5, kHid0222, false, 8, 2},
    {"BOX중량(kg)", 6}, {"총중량(Kg)", kDef0222},  {"삭제", 2.62},
    {"PASS_COM", kDef0222, kHid0222},  {"", kDef0222, kHid0222},
};
constexpr int kCols = int(std::size(kColumnsI0222));
constexpr int kNewCnt = 20, kNewKg = 22, kSumKg = 23, kCancel = 24;

cText* box(QWidget* parent, const char* name)
{
    auto* b = new cText(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

double number(const QString& text) { return text.trimmed().remove(QLatin1Char(',')).toDouble(); }

} // namespace

KNTI0222::KNTI0222() : Screen(QStringLiteral("KNTI0222"))
{
    setCaption(QStringLiteral("원사 입고 수정.취소 등록"));
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* cond = new QGridLayout(xPanel1);
    cFromDate = new dDate(xPanel1);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(xPanel1);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    TxtCust_CODE = box(xPanel1, "TxtCust_CODE");
    TxtCust_CODE->setVisible(false);
    txtCust_NAME = box(xPanel1, "txtCust_NAME");
    TXTSTYLE_NO = box(xPanel1, "TXTSTYLE_NO");
    TXTPO_NO = box(xPanel1, "TXTPO_NO");
    TXTPO_NO->setVisible(false);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO}) b->setIsdicbtn(true);
    TXTLOT_NO = box(xPanel1, "TXTLOT_NO");
    auto* period = new QWidget(xPanel1);
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    periodLayout->addWidget(cFromDate);
    periodLayout->addWidget(new QLabel(QStringLiteral("~"), period));
    periodLayout->addWidget(cToDate);
    controls::sbFormRow(cond, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(cond, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(cond, 1, 0, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(cond, 1, 1, QStringLiteral("LOT NO"), TXTLOT_NO);

    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    auto* list = new QVBoxLayout(xPanel2);
    list->setContentsMargins(6, 6, 6, 6);
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    // The columns follow the grid's own size: the window's resize comes before its layout gives
    // the grid its new width.
    sbSSFitColWidthOnResize(*SS);
    // The grid corrects the receipt's lines; it never takes new ones (a blank line would only
    // block the save).
    SS->setEnterMaxRowsAdd(false);
    SS->setInsertRowsAdd(false);
    auto* lines = new QHBoxLayout;
    lines->addWidget(SS, 1);
    picSS_BACK = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, xPanel2);
    lines->addWidget(picSS_BACK);
    list->addLayout(lines, 1);
    cond->addWidget(TxtCust_CODE, 2, 0);
    cond->addWidget(TXTPO_NO, 2, 0);
    auto* totals = new QHBoxLayout;
    TXTY_BOX = box(xPanel2, "TXTY_BOX");
    TXTY_KG = box(xPanel2, "TXTY_KG");
    for (cText* t : {TXTY_BOX, TXTY_KG}) {
        t->setLocked(true);
        t->setAlignment(Qt::AlignRight);
        t->setMaximumWidth(140);
    }
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("합  계"), xPanel2));
    totals->addWidget(TXTY_BOX);
    totals->addWidget(TXTY_KG);
    list->addLayout(totals);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 6);
    whole->setSpacing(3);
    whole->addWidget(xPanel1);
    whole->addWidget(xPanel2, 1);
    resize(1100, 620);

    setOfferedButtons({0, 6, 7, 10});
    SS->EditChange = [this](int col, int row) {
        fnTrapped([&] {
            SS->SetText(0, row, QStringLiteral("U"));
            if (col != kNewCnt && col != kNewKg) return;
            SS->SetText(kSumKg, row, QString::number(number(SS->GetText(kNewCnt, row)) * number(SS->GetText(kNewKg, row)), 'f', 2));
            sbSS_TotalRecalc();
        });
    };
    SS->Change = [this](int, int row) { SS->SetText(0, row, QStringLiteral("U")); };

    // The customer's name looks its code up; the code box is not read by a change of its own.
    yarn::PairLookup customer = yarn::fnCustomerLookup();
    customer.enterCondition = customer.f9Condition;
    customer.nameOnCodeChange = false;
    yarn::sbWirePair(TxtCust_CODE, txtCust_NAME, customer);
    const auto styleFinder = [this](const QString& extra) {
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'") + extra,
                   QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO NO"), 9, extra.isEmpty() ? QStringLiteral("STYLE NO") : QStringLiteral("STYLE 코드"),
                   27, TXTSTYLE_NO, true);
    };
    TXTSTYLE_NO->FindRequest = [=] { fnTrapped([&] { styleFinder({}); }); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [=, this](int& key, int) {
        // Shift alone types nothing: emptying the order on the Shift of Shift+Tab would have the
        // leaving find the same style and query its lines again over the counts typed on them.
        if (key == vbKeyTab || key == vbKeyShift) return;
        TXTPO_NO->setText({});
        if (key == vbKeyF9) {
            key = 0;
            fnTrapped([&] { styleFinder({}); });
        } else if (key == vbKeyReturn && !TXTSTYLE_NO->Text().trimmed().isEmpty()) {
            fnTrapped([this] { sbStyleLookup(); });
        }
    };
    // Leaving the box queries the style it names: looked up first while it has no order (typed),
    // at once when it has one not queried yet (chosen in the finder); a style already queried is
    // not read again at every leaving.
    TXTSTYLE_NO->LostFocus = [this] {
        if (TXTSTYLE_NO->Text().trimmed().isEmpty()) return;
        if (TXTPO_NO->Text().trimmed().isEmpty())
            fnTrapped([this] { sbStyleLookup(); });
        else if (TXTPO_NO->Text().trimmed() != queriedPo_ && TXTPO_NO->Text().trimmed() != keptPo_)
            fnTrapped([this] { sbStyleQuery(); });
    };
}

// The style typed: looked up exactly, else through the finder on styles that begin with it; a
// style found runs the query at once.
void KNTI0222::sbStyleLookup()
{
    const QString base = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, base);
    if (TXTPO_NO->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   base + QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(TXTSTYLE_NO->Text().trimmed()) + QStringLiteral("%'"),
                   QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO NO"), 9, QStringLiteral("STYLE 코드"), 27, TXTSTYLE_NO, true);
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        return;
    }
    sbStyleQuery();
}

// The style's lines read in place of those shown: corrections typed on them are saved or let go first.
void KNTI0222::sbStyleQuery()
{
    if (!fnConfirmUnsaved()) {
        keptPo_ = TXTPO_NO->Text().trimmed(); // asked once: the Enter's move out of the box asks no more
        return;
    }
    fnDataSSQuery();
}

void KNTI0222::Form_Load()
{
    mDb = NewSession();
    gridtools::sbGridHeads(*SS, kColumnsI0222);
    sbSSCellFloatType(*SS, kNewCnt, {}, 8, 0);
    sbSSCellFloatType(*SS, kNewKg, {}, 8, 2);
    sbSSCellFloatType(*SS, kSumKg, {}, 8, 2);
    sbSSCellCheckType(*SS, kCancel);
    for (int c = 1; c <= kCols; ++c) {
        const bool editable = c == kNewCnt || c == kNewKg || c == kCancel;
        SS->Col = c;
        SS->Col2 = c;
        SS->Row = 1;
        SS->Row2 = -1;
        SS->BlockMode = true;
        SS->setLock(!editable);
        SS->BlockMode = false;
        if (c != kNewCnt && c != kNewKg) sbSSCellColor(*SS, c, -1, 252, 255, 196);
    }
    sbForm_Default();
}

void KNTI0222::Form_Activate()
{
    if (!sbForm_Activate()) return;
}

void KNTI0222::sbForm_Default()
{
    const QString today = data::fnDateText(platform::Clock::today());
    cFromDate->setText(today);
    cToDate->setText(today);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TXTLOT_NO}) b->setText({});
    queriedPo_.clear();
    keptPo_.clear();
    TXTY_BOX->setText(QStringLiteral("0"));
    TXTY_KG->setText(QStringLiteral("0.00"));
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0222::Data_Insert()
{
    // Corrections typed and not saved are saved or let go first; lines as read, the reset's own question.
    if (!fnConfirmResetOnce(*this, msMode == QStringLiteral("조회"))) return;
    sbForm_Default();
    fnForm_CheckAuth();
    msMode = QStringLiteral("추가");
}

void KNTI0222::Data_Query()
{
    // A new query replaces the lines: corrections typed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
}

void KNTI0222::fnDataSSQuery()
{
    if (!mDb) return;
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회기간을 입력하여주십시오."), platform::MB_OK, QStringLiteral("조회기간 누락"));
        return;
    }
    // The hourglass from the statement to the last row written, after the period's message and
    // gone before a failure's box.
    std::optional<data::WaitCursor> wait(std::in_place);
    std::vector<yarn::ReceiptModifyLine> lines;
    if (!yarn::fnReceiptModifyList(*mDb, cFromDate->Text().trimmed(), cToDate->Text().trimmed(), TxtCust_CODE->Text(),
                                   TXTSTYLE_NO->Text(), TXTLOT_NO->Text(), &lines)) {
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    size_t next = 0;
    SS->FillRows(1, int(lines.size()), [&](std::vector<QString>& f) {
        if (next >= lines.size()) return false;
        const yarn::ReceiptModifyLine& l = lines[next++];
        const yarn::ReceiptModifyRow& r = l.row;
        f = {r.comCode, l.comName, r.poNo,   l.styleNo,  l.yarnName, r.yarnCode, r.wsSerl,  l.wsName,  r.lotNo,
             r.brand,   r.cgCode,  r.blCode, l.blName,   r.ipgoCom,  l.ipgoName, r.iphaNo,  r.ipgoDate, r.sunyum,
             r.oldCnt,  r.newCnt,  r.oldKg,  r.newKg,    l.sumKg,    QStringLiteral("0"), r.passCom, r.bodyGubun};
        return true;
    });
    if (SS->MaxRows() == 0) SS->setMaxRows(1);
    queriedPo_ = TXTPO_NO->Text().trimmed();
    keptPo_.clear();
    SS->setReDraw(true);
    sbSS_TotalRecalc();
    sbSSFitColWidth(*SS);
    if (!lines.empty()) msMode = QStringLiteral("조회");
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
    // The clerk goes on in the grid, where the counts and weights are typed.
    SS->setFocus();
}

void KNTI0222::sbSS_TotalRecalc()
{
    double boxes = 0, kg = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        boxes += number(SS->GetText(kNewCnt, r));
        kg += number(SS->GetText(kSumKg, r));
    }
    TXTY_BOX->setText(QLocale(QLocale::English).toString(boxes, 'f', 0));
    TXTY_KG->setText(QLocale(QLocale::English).toString(kg, 'f', 2));
}

void KNTI0222::Data_Save()
{
    if (!mDb) return;
    std::vector<yarn::ReceiptModifyRow> rows;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        // Only the counts and weights are shown with thousands separators: a lot or a brand keeps
        // its commas, or its boxes would not be found under it.
        const auto n = [&](int c) { return t(c).remove(QLatin1Char(',')); };
        rows.push_back({.comCode = t(1), .poNo = t(3), .yarnCode = t(6), .wsSerl = n(7), .lotNo = t(9), .brand = t(10),
                        .cgCode = t(11), .blCode = t(12), .ipgoCom = t(14), .iphaNo = t(16), .ipgoDate = t(17), .sunyum = t(18),
                        .passCom = t(25), .bodyGubun = t(26), .oldCnt = n(19), .newCnt = n(kNewCnt), .oldKg = n(21),
                        .newKg = n(kNewKg), .cancel = t(kCancel) == QLatin1String("1")});
    }
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // Row by row, each row's values and then its day: the first row in the grid that cannot be
    // saved is the one named.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (const yarn::ReceiptModifyOutcome refused = yarn::fnReceiptModifyRowRefusal(rows[i], int(i) + 1); !refused.ok()) {
            dialogs.msgBox(refused.text, platform::MB_OK, refused.title);
            return;
        }
        if (!fnCheckDateWindow(rows[i].ipgoDate, 0, 0, QStringLiteral("수정.취소"))) return;
    }
    // Only a blank row that passed the row checks above reads as nothing queried: the reset
    // grid's blank row is told its blank count first.
    if (SS->MaxRows() == 1 && SS->GetText(1, 1).trimmed().isEmpty()) {
        fnDataSSQuery();
        return;
    }
    if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("자료저장")) != platform::ID_YES)
        return;
    const yarn::ReceiptModifyOutcome out = yarn::fnReceiptModifySave(*mDb, rows, gsUserCode);
    if (!out.ok()) {
        dialogs.msgBox(out.text, platform::MB_OK | (out.plain ? 0 : platform::MB_CRITICAL), out.title);
        return;
    }
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    fnDataSSQuery();
}
