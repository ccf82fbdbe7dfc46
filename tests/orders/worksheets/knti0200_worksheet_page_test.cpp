// The worksheet page as the user drives it: the lookups of the style box, the fabric classes and
// the production standards, the fabric finder, the grid's buttons (each delete one transaction
// after its question, the typed rest of the grid kept) and the grid-only save; the style grid's
// buyer and organisation names.
#include "orders/orders_fixture.h"

#include "db/db_session.h"

#include <functional>
#include <optional>

#include <QAbstractItemView>
#include <QTest>

#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/user_edit.h"
#include "controls/boxes/text_box.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_grid_buttons.h"
#include "orders/worksheets/knti0200_lookups.h"
#include "orders/worksheets/knti0200_pages.h"
#include "orders/worksheet_rules.h"
#include "orders/worksheets/worksheet_store.h"

namespace {

using namespace orders;

class WorksheetPageTest : public orderstest::OrdersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', N'해솔', 'Y', 'Y')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX00', N'싱글'), ('HTX01', N'더블')"));
        ASSERT_TRUE(exec("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('HTX00', '01', N'평직'), "
                         "('HTX00', '02', N'피케'), ('HTX01', '01', N'스무스')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES "
                         "('HTX00', '01', '000', N'기본'), ('HTX00', '01', '001', N'슬럽'), ('HTX00', '02', '000', N'기본')"));
        ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES "
                         "('0001', '2031030001', 'A1234', 'N'), ('0001', '2031030002', '1230', 'N')"));
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10000', N'면 30수'), "
                         "('10001', N'폴리 75D'), ('10002', N'스판 40D')"));
        shell().grant("KNTI0200", "1111");
        s = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        s->setCurrentPage(kWorksheetPage);
        p = &static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    }
    void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    // Production standards of fabric class HTX00/01/000 (the rows after VALUES), that class chosen.
    void standardsOfTheClass(const char* rows)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, "
                                        "RPM, CNT, ROLL_KG, CHG_RATE) VALUES ")
                         + QString::fromUtf8(rows)));
        p->cboTG_Gubun1->setListIndex(0);
        p->TXTTF_CODE->setText("01");
        p->TXTTFS_CODE->setText("000");
    }
    int finders() const
    {
        int n = 0;
        for (const platform::ShownDialog& d : dialogs.shown()) n += d.kind == platform::DialogKind::Finder;
        return n;
    }
    QStringList offered(int col = 0) const
    {
        QStringList out;
        for (const QStringList& row : dialogs.shown().back().rows) out << row.value(col).trimmed();
        return out;
    }
    // Style A1234 chosen in the header, its first worksheet stored with two combinations of two
    // yarns each (60/40 and 50/50) and shown.
    void storedWorksheet()
    {
        p->TxtCust_CODE->setText("0001");
        p->TXTSTYLE_NO->setText("A1234");
        p->TXTPO_NO->setText("2031030001");
        p->TXTYARN_GUBUN->setText("CM");
        const char* cells[][4] = {{"1", "BLACK", "60", "40"}, {"2", "NAVY", "50", "50"}};
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 4; ++r) p->SS->SetText(kFirstComboCol + c, r < 2 ? r + 1 : kFirstYarnRow + r - 2, cells[c][r]);
        p->SS->SetText(kWsYarnCodeCol, kFirstYarnRow, "10000");
        p->SS->SetText(kWsYarnCodeCol, kFirstYarnRow + 1, "10001");
        dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
        p->BTNSAVE->Click();
        ASSERT_EQ(boxes(), (QStringList{"자료입력|자료를 입력하시겠습니까?", "저장완료|자료가 저장되었습니다."}));
        ASSERT_EQ(p->TXTWS_SERL->Text(), "1");
    }
    // The stored shares as "<combination><yarn>:<share>", in key order.
    QString shares(const QString& where = "1 = 1")
    {
        db::DbSession q(gobjConnHolder->Connection());
        EXPECT_TRUE(q.OpenResult("SELECT NAME_NO, YARN_CODE, YARN_CODE_RATE FROM MK_WS_PATTERN_SUB WHERE " + where +
                                 " ORDER BY NAME_NO, YARN_CODE"));
        QStringList out;
        for (; !q.EOF(); q.MoveNext()) out << q.GData(0) + q.GData(1) + ":" + q.GData(2);
        return out.join(",");
    }

    KNTI0200* s = nullptr;
    WorksheetPage* p = nullptr;
};

// A worksheet read shows its customer's name beside its customer code, whatever the name box held
// (the worksheet query's drill-down hands over the code alone): a name of another customer, or none,
// beside the code would name a customer the worksheet is not of.
TEST_F(WorksheetPageTest, AWorksheetReadShowsItsCustomersName)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, N'면 평직')"));
    for (const char* before : {"", "다른 거래처"}) {
        SCOPED_TRACE(before);
        p->TxtCust_CODE->setText("0001");
        p->txtCust_NAME->setText(QString::fromUtf8(before));
        p->TXTSTYLE_NO->setText("A1234");
        p->TXTPO_NO->setText("2031030001");
        p->TXTWS_SERL->setText("1");
        ASSERT_TRUE(p->fnDataQuery());
        EXPECT_EQ(p->txtCust_NAME->Text(), "해솔");
    }
}

