/*
 * Builds and runs the registration form for records of MK_PRE_ORDER. The constructor makes and
 * lays out the boxes, and two set-up methods tie them to table columns and describe the find
 * window and the lookups. Codes are mostly kept in hidden boxes beside visible names, which come
 * from joined tables and are shown but not stored. After a query the screen opens or shuts the
 * boxes that depend on a style and adds stored codes to the lists. Saving runs the rules, hands
 * the fields to the pre-order writer and reads the record back.
 */
#include "preorders/KNTI0206.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/labels.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/text_box.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "preorders/preorders.h"
#include "preorders/query_panel.h"
#include "preorders/preorder_writer.h"

namespace {

const QString kTable = QStringLiteral("MK_PRE_ORDER");

// The names shown beside the codes, one join a line.
const QString kJoins = QStringLiteral(
    " LEFT OUTER JOIN TSL15 A ON MK_PRE_ORDER.COM_CODE = A.CODE \r\n"
    " LEFT OUTER JOIN MK_FACTORY B ON MK_PRE_ORDER.FT_CODE = B.FT_CODE \r\n"
    " LEFT OUTER JOIN TCFUSER C ON MK_PRE_ORDER.TALK_MAN = C.EMP_CODE \r\n"
    " LEFT OUTER JOIN MK_BUYER D ON MK_PRE_ORDER.BUY_CODE = D.BUY_CODE \r\n"
    " LEFT OUTER JOIN MK_DIVISION E ON MK_PRE_ORDER.BUY_CODE = E.BUY_CODE\r\n"
    " AND MK_PRE_ORDER.DIV_CODE = E.DIV_CODE \r\n"
    " LEFT OUTER JOIN MK_TEXTILE_GROUP F ON MK_PRE_ORDER.TG_CODE = F.TG_CODE \r\n"
    " LEFT OUTER JOIN MK_FORMATION G ON MK_PRE_ORDER.TG_CODE = G.TG_CODE \r\n"
    " AND MK_PRE_ORDER.TF_CODE = G.TF_CODE \r\n"
    " LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON MK_PRE_ORDER.TG_CODE = H.TG_CODE \r\n"
    " AND MK_PRE_ORDER.TF_CODE = H.TF_CODE AND MK_PRE_ORDER.TFS_CODE = H.TFS_CODE \r\n"
    " LEFT OUTER JOIN TCF011 I ON I.UPMUGU_CODE = '30' AND I.BULRU_CODE = '22' \r\n"
    " AND MK_PRE_ORDER.WASHING = I.CLASS_CODE \r\n"
    " LEFT OUTER JOIN TCFUSER J ON MK_PRE_ORDER.BUSINESS_MANAGER = J.EMP_CODE \r\n"
    " LEFT OUTER JOIN TCF011 K ON K.UPMUGU_CODE = '30' AND K.BULRU_CODE = '24' \r\n"
    " AND MK_PRE_ORDER.STATUS = K.CLASS_CODE \r\n"
    " LEFT OUTER JOIN MK_JSTYLE Z ON MK_PRE_ORDER.COM_CODE = Z.COM_CODE AND MK_PRE_ORDER.PO_NO = Z.PO_NO \r\n");

// A hidden box still carries a value: the customer, buyer and employee codes sit in such boxes and
// are stored from them, while the user sees the name beside them.
cText* text(QWidget* parent, const char* name, int length, bool hidden = false)
{
    cText* box = controls::fnTextBox(parent, QLatin1String(name), length);
    if (hidden)
        box->hide();
    return box;
}

cFloat* number(QWidget* parent, const char* name, int digits, int decimals = 0, bool hidden = false)
{
    cFloat* box = controls::fnNumberBox(parent, QLatin1String(name), digits, decimals);
    if (hidden)
        box->hide();
    return box;
}

// `hidden` has no default because the lists come in pairs, a hidden one of codes and a visible one
// of names, and each call has to say which it makes.
ComboBox* combo(QWidget* parent, const char* name, bool hidden)
{
    auto* box = new ComboBox(parent);
    box->setObjectName(QLatin1String(name));
    if (hidden)
        box->hide();
    return box;
}

// The mask takes two pairs of digits with a slash between, such as 03/15, so no year is entered; a
// full date needs dateBox instead.
MaskEdBox* dayMark(QWidget* parent, const char* name)
{
    auto* box = new MaskEdBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMask(QStringLiteral("##/##"));
    box->setMaximumWidth(60);
    return box;
}

dDate* dateBox(QWidget* parent, const char* name)
{
    auto* box = new dDate(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Controls side by side in one cell of the form, with unit captions between them; `fill`, when
// given, takes the width the others leave, else the strip keeps them at their own widths.
QWidget* strip(QWidget* parent, std::initializer_list<QWidget*> parts, QWidget* fill = nullptr)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (QWidget* p : parts) {
        // The strip becomes the parent of boxes made on the panel and of unit captions made
        // without one, so it owns them and deletes them with itself.
        p->setParent(w);
        // With {TXTCONFIRM_DATE1, TXTCOMMENT1} and TXTCOMMENT1 as `fill`, the date gets stretch 0
        // and keeps its width while the remark gets stretch 1 and takes the rest of the row.
        row->addWidget(p, p == fill ? 1 : 0);
    }
    // Without a filling control, an empty stretch at the end takes the spare width, which keeps
    // the parts together at the left.
    if (!fill)
        row->addStretch(1);
    return w;
}

// The caption has no parent until strip() takes it in, so it is meant to be passed straight there;
// elsewhere it would need an owner of its own.
QLabel* unit(const QString& caption)
{
    auto* l = new QLabel(caption);
    return l;
}

} // namespace

// The boxes have to exist before the layout, the pairing and the lookups at the end, which all
// work on the member pointers set here. The Qt parents own the controls; the members only refer to
// them.
KNTI0206::KNTI0206() : RegistrationScreen(QStringLiteral("KNTI0206"), kTable)
{
    setCaption(QStringLiteral("본작업 예비오더 등록"));
    P.joins = kJoins;
    P.offered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    P.deleteFollowUp = DeleteFollowUp::NextOrLast;
    // The find list names its joined columns by the aliases kJoins gives, such as A.SNAME and
    // Z.STYLE_NO, so an alias changed there has to change in the lists too. The condition that
    // holds for each row lets further ones follow with a plain AND.
    P.findSource = QStringLiteral("  from MK_PRE_ORDER\r\n") + kJoins + QStringLiteral(" where 1 = 1 ");
    P.findStartOption = 0;
    P.findInputMode = QStringLiteral("H");

    auto* panel = new xPanel(this);
    panel->setObjectName(QStringLiteral("SSPanel2"));
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(10, 10, 10, 10);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(5);

    // Created in the order Enter and Tab go through them.
    TXTRECEIPT_NO = text(panel, "TXTRECEIPT_NO", 9);
    TxtCust_CODE = text(panel, "TxtCust_CODE", 4, true);
    txtCust_NAME = text(panel, "txtCust_NAME", 30);
    TXTPO_NO = text(panel, "TXTPO_NO", 10, true);
    TXTSTYLE_NO = text(panel, "TXTSTYLE_NO", 50);
    TXTWS_NAME = text(panel, "TXTWS_NAME", 100, true);
    CBOFT_CODE = combo(panel, "CBOFT_CODE", true);
    CBOFT_NAME = combo(panel, "CBOFT_NAME", false);
    DATCOUNSEL_DATE = dateBox(panel, "DATCOUNSEL_DATE");
    TXTTALK_MAN = text(panel, "TXTTALK_MAN", 8, true);
    TxtTALK_NAME = text(panel, "TxtTALK_NAME", 20);
    TXTCHARGE_MAN = text(panel, "TXTCHARGE_MAN", 30);
    TXTBUY_CODE = text(panel, "TXTBUY_CODE", 5, true);
    TXTBUY_NAME = text(panel, "TXTBUY_NAME", 45);
    TXTDIV_CODE = text(panel, "TXTDIV_CODE", 3);
    TXTDIV_NAME = text(panel, "TXTDIV_NAME", 20);
    cboTG_Gubun = combo(panel, "cboTG_Gubun", true);
    cboTG_Gubun1 = combo(panel, "cboTG_Gubun1", false);
    TXTTF_CODE = text(panel, "TXTTF_CODE", 2, true);
    TXTTF_NAME = text(panel, "TXTTF_NAME", 20);
    TXTTFS_CODE = text(panel, "TXTTFS_CODE", 3, true);
    TXTTFS_NAME = text(panel, "TXTTFS_NAME", 30);
    TXTYARN_GUBUN = text(panel, "TXTYARN_GUBUN", 50);
    TXTORDER_QTY = number(panel, "TXTORDER_QTY", 10);
    TXTUNIT_PRICE1 = number(panel, "TXTUNIT_PRICE1", 10, 2);
    TXTUNIT_PRICE2 = number(panel, "TXTUNIT_PRICE2", 10, 2, true);
    TXTEXPECT_DATE = text(panel, "TXTEXPECT_DATE", 21);
    TXTDELI_DATE = text(panel, "TXTDELI_DATE", 21);
    TXTBUSINESS_MANAGER = text(panel, "TXTBUSINESS_MANAGER", 8, true);
    TXTBUSINESS_MANAGER_NAME = text(panel, "TXTBUSINESS_MANAGER_NAME", 20);
    TXTCHIM_CNT1 = number(panel, "TXTCHIM_CNT1", 6);
    TXTCHIM_CNT2 = number(panel, "TXTCHIM_CNT2", 6, 0, true);
    TXTWIDTH = number(panel, "TXTWIDTH", 5);
    TXTWIDTH_ETC = number(panel, "TXTWIDTH_ETC", 5);
    TXTYD_WEIGHT = number(panel, "TXTYD_WEIGHT", 7);
    TXTM2_WEIGHT = number(panel, "TXTM2_WEIGHT", 7);
    CBOWASHING = combo(panel, "CBOWASHING", true);
    CBOWASHING1 = combo(panel, "CBOWASHING1", false);
    TxtRoll_kg = number(panel, "TxtRoll_kg", 7, 1);
    TXTLL_STD = text(panel, "TXTLL_STD", 30);
    FltLoop_F = number(panel, "FltLoop_F", 5, 1);
    FltLoop_B = number(panel, "FltLoop_B", 5, 1);
    FltLoop_T = number(panel, "FltLoop_T", 5, 1);
    TXTDYEING_HOUSE = text(panel, "TXTDYEING_HOUSE", 30);
    TXTCOMBO_CNT = number(panel, "TXTCOMBO_CNT", 4);
    CBOSTATUS = combo(panel, "CBOSTATUS", true);
    CBOSTATUS_NAME = combo(panel, "CBOSTATUS_NAME", false);
    DATDECISION_DATE = dateBox(panel, "DATDECISION_DATE");
    TXTCONFIRM_DATE1 = dayMark(panel, "TXTCONFIRM_DATE1");
    TXTCOMMENT1 = text(panel, "TXTCOMMENT1", 255);
    TXTCONFIRM_DATE2 = dayMark(panel, "TXTCONFIRM_DATE2");
    TXTCOMMENT2 = text(panel, "TXTCOMMENT2", 255);
    TXTCANCEL_NOTE = text(panel, "TXTCANCEL_NOTE", 255);
    TXTDECISION_MMDD = dayMark(panel, "TXTDECISION_MMDD");
    TXTPRE_STYLE = text(panel, "TXTPRE_STYLE", 30);
    TXTMACH_INCH = number(panel, "TXTMACH_INCH", 4);

    // The receipt number is the key of the record and is not typed on this form. sbSetDefaults and
    // sbAfterQuery shut the box again for a new and for a queried record.
    TXTRECEIPT_NO->setEnabled(false);
    TXTDIV_CODE->setMaximumWidth(50);
    CBOWASHING1->setMinimumWidth(100);
    CBOSTATUS_NAME->setMinimumWidth(100);
    for (cText* box : {txtCust_NAME, TXTSTYLE_NO, TxtTALK_NAME, TXTBUY_NAME, TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN,
                       TXTBUSINESS_MANAGER_NAME})
        box->setIsdicbtn(true);
    // Names of people and customers and free remarks are mostly written in Korean, so these boxes
    // ask for Hangul input; codes and numbers are left as they are.
    for (cText* box : {txtCust_NAME, TxtTALK_NAME, TXTCHARGE_MAN, TXTBUSINESS_MANAGER_NAME, TXTCOMMENT1, TXTCOMMENT2,
                       TXTCANCEL_NOTE})
        box->setIme(cText::kImeHangul);

    using controls::sbFormRow;
    // The `r++` stands in the last call of each row: it passes the current row and moves on
    // afterwards, so a cell added after it lands in the next row. Place on the form does not
    // follow the order of creation: TXTPRE_STYLE is in the first row though it is made next to
    // last, and the Enter key reaches it late.
    int r = 0;
    sbFormRow(form, r, 0, QStringLiteral("접수번호"), TXTRECEIPT_NO);
    sbFormRow(form, r, 1, QStringLiteral("거래처명"), txtCust_NAME);
    sbFormRow(form, r++, 2, QStringLiteral("예비STYLE"), TXTPRE_STYLE);
    sbFormRow(form, r, 0, QStringLiteral("생  산  과"), CBOFT_NAME);
    sbFormRow(form, r, 1, QStringLiteral("작업결정일"), TXTDECISION_MMDD);
    sbFormRow(form, r++, 2, QStringLiteral("본작업STYLE"), TXTSTYLE_NO);
    sbFormRow(form, r, 0, QStringLiteral("상담일자"), DATCOUNSEL_DATE);
    sbFormRow(form, r, 1, QStringLiteral("상  담  자"), TxtTALK_NAME);
    sbFormRow(form, r++, 2, QStringLiteral("거래처담당자"), TXTCHARGE_MAN);
    sbFormRow(form, r, 0, QStringLiteral("바  이  어"), TXTBUY_NAME);
    sbFormRow(form, r++, 1, QStringLiteral("바이어/팀"), strip(panel, {TXTDIV_CODE, TXTDIV_NAME}), 3);
    sbFormRow(form, r, 0, QStringLiteral("원단분류"), cboTG_Gubun1);
    sbFormRow(form, r, 1, QStringLiteral("중  분  류"), TXTTF_NAME);
    sbFormRow(form, r++, 2, QStringLiteral("소  분  류"), TXTTFS_NAME);
    sbFormRow(form, r++, 0, QStringLiteral("사종 분류"), TXTYARN_GUBUN, 3);
    sbFormRow(form, r, 0, QStringLiteral("편  직  량"), TXTORDER_QTY);
    sbFormRow(form, r, 1, QStringLiteral("단  가  1"), TXTUNIT_PRICE1);
    sbFormRow(form, r++, 2, QStringLiteral("가마인치"), TXTMACH_INCH);
    sbFormRow(form, r, 0, QStringLiteral("작업예정일"), TXTEXPECT_DATE);
    sbFormRow(form, r, 1, QStringLiteral("납 기 일"), TXTDELI_DATE);
    sbFormRow(form, r++, 2, QStringLiteral("영업담당자"), TXTBUSINESS_MANAGER_NAME);
    sbFormRow(form, r, 0, QStringLiteral("침      수"), strip(panel, {TXTCHIM_CNT1, unit(QStringLiteral("침"))}));
    sbFormRow(form, r, 1, QStringLiteral("폭"),
              strip(panel, {TXTWIDTH, unit(QStringLiteral("~")), TXTWIDTH_ETC, unit(QStringLiteral("inch"))}));
    sbFormRow(form, r++, 2, QStringLiteral("중      량"),
              strip(panel, {TXTYD_WEIGHT, unit(QStringLiteral("g/yd")), TXTM2_WEIGHT, unit(QStringLiteral("g/㎡")),
                            CBOWASHING1}));
    sbFormRow(form, r, 0, QStringLiteral("절 중 량"), strip(panel, {TxtRoll_kg, unit(QStringLiteral("KG"))}));
    sbFormRow(form, r, 1, QStringLiteral("Loop장 기준"), TXTLL_STD);
    sbFormRow(form, r++, 2, QStringLiteral("Loop 장"),
              strip(panel, {unit(QStringLiteral("Front")), FltLoop_F, unit(QStringLiteral("Back")), FltLoop_B,
                            unit(QStringLiteral("Tuck")), FltLoop_T}));
    sbFormRow(form, r, 0, QStringLiteral("염  색  처"), TXTDYEING_HOUSE);
    sbFormRow(form, r, 1, QStringLiteral("콤보 갯수"), TXTCOMBO_CNT);
    sbFormRow(form, r++, 2, QStringLiteral("본작업 통지"), strip(panel, {CBOSTATUS_NAME, DATDECISION_DATE}));
    // Each confirmation's remark runs across its row, as the cancellation reason below does.
    sbFormRow(form, r++, 0, QStringLiteral("1 차 확 인"), strip(panel, {TXTCONFIRM_DATE1, TXTCOMMENT1}, TXTCOMMENT1), 5);
    sbFormRow(form, r++, 0, QStringLiteral("2 차 확 인"), strip(panel, {TXTCONFIRM_DATE2, TXTCOMMENT2}, TXTCOMMENT2), 5);
    sbFormRow(form, r++, 0, QStringLiteral("취 소 사 유"), TXTCANCEL_NOTE, 5);
    // `r` is now one past the last visible row. A layout gives hidden widgets no space, so these
    // boxes can share one cell there without disturbing the form.
    for (QWidget* hidden : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, TXTWS_NAME, CBOFT_CODE, TXTTALK_MAN,
                                                          TXTBUY_CODE, cboTG_Gubun, TXTTF_CODE, TXTTFS_CODE,
                                                          TXTUNIT_PRICE2, TXTBUSINESS_MANAGER, TXTCHIM_CNT2, CBOWASHING,
                                                          CBOSTATUS})
        form->addWidget(hidden, r, 0);
    for (QWidget* wide : std::initializer_list<QWidget*>{TXTCOMMENT1, TXTCOMMENT2})
        wide->setMinimumWidth(520);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    form->setColumnStretch(5, 1);
    // The row below the last visible one takes the spare height, which keeps the form's rows
    // together at the top when the window grows.
    form->setRowStretch(r, 1);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(panel, 1);
    resize(980, 560);

