// The demo's year of samples (volume, shares totalling 100, numbers by the numbering rule) and the
// three sample screens on it, opened from the order menu by the demo's sales user: the list and its
// drill-down into the entry screen, a new receipt entered and saved as a user would, the tracking
// screen's five stages and a stage saved, and the Vietnamese switch. With KNT_SCREENSHOT_DIR set,
// each screen is saved there as a picture.
#include "samples_fixture.h"

#include <QElapsedTimer>
#include <QTest>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "data/row_image.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread.h"
#include "controls/grid_test_util.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/tab_control.h"
#include "controls/user_edit.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "gridtools/progress_box.h"
#include "number_refusal.h"
#include "samples/receipts/KNTI0205.h"
#include "samples/tracking/KNTI0205_1.h"
#include "samples/tracking/KNTQ0112.h"
#include "samples/receipts/combo_grid.h"
#include "samples/receipts/sample_store.h"

namespace {

using samplestest::SamplesTest;

class SampleDemo : public SamplesTest {
public:
    void SetUp() override
    {
        platform::Clock::set(demoday::demoDay()); // the demo's year ends on its day
        restartAs(QString::fromLatin1(kDemoUser));
        QString error;
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(fnDemoDataCopy(shell().session(), &error)) << error.toStdString();
        loadMs = timer.elapsed();
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }
    // Every pop-up a test met was one it expected.
    void TearDown() override { EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString(); }
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/" + name + ".png");
    }
    // The pop-up windows met so far (the reset question is one).
    int windows() const
    {
        int n = 0;
        for (const platform::ShownDialog& d : dialogs.shown()) n += d.kind == platform::DialogKind::Window;
        return n;
    }
    template <class S>
    S* open(int entry, const char* id)
    {
        gfrmMain->MnuSub_Click("MnuSub02", entry);
        QCoreApplication::processEvents();
        return qobject_cast<S*>(fnScreenInstance(id));
    }
    qint64 loadMs = 0;
};

TEST_F(SampleDemo, YearOfSamples)
{
    std::cout << "demo load " << loadMs << " ms\n";
    const int receipts = one("SELECT COUNT(*) FROM SMP_MAIN").toInt();
    const int fabrics = one("SELECT COUNT(*) FROM SMP_REQ").toInt();
    EXPECT_GE(receipts, 1100);
    EXPECT_LE(receipts, 1400);
    EXPECT_GE(fabrics, 1700);
    std::cout << receipts << " receipts, " << fabrics << " fabrics\n";
    EXPECT_EQ(one("SELECT COUNT(*) FROM (SELECT SMP_NO, BODY_GUBUN, SERL, NAME_NO FROM SMP_PATTERN_SUB "
                  "GROUP BY SMP_NO, BODY_GUBUN, SERL, NAME_NO "
                  "HAVING SUM(YARN_CODE_RATE) < 99.999 OR SUM(YARN_CODE_RATE) > 100.001) X"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE LEN(SMP_NO) <> 31 OR SUBSTRING(SMP_NO, 6, 4) <> TOT_SERL "
                  "OR SUBSTRING(SMP_NO, 18, 4) <> COM_CODE"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_YARN Y WHERE NOT EXISTS (SELECT * FROM MK_YARN_CODE C "
                  "WHERE C.YARN_CODE = Y.YARN_CODE)"),
              "0");
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_NEW_SCHEDULE").toInt(), 500);
    // The recent samples' yarn came in through the receipt writer, booked to the sample's yarn rows.
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_NO = L.IPHA_NO "
                  "AND H.IPHA_DATE = L.IPHA_DATE JOIN SMP_YARN Y ON Y.SMP_NO = H.SMP_NO AND Y.BODY_GUBUN = L.BODY_GUBUN "
                  "AND Y.SERL = L.WS_SERL AND Y.YARN_CODE = L.YARN_CODE")
                  .toInt(),
              300);
}

// The list's number columns: the colour count and the combinations whole numbers without
// separators, the knitting quantity with one decimal and thousands separators.
TEST_F(SampleDemo, TheListsNumberColumnsShowTheirOwnFormat)
{
    auto* list = open<KNTQ0112>(38, "KNTQ0112");
    ASSERT_NE(list, nullptr);
    const struct {
        int col;
        int decimals;
        bool separator;
    } cases[] = {{21, 0, false}, {22, 0, false}, {23, 1, true}};
    for (const auto& c : cases) {
        list->SS->Col = c.col;
        list->SS->Row = 1;
        EXPECT_EQ(list->SS->CellType(), ss::CellTypeFloat) << c.col;
        EXPECT_EQ(list->SS->TypeFloatDecimalPlaces(), c.decimals) << c.col;
        EXPECT_EQ(list->SS->TypeFloatSeparator(), c.separator) << c.col;
    }
}

