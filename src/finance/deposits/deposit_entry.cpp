/*
 * Lists what a customer owes in a grid, lets a clerk mark or key deposits on the rows, and hands
 * the changed rows to the writer of their kind. One class serves two screens: columns carry
 * KNTI0708's numbers, and col() moves them one to the right on KNTI0705, whose first column is the
 * billing month. A query keeps the fields it read in mListed and its conditions in mQueried.
 * Marking or keying recomputes a row through the finance rules and flags it I; Data_Save collects
 * the flagged rows while mArmed allows it. Switching the kind rebuilds the columns and drops the
 * rows.
 */
#include "finance/deposits/deposit_entry.h"

#include <optional>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "gridtools/navigator/cond_panel.h"
#include "controls/widget_props.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/deposits/deposit_rules.h"
#include "finance/deposits/deposit_save.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

using finance::DepositKind;
using data::Decimal;

// Used whole as a filter, and also as the front of one: sbCustomerFind appends its name test with
// AND and no brackets. Terms added here have to be joined by AND; a bare OR would let the name
// test bind to the last part alone.
const QString kCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kTipTitle = QStringLiteral("조회정보");
const QColor kYellow(255, 255, 200);

// One column of a layout as KNTI0708 numbers it: header, width, cell kind (5 text, 10 check box,
// 13 whole number, 132 two decimals), horizontal alignment, merge, shown, and its state once the
// layout is set up: editable and white, locked and light yellow, or locked with its background
// left as the grid has it.
enum Lock : std::uint8_t { kWhite, kYellowLock, kPlainLock };
// A column's number is its place in its table counted from 1. The same numbers stand in the
// totals, in the mapping of fnDataSSQuery and in the t() and g() calls further down, so a column
// inserted in the middle of a table changes what each later number means.
struct ColumnDef {
    const char* header;
    double width;
    int kind, align, merge;
    bool shown;
    Lock lock;
};
constexpr int L = 0, R = 1, C = 2, N = ss::MergeNone, M = ss::MergeRestricted;
constexpr Lock W = kWhite, Y = kYellowLock, P = kPlainLock;

// Serves the knitting fees and the advances. A clerk keys columns 14 and 15, column 17 is computed
// and 24 is the mark. Hidden does not mean unused: 19 to 21 enter the outstanding amount, and 26
// and 27 go to fnKnitMark.
const ColumnDef kKnit[] = {
    {"COM_CODE", 9, 5, C, N, false, Y},        {"거래처", 5, 5, C, N, false, Y},         {"STYLE NO", 20, 5, L, M, true, Y},
    {"PO_NO", 10, 5, L, M, false, Y},          {"차수", 4, 5, L, M, false, Y},           {"TG_CODE", 10, 5, L, M, false, Y},
    {"원단종류", 8, 5, L, M, true, Y},         {"원단명", 30, 5, L, M, true, Y},         {"오더량", 8, 13, R, N, true, Y},
    {"청구수량", 10, 132, R, N, true, Y},      {"단가", 6, 132, R, N, true, Y},          {"청구금액", 10, 13, R, N, true, Y},
    {"부가세청구", 10, 13, R, N, true, Y},     {"금일입금", 10, 13, R, N, true, W},      {"부가세입금", 10, 13, R, N, true, W},
    {"전일입금계", 10, 13, R, N, true, Y},     {"미입금액", 10, 13, R, N, true, Y},      {"CLAIM량", 8, 132, R, N, false, P},
    {"CLAIM금액", 9, 13, R, N, false, P},      {"CLAIM부가세", 11, 13, R, N, false, P},  {"CLAIM금액계", 11, 13, R, N, false, P},
    {"CLAIM내역", 30, 5, R, N, false, P},      {"BUYER", 20, 5, L, N, true, Y},          {"선택", 4, 10, C, N, true, P},
    {"금일입금_BACK", 8, 13, R, N, false, P},  {"전일입금계", 8, 13, R, N, false, P},    {"전일부가세입금계", 5, 13, L, N, false, P},
    {"대체여부", 8, 5, R, N, false, P},        {"해지내역", 8, 5, L, N, false, P},       {"MAKE_GUBN", 4, 5, L, N, false, W},
    {"WS_SERL", 4, 5, L, N, false, P},
};
// A clerk keys columns 7 and 8, column 10 is computed and 14 is the mark. The query loads nothing
// into the hidden columns 15 and 16; sbSS_RowSelect keeps there the amounts fnTruckMark hands back
// as a backup.
const ColumnDef kTruck[] = {
    {"STYLE NO", 20, 5, C, M, true, Y},        {"입/출고구분", 14, 5, L, N, true, Y},    {"송장번호", 12, 5, L, N, true, Y},
    {"입.출고/반입일", 12, 5, L, N, true, Y},  {"청구운반비", 20, 13, R, N, true, Y},    {"청구부가세", 8, 13, R, N, true, Y},
    {"입금운반비", 8, 13, R, N, true, W},      {"입금부가세", 8, 13, R, N, true, W},     {"입금일", 8, 5, L, N, true, Y},
    {"미입금액", 8, 13, R, N, true, Y},        {"BOOK_NO", 7, 5, L, N, false, Y},        {"CHUL_YYMM", 8, 5, L, N, false, Y},
    {"TBL", 8, 5, L, N, false, P},             {"선택", 8, 10, C, N, true, P},           {"입금액_BACK", 8, 13, R, N, false, P},
    {"부가세_BACK", 8, 13, R, N, false, P},    {"PO_NO", 10, 5, L, N, false, P},
};
// A clerk keys columns 11 and 12, column 14 is computed and 16 is the mark. The hidden columns 21
// and 22 carry the PO_NO and WS_SERL a save sends for the row, as the shown style number is not
// sent.
const ColumnDef kStock[] = {
    {"COM_CODE", 8, 5, C, N, false, Y},        {"거래처", 8, 5, L, M, false, Y},         {"STYLE NO", 17, 5, L, M, true, Y},
    {"TG_CODE", 12, 5, L, M, false, Y},        {"원단종류", 10, 5, R, M, true, Y},       {"원단명", 20, 5, R, M, true, Y},
    {"청구수량", 8, 132, R, N, true, Y},       {"단가", 8, 13, R, N, true, Y},           {"청구금액", 8, 13, L, N, true, Y},
    {"부가세청구", 8, 13, R, N, true, Y},      {"금일입금", 8, 13, L, N, true, W},       {"부가세입금", 8, 13, L, N, true, W},
    {"전일입금계", 8, 13, L, N, true, Y},      {"미입금액", 8, 13, L, N, true, Y},       {"BUYER", 12, 5, R, N, true, Y},
    {"선택", 4, 10, C, N, true, Y},            {"금일입금_BACK", 8, 13, R, N, false, P}, {"전일입금계", 8, 13, R, N, false, P},
    {"전일입금계", 8, 13, R, N, false, P},     {"대체여부", 8, 5, L, N, false, P},       {"PO_NO", 10, 5, L, N, false, P},
    {"WS_SERL", 4, 5, L, N, false, P},
};

