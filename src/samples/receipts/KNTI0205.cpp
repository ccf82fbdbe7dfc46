/*
 * Builds and runs the sample worksheet screen: a receipt header, one fabric on the first page and
 * that fabric's yarns by combination in a grid on the second. Two field lists tie boxes to
 * columns, and queries, clearing and saves go through them. sbDataQuery reads the header, then the
 * fabric, then the grid, and a failed fabric or grid read falls back to an empty new receipt.
 * Data_Save gathers the boxes for fnSaveSample and reads the receipt again. The handlers share
 * flags: mode tells new from stored, filling_ mutes the body part's click, statusChanged marks a
 * changed status.
 */
#include "samples/receipts/KNTI0205.h"

#include <map>

#include <QMap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/language.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/user_edit.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/tab_control.h"
#include "controls/boxes/text_box.h"
#include "app/shell/form_title.h"
#include "data/database_clock.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "controls/form_boxes.h"
#include "orders/worksheet_rules.h"
#include "platform/dialogs.h"
#include "samples/receipts/combo_grid.h"
#include "samples/tracking/sample_conditions.h"
#include "samples/receipts/pair_lookups.h"
#include "samples/receipts/sample_store.h"

using namespace samples;

namespace {

// The two values this code gives mode. An empty mode is a third state, the screen before its first
// receipt, and it lets Data_Insert start without a question.
const QString kInsert = QStringLiteral("추가");
const QString kQuery = QStringLiteral("조회");

// A hidden box is still part of the record: the visible box shows a name while the hidden one
// beside it holds the code that is saved. The object name has to be right, because the captions,
// the font sizes and the focus after a refusal are found by it.
cText* text(QWidget* parent, const char* name, bool hidden = false)
{
    auto* b = new cText(parent);
    b->setObjectName(QLatin1String(name));
    if (hidden) b->hide();
    return b;
}

cFloat* number(QWidget* parent, const char* name, int digits, int decimals)
{
    cFloat* b = controls::fnNumberBox(parent, QLatin1String(name), digits, decimals);
    return b;
}

ComboBox* combo(QWidget* parent, const char* name, bool hidden = false)
{
    auto* b = new ComboBox(parent);
    b->setObjectName(QLatin1String(name));
    if (hidden) b->hide();
    return b;
}

btnButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new btnButton(parent);
    b->setObjectName(QLatin1String(name));
    // Captions are Korean and go through fromUtf8; read as Latin-1, as the plain ASCII object
    // names are, they would come out garbled.
    b->setCaption(QString::fromUtf8(caption));
    return b;
}

OptionButton* option(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new OptionButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCaption(QString::fromUtf8(caption));
    return b;
}

// Packs several controls into one widget, so that a form row can place them as a single control.
// The layout makes the new widget their parent, and the stretch at the end keeps them together on
// the left.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (QWidget* x : widgets) l->addWidget(x);
    l->addStretch(1);
    return w;
}

// The text a control gives to a save. A list with nothing chosen gives empty text whatever it
// displays, and a check box gives "1" or "0". A control of none of these kinds gives empty text
// too, so a new kind of box in a field list needs its own branch here or its column is saved
// empty.
QString valueOf(QWidget* w)
{
    if (auto* c = qobject_cast<ComboBox*>(w)) return c->ListIndex() < 0 ? QString() : c->Text();
    if (auto* c = qobject_cast<CheckBox*>(w)) return QString::number(c->Value() ? 1 : 0);
    if (auto* r = qobject_cast<RichTextBox*>(w)) return r->Text();
    if (auto* f = qobject_cast<cFloat*>(w)) return f->Text();
    if (auto* l = qobject_cast<controls::LineBox*>(w)) return l->Text();
    return {};
}

// The screen's captions in both languages (the labels are named lTitle1..lTitle43 in order).
const std::vector<ScreenText> kTexts = {
    {"lTitle1", 0, {"접수번호", "So tiep nhan"}},
    {"lTitle2", 0, {"접수일자", "Ngay tiep nhan"}},
    {"lTitle3", 0, {"편  직  처", "Noi det"}},
    {"lTitle4", 0, {"상      태", "Trang thai"}},
    {"lTitle5", 0, {"거래처명", "Ten khach hang"}},
    {"lTitle6", 0, {"FILE NO", "So File"}},
    {"lTitle7", 0, {"바  이  어", "Buyer"}},
    {"lTitle8", 0, {"DIVISION", "Division"}},
    {"lTitle9", 0, {"사 업 부", "phan cong"}},
    {"lTitle10", 0, {"부     서", "Bo phan"}},
    {"lTitle11", 0, {"팀", "Nhom"}},
    {"lTitle12", 0, {"거래처담당자", "Nguoi dam phan\ncua khach hang"}},
    {"lTitle13", 0, {"상  담  자", "Nguoi dam phan"}},
    {"lTitle14", 0, {"샘플시즌", "Sample season"}},
    {"lTitle15", 0, {"샘플타입", "Sample type"}},
    {"lTitle16", 0, {"진행횟수", "So lan thuc hien"}},
    {"lTitle17", 0, {"접수방법", "Phuong phap\ntiep nhan"}},
    {"lTitle18", 0, {"관련접수번호", "So tiep nhan\nlien quan"}},
    {"CHKORIGIN_YN", 0, {"오리지날 원단 확보", "Xac thuc vai goc"}},
    {"lTitle19", 0, {"담  당  자", "Nguoi phu trach"}},
    {"lTitle20", 0, {"취소일자", "Ngay huy"}},
    {"lTitle21", 0, {"취소사유", "Ly do huy"}},
    {"lTitle22", 0, {"부위구분", "Phan loai"}},
    {"lTitle23", 0, {"원 단 명", "Ten vai"}},
    {"btnFIND_WS_NAME", 0, {"원단정보 조회", "Tim kiem thong tin vai"}},
    {"btnSerlAdd", 0, {"추가", "Them"}},
    {"lTitle24", 0, {"원단분류", "Phan loai vai"}},
    {"lTitle25", 0, {"중  분  류", "Phan loai co ban"}},
    {"lTitle26", 0, {"소  분  류", "Phan loai chi tiet"}},
    {"lTitle27", 0, {"콤 보 수", "So ma mau"}},
    {"lTitle28", 0, {"도수", "Tan suat"}},
    {"lTitle29", 0, {"사종 분류", "Phan loai soi"}},
    {"lTitle30", 0, {"침       수", "So kim"}},
    {"lTitle31", 0, {"폭(INCH)", "Kho (inch)"}},
    {"lTitle32", 0, {"중량 B/W", "Trong luong B/W"}},
    {"lTitle33", 0, {"중량 A/W", "Trong luong A/W"}},
    {"lTitle34", 0, {"중량 기타", "Trong luong khac"}},
    {"lTitle35", 0, {"중량 G/YD", "Trong luong g/yd"}},
    {"lTitle36", 0, {"편  직  량", "So luong det"}},
    {"lTitle37", 0, {"단        가", "Don gia"}},
    {"OPTY", 0, {"유상", "Co phi"}},
    {"OPTN", 0, {"무상", "Mien phi"}},
    {"lTitle38", 0, {"금        액", "Thanh tien"}},
    {"lTitle39", 0, {"납기요청일", "Ngay yeu cau\ngiao hang"}},
    {"lTitle40", 0, {"진행예정일", "Ngay du dinh det"}},
    {"lTitle41", 0, {"출  고  처", "Noi xuat"}},
    {"lTitle42", 0, {"원        사", "Soi"}},
    {"OPTYARN_INCOME1", 0, {"입고예정", "Du dinh nhap kho"}},
    {"OPTYARN_INCOME2", 0, {"재고사용", "Su dung hang ton"}},
    {"lTitle43", 0, {"상담내용", "Noi dung\ndam phan"}},
    {"btnButton9", 0, {"선택 원사 삭제", "Chon loai soi muon xoa"}},
    {"btnButton8", 0, {"선택 콤보 삭제", "Chon ma mau muon xoa"}},
    {"btnButton7", 0, {"행(원사) 추가", "Them hang (soi)"}},
    {"btnButton6", 0, {"열(콤보)추가", "Them cot (ma mau)"}},
    {"Frame2", 0, {"※ 오리지날 원단이 있는 경우", "※ Truong hop co vai mau original"}},
    {"OPTORIGIN1", 0, {"① 오리지날 원단을 중심으로 편직", "① Det theo vai mau original"}},
    {"OPTORIGIN2", 0, {"② 업체담당자가 작업의뢰한 중심으로 편직", "② Det theo yeu cau cua nguoi phu trach"}},
};

// The tab captions stand apart from kTexts because they are set by page index, not by a widget's
// object name; Change_lang sets both. The caption of the page in front also goes along with a save
// and a delete, and into the message of a delete given up.
const char* kPage0 = "원단분류.침수.폭.납기.단가 등록";
const char* kPage1 = "콤보별 편직량 및 원사비율 등록";

// The fabric form no longer shows the stored fabric it was filled with (emptied, or the fabric
// asked for is not stored): nothing of it stands as read, so its save is a new fabric's.
void forgetFabricRead(std::vector<FieldControlInfo>& fields)
{
    // The boxes keep their contents; what goes is the record of the values they were read with.
    for (FieldControlInfo& f : fields) f.Read.clear();
}

} // namespace

