// KNTQ0305 as a user drives it: the lists and the reset, the production days required, the call
// text with its sixteen values (shift and work kind as sent), the lines of the rolls with a subtotal
// line per machine and the totals strip (an empty result, a machine given, groups that cut nothing,
// sums past a 16-bit counter), the header sort, the activation that queries again and the
// opener's boxes (a statement that cannot be opened: common/failed_open_test.cpp).
#include <QApplication>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "queries/production/KNTQ0305.h"
#include "queries/production/production_detail.h"
#include "queries/production/production_detail_fixture.h"
#include "queries/yarn/query_fixture.h"

namespace {

class KNTQ0305Screen : public queriestest::QueryScreen<queriestest::ProductionRolls, KNTQ0305> {
protected:
    KNTQ0305Screen() : QueryScreen("KNTQ0305") {}
    void SetUp() override
    {
        QueryScreen::SetUp();
        if (HasFatalFailure()) return;
        s->Form_Activate(); // as the shell activates a screen it opened
    }
    void TearDown() override
    {
        queries::registerProductionDetailProcedures(db::Registry::instance());
        QueryScreen::TearDown();
    }
    void days(const QString& from, const QString& to)
    {
        s->NOWDate->setText(from);
        s->NOWDate1->setText(to);
    }
    // The lines of SS: machine, work order, roll, lot, R.P.M, COUNT, cuts, kg, defects, worker,
    // corrector.
    QStringList lines() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f;
            for (int c : {1, 4, 6, 7, 8, 9, 10}) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    QStringList totals() const
    {
        QStringList f;
        for (int c = 1; c <= 5; ++c) f << s->SS1->GetText(c, s->SS1->MaxRows());
        return f;
    }
    // The procedure answers these rows (machine, roll, R.P.M, COUNT, cuts, kg, defects) and counts
    // its calls and keeps the last values.
    int calls = 0;
    QStringList sent;
    void answer(const std::vector<QStringList>& rows)
    {
        db::Registry::instance().addProcedure("KNTQ0305", [this, rows](db::ProcedureContext& ctx) {
            ++calls;
            sent.clear();
            for (std::size_t i = 0; i < 16; ++i) sent << QString::fromStdString(ctx.arg(i));
            std::vector<std::string> names;
            for (int i = 0; i < 14; ++i) names.push_back("F" + std::to_string(i));
            db::ResultSet rs(names);
            for (const QStringList& r : rows) {
                const QStringList f = {r[0], "WS", "2031/03/02", r[1], "L", r[2], r[3], r[4], r[5], r[6], "", "", "", ""};
                std::vector<db::Value> v;
                for (const QString& x : f) v.emplace_back(x.toStdString());
                rs.appendRow(v);
            }
            ctx.addResult(std::move(rs));
        });
    }
};

TEST_F(KNTQ0305Screen, ListsAndTheResetThatKeepsLotStructuresAndYarnKind)
{
    QStringList depts, shifts, groups;
    for (int i = 0; i < s->CBOTEAM_NAME->count(); ++i) depts << s->CBOTEAM_NAME->itemText(i);
    for (int i = 0; i < s->CBODN->count(); ++i) shifts << s->CBODN->itemText(i);
    for (int i = 0; i < s->CBOTG_NAME->count(); ++i) groups << s->CBOTG_NAME->itemText(i);
    EXPECT_EQ(depts, QStringList({"전체", "편직1과", "편직2과"})) << "in-house departments only";
    EXPECT_EQ(shifts, QStringList({"전체", "주간", "야간"}));
    EXPECT_EQ(groups, QStringList({"", "양면", "싱글"})) << "by their order";
    s->CBOTEAM_NAME->setListIndex(2);
    EXPECT_EQ(s->CBOTEAM_CODE->Text(), "2");

    // the conditions set, then the reset
    s->CBOTG_NAME->setListIndex(2);
    s->TXTLOT_NO->setText("LA");
    s->TXTTF_CODE->setText("01");
    s->TXTTF_NAME->setText("평직");
    s->TXTTFS_CODE->setText("001");
    s->TXTTFS_NAME->setText("싱글");
    s->TXTYARN_GUBUN->setText("SP");
    s->TxtCust_CODE->setText("0101");
    s->txtCust_NAME->setText("AAA");
    s->OPTSMP->setValue(true);
    s->CBODN->setListIndex(1);
    days("", "");
    press(BTN_INSERT);
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->NOWDate1->Text(), "2031/03/14");
    for (cText* b : {s->TxtCust_CODE, s->txtCust_NAME, s->TXTMACH_CODE, s->TXTPO_NO, s->TXTBUY_CODE, s->txtDIV_CODE})
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    for (ComboBox* c : {s->CBOTEAM_CODE, s->CBODN, s->CBOTG_CODE, s->CBOsTEAM_CODE}) EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_TRUE(s->OPTALL->Value());
    EXPECT_EQ(s->TXTLOT_NO->Text(), "LA");
    EXPECT_EQ(s->TXTTF_CODE->Text() + s->TXTTF_NAME->Text(), "01평직");
    EXPECT_EQ(s->TXTTFS_CODE->Text() + s->TXTTFS_NAME->Text(), "001싱글");
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "SP");
}

