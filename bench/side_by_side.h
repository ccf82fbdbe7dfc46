// Two ways to the same rows timed side by side in one process: the program's (its statement as
// sent, or its writer) and plain SQL written by hand for the same work. The two run in alternating
// rounds, so a busy machine weighs on both alike; their rows are compared first and a difference
// stops the measure. The benchmark reports the medians of both in milliseconds and their ratio
// (program / by hand) as counters; KNT_BENCH_ROUNDS sets the rounds (default 7).
// KNT_BENCH_AGREE=1 runs each way once and compares their rows, nothing timed: how the tests keep
// every pair agreeing (bench/CMakeLists.txt, bench_pairs_*); such a benchmark's name holds
// "SideBySide" or "BesideByHand", so that the tests' filter finds it.
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "db/db_session.h"
#include "db/result_set.h"
#include "db/value.h"

// One round of a way: the milliseconds of its timed part and what it gave (compared between the ways).
struct SideRound {
    double ms = 0;
    QStringList rows;
    QString error;
};

// A number cell in a normal form: sums of doubles differ in their last digits by the order they are added in.
inline QString fnSideCell(const QString& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d, 'g', 10) : v.trimmed();
}

// Rows of fields as the ways are compared: each cell in its normal form, the fields joined by "|".
inline QStringList fnSideRows(const std::vector<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& f : rows) {
        QStringList n;
        for (const QString& c : f) n << fnSideCell(c);
        out << n.join(QLatin1Char('|'));
    }
    return out;
}

// A statement's rows, read to the end, timed from the send to the last row: every field, or the
// fields named in `columns` in that order (a procedure's rows hold more than the ways compare).
inline SideRound fnSideQuery(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params = {},
                             const QStringList& columns = {})
{
    SideRound out;
    QElapsedTimer t;
    t.start();
    if (!db.OpenResult(sql, params)) {
        out.error = db.ErrorText();
        return out;
    }
    QList<int> at;
    for (const QString& c : columns)
        for (int k = 0; k < db.FieldCount(); ++k)
            if (db.FieldName(k).compare(c, Qt::CaseInsensitive) == 0) at << k;
    if (columns.isEmpty())
        for (int k = 0; k < db.FieldCount(); ++k) at << k;
    std::vector<QStringList> raw;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList f;
        for (int k : at) f << db.GData(k);
        raw.push_back(std::move(f));
    }
    db.MClose();
    out.ms = double(t.nsecsElapsed()) / 1e6;
    out.rows = fnSideRows(raw);
    return out;
}

// A statement with its values written in, in order: texts quoted, numbers as they stand.
inline QString fnSideWritten(const QString& sql, const std::vector<db::Value>& params)
{
    QString out;
    std::size_t next = 0;
    for (const QChar ch : sql) {
        if (ch != QLatin1Char('?') || next >= params.size()) {
            out += ch;
            continue;
        }
        const db::Value& p = params[next++];
        if (const auto* s = std::get_if<std::string>(&p)) out += QLatin1Char('\'') + QString::fromStdString(*s).replace('\'', "''") + '\'';
        else out += QString::fromStdString(db::valueToText(p));
    }
    return out;
}

// The row rule of a statement whose rows are the procedure's as they stand: the rows as read.
inline db::ResultSet fnSideAsRead(const db::ResultSet& rs)
{
    db::ResultSet out(rs.columnNames());
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (int c = 0; c < rs.columnCount(); ++c) row.push_back(rs.value(r, c));
        out.appendRow(row);
    }
    return out;
}

