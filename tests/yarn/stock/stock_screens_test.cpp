// The stock screens as a user drives them: the count entry (query, edits, the save's codes and
// messages, a re-query with stored rows), the stock query with its subtotal rows, and the block
// screen with its detail and kind line.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/printing/report_call.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "controls/grid_test_util.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "controls/boxes/text_box.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"
#include "short_date_cases.h"
#include <QTest>
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "controls/buttons.h"
#include "db/db_session.h"
#include "yarn/stock/KNTI0236.h"
#include "yarn/stock/KNTQ0212.h"
#include "yarn/stock/KNTQ0213.h"
#include "yarn/stock/KNTQ0204.h"
#include "yarn/stock/stock_queries.h"
#include "gridtools/xlsx_reader.h"
#include <QTemporaryDir>
#include <QFocusEvent>
#include <QInputMethodQueryEvent>

namespace {

class StockScreens : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        const char* boxes[][4] = {{"1", "A-01", "L-1", "20.5"}, {"2", "A-01", "L-1", "20.5"}, {"3", "A-02", "L-2", "21"}};
        for (const auto& b : boxes)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, JANSA_YN) VALUES "
                                     "('20310301001-000%1', '1', 1, '01', '%2', '3103000100', '3103000001', '0101', '10001', 1, "
                                     "'0201', '0301', '%3', 'B', %4, '2031/03/01', 'N')")
                                 .arg(b[0], b[1], b[2], b[3])));
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, IPGO_COM, TRANS_GUBUN, SELL_COM) VALUES ('0101', 'AAA', 'Y', 'Y', 'Y')",
                                "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A01'), ('01', 'A-02', 'A02')",
                                "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES ('10001', '3', 'MEL 30/1')"})
            ASSERT_TRUE(exec(sql));
    }
    // The count entry opened on the day of its counts (the entry window refuses a past date),
    // that day typed in its date box.
    KNTI0236* openCountEntryOnTheDay()
    {
        platform::Clock::set(QDateTime(QDate(2031, 3, 10), QTime(10, 0)));
        auto* s = open<KNTI0236>("KNTI0236");
        if (s) s->DATNOWDATE->setText("2031/03/10");
        return s;
    }
};

// A count typed over the book stock is input not saved yet: a new query or the other kind of
// stock (order or sample), which empties the grid, comes only after the question; Cancel keeps
// the count and the kind chosen.
TEST_F(StockScreens, CountEntryAsksBeforeAQueryOrTheOtherKindDropsACount)
{
    auto* s = openCountEntryOnTheDay();
    ASSERT_NE(s, nullptr);
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"a new query", [s] { s->Data_Query(); }},
        {"the sample kind chosen", [s] { s->optSample->setValue(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s->optMain->setValue(true);
        s->DATNOWDATE->setText("2031/03/10");
        s->Data_Query();
        ASSERT_EQ(s->SS->GetText(KNTI0236::kBox, 1), "2");
        s->SS->SetText(KNTI0236::kBox, 1, "7");
        s->SS->noteUserEdit(); // as typed
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->SS->GetText(KNTI0236::kBox, 1), "7") << "Cancel keeps the count";
        EXPECT_TRUE(s->optMain->Value()) << "and the kind chosen";
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_FALSE(s->fnHasUnsavedInput());
    }
    EXPECT_EQ(count("MK_REAL_YARN"), 0);
}

// A standard date half-typed, or typed whole but no day of the calendar, and queried is told in
// the words, title and icon of the screen's own check of the standard date, not in the date box's
// general refusal: the clerk meets one box for one mistake however the date went wrong.
TEST_F(StockScreens, CountEntryTellsAWrongStandardDateInItsOwnWords)
{
    auto* s = openCountEntryOnTheDay();
    ASSERT_NE(s, nullptr);
    s->show();
    QApplication::setActiveWindow(s->window());
    auto cases = datetest::fnShortDateCases(s->DATNOWDATE, [s] { s->Data_Query(); }, "2031/3/1", "2031/03");
    cases.push_back({"no day of the calendar typed and F2", [s] {
                         s->DATNOWDATE->setText({});
                         s->DATNOWDATE->setFocus();
                         QTest::keyClicks(s->DATNOWDATE, "20310230");
                         QTest::keyClick(s->DATNOWDATE, Qt::Key_F2);
                         QCoreApplication::processEvents();
                     }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const qsizetype before = dialogs.shown().size();
        c.query();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().title, "년월 누락");
        EXPECT_EQ(dialogs.shown().last().text, "년월이 입력되지 않거나 잘못 입력되었습니다.     ");
        EXPECT_EQ(dialogs.shown().last().flags & 0xF0, platform::MB_INFORMATION);
    }
    EXPECT_EQ(s->ModeText(), "추가") << "no query ran";
}

