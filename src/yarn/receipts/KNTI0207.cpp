#include "yarn/receipts/KNTI0207.h"

#include <utility>
#include <vector>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/rights.h"
#include "controls/colors.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/user_edit.h"
#include "controls/boxes/text_box.h"
#include "data/binding/bound_controls.h"
#include "data/date_window.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "samples/receipts/sample_no.h"
#include "yarn/box_numbers.h"
#include "yarn/receipts/code_lookups.h"
#include "yarn/receipts/receipt_entry.h"
#include "yarn/receipts/receipt_grids.h"
#include "yarn/receipts/yarn_need.h"

namespace {

const QString kSample = QStringLiteral("샘플");

platform::Dialogs& dialogs() { return platform::Dialogs::current(); }
using platform::sbInfoBox;

bool isSample(const QString& styleNo) { return styleNo.trimmed().contains(kSample); }

cText* hiddenBox(QWidget* parent, const char* name, int length)
{
    cText* b = controls::fnTextBox(parent, QString::fromLatin1(name), length);
    b->setVisible(false);
    return b;
}

QString plain(double d) { return QString::number(d, 'f', 2); }

} // namespace

KNTI0207::KNTI0207() : Screen(QStringLiteral("KNTI0207"))
{
    setCaption(QStringLiteral("원사 입고 등록"));
    setOfferedButtons({BTN_INSERT});
    auto* SSPanel4 = new xPanel(this);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    const auto text = [SSPanel4](const char* name, int length, int width = 0) {
        cText* b = controls::fnTextBox(SSPanel4, QString::fromLatin1(name), length);
        if (width) b->setFixedWidth(width);
        return b;
    };
    const auto button = [this](QWidget* parent, const char* name, const QString& caption) {
        auto* b = new CommandButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        return b;
    };
    const auto combo = [SSPanel4](const char* name, bool shown) {
        auto* c = new ComboBox(SSPanel4);
        c->setObjectName(QString::fromLatin1(name));
        c->setVisible(shown);
        return c;
    };

    TXTIPHA_NO0 = text("TXTIPHA_NO0", 8, 90);
    TXTIPHA_NO0->setEnabled(false);
    TXTIPHA_NO = hiddenBox(SSPanel4, "TXTIPHA_NO", 10);
    TXTIPHA_NO->setEnabled(false);
    TXTIPHA_NO1 = text("TXTIPHA_NO1", 2, 34);
    btnIpha = button(SSPanel4, "btnIpha", QStringLiteral("수정"));
    TXTCUST_PAPER_NO = text("TXTCUST_PAPER_NO", 30);
    txtCust_NAME = text("txtCust_NAME", 0);
    TxtCust_CODE = hiddenBox(SSPanel4, "TxtCust_CODE", 4);
    CBOORDER_GUBUN_NAME = combo("CBOORDER_GUBUN_NAME", true);
    CBOORDER_GUBUN = combo("CBOORDER_GUBUN", false);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 0);
    TXTPO_NO = hiddenBox(SSPanel4, "TXTPO_NO", 10);
    TXTWS_STYLE = text("TXTWS_STYLE", 9, 90);
    TXTWORK_NAME = text("TXTWORK_NAME", 20);
    TXTWORK_ID = hiddenBox(SSPanel4, "TXTWORK_ID", 8);
    TXTSTART_TIME = text("TXTSTART_TIME", 5, 50);
    TXTEND_TIME = text("TXTEND_TIME", 5, 50);
    TXTIPGO_NAME = text("TXTIPGO_NAME", 0);
    TXTIPGO_COM = hiddenBox(SSPanel4, "TXTIPGO_COM", 4);
    TXTPASS_NAME = text("TXTPASS_NAME", 0);
    TXTPASS_COM = hiddenBox(SSPanel4, "TXTPASS_COM", 4);
    DATIPHA_DATE = new dDate(SSPanel4);
    DATIPHA_DATE->setObjectName(QStringLiteral("DATIPHA_DATE"));
    DATIPHA_DATE->setFixedWidth(110);
    CBOTRUCK_NAME = combo("CBOTRUCK_NAME", true);
    CBOTRUCK = combo("CBOTRUCK", false);
    TXTTRUCK_NO = text("TXTTRUCK_NO", 30);
    TXTARRIVAL_TIME = text("TXTARRIVAL_TIME", 5, 50);
    TXTLEAVING_TIME = text("TXTLEAVING_TIME", 5, 50);
    TXTTRUCK_FEE = controls::fnNumberBox(SSPanel4, QStringLiteral("TXTTRUCK_FEE"), 12);
    TXTRCP_CNT = controls::fnNumberBox(SSPanel4, QStringLiteral("TXTRCP_CNT"), 5);
    CHKFEE_GUBUN = new CheckBox(SSPanel4);
    CHKFEE_GUBUN->setObjectName(QStringLiteral("CHKFEE_GUBUN"));
    CHKFEE_GUBUN->setCaption(QStringLiteral("청구"));
    CHKTAX_GUBUN = new CheckBox(SSPanel4);
    CHKTAX_GUBUN->setObjectName(QStringLiteral("CHKTAX_GUBUN"));
    CHKTAX_GUBUN->setCaption(QStringLiteral("부가세"));
    BTNTRUCK_SAVE = button(SSPanel4, "BTNTRUCK_SAVE", QStringLiteral("저장"));
    TXTFEE_GUBUN = hiddenBox(SSPanel4, "TXTFEE_GUBUN", 2);
    TXTTAX_GUBUN = hiddenBox(SSPanel4, "TXTTAX_GUBUN", 2);
    txtNOTE = hiddenBox(SSPanel4, "txtNOTE", 100);
    txtNOTE->setEnabled(false);
    BTNOPEN = button(SSPanel4, "BTNOPEN", QStringLiteral("입고정보 조회"));
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTWS_STYLE, TXTWORK_NAME, TXTIPGO_NAME, TXTPASS_NAME}) b->setIsdicbtn(true);

    const auto pair = [SSPanel4](std::initializer_list<QWidget*> parts) {
        auto* w = new QWidget(SSPanel4);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* p : parts) l->addWidget(p);
        l->addStretch(1);
        return w;
    };
    const auto tilde = [SSPanel4] { return new QLabel(QStringLiteral("~"), SSPanel4); };
    auto* form = new QGridLayout(SSPanel4);
    form->setContentsMargins(10, 6, 10, 6);
    form->setVerticalSpacing(4);
    controls::sbFormRow(form, 0, 0, QStringLiteral("입고번호"),
                       pair({TXTIPHA_NO0, new QLabel(QStringLiteral("-"), SSPanel4), TXTIPHA_NO1, btnIpha}));
    controls::sbFormRow(form, 0, 1, QStringLiteral("업체송장NO"), TXTCUST_PAPER_NO);
    controls::sbFormRow(form, 0, 2, QStringLiteral("업체명"), txtCust_NAME);
    form->addWidget(BTNOPEN, 0, 6);
    controls::sbFormRow(form, 1, 0, QStringLiteral("본작업구분"), CBOORDER_GUBUN_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    lTitle10 = controls::sbFormRow(form, 1, 2, QStringLiteral("샘플접수 NO"), TXTWS_STYLE);
    auto* lblWorkTime = new lTitle(SSPanel4);
    lblWorkTime->setCaption(QStringLiteral("작업시간"));
    // Its caption whole beside the worker's box, which takes the row's room otherwise.
    lblWorkTime->setMinimumWidth(80);
    controls::sbFormRow(form, 1, 3, QStringLiteral("작업자"),
                        pair({TXTWORK_NAME, lblWorkTime, TXTSTART_TIME, tilde(), TXTEND_TIME}));
    controls::sbFormRow(form, 2, 0, QStringLiteral("입고처"), TXTIPGO_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("방직명"), TXTPASS_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("입고일자"), DATIPHA_DATE);
    controls::sbFormRow(form, 2, 3, QStringLiteral("운송료"), pair({TXTTRUCK_FEE, CHKFEE_GUBUN, BTNTRUCK_SAVE}));
    controls::sbFormRow(form, 3, 0, QStringLiteral("차  량"), CBOTRUCK_NAME);
    lTitle28 = controls::sbFormRow(form, 3, 1, QStringLiteral("샘플FILE NO"), TXTTRUCK_NO);
    controls::sbFormRow(form, 3, 2, QStringLiteral("입/출차시간"), pair({TXTARRIVAL_TIME, tilde(), TXTLEAVING_TIME}));
    controls::sbFormRow(form, 3, 3, QStringLiteral("영수증개수"), pair({TXTRCP_CNT, CHKTAX_GUBUN}));
    for (cText* hidden : {TXTIPHA_NO, TxtCust_CODE, TXTPO_NO, TXTWORK_ID, TXTIPGO_COM, TXTPASS_COM, TXTFEE_GUBUN, TXTTAX_GUBUN, txtNOTE})
        form->addWidget(hidden, 4, 0);
    form->addWidget(CBOORDER_GUBUN, 4, 0);
    form->addWidget(CBOTRUCK, 4, 0);
    for (QWidget* hidden : std::initializer_list<QWidget*>{TXTIPHA_NO, TxtCust_CODE, TXTPO_NO, TXTWORK_ID, TXTIPGO_COM, TXTPASS_COM,
                                                          TXTFEE_GUBUN, TXTTAX_GUBUN, txtNOTE, CBOORDER_GUBUN, CBOTRUCK})
        hidden->setVisible(false);

    auto* SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new fpSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    (new QVBoxLayout(SSPanel1))->addWidget(SS);
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS1 = new sSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    (new QVBoxLayout(xPanel1))->addWidget(SS1);
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    BTNADDLINE1 = button(xPanel2, "BTNADDLINE1", QStringLiteral("BLOCK 추가"));
    BTNRWSAVE = button(xPanel2, "BTNRWSAVE", QStringLiteral("저      장"));
    SS2 = new sSpread(xPanel2);
    SS2->setObjectName(QStringLiteral("SS2"));
    auto* blocks = new QVBoxLayout(xPanel2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTNADDLINE1);
    buttons->addWidget(BTNRWSAVE);
    buttons->addStretch(1);
    blocks->addLayout(buttons);
    blocks->addWidget(SS2, 1);
    for (sSpread* g : {SS1, SS2}) {
        g->setToolBarVisible(false);
        g->setEnterMaxRowsAdd(false);
        g->setInsertRowsAdd(false);
    }
    // The yarn grid chooses a yarn: the row chosen stands out whole, in the light yellow every
    // grid of the screen marks its selection with.
    SS->setOperationMode(ss::OpModeRow);
    for (Spread* g : std::initializer_list<Spread*>{SS, SS1, SS2}) g->setSelBackColor(controls::kChosenColor);
    // A lot cell reached is open for typing, and what is typed replaces its text.
    SS1->setEditModePermanent(true);
    SS1->setEditModeReplace(true);

    // The header and the lot panel keep their heights at every size of the window; the yarn grid
    // and the block grid take what is left below them.
    SSPanel4->setFixedHeight(controls::twipsToPixels(2175));
    xPanel1->setFixedHeight(controls::twipsToPixels(2835));
    auto* right = new QVBoxLayout;
    right->addWidget(xPanel1);
    right->addWidget(xPanel2, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(SSPanel1, 3);
    lower->addLayout(right, 2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 3, 6, 3);
    outer->setSpacing(3);
    outer->addWidget(SSPanel4);
    outer->addLayout(lower, 1);
    resize(1200, 700);
    // Enter goes through the header as the clerk fills it, then the grids; the search, save and
    // number buttons come last, so that Enter never stops on a button mid-header.
    controls::fnTabChain({TXTIPHA_NO0,      TXTIPHA_NO1,     TXTCUST_PAPER_NO, txtCust_NAME,  CBOORDER_GUBUN_NAME, TXTSTYLE_NO,
                          TXTWS_STYLE,      TXTWORK_NAME,    TXTSTART_TIME,    TXTEND_TIME,   TXTIPGO_NAME,        TXTPASS_NAME,
                          DATIPHA_DATE,     CBOTRUCK_NAME,   TXTTRUCK_NO,      TXTARRIVAL_TIME, TXTLEAVING_TIME,   TXTTRUCK_FEE,
                          TXTRCP_CNT,       CHKFEE_GUBUN,    CHKTAX_GUBUN,     BTNTRUCK_SAVE, SS,                  SS1,
                          SS2,              BTNOPEN,         BTNRWSAVE,        BTNADDLINE1,   btnIpha});

    sbWireLookups();
    sbWireGrids();
    for (Spread* g : std::initializer_list<Spread*>{SS, SS1, SS2}) g->installEventFilter(this);
    btnIpha->Click = [this] { TXTIPHA_NO0->setEnabled(true); };
    BTNOPEN->Click = [this] { fnTrapped([this] { BTNOPEN_Click(); }); };
    BTNRWSAVE->Click = [this] { fnTrapped([this] { BTNRWSAVE_Click(); }); };
    BTNTRUCK_SAVE->Click = [this] { fnTrapped([this] { BTNTRUCK_SAVE_Click(); }); };
    BTNADDLINE1->Click = [this] { fnTrapped([this] { BTNADDLINE1_Click(); }); };

    CBOORDER_GUBUN->Click = [this] { CBOORDER_GUBUN_NAME->setListIndex(CBOORDER_GUBUN->ListIndex()); };
    CBOTRUCK->Click = [this] { CBOTRUCK_NAME->setListIndex(CBOTRUCK->ListIndex()); };
    CBOTRUCK_NAME->Click = [this] { CBOTRUCK->setListIndex(CBOTRUCK_NAME->ListIndex()); };
    CBOORDER_GUBUN_NAME->Click = [this] {
        const int index = CBOORDER_GUBUN_NAME->ListIndex();
        CBOORDER_GUBUN->setListIndex(index);
        if (index == 0) {
            if (TXTSTYLE_NO->Text().trimmed() == kSample) TXTSTYLE_NO->setText({});
            lTitle10->setVisible(false);
            TXTWS_STYLE->setVisible(false);
        } else if (index == 1) {
            lTitle10->setVisible(true);
            TXTWS_STYLE->setVisible(true);
            if (!isSample(TXTSTYLE_NO->Text())) TXTSTYLE_NO->setText(kSample);
        }
    };
    CHKFEE_GUBUN->Click = [this] { TXTFEE_GUBUN->setText(CHKFEE_GUBUN->Value() ? QStringLiteral("Y") : QStringLiteral("N")); };
    CHKTAX_GUBUN->Click = [this] { TXTTAX_GUBUN->setText(CHKTAX_GUBUN->Value() ? QStringLiteral("Y") : QStringLiteral("N")); };
    const auto flagBox = [](cText* box, CheckBox* check) {
        box->Change = [box, check] {
            const QString t = box->Text().trimmed();
            if (t == QLatin1String("Y")) check->setValue(1);
            else if (t == QLatin1String("N")) check->setValue(0);
            else box->setText(QStringLiteral("N"));
        };
    };
    flagBox(TXTFEE_GUBUN, CHKFEE_GUBUN);
    flagBox(TXTTAX_GUBUN, CHKTAX_GUBUN);
    // What the user types into the header is input as much as the block rows are: closing and
    // the reset ask about it too.
    mHeader = SSPanel4;
    watchInput(mHeader);
}

void KNTI0207::sbWireLookups()
{
    using yarn::PairLookup;
    const QString partner = QStringLiteral("TSL15");
    yarn::sbWirePair(TxtCust_CODE, txtCust_NAME, yarn::fnCustomerLookup());
    const auto partnerPair = [&](const char* title, const char* findTitle, const char* code, const char* name, const char* flag) {
        return PairLookup{.table = partner, .codeCol = QStringLiteral("CODE"), .nameCol = QStringLiteral("SNAME"),
                          .title = QString::fromUtf8(title), .findTitle = QString::fromUtf8(findTitle),
                          .codeCaption = QString::fromUtf8(code), .nameCaption = QString::fromUtf8(name), .codeWidth = 9,
                          .f9Condition = QString::fromLatin1(flag) + QStringLiteral(" = 'Y' AND TRANS_GUBUN = 'Y'"),
                          .enterCondition = QString::fromLatin1(flag) + QStringLiteral(" = 'Y'"), .inputOption = QStringLiteral("E"),
                          .searchOption = QStringLiteral("N")};
    };
    yarn::sbWirePair(TXTIPGO_COM, TXTIPGO_NAME, partnerPair("입고처 찾기 ", "입고처 찾기 ", "입고처코드", "입고처명", "IPGO_COM"));
    yarn::sbWirePair(TXTPASS_COM, TXTPASS_NAME, partnerPair("방직처찾기 ", "방직처 찾기 ", "방직처코드", "방직처명", "PASS_COM"));
    yarn::sbWirePair(TXTWORK_ID, TXTWORK_NAME,
                     {.table = QStringLiteral("TCFUSER"), .codeCol = QStringLiteral("EMP_CODE"), .nameCol = QStringLiteral("EMP_KNAME"),
                      .title = QStringLiteral("작업자 찾기 "), .findTitle = QStringLiteral("작업자 찾기 "),
                      .codeCaption = QStringLiteral("작업자코드"), .nameCaption = QStringLiteral("작업자명"), .codeWidth = 10,
                      .f9Condition = QStringLiteral("USE_OX = '0' and team_code = '2040'"), .enterCondition = QStringLiteral("USE_OX = '0'"),
                      .inputOption = QStringLiteral("N"), .searchOption = QStringLiteral("C"), .stay = false});

    TXTSTYLE_NO->FindRequest = [this] {
        fnTrapped([this] {
            if (!fnGridMayGo()) return;
            fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                       QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'"),
                       QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO NO"), 9, QStringLiteral("STYLE 코드"), 27, TXTSTYLE_NO, true,
                       QStringLiteral("N"), QStringLiteral("N"));
            sbSampleSwitch();
            fnDataSSQuery();
        });
    };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        // Shift alone types nothing: emptying the order on the Shift of Shift+Tab would have the
        // leaving look the same style up again and ask over the block rows typed under it.
        if (key == vbKeyTab || key == vbKeyShift) return;
        TXTPO_NO->setText({});
        if (key == vbKeyF9) {
            key = 0;
            TXTSTYLE_NO->FindRequest();
            return;
        }
        fnTrapped([&] {
            if (key == vbKeyReturn && !TXTSTYLE_NO->Text().trimmed().isEmpty()) {
                sbStyleLookup(true);
                // A style found nowhere leaves the box emptied for the next try: the Enter does
                // not carry the clerk past it.
                if (TXTSTYLE_NO->Text().isEmpty() && QApplication::focusWidget() == TXTSTYLE_NO) key = 0;
            }
            sbSampleSwitch();
        });
    };
    TXTSTYLE_NO->LostFocus = [this] {
        fnTrapped([this] {
            if (!TXTSTYLE_NO->Text().trimmed().isEmpty() && TXTPO_NO->Text().trimmed().isEmpty()) sbStyleLookup(false);
            sbSampleSwitch();
        });
    };
    TXTSTYLE_NO->Change = [this] {
        if (mLoading || !isSample(TXTSTYLE_NO->Text())) return;
        fnTrapped([this] {
            sbStyleLookup(false);
            sbSampleSwitch();
        });
    };
    TXTWS_STYLE->FindRequest = [this] { fnTrapped([this] { sbSampleFind(false); }); };
    TXTWS_STYLE->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        if (key == vbKeyF9) key = 0;
        fnTrapped([this] { sbSampleFind(true); });
        // The finder's choice moved the focus to the next box already; the Enter moves it no further.
        if (QApplication::focusWidget() != TXTWS_STYLE) key = 0;
    };
}

