// Main work against sample work by the row's style, in both forms (over a joined style and by the
// row's keys): the customer's sample order "샘플" is sample work
// whatever the row names of a sample, every other style main work, and so is a row whose style is
// missing or whose customer has another style of that PO number.
#include "db/db_session.h"
#include "orders/orders_fixture.h"
#include "orders/work_kind.h"

namespace {

class WorkKind : public orderstest::OrdersTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'MAIN', 'ST-1', 'N'), "
                         "('0101', 'SMP', '샘플', 'N'), ('0102', 'MAIN', '샘플', 'N'), ('0101', 'NEAR', '샘플 2', 'N')"));
    }
    // The driving rows' names, in order, where `where` holds, each with the kind the test names
    // (or, given `kind`, the kind that expression gives).
    QStringList rows(const QString& where, bool joined, const QString& kind = "A.KIND")
    {
        const QString sql = "SELECT A.NAME, " + kind + " FROM ("
                            "SELECT 'main' AS NAME, '0101' AS COM_CODE, 'MAIN' AS PO_NO, '' AS SMP_NO, '1' AS KIND UNION ALL "
                            "SELECT 'main naming a sample', '0101', 'MAIN', 'S1', '1' UNION ALL "
                            "SELECT 'sample order', '0101', 'SMP', 'S1', '2' UNION ALL "
                            "SELECT 'sample order naming none', '0101', 'SMP', NULL, '2' UNION ALL "
                            "SELECT 'another customer''s sample order', '0102', 'MAIN', '', '2' UNION ALL "
                            "SELECT 'a style beginning so', '0101', 'NEAR', '', '1' UNION ALL "
                            "SELECT 'no style', '0101', 'NONE', 'S1', '1') A"
            + (joined ? QString(" LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = A.COM_CODE AND Z.PO_NO = A.PO_NO") : QString())
            + (where.isEmpty() ? QString() : " WHERE " + where) + " ORDER BY A.NAME";
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0) + "|" + s.GData(1);
        return out;
    }
};

TEST_F(WorkKind, TheStyleDecides)
{
    const QStringList main = {"a style beginning so|1", "main|1", "main naming a sample|1", "no style|1"};
    const QStringList sample = {"another customer's sample order|2", "sample order|2", "sample order naming none|2"};
    const QStringList every = {"a style beginning so|1", "another customer's sample order|2", "main|1", "main naming a sample|1", "no style|1",
                               "sample order|2", "sample order naming none|2"};
    const struct {
        const char* kind;
        QStringList expected;
    } cases[] = {{"1", main}, {"2", sample}, {"", every}, {"3", every}};
    for (const auto& c : cases) {
        EXPECT_EQ(rows(orders::fnWorkKindOfRowSql(c.kind, "A.COM_CODE", "A.PO_NO"), false), c.expected) << "by the keys, kind " << c.kind;
        EXPECT_EQ(rows(orders::fnWorkKindOnStyleSql(c.kind, "Z"), true), c.expected) << "over the style, kind " << c.kind;
    }
    EXPECT_EQ(rows({}, false, orders::fnWorkKindColumnSql("A.COM_CODE", "A.PO_NO")), every) << "as a column";
}

} // namespace
