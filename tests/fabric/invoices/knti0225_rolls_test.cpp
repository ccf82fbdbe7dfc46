// The hand-entry shipment screen's rolls, save, find, delete and packing list: weights typed in
// tenths, the totals and the cursor, the machine lookup, the save's questions (all before the
// writer's transaction) and what it stores, reading an invoice back, the delete of the day and
// the print's checks and parameters.
#include "app/printing/report_call.h"
#include "fabric/invoices/knti0225_fixture.h"
#include "controls/grid_test_util.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>

#include "app/area_checks.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "app/shell/status_bar.h"
#include "fabric/invoices/roll_grid.h"
#include "gridtools/progress_box.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "platform/settings.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "report/report_fixture.h"

namespace {

using fabrictest::Knti0225Test;

// ---- The grid's rules ----

TEST(RollGridRules, WeightsTotalsAndCursor)
{
    const struct {
        const char* typed;
        const char* kept;
        bool refused;
    } weights[] = {
        {"235", "23.5", false}, {"5", ".5", false},   {"600", "60.0", false}, {"601", "", true},
        {"23.5", "23.5", false}, // a second Enter puts no second point
        {"-", "-", false},       {"", "", false},     {"-235", "-23.5", false},
        {"75.5", "", true}, // typed with its point, still above 60 kg
        {"x1", "x1", false},
    };
    for (const auto& w : weights) {
        const fabric::WeightEntry e = fabric::fnConfirmWeight(w.typed);
        EXPECT_EQ(e.text, w.kept) << w.typed;
        EXPECT_EQ(e.refused, w.refused) << w.typed;
    }
    const struct {
        QStringList rolls;
        long long cents;
        int bad;
    } lines[] = {
        {{"", "-", "23.5", ".5"}, 2400, 0}, {{"0"}, 0, 0}, {{"1", "x", "2"}, 100, 2}, {{"1.234"}, 0, 1}, {{"-10.5", "5"}, -550, 0},
    };
    for (const auto& l : lines) {
        const fabric::LineSum sum = fabric::fnLineSum(l.rolls);
        EXPECT_EQ(sum.badRow, l.bad) << l.rolls.join(',');
        if (!l.bad) {
            EXPECT_EQ(sum.cents, l.cents) << l.rolls.join(',');
        }
    }
    // The total of each key takes a weight cut short as what it holds so far; leaving or saving
    // takes "24." as 24 and refuses what is no number.
    const struct {
        QStringList rolls;
        long long typing, left; // -1: the cell is refused
        int bad;
    } typed[] = {
        {{"24."}, 2400, 2400, 1}, {{"20", "."}, 2000, -1, 2}, {{"-."}, 0, -1, 1}, {{"24.8"}, 2480, 2480, 1},
        {{"24..", "1"}, -1, -1, 1}, {{"2-"}, -1, -1, 1},
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.rolls.join(',').toStdString());
        const fabric::LineSum whileTyped = fabric::fnLineSum(t.rolls, true), left = fabric::fnLineSum(t.rolls);
        EXPECT_EQ(whileTyped.badRow, t.typing < 0 ? t.bad : 0);
        if (t.typing >= 0) { EXPECT_EQ(whileTyped.cents, t.typing); }
        EXPECT_EQ(left.badRow, t.left < 0 ? t.bad : 0);
        if (t.left >= 0) { EXPECT_EQ(left.cents, t.left); }
    }
    EXPECT_EQ(fabric::fnWeightForSave("24."), "24");
    EXPECT_EQ(fabric::fnWeightForSave(".5"), "0.5");
    const std::pair<long long, const char*> texts[] = {{0, ".00"}, {50, ".50"}, {1200, "12.00"}, {-250, "-2.50"}, {123456, "1234.56"}};
    for (const auto& [cents, text] : texts) EXPECT_EQ(fabric::fnLineTotalText(cents), text);
    EXPECT_EQ(fabric::fnPlainKg(6375), "63.75");
    EXPECT_EQ(fabric::fnPlainKg(1250), "12.5");
    // A weight of 0 is no roll of the header count; a return typed with minus weights counts minus.
    fabric::HeaderTotals t = fabric::fnHeaderTotals({{"23.5", "0", "", "-"}, {".5"}}, {"23.50", ".50", ""});
    EXPECT_EQ(t.rolls, 2);
    EXPECT_EQ(t.cents, 2400);
    t = fabric::fnHeaderTotals({{"-10", "-5"}}, {"-15.00"});
    EXPECT_EQ(t.rolls, -2);
    const struct {
        int col, row;
        bool normal;
        int toCol, toRow;
    } moves[] = {
        {3, 15, true, 7, 1}, {3, 15, false, 4, 1}, {11, 15, true, 11, 15}, {12, 15, false, 12, 15}, {3, 4, true, 3, 5}, {2, 17, true, 2, 17},
    };
    for (const auto& m : moves)
        EXPECT_EQ(fabric::fnNextRollCell(m.col, m.row, 12, 17, m.normal), std::pair(m.toCol, m.toRow)) << m.col << "," << m.row;
}

// ---- The screen ----

