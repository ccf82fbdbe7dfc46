#include "finance/deposit_queries/deposit_query_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace finance {

namespace {

const QString kTipTitle = QStringLiteral("조회정보");

// F1 to F12, Enter and Esc are no typing.
bool fnIsTypingKey(int key) { return !(key >= 112 && key <= 123) && key != vbKeyReturn && key != vbKeyEscape; }

} // namespace

DepositQueryFrame::DepositQueryFrame(const QString& id, const QString& caption) : Screen(id)
{
    setCaption(caption);
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    conditions_ = new QGridLayout(fmeTOP_BACK);
    conditions_->setContentsMargins(6, 2, 6, 4);
    conditions_->setHorizontalSpacing(6);
    TxtCust_CODE = new cText(fmeTOP_BACK);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    TxtCust_CODE->setVisible(false);
    TXTSTYLE_NO = new cText(fmeTOP_BACK);
    TXTSTYLE_NO->setObjectName(QStringLiteral("TXTSTYLE_NO"));
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTSTYLE_NO->setMinimumWidth(150);
    TXTPO_NO = new cText(fmeTOP_BACK);
    TXTPO_NO->setObjectName(QStringLiteral("TXTPO_NO"));
    TXTPO_NO->setVisible(false);
    SSPanel3 = new QWidget(fmeTOP_BACK);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    auto* notesRow = new QHBoxLayout(SSPanel3);
    notesRow->setContentsMargins(4, 0, 4, 0);
    const char* const notes[] = {"전체", "편직료", "기타금"};
    for (int i = 0; i < 3; ++i) {
        OPT[i] = new OptionButton(SSPanel3);
        notesRow->addWidget(OPT[i]);
        OPT[i]->setObjectName(QStringLiteral("OPT%1").arg(i));
        OPT[i]->setCaption(QString::fromUtf8(notes[i]));
    }
    OPT[0]->setValue(true);
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);
    resize(1000, 600);

    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    // before a customer the style box takes no key, and the customer-first box opens once the key
    // event is over, never inside it
    const auto custFirstAfterKey = [this] { mCustFirstBox.show(this, [this] { fnCheckCustFirst(); }); };
    TXTSTYLE_NO->KeyDown = [this, custFirstAfterKey](int& key, int) {
        const bool chosen = fnCustomerChosen();
        if (key == vbKeyF9) {
            if (chosen) sbStyleFind({});
            else custFirstAfterKey();
            return;
        }
        if (key == vbKeyReturn) {
            // a style emptied for want of a match keeps the focus it was given back
            bool kept = false;
            fnTrapped([&] { kept = sbStyleLookup(); });
            if (kept) key = 0;
            return;
        }
        // Shift, Ctrl or Alt alone only begin Shift+Tab or a shortcut (Alt+X closes the screen):
        // no key typed into the box, so no box in the shortcut's way (Tab reaches no key handler)
        const bool modifier = key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu;
        if (fnIsTypingKey(key) && !modifier && !chosen) {
            key = 0;
            custFirstAfterKey();
        }
    };
    TXTSTYLE_NO->FindRequest = [this] {
        if (fnCheckCustFirst()) sbStyleFind({});
    };
    TXTSTYLE_NO->LostFocus = [this] { fnTrapped([&] { sbStyleLookup(); }); };
}

QString DepositQueryFrame::noteText() const { return OPT[1]->Value() ? QStringLiteral("1") : OPT[2]->Value() ? QStringLiteral("2") : QStringLiteral("0"); }

int DepositQueryFrame::noteIndex() const { return OPT[1]->Value() ? 1 : OPT[2]->Value() ? 2 : 0; }

void DepositQueryFrame::Form_Load()
{
    mDb = NewSession();
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.LockColor = true;
    SSNav.RowHeightMode = -1;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    sbSSNav_Init();
    sbSSNav_Connect(SSNav, mHooks);
    SSNav.SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    // opened or closed, the panel lays the screen out as a resize does: the grid fills its panel
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbRelayout(); });
    sbPlace();
    sbForm_Default();
}

void DepositQueryFrame::sbSSNav_Init()
{
    SSNav.ColCount = fnColCount();
    SSNav.FixedPageRows = fnPageRows();
    sbSSNav_InitButtons(SSNav);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
}

void DepositQueryFrame::Form_Activate() { sbForm_Activate(); }

void DepositQueryFrame::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void DepositQueryFrame::Data_Query()
{
    // a second query while a fill lets events run would write into the first one's grid
    if (gbQueryBusy) return;
    gbQueryBusy = true;
    fnTrapped([&] { fnDataSSQuery(); });
    gbQueryBusy = false;
}

