// The queries and saves as the years pile up: the demo's year at 1, 3 and 10 times its yarn boxes
// a day, its styles and its samples a month (every other area's demo as it is), written through
// the same statements the screens write, on SQLite or on a server. Each measure runs five times
// and prints its median beside the median of plain SQL written by hand for the same rows (the
// rows are compared), the ratio of the two and the growth from the smallest volume to the
// largest. The query screens' measures (KNTQ0110, KNTI0205_1) time the screen's query and fill
// and print the process's resident growth over one fill on a screen opened afresh: its peak and
// what the filled screen still holds.
//
//   KNT_BENCH_VOLUMES=1,3,10        the volumes (default 1,3,10)
//   KNT_BENCH_ONLY=stock-today,...  only these measures
//   KNT_BENCH_PG=postgresql://...   on this server (a database per volume, knt_mill_N, kept) instead of SQLite
//   KNT_BENCH_VOLUME_DIR=DIR        keeps the SQLite files there and uses them again
//   KNT_BENCH_RUNS=5                runs per measure
//   KNT_BENCH_BEFORE=1              the out-log's box index as it was before (the box alone), for
//                                   the figures before it took the kind and date
// Under valgrind --tool=callgrind --collect-atstart=no each measure runs once with collection on and
// dumps its counts under its own name (callgrind_annotate the dumps for the instructions).
#include <libpq-fe.h>
#include <sqlite3.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "app/area.h"
#include "app/demo_data.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/screen.h"
#include "app/printing/report_run.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "areas/area_list.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "data/dates.h"
#include "data/order_date.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "db/sql/translator.h"
#include "gridtools/stock_subtotals.h"
#include "orders/orders.h"
#include "orders/worksheets/KNTQ0111.h"
#include "orders/style_memo.h"
#include "queries/common/conditions.h"
#include "queries/production/KNTQ0304.h"
#include "queries/production/KNTQ0306.h"
#include "queries/fabric/KNTQ0103.h"
#include "queries/fabric/KNTQ03051.h"
#include "queries/fabric/KNTQ0107.h"
#include "orders/round_memo.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "reports/common/org_level.h"
#include "reports/orders/combo_need_report.h"
#include "reports/orders/order_day_report.h"
#include "reports/orders/order_union_report.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"
#include "queries/yarn/progress/yarn_progress.h"
#include "gridtools/progress_box.h"
#include "queries/yarn/receipts/KNTQ0203.h"
#include "queries/yarn/issues/KNTQ0210_2.h"
#include "issue_return_sql.h"
#include "receipt_return_sql.h"
#include "samples/samples.h"
#include "samples/tracking/KNTI0205_1.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "queries/yarn/receipts/KNTQ0201_2.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "yarn/stock/box_columns.h"
#include "yarn/box_numbers.h"
#include "yarn/demo.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stock_check.h"
#include "yarn/stock/stock_queries.h"
#include "yarn/yarn.h"

namespace {

using Rows = QStringList;

QString cell(QString v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d, 'g', 12) : v.trimmed(); // sums of doubles differ in their last digits by the order they are added in
}

Rows sessionRows(db::DbSession& s)
{
    Rows out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int i = 0; i < s.FieldCount(); ++i) f << cell(s.GData(i));
        out << f.join(QLatin1Char('|'));
    }
    s.MClose();
    return out;
}

struct Store {
    std::shared_ptr<db::Connection> conn;
    std::unique_ptr<db::DbSession> session;
    QString database; // the file or the server URI, for the screens' own connection
};

// Plain SQL of the backend itself, past the dialect's translation.
Rows nativeRows(db::Connection& c, const QString& sql)
{
    Rows out;
    if (c.isServer()) {
        PGresult* r = PQexec(c.server()->handle(), sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) std::fprintf(stderr, "baseline: %s\n", PQresultErrorMessage(r));
        for (int row = 0; row < PQntuples(r); ++row) {
            QStringList f;
            for (int i = 0; i < PQnfields(r); ++i) f << cell(QString::fromUtf8(PQgetvalue(r, row, i)));
            out << f.join(QLatin1Char('|'));
        }
        PQclear(r);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c.handle(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(c.handle()));
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        QStringList f;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            f << cell(t ? QString::fromUtf8(t) : QString());
        }
        out << f.join(QLatin1Char('|'));
    }
    sqlite3_finalize(st);
    return out;
}

void native(db::Connection& c, const QString& sql)
{
    try {
        c.execNative(sql.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_volume: %s\n", e.what());
    }
}

QString day(int back) { return platform::Clock::today().addDays(-back).toString(QStringLiteral("yyyy/MM/dd")); }

// A database made by this program (on SQLite; the same server database on a server).
std::shared_ptr<db::Connection> freshDatabase()
{
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("fresh.db"));
    std::string error;
    const QByteArray pg = qgetenv("KNT_BENCH_PG");
    auto c = pg.isEmpty() ? db::Connection::open(file.toStdString(), &error, {}, {}, true)
                          : db::Connection::openServer(QString::fromUtf8(pg).replace(QStringLiteral("/postgres?"), QStringLiteral("/knt_mill_1?")).toStdString(), {}, &error);
    static bool made = false;
    if (!made) {
        made = true;
        if (!pg.isEmpty()) c->execNative("DELETE FROM knt_schema_version WHERE part = 'db'"); // upgraded once, recording its digest
        db::applySchema(*c);
    }
    return c;
}

// The month before this one, as the issue correction screen is asked for it.
QString monthStart()
{
    const QDate m = platform::Clock::today().addMonths(-1);
    return QDate(m.year(), m.month(), 1).toString(QStringLiteral("yyyy/MM/dd"));
}
QString monthEnd()
{
    const QDate m = platform::Clock::today().addMonths(-1);
    return QDate(m.year(), m.month(), m.daysInMonth()).toString(QStringLiteral("yyyy/MM/dd"));
}

// The stock of a date by hand: every box's balance of moves up to it, and each box's latest
// re-receipt, block move, customer conversion and internal conversion up to it by a window.
QString stockBaseline(const QString& d)
{
    const QString latest = QStringLiteral("(SELECT * FROM (SELECT T.*, ROW_NUMBER() OVER (PARTITION BY T.BARCODE ORDER BY %2) AS RN "
                                          "FROM %1 T WHERE %3) Z WHERE Z.RN = 1)");
    const QString q = QLatin1Char('\'') + d + QLatin1Char('\'');
    const QString entry = QStringLiteral("COALESCE(B.CHULGO_DATE, R.IPGO_DATE)");
    const QString internal = QStringLiteral("I.BARCODE IS NOT NULL AND (K.BARCODE IS NULL OR I.CHANGE_DATE > K.IPGO_DATE "
                                            "OR (I.CHANGE_DATE = K.IPGO_DATE AND I.INS_DATE >= K.INS_DATE))");
    auto order = [&](const char* ic, const char* c, const char* rc) {
        return QStringLiteral("CASE WHEN %1 THEN I.%2 WHEN K.BARCODE IS NOT NULL THEN K.%3 WHEN B.BARCODE IS NOT NULL THEN B.%4 "
                              "ELSE R.%3 END")
            .arg(internal, QLatin1String(ic), QLatin1String(c), QLatin1String(rc));
    };
    QStringList select;
    for (const QString& c : yarn::fnBoxColumns()) {
        QString e = QStringLiteral("R.") + c;
        if (c == QLatin1String("CG_CODE")) e = QStringLiteral("COALESCE(M.C_CG_CODE, B.CG_CODE, R.CG_CODE)");
        else if (c == QLatin1String("BL_CODE")) e = QStringLiteral("COALESCE(M.C_BL_CODE, B.BL_CODE, R.BL_CODE)");
        else if (c == QLatin1String("PO_NO")) e = order("C_PO_NO", "PO_NO", "PO_NO");
        else if (c == QLatin1String("COM_CODE")) e = order("C_COM_CODE", "COM_CODE", "COM_CODE");
        else if (c == QLatin1String("YARN_CODE")) e = order("C_YARN_CODE", "YARN_CODE", "YARN_CODE");
        else if (c == QLatin1String("WS_SERL")) e = order("C_WS_SERL", "WS_SERL", "IPGO_WS_SERL");
        else if (c == QLatin1String("IPHA_NO") || c == QLatin1String("IPGO_DATE") || c == QLatin1String("BODY_GUBUN"))
            e = QStringLiteral("CASE WHEN K.BARCODE IS NOT NULL THEN K.%1 WHEN B.BARCODE IS NOT NULL THEN B.%1 ELSE R.%1 END").arg(c);
        else if (c == QLatin1String("YARN_KG")) e = QStringLiteral("COALESCE(B.BOX_KG, R.BOX_KG)");
        select << e + QStringLiteral(" AS ") + c;
    }
    return QStringLiteral("SELECT ") + select.join(QStringLiteral(", "))
        + QStringLiteral(" FROM (SELECT X.BARCODE FROM (SELECT BARCODE, CASE WHEN GUBUN = '5' THEN -1 ELSE 1 END AS M FROM MK_IPGO_LOG "
                         "WHERE GUBUN IN ('1', '3', '5') AND IPGO_DATE <= %1 UNION ALL SELECT BARCODE, CASE WHEN OUT_GUBUN = '5' THEN 1 "
                         "ELSE -1 END FROM MK_CHULGO_LOG WHERE OUT_GUBUN IN ('0', '1', '4', '5') AND CHULGO_DATE <= %1) X "
                         "GROUP BY X.BARCODE HAVING SUM(X.M) = 1) S JOIN MK_IPGO_LOG R ON R.BARCODE = S.BARCODE AND R.GUBUN IN ('1', '3') "
                         "AND R.IPGO_DATE <= %1")
              .arg(q)
        + QStringLiteral(" LEFT JOIN %1 B ON B.BARCODE = R.BARCODE")
              .arg(latest.arg(QStringLiteral("MK_CHULGO_LOG"), QStringLiteral("T.CHULGO_DATE DESC, T.PAPER_NO DESC"),
                              QStringLiteral("T.OUT_GUBUN = '5' AND T.CHULGO_DATE <= ") + q))
        + QStringLiteral(" LEFT JOIN %1 M ON M.BARCODE = R.BARCODE AND M.CHANGE_DATE >= %2")
              .arg(latest.arg(QStringLiteral("MK_BLOCK_CONV"), QStringLiteral("T.CHANGE_DATE DESC"), QStringLiteral("T.CHANGE_DATE <= ") + q),
                   entry)
        + QStringLiteral(" LEFT JOIN %1 K ON K.BARCODE = R.BARCODE AND K.IPGO_DATE >= %2")
              .arg(latest.arg(QStringLiteral("MK_IPGO_LOG"), QStringLiteral("T.LOG_CNT DESC"),
                              QStringLiteral("T.GUBUN = '4' AND T.BOX_KG >= 0 AND T.IPGO_DATE <= ") + q),
                   entry)
        + QStringLiteral(" LEFT JOIN %1 I ON I.BARCODE = R.BARCODE AND I.CHANGE_DATE >= %2")
              .arg(latest.arg(QStringLiteral("MK_SCONVERSION_LOG"), QStringLiteral("T.CHANGE_DATE DESC"),
                              QStringLiteral("T.CHANGE_DATE <= ") + q),
                   entry);
}

// Faults of most kinds the stock check looks for, planted inside the measure's transaction (both
// sides see the same store): a stock row nothing explains, a box in stock by its moves without a
// stock row, a gone box without its kept row, an issue line counting one box too many, a box
// without its birth row, a box in stock with another weight and another block.
QStringList checkPlants(Store& st)
{
    auto one = [&](const QString& sql) {
        st.session->OpenResult(sql);
        const QString v = st.session->GData(0).trimmed();
        st.session->MClose();
        return v;
    };
    const QString held = one(QStringLiteral("SELECT MIN(BARCODE) FROM MK_BLOCKSTATUS"));
    const QString last = one(QStringLiteral("SELECT MAX(BARCODE) FROM MK_BLOCKSTATUS"));
    const QString gone = one(QStringLiteral("SELECT MIN(BARCODE) FROM MK_BLOCKSTATUS_OUT"));
    const QString other = one(QStringLiteral("SELECT MIN(BARCODE) FROM MK_BLOCKSTATUS WHERE BARCODE > %1").arg(fnSqlStr(held)));
    return {QStringLiteral("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES ('19990101001-0001', '01', 'A-01', 1)"),
            QStringLiteral("DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = %1").arg(fnSqlStr(held)),
            QStringLiteral("DELETE FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = %1").arg(fnSqlStr(gone)),
            QStringLiteral("UPDATE MK_YI_CONTENT SET BOX_CNT = BOX_CNT + 1 WHERE PAPER_NO = (SELECT MIN(PAPER_NO) FROM MK_YI_CONTENT)"),
            QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE GUBUN = '1' AND BARCODE = %1").arg(fnSqlStr(last)),
            QStringLiteral("UPDATE MK_BLOCKSTATUS SET YARN_KG = YARN_KG + 1, BL_CODE = 'ZZ-99' WHERE BARCODE = %1").arg(fnSqlStr(other))};
}