    // The list of codes goes first and the list of names second. Both parameters have the same
    // type, so a swapped pair would compile.
    sbPairCombos(CBOFT_CODE, CBOFT_NAME);
    sbPairCombos(cboTG_Gubun, cboTG_Gubun1);
    sbPairCombos(CBOWASHING, CBOWASHING1);
    sbPairCombos(CBOSTATUS, CBOSTATUS_NAME);
    sbWireLookups();
}

void KNTI0206::sbPairCombos(ComboBox* code, ComboBox* name) { preorders::sbPairLists(code, name); }

// Ties each box to its column. A bare name is a column of MK_PRE_ORDER and is stored; a name with
// an alias, such as A.SNAME, comes from a table in kJoins and carries FLD_DISPLAY. A new joined
// column needs both the alias and the flag, and a join that supplies it.
void KNTI0206::sbForm_FieldInit()
{
    // A reference, so the running number passed to sbForm_AddField is the screen's own count and
    // not a copy.
    int& n = miFieldCnt;
    const int d = FLD_DISPLAY;
    auto add = [&](QWidget* c, const char* field, int flags = 0) {
        sbForm_AddField(mFields, c, QLatin1String(field), flags, n);
    };
    // The one field with the key flag; it identifies the record.
    add(TXTRECEIPT_NO, "RECEIPT_NO", FLD_KEY);
    add(TxtCust_CODE, "COM_CODE");
    add(txtCust_NAME, "A.SNAME", d);
    // The style is stored as PO_NO in a hidden box. The style number the user sees is looked up
    // through the join on COM_CODE and PO_NO together, since a PO_NO belongs to a customer.
    add(TXTPO_NO, "PO_NO");
    add(TXTSTYLE_NO, "Z.STYLE_NO", d);
    add(CBOFT_CODE, "FT_CODE");
    add(CBOFT_NAME, "B.FT_NAME", d);
    add(TXTDECISION_MMDD, "DECISION_MMDD");
    add(DATCOUNSEL_DATE, "COUNSEL_DATE");
    add(TXTTALK_MAN, "TALK_MAN");
    add(TxtTALK_NAME, "C.EMP_KNAME", d);
    add(TXTCHARGE_MAN, "CHARGE_MAN");
    add(TXTBUY_CODE, "BUY_CODE");
    add(TXTBUY_NAME, "D.BUY_NAME", d);
    add(TXTDIV_CODE, "DIV_CODE");
    add(TXTDIV_NAME, "E.DIVISION", d);
    add(cboTG_Gubun, "TG_CODE");
    add(cboTG_Gubun1, "F.TG_NAME", d);
    add(TXTTF_CODE, "TF_CODE");
    add(TXTTF_NAME, "G.TF_NAME", d);
    add(TXTTFS_CODE, "TFS_CODE");
    add(TXTTFS_NAME, "H.TFS_NAME", d);
    add(TXTYARN_GUBUN, "YARN_GUBUN");
    add(TXTORDER_QTY, "ORDER_QTY");
    add(TXTUNIT_PRICE1, "UNIT_PRICE1");
    add(TXTUNIT_PRICE2, "UNIT_PRICE2");
    add(TXTEXPECT_DATE, "EXPECT_DATE");
    add(TXTDELI_DATE, "DELI_DATE");
    add(TXTCHIM_CNT1, "CHIM_CNT1");
    add(TXTCHIM_CNT2, "CHIM_CNT2");
    add(TXTWIDTH, "WIDTH");
    add(TXTWIDTH_ETC, "WIDTH_ETC");
    add(TXTYD_WEIGHT, "YD_WEIGHT");
    add(TXTM2_WEIGHT, "M2_WEIGHT");
    add(CBOWASHING, "WASHING");
    add(CBOWASHING1, "I.CLASS_NAME", d);
    add(TXTBUSINESS_MANAGER, "BUSINESS_MANAGER");
    add(TXTBUSINESS_MANAGER_NAME, "J.EMP_KNAME", d);
    add(CBOSTATUS, "STATUS");
    add(CBOSTATUS_NAME, "K.CLASS_NAME", d);
    add(DATDECISION_DATE, "DECISION_DATE");
    add(TXTDYEING_HOUSE, "DYEING_HOUSE");
    add(TXTCOMBO_CNT, "COMBO_CNT");
    add(TXTCONFIRM_DATE1, "CONFIRM_DATE1");
    add(TXTCOMMENT1, "COMMENT1");
    add(TXTCONFIRM_DATE2, "CONFIRM_DATE2");
    add(TXTCOMMENT2, "COMMENT2");
    add(TXTCANCEL_NOTE, "CANCEL_NOTE");
    // The user does not type in this hidden box: a chosen worksheet can fill it, and Data_Save has
    // sbWsName_Make run before the fields are written.
    add(TXTWS_NAME, "WS_NAME");
    add(TxtRoll_kg, "ROLL_KG");
    add(TXTLL_STD, "LL_STD");
    add(FltLoop_F, "LL_F");
    add(FltLoop_B, "LL_B");
    add(FltLoop_T, "LL_T");
    add(TXTPRE_STYLE, "PRE_STYLE");
    add(TXTMACH_INCH, "MACH_INCH");
}

