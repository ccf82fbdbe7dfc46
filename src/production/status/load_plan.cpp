/*
 * Answers a load plan query in two kinds of order line, received worksheets and open pre-orders,
 * and spreads each line's remaining kilograms over the coming days. loadPlan runs its statements
 * one after another on one session and copies what it needs into maps or a list before opening the
 * next, so the final loop joins everything in memory. The lines must be sorted before the output
 * rows are built, because the reader of the result groups neighbouring rows. A failed statement, a
 * bad date or a calendar error ends the whole procedure with a ProcedureError, so no partial plan
 * is returned.
 */
#include "production/status/load_plan.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "data/order_date.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "orders/worksheets/round_store.h"
#include "production/calendar/calendar_store.h"

namespace production {

// Walks 56 calendar days and books each day's kilograms twice, once in its own day and once in its
// week. With 25.5 kg remaining at 10 kg a day, the days get 10, 10 and 5.5 and the first week
// 25.5; if the second day is off, they get 10, 0, 10 and 5.5, as a day off delays the work and
// loses none of it.
PlanFigures fnPlanFigures(double remaining, double perDay, const QDate& base,
                          const std::function<bool(const QDate&)>& dayOff)
{
    // Kilograms are counted in hundredths: subtracting doubles day after day leaves figures such
    // as 445.150000000001, which the grid's save then refuses as finer than its columns.
    std::array<long long, kPlanDays + kPlanWeeks> cents{};
    // A negative remainder counts as 0, so the plan stays empty instead of booking negative
    // kilograms.
    long long left = std::max(std::llround(remaining * 100.0), 0LL);
    const long long daily = std::llround(perDay * 100.0);
    for (int d = 1; d <= kPlanDays * kPlanWeeks; ++d) {
        long long kg = 0;
        // The calendar is asked only while there is a daily amount and something left, so a line
        // without production on the base date gets a plan of zeros.
        if (daily > 0 && left > 0 && !dayOff(base.addDays(d))) {
            kg = std::min(daily, left);
            left -= kg;
        }
        if (d <= kPlanDays) cents[d - 1] = kg;
        // The week sums follow the seven day figures in the same array: day 7 gives (7 - 1) / 7 =
        // 0 and lands in the first week, day 8 gives 1 and lands in the second.
        cents[kPlanDays + (d - 1) / 7] += kg;
    }
    PlanFigures plan{};
    for (std::size_t k = 0; k < plan.size(); ++k) plan[k] = static_cast<double>(cents[k]) / 100.0;
    return plan;
}

namespace {

using Key = std::tuple<QString, QString, QString>; // customer, PO, worksheet serial

// One order line of either kind while the plan is put together. A pre-order leaves po and serial
// blank, so those two identify only received lines; weight and rollKg stay text because they are
// passed through without arithmetic.
struct Line {
    QString kind, com, po, serial, buyCode, buyName, style, deli, tg, tf, tfs, yarn, tfName, weight, rollKg;
    double inch = 0, needle = 0, ordered = 0, knitted = 0;
};

// Blank or unreadable text counts as 0, which for the inch and needle count arguments means that
// no condition is set.
double num(const QString& text)
{
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    return ok ? v : 0.0;
}

QString arg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

// Turns a failed statement into an exception, so the callers can read the result without checking
// each call.
void open(db::DbSession& s, const QString& sql, const std::vector<db::Value>& params)
{
    if (!s.OpenResult(sql, params)) throw db::ProcedureError(s.ErrorText().toStdString());
}

// The conditions both kinds of line share, on the aliases given.
QString lineConditions(const QString& type, const QString& com, const QString& buyer, double inch, double needle,
                       const QString& inchColumn, const QString& needleColumn, const QString& comColumn,
                       const QString& buyColumn, std::vector<db::Value>& params)
{
    // Each condition adds its text and its value together, so the values stay in the order of the
    // question marks. The caller must already have put the values of all earlier question marks
    // into params, and must append this text after them.
    QString where;
    if (!type.isEmpty()) {
        where += QStringLiteral("\n   AND G.TG_CODE1 = ?");
        params.emplace_back(type.toStdString());
    }
    if (inch != 0) {
        where += QStringLiteral("\n   AND ") + inchColumn + QStringLiteral(" = ?");
        params.emplace_back(inch);
    }
    if (needle != 0) {
        where += QStringLiteral("\n   AND ") + needleColumn + QStringLiteral(" = ?");
        params.emplace_back(needle);
    }
    if (!com.isEmpty()) {
        where += QStringLiteral("\n   AND ") + comColumn + QStringLiteral(" = ?");
        params.emplace_back(com.toStdString());
    }
    if (!buyer.isEmpty()) {
        where += QStringLiteral("\n   AND ") + buyColumn + QStringLiteral(" = ?");
        params.emplace_back(buyer.toStdString());
    }
    return where;
}

} // namespace

// Received lines: worksheets with the mill's allocations in rounds open on the date. The
// allocations are narrowed to the conditions first and the round's status is asked only of
// those left (in the select list, never in the WHERE, where a server may ask it of every
// allocation of the mill before the joins narrow them); the open ones are summed here. The status
// is FN_STATUS_CHK1's rule written into the statement: the latest history row on or before the
// date by the history's key, else the round's own. Called once a row, the function cost every row
// statements of its own (some 10,000 a plan of the mill's year).
QString fnLoadPlanReceivedSql(const QString& date, const QString& com, const QString& type, const QString& buyer, double inch,
                              double needle, std::vector<db::Value>& params)
{
    // The date is bound twice: first for the status history in the select list, then for the
    // round's ORDER_DATE. The assignment drops whatever params held before. With a machine type
    // and an inch given, the final order is date, date, type, inch.
    const std::string d = date.toStdString();
    params = {d, d};
    const QString key = QStringLiteral("%1.PO_NO = S.PO_NO AND %1.COM_CODE = S.COM_CODE AND %1.WS_SERL = S.WS_SERL"
                                       " AND %1.STEP = S.STEP AND %1.NAME_NO = S.NAME_NO");
    // The reader picks the columns by position, from 0 for COM_CODE to 16 for ALLOC_KG and 17 for
    // the status, so a column added in the middle shifts them all. The inner ISNULL matters: a
    // history row with a null status yields blank text and counts as open, whereas without it
    // COALESCE would fall back to the round's own status.
    return QStringLiteral(
        "SELECT W.COM_CODE, W.PO_NO, W.WS_SERL, W.MACH_INCH, W.CHIM_CNT, J.BUY_CODE, B.BUY_NAME, J.STYLE_NO,"
        " R.DELI_DATE, W.TG_CODE, W.TF_CODE, W.TFS_CODE, W.YARN_GUBUN, F.TF_NAME, W.M2_WEIGHT,"
        " W.ROLL_KG, S.ALLOC_KG, COALESCE((SELECT ISNULL(T.STATUS, '') FROM MK_WS_STYLE_STAT T WHERE ")
        + key.arg(QStringLiteral("T"))
        + QStringLiteral(" AND T.STAT_DATE = (SELECT MAX(U.STAT_DATE) FROM MK_WS_STYLE_STAT U WHERE ") + key.arg(QStringLiteral("U"))
        + QStringLiteral(
        " AND U.STAT_DATE <= ?)), ISNULL(R.STATUS, ''))"
        "\n  FROM MK_WORKSHEET W"
        "\n  JOIN MK_JSTYLE J ON J.COM_CODE = W.COM_CODE AND J.PO_NO = W.PO_NO"
        "\n  JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE"
        "\n  JOIN MK_WS_STYLE R ON R.PO_NO = W.PO_NO AND R.COM_CODE = W.COM_CODE AND R.WS_SERL = W.WS_SERL"
        "\n  JOIN MK_WS_STYLE_SUB S ON S.PO_NO = R.PO_NO AND S.COM_CODE = R.COM_CODE AND S.WS_SERL = R.WS_SERL"
        " AND S.STEP = R.STEP"
        "\n  LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE"
        "\n  LEFT OUTER JOIN MK_FORMATION F ON F.TG_CODE = W.TG_CODE AND F.TF_CODE = W.TF_CODE"
        "\n WHERE S.SUBCON_COM = '")
        + QLatin1String(orders::kMillCode) + QStringLiteral("' AND ISNULL(R.ORDER_DATE, '') <= ?")
        + lineConditions(type, com, buyer, inch, needle, QStringLiteral("W.MACH_INCH"), QStringLiteral("W.CHIM_CNT"),
                          QStringLiteral("W.COM_CODE"), QStringLiteral("J.BUY_CODE"), params);
}

namespace {

void loadPlan(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), com = arg(ctx, 1), type = arg(ctx, 2), buyer = arg(ctx, 3);
    const double inch = num(arg(ctx, 4)), needle = num(arg(ctx, 5));
    // The check comes before any statement because the date is bound as text and compared as text
    // in the SQL, and because the plan counts its days from the parsed base.
    if (!fnIsValidDate(date)) throw db::ProcedureError(kBaseDateMessage);
    const QDate base = QDate::fromString(date, QStringLiteral("yyyy/MM/dd"));
    const std::string d = date.toStdString();
    db::DbSession s(ctx.connection().shared_from_this());

