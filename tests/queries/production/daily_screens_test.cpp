// KNTQ0304 and KNTQ0306 as a user drives them over the fixture's day: the lists and defaults,
// the typed lists, the query and its grids with the average, shift, subtotal and total rows, the
// date refused, a call that cannot be opened, the children re-checked under a new fabric group,
// the header sort, the double-clicks into the detail and the requirement log, and the log opened
// by the knitting status screens with their conditions.
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "controls/keycodes.h"
#include "db/registry.h"
#include "gridtools/grid_test_support.h"
#include "queries/production/KNTQ0304.h"
#include "queries/production/KNTQ0305.h"
#include "queries/production/KNTQ0306.h"
#include "queries/production/daily_production.h"
#include "queries/production/daily_production_fixture.h"
#include "queries/production/production_detail.h"

namespace {

// Reads the list entries themselves, not the chosen one, so the order and a blank first entry show
// up in the comparison.
QStringList items(const ComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
    return out;
}

// A screen the double-click fills, its boxes found by name: it records what it held as it came
// to the front. Stands in for the target while that screen is not registered.
struct Target : Screen {
    // Builds a bare screen that has just the named controls, each owned by the screen as its
    // parent. The lists are editable so that a text which is not among their entries can still be
    // written into them.
    Target(const char* id, const std::vector<const char*>& boxes, const std::vector<const char*>& lists)
        : Screen(QString::fromLatin1(id))
    {
        for (const char* name : boxes) (new cText(this))->setObjectName(QString::fromLatin1(name));
        for (const char* name : lists) {
            auto* c = new ComboBox(this);
            c->setEditable(true);
            c->setObjectName(QString::fromLatin1(name));
        }
        for (const char* name : {"OPTALL", "OPTHAE", "OPTSMP"}) (new OptionButton(this))->setObjectName(QString::fromLatin1(name));
    }
    // The kind of control decides how it is read: a list by its text, an option button as "1" or
    // "0", and whatever is left is taken for a text box without a check. So `name` must be one
    // that the constructor created.
    QString text(const char* name) const
    {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* c = qobject_cast<ComboBox*>(w)) return c->Text();
        if (auto* o = qobject_cast<OptionButton*>(w)) return o->Value() ? "1" : "0";
        return static_cast<cText*>(w)->Text();
    }
};

