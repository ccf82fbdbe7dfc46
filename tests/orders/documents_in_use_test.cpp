// Documents other rows name: a worksheet, a style or a sample is not deleted while a box, a
// round, a slip, a receipt or a pre-order names it (the refusal names the holder); a new
// worksheet never takes a serial a row still names; the consistency check lists rows naming a
// document that is gone.
#include "orders_fixture.h"

#include "controls/grid/spread.h"
#include "data/code_references.h"
#include "orders/worksheets/round_store.h"
#include "orders/worksheets/worksheet_store.h"

namespace {

using namespace orders;
using orderstest::OrdersTest;

data::SqlValue q(const QString& t) { return data::SqlValue::quoted(t); }

class DocumentsInUse : public OrdersTest {
public:
    DocumentsInUse() : db(gobjConnHolder->Connection())
    {
        EXPECT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'ST-1', 'N')"));
        for (int serial : {1, 2})
            EXPECT_TRUE(exec(QString("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', %1, 'W')")
                                 .arg(serial)));
    }
    WorksheetKey key(int serial) const { return {"0001", "2031030001", QString::number(serial), "0001", "2031030001"}; }
    QString worksheets() { return one("SELECT COUNT(*) FROM MK_WORKSHEET"); }
    QString nextSerial()
    {
        QString error;
        const qlonglong n = data::fnNextDocumentSerial(db, "MK_WORKSHEET", {{"COM_CODE", q("0001")}, {"PO_NO", q("2031030001")}},
                                                       &error);
        EXPECT_EQ(error, "");
        return QString::number(n);
    }

    db::DbSession db;
};

TEST_F(DocumentsInUse, AWorksheetIsDeletedOnlyWhenNothingNamesIt)
{
    const struct {
        const char* holder; // what the refusal names, "" when the row holds nothing
        const char* sql;    // a row naming worksheet 2
    } cases[] = {
        {"재고 박스", "INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL) VALUES ('B1', '0001', '2031030001', 2)"},
        {"박스 입고 기록", "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, COM_CODE, PO_NO, WS_SERL) "
                           "VALUES ('B1', '1', 1, '0001', '2031030001', 2)"},
        {"오더차수 배정", "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('2031030001', '0001', 2, 1)"},
        {"원사 처리 전표", "INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, "
                           "BL_CODE, BOX_KG) VALUES ('2031031401', '2031/03/14', '0001', '2031030001', 2, '10001', 'L', '01', 'A', 20)"},
        // A sample's box carries the sample style and a serial of no worksheet: it holds nothing.
        {"", "INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL, SMP_YN) VALUES ('S1', '0001', '2031030001', 2, 'S')"},
        {"", "SELECT 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(exec(c.sql));
        if (*c.holder) {
            EXPECT_FALSE(fnDeleteWorksheet(db, key(2)));
            const QStringList shown = boxes();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith("자료삭제|다른 자료가 쓰고 있는 작업지시서은(는) 삭제할 수 없습니다.")) << shown[0].toStdString();
            EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.holder))) << shown[0].toStdString();
            EXPECT_EQ(worksheets(), "2");
            EXPECT_FALSE(db.connection()->inTransaction()) << "the refusal closed the transaction";
        } else {
            EXPECT_TRUE(fnDeleteWorksheet(db, key(2)));
            EXPECT_EQ(boxes(), QStringList());
            EXPECT_EQ(worksheets(), "1");
            ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 2, 'W')"));
        }
        for (const char* table : {"MK_IPGO_LOG", "MK_BLOCKSTATUS", "MK_WS_STYLE", "MK_HS_YARN_SUB"})
            ASSERT_TRUE(exec(QString("DELETE FROM %1").arg(table)));
    }
    // Deleted by another workstation meanwhile: said so, never reported as done.
    ASSERT_TRUE(exec("DELETE FROM MK_WORKSHEET WHERE WS_SERL = 2"));
    EXPECT_FALSE(fnDeleteWorksheet(db, key(2)));
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "자료삭제");
}

TEST_F(DocumentsInUse, AUsageCountThatFailsIsToldAsTheDeleteFailing)
{
    // One of the tables that may name a worksheet cannot be read: nothing is deleted, and the box
    // is the delete's failure, not a refusal under the title of a delete done.
    ASSERT_TRUE(exec("DROP TABLE MK_HS_YARN_SUB"));
    EXPECT_FALSE(fnDeleteWorksheet(db, key(2)));
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("자료 삭제 실패|자료 삭제중 에러가 발생하여 삭제되지 않았습니다")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("사용 여부를 확인하지 못하여")) << shown[0].toStdString();
    EXPECT_EQ(worksheets(), "2");
    EXPECT_FALSE(db.connection()->inTransaction());
}

