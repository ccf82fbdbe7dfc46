/*
 * Lists one fixed customer's deposits in either of two grid layouts, chosen by CHK_EX_DIFF. The
 * conditions on screen go through fnConditions into the subsidiary query, whose rows are checked
 * for rates, turned into data, day and month lines, and written to the grid with a total row.
 * fnColCount, fnPageRows, sbSS_ColumnInit and the fill all read the same check box, so any change
 * of it must be followed by sbSSNav_Init before rows are written. The frame drives the order:
 * Form_Load builds the grid and sets the defaults, and Data_Query runs the fill under a busy flag.
 */
#include "finance/deposit_queries/KNTQ0708_1.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <functional>
#include <utility>

#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/money.h"
#include "db/db_session.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/redraw_off.h"
#include "gridtools/tooltip.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

using namespace finance;

// The frame's constructor has already made TXTSTYLE_NO and SSPanel3 with its note options; here
// they are only placed among this screen's own boxes.
KNTQ0708_1::KNTQ0708_1() : DepositQueryFrame(QStringLiteral("KNTQ0708_1"), QStringLiteral("해솔비나 월별 입금내역 조회"))
{
    QGridLayout* g = conditions();
    const auto title = [&](const char* caption, int row, int col) {
        auto* t = new lTitle(fmeTOP_BACK);
        t->setCaption(QString::fromUtf8(caption));
        g->addWidget(t, row, col);
        return t;
    };
    title("청구년월", 0, 0);
    DATYYYYMM = new dDate(fmeTOP_BACK);
    DATYYYYMM->setObjectName(QStringLiteral("DATYYYYMM"));
    DATYYYYMM->setDateKind(QStringLiteral("m"));
    g->addWidget(DATYYYYMM, 0, 1);
    title("입금일자", 0, 2);
    DATINCOME_DATE = new dDate(fmeTOP_BACK);
    DATINCOME_DATE->setObjectName(QStringLiteral("DATINCOME_DATE"));
    g->addWidget(DATINCOME_DATE, 0, 3);
    title("STYLE NO", 0, 4);
    g->addWidget(TXTSTYLE_NO, 0, 5);
    g->addWidget(SSPanel3, 1, 0, 1, 2);
    CHK_EX_DIFF = new CheckBox(fmeTOP_BACK);
    CHK_EX_DIFF->setObjectName(QStringLiteral("CHK_EX_DIFF"));
    CHK_EX_DIFF->setCaption(QStringLiteral("환차손익 조회"));
    g->addWidget(CHK_EX_DIFF, 1, 2, 1, 2);
    lT_EX = title("화폐단위", 1, 4);
    lT_EX->setObjectName(QStringLiteral("lT_EX0"));
    SSPan_EX = new QWidget(fmeTOP_BACK);
    SSPan_EX->setObjectName(QStringLiteral("SSPan_EX0"));
    auto* unitRow = new QHBoxLayout(SSPan_EX);
    unitRow->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < 2; ++i) {
        optAmt_Gu[i] = new OptionButton(SSPan_EX);
        optAmt_Gu[i]->setObjectName(QStringLiteral("optAmt_Gu%1").arg(i));
        optAmt_Gu[i]->setCaption(i == 0 ? QStringLiteral("VND") : QStringLiteral("USD"));
        unitRow->addWidget(optAmt_Gu[i]);
    }
    // Set before the Click handlers are assigned below, so the default unit cannot start a query
    // while the screen is still being built.
    optAmt_Gu[0]->setValue(true);
    for (int i = 0; i < 2; ++i) {
        // A change of unit alters captions and number formats of the seven amount columns, so the
        // grid is set up again before the query. Data_Query traps its own errors, hence only the
        // setup is wrapped.
        optAmt_Gu[i]->Click = [this] {
            fnTrapped([&] { sbSSNav_Init(); });
            Data_Query();
        };
    }
    g->addWidget(SSPan_EX, 1, 5);
    g->setColumnStretch(6, 1);
    SSPan_EX->setVisible(false);
    lT_EX->setVisible(false);
    // The first row left to right, then the second: the note options, the exchange view and its unit.
    controls::fnTabChain({DATYYYYMM, DATINCOME_DATE, TXTSTYLE_NO, OPT[0], OPT[1], OPT[2], CHK_EX_DIFF, optAmt_Gu[0], optAmt_Gu[1]});
    CHK_EX_DIFF->Click = [this] { CHK_EX_DIFF_Click(); };

    // Form_Load hands mHooks to sbSSNav_Connect, so these are set by then. Column 12 is 환차손익 in
    // the exchange view but the dollar 입금부가세 in the plain one.
    mHooks.graphX1 = 2;
    mHooks.graphX2 = 5;
    mHooks.graphY1 = 12;
    mHooks.graphY2 = 14;
    mHooks.graphDefault = QStringLiteral("[1]2,12");
}

