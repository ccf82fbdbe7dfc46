/*
 * Queries the payments made to subcontractors and shows them as a list with totals, on top of
 * StatusQueryFrame. The condition boxes are the shared state: their texts are checked, become a
 * statement opened on mDb, and the records read become list rows and a sum line. Column positions
 * tie the list, the sum line and the graph settings together, so they have to change together.
 */
#include "finance/payments/KNTQ0708_3.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "finance/payments/payment_status.h"
#include "gridtools/navigator/nav_columns.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

const QColor kDateBack(230, 230, 230), kSubconBack(220, 220, 220), kMonthBack(210, 210, 210);

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

} // namespace

KNTQ0708_3::KNTQ0708_3() : StatusQueryFrame(QStringLiteral("KNTQ0708_3"), QStringLiteral("지급현황 조회"), kCols)
{
    sbCaption("청구년월", 30, 60);
    DATYYYYMM = fnMonthBox("DATYYYYMM", 1320);
    sbCaption("지급기간", 2760, 60);
    DATINCOME_DATE = fnDateBox("DATINCOME_DATE", 4050);
    fnTilde(5370);
    DATINCOME_DATE2 = fnDateBox("DATINCOME_DATE2", 5550);
    sbLookupBoxes("외주처명", 7020, 8280, 9930, 11190);
    sbOptionRow(OPT, {QStringLiteral("편직료"), QStringLiteral("운반비")}, QStringLiteral("OPT"), 30, 2850);
    // The reset leaves the options alone, so the starting choice is made here; with OPT[1] off the
    // query runs with freight false.
    OPT[0]->setValue(true);
    PartnerLookup lookup;
    // the finder lists the subcontractors in trade; a name typed and confirmed takes any subcontractor
    lookup.finder = QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    lookup.byName = QStringLiteral("SUB_COM = 'Y' ");
    lookup.title = QStringLiteral("외주처 찾기 ");
    lookup.codeHeader = QStringLiteral("외주처코드");
    lookup.codeWidth = 9;
    lookup.nameHeader = QStringLiteral("외주처명");
    lookup.stay = lookup.styleStay = true;
    sbFinishConditions(lookup);
    DATYYYYMM->setAccessibleName(QStringLiteral("청구년월"));
    DATINCOME_DATE->setAccessibleName(QStringLiteral("지급기간"));
    DATINCOME_DATE2->setAccessibleName(QStringLiteral("지급기간 ~"));
    // Qt puts the second widget right after the first, so these pairs must run in chain order.
    setTabOrder(DATYYYYMM, DATINCOME_DATE);
    setTabOrder(DATINCOME_DATE, DATINCOME_DATE2);
    setTabOrder(DATINCOME_DATE2, txtCust_NAME);
    setTabOrder(txtCust_NAME, TXTSTYLE_NO);
    // 2 and 5 are the places of 청구년월 and STYLE NO in the column definitions of sbSS_ColumnInit;
    // inserting a column before them shifts both.
    mHooks.graphX1 = 2;
    mHooks.graphX2 = 5;
    mHooks.graphY1 = kPayMoney;
    mHooks.graphY2 = kTotal;
    mHooks.graphDefault = QStringLiteral("[1]2,8");
}

void KNTQ0708_3::sbSS_ColumnInit(const QString& options)
{
    const int money = 132;
    const int text = kNavKindStatic, left = 0, right = 1, centre = 2, top = 0, middle = 2;
    // The NO column takes index 0, so an entry's index is its column number: 지급일자 is 4 and 지급액 is
    // 8.
    const ColumnDef defs[kCols + 1] = {
        {"NO", 4, text, centre, middle, 0, false, false},
        {"거래처코드", 4, text, centre, top, 1, true, false},
        {"청구년월", 7, text, centre, top, 2, false, true},
        {"외주처", 9, text, centre, top, 2, false, false},
        {"지급일자", 9, text, centre, top, 2, false, true},
        {"STYLE NO", 19.5, text, left, middle, 2, false, true},
        {"원단명", 22.12, text, left, middle, 2, false, true},
        {"차수", 2, text, right, middle, 2, true, true},
        {"지급액", 8, money, right, middle, 2, false, false},
        {"지급부가세", 8, money, right, middle, 2, false, false},
        {"합계", 8, money, right, middle, 2, false, false},
        {"바이어", 15, text, centre, middle, 2, false, true},
    };
    sbSetColumns(defs, options, kPayDate);
}

void KNTQ0708_3::sbForm_Default()
{
    mode = QStringLiteral("추가");
    // The code boxes are emptied along with the names because fnOpenStatement filters by the
    // codes; one left behind would still narrow the next query.
    for (controls::LineBox* b : std::initializer_list<controls::LineBox*>{DATYYYYMM, txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO})
        b->setText({});
    // the pay period starts at today to today, the billing month empty
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    DATINCOME_DATE->setText(today);
    DATINCOME_DATE2->setText(today);
    // The payment kind stays as the clerk chose it: the reset clears the boxes only.
    sbFrameDefault();
}

// Levels 4 and 3 match the column numbers of 지급일자 and 외주처; every other level gets the month shade.
QColor KNTQ0708_3::subtotalBack(int level) const { return level == 4 ? kDateBack : level == 3 ? kSubconBack : kMonthBack; }

bool KNTQ0708_3::fnConditionsGiven()
{
    // A subcontractor or an end date alone is not enough. The style counts through TXTPO_NO, so a
    // style name without its code is refused too.
    if (trimmed(DATYYYYMM).isEmpty() && trimmed(DATINCOME_DATE).isEmpty() && trimmed(TXTPO_NO).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("청구년월, 지급일자, 스타일중 하나는 입력해야 합니다."), platform::MB_OK, {});
        return false;
    }
    return true;
}

bool KNTQ0708_3::fnOpenStatement()
{
    finance::PaymentStatusConditions c;
    c.month = DATYYYYMM->Text();
    c.fromDate = DATINCOME_DATE->Text();
    c.toDate = DATINCOME_DATE2->Text();
    c.subcon = TxtCust_CODE->Text();
    c.poNo = TXTPO_NO->Text();
    c.freight = OPT[1]->Value();
    const finance::PaymentStatusStatement s = finance::fnPaymentStatusStatement(c);
    return mDb->OpenResult(s.sql, s.values);
}

void KNTQ0708_3::sbShowRecords(const std::vector<QStringList>& records)
{
    // Rows and totals come from one call, so both describe the same records.
    const finance::PaymentStatusResult result = finance::fnPaymentStatusRows(records);
    sbShowRows(result.rows);
    fpSpread& sum = *SSNav.SS_SUM;
    sum.SetText(kPayMoney, 1, result.money.text(0));
    sum.SetText(kPayTax, 1, result.tax.text(0));
    sum.SetText(kTotal, 1, result.total.text(0));
}

// Always true, so it narrows nothing; the SUB_COM limits are set in the constructor's lookup.
QString KNTQ0708_3::fnCustWhere() const { return QStringLiteral(" 1 = 1 "); }
