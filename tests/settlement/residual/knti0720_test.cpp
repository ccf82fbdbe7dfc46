// KNTI0720: the residual list of a customer's month with its ticks and selection totals, the
// write-off of the rows ticked by a click, the offset panel's cascading combos and its refusals.
#include "settlement/residual/residual_fixture.h"
#include "pointer_at_boxes.h"
#include "refusing_trigger.h"

#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "controls/grid/spread.h"
#include "settlement/residual/KNTI0720.h"
#include "settlement/residual/residual_stock.h"

#include <QApplication>
#include <optional>

#include "db/registry.h"

namespace {

using namespace residualtest;

class Knti0720 : public ResidualMonth {
public:
    void SetUp() override
    {
        ResidualMonth::SetUp();
        platform::Clock::set(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
        for (const char* sql : {"INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'A', 1, 'Body A')",
                                "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'B', 2, 'Body B')",
                                "INSERT INTO MK_YARN (COM_CODE, PO_NO, WS_SERL, YARN_CODE) VALUES ('0001', 'A', 1, '10002')",
                                "INSERT INTO MK_YARN (COM_CODE, PO_NO, WS_SERL, YARN_CODE) VALUES ('0001', 'A', 1, '10001')",
                                "INSERT INTO MK_YARN (COM_CODE, PO_NO, WS_SERL, YARN_CODE) VALUES ('0001', 'B', 2, '10001')"})
            ASSERT_TRUE(exec(sql)) << sql;
        s = open<KNTI0720>("KNTI0720");
        ASSERT_NE(s, nullptr);
    }
    void query()
    {
        s->DATMONTH->setText("2024/05/20");
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        s->Data_Query();
    }
    QStringList listed()
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            out << s->SS->GetText(KNTI0720::kStyleNo, r) + "|" + s->SS->GetText(KNTI0720::kYarnCode, r) + "|"
                       + QString::number(s->Tick(r));
        return out;
    }
    QString selection() { return s->lblSEL_CNT->text() + " " + s->lblSEL_TOT->text(); }
    QStringList items(ComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->itemText(i);
        return out;
    }
    // The return side on A, worksheet 1, yarn 10001; the receipt side on B, worksheet 2, yarn 10001.
    void sides()
    {
        s->TXTSTYLE_NO11->setText("ST-A");
        s->TXTPO_NO11->setText("A");
        s->CBOWS_NAME1->setListIndex(0);
        s->CBOSNAME1->setListIndex(items(s->CBOSNAME1).indexOf("Cotton"));
        s->TXTSTYLE_NO21->setText("ST-B");
        s->TXTPO_NO21->setText("B");
        s->CBOWS_NAME2->setListIndex(0);
        s->CBOSNAME2->setListIndex(0);
    }
    KNTI0720* s = nullptr;
};

TEST_F(Knti0720, TicksSelectAndOnlyAClicksTickIsWrittenOff)
{
    query();
    EXPECT_EQ(listed(), (QStringList{"ST-A|10001|0", "ST-A|10002|0", "ST-B|10001|0"}));
    EXPECT_EQ(s->lblTOT_KG->text(), "15.2500");
    s->SS_Click(KNTI0720::kTick, 1);
    s->SS_Click(KNTI0720::kTick, 2);
    EXPECT_EQ(selection(), "2 10.2500");
    EXPECT_FALSE(s->lblSEL_TOT->styleSheet().contains("255, 0, 0"));
    s->SS_Click(KNTI0720::kTick, 1);
    EXPECT_EQ(selection(), "1 -2.1000");
    EXPECT_TRUE(s->lblSEL_TOT->styleSheet().contains("255, 0, 0")) << "a negative selection is red";
    s->btnButton1->click();
    EXPECT_EQ(selection(), "0 0.0000");

    // A written off with a note; listed again it comes ticked by the query
    s->SS_Click(KNTI0720::kTick, 1);
    s->SS->SetText(KNTI0720::kNote, 1, "left over");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"|" + gsMsgSaved()});
    EXPECT_EQ(writeOffs(), QStringList{"2024/05|2024/05/20|0001|A|10001|12.35|left over|TESTER"});
    EXPECT_EQ(listed(), (QStringList{"ST-A|10001|1", "ST-A|10002|0", "ST-B|10001|0"}));
    EXPECT_EQ(selection(), "0 0.0000") << "the query's ticks are not counted until a click";

    // the query's tick is not written again; clicked twice it is
    s->SS->SetText(KNTI0720::kNote, 1, "again");
    s->Data_Save();
    EXPECT_EQ(writeOffs().first(), "2024/05|2024/05/20|0001|A|10001|12.35|left over|TESTER");
    s->SS_Click(KNTI0720::kTick, 1);
    s->SS_Click(KNTI0720::kTick, 1);
    EXPECT_EQ(s->Tick(1), -1);
    s->SS->SetText(KNTI0720::kNote, 1, "again");
    s->Data_Save();
    EXPECT_EQ(writeOffs().first(), "2024/05|2024/05/20|0001|A|10001|12.35|again|TESTER");
    messages();

    // tomorrow is refused by the date window; the "완료스타일" list has B alone
    s->DATMONTH->setText("2024/05/21");
    s->SS_Click(KNTI0720::kTick, 3);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"날자 오류|미래 데이터는 저장할 수 없습니다.     "});
    EXPECT_EQ(writeOffs().size(), 1);
    s->CHKING->setChecked(true);
    // the tick the refused save kept is unsaved input: listing again asks, and it is let go
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    query();
    EXPECT_EQ(listed(), QStringList{"ST-B|10001|0"});
}

