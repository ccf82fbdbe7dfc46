#include "scm/scm_gateway.h"

#include <algorithm>

#include "app/language.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/sql/identifiers.h"
#include "db/value.h"
#include "platform/settings.h"
#include "scm/transfer/scm_transfer.h"

namespace scm {

namespace {

// The subsidiary's tables as the mill's statements reach them.
QString linked(const char* table) { return QStringLiteral("HSVINA.LINKSCM.dbo.") + QLatin1String(table); }

// Process-wide and shared by the receivers of all kinds. A negative gFailAfter leaves the forced
// failure off; gWritten counts documents written since fnScmGatewayFailAfter last reset it.
int gFailAfter = -1;
int gWritten = 0;

// Returns false in every case, so a caller can report the session's error and leave in one
// statement. `error` may be null.
bool failWith(db::DbSession& db, QString* error)
{
    if (error) *error = db.ErrorText();
    return false;
}

// The columns of a copy row of `kind`, in the order the copy and the read-back give them.
QStringList columnsOf(const ScmKind& kind)
{
    // The order is a contract: write checks rows against it by position and expects the document
    // number first, read selects by it, and fnScmRow pairs its values with it by index. A change
    // here has to be made in fnScmRow's value array too.
    QStringList c{QLatin1String(kind.number), QStringLiteral("SERL"), QStringLiteral("JDATE"), QLatin1String(kind.link),
                  QStringLiteral("LOTNO"), QStringLiteral("JUL"), QStringLiteral("WGT")};
    // BRAND goes last, so the seven columns before it keep their positions in every table.
    if (QLatin1String(kind.table) == QLatin1String("PDIN")) c << QStringLiteral("BRAND");
    return c;
}

// Fixed at two decimals so that a weight sent and the same weight read back compare equal as text:
// 12.5 becomes "12.50" on both sides.
QString kgText(double kg) { return QString::number(kg, 'f', 2); }

// Answers yes or no only; the reason for a failure is dropped because no error pointer is passed
// on.
bool tablesReachable(db::DbSession& db) { return fnScmReachable(db, nullptr); }

// The stand-in is made by knt-admin scm-demo, never by a delivery: a subsidiary without its
// tables is one this database cannot reach, and its copies wait.
bool prepare(db::DbSession& db) { return tablesReachable(db); }

// One approved line is enough to make the whole document approved. A number with no lines counts
// as not approved, so a first delivery passes. On failure `approved` is left as it was.
bool isApproved(db::DbSession& db, const ScmKind& kind, const QString& number, bool* approved, QString* error)
{
    // ISNULL folds a null pdchk into the empty string, so both mean unapproved.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND ISNULL(pdchk, '') <> ''")
                           .arg(linked(kind.table), QLatin1String(kind.number)),
                       {db::textValue(number)}))
        return failWith(db, error);
    *approved = db.GData(0).toInt() > 0;
    db.MClose();
    return true;
}

// Taking the kind as a template argument gives each kind its own set of static functions, which
// can be handed over as plain function pointers with no object behind them.
template <const char* Kind>
struct Receiver {
    // Dereferences without a check, so Kind must be listed in fnScmKinds. The four constants below
    // are, because the table is built from them.
    static const ScmKind& kind() { return *fnScmKind(QLatin1String(Kind)); }

    // Replaces the subsidiary's whole document with the copy. Conversion, the approval check and
    // the row checks all come before the first change, so a refused copy leaves the existing
    // document untouched.
    static bool write(db::DbSession& db, const data::OutboxCopy& given, QString* error)
    {
        // Works on its own copy because the conversion may rewrite it; `given` stays as it came,
        // and the end of the function needs it to tell whether it was an invoice.
        const ScmKind& k = kind();
        data::OutboxCopy copy = given;
        // An invoice's own hand-over (the barcode save's copy) arrives as the invoice: it becomes
        // the subsidiary's document here, under the same number the daily transfer gives it.
        if (fnScmIsInvoiceCopy(copy)) {
            if (!fnScmShipmentCopyOfInvoice(db, &copy, error)) return false;
        }
        // Asked only after the conversion, since the approval is held under the subsidiary's
        // number and not the one an invoice may have arrived with.
        bool approved = false;
        if (!isApproved(db, k, copy.key, &approved, error)) return false;
        if (approved) {
            if (error) *error = QStringLiteral("이미 승인처리된 데이터 입니다. (%1)").arg(copy.key);
            return false;
        }
        // With gFailAfter at 2, two documents are written and the third fails here, before any
        // statement has run.
        if (gFailAfter >= 0 && gWritten >= gFailAfter) {
            if (error) *error = QStringLiteral("the subsidiary's database stopped answering");
            return false;
        }
        // The delete leads the list so that a repeated delivery replaces the lines instead of
        // colliding with them or doubling them. A copy without rows leaves the delete alone in the
        // list, which removes the document.
        std::vector<std::pair<QString, std::vector<db::Value>>> statements{
            {QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(linked(k.table), QLatin1String(k.number)), {db::textValue(copy.key)}}};
        const QStringList columns = columnsOf(k);
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(linked(k.table), columns.join(", "), marks.join(", "));
        // Rows are only checked and collected here; nothing runs until all of them have passed.
        for (const data::OutboxRow& row : copy.rows) {
            // Only the kind's own columns, in their order, reach the subsidiary.
            if (row.table != QLatin1String(k.table) || int(row.values.size()) != columns.size()) {
                if (error) *error = QStringLiteral("the copy %1 holds a row that is no %2 row").arg(copy.key, QLatin1String(k.table));
                return false;
            }
            std::vector<db::Value> values;
            for (int i = 0; i < columns.size(); ++i) {
                // The first column must hold the copy's own key, otherwise the insert would add
                // lines to a document that the delete above did not clear. A missing number fails
                // as well, because an empty optional never equals a string.
                if (row.values[i].first != columns[i] || (i == 0 && row.values[i].second != copy.key)) {
                    if (error) *error = QStringLiteral("the copy %1 holds a row that is no %2 row").arg(copy.key, QLatin1String(k.table));
                    return false;
                }
                // An absent value is bound as a default db::Value, not as empty text, which keeps
                // the two apart.
                values.push_back(row.values[i].second ? db::textValue(*row.values[i].second) : db::Value());
            }
            statements.push_back({insert, values});
        }
        // Zero or more is taken as failure here and only a negative result as success, the reverse
        // of a usual row count test.
        if (db.ExecuteEach(statements) >= 0) return failWith(db, error);
        ++gWritten;
        // Tests `given`, as `copy` has been converted by now. If the queueing fails the delivery
        // is reported as failed although the lines were sent; a repeat starts with the delete
        // again, so they are not doubled.
        if (fnScmIsInvoiceCopy(given)) {
            // The outbox keeps what the subsidiary got, so its comparison sees like with like.
            if (!data::fnOutboxQueue(db, copy, QStringLiteral("SCM"), error)) return false;
        }
        return true;
    }