// Where KNTI0705's column (by the KNTI0708 number) differs: its own width, alignment, merge, shown
// and state (a negative value, and `same` for the last two, keep KNTI0708's).
struct Receivables {
    // The number before the shift for the month column: the knitting fees' mark is 24 here and
    // stands in grid column 25 of KNTI0705.
    int col;
    double width;
    int align, merge, shown;
    int lock;
};
// Zero is a real choice for the alignment (L), for shown and for the lock (kWhite), so "keep" has
// to be a negative value, and columnOf takes over whatever is 0 or more.
constexpr int same = -1;
// The entry for column 24 is what makes fnSelectEditable true, and with it moves the knitting-fee
// mark from the Click handler to ButtonClicked.
const Receivables kKnitReceivables[] = {
    {1, 5, same, M, same, same}, {2, 6, L, M, same, same}, {5, same, C, same, same, same}, {24, same, same, same, same, W}, {31, same, same, M, same, same},
};
const Receivables kTruckReceivables[] = {
    // the receivables screen shows neither the billed VAT nor the deposit date of a fee
    {2, same, same, M, same, same}, {6, same, same, same, 0, same}, {9, same, same, same, 0, same}, {12, same, same, same, same, P},
    {17, same, same, M, same, same},
};
const Receivables kStockReceivables[] = {
    {1, same, same, M, same, same}, {16, same, same, same, same, P}, {21, same, same, M, same, same}, {22, same, same, M, same, same},
};

struct Layout {
    const ColumnDef* cols;
    int count;
    const Receivables* receivables;
    int receivableCount;
    double monthWidth; // KNTI0705's first column, the billing month
    // The spare and frozen values are given in each screen's own grid columns and are used without
    // col(): for the knitting fees 8 on KNTI0708 and 9 on KNTI0705 name the same column, the month
    // being counted in. The select value is a KNTI0708 number and does go through col().
    int spare, spare705, frozen, frozen705, select;
    std::vector<int> totals;      // KNTI0708 columns summed into the totals row
    // The code reads the first entry, both to place the computed amount and, in EditChange, to
    // tell which layout is up.
    std::vector<int> outstanding; // the column of the outstanding amount
};
// The layouts are built on the first call and live as long as the program, so a returned reference
// stays valid across a kind switch; it then describes the former kind, which is why the methods
// ask again instead of keeping it.
const Layout& layoutOf(DepositKind k)
{
    static const Layout knit{kKnit, int(std::size(kKnit)), kKnitReceivables, int(std::size(kKnitReceivables)), 9, 8, 9, 8, 9, 24,
                             {9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {17}};
    static const Layout truck{kTruck, int(std::size(kTruck)), kTruckReceivables, int(std::size(kTruckReceivables)), 8, 2, 2, 0, 0, 14,
                              {5, 6, 7, 8, 10}, {10}};
    static const Layout stock{kStock, int(std::size(kStock)), kStockReceivables, int(std::size(kStockReceivables)), 8, 7, 7, 6, 6, 16,
                              {7, 9, 10, 11, 12, 13, 14}, {14}};
    // Advances have no layout of their own and fall through to the knitting fees'.
    return k == DepositKind::TransportFee ? truck : k == DepositKind::StockMoney ? stock : knit;
}

// A column of the layout as the screen shows it: KNTI0708's, or KNTI0705's where it differs.
ColumnDef columnOf(const Layout& l, int c708, bool receivables)
{
    // The changes go into a copy, so the shared table keeps KNTI0708's values. The number has to
    // be 1 or more, since 0 would read in front of the table.
    ColumnDef d = l.cols[c708 - 1];
    if (!receivables) return d;
    for (int i = 0; i < l.receivableCount; ++i) {
        const Receivables& o = l.receivables[i];
        if (o.col != c708) continue;
        if (o.width >= 0) d.width = o.width;
        if (o.align >= 0) d.align = o.align;
        if (o.merge >= 0) d.merge = o.merge;
        if (o.shown >= 0) d.shown = o.shown != 0;
        if (o.lock >= 0) d.lock = Lock(o.lock);
    }
    return d;
}

// A text that fnDepositCell gives no value for counts as zero, so an empty deposit cell does not
// stop a recomputation or a total.
Decimal cell(fpSpread& ss, int c, int r) { return finance::fnDepositCell(ss.GetText(c, r)).value_or(Decimal()); }
void put(fpSpread& ss, int c, int r, const Decimal& v) { ss.SetText(c, r, v.text(0)); }

} // namespace

