/*
 * Lists a department's machines with their orders for one date and lets the user load, write and
 * delete the day and night orders of a machine in two panels under a shared condition area. A row
 * click goes through fnDataQuery and fnLoadShift into the boxes; a save goes back from the boxes
 * through fnOrder to the order writer, and the grid is then listed again. Each panel keeps the
 * serial and read stamp of its stored order, with serial 0 for none. mFilling silences the date
 * and target handlers while the program itself sets boxes, and mPoRuleOff silences the style rule.
 * Form_Load must run first, because it opens the sessions and builds the field lists on which
 * clearing, loading and finding depend.
 */
#include "production/orders/KNTI0210.h"

#include <optional>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/colors.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/user_edit.h"
#include "data/binding/fills.h"
#include "data/binding/save_question.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/order_date.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "production/orders/machine_order.h"
#include "masters/plant/machine_code.h"
#include "production/orders/order_lookups.h"
#include "production/orders/order_store.h"
#include "production/orders/work_time.h"

namespace {

// Marks a sample order in the style number. fnSampleMode compares it with the style box, the
// delete keys look for it inside the style text, and kOrderSelect carries the same word in its
// CASE tests, so all of them have to change together.
const QString kSample = QStringLiteral("샘플");
// Shared by the customer finder and the lookup of a typed name, so that both accept the same
// partners.
const QString kCustomerCondition = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
// Counted from 1, as the grid counts its columns: CHK is the twentieth entry of the table in
// sbSS_ColumnInit. A ticked row holds the text "1" there.
constexpr int kTickCol = 20;

// Grid columns: 3 machine code, 5 style number, 11 serial, 12 shift, 18 date, 20 tick.
enum { cMachCode = 3, cStyle = 5, cSerl = 11, cShift = 12, cDate = 18 };
// The field of the grid's query after its 24 columns: the line's ISNULL(UP_DATE, INS_DATE).
constexpr std::size_t kStampField = 24;

int box(const QString& text, int flags, const QString& title) { return platform::Dialogs::current().msgBox(text, flags, title); }

// A message of the order writer in its own box.
void sbOrderBox(const production::OrderMessage& m)
{
    // A refusal that carries no text ends without a box; the caller still gets its false.
    if (m.text.isEmpty()) return;
    // Plain and Information have their own flags; a message of another kind is shown with the
    // exclamation mark.
    const int flags = m.box == production::OrderMessage::Box::Plain         ? platform::MB_OK
        : m.box == production::OrderMessage::Box::Information ? platform::MB_INFORMATION
                                                               : platform::MB_EXCLAMATION;
    box(m.text, flags, m.title);
}

QString dateText(const dDate* d) { return d->Text().trimmed(); }

// The order's select list and joins; the loaded order is found by its key, the fabric names joined.
const QString kOrderSelect = QStringLiteral(
    "SELECT B.FT_CODE, A.FT_NAME, H.ORDER_DATE, H.MACH_CODE, B.MACH_NAME, H.COM_CODE, C.SNAME, H.PO_NO, Z.STYLE_NO, "
    "H.WS_SERL, CASE WHEN Z.STYLE_NO = N'샘플' THEN Y1.WS_NAME ELSE Y.WS_NAME END AS WS_NAME, H.NAME_NO, "
    "CASE WHEN Z.STYLE_NO = N'샘플' THEN I.STYLE_NO ELSE LTRIM(RTRIM(CONVERT(CHAR(3), H.NAME_NO))) + ')' + D.GUBUN_NAME END "
    "AS GUBUN_NAME, H.ORD_SERL, H.TG_CODE, E.TG_NAME, H.CHIM_SU, H.ROLL_KG, H.UNITCOUNT, H.WORK_TIME, H.CHG_RATE, H.RPM, "
    "H.THIS_COUNT, H.ROLL_CNT, H.ORDER_KG, H.LOT_NO, H.WORK_ID, F.EMP_KNAME, H.DAY_GUBUN, G.HIDE_YN, H.TGT_RPM, H.SMP_NO, "
    "H.BODY_GUBUN, ISNULL(H.UP_DATE, H.INS_DATE) "
    "FROM MK_DAY_ORDER H "
    "LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = H.PO_NO AND Z.COM_CODE = H.COM_CODE "
    "LEFT JOIN MK_WORKSHEET Y ON Y.PO_NO = H.PO_NO AND Y.COM_CODE = H.COM_CODE AND Y.WS_SERL = H.WS_SERL "
    "LEFT JOIN MK_MACHINE B ON B.MACH_CODE = H.MACH_CODE "
    "LEFT JOIN MK_FACTORY A ON A.FT_CODE = B.FT_CODE "
    "LEFT JOIN TSL15 C ON C.CODE = H.COM_CODE "
    "LEFT JOIN MK_WS_PATTERN D ON D.PO_NO = H.PO_NO AND D.COM_CODE = H.COM_CODE AND D.WS_SERL = H.WS_SERL "
    "AND D.NAME_NO = H.NAME_NO "
    "LEFT JOIN SMP_REQ Y1 ON Y1.SMP_NO = H.SMP_NO AND Y1.SERL = H.WS_SERL AND Y1.BODY_GUBUN = H.BODY_GUBUN "
    "LEFT JOIN MK_TEXTILE_GROUP E ON E.TG_CODE = H.TG_CODE "
    "LEFT JOIN TCFUSER F ON F.EMP_CODE = H.WORK_ID "
    "LEFT JOIN SMP_MAIN I ON I.SMP_NO = H.SMP_NO "
    "LEFT JOIN MK_ROLL_ORDER G ON G.MACH_CODE = H.MACH_CODE AND G.COM_CODE = H.COM_CODE AND G.PO_NO = H.PO_NO "
    "AND G.WS_SERL = H.WS_SERL AND G.NAME_NO = H.NAME_NO AND ISNULL(G.SMP_NO, '') = ISNULL(H.SMP_NO, '') ");

} // namespace