// The highest column number sbSS_ColumnInit defines, column 0 not counted: five text columns,
// seven amounts (6 to 12) and two rates make 14, while the plain view ends at 12. Change both
// together.
int KNTQ0708_1::fnColCount() const { return CHK_EX_DIFF->Value() ? 14 : 12; }

int KNTQ0708_1::fnPageRows() const { return CHK_EX_DIFF->Value() ? 4 : 5; }

void KNTQ0708_1::CHK_EX_DIFF_Click()
{
    const bool on = CHK_EX_DIFF->Value() != 0;
    SSPan_EX->setVisible(on);
    lT_EX->setVisible(on);
    // Must come before the query: the exchange fill writes columns 13 and 14, which the plain
    // layout does not have.
    fnTrapped([&] { sbSSNav_Init(); });
    Data_Query();
}

void KNTQ0708_1::sbForm_Default()
{
    mode = QStringLiteral("추가");
    DATINCOME_DATE->setText({});
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    if (CHK_EX_DIFF->Value()) {
        // the box set by the program fires its click, whose query a reset must not run
        const std::function<void()> click = std::exchange(CHK_EX_DIFF->Click, nullptr);
        CHK_EX_DIFF->setValue(0);
        CHK_EX_DIFF->Click = click;
        SSPan_EX->setVisible(false);
        lT_EX->setVisible(false);
        // Runs once the box is unticked, since the layout is read from it; the grid goes from 14
        // columns back to 12.
        sbSSNav_Init();
    }
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), QStringLiteral("조회정보"), ToolTip::kIconInformation);
    DATYYYYMM->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM")));
    // The customer is not the user's choice here, but the style finder and lookup filter by this
    // code, so a reset must put it back.
    TxtCust_CODE->setText(kSubsidiary);
}

