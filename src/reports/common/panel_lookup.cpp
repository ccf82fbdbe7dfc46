#include "reports/common/panel_lookup.h"

#include <memory>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "reports/common/report_panel.h"

namespace reports {

namespace {

QString filter(const PanelLookup& l) { return l.pair.condition ? l.pair.condition().trimmed() : QString(); }
QString table(const PanelLookup& l) { return l.source ? l.source() : l.pair.table; }

void openFinder(const PanelLookup& l, const FinderLook& look, const QString& condition)
{
    const NameLookup& p = l.pair;
    fnCodeFind(look.title, table(l), p.codeCol, p.nameCol, condition, QStringLiteral("A"), p.code,
               look.codeHeader.isEmpty() ? p.codeHeader : look.codeHeader,
               look.codeWidth > 0 ? look.codeWidth : p.codeWidth, look.nameHeader.isEmpty() ? p.nameHeader : look.nameHeader,
               p.nameWidth, p.name, !look.tab, look.inputMode, look.searchField);
}

// Runs `f` unless a run of the same pair is under way: leaving the box for the finder it opened
// must not start a second lookup.
using Guard = std::function<void(const std::function<void()>&)>;
Guard fnGuard()
{
    auto busy = std::make_shared<bool>(false);
    return [busy](const std::function<void()>& f) {
        if (*busy) return;
        *busy = true;
        fnTrapped(f);
        *busy = false;
    };
}

} // namespace

void sbPanelLookup_Find(const PanelLookup& l, bool byKey)
{
    const QString before = l.pair.code->Text().trimmed();
    openFinder(l, byKey && l.key ? *l.key : l.find, filter(l));
    if (l.afterFind) l.afterFind(before);
}

bool fnPanelLookup_Enter(const PanelLookup& l)
{
    const NameLookup& p = l.pair;
    const QString before = p.code->Text().trimmed();
    const QString typed = p.name->Text().trimmed();
    if (typed.isEmpty() && !l.emptyGoesOn) {
        p.code->setText({});
        if (l.afterEnter) l.afterEnter(before);
        return false;
    }
    const QString f = filter(l);
    const QString from = table(l);
    if (!typed.isEmpty() && !(l.keepsChoice && fnPairStands(*p.code, *p.name, from, p.codeCol, p.nameCol, f)))
        fnCodeToName(*p.code, *p.name, from, p.codeCol, p.nameCol, 2, f);
    if (p.code->Text().trimmed().isEmpty()) {
        // every other pair matches at the start of the name; the typed text is quoted as a pattern
        const QString like = l.fallbackMatch ? l.fallbackMatch(p.name->Text())
                                             : p.nameCol + QStringLiteral(" LIKE '") + (l.contains ? QStringLiteral("%") : QString())
                                                   + fnSqlLikeText(typed) + QStringLiteral("%'");
        openFinder(l, l.fallback, f.isEmpty() ? like : f + QStringLiteral(" AND ") + like);
    }
    const bool found = !p.code->Text().trimmed().isEmpty();
    if (!found) {
        if (l.missEmptiesName) p.name->setText({});
        if (l.keepFocus && !gbQueryBusy) p.name->setFocus();
    }
    if (l.afterEnter) l.afterEnter(before);
    return found;
}

void sbWirePanelLookup(const PanelLookup& l)
{
    const Guard guarded = fnGuard();
    cText* code = l.pair.code;
    l.pair.name->FindRequest = [l, guarded] { guarded([&] { sbPanelLookup_Find(l, false); }); };
    using Rule = PanelLookup::KeyRule;
    // whatever the keys do, a name the user erased leaves no code behind it: an empty box that still
    // narrowed the report by a hidden code would print other rows than the panel shows
    sbNameEmptiesCode(l.pair.name, code);
    l.pair.name->KeyDown = [l, code, guarded](int& key, int) {
        // a changed name no longer stands for the code it was looked up for
        const bool typing = key != vbKeyTab && key != vbKeyShift && key != vbKeyReturn && key != vbKeyF9;
        if (l.keys == Rule::EveryKey || (l.keys == Rule::Typing && typing)) code->setText({});
        if (key == vbKeyF9) guarded([&] { sbPanelLookup_Find(l, true); });
        if (key == vbKeyReturn) guarded([&] {
            const bool typed = !l.pair.name->Text().trimmed().isEmpty();
            // a name found nowhere, emptied and given the focus back, answers the Enter in its
            // box: the panel's Enter does not move the focus on; so does an empty box whose finder
            // over every entry closed without a choice
            if (!fnPanelLookup_Enter(l) && (typed ? l.missEmptiesName : l.emptyGoesOn) && l.keepFocus && !gbQueryBusy
                && l.pair.name->hasFocus())
                key = 0;
        });
    };
    if (l.onLeave) l.pair.name->LostFocus = [l, code, guarded] {
        if (l.leaveTypedOnly && (!code->Text().trimmed().isEmpty() || l.pair.name->Text().trimmed().isEmpty())) return;
        guarded([&] { fnPanelLookup_Enter(l); });
    };
    else l.pair.name->LostFocus = nullptr;
}

void sbWirePanelCodeBox(const PanelLookup& l, const FinderLook& finder)
{
    l.pair.code->KeyDown = [l, finder](int& key, int) {
        const NameLookup& p = l.pair;
        if (key == vbKeyF9) {
            fnTrapped([&] {
                const QString before = p.code->Text().trimmed();
                openFinder(l, finder, filter(l));
                if (l.afterFind) l.afterFind(before);
            });
        } else if (key == vbKeyReturn) {
            fnTrapped([&] {
                // the name shown stood for the code before it was typed over
                const QString shown = p.name->Text();
                if (p.code->Text().trimmed().isEmpty()) p.name->setText({});
                else fnCodeToName(*p.code, *p.name, table(l), p.codeCol, p.nameCol, 1);
                if (l.afterEnter && p.name->Text() != shown) l.afterEnter(QStringLiteral("\n")); // no code the boxes below belong to
            });
        }
    };
}

void sbNoteBlankName(cText& name, bool& blank)
{
    const auto keyDown = name.KeyDown;
    name.KeyDown = [&name, &blank, keyDown](int& key, int shift) {
        blank = name.Text().trimmed().isEmpty();
        if (keyDown) keyDown(key, shift);
    };
    const auto leave = name.LostFocus;
    name.LostFocus = [&name, &blank, leave] {
        blank = name.Text().trimmed().isEmpty();
        if (leave) leave();
    };
}

PanelLookup fnPanelLookup(cText& code, cText& name, const QString& table, const QString& codeCol, const QString& nameCol,
                          const QString& codeHeader, const QString& nameHeader, int codeWidth, std::function<QString()> filter)
{
    PanelLookup l;
    l.pair.code = &code;
    l.pair.name = &name;
    l.pair.table = table;
    l.pair.codeCol = codeCol;
    l.pair.nameCol = nameCol;
    l.pair.condition = std::move(filter);
    l.pair.codeHeader = codeHeader;
    l.pair.nameHeader = nameHeader;
    l.pair.codeWidth = codeWidth;
    return l;
}

std::function<void(const QString&)> fnEmptiedWithCode(cText& code, cText& first, cText& second)
{
    return [&code, &first, &second](const QString& before) {
        if (code.Text().trimmed() == before) return;
        first.setText({});
        second.setText({});
    };
}

PanelLookup fnReportCustomerLookup(cText& code, cText& name, cText& styleNo, cText& poNo)
{
    PanelLookup l = fnPanelLookup(code, name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), QStringLiteral("거래처코드"),
                                  QStringLiteral("거래처명"), 10, [] { return kReportCustomerFilter; });
    l.find = {QStringLiteral("거래처 찾기 "), {}, 0, QStringLiteral("N"), QStringLiteral("C"), false};
    l.fallback = {QStringLiteral("거래처 찾기 "), {}, 9, QStringLiteral("E"), QStringLiteral("N"), false};
    l.keepsChoice = true;
    // a style belongs to its customer
    l.afterFind = l.afterEnter = fnEmptiedWithCode(code, styleNo, poNo);
    return l;
}

