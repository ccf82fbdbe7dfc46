#include "yarn/processing/KNTI0237.h"

#include <optional>
#include <memory>

#include <QDate>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/row_marks.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "yarn/processing/processing.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/typed_cells.h"

namespace {

const QString kConfirmTitle = QStringLiteral("수정.삭제 확인");

using platform::sbInfoBox;

const gridtools::GridHead kColumnsI0237[] = {
    {"처리일자", 9},   {"COM_CODE", 0}, {"업체명", 6},     {"STYLE NO", 10}, {"WS_SERL", 0},     {"원단명", 15.33},
    {"YARN_CODE", 0}, {"원사명", 15},   {"IPGO_COM", 0},  {"입고처", 8},     {"PASS_COM", 0},    {"방직처", 8},
    {"BRAND", 8},     {"LOT NO", 8},   {"CG_CODE", 0},   {"BL_CODE", 0},    {"BLOCK", 6},       {"SALE_COM", 0},
    {"판매처", 8},     {"  BOX  중량", 5.5}, {" 처리 BOX", 5}, {"총중량(㎏)", 8}, {"송장번호", 9}, {"삭제", 2.87},
    {"OLD_BOX_CNT", 0}, {"PO_NO", 0},
};

} // namespace

KNTI0237::KNTI0237() : Screen(QStringLiteral("KNTI0237"))
{
    setCaption(QStringLiteral("원사 처리 수정.취소 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    const auto text = [top](const char* name, int width = 0) {
        cText* b = controls::fnTextBox(top, QString::fromLatin1(name), 0);
        if (width) b->setFixedWidth(width);
        return b;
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
    CBOCG_NAME = combo("CBOCG_NAME", false);
    CBOCG_CODE = combo("CBOCG_CODE", true);
    txtCOM_NAME = text("txtCOM_NAME");
    TxtCom_Code = text("TxtCom_Code");
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TXTPO_NO = text("TXTPO_NO");
    CBOYNAME = combo("CBOYNAME", false);
    CBOYCODE = combo("CBOYCODE", true);
    txtYARN_GROUP_NAME = text("txtYARN_GROUP_NAME");
    txtYARN_GROUP_CODE = text("txtYARN_GROUP_CODE");
    txtTHICK_NAME = text("txtTHICK_NAME");
    txtTHICK_CODE = text("txtTHICK_CODE");
    TXTLOT_NO = text("TXTLOT_NO");
    TXTLOT_NO1 = text("TXTLOT_NO1");
    TXTBRAND = text("TXTBRAND");
    TXTBRAND1 = text("TXTBRAND1");
    CBOSALE_NAME = combo("CBOSALE_NAME", false);
    CBOSALE_CODE = combo("CBOSALE_CODE", true);
    txtSALE_NAME = text("txtSALE_NAME");
    txtSALE_CODE = text("txtSALE_CODE");
    TXTPAPER_NO = text("TXTPAPER_NO");
    txtPAPER_NO1 = text("txtPAPER_NO1");
    TXTCOLOR = text("TXTCOLOR");
    txtCOLOR1 = text("txtCOLOR1");
    for (cText* hidden : {TxtCom_Code, TXTPO_NO, txtYARN_GROUP_CODE, txtTHICK_CODE, TXTLOT_NO1, TXTBRAND1, txtSALE_CODE,
                          txtPAPER_NO1, txtCOLOR1})
        hidden->setVisible(false);
    for (cText* visible : {txtCOM_NAME, TXTSTYLE_NO, txtYARN_GROUP_NAME, txtTHICK_NAME, TXTLOT_NO, TXTBRAND, txtSALE_NAME,
                           TXTPAPER_NO, TXTCOLOR})
        visible->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"),
                       controls::fnPeriodBox(top, cFromDate, controls::fnPairBox(top, cToDate, chkFROM_TO, 110)));
    controls::sbFormRow(form, 0, 1, QStringLiteral("창고명"), CBOCG_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("업체명"), txtCOM_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("선염구분"), CBOYNAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("사종"), txtYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("번수"), txtTHICK_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 4, QStringLiteral("BRAND"), TXTBRAND);
    controls::sbFormRow(form, 2, 0, QStringLiteral("판매구분"), CBOSALE_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("판매처"), txtSALE_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 2, 3, QStringLiteral("COLOR"), TXTCOLOR);
    for (QWidget* w : {static_cast<QWidget*>(CBOCG_CODE), static_cast<QWidget*>(CBOYCODE), static_cast<QWidget*>(CBOSALE_CODE)})
        form->addWidget(w, 3, 0);
    for (cText* hidden : {TxtCom_Code, TXTPO_NO, txtYARN_GROUP_CODE, txtTHICK_CODE, TXTLOT_NO1, TXTBRAND1, txtSALE_CODE,
                          txtPAPER_NO1, txtCOLOR1})
        form->addWidget(hidden, 3, 1);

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
    lblSEL_CNT = label("lblSEL_CNT", "0");
    lblSEL_KG = label("lblSEL_KG", "0.00");
    lblBOX_CNT = label("lblBOX_CNT", "0");
    lblBOX_KG = label("lblBOX_KG", "0.00");
    auto* grid = new QGridLayout(bottom);
    // The grid 180 twips narrower and 1,125 shorter than its panel (its frame and the two total
    // lines included), as the old screen sized it.
    grid->setContentsMargins(5, 8, 5, 9);
    grid->addWidget(new QLabel(QStringLiteral("원사 처리"), bottom), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("선택계"), bottom), 0, 2);
    grid->addWidget(lblSEL_CNT, 0, 3);
    grid->addWidget(lblSEL_KG, 0, 4);
    grid->addWidget(btnButton1, 0, 5);
    grid->addWidget(SS, 1, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("원사처리계"), bottom), 2, 2);
    grid->addWidget(lblBOX_CNT, 2, 3);
    grid->addWidget(lblBOX_KG, 2, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen, the conditions 45
    // from the top, the grid's panel 45 under them and ending 90 above the bottom, as the old
    // screen laid them out.
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    static_assert(std::size(kColumnsI0237) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsI0237);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) {
        if (c == kBoxKg || c == kKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kCount || c == kOldCount) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c == kCancel) sbSSCellCheckType(*SS, c);
        // The cancel box takes no typing, only the screen's own toggle on a click, but stays
        // white as the count does: the two columns the clerk acts on.
        if (c == kCancel) {
            sbSSColLock(*SS, c);
            sbSSColLock(*SS, c, QColor(Qt::white));
        }
        else if (c != kCount) sbSSColLockShade(*SS, c, QColor(255, 255, 202));
    }
    SS->Click = [this](int col, int row) { SS_Click(col, row); };
    SS->KeyUp = [this](int&, int) {
        const int row = SS->ActiveRow();
        if (row >= 1 && SS->ActiveCol() == kCount && yarn::fnTypedCellReads(*SS, kCount, row)) SS_CountTyped(row);
    };
    btnButton1->Click = [this] { sbDeselect(); };
    CBOCG_NAME->Click = [this] { CBOCG_CODE->setListIndex(CBOCG_NAME->ListIndex()); };
    CBOYNAME->Click = [this] { CBOYCODE->setListIndex(CBOYNAME->ListIndex()); };
    CBOSALE_NAME->Click = [this] { CBOSALE_CODE->setListIndex(CBOSALE_NAME->ListIndex()); };
    CBOSALE_CODE->Click = [this] { CBOSALE_NAME->setListIndex(CBOSALE_CODE->ListIndex()); };
    sbStyleFollowsCustomer(TxtCom_Code, TXTSTYLE_NO, TXTPO_NO);
    txtYARN_GROUP_CODE->Change = [this] {
        txtTHICK_NAME->setText({});
        txtTHICK_CODE->setText({});
    };
    chkFROM_TO->Click = [this] { sbPeriodSwitch(); };
    using L = yarn::ProcessingLookup;
    sbLookup(L::Customer, txtCOM_NAME, TxtCom_Code, QStringLiteral("업체 찾기 "), QStringLiteral("업체코드"), 10,
             QStringLiteral("업체명"), 27);
    sbLookup(L::Style, TXTSTYLE_NO, TXTPO_NO, QStringLiteral("STYLE NO 찾기"), QStringLiteral("PO NO"), 8,
             QStringLiteral("STYLE NO"), 27);
    sbLookup(L::YarnGroup, txtYARN_GROUP_NAME, txtYARN_GROUP_CODE, QStringLiteral("사종 찾기"), QStringLiteral("사종"), 30,
             QStringLiteral("사종"), 0);
    sbLookup(L::Thick, txtTHICK_NAME, txtTHICK_CODE, QStringLiteral("번수 찾기 "), QStringLiteral("번수"), 30,
             QStringLiteral("번수"), 0, QStringLiteral("번수 찾기"));
    sbLookup(L::Lot, TXTLOT_NO, TXTLOT_NO1, QStringLiteral("LOT NO 찾기"), QStringLiteral("LOT NO"), 30,
             QStringLiteral("LOT NO"), 0);
    sbLookup(L::Brand, TXTBRAND, TXTBRAND1, QStringLiteral("BRAND 찾기"), QStringLiteral("BRAND"), 30, QStringLiteral("BRAND"), 0,
             {}, QStringLiteral("BRAND "));
    sbLookup(L::SaleTo, txtSALE_NAME, txtSALE_CODE, QStringLiteral("판매처 찾기"), QStringLiteral("판매처코드"), 10,
             QStringLiteral("판매처명"), 27);
    sbLookup(L::Paper, TXTPAPER_NO, txtPAPER_NO1, QStringLiteral("송장번호 찾기"), QStringLiteral("송장번호"), 30,
             QStringLiteral("송장번호"), 0);
    sbLookup(L::Color, TXTCOLOR, txtCOLOR1, QStringLiteral("COLOR 찾기"), QStringLiteral("COLOR"), 30, QStringLiteral("COLOR"), 0,
             {}, QStringLiteral("COLOR "));
    xPanel4 = data::fnWaitPanel(this, QStringLiteral("xPanel4"));
    xPanel4->resize(controls::twipsToPixels(5640), controls::twipsToPixels(2760));
}

