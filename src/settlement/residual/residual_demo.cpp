#include "settlement/residual/residual_demo.h"

#include <QDate>
#include <map>
#include <set>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "db/value.h"
#include "settlement/residual/residual_edits.h"
#include "settlement/residual/residual_stock.h"
#include "settlement/residual/residual_writes.h"
#include "settlement/runs/style_set.h"

namespace settlement {

namespace {

constexpr int kOffsets = 8;
constexpr int kNotes = 3;
const QString kUser = QStringLiteral("ADMIN");

using Rows = std::vector<QStringList>;

bool read(db::DbSession& s, const QString& sql, const std::vector<db::Value>& params, Rows* rows, QString* error)
{
    rows->clear();
    if (!s.OpenResult(sql, params)) return (*error = QStringLiteral("residual demo: ") + s.ErrorText(), false);
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        for (int i = 0; i < s.FieldCount(); ++i) r << s.GData(i).trimmed();
        rows->push_back(r);
    }
    s.MClose();
    return true;
}

bool writeOffs(db::DbSession& s, const QString& month, QString* error)
{
    Rows ended;
    if (!read(s, QStringLiteral("SELECT DISTINCT COM_CODE, PO_NO FROM MK_JSTYLE WHERE M_GUBUN = 'Y' AND M_YYMM = ? ORDER BY 1, 2"),
              {db::textValue(fnPreviousMonth(month))}, &ended, error))
        return false;
    // a style still shipping around the month keeps its yarn in use: the ledger's loss ratio of a
    // write-off beside a little use would not fit its column (loss / used), so those wait
    Rows shipping;
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!read(s, QStringLiteral("SELECT DISTINCT COM_CODE, PO_NO FROM MK_CHULHA_LOT WHERE CHULHA_DATE BETWEEN ? AND ?"),
              {db::textValue(first.addMonths(-1).toString(QStringLiteral("yyyy/MM/dd"))),
               db::textValue(first.addMonths(2).addDays(-1).toString(QStringLiteral("yyyy/MM/dd")))},
              &shipping, error))
        return false;
    std::set<QString> busy;
    for (const QStringList& r : shipping) busy.insert(r[0] + QLatin1Char('|') + r[1]);
    std::map<QString, std::set<QString>> styles; // customer -> the styles ended the month before
    for (const QStringList& r : ended)
        if (!busy.count(r[0] + QLatin1Char('|') + r[1])) styles[r[0]].insert(r[1]);
    const QString date = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).addDays(19)
                             .toString(QStringLiteral("yyyy/MM/dd"));
    std::vector<ResidualEdit> notes;
    for (const auto& [customer, pos] : styles) {
        const auto stock = fnResidualStock(s, {month, customer, QStringLiteral("2")}, error);
        if (!stock) return (*error = QStringLiteral("residual demo %1 %2: %3").arg(month, customer, *error), false);
        std::vector<WriteOffRow> rows;
        for (const QStringList& r : *stock)
            if (pos.count(r[7]) && r[5] == QLatin1String("0")) rows.push_back({customer, r[7], r[6], r[4], {}});
        if (rows.empty()) continue;
        if (!fnSaveWriteOffs(s, date, rows, kUser, error))
            return (*error = QStringLiteral("residual demo %1 %2: %3").arg(month, customer, *error), false);
        for (const WriteOffRow& w : rows)
            if (int(notes.size()) < kNotes) notes.push_back({month, customer, w.po, w.yarnCode, QStringLiteral("잔사 폐기"), {}, false});
    }
    EditOutcome outcome;
    if (!notes.empty() && !fnSaveResidualEdits(s, notes, kUser, &outcome, error))
        return (*error = QStringLiteral("residual demo %1 notes: %2").arg(month, *error), false);
    return true;
}

