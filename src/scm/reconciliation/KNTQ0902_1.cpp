/*
 * Shows transferred weight, actual weight and their difference for a date, customer and style on
 * three tabs: yarn receipts, production and fabric deliveries. A query checks the conditions,
 * picks one of two routes to the subsidiary, clears the grids and fills tab after tab with rows,
 * merged cells and totals worked out by the scm reconciliation functions. The hidden code boxes
 * hold the keys the query reads, and the lookup handlers keep the visible name boxes in step with
 * them. Form_Load sets the columns before the defaults, because clearing the grids locks them up
 * to their column count.
 */
#include "scm/reconciliation/KNTQ0902_1.h"

#include <QApplication>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/tab_control.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "scm/reconciliation/scm_reconcile.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "yarn/name_lookup.h"

using controls::setTwips;

namespace {

// SQL condition that narrows the customer finder; it is not applied when the code's change looks
// up the name.
const QString kCustomerCondition = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
constexpr int kCondHeight = 780;
// The condition panel starts at 45 and is 780 high, so it ends at 825 and leaves a gap of 15 twips
// above the results.
constexpr int kResultTop = 840;

// Describes one grid column by its position. A hidden column keeps its place, so the fields after
// it still land in the right cells.
struct ColumnQ09021 {
    const char* header;
    double width; // 0: hidden
    bool weight;
};
// One list per tab, in tab order. Rows are poured in by position, so each list must match the
// field order of the rows read; taking out a hidden column such as SERL would shift every cell to
// its right.
const std::vector<ColumnQ09021> kColumns[scm::kReconTabs] = {
    {{"COM_CODE", 0, false}, {"거래처", 10, false}, {"STYLE NO", 15, false}, {"SERL", 0, false}, {"원사명", 30, false},
     {"LOT", 12, false}, {"BRAND", 10, false}, {"전송중량 (㎏)", 10, true}, {"실중량 (㎏)", 10, true}, {"차이중량 (㎏)", 10, true}},
    {{"COM_CODE", 0, false}, {"거래처", 10, false}, {"STYLE NO", 15, false}, {"원단명", 30.4, false}, {"콤보명", 15, false},
     {"LOT", 6, false}, {"전송중량 (㎏)", 8, true}, {"실중량 (㎏)", 8, true}, {"차이중량 (㎏)", 8, true}},
    {{"COM_CODE", 0, false}, {"거래처", 10, false}, {"STYLE NO", 13, false}, {"원단명", 30.4, false}, {"NAME_NO", 0, false},
     {"콤보명", 18, false}, {"LOT", 6, false}, {"CHULHA_COM", 0, false}, {"출고처", 8, false}, {"전송중량 (㎏)", 8, true},
     {"실중량 (㎏)", 8, true}, {"차이중량 (㎏)", 8, true}},
};

// The hourglass for the query's length, whichever way it ends.

// The busy mark of a query, cleared however it ends.
struct QueryBusy {
    QueryBusy() { gbQueryBusy = true; }
    // The flag is global and becomes false here whatever it was before, so these marks must not be
    // nested; the test at the start of fnDataSSQuery prevents that.
    ~QueryBusy() { gbQueryBusy = false; }
};

} // namespace

