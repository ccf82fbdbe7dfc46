/*
 * Shows the deposits of a billing month or deposit period in a grid with subtotals and a grand
 * total. The conditions are gathered into one DepositStatusConditions, which is tested for a
 * refusal, queried and turned into display lines before the grid is filled. The sort option
 * decides both the order of the lines and which of columns 2 and 4 holds the billing month, so
 * column setup and filling must read the same option. The customer is typed by name but queried by
 * code, and the lookup keeps the two boxes in step.
 */
#include "finance/deposit_queries/KNTQ0708.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/deposit_queries/deposit_status.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/redraw_off.h"
#include "platform/clock.h"

using namespace finance;

namespace {

// Shared by the finder, the pair test and the name lookup, so that all three accept the same
// customers. It holds only AND terms, which lets sbCustomerFind append another one without
// brackets.
const QString kCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");

} // namespace

KNTQ0708::KNTQ0708() : DepositQueryFrame(QStringLiteral("KNTQ0708"), QStringLiteral("입금현황 조회"))
{
    styleInputMode = QStringLiteral("N"); // style numbers past the input method
    QGridLayout* g = conditions();
    const auto title = [&](const char* caption, int row, int col) {
        auto* t = new lTitle(fmeTOP_BACK);
        t->setCaption(QString::fromUtf8(caption));
        g->addWidget(t, row, col);
    };
    title("청구년월", 0, 0);
    DATYYYYMM = new dDate(fmeTOP_BACK);
    DATYYYYMM->setObjectName(QStringLiteral("DATYYYYMM"));
    DATYYYYMM->setDateKind(QStringLiteral("m"));
    g->addWidget(DATYYYYMM, 0, 1);
    title("입금기간", 0, 2);
    auto* period = new QHBoxLayout;
    DATINCOME_DATE = new dDate(fmeTOP_BACK);
    DATINCOME_DATE->setObjectName(QStringLiteral("DATINCOME_DATE"));
    DATINCOME_DATE2 = new dDate(fmeTOP_BACK);
    DATINCOME_DATE2->setObjectName(QStringLiteral("DATINCOME_DATE2"));
    period->addWidget(DATINCOME_DATE);
    period->addWidget(new QLabel(QStringLiteral("~"), fmeTOP_BACK));
    period->addWidget(DATINCOME_DATE2);
    g->addLayout(period, 0, 3);
    title("거래처명", 0, 4);
    txtCust_NAME = new cText(fmeTOP_BACK);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    txtCust_NAME->setMinimumWidth(150);
    g->addWidget(txtCust_NAME, 0, 5);
    title("STYLE NO", 1, 0);
    g->addWidget(TXTSTYLE_NO, 1, 1, 1, 3);
    g->addWidget(SSPanel3, 1, 4, 1, 2);
    SSPan_EX = new QWidget(fmeTOP_BACK);
    SSPan_EX->setObjectName(QStringLiteral("SSPan_EX0"));
    auto* sortRow = new QHBoxLayout(SSPan_EX);
    sortRow->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < 2; ++i) {
        optSort_Gu[i] = new OptionButton(SSPan_EX);
        optSort_Gu[i]->setObjectName(QStringLiteral("optSort_Gu%1").arg(i));
        optSort_Gu[i]->setCaption(i == 0 ? QStringLiteral("청구월순") : QStringLiteral("입금일순"));
        sortRow->addWidget(optSort_Gu[i]);
    }
    // Set before the Click handlers are attached, so building the screen cannot start a query
    // through them.
    optSort_Gu[0]->setValue(true);
    for (int i = 0; i < 2; ++i) {
        optSort_Gu[i]->Click = [this] {
            // Columns 2 and 4 change places with the sort order, so the headers and widths are
            // applied anew before the query fills the grid.
            fnTrapped([&] { sbSS_ColumnInit(QStringLiteral("011")); });
            Data_Query();
        };
    }
    g->addWidget(SSPan_EX, 1, 6);
    g->setColumnStretch(7, 1);
    setTabOrder(DATYYYYMM, DATINCOME_DATE);
    setTabOrder(DATINCOME_DATE, DATINCOME_DATE2);
    setTabOrder(DATINCOME_DATE2, txtCust_NAME);
    setTabOrder(txtCust_NAME, TXTSTYLE_NO);

    mHooks.graphX1 = 2;
    mHooks.graphX2 = 5;
    mHooks.graphY1 = 8;
    mHooks.graphY2 = 10;
    mHooks.graphDefault = QStringLiteral("[1]2,8");

    sbStyleFollowsCustomer(TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO);
    // An empty text opens the finder on all customers of the filter, whatever stands in the name
    // box.
    txtCust_NAME->FindRequest = [this] { sbCustomerFind({}); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustomerFind({});
        if (key == vbKeyReturn) {
            // a name emptied for want of a match keeps the focus it was given back
            bool kept = false;
            // kept stays false if the lookup ends in an error, and the key then takes its usual
            // course.
            fnTrapped([&] { kept = sbCustNameLookup(); });
            // Clearing the key stops Return from moving on, which would undo the focus just given
            // back.
            if (kept) key = 0;
        }
    };
    // Covers leaving the box by mouse or Tab. After Return the lookup may run a second time; a
    // pair that already stands makes it return at once.
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustNameLookup(); }); };
}

