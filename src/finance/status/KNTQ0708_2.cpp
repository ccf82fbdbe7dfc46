/*
 * Builds the screen that queries monthly billing in dong or dollars and shows it with subtotals
 * and a grand total. The constructor lays out the conditions and hands the partner lookup to the
 * base frame, which later runs the query and calls back here. In a query the conditions are
 * checked first, then the statement is opened, then its records become grid rows and sums. The
 * currency choice reaches both the column kinds and mDecimals, so a change of currency sets the
 * grid up again before querying.
 */
#include "finance/status/KNTQ0708_2.h"

#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/status/billing_status.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "platform/dialogs.h"

namespace {

// The lookups append further conditions starting with " AND", so this has to stay a complete
// condition without a trailing operator.
const QString kTrading = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QColor kCustomerBack(220, 220, 220), kMonthBack(210, 210, 210);

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

} // namespace

KNTQ0708_2::KNTQ0708_2() : StatusQueryFrame(QStringLiteral("KNTQ0708_2"), QStringLiteral("청구현황 조회"), kCols)
{
    sbCaption("청구년월", 30, 60);
    DATASK_YYMM = fnMonthBox("DATASK_YYMM", 1320);
    fnTilde(2700);
    DATASK_YYMM2 = fnMonthBox("DATASK_YYMM2", 2880);
    sbLookupBoxes("거래처명", 5310, 6570, 9210, 10470);
    sbOptionRow(OPT, {QStringLiteral("전체"), QStringLiteral("편직료"), QStringLiteral("기타금")}, QStringLiteral("OPT"), 30, 2850);
    sbOptionRow(OPTAMT, {QStringLiteral("VND"), QStringLiteral("USD")}, QStringLiteral("OPTAMT"), 2880, 1890);
    OPT[0]->setValue(true);
    OPTAMT[0]->setValue(true);
    // Attached after the presets above, so presetting VND finds no handler that could start a
    // query before the grid exists.
    for (OptionButton* o : OPTAMT) o->Click = [this] { fnTrapped([&] { OPTAMT_Click(); }); };
    PartnerLookup lookup;
    lookup.finder = lookup.byName = kTrading;
    lookup.title = QStringLiteral("거래처 찾기 ");
    lookup.codeHeader = QStringLiteral("거래처코드");
    lookup.codeWidth = 10;
    lookup.nameHeader = QStringLiteral("거래처명");
    lookup.stay = lookup.styleStay = true;
    // Needs the boxes made by sbLookupBoxes, because it hangs the lookup handlers on them.
    sbFinishConditions(lookup);
    DATASK_YYMM->setAccessibleName(QStringLiteral("청구년월"));
    DATASK_YYMM2->setAccessibleName(QStringLiteral("청구년월 ~"));
    setTabOrder(DATASK_YYMM, txtCust_NAME);
    setTabOrder(txtCust_NAME, TXTSTYLE_NO);
    setTabOrder(TXTSTYLE_NO, DATASK_YYMM2);
    mHooks.graphX1 = kAskKg;
    mHooks.graphX2 = kAskMoney;
    mHooks.graphY1 = kAskTax;
    mHooks.graphY2 = kAskTotal;
    mHooks.graphDefault = QStringLiteral("[1]7,9");
}

void KNTQ0708_2::sbSS_ColumnInit(const QString& options)
{
    // Dollar amounts take the same cell kind as the kilograms, dong amounts the plain number kind.
    const int money = OPTAMT[1]->Value() ? 132 : kNavKindNumber;
    const int text = kNavKindStatic, left = 0, right = 1, centre = 2, top = 0, middle = 2;
    // Entry 0 is the row number column; after it, entry n shows statement field n - 1, so ASK_KG,
    // field 6, stands in column 7.
    const ColumnDef defs[kCols + 1] = {
        {"NO", 4, text, centre, middle, 0, false, false},
        {"거래처코드", 4, text, centre, top, 1, true, false},
        {"청구년월", 7, text, centre, top, 2, false, true},
        {"거래처", 9, text, centre, top, 2, false, false},
        {"STYLE NO", 19.5, text, left, middle, 2, false, true},
        {"원단명", 22.12, text, left, middle, 2, false, true},
        {"차수", 2, text, left, middle, 2, false, true},
        {"청구량", 8, 132, right, middle, 2, false, false},
        {"청구금액", 8, money, right, middle, 2, false, false},
        {"청구부가세", 8, money, right, middle, 2, false, false},
        {"청구금계", 8, money, right, middle, 2, false, false},
        {"바이어", 15, text, centre, middle, 2, false, true},
    };
    sbSetColumns(defs, options, kStyleNo);
}

void KNTQ0708_2::sbForm_Default()
{
    // Any mode but "조회" lets Data_Insert clear without asking. The charge and currency choices
    // stay as they are.
    mode = QStringLiteral("추가");
    for (controls::LineBox* b : std::initializer_list<controls::LineBox*>{DATASK_YYMM, DATASK_YYMM2, txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO})
        b->setText({});
    sbFrameDefault();
}

void KNTQ0708_2::OPTAMT_Click()
{
    // All three flags, since the kind of the amount columns depends on the currency just chosen.
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    Data_Query();
}

QColor KNTQ0708_2::subtotalBack(int level) const { return level == 3 ? kCustomerBack : kMonthBack; }

bool KNTQ0708_2::fnConditionsGiven()
{
    // The hidden PO number counts, not the style text, so a style the lookup has not resolved does
    // not satisfy the check.
    if (trimmed(DATASK_YYMM).isEmpty() && trimmed(TXTPO_NO).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("청구년월, 스타일중 하나는 입력해야 합니다."), platform::MB_OK, {});
        return false;
    }
    return true;
}

bool KNTQ0708_2::fnOpenStatement()
{
    finance::BillingStatusConditions c;
    c.fromMonth = DATASK_YYMM->Text();
    c.toMonth = DATASK_YYMM2->Text();
    c.comCode = TxtCust_CODE->Text();
    c.poNo = TXTPO_NO->Text();
    c.charge = OPT[1]->Value() ? 1 : OPT[2]->Value() ? 2 : 0;
    c.usd = OPTAMT[1]->Value();
    // Kept for sbShowRecords, which formats the records of this same statement later.
    mDecimals = c.usd ? 2 : 0;
    const finance::BillingStatusStatement s = finance::fnBillingStatusStatement(c);
    return mDb->OpenResult(s.sql, s.values);
}

void KNTQ0708_2::sbShowRecords(const std::vector<QStringList>& records)
{
    const finance::BillingStatusResult result = finance::fnBillingStatusRows(records, mDecimals);
    sbShowRows(result.rows);
    fpSpread& sum = *SSNav.SS_SUM;
    // The grand totals come from the ledger rows alone; adding up the grid would count the
    // subtotal rows too.
    sum.SetText(kAskKg, 1, result.kg.text(2));
    sum.SetText(kAskMoney, 1, result.amount.text(mDecimals));
    sum.SetText(kAskTax, 1, result.tax.text(mDecimals));
    sum.SetText(kAskTotal, 1, result.total.text(mDecimals));
}

// Limits the frame's style lookups to the chosen customer; sbStyle_Find appends its LIKE part to
// it.
QString KNTQ0708_2::fnCustWhere() const { return QStringLiteral("COM_CODE = %1 ").arg(fnSqlStr(trimmed(TxtCust_CODE))); }
