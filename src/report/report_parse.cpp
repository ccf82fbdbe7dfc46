// Reading the report file format: one statement per line, a source block, then checks of the
// whole definition that name the line of the offending statement.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include "report/number_format.h"
#include "report/report_check.h"
#include "report/report_format.h"
#include "report/report_source.h"

namespace report {

namespace {

// An error that already names its line.
struct LocatedError : ReportError {
    using ReportError::ReportError;
};

struct Token {
    QString text;
    bool quoted = false;
};

// Splits a statement into bare words and double-quoted texts (with \" \\ \n \r \t escapes).
QList<Token> tokenize(const QString& line)
{
    QList<Token> tokens;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && line[pos].isSpace()) ++pos;
        if (pos >= line.size()) return tokens;
        Token token;
        if (line[pos] != QLatin1Char('"')) {
            const qsizetype start = pos;
            while (pos < line.size() && !line[pos].isSpace()) ++pos;
            token.text = line.mid(start, pos - start);
            tokens << token;
            continue;
        }
        token.quoted = true;
        const qsizetype start = pos++;
        bool closed = false;
        while (pos < line.size() && !closed) {
            const QChar c = line[pos++];
            if (c == QLatin1Char('"')) {
                closed = true;
            } else if (c != QLatin1Char('\\')) {
                token.text += c;
            } else {
                if (pos >= line.size()) break;
                const QChar e = line[pos++];
                switch (e.unicode()) {
                case '"': token.text += QLatin1Char('"'); break;
                case '\\': token.text += QLatin1Char('\\'); break;
                case 'n': token.text += QLatin1Char('\n'); break;
                case 'r': token.text += QLatin1Char('\r'); break;
                case 't': token.text += QLatin1Char('\t'); break;
                default: throw ReportError(QStringLiteral("unknown escape \"\\%1\" in a quoted text").arg(e));
                }
            }
        }
        if (!closed) throw ReportError(QStringLiteral("quoted text without closing quote (column %1)").arg(start + 1));
        if (pos < line.size() && !line[pos].isSpace())
            throw ReportError(QStringLiteral("text right after a closing quote (column %1)").arg(pos + 1));
        tokens << token;
    }
}

double toNumber(const Token& token, const QString& what, double min, double max)
{
    bool ok = false;
    const double d = token.text.toDouble(&ok);
    if (!ok || d < min || d > max)
        throw ReportError(QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"").arg(what).arg(min).arg(max).arg(token.text));
    return d;
}

// Removes the indentation that every non-blank line shares, and blank lines at both ends.
QString dedent(QStringList lines)
{
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    qsizetype indent = -1;
    for (const QString& l : lines) {
        if (l.trimmed().isEmpty()) continue;
        qsizetype n = 0;
        while (n < l.size() && l[n].isSpace()) ++n;
        indent = indent < 0 ? n : std::min(indent, n);
    }
    for (QString& l : lines) l = l.trimmed().isEmpty() ? QString() : l.mid(indent);
    return lines.join(QLatin1Char('\n'));
}

class FileParser {
public:
    explicit FileParser(const QString& text)
    {
        lines_ = text.split(QLatin1Char('\n'));
        for (QString& l : lines_)
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    }

    ReportDefinition run()
    {
        bool sawHeader = false;
        for (line_ = 1; line_ <= lines_.size(); ++line_) {
            const QString& text = lines_[line_ - 1];
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
            QList<Token> tokens;
            try {
                tokens = tokenize(text);
                if (!sawHeader) {
                    fileHeader(tokens);
                    sawHeader = true;
                } else {
                    statement(tokens);
                }
            } catch (const LocatedError&) {
                throw;
            } catch (const ReportError& e) {
                fail(line_, e.message());
            }
        }
        if (!sawHeader) fail(1, QStringLiteral("not a report file: it is empty"));
        check();
        return def_;
    }

private:
    [[noreturn]] static void fail(int line, const QString& message)
    {
        throw LocatedError(QStringLiteral("line %1: %2").arg(line).arg(message));
    }

    void fileHeader(const QList<Token>& t)
    {
        if (t.size() != 2 || t[0].text != QLatin1String("knt-report"))
            throw ReportError(QStringLiteral("not a report file: the first line must be \"knt-report %1\"").arg(kFormatVersion));
        if (t[1].text != QString::number(kFormatVersion))
            throw ReportError(QStringLiteral("report format version %1 is not supported (this program reads %2)").arg(t[1].text).arg(kFormatVersion));
    }

    // A keyword that may appear once; remembers its line for the checks.
    void once(const QString& key)
    {
        if (onceLines_.contains(key))
            throw ReportError(QStringLiteral("\"%1\" is given twice (first on line %2)").arg(key).arg(onceLines_[key]));
        onceLines_[key] = line_;
    }

