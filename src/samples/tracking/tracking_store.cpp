#include "samples/tracking/tracking_store.h"

#include <vector>

#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "orders/worksheet_rules.h"

namespace samples {

namespace {

struct Written {
    const char* column;
    int col;
    bool number;
};

struct Stage {
    const char* table;
    std::vector<Written> set;
    std::vector<Written> keys;
};

const std::vector<Written> kReqKeys = {{"SMP_NO", 2, false}, {"SERL", 20, true}, {"BODY_GUBUN", 12, false}};

const Stage kStages[kStageCount] = {
    {"SMP_REQ",
     {{"LL_STD", 21, false},
      {"LL_F", 22, true},
      {"LL_T", 23, true},
      {"LL_B", 24, true},
      {"LL_SP", 25, true},
      {"WORKER_ORD", 27, false},
      {"CHK_WEIGHT", 26, true},
      {"CHK_ETC", 29, false}},
     kReqKeys},
    {"SMP_PATTERN_SUB",
     {{"WORKER_YARN", 28, false}},
     {{"SMP_NO", 2, false}, {"SERL", 20, true}, {"BODY_GUBUN", 12, false}, {"YARN_CODE", 21, false}}},
    {"MK_NEW_SCHEDULE",
     {{"WORKER_PROD", 31, false}},
     {{"SMP_ORIGINAL", 2, false}, {"SMP_SERL", 20, true}, {"SMP_BODY_GUBUN", 12, false}}},
    {"SMP_REQ", {{"WORKER_CHUL", 25, false}}, kReqKeys},
    {"SMP_REQ",
     {{"FINISH_DATE", 21, false},
      {"FINISH_WIDTH", 22, true},
      {"FINISH_WEIGHT", 23, true},
      {"WORKER_FINISH", 24, false},
      {"FINISH_ETC", 26, false}},
     kReqKeys},
};

db::Value cell(Spread& grid, const Written& w, int row, bool key)
{
    const QString t = fnSSGetText(grid, w.col, row).trimmed();
    if (t.isEmpty()) return db::Value();
    if (!w.number) return db::Value(t.toStdString());
    // Key serials are whole; the stage's number columns are texts of no declared scale.
    const std::optional<double> d = fnTypedNumber(t, key ? 0 : 9);
    if (!d) return db::Value(t.toStdString()); // the statement then finds nothing or the type refuses it
    // Key serials are whole numbers; the stage's own number columns keep their digits as text.
    if (key) return db::Value(std::int64_t(*d));
    return db::Value(db::realToText(*d));
}

// What the stage stores for a row's keys, as the tracking procedure reads it (the yarn's worker
// is the highest of its share rows).
QString storedSql(int stage, const Stage& s)
{
    QStringList items;
    for (const Written& w : s.set)
        items << (stage == 1 ? QStringLiteral("MAX(%1)").arg(QLatin1String(w.column)) : QString::fromLatin1(w.column));
    QString sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + QLatin1String(s.table) + QStringLiteral(" WHERE ");
    for (std::size_t i = 0; i < s.keys.size(); ++i)
        sql += (i ? QStringLiteral(" AND ") : QString()) + QLatin1String(s.keys[i].column) + QStringLiteral(" = ?");
    return sql;
}

QStringList imageTuple(const controls::RowImage& image, const std::vector<Written>& columns)
{
    QStringList out;
    for (const Written& w : columns) out << (std::size_t(w.col - 1) < image.read.size() ? image.read[std::size_t(w.col - 1)] : QString());
    return out;
}

// A marked row's image when it still holds the fabric it was filled with (its key cells as read).
const controls::RowImage* imageOf(Spread& grid, const Stage& s, int row)
{
    const controls::RowImage* image = grid.RowImage(row);
    if (!image) return nullptr;
    for (const Written& w : s.keys)
        if (std::size_t(w.col - 1) >= image->read.size() || fnSSGetText(grid, w.col, row) != image->read[std::size_t(w.col - 1)])
            return nullptr;
    return image;
}

// Inside the transaction, before any row is written: every stored value the marked rows will
// overwrite must be one the screen read for those keys (one fabric's runs or lots show on several
// rows). The first grid row whose stored values another workstation changed, 0 when none did, -1
// when the read failed.
int changedRow(db::DbSession& db, int stage, Spread& grid, const std::vector<int>& rows, QString* error)
{
    const Stage& s = kStages[stage];
    const QString sql = storedSql(stage, s);
    for (int row : rows) {
        const controls::RowImage* image = imageOf(grid, s, row);
        if (!image) continue; // not filled from the database: nothing was read to compare
        const QStringList keys = imageTuple(*image, s.keys);
        QList<QStringList> read;
        for (int other = 1; other <= grid.MaxRows(); ++other)
            if (const controls::RowImage* o = grid.RowImage(other); o && imageTuple(*o, s.keys) == keys)
                read << imageTuple(*o, s.set);
        std::vector<db::Value> params;
        for (const Written& w : s.keys) params.push_back(cell(grid, w, row, true));
        db::DbSession q(db.connection());
        if (!q.OpenLocked(sql, params)) {
            *error = q.ErrorText();
            return -1;
        }
        for (; !q.EOF(); q.MoveNext()) {
            QStringList stored;
            for (int i = 0; i < q.FieldCount(); ++i) stored << q.GData(i);
            if (!read.contains(stored)) return row;
        }
        q.MClose();
    }
    return 0;
}

} // namespace

StageSaveResult fnSaveTrackingStage(db::DbSession& db, int stage, Spread& grid)
{
    StageSaveResult r;
    if (stage < 0 || stage >= kStageCount) return r;
    const Stage& s = kStages[stage];
    QString sql = QStringLiteral("UPDATE ") + QLatin1String(s.table) + QStringLiteral(" SET ");
    for (std::size_t i = 0; i < s.set.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + QLatin1String(s.set[i].column) + QStringLiteral(" = ?");
    sql += QStringLiteral(" WHERE ");
    for (std::size_t i = 0; i < s.keys.size(); ++i)
        sql += (i ? QStringLiteral(" AND ") : QString()) + QLatin1String(s.keys[i].column) + QStringLiteral(" = ?");

    std::vector<int> rows;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const QString mark = grid.GetText(0, row).trimmed();
        if (mark == QLatin1String("I") || mark == QLatin1String("U")) rows.push_back(row);
    }
    if (rows.empty()) return r;
    if (!db.BeginTrans()) {
        r.ok = false;
        r.error = db.ErrorText();
        return r;
    }
    QString error;
    if (const int changed = changedRow(db, stage, grid, rows, &error); changed != 0) {
        db.RollbackTrans();
        r = {false, 0, 0, changed < 0 ? error : data::fnChangedElsewhereText()};
        r.changedRow = qMax(changed, 0);
        return r;
    }
    for (int row : rows) {
        std::vector<db::Value> params;
        for (const Written& w : s.set) params.push_back(cell(grid, w, row, false));
        for (const Written& w : s.keys) params.push_back(cell(grid, w, row, true));
        if (!db.ExecuteSql(sql, params)) {
            r = {false, 0, 0, db.ErrorText()};
            db.RollbackTrans();
            return r;
        }
        if (db.RowsAffected() > 0)
            ++r.saved;
        else
            ++r.unmatched;
    }
    if (!db.CommitTrans()) {
        r = {false, 0, 0, db.ErrorText()};
        db.RollbackTrans();
    }
    return r;
}

} // namespace samples