TEST_F(DocumentsInUse, ANewSerialSkipsNumbersRowsStillName)
{
    EXPECT_EQ(nextSerial(), "3");
    ASSERT_TRUE(fnDeleteWorksheet(db, key(2)));
    EXPECT_EQ(nextSerial(), "2") << "a number nothing names any more is given again";
    // A slip line left naming serial 5 (from before the rule): the next worksheet does not take it.
    ASSERT_TRUE(exec("INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, "
                     "BL_CODE, BOX_KG) VALUES ('2031031401', '2031/03/14', '0001', '2031030001', 5, '10001', 'L', '01', 'A', 20)"));
    EXPECT_EQ(nextSerial(), "6");
    // Another style's rows do not count.
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL) VALUES ('B8', '0001', '2031030002', 40)"));
    EXPECT_EQ(nextSerial(), "6");
}

TEST_F(DocumentsInUse, StylesAndSamplesAreHeldByWhatNamesThem)
{
    const auto style = [&] { return data::fnDocumentInUse(db, "MK_JSTYLE", {{"COM_CODE", q("0001")}, {"PO_NO", q("2031030001")}}); };
    EXPECT_TRUE(style().contains("작업지시서 (MK_WORKSHEET): 2건")) << style().toStdString();
    ASSERT_TRUE(exec("DELETE FROM MK_WORKSHEET"));
    EXPECT_EQ(style(), "");
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) "
                     "VALUES ('0000000001', '2031/03/14', '2031030001', '0001', 'S-2031-0001')"));
    EXPECT_TRUE(style().contains("원사 입고")) << style().toStdString();
    const QString sample = data::fnDocumentInUse(db, "SMP_MAIN", {{"SMP_NO", q("S-2031-0001")}});
    EXPECT_TRUE(sample.startsWith("다른 자료가 쓰고 있는 샘플 접수은(는) 삭제할 수 없습니다.")) << sample.toStdString();
    EXPECT_TRUE(sample.contains("원사 입고 (MK_YARN_IPHA_MAIN): 1건")) << sample.toStdString();
    EXPECT_EQ(data::fnDocumentInUse(db, "SMP_MAIN", {{"SMP_NO", q("S-2031-0002")}}), "");
}

// Order rounds, yarn receipts and the store's papers are documents too: each is held by the rows
// that name it, a header that goes with its last line stays while anything else names it, and a
// planted row naming a missing one is found.
TEST_F(DocumentsInUse, RoundsReceiptsAndPapersAreHeldByWhatNamesThem)
{
    const std::vector<data::KeyTerm> round{{"COM_CODE", q("0001")}, {"PO_NO", q("2031030001")}, {"WS_SERL", q("1")}, {"STEP", q("1")}};
    const std::vector<data::KeyTerm> receipt{{"IPHA_NO", q("3103000100")}, {"IPHA_DATE", q("2031/03/14")}};
    const std::vector<data::KeyTerm> issue{{"PAPER_NO", q("0314000001")}, {"OUT_DATE", q("2031/03/14")}};
    const std::vector<data::KeyTerm> slip{{"PAPER_NO", q("2031031401")}, {"STD_DATE", q("2031/03/14")}};
    const struct {
        const char* table;
        std::vector<data::KeyTerm> keys;
        const char* header; // the document's own row
        const char* holder; // what the refusal names
        const char* sql;    // a row naming it
    } cases[] = {
        {"MK_WS_STYLE", round, "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('2031030001', '0001', 1, 1)",
         "오더차수 상태 (MK_WS_STYLE_STAT): 1건",
         "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) "
         "VALUES ('2031030001', '0001', 1, 1, 1, '2031/03/14', 'A')"},
        {"MK_YARN_IPHA_MAIN", receipt,
         "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('3103000100', '2031/03/14', '2031030001', '0001')",
         "박스 입고 기록 (MK_IPGO_LOG): 1건",
         "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPHA_NO, IPGO_DATE, COM_CODE, PO_NO, WS_SERL) "
         "VALUES ('B1', '1', 1, '3103000100', '2031/03/14', '0001', '2031030001', 1)"},
        {"MK_INPUT_PAPER", issue,
         "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
         "VALUES ('0314000001', '2031/03/14', '2031030001', '0001', 1, 1, '0007')",
         "현장원사 반입 내역 (MK_JANSA_CONTENT): 1건",
         "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE) "
         "VALUES ('B2', '0315000001', '2031/03/15', '0314000001', '2031/03/14')"},
        {"MK_HS_YARN", slip, "INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE, SALE_CODE) VALUES ('2031031401', '2031/03/14', '01')",
         "원사 처리 내역 (MK_HS_YARN_SUB): 1건",
         "INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_KG) "
         "VALUES ('2031031401', '2031/03/14', '0001', '2031030001', 1, '10001', 'L', '01', 'A', 20)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const auto count = [&] { return one("SELECT COUNT(*) FROM " + table); };
        ASSERT_TRUE(exec(c.header)) << c.header;
        EXPECT_EQ(data::fnDocumentInUse(db, table, c.keys), "");
        ASSERT_TRUE(exec(c.sql)) << c.sql;
        const QString held = data::fnDocumentInUse(db, table, c.keys);
        EXPECT_TRUE(held.startsWith("다른 자료가 쓰고 있는 ")) << held.toStdString();
        EXPECT_TRUE(held.contains(QString::fromUtf8(c.holder))) << held.toStdString();
        // The header that goes with its last line stays while the row names it, and goes after.
        QString error;
        bool dropped = true;
        ASSERT_TRUE(data::fnDropDocumentWhenFree(db, table, c.keys, &error, &dropped)) << error.toStdString();
        EXPECT_FALSE(dropped);
        EXPECT_EQ(count(), "1");
        std::vector<data::OrphanRows> found;
        ASSERT_TRUE(exec("DELETE FROM " + table));
        ASSERT_TRUE(data::fnOrphanDocumentRows(db, &found, &error)) << error.toStdString();
        // (The floor return line names a floor return that is not there either.)
        const QString caption = data::fnDocumentKind(table)->caption;
        EXPECT_EQ(std::count_if(found.begin(), found.end(), [&](const data::OrphanRows& o) { return o.document == caption; }), 1)
            << "the row left naming a missing document is found";
        ASSERT_TRUE(exec(c.header));
        ASSERT_TRUE(exec(QString(c.sql).section(' ', 2, 2).prepend("DELETE FROM ")));
        ASSERT_TRUE(data::fnDropDocumentWhenFree(db, table, c.keys, &error, &dropped)) << error.toStdString();
        EXPECT_TRUE(dropped);
        EXPECT_EQ(count(), "0");
    }
}

TEST_F(DocumentsInUse, ANewRoundSkipsNumbersRowsStillName)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('2031030001', '0001', 1, 1), "
                     "('2031030001', '0001', 1, 2), ('2031030001', '0001', 2, 5)"));
    EXPECT_EQ(fnNextStep(db, "0001", "2031030001", 1), 3);
    // Round 2 deleted by hand while its allocation stayed: its number is not given again.
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) "
                     "VALUES ('2031030001', '0001', 1, 1, 4, 10)"));
    ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE WHERE WS_SERL = 1 AND STEP = 2"));
    EXPECT_EQ(fnNextStep(db, "0001", "2031030001", 1), 5);
    EXPECT_EQ(fnNextStep(db, "0001", "2031030001", 3), 1) << "another worksheet's rounds do not count";
}

