// The column contracts of the two procedures the subcontract screens read: KNTI0223's 26 columns
// with the kinds "출고" / "반입" and KNTQ0218_form's ten, their conditions (empty = open, typed
// values taken literally) and their order.
#include "subcon_fixture.h"
#include "yarn/subcontract/subcon_rereceipt_save.h"

namespace {

using yarntest::SubconDb;

// Ships seven boxes on 2026/12/05 and one on 2026/12/03, takes two back on 2026/12/08, then reads
// both procedures through call() and compares picked columns and row counts with results worked
// out by hand. SetUp runs before each test, so both start from the same three documents. Changing
// a count, weight or date there changes the rows both tests expect.
class SubconProcedures : public SubconDb {
protected:
    void SetUp() override
    {
        SubconDb::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', '2612000001', 'ST-100')"));
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES ('10001', 'CM 30/1', 'COTTON', '30')"));
        ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "3"), row("A-02", "22.68", "4")})).ok);
        ASSERT_TRUE(ship(shipment("9", {row("A-01", "20.00", "1")}, "2026/12/03")).ok);
        yarn::RereceiptInput back;
        back.date = "2026/12/08";
        back.source = {"L-77", "2026/12/05", "000123", "0101", "10001", "0201", "효성", "N", "0301", "1", "2612000001"};
        back.rows = {{"I", "01", "B-01", "2", "24.5", "", ""}};
        back.user = "TESTER";
        ASSERT_TRUE(yarn::fnRereceiptSave(*session, back).ok);
    }
    // Rows of a procedure: the fields named by `columns` (0-based), joined by "|".
    QStringList call(const QString& exec, const QList<int>& columns, int* fieldCount = nullptr)
    {
        EXPECT_TRUE(session->OpenResult(exec)) << session->ErrorText();
        if (fieldCount) *fieldCount = session->FieldCount();
        QStringList out;
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (int c : columns) f << session->GData(c);
            out << f.join("|");
        }
        // The field count and the rows are read while the result is open; closing it here leaves
        // the session free for the next call of the same test.
        session->MClose();
        return out;
    }
};

TEST_F(SubconProcedures, OpenShipmentsAndReReceipts)
{
    int fields = 0;
    // date, kind, paper, boxes, kilograms, style number, worksheet, PO
    const QList<int> cols{7, 8, 9, 5, 6, 0, 22, 23};
    // The shipment of seven boxes is listed with what is still away: 7 - 2 = 5 boxes and 5 x 22.68
    // = 113.4 kg. The re-receipt is a row of its own with negative figures, -2 and 2 x -24.5 =
    // -49.
    EXPECT_EQ(call("EXEC KNTI0223 '2026/12/01', '2026/12/31', '', '', ''", cols, &fields),
              QStringList({"2026/12/03|출고|000009|1|20|ST-100|1|2612000001", "2026/12/05|출고|000123|5|113.4|ST-100|1|2612000001",
                           "2026/12/08|반입|000123|-2|-49|ST-100|1|2612000001"}));
    EXPECT_EQ(fields, 26);
    struct Case {
        const char* exec;
        int rows;
    };
    // 'ST-' finds ST-100 as a beginning, while 'ST-%' finds nothing because the percent sign is
    // compared as a character. The last text holds quotes and an OR; run as a condition it would
    // list everything, so 0 rows shows it stays a value.
    const std::vector<Case> cases = {
        {"EXEC KNTI0223 '2026/12/04', '2026/12/31', '', '', ''", 2},
        {"EXEC KNTI0223 '2026/12/01', '2026/12/31', '0999', '', ''", 0},
        {"EXEC KNTI0223 '2026/12/01', '2026/12/31', '0101', '01', 'ST-'", 3},
        {"EXEC KNTI0223 '2026/12/01', '2026/12/31', '', '', 'ST-%'", 0},
        {"EXEC KNTI0223 '2026/12/01', '2026/12/31', '', '', 'x'' OR ''1''=''1'", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.exec, {0}).size(), std::size_t(c.rows)) << c.exec;
}

TEST_F(SubconProcedures, ShipmentQueryColumnsAndOrder)
{
    int fields = 0;
    // Here the lines stand as shipped, one row per block: 3 x 22.68 = 68.04 and 4 x 22.68 = 90.72.
    // The two boxes taken back neither lower them nor add a row.
    EXPECT_EQ(call("EXEC KNTQ0218_form '2026/12/01', '2026/12/31', '', '', '', '', '', '', '', ''", {0, 1, 2, 3, 5, 6, 7, 8, 9},
                   &fields),
              QStringList({"2026/12/03|한빛섬유|ST-100|CM 30/1|L-77|외주편직|효성|1|20",
                           "2026/12/05|한빛섬유|ST-100|CM 30/1|L-77|외주편직|효성|3|68.04",
                           "2026/12/05|한빛섬유|ST-100|CM 30/1|L-77|외주편직|효성|4|90.72"}));
    EXPECT_GE(fields, 10);
    struct Case {
        const char* exec;
        int rows;
    };
    // Both ends of the period count, so a period of one day finds its two lines. 'L-' and '효'
    // match as beginnings; 'L_77' would match L-77 if the underscore were a wildcard.
    const std::vector<Case> cases = {
        {"EXEC KNTQ0218_form '2026/12/05', '2026/12/05', '', '', '', '', '', '', '', ''", 2},
        {"EXEC KNTQ0218_form '2026/12/01', '2026/12/31', '0101', '2612000001', '01', 'COTTON', '30', 'L-', '효', '0901'", 3},
        {"EXEC KNTQ0218_form '2026/12/01', '2026/12/31', '', '', '', 'WOOL', '', '', '', ''", 0},
        {"EXEC KNTQ0218_form '2026/12/01', '2026/12/31', '', '', '', '', '', 'L_77', '', ''", 0},
        {"EXEC KNTQ0218_form '2026/12/01', '2026/12/31', '', '', '', '', '', '', '', '0902'", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.exec, {0}).size(), std::size_t(c.rows)) << c.exec;
}

} // namespace
