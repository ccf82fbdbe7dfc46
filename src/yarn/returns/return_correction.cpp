/*
 * Builds the list of saved supplier returns and lowers or cancels the rows a user marked.
 * fnReturnListSql lists one row per return line and box weight, and marked rows come back as
 * ReturnChange. fnReturnCorrectionSave checks them all without the database, works out the boxes
 * and hundredths of a kilogram each gives back, then runs apply on them in order within one
 * transaction. apply compares the line and its boxes with what was listed before it deletes in-log
 * rows, lowers the line and clears what is left empty. A refusal in that loop rolls back the
 * changes already applied.
 */
#include "yarn/returns/return_correction.h"
#include "app/language.h"
#include "app/messages.h"
#include "data/code_references.h"

#include <cmath>

#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/returns/return_save.h"

namespace yarn {

namespace {

using Params = std::vector<db::Value>;

// Both texts say that the row no longer matches the database; apply picks this one for a lowered
// count and the next for a cancelled row.
const char* kChanged = "수정하려는 정보가 이미 수정(또는 취소)되어 저장되지 않았습니다.\r\n확인후 다시 저장하여주십시오.";
const char* kCancelChanged = "삭제하려는 정보가 이미 수정(또는 취소)되어 저장되지 않았습니다.\r\n확인후 다시 저장하여주십시오.";

SubconOutcome saveError(const QString& detail)
{
    return SubconOutcome::refuse(QStringLiteral("저장에러"), gsMsgNotSaved() + QStringLiteral("\r\n확인후 다시 저장하여주십시오.")
                                                               + (detail.isEmpty() ? QString() : QStringLiteral("\r\n") + detail));
}

// A text condition "begins with", bound: the empty beginning takes every value.
// A condition left empty takes every code the column holds, but not a missing one: a return line
// whose header is gone has no customer or style to give its boxes back under.
QString beginsWith(const QString& column, const QString& prefix, Params* p)
{
    if (prefix.isEmpty()) return QStringLiteral(" AND %1 IS NOT NULL").arg(column);
    p->push_back(fnBindText(prefix));
    // The length comes from the bound text, so a beginning of two characters compares the first
    // two. Unlike LIKE, a typed % or _ counts as a plain character.
    return QStringLiteral(" AND SUBSTRING(%1, 1, %2) = ?").arg(column).arg(prefix.size());
}

// Kilograms are compared as whole hundredths, because a sum of doubles such as 22.68 three times
// need not equal 68.04 exactly; both become 6804.
qint64 cents(double kg) { return std::llround(kg * 100.0); }

// A checked change with its amounts worked out. Stored -5 boxes of 22.68 kg with -3 typed make
// give 2 and giveCents 4536. c points into the caller's vector, which must outlive this entry.
struct Change {
    const ReturnChange* c;
    long long ws;
    long long give; // boxes given back to stock, > 0 or 0
    qint64 giveCents;
};

// Nine marks, filled by lineKey in this order. Brand is not part of the key, so one line can cover
// boxes of several brands. ISNULL is needed because = never matches a null column.
const QString kReturnLineKey = QStringLiteral(
    " WHERE PAPER_NO = ? AND BANSONG_DATE = ? AND YARN_CODE = ? AND WS_SERL = ? AND ISNULL(LOT_NO, '') = ? AND CG_CODE = ? "
    "AND BL_CODE = ? AND ISNULL(IPGO_COM, '') = ? AND ISNULL(PASS_COM, '') = ?");
Params lineKey(const Change& ch)
{
    const ReturnChange& c = *ch.c;
    return {fnBindText(c.paperNo), fnBindText(c.date),    fnBindText(c.yarnCode), ch.ws,
            fnBindText(c.lotNo),   fnBindText(c.cgCode),  fnBindText(c.blCode),   fnBindText(c.ipgoCom),
            fnBindText(c.passCom)};
}

// The return rows of the listed row: its line's and its box weight's, whatever their brand.
const QString kBoxKey = QStringLiteral(
    " FROM MK_IPGO_LOG WHERE GUBUN = '5' AND LOG_CNT = 1 AND PAPER_NO = ? AND IPGO_DATE = ? AND COM_CODE = ? AND PO_NO = ? "
    "AND WS_SERL = ? AND YARN_CODE = ? AND ISNULL(LOT_NO, '') = ? AND CG_CODE = ? AND BL_CODE = ? AND ISNULL(IPGO_COM, '') = ? "
    "AND ISNULL(PASS_COM, '') = ? AND ABS(BOX_KG + ?) < 0.005");
// Twelve values in the order of kBoxKey's marks. The last is the positive box weight: return rows
// hold it negative, so -22.68 + 22.68 is 0 and matches, while a 22.69 kg box is 0.01 off and does
// not.
Params boxKey(const Change& ch)
{
    const ReturnChange& c = *ch.c;
    return {fnBindText(c.paperNo), fnBindText(c.date),   fnBindText(c.comCode), fnBindText(c.poNo),
            ch.ws,                 fnBindText(c.yarnCode), fnBindText(c.lotNo), fnBindText(c.cgCode),
            fnBindText(c.blCode),  fnBindText(c.ipgoCom), fnBindText(c.passCom), c.boxKg};
}

// Runs inside the caller's transaction and does not roll back itself, so the caller must do so on
// any refusal: statements may already have run. It sees what earlier changes of the same save did,
// so two box weights of one line lower it in turn.
SubconOutcome apply(db::DbSession& s, const Change& ch, const QString& user)
{
    const ReturnChange& c = *ch.c;
    const SubconOutcome changed =
        SubconOutcome::refuse(QStringLiteral("저장에러"), QString::fromUtf8(c.cancel ? kCancelChanged : kChanged));

    // The line must still hold what it gives back.
    if (!s.OpenResult(QStringLiteral("SELECT ISNULL(BOX_CNT, 0), ISNULL(YARN_KG, 0) FROM MK_BANSONG_SUB") + kReturnLineKey, lineKey(ch)))
        return saveError(s.ErrorText());
    const bool lineFound = !s.EOF();
    // The line sums all its box weights, so it may hold more than is given back; only less is a
    // mismatch.
    const long long lineBoxes = lineFound ? s.GData(0).toLongLong() : 0;
    const qint64 lineCents = lineFound ? cents(s.GData(1).toDouble()) : 0;
    s.MClose();
    if (!lineFound || lineBoxes < ch.give || lineCents < ch.giveCents) return changed;

    // Its boxes of this weight must be exactly the ones listed.
    if (!s.OpenResult(QStringLiteral("SELECT BARCODE, BOX_KG") + kBoxKey + QStringLiteral(" ORDER BY BARCODE DESC"), boxKey(ch)))
        return saveError(s.ErrorText());
    QStringList barcodes;
    qint64 boxCents = 0;
    for (; !s.EOF(); s.MoveNext()) {
        barcodes << s.GData(0);
        boxCents += cents(s.GData(1).toDouble());
    }
    s.MClose();
    // The listed amounts are negative: -5 boxes and -113.40 kg need five barcodes whose stored
    // weights add up to -11340 hundredths. Comparing the weight too catches boxes that changed
    // while their number stayed the same.
    if (barcodes.size() != -c.oldCnt || boxCents != cents(c.oldKg)) return changed;

    // give is 0 when the typed count equals the stored one; an empty IN list would not be valid
    // SQL.
    if (ch.give > 0) {
        // The latest boxes go back first.
        QString marks;
        Params p{fnBindText(c.date), fnBindText(c.paperNo)};
        // The query sorted the barcodes downwards, so the first entries are the highest ones.
        for (const QString& b : barcodes.mid(0, int(ch.give))) {
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            p.push_back(fnBindText(b));
        }
        if (!s.ExecuteSql(QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE GUBUN = '5' AND LOG_CNT = 1 AND IPGO_DATE = ? AND PAPER_NO = ? "
                                         "AND BARCODE IN (")
                              + marks + QStringLiteral(")"),
                          p))
            return saveError(s.ErrorText());
        // Fewer rows deleted than chosen would lower the line by boxes that were not given back,
        // so the change is refused.
        if (s.RowsAffected() != ch.give) return changed;
    }

