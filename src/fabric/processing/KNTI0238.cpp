/*
 * Corrects or cancels the lines of one stored fabric slip and its instructor, amount and note. The
 * query runs a search that fills the header boxes, then reads header and lines again from the
 * database into the grid. That read alone switches msMode to the query mode, and grid clicks,
 * typed values and the save do nothing useful until it has. Each row carries the stored rolls,
 * weight and defect flag beside the editable ones, and the row marks are judged between the two.
 * The save sends the marked rows with the header as read, then reloads the slip.
 */
#include "fabric/processing/KNTI0238.h"

#include <memory>

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/descriptors.h"
#include "data/binding/fills.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/number_text.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "yarn/name_lookup.h"
#include "yarn/processing/processing.h"

namespace {

const QString kConfirmTitle = QStringLiteral("수정.삭제 확인");
const QString kSavedTitle = QStringLiteral("저장완료");

// The position in this table is the grid column number, and fnReadLines fills the columns in the
// same order from the query's fields. Moving an entry therefore means moving the enum value and
// the selected field with it. Entries of width 0 carry codes and stored values that the save reads
// back.
const gridtools::GridHead kColumnsI0238[] = {
    {"SUB_COM", 0},  {"편직처", 8},        {"IPT_CODE", 0}, {"검단실", 8},    {"COM_CODE", 0},  {"거래처", 8},
    {"STYLE NO", 18}, {"사종 및 조직", 29.62}, {"NAME_NO", 0},  {"콤보명", 18},   {"LOT NO", 8},    {"절수", 5.5},
    {"중량(㎏)", 8},  {"불량", 2.87},      {"OLD_절수", 0}, {"OLD_중량", 0},  {"OLD_불량", 0},  {"PO_NO", 0},
    {"WS_SERL", 0},  {"삭제", 2.87},
};

// Whatever is not "0" after trimming counts as set, an empty value included: " 0 " gives "0",
// while "" and "Y" give "1". The current and the stored defect column both pass through here, so a
// freshly read row holds equal flags.
QString flag(const QString& stored) { return stored.trimmed() == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"); }

} // namespace

// The one description of which editable column is paired with which stored column, and of the
// cancel column. Marking, cancelling, deselecting, totalling and saving all take it from here, so
// they agree on what a changed row is.
const RowMarkColumns& KNTI0238::fnMarks()
{
    // The last number of each pair equals the decimals of that column's cells: 0 for rolls, 2 for
    // weight. A changed cell format needs the same change here.
    static const RowMarkColumns marks{{{kRolls, kOldRolls, 0}, {kKg, kOldKg, 2}, {kBad, kOldBad, 0}}, kCancel};
    return marks;
}

// Builds the panels first, then the grid columns, and attaches the handlers last, so that the
// values set during construction do not meet half-wired handlers.
KNTI0238::KNTI0238() : Screen(QStringLiteral("KNTI0238"))
{
    setCaption(QStringLiteral("원단 처리 수정.취소 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    const auto text = [](QWidget* parent, const char* name, int length = 0) {
        return controls::fnTextBox(parent, QString::fromLatin1(name), length);
    };
    const auto combo = [top](const char* name, bool hidden) {
        auto* c = new ComboBox(top);
        c->setObjectName(QString::fromLatin1(name));
        c->setVisible(!hidden);
        return c;
    };
    const auto date = [top](const char* name) {
        auto* d = new dDate(top);
        d->setObjectName(QString::fromLatin1(name));
        d->setFixedWidth(110);
        return d;
    };
    cFromDate = date("cFromDate");
    cToDate = date("cToDate");
    chkFROM_TO = new CheckBox(top);
    chkFROM_TO->setObjectName(QStringLiteral("chkFROM_TO"));
    chkFROM_TO->setText(QStringLiteral("기간적용"));
    chkFROM_TO->setChecked(true);
    cboIPT_NAME = combo("cboIPT_NAME", false);
    cboIPT_CODE = combo("cboIPT_CODE", true);
    txtCOM_NAME = text(top, "txtCOM_NAME");
    txtCOM_CODE = text(top, "txtCOM_CODE", 4);
    txtSTYLE_NO = text(top, "txtSTYLE_NO");
    TXTPO_NO = text(top, "TXTPO_NO", 10);
    txtLOT_NO = text(top, "txtLOT_NO", 30);
    txtLOT_NO1 = text(top, "txtLOT_NO1", 30);
    txtSALE_COM = text(top, "txtSALE_COM");
    txtSALE_COM1 = text(top, "txtSALE_COM1", 4);
    txtSUB_COM = text(top, "txtSUB_COM");
    txtSUB_COM1 = text(top, "txtSUB_COM1", 4);
    CBOSALE_NAME = combo("CBOSALE_NAME", false);
    CBOSALE_CODE = combo("CBOSALE_CODE", true);
    TXTPAPER_NO = text(top, "TXTPAPER_NO", 12);
    // The picked slip's kind and number are shown, not chosen.
    CBOSALE_NAME->setEnabled(false);
    TXTPAPER_NO->setLocked(true);
    // These boxes hold the codes behind the visible names. The queries read the codes, so a name
    // without its code does not narrow anything.
    for (cText* hidden : {txtCOM_CODE, TXTPO_NO, txtLOT_NO1, txtSALE_COM1, txtSUB_COM1}) hidden->setVisible(false);
    for (cText* b : {txtCOM_NAME, txtSTYLE_NO, txtLOT_NO, txtSALE_COM, txtSUB_COM}) b->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("판매일자"),
                       controls::fnPeriodBox(top, cFromDate, controls::fnPairBox(top, cToDate, chkFROM_TO, 110)));
    controls::sbFormRow(form, 0, 1, QStringLiteral("검단실"), cboIPT_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("업체명"), txtCOM_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), txtSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("LOT NO"), txtLOT_NO);
    controls::sbFormRow(form, 1, 1, QStringLiteral("판매처"), txtSALE_COM);
    controls::sbFormRow(form, 1, 2, QStringLiteral("편직처"), txtSUB_COM);
    controls::sbFormRow(form, 1, 3, QStringLiteral("판매구분"), CBOSALE_NAME);
    controls::sbFormRow(form, 2, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    form->addWidget(cboIPT_CODE, 3, 0);
    form->addWidget(CBOSALE_CODE, 3, 1);
    for (cText* hidden : {txtCOM_CODE, TXTPO_NO, txtLOT_NO1, txtSALE_COM1, txtSUB_COM1}) form->addWidget(hidden, 3, 2);

    txtSALE_DATE = text(bottom, "txtSALE_DATE", 10);
    txtR_SALE_COM = text(bottom, "txtR_SALE_COM");
    txtR_SALE_COM1 = text(bottom, "txtR_SALE_COM1", 4);
    txtSALE_MAN = text(bottom, "txtSALE_MAN");
    txtSALE_MAN1 = text(bottom, "txtSALE_MAN1", 8);
    txtSALE_AMT = controls::fnNumberBox(bottom, QStringLiteral("txtSALE_AMT"), 14);
    txtNOTE = text(bottom, "txtNOTE", 50);
    // Date and partner come from the picked slip. The date is half of the slip's key, with the
    // number in TXTPAPER_NO, so typing over it would direct the save at another slip.
    for (cText* shown : {txtSALE_DATE, txtR_SALE_COM}) {
        shown->setLocked(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }
    for (cText* hidden : {txtR_SALE_COM1, txtSALE_MAN1}) hidden->setVisible(false);
    txtSALE_MAN->setIsdicbtn(true);
    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    btnButton1 = new btnButton(bottom);
    btnButton1->setObjectName(QStringLiteral("btnButton1"));
    btnButton1->setText(QStringLiteral("선택해제"));
    const auto label = [bottom](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), bottom);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        return l;
    };
    lblROLL_CNT = label("lblROLL_CNT", "0");
    lblWEIGHT = label("lblWEIGHT", "0.00");
    lblSEL_CNT = label("lblSEL_CNT", "0");
    lblSEL_TOT = label("lblSEL_TOT", "0.00");
    auto* slip = new QGridLayout(bottom);
    slip->setContentsMargins(12, 8, 12, 8);
    auto* head = new QGridLayout;
    controls::sbFormRow(head, 0, 0, QStringLiteral("판매일자"), txtSALE_DATE);
    controls::sbFormRow(head, 0, 1, QStringLiteral("판매처"), txtR_SALE_COM);
    controls::sbFormRow(head, 0, 2, QStringLiteral("판매지시자"), txtSALE_MAN);
    controls::sbFormRow(head, 1, 0, QStringLiteral("판매금액"), txtSALE_AMT);
    controls::sbFormRow(head, 1, 1, QStringLiteral("비고"), txtNOTE, 3);
    head->addWidget(txtR_SALE_COM1, 2, 0);
    head->addWidget(txtSALE_MAN1, 2, 1);
    slip->addLayout(head, 0, 0, 1, 7);
    slip->addWidget(new QLabel(QStringLiteral("선택계"), bottom), 1, 3);
    slip->addWidget(lblSEL_CNT, 1, 4);
    slip->addWidget(lblSEL_TOT, 1, 5);
    slip->addWidget(btnButton1, 1, 6);
    slip->addWidget(SS, 2, 0, 1, 7);
    slip->addWidget(new QLabel(QStringLiteral("원단처리계"), bottom), 3, 3);
    slip->addWidget(lblROLL_CNT, 3, 4);
    slip->addWidget(lblWEIGHT, 3, 5);
    slip->setColumnStretch(0, 1);
    slip->setRowStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    xPanel4 = data::fnWaitPanel(this, QStringLiteral("xPanel4"));
    xPanel4->resize(controls::twipsToPixels(5640), controls::twipsToPixels(2760));

