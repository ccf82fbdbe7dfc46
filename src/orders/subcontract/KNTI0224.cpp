#include "orders/subcontract/KNTI0224.h"

#include <tuple>
#include <vector>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/globals.h"
#include "app/language.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "data/binding/bound_controls.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/save_question.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "orders/worksheet_rules.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

const QString kTable = QStringLiteral("MK_SUBCON_SHEET");
const QString kStatusExpr = QStringLiteral(
    " CASE WHEN MK_SUBCON_SHEET.IS_OVER = 'N' THEN '작지통지' WHEN MK_SUBCON_SHEET.IS_OVER = 'Y' THEN '종    료' ELSE "
    "'CANCEL' END ");
const QString kSheetJoins = QStringLiteral(
    "  FROM MK_SUBCON_SHEET\n"
    "  LEFT JOIN TSL15 A ON A.CODE = MK_SUBCON_SHEET.SUB_COM\n"
    "  LEFT JOIN TSL15 B ON B.CODE = MK_SUBCON_SHEET.COM_CODE\n"
    "  LEFT JOIN MK_WORKSHEET D ON D.COM_CODE = MK_SUBCON_SHEET.COM_CODE AND D.PO_NO = MK_SUBCON_SHEET.PO_NO\n"
    "   AND D.WS_SERL = MK_SUBCON_SHEET.WS_SERL\n"
    "  LEFT JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '22' AND C.CLASS_CODE = D.WASHING\n"
    "  LEFT JOIN MK_JSTYLE E ON E.COM_CODE = MK_SUBCON_SHEET.COM_CODE AND E.PO_NO = MK_SUBCON_SHEET.PO_NO\n");

QString trimmed(const QWidget* box) { return static_cast<const controls::LineBox*>(box)->Text().trimmed(); }

int msg(const QString& text, const QString& title)
{
    return platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
}

// A refused write's sentence, and on the line after it the reason the database gave: the clerk
// tells a rate beyond its column, which he can mend, from a server gone, which he cannot.
QString withReason(const QString& sentence, const QString& why)
{
    return why.isEmpty() ? sentence : sentence + QStringLiteral("\r\n") + why;
}

} // namespace

