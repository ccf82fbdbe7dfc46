// The key lookups the saves generate (existence query, update, delete) find their row through the
// table's key index on every table of the schema, rather than reading the whole table: a change
// in the dialect's translation that wrapped a key column (a function, a collation) would make
// every grid save slow in proportion to the table.
#include <sqlite3.h>

#include "data_fixture.h"

#include "data/binding/statement_parts.h"
#include "db/sql/translator.h"

namespace {

struct KeyedTable {
    QString name;
    std::vector<QString> keys;
    QString other;  // a column outside the key, for the update
    bool audited;   // has the columns an update of the saves stamps (up_scode, up_date)
};

// Every table of the database with the columns of its primary key (or first unique index).
std::vector<KeyedTable> keyedTables(sqlite3* db)
{
    auto rows = [db](const QString& sql) {
        std::vector<QStringList> out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    };
    std::vector<KeyedTable> tables;
    for (const QStringList& t : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        KeyedTable k{t[0], {}, {}, false};
        // index_list: seq, name, unique, origin, partial
        for (const QStringList& index : rows("PRAGMA index_list(\"" + k.name + "\")")) {
            if (index[2] != "1" || !k.keys.empty())
                continue;
            for (const QStringList& column : rows("PRAGMA index_info(\"" + index[1] + "\")"))
                k.keys.push_back(column[2]);
        }
        for (const QStringList& column : rows("PRAGMA table_info(\"" + k.name + "\")")) {
            if (std::find(k.keys.begin(), k.keys.end(), column[1]) == k.keys.end())
                k.other = column[1];
            k.audited = k.audited || column[1].compare("UP_SCODE", Qt::CaseInsensitive) == 0;
        }
        if (!k.keys.empty() && !k.other.isEmpty())
            tables.push_back(k);
    }
    return tables;
}

// The plan's lines for the SQLite text of a statement in the screens' dialect.
QStringList plan(sqlite3* db, const QString& statement)
{
    QStringList lines;
    for (const db::sql::Step& step : db::sql::translate(statement.toStdString()).steps) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + step.sql).c_str(), -1, &st, nullptr) != SQLITE_OK)
            lines << QString("cannot prepare: ") + sqlite3_errmsg(db);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
    }
    return lines;
}

class SavePlan : public datatest::DataTest {};

TEST_F(SavePlan, KeyLookupsOfTheSavesUseTheKeyIndex)
{
    if (conn()->isServer()) GTEST_SKIP() << "SQLite's own query plans";
    sqlite3* db = conn()->handle();
    const std::vector<KeyedTable> tables = keyedTables(db);
    ASSERT_GE(tables.size(), 5u) << "the schema's tables with keys";
    bool sawMasters = false;
    for (const KeyedTable& t : tables) {
        sawMasters = sawMasters || t.name == "TSL151" || t.name.startsWith("TCF");
        data::Statement s;
        s.table = t.name;
        for (const QString& key : t.keys)
            s.keys.push_back({key, data::SqlValue::quoted("1")});
        for (data::Statement::Shape shape : {data::Statement::Exists, data::Statement::Update, data::Statement::Delete}) {
            if (shape == data::Statement::Update && !t.audited)
                continue;
            s.shape = shape;
            s.written = shape == data::Statement::Update
                ? std::vector<data::WrittenColumn>{{t.other, data::SqlValue::quoted("x")}}
                : std::vector<data::WrittenColumn>{};
            std::vector<db::Value> params;
            const QStringList lines = plan(db, s.boundSql(params));
            const QString shown = lines.join(" / ");
            const bool searches = std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                return l.startsWith("SEARCH " + t.name)
                    && (l.contains("USING INDEX") || l.contains("USING PRIMARY KEY")
                        || l.contains("USING INTEGER PRIMARY KEY") || l.contains("USING COVERING INDEX"));
            });
            EXPECT_TRUE(searches) << t.name.toStdString() << " shape " << shape << ": " << shown.toStdString();
            EXPECT_FALSE(shown.contains("SCAN " + t.name)) << t.name.toStdString() << ": " << shown.toStdString();
        }
    }
    EXPECT_TRUE(sawMasters);
}

} // namespace
