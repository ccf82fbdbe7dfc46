/*
 * Turns a day's mill documents into copies numbered for the subsidiary, queues them in the outbox
 * and has the outbox delivered. fnScmQueueDay does the main work: it takes the day's log row,
 * reads and links the lines, and compares the documents with those the log names, to queue the
 * present ones and withdraw the vanished ones. It neither begins nor ends a transaction;
 * fnScmTransfer wraps it in one, and the registered procedures run it under a savepoint of their
 * caller's. Delivery comes after the commit and leaves its outcome in the log's RESULT. Functions
 * that return a text return an empty one on success. Copies made from invoices are rewritten here
 * too, through the same Linker.
 */
#include "scm/transfer/scm_transfer.h"

#include <map>
#include <set>

#include "app/globals.h"
#include "app/language.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/sql/pg_support.h"
#include "db/value.h"
#include "fabric/invoices/shipment_transfers.h"
#include "scm/scm_gateway.h"

namespace scm {

namespace {

// One line of a mill document as the day's statement of its kind gives it: the document's key
// parts, the style, its order number at the subsidiary, the mapping values the link is found by,
// the lot, the brand, the count and the kilograms.
struct MillLine {
    QStringList key;
    // The mapping values change their meaning with the kind: yarn code and colour for receipts and
    // returns, fabric number and colour for production, and for shipments the ship-to's code as
    // the third. `date` is filled for invoice lines only; the daily run has one date for all its
    // lines.
    QString style, pono, map1, map2, map3, lot, brand, date;
    int count = 0;
    // Negative for returns, whose statement multiplies the sum by -1: 12.5 kg sent back is read as
    // -12.5.
    double kg = 0;
};

// The day's lines of each kind, customer and date bound; sample styles left out. A document's
// lines come together, in their order.
// Beside it, every document of the kind the runs would hand over (all days and customers): its key
// parts, its day and its customer.
struct DayStatement {
    const char* kind;
    // The number of leading key columns in both statements. In `sql` nine columns follow in a
    // fixed order: style, order number, three mapping values, lot, brand, count, kilograms. A kind
    // without one of them selects '' in its place, because readLines goes by position.
    int keyParts;
    const char* sql;
    const char* documents;
};
// The mappings are joined with LEFT OUTER JOIN, so a line without one still comes, with empty
// values, and is reported as unmapped instead of vanishing. The ORDER BY has to keep the lines of
// a document together, because documentsOf compares each line only with the document before it.
const DayStatement kDay[] = {
    {"IPHA", 2,
     "SELECT A.IPHA_DATE, A.IPHA_NO, Z.STYLE_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, '', B.LOT_NO, B.BRAND, "
     "SUM(ISNULL(B.BOX_SUM, 0)), SUM(ISNULL(B.YARN_KG, 0)) "
     "FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE "
     "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
     "LEFT OUTER JOIN MK_SYARN C ON A.PO_NO = C.PO_NO AND A.COM_CODE = C.COM_CODE AND B.YARN_CODE = C.YARN_CODE "
     "WHERE A.IPHA_DATE = ? AND A.COM_CODE = ? AND Z.STYLE_NO NOT LIKE '샘플%' "
     "GROUP BY A.IPHA_DATE, A.IPHA_NO, Z.STYLE_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, B.YARN_CODE, B.LOT_NO, B.BRAND "
     "ORDER BY A.IPHA_NO, B.YARN_CODE, B.LOT_NO, B.BRAND",
     "SELECT DISTINCT A.IPHA_DATE, A.IPHA_NO, A.IPHA_DATE, A.COM_CODE "
     "FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE "
     "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE WHERE Z.STYLE_NO NOT LIKE '샘플%'"},
    {"BANSONG", 2,
     "SELECT A.BANSONG_DATE, A.PAPER_NO, Z.STYLE_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, '', B.LOT_NO, B.BRAND, "
     "SUM(ISNULL(B.BOX_CNT, 0)), SUM(ISNULL(B.YARN_KG, 0)) * -1 "
     "FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE "
     "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
     "LEFT OUTER JOIN MK_SYARN C ON A.PO_NO = C.PO_NO AND A.COM_CODE = C.COM_CODE AND B.YARN_CODE = C.YARN_CODE "
     "WHERE A.BANSONG_DATE = ? AND A.COM_CODE = ? AND Z.STYLE_NO NOT LIKE '샘플%' "
     "GROUP BY A.BANSONG_DATE, A.PAPER_NO, Z.STYLE_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, B.YARN_CODE, B.LOT_NO, B.BRAND "
     "ORDER BY A.PAPER_NO, B.YARN_CODE, B.LOT_NO, B.BRAND",
     "SELECT DISTINCT A.BANSONG_DATE, A.PAPER_NO, A.BANSONG_DATE, A.COM_CODE "
     "FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE "
     "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE WHERE Z.STYLE_NO NOT LIKE '샘플%'"},
    {"PROD", 4,
     "SELECT V.JOB_DATE, V.MACH_CODE, V.DAY_GUBUN, V.ORD_SERL, Z.STYLE_NO, Z.PONO, W.FABNO, P.VINA_COLOR, '', V.LOT_NO, '', "
     "COUNT(*), SUM(ISNULL(V.WEIGHT, 0)) "
     "FROM MAKE_VIEW_NAME_NO_KG_LOT V INNER JOIN MK_JSTYLE Z ON V.PO_NO = Z.PO_NO AND V.COM_CODE = Z.COM_CODE "
     "LEFT OUTER JOIN MK_WORKSHEET W ON V.PO_NO = W.PO_NO AND V.COM_CODE = W.COM_CODE AND V.WS_SERL = W.WS_SERL "
     "LEFT OUTER JOIN MK_WS_PATTERN P ON V.PO_NO = P.PO_NO AND V.COM_CODE = P.COM_CODE AND V.WS_SERL = P.WS_SERL "
     "AND V.NAME_NO = P.NAME_NO "
     "WHERE V.JOB_DATE = ? AND V.COM_CODE = ? AND Z.STYLE_NO NOT LIKE '샘플%' "
     "GROUP BY V.JOB_DATE, V.MACH_CODE, V.DAY_GUBUN, V.ORD_SERL, Z.STYLE_NO, Z.PONO, W.FABNO, P.VINA_COLOR, V.LOT_NO "
     "ORDER BY V.MACH_CODE, V.DAY_GUBUN, V.ORD_SERL, V.LOT_NO",
     "SELECT DISTINCT V.JOB_DATE, V.MACH_CODE, V.DAY_GUBUN, V.ORD_SERL, V.JOB_DATE, V.COM_CODE "
     "FROM MAKE_VIEW_NAME_NO_KG_LOT V INNER JOIN MK_JSTYLE Z ON V.PO_NO = Z.PO_NO AND V.COM_CODE = Z.COM_CODE "
     "WHERE Z.STYLE_NO NOT LIKE '샘플%'"},
    {"CHULHA", 3,
     "SELECT A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, Z.STYLE_NO, Z.PONO, W.FABNO, P.VINA_COLOR, T.VINA_CODE, A.LOT_NO, '', "
     "A.TOT_ROLLS, A.TOT_KG "
     "FROM MK_CHULHA_LOT A INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
     "LEFT OUTER JOIN MK_WORKSHEET W ON A.PO_NO = W.PO_NO AND A.COM_CODE = W.COM_CODE AND A.WS_SERL = W.WS_SERL "
     "LEFT OUTER JOIN MK_WS_PATTERN P ON A.PO_NO = P.PO_NO AND A.COM_CODE = P.COM_CODE AND A.WS_SERL = P.WS_SERL "
     "AND A.NAME_NO = P.NAME_NO "
     "LEFT OUTER JOIN TSL15 T ON A.CHULHA_COM = T.CODE "
     "WHERE A.CHULHA_DATE = ? AND A.COM_CODE = ? AND Z.STYLE_NO NOT LIKE '샘플%' "
     "ORDER BY A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, A.LINE_NUM",
     "SELECT DISTINCT A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, A.CHULHA_DATE, A.COM_CODE "
     "FROM MK_CHULHA_LOT A INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE WHERE Z.STYLE_NO NOT LIKE '샘플%'"},
};

// Compares the kind's name exactly, case included. The pointer goes into the static table, so
// nobody frees it; an unknown kind gives nullptr.
const DayStatement* dayStatement(const QString& kind)
{
    for (const DayStatement& d : kDay)
        if (kind == QLatin1String(d.kind)) return &d;
    return nullptr;
}

// Appends to `lines` and closes its result, which leaves the session free for the order reads of
// the Linker. On false the reason is still in the session.
bool readLines(db::DbSession& db, const DayStatement& day, const QString& sql, const std::vector<db::Value>& params, std::vector<MillLine>* lines)
{
    if (!db.OpenResult(sql, params)) return false;
    for (; !db.EOF(); db.MoveNext()) {
        MillLine line;
        int c = 0;
        for (; c < day.keyParts; ++c) line.key << db.GData(c).trimmed();
        line.style = db.GData(c++).trimmed();
        line.pono = db.GData(c++).trimmed();
        line.map1 = db.GData(c++).trimmed();
        line.map2 = db.GData(c++).trimmed();
        line.map3 = db.GData(c++).trimmed();
        line.lot = db.GData(c++).trimmed();
        line.brand = db.GData(c++).trimmed();
        // Read as a double and then cut, because a sum may come as text with decimals: "12.00"
        // gives 12 this way, while QString::toInt would give 0.
        line.count = int(db.GData(c++).toDouble());
        line.kg = db.GData(c++).toDouble();
        lines->push_back(line);
    }
    db.MClose();
    return true;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The subsidiary's line a mill line links to, through the order of its style; "" when none.
class Linker {
public:
    // Keeps the orders it has read for as long as it lives, which is one run, so a day with many
    // lines of one style reads its order once. The session is held by reference and must outlive
    // the Linker.
    explicit Linker(db::DbSession& db) : db_(db) {}
    bool link(const ScmKind& kind, const MillLine& line, QString* link, QString* error)
    {
        // False is kept for a failed read. A line that finds no partner returns true with an empty
        // link, and the caller decides what that means.
        link->clear();
        // Without an order number or a first mapping value nothing can match, so the subsidiary is
        // not asked.
        if (line.pono.isEmpty() || line.map1.isEmpty()) return true;
        auto found = orders_.find(line.pono.toUpper());
        if (found == orders_.end()) {
            ScmOrder order;
            bool exists = false;
            if (!fnScmReadOrder(db_, line.pono, &order, &exists, error)) return false;
            // The result is kept under the upper-case number, so that spellings differing only in
            // case share one entry. An order that does not exist is kept as well, and its next
            // lines cost no second read.
            found = orders_.emplace(line.pono.toUpper(), order).first;
        }
        const ScmOrder& order = found->second;
        if (QLatin1String(kind.table) == QLatin1String("PDIN")) {
            for (const ScmOrderIn& in : order.in)
                if (same(in.ycode, line.map1) && same(in.color, line.map2)) return (*link = in.pdinno, true);
            return true;
        }
        const bool shipment = QLatin1String(kind.table) == QLatin1String("PDOUT");
        for (const ScmOrderOut& out : order.out)
            if (same(out.fabno, line.map1) && same(out.color, line.map2) && (!shipment || same(out.ogcode, line.map3)))
                return (*link = out.pdoutno, true);
        return true;
    }

private:
    db::DbSession& db_;
    std::map<QString, ScmOrder> orders_;
};

struct Document {
    QString number;
    std::vector<data::OutboxRow> rows;
    double kg = 0;
};

// Cuts by position and replaces the separators: "YYYY/MM/DD" becomes "YYYY-MM-DD".
QString isoDate(const QString& date) { return date.left(4) + '-' + date.mid(5, 2) + '-' + date.mid(8, 2); }

QString unmappedText(const std::set<QString>& styles)
{
    // The set has already removed repeats and sorted the names, so a style with many unlinked
    // lines is named once.
    QStringList names(styles.begin(), styles.end());
    return fnWorkText({"SCM 연결코드가 없는 스타일이 있어 전송하지 않았습니다: ", "Có style chưa có mã liên kết SCM nên không truyền dữ liệu: "}) + names.join(QStringLiteral(", "));
}

// The lines as documents of `kind`, each linked; the unlinked lines' styles in `unmapped`.
bool documentsOf(db::DbSession& db, const ScmKind& kind, const std::vector<MillLine>& lines, const QString& jdate,
                 std::vector<Document>* documents, std::set<QString>* unmapped, QString* error)
{
    Linker linker(db);
    for (const MillLine& line : lines) {
        const QString number = fnScmNumber(QLatin1String(kind.kind), line.key);
        // A new document begins when the number differs from the last one. Lines numbered A, A, B
        // give A with two rows and B with one; an A coming after B would open a second document.
        if (documents->empty() || documents->back().number != number) documents->push_back({number, {}, 0});
        Document& d = documents->back();
        QString link;
        if (!linker.link(kind, line, &link, error)) return false;
        // An unlinked line does not end the loop, so the message can name all the styles at once.
        // The documents are of no use when `unmapped` is filled, and fnScmQueueDay then queues
        // none of them.
        if (link.isEmpty()) unmapped->insert(line.style);
        // Rows are numbered from 1 within their document: the size before the push is 0 for the
        // first.
        d.rows.push_back(fnScmRow(kind, number, int(d.rows.size()) + 1, jdate, link, line.lot, line.count, line.kg, line.brand));
        // The total adds the kilograms as read, while fnScmRow writes each row's with two
        // decimals.
        d.kg += line.kg;
    }
    return true;
}

bool invoiceExists(db::DbSession& db, const QString& number, bool* exists)
{
    // "9316O" + the month without its slash + book + paper: an invoice of that key.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE ? = '9316O' + REPLACE(CHUL_YYMM, '/', '') + RTRIM(BOOK_NO) "
                                      "+ RTRIM(PAPER_NO)"),
                       {db::textValue(number)}))
        return false;
    *exists = db.GData(0).toInt() > 0;
    db.MClose();
    return true;
}

