// The receipt screen's yarn grid: need per yarn and worksheet line from the allocations, received
// kilograms net of supplier returns, the receipt's own rows flagged, a subtotal after each yarn.
#include <QRegularExpression>

#include "yarn/receipts/receipt_save.h"
#include "yarn/receipts/yarn_need.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Checks the yarn need grid for one style from its allocations through to the subtotals. SetUp
// stores the worksheets, the yarn shares and the losses, and receive() adds receipts through the
// same save that the receipt screen's tests use. The grid() helper runs the query, lets
// fnYarnNeedGrid add the subtotal rows and turns the result into text. The tests add returns,
// another yarn or new name parts before they read it.
class YarnNeed : public YarnDb {
protected:
    // Style 2612000001/0101: worksheets 1 to 3; X (10001) and Y (10002) shared out per worksheet.
    void SetUp() override
    {
        YarnDb::SetUp();
        // THICK is an empty text and not NULL because a yarn whose count is NULL gets no name at
        // all, as the last test shows; the names X and Y would vanish from the grid. Only yarn
        // 10001 on worksheets 1 and 2 has a loss ratio, which leaves the other rows to show the
        // need without loss.
        const QStringList statements = {
            // the grid names a yarn by its parts (group and count, mix, melange, other), not by the master's name
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES ('10001', 'X', 'X', ''), ('10002', 'Y', 'Y', '')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2612000001', '0101', '10001'), ('2612000001', '0101', '10002')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2612000001', '0101', 1, 'JERSEY'), "
            "('2612000001', '0101', 2, 'RIB'), ('2612000001', '0101', 3, 'FLEECE')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES ('2612000001', '0101', 1, 1, 1, 100), "
            "('2612000001', '0101', 1, 1, 2, 50), ('2612000001', '0101', 2, 1, 1, 200), ('2612000001', '0101', 3, 1, 1, 10)",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('2612000001', '0101', 1, 1, '10001', 60), ('2612000001', '0101', 1, 1, '10002', 40), "
            "('2612000001', '0101', 2, 1, '10001', 100), ('2612000001', '0101', 3, 1, '10001', 50), ('2612000001', '0101', 3, 1, '10002', 50)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('2612000001', '0101', 1, '10001', 10), "
            "('2612000001', '0101', 2, '10001', 5)",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'A-01')",
        };
        for (const QString& s : statements) ASSERT_TRUE(exec(s)) << lastError << s;
    }

    // Receives 3 boxes of 20.5, that is 61.5 kg, of yarn 10001. A failed ASSERT here leaves only
    // this helper; the calling test is marked as failed but goes on.
    void receive(const QString& no, const QString& po, const QString& ws)
    {
        yarn::ReceiptInput in;
        in.header = {.iphaNo = no, .iphaDate = "2026/12/01", .poNo = po, .comCode = "0101", .ipgoCom = "0201", .passCom = "0301"};
        in.yarn = {.yarnCode = "10001", .wsSerl = ws, .brand = "BR", .lotNo = "L-77"};
        in.rows = {{"01", "A-01", "3", "20.5"}};
        in.user = "TESTER";
        const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, in);
        ASSERT_TRUE(out.ok()) << out.text;
    }

    // The receipt number only sets the flags; an empty one flags nothing. An ordinary row reads
    // flag|yarn|worksheet|need|received, a subtotal need|received|difference after its label.
    QStringList grid(const QString& iphaNo)
    {
        std::vector<yarn::YarnNeedRow> rows;
        EXPECT_TRUE(yarn::fnYarnNeedQuery(*session, false, {"2612000001", "0101"}, iphaNo, &rows)) << session->ErrorText();
        QStringList out;
        for (const yarn::YarnNeedRow& r : yarn::fnYarnNeedGrid(rows))
            out << (r.subtotal ? QString("subtotal|%1|%2|%3").arg(r.needKg).arg(r.receivedKg).arg(r.differenceKg())
                               : QString("%1|%2|%3|%4|%5").arg(r.flag, r.yarnName, r.wsSerl).arg(r.needKg).arg(r.receivedKg));
        return out;
    }
};

TEST_F(YarnNeed, NeedReceivedNetOfReturnsAndSubtotals)
{
    receive("2612000100", "2612000001", "1");
    receive("2612000200", "2612000009", "1"); // another style's receipt does not count
    ASSERT_TRUE(exec("INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('B-1', '2026/12/05', '2612000001', '0101')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
                     "VALUES ('B-1', '2026/12/05', '10001', 1, 'L-77', 20.5)"));
    // Need is the allocated weight times the yarn's share, plus loss. For X on worksheet 1 the two
    // steps add up to 150 kg, 60 % of it is 90, and 10 % loss makes 99. Received is 61.5 less the
    // 20.5 returned, so 41. The difference is received minus need: 41 - 314 = -273.
    EXPECT_EQ(grid(""), QStringList({"0|X|1|99|41", "0|X|2|210|0", "0|X|3|5|0", "subtotal|314|41|-273", "0|Y|1|60|0", "0|Y|3|5|0",
                                     "subtotal|65|0|-65"}));
    // The receipt shown flags its own rows, whatever else the style received.
    EXPECT_EQ(grid("2612000100").first(), "1|X|1|99|41");
    // The flag is the first field, so the pattern counts flagged rows and cannot match a worksheet
    // number 1 further along.
    EXPECT_EQ(grid("2612000100").filter(QRegularExpression("^1\\|")).size(), 1);
    // This receipt has the same yarn and worksheet number but belongs to another style, so it
    // flags nothing here.
    EXPECT_EQ(grid("2612000200").filter(QRegularExpression("^1\\|")).size(), 0);
}

