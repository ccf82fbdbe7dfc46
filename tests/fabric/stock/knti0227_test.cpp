// The fabric stock entry: the list of a date with its totals, narrowed by room; a row saved by
// its ten keys (insert, update, another brand, a loaded row under another date); the checks, the
// delete and the heading sort; the lookups of customer, knitter, maker, brand and combination.
#include <gtest/gtest.h>
#include <QTest>

#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/user_edit.h"
#include "data/qstring_print.h"
#include "db/db_session.h"
#include "fabric/stock/KNTI0227.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "pointer_at_boxes.h"

#include "fabric/fabric_fixture.h" // QString in failure messages

namespace {

class Knti0227Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 6, 30), QTime(17, 0)));
        shell = std::make_unique<ShellHarness>("TESTER");
        dialogs.setAnswerOkBoxes(true);
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM, IPGO_COM, PASS_COM, ORDER_POINT) VALUES "
            "('0001', 'H.S.Tx.', 'N', 'N', 'N', 'N', 'N', 0), ('0101', N'가나상사', 'Y', 'Y', 'N', 'N', 'N', 5), "
            "('0102', N'가나다', 'Y', 'Y', 'N', 'N', 'N', 1), ('0201', N'편직하청', 'N', 'Y', 'Y', 'N', 'N', 0), "
            "('0301', N'효성방적', 'N', 'Y', 'N', 'Y', 'N', 0), ('0302', N'통과상사', 'N', 'Y', 'N', 'N', 'Y', 0)",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', N'1검단', 'Y'), ('02', N'2검단', 'Y'), ('03', N'폐쇄', 'N')",
            "INSERT INTO MK_BRAND (BRAND) VALUES ('TAEKWANG'), ('HYOSUNG'), ('HYOSUNG-VN')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N'), "
            "('0101', 'P000000002', 'ST-OLD', 'Y')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000001', '0101', 1, 'WS-A')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000001', '0101', 1, 1, 'BLACK'), "
            "('P000000001', '0101', 1, 2, 'WHITE')",
            // Today's stock in two rooms, one of yesterday, and one whose worksheet 9 does not exist.
            "INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, MAKE_COM, BRAND, "
            "IPGO_ROLLS, IPGO_KG) VALUES "
            "('2026/06/30', '0101', 'P000000001', 1, 1, 'L1', '01', '0001', '0301', 'HYOSUNG', 10, 220.5), "
            "('2026/06/30', '0101', 'P000000001', 1, 2, 'L2', '02', '0201', '0301', 'HYOSUNG', 4, 80.25), "
            "('2026/06/29', '0101', 'P000000001', 1, 1, 'L1', '01', '0001', '0301', 'HYOSUNG', 9, 200), "
            "('2026/06/30', '0101', 'P000000001', 9, 1, 'L9', '01', '0001', '0301', 'HYOSUNG', 99, 999)",
        };
        for (const char* sql : statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        shell->grant("KNTI0227");
        s = static_cast<KNTI0227*>(fnScreenLoad("KNTI0227"));
        ASSERT_NE(s, nullptr);
        s->Data_Query(); // as the activation does
    }
    void TearDown() override
    {
        if (s) s->Unload();
        shell.reset();
        platform::Clock::reset();
    }
    QStringList messages()
    {
        QStringList out;
        for (int i = seen; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox) out << dialogs.shown()[i].text.trimmed();
        seen = dialogs.shown().size();
        return out;
    }
    const platform::ShownDialog* lastFinder() const
    {
        for (qsizetype i = dialogs.shown().size() - 1; i >= 0; --i)
            if (dialogs.shown()[i].kind == platform::DialogKind::Finder) return &dialogs.shown()[i];
        return nullptr;
    }
    QStringList finderColumn(int column) const
    {
        QStringList out;
        if (const platform::ShownDialog* f = lastFinder())
            for (const QStringList& r : f->rows) out << r.value(column);
        out.sort();
        return out;
    }
    QStringList lots() const
    {
        QStringList out;
        for (int row = 1; row <= s->SS->MaxRows(); ++row) out << s->SS->GetText(11, row);
        return out;
    }
    QString one(const QString& sql)
    {
        db::DbSession& q = shell->session();
        if (!q.OpenResult(sql) || q.EOF()) return {};
        QStringList f;
        for (int i = 0; i < q.FieldCount(); ++i) f << q.GData(i);
        q.MClose();
        return f.join('|');
    }
    // A whole stock row typed through the lookups: ST-1, combination `combo`, lot, room, maker 0301.
    void typeRow(int combo, const QString& lot, int room, const QString& brand)
    {
        s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
        s->sbCust_Enter();
        s->TXTSTYLE_NO->setText("ST-1");
        s->sbStyle_Enter();
        dialogs.answerFinder(combo - 1, QString::fromUtf8("자료찾기"));
        s->sbPattern_Find();
        s->TXTLOT_NO->setText(lot);
        s->cboIPT1->setListIndex(room);
        s->cboIPT1->Click();
        s->txtMAKE_NAME->setText(QString::fromUtf8("효성방적"));
        s->sbMaker_Enter();
        s->txtBRAND->setText(brand);
        s->sbBrand_Enter();
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    KNTI0227* s = nullptr;
    int seen = 0;
};