TEST_F(WorksheetPageTest, LookupConditionsQuoteWhatWasTyped)
{
    const struct {
        QString built, expected;
    } cases[] = {
        {fnStyleCondition(" 0001' OR '1'='1 "), "COM_CODE = '0001'' OR ''1''=''1'"},
        {fnSmallClassCondition("HTX'00", "0'1"), "TG_CODE = 'HTX''00' AND TF_CODE = '0''1'"},
        {fnNameBeginsWith("C", "TF_NAME", " 50%'s "), "C AND TF_NAME LIKE '50[%]''s%'"},
        {fnNameContains("C", "STYLE_NO", "a_b"), "C AND STYLE_NO LIKE '%a[_]b%'"},
        {fnStyleYarnCondition("0001", "P'1", {"A'B", "C"}),
         "a.PO_NO = 'P''1' AND a.COM_CODE = '0001' AND a.YARN_CODE NOT IN ('A''B', 'C')"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
    EXPECT_TRUE(fnWorksheetFinderSource("0'1", "X", "").endsWith("where 1 = 1 and m.COM_CODE = '0''1' and N.PO_NO = ''"));
    EXPECT_TRUE(fnTextileInfoSource("G'", "M", "S").endsWith("TG_CODE = 'G''' AND TF_CODE = 'M' and TFS_CODE = 'S'"));
}

TEST_F(WorksheetPageTest, StyleBoxOffersContainingOnEnterAndBeginningOnLeaving)
{
    p->TxtCust_CODE->setText("0001");
    p->TXTPO_NO->setText("stale");
    p->TXTPO_NO1->setText("stale");
    p->TXTSTYLE_NO->setText("123");
    dialogs.answerFinderByCode("A1234", "STYLE 코드 찾기");
    key(p->TXTSTYLE_NO, vbKeyReturn);
    QStringList containing = offered();
    containing.sort();
    EXPECT_EQ(containing, (QStringList{"1230", "A1234"}));
    EXPECT_EQ(p->TXTSTYLE_NO->Text() + "|" + p->TXTPO_NO->Text() + "|" + p->TXTPO_NO1->Text(), "A1234|2031030001|")
        << "any key empties both PO numbers; the lookup fills the key again";

    p->TXTPO_NO->setText("");
    p->TXTSTYLE_NO->setText("123");
    dialogs.answerFinder(std::nullopt);
    p->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(offered(), QStringList{"1230"});
    EXPECT_EQ(p->TXTSTYLE_NO->Text() + "|" + p->TXTPO_NO->Text(), "|") << "no choice empties the style";

    p->TXTSTYLE_NO->setText("1230");
    const int before = finders();
    p->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(p->TXTPO_NO->Text(), "2031030002") << "an exact number needs no finder";
    EXPECT_EQ(finders(), before);

    p->TxtCust_CODE->setText("0'1");
    p->TXTPO_NO->setText("");
    dialogs.answerFinder(std::nullopt);
    key(p->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_TRUE(dialogs.shown().back().rows.isEmpty());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_TRUE(boxes().isEmpty()) << "a quote in the box is a value, not an error";
}

TEST_F(WorksheetPageTest, FabricClassesAreLookedUpWithinTheClassAbove)
{
    p->cboTG_Gubun1->setListIndex(0); // 싱글
    ASSERT_EQ(p->cboTG_Gubun->Text(), "HTX00");
    dialogs.answerFinderByCode("02", "중분류");
    key(p->TXTTF_NAME, vbKeyReturn);
    EXPECT_EQ(offered(), (QStringList{"01", "02"})) << "an empty name offers every middle class of the group";
    EXPECT_EQ(p->TXTTF_CODE->Text() + "|" + p->TXTTF_NAME->Text(), "02|피케");

    p->TXTTFS_NAME->setText("기본");
    key(p->TXTTFS_NAME, vbKeyReturn);
    EXPECT_EQ(p->TXTTFS_CODE->Text(), "000") << "one small class of that name under 02";

    p->TXTTF_CODE->setText("01");
    key(p->TXTTF_CODE, vbKeyReturn);
    EXPECT_EQ(p->TXTTF_NAME->Text(), "평직");
    key(p->TXTTF_NAME, 'X');
    EXPECT_EQ(p->TXTTF_CODE->Text(), "") << "a typed name no longer stands for the code";
    p->TXTTF_NAME->setText("스무스"); // a middle class of the other group
    dialogs.answerFinder(std::nullopt);
    p->TXTTF_NAME->LostFocus();
    EXPECT_EQ(p->TXTTF_CODE->Text() + "|" + p->TXTTF_NAME->Text(), "|");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The finder of the standards places the focus itself (on past a choice, back in the yarn kind
// without one), so the Enter that opened it is spent; an exact standard lets Enter move on.
TEST_F(WorksheetPageTest, EnterThatOpensTheStandardsFinderIsSpent)
{
    standardsOfTheClass("('HTX00', '01', '000', 'CM30', 2640, 25.5, 96, 20, 85), "
                        "('HTX00', '01', '000', 'TC', 2280, 22, 90, 18, 80)");
    const struct {
        const char* typed;
        bool finder;
        std::optional<int> answer; // the finder's choice, none when closed without one
        int keyAfter;
    } cases[] = {{"CM30", false, std::nullopt, vbKeyReturn}, {"XX", true, 1, 0}, {"XX", true, std::nullopt, 0}};
    for (const auto& c : cases) {
        p->TXTYARN_GUBUN->setText(QString::fromUtf8(c.typed));
        if (c.finder) dialogs.answerFinder(c.answer);
        int k = vbKeyReturn;
        p->TXTYARN_GUBUN->KeyDown(k, 0);
        EXPECT_EQ(k, c.keyAfter) << c.typed << (c.answer ? " chosen" : " closed");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, ProductionStandardsFillTheSettings)
{
    ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, "
                     "CHG_RATE) VALUES ('HTX00', '01', '000', 'CM30', 2640, 25.5, 96, 20, 85), "
                     "('HTX00', '01', '000', 'TC', 2280, 22, 90, 18, 80), ('HTX00', '01', '000', 'TC', 2640, 22, 90, 18, 77), "
                     "('HTX00', '02', '000', 'CM30', 1, 1, 1, 1, 85)"));
    p->cboTG_Gubun1->setListIndex(0);
    p->TXTTF_CODE->setText("01");
    p->TXTTFS_CODE->setText("000");
    p->TXTYARN_GUBUN->setText("CM30");
    key(p->TXTYARN_GUBUN, vbKeyReturn);
    EXPECT_EQ(p->TxtChim_Cnt->Text() + "|" + p->txtRPM->Text() + "|" + p->txtCNT->Text() + "|" + p->txtROLL_KG->Text() +
                  "|" + p->cboCHG_RATE->Text(),
              "2640|25.5|96|20|85");
    EXPECT_EQ(finders(), 0) << "one standard needs no finder";

    key(p->TXTYARN_GUBUN, 'T');
    EXPECT_EQ(p->TxtChim_Cnt->Text() + p->txtRPM->Text() + p->txtCNT->Text() + p->txtROLL_KG->Text(), "");
    EXPECT_EQ(p->cboCHG_RATE->ListIndex(), -1);

    // Two standards of the yarn kind: every standard of the class is offered.
    p->TXTYARN_GUBUN->setText("TC");
    dialogs.answerFinder(2);
    key(p->TXTYARN_GUBUN, vbKeyF9);
    EXPECT_EQ(offered(), (QStringList{"CM30", "TC", "TC"}));
    EXPECT_EQ(p->TXTYARN_GUBUN->Text() + "|" + p->TxtChim_Cnt->Text() + "|" + p->cboCHG_RATE->Text(), "TC|2640|77")
        << "a rate the list lacks is shown all the same";

    dialogs.answerFinder(std::nullopt);
    p->TXTYARN_GUBUN->FindRequest();
    EXPECT_EQ(p->TXTYARN_GUBUN->Text() + p->TxtChim_Cnt->Text() + p->cboCHG_RATE->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    // Left without a standard's rate, a typed yarn kind goes and the settings read zero; with a
    // rate, what was typed stays.
    const auto settings = [&] {
        return p->TXTYARN_GUBUN->Text() + "|" + p->TxtChim_Cnt->Text() + "|" + p->txtRPM->Text() + "|" +
               p->txtCNT->Text() + "|" + p->txtROLL_KG->Text();
    };
    p->TXTYARN_GUBUN->setText("XX");
    p->TXTYARN_GUBUN->LostFocus();
    EXPECT_EQ(settings(), "|0|0.00|0|0.00");
    p->cboCHG_RATE->setListIndex(0);
    p->TXTYARN_GUBUN->setText("XX");
    p->TXTYARN_GUBUN->LostFocus();
    EXPECT_EQ(settings(), "XX|0|0.00|0|0.00");
}

// A key that leaves the yarn kind's text as it is keeps the standard's settings, and the box's
// leaving then keeps the yarn kind: Shift+Tab back through the header of a worksheet shown, or a
// caret moved along the text, must not wipe them.
TEST_F(WorksheetPageTest, KeysThatTypeNothingKeepTheStandard)
{
    standardsOfTheClass("('HTX00', '01', '000', 'CM30', 2640, 25.5, 96, 20, 85)");
    const struct {
        int code;
        int shift;
        const char* what;
    } cases[] = {{vbKeyShift, 1, "Shift (of Shift+Tab)"}, {vbKeyControl, 2, "Ctrl"}, {vbKeyMenu, 4, "Alt"},
                 {vbKeyLeft, 0, "Left"},                {vbKeyRight, 1, "Shift+Right"}, {vbKeyHome, 0, "Home"},
                 {vbKeyEnd, 0, "End"}};
    for (const auto& c : cases) {
        p->TXTYARN_GUBUN->setText("CM30");
        key(p->TXTYARN_GUBUN, vbKeyReturn);
        int k = c.code;
        p->TXTYARN_GUBUN->KeyDown(k, c.shift);
        p->TXTYARN_GUBUN->LostFocus();
        EXPECT_EQ(p->TXTYARN_GUBUN->Text() + "|" + p->TxtChim_Cnt->Text() + "|" + p->txtRPM->Text() + "|" +
                      p->txtCNT->Text() + "|" + p->txtROLL_KG->Text() + "|" + p->cboCHG_RATE->Text(),
                  "CM30|2640|25.5|96|20|85")
            << c.what;
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The style number's PO boxes stand while a key leaves the number as it is; a key that types
// makes them stale.
TEST_F(WorksheetPageTest, StyleNumberKeysThatTypeNothingKeepItsPo)
{
    const struct {
        int code;
        int shift;
        const char* poAfter;
    } cases[] = {{vbKeyShift, 1, "P1|P1"}, {vbKeyLeft, 0, "P1|P1"}, {vbKeyEnd, 0, "P1|P1"}, {'A', 0, "|"}};
    for (const auto& c : cases) {
        p->TXTSTYLE_NO->setText("S-1");
        p->TXTPO_NO->setText("P1");
        p->TXTPO_NO1->setText("P1");
        int k = c.code;
        p->TXTSTYLE_NO->KeyDown(k, c.shift);
        EXPECT_EQ(p->TXTPO_NO->Text() + "|" + p->TXTPO_NO1->Text(), c.poAfter) << c.code;
    }
}

// A standard picked in the finder stays when the focus moves on after the choice (the box's own
// leaving rule empties a yarn kind left without a rate).
TEST_F(WorksheetPageTest, StandardPickedInTheFinderSurvivesTheMoveOn)
{
    standardsOfTheClass("('HTX00', '01', '000', '30/1 CM', 1980, 25.5, 96, 20, 85), "
                        "('HTX00', '01', '000', '30/1 CM', 2640, 22, 90, 18, 85)");
    s->show();
    QApplication::setActiveWindow(s->window());
    p->TXTYARN_GUBUN->setFocus();
    ASSERT_TRUE(p->TXTYARN_GUBUN->hasFocus());
    dialogs.answerFinder(0);
    p->TXTYARN_GUBUN->FindRequest();
    EXPECT_FALSE(p->TXTYARN_GUBUN->hasFocus()) << "the focus moved on";
    EXPECT_EQ(p->TXTYARN_GUBUN->Text() + "|" + p->TxtChim_Cnt->Text() + "|" + p->cboCHG_RATE->Text(), "30/1 CM|1980|85");
}

TEST_F(WorksheetPageTest, FabricFinderLoadsTheChosenWorksheet)
{
    storedWorksheet();
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE) VALUES "
                     "('2031030002', '0001', 1, N'TC 피케', 'HTX00', '02')"));
    p->TxtCust_CODE->setText("");
    p->TXTSTYLE_NO->setText("");
    dialogs.answerFinder(std::nullopt);
    p->btnFIND_STYLE->Click();
    EXPECT_EQ(offered().size(), 2) << "no customer, no style: every worksheet";

    p->TxtCust_CODE->setText("0001");
    p->TXTSTYLE_NO->setText("1230");
    p->TXTPO_NO->setText(""); // typed, not looked up
    dialogs.answerFinder(std::nullopt);
    p->btnFIND_STYLE->Click();
    EXPECT_TRUE(dialogs.shown().back().rows.isEmpty()) << "a style number without its PO number lists nothing";

    p->TXTSTYLE_NO->setText("");
    dialogs.answerFinder(0); // ordered by customer and style: 1230 first
    p->btnFIND_STYLE->Click();
    EXPECT_EQ(offered(1), (QStringList{"1230", "A1234"}));
    EXPECT_EQ(p->TXTSTYLE_NO->Text() + "|" + p->TXTPO_NO->Text() + "|" + p->TXTWS_SERL->Text() + "|" + p->TXTTF_NAME->Text(),
              "1230|2031030002|1|피케")
        << "the chosen worksheet is read with its class names";
    EXPECT_EQ(s->context().mode, "조회");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A worksheet that cannot be read says why in the standard error box, not that something was not
// saved: the clerk only opened it. Each case over the database the one before left.
TEST_F(WorksheetPageTest, AWorksheetThatCannotBeReadSaysWhy)
{
    storedWorksheet();
    for (const char* drop : {"DROP TABLE MK_WS_PATTERN_SUB", "DROP TABLE MK_TEXTILE_FORMATION"}) {
        SCOPED_TRACE(drop);
        ASSERT_TRUE(exec(drop));
        EXPECT_FALSE(p->fnDataQuery());
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join("; ").toStdString();
        EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(gsMsgNotSaved())) << shown[0].toStdString();
        EXPECT_NE(fnScreenInstance("KNTI0200"), nullptr) << "the screen stays open";
    }
}

// A worksheet gone since the page showed it (deleted at another workstation) reads as none: its
// grid is laid out empty, so that a save cannot write the grid shown as a new worksheet.
TEST_F(WorksheetPageTest, AWorksheetGoneLeavesAnEmptyGrid)
{
    storedWorksheet();
    for (const char* table : {"MK_WS_PATTERN_SUB", "MK_WS_PATTERN", "MK_YARN", "MK_WORKSHEET"})
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM ") + QLatin1String(table)));
    EXPECT_FALSE(p->fnDataQuery());
    EXPECT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow) + "|" + p->SS->GetText(kFirstComboCol, 1) + "|" +
                  p->SS->GetText(kFirstComboCol, kFirstYarnRow),
              QString("||"));
    EXPECT_EQ(s->context().mode, "추가");
}

// Another worksheet of the style whose comparison or grid fails to be read part-way (a lock not
// had in time, a link lost and found again) leaves the worksheet shown before with its header,
// grid and comparison: a save then never stores the first worksheet's grid as the whole of the
// second, whose serial the finder or the clerk put in the box.
TEST_F(WorksheetPageTest, AWorksheetReadThatFailsPartWayLeavesNothingToSaveOver)
{
    storedWorksheet();
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, YARN_GUBUN) VALUES "
                     "('2031030001', '0001', 2, N'둘째', 'HTX00', '02', 'PE')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE) VALUES ('2031030001', '0001', 2, '10002')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                     "('2031030001', '0001', 2, 1, 'RED')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
                     "('2031030001', '0001', 2, 1, '10002', 100)"));
    const QString first = shares("WS_SERL = 1"), second = shares("WS_SERL = 2");
    const char* yarns = "LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = Y.YARN_CODE"; // the grid's first read
    const struct {
        const char* what;
        const char* after; // the statement the failure waits for, or none
        const char* fails;
    } cases[] = {
        {"the comparison", nullptr, "LOSS_MAKE FROM MK_YARN WHERE"},
        {"the grid's yarns", nullptr, yarns},
        {"the grid's combinations", yarns, "GUBUN_NAME FROM MK_WS_PATTERN"},
        {"the grid's shares", yarns, "YARN_CODE_RATE FROM MK_WS_PATTERN_SUB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p->TXTWS_SERL->setText("1");
        ASSERT_TRUE(p->fnDataQuery());
        ASSERT_EQ(p->TXTWS_NAME->Text().isEmpty(), false);
        const QString name = p->TXTWS_NAME->Text();
        p->TXTWS_SERL->setText("2");
        {
            platform::ScopedScriptedDialogs local; // the error box is expected here
            local.setAnswerOkBoxes(true);
            std::optional<db::FailNextStatement> failing;
            std::optional<db::BeforeNextStatement> armed;
            if (c.after)
                armed.emplace(QString::fromUtf8(c.after), [&] { failing.emplace(QString::fromUtf8(c.fails)); });
            else
                failing.emplace(QString::fromUtf8(c.fails));
            EXPECT_FALSE(p->fnDataQuery());
            ASSERT_TRUE(failing && failing->met());
            EXPECT_EQ(local.shown().size(), 1) << "the failed read is told";
        }
        EXPECT_EQ(p->TXTWS_NAME->Text(), name) << "the worksheet shown before stays shown";
        EXPECT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow), "10000");
        dialogs.answerMessage(platform::ID_OK, "수정하시겠습니까");
        p->BTNSAVE->Click();
        boxes();
        EXPECT_EQ(shares("WS_SERL = 2"), second);
        EXPECT_EQ(shares("WS_SERL = 1"), first);
        EXPECT_EQ(one("SELECT WS_NAME FROM MK_WORKSHEET WHERE WS_SERL = 2"), "둘째");
    }
}