TEST_F(SampleDemo, ListOpensTheEntryScreenOnTheRowClicked)
{
    auto* list = open<KNTQ0112>(38, "KNTQ0112");
    ASSERT_NE(list, nullptr);
    list->cond.FromDate->setText(platform::Clock::today().addMonths(-1).toString("yyyy/MM/dd"));
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    const int rows = list->SS->MaxRows();
    ASSERT_GT(rows, 50);
    EXPECT_EQ(list->SS->GetText(1, rows - 1), "소계");
    EXPECT_EQ(list->SS->GetText(1, rows), "년계");
    EXPECT_GT(list->SS->GetText(23, rows).remove(',').toDouble(), list->SS->GetText(23, rows - 1).remove(',').toDouble());
    list->SS_Click(5, 0); // sorted by customer, descending: the totals stay below
    list->SS_Click(5, 0);
    EXPECT_EQ(list->SS->GetText(1, rows - 1), "소계");
    EXPECT_EQ(list->SS->GetText(1, rows), "년계");
    const QString firstAscending = list->SS->GetText(5, 1);
    EXPECT_NE(firstAscending, list->SS->GetText(5, rows - 2));
    list->SS_Click(0, 0); // the corner over the row numbers turns the order too
    list->SS_Click(5, 0);
    EXPECT_EQ(list->SS->GetText(5, 1), firstAscending);
    shot("KNTQ0112");
    list->SS_DblClick(5, rows); // a totals row opens nothing
    EXPECT_EQ(fnScreenInstance("KNTI0205"), nullptr);

    const QString no = list->SS->GetText(2, 3), body = list->SS->GetText(14, 3), serl = list->SS->GetText(27, 3);
    list->SS_DblClick(5, 3);
    QCoreApplication::processEvents();
    auto* entry = qobject_cast<KNTI0205*>(fnScreenInstance("KNTI0205"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->TXTSMP_NO->Text(), no);
    EXPECT_EQ(entry->CBOBODY_GUBUN->Text(), body);
    EXPECT_EQ(entry->TXTSERL->Text(), serl);
    EXPECT_EQ(entry->mode, "조회");
    EXPECT_FALSE(entry->TXTWS_NAME->Text().isEmpty());
    EXPECT_FALSE(entry->txtCust_NAME->Text().isEmpty());
    shot("KNTI0205");
    entry->SSTab->setTab(1);
    EXPECT_FALSE(entry->SS2->GetText(samples::kComboYarnCodeCol, samples::kComboYarnFirstRow).isEmpty());
    EXPECT_EQ(entry->SS2->GetText(samples::kComboFirstCol, entry->SS2->MaxRows()).toDouble(), 100);
    shot("KNTI0205_combinations");
    entry->SSTab->setTab(0);
    entry->Chk_lang->setValue(1);
    entry->Chk_lang->Click();
    EXPECT_EQ(entry->findChild<QWidget*>("lTitle1")->property("text").toString(), "So tiep nhan");
    EXPECT_EQ(entry->TXTSMP_NO->Text(), no) << "the switch leaves the data";
    shot("KNTI0205_vietnam");
    entry->Chk_lang->setValue(0);
    entry->Chk_lang->Click();
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SampleDemo, UserEntersANewSampleReceipt)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, "추가");
    // The header as typed: customer, buyer and division looked up from their names by Enter.
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->setText(one("SELECT SNAME FROM TSL15 WHERE CODE = '0001'")); // not typeable by the test's keys
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    s->TXTBUY_NAME->setFocus();
    QTest::keyClicks(s->TXTBUY_NAME, "NIKE");
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "NK01");
    s->TXTDIV_NAME->setFocus();
    QTest::keyClicks(s->TXTDIV_NAME, "KIDS");
    QTest::keyClick(s->TXTDIV_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "002");
    sbCombo_SelectText(*s->CBOSMP_STATUS1, "진행중");
    s->CBOSMP_STATUS1->Click();
    // The fabric: group HTX01, kilograms and price typed key by key follow into the amount.
    sbCombo_SelectText(*s->cboTG_Gubun1, one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"));
    s->cboTG_Gubun1->Click();
    s->OPTY->click();
    s->TXTORDER_KG->setFocus();
    s->TXTORDER_KG->selectAll();
    QTest::keyClicks(s->TXTORDER_KG, "12");
    s->TXTUNIT_PRICE->setFocus();
    s->TXTUNIT_PRICE->selectAll();
    QTest::keyClicks(s->TXTUNIT_PRICE, "10");
    EXPECT_EQ(s->TXTSMP_AMT->Value(), 120);
    s->TXTORDER_KG->setFocus();
    s->TXTORDER_KG->selectAll();
    QTest::keyClicks(s->TXTORDER_KG, "15");
    EXPECT_EQ(s->TXTSMP_AMT->Value(), 150) << "the amount follows a changed quantity";
    // One combination of two yarns on page 1.
    s->SSTab->setTab(1);
    s->SS2->SetText(samples::kComboFirstCol, 1, "1");
    s->SS2->SetText(samples::kComboFirstCol, 2, "NAVY");
    s->SS2->SetText(samples::kComboYarnCodeCol, 3, "00001");
    s->SS2->SetText(samples::kComboYarnCodeCol, 4, "80001");
    s->SS2->SetText(samples::kComboFirstCol, 3, "95");
    s->SS2->SetText(samples::kComboFirstCol, 4, "5");
    s->SSTab->setTab(0);
    const int before = one("SELECT COUNT(*) FROM SMP_MAIN").toInt();
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN").toInt(), before + 1) << boxes().join("\n").toStdString();
    EXPECT_EQ(s->mode, "조회");
    const QString no = s->TXTSMP_NO->Text();
    EXPECT_EQ(no.mid(25, 2), ".2") << no.toStdString();
    EXPECT_EQ(one("SELECT SMP_AMT FROM SMP_REQ WHERE SMP_NO = '" + no + "'").toDouble(), 150);
    EXPECT_EQ(s->TXTSMP_AMT->Value(), 150) << "the amount shown is the one stored";
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_PATTERN_SUB WHERE SMP_NO = '" + no + "'"), "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO WHERE M.SMP_NO = '" + no
                  + "' AND M.CANCEL_DATE IS NULL AND R.REQUEST_DATE IS NULL AND M.RECEIPT_DATE = '"
                  + platform::Clock::today().toString("yyyy/MM/dd") + "' AND M.STYLE_NO IS NULL AND M.ORIGIN_YN = '0'"),
              "1")
        << "empty boxes stored as null, the check box as 0";
    shot("KNTI0205_saved");

    // A status change is dated by the next save, and only once it committed.
    sbCombo_SelectText(*s->CBOSMP_STATUS1, "완료");
    s->CBOSMP_STATUS1->Click();
    EXPECT_EQ(s->statusChanged, 1);
    s->SSTab->setTab(1);
    s->SS2->SetText(samples::kComboFirstCol, 4, "6"); // 101: refused, rolled back
    s->SSTab->setTab(0);
    dialogs.answerMessage(platform::ID_OK);
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(s->statusChanged, 1) << "kept for the next save";
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE SMP_NO = '" + no + "' AND STAT_DATE IS NULL"), "1");
    s->SSTab->setTab(1);
    s->SS2->SetText(samples::kComboFirstCol, 4, "5");
    s->SSTab->setTab(0);
    boxes();
    dialogs.answerMessage(platform::ID_OK);
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(s->statusChanged, 0);
    EXPECT_EQ(one("SELECT STAT_DATE FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"),
              platform::Clock::today().toString("yyyy/MM/dd"));
}

TEST_F(SampleDemo, ANewReceiptWithAStoredNumberTypedIsNumberedAnew)
{
    // The number box stands open on a new receipt (to type a number to query); a number typed
    // there and not queried names no receipt to write over.
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->mode, "추가");
    const QString stored = one("SELECT MIN(SMP_NO) FROM SMP_MAIN WHERE COM_CODE <> '0001'");
    const QString storedBefore = one("SELECT COM_CODE + '/' + DIV_CODE FROM SMP_MAIN WHERE SMP_NO = '" + stored + "'");
    const QString fabricsBefore = one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + stored + "'");
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->setText(one("SELECT SNAME FROM TSL15 WHERE CODE = '0001'"));
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Return);
    s->TXTBUY_NAME->setFocus();
    QTest::keyClicks(s->TXTBUY_NAME, "NIKE");
    QTest::keyClick(s->TXTBUY_NAME, Qt::Key_Return);
    s->TXTDIV_NAME->setFocus();
    QTest::keyClicks(s->TXTDIV_NAME, "KIDS");
    QTest::keyClick(s->TXTDIV_NAME, Qt::Key_Return);
    ASSERT_EQ(s->TXTDIV_CODE->Text(), "002");
    sbCombo_SelectText(*s->cboTG_Gubun1, one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"));
    s->cboTG_Gubun1->Click();
    ASSERT_TRUE(s->TXTSMP_NO->isEnabled());
    s->TXTSMP_NO->setFocus();
    QTest::keyClicks(s->TXTSMP_NO, stored);
    const int before = one("SELECT COUNT(*) FROM SMP_MAIN").toInt();
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN").toInt(), before + 1) << boxes().join("\n").toStdString();
    EXPECT_NE(s->TXTSMP_NO->Text(), stored);
    EXPECT_EQ(s->TXTSMP_NO->Text().mid(17, 4), "0001");
    EXPECT_EQ(one("SELECT COM_CODE + '/' + DIV_CODE FROM SMP_MAIN WHERE SMP_NO = '" + stored + "'"), storedBefore);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + stored + "'"), fabricsBefore);
}

