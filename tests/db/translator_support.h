#pragma once
// Runs translated statements on an in-memory SQLite database, the way the runner will, so that
// translator tests compare results rather than generated text. With KNT_TEST_BACKEND=postgres the
// statements are translated for PostgreSQL and run on a new database of the test cluster; a test
// of SQLite's own text or catalogue says so with SQLITE_ONLY().
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/sql/identifiers.h"
#include "db/sql/sqlite_functions.h"
#include "db/sql/translator.h"
#include "db/test_database.h"
#include "db/value.h"
#include "platform/clock.h"

// Ends a test (as skipped) on the server: what it checks is SQLite's own.
#define SQLITE_ONLY()                                                                                                   \
    if (onServer()) GTEST_SKIP() << "SQLite's own text or catalogue"

namespace db::sql::testing {

// A row as text: values joined by '|', NULL written as NULL.
using Rows = std::vector<std::string>;

class SqlDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 12, 5), QTime(14, 30, 15, 250)));
        if (testsOnServer()) {
            server = std::make_unique<TestDatabase>();
            std::string error;
            connection = server->open(&error);
            ASSERT_TRUE(connection) << error;
            options.dialect = Dialect::Postgres;
            return;
        }
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        installSqlFunctions(db);
    }

    void TearDown() override
    {
        if (db) sqlite3_close(db);
        connection.reset();
        server.reset();
        platform::Clock::reset();
    }

    bool onServer() const { return server != nullptr; }

    // A second database that three- and four-part names reach: an attached one on SQLite, a
    // schema of the same database on the server.
    void attach(const std::string& name)
    {
        if (onServer())
            connection->execNative("CREATE SCHEMA " + pgIdentifier(name));
        else
            ASSERT_EQ(sqlite3_exec(db, ("ATTACH ':memory:' AS " + name).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // Translates and runs a batch; returns the rows of the last statement that returned any
    // (an Exec step is recorded in `calls` as "NAME(arg, arg)").
    Rows run(std::string_view source)
    {
        Rows last;
        Batch batch = translate(source, options);
        runSteps(batch.steps, last);
        return last;
    }

    // The database's error that running `source` ends with ("" when it runs).
    std::string runError(std::string_view source)
    {
        try {
            run(source);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }

    // The value of one expression of the source dialect, as text.
    std::string value(std::string_view expression)
    {
        Rows r = run("SELECT " + std::string(expression));
        return r.empty() ? "<no row>" : r[0];
    }

    std::string translateError(std::string_view source)
    {
        try {
            translate(source, options);
        } catch (const TranslateError& e) {
            return e.what();
        }
        return {};
    }

    Options options;
    std::vector<std::string> calls;
    // Table-valued functions the test provides: name -> rows to load (first row: column names).
    std::map<std::string, std::function<std::vector<std::vector<Value>>(const std::vector<Value>&)>> tableFunctions;
    sqlite3* db = nullptr;                    // SQLite
    std::unique_ptr<TestDatabase> server;     // or the server's database
    std::shared_ptr<Connection> connection;

private:
    static std::string text(const Value& v) { return isNull(v) ? "NULL" : valueToText(v); }

    Value evaluate(const CallArg& a)
    {
        if (a.constant) return *a.constant;
        Rows r = statement("SELECT " + a.sqliteExpr);
        return r.empty() ? Value{} : Value{r[0]};
    }

    Rows serverStatement(const std::string& sql)
    {
        std::vector<ResultSet> results = connection->runGenerated(sql);
        Rows rows;
        if (results.empty()) return rows;
        const ResultSet& rs = results.front();
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            std::string row;
            for (int c = 0; c < rs.columnCount(); ++c) {
                if (c) row += "|";
                row += text(rs.value(r, c));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    Rows statement(const std::string& sql)
    {
        if (onServer()) return serverStatement(sql);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + sql);
        Rows rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (c) row += "|";
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL: row += "NULL"; break;
                case SQLITE_INTEGER: row += std::to_string(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: row += realToText(sqlite3_column_double(st, c)); break;
                default: row += reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                }
            }
            rows.push_back(std::move(row));
        }
        std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
        sqlite3_finalize(st);
        if (!error.empty()) throw std::runtime_error(error + " in: " + sql);
        return rows;
    }

    void fillTableFunction(const Step& step)
    {
        auto it = tableFunctions.find(step.name);
        if (it == tableFunctions.end()) throw std::runtime_error("no table function " + step.name);
        std::vector<Value> args;
        for (const CallArg& a : step.args) args.push_back(evaluate(a));
        std::vector<std::vector<Value>> rows = it->second(args);
        if (onServer()) {
            // As the runner fills them on the server: text columns, loaded in one trip.
            std::vector<std::string> names;
            for (const Value& n : rows[0]) names.push_back(std::get<std::string>(n));
            ResultSet loaded(names);
            for (std::size_t r = 1; r < rows.size(); ++r) loaded.appendRow(rows[r]);
            std::string create = "DROP TABLE IF EXISTS pg_temp." + pgIdentifier(step.tempTable) + "; CREATE TEMP TABLE " +
                                 pgIdentifier(step.tempTable) + " (";
            for (std::size_t k = 0; k < names.size(); ++k) create += (k ? ", " : "") + pgIdentifier(names[k]) + " text COLLATE knt";
            connection->execNative(create + ")");
            connection->server()->copyRows(pgIdentifier(step.tempTable), loaded);
            return;
        }
        std::string cols;
        for (std::size_t k = 0; k < rows[0].size(); ++k) cols += (k ? ", " : "") + std::get<std::string>(rows[0][k]);
        statement("DROP TABLE IF EXISTS temp." + step.tempTable);
        statement("CREATE TEMP TABLE " + step.tempTable + " (" + cols + ")");
        for (std::size_t r = 1; r < rows.size(); ++r) {
            std::string values;
            for (std::size_t k = 0; k < rows[r].size(); ++k) {
                const Value& v = rows[r][k];
                std::string lit = isNull(v) ? "NULL" : valueToText(v);
                if (std::holds_alternative<std::string>(v)) lit = std::string("'").append(lit).append("'");
                values += (k ? ", " : "") + lit;
            }
            statement("INSERT INTO temp." + step.tempTable + " VALUES (" + values + ")");
        }
    }

    void runSteps(const std::vector<Step>& steps, Rows& last)
    {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Kind::Statement: {
                Rows r = statement(step.sql);
                if (!r.empty() || step.sql.rfind("SELECT", 0) == 0) last = std::move(r);
                break;
            }
            case Step::Kind::If: {
                Rows r = statement(step.sql);
                runSteps(!r.empty() && r[0] == "1" ? step.thenSteps : step.elseSteps, last);
                break;
            }
            case Step::Kind::Exec: {
                std::string call = step.name + "(";
                for (std::size_t k = 0; k < step.args.size(); ++k) call += (k ? ", " : "") + text(evaluate(step.args[k]));
                calls.push_back(call + ")");
                break;
            }
            case Step::Kind::TableFunction: fillTableFunction(step); break;
            }
        }
    }
};

} // namespace db::sql::testing
