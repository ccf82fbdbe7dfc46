// The subcontract statement's row work: the figures a typed change recomputes (the month's VAT
// rate, one rounding each), and the confirmations: the run row only, a row no run made, a row
// changed or deleted meanwhile, a bad number, a note with an apostrophe.
#include "settlement/settlement_fixture.h"

#include "app/area.h"
#include "settlement/area.h"
#include "settlement/statement/subcon_edits.h"

namespace {

using namespace settlementtest;
using data::Decimal;
using namespace settlement;

// Exercises the subcontract statement's arithmetic on cell text, then its row confirmations
// against database tables. The figure tests need no rows; the confirmation tests start from two
// seeded billing rows and one yarn row, pass typed values together with the values last listed,
// and read the tables back by SQL. The default key and listed values mirror the seeded run row, so
// seed and constants must change together. Order matters inside a test, because a successful
// confirmation makes the earlier listed values stale. dec dereferences the parse result directly,
// so its argument must be a literal that parses.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

TEST(SubconFigures, BillingRowFollowsTheTypedFigures)
{
    // Inputs stay text because the functions take cell text, grouping commas and blanks included.
    // The rate and the expected figures go through dec and must be written as numbers, "0" rather
    // than blank.
    struct Case {
        const char *price, *kg, *carried, *shipped, *offset, *rate;
        const char *amount, *tax, *unbilled;
    };
    // Unbilled is carried + shipped - billed - offset: 30 + 120 - 100 - 10 = 40. It may go
    // negative, as -0.5 shows. The tax is taken from the rounded amount and rounded itself: 12,501
    // x 0.08 = 1,000.08 gives 1000.
    const Case cases[] = {
        {"25,000", "100.00", "30", "120", "10", "0.1", "2500000", "250000", "40"},
        {"25000", "100", "30", "120", "10", "0.08", "2500000", "200000", "40"},
        {"25,001", "0.50", "", "", "", "0.08", "12501", "1000", "-0.5"}, // 12,500.5 rounds once, away from zero
        {"", "", "", "", "", "0.1", "0", "0", "0"},                        // blank cells count 0
    };
    for (const Case& c : cases) {
        const auto f = fnSubconBillingFigures(c.price, c.kg, c.carried, c.shipped, c.offset, dec(c.rate));
        // A refused input yields an empty result, so the test must stop here before the figures
        // are dereferenced.
        ASSERT_TRUE(f) << c.price << " x " << c.kg;
        EXPECT_EQ(f->amount.value(), dec(c.amount)) << c.price << " x " << c.kg;
        EXPECT_EQ(f->tax.value(), dec(c.tax)) << c.price << " x " << c.kg << " at " << c.rate;
        EXPECT_EQ(f->unbilled, dec(c.unbilled)) << c.price << " x " << c.kg;
    }
    EXPECT_FALSE(fnSubconBillingFigures("25000", "20,5", "", "", "", dec("0.1"))) << "a comma is no decimal point";
    // A third decimal is refused, not rounded to 1.01 or cut to 1.00.
    EXPECT_FALSE(fnSubconBillingFigures("25000", "1.005", "", "", "", dec("0.1"))) << "kg keep 2 decimals";
    ASSERT_TRUE(fnSubconTaxOf("2,500,005", dec("0.1")));
    // 2,500,005 x 0.1 = 250,000.5, and the half goes up to 250,001.
    EXPECT_EQ(fnSubconTaxOf("2,500,005", dec("0.1"))->value(), dec("250001"));
}

TEST(SubconFigures, YarnRowStockFollowsTheAdjustment)
{
    // Consumed is 140 + 7 + 3 = 150. The adjustment of 5 is not part of it and comes off the stock
    // only: 200 - 150 - 5 = 45.
    const auto f = fnSubconYarnFigures("200.00", "140", "7", "3", "5");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->consumed, dec("150"));
    EXPECT_EQ(f->stock, dec("45"));
    EXPECT_FALSE(fnSubconYarnFigures("200", "140", "x", "3", "5"));
}

