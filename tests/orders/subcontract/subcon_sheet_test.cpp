// The subcontract knitting sheet: the save of sheet and yarn rates in one transaction (the default
// rate set only while empty or 0, insert then update, everything undone by a failed yarn
// statement), the rate shown (the knitter's, else the worksheet yarn's), a "V" query that finds no
// sheet emptying the yarn grid, and the navigation order of style number joined to worksheet name.
#include "orders/orders_fixture.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/screen_registry.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/grid_test_util.h"
#include "controls/labels.h"
#include "controls/user_edit.h"
#include "controls/boxes/text_box.h"
#include "orders/subcontract/KNTI0224.h"

namespace {

class SubconSheetTest : public orderstest::OrdersTest {
public:
    void SetUp() override
    {
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'가나상사', 'Y', 'Y'), "
            "('0201', N'편직하청', 'N', 'Y')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CM 30/1'), ('10002', 'SP 40D')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2031030001', 'AB', 'N'), "
            "('0101', '2031030002', 'A', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0101', 1, 'C'), "
            "('2031030001', '0101', 2, 'E'), ('2031030002', '0101', 1, 'BD')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('2031030001', '0101', 1, 1, '10001', 90), ('2031030001', '0101', 1, 1, '10002', 10), "
            "('2031030001', '0101', 1, 2, '10001', 100)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_SUBCON) VALUES "
            "('2031030001', '0101', 1, '10001', NULL), ('2031030001', '0101', 1, '10002', 3.5)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS) VALUES ('2031030001', '0101', 1, 1, 'N')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES "
            "('2031030001', '0101', 1, 1, 1, '0201', 100), ('2031030001', '0101', 1, 2, 1, '0201', 50), "
            "('2031030001', '0101', 2, 1, 1, '0201', 10)",
        };
        for (const char* sql : statements) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        shell().grant("KNTI0224", "1111");
        s = static_cast<KNTI0224*>(fnScreenLoad("KNTI0224"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
    }

    void keys(const QString& po, const QString& style, const QString& serial, const QString& wsName)
    {
        s->TxtSub_Com->setText("0201");
        s->TxtCust_CODE->setText("0101");
        s->TXTPO_NO->setText(po);
        s->TXTSTYLE_NO1->setText(style);
        s->TXTWS_SERL->setText(serial);
        s->TXTWS_NAME->setText(wsName);
    }
    // Yarn code and rate of each grid row.
    QStringList yarns()
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) out << s->SS->GetText(4, r) + "=" + s->SS->GetText(6, r);
        return out;
    }
    void setLoss(int row, const QString& value) { s->SS->SetText(6, row, value); }
    void save()
    {
        dialogs.answerMessage(platform::ID_OK); // the save's confirmation
        s->Data_Save();
    }

    KNTI0224* s = nullptr;
};

TEST_F(SubconSheetTest, SaveSetsEmptyDefaultsInsertsThenUpdatesTheKnittersRates)
{
    keys("2031030001", "AB", "1", "C");
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList{"미등록 외주오더|조회하신 자료는 저장되어 있지 않은 자료입니다."});
    s->TXTMACH_CNT->setText("4");
    save();
    EXPECT_EQ(boxes().last(), "|저장되었습니다. ");
    EXPECT_EQ(s->mode, "조회");
    // The worksheet yarn's default shows where the knitter has none; a yarn of two combinations once.
    EXPECT_EQ(yarns(), (QStringList{"10001=", "10002=3.5"}));

    setLoss(1, "2.5");
    setLoss(2, "4");
    save();
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN WHERE YARN_CODE = '10001'"), "2.5"); // was empty
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN WHERE YARN_CODE = '10002'"), "3.5"); // kept
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB WHERE INS_SCODE = 'TESTER' AND UP_SCODE IS NULL"), "2");
    EXPECT_EQ(yarns(), (QStringList{"10001=2.5", "10002=4.0"}));

    setLoss(2, "6");
    save();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "2");
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN_SUB WHERE YARN_CODE = '10002' AND UP_SCODE = 'TESTER'"), "6");
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN WHERE YARN_CODE = '10002'"), "3.5");
    EXPECT_EQ(one("SELECT MACH_CNT FROM MK_SUBCON_SHEET"), "4");
}

