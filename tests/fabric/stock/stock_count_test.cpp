// A count written at once: a row stored under its ten keys, the same keys again updated, and a
// batch holding an incomplete row written not at all.
#include "fabric/fabric_fixture.h"
#include "fabric/stock/stock_count.h"
#include "number_refusal.h"

namespace {

using fabric::StockCountRow;

class StockCount : public fabrictest::FabricDb {
protected:
    // Only the lot, the rolls and the kilograms vary. The other nine keys are fixed, so two rows
    // of one lot are the same stock row and two lots are two rows.
    static StockCountRow row(const QString& lot, long long rolls, double kg)
    {
        return {"2026/06/30", "0101", "P000000001", "1", "1", lot, "01", "0001", "0301", "HYOSUNG", rolls, kg};
    }
};

TEST_F(StockCount, RowsByTheirKeysAndNothingOfAnIncompleteBatch)
{
    QString error;
    ASSERT_TRUE(fabric::fnSaveStockCount(*session, {row("L1", 3, 61.5), row("L2", 1, 20)}, "TESTER", &error)) << error;
    // The second save names L1 alone: its 3 rolls are replaced by 4, not added up to 7, and L2
    // keeps its figures.
    ASSERT_TRUE(fabric::fnSaveStockCount(*session, {row("L1", 4, 80.25)}, "TESTER", &error)) << error;
    EXPECT_EQ(rows("SELECT LOT_NO, IPGO_ROLLS, IPGO_KG FROM MK_REAL_FAB ORDER BY LOT_NO"), QStringList({"L1|4|80.25", "L2|1|20"}));

    // Each case spoils one field of an otherwise complete L3 row; the bad date has the right form,
    // but February 2026 ends on the 28th.
    const struct {
        const char* what;
        StockCountRow bad;
    } cases[] = {
        {"no brand", [] { auto r = row("L3", 1, 1); r.brand = " "; return r; }()},
        {"no real date", [] { auto r = row("L3", 1, 1); r.stdDate = "2026/02/30"; return r; }()},
        {"worksheet no number", [] { auto r = row("L3", 1, 1); r.wsSerl = "A"; return r; }()},
        {"rolls below 0", row("L3", -1, 1)},
    };
    for (const auto& c : cases) {
        error.clear();
        // The complete L4 row goes first, so a writer that stored rows as it checked them would
        // leave three rows instead of two.
        EXPECT_FALSE(fabric::fnSaveStockCount(*session, {row("L4", 9, 9), c.bad}, "TESTER", &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_REAL_FAB"), "2") << c.what;
    }
}

// The refusal of an incomplete row, in the work language.
TEST_F(StockCount, AnIncompleteRowIsRefusedInTheWorkLanguage)
{
    // The refusal names the row by its date, order number and lot, in Korean for the empty
    // language and in Vietnamese for "1".
    for (const auto& [language, says] : {std::pair{"", "원단 재고 행이 완전하지 않습니다: 2026/02/30 P000000001 L3"},
                                         {"1", "Dòng tồn kho vải chưa đủ: 2026/02/30 P000000001 L3"}}) {
        SCOPED_TRACE(language);
        numbertest::WorkLanguage work(QString::fromLatin1(language));
        StockCountRow bad = row("L3", 1, 1);
        bad.stdDate = "2026/02/30";
        QString error;
        EXPECT_FALSE(fabric::fnSaveStockCount(*session, {bad}, "TESTER", &error));
        EXPECT_EQ(error, QString::fromUtf8(says));
    }
}

} // namespace
