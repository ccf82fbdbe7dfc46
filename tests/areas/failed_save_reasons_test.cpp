// A save the database refuses (here a trigger standing in for a full disk or a read-only file)
// rolls back and still says why: the database's own text reaches the message, in every writer
// that reports the failure after its rollback.
#include <functional>

#include "fabric/sample_use/sample_use_save.h"
#include "finance/unbilled/subcon_invoice_save.h"
#include "production/rolls/roll_import.h"
#include "settlement/closing/month_closing.h"
#include "yarn/stock/stocktaking.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Plants a refusing trigger on each of five tables, then runs one save per table through the
// production code and reads the message it gives back. Each entry of the case table pairs the
// table to block with a function that does the save, so the checks after the save are shared. The
// order row must be in and every trigger planted before the first save runs.
class FailedSaveReasons : public YarnDb {
protected:
    // Every insert into `table` fails with a text naming the table.
    void refuseInserts(const QString& table)
    {
        // The name goes into the SQL unquoted and into the trigger or function name, so it must be
        // a plain identifier, and a second call for the same table would fail on the name already
        // taken.
        const std::string t = table.toStdString();
        // PostgreSQL needs a function behind the trigger; its trigger names are unique per table
        // but function names are not, so the function carries the table name. SQLite takes the
        // body inline and shares trigger names across the schema, so there the trigger carries it.
        if (connection->isServer()) {
            connection->execNative("CREATE FUNCTION knt_test_refuse_" + t + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                   "RAISE EXCEPTION 'planted: % is full', TG_TABLE_NAME; END $$; "
                                   "CREATE TRIGGER knt_test_refuse BEFORE INSERT ON " + t + " FOR EACH ROW EXECUTE FUNCTION knt_test_refuse_" + t + "()");
        } else {
            connection->execNative("CREATE TRIGGER KNT_TEST_REFUSE_" + t + " BEFORE INSERT ON " + t + " BEGIN SELECT RAISE(ABORT, 'planted: "
                                   + t + " is full'); END");
        }
    }
};

TEST_F(FailedSaveReasons, TheDatabasesReasonReachesTheMessage)
{
    // The roll import line below names this same date, machine, D and serial 1.
    ASSERT_TRUE(exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) VALUES ('2026/12/14', '0001', 'D', 1)"))
        << lastError;
    struct Case {
        const char* what;
        const char* table; // the table the save writes, and fails on
        // The writers report through an error argument, a message or a text field; each function
        // checks that its save failed and reduces that to one string.
        std::function<QString(db::DbSession&)> save; // the message the user is given
    };
    const std::vector<Case> cases = {
        {"roll import", "MK_DAYMAKE", [](db::DbSession& s) {
             QString error;
             // One line of eight tab-separated fields.
             const QStringList lines{QStringList{"R", "0001261214D01", "2026/12/14", "0001", "D", "1", "L-1", "22.50"}.join('\t')};
             EXPECT_FALSE(production::fnImportRolls(s, lines, "TESTER", nullptr, &error));
             return error;
         }},
        {"month close", "MK_MAGAM_JUNG", [](db::DbSession& s) {
             QString error;
             EXPECT_FALSE(settlement::fnSaveMonthClosings(s, "2026/12", {{"0101", "N", true}}, "TESTER", &error));
             return error;
         }},
        {"stocktaking", "MK_REAL_YARN", [](db::DbSession& s) {
             yarn::CountRow r;
             r.comCode = "0101";
             r.poNo = "2612000001";
             r.wsSerl = "1";
             r.yarnCode = "10001";
             r.makeCom = "0201";
             r.lotNo = "L-77";
             r.brand = "효성";
             r.cgCode = "01";
             r.blCode = "A-01";
             r.state = "I";
             r.boxes = "3";
             r.kg = "68.04";
             const yarn::CountSaveResult out = yarn::fnSaveCounts(s, "2026/12/31", {r}, "TESTER");
             EXPECT_FALSE(out.ok);
             return out.message;
         }},
        {"sample use", "MK_FAB_CONV", [](db::DbSession& s) {
             const fabric::SampleUseSlip slip{.changeDate = "2026/06/15", .paperNo = "", .pComCode = "0101", .pPoNo = "P000000001",
                                              .pWsSerl = "1", .pNameNo = "1", .pStep = "1", .pLotNo = "L", .comCode = "0101",
                                              .poNo = "P000000009", .smpNo = "SM26.0042.06.001-0101.001.1.001", .serl = "1",
                                              .bodyGubun = "01", .iptCode = "01", .subCom = "0001", .rollCnt = "1", .totKg = "20"};
             const fabric::SampleUseOutcome out = fabric::fnSaveSampleUse(s, slip, true, {}, "TESTER", {.dateWindow = false});
             EXPECT_FALSE(out.ok());
             return out.text;
         }},
        {"subcontract sample invoice", "MK_TRAN_MST_SUBCON", [](db::DbSession& s) {
             finance::SubconInvoiceLine line;
             line.poNo = "S1";
             line.kg = "1";
             line.amount = "100";
             line.tax = "0";
             const finance::SubconInvoiceOutcome out =
                 finance::fnSubconInvoiceSave(s, finance::SubconInvoice{"2026/06/15", "0001", "0101", QString(), {line}}, "TESTER");
             EXPECT_EQ(out.kind, finance::SubconInvoiceOutcome::Failed);
             return out.text;
         }},
    };
    // All five tables refuse at once, so a save that inserted into another listed table first
    // would name the wrong one.
    for (const Case& c : cases) refuseInserts(c.table);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = c.save(*session);
        // PostgreSQL folds the unquoted name, giving "planted: mk_daymake is full" for MK_DAYMAKE,
        // hence the case-insensitive search.
        EXPECT_TRUE(message.contains(QStringLiteral("planted: %1 is full").arg(c.table), Qt::CaseInsensitive)) << message;
        // SQLite's ABORT undoes only the failing statement and leaves the transaction open, so the
        // writer has to end it itself.
        EXPECT_FALSE(connection->inTransaction());
        // This counts the whole table, so the fixture must leave it empty.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.table)), "0") << "nothing stored";
    }
}

} // namespace