// Builds the controls as children of their panels, so Qt deletes them with the screen, then
// attaches the lookup handlers. The positions of the panels, grids and totals hold only until
// resizeEvent lays them out; the condition boxes keep theirs.
KNTQ0902_1::KNTQ0902_1() : Screen(QStringLiteral("KNTQ0902_1"))
{
    setCaption(QStringLiteral("SCM 전송 내역 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    // A date left half-typed is refused with the query's own words and icon.
    setDateMessage(QStringLiteral("조회일자 입력이 잘못되었습니다.     "), QStringLiteral("조회일자 누락"),
                   platform::MB_OK | platform::MB_INFORMATION);

    PanCond = new xPanel(this);
    PanCond->setObjectName(QStringLiteral("PanCond"));
    const auto title = [&](const char* name, const char* caption, int left, int width) {
        auto* l = new lTitle(PanCond);
        l->setObjectName(QLatin1String(name));
        l->setCaption(QString::fromUtf8(caption));
        setTwips(l, left, 240, width, 315);
        return l;
    };
    const auto text = [&](const char* name, int length) {
        auto* t = new cText(PanCond);
        t->setObjectName(QLatin1String(name));
        // A length of 0 sets no limit; only the customer code is held to 4 characters.
        if (length > 0) t->setMaxLength(length);
        return t;
    };
    title("lTitle2", "조회기간", 120, 1000);
    DATNOWDate = new dDate(PanCond);
    DATNOWDate->setObjectName(QStringLiteral("DATNOWDate"));
    setTwips(DATNOWDate, 1140, 240, 1500, 315);
    title("lTitle13", "거래처명", 2850, 1000);
    txtCust_NAME = text("txtCust_NAME", 0);
    txtCust_NAME->setIsdicbtn(true);
    setTwips(txtCust_NAME, 3870, 240, 2600, 315);
    TxtCust_CODE = text("TxtCust_CODE", 4);
    setTwips(TxtCust_CODE, 3870, 555, 800, 315);
    TxtCust_CODE->setVisible(false);
    title("lTitle3", "STYLE NO", 6680, 1000);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 0);
    TXTSTYLE_NO->setIsdicbtn(true);
    setTwips(TXTSTYLE_NO, 7700, 240, 2600, 315);
    TXTPO_NO = text("TXTPO_NO", 0);
    setTwips(TXTPO_NO, 7700, 555, 800, 315);
    // Hidden, but this is the style key the query reads. An empty box tells the lookups that the
    // number shown is not yet matched to a style.
    TXTPO_NO->setVisible(false);
    CHKALL = new CheckBox(PanCond);
    CHKALL->setObjectName(QStringLiteral("CHKALL"));
    CHKALL->setCaption(QStringLiteral("전체보기"));
    setTwips(CHKALL, 10500, 240, 1300, 315);

    PanResult = new xPanel(this);
    PanResult->setObjectName(QStringLiteral("PanResult"));
    SSTab1 = new SSTab(PanResult);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setTabs(scm::kReconTabs);
    const char* const captions[] = {"1. 원사입고", "2. 생산", "3. 원단출고"};
    const char* const grids[] = {"SS", "SS1", "SS2"};
    // Collected by index here and handed to SS, SS1 and SS2 after the loop, so grid() must not be
    // called before that. The array size has to cover kReconTabs.
    fpSpread* made[3] = {};
    for (int i = 0; i < scm::kReconTabs; ++i) {
        SSTab1->setTabCaption(i, QString::fromUtf8(captions[i]));
        SSPanel1[i] = new SSPanel(SSTab1->page(i));
        SSPanel1[i]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        made[i] = new fpSpread(SSPanel1[i]);
        made[i]->setObjectName(QLatin1String(grids[i]));
        setTwips(made[i], 60, 60, 16000, 7000);
        const auto total = [&](const char* name, int left, const char* spoken) {
            auto* f = new cFloat(SSPanel1[i]);
            f->setAccessibleName(QString::fromUtf8(spoken)); // for screen readers
            f->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            f->setReadOnly(true);
            f->setMaxDigits(12);
            f->setMaskDecimalPlaces(2);
            f->setMaskDecimalFixed(true);
            // A difference can fall below zero, so the lower bound is negative; its twelve nines
            // match the twelve digits allowed above.
            f->setMinValue(-999999999999.0);
            setTwips(f, left, 7150, 1400, 315);
            return f;
        };
        txtTRAN_KG[i] = total("txtTRAN_KG", 11700, "전송중량 합계");
        txtREAL_KG[i] = total("txtREAL_KG", 13140, "실중량 합계");
        txtDIFF_KG[i] = total("txtDIFF_KG", 14580, "차이중량 합계");
    }
    SS = made[0];
    SS1 = made[1];
    SS2 = made[2];
    resize(controls::twipsToPixels(17400), controls::twipsToPixels(10800));

    // The customer: the code's change fills the name; the name box finds the sales customers.
    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1);
    };
    yarn::sbNameLookup({.code = TxtCust_CODE,
                        .name = txtCust_NAME,
                        .table = QStringLiteral("TSL15"),
                        .codeCol = QStringLiteral("CODE"),
                        .nameCol = QStringLiteral("sname"),
                        .title = QStringLiteral("거래처 찾기 "),
                        .condition = [] { return kCustomerCondition; },
                        .codeHeader = QStringLiteral("거래처코드"),
                        .nameHeader = QStringLiteral("거래처명"),
                        .codeWidth = 9,
                        .nameWidth = 27});
    // The style: any key drops the chosen style's key; F9 finds, Enter looks the text up.
    TXTSTYLE_NO->FindRequest = [this] { fnTrapped([&] { sbStyle_Find({}); }); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        TXTPO_NO->setText({});
        if (key == vbKeyF9) fnTrapped([&] { sbStyle_Find({}); });
        // sbStyle_Enter returns true when no style was found and the focus went back to the box.
        // Clearing the key then keeps Enter from being handled further.
        if (key == vbKeyReturn) fnTrapped([&] { if (sbStyle_Enter()) key = 0; });
    };
    // A style typed and left is looked up as Enter does: any key dropped the PO the query reads,
    // which would compare every style of the customer under the number shown.
    sbLeaveLooksUpAsEnter(TXTSTYLE_NO, TXTPO_NO, [this] { fnTrapped([&] { sbStyle_Enter(); }); });
}