    // Gives the document back in the shape fnScmRow builds, so the two can be compared value by
    // value. Rows are appended to whatever `rows` holds, and an unknown key succeeds without
    // adding any.
    static bool read(db::DbSession& db, const QString& key, std::vector<data::OutboxRow>* rows, QString* error)
    {
        const ScmKind& k = kind();
        const QStringList columns = columnsOf(k);
        if (!db.OpenResult(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY SERL").arg(columns.join(", "), linked(k.table), QLatin1String(k.number)),
                           {db::textValue(key)}))
            return failWith(db, error);
        for (; !db.EOF(); db.MoveNext()) {
            data::OutboxRow row{QLatin1String(k.table), {}};
            for (int i = 0; i < columns.size(); ++i) {
                // Trimming and turning blank into no value mirror what fnScmRow does with link,
                // lot and brand. The weight goes through kgText again because the database may
                // print it with other decimals; a blank weight is skipped so that it does not turn
                // into "0.00".
                QString value = db.GData(i).trimmed();
                if (columns[i] == QLatin1String("WGT") && !value.isEmpty()) value = kgText(value.toDouble());
                row.values.push_back({columns[i], value.isEmpty() ? std::nullopt : std::optional<QString>(value)});
            }
            rows->push_back(row);
        }
        db.MClose();
        return true;
    }

    // Lists the document numbers of this kind, appended to `keys`. The letter after the prefix is
    // what separates IPHA from BANSONG, which share the PDIN table and its INNO column.
    static bool keys(db::DbSession& db, QStringList* keys, QString* error)
    {
        const ScmKind& k = kind();
        if (!db.OpenResult(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 LIKE ? ORDER BY %1").arg(QLatin1String(k.number), linked(k.table)),
                           {db::textValue(QLatin1String(kScmPrefix) + QLatin1String(k.letter) + QLatin1Char('%'))}))
            return failWith(db, error);
        for (; !db.EOF(); db.MoveNext()) *keys << db.GData(0).trimmed();
        db.MClose();
        return true;
    }
};

// Named arrays at namespace scope, because a string literal cannot be a template argument.
constexpr char kIpha[] = "IPHA";
constexpr char kBansong[] = "BANSONG";
constexpr char kProd[] = "PROD";
constexpr char kChulha[] = "CHULHA";

template <const char* Kind>
data::OutboxReceiver receiver()
{
    // Filled by position, so the order has to follow the members of OutboxReceiver.
    return {tablesReachable, prepare, Receiver<Kind>::write, Receiver<Kind>::read, Receiver<Kind>::keys};
}

} // namespace

// The one table that ties a kind to its letter, table, number column and link column. It is built
// once and never changed, so pointers into it, such as those fnScmKind returns, stay valid.
const std::vector<ScmKind>& fnScmKinds()
{
    static const std::vector<ScmKind> kinds = {
        {kIpha, "I", "PDIN", "INNO", "PDINNO"},
        {kBansong, "B", "PDIN", "INNO", "PDINNO"},
        {kProd, "P", "PDPROD", "PDNO", "PDOUTNO"},
        {kChulha, "O", "PDOUT", "OUTNO", "PDOUTNO"},
    };
    return kinds;
}

// Matches the exact spelling, case included, and returns null for an unknown kind.
const ScmKind* fnScmKind(const QString& kind)
{
    for (const ScmKind& k : fnScmKinds())
        if (kind == QLatin1String(k.kind)) return &k;
    return nullptr;
}

// Touches each table in turn and stops at the first that fails. The condition 1 = 0 matches no
// row, so nothing is counted, yet the statement still fails if the table or the link cannot be
// resolved.
bool fnScmReachable(db::DbSession& db, QString* error)
{
    for (const char* t : {"PDORDER", "PDORDERIN", "PDORDEROUT", "BSYARN", "PDIN", "PDPROD", "PDOUT"}) {
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 1 = 0").arg(linked(t)))) return failWith(db, error);
        db.MClose();
    }
    return true;
}