void KNTI0237::sbPeriodSwitch()
{
    // The lot, colour and paper-number lookups read the period's lines only.
    for (cText* b : {TXTLOT_NO, TXTCOLOR, TXTPAPER_NO}) b->setIsdicbtn(chkFROM_TO->isChecked());
}

void KNTI0237::sbLookup(yarn::ProcessingLookup lookup, cText* visible, cText* hidden, const QString& title,
                        const QString& codeHeader, int codeWidth, const QString& nameHeader, int nameWidth,
                        const QString& typedTitle, const QString& typedCodeHeader)
{
    // The finder after a typed name found nothing may carry a title or heading of its own. Style,
    // count and paper numbers are searched past the input method, the names through it.
    using L = yarn::ProcessingLookup;
    const QString inputMode = lookup == L::Style || lookup == L::Thick || lookup == L::Paper ? QStringLiteral("N") : QStringLiteral("E");
    const auto finder = [=, this](const QString& typed) {
        const yarn::LookupSource s = yarn::fnProcessingLookup(lookup, fnPanel());
        if (!s.offered) return;
        const bool narrowed = !typed.isEmpty();
        fnCodeFind(narrowed && !typedTitle.isEmpty() ? typedTitle : title, s.table, s.codeColumn, s.nameColumn,
                   narrowed ? yarn::fnLookupPrefixCondition(s, typed) : s.condition, QStringLiteral("A"), hidden,
                   narrowed && !typedCodeHeader.isEmpty() ? typedCodeHeader : codeHeader, codeWidth, nameHeader, nameWidth,
                   visible, true, inputMode, QStringLiteral("N"));
    };
    // True when the typed name found nothing: the box is emptied and keeps the focus.
    const auto resolve = [=, this] {
        if (visible->Text().trimmed().isEmpty()) {
            hidden->setText({});
            return false;
        }
        const yarn::LookupSource s = yarn::fnProcessingLookup(lookup, fnPanel());
        if (!s.offered) return false;
        fnCodeToName(*hidden, *visible, s.table, s.codeColumn, s.nameColumn, 2, s.condition);
        if (hidden->Text().trimmed().isEmpty()) finder(visible->Text());
        if (!hidden->Text().trimmed().isEmpty()) return false;
        visible->setText({});
        visible->setFocus();
        return true;
    };
    const auto allowed = [=, this] { return fnInputAllowed(lookup); };
    visible->FindRequest = [finder, allowed] {
        if (allowed()) finder({});
    };
    const bool checked = lookup == yarn::ProcessingLookup::Style || lookup == yarn::ProcessingLookup::Thick
        || lookup == yarn::ProcessingLookup::Color;
    // Leaving the box resolves it as Enter does (a key emptied the code the query reads, which would
    // list every style, count or colour under the text shown); the style, count and colour not
    // when left empty. A finder it opens takes the focus and must not start a second lookup.
    auto busy = std::make_shared<bool>(false);
    sbNameEmptiesCode(visible, hidden);
    visible->LostFocus = [=, this] {
        if (*busy) return;
        const bool periodOnly = lookup == yarn::ProcessingLookup::Lot || lookup == yarn::ProcessingLookup::Paper;
        if (periodOnly && !chkFROM_TO->isChecked()) return;
        if (checked && visible->Text().trimmed().isEmpty()) return;
        *busy = true;
        resolve();
        *busy = false;
    };
    visible->KeyDown = [finder, resolve, allowed, checked](int& key, int) {
        const bool functionKey = (key >= vbKeyF1 && key <= vbKeyF8) || (key >= vbKeyF10 && key <= vbKeyF12);
        // Shift, Ctrl or Alt alone type nothing: they begin Shift+Tab back to the box the message
        // asks for, or a shortcut (Alt+X closes the screen), and meet no message on the way.
        const bool modifier = key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu;
        if (checked && !functionKey && !modifier && !allowed()) {
            key = 0;
            return;
        }
        if (key == vbKeyF9) {
            key = 0;
            finder({});
        } else if (key == vbKeyReturn && resolve()) {
            key = 0; // Enter must not carry the focus on from the emptied box
        }
    };
}

