#include "yarn/returns/KNTI0208.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/binding/bound_controls.h"
#include "data/binding/descriptors.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/typed_cells.h"

namespace {

const gridtools::GridHead kColumns[] = {
    {"YARN_CODE", 0}, {"원사명", 20},  {"WS_SERL", 0},   {"원단", 8},    {"IPGO_COM", 0}, {"입고처", 8},
    {"PASS_COM", 0},  {"방직명", 9},   {"BRAND", 9},     {"LOT NO", 8},  {"CG_CODE", 0},  {"BL_CODE", 0},
    {"BLOCK", 8},     {"BOX 중량", 8}, {"재고 BOX ", 8}, {"반품 BOX", 8}, {"중량 (kg)", 8},
};

const QString kModeInsert = QStringLiteral("추가");
const QString kModeQuery = QStringLiteral("조회");

QString sqlText(const cText* box) { return fnSqlStr(box->Text().trimmed()); }

// How a lookup pair treats its name box.
struct PairRules {
    bool containsOnEnter = false; // Enter narrows the finder to names containing the text (else starting with it)
    bool keyEmptiesCode = false;  // a key typed in the name box empties the code first
    bool emptyUnfound = true;     // a name no finder resolved is emptied and keeps the focus
    bool onLeave = true;          // leaving the name box with a name and no code looks it up
    int codeWidth = 10;           // the finder's code column
    int codeBoxCodeWidth = 0;     // F9 in the code box opens the finder with a code column this wide (0: F9 does nothing there)
    QString findCodeHeader;       // the code column's header of F9 and the find button, where it differs ("" = the header)
    bool stay = true;             // the focus stays on the name box after a choice
    bool emptyEnterFinds = false; // Enter on an empty name opens the finder over every row of the filter
    QString inputMode = QStringLiteral("E");   // the name box's finders: how their search box takes the keys
    QString searchField = QStringLiteral("N"); // and the column their rows are ordered by
    QString findInputMode;        // F9 and the find button's input, where it differs ("" = inputMode)
    std::function<void()> emptied; // after a name no finder resolved was emptied
};

// A code box and its name box over a table: Enter in the code box looks the name up (F9 there
// opens the finder where the pair has one from its code box), F9 or the find button opens the finder, Enter in the name box (and leaving it) looks the code up by the
// name and opens the finder narrowed to it when that finds nothing.
void wire(cText* code, cText* name, const QString& title, const QString& table, const QString& codeColumn,
          const QString& nameColumn, const std::function<QString()>& condition, const QString& codeHeader,
          const QString& nameHeader, PairRules rules, const std::function<void()>& after = {})
{
    auto busy = std::make_shared<bool>(false); // a finder's own focus change is no leaving
    auto movedOn = std::make_shared<bool>(false); // a finder's choice moved the focus on already
    auto unfound = std::make_shared<QString>();   // a name kept as typed that found nobody: leaving it asks no more
    const auto finder = [=](const QString& narrowed, bool found = false) {
        *busy = true;
        const QString before = code->Text();
        const QString header = found && !rules.findCodeHeader.isEmpty() ? rules.findCodeHeader : codeHeader;
        const QString input = found && !rules.findInputMode.isEmpty() ? rules.findInputMode : rules.inputMode;
        fnCodeFind(title, table, codeColumn, nameColumn, narrowed, QStringLiteral("A"), code, header, rules.codeWidth, nameHeader,
                   27, name, rules.stay, input, rules.searchField);
        *movedOn = !rules.stay && !code->Text().trimmed().isEmpty() && code->Text() != before;
        *busy = false;
    };
    const auto byName = [=](bool contains) {
        const QString typed = name->Text().trimmed();
        // A look-up that could not run has said so once: the name stays as typed (Enter tries it
        // again), with no finder or emptied box after it for a name nobody could look for.
        const bool ran = fnCodeToName(*code, *name, table, codeColumn, nameColumn, 2, condition(), true) >= 0;
        if (ran && code->Text().trimmed().isEmpty())
            finder(condition() + QStringLiteral(" AND ") + nameColumn + QStringLiteral(" LIKE '") + (contains ? QStringLiteral("%") : QString())
                   + fnSqlLikeText(typed) + QStringLiteral("%'"));
        if (ran && code->Text().trimmed().isEmpty() && rules.emptyUnfound) {
            name->setText({});
            name->setFocus();
            if (rules.emptied) rules.emptied();
            return;
        }
        *unfound = code->Text().trimmed().isEmpty() ? typed : QString();
        if (after) after();
    };
    name->FindRequest = [=] {
        finder(condition(), true);
        if (after) after();
    };
    code->KeyDown = [=](int& key, int) {
        if (key == vbKeyReturn) {
            fnCodeToName(*code, *name, table, codeColumn, nameColumn, 1, condition());
            if (after) after();
        } else if (key == vbKeyF9 && rules.codeBoxCodeWidth > 0) {
            key = 0;
            *busy = true;
            fnCodeFind(title, table, codeColumn, nameColumn, condition(), QStringLiteral("A"), code, codeHeader, rules.codeBoxCodeWidth,
                       nameHeader, 27, name, false, QStringLiteral("N"), QStringLiteral("C"));
            *busy = false;
            if (after) after();
        }
    };
    sbNameEmptiesCode(name, code);
    name->KeyDown = [=](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            finder(condition(), true);
            if (after) after();
        } else if (key == vbKeyReturn) {
            if (name->Text().trimmed().isEmpty()) {
                if (rules.keyEmptiesCode) code->setText({});
                *movedOn = false;
                if (rules.emptyEnterFinds) finder(condition());
                if (*movedOn) key = 0; // the choice moved the focus on already
                return;
            }
            *movedOn = false;
            byName(rules.containsOnEnter);
            // A choice moved the focus on already, or what followed the lookup put it elsewhere
            // (a sample style's finder closed without a choice puts it in the sample box).
            if (*movedOn || QApplication::focusWidget() != name) key = 0;
        } else if (key != vbKeyShift && key != vbKeyControl && key != vbKeyMenu) {
            // Shift, Ctrl or Alt alone type nothing: they begin Shift+Tab back out of the box or a
            // shortcut, and the code found stays, so leaving looks nothing up again (a style looked
            // up again would ask over the counts typed under it).
            unfound->clear();
            if (rules.keyEmptiesCode) code->setText({});
        }
    };
    if (rules.onLeave)
        name->LostFocus = [=] {
            const QString typed = name->Text().trimmed();
            if (*busy || !code->Text().trimmed().isEmpty() || typed.isEmpty() || typed == *unfound) return;
            byName(false);
        };
}

} // namespace