// Expects one of the four procedure names in upper case. A name that is not among the first three
// gives CHULHA, so an unknown one is not reported.
const char* procedureKind(const std::string& name)
{
    if (name == "SCM_YARN_IPHA") return "IPHA";
    if (name == "EDI_YARN_BANSONG") return "BANSONG";
    if (name == "SCM_PROD") return "PROD";
    return "CHULHA";
}

} // namespace

QString fnScmNumber(const QString& kind, const QStringList& keyParts)
{
    const ScmKind* k = fnScmKind(kind);
    if (kind == QLatin1String("CHULHA") && keyParts.size() == 3) return fabric::fnShipmentTransferKey(keyParts[0], keyParts[1], keyParts[2]);
    QString number = QLatin1String(kScmPrefix) + QLatin1String(k ? k->letter : "");
    // Only the first part, the date, loses its slashes; the others are trimmed and joined without
    // a separator. A receipt with the key "YYYY/MM/DD" and "007" becomes "9316IYYYYMMDD007".
    // Shipments with three parts have left above, with the key the fabric invoices' function
    // makes.
    for (int i = 0; i < keyParts.size(); ++i) number += i == 0 ? QString(keyParts[i].trimmed()).remove(QLatin1Char('/')) : keyParts[i].trimmed();
    return number;
}

