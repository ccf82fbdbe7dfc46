/*
 * Builds and runs the entry screen for fabric shipment invoices: a header and order line on top, a
 * roll grid below, and a side panel for sample yarn. A name box settles its hidden or neighbouring
 * code by a direct lookup first and by a finder window when that gives nothing, and the code's own
 * Change writes the name back. What was chosen for customer, style and combination decides which
 * lots, ship-tos and knitters can be found next. The lists mHeader and mLine tie the boxes to
 * database columns, while mode tells a new invoice from a stored one. Form_Load must prepare
 * sessions, field lists, grids and combos before sbNewInvoice, which resets them to the defaults.
 */
#include "fabric/invoices/KNTI0225.h"

#include <utility>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/main_window.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/grid/grid.h"
#include "controls/control_events.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/user_edit.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/shipment_lists.h"
#include "gridtools/number_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace {

// WHERE fragments handed to the lookups and finders. The shipper condition is also written out
// inside the finder calls of sbInput_FindRequest and sbInputName_Enter, so a change here has to be
// made there too, or the direct lookup and the finder would offer different people.
const QString kCustFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kShipperFilter = QStringLiteral(" USE_OX = '0' AND TEAM_CODE = '2060' ");
// Serves both as the text searched for in the style number (fnSampleStyle) and as the single entry
// of the lot list for a sample, filled in by sbLotList_Fill.
const QString kSample = QStringLiteral("샘플");

// Emptiness tests in this screen go through this, so a box holding nothing but blanks counts as
// empty.
QString trimmed(const controls::LineBox* box) { return box->Text().trimmed(); }

} // namespace

// The hand-entry screen itself: its roll grid takes typing, and it saves, finds, deletes and prints
// its invoices. The barcode screen builds on the same frame with a grid and operations of its own.
KNTI0225::KNTI0225() : KNTI0225(QStringLiteral("KNTI0225"), QStringLiteral("원단 출고 등록"))
{
    // The delegated constructor has finished by now, so SS exists and the hand-entry handlers can
    // be attached to it. A screen that starts from the other constructor keeps mHandEntry as it
    // was declared and attaches what it needs itself.
    mHandEntry = true;
    sbRollGrid_Connect();
}