// Builds the condition area, the two shift panels and the grid, then ties the handlers. Nothing is
// read from the database here: the sessions, field lists, grid columns and list contents come in
// Form_Load.
KNTI0210::KNTI0210() : Screen(QStringLiteral("KNTI0210"))
{
    setCaption(QStringLiteral("호기별 카운터.RPM.절중량.생산량 설정 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});
    auto* cond = new xPanel(this);
    cond->setObjectName(QStringLiteral("SSPanel4"));
    auto* settings = new xPanel(this);
    settings->setObjectName(QStringLiteral("SSPanel2"));
    auto* gridArea = new xPanel(this);
    gridArea->setObjectName(QStringLiteral("SSPanel1"));

    const auto text = [](QWidget* parent, const char* name, int length) {
        return controls::fnTextBox(parent, QLatin1String(name), length);
    };
    const auto combo = [](QWidget* parent, const char* name, bool editable = false) {
        auto* c = new ComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        return c;
    };
    CBOFT_CODE = combo(cond, "CBOFT_CODE");
    CBOFT_NAME = combo(cond, "CBOFT_NAME");
    DATORDER_DATE = new dDate(cond);
    DATORDER_DATE->setObjectName(QStringLiteral("DATORDER_DATE"));
    CBOMACH_CODE = combo(cond, "CBOMACH_CODE");
    CBOMACH_NAME = combo(cond, "CBOMACH_NAME");
    TXTCHIM_SU = controls::fnNumberBox(cond, QStringLiteral("TXTCHIM_SU"), 4, 0);
    TxtCust_CODE = text(cond, "TxtCust_CODE", 4);
    txtCust_NAME = text(cond, "txtCust_NAME", 30);
    cboTG_Gubun = combo(cond, "cboTG_Gubun");
    cboTG_Gubun1 = combo(cond, "cboTG_Gubun1");
    TXTSTYLE_NO = text(cond, "TXTSTYLE_NO", 50);
    TXTPO_NO = text(cond, "TXTPO_NO", 10);
    TXTWS_NAME = text(cond, "TXTWS_NAME", 100);
    TXTWS_SERL = text(cond, "TXTWS_SERL", 5);
    TXTNAME_NAME = text(cond, "TXTNAME_NAME", 50);
    TXTNAME_NO = text(cond, "TXTNAME_NO", 4);
    TXTSERL = text(cond, "TXTSERL", 4);
    TXTSMP_NO = text(cond, "TXTSMP_NO", 10);
    TXTBODY_GUBUN = text(cond, "TXTBODY_GUBUN", 10);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTNAME_NAME}) b->setIsdicbtn(true);
    // These hold the codes behind the names on show. They stay out of sight, but fnOrder reads the
    // order's keys from them, so a name without its code is not enough for a save.
    for (QWidget* hidden : std::initializer_list<QWidget*>{CBOFT_CODE, CBOMACH_CODE, TxtCust_CODE, cboTG_Gubun, TXTPO_NO,
                                                           TXTWS_SERL, TXTNAME_NO, TXTSERL, TXTSMP_NO, TXTBODY_GUBUN})
        hidden->setVisible(false);
    // The finders and a loaded order fill these three; they are not typed into.
    for (QWidget* off : std::initializer_list<QWidget*>{TXTCHIM_SU, cboTG_Gubun1, TXTWS_NAME}) off->setEnabled(false);
    auto* c = new QGridLayout(cond);
    c->setContentsMargins(6, 4, 6, 4);
    controls::sbFormRow(c, 0, 0, QStringLiteral("생  산  과"), CBOFT_NAME);
    controls::sbFormRow(c, 0, 1, QStringLiteral("생산일자"), DATORDER_DATE);
    controls::sbFormRow(c, 0, 2, QStringLiteral("호기"), CBOMACH_NAME);
    controls::sbFormRow(c, 0, 3, QStringLiteral("침 수"), TXTCHIM_SU);
    controls::sbFormRow(c, 0, 4, QStringLiteral("거 래 처"), txtCust_NAME);
    controls::sbFormRow(c, 0, 5, QStringLiteral("원단분류"), cboTG_Gubun1);
    controls::sbFormRow(c, 1, 0, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(c, 1, 1, QStringLiteral("원 단 명"), TXTWS_NAME, 3);
    controls::sbFormRow(c, 1, 4, QStringLiteral("콤 보 명"), TXTNAME_NAME, 2);

    auto* s = new QVBoxLayout(settings);
    s->setContentsMargins(4, 2, 4, 2);
    s->setSpacing(2);
    const QString efficiencies[] = {"0", "5", "10", "12", "15", "18", "20", "25", "30", "35",
                                    "45", "50", "63", "75", "80", "85", "90", "95", "100"};
    // Index 0 is the day and 1 the night throughout the screen: in panel, mFields, mLotDefs and
    // the shift argument of fnSave.
    for (int i = 0; i < 2; ++i) {
        const bool day = i == 0;
        const char x = day ? 'D' : 'N';
        // Puts the shift letter into the object name: the stem ROLL_KG gives TXTDROLL_KG in the
        // day panel and TXTNROLL_KG in the night panel.
        const auto name = [x](const char* stem) { return QStringLiteral("TXT%1%2").arg(QLatin1Char(x)).arg(QLatin1String(stem)); };
        auto* p = new xPanel(settings);
        p->setObjectName(day ? QStringLiteral("DayPanel") : QStringLiteral("NightPanel"));
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, day ? QColor(205, 230, 250) : QColor(215, 215, 215));
        p->setPalette(pal);
        Panel& P = panel[i];
        P.ROLL_KG = controls::fnNumberBox(p, name("ROLL_KG"), 4, 2);
        P.UNIT_COUNT = controls::fnNumberBox(p, name("UNIT_COUNT"), 9, 0);
        // This list and the next are editable because a stored order may hold a value outside
        // their items; fnLoadShift then sets it as plain text.
        P.WORK_TIME = combo(p, day ? "CBODWORK_TIME" : "CBONWORK_TIME", true);
        P.CHG_RATE = combo(p, day ? "cboDCHG_RATE" : "cboNCHG_RATE", true);
        P.TGT_RPM = controls::fnNumberBox(p, name("TGT_RPM"), 3, 1);
        P.RPM = controls::fnNumberBox(p, name("RPM"), 3, 1);
        P.THIS_COUNT = controls::fnNumberBox(p, name("THIS_COUNT"), 9, 0);
        P.ROLL_CNT = controls::fnNumberBox(p, name("ROLL_CNT"), 7, 2);
        P.ORDER_KG = controls::fnNumberBox(p, name("ORDER_KG"), 9, 2);
        P.Lot_No = controls::fnTextBox(p, QStringLiteral("TXTLot_No_%1").arg(i), 20);
        P.Lot_No->setIsdicbtn(true);
        P.WORK_ID = controls::fnTextBox(p, name("WORK_ID"), 8);
        P.WORK_NAME = controls::fnTextBox(p, name("WORK_NAME"), 20);
        P.WORK_NAME->setIsdicbtn(true);
        P.GUBUN = controls::fnTextBox(p, name("GUBUN"), 1);
        P.END = controls::fnTextBox(p, name("END"), 1);
        for (QWidget* h : std::initializer_list<QWidget*>{P.WORK_ID, P.GUBUN, P.END}) h->setVisible(false);
        // Results of sbTargetCalc, or the stored figures of a loaded order; locked so that they
        // are not typed over.
        for (cFloat* f : {P.THIS_COUNT, P.ROLL_CNT, P.ORDER_KG}) f->setLocked(true);
        P.CHKEND = new CheckBox(p);
        P.CHKEND->setObjectName(day ? QStringLiteral("CHKDEND") : QStringLiteral("CHKNEND"));
        P.CHKEND->setCaption(QStringLiteral("지시종료"));
        P.BTNSAVE = new CommandButton(p);
        P.BTNSAVE->setObjectName(day ? QStringLiteral("BTNDSAVE") : QStringLiteral("BTNNSAVE"));
        P.BTNSAVE->setCaption(day ? QStringLiteral("주간 저장") : QStringLiteral("야간 저장"));
        P.WORK_TIME->AddItem(QStringLiteral("660"));
        P.WORK_TIME->AddItem(QStringLiteral("780"));
        for (const QString& e : efficiencies) P.CHG_RATE->AddItem(e);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(4, 2, 4, 2);
        auto* caption = new QLabel(day ? QStringLiteral("주\n\n간") : QStringLiteral("야\n\n간"), p);
        caption->setAlignment(Qt::AlignCenter);
        g->addWidget(caption, 0, 0, 2, 1);
        // Each pair takes a label column and a box column after the shift caption in column 0.
        // Pair 0 uses columns 1 and 2, pair 5 uses 11 and 12. The second row stops at pair 4,
        // column 10, which leaves 11 and 12 for the end check and the save button.
        const auto row = [g](int r, int pair, const QString& cap, QWidget* w) {
            auto* l = new lTitle(w->parentWidget());
            l->setText(cap);
            g->addWidget(l, r, 1 + pair * 2);
            g->addWidget(w, r, 2 + pair * 2);
        };
        row(0, 0, QStringLiteral("절 중 량"), P.ROLL_KG);
        row(0, 1, QStringLiteral("절당COUNT"), P.UNIT_COUNT);
        row(0, 2, QStringLiteral("가동시간"), P.WORK_TIME);
        row(0, 3, QStringLiteral("가  동  률"), P.CHG_RATE);
        row(0, 4, QStringLiteral("목표 RPM"), P.TGT_RPM);
        row(0, 5, QStringLiteral("가동 RPM"), P.RPM);
        row(1, 0, day ? QStringLiteral("주간COUNT") : QStringLiteral("야간COUNT"), P.THIS_COUNT);
        row(1, 1, QStringLiteral("목표절수"), P.ROLL_CNT);
        row(1, 2, QStringLiteral("목표중량"), P.ORDER_KG);
        row(1, 3, QStringLiteral("LOT NO"), P.Lot_No);
        row(1, 4, QStringLiteral("작업자"), P.WORK_NAME);
        g->addWidget(P.CHKEND, 1, 11);
        g->addWidget(P.BTNSAVE, 1, 12);
        s->addWidget(p);
    }

    BTNDELETE_ALL = new CommandButton(gridArea);
    BTNDELETE_ALL->setObjectName(QStringLiteral("BTNDELETE_ALL"));
    BTNDELETE_ALL->setCaption(QStringLiteral("선택 삭제"));
    BTNSELECT = new CommandButton(gridArea);
    BTNSELECT->setObjectName(QStringLiteral("BTNSELECT"));
    BTNSELECT->setCaption(QStringLiteral("전체 선택"));
    CALC_ORDER = new CommandButton(gridArea);
    CALC_ORDER->setObjectName(QStringLiteral("CALC_ORDER"));
    CALC_ORDER->setCaption(QStringLiteral("목표량 재설정"));
    SS = new fpSpread(gridArea);
    SS->setObjectName(QStringLiteral("SS"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTNDELETE_ALL);
    buttons->addStretch(1);
    buttons->addWidget(BTNSELECT);
    buttons->addStretch(1);
    buttons->addWidget(CALC_ORDER);
    auto* gv = new QVBoxLayout(gridArea);
    // The grid 180 twips narrower and 855 shorter than its area (its buttons above it, the area's
    // frame included), as the old screen laid it out.
    gv->setContentsMargins(5, 4, 5, 19);
    gv->addLayout(buttons);
    gv->addWidget(SS, 1);
    auto* whole = new QVBoxLayout(this);
    // The three areas 45 twips in from the left and 90 narrower than the screen; the grid's area
    // ends 90 twips above the bottom.
    whole->setContentsMargins(3, 3, 3, 6);
    whole->addWidget(cond);
    whole->addWidget(settings);
    whole->addWidget(gridArea, 1);
    resize(1180, 680);

    // Tab goes down the condition area, then through the day panel and the night panel.
    QWidget* order[] = {CBOFT_NAME, DATORDER_DATE, CBOMACH_NAME, txtCust_NAME, TXTSTYLE_NO, TXTNAME_NAME};
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
    QWidget* last = TXTNAME_NAME;
    for (Panel& P : panel)
        for (QWidget* w : std::initializer_list<QWidget*>{P.ROLL_KG, P.UNIT_COUNT, P.WORK_TIME, P.CHG_RATE, P.TGT_RPM, P.RPM,
                                                          P.Lot_No, P.WORK_NAME, P.CHKEND, P.BTNSAVE}) {
            setTabOrder(last, w);
            last = w;
        }
    // The locked results are left out of the Tab chain but can still be clicked into.
    for (cFloat* f : {panel[0].THIS_COUNT, panel[0].ROLL_CNT, panel[0].ORDER_KG, panel[1].THIS_COUNT, panel[1].ROLL_CNT,
                      panel[1].ORDER_KG})
        f->setFocusPolicy(Qt::ClickFocus);

    // Combo pairs keep the same position.
    const auto pair = [](ComboBox* a, ComboBox* b) {
        // Works by position, so both lists of a pair must be filled from the same rows in the same
        // order, as sbCombo_FillPair does from one query. A row added to one list alone would put
        // a wrong code behind the names after it.
        a->Click = [a, b] { b->setListIndex(a->ListIndex()); };
        b->Click = [a, b] { a->setListIndex(b->ListIndex()); };
    };
    pair(CBOFT_CODE, CBOFT_NAME);
    pair(CBOMACH_CODE, CBOMACH_NAME);
    pair(cboTG_Gubun, cboTG_Gubun1);
    // The machines depend on the department, so the list is read again each time the box is
    // entered rather than when the department changes.
    CBOMACH_NAME->GotFocus = [this] { fnTrapped([&] { sbMachineCombo_Fill(); }); };
    DATORDER_DATE->DateChanged = [this] {
        // A date the program puts back while it clears or fills the panels is no new date: listing
        // the grid again then would change the rows under the click that loads one of them.
        if (mFilling) return;
        // Without a department fnDataSSQuery would answer with a box, so a new date lists the grid
        // only once both are filled in.
        if (!CBOFT_NAME->Text().trimmed().isEmpty() && !dateText(DATORDER_DATE).isEmpty()) fnTrapped([&] { fnDataSSQuery(); });
    };
    DATORDER_DATE->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn) fnTrapped([&] { fnDataSSQuery(); });
    };

    for (int i = 0; i < 2; ++i) {
        Panel& P = panel[i];
        const auto calc = [this, i] {
            // A clear or a load sets the boxes one after another. A calculation in between would
            // mix values of two orders and overwrite the stored targets just filled in.
            if (!mFilling) fnTrapped([&] { sbTargetCalc(i); });
        };
        for (cFloat* f : {P.ROLL_KG, P.TGT_RPM, P.UNIT_COUNT, P.RPM}) f->KeyUp = [calc](int&, int) { calc(); };
        for (ComboBox* cb : {P.CHG_RATE, P.WORK_TIME}) {
            cb->Click = calc;
            cb->Change = calc;
        }
        // The check box and the hidden END box mirror each other. END is the one bound to
        // G.HIDE_YN, so a loaded "Y" ticks the check through its Change, and a click on the check
        // writes "Y" or an empty text back.
        P.CHKEND->Click = [&P] { P.END->setText(P.CHKEND->Value() == 1 ? QStringLiteral("Y") : QString()); };
        P.END->Change = [&P] { P.CHKEND->setValue(P.END->Text().trimmed() == QLatin1String("Y") ? 1 : 0); };
        P.BTNSAVE->Click = [this, i] { fnTrapped([&] { sbPanelSave(i); }); };
        P.Lot_No->FindRequest = [this, i] { fnTrapped([&] { sbLotFind(i); }); };
        P.Lot_No->KeyDown = [this, i](int& key, int) {
            if (key == vbKeyF9) fnTrapped([&] { sbLotFind(i); });
            if (key == vbKeyReturn) {
                // An empty box has nothing to check, so Enter opens the finder there; a typed lot
                // is looked up in the stock instead.
                if (panel[i].Lot_No->Text().trimmed().isEmpty())
                    fnTrapped([&] { sbLotFind(i); });
                else // its refusal is a box: shown once the key is handled, never inside it
                    sbAfterTheKey(this, [this, i] { sbLotCheck(i); });
            }
        };
        P.WORK_NAME->FindRequest = [this, i] { fnTrapped([&] { sbWorkerFind(i, false); }); };
        P.WORK_NAME->KeyDown = [this, i](int& key, int) {
            if (key == vbKeyF9) {
                fnTrapped([&] { sbWorkerFind(i, false); });
                return;
            }
            if (key == vbKeyReturn) {
                fnTrapped([&] { sbWorkerLookup(i); });
                return;
            }
            // Reached by keys other than F9 and Enter, which have returned above. Apart from Tab,
            // Shift and Control, a key empties the worker's code, so that a changed name cannot
            // keep the code of the worker chosen before.
            if (key != vbKeyTab && key != vbKeyShift && key != vbKeyControl) panel[i].WORK_ID->setText({});
        };
        // A worker typed and left is looked up as Enter does: the key emptied the code the save
        // writes, which would store no worker behind the name shown.
        sbLeaveLooksUpAsEnter(P.WORK_NAME, P.WORK_ID, [this, i] { fnTrapped([&] { sbWorkerLookup(i); }); });
    }

    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->FindRequest = [this] { fnTrapped([&] { sbCustomerFind(); }); };
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbCustomerFind(); });
        // an Enter answered in the emptied box does not move the focus on
        if (key == vbKeyReturn) fnTrapped([&] { if (sbCustomerLookup()) key = 0; });
    };
    txtCust_NAME->KeyPress = [this](int& ascii) {
        // Printable characters, from 32 up, and Backspace, 8, change the name and drop its code.
        // Enter, 13, and other control characters leave the code as it is.
        if (ascii >= 32 || ascii == 8) TxtCust_CODE->setText({});
    };
    txtCust_NAME->LostFocus = [this] {
        // Looks the name up only when it stands without a code, so leaving the box after a
        // finished choice asks nothing again.
        if (TxtCust_CODE->Text().trimmed().isEmpty() && !txtCust_NAME->Text().trimmed().isEmpty())
            fnTrapped([&] { sbCustomerLookup(); });
    };
    txtCust_NAME->Change = [this] {
        // Another customer makes the style, fabric and combination chosen before invalid. Emptying
        // TXTPO_NO also empties the style number through that box's own Change.
        for (cText* b : {TXTPO_NO, TXTWS_NAME, TXTWS_SERL, TXTNAME_NO, TXTNAME_NAME, TXTSMP_NO}) b->setText({});
    };
    TXTSTYLE_NO->FindRequest = [this] { fnTrapped([&] { sbStyleFind(); }); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyTab || key == vbKeyShift) return;
        // Typing a style drops its old key. Without the switch, emptying the key would run
        // TXTPO_NO's Change, which sets the style number from the key and would wipe the text
        // being typed.
        mPoRuleOff = true;
        TXTPO_NO->setText({});
        mPoRuleOff = false;
        if (key == vbKeyF9) fnTrapped([&] { sbStyleFind(); });
        // sbStyleLookup returns true when it emptied the box and put the focus back there; the key
        // is then swallowed so that Enter does not move on.
        if (key == vbKeyReturn) fnTrapped([&] { if (sbStyleLookup()) key = 0; });
    };
    TXTSTYLE_NO->LostFocus = [this] {
        if (TXTPO_NO->Text().trimmed().isEmpty() && !TXTSTYLE_NO->Text().trimmed().isEmpty())
            fnTrapped([&] { sbStyleLookup(); });
    };
    // The style number follows the style key, whoever set it.
    TXTPO_NO->Change = [this] {
        if (mPoRuleOff) return;
        const QString po = TXTPO_NO->Text().trimmed();
        QString style;
        // With an empty key, a failed query or a key that is not found, the text stays empty and
        // the style box is emptied with it.
        if (!po.isEmpty()) {
            // Uses a session of its own because this also runs while a load is filling the boxes
            // from the open result of mDb.
            db::DbSession q(gobjConnHolder->Connection());
            if (q.OpenResult(QStringLiteral("SELECT STYLE_NO FROM MK_JSTYLE WHERE PO_NO = ?"), {po.toStdString()}) && !q.EOF())
                style = q.GData(0).trimmed();
        }
        TXTSTYLE_NO->setText(style);
    };
    TXTNAME_NAME->FindRequest = [this] { fnTrapped([&] { sbCombinationFind(); }); };
    // A combination (or sample file number) typed over drops the one chosen: the save refuses an
    // order without its number rather than writing the combination before.
    sbNameEmptiesCode(TXTNAME_NAME, TXTNAME_NO);
    TXTNAME_NAME->KeyDown = [this](int& key, int) {
        // There is no direct match by name for a combination: Enter opens the finder as F9 does,
        // narrowed by the text typed so far.
        if (key == vbKeyF9 || key == vbKeyReturn) fnTrapped([&] { sbCombinationFind(); });
    };

    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    BTNDELETE_ALL->Click = [this] { fnTrapped([&] { sbDeleteTicked(); }); };
    BTNSELECT->Click = [this] { fnTrapped([&] { sbSelectAll(); }); };
    CALC_ORDER->Click = [this] { fnTrapped([&] { sbTargetReset(); }); };
}