QString fnScmQueueDay(db::DbSession& db, const QString& kindName, const QString& date, const QString& customer, const QString& user,
                      TransferResult* result)
{
    TransferResult local;
    TransferResult& r = result ? *result : local;
    r = {};
    const ScmKind* kind = fnScmKind(kindName);
    const DayStatement* day = dayStatement(kindName);
    // These three refusals come before any statement, so they are harmless without a transaction.
    // fnScmTransfer relies on that.
    if (!kind || !day) return QStringLiteral("no such transfer: ") + kindName;
    if (!data::fnIsStrictDate(date.trimmed())) return QStringLiteral("조회일자 입력이 잘못되었습니다.");
    if (customer.trimmed().isEmpty()) return QStringLiteral("거래처를 선택하십시오.");
    const QString d = date.trimmed(), com = customer.trimmed(), jdate = isoDate(d);
    // Kind, day and customer, trimmed, in the order of the placeholders SCM_KIND, JOB_DATE,
    // COM_CODE. The log is written and searched with these same values.
    const std::vector<db::Value> runKey{db::textValue(kindName), db::textValue(d), db::textValue(com)};
    QString error;
    // An empty reason stands for the session's own last error, so fail({}) has to follow the
    // failed statement directly.
    const auto fail = [&](const QString& why) { return why.isEmpty() ? db.ErrorText() : why; };

    // The log row first: a second run of the same day waits here for this one.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SCM_TRANSFER SET RUN_TIME = GETDATE(), RUN_SCODE = ? "
                                      "WHERE SCM_KIND = ? AND JOB_DATE = ? AND COM_CODE = ?"),
                       {db::textValue(user), runKey[0], runKey[1], runKey[2]}))
        return fail({});
    // No row updated means a first run for this day and customer. The row starts with zeros, which
    // the UPDATE at the end replaces.
    if (db.RowsAffected() == 0
        && !db.ExecuteSql(QStringLiteral("INSERT INTO MK_SCM_TRANSFER (SCM_KIND, JOB_DATE, COM_CODE, RUN_TIME, RUN_SCODE, DOC_CNT, TOT_KG, RESULT) "
                                         "VALUES (?, ?, ?, GETDATE(), ?, 0, 0, 'Q')"),
                          {runKey[0], runKey[1], runKey[2], db::textValue(user)}))
        return fail({});

    std::vector<MillLine> lines;
    if (!readLines(db, *day, QString::fromUtf8(day->sql), {db::textValue(d), db::textValue(com)}, &lines)) return fail({});
    std::vector<Document> documents;
    std::set<QString> unmapped;
    if (!documentsOf(db, *kind, lines, jdate, &documents, &unmapped, &error)) return fail(error);
    // One unlinked style refuses the whole day. The log row written above is undone by the
    // caller's rollback.
    if (!unmapped.empty()) return fail(unmappedText(unmapped));

    QStringList previous;
    if (!db.OpenResult(QStringLiteral("SELECT XFER_KEY FROM MK_SCM_TRANSFER_DOC WHERE SCM_KIND = ? AND JOB_DATE = ? AND COM_CODE = ? "
                                      "ORDER BY XFER_KEY"),
                       runKey))
        return fail({});
    for (; !db.EOF(); db.MoveNext()) previous << db.GData(0).trimmed();
    db.MClose();
    QStringList current;
    for (const Document& doc : documents) current << doc.number;
    QStringList approved;
    // Asks about the present and the logged documents together, because an approved one may be
    // neither replaced nor withdrawn.
    if (!fnScmApprovedKeys(db, *kind, current + previous, &approved, &error)) return fail(error);

    for (const Document& doc : documents) {
        // An approved document keeps its copy and its log row as they are. With A and B present, B
        // and C logged and B approved, A is queued, C is withdrawn and B is left alone.
        if (approved.contains(doc.number)) continue;
        if (!data::fnOutboxQueue(db, {QLatin1String(kScmTarget), kindName, doc.number, doc.rows}, user, &error)) return fail(error);
        // Goes by kind and number without the day. A shipment's number holds its month but not its
        // day, so a document moved to another day of the month is taken over from the old day's
        // log and not logged twice.
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_SCM_TRANSFER_DOC WHERE SCM_KIND = ? AND XFER_KEY = ?"), {runKey[0], db::textValue(doc.number)}))
            return fail({});
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_SCM_TRANSFER_DOC (SCM_KIND, XFER_KEY, JOB_DATE, COM_CODE, ROW_CNT, DOC_KG) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {runKey[0], db::textValue(doc.number), runKey[1], runKey[2], db::Value(static_cast<std::int64_t>(doc.rows.size())),
                            db::Value(doc.kg)}))
            return fail({});
    }
    for (const QString& number : previous) {
        if (current.contains(number) || approved.contains(number)) continue;
        bool invoice = false;
        // An invoice's own copy stays at the subsidiary while the invoice exists.
        if (kindName == QLatin1String("CHULHA") && !invoiceExists(db, number, &invoice)) return fail({});
        // A copy without rows is the withdrawal: it takes the document's place in the outbox and
        // leaves nothing of it at the subsidiary.
        if (!invoice && !data::fnOutboxQueue(db, {QLatin1String(kScmTarget), kindName, number, {}}, user, &error)) return fail(error);
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_SCM_TRANSFER_DOC WHERE SCM_KIND = ? AND XFER_KEY = ?"), {runKey[0], db::textValue(number)}))
            return fail({});
        // Counts the documents taken out of the log, which includes those whose copy stays because
        // an invoice exists.
        ++r.withdrawn;
    }
    // The totals are taken from the log and not from `documents`, so approved documents skipped
    // above still count. 'Q' stands until fnScmDeliverDay writes the outcome.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SCM_TRANSFER SET DOC_CNT = (SELECT COUNT(*) FROM MK_SCM_TRANSFER_DOC D WHERE D.SCM_KIND = ? "
                                      "AND D.JOB_DATE = ? AND D.COM_CODE = ?), TOT_KG = (SELECT ISNULL(SUM(D.DOC_KG), 0) FROM "
                                      "MK_SCM_TRANSFER_DOC D WHERE D.SCM_KIND = ? AND D.JOB_DATE = ? AND D.COM_CODE = ?), RESULT = 'Q' "
                                      "WHERE SCM_KIND = ? AND JOB_DATE = ? AND COM_CODE = ?"),
                       {runKey[0], runKey[1], runKey[2], runKey[0], runKey[1], runKey[2], runKey[0], runKey[1], runKey[2]}))
        return fail({});
    if (!db.OpenResult(QStringLiteral("SELECT DOC_CNT, TOT_KG FROM MK_SCM_TRANSFER WHERE SCM_KIND = ? AND JOB_DATE = ? AND COM_CODE = ?"), runKey))
        return fail({});
    r.documents = db.GData(0).toInt();
    r.kg = db.GData(1).toDouble();
    db.MClose();
    // Says that the mill had no document this time; it can be true while `withdrawn` is above
    // zero.
    r.nothing = documents.empty();
    return {};
}