TEST_F(SampleDemo, TrackingShowsFiveStagesAndSavesOne)
{
    auto* s = open<KNTI0205_1>(11, "KNTI0205_1");
    ASSERT_NE(s, nullptr);
    s->cond.FromDate->setText(platform::Clock::today().addYears(-1).toString("yyyy/MM/dd"));
    s->cond.CBOSMP_STATUS->setListIndex(0);
    s->cond.CBOSMP_STATUS->Click();
    QElapsedTimer timer;
    timer.start();
    {
        db::DbSession db(gobjConnHolder->Connection());
        ASSERT_TRUE(db.OpenResult(s->fnQueryText(), 1, 4));
        int rows = 0;
        do rows += db.RecordCount();
        while (db.NextResult());
        const qint64 procMs = timer.elapsed();
        // The figure (under a second on a quiet machine) is bench_samples'.
        std::cout << "tracking procedure over the demo year: " << procMs << " ms, " << rows << " rows in five sets\n";
    }
    timer.restart();
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    const qint64 ms = timer.elapsed();
    std::cout << "tracking query and fill over the demo year: " << ms << " ms, " << s->SS[0]->MaxRows()
              << " fabrics, " << s->SS[1]->MaxRows() << " yarn rows\n";
    EXPECT_EQ(s->mode, "조회");
    for (Spread* g : s->SS) EXPECT_GT(g->MaxRows(), 100);
    shot("KNTI0205_1");
    // The yarn stage shows the lots the recent samples received.
    {
        Spread& y = *s->SS[1];
        int lotCol = 0, received = 0;
        for (int c = 1; c <= y.MaxCols() && !lotCol; ++c)
            if (y.GetText(c, 0).trimmed() == "LOT NO") lotCol = c;
        ASSERT_GT(lotCol, 0);
        for (int r = 1; r <= y.MaxRows(); ++r) received += !y.GetText(lotCol, r).trimmed().isEmpty();
        EXPECT_GT(received, 100);
    }
    s->SSTab1->setTab(1);
    shot("KNTI0205_1_yarns");

    s->SSTab1->setTab(4);
    Spread& g = *s->SS[4];
    const QString no = g.GetText(2, 2);
    g.SetText(26, 2, "OK");
    g.SetText(0, 2, "I");
    dialogs.setAnswerOkBoxes(true);
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("[수정] .......... 1 건")) << shown[0].toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + no + "' AND FINISH_ETC = 'OK'"), "1");
    EXPECT_TRUE(s->SS[4]->GetText(0, 2).isEmpty()) << "queried again";

    // What another workstation saved since the query is refused, naming the row, and stays.
    const QString where = "SMP_NO = '" + g.GetText(2, 3) + "' AND BODY_GUBUN = '" + g.GetText(12, 3) + "' AND SERL = " + g.GetText(20, 3);
    ASSERT_TRUE(exec("UPDATE SMP_REQ SET FINISH_ETC = 'THEIRS' WHERE " + where));
    g.SetText(26, 3, "MINE");
    g.SetText(0, 3, "U");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(data::fnChangedElsewhereText() + " (3라인)")) << refused[0].toStdString();
    EXPECT_EQ(one("SELECT FINISH_ETC FROM SMP_REQ WHERE " + where), "THEIRS");
    EXPECT_EQ(g.GetText(0, 3), "U") << "the row keeps what was typed";

    // A worker finder closed without a choice keeps the worker the row had.
    s->SSTab1->setTab(0);
    Spread& a = *s->SS[0];
    a.SetText(27, 1, "P0201");
    a.SetText(28, 1, "Tran");
    dialogs.answerFinder(std::nullopt);
    s->sbSS_WorkerFind(0, 1);
    EXPECT_EQ(a.GetText(27, 1), "P0201");
    EXPECT_EQ(a.GetText(28, 1), "Tran");
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
    // A name only one worker in service has is taken without the finder, and marks the row.
    a.SetText(28, 1, "Le Thi");
    s->sbSS_WorkerFind(0, 1);
    EXPECT_EQ(a.GetText(27, 1), "P0202");
    EXPECT_EQ(a.GetText(0, 1), "I");
}

// Tab on the fabric page goes along its rows as they read: the price, the paid/free choice beside
// it, then the amount.
TEST_F(SampleDemo, TheFabricPageTabsAsItReads)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    s->TXTORDER_KG->setFocus();
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(), s->TXTUNIT_PRICE);
    QWidget* choice = tab();
    EXPECT_TRUE(choice == s->OPTY || choice == s->OPTN) << (choice ? choice->objectName().toStdString() : "none");
    EXPECT_EQ(tab(), s->TXTSMP_AMT);
}

// The yarn choice follows its stored code: "0" (or none) is yarn to come in, any other code yarn
// from stock, as the old screens read an older row's code.
TEST_F(SampleDemo, TheYarnChoiceFollowsItsCode)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* code;
        bool fromStock;
    } cases[] = {{"1", true}, {"0", false}, {"2", true}, {"", false}};
    for (const auto& c : cases) {
        s->TXTYARN_INCOME->setText(QString::fromUtf8(c.code));
        EXPECT_EQ(s->OPTYARN_INCOME2->isChecked(), c.fromStock) << c.code;
        EXPECT_EQ(s->OPTYARN_INCOME1->isChecked(), !c.fromStock) << c.code;
    }
}

// A column or a yarn row added to the combination grid is only room to type in: left empty, it is
// nothing the clerk would lose, and the next record or closing asks no question over it.
TEST_F(SampleDemo, AnEmptyColumnOrYarnRowAddedIsNoUnsavedInput)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    ASSERT_FALSE(s->TXTSMP_NO->Text().isEmpty());
    ASSERT_FALSE(s->fnHasUnsavedInput());
    const struct {
        const char* button;
        btnButton* b;
    } cases[] = {{"열(콤보)추가", s->btnButton6}, {"행(원사) 추가", s->btnButton7}};
    for (const auto& c : cases) {
        const int cols = s->SS2->MaxCols(), rows = s->SS2->MaxRows();
        c.b->Click();
        EXPECT_EQ(s->SS2->MaxCols() + s->SS2->MaxRows(), cols + rows + 1) << c.button;
        EXPECT_FALSE(s->fnHasUnsavedInput()) << c.button;
    }
}

TEST_F(SampleDemo, RepeatAndDeleteFromTheScreen)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString first = s->TXTSMP_NO->Text();
    const int fabrics = one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + first + "'").toInt();
    ASSERT_GT(fabrics, 0);
    const int receipts = one("SELECT COUNT(*) FROM SMP_MAIN").toInt();
    // The repeat inserts a new receipt after the insert's question; cancelled, nothing is written
    // and the screen starts an empty new receipt.
    dialogs.answerMessage(platform::ID_CANCEL, "자료를 입력하시겠습니까?");
    s->BTNADD_FREQUENCY->Click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN").toInt(), receipts);
    EXPECT_TRUE(boxes().contains(gsMsgSaveFailTitle() + "|" + gsMsgNotSaved()));
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->TXTSMP_NO->Text(), "");
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    ASSERT_EQ(s->TXTSMP_NO->Text(), first);
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    s->BTNADD_FREQUENCY->Click();
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
    const QString repeat = s->TXTSMP_NO->Text();
    EXPECT_NE(repeat, first);
    EXPECT_EQ(s->TXTSMP_FREQUENCY->Text(), "1");
    EXPECT_EQ(s->TXTREF_SMP_NO->Text(), first);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + repeat + "'").toInt(), fabrics);
    EXPECT_EQ(s->mode, "조회");

    // The repeat's fabrics deleted one by one from the fabric page; the last takes the receipt.
    for (int i = 0; i < fabrics; ++i) {
        dialogs.answerMessage(platform::ID_YES, "등록된 원단의 모든 원사정보를 삭제하시겠습니까?");
        gfrmMain->MyToolBar1_ButtonClick(BTN_DELETE);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE SMP_NO = '" + repeat + "'"), "0") << boxes().join("\n").toStdString();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + first + "'").toInt(), fabrics);
}

// The repeat copies every fabric under its serial and body part, so the new receipt shows the
// copy of the fabric that was in front, not the body part's last one.
TEST_F(SampleDemo, ARepeatShowsTheCopyOfTheFabricInFront)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString first = s->TXTSMP_NO->Text(), body = s->CBOBODY_GUBUN->Text(), serial = s->TXTSERL->Text();
    ASSERT_FALSE(first.isEmpty());
    const QString where = " WHERE SMP_NO = '" + first + "' AND BODY_GUBUN = '" + body + "'";
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, ORDER_KG, WS_NAME) SELECT SMP_NO, BODY_GUBUN, 90, "
                     "TG_CODE, ORDER_KG + 1, 'LATER FABRIC' FROM SMP_REQ" + where + " AND SERL = " + serial));
    s->TXTSERL->setText(serial);
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    ASSERT_EQ(s->TXTSERL->Text(), serial);
    const double kilograms = s->TXTORDER_KG->Value();
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    s->BTNADD_FREQUENCY->Click();
    ASSERT_NE(s->TXTSMP_NO->Text(), first);
    EXPECT_EQ(s->CBOBODY_GUBUN->Text(), body);
    EXPECT_EQ(s->TXTSERL->Text(), serial);
    EXPECT_EQ(s->TXTORDER_KG->Value(), kilograms);
}