// The order of creation matters twice here: Qt's Tab order follows it, and the caption labels are
// numbered as they are made. The session mDb and the field lists come later, in Form_Load, so
// nothing in the constructor may rely on them; the handlers set here use them only once they run.
KNTI0205::KNTI0205() : Screen(QStringLiteral("KNTI0205"))
{
    setCaption(QStringLiteral("샘플 작업지시서 등록"));
    auto* SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto* h = new QGridLayout(SSPanel2);
    h->setContentsMargins(6, 4, 6, 4);
    h->setHorizontalSpacing(6);
    h->setVerticalSpacing(3);
    // One counter serves both caption lambdas: the header takes lTitle1 to lTitle23 and the first
    // page lTitle24 to lTitle43. kTexts and the font list in Change_lang find the labels by these
    // numbers, so a caption put in between shifts the ones after it onto the wrong translations
    // unless those lists move with it.
    int title = 0;
    const auto cap = [&](int r, int pair, const char* caption, QWidget* control, int span = 1) {
        lTitle* l = controls::sbFormRow(h, r, pair, QString::fromUtf8(caption), control, span);
        l->setObjectName(QStringLiteral("lTitle%1").arg(++title));
    };
    TXTSMP_NO = text(SSPanel2, "TXTSMP_NO");
    TXTSMP_GUBN = text(SSPanel2, "TXTSMP_GUBN", true);
    TXTTOT_SERL = text(SSPanel2, "TXTTOT_SERL", true);
    TXTM_SERL = text(SSPanel2, "TXTM_SERL", true);
    TXTCUST_SERL = text(SSPanel2, "TXTCUST_SERL", true);
    TXTM_CUST_SERL = text(SSPanel2, "TXTM_CUST_SERL", true);
    DATRECEIPT_DATE = new dDate(SSPanel2);
    DATRECEIPT_DATE->setObjectName(QStringLiteral("DATRECEIPT_DATE"));
    TxtSub_Com = text(SSPanel2, "TxtSub_Com", true);
    TXTSUB_NAME = text(SSPanel2, "TXTSUB_NAME");
    CBOSMP_STATUS = combo(SSPanel2, "CBOSMP_STATUS", true);
    CBOSMP_STATUS1 = combo(SSPanel2, "CBOSMP_STATUS1");
    cap(0, 0, "접수번호", TXTSMP_NO);
    cap(0, 1, "접수일자", DATRECEIPT_DATE);
    cap(0, 2, "편  직  처", TXTSUB_NAME);
    cap(0, 3, "상      태", CBOSMP_STATUS1);
    TxtCust_CODE = text(SSPanel2, "TxtCust_CODE", true);
    txtCust_NAME = text(SSPanel2, "txtCust_NAME");
    TXTSTYLE_NO = text(SSPanel2, "TXTSTYLE_NO");
    TXTBUY_CODE = text(SSPanel2, "TXTBUY_CODE", true);
    TXTBUY_NAME = text(SSPanel2, "TXTBUY_NAME");
    TXTDIV_CODE = text(SSPanel2, "TXTDIV_CODE", true);
    TXTDIV_NAME = text(SSPanel2, "TXTDIV_NAME");
    cap(1, 0, "거래처명", txtCust_NAME);
    cap(1, 1, "FILE NO", TXTSTYLE_NO);
    cap(1, 2, "바  이  어", TXTBUY_NAME);
    cap(1, 3, "DIVISION", TXTDIV_NAME);
    TXTDEPT_CODE = text(SSPanel2, "TXTDEPT_CODE", true);
    TXTDEPT_NAME = text(SSPanel2, "TXTDEPT_NAME");
    txtpart_code = text(SSPanel2, "txtpart_code", true);
    TXTPART_NAME = text(SSPanel2, "TXTPART_NAME");
    TxtTeam_CODE = text(SSPanel2, "TxtTeam_CODE", true);
    TxtTeam_NAME = text(SSPanel2, "TxtTeam_NAME");
    TxtCHARGE_MAN = text(SSPanel2, "TxtCHARGE_MAN");
    cap(2, 0, "사 업 부", TXTDEPT_NAME);
    cap(2, 1, "부     서", TXTPART_NAME);
    cap(2, 2, "팀", TxtTeam_NAME);
    cap(2, 3, "거래처담당자", TxtCHARGE_MAN);
    TXTTALK_MAN = text(SSPanel2, "TXTTALK_MAN", true);
    TXTTALK_NAME = text(SSPanel2, "TXTTALK_NAME");
    CBOSMP_SEASON = combo(SSPanel2, "CBOSMP_SEASON", true);
    CBOSMP_SEASON1 = combo(SSPanel2, "CBOSMP_SEASON1");
    CBOSMP_TYPE = combo(SSPanel2, "CBOSMP_TYPE", true);
    CBOSMP_TYPE1 = combo(SSPanel2, "CBOSMP_TYPE1");
    TXTSMP_FREQUENCY = text(SSPanel2, "TXTSMP_FREQUENCY");
    TXTSMP_FREQUENCY->setMaximumWidth(40);
    auto* Label6 = new Label(SSPanel2);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setCaption(QStringLiteral("차"));
    BTNADD_FREQUENCY = button(SSPanel2, "BTNADD_FREQUENCY", "차수추가");
    cap(3, 0, "상  담  자", TXTTALK_NAME);
    cap(3, 1, "샘플시즌", CBOSMP_SEASON1);
    cap(3, 2, "샘플타입", CBOSMP_TYPE1);
    cap(3, 3, "진행횟수", row(SSPanel2, {TXTSMP_FREQUENCY, Label6, BTNADD_FREQUENCY}));
    CBORECEIPT_METHOD = combo(SSPanel2, "CBORECEIPT_METHOD", true);
    CBORECEIPT_METHOD1 = combo(SSPanel2, "CBORECEIPT_METHOD1");
    TXTREF_SMP_NO = text(SSPanel2, "TXTREF_SMP_NO");
    CHKORIGIN_YN = new CheckBox(SSPanel2);
    CHKORIGIN_YN->setObjectName(QStringLiteral("CHKORIGIN_YN"));
    CHKORIGIN_YN->setCaption(QStringLiteral("오리지날 원단 확보"));
    Chk_lang = new CheckBox(SSPanel2);
    Chk_lang->setObjectName(QStringLiteral("Chk_lang"));
    Chk_lang->setCaption(QStringLiteral("Vietnam"));
    cap(4, 0, "접수방법", CBORECEIPT_METHOD1);
    cap(4, 1, "관련접수번호", TXTREF_SMP_NO);
    // The two check boxes carry their own captions, so they are placed without cap and use up no
    // label number. They span four grid columns from column 4, the room of the third and fourth
    // caption pairs.
    h->addWidget(row(SSPanel2, {CHKORIGIN_YN, Chk_lang}), 4, 4, 1, 4);
    TXTEMP_CODE = text(SSPanel2, "TXTEMP_CODE", true);
    TXTEMP_NAME = text(SSPanel2, "TXTEMP_NAME");
    DATCANCEL_DATE = new dDate(SSPanel2);
    DATCANCEL_DATE->setObjectName(QStringLiteral("DATCANCEL_DATE"));
    TXTCANCEL_NOTE = text(SSPanel2, "TXTCANCEL_NOTE");
    cap(5, 0, "담  당  자", TXTEMP_NAME);
    cap(5, 1, "취소일자", DATCANCEL_DATE);
    cap(5, 2, "취소사유", TXTCANCEL_NOTE, 3);
    auto* SSPanel1 = new xPanel(SSPanel2);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFixedHeight(3);
    h->addWidget(SSPanel1, 6, 0, 1, 8);
    CBOBODY_GUBUN = combo(SSPanel2, "CBOBODY_GUBUN", true);
    CBOBODY_NAME = combo(SSPanel2, "CBOBODY_NAME");
    TXTSERL = text(SSPanel2, "TXTSERL", true);
    TXTWS_NAME = text(SSPanel2, "TXTWS_NAME");
    btnFIND_WS_NAME = button(SSPanel2, "btnFIND_WS_NAME", "원단정보 조회");
    btnSerlAdd = button(SSPanel2, "btnSerlAdd", "추가");
    cap(7, 0, "부위구분", CBOBODY_NAME);
    cap(7, 1, "원 단 명", row(SSPanel2, {TXTWS_NAME, btnFIND_WS_NAME, btnSerlAdd}), 3);
    TXTWS_NAME->setMinimumWidth(260);

    // The leading :: names the class; inside this constructor plain SSTab is the member pointer.
    SSTab = new ::SSTab(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->setTabs(2);
    SSTab->setTabCaption(0, QString::fromUtf8(kPage0));
    SSTab->setTabCaption(1, QString::fromUtf8(kPage1));
    QWidget* p0 = SSTab->page(0);
    auto* f = new QGridLayout(p0);
    f->setContentsMargins(8, 6, 8, 6);
    f->setHorizontalSpacing(6);
    f->setVerticalSpacing(4);
    const auto cap0 = [&](int r, int pair, const char* caption, QWidget* control, int span = 1) {
        lTitle* l = controls::sbFormRow(f, r, pair, QString::fromUtf8(caption), control, span);
        l->setObjectName(QStringLiteral("lTitle%1").arg(++title));
    };
    cboTG_Gubun = combo(p0, "cboTG_Gubun", true);
    cboTG_Gubun1 = combo(p0, "cboTG_Gubun1");
    TXTTF_CODE = text(p0, "TXTTF_CODE", true);
    TXTTF_NAME = text(p0, "TXTTF_NAME");
    TXTTFS_CODE = text(p0, "TXTTFS_CODE", true);
    TXTTFS_NAME = text(p0, "TXTTFS_NAME");
    TXTCOMBO_CNT = number(p0, "TXTCOMBO_CNT", 3, 0);
    TXTDOSU = number(p0, "TXTDOSU", 3, 0);
    cap0(0, 0, "원단분류", cboTG_Gubun1);
    cap0(0, 1, "중  분  류", TXTTF_NAME);
    cap0(0, 2, "소  분  류", TXTTFS_NAME);
    cap0(0, 3, "콤 보 수", TXTCOMBO_CNT);
    cap0(0, 4, "도수", TXTDOSU);
    TXTYARN_GUBUN = text(p0, "TXTYARN_GUBUN");
    TXT_CHIMSU = number(p0, "TXT_CHIMSU", 5, 0);
    TXTWIDTH = number(p0, "TXTWIDTH", 4, 1);
    TXTWIDTH_ETC = number(p0, "TXTWIDTH_ETC", 4, 1);
    auto* tilde = new Label(p0);
    tilde->setCaption(QStringLiteral("~"));
    cap0(1, 0, "사종 분류", TXTYARN_GUBUN);
    cap0(1, 1, "침       수", TXT_CHIMSU);
    cap0(1, 2, "폭(INCH)", controls::fnPairBox(p0, TXTWIDTH, row(p0, {tilde, TXTWIDTH_ETC}), 70));
    TXTB_WEIGHT = number(p0, "TXTB_WEIGHT", 5, 2);
    TXTA_WEIGHT = number(p0, "TXTA_WEIGHT", 5, 2);
    TXTETC_WEIGHT = number(p0, "TXTETC_WEIGHT", 5, 2);
    TXTGYD = number(p0, "TXTGYD", 5, 2);
    cap0(2, 0, "중량 B/W", TXTB_WEIGHT);
    cap0(2, 1, "중량 A/W", TXTA_WEIGHT);
    cap0(2, 2, "중량 기타", TXTETC_WEIGHT);
    cap0(2, 3, "중량 G/YD", TXTGYD);
    TXTORDER_KG = number(p0, "TXTORDER_KG", 8, 2);
    TXTUNIT_PRICE = number(p0, "TXTUNIT_PRICE", 8, 2);
    OPTY = option(p0, "OPTY", "유상");
    OPTN = option(p0, "OPTN", "무상");
    TXTASK_GUBN = text(p0, "TXTASK_GUBN", true);
    auto* askBox = new QWidget(p0);
    auto* askLayout = new QHBoxLayout(askBox);
    askLayout->setContentsMargins(0, 0, 0, 0);
    askLayout->addWidget(OPTY);
    askLayout->addWidget(OPTN);
    // Made after the paid/free choice that stands before it, so that Tab meets them as they read.
    TXTSMP_AMT = number(p0, "TXTSMP_AMT", 10, 2);
    cap0(3, 0, "편  직  량", TXTORDER_KG);
    cap0(3, 1, "단        가", TXTUNIT_PRICE);
    // Placed without a caption label, so the amount after it keeps the number lTitle38 under which
    // kTexts holds its caption.
    f->addWidget(askBox, 3, 4);
    cap0(3, 3, "금        액", TXTSMP_AMT);
    DATREQUEST_DATE = new dDate(p0);
    DATREQUEST_DATE->setObjectName(QStringLiteral("DATREQUEST_DATE"));
    DATPLAN_DATE = new dDate(p0);
    DATPLAN_DATE->setObjectName(QStringLiteral("DATPLAN_DATE"));
    TXTCHULHA_COM = text(p0, "TXTCHULHA_COM", true);
    TXTCHULHA_NAME = text(p0, "TXTCHULHA_NAME");
    OPTYARN_INCOME1 = option(p0, "OPTYARN_INCOME1", "입고예정");
    OPTYARN_INCOME2 = option(p0, "OPTYARN_INCOME2", "재고사용");
    TXTYARN_INCOME = text(p0, "TXTYARN_INCOME", true);
    auto* incomeBox = new QWidget(p0);
    auto* incomeLayout = new QHBoxLayout(incomeBox);
    incomeLayout->setContentsMargins(0, 0, 0, 0);
    incomeLayout->addWidget(OPTYARN_INCOME1);
    incomeLayout->addWidget(OPTYARN_INCOME2);
    cap0(4, 0, "납기요청일", DATREQUEST_DATE);
    cap0(4, 1, "진행예정일", DATPLAN_DATE);
    cap0(4, 2, "출  고  처", TXTCHULHA_NAME);
    cap0(4, 3, "원        사", incomeBox);
    TXTREQUEST_NOTE = new RichTextBox(p0);
    TXTREQUEST_NOTE->setObjectName(QStringLiteral("TXTREQUEST_NOTE"));
    TXTREQUEST_NOTE->setMaximumHeight(140);
    cap0(5, 0, "상담내용", TXTREQUEST_NOTE, 9);
    auto* Frame2 = new Frame(p0);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setCaption(QStringLiteral("※ 오리지날 원단이 있는 경우"));
    auto* frameLayout = new QHBoxLayout(Frame2);
    OPTORIGIN1 = option(Frame2, "OPTORIGIN1", "① 오리지날 원단을 중심으로 편직");
    OPTORIGIN2 = option(Frame2, "OPTORIGIN2", "② 업체담당자가 작업의뢰한 중심으로 편직");
    TXTORIGIN = text(p0, "TXTORIGIN", true);
    frameLayout->addWidget(OPTORIGIN1);
    frameLayout->addWidget(OPTORIGIN2);
    frameLayout->addStretch(1);
    f->addWidget(Frame2, 6, 0, 1, 10);
    f->setRowStretch(7, 1);

    QWidget* p1 = SSTab->page(1);
    // The grid beside the button panel, 135 twips narrower than the page together with it.
    auto* g = new QHBoxLayout(p1);
    // Twips are a unit of length, 1440 to the inch, so the margins go through twipsToPixels
    // instead of standing here as pixel counts.
    g->setContentsMargins(controls::twipsToPixels(45), controls::twipsToPixels(45), controls::twipsToPixels(45),
                          controls::twipsToPixels(45));
    g->setSpacing(controls::twipsToPixels(45));
    auto* SSPanel3 = new xPanel(p1);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    auto* buttons = new QVBoxLayout(SSPanel3);
    btnButton6 = button(SSPanel3, "btnButton6", "열(콤보)추가");
    btnButton7 = button(SSPanel3, "btnButton7", "행(원사) 추가");
    btnButton8 = button(SSPanel3, "btnButton8", "선택 콤보 삭제");
    btnButton9 = button(SSPanel3, "btnButton9", "선택 원사 삭제");
    for (btnButton* b : {btnButton6, btnButton7, btnButton8, btnButton9}) buttons->addWidget(b);
    buttons->addStretch(1);
    SS2 = new Spread(p1);
    SS2->setObjectName(QStringLiteral("SS2"));
    sbSSFitColWidthOnResize(*SS2);
    g->addWidget(SSPanel3);
    g->addWidget(SS2, 1);

    // The header and the tab 45 twips from the edges.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(controls::twipsToPixels(45), controls::twipsToPixels(45), controls::twipsToPixels(45),
                              controls::twipsToPixels(90));
    whole->setSpacing(controls::twipsToPixels(45));
    whole->addWidget(SSPanel2);
    whole->addWidget(SSTab, 1);
    resize(1120, 700);
    setOfferedButtons({0, 1, 2, 3, 4, 5, 6, 7, 8, 10});
    watchInput(SS2);
    watchInput(TXTREQUEST_NOTE);

    // Code/name combo pairs stay on the same position.
    for (auto [code, name] : {std::pair{CBOSMP_SEASON, CBOSMP_SEASON1}, std::pair{CBOSMP_TYPE, CBOSMP_TYPE1},
                              std::pair{CBORECEIPT_METHOD, CBORECEIPT_METHOD1}, std::pair{cboTG_Gubun, cboTG_Gubun1}})
        sbComboPair(code, name);
    // The status pair is not wired by sbComboPair, because choosing a status name has to do more
    // than move the code: a name unlike rememberedStatus sets statusChanged, which Data_Save
    // passes to the store. rememberedStatus is renewed after a query and after a save, so the
    // comparison is with the status last read or saved.
    CBOSMP_STATUS->Click = [this] { CBOSMP_STATUS1->setListIndex(CBOSMP_STATUS->ListIndex()); };
    CBOSMP_STATUS1->Click = [this] {
        CBOSMP_STATUS->setListIndex(CBOSMP_STATUS1->ListIndex());
        if (CBOSMP_STATUS1->Text().trimmed() != rememberedStatus) statusChanged = 1;
    };
    CBOBODY_GUBUN->Click = [this] { CBOBODY_NAME->setListIndex(CBOBODY_GUBUN->ListIndex()); };
    CBOBODY_NAME->Click = [this] {
        // While code fills the boxes, the click notes just the position and reads nothing.
        // bodyShown_ has to follow even then, or the next real click would be compared with a body
        // part no longer shown. The code list is not moved on this path, so whoever fills sets
        // both lists.
        if (filling_) {
            bodyShown_ = CBOBODY_NAME->ListIndex();
            return;
        }
        fnTrapped([&] {
            // Another body part reads its own fabric over the fabric and combinations typed: they
            // are saved (under the body part they were typed for) or let go first, or that body
            // part stays chosen.
            const int chosen = CBOBODY_NAME->ListIndex();
            if (!opening_ && chosen != bodyShown_ && bodyShown_ >= 0) {
                // The lists go back to the old body part before the question, so that a save made
                // from it writes under that part. With position 0 shown and 2 clicked, both lists
                // return to 0, the question is asked, and 2 is set again if it is passed;
                // otherwise 0 stays. filling_ keeps these moves from entering this handler as
                // clicks.
                filling_ = true;
                CBOBODY_NAME->setListIndex(bodyShown_);
                CBOBODY_GUBUN->setListIndex(bodyShown_);
                filling_ = false;
                if (!fnConfirmUnsavedBesides({TXTSMP_NO, CBOBODY_GUBUN, CBOBODY_NAME, TXTSERL})) return;
                filling_ = true;
                CBOBODY_NAME->setListIndex(chosen);
                filling_ = false;
            }
            bodyShown_ = chosen;
            // The code must follow before the read below, since sbBodyPart_LastSerial looks the
            // fabric up by CBOBODY_GUBUN and not by the name list.
            CBOBODY_GUBUN->setListIndex(CBOBODY_NAME->ListIndex());
            Data_Insert1(QString());
            // False here means a failed read, not a body part without a fabric. The whole screen
            // is then emptied, header included, so that the header does not stand over a fabric
            // that was not read.
            if (!sbBodyPart_LastSerial()) sbNewReceipt();
        });
    };
    Chk_lang->Click = [this] { fnTrapped([&] { Change_lang(); }); };
    BTNADD_FREQUENCY->Click = [this] { fnTrapped([&] { BTNADD_FREQUENCY_Click(); }); };
    // Serial 0 names no particular fabric: the query code treats it like an empty serial. The
    // other fabric boxes keep their values, which gives the clerk a start for a similar fabric.
    btnSerlAdd->Click = [this] {
        TXTSERL->setText(QStringLiteral("0"));
        TXTWS_NAME->setText(QString());
    };
    btnFIND_WS_NAME->Click = [this] { fnTrapped([&] { sbFabricFind(); }); };
    SSTab->Click = [this](int) { fnTrapped([&] { sbPage_Requery(); }); };

    // The amount follows kilograms and price.
    connect(TXTORDER_KG, &QLineEdit::textEdited, this, [this] { sbAmount(); });
    connect(TXTUNIT_PRICE, &QLineEdit::textEdited, this, [this] { sbAmount(); });
    OPTY->Click = [this] { sbAskKind(OPTY->isChecked()); };
    // Both buttons report in terms of paid: with the free button checked, !true hands sbAskKind
    // false.
    OPTN->Click = [this] { sbAskKind(!OPTN->isChecked()); };
    OPTYARN_INCOME1->Click = [this] { TXTYARN_INCOME->setText(QStringLiteral("0")); };
    OPTYARN_INCOME2->Click = [this] { TXTYARN_INCOME->setText(QStringLiteral("1")); };
    // The hidden box is what the field list reads and writes; the two buttons write into it and
    // are set from it, so a stored value reaches the buttons the same way as a click. t still
    // holds the old empty text after the box is set to "0", hence the second test for empty below.
    TXTYARN_INCOME->Change = [this] {
        const QString t = TXTYARN_INCOME->Text().trimmed();
        if (t.isEmpty()) TXTYARN_INCOME->setText(QStringLiteral("0"));
        // "0" is yarn to come in; any other code, as an older row may hold, is yarn from stock.
        (t.isEmpty() || t == QLatin1String("0") ? OPTYARN_INCOME1 : OPTYARN_INCOME2)->setChecked(true);
    };
    OPTORIGIN1->Click = [this] { TXTORIGIN->setText(QStringLiteral("1")); };
    OPTORIGIN2->Click = [this] { TXTORIGIN->setText(QStringLiteral("2")); };
    TXTORIGIN->Change = [this] {
        const QString t = TXTORIGIN->Text().trimmed();
        // Qt does not let the checked button of an exclusive group be unchecked, so the empty
        // value, with neither basis chosen, could not be shown while the group is exclusive. It is
        // lifted for the two calls and put back. "1" checks the first button, another text the
        // second, empty text none.
        OPTORIGIN1->setAutoExclusive(false);
        OPTORIGIN2->setAutoExclusive(false);
        OPTORIGIN1->setChecked(t == QLatin1String("1"));
        OPTORIGIN2->setChecked(!t.isEmpty() && t != QLatin1String("1"));
        OPTORIGIN1->setAutoExclusive(true);
        OPTORIGIN2->setAutoExclusive(true);
    };
    // Ticking proposes the first basis and unticking empties it, so a receipt without original
    // fabric keeps no basis. In a query the header is filled before the fabric, so the stored
    // ORIGIN comes in last and replaces the "1" proposed here.
    CHKORIGIN_YN->Click = [this] {
        sbOriginEnable();
        TXTORIGIN->setText(CHKORIGIN_YN->Value() != 0 ? QStringLiteral("1") : QString());
    };
    // Enter and F9 both look the kind up. F9 is used up here by setting the key to 0, while Enter
    // goes on, because after an exact match it still has to move the focus. The spent flag is set
    // for Enter alone: after F9 no key press is left to swallow, and a flag left standing would
    // eat a later Enter.
    TXTYARN_GUBUN->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn || key == vbKeyF9) {
            const bool enter = key == vbKeyReturn;
            if (key == vbKeyF9) key = 0;
            bool finder = false;
            fnTrapped([&] { finder = sbYarnKind(); });
            // The finder placed the focus (back in the box, or on after a choice): the Enter is spent.
            yarnEnterSpent_ = enter && finder;
        }
    };
    // A yarn kind typed over no longer names the needle count standing beside it (a key that only
    // moves the cursor changes neither).
    connect(TXTYARN_GUBUN, &QLineEdit::textEdited, this, [this] { TXT_CHIMSU->setValue(0); });
    TXTYARN_GUBUN->setIsdicbtn(true);
    TXTYARN_GUBUN->FindRequest = [this] { fnTrapped([&] { sbYarnKind_Find(); }); };

    // Look-ups of the name boxes.
    pairIo_ = fnWidgetPairIo(this);
    pairs_ = std::make_unique<PairLookups>(*pairIo_, fnEntryPairRules());
    sbWirePairs(this, *pairs_, fnEntryPairRules());

    // The combination grid.
    // An added column or yarn row is room to type in, nothing typed: the next record or closing
    // asks no question over it until a cell of it is typed.
    btnButton6->Click = [this] { sbComboGrid_AddCombo(*SS2); };
    btnButton7->Click = [this] { sbComboGrid_AddYarn(*SS2); };
    btnButton8->Click = [this] { fnTrapped([&] { sbComboDelete(); }); };
    btnButton9->Click = [this] { fnTrapped([&] { sbYarnDelete(); }); };
    // The two grid handlers go through fnTrapped, as the other handlers that touch the database
    // do, since both can end in a dialog or a query.
    SS2->Change = [this](int col, int r) { fnTrapped([&] { SS2_Change(col, r); }); };
    SS2->KeyDown = [this](int& key, int) { fnTrapped([&] { SS2_KeyDown(key); }); };
    // A ratio left as zero is blanked, so that a combination's column shows figures just for the
    // yarns it uses. The last row is left out because it holds the column totals that SS2_Change
    // writes.
    SS2->LeaveCell = [this](int col, int r, int, int, bool&) {
        if (col < kComboFirstCol || r < 1 || r >= SS2->MaxRows()) return;
        const QString t = SS2->GetText(col, r).trimmed();
        if (t == QLatin1String("0") || t == QLatin1String("0.00")) SS2->SetText(col, r, QString());
    };
}