TEST_F(YarnNeed, ReturnsAboveReceiptsGiveANegativeReceivedValue)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('B-1', '2026/12/05', '2612000001', '0101')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
                     "VALUES ('B-1', '2026/12/05', '10002', 3, 'L-1', 7.25)"));
    // Index 5 is Y on worksheet 3, after three X rows, their subtotal and Y on worksheet 1.
    // Nothing was received, so 0 - 7.25 stays negative and is not cut off at zero.
    EXPECT_EQ(grid("").at(5), "0|Y|3|5|-7.25");
}

TEST_F(YarnNeed, YarnsThatDifferOnlyInColourShareOneRunAndSubtotal)
{
    // X dyed navy, on worksheet 3 at 20 %: its own row, in X's run after the undyed rows of its serial.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES ('10003', 'X NAVY', 'X', '', 'NAVY')"));
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2612000001', '0101', '10003')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                     "VALUES ('2612000001', '0101', 3, 1, '10003', 20)"));
    // The navy yarn needs 20 % of 10 kg, so 2, and raises the subtotal of X from 314 to 316. The
    // shares of worksheet 3 now add up to 120 %, yet they are not scaled back: the undyed rows
    // keep their 5.
    EXPECT_EQ(grid(""), QStringList({"0|X|1|99|0", "0|X|2|210|0", "0|X|3|5|0", "0|X|3|2|0", "subtotal|316|0|-316", "0|Y|1|60|0",
                                     "0|Y|3|5|0", "subtotal|65|0|-65"}));
    // The text from grid() shows neither code nor colour, so the rows are read directly. They come
    // without subtotals, which puts the navy row at index 3.
    std::vector<yarn::YarnNeedRow> rows;
    ASSERT_TRUE(yarn::fnYarnNeedQuery(*session, false, {"2612000001", "0101"}, "", &rows)) << session->ErrorText();
    // Fatal on purpose: with fewer rows, the access to rows[3] below could run past the end.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[3].yarnCode, "10003");
    EXPECT_EQ(rows[3].colorName, "NAVY");
}

TEST_F(YarnNeed, TheYarnNameIsComposedOfItsParts)
{
    // Group and count are both required, and either one being NULL empties the name. The mix
    // follows the count directly in brackets, the melange comes after a blank in brackets, and the
    // other part after a blank without them.
    const struct {
        const char* parts[5]; // group, count, mix, melange, other; nullptr for a part left out
        const char* name;
    } cases[] = {
        {{"CM", "30/1", "60/40", "GREY", "SLUB"}, "CM30/1(60/40) (GREY) SLUB"},
        {{"CM", "30/1", nullptr, "GREY", nullptr}, "CM30/1 (GREY)"},
        {{"TC", "20/1", "65/35", nullptr, nullptr}, "TC20/1(65/35)"},
        {{"CM", nullptr, "60/40", nullptr, nullptr}, ""}, // no count, no name
        {{nullptr, "30/1", nullptr, nullptr, nullptr}, ""},
    };
    // Must stay in the order of parts, because the loop pairs the two arrays by index.
    const char* columns[] = {"YARN_GROUP_NAME", "THICK", "MIX_RATIO", "MILANGE", "ETC"};
    for (const auto& c : cases) {
        QStringList set;
        // A part left out is written as an unquoted NULL; in quotes it would be stored as a word.
        for (int i = 0; i < 5; ++i)
            set << QString("%1 = %2").arg(columns[i], c.parts[i] ? QString("'%1'").arg(c.parts[i]) : QString("NULL"));
        // Sets all five columns each time, so no part of an earlier case remains in the row.
        ASSERT_TRUE(exec("UPDATE MK_YARN_CODE SET " + set.join(", ") + " WHERE YARN_CODE = '10002'")) << lastError;
        std::vector<yarn::YarnNeedRow> rows;
        ASSERT_TRUE(yarn::fnYarnNeedQuery(*session, false, {"2612000001", "0101"}, "", &rows)) << session->ErrorText();
        int seen = 0;
        for (const yarn::YarnNeedRow& r : rows)
            if (r.yarnCode == "10002") {
                ++seen;
                EXPECT_EQ(r.yarnName, QString(c.name)) << c.name;
            }
        // Yarn 10002 is used on worksheets 1 and 3. Without this count, a query that returned none
        // of its rows would pass unnoticed.
        EXPECT_EQ(seen, 2) << c.name;
    }
}

} // namespace
