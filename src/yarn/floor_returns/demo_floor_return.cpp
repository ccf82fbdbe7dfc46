// The floor returns of the demo's year, made from the issue documents in the database: the residual
// yarn of each day's first issue line comes back that day, a box of 1 to 7 kg into the block it
// left; about one issued box in eleven comes back a day or two after its issue into the block it
// left, every third line as residual yarn of a third of the box; afterwards every sixth group is
// lowered by a box and every tenth cancelled on the correction screen's writer. Every box back
// from the floor is so a return's box, with the issue paper and machine it came from.
#include <algorithm>
#include <cmath>

#include <QDate>

#include "data/demo_last_day.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "yarn/floor_returns/floor_return.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "yarn/yarn.h"

namespace {

struct IssueLine {
    yarn::FloorReturnHeader header;
    yarn::ReturnLine line;
    long long boxes = 0;
    double weight = 0;
};

// The weight of the residual box of the day's first issue: 1.00 to 7.00 kg, by the day.
double residualKg(const QString& day)
{
    const qint64 n = QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).toJulianDay();
    return 1 + double((n * 7919) % 601) / 100.0;
}

} // namespace

bool fnDemoFloorReturns(db::DbSession& db, QString* error, int* returns)
{
    *returns = 0;
    if (!db.OpenResult(QStringLiteral(
            "SELECT L.PAPER_NO, L.OUT_DATE, H.PO_NO, H.COM_CODE, H.WS_SERL, H.NAME_NO, L.MACH_CODE, ISNULL(H.SMP_NO, ''), "
            "ISNULL(H.BODY_GUBUN, ''), L.YARN_CODE, L.LOT_NO, ISNULL(L.IPGO_COM, ''), ISNULL(L.PASS_COM, ''), ISNULL(L.BRAND, ''), "
            "L.BOX_CNT, L.WEIGHT, L.CG_CODE, L.BL_CODE, L.PO_NO, L.COM_CODE FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER H "
            "ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.OUT_DATE WHERE L.BOX_CNT > 0 "
            "ORDER BY L.OUT_DATE, L.PAPER_NO, L.MACH_CODE, L.YARN_CODE, L.LOT_NO, L.CG_CODE, L.BL_CODE"))) {
        *error = db.ErrorText();
        return false;
    }
    std::vector<IssueLine> lines;
    for (; !db.EOF(); db.MoveNext()) {
        auto f = [&](int i) { return db.GData(i).trimmed(); };
        IssueLine l;
        l.header = {{}, f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), {}, {}, {}};
        l.line.yiPaperNo = f(0);
        l.line.outDate = f(1);
        l.line.yarnCode = f(9);
        l.line.lotNo = f(10);
        l.line.ipgoCom = f(11);
        l.line.passCom = f(12);
        l.line.brand = f(13);
        l.boxes = f(14).toLongLong();
        l.weight = f(15).toDouble();
        l.line.cgCode = f(16);
        l.line.blCode = f(17);
        l.line.poNo = f(18);
        l.line.comCode = f(19);
        lines.push_back(l);
    }
    db.MClose();

    // The residual yarn of each day's first issue line, back the same day (a line whose yarn has no
    // receipt of the style is left out, as the screen would refuse it). The residual is at most a
    // third of the line's box, and a line that gave it gives at most all its other boxes back
    // whole: no return takes from the floor more than the line brought to it.
    std::vector<bool> residualGiven(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i].line.outDate == lines[i - 1].line.outDate) continue;
        yarn::FloorReturnHeader h = lines[i].header;
        h.note = QStringLiteral("잔사 반입");
        yarn::ReturnLine r = lines[i].line;
        r.residual = true;
        r.box = QStringLiteral("1");
        const double third = std::round(lines[i].weight / double(std::max(1LL, lines[i].boxes)) * 33.0) / 100.0;
        r.kg = QString::number(std::min(residualKg(h.date), third), 'f', 2);
        QString paper;
        if (third > 0 && yarn::fnSaveFloorReturn(db, h, {r}, false, h.date, QStringLiteral("ADMIN"), &paper).ok) {
            residualGiven[i] = true;
            ++*returns;
        }
    }

    // One return per issue document and machine, of the lines that send boxes back.
    long long carry = 0, lineNo = 0;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i;
        yarn::FloorReturnHeader h = lines[i].header;
        std::vector<yarn::ReturnLine> back;
        for (; j < lines.size() && lines[j].line.yiPaperNo == lines[i].line.yiPaperNo && lines[j].line.outDate == h.date
               && lines[j].header.machCode == h.machCode;
             ++j) {
            carry += lines[j].boxes * 9;
            const long long count = std::min(carry / 100, lines[j].boxes - (residualGiven[j] ? 1 : 0));
            carry %= 100;
            if (count <= 0) continue;
            yarn::ReturnLine r = lines[j].line;
            const double box = lines[j].weight / double(lines[j].boxes);
            r.residual = ++lineNo % 3 == 0;
            r.box = QString::number(count);
            r.kg = QString::number(std::max(0.5, std::round(box * (r.residual ? 33.0 : 100.0)) / 100.0), 'f', 2);
            back.push_back(r);
        }
        i = j;
        if (back.empty()) continue;
        const QDate out = QDate::fromString(h.date, QStringLiteral("yyyy/MM/dd"));
        // A day or two after the issue, but never after today: the last days' issues come back today.
        h.date = std::min(out.addDays(1 + int(lineNo % 2)), platform::Clock::today()).toString(QStringLiteral("yyyy/MM/dd"));
        h.note = back.front().residual ? QStringLiteral("잔사 반입") : QString();
        QString paper;
        // A line whose yarn has no receipt of the style is left out, as the screen would refuse it.
        if (yarn::fnSaveFloorReturn(db, h, back, false, h.date, QStringLiteral("ADMIN"), &paper).ok) ++*returns;
    }

    const auto q = yarn::fnFloorReturnListQuery(QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"), {}, {});
    if (!db.OpenResult(q.sql, q.params)) {
        *error = db.ErrorText();
        return false;
    }
    std::vector<yarn::FloorReturnEdit> edits;
    for (long long n = 1; !db.EOF(); db.MoveNext(), ++n) {
        auto f = [&](int k) { return db.GData(k); };
        yarn::FloorReturnEdit e{f(0), f(23), f(3), f(5), f(7), f(8), f(9), f(10), f(12), f(14), f(15), f(16), f(17), f(22),
                                f(24), f(25), f(26), f(18).toLongLong(), f(20), false, false};
        if (n % 10 == 0) {
            e.cancel = true;
        } else if (n % 6 == 0 && e.outCnt >= 2) {
            e.marked = true;
            e.newCnt = QString::number(e.outCnt - 1);
        } else {
            continue;
        }
        edits.push_back(e);
    }
    db.MClose();
    if (!edits.empty()) {
        const yarn::Outcome o = yarn::fnSaveFloorReturnEdits(db, edits);
        if (!o.ok) {
            *error = o.text;
            return false;
        }
    }
    return true;
}