// Defined here because pairs_ is a unique_ptr: destroying it needs the complete PairLookups type,
// which this file includes.
KNTI0205::~KNTI0205() = default;

// Swallows the Enter that a finder has already answered, or the focus would move one box further
// than where the finder put it. The flag is taken out before the condition, because || may stop at
// takeSpentEnter and would leave it standing for the next key; as written, a spent Enter counts
// for one key press at most.
void KNTI0205::Form_KeyPress(int& KeyAscii)
{
    const bool yarnSpent = std::exchange(yarnEnterSpent_, false);
    if (KeyAscii == vbKeyReturn && (pairs_->takeSpentEnter() || yarnSpent)) {
        KeyAscii = 0;
        return;
    }
    Screen::Form_KeyPress(KeyAscii);
}

// Ties two lists by position, not by content, so both must hold the same rows in the same order,
// as sbCombo_FillPair fills them from one query. Either may be set from code or by the clerk, and
// the other follows to the same index.
void KNTI0205::sbComboPair(ComboBox* code, ComboBox* name)
{
    code->Click = [code, name] { name->setListIndex(code->ListIndex()); };
    name->Click = [code, name] { code->setListIndex(name->ListIndex()); };
}

// A field name with a prefix refers to a join alias in the query that reads the list, so the two
// change together: the header's in fnHeaderQueryText, the fabric's in sbFabric_Query. The same
// letter means different tables there: A is the customer table TSL15 for the header and the class
// table TCF011 for the fabric. FLD_DISPLAY marks names that are read for show and kept out of the
// saved columns.
void KNTI0205::sbForm_FieldInit()
{
    int n = 0;
    const auto add = [&](QWidget* c, const char* field, int flags = 0) {
        sbForm_AddField(mHeaderFields, c, QLatin1String(field), flags, n);
    };
    add(TXTSMP_NO, "SMP_NO", FLD_KEY);
    add(TXTSMP_GUBN, "SMP_GUBN");
    add(DATRECEIPT_DATE, "RECEIPT_DATE");
    add(TXTTOT_SERL, "TOT_SERL");
    add(TXTM_SERL, "M_SERL");
    add(TXTCUST_SERL, "CUST_SERL");
    add(TXTM_CUST_SERL, "M_CUST_SERL");
    add(TxtCust_CODE, "COM_CODE");
    add(txtCust_NAME, "A.SNAME", FLD_DISPLAY);
    add(TXTBUY_CODE, "BUY_CODE");
    add(TXTBUY_NAME, "B.BUY_NAME", FLD_DISPLAY);
    add(TXTDIV_CODE, "DIV_CODE");
    add(TXTDIV_NAME, "C.DIVISION", FLD_DISPLAY);
    add(TXTDEPT_CODE, "DEPT_CODE");
    add(TXTDEPT_NAME, "J.DEPT_NAME", FLD_DISPLAY);
    add(txtpart_code, "PART_CODE");
    add(TXTPART_NAME, "K.PART_NAME", FLD_DISPLAY);
    add(TxtTeam_CODE, "TEAM_CODE");
    add(TxtTeam_NAME, "L.TEAM_NAME", FLD_DISPLAY);
    add(TxtCHARGE_MAN, "CHARGE_MAN");
    add(CBORECEIPT_METHOD, "RECEIPT_METHOD");
    add(CBORECEIPT_METHOD1, "D.CLASS_NAME", FLD_DISPLAY);
    add(TXTTALK_MAN, "TALK_MAN");
    add(TXTTALK_NAME, "E.EMP_KNAME", FLD_DISPLAY);
    add(CBOSMP_SEASON, "SMP_SEASON");
    add(CBOSMP_SEASON1, "F.CLASS_NAME", FLD_DISPLAY);
    add(CBOSMP_TYPE, "SMP_TYPE");
    add(CBOSMP_TYPE1, "G.CLASS_NAME", FLD_DISPLAY);
    add(TXTREF_SMP_NO, "REF_SMP_NO");
    add(TxtSub_Com, "SUB_COM");
    add(TXTSUB_NAME, "H.SNAME", FLD_DISPLAY);
    add(CBOSMP_STATUS, "SMP_STATUS");
    add(CBOSMP_STATUS1, "I.CLASS_NAME", FLD_DISPLAY);
    add(DATCANCEL_DATE, "CANCEL_DATE");
    add(TXTCANCEL_NOTE, "CANCEL_NOTE");
    add(CHKORIGIN_YN, "ORIGIN_YN");
    add(TXTSMP_FREQUENCY, "SMP_FREQUENCY");
    add(TXTSTYLE_NO, "Style_No");
    add(TXTEMP_CODE, "EMP_CODE");
    add(TXTEMP_NAME, "M.EMP_KNAME", FLD_DISPLAY);

    // The fabric list is numbered from the start again, apart from the header's.
    n = 0;
    const auto fab = [&](QWidget* c, const char* field, int flags = 0) {
        sbForm_AddField(mFabricFields, c, QLatin1String(field), flags, n);
    };
    fab(TXTSMP_NO, "SMP_NO", FLD_KEY);
    fab(TXTSERL, "SERL", FLD_KEY);
    fab(CBOBODY_GUBUN, "BODY_GUBUN", FLD_KEY);
    fab(CBOBODY_NAME, "A.CLASS_NAME", FLD_DISPLAY);
    fab(TXTWS_NAME, "ws_name");
    fab(cboTG_Gubun, "TG_CODE");
    fab(cboTG_Gubun1, "B.TG_NAME", FLD_DISPLAY);
    fab(TXTTF_CODE, "TF_CODE");
    fab(TXTTF_NAME, "C.TF_NAME", FLD_DISPLAY);
    fab(TXTTFS_CODE, "TFS_CODE");
    fab(TXTTFS_NAME, "D.TFS_NAME", FLD_DISPLAY);
    fab(TXTYARN_GUBUN, "YARN_GUBUN");
    fab(TXTWIDTH, "WIDTH");
    fab(TXTWIDTH_ETC, "WIDTH_ETC");
    fab(TXTGYD, "GYD");
    fab(TXTB_WEIGHT, "B_WEIGHT");
    fab(TXTA_WEIGHT, "A_WEIGHT");
    fab(TXTETC_WEIGHT, "ETC_WEIGHT");
    fab(TXTCOMBO_CNT, "COMBO_CNT");
    fab(TXTDOSU, "DOSU");
    fab(TXTORDER_KG, "ORDER_KG");
    fab(TXTCHULHA_COM, "CHULHA_COM");
    fab(TXTCHULHA_NAME, "E.SNAME", FLD_DISPLAY);
    fab(DATREQUEST_DATE, "REQUEST_DATE");
    fab(TXT_CHIMSU, "P_CHIMSU");
    fab(DATPLAN_DATE, "PLAN_DATE");
    fab(TXTYARN_INCOME, "YARN_INCOME");
    fab(TXTREQUEST_NOTE, "REQUEST_NOTE");
    fab(TXTORIGIN, "ORIGIN");
    fab(TXTUNIT_PRICE, "UNIT_PRICE");
    fab(TXTSMP_AMT, "SMP_AMT");
    fab(TXTASK_GUBN, "ASK_GUBN");
    // Leaves out the first four entries, which are the receipt number, the serial and the body
    // part's code and name: clearing a fabric must not lose what names it. A field added among
    // those four needs this 4 changed. The list is a copy, so forgetting what was read has to be
    // done on mFabricFields.
    mFabricClearFields.assign(mFabricFields.begin() + 4, mFabricFields.end());
    watchInput(SSTab->page(0));
}