void KNTI0210::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // A grid without columns has no widths to fit.
    if (SS->MaxCols() > 0) sbSSFitColWidth(*SS);
}

// The order matters. Data_Insert comes last because it clears through the field lists, empties the
// grid and picks the first department, so the fields, columns and department list must exist by
// then.
void KNTI0210::Form_Load()
{
    // Loads, saves and deletes use mDb; the grid listing and the lot and worker lookups use mDb2.
    mDb = NewSession();
    mDb2 = NewSession();
    sbForm_FieldInit();
    sbForm_DicInit();
    sbSS_ColumnInit();
    sbOrderCombo_Init();
    Data_Insert();
}

void KNTI0210::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // The screen's own buttons start the same saves and deletes as the toolbar, so they take over
    // its enabled state each time the screen becomes active.
    for (Panel& P : panel) P.BTNSAVE->setEnabled(gbBtnEnabled[BTN_SAVE]);
    BTNDELETE_ALL->setEnabled(gbBtnEnabled[BTN_DELETE]);
}

// Binds the boxes to the columns of kOrderSelect. The condition area is in both lists, followed by
// the boxes of one panel. The fields stand in the order of the select list: field 0 is FT_CODE, 13
// ORD_SERL, 19 WORK_TIME, 20 CHG_RATE and 32 BODY_GUBUN. The select's field 33, the stamp, has no
// box. A column added to one must be added at the same place in the other, and the numbers read in
// fnLoadShift moved with it.
void KNTI0210::sbForm_FieldInit()
{
    const int key = FLD_KEY, shown = FLD_DISPLAY;
    for (int i = 0; i < 2; ++i) {
        std::vector<FieldControlInfo>& f = mFields[i];
        Panel& P = panel[i];
        f.clear();
        int n = 0;
        const auto add = [&](QWidget* w, const char* column, int flags) { sbForm_AddField(f, w, QLatin1String(column), flags, n); };
        add(CBOFT_CODE, "A.FT_CODE", shown);
        add(CBOFT_NAME, "A.FT_NAME", shown);
        add(DATORDER_DATE, "ORDER_DATE", key);
        add(CBOMACH_CODE, "MACH_CODE", key);
        add(CBOMACH_NAME, "B.MACH_NAME", shown);
        add(TxtCust_CODE, "COM_CODE", key);
        add(txtCust_NAME, "C.SNAME", shown);
        add(TXTPO_NO, "PO_NO", key);
        add(TXTSTYLE_NO, "STYLE_NO", shown);
        add(TXTWS_SERL, "WS_SERL", key);
        add(TXTWS_NAME, "WS_NAME", shown);
        add(TXTNAME_NO, "NAME_NO", key);
        add(TXTNAME_NAME, "D.GUBUN_NAME", shown);
        add(TXTSERL, "ORD_SERL", key);
        add(cboTG_Gubun, "TG_CODE", 0);
        add(cboTG_Gubun1, "E.TG_NAME", shown);
        add(TXTCHIM_SU, "CHIM_SU", 0);
        add(P.ROLL_KG, "ROLL_KG", 0);
        add(P.UNIT_COUNT, "UNITCOUNT", 0);
        add(P.WORK_TIME, "WORK_TIME", 0);
        add(P.CHG_RATE, "CHG_RATE", 0);
        add(P.RPM, "RPM", 0);
        add(P.THIS_COUNT, "THIS_COUNT", 0);
        add(P.ROLL_CNT, "ROLL_CNT", 0);
        add(P.ORDER_KG, "ORDER_KG", 0);
        add(P.Lot_No, "LOT_NO", 0);
        add(P.WORK_ID, "WORK_ID", 0);
        add(P.WORK_NAME, "F.EMP_KNAME", shown);
        add(P.GUBUN, "DAY_GUBUN", key);
        add(P.END, "G.HIDE_YN", shown);
        add(P.TGT_RPM, "TGT_RPM", 0);
        add(TXTSMP_NO, "SMP_NO", 0);
        add(TXTBODY_GUBUN, "BODY_GUBUN", 0);
    }
    // The check boxes are in neither field list, only their hidden END boxes are, so they are
    // registered here on their own as user input.
    watchInput(panel[0].CHKEND);
    watchInput(panel[1].CHKEND);
}

