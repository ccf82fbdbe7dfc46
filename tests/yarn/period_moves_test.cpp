// The yarn moves of a period: each kind on its day with its boxes and kilograms, the period's two
// ends inclusive, the side and a caller's narrowing; summed to a day they give the day figures.
#include <QMap>

#include "yarn/day_figures.h"
#include "yarn/period_moves.h"
#include "yarn/style_weight_fixture.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Style 2612000001 of customer 0101: yarn 10001 lot L-1 received on the 1st (3 boxes, 60 kg) and
// the 3rd (1 box, 20 kg), one box returned to the supplier on the 4th, two boxes issued to
// combination 2 of worksheet 1 on the 5th, one box (7.5 kg) back from the floor on the 6th; yarn
// 10002 lot L-2 received on the 1st (2 boxes, 40 kg). Style 2612000002 gets one box of 10001 on the
// 3rd.
class PeriodMoves : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (const QString& s : yarntest::fnTwoStylesMoves(false)) ASSERT_TRUE(exec(s)) << lastError;
    }

    // The moves of a period, a line each: kind, day, style, worksheet, combination, yarn, lot,
    // warehouse, boxes, kilograms.
    QStringList moves(yarn::YarnMoveSide side, const QString& from, const QString& to, const QString& narrow = {},
                      const QString& narrowValue = {})
    {
        return moves(yarn::fnYarnMovesSql(side, narrow), yarn::fnYarnMovesParts(side), from, to, narrow, narrowValue);
    }
    // The same of a statement of `parts` parts.
    QStringList moves(const QString& sql, int parts, const QString& from, const QString& to, const QString& narrow,
                      const QString& narrowValue)
    {
        std::vector<db::Value> params;
        for (int p = 0; p < parts; ++p) {
            params.emplace_back(from.toStdString());
            params.emplace_back(to.toStdString());
            if (!narrow.isEmpty()) params.emplace_back(narrowValue.toStdString());
        }
        QStringList out;
        EXPECT_TRUE(session->OpenResult("SELECT KIND, MOVE_DATE, PO_NO, WS_SERL, ISNULL(NAME_NO, 0), YARN_CODE, LOT_NO, CG_CODE, "
                                        "BOX_CNT, YARN_KG FROM ("
                                            + sql + ") M ORDER BY MOVE_DATE, KIND, PO_NO, YARN_CODE, CG_CODE",
                                        params))
            << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (int c = 0; c < 8; ++c) f << session->GData(c);
            f << QString::number(session->GData(8).toDouble()) << QString::number(session->GData(9).toDouble());
            out << f.join('|');
        }
        session->MClose();
        return out;
    }
};

