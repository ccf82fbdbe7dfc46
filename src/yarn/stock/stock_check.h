#pragma once
// The check of the box stock against the logs and documents (knt-admin check-stock). It only
// reads.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace yarn {

struct StockFinding {
    QString kind;   // what is wrong, in a few words
    QString key;    // the box, or the document line
    QString detail; // the values that disagree
};

// Every finding, in a fixed order of kinds; false (with the reason) when a query cannot run.
bool fnCheckStock(db::DbSession& db, std::vector<StockFinding>* findings, QString* error);

} // namespace yarn