    // Catches a heading added or dropped without the enum, but not two headings swapped: only the
    // count is compared.
    static_assert(std::size(kColumnsI0238) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsI0238);
    SS->setColHeaderRows(1);
    // The stored columns below take the same decimals as the editable ones, so both sides of a
    // comparison are held to the same precision.
    sbSSCellFloatType(*SS, kRolls, {}, 8, 0);
    sbSSCellFloatType(*SS, kKg, {}, 8, 2);
    sbSSCellFloatType(*SS, kOldRolls, {}, 8, 0);
    sbSSCellFloatType(*SS, kOldKg, {}, 8, 2);
    sbSSCellCheckType(*SS, kBad);
    sbSSCellCheckType(*SS, kCancel);
    // Rolls and weight are the two columns left open for typing; the rest is locked.
    for (int c = 1; c <= kCols; ++c) {
        if (c == kRolls || c == kKg) continue;
        // The boxes are toggled by the click handling alone, once per click.
        if (c == kBad || c == kCancel) {
            sbSSColLock(*SS, c);
            sbSSColLock(*SS, c, QColor(255, 255, 255));
        } else {
            sbSSColLock(*SS, c);
            // The range test relies on the three stored columns standing next to each other in the
            // enum, from kOldRolls to kOldBad. They turn grey, the other locked columns pale
            // yellow.
            sbSSColLock(*SS, c, c >= kOldRolls && c <= kOldBad ? QColor(235, 235, 235) : QColor(255, 255, 202));
        }
    }

