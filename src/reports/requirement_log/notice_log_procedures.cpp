#include "reports/requirement_log/notice_log_procedures.h"

#include "data/money.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "reports/requirement_log/notice_log.h"

namespace reports {
namespace {

// The columns read, the round's price last: the cuts follow from the three figures before it.
const char* const kLineColumns =
    "W.COM_CODE, ISNULL(C.SNAME, '') AS SNAME, W.PO_NO, ISNULL(J.STYLE_NO, '') AS STYLE_NO, W.WS_SERL, ISNULL(WS.WS_NAME, '') AS WS_NAME, "
    "W.STEP, ISNULL(R.DELI_DATE, '') AS DELI_DATE, W.NAME_NO, ISNULL(PT.GUBUN_NAME, '') AS GUBUN_NAME, W.ORDER_KG, W.DAY_KG, W.TO_DATE_KG, "
    "W.BALANCE, ISNULL(OC.SNAME, '') AS OUT_NAME, ISNULL(R.SOYO_MEMO, '') AS SOYO_MEMO, W.SUB_COM, W.OUT_COM, W.CUT_CNT, W.DAY_ROLLS, "
    "W.TO_DATE_ROLLS, ISNULL(R.UNIT_PRICE, 0) AS UNIT_PRICE";
const char* const kLineOrder = "W.COM_CODE, ISNULL(J.STYLE_NO, ''), W.PO_NO, W.WS_SERL, W.STEP, W.NAME_NO, W.OUT_COM, W.SUB_COM";

} // namespace

queries::RequirementLogQuery fnNoticeLogQuery(const QStringList& inputs)
{
    // the style log's fifteen values: the sales team, structure, sub-structure, yarn kind,
    // combination and contact open, the ship-to last
    QStringList values = inputs.mid(0, 8);
    while (values.size() < 14) values << QString();
    values << inputs.value(8);
    queries::RequirementLogQuery q = queries::fnStyleLogLineQuery(values, QString::fromLatin1(kLineColumns), QString::fromLatin1(kLineOrder));
    // Planned on the work tables' statistics, the ship lines summed over their lots took 2.7 s on
    // a server for the year's last day (1.5 s on the default estimates, as the same statements
    // written out by hand): none is gathered for this one.
    q.analyze.clear();
    return q;
}

db::ResultSet fnNoticeLogRows(const db::ResultSet& read, bool amounts)
{
    using namespace notice;
    static const char* const names[] = {"COM_CODE",   "SNAME",     "PO_NO",       "STYLE_NO", "WS_SERL",     "WS_NAME",
                                        "STEP",       "DELI_DATE", "NAME_NO",     "GUBUN_NAME", "ORDER_KG",  "DAY_KG",
                                        "TO_DATE_KG", "BALANCE",   "OUT_NAME",    "SOYO_MEMO", "SUB_COM",     "OUT_COM",
                                        "CUT_ORDER",  "CUT_DAY",   "CUT_TO_DATE", "CUT_YN",   "CUT_BALANCE"};
    static_assert(std::size(names) == kRecordFields);
    db::ResultSet out(std::vector<std::string>(std::begin(names), std::end(names)));
    const auto decimal = [&](std::size_t r, int c) { return data::Decimal::parse(read.text(r, c)).value_or(data::Decimal(0)); };
    const auto whole = [](const data::Decimal& d) { return db::Value(d.text(0).toStdString()); };
    for (std::size_t r = 0; r < read.rowCount(); ++r) {
        const data::Decimal price = decimal(r, kFCutToDate + 1);
        // The statement reads the fields before the cuts in their order, then the three cut
        // figures where the first three cut fields stand, then the price: those fields as read
        // (the four kilograms priced for the amounts), the cuts from the three figures.
        std::vector<db::Value> row(kRecordFields);
        for (int c = 0; c < kFCutOrder; ++c) {
            if (amounts && c >= kFOrder && c <= kFBalance)
                row[std::size_t(c)] = (decimal(r, c) * price).rounded(2).text(2).toStdString();
            else
                row[std::size_t(c)] = read.value(r, c);
        }
        const data::Decimal cuts = decimal(r, kFCutOrder), toDate = decimal(r, kFCutToDate);
        row[kFCutOrder] = whole(cuts);
        row[kFCutDay] = whole(decimal(r, kFCutDay));
        row[kFCutToDate] = whole(toDate);
        row[kFCutYn] = std::int64_t(cuts.sign() > 0 ? 1 : 0);
        row[kFCutBalance] = whole(cuts - toDate);
        out.appendRow(row);
    }
    return out;
}

void sbRegisterNoticeLogProcedures(db::Registry& registry)
{
    for (const bool amounts : {false, true})
        registry.addProcedure(amounts ? "KNTQ0107_AMT" : "KNTQ0107", [amounts](db::ProcedureContext& ctx) {
            QStringList inputs;
            for (std::size_t i = 0; i < 9; ++i) inputs << QString::fromStdString(ctx.arg(i));
            queries::fnRunWorkSteps(ctx.connection(), fnNoticeLogQuery(inputs), [&](db::ResultSet& rs) {
                ctx.addResult(fnNoticeLogRows(rs, amounts));
            });
        });
}

} // namespace reports