// The stock check by hand, kind by kind in the check's order, each in the backend's own SQL: the
// four kinds of the box balance in one statement over the balance grouped once, a box's latest
// re-receipt by a window, the stock of the last day by the hand-written stock of a date; the other
// kinds as the check writes them. Rows of kind and key.
Rows checkBaseline(Store& st)
{
    const QString balance = yarn::fnBoxBalanceSql({});
    const QString born = QStringLiteral("EXISTS (SELECT 1 FROM MK_IPGO_LOG R WHERE R.BARCODE = S.BARCODE AND R.GUBUN IN ('1', '3'))");
    QStringList differ;
    for (const char* c : {"CG_CODE", "BL_CODE", "COM_CODE", "PO_NO", "YARN_CODE"})
        differ << QStringLiteral("COALESCE(S.%1, '') <> COALESCE(A.%1, '')").arg(QLatin1String(c));
    differ << QStringLiteral("COALESCE(S.WS_SERL, -1) <> COALESCE(A.WS_SERL, -1)");
    const QString issueKey = QStringLiteral("D.PAPER_NO || ' ' || D.OUT_DATE || ' ' || D.PO_NO || ' ' || D.COM_CODE || ' ' || D.YARN_CODE "
                                            "|| ' ' || D.LOT_NO || ' ' || D.CG_CODE || ' ' || D.BL_CODE");
    const std::pair<const char*, QString> kinds[] = {
        {"재고에 있으나 기록으로 설명되지 않는 박스", {}},
        {"기록상 재고이나 재고에 없는 박스", {}},
        {"들어오고 나간 기록이 맞지 않는 박스", {}},
        {"중량이 기록과 다른 박스",
         QStringLiteral("SELECT S.BARCODE, S.YARN_KG, COALESCE(C.BOX_KG, R.KG) FROM MK_BLOCKSTATUS S "
                        "LEFT JOIN (SELECT BARCODE, BOX_KG, ROW_NUMBER() OVER (PARTITION BY BARCODE ORDER BY CHULGO_DATE DESC, "
                        "PAPER_NO DESC) AS RN FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5') C ON C.BARCODE = S.BARCODE AND C.RN = 1 "
                        "LEFT JOIN (SELECT BARCODE, MAX(BOX_KG) AS KG FROM MK_IPGO_LOG WHERE GUBUN IN ('1', '3') GROUP BY BARCODE) R "
                        "ON R.BARCODE = S.BARCODE WHERE S.YARN_KG < 0 OR ABS(S.YARN_KG - COALESCE(C.BOX_KG, R.KG)) > 0.005 "
                        "ORDER BY S.BARCODE")},
        {"블럭이나 주문이 기록과 다른 박스",
         QStringLiteral("SELECT S.BARCODE, A.CG_CODE, A.BL_CODE FROM MK_BLOCKSTATUS S JOIN (%1) A ON A.BARCODE = S.BARCODE "
                        "WHERE %2 ORDER BY S.BARCODE").arg(stockBaseline(QStringLiteral("9999/12/31")), differ.join(QStringLiteral(" OR ")))},
        {"재고에 있는 박스의 출고 보관 행",
         QStringLiteral("SELECT O.BARCODE, O.OUT_LOG, O.OUT_GUBUN, O.OUT_PAPER_NO FROM MK_BLOCKSTATUS_OUT O JOIN MK_BLOCKSTATUS S "
                        "ON S.BARCODE = O.BARCODE ORDER BY O.BARCODE")},
        {"나간 박스의 보관 행 없음", {}},
        {"없는 블럭의 박스",
         QStringLiteral("SELECT S.BARCODE, S.CG_CODE, S.BL_CODE FROM MK_BLOCKSTATUS S LEFT JOIN MK_BLOCK K ON K.CG_CODE = S.CG_CODE "
                        "AND K.BL_CODE = S.BL_CODE WHERE K.CG_CODE IS NULL ORDER BY S.BARCODE")},
        {"짝이 없는 전환 기록",
         QStringLiteral("SELECT A.BARCODE, A.LOG_CNT FROM MK_IPGO_LOG A WHERE A.GUBUN = '4' AND NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG P "
                        "WHERE P.BARCODE = A.BARCODE AND P.GUBUN = '4' AND ((A.BOX_KG < 0 AND P.LOG_CNT = A.LOG_CNT + 1 AND P.BOX_KG >= 0) "
                        "OR (A.BOX_KG >= 0 AND P.LOG_CNT = A.LOG_CNT - 1 AND P.BOX_KG < 0))) ORDER BY A.BARCODE, A.LOG_CNT")},
        {"입고 내역과 박스 기록이 다른 줄",
         QStringLiteral("SELECT D.IPHA_NO || ' ' || D.IPHA_DATE || ' ' || D.YARN_CODE || ' ' || CAST(D.WS_SERL AS VARCHAR(10)) || ' ' "
                        "|| D.LOT_NO || ' ' || D.CG_CODE || ' ' || D.BL_CODE, D.BOX_SUM, D.YARN_KG, G.BOXES, G.KG FROM MK_YARN_IPHA D "
                        "LEFT JOIN (SELECT IPHA_NO, IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, COUNT(*) AS BOXES, "
                        "SUM(BOX_KG) AS KG FROM MK_IPGO_LOG WHERE GUBUN = '1' AND LOG_CNT = 1 GROUP BY IPHA_NO, IPGO_DATE, YARN_CODE, "
                        "WS_SERL, LOT_NO, CG_CODE, BL_CODE) G ON G.IPHA_NO = D.IPHA_NO AND G.IPGO_DATE = D.IPHA_DATE AND G.YARN_CODE = "
                        "D.YARN_CODE AND G.WS_SERL = D.WS_SERL AND G.LOT_NO = D.LOT_NO AND G.CG_CODE = D.CG_CODE AND G.BL_CODE = D.BL_CODE "
                        "WHERE COALESCE(D.TRANS_YN, 'N') = 'N' AND (COALESCE(G.BOXES, 0) <> COALESCE(D.BOX_SUM, 0) OR "
                        "ABS(COALESCE(G.KG, 0) - COALESCE(D.YARN_KG, 0)) > 0.005) ORDER BY D.IPHA_NO, D.IPHA_DATE")},
        {"입고 내역이 없는 입고 박스",
         QStringLiteral("SELECT R.BARCODE, R.IPHA_NO, R.IPGO_DATE FROM MK_IPGO_LOG R WHERE R.GUBUN = '1' AND R.LOG_CNT = 1 AND NOT EXISTS "
                        "(SELECT 1 FROM MK_YARN_IPHA D WHERE D.IPHA_NO = R.IPHA_NO AND D.IPHA_DATE = R.IPGO_DATE AND D.YARN_CODE = "
                        "R.YARN_CODE AND D.WS_SERL = R.WS_SERL AND D.LOT_NO = R.LOT_NO AND D.CG_CODE = R.CG_CODE AND D.BL_CODE = R.BL_CODE) "
                        "ORDER BY R.BARCODE")},
        // The box's line and its header looked for apart (an issued box must match both): the
        // server estimates the line joined to its header at one row by their four shared columns
        // and, asked for both at once, may take a nested loop over every issued box.
        {"투입 내역이 없는 투입 박스",
         QStringLiteral("SELECT L.BARCODE, L.PAPER_NO || ' ' || L.CHULGO_DATE FROM MK_CHULGO_LOG L WHERE L.OUT_GUBUN = '0' AND NOT EXISTS "
                        "(SELECT 1 FROM MK_YI_CONTENT D WHERE D.PAPER_NO = L.PAPER_NO AND D.OUT_DATE = L.CHULGO_DATE AND D.PO_NO = "
                        "L.PO_NO AND D.COM_CODE = L.COM_CODE AND D.YARN_CODE = L.YARN_CODE AND D.LOT_NO = L.LOT_NO AND D.CG_CODE = "
                        "L.CG_CODE AND D.BL_CODE = L.BL_CODE) UNION SELECT L.BARCODE, L.PAPER_NO || ' ' || L.CHULGO_DATE FROM "
                        "MK_CHULGO_LOG L WHERE L.OUT_GUBUN = '0' AND NOT EXISTS (SELECT 1 FROM MK_INPUT_PAPER H WHERE H.PAPER_NO = "
                        "L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE AND H.PO_NO = L.PO_NO AND H.COM_CODE = L.COM_CODE) ORDER BY 1")},
        {"투입 박스 수가 기록과 다른 줄",
         QStringLiteral("SELECT %1, D.BOXES, COALESCE(N.BOXES, 0) FROM (SELECT PAPER_NO, OUT_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, "
                        "CG_CODE, BL_CODE, SUM(BOX_CNT) AS BOXES FROM MK_YI_CONTENT GROUP BY PAPER_NO, OUT_DATE, PO_NO, COM_CODE, "
                        "YARN_CODE, LOT_NO, CG_CODE, BL_CODE) D LEFT JOIN (SELECT PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE, YARN_CODE, "
                        "LOT_NO, CG_CODE, BL_CODE, COUNT(*) AS BOXES FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' GROUP BY PAPER_NO, "
                        "CHULGO_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) N ON N.PAPER_NO = D.PAPER_NO AND "
                        "N.CHULGO_DATE = D.OUT_DATE AND N.PO_NO = D.PO_NO AND N.COM_CODE = D.COM_CODE AND N.YARN_CODE = D.YARN_CODE "
                        "AND N.LOT_NO = D.LOT_NO AND N.CG_CODE = D.CG_CODE AND N.BL_CODE = D.BL_CODE WHERE D.BOXES <> COALESCE(N.BOXES, 0) "
                        "ORDER BY D.PAPER_NO, D.OUT_DATE, D.PO_NO, D.COM_CODE, D.YARN_CODE, D.LOT_NO, D.CG_CODE, D.BL_CODE").arg(issueKey)},
    };
    // The four kinds of the box balance in one statement, the balance grouped once.
    const QString balanceKinds = QStringLiteral(
        "WITH L AS MATERIALIZED %1 "
        "SELECT 0 AS K, S.BARCODE FROM MK_BLOCKSTATUS S LEFT JOIN L ON L.BARCODE = S.BARCODE WHERE COALESCE(L.BALANCE, 0) <> 1 OR NOT %2 "
        "UNION ALL SELECT 1, L.BARCODE FROM L LEFT JOIN MK_BLOCKSTATUS S ON S.BARCODE = L.BARCODE WHERE L.BALANCE = 1 AND S.BARCODE IS NULL "
        "UNION ALL SELECT 2, L.BARCODE FROM L WHERE L.BALANCE NOT IN (0, 1) "
        "UNION ALL SELECT 6, L.BARCODE FROM L LEFT JOIN MK_BLOCKSTATUS_OUT O ON O.BARCODE = L.BARCODE WHERE L.BALANCE = 0 "
        "AND O.BARCODE IS NULL ORDER BY 1, 2").arg(balance, born);
    std::map<int, Rows> fromBalance;
    for (const QString& row : nativeRows(*st.conn, balanceKinds))
        fromBalance[row.section(QLatin1Char('|'), 0, 0).toInt()] << row.section(QLatin1Char('|'), 1, 1);
    Rows out;
    int k = 0;
    for (const auto& [kind, sql] : kinds) {
        const Rows keys = sql.isEmpty() ? fromBalance[k] : nativeRows(*st.conn, sql);
        for (const QString& row : keys) out << QString::fromUtf8(kind) + row.section(QLatin1Char('|'), 0, 0);
        ++k;
    }
    return out;
}