// Collects the header values for a save by upper-case column name, so Style_No arrives as
// STYLE_NO. Display names are skipped, and so are the receipt number and the four serials of kSet,
// which are not handed over as header values; the number travels separately in the save.
QMap<QString, QString> KNTI0205::fnHeaderColumns() const
{
    QMap<QString, QString> cols;
    static const QStringList kSet = {"SMP_NO", "TOT_SERL", "M_SERL", "CUST_SERL", "M_CUST_SERL"};
    for (const FieldControlInfo& fi : mHeaderFields) {
        if (fi.Flags & FLD_DISPLAY) continue;
        const QString name = fi.FieldName.toUpper();
        if (kSet.contains(name)) continue;
        cols[name] = valueOf(fi.Ctrl);
    }
    return cols;
}

// Collects the fabric values in the same way, but leaves out the key fields by their flag. Receipt
// number, body part and serial go to the store as separate members of the save. The composed name
// in TXTWS_NAME is among the values taken, so a change to that box needs a fresh call.
QMap<QString, QString> KNTI0205::fnFabricColumns() const
{
    QMap<QString, QString> cols;
    for (const FieldControlInfo& fi : mFabricFields) {
        if (fi.Flags & (FLD_DISPLAY | FLD_KEY)) continue;
        cols[fi.FieldName.toUpper()] = valueOf(fi.Ctrl);
    }
    return cols;
}

// The field lists come before the combo lists, because sbForm_ComboInit rewrites two names in
// them. The language box is set before Data_Insert, whose sbNewReceipt ends in Change_lang and so
// fills the lists again in the language now ticked. mode is still empty at this point, so no
// question is asked.
void KNTI0205::Form_Load()
{
    mDb = NewSession();
    sbForm_FieldInit();
    sbForm_ComboInit();
    sbComboGrid_Reset(*SS2);
    mCombosRead.clear();
    Chk_lang->setValue(gsWorkGubn == QLatin1String("1") ? 1 : 0);
    Data_Insert();
}