// Builds the frame in two passes: first the widgets with their layouts, then the handlers. The
// handlers reach other boxes through members, so a box has to be created above before anything can
// fire into it. Nothing is read from the database by the building itself; sessions, field lists
// and defaults follow in Form_Load.
KNTI0225::KNTI0225(const QString& name, const QString& caption) : Screen(name)
{
    setCaption(caption);
    SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    QWidget* p = SSPanel2;
    const auto text = [&](QWidget* parent, const char* name, int length) {
        auto* b = new cText(parent);
        b->setObjectName(QLatin1String(name));
        b->setMaxLength(length);
        return b;
    };
    // A box with decimals also gets them fixed in its mask. TXTTOT_KG (8, 2) therefore has two
    // fixed places, while TXTROLLS (5, 0) has the fixed mask off.
    const auto number = [&](QWidget* parent, const char* name, int digits, int decimals) {
        auto* b = new cFloat(parent);
        b->setObjectName(QLatin1String(name));
        b->setMaxDigits(digits);
        b->setMaskDecimalPlaces(decimals);
        b->setMaskDecimalFixed(decimals > 0);
        return b;
    };
    const auto combo = [&](const char* name) {
        auto* b = new ComboBox(p);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    const auto button = [&](QWidget* parent, const char* name, const char* caption) {
        auto* b = new btnButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setCaption(QString::fromUtf8(caption));
        return b;
    };
    const auto option = [&](QWidget* group, const char* name, const QString& caption) {
        auto* o = new OptionButton(group);
        o->setObjectName(QLatin1String(name));
        o->setCaption(caption);
        return o;
    };
    // One parent widget for a set of option buttons, so the pair for shipment or return stands
    // apart from the pair for the entry mode.
    const auto group = [&](QWidget* parent) {
        auto* g = new QWidget(parent);
        auto* l = new QHBoxLayout(g);
        l->setContentsMargins(0, 0, 0, 0);
        return g;
    };

    // Header.
    TXTCHUL_YYMM = text(p, "TXTCHUL_YYMM", 7);
    TXTBOOK_NO = text(p, "TXTBOOK_NO", 2);
    TXTPAPER_NO = text(p, "TXTPAPER_NO", 10);
    DATCHULHA_DATE = new dDate(p);
    DATCHULHA_DATE->setObjectName(QStringLiteral("DATCHULHA_DATE"));
    QWidget* kind = group(p);
    OPTCHULGO = option(kind, "OPTCHULGO", QStringLiteral("출 고"));
    OPTBANIP = option(kind, "OPTBANIP", QStringLiteral("반 품"));
    kind->layout()->addWidget(OPTCHULGO);
    kind->layout()->addWidget(OPTBANIP);
    TXTINPUT_ID = text(p, "TXTINPUT_ID", 8);
    TXTINPUT_NAME = text(p, "TXTINPUT_NAME", 30);
    TXTGOT_NAME = text(p, "TXTGOT_NAME", 30);
    TXTTRUCK_FEE = number(p, "TXTTRUCK_FEE", 10, 0);
    TXTRCP_CNT = number(p, "TXTRCP_CNT", 4, 0);
    CHKFEE_GUBUN = new CheckBox(p);
    CHKFEE_GUBUN->setObjectName(QStringLiteral("CHKFEE_GUBUN"));
    CHKFEE_GUBUN->setCaption(QStringLiteral("청구"));
    TXTFEE_GUBUN = text(p, "TXTFEE_GUBUN", 1);
    CHKTAX_GUBUN = new CheckBox(p);
    CHKTAX_GUBUN->setObjectName(QStringLiteral("CHKTAX_GUBUN"));
    CHKTAX_GUBUN->setCaption(QStringLiteral("부가세"));
    TXTTAX_GUBUN = text(p, "TXTTAX_GUBUN", 1);
    TxtRack_No = text(p, "TxtRack_No", 10);
    TXTNOTE = new RichTextBox(p);
    TXTNOTE->setObjectName(QStringLiteral("TXTNOTE"));
    // The note panel writes four lines, each in its place (an empty first line too): all four show.
    TXTNOTE->setFixedHeight(4 * TXTNOTE->fontMetrics().lineSpacing() + 2 * TXTNOTE->frameWidth()
                            + 2 * int(TXTNOTE->document()->documentMargin()) + 6);
    TXTNOTE->installEventFilter(this);
    TXTNOTE->viewport()->installEventFilter(this);
    TXTROLLS = number(p, "TXTROLLS", 5, 0);
    TXTTOT_KG = number(p, "TXTTOT_KG", 8, 2);
    TXTTOT_ROLLS = number(p, "TXTTOT_ROLLS", 5, 0);
    btnFIND_STYLE = button(p, "btnFIND_STYLE", "출고정보 조회");
    QWidget* entry = group(p);
    OPTCUT = option(entry, "OPTCUT", QStringLiteral("컷트수"));
    OPTNOMAL = option(entry, "OPTNOMAL", QStringLiteral("일반"));
    entry->layout()->addWidget(OPTCUT);
    entry->layout()->addWidget(OPTNOMAL);
    btn = button(p, "btn", "열 추 가");

    // Order line.
    TxtCust_CODE = text(p, "TxtCust_CODE", 4);
    txtCust_NAME = text(p, "txtCust_NAME", 40);
    TXTPO_NO = text(p, "TXTPO_NO", 10);
    TXTSTYLE_NO = text(p, "TXTSTYLE_NO", 50);
    TXTGUBUN_NAME = text(p, "TXTGUBUN_NAME", 50);
    txtWS_NAME = text(p, "txtWS_NAME", 100);
    TXTWS_SERL = text(p, "TXTWS_SERL", 5);
    TXTNAME_NO = text(p, "TXTNAME_NO", 5);
    TXTWS_STYLE = text(p, "TXTWS_STYLE", 20);
    TXTSTEP = text(p, "TXTSTEP", 5);
    TXTSERL = text(p, "TXTSERL", 5);
    TXTSMP_STYLE = text(p, "TXTSMP_STYLE", 50);
    TXTSMP_NO1 = text(p, "TXTSMP_NO1", 30);
    TXTBODY_GUBUN = text(p, "TXTBODY_GUBUN", 4);
    cboTG_Gubun = combo("cboTG_Gubun");
    cboTG_Gubun1 = combo("cboTG_Gubun1");
    TxtChim_Cnt = number(p, "TxtChim_Cnt", 4, 0);
    FltLoop_F = number(p, "FltLoop_F", 4, 1);
    FltLoop_B = number(p, "FltLoop_B", 4, 1);
    FltLoop_T = number(p, "FltLoop_T", 4, 1);
    FltLoop_SP = number(p, "FltLoop_SP", 4, 1);
    TXTSUB_COM = text(p, "TXTSUB_COM", 4);
    TXTSUB_NAME = text(p, "TXTSUB_NAME", 40);
    CBOIPT_CODE = combo("CBOIPT_CODE");
    CBOIPT_NAME = combo("CBOIPT_NAME");
    TXTCHULHA_COM = text(p, "TXTCHULHA_COM", 4);
    TXTCHULHA_NAME = text(p, "TXTCHULHA_NAME", 40);
    cboLOT_NO = combo("cboLOT_NO");
    cboLOT_NO->setEditable(true);
    TXTLOT_NO = text(p, "TXTLOT_NO", 30);
    for (cText* finder : {txtCust_NAME, TXTSTYLE_NO, TXTINPUT_NAME, TXTGUBUN_NAME, TXTSUB_NAME, TXTCHULHA_NAME})
        finder->setIsdicbtn(true);
    // Hidden but not idle: these boxes carry codes that belong to a visible name or check box.
    // Lookups write them, the allocation and lot queries read TXTPO_NO, TXTWS_SERL and TXTNAME_NO,
    // and sbForm_FieldInit binds them to columns. Removing one as unused breaks those paths.
    for (cText* hidden : {TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TXTFEE_GUBUN, TXTTAX_GUBUN, TXTSMP_NO1, TXTBODY_GUBUN})
        hidden->setVisible(false);

    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    using controls::fnPairBox;
    using controls::sbFormRow;
    sbFormRow(g, 0, 0, QStringLiteral("송장번호"), fnPairBox(p, TXTCHUL_YYMM, fnPairBox(p, TXTBOOK_NO, TXTPAPER_NO, 30), 60));
    sbFormRow(g, 0, 1, QStringLiteral("일    자"), fnPairBox(p, DATCHULHA_DATE, kind, 100));
    sbFormRow(g, 0, 2, QStringLiteral("출 고 자"), fnPairBox(p, TXTINPUT_ID, TXTINPUT_NAME, 60));
    sbFormRow(g, 0, 3, QStringLiteral("인 수 자"), TXTGOT_NAME);
    sbFormRow(g, 1, 0, QStringLiteral("운 송 료"), TXTTRUCK_FEE);
    sbFormRow(g, 1, 1, QStringLiteral("영수증개수"), TXTRCP_CNT);
    sbFormRow(g, 1, 2, QStringLiteral("구르마 NO."), TxtRack_No);
    sbFormRow(g, 1, 3, QString(), fnPairBox(p, fnPairBox(p, CHKFEE_GUBUN, TXTFEE_GUBUN, 60), fnPairBox(p, CHKTAX_GUBUN, TXTTAX_GUBUN, 70), 70));
    sbFormRow(g, 2, 0, QStringLiteral("거래처명"), fnPairBox(p, TxtCust_CODE, txtCust_NAME, 45));
    sbFormRow(g, 2, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    sbFormRow(g, 2, 2, QStringLiteral("콤 보 명"), TXTGUBUN_NAME);
    sbFormRow(g, 2, 3, QStringLiteral("작 지 명"), fnPairBox(p, txtWS_NAME, TXTWS_STYLE, 140));
    sbFormRow(g, 3, 0, QStringLiteral("차수/순번"), fnPairBox(p, TXTSTEP, TXTSERL, 45));
    sbFormRow(g, 3, 1, QStringLiteral("샘플스타일"), TXTSMP_STYLE);
    sbFormRow(g, 3, 2, QStringLiteral("원단분류"), fnPairBox(p, cboTG_Gubun, cboTG_Gubun1, 75));
    sbFormRow(g, 3, 3, QStringLiteral("침      수"), TxtChim_Cnt);
    auto* loops = new QWidget(p);
    auto* ll = new QHBoxLayout(loops);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(2);
    for (const auto& [caption, box] : {std::pair{"Front", FltLoop_F}, {"Back", FltLoop_B}, {"Tuck", FltLoop_T}, {"SP", FltLoop_SP}}) {
        ll->addWidget(new QLabel(QLatin1String(caption), loops));
        ll->addWidget(box);
    }
    sbFormRow(g, 4, 0, QStringLiteral("Loop 장"), loops, 2);
    sbFormRow(g, 4, 2, QStringLiteral("편 직 처"), fnPairBox(p, TXTSUB_COM, TXTSUB_NAME, 45));
    sbFormRow(g, 4, 3, QStringLiteral("검 단 실"), fnPairBox(p, CBOIPT_CODE, CBOIPT_NAME, 50));
    sbFormRow(g, 5, 0, QStringLiteral("출 고 처"), fnPairBox(p, TXTCHULHA_COM, TXTCHULHA_NAME, 45));
    auto* lot = new QWidget(p);
    auto* lotLayout = new QHBoxLayout(lot);
    lotLayout->setContentsMargins(0, 0, 0, 0);
    // The lot combo and the lot text box share one cell of the form. TXTSTYLE_NO's Change shows
    // the text box for a sample style and the combo for any other.
    cboLOT_NO->setParent(lot);
    TXTLOT_NO->setParent(lot);
    lotLayout->addWidget(cboLOT_NO, 1);
    lotLayout->addWidget(TXTLOT_NO, 1);
    sbFormRow(g, 5, 1, QStringLiteral("LOT_NO"), lot);
    sbFormRow(g, 5, 2, QStringLiteral("비    고"), TXTNOTE, 2);
    sbFormRow(g, 6, 0, QStringLiteral("합    계"), fnPairBox(p, fnPairBox(p, TXTROLLS, new QLabel(QStringLiteral("절"), p), 60),
                                                           fnPairBox(p, TXTTOT_KG, new QLabel(QStringLiteral("Kg"), p), 80), 80));
    TXTTOT_ROLLS->setVisible(false);
    sbFormRow(g, 6, 1, QString(), entry);
    sbFormRow(g, 6, 2, QString(), fnPairBox(p, btn, btnFIND_STYLE, 90));

    // Lower panel.
    SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new Spread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    SSPanel13 = new QFrame(SSPanel1);
    SSPanel13->setObjectName(QStringLiteral("SSPanel13"));
    SSPanel13->setFrameShape(QFrame::StyledPanel);
    CHKSMP_NO = new CheckBox(SSPanel13);
    CHKSMP_NO->setObjectName(QStringLiteral("CHKSMP_NO"));
    CHKSMP_NO->setCaption(QStringLiteral("샘플 원사 입고"));
    TXTSMP_NO = text(SSPanel13, "TXTSMP_NO", 1);
    TXTSMP_NO->setVisible(false);
    SSPanel14 = new QFrame(SSPanel13);
    SSPanel14->setObjectName(QStringLiteral("SSPanel14"));
    CHKALL = new CheckBox(SSPanel14);
    CHKALL->setObjectName(QStringLiteral("CHKALL"));
    CHKALL->setCaption(QStringLiteral("전체보기"));
    TXTPO_NO2 = text(SSPanel14, "TXTPO_NO2", 10);
    TXTPO_NO2->setVisible(false);
    TXTSTYLE_NO2 = text(SSPanel14, "TXTSTYLE_NO2", 50);
    TXTSTYLE_NO2->setIsdicbtn(true);
    SS1 = new Spread(SSPanel14);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS2 = new Spread(SSPanel14);
    SS2->setObjectName(QStringLiteral("SS2"));
    BTNYARN_DEL = button(SSPanel14, "BTNYARN_DEL", "선택 삭제");
    auto* y = new QGridLayout(SSPanel14);
    y->setContentsMargins(2, 2, 2, 2);
    y->addWidget(CHKALL, 0, 0);
    y->addWidget(new QLabel(QStringLiteral("STYLE NO"), SSPanel14), 0, 1);
    y->addWidget(TXTSTYLE_NO2, 0, 2);
    y->addWidget(SS1, 1, 0, 1, 3);
    y->addWidget(SS2, 2, 0, 1, 3);
    y->addWidget(BTNYARN_DEL, 3, 2, Qt::AlignRight);
    auto* s13 = new QVBoxLayout(SSPanel13);
    s13->setContentsMargins(2, 2, 2, 2);
    s13->addWidget(CHKSMP_NO);
    s13->addWidget(SSPanel14, 1);
    auto* lower = new QHBoxLayout(SSPanel1);
    lower->setContentsMargins(6, 6, 6, 6);
    lower->addWidget(SS, 3);
    lower->addWidget(SSPanel13, 2);

    // The line memo panel, over the roll grid.
    SSPanel4 = new QFrame(SSPanel1);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setFrameShape(QFrame::Panel);
    SSPanel4->setFrameShadow(QFrame::Raised);
    SSPanel4->setAutoFillBackground(true);
    auto* m = new QGridLayout(SSPanel4);
    m->addWidget(new QLabel(QStringLiteral("열 메 모"), SSPanel4), 0, 0, 1, 5);
    auto* colours = new QWidget(SSPanel4);
    auto* cl = new QGridLayout(colours);
    cl->setContentsMargins(0, 0, 0, 0);
    // The buttons are stored in the order of fnLineColours, because sbLineMemo_Compose hands the
    // position of the chosen button to fnLineMemo. Sorting or skipping an entry here would write
    // another colour than the one clicked.
    for (const fabric::LineMemoOption& o : fabric::fnLineColours()) {
        lineColours.push_back(option(colours, o.name, o.caption));
        cl->addWidget(lineColours.back(), 0, int(lineColours.size()) - 1);
    }
    auto* marks = new QWidget(SSPanel4);
    auto* mk = new QGridLayout(marks);
    mk->setContentsMargins(0, 0, 0, 0);
    // The same rule of positions holds for the markings, which are the second argument of
    // fnLineMemo.
    for (const fabric::LineMemoOption& o : fabric::fnLineMarkings()) {
        lineMarkings.push_back(option(marks, o.name, o.caption));
        mk->addWidget(lineMarkings.back(), 0, int(lineMarkings.size()) - 1);
    }
    TXTLINE_MEMO = text(SSPanel4, "TXTLINE_MEMO", 50);
    BTNLINE_OK = button(SSPanel4, "BTNLINE_OK", "확    인");
    BTNLINE_CAN = button(SSPanel4, "BTNLINE_CAN", "취    소");
    m->addWidget(colours, 1, 0, 1, 5);
    m->addWidget(marks, 2, 0, 1, 5);
    m->addWidget(TXTLINE_MEMO, 3, 0, 1, 3);
    m->addWidget(BTNLINE_OK, 3, 3);
    m->addWidget(BTNLINE_CAN, 3, 4);
    controls::setTwips(SSPanel4, 600, 600, 9600, 2400);

    // The note panel, over the whole screen.
    SSPanel10 = new QFrame(this);
    SSPanel10->setObjectName(QStringLiteral("SSPanel10"));
    SSPanel10->setFrameShape(QFrame::Panel);
    SSPanel10->setFrameShadow(QFrame::Raised);
    SSPanel10->setAutoFillBackground(true);
    auto* nl = new QGridLayout(SSPanel10);
    nl->addWidget(new QLabel(QStringLiteral("※ 추가 끈묶음 기록"), SSPanel10), 0, 0, 1, 2);
    int row = 1;
    // One row of buttons for each group of fnNoteOptions. The group counts from 1 in the object
    // name and the button from 0, so the first button of the first group is OPT1_0 and the third
    // of the second group is OPT2_2. OPT keeps the groups and buttons in the same order, which
    // sbNoteMemo_Compose relies on for its indexes.
    for (std::size_t a = 0; a < fabric::fnNoteOptions().size(); ++a) {
        auto* arr = new QWidget(SSPanel10);
        auto* al = new QHBoxLayout(arr);
        al->setContentsMargins(0, 0, 0, 0);
        std::vector<OptionButton*> buttons;
        for (std::size_t i = 0; i < fabric::fnNoteOptions()[a].size(); ++i) {
            const QByteArray name = "OPT" + QByteArray::number(int(a) + 1) + "_" + QByteArray::number(int(i));
            buttons.push_back(option(arr, name.constData(), fabric::fnNoteOptions()[a][i]));
            al->addWidget(buttons.back());
        }
        al->addStretch();
        OPT.push_back(buttons);
        nl->addWidget(arr, row++, 0, 1, 2);
    }
    TXTMEMO = new RichTextBox(SSPanel10);
    TXTMEMO->setObjectName(QStringLiteral("TXTMEMO"));
    TXTMEMO->setMinimumHeight(80);
    // row has moved on by one for each option group. With three groups they take rows 1 to 3, the
    // memo text row 4, and the two buttons share row 5.
    nl->addWidget(TXTMEMO, row++, 0, 1, 2);
    btnButton1 = button(SSPanel10, "btnButton1", "확    인");
    btnButton2 = button(SSPanel10, "btnButton2", "취    소");
    nl->addWidget(btnButton1, row, 0);
    nl->addWidget(btnButton2, row, 1);
    controls::setTwips(SSPanel10, 1500, 1500, 10500, 5400);

    // Tab goes along the rows as the boxes stand, then into the roll grid.
    const std::vector<QWidget*> order{TXTCHUL_YYMM, TXTBOOK_NO, TXTPAPER_NO, DATCHULHA_DATE, OPTCHULGO, OPTBANIP, TXTINPUT_ID,
                                      TXTINPUT_NAME, TXTGOT_NAME, TXTTRUCK_FEE, TXTRCP_CNT, TxtRack_No, CHKFEE_GUBUN, CHKTAX_GUBUN,
                                      TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTGUBUN_NAME, txtWS_NAME, TXTWS_STYLE, TXTSTEP,
                                      TXTSERL, TXTSMP_STYLE, cboTG_Gubun, cboTG_Gubun1, TxtChim_Cnt, FltLoop_F, FltLoop_B,
                                      FltLoop_T, FltLoop_SP, TXTSUB_COM, TXTSUB_NAME, CBOIPT_CODE, CBOIPT_NAME, TXTCHULHA_COM,
                                      TXTCHULHA_NAME, cboLOT_NO, TXTLOT_NO, TXTNOTE, OPTCUT, OPTNOMAL, btn, btnFIND_STYLE, SS};
    controls::fnTabChain(order);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(SSPanel2);
    whole->addWidget(SSPanel1, 1);
    resize(1180, 720);
    // The input watch covers the header panel and the yarn panel. The two memo panels are not
    // among them, so their confirm handlers report a change themselves, through sbRollsTyped and
    // setUserEdited.
    watchInput(SSPanel2);
    watchInput(SSPanel13);
    // Insert, Save, Delete and Print as the user's rights give them, and Exit, on both screens: an
    // invoice is read through "출고정보 조회", and the print and delete say so when none is shown.
    setOfferedButtons({6, 7, 8, 9, 10});

    // Paired controls.
    cboTG_Gubun->Click = [this] { cboTG_Gubun1->setListIndex(cboTG_Gubun->ListIndex()); };
    cboTG_Gubun1->Click = [this] { cboTG_Gubun->setListIndex(cboTG_Gubun1->ListIndex()); };
    CBOIPT_CODE->Click = [this] { CBOIPT_NAME->setListIndex(CBOIPT_CODE->ListIndex()); };
    CBOIPT_NAME->Click = [this] { CBOIPT_CODE->setListIndex(CBOIPT_NAME->ListIndex()); };
    // Keeps a check box and its hidden "Y"/"N" box in step, whichever of them changes first. The
    // database column is bound to the text, so the text must end as one of the two letters. For
    // example, an empty text is not "Y" and differs from its flag value "N": "N" is written,
    // Change runs again, now finds text and value equal, and clears the check. The pointers are
    // captured by value because the handlers outlive this call.
    const auto flagPair = [](CheckBox* check, cText* flag) {
        check->Click = [check, flag] { flag->setText(check->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N")); };
        flag->Change = [check, flag] {
            const QString v = fabric::fnFlagValue(flag->Text());
            if (flag->Text().trimmed() != QLatin1String("Y") && flag->Text() != v) {
                flag->setText(v); // fires Change again with "N"
                return;
            }
            check->setValue(v == QLatin1String("Y") ? 1 : 0);
        };
    };
    flagPair(CHKFEE_GUBUN, TXTFEE_GUBUN);
    flagPair(CHKTAX_GUBUN, TXTTAX_GUBUN);
    // A tick means "Y" in the header field and hides the yarn lists below it. The panel is shown
    // again as soon as the tick is taken away.
    CHKSMP_NO->Click = [this] {
        TXTSMP_NO->setText(CHKSMP_NO->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
        SSPanel14->setVisible(CHKSMP_NO->Value() != 1);
    };
    // Fires for a date typed by the clerk and for one written by the program, so mode has to be
    // right before the program sets a date; see sbMonth_Follow.
    DATCHULHA_DATE->Change = [this] { sbMonth_Follow(); };
    OPTNOMAL->Click = [this] { sbEntryMode(); };
    OPTCUT->Click = [this] { sbEntryMode(); };
    // Going to a shipment empties book and paper number, so the fixed book of a return does not
    // stay behind, and opens both boxes for typing. The inspection room choice is dropped as well.
    OPTCHULGO->Click = [this] {
        CBOIPT_CODE->setListIndex(-1);
        CBOIPT_NAME->setListIndex(-1);
        CBOIPT_NAME->setEnabled(true);
        TXTBOOK_NO->setText(QString());
        TXTBOOK_NO->setEnabled(true);
        TXTPAPER_NO->setEnabled(true);
        TXTPAPER_NO->setText(QString());
    };
    // A return has the fixed book "R1". Both number boxes are locked, and a paper number typed
    // before for a shipment is removed with the switch.
    OPTBANIP->Click = [this] {
        TXTBOOK_NO->setText(QStringLiteral("R1"));
        TXTBOOK_NO->setEnabled(false);
        TXTPAPER_NO->setEnabled(false);
        TXTPAPER_NO->setText(QString());
    };
    // TXTLOT_NO is the box bound to the LOT_NO column; the combo is bound to nothing. A lot
    // therefore counts only once it has been copied there, which holds even while the text box is
    // hidden.
    cboLOT_NO->Click = [this] { TXTLOT_NO->setText(cboLOT_NO->Text()); };
    cboLOT_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn) cboLOT_NO_Enter();
    };
    cboLOT_NO->LostFocus = [this] { cboLOT_NO_Enter(); };

    // Header lookups.
    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1);
    };
    txtCust_NAME->FindRequest = [this] { sbCust_FindRequest(); };
    // Typing over the name drops the code at once. Without it the old customer code would stand
    // beside a new name until the box is left.
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCust_FindRequest();
        // an Enter answered in an emptied box (the name, or the style it dropped) does not move the focus on
        else if (key == vbKeyReturn && sbCustName_Enter()) key = 0;
    };
    txtCust_NAME->LostFocus = [this] { sbCustName_Enter(); };
    // A change to an ordinary style empties the cloth name, its serial and the sample style, since
    // they belong to the style before. Code that fills the style together with the order line has
    // to write the style first, or these lines wipe what it has just written. A sample style keeps
    // them, as its line comes from the sample finder.
    TXTSTYLE_NO->Change = [this] {
        const bool sample = fnSampleStyle();
        if (!sample) {
            txtWS_NAME->setText(QString());
            TXTWS_SERL->setText(QString());
            TXTSMP_STYLE->setText(QString());
            TXTSMP_NO->setText(QStringLiteral("N"));
        }
        TXTLOT_NO->setVisible(sample);
        cboLOT_NO->setVisible(!sample);
    };
    TXTSTYLE_NO->FindRequest = [this] { sbStyle_FindRequest(); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    // A key leaves the order number as it is: an edit of the style empties it at once (above), and
    // a key that changes no text (an arrow, F9, Enter) over a style left as chosen would have it
    // looked up again by its number, which takes the first style of that number.
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbStyle_FindRequest();
        else if (key == vbKeyReturn && sbStyle_Enter()) key = 0;
    };
    TXTSTYLE_NO->LostFocus = [this] { sbStyle_Enter(); };
    TXTINPUT_ID->Change = [this] {
        fnCodeToName(*TXTINPUT_ID, *TXTINPUT_NAME, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"),
                     QStringLiteral("emp_kname"), 1, kShipperFilter);
    };
    TXTINPUT_NAME->FindRequest = [this] { sbInput_FindRequest(); };
    sbNameEmptiesCode(TXTINPUT_NAME, TXTINPUT_ID);
    TXTINPUT_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbInput_FindRequest();
        else if (key == vbKeyReturn && sbInputName_Enter()) key = 0;
    };
    TXTINPUT_NAME->LostFocus = [this] { sbInputName_Enter(); };

    // The order line, ship-to and knitter.
    TXTGUBUN_NAME->FindRequest = [this] { TXTGUBUN_NAME_FindRequest(); };
    // A combination name typed over drops the combination chosen, which the save refuses empty.
    sbNameEmptiesCode(TXTGUBUN_NAME, TXTNAME_NO);
    // Enter always opens the finder here, unlike the customer and style boxes, which try a direct
    // lookup first. The combination brings further fields of the order line with it, and those
    // come through the finder.
    TXTGUBUN_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) TXTGUBUN_NAME_FindRequest();
    };
    // Captured by value in the handlers below, because this local is gone when they run.
    const QString outgo = QStringLiteral("OUTGO_COM = 'Y'");
    TXTCHULHA_COM->Change = [this, outgo] {
        fnCodeToName(*TXTCHULHA_COM, *TXTCHULHA_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1, outgo);
    };
    // On the code box, F9 opens the finder and Enter repeats the lookup of the name. The repeat
    // matters when the code text has not changed since, in which case no Change has run.
    TXTCHULHA_COM->KeyDown = [this, outgo](int& key, int) {
        if (key == vbKeyF9)
            fnCodeFind(QStringLiteral("출고처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), outgo,
                       QStringLiteral("A"), TXTCHULHA_COM, QStringLiteral("출고처코드"), 10, QStringLiteral("출고처명"), 27,
                       TXTCHULHA_NAME, false, QStringLiteral("N"), QStringLiteral("C"));
        else if (key == vbKeyReturn)
            fnCodeToName(*TXTCHULHA_COM, *TXTCHULHA_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1, outgo);
    };
    // An erased name takes its code with it at once, so that nothing saves a code whose name is
    // gone; leaving the box after the erase then does what leaving it with the code would have
    // done (the code emptied) and opens no search.
    sbNameEmptiesCode(TXTCHULHA_NAME, TXTCHULHA_COM, &shipToErased_);
    sbNameEmptiesCode(TXTSUB_NAME, TXTSUB_COM, &knitterErased_);
    TXTCHULHA_NAME->FindRequest = [this] { sbShipTo_Search(); };
    TXTCHULHA_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            sbShipTo_Search();
        } else if (key == vbKeyReturn) {
            const bool typed = !trimmed(TXTCHULHA_NAME).isEmpty();
            sbShipTo_NameEnter();
            // A name found nowhere and not chosen: the emptied box keeps the focus, and no leaving
            // of it opens the search a second time.
            if (typed && trimmed(TXTCHULHA_NAME).isEmpty() && TXTCHULHA_NAME->hasFocus()) {
                controls::spendKey(key);
            }
        }
    };
    TXTCHULHA_NAME->LostFocus = [this] { sbShipTo_NameCheck(); };
    // Read without the SUB_COM condition that the name check applies, so a stored knitter code
    // still finds its name when the party is not marked as a knitter.
    TXTSUB_COM->Change = [this] {
        fnCodeToName(*TXTSUB_COM, *TXTSUB_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1);
    };
    TXTSUB_NAME->FindRequest = [this] { sbKnitter_Search(); };
    TXTSUB_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) sbKnitter_Search();
    };
    TXTSUB_NAME->LostFocus = [this] { sbKnitter_NameCheck(); };

    // Memo panels.
    for (OptionButton* o : lineColours) o->Click = [this] { sbLineMemo_Compose(); };
    for (OptionButton* o : lineMarkings) o->Click = [this] { sbLineMemo_Compose(); };
    // What the memo panels write is the clerk's input, as if typed: closing over it asks.
    const auto lineMemo = [this](const QString& memo) {
        SSPanel4->setVisible(false);
        const int col = SS->ActiveCol(), row = SS->ActiveRow();
        if (SS->GetText(col, row) == memo) return;
        SS->SetText(col, row, memo);
        sbRollsTyped();
    };
    BTNLINE_OK->Click = [this, lineMemo] { lineMemo(TXTLINE_MEMO->Text().trimmed()); };
    BTNLINE_CAN->Click = [lineMemo] { lineMemo(QString()); };
    for (auto& arr : OPT)
        for (OptionButton* o : arr) o->Click = [this] { sbNoteMemo_Compose(); };
    // Shared by both buttons. The memo text and the option buttons are cleared here, so the panel
    // opens blank the next time. TXTNOTE itself is not touched, which is what makes the cancel
    // leave the note alone.
    const auto closeNote = [this] {
        SSPanel10->setVisible(false);
        TXTMEMO->setText(QString());
        for (auto& arr : OPT)
            for (OptionButton* o : arr) o->setValue(false);
    };
    btnButton1->Click = [this, closeNote] {
        const QString note = fabric::fnNoteText(TXTMEMO->Text());
        // The edit mark is set only for a real change of the note. setText alone is a write by the
        // program, hence the explicit mark after it.
        if (note != TXTNOTE->Text()) {
            TXTNOTE->setText(note);
            controls::setUserEdited(TXTNOTE, true);
        }
        closeNote();
    };
    btnButton2->Click = closeNote;

    // Sample yarn.
    TXTSTYLE_NO2->FindRequest = [this] { sbYarnOrder_Find(false); };
    sbNameEmptiesCode(TXTSTYLE_NO2, TXTPO_NO2);
    TXTSTYLE_NO2->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbYarnOrder_Find(false);
        else if (key == vbKeyReturn) sbYarnOrder_Find(true);
    };
    // Column 4 holds the boxes and column 5 the kilograms. Key and Change may both report the same
    // entry; SS1_Typed finds the row it wrote before and overwrites it, so the second call adds
    // nothing.
    SS1->KeyUp = [this](int&, int) {
        if (SS1->ActiveCol() == 4 || SS1->ActiveCol() == 5) SS1_Typed();
    };
    SS1->Change = [this](int col, int) {
        if (col == 4 || col == 5) SS1_Typed();
    };
    SS2->Click = [this](int, int row) { SS2_Reload(row); };
    BTNYARN_DEL->Click = [this] { BTNYARN_DEL_Click(); };
}

