#include "yarn/stock/stock_check.h"

#include <map>

#include "app/area_checks.h"
#include "db/db_session.h"
#include "yarn/stock/stock_as_of.h"

namespace yarn {
namespace {

// How a server plans a kind's statement (SQLite has no such choice). Under the case-blind
// collation a hashed key is first turned into its collation key, which the planner does not
// weigh: grouping the year's receipt or issue rows by their lines' seven or eight keys costs
// two to three times more hashed than sorted, and so does the receipt rows' test for their line.
// The issued boxes' test for theirs keeps its hash: merged, its inner side estimated at one row
// was read once per box (52 s at the volume year).
enum class Plan { AsChosen, SortedGroups, Merged };

struct Check {
    const char* kind;
    QString sql; // rows of key and detail
    Plan plan = Plan::AsChosen;
};

// The weight a box should have: its latest re-receipt's, else its birth row's.
const char* kExpectedWeight =
    "COALESCE((SELECT TOP 1 C.BOX_KG FROM MK_CHULGO_LOG C WHERE C.BARCODE = S.BARCODE AND C.OUT_GUBUN = '5' "
    "ORDER BY C.CHULGO_DATE DESC, C.PAPER_NO DESC), (SELECT MAX(R.BOX_KG) FROM MK_IPGO_LOG R WHERE R.BARCODE = S.BARCODE "
    "AND R.GUBUN IN ('1', '3')))";

// An issue row and the line (D) under its header (H) it was issued on.
const char* kIssueLineOfRow = "H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE AND H.PO_NO = L.PO_NO AND "
                              "H.COM_CODE = L.COM_CODE AND D.YARN_CODE = L.YARN_CODE AND D.LOT_NO = L.LOT_NO AND "
                              "D.CG_CODE = L.CG_CODE AND D.BL_CODE = L.BL_CODE";
const char* kCountOfIssueLine = "N.PAPER_NO = D.PAPER_NO AND N.CHULGO_DATE = D.OUT_DATE AND "
                                "N.PO_NO = D.PO_NO AND N.COM_CODE = D.COM_CODE AND N.YARN_CODE = D.YARN_CODE AND "
                                "N.LOT_NO = D.LOT_NO AND N.CG_CODE = D.CG_CODE AND N.BL_CODE = D.BL_CODE";

// The kinds read from the box balances, in the order they are reported among the others.
const char* kUnexplained = "재고에 있으나 기록으로 설명되지 않는 박스";
const char* kMissing = "기록상 재고이나 재고에 없는 박스";
const char* kUnbalanced = "들어오고 나간 기록이 맞지 않는 박스";
const char* kNoOutRow = "나간 박스의 보관 행 없음";

std::vector<Check> checks()
{
    return {
        {kUnexplained, {}},
        {kMissing, {}},
        {kUnbalanced, {}},
        {"중량이 기록과 다른 박스",
         QStringLiteral("SELECT S.BARCODE, CONVERT(VARCHAR(20), ROUND(S.YARN_KG, 2)) + ' <> ' + CONVERT(VARCHAR(20), ROUND(%1, 2)) "
                        "FROM MK_BLOCKSTATUS S WHERE S.YARN_KG < 0 OR ABS(S.YARN_KG - %1) > 0.005 ORDER BY S.BARCODE")
             .arg(QLatin1String(kExpectedWeight))},
        {"재고에 있는 박스의 출고 보관 행",
         QStringLiteral("SELECT O.BARCODE, O.OUT_LOG + ' ' + O.OUT_GUBUN + ' ' + COALESCE(O.OUT_PAPER_NO, '') FROM MK_BLOCKSTATUS_OUT O "
                        "WHERE EXISTS (SELECT 1 FROM MK_BLOCKSTATUS S WHERE S.BARCODE = O.BARCODE) ORDER BY O.BARCODE")},
        {kNoOutRow, {}},
        {"없는 블럭의 박스",
         QStringLiteral("SELECT S.BARCODE, COALESCE(S.CG_CODE, '') + ' ' + COALESCE(S.BL_CODE, '') FROM MK_BLOCKSTATUS S "
                        "WHERE NOT EXISTS (SELECT 1 FROM MK_BLOCK K WHERE K.CG_CODE = S.CG_CODE AND K.BL_CODE = S.BL_CODE) "
                        "ORDER BY S.BARCODE")},
        {"짝이 없는 전환 기록",
         QStringLiteral("SELECT A.BARCODE, 'LOG_CNT=' + CONVERT(VARCHAR(10), A.LOG_CNT) FROM MK_IPGO_LOG A WHERE A.GUBUN = '4' "
                        "AND NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG P WHERE P.BARCODE = A.BARCODE AND P.GUBUN = '4' AND "
                        "((A.BOX_KG < 0 AND P.LOG_CNT = A.LOG_CNT + 1 AND P.BOX_KG >= 0) OR "
                        "(A.BOX_KG >= 0 AND P.LOG_CNT = A.LOG_CNT - 1 AND P.BOX_KG < 0))) ORDER BY A.BARCODE, A.LOG_CNT")},
        // A receipt line holds the boxes and kilograms of its receipt rows, and every receipt row
        // has its line.
        // Weights are shown at the columns' two decimals (a server's sum of reals would show
        // 37.540000000000006).
        {"입고 내역과 박스 기록이 다른 줄",
         QStringLiteral(
             "SELECT D.IPHA_NO + ' ' + D.IPHA_DATE + ' ' + D.YARN_CODE + ' ' + CONVERT(VARCHAR(10), D.WS_SERL) + ' ' + D.LOT_NO "
             "+ ' ' + D.CG_CODE + ' ' + D.BL_CODE, CONVERT(VARCHAR(20), D.BOX_SUM) + '/' + CONVERT(VARCHAR(20), ROUND(D.YARN_KG, 2)) + ' <> ' "
             "+ CONVERT(VARCHAR(20), COALESCE(G.BOXES, 0)) + '/' + CONVERT(VARCHAR(20), ROUND(COALESCE(G.KG, 0), 2)) "
             "FROM MK_YARN_IPHA D LEFT JOIN (SELECT IPHA_NO, IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
             "COUNT(*) AS BOXES, SUM(BOX_KG) AS KG FROM MK_IPGO_LOG WHERE GUBUN = '1' AND LOG_CNT = 1 "
             "GROUP BY IPHA_NO, IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE) G ON G.IPHA_NO = D.IPHA_NO "
             "AND G.IPGO_DATE = D.IPHA_DATE AND G.YARN_CODE = D.YARN_CODE AND G.WS_SERL = D.WS_SERL AND G.LOT_NO = D.LOT_NO "
             "AND G.CG_CODE = D.CG_CODE AND G.BL_CODE = D.BL_CODE WHERE COALESCE(D.TRANS_YN, 'N') = 'N' "
             "AND (COALESCE(G.BOXES, 0) <> COALESCE(D.BOX_SUM, 0) OR ABS(COALESCE(G.KG, 0) - COALESCE(D.YARN_KG, 0)) > 0.005) "
             "ORDER BY D.IPHA_NO, D.IPHA_DATE"),
         Plan::SortedGroups},
        // A receipt row without a receipt number is opening stock (fnOpeningStockRows).
        {"입고 내역이 없는 입고 박스",
         QStringLiteral("SELECT R.BARCODE, COALESCE(R.IPHA_NO, '') + ' ' + COALESCE(R.IPGO_DATE, '') FROM MK_IPGO_LOG R "
                        "WHERE R.GUBUN = '1' AND R.LOG_CNT = 1 AND COALESCE(R.IPHA_NO, '') <> '' AND NOT EXISTS (SELECT 1 FROM MK_YARN_IPHA D WHERE "
                        "D.IPHA_NO = R.IPHA_NO AND D.IPHA_DATE = R.IPGO_DATE AND D.YARN_CODE = R.YARN_CODE AND "
                        "D.WS_SERL = R.WS_SERL AND D.LOT_NO = R.LOT_NO AND D.CG_CODE = R.CG_CODE AND D.BL_CODE = R.BL_CODE) "
                        "ORDER BY R.BARCODE"),
         Plan::Merged},
        // Every box issued to a machine lies on a line of its issue document (paper, date and
        // style on the header; yarn, lot and block on the line), and the lines of such a key
        // (one per machine) hold as many boxes as were issued under it.
        {"투입 내역이 없는 투입 박스",
         QStringLiteral("SELECT L.BARCODE, L.PAPER_NO + ' ' + L.CHULGO_DATE FROM MK_CHULGO_LOG L WHERE L.OUT_GUBUN = '0' "
                        "AND NOT EXISTS (SELECT 1 FROM MK_INPUT_PAPER H INNER JOIN MK_YI_CONTENT D ON D.PAPER_NO = H.PAPER_NO "
                        "AND D.OUT_DATE = H.OUT_DATE AND D.PO_NO = H.PO_NO AND D.COM_CODE = H.COM_CODE WHERE %1) "
                        "ORDER BY L.BARCODE")
             .arg(QLatin1String(kIssueLineOfRow))},
        // The issued boxes are counted once per key and joined to the lines' sums, rather than
        // counted by a subquery per line, once for the test and again for the text.
        {"투입 박스 수가 기록과 다른 줄",
         QStringLiteral("SELECT D.PAPER_NO + ' ' + D.OUT_DATE + ' ' + D.PO_NO + ' ' + D.COM_CODE + ' ' + D.YARN_CODE + ' ' + "
                        "D.LOT_NO + ' ' + D.CG_CODE + ' ' + D.BL_CODE, CONVERT(VARCHAR(20), D.BOXES) + ' <> ' + "
                        "CONVERT(VARCHAR(20), COALESCE(N.BOXES, 0)) FROM (SELECT PAPER_NO, OUT_DATE, "
                        "PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, SUM(BOX_CNT) AS BOXES FROM MK_YI_CONTENT "
                        "GROUP BY PAPER_NO, OUT_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) D "
                        "LEFT JOIN (SELECT PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, "
                        "COUNT(*) AS BOXES FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' GROUP BY PAPER_NO, CHULGO_DATE, PO_NO, "
                        "COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) N ON %1 "
                        "WHERE D.BOXES <> COALESCE(N.BOXES, 0) "
                        "ORDER BY D.PAPER_NO, D.OUT_DATE, D.PO_NO, D.COM_CODE, D.YARN_CODE, D.LOT_NO, D.CG_CODE, D.BL_CODE")
             .arg(QLatin1String(kCountOfIssueLine)),
         Plan::SortedGroups},
    };
}

// Every change of a box in stock has its log or history row: the block and order the logs and
// histories give the box (its stock as of the last day) are those of its stock row.
Check unexplainedChanges(db::DbSession& db)
{
    QStringList differ, shown;
    for (const char* c : {"CG_CODE", "BL_CODE", "COM_CODE", "PO_NO", "YARN_CODE"}) {
        differ << QStringLiteral("COALESCE(S.%1, '') <> COALESCE(A.%1, '')").arg(QLatin1String(c));
        shown << QStringLiteral("COALESCE(S.%1, '')").arg(QLatin1String(c));
    }
    differ << QStringLiteral("COALESCE(S.WS_SERL, -1) <> COALESCE(A.WS_SERL, -1)");
    QStringList expected = shown;
    expected.replaceInStrings(QStringLiteral("S."), QStringLiteral("A."));
    return {"블럭이나 주문이 기록과 다른 박스",
            QStringLiteral("SELECT S.BARCODE, %1 + ' <> ' + %2 FROM MK_BLOCKSTATUS S JOIN (%3) A ON A.BARCODE = S.BARCODE "
                           "WHERE %4 ORDER BY S.BARCODE")
                .arg(shown.join(QStringLiteral(" + ' ' + ")), expected.join(QStringLiteral(" + ' ' + ")),
                     fnStockAsOfSql(db, QStringLiteral("9999/12/31")), differ.join(QStringLiteral(" OR "))),
            Plan::SortedGroups};
}

// The four kinds that compare a box's balance of moves with its stock rows, read in one pass:
// the balance of every box is the costliest part of the check and is counted once. Every box
// with moves or a stock row, ordered by box: its balance (0 for none), whether it is in stock,
// has its birth row, has its row kept out, and has moves at all. Its moves, its stock row and its
// row kept out are counted in one grouping, rather than each box's rows looked up one by one, and
// only the boxes that are not plainly sound are sent: in stock once with its birth row, or out
// with its row kept out.
bool balanceFindings(db::DbSession& db, std::map<QString, std::vector<StockFinding>>* byKind, QString* error)
{
    const QString sql = QStringLiteral(
        "SELECT X.BARCODE, SUM(X.M) AS BALANCE, MAX(X.HELD) AS HELD, MAX(X.BORN) AS BORN, MAX(X.KEPT) AS KEPT, MAX(X.LOGGED) AS LOGGED "
        "FROM (SELECT V.BARCODE, V.M, 0 AS HELD, V.BORN, 0 AS KEPT, 1 AS LOGGED FROM (%1) V "
        "UNION ALL SELECT BARCODE, 0, 1, 0, 0, 0 FROM MK_BLOCKSTATUS "
        "UNION ALL SELECT BARCODE, 0, 0, 0, 1, 0 FROM MK_BLOCKSTATUS_OUT) X GROUP BY X.BARCODE "
        "HAVING NOT ((MAX(X.HELD) = 1 AND SUM(X.M) = 1 AND MAX(X.BORN) = 1) OR (MAX(X.HELD) = 0 AND SUM(X.M) = 0 AND MAX(X.KEPT) = 1)) "
        "ORDER BY X.BARCODE")
                            .arg(fnBoxMovesSql({}));
    if (!db.OpenResult(sql)) {
        *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        const QString box = db.GData(0).trimmed();
        const qlonglong balance = db.GData(1).toLongLong();
        const bool held = db.GData(2).toInt() == 1, born = db.GData(3).toInt() == 1, kept = db.GData(4).toInt() == 1,
                   logged = db.GData(5).toInt() == 1;
        const QString shown = QStringLiteral("BALANCE=") + QString::number(balance);
        auto add = [&](const char* kind, const QString& detail) {
            (*byKind)[QString::fromUtf8(kind)].push_back({QString::fromUtf8(kind), box, detail});
        };
        if (held && (balance != 1 || !born)) add(kUnexplained, shown);
        if (logged && balance == 1 && !held) add(kMissing, {});
        if (logged && balance != 0 && balance != 1) add(kUnbalanced, shown);
        if (logged && balance == 0 && !kept) add(kNoOutRow, {});
    }
    db.MClose();
    return true;
}

} // namespace

// The kinds after the one that closes the pass over the box balances (kNoOutRow), each a part of
// its own; the first part is that pass and the kinds up to it, which read the same boxes.
int fnCheckStockParts()
{
    const std::vector<Check> all = checks();
    std::size_t noOutRow = 0;
    while (noOutRow < all.size() && QLatin1String(all[noOutRow].kind) != QLatin1String(kNoOutRow)) ++noOutRow;
    // checks() lacks the changes' kind, which goes before kNoOutRow: the part count is the same.
    return 1 + int(all.size() - noOutRow - 1);
}

bool fnCheckStockPart(db::DbSession& db, int part, std::vector<StockFinding>* findings, QString* error)
{
    std::vector<Check> all = checks();
    all.insert(all.begin() + 4, unexplainedChanges(db));
    std::size_t noOutRow = 0;
    while (noOutRow < all.size() && QLatin1String(all[noOutRow].kind) != QLatin1String(kNoOutRow)) ++noOutRow;
    const std::size_t from = part == 0 ? 0 : noOutRow + std::size_t(part), to = part == 0 ? noOutRow + 1 : from + 1;
    if (part < 0 || from >= all.size()) return true;
    std::map<QString, std::vector<StockFinding>> fromBalances;
    // The pass over the box balances reads the boxes' moves in box order from their indexes and
    // merges them, where a server would hash every move of the year. The documents' kinds keep the
    // server's hashing: without it the issued boxes' test for their issue line (an anti-join whose
    // inner side the server estimates at one row) went through the year's lines once per box, 90 s.
    if (part == 0 && !app::fnWithoutHashing(db, [&] { return balanceFindings(db, &fromBalances, error); })) return false;
    for (std::size_t i = from; i < to && i < all.size(); ++i) {
        const Check& c = all[i];
        if (c.sql.isEmpty()) {
            const auto& found = fromBalances[QString::fromUtf8(c.kind)];
            findings->insert(findings->end(), found.begin(), found.end());
            continue;
        }
        const auto read = [&] {
            return app::fnCheckRows(
                db, c.sql, {}, [&](db::DbSession& r) { findings->push_back({QString::fromUtf8(c.kind), r.GData(0).trimmed(), r.GData(1).trimmed()}); },
                error);
        };
        if (!(c.plan == Plan::Merged ? app::fnWithoutHashing(db, read) : c.plan == Plan::SortedGroups ? app::fnWithoutHashedGroups(db, read) : read()))
            return false;
    }
    return true;
}

bool fnCheckStock(db::DbSession& db, std::vector<StockFinding>* findings, QString* error)
{
    for (int part = 0; part < fnCheckStockParts(); ++part)
        if (!fnCheckStockPart(db, part, findings, error)) return false;
    return true;
}

} // namespace yarn
