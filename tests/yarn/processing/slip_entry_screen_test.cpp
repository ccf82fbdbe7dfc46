// KNTI0230, the processing slip entry: the style's stock by group, counts typed and set back, the
// refusal of a slip without a count and a saved slip; a stored slip opened and its header saved;
// the all-transfer button; the header's name lookups.
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/keycodes.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread.h"
#include "controls/boxes/text_box.h"
#include "app/messages.h"
#include "masters/masters_fixture.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "yarn/processing/KNTI0230.h"

namespace {

class SlipEntryScreen : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '01', '원사판매')"));
        for (int n = 1; n <= 5; ++n) ASSERT_TRUE(addBox(QString("000%1").arg(n), "L-1", n <= 3 ? "0201" : "0202"));
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'한빛', 'Y', 'Y'), "
                                "('0102', N'한빛', 'Y', 'Y'), ('0103', N'한결', 'Y', 'Y'), ('0104', N'한산', 'Y', 'N'), "
                                "('0401', N'Buyer One', 'N', 'Y')",
                                "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000001', 'ST-1', 'N'), "
                                "('0101', '3103000002', 'ST-2', 'N'), ('0101', '3103000003', 'ST-3', 'Y')",
                                "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S1', N'김영', '0'), ('S2', N'김철', '1')"})
            ASSERT_TRUE(exec(sql));
        s = open<KNTI0230>("KNTI0230");
        ASSERT_NE(s, nullptr);
        s->TxtCust_CODE->setText("0101");
        s->TXTPO_NO->setText("3103000001");
        s->TXTSTYLE_NO->setText("ST-1");
        s->txtSALE_COM->setText("0401");
        s->CBOSALE_NAME->setListIndex(0);
        s->sbStockQuery();
    }
    // A box of ST-1 received into block A-01: its barcode's serial, lot and supplier.
    bool addBox(const QString& serial, const QString& lot, const char* supplier)
    {
        return exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                            "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES "
                            "('20310301001-%1', '1', 1, '01', 'A-01', '3103000100', '3103000001', '0101', '10001', 1, "
                            "'%3', '0301', '%2', 'B', 20.5, '2031/03/01')")
                        .arg(serial, lot, QString::fromLatin1(supplier)));
    }
    void type(int row, const QString& count)
    {
        s->SS->SetText(KNTI0230::kOut, row, count);
        s->SS_CountTyped(row);
    }
    void enter(cText* box)
    {
        int key = vbKeyReturn;
        box->KeyDown(key, 0);
    }
    // The finders shown since the test began, as "title|condition rows".
    QList<platform::ShownDialog> finders()
    {
        QList<platform::ShownDialog> out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::Finder) out << d;
        return out;
    }
    QString totals() { return s->TXTBOX_SUM1->Text() + "|" + s->TXTBOX_SUM->Text() + "|" + s->TXTKG_SUM->Text(); }
    KNTI0230* s = nullptr;
};

// The screen's two panels as the old screen laid them out: 45 twips in from the top and left and
// 90 narrower than the screen, the grid's panel 45 under the conditions and ending 90 above the
// bottom.
TEST_F(SlipEntryScreen, PanelsStandWhereTheOldScreenPutThem)
{
    twipsplaces::shown(s);
    EXPECT_EQ(twipsplaces::panelPlaces(s, "SSPanel2", "SSPanel1"), "45 45 90 | 45 90 45 90");
}

TEST_F(SlipEntryScreen, CountsSetBackAndSaved)
{
    ASSERT_EQ(s->SS->MaxRows(), 2) << "one row per supplier of the group";
    EXPECT_EQ(totals(), "5|0|0.00");
    type(1, "2");
    EXPECT_EQ(totals(), "5|2|41.00");
    type(1, "0");
    EXPECT_EQ(totals(), "5|0|0.00") << "a count set back recomputes the totals";
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"|저장할 내용이 없습니다.     "})) << "a box without a title of its own";
    EXPECT_EQ(count("MK_HS_YARN"), 0);

    type(1, "2");
    type(2, "1");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|" + gsMsg(11)}));
    EXPECT_EQ(rows("SELECT PAPER_NO, IPGO_COM, BOX_CNT, YARN_KG FROM MK_HS_YARN_SUB"), QStringList({"2031031401|0201|3|61.5"}));
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 2);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001") << "a new slip follows";
}