void KNTI0225::changeEvent(QEvent* event)
{
    // Opened again from the other menu entry while in front: the title shows the new caption.
    if (event->type() == QEvent::WindowTitleChange && isLoaded() && gfrmMain && gfrmMain->ActiveForm() == this)
        sbForm_TitleShow(Caption(), Name());
    Screen::changeEvent(event);
}

bool KNTI0225::eventFilter(QObject* watched, QEvent* event)
{
    // In a Qt scroll area the mouse press goes to the viewport and not to the box itself, so both
    // are watched. The press is passed on to the base class, which lets the box take its focus and
    // cursor as usual.
    if ((watched == TXTNOTE || watched == TXTNOTE->viewport()) && event->type() == QEvent::MouseButtonPress) {
        SSPanel10->raise();
        SSPanel10->setVisible(true);
    }
    return Screen::eventFilter(watched, event);
}

void KNTI0225::Form_Load()
{
    // The order matters. The field lists must exist before sbNewInvoice clears the boxes through
    // them, and the grids need their columns before the entry mode hides some of them. The combos
    // are filled before the defaults are written, and sbNewInvoice closes the sequence by marking
    // the state as saved.
    mDb = NewSession();
    mDb2 = NewSession();
    sbForm_DicInit();
    sbForm_FieldInit();
    sbGrids_Init();
    OPTNOMAL->setValue(true);
    OPTCUT->setValue(false);
    sbCombos_Fill();
    sbNewInvoice();
}

