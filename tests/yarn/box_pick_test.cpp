// Choosing boxes of a stock group: barcode order either way, an empty brand matching NULL and '',
// and a refusal when the group holds fewer boxes than asked.
#include "yarn/box_pick.h"
#include "yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Stocks seven boxes of one order and yarn before each test: 1 to 4 in A-01, 5 in A-02, 6 and 7 in
// A-01 without a brand. Each test runs a table of picks over that one stock, and the count in
// stock must not change from case to case, so a pick may only choose boxes, not take them out.
class BoxPickTest : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (int i = 1; i <= 4; ++i) ASSERT_TRUE(exec(receipt(barcode(i)))) << lastError;
        ASSERT_TRUE(exec(receipt(barcode(5), "2026/12/01", "22.68", "A-02"))) << lastError;
        // Two boxes without a brand, one stored NULL and one ''.
        ASSERT_TRUE(exec(receipt(barcode(6)).replace("N'효성'", "NULL"))) << lastError;
        // The swap needs the brand spelled just as receipt() writes it; otherwise the box keeps
        // its brand and the branded count of 4 fails.
        ASSERT_TRUE(exec(receipt(barcode(7)).replace("N'효성'", "''"))) << lastError;
    }
    // Zero-padded to four digits so that text order is serial order: 7 gives 20261201001-0007.
    static QString barcode(int serial) { return QString("20261201001-%1").arg(serial, 4, 10, QLatin1Char('0')); }
    static std::vector<yarn::GroupColumn> group(const QString& block, const QString& brand)
    {
        return {{"PO_NO", std::string("2612000001")}, {"YARN_CODE", std::string("10001")}, {"BL_CODE", block.toStdString()},
                {"BRAND", brand.toStdString()}};
    }
};

TEST_F(BoxPickTest, PicksInBarcodeOrderAndRefusesWhatIsNotThere)
{
    struct Case {
        QString block, brand;
        long long n;
        yarn::PickOrder order;
        bool ok;
        QStringList barcodes;
        long long inStock;
    };
    // Highest first keeps its direction in the result: 2 of 4 gives 4, 3. Asking for 0 is refused
    // although 4 are in stock.
    const std::vector<Case> cases = {
        {"A-01", "효성", 2, yarn::PickOrder::LowestFirst, true, {barcode(1), barcode(2)}, 4},
        {"A-01", "효성", 2, yarn::PickOrder::HighestFirst, true, {barcode(4), barcode(3)}, 4},
        {"A-01", "효성", 4, yarn::PickOrder::LowestFirst, true, {barcode(1), barcode(2), barcode(3), barcode(4)}, 4},
        {"A-01", "효성", 5, yarn::PickOrder::LowestFirst, false, {}, 4},
        {"A-01", "효성", 0, yarn::PickOrder::LowestFirst, false, {}, 4},
        {"A-02", "효성", 1, yarn::PickOrder::LowestFirst, true, {barcode(5)}, 1},
        {"A-01", "", 2, yarn::PickOrder::LowestFirst, true, {barcode(6), barcode(7)}, 2},
        {"A-03", "효성", 1, yarn::PickOrder::LowestFirst, false, {}, 0},
    };
    for (const Case& c : cases) {
        const yarn::BoxPick pick = yarn::fnPickBoxes(*session, group(c.block, c.brand), c.n, c.order);
        SCOPED_TRACE((c.block + "/" + c.brand + "/" + QString::number(c.n)).toStdString());
        EXPECT_EQ(pick.ok, c.ok);
        EXPECT_EQ(pick.barcodes, c.barcodes);
        EXPECT_EQ(pick.inStock, c.inStock);
        // A refusal is no error: 5 asked of 4 gives ok false and an empty error text.
        EXPECT_TRUE(pick.error.isEmpty()) << pick.error;
    }
}

TEST_F(BoxPickTest, ListedBoxesAreTakenOnlyWhenAllLieInTheGroup)
{
    struct Case {
        QStringList listed;
        bool ok;
        QStringList barcodes, missing;
    };
    // The result follows the barcodes, not the list: 3, 1 gives 1, 3. With 3 and 5 listed, 3 is
    // not taken alone and only 5 is reported missing.
    const std::vector<Case> cases = {
        {{barcode(3), barcode(1)}, true, {barcode(1), barcode(3)}, {}},
        {{barcode(3), barcode(5)}, false, {}, {barcode(5)}}, // another block
        {{"no-such-box"}, false, {}, {"no-such-box"}},
        {{}, false, {}, {}},
    };
    for (const Case& c : cases) {
        const yarn::BoxPick pick = yarn::fnPickListedBoxes(*session, group("A-01", "효성"), c.listed);
        SCOPED_TRACE(c.listed.join(",").toStdString());
        EXPECT_EQ(pick.ok, c.ok);
        EXPECT_EQ(pick.barcodes, c.barcodes);
        EXPECT_EQ(pick.missing, c.missing);
        EXPECT_EQ(pick.inStock, 4);
    }
}

} // namespace