TEST_F(WorksheetPageTest, GridButtonsAddColumnsAndRows)
{
    const int cols = p->SS->MaxCols(), rows = p->SS->MaxRows();
    p->btnButton6->Click();
    EXPECT_EQ(p->SS->MaxCols(), cols + 1);
    EXPECT_EQ(p->SS->GetText(cols + 1, 0), "7");
    p->SS->SetText(kFirstComboCol, rows - 1, "40");
    p->btnButton7->Click();
    EXPECT_EQ(p->SS->MaxRows(), rows + 1);
    EXPECT_EQ(p->SS->GetText(kWsYarnNameCol, rows + 1).trimmed(), "소  모  율  계") << "the totals row stays last";
    EXPECT_EQ(p->SS->GetText(1, rows), QString::number(rows - 2)) << "the new yarn row numbered";
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, rows - 1), "40") << "the row goes in below the yarns typed";

    // Rows come from the button only: the grid's Insert key adds none above the totals row.
    auto* view = qobject_cast<QAbstractItemView*>(p->SS->cellView());
    ASSERT_NE(view, nullptr);
    p->SS->SetActiveCell(kFirstComboCol, p->SS->MaxRows());
    QTest::keyClick(view, Qt::Key_Insert);
    EXPECT_EQ(p->SS->MaxRows(), rows + 1);
    EXPECT_EQ(p->SS->GetText(kWsYarnNameCol, rows + 1).trimmed(), "소  모  율  계");
}

