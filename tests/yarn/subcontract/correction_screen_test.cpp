// The shipment entry, the correction screens and the re-receipt entry on the shell: a shipment's
// combination found (style and sample), refused for its number, then saved, and opened again; a shipment's rows per line and
// weight, a lowered count and a cancel click saved through the screen, a raise beyond the stock,
// and a re-receipt entered for the row the list shows, moved to by key.
#include <functional>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>

#include "controls/buttons.h"
#include "gridtools/navigator/nav_widgets.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/boxes/text_box.h"
#include "db/db_session.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"
#include <QTest>

#include "controls/grid_test_util.h"
#include "controls/keycodes.h"
#include "controls/twips.h"
#include "data/binding/bound_controls.h"
#include "samples/receipts/sample_no.h"
#include "yarn/subcontract/KNTI0209.h"
#include "yarn/subcontract/KNTI0223.h"
#include "yarn/subcontract/subcon_correction_screen.h"
#include "yarn/subcontract/subcon_rereceipt_save.h"
#include "yarn/subcontract/subcon_ship_save.h"

namespace {

class CorrectionScreen : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) "
                                     "VALUES ('20310301001-000%1', '1', 1, '01', 'A-01', '3103000001', 'P1', '0101', '10001', 1, "
                                     "'0201', '0301', 'L-7', 'BR', 20, '2031/03/01', 'T', GETDATE())")
                                 .arg(n)));
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '한빛'), ('0901', '외주편직')"));
        ship("55", {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "3", "", "0301"}});
    }
    // A shipment of style P1 of customer 0101 to subcontractor 0901 on 2031/03/14.
    static void ship(const QString& paperNo, const decltype(yarn::ShipmentInput::rows)& rows)
    {
        yarn::ShipmentInput in;
        in.paperNo = paperNo;
        in.moveDate = "2031/03/14";
        in.poNo = "P1";
        in.comCode = "0101";
        in.wsSerl = "1";
        in.nameNo = "1";
        in.subCom = "0901";
        in.feeGubun = "N";
        in.user = "T";
        in.rows = rows;
        db::DbSession s(gobjConnHolder->Connection());
        const auto out = yarn::fnShipmentSave(s, in);
        ASSERT_TRUE(out.ok) << out.message.toStdString();
    }
    // A re-receipt on the given day of boxes of that shipment (lot L-7), back into the block given.
    static void rereceive(const QString& date, const QString& block, const QString& boxes)
    {
        yarn::RereceiptInput in;
        in.date = date;
        in.user = "T";
        in.source = {"L-7", "2031/03/14", "000055", "0101", "10001", "0201", "BR", "", "0301", "1", "P1"};
        in.rows = {{"I", "01", block, boxes, "20", "", ""}};
        db::DbSession s(gobjConnHolder->Connection());
        const auto out = yarn::fnRereceiptSave(s, in);
        ASSERT_TRUE(out.ok) << out.message.toStdString();
    }
    SubconCorrectionScreen* query(const QString& id)
    {
        auto* q = open<SubconCorrectionScreen>(id);
        q->cFromDate->setText("2031/03/14");
        q->cToDate->setText("2031/03/14");
        press(BTN_QUERY);
        return q;
    }
};

TEST_F(CorrectionScreen, LowerThenCancelAShipment)
{
    SubconCorrectionScreen* q = query("KNTI0232");
    fpSpread& ss = *q->SS;
    ASSERT_EQ(ss.MaxRows(), 1);
    EXPECT_EQ(q->SSNav.SS, q->SS) << "the grid is the navigator's";
    EXPECT_EQ(q->SSNav.txtSS_MOVE_MAX->text(), "1");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kOutCnt, 1), "3");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kOldCnt, 1), "4");
    ss.SetText(SubconCorrectionScreen::kNewCnt, 1, "2");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    EXPECT_EQ(ss.GetText(0, 1), "U");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kNewKg, 1), "40.00");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 2);
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_F2MOVE_SUB"), "2");

    ASSERT_EQ(ss.GetText(SubconCorrectionScreen::kOutCnt, 1), "2");
    q->SS_Click(SubconCorrectionScreen::kCancel, 1);
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kCancel, 1), "1");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
    EXPECT_EQ(count("MK_F2MOVE"), 0);
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 4);
}

// A count typed to 0 ticks its row for cancelling and leaves it no letter: the tick is still input
// that closing, the reset and a new query ask about, on either screen of the two.
TEST_F(CorrectionScreen, ACountTypedToNoneIsUnsavedInput)
{
    SubconCorrectionScreen* q = query("KNTI0232");
    fpSpread& ss = *q->SS;
    ASSERT_EQ(ss.MaxRows(), 1);
    EXPECT_FALSE(q->fnHasUnsavedInput());
    ss.SetText(SubconCorrectionScreen::kNewCnt, 1, "0");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    ASSERT_EQ(ss.GetText(SubconCorrectionScreen::kCancel, 1), "1");
    EXPECT_TRUE(q->fnHasUnsavedInput());
    // Let go at the question, the reset lists nothing and asks no more.
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    press(BTN_INSERT);
    EXPECT_FALSE(q->fnHasUnsavedInput());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A second document "77" of the same day and style: one box of lot L-7 and two of lot L-8.
void addSecondShipment(masterstest::MastersTest& t)
{
    for (int n = 1; n <= 2; ++n)
        ASSERT_TRUE(t.exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                   "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) "
                                   "VALUES ('20310301003-000%1', '1', 1, '01', 'A-01', '3103000003', 'P1', '0101', '10001', 1, "
                                   "'0201', '0301', 'L-8', 'BR', 20, '2031/03/01', 'T', GETDATE())")
                               .arg(n)));
    CorrectionScreen::ship("77", {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "1", "", "0301"},
                                  {"10001", "0201", "BR", "L-8", "01", "A-01", "20", "2", "", "0301"}});
}

// Ticking "삭제" cancels the whole document of the clicked row: every row of the same customer,
// style, number and date is ticked and marked, the other document's rows are left; unticking
// frees the clicked row alone; the totals show the ticked rows.
TEST_F(CorrectionScreen, CancelClickTicksTheWholeDocument)
{
    addSecondShipment(*this);
    SubconCorrectionScreen* q = query("KNTI0232");
    fpSpread& ss = *q->SS;
    ASSERT_EQ(ss.MaxRows(), 3);
    const auto marks = [&] {
        QStringList m;
        for (int r = 1; r <= ss.MaxRows(); ++r)
            m << ss.GetText(SubconCorrectionScreen::kPaperNo, r) + "/" + ss.GetText(SubconCorrectionScreen::kLotNo, r) + ":" +
                     ss.GetText(0, r) + ss.GetText(SubconCorrectionScreen::kCancel, r);
        m.sort();
        return m;
    };
    const auto rowOf = [&](const QString& paper, const QString& lot) {
        for (int r = 1; r <= ss.MaxRows(); ++r)
            if (ss.GetText(SubconCorrectionScreen::kPaperNo, r) == paper && ss.GetText(SubconCorrectionScreen::kLotNo, r) == lot)
                return r;
        return 0;
    };
    q->SS_Click(SubconCorrectionScreen::kCancel, rowOf("000077", "L-8"));
    EXPECT_EQ(marks(), QStringList({"000055/L-7:0", "000077/L-7:U1", "000077/L-8:U1"}));
    EXPECT_EQ(q->TXTY_BOX->Text() + "|" + q->TXTY_KG->Text(), "3|60.00");
    q->SS_Click(SubconCorrectionScreen::kCancel, rowOf("000077", "L-7"));
    EXPECT_EQ(marks(), QStringList({"000055/L-7:0", "000077/L-7:0", "000077/L-8:U1"}));
    EXPECT_EQ(q->TXTY_BOX->Text() + "|" + q->TXTY_KG->Text(), "2|40.00");

    q->SS_Click(SubconCorrectionScreen::kCancel, rowOf("000077", "L-7"));
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT PAPER_NO, LOT_NO, BOX_CNT FROM MK_F2MOVE_SUB"), QStringList({"000055|L-7|3"}));
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
}

// A re-receipt row names the subcontractor the yarn came back from, not the yarn's supplier, and
// its cancel mark is set by a count of 0 only: a click on it changes nothing.
TEST_F(CorrectionScreen, ReReceiptRowsNameTheSubcontractorAndCannotBeTicked)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0201', '원사공급')"));
    ASSERT_NO_FATAL_FAILURE(rereceive("2031/03/15", "A-01", "1"));

    SubconCorrectionScreen* ship = query("KNTI0232");
    ASSERT_EQ(ship->SS->MaxRows(), 1);
    EXPECT_EQ(ship->SS->GetText(12, 1), "원사공급") << "a shipment row names the line's supplier";
    ship->Data_Exit();

    auto* q = open<SubconCorrectionScreen>("KNTI0233");
    q->cFromDate->setText("2031/03/15");
    q->cToDate->setText("2031/03/15");
    press(BTN_QUERY);
    ASSERT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(12, 1), "외주편직");
    q->SS_Click(SubconCorrectionScreen::kCancel, 1);
    EXPECT_EQ(q->SS->GetText(0, 1) + "|" + q->SS->GetText(SubconCorrectionScreen::kCancel, 1), "|0");
    EXPECT_EQ(q->TXTY_BOX->Text(), "-1");
    // A count of 0 typed and the cell left: cancelled, and marked as changed by the user.
    q->SS->SetActiveCell(SubconCorrectionScreen::kNewCnt, 1);
    gridtest::type(*q->SS, "0");
    gridtest::key(*q->SS, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(q->SS->GetText(0, 1) + "|" + q->SS->GetText(SubconCorrectionScreen::kCancel, 1), "U|1");
}

