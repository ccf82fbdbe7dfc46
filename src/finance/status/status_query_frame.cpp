/*
 * Carries what the billing status screens share: the condition panel, the customer and style
 * lookups, the result grid and the course of a query. A derived constructor makes its boxes and
 * then calls sbFinishConditions; Form_Load opens the session, sets up the grid and applies the
 * defaults. A query passes through the derived screen's hooks for checking conditions, opening the
 * statement and showing the records. The member mode links the steps: "조회" means that results are
 * on screen, which decides the closing message and whether a reset asks first. Each visible lookup
 * box is paired with a hidden code box, and the code, not the text, is what counts as a choice.
 */
#include "finance/status/status_query_frame.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "platform/dialogs.h"

namespace finance {

namespace {

const QString kTipTitle = QStringLiteral("조회정보");
const QColor kSubtotalFore(0, 0, 250);

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

} // namespace

// Makes only the upper panel and the area for the condition boxes. The grid panel follows in
// sbFinishConditions, after the derived constructor has placed its boxes.
StatusQueryFrame::StatusQueryFrame(const QString& id, const QString& caption, int cols) : Screen(id), mCols(cols)
{
    setCaption(caption);
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    controls::resizeTwips(this, 15270, 9000);
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    fmeTOP_BACK->setFixedSize(controls::twipsToPixels(14880), controls::twipsToPixels(840));
}

StatusQueryFrame::~StatusQueryFrame()
{
    // The grid is detached and its panel deleted while SSNav and mHooks still exist. Left to the
    // base class, the panel would go only after these members were destroyed, though its handlers
    // refer to them.
    sbSSNav_Reset(SSNav);
    delete xPanel2;
}

// The text must be UTF-8. The tops in use are 60 for the first row of conditions and 420 for the
// option row.
void StatusQueryFrame::sbCaption(const char* text, int left, int top, int width)
{
    auto* t = new lTitle(fmeTOP_BACK);
    t->setCaption(QString::fromUtf8(text));
    controls::setTwips(t, left, top, width, 300);
}

// Takes its place and size from fnDateBox, then switches the box to the kind "m", so month and
// full date boxes line up.
dDate* StatusQueryFrame::fnMonthBox(const char* name, int left)
{
    dDate* d = fnDateBox(name, left);
    d->setDateKind(QStringLiteral("m"));
    d->setMaxLength(8);
    return d;
}

dDate* StatusQueryFrame::fnDateBox(const char* name, int left)
{
    auto* d = new dDate(fmeTOP_BACK);
    d->setObjectName(QString::fromLatin1(name));
    controls::setTwips(d, left, 60, 1290, 300);
    return d;
}

// A width of 0 makes a hidden box that only holds a code; its left position is then ignored. A
// visible box also gets the lookup button.
cText* StatusQueryFrame::fnTextBox(const char* name, int left, int width)
{
    auto* t = new cText(fmeTOP_BACK);
    t->setObjectName(QString::fromLatin1(name));
    if (width > 0) {
        t->setIsdicbtn(true);
        controls::setTwips(t, left, 60, width, 300);
    } else {
        t->setVisible(false);
    }
    return t;
}

QWidget* StatusQueryFrame::fnTilde(int left)
{
    auto* tilde = new Label(fmeTOP_BACK);
    tilde->setCaption(QStringLiteral("~"));
    tilde->setAlignment(Qt::AlignCenter);
    controls::setTwips(tilde, left, 60, 150, 300);
    return tilde;
}

// The caller's array needs room for one pointer per caption; buttons[i] belongs to captions[i],
// and prefix "OPT" gives the names OPT0, OPT1 and so on. Qt groups auto-exclusive buttons by
// parent, hence one holder for each row.
void StatusQueryFrame::sbOptionRow(OptionButton** buttons, const std::vector<QString>& captions, const QString& prefix, int left, int width)
{
    auto* holder = new QWidget(fmeTOP_BACK);
    controls::setTwips(holder, left, 420, width, 300);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(4, 0, 4, 0);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        OptionButton* o = buttons[i] = new OptionButton(holder);
        o->setObjectName(prefix + QString::number(i));
        o->setCaption(captions[i]);
        // Takes focus by mouse only, so Tab goes from box to box without stopping at the options.
        o->setFocusPolicy(Qt::ClickFocus);
        row->addWidget(o);
    }
}

