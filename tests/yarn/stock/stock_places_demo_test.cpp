// The production panel's yarn stock of a day on the demo: the warehouse's kilograms equal the stock
// query's (KNTQ0213) on the day of the last box move, and every item the floor count screen lists
// for a section at the last month's end (KNTI0226_DAY_1) is a floor line of that section.
#include "masters/demo_copy_fixture.h"

namespace {

class StockPlacesDemo : public masterstest::DemoCopyTest {
protected:
    QList<QStringList> table(const QString& sql)
    {
        QList<QStringList> out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i).trimmed();
            out << f;
        }
        return out;
    }
    QString stockOf(const QString& date, const QString& section)
    {
        return QStringLiteral("EXEC KNTQ0930_YARN_STOCK '%1', '3', '', '', '', '', '', '1', '%2'").arg(date, section)
               + QString(", ''").repeated(12) + QStringLiteral(", 'CHK'");
    }
};

TEST_F(StockPlacesDemo, TheWarehouseIsTheStockQueryAndTheFloorHoldsTheCountedItems)
{
    const QString day = table("SELECT MAX(D) FROM (SELECT MAX(IPGO_DATE) AS D FROM MK_IPGO_LOG UNION ALL "
                              "SELECT MAX(CHULGO_DATE) FROM MK_CHULGO_LOG) X").value(0).value(0);
    ASSERT_FALSE(day.isEmpty());
    double warehouse = 0, query = 0;
    int floorRows = 0;
    for (const QStringList& r : table(stockOf(day, QString()))) {
        if (r.value(0) == "1") warehouse += r.value(18).toDouble();
        else ++floorRows;
    }
    for (const QStringList& r : table(QStringLiteral("EXEC KNTQ0213") + QString(" ''").repeated(1) + QString(", ''").repeated(17)))
        query += r.value(9).toDouble();
    EXPECT_GT(query, 0);
    EXPECT_NEAR(warehouse, query, 0.005) << "the warehouse on " << day.toStdString();
    EXPECT_GT(floorRows, 0);

    // the last month's end of the issues, the first section issued yarn
    const QString month = table("SELECT MAX(SUBSTRING(OUT_DATE, 1, 7)) FROM MK_INPUT_PAPER").value(0).value(0);
    const QDate end = QDate::fromString(month + "/01", "yyyy/MM/dd").addMonths(1).addDays(-1);
    ASSERT_TRUE(end.isValid());
    const QString date = end.toString("yyyy/MM/dd");
    const QString section = table("SELECT MIN(M.FT_CODE) FROM MK_INPUT_PAPER H JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE").value(0).value(0);
    QSet<QString> lines;
    for (const QStringList& r : table(stockOf(date, section)))
        if (r.value(0) == "2") lines << QStringList{r.value(1), r.value(3), r.value(5), r.value(7), r.value(8), r.value(14)}.join('|');
    const QList<QStringList> listed =
        table(QStringLiteral("EXEC KNTI0226_DAY_1 '%1', '', '%2', '', '1', '1', '', ''").arg(date, section));
    ASSERT_FALSE(listed.isEmpty());
    for (const QStringList& f : listed) {
        const QString item = QStringList{f.value(3), f.value(1), f.value(24), f.value(6), f.value(8), f.value(11)}.join('|');
        EXPECT_TRUE(lines.contains(item)) << item.toStdString();
    }
}

} // namespace