// Counts approved lines, not documents: a document with three approved lines adds 3. The table
// name arrives from the caller and must match one in the kind table, which also keeps other text
// out of the statement.
bool fnScmApprovedCount(db::DbSession& db, const QString& table, const QString& jdate, int* count, QString* error)
{
    const ScmKind* kind = nullptr;
    // Runs on without a break, so for PDIN the later entry, BANSONG, is the one kept. That changes
    // nothing, since both PDIN kinds name the same number column and the statement below filters
    // by the prefix without the letter.
    for (const ScmKind& k : fnScmKinds())
        if (table.compare(QLatin1String(k.table), Qt::CaseInsensitive) == 0) kind = &k;
    if (!kind) {
        // The clerk reads it in the transfer's box: the work language, never the program's English.
        if (error) *error = fnWorkText({"해솔비나에 %1 테이블이 없습니다. 관리자에게 문의하여 주십시오.", "Haesol Vina không có bảng %1. Vui lòng liên hệ người quản lý."}).arg(table);
        return false;
    }
    // The number pattern ends in a wildcard right after the prefix, so the count spans all letters
    // in the table for that day.
    const QString sql = QStringLiteral("  SELECT count(*) \n FROM %1 a \n WHERE a.%2 like '%3%' \n and jdate = %4\n and isnull(pdchk, '') <> '' \n")
                            .arg(linked(kind->table), QString::fromLatin1(kind->number).toLower(), QLatin1String(kScmPrefix), fnSqlStr(jdate));
    // A COUNT(*) always yields one row, so an empty result is treated as a failed read. The
    // session may have no error text in that case, hence the fallback message.
    if (!db.OpenResult(sql) || db.EOF()) {
        if (error)
            *error = db.ErrorText().isEmpty() ? fnWorkText({"해솔비나의 승인 건수를 읽지 못했습니다. 관리자에게 문의하여 주십시오.",
                                                            "Không đọc được số phiếu đã duyệt của Haesol Vina. Vui lòng liên hệ người quản lý."})
                                              : db.ErrorText();
        db.MClose();
        return false;
    }
    // The flag keeps unreadable text from passing as zero approvals: toInt gives 0 for it, and
    // only `ok` tells that apart from a real 0.
    bool ok = false;
    *count = db.GData(0).trimmed().toInt(&ok);
    db.MClose();
    if (!ok) {
        if (error)
            *error = fnWorkText({"해솔비나의 승인 건수가 숫자가 아닙니다. 관리자에게 문의하여 주십시오.",
                                 "Số phiếu đã duyệt của Haesol Vina không phải là số. Vui lòng liên hệ người quản lý."});
        return false;
    }
    return true;
}

// Narrows a list of numbers to the approved ones, which are appended to `approved`. With 250 keys
// it asks three times, for 100, 100 and 50; with none it asks nothing and succeeds. After a
// failure, the finds of earlier batches remain in the list.
bool fnScmApprovedKeys(db::DbSession& db, const ScmKind& kind, const QStringList& keys, QStringList* approved, QString* error)
{
    // The numbers asked about only, a hundred at a time.
    for (qsizetype first = 0; first < keys.size(); first += 100) {
        const QStringList part = keys.mid(first, 100);
        QStringList marks;
        std::vector<db::Value> values;
        // One mark and one value per key, added together so that their counts agree in the IN
        // list.
        for (const QString& key : part) {
            marks << QStringLiteral("?");
            values.push_back(db::textValue(key));
        }
        if (!db.OpenResult(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IN (%3) AND ISNULL(pdchk, '') <> ''")
                               .arg(QLatin1String(kind.number), linked(kind.table), marks.join(QStringLiteral(", "))),
                           values))
            return failWith(db, error);
        for (; !db.EOF(); db.MoveNext()) *approved << db.GData(0).trimmed();
        db.MClose();
    }
    return true;
}

// Follows a PONO to its JAKNO, then reads the yarn lines and the fabric lines under that JAKNO. An
// order that does not exist is no error: the result is true with `found` false, so callers have to
// look at both.
bool fnScmReadOrder(db::DbSession& db, const QString& pono, ScmOrder* order, bool* found, QString* error)
{
    *found = false;
    *order = {};
    if (pono.trimmed().isEmpty()) return true;
    // Several JAKNO may share a PONO; the sort makes the lowest one win, the same on each call.
    if (!db.OpenResult(QStringLiteral("SELECT JAKNO FROM %1 WHERE PONO = ? ORDER BY JAKNO").arg(linked("PDORDER")), {db::textValue(pono.trimmed())}))
        return failWith(db, error);
    if (!db.EOF()) {
        *found = true;
        order->jakno = db.GData(0).trimmed();
    }
    db.MClose();
    if (!*found) return true;
    // The inner join turns the line's FABRIC into the yarn's YCODE. A yarn line whose FABRIC is
    // not in BSYARN is therefore left out of order->in.
    if (!db.OpenResult(QStringLiteral("SELECT B.PDINNO, D.YCODE, B.COLOR FROM %1 B INNER JOIN %2 D ON B.FABRIC = D.YARN "
                                      "WHERE B.JAKNO = ? ORDER BY B.PDINNO")
                           .arg(linked("PDORDERIN"), linked("BSYARN")),
                       {db::textValue(order->jakno)}))
        return failWith(db, error);
    for (; !db.EOF(); db.MoveNext()) order->in.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()});
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT PDOUTNO, FABNO, COLOR, OGCODE FROM %1 WHERE JAKNO = ? ORDER BY PDOUTNO").arg(linked("PDORDEROUT")),
                       {db::textValue(order->jakno)}))
        return failWith(db, error);
    for (; !db.EOF(); db.MoveNext())
        order->out.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed()});
    db.MClose();
    return true;
}

QString fnScmDirectSite() { return platform::Settings::text(QStringLiteral("scm/direct/site"), QStringLiteral("해솔섬유(VN)")); }
QString fnScmDirectProcess() { return platform::Settings::text(QStringLiteral("scm/direct/process"), QStringLiteral("편직")); }