TEST_F(SubconSheetTest, AFailedYarnStatementUndoesTheWholeSave)
{
    keys("2031030001", "AB", "1", "C");
    save();
    boxes();
    s->TXTMACH_CNT->setText("9");
    setLoss(1, "1.5");
    setLoss(2, "10000"); // beyond the rate's column
    save();
    // The screen's sentence, then the database's reason on the line after it.
    const QString shown = boxes().last();
    EXPECT_TRUE(shown.startsWith("저장실패| 에러가 발생하여 저장되지 않았습니다. \r\n")) << shown.toStdString();
    EXPECT_GT(shown.size(), QString("저장실패| 에러가 발생하여 저장되지 않았습니다. \r\n").size()) << shown.toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "0");
    EXPECT_EQ(one("SELECT ISNULL(LOSS_SUBCON, 0) FROM MK_YARN WHERE YARN_CODE = '10001'"), "0");
    EXPECT_EQ(one("SELECT ISNULL(MACH_CNT, 0) FROM MK_SUBCON_SHEET"), "0");
}

// A check query of the rates that cannot run (the table is gone) ends the save with the
// database's reason in the error box, not an empty box.
TEST_F(SubconSheetTest, ACheckQueryThatCannotRunShowsItsReason)
{
    keys("2031030001", "AB", "1", "C");
    save();
    boxes();
    // The rates saved as a new sheet of another knitter: no rates of it were read to compare.
    s->TxtSub_Com->setText("0202");
    s->mode = "추가";
    gobjConnHolder->Connection()->execNative("DROP TABLE MK_YARN_SUB");
    save();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("MK_YARN_SUB", Qt::CaseInsensitive)) << shown.join("\n").toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE SUB_COM = '0202'"), "0");
}

// The rates read for the sheet shown cannot be read again inside the save (the table is gone):
// the save fails with the database's reason under its sentence.
TEST_F(SubconSheetTest, RatesThatCannotBeReadAgainFailTheSaveWithTheReason)
{
    keys("2031030001", "AB", "1", "C");
    save();
    boxes();
    gobjConnHolder->Connection()->execNative("DROP TABLE MK_YARN_SUB");
    s->TXTMACH_CNT->setText("5");
    save();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith("저장실패| 에러가 발생하여 저장되지 않았습니다. \r\n")) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown.last().contains("MK_YARN_SUB", Qt::CaseInsensitive)) << shown.join("\n").toStdString();
    EXPECT_EQ(one("SELECT ISNULL(MACH_CNT, 0) FROM MK_SUBCON_SHEET"), "0");
}

// Another workstation saved the knitter's rates after this screen read them: the save is refused
// whole, and goes through once the sheet is read again.
TEST_F(SubconSheetTest, RatesChangedByAnotherWorkstationAreNotWrittenOver)
{
    keys("2031030001", "AB", "1", "C");
    save();
    setLoss(1, "2.5");
    save();
    boxes();
    setLoss(2, "7");
    s->TXTMACH_CNT->setText("5");
    ASSERT_TRUE(exec("UPDATE MK_YARN_SUB SET LOSS_SUBCON = 9 WHERE YARN_CODE = '10001'"));
    save();
    EXPECT_EQ(boxes().last(), "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN_SUB WHERE YARN_CODE = '10001'"), "9");
    EXPECT_EQ(one("SELECT ISNULL(MACH_CNT, 0) FROM MK_SUBCON_SHEET"), "0") << "nothing of the save stays";
    s->Data_Query();
    EXPECT_EQ(yarns(), (QStringList{"10001=9.0", "10002=3.5"}));
    setLoss(2, "7");
    save();
    EXPECT_EQ(boxes().last(), "|저장되었습니다. ");
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN_SUB WHERE YARN_CODE = '10002'"), "7");
}

