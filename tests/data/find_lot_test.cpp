// The lot search pop-up: the lots its statement lists, a choice by double click or Enter, and a
// pop-up closed without a choice, which leaves the opener's lot field as it was.
#include "data_fixture.h"

#include "controls/grid_test_util.h"
#include "data/lookups/find_lot.h"

namespace {

// Runs the lot search against a scripted dialog service: SetUp fills the yarn pattern and box
// tables, statement() builds the search text, and fnFindLot opens the pop-up on it. Each test
// queues its answer with dialogs.answerWindow before calling fnFindLot, because the lambda has to
// act on the live dialog while that call waits. A choice comes back twice, as the optional result
// and in the global gsFindValue. That global outlives a test, so SetUp empties it.
class FindLot : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        ASSERT_TRUE(exec("DROP TABLE IF EXISTS MK_WS_PATTERN_SUB"));
        ASSERT_TRUE(exec("CREATE TABLE MK_WS_PATTERN_SUB (PO_NO VARCHAR(10), COM_CODE VARCHAR(4), WS_SERL INT, "
                         "NAME_NO INT, YARN_CODE VARCHAR(5))"));
        ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN_SUB VALUES ('2024050001', '0001', 1, 1, '10001'), "
                         "('2024050001', '0001', 1, 2, '10002')"));
        // Only B1 to B3 pass the default search, and B2 and B3 share a lot that must be listed
        // once. B4 fails if the percent sign is read as a wildcard, B5 is the other yarn, and B6
        // came in after 2024/05/17.
        const char* boxes[][4] = {{"B1", "10001", "L%1", "2024/05/01"}, {"B2", "10001", "L%2", "2024/05/02"},
                                  {"B3", "10001", "L%2", "2024/05/03"}, {"B4", "10001", "LX3", "2024/05/03"},
                                  {"B5", "10002", "L%9", "2024/05/01"}, {"B6", "10001", "L%7", "2024/06/01"}};
        // One arg call with four values fills the places in a single pass. Chained calls would
        // take the %1 inside a lot such as L%1 for a place still to fill.
        for (const auto& b : boxes)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, "
                                     "IPGO_DATE) VALUES ('%1', '0001', '2024050001', 1, '%2', '%3', '%4')")
                                 .arg(b[0], b[1], b[2], b[3])));
        gsFindValue.clear();
    }
    QString statement(const QString& lot = "L%") { return fnLotSearchSql("0001", "2024050001", "1", "1", "2024/05/17", lot); }
    // The pop-up the scripted service is showing.
    static FIND_LOT& popup(QDialog& d) { return *qobject_cast<FIND_LOT*>(&d); }
};

TEST_F(FindLot, StatementAndTheLotsItLists)
{
    // The lot text is trimmed and its quote doubled, so "  L'1 " arrives as 'L''1'.
    EXPECT_EQ(statement("  L'1 "),
              " EXEC CHK_LOT_NO_IPHA_MULTI_1 '0001', '2024050001', '1',  1, '2024/05/17', 'L''1' ");
    db::DbSession s(conn());
    ASSERT_TRUE(s.OpenResult(statement())) << s.ErrorText().toStdString();
    QStringList lots;
    for (; !s.EOF(); s.MoveNext())
        lots << s.GData(0);
    EXPECT_EQ(lots, QStringList({"L%1", "L%2"}))
        << "the combination's yarn, received by the date, lots beginning with the text taken literally";
    EXPECT_EQ(s.FieldName(0), "LOT_NO");
}

TEST_F(FindLot, DoubleClickChoosesTheLot)
{
    QStringList listed;
    dialogs.answerWindow([&](QDialog& d) {
        FIND_LOT& lot = popup(d);
        EXPECT_EQ(lot.windowTitle(), "LOT 찾기");
        EXPECT_EQ(lot.SS->ColumnRect(1).width(), controls::colUnitsToPixels(lot.SS->ColWidth(1)))
            << "the lot column shown whole, its header not cut";
        for (int r = 1; r <= lot.SS->MaxRows(); ++r)
            listed << lot.SS->GetText(1, r);
        // Column 1, row 2 holds L%2, the second lot listed.
        QTest::mouseDClick(gridtest::viewOf(*lot.SS)->viewport(), Qt::LeftButton, {}, gridtest::cellCenter(*lot.SS, 1, 2));
    });
    EXPECT_EQ(fnFindLot(statement()), std::optional<QString>("L%2"));
    EXPECT_EQ(listed, QStringList({"L%1", "L%2"}));
    EXPECT_EQ(gsFindValue, "L%2");
}