bool offsets(db::DbSession& s, const QString& month, QString* error)
{
    // two styles of a customer that carried yarn into the month, each side on the first worksheet
    // of its yarn
    Rows lines;
    if (!read(s,
              QStringLiteral("SELECT Y.COM_CODE, Y.YARN_CODE, Y.PO_NO, ISNULL((SELECT MIN(W.WS_SERL) FROM MK_YARN W WHERE W.COM_CODE = "
                             "Y.COM_CODE AND W.PO_NO = Y.PO_NO AND W.YARN_CODE = Y.YARN_CODE), 0), Y.WOLMAL_KG, ISNULL(J.STYLE_NO, '') "
                             "FROM MK_MONTH_YARN Y INNER JOIN MK_JSTYLE J ON J.COM_CODE = Y.COM_CODE AND J.PO_NO = Y.PO_NO "
                             "WHERE Y.YYYYMM = ? AND Y.WOLMAL_KG > 20 AND ISNULL(J.M_GUBUN, '') <> 'Y' ORDER BY 1, 3, 2"),
              {db::textValue(fnPreviousMonth(month))}, &lines, error))
        return false;
    const QString date = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).addDays(21)
                             .toString(QStringLiteral("yyyy/MM/dd"));
    std::vector<OffsetEdit> made;
    for (std::size_t i = 0; i + 1 < lines.size() && int(made.size()) < kOffsets; ++i) {
        const QStringList& p = lines[i];
        const QStringList& c = lines[i + 1];
        if (p[0] != c[0] || p[2] == c[2]) continue;
        const std::optional<data::Decimal> kg = data::Decimal::parse(p[4]);
        if (!kg) continue;
        // a tenth of what the giving style carried, whole kilograms
        const QString moved = (*kg * data::Decimal::fromUnits(1, 1)).rounded(0).text(2);
        const OffsetSide from{p[2], p[3], p[1], p[5]}, to{c[2], c[3], c[1], c[5]};
        if (!fnSaveOffset(s, date, p[0], from, to, moved, kUser, error))
            return (*error = QStringLiteral("residual demo %1 offset %2: %3").arg(month, p[0], *error), false);
        made.push_back({date, p[0], from, to, moved, moved, false});
        ++i; // each style gives or takes once
    }
    if (made.size() < 2) return true;
    // one offset's kilograms changed, another cancelled
    OffsetEdit changed = made[0], cancelled = made[1];
    changed.kg = (*data::Decimal::parse(changed.listedKg) + data::Decimal(1)).text(2);
    cancelled.cancel = true;
    EditOutcome outcome;
    for (const OffsetEdit& e : {changed, cancelled})
        if (!fnSaveOffsetEdits(s, {e}, kUser, &outcome, error))
            return (*error = QStringLiteral("residual demo %1 offset edit: %2").arg(month, *error), false);
    return true;
}

} // namespace

bool fnResidualDemo(db::DbSession& session, const QString& month, QString* error)
{
    return writeOffs(session, month, error) && offsets(session, month, error);
}


// The subsidiary's residual yarn in a demo month. Its styles ship up to the month they end in, so
// the month after, when the other customers' ended styles are written off, its own still ship;
// it writes off the yarn left on the styles ended two months before once nothing of them has
// shipped around the month. And it offsets once a month between two of its styles that carried
// yarn into the month, as the other customers do, where the month has none of its own yet (the
// eight offsets of the month go to the customers first in order, seldom as far as the subsidiary).