// Describes the columns of the multi-column finders. An entry with a target box hands the chosen
// row's value to it; an entry without one, such as the order quantity, is there to be seen. Each
// list numbers its columns from 0 again.
void KNTI0210::sbForm_DicInit()
{
    int n = 0;
    mComboDefs.clear();
    const auto combo = [&](const char* expr, const char* kind, const char* caption, int width, QWidget* target, int order,
                           const QString& second = {}) {
        sbDic_AddDef(mComboDefs, QLatin1String(expr), QLatin1String(kind), QString::fromUtf8(caption), width, 0, n, target, order,
                     second, target != nullptr);
    };
    combo("A.WS_NAME", "C", "원단명", 30, TXTWS_NAME, 1);
    combo("D.NAME_NO", "C", "콤보순번", 0, TXTNAME_NO, 2);
    combo("GUBUN_NAME", "C", "콤보명", 20, TXTNAME_NAME, 3,
          QStringLiteral("LTRIM(RTRIM(CONVERT(CHAR(3), D.NAME_NO))) + ')' + D.GUBUN_NAME"));
    combo("A.CHIM_CNT", "F", "침 수", 7, TXTCHIM_SU, 4);
    combo("A.TG_CODE", "C", "원단종류코드", 0, cboTG_Gubun, 5);
    combo("B.TG_NAME", "C", "원단종류", 10, cboTG_Gubun1, 6);
    combo("C.ORDER_KG", "F", "오더량(KG)", 10, nullptr, 7);
    combo("D.WS_SERL", "F", "원단", 4, TXTWS_SERL, 8);

    n = 0;
    mSampleDefs.clear();
    const auto sample = [&](const char* expr, const char* kind, const char* caption, int width, QWidget* target, int order) {
        sbDic_AddDef(mSampleDefs, QLatin1String(expr), QLatin1String(kind), QString::fromUtf8(caption), width, 0, n, target, order,
                     {}, target != nullptr);
    };
    sample("SMP_MAIN.SMP_NO", "C", "SMP_NO", 0, TXTSMP_NO, 1);
    sample("A.BODY_GUBUN", "C", "BODY_GUBUN", 0, TXTBODY_GUBUN, 0);
    // A sample has one serial, and it fills both the combination number and the worksheet serial.
    // The two entries therefore read the same column into different boxes.
    sample("A.SERL", "C", "콤보순번", 0, TXTNAME_NO, 0);
    sample("A.SERL", "C", "콤보순번", 0, TXTWS_SERL, 0);
    // For a sample, the combination box holds the sample's file number. The style box keeps the
    // sample word, which is how fnSampleMode goes on recognising the order.
    sample("SMP_MAIN.STYLE_NO", "C", "샘플FILE_NO", 17, TXTNAME_NAME, 2);
    sample("A.WS_NAME", "C", "원단명", 40, TXTWS_NAME, 3);
    sample("A.P_CHIMSU", "F", "침 수", 7, TXTCHIM_SU, 4);
    sample("A.TG_CODE", "C", "원단종류코드", 0, cboTG_Gubun, 5);
    sample("B.TG_NAME", "C", "원단종류", 8, cboTG_Gubun1, 6);
    sample("A.ORDER_KG", "F", "오더량(KG)", 8, nullptr, 7);

    // One list per shift, since the chosen lot has to land in the box of the panel that asked.
    // Weight and boxes are sums, so several stock rows can stand behind one line of the finder.
    for (int i = 0; i < 2; ++i) {
        n = 0;
        mLotDefs[i].clear();
        const auto lot = [&](const char* expr, const char* kind, const char* caption, int width, int decimals, QWidget* target,
                             int order, const QString& second = {}) {
            sbDic_AddDef(mLotDefs[i], QLatin1String(expr), QLatin1String(kind), QString::fromUtf8(caption), width, decimals, n,
                         target, order, second, target != nullptr);
        };
        lot("B.YARN_GROUP_NAME", "C", "원사구분", 8, 0, nullptr, 1);
        lot("B.YARN_NAME", "C", "원사명", 25, 0, nullptr, 2);
        lot("A.LOT_NO", "C", "LOT_NO", 15, 0, panel[i].Lot_No, 3);
        lot("A.BRAND", "C", "브랜드", 15, 0, nullptr, 4);
        lot("YARN_KG", "F", "중량", 10, 2, nullptr, 5, QStringLiteral("SUM(A.STOCK_KG)"));
        lot("BOX_CNT", "F", "박스", 8, 0, nullptr, 6, QStringLiteral("SUM(A.BOX_CNT)"));
    }
}

// The order of this table fixes the column numbers used elsewhere: the enum at the top, the tick
// column, and the bare 6, 9, 21 and 22 in sbDeleteTicked. It also has to follow the field order of
// the grid query, whose next field after these 24 is the stamp.
void KNTI0210::sbSS_ColumnInit()
{
    mColumns.clear();
    int n = 0;
    struct Col {
        const char *column, *header, *kind;
        int width, length;
        bool hidden = false;
    };
    const Col cols[] = {
        {"A.FT_CODE", "FT_CODE", "C", 8, 8, true},      {"A.FT_NAME", "생산과", "C", 7, 8},
        {"MACH_CODE", "MACH_CODE", "C", 8, 8, true},    {"B.MACH_NAME", "호기", "C", 4, 8},
        {"I.STYLE_NO", "STYLE NO", "C", 12, 50},  {"COM_CODE", "거래처코드", "C", 8, 8, true},
        {"C.SNAME", "거래처명", "C", 7, 30},      {"WS_NAME", "원단명", "C", 27, 100},
        {"NAME_NO", "콤보순번", "C", 4, 4, true},       {"GUBUN_NAME", "콤보명", "C", 18, 50},
        {"ORD_SERL", "순번", "F", 3, 4},          {"DAY_GUBUN", "GUBUN", "C", 8, 2, true},
        {"DN_NAME", "주야", "C", 3, 4},           {"B.WORK_TIME", "작업시간", "C", 4, 3},
        {"TG_CODE", "원단코드", "C", 8, 4, true},       {"E.TG_NAME", "원단", "C", 6, 30},
        {"B.LOT_NO", "LOT NO", "C", 6, 12},       {"ORDER_DATE", "생산일", "C", 9, 10},
        {"H.EMP_KNAME", "작업자", "C", 8, 30},    {"CHK", "V", "H", 2, 2},
        {"B.PO_NO", "PO_NO", "C", 8, 10, true},         {"B.WS_SERL", "WS_SERL", "F", 2, 3, true},
        {"B.SMP_NO", "SMP_NO", "C", 8, 10, true},       {"B.BODY_GUBUN", "BODY_GUBUN", "C", 8, 10, true},
    };
    SS->setMaxCols(int(std::size(cols)));
    for (const Col& col : cols)
        sbSS_AddColumn(mColumns, *SS, QLatin1String(col.column), QString::fromUtf8(col.header), QLatin1String(col.kind), {}, col.width,
                       col.length, 0, FLD_DISPLAY | (col.hidden ? FLD_HIDDEN : 0), n);
    // Leaves one blank row standing until the first listing; SS_Click recognises it by its empty
    // first cell and ignores it.
    SS->setMaxRows(1);
    sbSSClear(*SS, 0, 1, 1);
    for (int col : {1, 2, 3, 4, 7, 11, 12, 13, 14, 15, 16, 18, 20}) sbSSBlockAlign(*SS, col, col, -1, 2);
    for (int col = 1; col <= SS->MaxCols(); ++col) sbSSColLock(*SS, col);
    SS->setOperationMode(ss::OpModeRow);
    SS->setSelBackColor(controls::kChosenColor); // the order chosen stands in light yellow
    // The grid is read only: Tab leaves it.
    SS->setProcessTab(false);
    sbSSFitColWidthOnResize(*SS);
}