// Builds the widgets and their handlers; the grid record is bound and the sessions are opened in
// Form_Load. A layout asked for before that, such as one from the resize below, ends at the
// SSNav.SS test in sbPlace and sbRelayout.
DepositEntry::DepositEntry(const QString& name, const QString& caption, bool receivables) : Screen(name), mReceivables(receivables)
{
    setCaption(caption);
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    auto* row = new QHBoxLayout(fmeTOP_BACK);
    row->setContentsMargins(6, 4, 6, 4);
    // The place in this list becomes mKindIndex, and fnKind turns it back into a kind, so both
    // orders have to agree. KNTI0705 has no advances: index 1 is the transport fee there and the
    // advance on KNTI0708.
    const QStringList kinds = receivables ? QStringList{QStringLiteral("편직료"), QStringLiteral("운반비"), QStringLiteral("재고금")}
                                          : QStringList{QStringLiteral("편직료"), QStringLiteral("대납금"), QStringLiteral("운반비"),
                                                        QStringLiteral("재고금")};
    for (int i = 0; i < kinds.size(); ++i) {
        auto* o = new OptionButton(fmeTOP_BACK);
        o->setObjectName(QStringLiteral("OPTKNIT%1").arg(i));
        o->setCaption(kinds[i]);
        row->addWidget(o);
        OPTKNIT.push_back(o);
        o->Click = [this, i] {
            // Putting the old option back below may raise Click again; mSwitching keeps that from
            // asking the clerk a second time. The other test stops a click on the kind already
            // shown from rebuilding the grid and dropping its rows.
            if (mSwitching || i == mKindIndex) return;
            // a kind switch drops the keyed amounts: ask first, and stay when the user stays
            if (!fnConfirmUnsaved()) {
                mSwitching = true;
                OPTKNIT[std::size_t(mKindIndex)]->setValue(true);
                mSwitching = false;
                return;
            }
            // The index has to change before sbKindSwitch runs, because that method builds its
            // columns from fnKind().
            mKindIndex = i;
            fnTrapped([&] { sbKindSwitch(); });
        };
    }
    OPTKNIT[0]->setValue(true);
    row->addSpacing(16);
    const auto title = [&](const char* text) {
        auto* t = new lTitle(fmeTOP_BACK);
        t->setCaption(QString::fromUtf8(text));
        row->addWidget(t);
    };
    title("거래처명");
    // This hidden box, not the name beside it, is what the query and the save read. The name is
    // for the clerk, and editing it has to empty the code, or the two could stand for different
    // customers.
    TxtCust_CODE = new cText(fmeTOP_BACK);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    TxtCust_CODE->setVisible(false);
    txtCust_NAME = new cText(fmeTOP_BACK);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    txtCust_NAME->setMinimumWidth(150);
    txtCust_NAME->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0);"));
    row->addWidget(txtCust_NAME);
    title("입금일자");
    DATNOWDATE = new dDate(fmeTOP_BACK);
    DATNOWDATE->setObjectName(QStringLiteral("DATNOWDATE"));
    row->addWidget(DATNOWDATE);
    // KNTI0705 lists across billing months and gets no month box, so later uses test DATASKDATE
    // first and fnBoxes sends an empty month.
    if (!receivables) {
        title("청구년월");
        DATASKDATE = new dDate(fmeTOP_BACK);
        DATASKDATE->setObjectName(QStringLiteral("DATASKDATE"));
        DATASKDATE->setDateKind(QStringLiteral("m"));
        row->addWidget(DATASKDATE);
    }
    row->addSpacing(16);
    BTNSELECT_ALL = new btnButton(fmeTOP_BACK);
    BTNSELECT_ALL->setObjectName(QStringLiteral("BTNSELECT_ALL"));
    BTNSELECT_ALL->setCaption(QStringLiteral("전체선택"));
    row->addWidget(BTNSELECT_ALL);
    row->addStretch(1);
    // opened or closed, the panel lays the screen out as a resize does: the grid fills its panel
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbRelayout(); });
    // a placement chosen leaves the focus where it was
    toggles->placeFocusesGrid = false;

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);
    resize(1000, 600);

    BTNSELECT_ALL->Click = [this] { fnTrapped([&] { sbSelectAll(); }); };
    txtCust_NAME->FindRequest = [this] { sbCustomerFind({}); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    // The name looked up among the customers; no match offers those whose name begins with it, and
    // still none empties the box with the focus in it. True when it was emptied.
    const auto byName = fnOnceAtATime([this] {
        const QString name = txtCust_NAME->Text().trimmed();
        bool emptied = false;
        // An empty name is no failed lookup: it returns false, so Enter moves the focus on as
        // usual.
        if (name.isEmpty()) return emptied;
        fnTrapped([&] {
            // a read that cannot run is told and leaves the customer chosen as it was
            fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kCustomers);
            // The code box tells whether a customer was found. A finder closed without a choice
            // leaves it empty too, and the next test then empties the name.
            if (TxtCust_CODE->Text().trimmed().isEmpty()) sbCustomerFind(name);
            if (TxtCust_CODE->Text().trimmed().isEmpty()) {
                txtCust_NAME->setText({});
                txtCust_NAME->setFocus();
                emptied = true;
            }
        });
        return emptied;
    });
    txtCust_NAME->KeyDown = [this, byName](int& key, int) {
        if (key == vbKeyF9) {
            sbCustomerFind({});
            return;
        }
        if (key != vbKeyReturn) return;
        if (byName()) key = 0; // answered in the emptied box: the focus does not move on
    };
    // A name typed and left is looked up as Enter does: its edit emptied the customer's code, so a
    // name left unlooked-up would show a customer the list and the save do not read.
    sbLeaveLooksUpAsEnter(txtCust_NAME, TxtCust_CODE, [byName] { byName(); });
}