    // The amounts are bound negative because the statement adds them: 2 boxes of 22.68 kg bind -2
    // and -45.36. The key values must follow, as the WHERE comes last.
    Params up{double(-ch.give), double(-ch.giveCents) / 100.0, fnBindText(user)};
    for (db::Value& v : lineKey(ch)) up.push_back(std::move(v));
    if (!s.ExecuteSql(QStringLiteral("UPDATE MK_BANSONG_SUB SET BOX_CNT = BOX_CNT + ?, YARN_KG = ROUND(YARN_KG + ?, 2), "
                                     "UP_DATE = GETDATE(), UP_SCODE = ?")
                          + kReturnLineKey,
                      up))
        return saveError(s.ErrorText());
    // Must follow the update, which may have brought the line to zero. A line that still holds
    // boxes of another weight keeps its count and stays.
    if (!s.ExecuteSql(QStringLiteral("DELETE FROM MK_BANSONG_SUB") + kReturnLineKey
                          + QStringLiteral(" AND BOX_CNT = 0 AND ABS(ISNULL(YARN_KG, 0)) < 0.005"),
                      lineKey(ch)))
        return saveError(s.ErrorText());
    QString error;
    // Comes after the line's delete, so that a line just removed no longer counts as belonging to
    // the header.
    if (!data::fnDropDocumentWhenFree(s, QStringLiteral("MK_BANSONG"),
            {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(c.paperNo.trimmed())},
             {QStringLiteral("BANSONG_DATE"), data::SqlValue::quoted(c.date.trimmed())}}, &error))
        return saveError(error);
    return SubconOutcome::done();
}