TEST_F(Knti0227Test, TheListOfADateWithItsTotals)
{
    // Today's rows of every room; the row without its worksheet is not listed.
    EXPECT_EQ(lots(), QStringList({"L1", "L2"}));
    EXPECT_EQ(s->TXTROLL_SUM->Text(), "14");
    EXPECT_EQ(s->TXTKG_SUM->Text(), "300.75");
    EXPECT_EQ(s->mMode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->TxtSub_Com->Text(), "0001");
    // Rolls and kilograms past a thousand, shown with their separators, add up as numbers.
    ASSERT_TRUE(shell->exec("UPDATE MK_REAL_FAB SET IPGO_ROLLS = IPGO_ROLLS * 1000, IPGO_KG = IPGO_KG * 100 WHERE LOT_NO = 'L1'"));
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(18, 1), "22,050.00");
    EXPECT_EQ(s->TXTROLL_SUM->Value(), 10004);
    EXPECT_EQ(s->TXTKG_SUM->Value(), 22130.25);
    ASSERT_TRUE(shell->exec("UPDATE MK_REAL_FAB SET IPGO_ROLLS = IPGO_ROLLS / 1000, IPGO_KG = IPGO_KG / 100 WHERE LOT_NO = 'L1'"));
    s->Data_Query();
    // A room narrows it.
    s->cboIPT1->setListIndex(2);
    s->cboIPT1->Click();
    EXPECT_EQ(s->cboIPT->Text(), "02");
    s->Data_Query();
    EXPECT_EQ(lots(), QStringList({"L2"}));
    // A date without stock: one empty row, totals 0, nothing to delete.
    s->cboIPT1->setListIndex(0);
    s->cboIPT1->Click();
    s->DATNOWDATE->setText("2026/06/01");
    s->Data_Query();
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->TXTROLL_SUM->Text(), "0");
    s->SS_Click(1, 1); // the empty row loads nothing
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    messages();
    s->Data_del();
    EXPECT_EQ(messages(), QStringList({QString::fromUtf8("삭제할 자료가 없습니다.")}));

    // A heading click sorts, descending first.
    s->DATNOWDATE->setText("2026/06/30");
    s->Data_Query();
    s->SS_Click(11, 0);
    EXPECT_EQ(lots(), QStringList({"L2", "L1"}));
    s->SS_Click(11, 0);
    EXPECT_EQ(lots(), QStringList({"L1", "L2"}));
}