KNTI0224::KNTI0224() : Screen(QStringLiteral("KNTI0224"))
{
    setCaption(QStringLiteral("본작업지시서 외주 편직등록"));
    auto* panel = new xPanel(this);
    panel->setObjectName(QStringLiteral("SSPanel2"));
    const auto text = [&](const char* name, int length) {
        auto* b = new cText(panel);
        b->setObjectName(QLatin1String(name));
        b->setMaxLength(length);
        return b;
    };
    const auto number = [&](const char* name) {
        auto* b = new cFloat(panel);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    const auto date = [&](const char* name) {
        auto* b = new dDate(panel);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    const auto combo = [&](const char* name) {
        auto* b = new ComboBox(panel);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    TXTPO_NO = text("TXTPO_NO", 10);
    TxtSub_Com = text("TxtSub_Com", 4);
    TxtSub_Name = text("TxtSub_Name", 20);
    TxtCust_CODE = text("TxtCust_CODE", 4);
    txtCust_NAME = text("txtCust_NAME", 20);
    TXTSTYLE_NO1 = text("TXTSTYLE_NO1", 50);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 50);
    TXTWS_SERL = text("TXTWS_SERL", 5);
    TXTWS_NAME = text("TXTWS_NAME", 100);
    CBOSTATUS = combo("CBOSTATUS");
    CBOSTATUS_NAME = combo("CBOSTATUS_NAME");
    DATOVER_DATE = date("DATOVER_DATE");
    TXTWIDTH = number("TXTWIDTH");
    TXTWIDTH_ETC = number("TXTWIDTH_ETC");
    TXTYD_WEIGHT = number("TXTYD_WEIGHT");
    TXTM2_WEIGHT = number("TXTM2_WEIGHT");
    CBOWASHING = combo("CBOWASHING");
    CBOWASHING1 = combo("CBOWASHING1");
    TXTMACH_COND = number("TXTMACH_COND");
    TXTMACH_CNT = number("TXTMACH_CNT");
    TXTUNIT_PRICE = number("TXTUNIT_PRICE");
    TXTETC = new RichTextBox(panel);
    TXTETC->setObjectName(QStringLiteral("TXTETC"));
    TXTETC->setMaximumHeight(70);
    FLTDAY_PLAN = number("FLTDAY_PLAN");
    DATStart_Date = date("DATStart_Date");
    DATDeli_Date = date("DATDeli_Date");
    for (cFloat* twoPlaces : {TXTUNIT_PRICE, FLTDAY_PLAN}) twoPlaces->setMaskDecimalPlaces(2);
    // Machines, a price and a daily quantity are never below nothing: a minus is refused at the key.
    for (cFloat* figure : {TXTMACH_CNT, TXTUNIT_PRICE, FLTDAY_PLAN}) figure->setMinValue(0);
    for (cFloat* onePlace : {TXTWIDTH, TXTWIDTH_ETC, TXTYD_WEIGHT}) onePlace->setMaskDecimalPlaces(1);
    for (cText* name : {TxtSub_Name, txtCust_NAME, TXTSTYLE_NO}) name->setIsdicbtn(true);
    for (cText* hidden : {TXTPO_NO, TxtSub_Com, TxtCust_CODE, TXTSTYLE_NO1, TXTWS_SERL}) hidden->setVisible(false);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    using controls::fnPairBox;
    using controls::sbFormRow;
    // A measured value's unit stands after its box, as a label of its own.
    const auto unit = [panel](const char* text) { return new QLabel(QString::fromUtf8(text), panel); };
    const auto strip = [panel](std::initializer_list<QWidget*> parts) {
        auto* holder = new QWidget(panel);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        for (QWidget* w : parts) {
            w->setParent(holder);
            row->addWidget(w, qobject_cast<QLabel*>(w) ? 0 : 1);
        }
        return holder;
    };
    sbFormRow(grid, 0, 0, QStringLiteral("외 주 처"), TxtSub_Name);
    sbFormRow(grid, 0, 1, QStringLiteral("거 래 처"), txtCust_NAME);
    sbFormRow(grid, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    sbFormRow(grid, 1, 0, QStringLiteral("작 지 명"), TXTWS_NAME, 2);
    sbFormRow(grid, 1, 2, QStringLiteral("진행상태"), fnPairBox(panel, CBOSTATUS, CBOSTATUS_NAME, 40));
    sbFormRow(grid, 2, 0, QStringLiteral("종 료 일"), DATOVER_DATE);
    sbFormRow(grid, 2, 1, QStringLiteral("폭"), strip({TXTWIDTH, TXTWIDTH_ETC, unit("inch")}));
    sbFormRow(grid, 2, 2, QStringLiteral("중      량"), strip({TXTYD_WEIGHT, unit("g/yd"), TXTM2_WEIGHT, unit("g/㎡")}));
    sbFormRow(grid, 3, 0, QStringLiteral("WASHING"), fnPairBox(panel, CBOWASHING, CBOWASHING1, 50));
    sbFormRow(grid, 3, 1, QStringLiteral("침      수"), TXTMACH_COND);
    sbFormRow(grid, 3, 2, QStringLiteral("가동대수"), strip({TXTMACH_CNT, unit("대")}));
    sbFormRow(grid, 4, 0, QStringLiteral("단      가"), strip({TXTUNIT_PRICE, unit("$")}));
    sbFormRow(grid, 4, 1, QStringLiteral("일일계획량"), strip({FLTDAY_PLAN, unit("KG")}));
    sbFormRow(grid, 4, 2, QStringLiteral("작업시작일"), DATStart_Date);
    sbFormRow(grid, 5, 0, QStringLiteral("납 기 일"), DATDeli_Date);
    sbFormRow(grid, 6, 0, QStringLiteral("요청사항"), TXTETC, 3);
    SS = new sSpread(panel);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    grid->addWidget(SS, 7, 0, 1, 6);
    grid->setRowStretch(7, 1);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(panel);
    resize(980, 600);
    setOfferedButtons({0, 1, 2, 3, 4, 5, 6, 7, 8, 10});

    CBOSTATUS->Click = [this] { CBOSTATUS_NAME->setListIndex(CBOSTATUS->ListIndex()); };
    CBOSTATUS_NAME->Click = [this] { CBOSTATUS->setListIndex(CBOSTATUS_NAME->ListIndex()); };
    CBOWASHING->Click = [this] { CBOWASHING1->setListIndex(CBOWASHING->ListIndex()); };
    CBOWASHING1->Click = [this] { CBOWASHING->setListIndex(CBOWASHING1->ListIndex()); };
    sbNameEmptiesCode(TxtSub_Name, TxtSub_Com);
    TxtSub_Name->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbSubNameLookup(false);
        if (key == vbKeyReturn) sbSubNameLookup(true);
    };
    TxtSub_Name->FindRequest = [this] { sbSubNameLookup(false); };
    // Leaving a name typed without its code looks it up as Enter does (the edit emptied the code).
    TxtSub_Name->LostFocus = [this] {
        if (trimmed(TxtSub_Com).isEmpty() && !trimmed(TxtSub_Name).isEmpty()) sbSubNameLookup(true);
    };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustNameLookup(false);
        if (key == vbKeyReturn) sbCustNameLookup(true);
    };
    txtCust_NAME->FindRequest = [this] { sbCustNameLookup(false); };
    txtCust_NAME->LostFocus = [this] {
        if (trimmed(TxtCust_CODE).isEmpty() && !trimmed(txtCust_NAME).isEmpty()) sbCustNameLookup(true);
    };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { TXTSTYLE_NO_KeyDown(key); };
    TXTSTYLE_NO->FindRequest = [this] { TXTSTYLE_NO_FindRequest(); };
}

void KNTI0224::Form_Load()
{
    mDb = NewSession();
    sbForm_FieldInit();
    sbForm_DicInit();
    sbSS_ColumnInit();
    sbCombo_Init();
    Data_Insert();
}

void KNTI0224::Form_Activate() { sbForm_Activate(); }

void KNTI0224::sbForm_FieldInit()
{
    int n = 0;
    mFields.clear();
    const int key = FLD_KEY, shown = FLD_DISPLAY;
    sbForm_AddField(mFields, TXTPO_NO, QStringLiteral("PO_NO"), key, n);
    sbForm_AddField(mFields, TxtSub_Com, QStringLiteral("SUB_COM"), key, n);
    sbForm_AddField(mFields, TxtSub_Name, QStringLiteral("A.SNAME"), shown, n);
    sbForm_AddField(mFields, TxtCust_CODE, QStringLiteral("COM_CODE"), key, n);
    sbForm_AddField(mFields, txtCust_NAME, QStringLiteral("B.SNAME"), shown, n);
    sbForm_AddField(mFields, TXTSTYLE_NO1, QStringLiteral("E.STYLE_NO"), shown, n);
    sbForm_AddField(mFields, TXTSTYLE_NO, QStringLiteral("E.STYLE_NO"), shown, n);
    sbForm_AddField(mFields, TXTWS_SERL, QStringLiteral("WS_SERL"), key, n);
    sbForm_AddField(mFields, TXTWS_NAME, QStringLiteral("D.WS_NAME"), shown, n);
    sbForm_AddField(mFields, CBOSTATUS, QStringLiteral("IS_OVER"), 0, n);
    sbForm_AddField(mFields, CBOSTATUS_NAME, QStringLiteral("STATUS"), shown, n, kStatusExpr);
    sbForm_AddField(mFields, DATOVER_DATE, QStringLiteral("OVER_DATE"), 0, n);
    sbForm_AddField(mFields, TXTWIDTH, QStringLiteral("D.WIDTH"), shown, n);
    sbForm_AddField(mFields, TXTWIDTH_ETC, QStringLiteral("D.WIDTH_ETC"), shown, n);
    sbForm_AddField(mFields, TXTYD_WEIGHT, QStringLiteral("D.YD_WEIGHT"), shown, n);
    sbForm_AddField(mFields, TXTM2_WEIGHT, QStringLiteral("D.M2_WEIGHT"), shown, n);
    sbForm_AddField(mFields, CBOWASHING, QStringLiteral("D.WASHING"), shown, n);
    sbForm_AddField(mFields, CBOWASHING1, QStringLiteral("C.CLASS_NAME"), shown, n);
    sbForm_AddField(mFields, TXTMACH_COND, QStringLiteral("D.CHIM_CNT"), shown, n);
    sbForm_AddField(mFields, TXTMACH_CNT, QStringLiteral("MACH_CNT"), 0, n);
    sbForm_AddField(mFields, TXTUNIT_PRICE, QStringLiteral("UNIT_PRICE"), 0, n);
    sbForm_AddField(mFields, TXTETC, QStringLiteral("ETC"), 0, n);
    sbForm_AddField(mFields, FLTDAY_PLAN, QStringLiteral("DAY_PLAN"), 0, n);
    sbForm_AddField(mFields, DATStart_Date, QStringLiteral("Start_Date"), 0, n);
    sbForm_AddField(mFields, DATDeli_Date, QStringLiteral("Deli_Date"), 0, n);
}

void KNTI0224::sbForm_DicInit()
{
    mFindDefs.clear();
    mSheetDefs.clear();
    int n = 0;
    const auto def = [&](const char* expr, const char* kind, const char* caption, int width, int decimals,
                         QWidget* target, int order, const QString& second = {}) {
        sbDic_AddDef(mFindDefs, QLatin1String(expr), QLatin1String(kind), QString::fromUtf8(caption), width, decimals,
                     n, target, order, second, true);
    };
    def("MK_SUBCON_SHEET.SUB_COM", "C", "외주처 코드", 0, 0, TxtSub_Com, 0);
    def("A.SNAME", "C", "외주처명", 5, 0, TxtSub_Name, 1);
    def("MK_SUBCON_SHEET.COM_CODE", "C", "거래처 코드", 0, 0, TxtCust_CODE, 0);
    def("B.SNAME", "C", "거래처 명", 10, 0, txtCust_NAME, 2);
    def("E.STYLE_NO", "C", "스타일번호", 0, 0, TXTSTYLE_NO, 0);
    def("E.STYLE_NO", "C", "스타일번호", 15, 0, TXTSTYLE_NO1, 3);
    def("D.WS_NAME", "C", "작 지 명", 20, 0, TXTWS_NAME, 4);
    def("MK_SUBCON_SHEET.IS_OVER", "C", "진행상태코드", 0, 0, CBOSTATUS, 0);
    def("STATUS", "C", "진행상태", 8, 0, CBOSTATUS_NAME, 5, kStatusExpr);
    def("MK_SUBCON_SHEET.OVER_DATE", "C", "종료일", 10, 0, DATOVER_DATE, 0);
    def("D.WIDTH", "F", "폭1", 4, 0, TXTWIDTH, 6);
    def("D.WIDTH_ETC", "F", "폭2", 4, 0, TXTWIDTH_ETC, 7);
    def("D.YD_WEIGHT", "F", "YD중량", 5, 0, TXTYD_WEIGHT, 0);
    def("D.M2_WEIGHT", "F", "M2당중량", 5, 0, TXTM2_WEIGHT, 0);
    def("D.WASHING", "C", "세척구분코드", 0, 0, CBOWASHING, 0);
    def("C.CLASS_NAME", "C", "WASHING", 5, 0, CBOWASHING1, 8);
    def("D.CHIM_CNT", "C", "침수", 6, 0, TXTMACH_COND, 9);
    def("MK_SUBCON_SHEET.MACH_CNT", "F", "가동대수", 6, 0, TXTMACH_CNT, 0);
    def("MK_SUBCON_SHEET.UNIT_PRICE", "F", "단가", 6, 2, TXTUNIT_PRICE, 10);
    def("MK_SUBCON_SHEET.ETC", "F", "기타사항", 0, 0, TXTETC, 0);
    def("MK_SUBCON_SHEET.WS_SERL", "C", "원단", 0, 0, TXTWS_SERL, 0);
    int m = 0;
    const auto sheet = [&](const char* expr, const char* caption, int width, QWidget* target, int order, bool back) {
        sbDic_AddDef(mSheetDefs, QLatin1String(expr), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, m,
                     target, order, {}, back);
    };
    sheet("MK_WS_STYLE_SUB.PO_NO", "PO_NO", 0, nullptr, 0, false);
    sheet("MK_WS_STYLE_SUB.SUBCON_COM", "외주처 코드", 0, TxtSub_Com, 0, false);
    sheet("B.STYLE_NO", "STYLE NO", 0, TXTSTYLE_NO, 1, false);
    sheet("MK_WS_STYLE_SUB.COM_CODE", "거래처 코드", 0, TxtCust_CODE, 0, true);
    sheet("A.SNAME", "거래처 명", 15, txtCust_NAME, 2, true);
    sheet("MK_WS_STYLE_SUB.WS_SERL", "원단명", 0, TXTWS_SERL, 0, true);
    sheet("C.WS_NAME", "원단명", 40, TXTWS_NAME, 3, true);
    sheet("C.WASHING", "세척구분코드", 10, CBOWASHING, 0, true);
}

void KNTI0224::sbSS_ColumnInit()
{
    SS->setMaxRows(1);
    mColumns.clear();
    int n = 0;
    const QString c = QStringLiteral("C");
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("PO_NO"), QStringLiteral("PO_NO"), c, {}, 10, 10, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("COM_CODE"), QStringLiteral("COM_CODE"), c, {}, 8, 8, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("WS_SERL"), QStringLiteral("WS_SERL"), c, {}, 5, 5, 0, FLD_KEY | FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("B.YARN_CODE"), QStringLiteral("YARN_CODE"), c, {}, 10, 10, 0, FLD_HIDDEN, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("NAME"), QStringLiteral("원사명"), c, {}, 30, 100, 0, FLD_LOCKED, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("LOSS_SUBCON"), QStringLiteral("LOSS(%)"), QStringLiteral("F"), {}, 20,
                   8, 1, 0, n);
    SS->setMaxCols(n);
    // A loss granted to the knitter is never below nothing: a minus is refused at the key.
    SS->Col = 6;
    SS->Row = -1;
    SS->setTypeFloatMin(0);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 1, 0, 0);
}