bool fnScmDayLogged(db::DbSession& db, const QString& kind, const QString& date, const QString& customer, bool* logged, QString* error)
{
    // Day and customer are trimmed as fnScmQueueDay trims them, or the log's rows would not be
    // found. COUNT(*) gives a row even when nothing matches, so no test for the end is needed.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_SCM_TRANSFER_DOC WHERE SCM_KIND = ? AND JOB_DATE = ? AND COM_CODE = ?"),
                       {db::textValue(kind), db::textValue(date.trimmed()), db::textValue(customer.trimmed())})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    *logged = db.GData(0).toInt() > 0;
    db.MClose();
    return true;
}

bool fnScmMillDocuments(db::DbSession& db, const QString& kind, std::vector<ScmMillDocument>* documents, QString* error)
{
    const DayStatement* day = dayStatement(kind);
    if (!day) {
        if (error) *error = QStringLiteral("no such transfer: ") + kind;
        return false;
    }
    if (!db.OpenResult(QString::fromUtf8(day->documents))) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        QStringList key;
        for (int c = 0; c < day->keyParts; ++c) key << db.GData(c).trimmed();
        // The day and the customer follow the key parts. For PROD with its four parts the key is
        // in columns 0 to 3, the day in 4 and the customer in 5.
        documents->push_back({fnScmNumber(kind, key), db.GData(day->keyParts).trimmed(), db.GData(day->keyParts + 1).trimmed()});
    }
    db.MClose();
    return true;
}