KNTI0208::KNTI0208() : Screen(QStringLiteral("KNTI0208"))
{
    setCaption(QStringLiteral("원사 반품 등록"));
    setOfferedButtons({BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("SSPanel2"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("SSPanel1"));
    const auto text = [top](const char* name, int width = 0) {
        cText* b = controls::fnTextBox(top, QString::fromLatin1(name), 0);
        if (width) b->setFixedWidth(width);
        return b;
    };
    TXTPAPER_NO = text("TXTPAPER_NO", 90);
    TxtCust_CODE = text("TxtCust_CODE", 60);
    txtCust_NAME = text("txtCust_NAME");
    TXTPO_NO = text("TXTPO_NO", 100);
    TXTPO_NO->setEnabled(false);
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TXTBANSONG_COM = text("TXTBANSONG_COM", 60);
    TXTBANSONG_NAME = text("TXTBANSONG_NAME");
    DATBANSONG_DATE = new dDate(top);
    DATBANSONG_DATE->setObjectName(QStringLiteral("DATBANSONG_DATE"));
    DATBANSONG_DATE->setFixedWidth(110);
    TXTREQ_MAN = text("TXTREQ_MAN");
    TXTORD_MAN = text("TXTORD_MAN", 80);
    TXTORD_NAME = text("TXTORD_NAME");
    TXTNOTE = text("TXTNOTE");
    TXTTRUCK_MAN = text("TXTTRUCK_MAN");
    TXTTRUCK_FEE = controls::fnNumberBox(top, QStringLiteral("TXTTRUCK_FEE"), 12);
    TXTGOT_NAME = text("TXTGOT_NAME");
    TXTBIGO = text("TXTBIGO");
    CHKFEE_GUBUN = new CheckBox(top);
    CHKFEE_GUBUN->setObjectName(QStringLiteral("CHKFEE_GUBUN"));
    CHKFEE_GUBUN->setCaption(QStringLiteral("청구"));
    TXTRCP_CNT = controls::fnNumberBox(top, QStringLiteral("TXTRCP_CNT"), 5); // as RCP_CNT keeps
    CHKTAX_GUBUN = new CheckBox(top);
    CHKTAX_GUBUN->setObjectName(QStringLiteral("CHKTAX_GUBUN"));
    CHKTAX_GUBUN->setCaption(QStringLiteral("부가세"));
    TXTSMP_NO = text("TXTSMP_NO");
    TXTSMP_NO->hide();
    txtBody_Gubun = text("txtBody_Gubun");
    txtBody_Gubun->hide();
    TXTWS_STYLE = text("TXTWS_STYLE", 120);
    BTNOPEN = new btnButton(top);
    BTNOPEN->setObjectName(QStringLiteral("BTNOPEN"));
    BTNOPEN->setCaption(QStringLiteral("반품정보조회"));
    BTNFEE_SAVE = new btnButton(top);
    BTNFEE_SAVE->setObjectName(QStringLiteral("BTNFEE_SAVE"));
    BTNFEE_SAVE->setCaption(QStringLiteral("운반비 저장"));
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTBANSONG_NAME, TXTORD_NAME, TXTWS_STYLE}) b->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 0, 1, QStringLiteral("반품일자"), DATBANSONG_DATE);
    auto* buttons = new QWidget(top);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(BTNOPEN);
    buttonRow->addWidget(BTNFEE_SAVE);
    buttonRow->addStretch(1);
    form->addWidget(buttons, 0, 4, 1, 2);
    controls::sbFormRow(form, 1, 0, QStringLiteral("거 래 처"), controls::fnPairBox(top, TxtCust_CODE, txtCust_NAME, 60));
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), controls::fnPairBox(top, TXTPO_NO, TXTSTYLE_NO, 100));
    lTitle11 = controls::sbFormRow(form, 1, 2, QStringLiteral("샘플 접수 NO"), TXTWS_STYLE);
    controls::sbFormRow(form, 2, 0, QStringLiteral("반품처"), controls::fnPairBox(top, TXTBANSONG_COM, TXTBANSONG_NAME, 60));
    controls::sbFormRow(form, 2, 1, QStringLiteral("반품요청자"), TXTREQ_MAN);
    controls::sbFormRow(form, 2, 2, QStringLiteral("반품지시자"), controls::fnPairBox(top, TXTORD_MAN, TXTORD_NAME, 80));
    controls::sbFormRow(form, 3, 0, QStringLiteral("반 품 사 유"), TXTNOTE);
    controls::sbFormRow(form, 3, 1, QStringLiteral("운 송 인"), TXTTRUCK_MAN);
    controls::sbFormRow(form, 3, 2, QStringLiteral("인 수 인"), TXTGOT_NAME);
    controls::sbFormRow(form, 4, 0, QStringLiteral("운 반 비"), TXTTRUCK_FEE);
    controls::sbFormRow(form, 4, 1, QStringLiteral("영수증개수"), TXTRCP_CNT);
    auto* flags = new QWidget(top);
    auto* flagRow = new QHBoxLayout(flags);
    flagRow->setContentsMargins(0, 0, 0, 0);
    flagRow->addWidget(CHKFEE_GUBUN);
    flagRow->addWidget(CHKTAX_GUBUN);
    flagRow->addStretch(1);
    form->addWidget(flags, 4, 4, 1, 2);
    controls::sbFormRow(form, 5, 0, QStringLiteral("비      고"), TXTBIGO, 5);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    const gridtools::StockTotals totals = gridtools::fnStockTotals(bottom, "TXTBOX_SUM2");
    TXTBOX_SUM2 = totals.stock;
    TXTBOX_SUM = totals.boxes;
    TXTKG_SUM = totals.kg;
    BTNALL = new btnButton(bottom);
    BTNALL->setObjectName(QStringLiteral("BTNALL"));
    BTNALL->setCaption(QStringLiteral("전체넘기기"));
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(12, 8, 12, 8);
    picSS_BACK = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, bottom);
    grid->addWidget(SS, 0, 0, 1, 6);
    grid->addWidget(picSS_BACK, 0, 6);
    grid->addWidget(BTNALL, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("재고 / 반품 BOX / 중량"), bottom), 1, 2);
    grid->addWidget(TXTBOX_SUM2, 1, 3);
    grid->addWidget(TXTBOX_SUM, 1, 4);
    grid->addWidget(TXTKG_SUM, 1, 5);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) {
        if (c == kBoxKg || c == kKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kStock || c == kReturn) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c != kReturn) sbSSColLockShade(*SS, c, QColor(252, 255, 196));
    }
    // The count's refusal is a message: it comes once the key is done with.
    SS->KeyUp = [this](int&, int) {
        const int row = SS->ActiveRow();
        if (row < 1 || SS->ActiveCol() != kReturn || !yarn::fnTypedCellReads(*SS, kReturn, row)) return;
        sbAfterTheKey(this, [this, row] { sbCountTyped(row); });
    };

    wire(TxtCust_CODE, txtCust_NAME, QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
         QStringLiteral("SNAME"), [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
         QStringLiteral("거래처코드"), QStringLiteral("거래처명"), {.codeWidth = 9, .codeBoxCodeWidth = 9},
         [this] { fnTrapped([this] { sbCustomerSettled(); }); });
    wire(TXTBANSONG_COM, TXTBANSONG_NAME, QStringLiteral("반품처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
         QStringLiteral("SNAME"), [] { return QStringLiteral("JOUT_COM = 'Y'"); }, QStringLiteral("반품처코드"),
         QStringLiteral("반품처명"), {.codeWidth = 9, .codeBoxCodeWidth = 10});
    wire(TXTORD_MAN, TXTORD_NAME, QStringLiteral("지시자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
         QStringLiteral("EMP_KNAME"), [] { return QStringLiteral("USE_OX = '0'"); }, QStringLiteral("지시자코드"),
         QStringLiteral("지시자명"), {.keyEmptiesCode = true, .emptyUnfound = false, .stay = false, .emptyEnterFinds = true,
                                      .inputMode = QStringLiteral("N"), .searchField = QStringLiteral("C")});
    // A style resolved lists its stock; a sample style asks for its sample receipt first, except
    // while a saved return is being opened.
    wire(TXTPO_NO, TXTSTYLE_NO, QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
         QStringLiteral("STYLE_NO"), [this] { return QStringLiteral("COM_CODE = ") + sqlText(TxtCust_CODE) + QStringLiteral(" AND IS_OVER = 'N'"); },
         QStringLiteral("PO NO"), QStringLiteral("STYLE 코드"),
         {.containsOnEnter = true, .keyEmptiesCode = true, .codeWidth = 9, .findCodeHeader = QStringLiteral("PO NO "),
          .findInputMode = QStringLiteral("N"),
          // An emptied style lists no stock: the boxes listed for the style before go with it
          // (over counts typed, once the clerk lets them go), the focus kept in the style box.
          .emptied =
              [this] {
                  if (!fnLinesMayGo()) return;
                  sbSampleRule();
                  sbStockEmptied();
              }},
         [this] {
             // A sample style asks in its finder, before the sample is chosen.
             const bool sample = TXTSTYLE_NO->Text().trimmed().contains(QStringLiteral("샘플"));
             if (!sample && !fnLinesMayGo()) return;
             sbSampleRule();
             if (sample) {
                 if (!mbOpening) sbSampleFind({});
             } else {
                 sbSS_StockQuery();
             }
         });
    // The sample box follows the style as it is typed: shown for a sample style, hidden and its
    // sample dropped as soon as the text names none.
    connect(TXTSTYLE_NO, &QLineEdit::textEdited, this, [this] { sbSampleRule(); });
    TXTWS_STYLE->FindRequest = [this] { sbSampleFind({}); };
    // Enter or F9 in the emptied sample box drops the sample chosen and stays; with a text, the
    // finder over the samples whose file number holds it.
    TXTWS_STYLE->KeyDown = [this](int& key, int) {
        if (key != vbKeyReturn && key != vbKeyF9) return;
        key = 0;
        if (!TXTSTYLE_NO->Text().trimmed().contains(QStringLiteral("샘플"))) return;
        const QString typed = TXTWS_STYLE->Text().trimmed();
        if (typed.isEmpty()) {
            TXTSMP_NO->setText({});
            TXTWS_STYLE->setText({});
            TXTWS_STYLE->setFocus();
            return;
        }
        sbSampleFind(typed);
    };
    BTNOPEN->Click = [this] { fnTrapped([this] { sbOpen(); }); };
    BTNFEE_SAVE->Click = [this] { fnTrapped([this] { sbFeeSave(); }); };
    BTNALL->Click = [this] { fnTrapped([this] { sbMoveAll(); }); };
}

void KNTI0208::Form_Load()
{
    mDb = NewSession();
    sbSampleRule();
    // the boxes typed to return are the return's lines (the grid keeps no row letters), and the
    // header's own text typed is the return's too; the names found through their lookups are not
    for (QWidget* typed : std::initializer_list<QWidget*>{SS, TXTPAPER_NO, TXTREQ_MAN, TXTNOTE, TXTTRUCK_MAN, TXTTRUCK_FEE,
                                                          TXTGOT_NAME, TXTBIGO, TXTRCP_CNT})
        watchInput(typed);
}

void KNTI0208::sbSaveUnsaved()
{
    if (msMode == kModeInsert)
        Data_Save();
    else
        sbFeeSave();
}

bool KNTI0208::fnForm_CheckAuth()
{
    const bool refused = Screen::fnForm_CheckAuth();
    BTNFEE_SAVE->setEnabled(gbBtnEnabled[BTN_SAVE]);
    return refused;
}

void KNTI0208::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // A new return being typed stays as typed when the user comes back from another screen.
    if (msMode != kModeInsert) Data_Insert();
}

void KNTI0208::Data_Insert()
{
    if (!fnConfirmResetOnce(*this, msMode == kModeQuery)) return;
    for (cText* b : {TXTPAPER_NO, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTBANSONG_COM, TXTBANSONG_NAME, TXTREQ_MAN,
                     TXTORD_MAN, TXTORD_NAME, TXTNOTE, TXTTRUCK_MAN, TXTGOT_NAME, TXTBIGO, TXTSMP_NO, TXTWS_STYLE, txtBody_Gubun})
        b->setText({});
    TXTTRUCK_FEE->setValue(0);
    TXTRCP_CNT->setValue(0);
    DATBANSONG_DATE->setText(data::fnDatabaseTodayText());
    sbStockEmptied();
    mChosenCust.clear();
    mChosenCustName.clear();
    CHKFEE_GUBUN->setValue(0);
    CHKTAX_GUBUN->setValue(0);
    sbSampleRule();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
    sbForm_MarkClean();
    mHeaderRead.clear();
    msMode = kModeInsert;
}

// The style is the customer's and the stock listed is the customer's boxes of it: another
// customer found keeps the style only where it is still that customer's open style, and lists
// that customer's boxes of it again; a style it does not own goes with its sample and its listed
// boxes, or the save would take the boxes listed for one customer under another's name. Over
// return counts typed the unsaved-input question comes first; staying puts the customer back.
void KNTI0208::sbCustomerSettled()
{
    const QString now = TxtCust_CODE->Text().trimmed();
    if (mbOpening || now.isEmpty() || now == mChosenCust) return;
    if (SS->HasUserEdits() && !fnConfirmUnsaved()) {
        TxtCust_CODE->setText(mChosenCust);
        txtCust_NAME->setText(mChosenCustName);
        return;
    }
    mChosenCust = now;
    mChosenCustName = txtCust_NAME->Text();
    sbChildPairsRecheck({{TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                          [this] { return QStringLiteral("COM_CODE = ") + sqlText(TxtCust_CODE) + QStringLiteral(" AND IS_OVER = 'N'"); },
                          [this] { sbSampleRule(); }}});
    if (TXTPO_NO->Text().trimmed().isEmpty())
        sbStockEmptied();
    else if (mListedCust != now)
        sbSS_StockQuery();
}

void KNTI0208::sbStockEmptied()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    for (cFloat* f : {TXTBOX_SUM2, TXTBOX_SUM, TXTKG_SUM}) f->setText({});
    BTNALL->setCaption(QStringLiteral("전체넘기기"));
    BTNALL->setEnabled(false);
    SS->markEditsSaved();
    mListedCust.clear();
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0208::sbSampleRule()
{
    const bool sample = TXTSTYLE_NO->Text().trimmed().contains(QStringLiteral("샘플"));
    lTitle11->setVisible(sample);
    TXTWS_STYLE->setVisible(sample);
    if (!sample) {
        TXTWS_STYLE->setText({});
        TXTSMP_NO->setText({});
        txtBody_Gubun->setText({});
    }
}

// The sample receipts of the customer received on or before the return date, only body parts
// whose yarn was received; typed text narrows them by style number and drops the status.
void KNTI0208::sbSampleFind(const QString& typed)
{
    if (!TXTSTYLE_NO->Text().trimmed().contains(QStringLiteral("샘플"))) return;
    if (!fnLinesMayGo()) return;
    TXTSMP_NO->setText({});
    std::vector<LookupColumnDef> defs;
    int n = 0;
    const auto def = [&](const char* expr, const char* caption, int width, QWidget* target, int order) {
        sbDic_AddDef(defs, QString::fromLatin1(expr), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, order, {},
                     target != nullptr);
    };
    def("SMP_MAIN.SMP_FREQUENCY", "차수", 3, nullptr, 1);
    def("A.SERL", "순번", 3, nullptr, 2);
    def("SMP_MAIN.RECEIPT_DATE", "등록일", 10, nullptr, 3);
    def("SMP_MAIN.STYLE_NO", "FILE_NO", 9, TXTWS_STYLE, 4);
    def("SMP_MAIN.SMP_NO", "샘플번호", 0, TXTSMP_NO, 5);
    def("D.CLASS_NAME", "부위 구분", 10, nullptr, 7);
    def("B.TG_NAME", "원단분류", 7, nullptr, 11);
    def("A.WS_NAME", "원단", 38, nullptr, 0);
    def("A.BODY_GUBUN", "BODY_GUBUN", 0, txtBody_Gubun, 0);
    QString from = QStringLiteral(
                       " FROM SMP_MAIN LEFT OUTER JOIN SMP_REQ A ON SMP_MAIN.SMP_NO = A.SMP_NO "
                       "LEFT OUTER JOIN MK_TEXTILE_GROUP B ON A.TG_CODE = B.TG_CODE "
                       "LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND A.BODY_GUBUN = D.CLASS_CODE "
                       "LEFT OUTER JOIN MK_YARN_IPHA_MAIN E ON SMP_MAIN.SMP_NO = E.SMP_NO "
                       "INNER JOIN (SELECT DISTINCT IPHA_DATE, IPHA_NO, BODY_GUBUN FROM MK_YARN_IPHA) F ON E.IPHA_NO = F.IPHA_NO "
                       "AND E.IPHA_DATE = F.IPHA_DATE AND A.BODY_GUBUN = F.BODY_GUBUN "
                       "WHERE SMP_MAIN.RECEIPT_DATE <= %1 AND SMP_MAIN.COM_CODE = %2")
                       .arg(fnSqlStr(DATBANSONG_DATE->Text().trimmed()), sqlText(TxtCust_CODE));
    from += typed.isEmpty() ? QStringLiteral(" AND SMP_MAIN.SMP_STATUS IN ('01', '02')")
                            : QStringLiteral(" AND SMP_MAIN.STYLE_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'");
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), from, QStringLiteral("A"), 3, false,
                    QStringLiteral("E"), 0);
    if (TXTSMP_NO->Text().trimmed().isEmpty()) {
        TXTWS_STYLE->setText({});
        TXTWS_STYLE->setFocus();
        return;
    }
    sbSS_StockQuery();
}

