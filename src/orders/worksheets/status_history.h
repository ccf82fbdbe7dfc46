#pragma once
// The status of a combination in an order round: the five letters with their names and colours,
// the history of MK_WS_STYLE_STAT (one row per combination, round and status date) and its one
// reading rule, which the SQL functions FN_STATUS_CHK1 (letter) and FN_STATUS_CHK2 (date) give:
// the history row with the latest STAT_DATE not after the date asked (an empty date: the latest
// of all), else the round's own STATUS / STAT_DATE in MK_WS_STYLE; NULL without a round. A NULL
// letter reads as "".
#include <QColor>
#include <QString>
#include <QStringList>

namespace db {
class DbSession;
class Registry;
} // namespace db

namespace orders {

// "N" "H" "M" "Y" "C", in the order the page offers them, and their names.
const QStringList& fnStatusLetters();
const QStringList& fnStatusNames();
// The name of a letter: any letter but the first four reads "CANCEL".
QString fnStatusName(const QString& letter);
// The text colour of a round cell whose current status is the letter.
QColor fnStatusColor(const QString& letter);
// Closed ("Y") or cancelled ("C").
bool fnStatusIsFinal(const QString& letter);

// The keys of a combination in a round.
struct RoundCell {
    QString com, po;
    int serial = 0, nameNo = 0, step = 0;
};

// Records the letter from the status date for the combination, on `db` inside the caller's
// transaction: a new date inserts, another letter on a stored date updates that row, the same
// letter writes nothing. False (the database's text in db.ErrorText()) when a statement failed.
bool fnWriteRoundStatus(db::DbSession& db, const RoundCell& cell, const QString& statDate, const QString& letter,
                        const QString& user);

// FN_STATUS_CHK1 and FN_STATUS_CHK2 (customer, PO number, worksheet, combination, round, date),
// in C++ for SQLite and in plpgsql for a server.
void fnRegisterStatusFunctions(db::Registry& registry);

// FN_STATUS_CHK1's letter ("" for none) as an expression over the combination whose key columns
// (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO) `alias` names (neither SH nor SR, the expression's
// own), taking the date twice as its values:
// a statement over many combinations reads the history by its key instead of calling the
// function once per row. `round`, when given, names the combination's round (MK_WS_STYLE) joined
// by its key: its STATUS is taken as it stands instead of being looked up again, and so the
// condition waits for that join: a server then reads the history only for the lines the join
// keeps, not for every line of the worksheets it probes.
QString fnStatusAtSql(const QString& alias, const QString& round = {});

} // namespace orders