void KNTI0225::Form_Activate() { sbForm_Activate(); }

void KNTI0225::Form_KeyPress(int& KeyAscii)
{
    // The grids keep Enter for themselves; the base moves on from any other control.
    Screen::Form_KeyPress(KeyAscii);
}

void KNTI0225::sbForm_DicInit()
{
    // Built once here and reused by the multi-column finders: DicCombination and DicSample for the
    // order line, DicAllocation for ship-to and knitter.
    DicCombination = fabric::fnDicBuild(fabric::fnDicCombination(), this);
    DicSample = fabric::fnDicBuild(fabric::fnDicSample(), this);
    DicInvoice = fabric::fnDicBuild(fabric::fnDicInvoice(), this);
    DicAllocation = fabric::fnDicBuild(fabric::fnDicAllocation(), this);
}

// Fills the two binding lists afresh; the clear at the start lets sbNewInvoice call it again
// without doubling the entries. Both lists begin with the invoice key of month, book and paper
// number, since a line belongs to its invoice through them. Names read from joined tables are
// mostly added with the display flag, the codes beside them without it. A new box that is to be
// stored needs its entry here.
void KNTI0225::sbForm_FieldInit()
{
    mHeader.clear();
    mLine.clear();
    int n = 0;
    const int key = FLD_KEY, shown = FLD_DISPLAY;
    const auto h = [&](QWidget* c, const char* field, int flags) { sbForm_AddField(mHeader, c, QLatin1String(field), flags, n); };
    h(TXTCHUL_YYMM, "CHUL_YYMM", key);
    h(TXTBOOK_NO, "BOOK_NO", key);
    h(TXTPAPER_NO, "PAPER_NO", key);
    h(DATCHULHA_DATE, "CHULHA_DATE", 0);
    h(TXTINPUT_ID, "INPUT_ID", 0);
    h(TXTINPUT_NAME, "A.EMP_KNAME", shown);
    h(TXTTRUCK_FEE, "TRUCK_FEE", 0);
    h(TXTNOTE, "NOTE", 0);
    h(TXTGOT_NAME, "GOT_NAME", 0);
    // SMP_NO occurs in both lists from different boxes: here it is the "Y"/"N" flag of the sample
    // yarn check, in the line it comes from TXTSMP_NO1.
    h(TXTSMP_NO, "SMP_NO", 0);
    h(TXTFEE_GUBUN, "FEE_GUBUN", 0);
    h(TXTRCP_CNT, "RCP_CNT", 0);
    h(TXTTAX_GUBUN, "TAX_GUBUN", 0);
    h(TxtRack_No, "Rack_No", 0);
    // The numbering starts over, so the positions in mLine are counted apart from those in
    // mHeader.
    n = 0;
    const auto l = [&](QWidget* c, const char* field, int flags) { sbForm_AddField(mLine, c, QLatin1String(field), flags, n); };
    l(TXTCHUL_YYMM, "CHUL_YYMM", key);
    l(TXTBOOK_NO, "BOOK_NO", key);
    l(TXTPAPER_NO, "PAPER_NO", key);
    l(TXTPO_NO, "PO_NO", 0);
    l(TXTSTYLE_NO, "STYLE_NO", shown);
    l(TxtCust_CODE, "COM_CODE", 0);
    l(txtCust_NAME, "A.SNAME", shown);
    l(txtWS_NAME, "WS_NAME", 0);
    l(TXTWS_SERL, "WS_SERL", 0);
    l(TXTNAME_NO, "NAME_NO", 0);
    l(TXTGUBUN_NAME, "B.GUBUN_NAME", shown);
    l(TXTSTEP, "STEP", 0);
    l(cboTG_Gubun, "TG_CODE", 0);
    l(cboTG_Gubun1, "C.TG_NAME", shown);
    l(TXTSUB_COM, "SUB_COM", 0);
    l(TXTSUB_NAME, "D.SNAME", shown);
    l(CBOIPT_CODE, "IPT_CODE", 0);
    l(CBOIPT_NAME, "F.IPT_NAME", 0);
    l(TXTCHULHA_COM, "CHULHA_COM", 0);
    l(TXTCHULHA_NAME, "E.SNAME", 0);
    // The shipping date is bound in both lists to the one date box, so header and line carry the
    // same date.
    l(DATCHULHA_DATE, "CHULHA_DATE", 0);
    l(TXTLOT_NO, "LOT_NO", 0);
    l(FltLoop_F, "LL_F", 0);
    l(FltLoop_B, "LL_B", 0);
    l(FltLoop_T, "LL_T", 0);
    l(FltLoop_SP, "LL_SP", 0);
    l(TXTSMP_NO1, "SMP_NO", 0);
    l(TXTBODY_GUBUN, "BODY_GUBUN", 0);
}

void KNTI0225::sbCombos_Fill()
{
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT RTRIM(tg_code), RTRIM(tg_name) FROM mk_textile_group ORDER BY SORT_SEQ, TG_CODE"));
    // An inspection room without a USE_YN value counts as in use; the ISNULL keeps it in the list.
    sbCombo_FillPair(*CBOIPT_CODE, *CBOIPT_NAME,
                     QStringLiteral("SELECT RTRIM(IPT_code), RTRIM(IPT_name) FROM mk_INSPECT WHERE ISNULL(USE_YN, 'Y') = 'Y' ORDER BY IPT_code"));
}