bool KNTI0208::fnLinesMayGo()
{
    if (!SS->HasUserEdits() || fnConfirmUnsaved()) return true;
    // The style's name first: its change empties the PO beside it.
    TXTSTYLE_NO->setText(mReadStyle);
    TXTPO_NO->setText(mReadPo);
    TXTSMP_NO->setText(mReadSmp);
    TXTWS_STYLE->setText(mReadSmpShort);
    txtBody_Gubun->setText(mReadBody);
    sbSampleRule();
    return false;
}

// The finder over the saved returns of the typed paper number and date (each when typed).
void KNTI0208::sbOpen()
{
    // The return opened replaces what was typed; the number and date typed are the finder's own
    // conditions and ask nothing.
    if (!fnConfirmUnsavedBesides({TXTPAPER_NO, DATBANSONG_DATE})) return;
    std::vector<LookupColumnDef> defs;
    int n = 0;
    const auto def = [&](const char* expr, const char* caption, const char* kind, int width, QWidget* target) {
        sbDic_AddDef(defs, QString::fromLatin1(expr), QString::fromLatin1(kind), QString::fromUtf8(caption), width, 0, n, target,
                     n + 1, {}, true);
    };
    def("MK_BANSONG.PAPER_NO", "송장번호", "C", 11, TXTPAPER_NO);
    def("MK_BANSONG.COM_CODE", "COM_CODE", "C", 0, TxtCust_CODE);
    def("B.SNAME", "거래처명", "C", 8, txtCust_NAME);
    def("MK_BANSONG.PO_NO", "PO NO", "C", 0, TXTPO_NO);
    def("E.STYLE_NO", "STYLE NO", "C", 15, TXTSTYLE_NO);
    def("MK_BANSONG.BANSONG_COM", "BANSONG_COM", "C", 0, TXTBANSONG_COM);
    def("C.SNAME", "반품처", "C", 0, TXTBANSONG_NAME);
    def("MK_BANSONG.BANSONG_DATE", "반품일", "C", 8, DATBANSONG_DATE);
    def("MK_BANSONG.REQ_MAN", "반품요청자", "C", 10, TXTREQ_MAN);
    def("MK_BANSONG.ORD_MAN", "ORD_MAN", "C", 0, TXTORD_MAN);
    def("D.EMP_KNAME", "반품지시자", "C", 10, TXTORD_NAME);
    def("MK_BANSONG.TRUCK_MAN", "운송인", "C", 8, TXTTRUCK_MAN);
    def("MK_BANSONG.TRUCK_FEE", "운송료", "F", 10, TXTTRUCK_FEE);
    def("MK_BANSONG.GOT_NAME", "인수인", "C", 8, TXTGOT_NAME);
    def("MK_BANSONG.FEE_GUBUN", "운반비청구", "C", 4, nullptr); // the two marks come with the header read
    def("MK_BANSONG.RCP_CNT", "영수증개수", "F", 10, TXTRCP_CNT);
    def("MK_BANSONG.TAX_GUBUN", "부가세", "C", 4, nullptr);
    QString from = QStringLiteral(" FROM MK_BANSONG LEFT OUTER JOIN TSL15 B ON MK_BANSONG.COM_CODE = B.CODE "
                                  "LEFT OUTER JOIN TSL15 C ON MK_BANSONG.BANSONG_COM = C.CODE "
                                  "LEFT OUTER JOIN TCFUSER D ON MK_BANSONG.ORD_MAN = D.EMP_CODE "
                                  "LEFT OUTER JOIN MK_JSTYLE E ON E.PO_NO = MK_BANSONG.PO_NO AND E.COM_CODE = MK_BANSONG.COM_CODE "
                                  "WHERE 1 = 1");
    if (!TXTPAPER_NO->Text().trimmed().isEmpty()) from += QStringLiteral(" AND MK_BANSONG.PAPER_NO = ") + sqlText(TXTPAPER_NO);
    if (!DATBANSONG_DATE->Text().trimmed().isEmpty())
        from += QStringLiteral(" AND MK_BANSONG.BANSONG_DATE = ") + fnSqlStr(DATBANSONG_DATE->Text().trimmed());
    // What the finder's boxes showed before it filled them, put back when the chosen return's
    // header cannot be read: the boxes listed stay under the header they were listed for, never
    // under the chosen return's number, style and carrier.
    ShownBoxes before;
    for (const LookupColumnDef& d : defs)
        if (d.Target) before.take(d.Target);
    mbOpening = true;
    if (fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_BANSONG"), from, QStringLiteral("A"), 0, true,
                        QStringLiteral("E"), 0)
        && !fnQueryHeader())
        before.restore();
    mbOpening = false;
}

