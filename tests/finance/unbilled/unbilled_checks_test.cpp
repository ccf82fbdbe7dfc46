// The checks of the unbilled family: nothing after the writers' saves; an unbilled row of amount 0,
// a subcontract line without its billing row or marker, and a billing row of an invoice without
// its line are found.
#include "app/area_checks.h"
#include "finance/unbilled/subcon_invoice_save.h"
#include "finance/unbilled/unbilled_fixture.h"

namespace {

using namespace financetest;

// Lets a test compare the finance area checks' findings as plain strings, on a database already
// seeded by the unbilled fixture.
class UnbilledChecks : public Unbilled {
public:
    QStringList findings()
    {
        std::vector<app::AreaFinding> found;
        QString error;
        // The result must stay below 2 both when nothing is found and when findings are listed, so
        // a higher one fails the test instead of passing as an empty list.
        EXPECT_LT(app::fnRunAreaChecks(session(), "finance", &found, &error), 2) << error.toStdString();
        QStringList out;
        for (const app::AreaFinding& f : found) out << f.check + ": " + f.finding.kind + " " + f.finding.key;
        return out;
    }
};

TEST_F(UnbilledChecks, FindWhatTheWritersNeverLeave)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0100', 'Knit A', 'Y', 'Y')"));
    ASSERT_EQ(save(listing()).kind, UnbilledOutcome::Saved);
    // The same line is given twice, so the saved invoice has serials 1 and 2, and each can be
    // damaged in its own way below.
    const finance::SubconInvoiceLine line{"S1", "Rib", "10", "1000", "100", {}, {}, {}, {}, {}, {}};
    ASSERT_EQ(finance::fnSubconInvoiceSave(session(), {"2008/03/05", "0001", "0100", {}, {line, line}}, "TESTER").kind,
              finance::SubconInvoiceOutcome::Saved);
    EXPECT_EQ(findings(), QStringList());

    ASSERT_TRUE(exec("UPDATE MK_NO_ASK SET NO_ASK_MONEY = 0 WHERE PO_NO = 'P2' AND STD_DATE = '2008/03/20'"));
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET ASK_MONEY = 999 WHERE WS_SERL = 1"));
    ASSERT_TRUE(exec("DELETE FROM MK_PAY_STYLE WHERE WS_SERL = 2"));
    // Serial 3 has no line on the invoice. The paper number is the date's digits followed by the
    // invoice number: 20080305 and 0001.
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO) VALUES ('2008/03', '0100', 'S1', '0001', 3, "
                     "'200803050001')"));
    const QStringList found = findings();
    // The comparison includes order: the unbilled amount comes first, then the subcontract
    // findings.
    EXPECT_EQ(found, QStringList({"unbilled-amounts: unbilled item of amount 0 2008/03/20 0001 P2",
                                  "subcontract-sample-lines: subcontract sample line without its billing row 2008/03/05 0001 200803050001",
                                  "subcontract-sample-lines: subcontract sample line without its payment marker 2008/03/05 0001 200803050001",
                                  "subcontract-sample-lines: subcontract sample billing row without its line 2008/03 0100 200803050001"}))
        << found.join("\n").toStdString();
}

} // namespace