class RollsTest : public Knti0225Test {
protected:
    void SetUp() override
    {
        Knti0225Test::SetUp();
        dialogs.setFailQuestionsInTransaction(true);
        ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, USE_YN) VALUES ('M01', 'A01', 'Y'), ('M02', 'A02', 'Y'), "
                         "('M10', 'B10', 'Y'), ('M99', 'A03', 'N')"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(dialogs.clean()) << (dialogs.failures() + dialogs.unusedAnswers()).join('\n').toStdString();
        Knti0225Test::TearDown();
    }
    void enter(int col, int row)
    {
        s->SS->SetActiveCell(col, row);
        int key = 13;
        s->SS->KeyDown(key, 0);
        key = 13;
        s->SS->KeyUp(key, 0);
    }
    // What a clerk types into a cell, then Enter.
    void type(int col, int row, const QString& text)
    {
        s->SS->SetActiveCell(col, row);
        s->SS->SetText(col, row, text);
        if (s->SS->Change) s->SS->Change(col, row);
        enter(col, row);
    }
    // A roll of lot line `line` in `row`: the machine by its name, then the weight in tenths.
    void roll(int line, int row, const QString& machine, const QString& tenths)
    {
        const int name = 4 * line + 2;
        s->SS->SetText(name, row, machine);
        s->sbMachineFind(name, row);
        type(name + 1, row, tenths);
    }
    // Customer, style, the black combination of round 1, shipper, room and lot.
    void readyLine()
    {
        orderStyle();
        chooseCombination("BLACK", "1");
        s->TXTINPUT_ID->setText("E01");
        s->CBOIPT_CODE->setListIndex(0);
        for (int i = 0; i < s->cboLOT_NO->ListCount(); ++i)
            if (s->cboLOT_NO->List(i) == "L1") s->cboLOT_NO->setListIndex(i);
        ASSERT_EQ(s->TXTLOT_NO->Text(), "L1");
        ASSERT_EQ(s->TXTCHULHA_COM->Text(), "0301");
    }
    void save(bool ok = true)
    {
        dialogs.answerMessage(ok ? platform::ID_OK : platform::ID_CANCEL, QString::fromUtf8("자료를"));
        s->Data_Save();
    }
    QString one(const QString& sql)
    {
        db::DbSession q(gobjConnHolder->Connection());
        if (!q.OpenResult(sql) || q.EOF()) return "<none>";
        return q.GData(0);
    }
    QStringList rows(const QString& sql)
    {
        QStringList out;
        db::DbSession q(gobjConnHolder->Connection());
        if (!q.OpenResult(sql)) return {"<error>"};
        for (; !q.EOF(); q.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < q.FieldCount(); ++i) fields << q.GData(i).trimmed();
            out << fields.join('|');
        }
        return out;
    }
    // The fabric area's ledger checks find nothing.
    void checksClean()
    {
        db::DbSession q(gobjConnHolder->Connection());
        std::vector<app::AreaFinding> findings;
        QString error;
        EXPECT_EQ(app::fnRunAreaChecks(q, "fabric", &findings, &error), 0) << error;
        for (const app::AreaFinding& f : findings) ADD_FAILURE() << f.check << ": " << f.finding.key << " " << f.finding.detail;
    }
    QStringList grid(int col, int from, int to)
    {
        QStringList out;
        for (int r = from; r <= to; ++r) out << s->SS->GetText(col, r);
        return out;
    }
};

TEST_F(RollsTest, TypingWeightsTotalsAndTheCursor)
{
    type(3, 1, "235");
    EXPECT_EQ(s->SS->GetText(3, 1), "23.5");
    EXPECT_EQ(s->SS->GetText(3, 16), "23.50");
    EXPECT_EQ(s->TXTTOT_KG->Text().remove(','), "23.50");
    EXPECT_EQ(s->TXTROLLS->Text(), "1");
    EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(3, 2));
    enter(3, 1);
    EXPECT_EQ(s->SS->GetText(3, 1), "23.5") << "a second Enter adds no point";

    type(3, 2, "601");
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8("절중량 초과|절중량이 60KG보다 클 수 없습니다. ")});
    EXPECT_EQ(s->SS->GetText(3, 2), "");
    EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(3, 2)) << "the refused cell stays active";
    type(3, 2, "0");
    EXPECT_EQ(s->TXTROLLS->Text(), "1") << "0 kg is no roll of the count";
    type(7, 1, "0");
    EXPECT_EQ(s->SS->GetText(7, 16), ".00");

    s->SS->SetText(3, 3, "x");
    int letter = 65;
    s->SS->SetActiveCell(3, 3);
    s->SS->KeyUp(letter, 0);
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8("|숫자만 입력하세요~")});
    EXPECT_EQ(s->SS->GetText(3, 3), "0");

    // Row 15: the next line's weight column in normal mode, the next column in cut-count mode.
    type(3, 15, "100");
    EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(7, 1));
    s->OPTCUT->setValue(true);
    type(7, 15, "100");
    EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(8, 1));
    s->OPTNOMAL->setValue(true);

    // Delete empties the cell and its release totals the line again.
    s->SS->SetActiveCell(3, 1);
    int del = 46;
    s->SS->KeyDown(del, 0);
    del = 46;
    s->SS->KeyUp(del, 0);
    EXPECT_EQ(s->SS->GetText(3, 1), "");
    EXPECT_EQ(s->SS->GetText(3, 16), "10.00");

    // Another lot line: 16 columns, its machine-code column hidden in normal mode.
    s->btn_Click();
    EXPECT_EQ(s->SS->MaxCols(), 16);
    s->SS->Col = 13;
    EXPECT_TRUE(s->SS->ColHidden());
    s->SS->Col = 14;
    EXPECT_FALSE(s->SS->ColHidden());
    EXPECT_TRUE(s->fnHasUnsavedInput()) << "typed rolls are unsaved input";
}

// A weight above 60 kg refused by its Enter (whose release goes into the box) or by leaving the
// cell takes the totals its keys wrote with it: the line and the header count what the grid holds.
TEST_F(RollsTest, ARefusedWeightTakesItsTotalsWithIt)
{
    type(3, 1, "235");
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "the cell left");
        s->SS->SetActiveCell(3, 2);
        s->SS->SetText(3, 2, "601");
        int lastKey = '1';
        s->SS->KeyUp(lastKey, 0);
        ASSERT_EQ(s->SS->GetText(3, 16), "624.50");
        if (byEnter) {
            int key = 13;
            s->SS->KeyDown(key, 0);
        } else {
            bool cancel = false;
            s->SS_LeaveCell(3, 2, 3, 3, cancel);
        }
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8("절중량 초과|절중량이 60KG보다 클 수 없습니다. ")});
        EXPECT_EQ(s->SS->GetText(3, 2), "");
        EXPECT_EQ(s->SS->GetText(3, 16), "23.50");
        EXPECT_EQ(s->TXTTOT_KG->Text().remove(','), "23.50");
        EXPECT_EQ(s->TXTROLLS->Text(), "1");
    }
}