// Common ground for tests that drive one screen S over the fixture's day. SetUp registers the
// screen if needed and opens it into `s`; TearDown takes back the registrations made here and
// restores the procedures a test replaced.
template <class S>
class DailyScreen : public queriestest::DailyProduction {
protected:
    explicit DailyScreen(const char* id) : id_(QString::fromLatin1(id)) {}
    S* s = nullptr;
    // Set by a test before it provokes the standard error box; TearDown then leaves out the base
    // class's TearDown and checks the dialogs itself.
    bool errorsExpected = false;
    void SetUp() override
    {
        DailyProduction::SetUp();
        if (HasFatalFailure()) return;
        // A screen that is registered already is used as it is. registered_ remembers whether this
        // fixture added it, so that TearDown removes no registration but its own.
        if (!isScreenRegistered(id_)) {
            registerScreen(id_, [] { return new S; });
            registered_ = true;
        }
        s = open<S>(id_);
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override
    {
        // Tests swap procedures for lambdas that count calls through a reference to a local
        // variable or that throw. Registering the real ones again keeps those out of the next
        // test, where the local variable no longer exists.
        queries::registerDailyProductionProcedures(db::Registry::instance());
        for (const QString& id : targets_) {
            if (Screen* t = fnScreenInstance(id)) t->Unload();
            unregisterScreen(id);
        }
        if (registered_) unregisterScreen(id_);
        // A test that showed the standard error box on purpose checks it itself.
        if (errorsExpected) EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        else DailyProduction::TearDown();
    }
    // The stand-in for `id`, when no screen of that id is registered; false when one is.
    bool standIn(const char* id, std::initializer_list<const char*> boxes, std::initializer_list<const char*> lists)
    {
        const QString name = QString::fromLatin1(id);
        if (isScreenRegistered(name)) return false;
        // The names are copied into vectors because the arrays behind the initializer lists end
        // with this call, while the factory runs later. `id` is kept as a bare pointer, so it has
        // to be a string literal.
        registerScreen(name, [id, b = std::vector<const char*>(boxes), l = std::vector<const char*>(lists)] {
            return new Target(id, b, l);
        });
        this->shell_->grant(name, "1111");
        targets_ << name;
        return true;
    }
    // Calls the box's key handler directly, without sending an event, so neither focus nor an
    // event loop plays a part.
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    // Grid rows as the texts of `cols` joined by "|".
    static QStringList grid(fpSpread* ss, std::initializer_list<int> cols)
    {
        // Rows and columns count from 1 here, while the cells of the row functions count from 0:
        // grid column 9 is cell 8. An empty row read over three columns gives "||".
        QStringList out;
        for (int r = 1; r <= ss->MaxRows(); ++r) {
            QStringList f;
            for (int c : cols) f << ss->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    // The colour is read through the grid's current cell, so this moves Col and Row and leaves
    // them there.
    static QColor back(fpSpread* ss, int col, int row)
    {
        ss->Col = col;
        ss->Row = row;
        return ss->BackColor();
    }

private:
    QString id_;
    bool registered_ = false;
    QStringList targets_;
};

class DailyLines : public DailyScreen<KNTQ0304> {
protected:
    DailyLines() : DailyScreen("KNTQ0304") {}
    void query(const QString& day)
    {
        // Replaces the date and presses the query button; the other conditions stay as the test
        // left them.
        s->NOWDate->setText(day);
        press(BTN_QUERY);
    }
};

TEST_F(DailyLines, DefaultsListsAndTypedLists)
{
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(items(s->CBOTEAM_NAME), QStringList({"전체", "편직1과", "편직2과"})) << "the in-house departments";
    EXPECT_EQ(items(s->CBOTEAM_CODE), QStringList({"", "1", "2"}));
    EXPECT_EQ(items(s->CBOTG_NAME), QStringList({"전체", "양면", "싱글"}));
    EXPECT_EQ(items(s->CBODN), QStringList({"전체", "주간", "야간"}));
    EXPECT_EQ(s->CBODN->ListIndex(), 0);
    EXPECT_EQ(s->CBOsTEAM_NAME->List(0), "") << "a blank sales team first";
    EXPECT_TRUE(s->OPTALL->Value());
    EXPECT_EQ(s->chkAVG->Value(), 1);

    // A name counts when the whole of it matches, after trimming: " 편직1과 " gives 1, while the part
    // 편직 gives nothing. 전체 is in the list, but its code is empty, so it leaves the condition open.
    const struct {
        const char* typed;
        const char* code;
    } typed[] = {{"편직2과", "2"}, {"편직", ""}, {" 편직1과 ", "1"}, {"외주", ""}, {"전체", ""}};
    for (const auto& t : typed) {
        s->CBOTEAM_NAME->setText(QString::fromUtf8(t.typed));
        EXPECT_EQ(s->CBOTEAM_CODE->Text(), t.code) << t.typed;
        EXPECT_EQ(s->CBOTEAM_NAME->Text(), QString::fromUtf8(t.typed)) << "the typed text stays";
    }
    s->CBOTG_NAME->setText("싱글");
    EXPECT_EQ(s->CBOTG_CODE->Text(), "TG1");
    s->CBOTG_NAME->setText("싱");
    EXPECT_EQ(s->CBOTG_CODE->Text(), "") << "a part of a name is no fabric group";

    // The reset keeps the fabric group and the average box.
    s->CBOTG_NAME->setListIndex(2);
    // Average box, fabric group and shift are all moved off their defaults first, so that what the
    // reset keeps can be told from what it restores.
    s->chkAVG->setValue(0);
    s->CBODN->setListIndex(2);
    s->Data_Insert();
    EXPECT_EQ(s->CBOTG_CODE->Text(), "TG1");
    EXPECT_EQ(s->chkAVG->Value(), 0);
    EXPECT_EQ(s->CBODN->ListIndex(), 0);
    EXPECT_EQ(s->CBOTEAM_CODE->ListIndex(), -1);
}

// Runs from the screen's button through both procedures to the cells as shown, so the figures
// differ from the procedures' own in their decimals and separators.
TEST_F(DailyLines, QueryFillsBothGrids)
{
    query("2031/03/02");
    EXPECT_EQ(boxes(), QStringList());
    // The average groups go by machine name, so M02 and M03, both 2호, share one row: R.P.M (18 +
    // 19 + 22) / 3 = 19.7, counter 2650 / 3 = 883, target 58 / 2 cuts = 29.00, production 23.5 / 2
    // = 11.75.
    EXPECT_EQ(grid(s->SS, {1, 2, 8, 9, 10, 11, 12, 13}),
              QStringList({"M01|1호|주|2|20.5|1000|60.00|41.25", "M01|1호|주|1|21.0|1100|50.00|30.00",
                           "1호평균|1호평균|1호평균|3|20.8|1050|36.67|23.75", "M02|2호|야|1|18.0|900|10.00|15.50",
                           "M03|2호|주|1|19.0|950|8.00|8.00", "M03|2호|야|0|22.0|800|40.00|0.00",
                           "2호평균|2호평균|2호평균|2|19.7|883|29.00|11.75"}))
        << "the averages as their columns show the lines: R.P.M with one decimal";
    EXPECT_EQ(back(s->SS, 2, 3), QColor(240, 240, 240)) << "the average row from column 2";
    EXPECT_NE(back(s->SS, 2, 2), QColor(240, 240, 240));
    // The total leaves the machine count and the averages blank and adds the rest, such as the
    // targets 118 + 50 = 168.
    EXPECT_EQ(grid(s->SS1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              QStringList({"주간|2|20.2|1,017|4,150|118.00|4|79.25|38.75|1.50", "야간|2|20.0|850|900|50.00|1|15.50|40.00|1.20",
                           "합 계|||||168.00|5|94.75|78.75|2.70"}));
    EXPECT_DOUBLE_EQ(s->SS1->RowHeight(1), s->SS1->MaxTextRowHeight(1) + 3) << "a shift row fitted to its text";
    EXPECT_DOUBLE_EQ(s->SS1->RowHeight(3), s->SS1->RowHeight(-1)) << "the total row keeps the grid's height";

    s->chkAVG->setValue(0);
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 5) << "no average rows";

    // The average box is still off from the step before, so a day without lines shows one empty
    // row and no 평균 row.
    query("2031/04/01");
    EXPECT_EQ(grid(s->SS, {1, 2, 9}), QStringList({"||"}));
    EXPECT_EQ(grid(s->SS1, {1, 6}), QStringList({"|"})) << "one empty row, no total";
}

TEST_F(DailyLines, DateRefusedAndAFailedCall)
{
    // Fills the grids first, with five lines and two averages, so that the 7 rows checked below
    // can only be the ones from before the refusal.
    query("2031/03/02");
    s->NOWDate->setText("");
    press(BTN_QUERY);
    EXPECT_EQ(boxes(), QStringList({"생산일 누락|생산일을 입력하십시오."}));
    EXPECT_EQ(s->SS->MaxRows(), 7) << "the grids kept";

    // Has to be set before the failing query, since a failed assertion further down would leave
    // the test early and TearDown would then treat the expected box as a problem.
    errorsExpected = true;
    ASSERT_TRUE(exec("DROP TABLE MK_DAYMAKE_MAIN"));
    query("2031/03/02");
    // One box is expected although the refusal above showed one too, so boxes() has to hand over
    // what it returns and not keep it. Just the title is compared, because the rest is the
    // database's message.
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    EXPECT_EQ(fnScreenInstance("KNTQ0304"), s) << "the screen stays";
    EXPECT_EQ(s->SS->MaxRows(), 7);
}

TEST_F(DailyLines, AFailedShiftCallLeavesNoShiftsOfAnotherDay)
{
    query("2031/03/02");
    ASSERT_EQ(s->SS1->MaxRows(), 3);
    errorsExpected = true;
    // Makes the shift procedure alone fail. The line procedure still succeeds, so the screen is
    // caught halfway: one grid has the new day, the other has no result.
    db::Registry::instance().addProcedure("KNTQ0304_1", [](db::ProcedureContext&) { throw db::ProcedureError("NO_SUCH_SHIFT_TABLE"); });
    query("2031/04/01");
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    // The lines were replaced before the failure: an empty row and, with the average box on, the
    // average of nothing. The shifts have to be emptied as well, or 2031/03/02's figures would
    // stand beside another day.
    EXPECT_EQ(grid(s->SS, {1, 2, 9}), QStringList({"||", "평균|평균|"})) << "the lines of the day asked for";
    EXPECT_EQ(grid(s->SS1, {1, 6}), QStringList({"|"})) << "no shift of the day before beside them";
}

TEST_F(DailyLines, FabricGroupRechecksTheStructures)
{
    s->CBOTG_NAME->setListIndex(2); // 싱글, TG1
    s->TXTTF_NAME->setText("평직");
    // Return in a name box looks up the code for the typed name. The structure is settled before
    // the sub-structure.
    key(s->TXTTF_NAME, vbKeyReturn);
    EXPECT_EQ(s->TXTTF_CODE->Text(), "01");
    s->TXTTFS_NAME->setText("평직 소");
    key(s->TXTTFS_NAME, vbKeyReturn);
    EXPECT_EQ(s->TXTTFS_CODE->Text(), "001");
    s->CBOTG_NAME->setListIndex(1); // 양면: neither is its own
    // Names and codes have to go together: a code left behind would still filter the query
    // although the screen shows no name for it.
    EXPECT_EQ(QStringList({s->TXTTF_CODE->Text(), s->TXTTF_NAME->Text(), s->TXTTFS_CODE->Text(), s->TXTTFS_NAME->Text()}),
              QStringList({"", "", "", ""}));
    s->Data_Insert();
    EXPECT_EQ(s->TXTTF_NAME->Text(), "");
}

TEST_F(DailyLines, HeaderSortAndTheDoubleClickIntoTheDetail)
{
    int calls = 0;
    // A copy, not the pointer: addProcedure replaces the registry's entry, and the wrapper below
    // needs the first procedure to pass its calls on to.
    const db::Procedure original = *db::Registry::instance().procedure("KNTQ0305");
    db::Registry::instance().addProcedure("KNTQ0305", [&calls, original](db::ProcedureContext& ctx) {
        ++calls;
        original(ctx);
    });
    shell_->grant("KNTQ0305", "1111");
    // Main work drops the sample line, so the grid has six rows and row 5 is M03's night line. The
    // option and the yarn kind are also looked for on the detail screen afterwards.
    s->OPTHAE->setValue(true);
    s->TXTYARN_GUBUN->setText("C");
    query("2031/03/02");
    ASSERT_EQ(grid(s->SS, {1}), QStringList({"M01", "M01", "1호평균", "M02", "M03", "2호평균"}));
    // Click takes the column and then the row, and row 0 is the header. A click on data must not
    // switch sorting on; the header's click at the end does.
    s->SS->Click(3, 2);
    EXPECT_EQ(s->SS->UserColAction(), ss::UserColActionDefault) << "a data row's click leaves the sort";
    // Nothing for the header, an average row or beyond the rows.
    for (int row : {0, 3, 99}) {
        s->SS->DblClick(2, row);
        EXPECT_EQ(fnScreenInstance("KNTQ0305"), nullptr) << row;
    }
    s->SS->DblClick(2, 1);
    auto* t = dynamic_cast<KNTQ0305*>(fnScreenInstance("KNTQ0305"));
    ASSERT_TRUE(t);
    // Reads the boxes anew at each call, so it can be used again after a second double-click has
    // refilled the same screen.
    const auto handed = [t] {
        return QStringList({t->NOWDate->Text(), t->NOWDate1->Text(), t->TxtCust_CODE->Text(), t->CBOTEAM_NAME->Text(),
                            t->TXTMACH_CODE->Text(), t->TXTMACH_NAME->Text(), t->OPTHAE->Value() ? "본작업" : "?",
                            t->TXTYARN_GUBUN->Text(), t->CBODN->Text()});
    };
    EXPECT_EQ(handed(), QStringList({"2031/03/02", "2031/03/02", "", "전체", "M01", "1호", "본작업", "C", "주간"}));
    EXPECT_EQ(calls, 1) << "the detail queries as it comes to the front";
    // Goes back to the list first, because the detail queries when it comes to the front and has
    // to be behind for that to happen again.
    s->SetFocus();
    // Row 5 is M03, whose name 2호 is also M02's. A look-up by name could settle on the wrong
    // machine, so the code has to survive the name being filled in.
    s->SS->DblClick(2, 5);
    EXPECT_EQ(handed().mid(4, 2), QStringList({"M03", "2호"})) << "the machine kept beside another of its name";
    EXPECT_EQ(t->CBODN->Text(), "야간");
    EXPECT_EQ(calls, 2);
    s->SetFocus();
    // The grid keeps its rows when the date box is cleared, so the row can still be
    // double-clicked, now with no date to hand over.
    s->NOWDate->setText("");
    s->SS->DblClick(2, 1);
    EXPECT_EQ(calls, 2) << "a cleared date: the detail resets instead of querying";
    EXPECT_EQ(t->NOWDate->Text() + "-" + t->NOWDate1->Text(), "2031/03/14-2031/03/14") << "its reset's days";
    t->Unload();
    // TearDown restores the daily procedures but not the detail's. Without this call the registry
    // would keep a wrapper that refers to `calls` after this test has ended.
    queries::registerProductionDetailProcedures(db::Registry::instance());
    s->SetFocus();
    s->SS->Click(3, 0);
    EXPECT_EQ(s->SS->UserColAction(), ss::UserColActionSort);
}

class DailyLog : public DailyScreen<KNTQ0306> {
protected:
    DailyLog() : DailyScreen("KNTQ0306") {}
};

TEST_F(DailyLog, DefaultsAndTheQuery)
{
    EXPECT_EQ(items(s->CBOTG_NAME), QStringList({"전품목", "양면", "싱글"}));
    EXPECT_EQ(s->CBOTG_NAME->ListIndex(), -1);
    EXPECT_EQ(s->CBOsTEAM_NAME->List(0), "");
    // The two number boxes are joined, so an empty result means that both are empty.
    EXPECT_EQ(s->txtCHIM_CNT->Text() + s->TXTMACH_INCH->Text(), "");
    s->NOWDate->setText("2031/03/02");
    press(BTN_QUERY);
    EXPECT_EQ(boxes(), QStringList());
    // Rows 3 and 5 close the customers and row 6 closes the list. AAA's month stays 49.25, as its
    // two rows repeat one customer figure, and the total adds one figure per customer: 49.25 +
    // 45.50 = 94.75.
    EXPECT_EQ(grid(s->SS, {2, 3, 7, 8, 9, 10, 11, 12, 13}),
              QStringList({"AAA|ST-1|1호|2|41.25|41.25|49.25|0101|P000000001", "AAA|샘플|2호|1|8.00|8.00|49.25|0101|P000000003",
                           "AAA합계|AAA합계|AAA합계|3|49.25|49.25|49.25||", "BBB|ST-2|1호,2호|2|45.50|45.50|45.50|0102|P000000002",
                           "BBB합계|BBB합계|BBB합계|2|45.50|45.50|45.50||", "합 계|합 계|합 계|5|94.75|94.75|94.75||"}));
    // Subtotals and the total have different greys, and the total is coloured from column 1.
    EXPECT_EQ(back(s->SS, 2, 3), QColor(240, 240, 240));
    EXPECT_EQ(back(s->SS, 1, 6), QColor(230, 230, 230));
    for (int r : {3, 5, 6}) EXPECT_DOUBLE_EQ(s->SS->RowHeight(r), s->SS->RowHeight(-1)) << "a subtotal or the total, row " << r;
    EXPECT_DOUBLE_EQ(s->SS->RowHeight(1), s->SS->MaxTextRowHeight(1) + 3) << "a line fitted to its text";
    s->NOWDate->setText("2031/04/01");
    press(BTN_QUERY);
    EXPECT_EQ(grid(s->SS, {2, 8, 9}), QStringList({"||", "합계|0|.00", "합 계|0|.00"}));
}

TEST_F(DailyLog, OpenedWithConditionsQueriesOnce)
{
    int calls = 0;
    const db::Procedure original = *db::Registry::instance().procedure("KNTQ0306");
    // Counts the calls and passes them on, so the grid still fills with real rows.
    db::Registry::instance().addProcedure("KNTQ0306", [&calls, original](db::ProcedureContext& ctx) {
        ++calls;
        original(ctx);
    });
    // Finds the box by its object name and sets its text, as another screen would from outside.
    // The name must exist, since the result of the look-up is used without a check.
    const auto write = [this](const char* name, const QString& v) {
        QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* c = qobject_cast<ComboBox*>(w)) c->setText(v);
        else static_cast<controls::LineBox*>(w)->setText(v);
    };
    // As the knitting status screens write them.
    write("NOWDate", "2031/03/02");
    write("TxtCust_CODE", "0102");
    write("CBOTG_CODE", "TG2");
    write("TXTTF_CODE", "02");
    write("TXTTFS_CODE", "002");
    write("TXTBUY_CODE", "B1");
    write("txtCHIM_CNT", "1800");
    write("TXTYARN_GUBUN", "CT");
    write("TXTMACH_INCH", "34");
    // Only codes were written above, so the names must have been filled in by the boxes reacting
    // to their codes.
    EXPECT_EQ(QStringList({s->txtCust_NAME->Text(), s->CBOTG_NAME->Text(), s->TXTTF_NAME->Text(), s->TXTTFS_NAME->Text(),
                           s->TXTBUY_NAME->Text()}),
              QStringList({"BBB", "양면", "립", "립 소", "NIKE"}))
        << "the codes show their names";
    // Brought to the front from another screen, as the status screens do.
    const auto fromElsewhere = [this] {
        standIn("KNTX0001", {}, {});
        fnScreenLoad("KNTX0001")->SetFocus();
        s->SetFocus();
    };
    // The Tag tells the screen who opened it. It has to be set before the screen comes to the
    // front, as that is when it is read, and it is emptied after the query, which is why the next
    // return does not query again.
    s->Tag = "KNTQ0115";
    fromElsewhere();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s->Tag.isEmpty());
    // All conditions count together: 34 inches and 1800 needles leave M02 of the two machines that
    // ran ST-2, hence 2호 and one cut.
    EXPECT_EQ(grid(s->SS, {3, 7, 8}), QStringList({"ST-2|2호|1", "BBB합계|BBB합계|1", "합 계|합 계|1"}));
    fromElsewhere();
    EXPECT_EQ(calls, 1) << "a later return does not query";
    s->Tag = "KNTQ0999";
    fromElsewhere();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->Tag, "KNTQ0999") << "another Tag stays";