TEST_F(SubconSheetTest, QueryOfAnUnsavedSheetEmptiesTheYarnGrid)
{
    keys("2031030001", "AB", "1", "C");
    save();
    ASSERT_EQ(yarns().size(), 2);
    boxes();
    keys("2031030001", "AB", "2", "E");
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList{"미등록 외주오더|조회하신 자료는 저장되어 있지 않은 자료입니다."});
    EXPECT_EQ(yarns(), QStringList{"="});
    // A save now writes the new sheet alone.
    save();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET"), "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB WHERE WS_SERL = 2"), "0");
}

// A stored sheet whose yarns or their rates cannot be read is told in the error box, and the form
// shows again what it showed, over the yarns still listed: the header shown stays the one the
// grid was read for, so a save never writes one sheet's rates under another sheet's keys.
TEST_F(SubconSheetTest, AStoredSheetThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    keys("2031030001", "AB", "1", "C");
    save();
    keys("2031030001", "AB", "2", "E");
    s->Data_Query(); // not stored yet: a new sheet
    s->TXTUNIT_PRICE->setText("900");
    save();
    ASSERT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET"), "2");
    const struct {
        const char* read;
        const char* table;
        const char* column;
    } cases[] = {
        {"the rates and the yarns", "MK_YARN_SUB", "LOSS_SUBCON"},
        {"the yarns", "MK_YARN_CODE", "YARN_NAME"},
    };
    const auto shown = [this] {
        QStringList out{s->mode};
        for (const cText* b : {s->TXTPO_NO, s->TXTSTYLE_NO1, s->TXTWS_SERL, s->TXTWS_NAME})
            out << b->Text() + (b->isEnabled() ? "" : "(locked)");
        out << s->TXTUNIT_PRICE->Text();
        return out.join("|") + "|" + yarns().join(",");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        keys("2031030001", "AB", "1", "C");
        s->Data_Query();
        ASSERT_EQ(yarns().size(), 2);
        keys("2031030001", "AB", "2", "E");
        const QString before = shown();
        boxes();
        const QString table = QString::fromLatin1(c.table), column = QString::fromLatin1(c.column);
        gobjConnHolder->Connection()->execNative(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %2_GONE").arg(table, column).toStdString());
        s->Data_Query();
        gobjConnHolder->Connection()->execNative(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2_GONE TO %2").arg(table, column).toStdString());
        EXPECT_EQ(boxes().size(), 1);
        EXPECT_EQ(shown(), before);
    }
    // The tables whole again, the second sheet opens with its own price.
    s->Data_Query();
    EXPECT_EQ(s->TXTUNIT_PRICE->Text().remove(','), "900");
}

// A rate or a figure typed over a sheet shown is input not saved yet: the query and the steps read
// another sheet over it only after the question, Cancel keeping it; the keys typed alone (where to
// go) ask nothing.
TEST_F(SubconSheetTest, TheQueryAndTheStepsAskBeforeReadingOverTypedInput)
{
    keys("2031030001", "AB", "1", "C");
    save();
    keys("2031030001", "AB", "2", "E");
    save();
    boxes();
    const struct {
        const char* how;
        bool rate; // a rate typed, else the unit price
        void (KNTI0224::*step)();
    } cases[] = {
        {"query over a rate", true, &KNTI0224::Data_Query},
        {"next over the price", false, &KNTI0224::Data_Next},
        {"first over a rate", true, &KNTI0224::Data_Top},
        {"last over the price", false, &KNTI0224::Data_Bottom},
        {"previous over a rate", true, &KNTI0224::Data_Previous},
        {"find over the price", false, &KNTI0224::Data_Find},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        keys("2031030001", "AB", "1", "C");
        controls::setUserEdited(s->TXTWS_NAME, true); // typed: where to go
        s->Data_Query();
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        ASSERT_EQ(s->TXTWS_NAME->Text(), "C");
        if (c.rate) {
            setLoss(1, "7");
            s->SS->SetText(0, 1, "U");
            s->SS->noteUserEdit(); // as typed
        } else {
            s->TXTUNIT_PRICE->setText("1234");
            controls::setUserEdited(s->TXTUNIT_PRICE, true);
        }
        const QString price = s->TXTUNIT_PRICE->Text();
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        (s->*c.step)();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->TXTWS_NAME->Text(), "C") << "Cancel stays on the sheet";
        if (c.rate) {
            EXPECT_EQ(s->SS->GetText(6, 1), "7.0");
        } else {
            EXPECT_EQ(s->TXTUNIT_PRICE->Text(), price);
        }
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        s->Data_Query();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_FALSE(s->fnHasUnsavedInput());
    }
}

// A sheet not named whole (one of its four boxes emptied) is told before the unsaved-input
// question: the query or step is refused, and asks nothing it would then not do.
TEST_F(SubconSheetTest, AMissingSheetBoxIsToldBeforeTheUnsavedInputQuestion)
{
    keys("2031030001", "AB", "1", "C");
    save();
    const struct {
        const char* how;
        cText* KNTI0224::*box;
        const char* told;
        void (KNTI0224::*step)();
    } cases[] = {
        {"query without the subcontractor", &KNTI0224::TxtSub_Com, "외주처 누락|외주처를 선택하십시오.", &KNTI0224::Data_Query},
        {"next without the style", &KNTI0224::TXTSTYLE_NO1, "STYLE 누락|스타일번호를 선택하십시오.", &KNTI0224::Data_Next},
        {"first without the customer", &KNTI0224::TxtCust_CODE, "거래처 누락|거래처를 선택하십시오.", &KNTI0224::Data_Top},
        {"last without the worksheet", &KNTI0224::TXTWS_NAME, "작지명 누락|작지명이 누락되었습니다.", &KNTI0224::Data_Bottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        keys("2031030001", "AB", "1", "C");
        s->Data_Query();
        boxes();
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->TXTUNIT_PRICE->setText("1234");
        controls::setUserEdited(s->TXTUNIT_PRICE, true);
        (s->*c.box)->setText({});
        (s->*c.step)();
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(c.told)}) << "the missing box told, and no question";
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_TRUE(s->fnHasUnsavedInput());
        controls::setUserEdited(s->TXTUNIT_PRICE, false);
        s->sbForm_MarkClean();
    }
}