// A key in the count column of the reset's blank row changes nothing, so the two totals of the
// boxes and kilograms going out stay empty as the reset left them; a count taken back still
// empties its row's weight and the totals follow.
TEST_F(SlipEntryScreen, KeyOverTheResetsBlankRowLeavesTheTotalsEmpty)
{
    const struct {
        const char* count;
        const char* totals;
    } cases[] = {{"", "0||"}, {"0", "0||"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        s->Data_Insert();
        ASSERT_EQ(totals(), "0||");
        type(1, c.count);
        EXPECT_EQ(totals(), QString::fromUtf8(c.totals));
        EXPECT_EQ(s->SS->GetText(KNTI0230::kKg, 1), "");
    }
}

// Boxes another workstation took after the grid was listed: the whole slip rolls back, told in a
// plain box (no icon) titled "저장실패".
TEST_F(SlipEntryScreen, BoxesGoneSinceTheListingRollTheSlipBack)
{
    type(1, "2");
    ASSERT_TRUE(exec("DELETE FROM MK_BLOCKSTATUS"));
    const qsizetype from = dialogs.shown().size();
    s->Data_Save();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    const platform::ShownDialog failed = dialogs.shown()[from];
    EXPECT_EQ(failed.title + "|" + failed.text, "저장실패|저장중 에러가발생하여 저장되지 않았습니다. ");
    EXPECT_EQ(failed.flags & 0x70, 0) << "no icon";
    EXPECT_EQ(count("MK_HS_YARN"), 0);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
}

// A header left incomplete is refused before anything else, each box under its own title (the
// customer cannot be emptied without its style, which is refused first).
TEST_F(SlipEntryScreen, HeaderRefusalsUnderTheirOwnTitles)
{
    type(1, "2");
    const struct {
        const char* what;
        std::function<void()> empty;
        const char* shown;
    } cases[] = {
        {"date", [this] { s->DATSTD_DATE->setText({}); }, "판매일자 누락|판매일자가 입력되지 않았습니다. "},
        {"sale-to", [this] { s->txtSALE_COM->setText({}); }, "판매처 누락|판매처가 선택되지 않았습니다. "},
        {"sale kind", [this] { s->CBOSALE_NAME->setListIndex(-1); s->CBOSALE_CODE->setListIndex(-1); }, "판매구분 누락|판매구분이 선택되지 않았습니다. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString date = s->DATSTD_DATE->Text(), saleTo = s->txtSALE_COM->Text();
        const int kind = s->CBOSALE_CODE->ListIndex();
        c.empty();
        s->Data_Save();
        EXPECT_EQ(boxes(), QStringList({c.shown}));
        EXPECT_EQ(count("MK_HS_YARN"), 0);
        s->DATSTD_DATE->setText(date);
        s->txtSALE_COM->setText(saleTo);
        s->CBOSALE_CODE->setListIndex(kind);
        s->CBOSALE_NAME->setListIndex(kind);
    }
}

TEST_F(SlipEntryScreen, StoredSlipOpenedAndItsHeaderSaved)
{
    type(1, "2");
    type(2, "1");
    s->txtSALE_AMT->setValue(1000);
    s->Data_Save();
    boxes();
    ASSERT_TRUE(exec("INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE, SALE_CODE, SALE_COM, BIGO) VALUES "
                     "('2031031402', '2031/03/14', '01', '0401', '재고조정')"));
    ASSERT_TRUE(exec("INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, "
                     "BL_CODE, BOX_KG, YARN_KG, BOX_CNT) VALUES ('2031031402', '2031/03/14', '0101', '3103000001', 1, '10001', 'L-1', "
                     "'01', 'A-01', 20.5, 0, 0)"));
    s->TxtCust_CODE->setText("0101");
    dialogs.answerFinder(0, "자료찾기");
    s->BTNOPEN_Click();
    const QList<platform::ShownDialog> shown = finders();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(shown[0].rows.size(), 1) << "one row per slip and style; no stock adjustment";
    EXPECT_EQ(shown[0].rows[0].constFirst(), "2031031401");

    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "2031031401");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1");
    EXPECT_EQ(s->TXTSALE_COM_NAME->Text(), "Buyer One");
    EXPECT_EQ(s->CBOSALE_NAME->Text(), "원사판매");
    EXPECT_FALSE(s->SS->isEnabled());
    EXPECT_FALSE(s->BTNALL->isEnabled());
    ASSERT_EQ(s->SS->MaxRows(), 1) << "the two supplier rows were saved as one line";
    EXPECT_EQ(s->SS->GetText(KNTI0230::kStock, 1), "");
    EXPECT_EQ(totals(), "0|3|61.50");

    // An opened slip whose style box was emptied is refused like a new one.
    const QString style = s->TXTSTYLE_NO->Text();
    s->TXTSTYLE_NO->setText({});
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"스타일번호 누락|스타일번호가 선택되지 않았습니다. "}));
    EXPECT_EQ(s->ModeText(), "조회");
    s->TXTSTYLE_NO->setText(style);

    // The header alone changes, under the date the slip was opened with.
    s->txtSALE_AMT->setValue(2500);
    s->DATSTD_DATE->setText("2031/03/15");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|" + gsMsg(11)}));
    EXPECT_EQ(rows("SELECT PAPER_NO, STD_DATE, SALE_AMT FROM MK_HS_YARN ORDER BY PAPER_NO"),
              QStringList({"2031031401|2031/03/14|2500", "2031031402|2031/03/14|0"}));
    EXPECT_EQ(count("MK_HS_YARN_SUB"), 2);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_TRUE(s->SS->isEnabled());
}