// Makes the two name and code pairs: partner name with TxtCust_CODE, style number with TXTPO_NO.
// The codes stay hidden, and the lookups fill them.
void StatusQueryFrame::sbLookupBoxes(const char* partnerCaption, int captionLeft, int partnerLeft, int styleCaptionLeft, int styleLeft)
{
    sbCaption(partnerCaption, captionLeft, 60);
    txtCust_NAME = fnTextBox("txtCust_NAME", partnerLeft, 1500);
    TxtCust_CODE = fnTextBox("TxtCust_CODE", 0, 0);
    sbCaption("STYLE NO", styleCaptionLeft, 60);
    TXTSTYLE_NO = fnTextBox("TXTSTYLE_NO", styleLeft, 3510);
    TXTPO_NO = fnTextBox("TXTPO_NO", 0, 0);
    txtCust_NAME->setAccessibleName(QString::fromUtf8(partnerCaption));
    TXTSTYLE_NO->setAccessibleName(QStringLiteral("STYLE NO"));
}

// Call it once, after sbLookupBoxes and before Form_Load: the handlers are attached to the lookup
// boxes, and sbSSNav_Init binds the grid controls made here. The lookup settings are copied
// because the handlers read them long after the constructor has returned.
void StatusQueryFrame::sbFinishConditions(const PartnerLookup& lookup)
{
    mLookup = lookup;
    // opened or closed, the panel lays the screen out as a resize does: the grid fills its panel
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 270); });
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);

    // another partner: the style chosen under the one before goes
    sbStyleFollowsCustomer(TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO);
    txtCust_NAME->FindRequest = [this] { sbCustomer_Find({}); };
    // Editing a name drops its code, so an old code cannot stay behind a new name.
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustomer_Find({});
        // True means the name was not resolved and the focus went back to the box; clearing the
        // key then keeps Enter from moving on.
        if (key == vbKeyReturn) fnTrapped([&] { if (sbCustomer_Enter()) key = 0; });
    };
    // Leaving the box resolves the name just as Enter does, so a partner typed and left with Tab
    // or the mouse also gets its code.
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustomer_Enter(); }); };
    TXTSTYLE_NO->FindRequest = [this] {
        if (fnCheckCustInput()) sbStyle_Find({});
    };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        // keys that move on or are held for another key are not typing: Tab past an empty style
        // box, or Shift for Shift+Tab, must not stop the user with the partner-first message
        const bool moving = key == vbKeyTab || key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu;
        // Everything not listed counts as typing, so Backspace, Delete and the arrow keys are also
        // stopped before a partner is chosen.
        const bool typing = !(key >= vbKeyF1 && key <= vbKeyF12) && key != vbKeyReturn && key != vbKeyEscape && !moving;
        // before a partner the style box takes no typing, and the partner-first box opens once the
        // key event is over, never inside it
        if (typing && (trimmed(TxtCust_CODE).isEmpty() || trimmed(txtCust_NAME).isEmpty())) {
            key = 0;
            mCustFirstBox.show(this, [this] { fnCheckCustInput(); });
            return;
        }
        if (key == vbKeyF9) sbStyle_Find({});
        if (key == vbKeyReturn) fnTrapped([&] { if (sbStyle_Enter()) key = 0; });
    };
    TXTSTYLE_NO->LostFocus = [this] { fnTrapped([&] { sbStyle_Enter(); }); };
}

// The order matters: the grid must be bound before it is placed, and the defaults set a tooltip on
// the sum grid, which exists only after binding.
void StatusQueryFrame::Form_Load()
{
    mDb = NewSession();
    sbSSNav_Init();
    sbPlace();
    sbForm_Default();
}

void StatusQueryFrame::sbSSNav_Init()
{
    // These settings are made before sbSSNav_Bind and the hooks before sbSSNav_Connect, so both
    // calls find them filled in.
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = mCols;
    SSNav.LockColor = true;
    SSNav.RowHeightMode = -1;
    SSNav.FixedPageRows = 5;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    // Reads mode at the moment of the call, so the navigator follows each query and reset without
    // being told.
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    sbSSNav_Connect(SSNav, mHooks);
    // Calls the derived screen's column table. It has to wait for the bind, since the table is
    // applied to the grid's controls.
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    SSNav.SS_SUM->SetText(0, 1, QStringLiteral("합계"));
    SSNav.SS->Click = [this](int col, int row) {
        fpSpread& ss = *SSNav.SS;
        if (row == 0) {
            // One direction for the whole grid, alternating from click to click: every click in
            // the head row turns it, the corner over the row numbers and a grid with no rows
            // included. The corner sorts by the row numbers, which leaves the rows as they stand.
            mSortAscending = !mSortAscending;
            if (col >= 1 && ss.MaxRows() > 0) ss.SortByColumn(col, mSortAscending ? 1 : 2);
            return;
        }
        // Makes the clicked data row the current one.
        if (row >= 1) ss.Row = row;
    };
}

void StatusQueryFrame::Form_Activate() { sbForm_Activate(); }

void StatusQueryFrame::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