// Picks the highest PONO, in the column's sort order, among the orders for the style with the
// configured process and site. No match returns true with `found` false and an empty `pono`.
bool fnScmDirectOrderNumber(db::DbSession& scm, const QString& styleNo, QString* pono, bool* found, QString* error)
{
    *found = false;
    pono->clear();
    if (!scm.OpenResult(QStringLiteral("SELECT TOP 1 PONO FROM PDORDER WHERE STYLENO = ? AND GJNM = ? AND SITE = ? ORDER BY PONO DESC"),
                        {db::textValue(styleNo), db::textValue(fnScmDirectProcess()), db::textValue(fnScmDirectSite())}))
        return failWith(scm, error);
    if (!scm.EOF()) {
        *found = true;
        *pono = scm.GData(0);
    }
    scm.MClose();
    return true;
}

bool fnScmDirectCandidates(db::DbSession& scm, int tab, const QString& styleNo, const QString& pono, std::vector<QStringList>* rows,
                           QString* error)
{
    // Indexed by `tab`. Each query takes the style first and the order second, which lets one list
    // of bound values serve them all.
    static const char* const queries[] = {
        "SELECT DISTINCT STYLENO, PONO, SITE, GCODE FROM SITE_VIEW_VIET WHERE STYLENO = ? AND PONO = ?",
        "SELECT DISTINCT STYLENO, PONO, FABNO, FABRIC FROM OrderOut_View_VIET WHERE STYLENO = ? AND PONO = ?",
        "SELECT DISTINCT A.STYLENO, A.PONO, A.FABNO, A.FABRIC, A.COLOR FROM OrderOut_Color_View_VIET A WHERE A.STYLENO = ? AND A.PONO = ?",
        "SELECT DISTINCT A.STYLENO, A.PONO, A.YCODE, A.FABRIC, A.COLOR FROM OrderIn_View_VIET A WHERE A.STYLENO = ? AND A.PONO = ?",
    };
    rows->clear();
    // Guards the array index, so it has to move with the number of queries. A tab outside the
    // range gives an empty list and no error.
    if (tab < 0 || tab > 3) return true;
    if (!scm.OpenResult(QString::fromUtf8(queries[tab]), {db::textValue(styleNo), db::textValue(pono)})) return failWith(scm, error);
    for (; !scm.EOF(); scm.MoveNext()) {
        QStringList row;
        // The width comes from the result because it differs by tab: four columns for the first
        // two, five for the others.
        for (int i = 0; i < scm.FieldCount(); ++i) row << scm.GData(i);
        rows->push_back(row);
    }
    scm.MClose();
    return true;
}

// Summarises each document of the kind in one entry, appended to `documents`. Line count and
// distinct SERL count are both kept, so repeated serials show: lines with SERL 1, 1 and 2 give 3
// and 2.
bool fnScmDocuments(db::DbSession& db, const ScmKind& kind, std::vector<ScmDocument>* documents, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT %1, MAX(JDATE), COUNT(*), SUM(WGT), SUM(CASE WHEN ISNULL(pdchk, '') <> '' THEN 1 ELSE 0 END), "
                                      "COUNT(DISTINCT SERL) FROM %2 WHERE %1 LIKE ? GROUP BY %1 ORDER BY %1")
                           .arg(QLatin1String(kind.number), linked(kind.table)),
                       {db::textValue(QLatin1String(kScmPrefix) + QLatin1String(kind.letter) + QLatin1Char('%'))}))
        return failWith(db, error);
    // Field 5 is read before field 3 because the distinct count was added at the end of the select
    // list while the entry wants it next to the line count. One approved line marks the document
    // approved, as in isApproved.
    for (; !db.EOF(); db.MoveNext())
        documents->push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).toInt(), db.GData(5).toInt(), db.GData(3).toDouble(),
                              db.GData(4).toInt() > 0});
    db.MClose();
    return true;
}