bool KNTI0237::fnInputAllowed(yarn::ProcessingLookup lookup)
{
    const bool period = chkFROM_TO->isChecked();
    const auto refuse = [](const QString& text, cText* code, cText* name, QWidget* focus) {
        platform::Dialogs::current().msgBox(text, platform::MB_INFORMATION, QStringLiteral("입력 확인"));
        code->setText({});
        name->setText({});
        focus->setFocus();
        return false;
    };
    const auto filled = [](cText* a, cText* b) { return !a->Text().trimmed().isEmpty() && !b->Text().trimmed().isEmpty(); };
    switch (lookup) {
    case yarn::ProcessingLookup::Style:
        if (period || filled(TxtCom_Code, txtCOM_NAME)) return true;
        return refuse(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "), TXTPO_NO, TXTSTYLE_NO, txtCOM_NAME);
    case yarn::ProcessingLookup::Thick:
        if (period || filled(txtYARN_GROUP_CODE, txtYARN_GROUP_NAME)) return true;
        return refuse(QStringLiteral("번수를 입력하려면 사종이 먼저 입력되어야 합니다.     "), txtTHICK_CODE, txtTHICK_NAME,
                      txtYARN_GROUP_NAME);
    case yarn::ProcessingLookup::Color: {
        // Outside the period the colour box looks nothing up, but takes keys as the lot box does.
        if (!period) return true;
        const QString grade = CBOYCODE->Text().trimmed();
        if (grade == QLatin1String("2") || grade == QLatin1String("3")) return true;
        return refuse(QStringLiteral("COLOR를 입력하려면 선염구분이 먼저\r\n멜란지 또는 선염으로 입력되어야 합니다.     "), txtCOLOR1,
                      TXTCOLOR, CBOYNAME);
    }
    default:
        return true;
    }
}

yarn::LookupPanel KNTI0237::fnPanel() const
{
    return {chkFROM_TO->isChecked(), cFromDate->Text(), cToDate->Text(), TxtCom_Code->Text(), TXTPO_NO->Text(),
            CBOCG_CODE->Text(),      CBOYCODE->Text(),  txtYARN_GROUP_CODE->Text()};
}

void KNTI0237::Form_Load()
{
    sbSS_Reset();
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME,
                     QStringLiteral(" SELECT '' AS CG_CODE, '' AS CG_NAME UNION SELECT RTRIM(CG_CODE), RTRIM(CG_NAME) "
                                    "FROM MK_CHANGGO WHERE USE_YN = 'Y' ORDER BY CG_NAME, CG_CODE "));
    for (const auto& [name, code] : {std::pair{"", ""}, {"R/W", "1"}, {"선염", "2"}, {"멜란지", "3"}, {"SP", "4"}}) {
        CBOYNAME->AddItem(QString::fromUtf8(name));
        CBOYCODE->AddItem(QString::fromUtf8(code));
    }
    sbCombo_FillPair(*CBOSALE_CODE, *CBOSALE_NAME,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE) AS SALE_CODE, RTRIM(CLASS_NAME) AS SALE_NAME FROM TCF011 "
                                    "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '40' ORDER BY CLASS_CODE "));
    sbForm_Default();
}

