// The style-colour yarn movement sources on a small fixture: style 2612000001 with yarns of two
// colours received on two days, one box returned to the supplier, two issued and one back from
// the floor; style 2612000002 one receipt; both members of the representative 2612009999.
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

class StyleColourMoves : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        const QStringList sql = {
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, COLOR) VALUES ('10001', 'CM 30/1 NAVY', 'NAVY'), ('10002', 'CM 30/1 RED', 'RED')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', '2612000001', 'ALPHA-01'), ('0101', '2612000002', 'ALPHA-02')",
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0101', '2612009999', '2612000001'), ('0101', '2612009999', '2612000002')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES "
            "('2612000100', '2026/12/01', '2612000001', '0101'), ('2612000101', '2026/12/03', '2612000001', '0101'), "
            "('2612000102', '2026/12/03', '2612000002', '0101')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) VALUES "
            "('2612000100', '2026/12/01', '10001', 1, 'L-1', 'HS', '01', 'A-01', 60, 3), "
            "('2612000100', '2026/12/01', '10002', 1, 'L-2', 'HS', '01', 'A-01', 40, 2), "
            "('2612000101', '2026/12/03', '10001', 1, 'L-1', 'HS', '02', 'B-01', 20, 1), "
            "('2612000101', '2026/12/03', '10001', 1, 'L-1', 'HS', '01', 'A-01', 20, 1), "
            "('2612000102', '2026/12/03', '10001', 1, 'L-1', 'HS', '01', 'A-02', 20, 1)",
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('R1', '2026/12/04', '2612000001', '0101')",
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, BOX_CNT, YARN_KG) "
            "VALUES ('R1', '2026/12/04', '10001', 1, 'L-1', 'HS', '01', 'A-01', 1, 20)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('P1', '2026/12/05', '2612000001', '0101', '1', 2, '0007')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BRAND, BOX_CNT, WEIGHT, "
            "CG_CODE, BL_CODE) VALUES ('P1', '2026/12/05', '2612000001', '0101', '0007', '10001', 'L-1', 'HS', 2, 40, '01', 'A-01')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J1', '2026/12/06', '2612000001', '0101', 1, 2, '0007')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE, YARN_CODE, LOT_NO, BRAND, CG_CODE, "
            "BL_CODE, YARN_KG) VALUES ('B-9', 'J1', '2026/12/06', 'P1', '2026/12/05', '10001', 'L-1', 'HS', '01', 'A-01', 7.5)",
        };
        for (const QString& s : sql) ASSERT_TRUE(exec(s)) << lastError;
    }

    // representative|style|colour|yarn|lot|day|in boxes|in kg|back boxes|back kg|net boxes|net kg
    QStringList run(const QString& procedure, const QStringList& values)
    {
        QStringList args;
        for (const QString& v : values) args << "'" + v + "'";
        QStringList out;
        EXPECT_TRUE(session->OpenResult("EXEC " + procedure + " " + args.join(", "))) << session->ErrorText();
        const auto at = [this](const char* name) {
            for (int i = 0; i < session->FieldCount(); ++i)
                if (session->FieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
            ADD_FAILURE() << "no column " << name;
            return -1;
        };
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (const char* c : {"MPO_NO", "STYLE_NO", "COLOR", "YARN_CODE", "LOT_NO", "MOVE_DATE"}) f << session->GData(at(c));
            for (const char* c : {"IN_BOX", "IN_KG", "BACK_BOX", "BACK_KG", "NET_BOX", "NET_KG"})
                f << QString::number(session->GData(at(c)).toDouble());
            out << f.join('|');
        }
        session->MClose();
        return out;
    }
};

TEST_F(StyleColourMoves, ReceiptsAndIssuesPerColourYarnLotAndDay)
{
    const QStringList all = {"2000/01/01", "2026/12/31", "0101", "2612000001", "", "", "", ""};
    struct Case {
        const char* what;
        const char* procedure;
        QStringList values;
        QStringList expected;
    };
    const Case cases[] = {
        {"receipts and the return, the two colours apart; the 3rd's two blocks one day line", "KNTQ0920_COLOR_IN", all,
         {"|ALPHA-01|NAVY|10001|L-1|2026/12/01|3|60|0|0|3|60", "|ALPHA-01|NAVY|10001|L-1|2026/12/03|2|40|0|0|2|40",
          "|ALPHA-01|NAVY|10001|L-1|2026/12/04|0|0|1|20|-1|-20", "|ALPHA-01|RED|10002|L-2|2026/12/01|2|40|0|0|2|40"}},
        {"a period of one day", "KNTQ0920_COLOR_IN", {"2026/12/03", "2026/12/03", "0101", "2612000001", "", "", "", ""},
         {"|ALPHA-01|NAVY|10001|L-1|2026/12/03|2|40|0|0|2|40"}},
        {"issues and the floor return", "KNTQ0920_COLOR_TUIP", all,
         {"|ALPHA-01|NAVY|10001|L-1|2026/12/05|2|40|0|0|2|40", "|ALPHA-01|NAVY|10001|L-1|2026/12/06|0|0|1|7.5|-1|-7.5"}},
        {"the representative's members", "KNTQ0920_COLOR_IN", {"2026/12/03", "2026/12/31", "0101", "2612009999", "", "", "", "U"},
         {"2612009999|ALPHA-01|NAVY|10001|L-1|2026/12/03|2|40|0|0|2|40", "2612009999|ALPHA-01|NAVY|10001|L-1|2026/12/04|0|0|1|20|-1|-20",
          "2612009999|ALPHA-02|NAVY|10001|L-1|2026/12/03|1|20|0|0|1|20"}},
        {"the representative without U is no style of its own", "KNTQ0920_COLOR_IN", {"2000/01/01", "2026/12/31", "0101", "2612009999", "", "", "", ""}, {}},
        {"another customer", "KNTQ0920_COLOR_TUIP", {"2000/01/01", "2026/12/31", "0102", "2612000001", "", "", "", ""}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.procedure, c.values), c.expected) << c.what;
    EXPECT_FALSE(session->OpenResult("EXEC KNTQ0920_COLOR_IN '', '2026/12/31', '0101', '2612000001', '', '', '', ''")) << "no period: refused";
}

} // namespace
