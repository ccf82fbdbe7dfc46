// Reading the report file format: one statement per line, a source block, then checks of the
// whole definition that name the line of the offending statement.
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>

#include "platform/text_file.h"
#include "report/number_format.h"
#include "report/report_check.h"
#include "report/report_format.h"
#include "report/report_parse_util.h"
#include "report/report_source.h"

namespace report {

namespace {

using parsing::LocatedError;
using parsing::Token;
using parsing::tokenize;
using parsing::toNumber;
using parsing::dedent;

constexpr auto kEndMarker = "end report";

// Stamps every line of a base's part with the base's file, so that a variant's messages name it.
void stampFile(FileLine& line, const QString& file)
{
    if (line.file.isEmpty()) line.file = file;
}

void stampSections(QList<SectionDef>& sections, const QString& file)
{
    for (SectionDef& section : sections) {
        stampFile(section.line, file);
        for (ItemDef& item : section.items) stampFile(item.line, file);
    }
}

void stampDefinition(ReportDefinition& d, const QString& file)
{
    for (ParameterDef& p : d.parameters) stampFile(p.line, file);
    for (FormulaDef& f : d.formulas) stampFile(f.line, file);
    stampFile(d.sourceLine, file);
    stampFile(d.sourceFirstLine, file);
    for (SourceDef& source : d.sources) {
        stampFile(source.line, file);
        stampFile(source.firstSqlLine, file);
    }
    for (GroupDef& g : d.groups) stampFile(g.line, file);
    stampSections(d.sections, file);
    for (SubreportDef& sub : d.subreports) {
        stampFile(sub.line, file);
        stampSections(sub.sections, file);
    }
}

class FileParser {
public:
    // `chain`: the ids of the variants whose bases are being read, the outermost first (cycles).
    FileParser(const QString& text, const ReportLoader& loader, const QStringList& chain) : loader_(loader), chain_(chain)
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
                if (!section_ && !subreport_) ++statements_;
                if (ended_) {
                    throw ReportError(QStringLiteral("a statement after \"%1\" (line %2)").arg(QLatin1String(kEndMarker)).arg(endLine_));
                } else if (!sawHeader) {
                    fileHeader(tokens);
                    sawHeader = true;
                } else if (section_) {
                    sectionStatement(tokens);
                } else if (subreport_) {
                    subreportStatement(tokens);
                } else {
                    statement(tokens);
                }
            } catch (const LocatedError&) {
                throw;
            } catch (const ReportTextError&) {
                throw;
            } catch (const ReportError& e) {
                fail(line_, e.message());
            }
        }
        if (!sawHeader) fail(1, QStringLiteral("not a report file: it is empty"));
        if (!ended_) {
            int last = static_cast<int>(lines_.size());
            while (last > 1 && lines_[last - 1].trimmed().isEmpty()) --last;
            const QString open = section_ ? QStringLiteral(" (the section of line %1 is still open)").arg(section_->line.number)
                                 : subreport_ ? QStringLiteral(" (the subreport of line %1 is still open)").arg(subreport_->line.number)
                                              : QString();
            fail(last, QStringLiteral("the file ends without \"%1\": it was cut short%2").arg(QLatin1String(kEndMarker), open));
        }
        if (!baseFile_.isEmpty()) checkOverBase();
        check();
        return def_;
    }

