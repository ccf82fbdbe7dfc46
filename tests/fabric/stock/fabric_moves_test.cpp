// The fabric moves of a period over one combination and lot: a May roll carried into June, the
// mill's rolls (one with a roll merged into it) and a knitter's delivery in, a shipment out and
// back by a return stored negative, a processing slip out, a sample-use slip that moves nothing,
// a July shipment; sample lines and sample receipts stay out.
#include "data/money.h"
#include "fabric/fabric_fixture.h"
#include "fabric/stock/fabric_moves.h"
#include "fabric/stock/fabric_stock.h"

namespace {

class FabricMoves : public fabrictest::FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        if (HasFatalFailure()) return;
        const QStringList setup{
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
            "('2026/05/30', '0001', 'D', 1, '0101', 'P000000001', 1, 1, ''), ('2026/06/01', '0001', 'D', 1, '0101', 'P000000001', 1, 1, NULL), "
            "('2026/06/01', '0001', 'D', 2, '0101', 'P000000001', 1, 1, 'SMP-1'), ('2026/06/03', '0001', 'D', 1, '0101', 'P000000001', 1, 1, '')",
            // M1 went into R03
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS, NOTE) VALUES "
            "('2026/05/30', '0001', 1, 'D', 'R00', 'L1', 30, 'N', 'N', NULL), ('2026/06/01', '0001', 1, 'D', 'R01', 'L1', 24, 'N', 'N', NULL), "
            "('2026/06/01', '0001', 1, 'D', 'R02', 'L1', 24, 'N', 'N', NULL), ('2026/06/01', '0001', 2, 'D', 'S01', 'L1', 8, 'N', 'N', NULL), "
            "('2026/06/03', '0001', 1, 'D', 'R03', 'L1', 20, 'N', 'N', 'M1'), ('2026/06/03', '0001', 1, 'D', 'M1', 'L1', 10, 'M', 'N', NULL)",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, SMP_NO) "
            "VALUES ('2026/06/02', '0101', 'P000000001', 1, 1, '0301', 'K1', 'L1', 2, 50, ''), "
            "('2026/06/02', '0101', 'P000000001', 1, 1, '0301', 'K2', 'L1', 1, 9, 'SMP-2')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, "
            "TOT_ROLLS, TOT_KG, SMP_NO) VALUES ('2026/06', 'S1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/02', 'L1', 2, 48, NULL), "
            "('2026/06', 'R1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/04', 'L1', -1, -24, NULL), "
            "('2026/06', 'S1', '000002', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/04', 'L1', 1, 6, 'SMP-1'), "
            "('2026/07', 'S1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '2026/07/01', 'L1', 1, 25, '')",
            "INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG) "
            "VALUES ('2026/06/04', '2026060401', '01', '0001', '0101', 'P000000001', 1, 1, 'L1', 1, 20)",
            "INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, P_STEP, P_LOT_NO, COM_CODE, PO_NO, "
            "SMP_NO, SERL, BODY_GUBUN, IPT_CODE, SUB_COM, ROLL_CNT, TOT_KG) VALUES ('2026/06/05', '2026060501', '0101', 'P000000001', 1, 1, 1, "
            "'L1', '0101', 'P000000001', 'SMP-1', 1, 'B', '01', '0001', 1, 24)",
        };
        for (const QString& sql : setup) ASSERT_TRUE(exec(sql)) << sql << "\n" << lastError;
    }

    // The rows of the period: key | then rolls/kg of carried, made, received, shipped, processed,
    // sample, stock; each row checked to add up.
    QStringList moves(const QString& from, const QString& to)
    {
        QStringList out;
        const auto rs = connection->run(
            (QStringLiteral("SELECT * FROM (") + fabric::fnFabricMovesSql() + QStringLiteral(") S ORDER BY S.LOT_NO")).toStdString(),
            fabric::fnFabricMovesParams(from, to));
        const db::ResultSet& r = rs.back();
        for (std::size_t i = 0; i < r.rowCount(); ++i) {
            QStringList f;
            for (int c = 0; c < 5; ++c) f << r.text(i, c).trimmed();
            data::Decimal rolls(0), kg(0);
            for (int c = 5; c < 19; c += 2) {
                const data::Decimal n = data::Decimal::parse(r.text(i, c)).value_or(data::Decimal(-999));
                const data::Decimal k = data::Decimal::parse(r.text(i, c + 1)).value_or(data::Decimal(-999));
                f << n.text(0) + "/" + k.text(2);
                // carried + made + received - shipped - processed; the sample slip inside the stock
                const int side = (c - 5) / 2;
                if (side < 3) rolls = rolls + n, kg = kg + k;
                else if (side < 5) rolls = rolls - n, kg = kg - k;
            }
            EXPECT_EQ(rolls.text(0) + "/" + kg.text(2), f.last()) << "the sum of " << from << "-" << to << ": " << f.join('|');
            out << f.join('|');
        }
        return out;
    }

    // The stock at the end of the day (or, `before`, of the day before) by the stock of a date's own figure.
    QString stockKg(const QString& day, bool before = false)
    {
        const auto rs = connection->run((QStringLiteral("SELECT SUM(S.%1) FROM (").arg(before ? "BEFORE_KG" : "STOCK_KG") + fabric::fnFabricStockSql()
                                         + QStringLiteral(") S"))
                                            .toStdString(),
                                        fabric::fnFabricStockParams(day));
        return data::Decimal::parse(rs.back().text(0, 0)).value_or(data::Decimal(0)).text(2);
    }
};