namespace {

// The subsidiary's tables by their own names, as the direct connection reaches them.
QString own(const char* table) { return QLatin1String(table); }

// The day's side under the names `linked` (from the mill's database) or `own` (the subsidiary's).
QString daySideSql(ScmDaySide side, QString (*linked)(const char*))
{
    // The day is compared with JDATE as the subsidiary writes it, so its date index serves.
    const QString prefix = QLatin1String(kScmPrefix);
    // Inside this function `linked` is the parameter, which hides the function of that name; this
    // is how both routes share one text. Each statement leaves a single mark for JDATE, to be
    // bound by whoever runs it.
    switch (side) {
    // Outer joins keep yarn whose PDINNO leads to no order. Its PONO, YCODE and COLOR come out
    // null, but its JUL and WGT still count in the day.
    case ScmDaySide::Yarn:
        // A missing brand or lot is one value, whether it came empty or null; lots and brands
        // group and meet the mill's case-blind, as their columns compare.
        return QStringLiteral(" SELECT C.PONO, D.YCODE, B.COLOR, ISNULL(A.BRAND, '') COLLATE Korean_Wansung_CI_AS AS BRAND, ISNULL(A.LOTNO, '') COLLATE Korean_Wansung_CI_AS AS LOTNO, SUM(A.JUL) AS JUL, SUM(A.WGT) AS KG\r\n"
                              " FROM %1 A\r\n LEFT OUTER JOIN %2 B ON A.PDINNO = B.PDINNO\r\n"
                              " LEFT OUTER JOIN %3 C ON B.JAKNO = C.JAKNO\r\n LEFT OUTER JOIN %4 D ON B.FABRIC = D.YARN\r\n"
                              " WHERE A.INNO LIKE '%5%' AND A.JDATE = ?\r\n GROUP BY C.PONO, D.YCODE, B.COLOR, ISNULL(A.BRAND, '') COLLATE Korean_Wansung_CI_AS, ISNULL(A.LOTNO, '') COLLATE Korean_Wansung_CI_AS")
            .arg(linked("PDIN"), linked("PDORDERIN"), linked("PDORDER"), linked("BSYARN"), prefix);
    // Inner joins here, unlike the yarn side: a line whose PDOUTNO has no row in PDORDEROUT, or no
    // order behind it, does not appear.
    case ScmDaySide::Production:
        return QStringLiteral(" SELECT C.PONO, B.FABNO, B.COLOR, ISNULL(A.LOTNO, '') COLLATE Korean_Wansung_CI_AS AS LOTNO, SUM(A.JUL) AS JUL, SUM(A.WGT) AS WGT\r\n"
                              " FROM %1 A\r\n INNER JOIN %2 B ON A.PDOUTNO = B.PDOUTNO\r\n INNER JOIN %3 C ON B.JAKNO = C.JAKNO\r\n"
                              " WHERE A.PDNO LIKE '%4%' AND A.JDATE = ?\r\n GROUP BY C.PONO, B.FABNO, B.COLOR, ISNULL(A.LOTNO, '') COLLATE Korean_Wansung_CI_AS")
            .arg(linked("PDPROD"), linked("PDORDEROUT"), linked("PDORDER"), prefix);
    // Groups like production but by OGCODE as well, so one lot sent under two OGCODE values gives
    // two rows.
    case ScmDaySide::Shipment:
        return QStringLiteral(" SELECT C.PONO, B.FABNO, B.COLOR, ISNULL(A.LOTNO, '') COLLATE Korean_Wansung_CI_AS AS LOTNO, B.OGCODE, SUM(A.JUL) AS JUL, SUM(A.WGT) AS WGT\r\n"
                              " FROM %1 A\r\n INNER JOIN %2 B ON A.PDOUTNO = B.PDOUTNO\r\n INNER JOIN %3 C ON B.JAKNO = C.JAKNO\r\n"
                              " WHERE A.OUTNO LIKE '%4%' AND A.JDATE = ?\r\n GROUP BY C.PONO, B.FABNO, B.COLOR, ISNULL(A.LOTNO, '') COLLATE Korean_Wansung_CI_AS, B.OGCODE")
            .arg(linked("PDOUT"), linked("PDORDEROUT"), linked("PDORDER"), prefix);
    }
    return {};
}

} // namespace

// The text for a session on the mill's database; the caller still has to bind the day.
QString fnScmDaySideSql(ScmDaySide side) { return daySideSql(side, linked); }

// Only the value "direct", in any case and with blanks around it ignored, switches the four-part
// names off. A missing setting or any other word leaves them on.
bool fnScmHasFourPartNames()
{
    return platform::Settings::text(QStringLiteral("scm/gateway"), QStringLiteral("linked")).trimmed().compare(QLatin1String("direct"), Qt::CaseInsensitive)
           != 0;
}

// The same day's side as fnScmDaySideSql, run on the subsidiary's own connection. Values are kept
// as db::Value instead of text, in the order of the select list, which differs by side.
bool fnScmDirectDaySide(db::DbSession& scm, ScmDaySide side, const QString& jdate, std::vector<std::vector<db::Value>>* rows, QString* error)
{
    rows->clear();
    if (!scm.OpenResult(daySideSql(side, own), {db::textValue(jdate)})) return failWith(scm, error);
    for (; !scm.EOF(); scm.MoveNext()) {
        std::vector<db::Value> row;
        for (int i = 0; i < scm.FieldCount(); ++i) row.push_back(scm.Fields(i));
        rows->push_back(std::move(row));
    }
    scm.MClose();
    return true;
}

data::OutboxRow fnScmRow(const ScmKind& kind, const QString& number, int line, const QString& jdate, const QString& link,
                         const QString& lot, int count, double kg, const QString& brand)
{
    const QStringList columns = columnsOf(kind);
    // Blank text becomes no value, because read gives a blank column back the same way; an empty
    // string kept here would show up as a difference.
    const auto text = [](const QString& s) { return s.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(s.trimmed()); };
    data::OutboxRow row{QLatin1String(kind.table), {}};
    // Must follow the order of columnsOf. All eight values are set for every kind, and the loop
    // below stops at the kind's column count, so a brand given for PDPROD or PDOUT is ignored.
    const std::optional<QString> values[] = {number, QString::number(line), jdate, text(link), text(lot), QString::number(count), kgText(kg),
                                             text(brand)};
    for (int i = 0; i < columns.size(); ++i) row.values.push_back({columns[i], values[i]});
    return row;
}