// A re-receipt's count typed key by key and the cell left: the "삭제" mark follows the count that
// stands, so the "-" typed first (read as 0 on its own) does not leave the row cancelled when the
// clerk types back the boxes that came back (the count as loaded, no change and no cancel).
TEST_F(CorrectionScreen, ReReceiptCancelMarkFollowsTheCountTyped)
{
    ASSERT_NO_FATAL_FAILURE(rereceive("2031/03/14", "A-02", "3"));
    auto* q = open<SubconCorrectionScreen>("KNTI0233");
    q->cFromDate->setText("2031/03/14");
    q->cToDate->setText("2031/03/14");
    const struct {
        const char* typed;
        const char* marks; // row letter | cancel mark
    } cases[] = {{"-2", "U|0"}, {"0", "U|1"}, {"-3", "|0"}};
    for (const auto& c : cases) {
        // the count typed for the case before is let go
        if (&c != cases) dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        press(BTN_QUERY);
        ASSERT_EQ(q->SS->MaxRows(), 1);
        ASSERT_EQ(q->SS->GetText(SubconCorrectionScreen::kNewCnt, 1), "-3");
        q->SS->SetActiveCell(SubconCorrectionScreen::kNewCnt, 1);
        gridtest::type(*q->SS, c.typed);
        gridtest::key(*q->SS, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(q->SS->GetText(0, 1) + "|" + q->SS->GetText(SubconCorrectionScreen::kCancel, 1), QString(c.marks)) << c.typed;
    }
}

// A re-receipt lowered below what the stock holds once the boxes given back are gone (one of the
// three boxes issued again since): the save's own refusal under "재고누락", after the question, and
// nothing written; the grid keeps the user's count.
TEST_F(CorrectionScreen, ReReceiptLoweredBelowTheStockIsRefusedByTheSave)
{
    ASSERT_NO_FATAL_FAILURE(rereceive("2031/03/14", "A-02", "3"));
    const QString issued = one("SELECT MIN(BARCODE) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'");
    ASSERT_TRUE(exec("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, "
                     "IPGO_COM, PASS_COM, IPHA_NO, IPGO_DATE, BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL, IPGO_WS_SERL, "
                     "INS_DATE, INS_SCODE) SELECT 'ISSUE-1', '0', BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, "
                     "PASS_COM, IPHA_NO, IPGO_DATE, YARN_KG, '2031/03/14', CG_CODE, BL_CODE, WS_SERL, WS_SERL, GETDATE(), 'T' "
                     "FROM MK_BLOCKSTATUS WHERE BARCODE = '" + issued + "'"));
    const auto written = [&] {
        return QStringList{rows("SELECT GUBUN, BOX_CNT, YARN_KG, UP_SCODE FROM MK_F2MOVE_SUB ORDER BY GUBUN").join(" "),
                           rows("SELECT OUT_GUBUN, BARCODE FROM MK_CHULGO_LOG ORDER BY OUT_GUBUN, BARCODE").join(" "),
                           rows("SELECT BARCODE FROM MK_BLOCKSTATUS ORDER BY BARCODE").join(" ")};
    };
    const QStringList before = written();

    auto* q = open<SubconCorrectionScreen>("KNTI0233");
    q->cFromDate->setText("2031/03/14");
    q->cToDate->setText("2031/03/14");
    press(BTN_QUERY);
    ASSERT_EQ(q->SS->MaxRows(), 1);
    ASSERT_EQ(q->SS->GetText(SubconCorrectionScreen::kOutCnt, 1), "-3");
    q->SS->SetText(SubconCorrectionScreen::kNewCnt, 1, "-2");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    EXPECT_EQ(q->SS->GetText(SubconCorrectionScreen::kCurCnt, 1), "1")
        << "the stock left once one of the two boxes in stock goes back";
    boxes();
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "재고누락|수정하려는 원사 재고가 부족합니다. 저장되지 않았습니다. "}));
    EXPECT_EQ(written(), before);
    EXPECT_EQ(q->SS->GetText(0, 1) + "|" + q->SS->GetText(SubconCorrectionScreen::kNewCnt, 1), "U|-2");
}

// Each of the two screens its own headers where they differ; weights with two decimals and
// counts whole, as numbers.
TEST_F(CorrectionScreen, EachScreenItsOwnHeadersAndNumberCells)
{
    const struct {
        const char* id;
        QStringList heads; // columns 4, 12, 14, 15, 21
        int styleTwips;    // the style box's width
    } screens[] = {
        {"KNTI0232", {"YARN_CODE", "입고처", "출고일자", "BOX중량 (kg)", " 출고 BOX"}, 1635},
        {"KNTI0233", {"SERL", "외주처", "반입일자", "BOX중량(kg)", " 반입 BOX"}, 4995},
    };
    for (const auto& sc : screens) {
        auto* q = open<SubconCorrectionScreen>(sc.id);
        ASSERT_NE(q, nullptr);
        QStringList heads;
        for (int c : {4, 12, 14, 15, 21}) heads << q->SS->GetText(c, ss::SpreadHeader);
        EXPECT_EQ(heads, sc.heads) << sc.id;
        EXPECT_NEAR(controls::twipsWidth(q->TXTSTYLE_NO), sc.styleTwips, 15) << sc.id;
        q->Data_Exit();
    }
    SubconCorrectionScreen* q = query("KNTI0232");
    ASSERT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(SubconCorrectionScreen::kBoxKg, 1), "20.00");
    EXPECT_EQ(q->SS->GetText(SubconCorrectionScreen::kNewKg, 1), "60.00");
}

