// The six conversion and cart-move screens driven as a user would: the box picker's chains, ticks
// and totals, the target panel's lists and sample mode, the saves through the screens, the two
// conversion lists with their modify and cancel, and the cart move and its cancel. The stock
// check finds nothing after each.
#include <functional>

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include "app/shell/function_keys.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/keycodes.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "controls/boxes/text_box.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/cond_panel.h"
#include "yarn/pointer_watch.h"
#include "yarn/conversions/KNTI0214.h"
#include "yarn/conversions/KNTI0214_1.h"
#include "yarn/conversions/KNTI0215.h"
#include "yarn/conversions/KNTI0215_1.h"
#include "yarn/conversions/KNTI0216.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/nav_widgets.h"
#include "yarn/conversions/KNTI0216_1.h"
#include "platform/clock.h"
#include "db/db_session.h"
#include "yarn/conversions/cart_move_store.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/conversions/conversion_store.h"
#include "yarn/stock/stock_check.h"

namespace {

const QString kSmp = "SM31.0042.03.001-0101.001.1.001";
// Box `n` of receipt 20310301001: the shell's clock stands in March 2031.
QString marchBox(int n) { return QString("20310301001-%1").arg(n, 4, 10, QChar('0')); }

// A customer ALPHA (0101) with styles ST-A (its five boxes: three in block A1, two in B2), ST-B
// (fabrics JERSEY and RIB), ST-C and "샘플" with a sample receipt; a customer BETA without stock;
// the mill's own style with one box in A1.
class ConversionScreens : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        QStringList s = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'ALPHA', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0102', 'BETA', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'HAESOL', 'Y', 'Y')",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', 'YARN STORE', 'Y')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A1')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-02', 'B2')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'COTTON 30')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10002', 'POLY 40')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000001', 'ST-A', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000002', 'ST-B', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000003', N'샘플', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000004', 'ST-C', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '3103000009', 'HS-STOCK', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('3103000001', '0101', 1, 'BASE')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('3103000002', '0101', 1, 'JERSEY')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('3103000002', '0101', 2, 'RIB')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('3103000004', '0101', 1, 'INTERLOCK')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('3103000009', '0001', 1, 'OWN')",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE) VALUES ('3103000002', '0101', 1, '10001')",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE) VALUES ('3103000002', '0101', 2, '10002')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('3103000002', '0101', '10002')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('3103000004', '0101', '10001')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('3103000009', '0001', '10001')",
            "INSERT INTO SMP_MAIN (SMP_NO, SMP_FREQUENCY, RECEIPT_DATE, SMP_STATUS, COM_CODE) VALUES ('" + kSmp
                + "', 1, '2031/03/01', '01', '0101')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME) VALUES ('" + kSmp + "', '01', 1, 'SMP BODY')",
            "INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('" + kSmp + "', '01', 1, '10002')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('3103000100', '2031/03/01', '3103000001', '0101')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('3103000200', '2031/03/01', '3103000009', '0001')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('3103000100', '2031/03/01', '10001', 1, 'L-1', '01', 'A-01', 61.5, 3)",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('3103000100', '2031/03/01', '10001', 1, 'L-1', '01', 'B-02', 41, 2)",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('3103000200', '2031/03/01', '10001', 1, 'L-1', '01', 'A-01', 20.5, 1)",
        };
        for (int n = 1; n <= 6; ++n)
            s << QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                         "WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES ('%1', '1', 1, '01', '%2', '%3', "
                         "'%4', '%5', '10001', 1, '0201', '0301', 'L-1', 'B', 20.5, '2031/03/01')")
                     .arg(marchBox(n), n <= 3 || n == 6 ? "A-01" : "B-02", n == 6 ? "3103000200" : "3103000100",
                          n == 6 ? "3103000009" : "3103000001", n == 6 ? "0001" : "0101");
        for (const QString& sql : s) ASSERT_TRUE(exec(sql)) << sql.toStdString();
    }
    void TearDown() override
    {
        db::DbSession session(gobjConnHolder->Connection());
        std::vector<yarn::StockFinding> found;
        QString error;
        EXPECT_TRUE(yarn::fnCheckStock(session, &found, &error)) << error.toStdString();
        for (const auto& f : found) ADD_FAILURE() << (f.kind + " " + f.key + " " + f.detail).toStdString();
        MastersTest::TearDown();
    }
    // A second lot, L-2, received on 03/01 into block A-01 of warehouse 01: its one box, box 7.
    bool receiveLotL2Box()
    {
        return exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
                    "VALUES ('3103000100', '2031/03/01', '10001', 1, 'L-2', '01', 'A-01', 20.5, 1)")
            && exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                    "WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES ('" + marchBox(7)
                    + "', '1', 1, '01', 'A-01', '3103000100', '3103000001', '0101', '10001', 1, '0201', '0301', 'L-2', 'B', "
                      "20.5, '2031/03/01')");
    }
    QString order(int n)
    {
        return rows("SELECT COM_CODE, PO_NO, YARN_CODE, WS_SERL, BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + marchBox(n) + "'").value(0);
    }
    // KNTI0214 with the first listed box of warehouse 01 (box 6, the mill's own) ticked and ALPHA's
    // ST-B chosen as its target.
    KNTI0214* tickFirstBoxForAlphasStyle()
    {
        auto* s = open<KNTI0214>("KNTI0214");
        s->CBOCG_NAME->setListIndex(0);
        s->sbBlockList_Query();
        s->SS1_Click(1, 1);
        s->target.TXTCOM_NAME->setText("ALPHA");
        s->target.sbCustomerEnter();
        chooseTarget(s->target, "ST-B");
        return s;
    }
    // KNTI0214 converts the first listed box of warehouse 01 (box 6, the mill's own) to ALPHA's ST-B.
    KNTI0214* convertFirstBoxInternally()
    {
        auto* s = tickFirstBoxForAlphasStyle();
        dialogs.answerMessage(platform::ID_YES);
        s->BTNSAVE_Click();
        EXPECT_EQ(boxes().value(1), "저장 완료|" + gsMsgSaved());
        return s;
    }
    static QString totals(const cFloat* count, const cFloat* kg) { return count->Text() + "|" + kg->Text(); }
    // The target panel pointed at a style, its first fabric and its first yarn.
    static void chooseTarget(yarn::ConvTargetPanel& t, const QString& style)
    {
        t.TXTSTYLE_NO->setText(style);
        t.sbStyleEnter();
        t.CBOWSNAME->setListIndex(0);
        t.CBOSNAME->setListIndex(0);
    }
    // A save refused for a missing value: one box under `title`, and the focus in `box`.
    void expectRefusedInto(const char* title, const QWidget* box, const std::function<void()>& save)
    {
        boxes();
        save();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(title) + "|")) << shown[0].toStdString();
        const QWidget* f = QApplication::focusWidget();
        EXPECT_TRUE(f && (f == box || box->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
    }
};

TEST_F(ConversionScreens, CustomerEntryAsAUser)
{
    auto* s = open<KNTI0215>("KNTI0215");
    ASSERT_NE(s, nullptr);
    s->txtCust_NAME->setText("ALPHA");
    s->sbCustomerEnter();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    ASSERT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS->GetText(3, 1) + "|" + s->SS->GetText(4, 1), "A1|3");
    ASSERT_EQ(s->SS1->MaxRows(), 3) << "the first block's boxes of the customer";
    EXPECT_EQ(s->SS1->GetText(KNTI0215::kStyleNo, 1), "ST-A");

    s->SS1_Click(3, 1);
    s->SS1_Click(9, 2);
    EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), "2|41.00");
    s->SS1_Click(9, 2);
    EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), "1|20.50") << "a second click unticks";
    s->BTNSELECT_Click();
    EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), "3|61.50");
    EXPECT_EQ(s->BTNSELECT->Caption(), "전체해제");
    s->BTNSELECT_Click();
    EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), "0|0.00");

    s->BTNSAVE_Click();
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "스타일 선택") << "no target yet";

    chooseTarget(s->target, "ST-B");
    EXPECT_EQ(s->target.TXTPO_NO->Text(), "3103000002");
    EXPECT_EQ(s->target.CBOWSNAME->ListCount(), 2);
    EXPECT_EQ(s->target.CBOWSSERL->Text(), "1") << "the fabric chose its serial";
    EXPECT_EQ(s->target.CBOSERL->Text(), "10001") << "the yarns of that fabric";
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"원사 선택|선택된 원사가 없습니다. " + gsMsgNotSaved()}));

    s->SS1_Click(1, 1);
    s->SS1_Click(1, 2);
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"저장 완료|" + gsMsgSaved()}));
    EXPECT_EQ(rows("SELECT BARCODE, C_PO_NO, C_WS_SERL, C_YARN_CODE FROM MK_SYARN_CONV ORDER BY BARCODE"),
              QStringList({marchBox(1) + "|3103000002|1|10001", marchBox(2) + "|3103000002|1|10001"}));
    EXPECT_EQ(order(1), "0101|3103000002|10001|1|A-01");
    EXPECT_EQ(s->SS1->MaxRows(), 3) << "the block listed again";
    EXPECT_EQ(s->TXTBOX_CNT->Text(), "") << "ticks and totals start empty";
}

// The customer finder closed without a choice lists the blocks of every customer; the boxes of the
// first block follow only while the name box holds a customer's name, as a block click lists them
// only then: with the box emptied no customer's boxes stand there to be ticked.
TEST_F(ConversionScreens, CustomerEntryListsNoBoxesWithoutACustomerName)
{
    const struct {
        const char* name; // in the customer box when the finder opens
        int boxRows;      // the box grid after the finder is closed
        const char* first;
    } cases[] = {{"", 1, ""}, {"ALP", 4, "0001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = open<KNTI0215>("KNTI0215");
        ASSERT_NE(s, nullptr);
        s->txtCust_NAME->setText(QString::fromUtf8(c.name));
        s->TxtCust_CODE->setText({});
        dialogs.answerFinder(std::nullopt);
        s->sbCustomerFind();
        EXPECT_EQ(s->SS->MaxRows(), 2) << "the blocks of every customer";
        EXPECT_EQ(s->SS1->MaxRows(), c.boxRows);
        EXPECT_EQ(s->SS1->GetText(KNTI0215::kComCode, 1), QString::fromUtf8(c.first));
        s->Data_Exit();
    }
}

// Enter in the lot box (a style chosen alike) over a block list with no block in it lists
// nothing, and the cursor stays where the clerk typed: there are no boxes to tick.
TEST_F(ConversionScreens, CustomerEntryLotOverNoBlockKeepsTheCursor)
{
    auto* s = open<KNTI0215>("KNTI0215");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    ASSERT_TRUE(s->SS->GetText(1, 1).isEmpty());
    s->show();
    QApplication::setActiveWindow(s->window());
    s->txtCust_NAME->setText("ALP");
    s->TXTLOT_NO->setText("L-2");
    s->TXTLOT_NO->setFocus();
    s->CBOSTYLE_NO_Click();
    const QWidget* f = QApplication::focusWidget();
    EXPECT_TRUE(f && (f == s->TXTLOT_NO || s->TXTLOT_NO->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
    EXPECT_EQ(s->SS1->MaxRows(), 1);
    s->Data_Exit();
}

// With nothing ticked the customer conversion's total boxes are empty, the internal conversion's
// and the cart move's labels read 0 and 0.00, after the reset and after a block's boxes are listed;
// each screen's warehouse and weight labels, totals and save button as its clerks know them.
TEST_F(ConversionScreens, TotalsWithNothingTicked)
{
    const struct {
        const char* id;
        const char* shown;  // boxes|kilograms
        const char* weight; // the kilograms' label
        const char* save;   // the save button
        const char* store;  // the warehouse list's label
        bool totalsTabStops; // the totals are locked boxes that Tab passes, or figures it skips
    } cases[] = {{"KNTI0215", "|", "중량(Kg)", "저    장", "창      고", true},
                 {"KNTI0214", "0|0.00", "중량 (㎏)", "저  장", "창    고", false},
                 {"KNTI0216", "0|0.00", "중량 (㎏)", "저  장", "창    고", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<yarn::BoxPickerScreen>(c.id);
        ASSERT_NE(s, nullptr);
        s->Data_Insert();
        EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), c.shown);
        s->CBOCG_NAME->setListIndex(0);
        s->txtCust_NAME->setText("ALPHA");
        s->sbCustomerEnter();
        ASSERT_GT(s->SS1->MaxRows(), 1);
        s->BTNSELECT_Click();
        s->BTNSELECT_Click();
        s->SS_Click();
        EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), c.shown) << "a block's boxes listed";
        QStringList captions;
        for (const lTitle* t : s->findChildren<lTitle*>()) captions << t->Caption();
        EXPECT_TRUE(captions.contains(c.weight)) << captions.join(' ').toStdString();
        EXPECT_TRUE(captions.contains(c.store)) << captions.join(' ').toStdString();
        for (const QWidget* total : {static_cast<QWidget*>(s->TXTBOX_CNT), static_cast<QWidget*>(s->TXTYARN_KG)})
            EXPECT_EQ(total->focusPolicy() != Qt::NoFocus, c.totalsTabStops) << total->objectName().toStdString();
        const auto* save = s->findChild<btnButton*>("BTNSAVE");
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->Caption(), c.save);
        s->Data_Exit();
    }
}