void KNTI0210::sbOrderCombo_Init()
{
    // Only departments marked INSIDE_BIT 'Y' are offered.
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT RTRIM(FT_CODE), RTRIM(FT_NAME) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y' ORDER BY FT_CODE"));
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT RTRIM(TG_CODE), RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP ORDER BY TG_CODE"));
}

// Reads the machines of the department again and keeps the one chosen, if it is still among them.
// The choice is taken from the code box before the refill, so a caller who wants a certain machine
// selected sets that box first, as fnLoadShift does.
void KNTI0210::sbMachineCombo_Fill()
{
    const QString chosen = CBOMACH_CODE->Text().trimmed();
    sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME,
                     QStringLiteral("SELECT RTRIM(MACH_CODE), RTRIM(MACH_NAME) FROM MK_MACHINE WHERE FT_CODE = ")
                         + fnSqlStr(CBOFT_CODE->Text().trimmed()) + QStringLiteral(" AND USE_YN = 'Y' ORDER BY ") + fnMachineOrderSql(QStringLiteral("MACH_NAME"), QStringLiteral("MACH_CODE")));
    // Stays -1 when nothing was chosen or the machine is not in the new list, for example after a
    // change of department; both boxes then show no choice.
    int index = -1;
    for (int k = 0; k < CBOMACH_CODE->ListCount() && !chosen.isEmpty(); ++k)
        if (CBOMACH_CODE->List(k).trimmed() == chosen) index = k;
    CBOMACH_CODE->setListIndex(index);
    CBOMACH_NAME->setListIndex(index);
}

// Decides who may change speeds and efficiency and reset the targets: a super user, or a user code
// listed in the setting, separated by commas. Blanks around an entry and upper or lower case do
// not count, so "a1, B2" admits A1 and b2. With an empty setting only super users pass.
bool KNTI0210::fnSettingsEditor() const
{
    if (fnIsSuperUser()) return true;
    const QStringList editors =
        platform::Settings::text(QStringLiteral("production/settingsEditors"), QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& e : editors)
        if (e.trimmed().toUpper() == gsUserCode.trimmed().toUpper()) return true;
    return false;
}

// The whole trimmed text must be the sample word. The answer selects the combination finder and
// the scope in which lots are searched.
bool KNTI0210::fnSampleMode() const { return TXTSTYLE_NO->Text().trimmed() == kSample; }

// Empties both panels and the shared area and makes them stand for no stored order. firstRate
// selects the first efficiency, "0", with which sbTargetCalc computes nothing; a row click passes
// false and leaves the efficiency without a choice.
void KNTI0210::sbPanelsClear(bool firstRate)
{
    // The department and the date are bound in both lists but stay: they choose the grid.
    const QString code = CBOFT_CODE->Text().trimmed();
    const QString date = dateText(DATORDER_DATE);
    // Clearing and restoring the date would otherwise list the grid again, and each emptied list
    // would start a target calculation.
    const QScopedValueRollback<bool> filling(mFilling, true);
    for (int i = 0; i < 2; ++i) {
        sbForm_Clear(mFields[i]);
        // An order's value outside the list stands as the lists' text, which no choice of an item
        // replaces: emptied first, so the cleared panel shows no minutes or efficiency of the last order.
        for (ComboBox* list : {panel[i].CHG_RATE, panel[i].WORK_TIME})
            if (list->ListIndex() < 0) list->setText({});
        panel[i].CHG_RATE->setListIndex(firstRate ? 0 : -1);
        panel[i].WORK_TIME->setListIndex(-1);
        // The shift letter is one of the bound fields just emptied, so each panel gets its own
        // back.
        panel[i].GUBUN->setText(i == 0 ? QStringLiteral("D") : QStringLiteral("N"));
        panel[i].CHKEND->setValue(0);
        // Stamp and serial belong together. If the serial stayed, the next save would aim at the
        // order that was loaded before.
        panel[i].readStamp.clear();
        panel[i].serial = 0;
    }
    TXTWS_NAME->setEnabled(false);
    // The shared boxes were emptied with each field list, so department and date go back only
    // after the loop.
    sbSelectDepartment(code);
    DATORDER_DATE->setText(date);
    sbForm_MarkClean();
}

// Resets the screen for a new order: today's date, the first department and its machines, an empty
// grid. The question about unsaved input is asked only once the screen is loaded. Users who are no
// settings editors find the speeds and the efficiency disabled.
void KNTI0210::Data_Insert()
{
    if (isLoaded() && !fnConfirmUnsaved()) return;
    sbPanelsClear();
    BTNSELECT->setCaption(QStringLiteral("전체 선택"));
    sbSSClearRows(*SS, 0);
    msMode = gsModeInsert;
    {
        // The reset lists nothing: the grid stays empty until the user queries or changes the date.
        const QScopedValueRollback<bool> filling(mFilling, true);
        // Today comes from the database clock, not from that of the workstation.
        DATORDER_DATE->setText(data::fnDatabaseTodayText());
    }
    DATORDER_DATE->setEnabled(true);
    if (CBOFT_NAME->ListCount() > 0) {
        CBOFT_NAME->setListIndex(0);
        CBOFT_CODE->setListIndex(0);
    }
    // Comes after the choice of the department, whose code the machine query reads.
    sbMachineCombo_Fill();
    const bool editor = fnSettingsEditor();
    for (Panel& P : panel) {
        P.Lot_No->setText({});
        for (QWidget* w : std::initializer_list<QWidget*>{P.TGT_RPM, P.RPM, P.CHG_RATE}) w->setEnabled(editor);
        // The work time is disabled for settings editors too; it changes when an order is loaded
        // or the panels are cleared.
        P.WORK_TIME->setEnabled(false);
    }
    CALC_ORDER->setVisible(editor);
    sbForm_MarkClean();
}