// Runs `check` on the store with the faults planted, and takes them out again.
Rows withCheckPlants(Store& st, const std::function<Rows()>& check)
{
    db::DbSession& s = *st.session;
    const QStringList plants = checkPlants(st);
    s.BeginTrans();
    for (const QString& sql : plants)
        if (!s.ExecuteSql(sql)) std::fprintf(stderr, "plant: %s\n", qPrintable(s.ErrorText()));
    Rows r = check();
    s.RollbackTrans();
    return r;
}

// The block list as it was written before: the style chain for every box, open conditions as
// "(? = '' OR col = ?)".
const char* kBlockListBefore =
    "SELECT A.CG_CODE, A.BL_CODE, RTRIM(A.BL_NAME) AS CGBL_NAME, COUNT(B.BARCODE) AS BOX_CNT, COALESCE(SUM(B.YARN_KG), 0) AS "
    "YARN_KG FROM MK_BLOCK A LEFT JOIN (SELECT A.BARCODE, A.CG_CODE, A.BL_CODE, A.YARN_KG FROM MK_BLOCKSTATUS A"
    " LEFT JOIN MK_YARN_IPHA_MAIN G ON G.IPHA_NO = A.IPHA_NO AND G.IPHA_DATE = A.IPGO_DATE AND G.COM_CODE = A.COM_CODE "
    "AND G.PO_NO = A.PO_NO LEFT JOIN SMP_MAIN H ON H.SMP_NO = G.SMP_NO LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND "
    "Z.COM_CODE = A.COM_CODE LEFT JOIN MK_DIVISION W ON W.BUY_CODE = COALESCE(Z.BUY_CODE, H.BUY_CODE) AND W.DIV_CODE = "
    "COALESCE(Z.DIV_CODE, H.DIV_CODE) LEFT JOIN TCFUSER X ON X.EMP_CODE = COALESCE(Z.EMP_CODE, W.EMP_CODE) WHERE 1 = 1 "
    "AND (? = '' OR A.COM_CODE = ?) AND (? = '' OR A.PO_NO = ?) AND (? = '' OR X.TEAM_CODE = ?) AND (? = '' OR W.BUY_CODE = ?) "
    "AND (? = '' OR W.DIV_CODE = ?)) B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE WHERE 1 = 1 AND (? = '' OR "
    "A.CG_CODE = ?) GROUP BY A.CG_CODE, A.BL_CODE, A.BL_NAME ORDER BY A.CG_CODE, A.BL_CODE";

QStringList volumeStatements(int volume)
{
    QStringList statements;
    for (const app::Area* area : app::fnAreas()) {
        const QLatin1String name(area->name);
        if (name == QLatin1String("orders")) statements << fnDemoOrderVolumeStatements(volume);
        else if (name == QLatin1String("samples")) statements << fnDemoSampleVolumeStatements(volume);
        else if (area->demoData && name != QLatin1String("yarn")) statements << area->demoData();
    }
    return statements << yarn::fnDemoYarnVolumeStatements(volume);
}

Store open(int volume)
{
    Store st;
    std::string error;
    const QByteArray pg = qgetenv("KNT_BENCH_PG");
    bool made = false;
    if (!pg.isEmpty()) {
        auto admin = db::Connection::openServer(pg.toStdString(), {}, &error);
        if (!admin) std::fprintf(stderr, "bench_volume: %s\n", error.c_str()), std::exit(1);
        // A database per volume, kept for the next run once its year is written.
        const std::string name = "knt_mill_" + std::to_string(volume);
        QString uri = QString::fromUtf8(pg);
        uri.replace(QStringLiteral("/postgres?"), QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral("?"));
        std::string ignored;
        if (auto kept = db::Connection::openServer(uri.toStdString(), {}, &ignored)) {
            std::vector<db::ResultSet> rs;
            try {
                kept->server()->query("SELECT COUNT(*) FROM mk_ipgo_log", &rs);
                made = !rs.empty() && rs[0].rowCount() == 1 && db::valueToText(rs[0].value(0, 0)) != "0";
            } catch (const std::exception&) {
            }
            if (made) st.conn = kept;
        }
        st.database = uri;
        if (!made) {
            admin->execNative("DROP DATABASE IF EXISTS " + name);
            admin->execNative("CREATE DATABASE " + name);
            st.conn = db::Connection::openServer(uri.toStdString(), {}, &error);
        }
    } else {
        static QTemporaryDir temp;
        const QString dir = qEnvironmentVariable("KNT_BENCH_VOLUME_DIR", temp.path());
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(QStringLiteral("mill-%1.db").arg(volume));
        made = QFileInfo::exists(file);
        st.database = file;
        st.conn = db::Connection::open(file.toStdString(), &error, {}, {}, true);
    }
    if (!st.conn) std::fprintf(stderr, "bench_volume: %s\n", error.c_str()), std::exit(1);
    st.session = std::make_unique<db::DbSession>(st.conn);
    db::applySchema(*st.conn);
    if (made) return st;
    QElapsedTimer t;
    t.start();
    QString why;
    fnBaseRowsLoad(*st.session, &why);
    st.session->BeginTrans();
    for (const QString& sql : volumeStatements(volume))
        if (!st.session->ExecuteSql(sql)) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(st.session->ErrorText()));
    st.session->CommitTrans();
    // The returns from the floor, by the demo's writer over the issue papers just written.
    int floorReturns = 0;
    if (!fnDemoFloorReturns(*st.session, &why, &floorReturns)) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(why));
    // A server keeps its statistics by itself; the program never analyses an SQLite file.
    if (st.conn->isServer()) native(*st.conn, QStringLiteral("ANALYZE"));
    st.session->OpenResult(QStringLiteral("SELECT (SELECT COUNT(*) FROM MK_IPGO_LOG), (SELECT COUNT(*) FROM MK_CHULGO_LOG), "
                                          "(SELECT COUNT(*) FROM MK_BLOCKSTATUS), (SELECT COUNT(*) FROM MK_JSTYLE), "
                                          "(SELECT COUNT(*) FROM MK_WS_PATTERN), (SELECT COUNT(*) FROM SMP_REQ), (SELECT COUNT(*) FROM MK_JANSA_CONTENT)"));
    std::fprintf(stderr, "volume %dx: %s in-log rows, %s out-log rows, %s boxes in stock, %s styles, %s worksheet combinations, "
                 "%s sample fabrics, %s boxes back from the floor (%lld s to write)\n", volume, qPrintable(st.session->GData(0)), qPrintable(st.session->GData(1)),
                 qPrintable(st.session->GData(2)), qPrintable(st.session->GData(3)), qPrintable(st.session->GData(4)),
                 qPrintable(st.session->GData(5)), qPrintable(st.session->GData(6)), t.elapsed() / 1000);
    st.session->MClose();
    return st;
}

struct Measure {
    const char* name;
    std::function<Rows(Store&)> run;
    std::function<Rows(Store&)> baseline; // empty: none
    // A query screen: `fill` (its query and fill) is timed in place of `run`, which gives the
    // procedure's rows for the comparison once; `open` opens the screen afresh (untimed) before
    // the fill whose resident growth is measured. The rows are compared as sets (rows of equal
    // sort keys may come in either order).
    std::function<void(Store&)> fill = {};
    std::function<void(Store&)> open = {};
};

// A line of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:").
long statusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return 0;
}

// The resident growth over `f` in megabytes: its peak, and what is still held when it returns.
// Freed heap is handed back first, and the peak is reset to the present size.
std::pair<double, double> residentGrowthMb(const std::function<void()>& f)
{
    malloc_trim(0);
    const long before = statusKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    f();
    const long peak = statusKb("VmHWM:");
    malloc_trim(0);
    const long after = statusKb("VmRSS:");
    return {(peak - before) / 1024.0, (after - before) / 1024.0};
}

// The screens run on their own connection to the store's database, as a workstation's; a shell
// with its main window is made once, the connection for each volume.
void shellFor(Store& st)
{
    for (const char* id : {"KNTQ0111", "KNTI0205_1"})
        if (Screen* s = fnScreenInstance(QString::fromLatin1(id))) s->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete std::exchange(gobjConnHolder, nullptr);
    auto* holder = new db::ConnectionHolder();
    holder->Database = st.database;
    if (!holder->Connect()) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(holder->ErrorText())), std::exit(1);
    gobjConnHolder = holder;
    gsUserCode = QStringLiteral("BENCH");
    for (const char* id : {"KNTQ0111", "KNTI0205_1"})
        st.session->ExecuteSql(QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                                              "SELECT 'BENCH', '%1', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                              "WHERE EMP_CODE = 'BENCH' AND PRG_CODE = '%1')").arg(QLatin1String(id)));
    if (!gfrmMain) {
        sbMessages_Init({});
        sbFuncKey_Init();
        gfrmMain = new KNTMAIN;
        gfrmMain->MDIForm_Load();
    }
}

