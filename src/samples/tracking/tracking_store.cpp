#include "samples/tracking/tracking_store.h"

#include <vector>

#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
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