// Both lists stand at their designed places: the grid panel 45 under the condition panel and 90
// above the foot, the grid 90 in and 270 down in it, the two totals at their own lefts and widths.
TEST_F(CorrectionScreen, TheGridAndTheTotalsStandAtTheirDesignedPlaces)
{
    gfrmMain->resize(1600, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    for (const char* id : {"KNTI0232", "KNTI0233"}) {
        SCOPED_TRACE(id);
        auto* q = open<SubconCorrectionScreen>(id);
        ASSERT_NE(q, nullptr);
        QApplication::processEvents();
        auto* gridPanel = q->findChild<QWidget*>(QStringLiteral("xPanel2"));
        ASSERT_NE(gridPanel, nullptr);
        EXPECT_EQ(controls::twipsTop(gridPanel), 840);
        EXPECT_EQ(controls::twipsHeight(q) - controls::twipsTop(gridPanel) - controls::twipsHeight(gridPanel), 90);
        const QPoint grid = q->SS->mapTo(gridPanel, QPoint(0, 0));
        EXPECT_NEAR(controls::pixelsToTwips(grid.x()), 90, 15);
        EXPECT_NEAR(controls::pixelsToTwips(grid.y()), 270, 15);
        const struct {
            QWidget* box;
            int left, width;
        } totals[] = {{q->TXTY_BOX, 12195, 840}, {q->TXTY_KG, 13020, 1110}};
        for (const auto& t : totals) {
            EXPECT_NEAR(controls::twipsLeft(t.box), t.left, 15) << t.box->objectName().toStdString();
            EXPECT_EQ(controls::twipsWidth(t.box), t.width) << t.box->objectName().toStdString();
        }
        q->Data_Exit();
    }
}

// The correction lists share the grid's width out among the shown columns at every size of the
// window, as the entry screen's grid does (they kept their design widths, a blank band at the right).
TEST_F(CorrectionScreen, TheListsFillTheirWidth)
{
    gfrmMain->resize(1600, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    for (const char* id : {"KNTI0232", "KNTI0233"}) {
        SubconCorrectionScreen* q = query(id);
        auto* view = qobject_cast<QTableView*>(q->SS->cellView());
        ASSERT_NE(view, nullptr);
        QWidget* window = q->subWindow() ? static_cast<QWidget*>(q->subWindow()) : static_cast<QWidget*>(q);
        for (const QSize size : {QSize(1500, 800), QSize(1000, 600)}) {
            window->resize(size);
            QApplication::processEvents();
            int shown = 0;
            for (int c = 1; c <= q->SS->MaxCols(); ++c)
                if (!view->isColumnHidden(c)) shown += view->horizontalHeader()->sectionSize(c);
            EXPECT_LE(shown, view->viewport()->width()) << id << " " << size.width();
            EXPECT_GE(shown, view->viewport()->width() - 32) << id << " " << size.width();
        }
        q->Data_Exit();
    }
}

// The correction screens show their title at 14 points whatever their caption: the Vietnamese
// menu's captions are long enough to take a smaller size by their width.
TEST_F(CorrectionScreen, TheCorrectionTitlesStandAt14Points)
{
    const struct {
        const char *id, *caption;
    } cases[] = {{"KNTI0232", "외주 원사 출고 수정.취소 등록"},
                 {"KNTI0232", "Khai bao dieu chinh, huy bo xuat soi gia cong"},
                 {"KNTI0233", "Khai bao dieu chinh, huy bo soi gia cong tai nhap"}};
    QMap<QString, SubconCorrectionScreen*> opened;
    for (const auto& c : cases) {
        SubconCorrectionScreen*& q = opened[c.id];
        if (!q) q = open<SubconCorrectionScreen>(c.id);
        ASSERT_NE(q, nullptr);
        q->setCaption(QString::fromUtf8(c.caption));
        q->Form_Activate();
        EXPECT_EQ(gfrmMain->SpnTitle->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(gfrmMain->SpnTitle->font().pointSize(), 14) << c.caption;
    }
    for (SubconCorrectionScreen* q : opened) q->Data_Exit();
}

// The re-receipt's header and lines, each a panel of its own, the header above, keep their width
// as the window grows or shrinks; the list of shipped lines beside them takes the rest.
TEST_F(CorrectionScreen, ReReceiptLinesKeepTheirWidth)
{
    gfrmMain->resize(1800, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    QWidget* window = q->subWindow() ? static_cast<QWidget*>(q->subWindow()) : static_cast<QWidget*>(q);
    QWidget* lines = q->SS2->parentWidget();
    QWidget* header = q->NOWDATE->parentWidget();
    ASSERT_NE(header, lines);
    int listBefore = 0;
    for (const int width : {1700, 1100}) {
        window->resize(width, 700);
        QApplication::processEvents();
        for (QWidget* panel : {header, lines}) EXPECT_EQ(controls::pixelsToTwips(panel->width()), 9435) << width;
        EXPECT_LT(header->geometry().bottom(), lines->geometry().top());
        if (listBefore) {
            EXPECT_EQ(listBefore - q->SS->width(), 600) << "the list gives up what the window loses";
        }
        listBefore = q->SS->width();
    }
    q->Data_Exit();
}

// A query hands the focus to the list, with rows or without, on both correction screens: the
// clerk goes on with the counts, not in the period box he queried from.
TEST_F(CorrectionScreen, QueryHandsTheFocusToTheList)
{
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    const struct {
        const char *id, *day;
        int rows;
    } cases[] = {{"KNTI0232", "2031/03/14", 1}, {"KNTI0232", "2031/03/13", 1}, {"KNTI0233", "2031/03/14", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.day);
        auto* q = open<SubconCorrectionScreen>(c.id);
        ASSERT_NE(q, nullptr);
        QApplication::setActiveWindow(q->window());
        q->cFromDate->setText(c.day);
        q->cToDate->setText(c.day);
        q->cToDate->setFocus();
        press(BTN_QUERY);
        QApplication::processEvents();
        EXPECT_EQ(q->SS->MaxRows(), c.rows);
        const QWidget* f = QApplication::focusWidget();
        EXPECT_TRUE(f && (f == q->SS || q->SS->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
        q->Data_Exit();
    }
}

TEST_F(CorrectionScreen, RaiseBeyondStockIsRefusedBeforeTheQuestion)
{
    SubconCorrectionScreen* q = query("KNTI0232");
    q->SS->SetText(SubconCorrectionScreen::kNewCnt, 1, "5");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    press(BTN_SAVE);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().back().text.startsWith("재고 이상으로 출고할 수 없습니다")) << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
}

TEST_F(CorrectionScreen, ReReceiptOfTheActiveRow)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-01', 'B열')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    // A second shipment of the last box under another number: two rows to choose from.
    yarn::ShipmentInput in;
    in.paperNo = "66";
    in.moveDate = "2031/03/14";
    in.poNo = "P1";
    in.comCode = "0101";
    in.wsSerl = "1";
    in.nameNo = "1";
    in.subCom = "0901";
    in.user = "T";
    in.truckMan = "운송A";
    in.rows = {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "1", "", "0301"}};
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(yarn::fnShipmentSave(s, in).ok);

    auto* q = open<KNTI0223>("KNTI0223");
    press(BTN_QUERY);
    ASSERT_EQ(q->SS->MaxRows(), 2);
    EXPECT_EQ(q->ShownRow(), 1);
    gridtest::key(*q->SS, Qt::Key_Down);
    ASSERT_EQ(q->ShownRow(), 2);
    EXPECT_EQ(q->SS->GetText(10, 2), "000066");
    // A shipped row starts a new re-receipt: nothing of the shipment's header is shown.
    EXPECT_EQ(q->TXTTRUCK_MAN->Text(), "");
    EXPECT_TRUE(!q->CHKMWEIGHT->isEnabled() && q->CHKMWEIGHT->Value() == 0) << "다중량 stays off";
    EXPECT_EQ(q->BTNADDLINE1->Caption(), "BLOCK 추가");
    const auto totals = [q] { return q->TXTBOX->Text() + "|" + q->TXTKG->Text(); };
    EXPECT_EQ(totals(), "|");

    // The totals under the lines follow each count and weight typed, a blank count adding nothing.
    const auto line = [q](int row, const char* boxes, const char* kg) {
        q->SS2->SetText(3, row, "B열");
        q->sbBlockLookup(row);
        q->SS2->SetText(4, row, boxes);
        q->SS2->Change(4, row);
        q->SS2->SetText(5, row, kg);
        q->SS2->Change(5, row);
    };
    line(1, "1", "19.5");
    EXPECT_EQ(totals(), "1|19.50");
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    QTest::mouseClick(q->BTNADDLINE1, Qt::LeftButton);
    ASSERT_EQ(q->SS2->MaxRows(), 2);
    // The keyboard goes to the new line's block name, not left on the button.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == q->SS2 || q->SS2->isAncestorOf(focus));
    EXPECT_EQ(QString("%1,%2").arg(q->SS2->ActiveCol()).arg(q->SS2->ActiveRow()), "3,2");
    line(2, "2", "20.25");
    EXPECT_EQ(totals(), "3|60.00");
    line(2, "", "20.25");
    EXPECT_EQ(totals(), "1|19.50");
    q->SS2->setMaxRows(1);
    q->BTNRWSAVE_Click();
    EXPECT_EQ(rows("SELECT PAPER_NO, BL_CODE, BOX_KG FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'"), QStringList({"000066|B-01|19.5"}));
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_F2MOVE_SUB WHERE GUBUN = 'I'"), "-1");
}

// The re-receipt's refusals before any write: the choice still to be made (a shipment row, a
// block) under the information icon, an empty grid in a plain box.
TEST_F(CorrectionScreen, ReReceiptRefusalIcons)
{
    const struct {
        const char* name;
        bool listed;
        bool lineWithoutBlock;
        const char* title;
        int icon;
    } cases[] = {
        {"no shipment row shown", false, false, "원사 정보 누락", platform::MB_INFORMATION},
        {"one empty line", true, false, "자료없음", 0},
        {"a line without its block", true, true, "BLOCK 누락", platform::MB_INFORMATION},
    };
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.listed) press(BTN_QUERY);
        if (c.lineWithoutBlock) {
            q->SS2->SetText(4, 1, "1");
            q->SS2->SetText(5, 1, "19.5");
            q->SS2->setMaxRows(2);
        }
        const auto before = dialogs.shown().size();
        q->BTNRWSAVE_Click();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().title, QString(c.title));
        EXPECT_EQ(dialogs.shown().back().flags & 0x70, c.icon);
        EXPECT_EQ(count("MK_CHULGO_LOG", "OUT_GUBUN = '5'"), 0);
    }
}

// Block lines typed are the shown row's re-receipt: another row (by key or click), the row clicked
// again, or a new query reads over them only after the question; Cancel keeps the lines and the
// row shown.
TEST_F(CorrectionScreen, ReReceiptLinesTypedAreAskedAboutBeforeAnotherRead)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    ship("66", {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "1", "", "0301"}}); // two rows to choose from
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"Down to another row", [q] { gridtest::key(*q->SS, Qt::Key_Down); }},
        {"a click on another row", [q] { q->SS->Click(2, 2); }},
        {"a click on the row shown", [q] { q->SS->Click(2, 1); }},
        {"a new query", [this] { press(BTN_QUERY); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        press(BTN_QUERY);
        ASSERT_EQ(q->SS->MaxRows(), 2);
        ASSERT_EQ(q->ShownRow(), 1);
        q->SS->setFocus();
        q->SS2->SetText(4, 1, "1");
        q->SS2->noteUserEdit(); // as typed
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(q->ShownRow(), 1);
        EXPECT_EQ(q->SS->ActiveRow(), 1);
        EXPECT_EQ(q->SS2->GetText(4, 1), "1") << "Cancel keeps the lines";
        // The lines save with the screen's own button: the question offers to let them go.
        dialogs.answerMessage(platform::ID_OK, "저장하지 않고 버리시겠습니까?");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_FALSE(q->fnHasUnsavedInput());
    }
}

