// The statement corpus: statements as the screens send them, kept as data in db/corpus/*.sql and
// run through the connection on each file's small fixture. An area adds its screens' statements
// by adding a file; the format is described in db/corpus/README.md.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "db/db_session.h"
#include "db/test_database.h"
#include "platform/clock.h"

namespace {

// Turns the sections of the corpus files into CorpusCase entries and runs one test for each.
// loadCorpus() splits the files, corpus() keeps the loaded list for the whole run, and a test is
// given only its index into that list. Each test opens a new database, runs the fixture, then the
// statement, and compares the error, the affected count or the rows, under a clock held at one
// moment. Trouble in the files is reported by a test of its own, which loads them again.
struct CorpusCase {
    QString file;
    // Counted from one and taken from the section line of the statement, so that a failing test's
    // name leads to its place in the file.
    int line = 0;
    QString title;
    // A copy of the file's fixture as read up to this statement.
    QString fixture;
    QString statement;
    std::vector<db::Value> params;
    QString expectRowsOf; // "" for the statement's own rows, else the query run after it
    // Kept apart from `rows`, because an empty list is an expectation too: no rows at all.
    bool expectRows = false;
    QStringList rows;
    // Below zero means the count is not checked; 0 is a real expectation.
    int affected = -1;
    QString error;
};

// A parameter list: 'text' (quotes doubled inside), N'text', numbers and NULL, separated by commas.
bool parseParams(QString text, std::vector<db::Value>& out)
{
    text = text.trimmed();
    int i = 0;
    while (i < text.size()) {
        if (text.mid(i, 2) == QLatin1String("N'"))
            ++i;
        if (text[i] == QLatin1Char('\'')) {
            QString value;
            ++i;
            for (;;) {
                if (i >= text.size())
                    return false;
                // A quote followed by another stands for one quote in the value, a single one ends
                // it: 'x''y' gives x'y. A text that runs out before its closing quote makes the
                // whole list unreadable.
                if (text[i] == QLatin1Char('\'')) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            out.emplace_back(value.toStdString());
        } else {
            const int comma = text.indexOf(QLatin1Char(','), i);
            const QString word = text.mid(i, comma < 0 ? -1 : comma - i).trimmed();
            i = comma < 0 ? int(text.size()) : comma;
            // NULL is tried first, then a whole number, then a real: 12 becomes an integer and
            // 12.5 a double. Any other word, an empty one between two commas included, rejects the
            // list.
            bool ok = false;
            if (word.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
                out.emplace_back();
            } else if (const qlonglong n = word.toLongLong(&ok); ok) {
                out.emplace_back(std::int64_t{n});
            } else if (const double d = word.toDouble(&ok); ok) {
                out.emplace_back(d);
            } else {
                return false;
            }
        }
        while (i < text.size() && text[i].isSpace())
            ++i;
        // The comma is stepped over within the test itself. Anything else after a value is
        // refused, as in 'a' b.
        if (i < text.size() && text[i++] != QLatin1Char(','))
            return false;
        while (i < text.size() && text[i].isSpace())
            ++i;
    }
    return true;
}

// Reads every corpus file; a line it cannot read is reported in `problems`.
std::vector<CorpusCase> loadCorpus(QStringList* problems)
{
    std::vector<CorpusCase> cases;
    const QDir dir(QStringLiteral(KNT_STATEMENT_CORPUS));
    // Sorted by name, so a case keeps the same index from load to load.
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            problems->append(name + ": cannot be read");
            continue;
        }
        const QStringList lines = QTextStream(&f).readAll().split(QLatin1Char('\n'));
        QString fixture;
        QString* into = nullptr; // the text the lines go to: the fixture or a statement
        QStringList* rowsInto = nullptr;
        CorpusCase* current = nullptr;
        for (int n = 0; n < lines.size(); ++n) {
            const QString& line = lines[n];
            const QString where = name + ":" + QString::number(n + 1) + ": ";
            if (!line.startsWith(QLatin1String("--- "))) {
                if (rowsInto) {
                    // Blank lines are skipped, so an empty line before the next section does not
                    // count as an expected row.
                    if (!line.trimmed().isEmpty())
                        rowsInto->append(line);
                } else if (into) {
                    into->append(line + QLatin1Char('\n'));
                } else if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("--"))) {
                    problems->append(where + "text outside a section");
                }
                continue;
            }
            const QString section = line.mid(4).section(QLatin1Char(':'), 0, 0).trimmed();
            // Takes everything after the first colon, later colons included, so a check query may
            // hold a time such as 14:30.
            const QString value = line.mid(4).section(QLatin1Char(':'), 1).trimmed();
            // A section line ends the text of the one before it; only fixture, statement, rows and
            // check take in the lines that follow.
            rowsInto = nullptr;
            into = nullptr;
            if (section == QLatin1String("fixture")) {
                if (current)
                    problems->append(where + "the fixture comes before the statements");
                into = &fixture;
            } else if (section == QLatin1String("statement")) {
                // Adding a case can move the earlier ones in memory, so pointers into them must
                // not outlive this line: `rowsInto` was cleared above, and `current` and `into`
                // are set anew here.
                current = &cases.emplace_back();
                current->file = name;
                current->line = n + 1;
                current->title = value;
                current->fixture = fixture;
                into = &current->statement;
            } else if (!current) {
                problems->append(where + "'" + section + "' before any statement");
            } else if (section == QLatin1String("params")) {
                if (!parseParams(value, current->params))
                    problems->append(where + "parameters it cannot read");
            } else if (section == QLatin1String("rows") || section == QLatin1String("check")) {
                current->expectRows = true;
                current->expectRowsOf = section == QLatin1String("check") ? value : QString();
                rowsInto = &current->rows;
            } else if (section == QLatin1String("affected")) {
                current->affected = value.toInt();
            } else if (section == QLatin1String("error")) {
                current->error = value;
            } else {
                problems->append(where + "unknown section '" + section + "'");
            }
        }
    }
    // A statement with nothing to compare would say little by passing, so it is reported as a
    // problem.
    for (const CorpusCase& c : cases)
        if (!c.expectRows && c.affected < 0 && c.error.isEmpty())
            problems->append(c.file + ":" + QString::number(c.line) + ": a statement without an expectation");
    return cases;
}

