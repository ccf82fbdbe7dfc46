/*
 * Reads subcontract billing lines, sets the payments and claims up to a date against them, and
 * serves the result as a procedure. Payments are first summed per line key, then each billing line
 * looks up its sum, so both reads go through the same filter and the same head columns. The
 * procedure then folds the lines into one row per group of the requested level. Figures stay
 * Decimal until the output row is written.
 */
#include "finance/reports/payables.h"

#include <map>
#include <tuple>
#include <vector>

#include "data/dates.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/procedure_values.h"
#include "orders/work_kind.h"

namespace finance {

namespace {

using data::Decimal;
using namespace finance::procedure;

// The first fifteen names stand in the order of Col, and the four figures follow; the output row
// is filled by position, so the two lists must stay in step.
const char* const kColumns[] = {"YYYYMM",  "COM_CODE", "SNAME",    "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME",
                                "BUY_NAME", "SUB_COM",  "SUB_NAME", "PO_NO",     "STYLE_NO",  "WS_SERL",   "PAPER_NO",
                                "WS_NAME",  "BILLED",   "PAID",     "CLAIMED",   "UNPAID"};
// Fields is not a column but the number of head fields, used as the loop bound.
enum Col { Month, Cust, CustName, Dept, DeptName, Part, PartName, Buyer, Sub, SubName, Po, Style, Serl, Paper, WsName, Fields };

struct Figures {
    Decimal billed, paid, claimed;
};

// month, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO
using LineKey = std::tuple<QString, QString, QString, QString, long long, QString>;
// Billing lines and payments both build their key here from trimmed head values, so a payment
// finds its line only when all six parts agree.
LineKey fnKey(const PayableHead& h) { return {h.month, h.sub, h.poNo, h.customer, h.wsSerl, h.paperNo}; }

// The filter's conditions on the rows of alias A (MK_SUBCON_ASK or MK_PAY_WS), their values in order.
QString fnNarrow(const PayableFilter& f, std::vector<db::Value>& values)
{
    QString filter;
    const auto narrow = [&](const QString& test, const QString& value) {
        // An empty value adds neither the test nor a bound value, which keeps the question marks
        // and the values equal in number and order.
        if (value.isEmpty()) return;
        filter += test;
        values.push_back(bound(value));
    };
    // Months compare as text, which follows the calendar because the year comes first and the
    // month has two digits: "2023/12" is before "2024/01".
    narrow(QStringLiteral(" AND A.YYYYMM >= ?"), f.fromMonth);
    narrow(QStringLiteral(" AND A.YYYYMM <= ?"), f.toMonth);
    narrow(QStringLiteral(" AND A.COM_CODE = ?"), f.customer);
    narrow(QStringLiteral(" AND A.SUB_COM = ?"), f.subcon);
    narrow(QStringLiteral(" AND A.PO_NO = ?"), f.poNo);
    if (f.scope == QLatin1String("2")) filter += QStringLiteral(" AND A.SUB_COM <> '0001'");
    else if (f.scope == QLatin1String("1")) filter += QStringLiteral(" AND A.SUB_COM = '0001'");
    // the work kind by the line's style, as every report of the day tells it (a sample invoice's
    // lines stand on the customer's sample order)
    const QString work = orders::fnWorkKindOfRowSql(f.workKind.toStdString(), QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"));
    if (!work.isEmpty()) filter += QStringLiteral(" AND ") + work;
    return filter;
}

// The style's side of the filter, read off the head: its headquarters and its progress.
bool fnStyleKept(const PayableFilter& f, const PayableHead& h)
{
    // These tests run on the head after the row is read, not in SQL. Any IS_OVER other than "Y"
    // counts as open.
    if (!f.dept.isEmpty() && h.dept != f.dept) return false;
    if (f.progress == QLatin1String("1") && h.closed) return false;
    if (f.progress == QLatin1String("2") && !h.closed) return false;
    return true;
}

// the head's columns of a row read with the joins below, from column `at`
const char* const kHeadColumns = "A.YYYYMM, A.COM_CODE, C.SNAME, S.DEPT_CODE, S.PART_CODE, A.SUB_COM, K.SNAME AS SUB_NAME, A.PO_NO, "
                                 "S.STYLE_NO, A.WS_SERL, A.PAPER_NO, S.IS_OVER";
const char* const kHeadJoins = "LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO "
                               "LEFT OUTER JOIN TSL15 C ON C.CODE = A.COM_CODE "
                               "LEFT OUTER JOIN TSL15 K ON K.CODE = A.SUB_COM ";
// The number of columns in kHeadColumns. Each statement appends its own columns after them and
// reads those from this offset, so a column added to the head must raise it.
constexpr int kHeadCount = 12;
PayableHead fnHead(db::DbSession& s)
{
    const auto f = [&](int c) { return s.GData(c).trimmed(); };
    PayableHead h;
    // Indexes follow kHeadColumns. The department, part, buyer and fabric names are not among them
    // and stay empty unless the caller fills them.
    h.month = f(0), h.customer = f(1), h.customerName = f(2), h.dept = f(3), h.part = f(4), h.sub = f(5), h.subName = f(6);
    h.poNo = f(7), h.styleNo = f(8), h.wsSerl = s.GData(9).toLongLong(), h.paperNo = f(10), h.closed = f(11) == QLatin1String("Y");
    return h;
}

// Expects amount, VAT, claim amount and claim VAT in four adjacent columns from `at`; a blank one
// is 0.
PayableSettled fnSettled(db::DbSession& s, int at)
{
    const auto f = [&](int c) { return s.GData(at + c).trimmed(); };
    return {storedNumber(f(0), "PAY_MONEY"), storedNumber(f(1), "PAY_TAX"), storedNumber(f(2), "CLAIM_MONEY"), storedNumber(f(3), "CLAIM_TAX")};
}

void fnAdd(PayableSettled& to, const PayableSettled& p)
{
    to.payMoney += p.payMoney;
    to.payTax += p.payTax;
    to.claimMoney += p.claimMoney;
    to.claimTax += p.claimTax;
}

void payables(db::ProcedureContext& ctx)
{
    db::DbSession s(ctx.connection().shared_from_this());
    QString date = argText(ctx, 0);
    const QString level = argText(ctx, 7), buyerSort = argText(ctx, 8);
    // Seven characters mean a month, so "2024/02" becomes 2024/02/29 before the strict check,
    // which then covers both forms.
    if (date.size() == 7) date = fnMonthEndDate(date);
    if (!data::fnIsStrictDate(date)) throw db::ProcedureError("KNTQ08_PAYABLE: no date " + date.toStdString());
    PayableFilter filter;
    // The date limits twice: its month bounds the billing months, and the full date bounds the
    // payments counted against them.
    filter.toMonth = date.left(7);
    filter.scope = argText(ctx, 1), filter.workKind = argText(ctx, 2), filter.progress = argText(ctx, 3), filter.customer = argText(ctx, 4);
    filter.dept = argText(ctx, 5), filter.subcon = argText(ctx, 6);

    const bool byCustomer = level == QLatin1String("1"), byStyle = level == QLatin1String("2"), bySub = level == QLatin1String("3"),
               bySubStyle = level == QLatin1String("4");
    // Keyed by the sort names followed by the kept fields, so the map both groups the lines and
    // yields them in report order.
    std::map<QStringList, Figures> sums;
    std::map<QStringList, QStringList> heads;
    for (const PayableLine& l : fnPayableLines(s, filter, date)) {
        const PayableHead& h = l.head;
        QStringList head{h.month,  h.customer, h.customerName, h.dept, h.deptName, h.part,    h.partName, h.buyer,
                         h.sub,    h.subName,  h.poNo,         h.styleNo, QString::number(h.wsSerl), h.paperNo, h.wsName};
        // Taken per line before grouping, with VAT already included in all three figures.
        const Figures line{l.billed(), l.settled.paid(), l.settled.claimed()};
        // the fields the level keeps, and the names it orders by
        QList<int> keep;
        // Must be built before the unused fields are cleared, and only from fields the level
        // keeps; any other field would split a group into several rows.
        QStringList order;
        if (byCustomer) {
            keep = {Cust, CustName};
            order = {head[CustName], head[Cust]};
        } else if (byStyle) {
            keep = {Cust, CustName, Dept, DeptName, Part, PartName, Buyer, Po, Style};
            // Unless the sort asks for the buyer, an empty text holds its place, so the order goes
            // from division straight to style.
            order = {head[CustName], head[Cust], head[DeptName], head[Dept], head[PartName], head[Part],
                     buyerSort == QLatin1String("1") ? head[Buyer] : QString(), head[Style], head[Po]};
        } else if (bySub) {
            keep = {Sub, SubName};
            order = {head[SubName], head[Sub]};
        } else if (bySubStyle) {
            keep = {Sub, SubName, Cust, CustName, Po, Style};
            order = {head[SubName], head[Sub], head[CustName], head[Cust], head[Style], head[Po]};
        } else {
            for (int c = 0; c < Fields; ++c) keep << c;
            // The serial is padded because the key compares as text: 2 becomes "000002" and 10
            // becomes "000010", where plain "10" would come before "2".
            order = {head[SubName], head[Sub], head[Month], head[CustName], head[Cust], head[Style], head[Po],
                     QStringLiteral("%1").arg(h.wsSerl, 6, 10, QLatin1Char('0')), head[Paper]};
        }
        for (int c = 0; c < Fields; ++c)
            if (!keep.contains(c)) head[c].clear();
        // Appending the cleared head makes it part of the key. Lines that share their order names
        // but differ in a kept field stay apart, and every line of a group carries the same head.
        order << head;
        Figures& sum = sums[order];
        heads[order] = head;
        sum.billed += line.billed;
        sum.paid += line.paid;
        sum.claimed += line.claimed;
    }

    db::ResultSet out(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    for (const auto& [key, sum] : sums) {
        std::vector<db::Value> row;
        for (const QString& v : heads[key]) row.push_back(db::Value(v.toStdString()));
        // Unpaid is worked out from the group's sums, so each row balances: billed 1100, paid 700
        // and claimed 50 leave 350. It goes negative when more was settled than billed.
        for (const Decimal& d : {sum.billed, sum.paid, sum.claimed, sum.billed - sum.paid - sum.claimed})
            row.push_back(db::Value(d.text(0).toStdString()));
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

} // namespace

std::vector<PayablePayment> fnPayablePayments(db::DbSession& s, const PayableFilter& f, const QString& fromDate, const QString& toDate)
{
    std::vector<db::Value> values;
    // The date tests are appended after the filter's own, and their values are pushed in the same
    // order.
    QString where = fnNarrow(f, values);
    if (!fromDate.isEmpty()) {
        where += QStringLiteral(" AND A.PAY_DATE >= ?");
        values.push_back(bound(fromDate));
    }
    if (!toDate.isEmpty()) {
        where += QStringLiteral(" AND A.PAY_DATE <= ?");
        values.push_back(bound(toDate));
    }
    std::vector<PayablePayment> out;
    readRows(s,
             QStringLiteral("SELECT ") + QLatin1String(kHeadColumns)
                 + QStringLiteral(", A.PAY_MONEY, A.PAY_TAX, A.CLAIM_MONEY, A.CLAIM_TAX, A.PAY_DATE FROM MK_PAY_WS A ")
                 + QLatin1String(kHeadJoins) + QStringLiteral("WHERE 1 = 1") + where,
             values, [&] {
                 // The pay date is the fifth column after the head, behind the four amounts. The
                 // amounts are read before the style test, so a figure that is no number fails the
                 // read even for a payment the filter would drop.
                 PayablePayment p{fnHead(s), s.GData(kHeadCount + 4).trimmed(), fnSettled(s, kHeadCount)};
                 if (fnStyleKept(f, p.head)) out.push_back(std::move(p));
             });
    return out;
}

std::vector<PayableLine> fnPayableLines(db::DbSession& s, const PayableFilter& f, const QString& payDate)
{
    // the payments and claims of the lines up to the date
    std::map<LineKey, PayableSettled> settled;
    // The map entry starts at zero, and several payments of one line on different dates add up in
    // it. This read finishes before the next statement opens on the same session.
    for (const PayablePayment& p : fnPayablePayments(s, f, QString(), payDate)) fnAdd(settled[fnKey(p.head)], p.settled);

    // the lines, with their style's organisation and buyer
    std::vector<db::Value> values;
    const QString where = fnNarrow(f, values);
    std::vector<PayableLine> out;
    // A line without a paper number takes its fabric name from the worksheet, one with a paper
    // number from the matching line of that paper, where WS_SERL serves as the line number. The
    // joins are outer, so a missing name does not lose the billing line.
    readRows(s,
             QStringLiteral("SELECT ") + QLatin1String(kHeadColumns)
                 + QStringLiteral(", A.ASK_KG, A.ASK_MONEY, A.ASK_TAX, D.DEPT_NAME, P.PART_NAME, B.BUY_NAME, "
                                  "CASE WHEN A.PAPER_NO = '' THEN W.WS_NAME ELSE L.WS_NAME END AS WS_NAME "
                                  "FROM MK_SUBCON_ASK A ")
                 + QLatin1String(kHeadJoins)
                 + QStringLiteral("LEFT OUTER JOIN TSL154 D ON D.CUST_CODE = A.COM_CODE AND D.DEPT_CODE = S.DEPT_CODE "
                                  "LEFT OUTER JOIN TSL155 P ON P.CUST_CODE = A.COM_CODE AND P.DEPT_CODE = S.DEPT_CODE "
                                  "AND P.PART_CODE = S.PART_CODE "
                                  "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = S.BUY_CODE "
                                  "LEFT OUTER JOIN MK_WORKSHEET W ON A.PAPER_NO = '' AND W.PO_NO = A.PO_NO AND W.COM_CODE = A.COM_CODE "
                                  "AND W.WS_SERL = A.WS_SERL "
                                  "LEFT OUTER JOIN MK_TRAN_ASK_AFT_SUBCON L ON A.PAPER_NO <> '' AND L.COM_CODE = A.COM_CODE "
                                  "AND L.PAPER_NO = A.PAPER_NO AND L.LINE_NO = A.WS_SERL "
                                  "WHERE 1 = 1")
                 + where,
             values, [&] {
                 PayableLine l;
                 l.head = fnHead(s);
                 // Dropped lines leave before their amounts are read.
                 if (!fnStyleKept(f, l.head)) return;
                 const auto t = [&](int c) { return s.GData(kHeadCount + c).trimmed(); };
                 l.askKg = storedNumber(t(0), "ASK_KG");
                 l.askMoney = storedNumber(t(1), "ASK_MONEY");
                 l.askTax = storedNumber(t(2), "ASK_TAX");
                 // Indexes follow the appended columns: three amounts, then department, part,
                 // buyer and fabric name.
                 l.head.deptName = t(3), l.head.partName = t(4), l.head.buyer = t(5), l.head.wsName = t(6);
                 // A line with no payment is still listed, with zero paid and claimed. A payment
                 // whose billing line was not read adds nothing to the result.
                 const auto it = settled.find(fnKey(l.head));
                 if (it != settled.end()) l.settled = it->second;
                 out.push_back(std::move(l));
             });
    return out;
}

void sbRegisterPayables(db::Registry& registry) { registry.addProcedure("KNTQ08_PAYABLE", payables); }

} // namespace finance