TEST_F(KNTQ0305Screen, ProductionDaysRequired)
{
    answer({{"1호", "R1", "20", "1000", "3", "20", "0"}});
    s->Data_Query();
    ASSERT_EQ(calls, 1);
    const QStringList before = lines();
    for (const auto& [from, to] : {std::pair{"", ""}, std::pair{"2031/03/01", ""}, std::pair{"", "2031/03/01"}}) {
        days(from, to);
        s->Data_Query();
        EXPECT_EQ(boxes(), QStringList{"생산일 누락|생산일을 입력하십시오."}) << from << "~" << to;
        EXPECT_EQ(lines(), before);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(KNTQ0305Screen, TheCallTextAndItsValues)
{
    const struct {
        const char* shift;
        OptionButton* KNTQ0305::*option;
        const char* shiftSent;
        const char* scopeSent;
    } cases[] = {
        {"", &KNTQ0305::OPTALL, "", ""},     {"전체", &KNTQ0305::OPTHAE, "", "1"}, {"주간", &KNTQ0305::OPTSMP, "D", "2"},
        {"야간", &KNTQ0305::OPTALL, "N", ""}, {"x", &KNTQ0305::OPTALL, "N", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KNTQ0305::fnShiftValue(c.shift), c.shiftSent) << c.shift;
        (s->*c.option)->setValue(true);
        EXPECT_EQ(s->fnScopeValue(), c.scopeSent);
    }
    // Every box in its place, trimmed, a quote doubled.
    days("2031/03/01", "2031/03/31 ");
    s->TxtCust_CODE->setText("0101");
    s->TXTMACH_CODE->setText("M01");
    s->CBODN->setListIndex(1);
    s->CBOTEAM_NAME->setListIndex(1);
    s->OPTHAE->setValue(true);
    s->CBOTG_NAME->setListIndex(2);
    s->TXTPO_NO->setText("P000000001");
    s->TXTBUY_CODE->setText("B1");
    s->txtDIV_CODE->setText("D1");
    s->TXTLOT_NO->setText("L'A");
    s->TXTTF_CODE->setText("01");
    s->TXTTFS_CODE->setText("001");
    s->TXTYARN_GUBUN->setText(" SP ");
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ0305 \r\n '2031/03/01', '2031/03/31', '0101', 'M01', 'D', '1', '1', 'TG1', "
                                    "'P000000001', '', 'B1', 'D1', 'L''A', '01', '001', 'SP'");
    answer({});
    s->Data_Query();
    EXPECT_EQ(sent, QStringList({"2031/03/01", "2031/03/31", "0101", "M01", "D", "1", "1", "TG1", "P000000001", "", "B1", "D1", "L'A",
                                 "01", "001", "SP"}));
}

TEST_F(KNTQ0305Screen, RollsPerMachineWithTheirSubtotalsAndTotals)
{
    const std::vector<QStringList> three = {{"1호", "R1", "20", "1000", "3", "20.25", "0.5"},
                                            {"1호", "R2", "22", "1100", "4", "21", "0"},
                                            {"2호", "R3", "18", "900", "0", "15.5", "1.25"},
                                            {"3호", "R4", "19", "950", "5", "1018", "0"}};
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        const char* machine;
        QStringList lines;
        QStringList totals;
    } cases[] = {
        {"three machines, each closed; R.P.M and COUNT per cut, a machine that cut nothing its plain sums",
         three,
         "",
         {"1호|R1|20.00|1000|3|20.25|0.5", "1호|R2|22.00|1100|4|21.00|0.0", "1호합계|1호합계|6.00|300|7|41.25|0.5",
          "2호|R3|18.00|900|0|15.50|1.3", "2호합계|2호합계|18.00|900||15.50|1.3", "3호|R4|19.00|950|5|1,018.00|0.0",
          "3호합계|3호합계|3.80|190|5|1,018.00|0.0"},
         {"합    계", "3,950", "12", "1,074.75", "1.8"}},
        {"a machine given: its group not closed",
         {three[0], three[1]},
         "M01",
         {"1호|R1|20.00|1000|3|20.25|0.5", "1호|R2|22.00|1100|4|21.00|0.0"},
         {"합    계", "2,100", "7", "41.25", ".5"}},
        // Weight and defects are number columns, zero shown "0.00" and "0.0"; R.P.M and the
        // strip are plain texts, zero as their patterns write it.
        {"nothing: one empty line and a subtotal of zero figures",
         {},
         "",
         {"||||||", "합계|합계|.00|||0.00|0.0"},
         {"합    계", "", "", ".00", ".0"}},
        {"nothing with a machine: the empty line alone", {}, "M01", {"||||||"}, {"합    계", "", "", ".00", ".0"}},
        {"sums past a 16-bit counter, exact",
         {{"1호", "R1", "1", "30000", "20000", "1", "0"}, {"1호", "R2", "1", "30001", "20001", "1", "0"}},
         "",
         {"1호|R1|1.00|30000|20000|1.00|0.0", "1호|R2|1.00|30001|20001|1.00|0.0", "1호합계|1호합계|.00|1|40,001|2.00|0.0"},
         {"합    계", "60,001", "40,001", "2.00", ".0"}},
    };
    for (const auto& c : cases) {
        answer(c.rows);
        s->TXTMACH_CODE->setText(c.machine);
        s->Data_Query();
        EXPECT_EQ(lines(), c.lines) << c.what;
        EXPECT_EQ(totals(), c.totals) << c.what;
        if (c.rows.empty()) {
            // The empty line is no roll: it keeps the height a new line gets, not one fitted to
            // its empty cells.
            const double shown = s->SS->RowHeight(1);
            s->SS->setMaxRows(s->SS->MaxRows() + 1);
            EXPECT_EQ(shown, s->SS->RowHeight(s->SS->MaxRows())) << c.what;
        }
    }
    EXPECT_FALSE(gbQueryBusy);
}