// The note is typed where the user clicks: the row's tick stays. A save with notes typed and no
// row ticked is refused and keeps them; closing then asks about them; ticked, they are written.
TEST_F(Knti0720, NotesAreKeptUntilTheirRowIsTicked)
{
    query();
    s->SS->Click(KNTI0720::kNote, 1);
    s->SS->Click(KNTI0720::kYarnName, 2);
    EXPECT_EQ(listed(), (QStringList{"ST-A|10001|0", "ST-A|10002|0", "ST-B|10001|0"})) << "no click off the tick ticks";
    s->SS->SetText(KNTI0720::kNote, 1, "left over");
    s->SS->noteUserEdit();
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"구분 누락|비고를 입력한 자료의 구분을 선택하여 주십시오."});
    EXPECT_EQ(writeOffs(), QStringList());
    EXPECT_EQ(s->SS->GetText(KNTI0720::kNote, 1), "left over");
    EXPECT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_EQ(fnScreenInstance("KNTI0720"), s) << "Cancel stays with the notes";

    s->SS->Click(KNTI0720::kTick, 1);
    s->Data_Save();
    EXPECT_EQ(writeOffs(), QStringList{"2024/05|2024/05/20|0001|A|10001|12.35|left over|TESTER"});
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "listed again after the save";
}

// A write-off the database refuses: the failed-save box is a plain OK box, as the old screen's,
// nothing is written and the tick stays
TEST_F(Knti0720, ARefusedWriteOffSaysSoInAPlainBox)
{
    query();
    s->SS_Click(KNTI0720::kTick, 2);
    refusaltest::sbRefuse(*gobjConnHolder->Connection(), "INSERT", "MK_MONTH_CONSUME");
    s->Data_Save();
    refusaltest::sbAllow(*gobjConnHolder->Connection(), "MK_MONTH_CONSUME");
    const QList<platform::ShownDialog>& shown = dialogs.shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().title, gsMsgSaveFailTitle());
    EXPECT_TRUE(shown.last().text.startsWith(" 저장중 에러가발생하여 실행하지 못했습니다. ")) << shown.last().text.toStdString();
    EXPECT_EQ(shown.last().flags, platform::MB_OK);
    EXPECT_EQ(writeOffs(), QStringList());
    EXPECT_EQ(s->Tick(2), -1);
}

TEST_F(Knti0720, TheQueryNeedsItsConditionsAndShadesStyles)
{
    s->DATMONTH->setText("");
    s->Data_Query();
    s->DATMONTH->setText("2024/05/20");
    s->Data_Query();
    EXPECT_EQ(messages(), (QStringList{"조회일자 누락|조회일자를 입력하여 주십시오.", "거래처 누락|거래처를 입력하여 주십시오."}));
    query();
    QStringList shades;
    for (int r = 1; r <= 3; ++r) {
        s->SS->Col = KNTI0720::kStockKg;
        s->SS->Row = r;
        shades << QString::number(s->SS->BackColor().blue());
    }
    EXPECT_EQ(shades, (QStringList{"128", "128", "192"}));
}

