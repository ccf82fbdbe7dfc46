/*
 * Builds the database that report tests read and offers small helpers for parse errors and report
 * paths. Data flows one way: openDatabase opens a test database, applies the schema, then hands
 * the connection to the add functions, which fill it with literal SQL sent through exec. The
 * values come from running counters and fixed tables, so each run yields the same rows and tests
 * can rely on exact counts and sums. The common codes go into tables not created here, so the
 * schema must come first; the SAMPLE_ tables are created by the functions that fill them.
 */
#pragma once
// A database with the sample shipments and a few common codes, and the shipped report files,
// for the report engine's tests and for the application's report tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "db/db_session.h"
#include "report/formula.h"
#include "report/report_definition.h"
#include "db/schema.h"
#include "db/test_database.h"

namespace report_fixture {

// Each formula text is refused as it is read, with a message that contains the text paired with it.
inline void expectParseFaults(const QList<std::pair<QString, QString>>& cases)
{
    for (const auto& [text, message] : cases) {
        // Names the formula in the output of a failure below, since the loop goes on to the
        // remaining cases after one fails.
        SCOPED_TRACE(text.toStdString());
        try {
            // Only a ReportError counts as a refusal; an exception of another type leaves the loop
            // and ends the test.
            report::Formula::parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const report::ReportError& e) {
            // A substring is enough, so a case may give just the telling part of the message.
            EXPECT_TRUE(e.message().contains(message)) << e.what();
        }
    }
}

// The repository's reports/ folder.
inline QString reportsDir()
{
    // The macro must expand to a string literal, because it is joined to "/reports" at compile
    // time.
    return QStringLiteral(KNT_SOURCE_DIR "/reports");
}

inline QString reportPath(const QString& id)
{
    // The extension is in capitals, which matters on file systems that distinguish case.
    return reportsDir() + QLatin1Char('/') + id + QStringLiteral(".RPT");
}

inline void exec(db::DbSession& s, const QString& sql)
{
    // ASSERT_TRUE returns from exec alone: the failure is recorded with the SQL and the database's
    // error text, but the calling add function carries on with its next statement. It also
    // requires exec to return void.
    ASSERT_TRUE(s.ExecuteSql(sql)) << sql.toStdString() << ": " << s.ErrorText().toStdString();
}

// Three customers (one with a quote in its name), two or three styles each, 41 shipments.
inline void addShipments(const std::shared_ptr<db::Connection>& connection)
{
    db::DbSession s(connection);
    exec(s, QStringLiteral("CREATE TABLE SAMPLE_SHIPMENT (DOC_NO VARCHAR(12) NOT NULL PRIMARY KEY, SHIP_DATE VARCHAR(10),"
                           " CUST_CODE VARCHAR(4), CUST_NAME VARCHAR(40), STYLE_NO VARCHAR(20), FABRIC VARCHAR(40),"
                           " WIDTH INT, ROLLS INT, QTY DECIMAL(12,1), ROLL_WT DECIMAL(8,1), PRICE DECIMAL(10,2))"));
    struct Style {
        const char* cust;
        const char* name;
        const char* style;
        const char* fabric;
        int rows;
    };
    // Rows of one customer stand together, so ordering by DOC_NO also keeps the customers in
    // unbroken groups: 22 rows for C001, 9 for C002 and 10 for C003. Changing a row count changes
    // the total of 41 that tests check.
    const Style styles[] = {
        {"C001", "(주)한빛섬유", "HB-2401", "면 30수 싱글저지", 9},
        {"C001", "(주)한빛섬유", "HB-2405", "폴리 스판 인터록", 7},
        {"C001", "(주)한빛섬유", "HB-2410", "레이온 립", 6},
        {"C002", "O'Neil Knit Co.", "ON-118", "CVC 피케", 5},
        {"C002", "O'Neil Knit Co.", "ON-120", "TC 테리", 4},
        {"C003", "베트남 동나이 가먼트", "DN-77", "면 40수 플라이스", 10},
    };
    // Runs on across the styles rather than restarting, which keeps DOC_NO unique as the primary
    // key requires.
    int n = 0;
    for (const Style& st : styles)
        for (int i = 0; i < st.rows; ++i, ++n) {
            // The remainders spread the values without randomness: 3 to 11 rolls of 18.5 to 24.5
            // each. The largest quantity comes at n = 23, with 11 * 24.5 = 269.5.
            const int rolls = 3 + (n * 7) % 9;
            const double rollWeight = 18.5 + (n * 3) % 7;
            // Numbers are padded to four digits so that DOC_NO sorts as text in numeric order, and
            // days stay within 1 to 28 so that they exist in any month. For n = 6 this gives
            // S24-0007 and 2024/03/03. QTY is rolls * rollWeight, while ROLL_WT is 1.5 higher, so
            // QTY is not ROLLS times ROLL_WT: the first row has 3 rolls, QTY 55.5 and ROLL_WT
            // 20.0. The quote in a customer's name is doubled to stay inside its SQL literal.
            exec(s, QStringLiteral("INSERT INTO SAMPLE_SHIPMENT VALUES ('S24-%1', '2024/%2/%3', '%4', '%5', '%6', '%7', %8, %9, %10, %11, %12)")
                        .arg(n + 1, 4, 10, QLatin1Char('0'))
                        .arg(3 + n % 3, 2, 10, QLatin1Char('0'))
                        .arg(1 + (n * 5) % 28, 2, 10, QLatin1Char('0'))
                        .arg(QString::fromUtf8(st.cust), QString::fromUtf8(st.name).replace("'", "''"), QString::fromUtf8(st.style),
                             QString::fromUtf8(st.fabric))
                        .arg(58 + n % 5 * 2)
                        .arg(rolls)
                        .arg(rolls * rollWeight, 0, 'f', 1)
                        .arg(rollWeight + 1.5, 0, 'f', 1)
                        .arg(2.85 + (n % 4) * 0.35, 0, 'f', 2));
        }
}

// Common code groups and codes of area "30" (and one of area "10" that the list must leave out).
inline void addCommonCodes(const std::shared_ptr<db::Connection>& connection)
{
    db::DbSession s(connection);
    // No column list is given, so the three values depend on the number and order of the table's
    // columns.
    exec(s, QStringLiteral("INSERT INTO TCF01 VALUES ('30', '04', '결재방법'), ('30', '13', '샘플상태'), ('30', '20', '부위구분'),"
                           " ('10', '01', '담당이력')"));
    // Class codes are text of differing length, '001' in group 04 but '01' in group 13, so their
    // leading zeros count.
    exec(s, QStringLiteral("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) VALUES"
                           " ('30', '04', '001', '현금', 'Tien mat'), ('30', '04', '002', '어음 60일', 'Hoi phieu 60 ngay'),"
                           " ('30', '04', '003', 'T/T 송금', 'Chuyen khoan T/T'), ('30', '13', '01', '진행중', 'Dang tien hanh'),"
                           " ('30', '13', '02', '확인대기', 'Cho xac nhan'), ('30', '13', '03', '완료', 'Hoan thanh'),"
                           " ('30', '13', '04', '취소', 'Huy'), ('30', '20', '01', '몸판', 'Than'), ('30', '20', '02', '소매', 'Tay ao'),"
                           " ('30', '20', '03', '카라', 'Co ao'), ('10', '01', '001', '영업', 'Kinh doanh')"));
}

// Two fabric worksheets with their yarns by combination (one yarn name long enough to wrap), and
// a third one without yarns.
inline void addWorksheets(const std::shared_ptr<db::Connection>& connection)
{
    db::DbSession s(connection);
    exec(s, QStringLiteral("CREATE TABLE SAMPLE_WORKSHEET (WS_NO VARCHAR(12) PRIMARY KEY, PO_NO VARCHAR(12), CUST_NAME NVARCHAR(40),"
                           " STYLE_NO VARCHAR(20), FABRIC NVARCHAR(60), GAUGE VARCHAR(8), MACHINE VARCHAR(20), WIDTH INT, WEIGHT INT,"
                           " ORDER_KG DECIMAL(10,1), ISSUE_DATE VARCHAR(10), DUE_DATE VARCHAR(10), REMARK NVARCHAR(500))"));
    exec(s, QStringLiteral("CREATE TABLE SAMPLE_WS_YARN (WS_NO VARCHAR(12), SEQ INT, YARN_NAME NVARCHAR(80), SUPPLIER NVARCHAR(30),"
                           " COMB_A DECIMAL(5,1), COMB_B DECIMAL(5,1), COMB_C DECIMAL(5,1), COMB_D DECIMAL(5,1))"));
    // The \n escapes put real line breaks into the first REMARK, giving it three lines; the second
    // worksheet has an empty REMARK, not a null one.
    exec(s, QString::fromUtf8(
                "INSERT INTO SAMPLE_WORKSHEET VALUES"
                " ('WS24-0101', 'PO-2401', '(주)한빛섬유', 'HB-2401', '면 30수 싱글저지 (Cotton 30/1 Single Jersey)', '28G', '싱글 34\"', 68, 160,"
                " 12500, '2024/04/29', '2024/05/20', '1. 편직 전 원사 로트 확인 후 작업할 것.\n2. 폭 68\" ± 1\", 중량 160 g/m² ± 5%.\n3. 조합 C 는 바이어 확인 후 진행 (O''Neil 담당자 승인 필요).'),"
                " ('WS24-0102', 'PO-2405', 'O''Neil Knit Co.', 'ON-118', 'CVC 피케', '24G', '더블 30\"', 72, 210, 3200, '2024/04/30',"
                " '2024/05/25', ''),"
                " ('WS24-0103', 'PO-2410', '베트남 동나이 가먼트', 'DN-77', '면 40수 플라이스', '32G', '싱글 30\"', 64, 140, 800, '2024/05/01',"
                " '2024/05/30', '원사 입고 대기')"));
    // WS_NO ties the yarns to their worksheet. The shares of a combination add up to 100 where it
    // is used, as in 95 + 5 for COMB_A of WS24-0101; NULL marks a yarn with no share, so COMB_D
    // there is 100 from one yarn alone.
    exec(s, QString::fromUtf8(
                "INSERT INTO SAMPLE_WS_YARN VALUES"
                " ('WS24-0101', 1, '면 30수 코마 (Combed Cotton 30/1, compact spinning, 베트남 동나이 방적 2공장 생산분)', '동나이 방적', 95, 95, 90, 100),"
                " ('WS24-0101', 2, '스판 20D (Spandex 20D)', '효성', 5, 5, 10, NULL),"
                " ('WS24-0102', 1, 'CVC 20수 (60/40)', 'Thai Yarn', 100, 100, NULL, NULL)"));
}

// One shipment invoice (book 7, number 15) with 11 rolls in three lots, and its header.
inline void addPackingList(const std::shared_ptr<db::Connection>& connection)
{
    db::DbSession s(connection);
    exec(s, QStringLiteral("CREATE TABLE SAMPLE_PACKING (SHIP_DATE VARCHAR(10), BOOK_NO VARCHAR(4), PAPER_NO VARCHAR(6), CUST_NAME NVARCHAR(40),"
                           " SHIP_TO NVARCHAR(200), STYLE_NO VARCHAR(20), FABRIC NVARCHAR(60), COLOR NVARCHAR(20), TRUCK_NO VARCHAR(12),"
                           " NOTE NVARCHAR(200))"));
    exec(s, QStringLiteral("CREATE TABLE SAMPLE_ROLL (SHIP_DATE VARCHAR(10), BOOK_NO VARCHAR(4), PAPER_NO VARCHAR(6), LOT_NO VARCHAR(12),"
                           " ROLL_NO VARCHAR(12), MACHINE VARCHAR(6), KG DECIMAL(8,1), YARD DECIMAL(8,1), GRADE VARCHAR(2))"));
    // Date, book and paper number together link this header to its rolls, so these three literals
    // must match those in the roll rows below.
    exec(s, QString::fromUtf8(
                "INSERT INTO SAMPLE_PACKING VALUES ('2024/05/02', '7', '15', '(주)한빛섬유',"
                " 'Lô 12, KCN Nhơn Trạch 2, Đồng Nai, Việt Nam\nATTN: 김 과장 (+84 251 3560 123)', 'HB-2401',"
                " '면 30수 싱글저지', 'NAVY 19-4023', '60C-123.45', '')"));
    QStringList rows;
    const char* lots[] = {"L2405-011", "L2405-012", "L2405-015"};
    const int counts[] = {4, 5, 2};
    // Counts rolls across the lots, so roll numbers run from R240500 to R240510 without
    // restarting. The single grade B roll, at n = 6, is therefore the third of the second lot,
    // with 20.1 KG and 58.0 YARD.
    int n = 0;
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < counts[l]; ++i, ++n)
            rows << QStringLiteral("('2024/05/02', '7', '15', '%1', 'R%2', 'M%3', %4, %5, '%6')")
                        .arg(QString::fromLatin1(lots[l]))
                        .arg(240500 + n)
                        .arg(10 + n % 4)
                        .arg(18.5 + (n * 7 % 5) * 0.8, 0, 'f', 1)
                        .arg(52.0 + (n * 3 % 7) * 1.5, 0, 'f', 1)
                        .arg(n == 6 ? "B" : "A");
    // One INSERT carries all the rolls, so they succeed or fail as one statement.
    exec(s, QStringLiteral("INSERT INTO SAMPLE_ROLL VALUES ") + rows.join(QStringLiteral(", ")));
}

// An in-memory database (or one on the test cluster) with the schema, the shipments and the
// common codes. The test database goes with the last reference to the connection.
inline std::shared_ptr<db::Connection> openDatabase()
{
    // Ties the database's lifetime to its connection. Members are destroyed in reverse order, so
    // this struct's hold on the connection is released before the database goes; keep the
    // declarations in this order.
    struct Owned {
        db::TestDatabase database{false, db::TestDatabase::Contents::Schema};
        std::shared_ptr<db::Connection> connection;
    };
    auto owned = std::make_shared<Owned>();
    std::string error;
    owned->connection = owned->database.open(&error);
    // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function that
    // returns a value.
    EXPECT_TRUE(owned->connection) << error;
    // The aliasing constructor makes a pointer that refers to the connection but shares ownership
    // of the whole Owned object. Returning owned->connection itself would let the database be
    // destroyed at the end of this function.
    std::shared_ptr<db::Connection> connection(owned, owned->connection.get());
    db::applyTestSchema(*connection);
    addShipments(connection);
    addCommonCodes(connection);
    addWorksheets(connection);
    addPackingList(connection);
    return connection;
}

} // namespace report_fixture