    watchInput(txtSALE_MAN);
    watchInput(txtSALE_AMT);
    watchInput(txtNOTE);
    SS->Click = [this](int col, int row) { SS_Click(col, row); };
    SS->KeyUp = [this](int&, int) {
        // Judges the row while the number is still being typed, so the totals follow the keys. The
        // mode test keeps the blank row of an empty screen from being marked.
        if (msMode == gsModeQuery && SS->ActiveRow() >= 1 && (SS->ActiveCol() == kRolls || SS->ActiveCol() == kKg))
            SS_ValueTyped(SS->ActiveRow());
    };
    // An edit committed in a typed cell (left by Tab, Enter or a click) is judged as well.
    SS->Change = [this](int col, int row) {
        if (msMode == gsModeQuery && row >= 1 && (col == kRolls || col == kKg)) SS_ValueTyped(row);
    };
    btnButton1->Click = [this] { sbDeselect(); };
    // Both lists of a pair are filled from one result, so the same index means the same entry. The
    // queries read the code list, which is hidden, and this link is what carries the user's choice
    // into it.
    cboIPT_NAME->Click = [this] { cboIPT_CODE->setListIndex(cboIPT_NAME->ListIndex()); };
    cboIPT_CODE->Click = [this] { cboIPT_NAME->setListIndex(cboIPT_CODE->ListIndex()); };
    CBOSALE_NAME->Click = [this] { CBOSALE_CODE->setListIndex(CBOSALE_NAME->ListIndex()); };
    CBOSALE_CODE->Click = [this] { CBOSALE_NAME->setListIndex(CBOSALE_CODE->ListIndex()); };
    // Without the period the LOT box is closed, and fnReadLines then takes the lot from txtLOT_NO1
    // instead of the visible text.
    chkFROM_TO->Click = [this] { txtLOT_NO->setEnabled(chkFROM_TO->isChecked()); };
    // The style belongs to the customer and knitter chosen: another one empties it.
    const auto partnerName = [this](cText* code, cText* name) {
        // Runs before the test for an empty code, so removing the partner drops the style and its
        // PO just as choosing another partner does.
        TXTPO_NO->setText({});
        txtSTYLE_NO->setText({});
        const QString c = code->Text().trimmed();
        // With no code the name box is left alone; otherwise a name still being typed would be
        // overwritten.
        if (c.isEmpty()) return;
        fnCodeToName(*code, *name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1, {}, true);
    };
    txtCOM_CODE->Change = [this, partnerName] { partnerName(txtCOM_CODE, txtCOM_NAME); };
    txtSUB_COM1->Change = [this, partnerName] { partnerName(txtSUB_COM1, txtSUB_COM); };
    sbWireLookups();
}

