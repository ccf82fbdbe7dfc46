// Reading the statements of sections: the section line itself and its placed items.
#include <QColor>
#include <QRegularExpression>

#include "report/number_format.h"
#include "report/report_parse_util.h"

namespace report::parsing {

namespace {

constexpr double kMaxPlace = 100000; // twips of a large page, and more millimetres than any page has

// A coordinate may be negative, down to -kMaxPlace. `what` names the value in the error that
// toNumber throws when the word is no number or lies outside the range.
double place(const Token& token, const QString& what)
{
    return toNumber(token, what, -kMaxPlace, kMaxPlace);
}

// Zero passes here, so a kind that cannot live with it has to check again, as parseItem does for
// the width of a label or field.
double size(const Token& token, const QString& what)
{
    return toNumber(token, what, 0, kMaxPlace);
}

// Case does not matter, and the error quotes the word as it was typed rather than in its lowered
// form.
Align alignOf(const Token& t)
{
    const QString a = t.text.toLower();
    if (a == QLatin1String("left")) return Align::Left;
    if (a == QLatin1String("center")) return Align::Center;
    if (a == QLatin1String("right")) return Align::Right;
    throw ReportError(QStringLiteral("align is left, center or right, not \"%1\"").arg(t.text));
}

// Works like alignOf, but with its own three words: "center" is refused here and "middle" is
// refused there.
VAlign valignOf(const Token& t)
{
    const QString a = t.text.toLower();
    if (a == QLatin1String("top")) return VAlign::Top;
    if (a == QLatin1String("middle")) return VAlign::Middle;
    if (a == QLatin1String("bottom")) return VAlign::Bottom;
    throw ReportError(QStringLiteral("valign is top, middle or bottom, not \"%1\"").arg(t.text));
}

// The options after an item's places, each allowed once; `allowed` names those the kind takes.
void itemOptions(ItemDef& item, const QList<Token>& t, qsizetype from, const QStringList& allowed, const QString& usage)
{
    QStringList seen;
    // One round reads one option. Options with a value move i once more inside the body, so the
    // loop head lands on an option name each time.
    for (qsizetype i = from; i < t.size(); ++i) {
        // A quoted word turns into an empty name, which none of the `allowed` lists holds. So
        // "bold" in quotes is reported as unexpected and does not switch bold on.
        const QString option = t[i].quoted ? QString() : t[i].text.toLower();
        // This check comes first, so the branches below need not ask which kind of item they
        // serve: `format` on a label stops here.
        if (!allowed.contains(option)) throw ReportError(QStringLiteral("unexpected \"%1\" (%2)").arg(t[i].text, usage));
        if (seen.contains(option)) throw ReportError(QStringLiteral("option %1 is given twice").arg(option));
        seen << option;
        // The three flags leave the round before a value is fetched. Without the `continue`, `bold
        // align right` would take "align" as the value of bold.
        if (option == QLatin1String("bold")) {
            item.bold = true;
            continue;
        }
        if (option == QLatin1String("italic")) {
            item.italic = true;
            continue;
        }
        if (option == QLatin1String("shrink")) {
            item.shrink = true;
            continue;
        }
        // Options from here on take exactly one value. A name standing last, as in `... font`, has
        // none, and reading t[i + 1] would run past the list.
        if (i + 1 >= t.size()) throw ReportError(QStringLiteral("option %1 needs a value (%2)").arg(option, usage));
        // The next word is taken as the value whatever it says: `font bold` hands "bold" to
        // toNumber, which throws.
        const Token& v = t[++i];
        if (option == QLatin1String("align")) item.align = alignOf(v);
        else if (option == QLatin1String("valign")) item.valign = valignOf(v);
        else if (option == QLatin1String("font")) item.fontSize = toNumber(v, QStringLiteral("the font size"), 4, 72);
        else if (option == QLatin1String("format")) {
            // The parsed result is dropped and the item keeps the text as written. Parsing comes
            // first, so an exception from it leaves item.format unchanged.
            NumberFormat::parse(v.text);
            item.format = v.text;
        } else if (option == QLatin1String("border")) item.border = toNumber(v, QStringLiteral("a border"), 0, 5);
        else if (option == QLatin1String("width")) item.lineWidth = toNumber(v, QStringLiteral("a line width"), 0.01, 5);
        else if (option == QLatin1String("padding")) item.padding = toNumber(v, QStringLiteral("the padding"), 0, 20);
        else if (option == QLatin1String("color")) item.color = colorWord(v);
        else if (option == QLatin1String("fill")) item.fill = colorWord(v);
        else if (option == QLatin1String("suppress")) item.suppress = v.text;
    }
}

} // namespace

// Colour names and short forms such as #fff are refused. The result is lowered, so #FFAA00 and
// #ffaa00 come out as the same string.
QString colorWord(const Token& token)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    if (!hex.match(token.text).hasMatch()) throw ReportError(QStringLiteral("a colour is written #rrggbb, not \"%1\"").arg(token.text));
    return token.text.toLower();
}

