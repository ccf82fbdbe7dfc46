/*
 * Stores a tab-separated list of new rolls, merges and defect weights as one transaction, so a
 * refused line leaves nothing stored. The text is first parsed and checked in full without the
 * database. Then the stored rolls and order lines it refers to are read into a map of roll states,
 * which the file's own new rolls join. The changes are checked against that map and update it as
 * they pass, so later lines see earlier ones. Finally the collected statements run in order,
 * inserts before updates, and the commit follows only if each touched the number of rows expected
 * of it.
 */
#include "production/rolls/roll_import.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "data/order_date.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "platform/text_file.h"
#include "production/rolls/roll_numbers.h"
#include "db/pg_link.h"
#include "db/server_trouble.h"

namespace production {

namespace {

// A new roll as parsed, before any look at the database. The line number stays with it because the
// checks on stored rolls and order lines come after parsing and still have to name the line.
struct NewRoll {
    int line = 0;
    QString number, date, machine, shift, lot, manager, room;
    std::int64_t serial = 0;
    double weight = 0;
    // Left without a value when the field is empty or missing, so that "not given" stays distinct
    // from a given 0.
    std::optional<double> rpm, count, cuts;
};

// A merge or a defect record. Both kinds share one list because their order in the file matters:
// each is checked against the state the earlier ones left.
struct Change {
    int line = 0;
    QChar kind; // 'M' or 'B'
    QString roll, other; // M: absorbed, absorbing; B: the roll
    double defect = 0;
};

// What the import knows of a roll it touches, as stored or as the file makes it.
struct RollState {
    // The weight bounds a defect. A check of "M" marks a roll absorbed by another, shipped is "Y"
    // once it has left, and the note of an absorbing roll holds the number of the roll it took in.
    double weight = 0;
    QString check, shipped, note;
};

// A field past the end of the line reads as empty, so a record may leave off its optional last
// fields.
QString at(const QStringList& f, int i) { return i < f.size() ? f[i].trimmed() : QString(); }

// A number of the file for a column of `scale` decimals, read by the writers' strict reader:
// empty gives none; anything but a number of 0 or more (no separators, no more decimals than the
// column keeps) is refused.
bool readNumber(const QString& text, int scale, std::optional<double>* value)
{
    if (text.isEmpty()) {
        value->reset();
        return true;
    }
    const std::optional<double> v = fnStrictNumber(text, scale);
    // The upper bound also keeps the later casts to a 64-bit integer in range. With a scale of 2,
    // "20.55" is taken and "1,000" refused.
    if (!v || *v < 0 || *v > 1e9 || text.contains(QLatin1Char(','))) return false;
    *value = v;
    return true;
}

// The whole flag binds the counter and the cuts as integers. They were read with a scale of 0, so
// the cast drops no decimals.
db::Value optionalValue(const std::optional<double>& v, bool whole)
{
    if (!v) return db::Value{};
    return whole ? db::Value(static_cast<std::int64_t>(*v)) : db::Value(*v);
}

db::Value textValue(const QString& t) { return t.isEmpty() ? db::Value{} : db::Value(t.toStdString()); }

// A failure of the server's link as its cause alone: the layer's "the transaction was not saved"
// beside it would say nothing stored a second time after the import's own word.
QString lostCause(const QString& why)
{
    const QString lost = QString::fromUtf8(db::kServerLost.data(), qsizetype(db::kServerLost.size()));
    const qsizetype at = why.indexOf(lost);
    // A text without the lost-link phrase is some other failure and passes through unchanged.
    if (at < 0) return why;
    const QString rest = why.mid(at + lost.size());
    // Keeps the phrase and a bracketed detail directly behind it: "<phrase> (detail) more" becomes
    // "<phrase> (detail)". A bracket that never closes gives an empty detail, since the search
    // then returns -1.
    return lost + (rest.startsWith(QStringLiteral(" (")) ? rest.left(rest.indexOf(QLatin1Char(')')) + 1) : QString());
}

// Roll numbers are one roll whatever their case, as the database compares them.
QString rollKey(const QString& number) { return number.trimmed().toUpper(); }

} // namespace

bool fnImportRolls(db::DbSession& db, const QStringList& lines, const QString& user, RollImport* done, QString* error)
{
    // Serves the checks made before the transaction opens. Once it is open a refusal has to go
    // through rollback below instead.
    auto refuse = [&](int line, const QString& why) {
        if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return false;
    };
    std::vector<NewRoll> rolls;
    std::vector<Change> changes;
    // Used twice: to refuse a number given twice, and later to tell which rolls of a merge or
    // defect come from this file and need no lookup.
    std::map<QString, int> inFile; // new roll number (rollKey) -> its line
    for (int i = 0; i < lines.size(); ++i) {
        // Counted from 1 over all lines, skipped ones included, so a message names the line an
        // editor shows.
        const int line = i + 1;
        QString text = lines[i];
        // The file is split at line feeds, which leaves a carriage return on each line of a file
        // with Windows line ends.
        if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
        if (text.trimmed().isEmpty() || text.trimmed().startsWith(QLatin1Char('#'))) continue;
        // Empty parts are kept, so two tabs in a row stand for an empty field and the later ones
        // hold their positions.
        const QStringList f = text.split(QLatin1Char('\t'));
        const QString kind = at(f, 0).toUpper();
        if (kind == QLatin1String("R")) {
            // The fields in order: kind, roll number, date, machine, shift, order serial, lot,
            // weight, RPM, counter, worker, inspection room, cuts. Eight fields reach as far as
            // the weight, the last one required; the lot among them may be empty.
            if (f.size() < 8 || f.size() > 13) return refuse(line, QStringLiteral("a new roll has 8 to 13 fields"));
            NewRoll r;
            r.line = line;
            r.number = at(f, 1);
            r.date = at(f, 2);
            r.machine = at(f, 3);
            r.shift = at(f, 4).toUpper();
            r.lot = at(f, 6);
            r.manager = at(f, 10);
            r.room = at(f, 11);
            if (r.number.size() != kRollLabelLength)
                return refuse(line, QStringLiteral("the roll number %1 is not %2 characters").arg(r.number).arg(kRollLabelLength));
            if (const auto twice = inFile.find(rollKey(r.number)); twice != inFile.end())
                return refuse(line, QStringLiteral("the roll number %1 stands on line %2 already").arg(r.number).arg(twice->second));
            if (!fnIsValidDate(r.date)) return refuse(line, QStringLiteral("the date %1 is no date").arg(r.date));
            if (r.machine.isEmpty() || r.machine.size() > 10) return refuse(line, QStringLiteral("no machine"));
            if (r.shift != QLatin1String("D") && r.shift != QLatin1String("N"))
                return refuse(line, QStringLiteral("the shift is neither D nor N"));
            std::optional<double> serial, weight;
            if (!readNumber(at(f, 5), 0, &serial) || !serial || *serial < 1)
                return refuse(line, QStringLiteral("the order serial %1 is no serial").arg(at(f, 5)));
            r.serial = static_cast<std::int64_t>(*serial);
            // A roll of nothing was never knitted: 0 is no weight, as on the roll screen.
            if (!readNumber(at(f, 7), 2, &weight) || !weight || *weight <= 0)
                return refuse(line, QStringLiteral("the weight %1 is no weight").arg(at(f, 7)));
            r.weight = *weight;
            if (!readNumber(at(f, 8), 1, &r.rpm)) return refuse(line, QStringLiteral("the RPM is no number"));
            if (!readNumber(at(f, 9), 0, &r.count)) return refuse(line, QStringLiteral("the counter is no whole number"));
            if (!readNumber(at(f, 12), 0, &r.cuts)) return refuse(line, QStringLiteral("the cut count is no whole number"));
            // Checked here so that an overlong value is refused on its own line, not by an insert
            // that carries many rolls.
            if (r.lot.size() > 30 || r.manager.size() > 8 || r.room.size() > 4)
                return refuse(line, QStringLiteral("a lot, worker or inspection room longer than its column"));
            inFile[rollKey(r.number)] = line;
            rolls.push_back(std::move(r));
        } else if (kind == QLatin1String("M")) {
            if (f.size() != 3) return refuse(line, QStringLiteral("a merge has 3 fields"));
            Change c{line, QLatin1Char('M'), at(f, 1), at(f, 2), 0};
            // Compared by key, so "ab1" and "AB1" count as the same roll and cannot be merged.
            if (c.roll.isEmpty() || c.other.isEmpty() || rollKey(c.roll) == rollKey(c.other))
                return refuse(line, QStringLiteral("a merge names two different rolls"));
            changes.push_back(c);
        } else if (kind == QLatin1String("B")) {
            if (f.size() != 3) return refuse(line, QStringLiteral("a defect has 3 fields"));
            std::optional<double> defect;
            // Zero is accepted, unlike for a roll's weight, and sets the defect to 0. An empty
            // field is refused.
            if (!readNumber(at(f, 2), 2, &defect) || !defect)
                return refuse(line, QStringLiteral("the defect weight %1 is no weight").arg(at(f, 2)));
            changes.push_back({line, QLatin1Char('B'), at(f, 1), {}, *defect});
        } else {
            return refuse(line, QStringLiteral("unknown record kind \"%1\"").arg(kind));
        }
    }

    const std::string who = user.trimmed().left(8).toStdString();
    // The reads below belong to the same transaction as the writes. From here until the commit, a
    // refusal leaves through rollback.
    if (!db.BeginTrans()) {
        if (error) *error = db.ErrorText();
        return false;
    }
    auto rollback = [&](int line, const QString& why) {
        // A link to the server lost under the import, or a server short of its memory, disk or
        // connections, is no fault of the line it was storing: the cause alone (the caller says
        // that nothing was stored).
        const auto c = db.connection();
        // The link and the server's trouble are asked about before the rollback, which talks to
        // the server itself and could change the answer.
        const bool lost = c && c->isServer() && c->server() && c->server()->lost();
        const bool trouble = lost || db.Trouble() != db::ServerTrouble::None;
        db.RollbackTrans();
        if (trouble) {
            if (error) *error = lostCause(why);
            return false;
        }
        return line > 0 ? refuse(line, why) : (error ? (*error = why, false) : false);
    };

    // Roll numbers already stored, asked for a few hundred at a time.
    std::map<QString, RollState> states;
    // Adds the keys of the rolls that exist to the list and their state to the map. Numbers that
    // are not stored are simply absent from both. False means the query failed.
    auto readRolls = [&](const std::vector<QString>& numbers, std::vector<QString>* found) {
        // 1000 numbers make three queries, of 400, 400 and 200. An empty list makes none and
        // succeeds.
        for (std::size_t from = 0; from < numbers.size(); from += 400) {
            std::vector<db::Value> params;
            QString marks;
            for (std::size_t i = from; i < std::min(numbers.size(), from + 400); ++i) {
                marks += (marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?"));
                params.emplace_back(numbers[i].toStdString());
            }
            if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM, WEIGHT, CHK_STATUS, CHULHA_STATUS, NOTE FROM MK_DAYMAKE "
                                              "WHERE ROLL_NUM IN (")
                                   + marks + QLatin1Char(')'),
                               params))
                return false;
            for (; !db.EOF(); db.MoveNext()) {
                // The key is kept, not the stored spelling, so a match has to be made through
                // rollKey as well.
                found->push_back(rollKey(db.GData(0)));
                states[rollKey(db.GData(0))] = {db.GData(1).toDouble(), db.GData(2).trimmed(), db.GData(3).trimmed(),
                                                 db.GData(4).trimmed()};
            }
            db.MClose();
        }
        return true;
    };
    std::vector<QString> numbers, stored;
    for (const NewRoll& r : rolls) numbers.push_back(r.number);
    if (!readRolls(numbers, &stored)) return rollback(0, db.ErrorText());
    if (!stored.empty()) {
        // Named as the file gives it, on the first line that gives it.
        const NewRoll* first = nullptr;
        for (const NewRoll& r : rolls)
            if (std::find(stored.begin(), stored.end(), rollKey(r.number)) != stored.end() && (!first || r.line < first->line)) first = &r;
        return rollback(first->line, QStringLiteral("the roll %1 is stored already").arg(first->number));
    }
    std::vector<QString> referenced;
    // Rolls of this file are left out, as they are not stored yet and get their state from the
    // file below. A defect has no second roll, so its empty number is skipped.
    for (const Change& c : changes) {
        for (const QString& n : {c.roll, c.other})
            if (!n.isEmpty() && !inFile.count(rollKey(n))) referenced.push_back(n);
    }
    stored.clear();
    // The list of found rolls is not needed this time. A roll that does not exist is missing from
    // the states and is refused below, with the line that names it.
    if (!readRolls(referenced, &stored)) return rollback(0, db.ErrorText());

    // Every order line the new rolls name must exist: the lines of each date of the file read in
    // one statement (a day's file names one date), not asked one line at a time.
    std::set<std::tuple<QString, QString, QString, std::int64_t>> known;
    std::set<QString> dates;
    for (const NewRoll& r : rolls) dates.insert(r.date);
    for (const QString& date : dates) {
        std::vector<db::Value> params;
        if (!db.OpenResult(QStringLiteral("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL FROM MK_DAY_ORDER WHERE ")
                               + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, params),
                           params))
            return rollback(0, db.ErrorText());
        for (; !db.EOF(); db.MoveNext())
            known.insert({date, db.GData(0).trimmed(), db.GData(1).trimmed(), static_cast<std::int64_t>(db.GData(2).toDouble())});
        db.MClose();
    }
    for (const NewRoll& r : rolls) {
        // The machine code has to match the stored spelling, case included, unlike roll numbers.
        // The shift was put in upper case when read.
        if (!known.count({r.date, r.machine, r.shift, r.serial}))
            return rollback(r.line, QStringLiteral("no order line %1 %2 %3 %4").arg(r.date, r.machine, r.shift).arg(r.serial));
        // A new roll starts neither merged, shipped nor absorbing. Because all of them are entered
        // before any change is checked, a merge may stand above the line of the roll it names.
        states[rollKey(r.number)] = {r.weight, QStringLiteral("N"), QStringLiteral("N"), {}};
    }

    // The statements, each of which must touch its rows exactly: the new rolls go in
    // kImportRowsPerInsert to a statement, each change is a statement of its own row.
    std::vector<std::pair<QString, std::vector<db::Value>>> statements;
    // This list and the next run parallel to the statements: whatever adds a statement must add
    // its line and its expected row count too, or failures are judged and reported against the
    // wrong entry.
    std::vector<int> lineOf;
    std::vector<long long> expected;
    const QString insert = QStringLiteral(
        "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, RPM, THIS_COUNT, "
        "MANAGER, IPT_CODE, CUT_CNT, INS_SCODE, INS_DATE) VALUES ");
    // Fourteen marks, in the order of the column list, and the server's clock for the fifteenth
    // column. A new column needs a change here, in the list above, in the reserve and in the
    // values below.
    const QString marks = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())");
    for (std::size_t from = 0; from < rolls.size(); from += kImportRowsPerInsert) {
        const std::size_t to = std::min(rolls.size(), from + kImportRowsPerInsert);
        QString sql = insert;
        std::vector<db::Value> params;
        params.reserve((to - from) * 14);
        for (std::size_t i = from; i < to; ++i) {
            const NewRoll& r = rolls[i];
            sql += (i == from ? marks : QStringLiteral(", ") + marks);
            // The file's one weight goes in twice, for WEIGHT and for REAL_KG.
            for (db::Value v : {db::Value(r.number.toStdString()), db::Value(r.date.toStdString()), db::Value(r.machine.toStdString()),
                                db::Value(r.shift.toStdString()), db::Value(r.serial), textValue(r.lot), db::Value(r.weight),
                                db::Value(r.weight), optionalValue(r.rpm, false), optionalValue(r.count, true), textValue(r.manager),
                                textValue(r.room), optionalValue(r.cuts, true), db::Value(who)})
                params.push_back(std::move(v));
        }
        statements.push_back({sql, std::move(params)});
        // A batch that fails is reported on the line of its first roll.
        lineOf.push_back(rolls[from].line);
        expected.push_back(static_cast<long long>(to - from));
    }
    for (const Change& c : changes) {
        const auto roll = states.find(rollKey(c.roll));
        if (roll == states.end()) return rollback(c.line, QStringLiteral("no roll %1").arg(c.roll));
        if (c.kind == QLatin1Char('B')) {
            // The small margin absorbs floating-point noise: a defect of 20.5 on a roll of 20.5
            // passes, one of 20.51 does not.
            if (c.defect > roll->second.weight + 1e-9)
                return rollback(c.line, QStringLiteral("the defect weight %1 is above the roll's weight %2")
                                            .arg(c.defect)
                                            .arg(roll->second.weight));
            // The weight is compared again in the statement. If the stored weight has dropped
            // below the defect since it was read, no row is touched and the count check below
            // refuses the import.
            statements.push_back({QStringLiteral("UPDATE MK_DAYMAKE SET BAD_KG = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                                                 "WHERE ROLL_NUM = ? AND ISNULL(WEIGHT, 0) >= ?"),
                                  {c.defect, who, c.roll.toStdString(), c.defect - 1e-9}});
            lineOf.push_back(c.line);
            expected.push_back(1);
            continue;
        }
        const auto into = states.find(rollKey(c.other));
        if (into == states.end()) return rollback(c.line, QStringLiteral("no roll %1").arg(c.other));
        // Both sides must be unshipped and unmerged. The address comparison only picks which
        // number the message names.
        for (const auto* s : {&roll->second, &into->second}) {
            const QString& number = s == &roll->second ? c.roll : c.other;
            if (s->shipped == QLatin1String("Y")) return rollback(c.line, QStringLiteral("the roll %1 is shipped").arg(number));
            if (s->check == QLatin1String("M")) return rollback(c.line, QStringLiteral("the roll %1 is merged already").arg(number));
        }
        // A roll absorbs one other at most, since its note has room for one number. After a merge
        // of A into B, merging C into B is refused here, while merging B into C still passes.
        if (!into->second.note.isEmpty())
            return rollback(c.line, QStringLiteral("the roll %1 absorbed the roll %2 already").arg(c.other, into->second.note));
        // Recorded at once, so a later line that merges the same roll again, or merges into it, is
        // refused before anything is sent.
        roll->second.check = QStringLiteral("M");
        into->second.note = c.roll;
        // A merge takes two updates, one marking the absorbed roll and one noting it on the
        // absorbing roll. Their conditions repeat the checks above against the row as it stands
        // when the update runs.
        statements.push_back({QStringLiteral("UPDATE MK_DAYMAKE SET CHK_STATUS = 'M', UP_SCODE = ?, UP_DATE = GETDATE() "
                                             "WHERE ROLL_NUM = ? AND ISNULL(CHK_STATUS, 'N') <> 'M' AND ISNULL(CHULHA_STATUS, 'N') <> 'Y'"),
                              {who, c.roll.toStdString()}});
        lineOf.push_back(c.line);
        expected.push_back(1);
        statements.push_back({QStringLiteral("UPDATE MK_DAYMAKE SET NOTE = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                                             "WHERE ROLL_NUM = ? AND ISNULL(NOTE, '') = '' AND ISNULL(CHK_STATUS, 'N') <> 'M' "
                                             "AND ISNULL(CHULHA_STATUS, 'N') <> 'Y'"),
                              {c.roll.toStdString(), who, c.other.toStdString()}});
        lineOf.push_back(c.line);
        expected.push_back(1);
    }
    std::vector<long long> touched;
    // A file of blank lines and remarks alone yields no statements; it still commits and reports
    // zero of everything.
    const int failed = statements.empty() ? -1 : db.ExecuteEach(statements, &touched);
    if (failed >= 0) return rollback(lineOf[failed], db.ErrorText());
    // An update whose conditions no longer hold is no database error, it just touches no row. The
    // count is what reveals it.
    for (std::size_t i = 0; i < touched.size(); ++i)
        if (touched[i] != expected[i]) return rollback(lineOf[i], QStringLiteral("the roll was changed meanwhile"));
    if (!db.CommitTrans()) {
        if (error) *error = lostCause(db.ErrorText());
        return false;
    }
    // Filled in after the commit alone, so a failed import leaves the caller's figures as they
    // were.
    if (done) {
        done->rolls = int(rolls.size());
        done->merges = done->defects = 0;
        for (const Change& c : changes) (c.kind == QLatin1Char('M') ? done->merges : done->defects)++;
    }
    return true;
}

// Reads the whole file into memory and refuses text that does not decode before the database is
// touched. A final line feed yields one empty last line, which the import skips.
bool fnImportRollFile(db::DbSession& db, const QString& path, const QString& user, RollImport* done, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QString text, problem;
    if (!platform::fnDecodeUtf8Text(file.readAll(), &text, &problem)) {
        if (error) *error = problem;
        return false;
    }
    return fnImportRolls(db, text.split(QLatin1Char('\n')), user, done, error);
}

} // namespace production