// F9 or Enter in the style box over a sheet with a figure typed asks the unsaved-input question
// first; Cancel keeps the sheet as it stands, its confirmed style and PO number with it, which its
// save reads as the sheet's key.
TEST_F(SubconSheetTest, CancelInTheStyleBoxQuestionKeepsTheSheetsStyle)
{
    keys("2031030001", "AB", "1", "C");
    save();
    boxes();
    const struct {
        const char* how;
        Qt::Key key;
    } cases[] = {{"F9", Qt::Key_F9}, {"Enter", Qt::Key_Return}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_EQ(s->TXTSTYLE_NO->Text(), "AB");
        s->TXTSTYLE_NO1->setText("AB");
        s->TXTPO_NO->setText("2031030001");
        s->TXTUNIT_PRICE->setText("1234");
        controls::setUserEdited(s->TXTUNIT_PRICE, true);
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        QTest::keyClick(s->TXTSTYLE_NO, c.key);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->TXTSTYLE_NO1->Text() + "|" + s->TXTPO_NO->Text(), "AB|2031030001");
        EXPECT_TRUE(s->fnHasUnsavedInput());
    }
}

TEST_F(SubconSheetTest, StepsInTheTextOrderOfStyleAndWorksheetName)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL) VALUES "
                     "('2031030001', '0201', '0101', 1), ('2031030002', '0201', '0101', 1), "
                     "('2031030001', '0201', '0101', 2)"));
    keys("2031030002", "A", "1", "BD");
    const struct {
        void (KNTI0224::*step)();
        QString key;
        QString status;
    } steps[] = {
        {&KNTI0224::Data_Top, "AB C", "처음 자료입니다."},     // ABC before ABD
        {&KNTI0224::Data_Next, "A BD", "조건에 맞는 자료가 조회되었습니다."},
        {&KNTI0224::Data_Next, "AB E", "조건에 맞는 자료가 조회되었습니다."},
        {&KNTI0224::Data_Next, "AB E", "마지막 자료입니다."},  // stays on the last
        {&KNTI0224::Data_Previous, "A BD", "조건에 맞는 자료가 조회되었습니다."},
        {&KNTI0224::Data_Bottom, "AB E", "마지막 자료입니다."},
    };
    for (const auto& st : steps) {
        (s->*st.step)();
        EXPECT_EQ(s->TXTSTYLE_NO1->Text() + " " + s->TXTWS_NAME->Text(), st.key);
        EXPECT_TRUE(gfrmMain->StsBar->PanelText(1).contains(st.status)) << st.key.toStdString();
    }
}

} // namespace