void KNTI0224::sbCombo_Init()
{
    sbCombo_FillPair(*CBOWASHING, *CBOWASHING1,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME) FROM TCF011\r\n WHERE UPMUGU_CODE = "
                                    "'30' AND BULRU_CODE = '22' ORDER BY CLASS_CODE "));
    for (const char* code : {"N", "Y", "C"}) CBOSTATUS->AddItem(QLatin1String(code));
    for (const char* name : {"작지통지", "종    료", "CANCEL"}) CBOSTATUS_NAME->AddItem(QString::fromUtf8(name));
    CBOSTATUS->setListIndex(0);
    CBOSTATUS_NAME->setListIndex(0);
}

void KNTI0224::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbForm_Clear(mFields);
    sbForm_FieldInit();
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    mode = gsModeInsert;
    DATOVER_DATE->setText(data::fnDatabaseTodayText());
}

void KNTI0224::Data_Query() { sbQueryAsked(QStringLiteral("V")); }
void KNTI0224::Data_Top() { sbQueryAsked(QStringLiteral("F")); }
void KNTI0224::Data_Previous() { sbQueryAsked(QStringLiteral("P")); }
void KNTI0224::Data_Next() { sbQueryAsked(QStringLiteral("N")); }
void KNTI0224::Data_Bottom() { sbQueryAsked(QStringLiteral("L")); }