void KNTI0225::sbGrids_Init()
{
    // Twelve columns make three production lines of four columns. Rows 1 to 15 take the rolls, row
    // 16 is the total and row 17 the memo. The column rule is set out in sbRollGrid_Layout.
    SS->setMaxCols(12);
    SS->setMaxRows(17);
    SS->setColWidth(0, 4.0);
    SS->setColWidth(1, 7.5);
    for (int c = 2; c <= 12; ++c) SS->setColWidth(c, 6.0);
    SS->SetRowLabel(16, QStringLiteral("계"));
    SS->SetRowLabel(17, QStringLiteral("메모"));
    for (int c = 1; c <= 12; ++c) sbSSCellColor(*SS, c, 17, 233, 243, 243);

    // One table for both yarn grids. The hidden columns carry keys: column 2 the yarn serial in
    // both, and the order number in column 6 of SS1 but in column 7 of SS2, because SS2 has its
    // delete check in column 6. Code copying between the grids must keep that shift.
    const struct Column {
        Spread* grid;
        int col;
        const char* caption;
        char kind; // T text, N whole number, K kilograms, C check box
        double width; // 0 hidden, -1 default
    } columns[] = {
        {SS1, 1, "STYLE NO", 'T', 10.25}, {SS1, 2, "SERL", 'T', 0},    {SS1, 3, "원사 명", 'T', 20.0},
        {SS1, 4, "BOX", 'N', 3.87},       {SS1, 5, "총중량(Kg)", 'K', 9.08}, {SS1, 6, "PO_NO", 'T', 0},
        {SS2, 1, "STYLE NO", 'T', 10.08}, {SS2, 2, "SERL", 'T', 0},    {SS2, 3, "원사 명", 'T', 18.0},
        {SS2, 4, "BOX", 'N', 3.37},       {SS2, 5, "총중량(KG)", 'K', -1}, {SS2, 6, "삭제", 'C', 3.62},
        {SS2, 7, "PO_NO", 'T', 0},
    };
    SS1->setMaxCols(6);
    SS1->setMaxRows(7);
    SS2->setMaxCols(7);
    SS2->setMaxRows(11);
    for (const Column& c : columns) {
        c.grid->SetText(c.col, 0, QString::fromUtf8(c.caption));
        if (c.kind == 'N' || c.kind == 'K') {
            sbSSCellFloatType(*c.grid, c.col, QString(), 8, c.kind == 'K' ? 2 : 0);
            c.grid->Col = c.col;
            // Row -1 addresses the whole column, so rows added later by setMaxRows are meant as
            // well.
            c.grid->Row = -1;
            c.grid->setTypeFloatMin(-99999999);
            c.grid->setTypeFloatMax(99999999);
        } else if (c.kind == 'C') {
            sbSSCellCheckType(*c.grid, c.col);
        }
        // A width of -1 passes both tests and leaves the grid's default width; 0 hides the column.
        if (c.width > 0) c.grid->setColWidth(c.col, c.width);
        if (c.width == 0) sbSSColHidden(*c.grid, c.col, true);
        // Text columns are locked. That leaves the boxes, the kilograms and the delete check for
        // typing, so style and serial, by which SS1_Typed matches rows, cannot be altered by hand.
        if (c.kind == 'T') {
            c.grid->Col = c.col;
            c.grid->Row = -1;
            c.grid->setLock(true);
        }
    }
}

// Gives the roll grid its captions, cell types, colours and locks for the present number of
// columns. It works from MaxCols, so it must run again after columns are added. Drawing is
// switched off at the start and on at the end.
void KNTI0225::sbRollGrid_Layout()
{
    SS->setReDraw(false);
    static const char* captions[] = {"비고", "호기코드", "호기", "중량"};
    for (int i = 1; i <= SS->MaxCols(); ++i) {
        // The remainder by four tells what a column is: 1 the machine code, 2 the machine, 3 the
        // weight, 0 the remark. Column 7 gives 3, so it is the weight of the second line and takes
        // numbers; column 8 gives 0 and is that line's remark. captions is ordered by this
        // remainder, which is why the remark comes first in it.
        const int k = i % 4;
        SS->SetText(i, 0, QString::fromUtf8(captions[k]));
        SS->Col = i;
        SS->Col2 = i;
        SS->Row = 1;
        SS->Row2 = 16;
        // While BlockMode is on, the settings go to the block from row 1 to 16 of this column. It
        // has to be off before the memo row is formatted below, or the alignment of row 17 would
        // go to the block instead.
        SS->BlockMode = true;
        SS->setCellType(ss::CellTypeEdit);
        if (k == 2 || k == 0) SS->setTypeEditCharSet(ss::CharSetAlphanumeric);
        if (k == 3) SS->setTypeEditCharSet(ss::CharSetNumeric);
        SS->setTypeHAlign(k == 0 ? ss::HAlignLeft : ss::HAlignRight);
        SS->BlockMode = false;
        if (k == 0) SS->setColWidth(i, 10.0);
        SS->Row = 17;
        SS->setTypeHAlign(k == 1 || k == 2 ? ss::HAlignCenter : ss::HAlignLeft);
        // Shows the column first whatever the mode was; the loop near the end hides the machine
        // code columns again for the normal mode.
        SS->setColHidden(false);
    }
    for (int i = 1; i <= SS->MaxCols(); ++i) {
        // The total row is coloured and locked after the block above has given it the type of the
        // roll cells, so these settings are the ones that stay.
        sbSSCellColor(*SS, i, 16, 255, 255, 215);
        sbSSCellLock(*SS, i, 16);
        // The memo row is one band across every line, those "열 추 가" adds too.
        sbSSCellColor(*SS, i, 17, 233, 243, 243);
    }
    if (OPTNOMAL->Value())
        for (int i = 1; i <= SS->MaxCols(); i += 4) sbSSColHidden(*SS, i, true);
    SS->setReDraw(true);
}

// Returns to three lines, dropping columns added for a longer invoice, and empties rolls, totals
// and memos. The layout that follows also switches the drawing back on, so nothing here needs to
// do it.
void KNTI0225::sbRollGrid_Reset()
{
    SS->setReDraw(false);
    SS->setMaxCols(12);
    SS->ClearRange(1, 1, SS->MaxCols(), SS->MaxRows(), true);
    sbRollGrid_Layout();
}

// The machine code columns 1, 5, 9 and so on are seen in the cut-count mode only. They are hidden,
// not emptied, so switching back and forth loses no entry.
void KNTI0225::sbEntryMode()
{
    const bool normal = OPTNOMAL->Value();
    for (int i = 1; i <= SS->MaxCols(); ++i)
        if (i % 4 == 1) sbSSColHidden(*SS, i, normal);
}

// The month of a new invoice follows its date; a stored invoice's month is its key and stays (the
// save refuses a date moved out of it).
void KNTI0225::sbMonth_Follow()
{
    // The first seven characters of the date text are year and month, just what the month box can
    // hold.
    if (mode != gsModeQuery) TXTCHUL_YYMM->setText(DATCHULHA_DATE->Text().left(7));
}

// The place where mode is changed, so that the lock on the shipment and return buttons goes with
// it. Setting the member directly would leave the buttons as they were for the mode before.
void KNTI0225::sbSetMode(const QString& newMode)
{
    mode = newMode;
    // A stored invoice keeps its key: shipment or return is chosen for a new one only.
    const bool stored = mode != gsModeInsert;
    OPTCHULGO->setEnabled(!stored);
    OPTBANIP->setEnabled(!stored);
}

void KNTI0225::Data_Insert()
{
    // A refusal leaves the invoice on the screen as it is; nothing has been cleared at this point.
    if (!fnConfirmUnsaved()) return;
    sbNewInvoice();
}

void KNTI0225::Data_SSInsert() { sbSetMode(gsModeInsert); }

// Puts the screen into the state of an empty new invoice. Many of these writes fire handlers, so
// the order carries meaning: the mode comes first, codes fill their names through Change, and the
// entry mode is set before the roll grid is laid out. It asks nothing, so a caller with a clerk's
// input on the screen must ask first, as Data_Insert does.
void KNTI0225::sbNewInvoice()
{
    // Before the date is written: in the query mode sbMonth_Follow would leave the month box
    // alone, and the new invoice would have no month or the old one.
    sbSetMode(gsModeInsert);
    // The stamp belongs to the invoice read before; a new invoice has none to compare with.
    mReadStamp.clear();
    sbForm_Clear(mHeader);
    sbForm_Clear(mLine);
    sbForm_FieldInit();
    cboTG_Gubun1->setEnabled(false);
    TXTGUBUN_NAME->setEnabled(true);
    TXTSTEP->setEnabled(false);
    TXTSERL->setEnabled(false);
    TXTSUB_COM->setText(QStringLiteral("0001"));
    // Today by the database and not by the workstation, whose clock may be off. The call after it
    // writes the month even when the date text was already today's and no Change came.
    DATCHULHA_DATE->setText(data::fnDatabaseTodayText());
    sbMonth_Follow();
    SSPanel4->setVisible(false);
    TXTLINE_MEMO->setText(QString());
    for (OptionButton* o : lineColours) o->setValue(false);
    for (OptionButton* o : lineMarkings) o->setValue(false);
    SSPanel10->setVisible(false);
    TXTMEMO->setText(QString());
    for (auto& arr : OPT)
        for (OptionButton* o : arr) o->setValue(false);
    sbSetMode(gsModeInsert);
    // Set before sbRollGrid_Reset, since the layout asks OPTNOMAL whether to hide the machine code
    // columns.
    OPTNOMAL->setValue(true);
    // Switched off first so that switching it on is a change even when shipment was already
    // chosen.
    OPTCHULGO->setValue(false);
    OPTCHULGO->setValue(true); // its Click empties and opens the key boxes
    sbRollGrid_Reset();
    TXTTOT_KG->setText(QStringLiteral("0.00"));
    TXTTOT_ROLLS->setText(QStringLiteral("0"));
    TXTROLLS->setText(QStringLiteral("0"));
    CHKFEE_GUBUN->setValue(0);
    CHKTAX_GUBUN->setValue(0);
    TXTFEE_GUBUN->setText(QStringLiteral("N"));
    TXTTAX_GUBUN->setText(QStringLiteral("N"));
    TXTBODY_GUBUN->setText(QString());
    TXTSMP_NO1->setText(QString());
    TXTWS_STYLE->setText(QString());
    if (cboLOT_NO->ListCount() > 0) cboLOT_NO->Clear();
    cboLOT_NO->setEditText(QString());
    TXTLOT_NO->setText(QString());
    // The yarn panel stays away until a sample has been picked in TXTGUBUN_NAME_FindRequest.
    SSPanel13->setVisible(false);
    sbSampleYarn_Reset();
    TXTGOT_NAME->setText(QStringLiteral("QV"));
    // Writing the code is enough here; its Change handler reads the customer's name. The ship-to
    // code below works the same way.
    TxtCust_CODE->setText(QStringLiteral("0002"));
    TxtChim_Cnt->setText(QStringLiteral("0"));
    TXTCHULHA_COM->setText(QStringLiteral("0002"));
    // The totals are not typed by the clerk, so their boxes are closed to input.
    TXTTOT_KG->setEnabled(false);
    TXTROLLS->setEnabled(false);
    for (cFloat* loop : {FltLoop_F, FltLoop_B, FltLoop_T, FltLoop_SP}) loop->setValue(0);
    // Set outright, because a style box that was empty already fires no Change to do it.
    TXTLOT_NO->setVisible(fnSampleStyle());
    cboLOT_NO->setVisible(!fnSampleStyle());
    // Stands after the defaults, so that they belong to the saved state. Moved further up, a
    // screen just opened would ask about unsaved changes nobody made.
    sbMarkSaved();
}

// Leaves both yarn grids with a single empty row instead of none. SS1_Typed depends on it: the
// first yarn goes into that row, and a row is added only when the last one is taken.
void KNTI0225::sbSampleYarn_Reset()
{
    CHKSMP_NO->setValue(0);
    TXTSMP_NO->setText(QStringLiteral("N"));
    SSPanel14->setVisible(true);
    TXTSTYLE_NO2->setText(QString());
    TXTPO_NO2->setText(QString());
    for (Spread* grid : {SS1, SS2}) {
        grid->ClearRange(1, 1, grid->MaxCols(), grid->MaxRows(), true);
        grid->setMaxRows(1);
    }
}