// Describes four column lists: the find window, the yarn lookup, the worksheet lookup and the
// buyer lookup. Each has its own counter from which its columns are numbered, so a counter must
// not be shared between lists. A column with a target box fills that box when a row is chosen.
void KNTI0206::sbForm_DicInit()
{
    const QString c = QStringLiteral("C");
    // The find window. Bare names are the pre-order's own columns, written with the table's name
    // since the joined tables have columns of the same names.
    struct Col {
        const char* field;
        const char* caption;
        int width;
    };
    // Codes are listed with width 0 next to the name that stands for them, so the window shows the
    // names while the codes are still part of the row.
    const Col find[] = {
        {"MK_PRE_ORDER.RECEIPT_NO", "접수번호", 11}, {"MK_PRE_ORDER.COM_CODE", "거래처 코드", 0},
        {"A.SNAME", "거래처 명", 10}, {"Z.STYLE_NO", "스타일번호", 15}, {"MK_PRE_ORDER.WS_NAME", "작 지 명", 20},
        {"MK_PRE_ORDER.FT_CODE", "생산과코드", 0}, {"B.FT_NAME", "생산과", 8},
        {"MK_PRE_ORDER.DECISION_MMDD", "작업결정일", 10}, {"MK_PRE_ORDER.COUNSEL_DATE", "상담일", 10},
        {"MK_PRE_ORDER.TALK_MAN", "상담자코드", 0}, {"C.EMP_KNAME", "상담자명", 10},
        {"MK_PRE_ORDER.CHARGE_MAN", "거래처 담당자", 10}, {"MK_PRE_ORDER.BUY_CODE", "바이어코드", 0},
        {"D.BUY_NAME", "바이어명", 10}, {"MK_PRE_ORDER.DIV_CODE", "바이어팀코드", 0}, {"E.DIVISION", "바이어팀명", 10},
        {"MK_PRE_ORDER.TG_CODE", "원단분류코드", 0}, {"F.TG_NAME", "원단분류명", 10},
        {"MK_PRE_ORDER.TF_CODE", "중분류코드", 0}, {"G.TF_NAME", "중분류명", 15},
        {"MK_PRE_ORDER.TFS_CODE", "소분류코드", 0}, {"H.TFS_NAME", "소분류명", 15},
        {"MK_PRE_ORDER.YARN_GUBUN", "사종분류", 15}, {"MK_PRE_ORDER.ORDER_QTY", "편직량", 8},
        {"MK_PRE_ORDER.UNIT_PRICE1", "단가 1", 8}, {"MK_PRE_ORDER.UNIT_PRICE2", "단가 2", 8},
        {"MK_PRE_ORDER.EXPECT_DATE", "작업예정일", 8}, {"MK_PRE_ORDER.DELI_DATE", "DELI", 8},
        {"MK_PRE_ORDER.CHIM_CNT1", "침수1", 4}, {"MK_PRE_ORDER.CHIM_CNT2", "침수 2", 4},
        {"MK_PRE_ORDER.WIDTH", "폭 1", 8}, {"MK_PRE_ORDER.WIDTH_ETC", "폭 2", 8},
        {"MK_PRE_ORDER.YD_WEIGHT", "야드당중량", 10}, {"MK_PRE_ORDER.M2_WEIGHT", "면적당중량", 10},
        {"MK_PRE_ORDER.WASHING", "세척구분코드", 0}, {"I.CLASS_NAME", "세척구분명", 10},
        {"MK_PRE_ORDER.BUSINESS_MANAGER", "당당자코드", 0}, {"J.EMP_KNAME", "담당자명", 10},
        {"MK_PRE_ORDER.STATUS", "상태코드", 0}, {"K.CLASS_NAME", "상태", 4},
        {"MK_PRE_ORDER.DECISION_DATE", "본작업통지일", 10}, {"MK_PRE_ORDER.DYEING_HOUSE", "염색처", 10},
        {"MK_PRE_ORDER.COMBO_CNT", "콤보갯수", 8}, {"MK_PRE_ORDER.CONFIRM_DATE1", "1차 확인일", 8},
        {"MK_PRE_ORDER.COMMENT1", "1차 코멘트", 27}, {"MK_PRE_ORDER.CONFIRM_DATE2", "2차 확인일", 8},
        {"MK_PRE_ORDER.COMMENT2", "2차 코멘트", 27}, {"MK_PRE_ORDER.CANCEL_NOTE", "취소사유", 27},
    };
    int& n = miDicCnt;
    for (const Col& col : find) {
        // True for the first column alone, while the counter is still 0, so the receipt number
        // must stay first in the list. It becomes the key, is tied to TXTRECEIPT_NO and gets order
        // 1; the next column gets no box and order 2.
        const bool key = n == 0;
        sbDic_AddDef(mDic, QLatin1String(col.field), c, QString::fromUtf8(col.caption), col.width, 0, n,
                     key ? TXTRECEIPT_NO : nullptr, n + 1, {}, key);
    }

    int y = 0;
    sbDic_AddDef(mYarnDic, "YARN_GUBUN", c, "사 종 분 류", 50, 0, y, TXTYARN_GUBUN, 1, {}, true);

    // One column of the worksheet lookup: the box it fills, or nullptr when it fills none, and its
    // order. In the list below `key` is true exactly where there is a target, so a new column
    // should set both or neither.
    struct Taken {
        const char* field;
        const char* caption;
        int width;
        QWidget* target;
        bool key;
        int order;
    };
    // The aliases here belong to the worksheet lookup's own statement and not to kJoins: A.TG_NAME
    // is the fabric group here, whereas A is the customer table there. Codes and PO_NO have order
    // 0; the columns meant for reading are numbered 1 to 15.
    const Taken sheet[] = {
        {"MK_WORKSHEET.COM_CODE", "거래처 코드", 15, nullptr, false, 0},
        {"Z.STYLE_NO", "스타일번호", 15, nullptr, false, 1},
        {"MK_WORKSHEET.PO_NO", "스타일번호", 15, nullptr, false, 0},
        {"MK_WORKSHEET.WS_NAME", "원단명", 15, TXTWS_NAME, true, 2},
        {"MK_WORKSHEET.TG_CODE", "원단분류코드", 15, cboTG_Gubun, true, 0},
        {"A.TG_NAME", "원단분류명", 15, cboTG_Gubun1, true, 3},
        {"MK_WORKSHEET.TF_CODE", "중분류코드", 15, TXTTF_CODE, true, 0},
        {"B.TF_NAME", "중분류명", 15, TXTTF_NAME, true, 4},
        {"MK_WORKSHEET.TFS_CODE", "소분류코드", 15, TXTTFS_CODE, true, 0},
        {"C.TFS_NAME", "소분류명", 15, TXTTFS_NAME, true, 5},
        {"MK_WORKSHEET.YARN_GUBUN", "원사구분", 15, TXTYARN_GUBUN, true, 6},
        {"Z.BUY_CODE", "바이어코드", 15, TXTBUY_CODE, true, 0},
        {"D.BUY_NAME", "바이어명", 15, TXTBUY_NAME, true, 7},
        {"Z.DIV_CODE", "바이어/팀 코드", 15, TXTDIV_CODE, true, 0},
        {"E.DIVISION", "바이어/팀명", 15, TXTDIV_NAME, true, 8},
        {"MK_WORKSHEET.WASHING", "세척구분코드", 15, CBOWASHING, true, 0},
        {"F.CLASS_NAME", "세척구분", 15, CBOWASHING1, true, 9},
        {"Z.CUST_EMP", "거래처담당자", 15, TXTCHARGE_MAN, true, 10},
        {"MK_WORKSHEET.WIDTH", "폭1", 15, TXTWIDTH, true, 11},
        {"MK_WORKSHEET.WIDTH_ETC", "폭2", 15, TXTWIDTH_ETC, true, 12},
        {"MK_WORKSHEET.YD_WEIGHT", "야드당중량", 15, TXTYD_WEIGHT, true, 13},
        {"MK_WORKSHEET.M2_WEIGHT", "면적당중량", 15, TXTM2_WEIGHT, true, 14},
        {"MK_WORKSHEET.CHIM_CNT", "침수", 15, TXTCHIM_CNT1, true, 15},
    };
    int w = 0;
    for (const Taken& t : sheet)
        sbDic_AddDef(mWorksheetDic, QLatin1String(t.field), c, QString::fromUtf8(t.caption), t.width, 0, w, t.target,
                     t.order, {}, t.key);

    // The buyer and the team are taken together from one row of MK_DIVISION, so the code of a team
    // cannot come from a different buyer than the one chosen with it.
    int b = 0;
    sbDic_AddDef(mBuyerDic, "MK_DIVISION.BUY_CODE", c, "바이어코드", 0, 0, b, TXTBUY_CODE, 1, {}, true);
    sbDic_AddDef(mBuyerDic, "A.BUY_NAME", c, "바이어명", 0, 0, b, nullptr, 2, {}, false);
    sbDic_AddDef(mBuyerDic, "MK_DIVISION.DIV_CODE", c, "팀코드", 0, 0, b, TXTDIV_CODE, 3, {}, true);
    sbDic_AddDef(mBuyerDic, "MK_DIVISION.DIVISION", c, "팀 명", 0, 0, b, TXTDIV_NAME, 4, {}, true);
    // Buyer ABC with team KIDS reads "ABC(KIDS)", and without a team just "ABC". ISNULL matters: a
    // null team would otherwise reach the ELSE branch, where joining text to null makes the whole
    // name null. This joined name goes into TXTBUY_NAME, while a query fills the same box with
    // D.BUY_NAME alone.
    sbDic_AddDef(mBuyerDic, "ALLNAME", c, "바이어/팀 명", 80, 0, b, TXTBUY_NAME, 0,
                 QStringLiteral("A.BUY_NAME + CASE WHEN ISNULL(MK_DIVISION.DIVISION, '') = '' THEN '' "
                                "ELSE '(' + MK_DIVISION.DIVISION + ')' END"),
                 true);
}