std::vector<QWidget*> KNTI0224::fnSheetKeyBoxes() const
{
    return {TxtSub_Com, TxtSub_Name, TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTSTYLE_NO1, TXTPO_NO, TXTWS_SERL, TXTWS_NAME};
}

void KNTI0224::sbQueryAsked(const QString& kind)
{
    // A sheet not named whole is told before the unsaved-input question: a question answered
    // and then the query refused for a missing subcontractor, style, customer or worksheet would
    // have asked for nothing (or saved first over a key the clerk was still changing).
    if (!fnSheetKeysGiven()) return;
    if (!fnConfirmUnsavedBesides(fnSheetKeyBoxes())) return;
    fnDataQuery(kind);
}

bool KNTI0224::fnSheetKeysGiven()
{
    const struct {
        cText* box;
        const char *text, *title;
    } required[] = {{TxtSub_Com, "외주처를 선택하십시오.", "외주처 누락"},
                    {TXTSTYLE_NO1, "스타일번호를 선택하십시오.", "STYLE 누락"},
                    {TxtCust_CODE, "거래처를 선택하십시오.", "거래처 누락"},
                    {TXTWS_NAME, "작지명이 누락되었습니다.", "작지명 누락"}};
    for (const auto& r : required)
        if (trimmed(r.box).isEmpty()) {
            msg(QString::fromUtf8(r.text), QString::fromUtf8(r.title));
            return false;
        }
    return true;
}

QString KNTI0224::fnSheetQueryText(const QString& kind) const
{
    const QString cust = fnSqlStr(trimmed(TxtCust_CODE)), sub = fnSqlStr(trimmed(TxtSub_Com));
    QString sql = fnSelectList_Fields(kTable, mFields) + QLatin1Char('\n') + kSheetJoins
        + QStringLiteral(" WHERE MK_SUBCON_SHEET.COM_CODE = %1 AND MK_SUBCON_SHEET.SUB_COM = %2\n").arg(cust, sub);
    if (kind == QLatin1String("V")) {
        const std::optional<double> serial = fnTypedNumber(trimmed(TXTWS_SERL), 0);
        return sql + QStringLiteral("   AND E.STYLE_NO = %1 AND MK_SUBCON_SHEET.WS_SERL = %2")
                         .arg(fnSqlStr(trimmed(TXTSTYLE_NO1)), serial ? QString::number(qint64(*serial)) : "NULL");
    }
    const bool smallest = kind == QLatin1String("F") || kind == QLatin1String("N");
    QString keys = QStringLiteral("SELECT %1(J.STYLE_NO + W.WS_NAME) FROM MK_SUBCON_SHEET S\n"
                                  "  JOIN MK_JSTYLE J ON J.PO_NO = S.PO_NO AND J.COM_CODE = S.COM_CODE\n"
                                  "  JOIN MK_WORKSHEET W ON W.PO_NO = S.PO_NO AND W.COM_CODE = S.COM_CODE AND W.WS_SERL = "
                                  "S.WS_SERL\n WHERE S.COM_CODE = %2 AND S.SUB_COM = %3")
                       .arg(smallest ? QStringLiteral("MIN") : QStringLiteral("MAX"), cust, sub);
    const QString current = fnSqlStr(trimmed(TXTSTYLE_NO1) + trimmed(TXTWS_NAME));
    if (kind == QLatin1String("N")) keys += QStringLiteral(" AND J.STYLE_NO + W.WS_NAME > ") + current;
    if (kind == QLatin1String("P")) keys += QStringLiteral(" AND J.STYLE_NO + W.WS_NAME < ") + current;
    return sql + QStringLiteral("   AND E.STYLE_NO + D.WS_NAME = (") + keys + QLatin1Char(')');
}