TEST_F(DocumentsInUse, TheCheckFindsRowsNamingAMissingDocument)
{
    std::vector<data::OrphanRows> found;
    QString error;
    ASSERT_TRUE(data::fnOrphanDocumentRows(db, &found, &error)) << error.toStdString();
    EXPECT_TRUE(found.empty());
    // A planted orphan: worksheet 7 was never there. A sample's box and a blank reference (empty or
    // blanks only) are no orphans.
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL) VALUES ('B1', '0001', '2031030001', 7), "
                     "('B2', '0001', '2031030001', 7), ('B3', '0001', '2031030001', 1)"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL, SMP_YN) VALUES ('S1', '0001', '2031030001', 9, 'S')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) "
                     "VALUES ('0000000001', '2031/03/14', '2031030001', '0001', ''), "
                     "('0000000002', '2031/03/14', '2031030001', '0001', '  ')"));
    ASSERT_TRUE(data::fnOrphanDocumentRows(db, &found, &error)) << error.toStdString();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].table, "MK_BLOCKSTATUS");
    EXPECT_EQ(found[0].document, "작업지시서");
    EXPECT_EQ(found[0].key, "0001/2031030001/7");
    EXPECT_EQ(found[0].rows, 2);
}

// The check read in runs of its references finds, run after run, what it finds in one: each
// reference is read by one run, whatever the count of runs.
TEST_F(DocumentsInUse, TheCheckInRunsFindsWhatItFindsWhole)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL) VALUES ('B1', '0001', '2031030001', 7)"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) "
                     "VALUES ('2031030009', '0009', 1, 1, 4, 10)"));
    const auto text = [](const std::vector<app::CheckFinding>& found) {
        QStringList out;
        for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key + " " + f.detail;
        return out;
    };
    std::vector<app::CheckFinding> whole;
    QString error;
    ASSERT_TRUE(data::fnCheckDocuments(db, &whole, &error)) << error.toStdString();
    ASSERT_GE(whole.size(), 2u) << text(whole).join("\n").toStdString();
    for (const int parts : {1, 2, 4, 7, 100}) {
        SCOPED_TRACE(parts);
        std::vector<app::CheckFinding> byRuns;
        for (int part = 0; part < parts; ++part) ASSERT_TRUE(data::fnCheckDocumentsPart(db, part, parts, &byRuns, &error)) << error.toStdString();
        EXPECT_EQ(text(byRuns), text(whole));
    }
}

} // namespace
