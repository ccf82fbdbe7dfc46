// The grid shapes of the master screen cycle on the common codes: a group header with its codes in
// a grid, a list of the group's codes with one code in a form, and the groups alone in a grid.
#include "data_fixture.h"
#include "master_cycle_support.h"

#include <QVBoxLayout>

#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/boxes/text_box.h"
#include "data/master_cycle/master_grid_screens.h"
#include "data/sql_text.h"
#include "gridtools/progress_box.h"

namespace {

using platform::ID_CANCEL;
using platform::ID_OK;

template <class Base>
class GroupScreen : public Base {
public:
    // `this->` is needed for mGrid because the base depends on the template parameter, and a plain
    // name would not be looked up there. The base gets only a pointer to the grid, which is a
    // member here and is already gone when the base destructor runs.
    explicit GroupScreen(const char* id, const char* table) : Base(id, table)
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{&upmugu, &bulru, &name, &grid}) layout->addWidget(w);
        this->mGrid = &grid;
    }
    cText upmugu, bulru, name;
    sSpread grid;
};

// Header TCF01 (area, group, name), the group's codes of TCF011 in the grid.
class HeaderScreen : public GroupScreen<HeaderGridScreen> {
public:
    HeaderScreen() : GroupScreen("KNTI9931", "TCF01")
    {
        P.gridTable = "TCF011";
        P.gridOrder = "TCF011.CLASS_CODE";
        // Counts the form fields from 0 in the order sbForm_FieldInit adds them, so 1 is
        // BULRU_CODE. Adding a field before it means changing this number. The scope fixes the
        // area, which leaves the group as the one key that moves.
        P.keyField = 1;
        P.scope = "TCF01.UPMUGU_CODE = '30'";
    }

protected:
    void sbForm_FieldInit() override
    {
        sbForm_AddField(mFields, &upmugu, "UPMUGU_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &bulru, "BULRU_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &name, "BULRU_NAME", FLD_DISPLAY, miFieldCnt);
    }
    void sbSS_ColumnInit() override
    {
        // Grid columns count from 1 in the order added, so the code is column 1 and the name
        // column 2; column 0 holds the row's letter (U, D or I). The tests address cells as
        // (column, row).
        sbSS_AddColumn(mColumns, grid, "CLASS_CODE", "코드", "C", "", 6, 3, 0, FLD_KEY, miColCnt);
        sbSS_AddColumn(mColumns, grid, "CLASS_NAME", "코드명", "C", "", 20, 28, 0, 0, miColCnt);
    }
    // Built from the box at each call, so the rows follow the group shown: 15 gives BULRU_CODE =
    // '15'. The fixed '30' has to agree with the scope and with the default set below.
    QString fnGridCondition() const override
    {
        return "TCF011.UPMUGU_CODE = '30' and TCF011.BULRU_CODE = " + fnSqlStr(bulru.Text().trimmed());
    }
    void sbSetDefaults() override { upmugu.setText("30"); }
};

// The codes of group 30/15 listed; one code in the form.
class ListScreen : public GroupScreen<ListRecordScreen> {
public:
    ListScreen() : GroupScreen("KNTI9932", "TCF011")
    {
        P.gridTable = "TCF011";
        P.gridOrder = "TCF011.CLASS_CODE";
        // Field 2 is CLASS_CODE. The scope pins the two keys before it, so the code alone tells
        // the records apart. Form and grid work on the same table here.
        P.keyField = 2;
        P.scope = "TCF011.UPMUGU_CODE = '30' and TCF011.BULRU_CODE = '15'";
    }

protected:
    void sbForm_FieldInit() override
    {
        sbForm_AddField(mFields, &upmugu, "UPMUGU_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &bulru, "BULRU_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &code, "CLASS_CODE", FLD_KEY, miFieldCnt);
        sbForm_AddField(mFields, &name, "CLASS_NAME", 0, miFieldCnt);
    }
    void sbSS_ColumnInit() override
    {
        sbSS_AddColumn(mColumns, grid, "CLASS_CODE", "코드", "C", "", 6, 3, 0, FLD_KEY, miColCnt);
        sbSS_AddColumn(mColumns, grid, "CLASS_NAME", "코드명", "C", "", 20, 28, 0, 0, miColCnt);
    }
    // The list uses the scope of the record queries, so a row that can be clicked is also one the
    // form can find.
    QString fnGridCondition() const override { return P.scope; }
    // These two keys are not columns of the list, so a clicked row cannot supply them and the form
    // needs them filled in beforehand.
    void sbSetDefaults() override
    {
        upmugu.setText("30");
        bulru.setText("15");
    }

public:
    cText code;
};