    std::vector<Line> lines;
    {
        std::vector<db::Value> params;
        const QString sql = fnLoadPlanReceivedSql(date, com, type, buyer, inch, needle, params);
        open(s, sql, params);
        // A worksheet's line, in worksheet order (customer, PO, serial as a number).
        std::map<std::tuple<QString, QString, double>, Line> worksheets;
        for (; !s.EOF(); s.MoveNext()) {
            const QString status = s.GData(17).trimmed();
            // Closed rounds are dropped before the map is touched, since indexing it would create
            // an entry; a worksheet whose rounds are all closed therefore gets no line.
            if (status == QLatin1String("Y") || status == QLatin1String("C")) continue;
            // The serial is keyed as a number so that 2 sorts before 10. Indexing creates a blank
            // line at the first open allocation of a worksheet, and its empty kind tells the code
            // below that the descriptive fields still have to be filled.
            Line& l = worksheets[{s.GData(0).trimmed(), s.GData(1).trimmed(), num(s.GData(2))}];
            const QString deli = s.GData(8).trimmed();
            if (l.kind.isEmpty()) {
                l.kind = QStringLiteral("1");
                l.com = s.GData(0).trimmed();
                l.po = s.GData(1).trimmed();
                l.serial = s.GData(2).trimmed();
                l.inch = num(s.GData(3));
                l.needle = num(s.GData(4));
                l.buyCode = s.GData(5).trimmed();
                l.buyName = s.GData(6).trimmed();
                l.style = s.GData(7).trimmed();
                l.deli = deli;
                l.tg = s.GData(9).trimmed();
                l.tf = s.GData(10).trimmed();
                l.tfs = s.GData(11).trimmed();
                l.yarn = s.GData(12).trimmed();
                l.tfName = s.GData(13).trimmed();
                l.weight = s.GData(14).trimmed();
                l.rollKg = s.GData(15).trimmed();
            } else if (!deli.isEmpty() && (l.deli.isEmpty() || deli < l.deli)) {
                l.deli = deli; // the earliest delivery of its open rounds
            }
            // Runs for every open allocation, the first included: allocations of 120 and 80 kg on
            // one worksheet give one line with 200 kg ordered.
            l.ordered += num(s.GData(16));
        }
        for (auto& [key, l] : worksheets) lines.push_back(std::move(l));
    }
    // Expected lines: the open pre-orders.
    {
        // This date is for the COUNSEL_DATE condition, which stands before the shared conditions
        // in the statement, so it has to be the first value.
        std::vector<db::Value> params{d};
        const QString sql =
            QStringLiteral("SELECT P.COM_CODE, P.RECEIPT_NO, P.MACH_INCH, P.CHIM_CNT1, P.BUY_CODE, B.BUY_NAME,"
                           " ISNULL(P.PRE_STYLE, P.PO_NO), P.DELI_DATE, P.TG_CODE, P.TF_CODE, P.TFS_CODE, P.YARN_GUBUN,"
                           " F.TF_NAME, P.M2_WEIGHT, P.ROLL_KG, P.ORDER_QTY"
                           "\n  FROM MK_PRE_ORDER P"
                           "\n  JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = P.TG_CODE"
                           "\n  LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = P.BUY_CODE"
                           "\n  LEFT OUTER JOIN MK_FORMATION F ON F.TG_CODE = P.TG_CODE AND F.TF_CODE = P.TF_CODE"
                           "\n WHERE P.STATUS = '2' AND ISNULL(P.COUNSEL_DATE, '') <= ?")
            + lineConditions(type, com, buyer, inch, needle, QStringLiteral("P.MACH_INCH"), QStringLiteral("P.CHIM_CNT1"),
                             QStringLiteral("P.COM_CODE"), QStringLiteral("P.BUY_CODE"), params)
            + QStringLiteral("\n ORDER BY P.RECEIPT_NO"); // pre-orders of one buyer and style keep one order
        open(s, sql, params);
        for (; !s.EOF(); s.MoveNext()) {
            Line l;
            l.kind = QStringLiteral("2");
            l.com = s.GData(0).trimmed();
            l.inch = num(s.GData(2));
            l.needle = num(s.GData(3));
            l.buyCode = s.GData(4).trimmed();
            l.buyName = s.GData(5).trimmed();
            l.style = s.GData(6).trimmed();
            l.deli = s.GData(7).trimmed();
            l.tg = s.GData(8).trimmed();
            l.tf = s.GData(9).trimmed();
            l.tfs = s.GData(10).trimmed();
            l.yarn = s.GData(11).trimmed();
            l.tfName = s.GData(12).trimmed();
            l.weight = s.GData(13).trimmed();
            l.rollKg = s.GData(14).trimmed();
            l.ordered = num(s.GData(15));
            // Pre-orders are not merged: each row becomes a line of its own after the received
            // ones.
            lines.push_back(l);
        }
    }

