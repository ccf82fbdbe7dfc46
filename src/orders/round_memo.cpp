#include "data/demo_last_day.h"
#include "orders/round_memo.h"

#include <algorithm>
#include <vector>

#include <QDate>
#include <set>

#include "app/demo_data.h"
#include "app/globals.h"
#include "app/language.h"
#include "data/row_image.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "orders/day_figures.h"
#include "orders/worksheets/round_store.h"
#include "platform/clock.h"

namespace orders {
namespace {

// The stored memo as the logs compare it: NULL as "", without the blanks around it.
const char* const kStoredMemo = "LTRIM(RTRIM(COALESCE(%1SOYO_MEMO, '')))";

QString stored(const QString& alias = {}) { return QString::fromLatin1(kStoredMemo).arg(alias); }

QString roundName(const RoundMemoWrite& w)
{
    return w.step ? QStringLiteral("%1 / %2").arg(w.style).arg(*w.step) : w.style;
}

} // namespace

std::optional<RoundMemosRead> fnReadRoundMemos(db::DbSession& db, const std::vector<MemoWorksheet>& worksheets)
{
    // By style, a bounded number of them to a statement; the worksheets asked for are kept.
    constexpr std::size_t kStylesPerRead = 200;
    const std::set<MemoWorksheet> wanted(worksheets.begin(), worksheets.end());
    std::vector<QString> styles;
    for (const MemoWorksheet& w : wanted) styles.push_back(w.po);
    std::sort(styles.begin(), styles.end());
    styles.erase(std::unique(styles.begin(), styles.end()), styles.end());
    RoundMemosRead out;
    for (std::size_t first = 0; first < styles.size(); first += kStylesPerRead) {
        const std::size_t n = std::min(kStylesPerRead, styles.size() - first);
        std::vector<db::Value> params;
        for (std::size_t i = 0; i < n; ++i) params.push_back(db::textValue(styles[first + i]));
        QStringList marks;
        for (std::size_t i = 0; i < n; ++i) marks << QStringLiteral("?");
        if (!db.OpenLocked(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, STEP, ") + stored()
                               + QStringLiteral(" FROM MK_WS_STYLE WHERE PO_NO IN (") + marks.join(QStringLiteral(", "))
                               + QStringLiteral(") ORDER BY COM_CODE, PO_NO, WS_SERL, STEP"),
                           params))
            return std::nullopt;
        for (; !db.EOF(); db.MoveNext()) {
            const MemoWorksheet k{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).toInt()};
            if (wanted.count(k)) out[k].emplace_back(db.GData(3).toInt(), db.GData(4));
        }
        db.MClose();
    }
    return out;
}

QString fnRoundMemoSizeRefusal(db::DbSession& db, const std::vector<RoundMemo>& memos)
{
    const data::ColumnLimits limits(QStringLiteral("MK_WS_STYLE"), db.connection());
    for (const RoundMemo& m : memos) {
        if (!m.changed()) continue;
        RoundMemoWrite named;
        named.style = m.style;
        named.step = m.step;
        const QString refusal = limits.refusal(QStringLiteral("SOYO_MEMO"), m.memo.trimmed(), QStringLiteral("전달사항"),
                                               QStringLiteral(" (STYLE NO: ") + roundName(named) + QStringLiteral(")"));
        if (!refusal.isEmpty()) return refusal;
    }
    return {};
}