private:
    [[noreturn]] static void fail(int line, const QString& message)
    {
        throw LocatedError(QStringLiteral("line %1: %2").arg(line).arg(message));
    }

    [[noreturn]] static void fail(const FileLine& line, const QString& message)
    {
        throw LocatedError(QStringLiteral("%1: %2").arg(linePlace(line), message));
    }

    FileLine here() const { return FileLine{line_, {}}; }

    // "base ID": the variant starts as its base, read (and resolved in turn) through the loader.
    void base(const QList<Token>& t)
    {
        arity(t, 2, 2, QStringLiteral("base REPORT_ID"));
        if (statements_ != 2) throw ReportError(QStringLiteral("\"base\" must be the second statement, right after \"knt-report %1\"").arg(kFormatVersion));
        checkName(t[1], QStringLiteral("base"));
        const QString id = t[1].text.toUpper();
        if (!chain_.isEmpty() && chain_.back() == id) throw ReportError(QStringLiteral("base %1: a report cannot be its own base").arg(id));
        if (chain_.contains(id))
            throw ReportError(QStringLiteral("base %1: the bases make a cycle (%2 -> %1)").arg(id, chain_.mid(chain_.indexOf(id)).join(QStringLiteral(" -> "))));
        std::optional<ReportSource> found;
        if (loader_) found = loader_(id);
        if (!found) throw ReportError(QStringLiteral("base %1: there is no report file %1.RPT beside this one").arg(id));
        FileParser parser(found->text, loader_, chain_ + QStringList{id});
        try {
            def_ = parser.run();
        } catch (const ReportTextError&) {
            throw;
        } catch (const ReportError& e) {
            throw ReportError(QStringLiteral("base %1: %2: %3").arg(id, found->fileName, e.message()));
        }
        baseFile_ = found->fileName;
        stampDefinition(def_, baseFile_);
        for (auto it = parser.onceLines_.begin(); it != parser.onceLines_.end(); ++it) {
            FileLine l = it.value();
            stampFile(l, baseFile_);
            onceLines_[it.key()] = l;
        }
        const auto stamped = [&](QList<FileLine> lines) {
            for (FileLine& l : lines) stampFile(l, baseFile_);
            return lines;
        };
        formulaLines_ = stamped(parser.formulaLines_);
        columnLines_ = stamped(parser.columnLines_);
        headingLines_ = stamped(parser.headingLines_);
        groupLines_ = stamped(parser.groupLines_);
        totalLines_ = stamped(parser.totalLines_);
    }

    // A variant's columns, sections and groups replace its base's as whole lists: the first line
    // of a kind that the variant gives clears the base's.
    template <typename T>
    void replaceList(bool& given, QList<T>& list, QList<FileLine>* lines)
    {
        if (baseFile_.isEmpty() || given) return;
        given = true;
        list.clear();
        if (lines) lines->clear();
    }

    // A variant's columns need a table base, its sections a document base.
    void checkOverBase()
    {
        if (firstColumn_ > 0)
            for (const SectionDef& s : def_.sections)
                if (!s.line.file.isEmpty())
                    fail(firstColumn_, QStringLiteral("columns over a document base: %1 has sections (%2)").arg(baseFile_, linePlace(s.line)));
        if (firstSection_ > 0 && firstColumn_ == 0 && !def_.columns.isEmpty())
            fail(firstSection_, QStringLiteral("sections over a table base: %1 has columns (%2)").arg(baseFile_, linePlace(columnLines_.value(0))));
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
        if (onceLines_.contains(key) && onceLines_[key].file.isEmpty())
            throw ReportError(QStringLiteral("\"%1\" is given twice (first on line %2)").arg(key).arg(onceLines_[key].number));
        onceLines_[key] = here();
    }

    static void arity(const QList<Token>& t, qsizetype min, qsizetype max, const QString& usage)
    {
        if (t.size() < min || t.size() > max) throw ReportError(QStringLiteral("usage: %1").arg(usage));
    }

    void statement(const QList<Token>& t)
    {
        const QString key = t[0].quoted ? QString() : t[0].text.toLower();
        if (t.size() == 2 && key == QLatin1String("end") && t[1].is("report")) {
            ended_ = true;
            endLine_ = line_;
        } else if (key == QLatin1String("base")) {
            base(t);
        } else if (key == QLatin1String("units")) {
            arity(t, 2, 2, QStringLiteral("units mm|twips"));
            once(key);
            if (t[1].is("mm")) def_.units = Units::Millimetres;
            else if (t[1].is("twips")) def_.units = Units::Twips;
            else throw ReportError(QStringLiteral("units are mm or twips, not \"%1\"").arg(t[1].text));
        } else if (key == QLatin1String("section")) {
            SectionDef s = parsing::parseSectionStatement(t, false);
            s.line.number = line_;
            if (firstSection_ == 0) firstSection_ = line_;
            section_ = &def_.sections[insertSection(s)];
        } else if (key == QLatin1String("subreport")) {
            if (t.size() != 4 || !t[2].is("source")) throw ReportError(QStringLiteral("usage: subreport NAME source SOURCE"));
            checkName(t[1], QStringLiteral("subreport"));
            if (subreportIndex(def_, t[1].text) >= 0) throw ReportError(QStringLiteral("subreport %1 is defined twice").arg(t[1].text));
            def_.subreports << SubreportDef{t[1].text, t[3].text, {}, {line_}};
            subreport_ = &def_.subreports.back();
        } else if (key == QLatin1String("title") || key == QLatin1String("subtitle") || key == QLatin1String("grandtotal")) {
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
            if (const int i = formulaIndex(def_.formulas, t[1].text); i >= 0) {
                if (formulaLines_[i].file.isEmpty())
                    throw ReportError(QStringLiteral("formula %1 is defined twice (first on line %2)").arg(t[1].text).arg(formulaLines_[i].number));
                // A variant's formula replaces its base's of that name, in its place.
                def_.formulas[i] = FormulaDef{def_.formulas[i].name, t[2].text, here()};
                formulaLines_[i] = here();
            } else {
                def_.formulas << FormulaDef{t[1].text, t[2].text, here()};
                formulaLines_ << here();
            }
        } else if (key == QLatin1String("source")) {
            source(t);
        } else if (key == QLatin1String("column")) {
            column(t);
        } else if (key == QLatin1String("heading")) {
            arity(t, 4, 4, QStringLiteral("heading FIRST_FIELD LAST_FIELD \"caption\""));
            replaceList(headingsGiven_, def_.headings, &headingLines_);
            def_.headings << HeadingDef{t[1].text, t[2].text, t[3].text};
            headingLines_ << here();
        } else if (key == QLatin1String("group")) {
            group(t);
        } else if (key == QLatin1String("total")) {
            arity(t, 3, 6, QStringLiteral("total FIELD sum|count|avg|min|max, or total FIELD ratio NUMERATOR DENOMINATOR [SCALE]"));
            const QString kind = t[2].text.toLower();
            static const QList<Aggregate> kinds = {Aggregate::Sum, Aggregate::Count, Aggregate::Average, Aggregate::Minimum, Aggregate::Maximum, Aggregate::Ratio};
            const auto it = std::find_if(kinds.begin(), kinds.end(), [&](Aggregate a) { return aggregateName(a) == kind; });
            if (it == kinds.end()) throw ReportError(QStringLiteral("unknown total \"%1\" (sum, count, avg, min, max or ratio)").arg(t[2].text));
            TotalDef total{t[1].text, *it};
            if (*it == Aggregate::Ratio) {
                arity(t, 5, 6, QStringLiteral("total FIELD ratio NUMERATOR DENOMINATOR [SCALE]"));
                total.numerator = t[3].text;
                total.denominator = t[4].text;
                if (t.size() == 6) {
                    bool ok = false;
                    total.scale = t[5].text.toDouble(&ok);
                    if (!ok || !std::isfinite(total.scale)) throw ReportError(QStringLiteral("ratio scale \"%1\" is not a number").arg(t[5].text));
                }
            } else {
                arity(t, 3, 3, QStringLiteral("total FIELD sum|count|avg|min|max"));
            }
            replaceList(totalsGiven_, def_.totals, &totalLines_);
            def_.totals << total;
            totalLines_ << here();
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
        // A variant's parameter replaces its base's of that position; new ones follow on.
        const bool replacing = ok && position >= 1 && position < expected && !def_.parameters[position - 1].line.file.isEmpty();
        if (!replacing && (!ok || position != expected))
            throw ReportError(QStringLiteral("parameter positions run 1, 2, 3, ... in order: expected %1, not \"%2\"").arg(expected).arg(t[1].text));
        checkName(t[2], QStringLiteral("parameter"));
        bool digitsOnly = false;
        t[2].text.toInt(&digitsOnly);
        if (digitsOnly) throw ReportError(QStringLiteral("parameter name \"%1\" is a number; {?N} already means position N").arg(t[2].text));
        // A variant may give its base's names to other positions (it gives them in turn): its
        // own are checked here, the resolved list as a whole in check().
        if (const int other = parameterPosition(def_.parameters, t[2].text);
            other != 0 && other != position && def_.parameters[other - 1].line.file.isEmpty())
            throw ReportError(QStringLiteral("parameter name %1 is used twice").arg(t[2].text));
        ParameterDef p{position, t[2].text, {}, {}};
        p.line.number = line_;
        qsizetype i = 3;
        if (i < t.size() && !(t[i].text == QLatin1String("default") && !t[i].quoted)) p.prompt = t[i++].text;
        if (i < t.size()) {
            if (t[i].text != QLatin1String("default") || t[i].quoted || i + 2 != t.size()) throw ReportError(QStringLiteral("usage: %1").arg(usage));
            p.defaultValue = t[i + 1].text;
            p.hasDefault = true;
        }
        if (replacing) def_.parameters[position - 1] = p;
        else def_.parameters << p;
    }

    // "source [NAME] [link FIELD [= FIELD]]", then its lines up to "end source".
    void source(const QList<Token>& t)
    {
        const QString usage = QStringLiteral("source [NAME] [link MAIN_FIELD [= FIELD]], then the SQL on the following lines, then \"end source\"");
        SourceDef s;
        qsizetype i = 1;
        if (i < t.size() && !t[i].is("link")) {
            checkName(t[i], QStringLiteral("source"));
            s.name = t[i++].text;
        }
        if (i < t.size()) {
            if (s.name.isEmpty() || !t[i].is("link") || i + 1 >= t.size()) throw ReportError(QStringLiteral("usage: %1 (only a named source is linked)").arg(usage));
            s.link = s.linkTo = t[i + 1].text;
            i += 2;
            if (i < t.size()) {
                if (i + 2 != t.size() || t[i].text != QLatin1String("=")) throw ReportError(QStringLiteral("usage: %1").arg(usage));
                s.linkTo = t[i + 1].text;
                i += 2;
            }
        }
        const int existing = s.name.isEmpty() ? -1 : sourceIndex(def_, s.name);
        if (s.name.isEmpty()) once(QStringLiteral("source"));
        else if (existing >= 0 && def_.sources[existing].line.file.isEmpty()) throw ReportError(QStringLiteral("source %1 is defined twice").arg(s.name));
        s.line.number = line_;
        QStringList block;
        for (++line_; line_ <= lines_.size(); ++line_) {
            const QString& l = lines_[line_ - 1];
            if (l.simplified().compare(QLatin1String("end source"), Qt::CaseInsensitive) == 0) {
                s.sql = dedent(block);
                if (s.sql.isEmpty()) fail(s.line.number, QStringLiteral("the source is empty"));
                s.firstSqlLine.number = s.line.number + 1;
                while (lines_[s.firstSqlLine.number - 1].trimmed().isEmpty()) ++s.firstSqlLine.number;
                if (s.name.isEmpty()) {
                    def_.source = s.sql;
                    def_.sourceLine = s.line;
                    def_.sourceFirstLine = s.firstSqlLine;
                } else if (existing >= 0) {
                    def_.sources[existing] = s; // a variant's source replaces its base's of that name
                } else {
                    def_.sources << s;
                }
                return;
            }
            block << l;
        }
        fail(s.line.number, QStringLiteral("source without \"end source\""));
    }

    void sectionStatement(const QList<Token>& t)
    {
        if (t.size() == 2 && t[0].is("end") && t[1].is("section")) {
            section_ = nullptr;
            return;
        }
        ItemDef item = parsing::parseItem(t);
        item.line.number = line_;
        section_->items << item;
    }

    void subreportStatement(const QList<Token>& t)
    {
        if (t.size() == 2 && t[0].is("end") && t[1].is("subreport")) {
            subreport_ = nullptr;
            return;
        }
        if (!t[0].is("section")) throw ReportError(QStringLiteral("a subreport holds sections only, then \"end subreport\""));
        SectionDef s = parsing::parseSectionStatement(t, true);
        s.line.number = line_;
        subreport_->sections << s;
        section_ = &subreport_->sections.back();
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
                if (!c.format.startsWith(QLatin1Char('@'))) NumberFormat::parse(c.format);
            } else {
                throw ReportError(QStringLiteral("unknown column option \"%1\" (%2)").arg(t[i].text, usage));
            }
        }
        replaceList(columnsGiven_, def_.columns, &columnLines_);
        if (firstColumn_ == 0) firstColumn_ = line_;
        def_.columns << c;
        columnLines_ << here();
    }

    void group(const QList<Token>& t)
    {
        const QString usage = QStringLiteral("group FIELD [header \"text\"] [footer \"text\"] [newpage]");
        if (t.size() < 2) throw ReportError(QStringLiteral("usage: %1").arg(usage));
        GroupDef g{t[1].text, {}, {}, false, here()};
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
        replaceList(groupsGiven_, def_.groups, &groupLines_);
        def_.groups << g;
        groupLines_ << here();
    }

    // A template or formula text, checked for its syntax and for references to what the report has.
    void checkTemplate(const FileLine& line, const QString& text)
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
        for (const ParameterDef& p : def_.parameters)
            if (const int first = parameterPosition(def_.parameters, p.name); first != p.position)
                fail(p.line, QStringLiteral("parameter name %1 is used twice (position %2 of %3)").arg(p.name).arg(first).arg(linePlace(def_.parameters[first - 1].line)));
        if (def_.columns.isEmpty() && def_.sections.isEmpty()) fail(end, QStringLiteral("the report has no column and no section"));
        if (!def_.columns.isEmpty() && !def_.sections.isEmpty())
            fail(def_.sections[0].line, QStringLiteral("a report has columns or sections, not both (the first column is on %1)").arg(linePlace(columnLines_[0])));
        for (const SectionDef& section : def_.sections) checkSection(section, QString());
        for (const SubreportDef& sub : def_.subreports) {
            if (const int i = sourceIndex(def_, sub.source); i < 0)
                fail(sub.line, QStringLiteral("subreport %1: unknown source %2 (a subreport reads a named source)").arg(sub.name, sub.source));
            if (!std::any_of(sub.sections.begin(), sub.sections.end(), [](const SectionDef& d) { return d.kind == SectionDef::Kind::Detail; }))
                fail(sub.line, QStringLiteral("subreport %1 has no detail section").arg(sub.name));
            for (const SectionDef& section : sub.sections) checkSection(section, sub.name);
        }
        for (const SourceDef& source : def_.sources) checkSlots(source.sql, source.line, source.firstSqlLine);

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
                checkFormulaText(def_.formulas[i].text, def_);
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
            const QString& format = def_.columns[i].format;
            if (format.startsWith(QLatin1Char('@')) && formulaIndex(def_.formulas, format.mid(1)) < 0)
                fail(columnLines_[i], QStringLiteral("column %1: unknown format formula %2").arg(field, format));
        }
        // a heading stands over columns that stand side by side, the headings in the columns' order
        const auto columnOf = [&](const QString& field) {
            for (int c = 0; c < def_.columns.size(); ++c)
                if (def_.columns[c].field.compare(field, Qt::CaseInsensitive) == 0) return c;
            return -1;
        };
        int headed = -1; // the last column under the headings before
        for (int i = 0; i < def_.headings.size(); ++i) {
            const HeadingDef& h = def_.headings[i];
            const int first = columnOf(h.first), last = columnOf(h.last);
            for (const auto& [field, at] : {std::pair{h.first, first}, std::pair{h.last, last}})
                if (at < 0) fail(headingLines_[i], QStringLiteral("heading \"%1\": no column shows %2").arg(h.caption, field));
            if (last < first)
                fail(headingLines_[i], QStringLiteral("heading \"%1\": its first column %2 stands after its last %3").arg(h.caption, h.first, h.last));
            if (first <= headed)
                fail(headingLines_[i], QStringLiteral("heading \"%1\" overlaps the heading before it, or stands before it (headings follow the columns' order)")
                                           .arg(h.caption));
            headed = last;
        }
        QStringList totalled;
        for (int i = 0; i < def_.totals.size(); ++i) {
            const QString field = def_.totals[i].field.toUpper();
            const bool isColumn = std::any_of(def_.columns.begin(), def_.columns.end(),
                                              [&](const ColumnDef& c) { return c.field.toUpper() == field; });
            if (!isColumn) fail(totalLines_[i], QStringLiteral("total of %1: no column shows that field").arg(def_.totals[i].field));
            if (totalled.contains(field)) fail(totalLines_[i], QStringLiteral("column %1 has a second total").arg(def_.totals[i].field));
            for (const QString& part : {def_.totals[i].numerator, def_.totals[i].denominator})
                if (part.startsWith(QLatin1Char('@')) && formulaIndex(def_.formulas, part.mid(1)) < 0)
                    fail(totalLines_[i], QStringLiteral("total of %1: unknown formula %2").arg(def_.totals[i].field, part));
            totalled << field;
        }
        checkSlots(def_.source, def_.sourceLine, def_.sourceFirstLine);
    }

    void checkSlots(const QString& sql, const FileLine& line, const FileLine& firstLine)
    {
        QList<SourceSlot> sourceSlots;
        try {
            sourceSlots = findSourceSlots(sql);
        } catch (const ReportError& e) {
            fail(line, e.message());
        }
        for (const SourceSlot& slot : sourceSlots) {
            const FileLine at{firstLine.number + static_cast<int>(sql.left(slot.start).count(QLatin1Char('\n'))), firstLine.file};
            try {
                checkReferences({slot.reference}, def_);
            } catch (const ReportError& e) {
                fail(at, e.message());
            }
            if (slot.reference.kind != Reference::Kind::Formula) continue;
            if (const QString fault = sourceArgumentFault(def_, slot.reference.name); !fault.isEmpty()) {
                const int i = formulaIndex(def_.formulas, slot.reference.name);
                fail(at, fault + QStringLiteral(" (formula %1: %2)").arg(def_.formulas[i].name, linePlace(formulaLines_[i])));
            }
        }
    }

    void checkFormula(const FileLine& line, const QString& text, const QString& what)
    {
        try {
            checkFormulaText(text, def_);
        } catch (const ReportError& e) {
            fail(line, what.isEmpty() ? e.message() : what + QStringLiteral(": ") + e.message());
        }
    }

    // A section's group, its condition and its items; `subreport` names the subreport it belongs to.
    void checkSection(const SectionDef& section, const QString& subreport)
    {
        const int groups = static_cast<int>(def_.groups.size());
        if ((section.kind == SectionDef::Kind::GroupHeader || section.kind == SectionDef::Kind::GroupFooter) && section.level > groups)
            fail(section.line, QStringLiteral("%1 %2: the report has %3 group(s)").arg(sectionKindName(section.kind)).arg(section.level).arg(groups));
        if (!section.suppress.isEmpty()) checkFormula(section.line, section.suppress, QStringLiteral("suppress"));
        for (const ItemDef& item : section.items) {
            const FileLine& line = item.line;
            if (!item.suppress.isEmpty()) checkFormula(line, item.suppress, QStringLiteral("suppress"));
            switch (item.kind) {
            case ItemDef::Kind::Field: checkFormula(line, item.text, QStringLiteral("field")); break;
            case ItemDef::Kind::Subreport:
                if (!subreport.isEmpty()) fail(line, QStringLiteral("a subreport inside a subreport"));
                if (subreportIndex(def_, item.text) < 0) fail(line, QStringLiteral("unknown subreport %1").arg(item.text));
                if (section.kind == SectionDef::Kind::PageHeader || section.kind == SectionDef::Kind::PageFooter)
                    fail(line, QStringLiteral("a subreport stands in a section of the report's body, not in a page header or footer"));
                break;
            case ItemDef::Kind::Image:
                if (item.text.startsWith(QLatin1String("data:")) && imageFromData(item.text).isNull())
                    fail(line, QStringLiteral("the image's data address holds no image"));
                break;
            case ItemDef::Kind::Label:
            case ItemDef::Kind::Line:
            case ItemDef::Kind::Box: break;
            }
        }
    }

    // The place of a section: a variant's first section of a kind and level takes the place of its
    // base's of that kind and level (all of them), later ones follow it. Returns its index.
    qsizetype insertSection(const SectionDef& s)
    {
        const auto same = [&](const SectionDef& d) { return d.kind == s.kind && d.level == s.level; };
        qsizetype at = def_.sections.size();
        if (!baseFile_.isEmpty()) {
            const std::pair key{static_cast<int>(s.kind), s.level};
            if (!sectionsGiven_.contains(key)) {
                sectionsGiven_ << key;
                for (qsizetype i = def_.sections.size() - 1; i >= 0; --i)
                    if (same(def_.sections[i])) {
                        def_.sections.removeAt(i);
                        at = i;
                    }
            } else {
                for (qsizetype i = 0; i < def_.sections.size(); ++i)
                    if (same(def_.sections[i])) at = i + 1;
            }
        }
        def_.sections.insert(at, s);
        return at;
    }

    ReportLoader loader_;
    QStringList chain_;
    QString baseFile_; // a variant's base; empty for a whole report
    int statements_ = 0;
    bool columnsGiven_ = false, headingsGiven_ = false, groupsGiven_ = false, totalsGiven_ = false;
    int firstColumn_ = 0, firstSection_ = 0;
    QList<std::pair<int, int>> sectionsGiven_;
    QStringList lines_;
    int line_ = 0;
    ReportDefinition def_;
    QMap<QString, FileLine> onceLines_;
    QList<FileLine> formulaLines_, columnLines_, headingLines_, groupLines_, totalLines_;
    SectionDef* section_ = nullptr;     // the section being read
    SubreportDef* subreport_ = nullptr; // the subreport being read
    bool ended_ = false;
    int endLine_ = 0;
};

} // namespace