// `p` goes straight in front of each name, so it has to bring its own trailing dot: "LINKSCM.DBO."
// gives LINKSCM.DBO.PDIN, and an empty prefix gives plain PDIN.
QStringList fnScmStandInDdl(const QString& p)
{
    // The columns the three document tables share, with their number and link names left open. It
    // ends in a comma because each table adds at least pdchk after it.
    const QString doc = QStringLiteral("%1 VARCHAR(40) NOT NULL, SERL INT NOT NULL, JDATE VARCHAR(10), %2 VARCHAR(40), LOTNO NVARCHAR(30), "
                                       "JUL INT, WGT DECIMAL(12,2), ");
    // To be run in this order, since the views at the end select from the tables before them. The
    // document tables are keyed by number and SERL, so inserting a line again without deleting it
    // first is refused.
    return {
        QStringLiteral("CREATE TABLE %1PDORDER (JAKNO VARCHAR(24) NOT NULL, PONO VARCHAR(20), STYLENO NVARCHAR(50), GCODE VARCHAR(20), "
                       "GJNM NVARCHAR(20), SITE NVARCHAR(50), "
                       "CONSTRAINT PK_PDORDER PRIMARY KEY (JAKNO))").arg(p),
        QStringLiteral("CREATE TABLE %1PDORDERIN (PDINNO VARCHAR(30) NOT NULL, JAKNO VARCHAR(24), FABRIC VARCHAR(24), COLOR NVARCHAR(30), "
                       "CONSTRAINT PK_PDORDERIN PRIMARY KEY (PDINNO))").arg(p),
        QStringLiteral("CREATE TABLE %1PDORDEROUT (PDOUTNO VARCHAR(40) NOT NULL, JAKNO VARCHAR(24), FABNO VARCHAR(20), FABRIC NVARCHAR(100), "
                       "COLOR NVARCHAR(30), OGCODE VARCHAR(20), CONSTRAINT PK_PDORDEROUT PRIMARY KEY (PDOUTNO))").arg(p),
        QStringLiteral("CREATE TABLE %1BSYARN (YARN VARCHAR(24) NOT NULL, YCODE VARCHAR(20), YNAME NVARCHAR(100), "
                       "CONSTRAINT PK_BSYARN PRIMARY KEY (YARN))").arg(p),
        QStringLiteral("CREATE TABLE %1BSSITE (GCODE VARCHAR(20) NOT NULL, SITE NVARCHAR(100), CONSTRAINT PK_BSSITE PRIMARY KEY (GCODE))").arg(p),
        QStringLiteral("CREATE TABLE %1PDIN (%2BRAND NVARCHAR(30), pdchk VARCHAR(10), CONSTRAINT PK_PDIN PRIMARY KEY (INNO, SERL))")
            .arg(p, doc.arg(QStringLiteral("INNO"), QStringLiteral("PDINNO"))),
        QStringLiteral("CREATE TABLE %1PDPROD (%2pdchk VARCHAR(10), CONSTRAINT PK_PDPROD PRIMARY KEY (PDNO, SERL))")
            .arg(p, doc.arg(QStringLiteral("PDNO"), QStringLiteral("PDOUTNO"))),
        QStringLiteral("CREATE TABLE %1PDOUT (%2pdchk VARCHAR(10), CONSTRAINT PK_PDOUT PRIMARY KEY (OUTNO, SERL))")
            .arg(p, doc.arg(QStringLiteral("OUTNO"), QStringLiteral("PDOUTNO"))),
        // The order views the order-mapping screen reads.
        QStringLiteral("CREATE VIEW %1SITE_VIEW_VIET AS SELECT DISTINCT O.STYLENO, O.PONO, S.SITE, S.GCODE FROM %1PDORDER O "
                       "INNER JOIN %1PDORDEROUT T ON T.JAKNO = O.JAKNO INNER JOIN %1BSSITE S ON S.GCODE = T.OGCODE").arg(p),
        QStringLiteral("CREATE VIEW %1OrderOut_View_VIET AS SELECT DISTINCT O.STYLENO, O.PONO, T.FABNO, T.FABRIC FROM %1PDORDER O "
                       "INNER JOIN %1PDORDEROUT T ON T.JAKNO = O.JAKNO").arg(p),
        QStringLiteral("CREATE VIEW %1OrderOut_Color_View_VIET AS SELECT DISTINCT O.STYLENO, O.PONO, T.FABNO, T.FABRIC, T.COLOR "
                       "FROM %1PDORDER O INNER JOIN %1PDORDEROUT T ON T.JAKNO = O.JAKNO").arg(p),
        QStringLiteral("CREATE VIEW %1OrderIn_View_VIET AS SELECT DISTINCT O.STYLENO, O.PONO, Y.YCODE, Y.YNAME AS FABRIC, I.COLOR "
                       "FROM %1PDORDER O INNER JOIN %1PDORDERIN I ON I.JAKNO = O.JAKNO INNER JOIN %1BSYARN Y ON Y.YARN = I.FABRIC").arg(p),
    };
}

// Meant for a database that does not hold these tables yet: the schema may already exist, but the
// tables, views and indexes are created without such a test.
void fnScmCreateStandIn(db::Connection& c)
{
    // On a server the tables live in a schema of their own, which must exist before the first of
    // them is created. Otherwise they are created with no prefix at all.
    if (c.isServer()) c.execNative("CREATE SCHEMA IF NOT EXISTS " + db::sql::pgIdentifier(kScmDatabase));
    for (const QString& ddl : fnScmStandInDdl(c.isServer() ? QStringLiteral("LINKSCM.DBO.") : QString())) c.run(ddl.toStdString());
    // A day's documents are read by their date.
    for (const char* table : {"PDIN", "PDPROD", "PDOUT"}) {
        // Gives IX_PDIN_DATE for PDIN, and likewise for the other two.
        const std::string index = std::string("IX_") + table + "_DATE";
        if (c.isServer())
            c.execNative("CREATE INDEX " + db::sql::pgIdentifier(index) + " ON " + db::sql::pgIdentifier(kScmDatabase) + "."
                         + db::sql::pgIdentifier(table) + " (" + db::sql::pgIdentifier("JDATE") + ")");
        else
            c.run("CREATE INDEX " + index + " ON " + table + " (JDATE)");
    }
}