// Lists the machines of the department on the date. Both are checked first, each refusal in its
// own box, and the old listing stays on a refusal or a failed query. The result decides msMode:
// with no rows the screen is in insert mode, in which Data_del refuses.
void KNTI0210::fnDataSSQuery()
{
    if (CBOFT_CODE->Text().trimmed().isEmpty()) {
        box(QStringLiteral("생산과를 입력하십시오.     "), platform::MB_INFORMATION, QStringLiteral("조회확인"));
        return;
    }
    const QString date = dateText(DATORDER_DATE);
    if (date.isEmpty()) {
        box(QStringLiteral("생산일자를 입력하십시오.     "), platform::MB_INFORMATION, QStringLiteral("조회확인"));
        return;
    }
    if (!fnIsValidDate(date)) {
        sbShowDateMessage();
        return;
    }
    std::vector<db::Value> p;
    const QString sql = production::fnMachineOrderGridSql(date, CBOFT_CODE->Text().trimmed(), p);
    // The wait pointer covers the query alone and is taken back before an error box can open.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = mDb2->OpenResult(sql, p);
    QApplication::restoreOverrideCursor();
    if (!opened) {
        box(mDb2->ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    if (mDb2->EOF()) {
        sbSSClearRows(*SS, 1);
        msMode = gsModeInsert;
    } else {
        sbSS_FillFromResult(*mDb2, *SS, mColumns);
        // Every listed machine is read only in the pale yellow, the first row too: the blank row
        // the opening and the reset leave open and white is not carried into the listing.
        for (int col = 1; col <= SS->MaxCols(); ++col) sbSSColLock(*SS, col);
        msMode = gsModeQuery;
    }
    mDb2->MClose();
    // The department and the date chose the grid now listed: no order input for the unsaved-input
    // question of the row click that follows.
    for (QWidget* chosen : std::initializer_list<QWidget*>{CBOFT_CODE, CBOFT_NAME, DATORDER_DATE})
        controls::setUserEdited(chosen, false);
}

void KNTI0210::SS_Click(int col, int row)
{
    // A click on the header sorts by that column. The direction is one switch for the whole grid,
    // turned at each header click, so it also turns when another column is clicked.
    if (row == 0) {
        mSortDescending = !mSortDescending;
        SS->SortByColumn(col, mSortDescending ? 2 : 1);
        return;
    }
    if (row < 1) return;
    if (SS->MaxRows() == 1 && SS->GetText(1, 1).trimmed().isEmpty()) return;
    if (col == kTickCol) {
        // A machine line with neither style nor serial has no order that could be deleted, so it
        // takes no tick.
        if (SS->GetText(cStyle, row).trimmed().isEmpty() && SS->GetText(cSerl, row).trimmed().isEmpty()) return;
        SS->SetText(kTickCol, row, SS->GetText(kTickCol, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        return;
    }
    // A click elsewhere in the row replaces the panels' contents, so unsaved input is asked about
    // first. The panels are cleared even when the line has no serial; only a line with an order is
    // then loaded.
    if (!fnConfirmUnsaved()) return;
    sbPanelsClear(false);
    if (!SS->GetText(cSerl, row).trimmed().isEmpty()) fnDataQuery(row);
    sbForm_MarkClean();
}

// Fills one panel and the shared area with a stored order. Without a fabric, the order is found by
// date, machine, shift and exact serial. False with failed unset means that there is no such
// order; false with failed set means that the query failed, and the caller shows the text.
bool KNTI0210::fnLoadShift(int i, const QString& date, const QString& machine, const QString& shift, int serial,
                           const production::MachineOrder* fabric, std::optional<QString>* failed)
{
    const QScopedValueRollback<bool> filling(mFilling, true);
    std::vector<db::Value> p;
    QString sql = kOrderSelect + QStringLiteral("WHERE ") + data::fnOrderDateBound(QStringLiteral("H.ORDER_DATE"), date, p)
        + QStringLiteral(" AND H.MACH_CODE = ? AND H.DAY_GUBUN = ?");
    // Values are bound by position, so they are added in the order of the question marks: the
    // date's, machine, shift, the fabric's if given, and the serial last.
    p.insert(p.end(), {machine.toStdString(), shift.toStdString()});
    if (fabric) {
        // The other shift is numbered apart: its order of the fabric under any serial, the equal one first.
        sql += QStringLiteral(" AND ") + production::fnOrderFabricBound(QStringLiteral("H"), *fabric, p)
            + QStringLiteral(" ORDER BY CASE WHEN H.ORD_SERL = ? THEN 0 ELSE 1 END, H.ORD_SERL");
    } else {
        sql += QStringLiteral(" AND H.ORD_SERL = ?");
    }
    // The last mark in both forms. With a fabric it only sorts: for serial 3, an order numbered 3
    // comes first, otherwise the one with the lowest serial, and only that first row is read.
    p.emplace_back(static_cast<std::int64_t>(serial));
    if (!mDb->OpenResult(sql, p)) {
        *failed = mDb->ErrorText();
        return false;
    }
    if (mDb->EOF()) {
        mDb->MClose();
        return false;
    }
    // Department before machine, because the machine list is read for the department selected at
    // that moment.
    sbSelectDepartment(mDb->GData(0).trimmed());
    // Copied out while the result is still open. The numbers are positions in kOrderSelect: 19
    // work time, 20 efficiency, 33 the stamp, 13 the serial and 3 the machine.
    const QString workTime = mDb->GData(19), rate = mDb->GData(20), stamp = mDb->GData(33);
    const int stored = mDb->GData(13).trimmed().toInt();
    const QString machCode = mDb->GData(3).trimmed();
    // Set before the refill, which looks for exactly this text in the new list.
    CBOMACH_CODE->setText(machCode);
    sbMachineCombo_Fill();
    sbForm_FillFromResult(*mDb, mFields[i]);
    mDb->MClose();
    // Set once more as text after the general fill, since a stored value may be missing from the
    // list's items.
    panel[i].WORK_TIME->setText(workTime.trimmed());
    panel[i].CHG_RATE->setText(rate.trimmed());
    panel[i].readStamp = stamp;
    panel[i].serial = stored;
    // The machine as stored, whether or not it is still listed.
    if (CBOMACH_CODE->Text().trimmed() != machCode) {
        CBOMACH_CODE->AddItem(machCode);
        CBOMACH_CODE->setListIndex(CBOMACH_CODE->ListCount() - 1);
    }
    return true;
}

// Loads the clicked order first and then the other shift's order of the same fabric on that
// machine and date. A failure of either query ends the load with its message.
void KNTI0210::fnDataQuery(int row)
{
    const QString machine = SS->GetText(cMachCode, row).trimmed();
    const QString shift = SS->GetText(cShift, row).trimmed();
    const int serial = SS->GetText(cSerl, row).trimmed().toInt();
    // The order query is given the date with slashes, while a grid cell may show hyphens:
    // YYYY-MM-DD becomes YYYY/MM/DD.
    const QString date = SS->GetText(cDate, row).trimmed().replace(QLatin1Char('-'), QLatin1Char('/'));
    // The hourglass while the two orders load; a failure is told under the normal pointer.
    std::optional<data::WaitCursor> wait(std::in_place);
    std::optional<QString> failed;
    const auto fail = [&] {
        wait.reset();
        box(*failed, platform::MB_EXCLAMATION, gsMsgTitle());
    };
    // Only "N" is the night; another text counts as the day.
    const int clicked = shift == QLatin1String("N") ? 1 : 0;
    const bool found =
        fnLoadShift(clicked, date, machine, clicked == 0 ? QStringLiteral("D") : QStringLiteral("N"), serial, {}, &failed);
    if (failed) return fail();
    if (found) {
        // Reads back the boxes the first load has just filled, which gives the fabric to look for
        // in the other shift. It must therefore stay between the two loads.
        const production::MachineOrder fabric = fnOrder();
        // The returned value is not needed: a machine may have an order in one shift only, and the
        // other panel then stays cleared with serial 0.
        fnLoadShift(1 - clicked, date, machine, clicked == 0 ? QStringLiteral("N") : QStringLiteral("D"), serial, &fabric, &failed);
        if (failed) return fail();
        // The condition area is shared: the last fill wins, and both orders knit the same fabric;
        // only the serial may differ, and the box shows the clicked order's.
        DATORDER_DATE->setText(dateText(DATORDER_DATE).replace(QLatin1Char('-'), QLatin1Char('/')));
        TXTSERL->setText(QString::number(panel[clicked].serial));
    }
    wait.reset();
    msMode = gsModeQuery;
    DATORDER_DATE->setEnabled(true);
}

// Works out count, rolls and kilograms of one panel from its settings. When a setting is missing,
// zero or no number, it returns and the targets shown before stay as they are.
void KNTI0210::sbTargetCalc(int i)
{
    Panel& P = panel[i];
    // The tests compare texts, so they depend on the decimals of the boxes: zero reads "0.00" in
    // the roll weight with its two decimals and "0" in the count per roll with none.
    if (P.ROLL_KG->Text().trimmed() == QLatin1String("0.00") || P.UNIT_COUNT->Text().trimmed() == QLatin1String("0")
        || P.WORK_TIME->Text().trimmed().isEmpty() || P.CHG_RATE->Text().trimmed().isEmpty()
        || P.CHG_RATE->Text().trimmed() == QLatin1String("0"))
        return;
    bool a = false, b = false, c = false, d = false, e = false;
    // The target speed is what enters the calculation, not the running speed of the RPM box.
    const double rpm = fnNumberValue(P.TGT_RPM->Text().trimmed(), &a);
    const double minutes = fnNumberValue(P.WORK_TIME->Text().trimmed(), &b);
    const double rate = fnNumberValue(P.CHG_RATE->Text().trimmed(), &c);
    const double unit = fnNumberValue(P.UNIT_COUNT->Text().trimmed(), &d);
    const double kg = fnNumberValue(P.ROLL_KG->Text().trimmed(), &e);
    if (!a || !b || !c || !d || !e) return;
    const std::optional<production::OrderTargets> t = production::fnOrderTargets(rpm, minutes, rate, unit, kg);
    if (!t) return;
    P.THIS_COUNT->setText(QString::number(t->count));
    // Written with the two decimals of the box, so 12.5 rolls stand as "12.50".
    P.ROLL_CNT->setText(QString::number(t->rolls, 'f', 2));
    P.ORDER_KG->setText(QString::number(t->kilograms, 'f', 2));
}

// Gathers what is on the screen for the order writer, mostly as the texts typed; numbers are not
// checked here. Both shifts are filled in even if one is to be saved, and the caller says which is
// meant.
production::MachineOrder KNTI0210::fnOrder() const
{
    production::MachineOrder o;
    o.orderDate = dateText(DATORDER_DATE);
    o.machCode = CBOMACH_CODE->Text().trimmed();
    o.comCode = TxtCust_CODE->Text().trimmed();
    o.poNo = TXTPO_NO->Text().trimmed();
    o.styleNo = TXTSTYLE_NO->Text().trimmed();
    o.wsSerl = TXTWS_SERL->Text().trimmed();
    o.nameNo = TXTNAME_NO->Text().trimmed();
    o.tgCode = cboTG_Gubun->Text().trimmed();
    o.chimSu = TXTCHIM_SU->Text().trimmed();
    o.smpNo = TXTSMP_NO->Text().trimmed();
    o.bodyGubun = TXTBODY_GUBUN->Text().trimmed();
    // Taken from the combination box whatever the style; it is a file number only for a sample.
    o.sampleFileNo = TXTNAME_NAME->Text().trimmed();
    for (int i = 0; i < 2; ++i) {
        const Panel& P = panel[i];
        production::ShiftSettings& s = i == 0 ? o.day : o.night;
        s.rpm = P.RPM->Text();
        s.tgtRpm = P.TGT_RPM->Text();
        s.unitCount = P.UNIT_COUNT->Text();
        s.rollKg = P.ROLL_KG->Text();
        s.chgRate = P.CHG_RATE->Text();
        s.workTime = P.WORK_TIME->Text();
        s.lotNo = P.Lot_No->Text();
        s.workId = P.WORK_ID->Text();
        s.ended = P.CHKEND->Value() == 1;
        // Stamp and serial go along unseen by the user and tell the writer which stored order the
        // panel was loaded from; a serial of 0 stands for a new one.
        s.readStamp = P.readStamp;
        s.ordSerl = P.serial;
    }
    return o;
}

// 0 day, 1 night, 2 both.
bool KNTI0210::fnSave(int shifts)
{
    // The panel buttons and the toolbar both end here, so the right and the date window are
    // checked in one place. Nothing is written before both have passed.
    if (!fnRightGate(ScreenRight::Save)) return false;
    if (!fnCheckDateWindow(dateText(DATORDER_DATE), 7, 1, gsMsgSaveWord())) return false;
    const production::MachineOrder order = fnOrder();
    production::OrderSaveOptions options;
    // The writer calls back with a lot that is not in stock; Yes lets the save go on, another
    // answer does not.
    options.lotNotInStock = [](const QString& lot) {
        return box(production::fnLotQuestionText(lot), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("LOT_NO 확인"))
            == platform::ID_YES;
    };
    // The form save's own question, OK or Cancel, for a new order or a stored one.
    bool lastStored = false; // the last order asked for: the status line names its kind of save
    options.confirm = [&lastStored](bool stored) {
        // Called for an order about to be written, with whether it is already stored. If both
        // shifts are asked about, the later answer decides the wording of the status line.
        lastStored = stored;
        return stored ? data::fnAskBeforeWrite(gsMsg(14), QStringLiteral("자료수정"), gsMsg(17)) == data::Asked::Go
                      : data::fnAskBeforeWrite(gsMsg(6), QStringLiteral("자료입력"), gsMsg(9)) == data::Asked::Go;
    };
    int day = 0, night = 0;
    production::OrderMessage message;
    const production::OrderShifts which =
        shifts == 0 ? production::OrderShifts::Day : shifts == 1 ? production::OrderShifts::Night : production::OrderShifts::Both;
    if (!production::fnSaveMachineOrder(*mDb, order, which, gsUserCode, options, &day, &night, &message)) {
        sbOrderBox(message);
        return false;
    }
    // Each panel holds its saved order's serial, so a second save updates it; the box shows the
    // saved order's (the day's of a both-shift save).
    const int serial = shifts == 1 ? night : day;
    if (serial > 0) TXTSERL->setText(QString::number(serial));
    if (day > 0) panel[0].serial = day;
    if (night > 0) panel[1].serial = night;
    // The stamps in the panels date from before the save. They are read again so that the next
    // save or delete carries the current ones, and only after the serials are set, because a panel
    // with serial 0 is skipped.
    sbReadStamps();
    msMode = gsModeQuery;
    sbMarkSaved();
    data::sbStatusLine(lastStored ? gsMsg(15) : gsMsg(7));
    fnDataSSQuery();
    return true;
}

void KNTI0210::sbReadStamps()
{
    for (int i = 0; i < 2; ++i) {
        if (panel[i].serial <= 0) continue;
        // When the read fails, the panel keeps the stamp it had and no box appears: the save
        // itself has already succeeded.
        QString stamp, why;
        if (production::fnOrderLineStamp(*mDb, dateText(DATORDER_DATE), CBOMACH_CODE->Text().trimmed(),
                                         i == 0 ? QStringLiteral("D") : QStringLiteral("N"), panel[i].serial, &stamp, &why))
            panel[i].readStamp = stamp;
    }
}

void KNTI0210::sbPanelSave(int i) { fnSave(i); }

// The toolbar saves both shifts in one call, while each panel's button saves its own.
void KNTI0210::Data_Save() { fnSave(2); }

void KNTI0210::sbSaveUnsaved()
{
    // A panel counts as used when it holds a stored order or names a worker. Both used gives 2,
    // the night alone 1, the day alone 0. With neither used the day is tried as well, so the
    // save's own checks give the answer.
    const auto used = [](const Panel& p) { return p.serial > 0 || !p.WORK_ID->Text().trimmed().isEmpty(); };
    const bool day = used(panel[0]), night = used(panel[1]);
    fnSave(day && night ? 2 : night ? 1 : 0);
}

// Deletes the orders the panels show, for both shifts together. It needs a loaded order: query
// mode and at least one serial above 0.
void KNTI0210::Data_del()
{
    const QString date = dateText(DATORDER_DATE);
    if (!fnCheckDateWindow(date, 1, 1, QStringLiteral("삭제"))) return;
    if (msMode != gsModeQuery || (panel[0].serial <= 0 && panel[1].serial <= 0)) {
        box(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    std::vector<production::OrderLineKey> keys;
    for (int i = 0; i < 2; ++i) {
        production::OrderLineKey k;
        k.orderDate = date;
        k.machCode = CBOMACH_CODE->Text().trimmed();
        k.dayGubun = i == 0 ? QStringLiteral("D") : QStringLiteral("N");
        k.ordSerl = panel[i].serial;
        k.comCode = TxtCust_CODE->Text().trimmed();
        k.poNo = TXTPO_NO->Text().trimmed();
        k.wsSerl = TXTWS_SERL->Text().trimmed();
        k.nameNo = TXTNAME_NO->Text().trimmed();
        // Looks for the sample word anywhere in the style, which is looser than the exact match of
        // fnSampleMode.
        k.sample = TXTSTYLE_NO->Text().contains(kSample);
        // A shift without an order still goes into the list, with serial 0 and no stamp.
        if (k.ordSerl > 0) k.readStamp = panel[i].readStamp;
        keys.push_back(k);
    }
    // A line with yarn issued or rolls produced is refused before the question, not after an OK;
    // the question is asked with the transaction rolled back, the delete then run again.
    const auto confirm = [] { return data::fnAskBeforeWrite(gsMsg(1), QStringLiteral("자료삭제"), gsMsg(4)) == data::Asked::Go; };
    if (!data::fnAskingFirst([&] { return fnDeleteLines(keys, production::OrderDeleteKind::Shown, QStringLiteral("자료삭제"), confirm); }))
        return;
    // The delete's outcome, not a Cancel answered before it, stays on the status line.
    data::sbStatusLine(gsMsg(2));
    // Clears before listing: department and date survive the clear, so the same list comes back
    // without the deleted orders, and the panels no longer hold their serials.
    sbPanelsClear();
    msMode = gsModeInsert;
    fnDataSSQuery();
}

void KNTI0210::sbDeleteTicked()
{
    // This is a button of the screen itself, so it asks for the delete right before anything else.
    if (!fnRightGate(ScreenRight::Delete)) return;
    const QString date = dateText(DATORDER_DATE);
    if (!fnCheckDateWindow(date, 1, 1, QStringLiteral("삭제"))) return;
    if (box(gsMsg(1), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("자료 전체 삭제")) != platform::ID_YES) return;
    std::vector<production::OrderLineKey> keys;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(kTickCol, r).trimmed() != QLatin1String("1")) continue;
        production::OrderLineKey k;
        k.orderDate = date;
        k.machCode = SS->GetText(cMachCode, r).trimmed();
        k.dayGubun = SS->GetText(cShift, r).trimmed();
        k.ordSerl = SS->GetText(cSerl, r).trimmed().toInt();
        // The bare numbers are places in the column table of sbSS_ColumnInit: 6 customer, 9
        // combination number, 21 PO_NO and 22 WS_SERL.
        k.comCode = SS->GetText(6, r).trimmed();
        k.poNo = SS->GetText(21, r).trimmed();
        k.wsSerl = SS->GetText(22, r).trimmed();
        k.nameNo = SS->GetText(9, r).trimmed();
        k.sample = SS->GetText(cStyle, r).contains(kSample);
        // The line's stamp as the grid read it (the field past its columns).
        if (const controls::RowImage* image = SS->RowImage(r); image && image->read.size() > kStampField)
            k.readStamp = image->read[kStampField];
        // A ticked line without a serial has no stored order and is left out.
        if (k.ordSerl > 0) keys.push_back(k);
    }
    // No further question is passed on, since the Yes above covers all ticked lines. After a
    // refusal the grid and its ticks stay as they are.
    if (!fnDeleteLines(keys, production::OrderDeleteKind::Ticked, QStringLiteral("삭제완료"))) return;
    // The order the panels show, deleted with the ticked ones, leaves them as the toolbar delete
    // does: a save from panels still holding it would write the deleted order back as a new one.
    bool shownDeleted = false;
    // Serial, machine and shift must all agree. Serials are counted per shift, so number 2 of the
    // day and number 2 of the night are different orders.
    for (const production::OrderLineKey& k : keys)
        for (int i = 0; i < 2; ++i)
            if (panel[i].serial > 0 && k.ordSerl == panel[i].serial && k.machCode == CBOMACH_CODE->Text().trimmed()
                && k.dayGubun == (i == 0 ? QLatin1String("D") : QLatin1String("N")))
                shownDeleted = true;
    if (shownDeleted) sbPanelsClear();
    fnDataSSQuery();
}

// The common end of both deletes: runs the writer and tells the outcome in a box, titled as the
// caller wishes. The caller clears and lists again only after true.
bool KNTI0210::fnDeleteLines(const std::vector<production::OrderLineKey>& keys, production::OrderDeleteKind kind,
                             const QString& doneTitle, const std::function<bool()>& confirm)
{
    production::OrderMessage m;
    if (!production::fnDeleteMachineOrders(*mDb, keys, kind, &m, confirm)) {
        sbOrderBox(m);
        return false;
    }
    box(gsMsg(2), platform::MB_OK, doneTitle);
    return true;
}

// Moves code and name to the same place in their lists. A code that is not listed, for instance an
// empty one, changes nothing.
void KNTI0210::sbSelectDepartment(const QString& code)
{
    for (int k = 0; k < CBOFT_CODE->ListCount(); ++k)
        if (CBOFT_CODE->List(k).trimmed() == code) {
            CBOFT_CODE->setListIndex(k);
            CBOFT_NAME->setListIndex(k);
        }
}

void KNTI0210::sbSelectAll()
{
    // The button's caption is the only memory of what the next click does, so the two texts here
    // and the reset in Data_Insert must stay alike.
    const bool select = BTNSELECT->Caption() == QStringLiteral("전체 선택");
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        // Selecting passes over machines without an order; clearing goes through all rows.
        if (select && SS->GetText(cSerl, r).trimmed().isEmpty()) continue;
        SS->SetText(kTickCol, r, select ? QStringLiteral("1") : QStringLiteral("0"));
    }
    BTNSELECT->setCaption(select ? QStringLiteral("전체 해제") : QStringLiteral("전체 선택"));
}

// Has the work times and targets of the whole department recalculated for the date in one
// transaction, so that a failure part way leaves no machine changed. The editor check is made
// again here, besides the hidden button.
void KNTI0210::sbTargetReset()
{
    if (!fnSettingsEditor()) return;
    const QString date = dateText(DATORDER_DATE);
    if (!fnIsValidDate(date)) {
        sbShowDateMessage();
        return;
    }
    QString why;
    bool ok = mDb->BeginTrans();
    if (ok) ok = production::fnCalcWorkTimeDepartment(*mDb, date, CBOFT_CODE->Text().trimmed(), &why);
    else why = mDb->ErrorText();
    if (ok) ok = mDb->CommitTrans();
    if (!ok) {
        // The error text is fetched before the rollback, which is a statement of its own on the
        // same session and could replace it.
        if (why.isEmpty()) why = mDb->ErrorText();
        mDb->RollbackTrans();
        box(gsMsgNotSaved() + QStringLiteral("\n") + why, platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
        return;
    }
    fnDataSSQuery();
}

// ---- lookups ----

void KNTI0210::sbCustomerFind()
{
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
               kCustomerCondition, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27,
               txtCust_NAME, true, QStringLiteral("N"), QStringLiteral("C"), 0);
}

// Turns a typed customer name into its code: first by a direct match, then through the finder on
// names beginning with the text. Returns true only if no code came out and the box was emptied and
// focused again, so that the caller can hold the Enter back. An empty name is no error: it drops
// the code and returns false.
bool KNTI0210::sbCustomerLookup()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2,
                 kCustomerCondition, true);
    if (TxtCust_CODE->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   kCustomerCondition + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"),
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, txtCust_NAME,
                   true, QStringLiteral("E"), QStringLiteral("N"), 0);
    if (!TxtCust_CODE->Text().trimmed().isEmpty()) return false;
    txtCust_NAME->setText({});
    txtCust_NAME->setFocus();
    return true;
}

void KNTI0210::sbStyleFind()
{
    // Kept to tell a new choice from the same one: choosing the same style again leaves fabric and
    // combination alone. By F9 the key has already been emptied in KeyDown, so a style chosen that
    // way counts as new.
    const QString before = TXTPO_NO->Text();
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               production::fnOrderStyleCondition(TxtCust_CODE->Text()), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO_NO"), 5,
               QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true, QStringLiteral("N"), QStringLiteral("E"), 0);
    if (!TXTPO_NO->Text().trimmed().isEmpty() && TXTPO_NO->Text() != before)
        for (cText* b : {TXTWS_NAME, TXTWS_SERL, TXTNAME_NO}) b->setText({});
}