// The target panel's captions as each screen's clerks know them: the internal conversion writes
// its names unspaced, the customer conversion spaced.
TEST_F(ConversionScreens, TargetCaptionsOfEachScreen)
{
    const struct {
        const char* id;
        const char* captions; // the target panel's, in the order they are made
    } cases[] = {{"KNTI0214", "거래처명|STYLE NO|원단명|원사명|전환일자"}, {"KNTI0215", "STYLE NO|원 단 명|원 사 명"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<yarn::BoxPickerScreen>(c.id);
        ASSERT_NE(s, nullptr);
        auto* panel = s->findChild<QWidget*>("SSPanel2");
        ASSERT_NE(panel, nullptr);
        QStringList captions;
        for (const lTitle* t : panel->findChildren<lTitle*>())
            if (t->objectName() != "lblsmp") captions << t->Caption();
        EXPECT_EQ(captions.join('|'), QString::fromUtf8(c.captions));
        s->Data_Exit();
    }
}

// The internal screens' boxes start in the input mode of what is typed there: the target
// customer's Korean short name in Hangul, codes, style numbers, sample numbers and lots in
// alphanumerics (the before-side customer too, whose clerks type its code-like short names).
TEST_F(ConversionScreens, InternalScreensBoxesStartInTheirInputModes)
{
    const struct {
        const char* id;
        const char* box;
        int ime;
    } cases[] = {
        {"KNTI0214", "TXTCOM_NAME", cText::kImeHangul},        {"KNTI0214", "txtCust_NAME", cText::kImeAlphanumeric},
        {"KNTI0214", "TXTSTYLE_NO", cText::kImeAlphanumeric},  {"KNTI0214", "TXTSMP_NO", cText::kImeAlphanumeric},
        {"KNTI0214", "TXTLOT_NO", cText::kImeAlphanumeric},    {"KNTI0214_1", "txtCust_NAME_C", cText::kImeHangul},
        {"KNTI0214_1", "txtCust_NAME", cText::kImeAlphanumeric}, {"KNTI0214_1", "TXTSTYLE_NO", cText::kImeAlphanumeric},
        {"KNTI0214_1", "TXTSTYLE_NO_C", cText::kImeAlphanumeric}, {"KNTI0214_1", "TXTSMP_NO", cText::kImeAlphanumeric},
        {"KNTI0214_1", "TXTLOT_NO", cText::kImeAlphanumeric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.box);
        auto* s = open<Screen>(c.id);
        ASSERT_NE(s, nullptr);
        const auto* box = s->findChild<cText*>(c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->ime(), c.ime);
        s->Data_Exit();
    }
}

// The internal conversion and the cart move share their box grid; each names the spinner column
// in its own old words.
TEST_F(ConversionScreens, SpinnerColumnHeaderOfEachScreen)
{
    const struct {
        const char* id;
        const char* header;
    } cases[] = {{"KNTI0214", "방직명"}, {"KNTI0216", "방직처"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<yarn::BoxPickerScreen>(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SS1->GetText(23, 0), QString::fromUtf8(c.header));
        s->Data_Exit();
    }
}

// The internal conversion's and the cart move's hidden receipt number, spinner, order and
// worksheet columns of the box grid keep the widths each old screen gave them.
TEST_F(ConversionScreens, HiddenBoxColumnWidthsOfEachScreen)
{
    const struct {
        const char* id;
        double widths[4]; // columns 22 to 25
    } cases[] = {{"KNTI0214", {10, 10, 10, 10}}, {"KNTI0216", {10, 10, 7, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<yarn::BoxPickerScreen>(c.id);
        ASSERT_NE(s, nullptr);
        for (int col = 22; col <= 25; ++col) {
            s->SS1->Col = col;
            EXPECT_TRUE(s->SS1->ColHidden()) << col;
            EXPECT_DOUBLE_EQ(s->SS1->ColWidth(col), c.widths[col - 22]) << col;
        }
        s->Data_Exit();
    }
}

// The three box grids centre their columns but the fabric name, which the old screens set apart
// from them: a long fabric name reads from its start.
TEST_F(ConversionScreens, FabricColumnNotCentredOnEachScreen)
{
    for (const char* id : {"KNTI0214", "KNTI0215", "KNTI0216"}) {
        SCOPED_TRACE(id);
        auto* s = open<yarn::BoxPickerScreen>(id);
        ASSERT_NE(s, nullptr);
        s->SS1->Row = 1;
        s->SS1->Col = 9;
        EXPECT_EQ(s->SS1->TypeHAlign(), ss::HAlignCenter);
        s->SS1->Col = 10;
        EXPECT_NE(s->SS1->TypeHAlign(), ss::HAlignCenter);
        s->Data_Exit();
    }
}

// The block list, a block's boxes and the boxes of a chosen style are read under the hourglass,
// the normal pointer back after each.
TEST_F(ConversionScreens, BoxesAreListedUnderTheHourglass)
{
    auto* s = open<KNTI0215>("KNTI0215");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        std::function<void()> run;
    } steps[] = {
        {"customer confirmed",
         [&] {
             s->txtCust_NAME->setText("ALPHA");
             s->sbCustomerEnter();
         }},
        {"block clicked",
         [&] {
             s->SS->SetActiveCell(1, 2);
             s->SS_Click();
         }},
        {"style chosen", [&] { s->CBOSTYLE_NO->setListIndex(1); }},
    };
    for (const auto& step : steps) {
        yarntest::PointerWhileFilled watch(*s->SS1);
        step.run();
        EXPECT_EQ(watch.waited(), std::optional<bool>(true)) << step.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << step.what;
    }
    EXPECT_EQ(s->SS1->GetText(KNTI0215::kStyleNo, 1), "ST-A");
}

// A customer confirmed without stock takes the listed boxes with it; select-all never ticks the
// blank row of an empty grid.
TEST_F(ConversionScreens, NoStaleBoxesAfterAnotherCustomer)
{
    auto* s = open<KNTI0215>("KNTI0215");
    s->txtCust_NAME->setText("ALPHA");
    s->sbCustomerEnter();
    s->BTNSELECT_Click();
    ASSERT_EQ(s->fnTickedBoxes().size(), 3);
    s->txtCust_NAME->setText("BETA");
    dialogs.answerMessage(platform::ID_OK, "저장하지 않고 버리시겠습니까?"); // the ticks let go
    s->sbCustomerEnter();
    EXPECT_EQ(s->SS1->MaxRows(), 1);
    EXPECT_TRUE(s->fnTickedBoxes().isEmpty());
    s->BTNSELECT_Click();
    EXPECT_EQ(totals(s->TXTBOX_CNT, s->TXTYARN_KG), "0|0.00");
    s->SS1_BlockSelected(1, 1);
    EXPECT_TRUE(s->fnTickedBoxes().isEmpty());
}

TEST_F(ConversionScreens, SampleModeTarget)
{
    auto* s = open<KNTI0215>("KNTI0215");
    s->txtCust_NAME->setText("ALPHA");
    s->sbCustomerEnter();
    yarn::ConvTargetPanel& t = s->target;
    EXPECT_FALSE(t.TXTSMP_NO->isVisibleTo(s->SSPanel2));
    t.TXTSTYLE_NO->setText("샘플");
    t.sbStyleEnter();
    EXPECT_EQ(t.TXTPO_NO->Text(), "3103000003");
    EXPECT_TRUE(t.TXTSMP_NO->isVisibleTo(s->SSPanel2));
    EXPECT_FALSE(t.CBOWSNAME->isVisibleTo(s->SSPanel2));
    dialogs.answerFinder(0);
    t.sbSampleFind(false);
    EXPECT_EQ(t.TXTSMP_NO->Text(), "31-1-0042");
    EXPECT_EQ(t.TXTSMP_NO1->Text(), kSmp);
    EXPECT_EQ(t.TXTBODY_GUBUN->Text(), "01");
    EXPECT_EQ(t.CBOWSSERL->Text() + "|" + t.CBOWSNAME->Text(), "1|SMP BODY");
    EXPECT_EQ(t.CBOSERL->ListCount(), 1);
    EXPECT_EQ(t.CBOSERL->List(0), "10002") << "the sample receipt's yarns";
    const yarn::ConvTarget target = t.target();
    EXPECT_EQ(target.smpNoFull + "|" + target.order.bodyGubun, kSmp + "|01");

    t.TXTSTYLE_NO->setText("ST-B");
    t.sbStyleEnter();
    EXPECT_FALSE(t.TXTSMP_NO->isVisibleTo(s->SSPanel2));
    EXPECT_EQ(t.TXTSMP_NO->Text() + t.TXTSMP_NO1->Text() + t.TXTBODY_GUBUN->Text(), "") << "leaving sample mode empties it";
}

// The mill's box to a customer's style on the internal entry screen, then listed, cancelled on
// the internal list; a box of a customer to another customer's style is no internal conversion.
TEST_F(ConversionScreens, InternalEntryListAndCancel)
{
    auto* s = open<KNTI0214>("KNTI0214");
    s->CBOCG_NAME->setListIndex(0);
    EXPECT_EQ(s->CBOCG_CODE->Text(), "01");
    s->sbBlockList_Query();
    ASSERT_EQ(s->SS->MaxRows(), 2);
    ASSERT_EQ(s->SS1->MaxRows(), 4) << "every customer's boxes of the block";
    EXPECT_EQ(s->SS1->GetText(KNTI0214::kComCode, 1), "0001");
    s->target.TXTCOM_NAME->setText("ALPHA");
    s->target.sbCustomerEnter();
    chooseTarget(s->target, "ST-B");
    EXPECT_EQ(s->target.CBOSERL->Text(), "10002") << "the yarns of the style";

    s->SS1_Click(1, 2);
    dialogs.answerMessage(platform::ID_YES);
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes().value(1), "저장실패| 내부 스타일 전환에 해당되지 않습니다. \n" + gsMsgNotSaved());
    EXPECT_EQ(order(1), "0101|3103000001|10001|1|A-01");

    s->SS1_Click(1, 2);
    s->SS1_Click(1, 1);
    s->target.TXTCOM_NAME->setText("ALPHA");
    s->target.sbCustomerEnter();
    chooseTarget(s->target, "ST-B");
    dialogs.answerMessage(platform::ID_YES, "BOX 수  : 1");
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes().value(1), "저장 완료|" + gsMsgSaved());
    EXPECT_EQ(order(6), "0101|3103000002|10002|1|A-01");

    auto* list = open<KNTI0214_1>("KNTI0214_1");
    list->Data_Query();
    ASSERT_EQ(list->SS->MaxRows(), 1);
    EXPECT_EQ(list->SS->GetText(1, 1), marchBox(6));
    EXPECT_EQ(list->SS->GetText(9, 1), "ST-B");
    EXPECT_EQ(totals(list->TXTY_BOX, list->TXTY_KG), "1|20.50");
    list->SS->SetText(KNTI0214_1::kTick, 1, "1");
    list->SS_ButtonClicked(KNTI0214_1::kTick, 1);
    list->Data_del();
    EXPECT_EQ(boxes(), QStringList({"저장 완료|" + gsMsgSaved()})) << "the internal list reports its cancel as a save";
    EXPECT_EQ(order(6), "0001|3103000009|10001|1|A-01");
    EXPECT_EQ(list->SS->MaxRows(), 1);
    EXPECT_EQ(list->SS->GetText(1, 1), "") << "listed again: nothing left";
}

// A target left incomplete is refused in the words of its screen: the lists' modify names the
// target as the one after the change (the internal list throughout), the entry screens do not.
TEST_F(ConversionScreens, TargetRefusalsInTheWordsOfEachScreen)
{
    yarn::ConvTarget full{{"0101", "3103000002", "10001", "1", ""}, "ST-B", "", ""};
    const struct {
        const char* field;
        std::function<void(yarn::ConvTarget&)> empty;
        const char* entry;
        const char* customerModify;
        const char* internalEntry;
        const char* internalModify;
    } cases[] = {
        {"customer", [](yarn::ConvTarget& t) { t.order.comCode.clear(); }, "거래처를 선택하지 않았습니다. ",
         "거래처를 선택하지 않았습니다. ", "거래처를 선택하지 않았습니다. ", "변경후 거래처를 선택하지 않았습니다. "},
        {"style", [](yarn::ConvTarget& t) { t.order.poNo.clear(); }, "스타일번호를 선택하지 않았습니다. ",
         "변경 후 스타일번호를 선택하지 않았습니다. ", "스타일을 선택하지 않았습니다. ", "변경후 스타일을 선택하지 않았습니다. "},
        {"yarn", [](yarn::ConvTarget& t) { t.order.yarnCode.clear(); }, "원사를 선택하지 않았습니다. ",
         "원사를 선택하지 않았습니다. ", "원사명을 선택하지 않았습니다. ", "변경후 원사명을 선택하지 않았습니다. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        yarn::ConvTarget t = full;
        c.empty(t);
        const auto text = [&](bool internal, bool modify) { return yarn::fnConvTargetCheck(t, internal, modify).text; };
        EXPECT_EQ(text(false, false), c.entry + gsMsgNotSaved());
        EXPECT_EQ(text(false, true), c.customerModify + gsMsgNotSaved());
        EXPECT_EQ(text(true, false), c.internalEntry + gsMsgNotSaved());
        EXPECT_EQ(text(true, true), c.internalModify + gsMsgNotSaved());
    }
    EXPECT_TRUE(yarn::fnConvTargetCheck(full, true, true).ok);
    // A sample style whose sample receipt is not chosen yet has no sample fabric's serial either:
    // the clerk is asked for the sample number shown, not for a fabric list sample mode hides.
    yarn::ConvTarget sample{{"0101", "3103000009", "10001", "", ""}, "샘플", "", ""};
    for (bool internal : {false, true})
        for (bool modify : {false, true})
            EXPECT_EQ(yarn::fnConvTargetCheck(sample, internal, modify).title, "샘플 접수번호 입력") << internal << modify;
    // The internal list's after-side customer box is captioned as its clerks know it.
    auto* list = open<KNTI0214_1>("KNTI0214_1");
    QStringList captions;
    for (const lTitle* l : list->findChildren<lTitle*>()) captions << l->Caption();
    EXPECT_TRUE(captions.contains("변경후 거래처명")) << captions.join(' ').toStdString();
}

// The two conversion lists' panels as the old screens laid them out: 45 twips in from the top and
// left and 90 narrower than the screen, the grid's panel 45 under the conditions and ending 90
// above the bottom.
TEST_F(ConversionScreens, ListPanelsStandWhereTheOldScreensPutThem)
{
    for (const char* id : {"KNTI0215_1", "KNTI0214_1"}) {
        auto* s = open<yarn::ConvListScreen>(id);
        ASSERT_NE(s, nullptr) << id;
        twipsplaces::shown(s);
        EXPECT_EQ(twipsplaces::panelPlaces(s), "45 45 90 | 45 90 45 90") << id;
    }
}

// The lists' hidden columns under the heads and at the widths their old grids gave them (the
// internal list's target codes, sample flag and receipt number; the grid's own where none).
TEST_F(ConversionScreens, ListHiddenColumnHeadsAndWidths)
{
    const struct {
        const char* id;
        int col;
        const char* head;
        double width;
    } cases[] = {
        {"KNTI0214_1", 7, "COM_CODE", 8.5},    {"KNTI0214_1", 11, "SERL", 5.37},
        {"KNTI0214_1", 23, "샘플구분", 6.5},   {"KNTI0214_1", 24, "IPHA_NO", 5.87},
        {"KNTI0214_1", 25, "방직명", 8},       {"KNTI0214_1", 27, "p_po_no", 8},
        {"KNTI0214_1", 28, "p_ws_serl", 8},    {"KNTI0214_1", 29, "P_YARN_CODE", 8},
        {"KNTI0215_1", 7, "COM_CODE", 8},      {"KNTI0215_1", 11, "SERL", 8},
        {"KNTI0215_1", 27, "PASS_COM", 8},     {"KNTI0215_1", 29, "p_po_no", 8},
    };
    for (const auto& c : cases) {
        auto* s = open<yarn::ConvListScreen>(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        s->SS->Col = c.col;
        EXPECT_TRUE(s->SS->ColHidden()) << c.id << " " << c.col;
        EXPECT_EQ(s->SS->GetText(c.col, 0), QString::fromUtf8(c.head)) << c.id << " " << c.col;
        EXPECT_DOUBLE_EQ(s->SS->ColWidth(c.col), c.width) << c.id << " " << c.col;
    }
}

// KNTI0214's save refused for a missing target puts the clerk in the box that lacks it: the
// customer's name, the style, the yarn list.
TEST_F(ConversionScreens, InternalEntryRefusalFocusesTheMissingBox)
{
    auto* s = open<KNTI0214>("KNTI0214");
    s->show();
    QApplication::setActiveWindow(s->window());
    s->CBOCG_NAME->setListIndex(0);
    s->sbBlockList_Query();
    s->SS1_Click(1, 1);
    s->SS1->SetText(KNTI0214::kTick, 1, "1");
    const struct {
        const char* missing;
        const char* title;
        QWidget* box;
        std::function<void()> fill;
    } cases[] = {
        {"customer", "거래처 선택", s->target.TXTCOM_NAME, [] {}},
        {"style", "스타일 선택", s->target.TXTSTYLE_NO, [&] {
             s->target.TXTCOM_NAME->setText("ALPHA");
             s->target.sbCustomerEnter();
         }},
        {"yarn", "원사명 선택", s->target.CBOSNAME, [&] {
             chooseTarget(s->target, "ST-B");
             s->target.CBOSNAME->setListIndex(-1);
             s->target.CBOSERL->setListIndex(-1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        c.fill();
        s->SS1->setFocus();
        expectRefusedInto(c.title, c.box, [&] { s->BTNSAVE_Click(); });
    }
}

// KNTI0214 moves yarn: a save whose ticked boxes weigh nothing is refused as one with none ticked,
// before its question, and writes nothing.
TEST_F(ConversionScreens, InternalEntryRefusesBoxesOfNoWeight)
{
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET YARN_KG = 0 WHERE BARCODE = '" + marchBox(6) + "'"));
    auto* s = open<KNTI0214>("KNTI0214");
    s->CBOCG_NAME->setListIndex(0);
    s->sbBlockList_Query();
    s->SS1_Click(1, 1);
    ASSERT_EQ(s->SS1->GetText(KNTI0214::kBarcode, 1), marchBox(6));
    s->target.TXTCOM_NAME->setText("ALPHA");
    s->target.sbCustomerEnter();
    chooseTarget(s->target, "ST-B");
    const struct {
        const char* name;
        bool tick;
    } cases[] = {{"nothing ticked", false}, {"a box of no weight ticked", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tick != (s->SS1->GetText(KNTI0214::kTick, 1) == "1")) s->SS1_Click(KNTI0214::kTick, 1);
        boxes();
        s->BTNSAVE_Click();
        EXPECT_EQ(boxes(), QStringList{"원사 선택|원사를 선택하지 않았습니다. " + gsMsgNotSaved()});
        EXPECT_EQ(order(6), "0001|3103000009|10001|1|A-01");
    }
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET YARN_KG = 20.5 WHERE BARCODE = '" + marchBox(6) + "'"));
}

// KNTI0214's question names the target as the clerk reads it: blanks typed around the customer
// name after it was looked up are not part of the name shown.
TEST_F(ConversionScreens, InternalEntryQuestionNamesTheTargetWithoutEdgeBlanks)
{
    auto* s = tickFirstBoxForAlphasStyle();
    s->target.TXTCOM_NAME->setText("  ALPHA  ");
    ASSERT_EQ(s->target.TXTCOM_CODE->Text(), "0101");
    boxes();
    dialogs.answerMessage(platform::ID_NO);
    s->BTNSAVE_Click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.value(0).contains(QStringLiteral("\r\n거래처 : ALPHA\r\n스타일 : ST-B\r\n"))) << shown.value(0).toStdString();
    EXPECT_EQ(order(6), "0001|3103000009|10001|1|A-01") << "answered No: nothing written";
}

// On the internal entry a customer without a warehouse lists nothing; a block clicked lists its
// boxes of the lot typed, empties the target named for the boxes before and puts the clerk into
// the boxes; the block list shows no row numbers; the customer confirmed again as it was lists
// nothing anew; with no warehouse chosen a style or lot changes nothing.
TEST_F(ConversionScreens, InternalEntryBlockListing)
{
    ASSERT_TRUE(receiveLotL2Box());
    auto* s = open<KNTI0214>("KNTI0214");
    s->show();
    QApplication::setActiveWindow(s->window());
    EXPECT_FALSE(s->SS->DisplayRowHeaders());
    const auto boxesShown = [&] {
        QStringList out;
        for (int r = 1; r <= s->SS1->MaxRows(); ++r) out << s->SS1->GetText(KNTI0214::kBarcode, r);
        return out.join(',');
    };
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<QString()> seen;
        QString expected;
    } cases[] = {
        {"a customer without a warehouse",
         [&] {
             s->txtCust_NAME->setText("ALPHA");
             s->sbCustomerEnter();
         },
         [&] { return QString::number(s->SS->MaxRows()) + "|" + s->SS->GetText(1, 1); }, "1|"},
        {"a block clicked with a lot typed",
         [&] {
             s->CBOCG_NAME->setListIndex(0);
             s->sbBlockList_Query();
             s->TXTLOT_NO->setText("L-2");
             s->SS->SetActiveCell(1, 1);
             s->SS_Click();
         },
         boxesShown, marchBox(7)},
        {"the target after a block clicked",
         [&] {
             s->target.TXTCOM_NAME->setText("BETA");
             s->target.sbCustomerEnter();
             ASSERT_EQ(s->target.TXTCOM_CODE->Text(), "0102");
             s->SS->setFocus();
             s->SS_Click();
         },
         [&] { return s->target.TXTCOM_CODE->Text() + "|" + s->target.TXTCOM_NAME->Text() + "|" + s->TXTLOT_NO->Text(); },
         "||L-2"},
        {"the focus after a block clicked",
         [] {},
         [&] {
             const QWidget* f = QApplication::focusWidget();
             return QString(f && (f == s->SS1 || s->SS1->isAncestorOf(f)) ? "boxes" : "elsewhere");
         },
         "boxes"},
        {"the source customer confirmed again, unchanged (Enter, or passing through its box)",
         [&] {
             s->TXTLOT_NO->setText({});
             s->txtCust_NAME->setText("ALPHA");
             s->sbCustomerEnter();
             s->SS->SetActiveCell(1, s->SS->MaxRows());
             s->SS_Click();
             s->target.TXTCOM_NAME->setText("BETA");
             s->target.sbCustomerEnter();
             s->sbCustomerEnter();
         },
         [&] { return QString::number(s->SS->ActiveRow() == s->SS->MaxRows()) + "|" + s->target.TXTCOM_CODE->Text(); },
         "1|0102"},
        {"Enter in the lot box, or a style chosen, with no warehouse chosen",
         [&] {
             s->sbReset();
             s->target.TXTCOM_NAME->setText("BETA");
             s->target.sbCustomerEnter();
             s->TXTLOT_NO->setText("L-2");
             s->CBOSTYLE_NO_Click();
         },
         [&] { return s->target.TXTCOM_CODE->Text() + "|" + s->TXTLOT_NO->Text(); }, "0102|L-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(c.seen(), c.expected);
    }
}

// The internal conversion and the cart move list a customer's blocks within the warehouse
// chosen: a customer confirmed before any warehouse lists none, the warehouse chosen then lists
// that customer's blocks in it.
TEST_F(ConversionScreens, CustomerWithoutAWarehouseListsNoBlocks)
{
    ASSERT_TRUE(receiveLotL2Box());
    for (const char* id : {"KNTI0214", "KNTI0216"}) {
        SCOPED_TRACE(id);
        auto* s = open<yarn::BoxPickerScreen>(id);
        ASSERT_NE(s, nullptr);
        s->txtCust_NAME->setText("ALPHA");
        s->sbCustomerEnter();
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
        EXPECT_EQ(QString::number(s->SS->MaxRows()) + "|" + s->SS->GetText(2, 1), "1|");
        s->CBOCG_NAME->setListIndex(0);
        EXPECT_EQ(s->SS->GetText(2, 1), "A-01");
        s->Data_Exit();
    }
}

// The internal list's modify refused for a missing value puts the clerk in the box that lacks
// it: the new conversion date, the customer after the change, the style, the yarn list.
TEST_F(ConversionScreens, InternalListRefusalFocusesTheMissingBox)
{
    convertFirstBoxInternally();
    const QString today = one("SELECT CHANGE_DATE FROM MK_SCONVERSION_LOG");
    auto* list = open<KNTI0214_1>("KNTI0214_1");
    list->show();
    QApplication::setActiveWindow(list->window());
    list->Data_Query();
    ASSERT_EQ(list->SS->MaxRows(), 1);
    const struct {
        const char* missing;
        const char* title;
        QWidget* box;
        std::function<void()> fill;
    } cases[] = {
        {"date", "일자 누락", list->txtChg_Date, [&] { list->txtChg_Date->setText({}); }},
        {"customer", "거래처 선택", list->target->TXTCOM_NAME, [&] { list->txtChg_Date->setText(today); }},
        {"style", "스타일 선택", list->target->TXTSTYLE_NO, [&] {
             list->target->TXTCOM_NAME->setText("ALPHA");
             list->target->sbCustomerEnter();
         }},
        {"yarn", "원사명 선택", list->target->CBOSNAME, [&] {
             chooseTarget(*list->target, "ST-C");
             list->target->CBOSNAME->setListIndex(-1);
             list->target->CBOSERL->setListIndex(-1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        c.fill();
        list->SS->SetText(KNTI0214_1::kTick, 1, "1");
        list->SS->setFocus();
        expectRefusedInto(c.title, c.box, [&] { list->Data_Save(); });
    }
}

// The internal conversion list's modify takes its new conversion date from "변경후 전환일자",
// today after the reset: an empty date is refused, a date outside the entry window gets the date
// check's message, and the modify writes the date the box shows.
TEST_F(ConversionScreens, InternalModifyTakesTheNewConversionDate)
{
    convertFirstBoxInternally();
    const QString today = one("SELECT CHANGE_DATE FROM MK_SCONVERSION_LOG");

    auto* list = open<KNTI0214_1>("KNTI0214_1");
    ASSERT_NE(list->txtChg_Date, nullptr);
    EXPECT_EQ(list->txtChg_Date->Text(), today);
    QStringList captions;
    for (const lTitle* t : list->findChildren<lTitle*>()) captions << t->Caption();
    EXPECT_TRUE(captions.contains("변경후 전환일자"));
    list->Data_Query();
    ASSERT_EQ(list->SS->MaxRows(), 1);
    list->target->TXTCOM_NAME->setText("ALPHA");
    list->target->sbCustomerEnter();
    chooseTarget(*list->target, "ST-C");
    const struct {
        QString date;
        QString shown; // the first box: title|text
    } cases[] = {
        {"", "일자 누락|변경후 전환일자가 입력되지 않았습니다. " + gsMsgNotSaved()},
        {QDate::fromString(today, "yyyy/MM/dd").addDays(-1).toString("yyyy/MM/dd"), "날자 오류|과거 데이터는 저장할 수 없습니다.     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        list->SS->SetText(KNTI0214_1::kTick, 1, "1");
        list->txtChg_Date->setText(c.date);
        list->Data_Save();
        EXPECT_EQ(boxes().value(0), c.shown);
        EXPECT_EQ(one("SELECT C_PO_NO FROM MK_SCONVERSION_LOG"), "3103000002") << "nothing written";
    }
    list->txtChg_Date->setText(today);
    list->SS->SetText(KNTI0214_1::kTick, 1, "1");
    list->Data_Save();
    EXPECT_EQ(boxes().value(0), "저장 완료|" + gsMsgSaved());
    EXPECT_EQ(one("SELECT CHANGE_DATE || '|' || C_PO_NO FROM MK_SCONVERSION_LOG"), today + "|3103000004");
    EXPECT_EQ(list->target->TXTCOM_NAME->Text() + "|" + list->target->TXTSTYLE_NO->Text() + "|" + list->target->CBOSERL->Text()
                  + "|" + list->txtChg_Date->Text(),
              "|||" + today)
        << "the target is emptied after the modify, the new date kept";
}

// A box converted already that day meets the log's key (the box and the date): the second save
// is refused in the work language, naming the day's conversion of the box and why, and leaves
// the first conversion as it stood; the driver's words never reach the box.
TEST_F(ConversionScreens, InternalSecondConversionOfADayRefusedInTheWorkLanguage)
{
    auto* s = convertFirstBoxInternally();
    const QString converted = order(6);
    ASSERT_EQ(converted, "0101|3103000002|10002|1|A-01");
    const QString log = "SELECT BARCODE, CHANGE_DATE, P_PO_NO, C_PO_NO FROM MK_SCONVERSION_LOG ORDER BY BARCODE, CHANGE_DATE";
    const QStringList first = rows(log);
    ASSERT_EQ(first, QStringList({marchBox(6) + "|2031/03/14|3103000009|3103000002"}));

    const struct {
        QString workGubn;
        QString refusal;
    } languages[] = {
        {"", "자료가 저장되지 않았습니다.\n박스의 당일 내부 스타일 전환: 이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 "
             "다른 값을 선택하여 주십시오."},
        {"1", "Du lieu chua duoc luu.\nChuyển đổi style nội bộ của thùng sợi trong ngày: dữ liệu này đã được lưu trước đó. "
              "Vui lòng tra cứu lại hoặc chọn giá trị khác."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.workGubn.toStdString());
        gsWorkGubn = l.workGubn;
        sbMessages_Init(l.workGubn);
        // Back into the mill's own style on the same day, from the box's row as listed now.
        int row = 0;
        for (int r = 1; r <= s->SS1->MaxRows(); ++r)
            if (s->SS1->GetText(1, r) == marchBox(6)) row = r;
        ASSERT_GT(row, 0);
        if (s->SS1->GetText(KNTI0214::kTick, row) != "1") s->SS1_Click(1, row);
        s->target.TXTCOM_NAME->setText("HAESOL");
        s->target.sbCustomerEnter();
        chooseTarget(s->target, "HS-STOCK");
        dialogs.answerMessage(platform::ID_YES);
        s->BTNSAVE_Click();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 2) << shown.join("\n");
        EXPECT_EQ(shown.value(1), "저장실패|" + l.refusal);
        EXPECT_EQ(order(6), converted) << "the box stays under the first conversion";
        EXPECT_EQ(rows(log), first) << "nothing of the second is written";
    }
    gsWorkGubn.clear();
    sbMessages_Init({});
}

TEST_F(ConversionScreens, CustomerListModifyAndCancel)
{
    db::DbSession session(gobjConnHolder->Connection());
    ASSERT_TRUE(yarn::fnCustomerConvSave(session, {"2031/03/14", "TESTER"}, {{"0101", "3103000002", "10001", "1", ""}, "ST-B", "", ""},
                                         {{marchBox(1), {"0101", "3103000001", "10001", "1", ""}}})
                    .ok);
    auto* s = open<KNTI0215_1>("KNTI0215_1");
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList({"거래처 누락|거래처를 입력하여주십시오."}));
    s->txtCust_NAME->setText("ALPHA");
    s->sbCustomerEnter();
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxCols(), 35);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(9, 1) + "|" + s->SS->GetText(10, 1) + "|" + s->SS->GetText(33, 1), "ST-B|JERSEY|3103000002");

    chooseTarget(*s->target, "ST-C");
    s->SS->SetText(KNTI0215_1::kTick, 1, "1");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장 완료|" + gsMsgSaved()}));
    EXPECT_EQ(order(1), "0101|3103000004|10001|1|A-01");
    ASSERT_EQ(s->SS->MaxRows(), 1) << "listed again, narrowed by the new target";
    EXPECT_EQ(s->SS->GetText(9, 1) + "|" + s->SS->GetText(10, 1), "ST-C|INTERLOCK");
    EXPECT_EQ(s->target->TXTSTYLE_NO->Text() + "|" + s->target->TXTPO_NO->Text() + "|" + s->target->CBOWSSERL->Text() + "|"
                  + s->target->CBOSERL->Text() + "|" + QString::number(s->target->CBOSNAME->ListIndex()),
              "||||-1")
        << "the target is emptied once listed; the customer stays";
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    s->BTNSELECT_ALL_Click();
    EXPECT_EQ(s->BTNSELECT_ALL->Caption(), "전체선택해제");
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList({"취소 완료| 자료를 취소하였습니다. "}));
    EXPECT_EQ(order(1), "0101|3103000001|10001|1|A-01");
    EXPECT_EQ(count("MK_SYARN_CONV"), 0);
}

// The rows of a conversion list belong to the customer they were listed for: another customer
// in the box empties them (one blank row, totals and select-all back to their start) before a
// modify could point them at that customer's style; the customer list's target, a style of the
// customer in the box, goes with them, the internal list's (of its own customer) stays. The save
// then moves no box.
TEST_F(ConversionScreens, AnotherCustomerEmptiesTheListedRows)
{
    db::DbSession session(gobjConnHolder->Connection());
    ASSERT_TRUE(yarn::fnCustomerConvSave(session, {"2031/03/14", "TESTER"}, {{"0101", "3103000002", "10001", "1", ""}, "ST-B", "", ""},
                                         {{marchBox(1), {"0101", "3103000001", "10001", "1", ""}}})
                    .ok);
    convertFirstBoxInternally();
    const QString box1 = order(1), box6 = order(6);
    const struct {
        const char* id;
        const char* listedFor;
        bool targetKept;
    } cases[] = {
        {"KNTI0215_1", "ALPHA", false},
        {"KNTI0214_1", "HAESOL", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<yarn::ConvListScreen>(c.id);
        s->txtCust_NAME->setText(c.listedFor);
        s->sbCustomerEnter();
        s->Data_Query();
        ASSERT_EQ(s->SS->MaxRows(), 1);
        ASSERT_FALSE(s->SS->GetText(yarn::ConvListScreen::kBarcode, 1).isEmpty());
        if (c.targetKept) {
            s->target->TXTCOM_NAME->setText("ALPHA");
            s->target->sbCustomerEnter();
        }
        chooseTarget(*s->target, "ST-C");
        s->BTNSELECT_ALL_Click();
        ASSERT_EQ(s->BTNSELECT_ALL->Caption(), "전체선택해제");
        s->txtCust_NAME->setText("BETA");
        s->sbCustomerEnter();
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0102");
        EXPECT_EQ(s->SS->MaxRows(), 1);
        EXPECT_EQ(s->SS->GetText(yarn::ConvListScreen::kBarcode, 1), "");
        EXPECT_EQ(totals(s->TXTY_BOX, s->TXTY_KG), "0|0.00");
        EXPECT_EQ(s->BTNSELECT_ALL->Caption(), "전체선택");
        EXPECT_EQ(s->target->TXTSTYLE_NO->Text(), c.targetKept ? "ST-C" : "");
        EXPECT_EQ(s->target->CBOSNAME->ListCount() > 0, c.targetKept);
        EXPECT_EQ(s->target->CBOWSNAME->ListCount() > 0, c.targetKept);
        s->Data_Save();
        EXPECT_EQ(order(1), box1);
        EXPECT_EQ(order(6), box6);
        s->Unload();
    }
}

// Rows listed for one customer and ticked while the box names another (no path of the screen
// leaves them so; a change that bypasses the box's handler does) are neither modified nor
// cancelled: the refusal names the cause and sends the clerk to the customer box.
TEST_F(ConversionScreens, RowsListedForAnotherCustomerAreRefused)
{
    db::DbSession session(gobjConnHolder->Connection());
    ASSERT_TRUE(yarn::fnCustomerConvSave(session, {"2031/03/14", "TESTER"}, {{"0101", "3103000002", "10001", "1", ""}, "ST-B", "", ""},
                                         {{marchBox(1), {"0101", "3103000001", "10001", "1", ""}}})
                    .ok);
    const QString converted = order(1);
    auto* s = open<KNTI0215_1>("KNTI0215_1");
    s->show();
    QApplication::setActiveWindow(s->window());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"modify", [&] { s->Data_Save(); }},
        {"cancel", [&] { s->Data_del(); }},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        s->SS->setFocus();
        s->txtCust_NAME->setText("ALPHA");
        s->sbCustomerEnter();
        s->Data_Query();
        ASSERT_EQ(s->SS->GetText(KNTI0215_1::kBarcode, 1), marchBox(1));
        chooseTarget(*s->target, "ST-C");
        {
            const QSignalBlocker quiet(s->TxtCust_CODE);
            s->TxtCust_CODE->setText("0102");
        }
        s->SS->SetText(KNTI0215_1::kTick, 1, "1");
        expectRefusedInto("거래처 확인", s->txtCust_NAME, act);
        EXPECT_EQ(order(1), converted);
        EXPECT_EQ(count("MK_SYARN_CONV"), 1);
    }
}

// A new query over ticked conversions asks the unsaved-input question first: staying keeps the
// rows and their ticks; letting them go lists afresh. Over rows left unticked no question asks.
TEST_F(ConversionScreens, ConversionListQueryOverTicksAsks)
{
    db::DbSession session(gobjConnHolder->Connection());
    ASSERT_TRUE(yarn::fnCustomerConvSave(session, {"2031/03/14", "TESTER"}, {{"0101", "3103000002", "10001", "1", ""}, "ST-B", "", ""},
                                         {{marchBox(1), {"0101", "3103000001", "10001", "1", ""}}})
                    .ok);
    convertFirstBoxInternally();
    const struct {
        const char* id;
        const char* listedFor;
        bool ticked;
        int answer;
        QStringList shown; // the titles of the boxes the query shows
        const char* tick;  // row 1's tick after the query
    } cases[] = {
        {"KNTI0215_1", "ALPHA", true, platform::ID_CANCEL, {"입력 내용 확인"}, "1"},
        {"KNTI0215_1", "ALPHA", true, platform::ID_NO, {"입력 내용 확인"}, "0"},
        {"KNTI0215_1", "ALPHA", false, platform::ID_CANCEL, {}, "0"},
        {"KNTI0214_1", "HAESOL", true, platform::ID_CANCEL, {"입력 내용 확인"}, "1"},
        {"KNTI0214_1", "HAESOL", false, platform::ID_CANCEL, {}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.ticked ? " ticked " : " unticked ") + std::to_string(c.answer));
        auto* s = open<yarn::ConvListScreen>(c.id);
        s->txtCust_NAME->setText(c.listedFor);
        s->sbCustomerEnter();
        s->Data_Query();
        ASSERT_EQ(s->SS->MaxRows(), 1);
        if (c.ticked) s->BTNSELECT_ALL_Click();
        boxes();
        if (c.ticked) dialogs.answerMessage(c.answer);
        s->Data_Query();
        QStringList titles;
        for (const QString& b : boxes()) titles << b.section('|', 0, 0);
        EXPECT_EQ(titles, c.shown);
        EXPECT_EQ(s->SS->MaxRows(), 1);
        EXPECT_EQ(s->SS->GetText(yarn::ConvListScreen::kTick, 1), c.tick);
        s->sbMarkSaved();
        s->Unload();
    }
}

// What a reset (F3) keeps and what it empties on the two lists: the internal list's lot stays for
// the next listing, the before-side customer and style go with the rows.
TEST_F(ConversionScreens, ConversionListResetKeepsTheLot)
{
    const struct {
        const char* id;
        const char* box;
        const char* typed;
        const char* after; // the box's text after the reset
    } cases[] = {
        {"KNTI0214_1", "TXTLOT_NO", "L-1", "L-1"},
        {"KNTI0214_1", "TXTSTYLE_NO", "ST-A", ""},
        {"KNTI0214_1", "txtCust_NAME", "HAESOL", ""},
        {"KNTI0215_1", "TXTSTYLE_NO", "ST-A", ""},
        {"KNTI0215_1", "txtCust_NAME", "ALPHA", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.box);
        auto* s = open<yarn::ConvListScreen>(c.id);
        auto* box = s->findChild<cText*>(c.box);
        ASSERT_NE(box, nullptr);
        box->setText(c.typed);
        s->Data_Insert();
        EXPECT_EQ(box->Text().toStdString(), c.after);
        EXPECT_TRUE(boxes().isEmpty());
        s->sbMarkSaved();
        s->Unload();
    }
}

// The reset of both conversion lists reads the user's rights again and sets the toolbar by them, as
// coming to the front does: a right taken away since then is off after the reset, with its key.
TEST_F(ConversionScreens, ConversionListResetReadsTheRightsAgain)
{
    for (const char* id : {"KNTI0214_1", "KNTI0215_1"}) {
        SCOPED_TRACE(id);
        auto* s = open<yarn::ConvListScreen>(id);
        ASSERT_TRUE(gbBtnEnabled[BTN_DELETE]);
        ASSERT_TRUE(exec(QStringLiteral("UPDATE TCFPMS SET PMS_DEL = '0' WHERE PRG_CODE = '%1'").arg(id)));
        s->Data_Insert();
        EXPECT_FALSE(gbBtnEnabled[BTN_DELETE]);
        EXPECT_TRUE(gbBtnEnabled[BTN_SAVE]);
        EXPECT_TRUE(boxes().isEmpty());
        s->Unload();
    }
}

// The cart move cancel list folds its conditions away and opens them again by the navigator
// screens' toggles at the panel's top right; the folded panel gives the grid its room, and the
// toggles still act after a reset.
TEST_F(ConversionScreens, CartMoveListFoldsItsConditions)
{
    gfrmMain->resize(1600, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* s = open<KNTI0216_1>("KNTI0216_1");
    QApplication::processEvents();
    auto* panel = s->fmeTOP_BACK->parentWidget();
    const int open = panel->height();
    EXPECT_TRUE(s->TXTCHANGE_DATE->isVisible());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "after opening" : "after a reset");
        s->toggles->optTOP_UpDown[1]->click();
        QApplication::processEvents();
        EXPECT_FALSE(s->TXTCHANGE_DATE->isVisible());
        EXPECT_LT(panel->height(), open);
        EXPECT_TRUE(s->toggles->optTOP_UpDown[0]->isEnabled());
        s->toggles->optTOP_UpDown[0]->click();
        QApplication::processEvents();
        EXPECT_TRUE(s->TXTCHANGE_DATE->isVisible());
        EXPECT_EQ(panel->height(), open);
        s->Data_Insert();
    }
}

// The internal list's Tab round goes as its clerks know it: the before side, the new date and
// the target, the grid and its totals, then select-all and the lot last.
TEST_F(ConversionScreens, InternalListTabRound)
{
    auto* list = open<KNTI0214_1>("KNTI0214_1");
    const QList<QWidget*> expected = {list->cFromDate, list->cToDate, list->txtCust_NAME, list->TXTSTYLE_NO,
                                      list->txtChg_Date, list->target->TXTCOM_NAME, list->target->TXTSTYLE_NO,
                                      list->target->CBOWSNAME, list->target->CBOSNAME, list->SS,
                                      list->TXTY_BOX, list->TXTY_KG, list->target->TXTSMP_NO,
                                      list->BTNSELECT_ALL, list->TXTLOT_NO};
    QList<QWidget*> round;
    QWidget* w = list->cFromDate;
    for (int i = 0; i < 500 && round.size() < expected.size(); ++i, w = w->nextInFocusChain())
        for (QWidget* e : expected)
            if ((w->focusPolicy() & Qt::TabFocus) && (w == e || e->isAncestorOf(w)) && !round.contains(e)) round << e;
    QStringList names, want;
    for (QWidget* e : round) names << e->objectName();
    for (QWidget* e : expected) want << e->objectName();
    EXPECT_EQ(names.join(' ').toStdString(), want.join(' ').toStdString());
}

// The two lists' conditions stand where their clerks know them, in twips from the panel: the
// internal list in three rows (the new date under the period, the fabric, yarn, lot and
// select-all in the third), the customer list in two; the totals under the grid at 9720.
TEST_F(ConversionScreens, ConversionListConditionsAtTheirPlaces)
{
    gfrmMain->resize(1600, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* internal = open<KNTI0214_1>("KNTI0214_1");
    auto* customer = open<KNTI0215_1>("KNTI0215_1");
    const auto place = [](QWidget* w) {
        return QString("%1,%2").arg(controls::twipsLeft(w)).arg(controls::twipsTop(w));
    };
    const struct {
        const char* name;
        QWidget* widget;
        const char* at;
    } cases[] = {
        {"internal customer", internal->txtCust_NAME, "7560,315"},
        {"internal style", internal->TXTSTYLE_NO, "11910,315"},
        {"internal new date", internal->txtChg_Date, "1860,900"},
        {"internal target customer", internal->target->TXTCOM_NAME, "7560,915"},
        {"internal target style", internal->target->TXTSTYLE_NO, "11850,915"},
        {"internal fabric", internal->target->CBOWSNAME, "1860,1305"},
        {"internal sample receipt", internal->target->TXTSMP_NO, "1845,1305"},
        {"internal yarn", internal->target->CBOSNAME, "7560,1305"},
        {"internal lot", internal->TXTLOT_NO, "11850,1320"},
        {"internal select-all", internal->BTNSELECT_ALL, "13770,1290"},
        {"internal rule", internal->findChild<QWidget*>("Line1"), "45,750"},
        {"customer customer", customer->txtCust_NAME, "7260,315"},
        {"customer style", customer->TXTSTYLE_NO, "11370,315"},
        {"customer target style", customer->target->TXTSTYLE_NO, "1860,705"},
        {"customer fabric", customer->target->CBOWSNAME, "5670,705"},
        {"customer sample receipt", customer->target->TXTSMP_NO, "5670,690"},
        {"customer yarn", customer->target->CBOSNAME, "11370,705"},
        {"customer select-all", customer->BTNSELECT_ALL, "13590,660"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.name;
        EXPECT_EQ(place(c.widget), c.at) << c.name;
    }
    for (auto* list : {static_cast<yarn::ConvListScreen*>(internal), static_cast<yarn::ConvListScreen*>(customer)}) {
        list->show();
        QApplication::processEvents();
        EXPECT_EQ(controls::twipsLeft(list->TXTY_BOX), 9720);
        EXPECT_EQ(controls::twipsLeft(list->TXTY_KG), 10635);
        // The period's two dates in the panel, the "~" between them.
        const QWidget* panel = list->findChild<QWidget*>("xPanel1");
        // The internal list's rule reaches across the panel, 45 twips short of its right end too.
        if (const QWidget* line = list->findChild<QWidget*>("Line1")) {
            EXPECT_EQ(controls::pixelsToTwips(panel->width() - line->x() - line->width()), 45);
        }
        for (const auto& [date, left] : {std::pair<QWidget*, int>{list->cFromDate, 1860}, std::pair<QWidget*, int>{list->cToDate, 3945}})
            EXPECT_EQ(controls::pixelsToTwips(date->mapTo(panel, QPoint()).x()), left) << date->objectName().toStdString();
        // The grid 90 twips in from its panel's left and 270 down, the totals 45 under it.
        const QWidget* rows = list->findChild<QWidget*>("xPanel2");
        const QPoint grid = list->SS->mapTo(rows, QPoint());
        EXPECT_EQ(controls::pixelsToTwips(grid.x()), 90);
        EXPECT_EQ(controls::pixelsToTwips(grid.y()), 270);
        EXPECT_EQ(controls::pixelsToTwips(list->TXTY_BOX->mapTo(rows, QPoint()).y() - grid.y() - list->SS->height()), 45);
    }
}

// The customer conversion's target panel stands as high as the old screen had it, the box panel
// under it; the block panel on the left is as wide as the old one, its blocks without row numbers.
TEST_F(ConversionScreens, TheCustomerConversionsTargetPanelHasItsHeight)
{
    auto* s = open<KNTI0215>("KNTI0215");
    ASSERT_NE(s, nullptr);
    s->show();
    QApplication::processEvents();
    EXPECT_EQ(controls::twipsHeight(s->SSPanel2), 1155);
    auto* blocks = s->findChild<QWidget*>(QStringLiteral("xPanel1"));
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(controls::twipsWidth(blocks), 3105);
    EXPECT_FALSE(s->SS->DisplayRowHeaders());
    s->Data_Exit();
}

// A query of either conversion list leaves the focus in the grid, whose rows are ticked next.
TEST_F(ConversionScreens, ConversionListQueryFocusesTheGrid)
{
    auto* own = open<KNTI0215_1>("KNTI0215_1");
    auto* internal = open<KNTI0214_1>("KNTI0214_1");
    const struct {
        const char* id;
        yarn::ConvListScreen* screen;
    } cases[] = {{"KNTI0215_1", own}, {"KNTI0214_1", internal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        c.screen->show();
        QApplication::setActiveWindow(c.screen->window());
        c.screen->txtCust_NAME->setText("ALPHA");
        c.screen->sbCustomerEnter();
        c.screen->TXTSTYLE_NO->setFocus();
        c.screen->Data_Query();
        boxes();
        const QWidget* f = QApplication::focusWidget();
        EXPECT_TRUE(f && (f == c.screen->SS || c.screen->SS->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
    }
    // The cart move list too, also when the date has no move (after its message).
    auto* moves = open<KNTI0216_1>("KNTI0216_1");
    moves->show();
    QApplication::setActiveWindow(moves->window());
    moves->TXTCHANGE_DATE->setFocus();
    moves->Data_Query();
    boxes();
    // The wait box had the activation: the focus the window gets back is asked of the window.
    const QWidget* f = moves->window()->focusWidget();
    EXPECT_TRUE(f && (f == moves->SSNav.SS || moves->SSNav.SS->isAncestorOf(f))) << (f ? std::string(f->metaObject()->className()) + " " + f->parentWidget()->objectName().toStdString() : "none");
}

// A new listing starts at its first row, wherever the pager had put the rows listed before: a
// list of two rows shown from its second, with the pager's buttons off for a list of one page,
// would keep the first row out of sight.
TEST_F(ConversionScreens, ConversionListStartsAtItsFirstRow)
{
    const struct {
        const char* id, *table;
    } cases[] = {{"KNTI0215_1", "MK_SYARN_CONV"}, {"KNTI0214_1", "MK_SCONVERSION_LOG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO %1 (BARCODE, CHANGE_DATE, P_COM_CODE, P_PO_NO, C_COM_CODE, C_PO_NO, C_WS_SERL, "
                                     "C_YARN_CODE, LOT_NO, YARN_KG) VALUES ('%2', '%3', '0101', '3103000001', '0101', "
                                     "'3103000002', 1, '10001', 'L-1', 20.5)")
                                 .arg(c.table, QString("20310309001-%1").arg(n, 4, 10, QChar('0')),
                                      n <= 2 ? "2031/03/11" : "2031/03/10")));
        auto* s = open<yarn::ConvListScreen>(c.id);
        twipsplaces::shown(s);
        s->cFromDate->setText("2031/03/10");
        s->cToDate->setText("2031/03/11");
        s->txtCust_NAME->setText("ALPHA");
        s->sbCustomerEnter();
        s->Data_Query();
        ASSERT_EQ(s->SS->MaxRows(), 40);
        s->sbSSPage_Move(5);
        QApplication::processEvents();
        ASSERT_EQ(s->SS->TopRow(), 11);
        s->cFromDate->setText("2031/03/11");
        s->Data_Query();
        QApplication::processEvents();
        ASSERT_EQ(s->SS->MaxRows(), 2);
        EXPECT_EQ(s->SS->TopRow(), 1);
        EXPECT_EQ(s->lblSS_COUNT[1]->text(), "1");
        s->close();
    }
}

// The customer and style boxes of the conversion lists, the internal conversion's source and
// target customers and the cart move's customer confirm their text when left, as Enter does: a
// name typed and left brings its code; a text that finds nothing, after the finder closed without
// a choice, is emptied; the same for the cart move list's customer and style. (The customer
// conversion entry's customer is looked up on Enter only.)
TEST_F(ConversionScreens, ConversionListsLookUpWhenLeft)
{
    auto* own = open<KNTI0215_1>("KNTI0215_1");
    auto* internal = open<KNTI0214_1>("KNTI0214_1");
    ASSERT_TRUE(own && internal);
    struct Case {
        const char* screen;
        cText *custName, *custCode, *styleNo, *poNo;
    };
    auto* entry = open<KNTI0214>("KNTI0214");
    auto* cart = open<KNTI0216>("KNTI0216");
    auto* cartList = open<KNTI0216_1>("KNTI0216_1");
    ASSERT_TRUE(entry && cart && cartList);
    const Case cases[] = {{"KNTI0215_1", own->txtCust_NAME, own->TxtCust_CODE, own->TXTSTYLE_NO, own->TXTPO_NO},
                          {"KNTI0214_1", internal->txtCust_NAME, internal->TxtCust_CODE, internal->TXTSTYLE_NO, internal->TXTPO_NO},
                          {"KNTI0214_1 after", internal->target->TXTCOM_NAME, internal->target->TXTCOM_CODE,
                           internal->target->TXTSTYLE_NO, internal->target->TXTPO_NO},
                          {"KNTI0214", entry->txtCust_NAME, entry->TxtCust_CODE, nullptr, nullptr},
                          {"KNTI0214 target", entry->target.TXTCOM_NAME, entry->target.TXTCOM_CODE, entry->target.TXTSTYLE_NO,
                           entry->target.TXTPO_NO},
                          {"KNTI0216", cart->txtCust_NAME, cart->TxtCust_CODE, nullptr, nullptr},
                          {"KNTI0216_1", cartList->txtCust_NAME, cartList->TxtCust_CODE, cartList->TXTSTYLE_NO, cartList->TXTPO_NO}};
    const auto leave = [](cText* name, cText* code, const QString& typed) {
        code->setText({});
        name->setText(typed);
        if (name->LostFocus) name->LostFocus();
        return code->Text() + "|" + name->Text();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The cart move list's exact lookups keep to the date's moves (none here): the finder of
        // the names matching the text follows, its first row chosen.
        const bool byFinder = c.custName == cartList->txtCust_NAME;
        if (byFinder) dialogs.answerFinder(0, "거래처 찾기 ");
        EXPECT_EQ(leave(c.custName, c.custCode, "ALPHA"), "0101|ALPHA");
        if (c.styleNo) {
            if (byFinder) dialogs.answerFinder(0, "STYLE 코드 찾기");
            EXPECT_EQ(leave(c.styleNo, c.poNo, "ST-B"), "3103000002|ST-B");
            dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
            EXPECT_EQ(leave(c.styleNo, c.poNo, "ZQX"), "|");
        }
        dialogs.answerFinder(std::nullopt, "거래처 찾기");
        EXPECT_EQ(leave(c.custName, c.custCode, "ZQX"), "|");
    }
}

// The target panel of the four conversion screens: typing over a confirmed style drops its order
// (no query or save reads it behind the new text) but leaves the fabric and yarn lists as they
// were; the same style confirmed again keeps the entries chosen, a style that finds nothing takes
// the lists with it. On the two lists of recorded conversions the sample finder closed without a
// choice reads the yarn list again, and Enter in an emptied sample box empties the yarn lists
// (with the entry screens' own rules: the customer entry's yarns are those of the fabric).
TEST_F(ConversionScreens, TargetListsWhileTheStyleIsTyped)
{
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000005', N'샘플-B', 'N')")));
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('3103000005', '0101', '10001')"));
    auto* customerEntry = open<KNTI0215>("KNTI0215");
    auto* internalEntry = open<KNTI0214>("KNTI0214");
    auto* customerList = open<KNTI0215_1>("KNTI0215_1");
    auto* internalList = open<KNTI0214_1>("KNTI0214_1");
    ASSERT_TRUE(customerEntry && internalEntry && customerList && internalList);
    const auto viaSource = [](auto* screen) {
        return [screen] {
            screen->txtCust_NAME->setText("ALPHA");
            screen->sbCustomerEnter();
        };
    };
    const auto viaTarget = [](yarn::ConvTargetPanel* t) {
        return [t] {
            t->TXTCOM_NAME->setText("ALPHA");
            t->sbCustomerEnter();
        };
    };
    const struct {
        const char* id;
        QWidget* screen;
        yarn::ConvTargetPanel* t;
        std::function<void()> customer;
        bool yarnsAfterAnyClose, yarnsOfStyle;
    } cases[] = {
        {"KNTI0215", customerEntry, &customerEntry->target, viaSource(customerEntry), false, false},
        {"KNTI0214", internalEntry, &internalEntry->target, viaTarget(&internalEntry->target), false, true},
        {"KNTI0215_1", customerList, customerList->target.get(), viaSource(customerList), true, true},
        {"KNTI0214_1", internalList, internalList->target.get(), viaTarget(internalList->target.get()), true, true},
    };
    const auto lists = [](const yarn::ConvTargetPanel& t) {
        return QString("%1/%2 %3/%4").arg(t.CBOWSNAME->ListCount()).arg(t.CBOWSNAME->ListIndex()).arg(t.CBOSNAME->ListCount()).arg(t.CBOSNAME->ListIndex());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        yarn::ConvTargetPanel& t = *c.t;
        c.screen->show();
        QApplication::setActiveWindow(c.screen->window());
        t.TXTSTYLE_NO->setFocus();
        c.customer();
        chooseTarget(t, "ST-B");
        ASSERT_EQ(lists(t), "2/0 1/0");
        t.TXTSTYLE_NO->setText("ST-B1");
        EXPECT_EQ(t.TXTPO_NO->Text(), "");
        EXPECT_EQ(lists(t), "2/0 1/0") << "typing changes no list";
        t.TXTSTYLE_NO->setText("ST-B");
        t.sbStyleEnter();
        EXPECT_EQ(t.TXTPO_NO->Text(), "3103000002");
        EXPECT_EQ(lists(t), "2/0 1/0") << "the same style confirmed keeps the choices";
        t.TXTSTYLE_NO->setText("ZQX");
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        t.sbStyleEnter();
        EXPECT_EQ(t.TXTPO_NO->Text() + "|" + t.TXTSTYLE_NO->Text(), "|");
        EXPECT_EQ(lists(t), "0/-1 0/-1") << "a style not found takes the lists with it";

        t.TXTSTYLE_NO->setText("샘플");
        t.sbStyleEnter();
        dialogs.answerFinder(0, "자료찾기");
        t.sbSampleFind(false);
        t.CBOSNAME->setListIndex(0);
        ASSERT_EQ(t.CBOSNAME->ListCount(), 1);
        dialogs.answerFinder(std::nullopt, "자료찾기");
        t.sbSampleFind(false);
        EXPECT_EQ(t.CBOSNAME->ListCount(), 1);
        EXPECT_EQ(t.CBOSNAME->ListIndex(), c.yarnsAfterAnyClose ? -1 : 0) << "the finder closed without a choice";

        if (c.yarnsOfStyle) {
            t.TXTSTYLE_NO->setText("샘플-B");
            t.sbStyleEnter();
            ASSERT_EQ(t.CBOSNAME->ListCount(), 1) << "the style's yarns, in sample mode";
            t.TXTSMP_NO->setText({});
            int enter = vbKeyReturn;
            t.TXTSMP_NO->KeyDown(enter, 0);
            EXPECT_EQ(t.CBOSNAME->ListCount(), 0) << "Enter in the emptied sample box";
        }
        t.TXTSTYLE_NO->clearFocus();
    }
}

// A style number found nowhere opens the finder over the customer's open styles containing it,
// but on the internal list over those beginning with it (both sides), and the internal entry's
// target looks it up among the closed styles too, Enter's exact lookup as well as that finder.
TEST_F(ConversionScreens, TypedStyleFinderOfEachScreen)
{
    for (const char* sql : {"INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000007', 'B-9', 'N')",
                            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000008', 'B-OLD', 'Y')"})
        ASSERT_TRUE(exec(sql)) << sql;
    auto* customerEntry = open<KNTI0215>("KNTI0215");
    auto* internalEntry = open<KNTI0214>("KNTI0214");
    auto* customerList = open<KNTI0215_1>("KNTI0215_1");
    auto* internalList = open<KNTI0214_1>("KNTI0214_1");
    ASSERT_TRUE(customerEntry && internalEntry && customerList && internalList);
    customerEntry->txtCust_NAME->setText("ALPHA");
    customerEntry->sbCustomerEnter();
    customerList->txtCust_NAME->setText("ALPHA");
    customerList->sbCustomerEnter();
    internalList->txtCust_NAME->setText("ALPHA");
    internalList->sbCustomerEnter();
    for (yarn::ConvTargetPanel* t : {&internalEntry->target, internalList->target.get()}) {
        t->TXTCOM_NAME->setText("ALPHA");
        t->sbCustomerEnter();
    }
    const struct {
        const char* id;
        cText *style, *po;
        std::function<void()> enter;
        QString offered; // the styles the finder offers for "B"
        bool closedFound;
    } cases[] = {
        {"KNTI0215 target", customerEntry->target.TXTSTYLE_NO, customerEntry->target.TXTPO_NO,
         [&] { customerEntry->target.sbStyleEnter(); }, "ST-B,B-9", false},
        {"KNTI0214 target", internalEntry->target.TXTSTYLE_NO, internalEntry->target.TXTPO_NO,
         [&] { internalEntry->target.sbStyleEnter(); }, "ST-B,B-9,B-OLD", true},
        {"KNTI0215_1 before", customerList->TXTSTYLE_NO, customerList->TXTPO_NO, [&] { customerList->sbStyleEnter(); }, "ST-B,B-9", false},
        {"KNTI0215_1 target", customerList->target->TXTSTYLE_NO, customerList->target->TXTPO_NO,
         [&] { customerList->target->sbStyleEnter(); }, "ST-B,B-9", false},
        {"KNTI0214_1 before", internalList->TXTSTYLE_NO, internalList->TXTPO_NO, [&] { internalList->sbStyleEnter(); }, "B-9", false},
        {"KNTI0214_1 target", internalList->target->TXTSTYLE_NO, internalList->target->TXTPO_NO,
         [&] { internalList->target->sbStyleEnter(); }, "B-9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        c.po->setText({});
        c.style->setText("B");
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        c.enter();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        QStringList offered;
        for (const QStringList& row : dialogs.shown().last().rows) offered << row.value(row.size() - 1);
        offered.sort();
        QStringList expected = c.offered.split(',');
        expected.sort();
        EXPECT_EQ(offered.join(','), expected.join(','));
        c.po->setText({});
        c.style->setText("B-OLD");
        if (!c.closedFound) dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        c.enter();
        EXPECT_EQ(c.po->Text(), c.closedFound ? "3103000008" : "");
    }
}

// The cart move list's customer and style: F9 and the exact lookup of Enter or leaving offer only
// those with boxes moved on the move date; the finder after a name found nowhere offers every
// customer beginning with it, or every open style of the customer containing it.
TEST_F(ConversionScreens, CartMoveListLookupsKeepToTheMoveDate)
{
    auto* list = open<KNTI0216_1>("KNTI0216_1");
    ASSERT_TRUE(list);
    const QString day = list->TXTCHANGE_DATE->Text().trimmed();
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, P_CG_CODE, P_BL_CODE, "
                     "C_CG_CODE, C_BL_CODE, YARN_KG) VALUES ('" + marchBox(1) + "', '" + day
                     + "', '3103000001', '0101', 1, '10001', '01', 'B-02', '01', 'A-01', 20.5)"));
    const auto offered = [&](const std::function<void()>& run, const char* title) {
        dialogs.answerFinder(std::nullopt, title);
        run();
        QStringList names;
        if (!dialogs.shown().isEmpty())
            for (const QStringList& row : dialogs.shown().last().rows) names << row.value(row.size() - 1);
        names.sort();
        return names.join(',');
    };
    const struct {
        const char* what;
        cText* box;
        const char* typed; // empty: F9
        const char* title;
        const char* expected;
    } cases[] = {
        {"customer F9", list->txtCust_NAME, "", "거래처 찾기 ", "ALPHA"},
        {"customer typed, found nowhere among the moves", list->txtCust_NAME, "BE", "거래처 찾기 ", "BETA"},
        {"style F9", list->TXTSTYLE_NO, "", "STYLE 코드 찾기", "ST-A"},
        {"style typed, found nowhere among the moves", list->TXTSTYLE_NO, "ST-", "STYLE 코드 찾기", "ST-A,ST-B,ST-C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.box == list->TXTSTYLE_NO) {
            list->TxtCust_CODE->setText("0101");
            list->txtCust_NAME->setText("ALPHA");
        }
        c.box->setText(QString::fromUtf8(c.typed));
        const bool f9 = QString::fromUtf8(c.typed).isEmpty();
        EXPECT_EQ(offered(
                      [&] {
                          int key = f9 ? vbKeyF9 : vbKeyReturn;
                          c.box->KeyDown(key, 0);
                      },
                      c.title),
                  QString::fromUtf8(c.expected));
    }
    // The exact lookup finds the customer and style that moved, and a style of that customer
    // that did not move only through the finder.
    list->txtCust_NAME->setText("ALPHA");
    int enter = vbKeyReturn;
    list->txtCust_NAME->KeyDown(enter, 0);
    EXPECT_EQ(list->TxtCust_CODE->Text(), "0101");
    list->TXTSTYLE_NO->setText("ST-A");
    list->TXTSTYLE_NO->KeyDown(enter, 0);
    EXPECT_EQ(list->TXTPO_NO->Text(), "3103000001");
}

// The cart move's target block finder offers the blocks whose name contains the text typed
// (not those of a warehouse whose name does), every block with the box empty.
TEST_F(ConversionScreens, CartMoveBlockFinderByTheBlockName)
{
    auto* s = open<KNTI0216>("KNTI0216");
    ASSERT_TRUE(s);
    const struct {
        const char* typed;
        const char* offered;
    } cases[] = {{"", "A1,B2"}, {"1", "A1"}, {"STORE", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->TXTCGBL_NAME->setText(c.typed);
        const int before = dialogs.shown().size();
        dialogs.answerFinder(std::nullopt, "자료찾기");
        s->Data_Find();
        QStringList names;
        if (dialogs.shown().size() > before)
            for (const QStringList& row : dialogs.shown().last().rows) names << row.value(row.size() - 1);
        names.sort();
        EXPECT_EQ(names.join(','), c.offered);
        EXPECT_EQ(s->TXTCG_CODE->Text() + s->TXTBL_CODE->Text(), "") << "closed without a choice";
    }
}

// The target style finder of the customer conversion list shows the style numbers alone, its
// order-number column out of sight; the internal list's shows the order number beside them under
// F9, and the style numbers alone once a typed style was found nowhere.
TEST_F(ConversionScreens, TargetStyleFinderColumns)
{
    auto* own = open<KNTI0215_1>("KNTI0215_1");
    auto* internal = open<KNTI0214_1>("KNTI0214_1");
    ASSERT_TRUE(own && internal);
    const auto widths = [this](yarn::ConvTargetPanel& target, cText* custName) {
        custName->setText("ALPHA");
        if (custName->LostFocus) custName->LostFocus();
        if (target.TXTCOM_NAME) {
            target.TXTCOM_NAME->setText("ALPHA");
            if (target.TXTCOM_NAME->LostFocus) target.TXTCOM_NAME->LostFocus();
        }
        QStringList out;
        for (const bool typed : {false, true}) {
            dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
            target.TXTSTYLE_NO->setText(typed ? "ZQX" : "");
            if (typed) target.sbStyleEnter(); else target.sbStyleFind();
            const platform::ShownDialog& d = dialogs.shown().last();
            QStringList shown;
            for (const platform::FinderColumn& c : d.columns) shown << QString::number(c.width);
            out << shown.join("/");
        }
        return out.join(" ");
    };
    EXPECT_EQ(widths(*own->target, own->txtCust_NAME), "27 27");
    EXPECT_EQ(widths(*internal->target, internal->txtCust_NAME), "8/27 27");
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

// The customer finders' code column on each conversion and cart screen, opened with F9 and by a
// name found nowhere (Enter): 10 wide on the internal conversions (both sides) and the cart move
// list, 9 on the others.
TEST_F(ConversionScreens, CustomerFinderColumns)
{
    auto* internal = open<KNTI0214>("KNTI0214");
    auto* own = open<KNTI0215>("KNTI0215");
    auto* cart = open<KNTI0216>("KNTI0216");
    auto* internalList = open<KNTI0214_1>("KNTI0214_1");
    auto* ownList = open<KNTI0215_1>("KNTI0215_1");
    auto* cartList = open<KNTI0216_1>("KNTI0216_1");
    ASSERT_TRUE(internal && own && cart && internalList && ownList && cartList);
    const struct {
        const char* what;
        cText* name;
        const char* widths;
    } cases[] = {
        {"KNTI0214", internal->txtCust_NAME, "10/27"},         {"KNTI0214 target", internal->target.TXTCOM_NAME, "10/27"},
        {"KNTI0215", own->txtCust_NAME, "9/27"},               {"KNTI0216", cart->txtCust_NAME, "9/27"},
        {"KNTI0214_1", internalList->txtCust_NAME, "10/27"},   {"KNTI0214_1 after", internalList->target->TXTCOM_NAME, "10/27"},
        {"KNTI0215_1", ownList->txtCust_NAME, "10/27"},        {"KNTI0216_1", cartList->txtCust_NAME, "10/27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.name, nullptr);
        for (const int key0 : {int(vbKeyF9), int(vbKeyReturn)}) {
            const int before = int(dialogs.shown().size());
            dialogs.answerFinder(std::nullopt, "거래처 찾기");
            c.name->setText(key0 == vbKeyF9 ? "" : "ZQX");
            int key = key0;
            c.name->KeyDown(key, 0);
            ASSERT_EQ(int(dialogs.shown().size()), before + 1) << (key0 == vbKeyF9 ? "F9" : "Enter");
            QStringList shown;
            for (const platform::FinderColumn& col : dialogs.shown().last().columns) shown << QString::number(col.width);
            EXPECT_EQ(shown.join("/"), c.widths) << (key0 == vbKeyF9 ? "F9" : "Enter");
        }
    }
    // The cart-move list's F9 finder over the day's customers is searched with digits at hand, the
    // one after a name found nowhere with letters.
    for (const auto& [key0, input] : {std::pair{int(vbKeyF9), platform::FinderInput::Digits},
                                      std::pair{int(vbKeyReturn), platform::FinderInput::Latin}}) {
        dialogs.answerFinder(std::nullopt, "거래처 찾기");
        cartList->txtCust_NAME->setText(key0 == vbKeyF9 ? "" : "ZQX");
        int key = key0;
        cartList->txtCust_NAME->KeyDown(key, 0);
        EXPECT_EQ(int(dialogs.shown().last().input), int(input)) << (key0 == vbKeyF9 ? "F9" : "Enter");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The internal conversion and the cart move list a warehouse's blocks in stock as soon as the
// warehouse is chosen, and again when the customer narrowing them is erased; the customer
// conversion waits for its customer.
// The internal conversion lists the blocks by name and a block's boxes by codes; the cart move
// lists the blocks by warehouse and block code and the boxes by customer name, style and yarn.
TEST_F(ConversionScreens, BlocksAndBoxesInEachScreensOrder)
{
    ASSERT_TRUE(exec("UPDATE MK_BLOCK SET BL_NAME = 'Z1' WHERE BL_CODE = 'A-01'"));
    const struct {
        const char* id;
        const char* blocks;    // the block grid's names, top down
        const char* customers; // the customer names of block A-01's boxes, top down
    } cases[] = {{"KNTI0214", "B2|Z1", "HAESOL|ALPHA|ALPHA|ALPHA"}, {"KNTI0216", "Z1|B2", "ALPHA|ALPHA|ALPHA|HAESOL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<yarn::BoxPickerScreen>(c.id);
        ASSERT_NE(s, nullptr);
        s->CBOCG_NAME->setListIndex(0);
        QStringList blocks;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) blocks << s->SS->GetText(3, r);
        EXPECT_EQ(blocks.join('|'), c.blocks);
        const int a01 = blocks.indexOf("Z1") + 1;
        s->SS->SetActiveCell(1, a01);
        s->SS_Click();
        QStringList customers;
        for (int r = 1; r <= s->SS1->MaxRows(); ++r) customers << s->SS1->GetText(6, r);
        EXPECT_EQ(customers.join('|'), c.customers);
        s->Data_Exit();
    }
}

// A box moved to another order since its receipt (here by an internal conversion) shows no
// sample receipt of the header it came in under: that header names the order the box left.
TEST_F(ConversionScreens, CustomerEntryReadsTheBoxsOwnOrdersReceipt)
{
    convertFirstBoxInternally()->Data_Exit();
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET SMP_NO = '" + kSmp + "' WHERE IPHA_NO = '3103000200'"));
    auto* s = open<KNTI0215>("KNTI0215");
    ASSERT_NE(s, nullptr);
    s->txtCust_NAME->setText("ALPHA");
    s->sbCustomerEnter();
    QStringList shown;
    for (int r = 1; r <= s->SS1->MaxRows(); ++r) shown << s->SS1->GetText(1, r) + ":" + s->SS1->GetText(26, r);
    EXPECT_EQ(shown, QStringList({marchBox(1) + ":", marchBox(2) + ":", marchBox(3) + ":", marchBox(6) + ":"}));
    s->Data_Exit();
}

TEST_F(ConversionScreens, WarehouseChoiceListsTheBlocks)
{
    const struct {
        const char* id;
        yarn::BoxPickerScreen* screen;
        int blocks; // block rows after the warehouse is chosen
    } cases[] = {
        {"KNTI0214", open<KNTI0214>("KNTI0214"), 2},
        {"KNTI0216", open<KNTI0216>("KNTI0216"), 2},
        {"KNTI0215", open<KNTI0215>("KNTI0215"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        c.screen->CBOCG_NAME->setListIndex(0);
        EXPECT_EQ(c.screen->SS->MaxRows(), c.blocks);
        EXPECT_EQ(c.screen->SS->GetText(3, 1), QString(c.blocks > 1 ? "A1" : ""));
        if (c.blocks == 1) continue;
        c.screen->txtCust_NAME->setText("HAESOL");
        c.screen->sbCustomerEnter();
        EXPECT_EQ(c.screen->SS->MaxRows(), 1) << "the mill's own box lies in A1 only";
        c.screen->TxtCust_CODE->setText({});
        EXPECT_EQ(c.screen->SS->MaxRows(), 2) << "the customer erased, every block again";
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// The boxes ticked are the conversion or move being made: another block clicked, another customer
// found, another warehouse chosen or a lot confirmed lists over them only after the question; Cancel
// keeps the ticks with the block, customer, warehouse and lot they were listed under.
TEST_F(ConversionScreens, AnotherListAsksBeforeDroppingTheBoxesTicked)
{
    const struct {
        const char* id;
        yarn::BoxPickerScreen* screen;
    } screens[] = {{"KNTI0214", open<KNTI0214>("KNTI0214")}, {"KNTI0216", open<KNTI0216>("KNTI0216")}};
    for (const auto& sc : screens) {
        yarn::BoxPickerScreen* s = sc.screen;
        const struct {
            const char* how;
            std::function<void()> go;
        } cases[] = {
            {"another block clicked",
             [s] {
                 s->SS->SetActiveCell(1, 2);
                 s->SS->Click(1, 2);
             }},
            {"a customer found",
             [s] {
                 s->txtCust_NAME->setText("HAESOL");
                 s->sbCustomerEnter();
             }},
            {"the warehouse chosen again",
             [s] {
                 s->CBOCG_NAME->setListIndex(-1);
                 s->CBOCG_NAME->setListIndex(0);
             }},
            {"a lot typed and confirmed",
             [s] {
                 s->TXTLOT_NO->setText("LOT-9");
                 int key = vbKeyReturn;
                 s->TXTLOT_NO->KeyDown(key, 0);
             }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(sc.id) + ": " + c.how);
            s->Data_Insert();
            s->CBOCG_NAME->setListIndex(0);
            ASSERT_EQ(s->SS->MaxRows(), 2);
            s->SS1_Click(1, 1);
            ASSERT_EQ(s->SS1->GetText(yarn::BoxPickerScreen::kTick, 1), "1");
            const int boxes = s->SS1->MaxRows();
            dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
            c.go();
            EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
            EXPECT_EQ(s->SS1->GetText(yarn::BoxPickerScreen::kTick, 1), "1") << "Cancel keeps the tick";
            EXPECT_EQ(s->SS1->MaxRows(), boxes);
            EXPECT_EQ(s->SS->ActiveRow(), 1);
            EXPECT_EQ(s->SS->MaxRows(), 2);
            EXPECT_EQ(s->txtCust_NAME->Text() + "|" + s->CBOCG_CODE->Text(), "|01");
            EXPECT_EQ(s->TXTLOT_NO->Text(), "") << "the lot box reads the lot the boxes were listed under";
            dialogs.answerMessage(platform::ID_OK, "저장하지 않고 버리시겠습니까?");
            s->Data_Insert();
            EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        }
    }
}

// A block clicked on the internal conversion and on the cart move puts the clerk into its boxes.
TEST_F(ConversionScreens, BlockClickedFocusesTheBoxes)
{
    {
        // The cart move's target block was chosen for the boxes listed before: a block clicked or
        // a style chosen drops it, a new block list keeps it.
        auto* cart = open<KNTI0216>("KNTI0216");
        cart->CBOCG_NAME->setListIndex(0);
        const auto target = [cart] {
            cart->TXTCGBL_NAME->setText("B2");
            cart->TXTCG_CODE->setText("01");
            cart->TXTBL_CODE->setText("B-02");
        };
        const auto shown = [cart] { return cart->TXTCGBL_NAME->Text() + "|" + cart->TXTCG_CODE->Text() + "|" + cart->TXTBL_CODE->Text(); };
        target();
        cart->sbBlockList_Query();
        EXPECT_EQ(shown(), "B2|01|B-02") << "a new block list";
        cart->SS->SetActiveCell(1, 2);
        cart->SS_Click();
        EXPECT_EQ(shown(), "||") << "a block clicked";
        target();
        cart->CBOSTYLE_NO->setListIndex(cart->CBOSTYLE_NO->ListCount() - 1);
        EXPECT_EQ(shown(), "||") << "a style chosen";
        cart->Data_Exit();
    }
    for (const char* id : {"KNTI0214", "KNTI0216"}) {
        SCOPED_TRACE(id);
        auto* s = open<yarn::BoxPickerScreen>(id);
        ASSERT_NE(s, nullptr);
        s->show();
        QApplication::setActiveWindow(s->window());
        s->CBOCG_NAME->setListIndex(0);
        ASSERT_EQ(s->SS->MaxRows(), 2);
        s->SS->setFocus();
        s->SS->SetActiveCell(1, 2);
        s->SS_Click();
        const QWidget* f = QApplication::focusWidget();
        EXPECT_TRUE(f && (f == s->SS1 || s->SS1->isAncestorOf(f)));
        s->Data_Exit();
    }
}

TEST_F(ConversionScreens, CartMoveAndCancel)
{
    auto* s = open<KNTI0216>("KNTI0216");
    s->CBOCG_NAME->setListIndex(0);
    s->sbBlockList_Query();
    ASSERT_EQ(s->SS1->MaxRows(), 4);
    s->SS1_Click(1, 2);
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "블럭 누락");
    s->TXTCGBL_NAME->setText("A1");
    dialogs.answerFinder(0);
    s->Data_Find();
    EXPECT_EQ(s->TXTCG_CODE->Text() + "|" + s->TXTBL_CODE->Text(), "01|A-01");
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes().value(0).section('|', 0, 0), "블럭 선택") << "the box lies there already";
    s->TXTCGBL_NAME->setText("B2");
    dialogs.answerFinder(0);
    s->Data_Find();
    const QString moved = s->SS1->GetText(KNTI0216::kBarcode, 2);
    dialogs.answerMessage(platform::ID_YES, "창고/블럭 : B2");
    s->BTNSAVE_Click();
    EXPECT_EQ(boxes().value(1), "저장 완료|" + gsMsgSaved());
    EXPECT_EQ(one("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + moved + "'"), "B-02");
    EXPECT_EQ(s->SS1->MaxRows(), 3) << "the block listed again without the box";

    auto* list = open<KNTI0216_1>("KNTI0216_1");
    list->show();
    QApplication::setActiveWindow(list->window());
    EXPECT_FALSE(list->BTNSELECT_ALL->isEnabled()) << "nothing listed yet";
    list->TXTCHANGE_DATE->setFocus();
    controls::setTag(list->SSNav.cmdSS_MOVE_REF, "2"); // the widths fitted to the texts
    const double barcodeWidth = list->SSNav.SS->ColWidth(KNTI0216_1::kBarcode);
    list->Data_Query();
    EXPECT_GT(list->SSNav.SS->ColWidth(KNTI0216_1::kBarcode), barcodeWidth) << "the listed barcodes fitted";
    EXPECT_TRUE(list->BTNSELECT_ALL->isEnabled());
    {
        const QWidget* f = list->window()->focusWidget();
        EXPECT_TRUE(f && list->SSNav.SS->isAncestorOf(f)) << (f ? std::string(f->metaObject()->className()) + " " + f->parentWidget()->objectName().toStdString() : "none");
    }
    ASSERT_EQ(list->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), moved);
    // Before any tick the sum line weighs every box listed, and its tip tells of the listing.
    EXPECT_EQ(list->SSNav.SS_SUM->GetText(KNTI0216_1::kKg, 1), "20.50");
    EXPECT_TRUE(list->SSNav.Tips[0]->TipText().startsWith("조회기준일 : " + list->TXTCHANGE_DATE->Text()))
        << list->SSNav.Tips[0]->TipText().toStdString();
    list->SS_Click(KNTI0216_1::kBarcode, 1);
    EXPECT_EQ(list->SSNav.SS_SUM->GetText(KNTI0216_1::kKg, 1), "0.00") << "any click: then the ticked ones";
    list->SS_Click(KNTI0216_1::kTick, 1);
    EXPECT_EQ(list->SSNav.SS_SUM->GetText(KNTI0216_1::kKg, 1), "20.50");
    // The cancel is asked after its checks; No writes nothing.
    std::vector<BoxSeen> asked;
    answerBox(dialogs, kAnswerNo, &asked);
    list->Data_Save();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title + "|" + asked[0].lines.join('|'), "데이터 삭제|데이타를 삭제 하시겠습니까?");
    EXPECT_EQ(one("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + moved + "'"), "B-02");
    answerBox(dialogs, kAnswerYes);
    list->Data_Save();
    // The cancel told as a deletion, then the day listed again, now without moves.
    EXPECT_EQ(boxes(), QStringList({"삭제하였습니다.|데이타를 성공적으로 삭제하였습니다.",
                                    "조회된 데이타가 없습니다.|조회조건을 다시한번 확인하여 주십시오."}));
    EXPECT_EQ(one("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + moved + "'"), "A-01");
    EXPECT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), "");
    EXPECT_EQ(list->SSNav.SS_SUM->GetText(KNTI0216_1::kKg, 1), "") << "no moves listed, no weight under them";
    EXPECT_EQ(list->SSNav.Tips[0]->TipText(), "없음");
    list->Data_Insert();
    EXPECT_FALSE(list->BTNSELECT_ALL->isEnabled()) << "the reset";
}

// The cart move screens' own boxes in the work language: a move into the block the box lies in,
// a cancel with no move ticked, and the cancel's success.
TEST_F(ConversionScreens, CartMoveScreensSpeakTheWorkLanguage)
{
    auto* s = open<KNTI0216>("KNTI0216");
    s->CBOCG_NAME->setListIndex(0);
    s->sbBlockList_Query();
    s->SS1_Click(1, 2);
    s->TXTCGBL_NAME->setText("A1");
    dialogs.answerFinder(0);
    s->Data_Find();
    auto* list = open<KNTI0216_1>("KNTI0216_1");
    const struct {
        QString workGubn;
        QString sameBlock, nothingTicked, cancelled;
    } languages[] = {
        {"", "블럭 선택|같은 블럭으로는 이동할 수 없습니다. 자료가 저장되지 않았습니다.",
         "원사 선택|취소할 이동을 선택하지 않았습니다. 자료가 저장되지 않았습니다.", "삭제하였습니다.|데이타를 성공적으로 삭제하였습니다."},
        {"1", "Chọn block|Không thể di chuyển vào cùng một block. Du lieu chua duoc luu.",
         "원사 선택|Chưa chọn lần di chuyển cần hủy. Du lieu chua duoc luu.", "Đã xóa.|Đã xóa dữ liệu thành công."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.workGubn.toStdString());
        numbertest::WorkLanguage work(l.workGubn);
        boxes();
        s->BTNSAVE_Click();
        EXPECT_EQ(boxes(), QStringList({l.sameBlock}));

        {
            db::DbSession session(gobjConnHolder->Connection());
            const yarn::Stamp stamp{platform::Clock::today().toString("yyyy/MM/dd"), "TESTER"};
            ASSERT_TRUE(yarn::fnCartMoveSave(session, stamp, "01", "B-02", {marchBox(1)}).ok);
        }
        list->Data_Query();
        ASSERT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), marchBox(1));
        boxes();
        list->Data_Save();
        EXPECT_EQ(boxes(), QStringList({l.nothingTicked}));
        list->SS_Click(KNTI0216_1::kTick, 1);
        answerBox(dialogs, kAnswerYes);
        list->Data_Save();
        EXPECT_EQ(boxes().value(0), l.cancelled);
        EXPECT_EQ(one("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + marchBox(1) + "'"), "A-01");
    }
}

// A box moved to another block earlier the same day stops the whole move under the warning icon:
// the clerk must not take it for a passing note. Nothing moves.
TEST_F(ConversionScreens, CartMoveTwiceADayWarns)
{
    {
        db::DbSession session(gobjConnHolder->Connection());
        const yarn::Stamp stamp{platform::Clock::today().toString("yyyy/MM/dd"), "TESTER"};
        ASSERT_TRUE(yarn::fnCartMoveSave(session, stamp, "01", "B-02", {marchBox(1)}).ok);
    }
    auto* s = open<KNTI0216>("KNTI0216");
    s->CBOCG_NAME->setListIndex(0);
    s->sbBlockList_Query();
    int row = 0;
    for (int blockRow = 1; blockRow <= s->SS->MaxRows() && !row; ++blockRow) {
        s->SS->SetActiveCell(1, blockRow);
        s->SS_Click();
        for (int r = 1; r <= s->SS1->MaxRows(); ++r)
            if (s->SS1->GetText(KNTI0216::kBarcode, r).trimmed() == marchBox(1)) row = r;
    }
    ASSERT_GT(row, 0) << "the moved box listed";
    s->SS1_Click(1, row);
    s->TXTCGBL_NAME->setText("A1");
    dialogs.answerFinder(0);
    s->Data_Find();
    boxes();
    dialogs.answerMessage(platform::ID_YES);
    s->BTNSAVE_Click();
    const platform::ShownDialog& shown = dialogs.shown().back();
    EXPECT_EQ(shown.title, "저장실패");
    EXPECT_EQ(shown.text, "동일한 원사를 하루에 두번이상 이동할 수 없습니다.     ");
    EXPECT_EQ(shown.flags, platform::MB_OK | platform::MB_EXCLAMATION);
    EXPECT_EQ(one("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + marchBox(1) + "'"), "B-02");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCK_CONV"), "1");
    s->sbReset();
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

// The move date of the cart move list: a listing refuses an empty or impossible date with the
// date message and keeps the grid; a cancel without a date says so first, asks nothing and
// writes nothing.
TEST_F(ConversionScreens, CartMoveListChecksTheMoveDate)
{
    {
        db::DbSession session(gobjConnHolder->Connection());
        const yarn::Stamp stamp{platform::Clock::today().toString("yyyy/MM/dd"), "TESTER"};
        ASSERT_TRUE(yarn::fnCartMoveSave(session, stamp, "01", "B-02", {marchBox(1)}).ok);
    }
    auto* list = open<KNTI0216_1>("KNTI0216_1");
    const QString today = list->TXTCHANGE_DATE->Text();
    list->Data_Query();
    ASSERT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), marchBox(1));
    list->SS_Click(KNTI0216_1::kTick, 1);
    for (const char* date : {"", "2031/02/30"}) {
        SCOPED_TRACE(date);
        list->TXTCHANGE_DATE->setText(date);
        std::vector<BoxSeen> seen;
        answerBox(dialogs, kAnswerOk, &seen);
        list->Data_Query();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title + "|" + seen[0].lines.join('|'),
                  "이동일자를 확인하십시오.|이동일자가 입력되지 않았거나, 잘못 입력되었습니다.|확인하여 다시 입력하여 주십시오.||"
                  "※ 형식 : YYYY/MM/DD (예:2000/01/01)");
        EXPECT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), marchBox(1)) << "the grid as it was";
    }
    list->TXTCHANGE_DATE->setText("");
    list->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"이동일자 누락|이동일자를 선택하십시오."}));
    EXPECT_EQ(one("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + marchBox(1) + "'"), "B-02");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCK_CONV"), "1");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString() << " (no question)";
    list->TXTCHANGE_DATE->setText(today);
}

// A move date typed that is no day of the calendar, or one typed short, is told in the listing's
// own words, whether F2 is pressed in the box or the toolbar's query reads it: the clerk meets one
// box for one wrong date however it went wrong, the grid as it was.
TEST_F(ConversionScreens, CartMoveListTellsATypedWrongDateInItsOwnWords)
{
    {
        db::DbSession session(gobjConnHolder->Connection());
        const yarn::Stamp stamp{platform::Clock::today().toString("yyyy/MM/dd"), "TESTER"};
        ASSERT_TRUE(yarn::fnCartMoveSave(session, stamp, "01", "B-02", {marchBox(1)}).ok);
    }
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* list = open<KNTI0216_1>("KNTI0216_1");
    QApplication::setActiveWindow(list->window());
    list->Data_Query();
    ASSERT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), marchBox(1));
    // The toolbar's query reads the box the focus is in as leaving it would (settleTyped), then lists.
    const std::function<void()> toolbar = [list] {
        if (list->TXTCHANGE_DATE->settleTyped()) list->Data_Query();
    };
    const std::function<void()> query = [list] { list->Data_Query(); };
    const struct {
        const char* typed;
        const char* how;
        std::function<void()> query;
        bool byListing; // the listing's own check tells it (else the box, read before the listing)
    } cases[] = {
        {"2000/02/30", "the toolbar's query", toolbar, false},
        {"2000/02/30", "the query", query, true},
        {"20002", "the toolbar's query", toolbar, false},
        {"20002", "the query", query, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ", " + c.how);
        list->TXTCHANGE_DATE->setFocus();
        list->TXTCHANGE_DATE->selectAll();
        QTest::keyClick(list->TXTCHANGE_DATE, Qt::Key_Backspace);
        QTest::keyClicks(list->TXTCHANGE_DATE, c.typed);
        const qsizetype before = dialogs.shown().size();
        std::vector<BoxSeen> seen;
        if (c.byListing) answerBox(dialogs, kAnswerOk, &seen);
        c.query();
        QCoreApplication::processEvents();
        // the message boxes beside the listing's own (which the stand-in records as a pop-up too)
        QStringList told;
        for (qsizetype i = before; i < dialogs.shown().size(); ++i)
            if (!dialogs.shown()[i].title.contains("MessageBox"))
                told << dialogs.shown()[i].title + "|" + dialogs.shown()[i].text.split(QRegularExpression("\\r?\\n")).join('|');
        for (const BoxSeen& b : seen) told << b.title + "|" + b.lines.join('|');
        EXPECT_EQ(told, QStringList({"이동일자를 확인하십시오.|이동일자가 입력되지 않았거나, 잘못 입력되었습니다.|확인하여 다시 입력하여 "
                                     "주십시오.||※ 형식 : YYYY/MM/DD (예:2000/01/01)"}));
        EXPECT_EQ(list->SSNav.SS->GetText(KNTI0216_1::kBarcode, 1), marchBox(1)) << "the grid as it was";
    }
}

// A block of rows dragged over in the cart move list turns each row's own tick (a mixed block
// comes out inverted row by row; a block over all rows is every row), and the sum line follows.
TEST_F(ConversionScreens, CartMoveListBlockTurnsEachTick)
{
    {
        db::DbSession session(gobjConnHolder->Connection());
        const yarn::Stamp stamp{platform::Clock::today().toString("yyyy/MM/dd"), "TESTER"};
        const auto out = yarn::fnCartMoveSave(session, stamp, "01", "B-02", {marchBox(1), marchBox(2), marchBox(3)});
        ASSERT_TRUE(out.ok) << out.text.toStdString();
    }
    auto* list = open<KNTI0216_1>("KNTI0216_1");
    list->Data_Query();
    fpSpread& ss = *list->SSNav.SS;
    ASSERT_EQ(ss.MaxRows(), 3);
    const auto ticks = [&] {
        QString t;
        for (int r = 1; r <= ss.MaxRows(); ++r) t += ss.GetText(KNTI0216_1::kTick, r).trimmed() == "1" ? "1" : "0";
        return t;
    };
    list->SS_Click(KNTI0216_1::kTick, 2);
    ASSERT_EQ(ticks(), "010");
    ASSERT_TRUE(static_cast<bool>(ss.BlockSelected)) << "the list answers a block of rows";
    const struct {
        const char* what;
        int row, row2;
        QString after;
    } blocks[] = {
        {"rows 1 to 3 over a ticked middle", 1, 3, "101"},
        {"dragged upwards, rows 2 to 1", 2, 1, "011"},
        {"a block over all rows", -1, -1, "100"},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.what);
        ss.BlockSelected(-1, b.row, -1, b.row2);
        EXPECT_EQ(ticks(), b.after);
    }
    EXPECT_EQ(list->SSNav.SS_SUM->GetText(KNTI0216_1::kKg, 1), QString::number(ss.GetText(KNTI0216_1::kKg, 1).toDouble(), 'f', 2))
        << "the sum line weighs the ticked box";
}

// The yarn-name finder of the cart move list: the day's moved styles and yarns, each once; its
// choice narrows the list by the style, a typed yarn name by itself narrows nothing.
TEST_F(ConversionScreens, CartMoveListYarnFinder)
{
    {
        db::DbSession session(gobjConnHolder->Connection());
        const yarn::Stamp stamp{platform::Clock::today().toString("yyyy/MM/dd"), "TESTER"};
        const auto out = yarn::fnCartMoveSave(session, stamp, "01", "B-02", {marchBox(1), marchBox(2), marchBox(6)});
        ASSERT_TRUE(out.ok) << out.text.toStdString();
    }
    auto* list = open<KNTI0216_1>("KNTI0216_1");
    list->TXTYARN_NAME->setText("POLY");
    list->Data_Query();
    EXPECT_EQ(list->SSNav.SS->MaxRows(), 3) << "the typed yarn name narrows nothing";

    dialogs.answerFinder(0, "자료찾기");
    int key = vbKeyReturn;
    list->TXTYARN_NAME->KeyDown(key, 0);
    EXPECT_EQ(key, vbKeyReturn) << "after the finder Enter still moves on to the next box";
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2) << "a style and yarn once, whatever its boxes";
    const QString po = list->TXTPO_NO->Text();
    EXPECT_TRUE(po == "3103000001" || po == "3103000009") << po.toStdString();
    EXPECT_EQ(list->TXTYARN_NAME->Text(), "COTTON 30");
    EXPECT_EQ(list->TXTSTYLE_NO->Text(), po == "3103000001" ? "ST-A" : "HS-STOCK");
    list->Data_Query();
    EXPECT_EQ(list->SSNav.SS->MaxRows(), po == "3103000001" ? 2 : 1);
    for (int r = 1; r <= list->SSNav.SS->MaxRows(); ++r) EXPECT_EQ(list->SSNav.SS->GetText(6, r), po);

    // The finder keeps to the chosen style and customer.
    list->TxtCust_CODE->setText("0102");
    list->TXTPO_NO->setText(po);
    dialogs.answerFinder(std::nullopt, "자료찾기");
    list->TXTYARN_NAME->FindRequest();
    EXPECT_TRUE(dialogs.shown().back().rows.isEmpty());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    list->Data_Insert();
    EXPECT_EQ(list->TXTYARN_NAME->Text(), "");
}

// The statements of the lists and finders: typed values reach the SQL text only quoted, and each
// list reads the table its target asks for.
TEST(ConversionLookups, StatementsOfTheChains)
{
    EXPECT_TRUE(yarn::fnStockStyleListSql("01", "A'1", "01'01").contains("A.BL_CODE = 'A''1' AND A.COM_CODE = '01''01'"));
    EXPECT_TRUE(yarn::fnConvStyleLikeCondition("0101", "ST'%").contains("STYLE_NO LIKE '%ST''[%]%'"));
    EXPECT_EQ(yarn::fnTargetWorksheetSql("ST-B", "0101", "", ""), "") << "no order, no list";
    EXPECT_TRUE(yarn::fnTargetWorksheetSql("샘플", "0101", "3103000003", "SM'1").contains("FROM SMP_REQ A WHERE A.SMP_NO = 'SM''1'"));
    EXPECT_TRUE(yarn::fnTargetWorksheetSql("샘플 X", "0101", "3103000003", "").contains("FROM MK_WORKSHEET"))
        << "only the sample style itself lists the sample's requests";
    const QString serial = "2";
    EXPECT_TRUE(yarn::fnTargetYarnSql("ST-B", "0101", "3103000002", &serial, "").contains("FROM MK_YARN WHERE"));
    EXPECT_TRUE(yarn::fnTargetYarnSql("ST-B", "0101", "3103000002", nullptr, "").contains("FROM MK_SYARN WHERE"));
    EXPECT_TRUE(yarn::fnTargetYarnSql("샘플", "0101", "3103000003", &serial, kSmp).contains("FROM SMP_YARN WHERE"));
    EXPECT_TRUE(yarn::fnSampleFinderFromWhere("0101", "2031/03/14", "31'-").contains("LIKE '31''-%'"));
    EXPECT_TRUE(yarn::fnConvSampleMode(" 샘플A "));
    EXPECT_FALSE(yarn::fnConvSampleStyle(" 샘플"));
}

TEST(ConversionPager, Steps)
{
    const struct {
        int button, top, rows, expected;
    } cases[] = {
        {5, 1, 31, 2}, {0, 2, 31, 1}, {1, 10, 100, 1}, {1, 45, 100, 15}, {2, 1, 100, 1}, {2, 5, 100, 4},
        {3, 1, 100, 2}, {3, 71, 100, 71}, {4, 1, 100, 31}, {4, 50, 100, 71}, {5, 1, 100, 71},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yarn::fnPagerTop(c.button, c.top, c.rows, 30), c.expected) << c.button << " " << c.top << " " << c.rows;
    const struct {
        int rows, top;
        bool up, down;
    } states[] = {{30, 1, false, false}, {31, 1, false, true}, {31, 2, true, false}, {100, 40, true, true}};
    for (const auto& s : states) {
        const yarn::PagerState p = yarn::fnPagerState(s.rows, s.top, 30);
        EXPECT_EQ(p.up, s.up) << s.rows << " " << s.top;
        EXPECT_EQ(p.down, s.down) << s.rows << " " << s.top;
    }
}

// The select-all button of the conversion lists ticks (and unticks) the rows under the hourglass,
// as the lists' query fills them, the normal pointer back after it.
TEST_F(ConversionScreens, ConversionListSelectAllUnderTheHourglass)
{
    convertFirstBoxInternally();
    auto* list = open<KNTI0214_1>("KNTI0214_1");
    list->Data_Query();
    ASSERT_EQ(list->SS->MaxRows(), 1);
    const struct {
        const char* tick;
        const char* caption;
    } presses[] = {{"1", "전체선택해제"}, {"0", "전체선택"}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.caption);
        yarntest::PointerWhileFilled watch(*list->SS);
        list->BTNSELECT_ALL->Click();
        EXPECT_EQ(watch.waited(), std::optional<bool>(true));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(list->SS->GetText(KNTI0214_1::kTick, 1), p.tick);
        EXPECT_EQ(list->BTNSELECT_ALL->Caption(), QString::fromUtf8(p.caption));
    }
}

} // namespace