// Every code of TCF011 in one grid.
class CodesScreen : public GroupScreen<GridOnlyScreen> {
public:
    CodesScreen() : GroupScreen("KNTI9933", "TCF011") { P.gridOrder = "TCF011.BULRU_CODE, TCF011.CLASS_CODE"; }

protected:
    // Without form fields nothing outside the grid can supply a key, which is why all three key
    // parts are columns below.
    void sbForm_FieldInit() override {}
    void sbSS_ColumnInit() override
    {
        sbSS_AddColumn(mColumns, grid, "UPMUGU_CODE", "구분", "C", "", 4, 2, 0, FLD_KEY, miColCnt);
        sbSS_AddColumn(mColumns, grid, "BULRU_CODE", "분류", "C", "", 4, 4, 0, FLD_KEY, miColCnt);
        sbSS_AddColumn(mColumns, grid, "CLASS_CODE", "코드", "C", "", 4, 3, 0, FLD_KEY, miColCnt);
        sbSS_AddColumn(mColumns, grid, "CLASS_NAME", "코드명", "C", "", 20, 28, 0, 0, miColCnt);
    }
};

class MasterShapesTest : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO TCF01 VALUES ('30', '15', '원사 등급')"));
        // Group 16 is left without codes on purpose: it is the header without rows that the Next
        // step of HeaderAndGrid lands on.
        ASSERT_TRUE(exec("INSERT INTO TCF01 VALUES ('30', '16', '박스 종류')"));
        for (const char* code : {"A01", "A05", "B10"})
            ASSERT_TRUE(exec(QString("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) "
                                     "VALUES ('30', '15', '%1', '이름 %1')").arg(code)));
    }
    // T must be the class meant for this id, as the loaded screen is cast to it unchecked. The id
    // is noted so that TearDown can take the registration back.
    template <class T>
    T* open(const char* id)
    {
        EXPECT_TRUE(shell_->grant(id));
        registerScreen(id, [] { return new T; });
        ids << id;
        auto* s = static_cast<T*>(fnScreenLoad(id));
        s->SetFocus();
        return s;
    }
    void TearDown() override
    {
        for (const QString& id : ids) unregisterScreen(id);
        DataTest::TearDown();
    }
    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
    QStringList codes() { return rowsOf("SELECT CLASS_CODE FROM TCF011 WHERE BULRU_CODE = '15' ORDER BY CLASS_CODE"); }
    // Collects the first column only; a query without rows gives an empty list. It reads the
    // database, so it shows what was really written and not what the grid displays.
    QStringList rowsOf(const QString& sql)
    {
        db::DbSession s(conn());
        EXPECT_TRUE(s.OpenResult(sql));
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0);
        return out;
    }
    QStringList ids;
};

