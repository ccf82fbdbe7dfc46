// The combination grid: written and read back (shares pivoted without data in SQL names), the
// share band (33.33/33.33/33.34 passes; 99.99 and 100.01 fail, also in a combination whose first
// yarn row is empty), the refused combination numbers and names, an emptied share deleted, a 0 kept, and the
// two deletes of the grid's buttons.
#include "samples/samples_fixture.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "samples/receipts/combo_grid.h"

#include "number_refusal.h"

namespace {

using namespace samples;
using samplestest::SamplesTest;

class ComboGrid : public SamplesTest {
public:
    ComboGrid() : db(gobjConnHolder->Connection())
    {
        sbComboGrid_Reset(ss);
        receipt(key.smpNo, "2031/03/01", "0001");
        fabric(key.smpNo, key.body, 1);
        exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CM30 COTTON')");
    }
    void yarns(int n)
    {
        for (int i = 0; i < n; ++i) ss.SetText(kComboYarnCodeCol, kComboYarnFirstRow + i, QString("1%1").arg(i + 1, 4, 10, QChar('0')));
    }
    void column(int c, const QString& no, const QString& name, const QStringList& shares)
    {
        ss.SetText(kComboFirstCol + c, 1, no);
        ss.SetText(kComboFirstCol + c, 2, name);
        for (int i = 0; i < shares.size(); ++i) ss.SetText(kComboFirstCol + c, kComboYarnFirstRow + i, shares[i]);
    }
    bool write() { return write(ss); }
    bool write(Spread& grid)
    {
        if (!fnComboGrid_Check(grid)) return false;
        EXPECT_TRUE(db.BeginTrans());
        const bool ok = fnComboGrid_Write(db, key, grid);
        EXPECT_TRUE(ok ? db.CommitTrans() : db.RollbackTrans());
        return ok;
    }

    db::DbSession db;
    Spread ss;
    FabricKey key{"SM31.0001.03.001-0001.001.1.001", "01", "1"};
};

// The grid shows no row headers (their width 0): the serial column stands at its left edge, after
// a reset, a combination or yarn added, and a load that grows the grid.
TEST_F(ComboGrid, ShowsNoRowHeaders)
{
    auto* view = qobject_cast<QTableView*>(ss.cellView());
    ASSERT_NE(view, nullptr);
    ss.resize(800, 400);
    ss.show();
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(ss.ColWidth(0), 0);
        EXPECT_FALSE(view->verticalHeader()->isVisibleTo(&ss));
        EXPECT_EQ(view->viewport()->geometry().left(), view->frameWidth()) << "the cells begin at the grid's left edge";
    };
    check("reset");
    sbComboGrid_AddCombo(ss);
    sbComboGrid_AddYarn(ss);
    check("a combination and a yarn added");
    yarns(2);
    column(0, "1", "RED", {"60", "40"});
    ASSERT_TRUE(write());
    sbComboGrid_Reset(ss);
    ASSERT_TRUE(fnComboGrid_Load(db, key, ss));
    check("loaded");
}

// The grid's columns fill its width after every step that lays its columns out again (a reset, a
// load, a combination or a yarn added), as they do after a resize: a reset of the design widths would leave
// the grid a third empty on the page until the window is resized.
TEST_F(ComboGrid, ColumnsFillTheGridAfterEachLayout)
{
    auto* view = qobject_cast<QTableView*>(ss.cellView());
    ASSERT_NE(view, nullptr);
    sbSSFitColWidthOnResize(ss);
    ss.resize(1400, 400);
    ss.show();
    yarns(1);
    column(0, "1", "RED", {"100"});
    ASSERT_TRUE(write());
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {{"reset", [&] { sbComboGrid_Reset(ss); }},
                 {"loaded", [&] { ASSERT_TRUE(fnComboGrid_Load(db, key, ss)); }},
                 {"a combination added", [&] { sbComboGrid_AddCombo(ss); }},
                 {"a yarn added", [&] { sbComboGrid_AddYarn(ss); }}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        QCoreApplication::processEvents();
        EXPECT_GT(view->horizontalHeader()->length(), view->viewport()->width() * 9 / 10);
    }
}