// The list must hold at least one token, since t[0] is read unchecked. Each branch compares the
// token count before it touches the places, then leaves the remaining words to itemOptions, which
// starts right after the last fixed word. Fields a kind does not set keep the defaults of ItemDef.
ItemDef parseItem(const QList<Token>& t)
{
    static const QStringList textOptions = {QStringLiteral("align"),  QStringLiteral("valign"),  QStringLiteral("font"),
                                            QStringLiteral("bold"),   QStringLiteral("italic"),  QStringLiteral("shrink"),
                                            QStringLiteral("border"), QStringLiteral("padding"), QStringLiteral("color"),
                                            QStringLiteral("fill"),   QStringLiteral("suppress")};
    ItemDef item;
    const QString kind = t[0].text.toLower();
    if (kind == QLatin1String("label") || kind == QLatin1String("field")) {
        // Built before the count check because both that error and the ones from itemOptions show
        // it.
        const QString usage = kind + QStringLiteral(" X Y WIDTH HEIGHT \"%1\" [options]").arg(kind == QLatin1String("label") ? "text" : "formula");
        // Six words are the kind, four numbers and the text, so options begin at index 6.
        if (t.size() < 6) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        item.kind = kind == QLatin1String("label") ? ItemDef::Kind::Label : ItemDef::Kind::Field;
        item.x = place(t[1], QStringLiteral("x"));
        item.y = place(t[2], QStringLiteral("y"));
        item.width = size(t[3], QStringLiteral("a width"));
        item.height = size(t[4], QStringLiteral("a height"));
        item.text = t[5].text;
        // The static list is shared by all calls, so `format` is added to a copy and stays limited
        // to fields.
        QStringList allowed = textOptions;
        if (item.kind == ItemDef::Kind::Field) allowed << QStringLiteral("format");
        itemOptions(item, t, 6, allowed, usage);
        // size() lets 0 through, so the width is checked again. A height of 0 is accepted. Because
        // options are read first, a bad option is reported before a zero width.
        if (item.width <= 0) throw ReportError(QStringLiteral("a %1 needs a width above 0").arg(kind));
    } else if (kind == QLatin1String("line")) {
        const QString usage = QStringLiteral("line X1 Y1 X2 Y2 [width MM] [color #rrggbb] [suppress \"formula\"]");
        if (t.size() < 5) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        item.kind = ItemDef::Kind::Line;
        item.x = place(t[1], QStringLiteral("x1"));
        item.y = place(t[2], QStringLiteral("y1"));
        item.x2 = place(t[3], QStringLiteral("x2"));
        item.y2 = place(t[4], QStringLiteral("y2"));
        // One pair of coordinates must be exactly equal: 10 20 10 80 runs down and passes, 10 20
        // 50 80 differs in both and throws.
        if (item.x != item.x2 && item.y != item.y2) throw ReportError(QStringLiteral("a line runs across or down, not aslant"));
        itemOptions(item, t, 5, {QStringLiteral("width"), QStringLiteral("color"), QStringLiteral("suppress")}, usage);
    } else if (kind == QLatin1String("box")) {
        const QString usage = QStringLiteral("box X Y WIDTH HEIGHT [border MM] [fill #rrggbb] [color #rrggbb] [suppress \"formula\"]");
        if (t.size() < 5) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        item.kind = ItemDef::Kind::Box;
        item.x = place(t[1], QStringLiteral("x"));
        item.y = place(t[2], QStringLiteral("y"));
        item.width = size(t[3], QStringLiteral("a width"));
        item.height = size(t[4], QStringLiteral("a height"));
        // The default has to be set before the options are read, otherwise it would overwrite a
        // given border. `border 0` therefore ends with 0, not 0.2.
        item.border = 0.2;
        itemOptions(item, t, 5, {QStringLiteral("border"), QStringLiteral("fill"), QStringLiteral("color"), QStringLiteral("suppress")}, usage);
    } else if (kind == QLatin1String("image")) {
        const QString usage = QStringLiteral("image X Y WIDTH HEIGHT \"file\" [suppress \"formula\"]");
        if (t.size() < 6) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        item.kind = ItemDef::Kind::Image;
        item.x = place(t[1], QStringLiteral("x"));
        item.y = place(t[2], QStringLiteral("y"));
        item.width = size(t[3], QStringLiteral("a width"));
        item.height = size(t[4], QStringLiteral("a height"));
        // For an image the text field carries the file name. It is only stored here, and the file
        // is not opened.
        item.text = t[5].text;
        itemOptions(item, t, 6, {QStringLiteral("suppress")}, usage);
    } else if (kind == QLatin1String("subreport")) {
        const QString usage = QStringLiteral("subreport X Y WIDTH NAME");
        // The count must match exactly, as a subreport takes no options, not even `suppress`.
        if (t.size() != 5) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        item.kind = ItemDef::Kind::Subreport;
        item.x = place(t[1], QStringLiteral("x"));
        // Read with size(), not place(): unlike the other kinds, a subreport cannot have a
        // negative y.
        item.y = size(t[2], QStringLiteral("y"));
        item.width = size(t[3], QStringLiteral("a width"));
        item.text = t[4].text;
    } else {
        // An "end section" line would end up here too, so the caller has to recognise it before
        // calling.
        throw ReportError(QStringLiteral("unknown statement \"%1\" in a section (label, field, line, box, image, subreport or \"end section\")").arg(t[0].text));
    }
    return item;
}