PanelLookup fnReportBuyerLookup(cText& code, cText& name, cText& divisionCode, cText& divisionName)
{
    PanelLookup l = fnPanelLookup(code, name, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"), QStringLiteral("BUY_NAME"),
                                  QStringLiteral("바이어 코드"), QStringLiteral("바이어 명"), 9);
    l.find = {QStringLiteral("바이어 찾기"), QStringLiteral("바이어명"), 0, QStringLiteral("E"), QStringLiteral("N"), false};
    l.fallback = {QStringLiteral("바이어 찾기 "), {}, 0, QStringLiteral("E"), QStringLiteral("N"), false};
    // a buyer division belongs to its buyer
    l.afterFind = l.afterEnter = fnEmptiedWithCode(code, divisionCode, divisionName);
    return l;
}

PanelLookup fnReportDivisionLookup(cText& code, cText& name, cText& buyerCode)
{
    PanelLookup l = fnPanelLookup(code, name, QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"), QStringLiteral("DIVISION"),
                                  QStringLiteral("팀 코드"), QStringLiteral("팀 명"), 9,
                                  [&buyerCode] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(buyerCode.Text().trimmed()); });
    l.find = {QStringLiteral("바이어 팀 찾기"), {}, 0, QStringLiteral("E"), QStringLiteral("N"), false};
    l.fallback = l.find;
    return l;
}

} // namespace reports
