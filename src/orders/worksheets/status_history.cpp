/*
 * Keeps the dated status history of a combination in a round and reads it back by one rule. That
 * rule is written three times: as C++ run on a local connection, as plpgsql text for a server, and
 * as an SQL expression to embed in larger statements. A change to the fallback, to the date bound
 * or to how NULL reads has to be made in all three, or the same combination shows different
 * statuses. Writing looks up the row of the exact date first and then updates, inserts or leaves
 * it.
 */
#include "orders/worksheets/status_history.h"

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"

namespace orders {

const QStringList& fnStatusLetters()
{
    static const QStringList letters{QStringLiteral("N"), QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("Y"),
                                     QStringLiteral("C")};
    return letters;
}

const QStringList& fnStatusNames()
{
    // Paired with the letters by position, so both lists must keep the same order and length;
    // index 4 also serves as the fallback name.
    static const QStringList names{QStringLiteral("작지통지"), QStringLiteral("보    류"), QStringLiteral("생산완료"),
                                   QStringLiteral("종    료"), QStringLiteral("CANCEL")};
    return names;
}

QString fnStatusName(const QString& letter)
{
    const int i = fnStatusLetters().indexOf(letter);
    // An unknown letter gives index -1 and "C" gives 4, and both take the last name; "Y" is index
    // 3 and takes its own.
    return i >= 0 && i < 4 ? fnStatusNames()[i] : fnStatusNames()[4];
}

QColor fnStatusColor(const QString& letter)
{
    if (letter == QLatin1String("H")) return QColor(255, 100, 0);
    if (letter == QLatin1String("Y")) return QColor(150, 150, 0);
    if (letter == QLatin1String("C")) return QColor(255, 0, 0);
    // "N", "M" and any unknown or empty letter end up black.
    return QColor(0, 0, 0);
}

bool fnStatusIsFinal(const QString& letter) { return letter == QLatin1String("Y") || letter == QLatin1String("C"); }

namespace {

std::vector<db::Value> keyParams(const RoundCell& c)
{
    // The order follows the placeholders of kKeyWhere: PO number before customer, and round before
    // combination. The insert below picks these values by index, so reordering them here breaks it
    // too.
    return {db::textValue(c.po), db::textValue(c.com), db::Value(std::int64_t(c.serial)), db::Value(std::int64_t(c.step)),
            db::Value(std::int64_t(c.nameNo))};
}

const QString kKeyWhere = QStringLiteral(" WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND STEP = ? AND NAME_NO = ?");

} // namespace

bool fnWriteRoundStatus(db::DbSession& db, const RoundCell& cell, const QString& statDate, const QString& letter,
                        const QString& user)
{
    std::vector<db::Value> params = keyParams(cell);
    // The date becomes the sixth value, index 5, matching the STAT_DATE condition that follows the
    // key in both the lookup and the update.
    params.push_back(db::textValue(statDate));
    // The first row of the day's status, latest first, as the old history writer looked it up.
    if (!db.OpenResult(QStringLiteral("SELECT TOP 1 ISNULL(STATUS, '') AS STATUS FROM MK_WS_STYLE_STAT") + kKeyWhere
                           + QStringLiteral(" AND STAT_DATE = ? ORDER BY STAT_DATE DESC"),
                       params))
        return false;
    // Found is kept apart from the letter because a stored NULL status reads as "": such a row has
    // to be updated, not inserted a second time.
    const bool found = !db.EOF();
    const QString stored = found ? db.GData(0) : QString();
    db.MClose();
    if (found && stored == letter) return true;
    if (found)
        return db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE_STAT SET STATUS = ?, UP_DATE = GETDATE(), UP_SCODE = ?")
                                 + kKeyWhere + QStringLiteral(" AND STAT_DATE = ?"),
                             [&] {
                                 // The SET placeholders stand before the WHERE, so letter and user
                                 // go ahead of the six key values.
                                 std::vector<db::Value> p{db::textValue(letter), db::textValue(user)};
                                 p.insert(p.end(), params.begin(), params.end());
                                 return p;
                             }());
    // The columns in the order the old history writer named them.
    return db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, STATUS, NAME_NO, "
                                        "INS_DATE, INS_SCODE, STAT_DATE) VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)"),
                         {params[0], params[1], params[2], params[3], db::textValue(letter), params[4],
                          db::textValue(user), params[5]});
}

