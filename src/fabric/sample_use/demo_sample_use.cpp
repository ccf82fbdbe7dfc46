// Two days a week (Tuesday and Friday) one lot made in the six days before leaves for sample work: its
// order line is the first of the day's production whose customer has a sample receipt with fabric
// requests received by then (open then: open now or finished since, never a cancelled one) and a
// sample style; a few of its rolls move to the latest such receipt.
#include <QDate>
#include <map>
#include <vector>

#include "db/db_session.h"
#include "fabric/name_pairs.h"
#include "fabric/sample_use/sample_use_demo.h"
#include "fabric/sample_use/sample_use_save.h"
#include "platform/clock.h"

namespace fabric {

namespace {

struct Request {
    QString smpNo, receiptDate, body, serl;
};

QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

bool fail(db::DbSession& db, QString* error) { return (*error = db.ErrorText(), false); }

} // namespace

bool fnSampleUseDemo(db::DbSession& db, const QString& user, QString* error, const QDate& from, const QDate& to)
{
    std::map<QString, std::vector<Request>> requests; // per customer, by receipt date
    if (!db.OpenResult(QStringLiteral("SELECT Z.COM_CODE, Z.SMP_NO, Z.RECEIPT_DATE, R.BODY_GUBUN, R.SERL FROM SMP_MAIN Z "
                                      "INNER JOIN SMP_REQ R ON R.SMP_NO = Z.SMP_NO WHERE Z.SMP_STATUS IN ('01', '02', '03') "
                                      "ORDER BY Z.RECEIPT_DATE, Z.SMP_NO, R.BODY_GUBUN, R.SERL")))
        return fail(db, error);
    for (; !db.EOF(); db.MoveNext())
        requests[db.GData(0).trimmed()].push_back({db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(),
                                                   db.GData(4).trimmed()});
    db.MClose();
    std::map<QString, QString> sampleStyles;
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, MIN(PO_NO) FROM MK_JSTYLE WHERE STYLE_NO LIKE '샘플%' GROUP BY COM_CODE")))
        return fail(db, error);
    for (; !db.EOF(); db.MoveNext()) sampleStyles[db.GData(0).trimmed()] = db.GData(1).trimmed();
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT MIN(JOB_DATE), MAX(JOB_DATE) FROM MK_DAYMAKE"))) return fail(db, error);
    QDate first = QDate::fromString(db.GData(0).trimmed(), QStringLiteral("yyyy/MM/dd"));
    QDate last = std::min(QDate::fromString(db.GData(1).trimmed(), QStringLiteral("yyyy/MM/dd")), platform::Clock::today());
    // The days asked for: a slip on the first of them takes a lot of the days before it.
    if (from.isValid() && first.isValid()) first = std::max(first, from.addDays(-1));
    if (to.isValid() && last.isValid()) last = std::min(last, to);
    db.MClose();
    if (!first.isValid() || !last.isValid() || requests.empty()) return true;

    // The demo data closed months the slips fall in: open while the slips are written.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'R' WHERE GUBN = 'Y'"))) return fail(db, error);
    bool ok = true;
    for (QDate d = first.addDays(1); ok && d <= last; d = d.addDays(1)) {
        if (d.dayOfWeek() != Qt::Tuesday && d.dayOfWeek() != Qt::Friday) continue;
        bool written = false;
        for (int back = 1; ok && !written && back <= 6; ++back) {
            const QString made = day(d.addDays(-back));
            // That day's main-work order lines, then its lots (two plain reads joined here: the
            // order date is stored in either form).
            const std::vector<db::Value> dates{db::Value(made.toStdString()),
                                               db::Value(QString(made).replace(QLatin1Char('/'), QLatin1Char('-')).toStdString())};
            std::map<QString, QStringList> lines;
            if (!db.OpenResult(QStringLiteral("SELECT MACH_CODE, ORD_SERL, DAY_GUBUN, COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_DAY_ORDER "
                                              "WHERE (ORDER_DATE = ? OR ORDER_DATE = ?) AND ISNULL(SMP_NO, '') = '' AND PO_NO IS NOT NULL"),
                               dates))
                return fail(db, error);
            for (; !db.EOF(); db.MoveNext())
                lines[db.GData(0).trimmed() + QLatin1Char('\t') + db.GData(1).trimmed() + QLatin1Char('\t') + db.GData(2).trimmed()] =
                    QStringList{db.GData(3).trimmed(), db.GData(4).trimmed(), db.GData(5).trimmed(), db.GData(6).trimmed()};
            db.MClose();
            if (!db.OpenResult(QStringLiteral("SELECT MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, COUNT(*), SUM(WEIGHT), MIN(ISNULL(IPT_CODE, '01')) "
                                              "FROM MK_DAYMAKE WHERE JOB_DATE = ? AND ISNULL(LOT_NO, '') <> '' "
                                              "GROUP BY MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO ORDER BY MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO"),
                               {dates[0]}))
                return fail(db, error);
            std::vector<QStringList> lots; // customer, style, worksheet, combination, lot, rolls, kg, room
            for (; !db.EOF(); db.MoveNext()) {
                const auto line = lines.find(db.GData(0).trimmed() + QLatin1Char('\t') + db.GData(1).trimmed() + QLatin1Char('\t')
                                             + db.GData(2).trimmed());
                if (line == lines.end()) continue;
                lots.push_back(line->second + QStringList{db.GData(3).trimmed(), db.GData(4).trimmed(), db.GData(5).trimmed(),
                                                          db.GData(6).trimmed().left(2)});
            }
            db.MClose();
            for (std::size_t k = 0; k < lots.size(); ++k) {
                const QStringList& lot = lots[(k + std::size_t(d.dayOfYear())) % lots.size()];
                const auto reqs = requests.find(lot[0]);
                const auto style = sampleStyles.find(lot[0]);
                if (reqs == requests.end() || style == sampleStyles.end()) continue;
                const Request* chosen = nullptr;
                for (const Request& r : reqs->second)
                    if (r.receiptDate <= day(d)) chosen = &r; // the latest received by then
                if (!chosen) continue;
                if (!db.OpenResult(QStringLiteral("SELECT MIN(STEP) FROM MK_WS_STYLE_SUB WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                                                  "AND NAME_NO = ?"),
                                   {db::Value(lot[0].toStdString()), db::Value(lot[1].toStdString()), db::Value(lot[2].toStdString()),
                                    db::Value(lot[3].toStdString())}))
                    return fail(db, error);
                const QString step = db.EOF() ? QString() : db.GData(0).trimmed();
                db.MClose();
                if (step.isEmpty()) continue;
                const int rolls = std::max(1, std::min(lot[5].toInt(), 1 + d.day() % 3));
                const double kg = lot[6].toDouble() / std::max(1, lot[5].toInt()) * rolls;
                SampleUseSlip slip{.changeDate = day(d), .paperNo = {}, .pComCode = lot[0], .pPoNo = lot[1], .pWsSerl = lot[2],
                                   .pNameNo = lot[3], .pStep = step, .pLotNo = lot[4], .comCode = lot[0], .poNo = style->second,
                                   .smpNo = chosen->smpNo, .serl = chosen->serl, .bodyGubun = chosen->body, .iptCode = lot[7],
                                   .subCom = kMillCode, .rollCnt = QString::number(rolls), .totKg = QString::number(kg, 'f', 2)};
                const SampleUseOutcome out = fnSaveSampleUse(db, slip, true, {}, user, {.dateWindow = false});
                if (!out.ok()) {
                    *error = QStringLiteral("sample use of %1: %2").arg(day(d), out.text);
                    ok = false;
                }
                written = true;
                break;
            }
        }
    }
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'Y' WHERE GUBN = 'R'")) && ok) return fail(db, error);
    return ok;
}

} // namespace fabric