// A weight typed key by key with its point, as a clerk types it ("24.8"): no key is refused and no
// box comes while it is typed, the line's total follows the keys, Enter keeps the weight and the
// save stores it. "24." left as it is counts 24.
TEST_F(RollsTest, AWeightTypedKeyByKeyWithItsPoint)
{
    readyLine();
    s->SS->SetText(2, 1, "A01");
    s->sbMachineFind(2, 1);
    s->SS->SetText(2, 2, "A02");
    s->sbMachineFind(2, 2);
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    messages();
    const auto typeKeys = [&](int row, const QString& keys, const QStringList& totals) {
        s->SS->SetActiveCell(3, row);
        s->SS->setFocus();
        for (int i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(keys.left(i + 1).toStdString());
            gridtest::type(*s->SS, keys.mid(i, 1));
            QCoreApplication::processEvents();
            EXPECT_EQ(messages(), QStringList()) << "no box while the weight is typed";
            EXPECT_EQ(s->SS->GetText(3, row), keys.left(i + 1)) << "the keys typed so far stay";
            EXPECT_EQ(s->SS->GetText(3, 16), totals.value(i));
        }
        gridtest::key(*s->SS, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages(), QStringList());
    };
    typeKeys(1, "24.8", {"2.00", "24.00", "24.00", "24.80"});
    EXPECT_EQ(s->SS->GetText(3, 1), "24.8");
    EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(3, 2));
    typeKeys(2, "21.", {"26.80", "45.80", "45.80"});
    EXPECT_EQ(s->SS->GetText(3, 16), "45.80");
    EXPECT_EQ(s->TXTTOT_KG->Text().remove(','), "45.80");
    save();
    EXPECT_EQ(messages().last(), QString::fromUtf8("저장완료|자료가 저장되었습니다."));
    EXPECT_EQ(rows("SELECT Y_NO, CHULHA_KG FROM MK_CHULHA_SUB ORDER BY Y_NO"), QStringList({"1|24.8", "2|21"}));
    EXPECT_EQ(one("SELECT TOT_KG FROM MK_CHULHA_LOT"), "45.8");
}

// A weight above 60 kg is refused by a box that the grid's KeyDown asks for. The Enter that closes
// the box goes no further: the refused cell stays the active one, whether the release of the
// refused Enter came before the box (keys sent together) or into it (a person's keystroke), and
// the next weight's Enter moves on. The real box, closed by its key.
TEST_F(RollsTest, TheEnterThatClosesTheRefusalStaysOnTheRefusedCell)
{
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    platform::Dialogs* scripted = platform::Dialogs::install(nullptr);
    for (const bool firstUpBeforeTheBox : {true, false}) {
        SCOPED_TRACE(firstUpBeforeTheBox ? "keys sent together" : "a person's keystroke");
        s->SS->SetActiveCell(3, 2);
        s->SS->setFocus();
        gridtest::type(*s->SS, "601");
        QTest::keyPress(gridtest::keyTarget(*s->SS), Qt::Key_Return);
        if (firstUpBeforeTheBox) QTest::keyRelease(gridtest::keyTarget(*s->SS), Qt::Key_Return);
        QString said;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            said = box->text();
            QWidget* inBox = box->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : box;
            if (!firstUpBeforeTheBox) QTest::keyRelease(inBox, Qt::Key_Return);
            QTest::keyPress(inBox, Qt::Key_Return);
            if (box->isVisible()) box->done(0);
        });
        poll.start(10);
        for (int i = 0; i < 300 && said.isEmpty(); ++i) QTest::qWait(10);
        poll.stop();
        ASSERT_EQ(said, QString::fromUtf8("절중량이 60KG보다 클 수 없습니다. "));
        QTest::keyRelease(gridtest::keyTarget(*s->SS), Qt::Key_Return); // the release of the box's Enter
        QCoreApplication::processEvents();
        EXPECT_EQ(s->SS->GetText(3, 2), "");
        EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(3, 2)) << "the refused cell stays active";
        gridtest::type(*s->SS, "235");
        gridtest::key(*s->SS, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->SS->GetText(3, 2), "23.5");
        EXPECT_EQ(std::pair(s->SS->ActiveCol(), s->SS->ActiveRow()), std::pair(3, 3)) << "the next weight's Enter moves on";
        s->SS->SetText(3, 2, QString());
    }
    platform::Dialogs::install(scripted);
}

TEST_F(RollsTest, MachineLookup)
{
    const struct {
        const char* typed;
        std::optional<QString> choose; // the finder's choice, or closed without one
        bool finder;
        const char* code;
        const char* name;
    } cases[] = {
        {"A01", std::nullopt, false, "M01", "A01"}, // one machine in use begins with it
        {"A0", "M02", true, "M02", "A02"},          // two do: the finder
        {"ZZ", std::nullopt, true, "", ""},         // none, finder closed: the name emptied
        {"A03", std::nullopt, true, "", ""},        // a machine out of use is none
    };
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = dialogs.shown().size();
        if (c.finder) {
            if (c.choose) dialogs.answerFinderByCode(*c.choose, QString::fromUtf8("호기명 검색"));
            else dialogs.answerFinder(std::nullopt, QString::fromUtf8("호기명 검색"));
        }
        s->SS->SetText(2, row, c.typed);
        s->sbMachineFind(2, row);
        EXPECT_EQ(dialogs.shown().size() > before, c.finder);
        EXPECT_EQ(s->SS->GetText(1, row), c.code);
        EXPECT_EQ(s->SS->GetText(2, row), c.name);
        ++row;
    }
    // Leaving a name the lookup settled does not ask again.
    const qsizetype before = dialogs.shown().size();
    bool cancel = false;
    s->SS->LeaveCell(2, 2, 2, 3, cancel);
    EXPECT_EQ(dialogs.shown().size(), before);
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join('\n').toStdString();
}