class SubconConfirm : public SettlementTest {
public:
    void SetUp() override
    {
        // The two billing rows differ in their key columns only by PAPER_NO, so an update that
        // left it out would hit both. Both amounts are exact products (120 x 25,001 and 3 x
        // 25,001), and the yarn stock balances as 200 - 143 - 7 = 50, so the checks start with
        // nothing to report.
        for (const char* sql : {
                 // the run's row and a sample billing row of the same worksheet
                 "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, "
                 "ASK_TAX, NOASK_KG, CONFIRM_YN, MAKE_GUBN) VALUES ('2024/03', '0101', 'P1', '0001', 1, '', 120.00, 25001, 3000120, "
                 "300012, 0, 'N', 'Y')",
                 "INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, "
                 "ASK_TAX, NOASK_KG, CONFIRM_YN, MAKE_GUBN) VALUES ('2024/03', '0101', 'P1', '0001', 1, 'S2403001', 3.00, 25001, 75003, "
                 "7500, 0, 'N', 'N')",
                 "INSERT INTO MK_SUBCON_YARN (YYYYMM, SUB_COM, PO_NO, COM_CODE, YARN_CODE, JUNWOL_KG, IPGO_KG, USE_KG, LOSS_KG, "
                 "DONEOFF_KG, JAEGO_KG) VALUES ('2024/03', '0101', 'P1', '0001', 'Y1', 0, 200, 143, 7, 0, 50)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
    // When the cell gives no decimal, the fallback is a value no expectation here uses, so a
    // missing figure fails the comparison instead of passing as 0.
    Decimal num(const QString& sql) { return Decimal::fromValue(QVariant(one(sql))).value_or(Decimal::fromUnits(-1, 9)); }
    // The listed values stand for what the screen showed when it was queried. They default to the
    // seeded row, so a test passes others only to imitate a later listing.
    bool confirm(const SubconBillingValues& typed, QString* error, const SubconBillingKey& key = kKey,
                 const SubconBillingValues& listed = kListed)
    {
        db::DbSession s(gobjConnHolder->Connection());
        return fnConfirmSubconBilling(s, key, typed, listed, "U01", error);
    }
    // The fields are adjustment, stock and note; the default listing matches the seeded yarn row,
    // whose stock is 50 before any adjustment.
    bool confirmYarn(const SubconYarnValues& typed, QString* error, const SubconYarnValues& listed = {"0.00", "50.00", ""})
    {
        db::DbSession s(gobjConnHolder->Connection());
        return fnConfirmSubconYarn(s, {"2024/03", "0101", "P1", "0001", "Y1"}, typed, listed, "U01", error);
    }
    // What the subcontract checks find.
    QStringList findings()
    {
        db::DbSession s(gobjConnHolder->Connection());
        QStringList out;
        for (const app::AreaCheck& check : settlement::fnSettlementChecks()) {
            // Other settlement checks are skipped by name prefix, so a subcontract check named
            // without it would go unnoticed here.
            if (!QLatin1String(check.name).startsWith(QLatin1String("subcontract-"))) continue;
            std::vector<app::CheckFinding> found;
            QString error;
            // A check that cannot run fails the test; otherwise its empty findings would look like
            // a clean result.
            EXPECT_TRUE(check.run(s, &found, &error)) << check.name << ": " << error.toStdString();
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        }
        return out;
    }
    inline static const SubconBillingKey kKey{"2024/03", "0101", "P1", "0001", 1};
    // Kilograms, VAT, offset and note as the listing shows the seeded run row, the VAT with its
    // grouping comma.
    inline static const SubconBillingValues kListed{"120.00", "300,012", "", ""};
    const QString runRow = "SELECT ASK_KG, ASK_MONEY, ASK_TAX, NOPAYMENT_KG, NOTE, CONFIRM_YN, UP_SCODE FROM MK_SUBCON_ASK "
                           "WHERE PAPER_NO = ''";
};

TEST_F(SubconConfirm, BillingWritesTheRunRowOnly)
{
    QString error;
    ASSERT_TRUE(confirm({"100.50", "201,000", "5.00", "O'Hara"}, &error)) << error.toStdString();
    EXPECT_EQ(num("SELECT ASK_KG FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), dec("100.5"));
    // the amount follows the stored price: 25,001 x 100.50 = 2,512,600.5, rounded once
    EXPECT_EQ(num("SELECT ASK_MONEY FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), dec("2512601"));
    // The VAT is stored as typed, not derived again: a tenth of 2,512,601 would be 251,260.
    EXPECT_EQ(num("SELECT ASK_TAX FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), dec("201000"));
    EXPECT_EQ(num("SELECT NOPAYMENT_KG FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), dec("5"));
    EXPECT_EQ(one("SELECT NOTE, CONFIRM_YN, UP_SCODE FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), "O'Hara|Y|U01");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_ASK WHERE PAPER_NO = '' AND UP_DATE IS NOT NULL"), "1");
    // the sample billing row of the same worksheet keeps its figures
    EXPECT_EQ(num("SELECT ASK_KG FROM MK_SUBCON_ASK WHERE PAPER_NO = 'S2403001'"), dec("3"));
    EXPECT_EQ(one("SELECT COALESCE(NOTE, ''), CONFIRM_YN, COALESCE(UP_SCODE, '') FROM MK_SUBCON_ASK WHERE PAPER_NO = 'S2403001'"),
              "|N|");
    // a second confirmation from the same listing is refused: the row is no longer what was listed
    EXPECT_FALSE(confirm({"90", "0", "", ""}, &error));
    EXPECT_EQ(error, "다른 사용자가 변경하였습니다. 다시 조회하십시오.");
    EXPECT_EQ(num("SELECT ASK_KG FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), dec("100.5"));
    // the confirmed amount is held against kilograms x price
    EXPECT_EQ(findings(), QStringList());
    // One less than the rounded product 2,512,601, which shows that the check rounds the half up
    // and tolerates no difference of 1.
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET ASK_MONEY = 2512600 WHERE PAPER_NO = ''"));
    EXPECT_EQ(findings(), QStringList({"confirmed subcontract billing differs from kilograms x price: 2024/03 0101 P1 0001 1"}));
}

TEST_F(SubconConfirm, BillingRefusalsWriteNothing)
{
    struct Case {
        const char* what;
        SubconBillingKey key;
        SubconBillingValues typed;
        const char* message;
    };
    const QString noRun = fnSubconNoRunRowMessage();
    // A null message stands for the no-run-row text, which comes from a function and is filled in
    // when compared. The first two keys each miss the seeded row by one part, the worksheet number
    // or the month.
    const Case cases[] = {
        {"no run row", {"2024/03", "0101", "P1", "0001", 2}, {"100", "0", "", ""}, nullptr},
        {"another month", {"2024/04", "0101", "P1", "0001", 1}, {"100", "0", "", ""}, nullptr},
        {"bad kg", kKey, {"20,5", "0", "", ""}, "청구수량을 확인하십시오."},
        {"kg past the cell", kKey, {"100000000.00", "0", "", ""}, "청구수량을 확인하십시오."},
        {"bad VAT", kKey, {"100", "1e3", "", ""}, "부가세를 확인하십시오."},
        {"bad offset", kKey, {"100", "0", "abc", ""}, "상계처리 수량을 확인하십시오."},
        {"no month", {"", "0101", "P1", "0001", 1}, {"100", "0", "", ""}, "정산년월과 외주처를 확인하십시오."},
    };
    // Whole rows are compared, so a changed note, confirmation flag or user stamp would show as
    // well as a changed figure.
    const QStringList before = rows("SELECT * FROM MK_SUBCON_ASK ORDER BY PAPER_NO");
    for (const Case& c : cases) {
        QString error;
        // The listed values still match the stored row, so no refusal here can come from the
        // changed-row check.
        EXPECT_FALSE(confirm(c.typed, &error, c.key)) << c.what;
        EXPECT_EQ(error, c.message ? QString::fromUtf8(c.message) : noRun) << c.what;
    }
    EXPECT_EQ(rows("SELECT * FROM MK_SUBCON_ASK ORDER BY PAPER_NO"), before);
}

TEST_F(SubconConfirm, ARowDeletedMeanwhileFails)
{
    // The sample billing row with the same worksheet key remains, and the confirmation must not
    // take it for the run's row.
    ASSERT_TRUE(exec("DELETE FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"));
    QString error;
    EXPECT_FALSE(confirm({"100", "0", "", ""}, &error));
    EXPECT_EQ(error, fnSubconNoRunRowMessage());
    // The one row left is the sample billing; the failed confirmation inserted no replacement.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_ASK"), "1");
}

TEST_F(SubconConfirm, YarnWritesAdjustmentStockAndNote)
{
    QString error;
    // The typed stock has to agree with the movements: 200 - 143 - 7 - 5 = 45.
    ASSERT_TRUE(confirmYarn({"5", "45.00", "O'Hara"}, &error)) << error.toStdString();
    EXPECT_EQ(num("SELECT DONEOFF_KG FROM MK_SUBCON_YARN"), dec("5"));
    EXPECT_EQ(num("SELECT JAEGO_KG FROM MK_SUBCON_YARN"), dec("45"));
    EXPECT_EQ(one("SELECT NOTE, UP_SCODE FROM MK_SUBCON_YARN"), "O'Hara|U01");
    EXPECT_EQ(findings(), QStringList()) << "the stock written balances";
    // listed before that confirmation: refused, nothing written
    EXPECT_FALSE(confirmYarn({"6", "44", ""}, &error));
    // 44 would be the right stock for an adjustment of 6, so the refusal comes from the outdated
    // listing alone.
    EXPECT_EQ(error, "다른 사용자가 변경하였습니다. 다시 조회하십시오.");
    // a stock that is not the movements less the adjustment
    EXPECT_FALSE(confirmYarn({"6", "45", ""}, &error, {"5", "45", "O'Hara"}));
    // This time the listing matches the stored row, so the call gets as far as the balance: an
    // adjustment of 6 leaves 44, not 45.
    EXPECT_EQ(error, "당월재고를 확인하십시오.");
    EXPECT_EQ(num("SELECT DONEOFF_KG FROM MK_SUBCON_YARN"), dec("5"));
    ASSERT_TRUE(exec("DELETE FROM MK_SUBCON_YARN"));
    // Typed and listed values both equal the row as last stored, which leaves the missing row as
    // the only reason to refuse.
    EXPECT_FALSE(confirmYarn({"5", "45", ""}, &error, {"5", "45", "O'Hara"}));
    EXPECT_EQ(error, fnSubconNoRunRowMessage());
    EXPECT_FALSE(confirmYarn({"5,5", "45", ""}, &error));
}

} // namespace