template <class S>
S& screenOf(const char* id, bool fresh)
{
    if (fresh)
        if (Screen* s = fnScreenInstance(QString::fromLatin1(id))) {
            s->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    auto* s = static_cast<S*>(fnScreenLoad(QString::fromLatin1(id)));
    if (!s) std::fprintf(stderr, "bench_volume: %s does not open\n", id), std::exit(1);
    return *s;
}

// KNTQ0111 asked for every worksheet: no condition at all.
KNTQ0111& worksheetScreen(bool fresh)
{
    KNTQ0111& s = screenOf<KNTQ0111>("KNTQ0111", fresh);
    s.FromDate->setText(QString());
    s.ToDate->setText(QString());
    return s;
}

QString yearEnd();

// A requirement log's statements with their values written into the text, sent as the backend's
// own SQL: the same rows, without the procedure around them.
QString withValues(const QString& sql, const std::vector<db::Value>& params)
{
    QString out;
    std::size_t next = 0;
    for (const QChar ch : sql) {
        if (ch != QLatin1Char('?') || next >= params.size()) {
            out += ch;
            continue;
        }
        const db::Value& v = params[next++];
        out += std::holds_alternative<std::string>(v) ? fnSqlStr(QString::fromStdString(std::get<std::string>(v)))
                                                      : QString::fromStdString(db::valueToText(v));
    }
    return out;
}

QStringList requirementLogByHand(const queries::RequirementLogQuery& q)
{
    QStringList out;
    for (const queries::RequirementLogStatement& s : q.before) out << withValues(s.sql, s.params);
    out << withValues(q.sql, q.params);
    return out << q.after;
}

QStringList issueLogValues()
{
    QStringList v(16);
    v[0] = yearEnd();
    v[8] = v[9] = QStringLiteral("1");
    v[15] = QStringLiteral("0");
    return v;
}

QString issueLogExec()
{
    QStringList quoted;
    const QStringList v = issueLogValues();
    for (int i = 0; i < 15; ++i) quoted << fnSqlStr(v[i]);
    return QStringLiteral("EXEC KNTQ0107_10 ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(", 0");
}

QStringList receiptLogValues()
{
    QStringList v(14);
    v[0] = yearEnd();
    return v;
}

QString receiptLogExec()
{
    QStringList quoted;
    for (const QString& x : receiptLogValues()) quoted << fnSqlStr(x);
    return QStringLiteral("EXEC KNTQ0107_7 ") + quoted.join(QStringLiteral(", "));
}

// KNTQ0107_3 for the day with no condition: the all-data question answered Yes.
KNTQ0107_3& issueLogScreen(bool fresh)
{
    KNTQ0107_3& s = screenOf<KNTQ0107_3>("KNTQ0107_3", fresh);
    s.NOWDate->setText(yearEnd());
    s.mode = QString();
    return s;
}

void issueLogFill()
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    KNTQ0107_3& s = issueLogScreen(false);
    s.mode = QString();
    s.Data_Query();
}

// The daily style requirement log of the year's last shipping day, every customer, every other
// condition open: its values, its statement, and its query and fill on the screen.
QString lastShippingDay()
{
    static QString day;
    if (day.isEmpty()) {
        db::DbSession s(gobjConnHolder->Connection());
        s.OpenResult(QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE CHULHA_DATE <= ") + fnSqlStr(yearEnd()));
        day = s.GData(0).trimmed();
        s.MClose();
    }
    return day;
}

QStringList styleLogValues()
{
    QStringList v(15);
    v[0] = lastShippingDay();
    v[3] = QStringLiteral("-1");
    v[7] = QStringLiteral("0");
    return v;
}

QString styleLogExec()
{
    QStringList v = styleLogValues();
    for (int i = 0; i < 15; ++i)
        if (i != 7) v[i] = fnSqlStr(v[i]);
    return QStringLiteral("EXEC KNTQ0107_4 ") + v.join(QStringLiteral(", "));
}

KNTQ0107& styleLogScreen(bool fresh)
{
    KNTQ0107& s = screenOf<KNTQ0107>("KNTQ0107", fresh);
    s.NOWDate->setText(lastShippingDay());
    s.mode = QString();
    return s;
}

void styleLogFill()
{
    platform::ScopedScriptedDialogs dialogs;
    // the all-data question: yes
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    KNTQ0107& s = styleLogScreen(false);
    s.mode = QString();
    s.Data_Query();
}

// KNTI0205_1 over the last year, every status.
KNTI0205_1& trackingScreen(bool fresh)
{
    KNTI0205_1& s = screenOf<KNTI0205_1>("KNTI0205_1", fresh);
    s.cond.FromDate->setText(platform::Clock::today().addYears(-1).toString(QStringLiteral("yyyy/MM/dd")));
    s.cond.CBOSMP_STATUS->setListIndex(0);
    s.cond.CBOSMP_STATUS->Click();
    return s;
}

// KNTQ0201_2 over the last year, every customer and work kind, every sum level; the long-period
// question answered Yes.
KNTQ0201_2& receiptScreen(bool fresh)
{
    static platform::ScriptedDialogs* dialogs = [] {
        auto* d = new platform::ScriptedDialogs;
        platform::Dialogs::install(d);
        return d;
    }();
    KNTQ0201_2& s = screenOf<KNTQ0201_2>("KNTQ0201_2", fresh);
    s.cFromDate->setText(platform::Clock::today().addDays(-364).toString(QStringLiteral("yyyy/MM/dd")));
    s.cToDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    s.TxtCust_CODE->setText(QString());
    s.OPTA->setValue(true);
    dialogs->answerMessage(platform::ID_YES);
    return s;
}

// Every result set of a batch in the screens' dialect, row after row.
// The floor returns of a period by hand (KNTQ0210's rows): the box groups first, their names
// joined to the groups.
const char* const kFloorReturnsByHand =
    "SELECT G.PAPER_NO, C.SNAME, S.STYLE_NO, Y.YARN_NAME, G.LOT_NO, D.SNAME, G.BOX_CNT, G.YARN_KG, M.MACH_NAME, G.IPGO_DATE, "
    "CASE WHEN G.JANSA_YN = 'Y' THEN N'잔사' ELSE N'BOX' END, K.BL_NAME FROM (SELECT A.PAPER_NO, A.IPGO_DATE, A.PO_NO, "
    "A.COM_CODE, B.YARN_CODE, B.LOT_NO, B.IPGO_COM, B.CG_CODE, B.BL_CODE, B.JANSA_YN, B.MACH_CODE, COUNT(*) AS BOX_CNT, "
    "SUM(B.YARN_KG) AS YARN_KG FROM MK_JANSA A JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = "
    "A.IPGO_DATE WHERE A.IPGO_DATE BETWEEN '%1' AND '%2' GROUP BY A.PAPER_NO, A.IPGO_DATE, A.PO_NO, A.COM_CODE, B.YARN_CODE, "
    "B.LOT_NO, B.IPGO_COM, B.CG_CODE, B.BL_CODE, B.JANSA_YN, B.MACH_CODE) G LEFT JOIN TSL15 C ON C.CODE = G.COM_CODE "
    "LEFT JOIN TSL15 D ON D.CODE = G.IPGO_COM LEFT JOIN MK_JSTYLE S ON S.PO_NO = G.PO_NO AND S.COM_CODE = G.COM_CODE "
    "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = G.YARN_CODE LEFT JOIN MK_BLOCK K ON K.CG_CODE = G.CG_CODE AND K.BL_CODE = "
    "G.BL_CODE LEFT JOIN MK_MACHINE M ON M.MACH_CODE = G.MACH_CODE ORDER BY G.IPGO_DATE, G.PAPER_NO, COALESCE(S.STYLE_NO, ''), "
    "G.YARN_CODE, G.LOT_NO, G.BL_CODE, G.JANSA_YN, G.MACH_CODE, G.IPGO_COM, G.CG_CODE";

const char* const kFloorReturnsExec = "EXEC KNTQ0210\r\n'%1','%2',\r\n'','',\r\n'','',\r\n'','','','','',''";

// The yarn receipts of a period by hand (KNTQ0201_2's rows as the screen asks them: by warehouse,
// the boxes split by weight): each line's logged boxes grouped by weight with the names joined
// first, a line without logged boxes keeping its own count and kilograms.
const char* const kReceiptListByHand =
    "SELECT A.IPHA_DATE, COALESCE(CG.CG_NAME, ''), COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), Y.YARN_NAME, B.LOT_NO, "
    "D.SNAME, P.SNAME, B.BRAND, CASE WHEN COUNT(L.BARCODE) = 0 THEN MAX(B.BOX_SUM) ELSE COUNT(L.BARCODE) END, L.BOX_KG, "
    "CASE WHEN COUNT(L.BARCODE) = 0 THEN MAX(B.YARN_KG) ELSE SUM(L.BOX_KG) END FROM MK_YARN_IPHA_MAIN A "
    "JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE "
    "LEFT JOIN MK_IPGO_LOG L ON L.IPHA_NO = B.IPHA_NO AND L.GUBUN = '1' AND L.LOG_CNT = 1 AND L.IPGO_DATE = B.IPHA_DATE "
    "AND L.YARN_CODE = B.YARN_CODE AND L.WS_SERL = B.WS_SERL AND L.LOT_NO = B.LOT_NO AND L.CG_CODE = B.CG_CODE "
    "AND L.BL_CODE = B.BL_CODE LEFT JOIN MK_CHANGGO CG ON CG.CG_CODE = B.CG_CODE LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE "
    "LEFT JOIN TSL15 D ON D.CODE = B.IPGO_COM LEFT JOIN TSL15 P ON P.CODE = B.PASS_COM "
    "LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = B.YARN_CODE "
    "WHERE A.IPHA_DATE BETWEEN '%1' AND '%2' GROUP BY A.IPHA_DATE, A.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.CG_CODE, "
    "B.BL_CODE, CG.CG_NAME, C.SNAME, S.STYLE_NO, Y.YARN_NAME, D.SNAME, P.SNAME, B.BRAND, L.BOX_KG "
    "ORDER BY A.IPHA_DATE, COALESCE(CG.CG_NAME, ''), COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), Y.YARN_NAME, B.LOT_NO, "
    "A.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.CG_CODE, B.BL_CODE, L.BOX_KG";

const char* const kReceiptListExec = "EXEC KNTQ0201_2\r\n'%1','%2','','','','','1','1','','','','','','',''";

// The blocks of the first receipt line of the month, as a click on its row lists them (the line
// looked up once per database, untimed after the first run).
Rows historyBlocks(Store& st)
{
    static std::map<QString, QStringList> keys;
    QStringList& key = keys[st.database];
    if (key.isEmpty()) {
        st.session->OpenResult(QStringLiteral("SELECT M.PO_NO, M.COM_CODE, L.YARN_CODE, L.IPGO_COM, L.LOT_NO, L.IPHA_DATE FROM MK_YARN_IPHA L "
                                              "JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE "
                                              "WHERE L.IPHA_DATE >= '%1' ORDER BY L.IPHA_DATE, L.IPHA_NO")
                                   .arg(monthStart()));
        for (int i = 0; i < 6; ++i) key << st.session->GData(i);
        st.session->MClose();
    }
    st.session->OpenResult(KNTQ0203::fnBlockListStatement(key[0], key[1], key[2], key[3], key[4], key[5]));
    return sessionRows(*st.session);
}

// The yarn issued in a period by hand (KNTQ0211's rows): each line under its paper with its names.
const char* const kIssueLinesByHand =
    "SELECT L.OUT_DATE, RTRIM(C.SNAME), COALESCE(J.STYLE_NO, ''), LTRIM(RTRIM(M.MACH_NAME)), CASE WHEN COALESCE(P.SMP_NO, '') "
    "<> '' THEN T.CLASS_NAME ELSE G.GUBUN_NAME END, Y.YARN_NAME, L.LOT_NO, RTRIM(I.SNAME), L.BRAND, L.BOX_CNT, L.WEIGHT, "
    "RTRIM(B.BL_NAME), COALESCE(U.EMP_KNAME, L.INS_SCODE) FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER P ON P.PAPER_NO = "
    "L.PAPER_NO AND P.OUT_DATE = L.OUT_DATE LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE LEFT JOIN MK_JSTYLE J ON J.PO_NO = "
    "L.PO_NO AND J.COM_CODE = L.COM_CODE LEFT JOIN MK_MACHINE M ON M.MACH_CODE = L.MACH_CODE LEFT JOIN MK_WS_PATTERN G ON "
    "G.PO_NO = P.PO_NO AND G.COM_CODE = P.COM_CODE AND G.WS_SERL = P.WS_SERL AND G.NAME_NO = P.NAME_NO LEFT JOIN TCF011 T "
    "ON T.UPMUGU_CODE = '30' AND T.BULRU_CODE = '20' AND T.CLASS_CODE = P.BODY_GUBUN LEFT JOIN MK_YARN_CODE Y ON "
    "Y.YARN_CODE = L.YARN_CODE LEFT JOIN TSL15 I ON I.CODE = L.IPGO_COM LEFT JOIN MK_BLOCK B ON B.CG_CODE = L.CG_CODE AND "
    "B.BL_CODE = L.BL_CODE LEFT JOIN TCFUSER U ON U.EMP_CODE = L.INS_SCODE WHERE L.OUT_DATE BETWEEN '%1' AND '%2' ORDER BY "
    "L.OUT_DATE, COALESCE(RTRIM(C.SNAME), ''), COALESCE(J.STYLE_NO, ''), L.MACH_CODE, L.PAPER_NO, L.YARN_CODE, L.LOT_NO, "
    "L.BL_CODE";

const char* const kIssueLinesExec =
    " EXEC KNTQ0211\r\n'%1' , '%2' , '' , '' , '' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , "
    "\r\n'' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , '' ";

// The supplier returns of a period by hand (KNTQ0202's rows, every other condition open).
const char* const kReturnsByHand =
    "SELECT B.BANSONG_DATE, C.SNAME, S.STYLE_NO, Y.YARN_NAME, B.LOT_NO, D.SNAME, E.SNAME, B.BRAND, B.BOX_CNT, B.YARN_KG "
    "FROM MK_BANSONG A JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE "
    "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = B.YARN_CODE LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE "
    "LEFT JOIN TSL15 D ON D.CODE = B.IPGO_COM LEFT JOIN TSL15 E ON E.CODE = A.BANSONG_COM "
    "LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE WHERE A.BANSONG_DATE BETWEEN '%1' AND '%2' "
    "ORDER BY B.BANSONG_DATE, COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), A.COM_CODE, A.PO_NO, B.PAPER_NO, B.YARN_CODE, "
    "B.WS_SERL, B.LOT_NO, B.IPGO_COM, B.PASS_COM, B.CG_CODE, B.BL_CODE";

const char* const kReturnsExec = "EXEC KNTQ0202\r\n'%1','%2','','','','','','','','','',''";

// The receipts of a period by hand (KNTQ0201's rows, both kinds of work).
const char* const kReceiptsByHand =
    "SELECT B.IPHA_DATE, C.SNAME, S.STYLE_NO, Y.YARN_NAME, B.LOT_NO, D.SNAME, B.BRAND, B.BOX_SUM, B.YARN_KG "
    "FROM MK_YARN_IPHA_MAIN A JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE "
    "LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = B.YARN_CODE "
    "LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN TSL15 D ON D.CODE = B.IPGO_COM WHERE A.IPHA_DATE BETWEEN '%1' AND '%2' "
    "ORDER BY B.IPHA_DATE, COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), A.COM_CODE, A.PO_NO, B.IPHA_NO, B.YARN_CODE, "
    "B.WS_SERL, B.LOT_NO, B.CG_CODE, B.BL_CODE";

const char* const kReceiptsExec = "EXEC KNTQ0201\r\n'%1','%2','','',''";

// A statement of a period: the dates written in for %1 and %2.
using PeriodSql = std::function<QString(const QString& from, const QString& to)>;
PeriodSql periodText(const char* text)
{
    return [text](const QString& from, const QString& to) { return QString::fromUtf8(text).arg(from, to); };
}

// The report KNTQ0201 of the year's busiest receipt month to a PDF, as its print opens it.
Rows receiptReportPdf(Store& st)
{
    db::DbSession& s = *st.session;
    s.OpenResult(QStringLiteral("SELECT SUBSTRING(IPHA_DATE, 1, 7), COUNT(*) FROM MK_YARN_IPHA GROUP BY SUBSTRING(IPHA_DATE, 1, 7) "
                                "ORDER BY 2 DESC, 1"));
    const QString month = s.EOF() ? platform::Clock::today().toString(QStringLiteral("yyyy/MM")) : s.GData(0);
    s.MClose();
    ReportRequest request{QStringLiteral("KNTQ0201")};
    request.parameter({}).parameter({}).parameter(month + QStringLiteral("/01")).parameter(fnMonthEndDate(month + QStringLiteral("/01")))
        .parameter({});
    auto report = fnReport_OpenFile(QStringLiteral(KNT_SOURCE_DIR "/reports"), request.reportId);
    fnReport_Fill(*report, request);
    report->refresh(st.conn);
    static QTemporaryDir out;
    report::ReportRenderer(*report).writePdf(out.filePath(QStringLiteral("KNTQ0201.pdf")));
    return Rows{QStringLiteral("%1 rows, %2 pages").arg(report->data().rows.size()).arg(report->layout().pages().size())};
}

QString yearStart() { return platform::Clock::today().addDays(-364).toString(QStringLiteral("yyyy/MM/dd")); }
QString yearEnd() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

// A lookup over the period lines of the last month as the finder reads it: the distinct pairs of
// its source under the open filter.
Rows periodLookup(Store& st, const char* columns, const char* join)
{
    Rows out;
    const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM ").arg(QLatin1String(columns))
        + KNTQ0210_2::fnPeriodLinesText(monthStart(), monthEnd()) + QLatin1String(join) + QStringLiteral(" WHERE 1 = 1 ");
    if (!st.session->OpenResult(sql)) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(st.session->ErrorText()));
    for (; !st.session->EOF(); st.session->MoveNext()) out << st.session->GData(0) + QLatin1Char('|') + st.session->GData(1);
    st.session->MClose();
    return out;
}

// The requirement logs' lookups as their finders send them, on the issue side's screen: the
// customer with the most styles, its style in progress at the last day with the most yarns.
struct LogLookupCase {
    QString customer, po, style, customerName, buyer, group;
};
const LogLookupCase& logLookupCase(Store& st)
{
    static LogLookupCase c;
    if (!c.customer.isEmpty()) return c;
    st.session->OpenResult(QStringLiteral("SELECT TOP 1 S.COM_CODE, S.PO_NO, J.STYLE_NO FROM MK_SYARN S JOIN MK_JSTYLE J "
                                          "ON J.COM_CODE = S.COM_CODE AND J.PO_NO = S.PO_NO GROUP BY S.COM_CODE, S.PO_NO, J.STYLE_NO "
                                          "ORDER BY COUNT(*) DESC, S.COM_CODE, S.PO_NO"));
    c = {st.session->GData(0), st.session->GData(1), st.session->GData(2)};
    st.session->MClose();
    const auto first = [&st](const QString& sql) {
        st.session->OpenResult(sql);
        const QString v = st.session->GData(0).trimmed();
        st.session->MClose();
        return v;
    };
    c.customerName = first(QStringLiteral("SELECT SNAME FROM TSL15 WHERE CODE = ") + fnSqlStr(c.customer));
    c.buyer = first(QStringLiteral("SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ") + fnSqlStr(c.customer)
                    + QStringLiteral(" AND PO_NO = ") + fnSqlStr(c.po));
    c.group = first(QStringLiteral("SELECT TOP 1 Y.YARN_GROUP_NAME FROM MK_SYARN S JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                                   "WHERE S.PO_NO = ") + fnSqlStr(c.po));
    return c;
}

KNTQ0107_3& logLookupScreen(Store& st)
{
    const LogLookupCase& c = logLookupCase(st);
    KNTQ0107_3& s = screenOf<KNTQ0107_3>("KNTQ0107_3", false);
    s.NOWDate->setText(yearEnd());
    s.CBOGUBUN->setListIndex(s.CBOGUBUN->findText(QStringLiteral("미진행")));
    s.CBOYNAME->setListIndex(0);
    s.TxtCust_CODE->setText(c.customer);
    s.TXTPO_NO->setText(c.po);
    s.TXTSTYLE_NO->setText(c.style);
    s.txtYARN_GROUP->setText({});
    s.txtYARN_GROUP1->setText({});
    return s;
}

Rows finderRows(Store& st, const QString& table, const QString& code, const QString& name, const QString& where)
{
    Rows out;
    const QString sql = QStringLiteral("select distinct ") + code + QStringLiteral(", ") + name + QStringLiteral(" from ") + table
        + (where.trimmed().isEmpty() ? QString() : QStringLiteral("\n where ") + where) + QStringLiteral("\n order by 2");
    if (!st.session->OpenResult(sql)) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(st.session->ErrorText()));
    for (; !st.session->EOF(); st.session->MoveNext()) out << st.session->GData(0) + QLatin1Char('|') + st.session->GData(1);
    st.session->MClose();
    return out;
}

Rows multiFinderRows(Store& st, const QString& column, const QString& fromWhere)
{
    Rows out;
    if (!st.session->OpenResult(QStringLiteral("select distinct ") + column + QLatin1Char(' ') + fromWhere))
        std::fprintf(stderr, "bench_volume: %s\n", qPrintable(st.session->ErrorText()));
    for (; !st.session->EOF(); st.session->MoveNext()) out << st.session->GData(0);
    st.session->MClose();
    return out;
}

// 50 styles' memos changed and saved in one transaction (each run writes the other of two texts).
Rows memoSave50(Store& st)
{
    static int round = 0;
    ++round;
    std::vector<orders::StyleMemo> memos;
    st.session->OpenResult(QStringLiteral("SELECT TOP 50 COM_CODE, PO_NO, STYLE_NO, COALESCE(YARN_MEMO, '') FROM MK_JSTYLE "
                                          "ORDER BY PO_NO DESC"));
    for (; !st.session->EOF(); st.session->MoveNext())
        memos.push_back({st.session->GData(0), st.session->GData(1), st.session->GData(2),
                         QStringLiteral("LOT 혼용 금지 %1").arg(round), st.session->GData(3)});
    st.session->MClose();
    const orders::StyleMemoSave saved = orders::fnSaveStyleMemos(*st.session, memos, QStringLiteral("S1001"));
    if (saved.outcome != orders::StyleMemoSave::Saved) std::fprintf(stderr, "bench_volume: memo save refused\n");
    return {QString::number(saved.saved)};
}

// The style requirement log as printed (KNTR0107_1) for every customer on the last shipping day:
// the procedure, the layout of its pages and the PDF; target under five seconds.
Rows styleLogPrintPdf(Store& st)
{
    static QTemporaryDir dir;
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTR0107_1.RPT"));
    const QStringList values = {lastShippingDay(), "", "", "-1", "", "0", "1", "1", "", "", "", "", "", "", "", ""};
    int position = 0;
    for (const QString& v : values) r->addParameterValue(++position, v);
    r->refresh(st.conn);
    const report::ReportRenderer renderer(*r);
    renderer.writePdf(dir.filePath(QStringLiteral("KNTR0107_1.pdf")));
    return {QString::number(renderer.pageCount())};
}

// The daily order management (style by style, block A) and the combination requirement (level 6)
// of every customer on the year's last day, as the order report panel sends them: the sources'
// values, and the two reports read, laid out and written as PDF (target under five seconds each).
QStringList orderDayValues()
{
    return {yearEnd(), "", "", "", "", "", "0", "", "1", "1", "1", "", "", "", "1", "6", "", "", ""};
}

QStringList comboNeedValues() { return {yearEnd(), "", "", "", "", "", "3", "1", "1", "1", "", "", "", "", "6", "", "", ""}; }

QString quotedExec(const char* procedure, const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values) quoted << fnSqlStr(v);
    return QStringLiteral("EXEC %1 ").arg(QLatin1String(procedure)) + quoted.join(QStringLiteral(", "));
}

Rows levelReportPdf(const char* id, const QStringList& first, const reports::OrgLevelTable& table)
{
    static QTemporaryDir dir;
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + QLatin1String(id) + QStringLiteral(".RPT"));
    int position = 0;
    for (const QString& v : first) r->addParameterValue(++position, v);
    reports::OrgLevelInput in;
    in.level = 5;
    for (const auto& [at, v] : reports::fnOrgLevelBlock(table, in)) r->addParameterValue(at, v);
    r->refresh(gobjConnHolder->Connection());
    const report::ReportRenderer renderer(*r);
    renderer.writePdf(dir.filePath(QLatin1String(id) + QStringLiteral(".pdf")));
    return {QString::number(renderer.pageCount())};
}