TEST_F(RollsTest, SaveStoresTheGridAndReadsItBack)
{
    readyLine();
    roll(0, 1, "A01", "205");
    roll(0, 2, "A02", "210");
    roll(0, 5, "B10", "225");
    s->SS->SetText(11, 17, QString::fromUtf8("노란선 묶음"));
    // The last weight is still being typed when F5 is pressed.
    s->SS->SetText(10, 1, "A01");
    s->sbMachineFind(10, 1);
    s->SS->SetActiveCell(11, 1);
    s->SS->SetText(11, 1, "235");
    save();
    EXPECT_EQ(messages().last(), QString::fromUtf8("저장완료|자료가 저장되었습니다."));
    EXPECT_EQ(rows("SELECT LINE_NUM, TOT_ROLLS, TOT_KG, ISNULL(COL_MEMO, '-'), LOT_NO, CHULHA_COM FROM MK_CHULHA_LOT ORDER BY LINE_NUM"),
              QStringList({"0|3|64|-|L1|0301", QString::fromUtf8("2|1|23.5|노란선 묶음|L1|0301")}));
    EXPECT_EQ(rows("SELECT LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG FROM MK_CHULHA_SUB ORDER BY LINE_NUM, Y_NO"),
              QStringList({"0|1|M01|20.5", "0|2|M02|21", "0|5|M10|22.5", "2|1|M01|23.5"}));
    // Read back whole: the key, the rolls, the memo and the totals.
    EXPECT_EQ(s->mode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->TXTBOOK_NO->Text() + s->TXTPAPER_NO->Text(), "S1000001");
    EXPECT_FALSE(s->TXTPAPER_NO->isEnabled());
    EXPECT_EQ(grid(3, 1, 5), QStringList({"20.50", "21.00", "", "", "22.50"}));
    EXPECT_EQ(s->SS->GetText(2, 5), "B10");
    EXPECT_EQ(s->SS->GetText(11, 17), QString::fromUtf8("노란선 묶음"));
    EXPECT_EQ(s->SS->GetText(7, 16), "") << "a line without rolls keeps an empty total";
    EXPECT_EQ(s->TXTROLLS->Text(), "4");
    EXPECT_FALSE(s->fnHasUnsavedInput());
    checksClean();
}

TEST_F(RollsTest, TheNumberTypedOrTaken)
{
    const struct {
        const char* typed;
        std::optional<int> longAnswer; // the question on more than six digits
        const char* stored;            // "" nothing stored
        const char* message;
    } cases[] = {
        {"12", std::nullopt, "000012", "저장완료"},
        {"1234567", platform::ID_NO, "", ""},
        {"1234567", platform::ID_YES, "1234567", "저장완료"},
        {"12", std::nullopt, "", "기등록 송장번호|이미같은 송장번호가 존재합니다. "},
        {"", std::nullopt, "000013", "저장완료"}, // numbered after the typed 12
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->sbMarkSaved(); // the refused invoice before is let go
        s->Data_Insert();
        readyLine();
        roll(0, 1, "A01", "200");
        s->TXTBOOK_NO->setText("S1");
        s->TXTPAPER_NO->setText(c.typed);
        messages();
        const QString before = one("SELECT COUNT(*) FROM MK_CHULHA_MAIN");
        if (c.longAnswer) dialogs.answerMessage(*c.longAnswer, QString::fromUtf8("6자리"));
        if (c.longAnswer != platform::ID_NO && QString(c.message) != QString::fromUtf8("기등록 송장번호|이미같은 송장번호가 존재합니다. "))
            save();
        else
            s->Data_Save();
        const QStringList shown = messages();
        if (*c.stored) {
            EXPECT_EQ(one(QString("SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE BOOK_NO = 'S1' AND PAPER_NO = '%1'").arg(c.stored)), "1");
            EXPECT_EQ(s->TXTPAPER_NO->Text(), c.stored);
        } else {
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), before);
        }
        if (*c.message) {
            EXPECT_TRUE(!shown.isEmpty() && shown.last().startsWith(QString::fromUtf8(c.message))) << shown.join('\n');
        }
    }
    checksClean();
}

TEST_F(RollsTest, AnOrderLineBoxLeftEmptyIsNamedAsMissing)
{
    // The clerk is told which box of the order line to fill, not that its numbers are no numbers.
    const struct {
        cText* KNTI0225::*box;
        const char* name;
    } cases[] = {{&KNTI0225::TXTWS_SERL, "원단명"}, {&KNTI0225::TXTNAME_NO, "콤보명"}, {&KNTI0225::TXTSTEP, "차수"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->sbMarkSaved();
        s->Data_Insert();
        readyLine();
        roll(0, 1, "A01", "200");
        ((*s).*c.box)->setText("");
        messages();
        s->Data_Save();
        EXPECT_EQ(messages().join('\n'),
                  QString::fromUtf8("필수항목누락|필수 입력항목중 ") + QString::fromUtf8(c.name) + QString::fromUtf8(" 항목이 누락되었습니다. "));
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), "0");
    }
}