// The style of the customer by its typed number: exactly, else through the finder (containing
// the text on Enter, beginning with it on leaving); then the yarn grid.
void KNTI0207::sbStyleLookup(bool onEnter)
{
    if (!fnGridMayGo()) return;
    const QString base = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
    const QString typed = TXTSTYLE_NO->Text().trimmed();
    // A look-up that could not run has said so: the style stays as typed, with no finder or
    // emptied box after it, and the yarn grid is read for no order as when nothing was found.
    const bool ran =
        fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, base) >= 0;
    if (ran && TXTPO_NO->Text().trimmed().isEmpty()) {
        const QString like = onEnter ? QStringLiteral("'%") + fnSqlLikeText(typed) + QStringLiteral("%'")
                                     : QStringLiteral("'") + fnSqlLikeText(typed) + QStringLiteral("%'");
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   base + QStringLiteral(" AND STYLE_NO LIKE ") + like, QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO NO"), 9,
                   QStringLiteral("STYLE 코드"), 27, TXTSTYLE_NO, true, QStringLiteral("N"), QStringLiteral("N"));
    }
    if (ran && TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        if (!onEnter || !gbQueryBusy) TXTSTYLE_NO->setFocus();
    }
    // The work kind first, so the grid is read for the style just chosen.
    sbSampleSwitch();
    fnDataSSQuery();
}