namespace {

// The status letter (field 0) or date (field 1) by the reading rule of the header comment.
db::Value statusAt(db::Connection& connection, const std::vector<db::Value>& args, int field)
{
    auto arg = [&](std::size_t i) { return QString::fromStdString(db::valueToText(args[i])).trimmed(); };
    // Goes through double and cuts the fraction, as trunc does in the server function: "3.7"
    // becomes 3, and text that is no number becomes 0.
    auto whole = [&](std::size_t i) { return db::Value(std::int64_t(arg(i).toDouble())); };
    const QString date = arg(5);
    // The arguments arrive as combination (3), then round (4), but are bound round first. The
    // combination thus comes fifth, and the fallback can drop it together with the date by keeping
    // the first four values.
    std::vector<db::Value> params{db::textValue(arg(0)), db::textValue(arg(1)), whole(2), whole(4), whole(3)};
    db::DbSession s(connection.shared_from_this());
    const QString where = QStringLiteral(" WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?");
    QString sql = QStringLiteral("SELECT TOP 1 ISNULL(STATUS, ''), STAT_DATE FROM MK_WS_STYLE_STAT") + where
        + QStringLiteral(" AND NAME_NO = ?");
    // Without a date the condition is left out altogether, so the ordering alone picks the latest
    // row. Dates compare as text, which follows the calendar for "YYYY/MM/DD".
    if (!date.isEmpty()) {
        sql += QStringLiteral(" AND STAT_DATE <= ?");
        params.push_back(db::textValue(date));
    }
    if (!s.OpenResult(sql + QStringLiteral(" ORDER BY STAT_DATE DESC"), params))
        throw db::ProcedureError(s.ErrorText().toStdString());
    if (s.EOF()) {
        // MK_WS_STYLE is read by customer, PO number, worksheet and round; the fifth value, and
        // the sixth if a date was given, must go or the placeholders would not match.
        params.resize(4);
        if (!s.OpenResult(QStringLiteral("SELECT ISNULL(STATUS, ''), STAT_DATE FROM MK_WS_STYLE") + where, params))
            throw db::ProcedureError(s.ErrorText().toStdString());
        if (s.EOF()) return std::monostate{};
    }
    // Both queries select status first and date second, so the same field number fits whichever
    // one answered.
    return s.Fields(field);
}

// The same rule on a server. The parameters are compared as the key columns' own types, so each
// call is one probe of the table's key: a text or double parameter against a bpchar or integer
// column converts the column instead, and every call read the whole table.
std::string pgFunction(const char* name, const char* returned)
{
    // The returned expression is pasted into both SELECTs, so it must use the alias s and columns
    // found in both tables. FOUND decides the fallback, not a NULL in v: a history row whose value
    // is NULL still counts as the answer. With no round either, the second SELECT leaves v NULL.
    return std::string("CREATE OR REPLACE FUNCTION ") + name
        + R"((p_com text, p_po text, p_serl double precision, p_name double precision, p_step double precision,
  p_date text) RETURNS text LANGUAGE plpgsql STABLE  SET plan_cache_mode = auto AS $$
DECLARE
  v text;
BEGIN
  SELECT )" + returned + R"( INTO v FROM mk_ws_style_stat s
   WHERE s.com_code = btrim(p_com)::bpchar AND s.po_no = btrim(p_po)::bpchar AND s.ws_serl = trunc(p_serl)::integer
     AND s.step = trunc(p_step)::integer AND s.name_no = trunc(p_name)::integer
     AND (coalesce(btrim(p_date), '') = '' OR s.stat_date <= btrim(p_date)::bpchar)
   ORDER BY s.stat_date DESC LIMIT 1;
  IF FOUND THEN RETURN v; END IF;
  SELECT )" + returned + R"( INTO v FROM mk_ws_style s
   WHERE s.com_code = btrim(p_com)::bpchar AND s.po_no = btrim(p_po)::bpchar AND s.ws_serl = trunc(p_serl)::integer
     AND s.step = trunc(p_step)::integer;
  RETURN v;
END $$)";
}

} // namespace

QString fnStatusAtSql(const QString& alias, const QString& round)
{
    // %1 is the outer alias and %2 the alias inside the subquery; each use fills both.
    const QString key = QStringLiteral("%2.PO_NO = %1.PO_NO AND %2.COM_CODE = %1.COM_CODE AND %2.WS_SERL = %1.WS_SERL AND %2.STEP = %1.STEP");
    // The outer ISNULL covers a missing round, the inner one a NULL status. With a joined round,
    // one ISNULL covers both, since an unmatched outer join also yields NULL.
    const QString roundStatus = round.isEmpty()
        ? QStringLiteral("ISNULL((SELECT ISNULL(SR.STATUS, '') FROM MK_WS_STYLE SR WHERE ") + key.arg(alias, QStringLiteral("SR"))
            + QStringLiteral("), '')")
        : QStringLiteral("ISNULL(%1.STATUS, '')").arg(round);
    // The inner ISNULL turns a history row's NULL letter into "", so the outer one falls through
    // to the round only when no history row qualifies. The two question marks sit here, so the
    // caller must bind the date twice at the point where this expression stands in its statement.
    return QStringLiteral("ISNULL((SELECT TOP 1 ISNULL(SH.STATUS, '') FROM MK_WS_STYLE_STAT SH WHERE ") + key.arg(alias, QStringLiteral("SH"))
        + QStringLiteral(" AND SH.NAME_NO = %1.NAME_NO AND (? = '' OR SH.STAT_DATE <= ?) ORDER BY SH.STAT_DATE DESC), ").arg(alias)
        + roundStatus + QStringLiteral(")");
}

void fnRegisterStatusFunctions(db::Registry& registry)
{
    // The field number and the server expression of each function must name the same value: field
    // 0 with the status, field 1 with the date.
    registry.addScalar(
        "FN_STATUS_CHK1", 6, [](db::Connection& c, const std::vector<db::Value>& a) { return statusAt(c, a, 0); },
        pgFunction("fn_status_chk1", "coalesce(s.status, '')"));
    registry.addScalar(
        "FN_STATUS_CHK2", 6, [](db::Connection& c, const std::vector<db::Value>& a) { return statusAt(c, a, 1); },
        pgFunction("fn_status_chk2", "s.stat_date"));
}

} // namespace orders