// A stored slip chosen in the finder whose header or lines cannot be read is told in the error box,
// and the boxes the finder filled show again what they showed before, over the lines still shown:
// nothing of the chosen slip stands beside another slip's lines to be saved with them.
TEST_F(SlipEntryScreen, StoredSlipThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    type(1, "2");
    s->Data_Save();
    boxes();
    s->TxtCust_CODE->setText("0101");
    const auto shown = [this] {
        return s->ModeText() + "|" + s->TXTPAPER_NO->Text() + "|" + s->TxtCust_CODE->Text() + "|" + s->TXTPO_NO->Text() + "|"
            + s->TXTSTYLE_NO->Text() + "|" + s->txtSALE_COM->Text() + "|" + s->DATSTD_DATE->Text() + "|"
            + s->CBOSALE_CODE->Text() + "|" + s->CBOSALE_NAME->Text() + "|" + QString::number(s->SS->MaxRows()) + "|"
            + s->SS->GetText(KNTI0230::kYarnCode, 1);
    };
    const QString before = shown();
    const struct {
        const char* what;
        std::vector<const char*> breakIt; // stays for the case after it
    } cases[] = {
        {"the slip's lines", {"DROP TABLE MK_BLOCK"}},
        // the slip still found, its header without the amounts only the header reads
        {"the slip's header",
         {"DROP TABLE MK_HS_YARN",
          "CREATE TABLE MK_HS_YARN (PAPER_NO VARCHAR(10), STD_DATE VARCHAR(10), SALE_CODE VARCHAR(2), SALE_COM VARCHAR(4), "
          "SALE_MAN VARCHAR(10), BIGO VARCHAR(50))",
          "INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE, SALE_CODE, SALE_COM) VALUES ('2031031401', '2031/03/14', '01', '0401')"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* sql : c.breakIt) ASSERT_TRUE(exec(sql));
        platform::ScopedScriptedDialogs local; // the error box is expected here
        local.setAnswerOkBoxes(true);
        local.answerFinder(0, "자료찾기");
        s->BTNOPEN_Click();
        QStringList told;
        for (const platform::ShownDialog& d : local.shown())
            if (d.kind == platform::DialogKind::MessageBox) told << d.title + "|" + d.text;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|")) << told[0].toStdString();
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(SlipEntryScreen, FinderClosedWithoutChoiceFindsNoSlip)
{
    dialogs.answerFinder(std::nullopt);
    s->BTNOPEN_Click();
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0230::kYarnCode, 1), "") << "no slip number, no lines";
}

TEST_F(SlipEntryScreen, AllTransferAndBack)
{
    ASSERT_TRUE(s->BTNALL->isEnabled());
    s->BTNALL_Click();
    EXPECT_EQ(s->BTNALL->Caption(), "전체넘기기 취소");
    EXPECT_EQ(totals(), "5|5|102.50");
    EXPECT_EQ(s->SS->GetText(KNTI0230::kOut, 1), "3");
    s->BTNALL_Click();
    EXPECT_EQ(s->BTNALL->Caption(), "전체넘기기");
    EXPECT_EQ(totals(), "5|0|0.00");

    // A style without stock: nothing to transfer, the caption stays.
    s->TXTPO_NO->setText("3103000002");
    s->sbStockQuery();
    EXPECT_FALSE(s->BTNALL->isEnabled());
    s->BTNALL_Click();
    EXPECT_EQ(s->BTNALL->Caption(), "전체넘기기");
}

// The page buttons beside the grid: 24 rows a page, none usable while the stock fits in one.
TEST_F(SlipEntryScreen, PageButtonsBesideTheGrid)
{
    const auto enabled = [this] {
        QString on;
        for (QAbstractButton* b : s->cmdSS_MOVE) on += b->isEnabled() ? "1" : "0";
        return on + "|" + s->lblSS_COUNT[0]->text() + "|" + s->lblSS_COUNT[1]->text();
    };
    EXPECT_EQ(enabled(), "000000|2|1");
    for (int n = 10; n <= 40; ++n) ASSERT_TRUE(addBox(QString("00%1").arg(n), QString("L-%1").arg(n), "0201"));
    s->sbStockQuery();
    ASSERT_EQ(s->SS->MaxRows(), 33);
    EXPECT_EQ(enabled(), "000111|33|1");
    s->cmdSS_MOVE[5]->click();
    EXPECT_EQ(enabled(), "111000|33|10") << "the last page shows rows 10 to 33";
    s->cmdSS_MOVE[1]->click();
    EXPECT_EQ(enabled(), "000111|33|1");
    s->Data_Insert();
    EXPECT_EQ(enabled(), "000000|1|1");
}

TEST_F(SlipEntryScreen, NameLookups)
{
    struct Case {
        const char* typed;
        const char* chosen;           // the code chosen in the narrowed finder ("" none)
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"한결", "", "0103", "한결"},   // exact name
        {"한", "0102", "0102", "한빛"}, // a beginning: the narrowed finder (한결, 한빛, 한빛)
        {"한산", "", "", ""},           // no current business: nothing, emptied
        {"없음", "", "", ""},
    };
    for (const Case& c : cases) {
        s->TxtCust_CODE->setText({});
        s->txtCust_NAME->setText(QString::fromUtf8(c.typed));
        if (std::string(c.typed) != "한결") {
            if (*c.chosen) dialogs.answerFinderByCode(c.chosen, "거래처 찾기");
            else dialogs.answerFinder(std::nullopt, "거래처 찾기");
        }
        enter(s->txtCust_NAME);
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.code) << c.typed;
        EXPECT_EQ(s->txtCust_NAME->Text(), QString::fromUtf8(c.name)) << c.typed;
    }
    // A chosen pair among equal names stands when the box is left unchanged.
    s->TxtCust_CODE->setText("0102");
    s->txtCust_NAME->LostFocus();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0102");
    EXPECT_EQ(finders().size(), 3) << "no finder for an unchanged pair";

    // The person: Enter in the code box takes the code of the name; a retired user is not offered.
    s->txtSALE_NAME->setText("김영");
    enter(s->txtSALE_MAN);
    EXPECT_EQ(s->txtSALE_MAN->Text(), "S1");
    s->txtSALE_NAME->setText({});
    enter(s->txtSALE_MAN);
    EXPECT_EQ(s->txtSALE_MAN->Text(), "") << "no name, no code";
}