void KNTI0208::Data_Query()
{
    fnQueryHeader();
}

// The header of the return of the paper number and date shown, then the style's stock; false
// (told) when the header cannot be read, nothing shown changed.
bool KNTI0208::fnQueryHeader()
{
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("SELECT MK_BANSONG.COM_CODE, A.SNAME, MK_BANSONG.PO_NO, D.STYLE_NO, MK_BANSONG.BANSONG_COM, "
                                     "B.SNAME, MK_BANSONG.REQ_MAN, MK_BANSONG.ORD_MAN, C.EMP_KNAME, MK_BANSONG.NOTE, "
                                     "MK_BANSONG.TRUCK_MAN, MK_BANSONG.TRUCK_FEE, MK_BANSONG.GOT_NAME, MK_BANSONG.BIGO, "
                                     "MK_BANSONG.FEE_GUBUN, MK_BANSONG.RCP_CNT, MK_BANSONG.TAX_GUBUN, MK_BANSONG.SMP_NO "
                                     "FROM MK_BANSONG LEFT OUTER JOIN TSL15 A ON MK_BANSONG.COM_CODE = A.CODE "
                                     "LEFT OUTER JOIN TSL15 B ON MK_BANSONG.BANSONG_COM = B.CODE "
                                     "LEFT OUTER JOIN TCFUSER C ON MK_BANSONG.ORD_MAN = C.EMP_CODE "
                                     "LEFT OUTER JOIN MK_JSTYLE D ON MK_BANSONG.PO_NO = D.PO_NO AND MK_BANSONG.COM_CODE = D.COM_CODE "
                                     "WHERE MK_BANSONG.PAPER_NO = ? AND MK_BANSONG.BANSONG_DATE = ?"),
                      {yarn::fnBindText(TXTPAPER_NO->Text().trimmed()), yarn::fnBindText(DATBANSONG_DATE->Text().trimmed())})) {
        sbErrorBox(s.ErrorText());
        return false;
    }
    if (!s.EOF()) {
        cText* boxes[] = {TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTBANSONG_COM, TXTBANSONG_NAME, TXTREQ_MAN,
                          TXTORD_MAN, TXTORD_NAME, TXTNOTE, TXTTRUCK_MAN};
        for (int i = 0; i < int(std::size(boxes)); ++i) boxes[i]->setText(s.GData(i).trimmed());
        TXTTRUCK_FEE->setValue(s.GData(11).toDouble());
        TXTGOT_NAME->setText(s.GData(12).trimmed());
        TXTBIGO->setText(s.GData(13).trimmed());
        CHKFEE_GUBUN->setValue(s.GData(14).trimmed() == QLatin1String("Y") ? 1 : 0);
        TXTRCP_CNT->setValue(s.GData(15).toDouble());
        CHKTAX_GUBUN->setValue(s.GData(16).trimmed() == QLatin1String("Y") ? 1 : 0);
        TXTSMP_NO->setText(s.GData(17).trimmed());
    }
    s.MClose();
    if (const std::optional<QString> image = data::fnReadImage(
            s, {yarn::fnReturnHeaderImage(TXTPAPER_NO->Text(), DATBANSONG_DATE->Text())}))
        mHeaderRead.take(*image);
    else
        mHeaderRead.clear();
    sbSampleRule();
    sbSS_StockQuery();
    sbForm_MarkClean();
    msMode = kModeQuery;
    return true;
}