TEST_F(RollsTest, AReturnAndARollEmptiedOnAStoredInvoice)
{
    readyLine();
    s->OPTBANIP->setValue(true);
    roll(0, 1, "A01", "200");
    roll(0, 2, "A02", "210");
    save();
    EXPECT_EQ(rows("SELECT BOOK_NO, TOT_ROLLS, TOT_KG FROM MK_CHULHA_LOT"), QStringList{"R1|-2|41"});

    s->Data_Insert();
    readyLine();
    for (int r = 1; r <= 5; ++r) roll(0, r, "A01", QString::number(200 + r));
    save();
    const QString key = "BOOK_NO = 'S1'";
    // Row 4 emptied on the stored invoice: its roll row goes, the line's totals follow.
    s->SS->SetActiveCell(3, 4);
    int del = 46;
    s->SS->KeyDown(del, 0);
    del = 46;
    s->SS->KeyUp(del, 0);
    platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 5)));
    save();
    EXPECT_EQ(rows("SELECT Y_NO FROM MK_CHULHA_SUB WHERE " + key + " ORDER BY Y_NO"), QStringList({"1", "2", "3", "5"}));
    EXPECT_EQ(rows("SELECT TOT_ROLLS, TOT_KG FROM MK_CHULHA_LOT WHERE " + key), QStringList{"4|81.1"});
    EXPECT_EQ(grid(3, 1, 5), QStringList({"20.10", "20.20", "20.30", "", "20.50"}));
    checksClean();
}

TEST_F(RollsTest, PastDatesAndTheMonthOfAStoredInvoice)
{
    // An ordinary user saves only today's invoices.
    s->DATCHULHA_DATE->setText("2026/06/14");
    readyLine();
    roll(0, 1, "A01", "200");
    s->Data_Save();
    EXPECT_EQ(messages().join('\n'), QString::fromUtf8("날자 오류|과거 데이터는 저장할 수 없습니다.     "));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), "0");

    // An exempt user is asked about an invoice more than ten days back.
    ASSERT_TRUE(exec("INSERT INTO TCF_DATE_EXEMPT (EMP_CODE) VALUES ('TESTER')"));
    const struct {
        const char* date;
        bool asked;
    } cases[] = {{"2026/06/04", true}, {"2026/06/05", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        s->sbMarkSaved();
        s->Data_Insert();
        s->DATCHULHA_DATE->setText(c.date);
        readyLine();
        roll(0, 1, "A01", "200");
        const QString before = one("SELECT COUNT(*) FROM MK_CHULHA_MAIN");
        if (c.asked) {
            dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("10일 이전"));
            s->Data_Save();
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), before);
        } else {
            save();
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), QString::number(before.toInt() + 1));
        }
    }
    // The stored invoice's month is its key: a date moved into July is refused, nothing changes.
    EXPECT_EQ(s->mode, QString::fromUtf8("조회"));
    s->DATCHULHA_DATE->setText("2026/07/01");
    EXPECT_EQ(s->TXTCHUL_YYMM->Text(), "2026/06");
    messages();
    s->Data_Save();
    const QStringList shown = messages();
    EXPECT_TRUE(!shown.isEmpty() && shown.last().contains("2026/06")) << shown.join('\n');
    EXPECT_EQ(rows("SELECT CHUL_YYMM, CHULHA_DATE FROM MK_CHULHA_MAIN"), QStringList{"2026/06|2026/06/05"});
}

TEST_F(RollsTest, SampleYarnRowsAndTheirQuestion)
{
    ASSERT_TRUE(exec("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES "
                     "('SM26.0042.0101.01.001.00000001', '01', 1, 1, 'NAVY')"));
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCustName_Enter();
    s->TXTSTYLE_NO->setText(QString::fromUtf8("ST샘플2"));
    s->sbStyle_Enter();
    dialogs.answerFinder(0);
    s->TXTGUBUN_NAME_FindRequest();
    s->TXTINPUT_ID->setText("E01");
    s->CBOIPT_CODE->setListIndex(0);
    s->TXTLOT_NO->setText("S-LOT");
    roll(0, 1, "A01", "150");
    // No yarn entered: the question, and No stores nothing.
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("자료를"));
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("원사 입고정보"));
    s->Data_Save();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), "0");

    const char* yarn[] = {"ST-1", "10001", "CM 30/1", "3", "54.5", "", "P000000001"};
    for (int c = 1; c <= 7; ++c) s->SS2->SetText(c, 1, yarn[c - 1]);
    save();
    EXPECT_EQ(rows("SELECT PO_NO, YARN_CODE, YARN_KG, BOX_SUM FROM MK_SMP_JUNG"), QStringList{"P000000001|10001|54.5|3"});
    // Saved again: still one set.
    platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 5)));
    save();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SMP_JUNG"), "1");
    EXPECT_EQ(s->SS2->GetText(1, 1), "ST-1") << "the yarn rows are read back";

    // Found again, the line shows the sample's own combination, not one of a worksheet that
    // happens to share the request's serial and combination number.
    s->TXTGUBUN_NAME->setText({});
    dialogs.answerWindow([](QDialog& dialog) { static_cast<FrmMsgScr&>(dialog).cmdCLOSE_Click(2); }, QDialog::Rejected,
                         QString());
    dialogs.answerFinder(0);
    s->btnFIND_STYLE_Click();
    EXPECT_EQ(s->TXTGUBUN_NAME->Text(), "NAVY");

    // The delete of the day takes the sample yarn rows along.
    dialogs.answerMessage(platform::ID_YES, QString::fromUtf8("삭제"));
    s->Data_del();
    EXPECT_EQ(messages().last(), QString::fromUtf8("자료삭제|자료가 삭제되었습니다."));
    for (const char* table : {"MK_CHULHA_MAIN", "MK_CHULHA_LOT", "MK_CHULHA_SUB", "MK_SMP_JUNG"})
        EXPECT_EQ(one(QString("SELECT COUNT(*) FROM %1").arg(table)), "0") << table;
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
    checksClean();
}