// Each condition's finder, as F9 opens it and as a typed name found nowhere opens it: the narrowed
// buyer finder heads its names "바이어 명".
TEST_F(Knti0720, TheConditionFindersByHowTheyAreOpened)
{
    s->TxtCust_CODE->setText("0001");
    const struct {
        cText* name;
        bool f9;
        const char *title, *columns;
    } cases[] = {
        {s->txtCust_NAME, true, "거래처 찾기 ", "거래처코드 9|거래처명 27"},
        {s->TXTBUY_NAME, true, "바이어 찾기", "바이어 코드 9|바이어명 27"},
        {s->TXTBUY_NAME, false, "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {s->txtDIV_NAME, true, "바이어 팀 찾기", "팀 코드 9|팀 명 27"},
        {s->txtDIV_NAME, false, "바이어 팀 찾기", "팀 코드 9|팀 명 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name->objectName().toStdString() + (c.f9 ? " F9" : " Enter"));
        const int before = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt, c.title);
        c.name->setText(c.f9 ? QString() : QStringLiteral("ZQX"));
        int key = c.f9 ? vbKeyF9 : vbKeyReturn;
        c.name->KeyDown(key, 0);
        ASSERT_EQ(int(dialogs.shown().size()), before + 1) << "one finder";
        const platform::ShownDialog& d = dialogs.shown().last();
        EXPECT_EQ(d.title, QString::fromUtf8(c.title));
        EXPECT_EQ(platform::finderColumnsText(d), c.columns);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The customer's contact typed and confirmed by Enter: a name that is one contact's is taken and
// Enter moves on; any other name opens the finder of the names beginning with it once, and closed
// without a choice the typed name stays with the focus in its box, so that leaving the box does
// not open the same finder a second time over the name just left unchosen.
TEST_F(Knti0720, AContactConfirmedByEnterOpensItsFinderOnce)
{
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("Alpha");
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    const struct {
        const char* typed;
        int finders;
        const char* after;
        bool staysInTheBox;
    } cases[] = {
        {"Kim", 0, "Kim", false},
        {"Ki", 1, "Ki", true},
        {"ZQX", 1, "ZQX", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->SetFocus();
        s->TXTCHARGE_MAN->setText({});
        s->TXTCHARGE_MAN->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), s->TXTCHARGE_MAN);
        QTest::keyClicks(s->TXTCHARGE_MAN, c.typed);
        const int before = int(dialogs.shown().size());
        for (int i = 0; i < c.finders; ++i) dialogs.answerFinder(std::nullopt, "거래처 담당자 찾기");
        QTest::keyClick(s->TXTCHARGE_MAN, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(int(dialogs.shown().size()), before + c.finders);
        EXPECT_EQ(s->TXTCHARGE_MAN->Text(), QString::fromUtf8(c.after));
        EXPECT_EQ(QApplication::focusWidget() == s->TXTCHARGE_MAN, c.staysInTheBox);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0720, TheOffsetPanelCascadesAndPostsAnOffset)
{
    query();
    s->TXTPO_NO11->setText("A");
    EXPECT_EQ(items(s->CBOWS_NAME1), QStringList{"Body A"});
    EXPECT_EQ(s->CBOWS_NAME1->ListIndex(), -1);
    s->CBOWS_NAME1->setListIndex(0);
    EXPECT_EQ(s->CBOWS_SERL[0]->Text(), "1");
    EXPECT_EQ(items(s->CBOSNAME1), (QStringList{"Cotton", "Poly"})) << "sorted by name";
    EXPECT_EQ(s->CBOSNAME1->ListIndex(), -1);
    s->CBOSNAME1->setListIndex(1);
    EXPECT_EQ(s->CBOYARN_CODE1->Text(), "10002");
    // entering a side's yarn combo without its style says so
    s->sbYarnComboEntered(1);
    EXPECT_EQ(messages(), QStringList{"STYLE NO 누락|STYLE NO를 선택하십시오."});

    sides();
    const struct {
        const char* kg;
        QString box;
    } refused[] = {
        {"0", "입력항목 누락|중량이 입력되지 않았습니다."},
        {"", "입력항목 누락|중량이 입력되지 않았습니다."},
        {"-5", "입력항목 오류|중량을 0보다 작은 값을 입력할 수 없습니다.\n반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오."},
    };
    for (const auto& k : refused) {
        s->TXTYARN_KG->setText(k.kg);
        s->BTNPROC_Click();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().flags, platform::MB_OK) << "a plain OK box: " << k.kg;
        EXPECT_EQ(messages(), QStringList{k.box}) << k.kg;
    }
    // a minus typed is the weight's, refused by the processing with its two lines, not by the box
    s->TXTYARN_KG->setText({});
    QTest::keyClicks(s->TXTYARN_KG, "-5");
    QCoreApplication::processEvents();
    EXPECT_EQ(s->TXTYARN_KG->Text(), "-5");
    EXPECT_EQ(messages(), QStringList{});
    s->BTNPROC_Click();
    EXPECT_EQ(messages(), QStringList{refused[2].box});
    s->TXTYARN_KG->setText("10");
    // a side's serial or code the columns cannot hold (a worksheet or yarn stored so) is refused as
    // the typed weight is, nothing written
    const auto put = [](ComboBox* box, const char* item) {
        box->AddItem(QString::fromUtf8(item));
        box->setText(QString::fromUtf8(item));
    };
    const struct {
        ComboBox* box;
        const char* typed;
        const char* refusal;
    } held[] = {{s->CBOWS_SERL[0], "X", "원단 순번이 올바르지 않습니다."}, {s->CBOYARN_CODE1, "100021", "코드가 너무 깁니다."}};
    for (const auto& h : held) {
        put(h.box, h.typed);
        if (s->CBOYARN_CODE1->Text().isEmpty()) put(s->CBOYARN_CODE1, "10001"); // the serial's yarns are none
        ASSERT_EQ(h.box->Text(), h.typed);
        s->BTNPROC_Click();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("입력항목 오류|") + QString::fromUtf8(h.refusal)}) << h.typed;
        s->TXTPO_NO11->setText({}); // the side's lists read again
        sides();
    }
    EXPECT_EQ(receipts().filter("|상계처리|"), QStringList{});
    s->BTNPROC_Click();
    EXPECT_EQ(messages(), QStringList{"|" + gsMsgSaved()});
    EXPECT_EQ(receipts().filter("|상계처리|"), (QStringList{"A|2024/05/20|1|10001|상계처리|S|ST-B 상계처리|-10.00|0||",
                                       "B|2024/05/20|2|10001|상계처리|S|ST-A 상계처리|10.00|0||"}));
    s->BTNPROC_Click();
    EXPECT_EQ(messages(), QStringList{"기존재 자료|이미 존재하는 자료 입니다. 전산실로 연락바랍니다."});

    // another customer empties both sides and the weight
    s->TxtCust_CODE->setText("0002");
    EXPECT_EQ(s->TXTPO_NO11->Text(), "");
    EXPECT_EQ(s->CBOWS_NAME1->ListCount(), 0);
    EXPECT_EQ(s->CBOSNAME2->ListCount(), 0);
    EXPECT_EQ(s->TXTYARN_KG->Text().trimmed(), "");
}

// A style's worksheets are listed by their serial, however the database stores them: a server
// hands a row written later after the others.
TEST_F(Knti0720, AStylesWorksheetsComeInSerialOrder)
{
    for (const char* sql : {"INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'A', 3, 'Back A')",
                            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'A', 2, 'Sleeve A')"})
        ASSERT_TRUE(exec(sql)) << sql;
    // a table known to be small is read as stored, not through its key
    gobjConnHolder->Connection()->execNative("ANALYZE mk_worksheet");
    s->TxtCust_CODE->setText("0001");
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        (side == 0 ? s->TXTPO_NO11 : s->TXTPO_NO21)->setText("A");
        EXPECT_EQ(items(side == 0 ? s->CBOWS_NAME1 : s->CBOWS_NAME2), (QStringList{"Body A", "Sleeve A", "Back A"}));
        EXPECT_EQ(items(s->CBOWS_SERL[side]), (QStringList{"1", "2", "3"}));
    }
}

// The hourglass for the whole query: on while the stock procedure runs, off after it.
TEST_F(Knti0720, TheQueryShowsTheHourglassWhileItRuns)
{
    std::optional<bool> hourglass;
    db::Registry::instance().addProcedure("FNQTY_JAEGO", [&](db::ProcedureContext& ctx) {
        hourglass = pointertest::hourglassShown();
        ctx.addQuery("SELECT '' AS A WHERE 1 = 0");
    });
    query();
    settlement::sbRegisterResidualProcedures(db::Registry::instance());
    EXPECT_EQ(hourglass, std::optional<bool>(true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(s->SS->MaxRows(), 1);
}

} // namespace