RoundMemoWrite fnWriteRoundMemo(db::DbSession& db, const RoundMemo& m)
{
    RoundMemoWrite r;
    r.style = m.style;
    r.step = m.step;
    if (!m.changed()) {
        r.outcome = RoundMemoWrite::Saved;
        return r;
    }
    std::vector<db::Value> key = {db::textValue(m.po), db::textValue(m.customer), db::Value(std::int64_t(m.wsSerl))};
    QString keySql = QStringLiteral("PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?");
    if (m.step) {
        keySql += QStringLiteral(" AND STEP = ?");
        key.push_back(db::Value(std::int64_t(*m.step)));
    }
    // Written only over the memo the log read: another workstation's stands. Every round of a
    // worksheet is written only while none of them holds anything but what the log read of it: a
    // round one of them saved since (the shipping log saves one round), or a round added since,
    // refuses the whole.
    std::vector<db::Value> params = {db::textValue(m.memo.trimmed())};
    params.insert(params.end(), key.begin(), key.end());
    QString sql = QStringLiteral("UPDATE MK_WS_STYLE SET SOYO_MEMO = ? WHERE ") + keySql;
    if (m.step) {
        sql += QStringLiteral(" AND ") + stored() + QStringLiteral(" = ?");
        params.push_back(db::textValue(m.memoRead.trimmed()));
    } else {
        QString asRead;
        if (m.roundsRead.empty()) {
            asRead = stored(QStringLiteral("O.")) + QStringLiteral(" = ?");
        } else {
            QStringList each;
            for (std::size_t i = 0; i < m.roundsRead.size(); ++i)
                each << QStringLiteral("(O.STEP = ? AND ") + stored(QStringLiteral("O.")) + QStringLiteral(" = ?)");
            asRead = each.join(QStringLiteral(" OR "));
        }
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_WS_STYLE O WHERE O.PO_NO = ? AND O.COM_CODE = ? AND O.WS_SERL = ? AND NOT (")
            + asRead + QStringLiteral("))");
        params.insert(params.end(), key.begin(), key.end());
        if (m.roundsRead.empty()) {
            params.push_back(db::textValue(m.memoRead.trimmed()));
        } else {
            for (const auto& [step, memo] : m.roundsRead) {
                params.push_back(db::Value(std::int64_t(step)));
                params.push_back(db::textValue(memo.trimmed()));
            }
        }
    }
    r.outcome = fnGuardedUpdate(db, sql, params, QStringLiteral("MK_WS_STYLE"), keySql, key, &r.error);
    r.saved = r.outcome == RoundMemoWrite::Saved ? 1 : 0;
    return r;
}

RoundMemoWrite fnSaveRoundMemos(db::DbSession& db, const std::vector<RoundMemo>& memos)
{
    RoundMemoWrite r;
    if (!db.BeginTrans()) {
        r.error = db.ErrorText();
        return r;
    }
    for (const RoundMemo& m : memos) {
        const RoundMemoWrite w = fnWriteRoundMemo(db, m);
        if (w.outcome != RoundMemoWrite::Saved) {
            db.RollbackTrans();
            return w;
        }
        r.saved += w.saved;
    }
    if (!db.CommitTrans()) {
        r.error = db.ErrorText();
        db.RollbackTrans();
        r.saved = 0;
        return r;
    }
    r.outcome = RoundMemoWrite::Saved;
    return r;
}

QString fnRoundMemoRefusalText(const RoundMemoWrite& w)
{
    switch (w.outcome) {
    case RoundMemoWrite::Saved:
        return {};
    case RoundMemoWrite::Changed:
        return data::fnChangedElsewhereText() + QStringLiteral(" (STYLE NO: ") + roundName(w) + QStringLiteral(")");
    case RoundMemoWrite::Missing:
        return fnLangText(TextPair{"삭제된 차수입니다. 다시 조회하십시오.", "Dot dat hang da bi xoa. Vui long tim lai."}, gsWorkGubn)
            + QStringLiteral(" (STYLE NO: ") + roundName(w) + QStringLiteral(")");
    case RoundMemoWrite::Failed:
        break;
    }
    return w.error;
}

bool fnRoundMemoDemo(db::DbSession& db, QString* error)
{
    static const char* const texts[] = {"LOT 혼용 금지", "O'NEIL 라벨 확인", "선적 전 검품", "컬러 'A' 우선 편직", "납기 엄수"};
    if (!db.OpenResult(QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.STEP, COALESCE(J.STYLE_NO, ''), COALESCE(R.SOYO_MEMO, '') "
                                      "FROM MK_WS_STYLE R LEFT JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO WHERE ")
                       + fnAllocationOpen(QStringLiteral("COALESCE(R.STATUS, 'N')"))
                       + QStringLiteral(" ORDER BY R.COM_CODE, R.PO_NO, R.WS_SERL, R.STEP"))) {
        if (error) *error = db.ErrorText();
        return false;
    }
    std::vector<RoundMemo> memos;
    for (int k = 0; !db.EOF(); db.MoveNext(), ++k)
        if (k % 10 == 7)
            memos.push_back({db.GData(0), db.GData(1), db.GData(2).toInt(), db.GData(3).toInt(), db.GData(4),
                             QString::fromUtf8(texts[memos.size() % std::size(texts)]), db.GData(5)});
    db.MClose();
    const RoundMemoWrite saved = fnSaveRoundMemos(db, memos);
    if (saved.outcome == RoundMemoWrite::Saved) return true;
    if (error) *error = QStringLiteral("round memo of %1: %2").arg(saved.style, fnRoundMemoRefusalText(saved));
    return false;
}

} // namespace orders