    // Knitted kg and the order lines of the date, per worksheet. The knitted kg are the weights of
    // the production rows (the rolls' totals per order line and lot, which the roll triggers keep)
    // of the listed worksheets' order lines, a batch of worksheets a statement, from the lines to
    // their production rows by key: a sum over every roll up to the date reads the year's rolls.
    std::map<Key, double> knitted;
    // What the order lines of the base date add up to for one worksheet; a worksheet with no order
    // on that date keeps the zeros.
    struct Today {
        double kg = 0, machines = 0, minutes = 0;
    };
    std::map<Key, Today> today;
    {
        const QString head = QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, SUM(M.WEIGHT)"
                                            "\n  FROM MK_DAY_ORDER O JOIN MK_DAYMAKE_MAIN M ON ")
            + data::fnOrderDateProbe(QStringLiteral("M.JOB_DATE"), QStringLiteral("O.ORDER_DATE"))
            + QStringLiteral(" AND M.MACH_CODE = O.MACH_CODE AND M.ORD_SERL = O.ORD_SERL AND M.DAY_GUBUN = O.DAY_GUBUN"
                             "\n WHERE M.JOB_DATE <= ? AND (");
        // A full batch binds 301 values, three for each worksheet and the date, which keeps the
        // statement's size bounded. With 250 received lines there are three statements, for 100,
        // 100 and 50 worksheets.
        constexpr std::size_t kBatch = 100;
        // These point into lines, so nothing may be added to or sorted in that list until the
        // batches are done; the sort comes later.
        std::vector<const Line*> received;
        for (const Line& l : lines)
            if (l.kind == QLatin1String("1")) received.push_back(&l);
        for (std::size_t from = 0; from < received.size(); from += kBatch) {
            std::vector<db::Value> params{d};
            QStringList keys;
            for (std::size_t i = from; i < std::min(received.size(), from + kBatch); ++i) {
                keys << QStringLiteral("(O.COM_CODE = ? AND O.PO_NO = ? AND O.WS_SERL = ?)");
                params.emplace_back(received[i]->com.toStdString());
                params.emplace_back(received[i]->po.toStdString());
                params.emplace_back(static_cast<std::int64_t>(num(received[i]->serial)));
            }
            open(s, head + keys.join(QStringLiteral(" OR ")) + QStringLiteral(")\n GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL"),
                 params);
            for (; !s.EOF(); s.MoveNext())
                // Weights are kept to 2 decimals: so is their sum, whatever order a backend adds them in.
                knitted[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed()}] =
                    std::round(num(s.GData(3)) * 100) / 100;
        }

