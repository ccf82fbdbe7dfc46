/*
 * Works out which styles a customer's settlement month touches, or which customers it concerns, by
 * asking the movement tables and ledgers in one UNION statement. monthUnion holds the table of
 * sources and builds one SELECT for each source bit the caller sets, gathering the bound values in
 * the order of the placeholders. The public set functions differ in how they call it: for one
 * customer, for batches of several, or with no customer, which turns the answer from PO_NOs into
 * customer codes. Nothing is written, and a failed read comes back as nullopt with its reason.
 */
#include "settlement/runs/style_set.h"

#include <map>
#include <vector>

#include "db/db_session.h"
#include "settlement/settlement_rules.h"

namespace settlement {

// The statement around this text must name MK_SMP_JUNG as S and bind the two days at the place
// where the condition stands. For an invoice outside the period the inner SELECT finds no row, the
// comparison is with NULL and the line drops out.
QString fnSampleInvoiceInPeriod()
{
    // One look-up by the invoice's key per line. Written as a join, a server hashed every invoice
    // header of the period (all customers', their texts hashed by the KNT collation) for the few
    // sample lines of one customer: 7 to 8 ms a read, twice in each run of a customer.
    return QStringLiteral("1 = (SELECT 1 FROM MK_CHULHA_MAIN H WHERE H.CHUL_YYMM = S.CHUL_YYMM AND H.BOOK_NO = S.BOOK_NO "
                          "AND H.PAPER_NO = S.PAPER_NO AND H.CHULHA_DATE BETWEEN ? AND ?)");
}

QString fnPreviousMonth(const QString& month)
{
    // A day is added so that date arithmetic can step over the turn of a year: "2024/01" becomes
    // 2024/01/01 and then "2023/12".
    const QDate first = QDate::fromString(month.trimmed() + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    return first.isValid() ? first.addMonths(-1).toString(QStringLiteral("yyyy/MM")) : QString();
}

namespace {

// The union of the sources' PO_NOs of `customer`, or with an empty customer their customers; with
// `several`, the (customer, PO_NO) pairs of the customers it names, in customer and PO_NO order.
std::optional<QStringList> monthUnion(db::DbSession& db, const QString& month, const QString& customer, const QDate& from,
                                      const QDate& to, unsigned sources, QString* error,
                                      const QStringList* several = nullptr,
                                      std::vector<std::pair<QString, QString>>* pairs = nullptr)
{
    // These names index the array `text` below, so both must keep the same order.
    enum Bound { F, T, M, P, FM, TM }; // FM, TM: the months of F and T
    struct Source {
        StyleSource bit;
        const char* po;
        const char* customer;
        const char* from;
        const char* condition;
        std::vector<Bound> values;
    };
    // `values` names the bounds of a row's condition in the order of its question marks; a wrong
    // count or order would shift the values of the sources after it. The customer is not among
    // them, because it stands before the condition and is bound apart. The sample yarn has no
    // condition here, as its text is put together at run time.
    static const Source all[] = {
        {kYarnReceived, "PO_NO", "COM_CODE", "MK_YARN_IPHA_MAIN", "IPHA_DATE BETWEEN ? AND ?", {F, T}},
        {kYarnConvertedTo, "C_PO_NO", "C_COM_CODE", "MK_SYARN_CONV", "CHANGE_DATE BETWEEN ? AND ?", {F, T}},
        {kYarnConvertedFrom, "P_PO_NO", "P_COM_CODE", "MK_SYARN_CONV", "CHANGE_DATE BETWEEN ? AND ?", {F, T}},
        {kFabricShipped, "PO_NO", "COM_CODE", "MK_CHULHA_LOT", "CHULHA_DATE BETWEEN ? AND ?", {F, T}},
        {kYarnReturned, "PO_NO", "COM_CODE", "MK_BANSONG", "BANSONG_DATE BETWEEN ? AND ?", {F, T}},
        {kYarnCarried, "PO_NO", "COM_CODE", "MK_MONTH_YARN", "YYYYMM = ? AND WOLMAL_KG <> 0", {P}},
        {kWorksheetChanged, "PO_NO", "COM_CODE", "MK_WS_CHANGE_SUB", "CONVERT(CHAR(10), INS_DATE, 111) BETWEEN ? AND ?", {F, T}},
        {kMonthSamples, "PO_NO", "COM_CODE", "MK_MONTH_SAMPLE", "YYYYMM = ? AND SAMPLE_KG <> 0", {M}},
        {kMonthBilling, "PO_NO", "COM_CODE", "MK_MONTH_ASK", "YYYYMM = ?", {M}},
        {kMonthUnbilled, "PO_NO", "COM_CODE", "MK_NO_ASK", "YYYYMM = ? AND NO_ASK_MONEY <> 0", {M}},
        {kCarriedUnbilled, "PO_NO", "COM_CODE", "MK_NO_ASK", "YYYYMM = ? AND NOASK_KG <> 0", {P}},
        // An invoice's month is its date's (the invoice writer refuses a date outside it): the
        // months bound the sample yarn to the period's invoices before their dates do.
        {kSampleYarnShipped, "S.PO_NO", "S.COM_CODE", "MK_SMP_JUNG S", nullptr, {FM, TM, F, T}},
        {kYarnProcessed, "PO_NO", "COM_CODE", "MK_HS_YARN_SUB", "STD_DATE BETWEEN ? AND ?", {F, T}},
        {kYarnWrittenOff, "PO_NO", "COM_CODE", "MK_MONTH_CONSUME", "YYYYMM = ? AND WS_SERL = 0 AND STEP = 0", {M}},
        {kBilledUnderOrder, "A.PO_NO", "A.COM_CODE", "MK_MONTH_ASK A",
         "A.YYYYMM = ? AND (SELECT SUM(B.ASK_KG) FROM MK_MONTH_ASK B WHERE B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO "
         "AND B.YYYYMM <= ?) < (SELECT ISNULL(SUM(ISNULL(W.ORDER_QTY, 0)), 0) FROM MK_WS_STYLE W WHERE W.PO_NO = A.PO_NO)",
         {P, P}},
    };
    const QString day = QStringLiteral("yyyy/MM/dd");
    const QString text[] = {from.toString(day), to.toString(day), month.trimmed(), fnPreviousMonth(month),
                            from.toString(QStringLiteral("yyyy/MM")), to.toString(QStringLiteral("yyyy/MM"))};
    const QString who = customer.trimmed();
    QStringList selects;
    std::vector<db::Value> values;
    static const QString sampleCondition = QStringLiteral("S.CHUL_YYMM BETWEEN ? AND ? AND ") + fnSampleInvoiceInPeriod();
    // For three customers the repeated text is "?, ?, ?, " and the chop takes off the last comma
    // and blank, which leaves " IN (?, ?, ?)".
    const QString among = several ? QStringLiteral(" IN (") + QStringLiteral("?, ").repeated(several->size()).chopped(2) + QLatin1Char(')')
                                  : QString();
    for (const Source& s : all) {
        if (!(sources & s.bit)) continue;
        const QString condition = s.condition ? QLatin1String(s.condition) : sampleCondition;
        if (several) {
            selects << QStringLiteral("SELECT %1 AS C, %2 AS X FROM %3 WHERE %1%4 AND %5")
                           .arg(QLatin1String(s.customer), QLatin1String(s.po), QLatin1String(s.from), among, condition);
            // Each SELECT has its own IN list, so the codes are bound again for each source, ahead
            // of the bounds of its condition.
            for (const QString& c : *several) values.emplace_back(c.trimmed().toStdString());
        } else if (who.isEmpty()) {
            // Without a customer the customer column itself is selected, under the same alias X,
            // so that the reading loop serves both questions.
            selects << QStringLiteral("SELECT %1 AS X FROM %2 WHERE %3").arg(QLatin1String(s.customer), QLatin1String(s.from), condition);
        } else {
            selects << QStringLiteral("SELECT %1 AS X FROM %2 WHERE %3 = ? AND %4")
                           .arg(QLatin1String(s.po), QLatin1String(s.from), QLatin1String(s.customer), condition);
            values.emplace_back(who.toStdString());
        }
        for (Bound b : s.values) values.emplace_back(text[b].toStdString());
    }
    QStringList out;
    // No source chosen means an empty answer; going on would send a statement with nothing between
    // the brackets of its FROM.
    if (selects.isEmpty()) return out;
    const QString sql = several ? QStringLiteral("SELECT DISTINCT C, X FROM (") + selects.join(QStringLiteral(" UNION "))
                                      + QStringLiteral(") A WHERE X IS NOT NULL ORDER BY C, X")
                                : QStringLiteral("SELECT DISTINCT X FROM (") + selects.join(QStringLiteral(" UNION "))
                                      + QStringLiteral(") A WHERE X IS NOT NULL ORDER BY X");
    if (!db.OpenResult(sql, values)) {
        *error = fnWorkText(kTargetsUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    // The statement drops NULLs, this loop the blank texts. The customer of a pair is handed on as
    // read, and the caller forms its key.
    for (; !db.EOF(); db.MoveNext()) {
        if (several) {
            if (const QString x = db.GData(1).trimmed(); !x.isEmpty()) pairs->emplace_back(db.GData(0), x);
        } else if (const QString x = db.GData(0).trimmed(); !x.isEmpty()) {
            out << x;
        }
    }
    db.MClose();
    return out;
}

} // namespace

std::optional<QStringList> fnMonthStyleSet(db::DbSession& db, const QString& month, const QString& customer,
                                           const QDate& from, const QDate& to, unsigned sources, QString* error)
{
    // An empty customer has to stop here: monthUnion would take it as the question for customers
    // and return their codes in place of PO_NOs.
    if (customer.trimmed().isEmpty()) return QStringList();
    return monthUnion(db, month, customer, from, to, sources, error);
}

std::optional<std::map<QString, QStringList>> fnMonthStyleSets(db::DbSession& db, const QString& month, const QStringList& customers,
                                                               const QDate& from, const QDate& to, unsigned sources, QString* error)
{
    std::map<QString, QStringList> out;
    for (const QString& c : customers) out[fnCustomerKey(c)];
    // The codes are bound once per source, so the batches keep a statement's size bounded: 250
    // customers take three statements, of 100, 100 and 50. If one batch fails, the sets gathered
    // so far are given up with it.
    for (qsizetype at = 0; at < customers.size(); at += 100) {
        const QStringList part = customers.mid(at, 100);
        std::vector<std::pair<QString, QString>> pairs;
        if (!monthUnion(db, month, QString(), from, to, sources, error, &part, &pairs)) return std::nullopt;
        // The codes of one customer that differ only in case come together, their PO_NOs in
        // order, as the one customer's statement lists them once.
        for (const auto& [customer, po] : pairs) {
            // The comparison looks at the last PO_NO alone, so it relies on the statement's ORDER
            // BY C, X to bring equal ones next to each other.
            QStringList& set = out[fnCustomerKey(customer)];
            if (set.isEmpty() || set.last().compare(po, Qt::CaseInsensitive) != 0) set << po;
        }
    }
    return out;
}

QString fnCustomerKey(const QString& code) { return code.trimmed().toUpper(); }

std::optional<QStringList> fnMonthCustomers(db::DbSession& db, const QString& month, const QDate& from, const QDate& to,
                                            unsigned sources, QString* error)
{
    // The codes come back trimmed but not in capitals; a caller that matches them against
    // fnMonthStyleSets needs fnCustomerKey first.
    return monthUnion(db, month, QString(), from, to, sources, error);
}

} // namespace settlement
