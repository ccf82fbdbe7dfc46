#include "data/lookups/name_lookup.h"

#include <memory>

#include "app/language.h"
#include "controls/control_events.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

QString condition(const NameLookup& l) { return l.condition ? l.condition() : QString(); }
// The lookup by a typed name.
NameLookup typedLookup(const NameLookup& l)
{
    NameLookup t = l;
    if (l.enterCondition) t.condition = l.enterCondition;
    return t;
}
QString table(const NameLookup& l) { return l.source ? l.source() : l.table; }

QString narrowed(const NameLookup& l, const QString& typed)
{
    QString c = (l.narrowCondition ? l.narrowCondition() : condition(l)).trimmed();
    const QString like = l.nameCol + QStringLiteral(" LIKE '") + (l.contains ? QStringLiteral("%") : QString())
        + fnSqlLikeText(typed) + QStringLiteral("%'");
    return c.isEmpty() ? like : c + QStringLiteral(" AND ") + like;
}

void openFinder(const NameLookup& l, const QString& title, const QString& cond, bool stay, bool narrow = false)
{
    const QString codeHeader = narrow && !l.narrowCodeHeader.isEmpty() ? l.narrowCodeHeader : l.codeHeader;
    const QString nameHeader = narrow && !l.narrowNameHeader.isEmpty() ? l.narrowNameHeader : l.nameHeader;
    const QString mode = narrow && !l.narrowInputMode.isEmpty() ? l.narrowInputMode : l.inputMode;
    const QString field = narrow && !l.narrowSearchField.isEmpty() ? l.narrowSearchField : l.searchField;
    const int codeWidth = narrow && l.narrowCodeWidth >= 0 ? l.narrowCodeWidth : l.codeWidth;
    const int nameWidth = narrow && l.narrowNameWidth >= 0 ? l.narrowNameWidth : l.nameWidth;
    fnCodeFind(title, table(l), l.codeCol, l.nameCol, cond, QStringLiteral("A"), l.code, codeHeader, codeWidth, nameHeader,
               nameWidth, l.name, stay, mode, field);
}

// Whether the code box holds a code whose own name the name box shows.
bool pairStands(const NameLookup& l) { return fnPairStands(*l.code, *l.name, table(l), l.codeCol, l.nameCol, condition(l)); }

} // namespace

bool fnResolveName(const NameLookup& lookup)
{
    const NameLookup l = typedLookup(lookup);
    const QString typed = l.name->Text().trimmed();
    if (typed.isEmpty()) {
        // A name the user erased clears the pair. A code typed (or left) without its name is
        // looked up: its name shown when the pair allows it, else refused aloud, never dropped
        // behind the user's back (a worker of another team used to vanish from the saved issue).
        const QString code = l.code->Text().trimmed();
        if (code.isEmpty() || l.name->isModified()) {
            l.code->setText({});
            l.name->setModified(false); // the erasure is answered; a code typed later is looked up
            return false;
        }
        fnCodeToName(*l.code, *l.name, table(l), l.codeCol, l.nameCol, 1, condition(l), true);
        if (!l.name->Text().trimmed().isEmpty()) {
            if (l.afterResolve) l.afterResolve();
            return true;
        }
        const QString what = l.codeHeader.isEmpty() ? l.title.trimmed() : l.codeHeader;
        platform::Dialogs::current().msgBox(what + QStringLiteral(" ") + code
                                                + fnWorkText({": 선택할 수 없는 코드입니다.", ": mã này không chọn được."}),
                                            platform::MB_OK | platform::MB_EXCLAMATION, l.title.trimmed());
        l.code->setText({});
        l.code->setFocus();
        return false;
    }
    // A choice of the finder stands, also where Enter looks among other rows than the finder
    // offers (a receiver of another team): leaving the box must not drop it.
    if (!pairStands(l) && !(lookup.enterCondition && pairStands(lookup))) {
        const int found = fnCodeToName(*l.code, *l.name, table(l), l.codeCol, l.nameCol, 2, condition(l), true);
        // Two rows of one name: the clerk chooses which, never the first taken unasked.
        if (l.oneName && found > 1) l.code->setText({});
        if (l.code->Text().trimmed().isEmpty())
            openFinder(l, l.narrowTitle.isEmpty() ? l.title : l.narrowTitle, narrowed(l, typed), l.narrowStay, true);
        if (l.code->Text().trimmed().isEmpty()) {
            l.name->setText({});
            if (!l.holdFocus || !l.holdFocus()) l.name->setFocus();
            return false;
        }
    }
    if (l.afterResolve) l.afterResolve();
    return true;
}

