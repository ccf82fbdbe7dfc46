// Floor return corrections (KNTI0234): the list of returned boxes by group and the save that
// lowers and cancels groups, each removing only its own boxes still in stock.
#include "db/db_session.h"
#include "yarn/issue_fixture.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "app/messages.h"
#include "refusing_trigger.h"

namespace {

using yarntest::FloorDb;

class FloorCorrection : public FloorDb {
protected:
    // Return 1: three boxes of 25 and two of 20 into A-02, one box of 25 without a brand; return 2
    // (another day): two boxes of 25.
    void SetUp() override
    {
        FloorDb::SetUp();
        issue("000001", "2026/12/05", "M001", {1, 2, 3, 4, 5});
        yarn::ReturnLine noBrand = line("1", "25");
        noBrand.brand = "";
        ASSERT_TRUE(saveNew({line("3", "25"), line("2", "20"), noBrand}, &first).ok);
        ASSERT_TRUE(saveNew({line("2", "25")}, &second, "2026/12/11").ok);
    }
    // The list's rows as edits, keyed "paper|kg|brand".
    std::map<QString, yarn::FloorReturnEdit> list(const QString& customer = "", const QString& style = "")
    {
        const auto q = yarn::fnFloorReturnListQuery("2026/12/01", "2026/12/31", customer, style);
        EXPECT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText();
        std::map<QString, yarn::FloorReturnEdit> out;
        for (; !session->EOF(); session->MoveNext()) {
            auto f = [&](int i) { return session->GData(i); };
            yarn::FloorReturnEdit e{f(0), f(23), f(3), f(5), f(7), f(8), f(9), f(10), f(12), f(14), f(15), f(16), f(17), f(22),
                                    f(24), f(25), f(26), f(18).toLongLong(), f(20), false, false};
            out[e.paperNo + "|" + QString::number(e.boxKg.toDouble()) + "|" + e.brand] = e;
        }
        session->MClose();
        return out;
    }
    static yarn::FloorReturnEdit lowered(yarn::FloorReturnEdit e, const QString& count)
    {
        e.newCnt = count;
        e.marked = true;
        return e;
    }
    static yarn::FloorReturnEdit cancelled(yarn::FloorReturnEdit e)
    {
        e.cancel = true;
        return e;
    }
    QStringList boxesOf(const QString& paper)
    {
        return rows("SELECT BARCODE FROM MK_JANSA_CONTENT WHERE PAPER_NO = '" + paper + "' ORDER BY BARCODE");
    }
    QString first, second;
};

TEST_F(FloorCorrection, ListGroupsAndFilters)
{
    auto l = list();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[first + "|25|효성"].outCnt, 3);
    EXPECT_EQ(l[first + "|25|"].outCnt, 1);
    EXPECT_EQ(l[first + "|20|효성"].outCnt, 2);
    EXPECT_EQ(l[second + "|25|효성"].outCnt, 2);
    // The style is not in the style master: listed, and filtered by the header's customer.
    EXPECT_EQ(list("0101").size(), 4u);
    EXPECT_EQ(list("0999").size(), 0u);
    EXPECT_EQ(list("", "X").size(), 0u);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', '2612000001', 'ST''1')"));
    EXPECT_EQ(list("", "ST'").size(), 4u);
}

TEST_F(FloorCorrection, LowerAndCancelRemoveOwnBoxes)
{
    auto l = list();
    const QStringList secondBefore = boxesOf(second);
    // 3 -> 1 removes two boxes of 25 with the brand; the one without the brand stays.
    auto o = yarn::fnSaveFloorReturnEdits(*session, {lowered(l[first + "|25|효성"], "1")});
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(list()[first + "|25|효성"].outCnt, 1);
    EXPECT_EQ(list()[first + "|25|"].outCnt, 1);
    EXPECT_EQ(boxesOf(second), secondBefore);
    // A stale row (still 3 as queried) is refused whole.
    o = yarn::fnSaveFloorReturnEdits(*session, {lowered(l[first + "|20|효성"], "1"), lowered(l[first + "|25|효성"], "2")});
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, "저장에러");
    EXPECT_EQ(list()[first + "|20|효성"].outCnt, 2);
    // Cancelling the rest of the return removes its header with the last box.
    l = list();
    o = yarn::fnSaveFloorReturnEdits(*session, {cancelled(l[first + "|25|효성"]), cancelled(l[first + "|25|"]),
                                                lowered(l[first + "|20|효성"], "0")});
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_TRUE(boxesOf(first).isEmpty());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA WHERE PAPER_NO = '" + first + "'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "1");
}

