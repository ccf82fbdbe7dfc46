#include "queries/common/conditions.h"

#include <memory>

#include "app/shell/form_title.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"

namespace queries {
namespace {

QString trimmed(const cText* box) { return box ? box->Text().trimmed() : QString(); }
QString trimmed(const ComboBox* box) { return box ? box->Text().trimmed() : QString(); }

// The divisions under the buyer code standing now; a division without a buyer under none.
QString divisionCondition(const cText* buyerCode)
{
    return QStringLiteral("COALESCE(BUY_CODE, '') = ") + fnSqlStr(trimmed(buyerCode));
}

} // namespace

NameLookup fnCustomerLookup(cText* code, cText* name)
{
    return {.code = code,
            .name = name,
            .table = QStringLiteral("TSL15"),
            .codeCol = QStringLiteral("CODE"),
            .nameCol = QStringLiteral("SNAME"),
            .title = QStringLiteral("거래처 찾기 "),
            .condition = [] { return QString::fromLatin1(kCustomerCondition); },
            .codeHeader = QStringLiteral("거래처코드"),
            .nameHeader = QStringLiteral("거래처명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

NameLookup fnBuyerLookup(cText* code, cText* name, int codeWidth)
{
    // The yarn screens' buyer lookup, with the width the query screen gives its code column.
    NameLookup lookup = yarn::fnBuyerLookup(code, name);
    lookup.narrowTitle = QStringLiteral("바이어 찾기 ");
    lookup.codeWidth = codeWidth;
    return lookup;
}

NameLookup fnDivisionLookup(cText* code, cText* name, cText* buyerCode)
{
    // The yarn screens' buyer-team lookup; under an empty buyer it offers the divisions without one.
    NameLookup lookup = yarn::fnBuyerTeamLookup(code, name, buyerCode);
    lookup.condition = [buyerCode] { return divisionCondition(buyerCode); };
    return lookup;
}

ChildPair fnDivisionUnderBuyer(cText* code, cText* name, cText* buyerCode)
{
    return {code, name, QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"), QStringLiteral("DIVISION"),
            [buyerCode] { return divisionCondition(buyerCode); }};
}

void sbBuyerDivisionPairs(cText* buyerCode, cText* buyerName, cText* divCode, cText* divName, int buyerCodeWidth)
{
    sbNameLookup(fnBuyerLookup(buyerCode, buyerName, buyerCodeWidth));
    sbNameLookup(fnDivisionLookup(divCode, divName, buyerCode));
    // A division chosen under one buyer would find nothing under another: it stays only when it
    // is the new buyer's too.
    const std::vector<ChildPair> children{fnDivisionUnderBuyer(divCode, divName, buyerCode)};
    buyerCode->Change = [children] { sbChildPairsRecheck(children); };
}

void sbCustomerChangeLookups(cText* code, cText* name, bool byName, const QString& condition)
{
    // While one box's lookup writes the other, that box's own lookup stays quiet: the name's
    // lookup emptying the code must not come back through the code's lookup and empty the name.
    auto setting = std::make_shared<bool>(false);
    const auto lookup = [code, name, setting, condition](int mode) {
        if (*setting) return;
        *setting = true;
        fnCodeToName(*code, *name, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), mode, condition, true);
        *setting = false;
    };
    code->Change = [lookup] { lookup(1); };
    if (byName) name->Change = [lookup] { lookup(2); };
}

QString fnSalesTeamStatement(const QString& blank)
{
    return QStringLiteral(" SELECT '' AS TEAM_CODE, %1 AS TEAM_NAME \r\n UNION \r\n"
                          " SELECT TEAM_CODE AS TEAM_CODE, TEAM_NAME AS TEAM_NAME \r\n FROM THU02 \r\n"
                          " WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' \r\n ORDER BY TEAM_NAME ")
        .arg(blank.isEmpty() ? QStringLiteral("''") : fnSqlStr(blank));
}

QString fnWarehouseStatement()
{
    // The warehouses' own keys are numbers: the "전체" row's key is one too, so that it sorts
    // among them as a number and not as a text.
    return QStringLiteral(" SELECT '' AS CG_CODE, N'전체' AS CG_NAME, 99 AS SORT_SEQ \r\n UNION \r\n"
                          " SELECT RTRIM(CG_CODE) AS CG_CODE, RTRIM(CG_NAME) AS CG_NAME , SORT_SEQ \r\n FROM MK_CHANGGO \r\n"
                          " WHERE USE_YN = 'Y' \r\n ORDER BY SORT_SEQ ");
}

void sbComboPairFollows(ComboBox* name, ComboBox* code, bool both)
{
    name->Click = [name, code] { code->setListIndex(name->ListIndex()); };
    if (both) code->Click = [name, code] { name->setListIndex(code->ListIndex()); };
}

void sbYarnGroupList(ComboBox* group, ComboBox* companion, QWidget* screen)
{
    sbCombo_FillPair(*companion, *group,
                     QStringLiteral(" SELECT DISTINCT RTRIM(YARN_GROUP_NAME), RTRIM(YARN_GROUP_NAME) FROM MK_YARN_CODE \r\n"
                                    " WHERE 1 = 1 \r\n ORDER BY RTRIM(YARN_GROUP_NAME) \r\n"));
    for (ComboBox* c : {group, companion}) {
        c->setListIndex(-1);
        c->setText({});
    }
    if (screen) sbIME_English(screen);
}

void sbThickList(ComboBox* group, ComboBox* thick, ComboBox* companion, const QString& extra)
{
    const QString g = trimmed(group);
    if (g.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오."), 0, QStringLiteral("사종누락"));
        group->setFocus();
        return;
    }
    sbCombo_FillPair(*companion, *thick,
                     QStringLiteral(" SELECT DISTINCT RTRIM(THICK), RTRIM(THICK) FROM MK_YARN_CODE \r\n WHERE YARN_GROUP_NAME = ")
                         + fnSqlStr(g) + extra + QStringLiteral(" \r\n ORDER BY RTRIM(THICK) \r\n"));
    for (ComboBox* c : {thick, companion}) {
        c->setListIndex(-1);
        c->setText({});
    }
}

TakenConditions fnTakenConditions(const ConditionBoxes& b)
{
    return {trimmed(b.customer), trimmed(b.buyer), trimmed(b.division), trimmed(b.team),
            trimmed(b.warehouse), trimmed(b.yarnGroup), trimmed(b.thick)};
}

} // namespace queries