// Any tab other than 0 and 1 gives SS2, so callers must stay within 0 to 2.
fpSpread* KNTQ0902_1::grid(int tab) const { return tab == 0 ? SS : tab == 1 ? SS1 : SS2; }

void KNTQ0902_1::Form_Load()
{
    mill_ = NewSession();
    // A failed connection does not keep the screen from opening: the reason stays in scmError_,
    // and sbFillTab tries again when it needs this route.
    scm_ = scm::fnScmConnect(&scmError_);
    fnTrapped([&] { sbSS_ColumnInit(); });
    fnTrapped([&] { sbForm_Default(); });
}

void KNTQ0902_1::sbSS_ColumnInit()
{
    for (int t = 0; t < scm::kReconTabs; ++t) {
        fpSpread& ss = *grid(t);
        const std::vector<ColumnQ09021>& columns = kColumns[t];
        ss.setMaxCols(int(columns.size()));
        for (int c = 1; c <= int(columns.size()); ++c) {
            const ColumnQ09021& col = columns[c - 1];
            // Row 0 holds the headers. Grid columns count from 1 and the list from 0, hence the c
            // - 1 above.
            ss.SetText(c, 0, QString::fromUtf8(col.header));
            if (col.weight) sbSSCellFloatType(ss, c, {}, 11, 2);
            if (col.width == 0) sbSSColHidden(ss, c);
            else ss.setColWidth(c, col.width);
        }
        // Col and Row of -1 address the whole grid, so the alignment is set once for all cells.
        ss.Col = -1;
        ss.Row = -1;
        ss.setTypeVAlign(2);
        sbSSFitColWidth(ss);
    }
}

void KNTQ0902_1::sbForm_Default()
{
    DATNOWDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    // The code's Change handler fills the customer name, which is why the name is not set here.
    TxtCust_CODE->setText(QString::fromLatin1(scm::kReconCustomer));
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    CHKALL->setValue(0);
    for (int t = 0; t < scm::kReconTabs; ++t) grid(t)->setOperationMode(1);
    sbSS_ClearGrids();
    // Comes last, because the assignments above would otherwise count as unsaved edits.
    sbForm_MarkClean();
}

void KNTQ0902_1::sbSS_ClearGrids()
{
    for (int t = 0; t < scm::kReconTabs; ++t) {
        fpSpread& ss = *grid(t);
        // Going through 0 drops the old rows with their contents; setting 1 directly would keep
        // the first row's text. The single blank row is what a tab without results shows.
        ss.setMaxRows(0);
        ss.setMaxRows(1);
        sbSS_LockBlock(ss, ss.MaxCols());
        txtTRAN_KG[t]->setValue(0);
        txtREAL_KG[t]->setValue(0);
        txtDIFF_KG[t]->setValue(0);
    }
}

void KNTQ0902_1::sbSS_LockBlock(fpSpread& ss, int lastCol)
{
    // Without rows the block would run from row 1 to row 0.
    if (ss.MaxRows() < 1) return;
    ss.Col = 1;
    ss.Col2 = lastCol;
    ss.Row = 1;
    ss.Row2 = ss.MaxRows();
    // In block mode the lock applies to the rectangle from Col, Row to Col2, Row2. It is switched
    // off again so that later settings reach single cells.
    ss.BlockMode = true;
    ss.setLock(true);
    ss.BlockMode = false;
}