void KNTI0208::sbSS_StockQuery()
{
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    const bool sample = TXTSTYLE_NO->Text().trimmed() == QStringLiteral("샘플");
    std::vector<db::Value> p;
    QString worksheet;
    QString sampleWhere;
    if (sample) {
        // The sample request of the box's receipt: the latest header of its number on or before the
        // return date that carries the sample receipt.
        worksheet = QStringLiteral(
            "LEFT OUTER JOIN MK_YARN_IPHA_MAIN A1 ON A1.IPHA_NO = A.IPHA_NO AND A1.SMP_NO = ? AND A1.IPHA_DATE = "
            "(SELECT MAX(M.IPHA_DATE) FROM MK_YARN_IPHA_MAIN M WHERE M.IPHA_NO = A.IPHA_NO AND M.IPHA_DATE <= ? AND M.SMP_NO = ?) "
            "LEFT OUTER JOIN SMP_REQ G ON G.SMP_NO = A1.SMP_NO AND G.SERL = A.WS_SERL ");
        for (const QString& v : {TXTSMP_NO->Text().trimmed(), DATBANSONG_DATE->Text().trimmed(), TXTSMP_NO->Text().trimmed()})
            p.push_back(yarn::fnBindText(v));
        if (!TXTSMP_NO->Text().trimmed().isEmpty()) {
            sampleWhere = QStringLiteral(" AND A1.SMP_NO = ? AND G.BODY_GUBUN = ?");
        }
    } else {
        worksheet = QStringLiteral("LEFT OUTER JOIN MK_WORKSHEET G ON G.PO_NO = A.PO_NO AND G.COM_CODE = A.COM_CODE "
                                   "AND G.WS_SERL = A.WS_SERL ");
    }
    p.push_back(yarn::fnBindText(TXTPO_NO->Text().trimmed()));
    p.push_back(yarn::fnBindText(TxtCust_CODE->Text().trimmed()));
    if (!sampleWhere.isEmpty()) {
        p.push_back(yarn::fnBindText(TXTSMP_NO->Text().trimmed()));
        p.push_back(yarn::fnBindText(txtBody_Gubun->Text().trimmed()));
    }
    const QString sql =
        QStringLiteral("SELECT A.YARN_CODE, MAX(Y.YARN_NAME), A.WS_SERL, MAX(G.WS_NAME), ISNULL(A.IPGO_COM, ''), MAX(I.SNAME), "
                       "ISNULL(A.PASS_COM, ''), MAX(P.SNAME), ISNULL(A.BRAND, ''), ISNULL(A.LOT_NO, ''), A.CG_CODE, A.BL_CODE, "
                       "MAX(RTRIM(B.BL_NAME)) AS CGBL_NAME, A.YARN_KG, COUNT(A.BARCODE) AS BOX_CNT FROM MK_BLOCKSTATUS A "
                       "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE ")
        + worksheet
        + QStringLiteral("LEFT OUTER JOIN TSL15 I ON I.CODE = A.IPGO_COM LEFT OUTER JOIN TSL15 P ON P.CODE = A.PASS_COM "
                         "LEFT OUTER JOIN MK_BLOCK B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE "
                         "WHERE A.PO_NO = ? AND A.COM_CODE = ?")
        + sampleWhere
        + QStringLiteral(" GROUP BY A.YARN_CODE, A.WS_SERL, ISNULL(A.IPGO_COM, ''), ISNULL(A.PASS_COM, ''), ISNULL(A.BRAND, ''), "
                         "ISNULL(A.LOT_NO, ''), A.CG_CODE, A.BL_CODE, A.YARN_KG "
                         "ORDER BY A.YARN_CODE, A.WS_SERL, ISNULL(A.LOT_NO, ''), A.CG_CODE, A.BL_CODE, A.YARN_KG");
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(sql, p)) {
        wait.reset();
        sbErrorBox(s.ErrorText());
        return;
    }
    mReadPo = TXTPO_NO->Text();
    // The customer the boxes are listed under is the one the style stands under.
    mListedCust = mChosenCust = TxtCust_CODE->Text().trimmed();
    mChosenCustName = txtCust_NAME->Text();
    mReadStyle = TXTSTYLE_NO->Text();
    mReadSmp = TXTSMP_NO->Text();
    mReadSmpShort = TXTWS_STYLE->Text();
    mReadBody = txtBody_Gubun->Text();
    // Not painted while its rows are written: a long stock list shows once, filled.
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int rows = s.RecordCount();
    SS->setMaxRows(qMax(1, rows));
    long long stock = 0;
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        for (int c = 1; c <= kStock; ++c) SS->SetText(c, r, s.GData(c - 1).trimmed());
        SS->SetText(kReturn, r, QStringLiteral("0"));
        SS->SetText(kKg, r, QStringLiteral("0"));
        stock += s.GData(kStock - 1).toLongLong();
    }
    s.MClose();
    SS->setReDraw(true);
    BTNALL->setEnabled(rows > 0);
    BTNALL->setCaption(QStringLiteral("전체넘기기"));
    TXTBOX_SUM2->setValue(double(stock));
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
    SS->setFocus();
}