// 200 order rounds' notes changed and saved in one transaction through the round memo writer, as
// the style requirement log's save sends them (each run writes the other of two texts).
Rows roundNotesSave200(Store& st)
{
    static int round = 0;
    ++round;
    std::vector<orders::RoundMemo> memos;
    st.session->OpenResult(QStringLiteral("SELECT TOP 200 R.COM_CODE, R.PO_NO, R.WS_SERL, R.STEP, COALESCE(J.STYLE_NO, ''), "
                                          "COALESCE(R.SOYO_MEMO, '') FROM MK_WS_STYLE R LEFT JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE "
                                          "AND J.PO_NO = R.PO_NO ORDER BY R.PO_NO DESC, R.WS_SERL, R.STEP"));
    for (; !st.session->EOF(); st.session->MoveNext())
        memos.push_back({st.session->GData(0), st.session->GData(1), st.session->GData(2).toInt(), st.session->GData(3).toInt(),
                         st.session->GData(4), QStringLiteral("LOT 혼용 금지 %1").arg(round), st.session->GData(5)});
    st.session->MClose();
    const orders::RoundMemoWrite saved = orders::fnSaveRoundMemos(*st.session, memos);
    if (saved.outcome != orders::RoundMemoWrite::Saved) std::fprintf(stderr, "bench_volume: round notes save refused\n");
    return {QString::number(saved.saved)};
}

Rows procedureRows(Store& st, const QString& exec)
{
    Rows out;
    if (!st.session->OpenResult(exec)) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(st.session->ErrorText()));
    do
        for (; !st.session->EOF(); st.session->MoveNext()) {
            QStringList f;
            for (int i = 0; i < st.session->FieldCount(); ++i) f << cell(st.session->GData(i));
            out << f.join(QLatin1Char('|'));
        }
    while (st.session->NextResult());
    st.session->MClose();
    return out;
}

// Text of the screens' dialect in the backend's own SQL, rows of every statement in turn.
Rows translatedRows(Store& st, const QStringList& statements)
{
    db::sql::Options options;
    options.dialect = st.conn->isServer() ? db::sql::Dialect::Postgres : db::sql::Dialect::Sqlite;
    Rows out;
    for (const QString& sql : statements)
        for (const db::sql::Step& step : db::sql::translate(sql.toStdString(), options).steps)
            out << nativeRows(*st.conn, QString::fromStdString(step.sql));
    return out;
}

// The yarn progress of the lot received on the most lines of the year (found once per store).
queries::YarnProgressConditions busiestLot(Store& st)
{
    static std::map<QString, QString> lots;
    auto [it, fresh] = lots.try_emplace(st.database);
    if (fresh) {
        st.session->OpenResult(QStringLiteral("SELECT TOP 1 LOT_NO FROM MK_YARN_IPHA WHERE IPHA_DATE BETWEEN '%1' AND '%2' "
                                              "GROUP BY LOT_NO ORDER BY COUNT(*) DESC, LOT_NO")
                                   .arg(yearStart(), yearEnd()));
        it->second = st.session->GData(0);
        st.session->MClose();
        if (qEnvironmentVariableIsSet("KNT_BENCH_SHOW_ROWS")) std::fprintf(stderr, "KNTQ0214 lot: %s\n", qPrintable(it->second));
    }
    queries::YarnProgressConditions c;
    c.from = yearStart();
    c.to = yearEnd();
    c.lot = it->second;
    return c;
}