// A snapshot of the conditions as they stand at the call. The values are matched by position, so
// their order has to follow the fields of SalePanel.
fabric::SalePanel KNTI0238::fnPanel() const
{
    return {chkFROM_TO->isChecked(), cFromDate->Text(), cToDate->Text(), cboIPT_CODE->Text(), txtCOM_CODE->Text(),
            TXTPO_NO->Text()};
}

// Gives one name box its whole lookup: F9 opens the search list, Enter and leaving the box resolve
// the typed name to its code. All three build the source through the same helper, so they work
// under the same conditions. A source that is not offered makes them do nothing.
void KNTI0238::sbLookup(fabric::SaleLookup lookup, cText* name, cText* code, const QString& title, const QString& codeHeader,
                        int codeWidth, const QString& nameHeader, int nameWidth, const QString& inputMode, bool contains,
                        const QString& findNameHeader, const QString& findInputMode)
{
    // The source is taken anew at each use: the period box and the other conditions decide it.
    const auto current = [=, this](yarn::LookupSource* s) {
        *s = fabric::fnSaleLookup(lookup, fnPanel());
        return s->offered;
    };
    const auto asLookup = [=](const yarn::LookupSource& s) {
        // The condition is copied into the closure, because the lookup calls it later and must not
        // depend on the local source that it was built from.
        yarn::NameLookup l{code, name, s.table, s.codeColumn, s.nameColumn, title, {}, [c = s.condition] { return c; },
                           codeHeader, nameHeader, codeWidth, nameWidth, inputMode};
        l.contains = contains;
        return l;
    };
    const bool style = lookup == fabric::SaleLookup::Style;
    const auto find = [=, this] {
        yarn::LookupSource s;
        // The source is tested first, so the customer message appears only where a style search
        // would really have opened.
        if (!current(&s) || (style && !fnStyleAllowed())) return;
        fnCodeFind(title, s.table, s.codeColumn, s.nameColumn, s.condition, QStringLiteral("A"), code, codeHeader, codeWidth,
                   findNameHeader.isEmpty() ? nameHeader : findNameHeader, nameWidth, name, true,
                   findInputMode.isEmpty() ? inputMode : findInputMode, QStringLiteral("N"));
    };
    // Shared by pointer because the handlers hold copies of resolve. A message shown while a name
    // is resolved can take the focus from the box, and the LostFocus that follows would start the
    // same lookup again; the flag stops it.
    auto busy = std::make_shared<bool>(false);
    // True when a name found nowhere took the focus back to its emptied box.
    const auto resolve = [=]() -> bool {
        yarn::LookupSource s;
        if (*busy || !current(&s)) return false;
        *busy = true;
        // Noted before the lookup, which can empty the box. Afterwards a name that was rejected
        // could not be told from a box that was blank from the start.
        const bool typed = !name->Text().trimmed().isEmpty();
        const bool found = yarn::fnResolveName(asLookup(s));
        *busy = false;
        return !found && typed && name->Text().trimmed().isEmpty() && name->hasFocus();
    };
    // Editing the name drops the code that belonged to the old one, so a half-typed name is not
    // queried under the previous code.
    sbNameEmptiesCode(name, code);
    name->FindRequest = find;
    name->KeyDown = [=, this](int& key, int) {
        // F9 is missing from both ranges, so on the style box it has to pass the customer check
        // like a typed letter. F5, for example, goes through without it.
        const bool functionKey = (key >= vbKeyF1 && key <= vbKeyF8) || (key >= vbKeyF10 && key <= vbKeyF12);
        // Shift, Ctrl or Alt alone type nothing: they begin Shift+Tab back to the customer, or a
        // shortcut (Alt+X closes the screen), and meet no message on the way.
        const bool modifier = key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu;
        if (style && !functionKey && !modifier && !fnStyleAllowed()) {
            key = 0;
            return;
        }
        // The key is set to 0 so that it is not handled a second time after the search closes.
        if (key == vbKeyF9) {
            key = 0;
            find();
        } else if (key == vbKeyReturn) {
            // an Enter answered in the emptied box does not move the focus on
            if (resolve()) key = 0;
        }
    };
    // Leaving the box has no key to hold back, so the answer of resolve is not used here.
    name->LostFocus = [=, this] {
        // A style typed and left is looked up as Enter does: a key emptied the PO the query reads,
        // which would list every style under the number shown. A style left empty stays so.
        if (style && txtSTYLE_NO->Text().trimmed().isEmpty()) return;
        // A style chosen in the period mode without a customer, the mode then cleared, meets the
        // customer-first message on leaving as on Enter, and is not kept unchecked.
        if (style && !fnStyleAllowed()) return;
        resolve();
    };
}