// A style counts as a sample when the word stands anywhere in its number. The answer decides which
// finder serves the order line, where lots come from, and whether ship-to and knitter are searched
// among allocations or among the parties.
bool KNTI0225::fnSampleStyle() const { return trimmed(TXTSTYLE_NO).contains(kSample); }

// ---- Header lookups ----

void KNTI0225::sbCust_FindRequest()
{
    const bool none = fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                                 kCustFilter, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10,
                                 QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("N"), QStringLiteral("C"));
    // After a choice the style is checked under the customer now shown, since it may belong to the
    // one before. When nothing was chosen, the style stays unexamined.
    if (!none) sbStyle_Enter();
    sbLot_Refresh(trimmed(TXTSTYLE_NO));
}

// Settles a typed customer name into a code: the pair as it stands, then an exact lookup, then the
// finder. The result is true when the focus has to stay, either here because no customer was found
// or in the style box because the new customer does not have that style. The key handler turns
// that into a spent Enter; on leaving the box the result is not used.
bool KNTI0225::sbCustName_Enter()
{
    if (trimmed(txtCust_NAME).isEmpty()) {
        TxtCust_CODE->setText(QString());
        return false;
    }
    // A name not found empties the code, whose own lookup then empties the name: the finder
    // searches the name as typed.
    const QString typed = trimmed(txtCust_NAME);
    // A customer left as chosen, typed by code or read with a stored invoice, stays: its name may
    // be another customer's too, and the look-up by name would take whichever the database names
    // first, and with it lose the customer's style.
    if (!fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                      kCustFilter))
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2,
                     kCustFilter);
    // The finder is limited to names that begin with the typed text: "AB" becomes LIKE 'AB%'. The
    // text saved in typed is used because the box may be empty by now.
    if (trimmed(TxtCust_CODE).isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   kCustFilter + QStringLiteral(" AND SNAME LIKE '%1%'").arg(fnSqlLikeText(typed)),
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME,
                   true, QStringLiteral("E"), QStringLiteral("N"));
    const bool kept = trimmed(TxtCust_CODE).isEmpty();
    // A style the new customer does not have is emptied and given the focus: the Enter that
    // brought it there keeps it there too.
    bool styleDropped = false;
    if (kept) {
        txtCust_NAME->setText(QString());
        txtCust_NAME->setFocus();
    } else {
        styleDropped = sbStyle_Enter();
    }
    sbLot_Refresh(trimmed(TXTSTYLE_NO));
    return kept || styleDropped;
}

// Offers the styles of the customer that are still open. The style box does not narrow this list,
// unlike the search by Enter in sbStyle_Enter.
void KNTI0225::sbStyle_FindRequest()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(fnSqlStr(trimmed(TxtCust_CODE))), QStringLiteral("A"), TXTPO_NO,
               QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true, QStringLiteral("N"),
               QStringLiteral("N"));
    sbLot_Refresh(trimmed(TXTPO_NO));
}

// Settles a typed style into its order number under the present customer. True means the style was
// dropped and the focus put back into the box; false covers an empty box and a style that stands.
// sbCustName_Enter calls it too, so it must cope with a style left from another customer.
bool KNTI0225::sbStyle_Enter()
{
    if (trimmed(TXTSTYLE_NO).isEmpty()) return false;
    const QString cust = fnSqlStr(trimmed(TxtCust_CODE));
    // A style left as chosen (or read with an invoice) under this customer stays: a closed style
    // may carry the same number as the open one the clerk picked, and the look-up by number would
    // take whichever the database names first, and ship against that order.
    if (fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                     QStringLiteral("COM_CODE = %1").arg(cust))) {
        sbLot_Refresh(trimmed(TXTPO_NO));
        return false;
    }
    // Exactly within the customer, closed styles too; the finder offers the open ones.
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 QStringLiteral("COM_CODE = %1 ").arg(cust));
    // Here the text may stand anywhere in the style number: "AB" gives LIKE '%AB%', where the
    // customer search matches the beginning only.
    if (trimmed(TXTPO_NO).isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N' AND STYLE_NO LIKE '%%2%' ").arg(cust, fnSqlLikeText(trimmed(TXTSTYLE_NO))),
                   QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true,
                   QStringLiteral("N"), QStringLiteral("N"));
    // A style without an order number is emptied in either case. While a query is running the
    // focus is left alone and the result is false, so filling the boxes from a query does not pull
    // the cursor into this one.
    const bool kept = trimmed(TXTPO_NO).isEmpty() && !gbQueryBusy;
    if (trimmed(TXTPO_NO).isEmpty()) {
        TXTSTYLE_NO->setText(QString());
        if (kept) TXTSTYLE_NO->setFocus();
    }
    sbLot_Refresh(trimmed(TXTPO_NO));
    return kept;
}

void KNTI0225::sbInput_FindRequest()
{
    fnCodeFind(QStringLiteral("출고자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"),
               QStringLiteral(" USE_OX = 0  AND TEAM_CODE = '2060'"), QStringLiteral("A"), TXTINPUT_ID, QStringLiteral("출고자코드"), 9,
               QStringLiteral("출고자명"), 27, TXTINPUT_NAME, false, mShipperInputMode, QStringLiteral("N"));
}

// The shipper goes through the same steps as the customer: pair as it stands, exact name, finder
// on names beginning with the text. True means no shipper was settled, the box is empty and has
// the focus again, so the caller spends the Enter.
bool KNTI0225::sbInputName_Enter()
{
    if (trimmed(TXTINPUT_NAME).isEmpty()) {
        TXTINPUT_ID->setText(QString());
        return false;
    }
    const QString typed = trimmed(TXTINPUT_NAME);
    // A shipper left as chosen, typed by code or read with a stored invoice, stays: two shippers
    // may share a name, and the look-up by name would take whichever the database names first.
    if (fnPairStands(*TXTINPUT_ID, *TXTINPUT_NAME, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"), QStringLiteral("emp_kname"),
                     kShipperFilter))
        return false;
    fnCodeToName(*TXTINPUT_ID, *TXTINPUT_NAME, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"), QStringLiteral("emp_kname"), 2,
                 kShipperFilter);
    if (trimmed(TXTINPUT_ID).isEmpty())
        fnCodeFind(QStringLiteral("출고자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"),
                   QStringLiteral(" EMP_KNAME LIKE '%1%'  AND USE_OX = 0 AND TEAM_CODE = '2060'").arg(fnSqlLikeText(typed)),
                   QStringLiteral("A"), TXTINPUT_ID, QStringLiteral("출고자코드"), 9, QStringLiteral("출고자명"), 27, TXTINPUT_NAME,
                   false, mShipperInputMode, QStringLiteral("N"));
    if (!trimmed(TXTINPUT_ID).isEmpty()) return false;
    TXTINPUT_NAME->setText(QString());
    TXTINPUT_NAME->setFocus();
    return true;
}

// Fills the lot list once there is a customer, a style and a cloth line, the last shown by
// TXTWS_STYLE or TXTWS_SERL. With any of the three lacking, the list and the stored lot are
// emptied, so a lot of the line before cannot be shipped under the new one. Callers pass either
// the style or its order number; here it matters only whether the text is empty.
void KNTI0225::sbLot_Refresh(const QString& style)
{
    if (!trimmed(txtCust_NAME).isEmpty() && !style.isEmpty() && (!trimmed(TXTWS_STYLE).isEmpty() || !trimmed(TXTWS_SERL).isEmpty())) {
        sbLotList_Fill();
        return;
    }
    if (cboLOT_NO->ListCount() > 0) cboLOT_NO->Clear();
    TXTLOT_NO->setText(QString());
}

// ---- The order line ----

void KNTI0225::TXTGUBUN_NAME_FindRequest()
{
    const QString date = DATCHULHA_DATE->Text().trimmed();
    if (!fnSampleStyle()) {
        fnCodeFindMulti(DicCombination, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_STYLE"),
                        fabric::fnCombinationFrom(trimmed(TxtCust_CODE), trimmed(TXTPO_NO), date), QStringLiteral("A"), 8, false,
                        QStringLiteral("E"), 0);
        SSPanel13->setVisible(false);
    } else {
        fnCodeFindMulti(DicSample, QStringLiteral("자료찾기"), QStringLiteral(" SMP_MAIN"), fabric::fnSampleFrom(trimmed(TxtCust_CODE), date),
                        QStringLiteral("A"), 5, false, QStringLiteral("E"), 0);
        if (!trimmed(TXTWS_STYLE).isEmpty()) SSPanel13->setVisible(true);
    }
    sbLot_Refresh(trimmed(TXTSTYLE_NO));
    sbLot_Select();
}

// Brings the combo to the lot held in TXTLOT_NO. A lot that is not in the list, such as one of a
// stored invoice, is kept and shown as plain text.
void KNTI0225::sbLot_Select()
{
    // Straight to the item: walking the list would write every lot it passes into the lot box.
    const QString lot = TXTLOT_NO->Text();
    for (int i = 0; i < cboLOT_NO->ListCount(); ++i)
        if (cboLOT_NO->List(i).trimmed() == lot.trimmed()) {
            cboLOT_NO->setListIndex(i);
            return;
        }
    // The saved text is written back to both boxes after the index is reset, because the reset can
    // run the combo's Click, which copies the combo's text into the lot box.
    cboLOT_NO->setListIndex(-1);
    cboLOT_NO->setEditText(lot);
    TXTLOT_NO->setText(lot);
}

void KNTI0225::sbLotList_Fill()
{
    // A sample has no produced lots to ask the database for, so its list is the one fixed entry.
    if (fnSampleStyle()) {
        cboLOT_NO->Clear();
        cboLOT_NO->AddItem(kSample);
        return;
    }
    // The lots are asked for by customer, order, serial and combination. With one of these unknown
    // the list stays as it is and no query runs.
    if (trimmed(txtCust_NAME).isEmpty() || trimmed(TXTSTYLE_NO).isEmpty() || trimmed(TXTWS_SERL).isEmpty() || trimmed(TXTNAME_NO).isEmpty())
        return;
    // Emptying and refilling the list would lose what stands in the combo. It is put back at the
    // end, after a failed query as well.
    const QString typed = cboLOT_NO->currentText();
    cboLOT_NO->Clear();
    if (mDb->OpenResult(fabric::fnLotListCall(TxtCust_CODE->Text(), TXTPO_NO->Text(), TXTWS_SERL->Text(), TXTNAME_NO->Text(),
                                              DATCHULHA_DATE->Text())))
        for (; !mDb->EOF(); mDb->MoveNext()) cboLOT_NO->AddItem(mDb->GData(0).trimmed());
    else
        // An empty list unexplained reads as a line with nothing produced.
        sbErrorBox(mDb->ErrorText());
    cboLOT_NO->setEditText(typed);
}

