// The subcontract shipment query on the shell: rows with their style, customer and day subtotals,
// the grand totals, the long-period question, and the Excel file offered under the screen's name.
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QFileInfo>
#include <QTemporaryDir>

#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "gridtools/navigator/nav_widgets.h"
#include "masters/masters_fixture.h"
#include "yarn/subcontract/KNTQ0218.h"
#include "gridtools/grid_test_support.h"

namespace {

class ShipmentQuery : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '한빛'), ('0102', 'MINH AN'), ('0901', '외주편직')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1'), ('0101', 'P2', 'S-2'), "
                 "('0102', 'P3', 'S-3')",
                 "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) VALUES "
                 "('000001', '2031/03/10', 'P1', '0101', 1, '0901', 0), ('000002', '2031/03/10', 'P2', '0101', 1, '0901', 0), "
                 "('000003', '2031/03/10', 'P3', '0102', 1, '0901', 0), ('000004', '2031/03/12', 'P1', '0101', 1, '0901', 0)",
                 "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) "
                 "VALUES ('000001', '2031/03/10', '10001', 'L1', '01', 'A', 2, 40.5, 'O'), "
                 "('000001', '2031/03/10', '10002', 'L2', '01', 'A', 1, 20, 'O'), "
                 "('000002', '2031/03/10', '10001', 'L1', '01', 'A', 3, 60, 'O'), "
                 "('000003', '2031/03/10', '10001', 'L1', '01', 'A', 4, 80, 'O'), "
                 "('000004', '2031/03/12', '10001', 'L1', '01', 'A', 5, 100.25, 'O'), "
                 "('000004', '2031/03/12', '10001', 'L1', '01', 'B', -1, -20, 'I')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
    KNTQ0218* query(const QString& from = "2031/03/01")
    {
        auto* q = open<KNTQ0218>("KNTQ0218");
        q->cFromDate->setText(from);
        q->cToDate->setText("2031/03/14");
        press(BTN_QUERY);
        return q;
    }
};

TEST_F(ShipmentQuery, RowsWithTheirSubtotals)
{
    KNTQ0218* q = query();
    Spread& ss = *q->SSNav.SS;
    QStringList shown;
    for (int r = 1; r <= ss.MaxRows(); ++r)
        shown << QString("%1|%2|%3|%4|%5").arg(ss.GetText(1, r), ss.GetText(2, r), ss.GetText(3, r), ss.GetText(9, r), ss.GetText(10, r));
    EXPECT_EQ(shown, QStringList({
                         "2031/03/10|MINH AN|S-3|4|80.00",
                         "2031/03/10|MINH AN|계|4|80.00",
                         "2031/03/10|업체계||4|80.00",
                         "2031/03/10|한빛|S-1|2|40.50",
                         "2031/03/10|한빛|S-1|1|20.00",
                         "2031/03/10|한빛|계|3|60.50",
                         "2031/03/10|한빛|S-2|3|60.00",
                         "2031/03/10|한빛|계|3|60.00",
                         "2031/03/10|업체계||6|120.50",
                         "일계|||10|200.50",
                         "2031/03/12|한빛|S-1|5|100.25",
                         "2031/03/12|한빛|계|5|100.25",
                         "2031/03/12|업체계||5|100.25",
                         "일계|||5|100.25",
                     }));
    EXPECT_EQ(q->SSNav.SS_SUM->GetText(9, 1), "15");
    EXPECT_EQ(q->lblSUM[2]->Caption(), "조회레코드수 : 5 건");

    q->chkSUM[0]->setValue(0);
    q->chkSUM[1]->setValue(0);
    press(BTN_QUERY);
    EXPECT_EQ(ss.MaxRows(), 7);

    // "소계표시" with the first level off turns all three on, pressed again all three off; the
    // next query shows them.
    const auto levels = [q] { return QString("%1%2%3").arg(q->chkSUM[0]->Value()).arg(q->chkSUM[1]->Value()).arg(q->chkSUM[2]->Value()); };
    q->cmdSUM->Click();
    EXPECT_EQ(levels(), "111");
    EXPECT_EQ(ss.MaxRows(), 7) << "the grid waits for the query";
    q->cmdSUM->Click();
    EXPECT_EQ(levels(), "000");
}