TEST_F(Knti0227Test, RowsSavedByTheirTenKeys)
{
    const QString count = "SELECT COUNT(*) FROM MK_REAL_FAB";
    s->Data_Insert();
    typeRow(1, "L5", 1, "TAEKWANG");
    EXPECT_EQ(s->TXTWS_SERL->Text(), "1");
    EXPECT_EQ(s->TXTNAME_NAME->Text(), "1)BLACK");
    s->TXTIPGO_ROLLS->setText("3");
    s->TXTIPGO_KG->setText("61.5");
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("입력"));
    s->Data_Save();
    EXPECT_EQ(one(count), "5");
    EXPECT_TRUE(lots().contains("L5"));
    // The same keys again: an update.
    s->TXTIPGO_ROLLS->setText("4");
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("수정"));
    s->Data_Save();
    EXPECT_EQ(one(count), "5");
    EXPECT_EQ(one("SELECT IPGO_ROLLS FROM MK_REAL_FAB WHERE LOT_NO = 'L5'"), "4");
    // Another brand: another row.
    s->txtBRAND->setText("HYOSUNG");
    s->sbBrand_Enter();
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("입력"));
    s->Data_Save();
    EXPECT_EQ(one(count), "6");

    // A listed row loaded: its keys locked but date and lot; saved under another date, a row is added.
    s->Data_Insert();
    s->Data_Query();
    int row = 0;
    for (int r = 1; r <= s->SS->MaxRows(); ++r)
        if (s->SS->GetText(11, r) == "L2") row = r;
    ASSERT_GT(row, 0);
    s->SS_Click(1, row);
    EXPECT_EQ(s->TXTLOT_NO->Text(), "L2");
    EXPECT_EQ(s->TXTNAME_NAME->Text(), "2)WHITE");
    EXPECT_EQ(s->txtMAKE_NAME->Text(), QString::fromUtf8("효성방적"));
    EXPECT_FALSE(s->TxtCust_CODE->isEnabled());
    EXPECT_FALSE(s->txtBRAND->isEnabled());
    EXPECT_TRUE(s->DATNOWDATE->isEnabled());
    EXPECT_TRUE(s->TXTLOT_NO->isEnabled());
    s->DATNOWDATE->setText("2026/07/01");
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("입력"));
    s->Data_Save();
    EXPECT_EQ(one(count), "7");
    EXPECT_EQ(one("SELECT IPGO_ROLLS, IPGO_KG FROM MK_REAL_FAB WHERE STD_DATE = '2026/07/01'"), "4|80.25");

    // The checks, in order, and the maker left to the form save's key check (an emptied customer
    // takes its style with it, whose check comes first).
    const struct {
        const char* box;
        const char* message;
    } cases[] = {
        {"DATNOWDATE", "년월을 입력하십시오."}, {"TXTPO_NO", "STYLE을 입력하십시오."},       {"TxtCust_CODE", "STYLE을 입력하십시오."},
        {"TXTWS_SERL", "원단명을 입력하십시오."}, {"TXTNAME_NO", "콤보를 입력하십시오."},    {"TXTLOT_NO", "LOT NO를 입력하십시오."},
        {"TxtSub_Com", "편직처를 선택하십시오."}, {"txtMAKE_COM", "기본 항목이 입력되지 않았습니다."},
    };
    bool chosen = false; // the pattern chosen in its finder before is the clerk's input: the reset asks
    for (const auto& c : cases) {
        if (chosen) dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은 입력 내용"));
        s->Data_Insert();
        typeRow(1, "L7", 1, "HYOSUNG");
        chosen = true;
        s->findChild<controls::LineBox*>(c.box)->setText(QString());
        messages();
        s->Data_Save(); // refused before any question
        EXPECT_TRUE(messages().contains(QString::fromUtf8(c.message))) << c.box;
        EXPECT_EQ(one(count), "7") << c.box;
    }
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은 입력 내용"));
    s->Data_Insert();
    typeRow(1, "L7", 0, "HYOSUNG");
    messages();
    s->Data_Save();
    EXPECT_TRUE(messages().contains(QString::fromUtf8("검단실을 선택하십시오.")));
}