// The demo's last day on the knitting floor: the residual yarn left of the latest issue of the
// mill's own company and of its largest customer with a sales organisation comes back, a box of
// a third of the issued box's weight, into the block it left.
bool fnDemoLastDayFloorReturns(db::DbSession& db, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (const QString& com : data::fnLastDayDemoCustomers()) {
        if (!db.OpenResult(QStringLiteral("SELECT L.PAPER_NO, L.OUT_DATE, H.PO_NO, H.COM_CODE, H.WS_SERL, H.NAME_NO, L.MACH_CODE, "
                                          "ISNULL(H.SMP_NO, ''), ISNULL(H.BODY_GUBUN, ''), L.YARN_CODE, L.LOT_NO, ISNULL(L.IPGO_COM, ''), "
                                          "ISNULL(L.PASS_COM, ''), ISNULL(L.BRAND, ''), L.BOX_CNT, L.WEIGHT, L.CG_CODE, L.BL_CODE, "
                                          "L.PO_NO, L.COM_CODE FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO "
                                          "AND H.OUT_DATE = L.OUT_DATE WHERE H.COM_CODE = ? AND L.OUT_DATE < ? AND L.BOX_CNT > 0 "
                                          "AND ISNULL(H.SMP_NO, '') = '' "
                                          "ORDER BY L.OUT_DATE DESC, L.PAPER_NO DESC, L.MACH_CODE, L.YARN_CODE, L.LOT_NO"),
                           {com.toStdString(), today.toStdString()})) {
            *error = db.ErrorText();
            return false;
        }
        if (db.EOF()) {
            db.MClose();
            continue;
        }
        auto f = [&](int i) { return db.GData(i).trimmed(); };
        yarn::FloorReturnHeader h{{}, today, f(2), f(3), f(4), f(5), f(6), f(7), f(8), {}, {}, QStringLiteral("잔사 반입")};
        yarn::ReturnLine r;
        r.yiPaperNo = f(0);
        r.outDate = f(1);
        r.yarnCode = f(9);
        r.lotNo = f(10);
        r.ipgoCom = f(11);
        r.passCom = f(12);
        r.brand = f(13);
        const double box = f(15).toDouble() / std::max(1.0, f(14).toDouble());
        r.cgCode = f(16);
        r.blCode = f(17);
        r.poNo = f(18);
        r.comCode = f(19);
        db.MClose();
        r.residual = true;
        r.box = QStringLiteral("1");
        r.kg = QString::number(std::max(0.5, std::round(box * 33.0) / 100.0), 'f', 2);
        QString paper;
        const yarn::Outcome out = yarn::fnSaveFloorReturn(db, h, {r}, false, today, QStringLiteral("ADMIN"), &paper);
        if (!out.ok) {
            *error = QStringLiteral("residual yarn of %1 on %2: %3").arg(com, today, out.text);
            return false;
        }
    }
    return true;
}