    static void arity(const QList<Token>& t, qsizetype min, qsizetype max, const QString& usage)
    {
        if (t.size() < min || t.size() > max) throw ReportError(QStringLiteral("usage: %1").arg(usage));
    }

    void statement(const QList<Token>& t)
    {
        const QString key = t[0].quoted ? QString() : t[0].text.toLower();
        if (key == QLatin1String("title") || key == QLatin1String("subtitle") || key == QLatin1String("grandtotal")) {
            arity(t, 2, 2, key + QStringLiteral(" \"text\""));
            once(key);
            (key == QLatin1String("title") ? def_.title : key == QLatin1String("subtitle") ? def_.subtitle : def_.grandTotal) = t[1].text;
        } else if (key == QLatin1String("header") || key == QLatin1String("footer")) {
            lineSlot(t, key == QLatin1String("header") ? def_.header : def_.footer);
        } else if (key == QLatin1String("paper")) {
            arity(t, 2, 2, QStringLiteral("paper A4"));
            once(key);
            const auto it = std::find_if(paperNames().begin(), paperNames().end(),
                                         [&](const QString& p) { return p.compare(t[1].text, Qt::CaseInsensitive) == 0; });
            if (it == paperNames().end())
                throw ReportError(QStringLiteral("unknown paper \"%1\" (known: %2)").arg(t[1].text, paperNames().join(QStringLiteral(", "))));
            def_.paper = *it;
        } else if (key == QLatin1String("orientation")) {
            arity(t, 2, 2, QStringLiteral("orientation portrait|landscape"));
            once(key);
            const QString o = t[1].text.toLower();
            if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
                throw ReportError(QStringLiteral("orientation is portrait or landscape, not \"%1\"").arg(t[1].text));
            def_.orientation = o == QLatin1String("portrait") ? Orientation::Portrait : Orientation::Landscape;
        } else if (key == QLatin1String("margins")) {
            arity(t, 5, 5, QStringLiteral("margins TOP RIGHT BOTTOM LEFT (millimetres)"));
            once(key);
            def_.margins = {toNumber(t[1], QStringLiteral("a margin"), 0, 60), toNumber(t[2], QStringLiteral("a margin"), 0, 60),
                            toNumber(t[3], QStringLiteral("a margin"), 0, 60), toNumber(t[4], QStringLiteral("a margin"), 0, 60)};
        } else if (key == QLatin1String("font")) {
            arity(t, 3, 3, QStringLiteral("font \"FAMILY\" SIZE"));
            once(key);
            def_.fontFamily = t[1].text;
            def_.fontSize = toNumber(t[2], QStringLiteral("the font size"), 4, 36);
        } else if (key == QLatin1String("parameter")) {
            parameter(t);
        } else if (key == QLatin1String("formula")) {
            arity(t, 3, 3, QStringLiteral("formula NAME \"formula text\""));
            checkName(t[1], QStringLiteral("formula"));
            if (const int i = formulaIndex(def_.formulas, t[1].text); i >= 0)
                throw ReportError(QStringLiteral("formula %1 is defined twice (first on line %2)").arg(t[1].text).arg(formulaLines_[i]));
            def_.formulas << FormulaDef{t[1].text, t[2].text};
            formulaLines_ << line_;
        } else if (key == QLatin1String("source")) {
            arity(t, 1, 1, QStringLiteral("source, then the SQL on the following lines, then \"end source\""));
            once(key);
            sourceBlock();
        } else if (key == QLatin1String("column")) {
            column(t);
        } else if (key == QLatin1String("group")) {
            group(t);
        } else if (key == QLatin1String("total")) {
            arity(t, 3, 3, QStringLiteral("total FIELD sum|count|avg|min|max"));
            const QString kind = t[2].text.toLower();
            static const QList<Aggregate> kinds = {Aggregate::Sum, Aggregate::Count, Aggregate::Average, Aggregate::Minimum, Aggregate::Maximum};
            const auto it = std::find_if(kinds.begin(), kinds.end(), [&](Aggregate a) { return aggregateName(a) == kind; });
            if (it == kinds.end()) throw ReportError(QStringLiteral("unknown total \"%1\" (sum, count, avg, min or max)").arg(t[2].text));
            def_.totals << TotalDef{t[1].text, *it};
            totalLines_ << line_;
        } else {
            throw ReportError(QStringLiteral("unknown statement \"%1\"").arg(t[0].text));
        }
    }

    static void checkName(const Token& token, const QString& what)
    {
        static const QRegularExpression valid(QStringLiteral("^[\\w]+$"), QRegularExpression::UseUnicodePropertiesOption);
        if (!valid.match(token.text).hasMatch())
            throw ReportError(QStringLiteral("%1 name \"%2\" may hold only letters, digits and \"_\"").arg(what, token.text));
    }