// The header typed (receiver, carrier, freight, invoice number, note, the billing tick) is the
// re-receipt's as its lines are: another row reads over it only after the question, Cancel keeps
// it, and a header let go or loaded is no input of the clerk's.
TEST_F(CorrectionScreen, ReReceiptHeaderTypedIsAskedAboutBeforeAnotherRead)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    ship("66", {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "1", "", "0301"}}); // two rows to choose from
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    const struct {
        const char* box;
        std::function<void()> type;
        std::function<bool()> kept;
    } cases[] = {
        {"인 수 인", [q] { QTest::keyClicks(q->TXTGOT_NAME, "AB"); }, [q] { return q->TXTGOT_NAME->Text() == "AB"; }},
        {"운 송 인", [q] { QTest::keyClicks(q->TXTTRUCK_MAN, "CD"); }, [q] { return q->TXTTRUCK_MAN->Text() == "CD"; }},
        {"운 송 료", [q] { QTest::keyClicks(q->TXTTRUCK_FEE, "12"); }, [q] { return q->TXTTRUCK_FEE->Text().contains("12"); }},
        {"거래처송장NO", [q] { QTest::keyClicks(q->TXTSUB_PROD_NO, "S9"); }, [q] { return q->TXTSUB_PROD_NO->Text().endsWith("S9"); }},
        {"비고", [q] { QTest::keyClicks(q->TXTNOTE, "EF"); }, [q] { return q->TXTNOTE->Text() == "EF"; }},
        {"청구", [q] { q->chkFEE->click(); }, [q] { return q->chkFEE->Value() == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        press(BTN_QUERY);
        ASSERT_EQ(q->SS->MaxRows(), 2);
        ASSERT_EQ(q->ShownRow(), 1);
        ASSERT_FALSE(q->fnHasUnsavedInput());
        c.type();
        ASSERT_TRUE(c.kept());
        q->SS->setFocus();
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        gridtest::key(*q->SS, Qt::Key_Down);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(q->ShownRow(), 1);
        EXPECT_TRUE(c.kept()) << "Cancel keeps the header";
        dialogs.answerMessage(platform::ID_OK, "저장하지 않고 버리시겠습니까?");
        gridtest::key(*q->SS, Qt::Key_Down);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(q->ShownRow(), 2);
        EXPECT_FALSE(q->fnHasUnsavedInput()) << "the header let go is no input";
    }
}

// A query that lists nothing leaves no re-receipt of the list before in the entry area.
TEST_F(CorrectionScreen, ReReceiptQueryOfNothingClearsTheEntry)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(q->ShownRow(), 1);
    q->TXTGOT_NAME->setText("인수A");
    q->SS2->SetText(3, 1, "B열");
    q->SS2->SetText(4, 1, "1");
    q->SS2->Change(4, 1);
    q->SS2->SetText(5, 1, "19.5");
    q->SS2->Change(5, 1);
    ASSERT_EQ(q->TXTBOX->Text(), "1");
    q->cFromDate->setText("2031/03/01");
    q->cToDate->setText("2031/03/02");
    press(BTN_QUERY);
    EXPECT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->TXTGOT_NAME->Text() + "|" + q->TXTBOX->Text() + "|" + q->TXTKG->Text(), "||");
    EXPECT_EQ(q->SS2->MaxRows(), 1);
    EXPECT_EQ(q->SS2->GetText(3, 1) + q->SS2->GetText(4, 1), "");
}

// A re-receipt's header loaded with a billing mark other than "Y" or "N" shows and keeps "N".
TEST_F(CorrectionScreen, ReReceiptBillingMarkOfALoadedHeader)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-01', 'B열')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(q->ShownRow(), 1);
    q->SS2->SetText(3, 1, "B열");
    q->sbBlockLookup(1);
    q->SS2->SetText(4, 1, "1");
    q->SS2->Change(4, 1);
    q->SS2->SetText(5, 1, "19.5");
    q->SS2->Change(5, 1);
    q->BTNRWSAVE_Click();
    int back = 0;
    for (int r = 1; r <= q->SS->MaxRows(); ++r)
        if (q->SS->GetText(9, r).trimmed() == "반입") back = r;
    ASSERT_GT(back, 0) << "the re-receipt is listed";
    const struct {
        const char* stored;
        const char* shown;
        int ticked;
    } cases[] = {{"'Y'", "Y", 1}, {"'X'", "N", 0}, {"NULL", "N", 0}, {"'N'", "N", 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(exec(QString("UPDATE MK_F2MOVE SET FEE_GUBUN = %1").arg(c.stored)));
        q->sbRowShown(back);
        EXPECT_EQ(q->TXTFEE_GUBUN->Text(), c.shown) << c.stored;
        EXPECT_EQ(q->chkFEE->Value(), c.ticked) << c.stored;
    }
}

// A lot shipped under two brands of one supplier comes back as two re-receipt rows, each of one
// brand: a row's lines are the boxes of its own brand, the boxes its save changes.
TEST_F(CorrectionScreen, ReReceiptLinesAreTheBoxesOfTheRowsBrand)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    for (int n = 1; n <= 2; ++n)
        ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                 "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) "
                                 "VALUES ('20310302001-000%1', '1', 1, '01', 'A-01', '3103000002', 'P1', '0101', '10001', 1, "
                                 "'0201', '0301', 'L-7', 'BX', 20, '2031/03/02', 'T', GETDATE())")
                             .arg(n)));
    ship("57", {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "1", "", "0301"},
                {"10001", "0201", "BX", "L-7", "01", "A-01", "20", "2", "", "0301"}});
    const struct {
        const char* brand;
        const char* block;
    } cases[] = {{"BR", "B-01"}, {"BX", "B-02"}};
    for (const auto& c : cases) {
        yarn::RereceiptInput in;
        in.date = "2031/03/14";
        in.user = "T";
        in.source = {"L-7", "2031/03/14", "000057", "0101", "10001", "0201", c.brand, "", "0301", "1", "P1"};
        in.rows = {{"I", "01", c.block, "1", "20", "", ""}};
        db::DbSession s(gobjConnHolder->Connection());
        const auto out = yarn::fnRereceiptSave(s, in);
        ASSERT_TRUE(out.ok) << out.message.toStdString();
    }
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    press(BTN_QUERY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brand);
        int row = 0;
        for (int r = 1; r <= q->SS->MaxRows(); ++r)
            if (q->SS->GetText(9, r).trimmed() == "반입" && q->SS->GetText(10, r) == "000057" && q->SS->GetText(14, r) == c.brand)
                row = r;
        ASSERT_GT(row, 0) << "the re-receipt of the brand is listed";
        q->sbRowShown(row);
        ASSERT_EQ(q->ShownRow(), row);
        QStringList lines;
        for (int r = 1; r <= q->SS2->MaxRows(); ++r) lines << q->SS2->GetText(2, r) + "|" + q->SS2->GetText(4, r);
        EXPECT_EQ(lines, QStringList({QString(c.block) + "|1"}));
    }
}

// A row of the re-receipt list whose header or lines cannot be read is told in the error box and
// the row shown before stays shown, with its header and lines: nothing of another row's header or
// lines can be saved under it.
TEST_F(CorrectionScreen, ReReceiptRowThatCannotBeReadKeepsTheRowShown)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-01', 'B열')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(q->ShownRow(), 1);
    q->SS2->SetText(3, 1, "B열");
    q->sbBlockLookup(1);
    q->SS2->SetText(4, 1, "1");
    q->SS2->Change(4, 1);
    q->SS2->SetText(5, 1, "19.5");
    q->SS2->Change(5, 1);
    q->TXTGOT_NAME->setText("인수자");
    q->BTNRWSAVE_Click();
    int back = 0, shipped = 0;
    for (int r = 1; r <= q->SS->MaxRows(); ++r)
        (q->SS->GetText(9, r).trimmed() == "반입" ? back : shipped) = r;
    ASSERT_GT(back, 0) << "the re-receipt is listed";
    ASSERT_GT(shipped, 0) << "the shipment is listed";
    // The shipped row shown: a new re-receipt, its header empty and one blank line.
    q->sbRowShown(shipped);
    ASSERT_EQ(q->ShownRow(), shipped);
    ASSERT_EQ(q->TXTGOT_NAME->Text(), "");
    const QString lines = q->SS2->GetText(1, 1) + "|" + q->SS2->GetText(4, 1);
    const struct {
        const char* what;
        const char* breakIt;
    } cases[] = {
        // Each break stays for the case after it.
        {"the re-receipt's lines", "DROP TABLE MK_BLOCK"},
        {"the re-receipt's header", "DROP TABLE MK_F2MOVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec(c.breakIt));
        platform::ScopedScriptedDialogs local; // the error box is expected here
        local.setAnswerOkBoxes(true);
        q->sbRowShown(back);
        ASSERT_EQ(local.shown().size(), 1);
        EXPECT_EQ(local.shown()[0].title, gsMsgTitle()) << local.shown()[0].text.toStdString();
        EXPECT_EQ(q->ShownRow(), shipped);
        EXPECT_EQ(q->SS->ActiveRow(), shipped);
        EXPECT_EQ(q->TXTGOT_NAME->Text(), "") << "no header of the row not shown";
        EXPECT_EQ(q->SS2->GetText(1, 1) + "|" + q->SS2->GetText(4, 1), lines) << "no lines of the row not shown";
    }
}

