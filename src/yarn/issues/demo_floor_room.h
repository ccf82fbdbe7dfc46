#pragma once
// The yarn of each style on the knitting floor, for the demo writers that knit, move or correct
// rolls and issued boxes: per customer, PO_NO and yarn, the issues to the style less what came back
// from the floor less what its rolls knitted of the yarn, a roll taking each yarn of its
// combination by the combination's share. A writer of the demo asks it before it knits or moves,
// so that no style is knitted from yarn never issued to it.
#include <QString>
#include <QStringList>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace db {
class DbSession;
}

namespace yarn {

class DemoFloorRoom {
public:
    using Key = std::tuple<QString, QString, QString>; // customer, PO_NO, yarn
    using Combination = QStringList;                   // customer, PO_NO, WS_SERL, NAME_NO

    // the main lines' combinations and their yarns' shares
    bool readShares(db::DbSession& db, QString* error);
    // the floor as the writers of `month` ("YYYY/MM") may take from it: each style's yarn at the
    // least of its running balance at the end of the month and of every month after it
    bool readMonth(db::DbSession& db, const QString& month, QString* error);

    double room(const Key& k) const;
    void add(const Key& k, double kg) { floor_[k] += kg; }
    // whether every yarn of the combination has its share of `kg` on the floor
    bool covers(const Combination& c, double kg) const;
    // the rolls of `kg` knitted on the combination (a negative weight gives its yarn back)
    void knit(const Combination& c, double kg);
    bool known(const Combination& c) const { return shares_.count(c) > 0; }
    // each yarn of the combination the floor lacks of its share of `kg`, and how much
    std::vector<std::pair<QString, double>> wanting(const Combination& c, double kg) const;

private:
    std::map<Combination, std::vector<std::pair<QString, double>>> shares_;
    std::map<Key, double> floor_;
};

// The styles' yarns whose floor ends a month below zero: per customer, PO_NO and yarn, the least
// running balance of its months (negative), for the demo to issue before the style is knitted.
bool fnDemoFloorShortfalls(db::DbSession& db, std::map<DemoFloorRoom::Key, double>* lowest, QString* error);

} // namespace yarn