// A style may be searched within the period, or under a customer known by both code and name. With
// the period off and a name typed but not yet resolved, the code is empty and the style is
// refused.
bool KNTI0238::fnStyleAllowed()
{
    if (chkFROM_TO->isChecked() || (!txtCOM_CODE->Text().trimmed().isEmpty() && !txtCOM_NAME->Text().trimmed().isEmpty()))
        return true;
    platform::sbInfoBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "), QStringLiteral("입력 확인"));
    // Emptied before the focus moves on: the style box's LostFocus then finds nothing in it and
    // returns, instead of showing the same message once more.
    txtSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    txtCOM_NAME->setFocus();
    return false;
}

void KNTI0238::sbWireLookups()
{
    using L = fabric::SaleLookup;
    sbLookup(L::Customer, txtCOM_NAME, txtCOM_CODE, QStringLiteral("업체 찾기 "), QStringLiteral("업체코드"), 10,
             QStringLiteral("업체명"), 27, QStringLiteral("E"), false);
    // The style is the lookup that matches a part of the name, and the one whose code column, the
    // PO, is listed with width 0. The search list heads the name differently from the typed
    // lookup.
    sbLookup(L::Style, txtSTYLE_NO, TXTPO_NO, QStringLiteral("STYLE NO 찾기"), QStringLiteral("PO 코드 "), 0,
             QStringLiteral("STYLE NO"), 30, QStringLiteral("N"), true, QStringLiteral("STYLE 코드"));
    sbLookup(L::Lot, txtLOT_NO, txtLOT_NO1, QStringLiteral("LOT NO 찾기"), QStringLiteral("LOT NO"), 30, QStringLiteral("LOT NO"),
             0, QStringLiteral("N"), false);
    // The two input modes differ here: "E" serves the typed name and "N" the search list.
    sbLookup(L::Knitter, txtSUB_COM, txtSUB_COM1, QStringLiteral("편직처 찾기 "), QStringLiteral("편직처코드"), 10,
             QStringLiteral("편직처명"), 27, QStringLiteral("E"), false, {}, QStringLiteral("N"));
    sbLookup(L::SaleTo, txtSALE_COM, txtSALE_COM1, QStringLiteral("판매처 찾기 "), QStringLiteral("판매처코드"), 10,
             QStringLiteral("판매처명"), 27, QStringLiteral("E"), false);
    sbLookup(L::Instructor, txtSALE_MAN, txtSALE_MAN1, QStringLiteral("판매지시자 찾기 "), QStringLiteral("판매지시자코드"), 10,
             QStringLiteral("판매지시자명"), 27, QStringLiteral("E"), false);
}

// The lists are filled before sbForm_Default, which then sets them to no selection.
void KNTI0238::Form_Load()
{
    sbSS_Clear();
    // The added blank row sorts first and lets the user take back a chosen room; an empty room
    // code goes to the query like any other value.
    sbCombo_FillPair(*cboIPT_CODE, *cboIPT_NAME,
                     QStringLiteral(" SELECT '' AS IPT_CODE, '' AS IPT_NAME UNION SELECT RTRIM(IPT_CODE), RTRIM(IPT_NAME) "
                                    "FROM MK_INSPECT WHERE USE_YN = 'Y' ORDER BY 1 "));
    sbCombo_FillPair(*CBOSALE_CODE, *CBOSALE_NAME,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE) AS SALE_CODE, RTRIM(CLASS_NAME) AS SALE_NAME FROM TCF011 "
                                    "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '42' ORDER BY CLASS_CODE "));
    sbForm_Default();
}

void KNTI0238::sbSS_Clear()
{
    // Going through 0 rows drops the old contents; setting 1 straight away would keep the first
    // row as it was.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
}

// Leaves the slip number and kind standing, because FNDATASSQUERY1 and the save's reload work with
// them. Callers that want those gone clear them themselves.
void KNTI0238::sbHeader_Clear()
{
    for (cText* b : {txtSALE_MAN, txtSALE_MAN1, txtNOTE, txtSALE_DATE, txtR_SALE_COM, txtR_SALE_COM1}) b->setText({});
    txtSALE_AMT->setValue(0);
    lblSEL_CNT->setText(QStringLiteral("0"));
    lblROLL_CNT->setText(QStringLiteral("0"));
    lblSEL_TOT->setText(QStringLiteral("0.00"));
    lblWEIGHT->setText(QStringLiteral("0.00"));
    // The header as read belongs to the slip just removed. Kept, it would be handed to the next
    // save as the basis of comparison.
    mHeaderRead.reset();
}

