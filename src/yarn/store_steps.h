#pragma once
// The steps the yarn store's writers share: a transaction that ends whole or not at all, with the
// outcome the screen shows, and one stored row read by column name.
#include <functional>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "data/row_image.h"
#include "db/value.h"
#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
}

namespace yarn::steps {

// A typed text as the writers bind it: trimmed.
inline db::Value txt(const QString& s) { return s.trimmed().toStdString(); }

// A row's fields by column name (a null as ""); empty when there was no row.
using Row = QHash<QString, QString>;

// The first row of `sql`, or an empty row; false when the statement failed.
bool readRow(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, Row* row);

// Runs `write` in one transaction: commits what reports success, rolls back what reports a
// refusal, a failure or throws (the error's text is then the outcome's), and says so.
Outcome inTransaction(db::DbSession& db, const std::function<Outcome()>& write);

// The month closing of a stock movement dated `date` for the boxes' owners and any other customer
// it books (`fnMonthsClosedRefusal`), as a writer's refusal titled "에러"; ok when every month is
// open. Run inside the writer's transaction, once for each date the write changes.
Outcome closedMonth(db::DbSession& db, const QString& date, const QStringList& customers);

// Inside the writer's transaction: ok when the rows of `queries` still read as the screen read
// them (`kept`; always when it kept none), else the refusal titled "저장실패" in the standard
// words, so that another workstation's change or delete since is never written over.
Outcome unchangedSince(db::DbSession& db, const std::vector<data::ImageQuery>& queries, const data::KeptImage& kept);

} // namespace yarn::steps
