// The production queries that list machines (the per-machine production detail KNTQ0305, the
// day's lines KNTQ0304_SCR, the machines of a style in the production log KNTQ0306, the rolls
// per machine KNTQ03051) take them in the one order of machines: the names written in digits
// alone by their number, the others after them as text.
#include "db/db_session.h"
#include "queries/yarn/query_fixture.h"

namespace {

class MachineListingOrder : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execEach({"INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('1', '편직1과', 'Y')",
                              "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'AAA', 'Y', 'Y')",
                              "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N')",
                              "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000001', '0101', 1, 'RIB')"}));
        // stored in an order of their own, neither by code nor by name
        const char* machines[][2] = {{"M11", "101"}, {"M12", "10"}, {"M13", "A-1"}, {"M14", "2"}, {"M15", "1"}};
        for (const auto& [code, name] : machines) {
            ASSERT_TRUE(exec(QString("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('%1', '%2', '1')").arg(code, name)));
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, "
                                     "NAME_NO) VALUES ('2031/03/02', '%1', 'D', 1, '0101', 'P000000001', 1, 1)")
                                 .arg(code)));
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, WEIGHT, BAD_KG, "
                                     "INS_SCODE, INS_DATE) VALUES ('R-%1', '2031/03/02', '%1', 1, 'D', 20, 0, 'K01', "
                                     "'2031-03-02 08:00:00.000')")
                                 .arg(code)));
        }
    }
    // The machine names of a call's rows, each run of one name once.
    static QString names(const QString& sql, int column)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext())
            if (const QString name = s.GData(column).trimmed(); out.isEmpty() || out.back() != name) out << name;
        return out.join(',');
    }
};

TEST_F(MachineListingOrder, EveryListingTakesTheMachinesInTheirNumberOrder)
{
    const auto call = [](const char* procedure, int count) {
        QStringList values = {"2031/03/02"};
        if (QString::fromLatin1(procedure).startsWith("KNTQ0305")) values << "2031/03/02";
        while (values.size() < count) values << QString();
        return "EXEC " + QString::fromLatin1(procedure) + " " + queriestest::quoted(values).join(", ");
    };
    const struct {
        const char* listing;
        QString sql;
        int column;
    } cases[] = {
        {"production detail per machine", call("KNTQ0305", 16), 0},
        {"the day's lines", call("KNTQ0304_SCR", 13), 1},
        {"the rolls per machine", call("KNTQ03051", 15), 0},
    };
    for (const auto& k : cases) EXPECT_EQ(names(k.sql, k.column), "1,2,10,101,A-1") << k.listing;
    // the production log: a style's machines joined in one text
    EXPECT_EQ(names("EXEC KNTQ0306 '2031/03/02', '', '', 0, '', '', '', '', '', '', '', '', '', 0", 6), "1,2,10,101,A-1");
}

} // namespace