void DepositEntry::sbCustomerFind(const QString& like)
{
    // The typed text becomes part of an SQL literal, so it passes through fnSqlLikeText before the
    // closing % makes it a match on the beginning. A name AB that comes through unchanged adds AND
    // SNAME LIKE 'AB%'. An empty text offers the whole customer filter.
    const QString filter = like.isEmpty() ? kCustomers : kCustomers + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), filter, QStringLiteral("A"),
               TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("E"),
               QStringLiteral("N"), 0);
}

finance::DepositKind DepositEntry::fnKind() const
{
    if (mReceivables) return mKindIndex == 0 ? DepositKind::KnitFee : mKindIndex == 1 ? DepositKind::TransportFee : DepositKind::StockMoney;
    static const DepositKind kinds[] = {DepositKind::KnitFee, DepositKind::Advance, DepositKind::TransportFee, DepositKind::StockMoney};
    return kinds[mKindIndex];
}

finance::DepositConditions DepositEntry::fnBoxes() const
{
    // The values follow the field order of DepositConditions: screen, kind, month, customer, date.
    // They are the boxes as they stand now, while mQueried holds those of the rows listed; a save
    // passes both, since the clerk may have changed a box after the query.
    return {mReceivables, fnKind(), DATASKDATE ? DATASKDATE->Text().trimmed() : QString(), TxtCust_CODE->Text().trimmed(),
            DATNOWDATE->Text().trimmed()};
}

int DepositEntry::selectCol() const { return col(layoutOf(fnKind()).select); }

void DepositEntry::Form_Load()
{
    // The writers run on mDb and the listings are read on mQueryDb, so a save's transaction and an
    // open listing do not share a session.
    mDb = NewSession();
    mQueryDb = NewSession();
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.LockColor = false; // the layouts colour their own locked columns
    // The binding comes before sbSSNav_Init, which sets up columns and rows through the record,
    // and before the handlers below, which need the bound grid.
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_Init();
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    mHooks.graphX1 = mReceivables ? 1 : 3;
    mHooks.graphX2 = mReceivables ? 9 : 8;
    mHooks.graphY1 = mReceivables ? 17 : 16;
    mHooks.graphY2 = mReceivables ? 18 : 17;
    mHooks.graphDefault = mReceivables ? QStringLiteral("[1]1,17") : QStringLiteral("[1]3,16");
    sbSSNav_Connect(SSNav, mHooks);
    fpSpread& ss = *SSNav.SS;
    // a locked mark is toggled by the screen on a click; KNTI0705's knitting-fee mark is editable
    // and the grid ticks it itself (a click or the space key), the screen then applies it
    ss.Click = [this](int c, int r) {
        if (r >= 1 && r <= int(mListed.size()) && c == selectCol() && !fnSelectEditable()) fnTrapped([&] { sbSS_Toggle(r); });
    };
    ss.ButtonClicked = [this](int c, int r, int) {
        // mTicking is set while the screen itself writes a mark. Without that test, a tick written
        // by sbSS_Toggle or sbSelectAll could come back here and apply the row twice.
        if (mTicking || r < 1 || r > int(mListed.size()) || c != selectCol() || !fnSelectEditable()) return;
        fnTrapped([&] { sbSS_RowSelect(r); });
    };
    // a block of rows (whole columns or the sheet: every row) toggles each row's mark on its own
    ss.BlockSelected = [this](int, int r1, int, int r2) {
        const int rows = int(mListed.size());
        // The block is cut to the listed rows. With 12 rows listed, a block from 10 to 20 toggles
        // 10, 11 and 12; a block whose ends are both below 1 toggles 1 to 12.
        const int first = r1 < 1 ? 1 : r1, last = r2 < 1 ? rows : std::min(r2, rows);
        fnTrapped([&] {
            for (int r = first; r <= last; ++r) sbSS_Toggle(r);
        });
    };
    ss.EditChange = [this](int c, int r) {
        const Layout& l = layoutOf(fnKind());
        // The layout is recognised by its outstanding column: 17 gives deposit column 14, 10 gives
        // 7, and otherwise it is 11. The VAT deposit stands right after it. Renumbering an
        // outstanding column means changing this line as well.
        const int dep = col(l.outstanding[0] == 17 ? 14 : l.outstanding[0] == 10 ? 7 : 11);
        if (r >= 1 && r <= int(mListed.size()) && (c == dep || c == dep + 1)) fnTrapped([&] { sbSS_Keyed(r); });
    };
    // Both events may run for one entry. That does no harm, because sbSS_Keyed works out its
    // result from the cells as they stand and gives the same amounts twice.
    ss.Change = ss.EditChange;
    // Data_Insert leaves the mode empty and the save disarmed; sbForm_Default then sets the mode
    // and arms the save. Their order decides the state the screen opens in.
    Data_Insert();
    sbPlace();
    sbForm_Default();
}

void DepositEntry::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

// The record set up for the kind shown: its column count, its columns, one blank row.
void DepositEntry::sbSSNav_Init()
{
    // Set before the columns are, since sbSS_ColumnLock walks up to this count. The knitting fees
    // have 31 columns on KNTI0708 and 32 with the month column of KNTI0705.
    SSNav.ColCount = layoutOf(fnKind()).count + (mReceivables ? 1 : 0);
    sbSSNav_InitButtons(SSNav);
    controls::setTag(SSNav.cmdSS_MOVE_REF, QStringLiteral("1"));
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    // The row handlers accept rows up to the size of mListed, so the blank row left on the grid
    // does not answer a click or a key.
    mListed.clear();
}

