// The lookups of the requirement logs' condition panel, one set for both twins: customer, buyer
// and team, the style under the customer and the progress at the day, the yarn group and
// thickness under the grade, the colour, other-name and melange finders, and the worksheet (issue
// side) or the customer's contact (receipt side).
#include "queries/yarn/requirement_logs/requirement_log.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"

namespace queries {

StylePair RequirementLog::fnStylePair() const
{
    return {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, NOWDate, CBOGUBUN, {}};
}

YarnGroupPair RequirementLog::fnYarnPair() const
{
    return {CBOYNAME, CBOYCODE, lookups_.grade, txtYARN_GROUP, txtYARN_GROUP1, txtTHICK_NAME, txtTHICK_CODE};
}

QString RequirementLog::fnYarnCodeWhere(int mode) const
{
    // The group and the thickness as shown; the box looked up never narrows its own finder.
    const YarnAttr asked = mode == 1 ? YarnAttr::Colour : mode == 2 ? YarnAttr::Other : YarnAttr::Milange;
    return fnYarnFindWhere({.kind = txtYARN_GROUP,
                            .count = txtTHICK_NAME,
                            .milange = TXTMI,
                            .colour = TXTCOLOR,
                            .other = TXTETC,
                            .customer = TxtCust_CODE,
                            .po = TXTPO_NO},
                           asked, {YarnAttr::Kind, YarnAttr::Count, YarnAttr::Colour, YarnAttr::Milange, YarnAttr::Other});
}

void RequirementLog::sbLookup_BindYarnText()
{
    const struct {
        std::vector<LookupColumnDef>* defs;
        const char* field;
        const char* caption;
        cText* box;
    } columns[] = {{&mDicColor, "COLOR", "칼라", TXTCOLOR}, {&mDicEtc, "ETC", "기타명칭", TXTETC}, {&mDicMI, "MILANGE", "MILANGE", TXTMI}};
    for (const auto& c : columns) {
        c.defs->clear();
        int next = 0;
        sbDic_AddDef(*c.defs, QString::fromLatin1(c.field), QStringLiteral("C"), QString::fromUtf8(c.caption), 30, 0, next, c.box, 1,
                     QString(), true);
    }
}

void RequirementLog::sbLookup_Bind()
{
    sbCustomerBuyerPairs({TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME});
    sbStylePair(fnStylePair());
    sbYarnGroupPairs(fnYarnPair());

    sbLookup_BindYarnText();
    const struct {
        cText* box;
        std::vector<LookupColumnDef>* defs;
        int mode;
    } attrs[] = {{TXTCOLOR, &mDicColor, 1}, {TXTETC, &mDicEtc, 2}, {TXTMI, &mDicMI, 3}};
    for (const auto& a : attrs) {
        const auto find = [this, a] {
            fnCodeFindMulti(*a.defs, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnCodeWhere(a.mode), QStringLiteral("A"), 0,
                            true, QStringLiteral("H"), 0);
        };
        a.box->FindRequest = find;
        // F9 is spent on the finder; Enter opens it too and then goes on to the screen, which
        // moves the focus to the next box as Enter does in every other box of the panel.
        a.box->KeyDown = [find](int& key, int) {
            if (key == vbKeyF9) {
                key = 0;
                find();
            } else if (key == vbKeyReturn) {
                find();
            }
        };
    }

    if (lookups_.wsName)
        sbWorksheetPair({TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, lookups_.wsName, lookups_.wsSerl});
    if (lookups_.contact) {
        // The contacts named on the customer's styles still open.
        sbContactLookup({.code = lookups_.contactKey,
                         .name = lookups_.contact,
                         .customer = TxtCust_CODE,
                         .condition = [this] {
                             return QStringLiteral(" COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                                 + QStringLiteral(" AND ISNULL(IS_OVER, 'N') = 'N' AND RTRIM(ISNULL(CUST_EMP, '')) <> ''");
                         },
                         .table = QStringLiteral("MK_JSTYLE"),
                         .column = QStringLiteral("CUST_EMP")});
    }
}

} // namespace queries