TEST_F(WorksheetPageTest, AddAllYarnsBringsTheStylesYarnsOnce)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2031030001', '0001', '10000'), "
                     "('2031030001', '0001', '10001'), ('2031030001', '0001', '10002')"));
    storedWorksheet();
    ASSERT_TRUE(exec("UPDATE MK_YARN SET LOSS_RATIO = 3.5 WHERE YARN_CODE = '10001'"));
    // The yarn finder on an empty row offers the style's yarns the grid lacks.
    p->SS->SetText(kWsYarnCodeCol, kFirstYarnRow + 1, "");
    p->SS->SetText(kWsYarnNameCol, kFirstYarnRow + 1, "");
    dialogs.answerFinderByCode("10001", "원사 검색");
    p->SS->Click(kWsYarnNameCol, kFirstYarnRow + 1);
    EXPECT_EQ(offered(), (QStringList{"10001", "10002"}));
    EXPECT_EQ(p->SS->GetText(kWsYarnNameCol, kFirstYarnRow + 1) + "|" + p->SS->GetText(kWsLossRatioCol, kFirstYarnRow + 1),
              "폴리 75D|3.5")
        << "with the loss rate stored for this worksheet";
    p->SS->Click(kWsYarnNameCol, kFirstYarnRow + 1);
    EXPECT_EQ(finders(), 1) << "a row holding a yarn keeps it";

    p->SS->SetText(kWsLossRatioCol, kFirstYarnRow + 1, "9");
    p->btnButton3->Click();
    EXPECT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow + 2) + "|" + p->SS->GetText(kWsYarnNameCol, kFirstYarnRow + 2),
              "10002|스판 40D");
    EXPECT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow + 3), "");
    EXPECT_EQ(p->SS->GetText(kWsLossRatioCol, kFirstYarnRow + 1), "9") << "the rows shown keep what was typed";
    p->btnButton3->Click();
    EXPECT_EQ(boxes(), QStringList{"전체원사등록|이미 모든 원사를 선택하였습니다."});
}

