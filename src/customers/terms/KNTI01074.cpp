/*
 * Edits the one TSL153 row of a customer. The constructor builds the boxes and fills P,
 * sbForm_FieldInit ties the boxes to columns, and RegistrationScreen runs its query and save cycle
 * over both. The customer code is the key: leaving its box or choosing from its finder starts
 * Data_Query, and the fnDataQuery override handles a customer that has no record. Names come from
 * joined tables, so the aliases a to h must agree between the field list, the search entries,
 * P.findSource and fnJoins.
 */
#include "customers/terms/KNTI01074.h"

#include <QGridLayout>
#include <QLabel>

#include "app/language.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "app/messages.h"
#include "data/binding/form_binding.h"
#include "data/feedback.h"
#include "data/lookups/lookups.h"
#include "platform/dialogs.h"

namespace {

// Serves all six relation lookups. A stored record gets its names through fnJoins by the row's own
// gwan_bulru instead, so a code chosen here shows its name after a later query only while that
// column holds '04'.
const QString kRelationCondition = QStringLiteral("upmugu_code = '10' and bulru_code = '04'");

} // namespace

KNTI01074::KNTI01074() : RegistrationScreen(QStringLiteral("KNTI01074"), QStringLiteral("TSL153"))
{
    setCaption(QStringLiteral("거래처 대표자이력 등록"));
    auto* panel = new xPanel(this);
    const auto box = [panel](const char* name, int width = 0) {
        cText* b = controls::fnTextBox(panel, QString::fromLatin1(name), 0);
        if (width) b->setFixedWidth(width);
        return b;
    };
    const auto date = [panel](const QString& name, const QString& kind) {
        auto* d = new dDate(panel);
        d->setObjectName(name);
        d->setDateKind(kind);
        d->setFixedWidth(kind == QLatin1String("d") ? 110 : 95);
        return d;
    };
    txtcust_code = box("txtcust_code", 70);
    txtcust_code->setIsdicbtn(true);
    txtcust_name = box("txtcust_name");
    txtname = box("txtname");
    datbirth_date = date(QStringLiteral("datbirth_date"), QStringLiteral("d"));
    txtbonjuk = box("txtbonjuk");
    txttel = box("txttel");
    mskpost = new MaskEdBox(panel);
    mskpost->setObjectName(QStringLiteral("mskpost"));
    // With nothing typed this mask reads "___-___", the text the LostFocus handler below takes as
    // no post code and leaves the address alone. Change the two together.
    mskpost->setMask(QStringLiteral("###-###"));
    mskpost->setFixedWidth(80);
    txtaddr1 = box("txtaddr1");
    txtaddr2 = box("txtaddr2");
    txtlhak_code = box("txtlhak_code", 60);
    txtlhak_code->setIsdicbtn(true);
    txtlhak_name = box("txtlhak_name", 120);
    txthakkio_name = box("txthakkio_name");
    // Arrays count from 0, object names and columns from 1: datiryuk_ym[0] is named "datiryuk_ym1"
    // and bound to iryuk_ym1.
    for (int i = 0; i < 6; ++i) {
        datiryuk_ym[i] = date(QStringLiteral("datiryuk_ym%1").arg(i + 1), QStringLiteral("m"));
        txtiryuk_name[i] = controls::fnTextBox(panel, QStringLiteral("txtiryuk_name%1").arg(i + 1), 0);
        txtgwan_code[i] = controls::fnTextBox(panel, QStringLiteral("txtgwan_code%1").arg(i + 1), 0);
        txtgwan_code[i]->setIsdicbtn(true);
        txtgwan_code[i]->setFixedWidth(60);
        txtgwan_name[i] = controls::fnTextBox(panel, QStringLiteral("txtgwan_name%1").arg(i + 1), 0);
        txtgwan_name[i]->setFixedWidth(90);
        txtfamily_name[i] = controls::fnTextBox(panel, QStringLiteral("txtfamily_name%1").arg(i + 1), 0);
    }
    txtchuimi = box("txtchuimi");
    txtpyungga = box("txtpyungga");
    fltjabon_amt = controls::fnNumberBox(panel, QStringLiteral("fltjabon_amt"), 12);
    fltjabon_amt->setFixedWidth(120);

    auto* form = new QGridLayout(panel);
    form->setContentsMargins(12, 12, 12, 12);
    form->setVerticalSpacing(4);
    int r = 0;
    controls::sbFormRow(form, r, 0, QStringLiteral("거래처코드"), controls::fnPairBox(panel, txtcust_code, txtcust_name, 70), 3);
    ++r;
    controls::sbFormRow(form, r, 0, QStringLiteral("성        명"), txtname);
    controls::sbFormRow(form, r++, 1, QStringLiteral("생년월일"), datbirth_date);
    controls::sbFormRow(form, r, 0, QStringLiteral("출  생  지"), txtbonjuk);
    controls::sbFormRow(form, r++, 1, QStringLiteral("전화번호"), txttel);
    controls::sbFormRow(form, r++, 0, QStringLiteral("주       소"), controls::fnPairBox(panel, mskpost, txtaddr1, 80), 3);
    form->addWidget(txtaddr2, r++, 1, 1, 3);
    controls::sbFormRow(form, r++, 0, QStringLiteral("최종학력"),
                       controls::fnPairBox(panel, controls::fnPairBox(panel, txtlhak_code, txtlhak_name, 60), txthakkio_name, 190),
                       3);
    for (int i = 0; i < 6; ++i)
        controls::sbFormRow(form, r++, 0, i == 0 ? QStringLiteral("경     력") : QString(),
                           controls::fnPairBox(panel, datiryuk_ym[i], txtiryuk_name[i], 95), 3);
    controls::sbFormRow(form, r++, 0, QStringLiteral("취미및성격"), txtchuimi, 3);
    controls::sbFormRow(form, r, 0, QStringLiteral("평       가"), txtpyungga);
    // The label gives the unit, 억 (100 million), and nothing in this class converts the amount: 5
    // in the box means 500 million.
    controls::sbFormRow(form, r++, 1, QStringLiteral("자  본  금"),
                       controls::fnPairBox(panel, fltjabon_amt, new QLabel(QStringLiteral("억"), panel), 120));
    for (int i = 0; i < 3; ++i)
        for (int side = 0; side < 2; ++side) {
            // Entries run down the left side, then down the right: i = 1 on side 1 gives m = 4,
            // the fifth entry. Code, relation name and family name must use the same m, as they
            // are one numbered set in the table.
            const int m = i + 3 * side;
            controls::sbFormRow(form, r + i, side, i == 0 && side == 0 ? QStringLiteral("가       족") : QString(),
                               controls::fnPairBox(panel, controls::fnPairBox(panel, txtgwan_code[m], txtgwan_name[m], 60),
                                                  txtfamily_name[m], 155));
        }
    // The loop only adds i to r, so r is still the first family row; r + 3 is the empty row below
    // the three, which takes the spare height.
    form->setRowStretch(r + 3, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(panel);

    P.offered = {BTN_QUERY, BTN_FIND, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT};
    P.resetChecksRights = true;
    P.handOver = CustomerHandOver::Empty;
    P.custCodeBox = txtcust_code;
    P.custNameBox = txtcust_name;
    // The alias a is needed by the search entries a.SName and a.KName of sbForm_DicInit. The
    // condition that always holds lets others follow with "and".
    P.findSource = QStringLiteral(" FROM TSL153 LEFT OUTER JOIN TSL15 a ON a.CODE = TSL153.CUST_CODE where 1 = 1 ");
    // The record finder moves on as the code finders do: a choice, then the focus to the next box.
    P.findStay = false;
    P.findOption = 1;

    txtcust_code->LostFocus = [this] { Data_Query(); };
    sbLookupPair(*txtcust_code, *txtcust_name,
                 {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                  {}, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, QStringLiteral("N"),
                  QStringLiteral("C"), 1, true, [this] { Data_Query(); }});
    sbLookupPair(*txtlhak_code, *txtlhak_name,
                 {QStringLiteral("최종학력코드 찾기 "), QStringLiteral("tcf011"), QStringLiteral("class_code"),
                  QStringLiteral("class_name"), QStringLiteral("upmugu_code = '10' and bulru_code = '32'"),
                  QStringLiteral("최종학력코드"), 10, QStringLiteral("최종학력명"), 27});
    for (int i = 0; i < 6; ++i)
        sbLookupPair(*txtgwan_code[i], *txtgwan_name[i],
                     {QStringLiteral("관계코드 찾기"), QStringLiteral("TCF011"), QStringLiteral("CLASS_code"),
                      QStringLiteral("CLASS_name"), kRelationCondition, QStringLiteral("관계코드"), 10,
                      QStringLiteral("관 계 명"), 27});
    mskpost->LostFocus = [this] {
        if (mskpost->Text() == QLatin1String("___-___")) return;
        fnCodeToName(*mskpost, *txtaddr1, QStringLiteral("TCFZIP"), QStringLiteral("ZIPCODE"),
                     QStringLiteral("SIDO + ' ' + GUGUN + ' ' + DONG"), 1, {});
    };
    txtaddr1->KeyDown = [this](int& key, int) {
        // F9 opens the finder whatever the box holds, Enter only when there is text, so Enter in
        // an empty box keeps its usual action. The key is zeroed before the finder opens so that
        // it is not acted on again afterwards.
        if (key == vbKeyF9 || (key == vbKeyReturn && !txtaddr1->Text().trimmed().isEmpty())) {
            key = 0;
            // A post code chosen: the rest of the address is typed again after it.
            if (!fnZipCodeFind(mskpost, txtaddr1, txtaddr1, false)) txtaddr2->setText({});
        }
    };
    // Offers the customer's daepyo as the name when the focus arrives. Text already in the box is
    // kept, and without a customer code there is nothing to look up. The unparented box below only
    // receives the result and is destroyed when the handler ends.
    txtname->GotFocus = [this] {
        if (!txtname->Text().isEmpty() || txtcust_code->Text().trimmed().isEmpty()) return;
        cText name;
        fnCodeToName(*txtcust_code, name, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("daepyo"), 1);
        txtname->setText(name.Text());
    };
}

// Entries flagged FLD_DISPLAY name columns of joined tables, not of TSL153, so each of their
// aliases needs its join in fnJoins. The career months carry FLD_YEARMONTH because their boxes
// hold no day.
void KNTI01074::sbForm_FieldInit()
{
    sbForm_AddField(mFields, txtcust_code, "cust_code", FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtcust_name, "a.sname", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, txtname, "name", 0, miFieldCnt);
    sbForm_AddField(mFields, datbirth_date, "birth_date", 0, miFieldCnt);
    sbForm_AddField(mFields, txtbonjuk, "bonjuk", 0, miFieldCnt);
    sbForm_AddField(mFields, txttel, "tel", 0, miFieldCnt);
    sbForm_AddField(mFields, mskpost, "post", 0, miFieldCnt);
    sbForm_AddField(mFields, txtaddr1, "addr1", 0, miFieldCnt);
    sbForm_AddField(mFields, txtaddr2, "addr2", 0, miFieldCnt);
    sbForm_AddField(mFields, txtlhak_code, "lhak_code", 0, miFieldCnt);
    sbForm_AddField(mFields, txtlhak_name, "b.class_name", FLD_DISPLAY, miFieldCnt);
    sbForm_AddField(mFields, txthakkio_name, "hakkio_name", 0, miFieldCnt);
    for (int i = 0; i < 6; ++i) {
        sbForm_AddField(mFields, datiryuk_ym[i], QStringLiteral("iryuk_ym%1").arg(i + 1), FLD_YEARMONTH, miFieldCnt);
        sbForm_AddField(mFields, txtiryuk_name[i], QStringLiteral("iryuk_name%1").arg(i + 1), 0, miFieldCnt);
    }
    sbForm_AddField(mFields, txtchuimi, "chuimi", 0, miFieldCnt);
    sbForm_AddField(mFields, txtpyungga, "pyungga", 0, miFieldCnt);
    sbForm_AddField(mFields, fltjabon_amt, "jabon_amt", 0, miFieldCnt);
    for (int i = 0; i < 6; ++i) {
        sbForm_AddField(mFields, txtgwan_code[i], QStringLiteral("gwan_code%1").arg(i + 1), 0, miFieldCnt);
        // The aliases run from c to h for i = 0 to 5, by the same sum as in fnJoins: the third
        // relation name, i = 2, is e.class_name.
        sbForm_AddField(mFields, txtgwan_name[i], QStringLiteral("%1.class_name").arg(QChar(u'c' + i)), FLD_DISPLAY,
                        miFieldCnt);
        sbForm_AddField(mFields, txtfamily_name[i], QStringLiteral("family_name%1").arg(i + 1), 0, miFieldCnt);
    }
}

// Only the customer code is tied to a box; the two names pass nullptr and are searched through the
// join in P.findSource.
void KNTI01074::sbForm_DicInit()
{
    sbDic_AddDef(mDic, "Cust_Code", "C", "거래처코드", 4, 0, miDicCnt, txtcust_code, 1, {}, true);
    sbDic_AddDef(mDic, "a.SName", "C", "거래처명(약어)", 20, 0, miDicCnt, nullptr, 2, {}, false);
    sbDic_AddDef(mDic, "a.KName", "C", "상    호", 30, 0, miDicCnt, nullptr, 3, {}, false);
}

// One row holds six relation codes, each needing its own name, so TCF011 is joined six times
// besides the education. The joins are outer so that a record with an empty or unknown code still
// appears, without that name.
QString KNTI01074::fnJoins() const
{
    QString joins = QStringLiteral(" LEFT OUTER JOIN TSL15 a ON a.code = TSL153.cust_code\r\n"
                                   " LEFT OUTER JOIN TCF011 b ON b.UPMUGU_CODE = '10' AND b.Bulru_Code = TSL153.lhak_bulru "
                                   "AND b.class_code = TSL153.lhak_code\r\n");
    // The first arg fills every %1 with the alias, the second fills %2 with the number: i = 2
    // joins alias e on TSL153.gwan_code3.
    for (int i = 0; i < 6; ++i)
        joins += QStringLiteral(" LEFT OUTER JOIN TCF011 %1 ON %1.UPMUGU_CODE = '10' AND %1.Bulru_Code = "
                                "TSL153.gwan_bulru AND %1.class_code = TSL153.gwan_code%2\r\n")
                     .arg(QChar(u'c' + i))
                     .arg(i + 1);
    return joins;
}

// Adds one case to the base query: the record of A001 is shown, B002 is typed and has none. The
// result is still false then, but the screen is left ready to insert a record for B002.
bool KNTI01074::fnDataQuery(const QString& kind)
{
    // Taken before the base query, which may change the mode and the queried key. Blanks and
    // letter case do not count, so "a001 " typed over the shown A001 is the same customer.
    const bool otherCustomer = msMode == gsModeQuery && kind == QLatin1String("V")
        && txtcust_code->Text().trimmed().compare(msQueriedKey, Qt::CaseInsensitive) != 0;
    if (RegistrationScreen::fnDataQuery(kind)) return true;
    // The shown record is another customer's: what stays in the boxes is a new record of this one,
    // and the status line says this customer has none (a query over a shown record says nothing).
    if (otherCustomer && mbFoundNone) {
        // sbForm_Clear works on all bound fields, the customer's two boxes among them, so their
        // texts are copied first and put back after it.
        const QString code = txtcust_code->Text(), name = txtcust_name->Text();
        sbForm_Clear(mFields);
        txtcust_code->setText(code);
        txtcust_name->setText(name);
        // From here a save adds a row for this customer; staying in query mode would treat the
        // emptied boxes as a change to a shown record.
        msMode = gsModeInsert;
        msQueriedKey.clear();
        // Must follow the refilling of the boxes, so that the code and name put back count as the
        // saved state and not as unsaved input.
        sbMarkSaved();
        data::sbStatusLine(gsMsg(18));
    }
    return false;
}

// Empty dates pass, as none is required. The first bad one ends the check, the birth date before
// the career months, and gets the focus; false keeps the save from going on.
bool KNTI01074::fnBusinessRule()
{
    const auto refuse = [](dDate* box, const QString& text) {
        platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        box->setFocus();
        return false;
    };
    if (!datbirth_date->Text().isEmpty() && !datbirth_date->IsDate())
        return refuse(datbirth_date,
                      fnWorkText({"생년월일(%1)은 1968/07/12 처럼 입력하십시오.", "Ngày sinh (%1): hãy nhập theo dạng 1968/07/12."}).arg(datbirth_date->Text()));
    for (int i = 0; i < 6; ++i)
        if (!datiryuk_ym[i]->Text().isEmpty() && !datiryuk_ym[i]->IsDate())
            return refuse(datiryuk_ym[i], fnWorkText({"%1번째 경력의 년월(%2)은 2015/10 처럼 입력하십시오.", "Năm tháng của kinh nghiệm thứ %1 (%2): hãy nhập theo dạng 2015/10."})
                                              .arg(i + 1)
                                              .arg(datiryuk_ym[i]->Text()));
    return true;
}