void KNTI0205::sbForm_ComboInit()
{
    // With Vietnamese ticked, I.CLASS_NAME becomes I.CLASS_NAME1 in the loop below. The part
    // before the dot is kept and the rest replaced, so switching back and forth does not pile up
    // suffixes. Season, type and body part keep CLASS_NAME in both languages.
    const QString name = Chk_lang->Value() ? QStringLiteral("CLASS_NAME1") : QStringLiteral("CLASS_NAME");
    // A stored receipt selects these two lists by the name its query reads: the name of the list's
    // own language, or the list shows nothing and the code behind it follows into the next save.
    for (FieldControlInfo& f : mHeaderFields)
        if (f.Ctrl == CBOSMP_STATUS1 || f.Ctrl == CBORECEIPT_METHOD1)
            f.FieldName = f.FieldName.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + name;
    // The slot takes the class group: 10 sample types, 11 seasons, 12 receipt methods, 13
    // statuses, 20 body parts. The joins that read the names of a stored receipt use the same
    // numbers, so a group changed here has to change there as well.
    const QString group = QStringLiteral(" FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '%1' ORDER BY CLASS_CODE");
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT RTRIM(TG_CODE), RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE"));
    sbCombo_FillPair(*CBOSMP_STATUS, *CBOSMP_STATUS1,
                     QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(") + name + QStringLiteral(")") + group.arg("13"));
    sbCombo_FillPair(*CBOSMP_SEASON, *CBOSMP_SEASON1,
                     QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME)") + group.arg("11"));
    sbCombo_FillPair(*CBOSMP_TYPE, *CBOSMP_TYPE1, QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME)") + group.arg("10"));
    sbCombo_FillPair(*CBORECEIPT_METHOD, *CBORECEIPT_METHOD1,
                     QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(") + name + QStringLiteral(")") + group.arg("12"));
    sbCombo_FillPair(*CBOBODY_GUBUN, *CBOBODY_NAME,
                     QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME)") + group.arg("20"));
}

void KNTI0205::Form_Activate()
{
    setCaption(Chk_lang->Value() ? QStringLiteral("KHAI BAO CHI THI CHAY HANG MAU") : QStringLiteral("샘플 작업지시서 등록"));
    if (!sbForm_Activate()) return;
    // A stored receipt is read again, unless something typed into it is not saved yet.
    const bool pending = pendingQuery_;
    // Cleared before the query, so that one request leads to one read. A pending request is served
    // even over unsaved input, since sbOpenFabric has by then already put another number and
    // serial into the boxes.
    pendingQuery_ = false;
    if (!TXTSMP_NO->Text().trimmed().isEmpty() && (pending || !fnHasUnsavedInput())) sbDataQuery(QStringLiteral("V"));
}

// Names the fabric to show and leaves the reading to the next Form_Activate. opening_ lets the
// body part's click pass without its question about unsaved input. The serial is set after that
// click, because the click reads the body part's last fabric and puts that serial into the box;
// the other way round, the serial asked for would be overwritten.
void KNTI0205::sbOpenFabric(const QString& smpNo, const QString& body, const QString& serial)
{
    TXTSMP_NO->setText(smpNo);
    sbCombo_SelectText(*CBOBODY_GUBUN, body);
    opening_ = true;
    CBOBODY_NAME->setListIndex(CBOBODY_GUBUN->ListIndex());
    opening_ = false;
    TXTSERL->setText(serial);
    pendingQuery_ = true;
}

void KNTI0205::Data_Insert()
{
    // One question: the unsaved-input question over typed input, else the reset question over a
    // shown receipt (a Yes to the one already says the screen may be emptied).
    if (!mode.isEmpty() && !fnConfirmResetOnce(*this, mode != kInsert)) return;
    sbNewReceipt();
}

// Pairs each of the four lists with the code and name the last query loaded. They are taken from
// the field list's LoadedValue and not from the lists themselves, because a code that a list does
// not offer cannot be read back from it.
std::vector<StoredCodeChoice> KNTI0205::fnStoredCodes() const
{
    const auto stored = [this](ComboBox* codes, ComboBox* names) {
        StoredCodeChoice c{codes, names, {}, {}};
        for (const FieldControlInfo& f : mHeaderFields) {
            if (f.Ctrl == codes) c.code = f.LoadedValue;
            if (f.Ctrl == names) c.name = f.LoadedValue;
        }
        return c;
    };
    return {stored(CBOSMP_SEASON, CBOSMP_SEASON1), stored(CBOSMP_TYPE, CBOSMP_TYPE1),
            stored(CBORECEIPT_METHOD, CBORECEIPT_METHOD1), stored(CBOSMP_STATUS, CBOSMP_STATUS1)};
}

void KNTI0205::sbStoredCodesShown()
{
    // The codes added for the receipt shown before go first; otherwise the lists would gather a
    // foreign code from one receipt after another.
    sbStoredCodesDropped();
    sbCombo_ShowStoredCodes(fnStoredCodes(), mStoredCodeAdded);
}

void KNTI0205::sbStoredCodesDropped()
{
    sbCombo_DropStoredCodes(mStoredCodeAdded);
}

// Empties the screen without asking: the callers have asked already, or a read has failed. mode is
// set to insert, so the next save makes a new receipt. The default values are put in before
// sbMarkSaved at the end, so that they do not count as typed input and closing the untouched
// screen raises no question.
void KNTI0205::sbNewReceipt()
{
    statusChanged = 0;
    rememberedStatus.clear();
    mode = kInsert;
    sbStoredCodesDropped();
    sbForm_Clear(mHeaderFields);
    // The check box cleared while already clear says nothing: the bases follow it here.
    sbOriginEnable();
    TXTSMP_FREQUENCY->setText(QStringLiteral("0"));
    TXTSMP_FREQUENCY->setEnabled(false);
    DATRECEIPT_DATE->setText(data::fnDatabaseTodayText());
    TXTSMP_NO->setEnabled(false);
    TXTSMP_GUBN->setText(QStringLiteral("S"));
    sbComboGrid_Reset(*SS2);
    mCombosRead.clear();
    // Choosing the first body part below would otherwise run its click, which clears the page and
    // reads a fabric. As that click moves nothing else while filling_ is set, code and name are
    // both set to 0 by hand.
    filling_ = true;
    sbForm_Clear(mFabricFields);
    TXTREQUEST_NOTE->setText(QString());
    TXTYARN_INCOME->setText(QStringLiteral("0"));
    CBOBODY_GUBUN->setListIndex(0);
    CBOBODY_NAME->setListIndex(0);
    filling_ = false;
    TXTSERL->setText(QStringLiteral("0"));
    // TXTASK_GUBN has no Change handler that sets the buttons, as the yarn income box has, so the
    // free button is checked alongside it. A change to one of these two lines needs the other.
    TXTASK_GUBN->setText(QStringLiteral("N"));
    OPTN->setChecked(true);
    for (cFloat* b : {TXTCOMBO_CNT, TXTDOSU, TXT_CHIMSU, TXTWIDTH, TXTWIDTH_ETC, TXTB_WEIGHT, TXTA_WEIGHT,
                      TXTETC_WEIGHT, TXTGYD, TXTORDER_KG, TXTUNIT_PRICE, TXTSMP_AMT})
        b->setValue(0);
    // Refills the lists for the language and chooses the same codes again. It runs after the
    // defaults are in place, so that they are kept, and before sbMarkSaved, so that its own
    // changes count as nothing typed.
    Change_lang();
    sbMarkSaved();
}

// Clears ahead of a read; "A" takes the header too. With the grid page in front, just the grid is
// emptied and the fabric boxes stay. With the fabric page in front both go, because the
// combinations belong to the fabric that is leaving.
void KNTI0205::Data_Insert1(const QString& what)
{
    // Look-ups still waiting on typed names refer to the text about to be cleared, so they are
    // dropped first.
    pairs_->forgetEdits();
    if (what == QLatin1String("A")) {
        sbStoredCodesDropped();
        sbForm_Clear(mHeaderFields);
    }
    if (SSTab->Tab() == 1) {
        sbComboGrid_Reset(*SS2);
        mCombosRead.clear();
    } else {
        sbForm_Clear(mFabricClearFields);
        // mCombosRead is emptied wherever the grid is reset for the same reason as this: the
        // values as read go to the store with a save, and must not describe a fabric that is no
        // longer shown.
        forgetFabricRead(mFabricFields);
        TXTREQUEST_NOTE->setText(QString());
        sbComboGrid_Reset(*SS2);
        mCombosRead.clear();
    }
}

// Builds the header query for a move or a number. F and L take the lowest and highest number, N
// and P the nearest one above or below the number in the box; past either end the inner select
// gives NULL and no row matches. Another kind, "V" among them, searches by the beginning of the
// number. Sorting makes an exact match come first: with A1 typed, A1 stands before A10.
QString KNTI0205::fnHeaderQueryText(const QString& kind) const
{
    const QString key = QStringLiteral("SMP_MAIN.SMP_NO");
    const QString no = TXTSMP_NO->Text();
    QString where;
    if (kind == QLatin1String("F"))
        where = QStringLiteral("where ") + key + QStringLiteral(" = (select min(SMP_NO) from SMP_MAIN)");
    else if (kind == QLatin1String("L"))
        where = QStringLiteral("where ") + key + QStringLiteral(" = (select max(SMP_NO) from SMP_MAIN)");
    else if (kind == QLatin1String("N"))
        where = QStringLiteral("where ") + key + QStringLiteral(" = (select min(SMP_NO) from SMP_MAIN where SMP_NO > ")
            + fnSqlStr(no) + QStringLiteral(")");
    else if (kind == QLatin1String("P"))
        where = QStringLiteral("where ") + key + QStringLiteral(" = (select max(SMP_NO) from SMP_MAIN where SMP_NO < ")
            + fnSqlStr(no) + QStringLiteral(")");
    else
        where = QStringLiteral("where ") + key + QStringLiteral(" like '") + fnSqlLikeText(no.trimmed())
            + QStringLiteral("%'");
    // The joins are LEFT joins, so a receipt whose customer, buyer or class code is no longer
    // listed still comes up, just without the name. Department, part and team are joined with the
    // customer code and the levels above them, because their codes count within a customer. TSL15
    // appears twice, as A for the customer and as H for the knitting site.
    return fnSelectList_Fields(QStringLiteral("SMP_MAIN"), mHeaderFields)
        + QStringLiteral("\nFROM SMP_MAIN\n"
                         "LEFT JOIN TSL15 A ON A.CODE = SMP_MAIN.COM_CODE AND A.SELL_COM = 'Y' AND A.TRANS_GUBUN = 'Y'\r\n"
                         "LEFT JOIN MK_BUYER B ON B.BUY_CODE = SMP_MAIN.BUY_CODE \r\n"
                         "LEFT JOIN MK_DIVISION C ON C.BUY_CODE = SMP_MAIN.BUY_CODE AND C.DIV_CODE = SMP_MAIN.DIV_CODE\r\n"
                         "LEFT JOIN TSL154 J ON J.CUST_CODE = SMP_MAIN.COM_CODE AND J.DEPT_CODE = SMP_MAIN.DEPT_CODE\r\n"
                         "LEFT JOIN TSL155 K ON K.CUST_CODE = SMP_MAIN.COM_CODE AND K.DEPT_CODE = SMP_MAIN.DEPT_CODE "
                         "AND K.PART_CODE=SMP_MAIN.PART_CODE\r\n"
                         "LEFT JOIN TSL157 L\r\nON L.CUST_CODE = SMP_MAIN.COM_CODE AND L.DEPT_CODE = SMP_MAIN.DEPT_CODE "
                         "AND L.PART_CODE=SMP_MAIN.PART_CODE AND L.TEAM_CODE=SMP_MAIN.TEAM_CODE\r\n"
                         "LEFT JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '12'\r\n"
                         "AND D.CLASS_CODE = SMP_MAIN.RECEIPT_METHOD\r\n"
                         "LEFT JOIN TCFUSER E ON E.EMP_CODE = SMP_MAIN.TALK_MAN\r\n"
                         "LEFT JOIN TCF011 F ON F.UPMUGU_CODE = '30' AND F.BULRU_CODE = '11'\r\n"
                         "AND F.CLASS_CODE = SMP_MAIN.SMP_SEASON\r\n"
                         "LEFT JOIN TCF011 G ON G.UPMUGU_CODE = '30' AND G.BULRU_CODE = '10'\r\n"
                         "AND G.CLASS_CODE = SMP_MAIN.SMP_TYPE\r\n"
                         "LEFT JOIN TSL15 H ON H.CODE = SMP_MAIN.SUB_COM AND H.SUB_COM = 'Y'\r\n"
                         "LEFT JOIN TCF011 I ON I.UPMUGU_CODE = '30' AND I.BULRU_CODE = '13'\r\n"
                         "AND I.CLASS_CODE = SMP_MAIN.SMP_STATUS\r\n"
                         " LEFT OUTER JOIN TCFUSER M ON M.EMP_CODE = SMP_MAIN.EMP_CODE \r\n")
        + where + QStringLiteral("\norder by SMP_MAIN.SMP_NO");
}

// F2 reads the receipt over whatever is typed, so it asks first as the moves do; the number, body
// part and serial typed only say which receipt and fabric to read.
void KNTI0205::Data_Query()
{
    if (!fnConfirmUnsavedBesides({TXTSMP_NO, CBOBODY_GUBUN, CBOBODY_NAME, TXTSERL})) return;
    sbDataQuery(QStringLiteral("V"));
}

// Brings a stored receipt onto the screen, and is the way used after moves, finders, saves,
// deletes and repeats. It ends in one of three states: the receipt with a fabric and mode set to
// query, a cleared header where nothing matched, or an empty new receipt where the fabric or the
// grid could not be read.
void KNTI0205::sbDataQuery(const QString& kind)
{
    // Kind "V" is also the re-read after a save, a finder's choice or a delete, which have asked already.
    if (kind != QLatin1String("V") && !fnConfirmUnsaved()) return;
    // The query is opened before the screen is cleared, because its text is built from the number
    // box, which Data_Insert1 empties with the rest of the header. A failed query returns here
    // with the typed values still standing.
    if (!mDb->OpenResult(fnHeaderQueryText(kind))) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    // A move to another receipt shows the last fabric of the body part in front; a query by number
    // keeps the fabric asked for (the list's drill-down, a save).
    const QString body = CBOBODY_GUBUN->Text();
    // An empty serial leads to sbBodyPart_LastSerial further down. So after a save of serial 3 the
    // re-read with "V" shows fabric 3 again, while a move to the next receipt shows the highest
    // serial that receipt has for the body part.
    const QString serial = kind == QLatin1String("V") ? TXTSERL->Text() : QString();
    filling_ = true;
    Data_Insert1(QStringLiteral("A"));
    // fnNavigateStatus answers true for a query that found nothing, hence the negation.
    const bool found = !fnNavigateStatus(*mDb, mode, kind);
    if (!found) {
        filling_ = false;
        sbMarkSaved();
        return;
    }
    sbForm_FillFromResult(*mDb, mHeaderFields);
    // The same session is used for the fabric and the combinations next, so the header's result is
    // closed as soon as the boxes are filled.
    mDb->MClose();
    // Has to come before rememberedStatus is taken: a stored status that the list does not offer
    // shows its name only after this call, and would otherwise be remembered as empty.
    sbStoredCodesShown();
    rememberedStatus = CBOSMP_STATUS1->Text().trimmed();
    statusChanged = 0;
    // The fabric shown stays the one asked for when the receipt has it.
    sbCombo_SelectText(*CBOBODY_GUBUN, body);
    // Set by hand and still under filling_, so that bodyShown_ learns the new position without the
    // click reading a fabric. The serial is put back afterwards, and the read that follows uses
    // both.
    CBOBODY_NAME->setListIndex(CBOBODY_GUBUN->ListIndex());
    TXTSERL->setText(serial);
    filling_ = false;
    // The header shown over a fabric or combinations not read would be saved with them empty.
    const bool read = serial.trimmed().isEmpty() || serial.trimmed() == QLatin1String("0")
        ? sbBodyPart_LastSerial()
        : sbFabric_Query() && sbCombos_Load();
    if (!read) {
        sbNewReceipt();
        return;
    }
    mode = kQuery;
    sbMarkSaved();
}

// Reads the page turned to: the grid on the second page, the fabric on the first, both when no
// serial is set. Input on the page being left is not in danger. With serial 2 and a width typed on
// the first page, turning to the grid reads the grid alone, keeps the width and asks nothing.
void KNTI0205::sbPage_Requery()
{
    if (TXTSMP_NO->Text().trimmed().isEmpty()) return;
    const bool lastSerial = TXTSERL->Text().trimmed().isEmpty() || TXTSERL->Text().trimmed() == QLatin1String("0");
    // The page come to is read again over what was typed there (both pages, for the body part's
    // last fabric): it is saved or let go first, or stays as typed.
    bool fabricTyped = false;
    // The number, serial and body part are passed over, because typing in them only says which
    // fabric to read.
    for (const FieldControlInfo& f : mFabricFields)
        if (f.Ctrl != TXTSMP_NO && f.Ctrl != TXTSERL && f.Ctrl != CBOBODY_GUBUN && f.Ctrl != CBOBODY_NAME
            && controls::isUserEdited(f.Ctrl))
            fabricTyped = true;
    // True when the read to come would overwrite typed fabric boxes: the fabric page is turned to,
    // or the missing serial makes both pages be read.
    const bool typed = (lastSerial || SSTab->Tab() != 1) && fabricTyped;
    // The grid keeps no row letters: what was typed there is its own edits since it was read.
    if ((typed || ((lastSerial || SSTab->Tab() == 1) && SS2->HasUserEdits())) && !fnConfirmUnsaved()) return;
    const bool read = lastSerial ? sbBodyPart_LastSerial() : SSTab->Tab() == 1 ? sbCombos_Load() : sbFabric_Query();
    if (!read) sbNewReceipt();
}

// Loads the grid for the fabric named in the boxes and records in mCombosRead what was loaded.
// That record goes along with the next save and with the grid's deletes, so a load that bypasses
// it would leave them working from old values.
bool KNTI0205::sbCombos_Load()
{
    return fnComboGrid_Load(*mDb, {TXTSMP_NO->Text(), CBOBODY_GUBUN->Text(), TXTSERL->Text()}, *SS2, &mCombosRead);
}

// Shows the newest fabric of the body part. max() without grouping gives one row even when nothing
// matches, so a missing fabric shows as an empty value and not as the end of the result. That case
// returns true: a body part without a fabric is ready to be typed in. False is kept for a read
// that failed.
bool KNTI0205::sbBodyPart_LastSerial()
{
    if (!mDb->OpenResult(QStringLiteral("select max(serl) from smp_req where smp_no = ? and body_gubun = ?"),
                         {db::Value(TXTSMP_NO->Text().trimmed().toStdString()),
                          db::Value(CBOBODY_GUBUN->Text().trimmed().toStdString())})) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    const QString last = mDb->EOF() ? QString() : mDb->GData(0).trimmed();
    mDb->MClose();
    if (!last.isEmpty()) {
        TXTSERL->setText(QString::number(last.toInt()));
        return sbFabric_Query() && sbCombos_Load();
    }
    // A receipt with a number is offered serial 1, as this body part has no fabric yet; without a
    // number the serial stays at 0. The fabric boxes are not cleared here, only marked as not
    // read, and the grid is emptied.
    TXTSERL->setText(TXTSMP_NO->Text().trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    forgetFabricRead(mFabricFields);
    sbComboGrid_Reset(*SS2);
    mCombosRead.clear();
    return true;
}

// Reads the fabric named by number, body part and serial. True does not mean found: a fabric that
// is not stored leaves its boxes cleared and the caller goes on to the combinations. False is
// returned for a query that failed, and the callers that go on to the grid stop there.
bool KNTI0205::sbFabric_Query()
{
    // The three fabric levels are joined by their full path, TG_CODE, then TF_CODE, then TFS_CODE,
    // because the lower codes count within the upper ones.
    const QString sql = fnSelectList_Fields(QStringLiteral("SMP_REQ"), mFabricFields)
        + QStringLiteral("\nfrom SMP_REQ\n"
                         " LEFT OUTER JOIN TCF011 A ON A.UPMUGU_CODE = '30' AND A.BULRU_CODE = '20' \n"
                         " AND A.CLASS_CODE = SMP_REQ.BODY_GUBUN \n"
                         " LEFT OUTER JOIN MK_TEXTILE_GROUP B ON B.TG_CODE = SMP_REQ.TG_CODE\n"
                         " LEFT OUTER JOIN MK_FORMATION C ON C.TG_CODE = SMP_REQ.TG_CODE AND C.TF_CODE = SMP_REQ.TF_CODE\n"
                         " LEFT OUTER JOIN MK_TEXTILE_FORMATION D ON D.TG_CODE = SMP_REQ.TG_CODE AND D.TF_CODE = SMP_REQ.TF_CODE"
                         " AND D.TFS_CODE = SMP_REQ.TFS_CODE\n"
                         " LEFT OUTER JOIN TSL15 E ON E.CODE = SMP_REQ.CHULHA_COM\n"
                         " WHERE SMP_REQ.SMP_NO = ? AND SMP_REQ.BODY_GUBUN = ? AND SMP_REQ.SERL = ?"
                         " order by SMP_REQ.SMP_NO");
    // The serial is sent as an integer; toInt turns an empty or unreadable text into 0.
    if (!mDb->OpenResult(sql, {db::Value(TXTSMP_NO->Text().trimmed().toStdString()),
                               db::Value(CBOBODY_GUBUN->Text().trimmed().toStdString()),
                               db::Value(std::int64_t(TXTSERL->Text().trimmed().toInt()))})) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    const bool found = !mDb->EOF();
    // The fabric's list contains the body part's name, so filling it would run that list's click,
    // which would start a second read in the middle of this one.
    filling_ = true;
    if (found) {
        sbForm_FillFromResult(*mDb, mFabricFields);
    } else {
        // The key boxes stay, so the screen still names the fabric that was asked for. Yarn income
        // and the paid mark then get the values a new receipt starts with.
        sbForm_Clear(mFabricClearFields);
        forgetFabricRead(mFabricFields);
        TXTYARN_INCOME->setText(QStringLiteral("0"));
        TXTASK_GUBN->setText(QStringLiteral("N"));
    }
    filling_ = false;
    // Closed only after the boxes are filled from it, and before the grid's load uses the session.
    mDb->MClose();
    (TXTASK_GUBN->Text().trimmed() == QLatin1String("Y") ? OPTY : OPTN)->setChecked(true);
    sbOriginEnable();
    // A fabric that was not found leaves mode as it was, so this read alone does not turn a new
    // receipt into a stored one.
    if (found) mode = kQuery;
    return true;
}

// Locks or frees the two basis buttons and leaves the basis itself alone. The queries can
// therefore call it after a fill without overwriting the stored basis; proposing or emptying the
// basis belongs to the check box's click.
void KNTI0205::sbOriginEnable()
{
    const bool origin = CHKORIGIN_YN->Value() != 0;
    OPTORIGIN1->setEnabled(origin);
    OPTORIGIN2->setEnabled(origin);
}

// Runs when the clerk types kilograms or a price: Qt sends textEdited for typing and not for
// setText, so a stored amount filled in by a query stays as stored even if it differs from the
// computed one.
void KNTI0205::sbAmount() { TXTSMP_AMT->setText(fnSampleAmount(TXTORDER_KG->Text(), TXTUNIT_PRICE->Text())); }

// Free sampling sets the price to 0, and the amount has to be worked out here by hand, because
// setValue sends no textEdited. Going back to paid changes the mark alone: the price stays 0 until
// one is typed.
void KNTI0205::sbAskKind(bool paid)
{
    TXTASK_GUBN->setText(paid ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!paid) {
        TXTUNIT_PRICE->setValue(0);
        sbAmount();
    }
}

// The yarn kinds of the fabric's group, structure and sub-structure.
QString KNTI0205::fnYarnKindWhere() const
{
    // Shared by the exact look-up and the finder, so that both search the same set of kinds. The
    // texts go through fnSqlStr because they are put into the statement itself.
    return QStringLiteral("TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text().trimmed()) + QStringLiteral(" AND TF_CODE = ")
        + fnSqlStr(TXTTF_CODE->Text().trimmed()) + QStringLiteral(" AND TFS_CODE = ") + fnSqlStr(TXTTFS_CODE->Text().trimmed());
}

// Takes the kind over when exactly one row matches, with the stored spelling and its needle count.
// No match, several matches or a failed query open the finder. The result says whether the finder
// was opened, which the key handler needs to know whether the Enter is spent.
bool KNTI0205::sbYarnKind()
{
    // The count is zeroed first, so that the needle count of the previous kind cannot stand beside
    // a new one while the look-up is under way or given up.
    TXT_CHIMSU->setValue(0);
    const QString where = fnYarnKindWhere();
    if (mDb->OpenResult(QStringLiteral("SELECT YARN_GUBUN, CHIM_CNT FROM MK_TEXTILE_INFO WHERE ") + where
                        + QStringLiteral(" AND YARN_GUBUN = ") + fnSqlStr(TXTYARN_GUBUN->Text().trimmed()))) {
        if (mDb->RecordCount() == 1) {
            TXTYARN_GUBUN->setText(mDb->GData(0));
            TXT_CHIMSU->setText(mDb->GData(1));
            mDb->MClose();
            return false;
        }
        mDb->MClose();
    }
    sbYarnKind_Find();
    return true;
}

// The yarn-kind finder over the fabric's group, structure and sub-structure: Enter or F9 without
// an exact match, and the box's find button.
void KNTI0205::sbYarnKind_Find()
{
    TXT_CHIMSU->setValue(0);
    const QString where = fnYarnKindWhere();
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, QStringLiteral("YARN_GUBUN"), QStringLiteral("C"), QStringLiteral("사 종 분 류"), 30, 0, n,
                 TXTYARN_GUBUN, 1, {}, true);
    sbDic_AddDef(defs, QStringLiteral("CHIM_CNT"), QStringLiteral("F"), QStringLiteral("침수구분"), 10, 0, n, TXT_CHIMSU, 0,
                 {}, true);
    // A finder closed without a choice empties the kind and returns the focus to its box, so a
    // text that no row matched does not remain as the fabric's yarn kind.
    if (!fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_TEXTILE_INFO"),
                         QStringLiteral("  from MK_TEXTILE_INFO where ") + where, QStringLiteral("A"), 0, false,
                         QStringLiteral("E"), 0)) {
        TXTYARN_GUBUN->setText(QString());
        TXT_CHIMSU->setValue(0);
        TXTYARN_GUBUN->setFocus();
    }
}

// Searches receipts together with their fabrics and shows the chosen row. The finder writes its
// columns straight into the boxes of the screen, which is why unsaved input is asked about before
// it opens and not after a choice.
void KNTI0205::Data_Find()
{
    if (!fnConfirmUnsaved()) return;
    std::vector<LookupColumnDef> defs;
    int n = 0;
    const auto def = [&](const char* expr, const char* caption, int width, QWidget* target, int order) {
        sbDic_AddDef(defs, QLatin1String(expr), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, order,
                     {}, true);
    };
    // The receipt's own columns are named with their table: the joined tables hold the same names.
    def("SMP_MAIN.SMP_NO", "접수번호", 25, TXTSMP_NO, 1);
    def("SMP_MAIN.SMP_FREQUENCY", "차수", 3, TXTSMP_FREQUENCY, 2);
    def("SMP_MAIN.COM_CODE", "거래처코드", 0, TxtCust_CODE, 0);
    def("B.SNAME", "거래처명", 7, txtCust_NAME, 3);
    def("SMP_MAIN.BUY_CODE", "바이어코드", 0, TXTBUY_CODE, 0);
    def("C.BUY_NAME", "바이어", 8, TXTBUY_NAME, 4);
    def("SMP_MAIN.DIV_CODE", "DIV_CODE", 0, TXTDIV_CODE, 0);
    def("D.DIVISION", "DIVISION", 8, TXTDIV_NAME, 5);
    def("A.BODY_GUBUN", "부위구분코드", 0, CBOBODY_GUBUN, 0);
    def("E.CLASS_NAME", "부위", 5, CBOBODY_NAME, 6);
    def("A.SERL", "순번", 3, TXTSERL, 0);
    def("A.WS_NAME", "원 단 명", 10, TXTWS_NAME, 7);
    def("A.TG_CODE", "원단분류코드", 0, cboTG_Gubun, 0);
    def("F.TG_NAME", "원단분류", 7, cboTG_Gubun1, 8);
    def("A.TF_CODE", "중분류코드", 0, TXTTF_CODE, 0);
    def("G.TF_NAME", "중분류", 0, TXTTF_NAME, 9);
    def("A.TFS_CODE", "소분류코드", 0, TXTTFS_CODE, 0);
    def("H.TFS_NAME", "소분류", 0, TXTTFS_NAME, 10);
    def("SMP_MAIN.STYLE_NO", "FILE NO", 14, TXTSTYLE_NO, 11);
    // A column for reading only: it has no box to fill. Both names are wrapped in ISNULL because
    // in T-SQL text joined to NULL gives NULL, and one missing name would blank the other.
    sbDic_AddDef(defs, QStringLiteral("WON_DAN"), QStringLiteral("C"), QStringLiteral("원단"), 14, 0, n, nullptr, 0,
                 QStringLiteral(" ISNULL(H.TFS_NAME, '') + ISNULL(G.TF_NAME, '') "), false);
    // SMP_REQ is joined from the receipt's side, so a receipt without a fabric is still listed,
    // and one with three fabrics gives three rows. The condition 1 = 1 lets each condition added
    // below begin with AND.
    QString from = QStringLiteral(
        "  from SMP_MAIN LEFT JOIN SMP_REQ A ON SMP_MAIN.SMP_NO = A.SMP_NO\r\n"
        " LEFT JOIN TSL15 B ON B.SELL_COM = 'Y' AND B.TRANS_GUBUN = 'Y'\r\n"
        " AND SMP_MAIN.COM_CODE = B.CODE\r\n"
        " LEFT JOIN MK_BUYER C ON SMP_MAIN.BUY_CODE = C.BUY_CODE\r\n"
        " LEFT JOIN MK_DIVISION D ON SMP_MAIN.BUY_CODE = D.BUY_CODE AND SMP_MAIN.DIV_CODE = D.DIV_CODE\r\n"
        " LEFT JOIN TCF011 E ON E.UPMUGU_CODE = '30' AND E.BULRU_CODE = '20' AND A.BODY_GUBUN = E.CLASS_CODE\r\n"
        " LEFT JOIN MK_TEXTILE_GROUP F ON A.TG_CODE = F.TG_CODE\r\n"
        " LEFT JOIN MK_FORMATION G ON A.TG_CODE = G.TG_CODE AND A.TF_CODE = G.TF_CODE\r\n"
        " LEFT JOIN MK_TEXTILE_FORMATION H ON A.TG_CODE = H.TG_CODE AND A.TF_CODE = H.TF_CODE"
        " AND A.TFS_CODE = H.TFS_CODE\r\n where 1 = 1 ");
    // What stands in the header narrows the list. A new receipt starts with today's date in its
    // box, so a search from a fresh screen shows the receipts of that day; emptying the date box
    // widens it to the others.
    const QString customer = TxtCust_CODE->Text().trimmed(), buyer = TXTBUY_CODE->Text().trimmed();
    if (!customer.isEmpty()) from += QStringLiteral(" AND SMP_MAIN.COM_CODE = ") + fnSqlStr(customer) + QStringLiteral(" \r\n");
    if (!buyer.isEmpty()) from += QStringLiteral(" AND SMP_MAIN.BUY_CODE = ") + fnSqlStr(buyer) + QStringLiteral(" \r\n");
    if (!DATRECEIPT_DATE->Text().trimmed().isEmpty())
        from += QStringLiteral(" AND SMP_MAIN.RECEIPT_DATE = ") + fnSqlStr(DATRECEIPT_DATE->Text().trimmed())
            + QStringLiteral(" \r\n");
    // The first filled box in this order decides: file number, buyer, customer. With buyer and
    // customer both filled the value is 3, with the customer alone 10, with none of them 2.
    const int start = !TXTSTYLE_NO->Text().trimmed().isEmpty() ? 10 : !buyer.isEmpty() ? 3 : !customer.isEmpty() ? 10 : 2;
    // The chosen row's values arrive one box at a time; the query after the choice shows them
    // together, so the body part's own click must not reset the page in between.
    filling_ = true;
    const bool chosen = fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), from,
                                        QStringLiteral("A"), start, false, QStringLiteral("E"), 0);
    filling_ = false;
    if (chosen) {
        // What the finder put into the boxes is not typing, so it is marked as saved. The query
        // then reads the receipt afresh by number, body part and serial instead of relying on the
        // listed values.
        sbMarkSaved();
        sbDataQuery(QStringLiteral("V"));
    }
}