QWidget* KNTQ0708::customerBox() const { return txtCust_NAME; }

// A typed name becomes a prefix search: AB adds AND SNAME LIKE 'AB%' to the filter. The text goes
// through fnSqlLikeText because it is placed inside the quoted pattern.
void KNTQ0708::sbCustomerFind(const QString& like)
{
    const QString filter = like.isEmpty() ? kCustomers : kCustomers + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"), filter,
               QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
               QStringLiteral("E"), QStringLiteral("N"), 1);
}

// Returns true only when the name found no customer, was emptied and got the focus back. An empty
// name also clears the code, since a code left behind would go on restricting the query unseen.
bool KNTQ0708::sbCustNameLookup()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), kCustomers)) return false;
    // Cleared first, so that an empty code after the lookup means no match; the old customer's
    // code would otherwise pass for the new name's.
    TxtCust_CODE->setText({});
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kCustomers);
    // The finder opens with the typed name when the direct lookup gave no code. The next test
    // relies on the code box being filled by the time it returns.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) sbCustomerFind(name);
    if (!TxtCust_CODE->Text().trimmed().isEmpty()) return false;
    txtCust_NAME->setText({});
    // During a query the name is emptied all the same, but the focus is left where it is.
    if (gbQueryBusy) return false;
    txtCust_NAME->setFocus();
    return true;
}

// The period starts as today alone and the month empty. The code boxes are emptied along with the
// visible names because fnConditions reads the codes. The sort and note options keep their choice.
void KNTQ0708::sbForm_Default()
{
    mode = QStringLiteral("추가");
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    DATYYYYMM->setText({});
    DATINCOME_DATE->setText(today);
    DATINCOME_DATE2->setText(today);
    txtCust_NAME->setText({});
    TxtCust_CODE->setText({});
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), QStringLiteral("조회정보"), ToolTip::kIconInformation);
}

// The definitions of all columns are set on every call; the three characters of options then
// choose what is applied to the grid: columns, headers, widths. "011" applies headers and widths,
// "001" widths alone. The text must have at least three characters. Columns 8 to 10 are addressed
// by number when the grid is filled, so moving them means changing fnDataSSQuery too.
void KNTQ0708::sbSS_ColumnInit(const QString& options)
{
    GridNavInfo& n = SSNav;
    const bool byDate = optSort_Gu[1]->Value();
    const int text = kNavKindStatic, num = kNavKindNumber, L = ss::HAlignLeft, R = ss::HAlignRight, C = ss::HAlignCenter;
    const int top = ss::VAlignTop, mid = ss::VAlignCenter, M = ss::MergeRestricted;
    sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, text, C, mid, ss::MergeNone, false, true, false, false);
    sbSSNav_SetColumn(n, 1, QStringLiteral("거래처코드"), 4, text, C, top, ss::MergeAlways, true, true, false, false);
    // The billing month and the deposit date trade columns 2 and 4 by sort order, each taking its
    // width along: 7 for the month, 9 for the date. The last flag likewise follows the month.
    sbSSNav_SetColumn(n, 2, byDate ? QStringLiteral("입금일자") : QStringLiteral("청구년월"), byDate ? 9 : 7, text, C, top, M, false, true,
                      false, !byDate);
    sbSSNav_SetColumn(n, 3, QStringLiteral("거래처"), 9, text, C, top, M, false, true, false, false);
    sbSSNav_SetColumn(n, 4, byDate ? QStringLiteral("청구년월") : QStringLiteral("입금일자"), byDate ? 7 : 9, text, C, top, M, false, true,
                      false, byDate);
    sbSSNav_SetColumn(n, 5, QStringLiteral("STYLE NO"), 19, text, L, mid, M, false, true, false, true);
    sbSSNav_SetColumn(n, 6, QStringLiteral("원단명"), 22.12, text, L, mid, M, false, true, false, true);
    sbSSNav_SetColumn(n, 7, QStringLiteral("차수"), 2, text, L, mid, M, false, true, false, true);
    sbSSNav_SetColumn(n, 8, QStringLiteral("입금액"), 8, num, R, mid, M, false, true, false, false);
    sbSSNav_SetColumn(n, 9, QStringLiteral("입금부가세"), 8, num, R, mid, M, false, true, false, false);
    sbSSNav_SetColumn(n, 10, QStringLiteral("입금계"), 8, num, R, mid, M, false, true, false, false);
    sbSSNav_SetColumn(n, 11, QStringLiteral("바이어"), 15, text, C, mid, M, false, true, false, true);
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(n);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(n);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(n, 4, controls::twipsHeight(xPanel2));
}