// The table needs mCols + 1 entries, as entry 0 describes the row number column. The options are
// three flags, for columns, headers and widths: "111" applies everything, "001" only the widths.
// The definitions are stored whatever the flags say, and the string must have at least three
// characters.
void StatusQueryFrame::sbSetColumns(const ColumnDef* defs, const QString& options, int widthsFrom)
{
    for (int c = 0; c <= mCols; ++c) {
        const ColumnDef& d = defs[c];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(d.header), d.width, d.kind, d.align, d.vAlign, d.merge, d.hidden, true, false, d.wrap);
    }
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(SSNav);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(SSNav, widthsFrom, controls::twipsHeight(xPanel2));
}

// The 270 is the same in the resize and panel toggle calls; change it in all of them, or the
// layout jumps on the first resize.
void StatusQueryFrame::sbPlace() { sbSSNav_PlacePanels(SSNav, this, xPanel1, xPanel2, 270); }

void StatusQueryFrame::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 270);
}

// The part of a reset common to the screens. The tip goes back to "없음", so it no longer describes
// an earlier query.
void StatusQueryFrame::sbFrameDefault()
{
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle, ToolTip::kIconInformation);
}

void StatusQueryFrame::Data_Insert()
{
    // Asks only when results are on screen; in any other mode the conditions are cleared at once.
    // An answer other than yes leaves everything as it was.
    if (mode == QStringLiteral("조회")
        && fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("초기화를 확인합니다."),
                         QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n초기화 하시겠습니까?\r\n초기화를 원하시면 예 버튼을 누르십시오."),
                         0, 1) // 예 preset, the pointer onto it
            != kAnswerYes)
        return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
}

bool StatusQueryFrame::fnDataQuery(const QString&)
{
    // The false returned below says nothing about the result; whether rows were found is told by
    // mode.
    fnTrapped([&] { fnDataSSQuery(); });
    return false;
}

// Checks the conditions, empties the grid, opens the statement, reads every record, then shows
// them or says that there are none. The wait box opened here has to be closed on both the failed
// and the normal path.
void StatusQueryFrame::fnDataSSQuery()
{
    if (!fnConditionsGiven()) return;
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0,
                  kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    const bool opened = fnOpenStatement();
    // Set back before the outcome is known. Only shown rows turn it to "조회", which is how the code
    // further down tells an empty result from a filled one.
    mode = QStringLiteral("추가");
    if (!opened) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        // The clerk reads why over the emptied grid: an empty grid without a word reads as a
        // month or style with nothing billed.
        sbErrorBox(mDb->ErrorText());
        return;
    }
    std::vector<QStringList> records;
    for (mDb->MoveFirst(); !mDb->EOF(); mDb->MoveNext()) {
        QStringList f;
        // Fields are read by position, so the derived statement must return at least mCols of them
        // in the order of the grid columns.
        for (int k = 0; k < mCols; ++k) f << mDb->GData(k);
        records.push_back(std::move(f));
    }
    // Everything has been copied into records by now, so the result can be closed before the
    // slower work on the grid.
    mDb->MClose();
    fpSpread& ss = *SSNav.SS;
    if (!records.empty()) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        sbShowRecords(records);
        // Only the widths are fitted again, now that the rows are in; kinds and headers have not
        // changed since the setup.
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        // sbFillRows switches drawing off and leaves it off. It comes back on here, after the
        // widths are set, so the grid is not drawn in its half-finished states.
        ss.setReDraw(true);
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        // the pointer goes onto the box's one button, so the clerk only clicks
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."), QStringLiteral("조회조건을 다시한번 확인하여 주십시오."),
                      0, 1);
    } else {
        // The record count leaves out subtotal rows, while MaxRows is the grid's own count, so the
        // two can differ.
        tip = fnQueryInfoText({}, qsizetype(records.size()), ss.MaxRows(), ticks.elapsed()); // no first line of its own
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    ss.setFocus();
}