void KNTI0237::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (ComboBox* c : {CBOCG_NAME, CBOCG_CODE, CBOYNAME, CBOYCODE}) c->setListIndex(-1);
    // The mill's own code goes back behind an empty name, as the screen opens: a name chosen
    // before would stand over "0001" and the query would list the mill's lines under it.
    txtCOM_NAME->setText({});
    TxtCom_Code->setText(QStringLiteral("0001"));
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, txtYARN_GROUP_NAME, txtYARN_GROUP_CODE, txtTHICK_NAME, txtTHICK_CODE, TXTLOT_NO,
                     TXTLOT_NO1, TXTBRAND, TXTBRAND1, txtSALE_NAME, txtSALE_CODE, TXTPAPER_NO, txtPAPER_NO1, TXTCOLOR, txtCOLOR1})
        b->setText({});
    lblSEL_CNT->setText(QStringLiteral("0"));
    lblSEL_KG->setText(QStringLiteral("0.00"));
    lblBOX_CNT->setText(QStringLiteral("0"));
    lblBOX_KG->setText(QStringLiteral("0.00"));
    msMode = gsModeInsert;
}

void KNTI0237::sbSS_Reset()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
}

void KNTI0237::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우고 다시 조회하시겠습니까?     "), QStringLiteral("조회 확인"))) return;
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        sbInfoBox(QStringLiteral("조회기간을 입력하여주십시오.     "), QStringLiteral("조회기간 누락"));
        return;
    }
    // The hourglass and the wait panel from the statement to the last row written; both gone
    // before a message.
    std::optional<data::PanelWait> wait(std::in_place, xPanel4, data::PanelWait::Centred);
    msMode = gsModeInsert;
    const QStringList inputs = {cFromDate->Text(),    cToDate->Text(),  TxtCom_Code->Text(),       TXTPO_NO->Text(),
                                CBOCG_CODE->Text(),   CBOYCODE->Text(), txtYARN_GROUP_CODE->Text(), txtTHICK_CODE->Text(),
                                TXTLOT_NO1->Text(),   TXTBRAND1->Text(), txtCOLOR1->Text(),         QString(),
                                QString(),            txtSALE_CODE->Text(), txtPAPER_NO1->Text(),   CBOSALE_CODE->Text()};
    // The lines come from the server's procedure, so a procedure the office keeps on its server
    // answers the screen as well.
    QStringList values;
    for (const QString& v : inputs) values << fnSqlStr(v.trimmed());
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("EXEC KNTI0237 ") + values.join(QStringLiteral(", ")))) {
        wait.reset();
        // The old words, then the database's, so the clerk knows why nothing was listed.
        dialogs.msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n") + s.ErrorText(), platform::MB_EXCLAMATION,
                       QStringLiteral("조회실패"));
        return;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int n = s.RecordCount();
    SS->setMaxRows(n == 0 ? 1 : n);
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r)
        for (int c = 1; c <= kCols && c <= s.FieldCount(); ++c)
            SS->SetText(c, r, c == kCancel ? (s.GData(c - 1).trimmed() == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"))
                                           : s.GData(c - 1));
    SS->setReDraw(true);
    if (n > 0) msMode = gsModeQuery;
    sbSS_Totals();
}