void KNTI0207::sbSampleSwitch()
{
    const bool sample = isSample(TXTSTYLE_NO->Text());
    lTitle10->setVisible(sample);
    TXTWS_STYLE->setVisible(sample);
    lTitle28->setVisible(sample);
    TXTTRUCK_NO->setVisible(sample);
    if (CBOORDER_GUBUN_NAME->count() > (sample ? 1 : 0)) CBOORDER_GUBUN_NAME->setListIndex(sample ? 1 : 0);
    if (!sample) {
        TXTWS_STYLE->setText({});
        txtNOTE->setText({});
        TXTTRUCK_NO->setText({});
    }
}

void KNTI0207::sbSampleFind(bool typed)
{
    if (!isSample(TXTSTYLE_NO->Text())) return;
    if (!fnGridMayGo()) return;
    fnCodeFindMulti(mSmpDic, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"),
                    yarn::fnReceiptSampleFinderFromWhere(DATIPHA_DATE->Text(), TxtCust_CODE->Text(), typed ? TXTWS_STYLE->Text() : QString()),
                    QStringLiteral("A"), 11, false, QStringLiteral("E"), 0);
    fnDataSSQuery();
}

void KNTI0207::sbWireGrids()
{
    SS->LeaveRow = [this](int row, bool, bool, bool, int newRow, bool, bool& cancel) {
        if (mLoading || row == newRow) return;
        fnTrapped([&] {
            if (fnHasNewBlockRows()) {
                const int answer = dialogs().msgBox(QStringLiteral("현재 저장되지 않은 입력자료가 있습니다. ") + gsMsgSaveAsk(),
                                                    platform::MB_YESNOCANCEL | platform::MB_CRITICAL, QStringLiteral("저장되지 않은 자료"));
                if (answer == platform::ID_CANCEL) {
                    cancel = true;
                    return;
                }
                if (answer == platform::ID_YES) {
                    // Saved, the grids are read again on the saved yarn; refused, the rows stay
                    // with their yarn. Either way the move ends here.
                    BTNRWSAVE_Click();
                    cancel = true;
                    return;
                }
            }
            sbYarnRowEntered(newRow);
        });
    };
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    SS1->Click = [this](int col, int row) { fnTrapped([&] { SS1_Click(col, row); }); };
    SS1->KeyDown = [this](int& key, int) {
        if (key != vbKeyReturn) return;
        fnTrapped([&] {
            SS1->commitEditors();
            const int row = SS1->ActiveRow();
            if (SS1->ActiveCol() == kBrand && !SS1->GetText(kBrand, row).trimmed().isEmpty()) fnBrandPick(row);
            if (row == SS1->MaxRows() && !SS1->GetText(kLot, row).trimmed().isEmpty()) {
                SS1->setMaxRows(SS1->MaxRows() + 1);
                SS1->SetText(0, SS1->MaxRows(), QStringLiteral("I"));
                // The next lot is offered below; the block rows typed next belong to this one.
                key = 0;
            }
        });
    };
    // Block rows typed for a lot go with it: leaving the lot row asks first, as the yarn grid does.
    SS1->LeaveRow = [this](int row, bool, bool, bool, int newRow, bool, bool& cancel) {
        if (mLoading || row == newRow || !fnHasNewBlockRows()) return;
        fnTrapped([&] {
            const int answer = dialogs().msgBox(QStringLiteral("현재 저장되지 않은 입력자료가 있습니다. ") + gsMsgSaveAsk(),
                                                platform::MB_YESNOCANCEL | platform::MB_CRITICAL, QStringLiteral("저장되지 않은 자료"));
            if (answer == platform::ID_YES) BTNRWSAVE_Click();
            if (answer != platform::ID_NO) {
                cancel = true;
                return;
            }
            mLoading = true;
            SS2->setMaxRows(0);
            sbSSClear(*SS2, 1, 1);
            sbBlockRowsLock(1, 1, false);
            mStoredBlockRows = 0;
            mLoading = false;
        });
    };
    SS1->LeaveCell = [this](int col, int row, int newCol, int, bool&) {
        if (col != kBrand || newCol <= kBrand || isSample(TXTSTYLE_NO->Text())) return;
        const QString typed = SS1->GetText(kBrand, row);
        if (typed.trimmed().isEmpty()) return;
        fnTrapped([&] {
            // Several brands beginning with the text: the clerk chooses, the first is never taken.
            if (!fnBrandPick(row) || SS1->GetText(kBrand, row).trimmed() != typed.trimmed()) return;
            QString brand;
            if (!yarn::fnBrandCheck(*mDb, typed, &brand)) {
                sbErrorBox(mDb->ErrorText());
                return;
            }
            if (brand.isEmpty())
                dialogs().msgBox(QStringLiteral("브랜드명 '") + typed + QStringLiteral("'가 존재하지 않습니다."),
                                 platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("브랜드 확인"));
            if (brand != typed) SS1->SetText(kBrand, row, brand);
        });
    };
    SS2->KeyDown = [this](int& key, int) {
        if (key != vbKeyReturn || SS2->ActiveCol() != kBlName) return;
        // The lookup is what Enter does here: the grid neither moves nor edits on after it.
        key = 0;
        fnTrapped([this] { sbBlockLookup(SS2->ActiveRow()); });
    };
    SS2->KeyUp = [this](int&, int) { fnTrapped([this] { sbBlockTotals(); }); };
    SS2->Change = [this](int col, int) {
        if (col == kBoxCnt || col == kBoxKg) fnTrapped([this] { sbBlockTotals(); });
    };
}

void KNTI0207::Form_Load()
{
    mDb = NewSession();
    mDb1 = NewSession();
    mDb2 = NewSession();
    sbForm_DicInit();
    sbSS_ColumnInit();
    sbBlockDic_Init();
    sbCombo_Init();
    Data_Insert();
}

bool KNTI0207::fnForm_CheckAuth()
{
    if (!fnForm_AuthInit(*this, 0)) return true;
    mCanSave = gbBtnEnabled[BTN_SAVE];
    sbToolBar_SetEnabled(0, 5, false);
    sbToolBar_SetEnabled(7, 9, false);
    BTNRWSAVE->setEnabled(mCanSave);
    BTNADDLINE1->setEnabled(mCanSave);
    BTNTRUCK_SAVE->setEnabled(mCanSave && msMode == gsModeQuery);
    return false;
}