// A row typed by the clerk and saved is no unsaved input any more: the reset that follows asks
// nothing. A save cancelled at its question keeps the input unsaved.
TEST_F(Knti0227Test, ASavedRowLeavesNothingUnsaved)
{
    const struct {
        const char* what;
        const char* lot;
        int answer;
        bool unsavedAfter;
    } cases[] = {
        {"saved", "L8", platform::ID_OK, false},
        {"cancelled", "L9", platform::ID_CANCEL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        typeRow(1, QString(), 1, "TAEKWANG");
        QTest::keyClicks(s->TXTLOT_NO, c.lot);
        ASSERT_TRUE(s->fnHasUnsavedInput());
        dialogs.answerMessage(c.answer, QString::fromUtf8("입력"));
        s->Data_Save();
        EXPECT_EQ(s->fnHasUnsavedInput(), c.unsavedAfter);
        if (c.unsavedAfter) dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은 입력 내용이 있습니다."));
        s->Data_Insert();
        EXPECT_EQ(s->TXTLOT_NO->Text(), "") << "the reset went on";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A row clicked in the list replaces the boxes: over a count typed it asks the unsaved-input
// question first (Cancel keeps the count, No loads the row), over the conditions the list was
// narrowed by alone it asks nothing.
TEST_F(Knti0227Test, ARowClickedOverATypedCountAsksFirst)
{
    const struct {
        const char* what;
        bool countTyped; // else the room alone, as a list condition
        int answer;
        const char* rollsAfter;
    } cases[] = {
        {"count typed, stay", true, platform::ID_CANCEL, "77"},
        {"count typed, drop", true, platform::ID_NO, "10"},
        {"the room alone", false, 0, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->Data_Query();
        ASSERT_EQ(lots(), QStringList({"L1", "L2"}));
        if (c.countTyped) {
            s->TXTIPGO_ROLLS->setFocus();
            s->TXTIPGO_ROLLS->setText({});
            QTest::keyClicks(s->TXTIPGO_ROLLS, "77");
            ASSERT_TRUE(s->fnHasUnsavedInput());
            dialogs.answerMessage(c.answer, QString::fromUtf8("입력 내용 확인"));
        } else {
            controls::setUserEdited(s->cboIPT1, true);
        }
        s->SS_Click(11, 1);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->TXTIPGO_ROLLS->Text().trimmed(), c.rollsAfter);
        s->sbMarkSaved();
    }
}

TEST_F(Knti0227Test, Lookups)
{
    // An exact customer name fills the code; a beginning opens the finder on the names like it.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCust_Enter();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("거래처 찾기"));
    s->txtCust_NAME->setText(QString::fromUtf8("가나"));
    s->sbCust_Enter();
    EXPECT_EQ(finderColumn(1), QStringList({QString::fromUtf8("가나다"), QString::fromUtf8("가나상사")}));
    EXPECT_EQ(s->txtCust_NAME->Text(), ""); // closed without a choice

    // The knitter finder: knitters and the mill itself.
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("편직처 찾기"));
    s->sbSub_Find();
    EXPECT_EQ(finderColumn(0), QStringList({"0001", "0201"}));
    // A maker that only passes yarn is found by its name; the typed-name finder lists only makers.
    s->txtMAKE_NAME->setText(QString::fromUtf8("통과상사"));
    s->sbMaker_Enter();
    EXPECT_EQ(s->txtMAKE_COM->Text(), "0302");
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("방직처 찾기"));
    s->txtMAKE_NAME->setText(QString::fromUtf8("통"));
    s->sbMaker_Enter();
    EXPECT_EQ(finderColumn(0), QStringList());
    // A stored brand stays; a part of one opens its finder with the brands holding it.
    s->txtBRAND->setText("hyosung");
    s->sbBrand_Enter();
    EXPECT_EQ(s->txtBRAND->Text(), "HYOSUNG");
    dialogs.answerFinder(std::nullopt, "BRAND");
    s->txtBRAND->setText("SUNG");
    s->sbBrand_Enter();
    EXPECT_EQ(finderColumn(0), QStringList({"HYOSUNG", "HYOSUNG-VN"}));
    // The style finder offers open styles; the combination finder fills its six boxes.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCust_Enter();
    dialogs.answerFinder(std::nullopt, "STYLE");
    s->sbStyle_Find();
    EXPECT_EQ(finderColumn(0), QStringList({"ST-1"})); // not the closed ST-OLD
    s->TXTPO_NO->setText("P000000001");
    dialogs.answerFinder(1, QString::fromUtf8("자료찾기"));
    s->sbPattern_Find();
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1");
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000001");
    EXPECT_EQ(s->TXTWS_NAME->Text(), "WS-A");
    EXPECT_EQ(s->TXTWS_SERL->Text(), "1");
    EXPECT_EQ(s->TXTNAME_NO->Text(), "2");
    EXPECT_EQ(s->TXTNAME_NAME->Text(), "2)WHITE");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A partner or style chosen in the finder among equal names stays when the box is left (or Enter
// pressed): looked up by its name again it gave way to the first of the equals.
TEST_F(Knti0227Test, AChoiceAmongEqualNamesStands)
{
    ASSERT_TRUE(shell->exec(QString::fromUtf8(
        "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM, IPGO_COM, PASS_COM, ORDER_POINT) VALUES "
        "('0103', N'가나상사', 'Y', 'Y', 'N', 'N', 'N', 0), ('0202', N'편직하청', 'N', 'Y', 'Y', 'N', 'N', 0), "
        "('0303', N'효성방적', 'N', 'Y', 'N', 'Y', 'N', 0)")));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000003', 'ST-1', 'N')"));
    const auto byCode = [&](const char* code) { return [this, code] { dialogs.answerFinderByCode(code); }; };
    const struct {
        const char* what;
        cText* KNTI0227::*code;
        std::function<void()> choose; // the finder's answer
        std::function<void()> find;
        std::function<void()> leave;
        QString chosen;
    } cases[] = {
        {"customer", &KNTI0227::TxtCust_CODE, byCode("0103"), [&] { s->sbCust_Find(); }, [&] { s->sbCust_Enter(); }, "0103"},
        // The style finder shows no code: its second row is the second style of the number.
        {"style", &KNTI0227::TXTPO_NO, [&] { dialogs.answerFinder(1); }, [&] { s->sbStyle_Find(); }, [&] { s->sbStyle_Enter(); },
         "P000000003"},
        {"knitter", &KNTI0227::TxtSub_Com, byCode("0202"), [&] { s->sbSub_Find(); }, [&] { s->sbSub_Enter(); }, "0202"},
        {"maker", &KNTI0227::txtMAKE_COM, byCode("0303"), [&] { s->sbMaker_Find(); }, [&] { s->sbMaker_Enter(); }, "0303"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->TxtCust_CODE->setText("0101");
        s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
        c.choose();
        c.find();
        ASSERT_EQ((s->*c.code)->Text(), c.chosen);
        c.leave();
        EXPECT_EQ((s->*c.code)->Text(), c.chosen);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The style hangs on the customer and the combination on the style: another parent keeps a child
// only where it still stands under it, or the row would be stored under another customer's style.
TEST_F(Knti0227Test, AnotherCustomerOrStyleKeepsOnlyWhatStandsUnderIt)
{
    const struct {
        const char* what;
        std::function<void()> change;
        QString po, wsSerl;
    } cases[] = {
        {"the same customer chosen again", [&] { s->TxtCust_CODE->setText("0101"); }, "P000000001", "1"},
        {"a customer without the style",
         [&] {
             s->txtCust_NAME->setText(QString::fromUtf8("가나다"));
             s->sbCust_Enter();
         },
         "", ""},
        {"a letter taken off the customer's name",
         [&] {
             s->txtCust_NAME->setCursorPosition(4);
             QTest::keyClick(s->txtCust_NAME, Qt::Key_Backspace);
         },
         "", ""},
        {"another style of the customer", [&] { s->TXTPO_NO->setText("P000000002"); }, "P000000002", ""},
    };
    for (const auto& c : cases) {
        s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
        s->sbCust_Enter();
        s->TXTPO_NO->setText("P000000001");
        dialogs.answerFinder(1, QString::fromUtf8("자료찾기"));
        s->sbPattern_Find();
        ASSERT_EQ(s->TXTWS_SERL->Text(), "1") << c.what;
        c.change();
        EXPECT_EQ(s->TXTPO_NO->Text(), c.po) << c.what;
        EXPECT_EQ(s->TXTWS_SERL->Text(), c.wsSerl) << c.what;
        EXPECT_EQ(s->TXTNAME_NO->Text().isEmpty(), c.wsSerl.isEmpty()) << c.what;
    }
}

// A list that cannot be read: the database's words with the normal pointer, and the normal
// pointer after them; the rows listed before stay with their totals.
TEST_F(Knti0227Test, AFailedListsBoxStandsWithoutTheHourglass)
{
    ASSERT_EQ(s->TXTROLL_SUM->Text(), "14");
    ASSERT_TRUE(shell->exec("DROP TABLE MK_REAL_FAB"));
    {
        pointertest::PointerAtBoxes front(dialogs);
        s->Data_Query();
        ASSERT_EQ(front.boxes.size(), 1) << front.boxes.join(", ").toStdString();
        EXPECT_TRUE(front.boxes[0].endsWith("|arrow")) << front.boxes[0].toStdString();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(lots(), QStringList({"L1", "L2"}));
    EXPECT_EQ(s->TXTROLL_SUM->Text(), "14");
    EXPECT_EQ(s->TXTKG_SUM->Text(), "300.75");
}

} // namespace