// Accepts a typed lot only if the list has it, comparing without outer blanks. With no list to
// compare against, it returns before touching either box.
void KNTI0225::cboLOT_NO_Enter()
{
    const QString typed = cboLOT_NO->currentText().trimmed();
    if (typed.isEmpty() || cboLOT_NO->ListCount() == 0) return;
    for (int i = 0; i < cboLOT_NO->ListCount(); ++i)
        if (cboLOT_NO->List(i).trimmed() == typed) {
            // The entry that is already selected is copied straight to the lot box, so the result
            // does not depend on the combo firing Click for an index that does not change. Any
            // other entry is selected, and Click does the copying.
            if (cboLOT_NO->ListIndex() == i) TXTLOT_NO->setText(cboLOT_NO->List(i));
            else sbCombo_SelectText(*cboLOT_NO, cboLOT_NO->List(i));
            return;
        }
    // Not a lot of the list: nothing taken, the text cleared and the focus kept.
    cboLOT_NO->setListIndex(-1);
    cboLOT_NO->setEditText(QString());
    TXTLOT_NO->setText(QString());
    cboLOT_NO->setFocus();
}

// ---- Ship-to and knitter ----

bool KNTI0225::fnPartyInputOk(bool shipTo)
{
    if (trimmed(txtCust_NAME).isEmpty() || trimmed(TXTPO_NO).isEmpty() || trimmed(TXTWS_SERL).isEmpty()
        || (!fnSampleStyle() && trimmed(TXTGUBUN_NAME).isEmpty())) {
        platform::sbInfoBox((shipTo ? QStringLiteral("거래처, STYLE NO, 원단명중 입력되지 않은 곳이 있습니다.")
                     : QStringLiteral("거래처, STYLE NO, 원단명 중 입력되지 않은 곳이 있습니다."))
                 + QStringLiteral("\r\n입력되었는지 확인하여 주십시오."),
             QStringLiteral("에러"));
        return false;
    }
    return true;
}

// Checks that the order line has an allocation at all before a finder is opened on it. If there is
// none, the clerk is told, the code and name of the party asked for are emptied, and the focus
// goes back to the name. The other party is left as it was.
bool KNTI0225::fnAllocationOk(bool shipTo)
{
    const fabric::AllocationKey key{trimmed(TxtCust_CODE), trimmed(TXTPO_NO), trimmed(TXTWS_SERL), trimmed(TXTNAME_NO),
                                    DATCHULHA_DATE->Text().trimmed()};
    // The name boxes' reads under the hourglass; the finders they open wait under the arrow.
    const bool read = [&] {
        const data::WaitCursor wait;
        return mDb->OpenResult(fabric::fnAllocationTestSql(key));
    }();
    if (!read) return false;
    if (!mDb->EOF()) return true;
    platform::sbInfoBox(QStringLiteral("해당 자료를 찾을 수 없습니다.\r\n거래처, STYLE NO, 원단명이 정확하게 입력되었는지 확인하여 주십시오."),
         QStringLiteral("에러"));
    cText* code = shipTo ? TXTCHULHA_COM : TXTSUB_COM;
    cText* name = shipTo ? TXTCHULHA_NAME : TXTSUB_NAME;
    code->setText(QString());
    name->setText(QString());
    name->setFocus();
    return false;
}