// Enter chooses the active row; Esc closes without a choice and leaves the value as it was.
TEST_F(FindLot, EnterChoosesTheActiveRowAndEscapeClosesWithoutAChoice)
{
    const struct {
        Qt::Key key;
        std::optional<QString> chosen;
        QString value;
    } cases[] = {{Qt::Key_Return, "L%2", "L%2"}, {Qt::Key_Escape, std::nullopt, "before"}};
    for (const auto& c : cases) {
        // Set again for each key, since the Return case leaves L%2 here and the Escape case must
        // find its own starting value.
        gsFindValue = "before";
        dialogs.answerWindow([&](QDialog& d) {
            FIND_LOT& lot = popup(d);
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Return takes the active row, so row 2 is made active to tell a real choice from a
            // default on row 1.
            lot.SS->SetActiveCell(1, 2);
            gridtest::viewOf(*lot.SS)->setFocus();
            gridtest::key(*lot.SS, c.key);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(fnFindLot(statement()), c.chosen);
        EXPECT_EQ(gsFindValue, c.value);
    }
}

// The headers name no lot: a double click on the column's header chooses nothing and the list
// stays open; one on a row's number chooses that row's lot.
TEST_F(FindLot, DoubleClickOnAHeader)
{
    const struct {
        Qt::Orientation header;
        std::optional<QString> chosen;
    } cases[] = {{Qt::Horizontal, std::nullopt}, {Qt::Vertical, "L%2"}};
    for (const auto& c : cases) {
        // Noted inside the lambda, because the pop-up is gone by the time fnFindLot returns.
        bool openAfter = false;
        dialogs.answerWindow([&](QDialog& d) {
            FIND_LOT& lot = popup(d);
            QHeaderView* header = nullptr;
            for (QHeaderView* h : lot.SS->findChildren<QHeaderView*>())
                if (h->orientation() == c.header && h->isVisible()) header = h;
            ASSERT_NE(header, nullptr);
            const int section = 1; // the lot column, or the second row
            // The position runs along the header; the other coordinate below is the middle of its
            // thickness.
            const int pos = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
            const QPoint at = c.header == Qt::Horizontal ? QPoint(pos, header->height() / 2) : QPoint(header->width() / 2, pos);
            QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
            openAfter = d.isVisible();
            // A double click on the column header leaves the pop-up open, and fnFindLot would go
            // on waiting without this.
            if (openAfter) d.reject();
        });
        EXPECT_EQ(fnFindLot(statement()), c.chosen) << c.header;
        EXPECT_EQ(openAfter, !c.chosen) << c.header;
    }
}

TEST_F(FindLot, NoLotsShowOneEmptyRow)
{
    dialogs.answerWindow([&](QDialog& d) {
        FIND_LOT& lot = popup(d);
        EXPECT_EQ(lot.SS->MaxRows(), 1);
        QTest::mouseDClick(gridtest::viewOf(*lot.SS)->viewport(), Qt::LeftButton, {}, gridtest::cellCenter(*lot.SS, 1, 1));
    });
    // Choosing the empty row is still a choice: the result holds an empty text, unlike the nullopt
    // of a closed pop-up.
    EXPECT_EQ(fnFindLot(statement("NONE")), std::optional<QString>(""));
}

TEST_F(FindLot, ClosedWithoutAChoiceHandsBackNothing)
{
    gsFindValue = "L%1"; // an earlier search's choice
    dialogs.answerWindow([](QDialog&) {}, QDialog::Rejected);
    EXPECT_EQ(fnFindLot(statement()), std::nullopt) << "the opener leaves its lot field as it was";

    // Counted first, so that exactly one more dialog, the message box, can be checked.
    const int shown = dialogs.shown().size();
    EXPECT_EQ(fnFindLot("EXEC NO_SUCH_PROCEDURE"), std::nullopt);
    ASSERT_EQ(dialogs.shown().size(), shown + 1) << "a statement that cannot run is told, and the pop-up not shown";
    EXPECT_EQ(dialogs.shown().back().kind, platform::DialogKind::MessageBox);
}

} // namespace