bool KNTI0224::fnDataQuery(const QString& kind)
{
    if (!fnSheetKeysGiven()) return false;
    if (!mDb->OpenResult(fnSheetQueryText(kind), 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return true;
    }
    if (fnNavigateStatus(*mDb, mode, kind)) {
        if (kind == QLatin1String("V")) {
            msg(QStringLiteral("조회하신 자료는 저장되어 있지 않은 자료입니다."), QStringLiteral("미등록 외주오더"));
            // The grid may still hold the yarns of the sheet shown before; they are not this key's,
            // and a save of these boxes is a new sheet.
            sbSSClear(*SS, 1, SS->MaxRows(), 1);
            mode = gsModeInsert;
        }
        return true;
    }
    // What the form showed before the sheet's header fills it, put back when the sheet's yarns
    // cannot be read: the header shown stays the one the yarn grid was read for, so a save never
    // writes one sheet's loss rates under another sheet's keys.
    const std::vector<FieldControlInfo> fieldsBefore = mFields;
    std::vector<std::tuple<QWidget*, QString, bool>> before;
    for (const FieldControlInfo& f : mFields)
        if (f.Ctrl) before.emplace_back(f.Ctrl, data::fnControlText(f.Ctrl), f.Ctrl->isEnabled());
    const QString modeBefore = mode;
    sbForm_FillFromResult(*mDb, mFields);
    mDb->MClose();
    mode = gsModeQuery;
    if (fnDataSSQuery()) return true;
    for (const auto& [box, text, enabled] : before) {
        data::sbControlSetText(box, text);
        box->setEnabled(enabled);
    }
    mFields = fieldsBefore;
    mode = modeBefore;
    return true;
}

std::vector<data::ImageQuery> KNTI0224::fnYarnsImageQueries() const
{
    const std::optional<double> serial = fnTypedNumber(trimmed(TXTWS_SERL), 0);
    const db::Value po = trimmed(TXTPO_NO).toStdString(), cust = trimmed(TxtCust_CODE).toStdString(),
                    sheet = serial ? db::Value(std::int64_t(*serial)) : db::Value();
    return {{QStringLiteral("SELECT YARN_CODE, LOSS_SUBCON FROM MK_YARN_SUB WHERE PO_NO = ? AND COM_CODE = ? "
                            "AND WS_SERL = ? AND SUB_COM = ? ORDER BY YARN_CODE"),
             {po, cust, sheet, trimmed(TxtSub_Com).toStdString()}},
            {QStringLiteral("SELECT YARN_CODE, LOSS_SUBCON FROM MK_YARN WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? "
                            "ORDER BY YARN_CODE"),
             {po, cust, sheet}}};
}

bool KNTI0224::fnDataSSQuery()
{
    // The rates a save compares and the grid are both read before the grid changes: a read that
    // fails is told and the grid and the rates read before stay.
    const std::vector<data::ImageQuery> readBy = fnYarnsImageQueries();
    const std::optional<QString> image = data::fnReadImage(*mDb, readBy);
    if (!image) {
        const QString why = mDb->ErrorText();
        mDb->MClose();
        sbErrorBox(why);
        return false;
    }
    const QString sub = fnSqlStr(trimmed(TxtSub_Com));
    const std::optional<double> serial = fnTypedNumber(trimmed(TXTWS_SERL), 0);
    const QString sql =
        QStringLiteral(
            "SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, B.YARN_CODE, F.YARN_NAME,\n"
            "       CASE WHEN E.LOSS_SUBCON IS NOT NULL THEN E.LOSS_SUBCON ELSE D.LOSS_SUBCON END AS LOSS_SUBCON\n"
            "  FROM MK_WS_STYLE_SUB A\n"
            "  LEFT JOIN MK_WS_PATTERN_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL\n"
            "   AND B.NAME_NO = A.NAME_NO\n"
            "  LEFT JOIN MK_YARN D ON D.COM_CODE = B.COM_CODE AND D.PO_NO = B.PO_NO AND D.WS_SERL = B.WS_SERL\n"
            "   AND D.YARN_CODE = B.YARN_CODE\n"
            "  LEFT JOIN MK_YARN_SUB E ON E.PO_NO = A.PO_NO AND E.COM_CODE = A.COM_CODE AND E.WS_SERL = A.WS_SERL\n"
            "   AND E.SUB_COM = %1 AND E.YARN_CODE = D.YARN_CODE\n"
            "  LEFT JOIN MK_YARN_CODE F ON F.YARN_CODE = B.YARN_CODE\n"
            " WHERE A.SUBCON_COM = %1 AND A.PO_NO = %2 AND A.COM_CODE = %3 AND A.WS_SERL = %4\n"
            " GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, B.YARN_CODE, F.YARN_NAME,\n"
            "       CASE WHEN E.LOSS_SUBCON IS NOT NULL THEN E.LOSS_SUBCON ELSE D.LOSS_SUBCON END\n"
            " ORDER BY B.YARN_CODE") // the yarns by their code, an order that stays between two reads
            .arg(sub, fnSqlStr(trimmed(TXTPO_NO)), fnSqlStr(trimmed(TxtCust_CODE)),
                 serial ? QString::number(qint64(*serial)) : QStringLiteral("NULL"));
    if (!mDb->OpenResult(sql, 1, 3)) {
        const QString why = mDb->ErrorText();
        mDb->MClose();
        sbErrorBox(why);
        return false;
    }
    mYarnsRead.clear();
    mYarnsRead.take(*image);
    mYarnsReadBy = readBy;
    if (mDb->EOF()) {
        // The sheet just read is stored although no allocation lists its yarns now: it stays a
        // read sheet, so that its save updates it and its delete removes it (as a new sheet the
        // save failed on its stored key and the delete found nothing to delete).
        sbSSClear(*SS, 1, SS->MaxRows(), 1);
    } else {
        sbSS_FillFromResult(*mDb, *SS, mColumns);
        for (int col : {1, 2, 3, 5}) sbSSColLock(*SS, col);
    }
    mDb->MClose();
    return true;
}

bool KNTI0224::fnSaveYarns()
{
    const std::optional<double> serialNumber = fnTypedNumber(trimmed(TXTWS_SERL), 0);
    const db::Value po = trimmed(TXTPO_NO).toStdString(), cust = trimmed(TxtCust_CODE).toStdString(),
                    sub = trimmed(TxtSub_Com).toStdString(), user = gsUserCode.trimmed().toStdString();
    const db::Value serial = serialNumber ? db::Value(std::int64_t(*serialNumber)) : db::Value();
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(1, r).trimmed().isEmpty()) continue;
        // A combination allocated without yarn shares lists a row without a yarn: a rate there
        // belongs to no yarn and would be stored where no list ever shows it again.
        if (SS->GetText(4, r).trimmed().isEmpty()) continue;
        const db::Value yarn = SS->GetText(4, r).trimmed().toStdString();
        SS->Col = 6;
        SS->Row = r;
        const std::optional<double> typed = fnTypedNumber(SS->Value(), kLossScale);
        const db::Value loss = typed.value_or(0);
        const std::vector<db::Value> keys{po, cust, serial, yarn};
        const QString where = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND YARN_CODE = ?");
        if (!mDb->OpenResult(QStringLiteral("SELECT ISNULL(LOSS_SUBCON, 0) FROM MK_YARN") + where, keys))
            throw std::runtime_error("check");
        const bool setDefault = mDb->EOF() || mDb->GData(0).toDouble() == 0;
        mDb->MClose();
        if (setDefault && !mDb->ExecuteSql(QStringLiteral("UPDATE MK_YARN SET LOSS_SUBCON = ?") + where,
                                           std::vector<db::Value>{loss, po, cust, serial, yarn}))
            return false;
        const std::vector<db::Value> sheetYarn{po, cust, serial, sub, yarn};
        const QString sheetWhere =
            QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND SUB_COM = ? AND YARN_CODE = ?");
        if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_YARN_SUB") + sheetWhere, sheetYarn))
            throw std::runtime_error("check");
        const bool stored = mDb->GData(0).toInt() > 0;
        mDb->MClose();
        const bool ok =
            stored ? mDb->ExecuteSql(
                         QStringLiteral("UPDATE MK_YARN_SUB SET LOSS_SUBCON = ?, UP_DATE = GETDATE(), UP_SCODE = ?")
                             + sheetWhere,
                         std::vector<db::Value>{loss, user, po, cust, serial, sub, yarn})
                   : mDb->ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_SUB (PO_NO, COM_CODE, WS_SERL, SUB_COM, YARN_CODE, "
                                                    "LOSS_SUBCON, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                                     std::vector<db::Value>{po, cust, serial, sub, yarn, loss, user});
        if (!ok) return false;
    }
    return true;
}