// Each statement gives the code first and the name second, so that both lists of a pair are filled
// from the same rows in the same order. RTRIM takes off the blanks that pad fixed-width columns,
// which would otherwise be part of the list's text.
void KNTI0206::sbListFill()
{
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("select rtrim(tg_code), rtrim(tg_name) from mk_textile_group order by tg_code"));
    // Only factories marked inside are offered. An older pre-order may hold the code of another
    // one, which this list lacks; sbStoredCodesShown deals with that.
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("select rtrim(FT_code), rtrim(Ft_name) from mk_FACTORY  where inside_bit = 'Y'  "
                                    "ORDER BY FT_CODE"));
    sbCombo_FillPair(*CBOWASHING, *CBOWASHING1,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME) FROM TCF011\r\n WHERE UPMUGU_CODE = '30' "
                                    "AND BULRU_CODE = '22' ORDER BY CLASS_CODE \r\n"));
    // Must likewise agree with join K, which gives the status name of a queried record.
    sbCombo_FillPair(*CBOSTATUS, *CBOSTATUS_NAME,
                     QStringLiteral(" SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME) FROM TCF011\r\n WHERE UPMUGU_CODE = '30' "
                                    "AND BULRU_CODE = '24' ORDER BY CLASS_CODE \r\n"));
}