TEST_F(StockScreens, CountEntryQueriesSavesAndListsTheStoredCounts)
{
    // The counts are of today: the entry window refuses a past date.
    platform::Clock::set(QDateTime(QDate(2031, 3, 10), QTime(10, 0)));
    auto* s = open<KNTI0236>("KNTI0236");
    ASSERT_NE(s, nullptr);
    // No query since the reset: the save does nothing and says nothing.
    s->Data_Save();
    EXPECT_TRUE(boxes().isEmpty());
    s->DATNOWDATE->setText("2031/3/1");
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList({"년월 누락|년월이 입력되지 않거나 잘못 입력되었습니다.     "}));
    s->DATNOWDATE->setText("2031/03/10");
    s->Data_Query();
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(gridRows(*s->SS, KNTI0236::kChk).size(), 2);
    EXPECT_EQ(s->SS->GetText(KNTI0236::kChk, 1), "I");
    EXPECT_EQ(s->SS->GetText(KNTI0236::kBox, 1), "2");
    EXPECT_EQ(s->TXTY_BOX->text(), "3");
    EXPECT_FALSE(s->DATNOWDATE->isEnabled());
    // A query that finds nothing leaves one empty row, both totals "0", the date and kind open.
    s->Data_Insert();
    s->TXTLOT_NO->setText("NONE");
    s->Data_Query();
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->TXTY_BOX->text() + "|" + s->TXTY_KG->text(), "0|0");
    EXPECT_TRUE(s->DATNOWDATE->isEnabled());
    EXPECT_TRUE(s->optMain->isEnabled());
    s->Data_Insert();
    s->DATNOWDATE->setText("2031/03/10");
    s->Data_Query();
    ASSERT_EQ(gridRows(*s->SS, KNTI0236::kChk).size(), 2);

    // Insert on the first row does nothing; Enter in the last row's kilograms appends an "I" row
    // of the same identity with empty places.
    s->SS->SetActiveCell(KNTI0236::kBrand, 1);
    EXPECT_FALSE(s->SS_Key(vbKeyInsert));
    s->SS->SetActiveCell(KNTI0236::kKg, 2);
    EXPECT_TRUE(s->SS_Key(vbKeyReturn));
    EXPECT_EQ(s->SS->MaxRows(), 3);
    EXPECT_EQ(s->SS->GetText(KNTI0236::kLot, 3), "L-2");
    EXPECT_EQ(s->SS->GetText(KNTI0236::kChk, 3), "I");
    EXPECT_EQ(s->SS->GetText(KNTI0236::kCgCode, 3), "");
    // A block looked up without its warehouse.
    s->SS->SetActiveCell(KNTI0236::kBlName, 3);
    EXPECT_TRUE(s->SS_Key(vbKeyReturn));
    EXPECT_EQ(boxes(), QStringList({"입력 오류|창고를 먼저 입력하시오.     "}));
    // The new row counted without a place is refused with its row number; nothing is written.
    s->SS->SetText(KNTI0236::kBox, 3, "1");
    s->SS->SetText(KNTI0236::kKg, 3, "10");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장실패|창고가 입력되지 않은 데이타가 있습니다.     \r\n\r\n데이타 번호 : 3     "}));
    EXPECT_EQ(count("MK_REAL_YARN"), 0);

    // Confirm the book rows, one with a thousands separator; the row added stays at 0/0.
    s->SS->SetText(KNTI0236::kBox, 3, "0");
    s->SS->SetText(KNTI0236::kKg, 3, "0");
    s->SS->SetText(KNTI0236::kBox, 1, "1,234");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|저장하였습니다.     \r\n------------------------------     \r\n[저장] .......... 2 건"}));
    EXPECT_EQ(rows("SELECT BL_CODE, BOX_CNT, YARN_KG FROM MK_REAL_YARN ORDER BY BL_CODE"), QStringList({"A-01|1234|41", "A-02|1|21"}));
    // The save queried again: both rows come back stored.
    EXPECT_EQ(s->SS->GetText(KNTI0236::kChk, 1), "U");
    EXPECT_EQ(s->SS->GetText(KNTI0236::kBox, 1), "1,234");
    // Both counts to 0 deletes the stored row.
    s->SS->SetText(KNTI0236::kBox, 1, "0");
    s->SS->SetText(KNTI0236::kKg, 1, "0");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|저장하였습니다.     \r\n------------------------------     \r\n[삭제] .......... 1 건"}));
    EXPECT_EQ(count("MK_REAL_YARN"), 1);
    // The key is uncounted again, and offers its book stock; saving confirms it.
    EXPECT_EQ(s->SS->GetText(KNTI0236::kChk, 1), "I");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|저장하였습니다.     \r\n------------------------------     \r\n[저장] .......... 1 건"}));
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|저장할 내용이 없습니다.     "}));
}

// A count typed across as a clerk does: the boxes, Tab, the kilograms, Tab.
TEST_F(StockScreens, CountEntryBoxesThenTabThenKilograms)
{
    auto* s = openCountEntryOnTheDay();
    s->Data_Query();
    ASSERT_GE(s->SS->MaxRows(), 1);
    gridtest::focusCell(*s, *s->SS, KNTI0236::kBox, 1);
    gridtest::type(*s->SS, "5");
    gridtest::key(*s->SS, Qt::Key_Tab);
    gridtest::type(*s->SS, "12.5");
    gridtest::key(*s->SS, Qt::Key_Tab);
    EXPECT_EQ(s->SS->GetText(KNTI0236::kBox, 1) + "|" + s->SS->GetText(KNTI0236::kKg, 1), "5|12.50");
}

