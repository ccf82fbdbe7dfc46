#include "queries/fabric/machine_rolls.h"

#include "data/money.h"
#include "data/order_date.h"
#include "data/sql_filter.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/value.h"
#include "masters/plant/machine_code.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"
#include "production/rolls/roll_rules.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace queries {
namespace {

// The statuses as roll_rules.h reads them.
const QString kMerged = QStringLiteral("(A.CHK_STATUS = 'M' OR (A.CHK_STATUS = 'Y' AND RTRIM(ISNULL(A.NOTE, '')) <> ''))");

// The fields of the statement: 0..3 as the result's, 4 WEIGHT, 5 BAD_KG, 6 CHK_STATUS, 7 NOTE,
// 8 CHULHA_STATUS, the invoice row: 9 BOOK_NO, 10 PAPER_NO, 11 CHULHA_KG, 12 CHULHA_DATE,
// 13 INS_DATE, 14 CHUL_YYMM, 15 LINE_NUM, 16 Y_NO, then 17 MACH_CODE, 18 JOB_DATE, 19 DAY_GUBUN.
QString decimalText(const QString& t) { return data::Decimal::parse(t).value_or(data::Decimal(0)).text(2); }

} // namespace

MachineRollQuery fnMachineRollQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("O.COM_CODE"), in(3));
    f.equal(QStringLiteral("A.MACH_CODE"), in(4));
    const std::string status = in(5);
    f.add(status == "0", QStringLiteral("A.CHULHA_STATUS = 'Y'"));
    f.add(status == "1", QStringLiteral("ISNULL(A.CHULHA_STATUS, 'N') <> 'Y'"));
    f.add(status == "2", QStringLiteral("A.CHK_STATUS = 'Y' AND NOT ") + kMerged);
    f.add(status == "3", QStringLiteral("ISNULL(A.CHK_STATUS, 'N') NOT IN ('Y', 'M')"));
    f.add(status == "4", kMerged);
    // the work kind by the line's style, as every report of the day tells it
    const QString work = orders::fnWorkKindOfRowSql(in(6), QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"));
    f.add(!work.isEmpty(), work);
    f.equal(QStringLiteral("COALESCE(NULLIF(RTRIM(O.TG_CODE), ''), WS.TG_CODE)"), in(7));
    f.equal(QStringLiteral("O.PO_NO"), in(8));
    f.equal(orders::kChainTeam, in(9));
    f.equal(QStringLiteral("SJ.BUY_CODE"), in(10));
    f.equal(QStringLiteral("SJ.DIV_CODE"), in(11));
    f.prefix(QStringLiteral("A.LOT_NO"), in(12));
    f.equal(QStringLiteral("WS.TF_CODE"), in(13));
    f.equal(QStringLiteral("WS.TFS_CODE"), in(14));
    f.add(!in(15).empty(), QStringLiteral("CHARINDEX(?, ISNULL(WS.YARN_GUBUN, '')) > 0"), {in(15)});
    const bool chain = !in(9).empty();
    const bool style = !in(10).empty() || !in(11).empty();
    const std::string from = in(1), to = in(2);
    MachineRollQuery q;
    q.sql = QStringLiteral(
                "SELECT ISNULL(M.MACH_NAME, ''), CASE WHEN RTRIM(ISNULL(O.SMP_NO, '')) <> '' THEN ISNULL(SR.WS_NAME, '') "
                "ELSE ISNULL(WS.WS_NAME, '') END, A.ROLL_NUM, ISNULL(A.LOT_NO, ''), ISNULL(A.WEIGHT, 0), ISNULL(A.BAD_KG, 0), "
                "ISNULL(A.CHK_STATUS, ''), ISNULL(A.NOTE, ''), ISNULL(A.CHULHA_STATUS, ''), "
                "ISNULL(S.BOOK_NO, ''), ISNULL(S.PAPER_NO, ''), ISNULL(S.CHULHA_KG, 0), ISNULL(IM.CHULHA_DATE, ''), S.INS_DATE, "
                "ISNULL(S.CHUL_YYMM, ''), ISNULL(S.LINE_NUM, 0), ISNULL(S.Y_NO, 0), A.MACH_CODE, A.JOB_DATE, A.DAY_GUBUN"
                " FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("A.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = A.MACH_CODE AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN"
                         " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.COM_CODE = O.COM_CODE AND WS.PO_NO = O.PO_NO AND WS.WS_SERL = O.WS_SERL"
                         " LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL"
                         " LEFT JOIN MK_CHULHA_SUB S ON S.ROLL_NUM = A.ROLL_NUM"
                         " LEFT JOIN MK_CHULHA_MAIN IM ON IM.CHUL_YYMM = S.CHUL_YYMM AND IM.BOOK_NO = S.BOOK_NO AND IM.PAPER_NO = S.PAPER_NO")
        + (style ? QStringLiteral(" LEFT JOIN MK_JSTYLE SJ ON SJ.COM_CODE = O.COM_CODE AND SJ.PO_NO = O.PO_NO") : QString())
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"), QStringLiteral("O.SMP_NO")})
                 : QString())
        // The days written in through the quoting helper, as the per-machine production detail
        // writes them: a plan made without them reads a month of rolls by the wrong end. The
        // order lines are held to the same days (the line's date is the roll's, so no row
        // changes): a server does not carry a range across the join's equality, so it guessed a
        // few rolls from every line of the year, then hashed all invoice rows under the knt
        // collation for what were 21,336 rolls of a week (775 -> 160 ms; a month 1.9 -> 0.5 s);
        // with the lines' range it estimates the rolls and finds their invoice rows by index.
        + QStringLiteral(" WHERE A.JOB_DATE BETWEEN %1 AND %2 AND O.ORDER_DATE BETWEEN %1 AND %2")
              .arg(fnSqlStr(QString::fromStdString(from)), fnSqlStr(QString::fromStdString(to.empty() ? std::string("9999/12/31") : to)))
        + f.sql;
    q.params = f.params;
    return q;
}