// A repeat refused by the database once its transaction is open (here the number it takes is
// stored already, under no serial) is rolled back whole, said, and leaves an empty new receipt,
// as a repeat given up at its question does.
TEST_F(SampleDemo, ARepeatRolledBackStartsAnEmptyNewReceipt)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString first = s->TXTSMP_NO->Text();
    ASSERT_FALSE(first.isEmpty());
    QString next;
    {
        db::DbSession db(gobjConnHolder->Connection());
        const auto serials = samples::fnNextSampleSerials(db, s->DATRECEIPT_DATE->Text(), s->TxtCust_CODE->Text());
        ASSERT_TRUE(serials);
        next = samples::fnSmpNoCompose(s->DATRECEIPT_DATE->Text(), s->TxtCust_CODE->Text(),
                                       s->cboTG_Gubun->ListIndex() < 0 ? QString() : s->cboTG_Gubun->Text(), *serials);
    }
    ASSERT_TRUE(exec("INSERT INTO SMP_MAIN (SMP_NO, SMP_GUBN, RECEIPT_DATE) VALUES ('" + next + "', 'S', '1999/01/01')"));
    const int receipts = one("SELECT COUNT(*) FROM SMP_MAIN").toInt();
    const int fabrics = one("SELECT COUNT(*) FROM SMP_REQ").toInt();
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    s->BTNADD_FREQUENCY->Click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString(); // the question, then the failure
    EXPECT_TRUE(shown[1].startsWith(gsMsgSaveFailTitle() + "|" + gsMsgNotSaved())) << shown[1].toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN").toInt(), receipts);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ").toInt(), fabrics);
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->TXTSMP_NO->Text(), "");
}

class SampleDemoSaves : public SampleDemo {
public:
    void run(bool instant);
};

// Another workstation changed the receipt's header, then its fabric, after this screen read them
// (or `instant`: held open and committed while the save waits for the rows' lock): the save is
// refused and writes nothing; read again, it saves.
void SampleDemoSaves::run(bool instant)
{
    if (instant) {
        // A database the other session reaches too.
        restartShared(QString::fromLatin1(kDemoUser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell().session(), &error)) << error.toStdString();
    }
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text();
    const QString where = " WHERE SMP_NO = '" + no + "' AND BODY_GUBUN = '" + s->CBOBODY_GUBUN->Text() + "' AND SERL = "
        + s->TXTSERL->Text();
    const struct {
        const char* name;
        QString otherWrites;
    } cases[] = {{"header", "UPDATE SMP_MAIN SET CHARGE_MAN = 'OTHER' WHERE SMP_NO = '" + no + "'"},
                 {"fabric", "UPDATE SMP_REQ SET ORDER_KG = 999" + where}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (instant ? ", in the instant of the save" : ""));
        gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
        if (!instant) { ASSERT_TRUE(exec(c.otherWrites)); }
        s->TXTSTYLE_NO->setText("MINE");
        dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
        if (instant)
            ASSERT_TRUE(shell().execElsewhereDuring({c.otherWrites}, [&] { gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE); }));
        else
            gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
        EXPECT_EQ(boxes().last(), "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");
        EXPECT_NE(one("SELECT Style_No FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), "MINE");
    }
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    s->TXTSTYLE_NO->setText("MINE");
    dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(one("SELECT Style_No FROM SMP_MAIN WHERE SMP_NO = '" + no + "'") + "|"
                  + one("SELECT CHARGE_MAN FROM SMP_MAIN WHERE SMP_NO = '" + no + "'") + "|"
                  + one("SELECT CONVERT(VARCHAR(10), CAST(ORDER_KG AS INT)) FROM SMP_REQ" + where),
              "MINE|OTHER|999");
}

TEST_F(SampleDemoSaves, ASaveOfAReceiptChangedElsewhereIsRefused) { run(false); }

// The change held open by a session outside the program's turn of writers and committed in the
// instant of the save, while it waits for the header's or the fabric's lock.
TEST_F(SampleDemoSaves, AChangeCommittedInTheInstantOfTheSaveIsRefused) { run(true); }

// Another workstation deleted the fabric this screen shows with its yarn information; a save of a
// header change then is refused and writes nothing, the fabric with its combinations and yarns
// staying deleted; read again (the body part's other fabric in front), it saves.
TEST_F(SampleDemo, AFabricDeletedElsewhereIsNotStoredAgainByTheNextSave)
{
    restartShared(QString::fromLatin1(kDemoUser));
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell().session(), &error)) << error.toStdString();
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text(), body = s->CBOBODY_GUBUN->Text(), serl = s->TXTSERL->Text();
    ASSERT_GT(serl.toInt(), 0);
    const QString key = "SMP_NO = '" + no + "' AND BODY_GUBUN = '" + body + "' AND SERL = ";
    const auto fabricRows = [&](const QString& serial) {
        QStringList out;
        for (const char* t : {"SMP_REQ", "SMP_PATTERN", "SMP_PATTERN_SUB", "SMP_YARN"})
            out << one(QString("SELECT COUNT(*) FROM ") + t + " WHERE " + key + serial);
        return out.join('/');
    };
    ASSERT_NE(fabricRows(serl).section('/', 2, 3), "0/0") << "a fabric with its yarn information";
    // a second fabric of the body part, the one in front after the first is gone
    const QString next = QString::number(serl.toInt() + 1);
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, TF_CODE, TFS_CODE, WS_NAME, ORDER_KG) SELECT SMP_NO, "
                     "BODY_GUBUN, " + next + ", TG_CODE, TF_CODE, TFS_CODE, WS_NAME, ORDER_KG FROM SMP_REQ WHERE " + key + serl));
    {
        db::DbSession other(shell().openWorkstation());
        EXPECT_EQ(samples::fnDeleteSampleFabric(other, {no, body, serl}, false), samples::FabricDelete::Deleted);
    }
    ASSERT_EQ(fabricRows(serl), "0/0/0/0");
    boxes();
    s->TXTSTYLE_NO->setText("MINE");
    dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList({"자료수정|자료를 수정하시겠습니까?", "저장실패|" + data::fnChangedElsewhereText()}));
    EXPECT_EQ(fabricRows(serl), "0/0/0/0") << "the deleted fabric is not stored again";
    EXPECT_NE(one("SELECT Style_No FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), "MINE");

    s->TXTSERL->setText("");
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    ASSERT_EQ(s->TXTSERL->Text(), next);
    s->TXTSTYLE_NO->setText("MINE");
    dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(one("SELECT Style_No FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), "MINE") << boxes().join('\n').toStdString();
    EXPECT_EQ(fabricRows(serl), "0/0/0/0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE " + key + next), "1");
}

// A read of the receipt that fails part-way (a lock not had in time, a link lost and found again)
// is told and leaves an empty new receipt: the header is never shown over a fabric or
// combinations not read, which a save would write as empty over the stored ones.
TEST_F(SampleDemo, AReadThatFailsPartWayLeavesNothingToSaveOver)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text();
    const auto stored = [&] {
        QStringList out;
        out << one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + no + "' AND ORDER_KG > 0");
        for (const char* t : {"SMP_PATTERN", "SMP_PATTERN_SUB", "SMP_YARN"})
            out << one(QString("SELECT COUNT(*) FROM ") + t + " WHERE SMP_NO = '" + no + "'");
        return out.join('/');
    };
    const QString before = stored();
    ASSERT_NE(before.section('/', 1, 3), "0/0/0") << "a fabric with its combinations and yarns";
    const char* statements[] = {
        "select max(serl) from smp_req where smp_no",      // the body part's last fabric
        "from SMP_REQ\n LEFT OUTER JOIN TCF011",          // the fabric
        "UP_SCODE, UP_DATE FROM SMP_PATTERN",              // the combinations as read, for the save's check
        "SELECT NAME_NO, GUBUN_NAME FROM SMP_PATTERN",     // the combinations
        "Y.LOSS_MAKE FROM SMP_YARN",                       // the yarns
        "YARN_CODE_RATE FROM SMP_PATTERN_SUB",             // the shares
    };
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
        ASSERT_EQ(s->TXTSMP_NO->Text(), no);
        const int shown = int(dialogs.shown().size());
        {
            db::FailNextStatement failing(QString::fromUtf8(statement));
            gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
            EXPECT_TRUE(failing.met());
        }
        EXPECT_GT(int(dialogs.shown().size()), shown) << "the failure is told";
        EXPECT_EQ(s->TXTSMP_NO->Text(), "");
        EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
        // The clerk saves what the screen shows (a receipt left as read asks first).
        if (!s->TXTSMP_NO->Text().isEmpty()) dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
        gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
        EXPECT_EQ(stored(), before);
        boxes();
    }
}