// An empty receipt number means there is no stored record on the screen, so nothing is queried and
// the form is left as it is.
void KNTI0206::sbFirstAction()
{
    // Back in front, from the pre-order query's drill-down or otherwise: the pre-order as stored
    // now, unless the user's unsaved input is on the screen.
    if (!TXTRECEIPT_NO->Text().trimmed().isEmpty() && !fnHasUnsavedInput())
        fnDataQuery(QStringLiteral("V"));
}

// Prepares the form for a new pre-order. It undoes what the record shown before may have left:
// codes added to the lists and boxes shut because of its style.
void KNTI0206::sbSetDefaults()
{
    TXTRECEIPT_NO->setEnabled(false);
    sbStoredCodesDropped();
    // Opens all seven boxes of fnWorksheetBound, the two team boxes among them, so it has to run
    // before the lines that shut those two again.
    sbWorksheetBoundEnabled(true);
    // The buyer team of a new pre-order comes with its buyer: the buyer lookup fills both team
    // boxes, shut as the screen opens them, until a pre-order without a style is shown or a style
    // without a worksheet is chosen.
    TXTDIV_CODE->setEnabled(false);
    TXTDIV_NAME->setEnabled(false);
    // A new pre-order is still a pre-order until the user says otherwise: without a status the
    // queries would count it as decided.
    sbCombo_SelectText(*CBOSTATUS, QLatin1String(preorders::kOpenStatus));
}

