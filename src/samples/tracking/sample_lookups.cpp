#include "samples/tracking/sample_lookups.h"

#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"

namespace samples {

namespace {

QString filterOf(const SampleLookup& l) { return l.filter ? l.filter() : QString(); }

void find(cText& codeBox, cText& nameBox, const SampleLookup& l, const QString& startsWith)
{
    QString cond = filterOf(l);
    if (!startsWith.isEmpty()) {
        const QString like = l.nameCol + QStringLiteral(" LIKE '") + fnSqlLikeText(startsWith) + QStringLiteral("%'");
        cond = cond.isEmpty() ? like : cond + QStringLiteral(" AND ") + like;
    }
    const QString before = codeBox.Text();
    const QString beforeName = nameBox.Text();
    const bool closed = fnCodeFind(l.title, l.table, l.codeCol, l.nameCol, cond, QStringLiteral("A"), &codeBox,
                                   l.codeHeader, 10, l.nameHeader, 27, &nameBox, false, QStringLiteral("N"));
    if (closed) {
        // Nothing chosen: the pair stays as it was before the search.
        codeBox.setText(before);
        nameBox.setText(beforeName);
        return;
    }
    if (l.afterChange && codeBox.Text() != before) l.afterChange();
}

} // namespace

void sbSampleLookupByName(cText& codeBox, cText& nameBox, const SampleLookup& l)
{
    const QString name = nameBox.Text().trimmed();
    const QString before = codeBox.Text();
    if (name.isEmpty()) {
        codeBox.setText(QString());
        if (l.afterChange && !before.isEmpty()) l.afterChange();
        return;
    }
    const int found = fnCodeToName(codeBox, nameBox, l.table, l.codeCol, l.nameCol, 2, filterOf(l));
    if (found == 1) {
        if (l.afterChange && codeBox.Text() != before) l.afterChange();
        return;
    }
    if (found < 0) return;
    codeBox.setText(before);
    find(codeBox, nameBox, l, name);
}

void sbSampleLookupPair(cText& codeBox, cText& nameBox, const SampleLookup& l)
{
    nameBox.setIsdicbtn(true);
    nameBox.KeyDown = [&codeBox, &nameBox, l](int& key, int) {
        if (key == vbKeyReturn) {
            sbSampleLookupByName(codeBox, nameBox, l);
        } else if (key == vbKeyF9) {
            key = 0;
            find(codeBox, nameBox, l, {});
        }
    };
    nameBox.FindRequest = [&codeBox, &nameBox, l] { find(codeBox, nameBox, l, {}); };
    QObject::connect(&nameBox, &QLineEdit::textEdited, &codeBox, [&codeBox] { codeBox.setText(QString()); });
}

} // namespace samples