// The new count of a change, checked: a whole number between the old count and 0.
std::optional<long long> newCount(const ReturnChange& c)
{
    if (c.cancel) return 0;
    const auto v = fnTypedAmount(c.newCnt, 0);
    // Typed -2.5 has the floor -3 and is refused. The lower bound keeps the cast in range; the
    // comparison with the old count is left to fnReturnChangeRefusal.
    if (!v || *v != std::floor(*v) || *v > 0 || *v < -1e9) return std::nullopt;
    return static_cast<long long>(*v);
}

} // namespace

// The subquery Z stands before the outer WHERE in the text, so its dates and codes are pushed
// first and the same ones again for the outer conditions. That makes four values with both codes
// empty and eight with both given. params must not be null; it is emptied first.
QString fnReturnListSql(const ReturnListFilter& f, std::vector<db::Value>* params)
{
    Params& p = *params;
    p.clear();
    p.push_back(fnBindText(f.fromDate.trimmed()));
    p.push_back(fnBindText(f.toDate.trimmed()));
    // One statement each: the values are bound in the order of the text.
    QString zWhere = beginsWith(QStringLiteral("COM_CODE"), f.comCode.trimmed(), &p);
    zWhere += beginsWith(QStringLiteral("PO_NO"), f.poNo.trimmed(), &p);
    p.push_back(fnBindText(f.fromDate.trimmed()));
    p.push_back(fnBindText(f.toDate.trimmed()));
    QString where = beginsWith(QStringLiteral("B.COM_CODE"), f.comCode.trimmed(), &p);
    where += beginsWith(QStringLiteral("B.PO_NO"), f.poNo.trimmed(), &p);
    // Neither join holds a mark, so the choice does not shift the bound values.
    const QString worksheet = f.sample ? QStringLiteral("LEFT OUTER JOIN SMP_REQ G ON G.SMP_NO = B.SMP_NO AND G.SERL = A.WS_SERL ")
                                       : QStringLiteral("LEFT OUTER JOIN MK_WORKSHEET G ON G.PO_NO = B.PO_NO "
                                                        "AND G.COM_CODE = B.COM_CODE AND G.WS_SERL = A.WS_SERL ");
    // Z groups the in-log by BOX_KG, so a line with boxes of 22.68 and 20.00 kg is listed twice.
    // The weight is turned positive and the count negative, while the summed kilograms are
    // negative already. NEW_CNT and NEW_KG start as the stored amounts. The left join keeps a line
    // without box rows, with nulls in its weight and amounts.
    return QStringLiteral(
               "SELECT B.COM_CODE, RTRIM(D.SNAME) AS COM_NAME, I.STYLE_NO, H.YARN_NAME, A.YARN_CODE, G.WS_NAME, A.LOT_NO, "
               "ISNULL(A.BRAND, '') AS BRAND, A.CG_CODE, A.BL_CODE, C.BL_NAME, A.IPGO_COM, B.BANSONG_COM, "
               "F.SNAME AS BANSONG_NAME, RTRIM(A.PAPER_NO) AS PAPER_NO, A.BANSONG_DATE, Z.BOX_KG, Z.BOX_CNT AS OUT_CNT, "
               "Z.YARN_KG AS OUT_KG, Z.BOX_CNT AS NEW_CNT, Z.YARN_KG AS NEW_KG, 0 AS DEL_MARK, ISNULL(A.PASS_COM, '') AS PASS_COM, "
               "B.PO_NO, A.WS_SERL "
               "FROM MK_BANSONG_SUB A "
               "LEFT OUTER JOIN MK_BANSONG B ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE "
               "LEFT OUTER JOIN MK_BLOCK C ON A.CG_CODE = C.CG_CODE AND A.BL_CODE = C.BL_CODE "
               "LEFT OUTER JOIN TSL15 D ON B.COM_CODE = D.CODE "
               "LEFT OUTER JOIN TSL15 F ON B.BANSONG_COM = F.CODE "
               "LEFT OUTER JOIN (SELECT COM_CODE, PO_NO, YARN_CODE, WS_SERL, ISNULL(LOT_NO, '') AS LOT_NO, CG_CODE, BL_CODE, "
               "PAPER_NO, IPGO_DATE AS BANSONG_DATE, ISNULL(IPGO_COM, '') AS IPGO_COM, ISNULL(PASS_COM, '') AS PASS_COM, "
               "BOX_KG * -1 AS BOX_KG, COUNT(BARCODE) * -1 AS BOX_CNT, SUM(BOX_KG) AS YARN_KG FROM MK_IPGO_LOG "
               "WHERE GUBUN = '5' AND LOG_CNT = 1 AND IPGO_DATE BETWEEN ? AND ?")
        + zWhere
        + QStringLiteral(" GROUP BY COM_CODE, PO_NO, YARN_CODE, WS_SERL, ISNULL(LOT_NO, ''), CG_CODE, BL_CODE, PAPER_NO, IPGO_DATE, "
                         "ISNULL(IPGO_COM, ''), ISNULL(PASS_COM, ''), BOX_KG) Z "
                         "ON B.COM_CODE = Z.COM_CODE AND B.PO_NO = Z.PO_NO AND A.WS_SERL = Z.WS_SERL AND A.YARN_CODE = Z.YARN_CODE "
                         "AND ISNULL(A.LOT_NO, '') = Z.LOT_NO AND A.CG_CODE = Z.CG_CODE AND A.BL_CODE = Z.BL_CODE "
                         "AND A.PAPER_NO = Z.PAPER_NO AND A.BANSONG_DATE = Z.BANSONG_DATE AND ISNULL(A.IPGO_COM, '') = Z.IPGO_COM "
                         "AND ISNULL(A.PASS_COM, '') = Z.PASS_COM "
                         "LEFT OUTER JOIN MK_YARN_CODE H ON H.YARN_CODE = A.YARN_CODE "
                         "LEFT OUTER JOIN MK_JSTYLE I ON I.PO_NO = B.PO_NO AND I.COM_CODE = B.COM_CODE ")
        + worksheet + QStringLiteral("WHERE A.BANSONG_DATE BETWEEN ? AND ?") + where
        + QStringLiteral(" ORDER BY B.COM_CODE, B.PO_NO COLLATE KOREAN_WANSUNG_BIN, A.YARN_CODE, G.WS_NAME, A.LOT_NO, A.BRAND, A.CG_CODE, A.BL_CODE, C.BL_NAME, "
                         "A.IPGO_COM, A.PASS_COM, B.BANSONG_COM, A.PAPER_NO, A.BANSONG_DATE, Z.BOX_KG");
}