// Delete in the brand, a place or a count of a listed row is the clerk's edit as much as typing:
// closing or a new query asks before it is dropped (a count set to 0 is a stored count removed).
TEST_F(StockScreens, CountEntryDeleteKeyIsUnsavedInput)
{
    auto* s = openCountEntryOnTheDay();
    const struct {
        const char* cell;
        int col;
    } cases[] = {
        {"brand", KNTI0236::kBrand}, {"warehouse", KNTI0236::kCgName}, {"block", KNTI0236::kBlName},
        {"boxes", KNTI0236::kBox},   {"kilograms", KNTI0236::kKg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        if (s->fnHasUnsavedInput()) dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        s->Data_Query();
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        ASSERT_GE(s->SS->MaxRows(), 1);
        ASSERT_FALSE(s->fnHasUnsavedInput());
        gridtest::focusCell(*s, *s->SS, c.col, 1);
        gridtest::key(*s->SS, Qt::Key_Delete);
        EXPECT_EQ(s->SS->GetText(c.col, 1).remove('0').remove('.'), "");
        EXPECT_TRUE(s->fnHasUnsavedInput());
    }
}

// Delete over a brand, a place or a count already empty (or 0) changes nothing: it is no edit,
// and closing or a new query asks nothing for it.
TEST_F(StockScreens, CountEntryDeleteOverNothingIsNoInput)
{
    auto* s = openCountEntryOnTheDay();
    const struct {
        const char* cell;
        int col;
        std::vector<int> blank; // the cells the row already holds empty (or 0)
    } cases[] = {
        {"brand", KNTI0236::kBrand, {KNTI0236::kBrand}},
        {"warehouse", KNTI0236::kCgName, {KNTI0236::kCgCode, KNTI0236::kCgName}},
        {"block", KNTI0236::kBlName, {KNTI0236::kBlCode, KNTI0236::kBlName}},
        {"boxes", KNTI0236::kBox, {KNTI0236::kBox}},
        {"kilograms", KNTI0236::kKg, {KNTI0236::kKg}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        s->Data_Query();
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        ASSERT_GE(s->SS->MaxRows(), 1);
        for (int col : c.blank)
            s->SS->SetText(col, 1, col == KNTI0236::kBox || col == KNTI0236::kKg ? QStringLiteral("0") : QString());
        ASSERT_FALSE(s->fnHasUnsavedInput());
        gridtest::focusCell(*s, *s->SS, c.col, 1);
        gridtest::key(*s->SS, Qt::Key_Delete);
        EXPECT_FALSE(s->fnHasUnsavedInput());
    }
}

// A warehouse or block taken by its lookup on Enter (one name matching, or the finder's choice)
// moves the count to another place: the clerk's edit, asked about before closing drops it, though
// the name cell was not typed into.
TEST_F(StockScreens, CountEntryPlaceTakenByItsLookupIsUnsavedInput)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y'), ('02', '원사2창고', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('02', 'B-01', 'B01')"));
    auto* s = openCountEntryOnTheDay();
    const struct {
        const char* what;
        int col;
        const char* cg; // the row's warehouse before the lookup
        const char* typed;
        const char* finderCode; // the finder's choice, or none when one name matches
        const char* code;       // the code the row ends with
    } cases[] = {
        {"warehouse, one name", KNTI0236::kCgName, "01", "원사2", nullptr, "02"},
        {"warehouse, the finder", KNTI0236::kCgName, "01", "창고", "02", "02"},
        {"block, one name", KNTI0236::kBlName, "02", "B0", nullptr, "B-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (s->fnHasUnsavedInput()) dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        s->Data_Query();
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->SS->SetText(KNTI0236::kCgCode, 1, c.cg);
        s->SS->SetText(c.col, 1, c.typed);
        ASSERT_FALSE(s->fnHasUnsavedInput());
        if (c.finderCode) dialogs.answerFinderByCode(c.finderCode);
        gridtest::focusCell(*s, *s->SS, c.col, 1);
        gridtest::key(*s->SS, Qt::Key_Return);
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->SS->GetText(c.col - 1, 1), c.code);
        EXPECT_TRUE(s->fnHasUnsavedInput());
    }
}

// The count entry's style finder heads its styles "STYLE_NO" when opened by F9, and "STYLE 코드"
// when a typed style found nothing and it offers those beginning with it; the order number is
// out of sight in both.
TEST_F(StockScreens, CountEntryStyleFindersHeadTheirColumns)
{
    auto* s = open<KNTI0236>("KNTI0236");
    const auto heads = [this] {
        QStringList out;
        for (const platform::FinderColumn& c : dialogs.shown().last().columns) out << c.caption + ":" + QString::number(c.width);
        return out.join(" ");
    };
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    s->TXTSTYLE_NO->FindRequest();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(heads(), "STYLE_NO:27");
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    s->TXTSTYLE_NO->setText("ZQX");
    s->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(heads(), "STYLE 코드:27");
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

TEST_F(StockScreens, StockQueryListsLotsWithTheirSubtotals)
{
    auto* s = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_TRUE(s->fnProcedureText().contains(" '0', \n '',  '', \n")) << s->fnProcedureText().toStdString();
    s->TxtCust_CODE->setText("0101");
    s->Data_Query();
    const QString sub = "소            계", all = "합            계";
    QStringList shown;
    for (int r = 1; r <= s->SS->MaxRows(); ++r)
        shown << s->SS->GetText(1, r) + "|" + s->SS->GetText(4, r) + "|" + s->SS->GetText(8, r) + "|" + s->SS->GetText(10, r);
    EXPECT_EQ(shown, QStringList({"AAA|L-1|2|41.00", sub + "|L-1|2|41.00", "AAA|L-2|1|21.00", sub + "|L-2|1|21.00", sub + "|2|3|62.00",
                                  all + "|2|3|62.00"}));
}

TEST_F(StockScreens, BlockScreenListsBlocksBoxesAndKinds)
{
    auto* s = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->SS->DisplayRowHeaders());
    EXPECT_FALSE(s->SS1->DisplayRowHeaders());
    s->TxtCust_CODE->setText("");
    s->Data_Query();
    EXPECT_EQ(gridRows(*s->SS, 5), QStringList({"|01|A-01|A01|2|41.00", "|01|A-02|A02|1|21.00", "|||합계|3|62.00"}));
    // The first block's boxes (their style row is missing: an empty style) and its kinds.
    EXPECT_EQ(s->SS1->MaxRows(), 3);
    EXPECT_EQ(s->SS1->GetText(1, 3), "소  계");
    EXPECT_EQ(s->SS1->GetText(6, 3), "2");
    EXPECT_EQ(s->CJAN_BOX->text(), "2");
    EXPECT_EQ(s->CJAN_KG->text(), "41.00");
    EXPECT_EQ(s->CRW_BOX->text(), "0");
    s->SS->SetActiveCell(3, 3); // the total row matches no box
    s->FNDATASSQUERY1();
    EXPECT_EQ(s->SS1->MaxRows(), 1);
    EXPECT_EQ(s->CJAN_KG->text(), "0.00");
    // No block: one empty row, then the total row.
    ASSERT_TRUE(exec("DELETE FROM MK_BLOCK"));
    s->Data_Query();
    EXPECT_EQ(gridRows(*s->SS, 5), QStringList({"|||||", "|||합계|0|0.00"}));
}

// The count entry's two panels as the old screen laid them out at every size: the conditions 45
// twips in from the top and left and 90 narrower than the screen, the grid's panel 90 twips under
// them, ending 90 above the screen's bottom.
TEST_F(StockScreens, CountEntryPanelsStandWhereTheOldScreenPutThem)
{
    auto* s = open<KNTI0236>("KNTI0236");
    ASSERT_NE(s, nullptr);
    twipsplaces::shown(s);
    twipsplaces::atBothSizes(s, [&] {
        const QWidget* top = s->findChild<QWidget*>(QStringLiteral("xPanel1"));
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("xPanel2"));
        ASSERT_NE(top, nullptr);
        ASSERT_NE(panel, nullptr);
        const QString place = QStringLiteral("%1 %2 %3 | %4 %5 %6")
                                  .arg(controls::twipsLeft(top))
                                  .arg(controls::twipsTop(top))
                                  .arg(twipsplaces::narrower(s, top))
                                  .arg(controls::twipsLeft(panel))
                                  .arg(twipsplaces::gapUnder(top, panel))
                                  .arg(twipsplaces::below(s, panel));
        EXPECT_EQ(place, "45 45 90 | 45 90 90") << s->width() << "x" << s->height();
    });
}