void KNTI0238::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (ComboBox* c : {cboIPT_CODE, cboIPT_NAME, CBOSALE_CODE, CBOSALE_NAME}) c->setListIndex(-1);
    // The knitter is set by its code, and the code's Change handler looks up the name to show.
    txtSUB_COM1->setText(QStringLiteral("0001"));
    for (cText* b : {txtSTYLE_NO, TXTPO_NO, txtSALE_COM, txtSALE_COM1, txtLOT_NO, txtLOT_NO1, TXTPAPER_NO}) b->setText({});
    txtLOT_NO->setEnabled(chkFROM_TO->isChecked());
    sbHeader_Clear();
    // The insert mode stands for "no slip loaded" on this screen: clicks and typed values in the
    // grid are ignored, and the save stops at its first test.
    msMode = gsModeInsert;
    sbMarkSaved();
}

void KNTI0238::Data_Insert()
{
    // Asked before anything is touched, so a No leaves the loaded slip and its marks as they are.
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우겠습니까?     "), QStringLiteral("신규 확인"))) return;
    sbSS_Clear();
    sbForm_Default();
    fnForm_CheckAuth();
}

// Finds a slip and hands it to FNDATASSQUERY1. A refused question or an empty period ends it with
// the screen unchanged; once past them the old slip is given up, even if the search is then closed
// without a choice.
void KNTI0238::fnDataSSQuery()
{
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우고 다시 조회하시겠습니까?     "), QStringLiteral("조회 확인"))) return;
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("판매기간을 입력하여주십시오.     "), QStringLiteral("판매기간 누락"));
        return;
    }
    msMode = gsModeInsert;
    sbHeader_Clear();
    std::vector<LookupColumnDef> defs;
    int n = 0;
    // Each entry ties a selected column to the box that receives it. Those of width 0 bring the
    // partner, instructor and kind codes into hidden boxes, where the line query and the save pick
    // them up.
    const struct {
        const char* expr;
        const char* caption;
        const char* kind;
        int width;
        int order;
        QWidget* target;
    } columns[] = {
        {"A.SALE_DATE", "처리일자", "C", 10, 1, txtSALE_DATE},  {"A.SALE_COM", "판매처 코드", "C", 0, 0, txtR_SALE_COM1},
        {"B.SNAME", "처리처", "C", 12, 2, txtR_SALE_COM},        {"A.SALE_MAN", "처리지시자 코드", "C", 0, 0, txtSALE_MAN1},
        {"C.EMP_KNAME", "처리지시자", "C", 10, 3, txtSALE_MAN},   {"A.SALE_AMT", "처리금", "F", 8, 4, txtSALE_AMT},
        {"A.NOTE", "비고", "C", 15, 0, txtNOTE},                 {"A.PAPER_NO", "송장번호", "C", 9, 5, TXTPAPER_NO},
        {"A.SALE_CODE", "처리구분", "C", 0, 0, CBOSALE_CODE},     {"E.CLASS_NAME", "처리구분", "C", 9, 6, CBOSALE_NAME},
    };
    for (const auto& c : columns)
        sbDic_AddDef(defs, QString::fromUtf8(c.expr), QString::fromLatin1(c.kind), QString::fromUtf8(c.caption), c.width, 0, n,
                     c.target, c.order, {}, true);
    if (!fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_FAB_SALE"),
                         fabric::fnCorrectionSlipSource(cFromDate->Text(), cToDate->Text(), txtSALE_COM1->Text()),
                         QStringLiteral("A"), 0, true, QStringLiteral("E"), 0)) {
        // The header was emptied above, so the old lines have to go too; left standing they would
        // belong to no slip.
        sbSS_Clear();
        return;
    }
    FNDATASSQUERY1();
}

void KNTI0238::FNDATASSQUERY1()
{
    // Taken back before the read and set again only when lines have arrived. After a failed read
    // the save therefore refuses, whatever the grid still shows.
    msMode = gsModeInsert;
    bool read = false;
    QString why;
    {
        // centred over the screen while a slip's lines are read
        const data::PanelWait wait(xPanel4, data::PanelWait::Centred);
        // The enclosing block ends the wait panel before an error box can open.
        read = fnReadLines(&why);
    }
    // The database's words: a fixed sentence would say the same of a lost link and a damaged file.
    if (!read) sbErrorBox(why);
}