void DepositEntry::sbSS_ColumnInit(const QString& options)
{
    // Each place of the options turns one step on with a 1: the columns, the headers, the widths.
    // A set-up passes 111; a resize or a fresh list passes 001. A missing place counts as off. The
    // column records and the locks are set on each call, whatever the options say.
    const Layout& l = layoutOf(fnKind());
    GridNavInfo& n = SSNav;
    sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, kNavKindStatic, C, 2, N, false, true, false, false);
    if (mReceivables) sbSSNav_SetColumn(n, 1, QStringLiteral("청구년월"), l.monthWidth, kNavKindStatic, C, 0, M, false, true, false, false);
    for (int c = 1; c <= l.count; ++c) {
        const ColumnDef d = columnOf(l, c, mReceivables);
        sbSSNav_SetColumn(n, col(c), QString::fromUtf8(d.header), d.width, d.kind, d.align, 2, d.merge, !d.shown, true, false, false);
    }
    if ((options.size() > 0 && options.at(0) == QLatin1Char('1'))) {
        sbSSNav_ApplyColumns(n);
        // the totals row has no mark to show
        n.SS_SUM->Col = col(l.select);
        n.SS_SUM->Row = -1;
        n.SS_SUM->setCellType(ss::CellTypeStaticText);
    }
    if ((options.size() > 1 && options.at(1) == QLatin1Char('1'))) sbSSNav_ApplyHeaders(n);
    if ((options.size() > 2 && options.at(2) == QLatin1Char('1')))
        sbSSNav_ApplyWidths(n, mReceivables ? l.spare705 : l.spare, controls::twipsHeight(xPanel2));
    sbSS_ColumnLock();
    const int frozen = mReceivables ? l.frozen705 : l.frozen;
    if (frozen > 0) n.SS->setColsFrozen(frozen);
}

void DepositEntry::sbSS_ColumnLock()
{
    // every column is locked but the deposits a clerk keys (and KNTI0705's knitting-fee mark); the
    // columns a clerk reads are light yellow, the others white, whatever the kind shown before
    const Layout& l = layoutOf(fnKind());
    fpSpread& ss = *SSNav.SS;
    for (int c = 1; c <= SSNav.ColCount; ++c) {
        // The month column belongs to no layout, so it is settled before columnOf is asked;
        // otherwise KNTI0705's column 1 would ask for number 0.
        const Lock lock = mReceivables && c == 1 ? kYellowLock : columnOf(l, c - (mReceivables ? 1 : 0), mReceivables).lock;
        if (lock == kWhite) {
            sbSSColUnlock2(ss, c);
            continue;
        }
        if (lock == kYellowLock) sbSSColLock(ss, c);
        else sbSSColLockShade(ss, c, QColor(Qt::white));
    }
}

bool DepositEntry::fnSelectEditable() const
{
    const Layout& l = layoutOf(fnKind());
    // True for one case, the knitting fees on KNTI0705, whose override gives the mark W. Each
    // other mark is locked, and the screen writes it itself.
    return columnOf(l, l.select, mReceivables).lock == kWhite;
}

void DepositEntry::sbPlace()
{
    if (!SSNav.SS) return;
    const int w = std::max(6000, controls::twipsWidth(this)), h = std::max(4000, controls::twipsHeight(this));
    // the panel as high as the ribbons make it, open or folded; the grid panel right under it
    const int top = controls::twipsHeight(xPanel1) + 90;
    controls::setTwips(xPanel1, 45, 45, w - 90, controls::twipsHeight(xPanel1));
    controls::setTwips(xPanel2, 45, top, w - 90, h - top - 45);
    controls::setTwips(SSNav.SS, 90, 300, controls::twipsWidth(xPanel2) - 510, 3000);
    sbSSNav_ArrangeStrip(SSNav);
}

void DepositEntry::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbRelayout();
}

void DepositEntry::sbRelayout()
{
    if (!SSNav.SS) return;
    sbPlace();
    // The new size calls for new widths, not for new columns or headers, so just the third option
    // is on.
    sbSSNav_Resized(SSNav, controls::twipsHeight(xPanel2), [this] { sbSS_ColumnInit(QStringLiteral("001")); });
}

void DepositEntry::sbForm_Default()
{
    mode = QStringLiteral("추가");
    mArmed = true;
    const QDate today = data::fnDatabaseToday();
    DATNOWDATE->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    if (DATASKDATE) DATASKDATE->setText(today.toString(QStringLiteral("yyyy/MM")));
    TxtCust_CODE->setText({});
    txtCust_NAME->setText({});
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle, ToolTip::kIconInformation);
    BTNSELECT_ALL->setCaption(QStringLiteral("전체선택"));
    // There is nothing to mark yet; fnDataSSQuery enables the button once it has shown rows.
    BTNSELECT_ALL->setEnabled(false);
    sbMarkSaved();
}

void DepositEntry::Data_Insert()
{
    // A clerk who chooses to stay keeps everything as it was. Otherwise the boxes are reset while
    // the listed rows remain on the grid; with mArmed false, Data_Save returns at its first test
    // until a query arms it again.
    if (!fnConfirmUnsaved()) return;
    TxtCust_CODE->setText({});
    txtCust_NAME->setText({});
    mode.clear();
    mArmed = false;
    const QDate today = data::fnDatabaseToday();
    if (DATASKDATE) DATASKDATE->setText(today.toString(QStringLiteral("yyyy/MM")));
    DATNOWDATE->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    BTNSELECT_ALL->setCaption(QStringLiteral("전체선택"));
    BTNSELECT_ALL->setEnabled(false);
    sbMarkSaved();
}