// The block screen's two panels as the old screen laid them out: 45 twips in from the top and left
// and 90 narrower than the screen, the lower one 45 under the upper and ending 90 above the bottom.
TEST_F(StockScreens, BlockScreenPanelsStandWhereTheOldScreenPutThem)
{
    auto* s = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(s, nullptr);
    twipsplaces::shown(s);
    EXPECT_EQ(twipsplaces::panelPlaces(s), "45 45 90 | 45 90 45 90");
}

// The stock query's and the partner stock query's two panels as the old screens laid them out:
// 45 twips in from the top and left and 90 narrower than the screen, the lower one 45 under the
// upper and ending 90 above the bottom.
TEST_F(StockScreens, StockQueryPanelsStandWhereTheOldScreensPutThem)
{
    const std::pair<const char*, std::function<Screen*()>> screens[] = {
        {"KNTQ0213", [this] { return open<KNTQ0213>("KNTQ0213"); }},
        {"KNTQ0204", [this] { return open<KNTQ0204>("KNTQ0204"); }},
    };
    for (const auto& [name, make] : screens) {
        Screen* s = make();
        ASSERT_NE(s, nullptr) << name;
        twipsplaces::shown(s);
        EXPECT_EQ(twipsplaces::panelPlaces(s), "45 45 90 | 45 90 45 90") << name;
    }
}

// The partner stock list's booked column stands at the grid's own width (8) beside the received
// column's 9.75, in the list and in its total line, whatever width the fit gives them together.
TEST_F(StockScreens, PartnerStockBookedColumnAtTheGridsOwnWidth)
{
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    for (const Spread* grid : {static_cast<const Spread*>(s->SS), static_cast<const Spread*>(s->SS_SUM)})
        EXPECT_NEAR(grid->ColWidth(8) / grid->ColWidth(7), 8 / 9.75, 0.01) << grid->objectName().toStdString();
}

// The block screen's hidden own-yarn and long-stock columns keep the widths the old grid gave them.
TEST_F(StockScreens, BlockScreenHiddenFlagColumnWidths)
{
    auto* s = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(s, nullptr);
    for (const auto& [col, width] : {std::pair{8, 3.62}, std::pair{10, 3.37}}) {
        s->SS1->Col = col;
        EXPECT_TRUE(s->SS1->ColHidden()) << col;
        EXPECT_DOUBLE_EQ(s->SS1->ColWidth(col), width) << col;
    }
}

// The stock query's grid as the old screen sized it inside its panel at every size: 225 twips
// narrower and 360 shorter.
TEST_F(StockScreens, StockQueryGridStandsInItsPanelAsTheOldScreenSizedIt)
{
    auto* s = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(s, nullptr);
    twipsplaces::shown(s);
    twipsplaces::atBothSizes(s, [&] {
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("xPanel2"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(QStringLiteral("%1 %2").arg(twipsplaces::narrower(panel, s->SS)).arg(twipsplaces::shorter(panel, s->SS)),
                  "225 360")
            << s->width() << "x" << s->height();
    });
}

// The block screen's grids as the old screen sized them in their panel at every size: the block
// list ending 90 twips above the panel's bottom, the box list 90 short of its right edge and 450
// above its bottom (the kind line under it).
TEST_F(StockScreens, BlockScreenGridsStandInTheirPanelAsTheOldScreenSizedThem)
{
    auto* s = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(s, nullptr);
    twipsplaces::shown(s);
    twipsplaces::atBothSizes(s, [&] {
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("xPanel2"));
        ASSERT_NE(panel, nullptr);
        const int right = controls::pixelsToTwips(panel->width()) - controls::twipsLeft(s->SS1) - controls::twipsWidth(s->SS1);
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(twipsplaces::below(panel, s->SS)).arg(right).arg(twipsplaces::below(panel, s->SS1)),
                  "90 90 450")
            << s->width() << "x" << s->height();
    });
}