SubconOutcome fnReturnChangeRefusal(const std::vector<ReturnChange>& changes)
{
    if (changes.empty()) return SubconOutcome::refuse(QStringLiteral("확인"), QStringLiteral("저장할 자료가 없습니다."));
    for (const ReturnChange& c : changes) {
        const auto n = newCount(c);
        // This refusal is what lets fnReturnCorrectionSave dereference newCount without a test.
        if (!n)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"),
                                         fnWorkText({"반품 BOX는 0 이하의 정수로 입력하십시오: ", "Hãy nhập BOX trả lại là số nguyên từ 0 trở xuống: "}) + c.newCnt.trimmed());
        // Both counts are negative: with -5 stored, -6 would return one more box and is refused,
        // while -5 changes nothing and passes.
        if (*n < c.oldCnt)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"),
                                         QStringLiteral("기존 반품량 이상으로 수정할 수 없습니다. 자료가 저장되지 않았습니다. "));
        // toLongLong yields 0 for text it cannot read, so only ok tells a bad number from a real
        // 0.
        bool ok = false;
        c.wsSerl.trimmed().toLongLong(&ok);
        if (!ok) return SubconOutcome::refuse(QStringLiteral("입력값 확인"), fnReturnWsSerlRefusal(c.wsSerl));
        if (!std::isfinite(c.boxKg) || c.boxKg <= 0 || c.oldCnt > 0)
            return SubconOutcome::refuse(QStringLiteral("입력값 확인"), fnReturnBoxKgRefusal());

    }
    return SubconOutcome::done();
}