QString fnScmDeliverDay(db::DbSession& db, const QString& kind, const QString& date, const QString& customer, TransferResult* result)
{
    QString error;
    data::OutboxDelivery delivery;
    // Asks for the kind and not for the day, so copies left pending by other days go along. If one
    // of those fails, this day's row is marked too. When the call itself fails, RESULT keeps the
    // 'Q' of the queueing.
    if (!data::fnOutboxDeliverKind(db, QLatin1String(kScmTarget), kind, &delivery, &error)) return error;
    if (result) result->delivered = delivery.delivered;
    // 'S' needs both counts at zero; a single failed or unreachable copy gives 'P'.
    const bool sent = delivery.failed == 0 && delivery.unreachable == 0;
    db.ExecuteSql(QStringLiteral("UPDATE MK_SCM_TRANSFER SET RESULT = ? WHERE SCM_KIND = ? AND JOB_DATE = ? AND COM_CODE = ?"),
                  {db::textValue(sent ? QStringLiteral("S") : QStringLiteral("P")), db::textValue(kind), db::textValue(date.trimmed()), db::textValue(customer.trimmed())});
    if (delivery.failed > 0)
        return fnWorkText({"해솔비나에 전달하지 못했습니다 (다음 전송 때 다시 보냅니다): ", "Không chuyển được cho Haesol Vina (sẽ gửi lại ở lần truyền sau): "}) + delivery.error;
    if (delivery.unreachable > 0) return fnWorkText({"해솔비나 SCM 데이터베이스에 연결할 수 없습니다. 자료는 전송 대기 중입니다.", "Không kết nối được cơ sở dữ liệu SCM của Haesol Vina. Dữ liệu đang chờ truyền."});
    return {};
}