// Searches stored fabrics, narrowed by the receipt number and the customer if they are filled.
// With both empty it lists fabrics across receipts, and choosing one brings that fabric's own
// receipt onto the screen, because the finder also fills the number box.
void KNTI0205::sbFabricFind()
{
    // The receipt number typed is where the finder looks, no input to keep (as at F2).
    if (!fnConfirmUnsavedBesides({TXTSMP_NO})) return;
    std::vector<LookupColumnDef> defs;
    int n = 0;
    const auto def = [&](const char* expr, const char* caption, int width, QWidget* target, int order) {
        sbDic_AddDef(defs, QLatin1String(expr), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, order,
                     {}, true);
    };
    def("M.SMP_NO", "접수번호", 0, TXTSMP_NO, 0);
    def("N.COM_CODE", "거래처 코드", 0, TxtCust_CODE, 0);
    def("A.SNAME", "거래처 명", 10, txtCust_NAME, 1);
    def("M.BODY_GUBUN", "부위 코드", 0, CBOBODY_GUBUN, 0);
    def("G.CLASS_NAME", "부위 구분", 5, CBOBODY_NAME, 2);
    def("M.SERL", "SERL", 0, TXTSERL, 0);
    def("M.WS_NAME", "원단 명", 30, TXTWS_NAME, 3);
    def("M.TG_CODE", "원단분류 코드", 0, cboTG_Gubun, 0);
    def("B.TG_NAME", "원단 분류", 10, cboTG_Gubun1, 4);
    def("M.TF_CODE", "중분류 코드", 0, TXTTF_CODE, 0);
    def("C.TF_NAME", "중분류 명", 10, TXTTF_NAME, 5);
    def("M.TFS_CODE", "소분류 코드", 0, TXTTFS_CODE, 0);
    def("D.TFS_NAME", "소분류 명", 8, TXTTFS_NAME, 6);
    def("M.YARN_GUBUN", "원사 정보", 10, TXTYARN_GUBUN, 7);
    QString from = QStringLiteral(
        " from SMP_REQ AS M\r\nLEFT JOIN MK_TEXTILE_GROUP B ON B.TG_CODE = m.TG_CODE\r\n"
        "LEFT JOIN MK_FORMATION C ON C.TG_CODE = m.TG_CODE AND C.TF_CODE = m.TF_CODE\r\n"
        "LEFT JOIN MK_TEXTILE_FORMATION D ON D.TG_CODE = m.TG_CODE  AND D.TF_CODE = m.TF_CODE AND D.TFS_CODE = m.TFS_CODE\r\n"
        "LEFT JOIN SMP_MAIN N ON N.SMP_NO=M.SMP_NO\r\n"
        "LEFT JOIN TCF011 G ON G.UPMUGU_CODE = '30' AND G.BULRU_CODE = '20' AND G.CLASS_CODE = M.BODY_GUBUN\r\n"
        "LEFT JOIN TSL15 A ON A.CODE = N.COM_CODE\r\n WHERE ''=''");
    // The conditions are added to a WHERE that already holds a comparison that is true for each
    // row, so both may be missing.
    if (!TXTSMP_NO->Text().trimmed().isEmpty())
        from += QStringLiteral("\r\n AND M.SMP_NO = ") + fnSqlStr(TXTSMP_NO->Text().trimmed());
    if (!TxtCust_CODE->Text().trimmed().isEmpty())
        from += QStringLiteral("\r\n AND N.COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    // The row chosen fills the body part among other boxes, and its click must not clear the page
    // while the remaining values are still arriving.
    filling_ = true;
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("SMP_REQ"), from, QStringLiteral("A"), 0, false,
                    QStringLiteral("E"), 0);
    filling_ = false;
    // Chosen or not, the fabric the boxes then name is shown: the typing over it was saved or let
    // go at the question before the finder.
    const auto filled = [](const QString& t) { return !t.trimmed().isEmpty(); };
    // All four must be filled for there to be a fabric to read. On a new receipt with the finder
    // closed, the number is still empty and the screen stays as it is.
    if (filled(TXTSMP_NO->Text()) && filled(CBOBODY_GUBUN->Text()) && filled(TXTSERL->Text())
        && filled(TXTWS_NAME->Text())) {
        sbMarkSaved();
        sbDataQuery(QStringLiteral("V"));
    }
}