namespace {

TEST_F(SubconSheetTest, StyleLookupOffersStylesOfNotifiedRoundsAndListsOnlyTheirWorksheets)
{
    s->TxtSub_Com->setText("0201");
    s->TxtCust_CODE->setText("0101");
    s->TXTSTYLE_NO->setText("AB");
    dialogs.answerFinder(0); // the style's two worksheets for the knitter
    s->TXTSTYLE_NO_KeyDown(13);
    EXPECT_EQ(s->TXTSTYLE_NO1->Text(), "AB");
    EXPECT_EQ(s->TXTPO_NO->Text(), "2031030001");
    int lists = 0;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::Finder) {
            ++lists;
            EXPECT_EQ(d.rows.size(), 2);
        }
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(s->TXTWS_SERL->Text(), "1");
    EXPECT_EQ(s->TXTWS_NAME->Text(), "C");
    EXPECT_EQ(boxes(), QStringList{"미등록 외주오더|조회하신 자료는 저장되어 있지 않은 자료입니다."});

    // A round on hold offers the style no more.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET STATUS = 'H'"));
    s->TXTSTYLE_NO->setText("AB");
    dialogs.answerFinder(std::nullopt);
    s->TXTSTYLE_NO_KeyDown(13);
    EXPECT_EQ(s->TXTSTYLE_NO1->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTWS_NAME->Text(), "");
}