void DepositEntry::sbKindSwitch()
{
    sbSSNav_Init();
    // the blank row the set-up left is painted as the kind's layout: its deposits white and open
    sbSS_ColumnLock();
    BTNSELECT_ALL->setCaption(QStringLiteral("전체선택"));
    BTNSELECT_ALL->setEnabled(false);
    // Leaves the state Data_Insert leaves: the new kind has no rows, so a save has to wait for a
    // query. The customer and the dates are kept for that query.
    mode.clear();
    mArmed = false;
    sbMarkSaved();
}

// The customer and the deposit date a query or a save needs, in that order; the focus stays.
bool DepositEntry::fnCondCheck()
{
    auto& dialogs = platform::Dialogs::current();
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 입력하십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        return false;
    }
    if (DATNOWDATE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("입금일자를 입력하십시오."), platform::MB_OK, QStringLiteral("입금일자 누락"));
        return false;
    }
    return true;
}

void DepositEntry::Data_Query()
{
    if (!fnCondCheck()) return;
    // Asked after the condition check, so a query refused for a missing customer or date does not
    // first make the clerk decide about unsaved amounts.
    if (!fnConfirmUnsaved()) return;
    fnTrapped([&] { fnDataSSQuery(); });
    // rows shown keep "조회" for the navigator's tools; the save is armed by its own flag
    if (mode != QStringLiteral("조회")) mode = QStringLiteral("추가");
    mArmed = true;
}

QString DepositEntry::listed(int row, int ord708) const
{
    if (row < 1 || row > int(mListed.size())) return {};
    // Rows count from 1 and ordinals from 0, one less than the column number in the first columns.
    // KNTI0705's result has the month at ordinal 0: listed(3, 13) reads field 14 of the third row
    // there and field 13 on KNTI0708. An ordinal past the end gives an empty text.
    return mListed[std::size_t(row - 1)].value(ord708 + (mReceivables ? 1 : 0)).trimmed();
}

bool DepositEntry::fnDataSSQuery()
{
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."),
                  0, 0, kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    // The old rows go before the read, so a query that fails leaves nothing a save could send.
    mListed.clear();
    mode = QStringLiteral("추가"); // each query tells its own rows from none
    const finance::DepositConditions c = fnBoxes();
    if (!mQueryDb->OpenResult(finance::fnDepositCall(c), 1, 3)) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        platform::Dialogs::current().msgBox(mQueryDb->ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return false;
    }
    // Taken over once the read has opened, so that the rows put into mListed below belong to these
    // conditions.
    mQueried = c;
    fpSpread& ss = *SSNav.SS;
    const int o = mReceivables ? 1 : 0;
    const DepositKind kind = fnKind();
    // grid column (KNTI0708 numbering) -> the result's ordinal, -1 for the computed outstanding
    std::vector<int> from(std::size_t(layoutOf(kind).count + 1), -2);
    // The shift grows by the number of grid columns the result does not hold. For the knitting
    // fees, columns 1 to 16 come from ordinals 0 to 15; 17 is computed, so 18 comes from 16; 24
    // and 25 are not loaded either, so 26 comes from 22. A column left at -2 is not filled.
    const auto map = [&](int first, int last, int shift) {
        for (int k = first; k <= last; ++k) from[std::size_t(k)] = k - shift;
    };
    if (kind == DepositKind::TransportFee) {
        // Column 13 comes from ordinal 11. Columns 14 to 16 are the mark and the two backups,
        // which the result does not hold, so 17 takes ordinal 12.
        map(1, 9, 1), from[10] = -1, map(11, 13, 2), from[17] = 12;
    } else if (kind == DepositKind::StockMoney) {
        map(1, 13, 1), from[14] = -1, map(15, 15, 2), map(18, 22, 4);
    } else {
        map(1, 16, 1), from[17] = -1, map(18, 23, 2), map(26, 31, 4);
    }
    const int count = mQueryDb->RecordCount();
    if (count > 0) {
        // the box keeps its title: only its line changes
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxPlain, {}, QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        ss.setReDraw(false);
        ss.setMaxRows(count);
        int r = 0;
        for (mQueryDb->MoveFirst(); !mQueryDb->EOF(); mQueryDb->MoveNext()) {
            ++r;
            QStringList fields;
            for (int k = 0; k < mQueryDb->FieldCount(); ++k) fields << mQueryDb->GData(k);
            // Marking and keying overwrite the grid's cells, so the fields are kept beside it as
            // they were read. The mark rules and the writers get their listed amounts from here
            // through listed().
            mListed.push_back(fields);
            if (mReceivables) ss.SetText(1, r, fields.value(0));
            for (std::size_t k = 1; k < from.size(); ++k)
                if (from[k] >= 0) ss.SetText(int(k) + o, r, fields.value(from[k] + o));
            // Takes an ordinal where g() in the row handlers takes a column: v(11) is column 12,
            // the billed amount. Both feed the same rules in the same argument order, so a change
            // to a rule's inputs has to be made here, in sbSS_RowSelect and in sbSS_Keyed.
            const auto v = [&](int ord) { return finance::fnDepositCell(fields.value(ord + o)).value_or(Decimal()); };
            Decimal out;
            if (kind == DepositKind::TransportFee)
                out = finance::fnTruckOutstanding({v(4), v(5), v(6), v(7)});
            else if (kind == DepositKind::StockMoney)
                out = finance::fnStockOutstanding({v(8), v(9), v(10), v(11), v(12)});
            else
                out = finance::fnKnitOutstanding({v(11), v(12), v(13), v(14), v(15), v(17), v(18), v(19)});
            put(ss, col(layoutOf(kind).outstanding[0]), r, out);
        }
        BTNSELECT_ALL->setEnabled(true);
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        ss.setReDraw(true);
        // Run after the last row, since the totals are added up from the finished cells.
        sbSS_Sum();
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    // The mode was set back before the read and becomes 조회 just in the branch with rows, so here
    // it tells an empty result from a filled one.
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        // the pointer goes onto the box's one button, so the clerk only clicks
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."), QStringLiteral("조회조건을 다시한번 확인하여 주십시오."),
                      0, 1);
    } else {
        tip = fnQueryInfoText(QStringLiteral("입금일자 : ") + c.date, count, ss.MaxRows(), ticks.elapsed());
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    mQueryDb->MClose();
    sbMarkSaved();
    ss.setFocus();
    return true;
}

