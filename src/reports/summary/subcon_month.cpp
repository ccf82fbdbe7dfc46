/*
 * Builds one month's figures per subcontractor, customer, style and worksheet and returns them as
 * a sorted result. subconMonth checks the date, fills one filter and lets the kind choose the
 * source: sbWorkGivenOut queries the allocations itself, the other kinds go through the payables
 * functions. Each source adds into the same SubconMonth, so the optional summing, the sorting and
 * the output are shared by all kinds. The summing must come before the sorting, because the sorted
 * index points into the rows.
 */
#include "reports/summary/subcon_month.h"

#include <map>
#include <tuple>

#include "data/dates.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "finance/procedure_values.h"
#include "finance/reports/payables.h"
#include "orders/day_figures.h"
#include "orders/work_kind.h"

namespace reports {

namespace {

using data::Decimal;
using finance::procedure::argText;
using finance::procedure::bound;
using finance::procedure::readRows;
using finance::procedure::storedNumber;

// Figures a kind does not supply keep their starting value; the payments, for instance, add no
// kilograms.
struct SubconRow {
    QString subName, custName, styleNo;
    Decimal kg, amt, vat, claim;
};
// SUB_COM, COM_CODE, PO_NO, WS_SERL
using SubconKey = std::tuple<QString, QString, QString, long long>;

struct SubconMonth {
    std::map<SubconKey, SubconRow> rows;
    SubconRow& at(const finance::PayableHead& h)
    {
        // Creates the row on first use and finds it again afterwards, so callers can add to it
        // without checking. The names are rewritten on each call and the last head wins.
        SubconRow& r = rows[{h.sub, h.customer, h.poNo, h.wsSerl}];
        r.subName = h.subName, r.custName = h.customerName, r.styleNo = h.styleNo;
        return r;
    }
};

// The work given out: the allocations to the knitters of the rounds ordered from `first` to `date`.
void sbWorkGivenOut(db::DbSession& s, const finance::PayableFilter& f, const QString& first, const QString& date, SubconMonth& out)
{
    // Values are bound by position: the two dates belong to the allocation statement, and the
    // month's first day to the ORDER_DATE test that opens the narrowing text. The optional values
    // follow in the order of their conditions.
    std::vector<db::Value> values{bound(date), bound(date), bound(first)};
    // ISNULL turns a missing knitter into empty text, so unassigned allocations drop out together
    // with the mill's.
    QString narrow = QStringLiteral(" AND R.ORDER_DATE >= ? AND ISNULL(A.SUBCON_COM, '') NOT IN ('', '0001')");
    // An empty argument adds neither condition nor value, which keeps the placeholders and the
    // values in step.
    const auto add = [&](const char* test, const QString& v) {
        if (v.isEmpty()) return;
        narrow += QLatin1String(test);
        values.push_back(bound(v));
    };
    add(" AND A.COM_CODE = ?", f.customer);
    add(" AND A.PO_NO = ?", f.poNo);
    add(" AND A.SUBCON_COM = ?", f.subcon);
    // the work kind by the allocation's style, as the billing lines read it
    const QString work = orders::fnWorkKindOfRowSql(f.workKind.toStdString(), QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"));
    if (!work.isEmpty()) narrow += QStringLiteral(" AND ") + work;
    QString progress;
    // Open takes in styles with IS_OVER empty or with no style row, as the outer join gives NULL
    // for them; closed needs an actual "Y". The test uses alias S and so belongs to the outer
    // query, not to the narrowing text inside the allocation statement.
    if (f.progress == QLatin1String("1")) progress = QStringLiteral(" AND ISNULL(S.IS_OVER, 'N') <> 'Y'");
    else if (f.progress == QLatin1String("2")) progress = QStringLiteral(" AND S.IS_OVER = 'Y'");
    // kilograms per worksheet first, then the amount once per worksheet at its sheet's price
    std::map<SubconKey, std::pair<finance::PayableHead, Decimal>> kg;
    readRows(s,
             QStringLiteral("SELECT X.SUB_COM, K.SNAME, X.COM_CODE, C.SNAME, X.PO_NO, S.STYLE_NO, X.WS_SERL, X.ALLOC_KG FROM (")
                 + orders::fnAllocationsOnSql(narrow)
                 + QStringLiteral(") X LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = X.COM_CODE AND S.PO_NO = X.PO_NO "
                                  "LEFT OUTER JOIN TSL15 C ON C.CODE = X.COM_CODE LEFT OUTER JOIN TSL15 K ON K.CODE = X.SUB_COM "
                                  "WHERE X.STATUS <> 'C'")
                 + progress,
             values, [&] {
                 const auto t = [&](int c) { return s.GData(c).trimmed(); };
                 finance::PayableHead h;
                 h.sub = t(0), h.subName = t(1), h.customer = t(2), h.customerName = t(3), h.poNo = t(4), h.styleNo = t(5);
                 h.wsSerl = s.GData(6).toLongLong();
                 // Several allocations of one knitter on a worksheet meet in this entry, so the
                 // price is looked up once for them.
                 auto& e = kg[{h.sub, h.customer, h.poNo, h.wsSerl}];
                 e.first = h;
                 e.second += storedNumber(t(7), "ALLOC_KG");
             });
    for (const auto& [key, e] : kg) {
        // Declared inside the loop so that a worksheet without a sheet does not inherit the price
        // of the one before; its kilograms still count, with no amount.
        Decimal price;
        readRows(s,
                 QStringLiteral("SELECT UNIT_PRICE FROM MK_SUBCON_SHEET WHERE PO_NO = ? AND SUB_COM = ? AND COM_CODE = ? AND WS_SERL = ?"),
                 {bound(e.first.poNo), bound(e.first.sub), bound(e.first.customer), db::Value(static_cast<std::int64_t>(e.first.wsSerl))},
                 [&] { price = storedNumber(s.GData(0), "UNIT_PRICE"); });
        SubconRow& r = out.at(e.first);
        r.kg += e.second;
        // Rounding comes after the summing. Two allocations of 10.3 kg at price 1 give 20.6,
        // rounded to 21, where rounding each first would give 20.
        r.amt += (e.second * price).rounded(0);
    }
}

void subconMonth(db::ProcedureContext& ctx)
{
    db::DbSession s(ctx.connection().shared_from_this());
    QString date = argText(ctx, 0);
    // Seven characters are read as "YYYY/MM" and extended to the month's last day before the
    // strict check, which then refuses whatever is still not a full date.
    if (date.size() == 7) date = fnMonthEndDate(date);
    if (!data::fnIsStrictDate(date)) throw db::ProcedureError("KNTQ08_SUBCON_MONTH: no date " + date.toStdString());
    const QString month = date.left(7), first = month + QStringLiteral("/01"), kind = argText(ctx, 6);
    finance::PayableFilter f;
    // Both ends are the same month, so the billing lines of kinds "3", "4" and "6" are those of
    // this month alone.
    f.fromMonth = f.toMonth = month;
    f.workKind = argText(ctx, 1), f.customer = argText(ctx, 2), f.poNo = argText(ctx, 3), f.subcon = argText(ctx, 4);
    f.progress = argText(ctx, 5);
    f.scope = QStringLiteral("2"); // the knitting subcontractors, never the mill

    SubconMonth out;
    if (kind == QLatin1String("1") || kind == QLatin1String("2")) {
        sbWorkGivenOut(s, f, first, date, out);
    } else if (kind == QLatin1String("3") || kind == QLatin1String("4")) {
        for (const finance::PayableLine& l : finance::fnPayableLines(s, f, date)) {
            SubconRow& r = out.at(l.head);
            r.kg += l.askKg, r.amt += l.askMoney, r.vat += l.askTax;
        }
    } else if (kind == QLatin1String("5")) {
        // The change is made on a copy, which leaves the filter f as it was set up.
        finance::PayableFilter paid = f;
        paid.fromMonth.clear(); // a payment of the month settles a line of any month
        for (const finance::PayablePayment& p : finance::fnPayablePayments(s, paid, first, date)) {
            SubconRow& r = out.at(p.head);
            r.amt += p.settled.payMoney, r.vat += p.settled.payTax, r.claim += p.settled.claimed();
        }
    } else if (kind == QLatin1String("6")) {
        for (const finance::PayableLine& l : finance::fnPayableLines(s, f, date)) {
            SubconRow& r = out.at(l.head);
            r.kg += l.askKg;
            // Claims reduce the open amount as payments do. Billed 1000 with VAT 100, paid 600 and
            // 60, claimed 50 and 5 leaves AMT 350 and VAT 35. CLAIM_AMT repeats the claims for
            // information and must not be taken off again.
            r.amt += l.askMoney - l.settled.payMoney - l.settled.claimMoney;
            r.vat += l.askTax - l.settled.payTax - l.settled.claimTax;
            r.claim += l.settled.claimed();
        }
    } else {
        throw db::ProcedureError("KNTQ08_SUBCON_MONTH: no kind " + kind.toStdString());
    }

    // level "1": a row per subcontractor and customer
    if (argText(ctx, 7) == QLatin1String("1")) {
        SubconMonth summed;
        for (const auto& [key, r] : out.rows) {
            // The empty style and worksheet 0 make all rows of a subcontractor and customer share
            // one key. The figures added are those of the detailed rows, so work amounts already
            // rounded per worksheet add up to the same total.
            SubconRow& to = summed.rows[{std::get<0>(key), std::get<1>(key), QString(), 0}];
            to.subName = r.subName, to.custName = r.custName;
            to.kg += r.kg, to.amt += r.amt, to.vat += r.vat, to.claim += r.claim;
        }
        out = std::move(summed);
    }

    // ordered by the names, each code after its name
    std::map<std::tuple<QString, QString, QString, QString, QString, QString, long long>, const std::pair<const SubconKey, SubconRow>*> order;
    // The index holds pointers to the map's own entries, so the rows must not be replaced or
    // erased from here on. The codes in the sort key keep two subcontractors or customers of the
    // same name from overwriting each other.
    for (const auto& e : out.rows) {
        const auto& [sub, cust, po, serl] = e.first;
        order[{e.second.subName, sub, e.second.custName, cust, e.second.styleNo, po, serl}] = &e;
    }
    db::ResultSet rs({"SUB_COM", "SUB_NAME", "COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "KG", "AMT", "VAT", "CLAIM_AMT"});
    for (const auto& [k, e] : order) {
        const auto& [sub, cust, po, serl] = e->first;
        const SubconRow& r = e->second;
        const auto v = [](const QString& t) { return db::Value(t.toStdString()); };
        // An empty PO_NO marks a summed row, whose worksheet is shown as empty text rather than as
        // 0.
        rs.appendRow({v(sub), v(r.subName), v(cust), v(r.custName), v(po), v(r.styleNo),
                      po.isEmpty() ? db::Value(std::string()) : db::Value(static_cast<std::int64_t>(serl)), v(r.kg.text(2)), v(r.amt.text(0)),
                      v(r.vat.text(0)), v(r.claim.text(0))});
    }
    ctx.addResult(std::move(rs));
}

} // namespace

void sbRegisterSubconMonth(db::Registry& registry) { registry.addProcedure("KNTQ08_SUBCON_MONTH", subconMonth); }

} // namespace reports