    void lineSlot(const QList<Token>& t, LineSlots& slot)
    {
        const QString key = t[0].text.toLower();
        arity(t, 3, 3, key + QStringLiteral(" left|center|right \"text\""));
        const QString where = t[1].text.toLower();
        QString* target = where == QLatin1String("left")     ? &slot.left
                          : where == QLatin1String("center") ? &slot.center
                          : where == QLatin1String("right")  ? &slot.right
                                                             : nullptr;
        if (!target) throw ReportError(QStringLiteral("%1 place is left, center or right, not \"%2\"").arg(key, t[1].text));
        once(key + QLatin1Char(' ') + where);
        *target = t[2].text;
    }

    void parameter(const QList<Token>& t)
    {
        const QString usage = QStringLiteral("parameter POSITION NAME [\"prompt\"] [default \"value\"]");
        arity(t, 3, 6, usage);
        const int expected = static_cast<int>(def_.parameters.size()) + 1;
        bool ok = false;
        const int position = t[1].text.toInt(&ok);
        if (!ok || position != expected)
            throw ReportError(QStringLiteral("parameter positions run 1, 2, 3, ... in order: expected %1, not \"%2\"").arg(expected).arg(t[1].text));
        checkName(t[2], QStringLiteral("parameter"));
        bool digitsOnly = false;
        t[2].text.toInt(&digitsOnly);
        if (digitsOnly) throw ReportError(QStringLiteral("parameter name \"%1\" is a number; {?N} already means position N").arg(t[2].text));
        if (parameterPosition(def_.parameters, t[2].text) != 0)
            throw ReportError(QStringLiteral("parameter name %1 is used twice").arg(t[2].text));
        ParameterDef p{position, t[2].text, {}, {}};
        qsizetype i = 3;
        if (i < t.size() && !(t[i].text == QLatin1String("default") && !t[i].quoted)) p.prompt = t[i++].text;
        if (i < t.size()) {
            if (t[i].text != QLatin1String("default") || t[i].quoted || i + 2 != t.size()) throw ReportError(QStringLiteral("usage: %1").arg(usage));
            p.defaultValue = t[i + 1].text;
        }
        def_.parameters << p;
    }

    void sourceBlock()
    {
        sourceLine_ = line_;
        QStringList block;
        for (++line_; line_ <= lines_.size(); ++line_) {
            const QString& l = lines_[line_ - 1];
            if (l.simplified().compare(QLatin1String("end source"), Qt::CaseInsensitive) == 0) {
                def_.source = dedent(block);
                if (def_.source.isEmpty()) fail(sourceLine_, QStringLiteral("the source is empty"));
                sourceFirstLine_ = sourceLine_ + 1;
                while (lines_[sourceFirstLine_ - 1].trimmed().isEmpty()) ++sourceFirstLine_;
                return;
            }
            block << l;
        }
        fail(sourceLine_, QStringLiteral("source without \"end source\""));
    }

    void column(const QList<Token>& t)
    {
        const QString usage = QStringLiteral("column FIELD \"caption\" [width MM] [align left|center|right] [format \"#,##0\"]");
        if (t.size() < 3 || t.size() % 2 == 0) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        ColumnDef c{t[1].text, t[2].text};
        QStringList seen;
        for (qsizetype i = 3; i < t.size(); i += 2) {
            const QString option = t[i].text.toLower();
            if (seen.contains(option)) throw ReportError(QStringLiteral("column option %1 is given twice").arg(option));
            seen << option;
            if (option == QLatin1String("width")) {
                c.width = toNumber(t[i + 1], QStringLiteral("a column width"), 1, 1000);
            } else if (option == QLatin1String("align")) {
                const QString a = t[i + 1].text.toLower();
                if (a == QLatin1String("left")) c.align = Align::Left;
                else if (a == QLatin1String("center")) c.align = Align::Center;
                else if (a == QLatin1String("right")) c.align = Align::Right;
                else throw ReportError(QStringLiteral("align is left, center or right, not \"%1\"").arg(t[i + 1].text));
            } else if (option == QLatin1String("format")) {
                c.format = t[i + 1].text;
                NumberFormat::parse(c.format);
            } else {
                throw ReportError(QStringLiteral("unknown column option \"%1\" (%2)").arg(t[i].text, usage));
            }
        }
        def_.columns << c;
        columnLines_ << line_;
    }

    void group(const QList<Token>& t)
    {
        const QString usage = QStringLiteral("group FIELD [header \"text\"] [footer \"text\"] [newpage]");
        if (t.size() < 2) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        GroupDef g{t[1].text, {}, {}, false};
        QStringList seen;
        for (qsizetype i = 2; i < t.size(); ++i) {
            const QString option = t[i].text.toLower();
            if (seen.contains(option)) throw ReportError(QStringLiteral("group option %1 is given twice").arg(option));
            seen << option;
            if (option == QLatin1String("newpage")) {
                g.newPage = true;
            } else if ((option == QLatin1String("header") || option == QLatin1String("footer")) && i + 1 < t.size()) {
                (option == QLatin1String("header") ? g.header : g.footer) = t[++i].text;
            } else {
                throw ReportError(QStringLiteral("unexpected \"%1\" (%2)").arg(t[i].text, usage));
            }
        }
        def_.groups << g;
        groupLines_ << line_;
    }

