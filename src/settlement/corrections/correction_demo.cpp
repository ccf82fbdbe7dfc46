// The demo's post-shipment corrections, written through the correction writers month by month in
// the settlement year, before the month is settled and closed: eight yarn corrections of two
// to five boxes each (issued boxes still out on their issue, of a lot not yet knitted, moved to another
// style of the customer two days later) and eight fabric corrections of up to six rolls each (rolls of one order line still
// in the mill, moved to another style's combination). A correction never takes from a style's
// floor more yarn than the floor has of it, in the month and in every month after it: where the
// boxes' style would keep less than it knitted, or a yarn of the rolls' new combination lacks its
// share of them, the customer's yarn for the rest is received and issued to that floor first, so
// that no style is knitted from yarn never issued.
#include <QDate>
#include <algorithm>
#include <set>

#include "data/order_date.h"
#include "db/db_session.h"
#include "db/value.h"
#include "settlement/closing/demo_floor_supply.h"
#include "settlement/corrections/corrections.h"
#include "yarn/issues/demo_floor_room.h"

namespace settlement {

namespace {

constexpr int kPerMonth = 8;
// A correction moves two to five boxes of one issue line still on the floor: by the year's later
// months most lots issued have been knitted on their machine, and the lines of five boxes not yet
// knitted were too few for the month's corrections.
constexpr int kMinBoxes = 2;
constexpr int kBoxes = 5;
constexpr int kRolls = 6;
const QString kUser = QStringLiteral("ADMIN");
const QString kDay = QStringLiteral("yyyy/MM/dd");

using Rows = std::vector<QStringList>;

bool read(db::DbSession& s, const QString& sql, const std::vector<db::Value>& params, Rows* rows, QString* error)
{
    rows->clear();
    if (!s.OpenResult(sql, params)) return (*error = QStringLiteral("corrections: ") + s.ErrorText(), false);
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        for (int i = 0; i < s.FieldCount(); ++i) r << s.GData(i).trimmed();
        rows->push_back(r);
    }
    s.MClose();
    return true;
}

// A box still out on its issue alone: no other move of it since it came in.
const char* const kUntouched =
    " AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG X WHERE X.BARCODE = L.BARCODE AND NOT (X.PAPER_NO = L.PAPER_NO AND "
    "X.OUT_GUBUN = '0')) AND NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG Y WHERE Y.BARCODE = L.BARCODE AND Y.GUBUN NOT IN ('1', '3'))";

// A box whose lot no roll of the issue's machine was knitted from: yarn still on the floor. Once
// rolls are knitted from a lot the yarn is in them, and moving its boxes to another style leaves
// those rolls knitted from yarn the floor never had. The machines and lots knitted are read once a
// month and the boxes tested against them here: no index of the rolls leads with machine and lot,
// and the same test in the statement probed the year's rolls once per box, hours over a mill year.
class KnittedLots {
public:
    bool read(db::DbSession& s, QString* error)
    {
        Rows rows;
        if (!settlement::read(s, QStringLiteral("SELECT DISTINCT MACH_CODE, LOT_NO FROM MK_DAYMAKE WHERE LOT_NO IS NOT NULL"), {}, &rows, error))
            return false;
        pairs_.clear();
        for (const QStringList& r : rows) pairs_.insert({r[0].toUpper(), r[1].toUpper()});
        return true;
    }
    // as the statement compared them: case-blind and blind to trailing blanks; a box without a lot
    // matches no roll
    bool knitted(const QString& machine, const QString& lot) const
    {
        return !lot.isEmpty() && pairs_.count({machine.toUpper(), lot.toUpper()}) > 0;
    }

private:
    std::set<std::pair<QString, QString>> pairs_;
};

bool yarnMonth(db::DbSession& s, const QDate& first, int* sent, QString* error)
{
    yarn::DemoFloorRoom floor;
    if (!floor.readMonth(s, first.toString(QStringLiteral("yyyy/MM")), error)) return false;
    KnittedLots knitted;
    if (!knitted.read(s, error)) return false;
    const QDate last = first.addMonths(1).addDays(-1);
    // the month's untouched boxes, a line's boxes together: a line of two boxes or more not knitted
    Rows boxLines, issues;
    if (!read(s,
              QStringLiteral("SELECT H.PAPER_NO, H.OUT_DATE, H.COM_CODE, H.PO_NO, H.WS_SERL, H.NAME_NO, H.MACH_CODE, L.YARN_CODE, "
                             "ISNULL(H.BODY_GUBUN, ''), ISNULL(L.LOT_NO, '') FROM MK_INPUT_PAPER H INNER JOIN MK_CHULGO_LOG L ON L.PAPER_NO = H.PAPER_NO AND L.CHULGO_DATE = "
                             "H.OUT_DATE AND L.OUT_GUBUN = '0' AND L.PO_NO = H.PO_NO AND L.COM_CODE = H.COM_CODE "
                             "WHERE H.OUT_DATE BETWEEN ? AND ? AND ISNULL(H.SMP_NO, '') = '' AND H.PAPER_NO NOT LIKE 'T%'")
                  + QLatin1String(kUntouched) + QStringLiteral(" ORDER BY H.OUT_DATE, H.PAPER_NO, L.YARN_CODE"),
              {db::textValue(first.toString(kDay)), db::textValue(last.toString(kDay))}, &boxLines, error))
        return false;
    const auto sameLine = [](const QStringList& a, const QStringList& b) {
        for (int c = 0; c < 9; ++c)
            if (a[c].compare(b[c], Qt::CaseInsensitive) != 0) return false;
        return true;
    };
    for (std::size_t b = 0; b < boxLines.size();) {
        std::size_t e = b, count = 0;
        for (; e < boxLines.size() && sameLine(boxLines[b], boxLines[e]); ++e)
            if (!knitted.knitted(boxLines[e][6], boxLines[e][9])) ++count;
        if (count >= std::size_t(kMinBoxes)) issues.push_back(boxLines[b].mid(0, 9));
        b = e;
    }
    int done = 0;
    for (std::size_t i = 0; i < issues.size() && done < kPerMonth; ++i) {
        const QStringList& h = issues[i];
        const QDate out = QDate::fromString(h[1], kDay);
        const QString newDate = std::min(out.addDays(2), last).toString(kDay);
        Rows targets, yarns, boxes;
        if (!read(s,
                  QStringLiteral("SELECT DISTINCT W.PO_NO, W.WS_SERL, P.NAME_NO FROM MK_WORKSHEET W INNER JOIN MK_WS_PATTERN P ON "
                                 "P.COM_CODE = W.COM_CODE AND P.PO_NO = W.PO_NO AND P.WS_SERL = W.WS_SERL INNER JOIN MK_JSTYLE J ON "
                                 "J.COM_CODE = W.COM_CODE AND J.PO_NO = W.PO_NO WHERE W.COM_CODE = ? AND W.PO_NO <> ? AND "
                                 "J.STYLE_NO NOT LIKE N'%샘플%' ORDER BY W.PO_NO, W.WS_SERL, P.NAME_NO"),
                  {db::textValue(h[2]), db::textValue(h[3])}, &targets, error))
            return false;
        if (targets.empty()) continue;
        const QStringList& t = targets[i % targets.size()];
        if (!read(s, QStringLiteral("SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = ? AND PO_NO = ? ORDER BY YARN_CODE"),
                  {db::textValue(h[2]), db::textValue(t[0])}, &yarns, error)
            || !read(s,
                     QStringLiteral("SELECT L.BARCODE, L.BOX_KG, ISNULL(L.LOT_NO, '') FROM MK_CHULGO_LOG L INNER JOIN MK_BLOCKSTATUS_OUT O ON O.BARCODE = "
                                    "L.BARCODE INNER JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE "
                                    "AND H.PO_NO = L.PO_NO AND H.COM_CODE = L.COM_CODE "
                                    "WHERE L.OUT_GUBUN = '0' AND L.PAPER_NO = ? AND L.CHULGO_DATE = ? AND L.YARN_CODE = ? "
                                    "AND L.PO_NO = ? AND ISNULL(L.IPGO_DATE, '') <> ?")
                         + QLatin1String(kUntouched) + QStringLiteral(" ORDER BY L.BARCODE"),
                     {db::textValue(h[0]), db::textValue(h[1]), db::textValue(h[7]), db::textValue(h[3]), db::textValue(newDate)}, &boxes, error))
            return false;
        boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [&](const QStringList& b) { return knitted.knitted(h[6], b[2]); }), boxes.end());
        if (int(boxes.size()) < kMinBoxes) continue;
        boxes.resize(std::min(int(boxes.size()), kBoxes));
        double kg = 0;
        for (const QStringList& b : boxes) kg += b[1].toDouble();
        const yarn::DemoFloorRoom::Key source{h[2], h[3], h[7]};
        // the style keeps on its floor what it knitted of the yarn: what the boxes would take
        // beyond it the customer sends to the floor first (a refused receipt or issue: no correction)
        QString why;
        if (const double lack = kg - floor.room(source); lack > 0) {
            if (!fnDemoSendToFloor(s, {h[6], {}, h[2], h[3], h[4], h[5], {}, h[8]}, h[7], lack, first, (*sent)++, &why)) continue;
            floor.add(source, lack);
        }
        YarnCorrection c;
        c.periodFrom = first.toString(kDay);
        c.newDate = newDate;
        c.machCode = h[6];
        c.from = {h[2], h[3], h[4], h[5], h[7]};
        c.to = {h[2], t[0], t[1], t[2], yarns.empty() ? h[7] : yarns[i % yarns.size()][0]};
        c.user = kUser;
        for (const QStringList& b : boxes) c.boxes.push_back({h[0], b[0]});
        // a box the store's own rules refuse to convert (received that day) is simply not corrected
        if (fnYarnCorrectionSave(s, c).ok) {
            ++done;
            floor.add(source, -kg);
            floor.add({c.to.comCode, c.to.poNo, c.to.yarnCode}, kg);
        }
    }
    return true;
}