void KNTQ0902_1::Data_Insert()
{
    // Insert only resets the conditions and grids here; nothing is written to a database.
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

void KNTQ0902_1::Data_Exit()
{
    // Gives up this screen's hold on the subsidiary connection before the base class closes the
    // screen.
    scm_.reset();
    Screen::Data_Exit();
}

// The kind passed in makes no difference: each call asks for the full query, and the returned text
// is empty.
QString KNTQ0902_1::fnDataQuery(const QString&)
{
    fnTrapped([&] { fnDataSSQuery(); });
    return {};
}

void KNTQ0902_1::fnDataSSQuery()
{
    // The tab changes let events through: a second query asked for meanwhile waits its turn.
    if (gbQueryBusy) return;
    const scm::ReconConditions c{DATNOWDate->Text().trimmed(), TxtCust_CODE->Text().trimmed(), TXTPO_NO->Text().trimmed()};
    // Tested before the busy mark and the clearing, so a refused query leaves the earlier results
    // on the screen.
    const scm::ReconRefusal refusal = scm::fnReconRefusal(c);
    if (!refusal.text.isEmpty()) {
        platform::Dialogs::current().msgBox(refusal.text, platform::MB_OK | platform::MB_INFORMATION, refusal.title);
        return;
    }
    QueryBusy busy;
    // Held in an optional so that it can end early: the failure branch below resets it before its
    // message, which would otherwise open under the hourglass.
    std::optional<data::WaitCursor> wait(std::in_place);
    // A subsidiary reached apart from the mill's database: its own connection first, for this
    // query only, so that one it cannot reach leaves the grids as they were.
    std::shared_ptr<db::Connection> direct;
    // When four-part names are available direct stays null, and sbFillTab takes that as the sign
    // to use scm_. Otherwise one connection is opened, shared by the tabs and released on return.
    if (!scm::fnScmHasFourPartNames()) {
        QString error;
        direct = scm::fnScmDirectConnect(&error);
        if (!direct) {
            wait.reset();
            platform::Dialogs::current().msgBox(error, platform::MB_EXCLAMATION, gsMsgTitle());
            return;
        }
    }
    sbSS_ClearGrids();
    for (int t = 0; t < scm::kReconTabs; ++t) {
        SSTab1->setTab(t);
        // Lets the tab just shown paint before its query blocks the event loop. Clicks and keys
        // get in here as well, so the busy mark must already be set.
        QApplication::processEvents();
        sbFillTab(t, direct);
    }
    SSTab1->setTab(0);
    QApplication::processEvents();
}

void KNTQ0902_1::sbFillTab(int tab, const std::shared_ptr<db::Connection>& direct)
{
    fpSpread& ss = *grid(tab);
    std::vector<QStringList> rows;
    const scm::ReconConditions conditions{DATNOWDate->Text().trimmed(), TxtCust_CODE->Text().trimmed(), TXTPO_NO->Text().trimmed()};
    QString error;
    bool ok = false;
    if (direct) {
        db::DbSession subsidiary(direct);
        // This route reads through two sessions, the mill's and one built on the direct
        // connection, while the other needs only the session on scm_.
        ok = scm::fnReconReadApart(*mill_, subsidiary, tab, conditions, &rows, &error);
    } else {
        error = scmError_;
        // Retries a connection that is not there yet, and the comma expression copies the fresh
        // reason into error. If scm_ is still null, ok stays false and that reason is shown below.
        if (!scm_) scm_ = scm::fnScmConnect(&scmError_), error = scmError_;
        if (scm_) {
            db::DbSession s(scm_);
            ok = scm::fnReconRead(s, tab, conditions, &rows, &error);
        }
    }
    if (!ok) {
        // The tab is left without rows, its totals 0; the next tabs are still queried.
        ss.setMaxRows(0);
        // Qt keeps override cursors on a stack. Popping one for the message and pushing one
        // afterwards leaves the depth as it was, so the query's own wait cursor still ends
        // correctly.
        QApplication::restoreOverrideCursor();
        platform::Dialogs::current().msgBox(error, platform::MB_EXCLAMATION, gsMsgTitle());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // No rows is a normal result: the blank row and zero totals from sbSS_ClearGrids stay, and no
    // message appears.
    if (rows.empty()) {
        ss.setOperationMode(1);
        return;
    }
    // Drawing stays off while rows, heights and spans are built and comes back on in the last
    // line; a return added in between would leave the grid without repainting.
    ss.setReDraw(false);
    ss.setMaxRows(0);
    size_t next = 0;
    ss.FillRows(1, int(rows.size()), [&](std::vector<QString>& fields) {
        if (next >= rows.size()) return false;
        fields.assign(rows[next].begin(), rows[next].end());
        ++next;
        return true;
    });
    // Heights depend on the cell texts, so this has to follow the fill.
    for (int r = 1; r <= ss.MaxRows(); ++r) ss.setRowHeight(r, ss.MaxTextRowHeight(r));
    for (const scm::ReconSpan& span : scm::fnReconMerges(rows, scm::fnReconMergeColumns(tab)))
        ss.AddCellSpan(span.col, span.row, 1, span.rows);
    // Totals come from the loaded rows and not from the grid, so merged cells do not affect them.
    const scm::ReconTotals totals = scm::fnReconTotals(rows, tab);
    txtTRAN_KG[tab]->setText(totals.transferred);
    txtREAL_KG[tab]->setText(totals.actual);
    txtDIFF_KG[tab]->setText(totals.difference);
    // An empty result leaves a tab in mode 1, so a filled one must be set to 2 each time.
    ss.setOperationMode(2);
    sbSS_LockBlock(ss, ss.MaxCols());
    ss.setReDraw(true);
}

// Builds the condition shared by the finder and the Enter lookup, so both work on the same styles.
// With AB as like and CHKALL unticked, it asks for the customer's code, IS_OVER = 'N' and STYLE_NO
// LIKE 'AB%'. Ticking CHKALL drops the second part, an empty like the third. The typed text goes
// through fnSqlStr and fnSqlLikeText because it becomes part of the SQL.
QString KNTQ0902_1::fnStyleCondition(const QString& like) const
{
    QString condition = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    if (CHKALL->Value() != 1) condition += QStringLiteral(" AND IS_OVER = 'N'");
    if (!like.isEmpty()) condition += QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(like) + QStringLiteral("%' ");
    return condition;
}

void KNTQ0902_1::sbStyle_Find(const QString& like)
{
    // Passes both boxes to the finder: TXTPO_NO for the key and TXTSTYLE_NO for the number. A
    // TXTPO_NO still empty afterwards tells sbStyle_Enter that nothing was chosen.
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               fnStyleCondition(like), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO,
               true, QStringLiteral("N"), QStringLiteral("N"), 0);
}

// Returns true only when a typed style could not be resolved; the text is then emptied and the
// focus set back. A blank box returns false, so Enter passes on as usual.
bool KNTQ0902_1::sbStyle_Enter()
{
    const QString style = TXTSTYLE_NO->Text().trimmed();
    if (style.isEmpty()) return false;
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, fnStyleCondition({}));
    // The lookup by the typed number comes first, and the finder opens only if that gave no key,
    // with the typed text as a prefix. The text was saved in style because the lookup works on the
    // box itself.
    if (TXTPO_NO->Text().trimmed().isEmpty()) sbStyle_Find(style);
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        return true;
    }
    return false;
}