// The re-receipt's transport fee is a number box: letters typed there are not taken.
TEST_F(CorrectionScreen, ReReceiptFeeTakesDigitsOnly)
{
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    q->TXTTRUCK_FEE->setFocus();
    QTest::keyClicks(q->TXTTRUCK_FEE, "12ab3");
    EXPECT_EQ(q->TXTTRUCK_FEE->Text(), "123");
}

// The lines' "합계(KG)" is worked out, not typed: locked and shaded on every line, new ones too.
TEST_F(CorrectionScreen, ReReceiptLineTotalLockedAndShaded)
{
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    q->SS2->setMaxRows(3);
    for (int row = 1; row <= 3; ++row) {
        q->SS2->Col = 6;
        q->SS2->Row = row;
        EXPECT_TRUE(q->SS2->Lock()) << row;
        EXPECT_EQ(q->SS2->BackColor(), QColor(255, 255, 200)) << row;
    }
}

// A count or weight typed key by key moves the line's "합계(KG)" and the totals under the lines at
// each key released, before the cell is left; a number only begun counts as far as it reads.
TEST_F(CorrectionScreen, ReReceiptTotalsFollowEachKey)
{
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    q->SS2->SetText(5, 1, "20.5");
    q->SS2->setFocus();
    q->SS2->SetActiveCell(4, 1);
    const auto shown = [q] { return q->SS2->GetText(6, 1) + "|" + q->TXTBOX->Text() + "|" + q->TXTKG->Text(); };
    const struct {
        const char* key;
        const char* after;
    } keys[] = {{"1", "20.50|1|20.50"}, {"2", "246.00|12|246.00"}};
    for (const auto& k : keys) {
        gridtest::type(*q->SS2, k.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(), k.after) << k.key;
    }
    gridtest::key(*q->SS2, Qt::Key_Escape);
}

// The lines' warehouse, block and block name cells take at most 30 characters, as the old grid's.
TEST_F(CorrectionScreen, ReReceiptLineTextCellsTakeThirtyCharacters)
{
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    for (int col = 1; col <= 3; ++col) {
        q->SS2->Col = col;
        q->SS2->Row = 1;
        EXPECT_EQ(q->SS2->CellType(), ss::CellTypeEdit) << col;
        EXPECT_EQ(q->SS2->TypeEditLen(), 30) << col;
    }
}

// The re-receipt's period reads "from ~ to", and the billing tick stands on the line of the
// subcontractor's invoice it bills, as the clerks know the screen.
TEST_F(CorrectionScreen, ReReceiptPeriodAndBillingTickPlaces)
{
    gfrmMain->resize(1600, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* q = open<KNTI0223>("KNTI0223");
    ASSERT_NE(q, nullptr);
    QApplication::processEvents();
    QLabel* tilde = nullptr;
    for (QLabel* l : q->findChildren<QLabel*>())
        if (l->text() == "~" && l->isVisibleTo(q)) tilde = l;
    ASSERT_NE(tilde, nullptr) << "no \"~\" between the period's dates";
    const auto box = [q](QWidget* w) { return QRect(w->mapTo(q, QPoint(0, 0)), w->size()); };
    const struct {
        const char* name;
        QWidget *widget, *lineMate;
    } cases[] = {{"~", tilde, q->cFromDate}, {"청구", q->chkFEE, q->TXTSUB_PROD_NO}};
    for (const auto& c : cases)
        EXPECT_NEAR(box(c.widget).center().y(), box(c.lineMate).center().y(), 3) << c.name;
    EXPECT_GT(box(tilde).left(), box(q->cFromDate).right());
    EXPECT_LT(box(tilde).right(), box(q->cToDate).left());
    EXPECT_GT(box(q->chkFEE).left(), box(q->TXTSUB_PROD_NO).right());
    q->Data_Exit();
}

// A block line typed across as a clerk does: the count, Tab, the weight, Tab.
TEST_F(CorrectionScreen, ReReceiptLineTypedAcrossWithTab)
{
    auto* q = open<KNTI0223>("KNTI0223");
    press(BTN_QUERY);
    ASSERT_GE(q->SS->MaxRows(), 1);
    gridtest::focusCell(*q, *q->SS2, 4, 1);
    gridtest::type(*q->SS2, "2");
    gridtest::key(*q->SS2, Qt::Key_Tab);
    gridtest::type(*q->SS2, "19.5");
    gridtest::key(*q->SS2, Qt::Key_Tab);
    EXPECT_EQ(q->SS2->GetText(4, 1) + "|" + q->SS2->GetText(5, 1), "2|19.50");
    EXPECT_EQ(q->TXTBOX->Text() + "|" + q->TXTKG->Text(), "2|39.00");
}

// A line's letter once typed into: the blank line a new re-receipt starts with is a new line, as
// the lines added are ("I"); a line loaded from a saved re-receipt is a changed one ("U").
TEST_F(CorrectionScreen, ReReceiptLineTypedIntoReadsNewOrChanged)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    rereceive("2031/03/14", "B-01", "1");
    auto* q = open<KNTI0223>("KNTI0223");
    press(BTN_QUERY);
    int back = 0, shipped = 0;
    for (int r = 1; r <= q->SS->MaxRows(); ++r)
        (q->SS->GetText(9, r).trimmed() == "반입" ? back : shipped) = r;
    ASSERT_GT(back, 0);
    ASSERT_GT(shipped, 0);
    const struct {
        const char* what;
        int row;
        const char* letter;
    } cases[] = {{"the blank line of a shipped row", shipped, "I"}, {"a loaded line", back, "U"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        q->sbRowShown(c.row);
        ASSERT_EQ(q->ShownRow(), c.row);
        ASSERT_EQ(q->SS2->GetText(0, 1), "");
        gridtest::focusCell(*q, *q->SS2, 4, 1);
        gridtest::type(*q->SS2, "2");
        gridtest::key(*q->SS2, Qt::Key_Tab);
        EXPECT_EQ(q->SS2->GetText(0, 1), c.letter);
        q->sbMarkSaved();
    }
}

// The block lines by key: a block found by a part of its name among the warehouses in use (one
// fills the line, several open the finder without the blocks other lines name), Enter after the
// last line's total adds a line, the delete button's "D" leaves the totals; a shipped row shows
// the invoice number of its shipment.
TEST_F(CorrectionScreen, ReReceiptBlockLinesByKey)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y'), ('09', '폐창고', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-01', 'B열'), ('01', 'B-02', 'B열2'), "
                     "('09', 'Z-01', 'B열9'), ('09', 'Z-02', 'C열')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    ASSERT_TRUE(exec("UPDATE MK_F2MOVE SET SUB_PROD_NO = 'INV-55'"));
    auto* q = open<KNTI0223>("KNTI0223");
    q->TXTSUB_PROD_NO->setText("OTHER");
    press(BTN_QUERY);
    ASSERT_EQ(q->SS->GetText(9, 1), "출고");
    EXPECT_EQ(q->TXTSUB_PROD_NO->Text(), "INV-55");
    q->show();
    QApplication::setActiveWindow(q->window());
    q->SS2->setFocus();
    const auto enterIn = [q](int col, int row, const char* text) {
        q->SS2->SetActiveCell(col, row);
        if (text) q->SS2->SetText(col, row, text);
        int key = vbKeyReturn;
        q->SS2->KeyDown(key, 0);
        return key;
    };
    const auto line = [q](int row) { return q->SS2->GetText(1, row) + "|" + q->SS2->GetText(2, row) + "|" + q->SS2->GetText(3, row); };
    struct Case {
        const char* typed;
        int finderRows; // -1: no finder
        const char* filled;
    };
    const Case cases[] = {
        {"열2", -1, "01|B-02|B열2"},  // one block of a warehouse in use holds the text
        {"C열", 0, "||C열"},          // the only block holding it lies in a warehouse out of use
        {"B열", 2, "01|B-01|B열"},    // two blocks hold it: the finder, its first row chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        q->SS2->SetText(1, 1, {});
        q->SS2->SetText(2, 1, {});
        const auto before = dialogs.shown().size();
        if (c.finderRows >= 0) dialogs.answerFinder(c.finderRows ? std::optional<int>(0) : std::nullopt, "자료찾기");
        EXPECT_EQ(enterIn(3, 1, c.typed), 0);
        EXPECT_EQ(dialogs.shown().size() - before, c.finderRows >= 0 ? 1u : 0u);
        if (c.finderRows >= 0 && dialogs.shown().size() > before) {
            EXPECT_EQ(dialogs.shown().back().rows.size(), std::size_t(c.finderRows));
        }
        EXPECT_EQ(line(1), c.filled);
        EXPECT_EQ(q->SS2->ActiveCol(), 3);
    }
    // A second line: the finder leaves out the block the first line names.
    q->SS2->SetText(4, 1, "2");
    q->SS2->SetText(5, 1, "20");
    q->SS2->Change(5, 1);
    EXPECT_EQ(enterIn(6, 1, nullptr), 0);
    ASSERT_EQ(q->SS2->MaxRows(), 2);
    EXPECT_EQ(q->SS2->GetText(0, 2), "I");
    dialogs.answerFinder(0, "자료찾기");
    enterIn(3, 2, "B");
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().rows.size(), 1u) << "B열2 alone";
    EXPECT_EQ(line(2), "01|B-02|B열2");
    // Enter on the total of a line that is not the last adds nothing.
    enterIn(6, 1, nullptr);
    EXPECT_EQ(q->SS2->MaxRows(), 2);
    q->SS2->SetText(4, 2, "1");
    q->SS2->SetText(5, 2, "10");
    q->SS2->Change(5, 2);
    EXPECT_EQ(q->TXTBOX->Text() + "|" + q->TXTKG->Text(), "3|50.00");
    q->SS2->SetActiveCell(4, 2);
    q->SS2->MarkRowsDeleted();
    EXPECT_EQ(q->SS2->GetText(0, 2), "D");
    EXPECT_EQ(q->TXTBOX->Text() + "|" + q->TXTKG->Text(), "2|40.00");
}