// Fits the form to the record just read. With a style, PO_NO is filled and the boxes that come
// from its worksheet are shut; without one they are open, the team boxes included.
void KNTI0206::sbAfterQuery()
{
    TXTRECEIPT_NO->setEnabled(false);
    // Goes by the hidden PO_NO and not by the visible style number, which is empty as well when
    // the join finds no style for a stored PO_NO.
    sbWorksheetBoundEnabled(TXTPO_NO->Text().trimmed().isEmpty());
    // Comes last because it ends by marking the form clean.
    sbStoredCodesShown();
}

// mStoredCodeAdded remembers what was added to the lists for one record. It is dropped before
// another record or a new one is shown, so that a code no longer offered cannot be picked for a
// different pre-order.
void KNTI0206::sbStoredCodesDropped()
{
    sbCombo_DropStoredCodes(mStoredCodeAdded);
}

// Lets the four lists show the record's own code even when sbListFill does not offer it, such as
// that of a factory no longer marked inside. Otherwise the box would stand empty and a save could
// lose the code.
void KNTI0206::sbStoredCodesShown()
{
    // Reads the value as it came from the database, since a list cannot be relied on to show a
    // code it does not hold. The names must match those in sbForm_FieldInit letter for letter,
    // alias included; an unknown one gives an empty string and no error.
    const auto loaded = [this](const char* field) {
        for (const FieldControlInfo& f : mFields)
            if (f.FieldName == QLatin1String(field)) return f.LoadedValue.trimmed();
        return QString();
    };
    const auto stored = [&](ComboBox* codes, ComboBox* names, const char* codeField, const char* nameField) {
        return StoredCodeChoice{codes, names, loaded(codeField), loaded(nameField)};
    };
    // The additions for the previous record go first, so that they do not pile up from query to
    // query.
    sbStoredCodesDropped();
    sbCombo_ShowStoredCodes({stored(CBOFT_CODE, CBOFT_NAME, "FT_CODE", "B.FT_NAME"),
                             stored(cboTG_Gubun, cboTG_Gubun1, "TG_CODE", "F.TG_NAME"),
                             stored(CBOWASHING, CBOWASHING1, "WASHING", "I.CLASS_NAME"),
                             stored(CBOSTATUS, CBOSTATUS_NAME, "STATUS", "K.CLASS_NAME")},
                            mStoredCodeAdded);
    // The selections above were made by the program. Without this they could count as the user's
    // input, and sbFirstAction would then no longer refresh the record.
    sbForm_MarkClean();
}