TEST_F(FabricMoves, EachSideOfThePeriodAndTheStockItLeaves)
{
    const QString key = "0101|P000000001|1|1|L1|";
    const struct {
        const char* what;
        QString from, to, row;
    } cases[] = {
        // carried | made | received | shipped | processed | sample | stock
        {"May: the first roll", "2026/05/01", "2026/05/31", key + "0/0.00|1/30.00|0/0.00|0/0.00|0/0.00|0/0.00|1/30.00"},
        {"the whole of June", "2026/06/01", "2026/06/30", key + "1/30.00|3/78.00|2/50.00|1/24.00|1/20.00|1/24.00|4/114.00"},
        {"June to the 2nd", "2026/06/01", "2026/06/02", key + "1/30.00|2/48.00|2/50.00|2/48.00|0/0.00|0/0.00|3/80.00"},
        {"the rest of June carries the 2nd's stock, the return minus", "2026/06/03", "2026/06/30",
         key + "3/80.00|1/30.00|0/0.00|-1/-24.00|1/20.00|1/24.00|4/114.00"},
        {"one day, the sample-use slip alone", "2026/06/05", "2026/06/05", key + "4/114.00|0/0.00|0/0.00|0/0.00|0/0.00|1/24.00|4/114.00"},
        {"July", "2026/07/01", "2026/07/31", key + "4/114.00|0/0.00|0/0.00|1/25.00|0/0.00|0/0.00|3/89.00"},
    };
    for (const auto& c : cases) {
        const QStringList rows = moves(c.from, c.to);
        EXPECT_EQ(rows, c.row.isEmpty() ? QStringList{} : QStringList{c.row}) << c.what;
        // the first side is the stock of a date of the day before, the last that of the period's end
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.first().section('|', 5, 5).section('/', 1), stockKg(c.from, true)) << c.what;
            EXPECT_EQ(rows.first().section('/', -1), stockKg(c.to)) << c.what;
        }
    }
}

TEST_F(FabricMoves, TheDaysOfThePeriodEachWithItsMoves)
{
    const auto rs = connection->run(
        (QStringLiteral("SELECT * FROM (") + fabric::fnFabricDayMovesSql() + QStringLiteral(") S ORDER BY S.MOVE_DATE")).toStdString(),
        fabric::fnFabricDayMovesParams("2026/06/01", "2026/06/30"));
    QStringList days;
    const db::ResultSet& r = rs.back();
    for (std::size_t i = 0; i < r.rowCount(); ++i) {
        QStringList f{r.text(i, 5).trimmed()};
        for (int c = 6; c < 20; c += 2)
            f << data::Decimal::parse(r.text(i, c)).value_or(data::Decimal(-999)).text(0) + "/"
                    + data::Decimal::parse(r.text(i, c + 1)).value_or(data::Decimal(-999)).text(2);
        days << f.join('|');
    }
    // day | carried | made | received | shipped | processed | sample | stock: June's sides day by day
    const QString none = "0/0.00";
    EXPECT_EQ(days, (QStringList{"2026/06/01|" + none + "|2/48.00|" + none + "|" + none + "|" + none + "|" + none + "|" + none,
                                 "2026/06/02|" + none + "|" + none + "|2/50.00|2/48.00|" + none + "|" + none + "|" + none,
                                 "2026/06/03|" + none + "|1/30.00|" + none + "|" + none + "|" + none + "|" + none + "|" + none,
                                 "2026/06/04|" + none + "|" + none + "|" + none + "|-1/-24.00|1/20.00|" + none + "|" + none,
                                 "2026/06/05|" + none + "|" + none + "|" + none + "|" + none + "|" + none + "|1/24.00|" + none}));
}

} // namespace