// The entry screen's own refusal of a pair kept from another parent, whole, in each work language:
// Korean, and Vietnamese when the work language is "1", the pair named in it (in Vietnamese by the
// caption the screen shows beside it, written as the screen's texts are). Nothing is saved.
TEST_F(SampleDemo, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    const auto saved = [this, s](cText* box, const char* code) {
        return [=, this] {
            gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
            box->setText(code);
            boxes();
            gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
            return boxes().join('/');
        };
    };
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a buyer team of no buyer", saved(s->TXTDIV_CODE, "999"),
         "입력오류|바이어 팀이(가) 거래처/바이어/분류와 맞지 않습니다. 다시 선택하십시오.",
         "입력오류|Division khong khop voi khach hang/buyer/phan loai. Hay chon lai."},
        {"a structure of no fabric class", saved(s->TXTTF_CODE, "99"),
         "입력오류|중분류이(가) 거래처/바이어/분류와 맞지 않습니다. 다시 선택하십시오.",
         "입력오류|Phan loai co ban khong khop voi khach hang/buyer/phan loai. Hay chon lai."},
    };
    const QString before = one("SELECT COUNT(*) FROM SMP_MAIN WHERE UP_SCODE IS NOT NULL");
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE UP_SCODE IS NOT NULL"), before);
}

// A save whose question is given up says it was not saved; a delete that names no fabric says
// which part is missing before it asks about the fabric's yarns. Nothing is written either way.
TEST_F(SampleDemo, AGivenUpSaveAndAnUnnamedFabricSayWhyFirst)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* answer; // the question answered Cancel, or none asked
        int button;
        const char* boxes;
    } cases[] = {
        {"a stored receipt's save given up", [&] { gfrmMain->MyToolBar1_ButtonClick(BTN_TOP); s->TXTSTYLE_NO->setText("MINE"); },
         "자료를 수정하시겠습니까?", BTN_SAVE, "저장실패|자료가 저장되지 않았습니다."},
        {"a delete without a fabric serial", [&] { gfrmMain->MyToolBar1_ButtonClick(BTN_TOP); s->TXTSERL->setText({}); }, nullptr,
         BTN_DELETE, "원단명 누락|원단명이 누락되었습니다. 삭제되지 않았습니다. "},
        {"a delete without a body part", [&] { gfrmMain->MyToolBar1_ButtonClick(BTN_TOP); s->CBOBODY_GUBUN->setListIndex(-1); }, nullptr,
         BTN_DELETE, "부위구분 누락|부위구분이 누락되었습니다. 삭제되지 않았습니다. "},
    };
    const QString stored = one("SELECT COUNT(*) FROM SMP_REQ") + "/" + one("SELECT COUNT(*) FROM SMP_MAIN WHERE STYLE_NO = 'MINE'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        if (c.answer) dialogs.answerMessage(platform::ID_CANCEL, QString::fromUtf8(c.answer));
        boxes();
        gfrmMain->MyToolBar1_ButtonClick(c.button);
        EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
        QStringList shown = boxes();
        if (c.answer && !shown.isEmpty()) shown.removeFirst(); // the question itself
        EXPECT_EQ(shown.join('/'), QString::fromUtf8(c.boxes));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ") + "/" + one("SELECT COUNT(*) FROM SMP_MAIN WHERE STYLE_NO = 'MINE'"), stored);
}

// The save composes the fabric name only once it goes on to the fabric: a save given up at its
// question or refused for the missing body part leaves the name the clerk typed.
TEST_F(SampleDemo, TheFabricNameIsComposedOnlyWhenTheFabricIsWritten)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        std::function<void()> prepare;
        int answer;
        bool composed;
    } cases[] = {
        {"saved", [] {}, platform::ID_OK, true},
        {"the question given up", [] {}, platform::ID_CANCEL, false},
        {"no body part", [&] { s->CBOBODY_GUBUN->setListIndex(-1); }, platform::ID_OK, false},
    };
    const QString stored = one("SELECT COUNT(*) FROM SMP_REQ WHERE WS_NAME = 'TYPED NAME'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
        c.prepare();
        const QString composed = samples::fnSampleFabricName(s->TXTYARN_GUBUN->Text(), s->TXTTFS_NAME->Text(), s->TXTTF_NAME->Text());
        s->TXTWS_NAME->setText("TYPED NAME");
        dialogs.answerMessage(c.answer, QStringLiteral("자료를 수정하시겠습니까?"));
        gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
        EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
        boxes();
        EXPECT_EQ(s->TXTWS_NAME->Text(), c.composed ? composed : QStringLiteral("TYPED NAME"));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE WS_NAME = 'TYPED NAME'"), stored);
}

// The related receipt number is typed like the other header boxes and saved with them.
// The knitting bases of a model fabric are chosen only while the fabric is ticked as secured:
// a new receipt starts with the box clear and both bases disabled.
TEST_F(SampleDemo, TheKnittingBasesFollowTheModelFabricBox)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    const auto shown = [s] {
        return QString::number(s->CHKORIGIN_YN->Value()) + "|" + (s->OPTORIGIN1->isEnabled() ? "on" : "off") + "|"
            + (s->OPTORIGIN2->isEnabled() ? "on" : "off");
    };
    const struct {
        const char* what;
        std::function<void()> act;
        const char* expected;
    } cases[] = {
        {"a new receipt after loading", [] {}, "0|off|off"},
        {"the box ticked", [s] { s->CHKORIGIN_YN->setValue(1); }, "1|on|on"},
        {"the box cleared", [s] { s->CHKORIGIN_YN->setValue(0); }, "0|off|off"},
        {"a reset of the empty receipt", [] { gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT); }, "0|off|off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(shown(), c.expected);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

TEST_F(SampleDemo, TheRelatedReceiptNumberIsTypedAndSaved)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text();
    ASSERT_FALSE(no.isEmpty());
    s->TXTREF_SMP_NO->setFocus();
    s->TXTREF_SMP_NO->selectAll();
    QTest::keyClicks(s->TXTREF_SMP_NO, "SM26.0001");
    EXPECT_EQ(s->TXTREF_SMP_NO->Text(), "SM26.0001");
    dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
    EXPECT_EQ(one("SELECT REF_SMP_NO FROM SMP_MAIN WHERE SMP_NO = '" + no + "'").trimmed(), "SM26.0001");
}

TEST_F(SampleDemo, ActivationKeepsWhatWasTyped)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text();
    ASSERT_FALSE(no.isEmpty());
    s->TXTSTYLE_NO->setFocus();
    s->TXTSTYLE_NO->selectAll();
    QTest::keyClicks(s->TXTSTYLE_NO, "NEW-FILE");
    open<KNTQ0112>(38, "KNTQ0112");
    s->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "NEW-FILE") << "an activation does not read the receipt over the edit";
    EXPECT_EQ(s->TXTSMP_NO->Text(), no);
}

// A key that changes the yarn kind sets the needle count to 0 (the count belonged to the kind
// before); a key that only moves the cursor keeps it.
TEST_F(SampleDemo, AYarnKindTypedOverDropsItsNeedleCount)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    ASSERT_FALSE(s->TXTSMP_NO->Text().isEmpty());
    const struct {
        const char* what;
        Qt::Key key;
        double count;
    } cases[] = {{"End", Qt::Key_End, 24}, {"Left", Qt::Key_Left, 24}, {"a letter", Qt::Key_X, 0}, {"Backspace", Qt::Key_Backspace, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->TXTYARN_GUBUN->setFocus();
        s->TXTYARN_GUBUN->setText("CM30");
        s->TXT_CHIMSU->setValue(24);
        QTest::keyClick(s->TXTYARN_GUBUN, c.key);
        EXPECT_EQ(s->TXT_CHIMSU->Value(), c.count);
    }
}