namespace {

const QString kSubsidiaryResidual = QStringLiteral("0003");

bool subsidiaryWriteOffs(db::DbSession& s, const QString& month, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const QString day = QStringLiteral("yyyy/MM/dd");
    Rows ended;
    if (!read(s,
              QStringLiteral("SELECT J.PO_NO FROM MK_JSTYLE J WHERE J.COM_CODE = ? AND J.M_GUBUN = 'Y' AND J.M_YYMM = ? "
                             "AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_LOT L WHERE L.COM_CODE = J.COM_CODE AND L.PO_NO = J.PO_NO "
                             "AND L.CHULHA_DATE BETWEEN ? AND ?) ORDER BY 1"),
              {db::textValue(kSubsidiaryResidual), db::textValue(fnPreviousMonth(fnPreviousMonth(month))),
               db::textValue(first.addMonths(-1).toString(day)), db::textValue(first.addMonths(2).addDays(-1).toString(day))},
              &ended, error))
        return false;
    std::set<QString> pos;
    for (const QStringList& r : ended) pos.insert(r[0]);
    if (pos.empty()) return true;
    const auto stock = fnResidualStock(s, {month, kSubsidiaryResidual, QStringLiteral("2")}, error);
    if (!stock) return (*error = QStringLiteral("residual demo %1 %2: %3").arg(month, kSubsidiaryResidual, *error), false);
    std::vector<WriteOffRow> rows;
    for (const QStringList& r : *stock) {
        const std::optional<data::Decimal> kg = data::Decimal::parse(r[4]);
        if (pos.count(r[7]) && r[5] == QLatin1String("0") && kg && data::Decimal() < *kg)
            rows.push_back({kSubsidiaryResidual, r[7], r[6], r[4], {}});
    }
    if (rows.empty()) return true;
    // the day the other customers' write-offs of the month are dated
    if (!fnSaveWriteOffs(s, first.addDays(19).toString(day), rows, kUser, error))
        return (*error = QStringLiteral("residual demo %1 %2: %3").arg(month, kSubsidiaryResidual, *error), false);
    return true;
}

bool subsidiaryOffset(db::DbSession& s, const QString& month, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const QString date = first.addDays(21).toString(QStringLiteral("yyyy/MM/dd"));
    Rows made;
    if (!read(s, QStringLiteral("SELECT COUNT(*) FROM MK_SETOFF WHERE COM_CODE = ? AND CHANGE_DATE LIKE ?"),
              {db::textValue(kSubsidiaryResidual), db::textValue(month + QStringLiteral("%"))}, &made, error))
        return false;
    if (!made.empty() && made[0][0].toInt() > 0) return true;
    // the styles that carried yarn into the month, each side on the first worksheet of its yarn
    Rows lines;
    if (!read(s,
              QStringLiteral("SELECT Y.YARN_CODE, Y.PO_NO, ISNULL((SELECT MIN(W.WS_SERL) FROM MK_YARN W WHERE W.COM_CODE = "
                             "Y.COM_CODE AND W.PO_NO = Y.PO_NO AND W.YARN_CODE = Y.YARN_CODE), 0), Y.WOLMAL_KG, ISNULL(J.STYLE_NO, '') "
                             "FROM MK_MONTH_YARN Y INNER JOIN MK_JSTYLE J ON J.COM_CODE = Y.COM_CODE AND J.PO_NO = Y.PO_NO "
                             "WHERE Y.YYYYMM = ? AND Y.COM_CODE = ? AND Y.WOLMAL_KG > 20 AND ISNULL(J.M_GUBUN, '') <> 'Y' ORDER BY 2, 1"),
              {db::textValue(fnPreviousMonth(month)), db::textValue(kSubsidiaryResidual)}, &lines, error))
        return false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const QStringList& p = lines[i];
        const QStringList& c = lines[i + 1];
        if (p[1] == c[1]) continue;
        const std::optional<data::Decimal> kg = data::Decimal::parse(p[3]);
        if (!kg) continue;
        // a tenth of what the giving style carried, whole kilograms, as the other customers' offsets
        const QString moved = (*kg * data::Decimal::fromUnits(1, 1)).rounded(0).text(2);
        if (!fnSaveOffset(s, date, kSubsidiaryResidual, {p[1], p[2], p[0], p[4]}, {c[1], c[2], c[0], c[4]}, moved, kUser, error))
            return (*error = QStringLiteral("residual demo %1 offset %2: %3").arg(month, kSubsidiaryResidual, *error), false);
        return true;
    }
    return true;
}

} // namespace

bool fnResidualDemoOfTheSubsidiary(db::DbSession& session, const QString& month, QString* error)
{
    return subsidiaryWriteOffs(session, month, error) && subsidiaryOffset(session, month, error);
}

} // namespace settlement