// A yarn the finder or "원사 전체추가" brings into the grid is written only with the grid: until
// then it is input the unsaved-input question guards, as a share typed is.
TEST_F(WorksheetPageTest, YarnsBroughtIntoTheGridAreUnsavedInput)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2031030001', '0001', '10000'), "
                     "('2031030001', '0001', '10001'), ('2031030001', '0001', '10002')"));
    storedWorksheet();
    struct Case {
        const char* what;
        std::function<void()> bring;
    };
    const Case cases[] = {
        {"yarn finder",
         [&] {
             dialogs.answerFinderByCode("10002", "원사 검색");
             p->SS->Click(kWsYarnNameCol, kFirstYarnRow + 2);
         }},
        {"원사 전체추가", [&] { p->btnButton3->Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->SS->SetText(kWsYarnCodeCol, kFirstYarnRow + 2, "");
        p->SS->SetText(kWsYarnNameCol, kFirstYarnRow + 2, "");
        for (int r = 1; r <= p->SS->MaxRows(); ++r) p->SS->SetText(0, r, "");
        p->SS->markEditsSaved();
        ASSERT_FALSE(s->fnHasUnsavedInput());
        c.bring();
        ASSERT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow + 2), "10002");
        EXPECT_TRUE(s->fnHasUnsavedInput()) << "nothing is written until the grid is saved";
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN"), "2");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A figure typed into the header (a width, the remark, a part chosen) is input as a share typed
// is: closing, the reset and another worksheet ask first; a worksheet read holds none, and the
// boxes naming the worksheet are where to go, not input.
TEST_F(WorksheetPageTest, HeaderTypingIsUnsavedInput)
{
    storedWorksheet();
    boxes();
    ASSERT_FALSE(s->fnHasUnsavedInput());
    for (QWidget* typed : std::initializer_list<QWidget*>{p->TXTWIDTH, p->TXTCOMMENT, p->CBOWS_PARTNAME}) {
        SCOPED_TRACE(typed->objectName().toStdString());
        controls::setUserEdited(typed, true);
        EXPECT_TRUE(s->fnHasUnsavedInput());
        EXPECT_TRUE(p->hasUnsavedInput()) << "a page switch carrying other keys asks too";
        ASSERT_TRUE(p->fnDataQuery());
        EXPECT_FALSE(s->fnHasUnsavedInput()) << "the worksheet read again holds none";
    }
    controls::setUserEdited(p->TXTSTYLE_NO, true);
    EXPECT_FALSE(p->hasUnsavedInput()) << "a style typed names the worksheet to show";
    controls::setUserEdited(p->TXTSTYLE_NO, false);

    controls::setUserEdited(p->TXTWIDTH, true);
    static_cast<RepresentativePage&>(s->page(kRepresentativePage)).fnDataSSQuery();
    EXPECT_TRUE(s->fnHasUnsavedInput()) << "a read on another page leaves the width typed here";
    dialogs.answerMessage(platform::ID_NO); // let the width go
    s->Data_Insert();
    const QStringList asked = boxes();
    ASSERT_EQ(asked.size(), 1) << asked.join("; ").toStdString();
    EXPECT_TRUE(asked[0].contains("저장하지 않은 입력")) << asked[0].toStdString();
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "the reset page holds none";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A fabric class chosen in a finder is input as much as one typed: the save writes it into the
// worksheet, so closing, the reset and another worksheet ask before it is lost.
TEST_F(WorksheetPageTest, AFabricClassChosenInAFinderIsUnsavedInput)
{
    storedWorksheet();
    boxes();
    const struct {
        const char* what;
        cText* box;
        const char* middle; // the middle class standing before the finder
        const char* code;
        cText* filled;
    } cases[] = {{"middle class code box", p->TXTTF_CODE, "", "02", p->TXTTF_CODE},
                 {"middle class name box", p->TXTTF_NAME, "", "01", p->TXTTF_CODE},
                 {"small class code box", p->TXTTFS_CODE, "01", "001", p->TXTTFS_CODE},
                 {"small class name box", p->TXTTFS_NAME, "01", "000", p->TXTTFS_CODE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(p->fnDataQuery());
        p->cboTG_Gubun1->setListIndex(0); // 싱글
        p->TXTTF_CODE->setText(QString::fromUtf8(c.middle));
        ASSERT_FALSE(s->fnHasUnsavedInput());
        dialogs.answerFinderByCode(QString::fromUtf8(c.code));
        key(c.box, vbKeyF9);
        ASSERT_EQ(c.filled->Text(), c.code);
        EXPECT_TRUE(s->fnHasUnsavedInput());
        EXPECT_TRUE(p->hasUnsavedInput()) << "a page switch carrying other keys asks too";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, CombinationDeleteIsOneTransactionAfterItsQuestion)
{
    storedWorksheet();
    p->SS->SetText(kFirstComboCol + 1, 2, "NAVY 2"); // typed, not saved
    p->SS->SetActiveCell(kFirstComboCol, 1);
    dialogs.answerMessage(platform::ID_NO, "선택된 콤보");
    p->btnButton8->Click();
    EXPECT_EQ(shares(), "110000:60,110001:40,210000:50,210001:50") << "No deletes and saves nothing";

    dialogs.answerMessage(platform::ID_YES);
    p->btnButton8->Click();
    EXPECT_EQ(shares(), "210000:50,210001:50");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN"), "1");
    EXPECT_EQ(one("SELECT GUBUN_NAME FROM MK_WS_PATTERN"), "NAVY") << "the other column's typing is not saved";
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, 2), "NAVY 2") << "and it stays on screen, moved left";
    EXPECT_EQ(p->SS->MaxCols(), kFirstComboCol - 1 + kMinComboCols);

    ASSERT_TRUE(exec("DROP TABLE MK_WS_PATTERN")); // deleted after the shares
    dialogs.answerMessage(platform::ID_YES);
    p->btnButton8->Click();
    EXPECT_EQ(boxes().last().section('|', 0, 0), "자료 삭제 실패");
    EXPECT_EQ(shares(), "210000:50,210001:50") << "the shares' delete is undone with it";
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, 2), "NAVY 2") << "the column stays";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A combination number the clerk typed over that reads as no number names no combination: the
// delete fails with its box, and the column stays with everything typed in it.
TEST_F(WorksheetPageTest, ACombinationNumberThatIsNoNumberDeletesNothing)
{
    storedWorksheet();
    const int cols = p->SS->MaxCols();
    for (const char* typed : {"A", "1x", "2-"}) {
        SCOPED_TRACE(typed);
        p->SS->SetText(kFirstComboCol, 1, typed);
        p->SS->SetActiveCell(kFirstComboCol, 1);
        dialogs.answerMessage(platform::ID_YES, "선택된 콤보");
        p->btnButton8->Click();
        EXPECT_EQ(boxes().last().section('|', 0, 0), "자료 삭제 실패");
        EXPECT_EQ(shares(), "110000:60,110001:40,210000:50,210001:50");
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN"), "2");
        EXPECT_EQ(p->SS->GetText(kFirstComboCol, 1), typed) << "the column stays as typed";
        EXPECT_EQ(p->SS->GetText(kFirstComboCol, 2), "BLACK");
        EXPECT_EQ(p->SS->MaxCols(), cols);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, YarnDeleteNeedsTheOtherYarnsToMakeEveryCombination)
{
    storedWorksheet();
    p->SS->SetActiveCell(kWsYarnNameCol, kFirstYarnRow + 1);
    dialogs.answerMessage(platform::ID_YES, "선택된 원사");
    p->btnButton9->Click();
    EXPECT_EQ(boxes().last(), "합계비율 오류|해당콤보의 원사 비율이 잘못 입력됐습니다. ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN"), "2");

    // The first yarn raised to 100 in both combinations: the second goes, the raise is saved with it.
    p->SS->SetText(kFirstComboCol, kFirstYarnRow, "100");
    p->SS->SetText(kFirstComboCol + 1, kFirstYarnRow, "100");
    const int rows = p->SS->MaxRows();
    dialogs.answerMessage(platform::ID_YES);
    p->btnButton9->Click();
    EXPECT_EQ(shares(), "110000:100,210000:100");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN WHERE YARN_CODE = '10001'"), "0");
    EXPECT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow + 1), "");
    EXPECT_EQ(p->SS->MaxRows(), rows) << "the grid keeps its eighteen yarn rows";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, SharesAreWatchedAsTheyAreTyped)
{
    p->SS->SetText(kFirstComboCol, kFirstYarnRow, "60");
    p->SS->SetText(kFirstComboCol, kFirstYarnRow + 1, "40.01");
    p->SS->Change(kFirstComboCol, kFirstYarnRow + 1);
    EXPECT_EQ(boxes(), QStringList{"합계비율 초과|해당콤보의 합계 비율이 100을 넘습니다. "});
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, p->SS->MaxRows()), "100.01");
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, kFirstYarnRow + 1), "40.01") << "the value typed stays";
    p->SS->SetText(kFirstComboCol, kFirstYarnRow + 1, "40");
    p->SS->Change(kFirstComboCol, kFirstYarnRow + 1);
    EXPECT_TRUE(boxes().isEmpty());

    // Only the column whose share changed is summed: another column's total, never worked out on
    // this new grid, stays empty, and a combination number or name typed above the shares sums
    // nothing.
    const int totals = p->SS->MaxRows();
    EXPECT_EQ(p->SS->GetText(kFirstComboCol + 2, totals), "") << "another column's share";
    p->SS->SetText(kFirstComboCol + 2, 1, "3");
    p->SS->Change(kFirstComboCol + 2, 1);
    p->SS->SetText(kFirstComboCol + 2, 2, "GREY");
    p->SS->Change(kFirstComboCol + 2, 2);
    EXPECT_EQ(p->SS->GetText(kFirstComboCol + 2, totals), "") << "the combination's number and name";
    p->SS->SetText(kFirstComboCol + 2, kFirstYarnRow, "100");
    p->SS->Change(kFirstComboCol + 2, kFirstYarnRow);
    EXPECT_EQ(p->SS->GetText(kFirstComboCol + 2, totals), "100");
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, totals), "100");

    p->SS->SetText(kFirstComboCol + 1, kFirstYarnRow, "0.00");
    bool cancel = false;
    p->SS->LeaveCell(kFirstComboCol + 1, kFirstYarnRow, kFirstComboCol + 1, kFirstYarnRow + 1, cancel);
    EXPECT_EQ(p->SS->GetText(kFirstComboCol + 1, kFirstYarnRow), "") << "a share of 0 is no share";
}

