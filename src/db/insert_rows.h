#pragma once
// New rows of one table sent as INSERTs of several rows each: a server takes a statement's rows
// together (its statement triggers check and mark them at once), where a statement a row pays
// each trigger's statements per row.
#include <QString>
#include <utility>
#include <vector>

#include "db/value.h"

namespace db {

class InsertRows {
public:
    using Statement = std::pair<QString, std::vector<Value>>;
    // `head` up to and with "VALUES ", `row` one row's "(?, …)"; at most `most` rows a statement.
    InsertRows(QString head, QString row, int most = 100);
    // The row of `values` onto the last of `statements` while that is this run's and holds fewer
    // than `most` rows, else as a statement of its own at the end. True when it began a statement.
    bool add(std::vector<Statement>& statements, const std::vector<Value>& values);
    // A statement of another kind follows: the next row begins a statement of its own, so that
    // the statements keep the rows' order.
    void end() { rows_ = 0; }
    int most() const { return most_; }

private:
    QString head_, row_;
    int most_;
    int rows_ = 0; // rows in the last statement while the run goes on
};

} // namespace db