// Without a knitter or a customer the style box refuses every key typed into it with the
// missing-partner box, but not Shift, Ctrl or Alt alone: they only begin Shift+Tab back to the
// boxes the message asks for, or a shortcut (Alt+X closes the screen). With both, a key typed
// drops the style confirmed, Shift alone keeps it (the box is not looked up on leaving, so
// Shift+Tab back would leave the sheet without its style). Driven key by key.
TEST_F(SubconSheetTest, KeysThatTypeNothingPassTheStyleBoxWithoutAPartner)
{
    const QStringList refused{"외주처 누락|외주처 또는 거래처가 누락되었습니다."};
    const struct {
        Qt::Key key;
        const char* knitter;
        const char* customer;
        bool refused;
        const char* styleAfter; // the confirmed style and its PO after the key
    } cases[] = {
        {Qt::Key_Shift, "", "", false, "AB|2031030001"},       {Qt::Key_Control, "", "", false, "AB|2031030001"},
        {Qt::Key_Alt, "", "", false, "AB|2031030001"},         {Qt::Key_Shift, "0201", "", false, "AB|2031030001"},
        {Qt::Key_A, "", "", true, "AB|2031030001"},            {Qt::Key_A, "0201", "", true, "AB|2031030001"},
        {Qt::Key_F9, "", "0101", true, "AB|2031030001"},       {Qt::Key_Shift, "0201", "0101", false, "AB|2031030001"},
        {Qt::Key_A, "0201", "0101", false, "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + " " + c.knitter + "/" + c.customer);
        s->TxtSub_Com->setText(QString::fromUtf8(c.knitter));
        s->TxtCust_CODE->setText(QString::fromUtf8(c.customer));
        s->TXTSTYLE_NO1->setText("AB");
        s->TXTPO_NO->setText("2031030001");
        boxes();
        QTest::keyClick(s->TXTSTYLE_NO, c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes(), c.refused ? refused : QStringList{});
        EXPECT_EQ(s->TXTSTYLE_NO1->Text() + "|" + s->TXTPO_NO->Text(), QString::fromUtf8(c.styleAfter));
    }
}

// A toolbar key pressed in the style box runs its operation and is not a key typed into the box:
// the style and PO number it confirmed stay (else the next save or delete of the sheet shown is
// refused for an empty key), and the box's missing-partner message does not follow a reset.
TEST_F(SubconSheetTest, OperationKeysInTheStyleBoxLeaveItsStyle)
{
    const struct {
        Qt::Key key;
        QStringList shown;      // the boxes the key brings
        const char* styleAfter; // the confirmed style and its PO after the key
    } cases[] = {
        {Qt::Key_F2, {"작지명 누락|작지명이 누락되었습니다."}, "AB|2031030001"},
        {Qt::Key_F4, {"자료삭제|삭제할 자료가 없습니다."}, "AB|2031030001"},
        {Qt::Key_F3, {}, "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        s->TxtSub_Com->setText("0201");
        s->TxtCust_CODE->setText("0101");
        s->TXTSTYLE_NO1->setText("AB");
        s->TXTPO_NO->setText("2031030001");
        s->TXTWS_NAME->setText({});
        boxes();
        QTest::keyClick(s->TXTSTYLE_NO, c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(s->TXTSTYLE_NO1->Text() + "|" + s->TXTPO_NO->Text(), QString::fromUtf8(c.styleAfter));
    }
}

} // namespace

namespace {

TEST_F(SubconSheetTest, DeleteRemovesSheetAndRatesThenShowsAnotherSheet)
{
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."});
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL) VALUES "
                     "('2031030001', '0201', '0101', 2)"));
    keys("2031030001", "AB", "1", "C");
    save();
    setLoss(1, "2");
    save();
    ASSERT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "2");
    boxes();
    dialogs.answerMessage(platform::ID_OK, "삭제");
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE WS_SERL = 1"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "0");
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN WHERE YARN_CODE = '10001'"), "2"); // defaults stay
    EXPECT_EQ(s->TXTWS_NAME->Text(), "E"); // the next sheet of the customer and knitter
    EXPECT_EQ(s->mode, "조회");
}

// After a delete the screen goes on to the next sheet, else the last one, without the
// unsaved-input question: a figure typed into the sheet just deleted went with it, and a Save
// answered there would store that sheet again.
TEST_F(SubconSheetTest, TheStepAfterADeleteAsksNothing)
{
    const struct {
        const char* how;
        bool before; // a sheet stands before the one deleted
        const char* shown;
        const char* mode;
    } cases[] = {
        {"the last of two goes back to the one before", true, "C", "조회"},
        {"the only one leaves its boxes as a new sheet", false, "E", "추가"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(exec("DELETE FROM MK_SUBCON_SHEET"));
        if (c.before) {
            ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL) VALUES "
                             "('2031030001', '0201', '0101', 1)"));
        }
        ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL) VALUES "
                         "('2031030001', '0201', '0101', 2)"));
        keys("2031030001", "AB", "2", "E");
        s->Data_Query();
        ASSERT_EQ(s->mode, "조회");
        boxes();
        s->TXTUNIT_PRICE->setText("1234");
        controls::setUserEdited(s->TXTUNIT_PRICE, true);
        dialogs.answerMessage(platform::ID_OK, "삭제");
        s->Data_del();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE WS_SERL = 2"), "0");
        EXPECT_EQ(s->TXTWS_NAME->Text(), c.shown);
        EXPECT_EQ(s->mode, c.mode);
    }
}

class SubconSheetTwoWorkstations : public SubconSheetTest {
public:
    void SetUp() override
    {
        restartShared();
        SubconSheetTest::SetUp();
    }
};