void KNTI0208::sbCountTyped(int row)
{
    if (SS->GetText(kReturn, row).trimmed().isEmpty()) return;
    const double n = fnSSGetValue(*SS, kReturn, row);
    if (n > fnSSGetValue(*SS, kStock, row)) {
        platform::Dialogs::current().msgBox(QStringLiteral("재고보다 반품량이 많을수 없습니다. 다시 입력하십시오"),
                                            platform::MB_INFORMATION, QStringLiteral("수량오류"));
        SS->SetText(kReturn, row, {});
        SS->SetText(kKg, row, {});
        SS->setFocus();
    } else {
        const qint64 cents = qRound64(fnSSGetValue(*SS, kBoxKg, row) * 100) * qint64(n);
        SS->SetText(kKg, row, QString::number(double(cents) / 100, 'f', 2));
    }
    sbSS_ReturnSum();
}

void KNTI0208::sbMoveAll()
{
    if (SS->GetText(kYarnCode, 1).trimmed().isEmpty()) return;
    const bool fill = BTNALL->Caption() == QStringLiteral("전체넘기기");
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const qint64 n = fill ? qint64(fnSSGetValue(*SS, kStock, r)) : 0;
        SS->SetText(kReturn, r, QString::number(n));
        SS->SetText(kKg, r, QString::number(double(qRound64(fnSSGetValue(*SS, kBoxKg, r) * 100) * n) / 100, 'f', 2));
    }
    BTNALL->setCaption(fill ? QStringLiteral("전체넘기기 취소") : QStringLiteral("전체넘기기"));
    if (fill)
        SS->noteUserEdit();
    else
        SS->markEditsSaved();
    sbSS_ReturnSum();
}

