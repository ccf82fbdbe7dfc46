#pragma once
// The demo's sample-use slips (demo_sample_use.cpp).
#include <QDate>
#include <QString>

namespace db {
class DbSession;
}

namespace fabric {

// About two slips a week over the production demo's days up to today (within `from` to `to` where
// they are given): a lot of a main-work order line moved to an open sample receipt of the same
// customer, through the writer, as `user`.
bool fnSampleUseDemo(db::DbSession& db, const QString& user, QString* error, const QDate& from = {}, const QDate& to = {});

} // namespace fabric