// Reads the header, then the lines, in one session. False means the database refused one of the
// two, with its words in error; a slip without matching lines is a normal result and returns true
// on an empty screen.
bool KNTI0238::fnReadLines(QString* error)
{
    const QString date = txtSALE_DATE->Text().trimmed(), paperNo = TXTPAPER_NO->Text().trimmed();
    db::DbSession s(gobjConnHolder->Connection());
    // The header as stored now: what the boxes show and what the save compares.
    if (!s.OpenResult(QStringLiteral("SELECT ISNULL(A.SALE_MAN, ''), ISNULL(C.EMP_KNAME, ''), ISNULL(A.SALE_AMT, 0), "
                                     "ISNULL(A.NOTE, '') FROM MK_FAB_SALE A LEFT OUTER JOIN TCFUSER C ON A.SALE_MAN = C.EMP_CODE "
                                     "WHERE A.SALE_DATE = ? AND A.PAPER_NO = ?"),
                      {db::Value(date.toStdString()), db::Value(paperNo.toStdString())})) {
        *error = s.ErrorText();
        return false;
    }
    // Stays empty when no header row is found, which the save can tell from a header whose fields
    // are blank.
    std::optional<fabric::SaleHeaderRead> header;
    if (!s.EOF()) {
        // Field 1 is the instructor's name and serves the display only. The kept values are
        // trimmed because Data_Save trims the boxes as well; a stored trailing blank would
        // otherwise look like a change.
        header = fabric::SaleHeaderRead{s.GData(0).trimmed(), s.GData(2).trimmed(), s.GData(3).trimmed()};
        txtSALE_MAN1->setText(header->saleMan);
        txtSALE_MAN->setText(s.GData(1).trimmed());
        txtSALE_AMT->setText(header->saleAmt);
        txtNOTE->setText(header->note);
    }
    s.MClose();
    // The upper panel's conditions go along with the slip's key, so the grid may hold only some of
    // the slip's lines.
    const fabric::SaleQuery q = fabric::fnCorrectionLinesQuery(
        {date, paperNo, txtR_SALE_COM1->Text(), cboIPT_CODE->Text(), txtCOM_CODE->Text(), TXTPO_NO->Text(), txtSUB_COM1->Text(),
         chkFROM_TO->isChecked() ? txtLOT_NO->Text() : txtLOT_NO1->Text()});
    if (!s.OpenResult(q.sql, q.params)) {
        *error = s.ErrorText();
        return false;
    }
    // Both ways out below switch the drawing on again; a further return added here must do the
    // same.
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int n = s.RecordCount();
    // The mode stays at insert on this path, so the single blank row can be neither marked nor
    // saved.
    if (n == 0) {
        sbHeader_Clear();
        SS->setMaxRows(1);
        SS->setReDraw(true);
        sbMarkSaved();
        return true;
    }
    SS->setMaxRows(n);
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        // Fields count from 0 and grid columns from 1, so column 1 takes field 0. The loop stops
        // before the cancel column, which has no field and starts unticked.
        for (int c = 1; c < kCancel; ++c)
            SS->SetText(c, r, c == kBad || c == kOldBad ? flag(s.GData(c - 1)) : s.GData(c - 1).trimmed());
        SS->SetText(kCancel, r, QStringLiteral("0"));
        SS->SetText(0, r, QString::number(r));
    }
    SS->setReDraw(true);
    // Kept only now, together with the mode, so the save sees a header and lines that come from
    // the same read.
    mHeaderRead = header;
    msMode = gsModeQuery;
    sbTotals();
    // Has to follow the filling, so that the values just loaded do not count as unsaved input.
    sbMarkSaved();
    return true;
}