// Works in a fixed order: finish pending edits, gather, check the header, check the look-up pairs,
// ask, compose the fabric name, store, read again. Each exit before the store leaves the database
// untouched and the typed values on the screen, so the clerk can correct them and save again.
void KNTI0205::Data_Save()
{
    // A grid cell still open for editing has not reached the grid yet, and a name typed in a pair
    // box may not have been looked up. Both are settled before the values are gathered below, or
    // the last thing typed would be missing from the save.
    SS2->commitEditors();
    pairs_->settleEdits();
    SampleSave save;
    // A new receipt is numbered at its save whatever its number box holds: the box stands open on
    // a new receipt to type a number to query, and a number typed there and not queried names no
    // receipt to write over.
    save.newReceipt = mode == kInsert || TXTSMP_NO->Text().trimmed().isEmpty();
    save.smpNo = TXTSMP_NO->Text();
    save.header = fnHeaderColumns();
    save.statusChanged = statusChanged != 0;
    // No body part chosen gives an empty text, which the fabric name step further down takes as a
    // sign that no fabric is being saved.
    save.body = CBOBODY_GUBUN->ListIndex() < 0 ? QString() : CBOBODY_GUBUN->Text();
    save.serial = TXTSERL->Text();
    save.fabric = fnFabricColumns();
    // The grid and the three records of what was read are passed as pointers to members, not
    // copied, so they show the screen's state while fnSaveSample runs. The records say whether a
    // fabric stands as read: one that forgetFabricRead has been over is saved as new.
    save.combos = SS2;
    save.headerRead = &mHeaderFields;
    save.fabricRead = &mFabricFields;
    save.combosRead = &mCombosRead;
    save.page = SSTab->TabCaption(SSTab->Tab());
    auto& dialogs = platform::Dialogs::current();
    // The header is checked before the question; the store checks everything again.
    if (const auto refusal = fnSampleHeaderRefusal(save.header)) {
        dialogs.msgBox(refusal->text, platform::MB_OK, refusal->title);
        // The refusal is recognised by its title text. If the title given by fnSampleHeaderRefusal
        // changes, this text has to change with it, or the focus no longer goes to the cancel
        // date.
        if (refusal->title == QStringLiteral("취소일자 누락")) DATCANCEL_DATE->setFocus();
        return;
    }
    // A pair kept from another customer, buyer or fabric class does not belong to this record.
    if (const PairRule* stale = pairs_->fnStaleAtSave()) {
        // In Vietnamese the pair is named by the caption shown beside its boxes, and the sentence is
        // written as the screen's own Vietnamese texts are: a clerk looks for the word he reads.
        static const std::map<QString, TextPair> captions{
            {"buyerTeam", {"바이어 팀", "Division"}},     {"headquarters", {"사업부", "phan cong"}},
            {"division", {"부서", "Bo phan"}},            {"team", {"팀", "Nhom"}},
            {"structure", {"중분류", "Phan loai co ban"}}, {"subStructure", {"소분류", "Phan loai chi tiet"}}};
        // A pair missing from the table is shown by its item name, so the message still says which
        // one is meant.
        const auto caption = captions.find(stale->item);
        dialogs.msgBox(fnWorkText({"%1이(가) 거래처/바이어/분류와 맞지 않습니다. 다시 선택하십시오.",
                                   "%1 khong khop voi khach hang/buyer/phan loai. Hay chon lai."})
                           .arg(caption == captions.end() ? stale->item : fnWorkText(caption->second)),
                       platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        if (auto* box = findChild<QWidget*>(stale->nameBox)) box->setFocus();
        return;
    }
    if (dialogs.msgBox(save.newReceipt ? gsMsg(6) : gsMsg(14), platform::MB_OKCANCEL | platform::MB_QUESTION,
                       save.newReceipt ? QStringLiteral("자료입력") : QStringLiteral("자료수정"))
        != platform::ID_OK) {
        // From here to the return nothing has been written, and statusChanged stays as it is, so a
        // changed status still counts at the next try.
        data::sbStatusLine(gsMsg(save.newReceipt ? 9 : 17));
        // The question given up is a save not made, said as the failed repeat says it.
        dialogs.msgBox(gsMsgNotSaved(), platform::MB_OK, gsMsgSaveFailTitle());
        return;
    }
    // The fabric's name is composed as the save goes on to the fabric (a body part named): a save
    // given up or refused before it leaves the name the clerk typed.
    if (!save.body.trimmed().isEmpty()) {
        // Builds the name from the yarn kind and the two fabric levels as they stand in the boxes,
        // replacing what was typed in the name box.
        TXTWS_NAME->setText(fnSampleFabricName(TXTYARN_GUBUN->Text(), TXTTFS_NAME->Text(), TXTTF_NAME->Text()));
        // The values gathered at the top still hold the old name, so they are collected again
        // after the box has changed.
        save.fabric = fnFabricColumns();
    }
    const std::optional<SavedSample> saved = fnSaveSample(*mDb, save);
    // Without a result the screen keeps its input and its flags; in particular statusChanged is
    // not reset, so the change of status is not lost to the next attempt.
    if (!saved) return;
    // Committed: only now the status change is stamped and forgotten.
    statusChanged = 0;
    rememberedStatus = CBOSMP_STATUS1->Text().trimmed();
    data::sbStatusLine(gsMsg(save.newReceipt ? 7 : 15));
    // A new receipt gets its number in the store, and the fabric's serial comes back with it. Both
    // go into the boxes before the query, which would otherwise look for the empty or outdated
    // number and serial that were sent.
    TXTSMP_NO->setText(saved->smpNo);
    TXTSERL->setText(saved->serial);
    sbMarkSaved();
    sbDataQuery(QStringLiteral("V"));
}

// Deletes the fabric in front, not the receipt as such; the store's answer says whether the
// receipt went with it. Then either a new receipt is started or a remaining fabric is shown.
void KNTI0205::Data_del()
{
    if (TXTSMP_NO->Text().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("접수번호가 누락되었습니다. 삭제되지 않았습니다. "), platform::MB_OK,
                                            QStringLiteral("접수번호 누락"));
        return;
    }
    // A list without a choice gives an empty body part, not its display text, so that the check
    // below can refuse it.
    const FabricKey key{TXTSMP_NO->Text(), CBOBODY_GUBUN->ListIndex() < 0 ? QString() : CBOBODY_GUBUN->Text(), TXTSERL->Text()};
    // A fabric not named (no body part, no serial) is refused before the yarn question: there is
    // nothing the question could be about.
    if (const std::optional<Refusal> refused = fnSampleFabricKeyRefusal(key)) {
        platform::Dialogs::current().msgBox(refused->text, platform::MB_OK, refused->title);
        return;
    }
    // An answer other than Yes ends with the message that the delete was not carried out, naming
    // the page in front.
    if (platform::Dialogs::current().msgBox(QStringLiteral("등록된 원단의 모든 원사정보를 삭제하시겠습니까?"),
                                            platform::MB_YESNO, QStringLiteral("전체원사정보삭제"))
        != platform::ID_YES) {
        const QString caption = SSTab->TabCaption(SSTab->Tab());
        platform::Dialogs::current().msgBox(QStringLiteral("자료삭제(") + caption + QStringLiteral(" )에 실패하였습니다."),
                                            platform::MB_OK, gsMsgSaveFailTitle());
        return;
    }
    const FabricDelete done = fnDeleteSampleFabric(*mDb, key, SSTab->Tab() == 0, &mFabricFields, &mCombosRead,
                                                     SSTab->TabCaption(SSTab->Tab()));
    // A failed delete leaves the screen as it stands and does not reach the message that the data
    // is gone.
    if (done == FabricDelete::Failed) return;
    platform::Dialogs::current().msgBox(QStringLiteral("자료가 삭제 되었습니다. "), platform::MB_OK,
                                        QStringLiteral("삭제완료"));
    sbMarkSaved();
    if (done == FabricDelete::DeletedWithReceipt) {
        // Together with the sbMarkSaved above, this keeps Data_Insert from asking: its reset
        // question is meant for a receipt still shown, and this one no longer exists.
        mode = kInsert;
        Data_Insert();
        return;
    }
    // The receipt stays: it shows one of its remaining fabrics (none: the body part's first).
    TXTSERL->setText(QStringLiteral("0"));
    // The lowest body part and serial come first. If no fabric is left, the serial stays at 0 and
    // the query below goes through the last-serial path, which offers serial 1 for the body part
    // in the box.
    if (mDb->OpenResult(QStringLiteral("SELECT BODY_GUBUN, SERL FROM SMP_REQ WHERE SMP_NO = ? ORDER BY BODY_GUBUN, SERL"),
                        {db::Value(TXTSMP_NO->Text().trimmed().toStdString())})) {
        if (!mDb->EOF()) {
            sbCombo_SelectText(*CBOBODY_GUBUN, mDb->GData(0).trimmed());
            CBOBODY_NAME->setListIndex(CBOBODY_GUBUN->ListIndex());
            TXTSERL->setText(mDb->GData(1).trimmed());
        }
        mDb->MClose();
    }
    sbDataQuery(QStringLiteral("V"));
}

// Makes a follow-up receipt from the stored one and shows it.
void KNTI0205::BTNADD_FREQUENCY_Click()
{
    // The repeat writes a new receipt at once: it asks the save right as the toolbar's Save does.
    if (!fnRightGate(ScreenRight::Save)) return;
    // A receipt that is not stored yet has nothing to repeat, so the button does nothing on it.
    if (mode == kInsert || TXTSMP_NO->Text().trimmed().isEmpty()) return;
    // Asked before the repeat, because the header handed over is gathered from the boxes: what is
    // typed there has to be settled first.
    if (!fnConfirmUnsaved()) return;
    bool cancelled = false;
    // There are three outcomes. Cancelled empties the screen, no result without cancelled leaves
    // it as it is, and a result gives the number to show next.
    const std::optional<RepeatedSample> made = fnRepeatSample(
        *mDb, TXTSMP_NO->Text(), fnHeaderColumns(), cboTG_Gubun->ListIndex() < 0 ? QString() : cboTG_Gubun->Text(), &cancelled);
    if (cancelled) {
        // The repeat's insert given up, or rolled back: the screen starts an empty new receipt.
        sbMarkSaved();
        // Set so that Data_Insert does not ask whether the receipt shown may be reset.
        mode = kInsert;
        Data_Insert();
        return;
    }
    if (!made) return;
    // The fabrics are copied under their serials and body parts: the new receipt shows the copy of
    // the fabric in front.
    TXTSMP_NO->setText(made->smpNo);
    sbMarkSaved();
    sbDataQuery(QStringLiteral("V"));
}