bool KNTI0224::fnYarnsChangedElsewhere()
{
    const std::vector<data::ImageQuery> now = fnYarnsImageQueries();
    const bool sameSheet = now.size() == mYarnsReadBy.size() && now.front().params == mYarnsReadBy.front().params;
    const data::ImageCheck check = sameSheet ? data::fnCheckImage(*mDb, now, mYarnsRead) : data::ImageCheck::Same;
    if (check == data::ImageCheck::Same) return false;
    const QString why = mDb->ErrorText(); // a read that failed: its reason, before the rollback clears it
    mDb->RollbackTrans();
    msg(check == data::ImageCheck::Changed ? data::fnChangedElsewhereText()
                                           : withReason(QStringLiteral(" 에러가 발생하여 저장되지 않았습니다. "), why),
        QStringLiteral("저장실패"));
    return true;
}

// Whether the confirmed style's PO number is one of the customer in the box; told when not. The
// customer's name box, typed and left, is looked up without touching the style, so the two can
// part after the style was confirmed: a sheet saved so would pair a style with a customer it
// does not belong to.
bool KNTI0224::fnStyleOfTheCustomer()
{
    const QString po = trimmed(TXTPO_NO), cust = trimmed(TxtCust_CODE);
    if (po.isEmpty() || cust.isEmpty()) return true; // the form save names the empty key itself
    if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_JSTYLE WHERE PO_NO = ? AND COM_CODE = ?"),
                         std::vector<db::Value>{po.toStdString(), cust.toStdString()})) {
        const QString why = mDb->ErrorText();
        mDb->MClose();
        sbErrorBox(why);
        return false;
    }
    const bool ours = mDb->GData(0).toInt() > 0;
    mDb->MClose();
    if (ours) return true;
    platform::Dialogs::current().msgBox(
        fnWorkText({"선택한 STYLE은 거래처 %1의 오더가 아닙니다.\nSTYLE을 다시 선택하십시오.",
                    "STYLE đã chọn không phải đơn hàng của khách hàng %1.\nHãy chọn lại STYLE."})
            .arg(trimmed(txtCust_NAME)),
        platform::MB_OK | platform::MB_EXCLAMATION, fnWorkText({"거래처 확인", "Kiểm tra khách hàng"}));
    TXTSTYLE_NO->setFocus();
    return false;
}

void KNTI0224::Data_Save()
{
    // Told before the save's question: a refusal after a Yes would have asked for nothing.
    if (!fnStyleOfTheCustomer()) return;
    bool closing = false;
    // One attempt of the save; run again after the question the form save asks before writing.
    const bool saved = data::fnAskingFirst([&] {
        if (!mDb->BeginTrans()) {
            sbErrorBox(mDb->ErrorText());
            return false;
        }
        if (fnFormSave(mode, kTable, mFields, *mDb, 1, 0)) {
            mDb->RollbackTrans();
            return false;
        }
        // The loss rates another workstation saved since the grid read them are not written over.
        if (fnYarnsChangedElsewhere()) return false;
        bool written = false;
        try {
            written = fnSaveYarns();
        } catch (const std::runtime_error&) {
            // A check query that cannot run: nothing of the save stays and the screen keeps what
            // was typed. Its reason is taken before the rollback clears it.
            const QString why = mDb->ErrorText();
            mDb->RollbackTrans();
            sbErrorBox(why);
            closing = true;
            return false;
        }
        if (!written || !mDb->CommitTrans()) {
            const QString why = mDb->ErrorText(); // taken before the rollback clears it
            mDb->RollbackTrans();
            msg(withReason(QStringLiteral(" 에러가 발생하여 저장되지 않았습니다. "), why), QStringLiteral("저장실패"));
            return false;
        }
        return true;
    });
    if (closing) return;
    if (!saved) return;
    sbMarkSaved();
    msg(QStringLiteral("저장되었습니다. "), {});
    fnDataQuery(QStringLiteral("V"));
}