void sbNameLookup(const NameLookup& lookup)
{
    // Leaving the box for the finder it opened must not start a second lookup.
    auto busy = std::make_shared<bool>(false);
    const auto guarded = [busy](const std::function<void()>& f) {
        if (*busy) return;
        *busy = true;
        f();
        *busy = false;
    };
    const auto find = [lookup, guarded] {
        guarded([&] {
            openFinder(lookup, lookup.title, condition(lookup), lookup.stay);
            if (lookup.afterFind) lookup.afterFind();
        });
    };
    lookup.name->FindRequest = find;
    lookup.name->KeyDown = [lookup, find, guarded](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            find();
        } else if (key == vbKeyReturn) {
            guarded([&] {
                const bool typed = !lookup.name->Text().trimmed().isEmpty();
                // A name found nowhere has taken the focus back to its emptied box: the Enter is
                // answered there, and the screen's look at it (Enter moving on) is withdrawn, or
                // the focus would leave the box the clerk is to type into again.
                if (!fnResolveName(lookup) && typed && (!lookup.holdFocus || !lookup.holdFocus())
                    && lookup.name->hasFocus()) {
                    controls::spendKey(key);
                }
            });
        }
    };
    lookup.name->LostFocus = [lookup, guarded] { guarded([&] { fnResolveName(lookup); }); };
    // A query, save or print run from the box (F2, F5, a toolbar click) with a name typed and
    // not yet looked up (its edit emptied the code) would read no party at all: the name is first
    // looked up as leaving the box looks it up. Found, the operation reads its code; found nowhere
    // (the finder closed without a choice, the box emptied), the operation does not run. A box
    // the screen keeps to Enter (leaving looks nothing up) is left as typed, as leaving leaves it.
    lookup.name->Settle = [name = lookup.name, code = lookup.code] {
        if (name->Text().trimmed().isEmpty() || !code->Text().trimmed().isEmpty() || !name->LostFocus) return true;
        name->LostFocus();
        return !name->Text().trimmed().isEmpty();
    };
    sbNameEmptiesCode(lookup.name, lookup.code);
}

std::function<bool()> fnOnceAtATime(std::function<bool()> steps)
{
    auto busy = std::make_shared<bool>(false);
    return [busy, steps = std::move(steps)] {
        if (*busy) return false;
        *busy = true;
        struct Done {
            bool* busy;
            ~Done() { *busy = false; }
        } done{busy.get()};
        return steps();
    };
}

void sbLeaveLooksUpAsEnter(cText* name, controls::LineBox* code, std::function<void()> enter)
{
    auto looked = std::make_shared<QString>(); // the text Enter or leaving last looked up
    name->KeyDown = [name, looked, keysBefore = name->KeyDown](int& key, int shift) {
        if (key == vbKeyReturn) *looked = name->Text().trimmed();
        if (keysBefore) keysBefore(key, shift);
    };
    QObject::connect(name, &QLineEdit::textEdited, name, [looked] { looked->clear(); });
    const auto once = fnOnceAtATime([enter = std::move(enter)] {
        enter();
        return true;
    });
    name->LostFocus = [name, code, looked, once] {
        const QString typed = name->Text().trimmed();
        if (typed.isEmpty() || typed == *looked || !code->Text().trimmed().isEmpty()) return;
        *looked = typed;
        once();
    };
}

void sbStyleFollowsCustomer(controls::LineBox* customerCode, controls::LineBox* styleName, controls::LineBox* styleCode,
                            std::function<void()> changed)
{
    customerCode->Change = [styleName, styleCode, changed = std::move(changed)] {
        styleName->setText({});
        styleCode->setText({});
        if (changed) changed();
    };
}