ReportDefinition parseReport(const QString& text, const ReportLoader& loader, const QString& id)
{
    return FileParser(text, loader, id.isEmpty() ? QStringList() : QStringList{id.toUpper()}).run();
}

QString reportBaseId(const QString& text)
{
    int statements = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed().toString();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        if (++statements < 2) continue;
        try {
            const QList<Token> t = tokenize(trimmed);
            return t.size() == 2 && t[0].is("base") ? t[1].text.toUpper() : QString();
        } catch (const ReportError&) {
            return {};
        }
    }
    return {};
}

namespace {

// A report file's bytes as its text, refused where they stop being text: a byte that is no UTF-8
// (a file saved as CP949 read as it came printed replacement characters) or a NUL.
QString reportFileText(const QByteArray& bytes, const QString& fileName)
{
    const platform::TextFault fault = platform::fnFirstNonText(bytes, true);
    if (fault.offset < 0) return QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    const QString place = QStringLiteral("line %1, column %2, offset %3 of the file").arg(fault.line).arg(fault.column).arg(fault.offset);
    const QString what = fault.nul ? QStringLiteral("a NUL byte (%1): a report file is text; save it as UTF-8 text").arg(place)
                                   : QStringLiteral("not UTF-8 text (the byte 0x%1 at %2); save the file as UTF-8")
                                         .arg(QString::number(fault.byte, 16).toUpper().rightJustified(2, QLatin1Char('0')), place);
    throw ReportTextError(QStringLiteral("%1: %2").arg(fileName, what), fileName, fault.line, fault.offset, fault.byte);
}

} // namespace