// The status and receipt-method lists name their items in the screen's language; a stored receipt
// shows its own status and method in either, and a save of another box keeps both codes.
TEST_F(SampleDemo, StatusAndReceiptMethodShowAndKeepTheirCodesInEitherLanguage)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text();
    ASSERT_TRUE(exec("UPDATE SMP_MAIN SET SMP_STATUS = '01', RECEIPT_METHOD = '02' WHERE SMP_NO = '" + no + "'"));
    const struct {
        const char* language;
        int check;
        const char *status, *method;
    } cases[] = {{"Korean", 0, "진행중", "직접방문"}, {"Vietnamese", 1, "Dang tien hanh", "Truc tiep"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        s->Chk_lang->setValue(c.check);
        s->Chk_lang->Click();
        gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
        ASSERT_EQ(s->TXTSMP_NO->Text(), no);
        EXPECT_EQ(s->CBOSMP_STATUS1->Text() + "|" + s->CBORECEIPT_METHOD1->Text(),
                  QString::fromUtf8(c.status) + "|" + QString::fromUtf8(c.method));
        s->TxtCHARGE_MAN->setFocus();
        s->TxtCHARGE_MAN->selectAll();
        QTest::keyClicks(s->TxtCHARGE_MAN, c.language);
        dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
        gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
        EXPECT_EQ(one("SELECT CHARGE_MAN FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), c.language)
            << boxes().join('\n').toStdString();
        EXPECT_EQ(one("SELECT SMP_STATUS FROM SMP_MAIN WHERE SMP_NO = '" + no + "'") + "|"
                      + one("SELECT RECEIPT_METHOD FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"),
                  "01|02");
    }
}

// A switch of the language is no change of the receipt's status: the lists refilled choose the
// stored status again by its code, and the save after it dates no status change; a status the
// clerk did change before the switch is still dated.
TEST_F(SampleDemo, ALanguageSwitchIsNoStatusChange)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        const char* chosen; // a status chosen before the switch, or none
        std::vector<int> switches;
        bool dated;
    } cases[] = {{"to Vietnamese", nullptr, {1}, false},
                 {"there and back", nullptr, {1, 0}, false},
                 {"a status chosen, then to Vietnamese", "완료", {1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Chk_lang->setValue(0);
        s->Chk_lang->Click();
        gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
        const QString no = s->TXTSMP_NO->Text();
        ASSERT_TRUE(exec("UPDATE SMP_MAIN SET SMP_STATUS = '01', STAT_DATE = NULL WHERE SMP_NO = '" + no + "'"));
        gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
        ASSERT_EQ(s->CBOSMP_STATUS->Text(), "01");
        if (c.chosen) {
            sbCombo_SelectText(*s->CBOSMP_STATUS1, QString::fromUtf8(c.chosen));
            s->CBOSMP_STATUS1->Click();
        }
        for (int v : c.switches) {
            s->Chk_lang->setValue(v);
            s->Chk_lang->Click();
        }
        s->TxtCHARGE_MAN->setFocus();
        s->TxtCHARGE_MAN->selectAll();
        QTest::keyClicks(s->TxtCHARGE_MAN, "Ms Lan");
        dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
        gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
        EXPECT_EQ(one("SELECT CHARGE_MAN FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), "Ms Lan")
            << boxes().join('\n').toStdString();
        EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE SMP_NO = '" + no + "' AND STAT_DATE IS NOT NULL"),
                  QString(c.dated ? "1" : "0"));
    }
}

// F2 over something typed asks first, as the moves do: Cancel keeps the typing, No reads the
// receipt over it; the receipt number typed to look for is no input to keep, at F2 or at the
// fabric finder.
TEST_F(SampleDemo, QueryOverTypedInputAsksFirst)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text();
    const QString stored = one("SELECT Style_No FROM SMP_MAIN WHERE SMP_NO = '" + no + "'");
    const auto typeFileNo = [s] {
        s->TXTSTYLE_NO->setFocus();
        s->TXTSTYLE_NO->selectAll();
        QTest::keyClicks(s->TXTSTYLE_NO, "TYPED-FILE");
    };
    const QString question = "입력 내용 확인|[" + s->Caption() + "]\n";
    typeFileNo();
    boxes();
    dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_F2);
    EXPECT_EQ(boxes().join('/').section('/', 0, 0).left(question.size()), question);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "TYPED-FILE") << "Cancel stays with the typing";
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    QTest::keyClick(s->TXTSTYLE_NO, Qt::Key_F2);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), stored) << "No reads the receipt over it";

    // A new receipt: the number typed is where to go, asked about by nothing.
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE[2]->click(); }); // reset: yes
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    s->TXTSMP_NO->setFocus();
    QTest::keyClicks(s->TXTSMP_NO, no);
    boxes();
    QTest::keyClick(s->TXTSMP_NO, Qt::Key_F2);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(s->mode, "조회");
    EXPECT_EQ(s->TXTSMP_NO->Text(), no);

    // The fabric finder looks among the fabrics of the receipt number typed: that number is where
    // to look, asked about by nothing either.
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE[2]->click(); }); // reset: yes
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    s->TXTSMP_NO->setFocus();
    QTest::keyClicks(s->TXTSMP_NO, no);
    boxes();
    dialogs.answerFinder(0, "자료찾기");
    s->btnFIND_WS_NAME->click();
    EXPECT_EQ(boxes(), QStringList());
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + no + "'").toInt());
    EXPECT_EQ(s->mode, "조회");
}

// Another body part reads its own fabric: over a fabric typed it asks first, Cancel keeping the
// typing with the body part it was typed for, No reading the other; with nothing typed it asks
// nothing.
TEST_F(SampleDemo, AnotherBodyPartAsksBeforeDroppingTheFabricTyped)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const int body = s->CBOBODY_NAME->ListIndex();
    ASSERT_GE(body, 0);
    ASSERT_GT(s->CBOBODY_NAME->count(), 1);
    const int other = body == 0 ? 1 : 0;
    s->TXTWS_NAME->setFocus();
    s->TXTWS_NAME->selectAll();
    QTest::keyClicks(s->TXTWS_NAME, "TYPED-FABRIC");
    boxes();
    dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
    s->CBOBODY_NAME->setListIndex(other); // as picked
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->CBOBODY_NAME->ListIndex(), body) << "Cancel keeps the body part";
    EXPECT_EQ(s->CBOBODY_GUBUN->ListIndex(), body);
    EXPECT_EQ(s->TXTWS_NAME->Text(), "TYPED-FABRIC");
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    s->CBOBODY_NAME->setListIndex(other);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->CBOBODY_NAME->ListIndex(), other);
    EXPECT_NE(s->TXTWS_NAME->Text(), "TYPED-FABRIC");
    s->CBOBODY_NAME->setListIndex(body);
    EXPECT_EQ(boxes(), QStringList()) << "nothing typed, nothing asked";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The fabric page read again as it comes to the front: over a fabric typed there it asks first,
// Cancel keeping the typing; with nothing typed the pages switch without a question.
TEST_F(SampleDemo, TheFabricPageComingBackAsksBeforeReadingOverTheTyping)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    ASSERT_EQ(s->SSTab->Tab(), 0);
    s->SSTab->setTab(1);
    s->SSTab->setTab(0);
    EXPECT_EQ(boxes(), QStringList()) << "nothing typed, nothing asked";
    s->TXTWS_NAME->setFocus();
    s->TXTWS_NAME->selectAll();
    QTest::keyClicks(s->TXTWS_NAME, "TYPED-FABRIC");
    s->SSTab->setTab(1);
    EXPECT_EQ(boxes(), QStringList()) << "the combinations read drop nothing typed";
    dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
    s->SSTab->setTab(0);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->TXTWS_NAME->Text(), "TYPED-FABRIC") << "Cancel keeps the typing";
    s->SSTab->setTab(1);
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    s->SSTab->setTab(0);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_NE(s->TXTWS_NAME->Text(), "TYPED-FABRIC") << "No reads the fabric again";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The fabric finder ("원단정보 조회") shows the fabric its boxes then name, chosen or not: closed
// without a choice after the typing was let go, the stored fabric comes back in place of it.
TEST_F(SampleDemo, TheFabricFinderClosedShowsTheFabricAgain)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString stored = s->TXTWS_NAME->Text();
    ASSERT_FALSE(stored.trimmed().isEmpty());
    s->TXTWS_NAME->setFocus();
    s->TXTWS_NAME->selectAll();
    QTest::keyClicks(s->TXTWS_NAME, "TYPED-FABRIC");
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    s->btnFIND_WS_NAME->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->TXTWS_NAME->Text(), stored);
    EXPECT_EQ(s->mode, "조회");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The combination page read again as it comes to the front: over shares typed in its grid it