void KNTI0208::sbSS_ReturnSum()
{
    qint64 boxes = 0, cents = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (!SS->GetText(kReturn, r).trimmed().isEmpty()) boxes += qint64(fnSSGetValue(*SS, kReturn, r));
        if (!SS->GetText(kKg, r).trimmed().isEmpty()) cents += qRound64(fnSSGetValue(*SS, kKg, r) * 100);
    }
    TXTBOX_SUM->setValue(double(boxes));
    TXTKG_SUM->setValue(double(cents) / 100);
}

yarn::ReturnHeader KNTI0208::fnHeader() const
{
    yarn::ReturnHeader h;
    h.paperNo = TXTPAPER_NO->Text();
    h.date = DATBANSONG_DATE->Text();
    h.comCode = TxtCust_CODE->Text();
    h.poNo = TXTPO_NO->Text();
    h.styleNo = TXTSTYLE_NO->Text();
    h.bansongCom = TXTBANSONG_COM->Text();
    h.reqMan = TXTREQ_MAN->Text();
    h.ordMan = TXTORD_MAN->Text();
    h.note = TXTNOTE->Text();
    h.truckMan = TXTTRUCK_MAN->Text();
    h.truckFee = TXTTRUCK_FEE->Text();
    h.gotName = TXTGOT_NAME->Text();
    h.bigo = TXTBIGO->Text();
    h.feeGubun = CHKFEE_GUBUN->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    h.rcpCnt = TXTRCP_CNT->Text();
    h.taxGubun = CHKTAX_GUBUN->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    h.wsStyle = TXTWS_STYLE->Text();
    h.smpNo = TXTSMP_NO->Text();
    h.bodyGubun = txtBody_Gubun->Text();
    return h;
}