QString fnScmTransfer(db::DbSession& db, const QString& kind, const QString& date, const QString& customer, const QString& user,
                      TransferResult* result)
{
    TransferResult local;
    TransferResult& r = result ? *result : local;
    // Input that fnScmQueueDay will refuse is passed to it without a transaction, just to get its
    // text.
    if (!data::fnIsStrictDate(date.trimmed()) || customer.trimmed().isEmpty() || !fnScmKind(kind))
        return fnScmQueueDay(db, kind, date, customer, user, &r);
    if (!db.BeginTrans()) return db.ErrorText();
    const QString error = fnScmQueueDay(db, kind, date, customer, user, &r);
    if (!error.isEmpty()) {
        // Takes back the log row as well, so a refused day looks as if it had not been run.
        db.RollbackTrans();
        return error;
    }
    if (!db.CommitTrans()) {
        const QString why = db.ErrorText();
        db.RollbackTrans();
        return why;
    }
    // The subsidiary's side, in its own transaction; what fails stays pending with its reason.
    return fnScmDeliverDay(db, kind, date, customer, &r);
}

bool fnScmIsInvoiceCopy(const data::OutboxCopy& copy)
{
    // One row of an invoice table is enough. A copy without rows, such as a withdrawal, is not
    // taken for an invoice's.
    for (const data::OutboxRow& row : copy.rows)
        if (row.table == QLatin1String("CHULHA_LOT") || row.table == QLatin1String("CHULHA_MAIN")) return true;
    return false;
}