// asks first, Cancel keeping them (the grid keeps no row letters, so its typing is its own edits).
TEST_F(SampleDemo, TheCombinationPageComingBackAsksBeforeReadingOverTheGrid)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    s->SSTab->setTab(1);
    ASSERT_EQ(boxes(), QStringList());
    s->show();
    QApplication::setActiveWindow(s->window());
    const int col = s->SS2->MaxCols(), row = samples::kComboYarnFirstRow;
    s->SS2->setFocus();
    s->SS2->SetActiveCell(col, row);
    gridtest::type(*s->SS2, "7");
    gridtest::key(*s->SS2, Qt::Key_Return);
    ASSERT_EQ(s->SS2->GetText(col, row).trimmed(), "7.00");
    boxes();
    s->SSTab->setTab(0);
    EXPECT_EQ(boxes(), QStringList()) << "the fabric read drops nothing typed";
    dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
    s->SSTab->setTab(1);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->SS2->GetText(col, row).trimmed(), "7.00") << "Cancel keeps the share typed";
    s->SSTab->setTab(0);
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    s->SSTab->setTab(1);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s->SS2->GetText(col, row).trimmed(), "") << "No reads the combinations again";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The grid's delete buttons read the grid again after their delete: over shares typed in it they
// ask the unsaved-input question first, Cancel deleting nothing and keeping the typing.
TEST_F(SampleDemo, TheGridDeletesAskBeforeReadingOverTheTyping)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    s->SSTab->setTab(1);
    ASSERT_EQ(boxes(), QStringList());
    const QString key = " WHERE SMP_NO = '" + s->TXTSMP_NO->Text().trimmed() + "' AND BODY_GUBUN = '"
        + s->CBOBODY_GUBUN->Text().trimmed() + "' AND SERL = " + s->TXTSERL->Text().trimmed();
    ASSERT_FALSE(s->SS2->GetText(samples::kComboFirstCol, 1).trimmed().isEmpty());
    ASSERT_FALSE(s->SS2->GetText(samples::kComboYarnCodeCol, samples::kComboYarnFirstRow).trimmed().isEmpty());
    const QString stored = one("SELECT COUNT(*) FROM SMP_PATTERN_SUB" + key);
    s->show();
    QApplication::setActiveWindow(s->window());
    const int typedCol = s->SS2->MaxCols(), typedRow = samples::kComboYarnFirstRow;
    for (btnButton* button : {s->btnButton8, s->btnButton9}) {
        s->SS2->setFocus();
        s->SS2->SetActiveCell(typedCol, typedRow);
        gridtest::type(*s->SS2, "7");
        gridtest::key(*s->SS2, Qt::Key_Return);
        boxes();
        s->SS2->SetActiveCell(samples::kComboFirstCol, samples::kComboYarnFirstRow);
        dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
        button->click();
        EXPECT_EQ(boxes().size(), 1) << button->objectName().toStdString() << ": the unsaved-input question alone";
        EXPECT_EQ(s->SS2->GetText(typedCol, typedRow).trimmed(), "7.00") << button->objectName().toStdString();
        EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_PATTERN_SUB" + key), stored) << button->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The reset over a shown receipt asks one question: the unsaved-input question when something was
// typed (No resets), the reset question when nothing was.
TEST_F(SampleDemo, ResetAsksOneQuestion)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    ASSERT_EQ(s->mode, "조회");
    s->TXTSTYLE_NO->setFocus();
    s->TXTSTYLE_NO->selectAll();
    QTest::keyClicks(s->TXTSTYLE_NO, "TYPED-FILE");
    boxes();
    const int before = windows();
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    EXPECT_EQ(boxes().size(), 1) << "the unsaved-input question";
    EXPECT_EQ(windows(), before) << "no reset question after it";
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");

    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    boxes();
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE[2]->click(); }); // reset: yes
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(windows(), before + 1) << "the reset question alone";
    EXPECT_EQ(s->mode, "추가");
}

// The tracking's reset after a query asks one question: the reset question when nothing was typed
// (No keeps the grids), the unsaved-input question over a typed cell (No lets it go and resets).
TEST_F(SampleDemo, TrackingResetAsksOneQuestion)
{
    auto* s = open<KNTI0205_1>(11, "KNTI0205_1");
    ASSERT_NE(s, nullptr);
    s->cond.FromDate->setText(platform::Clock::today().addMonths(-1).toString("yyyy/MM/dd"));
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    ASSERT_EQ(s->mode, "조회");
    Spread& g = *s->SS[4];
    ASSERT_GT(g.MaxRows(), 1);
    boxes();

    int before = windows();
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE[3]->click(); }); // reset: no
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(windows(), before + 1) << "the reset question alone";
    EXPECT_EQ(s->mode, "조회");
    EXPECT_GT(g.MaxRows(), 1);

    g.SetText(26, 1, "TYPED");
    g.SetText(0, 1, "I");
    g.noteUserEdit();
    before = windows();
    dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    EXPECT_EQ(boxes().size(), 1) << "the unsaved-input question";
    EXPECT_EQ(windows(), before) << "no reset question before or after it";
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.GetText(26, 1), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

// A query the database cannot answer is told and leaves the five stage grids with the rows the
// last query listed, and the screen as a shown query, rather than emptying them before the read.
TEST_F(SampleDemo, TrackingQueryThatCannotBeReadKeepsTheListedRows)
{
    auto* s = open<KNTI0205_1>(11, "KNTI0205_1");
    ASSERT_NE(s, nullptr);
    s->cond.FromDate->setText(platform::Clock::today().addMonths(-1).toString("yyyy/MM/dd"));
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    ASSERT_EQ(s->mode, "조회");
    const auto listed = [s] {
        QStringList out;
        for (Spread* g : s->SS) out << QString::number(g->MaxRows()) + ":" + g->GetText(2, 1);
        return out.join('/');
    };
    const QString before = listed();
    ASSERT_GT(s->SS[4]->MaxRows(), 1) << before.toStdString();
    boxes();
    {
        db::FailNextStatement failing("EXEC KNTI0205_1");
        gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
        EXPECT_TRUE(failing.met());
    }
    EXPECT_EQ(boxes().size(), 1) << "the failure is told";
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(s->mode, "조회");
}

// A stage saved queries all five again: over rows typed on another page, which that query would
// drop, the save asks first, naming the page; Cancel writes nothing and keeps both typings, OK saves
// the page in front and lets the other go. A save with nothing to write, which queries nothing,
// asks nothing.
TEST_F(SampleDemo, TrackingSaveAsksBeforeItsQueryDropsAnotherPagesTyping)
{
    auto* s = open<KNTI0205_1>(11, "KNTI0205_1");
    ASSERT_NE(s, nullptr);
    s->cond.FromDate->setText(platform::Clock::today().addMonths(-1).toString("yyyy/MM/dd"));
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    ASSERT_EQ(s->mode, "조회");
    Spread& finish = *s->SS[4];
    Spread& analysis = *s->SS[0];
    ASSERT_GT(finish.MaxRows(), 1);
    boxes();
    const auto type = [](Spread& g, int col, const QString& text) {
        g.SetText(col, 1, text);
        g.SetText(0, 1, "I");
        g.noteUserEdit();
    };
    type(finish, 26, "FINISH TYPED");
    s->SSTab1->setTab(0);
    dialogs.setAnswerOkBoxes(true);
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"저장완료|저장할 내용이 없습니다.     "}) << "nothing to write: no query, no question";

    type(analysis, 21, "MINE");
    const QString where = "SMP_NO = '" + analysis.GetText(2, 1) + "' AND BODY_GUBUN = '" + analysis.GetText(12, 1)
        + "' AND SERL = " + analysis.GetText(20, 1);
    const QString stored = one("SELECT COALESCE(LL_STD, '') FROM SMP_REQ WHERE " + where);
    dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    const QStringList asked = boxes();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("5. 정리")) << asked[0].toStdString();
    EXPECT_EQ(one("SELECT COALESCE(LL_STD, '') FROM SMP_REQ WHERE " + where), stored);
    EXPECT_EQ(finish.GetText(26, 1), "FINISH TYPED");
    EXPECT_EQ(analysis.GetText(0, 1), "I");

    dialogs.answerMessage(platform::ID_OK, "입력 내용 확인");
    gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
    const QStringList saved = boxes();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[1].contains("[수정] .......... 1 건")) << saved[1].toStdString();
    EXPECT_EQ(one("SELECT LL_STD FROM SMP_REQ WHERE " + where), "MINE");
    EXPECT_TRUE(finish.GetText(0, 1).isEmpty()) << "queried again";
    EXPECT_TRUE(dialogs.clean()) << dialogs.failures().join("\n").toStdString();
}