void KNTI0207::sbForm_DicInit()
{
    mDic.clear();
    int n = 0;
    const struct {
        const char* field;
        const char* caption;
        const char* kind;
        int width;
        QWidget* target;
    } receipt[] = {
        {"A.IPHA_NO", "입고번호", "C", 11, TXTIPHA_NO},          {"B.COM_CODE", "거래처코드", "C", 0, TxtCust_CODE},
        {"C.SNAME", "거래처명", "C", 11, txtCust_NAME},          {"B.PO_NO", "스타일번호", "C", 0, TXTPO_NO},
        {"J.STYLE_NO", "스타일번호", "C", 11, TXTSTYLE_NO},      {"B.WORK_ID", "작업자코드", "C", 0, TXTWORK_ID},
        {"D.EMP_KNAME", "작업자명", "C", 11, TXTWORK_NAME},      {"A.IPHA_DATE", "입고일자", "C", 11, DATIPHA_DATE},
        {"B.START_TIME", "시작시간", "C", 11, TXTSTART_TIME},    {"B.END_TIME", "종료시간", "C", 11, TXTEND_TIME},
        {"B.TRUCK", "트럭코드 ", "C", 11, CBOTRUCK},             {"E.CLASS_NAME", "트럭종류", "C", 11, CBOTRUCK_NAME},
        {"B.TRUCK_NO", "샘플스타일", "C", 11, TXTTRUCK_NO},      {"B.ARRIVAL_TIME", "도착시간", "C", 11, TXTARRIVAL_TIME},
        {"B.LEAVING_TIME", "출차시간", "C", 11, TXTLEAVING_TIME}, {"A.IPGO_COM", "입고처코드", "C", 0, TXTIPGO_COM},
        {"F.SNAME", "입고처", "C", 11, TXTIPGO_NAME},            {"A.PASS_COM", "방직처코드", "C", 0, TXTPASS_COM},
        {"G.SNAME", "방직처", "C", 11, TXTPASS_NAME},            {"A.ORDER_GUBUN", "작업구분", "C", 0, CBOORDER_GUBUN},
        {"H.CLASS_NAME", "작업구분", "C", 11, CBOORDER_GUBUN_NAME}, {"B.TRUCK_FEE", "운송료", "F", 11, TXTTRUCK_FEE},
        {"B.RCP_CNT", "영수증개수", "F", 11, TXTRCP_CNT},        {"B.SMP_NO", "샘플접수번호", "C", 20, txtNOTE},
    };
    for (const auto& d : receipt)
        sbDic_AddDef(mDic, QString::fromUtf8(d.field), QString::fromLatin1(d.kind), QString::fromUtf8(d.caption), d.width, 0, n,
                     d.target, n + 1, {}, true);
    mSmpDic.clear();
    n = 0;
    const QString shortNo = QStringLiteral(" ") + samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")) + QStringLiteral(" \r\n");
    const struct {
        const char* field;
        QString expr;
        const char* caption;
        int width;
        QWidget* target;
    } sample[] = {
        {"SMP_FREQUENCY", {}, "차수", 3, nullptr},       {"A.SERL", {}, "순번", 3, nullptr},
        {"RECEIPT_DATE", {}, "등록일", 10, nullptr},     {"WS_STYLE", shortNo, "샘플 번호", 9, TXTWS_STYLE},
        {"SMP_MAIN.SMP_NO", {}, "샘플번호", 0, txtNOTE}, {"A.BODY_GUBUN", {}, "BODY_GUBUN", 0, nullptr},
        {"D.CLASS_NAME", {}, "부위 구분", 10, nullptr},  {"NAME_NO", QStringLiteral(" 0 "), "콤보코드", 0, nullptr},
        {"GUBUN_NAME", QStringLiteral(" '' "), "콤보명", 0, nullptr}, {"A.TG_CODE", {}, "원단분류코드", 0, nullptr},
        {"B.TG_NAME", {}, "원단분류", 7, nullptr},       {"STYLE_NO", QStringLiteral(" IsNull(SMP_MAIN.STYLE_NO, '') "), "샘플FILE NO", 27, TXTTRUCK_NO},
    };
    for (const auto& d : sample)
        sbDic_AddDef(mSmpDic, QString::fromUtf8(d.field), QStringLiteral("C"), QString::fromUtf8(d.caption), d.width, 0, n, d.target,
                     n + 1, d.expr, d.target != nullptr);
}

void KNTI0207::sbSS_ColumnInit()
{
    std::vector<GridColumnInfo> yarnCols, lotCols, blockCols;
    int n = 0;
    SS->setMaxRows(1);
    sbSS_AddColumn(yarnCols, *SS, "FLAG", "V", "H", {}, 2, 2, 0, 0, n);
    sbSS_AddColumn(yarnCols, *SS, "NAME", "원사명", "C", {}, 18, 30, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(yarnCols, *SS, "YARN_CODE", "원사코드", "C", {}, 8, 30, 0, 0, n);
    sbSS_AddColumn(yarnCols, *SS, "COLORNAME", "컬러명", "C", {}, 10, 30, 0, 0, n);
    sbSS_AddColumn(yarnCols, *SS, "WS_SERL", "WS_SERL", "C", {}, 14, 30, 0, 0, n);
    sbSS_AddColumn(yarnCols, *SS, "WS_NAME", "원단명", "C", {}, 24, 40, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(yarnCols, *SS, "NEED_KG", "필요량", "F", {}, 9, 10, 2, FLD_DISPLAY, n);
    sbSS_AddColumn(yarnCols, *SS, "SUM_KG", "기입고량", "F", {}, 9, 10, 2, FLD_DISPLAY, n);
    sbSS_AddColumn(yarnCols, *SS, "BODY_GUBUN", "BODY_GUBUN", "C", {}, 10, 10, 0, 0, n);
    sbSS_AddColumn(yarnCols, *SS, "SUM_KG2", "미입고량", "F", {}, 9, 10, 2, FLD_DISPLAY, n);
    SS->setMaxCols(kMissing);
    sbYarnGridClear();
    sbSSBlockAlign(*SS, kFlag, kFlag, 0, 0);
    for (int c : {kYarnCode, kWsSerl, kBody}) sbSSColHidden(*SS, c);

    n = 0;
    SS1->setMaxRows(1);
    sbSS_AddColumn(lotCols, *SS1, "BRAND", "BRAND", "M", {}, 11, 30, 0, 0, n);
    sbSS_AddColumn(lotCols, *SS1, "LOT_NO", "LOT_NO", "C", {}, 10, 30, 0, 0, n);
    sbSS_AddColumn(lotCols, *SS1, "BOX_SUM", "BOX 수", "F", {}, 8, 5, 0, FLD_DISPLAY, n);
    sbSS_AddColumn(lotCols, *SS1, "YARN_KG", "총중량(Kg)", "F", {}, 11, 8, 2, FLD_DISPLAY, n);
    SS1->setMaxCols(kLotKg);
    sbSSColLock(*SS1, kBoxSum);
    sbSSColLock(*SS1, kLotKg);
    sbSSClear(*SS1, 1, 1);
    sbSSBlockAlign(*SS1, kBrand, kBrand, 0, 0);

    n = 0;
    SS2->setMaxRows(1);
    sbSS_AddColumn(blockCols, *SS2, "CG_CODE", "CG_CODE", "C", {}, 8, 30, 0, 0, n);
    sbSS_AddColumn(blockCols, *SS2, "BL_CODE", "BL_CODE", "C", {}, 8, 30, 0, 0, n);
    sbSS_AddColumn(blockCols, *SS2, "CGBL_NAME", "BLOCK", "C", {}, 10, 30, 0, 0, n);
    sbSS_AddColumn(blockCols, *SS2, "BOX_CNT", "BOX 수", "F", {}, 8, 5, 0, 0, n);
    sbSS_AddColumn(blockCols, *SS2, "YARN_KG", "중량(Kg)", "F", {}, 8, 8, 2, 0, n);
    sbSS_AddColumn(blockCols, *SS2, "SUM_KG", "합계(KG)", "F", {}, 10, 8, 2, FLD_DISPLAY, n);
    SS2->setMaxCols(kSumKg);
    sbSSColLock(*SS2, kSumKg);
    sbSSClear(*SS2, 1, 1);
    sbSSBlockAlign(*SS2, kCg, kCg, 0, 0);
    sbSSColHidden(*SS2, kCg);
    sbSSColHidden(*SS2, kBl);
}

void KNTI0207::sbBlockDic_Init()
{
    mBlockDic.clear();
    int n = 0;
    sbDic_AddDef2(mBlockDic, QStringLiteral("A.CG_CODE"), QStringLiteral("C"), QStringLiteral("창고 CODE"), 0, 0, n, kCg, 1, {}, true);
    sbDic_AddDef2(mBlockDic, QStringLiteral("CG_NAME"), QStringLiteral("C"), QStringLiteral("창고명"), 15, 0, n, 0, 2,
                  QStringLiteral(" RTRIM(B.CG_NAME) "), false);
    sbDic_AddDef2(mBlockDic, QStringLiteral("A.BL_CODE"), QStringLiteral("C"), QStringLiteral("BLOCK CODE"), 0, 0, n, kBl, 3, {}, true);
    sbDic_AddDef2(mBlockDic, QStringLiteral("BL_NAME"), QStringLiteral("C"), QStringLiteral("BLOCK명"), 20, 0, n, kBlName, 4,
                  QStringLiteral(" RTRIM(A.BL_NAME) "), true);
}

void KNTI0207::sbCombo_Init()
{
    sbCombo_FillPair(*CBOORDER_GUBUN, *CBOORDER_GUBUN_NAME, yarn::kReceiptWorkKindsSql);
    sbCombo_FillPair(*CBOTRUCK, *CBOTRUCK_NAME,
                     QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME) FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '25' "
                                    "ORDER BY CLASS_CODE"));
}