// Two combinations of worksheet 1: the first of yarn 10001 (in stock), allocated to the
// subcontractor twice; the second of another yarn, allocated to another subcontractor.
void addCombinations(masterstest::MastersTest& t)
{
    for (const char* sql :
         {"INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0101', 'P1', 1, N'싱글 30')",
          "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0101', 1, 1, N'몸판'), "
          "('P1', '0101', 1, 2, N'소매')",
          "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('P1', '0101', 1, 1, '10001'), "
          "('P1', '0101', 1, 2, '10009')",
          "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM) VALUES "
          "('P1', '0101', 1, 1, 1, '0901'), ('P1', '0101', 1, 1, 2, '0901'), ('P1', '0101', 1, 2, 1, '0902')"})
        ASSERT_TRUE(t.exec(sql));
}

// The shipment entry on style P1 of customer 0101 for subcontractor 0901, the finder's one
// combination chosen (its stock grid filled).
KNTI0209* shipmentOfP1(masterstest::MastersTest& t)
{
    auto* q = t.open<KNTI0209>("KNTI0209");
    for (auto [box, text] : {std::pair{q->TxtCust_CODE, "0101"}, {q->TXTPO_NO, "P1"}, {q->TXTSUB_COM, "0901"}})
        box->setText(text);
    t.dialogs.answerFinder(0, "자료찾기");
    q->TXTNAME_NAME->FindRequest();
    return q;
}

TEST_F(CorrectionScreen, ShipmentEntryTakesTheTypedBoxes)
{
    addCombinations(*this);
    // The combinations of the style allocated to the subcontractor, each once.
    auto* q = shipmentOfP1(*this);
    ASSERT_EQ(dialogs.shown().back().rows.size(), 1);
    EXPECT_EQ(q->txtWs_Serl->Text() + "|" + q->TXTNAME_NO->Text() + "|" + q->TXTNAME_NAME->Text() + "|" + q->TXTWS_NAME->Text(),
              "1|1|몸판|싱글 30");
    ASSERT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(11, 1), "1");
    auto totals = [q] { return q->TXTBOX_SUM1->Text() + "|" + q->TXTBOX_SUM->Text() + "|" + q->TXTKG_SUM->Text(); };
    EXPECT_EQ(totals(), "1|0|0.00") << "boxes in stock, to ship, kilograms";
    EXPECT_EQ(q->lblSS_COUNT[0]->text(), "1") << "the navigator counts the rows";
    q->BTNALL_Click();
    EXPECT_EQ(q->SS->GetText(12, 1) + "|" + q->SS->GetText(13, 1) + "|" + q->BTNALL->Caption(), "1|20.00|전체넘기기 취소");
    EXPECT_EQ(totals(), "1|1|20.00");
    q->BTNALL_Click();
    EXPECT_EQ(q->SS->GetText(12, 1) + "|" + q->BTNALL->Caption(), "0|전체넘기기");
    q->SS->SetText(12, 1, "1");
    q->SS->SetText(13, 1, "20.00");

    q->TXTPAPER_NO->setText("1234567");
    press(BTN_SAVE);
    EXPECT_EQ(dialogs.shown().back().text, "송장번호가 6자리를 초과할 수 없습니다.");
    EXPECT_EQ(count("MK_F2MOVE"), 1);

    q->TXTPAPER_NO->setText("7");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE PAPER_NO = '000007'"), "1");
    EXPECT_EQ(rows("SELECT WS_SERL, NAME_NO FROM MK_F2MOVE WHERE PAPER_NO = '000007'"), QStringList({"1|1"}));
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 0);
    EXPECT_EQ(q->TXTPAPER_NO->Text(), ""); // ready for the next shipment
}

