#include "samples/tracking/sample_lookups.h"

#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"

namespace samples {

namespace {

QString filterOf(const std::function<QString()>& f, const SampleLookup& l)
{
    if (f) return f();
    return l.filter ? l.filter() : QString();
}

const SampleFinder& finderOr(const SampleFinder& f, const SampleLookup& l) { return f.title.isEmpty() ? l.own : f; }

// True after a choice.
bool find(cText& codeBox, cText& nameBox, const SampleLookup& l, const SampleFinder& f, QString cond,
          const QString& startsWith)
{
    if (!startsWith.isEmpty()) {
        const QString like = l.nameCol + QStringLiteral(" LIKE '") + fnSqlLikeText(startsWith) + QStringLiteral("%'");
        cond = cond.isEmpty() ? like : cond + QStringLiteral(" AND ") + like;
    }
    const QString before = codeBox.Text();
    const bool closed = fnCodeFind(f.title, l.table, l.codeCol, l.nameCol, cond, QStringLiteral("A"), &codeBox,
                                   f.codeHeader, f.codeWidth, f.nameHeader, f.nameWidth, &nameBox, !f.tab, f.inputMode,
                                   QStringLiteral("N"));
    if (l.afterChange && codeBox.Text() != before) l.afterChange();
    return !closed;
}

} // namespace

bool sbSampleLookupByName(cText& codeBox, cText& nameBox, const SampleLookup& l)
{
    const QString name = nameBox.Text().trimmed();
    const QString before = codeBox.Text();
    if (name.isEmpty() && !l.listsAllWhenBlank) {
        codeBox.setText(QString());
        if (l.afterChange && !before.isEmpty()) l.afterChange();
        return false;
    }
    if (!name.isEmpty()
        && fnCodeToName(codeBox, nameBox, l.table, l.codeCol, l.nameCol, 2, filterOf(l.exactFilter, l)) < 0)
        return false; // the look-up could not run: the boxes stay
    if (name.isEmpty()) codeBox.setText(QString());
    bool spent = false;
    if (codeBox.Text().trimmed().isEmpty()) {
        const SampleFinder& f = finderOr(l.typed, l);
        // A choice moves the focus on once: by the finder's own Tab where it sends one, else by
        // the Enter itself. Closed without a choice, the focus stays in the box.
        spent = !find(codeBox, nameBox, l, f, filterOf(l.narrowFilter, l), name) || f.tab;
    } else if (l.afterChange && codeBox.Text() != before) {
        l.afterChange();
    }
    if (l.focusBack && codeBox.Text().trimmed().isEmpty()) {
        nameBox.setText(QString());
        nameBox.setFocus();
    }
    return spent;
}

void sbSampleLookupPair(cText& codeBox, cText& nameBox, const SampleLookup& l)
{
    nameBox.setIsdicbtn(true);
    nameBox.KeyDown = [&codeBox, &nameBox, l](int& key, int) {
        // Shift, Ctrl or Alt alone type nothing: they begin Shift+Tab back out of the box or a
        // shortcut, and the code chosen stays for the query.
        const bool modifier = key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu;
        if (l.typing == SampleLookup::Typing::ClearsOnKey && !modifier) codeBox.setText(QString());
        if (key == vbKeyReturn) {
            // A finder that placed the focus itself (its Tab after a choice, or the box kept after
            // none) spends the Enter: it must not move the focus once more.
            if (sbSampleLookupByName(codeBox, nameBox, l)) key = 0;
        } else if (key == vbKeyF9) {
            key = 0;
            find(codeBox, nameBox, l, finderOr(l.f9, l), filterOf({}, l), {});
        }
    };
    nameBox.FindRequest = [&codeBox, &nameBox, l] { find(codeBox, nameBox, l, l.own, filterOf({}, l), {}); };
    if (l.leave != SampleLookup::Leave::Nothing)
        nameBox.LostFocus = [&codeBox, &nameBox, l] {
            if (l.leave == SampleLookup::Leave::WhenNoCode
                && (!codeBox.Text().trimmed().isEmpty() || nameBox.Text().trimmed().isEmpty()))
                return;
            sbSampleLookupByName(codeBox, nameBox, l);
        };
    if (l.typing == SampleLookup::Typing::ClearsOnEdit)
        QObject::connect(&nameBox, &QLineEdit::textEdited, &codeBox, [&codeBox] { codeBox.setText(QString()); });
}

} // namespace samples