// Every share shown counts in its column's total, also one typed with more decimals than the save
// keeps (the save refuses that one, naming its cell): a total that left it out read as if the cell
// were empty, and a combination over 100 passed without the warning.
TEST_F(WorksheetPageTest, EveryShareShownCountsInTheTotal)
{
    const struct {
        const char* first;
        const char* second;
        const char* total;
        bool warned;
    } cases[] = {
        {"99", "1.2346", "100.235", true},
        {"50", "49.9999", "100", false},
        {"10.1111", "-3", "7.111", false},
        {"60", "40", "100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        p->SS->SetText(kFirstComboCol, kFirstYarnRow, c.first);
        p->SS->SetText(kFirstComboCol, kFirstYarnRow + 1, c.second);
        p->SS->Change(kFirstComboCol, kFirstYarnRow + 1);
        EXPECT_EQ(p->SS->GetText(kFirstComboCol, p->SS->MaxRows()), QString(c.total));
        EXPECT_EQ(boxes(), c.warned ? QStringList{"합계비율 초과|해당콤보의 합계 비율이 100을 넘습니다. "} : QStringList{});
    }
}

// The grid labels its rows in its own cells: the combination number and name rows, the yarns
// numbered from 1 in column 1, the totals row; a row's state letter (an edit marks "U") never
// touches them, and rows added keep the numbering.
TEST_F(WorksheetPageTest, RowLabelsStandInTheCellsThatEditsLeave)
{
    Spread& ss = *p->SS;
    const auto labels = [&] {
        QStringList out;
        for (int r = 1; r <= ss.MaxRows(); ++r) out << ss.GetText(1, r) + ":" + ss.GetText(kWsYarnNameCol, r).trimmed();
        return out.join(',');
    };
    QStringList want{":콤 보 순 번", ":원        사"};
    for (int n = 1; n <= kMinYarnRows; ++n) want << QString::number(n) + ":";
    want << ":소  모  율  계";
    EXPECT_EQ(labels(), want.join(','));
    EXPECT_FALSE(ss.DisplayRowHeaders());
    ss.SetText(0, 1, "U");
    ss.SetText(0, kFirstYarnRow, "U");
    EXPECT_EQ(labels(), want.join(','));
    sbWsGrid_AddYarnRow(ss);
    want.insert(want.size() - 1, QString::number(kMinYarnRows + 1) + ":");
    EXPECT_EQ(labels(), want.join(','));
}

// "전체 삭제" with no worksheet read says so before it asks anything.
TEST_F(WorksheetPageTest, DeleteAllWithoutAWorksheetAsksNothing)
{
    p->TxtCust_CODE->setText("0001");
    p->TXTPO_NO->setText("2031030001");
    boxes();
    p->btnButton10->Click();
    EXPECT_EQ(boxes(), QStringList{"삭제오류|삭제할 작업지시서를 먼저 조회하십시오."});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The toolbar's delete with no worksheet read under the keys shown says so before it asks: no
// serial (a style picked), or a stored worksheet whose style number was edited since (its PO
// emptied). Nothing is deleted.
TEST_F(WorksheetPageTest, ToolbarDeleteWithoutAWorksheetReadAsksNothing)
{
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"no serial", [&] { p->TXTWS_SERL->setText(""); }},
        {"the style edited since", [&] { p->TXTPO_NO->setText(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storedWorksheet();
        c.spoil();
        s->RunOperation(BTN_DELETE);
        EXPECT_EQ(boxes(), QStringList{"삭제오류|삭제할 작업지시서를 먼저 조회하십시오."});
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET") + one("SELECT COUNT(*) FROM MK_YARN"), "12");
        ASSERT_TRUE(exec("DELETE FROM MK_WS_PATTERN_SUB"));
        ASSERT_TRUE(exec("DELETE FROM MK_WS_PATTERN"));
        ASSERT_TRUE(exec("DELETE FROM MK_YARN"));
        ASSERT_TRUE(exec("DELETE FROM MK_WORKSHEET"));
        p->reset();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A worksheet another document names cannot be deleted: that is told before the delete's
// question, which would otherwise ask for a Yes that then deletes nothing.
TEST_F(WorksheetPageTest, ToolbarDeleteOfAWorksheetInUseIsRefusedBeforeItsQuestion)
{
    storedWorksheet();
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('2031030001', '0001', 1, 1)"));
    s->RunOperation(BTN_DELETE);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
    EXPECT_TRUE(shown[0].startsWith("자료삭제|다른 자료가 쓰고 있는 작업지시서")) << shown[0].toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET") + one("SELECT COUNT(*) FROM MK_YARN"), "12");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, DeleteAllTakesTheYarnsAndKeepsTheWorksheet)
{
    storedWorksheet();
    dialogs.answerMessage(platform::ID_NO, "A1234원단의 모든 원사정보를");
    p->btnButton10->Click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN"), "2");
    dialogs.answerMessage(platform::ID_YES);
    p->btnButton10->Click();
    EXPECT_EQ(boxes().last(), "자료 삭제 완료|자료 삭제를 완료하였습니다. ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN") + one("SELECT COUNT(*) FROM MK_WS_PATTERN") + shares() +
                  one("SELECT COUNT(*) FROM MK_WORKSHEET"),
              "001");
    EXPECT_EQ(p->SS->GetText(kWsYarnCodeCol, kFirstYarnRow), "") << "the grid is read again";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, GridOnlySaveWritesTheGridInOneTransaction)
{
    dialogs.answerMessage(platform::ID_YES, "원사사용비율");
    p->TxtCust_CODE->setText("0001");
    p->TXTPO_NO->setText("2031030001");
    p->BTNUPDATE1->Click();
    EXPECT_EQ(boxes().last(), "저장실패|자료가 저장되지 않았습니다.") << "no stored worksheet";

    storedWorksheet();
    p->TXTCOMMENT->setText("not the grid");
    p->SS->SetText(kWsLossRatioCol, kFirstYarnRow, "2.5");
    p->SS->SetText(kFirstComboCol, kFirstYarnRow, "70");
    p->SS->SetText(kFirstComboCol, kFirstYarnRow + 1, "30");
    ASSERT_TRUE(exec("DROP TABLE MK_WS_PATTERN_SUB")); // written last
    dialogs.answerMessage(platform::ID_YES);
    p->BTNUPDATE1->Click();
    EXPECT_EQ(boxes().last().section('|', 0, 0), "저장실패") << "a refused statement under the grid save's one title";
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), ISNULL(LOSS_RATIO, 0)) FROM MK_YARN WHERE YARN_CODE = '10000'"), "0")
        << "the yarns' loss rates rolled back with the failed shares";
    ASSERT_TRUE(exec("CREATE TABLE MK_WS_PATTERN_SUB (PO_NO VARCHAR(10), COM_CODE VARCHAR(4), WS_SERL SMALLINT, "
                     "NAME_NO INT, YARN_CODE VARCHAR(5), YARN_CODE_RATE DECIMAL(9,3), INS_SCODE VARCHAR(8), "
                     "INS_DATE DATETIME, UP_SCODE VARCHAR(8), UP_DATE DATETIME)"));
    // The shares as the screen read them (a table emptied behind its back is another's change).
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                     "SELECT '2031030001', '0001', 1, 1, '10000', 60 UNION ALL SELECT '2031030001', '0001', 1, 1, '10001', 40 "
                     "UNION ALL SELECT '2031030001', '0001', 1, 2, '10000', 50 UNION ALL SELECT '2031030001', '0001', 1, 2, '10001', 50"));

    dialogs.answerMessage(platform::ID_NO);
    p->BTNUPDATE1->Click();
    EXPECT_EQ(shares(), "110000:60,110001:40,210000:50,210001:50") << "No writes nothing";

    dialogs.answerMessage(platform::ID_YES);
    p->BTNUPDATE1->Click();
    EXPECT_EQ(boxes().last(), "수정완료|수정하였습니다. ");
    EXPECT_EQ(shares("NAME_NO = 1"), "110000:70,110001:30");
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), LOSS_RATIO) FROM MK_YARN WHERE YARN_CODE = '10000'"), "2.5");
    EXPECT_EQ(one("SELECT ISNULL(COMMENT, '') FROM MK_WORKSHEET"), "") << "the header is not written";

    // Shown under another style, the grid is not that style's worksheet.
    p->TXTPO_NO->setText("2031030002");
    dialogs.answerMessage(platform::ID_YES);
    p->BTNUPDATE1->Click();
    EXPECT_EQ(boxes().last(), "저장실패|자료가 저장되지 않았습니다.");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A worksheet without its customer, its style or any of the boxes its name is composed from is