const RowMarkColumns& KNTI0237::fnMarks()
{
    static const RowMarkColumns marks{{{kCount, kOldCount, 0}}, kCancel};
    return marks;
}

void KNTI0237::SS_Click(int col, int row)
{
    if (row < 1 || col != kCancel) return;
    sbRowCancelToggle(*SS, row, fnMarks());
    sbSS_Totals();
}

void KNTI0237::SS_CountTyped(int row)
{
    const qint64 boxCents = qRound64(fnSSGetValue(*SS, kBoxKg, row) * 100);
    const qint64 count = qint64(fnSSGetValue(*SS, kCount, row));
    SS->SetText(kKg, row, QString::number(double(boxCents * count) / 100, 'f', 2));
    sbRowMark(*SS, row, fnMarks());
    sbSS_Totals();
}

void KNTI0237::sbDeselect()
{
    sbRowMarksDeselect(*SS, fnMarks());
    sbSS_Totals();
    SS->setFocus();
}

void KNTI0237::sbSS_Totals()
{
    int selected = 0;
    double selectedKg = 0, kg = 0;
    qint64 boxes = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(kCancel, r) == QLatin1String("1")) {
            ++selected;
            selectedKg += fnSSGetValue(*SS, kKg, r);
        }
        boxes += qint64(fnSSGetValue(*SS, kCount, r));
        kg += fnSSGetValue(*SS, kKg, r);
    }
    const QLocale c(QLocale::English);
    lblSEL_CNT->setText(c.toString(selected));
    lblSEL_KG->setText(c.toString(selectedKg, 'f', 2));
    lblBOX_CNT->setText(c.toString(boxes));
    lblBOX_KG->setText(c.toString(kg, 'f', 2));
}

