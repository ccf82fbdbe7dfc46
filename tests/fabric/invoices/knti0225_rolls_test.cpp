// The hand-entry shipment screen's rolls, save, find, delete and packing list: weights typed in
// tenths, the totals and the cursor, the machine lookup, the save's questions (all before the
// writer's transaction) and what it stores, reading an invoice back, the delete of the day and
// the print's checks and parameters.
#include "fabric/invoices/knti0225_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/area_checks.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "fabric/invoices/roll_grid.h"
#include "gridtools/progress_box.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "platform/settings.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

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
        if (!l.bad) EXPECT_EQ(sum.cents, l.cents) << l.rolls.join(',');
    }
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

} // namespace