db::ResultSet fnMachineRollRows(db::Connection& c, const QStringList& inputs)
{
    const MachineRollQuery q = fnMachineRollQuery(inputs);
    std::vector<db::ResultSet> sets = c.run(q.sql.toStdString(), q.params);
    std::vector<std::string> names;
    for (int i = 0; i < kMachineRollFields; ++i) names.push_back("F" + std::to_string(i));
    db::ResultSet out(names);
    if (sets.empty()) return out;
    const db::ResultSet& rs = sets.front();
    // A roll's latest invoice row: by ship date, then by when the row was written, then its key.
    const auto later = [&](std::size_t a, std::size_t b) {
        const auto key = [&](std::size_t r) {
            return QStringList{rs.text(r, 12), rs.text(r, 13).left(19).replace(QLatin1Char('T'), QLatin1Char(' ')), rs.text(r, 14),
                               rs.text(r, 10), QStringLiteral("%1").arg(rs.text(r, 15).toInt(), 9, 10, QLatin1Char('0')),
                               QStringLiteral("%1").arg(rs.text(r, 16).toInt(), 9, 10, QLatin1Char('0'))};
        };
        const QStringList ka = key(a), kb = key(b);
        return std::lexicographical_compare(kb.begin(), kb.end(), ka.begin(), ka.end());
    };
    const auto textOf = [&](std::size_t r, int col) { return db::valueToText(rs.value(r, col)); };
    // The rows in the order the screen lists them: the machines in their one order, a machine's
    // rolls by day, shift and roll number, a roll's invoice rows together. Put in order here, not
    // by the statement: a server sorted the joined rows, wide as they are, under the mill's
    // collation, a fifth of its time for a month of rolls.
    std::map<std::string, MachineOrderKey> machines; // by machine code
    struct Line {
        const MachineOrderKey* machine;
        std::string day, shift, roll;
        std::size_t row;
    };
    std::vector<Line> lines;
    lines.reserve(rs.rowCount());
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        const std::string code = textOf(r, 17);
        auto m = machines.find(code);
        if (m == machines.end()) m = machines.emplace(code, fnMachineOrderKey(rs.text(r, 0), QString::fromStdString(code))).first;
        lines.push_back({&m->second, textOf(r, 18), textOf(r, 19), textOf(r, 2), r});
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        if (a.machine != b.machine) return *a.machine < *b.machine;
        return std::tie(a.day, a.shift, a.roll, a.row) < std::tie(b.day, b.shift, b.roll, b.row);
    });
    static const std::string kReturned = "반품", kShipped = "출고", kMerged = "병합", kInspected = "검단", kOpen = "미검단";
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t r = lines[at].row;
        std::size_t end = at + 1;
        std::size_t pick = r;
        while (end < lines.size() && lines[end].machine == lines[at].machine && lines[end].roll == lines[at].roll) {
            if (later(lines[end].row, pick)) pick = lines[end].row;
            ++end;
        }
        const QString book = rs.text(pick, 9).trimmed();
        const bool invoiced = !book.isEmpty();
        const bool returned = invoiced && book == QLatin1String("R1");
        const production::RollStatus st = production::fnRollStatus(rs.text(r, 6), rs.text(r, 7), rs.text(r, 8), rs.text(r, 5));
        const std::string& kind = returned ? kReturned : invoiced ? kShipped : st.merged ? kMerged : st.inspected ? kInspected : kOpen;
        // A returned roll counts among the shipped rolls, so its kilograms count with theirs: by
        // their size, whatever sign the return's line was stored with.
        data::Decimal shipped = data::Decimal::parse(rs.text(pick, 11)).value_or(data::Decimal(0));
        if (returned && shipped.sign() < 0) shipped = -shipped;
        out.appendRow({textOf(r, 0), textOf(r, 1), lines[at].roll, textOf(r, 3), decimalText(rs.text(r, 4)).toStdString(),
                       invoiced ? shipped.text(2).toStdString() : std::string("0.00"), decimalText(rs.text(r, 5)).toStdString(), kind,
                       invoiced ? (book + QLatin1Char('-') + rs.text(pick, 10).trimmed()).toStdString() : std::string(),
                       invoiced ? textOf(pick, 12) : std::string()});
        at = end;
    }
    return out;
}

void registerMachineRollProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ03051", [](db::ProcedureContext& ctx) {
        QStringList inputs;
        for (std::size_t i = 0; i < 15; ++i) inputs << QString::fromStdString(ctx.arg(i));
        ctx.addResult(fnMachineRollRows(ctx.connection(), inputs));
    });
}

} // namespace queries