void DepositEntry::sbSS_Toggle(int row)
{
    fpSpread& ss = *SSNav.SS;
    const int c = selectCol();
    mTicking = true;
    ss.SetText(c, row, ss.GetText(c, row).trimmed() == QLatin1String("1") ? QString() : QStringLiteral("1"));
    mTicking = false;
    // The mark was written by code, not typed, so the edit is noted here for the unsaved check.
    ss.noteUserEdit();
    sbSS_RowSelect(row);
}

void DepositEntry::sbSS_RowSelect(int row)
{
    fpSpread& ss = *SSNav.SS;
    const DepositKind kind = fnKind();
    const bool marked = ss.GetText(selectCol(), row).trimmed() == QLatin1String("1");
    const auto g = [&](int c708) { return cell(ss, col(c708), row); };
    // Reads the deposit as the query brought it. The cell may hold a keyed or marked amount by
    // now, so the mark rules for knitting fees and stock money are given the listed one as well.
    const auto lv = [&](int ord) { return finance::fnDepositCell(listed(row, ord)).value_or(Decimal()); };
    if (kind == DepositKind::TransportFee) {
        // An empty cell means that no backup was taken, while 0 is a backup of zero. The two are
        // kept apart both here and when the result is written back as an empty text.
        const auto backup = [&](int c708) -> std::optional<Decimal> {
            const QString t = ss.GetText(col(c708), row).trimmed();
            return t.isEmpty() ? std::nullopt : finance::fnDepositCell(t);
        };
        const finance::TruckMarked m = finance::fnTruckMark(marked, {g(5), g(6), g(7), g(8)}, backup(15), backup(16));
        put(ss, col(7), row, m.amounts.deposit);
        put(ss, col(8), row, m.amounts.vatDeposit);
        put(ss, col(10), row, m.amounts.outstanding);
        ss.SetText(col(15), row, m.backup ? m.backup->text(0) : QString());
        ss.SetText(col(16), row, m.backupVat ? m.backupVat->text(0) : QString());
    } else if (kind == DepositKind::StockMoney) {
        const finance::MarkedAmounts m = finance::fnStockMark(marked, {g(9), g(10), g(11), g(12), g(13)}, g(14), g(19), lv(10), lv(11));
        put(ss, col(11), row, m.deposit);
        put(ss, col(12), row, m.vatDeposit);
        put(ss, col(14), row, m.outstanding);
    } else {
        const finance::MarkedAmounts m =
            finance::fnKnitMark(marked, {g(12), g(13), g(14), g(15), g(16), g(19), g(20), g(21)}, g(26), g(27), lv(13), lv(14));
        put(ss, col(14), row, m.deposit);
        put(ss, col(15), row, m.vatDeposit);
        put(ss, col(17), row, m.outstanding);
    }
    // Unmarking flags the row as well. A deposit taken back is a change to store, so Data_Save has
    // to send the row though it carries no mark.
    ss.SetText(0, row, QStringLiteral("I"));
    if (!mbBulkSelect) sbSS_Sum();
}

void DepositEntry::sbSS_Keyed(int row)
{
    fpSpread& ss = *SSNav.SS;
    const DepositKind kind = fnKind();
    const auto g = [&](int c708) { return cell(ss, col(c708), row); };
    if (kind == DepositKind::TransportFee)
        put(ss, col(10), row, finance::fnTruckOutstanding({g(5), g(6), g(7), g(8)}));
    else if (kind == DepositKind::StockMoney)
        put(ss, col(14), row, finance::fnStockOutstanding({g(9), g(10), g(11), g(12), g(13)}));
    else
        put(ss, col(17), row, finance::fnKnitOutstanding({g(12), g(13), g(14), g(15), g(16), g(19), g(20), g(21)}));
    // A keyed amount is no longer the one the mark put in, so the mark goes; the knitting fees and
    // advances keep theirs. Clearing it does not run sbSS_RowSelect, because the marks of these
    // two kinds are locked and ButtonClicked returns for them.
    if (kind == DepositKind::TransportFee || kind == DepositKind::StockMoney) ss.SetText(selectCol(), row, QString());
    ss.SetText(0, row, QStringLiteral("I"));
    if (!mbBulkSelect) sbSS_Sum();
}

void DepositEntry::sbSelectAll()
{
    fpSpread& ss = *SSNav.SS;
    // The caption holds the state: 전체선택 means that the next press marks. Each row is set to the
    // same value instead of being toggled, so with one of three rows marked a press leaves all
    // three marked.
    const bool mark = BTNSELECT_ALL->Caption().trimmed() == QStringLiteral("전체선택");
    data::WaitCursor wait;
    // Holds back the totals in sbSS_RowSelect. For 200 rows they are added up once after the loop
    // instead of 200 times.
    mbBulkSelect = true;
    const int rows = int(mListed.size());
    for (int r = 1; r <= rows; ++r) {
        mTicking = true;
        ss.SetText(selectCol(), r, mark ? QStringLiteral("1") : QString());
        mTicking = false;
        sbSS_RowSelect(r);
    }
    if (rows > 0) ss.noteUserEdit();
    mbBulkSelect = false;
    sbSS_Sum();
    BTNSELECT_ALL->setCaption(mark ? QStringLiteral("전체선택해제") : QStringLiteral("전체선택"));
}