bool fnScmShipmentCopyOfInvoice(db::DbSession& db, data::OutboxCopy* copy, QString* error)
{
    const ScmKind& kind = *fnScmKind(QStringLiteral("CHULHA"));
    std::vector<MillLine> lines;
    for (const data::OutboxRow& row : copy->rows) {
        // The lot rows carry the lines; the other rows of the copy are passed over.
        if (row.table != QLatin1String("CHULHA_LOT")) continue;
        // A column that is missing or null reads as an empty text, which becomes 0 where a number
        // is wanted.
        std::map<QString, QString> value;
        for (const auto& [name, text] : row.values) value[name] = text.value_or(QString());
        // The mappings of the line's order, as the daily statement joins them.
        if (!db.OpenResult(QStringLiteral("SELECT Z.STYLE_NO, Z.PONO, W.FABNO, P.VINA_COLOR, T.VINA_CODE FROM MK_JSTYLE Z "
                                          "LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = Z.PO_NO AND W.COM_CODE = Z.COM_CODE AND W.WS_SERL = ? "
                                          "LEFT OUTER JOIN MK_WS_PATTERN P ON P.PO_NO = Z.PO_NO AND P.COM_CODE = Z.COM_CODE AND P.WS_SERL = ? "
                                          "AND P.NAME_NO = ? LEFT OUTER JOIN TSL15 T ON T.CODE = ? WHERE Z.PO_NO = ? AND Z.COM_CODE = ?"),
                           {db::Value(static_cast<std::int64_t>(value["WS_SERL"].toLongLong())),
                            db::Value(static_cast<std::int64_t>(value["WS_SERL"].toLongLong())),
                            db::Value(static_cast<std::int64_t>(value["NAME_NO"].toLongLong())), db::textValue(value["CHULHA_COM"]), db::textValue(value["PO_NO"]),
                            db::textValue(value["COM_CODE"])})) {
            if (error) *error = db.ErrorText();
            return false;
        }
        // When the order is not found the line stays empty. It then finds no link and is reported
        // below as "?".
        MillLine line;
        if (!db.EOF()) {
            line.style = db.GData(0).trimmed();
            line.pono = db.GData(1).trimmed();
            line.map1 = db.GData(2).trimmed();
            line.map2 = db.GData(3).trimmed();
            line.map3 = db.GData(4).trimmed();
        }
        db.MClose();
        // Leaves samples out as the daily statements do with NOT LIKE '샘플%'.
        if (line.style.startsWith(QStringLiteral("샘플"))) continue;
        line.key = QStringList{QStringLiteral("-")};
        line.lot = value["LOT_NO"];
        line.count = value["TOT_ROLLS"].toInt();
        line.kg = value["TOT_KG"].toDouble();
        line.date = value["CHULHA_DATE"];
        lines.push_back(line);
    }
    // The new rows are gathered apart and put into the copy only at the end, so a failure leaves
    // the copy as it was. If the invoice had nothing but samples, the copy ends without rows.
    std::vector<data::OutboxRow> rows;
    std::set<QString> unmapped;
    Linker linker(db);
    for (const MillLine& line : lines) {
        QString link;
        if (!linker.link(kind, line, &link, error)) return false;
        if (link.isEmpty()) unmapped.insert(line.style.isEmpty() ? QStringLiteral("?") : line.style);
        // Every row takes the copy's own key as its number and the date of its own line.
        rows.push_back(fnScmRow(kind, copy->key, int(rows.size()) + 1, isoDate(line.date), link, line.lot, line.count, line.kg));
    }
    if (!unmapped.empty()) {
        if (error) *error = unmappedText(unmapped) + QStringLiteral(" (") + copy->key + ')';
        return false;
    }
    copy->rows = rows;
    return true;
}