void KNTI0224::Data_del()
{
    if (mode != gsModeQuery) {
        platform::Dialogs::current().msgBox(QStringLiteral("삭제할 자료가 없습니다."),
                                            platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    const bool deleted = data::fnAskingFirst([&] {
        if (!mDb->BeginTrans()) {
            sbErrorBox(mDb->ErrorText());
            return false;
        }
        if (fnFormSave(gsModeDelete, kTable, mFields, *mDb, 1, 0)) {
            mDb->RollbackTrans();
            return false;
        }
        // The sheet's loss rates go with it: never ones another workstation saved since the read.
        if (fnYarnsChangedElsewhere()) return false;
        const std::optional<double> serial = fnTypedNumber(trimmed(TXTWS_SERL), 0);
        const bool ok = mDb->ExecuteSql(
            QStringLiteral("DELETE FROM MK_YARN_SUB WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND SUB_COM = ?"),
            std::vector<db::Value>{trimmed(TXTPO_NO).toStdString(), trimmed(TxtCust_CODE).toStdString(),
                                   serial ? db::Value(std::int64_t(*serial)) : db::Value(),
                                   trimmed(TxtSub_Com).toStdString()});
        if (!ok || !mDb->CommitTrans()) {
            const QString why = mDb->ErrorText();
            mDb->RollbackTrans();
            msg(withReason(QStringLiteral("저장되지 않았습니다."), why), QStringLiteral("저장실패"));
            return false;
        }
        return true;
    });
    if (!deleted) return;
    mode = gsModeInsert;
    // The next sheet, else the last, read without the unsaved-input question: what was typed
    // belonged to the sheet just deleted, and a Save answered there would store it again.
    fnDataQuery(QStringLiteral("N"));
    if (mode == gsModeInsert) fnDataQuery(QStringLiteral("L"));
}

void KNTI0224::Data_Find()
{
    // The finder writes the chosen sheet over every box, the figures too: what is typed and not
    // saved is saved or let go first, and the question does not come after the pick, when a save
    // would write the yarn rates still listed under the chosen sheet's keys.
    if (!fnConfirmUnsaved()) return;
    const auto contains = [](const QString& text) { return QStringLiteral("'%") + fnSqlLikeText(text) + QStringLiteral("%'"); };
    const QString from = kSheetJoins
        + QStringLiteral(" WHERE MK_SUBCON_SHEET.COM_CODE LIKE %1 AND E.STYLE_NO LIKE %2 AND D.WS_NAME LIKE %3")
              .arg(contains(trimmed(TxtCust_CODE)), contains(trimmed(TXTSTYLE_NO1)), contains(trimmed(TXTWS_NAME)));
    if (fnCodeFindMulti(mFindDefs, QStringLiteral("자료찾기"), kTable, from, QStringLiteral("A"), 0, true,
                        QStringLiteral("H"), 0)) {
        sbForm_MarkClean(); // the pick says which sheet to show; nothing of it is input to keep
        fnDataQuery(QStringLiteral("V"));
    }
}

void KNTI0224::sbSubNameLookup(bool enter)
{
    const QString table = QStringLiteral("MK_WS_STYLE_SUB A INNER JOIN TSL15 B ON A.SUBCON_COM = B.CODE ");
    const auto finder = [&](const QString& condition) {
        fnCodeFind(QStringLiteral("외주처 찾기 "), table, QStringLiteral("A.SUBCON_COM"), QStringLiteral("B.SNAME"),
                   condition, QStringLiteral("A"), TxtSub_Com, QStringLiteral("외주처코드"), 9,
                   QStringLiteral("외주처명"), 27, TxtSub_Name, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    if (!enter) {
        finder(QStringLiteral(" 1 = 1 "));
        return;
    }
    const QString typed = trimmed(TxtSub_Name);
    if (typed.isEmpty()) return;
    fnCodeToName(*TxtSub_Com, *TxtSub_Name, table, QStringLiteral("A.SUBCON_COM"), QStringLiteral("B.SNAME"), 2, {},
                 true);
    if (trimmed(TxtSub_Com).isEmpty())
        finder(QStringLiteral("B.SNAME LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'"));
    if (trimmed(TxtSub_Com).isEmpty()) {
        TxtSub_Name->setText({});
        TxtSub_Name->setFocus();
    }
}

void KNTI0224::sbCustNameLookup(bool enter)
{
    const QString customers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    const auto finder = [&](const QString& condition) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                   condition, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 9,
                   QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    if (!enter) {
        finder(customers);
        return;
    }
    const QString typed = trimmed(txtCust_NAME);
    if (typed.isEmpty()) return;
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                 2, customers, true);
    if (trimmed(TxtCust_CODE).isEmpty())
        finder(customers + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'"));
    if (trimmed(TxtCust_CODE).isEmpty()) {
        txtCust_NAME->setText({});
        txtCust_NAME->setFocus();
    }
}

QString KNTI0224::fnStyleCondition() const
{
    return QStringLiteral("A.COM_CODE = %1 AND A.SUBCON_COM = %2 AND B.IS_OVER = 'N' AND EXISTS (SELECT 1 FROM "
                          "MK_WS_STYLE R WHERE R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL "
                          "AND R.STEP = A.STEP AND R.STATUS = 'N')")
        .arg(fnSqlStr(trimmed(TxtCust_CODE)), fnSqlStr(trimmed(TxtSub_Com)));
}

void KNTI0224::TXTSTYLE_NO_KeyDown(int keyCode)
{
    // Shift, Ctrl or Alt alone type nothing: they begin Shift+Tab back to the boxes the message
    // asks for, or a shortcut (Alt+X closes the screen), and meet no message on the way. Nor do
    // they drop the style confirmed: the box is not looked up on leaving, so Shift+Tab back would
    // leave the sheet without its style.
    const bool modifier = keyCode == vbKeyShift || keyCode == vbKeyControl || keyCode == vbKeyMenu;
    // A function key other than the finder's F9 types nothing either: the toolbar's keys (F2's
    // query, F5's save, F3's reset) have run their operation by the time the box sees them, and
    // dropping the style then left the sheet shown without its PO number (its next save or
    // delete refused for an empty key) or, after a reset, met the missing-partner message.
    const bool functionKey = keyCode >= vbKeyF1 && keyCode <= vbKeyF12 && keyCode != vbKeyF9;
    if (modifier || functionKey) return;
    if (trimmed(TxtCust_CODE).isEmpty() || trimmed(TxtSub_Com).isEmpty()) {
        msg(QStringLiteral("외주처 또는 거래처가 누락되었습니다."), QStringLiteral("외주처 누락"));
        return;
    }
    // The style found or chosen loads its sheet over the boxes and the rates: the question comes
    // before the confirmed style and its PO number are dropped, so Cancel leaves the sheet whole
    // and a Yes saves it under its own key.
    const bool looksUp = keyCode == vbKeyF9 || (keyCode == vbKeyReturn && !trimmed(TXTSTYLE_NO).isEmpty());
    if (looksUp && !fnConfirmUnsavedBesides(fnSheetKeyBoxes())) return;
    TXTSTYLE_NO1->setText({});
    TXTPO_NO->setText({});
    if (keyCode == vbKeyF9) {
        sbStyleFinder();
        return;
    }
    if (keyCode != vbKeyReturn || trimmed(TXTSTYLE_NO).isEmpty()) return;
    const QString table = QStringLiteral("MK_WS_STYLE_SUB A INNER JOIN MK_JSTYLE B ON B.PO_NO = A.PO_NO AND B.COM_CODE = "
                                         "A.COM_CODE");
    fnCodeToName(*TXTSTYLE_NO, *TXTSTYLE_NO1, table, QStringLiteral("B.STYLE_NO"), QStringLiteral("B.STYLE_NO"), 1,
                 fnStyleCondition(), true);
    if (trimmed(TXTSTYLE_NO1).isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), table, QStringLiteral("B.STYLE_NO"), QStringLiteral("B.STYLE_NO"),
                   fnStyleCondition() + QStringLiteral(" AND B.STYLE_NO LIKE '") + fnSqlLikeText(TXTSTYLE_NO->Text())
                       + QStringLiteral("%'"),
                   QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 27, QStringLiteral("STYLE 코드"), 0,
                   TXTSTYLE_NO1, true, QStringLiteral("N"), QStringLiteral("N"), 0);
    if (trimmed(TXTSTYLE_NO1).isEmpty()) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
    } else {
        TXTPO_NO->setText(fnGetPoNo(QStringLiteral("F"), TXTSTYLE_NO->Text(), TxtCust_CODE->Text()));
    }
    sbStyle_LoadWorksheet();
}

void KNTI0224::TXTSTYLE_NO_FindRequest()
{
    if (trimmed(TxtCust_CODE).isEmpty() || trimmed(TxtSub_Com).isEmpty()) {
        msg(QStringLiteral("외주처 또는 거래처가 누락되었습니다."), QStringLiteral("외주처 누락"));
        return;
    }
    if (!fnConfirmUnsavedBesides(fnSheetKeyBoxes())) return;
    sbStyleFinder();
}

void KNTI0224::sbStyleFinder()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"),
               QStringLiteral("MK_WS_STYLE_SUB A INNER JOIN MK_JSTYLE B ON B.PO_NO = A.PO_NO AND B.COM_CODE = A.COM_CODE"),
               QStringLiteral("B.STYLE_NO"), QStringLiteral("B.STYLE_NO"), fnStyleCondition(), QStringLiteral("A"),
               TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 27, QStringLiteral("STYLE 코드"), 0, TXTSTYLE_NO1, true,
               QStringLiteral("N"), QStringLiteral("N"), 0);
    TXTPO_NO->setText(fnGetPoNo(QStringLiteral("F"), TXTSTYLE_NO->Text(), TxtCust_CODE->Text()));
    sbStyle_LoadWorksheet();
}