        std::vector<db::Value> p2;
        // Reads all worksheets ordered on the date, listed or not; entries without a line are
        // simply never looked up.
        const QString sql2 = QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, SUM(ORDER_KG), COUNT(DISTINCT MACH_CODE),"
                                            " SUM(WORK_TIME) FROM MK_DAY_ORDER WHERE ")
            + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, p2)
            + QStringLiteral(" AND PO_NO IS NOT NULL GROUP BY COM_CODE, PO_NO, WS_SERL");
        open(s, sql2, p2);
        for (; !s.EOF(); s.MoveNext())
            today[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed()}] =
                Today{num(s.GData(3)), num(s.GData(4)), num(s.GData(5))};
    }

    // The machine count of the type and inch.
    double machineCount = 0;
    {
        std::vector<db::Value> params;
        // One count for the whole query, repeated on every row. The needle count is left out on
        // purpose of the conditions, so narrowing by it does not change this figure.
        QString sql = QStringLiteral("SELECT COUNT(*) FROM MK_MACHINE M WHERE M.USE_YN = 'Y'");
        if (!type.isEmpty()) {
            sql += QStringLiteral(" AND M.TG_CODE IN (SELECT TG_CODE FROM MK_TEXTILE_GROUP WHERE TG_CODE1 = ?)");
            params.emplace_back(type.toStdString());
        }
        if (inch != 0) {
            sql += QStringLiteral(" AND M.INCH = ?");
            params.emplace_back(inch);
        }
        open(s, sql, params);
        machineCount = s.EOF() ? 0 : num(s.GData(0));
    }

    // Machines held per needle count: the latest snapshot on or before the date.
    std::map<double, double> held;
    {
        std::vector<db::Value> params{d};
        // The latest date is looked for in the whole table before the type is applied. If that
        // snapshot has no rows for the type, the machines held are 0 and no older snapshot is
        // searched.
        QString sql = QStringLiteral("SELECT CHIM_CNT, INCH, HAVE_CNT_QV FROM MK_GAMA"
                                     " WHERE STD_DATE = (SELECT MAX(STD_DATE) FROM MK_GAMA WHERE STD_DATE <= ?)");
        if (!type.isEmpty()) {
            sql += QStringLiteral(" AND (TG_CODE = ? OR TG_CODE IN (SELECT TG_CODE FROM MK_TEXTILE_GROUP WHERE TG_CODE1 = ?))");
            params.emplace_back(type.toStdString());
            params.emplace_back(type.toStdString());
        }
        open(s, sql, params);
        // Rows of one needle count are added up: two rows of 3 and 5 machines give 8. An inch of 0
        // takes every inch.
        for (; !s.EOF(); s.MoveNext())
            if (inch == 0 || num(s.GData(1)) == inch) held[num(s.GData(0))] += num(s.GData(2));
    }

    // Loop length and note of the latest saved snapshot.
    using NoteKey = std::tuple<QString, QString, QString, QString, QString, QString, QString, double>;
    // The kind and needle count are part of the key, so a note saved on an expected line does not
    // appear on a received line of the same style.
    std::map<NoteKey, std::pair<QString, QString>> notes;
    {
        std::vector<db::Value> params{d};
        QString sql = QStringLiteral("SELECT COM_CODE, STYLE_NO, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, ORD_GUBN,"
                                     " CHIM_CNT, LL, NOTE FROM MK_ORD_STATUS WHERE STD_DATE <= ?");
        if (!com.isEmpty()) {
            sql += QStringLiteral(" AND COM_CODE = ?");
            params.emplace_back(com.toStdString());
        }
        // The ascending order decides the result: each later row overwrites the earlier one with
        // the same key, so the newest snapshot stays. This holds for blank texts too, so a note
        // cleared in a later snapshot does not come back.
        sql += QStringLiteral(" ORDER BY STD_DATE, INS_DATE");
        open(s, sql, params);
        for (; !s.EOF(); s.MoveNext())
            notes[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), s.GData(3).trimmed(),
                   s.GData(4).trimmed(), s.GData(5).trimmed(), s.GData(6).trimmed(), num(s.GData(7))}] =
                {s.GData(8), s.GData(9)};
    }

    // The calendar's days off of the years the plan covers.
    std::map<int, CalendarYear> years;
    // The plan can cross a year end: from a base of 2024/12/20 it runs from 2024/12/21 to
    // 2025/02/14, so both years are read. From a base of December 31 only the new year is needed.
    for (int y = base.addDays(1).year(); y <= base.addDays(kPlanDays * kPlanWeeks).year(); ++y) {
        CalendarYear cal;
        QString error;
        // A false result with no error text means the year is not stored, and its days all count
        // as working days; with an error text the procedure stops.
        if (fnReadCalendarYear(s, y, &cal, &error))
            years[y] = cal;
        else if (!error.isEmpty())
            throw db::ProcedureError(error.toStdString());
    }
    const auto dayOff = [&years](const QDate& day) {
        const auto it = years.find(day.year());
        return it != years.end() && it->second.holiday(day);
    };

    // fnBuildStatusGrid starts a new group whenever the kind or needle count differs from the row
    // above, so scattered rows would produce several totals for one needle count and add its held
    // machines repeatedly. The stable sort keeps worksheet order and receipt order among lines
    // that tie.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.kind, a.needle, a.buyName, a.style) < std::tie(b.kind, b.needle, b.buyName, b.style);
    });

    // The names and the values of each row must keep the same order, 26 fixed fields followed by 7
    // days and 8 weeks. The grid goes by position, placing field 1 in column 1, and its summed
    // columns are fixed numbers, so inserting a field here moves them.
    std::vector<std::string> names{"MACH_INCH", "INCH",     "CHIM_CNT", "MACH_CNT", "HAVE_CNT", "ORD_GUBN",
                                   "BUY_CODE",  "BUY_NAME", "COM_CODE", "STYLE_NO", "DELI_DATE", "YARN_TF",
                                   "ORD_KG",    "MAKE_TOT", "REMAIN_KG", "WGT",     "ROLL_KG",  "LL",
                                   "NOTE",      "MAKE_DAY", "MACH_DAY", "WORK_TIME", "TG_CODE", "TF_CODE",
                                   "TFS_CODE",  "YARN_GUBUN"};
    for (int k = 1; k <= kPlanDays; ++k) names.push_back("DAY" + std::to_string(k));
    for (int k = 1; k <= kPlanWeeks; ++k) names.push_back("WEEK" + std::to_string(k));
    db::ResultSet out(names);
    const auto text = [](const QString& t) { return db::Value(t.toStdString()); };
    for (const Line& l : lines) {
        const Key key{l.com, l.po, l.serial};
        // Only received lines have knitted weight and production of the day. The count test also
        // keeps the lookup from inserting empty entries into the map.
        const double made = l.kind == QLatin1String("1") && knitted.count(key) ? knitted[key] : 0.0;
        const Today t = l.kind == QLatin1String("1") && today.count(key) ? today[key] : Today{};
        // A worksheet knitted beyond its order has nothing remaining: 500 kg ordered and 512.4 kg
        // knitted give 0, not -12.4.
        const double remaining = std::max(l.ordered - made, 0.0);
        const auto note = notes.find({l.com, l.style, l.tg, l.tf, l.tfs, l.yarn, l.kind, l.needle});
        // An expected line has no kilograms for the day, so its plan is all zeros while its
        // remaining figure still shows the full order.
        const PlanFigures plan = fnPlanFigures(remaining, t.kg, base, dayOff);
        QString yarnTf = l.yarn;
        // The separator appears only when both parts exist; with the yarn blank, the formation
        // name stands alone.
        if (!l.tfName.isEmpty()) yarnTf += (yarnTf.isEmpty() ? QString() : QStringLiteral(" / ")) + l.tfName;
        std::vector<db::Value> row{l.inch != 0 ? db::Value(l.inch) : db::Value(inch),
                                   db::Value(l.inch),
                                   db::Value(l.needle),
                                   db::Value(machineCount),
                                   db::Value(held.count(l.needle) ? held[l.needle] : 0.0),
                                   text(l.kind),
                                   text(l.buyCode),
                                   text(l.buyName),
                                   text(l.com),
                                   text(l.style),
                                   text(l.deli),
                                   text(yarnTf),
                                   db::Value(l.ordered),
                                   db::Value(made),
                                   db::Value(remaining),
                                   text(l.weight),
                                   text(l.rollKg),
                                   text(note != notes.end() ? note->second.first : QString()),
                                   text(note != notes.end() ? note->second.second : QString()),
                                   db::Value(t.kg),
                                   db::Value(t.machines),
                                   db::Value(t.minutes),
                                   text(l.tg),
                                   text(l.tf),
                                   text(l.tfs),
                                   text(l.yarn)};
        for (double v : plan) row.emplace_back(v);
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

} // namespace

void fnRegisterStatusProcedures(db::Registry& registry) { registry.addProcedure("KNTI0115", loadPlan); }

} // namespace production
