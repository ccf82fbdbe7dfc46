/*
 * Turns the rows and boxes of a receipt screen into values and SQL texts, and reads stored
 * receipts through a db::DbSession. The block row arithmetic goes through one number reader, so a
 * cell that does not parse counts as missing. The finder and search functions run nothing: they
 * return a FROM and WHERE text that still needs a column list in front. The functions that query
 * copy their rows out and report a failed read by their return value. A stored receipt takes two
 * steps, the header first and then one of its lines, and the second step adds to what the first
 * one filled. No state is kept between calls.
 */
#include "yarn/receipts/receipt_entry.h"

#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "samples/receipts/sample_no.h"

namespace yarn {
namespace {

// Callers treat false as "no number here", so a blank or unreadable cell is never mistaken for a
// typed zero.
bool isNumber(const QString& typed, double* value)
{
    bool ok = false;
    *value = fnNumberValue(typed, &ok);
    return ok;
}

QString plain(double d) { return QString::number(d, 'f', 2); }

} // namespace

// Changes `rows` in place as well as returning the new ones, so the caller's grid rows show the
// filled codes afterwards.
std::vector<ReceiptBlockRow> fnNewBlockRows(std::vector<EntryBlockRow>& rows)
{
    // Going from the top down lets a code travel through a run: under a row with 01/03, two blank
    // "I" rows both end as 01/03, because the second copies from the first once that is filled.
    // Writing the bound as r + 1 < size also keeps an empty vector out of the loop, where size() -
    // 1 would wrap around.
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        EntryBlockRow& below = rows[r + 1];
        if (below.state.trimmed() != QLatin1String("I")) continue;
        if (below.cgCode.trimmed().isEmpty()) below.cgCode = rows[r].cgCode;
        if (below.blCode.trimmed().isEmpty()) below.blCode = rows[r].blCode;
    }
    // Collected in a second pass, after the filling is finished, so the copies carry the completed
    // codes.
    std::vector<ReceiptBlockRow> out;
    for (const EntryBlockRow& r : rows)
        if (r.state.trimmed() == QLatin1String("I")) out.push_back({r.cgCode, r.blCode, r.boxCount, r.boxKg});
    return out;
}

// With "12" boxes of "20.5" the result is "246.00"; two decimals are written even for a whole
// number.
QString fnBlockRowKg(const QString& boxCount, const QString& boxKg)
{
    double boxes = 0, kg = 0;
    if (!isNumber(boxCount, &boxes) || !isNumber(boxKg, &kg)) return {};
    return plain(boxes * kg);
}

BlockTotals fnBlockTotals(const std::vector<EntryBlockRow>& rows)
{
    BlockTotals t;
    for (const EntryBlockRow& r : rows) {
        if (r.state.trimmed() == QLatin1String("D")) continue;
        double boxes = 0, kg = 0;
        // A row without a readable count adds nothing at all, but one with a count and no readable
        // weight still adds its boxes. Rows of 10 x 20 and 5 x blank give 15 boxes and 200 kg.
        if (!isNumber(r.boxCount, &boxes)) continue;
        t.boxes += boxes;
        if (isNumber(r.boxKg, &kg)) t.kg += boxes * kg;
    }
    return t;
}

// With a list of COTTON and COOL, "coo" returns "COOL", while "co" fits both, so "co" comes back
// and `several` receives the two names. Blank input returns as it was typed, without searching the
// list.
QString fnBrandComplete(const QString& list, const QString& typed, QStringList* several)
{
    // Cleared before any return, so names left from an earlier call cannot be taken for this
    // call's matches.
    if (several) several->clear();
    const QString t = typed.trimmed();
    if (t.isEmpty()) return typed;
    QStringList matches;
    for (const QString& brand : list.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        // A brand typed whole is that brand, even when longer names begin with it.
        if (brand.trimmed().compare(t, Qt::CaseInsensitive) == 0) return brand.trimmed();
        if (brand.trimmed().startsWith(t, Qt::CaseInsensitive)) matches << brand.trimmed();
    }
    // Reached when no brand equals the typed text, so one match here is the one entry that begins
    // with it. Matches are not made distinct: a brand listed twice counts as two.
    if (matches.size() == 1) return matches.first();
    if (several && matches.size() > 1) *several = matches;
    return typed;
}