DepositStatusConditions KNTQ0708::fnConditions() const
{
    DepositStatusConditions c;
    c.month = DATYYYYMM->Text().trimmed();
    c.dateFrom = DATINCOME_DATE->Text().trimmed();
    c.dateTo = DATINCOME_DATE2->Text().trimmed();
    c.customer = TxtCust_CODE->Text().trimmed();
    c.poNo = TXTPO_NO->Text().trimmed();
    // With neither of the two options chosen, the deposits of every note are asked for.
    c.note = OPT[1]->Value() ? DepositNote::KnitFee : OPT[2]->Value() ? DepositNote::Other : DepositNote::All;
    c.byDate = optSort_Gu[1]->Value();
    return c;
}

void KNTQ0708::fnDataSSQuery()
{
    const DepositStatusConditions c = fnConditions();
    // Tested before sbFillBegin, so a refused condition leaves the rows on screen as they were.
    if (const QString refusal = fnDepositStatusRefusal(c); !refusal.isEmpty()) {
        sbShowMessage(refusal);
        return;
    }
    sbFillBegin();
    QString error;
    const auto rows = fnDepositStatusRows(*mDb, c, &error);
    if (!rows) {
        // The grid is emptied by now: the clerk reads why, and the balloon no longer tells of the
        // rows it held, so an empty grid never passes for a period without deposits.
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), QStringLiteral("조회정보"),
                      ToolTip::kIconInformation);
        sbErrorBox(error);
        return;
    }
    fpSpread& ss = *SSNav.SS;
    // An empty result skips the filling, leaves mode unchanged and still goes through sbFillEnd
    // with a count of 0.
    if (!rows->empty()) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        DepositStatusSums grand;
        const auto lines = fnDepositStatusLines(*rows, c.byDate, &grand);
        RedrawOff redraw({&ss});
        ss.setMaxRows(int(lines.size()));
        // Indexed by the line kind, so the colours must follow the order of the enum, and a new
        // kind needs an entry here.
        static const QColor backs[] = {QColor(), QColor(230, 230, 230), QColor(220, 220, 220), QColor(210, 210, 210)};
        int r = 0;
        for (const DepositStatusLine& l : lines) {
            ++r;
            if (l.kind == DepositStatusLine::Data) {
                // Field k goes to column k + 1, so the fields must come in the column order set up
                // in sbSS_ColumnInit for the same sort order.
                for (int k = 0; k < l.fields.size(); ++k) ss.SetText(k + 1, r, l.fields[k]);
                ss.setRowHeight(r, std::max(ss.RowHeight(r), ss.MaxTextRowHeight(r)));
                continue;
            }
            // the label column: billing month first 4 / 3 / 2, deposit date first 2 / 3 / 4
            const int day = c.byDate ? 2 : 4, month = c.byDate ? 4 : 2;
            const int k = l.kind == DepositStatusLine::Day ? day : l.kind == DepositStatusLine::Customer ? 3 : month;
            // The cells left of the label repeat the row above, so equal neighbours can go on
            // merging across the subtotal. By billing month a day subtotal labels column 4 and
            // copies 1 to 3, a customer subtotal labels 3 and copies 1 and 2, a month subtotal
            // labels 2 and copies 1. This needs a line above, so a subtotal cannot come first.
            for (int col = 1; col < k; ++col) ss.SetText(col, r, ss.GetText(col, r - 1));
            ss.SetText(k, r, l.key + QLatin1Char(' ') + fnDepositStatusLabel(l.kind));
            ss.SetText(8, r, QString::number(l.money));
            ss.SetText(9, r, QString::number(l.tax));
            ss.SetText(10, r, QString::number(l.total));
            sbPaintSubtotal(r, k, backs[l.kind]);
        }
        SSNav.SS_SUM->SetText(8, 1, QString::number(grand.money));
        SSNav.SS_SUM->SetText(9, 1, QString::number(grand.tax));
        SSNav.SS_SUM->SetText(10, 1, QString::number(grand.total));
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
    }
    // Counts the deposits, not the grid lines: three deposits shown with two subtotals are
    // reported as 3.
    sbFillEnd(int(rows->size()));
}