// Each pair holds a level, 0 for a plain row, and a pointer to its fields. The lists stay the
// caller's and must live until the call returns.
void StatusQueryFrame::sbFillRows(const std::vector<std::pair<int, const QStringList*>>& rows)
{
    fpSpread& ss = *SSNav.SS;
    ss.setReDraw(false);
    std::size_t next = 0;
    // Called for one row after another; returning false ends the filling. A list shorter than
    // mCols is padded with empty cells.
    ss.FillRows(1, int(rows.size()), [&](std::vector<QString>& fields) {
        if (next >= rows.size()) return false;
        const QStringList& f = *rows[next++].second;
        fields.assign(std::size_t(mCols), QString());
        for (int i = 0; i < mCols; ++i) fields[std::size_t(i)] = f.value(i);
        return true;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int level = rows[i].first;
        const int row = int(i) + 1;
        // The level doubles as the column of the subtotal's caption. At level 3 with 11 columns,
        // the colours cover columns 3 to 11 and the alignment columns 1 to 3, so the columns
        // before the caption keep their own background.
        if (level != 0) {
            ss.Row = ss.Row2 = row;
            ss.Col = level;
            ss.Col2 = mCols;
            // While block mode is on, the settings reach the whole range between Row, Col and
            // Row2, Col2. It has to be off again before the next row is handled cell by cell.
            ss.BlockMode = true;
            ss.setBackColor(subtotalBack(level));
            ss.setForeColor(kSubtotalFore);
            ss.Col = 1;
            ss.Col2 = level;
            ss.setTypeHAlign(2);
            ss.BlockMode = false;
        }
        // a listed row grows to its tallest wrapped text; a subtotal row keeps the standard
        // height, its key and label clipped in the narrow column as the old grid showed them
        ss.setRowHeight(row, level != 0 ? kNavRowHeight : std::max(kNavRowHeight, ss.MaxTextRowHeight(row)));
    }
}

// Without a text it opens the finder on the general condition. With one it looks for names that
// begin with it: "AB" adds AND SNAME LIKE 'AB%'. The choice is written into the code and name
// boxes passed along.
void StatusQueryFrame::sbCustomer_Find(const QString& like)
{
    const QString condition =
        like.isEmpty() ? mLookup.finder : mLookup.byName + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(mLookup.title, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"), condition, QStringLiteral("A"), TxtCust_CODE,
               mLookup.codeHeader, mLookup.codeWidth, mLookup.nameHeader, 27, txtCust_NAME, mLookup.stay, QStringLiteral("E"),
               QStringLiteral("N"), 0);
}

// Resolves the typed name in steps: keep a pair that still stands, look the name up, then open the
// finder with it. Returns true only if all of this fails, the name has been emptied and the focus
// is back in the box. An empty name is no failure; it just clears the code.
bool StatusQueryFrame::sbCustomer_Enter()
{
    const QString name = trimmed(txtCust_NAME);
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), mLookup.byName)) return false;
    // Emptied before the lookup because success is judged by the code box being filled; an old
    // code would pass for a hit.
    TxtCust_CODE->setText({});
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, mLookup.byName, true);
    if (trimmed(TxtCust_CODE).isEmpty()) sbCustomer_Find(name);
    // Still empty after the finder means nothing was chosen, so the unresolved name is not left
    // standing.
    if (trimmed(TxtCust_CODE).isEmpty()) {
        txtCust_NAME->setText({});
        txtCust_NAME->setFocus();
        return true;
    }
    return false;
}

// Both the code and the name must be there. If not, the user gets the message, the style pair is
// emptied and the focus moves to the partner box. Since it opens a message box, the style box's
// KeyDown calls it only through mCustFirstBox.
bool StatusQueryFrame::fnCheckCustInput()
{
    if (!trimmed(TxtCust_CODE).isEmpty() && !trimmed(txtCust_NAME).isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                                        platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("입력 확인"));
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    txtCust_NAME->setFocus();
    return false;
}

void StatusQueryFrame::sbStyle_Find(const QString& like)
{
    // Unlike the partner search, this matches anywhere in the number: "12" also finds "A-120". The
    // customer condition always comes first, so styles of other customers are not offered.
    const QString condition =
        like.isEmpty() ? fnCustWhere() : fnCustWhere() + QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(like) + QStringLiteral("%' \n");
    fnCodeFind(QStringLiteral("STYLE NO 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), condition,
               QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, mLookup.styleStay,
               QStringLiteral("N"), QStringLiteral("N"), 0);
}

// Follows the same steps as sbCustomer_Enter, within the chosen partner. It also runs when the box
// loses focus, so a missing partner clears the style quietly instead of opening a message.
bool StatusQueryFrame::sbStyle_Enter()
{
    const QString style = trimmed(TXTSTYLE_NO);
    if (style.isEmpty()) {
        TXTPO_NO->setText({});
        return false;
    }
    if (trimmed(TxtCust_CODE).isEmpty()) {
        // without a partner no style is taken
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
        return false;
    }
    if (fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), fnCustWhere())) return false;
    // As with the partner, the code box must be empty for the checks below to show whether this
    // lookup found anything.
    TXTPO_NO->setText({});
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, fnCustWhere(), true);
    if (trimmed(TXTPO_NO).isEmpty()) sbStyle_Find(style);
    if (trimmed(TXTPO_NO).isEmpty()) {
        TXTSTYLE_NO->setText({});
        // While a query is busy the unresolved style is still emptied, but the focus is left alone
        // and false is returned, so the key that led here is not swallowed.
        if (!gbQueryBusy) {
            TXTSTYLE_NO->setFocus();
            return true;
        }
    }
    return false;
}

} // namespace finance