void KNTQ0902_1::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // The form's margins in twips; a window too small for them keeps the last layout.
    using namespace controls;
    // The 90 is a margin of 45 twips on each side. A window 10800 high gives h = 10710 and a
    // result height of 10710 - 780 - 90 = 9840, before pixel rounding.
    const int w = pixelsToTwips(event->size().width()) - 90, h = pixelsToTwips(event->size().height()) - 90;
    const int resultHeight = h - kCondHeight - 90;
    if (w <= 600 || resultHeight <= 1200) {
        // Only the condition panel follows a window this small, never narrower than 600; the
        // results keep their last size, so no width or height turns negative.
        setTwips(PanCond, 45, 45, std::max(w, 600), kCondHeight);
        return;
    }
    setTwips(PanCond, 45, 45, w, kCondHeight);
    setTwips(PanResult, 45, kResultTop, w, resultHeight);
    setTwips(SSTab1, 90, 90, w - 225, resultHeight - 360);
    for (int t = 0; t < scm::kReconTabs; ++t) {
        const int pw = twipsWidth(SSTab1) - 225, ph = twipsHeight(SSTab1) - 585;
        setTwips(SSPanel1[t], 60, 60, pw, ph);
        fpSpread& ss = *grid(t);
        setTwips(&ss, 60, 60, pw - 135, ph - 450);
        // The totals sit under the grid. SS gives the height for every tab because the grids are
        // equal in size and SS is laid out in the first pass. With a grid top of 60, the 90 leaves
        // a gap of 30 twips.
        for (cFloat* box : {txtTRAN_KG[t], txtREAL_KG[t], txtDIFF_KG[t]}) moveTwips(box, twipsLeft(box), twipsHeight(SS) + 90);
        sbSSFitColWidth(ss);
    }
}
