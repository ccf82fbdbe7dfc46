#include "queries/fabric/fabric_conditions.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"

namespace queries {
namespace {

QString trimmedText(const ComboBox* c) { return c ? c->Text().trimmed() : QString(); }
QString trimmedText(const cText* t) { return t ? t->Text().trimmed() : QString(); }

QString groupCondition(const StructureBoxes& b) { return QStringLiteral("TG_CODE = ") + fnSqlStr(trimmedText(b.groupCode)); }

QString structureCondition(const StructureBoxes& b)
{
    return groupCondition(b) + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(trimmedText(b.tfCode));
}

// Every key, F9 and Enter included, empties the code first. F9 opens a finder of its own (its
// title ending in a blank, the focus moving on after a choice); the lookup's own handler takes
// the other keys.
void keyEmptiesCode(const NameLookup& l, const QString& f9NameHeader)
{
    auto after = l.name->KeyDown;
    l.name->KeyDown = [l, f9NameHeader, after](int& key, int shift) {
        l.code->setText({});
        if (key == vbKeyF9) {
            key = 0;
            fnCodeFind(l.narrowTitle, l.table, l.codeCol, l.nameCol, l.condition(), QStringLiteral("A"), l.code, l.codeHeader,
                       l.codeWidth, f9NameHeader, l.nameWidth, l.name, false, l.inputMode, QStringLiteral("N"));
            return;
        }
        if (after) after(key, shift);
    };
}

} // namespace

NameLookup fnStructureLookup(const StructureBoxes& b)
{
    return {.code = b.tfCode,
            .name = b.tfName,
            .table = QStringLiteral("MK_FORMATION"),
            .codeCol = QStringLiteral("TF_CODE"),
            .nameCol = QStringLiteral("TF_NAME"),
            .title = QStringLiteral("중분류 찾기"),
            .narrowTitle = QStringLiteral("중분류 찾기 "),
            .condition = [b] { return groupCondition(b); },
            .codeHeader = QStringLiteral("중분류 코드"),
            .nameHeader = QStringLiteral("중분류 명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

NameLookup fnSubStructureLookup(const StructureBoxes& b)
{
    return {.code = b.tfsCode,
            .name = b.tfsName,
            .table = QStringLiteral("MK_TEXTILE_FORMATION"),
            .codeCol = QStringLiteral("TFS_CODE"),
            .nameCol = QStringLiteral("TFS_NAME"),
            .title = QStringLiteral("소분류 찾기"),
            .narrowTitle = QStringLiteral("소분류 찾기 "),
            .condition = [b] { return structureCondition(b); },
            .codeHeader = QStringLiteral("소분류 코드"),
            .nameHeader = QStringLiteral("소분류 명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

std::vector<ChildPair> fnStructureChildren(const StructureBoxes& b)
{
    return {{b.tfCode, b.tfName, QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"), QStringLiteral("TF_NAME"),
             [b] { return groupCondition(b); },
             // the sub-structure hangs on the structure emptied
             [b] {
                 b.tfsCode->setText({});
                 b.tfsName->setText({});
             }},
            {b.tfsCode, b.tfsName, QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"), QStringLiteral("TFS_NAME"),
             [b] { return structureCondition(b); }}};
}

void sbStructurePairs(const StructureBoxes& b, std::function<void()>* groupChanged)
{
    const NameLookup structure = fnStructureLookup(b), subStructure = fnSubStructureLookup(b);
    sbNameLookup(structure);
    sbNameLookup(subStructure);
    keyEmptiesCode(structure, QStringLiteral("중분류 명"));
    keyEmptiesCode(subStructure, QStringLiteral("소분류"));
    const std::vector<ChildPair> all = fnStructureChildren(b);
    const std::vector<ChildPair> sub{all[1]};
    if (groupChanged) *groupChanged = [all] { sbChildPairsRecheck(all); };
    auto before = b.tfCode->Change;
    b.tfCode->Change = [before, sub] {
        if (before) before();
        sbChildPairsRecheck(sub);
    };
}

NameLookup fnShipToLookup(cText* code, cText* name)
{
    return {.code = code,
            .name = name,
            .table = QStringLiteral("TSL15"),
            .codeCol = QStringLiteral("CODE"),
            .nameCol = QStringLiteral("SNAME"),
            .title = QStringLiteral("출고처 찾기 "),
            .condition = [] { return QString::fromLatin1(kShipToCondition); },
            .codeHeader = QStringLiteral("출고처코드"),
            .nameHeader = QStringLiteral("출고처명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

QString fnContactCondition(const cText* customerCode)
{
    return QStringLiteral("COM_CODE = ") + fnSqlStr(trimmedText(customerCode)) + QStringLiteral(" AND ISNULL(IS_OVER, 'N') = 'N'");
}

ChildPair fnContactUnderCustomer(cText* code, cText* name, cText* customerCode)
{
    return {code, name, QStringLiteral("MK_JSTYLE"), QStringLiteral("CUST_EMP"), QStringLiteral("CUST_EMP"),
            [customerCode] { return fnContactCondition(customerCode); }};
}

} // namespace queries