// Another block clicked whose boxes or kinds cannot be read: the failure is told and the box list
// and the kind line both stay the block shown before, never one block's boxes beside another's
// kinds; read again, the block clicked shows whole.
TEST_F(StockScreens, BlockScreenKeepsTheShownBlockWhenItsDetailCannotBeRead)
{
    auto* s = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(s, nullptr);
    s->TxtCust_CODE->setText("");
    s->Data_Query();
    ASSERT_EQ(s->SS1->MaxRows(), 3); // two boxes and the style's subtotal
    ASSERT_EQ(s->CJAN_BOX->text(), "2");
    const struct {
        const char* statement; // a fragment of the read that fails
    } cases[] = {
        {"A.HS_YN, CASE WHEN A.JANSA_YN"},   // the block's boxes
        {"AND A.YARN_KG IS NOT NULL THEN 1"}, // its kind line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        s->SS->SetActiveCell(3, 2);
        const int boxesBefore = int(dialogs.shown().size());
        {
            db::FailNextStatement failing(QString::fromUtf8(c.statement));
            s->FNDATASSQUERY1();
            ASSERT_TRUE(failing.met());
        }
        ASSERT_EQ(int(dialogs.shown().size()), boxesBefore + 1);
        EXPECT_EQ(dialogs.shown().last().title, "조회실패");
        EXPECT_EQ(QString::number(s->SS1->MaxRows()) + "|" + s->SS1->GetText(6, 3) + "|" + s->CJAN_BOX->text() + "|" + s->CJAN_KG->text(),
                  "3|2|2|41.00");
    }
    s->FNDATASSQUERY1();
    EXPECT_EQ(QString::number(s->SS1->MaxRows()) + "|" + s->CJAN_BOX->text() + "|" + s->CJAN_KG->text(), "2|1|21.00");
}

// The block screen's buyer finder: F9 and a buyer typed and not found, each under its own title
// and headings.
TEST_F(StockScreens, BlockScreenBuyerFinders)
{
    auto* s = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* how;
        bool typed;
        const char *title, *columns;
    };
    const Case cases[] = {
        {"F9", false, "바이어 찾기", "바이어 코드 9|바이어명 27"},
        {"typed", true, "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        dialogs.answerFinder(std::nullopt, "바이어 찾기");
        s->TXTBUY_CODE->setText({});
        s->TXTBUY_NAME->setText(c.typed ? "ZQX" : "");
        int key = c.typed ? vbKeyReturn : vbKeyF9;
        s->TXTBUY_NAME->KeyDown(key, 0);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().title, c.title);
        EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()), c.columns);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The stock query's customer finder: F9 looks a customer up by its code (digits, in code order);