ReportLoader folderLoader(const QString& folder)
{
    return [folder](const QString& id) -> std::optional<ReportSource> {
        const QString wanted = id.toUpper() + QStringLiteral(".RPT");
        QString path = QDir(folder).filePath(wanted);
        if (!QFileInfo::exists(path)) {
            // The folder may hold the file under another case of its name.
            const QStringList names = QDir(folder).entryList(QDir::Files);
            const auto it = std::find_if(names.begin(), names.end(), [&](const QString& n) { return n.compare(wanted, Qt::CaseInsensitive) == 0; });
            if (it == names.end()) return std::nullopt;
            path = QDir(folder).filePath(*it);
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return ReportSource{wanted, reportFileText(file.readAll(), QFileInfo(path).fileName())};
    };
}

ReportDefinition loadReportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("%1: cannot open the report file (%2)").arg(path, file.errorString()));
    const QFileInfo info(path);
    const QString text = reportFileText(file.readAll(), info.fileName());
    try {
        ReportDefinition definition = parseReport(text, folderLoader(info.absolutePath()), info.completeBaseName());
        // Image files lie beside the report file.
        const QDir folder = QFileInfo(path).dir();
        const auto checkImages = [&](const QList<SectionDef>& sections) {
            for (const SectionDef& section : sections)
                for (const ItemDef& item : section.items)
                    if (item.kind == ItemDef::Kind::Image && !item.text.startsWith(QLatin1String("data:")) &&
                        QImage(folder.filePath(item.text)).isNull())
                        throw ReportError(QStringLiteral("%1: image %2 is not beside the report file, or is no image").arg(linePlace(item.line), item.text));
        };
        checkImages(definition.sections);
        for (const SubreportDef& sub : definition.subreports) checkImages(sub.sections);
        return definition;
    } catch (const ReportTextError&) {
        throw;
    } catch (const ReportError& e) {
        throw ReportError(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), e.message()));
    }
}

} // namespace report