namespace orders {

namespace {

// The mill's allocation of the combination in its round raised by 200 kg, the round's dates,
// prices and status kept, as the order-quantity page saves a raised quantity.
bool raiseRound(db::DbSession& db, const RoundCell& cell, QString* error)
{
    RoundDetail read;
    if (!fnLoadRoundDetail(db, cell, read)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    if (!db.OpenLocked(QStringLiteral("SELECT ALLOC_KG, ISNULL(CUT_CNT, 0), ISNULL(OUT_COM, '') FROM MK_WS_STYLE_SUB WHERE COM_CODE = ? "
                                      "AND PO_NO = ? AND WS_SERL = ? AND STEP = ? AND NAME_NO = ? AND SUBCON_COM = ? AND ALLOC_KG > 0 "
                                      "ORDER BY OUT_COM"),
                       {cell.com.toStdString(), cell.po.toStdString(), static_cast<std::int64_t>(cell.serial), static_cast<std::int64_t>(cell.step),
                        static_cast<std::int64_t>(cell.nameNo), std::string(kMillCode)})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    if (db.EOF()) {
        db.MClose();
        return true;
    }
    const QString kg = QString::number(db.GData(0).toDouble() + 200, 'f', 0), cuts = QString::number(db.GData(1).toDouble(), 'f', 0);
    const QString shipTo = db.GData(2).trimmed();
    db.MClose();
    RoundEntry e;
    e.cell = cell;
    e.orderDate = read.orderDate;
    e.deliDate = read.deliDate;
    e.unitPrice = read.unitPrice;
    e.vndPrice = read.vndPrice;
    e.status = read.status;
    e.statDate = read.statDate;
    e.lines = {{QString::fromLatin1(kMillCode), kg, cuts, shipTo}};
    e.read = read.read;
    QString why;
    if (fnSaveRound(db, e, QString::fromLatin1(kDemoSuperuser), why)) return true;
    if (error) *error = QStringLiteral("raise of round %1 of %2 %3: %4").arg(cell.step).arg(cell.com, cell.po, why);
    return false;
}

} // namespace

// The demo's last day at the order office: the mill's own company and its largest customer with
// a sales organisation each order a further round of their latest worksheet, the quantities and
// prices of its latest round for the mill, delivered in six weeks, notified on receipt, and raise
// that latest round by 200 kg on the first combination the mill knits in it; saved by the
// order-quantity page's writer. The mill's own company orders on its style in work (its yarn
// received and issued), the style its other documents of the day are of (its latest receipt,
// issue and scanned invoice), so the page of that style reads the whole day.
bool fnLastDayRoundsDemo(db::DbSession& db, QString* error)
{
    const QDate today = platform::Clock::today();
    const QString day = today.toString(QStringLiteral("yyyy/MM/dd"));
    // a style in work: yarn received and issued for it before the day (the rolls shipped are written
    // after the orders, by the shipping desk's writers)
    const QString inWork = QStringLiteral(
        "EXISTS (SELECT 1 FROM MK_YARN_IPHA_MAIN M WHERE M.COM_CODE = R.COM_CODE AND M.PO_NO = R.PO_NO AND M.IPHA_DATE < ? "
        "AND ISNULL(M.SMP_NO, '') = '') AND EXISTS (SELECT 1 FROM MK_INPUT_PAPER H WHERE H.COM_CODE = R.COM_CODE "
        "AND H.PO_NO = R.PO_NO AND H.OUT_DATE < ? AND ISNULL(H.SMP_NO, '') = '')");
    for (const QString& com : data::fnLastDayDemoCustomers()) {
        const std::string own = com == QLatin1String(kMillCode) ? "1" : "0";
        if (!db.OpenResult(QStringLiteral("SELECT R.PO_NO, R.WS_SERL, R.STEP, ISNULL(R.UNIT_PRICE, 0), ISNULL(R.VND_PRICE, 0) "
                                          "FROM MK_WS_STYLE R WHERE R.COM_CODE = ? AND R.ORDER_DATE < ? AND ISNULL(R.SMP_GUBN, 'J') = 'J' "
                                          "AND ISNULL(R.STATUS, '') NOT IN ('Y', 'C') AND (? = '0' OR ")
                               + inWork + QStringLiteral(") ORDER BY R.ORDER_DATE DESC, R.PO_NO DESC, R.WS_SERL DESC"),
                           {com.toStdString(), day.toStdString(), own, day.toStdString(), day.toStdString()})) {
            if (error) *error = db.ErrorText();
            return false;
        }
        if (db.EOF()) {
            db.MClose();
            continue;
        }
        const QString po = db.GData(0).trimmed();
        const int serial = db.GData(1).toInt(), latest = db.GData(2).toInt();
        const QString unitPrice = QString::number(db.GData(3).toDouble(), 'f', 2), vndPrice = QString::number(db.GData(4).toDouble(), 'f', 0);
        db.MClose();
        // the combinations the mill knits in that round, each with its kilograms again
        std::vector<std::pair<int, QString>> combinations;
        if (!db.OpenResult(QStringLiteral("SELECT A.NAME_NO, SUM(A.ALLOC_KG) FROM MK_WS_STYLE_SUB A WHERE A.COM_CODE = ? AND A.PO_NO = ? "
                                          "AND A.WS_SERL = ? AND A.STEP = ? AND A.SUBCON_COM = ? AND A.ALLOC_KG > 0 "
                                          "GROUP BY A.NAME_NO ORDER BY A.NAME_NO"),
                           {com.toStdString(), po.toStdString(), static_cast<std::int64_t>(serial), static_cast<std::int64_t>(latest), std::string(kMillCode)})) {
            if (error) *error = db.ErrorText();
            return false;
        }
        for (; !db.EOF(); db.MoveNext()) combinations.push_back({db.GData(0).toInt(), QString::number(db.GData(1).toDouble(), 'f', 0)});
        db.MClose();
        const int step = fnNextStep(db, com, po, serial);
        if (step <= 0) {
            if (error) *error = db.ErrorText();
            return false;
        }
        for (const auto& [nameNo, kg] : combinations) {
            const RoundCell cell{com, po, serial, nameNo, step};
            RoundDetail read;
            if (!fnLoadRoundDetail(db, cell, read)) {
                if (error) *error = db.ErrorText();
                return false;
            }
            RoundEntry e;
            e.cell = cell;
            e.orderDate = day;
            e.deliDate = today.addDays(42).toString(QStringLiteral("yyyy/MM/dd"));
            e.unitPrice = unitPrice;
            e.vndPrice = vndPrice;
            e.status = QStringLiteral("N");
            e.statDate = day;
            e.lines = {{QString(), kg, QStringLiteral("0"), QString()}};
            e.read = read.read;
            QString why;
            if (!fnSaveRound(db, e, QString::fromLatin1(kDemoSuperuser), why)) {
                if (error) *error = QStringLiteral("round %1 of %2 %3: %4").arg(step).arg(com, po, why);
                return false;
            }
        }
        if (!combinations.empty() && !raiseRound(db, {com, po, serial, combinations.front().first, latest}, error)) return false;
    }
    return true;
}

} // namespace orders