TEST_F(PeriodMoves, EachKindOnItsDayWithinThePeriod)
{
    using yarn::YarnMoveSide;
    const QString r1 = "1|2026/12/01|2612000001|1|0|10001|L-1|01|3|60", r2 = "1|2026/12/01|2612000001|1|0|10002|L-2|01|2|40",
                  r3 = "1|2026/12/03|2612000001|1|0|10001|L-1|02|1|20", o3 = "1|2026/12/03|2612000002|1|0|10001|L-1|01|1|20",
                  back = "5|2026/12/04|2612000001|1|0|10001|L-1|01|1|20", out = "0|2026/12/05|2612000001|1|2|10001|L-1|01|2|40",
                  floor = "3|2026/12/06|2612000001|1|2|10001|L-1|01|1|7.5";
    const struct {
        const char* name;
        YarnMoveSide side;
        QString from, to, narrow, value;
        QStringList expected;
    } cases[] = {
        {"all time, both sides", YarnMoveSide::Both, "", "2026/12/31", {}, {}, {r1, r2, r3, o3, back, out, floor}},
        {"receipt side", YarnMoveSide::Receipt, "", "2026/12/31", {}, {}, {r1, r2, r3, o3, back}},
        {"issue side", YarnMoveSide::Issue, "", "2026/12/31", {}, {}, {out, floor}},
        {"one day", YarnMoveSide::Both, "2026/12/03", "2026/12/03", {}, {}, {r3, o3}},
        {"both ends inclusive", YarnMoveSide::Both, "2026/12/04", "2026/12/06", {}, {}, {back, out, floor}},
        {"a day without moves", YarnMoveSide::Both, "2026/12/02", "2026/12/02", {}, {}, {}},
        {"before the first", YarnMoveSide::Both, "", "2026/11/30", {}, {}, {}},
        {"one style by a bound narrowing", YarnMoveSide::Both, "", "2026/12/31", " AND A.PO_NO = ?", "2612000002", {o3}},
        {"a line's warehouse", YarnMoveSide::Receipt, "", "2026/12/31", " AND B.CG_CODE = ?", "02", {r3}},
    };
    for (const auto& c : cases) EXPECT_EQ(moves(c.side, c.from, c.to, c.narrow, c.value), c.expected) << c.name;
    // One kind alone is its side's lines of that kind, narrowed as a side is.
    const struct {
        const char* kind;
        QString narrow, value;
        QStringList expected;
    } kinds[] = {
        {yarn::kMoveReceipt, {}, {}, {r1, r2, r3, o3}},
        {yarn::kMoveSupplierReturn, {}, {}, {back}},
        {yarn::kMoveIssue, {}, {}, {out}},
        {yarn::kMoveFloorReturn, {}, {}, {floor}},
        {yarn::kMoveReceipt, " AND B.CG_CODE = ?", "02", {r3}},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(moves(yarn::fnYarnMovesOfKindSql(k.kind, k.narrow), 1, "", "2026/12/31", k.narrow, k.value), k.expected) << k.kind;
    EXPECT_TRUE(yarn::fnYarnMovesOfKindSql("9").isEmpty());
}

// Up to each day of the fixture, the moves' received less returned per style, yarn and lot equal
// the received figure of the day, and issued less brought back per combination the issued figure.
TEST_F(PeriodMoves, SummedToADayTheyEqualTheDayFigures)
{
    for (const QString day : {"2026/12/01", "2026/12/03", "2026/12/04", "2026/12/05", "2026/12/06"}) {
        const std::vector<db::Value> four(4, db::Value(day.toStdString()));
        const std::vector<db::Value> period = {std::string(), day.toStdString(), std::string(), day.toStdString()};
        const auto both = [&](const QString& figure, const QString& fromMoves, const std::vector<db::Value>& p1,
                              const std::vector<db::Value>& p2) {
            QStringList a, b;
            EXPECT_TRUE(session->OpenResult(figure, p1)) << session->ErrorText();
            for (; !session->EOF(); session->MoveNext()) a << session->GData(0) + "|" + QString::number(session->GData(1).toDouble());
            session->MClose();
            EXPECT_TRUE(session->OpenResult(fromMoves, p2)) << session->ErrorText();
            for (; !session->EOF(); session->MoveNext()) b << session->GData(0) + "|" + QString::number(session->GData(1).toDouble());
            session->MClose();
            EXPECT_FALSE(a.isEmpty()) << day;
            EXPECT_EQ(a, b) << day;
        };
        both("SELECT PO_NO || '/' || YARN_CODE || '/' || LOT_NO, TO_DATE FROM (" + yarn::fnReceivedToDateSql()
                 + ") F ORDER BY PO_NO, YARN_CODE, LOT_NO",
             "SELECT PO_NO || '/' || YARN_CODE || '/' || LOT_NO, SUM(CASE WHEN KIND = '1' THEN YARN_KG ELSE 0 - YARN_KG END) FROM ("
                 + yarn::fnYarnMovesSql(yarn::YarnMoveSide::Receipt) + ") M GROUP BY PO_NO, YARN_CODE, LOT_NO ORDER BY PO_NO, YARN_CODE, LOT_NO",
             four, period);
        if (day < "2026/12/05") continue;
        both("SELECT PO_NO || '/' || WS_SERL || '/' || NAME_NO || '/' || YARN_CODE || '/' || LOT_NO, TO_DATE FROM ("
                 + yarn::fnIssuedToDateSql() + ") F ORDER BY PO_NO, YARN_CODE, LOT_NO",
             "SELECT PO_NO || '/' || WS_SERL || '/' || NAME_NO || '/' || YARN_CODE || '/' || LOT_NO, "
             "SUM(CASE WHEN KIND = '0' THEN YARN_KG ELSE 0 - YARN_KG END) FROM ("
                 + yarn::fnYarnMovesSql(yarn::YarnMoveSide::Issue) + ") M GROUP BY PO_NO, WS_SERL, NAME_NO, YARN_CODE, LOT_NO "
                 "ORDER BY PO_NO, YARN_CODE, LOT_NO",
             four, period);
    }
}

} // namespace