// A procedure's own steps by hand (`q`: its work tables made, its rows read, the tables dropped;
// every value written in), its rows made by `rows` (the procedure's own row rule over a result set
// of the fields read as texts) and timed with it.
template <class Steps, class RowRule>
SideRound fnSideSteps(db::DbSession& db, const Steps& q, RowRule rows)
{
    SideRound out;
    QElapsedTimer t;
    t.start();
    for (const auto& s : q.before)
        if (!db.ExecuteSql(fnSideWritten(s.sql, s.params))) out.error = db.ErrorText();
    if (!db.OpenResult(fnSideWritten(q.sql, q.params))) out.error = db.ErrorText();
    std::vector<std::string> names;
    for (int i = 0; i < db.FieldCount(); ++i) names.push_back("F" + std::to_string(i));
    db::ResultSet rs(names);
    for (; !db.EOF(); db.MoveNext()) {
        std::vector<db::Value> row;
        for (int i = 0; i < db.FieldCount(); ++i) row.emplace_back(db.GData(i).toStdString());
        rs.appendRow(row);
    }
    db.MClose();
    const db::ResultSet made = rows(rs);
    for (const QString& s : q.after) db.ExecuteSql(s);
    out.ms = double(t.nsecsElapsed()) / 1e6;
    for (std::size_t r = 0; r < made.rowCount(); ++r) {
        QStringList n;
        for (int c = 0; c < made.columnCount(); ++c) n << fnSideCell(made.text(r, c));
        out.rows << n.join(QLatin1Char('|'));
    }
    return out;
}

inline double fnSideMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// Where two ways' rows part ("" when they agree): their counts and the first row that differs,
// or the first row one of them has beyond the other's last.
inline QString fnSideDifference(const QStringList& program, const QStringList& byHand)
{
    if (program == byHand) return {};
    qsizetype at = 0;
    while (at < program.size() && at < byHand.size() && program[at] == byHand[at]) ++at;
    const auto row = [at](const QStringList& rows) { return at < rows.size() ? rows[at] : QStringLiteral("(no row)"); };
    return QStringLiteral("the two ways give different rows (%1 by the program, %2 by hand); the first that differs, row %3:\n"
                          "  program: %4\n  by hand: %5")
        .arg(program.size())
        .arg(byHand.size())
        .arg(at + 1)
        .arg(row(program), row(byHand));
}

// The alternating rounds. `ordered` false compares the rows as sets (a statement without ORDER BY).
inline void fnSideBySide(benchmark::State& state, const std::function<SideRound()>& program,
                         const std::function<SideRound()>& byHand, bool ordered = true)
{
    const int rounds = std::max(1, qEnvironmentVariableIntValue("KNT_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("KNT_BENCH_ROUNDS") : 7);
    const bool agreeOnly = qEnvironmentVariableIntValue("KNT_BENCH_AGREE") != 0;
    for (auto _ : state) {
        std::vector<double> a, b;
        // One round of each untimed first: the caches warm, the rows compared.
        SideRound first = program(), second = byHand();
        for (const SideRound* r : {&first, &second})
            if (!r->error.isEmpty()) {
                state.SkipWithError(qPrintable(r->error));
                return;
            }
        if (!ordered) {
            first.rows.sort();
            second.rows.sort();
        }
        const QString difference = fnSideDifference(first.rows, second.rows);
        if (!difference.isEmpty()) {
            state.SkipWithError(qPrintable(difference));
            return;
        }
        state.counters["rows"] = double(first.rows.size());
        if (agreeOnly) {
            state.SetIterationTime(first.ms / 1000);
            state.counters["agreed"] = 1;
            continue;
        }
        for (int i = 0; i < rounds; ++i) {
            const SideRound p = program(), h = byHand();
            if (!p.error.isEmpty() || !h.error.isEmpty()) {
                state.SkipWithError(qPrintable(p.error.isEmpty() ? h.error : p.error));
                return;
            }
            a.push_back(p.ms);
            b.push_back(h.ms);
        }
        const double ma = fnSideMedian(a), mb = fnSideMedian(b);
        state.SetIterationTime(ma / 1000);
        state.counters["program_ms"] = ma;
        state.counters["by_hand_ms"] = mb;
        state.counters["ratio"] = mb > 0 ? ma / mb : 0;
    }
}