Rows yarnProgressRows(Store& st)
{
    const queries::YarnProgressQuery q = queries::fnYarnProgressQuery(busiestLot(st));
    if (!st.session->OpenResult(q.sql, q.params)) std::fprintf(stderr, "bench_volume: %s\n", qPrintable(st.session->ErrorText()));
    return sessionRows(*st.session);
}

// The same rows by hand, the values written in: the requirement of the styles and yarns that
// received the lot, the lot's stock grouped over the lot alone.
QString yarnProgressByHand(const queries::YarnProgressConditions& c)
{
    const QString lot = fnSqlStr(c.lot), from = fnSqlStr(c.from), to = fnSqlStr(c.to);
    return QStringLiteral(R"(SELECT R.COM_CODE, COALESCE(C.SNAME, ''), '', Y.YARN_NAME, J.STYLE_NO, COALESCE(R.NEED, 0), R.LOT_NO,
       COALESCE(B.CG_CODE, ''), COALESCE(G.CG_NAME, ''), COALESCE(B.BL_CODE, ''), COALESCE(K.BL_NAME, ''), COALESCE(B.CNT, 0),
       COALESCE(B.KG, 0), CASE R.ST WHEN 'Y' THEN '종료' WHEN 'C' THEN '취소' ELSE '진행' END,
       CASE WHEN J.IS_OVER = 'Y' THEN '완료' ELSE '진행' END, R.PO_NO, R.YARN_CODE, COALESCE(R.ST, '')
FROM (SELECT DISTINCT M.COM_CODE, M.PO_NO, L.YARN_CODE, L.LOT_NO, Q.NEED, Q.ST
      FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE
      LEFT JOIN (SELECT S.COM_CODE, S.PO_NO, P.YARN_CODE, UPPER(T.STATUS) AS ST,
                        CASE WHEN UPPER(T.STATUS) = 'C' THEN 0 ELSE SUM(S.ALLOC_KG * P.YARN_CODE_RATE * 0.01) END AS NEED
                 FROM (SELECT DISTINCT M2.COM_CODE, M2.PO_NO, L2.YARN_CODE FROM MK_YARN_IPHA L2 JOIN MK_YARN_IPHA_MAIN M2
                       ON M2.IPHA_NO = L2.IPHA_NO AND M2.IPHA_DATE = L2.IPHA_DATE
                       WHERE L2.LOT_NO = %1 AND L2.IPHA_DATE BETWEEN %2 AND %3) RK
                 JOIN MK_WS_STYLE_SUB S ON S.PO_NO = RK.PO_NO AND S.COM_CODE = RK.COM_CODE
                 JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = S.PO_NO AND P.COM_CODE = S.COM_CODE AND P.WS_SERL = S.WS_SERL
                      AND P.NAME_NO = S.NAME_NO AND P.YARN_CODE = RK.YARN_CODE
                 LEFT JOIN MK_WS_STYLE_STAT T ON T.PO_NO = S.PO_NO AND T.COM_CODE = S.COM_CODE AND T.WS_SERL = S.WS_SERL
                      AND T.STEP = S.STEP AND T.NAME_NO = S.NAME_NO
                      AND T.STAT_DATE = (SELECT MAX(X.STAT_DATE) FROM MK_WS_STYLE_STAT X WHERE X.PO_NO = S.PO_NO
                                         AND X.COM_CODE = S.COM_CODE AND X.WS_SERL = S.WS_SERL AND X.STEP = S.STEP
                                         AND X.NAME_NO = S.NAME_NO AND X.STAT_DATE <= %3)
                 GROUP BY S.COM_CODE, S.PO_NO, P.YARN_CODE, UPPER(T.STATUS)) Q
             ON Q.PO_NO = M.PO_NO AND Q.COM_CODE = M.COM_CODE AND Q.YARN_CODE = L.YARN_CODE
      WHERE L.LOT_NO = %1 AND L.IPHA_DATE BETWEEN %2 AND %3) R
LEFT JOIN (SELECT COM_CODE, PO_NO, YARN_CODE, CG_CODE, BL_CODE, LOT_NO, COUNT(*) AS CNT, SUM(YARN_KG) AS KG
           FROM MK_BLOCKSTATUS WHERE LOT_NO = %1 GROUP BY COM_CODE, PO_NO, YARN_CODE, CG_CODE, BL_CODE, LOT_NO) B
       ON B.COM_CODE = R.COM_CODE AND B.PO_NO = R.PO_NO AND B.YARN_CODE = R.YARN_CODE AND B.LOT_NO = R.LOT_NO
LEFT JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO
LEFT JOIN MK_CHANGGO G ON G.CG_CODE = B.CG_CODE
LEFT JOIN MK_BLOCK K ON K.CG_CODE = B.CG_CODE AND K.BL_CODE = B.BL_CODE
LEFT JOIN TSL15 C ON C.CODE = R.COM_CODE
LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = R.YARN_CODE
ORDER BY COALESCE(C.SNAME, ''), COALESCE(Y.YARN_NAME, ''), COALESCE(J.STYLE_NO, ''), CASE WHEN R.NEED IS NULL THEN 0 ELSE 1 END,
         R.NEED, R.LOT_NO, COALESCE(G.CG_NAME, ''), COALESCE(K.BL_NAME, ''), COALESCE(B.CNT, 0), COALESCE(B.KG, 0), R.COM_CODE,
         R.PO_NO, R.YARN_CODE, COALESCE(R.ST, ''), COALESCE(B.CG_CODE, ''), COALESCE(B.BL_CODE, ''))")
        .arg(lot, from, to);
}

// Every worksheet combination by hand: the procedure's columns in one statement, the kilograms of
// the combination's latest round and of all its rounds looked up by the allocations' key (a
// grouped derived table joined instead is planned by the server as a scan of it per row).
const char* kWorksheetsByHand = R"(SELECT J.COM_CODE, C.SNAME, J.EMP_CODE, U.EMP_KNAME, J.CUST_EMP, J.BUY_CODE, J.DIV_CODE,
       B.BUY_NAME, J.PO_NO, J.STYLE_NO, W.WS_PART, W.WS_NAME, W.TG_CODE, G.TG_NAME, W.YARN_GUBUN, W.WS_SERL,
       LTRIM(ISNULL(F.TF_NAME, '') + ' ' + ISNULL(FS.TFS_NAME, '')), P.NAME_NO, P.GUBUN_NAME,
       ISNULL((SELECT SUM(ISNULL(S.ALLOC_KG, 0)) FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE
                  AND S.WS_SERL = P.WS_SERL AND S.NAME_NO = P.NAME_NO
                  AND S.STEP = (SELECT MAX(X.STEP) FROM MK_WS_STYLE_SUB X WHERE X.PO_NO = P.PO_NO AND X.COM_CODE = P.COM_CODE
                                   AND X.WS_SERL = P.WS_SERL)), 0),
       ISNULL((SELECT SUM(ISNULL(S.ALLOC_KG, 0)) FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE
                  AND S.WS_SERL = P.WS_SERL AND S.NAME_NO = P.NAME_NO), 0), W.CHIM_CNT,
       CASE WHEN W.WIDTH_ETC IS NULL THEN CONVERT(VARCHAR(12), W.WIDTH)
            ELSE ISNULL(CONVERT(VARCHAR(12), W.WIDTH), '') + ' / ' + CONVERT(VARCHAR(12), W.WIDTH_ETC) END,
       CONVERT(VARCHAR(12), W.M2_WEIGHT), P.LL_STD, P.LL_F, P.LL_B, P.LL_T, P.LL_SP
  FROM MK_JSTYLE J
  JOIN MK_WORKSHEET W ON W.COM_CODE = J.COM_CODE AND W.PO_NO = J.PO_NO
  JOIN MK_WS_PATTERN P ON P.COM_CODE = W.COM_CODE AND P.PO_NO = W.PO_NO AND P.WS_SERL = W.WS_SERL
  LEFT JOIN TSL15 C ON C.CODE = J.COM_CODE
  LEFT JOIN TCFUSER U ON U.EMP_CODE = J.EMP_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE
  LEFT JOIN MK_FORMATION F ON F.TG_CODE = W.TG_CODE AND F.TF_CODE = W.TF_CODE
  LEFT JOIN MK_TEXTILE_FORMATION FS ON FS.TG_CODE = W.TG_CODE AND FS.TF_CODE = W.TF_CODE AND FS.TFS_CODE = W.TFS_CODE
 ORDER BY C.SNAME, J.STYLE_NO, J.PO_NO, W.WS_SERL, P.NAME_NO)";

QStringList trackingValues()
{
    return {platform::Clock::today().addYears(-1).toString(QStringLiteral("yyyy/MM/dd")), "", "", "", "", "", "1", "1", "", "", ""};
}

double medianMs(const std::function<void()>& f, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

yarn::ReceiptInput receiptOf300(db::DbSession& s)
{
    yarn::ReceiptInput in;
    s.OpenResult(QStringLiteral("SELECT TOP 1 PO_NO, COM_CODE, WS_SERL, YARN_CODE FROM MK_YARN ORDER BY PO_NO DESC"));
    in.header.poNo = s.GData(0);
    in.header.comCode = s.GData(1);
    in.yarn.wsSerl = s.GData(2);
    in.yarn.yarnCode = s.GData(3);
    s.MClose();
    in.header.iphaNo = QStringLiteral("9912999900");
    in.header.iphaDate = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    in.header.passCom = in.header.ipgoCom = QStringLiteral("0001");
    in.yarn.lotNo = QStringLiteral("BENCH-1");
    in.user = QStringLiteral("BENCH");
    in.rows = {{QStringLiteral("01"), QStringLiteral("A-01"), QStringLiteral("300"), QStringLiteral("22.5")}};
    return in;
}

// The 300 rows of the receipt by hand: one statement of the backend, the same columns.
QString receiptBaseline(const yarn::ReceiptInput& in, const QString& prefix)
{
    QStringList values;
    for (int n = 1; n <= 300; ++n)
        values << QStringLiteral("('%1', '1', 1, '01', 'A-01', '%2', '%3', '%4', '%5', %6, 'N', 'N', '0001', '0001', 'BENCH-1', NULL, "
                                 "22.5, '%7', 'N', 'S', 'N', NULL, CURRENT_TIMESTAMP, 'BENCH', NULL)")
                      .arg(yarn::fnBoxBarcode(prefix, n), in.header.iphaNo, in.header.poNo, in.header.comCode, in.yarn.yarnCode,
                           in.yarn.wsSerl, in.header.iphaDate);
    return QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                          "WS_SERL, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, LONG_YN, "
                          "WORK_ID, INS_DATE, INS_SCODE, BODY_GUBUN) VALUES ")
        + values.join(QStringLiteral(", "));
}

// The stock grid of KNTQ0213 for every customer: the procedure, the subtotal rows and the fill,
// as the screen makes them.
Rows stockGrid(Store& st, bool fill)
{
    const QStringList inputs = {"", "", "", "", "", "", "", "", "", "", "", "0", "", "", "", "", "", ""};
    const yarn::StockQuery q = yarn::fnStockQuery(inputs);
    st.session->OpenResult(q.sql, q.params);
    std::vector<QStringList> rows;
    for (; !st.session->EOF(); st.session->MoveNext()) {
        QStringList r;
        for (int i = 0; i < 12; ++i) r << st.session->GData(i);
        rows.push_back(std::move(r));
    }
    st.session->MClose();
    Rows out;
    auto rowText = [](const QStringList& r) {
        QStringList f;
        for (const QString& v : r) f << cell(v);
        return f.join(QLatin1Char('|'));
    };
    if (!fill) {
        for (const QStringList& r : rows) out << rowText(r);
        return out;
    }
    const std::vector<gridtools::StockTotalRow> total = gridtools::fnLotSubtotalRows(rows);
    fpSpread ss;
    ss.setMaxCols(12);
    ss.setReDraw(false);
    ss.setMaxRows(int(total.size()));
    for (std::size_t i = 0; i < total.size(); ++i) {
        const int r = int(i) + 1;
        for (int c = 1; c <= 12; ++c) ss.SetText(c, r, total[i].fields.value(c - 1));
        if (total[i].level) ss.AddCellSpan(1, r, 3, 1);
    }
    ss.setReDraw(true);
    for (const QStringList& r : rows) out << rowText(r);
    return out;
}