TEST_F(MasterShapesTest, HeaderAndGrid)
{
    auto* s = open<HeaderScreen>("KNTI9931");
    s->bulru.setText("15");
    press(BTN_QUERY);
    EXPECT_EQ(s->name.Text(), "원사 등급");
    EXPECT_EQ(s->grid.GetText(1, 3), "B10");
    EXPECT_EQ(s->ModeText(), gsModeQuery) << "the grid's rows set the mode";

    // A cancelled delete leaves no row marked: the next ordinary save deletes nothing.
    dialogs.answerMessage(ID_CANCEL, gsMsg(1));
    press(BTN_DELETE);
    // A mark left in column 0 would make the save below delete that row along with its update.
    for (int row = 1; row <= 3; ++row) EXPECT_NE(s->grid.GetText(0, row), "D") << row;
    // The letter is set by hand after the text, since it is what tells the save to update this
    // row.
    s->grid.SetText(2, 1, "고친 이름");
    s->grid.SetText(0, 1, "U");
    dialogs.answerMessage(ID_OK, gsMsg(10));
    press(BTN_SAVE);
    EXPECT_EQ(codes(), QStringList({"A01", "A05", "B10"}));
    EXPECT_EQ(one("SELECT CLASS_NAME FROM TCF011 WHERE CLASS_CODE = 'A01'"), "고친 이름");

    press(BTN_NEXT);
    EXPECT_EQ(s->bulru.Text(), "16");
    EXPECT_EQ(s->ModeText(), gsModeInsert) << "a header without rows is a new record's";
    // Goes back to group 15, whose three codes are the rows the delete is to remove.
    press(BTN_PREVIOUS);
    dialogs.answerMessage(ID_OK, gsMsg(1));
    press(BTN_DELETE);
    EXPECT_TRUE(codes().isEmpty());
    EXPECT_EQ(boxes().last(), "자료삭제|" + gsMsg(2));
    EXPECT_EQ(count("TCF01"), 2) << "the header is not the grid's table";
}

TEST_F(MasterShapesTest, ListAndRecord)
{
    auto* s = open<ListScreen>("KNTI9932");
    press(BTN_QUERY);
    EXPECT_EQ(s->grid.GetText(1, 2), "A05");
    EXPECT_EQ(s->ModeText(), gsModeInsert) << "the list alone shows no record";
    // Row 2 is A05: the click takes the code from the list and queries that record into the form.
    s->sbListClick(2);
    EXPECT_EQ(s->name.Text(), "이름 A05");
    EXPECT_EQ(s->ModeText(), gsModeQuery);
    s->name.setText("고침");
    // One press of Save raises two dialogs, this question and then the reset question, so both
    // answers are queued before it.
    dialogs.answerMessage(ID_OK, gsMsg(14));
    // The reset question after the save, answered No: the saved record stays shown.
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(3); }, QDialog::Rejected,
                         QStringLiteral("FrmMsgScr"));
    press(BTN_SAVE);
    EXPECT_EQ(s->grid.GetText(2, 2), "고침") << "the list is read again after the save";
    EXPECT_EQ(s->ModeText(), gsModeQuery);
    s->sbListClick(0);
    EXPECT_EQ(s->code.Text(), "A05") << "the header row chooses nothing";
    dialogs.answerMessage(ID_OK, gsMsg(1));
    press(BTN_DELETE);
    EXPECT_EQ(codes(), QStringList({"A01", "B10"}));
    // With A05 gone, B10 moves up from row 3 to row 2, which shows that the list was read again
    // after the delete.
    EXPECT_EQ(s->grid.GetText(1, 2), "B10");
    EXPECT_EQ(s->code.Text(), "");
}

TEST_F(MasterShapesTest, GridOnly)
{
    auto* s = open<CodesScreen>("KNTI9933");
    press(BTN_QUERY);
    EXPECT_EQ(s->grid.GetText(4, 2), "이름 A05");
    // The three stored codes fill rows 1 to 3; a fourth row is opened for the new one.
    s->grid.setMaxRows(4);
    const QStringList cells{"30", "16", "C01", "기계 종류"};
    // Columns count from 1 and the list from 0, so column 1 takes cells[0], "30".
    for (int col = 1; col <= 4; ++col) s->grid.SetText(col, 4, cells[col - 1]);
    s->grid.SetText(0, 4, "I");
    dialogs.answerMessage(ID_OK, gsMsg(10));
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT CLASS_NAME FROM TCF011 WHERE CLASS_CODE = 'C01'"), "기계 종류");
    // Group 16 sorts after group 15, so the new code is in row 4 again after the reading, now
    // without its I.
    EXPECT_EQ(s->grid.GetText(0, 4), "") << "read again after the save";
}

} // namespace