void KNTI0224::sbStyle_LoadWorksheet()
{
    TXTWS_SERL->setText({});
    TXTWS_NAME->setText({});
    if (trimmed(TXTSTYLE_NO1).isEmpty()) return;
    const QString where = QStringLiteral("M.SUBCON_COM = %1 AND M.PO_NO = %2 AND M.COM_CODE = %3")
                              .arg(fnSqlStr(trimmed(TxtSub_Com)), fnSqlStr(trimmed(TXTPO_NO)),
                                   fnSqlStr(trimmed(TxtCust_CODE)));
    const QString sql = QStringLiteral(
        "SELECT M.PO_NO, M.COM_CODE, A.SNAME, M.WS_SERL, B.WS_NAME, B.WASHING FROM MK_WS_STYLE_SUB M\n"
        "  LEFT JOIN TSL15 A ON A.CODE = M.COM_CODE\n"
        "  LEFT JOIN MK_WORKSHEET B ON B.PO_NO = M.PO_NO AND B.COM_CODE = M.COM_CODE AND B.WS_SERL = M.WS_SERL\n"
        " WHERE %1\n GROUP BY M.PO_NO, M.COM_CODE, A.SNAME, M.WS_SERL, B.WS_NAME, B.WASHING")
                            .arg(where);
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (mDb->EOF()) {
        mDb->MClose();
        return;
    }
    if (mDb->RecordCount() == 1) {
        TXTPO_NO->setText(mDb->GData(0));
        TxtCust_CODE->setText(mDb->GData(1));
        txtCust_NAME->setText(mDb->GData(2));
        TXTWS_SERL->setText(mDb->GData(3));
        TXTWS_NAME->setText(mDb->GData(4));
        CBOWASHING->setText(mDb->GData(5));
        mDb->MClose();
        fnDataQuery(QStringLiteral("V"));
        return;
    }
    mDb->MClose();
    // Only the chosen style's worksheets, each once: a choice can never pair this PO number with
    // another customer.
    const QString from = QStringLiteral(
        " FROM (SELECT DISTINCT PO_NO, COM_CODE, WS_SERL, SUBCON_COM FROM MK_WS_STYLE_SUB\n"
        "        WHERE SUBCON_COM = %1 AND PO_NO = %2 AND COM_CODE = %3) MK_WS_STYLE_SUB\n"
        " LEFT JOIN TSL15 A ON A.CODE = MK_WS_STYLE_SUB.COM_CODE\n"
        " INNER JOIN MK_JSTYLE B ON B.PO_NO = MK_WS_STYLE_SUB.PO_NO AND B.COM_CODE = MK_WS_STYLE_SUB.COM_CODE\n"
        " LEFT JOIN MK_WORKSHEET C ON C.PO_NO = MK_WS_STYLE_SUB.PO_NO AND C.COM_CODE = MK_WS_STYLE_SUB.COM_CODE\n"
        "  AND C.WS_SERL = MK_WS_STYLE_SUB.WS_SERL")
                             .arg(fnSqlStr(trimmed(TxtSub_Com)), fnSqlStr(trimmed(TXTPO_NO)),
                                  fnSqlStr(trimmed(TxtCust_CODE)));
    if (fnCodeFindMulti(mSheetDefs, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_STYLE_SUB"), from,
                        QStringLiteral("A"), 1, true, QStringLiteral("H"), 1, QString()))
        fnDataQuery(QStringLiteral("V"));
}