// Derives the subsidiary's orders from styles that already carry a PONO. Keys are built from the
// mill's own: PONO 100 with yarn A1 gives JAKNO J100 and PDINNO J100-A1. The NOT EXISTS tests let
// it run again and add only what is new.
bool fnScmStandInOrdersOfMappings(db::DbSession& db, QString* error)
{
    // The built keys must agree across statements: 'B' + VINA_CODE is both YARN in BSYARN and
    // FABRIC in PDORDERIN, and fnScmReadOrder joins on it. For BSSITE, MAX picks one name where
    // several TSL15 rows share a code, as GCODE is its key. The cross join makes a PDORDEROUT line
    // per pattern and coded TSL15 row: 2 patterns and 3 such rows give 6.
    const QStringList statements = {
        QStringLiteral("INSERT INTO %1 (JAKNO, PONO, STYLENO, GCODE, GJNM, SITE) SELECT 'J' + Z.PONO, Z.PONO, Z.STYLE_NO, T.VINA_CODE, %2, %3 "
                       "FROM MK_JSTYLE Z LEFT OUTER JOIN TSL15 T ON T.CODE = Z.COM_CODE WHERE ISNULL(Z.PONO, '') <> '' "
                       "AND NOT EXISTS (SELECT 1 FROM %1 O WHERE O.PONO = Z.PONO)")
            .arg(linked("PDORDER"), fnSqlStr(fnScmDirectProcess()), fnSqlStr(fnScmDirectSite())),
        QStringLiteral("INSERT INTO %1 (YARN, YCODE, YNAME) SELECT DISTINCT 'B' + C.VINA_CODE, C.VINA_CODE, Y.YARN_NAME FROM MK_SYARN C "
                       "INNER JOIN MK_JSTYLE Z ON Z.PO_NO = C.PO_NO AND Z.COM_CODE = C.COM_CODE "
                       "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = C.YARN_CODE "
                       "WHERE ISNULL(Z.PONO, '') <> '' AND ISNULL(C.VINA_CODE, '') <> '' AND NOT EXISTS (SELECT 1 FROM %1 B WHERE B.YARN = 'B' + C.VINA_CODE)")
            .arg(linked("BSYARN")),
        QStringLiteral("INSERT INTO %1 (PDINNO, JAKNO, FABRIC, COLOR) SELECT 'J' + Z.PONO + '-' + C.YARN_CODE, 'J' + Z.PONO, 'B' + C.VINA_CODE, "
                       "C.VINA_COLOR FROM MK_SYARN C INNER JOIN MK_JSTYLE Z ON Z.PO_NO = C.PO_NO AND Z.COM_CODE = C.COM_CODE "
                       "WHERE ISNULL(Z.PONO, '') <> '' AND ISNULL(C.VINA_CODE, '') <> '' "
                       "AND NOT EXISTS (SELECT 1 FROM %1 I WHERE I.PDINNO = 'J' + Z.PONO + '-' + C.YARN_CODE)")
            .arg(linked("PDORDERIN")),
        QStringLiteral("INSERT INTO %1 (GCODE, SITE) SELECT T.VINA_CODE, MAX(T.SNAME) FROM TSL15 T WHERE ISNULL(T.VINA_CODE, '') <> '' "
                       "AND NOT EXISTS (SELECT 1 FROM %1 S WHERE S.GCODE = T.VINA_CODE) GROUP BY T.VINA_CODE")
            .arg(linked("BSSITE")),
        QStringLiteral("INSERT INTO %1 (PDOUTNO, JAKNO, FABNO, FABRIC, COLOR, OGCODE) "
                       "SELECT 'J' + Z.PONO + '-' + CONVERT(VARCHAR(4), P.WS_SERL) + '-' + CONVERT(VARCHAR(4), P.NAME_NO) + '-' + T.CODE, "
                       "'J' + Z.PONO, W.FABNO, W.WS_NAME, P.VINA_COLOR, T.VINA_CODE "
                       "FROM MK_JSTYLE Z INNER JOIN MK_WORKSHEET W ON W.PO_NO = Z.PO_NO AND W.COM_CODE = Z.COM_CODE "
                       "INNER JOIN MK_WS_PATTERN P ON P.PO_NO = W.PO_NO AND P.COM_CODE = W.COM_CODE AND P.WS_SERL = W.WS_SERL "
                       "CROSS JOIN TSL15 T WHERE ISNULL(Z.PONO, '') <> '' AND ISNULL(W.FABNO, '') <> '' AND ISNULL(P.VINA_COLOR, '') <> '' "
                       "AND ISNULL(T.VINA_CODE, '') <> '' AND NOT EXISTS (SELECT 1 FROM %1 O WHERE O.PDOUTNO = "
                       "'J' + Z.PONO + '-' + CONVERT(VARCHAR(4), P.WS_SERL) + '-' + CONVERT(VARCHAR(4), P.NAME_NO) + '-' + T.CODE)")
            .arg(linked("PDORDEROUT")),
    };
    // Stops at the first statement that fails; a later run skips the rows already there.
    for (const QString& sql : statements)
        if (!db.ExecuteSql(sql)) return failWith(db, error);
    return true;
}