// Switches captions, fonts and lists to the language ticked. It runs on the check box's click and
// at the end of sbNewReceipt, so it must keep the choices on the screen and must not make the
// receipt look changed. That is why it notes the codes, refills under filling_ and then puts codes
// and statusChanged back.
void KNTI0205::Change_lang()
{
    const bool vi = Chk_lang->Value() != 0;
    sbLangRelabel(this, kTexts, vi);
    SSTab->setTabCaption(0, vi ? QStringLiteral("Khai bao loai vai, so kim, kho, ngay giao hang, don gia")
                               : QString::fromUtf8(kPage0));
    SSTab->setTabCaption(1, vi ? QStringLiteral("Khai bao ty le soi va luong vai det the ma mau")
                               : QString::fromUtf8(kPage1));
    // The title belongs to the main window, which may not exist while this screen is used without
    // it; the title is then skipped.
    if (gfrmMain && gfrmMain->SpnTitle) {
        gfrmMain->SpnTitle->setText(vi ? QStringLiteral("KHAI BAO CHI THI CHAY HANG MAU") : QStringLiteral("샘플 작업지시서 등록"));
        QFont font = gfrmMain->SpnTitle->font();
        font.setPointSize(vi ? 12 : 16);
        gfrmMain->SpnTitle->setFont(font);
    }
    // These labels drop from 9 to 7 points for Vietnamese, whose captions are mostly longer than
    // the Korean ones in the same space. The numbers are those handed out in the constructor, so a
    // caption added there shifts this list too.
    static const char* small[] = {"lTitle2",  "lTitle5",  "lTitle12", "lTitle13", "lTitle14", "lTitle16",
                                  "lTitle17", "lTitle18", "lTitle19", "lTitle25", "lTitle26", "lTitle27",
                                  "lTitle32", "lTitle33", "lTitle34", "lTitle35", "lTitle39", "lTitle40"};
    // A name that matches no widget is passed over silently, so a misspelt entry shows up as a
    // label that keeps its size.
    const auto size = [this](const char* name, int points) {
        if (auto* w = findChild<QWidget*>(QLatin1String(name))) {
            QFont font = w->font();
            font.setPointSize(points);
            w->setFont(font);
        }
    };
    for (const char* name : small) size(name, vi ? 7 : 9);
    for (const char* name : {"OPTY", "OPTN", "OPTYARN_INCOME1", "OPTYARN_INCOME2"}) size(name, vi ? 6 : 9);
    for (const char* name : {"btnButton9", "btnButton7"}) size(name, vi ? 7 : 9);
    for (const char* name : {"btnButton8", "btnButton6"}) size(name, vi ? 8 : 9);
    // The names of the status and receipt-method lists follow the language; the shown choices
    // are kept by their codes.
    const QString status = CBOSMP_STATUS->ListIndex() < 0 ? QString() : CBOSMP_STATUS->Text();
    const QString method = CBORECEIPT_METHOD->ListIndex() < 0 ? QString() : CBORECEIPT_METHOD->Text();
    const QString season = CBOSMP_SEASON->ListIndex() < 0 ? QString() : CBOSMP_SEASON->Text();
    const QString type = CBOSMP_TYPE->ListIndex() < 0 ? QString() : CBOSMP_TYPE->Text();
    const QString body = CBOBODY_GUBUN->ListIndex() < 0 ? QString() : CBOBODY_GUBUN->Text();
    const QString group = cboTG_Gubun->ListIndex() < 0 ? QString() : cboTG_Gubun->Text();
    // Choosing the stored status again walks the refilled list, whose names the status list's own
    // click compares with the one shown before: that walk is no change of the status, only a
    // change the clerk made before the switch stays to be dated.
    const int changed = statusChanged;
    // The refill also covers the body part list. Without filling_ its click would clear the page
    // and read a fabric in the middle of a language switch.
    filling_ = true;
    // The refill takes the stored codes added to the lists out with the rest.
    const bool storedShown = !mStoredCodeAdded.empty();
    // The record is emptied instead of calling sbStoredCodesDropped: the refill removes those
    // entries anyway, and a record left behind would have a later drop look for entries that are
    // gone.
    mStoredCodeAdded.clear();
    sbForm_ComboInit();
    for (auto [code, name, value] :
         {std::tuple{CBOSMP_STATUS, CBOSMP_STATUS1, status}, std::tuple{CBORECEIPT_METHOD, CBORECEIPT_METHOD1, method},
          std::tuple{CBOSMP_SEASON, CBOSMP_SEASON1, season}, std::tuple{CBOSMP_TYPE, CBOSMP_TYPE1, type},
          std::tuple{CBOBODY_GUBUN, CBOBODY_NAME, body}, std::tuple{cboTG_Gubun, cboTG_Gubun1, group}}) {
        // Nothing was chosen in this list before the switch, so there is nothing to choose again.
        if (value.isEmpty()) continue;
        sbCombo_SelectText(*code, value);
        name->setListIndex(code->ListIndex());
    }
    // A stored code no list offers comes back as the receipt holds it, its name read again in the
    // new language by the next query.
    if (storedShown) {
        // Just the lists that could not select their code again are added to. Where the code was
        // found, adding the stored one would put it into the list a second time.
        std::vector<StoredCodeChoice> choices;
        for (const StoredCodeChoice& c : fnStoredCodes())
            if (c.codes->ListIndex() < 0) choices.push_back(c);
        sbCombo_ShowStoredCodes(choices, mStoredCodeAdded);
    }
    filling_ = false;
    // Put back after the last list has been set, since choosing the status again above may have
    // run the click that sets it.
    statusChanged = changed;
    // The status click compares names as text, so the remembered name has to be in the language
    // now shown. A Korean name kept here would differ from the Vietnamese text of the same status,
    // and choosing it again would count as a change.
    if (CBOSMP_STATUS1->ListIndex() >= 0) rememberedStatus = CBOSMP_STATUS1->Text().trimmed();
}

// Sums a combination's column after a ratio is typed and writes the sum into the last row.
void KNTI0205::SS2_Change(int col, int row)
{
    // Limits the work to ratio cells. The total row is excluded as well, so writing the total
    // below is not itself taken for a typed ratio.
    if (col < kComboFirstCol || row < kComboYarnFirstRow || row >= SS2->MaxRows()) return;
    const double total = fnComboGrid_ColumnTotal(*SS2, col);
    SS2->SetText(col, SS2->MaxRows(), QString::fromStdString(db::realToText(total)));
    sbComboTotals_Mark(*SS2, kComboFirstCol, kComboYarnFirstRow);
    // The small margin absorbs floating-point error: ratios such as 33.3, 33.3 and 33.4 may add up
    // to a hair above 100 and must not warn, while 100.01 does. The warning changes nothing; the
    // ratio stays as typed.
    if (total > 100.0000001) {
        platform::Dialogs::current().msgBox(QStringLiteral("해당콤보의 합계 비율이 100을 넘습니다. "),
                                            platform::MB_INFORMATION, QStringLiteral("합계비율 초과"));
        SS2->setFocus();
    }
}

// Opens the yarn finder on Enter or F9 in a yarn name cell and then fills in the loss figures
// stored for the chosen yarn.
void KNTI0205::SS2_KeyDown(int& key)
{
    if (key != vbKeyReturn && key != vbKeyF9) return;
    const int col = SS2->ActiveCol(), row = SS2->ActiveRow();
    if (TXTSMP_NO->Text().trimmed().isEmpty() && TXTSERL->Text().trimmed().isEmpty()) return;
    // Only the name column between the first yarn row and the total row takes a yarn.
    if (col != kComboYarnNameCol || row < kComboYarnFirstRow || row >= SS2->MaxRows()) return;
    const QString typed = SS2->GetText(col, row).trimmed();
    // Searches for the typed text anywhere in the name, and an empty cell lists the yarns without
    // narrowing. fnSqlLikeText prepares the text, since it is placed inside a LIKE pattern.
    const QString filter = QStringLiteral(" 1 = 1 AND A.YARN_NAME LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%' ");
    // This finder answers true when it was closed without a choice, the opposite of
    // fnCodeFindMulti, which answers true for a choice.
    if (fnCodeFind_Dic(*SS2, QStringLiteral("원사 검색"), QStringLiteral(" mk_yarn_code as A "), QStringLiteral("a.yarn_code"),
                       QStringLiteral("A.yarn_name"), filter, QStringLiteral("A"), kComboYarnCodeCol, row,
                       QStringLiteral("원사코드"), 0, QStringLiteral("원 사 명"), 35, kComboYarnNameCol, true,
                       QStringLiteral("E"), QStringLiteral("N"), 0))
        return; // closed without a choice
    // The finder, not the clerk's typing, wrote the cells, so the edit is noted by hand. Otherwise
    // HasUserEdits could miss it, and turning the page would read over the new yarn without a
    // question.
    SS2->noteUserEdit();
    const QString code = SS2->GetText(kComboYarnCodeCol, row).trimmed();
    if (code.isEmpty() || TXTSMP_NO->Text().trimmed().isEmpty()) return;
    if (mDb->OpenResult(QStringLiteral("SELECT LOSS_RATIO, LOSS_MAKE FROM SMP_YARN WHERE SMP_NO = ? AND BODY_GUBUN = ? "
                                       "AND SERL = ? AND YARN_CODE = ?"),
                        {db::Value(TXTSMP_NO->Text().trimmed().toStdString()),
                         db::Value(CBOBODY_GUBUN->Text().trimmed().toStdString()),
                         db::Value(std::int64_t(TXTSERL->Text().trimmed().toInt())), db::Value(code.toStdString())})) {
        // A yarn with no stored row for this fabric leaves the loss cells as they are.
        if (!mDb->EOF()) {
            SS2->SetText(kComboLossCol, row, mDb->GData(0));
            SS2->SetText(kComboLossMakeCol, row, mDb->GData(1));
        }
        mDb->MClose();
    }
}

// Deletes the combination in the active column from the stored fabric and loads the grid again.
void KNTI0205::sbComboDelete()
{
    // The grid's own delete buttons write the stored rows at once: each asks the delete right.
    if (!fnRightGate(ScreenRight::Delete)) return;
    const int col = SS2->ActiveCol();
    if (col < kComboFirstCol) return;
    // The grid is read again after the delete: what was typed in it is saved or let go first; a
    // save that read the grid again with another combination in that column deletes nothing.
    const QString no = SS2->GetText(col, 1).trimmed();
    // Row 1 of the column holds the combination's number, and a heading that is empty or not a
    // number ends the delete here. toInt alone gives 0 for such a text, so ok is needed to tell it
    // from a real 0.
    bool ok = false;
    const int nameNo = no.toInt(&ok);
    if (no.isEmpty() || !ok) return;
    if (SS2->HasUserEdits() && !fnConfirmUnsaved()) return;
    if (SS2->GetText(col, 1).trimmed() != no) return;
    if (platform::Dialogs::current().msgBox(QStringLiteral("현재 선택된 콤보를 삭제하시겠습니까?"), platform::MB_YESNO,
                                            QStringLiteral("선택콤보삭제"))
        != platform::ID_YES)
        return;
    // The grid is read again only after a delete that went through. If that read fails, the whole
    // screen is emptied, so that a grid no longer matching the stored rows cannot be saved.
    if (fnComboGrid_DeleteCombo(*mDb, {TXTSMP_NO->Text(), CBOBODY_GUBUN->Text(), TXTSERL->Text()}, nameNo, &mCombosRead))
        if (!sbCombos_Load()) sbNewReceipt();
}

// Deletes the yarn in the active row by its code and not by its row position, so the code is what
// has to be checked before the delete.
void KNTI0205::sbYarnDelete()
{
    if (!fnRightGate(ScreenRight::Delete)) return;
    const int row = SS2->ActiveRow();
    const QString chosen = SS2->GetText(kComboYarnCodeCol, row).trimmed();
    if (chosen.isEmpty()) return;
    if (SS2->HasUserEdits() && !fnConfirmUnsaved()) return;
    // Read a second time, because a save made from the question loads the grid again and may order
    // it differently. If the row held yarn X and now holds Y, the codes differ and nothing is
    // deleted.
    const QString code = SS2->GetText(kComboYarnCodeCol, row).trimmed();
    if (code != chosen) return;
    if (platform::Dialogs::current().msgBox(QStringLiteral("현재 선택된 원사를 삭제하시겠습니까?"), platform::MB_YESNO,
                                            QStringLiteral("선택원사삭제"))
        != platform::ID_YES)
        return;
    // The code was read after the last possible reload, so it names the yarn the clerk sees in the
    // row. The read that follows a successful delete renews mCombosRead together with the grid.
    if (fnComboGrid_DeleteYarn(*mDb, {TXTSMP_NO->Text(), CBOBODY_GUBUN->Text(), TXTSERL->Text()}, code, &mCombosRead))
        if (!sbCombos_Load()) sbNewReceipt();
}