bool KNTI0207::fnBrandPick(int row)
{
    const QString typed = SS1->GetText(kBrand, row).trimmed();
    QStringList several;
    const QString completed = yarn::fnBrandComplete(mBrandList, typed, &several);
    if (several.isEmpty()) {
        if (completed != typed) SS1->SetText(kBrand, row, completed);
        return true;
    }
    QList<QStringList> rows;
    for (const QString& b : several) rows << QStringList{b};
    const std::optional<int> chosen =
        dialogs().chooseRow(QStringLiteral("BRAND 찾기"), {{QStringLiteral("BRAND"), 30}}, rows, typed);
    if (!chosen) return false;
    SS1->SetText(kBrand, row, several.value(*chosen));
    return true;
}

void KNTI0207::sbBrandList_Fill()
{
    QString sql = QStringLiteral("SELECT BRAND AS BRAND FROM MK_BRAND ORDER BY BRAND");
    sbSSComboList(*SS1, kBrand, sql, mDb);
    mBrandList = sql;
}

void KNTI0207::sbHeader_Enable(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtCust_NAME, TXTSTYLE_NO, CBOORDER_GUBUN_NAME, TXTWORK_NAME, TXTIPGO_NAME,
                                                      TXTPASS_NAME, DATIPHA_DATE, TXTSTART_TIME, TXTEND_TIME, CBOTRUCK_NAME,
                                                      TXTTRUCK_NO, TXTARRIVAL_TIME, TXTLEAVING_TIME, TXTTRUCK_FEE, TXTRCP_CNT})
        w->setEnabled(enabled);
}

void KNTI0207::Data_Insert()
{
    if (!msMode.isEmpty() && !fnConfirmResetOnce(*this, msMode != gsModeInsert)) return;
    mLoading = true;
    mHeaderStamp.clear();
    sbHeader_Enable(true);
    for (cText* b : {TXTIPHA_NO, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTWORK_ID, TXTWORK_NAME, TXTSTART_TIME, TXTEND_TIME,
                     TXTTRUCK_NO, TXTARRIVAL_TIME, TXTLEAVING_TIME, TXTCUST_PAPER_NO, TXTIPGO_COM, TXTIPGO_NAME, TXTPASS_COM,
                     TXTPASS_NAME, txtNOTE, TXTWS_STYLE, TXTIPHA_NO0, TXTIPHA_NO1})
        b->setText({});
    for (ComboBox* c : {CBOORDER_GUBUN, CBOORDER_GUBUN_NAME, CBOTRUCK, CBOTRUCK_NAME}) c->setListIndex(-1);
    TXTTRUCK_FEE->setValue(0);
    TXTRCP_CNT->setValue(0);
    DATIPHA_DATE->setText(data::fnDatabaseTodayText());
    for (QWidget* w : std::initializer_list<QWidget*>{lTitle10, TXTWS_STYLE, lTitle28, TXTTRUCK_NO}) w->setVisible(false);
    TXTFEE_GUBUN->setText(QStringLiteral("N"));
    TXTTAX_GUBUN->setText(QStringLiteral("N"));
    CHKFEE_GUBUN->setValue(0);
    CHKTAX_GUBUN->setValue(0);
    BTNTRUCK_SAVE->setEnabled(false);
    TXTPO_NO->setEnabled(true);
    TxtCust_CODE->setEnabled(true);
    TXTIPHA_NO->setEnabled(false);
    mLoading = false;
    Data_SSInsert();
    TxtCust_CODE->setText(QStringLiteral("0002"));
    TXTIPGO_COM->setText(QStringLiteral("0002"));
    TXTWORK_ID->setText(platform::Settings::defaultReceivingWorker());
    msMode = gsModeInsert;
    sbMarkSaved();
}

// The yarn grid only chooses a row: nothing in it is typed. The shared clear opens its first row
// for typing, so the whole grid is locked again after it.
void KNTI0207::sbYarnGridClear()
{
    // Down to one row: the last style's yarns stay under neither a new receipt nor a read that finds none.
    sbSSClearRows(*SS, 1);
    SS->Col = 1;
    SS->Col2 = kMissing;
    SS->Row = -1;
    SS->Row2 = -1;
    SS->BlockMode = true;
    SS->setLock(true);
    SS->BlockMode = false;
}

void KNTI0207::Data_SSInsert()
{
    mLoading = true;
    sbYarnGridClear();
    sbSSClear(*SS1, 1, 1);
    SS2->setMaxRows(0);
    sbSSClear(*SS2, 1, 1);
    sbBlockRowsLock(1, SS2->MaxRows(), false);
    mStoredBlockRows = 0;
    mLoadedYarnRow = 0;
    mLoading = false;
    sbBrandList_Fill();
}

void KNTI0207::Data_Query()
{
    fnTrapped([this] { fnDataQuery(QStringLiteral("V")); });
}

void KNTI0207::sbShowReceipt(const yarn::ReceiptHeader& h)
{
    TXTIPHA_NO->setText(h.iphaNo);
    TxtCust_CODE->setText(h.comCode);
    TXTPO_NO->setText(h.poNo);
    TXTWORK_ID->setText(h.workId);
    DATIPHA_DATE->setText(h.iphaDate);
    TXTSTART_TIME->setText(h.startTime);
    TXTEND_TIME->setText(h.endTime);
    TXTTRUCK_NO->setText(h.truckNo);
    TXTARRIVAL_TIME->setText(h.arrivalTime);
    TXTLEAVING_TIME->setText(h.leavingTime);
    TXTCUST_PAPER_NO->setText(h.custPaperNo);
    TXTTRUCK_FEE->setValue(h.truckFee.toDouble());
    TXTRCP_CNT->setValue(h.rcpCnt.toDouble());
    TXTFEE_GUBUN->setText(h.feeGubun);
    TXTTAX_GUBUN->setText(h.taxGubun);
    txtNOTE->setText(h.smpNo);
    CBOTRUCK->setListIndex(CBOTRUCK->findText(h.truck));
    if (CBOTRUCK->ListIndex() < 0) CBOTRUCK_NAME->setListIndex(-1);
}