// one still to choose: refused with one sentence before anything is stored.
TEST_F(WorksheetPageTest, SaveRefusesAWorksheetStillToChoose)
{
    struct Case {
        const char* what;
        cText* emptied;
    };
    const Case cases[] = {
        {"no customer", p->TxtCust_CODE},
        {"no style", p->TXTSTYLE_NO},
        {"nothing to name it by", p->TXTYARN_GUBUN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->TxtCust_CODE->setText("0001");
        p->TXTSTYLE_NO->setText("A1234");
        p->TXTPO_NO->setText("2031030001");
        p->TXTYARN_GUBUN->setText("CM");
        p->SS->SetText(kFirstComboCol, 1, "1");
        p->SS->SetText(kFirstComboCol, 2, "BLACK");
        p->SS->SetText(kWsYarnCodeCol, kFirstYarnRow, "10000");
        p->SS->SetText(kFirstComboCol, kFirstYarnRow, "100");
        c.emptied->setText("");
        p->BTNSAVE->Click();
        EXPECT_EQ(boxes(), QStringList{"원단정보 불명확|원단정보가 제대로 선택되지 않았습니다. 원단정보 조회후 다시 입력하시기 바랍니다."});
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET"), "0");
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN"), "0");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A grid the grid-only save will refuse though its totals make 100 is refused before the
// question: a Yes to "원사사용비율을 수정하시겠습니까?" must not be followed by a refusal.
TEST_F(WorksheetPageTest, GridOnlySaveRefusesBeforeItsQuestion)
{
    struct Case {
        const char* what;
        int col, row;
        const char* typed;
        QString refusal;
    };
    const Case cases[] = {
        {"a loss rate past 100", kWsLossRatioCol, kFirstYarnRow, "150",
         "입력오류|" + fnComboCellWrongText(kFirstYarnRow, kWsLossRatioCol, "150")},
        {"a combination number without its name", kFirstComboCol + 2, 1, "3",
         fnComboErrorTitle() + "|" + fnComboNameMissingText(fnComboColumnText(3))},
    };
    storedWorksheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = p->SS->GetText(c.col, c.row);
        p->SS->SetText(c.col, c.row, c.typed);
        p->BTNUPDATE1->Click();
        EXPECT_EQ(boxes(), QStringList{c.refusal}) << "refused, nothing asked";
        EXPECT_EQ(shares(), "110000:60,110001:40,210000:50,210001:50");
        p->SS->SetText(c.col, c.row, before);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The grid-only save, and the yarn delete that saves the rest of a stored worksheet's grid, write
// every share shown: afterwards closing the screen has nothing of the grid to ask about (a Yes
// there would have saved the header too).
// Shares typed on a stored worksheet are input: coming back to the page with another style
// chosen on the style page reads that style's worksheet only after the question; Cancel keeps the
// page's own keys and the shares typed.
TEST_F(WorksheetPageTest, AnotherStyleCarriedOverTypedSharesAsksFirst)
{
    storedWorksheet();
    const auto typeShares = [this] {
        p->SS->SetText(kFirstComboCol, kFirstYarnRow, "70");
        p->SS->SetText(kFirstComboCol, kFirstYarnRow + 1, "30");
        for (int r : {kFirstYarnRow, kFirstYarnRow + 1}) p->SS->SetText(0, r, "U");
        p->SS->noteUserEdit(); // as typed
    };
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    const auto anotherStyle = [&] {
        s->setCurrentPage(kStylePage);
        style.TxtCust_CODE10->setText("0001");
        style.TXTSTYLE_NO10->setText("1230");
        style.TXTPO_NO10->setText("2031030002");
        s->setCurrentPage(kWorksheetPage);
    };
    typeShares();
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    anotherStyle();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(p->TXTSTYLE_NO->Text() + "|" + p->TXTPO_NO->Text(), "A1234|2031030001") << "Cancel keeps the page's keys";
    EXPECT_EQ(p->SS->GetText(kFirstComboCol, kFirstYarnRow), "70") << "and the shares typed";
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    anotherStyle();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(p->TXTSTYLE_NO->Text() + "|" + p->TXTPO_NO->Text(), "1230|2031030002");
    EXPECT_EQ(shares(), "110000:60,110001:40,210000:50,210001:50") << "nothing written";
}

TEST_F(WorksheetPageTest, GridWritesLeaveNoUnsavedShares)
{
    struct Case {
        const char* what;
        const char* question;
        btnButton* button;
        const char* stored;
    };
    const Case cases[] = {
        {"원사정보수정", "원사사용비율", p->BTNUPDATE1, "110000:100,110001:0,210000:100,210001:0"},
        {"선택 원사 삭제", "선택된 원사", p->btnButton9, "110000:100,210000:100"},
    };
    storedWorksheet();
    for (const Case& c : cases) { // one after the other on the one worksheet
        SCOPED_TRACE(c.what);
        for (int col : {kFirstComboCol, kFirstComboCol + 1}) {
            p->SS->SetText(col, kFirstYarnRow, "100");
            p->SS->SetText(col, kFirstYarnRow + 1, "0");
        }
        for (int r : {kFirstYarnRow, kFirstYarnRow + 1}) p->SS->SetText(0, r, "U");
        p->SS->noteUserEdit(); // as typed
        ASSERT_TRUE(s->fnHasUnsavedInput());
        p->SS->SetActiveCell(kWsYarnNameCol, kFirstYarnRow + 1);
        dialogs.answerMessage(platform::ID_YES, c.question);
        c.button->Click();
        EXPECT_EQ(shares(), c.stored);
        EXPECT_FALSE(s->fnHasUnsavedInput()) << "the shares are stored as shown";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, StyleGridShowsBuyerAndOrganisationNames)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'GAP')"));
    ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', '001', 'KIDS')"));
    ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '001', N'본사')"));
    ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '001', '002', N'영업부')"));
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                     "('0001', '001', '002', '003', N'1팀')"));
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET BUY_CODE = 'B1', DIV_CODE = '001', DEPT_CODE = '001', PART_CODE = '002', "
                     "TEAM_CODE = '003' WHERE STYLE_NO = 'A1234'"));
    s->setCurrentPage(kStylePage);
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    style.TxtCust_CODE10->setText("0001");
    style.TXTSTYLE_NO10->setText("A1");
    style.Data_Query2();
    QStringList names;
    for (int c : {kSBuyCode + 1, kSDivCode + 1, kSDeptCode + 1, kSPartCode + 1, kSTeamCode + 1})
        names << style.SS12->GetText(c, 1);
    EXPECT_EQ(names.join("|"), "GAP|KIDS|본사|영업부|1팀");
}

