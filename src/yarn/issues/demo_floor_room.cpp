#include "yarn/issues/demo_floor_room.h"

#include <algorithm>
#include <set>

#include "data/order_date.h"
#include "db/db_session.h"

namespace yarn {

bool DemoFloorRoom::readShares(db::DbSession& db, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE FROM MK_WS_PATTERN_SUB")))
        return (*error = db.ErrorText(), false);
    shares_.clear();
    for (; !db.EOF(); db.MoveNext())
        shares_[{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed()}].emplace_back(
            db.GData(4).trimmed(), db.GData(5).toDouble() / 100);
    db.MClose();
    return true;
}

namespace {

// Per customer, PO_NO, yarn and month "YYYY/MM", in that order: what the month issued to the
// style's floor less what came back less its rolls' share of the yarn. The rolls are read as
// their production rows (the kilograms per line, day and lot the triggers keep), a tenth of the
// rolls themselves: the corrections read this twice a month over the whole year.
bool openFloorLedger(db::DbSession& db, QString* error)
{
    if (db.OpenResult(
            QStringLiteral("SELECT G.COM_CODE, G.PO_NO, G.YARN_CODE, G.YM, SUM(G.KG) FROM ("
                           "SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, SUBSTRING(A.OUT_DATE, 1, 7) AS YM, B.WEIGHT AS KG FROM MK_INPUT_PAPER A "
                           "INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
                           "WHERE ISNULL(A.SMP_NO, '') = '' "
                           "UNION ALL SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, SUBSTRING(A.IPGO_DATE, 1, 7), 0 - B.YARN_KG FROM MK_JANSA A "
                           "INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
                           "WHERE ISNULL(A.SMP_NO, '') = '' "
                           "UNION ALL SELECT O.COM_CODE, O.PO_NO, W.YARN_CODE, SUBSTRING(D.JOB_DATE, 1, 7), 0 - D.WEIGHT * W.YARN_CODE_RATE / 100 "
                           "FROM MK_DAYMAKE_MAIN D INNER JOIN MK_DAY_ORDER O ON ")
                + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("D.JOB_DATE"))
                + QStringLiteral(" AND O.MACH_CODE = D.MACH_CODE AND O.DAY_GUBUN = D.DAY_GUBUN AND O.ORD_SERL = D.ORD_SERL "
                                 "INNER JOIN MK_WS_PATTERN_SUB W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO "
                                 "AND W.WS_SERL = O.WS_SERL AND W.NAME_NO = O.NAME_NO WHERE ISNULL(O.SMP_NO, '') = '' "
                                 ") G GROUP BY G.COM_CODE, G.PO_NO, G.YARN_CODE, G.YM ORDER BY G.COM_CODE, G.PO_NO, G.YARN_CODE, G.YM")))
        return true;
    *error = db.ErrorText();
    return false;
}

} // namespace

bool DemoFloorRoom::readMonth(db::DbSession& db, const QString& month, QString* error)
{
    if (!openFloorLedger(db, error)) return false;
    floor_.clear();
    // a key's rows come in month order: the balance before the month, then its least from the month on
    std::set<Key> reached;
    Key key;
    double running = 0;
    for (; !db.EOF(); db.MoveNext()) {
        const Key k{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()};
        if (k != key) key = k, running = 0;
        const double before = running;
        running += db.GData(4).toDouble();
        const QString ym = db.GData(3).trimmed();
        if (ym < month) floor_[k] = running;
        // the month's own end holds what came before, where the key's first row after it is later
        else if (reached.insert(k).second) floor_[k] = ym == month ? running : std::min(before, running);
        else floor_[k] = std::min(floor_[k], running);
    }
    db.MClose();
    return true;
}

bool fnDemoFloorShortfalls(db::DbSession& db, std::map<DemoFloorRoom::Key, double>* lowest, QString* error)
{
    if (!openFloorLedger(db, error)) return false;
    lowest->clear();
    DemoFloorRoom::Key key;
    double running = 0, least = 0;
    const auto keep = [&] {
        if (least < 0) (*lowest)[key] = least;
    };
    for (; !db.EOF(); db.MoveNext()) {
        const DemoFloorRoom::Key k{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()};
        if (k != key) keep(), key = k, running = 0, least = 0;
        running += db.GData(4).toDouble();
        least = std::min(least, running);
    }
    keep();
    db.MClose();
    return true;
}

double DemoFloorRoom::room(const Key& k) const
{
    const auto it = floor_.find(k);
    return it == floor_.end() ? 0 : it->second;
}

bool DemoFloorRoom::covers(const Combination& c, double kg) const
{
    const auto it = shares_.find(c);
    if (it == shares_.end()) return true;
    for (const auto& [yarn, share] : it->second)
        if (room({c[0], c[1], yarn}) < kg * share) return false;
    return true;
}

std::vector<std::pair<QString, double>> DemoFloorRoom::wanting(const Combination& c, double kg) const
{
    std::vector<std::pair<QString, double>> out;
    const auto it = shares_.find(c);
    if (it == shares_.end()) return out;
    for (const auto& [yarn, share] : it->second)
        if (const double lack = kg * share - room({c[0], c[1], yarn}); lack > 0) out.emplace_back(yarn, lack);
    return out;
}

void DemoFloorRoom::knit(const Combination& c, double kg)
{
    const auto it = shares_.find(c);
    if (it == shares_.end()) return;
    for (const auto& [yarn, share] : it->second) floor_[{c[0], c[1], yarn}] -= kg * share;
}

} // namespace yarn