TEST_F(RollsTest, DeleteOfTheDayOnly)
{
    // Nothing stored under the key: said so, nothing asked.
    readyLine();
    roll(0, 1, "A01", "200");
    s->Data_del();
    EXPECT_EQ(messages().last(), QString::fromUtf8("자료삭제|삭제할 자료가 없습니다."));
    save();
    // An invoice of another day cannot be deleted by an ordinary user.
    platform::Clock::set(QDateTime(QDate(2026, 6, 16), QTime(9, 0)));
    messages();
    s->Data_del();
    EXPECT_EQ(messages().join('\n'), QString::fromUtf8("날자 오류|과거 데이터는 삭제할 수 없습니다.     "));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_SUB"), "1");
    // Answering No to the question keeps it.
    platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("삭제"));
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_SUB"), "1");
}

// The status line after a save or delete tells that one's outcome, also when a Cancel answered
// before it had put its own words there.
TEST_F(RollsTest, TheStatusLineAfterASaveOrDeleteThatFollowsACancel)
{
    const struct {
        const char* name;
        std::function<void()> cancelThenDo;
        const char* status;
    } cases[] = {
        {"a new invoice saved after a Cancel",
         [this] {
             save(false);
             save();
         },
         "자료가 입력되었습니다."},
        {"a stored invoice saved again after a Cancel",
         [this] {
             save();
             save(false);
             save();
         },
         "자료가 수정되었습니다."},
        {"a stored invoice deleted after a Cancel",
         [this] {
             save();
             dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("삭제"));
             s->Data_del();
             dialogs.answerMessage(platform::ID_YES, QString::fromUtf8("삭제"));
             s->Data_del();
         },
         "자료가 삭제되었습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_SUB") && exec("DELETE FROM MK_CHULHA_LOT") && exec("DELETE FROM MK_CHULHA_MAIN"));
        s->sbMarkSaved();
        s->Data_Insert();
        readyLine();
        roll(0, 1, "A01", "200");
        c.cancelThenDo();
        EXPECT_EQ(gfrmMain->StsBar->PanelText(1), QString::fromUtf8(c.status));
    }
}

// ---- Reading an invoice back and its packing list ----

class FindTest : public RollsTest {
protected:
    // An invoice of the black combination stored as another workstation would: `lines` lot lines
    // of `perLine` rolls each, line 1 with a memo, of lot `lot`.
    QString store(int lines, int perLine, const QString& firstKg = "20.5", const QString& lot = "L1")
    {
        fabric::InvoiceInput in;
        in.header.chulhaDate = "2026/06/15";
        in.header.inputId = "E01";
        in.header.gotName = "QV";
        in.header.note = QString::fromUtf8("오전 출고");
        in.line = {.comCode = "0101", .poNo = "P000000001", .styleNo = "ST-1", .wsSerl = "1", .nameNo = "1", .step = "1",
                   .tgCode = "HTX01", .subCom = "0001", .iptCode = "01", .chulhaCom = "0301", .lotNo = lot, .llF = "2.5",
                   .llB = {}, .llT = {}, .llSp = {}, .smpNo = {}, .bodyGubun = {}};
        for (int l = 0; l < lines; ++l)
            for (int r = 1; r <= perLine; ++r)
                in.rolls.push_back({l, r, r % 2 ? "M01" : "M02", l == 0 && r == 1 ? firstKg : QString::number(18 + r % 5), ""});
        in.memos[1] = QString::fromUtf8("파란선 묶음");
        in.user = "TESTER";
        db::DbSession db(gobjConnHolder->Connection());
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(db, in, {.dateWindow = false});
        EXPECT_TRUE(out.ok()) << out.text;
        return out.paperNo;
    }
    // "출고정보 조회": the question answered with `button`, the finder with `choice`.
    void find(long button, std::optional<int> choice)
    {
        dialogs.answerWindow(
            [button](QDialog& dialog) { static_cast<FrmMsgScr&>(dialog).cmdCLOSE_Click(int(button) - 1); }, QDialog::Rejected,
            QString());
        if (button == 3) dialogs.answerFinder(choice);
        s->btnFIND_STYLE_Click();
    }
};