bool fnBrandCheck(db::DbSession& db, const QString& typed, QString* brand)
{
    // Emptied first, so an empty `brand` with a true result means that nothing was typed or
    // nothing matched, and a false result never leaves an old brand behind.
    brand->clear();
    if (typed.isEmpty()) return true;
    // The typed text becomes part of a quoted pattern, so it goes through fnSqlLikeText before it
    // is joined in. The ORDER BY settles which brand is first when several begin with it; the
    // later ones are not read.
    if (!db.OpenResult(QStringLiteral(" SELECT BRAND FROM MK_BRAND WHERE BRAND LIKE '") + fnSqlLikeText(typed)
                       + QStringLiteral("%' ORDER BY BRAND")))
        return false;
    if (!db.EOF()) *brand = db.GData(0).trimmed();
    db.MClose();
    return true;
}

bool fnBlocksByName(db::DbSession& db, const QString& name, std::vector<ReceiptBlock>* blocks)
{
    blocks->clear();
    if (!db.OpenResult(QStringLiteral(" SELECT CG_CODE, BL_CODE, RTRIM(BL_NAME) FROM MK_BLOCK  WHERE RTRIM(BL_NAME) LIKE '%")
                       + fnSqlLikeText(name.trimmed())
                       + QStringLiteral("%'  AND CG_CODE IN (SELECT CG_CODE FROM MK_CHANGGO WHERE USE_YN = 'Y') ")))
        return false;
    // Fills the first three fields of ReceiptBlock; box count, box weight and sum stay empty,
    // since this query finds blocks by name and not the boxes in them. The name is trimmed on the
    // right by the query itself.
    for (; !db.EOF(); db.MoveNext()) blocks->push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2)});
    db.MClose();
    return true;
}

QString fnBlockFinderFromWhere(const QStringList& taken)
{
    // WHERE 1 = 1 lets each further condition start with AND, whether or not another one precedes
    // it.
    QString s = QStringLiteral(" FROM MK_BLOCK A  LEFT OUTER JOIN MK_CHANGGO B ON A.CG_CODE = B.CG_CODE   WHERE 1 = 1 "
                               " AND A.CG_CODE IN (SELECT CG_CODE FROM MK_CHANGGO WHERE USE_YN = 'Y') \r\n");
    // Left out for an empty list, because NOT IN () is not valid SQL. Names "A1" and "A2" give a
    // list of two quoted values parted by a comma.
    if (!taken.isEmpty()) {
        QStringList quoted;
        for (const QString& t : taken) quoted << fnSqlStr(t.trimmed());
        s += QStringLiteral(" AND RTRIM(A.BL_NAME)  NOT IN (\r\n ") + quoted.join(QStringLiteral("\r\n , ")) + QStringLiteral("\r\n ) ");
    }
    return s;
}

QString fnReceiptSearchFromWhere(const ReceiptSearchFilter& f)
{
    // Lines (A) and headers (B) are joined on number and date together, because a receipt is
    // identified by the pair. The other tables are left joined, so a code without a name does not
    // hide its line. A column list put in front depends on these aliases.
    QString s = QStringLiteral(
        " FROM MK_YARN_IPHA A INNER JOIN MK_YARN_IPHA_MAIN B ON  A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE \r\n"
        " LEFT JOIN TSL15 C ON B.COM_CODE = C.CODE \r\n"
        " LEFT JOIN TCFUSER D ON B.WORK_ID = D.EMP_CODE \r\n"
        " LEFT JOIN TCF011 E ON E.UPMUGU_CODE = '30'  AND E.BULRU_CODE = '25' AND B.TRUCK = E.CLASS_CODE \r\n"
        " LEFT JOIN TSL15 F ON A.IPGO_COM = F.CODE \r\n"
        " LEFT JOIN TSL15 G ON A.PASS_COM = G.CODE \r\n"
        " LEFT JOIN TCF011 H ON H.UPMUGU_CODE = '30' AND H.BULRU_CODE = '15' AND A.ORDER_GUBUN = H.CLASS_CODE \r\n"
        " LEFT JOIN MK_JSTYLE J ON J.PO_NO=B.PO_NO AND J.COM_CODE = B.COM_CODE \r\n"
        " where 1 = 1 \r\n");
    // Each value is paired with the start of its condition, including the alias of the table that
    // holds it. PASS_COM is compared through ISNULL, which turns a stored null into a blank.
    const std::pair<QString, const char*> conditions[] = {
        {f.comCode, " AND B.COM_CODE = "},   {f.poNo, " AND B.PO_NO = "},        {f.iphaDate, " AND A.IPHA_DATE = "},
        {f.workId, " AND B.WORK_ID = "},     {f.truck, " AND B.TRUCK = "},        {f.ipgoCom, " AND A.IPGO_COM = "},
        {f.passCom, " AND ISNULL(A.PASS_COM, '') = "}, {f.orderGubun, " AND A.ORDER_GUBUN = "},
    };
    // A filter with just poNo and truck filled adds two conditions, and an empty filter adds none,
    // which leaves every joined line in the result.
    for (const auto& [value, fragment] : conditions)
        if (!value.trimmed().isEmpty()) s += QLatin1String(fragment) + fnSqlStr(value.trimmed()) + QStringLiteral(" \r\n");
    return s;
}