// t[0] is not looked at, so the caller must already know that this is a section statement. The
// kind is looked up first, because it decides whether a level follows and whether `repeat` is
// allowed.
SectionDef parseSectionStatement(const QList<Token>& t, bool inSubreport)
{
    const QString usage = inSubreport ? QStringLiteral("section header|detail|footer [height H] [suppress \"formula\"]")
                                      : QStringLiteral("section reportheader|pageheader|groupheader N|detail|groupfooter N|pagefooter|summary "
                                                       "[height H] [suppress \"formula\"] [newpagebefore] [newpageafter] [repeat]");
    if (t.size() < 2) throw ReportError(QStringLiteral("usage: %1").arg(usage));
    SectionDef s;
    const QString kind = t[1].text.toLower();
    // Index of the next unread word: options start at 2, or at 3 once a group level has been
    // taken.
    qsizetype i = 2;
    using K = SectionDef::Kind;
    static const QList<std::pair<QString, K>> mainKinds = {
        {QStringLiteral("reportheader"), K::ReportHeader}, {QStringLiteral("pageheader"), K::PageHeader},
        {QStringLiteral("groupheader"), K::GroupHeader},   {QStringLiteral("detail"), K::Detail},
        {QStringLiteral("groupfooter"), K::GroupFooter},   {QStringLiteral("pagefooter"), K::PageFooter},
        {QStringLiteral("summary"), K::Summary}};
    // A subreport's header and footer become ReportHeader and Summary, so they need no kinds of
    // their own.
    static const QList<std::pair<QString, K>> subKinds = {
        {QStringLiteral("header"), K::ReportHeader}, {QStringLiteral("detail"), K::Detail}, {QStringLiteral("footer"), K::Summary}};
    const auto& kinds = inSubreport ? subKinds : mainKinds;
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
    if (it == kinds.end() || t[1].quoted) throw ReportError(QStringLiteral("unknown section \"%1\" (%2)").arg(t[1].text, usage));
    s.kind = it->second;
    if (s.kind == K::GroupHeader || s.kind == K::GroupFooter) {
        // `ok` stays false when no word follows, so a bare `section groupheader` fails just like
        // `groupheader x` or `groupheader 0`. No upper limit is checked here.
        bool ok = false;
        s.level = i < t.size() ? t[i].text.toInt(&ok) : 0;
        if (!ok || s.level < 1) throw ReportError(QStringLiteral("a group section names its group: 1 the outermost (%1)").arg(usage));
        ++i;
    }
    QStringList seen;
    for (; i < t.size(); ++i) {
        const QString option = t[i].quoted ? QString() : t[i].text.toLower();
        if (seen.contains(option)) throw ReportError(QStringLiteral("option %1 is given twice").arg(option));
        seen << option;
        const bool flag = option == QLatin1String("newpagebefore") || option == QLatin1String("newpageafter") || option == QLatin1String("repeat");
        // Inside a subreport the page flags fail this test and fall through to the "unexpected"
        // error.
        if (flag && !inSubreport) {
            if (option == QLatin1String("repeat") && s.kind != K::GroupHeader) throw ReportError(QStringLiteral("only a group header repeats"));
            (option == QLatin1String("newpagebefore") ? s.newPageBefore : option == QLatin1String("newpageafter") ? s.newPageAfter : s.repeat) = true;
        } else if ((option == QLatin1String("height") || option == QLatin1String("suppress")) && i + 1 < t.size()) {
            // `++i` steps over the value. The condition above has made sure that it exists.
            if (option == QLatin1String("height")) s.height = toNumber(t[++i], QStringLiteral("a section's height"), 0, kMaxPlace);
            else s.suppress = t[++i].text;
        } else {
            // Unknown and quoted words arrive here, and so does a `height` or `suppress` that
            // stands last without its value.
            throw ReportError(QStringLiteral("unexpected \"%1\" (%2)").arg(t[i].text, usage));
        }
    }
    return s;
}

} // namespace report::parsing