// The visible boxes whose content a style's worksheet decides. The hidden code boxes need no
// entry, as nobody can type in them. Washing, widths, weights and needle count are filled from the
// worksheet too but stay open for changes.
std::vector<QWidget*> KNTI0206::fnWorksheetBound() const
{
    return {cboTG_Gubun1, TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME};
}

// Only opens or shuts the boxes; their contents stay, and a shut box still holds its value when
// the record is saved.
void KNTI0206::sbWorksheetBoundEnabled(bool enabled)
{
    for (QWidget* w : fnWorksheetBound())
        w->setEnabled(enabled);
}

// `word` names the action being checked, saving or deleting. Since an empty date passes, a caller
// that requires a date has to test for one itself, as fnBusinessRule does.
bool KNTI0206::fnDateAllowed(const QString& date, const QString& word)
{
    // A pre-order may be recorded before anything is dated: no date, nothing to hold it to.
    if (date.trimmed().isEmpty())
        return true;
    return fnCheckDateWindow(date.trimmed(), 0, 0, word);
}

// The rules are tested in turn and the first that fails ends the check, so the user is told of one
// problem at a time. Where a box is at fault the focus goes to the visible one, never to the
// hidden code box that was tested.
bool KNTI0206::fnBusinessRule()
{
    // A pre-order names its customer and is dated: a record without them is found by no query and
    // held to no date window.
    auto& dialogs = platform::Dialogs::current();
    // Tests the code and not the name: a name typed without a lookup may leave the code empty, and
    // the code is what is stored.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 선택하여주십시오."), platform::MB_EXCLAMATION, QStringLiteral("거래처 누락"));
        txtCust_NAME->setFocus();
        return false;
    }
    // Nor does it keep one customer's code with another's style (or a buyer team of another
    // buyer), whatever path the boxes were filled by.
    const std::vector<ChildPair> children = fnChildPairs();
    if (const ChildPair* stale = fnChildPairsAtSave(children)) {
        // The pair is known by its code box: TXTPO_NO means the style does not belong to the
        // customer, and any other pair gets the message about the buyer's team.
        dialogs.msgBox(stale->code == TXTPO_NO
                           ? fnWorkText({"선택한 STYLE이 거래처의 STYLE이 아닙니다. STYLE을 다시 선택하십시오.",
                                         "STYLE đã chọn không phải là STYLE của khách hàng. Hãy chọn lại STYLE."})
                           : fnWorkText({"선택한 바이어/팀이 바이어의 팀이 아닙니다. 바이어를 다시 선택하십시오.",
                                         "Buyer/nhóm đã chọn không phải là nhóm của buyer. Hãy chọn lại buyer."}),
                       platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        stale->name->setFocus();
        return false;
    }
    if (!fnFabricClassStands())
        return false;
    // The decision date counts when there is one, else the counsel date. A pre-order counselled in
    // March and decided in April is held to the April date.
    const QString decided = DATDECISION_DATE->Text().trimmed();
    const QString date = decided.isEmpty() ? DATCOUNSEL_DATE->Text().trimmed() : decided;
    // Has to come before fnDateAllowed, which accepts an empty date. It is reached only when both
    // dates are missing, and the counsel date is the one asked for.
    if (date.isEmpty()) {
        sbShowDateMessage();
        DATCOUNSEL_DATE->setFocus();
        return false;
    }
    return fnDateAllowed(date, gsMsgSaveWord());
}

// Goes by the counsel date alone, unlike saving, and lets a record without that date through.
bool KNTI0206::fnDeleteRule() { return fnDateAllowed(DATCOUNSEL_DATE->Text(), QStringLiteral("삭제")); }

// Checks, completes, writes and reads back, in that order. The first check that refuses stops the
// rest, and nothing is written; the form then keeps the user's input.
void KNTI0206::Data_Save()
{
    if (!fnBusinessRule() || fnRefuseLookups() || fnRefuseChangedKey())
        return;
    // Must run before the writer, which takes the values from mFields: WS_NAME is one of the
    // stored fields, and a later call would miss this save.
    sbWsName_Make();
    // Through the pre-order writer, as the bulk writers save: the same refusals and numbering.
    if (!preorders::fnSavePreOrderForm(*mDb, msMode, mFields, data::fnDatabaseToday()))
        return;
    // Reached only when the writer succeeded, so after a refusal the input still counts as
    // unsaved. It comes before the query, which then does not find the input just stored marked as
    // unsaved.
    sbMarkSaved();
    // Shows the record as the database now has it, with the names from the joined tables.
    Data_Query();
}