TEST_F(ComboGrid, ShareBand)
{
    struct Case {
        QStringList shares;
        bool passes;
    };
    const Case cases[] = {
        {{"33.33", "33.33", "33.34"}, true}, {{"50", "50"}, true},     {{"33.33", "33.33", "33.33"}, false},
        {{"50", "50.01"}, false},            {{"100"}, true},           {{"", "40", "40"}, false},
        {{"", "60", "40"}, true},            {{"", "", ""}, true},
    };
    for (const Case& c : cases) {
        sbComboGrid_Reset(ss);
        yarns(3);
        column(0, "1", "NAVY", c.shares);
        EXPECT_EQ(fnComboGrid_Check(ss), c.passes) << c.shares.join(",").toStdString();
        const QStringList shown = boxes();
        EXPECT_EQ(shown.size(), c.passes ? 0 : 1);
        if (!c.passes && !shown.isEmpty()) {
            EXPECT_TRUE(shown[0].startsWith("합계비율 오류|")) << shown[0].toStdString();
        }
    }
}

TEST_F(ComboGrid, CombinationNumbersAndNamesAreChecked)
{
    struct Case {
        const char *no, *name;
        QStringList shares;
    };
    const Case cases[] = {
        {"1 OR 1=1", "NAVY", {"100"}}, {"1.5", "NAVY", {"100"}}, {"0", "NAVY", {"100"}}, {"1", "", {"100"}},
        {"", "NAVY", {"100"}},         {"x", "", {}},
    };
    for (const Case& c : cases) {
        sbComboGrid_Reset(ss);
        yarns(1);
        column(0, c.no, c.name, c.shares);
        EXPECT_FALSE(fnComboGrid_Check(ss)) << c.no << "/" << c.name;
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("콤보 오류|")) << shown[0].toStdString();
    }
    sbComboGrid_Reset(ss);
    yarns(1);
    column(0, "2", "RED", {"100"});
    column(1, "2", "BLUE", {"100"});
    EXPECT_FALSE(fnComboGrid_Check(ss)); // the same number twice
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(ComboGrid, RoundTrip)
{
    yarns(3);
    column(0, "2", "NAVY", {"33.33", "33.33", "33.34"});
    column(1, "10", "RED", {"", "60", "40"});
    ss.SetText(kComboLossCol, kComboYarnFirstRow, "3.5");
    ASSERT_TRUE(write());
    EXPECT_EQ(count("SMP_PATTERN") + "/" + count("SMP_PATTERN_SUB") + "/" + count("SMP_YARN"), "2/5/3");

    Spread back;
    ASSERT_TRUE(fnComboGrid_Load(db, key, back));
    EXPECT_EQ(back.MaxCols(), 5 + kComboMinCols);
    EXPECT_EQ(back.GetText(kComboFirstCol, 1), "2");
    EXPECT_EQ(back.GetText(kComboFirstCol + 1, 2), "RED");
    EXPECT_EQ(back.GetText(kComboYarnNameCol, kComboYarnFirstRow), "CM30 COTTON");
    EXPECT_EQ(back.GetText(kComboLossCol, kComboYarnFirstRow).toDouble(), 3.5);
    EXPECT_EQ(back.GetText(kComboFirstCol + 1, kComboYarnFirstRow), ""); // no share shows empty
    EXPECT_EQ(back.GetText(kComboFirstCol + 1, kComboYarnFirstRow + 1).toDouble(), 60);
    EXPECT_EQ(back.GetText(kComboFirstCol, back.MaxRows()).toDouble(), 100);

    // An emptied share deletes its row; a changed share is updated.
    back.SetText(kComboFirstCol + 1, kComboYarnFirstRow + 1, "");
    back.SetText(kComboFirstCol + 1, kComboYarnFirstRow + 2, "100");
    ss.setMaxRows(0);
    EXPECT_TRUE(fnComboGrid_Check(back));
    ASSERT_TRUE(db.BeginTrans());
    ASSERT_TRUE(fnComboGrid_Write(db, key, back));
    ASSERT_TRUE(db.CommitTrans());
    EXPECT_EQ(count("SMP_PATTERN_SUB"), "4");
    EXPECT_EQ(one("SELECT YARN_CODE_RATE FROM SMP_PATTERN_SUB WHERE NAME_NO = 10"), "100");

    // A 0 still in a share cell at the save (typed, the cell not left) is a share of 0, no deletion.
    back.SetText(kComboFirstCol + 1, kComboYarnFirstRow + 1, "0");
    ASSERT_TRUE(write(back));
    EXPECT_EQ(count("SMP_PATTERN_SUB"), "5");
    EXPECT_EQ(one("SELECT YARN_CODE_RATE FROM SMP_PATTERN_SUB WHERE NAME_NO = 10 AND YARN_CODE = '10002'"), "0");
    Spread zero;
    ASSERT_TRUE(fnComboGrid_Load(db, key, zero));
    EXPECT_EQ(zero.GetText(kComboFirstCol + 1, kComboYarnFirstRow + 1), "") << "a share of 0 shows empty";
}