    // A code that is not in the list must clear both lists, or the name of the group chosen before
    // would stay on show.
    write("CBOTG_CODE", "TG9");
    EXPECT_EQ(s->CBOTG_CODE->ListIndex(), -1) << "a code that is no fabric group's selects none";
    EXPECT_EQ(s->CBOTG_NAME->ListIndex(), -1);
    s->Data_Insert();
    EXPECT_EQ(QStringList({s->txtCust_NAME->Text(), s->TXTTF_NAME->Text(), s->TXTBUY_NAME->Text()}), QStringList({"", "", ""}))
        << "the reset empties the names through their codes";
}

TEST_F(DailyLog, DoubleClickOpensTheRequirementLog)
{
    // A stand-in keeps what it was handed; the registered log queries on it once and empties its
    // Tag (its own tests follow a subtotal row's empty codes on to the open-conditions question).
    const bool standing = standIn("KNTQ0107_2", {"NOWDate", "TxtCust_CODE", "TXTPO_NO"}, {});
    if (!standing) shell_->grant(QStringLiteral("KNTQ0107_2"), "1111");
    s->NOWDate->setText("2031/03/02");
    press(BTN_QUERY);
    // Row 2 is customer 0101's sample line, which has a PO and must still open nothing.
    for (int row : {0, 2}) {
        s->SS->DblClick(3, row);
        EXPECT_EQ(fnScreenInstance("KNTQ0107_2"), nullptr) << "the header and a sample style open nothing";
    }
    // This fixture has no combinations for the log: its query tells so.
    std::vector<BoxSeen> seen;
    // The answer is arranged before the double-click, because the message appears while DblClick
    // is still running.
    if (!standing) answerBox(dialogs, 1, &seen);
    s->SS->DblClick(3, 1);
    if (!standing) {
        ASSERT_EQ(seen.size(), 1u) << "the log queries on what it was handed";
        EXPECT_EQ(seen[0].title.trimmed(), "조회된 데이타가 없습니다.") << seen[0].title.toStdString();
    }
    Screen* t = fnScreenInstance("KNTQ0107_2");
    ASSERT_TRUE(t);
    // `t` is captured by value and the boxes are looked up at each call, so the second
    // double-click's values can be read the same way.
    const auto text = [t](const char* name) { return t->findChild<controls::LineBox*>(QString::fromLatin1(name))->Text(); };
    EXPECT_EQ(QStringList({text("NOWDate"), text("TxtCust_CODE"), text("TXTPO_NO"), t->Tag}),
              QStringList({"2031/03/02", "0101", "P000000001", standing ? "KNTQ0306" : ""}));
    if (!standing) {
        t->Unload();
        return;
    }
    // The log is in front after the first double-click; the list takes the focus again before row
    // 3, customer AAA's subtotal, is tried.
    s->SetFocus();
    s->SS->DblClick(3, 3);
    EXPECT_EQ(QStringList({text("TxtCust_CODE"), text("TXTPO_NO")}), QStringList({"", ""})) << "a subtotal row";
}