// A query leaves the clerk in the list it filled, as the old screen did.
TEST_F(ShipmentQuery, AQueryPutsTheFocusInTheList)
{
    auto* q = open<KNTQ0218>("KNTQ0218");
    q->window()->show();
    QApplication::setActiveWindow(q->window());
    q->cFromDate->setText("2031/03/01");
    q->cToDate->setText("2031/03/14");
    q->TXTLOT_NO->setFocus();
    press(BTN_QUERY);
    const QWidget* f = q->window()->focusWidget();
    EXPECT_TRUE(f && (f == q->SSNav.SS || q->SSNav.SS->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
}

// A subtotal row is blue on its level's grey from its label's column to the last; the keys before
// the label keep the grid's colours, and the cells up to the label are centred.
TEST_F(ShipmentQuery, SubtotalRowsPaintedFromTheirLabel)
{
    KNTQ0218* q = query();
    Spread& ss = *q->SSNav.SS;
    struct Case {
        int row;
        const char* label;
        int labelCol;
        QColor back;
    };
    const Case cases[] = {
        {2, "계", 3, QColor(240, 240, 240)},
        {3, "업체계", 2, QColor(220, 220, 220)},
        {10, "일계", 1, QColor(210, 210, 210)},
    };
    const QColor blue(0, 0, 250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(ss.GetText(c.labelCol, c.row), c.label);
        ss.Row = c.row;
        for (int col = 1; col <= 10; ++col) {
            ss.Col = col;
            if (col < c.labelCol) {
                EXPECT_NE(ss.BackColor(), c.back) << col;
                EXPECT_NE(ss.ForeColor(), blue) << col;
            } else {
                EXPECT_EQ(ss.BackColor(), c.back) << col;
                EXPECT_EQ(ss.ForeColor(), blue) << col;
            }
            if (col <= c.labelCol) {
                EXPECT_EQ(ss.TypeHAlign(), ss::HAlignCenter) << col;
            }
        }
    }
}

TEST_F(ShipmentQuery, LongPeriodAsksFirst)
{
    dialogs.answerMessage(platform::ID_NO, "세달 이상의 기간");
    KNTQ0218* q = query("2030/12/01");
    EXPECT_EQ(q->lblSUM[2]->Caption(), "");
    dialogs.answerMessage(platform::ID_YES, "세달 이상의 기간");
    press(BTN_QUERY);
    EXPECT_EQ(q->lblSUM[2]->Caption(), "조회레코드수 : 5 건");
}

// A period box left without a day (the date box empties a day it refused) is refused before the
// procedure runs: an open end would list every shipment before or after the other day without the
// long-period question, and the list, its totals and its information line stay as they were.
TEST_F(ShipmentQuery, APeriodWithoutBothDaysIsRefused)
{
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"", "2031/03/14"}, {"2031/03/01", ""}, {"", ""}};
    KNTQ0218* q = query();
    ASSERT_EQ(q->lblSUM[2]->Caption(), "조회레코드수 : 5 건");
    const QString sum = q->SSNav.SS_SUM->GetText(9, 1);
    const int rows = q->SSNav.SS->MaxRows();
    boxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " ~ " + c.to);
        q->cFromDate->setText(c.from);
        q->cToDate->setText(c.to);
        q->lblSUM[1]->setCaption("before");
        press(BTN_QUERY);
        EXPECT_EQ(boxes(), QStringList({"기간누락|기간을 입력후 조회하여 주십시오"}));
        EXPECT_EQ(q->lblSUM[1]->Caption(), "before");
        EXPECT_EQ(q->SSNav.SS->MaxRows(), rows);
        EXPECT_EQ(q->SSNav.SS_SUM->GetText(9, 1), sum);
    }
}

// The reset empties the information line with the grid: a period, time and count left standing
// would describe a list no longer shown.
TEST_F(ShipmentQuery, ResetEmptiesTheInformationLine)
{
    KNTQ0218* q = query();
    ASSERT_EQ(q->lblSUM[2]->Caption(), "조회레코드수 : 5 건");
    press(BTN_INSERT);
    for (Label* l : q->lblSUM) EXPECT_EQ(l->Caption(), "") << l->objectName().toStdString();
    EXPECT_EQ(q->SSNav.SS_SUM->GetText(9, 1), "");
}

// Entering the yarn group turns the screen's boxes alphanumeric (yarn groups, thicknesses and lots
// are typed in Latin letters and digits); the Hangul key is the clerk's own way back.
TEST_F(ShipmentQuery, TheYarnGroupTurnsTheScreenAlphanumeric)
{
    KNTQ0218* q = open<KNTQ0218>("KNTQ0218");
    const auto composes = [](QWidget* w) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &in);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(w, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    ASSERT_TRUE(composes(q->TXTLOT_NO));
    q->CBOYARN_GROUP_NAME->GotFocus();
    EXPECT_FALSE(composes(q->TXTLOT_NO));
    EXPECT_FALSE(composes(q->txtCust_NAME));
}

TEST_F(ShipmentQuery, ExcelFileIsNamedAfterTheScreen)
{
    KNTQ0218* q = query();
    QTemporaryDir dir;
    const QString file = dir.filePath("out.xlsx");
    dialogs.answerSave(file);
    answerBox(dialogs, 1);
    q->SSNav.cmdSS_MOVE_XLS->click();
    bool offered = false;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::SaveFile) offered = d.dir.endsWith("20310314 외주 원사 출고내역 조회.xlsx");
    EXPECT_TRUE(offered);
    EXPECT_GT(QFileInfo(file).size(), 0);
}

} // namespace
