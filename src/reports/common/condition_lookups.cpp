/*
 * Sets up look-ups that depend on other choices of a panel: descriptors and filter texts for
 * structure and yarn kind, a guard around a pair that needs a yarn kind, and a yarn classification
 * taken from the table or from a finder. The guard keeps the handlers it finds on the name box and
 * calls them from its own, so it must be applied after the pair has been wired. Its handlers hold
 * references to the boxes, which must therefore outlive them.
 */
#include "reports/common/condition_lookups.h"

#include "app/shell/error_box.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace reports {

namespace {

const QString kConditionLineEnd = QStringLiteral("\r\n");

// Used by both Enter and the finder, so the two search the same rows. The text starts with a line
// break and can be put straight behind a FROM clause.
QString fnStructureWhere(const YarnClassBoxes& b)
{
    return QStringLiteral("\r\nWHERE TG_CODE = ") + fnSqlStr(b.item.trimmed()) + QStringLiteral("\r\nAND TF_CODE = ") + fnSqlStr(b.middle.trimmed())
        + QStringLiteral("\r\nAND TFS_CODE = ") + fnSqlStr(b.bottom.trimmed());
}

} // namespace

PanelLookup fnStructureLookup(cText& code, cText& name, const char* table, const char* codeCol, const char* nameCol,
                              std::function<QString()> filter, const char* what)
{
    const QString w = QString::fromUtf8(what);
    PanelLookup l = fnPanelLookup(code, name, QLatin1String(table), QLatin1String(codeCol), QLatin1String(nameCol), w + QStringLiteral(" 코드"),
                                  w + QStringLiteral(" 명"), 9, std::move(filter));
    l.find = {w + QStringLiteral(" 찾기"), {}, 0, QStringLiteral("E"), QStringLiteral("N"), false};
    // The order of the copies matters: the key finder starts as the button's, then gets the
    // trailing blank and the move to the next box, and the fallback is copied after that to carry
    // both. The button's finder keeps neither change.
    l.key = l.find;
    l.key->title += QLatin1Char(' ');
    l.key->tab = true;
    l.fallback = *l.key;
    l.keys = PanelLookup::KeyRule::EveryKey;
    l.emptyGoesOn = true;
    l.leaveTypedOnly = true;
    return l;
}

QString fnYarnGroupFilter(const QString& customer, const QString& style, const QString& gradeName, const QString& gradeCode)
{
    // The constant condition lets each later clause start with AND, whichever of them are present.
    // The aliases A and B must exist in the statement that takes this text.
    QString w = QStringLiteral(" 1 = 1 ") + kConditionLineEnd;
    if (!customer.trimmed().isEmpty()) w += QStringLiteral(" AND B.COM_CODE = ") + fnSqlStr(customer.trimmed()) + QStringLiteral(" ") + kConditionLineEnd;
    // the style key alone: a representative style's own number, its members not consulted
    if (!style.trimmed().isEmpty()) w += QStringLiteral(" AND B.PO_NO = ") + fnSqlStr(style.trimmed()) + QStringLiteral(" ") + kConditionLineEnd;
    // The name decides whether the grade narrows at all; the value compared is the code.
    if (!gradeName.trimmed().isEmpty()) w += QStringLiteral(" AND A.YARN_GRADE = ") + fnSqlStr(gradeCode.trimmed()) + QStringLiteral("\n");
    return w;
}

void sbNeedsYarnGroup(const PanelLookup& l, cText& groupName, cText& groupCode)
{
    cText& code = *l.pair.code;
    cText& name = *l.pair.name;
    // Both the name and the code of the yarn kind must stand, so a name typed without being looked
    // up counts as not chosen.
    const auto chosen = [&groupName, &groupCode, &code, &name] {
        if (!groupName.Text().trimmed().isEmpty() && !groupCode.Text().trimmed().isEmpty()) return true;
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오.     "), platform::MB_OK | platform::MB_INFORMATION,
                                            QStringLiteral("사종 누락"));
        code.setText({});
        name.setText({});
        groupName.setFocus();
        return false;
    };
    const auto find = name.FindRequest;
    name.FindRequest = [chosen, find] {
        if (chosen()) find();
    };
    const auto keyDown = name.KeyDown;
    name.KeyDown = [chosen, keyDown](int& key, int shift) {
        if (!chosen()) {
            // Zeroing the key, which is passed by reference, cancels the keystroke, so nothing is
            // typed into the pair just emptied.
            key = 0;
            return;
        }
        keyDown(key, shift);
    };
    const auto leave = name.LostFocus;
    // Leaving tests quietly instead of calling chosen(), whose message and setFocus would pull the
    // user back while they move elsewhere.
    name.LostFocus = [&groupCode, &name, leave] {
        if (!groupCode.Text().trimmed().isEmpty() && !name.Text().trimmed().isEmpty() && leave) leave();
    };
}

void sbYarnClass_Enter(const YarnClassBoxes& b)
{
    if (b.db.OpenResult(QStringLiteral("SELECT YARN_GUBUN FROM MK_TEXTILE_INFO") + fnStructureWhere(b) + QStringLiteral("\r\nAND YARN_GUBUN = ")
                        + fnSqlStr(b.box.Text().trimmed()))) {
        // one production standard carries it: taken as it stands there
        const bool one = b.db.RecordCount() == 1;
        // The stored text replaces the typed one, and it has to be read before the result is
        // closed.
        if (one) b.box.setText(b.db.GData(0).trimmed());
        b.db.MClose();
        if (one) return;
    } else {
        b.db.MClose();
    }
    // Reached when no standard or several match, or when the query did not open; in each case the
    // user picks.
    sbYarnClass_Find(b);
}

void sbYarnClass_Find(const YarnClassBoxes& b)
{
    if (!fnCodeFindMulti(b.dic, QStringLiteral("자료찾기"), QStringLiteral("MK_TEXTILE_INFO"), QStringLiteral(" FROM MK_TEXTILE_INFO") + fnStructureWhere(b),
                         QStringLiteral("A"), 0, false, QStringLiteral("E"), 0)) {
        b.box.setText({});
        b.box.setFocus();
    }
}

} // namespace reports