TEST_F(ComboGrid, MoreCombinationsAndYarnsThanTheGridShowsGrowIt)
{
    // Six combinations and seventeen yarns fit; one more of each is added by the buttons.
    sbComboGrid_AddCombo(ss);
    sbComboGrid_AddYarn(ss);
    yarns(18);
    for (int c = 0; c < 7; ++c) {
        QStringList shares(18, QString());
        shares[17] = "100";
        column(c, QString::number(c + 1), QString("C%1").arg(c + 1), shares);
    }
    ASSERT_TRUE(write());
    Spread back;
    ASSERT_TRUE(fnComboGrid_Load(db, key, back));
    EXPECT_EQ(back.MaxCols(), 12);
    EXPECT_EQ(back.GetText(12, 0), "7");
    EXPECT_EQ(back.MaxRows(), 2 + 18 + 1);
    EXPECT_EQ(back.GetText(1, 20), "18");
}

// Combinations of a fabric without yarns are not shown: the grid is the empty one of a reset,
// however many combinations are stored.
TEST_F(ComboGrid, CombinationsWithoutYarnsShowTheEmptyGrid)
{
    for (int no = 1; no <= 7; ++no)
        ASSERT_TRUE(exec(QString("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('%1', '%2', 1, %3, 'C%3')")
                             .arg(key.smpNo, key.body)
                             .arg(no)));
    Spread back;
    ASSERT_TRUE(fnComboGrid_Load(db, key, back));
    EXPECT_EQ(back.MaxCols(), 5 + kComboMinCols);
    EXPECT_EQ(back.GetText(kComboFirstCol, 1), "");
}

TEST_F(ComboGrid, ButtonDeletes)
{
    yarns(2);
    column(0, "1", "NAVY", {"50", "50"});
    column(1, "2", "RED", {"100"});
    ASSERT_TRUE(write());
    ASSERT_TRUE(fnComboGrid_DeleteCombo(db, key, 1));
    EXPECT_EQ(count("SMP_PATTERN") + "/" + count("SMP_PATTERN_SUB"), "1/1");
    ASSERT_TRUE(fnComboGrid_DeleteYarn(db, key, "10001"));
    EXPECT_EQ(count("SMP_PATTERN_SUB") + "/" + count("SMP_YARN"), "0/1");
}

// The grid's own refusals, whole, in each work language: Korean, and Vietnamese when the work
// language is "1". A read that fails names what it could not read before the database's words.
TEST_F(ComboGrid, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const auto checked = [this](std::function<void()> type) {
        return [=, this] {
            sbComboGrid_Reset(ss);
            yarns(1);
            type();
            EXPECT_FALSE(fnComboGrid_Check(ss));
            return boxes().join('/');
        };
    };
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"shares without a combination number", checked([this] { column(1, "", "NAVY", {"100"}); }),
         "콤보 오류|2번째 콤보 열에 콤보순번을 입력하십시오.", "Lỗi combo|Cột combo thứ 2: hãy nhập số thứ tự combo."},
        {"a combination number that is none", checked([this] { column(0, "1.5", "NAVY", {"100"}); }),
         "콤보 오류|1번째 콤보 열의 콤보순번(1.5)이 잘못 입력되었습니다.", "Lỗi combo|Cột combo thứ 1: số thứ tự combo (1.5) bị nhập sai."},
        {"a combination without its name", checked([this] { column(0, "1", "", {"100"}); }),
         "콤보 오류|1번째 콤보 열의 콤보명을 입력하십시오.", "Lỗi combo|Cột combo thứ 1: hãy nhập tên combo."},
        {"a share past 100", checked([this] { column(0, "1", "NAVY", {"100.5"}); }),
         "입력오류|3행 6열의 값(100.50)이 잘못 입력되었습니다.", "입력오류|Giá trị (100.50) ở dòng 3 cột 6 bị nhập sai."},
        {"combinations that cannot be read",
         [this, dropped = false]() mutable {
             if (!std::exchange(dropped, true)) { EXPECT_TRUE(exec("DROP TABLE SMP_PATTERN")); }
             EXPECT_FALSE(fnComboGrid_Load(db, key, ss));
             return boxes().join('/').section("\r\n", 0, 0);
         },
         "조회실패|콤보 정보를 읽지 못했습니다.", "조회실패|Không đọc được thông tin combo."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
}

} // namespace