TEST_F(SlipEntryScreen, LeavingTheStyleKeepsTypedCounts)
{
    s->TXTSTYLE_NO->setText("ST-1");
    type(1, "2");
    s->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(totals(), "5|2|41.00") << "the style shown: its counts stay";
    s->TXTSTYLE_NO->setText("ST-2");
    s->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000002");
    EXPECT_EQ(totals(), "0|0|0.00") << "another style: its stock listed";
    // A closed style is not offered; a typed beginning matching none empties the box.
    s->TXTSTYLE_NO->setText("ST-3");
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    s->TXTSTYLE_NO->LostFocus();
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

// Counts typed belong to the style listed: another style left in its box or chosen in its finder,
// or the search of stored slips, lists over them only after the question; Cancel keeps the counts
// with the style they were typed against.
TEST_F(SlipEntryScreen, AnotherStyleOrTheSearchAsksBeforeDroppingTypedCounts)
{
    const struct {
        const char* how;
        bool finder; // the style finder's choice comes before the question
        std::function<void()> go;
    } cases[] = {
        {"another style left in its box", false,
         [this] {
             s->TXTSTYLE_NO->setText("ST-2");
             s->TXTSTYLE_NO->LostFocus();
         }},
        {"another style chosen in the finder", true, [this] { s->TXTSTYLE_NO->FindRequest(); }},
        {"the search of stored slips", false, [this] { s->BTNOPEN_Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        type(1, "2");
        s->SS->noteUserEdit(); // as typed
        if (c.finder) dialogs.answerFinderByCode("3103000002", "STYLE 코드 찾기");
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(totals(), "5|2|41.00") << "Cancel keeps the counts";
        EXPECT_EQ(s->TXTSTYLE_NO->Text() + "|" + s->TXTPO_NO->Text(), "ST-1|3103000001");
    }
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    cases[0].go();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000002");
    EXPECT_EQ(totals(), "0|0|0.00");
}

// The hidden colour column of a stock row carries the yarn's colour in brackets, as the rows of an
// opened slip do: a yarn without a colour leaves it empty.
TEST_F(SlipEntryScreen, StockRowsCarryTheYarnColour)
{
    const struct {
        const char* colour;
        const char* shown;
    } cases[] = {{"'BLACK'", "(BLACK)"}, {"''", ""}, {"NULL", ""}};
    for (const auto& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM MK_YARN_CODE WHERE YARN_CODE = '10001'"));
        ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, COLOR) VALUES ('10001', 'CM30/1', %1)")
                             .arg(QLatin1String(c.colour))));
        s->sbStockQuery();
        ASSERT_EQ(s->SS->MaxRows(), 2) << c.colour;
        for (int row = 1; row <= 2; ++row) EXPECT_EQ(s->SS->GetText(16, row), QLatin1String(c.shown)) << c.colour;
    }
}

// A statement the database refuses inside the save: the whole slip rolls back, told in the same
// plain box (no icon) titled "저장실패" as every failure of a save begun, the database's words
// after the save's own.
TEST_F(SlipEntryScreen, StatementRefusedByTheDatabaseRollsTheSlipBackInThePlainBox)
{
    type(1, "2");
    ASSERT_TRUE(exec("DROP TABLE MK_HS_YARN_SUB"));
    const qsizetype from = dialogs.shown().size();
    s->Data_Save();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    const platform::ShownDialog failed = dialogs.shown()[from];
    EXPECT_EQ(failed.title, "저장실패");
    EXPECT_TRUE(failed.text.startsWith("저장중 에러가발생하여 저장되지 않았습니다. ")) << failed.text.toStdString();
    EXPECT_EQ(failed.flags & 0x70, 0) << "no icon";
    EXPECT_EQ(count("MK_HS_YARN"), 0);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
    EXPECT_EQ(s->SS->GetText(KNTI0230::kOut, 1), "2") << "the count typed stays";
}

} // namespace