void DepositQueryFrame::Data_Insert()
{
    if (!mode.isEmpty() && mode != QStringLiteral("추가")
        && fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("초기화를 확인합니다."),
                         QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n초기화 하시겠습니까?\r\n"
                                        "초기화를 원하시면 예 버튼을 누르십시오."))
            != kAnswerYes) // the box asks for 예: closed without a button it resets nothing
        return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
}

bool DepositQueryFrame::fnCustomerChosen() const
{
    // a code without the name shown beside it is no customer chosen either
    const auto* name = qobject_cast<const cText*>(customerBox());
    return !TxtCust_CODE->Text().trimmed().isEmpty() && (!name || !name->Text().trimmed().isEmpty());
}

bool DepositQueryFrame::fnCheckCustFirst()
{
    if (fnCustomerChosen()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                                        platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("입력 확인"));
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    if (QWidget* c = customerBox()) c->setFocus();
    return false;
}

void DepositQueryFrame::sbStyleFind(const QString& contains)
{
    QString filter = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QLatin1Char(' ');
    if (!contains.isEmpty()) filter += QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(contains) + QStringLiteral("%' ");
    fnCodeFind(QStringLiteral("STYLE NO 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), filter,
               QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true,
               styleInputMode, QStringLiteral("N"), 1);
}

bool DepositQueryFrame::sbStyleLookup()
{
    const QString style = TXTSTYLE_NO->Text().trimmed();
    if (style.isEmpty()) {
        TXTPO_NO->setText({});
        return false;
    }
    const QString filter = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QLatin1Char(' ');
    // the pair as chosen stands: a finder's choice among equal numbers is not looked up again
    if (fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), filter)) return false;
    TXTPO_NO->setText({});
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, filter);
    if (TXTPO_NO->Text().trimmed().isEmpty()) sbStyleFind(style);
    if (!TXTPO_NO->Text().trimmed().isEmpty()) return false;
    TXTSTYLE_NO->setText({});
    if (gbQueryBusy) return false;
    TXTSTYLE_NO->setFocus();
    return true;
}

void DepositQueryFrame::SS_Click(int col, int row)
{
    fpSpread& ss = *SSNav.SS;
    if (row != ss::SpreadHeader && row != 0) return;
    // Every click in the head row turns the direction, rows listed or not: a click before the
    // query, or over a query that found nothing, makes the next one sort descending. The corner
    // over the row numbers sorts by them, which leaves the rows as they stand.
    if (col >= 1 && ss.MaxRows() >= 1)
        ss.Sort(1, 1, ss.MaxCols(), ss.MaxRows(), ss::SortByRow, {col},
                {headerSortDown ? ss::SortOrderDescending : ss::SortOrderAscending});
    headerSortDown = !headerSortDown;
}

void DepositQueryFrame::sbPlace()
{
    if (!SSNav.SS) return;
    const int w = std::max(6000, controls::twipsWidth(this)), h = std::max(4000, controls::twipsHeight(this));
    const int top = controls::twipsHeight(xPanel1) + 90;
    controls::setTwips(xPanel1, 45, 45, w - 90, controls::twipsHeight(xPanel1));
    controls::setTwips(xPanel2, 45, top, w - 90, h - top - 45);
    controls::setTwips(SSNav.SS, 90, 270, controls::twipsWidth(xPanel2) - 510, 3000);
    sbSSNav_ArrangeStrip(SSNav);
}

void DepositQueryFrame::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbRelayout();
}

void DepositQueryFrame::sbRelayout()
{
    if (!SSNav.SS) return;
    sbPlace();
    sbSSNav_Resized(SSNav, controls::twipsHeight(xPanel2), [this] { sbSS_ColumnInit(QStringLiteral("001")); });
}

void DepositQueryFrame::sbShowMessage(const QString& text) { platform::Dialogs::current().msgBox(text, platform::MB_OK, {}); }

void DepositQueryFrame::sbFillBegin()
{
    mTicks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    mode = QStringLiteral("추가");
}

void DepositQueryFrame::sbFillEnd(int records)
{
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
                      QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        tip = fnQueryInfoText({}, records, SSNav.SS->MaxRows(), mTicks.elapsed()); // no first line of its own
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    SSNav.SS->setFocus();
}

void DepositQueryFrame::sbPaintSubtotal(int row, int labelCol, const QColor& back)
{
    fpSpread& ss = *SSNav.SS;
    ss.Row = row;
    ss.Row2 = row;
    ss.Col = labelCol;
    ss.Col2 = ss.MaxCols();
    ss.BlockMode = true;
    ss.setBackColor(back);
    ss.setForeColor(QColor(0, 0, 250));
    ss.BlockMode = false;
    ss.Col = 1;
    ss.Col2 = labelCol;
    ss.BlockMode = true;
    ss.setTypeHAlign(ss::HAlignCenter);
    ss.BlockMode = false;
}

} // namespace finance