QStringList fnReceiptWorkKinds(db::DbSession& db)
{
    QStringList codes;
    // An empty list can mean a failed read as well as a table without such codes; the list alone
    // does not tell a caller which.
    if (!db.OpenResult(kReceiptWorkKindsSql)) return codes;
    for (; !db.EOF(); db.MoveNext()) codes << db.GData(0).trimmed();
    db.MClose();
    return codes;
}

QString fnReceiptSampleFinderFromWhere(const QString& date, const QString& comCode, const QString& typed)
{
    QString s = QStringLiteral(" FROM SMP_MAIN \r\n LEFT OUTER JOIN SMP_REQ A ON SMP_MAIN.SMP_NO = A.SMP_NO \r\n"
                               " LEFT OUTER JOIN MK_TEXTILE_GROUP B ON A.TG_CODE = B.TG_CODE \r\n"
                               " LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' "
                               "AND A.BODY_GUBUN = D.CLASS_CODE \r\n WHERE SMP_MAIN.RECEIPT_DATE <= ")
                + fnSqlStr(date.trimmed()) + QStringLiteral(" \r\n");
    // The status condition applies when nothing is typed. Typing the start of a number drops it,
    // so a sample of another status can still be found, but the date and customer conditions hold
    // in both cases.
    if (typed.trimmed().isEmpty())
        s += QStringLiteral(" AND (SMP_MAIN.SMP_STATUS = '01' OR SMP_MAIN.SMP_STATUS = '02') \r\n");
    s += QStringLiteral(" AND SMP_MAIN.COM_CODE = ") + fnSqlStr(comCode.trimmed()) + QStringLiteral(" \r\n");
    if (!typed.trimmed().isEmpty())
        s += QStringLiteral(" AND ") + samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")) + QStringLiteral(" LIKE '")
             + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%' \r\n");
    return s;
}

namespace {

// The first line of the receipt among those with the values of `line` (blank: any).
bool fnStoredReceiptLine(db::DbSession& db, const QString& iphaNo, const QString& iphaDate, const StoredReceiptLine& line,
                         StoredReceipt* out)
{
    ReceiptHeader& h = out->header;
    const auto f = [&](int i) { return db.GData(i); };
    QString narrowing;
    // The two values for the fixed placeholders come first. Each optional condition below appends
    // its text and its value in the same pass, which keeps the order of the question marks and of
    // the parameters equal.
    std::vector<db::Value> params = {db::trimmedValue(iphaNo), db::trimmedValue(iphaDate)};
    const std::pair<QString, const char*> lineValues[] = {
        {line.ipgoCom, " AND L.IPGO_COM = ?"}, {line.passCom, " AND L.PASS_COM = ?"}, {line.orderGubun, " AND L.ORDER_GUBUN = ?"}};
    for (const auto& [value, condition] : lineValues)
        if (!value.trimmed().isEmpty()) {
            narrowing += QLatin1String(condition);
            params.push_back(db::trimmedValue(value));
        }
    if (!db.OpenResult(QStringLiteral("SELECT L.IPGO_COM, B.SNAME, L.PASS_COM, C.SNAME, L.ORDER_GUBUN, D.CLASS_NAME "
                                      "FROM MK_YARN_IPHA L "
                                      "LEFT JOIN TSL15 B ON L.IPGO_COM = B.CODE "
                                      "LEFT JOIN TSL15 C ON L.PASS_COM = C.CODE "
                                      "LEFT JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '15' AND L.ORDER_GUBUN = D.CLASS_CODE "
                                      "WHERE L.IPHA_NO = ? AND L.IPHA_DATE = ?")
                           + narrowing + QStringLiteral(" ORDER BY L.INS_DATE, L.YARN_CODE, L.LOT_NO"),
                       params))
        return false;
    // Without a matching row `out` is left as it was, and lineFound is what tells the caller so.
    // Just the first row is read, which makes the ORDER BY the rule for choosing the line.
    if (!db.EOF()) {
        out->lineFound = true;
        h.ipgoCom = f(0).trimmed();
        out->ipgoName = f(1);
        h.passCom = f(2).trimmed();
        out->passName = f(3);
        h.orderGubun = f(4).trimmed();
        out->orderName = f(5);
    }
    db.MClose();
    return true;
}

} // namespace