    // A template or formula text, checked for its syntax and for references to what the report has.
    void checkTemplate(int line, const QString& text)
    {
        try {
            checkReferences(TextTemplate::parse(text).references(), def_);
        } catch (const ReportError& e) {
            fail(line, e.message());
        }
    }

    // Checks that need the whole file: references between its parts.
    void check()
    {
        int end = static_cast<int>(lines_.size());
        while (end > 1 && lines_[end - 1].trimmed().isEmpty()) --end;
        if (def_.source.isEmpty()) fail(end, QStringLiteral("the report has no source"));
        if (def_.columns.isEmpty()) fail(end, QStringLiteral("the report has no column"));

        const auto onceLine = [&](const QString& key) { return onceLines_.value(key); };
        checkTemplate(onceLine(QStringLiteral("title")), def_.title);
        checkTemplate(onceLine(QStringLiteral("subtitle")), def_.subtitle);
        checkTemplate(onceLine(QStringLiteral("grandtotal")), def_.grandTotal);
        for (const QString& which : {QStringLiteral("header"), QStringLiteral("footer")}) {
            const LineSlots& slot = which == QLatin1String("header") ? def_.header : def_.footer;
            checkTemplate(onceLine(which + QStringLiteral(" left")), slot.left);
            checkTemplate(onceLine(which + QStringLiteral(" center")), slot.center);
            checkTemplate(onceLine(which + QStringLiteral(" right")), slot.right);
        }
        for (int i = 0; i < def_.groups.size(); ++i) {
            checkTemplate(groupLines_[i], def_.groups[i].header);
            checkTemplate(groupLines_[i], def_.groups[i].footer);
        }
        for (int i = 0; i < def_.formulas.size(); ++i) {
            try {
                checkReferences(Formula::parse(def_.formulas[i].text).references(), def_);
            } catch (const ReportError& e) {
                fail(formulaLines_[i], QStringLiteral("formula %1: %2").arg(def_.formulas[i].name, e.message()));
            }
        }
        QString cycle;
        if (const int i = findFormulaCycle(def_.formulas, &cycle); i >= 0)
            fail(formulaLines_[i], QStringLiteral("formula %1 refers to itself: %2").arg(def_.formulas[i].name, cycle));
        for (int i = 0; i < def_.columns.size(); ++i) {
            const QString& field = def_.columns[i].field;
            if (field.startsWith(QLatin1Char('@')) && formulaIndex(def_.formulas, field.mid(1)) < 0)
                fail(columnLines_[i], QStringLiteral("column %1: unknown formula").arg(field));
        }
        QStringList totalled;
        for (int i = 0; i < def_.totals.size(); ++i) {
            const QString field = def_.totals[i].field.toUpper();
            const bool isColumn = std::any_of(def_.columns.begin(), def_.columns.end(),
                                              [&](const ColumnDef& c) { return c.field.toUpper() == field; });
            if (!isColumn) fail(totalLines_[i], QStringLiteral("total of %1: no column shows that field").arg(def_.totals[i].field));
            if (totalled.contains(field)) fail(totalLines_[i], QStringLiteral("column %1 has a second total").arg(def_.totals[i].field));
            totalled << field;
        }
        QList<SourceSlot> sourceSlots;
        try {
            sourceSlots = findSourceSlots(def_.source);
        } catch (const ReportError& e) {
            fail(sourceLine_, e.message());
        }
        for (const SourceSlot& slot : sourceSlots) {
            try {
                checkReferences({slot.reference}, def_);
            } catch (const ReportError& e) {
                fail(sourceFirstLine_ + static_cast<int>(def_.source.left(slot.start).count(QLatin1Char('\n'))), e.message());
            }
        }
    }

    QStringList lines_;
    int line_ = 0;
    ReportDefinition def_;
    QMap<QString, int> onceLines_;
    QList<int> formulaLines_, columnLines_, groupLines_, totalLines_;
    int sourceLine_ = 0;
    int sourceFirstLine_ = 0;
};

} // namespace

ReportDefinition parseReport(const QString& text)
{
    return FileParser(text).run();
}

ReportDefinition loadReportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("%1: cannot open the report file (%2)").arg(path, file.errorString()));
    try {
        return parseReport(QString::fromUtf8(file.readAll()));
    } catch (const ReportError& e) {
        throw ReportError(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), e.message()));
    }
}

} // namespace report