// Describes every column anew, then applies what the three flags ask for: columns, headers,
// widths. "111" is the full setup, "001" only refits the widths after a fill or a resize. The
// string needs at least three characters, as each position is read unchecked.
void KNTQ0708_1::sbSS_ColumnInit(const QString& options)
{
    GridNavInfo& n = SSNav;
    const int text = kNavKindStatic, num0 = kNavKindNumber, num2 = 132, L = ss::HAlignLeft, R = ss::HAlignRight, C = ss::HAlignCenter;
    const int top = ss::VAlignTop, mid = ss::VAlignCenter, M = ss::MergeRestricted;
    // Column 0 is kept out of merging so that each row has its own number cell.
    const auto col = [&](int c, const QString& caption, double width, int kind, int h, int v, bool hidden, bool wrap) {
        sbSSNav_SetColumn(n, c, caption, width, kind, h, v, c == 0 ? ss::MergeNone : M, hidden, true, false, wrap);
    };
    col(0, QStringLiteral("NO"), 4, text, C, mid, false, false);
    col(1, QStringLiteral("청구년월"), 7, text, C, top, false, true);
    col(2, QStringLiteral("거래처"), 9, text, C, top, true, false);
    col(3, QStringLiteral("입금일자"), 9, text, C, top, false, false);
    col(4, QStringLiteral("STYLE NO"), 19.5, text, L, mid, false, true);
    col(5, QStringLiteral("원단명"), 22.12, text, L, mid, false, true);
    if (!CHK_EX_DIFF->Value()) {
        col(6, QStringLiteral("입금액\n(VND)"), 8, num0, R, mid, false, false);
        col(7, QStringLiteral("입금부가세\n(VND)"), 7, num0, R, mid, false, false);
        col(8, QStringLiteral("환율적용일"), 10, text, C, mid, false, false);
        col(9, QStringLiteral("QV 환율"), 8, num0, R, mid, true, false);
        col(10, QStringLiteral("환율"), 8, num0, R, mid, false, false);
        col(11, QStringLiteral("입금액\n(USD)"), 8, num2, R, mid, false, false);
        col(12, QStringLiteral("입금부가세\n(USD)"), 8, num2, R, mid, false, false);
    } else {
        // The unit touches the seven amounts only; both rates after them stay in dong.
        const bool usd = optAmt_Gu[1]->Value();
        const QString s = usd ? QStringLiteral("\n(USD)") : QStringLiteral("\n(VND)");
        const int amount = usd ? num2 : num0;
        // the amounts from column 6, each caption with its width, then the two rates after them
        const std::pair<const char*, double> amounts[] = {{"기준입금액", 8}, {"기준부가세", 6}, {"기준입금계", 8}, {"입금액", 8},
                                                          {"부가세", 6},     {"입금계", 8},     {"환차손익", 8}};
        int c = 6;
        for (const auto& [caption, width] : amounts) col(c++, QString::fromUtf8(caption) + s, width, amount, R, mid, false, false);
        col(c++, QStringLiteral("청구환율\n(VND)"), 6, num0, R, mid, false, false);
        col(c, QStringLiteral("입금환율\n(VND)"), 6, num0, R, mid, false, false);
    }
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(n);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(n);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(n, 4, controls::twipsHeight(xPanel2));
}

SubsidiaryConditions KNTQ0708_1::fnConditions() const
{
    SubsidiaryConditions c;
    c.month = DATYYYYMM->Text().trimmed();
    // The style enters the query as the code in the hidden TXTPO_NO, which sbStyleLookup fills
    // from the typed number.
    c.poNo = TXTPO_NO->Text().trimmed();
    c.customer = TxtCust_CODE->Text().trimmed();
    c.date = DATINCOME_DATE->Text().trimmed();
    c.note = OPT[1]->Value() ? DepositNote::KnitFee : OPT[2]->Value() ? DepositNote::Other : DepositNote::All;
    c.exchange = CHK_EX_DIFF->Value() != 0;
    // Passed in the plain view too, where the hidden buttons may still stand on USD; the fill
    // heeds it only together with exchange.
    c.usd = optAmt_Gu[1]->Value();
    return c;
}

namespace {

// A figure as the grid takes it: whole dong, or cents written with two decimals.
QString figure(long long v, bool cents) { return cents ? data::Decimal::fromUnits(v, 2).text(2) : QString::number(v); }

} // namespace