// The result and `found` answer different questions: true with `found` false means the query
// worked but there is no such receipt. The values of `line` select which of the receipt's lines is
// shown and do not affect whether the header is found.
bool fnStoredReceipt(db::DbSession& db, const QString& iphaNo, const QString& iphaDate, StoredReceipt* out, bool* found,
                     const StoredReceiptLine& line)
{
    *found = false;
    if (!db.OpenResult(
            QStringLiteral("SELECT M.IPHA_NO, M.IPHA_DATE, M.PO_NO, M.COM_CODE, M.SMP_NO, M.WORK_ID, M.ARRIVAL_TIME, "
                           "M.LEAVING_TIME, M.START_TIME, M.END_TIME, M.TRUCK, M.TRUCK_NO, M.CUST_PAPER_NO, M.TRUCK_FEE, M.RCP_CNT, "
                           "M.FEE_GUBUN, M.TAX_GUBUN, A.SNAME, D.STYLE_NO, B.EMP_KNAME, C.CLASS_NAME, ISNULL(M.UP_DATE, M.INS_DATE) "
                           "FROM MK_YARN_IPHA_MAIN M "
                           "LEFT OUTER JOIN TSL15 A ON M.COM_CODE = A.CODE "
                           "LEFT OUTER JOIN TCFUSER B ON M.WORK_ID = B.EMP_CODE "
                           "LEFT OUTER JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '25' AND M.TRUCK = C.CLASS_CODE "
                           "LEFT JOIN MK_JSTYLE D ON D.PO_NO = M.PO_NO AND D.COM_CODE = M.COM_CODE "
                           "WHERE M.IPHA_NO = ? AND M.IPHA_DATE = ?"),
            {db::trimmedValue(iphaNo), db::trimmedValue(iphaDate)}))
        return false;
    if (db.EOF()) return true;
    *found = true;
    ReceiptHeader& h = out->header;
    const auto f = [&](int i) { return db.GData(i); };
    // Assigns the whole header, which blanks the members not named here, among them the supplier,
    // spinning mill and work kind. The line must therefore be read after this. The stamp in column
    // 21 is the update date, or the insert date for a header never updated.
    h = {.iphaNo = f(0).trimmed(), .iphaDate = f(1).trimmed(), .poNo = f(2).trimmed(), .comCode = f(3).trimmed(),
         .smpNo = f(4).trimmed(), .workId = f(5).trimmed(), .arrivalTime = f(6), .leavingTime = f(7), .startTime = f(8),
         .endTime = f(9), .truck = f(10).trimmed(), .truckNo = f(11), .custPaperNo = f(12), .truckFee = f(13),
         .rcpCnt = f(14), .feeGubun = f(15).trimmed(), .taxGubun = f(16).trimmed(), .readStamp = f(21).trimmed()};
    out->custName = f(17);
    out->styleNo = f(18);
    out->workName = f(19);
    out->truckName = f(20);
    // Closed before the line query opens a result on the same session; the names above have been
    // copied out by then.
    db.MClose();
    if (!fnStoredReceiptLine(db, iphaNo, iphaDate, line, out)) return false;
    // None of the values the boxes hold (a preset supplier, not a line the search chose): the
    // receipt's first line, so that what the header shows is always a line of its own.
    if (!out->lineFound && (!line.ipgoCom.trimmed().isEmpty() || !line.passCom.trimmed().isEmpty() || !line.orderGubun.trimmed().isEmpty()))
        return fnStoredReceiptLine(db, iphaNo, iphaDate, {}, out);
    return true;
}

} // namespace yarn