void fnScmRegisterProcedures(db::Registry& registry)
{
    for (const char* name : {"SCM_YARN_IPHA", "EDI_YARN_BANSONG", "SCM_PROD", "SCM_CHUL"}) {
        const std::string procedure = name;
        // The name is captured by value, because the procedure is called long after this loop has
        // ended.
        registry.addProcedure(procedure, [procedure](db::ProcedureContext& ctx) {
            // A procedure runs inside its caller's statement: the day is queued in that one
            // transaction (under a savepoint of its own, so a refusal leaves nothing and still
            // answers its text), and the caller delivers once it has committed.
            db::Connection& c = ctx.connection();
            // On the server this waits until no other transaction holds the same lock. It is let
            // go when the caller's transaction ends, not when the procedure returns.
            if (c.isServer()) c.execNative("SELECT pg_advisory_xact_lock(" + std::to_string(db::sql::kPgWriterLock) + ")");
            c.execNative("SAVEPOINT scm_day");
            db::DbSession s(c.shared_from_this());
            const QString error = fnScmQueueDay(s, QLatin1String(procedureKind(procedure)), QString::fromStdString(ctx.arg(0)),
                                                QString::fromStdString(ctx.arg(1)), gsUserCode);
            if (!error.isEmpty()) c.execNative("ROLLBACK TO SAVEPOINT scm_day");
            // ROLLBACK TO undoes the work but keeps the savepoint, so it is released on both ways
            // out.
            c.execNative("RELEASE SAVEPOINT scm_day");
            db::ResultSet rs({"ERR_TEXT"});
            // There is one row in either case. An empty ERR_TEXT tells the caller to commit; the
            // screen's fnSend reads this first column.
            rs.appendRow({db::Value(error.toStdString())});
            ctx.addResult(std::move(rs));
        });
    }
}

// Trims and raises the name first, because procedureKind compares it exactly.
QString fnScmProcedureKind(const QString& procedure) { return QLatin1String(procedureKind(procedure.trimmed().toUpper().toStdString())); }

} // namespace scm