// The shipment's header text typed is input as the boxes typed are: the reset and the opening of a
// saved shipment ask before they drop it; a name found through its lookup is not asked for.
TEST_F(CorrectionScreen, ShipmentAsksBeforeItDropsTheHeaderTyped)
{
    auto* q = open<KNTI0209>("KNTI0209");
    ASSERT_NE(q, nullptr);
    const struct {
        cText* box;
        bool opened; // the saved shipment's button, else the toolbar's reset
        int answer;  // -1: no question
        const char* left;
    } cases[] = {
        {q->TXTNOTE, false, platform::ID_CANCEL, "x"}, {q->TXTNOTE, false, platform::ID_NO, ""},
        {q->TXTTRUCK_MAN, false, platform::ID_CANCEL, "x"}, {q->TXTBIGO, true, platform::ID_CANCEL, "x"},
        {q->TXTORD_NAME, false, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + std::to_string(c.answer));
        QTest::keyClicks(c.box, "x");
        boxes();
        if (c.answer >= 0) dialogs.answerMessage(c.answer, "입력 내용 확인");
        if (c.opened)
            q->BTNOPEN_Click();
        else
            press(BTN_INSERT);
        EXPECT_EQ(boxes().value(0).section('|', 0, 0), c.answer >= 0 ? "입력 내용 확인" : "");
        EXPECT_EQ(c.box->Text(), c.left);
        c.box->setText({});
        q->sbForm_MarkClean();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The shipment save's refusals: a value still to give under the information icon, the general
// failure (a group's boxes gone since the grid was filled) in a plain box.
TEST_F(CorrectionScreen, ShipmentSaveRefusalIcons)
{
    addCombinations(*this);
    auto* q = shipmentOfP1(*this);
    ASSERT_EQ(q->SS->MaxRows(), 1);
    q->SS->SetText(12, 1, "1");
    q->SS->SetText(13, 1, "20.00");
    q->TXTPAPER_NO->setText("8");
    const struct {
        const char* name;
        const char* subCom;
        bool stockGone;
        const char* title;
        int icon;
    } cases[] = {
        {"no subcontractor", "", false, "외주처 누락", platform::MB_INFORMATION},
        {"the group's box gone", "0901", true, "저장실패", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        q->TXTSUB_COM->setText(c.subCom);
        if (c.stockGone) {
            ASSERT_TRUE(exec("DELETE FROM MK_BLOCKSTATUS"));
        }
        const auto before = dialogs.shown().size();
        press(BTN_SAVE);
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().title, QString(c.title));
        EXPECT_EQ(dialogs.shown().back().flags & 0x70, c.icon);
    }
    EXPECT_EQ(count("MK_F2MOVE", "PAPER_NO = '000008'"), 0);
}

// A new shipment with no box to ship ends its save without a word, before the date window would
// speak of a day outside it; with a box to ship the same day is refused by the window.
TEST_F(CorrectionScreen, ShipmentWithNothingToShipSavesSilentlyWhateverItsDay)
{
    addCombinations(*this);
    auto* q = shipmentOfP1(*this);
    ASSERT_EQ(q->SS->MaxRows(), 1);
    const QDate today = QDate::fromString(q->DATMOVE_DATE->Text(), "yyyy/MM/dd");
    ASSERT_TRUE(today.isValid());
    q->DATMOVE_DATE->setText(today.addDays(-1).toString("yyyy/MM/dd"));
    q->TXTPAPER_NO->setText("9");
    const struct {
        const char* boxes;
        bool spoken;
    } cases[] = {{"0", false}, {"", false}, {"1", true}};
    for (const auto& c : cases) {
        q->SS->SetText(12, 1, c.boxes);
        const auto before = dialogs.shown().size();
        press(BTN_SAVE);
        EXPECT_EQ(dialogs.shown().size() > before, c.spoken) << c.boxes;
        if (c.spoken && dialogs.shown().size() > before) {
            EXPECT_EQ(dialogs.shown().back().text.trimmed(), "과거 데이터는 저장할 수 없습니다.");
        }
    }
    EXPECT_EQ(count("MK_F2MOVE"), 1);
}

// A shipment dated off the server's day is refused by the date window in the work language's
// action word, and nothing is written.
TEST_F(CorrectionScreen, ShipmentDayOutsideTheWindowIsRefusedInTheWorkLanguage)
{
    addCombinations(*this);
    auto* q = shipmentOfP1(*this);
    ASSERT_EQ(q->SS->MaxRows(), 1);
    const QDate today = QDate::fromString(q->DATMOVE_DATE->Text(), "yyyy/MM/dd");
    ASSERT_TRUE(today.isValid());
    for (const auto& [language, text] :
         {std::pair{"", "과거 데이터는 저장할 수 없습니다."}, {"1", "과거 데이터는 Luu할 수 없습니다."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        q->DATMOVE_DATE->setText(today.addDays(-1).toString("yyyy/MM/dd"));
        q->TXTPAPER_NO->setText("9");
        q->SS->SetText(12, 1, "1");
        q->SS->SetText(13, 1, "20.00");
        const auto before = dialogs.shown().size();
        press(BTN_SAVE);
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().text.trimmed(), QString::fromUtf8(text));
    }
    EXPECT_EQ(count("MK_F2MOVE"), 1);
}

// The re-receipt checks its day first, in the work language's word for saving as the shipment does.
TEST_F(CorrectionScreen, ReReceiptDayOutsideTheWindowIsRefusedInTheWorkLanguage)
{
    auto* q = open<KNTI0223>("KNTI0223");
    const QDate today = QDate::fromString(q->NOWDATE->Text(), "yyyy/MM/dd");
    ASSERT_TRUE(today.isValid());
    for (const auto& [language, text] :
         {std::pair{"", "과거 데이터는 저장할 수 없습니다."}, {"1", "과거 데이터는 Luu할 수 없습니다."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        q->NOWDATE->setText(today.addDays(-1).toString("yyyy/MM/dd"));
        const auto before = dialogs.shown().size();
        q->BTNRWSAVE_Click();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().text.trimmed(), QString::fromUtf8(text));
    }
}

// The stock grid as its column table lays it out, read from the live grid: the yarn code and the
// keys out of sight, the headers with their units, the numbers right-aligned with their decimals,
// the shown widths in the table's proportions filling the grid at every size, and the three totals
// under columns 11, 12 and 13 at every size and scrolled sideways.
TEST_F(CorrectionScreen, ShipmentGridIsItsColumnTable)
{
    addCombinations(*this);
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                 "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) "
                                 "VALUES ('20310301004-000%1', '1', 1, '01', 'A-02', '3103000004', 'P1', '0101', '10001', 1, "
                                 "'0201', '0301', 'L-9', 'BR', 22.68, '2031/03/01', 'T', GETDATE())")
                             .arg(n)));
    // The names the grid shows beside the codes.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', N'CM 30/1 면사')"));
    // A block name stored with blanks after it shows without them.
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', N'A열 1단'), ('01', 'A-02', N'A열 2단  ')"));
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0201', N'한국방적')"));
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* q = open<KNTI0209>("KNTI0209");
    for (auto [box, text] : {std::pair{q->TxtCust_CODE, "0101"}, {q->TXTPO_NO, "P1"}, {q->TXTSUB_COM, "0901"}})
        box->setText(text);
    dialogs.answerFinder(0, "자료찾기");
    q->TXTNAME_NAME->FindRequest();
    fpSpread& g = *q->SS;
    ASSERT_EQ(g.MaxRows(), 2);

    const struct {
        const char* header;
        double width;  // relative; 0 hidden
        int decimals;  // -1 text
    } table[15] = {
        {"", 0, -1},       {"원사명", 20.4, -1}, {"IPGO_COM", 0, -1}, {"입고처", 14, -1},       {"BRAND", 14, -1},
        {"LOT NO", 14, -1}, {"CG_CODE", 0, -1},  {"BL_CODE", 0, -1},  {"BLOCK", 14, -1},        {"BOX중량 (kg)", 10, 2},
        {"재고 BOX", 8, 0}, {"출고 BOX", 8, 0},  {"총중량 (kg)", 12, 2}, {"COLOR", 0, -1},       {"PASS_COM", 0, -1},
    };
    ASSERT_EQ(g.MaxCols(), 15);
    double tableSum = 0;
    for (const auto& t : table) tableSum += t.width;
    for (int c = 1; c <= 15; ++c) {
        const auto& t = table[c - 1];
        EXPECT_EQ(g.GetText(c, ss::SpreadHeader), QString::fromUtf8(t.header)) << c;
        g.Col = c;
        g.Row = 1;
        EXPECT_EQ(g.ColHidden(), t.width == 0) << c;
        EXPECT_EQ(g.TypeHAlign(), t.decimals >= 0 ? ss::HAlignRight : ss::HAlignLeft) << c;
        if (t.decimals >= 0) {
            EXPECT_EQ(g.CellType(), ss::CellTypeFloat) << c;
            EXPECT_EQ(g.TypeFloatDecimalPlaces(), t.decimals) << c;
            // Eight whole digits: a count or weight of nine is refused as it is typed.
            EXPECT_DOUBLE_EQ(g.TypeFloatMax(), 99999999) << c;
            EXPECT_DOUBLE_EQ(g.TypeFloatMin(), -99999999) << c;
        }
    }
    EXPECT_EQ(g.GetText(10, 1) + "|" + g.GetText(11, 1), "20.00|1");
    QStringList blocks;
    for (int r = 1; r <= g.MaxRows(); ++r) blocks << g.GetText(9, r);
    EXPECT_TRUE(blocks.contains(QString::fromUtf8("A열 2단"))) << blocks.join('|').toStdString();

    auto* view = qobject_cast<QTableView*>(g.cellView());
    ASSERT_NE(view, nullptr);
    QHeaderView* head = view->horizontalHeader();
    const auto columnX = [&](int c) { return head->viewport()->mapTo(q, QPoint(head->sectionViewportPosition(c), 0)).x(); };
    const std::pair<cFloat*, int> totals[] = {{q->TXTBOX_SUM1, 11}, {q->TXTBOX_SUM, 12}, {q->TXTKG_SUM, 13}};
    const auto totalsUnderTheirColumns = [&](const std::string& what) {
        for (const auto& [box, c] : totals) {
            EXPECT_EQ(box->mapTo(q, QPoint(0, 0)).x(), columnX(c)) << what << " column " << c;
            EXPECT_EQ(box->width(), head->sectionSize(c)) << what << " column " << c;
            EXPECT_GT(box->mapTo(q, QPoint(0, 0)).y(), g.mapTo(q, QPoint(0, g.height() - 1)).y()) << what << " under the grid";
        }
    };
    QWidget* window = q->subWindow() ? static_cast<QWidget*>(q->subWindow()) : static_cast<QWidget*>(q);
    for (const QSize size : {QSize(1300, 700), QSize(900, 600), QSize(1400, 820)}) {
        window->resize(size);
        QApplication::processEvents();
        const std::string what = std::to_string(size.width()) + " wide";
        int shown = 0;
        for (int c = 1; c <= 15; ++c) {
            if (table[c - 1].width == 0) continue;
            shown += head->sectionSize(c);
        }
        // The fit leaves room at the right for a vertical scroll bar.
        EXPECT_LE(shown, view->viewport()->width()) << what;
        EXPECT_GE(shown, view->viewport()->width() - 32) << what << ": the shown columns fill the grid";
        for (int c = 1; c <= 15; ++c) {
            if (table[c - 1].width == 0) continue;
            const double share = double(head->sectionSize(c)) / shown, own = table[c - 1].width / tableSum;
            // A column too narrow for its caption keeps the least width that shows it whole.
            if (std::abs(share - own) > 0.004) { EXPECT_GE(g.ColWidth(c), g.MinColWidth(c) - 0.2) << what << " column " << c; }
            if (std::abs(share - own) > 0.004) { EXPECT_GT(share, own) << what << " column " << c; }
        }
        totalsUnderTheirColumns(what);
    }
    // Widened past the grid and scrolled: the totals go with their columns.
    g.setColWidth(2, 120);
    g.setLeftCol(6);
    QApplication::processEvents();
    ASSERT_GT(view->horizontalScrollBar()->value(), 0);
    totalsUnderTheirColumns("scrolled");

    const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        g.setColWidth(2, table[1].width);
        window->resize(1300, 700);
        q->SS->SetText(12, 1, "1");
        q->sbShipTyped(1);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        gfrmMain->grab().save(dir + "/KNTI0209.png");
    }
}

TEST_F(CorrectionScreen, ShipmentEntryRefusesBoxesAboveTheStockWhileTyping)
{
    addCombinations(*this);
    auto* q = open<KNTI0209>("KNTI0209");
    for (auto [box, text] : {std::pair{q->TxtCust_CODE, "0101"}, {q->TXTPO_NO, "P1"}, {q->TXTSUB_COM, "0901"}})
        box->setText(text);
    dialogs.answerFinder(0, "자료찾기");
    q->TXTNAME_NAME->FindRequest();
    fpSpread& g = *q->SS;
    ASSERT_EQ(g.GetText(11, 1), "1");
    boxes();
    // Typed into the cell: the refusal comes right after the key (never inside its event), before
    // anything is saved; a number only begun is no refusal.
    g.SetActiveCell(12, 1);
    gridtest::type(g, "-");
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes().isEmpty());
    gridtest::key(g, Qt::Key_Backspace);
    gridtest::type(g, "9");
    EXPECT_TRUE(boxes().isEmpty()) << "no message inside the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList{"수량오류|재고량보다 출고량이 많을 수 없습니다. 다시 입력하십시오"});
    gridtest::key(g, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.GetText(12, 1) + "|" + g.GetText(13, 1), "0|0.00");
    EXPECT_EQ(q->TXTBOX_SUM->Text(), "0");
    // Equal to the stock is taken, with its kilograms.
    g.SetActiveCell(12, 1);
    gridtest::type(g, "1");
    gridtest::key(g, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(g.GetText(12, 1) + "|" + g.GetText(13, 1), "1|20.00");
}

