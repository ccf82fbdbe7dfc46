// The yarn kind, count and mix ratio look-ups of the materials panel.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"
#include "reports/common/condition_lookups.h"
#include "reports/materials/KNTQ0920.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

reports::FinderLook fnLook(const QString& title, const char* mode, const char* field)
{
    // the focus stays in the box after a choice
    return {title, {}, 0, QString::fromLatin1(mode), QString::fromLatin1(field), false};
}

} // namespace

// Called back by the yarn kind look-up each time it needs its condition, so a customer, style or
// dyeing class changed after the wiring still counts.
QString KNTQ0920::fnYarnGroupWhere() const
{
    return reports::fnYarnGroupFilter(TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOYNAME->Text(), CBOYCODE->Text());
}

void KNTQ0920::sbYarnKindLookups_Init()
{
    using Rule = reports::PanelLookup::KeyRule;
    const QString kind = QStringLiteral("사종");
    // Code and name are the same column here, so the code box ends up holding the kind's name.
    // That is why the count and ratio filters can compare txtYARN_GROUP_CODE with YARN_GROUP_NAME.
    mYarnGroup = reports::fnPanelLookup(*txtYARN_GROUP_CODE, *txtYARN_GROUP_NAME,
                                        QStringLiteral("MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE "),
                                        QStringLiteral("A.YARN_GROUP_NAME"), QStringLiteral("A.YARN_GROUP_NAME"), kind, kind, 30,
                                        [this] { return fnYarnGroupWhere(); });
    mYarnGroup.find = mYarnGroup.fallback = fnLook(QStringLiteral("사종 찾기"), "E", "N");

    // the count and the ratio of the chosen yarn kind and dyeing class; customer and style play no part
    const auto groupFilter = [this](const char* lead) {
        // The inner function outlives this call and keeps only the pointer to the lead, so the
        // lead has to be a string literal; the characters of a temporary string would be gone by
        // the time it runs.
        return [this, lead] {
            QString w = QString::fromLatin1(lead) + QStringLiteral("YARN_GROUP_NAME = ") + fnSqlStr(txtYARN_GROUP_CODE->Text().trimmed()) + QStringLiteral(" ")
                + kCrLf;
            // The name box decides whether the dyeing class counts, and the code box gives the
            // value. With kind A and class B chosen the text reads YARN_GROUP_NAME = 'A' AND
            // YARN_GRADE = 'B'; with an empty class name only the first half is left.
            if (!CBOYNAME->Text().trimmed().isEmpty()) w += QStringLiteral(" AND YARN_GRADE = ") + fnSqlStr(CBOYCODE->Text().trimmed()) + QStringLiteral("\n");
            return w;
        };
    };
    const QString thick = QStringLiteral("번수"), ratio = QStringLiteral("혼합율");
    mThick = reports::fnPanelLookup(*txtTHICK_CODE, *txtTHICK_NAME, QStringLiteral("MK_YARN_CODE"), QStringLiteral("THICK"), QStringLiteral("THICK"),
                                    thick, thick, 30, groupFilter("  "));
    mThick.find = fnLook(QStringLiteral("번수 찾기 "), "N", "C");
    mThick.fallback = fnLook(QStringLiteral("번수 찾기"), "N", "C");
    // The code box comes first in the call. For the ratio it is the box whose name ends in 1, the
    // reverse of txtserlna and txtserlna1, where the 1 marks the name.
    mRatio = reports::fnPanelLookup(*txtYARN_RATIO1, *txtYARN_RATIO, QStringLiteral("MK_YARN_CODE"), QStringLiteral("MIX_RATIO"),
                                    QStringLiteral("MIX_RATIO"), ratio, ratio, 30, groupFilter(" "));
    mRatio.find = mRatio.fallback = fnLook(QStringLiteral("혼합율 찾기"), "N", "C");

    for (reports::PanelLookup* l : {&mYarnGroup, &mThick, &mRatio}) {
        l->pair.nameWidth = 0; // one column: the value is its own code
        l->keys = Rule::NoKey;
        reports::sbWirePanelLookup(*l);
    }
    // Count and ratio are filtered by the chosen yarn kind, so these two look-ups are tied to its
    // boxes; the kind's own look-up depends on neither and is left out.
    for (const reports::PanelLookup* l : {&mThick, &mRatio}) reports::sbNeedsYarnGroup(*l, *txtYARN_GROUP_NAME, *txtYARN_GROUP_CODE);
}