void KNTI0237::Data_Insert()
{
    if (!fnConfirmDropListed(msMode == gsModeQuery, QStringLiteral("조회된 데이타를 지우겠습니까?     "), QStringLiteral("신규 확인"))) return;
    sbSS_Reset();
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0237::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        sbInfoBox(QStringLiteral("수정.삭제할 데이타가 없습니다.     "), kConfirmTitle);
        return;
    }
    std::vector<yarn::LineChange> changes;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        bool cancel = false;
        if (!fnRowMarked(*SS, r, fnMarks(), &cancel)) continue;
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        changes.push_back({t(kPaper), t(kDate),
                           {t(kComCode), t(kPoNo), t(kWsSerl), t(kYarnCode), t(kLot), t(kCg), t(kBl),
                            QString::number(fnSSGetValue(*SS, kBoxKg, r), 'f', 2)},
                           int(fnSSGetValue(*SS, kOldCount, r)), t(kCount), cancel});
    }
    // The dates are checked before the question: a line outside the days open is refused at once.
    for (const yarn::LineChange& c : changes)
        if (!fnCheckDateWindow(c.date, 0, 0, QStringLiteral("수정.취소"))) return;
    // So is a line of a month settled for its customer, in the writer's words; the writer reads the
    // closing again with its writes, for a month closed meanwhile.
    {
        db::DbSession s(gobjConnHolder->Connection());
        for (const yarn::LineChange& c : changes)
            if (const QString closed = yarn::fnMonthsClosedRefusal(s, c.date, {c.group.comCode}); !closed.isEmpty()) {
                dialogs.msgBox(closed + gsMsgNotSaved(), platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
                return;
            }
    }
    if (dialogs.msgBox(QStringLiteral("수정.삭제를 하시겠습니까?     "), platform::MB_YESNO | platform::MB_QUESTION, kConfirmTitle)
        != platform::ID_YES)
        return;
    // The hourglass from the answer to the end of the writes, gone before any box.
    std::optional<data::WaitCursor> wait(std::in_place);
    if (changes.empty()) {
        wait.reset();
        sbInfoBox(QStringLiteral("저장할 내용이 없습니다.     "), QStringLiteral("저장완료"));
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    yarn::LineChangeCounts counts;
    const yarn::SaveOutcome r = yarn::fnSaveLineChanges(s, changes, gsUserCode, &counts);
    wait.reset();
    if (!r.ok) {
        dialogs.msgBox(r.message, platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        return;
    }
    const QString summary = yarn::fnLineChangeSummary(counts);
    if (summary.isEmpty()) {
        sbInfoBox(QStringLiteral("저장할 내용이 없습니다.     "), QStringLiteral("저장완료"));
        return;
    }
    sbInfoBox(summary, QStringLiteral("저장완료"));
    msMode = gsModeInsert;
    fnDataSSQuery();
}