// Makes orders for one customer's styles that have no PONO yet. MK_JSTYLE itself is not changed,
// so those styles stay unmapped and there is something left to map.
bool fnScmStandInOrdersOfUnmapped(db::DbSession& db, const QString& customer, QString* error)
{
    // Brings one mark, for the customer, into each statement that uses it. Styles whose number
    // begins with 샘플 are left out.
    const QString unmapped = QStringLiteral("Z.COM_CODE = ? AND ISNULL(Z.PONO, '') = '' AND Z.STYLE_NO NOT LIKE '샘플%'");
    // Used both to write the key and to test whether it exists, so the two cannot drift apart.
    // Customer 12 with PO_NO 345 gives JAKNO JHV12345, and its PONO is the same without the J.
    const QString jakno = QStringLiteral("'J' + 'HV' + Z.COM_CODE + Z.PO_NO");
    // Values are bound in the order their marks appear: in the first statement process and site
    // stand in the select list, ahead of the customer in the condition.
    const std::vector<std::pair<QString, std::vector<db::Value>>> statements = {
        {QStringLiteral("INSERT INTO %1 (JAKNO, PONO, STYLENO, GCODE, GJNM, SITE) SELECT %2, 'HV' + Z.COM_CODE + Z.PO_NO, Z.STYLE_NO, "
                        "'G' + Z.COM_CODE, ?, ? FROM MK_JSTYLE Z WHERE %3 AND NOT EXISTS (SELECT 1 FROM %1 O WHERE O.JAKNO = %2)")
             .arg(linked("PDORDER"), jakno, unmapped),
         {db::textValue(fnScmDirectProcess()), db::textValue(fnScmDirectSite()), db::textValue(customer)}},
        {QStringLiteral("INSERT INTO %1 (GCODE, SITE) SELECT 'G' + T.CODE, T.SNAME FROM TSL15 T WHERE T.CODE = ? "
                        "AND NOT EXISTS (SELECT 1 FROM %1 S WHERE S.GCODE = 'G' + T.CODE)")
             .arg(linked("BSSITE")),
         {db::textValue(customer)}},
        {QStringLiteral("INSERT INTO %1 (PDOUTNO, JAKNO, FABNO, FABRIC, COLOR, OGCODE) "
                        "SELECT %2 + '-' + CONVERT(VARCHAR(4), P.WS_SERL) + '-' + CONVERT(VARCHAR(4), P.NAME_NO), %2, "
                        "'F' + Z.PO_NO + '-' + CONVERT(VARCHAR(4), W.WS_SERL), W.WS_NAME, 'K' + CONVERT(VARCHAR(4), P.NAME_NO), 'G' + Z.COM_CODE "
                        "FROM MK_JSTYLE Z INNER JOIN MK_WORKSHEET W ON W.PO_NO = Z.PO_NO AND W.COM_CODE = Z.COM_CODE "
                        "INNER JOIN MK_WS_PATTERN P ON P.PO_NO = W.PO_NO AND P.COM_CODE = W.COM_CODE AND P.WS_SERL = W.WS_SERL "
                        "WHERE %3 AND NOT EXISTS (SELECT 1 FROM %1 O WHERE O.PDOUTNO = "
                        "%2 + '-' + CONVERT(VARCHAR(4), P.WS_SERL) + '-' + CONVERT(VARCHAR(4), P.NAME_NO))")
             .arg(linked("PDORDEROUT"), jakno, unmapped),
         {db::textValue(customer)}},
        {QStringLiteral("INSERT INTO %1 (YARN, YCODE, YNAME) SELECT DISTINCT 'BY' + B.YARN_CODE, 'Y' + B.YARN_CODE, Y.YARN_NAME "
                        "FROM MK_JSTYLE Z INNER JOIN MK_SYARN B ON B.PO_NO = Z.PO_NO AND B.COM_CODE = Z.COM_CODE "
                        "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = B.YARN_CODE "
                        "WHERE %2 AND NOT EXISTS (SELECT 1 FROM %1 D WHERE D.YARN = 'BY' + B.YARN_CODE)")
             .arg(linked("BSYARN"), unmapped),
         {db::textValue(customer)}},
        {QStringLiteral("INSERT INTO %1 (PDINNO, JAKNO, FABRIC, COLOR) SELECT DISTINCT %2 + '-' + B.YARN_CODE, %2, 'BY' + B.YARN_CODE, 'NATURAL' "
                        "FROM MK_JSTYLE Z INNER JOIN MK_SYARN B ON B.PO_NO = Z.PO_NO AND B.COM_CODE = Z.COM_CODE "
                        "WHERE %3 AND NOT EXISTS (SELECT 1 FROM %1 I WHERE I.PDINNO = %2 + '-' + B.YARN_CODE)")
             .arg(linked("PDORDERIN"), jakno, unmapped),
         {db::textValue(customer)}},
    };
    for (const auto& [sql, values] : statements)
        if (!db.ExecuteSql(sql, values)) return failWith(db, error);
    return true;
}

// Marks all lines of the kind for that day, after which Receiver's write refuses those documents.
// A day without documents is still a success.
bool fnScmStandInApprove(db::DbSession& db, const ScmKind& kind, const QString& jdate, QString* error)
{
    if (!db.ExecuteSql(QStringLiteral("UPDATE %1 SET pdchk = 'Y' WHERE %2 LIKE ? AND JDATE = ?").arg(linked(kind.table), QLatin1String(kind.number)),
                       {db::textValue(QLatin1String(kScmPrefix) + QLatin1String(kind.letter) + QLatin1Char('%')), db::textValue(jdate)}))
        return failWith(db, error);
    return true;
}

// Pairs each kind's name with the functions made for that same constant, so the lookup inside
// Receiver always finds its entry.
void fnScmRegisterReceivers()
{
    data::fnOutboxRegisterReceiver(QLatin1String(kScmTarget), QLatin1String(kIpha), receiver<kIpha>());
    data::fnOutboxRegisterReceiver(QLatin1String(kScmTarget), QLatin1String(kBansong), receiver<kBansong>());
    data::fnOutboxRegisterReceiver(QLatin1String(kScmTarget), QLatin1String(kProd), receiver<kProd>());
    data::fnOutboxRegisterReceiver(QLatin1String(kScmTarget), QLatin1String(kChulha), receiver<kChulha>());
}

// Sets how many more documents may be written before writes fail, counting from this call. Zero
// fails the very next one, and a negative number lifts the limit.
void fnScmGatewayFailAfter(int documents)
{
    gFailAfter = documents;
    gWritten = 0;
}

} // namespace scm
