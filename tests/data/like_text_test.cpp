// What is typed into a search box is found as typed: "%", "_", "[", a backslash and a quote stand
// for themselves in a LIKE pattern, whether it is written into the statement (fnSqlLikeText) or
// bound (fnSqlLikeValue), as a beginning or anywhere in the text, on both backends.
#include "data_fixture.h"
#include "data/sql_text.h"

namespace {

using datatest::DataTest;

class LikeText : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(exec("CREATE TABLE LIKE_ROWS (ID VARCHAR(4) NOT NULL PRIMARY KEY, NAME VARCHAR(20))"));
        // Each character beside a row that a wildcard or an escape would take for it.
        ASSERT_TRUE(exec("INSERT INTO LIKE_ROWS VALUES ('1', '50%'), ('2', '50x'), ('3', 'A_B'), ('4', 'AxB'), "
                         "('5', '[x]'), ('6', 'x'), ('7', 'a\\b'), ('8', 'ab'), ('9', 'O''B'), ('10', 'OB'), "
                         "('11', 'plain'), ('12', 'a\\\\b')"));
    }
    // The ids of the rows whose NAME matches, in id order.
    QString ids(const QString& where, const std::vector<db::Value>& params = {})
    {
        db::DbSession s(conn());
        const QString sql = QStringLiteral("SELECT ID FROM LIKE_ROWS WHERE ") + where + QStringLiteral(" ORDER BY CAST(ID AS INT)");
        EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0).trimmed();
        return out.join(',');
    }
};

TEST_F(LikeText, TheTypedCharactersAreFoundAsTyped)
{
    const struct {
        const char* typed;
        const char* begins; // ids of the rows whose name begins with it
        const char* contains; // ids of the rows whose name holds it
    } cases[] = {
        {"%", "", "1"},
        {"50%", "1", "1"},
        {"_", "", "3"},
        {"A_B", "3", "3"},
        {"[", "5", "5"},
        {"[x]", "5", "5"},
        {"\\", "", "7,12"},
        {"a\\b", "7", "7"},
        {"a\\\\", "12", "12"},
        {"'", "", "9"},
        {"O'B", "9", "9"},
        {"plain", "11", "11"},
        {"x", "6", "2,4,5,6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(ids(QStringLiteral("NAME LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'")), c.begins) << "written";
        EXPECT_EQ(ids(QStringLiteral("NAME LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'")), c.contains) << "written";
        EXPECT_EQ(ids(QStringLiteral("NAME LIKE ?"), {db::textValue(fnSqlLikeValue(typed) + QLatin1Char('%'))}), c.begins) << "bound";
        EXPECT_EQ(ids(QStringLiteral("NAME LIKE ?"), {db::textValue(QLatin1Char('%') + fnSqlLikeValue(typed) + QLatin1Char('%'))}),
                  c.contains)
            << "bound";
    }
}

} // namespace
