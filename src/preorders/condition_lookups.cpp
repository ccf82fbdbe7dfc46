#include "preorders/condition_lookups.h"

#include <QApplication>
#include <QLineEdit>

#include "app/language.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"
#include "preorders/name_lookup.h"

namespace preorders {

namespace {

// The sales teams: the team-level entries whose code begins with 202.
const NameLookup kTeam{QStringLiteral("영업팀 찾기 "), QStringLiteral("THU02"), QStringLiteral("TEAM_CODE"),
                       QStringLiteral("TEAM_NAME"), QStringLiteral(" buseo_level = '3' AND TEAM_CODE LIKE '202%' "),
                       QStringLiteral("영업팀코드"), 9, QStringLiteral("영업팀명"), 27, QStringLiteral("E"), QStringLiteral("N")};
const NameLookup kConsultant{QStringLiteral("상당자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                             QStringLiteral("EMP_KNAME"), QStringLiteral(" USE_OX = '0' "), QStringLiteral("상당자코드"),
                             10, QStringLiteral("상당자명"), 27};

// The buyers with a team whose person in charge belongs to the sales team (any team when none is
// chosen), named as typed so far.
NameLookup buyers(const ConditionBoxes& b)
{
    return {QStringLiteral("바이어 찾기"),  // the button's and F9's; Enter and leaving: fnBuyersTyped
            QStringLiteral("MK_BUYER"),
            QStringLiteral("BUY_CODE"),
            QStringLiteral("BUY_NAME"),
            fnStartsWith(QStringLiteral("BUY_NAME"), b.buyName->Text())
                + QStringLiteral(" AND BUY_CODE IN (SELECT DISTINCT BUY_CODE FROM MK_DIVISION WHERE EMP_CODE IN "
                                 "(SELECT EMP_CODE FROM TCFUSER WHERE ")
                + fnStartsWith(QStringLiteral("TEAM_CODE"), b.teamCode->Text()) + QStringLiteral("))"),
            QStringLiteral("바이어 코드"),
            9,
            QStringLiteral("바이어명"),
            27,
            QStringLiteral("E"),
            QStringLiteral("N")};
}

// The same buyers offered when a typed name is not a buyer's: the finder is titled and headed as
// the clerk has always met it there.
NameLookup fnBuyersTyped(const ConditionBoxes& b)
{
    NameLookup l = buyers(b);
    l.title = QStringLiteral("바이어 찾기 ");
    l.nameHeader = QStringLiteral("바이어 명");
    return l;
}

NameLookup teams(const ConditionBoxes& b)
{
    return {QStringLiteral("바이어 팀 찾기"), QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"),
            QStringLiteral("DIVISION"), QStringLiteral("BUY_CODE = ") + fnSqlStr(b.buyCode->Text().trimmed()),
            QStringLiteral("팀 코드"), 9, QStringLiteral("팀 명"), 27, QStringLiteral("E"), QStringLiteral("N")};
}

// Enter or leaving: the exact name (the buyer among every buyer), else the finder (narrowed to the
// names that begin with the typed one when `byPrefix`).
void resolve(const NameLookup& exact, const NameLookup& finder, bool byPrefix, cText& code, cText& name)
{
    const QString typed = name.Text().trimmed();
    if (typed.isEmpty()) {
        code.setText({});
        return;
    }
    if (!code.Text().trimmed().isEmpty())
        return;
    if (fnCodeToName(code, name, exact.table, exact.codeColumn, exact.nameColumn, 2, exact.filter) <= 0)
        code.setText({});
    if (code.Text().trimmed().isEmpty())
        fnLookupFind(finder, code, name, byPrefix ? fnStartsWith(finder.nameColumn, typed) : QString(), true);
    if (code.Text().trimmed().isEmpty()) {
        name.setText({});
        name.setFocus();
    }
}

void wire(cText* code, cText* name, const std::function<void(bool finderOnly)>& lookup)
{
    QObject::connect(name, &QLineEdit::textEdited, name, [code] { code->setText({}); });
    name->FindRequest = [lookup] { lookup(true); };
    name->KeyDown = [lookup, name](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            lookup(true);
        } else if (key == vbKeyReturn) {
            const bool had = !name->Text().trimmed().isEmpty();
            lookup(false);
            if (had && name->Text().trimmed().isEmpty())
                key = 0; // stays in the emptied box
        }
    };
    name->LostFocus = [lookup] { lookup(false); };
}

} // namespace

void sbWireConditionLookups(const ConditionBoxes& b, bool consultationTeamFinder)
{
    // The consultation query's Enter and leaving open the sales teams with its own code width and
    // finder options.
    NameLookup typedTeam = kTeam;
    if (consultationTeamFinder) {
        typedTeam.codeWidth = 10;
        typedTeam.inputMode = QStringLiteral("N");
        typedTeam.searchField = QStringLiteral("C");
    }
    wire(b.teamCode, b.teamName, [b, typedTeam](bool finderOnly) {
        if (finderOnly)
            fnLookupFind(kTeam, *b.teamCode, *b.teamName, {}, true);
        else
            resolve(kTeam, typedTeam, true, *b.teamCode, *b.teamName);
    });
    wire(b.buyCode, b.buyName, [b](bool finderOnly) {
        const NameLookup all{QStringLiteral("바이어 찾기 "), QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                             QStringLiteral("BUY_NAME"), {}, {}, 9, {}, 27};
        if (finderOnly)
            fnLookupFind(buyers(b), *b.buyCode, *b.buyName, {}, true);
        else
            resolve(all, fnBuyersTyped(b), false, *b.buyCode, *b.buyName);
    });
    wire(b.divCode, b.divName, [b](bool finderOnly) {
        const NameLookup t = teams(b);
        if (finderOnly)
            fnLookupFind(t, *b.divCode, *b.divName, {}, true);
        else
            resolve(t, t, true, *b.divCode, *b.divName);
    });
}

void sbWireConsultantLookup(cText* code, cText* name)
{
    QObject::connect(name, &QLineEdit::textEdited, name, [code] { code->setText({}); });
    name->FindRequest = [code, name] { fnLookupFind(kConsultant, *code, *name, {}, false); };
    name->KeyDown = [code, name](int& key, int) {
        // Every key first drops the code (an arrow too): only a lookup run again says whom the
        // name shown stands for.
        code->setText({});
        if (key == vbKeyF9) {
            key = 0;
            fnLookupFind(kConsultant, *code, *name, {}, false);
        } else if (key == vbKeyReturn) {
            // The exact name, else the finder over the names that begin with it (an empty box:
            // every user in service); a choice there moves on, as the button's does. Enter then
            // moves on as in every other box, once: not again after the choice moved on already.
            const QString typed = name->Text().trimmed();
            const auto exact = [&] {
                return fnCodeToName(*code, *name, kConsultant.table, kConsultant.codeColumn, kConsultant.nameColumn, 2,
                                    kConsultant.filter)
                    > 0;
            };
            if (!typed.isEmpty() && exact() && !code->Text().trimmed().isEmpty()) return;
            code->setText({});
            fnLookupFind(kConsultant, *code, *name, typed.isEmpty() ? QString() : fnStartsWith(kConsultant.nameColumn, typed),
                         false);
            if (QApplication::focusWidget() != name)
                key = 0;
        }
    };
}

bool fnConsultantResolved(cText* code, cText* name)
{
    const QString typed = name->Text().trimmed();
    if (typed.isEmpty()) {
        code->setText({});
        return true;
    }
    if (!code->Text().trimmed().isEmpty())
        return true;
    if (fnCodeToName(*code, *name, kConsultant.table, kConsultant.codeColumn, kConsultant.nameColumn, 2,
                     kConsultant.filter) > 0
        && !code->Text().trimmed().isEmpty())
        return true;
    code->setText({});
    platform::Dialogs::current().msgBox(
        fnWorkText({"상담자 '%1'을(를) 찾을 수 없습니다. 목록(F9)에서 고르거나 지우고 조회하십시오.",
                    "Không tìm thấy người tư vấn '%1'. Hãy chọn trong danh sách (F9) hoặc xóa đi rồi tra cứu."})
            .arg(typed),
        platform::MB_EXCLAMATION, fnWorkText({"상담자 확인", "Kiểm tra người tư vấn"}));
    name->setFocus();
    return false;
}

} // namespace preorders