void DepositEntry::sbSS_Sum()
{
    fpSpread& ss = *SSNav.SS;
    if (!SSNav.SS_SUM) return;
    ++mSumPasses;
    const int rows = int(mListed.size());
    for (int c708 : layoutOf(fnKind()).totals) {
        Decimal sum;
        for (int r = 1; r <= rows; ++r) sum += cell(ss, col(c708), r);
        // Kind 132 keeps two decimals: billed quantities of 10.25 and 4.50 give 14.75, while a
        // column of whole amounts is written without decimals.
        const ColumnDef& d = layoutOf(fnKind()).cols[c708 - 1];
        SSNav.SS_SUM->SetText(col(c708), 1, sum.text(d.kind == 132 ? 2 : 0));
    }
}

void DepositEntry::Data_Save()
{
    if (!mArmed) return;
    auto& dialogs = platform::Dialogs::current();
    if (!fnCondCheck()) return;
    const finance::DepositConditions boxes = fnBoxes();
    fpSpread& ss = *SSNav.SS;
    const DepositKind kind = fnKind();
    // Links the writer's rows back to the grid. With grid rows 2, 5 and 9 flagged, the writer sees
    // rows 0, 1 and 2, and an outcome naming row 1 puts the cursor on grid row 5.
    std::vector<int> gridRows;
    for (int r = 1; r <= int(mListed.size()); ++r) {
        const QString letter = ss.GetText(0, r).trimmed();
        if (letter == QLatin1String("I") || letter == QLatin1String("U")) gridRows.push_back(r);
    }
    const auto t = [&](int c708, int r) { return ss.GetText(col(c708), r).trimmed(); };
    finance::DepositOutcome o;
    // the busy pointer while the writer's transaction runs; its box shows without it
    std::optional<data::WaitCursor> wait(std::in_place);
    if (kind == DepositKind::TransportFee) {
        // The values follow the field order of TruckDepositRow. The last three, ordinals 6 to 8,
        // are columns 7 to 9 as listed, so the writer gets the stored deposit, VAT and date beside
        // the keyed amounts.
        std::vector<finance::TruckDepositRow> rows;
        for (int r : gridRows)
            rows.push_back({t(13, r), t(3, r), t(11, r), t(4, r), t(7, r), t(8, r), listed(r, 6), listed(r, 7), listed(r, 8)});
        o = finance::fnTruckDepositSave(*mDb, mQueried, boxes, rows, gsUserCode);
    } else if (kind == DepositKind::StockMoney) {
        // On KNTI0705 each row brings its own billing month from grid column 1. On KNTI0708 the
        // month is the queried one, not the one in the box, which may have changed since.
        std::vector<finance::StockDepositRow> rows;
        for (int r : gridRows)
            rows.push_back({mReceivables ? ss.GetText(1, r).trimmed() : mQueried.month, t(1, r), t(21, r), t(22, r), t(11, r), t(12, r),
                            listed(r, 10), listed(r, 11), listed(r, 12)});
        o = finance::fnStockDepositSave(*mDb, mQueried, boxes, rows, gsUserCode);
    } else {
        // The listed ordinals follow the shifts of fnDataSSQuery: t(14, r) goes with listed(r,
        // 13), t(18, r) with listed(r, 16) and t(29, r) with listed(r, 25). If a shift changes
        // there, these pairs have to change too.
        std::vector<finance::KnitDepositRow> rows;
        for (int r : gridRows)
            rows.push_back({mReceivables ? ss.GetText(1, r).trimmed() : mQueried.month, t(1, r), t(4, r), t(31, r), t(5, r), t(30, r), t(14, r),
                            t(15, r), t(18, r), t(19, r), t(20, r), t(22, r), t(28, r), t(29, r), listed(r, 13), listed(r, 14), listed(r, 15),
                            listed(r, 16), listed(r, 17), listed(r, 18), listed(r, 19), listed(r, 20), listed(r, 25)});
        o = finance::fnKnitDepositSave(*mDb, mQueried, boxes, rows, gsUserCode);
    }
    // the writer has committed or rolled back: no transaction is open while the box shows
    wait.reset();
    // A failed write of the knitting fees, advances or transport fees is a plain OK box; the
    // stock money's and the refusals carry the warning sign.
    const bool plainFailure = o.kind == finance::DepositOutcome::Failed && kind != DepositKind::StockMoney;
    const int icon = o.kind == finance::DepositOutcome::Done ? platform::MB_INFORMATION
        : plainFailure                                      ? platform::MB_OK
                                                            : platform::MB_EXCLAMATION;
    // After a refusal or a failure the grid, its flags and mArmed stay as they are, so the clerk
    // can correct the row and save again without keying the rest anew. An outcome that names no
    // row leaves the cursor alone.
    if (o.kind != finance::DepositOutcome::Done) {
        if (o.row >= 0 && o.row < int(gridRows.size())) ss.SetActiveCell(col(1), gridRows[std::size_t(o.row)]);
        dialogs.msgBox(o.text, icon, o.title);
        return;
    }
    dialogs.msgBox(o.text, icon, o.title);
    sbMarkSaved();
    // Calls the read itself and not Data_Query, which would check the boxes again and arm the
    // save.
    fnTrapped([&] { fnDataSSQuery(); });
    // What the re-query shows is what is stored: the next save waits for a query of the clerk's
    // own (a re-query that found nothing leaves the save armed, as a query does).
    if (mode == QStringLiteral("조회")) mArmed = false;
}