void KNTI0208::sbPaperNoPadShown(const QString& typed)
{
    // A number that passed its own checks is shown as it will be saved before the other checks
    // run, so a later refusal leaves the box holding what the next save writes.
    if (yarn::fnPaperNoRefusal(typed).isEmpty()) TXTPAPER_NO->setText(yarn::fnPaperNoPad(typed));
}

bool KNTI0208::fnBusinessRule()
{
    if (mDb == nullptr) return false;
    const QString closed = yarn::fnMonthsClosedRefusal(*mDb, DATBANSONG_DATE->Text(), {TxtCust_CODE->Text()});
    if (closed.isEmpty()) return true;
    platform::Dialogs::current().msgBox(closed, platform::MB_OK, QStringLiteral("에러"));
    return false;
}

// A field left out or a count the stock cannot give informs; a sample without its receipt, a
// closed month and a write that failed are plain boxes.
void KNTI0208::sbRefusalBox(const yarn::SubconOutcome& o)
{
    if (o.message.isEmpty()) return;
    platform::Dialogs::current().msgBox(o.message, platform::MB_OK | (o.information ? platform::MB_INFORMATION : 0), o.title);
}

void KNTI0208::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    // A closed month is told before anything else, whatever the mode and the totals; the writer
    // tests it again inside its transaction.
    if (!fnBusinessRule()) return;
    if (msMode != kModeInsert) return;
    if (TXTBOX_SUM->Value() == 0 || TXTKG_SUM->Value() == 0) return;
    // A customer code typed and not looked up since the boxes were listed: the boxes are the
    // listed customer's, never saved under another's name.
    if (!fnListedUnder(mListedCust, TxtCust_CODE->Text(), TxtCust_CODE, QStringLiteral("거래처"))) return;
    const yarn::ReturnHeader h = fnHeader();
    sbPaperNoPadShown(h.paperNo);
    if (const yarn::SubconOutcome o = yarn::fnReturnHeaderRefusal(h); !o.ok) {
        sbRefusalBox(o);
        return;
    }
    if (!fnCheckDateWindow(h.date.trimmed(), 0, 0, gsMsg(29))) return;
    std::vector<yarn::ReturnRow> rows;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        if (t(kYarnCode).isEmpty()) continue;
        rows.push_back({t(kYarnCode), t(kWsSerl), t(kIpgoCom), t(kPassCom), t(kBrand), t(kLot), t(kCg), t(kBl),
                        fnSSGetValue(*SS, kBoxKg, r), qint64(fnSSGetValue(*SS, kStock, r)), QString(t(kReturn)).remove(QLatin1Char(','))});
    }
    const yarn::SubconOutcome o = yarn::fnReturnSave(*mDb, h, rows, gsUserCode);
    if (!o.ok) {
        sbRefusalBox(o);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(gsMsg(11), platform::MB_OK, gsMsg(30));
    TXTPAPER_NO->setText(yarn::fnPaperNoPad(h.paperNo));
    Data_Query();
}

void KNTI0208::sbFeeSave()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnRightGate(ScreenRight::Save) || !fnBusinessRule() || msMode == kModeInsert) return;
    // The freight save writes the header alone, so it waits while the totals under the grid show
    // boxes to return; after a save they still show the boxes just saved. The clerk is told why
    // nothing was written and how to go on, rather than left to take the freight for saved.
    if (TXTBOX_SUM->Value() != 0 || TXTKG_SUM->Value() != 0) {
        dialogs.msgBox(fnWorkText({"반품 BOX / 중량 합계가 0이 아니어서 운반비만 저장할 수 없습니다.\r\n"
                                   "반품 BOX를 모두 0으로 하거나, 신규(F3) 후 반품정보조회로 반품을 다시 열어 저장하십시오.",
                                   "Tổng BOX / trọng lượng trả lại khác 0 nên không thể chỉ lưu phí vận chuyển.\r\n"
                                   "Hãy đặt tất cả BOX trả lại về 0, hoặc nhấn Mới (F3) rồi mở lại phiếu trả lại bằng nút "
                                   "반품정보조회 để lưu."}),
                       platform::MB_OK | platform::MB_INFORMATION, fnWorkText({"운반비 저장", "Lưu phí vận chuyển"}));
        return;
    }
    const yarn::ReturnHeader h = fnHeader();
    sbPaperNoPadShown(h.paperNo);
    const yarn::SubconOutcome o = yarn::fnReturnFeeSave(*mDb, h, gsUserCode, &mHeaderRead);
    if (!o.ok) {
        sbRefusalBox(o);
        return;
    }
    TXTPAPER_NO->setText(yarn::fnPaperNoPad(h.paperNo));
    sbMarkSaved();
    dialogs.msgBox(gsMsg(11), platform::MB_OK, gsMsg(30));
}