// a name typed and found nowhere narrows by the name (letters, in name order).
TEST_F(StockScreens, StockQueryCustomerFinderByCodeThenByName)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, IPGO_COM, TRANS_GUBUN, SELL_COM) VALUES ('0102', 'AZZ', 'Y', 'Y', 'Y'), "
                     "('0103', 'AAB', 'Y', 'Y', 'Y')"));
    auto* s = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* how;
        bool typed;
        platform::FinderInput input;
        QStringList codes;
    } cases[] = {
        {"F9", false, platform::FinderInput::Digits, {"0101", "0102", "0103"}},
        {"typed", true, platform::FinderInput::Latin, {"0101", "0103", "0102"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        dialogs.answerFinder(std::nullopt, "거래처 찾기");
        s->TxtCust_CODE->setText({});
        s->txtCust_NAME->setText(c.typed ? "A" : "");
        int key = c.typed ? vbKeyReturn : vbKeyF9;
        s->txtCust_NAME->KeyDown(key, 0);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().input, c.input);
        QStringList codes;
        for (const QStringList& row : dialogs.shown().last().rows)
            if (c.codes.contains(row.value(0).trimmed())) codes << row.value(0).trimmed();
        EXPECT_EQ(codes, c.codes);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The stock query's two multi-column finders: other names under the colour box; sample receipts
// that have a request, once each, of the customer and containing the typed style.
TEST_F(StockScreens, StockQueryFindersFillOtherNameAndSampleStyle)
{
    for (const char* sql :
         {"INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, COLOR, ETC) VALUES ('10002', '1', 'CM 30/1', 'WHITE', 'CM WHITE'), "
          "('10003', '1', 'CM 40/1', 'GREY', 'CM GREY')",
          "INSERT INTO SMP_MAIN (SMP_NO, SMP_FREQUENCY, RECEIPT_DATE, SMP_STATUS, COM_CODE, STYLE_NO) VALUES "
          "('S1', 1, '2031/03/01', '01', '0101', 'ST-A1'), ('S2', 1, '2031/03/01', '01', '0101', 'ST-A2'), "
          "('S3', 1, '2031/03/01', '01', '0102', 'ST-A3'), ('S4', 1, '2031/03/01', '01', '0101', 'ST-B4')",
          "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL) VALUES ('S1', '01', 1), ('S1', '02', 1), ('S3', '01', 1), ('S4', '01', 1)"})
        ASSERT_TRUE(exec(sql)) << sql;
    auto* s = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(s, nullptr);
    s->TXTCOLOR->setText("GREY");
    dialogs.answerFinder(0, "자료찾기");
    int f9 = vbKeyF9;
    s->TXTETC->KeyDown(f9, 0);
    EXPECT_EQ(s->TXTETC->Text(), "CM GREY");
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows, QList<QStringList>({{"CM GREY"}}));

    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setText("샘플");
    ASSERT_TRUE(s->TxtSmp_Style->isVisibleTo(s));
    s->TxtSmp_Style->setText("a");
    dialogs.answerFinder(0, "자료찾기");
    s->TxtSmp_Style->FindRequest();
    EXPECT_EQ(dialogs.shown().last().rows, QList<QStringList>({{"S1", "ST-A1"}}));
    EXPECT_EQ(s->TxtSmp_Style->Text(), "ST-A1");
    EXPECT_TRUE(s->fnProcedureText().contains("'ST-A1'"));
}

// The stock query's thickness entered with no yarn group asks for the group and leaves the
// thickness the clerk chose standing: the question changes no condition.
TEST_F(StockScreens, StockQueryThicknessStaysWhenAskedForTheGroup)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                     "('10004', '1', 'CM 30/1', 'CM', '30/1')"));
    auto* s = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(s, nullptr);
    s->CBOYARN_GROUP_NAME->GotFocus();
    const int cm = s->CBOYARN_GROUP_NAME->findText("CM");
    ASSERT_GE(cm, 0);
    s->CBOYARN_GROUP_NAME->setListIndex(cm);
    s->CBOYARN_GROUP_NAME->Click();
    ASSERT_EQ(s->CBOTHICK->findText("30/1"), 0);
    s->CBOTHICK->setListIndex(0);
    s->CBOYARN_GROUP_NAME->GotFocus(); // entering the group list empties it
    const int before = int(dialogs.shown().size());
    s->CBOTHICK->GotFocus();
    ASSERT_EQ(int(dialogs.shown().size()), before + 1);
    EXPECT_EQ(dialogs.shown().last().title, "사종누락");
    EXPECT_EQ(s->CBOTHICK->Text(), "30/1");
    EXPECT_TRUE(s->fnProcedureText().contains(" '30/1', \n")) << s->fnProcedureText().toStdString();
}

// Entering the stock query's yarn-group or thickness list fills it afresh with nothing chosen:
// a text typed there before is emptied with the old list, as a choice is.
TEST_F(StockScreens, StockQueryGroupAndThicknessListsEnteredEmpty)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                     "('10004', '1', 'CM 30/1', 'CM', '30/1')"));
    auto* s = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* list;
        ComboBox* box;
        const char* group; // the group text when the list is entered
        int items;
    } cases[] = {
        {"yarn group", s->CBOYARN_GROUP_NAME, "XYZ", 1},
        {"thickness", s->CBOTHICK, "CM", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        s->CBOYARN_GROUP_NAME->setText(c.group);
        c.box->setText("99");
        c.box->GotFocus();
        EXPECT_EQ(c.box->count(), c.items);
        EXPECT_EQ(c.box->Text(), "");
    }
    EXPECT_FALSE(s->fnProcedureText().contains("'99'")) << s->fnProcedureText().toStdString();
}

// The count entry's navigator strip, a page of 28 rows: idle on two rows, moving on 32.
TEST_F(StockScreens, CountEntryNavigatorPagesByTwentyEight)
{
    auto* s = open<KNTI0236>("KNTI0236");
    ASSERT_NE(s, nullptr);
    s->DATNOWDATE->setText("2031/03/10");
    s->Data_Query();
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "2");
    for (QAbstractButton* b : s->cmdSS_MOVE) EXPECT_FALSE(b->isEnabled());
    s->Data_Insert();
    for (int i = 10; i < 40; ++i)
        ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                 "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, JANSA_YN) VALUES "
                                 "('20310301002-00%1', '1', 1, '01', 'A-01', '3103000100', '3103000001', '0101', '10001', 1, "
                                 "'0201', '0301', 'M-%1', 'B', 20, '2031/03/01', 'N')")
                             .arg(i)));
    s->DATNOWDATE->setText("2031/03/10");
    s->Data_Query();
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "32");
    EXPECT_TRUE(s->cmdSS_MOVE[5]->isEnabled());
    EXPECT_FALSE(s->cmdSS_MOVE[0]->isEnabled());
    s->cmdSS_MOVE[5]->click();
    EXPECT_EQ(s->SS->TopRow(), 5);
    EXPECT_EQ(s->lblSS_COUNT[1]->text(), "5");
    EXPECT_FALSE(s->cmdSS_MOVE[4]->isEnabled());
    s->Data_Insert();
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "1");
    EXPECT_FALSE(s->cmdSS_MOVE[0]->isEnabled());
}

// Every click in the count grid's heading row turns the direction, the corner's too: the first
// sort of the screen is descending, and a click in the corner between two sorts of a column
// leaves the rows as they stand but sorts the column the same way again.
TEST_F(StockScreens, CountEntryHeadingClicksTurnTheSortEachTime)
{
    auto* s = openCountEntryOnTheDay();
    ASSERT_NE(s, nullptr);
    s->Data_Query();
    ASSERT_EQ(s->SS->GetText(KNTI0236::kLot, 1), "L-1");
    const struct {
        const char* click;
        int col;
        const char* firstLot;
    } steps[] = {
        {"lot heading", KNTI0236::kLot, "L-2"},
        {"corner", 0, "L-2"},
        {"lot heading again", KNTI0236::kLot, "L-2"},
        {"lot heading a third time", KNTI0236::kLot, "L-1"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.click);
        s->SS->Click(st.col, 0);
        EXPECT_EQ(s->SS->GetText(KNTI0236::kLot, 1), st.firstLot);
    }
}