TEST_F(KNTQ0305Screen, TheProceduresRollsThroughTheBoxes)
{
    days("2031/03/01", "2031/03/31");
    const struct {
        const char* what;
        std::function<void()> set;
        QStringList rolls;
    } cases[] = {
        {"all", [] {}, {"R1", "R2", "R5", "R3", "R4"}},
        {"night shift", [this] { s->CBODN->setListIndex(2); }, {"R5", "R3"}},
        {"samples", [this] { s->OPTSMP->setValue(true); }, {"R5"}},
        {"department 2", [this] { s->CBOTEAM_NAME->setListIndex(2); }, {"R4"}},
        {"the customer chosen between two of one name",
         [this] {
             dialogs.answerFinderByCode("0102");
             key(s->txtCust_NAME, vbKeyF9);
         },
         {"R3"}},
    };
    for (const auto& c : cases) {
        press(BTN_INSERT);
        days("2031/03/01", "2031/03/31");
        c.set();
        s->Data_Query();
        QStringList rolls;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (!s->SS->GetText(1, r).endsWith("합계")) rolls << s->SS->GetText(4, r);
        EXPECT_EQ(rolls, c.rolls) << c.what;
    }
}

TEST_F(KNTQ0305Screen, ActivationQueriesWhileBothDaysHoldTextAndTheOpenersBoxesTakePart)
{
    answer({{"2호", "R4", "19", "950", "5", "18", "0"}});
    // opened from the menu: reset, no query; Query, Insert and Exit offered
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    // a return to the screen queries again
    s->Form_Activate();
    EXPECT_EQ(calls, 1);
    // an opener writes the day, the machine code and then a name two machines share: the code
    // stays, the boxes it leaves alone take part
    s->TXTLOT_NO->setText("LA");
    s->TXTMACH_NAME->setText("");
    days("2031/03/03", "2031/03/03");
    s->TXTMACH_CODE->setText("M03");
    s->TXTMACH_NAME->setText("2호");
    s->CBODN->setText("주간");
    s->Form_Activate();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sent.mid(0, 5), QStringList({"2031/03/03", "2031/03/03", "", "M03", "D"}));
    EXPECT_EQ(sent.value(12), "LA");
    // a day emptied: the activation resets
    days("", "2031/03/03");
    s->Form_Activate();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->TXTMACH_CODE->Text(), "");
}

TEST_F(KNTQ0305Screen, TheHeaderClickSorts)
{
    EXPECT_EQ(s->SS->UserColAction(), 0);
    s->SS->Click(3, 2);
    EXPECT_EQ(s->SS->UserColAction(), 0);
    s->SS->Click(3, 0);
    EXPECT_EQ(s->SS->UserColAction(), ss::UserColActionSort);
}

} // namespace