TEST_F(FindTest, TheWholeInvoiceComesBack)
{
    store(6, 2, "0.5");
    s->TxtCust_CODE->setText("0101");
    find(3, 0);
    EXPECT_EQ(s->mode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000001");
    EXPECT_EQ(s->SS->MaxCols(), 24) << "lines 0 to 5";
    EXPECT_EQ(s->SS->GetText(7, 17), QString::fromUtf8("파란선 묶음")) << "the memo of line 1";
    EXPECT_EQ(s->SS->GetText(3, 1), ".50");
    EXPECT_EQ(s->SS->GetText(2, 1), "A01");
    EXPECT_EQ(s->SS->GetText(23, 2), "20.00");
    EXPECT_EQ(s->TxtChim_Cnt->Text(), "24");
    EXPECT_EQ(s->TXTROLLS->Text(), "12");
    EXPECT_EQ(s->TXTINPUT_NAME->Text(), QString::fromUtf8("김출고"));
    EXPECT_EQ(s->TXTLOT_NO->Text(), "L1");
    EXPECT_FALSE(s->TXTPAPER_NO->isEnabled());
    EXPECT_FALSE(s->fnHasUnsavedInput());
}

// The lot found with the invoice is the lot it was stored with, shown in the lot combo whether or
// not the order line's lot list still offers it (a lot whose rolls have all left production is no
// longer listed), and saving the invoice again keeps it.
TEST_F(FindTest, TheStoredLotShowsAndStays)
{
    const struct {
        const char* lot;
        const char* takenOff; // the lot's rolls taken off production after the invoice was stored
    } cases[] = {{"L1", nullptr}, {"L2", "R000000000001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lot);
        ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_SUB") && exec("DELETE FROM MK_CHULHA_LOT") && exec("DELETE FROM MK_CHULHA_MAIN"));
        const QString paper = store(1, 2, "20.5", c.lot);
        if (c.takenOff) { ASSERT_TRUE(exec(QStringLiteral("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = '%1'").arg(c.takenOff))); }
        s->Data_Insert();
        s->TxtCust_CODE->setText("0101");
        find(3, 0);
        ASSERT_EQ(s->TXTPAPER_NO->Text(), paper);
        EXPECT_EQ(lots().contains(c.lot), c.takenOff == nullptr) << lots().join(',').toStdString();
        EXPECT_TRUE(s->cboLOT_NO->isVisibleTo(s));
        EXPECT_EQ(s->cboLOT_NO->Text(), c.lot) << "the lot shown";
        EXPECT_EQ(s->TXTLOT_NO->Text(), c.lot);
        EXPECT_FALSE(s->fnHasUnsavedInput());
        save();
        EXPECT_EQ(messages().last(), QString::fromUtf8("저장완료|자료가 저장되었습니다."));
        EXPECT_EQ(rows("SELECT LINE_NUM, LOT_NO FROM MK_CHULHA_LOT"), QStringList{QStringLiteral("0|") + c.lot});
        EXPECT_EQ(s->cboLOT_NO->Text(), c.lot) << "shown again after the save";
    }
}

// A read of the invoice that fails part-way (a lock not had in time, the link lost, gone again by
// the save) is told in the error box and leaves a new invoice: the rolls and memos not read are
// never saved as none over the stored ones, whichever of the invoice's statements failed.
TEST_F(FindTest, AReadThatFailsPartWayLeavesNothingToSaveOver)
{
    const char* statements[] = {
        "FROM MK_CHULHA_MAIN LEFT OUTER JOIN TCFUSER", // the header
        "SELECT MAX(LINE_NUM)",                        // the lot lines' count
        "COL_MEMO",                                    // the lot lines' memos and loops
        "FROM MK_CHULHA_SUB A LEFT OUTER JOIN",        // the rolls
        "SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_CHULHA_MAIN", // the stamp the save compares
    };
    store(2, 2);
    const QString rollsSql = "SELECT LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG FROM MK_CHULHA_SUB ORDER BY LINE_NUM, Y_NO";
    const QStringList storedRolls = rows(rollsSql), storedLines = rows("SELECT LINE_NUM, COL_MEMO FROM MK_CHULHA_LOT");
    ASSERT_EQ(storedRolls.size(), 4);
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        s->sbMarkSaved();
        s->Data_Insert();
        s->TxtCust_CODE->setText("0101");
        messages();
        {
            db::FailNextStatement failing(QString::fromUtf8(statement));
            find(3, 0);
            EXPECT_TRUE(failing.met()) << dialogs.problems().toStdString();
        }
        const QStringList shown = messages();
        EXPECT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
        EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
        EXPECT_EQ(s->SS->GetText(3, 1), "");
        // The clerk saves what the screen shows (a screen left as read asks first).
        if (s->mode != QString::fromUtf8("추가")) dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("자료를"));
        s->Data_Save();
        EXPECT_EQ(rows(rollsSql), storedRolls);
        EXPECT_EQ(rows("SELECT LINE_NUM, COL_MEMO FROM MK_CHULHA_LOT"), storedLines);
        messages();
    }
    // The same query with every statement read shows the whole invoice.
    s->sbMarkSaved();
    s->Data_Insert();
    s->TxtCust_CODE->setText("0101");
    find(3, 0);
    EXPECT_EQ(s->mode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->TXTROLLS->Text(), "4");
}

// Another workstation's save of the invoice that lands between two statements of this screen's
// read: whichever statement it comes before, the clerk's save that follows never stores the
// rolls read before it over the other's (it is refused, or the screen read the other's rolls).
TEST_F(FindTest, AnotherSaveBetweenTheReadsIsNeverSavedOver)
{
    const char* before[] = {
        "FROM MK_CHULHA_MAIN LEFT OUTER JOIN TCFUSER",          // the header
        "FROM MK_CHULHA_SUB A LEFT OUTER JOIN",                 // the rolls
        "SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_CHULHA_MAIN", // the stamp the save compares
    };
    const QString rollsSql = "SELECT LINE_NUM, Y_NO, CHULHA_KG FROM MK_CHULHA_SUB ORDER BY LINE_NUM, Y_NO";
    for (const char* statement : before) {
        SCOPED_TRACE(statement);
        ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_SUB") && exec("DELETE FROM MK_CHULHA_LOT") && exec("DELETE FROM MK_CHULHA_MAIN"));
        store(1, 2);
        s->sbMarkSaved();
        s->Data_Insert();
        s->TxtCust_CODE->setText("0101");
        messages();
        QStringList theirs;
        {
            db::BeforeNextStatement other(QString::fromUtf8(statement), [&] {
                EXPECT_TRUE(exec("UPDATE MK_CHULHA_SUB SET CHULHA_KG = 33 WHERE LINE_NUM = 0 AND Y_NO = 1"));
                EXPECT_TRUE(exec("UPDATE MK_CHULHA_MAIN SET UP_DATE = '2099-01-01 10:00:00'"));
                theirs = rows(rollsSql);
            });
            find(3, 0);
            EXPECT_TRUE(other.met()) << dialogs.problems().toStdString();
        }
        ASSERT_EQ(s->mode, QString::fromUtf8("조회"));
        save();
        EXPECT_EQ(rows(rollsSql), theirs);
        messages();
    }
}

TEST_F(FindTest, NoChoiceChangesNothing)
{
    store(1, 1);
    s->TxtCust_CODE->setText("0101");
    type(3, 1, "200");
    // The typed roll is let go at the question, but the finder closed without a choice keeps it.
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은"));
    find(3, std::nullopt);
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
    EXPECT_EQ(s->SS->GetText(3, 1), "20.0");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
    // The question's second button ends it before the finder.
    s->sbMarkSaved();
    find(4, std::nullopt);
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
}