// The partner screen's refusals before anything is read, and the export of its grid.
TEST_F(StockScreens, PartnerScreenRefusesBadKeysAndExportsItsGrid)
{
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(buttonsOn(), QList<int>({0, 2, 3, 4, 5, 6, 10})); // Print waits for a query that finds rows
    s->TXTTRANS_TIME->setText("2031/03");
    EXPECT_FALSE(s->fnDataQuery("V"));
    EXPECT_EQ(boxes(), QStringList({"입력 오류|전송일시는 날짜(YYYYMMDD)로 시작하는 숫자로 입력하십시오.     "}));
    s->TXTTRANS_TIME->setText("");
    s->cFromDate->setText("");
    EXPECT_FALSE(s->fnDataQuery("N"));
    EXPECT_EQ(boxes(), QStringList({"입력 오류|조회일자가 입력되지 않거나 잘못 입력되었습니다.     "}));
    s->Data_Print();
    EXPECT_EQ(boxes(), QStringList({"|먼저 조회 후 출력하세요!"}));
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0204", s->fnReportRequest()).toStdString(), "");
    EXPECT_FALSE(s->sbExportExcel());
    EXPECT_EQ(boxes(), QStringList({"내보내기|조회된 데이타가 없습니다.     "}));

    s->SS->setMaxRows(2);
    s->SS->SetText(1, 1, "CM 30/1");
    s->SS->SetText(9, 1, "12.5");
    s->SS->SetText(3, 2, "S.TOTAL");
    QTemporaryDir dir;
    const QString file = dir.filePath("qv.xlsx");
    dialogs.answerSave(file);
    EXPECT_TRUE(s->sbExportExcel());
    ASSERT_EQ(boxes().size(), 1);
    const XlsxReader book(file);
    ASSERT_TRUE(book.ok());
    // the grid's header row, then its rows
    EXPECT_EQ(book.cell("A1"), s->SS->GetText(1, ss::SpreadHeader));
    EXPECT_EQ(book.cell("A2"), "CM 30/1");
    EXPECT_EQ(book.cell("C3"), "S.TOTAL");
}

// The partner screen's own refusals and its read failure, with its reason, in the work language.
TEST_F(StockScreens, PartnerScreenSpeaksTheWorkLanguage)
{
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    const QString day = s->cFromDate->Text();
    const struct {
        QString workGubn, badKey, noDate, unread;
    } languages[] = {
        {"", "입력 오류|전송일시는 날짜(YYYYMMDD)로 시작하는 숫자로 입력하십시오.     ",
         "입력 오류|조회일자가 입력되지 않거나 잘못 입력되었습니다.     ",
         "조회실패|Q.V 재고 자료를 읽지 못했습니다.     \r\n\r\n"
         "이 작업에 필요한 다른 데이터베이스가 연결되어 있지 않습니다. 관리자에게 문의하여 주십시오."},
        {"1", "입력 오류|Hãy nhập thời điểm truyền là số bắt đầu bằng ngày (YYYYMMDD).     ",
         "입력 오류|Ngày tra cứu chưa được nhập hoặc nhập sai.     ",
         "조회실패|Không đọc được dữ liệu tồn kho Q.V.     \r\n\r\n"
         "Cơ sở dữ liệu khác cần cho công việc này chưa được kết nối. Vui lòng liên hệ người quản lý."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.workGubn.toStdString());
        numbertest::WorkLanguage work(l.workGubn);
        s->TXTTRANS_TIME->setText("2031/03");
        EXPECT_FALSE(s->fnDataQuery("V"));
        EXPECT_EQ(boxes(), QStringList({l.badKey}));
        s->TXTTRANS_TIME->setText("");
        s->cFromDate->setText("");
        EXPECT_FALSE(s->fnDataQuery("N"));
        EXPECT_EQ(boxes(), QStringList({l.noDate}));
        s->cFromDate->setText(day);
        // On SQLite the shell's database has no partner file attached: the read fails, and the
        // clerk reads why in the work language, not the translator's words.
        if (db::testsOnServer()) continue;
        EXPECT_FALSE(s->fnDataQuery("N"));
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_EQ(shown[0], l.unread);
    }
}