TEST_F(CorrectionScreen, CombinationFinderNarrowsAndEmpties)
{
    addCombinations(*this);
    auto* q = open<KNTI0209>("KNTI0209");
    for (auto [box, text] : {std::pair{q->TxtCust_CODE, "0101"}, {q->TXTPO_NO, "P1"}, {q->TXTSUB_COM, "0902"}})
        box->setText(text);
    // A typed name narrows by containing it (quotes in it harmless); Enter opens the finder too.
    q->TXTNAME_NAME->setText("소'");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    int key = vbKeyReturn;
    q->TXTNAME_NAME->KeyDown(key, 0);
    EXPECT_TRUE(dialogs.shown().back().rows.isEmpty());
    EXPECT_EQ(q->TXTNAME_NO->Text() + "|" + q->TXTNAME_NAME->Text(), "|") << "no choice: the combination emptied";

    q->TXTNAME_NAME->setText("매");
    dialogs.answerFinder(0, "자료찾기");
    q->TXTNAME_NAME->FindRequest();
    EXPECT_EQ(q->TXTNAME_NO->Text() + "|" + q->TXTNAME_NAME->Text(), "2|소매");
    EXPECT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(1, 1), "") << "none of the combination's yarn in stock";
    EXPECT_FALSE(q->BTNALL->isEnabled());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The customer's sample style "샘플" (PO_NO "PS") holding two boxes of yarn 10001, and a sample
// fabric received before the shipment date whose combination uses it.
TEST_F(CorrectionScreen, SampleShipmentFoundSavedAndOpened)
{
    const QString smpNo = "SM3103A0042xxxxxxxxxxxxxxx1xxxx";
    for (const QString& sql :
         {QString("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'PS', N'샘플', 'N')"),
          QString("INSERT INTO SMP_MAIN (SMP_NO, RECEIPT_DATE, COM_CODE, SMP_STATUS) VALUES ('%1', '2031/03/02', '0101', '02'), "
                  "('SM3103B0043xxxxxxxxxxxxxxx1xxxx', '2031/03/20', '0101', '01')")
              .arg(smpNo),
          QString("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME) VALUES ('%1', 'B', 2, N'샘플원단')").arg(smpNo),
          QString("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('%1', 'B', 2, 1, N'샘플콤보'), "
                  "('SM3103B0043xxxxxxxxxxxxxxx1xxxx', 'B', 1, 1, N'늦은접수')")
              .arg(smpNo),
          QString("INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE) VALUES ('%1', 'B', 2, 1, '10001')")
              .arg(smpNo),
          QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                  "WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) VALUES "
                  "('20310301002-0001', '1', 1, '01', 'A-01', '3103000002', 'PS', '0101', '10001', 2, '0201', '0301', "
                  "'L-7', 'BR', 20, '2031/03/01', 'T', GETDATE())")})
        ASSERT_TRUE(exec(sql));

    auto* q = open<KNTI0209>("KNTI0209");
    q->DATMOVE_DATE->setText("2031/03/14");
    for (auto [box, text] : {std::pair{q->TxtCust_CODE, "0101"}, {q->TXTPO_NO, "PS"}, {q->TXTSTYLE_NO, "샘플"},
                             {q->TXTSUB_COM, "0901"}})
        box->setText(text);
    dialogs.answerFinder(0, "자료찾기");
    q->TXTNAME_NAME->FindRequest();
    ASSERT_EQ(dialogs.shown().back().rows.size(), 1) << "a sample received after the shipment date is not offered";
    EXPECT_EQ(QStringList({q->TXTSMP_NO1->Text(), q->TXTSMP_NO->Text(), q->TXTBODY_GUBUN->Text(), q->txtWs_Serl->Text(),
                           q->TXTNAME_NO->Text(), q->TXTNAME_NAME->Text(), q->TXTWS_NAME->Text()})
                  .join("|"),
              QStringList({smpNo, samples::fnSmpShortNo(smpNo), "B", "2", "1", "샘플콤보", "샘플원단"}).join("|"));
    ASSERT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(11, 1), "1") << "the sample style's boxes only";
    q->SS->SetText(12, 1, "1");
    q->TXTPAPER_NO->setText("8");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN FROM MK_F2MOVE WHERE PAPER_NO = '000008'"),
              QStringList({"PS|2|1|" + smpNo + "|B"}));
    EXPECT_EQ(rows("SELECT BARCODE, SMP_NO FROM MK_CHULGO_LOG WHERE PAPER_NO = '000008'"),
              QStringList({"20310301002-0001|" + smpNo}));

    // Opened again under the sample style (every shipment of the day is offered under it): its
    // sample combination and fabric are shown.
    q->TXTSTYLE_NO->setText("샘플");
    q->DATMOVE_DATE->setText("2031/03/14");
    dialogs.answerFinderByCode("000008", "자료찾기");
    q->BTNOPEN_Click();
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2);
    EXPECT_EQ(q->ModeText(), "조회");
    EXPECT_EQ(QStringList({q->TXTPAPER_NO->Text(), q->TXTSTYLE_NO->Text(), q->TXTNAME_NAME->Text(), q->TXTWS_NAME->Text(),
                           q->TXTSMP_NO1->Text(), q->TXTBODY_GUBUN->Text()})
                  .join("|"),
              QStringList({"000008", "샘플", "샘플콤보", "샘플원단", smpNo, "B"}).join("|"));
    q->TXTTRUCK_FEE->setText("700");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT TRUCK_FEE, SMP_NO FROM MK_F2MOVE WHERE PAPER_NO = '000008'"), QStringList({"700|" + smpNo}))
        << "the header correction keeps the sample";
}

// A stored shipment chosen in the finder whose header or lines cannot be read is told in the error
// box, and the boxes the finder filled show again what they showed before, over the stock lines
// still shown: nothing of the chosen shipment stands beside another style's lines to be saved with them.
TEST_F(CorrectionScreen, StoredShipmentThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    auto* q = open<KNTI0209>("KNTI0209");
    q->DATMOVE_DATE->setText("2031/03/14");
    const auto shown = [q] {
        QStringList out{q->ModeText()};
        for (const QWidget* b : std::initializer_list<const QWidget*>{q->TXTPAPER_NO, q->DATMOVE_DATE, q->TxtCust_CODE, q->txtCust_NAME, q->TXTPO_NO, q->TXTSTYLE_NO,
                               q->TXTWS_NAME, q->TXTNAME_NAME, q->TXTSUB_COM, q->TXTSUB_NAME, q->TXTGOT_NAME})
            out << data::fnControlText(b);
        out << QString::number(q->SS->MaxRows()) << q->SS->GetText(1, 1);
        return out.join("|");
    };
    const QString before = shown();
    const struct {
        const char* what;
        const char* breakIt; // stays for the case after it
    } cases[] = {
        {"the shipment's lines", "DROP TABLE MK_BLOCK"},
        {"the shipment's header", "ALTER TABLE MK_F2MOVE RENAME COLUMN GOT_NAME TO GOT_NAME_GONE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gobjConnHolder->Connection()->execNative(c.breakIt);
        platform::ScopedScriptedDialogs local; // the error box is expected here
        local.setAnswerOkBoxes(true);
        local.answerFinder(0, "자료찾기");
        q->BTNOPEN_Click();
        QStringList told;
        for (const platform::ShownDialog& d : local.shown())
            if (d.kind == platform::DialogKind::MessageBox) told << d.title + "|" + d.text;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|")) << told[0].toStdString();
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(CorrectionScreen, StoredShipmentOpenedAndItsHeaderSaved)
{
    auto* q = open<KNTI0209>("KNTI0209");
    q->DATMOVE_DATE->setText("2031/03/14");
    dialogs.answerFinder(0, "자료찾기");
    q->BTNOPEN_Click();
    EXPECT_EQ(q->ModeText(), "조회");
    EXPECT_EQ(q->TXTPAPER_NO->Text() + "|" + q->txtCust_NAME->Text() + "|" + q->TXTSUB_NAME->Text(), "000055|한빛|외주편직");
    ASSERT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(12, 1) + "|" + q->SS->GetText(13, 1), "3|60.00");
    EXPECT_FALSE(q->SS->isEnabled());

    // The header alone changes, under the date it was opened with.
    q->TXTTRUCK_FEE->setText("5000");
    q->DATMOVE_DATE->setText("2031/03/14");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT PAPER_NO, MOVE_DATE, TRUCK_FEE FROM MK_F2MOVE"), QStringList({"000055|2031/03/14|5000"}));
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
    EXPECT_EQ(q->ModeText(), "추가");
}

} // namespace