// Works like sbCustomerLookup, for a style within the customer's condition, and returns true in
// the same case. The finder is wider here: it offers styles that contain the typed text anywhere.
bool KNTI0210::sbStyleLookup()
{
    const QString style = TXTSTYLE_NO->Text().trimmed();
    if (style.isEmpty()) {
        TXTPO_NO->setText({});
        return false;
    }
    const QString condition = production::fnOrderStyleCondition(TxtCust_CODE->Text());
    // Switched off while the direct match writes the key, so that the rule does not change the
    // style text under the lookup. It is on again before the finder opens.
    mPoRuleOff = true;
    const int found = fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                                   QStringLiteral("STYLE_NO"), 2, condition, true);
    mPoRuleOff = false;
    if (found > 0) {
        // The fabric belonged to the style before, so it goes as soon as a key is found.
        for (cText* b : {TXTWS_NAME, TXTWS_SERL}) b->setText({});
        return false;
    }
    fnCodeFind(QStringLiteral("STYLE NO 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               condition + QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%'"), QStringLiteral("A"),
               TXTPO_NO, QStringLiteral("PO_NO"), 8, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true, QStringLiteral("N"),
               QStringLiteral("N"), 0);
    if (!TXTPO_NO->Text().trimmed().isEmpty()) {
        for (cText* b : {TXTWS_NAME, TXTWS_SERL}) b->setText({});
        return false;
    }
    TXTSTYLE_NO->setText({});
    TXTSTYLE_NO->setFocus();
    return true;
}