// A query of a period from `from()` to `to()` as its screen sends it, every other condition open,
// beside the same rows by hand.
Measure periodMeasure(const char* name, const PeriodSql& exec, const PeriodSql& byHand, QString (*from)(), QString (*to)())
{
    return {name, [=](Store& st) { return procedureRows(st, exec(from(), to())); },
            [=](Store& st) { return translatedRows(st, {byHand(from(), to())}); }};
}

Measure periodMeasure(const char* name, const char* exec, const char* byHand, QString (*from)(), QString (*to)())
{
    return periodMeasure(name, periodText(exec), periodText(byHand), from, to);
}

#include "daily_production_sql.h"

#include "customer_log_bench.h"

std::vector<Measure> measures()
{
    std::vector<Measure> all;
    auto stockOf = [](int back) {
        return [back](Store& st) {
            st.session->OpenResult(yarn::fnStockAsOfSql(*st.session, day(back)));
            Rows r = sessionRows(*st.session);
            r.sort();
            return r;
        };
    };
    auto stockBase = [](int back) {
        return [back](Store& st) {
            Rows r = nativeRows(*st.conn, stockBaseline(day(back)));
            r.sort();
            return r;
        };
    };
    const auto blockBase = [](Store& st) {
        return nativeRows(*st.conn, QStringLiteral("SELECT A.CG_CODE, A.BL_CODE, RTRIM(A.BL_NAME), COALESCE(B.N, 0), COALESCE(B.KG, 0) "
                                                   "FROM MK_BLOCK A LEFT JOIN (SELECT CG_CODE, BL_CODE, COUNT(*) AS N, SUM(YARN_KG) AS KG "
                                                   "FROM MK_BLOCKSTATUS GROUP BY CG_CODE, BL_CODE) B ON B.CG_CODE = A.CG_CODE AND "
                                                   "B.BL_CODE = A.BL_CODE ORDER BY A.CG_CODE, A.BL_CODE"));
    };
    all = {
        {"stock-today", stockOf(0), stockBase(0)},
        {"stock-90", stockOf(90), stockBase(90)},
        {"stock-364", stockOf(364), stockBase(364)},
        {"block-list",
         [](Store& st) {
             const yarn::StockQuery q = yarn::fnBlockListQuery({});
             st.session->OpenResult(q.sql, q.params);
             return sessionRows(*st.session);
         },
         blockBase},
        {"block-list-before",
         [](Store& st) {
             st.session->OpenResult(QString::fromLatin1(kBlockListBefore), std::vector<db::Value>(12, db::Value(std::string())));
             return sessionRows(*st.session);
         },
         blockBase},
        {"check-stock",
         [](Store& st) {
             return withCheckPlants(st, [&] {
                 std::vector<yarn::StockFinding> found;
                 QString error;
                 if (!yarn::fnCheckStock(*st.session, &found, &error)) std::fprintf(stderr, "check: %s\n", qPrintable(error));
                 Rows r;
                 for (const auto& f : found) r << f.kind + f.key;
                 return r;
             });
         },
         [](Store& st) { return withCheckPlants(st, [&] { return checkBaseline(st); }); }},
        {"receipt-300",
         [](Store& st) {
             db::DbSession& s = *st.session;
             const yarn::ReceiptInput in = receiptOf300(s);
             s.BeginTrans();
             QString error;
             if (!yarn::fnIpgoLog_Insert(s, in, &error)) std::fprintf(stderr, "receipt: %s\n", qPrintable(error));
             s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE IPHA_NO = '9912999900'"));
             Rows r = sessionRows(s);
             s.RollbackTrans();
             return r;
         },
         [](Store& st) {
             db::DbSession& s = *st.session;
             const yarn::ReceiptInput in = receiptOf300(s);
             s.BeginTrans();
             const yarn::Numbered prefix = yarn::fnNewBoxPrefix(s, in.header.iphaDate);
             native(*st.conn, receiptBaseline(in, prefix.value));
             Rows r = nativeRows(*st.conn, QStringLiteral("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE IPHA_NO = '9912999900'"));
             s.RollbackTrans();
             return r;
         }},
        {"receipt-300-before",
         [](Store& st) {
             // One statement a box, as the writer sent them before.
             db::DbSession& s = *st.session;
             const yarn::ReceiptInput in = receiptOf300(s);
             s.BeginTrans();
             const yarn::Numbered prefix = yarn::fnNewBoxPrefix(s, in.header.iphaDate);
             for (int n = 1; n <= 300; ++n)
                 s.ExecuteSql(QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                             "YARN_CODE, WS_SERL, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, "
                                             "HS_YN, SMP_YN, LONG_YN, WORK_ID, INS_DATE, INS_SCODE, BODY_GUBUN) VALUES (?, '1', 1, ?, ?, ?, "
                                             "?, ?, ?, ?, 'N', ?, ?, ?, ?, ?, ?, ?, 'N', ?, 'N', ?, GETDATE(), ?, ?)"),
                              {yarn::fnBoxBarcode(prefix.value, n).toStdString(), std::string("01"), std::string("A-01"),
                               in.header.iphaNo.toStdString(), in.header.poNo.toStdString(), in.header.comCode.toStdString(),
                               in.yarn.yarnCode.toStdString(), std::int64_t(in.yarn.wsSerl.toLongLong()), std::string("N"),
                               std::string("0001"), std::string("0001"), std::string("BENCH-1"), db::Value(), 22.5,
                               in.header.iphaDate.toStdString(), std::string("S"), db::Value(), std::string("BENCH"), db::Value()});
             s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE IPHA_NO = '9912999900'"));
             Rows r = sessionRows(s);
             s.RollbackTrans();
             return r;
         },
         {}},
        {"KNTI0221-month",
         [](Store& st) {
             st.session->OpenResult(QStringLiteral("EXEC KNTI0221 '%1', '%2', '', '', '', '', '', '', '', '', '', '', ''")
                                        .arg(monthStart(), monthEnd()));
             return sessionRows(*st.session);
         },
         [](Store& st) {
             // The procedure's own statement with the dates written in, sent as the backend's text.
             yarn::IssueQuery q = yarn::fnIssueLinesQuery({monthStart(), monthEnd()});
             q.sql.replace(QStringLiteral("L.OUT_DATE >= ? AND L.OUT_DATE <= ?"),
                           QStringLiteral("L.OUT_DATE >= '%1' AND L.OUT_DATE <= '%2'").arg(monthStart(), monthEnd()));
             return nativeRows(*st.conn, q.sql);
         }},
        // What a start-up spends on the schema of a database a program of this schema made, and
        // what the full comparison with the declared schema costs.
        {"start-schema", [](Store&) { db::openSchema(*freshDatabase()); return Rows(); }, {}},
        {"start-schema-compare", [](Store&) { db::checkSchema(*freshDatabase()); return Rows(); }, {}},
        // The floor-return list of a month and of the year, as the screen sends it with every
        // other condition open.
        periodMeasure("KNTQ0210-month", kFloorReturnsExec, kFloorReturnsByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0210-year", kFloorReturnsExec, kFloorReturnsByHand, yearStart, yearEnd),
        // The two requirement logs of the last day with every condition open, and the issue side's
        // query and fill on its screen (the subtotal rows and joined cells with it).
        {"KNTQ0107_10-day", [](Store& st) { return procedureRows(st, issueLogExec()); },
         [](Store& st) { return translatedRows(st, requirementLogByHand(queries::fnIssueLogQuery(issueLogValues()))); }},
        {"KNTQ0107_3-fill", [](Store& st) { return procedureRows(st, issueLogExec()); }, {},
         [](Store&) { issueLogFill(); }, [](Store&) { issueLogScreen(true); }},
        // The day's production per department and the day's log of the busiest day, every other
        // condition open, and both screens' query and fill.
        {"KNTQ0304_SCR-day", [](Store& st) { return procedureRows(st, dailyLinesExec(st, "KNTQ0304_SCR")); },
         [](Store& st) { return translatedRows(st, {dailyLinesByHand(st)}); }},
        {"KNTQ0304_1-day", [](Store& st) { return procedureRows(st, dailyLinesExec(st, "KNTQ0304_1")); },
         [](Store& st) { return translatedRows(st, {dailyShiftsByHand(st)}); }},
        {"KNTQ0306-day", [](Store& st) { return procedureRows(st, dailyLogExec(st)); },
         [](Store& st) { return translatedRows(st, dailyLogByHand(st)); }},
        {"KNTQ0304-fill", [](Store& st) { return procedureRows(st, dailyLinesExec(st, "KNTQ0304_SCR")); }, {},
         [](Store& st) { dailyScreen<KNTQ0304>("KNTQ0304", st, false).fnDataSSQuery(); },
         [](Store& st) { dailyScreen<KNTQ0304>("KNTQ0304", st, true); }},
        {"KNTQ0306-fill", [](Store& st) { return procedureRows(st, dailyLogExec(st)); }, {},
         [](Store& st) { dailyScreen<KNTQ0306>("KNTQ0306", st, false).fnDataSSQuery(); },
         [](Store& st) { dailyScreen<KNTQ0306>("KNTQ0306", st, true); }},
        // The daily style requirement log of the year's last shipping day, every customer; its
        // query and fill on the screen.
        {"KNTQ0107_4-day", [](Store& st) { return procedureRows(st, styleLogExec()); },
         [](Store& st) { return translatedRows(st, requirementLogByHand(queries::fnStyleRequirementQuery(styleLogValues(), false))); }},
        {"KNTQ0107-fill", [](Store& st) { return procedureRows(st, styleLogExec()); }, {},
         [](Store&) { styleLogFill(); }, [](Store&) { styleLogScreen(true); }},
        // The yarn progress of the year's busiest lot, every other condition open.
        {"KNTQ0214-lot", yarnProgressRows, [](Store& st) { return translatedRows(st, {yarnProgressByHand(busiestLot(st))}); }},
        {"KNTQ0107_7-day", [](Store& st) { return procedureRows(st, receiptLogExec()); },
         [](Store& st) { return translatedRows(st, requirementLogByHand(queries::fnReceiptLogQuery(receiptLogValues()))); }},
        // The requirement logs' lookups (the busiest style's customer, in progress at the last
        // day, grade R/W) and the save of 50 floor memos.
        {"KNTQ0107-lookup-customer",
         [](Store& st) {
             return finderRows(st, "TSL15", "CODE", "sname", queries::kCustomerCondition + QStringLiteral(" AND SNAME LIKE '")
                                   + fnSqlLikeText(logLookupCase(st).customerName.left(1)) + QStringLiteral("%'"));
         }, {}},
        {"KNTQ0107-lookup-division",
         [](Store& st) { return finderRows(st, "MK_DIVISION", "DIV_CODE", "DIVISION", "COALESCE(BUY_CODE, '') = " + fnSqlStr(logLookupCase(st).buyer)); }, {}},
        {"KNTQ0107-lookup-style",
         [](Store& st) { return finderRows(st, "MK_JSTYLE", "PO_NO", "STYLE_NO", queries::fnStyleWhere(logLookupScreen(st).fnStylePair())); }, {}},
        {"KNTQ0107-lookup-style-any",
         [](Store& st) {
             KNTQ0107_3& s = logLookupScreen(st);
             s.TxtCust_CODE->setText({});
             return finderRows(st, "MK_JSTYLE", "PO_NO", "STYLE_NO",
                               queries::fnStyleWhere(s.fnStylePair()) + QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(logLookupCase(st).style.left(4)) + QStringLiteral("%' \r\n"));
         }, {}},
        {"KNTQ0107-lookup-contact",
         [](Store& st) {
             return finderRows(st, "MK_JSTYLE", "CUST_EMP", "CUST_EMP", " COM_CODE = " + fnSqlStr(logLookupCase(st).customer)
                                   + " AND ISNULL(IS_OVER, 'N') = 'N' AND RTRIM(ISNULL(CUST_EMP, '')) <> ''");
         }, {}},
        {"KNTQ0107-lookup-yarn-group",
         [](Store& st) { return finderRows(st, "MK_YARN_CODE", "YARN_GROUP_NAME", "YARN_GROUP_NAME", queries::fnYarnGradeWhere(logLookupScreen(st).fnYarnPair())); }, {}},
        {"KNTQ0107-lookup-thickness",
         [](Store& st) {
             KNTQ0107_3& s = logLookupScreen(st);
             s.txtYARN_GROUP->setText(logLookupCase(st).group);
             s.txtYARN_GROUP1->setText(logLookupCase(st).group);
             return finderRows(st, "MK_YARN_CODE", "THICK", "THICK", queries::fnYarnGroupWhere(s.fnYarnPair()));
         }, {}},
        {"KNTQ0107-lookup-colour", [](Store& st) { return multiFinderRows(st, "COLOR", logLookupScreen(st).fnYarnCodeWhere(1)); }, {}},
        {"KNTQ0107-lookup-worksheet",
         [](Store& st) {
             const LogLookupCase& c = logLookupCase(st);
             return finderRows(st, "MK_WORKSHEET", "WS_SERL", "WS_NAME", " COM_CODE = " + fnSqlStr(c.customer) + "\n AND PO_NO = " + fnSqlStr(c.po));
         }, {}},
        {"KNTQ0107-memo-save-50", memoSave50, {}},
        {"KNTQ0107-notes-save-200", roundNotesSave200, {}},
        {"KNTR0107_1-pdf", styleLogPrintPdf, {}},
        {"KNTQ0910_ORDER_DAY", [](Store& st) { return procedureRows(st, quotedExec("KNTQ0910_ORDER_DAY", orderDayValues())); },
         [](Store& st) { return translatedRows(st, requirementLogByHand(reports::fnOrderDayQuery(orderDayValues()))); }},
        {"KNTQ0910_COMBO_NEED", [](Store& st) { return procedureRows(st, quotedExec("KNTQ0910_COMBO_NEED", comboNeedValues())); },
         [](Store& st) { return translatedRows(st, requirementLogByHand(reports::fnComboNeedQuery(comboNeedValues()))); }},
        {"KNTQ0910_ORDER_UNION",
         [](Store& st) { return procedureRows(st, quotedExec("KNTQ0910_ORDER_UNION", {yearEnd(), "", "", "", "", "", "", "1"})); },
         [](Store& st) {
             return translatedRows(st, requirementLogByHand(reports::fnOrderUnionQuery({yearEnd(), "", "", "", "", "", "", "1"})));
         }},
        {"KNTQ08C4_19_COM_6-pdf",
         [](Store&) {
             return levelReportPdf("KNTQ08C4_19_COM_6", {yearEnd(), "", "", "", "", "", "0", "", "1", "1", "1", "", "", "", "1"},
                                   reports::kOrderDayBlockA);
         },
         {}},
        {"KNTQ08C4_22_6-pdf",
         [](Store&) {
             return levelReportPdf("KNTQ08C4_22_6", {yearEnd(), "", "", "", "", "", "3", "1", "1", "1", "", "", "", ""},
                                   reports::kComboNeedLevels);
         },
         {}},
        // The receipt-and-return history of a month and of the year, every work kind, by style; the
        // blocks of one line.
        periodMeasure("KNTQ0203-month", historyExec, historyByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0203-year", historyExec, historyByHand, yearStart, yearEnd),
        {"KNTQ0203-blocks", historyBlocks, {}},
        // The lookups of the issue-and-floor-return history over the period lines of a month: the
        // customers, styles, lots and yarn groups a pick is offered.
        {"KNTQ0210_2-lookup-customer", [](Store& st) { return periodLookup(st, "A.COM_CODE, C.SNAME", " LEFT OUTER JOIN TSL15 C ON A.COM_CODE = C.CODE"); }, {}},
        {"KNTQ0210_2-lookup-style", [](Store& st) { return periodLookup(st, "PO_NO, STYLE_NO", ""); }, {}},
        {"KNTQ0210_2-lookup-lot", [](Store& st) { return periodLookup(st, "A.LOT_NO, A.LOT_NO", ""); }, {}},
        {"KNTQ0210_2-lookup-yarn-group",
         [](Store& st) { return periodLookup(st, "D.YARN_GROUP_NAME, D.YARN_GROUP_NAME", " LEFT OUTER JOIN MK_YARN_CODE D ON A.YARN_CODE = D.YARN_CODE"); },
         {}},
        // The issue-and-floor-return history of a month and of the year, every condition open.
        periodMeasure("KNTQ0210_2-month", issueReturnExec, issueReturnByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0210_2-year", issueReturnExec, issueReturnByHand, yearStart, yearEnd),
        // The yarn issue list of a month and of the year, as the screen sends it with every other
        // condition open.
        periodMeasure("KNTQ0211-month", kIssueLinesExec, kIssueLinesByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0211-year", kIssueLinesExec, kIssueLinesByHand, yearStart, yearEnd),
        // The supplier returns and the receipts of a month and of the year, as their screens send
        // them with every other condition open; the receipt report of the busiest month to PDF.
        periodMeasure("KNTQ0202-month", kReturnsExec, kReturnsByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0202-year", kReturnsExec, kReturnsByHand, yearStart, yearEnd),
        periodMeasure("KNTQ0201-month", kReceiptsExec, kReceiptsByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0201-year", kReceiptsExec, kReceiptsByHand, yearStart, yearEnd),
        {"KNTQ0201-report", receiptReportPdf, {}},
        // The yarn-receipt list of a month and of the year as the screen sends it (by warehouse,
        // the boxes split by weight, every other condition open), and the screen's query and fill
        // of the year with its subtotal rows.
        periodMeasure("KNTQ0201_2-month", kReceiptListExec, kReceiptListByHand, monthStart, monthEnd),
        periodMeasure("KNTQ0201_2-year", kReceiptListExec, kReceiptListByHand, yearStart, yearEnd),
        {"KNTQ0201_2-fill", [](Store& st) { return procedureRows(st, periodText(kReceiptListExec)(yearStart(), yearEnd())); }, {},
         [](Store&) {
             KNTQ0201_2& s = receiptScreen(false);
             s.fnDataSSQuery();
             if (qEnvironmentVariableIsSet("KNT_BENCH_SHOW_ROWS")) std::fprintf(stderr, "KNTQ0201_2 grid rows: %d\n", s.SS->MaxRows());
         },
         [](Store&) { receiptScreen(true); }},
        {"KNTQ0213-grid", [](Store& st) { return stockGrid(st, true); }, [](Store& st) { return stockGrid(st, false); }},
        {"KNTQ0110",
         [](Store& st) { return procedureRows(st, QStringLiteral("EXEC KNTQ0110 '', '', '', '', '', '', '', '', '', '', '', '', '', ''")); },
         [](Store& st) { return translatedRows(st, {QString::fromUtf8(kWorksheetsByHand)}); },
         [](Store&) { worksheetScreen(false).fnDataSSQuery(); }, [](Store&) { worksheetScreen(true); }},
        {"KNTI0205_1",
         [](Store& st) {
             QStringList quoted;
             for (const QString& v : trackingValues()) quoted << fnSqlStr(v);
             return procedureRows(st, QStringLiteral("EXEC KNTI0205_1 ") + quoted.join(QStringLiteral(", ")));
         },
         [](Store& st) { return translatedRows(st, fnSampleTrackingStatements(trackingValues())); },
         [](Store&) { trackingScreen(false).fnDataSSQuery(); }, [](Store&) { trackingScreen(true); }},
    };
    for (Measure& m : customerLogMeasures()) all.push_back(std::move(m));
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAreas();
    QList<int> volumes;
    for (const QString& v : qEnvironmentVariable("KNT_BENCH_VOLUMES", QStringLiteral("1,3,10")).split(QLatin1Char(',')))
        volumes << v.toInt();
    const QStringList only = qEnvironmentVariable("KNT_BENCH_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool callgrind = RUNNING_ON_VALGRIND;
    const int runs = callgrind ? 1 : qEnvironmentVariable("KNT_BENCH_RUNS", QStringLiteral("5")).toInt();
    std::map<std::string, std::pair<double, double>> first; // measure -> (ms, baseline ms) at the smallest volume
    std::printf("%-18s %6s %12s %12s %7s %8s %s\n", "measure", "volume", "median ms", "baseline ms", "ratio", "growth", "rows");
    const bool before = qEnvironmentVariableIntValue("KNT_BENCH_BEFORE") == 1;
    for (int volume : volumes) {
        Store st = open(volume);
        shellFor(st);
        native(*st.conn, QStringLiteral("DROP INDEX IX_MK_CHULGO_LOG_BARCODE"));
        native(*st.conn, QStringLiteral("CREATE INDEX IX_MK_CHULGO_LOG_BARCODE ON MK_CHULGO_LOG (%1)")
                             .arg(before ? QStringLiteral("BARCODE") : QStringLiteral("BARCODE, OUT_GUBUN, CHULGO_DATE")));
        if (st.conn->isServer()) native(*st.conn, QStringLiteral("ANALYZE"));
        else native(*st.conn, QStringLiteral("DROP TABLE IF EXISTS sqlite_stat1"));
        for (const Measure& m : measures()) {
            if (!only.isEmpty() && !only.contains(QLatin1String(m.name))) continue;
            Rows got, want;
            if (callgrind) {
                CALLGRIND_TOGGLE_COLLECT;
                got = m.run(st);
                CALLGRIND_TOGGLE_COLLECT;
                CALLGRIND_DUMP_STATS_AT(QStringLiteral("%1-%2x").arg(QLatin1String(m.name)).arg(volume).toUtf8().constData());
                if (m.baseline) {
                    CALLGRIND_TOGGLE_COLLECT;
                    want = m.baseline(st);
                    CALLGRIND_TOGGLE_COLLECT;
                    CALLGRIND_DUMP_STATS_AT(QStringLiteral("%1-%2x-baseline").arg(QLatin1String(m.name)).arg(volume).toUtf8().constData());
                }
                std::printf("%-18s %5dx %s\n", m.name, volume, got == want || !m.baseline ? "same rows" : "ROWS DIFFER");
                continue;
            }
            // Untimed first: on a server a statement sent with values is planned for them its
            // first five times and then keeps one plan, so both sides are timed past that.
            std::pair<double, double> resident{-1, -1};
            if (m.fill) {
                // The rows once, the resident growth of one fill on a screen opened afresh.
                got = m.run(st);
                m.open(st);
                resident = residentGrowthMb([&] { m.fill(st); });
            }
            for (int warm = st.conn->isServer() ? 6 : 1; warm > 0; --warm) {
                if (m.fill) m.fill(st);
                else got = m.run(st);
                if (m.baseline) want = m.baseline(st);
            }
            const double ms = medianMs([&] { m.fill ? m.fill(st) : void(got = m.run(st)); }, runs);
            const double base = m.baseline ? medianMs([&] { want = m.baseline(st); }, runs) : 0;
            auto& [ms1, base1] = first.try_emplace(m.name, ms, base).first->second;
            if (m.fill) {
                got.sort();
                want.sort();
            }
            const QString same = !m.baseline ? QStringLiteral("%1 rows").arg(got.size())
                : got == want              ? QStringLiteral("%1 rows, same").arg(got.size())
                                           : QStringLiteral("ROWS DIFFER (%1 / %2)").arg(got.size()).arg(want.size());
            std::printf("%-18s %5dx %12.1f %12.1f %7.2f %8.2f %s", m.name, volume, ms, base, base > 0 ? ms / base : 0.0, ms / ms1,
                        qPrintable(same));
            if (m.fill) std::printf(", fill peak +%.0f MB, held +%.0f MB", resident.first, resident.second);
            std::printf("\n");
            if (m.baseline && got != want)
                for (int i = 0, shown = 0; i < int(std::max(got.size(), want.size())) && shown < 3; ++i)
                    if (got.value(i) != want.value(i))
                        ++shown, std::fprintf(stderr, "  row %d\n  got  %s\n  want %s\n", i, qPrintable(got.value(i)), qPrintable(want.value(i)));
            std::fflush(stdout);
        }
    }
    return 0;
}