SubconOutcome fnReturnCorrectionSave(db::DbSession& s, const std::vector<ReturnChange>& changes, const QString& user)
{
    if (SubconOutcome o = fnReturnChangeRefusal(changes); !o.ok) return o;
    std::vector<Change> list;
    for (const ReturnChange& c : changes) {
        const long long n = *newCount(c);
        const long long give = n - c.oldCnt; // boxes back to stock
        // A cancelled row gives back the listed kilograms themselves, which apply holds against
        // its boxes; a lowered one multiplies, as cents(2 * 22.68) = 4536.
        list.push_back({&c, c.wsSerl.trimmed().toLongLong(), give,
                        c.cancel ? -cents(c.oldKg) : cents(double(give) * c.boxKg)});
    }
    if (!s.BeginTrans()) return saveError(s.ErrorText());
    for (const Change& ch : list) {
        // Tested for each change with its own date and customer, since one save may mix months. An
        // empty text lets the change go on.
        if (const QString closed = fnMonthsClosedRefusal(s, ch.c->date, {ch.c->comCode}); !closed.isEmpty()) {
            s.RollbackTrans();
            return SubconOutcome::closedMonth(closed);
        }
        if (SubconOutcome o = apply(s, ch, user); !o.ok) {
            s.RollbackTrans();
            return o;
        }
    }
    if (!s.CommitTrans()) return saveError(s.ErrorText());
    return SubconOutcome::done();
}

} // namespace yarn
