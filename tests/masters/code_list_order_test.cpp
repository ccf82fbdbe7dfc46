// The code lists of the master screens list their codes by code, whatever order the rows were
// written or rewritten in: a server hands a rewritten row back after the others, so a code just
// renamed would otherwise move to the foot of its list.
#include "masters/masters_fixture.h"

#include <functional>

#include "controls/tree_view.h"
#include "db/registry.h"
#include "masters/codes/KNTI0101.h"
#include "masters/materials/KNTI0012.h"
#include "masters/plant/KNTI0002.h"
#include "masters/plant/KNTI0003.h"

namespace {

using namespace masterstest;

// Adds nothing to MastersTest; it gives the case table below a fixture type that its lambdas can
// take as a parameter.
class CodeListOrderTest : public MastersTest {};

// The texts of a grid's column over its rows.
QStringList codeColumn(Spread& grid, int col)
{
    // Rows count from 1 and GetText takes the column before the row. A grid without rows gives an
    // empty list, which then fails the comparison with the expected codes.
    QStringList out;
    for (int r = 1; r <= grid.MaxRows(); ++r) out << grid.GetText(col, r);
    return out;
}

// What a screen listed, the screen closed so that the next case opens it afresh.
QStringList closedAfter(QWidget* screen, const QStringList& listed)
{
    // The caller's argument is worked out before this function is entered, so the grid or tree has
    // been read while the screen was still open. The events are processed so that the close is
    // carried through before the next case opens a screen.
    screen->close();
    QCoreApplication::processEvents();
    return listed;
}

TEST_F(CodeListOrderTest, EveryCodeListIsInCodeOrder)
{
    // One list under test: its name for the failure trace, the statements that fill its table, and
    // the function that opens the screen and returns what it lists.
    struct Case {
        const char* list;
        QStringList writes; // codes written out of order, then one rewritten
        std::function<QStringList(CodeListOrderTest&)> shown;
    };
    // The order of the cases matters: the expected lists further down are matched to them by
    // position.
    const Case cases[] = {
        {"KNTI0101 groups",
         {"INSERT INTO TCF01 VALUES ('30', '60', '저장품 수불업장')", "INSERT INTO TCF01 VALUES ('30', '04', '결재방법')",
          "INSERT INTO TCF01 VALUES ('30', '28', '사업부')", "UPDATE TCF01 SET BULRU_NAME = '결재 방법' WHERE BULRU_CODE = '04'"},
         [](CodeListOrderTest& t) {
             auto* s = t.open<KNTI0101>("KNTI0101");
             QStringList keys;
             const QTreeWidgetItem* root = s->TrvBulru->topLevelItem(0);
             // The tree has no root when there are no groups, so the pointer is tested on each
             // turn; an empty list then fails the comparison instead of crashing. The nodes show
             // names, not codes, so this case expects the names of 04, 28 and 60 in that order.
             for (int i = 0; root && i < root->childCount(); ++i) keys << root->child(i)->text(0);
             return closedAfter(s, keys);
         }},
        {"KNTI0101 codes",
         {"INSERT INTO TCF01 VALUES ('30', '04', '결재방법')",
          "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '04', '003', '계좌이체')",
          "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '04', '001', '현금')",
          "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '04', '002', '어음')",
          "UPDATE TCF011 SET CLASS_NAME = '현금 결재' WHERE CLASS_CODE = '001'"},
         [](CodeListOrderTest& t) {
             auto* s = t.open<KNTI0101>("KNTI0101");
             // A node's key is "B" and the group code. Selecting the node does not stand in for
             // the click, so the click handler is called to read the codes.
             EXPECT_TRUE(s->TrvBulru->SelectNode("B04"));
             s->TrvBulru_Click();
             return closedAfter(s, codeColumn(*s->SS, 1));
         }},
        {"KNTI0002 departments",
         {"INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('30', '편직3과')", "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('10', '편직1과')",
          "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('20', '편직2과')", "UPDATE MK_FACTORY SET FT_NAME = '편직 1과' WHERE FT_CODE = '10'"},
         [](CodeListOrderTest& t) {
             auto* s = t.open<KNTI0002>("KNTI0002");
             return closedAfter(s, codeColumn(*s->SS, 1));
         }},
        {"KNTI0003 warehouses",
         {"INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME) VALUES ('03', '임시창고')", "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME) VALUES ('01', '원사1창고')",
          "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME) VALUES ('02', '원사2창고')", "UPDATE MK_CHANGGO SET CG_NAME = '원사 1창고' WHERE CG_CODE = '01'"},
         [](CodeListOrderTest& t) {
             auto* s = t.open<KNTI0003>("KNTI0003");
             return closedAfter(s, codeColumn(*s->SS, 1));
         }},
        {"KNTI0003 blocks of a warehouse",
         {"INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME) VALUES ('01', '원사1창고')",
          "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B3', '셋째')",
          "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B1', '첫째')",
          "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B2', '둘째')",
          "UPDATE MK_BLOCK SET BL_NAME = '첫 째' WHERE BL_CODE = 'B1'"},
         [](CodeListOrderTest& t) {
             // Comes after the writes, so that the statistics see the three blocks, and before the
             // screen reads them. Read through its key, the table could give B1, B2, B3 by itself,
             // and the case would pass with no ordering in the query.
             gobjConnHolder->Connection()->execNative("ANALYZE mk_block");
             auto* s = t.open<KNTI0003>("KNTI0003");
             // The single warehouse written, 01, is on row 1; clicking it fills the second grid,
             // whose block codes stand in column 3.
             s->SS_Click(1, 1);
             return closedAfter(s, codeColumn(*s->SS1, 3));
         }},
        {"KNTI0012 yarn sale kinds",
         {"INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '003', 'BOX')",
          "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '001', 'KG')",
          "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '002', 'LBS')",
          "UPDATE TCF011 SET CLASS_NAME = 'Kg' WHERE CLASS_CODE = '001'"},
         [](CodeListOrderTest& t) {
             // a table known to be small is read as stored, not through its key
             gobjConnHolder->Connection()->execNative("ANALYZE tcf011");
             auto* s = t.open<KNTI0012>("KNTI0012");
             fpSpread& g = *s->SS[0];
             // Row and Col choose the cell whose combo list is read next. The list comes as one
             // text parted by tabs, and empty entries are dropped.
             g.Row = 1;
             g.Col = 1;
             return closedAfter(s, g.TypeComboBoxList().split(u'\t', Qt::SkipEmptyParts));
         }},
    };
    // Parallel to the cases: a case added, removed or moved above needs the same change here.
    const QStringList expected[] = {{"결재 방법", "사업부", "저장품 수불업장"}, {"001", "002", "003"}, {"10", "20", "30"}, {"01", "02", "03"},
                                    {"B1", "B2", "B3"}, {"001", "002", "003"}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Empties the tables before each case, since several cases share TCF01, TCF011 or
        // MK_CHANGGO and rows left over would show in the next list. A failed statement ends the
        // whole test.
        ASSERT_TRUE(exec("DELETE FROM TCF011") && exec("DELETE FROM TCF01") && exec("DELETE FROM MK_FACTORY")
                    && exec("DELETE FROM MK_CHANGGO") && exec("DELETE FROM MK_BLOCK") && exec("DELETE FROM TCFPMS"));
        // The writes run in the order given, so the rewrite comes last: departments go in as 30,
        // 10, 20 and then 10 is rewritten, yet 10, 20, 30 must be shown.
        for (const QString& w : c.writes) ASSERT_TRUE(exec(w)) << w.toStdString();
        // A wrong list is reported and the loop goes on to the next case. The index moves once a
        // turn, which keeps the expected list in step with the case.
        EXPECT_EQ(c.shown(*this), expected[i++]);
    }
}

} // namespace