// The sheet's loss rates go with its delete: one another workstation saved since this screen read
// the sheet refuses the delete, and the sheet and every rate stay; read again, the delete goes
// through.
TEST_F(SubconSheetTwoWorkstations, ADeleteOverRatesAnotherWorkstationSavedSinceIsRefused)
{
    keys("2031030001", "AB", "1", "C");
    save();
    setLoss(1, "2");
    save();
    ASSERT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "2");
    {
        db::DbSession other(shell().openWorkstation());
        ASSERT_TRUE(other.ExecuteSql("UPDATE MK_YARN_SUB SET LOSS_SUBCON = 9 WHERE YARN_CODE = '10001'"));
    }
    boxes();
    dialogs.answerMessage(platform::ID_OK, "삭제");
    s->Data_del();
    EXPECT_EQ(boxes().last(), "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE WS_SERL = 1"), "1");
    EXPECT_EQ(one("SELECT LOSS_SUBCON FROM MK_YARN_SUB WHERE YARN_CODE = '10001'"), "9") << "the other's rate stays";
    s->Data_Query();
    dialogs.answerMessage(platform::ID_OK, "삭제");
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE WS_SERL = 1"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "0");
}

// Each box sits beside its caption, and a measured value's unit stands in a label after its box.
TEST_F(SubconSheetTest, BoxesBesideTheirCaptionsWithTheirUnits)
{
    const struct {
        const char* box;
        const char* caption;
        const char* unit; // "" for none
    } cases[] = {
        {"TXTWS_NAME", "작 지 명", ""},       {"CBOSTATUS_NAME", "진행상태", ""},    {"TXTWIDTH_ETC", "폭", "inch"},
        {"TXTYD_WEIGHT", "중      량", "g/yd"}, {"TXTM2_WEIGHT", "중      량", "g/㎡"}, {"TXTMACH_COND", "침      수", ""},
        {"TXTMACH_CNT", "가동대수", "대"},      {"TXTUNIT_PRICE", "단      가", "$"},   {"FLTDAY_PLAN", "일일계획량", "KG"},
        {"DATStart_Date", "작업시작일", ""},    {"DATDeli_Date", "납 기 일", ""},      {"TXTETC", "요청사항", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = s->findChild<QWidget*>(QString::fromUtf8(c.box));
        ASSERT_NE(box, nullptr);
        // The grid cell holding the box, and the caption in the cell before it.
        QWidget* cell = box;
        QGridLayout* grid = nullptr;
        while (cell->parentWidget()) {
            grid = qobject_cast<QGridLayout*>(cell->parentWidget()->layout());
            if (grid && grid->indexOf(cell) >= 0) break;
            cell = cell->parentWidget();
        }
        ASSERT_NE(grid, nullptr);
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(cell), &row, &col, &rs, &cs);
        ASSERT_GT(col, 0);
        auto* title = qobject_cast<lTitle*>(grid->itemAtPosition(row, col - 1)->widget());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Caption(), QString::fromUtf8(c.caption));
        // The unit is the label that follows the box inside its cell.
        QString unit;
        if (QWidget* holder = box->parentWidget(); holder != cell->parentWidget() && holder->layout()) {
            const int at = holder->layout()->indexOf(box);
            if (QLayoutItem* next = holder->layout()->itemAt(at + 1))
                if (auto* label = qobject_cast<QLabel*>(next->widget())) unit = label->text();
        }
        EXPECT_EQ(unit, QString::fromUtf8(c.unit));
    }
}

} // namespace