// Tab goes through each daily production screen's shown conditions as they read, row by row,
// the boxes the three share among each screen's own.
class ProductionConditionTabs : public queriestest::DailyProduction {
protected:
    // Opens the screen S and returns the names of its tab stops in order, beginning with NOWDate.
    // An empty list means that the screen did not open.
    template <class S>
    QStringList stops(const char* id)
    {
        const QString name = QString::fromLatin1(id);
        if (!isScreenRegistered(name)) registerScreen(name, [] { return new S; });
        auto* s = open<S>(name);
        if (!s) return {};
        QStringList out;
        // Qt's focus chain is a ring, so the walk ends on coming back to NOWDate. The limit of 40
        // names guards against a chain that never does.
        for (QWidget* w = s->NOWDate->nextInFocusChain(); w && w != s->NOWDate && out.size() < 40; w = w->nextInFocusChain()) {
            // The chain also holds widgets that Tab passes over, and those outside the condition
            // panel; the tests are Tab focus, visibility within the screen, being enabled and
            // lying inside xPanel1.
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(s) || !w->isEnabled() || !s->xPanel1->isAncestorOf(w)) continue;
            // An editable list's own line stands for the list.
            QWidget* named = w;
            while (named->objectName().isEmpty() && named->parentWidget()) named = named->parentWidget();
            // A control made of several widgets leads to the same named parent more than once in a
            // row, so a repeated name is entered once.
            if (out.isEmpty() || out.last() != named->objectName()) out << named->objectName();
        }
        s->Unload();
        return QStringList{QStringLiteral("NOWDate")} + out;
    }
};