// A snapshot of one yarn kind in two grades: each total row takes its colours from its label's
// column on, and its cells from column 1 to that label stand centred; the data rows keep theirs.
TEST_F(StockScreens, PartnerScreenTotalRowsCentreTheirLabels)
{
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    const auto row = [](const char* grade, const char* qty) {
        return QStringList{"CM 30/1", grade, "2031/03/01", "VIETNAM", "B", "L-1", "10", "0", qty, ""};
    };
    s->sbSS_Fill({row("A", "5"), row("B", "7")});
    ASSERT_EQ(s->SS->MaxRows(), 6);
    const auto cell = [s](int col, int r) {
        s->SS->Col = col;
        s->SS->Row = r;
        return std::tuple{s->SS->BackColor(), s->SS->TypeHAlign() == ss::HAlignCenter};
    };
    const QColor grade(240, 240, 240), kind(210, 210, 210), grand(200, 200, 200);
    const QColor plain = std::get<0>(cell(3, 1));
    const struct {
        int row;
        const char* label; // column 1 or 3, or the row header
        int col;
        std::tuple<QColor, bool> expected;
    } cases[] = {
        {1, "", 1, {std::get<0>(cell(1, 1)), false}}, {1, "", 3, {plain, false}},
        {2, "S.TOTAL", 1, {std::get<0>(cell(1, 2)), true}}, {2, "S.TOTAL", 3, {grade, true}}, {2, "S.TOTAL", 4, {grade, false}},
        {5, "G.TOTAL", 1, {kind, true}}, {5, "G.TOTAL", 2, {kind, false}},
        {6, "합계", 1, {grand, true}}, {6, "합계", 2, {grand, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.col));
        if (*c.label) {
            EXPECT_EQ(s->SS->GetText(QString(c.label) == "S.TOTAL" ? 3 : QString(c.label) == "합계" ? 0 : 1, c.row), c.label);
        }
        EXPECT_EQ(cell(c.col, c.row), c.expected);
    }
    EXPECT_EQ(s->SS->GetText(9, 6), "12.00");
    EXPECT_EQ(s->SS_SUM->GetText(9, 1), "12.00");
}

// The yarn-kind list taking the focus switches the screen's boxes to alphanumeric, as the kinds,
// brands and lots of the partner are typed: the lot box then takes Latin letters, not Hangul.
TEST_F(StockScreens, PartnerScreenKindListSwitchesToAlphanumeric)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "the shell's in-memory SQLite database has no partner file to list the kinds of";
    yarn::fnCreatePartnerTable(*gobjConnHolder->Connection());
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    const auto composes = [](QWidget* w) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &in);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(w, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    ASSERT_TRUE(composes(s->TXTLOT_NO));
    s->CBOYARN_GROUP_NAME->GotFocus();
    EXPECT_FALSE(composes(s->TXTLOT_NO));
    EXPECT_EQ(s->CBOYARN_GROUP_NAME->ListIndex(), -1);
}

TEST(RecordBar, StepsWithinItsRange)
{
    const struct {
        int index, value, expected;
    } cases[] = {{0, 40, 1}, {1, 40, 14}, {1, 20, 1}, {4, 40, 66}, {4, 70, 75}, {5, 3, 75}, {2, 40, 40}};
    for (const auto& c : cases) EXPECT_EQ(fnRecordBarStep(c.index, c.value, 1, 75), c.expected) << c.index << " " << c.value;
}

// The partner screen's record scroll bar: its value is the top row, past 32,767 rows too; idle on
// 25 rows; the progress box shows only while a query runs.
TEST_F(StockScreens, PartnerScreenRecordBarFollowsTheGrid)
{
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->sclSS_MOVE->isEnabled());
    EXPECT_FALSE(s->xPanel3->isVisible());
    s->SS->setMaxRows(40000);
    s->sbSS_MOVE_Init();
    EXPECT_TRUE(s->cmdSS_MOVE[5]->isEnabled());
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "40000");
    EXPECT_EQ(s->lblSS_COUNT[0]->toolTip(), " 전체 레코드 : 40,000 ");
    s->cmdSS_MOVE[5]->click();
    EXPECT_EQ(s->SS->TopRow(), 39975);
    EXPECT_EQ(s->lblSS_COUNT[1]->text(), "39975");
    s->cmdSS_MOVE[1]->click();
    EXPECT_EQ(s->SS->TopRow(), 39949);
    s->SS->setTopRow(120); // the grid scrolled by itself
    EXPECT_EQ(s->sclSS_MOVE->value(), 120);
    s->cmdSS_MOVE[0]->click();
    EXPECT_EQ(s->SS->TopRow(), 1);
    s->SS->setMaxRows(25);
    s->sbSS_MOVE_Init();
    EXPECT_FALSE(s->sclSS_MOVE->isEnabled());
    EXPECT_FALSE(s->cmdSS_MOVE[0]->isEnabled());
    s->Data_Insert();
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "1");
    EXPECT_FALSE(s->xPanel3->isVisible());
}

// The screen reads the partner's schema of the shell's own server database (on SQLite the
// partner is a file attached when the shell connects, which PartnerSnapshots covers).
TEST_F(StockScreens, PartnerScreenReadsTheServerSchema)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "the shell's in-memory SQLite database has no partner file attached";
    db::Connection& c = *gobjConnHolder->Connection();
    yarn::fnCreatePartnerTable(c);
    c.run("INSERT INTO QV_DATA.DBO.YARN_INVENTORY (YARN_NAME, YARN_COLOR, QTY_INVENTORY, TRANS_TIME, TRANS_USER, REMARKS) VALUES "
          "('CM', 'A', 10, '20310301093000', 'kim', N'메모'), ('CM', 'A', 4, '20310303093000', 'kim', NULL)");
    auto* s = open<KNTQ0204>("KNTQ0204");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->fnDataQuery("F"));
    EXPECT_EQ(s->TXTTRANS_TIME->text(), "20310301093000");
    EXPECT_EQ(s->SS->GetText(9, 1), "10.00");
    EXPECT_EQ(s->SS->GetText(10, 1), "메모");
    ASSERT_TRUE(s->fnDataQuery("N"));
    EXPECT_EQ(s->TXTTRANS_TIME->text(), "20310303093000");
    EXPECT_EQ(s->cFromDate->text(), "2031/03/03");
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), QString::number(s->SS->MaxRows()));
    EXPECT_FALSE(s->xPanel3->isVisible());
}

} // namespace