bool KNTI0207::fnDataQuery(const QString&)
{
    yarn::StoredReceipt stored;
    bool found = false;
    // The search leaves the chosen line's supplier, spinning mill and work kind in their boxes:
    // that line is the one shown, its lots' blocks read and new rows saved under its supplier.
    if (!yarn::fnStoredReceipt(*mDb, TXTIPHA_NO->Text(), DATIPHA_DATE->Text(), &stored, &found,
                               {TXTIPGO_COM->Text(), TXTPASS_COM->Text(), CBOORDER_GUBUN->Text()})) {
        // The database's words, the screen left as it was: closing it would throw away what the
        // clerk typed over a fault a second try usually gets past.
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    // The style's (or sample's) yarn need is read too before anything of the receipt is shown: a
    // need that cannot be read leaves the screen as it was, never the chosen receipt's header over
    // the yarn and block rows of another. The work kind is the one the style will choose below.
    const bool sampleStyle = isSample(found ? stored.styleNo : TXTSTYLE_NO->Text());
    const int kind = sampleStyle ? 1 : 0;
    const bool sampleNeed = (CBOORDER_GUBUN_NAME->count() > kind ? kind : CBOORDER_GUBUN->ListIndex()) != 0;
    const QString smpNo = !sampleStyle ? QString() : found ? stored.header.smpNo : txtNOTE->Text();
    std::vector<yarn::YarnNeedRow> need;
    if (!fnYarnNeedRead(sampleNeed, smpNo, found ? stored.header.poNo : TXTPO_NO->Text(),
                        found ? stored.header.comCode : TxtCust_CODE->Text(), found ? stored.header.iphaNo : TXTIPHA_NO->Text(), &need))
        return false;
    mLoading = true;
    mHeaderStamp = found ? stored.header.readStamp : QString();
    if (found) {
        sbShowReceipt(stored.header);
        txtCust_NAME->setText(stored.custName);
        TXTSTYLE_NO->setText(stored.styleNo);
        TXTWORK_NAME->setText(stored.workName);
        // No line of the values the boxes hold: they keep what they show.
        if (stored.lineFound) {
            TXTIPGO_COM->setText(stored.header.ipgoCom);
            TXTIPGO_NAME->setText(stored.ipgoName);
            TXTPASS_COM->setText(stored.header.passCom);
            TXTPASS_NAME->setText(stored.passName);
        }
        TxtCust_CODE->setEnabled(false);
        TXTPO_NO->setEnabled(false);
    }
    mLoading = false;
    const bool sample = isSample(TXTSTYLE_NO->Text());
    for (QWidget* w : std::initializer_list<QWidget*>{lTitle10, TXTWS_STYLE, lTitle28, TXTTRUCK_NO}) w->setVisible(sample);
    if (sample) {
        if (!txtNOTE->Text().trimmed().isEmpty()) TXTWS_STYLE->setText(samples::fnSmpShortNo(txtNOTE->Text()));
        CBOORDER_GUBUN_NAME->setListIndex(1);
    } else {
        CBOORDER_GUBUN_NAME->setListIndex(0);
        for (cText* b : {txtNOTE, TXTWS_STYLE, TXTTRUCK_NO}) b->setText({});
    }
    msMode = gsModeQuery;
    sbHeader_Enable(false);
    TXTTRUCK_FEE->setEnabled(true);
    TXTRCP_CNT->setEnabled(true);
    BTNTRUCK_SAVE->setEnabled(mCanSave);
    sbYarnNeedShow(need);
    TXTIPHA_NO0->setText(TXTIPHA_NO->Text().left(8));
    TXTIPHA_NO1->setText(TXTIPHA_NO->Text().mid(8, 2));
    sbMarkSaved();
    return true;
}

bool KNTI0207::fnYarnNeedRead(bool sample, const QString& smpNo, const QString& poNo, const QString& comCode, const QString& iphaNo,
                              std::vector<yarn::YarnNeedRow>* rows)
{
    const QStringList key = sample ? QStringList{smpNo.trimmed()} : QStringList{poNo, comCode};
    // A sample not yet named has no yarns to list.
    if (sample && key.first().isEmpty()) return true;
    if (yarn::fnYarnNeedQuery(*mDb2, sample, key, iphaNo.trimmed(), rows)) return true;
    sbErrorBox(mDb2->ErrorText());
    return false;
}

bool KNTI0207::fnDataSSQuery()
{
    std::vector<yarn::YarnNeedRow> rows;
    if (!fnYarnNeedRead(CBOORDER_GUBUN->ListIndex() != 0, txtNOTE->Text(), TXTPO_NO->Text(), TxtCust_CODE->Text(), TXTIPHA_NO->Text(),
                        &rows)) {
        // The grid still lists the yarn need of the style (or sample) it was read for: a receipt
        // saved now would take one style's yarn under the other's order. The boxes, and the work
        // kind that follows the style, go back to the one the grid shows.
        sbReadStyle_Restore();
        mLoading = true;
        TXTTRUCK_NO->setText(mReadSmpFile); // the sample finder writes it too
        mLoading = false;
        sbSampleSwitch();
        return false;
    }
    sbYarnNeedShow(rows);
    return true;
}

void KNTI0207::sbYarnNeedShow(const std::vector<yarn::YarnNeedRow>& rows)
{
    mLoading = true;
    mReadPo = TXTPO_NO->Text();
    mReadStyle = TXTSTYLE_NO->Text();
    mReadSmp = txtNOTE->Text();
    mReadSmpShort = TXTWS_STYLE->Text();
    mReadSmpFile = TXTTRUCK_NO->Text();
    sbYarnGridClear();
    sbSSClear(*SS1, 1, 1);
    SS2->setMaxRows(0);
    sbSSClear(*SS2, 1, 1);
    mStoredBlockRows = 0;
    mLoadedYarnRow = 0;
    const std::vector<yarn::YarnNeedRow> grid = yarn::fnYarnNeedGrid(rows);
    if (!grid.empty()) SS->setMaxRows(int(grid.size()));
    int r = 0;
    for (const yarn::YarnNeedRow& y : grid) {
        ++r;
        if (y.subtotal) {
            SS->SetText(kNeed, r, plain(y.needKg));
            SS->SetText(kReceived, r, plain(y.receivedKg));
            SS->SetText(kMissing, r, plain(y.differenceKg()));
            for (int c = kYarnName; c <= kMissing; ++c) sbSSCellColor(*SS, c, r, 230, 230, 230);
            continue;
        }
        const QString fields[] = {y.flag, y.yarnName, y.yarnCode, y.colorName, y.wsSerl, y.wsName,
                                  y.needEmpty ? QString() : plain(y.needKg), plain(y.receivedKg), y.bodyGubun,
                                  plain(y.differenceKg())};
        for (int c = 0; c < 10; ++c) SS->SetText(c + 1, r, fields[c]);
    }
    SS->SetActiveCell(kYarnName, 1);
    mLoading = false;
}

void KNTI0207::FNDATASSQUERY1(int yarnRow)
{
    const int row = yarnRow > 0 ? yarnRow : SS->ActiveRow();
    std::vector<yarn::ReceiptLot> lots;
    if (!yarn::fnReceiptLots(*mDb1, TXTIPHA_NO->Text().trimmed(), TXTPO_NO->Text().trimmed(), TxtCust_CODE->Text().trimmed(),
                             SS->GetText(kYarnCode, row).trimmed(), SS->GetText(kWsSerl, row), &lots)) {
        sbErrorBox(mDb1->ErrorText());
        return;
    }
    sbSSClear(*SS1, 1, 1);
    if (lots.empty()) return;
    SS1->setMaxRows(int(lots.size()));
    for (int r = 1; r <= int(lots.size()); ++r) {
        const yarn::ReceiptLot& l = lots[size_t(r - 1)];
        SS1->SetText(kBrand, r, l.brand);
        SS1->SetText(kLot, r, l.lotNo);
        SS1->SetText(kBoxSum, r, l.boxSum);
        SS1->SetText(kLotKg, r, l.yarnKg);
    }
    for (int c : {kBoxSum, kLotKg}) sbSSColLock(*SS1, c);
    SS1->SetActiveCell(kBrand, 1);
    SS1->markEditsSaved();
}

// The lot and block grids of the yarn row entered: the receipt's lots of that yarn, or blank.
void KNTI0207::sbYarnRowEntered(int row)
{
    if (row < 1) return;
    mLoading = true;
    sbSSClear(*SS1, 1, 1);
    SS2->setMaxRows(0);
    sbSSClear(*SS2, 1, 1);
    mStoredBlockRows = 0;
    mLoading = false;
    mLoadedYarnRow = row;
    if (!TXTIPHA_NO->Text().trimmed().isEmpty() && !SS->GetText(kYarnCode, row).trimmed().isEmpty()) FNDATASSQUERY1(row);
}

void KNTI0207::SS_Click(int, int row)
{
    if (row < 1) return;
    if (row == mLoadedYarnRow) {
        // The active row clicked again: typed rows go only at the user's word. The header stays
        // as it is, so it is not asked about.
        if (fnGridInputUnsaved() && !fnConfirmUnsaved()) return;
    }
    sbYarnRowEntered(row);
}

bool KNTI0207::fnBlocksStoredRow(int row) const { return row <= mStoredBlockRows; }

bool KNTI0207::fnHasNewBlockRows() const
{
    for (int r = 1; r <= SS2->MaxRows(); ++r) {
        const QString state = SS2->GetText(0, r).trimmed();
        if (fnBlocksStoredRow(r) || state == QLatin1String("D")) continue;
        if (!SS2->GetText(kBlName, r).trimmed().isEmpty() || !SS2->GetText(kBoxCnt, r).trimmed().isEmpty()
            || !SS2->GetText(kBoxKg, r).trimmed().isEmpty())
            return true;
    }
    return false;
}

int KNTI0207::fnBlockLotRow() const
{
    const int row = SS1->ActiveRow();
    // Enter on a lot offers a blank lot line below; standing on it, the blocks typed are still
    // the lot's above it.
    if (row > 1 && row == SS1->MaxRows() && SS1->GetText(kLot, row).trimmed().isEmpty()
        && SS1->GetText(kBrand, row).trimmed().isEmpty() && !SS1->GetText(kLot, row - 1).trimmed().isEmpty())
        return row - 1;
    return row;
}

void KNTI0207::SS1_Click(int, int clicked)
{
    if (msMode != gsModeQuery) return;
    // A click on the heads shows the blocks of the lot the grid stands on, as a click on that lot
    // does: the clerk reads its stored boxes again.
    const int row = clicked >= 1 ? clicked : SS1->ActiveRow();
    if (row < 1) return;
    const int yarnRow = mLoadedYarnRow > 0 ? mLoadedYarnRow : SS->ActiveRow();
    const yarn::ReceiptLotKey key{.iphaNo = TXTIPHA_NO->Text().trimmed(), .poNo = TXTPO_NO->Text().trimmed(),
                                  .comCode = TxtCust_CODE->Text().trimmed(), .yarnCode = SS->GetText(kYarnCode, yarnRow).trimmed(),
                                  .wsSerl = SS->GetText(kWsSerl, yarnRow), .ipgoCom = TXTIPGO_COM->Text().trimmed(),
                                  .lotNo = SS1->GetText(kLot, row).trimmed(), .brand = SS1->GetText(kBrand, row).trimmed(),
                                  .iphaDate = DATIPHA_DATE->Text().trimmed()};
    std::vector<yarn::ReceiptBlock> blocks;
    if (!yarn::fnReceiptBlocks(*mDb, key, &blocks)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (fnHasNewBlockRows() && !fnConfirmUnsaved()) return;
    mLoading = true;
    SS2->setMaxRows(0);
    sbSSClear(*SS2, 1, 1);
    mStoredBlockRows = 0;
    if (!blocks.empty()) {
        SS2->setMaxRows(int(blocks.size()));
        for (int r = 1; r <= int(blocks.size()); ++r) {
            const yarn::ReceiptBlock& b = blocks[size_t(r - 1)];
            const QString fields[] = {b.cgCode, b.blCode, b.blName, b.boxCount, b.boxKg, b.sumKg};
            for (int c = 0; c < 6; ++c) SS2->SetText(c + 1, r, fields[c]);
        }
        mStoredBlockRows = int(blocks.size());
    }
    sbBlockRowsLock(1, SS2->MaxRows(), !blocks.empty());
    SS2->markEditsSaved();
    mLoading = false;
}

void KNTI0207::sbBlockLookup(int row)
{
    SS2->commitEditors();
    const QString name = SS2->GetText(kBlName, row).trimmed();
    std::vector<yarn::ReceiptBlock> found;
    if (!yarn::fnBlocksByName(*mDb, name, &found)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    QStringList taken;
    for (int r = 1; r <= SS2->MaxRows(); ++r)
        if (r != row && !SS2->GetText(kBlName, r).trimmed().isEmpty()) taken << SS2->GetText(kBlName, r).trimmed();
    // The one block of that name is taken even when another row names it: a block can hold boxes
    // of two weights, a row each. The finder offers only the blocks no other row names.
    if (found.size() == 1 && !found.front().cgCode.isEmpty()) {
        SS2->SetText(kCg, row, found.front().cgCode);
        SS2->SetText(kBl, row, found.front().blCode);
        SS2->SetText(kBlName, row, found.front().blName.trimmed());
    } else {
        fnCodeFindMulti_Dic(mBlockDic, *SS2, QStringLiteral("자료찾기"), QStringLiteral("MK_BLOCK"), yarn::fnBlockFinderFromWhere(taken),
                            QStringLiteral("A"), row, kBlName, true, QStringLiteral("E"), 1, name);
    }
    SS2->SetActiveCell(kBlName, row);
}

void KNTI0207::sbBlockTotals()
{
    const int row = SS2->ActiveRow();
    if (row < 1 || SS2->GetText(kBoxCnt, row).trimmed().isEmpty() || SS2->GetText(kBoxKg, row).trimmed().isEmpty()) return;
    SS2->SetText(kSumKg, row, yarn::fnBlockRowKg(SS2->GetText(kBoxCnt, row), SS2->GetText(kBoxKg, row)));
    std::vector<yarn::EntryBlockRow> rows;
    for (int r = 1; r <= SS2->MaxRows(); ++r)
        rows.push_back({SS2->GetText(0, r), {}, {}, {}, SS2->GetText(kBoxCnt, r), SS2->GetText(kBoxKg, r)});
    const yarn::BlockTotals t = yarn::fnBlockTotals(rows);
    const int lot = fnBlockLotRow();
    if (lot < 1) return;
    SS1->SetText(kBoxSum, lot, QString::number(t.boxes, 'f', 0));
    SS1->SetText(kLotKg, lot, plain(t.kg));
}

void KNTI0207::BTNADDLINE1_Click()
{
    const int last = SS2->MaxRows();
    for (int c : {kCg, kBl, kBlName})
        if (SS2->GetText(c, last).trimmed().isEmpty()) return;
    SS2->AddRow();
    sbBlockRowsLock(SS2->MaxRows(), SS2->MaxRows(), false);
    // The new row is the active cell; the keyboard goes with it, else what is typed next lands on
    // the button (and Tab carries it into the header).
    SS2->setFocus(Qt::OtherFocusReason);
}

// Rows `first` to `last` of the block grid shut (stored boxes, shown only) or open for entry; the
// row total stays the program's.
void KNTI0207::sbBlockRowsLock(int first, int last, bool locked)
{
    SS2->Col = 1;
    SS2->Col2 = locked ? kSumKg : kBoxKg;
    SS2->Row = first;
    SS2->Row2 = last;
    SS2->BlockMode = true;
    SS2->setLock(locked);
    SS2->BlockMode = false;
}

yarn::ReceiptHeader KNTI0207::fnHeader() const
{
    const auto fee = [](const cFloat* f) { return QString::number(f->Value(), 'f', 0); };
    return {.iphaNo = TXTIPHA_NO->Text(), .iphaDate = DATIPHA_DATE->Text().trimmed(), .poNo = TXTPO_NO->Text().trimmed(),
            .comCode = TxtCust_CODE->Text().trimmed(), .smpNo = txtNOTE->Text().trimmed(), .ipgoCom = TXTIPGO_COM->Text().trimmed(),
            .passCom = TXTPASS_COM->Text().trimmed(), .orderGubun = CBOORDER_GUBUN->Text().trimmed(),
            .workId = TXTWORK_ID->Text().trimmed(), .arrivalTime = TXTARRIVAL_TIME->Text(), .leavingTime = TXTLEAVING_TIME->Text(),
            .startTime = TXTSTART_TIME->Text(), .endTime = TXTEND_TIME->Text(), .truck = CBOTRUCK->Text().trimmed(),
            .truckNo = TXTTRUCK_NO->Text(), .custPaperNo = TXTCUST_PAPER_NO->Text(), .truckFee = fee(TXTTRUCK_FEE),
            .rcpCnt = fee(TXTRCP_CNT), .feeGubun = TXTFEE_GUBUN->Text().trimmed(), .taxGubun = TXTTAX_GUBUN->Text().trimmed(),
            .readStamp = mHeaderStamp};
}

bool KNTI0207::fnBusinessRule()
{
    if (TXTPASS_COM->Text().trimmed().isEmpty()) {
        dialogs().msgBox(QStringLiteral("방직처가 누락되었습니다. "), platform::MB_OK, QStringLiteral("방직처 누락"));
        return false;
    }
    if (!fnCheckDateWindow(DATIPHA_DATE->Text().trimmed(), 0, 0, msMode)) return false;
    const QString closed = yarn::fnMonthClosedRefusal(*mDb, DATIPHA_DATE->Text().trimmed(), TxtCust_CODE->Text());
    if (!closed.isEmpty()) {
        dialogs().msgBox(closed, platform::MB_OK, QStringLiteral("에러"));
        return false;
    }
    if (TXTIPHA_NO->Text().size() != 10) {
        dialogs().msgBox(QStringLiteral("입고번호를 확인하세요. "), platform::MB_OK, QStringLiteral("에러"));
        return false;
    }
    return true;
}

void KNTI0207::BTNRWSAVE_Click()
{
    if (!mCanSave || !fnRightGate(ScreenRight::Save)) return;
    // A new receipt's number is taken by the save, inside its transaction; until then both number
    // boxes stay empty, and a refused save leaves them empty so that the next try takes a fresh
    // one. Only both boxes empty ask for a new number: a suffix typed with no serial before it is
    // a number half typed, refused by its length as "입고번호를 확인하세요.".
    const bool newNumber = (TXTIPHA_NO0->Text() + TXTIPHA_NO1->Text()).trimmed().isEmpty() && msMode == gsModeInsert;
    const QString suffix = yarn::fnIphaSuffix(TXTIPHA_NO1->Text());
    if (!newNumber) TXTIPHA_NO1->setText(suffix);
    TXTIPHA_NO->setText(newNumber ? QStringLiteral("00000000") + suffix : TXTIPHA_NO0->Text() + TXTIPHA_NO1->Text());
    const bool ruled = fnBusinessRule();
    if (newNumber) TXTIPHA_NO->setText({});
    if (!ruled) return;

    // The style, customer and supplier are asked for before the sample's receipt number (the
    // save's own checks name them), so the clerk fills the header from the top.
    const bool headerNamed = !TXTPO_NO->Text().trimmed().isEmpty() && !TxtCust_CODE->Text().trimmed().isEmpty()
                             && !TXTIPGO_COM->Text().trimmed().isEmpty();
    if (isSample(TXTSTYLE_NO->Text())) {
        if (headerNamed && (txtNOTE->Text().trimmed().isEmpty() || TXTWS_STYLE->Text().trimmed().isEmpty())) {
            dialogs().msgBox(QStringLiteral("샘플 접수번호가 등록되지 않았습니다. "), platform::MB_OK, QStringLiteral("접수번호 누락"));
            return;
        }
    } else if (headerNamed) {
        // A main-work receipt carries no sample receipt number, once the header it is checked
        // against is named; a save refused for a missing style, customer or supplier leaves it.
        txtNOTE->setText({});
    }
    // The style is the customer's: another customer named after the style was chosen leaves the
    // style in its box, and the receipt would be stored under a customer and style that are no
    // order (the boxes in stock under one customer, their style another's).
    if (headerNamed) {
        if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_JSTYLE WHERE PO_NO = ? AND COM_CODE = ?"),
                             {db::trimmedValue(TXTPO_NO->Text()), db::trimmedValue(TxtCust_CODE->Text())})) {
            sbErrorBox(mDb->ErrorText());
            return;
        }
        const bool customersStyle = mDb->GData(0).toInt() > 0;
        mDb->MClose();
        if (!customersStyle) {
            dialogs().msgBox(fnWorkText({"선택한 스타일은 이 거래처의 스타일이 아닙니다. 스타일을 다시 선택하여 주십시오. ",
                                         "Style đã chọn không phải của khách hàng này. Vui lòng chọn lại style. "})
                                 + gsMsgNotSaved(),
                             platform::MB_OK, fnWorkText({"스타일 확인", "Kiểm tra style"}));
            TXTSTYLE_NO->setFocus();
            return;
        }
    }
    // The block rows belong to the yarn whose lots the grids show.
    const int yarnRow = mLoadedYarnRow > 0 ? mLoadedYarnRow : SS->ActiveRow(), lotRow = fnBlockLotRow();
    std::vector<yarn::EntryBlockRow> grid;
    for (int r = 1; r <= SS2->MaxRows(); ++r) {
        const bool typed = !SS2->GetText(kBlName, r).trimmed().isEmpty() || !SS2->GetText(kBoxCnt, r).trimmed().isEmpty()
                           || !SS2->GetText(kBoxKg, r).trimmed().isEmpty();
        const QString state = SS2->GetText(0, r).trimmed() == QLatin1String("D") ? QStringLiteral("D")
                              : (!fnBlocksStoredRow(r) && typed)                  ? QStringLiteral("I")
                                                                                  : QString();
        grid.push_back({state, SS2->GetText(kCg, r), SS2->GetText(kBl, r), SS2->GetText(kBlName, r), SS2->GetText(kBoxCnt, r),
                        SS2->GetText(kBoxKg, r)});
    }
    yarn::ReceiptInput in;
    in.header = fnHeader();
    in.yarn = {.yarnCode = SS->GetText(kYarnCode, yarnRow).trimmed(), .wsSerl = SS->GetText(kWsSerl, yarnRow).trimmed(),
               .colorName = SS->GetText(kColor, yarnRow), .bodyGubun = SS->GetText(kBody, yarnRow).trimmed(),
               .brand = SS1->GetText(kBrand, lotRow).trimmed(), .lotNo = SS1->GetText(kLot, lotRow).trimmed()};
    in.user = gsUserCode;
    in.newNumber = newNumber;
    if (newNumber) in.header.iphaNo = suffix;
    const auto refused = [this](const yarn::ReceiptOutcome& out) {
        if (out.plain)
            dialogs().msgBox(out.text, platform::MB_OK, out.title);
        else
            sbInfoBox(out.text, out.title);
    };
    // The header, the yarn and its lot are checked before the block rows are filled down: a save
    // refused for one of them leaves the rows as the clerk typed them. Once the rows are reached,
    // the codes they took from the row above stay in the grid, the save refused or not.
    if (const yarn::ReceiptOutcome header = yarn::fnReceiptHeaderRefusal(*mDb, in); !header.ok()) {
        refused(header);
        return;
    }
    in.rows = yarn::fnNewBlockRows(grid);
    for (int r = 1; r <= int(grid.size()); ++r) {
        SS2->SetText(kCg, r, grid[size_t(r - 1)].cgCode);
        SS2->SetText(kBl, r, grid[size_t(r - 1)].blCode);
    }
    const yarn::ReceiptOutcome out = yarn::fnIphaSave(*mDb, in);
    if (!out.ok()) {
        refused(out);
        return;
    }
    TXTIPHA_NO0->setText(out.iphaNo.left(8));
    TXTIPHA_NO1->setText(out.iphaNo.mid(8));
    TXTIPHA_NO->setText(out.iphaNo);
    mHeaderStamp = out.stamp;
    sbInfoBox(QStringLiteral("자료가 저장 되었습니다."), QStringLiteral("자료저장완료"));
    msMode = gsModeQuery;
    sbMarkSaved();
    BTNTRUCK_SAVE->setEnabled(mCanSave);
    const QString yarnCode = in.yarn.yarnCode, wsSerl = in.yarn.wsSerl, brand = in.yarn.brand, lotNo = in.yarn.lotNo;
    fnDataSSQuery();
    int again = 0;
    for (int r = 1; r <= SS->MaxRows() && !again; ++r)
        if (SS->GetText(kYarnCode, r).trimmed() == yarnCode && SS->GetText(kWsSerl, r).trimmed() == wsSerl) again = r;
    if (!again) return;
    mLoading = true;
    SS->SetActiveCell(kYarnName, again);
    mLoading = false;
    sbYarnRowEntered(again);
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (SS1->GetText(kLot, r).trimmed() == lotNo && SS1->GetText(kBrand, r).trimmed() == brand) {
            SS1->SetActiveCell(kLot, r);
            SS1_Click(kLot, r);
            break;
        }
}

bool KNTI0207::fnGridMayGo()
{
    if (!fnGridInputUnsaved() || fnConfirmUnsaved()) return true;
    sbReadStyle_Restore();
    return false;
}

void KNTI0207::sbReadStyle_Restore()
{
    // The style box's name first: its change empties the PO beside it.
    mLoading = true;
    TXTSTYLE_NO->setText(mReadStyle);
    TXTPO_NO->setText(mReadPo);
    txtNOTE->setText(mReadSmp);
    TXTWS_STYLE->setText(mReadSmpShort);
    mLoading = false;
}

bool KNTI0207::fnGridInputUnsaved() const
{
    if (fnHasNewBlockRows()) return true;
    for (const Spread* g : std::initializer_list<const Spread*>{SS, SS1, SS2})
        if (g->HasUnsavedEdits()) return true;
    return false;
}

QList<QWidget*> KNTI0207::fnFeeControls() const { return {TXTTRUCK_FEE, TXTRCP_CNT, CHKFEE_GUBUN, CHKTAX_GUBUN}; }

bool KNTI0207::fnHeaderEditedBesidesFee() const
{
    const QList<QWidget*> fee = fnFeeControls();
    for (QWidget* w : mHeader->findChildren<QWidget*>())
        if (!fee.contains(w) && controls::isInputControl(w) && controls::isUserEdited(w)) return true;
    return false;
}

bool KNTI0207::fnCanSaveUnsaved() const
{
    if (!mCanSave) return false;
    // Block rows save with the screen's own button, and a new receipt's header with them; a
    // stored receipt's fee, count and marks save by themselves. The rest of the header has no
    // save of its own: typed alone, it can only be let go.
    if (fnGridInputUnsaved()) return true;
    return msMode == gsModeQuery && !fnHeaderEditedBesidesFee();
}

void KNTI0207::sbSaveUnsaved()
{
    if (fnGridInputUnsaved()) BTNRWSAVE_Click();
    // The user has just said to save: the fee's own question is not asked again.
    else sbTruckFeeSave(false);
}

void KNTI0207::BTNTRUCK_SAVE_Click() { sbTruckFeeSave(true); }

void KNTI0207::sbTruckFeeSave(bool ask)
{
    if (!mCanSave || !fnRightGate(ScreenRight::Save) || !fnBusinessRule()) return;
    yarn::StoredReceipt stored;
    bool found = false;
    // A header that cannot be looked up is told as every other read of the screen is.
    if (!yarn::fnStoredReceipt(*mDb, TXTIPHA_NO->Text(), DATIPHA_DATE->Text(), &stored, &found)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (!found) {
        sbInfoBox(yarn::fnReceiptHeaderMissingText(), QStringLiteral("저장오류"));

        return;
    }
    // A fee that cannot be saved is refused before the question, not after the clerk said yes.
    if (const yarn::ReceiptOutcome refused = yarn::fnTruckFeeRefusal(fnHeader()); !refused.ok()) {
        sbInfoBox(refused.text, refused.title);
        return;
    }
    if (ask && dialogs().msgBox(gsMsgSaveAsk(), platform::MB_YESNO | platform::MB_QUESTION, gsMsgSaveWord()) != platform::ID_YES)
        return;
    const yarn::ReceiptOutcome out = yarn::fnTruckFeeSave(*mDb, fnHeader(), gsUserCode);
    if (!out.ok()) {
        dialogs().msgBox(out.text, platform::MB_OK | platform::MB_CRITICAL, gsMsgSaveFailTitle());
        return;
    }
    // Only what this save wrote is saved; anything else typed into the header stays unsaved.
    mHeaderStamp = out.stamp;
    for (QWidget* w : fnFeeControls()) controls::setUserEdited(w, false);
    dialogs().msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
}

void KNTI0207::BTNOPEN_Click()
{
    // The header holds the search's own conditions: only block rows would be lost unasked.
    if (fnGridInputUnsaved() && !fnConfirmUnsaved()) return;
    const yarn::ReceiptSearchFilter f{.comCode = TxtCust_CODE->Text(), .poNo = TXTPO_NO->Text(), .iphaDate = DATIPHA_DATE->Text(),
                                      .workId = TXTWORK_ID->Text(), .truck = CBOTRUCK->Text(), .ipgoCom = TXTIPGO_COM->Text(),
                                      .passCom = TXTPASS_COM->Text(), .orderGubun = CBOORDER_GUBUN->Text()};
    // What the search's boxes showed before it filled them, put back when the chosen receipt's
    // header cannot be read: the yarn rows and block rows shown stay under the header they were
    // listed for, never under the chosen receipt's number and style.
    ShownBoxes before;
    for (const LookupColumnDef& d : mDic)
        if (d.Target) before.take(d.Target);
    // The chosen receipt's values land in the boxes one by one; the query reads them together.
    mLoading = true;
    const bool chosen = fnCodeFindMulti(mDic, QStringLiteral("자료찾기"), QStringLiteral("MK_YARN_IPHA"),
                                        yarn::fnReceiptSearchFromWhere(f), QStringLiteral("A"), 0, true, QStringLiteral("E"), 0);
    mLoading = false;
    if (!chosen) return;
    bool read = false;
    if (!fnTrapped([this, &read] { read = fnDataQuery(QStringLiteral("V")); }) || read) return;
    mLoading = true;
    before.restore();
    mLoading = false;
}

// Each grid fits its columns to its own width whenever that changes.
bool KNTI0207::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        for (Spread* g : std::initializer_list<Spread*>{SS, SS1, SS2})
            if (watched == g && g->MaxCols() > 0) sbSSFitColWidth(*g);
    return Screen::eventFilter(watched, event);
}