// Opens the finder for a sample or for a worksheet's combination, depending on the style box. The
// fabric name is emptied first, so after a cancelled finder no old fabric stands beside the text.
void KNTI0210::sbCombinationFind()
{
    TXTWS_NAME->setText({});
    const QString label = TXTNAME_NAME->Text().trimmed();
    if (fnSampleMode()) {
        fnCodeFindMulti(mSampleDefs, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"),
                        QStringLiteral("FROM ") + production::fnSampleFinderFrom(TxtCust_CODE->Text(), label), QStringLiteral("A"), 1, false,
                        QStringLiteral("E"), 0);
        return;
    }
    // An ordinary order must not carry the keys of a sample chosen earlier, since fnOrder passes
    // them on as they stand.
    TXTSMP_NO->setText({});
    TXTBODY_GUBUN->setText({});
    // Offers only combinations with kilograms allotted to the own mill, which is '0001' or no
    // entry. If 120 are allotted to '0001' and 80 to a partner, the finder shows 120; a
    // combination given wholly to partners is missing from it.
    QString from = QStringLiteral(
        "FROM MK_WS_PATTERN D INNER JOIN (SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, SUM(ALLOC_KG) AS ORDER_KG FROM MK_WS_STYLE_SUB "
        "WHERE ISNULL(SUBCON_COM, '0001') = '0001' GROUP BY PO_NO, COM_CODE, WS_SERL, NAME_NO HAVING SUM(ALLOC_KG) > 0) C "
        "ON C.PO_NO = D.PO_NO AND C.COM_CODE = D.COM_CODE AND C.WS_SERL = D.WS_SERL AND C.NAME_NO = D.NAME_NO "
        "LEFT JOIN MK_WORKSHEET A ON A.PO_NO = D.PO_NO AND A.COM_CODE = D.COM_CODE AND A.WS_SERL = D.WS_SERL "
        "LEFT JOIN MK_TEXTILE_GROUP B ON B.TG_CODE = A.TG_CODE "
        "WHERE D.PO_NO = ") + fnSqlStr(TXTPO_NO->Text().trimmed()) + QStringLiteral(" AND D.COM_CODE = ")
        + fnSqlStr(TxtCust_CODE->Text().trimmed());
    // The label is the number, a bracket and the name, as in "2)NAVY", and it is matched from its
    // beginning: "2)" finds it, "NAVY" does not.
    if (!label.isEmpty())
        from += QStringLiteral(" AND LTRIM(RTRIM(CONVERT(CHAR(3), D.NAME_NO))) + ')' + D.GUBUN_NAME LIKE '") + fnSqlLikeText(label)
            + QStringLiteral("%'");
    fnCodeFindMulti(mComboDefs, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_PATTERN"), from, QStringLiteral("A"), 0, false,
                    QStringLiteral("E"), 0);
}

// Lets the user choose a lot from the stock that fits the customer, style and combination on the
// screen. For a sample the finder's choice stands as it is and a cancel keeps the box; otherwise a
// cancel empties the box.
void KNTI0210::sbLotFind(int i)
{
    const production::LotScope scope{TxtCust_CODE->Text(), TXTPO_NO->Text(), TXTWS_SERL->Text(), TXTNAME_NO->Text(),
                                     fnSampleMode(), TXTNAME_NAME->Text()};
    const bool chosen = fnCodeFindMulti(mLotDefs[i], QStringLiteral("자료찾기"),
                                        scope.sample ? QStringLiteral("SMP_MAIN") : QStringLiteral("MK_WS_PATTERN"),
                                        QStringLiteral("FROM ") + production::fnLotFinderFrom(scope), QStringLiteral("A"), 1, false, QStringLiteral("E"), 0,
                                        QStringLiteral(" "));
    if (scope.sample) return;
    if (!chosen) {
        panel[i].Lot_No->setText({});
        return;
    }
    // The chosen lot is not taken over directly: fnPickLot gets it with the order date, and its
    // answer goes into the box.
    panel[i].Lot_No->setText(production::fnPickLot(scope, dateText(DATORDER_DATE), panel[i].Lot_No->Text().trimmed()));
}

// Checks a typed lot against the stock when Enter is pressed. A negative count means that the
// query failed: the reason is shown and the lot stays. Zero refuses the lot and empties the box; a
// count above zero passes without a word.
void KNTI0210::sbLotCheck(int i)
{
    const production::LotScope scope{TxtCust_CODE->Text(), TXTPO_NO->Text(), TXTWS_SERL->Text(), TXTNAME_NO->Text(),
                                     fnSampleMode(), TXTNAME_NAME->Text()};
    const QString lot = panel[i].Lot_No->Text();
    QString why;
    const int count = production::fnLotStockCount(*mDb2, scope, lot, &why);
    if (count < 0) {
        box(why, platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    if (count == 0) {
        box(QStringLiteral("LOT_NO ") + lot + QStringLiteral("는 창고재고가 존재하지 않습니다. "), platform::MB_EXCLAMATION,
            QStringLiteral("LOT_NO 오류"));
        panel[i].Lot_No->setText({});
    }
}

void KNTI0210::sbWorkerFind(int i, bool afterName)
{
    QString condition = production::fnWorkerCondition();
    // Only the lookup of a typed name narrows the list to names that begin with it; F9 and the
    // box's own finder request show all workers the condition admits.
    if (afterName)
        condition += QStringLiteral("\r\nAND EMP_KNAME LIKE '") + fnSqlLikeText(panel[i].WORK_NAME->Text().trimmed())
            + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("작업자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("ltrim(rtrim(EMP_code))"),
               QStringLiteral("ltrim(rtrim(EMP_Kname))"), condition, QStringLiteral("A"), panel[i].WORK_ID, QStringLiteral("작업자코드"),
               10, QStringLiteral("작업자명"), 27, panel[i].WORK_NAME, false, QStringLiteral("E"), QStringLiteral("N"), 0);
}

// Gives a typed name its worker code, and writes the name back as it is stored.
void KNTI0210::sbWorkerLookup(int i)
{
    const auto found = production::fnWorkerByName(*mDb2, panel[i].WORK_NAME->Text());
    if (found) {
        panel[i].WORK_ID->setText(found->first);
        panel[i].WORK_NAME->setText(found->second);
        return;
    }
    // Emptied before the finder opens, so that closing it without a choice leaves no earlier
    // worker's code under the new name.
    panel[i].WORK_ID->setText({});
    sbWorkerFind(i, true);
}