// Refusal, failed query and missing rate all return before sbFillBegin clears the grid, so in
// these cases the rows already listed stay.
void KNTQ0708_1::fnDataSSQuery()
{
    const SubsidiaryConditions c = fnConditions();
    if (const QString refusal = fnSubsidiaryRefusal(c); !refusal.isEmpty()) {
        sbShowMessage(refusal);
        return;
    }
    QString error;
    // No value means the query failed and error says why; an empty list is a success without
    // deposits and goes on to sbFillEnd.
    const auto rows = fnSubsidiaryRows(*mDb, c, &error);
    if (!rows) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n") + error,
                                            platform::MB_EXCLAMATION, QStringLiteral("조회실패"));
        return;
    }
    if (const QString missing = fnSubsidiaryRateCheck(*rows, c); !missing.isEmpty()) {
        sbShowMessage(missing);
        return;
    }
    // Sets mode to 추가. Only a finished fill turns it to 조회, and sbFillEnd tells an empty result by
    // that.
    sbFillBegin();
    fpSpread& ss = *SSNav.SS;
    if (!rows->empty()) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        const SubsidiaryResult result = fnSubsidiaryLines(*rows, c);
        RedrawOff redraw({&ss});
        // Counts subtotal lines as well, so it exceeds the number of records read.
        ss.setMaxRows(int(result.lines.size()));
        // which values are cents: plain 입금액/부가세 (USD); exchange all seven in the dollar view
        const auto cents = [&](int i) { return c.exchange ? c.usd : i >= 2; };
        // Serves data rows, subtotals and the total grid alike, which keeps their columns in line.
        // v must hold seven values in the exchange view and four in the plain one. A value of
        // 12345 is written as 12345 in dong and as 123.45 in dollars.
        const auto putValues = [&](Spread& grid, int r, const long long* v) {
            if (c.exchange) {
                for (int i = 0; i < 7; ++i) grid.SetText(6 + i, r, figure(v[i], cents(i)));
            } else {
                grid.SetText(6, r, figure(v[0], false));
                grid.SetText(7, r, figure(v[1], false));
                // Columns 8 to 10 between the dong and dollar amounts hold the rate date and
                // rates, so the third value jumps to 11.
                grid.SetText(11, r, figure(v[2], true));
                grid.SetText(12, r, figure(v[3], true));
            }
        };
        int r = 0;
        for (const SubsidiaryLine& l : result.lines) {
            ++r;
            if (l.kind == DepositStatusLine::Data) {
                const SubsidiaryRow& d = l.row;
                const QString texts[] = {d.month, d.name, d.date, d.style, d.wsName};
                for (int k = 0; k < 5; ++k) ss.SetText(k + 1, r, texts[k]);
                putValues(ss, r, l.values);
                if (c.exchange) {
                    ss.SetText(13, r, d.vnd1);
                    ss.SetText(14, r, d.vnd2);
                } else {
                    ss.SetText(8, r, d.exDate());
                    ss.SetText(9, r, d.vnd);
                    // The visible rate is vnd1 for the subsidiary's own rows, otherwise the same
                    // vnd as in hidden column 9.
                    ss.SetText(10, r, d.customer.trimmed() == kSubsidiary ? d.vnd1 : d.vnd);
                }
                // Measured after the texts are in, as wrapped month, style and fabric names may
                // need more lines; the row is never made lower.
                ss.setRowHeight(r, std::max(ss.RowHeight(r), ss.MaxTextRowHeight(r)));
                continue;
            }
            const bool day = l.kind == DepositStatusLine::Day;
            const int k = day ? 4 : 1;
            // A day subtotal in row 5 takes columns 1 to 3 from row 4, so month, name and date run
            // on beside its label in column 4. A month subtotal is labelled in column 1 and copies
            // nothing.
            for (int col = 1; col < k; ++col) ss.SetText(col, r, ss.GetText(col, r - 1));
            ss.SetText(k, r, (day ? l.row.date : l.row.month) + QLatin1Char(' ') + fnDepositStatusLabel(l.kind));
            putValues(ss, r, l.values);
            sbPaintSubtotal(r, k, day ? QColor(230, 230, 230) : QColor(210, 210, 210));
        }
        putValues(*SSNav.SS_SUM, 1, result.total);
        sbSS_ColumnInit(QStringLiteral("001"));
        // From here the graph hook sees a listing, and Data_Insert asks before clearing it.
        mode = QStringLiteral("조회");
    }
    // Called for an empty result too, since it closes the progress box. It gets the records read,
    // not the grid lines.
    sbFillEnd(int(rows->size()));
}