const std::vector<CorpusCase>& corpus()
{
    // Declared before the list because loading writes into it. Its content is not handed out.
    static QStringList problems;
    static const std::vector<CorpusCase> cases = loadCorpus(&problems);
    return cases;
}

// A row as text: values joined by '|', NULL written as NULL.
QStringList rowsOf(db::DbSession& s)
{
    QStringList out;
    // Starts from the first row wherever the cursor stands, and leaves it past the last.
    for (s.MoveFirst(); !s.EOF(); s.MoveNext()) {
        QStringList fields;
        for (int f = 0; f < s.FieldCount(); ++f)
            fields << (db::isNull(s.Fields(f)) ? QStringLiteral("NULL") : s.GData(f));
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

class StatementCorpus : public ::testing::TestWithParam<std::size_t> {
protected:
    // Statements that read the date or time then give the same rows on every run, as the corpus
    // files expect.
    void SetUp() override { platform::Clock::set(QDateTime(QDate(2026, 12, 5), QTime(14, 30, 15, 250))); }
    // gtest calls this even after a failed ASSERT in the body, so the set time does not reach the
    // tests that follow.
    void TearDown() override { platform::Clock::reset(); }
};

TEST(StatementCorpusFiles, AreReadWithoutProblems)
{
    QStringList problems;
    const std::vector<CorpusCase> cases = loadCorpus(&problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // A wrong or empty folder would give no statement tests at all, which looks like success; the
    // lower limit makes it fail here.
    EXPECT_GE(cases.size(), 20u) << "statements found in " KNT_STATEMENT_CORPUS;
}

TEST_P(StatementCorpus, GivesTheExpectedRows)
{
    const CorpusCase& c = corpus()[GetParam()];
    SCOPED_TRACE((c.file + ":" + QString::number(c.line) + " " + c.title).toStdString());
    std::string error;
    db::TestDatabase database;
    auto conn = database.open(&error);
    ASSERT_TRUE(conn) << error;
    db::DbSession s(conn);
    ASSERT_TRUE(s.ExecuteSql(c.fixture)) << "fixture: " << s.ErrorText().toStdString();

    // The outcome is kept rather than asserted, since a failure may be what the case expects.
    const bool ran = s.OpenResult(c.statement, c.params);
    if (!c.error.isEmpty()) {
        EXPECT_FALSE(ran);
        EXPECT_TRUE(s.ErrorText().contains(c.error, Qt::CaseInsensitive)) << s.ErrorText().toStdString();
        // An expected failure with a check query goes on, to compare what the failed statement
        // left in the tables.
        if (c.expectRowsOf.isEmpty())
            return;
    } else {
        ASSERT_TRUE(ran) << s.ErrorText().toStdString();
    }
    if (c.affected >= 0) {
        EXPECT_EQ(s.RowsAffected(), c.affected);
    }
    if (!c.expectRows)
        return;
    QStringList rows;
    if (c.expectRowsOf.isEmpty()) {
        // A batch of several result sets is compared by its last, as the screens read their totals.
        rows = rowsOf(s);
        while (s.NextResult())
            rows = rowsOf(s);
    } else {
        // A second session on the same connection leaves the statement's own result alone and
        // still sees writes that are not committed yet.
        db::DbSession check(conn);
        ASSERT_TRUE(check.OpenResult(c.expectRowsOf)) << check.ErrorText().toStdString();
        rows = rowsOf(check);
    }
    // Joined into one text, so a missing or extra row shows as well as a changed one, and the
    // failure prints both lists in full.
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), c.rows.join(QLatin1Char('\n')).toStdString());
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const CorpusCase& c = corpus()[info.param];
    QString name = c.file.section(QLatin1Char('.'), 0, 0) + QStringLiteral("_line") + QString::number(c.line);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return name.toStdString();
}

// Without this, gtest reports a parameterized suite that gets no cases as a failure of its own;
// the test on the files already covers an empty corpus.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StatementCorpus);
// The range leaves out its end, so the indexes run from 0 to the size less one.
INSTANTIATE_TEST_SUITE_P(Corpus, StatementCorpus, ::testing::Range<std::size_t>(0, corpus().size()), caseName);

} // namespace