// A statement the database refuses rolls the correction back whole and is told in the not-saved
// box with the database's words after it: a lowering whose boxes cannot be removed, and a cancel
// of a return's last boxes whose header cannot be removed.
TEST_F(FloorCorrection, ARefusedStatementIsToldWithTheDatabasesWords)
{
    const QString lead = gsMsgNotSaved() + "\n확인후 다시 저장하여주십시오.\n";
    const struct {
        const char* name;
        const char* table;
        bool cancel; // the second return's whole row cancelled, else lowered by one
    } cases[] = {
        {"box removal", "MK_JANSA_CONTENT", false},
        {"header removal", "MK_JANSA", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = boxesOf(second);
        refusaltest::sbRefuse(*connection, "DELETE", c.table);
        const yarn::FloorReturnEdit row = list()[second + "|25|효성"];
        const yarn::Outcome o = yarn::fnSaveFloorReturnEdits(*session, {c.cancel ? cancelled(row) : lowered(row, "1")});
        refusaltest::sbAllow(*connection, c.table);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, "저장에러");
        EXPECT_TRUE(o.text.startsWith(lead)) << o.text;
        EXPECT_GT(o.text.size(), lead.size()) << "the database's words follow";
        EXPECT_EQ(boxesOf(second), before);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "2");
    }
}

TEST_F(FloorCorrection, BoxesIssuedAgainAndRefusals)
{
    auto l = list();
    ASSERT_TRUE(exec(outMove(boxesOf(second).last(), "0", "000009", "2026/12/12")));
    // Lowered by one: the one box still in stock goes.
    auto o = yarn::fnSaveFloorReturnEdits(*session, {lowered(l[second + "|25|효성"], "1")});
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS B JOIN MK_JANSA_CONTENT C ON C.BARCODE = B.BARCODE WHERE C.PAPER_NO = '"
                  + second + "'"),
              "0");
    // Cancelling the row now finds its last box out of stock.
    l = list();
    o = yarn::fnSaveFloorReturnEdits(*session, {cancelled(l[second + "|25|효성"])});
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(boxesOf(second).size(), 1);
    ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE PAPER_NO = '000009'"));
    // Before the transaction: nothing marked, a count above the stored one, a count that is no number.
    const struct {
        std::vector<yarn::FloorReturnEdit> edits;
        QString title;
    } cases[] = {
        {{l[first + "|20|효성"]}, "확인"},
        {{lowered(l[first + "|20|효성"], "3")}, "입력값 확인"},
        {{lowered(l[first + "|20|효성"], "-1")}, "입력값 확인"},
        {{lowered(l[first + "|20|효성"], "x")}, "입력값 확인"},
    };
    for (const auto& c : cases) {
        o = yarn::fnSaveFloorReturnEdits(*session, c.edits);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, c.title) << o.text;
    }
    EXPECT_EQ(boxesOf(first).size(), 6);
}

// A row some of whose boxes were issued to a machine again since the list: a cancel that still
// finds some of them in stock is told its boxes fall short ("삭제하려는"); a row none of whose
// boxes is in stock any more, cancelled or kept at its count, is told it was changed meanwhile
// ("수정하려는"). A box carted to another block since stands in stock no more where the row lists
// it, and counts as gone from the row. Nothing is removed in any case.
TEST_F(FloorCorrection, BoxesGoneFromStockAreToldByWhatIsLeft)
{
    const struct {
        const char* name;
        int issuedAgain; // of the second return's two boxes
        bool cancel;     // else kept at its count of 2
        const char* lead;
        int carted = 0;  // of the boxes not issued again, moved to another block
    } cases[] = {
        {"cancel, one box left", 1, true, "삭제하려는 정보가 이미 수정(또는 취소)되어 "},
        {"cancel, no box left", 2, true, "수정하려는 정보가 이미 수정(또는 취소)되어 "},
        {"same count, no box left", 2, false, "수정하려는 정보가 이미 수정(또는 취소)되어 "},
        {"cancel, one box carted away", 0, true, "삭제하려는 정보가 이미 수정(또는 취소)되어 ", 1},
        {"same count, both boxes carted away", 0, false, "수정하려는 정보가 이미 수정(또는 취소)되어 ", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const yarn::FloorReturnEdit row = list()[second + "|25|효성"];
        const QStringList before = boxesOf(second);
        for (int i = 0; i < c.issuedAgain; ++i) ASSERT_TRUE(exec(outMove(before[i], "0", "000009", "2026/12/12"))) << lastError;
        for (int i = 0; i < c.carted; ++i)
            ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET BL_CODE = 'Z-99' WHERE BARCODE = '" + before[i] + "'")) << lastError;
        const yarn::Outcome o = yarn::fnSaveFloorReturnEdits(*session, {c.cancel ? cancelled(row) : lowered(row, "2")});
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, "저장에러");
        EXPECT_TRUE(o.text.startsWith(QString::fromUtf8(c.lead))) << o.text;
        EXPECT_EQ(boxesOf(second), before);
        ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE PAPER_NO = '000009'")) << lastError;
        ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET BL_CODE = '" + row.blCode + "' WHERE BL_CODE = 'Z-99'")) << lastError;
    }
}

} // namespace