// A roll surely still in the mill: never inspected (the demo ships and sells inspected rolls only),
// not marked shipped and on no invoice row (only label rolls carry the flag). An inspected roll
// left unmarked may still have left: a hand-typed invoice marks no roll and a processing slip
// takes kilograms of a line and lot, not rolls. Moving a roll that left takes its kilograms from
// the line that shipped them, which then ships more than it made.
const char* const kStillHere = " AND ISNULL(R.CHK_STATUS, 'N') = 'N' AND ISNULL(R.CHULHA_STATUS, 'N') = 'N' "
                               "AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_SUB X WHERE X.ROLL_NUM = R.ROLL_NUM)";

bool fabricMonth(db::DbSession& s, const QDate& first, int* sent, QString* error)
{
    const QDate last = first.addMonths(1).addDays(-1);
    Rows lines, targets;
    if (!read(s,
              QStringLiteral("SELECT R.JOB_DATE, R.MACH_CODE, R.DAY_GUBUN, R.ORD_SERL, O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, "
                             "ISNULL(O.BODY_GUBUN, '') FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON ")
                  + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE"))
                  + QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL WHERE R.JOB_DATE BETWEEN ? AND ? "
                             "AND ISNULL(O.SMP_NO, '') = '' AND ISNULL(R.NOTE, '') = ''")
                  + QLatin1String(kStillHere)
                  + QStringLiteral(" GROUP BY R.JOB_DATE, R.MACH_CODE, R.DAY_GUBUN, R.ORD_SERL, O.COM_CODE, O.PO_NO, O.WS_SERL, "
                                   "O.NAME_NO, O.BODY_GUBUN ORDER BY R.JOB_DATE, R.MACH_CODE, R.DAY_GUBUN, R.ORD_SERL"),
              {db::textValue(first.toString(kDay)), db::textValue(last.toString(kDay))}, &lines, error)
        || !read(s,
                 QStringLiteral("SELECT DISTINCT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO FROM MK_WS_PATTERN P INNER JOIN MK_JSTYLE J "
                                "ON J.COM_CODE = P.COM_CODE AND J.PO_NO = P.PO_NO WHERE J.STYLE_NO NOT LIKE N'%샘플%' ORDER BY P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO"),
                 {}, &targets, error))
        return false;
    yarn::DemoFloorRoom floor;
    if (!floor.readShares(s, error) || !floor.readMonth(s, first.toString(QStringLiteral("yyyy/MM")), error)) return false;
    int done = 0;
    for (std::size_t i = 0; i < lines.size() && done < kPerMonth && !targets.empty(); ++i) {
        const QStringList& l = lines[i];
        Rows rolls;
        if (!read(s,
                  QStringLiteral("SELECT TOP %1 R.ROLL_NUM, R.WEIGHT FROM MK_DAYMAKE R WHERE R.JOB_DATE = ? AND R.MACH_CODE = ? "
                                 "AND R.DAY_GUBUN = ? AND R.ORD_SERL = ? AND ISNULL(R.NOTE, '') = ''")
                          .arg(kRolls)
                      + QLatin1String(kStillHere) + QStringLiteral(" ORDER BY R.ROLL_NUM"),
                  {db::textValue(l[0]), db::textValue(l[1]), db::textValue(l[2]), db::Value(std::int64_t(l[3].toLongLong()))}, &rolls, error))
            return false;
        double kg = 0;
        for (const QStringList& r : rolls) kg += r[1].toDouble();
        const QStringList* t = nullptr;
        for (std::size_t k = 0; k < targets.size() && !t; ++k) {
            const QStringList& candidate = targets[(i * 7 + k) % targets.size()];
            if (candidate[1] != l[5]) t = &candidate;
        }
        if (!t || rolls.empty()) continue;
        // the combination the rolls were knitted for has every yarn's share of them on its floor:
        // what its floor lacks the customer sends to it first, on the rolls' machine
        // (a refused receipt or issue: no correction)
        bool sentAll = true;
        QString why;
        for (const auto& [yarnCode, lack] : floor.wanting(*t, kg)) {
            sentAll = sentAll && fnDemoSendToFloor(s, {l[1], {}, (*t)[0], (*t)[1], (*t)[2], (*t)[3], {}, l[8]}, yarnCode, lack, first, (*sent)++, &why);
            if (sentAll) floor.add({(*t)[0], (*t)[1], yarnCode}, lack);
        }
        if (!sentAll) continue;
        FabricCorrection c;
        c.periodFrom = first.toString(kDay);
        c.from = {l[4], l[5], l[6], l[7]};
        c.to = {(*t)[0], (*t)[1], (*t)[2], (*t)[3]};
        c.user = kUser;
        for (const QStringList& r : rolls) c.rolls << r[0];
        if (fnFabricCorrectionSave(s, c).ok) {
            ++done;
            floor.knit(*t, kg);
            floor.knit(l.mid(4, 4), -kg);
        }
    }
    return true;
}

} // namespace

bool fnCorrectionDemo(db::DbSession& session, const QString& month, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), kDay);
    // the papers of what is sent to the floor first, numbered apart from the year's supply
    int sent = 60000 + first.month() * 300;
    return yarnMonth(session, first, &sent, error) && fabricMonth(session, first, &sent, error);
}

} // namespace settlement