// Opens the finder for the ship-to. An ordinary style chooses among the allocations of its order
// line, narrowed by the text in the name box; a sample has no allocation and chooses among the
// parties marked OUTGO_COM = 'Y'.
void KNTI0225::sbShipTo_Search()
{
    if (!fnPartyInputOk(true)) return;
    if (!fnSampleStyle()) {
        if (!fnAllocationOk(true)) return;
        const fabric::AllocationKey key{trimmed(TxtCust_CODE), trimmed(TXTPO_NO), trimmed(TXTWS_SERL), trimmed(TXTNAME_NO),
                                        DATCHULHA_DATE->Text().trimmed()};
        const QString typed = trimmed(TXTCHULHA_NAME);
        fnCodeFindMulti(DicAllocation, QStringLiteral("출고처 찾기"), QStringLiteral("MK_WS_STYLE"), fabric::fnShipToAllocationFrom(key, typed),
                        QStringLiteral("A"), 0, false, QStringLiteral("E"), typed.isEmpty() ? 0 : 1);
        // No code after the finder means nothing was chosen, so a name typed without a party does
        // not stay in the box.
        if (trimmed(TXTCHULHA_COM).isEmpty()) {
            TXTCHULHA_NAME->setText(QString());
            TXTCHULHA_NAME->setFocus();
        }
        return;
    }
    QString condition = QStringLiteral("OUTGO_COM = 'Y' ");
    if (!trimmed(TXTCHULHA_NAME).isEmpty())
        condition += QStringLiteral("\r\n AND CODE LIKE '%1%' \r\n").arg(fnSqlLikeText(trimmed(TXTCHULHA_COM)));
    fnCodeFind(QStringLiteral("출고처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), condition,
               QStringLiteral("A"), TXTCHULHA_COM, QStringLiteral("출고처코드"), 10, QStringLiteral("출고처명"), 27, TXTCHULHA_NAME, true,
               QStringLiteral("N"), QStringLiteral("C"));
}

// Answers Enter in the ship-to name. An empty box opens the search for an ordinary style and does
// nothing for a sample. A typed name is first looked for among the allocations, and the number of
// rows decides: one is taken without asking, several or none lead to the finder.
void KNTI0225::sbShipTo_NameEnter()
{
    const QString typed = trimmed(TXTCHULHA_NAME);
    if (typed.isEmpty()) {
        if (!fnSampleStyle()) sbShipTo_Search();
        return;
    }
    if (fnSampleStyle()) {
        fnCodeFind(QStringLiteral("출고처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   QStringLiteral("OUTGO_COM = 'Y' AND SNAME LIKE '%1%'").arg(fnSqlLikeText(typed)), QStringLiteral("A"), TXTCHULHA_COM,
                   QStringLiteral("출고처코드"), 9, QStringLiteral("출고처명"), 27, TXTCHULHA_NAME, true, QStringLiteral("E"),
                   QStringLiteral("N"));
        return;
    }
    const fabric::AllocationKey key{trimmed(TxtCust_CODE), trimmed(TXTPO_NO), trimmed(TXTWS_SERL), trimmed(TXTNAME_NO),
                                    DATCHULHA_DATE->Text().trimmed()};
    const bool read = [&] {
        const data::WaitCursor wait;
        return mDb->OpenResult(fabric::fnAllocationByShipToSql(key, typed));
    }();
    if (!read) return;
    if (mDb->RecordCount() == 1) {
        // One allocation of that ship-to name: it is the line's ship-to, knitter and round.
        const QString subCom = mDb->GData(0), subName = mDb->GData(1), outCom = mDb->GData(2), outName = mDb->GData(3),
                      step = mDb->GData(4);
        TXTSUB_COM->setText(subCom);
        TXTSUB_NAME->setText(subName);
        TXTCHULHA_COM->setText(outCom);
        TXTCHULHA_NAME->setText(outName);
        TXTSTEP->setText(step);
        return;
    }
    // Several: the finder on them; none: on the names beginning with the text.
    const QString from = mDb->RecordCount() > 1
        ? fabric::fnAllocationFrom(key) + QStringLiteral("\n AND F.SNAME = %1").arg(fnSqlStr(typed))
        : fabric::fnAllocationFrom(key, typed);
    // Emptied so that the test after the finder tells a new choice from a code left over from
    // before.
    TXTCHULHA_COM->setText(QString());
    fnCodeFindMulti(DicAllocation, QStringLiteral("출고처 찾기"), QStringLiteral("MK_WS_STYLE"), from, QStringLiteral("A"), 0, false,
                    QStringLiteral("E"), 1);
    if (trimmed(TXTCHULHA_COM).isEmpty()) {
        TXTCHULHA_NAME->setText(QString());
        TXTCHULHA_NAME->setFocus();
    }
}

// Runs when the ship-to name is left, by what the two boxes hold. A name without a code is
// searched; a code is checked against its name; with both empty, an ordinary style gets the search
// and a sample is left in peace.
void KNTI0225::sbShipTo_NameCheck()
{
    const bool name = !trimmed(TXTCHULHA_NAME).isEmpty(), code = !trimmed(TXTCHULHA_COM).isEmpty();
    // The exchange reads the erased mark and takes it down in one step, and it stands first so
    // that it runs on each leaving. The mark thus excuses a single departure from the emptied box,
    // and the next one opens the search again.
    if (std::exchange(shipToErased_, false) && !name && !code) return;
    if (name && !code) {
        if (!fnSampleStyle()) sbShipTo_Search();
        else
            fnCodeFind(QStringLiteral("출고처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                       QStringLiteral("OUTGO_COM = 'Y'AND SNAME LIKE '%1%'").arg(fnSqlLikeText(trimmed(TXTCHULHA_NAME))),
                       QStringLiteral("A"), TXTCHULHA_COM, QStringLiteral("출고처코드"), 9, QStringLiteral("출고처명"), 27, TXTCHULHA_NAME,
                       true, QStringLiteral("E"), QStringLiteral("N"));
    } else if (code) {
        const data::WaitCursor wait;
        // A ship-to left as chosen stays: looked up by its name, one of two ship-tos of that name
        // would give way to the first.
        if (fnPairStands(*TXTCHULHA_COM, *TXTCHULHA_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                         QStringLiteral("OUTGO_COM = 'Y'")))
            return;
        fnCodeToName(*TXTCHULHA_COM, *TXTCHULHA_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2,
                     QStringLiteral("OUTGO_COM = 'Y'"));
    } else if (!fnSampleStyle()) {
        sbShipTo_Search();
    }
}

// The knitter's counterpart of sbShipTo_Search, on the same allocation finder but narrowed by the
// knitter name, the third argument of fnAllocationFrom. For a sample the choice is among the
// parties marked SUB_COM = 'Y'.
void KNTI0225::sbKnitter_Search()
{
    if (!fnPartyInputOk(false)) return;
    if (!fnSampleStyle()) {
        if (!fnAllocationOk(false)) return;
        const fabric::AllocationKey key{trimmed(TxtCust_CODE), trimmed(TXTPO_NO), trimmed(TXTWS_SERL), trimmed(TXTNAME_NO),
                                        DATCHULHA_DATE->Text().trimmed()};
        const QString typed = trimmed(TXTSUB_NAME);
        fnCodeFindMulti(DicAllocation, QStringLiteral("편직처 찾기"), QStringLiteral("MK_WS_STYLE"), fabric::fnAllocationFrom(key, {}, typed),
                        QStringLiteral("A"), 0, false, QStringLiteral("E"), typed.isEmpty() ? 0 : 1);
        if (trimmed(TXTSUB_COM).isEmpty()) {
            TXTSUB_NAME->setText(QString());
            TXTSUB_NAME->setFocus();
        }
        return;
    }
    QString condition = QStringLiteral("SUB_COM = 'Y' ");
    if (!trimmed(TXTSUB_NAME).isEmpty())
        condition += QStringLiteral("\r\n AND ISNULL(CODE, '0001') LIKE '%1%' \r\n").arg(fnSqlLikeText(trimmed(TXTSUB_COM)));
    fnCodeFind(QStringLiteral("편직처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), condition,
               QStringLiteral("A"), TXTSUB_COM, QStringLiteral("편직처코드"), 10, QStringLiteral("편직처명"), 27, TXTSUB_NAME, true,
               QStringLiteral("N"), QStringLiteral("C"));
}

// Follows the cases of sbShipTo_NameCheck, with its own erased mark, and differs where a code is
// present: here the code leads.
void KNTI0225::sbKnitter_NameCheck()
{
    const bool name = !trimmed(TXTSUB_NAME).isEmpty(), code = !trimmed(TXTSUB_COM).isEmpty();
    if (std::exchange(knitterErased_, false) && !name && !code) return;
    const QString sub = QStringLiteral("SUB_COM = 'Y'");
    if (name && !code) {
        if (!fnSampleStyle()) sbKnitter_Search();
        else
            fnCodeFind(QStringLiteral("편직처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                       QStringLiteral("SUB_COM = 'Y'AND SNAME LIKE '%1%'").arg(fnSqlLikeText(trimmed(TXTSUB_NAME))), QStringLiteral("A"),
                       TXTSUB_COM, QStringLiteral("편직처코드"), 9, QStringLiteral("편직처명"), 27, TXTSUB_NAME, true, QStringLiteral("E"),
                       QStringLiteral("N"));
    } else if (code) {
        const data::WaitCursor wait;
        // With a name beside the code, 1 reads the name again by the code, so two knitters of one
        // name are not confused. With the name empty, 2 goes from the name, finds nothing and
        // empties the code.
        fnCodeToName(*TXTSUB_COM, *TXTSUB_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), name ? 1 : 2,
                     sub);
    } else if (!fnSampleStyle()) {
        sbKnitter_Search();
    }
}

// ---- Memo panels ----

void KNTI0225::sbLineMemo_Open()
{
    TXTLINE_MEMO->setText(QString());
    for (OptionButton* o : lineColours) o->setValue(false);
    for (OptionButton* o : lineMarkings) o->setValue(false);
    SSPanel4->raise();
    SSPanel4->setVisible(true);
}

// Passes the positions of the chosen colour and marking, with -1 for a group where nothing is
// chosen: the second colour without a marking gives fnLineMemo(1, -1). The result replaces the
// whole memo text, so words typed by hand are lost when a button is clicked afterwards.
void KNTI0225::sbLineMemo_Compose()
{
    int colour = -1, marking = -1;
    for (int i = 0; i < int(lineColours.size()); ++i)
        if (colour < 0 && lineColours[i]->Value()) colour = i;
    for (int i = 0; i < int(lineMarkings.size()); ++i)
        if (marking < 0 && lineMarkings[i]->Value()) marking = i;
    TXTLINE_MEMO->setText(fabric::fnLineMemo(colour, marking));
}

// Gathers one number for each option group, in the order of OPT, and -1 for a group without a
// choice. Keeping the -1 holds the later groups at their positions: in three groups with only the
// second button of the first chosen, the list is 1, -1, -1. Here too the text is written anew on
// each click, over what was typed.
void KNTI0225::sbNoteMemo_Compose()
{
    std::vector<int> chosen;
    for (auto& arr : OPT) {
        int c = -1;
        for (int i = 0; i < int(arr.size()); ++i)
            if (arr[i]->Value()) c = i;
        chosen.push_back(c);
    }
    TXTMEMO->setText(fabric::fnNoteMemo(chosen));
}

// ---- Sample yarn ----

QString KNTI0225::fnYarnFilter(const QString& likeStyle) const
{
    QString f = QStringLiteral("COM_CODE = %1").arg(fnSqlStr(trimmed(TxtCust_CODE)));
    if (CHKALL->Value() != 1) f += QStringLiteral(" AND IS_OVER = 'N'");
    if (!likeStyle.isEmpty()) f += QStringLiteral(" AND STYLE_NO LIKE '%%1%' ").arg(fnSqlLikeText(likeStyle));
    return f;
}

// Finds the order whose yarns are to be listed. With enter false the finder opens at once on the
// customer's styles. With enter true the typed style is looked up directly, and the finder follows
// only if that gave no order number. The list is filled as soon as an order number stands in
// TXTPO_NO2.
void KNTI0225::sbYarnOrder_Find(bool enter)
{
    if (!enter) {
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   fnYarnFilter({}), QStringLiteral("A"), TXTPO_NO2, QStringLiteral("PO코드 "), 0, QStringLiteral("STYLE 코드"), 30,
                   TXTSTYLE_NO2, true, QStringLiteral("N"), QStringLiteral("N"), 1);
        if (!trimmed(TXTPO_NO2).isEmpty()) sbYarnList_Fill();
        return;
    }
    if (trimmed(TXTSTYLE_NO2).isEmpty()) {
        TXTPO_NO2->setText(QString());
        return;
    }
    fnCodeToName(*TXTPO_NO2, *TXTSTYLE_NO2, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 fnYarnFilter({}));
    if (trimmed(TXTPO_NO2).isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   fnYarnFilter(trimmed(TXTSTYLE_NO2)), QStringLiteral("A"), TXTPO_NO2, QStringLiteral("PO 코드 "), 0,
                   QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO2, true, QStringLiteral("N"), QStringLiteral("N"), 1);
    // Neither way gave an order: the typed style is removed and the box gets the focus, while the
    // list on the screen stays as it was.
    if (trimmed(TXTPO_NO2).isEmpty()) {
        TXTSTYLE_NO2->setText(QString());
        TXTSTYLE_NO2->setFocus();
    } else {
        sbYarnList_Fill();
    }
}

// Lists the yarns of the chosen order in SS1 and carries over the quantities already taken into
// SS2, so that returning to an order shows what was entered for it. An order without yarns leaves
// one empty row and still counts as success; false means the query failed.
bool KNTI0225::sbYarnList_Fill()
{
    SS1->ClearRange(1, 1, SS1->MaxCols(), SS1->MaxRows(), true);
    SS1->setMaxRows(1);
    // The values travel as parameters of the query, trimmed, and not as part of its text.
    const auto v = [](const QString& s) { return db::Value(s.trimmed().toStdString()); };
    if (!mDb->OpenResult(fabric::fnYarnListSql(), {v(TxtCust_CODE->Text()), v(TXTPO_NO2->Text()), v(DATCHULHA_DATE->Text())})) {
        // The screen stays with what was typed; the list stays empty.
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (mDb->EOF()) return true;
    SS1->setReDraw(false);
    SS2->setReDraw(false);
    SS1->setMaxRows(mDb->RecordCount());
    for (int r = 1; !mDb->EOF(); mDb->MoveNext(), ++r) {
        const QString style = mDb->GData(0), yarn = mDb->GData(1);
        SS1->SetText(1, r, style);
        SS1->SetText(2, r, yarn);
        SS1->SetText(3, r, mDb->GData(2));
        SS1->SetText(6, r, mDb->GData(3));
        for (int k = 1; k <= SS2->MaxRows(); ++k) {
            QString code = SS2->GetText(2, k).trimmed();
            // An empty serial in SS2 is compared as "0". A row taken over without a serial thus
            // still meets the yarn the query returns with "0", and its quantities are not lost
            // from view.
            if (code.isEmpty()) code = QStringLiteral("0");
            if (SS2->GetText(1, k).trimmed() == style.trimmed() && code == yarn.trimmed()) {
                SS1->SetText(4, r, SS2->GetText(4, k).trimmed());
                SS1->SetText(5, r, SS2->GetText(5, k).trimmed());
                // The order number moves from column 7 of SS2 to column 6 of SS1, its place in
                // each grid.
                SS1->SetText(6, r, SS2->GetText(7, k).trimmed());
                break;
            }
        }
    }
    SS1->setReDraw(true);
    SS2->setReDraw(true);
    return true;
}

// Carries a quantity typed in SS1 over to SS2, the list of yarns taken. Style and serial identify
// a yarn: a row that has them gets the new figures, otherwise a row is added. Nothing is carried
// while fnYarnQuantity gives no result or the row has no style.
void KNTI0225::SS1_Typed()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return;
    const QString style = SS1->GetText(1, r).trimmed(), yarn = SS1->GetText(2, r).trimmed(), name = SS1->GetText(3, r).trimmed(),
                  po = SS1->GetText(6, r).trimmed();
    const std::optional<fabric::YarnQuantity> q = fabric::fnYarnQuantity(SS1->GetText(4, r), SS1->GetText(5, r));
    if (style.isEmpty() || !q) return;
    const QString boxes = QString::number(q->boxes);
    for (int k = 1; k <= SS2->MaxRows(); ++k)
        if (SS2->GetText(1, k).trimmed() == style && SS2->GetText(2, k).trimmed() == yarn) {
            SS2->SetText(4, k, boxes);
            SS2->SetText(5, k, q->kg);
            return;
        }
    // An empty last row is used before one is added. After a reset the first yarn goes into row 1;
    // the second finds row 1 taken, so the grid grows to two rows and it goes into row 2.
    int k = SS2->MaxRows();
    if (!SS2->GetText(1, k).trimmed().isEmpty()) SS2->setMaxRows(++k);
    SS2->SetText(1, k, style);
    SS2->SetText(2, k, yarn);
    SS2->SetText(3, k, name);
    SS2->SetText(4, k, boxes);
    SS2->SetText(5, k, q->kg);
    SS2->SetText(7, k, po);
    SS2->noteUserEdit();
}

// A click on a taken yarn brings its order back into the search boxes and lists that order's yarns
// again, with the quantities from SS2. The header row and an empty row are passed over.
void KNTI0225::SS2_Reload(int row)
{
    if (row < 1 || SS2->GetText(1, row).trimmed().isEmpty()) return;
    TXTSTYLE_NO2->setText(SS2->GetText(1, row).trimmed());
    TXTPO_NO2->setText(SS2->GetText(7, row).trimmed());
    sbYarnList_Fill();
}

void KNTI0225::BTNYARN_DEL_Click()
{
    if (platform::Dialogs::current().msgBox(QStringLiteral("선택한 원사 투입내역을 삭제하시겠습니까?"),
                                            platform::MB_YESNO, QStringLiteral("선택삭제"))
        != platform::ID_YES)
        return;
    // Runs from the bottom up because a deletion moves the rows below it. With rows 2 and 3
    // ticked, deleting row 2 first would bring row 3 into its place, and a loop counting upwards
    // would step over it.
    for (int r = SS2->MaxRows(); r >= 1; --r)
        if (SS2->GetText(6, r) == QLatin1String("1")) {
            SS2->DeleteRows(r, 1);
            // The row count is taken down by hand with each deletion, so no blank row is left at
            // the end for SS1_Typed to find.
            SS2->setMaxRows(SS2->MaxRows() - 1);
        }
    // When the last yarn is gone, one empty row remains, the state that SS1_Typed starts from.
    if (SS2->MaxRows() < 1) SS2->setMaxRows(1);
}
