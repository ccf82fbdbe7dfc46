#include "yarn/receipts/code_lookups.h"

#include <QApplication>

#include "app/shell/error_box.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"

namespace yarn {

void sbWirePair(cText* code, cText* name, const PairLookup& p)
{
    if (p.nameOnCodeChange)
        code->Change = [=] { fnTrapped([&] { fnCodeToName(*code, *name, p.table, p.codeCol, p.nameCol, 1); }); };
    const auto find = [=](const QString& title, const QString& condition) {
        fnCodeFind(title, p.table, p.codeCol, p.nameCol, condition, QStringLiteral("A"), code, p.codeCaption, p.codeWidth,
                   p.nameCaption, 27, name, p.stay, p.inputOption, p.searchOption);
    };
    // True when nothing was found or chosen: the name box is emptied and keeps the focus.
    const auto resolve = [=] {
        name->setModified(false);
        const QString typed = name->Text().trimmed();
        if (typed.isEmpty()) {
            if (p.emptyNameEmptiesCode) code->setText({});
            return false;
        }
        const int found = fnCodeToName(*code, *name, p.table, p.codeCol, p.nameCol, 2, p.enterCondition);
        // A look-up that could not run has said so once: the name stays as typed (Enter tries it
        // again), with no finder or emptied box after it for a name nobody could look for.
        if (found != 0) return false;
        if (code->Text().trimmed().isEmpty())
            find(p.findTitle, p.enterCondition + QStringLiteral(" AND ") + p.nameCol + QStringLiteral(" LIKE '")
                                  + fnSqlLikeText(typed) + QStringLiteral("%'"));
        if (!code->Text().trimmed().isEmpty()) return false;
        name->setText({});
        name->setFocus();
        return true;
    };
    name->FindRequest = [=] { fnTrapped([&] { find(p.title, p.f9Condition); }); };
    sbNameEmptiesCode(name, code);
    name->KeyDown = [=](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            fnTrapped([&] { find(p.title, p.f9Condition); });
        } else if (key == vbKeyReturn) {
            bool emptied = false;
            fnTrapped([&] { emptied = resolve(); });
            // A choice in a finder that moves on has taken the focus to the next box already: the
            // Enter takes it no further, or the box after it would be skipped. A name found nowhere
            // leaves the box emptied for the next try: the Enter does not carry the clerk past it.
            if (emptied || (!p.stay && QApplication::focusWidget() != name)) key = 0;
        }
    };
    // Leaving looks up only what the user typed: a name the program showed (a preset, a stored
    // receipt) stays with its code even where the typed-name condition would not find it.
    if (p.resolveOnLeave)
        name->LostFocus = [=] {
            if (name->isModified()) fnTrapped([&] { resolve(); });
        };
}

PairLookup fnCustomerLookup()
{
    return {.table = QStringLiteral("TSL15"), .codeCol = QStringLiteral("CODE"), .nameCol = QStringLiteral("SNAME"),
            .title = QStringLiteral("거래처 찾기 "), .findTitle = QStringLiteral("거래처 찾기 "),
            .codeCaption = QStringLiteral("거래처코드"), .nameCaption = QStringLiteral("거래처명"), .codeWidth = 9,
            .f9Condition = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"), .enterCondition = QStringLiteral("SELL_COM = 'Y'"),
            .inputOption = QStringLiteral("E"), .searchOption = QStringLiteral("N")};
}

} // namespace yarn