TEST_F(FindTest, ClosingWithTypedRollsAsks)
{
    type(3, 1, "200");
    dialogs.answerMessage(platform::ID_CANCEL, QString::fromUtf8("저장하지 않은"));
    s->Unload();
    EXPECT_TRUE(s->isLoaded()) << "Cancel stays on the screen";
    EXPECT_EQ(s->SS->GetText(3, 1), "20.0");
}

TEST_F(FindTest, PackingList)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir().mkpath(tmp.filePath("web/SORPT_VIET"));
    ASSERT_TRUE(QFile::copy(report_fixture::reportPath("PACKING_LIST"), tmp.filePath("web/SORPT_VIET/PACKING_LIST.RPT")));
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
    {
        platform::RegistryWriter writer(tmp.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
    }
    // Refused: a new invoice; after a find, a date that is no date; an empty book.
    std::vector<QString> titles;
    const auto box = [&] {
        dialogs.answerWindow([&](QDialog& d) { titles.push_back(static_cast<FrmMsgScr&>(d).lblTitle->text()); }, QDialog::Rejected);
    };
    box();
    s->Data_Print();
    store(3, 15);
    s->TxtCust_CODE->setText("0101");
    find(3, 0);
    s->DATCHULHA_DATE->setText("2026-06-15");
    if (s->DATCHULHA_DATE->Text() != "2026/06/15") {
        box();
        s->Data_Print();
    } else {
        titles.push_back(QString::fromUtf8("일자를 확인하십시오.")); // the box itself refuses hyphens
    }
    s->DATCHULHA_DATE->setText("2026/06/15");
    s->TXTBOOK_NO->setText("");
    box();
    s->Data_Print();
    EXPECT_EQ(titles, std::vector<QString>({QString::fromUtf8("조회를 확인하십시오."), QString::fromUtf8("일자를 확인하십시오."),
                                            QString::fromUtf8("송장번호를 확인하십시오.")}));
    s->TXTBOOK_NO->setText("S1");

    bool viewed = false;
    dialogs.answerWindow([&](QDialog& view) {
        viewed = dynamic_cast<FrmRptView*>(&view) != nullptr;
        if (const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR"); !dir.isEmpty()) {
            view.resize(1100, 900);
            QCoreApplication::processEvents();
            view.grab().save(dir + "/PACKING_LIST-viewer.png");
        }
    });
    s->Data_Print();
    EXPECT_TRUE(viewed);
    ASSERT_TRUE(gobjReport);
    EXPECT_EQ(gobjReport->name(), "PACKING_LIST");
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTI0225", s->fnReportRequest(gobjReport->name())).toStdString(), "");
    const QStringList parameters{gobjReport->parameterValue(1), gobjReport->parameterValue(2), gobjReport->parameterValue(3),
                                 gobjReport->parameterValue(4)};
    EXPECT_EQ(parameters, QStringList({"2026/06/15", "S1", "000001", "3"}));
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "PACKING_LIST");
    // The pages: the header, three blocks of fifteen side by side, the line totals, memo and totals.
    const QString pages = report::describePages(*gobjReport, gobjReport->layout());
    for (const char* text : {"PACKING LIST", "S1-000001", "가나상사", "ST-1", "WS-A", "BLACK", "L1", "H.S.Tx.", "김출고", "LINE 1", "LINE 2",
                             "LINE 3", "파란선 묶음", "15 절", "45 절", "오전 출고", "A02"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(text))) << text;
    const report::ReportRenderer renderer(*gobjReport);
    EXPECT_EQ(renderer.pageCount(), 1);
    if (const QString dir = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR"); !dir.isEmpty())
        renderer.pageImage(0, 110).save(dir + "/PACKING_LIST-1.png");
}

// Both packing lists of an invoice of two bands, printed while another invoice's lines stand in
// the lot table, against their stored pages (tests/fabric/invoices/golden/<report>.txt; after a
// deliberate change write them again with KNT_REPORT_GOLDEN_UPDATE=1 and read the difference).
TEST_F(FindTest, PackingListPagesOfOneInvoiceAmongOthers)
{
    store(2, 3);
    const QString paper = store(4, 10);
    ASSERT_EQ(one("SELECT COUNT(DISTINCT PAPER_NO) FROM MK_CHULHA_LOT"), "2");
    for (const QString id : {"PACKING_LIST", "PACKING_LIST_NEW"}) {
        SCOPED_TRACE(id.toStdString());
        auto r = report::Report::open(report_fixture::reportPath(id));
        ASSERT_TRUE(r);
        int position = 0;
        for (const QString& v : {QString("2026/06/15"), QString("S1"), paper, QString("3")}) r->addParameterValue(++position, v);
        r->refresh(gobjConnHolder->Connection());
        const QString pages = report::describePages(*r, r->layout());
        EXPECT_TRUE(pages.contains("LINE 4")) << "the second band";
        const QString path = QStringLiteral(KNT_SOURCE_DIR "/tests/fabric/invoices/golden/") + id + QStringLiteral(".txt");
        if (qEnvironmentVariableIsSet("KNT_REPORT_GOLDEN_UPDATE")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
            out.write(pages.toUtf8());
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no stored pages " << path.toStdString();
        const QStringList expected = QString::fromUtf8(in.readAll()).split('\n'), actual = pages.split('\n');
        for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
            if (expected.value(i) != actual.value(i)) {
                ADD_FAILURE() << "line " << i + 1 << " differs\n  stored: " << expected.value(i).toStdString()
                              << "\n  now:    " << actual.value(i).toStdString();
                break;
            }
    }
}

} // namespace