// A click on the defect box flips that flag, and a click on any other column except rolls and
// weight flips the cancel tick of the whole row. Those two are left out because a click there
// begins typing.
void KNTI0238::SS_Click(int col, int row)
{
    if (msMode != gsModeQuery || row < 1 || row > SS->MaxRows() || col == kRolls || col == kKg) return;
    if (col == kBad) {
        SS->SetText(kBad, row, SS->GetText(kBad, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        sbRowMark(*SS, row, fnMarks());
    } else {
        sbRowCancelToggle(*SS, row, fnMarks());
    }
    // The toggle wrote the cell from code, so it is reported here as the user's own change.
    SS->noteUserEdit();
    sbTotals();
}

void KNTI0238::SS_ValueTyped(int row)
{
    sbRowMark(*SS, row, fnMarks());
    sbTotals();
}

void KNTI0238::sbDeselect()
{
    sbRowMarksDeselect(*SS, fnMarks());
    sbTotals();
    // The button took the focus; the user goes on in the grid.
    SS->setFocus();
}

// Weights are added as whole hundredths, so many lines bring no binary rounding drift. Lines of
// 12.35 and 7.50 give 1235 + 750 = 1985, shown as 19.85. With the second one ticked the selection
// shows 1 and 7.50, and the full total still includes it.
void KNTI0238::sbTotals()
{
    long long rolls = 0, cents = 0, selected = 0, selectedCents = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const long long kg = std::llround(fnNumberValue(SS->GetText(kKg, r).trimmed()) * 100.0);
        rolls += std::llround(fnNumberValue(SS->GetText(kRolls, r).trimmed()));
        cents += kg;
        if (fnRowCancelTicked(*SS, r, fnMarks())) {
            ++selected;
            selectedCents += kg;
        }
    }
    lblROLL_CNT->setText(fnNumberText(double(rolls), 0));
    lblWEIGHT->setText(fnNumberText(double(cents) / 100.0, 2));
    lblSEL_CNT->setText(fnNumberText(double(selected), 0));
    lblSEL_TOT->setText(fnNumberText(double(selectedCents) / 100.0, 2));
}

// Collects the header and the marked rows, lets the slip rules and the date window refuse, asks
// the user, and only then writes. Up to the write each way out leaves the screen as it was.
void KNTI0238::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        platform::sbInfoBox(QStringLiteral("수정.삭제할 데이타가 없습니다.     "), kConfirmTitle);
        return;
    }
    fabric::SaleSlip slip;
    slip.screen = fabric::SlipScreen::Correction;
    slip.date = txtSALE_DATE->Text().trimmed();
    slip.paperNo = TXTPAPER_NO->Text().trimmed();
    // The code is saved, not the name beside it, so a name that was typed but not resolved goes
    // out with an empty code.
    slip.saleMan = txtSALE_MAN1->Text().trimmed();
    slip.saleAmt = txtSALE_AMT->Text().trimmed();
    slip.note = txtNOTE->Text().trimmed();
    // Gives the writer the values the user started from, next to those wanted now.
    slip.headerRead = mHeaderRead;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        bool cancel = false;
        // Unmarked rows are left out, so an empty list means that at most the header was changed.
        if (!fnRowMarked(*SS, r, fnMarks(), &cancel)) continue;
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        fabric::SaleLine l;
        l.row = r;
        l.key = {t(kIptCode), t(kSubCom), t(kComCode), t(kPoNo), t(kWsSerl), t(kNameNo), t(kLot)};
        l.now = {t(kRolls), t(kKg), t(kBad) == QLatin1String("1")};
        // The values as read travel with each line. For rolls changed from 10 to 8, now holds 8
        // and read holds 10.
        l.read = fabric::SaleLineValues{t(kOldRolls), t(kOldKg), t(kOldBad) == QLatin1String("1")};
        l.cancel = cancel;
        slip.lines.push_back(l);
    }
    QString title;
    if (const QString r = fabric::fnSaleSlipRefusal(slip, &title); !r.isEmpty()) {
        platform::sbInfoBox(r, title);
        return;
    }
    if (!fnCheckDateWindow(slip.date, 0, 0, QStringLiteral("수정.취소"))) return;
    // Asked only once the slip may be written: a clerk who answers Yes is not refused after it.
    if (dialogs.msgBox(QStringLiteral("수정.삭제를 하시겠습니까?     "), platform::MB_YESNO | platform::MB_QUESTION, kConfirmTitle)
        != platform::ID_YES)
        return;
    // The session and the wait cursor live inside this lambda, so both are gone before a message
    // waits for the user.
    const fabric::SlipSaveResult r = [&] {
        const data::WaitCursor wait;
        db::DbSession s(gobjConnHolder->Connection());
        return fabric::fnSaveSaleSlip(s, slip, gsUserCode);
    }();
    // Nothing is reloaded after a failure: the typed values and marks stay for another try.
    if (!r.ok) {
        dialogs.msgBox(r.message, platform::MB_EXCLAMATION, r.title);
        return;
    }
    if (slip.lines.empty()) {
        // The header alone: the grid and its marks stay as they are.
        if (r.headerUpdated) mHeaderRead = fabric::SaleHeaderRead{slip.saleMan, slip.saleAmt, slip.note};
        platform::sbInfoBox(r.headerUpdated ? QStringLiteral("저장을 완료 하였습니다.     ") : QStringLiteral("저장할 내용이 없습니다.     "),
             kSavedTitle);
        sbForm_MarkClean();
        return;
    }
    platform::sbInfoBox(yarn::fnLineChangeSummary({r.updated, r.deleted}), kSavedTitle);
    sbMarkSaved();
    msMode = gsModeInsert;
    // Reading again brings the saved values into the stored columns too, so the rows start
    // unmarked and the next save sends only what is changed from here on.
    FNDATASSQUERY1();
    // Comes after the reload, which still needs the slip number to ask for the lines.
    if (r.headerDeleted) {
        // The slip is gone with its last line: its number and kind go from the header with the rest,
        // so nothing on the screen names a slip that is no longer stored.
        TXTPAPER_NO->setText({});
        for (ComboBox* c : {CBOSALE_CODE, CBOSALE_NAME}) c->setListIndex(-1);
    }
}