TEST_F(ProductionConditionTabs, RowByRowOnEachScreen)
{
    const struct {
        const char* screen;
        // A pointer to the member template's instance for one screen type, so that a table of
        // plain rows can cover three different classes.
        QStringList (ProductionConditionTabs::*stops)(const char*);
        QStringList order;
    } cases[] = {
        {"KNTQ0304", &ProductionConditionTabs::stops<KNTQ0304>,
         {"NOWDate", "txtCust_NAME", "CBOTEAM_NAME", "CBOsTEAM_NAME", "OPTALL", "OPTHAE", "OPTSMP", "chkAVG", "CBOTG_NAME",
          "TXTBUY_NAME", "TXTDIV_NAME", "CBODN", "TXTSTYLE_NO", "TXTTF_NAME", "TXTTFS_NAME", "TXTYARN_GUBUN"}},
        {"KNTQ0305", &ProductionConditionTabs::stops<KNTQ0305>,
         {"NOWDate", "NOWDate1", "CBOTEAM_NAME", "TXTMACH_NAME", "CBODN", "txtCust_NAME", "TXTSTYLE_NO", "TXTLOT_NO", "OPTALL",
          "OPTHAE", "OPTSMP", "CBOTG_NAME", "CBOsTEAM_NAME", "TXTBUY_NAME", "txtDIV_NAME", "TXTTF_NAME", "TXTTFS_NAME",
          "TXTYARN_GUBUN"}},
        {"KNTQ0306", &ProductionConditionTabs::stops<KNTQ0306>,
         {"NOWDate", "txtCust_NAME", "TXTMACH_INCH", "txtCHIM_CNT", "CBOTG_NAME", "OPTALL", "OPTHAE", "OPTSMP", "CBOsTEAM_NAME",
          "TXTBUY_NAME", "TXTDIV_NAME", "TXTSTYLE_NO", "TxtCombo", "TXTTF_NAME", "TXTTFS_NAME", "TXTYARN_GUBUN"}},
    };
    for (const auto& c : cases) {
        // Puts the screen's name into failure messages, including those raised inside stops().
        SCOPED_TRACE(c.screen);
        EXPECT_EQ((this->*c.stops)(c.screen), c.order);
    }
}

} // namespace