namespace {

// A customer named and left after the style was confirmed: the style's PO number is that of the
// customer it was found under, so the save refuses naming the customer box and stores no sheet
// pairing this style with a customer it does not belong to.
TEST_F(SubconSheetTest, ACustomerChangedAfterTheStyleRefusesTheSave)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0102', N'다라상사', 'Y', 'Y')"));
    s->TxtSub_Com->setText("0201");
    s->TxtSub_Name->setText(QString::fromUtf8("편직하청"));
    s->TxtCust_CODE->setText("0101");
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->TXTSTYLE_NO->setText("AB");
    dialogs.answerFinder(0); // the style's two worksheets for the knitter: the first
    s->TXTSTYLE_NO_KeyDown(13);
    ASSERT_EQ(boxes(), QStringList{"미등록 외주오더|조회하신 자료는 저장되어 있지 않은 자료입니다."});
    ASSERT_EQ(s->TXTPO_NO->Text() + "|" + s->TXTWS_NAME->Text(), "2031030001|C");
    s->TxtCust_CODE->setText({});
    s->txtCust_NAME->setText(QString::fromUtf8("다라상사"));
    s->txtCust_NAME->LostFocus();
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0102");
    save();
    const QStringList shown = boxes();
    EXPECT_TRUE(!shown.isEmpty() && shown[0].contains(QString::fromUtf8("거래처"))) << shown.join(" / ").toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET WHERE COM_CODE = '0102'"), "0");
}

} // namespace

namespace {

// Machines, a unit price and a daily quantity are never below nothing: a minus typed ahead of the
// digits is refused at the key, so no sheet is stored knitting on fewer than no machines.
TEST_F(SubconSheetTest, TheSheetsFiguresTakeNoMinus)
{
    for (const char* name : {"TXTMACH_CNT", "TXTUNIT_PRICE", "FLTDAY_PLAN"}) {
        SCOPED_TRACE(name);
        auto* box = s->findChild<cFloat*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        box->setText(QString());
        box->setFocus();
        QTest::keyClicks(box, "-3");
        EXPECT_FALSE(box->Text().contains('-')) << box->Text().toStdString();
        EXPECT_GE(box->Value(), 0);
    }
}

} // namespace

namespace {

// A loss granted to the knitter is never below nothing: a minus typed into the rate is refused at
// the key, so the save stores no negative rate, nor one as the worksheet yarn's default.
TEST_F(SubconSheetTest, TheKnittersRateTakesNoMinus)
{
    keys("2031030001", "AB", "1", "C");
    s->Data_Query();
    save();
    ASSERT_EQ(yarns(), (QStringList{"10001=", "10002=3.5"}));
    gridtest::focusCell(*s, *s->SS, 6, 1);
    gridtest::type(*s->SS, "-2");
    gridtest::key(*s->SS, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->SS->GetText(6, 1).contains('-')) << s->SS->GetText(6, 1).toStdString();
}

} // namespace

// A stored sheet whose worksheet no allocation gives the knitter any more lists no yarns, but it
// is still stored: the query shows it as such, so its save updates it and its delete removes it,
// where taking it for a new sheet made the save fail on the stored key and the delete answer
// that there was nothing to delete.
TEST_F(SubconSheetTest, AStoredSheetWithoutAllocationIsUpdatedAndDeleted)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL, MACH_CNT) VALUES "
                     "('2031030002', '0201', '0101', 1, 2)"));
    const auto read = [this] {
        keys("2031030002", "A", "1", "BD");
        s->Data_Query();
        boxes();
    };
    read();
    EXPECT_EQ(yarns(), QStringList{"="});
    EXPECT_EQ(s->mode, "조회");
    s->TXTMACH_CNT->setText("7");
    save();
    EXPECT_EQ(boxes().last(), "|저장되었습니다. ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET"), "1");
    EXPECT_EQ(one("SELECT MACH_CNT FROM MK_SUBCON_SHEET"), "7");

    read();
    dialogs.answerMessage(platform::ID_OK, "삭제");
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET"), "0");
}

// A combination allocated to the knitter without yarn shares lists one row without a yarn: a rate
// typed there belongs to no yarn, is never listed again, and is not stored.
TEST_F(SubconSheetTest, ARowWithoutAYarnStoresNoRate)
{
    keys("2031030001", "AB", "2", "E");
    save();
    boxes();
    ASSERT_EQ(s->SS->GetText(1, 1), "2031030001");
    ASSERT_EQ(yarns(), QStringList{"="});
    setLoss(1, "3");
    save();
    EXPECT_EQ(boxes().last(), "|저장되었습니다. ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SUB"), "0");
}