TEST_F(WorksheetPageTest, StylePageFindsItsStyleAndFillsAStyleRowByFinders)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'GAP'), ('B2', 'NIKE')"));
    ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B2', '001', 'RUN'), ('B1', '009', 'KIDS')"));
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2031030002', '0001', '10001')"));
    s->setCurrentPage(kStylePage);
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    style.TxtCust_CODE10->setText("0001");

    // Enter in the style box: an exact number lists that style and its yarns.
    style.TXTSTYLE_NO10->setText("1230");
    key(style.TXTSTYLE_NO10, vbKeyReturn);
    EXPECT_EQ(style.TXTPO_NO10->Text(), "2031030002");
    EXPECT_EQ(style.SS12->GetText(kSStyleNo, 1) + "|" + style.ss10->GetText(5, 1), "1230|10001");
    EXPECT_EQ(finders(), 0);

    // A new row: Enter in its style number runs the buyer finder, then the team finder of that
    // buyer; a cancelled finder leaves the steps after it that need its code.
    const int r = style.SS12->MaxRows() + 1;
    style.SS12->setMaxRows(r);
    style.SS12->SetText(kSStyleNo, r, "NEW-1");
    style.SS12->SetActiveCell(kSStyleNo, r);
    dialogs.answerFinder(1, "자료찾기"); // NIKE
    dialogs.answerFinder(std::nullopt);
    int enter = vbKeyReturn;
    style.SS12->KeyDown(enter, 0);
    EXPECT_EQ(enter, 0) << "the key is spent: the cursor stays where the finders left it";
    EXPECT_EQ(offered(1), QStringList{"RUN"}) << "only the chosen buyer's teams";
    EXPECT_EQ(style.SS12->GetText(kSComCode, r) + "|" + style.SS12->GetText(kSBuyCode, r) + "|" +
                  style.SS12->GetText(kSBuyCode + 1, r) + "|" + style.SS12->GetText(kSDivCode, r),
              "0001|B2|NIKE|");
    EXPECT_EQ(style.SS12->GetText(kSEmpCode, r), "TESTER") << "the user stands in for the staff member";
    EXPECT_EQ(style.SS12->ActiveCol(), kSCustEmp);
    EXPECT_EQ(finders(), 2);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(WorksheetPageTest, RepresentativePageFindsItsStyles)
{
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_OVER = 'Y' WHERE STYLE_NO = '1230'"));
    ASSERT_TRUE(exec("INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', '2031030002', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0001', '2031030002', '2031030001')"));
    s->setCurrentPage(kRepresentativePage);
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    rep.TxtCUST_Code90->setText("0001");

    // The representative: a number the customer has not is offered among the styles that head a
    // group; the choice reads its members.
    rep.TXTMSTYLE_NO90->setText("23");
    dialogs.answerFinderByCode("1230", "대표 STYLE 찾기 ");
    key(rep.TXTMSTYLE_NO90, vbKeyReturn);
    EXPECT_EQ(offered(), QStringList{"1230"});
    EXPECT_EQ(rep.TXTMSTYLE_NO901->Text(), "2031030002");
    EXPECT_EQ(rep.SS90->GetText(6, 1), "A1234") << "its member";
    EXPECT_TRUE(rep.OPTUSE_YN90_1->Value()) << "an ended representative";

    // A member: the managed styles, or every style with "전체".
    const struct {
        int all;
        QStringList offered;
    } cases[] = {{0, {"A1234"}}, {1, {"1230", "A1234"}}};
    for (const auto& c : cases) {
        rep.CHK90->setValue(c.all);
        dialogs.answerFinderByCode(c.offered.first());
        key(rep.TXTSTYLE_NO90, vbKeyF9);
        QStringList got = offered();
        got.sort();
        EXPECT_EQ(got, c.offered) << c.all;
    }
    EXPECT_EQ(rep.TXTSTYLE_NO90->Text() + "|" + rep.TXTSTYLE_NO901->Text(), "1230|2031030002");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

// A key pressed in the member style box takes away the PO number found for it: the box stands
// for a member again only once a lookup or leaving it finds the style again.
TEST_F(WorksheetPageTest, AKeyInTheMemberStyleBoxTakesItsPoNumberAway)
{
    s->setCurrentPage(kRepresentativePage);
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    rep.TxtCUST_Code90->setText("0001");
    const struct {
        int key;
        bool finder;
        const char* left; // style box | PO box after the key
    } cases[] = {
        {vbKeyLeft, false, "A1234|"},
        {vbKeyF9, true, "|"}, // the finder closed without a choice: no member named
    };
    for (const auto& c : cases) {
        rep.TXTSTYLE_NO90->setText("A1234");
        rep.TXTSTYLE_NO90->LostFocus();
        ASSERT_EQ(rep.TXTSTYLE_NO901->Text(), "2031030001");
        if (c.finder) dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        key(rep.TXTSTYLE_NO90, c.key);
        EXPECT_EQ(rep.TXTSTYLE_NO90->Text() + "|" + rep.TXTSTYLE_NO901->Text(), QString::fromUtf8(c.left)) << c.key;
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Every box of the four pages whose finder the clerk may ask for shows the box's find button: the
// button is the mouse's way to that finder, where F9 is the keyboard's.
TEST_F(WorksheetPageTest, TheBoxesWithAFinderShowItsButton)
{
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    const struct {
        const char* name;
        cText* box;
    } boxes[] = {
        {"TXTSTYLE_NO10", style.TXTSTYLE_NO10}, {"txtCust_NAME", p->txtCust_NAME},   {"TXTSTYLE_NO", p->TXTSTYLE_NO},
        {"TXTTF_NAME", p->TXTTF_NAME},          {"TXTTFS_NAME", p->TXTTFS_NAME},     {"txtCust_NAME90", rep.txtCust_NAME90},
        {"TXTMSTYLE_NO90", rep.TXTMSTYLE_NO90}, {"TXTSTYLE_NO90", rep.TXTSTYLE_NO90},
    };
    for (const auto& b : boxes) {
        EXPECT_TRUE(b.box->FindRequest != nullptr) << b.name;
        EXPECT_TRUE(b.box->isdicbtn()) << b.name;
    }
}

// A member or representative style typed otherwise than stored (in small letters, a blank after
// it) is found by Enter as it is by the database, and shown as stored, without the finder.
TEST_F(WorksheetPageTest, AStyleFoundByEnterOnTheRepresentativePageNeedsNoFinder)
{
    s->setCurrentPage(kRepresentativePage);
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    rep.TxtCUST_Code90->setText("0001");
    for (auto [box, po] : {std::pair{rep.TXTSTYLE_NO90, rep.TXTSTYLE_NO901}, std::pair{rep.TXTMSTYLE_NO90, rep.TXTMSTYLE_NO901}})
        for (const char* typed : {"A1234", "a1234", "A1234 "}) {
            box->setText(QString::fromUtf8(typed));
            const int before = finders();
            key(box, vbKeyReturn);
            EXPECT_EQ(finders(), before) << box->objectName().toStdString() << " " << typed;
            EXPECT_EQ(box->Text() + "|" + po->Text(), "A1234|2031030001") << box->objectName().toStdString() << " " << typed;
        }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The representative page's customer name, edited, no longer stands for the customer found
// before: its code goes at once, and leaving the box looks the new name up.
TEST_F(WorksheetPageTest, ACustomerNameEditedOnTheRepresentativePageDropsItsCode)
{
    s->setCurrentPage(kRepresentativePage);
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    rep.TxtCUST_Code90->setText("0001");
    ASSERT_EQ(rep.txtCust_NAME90->Text(), "해솔");
    rep.txtCust_NAME90->setFocus();
    rep.txtCust_NAME90->end(false);
    QTest::keyClick(rep.txtCust_NAME90, Qt::Key_Backspace);
    EXPECT_EQ(rep.TxtCUST_Code90->Text() + "|" + rep.txtCust_NAME90->Text(), "|해");
    dialogs.answerFinderByCode("0001", "거래처 찾기 ");
    rep.txtCust_NAME90->LostFocus();
    EXPECT_EQ(rep.TxtCUST_Code90->Text() + "|" + rep.txtCust_NAME90->Text(), "0001|해솔");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}