// The receipt finder writes every box of the row chosen (a second fabric of a receipt shows that
// fabric); a choice in the headquarters' finder after Enter moves the focus to the division once.
TEST_F(SampleDemo, FindersFillTheScreenAndTheFocusMovesOnce)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    s->DATRECEIPT_DATE->setText(QString());
    const QString no = one("SELECT MIN(SMP_NO) FROM SMP_REQ WHERE SERL > 1");
    dialogs.answerFinderByCode(no, "자료찾기");
    s->Data_Find();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const platform::ShownDialog& finder = dialogs.shown().last();
    QStringList captions;
    for (const auto& c : finder.columns) captions << c.caption;
    for (const char* c : {"접수번호", "거래처명", "바이어", "DIVISION", "부위", "원 단 명", "원단분류", "FILE NO", "원단"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(s->TXTSMP_NO->Text(), no);
    EXPECT_EQ(s->mode, "조회");
    EXPECT_EQ(s->TXTBUY_CODE->Text(), one("SELECT BUY_CODE FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"));
    EXPECT_EQ(s->TXTWS_NAME->Text(), one("SELECT WS_NAME FROM SMP_REQ WHERE SMP_NO = '" + no + "' AND BODY_GUBUN = '"
                                         + s->CBOBODY_GUBUN->Text() + "' AND SERL = " + s->TXTSERL->Text()));

    // The yarn-kind box's find button opens its finder over the fabric's classes, typed text or not.
    EXPECT_TRUE(s->TXTYARN_GUBUN->isdicbtn());
    const QString kinds = "FROM MK_TEXTILE_INFO WHERE TG_CODE = '" + s->cboTG_Gubun->Text() + "' AND TF_CODE = '"
                          + s->TXTTF_CODE->Text() + "' AND TFS_CODE = '" + s->TXTTFS_CODE->Text() + "'";
    // Each kind and needle count once, however many standards share them.
    const int offered = one("SELECT COUNT(*) FROM (SELECT DISTINCT YARN_GUBUN, CHIM_CNT " + kinds + ") K").toInt();
    ASSERT_GT(offered, 0);
    s->TXTYARN_GUBUN->setText("ZZZ");
    dialogs.answerFinder(0, "자료찾기");
    s->TXTYARN_GUBUN->FindRequest();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), offered);
    EXPECT_EQ(dialogs.shown().last().columns.value(0).caption, "사 종 분 류");
    const QString chosen = dialogs.shown().last().rows.value(0).value(0).trimmed();
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), chosen);
    EXPECT_EQ(s->TXT_CHIMSU->Value(), one("SELECT MAX(CHIM_CNT) " + kinds + " AND YARN_GUBUN = '" + chosen + "'").toDouble());
    // Enter on a kind that matches no standard opens the finder; closed without a choice it empties
    // the kind and the needle count and leaves the focus in the kind box, the Enter spent.
    s->TXTYARN_GUBUN->setFocus();
    s->TXTYARN_GUBUN->setText("ZZZ");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    QTest::keyClick(s->TXTYARN_GUBUN, Qt::Key_Return);
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "");
    EXPECT_EQ(s->TXT_CHIMSU->Value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), s->TXTYARN_GUBUN);

    // The yarn kind chosen in its finder is the clerk's input: the reset asks about it (in place of
    // its own question), and No lets it go.
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용");
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    const QString customer = one("SELECT MIN(CUST_CODE) FROM TSL154");
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->setText(one("SELECT SNAME FROM TSL15 WHERE CODE = '" + customer + "'"));
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Return);
    ASSERT_EQ(s->TxtCust_CODE->Text(), customer);
    s->TXTDEPT_NAME->setFocus();
    dialogs.answerFinder(0, "사업부 찾기");
    QTest::keyClick(s->TXTDEPT_NAME, Qt::Key_Return);
    EXPECT_FALSE(s->TXTDEPT_CODE->Text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), s->TXTPART_NAME);
}

// A receipt may hold a season, type, receipt method or status since taken off its group: its list
// no longer offers it, yet a save of another box must not erase it, in either language of the
// lists, and over a switch of language while the receipt is shown.
TEST_F(SampleDemo, AStoredCodeItsListNoLongerOffersIsKeptBySavingAnotherBox)
{
    auto* s = open<KNTI0205>(10, "KNTI0205");
    ASSERT_NE(s, nullptr);
    gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
    const QString no = s->TXTSMP_NO->Text().trimmed();
    ASSERT_FALSE(no.isEmpty());
    const struct {
        const char* column;
        ComboBox* codes;
        ComboBox* names;
    } lists[] = {{"SMP_SEASON", s->CBOSMP_SEASON, s->CBOSMP_SEASON1},
                 {"SMP_TYPE", s->CBOSMP_TYPE, s->CBOSMP_TYPE1},
                 {"RECEIPT_METHOD", s->CBORECEIPT_METHOD, s->CBORECEIPT_METHOD1},
                 {"SMP_STATUS", s->CBOSMP_STATUS, s->CBOSMP_STATUS1}};
    const struct {
        const char* what;
        const char* language; // of the work and of the lists as the receipt is read
        bool switched;        // the lists refilled in Vietnamese after the read
    } languages[] = {{"Korean", "", false}, {"Vietnamese", "1", false}, {"switched after the read", "", true}};
    int n = 0;
    for (const auto& l : languages)
        for (const auto& c : lists) {
            SCOPED_TRACE(std::string(c.column) + ", " + l.what);
            numbertest::WorkLanguage work(QString::fromLatin1(l.language));
            const QString column = QString::fromLatin1(c.column);
            const QString before = one("SELECT " + column + " FROM SMP_MAIN WHERE SMP_NO = '" + no + "'");
            ASSERT_TRUE(exec("UPDATE SMP_MAIN SET " + column + " = 'ZZ' WHERE SMP_NO = '" + no + "'"));
            s->Chk_lang->setValue(*l.language ? 1 : 0);
            s->Change_lang();
            gfrmMain->MyToolBar1_ButtonClick(BTN_TOP);
            ASSERT_EQ(s->TXTSMP_NO->Text().trimmed(), no);
            if (l.switched) {
                s->Chk_lang->setValue(1);
                s->Change_lang();
            }
            EXPECT_EQ(c.codes->Text().trimmed(), "ZZ") << "the stored code is shown";
            EXPECT_EQ(c.names->Text().trimmed(), "") << "a code that names nothing";
            EXPECT_FALSE(s->fnHasUnsavedInput()) << "showing the receipt is no input";
            const QString contact = QStringLiteral("담당%1").arg(++n);
            s->TxtCHARGE_MAN->setText(contact);
            controls::setUserEdited(s->TxtCHARGE_MAN, true);
            boxes();
            dialogs.answerMessage(platform::ID_OK);
            gfrmMain->MyToolBar1_ButtonClick(BTN_SAVE);
            boxes();
            EXPECT_EQ(one("SELECT CHARGE_MAN FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), contact) << "saved";
            EXPECT_EQ(one("SELECT " + column + " FROM SMP_MAIN WHERE SMP_NO = '" + no + "'"), "ZZ");
            ASSERT_TRUE(exec("UPDATE SMP_MAIN SET " + column + " = " + (before.isEmpty() ? QString("NULL") : "'" + before + "'")
                             + " WHERE SMP_NO = '" + no + "'"));
        }
    // A new receipt is offered the lists' own codes again.
    s->Chk_lang->setValue(0);
    s->Change_lang();
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE[2]->click(); }); // reset: yes
    gfrmMain->MyToolBar1_ButtonClick(BTN_INSERT);
    for (const auto& c : lists) {
        sbCombo_SelectText(*c.codes, "ZZ");
        EXPECT_LT(c.codes->ListIndex(), 0) << c.column << " offers only its group's codes";
    }
}

} // namespace
