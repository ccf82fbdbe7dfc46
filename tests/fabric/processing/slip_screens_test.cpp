// The processing slip screens: the entry's lines grid lookups, its save, search and load; the
// modify/cancel screen's finder, marks, totals and save; the condition lookups in both modes.
#include <optional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/user_edit.h"
#include "db/db_session.h"
#include "fabric/name_pairs.h"
#include "fabric/pointer_probe.h"
#include "fabric/processing/KNTI0231.h"
#include "fabric/processing/KNTI0238.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/processing/slip_queries.h"
#include "masters/masters_fixture.h"
#include "controls/grid_test_util.h"

namespace {

using fabrictest::PointerProbe;
using fabrictest::hourglassShown;

const QString kSlipToday = "2031/03/14";

class SlipScreens : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, TRANS_GUBUN) VALUES ('0001', 'H.S.Tx.', 'N', 'Y', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, TRANS_GUBUN) VALUES ('0101', 'ALPHA', 'Y', 'N', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, TRANS_GUBUN) VALUES ('0102', 'BRAVO', 'Y', 'N', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, TRANS_GUBUN) VALUES ('0201', 'KNIT-ONE', 'N', 'Y', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, TRANS_GUBUN) VALUES ('0301', 'DISPOSER', 'N', 'N', 'Y')",
                 "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '1검단실', 'Y')",
                 "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('09', '외주', 'Y')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '42', '01', '원단판매')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '42', '02', '불량폐기')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E01', '김지시', '0')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-ONE', 'N')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0102', 'P000000002', 'ST-TWO', 'N')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0102', 'P000000003', 'ST-OLD', 'Y')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000001', '0101', 1, 'CVC 30S')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000002', '0102', 1, 'TC 20S')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000001', '0101', 1, 1, 'BLACK')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000002', '0102', 1, 1, 'RED')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000002', '0102', 1, 2, 'BLUE')",
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('P000000001', '0101', 1, 1)",
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('P000000002', '0102', 1, 1)",
             })
            ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // A slip of today through the writer: partner 0301, lines of ALPHA's BLACK in room 01 per lot.
    QString slip(const QStringList& lotsRollsKg, const QString& note = {})
    {
        fabric::SaleSlip s;
        s.date = kSlipToday;
        s.saleCode = "01";
        s.saleCom = "0301";
        s.saleAmt = "500000";
        s.saleMan = "E01";
        int row = 0;
        for (const QString& l : lotsRollsKg) {
            const QStringList f = l.split(':');
            fabric::SaleLine line;
            line.row = ++row;
            line.key = {"01", "0001", "0101", "P000000001", "1", "1", f[0]};
            line.now = {f[1], f[2], false};
            s.lines.push_back(line);
        }
        db::DbSession session(gobjConnHolder->Connection());
        const fabric::SlipSaveResult r = fabric::fnSaveSaleSlip(session, s, "TESTER");
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        if (!note.isEmpty()) exec("UPDATE MK_FAB_SALE SET NOTE = '" + note + "' WHERE PAPER_NO = '" + r.paperNo + "'");
        return r.paperNo;
    }
    QStringList stored()
    {
        return rows("SELECT PAPER_NO, LOT_NO, ROLL_CNT, CAST(TOT_KG * 100 AS INT), BAD_CHECK FROM MK_FAB_SALE_DET "
                    "WHERE LOT_NO <> 'ADJ' ORDER BY PAPER_NO, LOT_NO");
    }
    // The rows a lookup source offers, "code|name" in code order.
    QStringList offered(fabric::SaleLookup lookup, const fabric::SalePanel& panel)
    {
        const yarn::LookupSource s = fabric::fnSaleLookup(lookup, panel);
        return rows("SELECT DISTINCT " + s.codeColumn + ", " + s.nameColumn + " FROM " + s.table + " WHERE " + s.condition
                    + " ORDER BY 1");
    }
};

// A part of a style number typed into a line is found as typed, a quote and "%" among it: the one
// combination that holds it fills the line at once.
TEST_F(SlipScreens, AStyleTypedIntoALineIsFoundAsTyped)
{
    for (const char* sql : {"INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000004', 'O''B%1', 'N')",
                            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000004', '0101', 1, 'RIB')",
                            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000004', '0101', 1, 1, 'GREY')",
                            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP) VALUES ('P000000004', '0101', 1, 1)"})
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    const std::pair<const char*, const char*> cases[] = {{"O'B", "P000000004"}, {"B%", "P000000004"}, {"ST-", "P000000001"}};
    for (const auto& [typed, po] : cases) {
        SCOPED_TRACE(typed);
        s->SS->SetText(KNTI0231::kComCode, 1, "0101");
        for (int c : {KNTI0231::kWsName, KNTI0231::kNameNo, KNTI0231::kGubunName, KNTI0231::kPoNo, KNTI0231::kWsSerl})
            s->SS->SetText(c, 1, {});
        s->SS->SetText(KNTI0231::kStyleNo, 1, QString::fromUtf8(typed));
        s->sbRow_FindStyle(1);
        EXPECT_EQ(s->SS->GetText(KNTI0231::kPoNo, 1), po);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(SlipScreens, EntryLinesGridLookups)
{
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATSALE_DATE->Text(), kSlipToday);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->CBOSALE_NAME->ListIndex(), -1);
    const auto row = [s](int r) {
        QStringList out;
        for (int c : {KNTI0231::kIptCode, KNTI0231::kSubCom, KNTI0231::kSubName, KNTI0231::kComCode, KNTI0231::kStyleNo,
                      KNTI0231::kWsName, KNTI0231::kNameNo, KNTI0231::kGubunName, KNTI0231::kPoNo, KNTI0231::kWsSerl})
            out << s->SS->GetText(c, r);
        return out.join('|');
    };

    // Another room: the mill knits it, whatever knitter was chosen before.
    s->SS->SetText(KNTI0231::kSubCom, 1, "0201");
    s->SS->SetText(KNTI0231::kIptName, 1, "1검");
    s->sbRow_Lookup(KNTI0231::kIptName, 1);
    EXPECT_EQ(row(1), "01|0001|H.S.Tx.|||||||");

    // The subcontractors' room: the mill is no knitter, the knitter lookup follows.
    s->SS->SetText(KNTI0231::kIptName, 1, "외");
    dialogs.answerFinderByCode("0201", "편직처 검색");
    s->sbRow_Lookup(KNTI0231::kIptName, 1);
    EXPECT_EQ(row(1), "09|0201|KNIT-ONE|||||||");

    // A customer with one combination fills the style at once; one with two opens the finder.
    s->SS->SetText(KNTI0231::kComName, 1, "ALP");
    s->sbRow_Lookup(KNTI0231::kComName, 1);
    EXPECT_EQ(row(1), "09|0201|KNIT-ONE|0101|ST-ONE|CVC 30S|1|BLACK|P000000001|1");
    s->SS->SetText(KNTI0231::kComName, 1, "BRA");
    dialogs.answerFinder(1, "자료찾기");
    s->sbRow_Lookup(KNTI0231::kComName, 1);
    EXPECT_EQ(row(1), "09|0201|KNIT-ONE|0102|ST-TWO|TC 20S|2|BLUE|P000000002|1");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    // Totals add whole rolls past a small counter's end and kilograms in hundredths.
    s->SS->SetText(KNTI0231::kRolls, 1, "40,000");
    s->SS->setMaxRows(2);
    s->SS->SetText(KNTI0231::kRolls, 2, "1,200");
    s->SS->SetText(KNTI0231::kKg, 1, "0.10");
    s->SS->SetText(KNTI0231::kKg, 2, "0.20");
    s->sbSS_SumTotal();
    EXPECT_EQ(s->TXTBOX_SUM->Value(), 41200);
    EXPECT_EQ(s->TXTKG_SUM->Text(), "0.30");

    // The combination number is a bare number, the rolls stand in thousands.
    s->SS->SetText(KNTI0231::kNameNo, 1, "1234");
    EXPECT_EQ(s->SS->GetText(KNTI0231::kNameNo, 1), "1234");
    EXPECT_EQ(s->SS->GetText(KNTI0231::kRolls, 1), "40,000");
}

// The subcontractors' room is "외주" or named from it: either asks for the knitter; any other room,
// also one merely holding the word, is knitted by the mill.
TEST_F(SlipScreens, EntrySubcontractRoomsAskForTheKnitter)
{
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('05', '외주 검단실', 'Y'), "
                                       "('06', '2외주실', 'Y')")));
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* typed;
        const char* room;
        const char* knitter; // code|name after the lookup
    } cases[] = {
        {"외주 검", "05", "0201|KNIT-ONE"},
        {"외주", "09", "0201|KNIT-ONE"},
        {"2외", "06", "0001|H.S.Tx."},
    };
    for (const auto& c : cases) {
        s->SS->SetText(KNTI0231::kSubCom, 1, "0001");
        s->SS->SetText(KNTI0231::kSubName, 1, "H.S.Tx.");
        s->SS->SetText(KNTI0231::kIptName, 1, QString::fromUtf8(c.typed));
        // "외주" begins two room names: the room finder asks which.
        if (QString::fromUtf8(c.typed) == QString::fromUtf8("외주")) dialogs.answerFinderByCode("09", "검단실 검색");
        if (QString::fromLatin1(c.knitter).startsWith("0201")) dialogs.answerFinderByCode("0201", "편직처 검색");
        s->sbRow_Lookup(KNTI0231::kIptName, 1);
        EXPECT_EQ(s->SS->GetText(KNTI0231::kIptCode, 1), c.room) << c.typed;
        EXPECT_EQ(s->SS->GetText(KNTI0231::kSubCom, 1) + "|" + s->SS->GetText(KNTI0231::kSubName, 1), c.knitter) << c.typed;
        EXPECT_TRUE(dialogs.clean()) << c.typed << ": " << dialogs.problems().toStdString();
    }
}

// The two totals stand right under the grid, each under its own column and as wide, also after
// the screen was made wider; no caption beside them.
TEST_F(SlipScreens, EntryTotalsStandUnderTheirColumns)
{
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    const struct {
        int col;
        cFloat* box;
    } cases[] = {{KNTI0231::kRolls, s->TXTBOX_SUM}, {KNTI0231::kKg, s->TXTKG_SUM}};
    s->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s->window()));
    for (const QSize size : {QSize(1000, 600), QSize(1500, 700)}) {
        s->window()->resize(size);
        QApplication::processEvents();
        for (const auto& c : cases) {
            const QRect column = s->SS->ColumnRect(c.col);
            const QPoint columnAt = s->SS->mapTo(s, column.topLeft());
            const QPoint boxAt = c.box->mapTo(s, QPoint(0, 0));
            EXPECT_GT(column.width(), 0) << c.col;
            EXPECT_EQ(boxAt.x(), columnAt.x()) << "column " << c.col << " at " << size.width();
            EXPECT_EQ(c.box->width(), column.width()) << "column " << c.col << " at " << size.width();
            EXPECT_EQ(boxAt.y(), s->SS->mapTo(s, QPoint(0, s->SS->height())).y()) << "column " << c.col;
        }
    }
    for (const QLabel* label : s->findChildren<QLabel*>())
        EXPECT_NE(label->text(), "합계");
}

TEST_F(SlipScreens, EntrySaveSearchAndLoad)
{
    const QString other = slip({"Z:1:10"});
    slip({"ADJ:1:5"}, "재고조정");
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);

    // A new slip: header, one line, saved under the date's next number; the screen resets.
    s->TXTSALE_COM->setText("0301");
    s->TXTSALE_COM_NAME->setText("DISPOSER");
    s->CBOSALE_NAME->setListIndex(1);
    s->CBOSALE_CODE->setListIndex(1);
    s->TXTSALE_AMT->setText("1,500,000");
    for (auto [c, t] : {std::pair{KNTI0231::kIptCode, "01"}, {KNTI0231::kSubCom, "0001"}, {KNTI0231::kComCode, "0101"},
                        {KNTI0231::kPoNo, "P000000001"}, {KNTI0231::kWsSerl, "1"}, {KNTI0231::kNameNo, "1"},
                        {KNTI0231::kLot, "L'7"}, {KNTI0231::kRolls, "2"}, {KNTI0231::kKg, "1,234.50"}})
        s->SS->SetText(c, 1, QString::fromUtf8(t));
    s->sbSS_SumTotal();
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|자료가 저장되었습니다."}));
    const QString paper = "2031031403";
    EXPECT_EQ(one("SELECT SALE_CODE + '|' + SALE_COM + '|' + CAST(SALE_AMT AS VARCHAR(20)) FROM MK_FAB_SALE WHERE PAPER_NO = '" + paper + "'"),
              "02|0301|1500000");
    EXPECT_EQ(stored().last(), paper + "|L'7|2|123450|0");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "");

    // The search closed without a choice changes nothing.
    s->SS->SetText(KNTI0231::kLot, 1, "typed");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    s->BTNOPEN_Click();
    EXPECT_EQ(s->SS->GetText(KNTI0231::kLot, 1), "typed");
    EXPECT_EQ(s->ModeText(), "추가");
    s->SS->SetText(KNTI0231::kLot, 1, "");

    // The search lists the date's slips but never a stock adjustment; a choice loads the slip
    // with its kind in both lists, and locks its key, kind and partner. The mill as knitter reads
    // as a typed line shows it, whatever name the customer master holds for its code.
    ASSERT_TRUE(exec("UPDATE TSL15 SET SNAME = '해솔섬유' WHERE CODE = '0001'"));
    s->TXTPAPER_NO->setText(paper);
    dialogs.answerFinder(0, "자료찾기");
    s->BTNOPEN_Click();
    EXPECT_EQ(rows("SELECT MK_FAB_SALE.PAPER_NO " + fabric::fnEntrySlipSearchSource(kSlipToday, "") + " ORDER BY 1"),
              QStringList({other, paper}));
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), paper);
    EXPECT_EQ(s->CBOSALE_NAME->Text(), "불량폐기");
    EXPECT_EQ(s->CBOSALE_CODE->Text(), "02");
    EXPECT_FALSE(s->DATSALE_DATE->isEnabled() || s->TXTPAPER_NO->isEnabled() || s->CBOSALE_NAME->isEnabled()
                 || s->TXTSALE_COM_NAME->isEnabled());
    EXPECT_EQ(s->SS->GetText(KNTI0231::kLot, 1), "L'7");
    EXPECT_EQ(s->SS->GetText(KNTI0231::kSubName, 1), fabric::kMillName);
    EXPECT_EQ(s->TXTBOX_SUM->Value(), 2);

    // Set to 0 and 0.00 the line goes, and with it the slip.
    s->SS->SetText(KNTI0231::kRolls, 1, "0");
    s->SS->SetText(KNTI0231::kKg, 1, "0.00");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(count("MK_FAB_SALE", "PAPER_NO = '" + paper + "'"), 0);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_TRUE(s->DATSALE_DATE->isEnabled());
}

// The date and number typed to narrow the search are no slip being typed: the search asks nothing
// over them, and over a partner or a line typed asks the unsaved-input question first.
TEST_F(SlipScreens, TheSearchsConditionsAloneAskNoUnsavedQuestion)
{
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        std::vector<QWidget*> typed;
        bool asks;
    } cases[] = {
        {"the date", {s->DATSALE_DATE}, false},
        {"date and number", {s->DATSALE_DATE, s->TXTPAPER_NO}, false},
        {"the date and the partner", {s->DATSALE_DATE, s->TXTSALE_COM_NAME}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* w : c.typed) controls::setUserEdited(w, true);
        if (c.asks) dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
        else dialogs.answerFinder(std::nullopt, "자료찾기");
        s->BTNOPEN_Click();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->fnHasUnsavedInput(), c.asks) << "staying keeps what was typed as typed";
        EXPECT_EQ(s->ModeText(), "추가");
        s->sbMarkSaved();
    }
}

// The instructor's code goes with any key typed into its name, so a changed name never saves the
// instructor chosen before; Enter looks the name up again.
TEST_F(SlipScreens, EntryInstructorFollowsTheTypedName)
{
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    gfrmMain->show();
    s->TXTSALE_NAME->setFocus();
    s->TXTSALE_NAME->setText("김지시");
    QTest::keyClick(s->TXTSALE_NAME, Qt::Key_Return);
    ASSERT_EQ(s->TXTSALE_MAN->Text(), "E01");
    QTest::keyClick(s->TXTSALE_NAME, Qt::Key_Backspace);
    EXPECT_EQ(s->TXTSALE_NAME->Text(), "김지");
    EXPECT_EQ(s->TXTSALE_MAN->Text(), "") << "a name being typed names no instructor";
    s->TXTSALE_NAME->setText("김지시");
    QTest::keyClick(s->TXTSALE_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TXTSALE_MAN->Text(), "E01");
}

// The lines grid's lookups read under the hourglass; a finder waiting for the clerk's choice
// (it reads its rows itself) shows the arrow.
TEST_F(SlipScreens, EntryLookupsUnderTheHourglass)
{
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* name;
        int col;
        const char* typed;
        const char* finderCode; // the finder's choice; none: no finder expected
        QStringList seen;
    } cases[] = {
        {"a room found by its beginning", KNTI0231::kIptName, "1검", nullptr, {"hourglass"}},
        {"a customer with one combination", KNTI0231::kComName, "ALP", nullptr, {"hourglass"}},
        {"a knitter chosen in the finder", KNTI0231::kSubName, "", "0201", {"arrow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerProbe probe;
        for (const char* table : {"MK_INSPECT", "TSL15", "MK_WS_STYLE"}) probe.onRead(table);
        s->SS->SetText(c.col, 1, QString::fromUtf8(c.typed));
        if (c.finderCode) dialogs.answerFinderByCode(c.finderCode);
        s->sbRow_Lookup(c.col, 1);
        if (probe.active()) { EXPECT_EQ(probe.seen(), c.seen); }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(s->SS->GetText(KNTI0231::kSubCom, 1) + "|" + s->SS->GetText(KNTI0231::kPoNo, 1), "0201|P000000001");
}

// The slip found by the search is read under the hourglass, which is gone before its lines show.
TEST_F(SlipScreens, EntryLoadUnderTheHourglass)
{
    const QString paper = slip({"A:2:40", "B:3:60"});
    auto* s = open<KNTI0231>("KNTI0231");
    ASSERT_NE(s, nullptr);
    {
        PointerProbe probe;
        probe.onRead("MK_FAB_SALE_DET");
        s->TXTPAPER_NO->setText(paper);
        dialogs.answerFinder(0, "자료찾기");
        s->BTNOPEN_Click();
        if (probe.active()) { EXPECT_EQ(probe.seen(), QStringList({"hourglass"})); }
    }
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

class CorrectionScreen : public SlipScreens {
protected:
    void SetUp() override
    {
        SlipScreens::SetUp();
        paper = slip({"A:2:40", "B:3:60", "C:1:20"});
        slip({"ADJ:1:5"}, "재고조정");
        s = open<KNTI0238>("KNTI0238");
        ASSERT_NE(s, nullptr);
        s->txtSUB_COM1->setText("");
        dialogs.answerFinder(0, "자료찾기");
        s->Data_Query();
        ASSERT_EQ(s->ModeText(), "조회");
    }
    QString marks()
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            out << s->SS->GetText(0, r) + (s->SS->GetText(KNTI0238::kCancel, r) == "1" ? "+" : "");
        return out.join(' ');
    }
    QString paper;
    KNTI0238* s = nullptr;
};

TEST_F(CorrectionScreen, FinderMarksAndTotals)
{
    // The finder lists the period's slips, never a stock adjustment.
    EXPECT_EQ(rows("SELECT A.PAPER_NO " + fabric::fnCorrectionSlipSource(kSlipToday, kSlipToday, "") + " ORDER BY 1"),
              QStringList({paper}));
    EXPECT_EQ(s->txtR_SALE_COM->Text(), "DISPOSER");
    EXPECT_EQ(s->txtSALE_MAN->Text(), "김지시");
    EXPECT_EQ(s->CBOSALE_NAME->Text(), "원단판매");
    EXPECT_EQ(marks(), "1 2 3");
    EXPECT_EQ(s->lblROLL_CNT->text() + " " + s->lblWEIGHT->text(), "6 120.00");

    // A weight typed and typed back; "U" ticked turns "D", unticked "U"; an edited "D" row unticks.
    s->SS->SetText(KNTI0238::kKg, 1, "41");
    s->SS_ValueTyped(1);
    EXPECT_EQ(marks(), "U 2 3");
    s->SS->SetText(KNTI0238::kKg, 1, "40.00");
    s->SS_ValueTyped(1);
    EXPECT_EQ(marks(), "1 2 3");
    s->SS->SetText(KNTI0238::kRolls, 2, "4");
    s->SS_ValueTyped(2);
    s->SS_Click(KNTI0238::kStyleNo, 2);
    s->SS_Click(0, 3);
    EXPECT_EQ(marks(), "1 D+ D+");
    EXPECT_EQ(s->lblSEL_CNT->text() + " " + s->lblSEL_TOT->text(), "2 80.00");
    s->SS_Click(KNTI0238::kLot, 2);
    EXPECT_EQ(marks(), "1 U D+");
    s->SS->SetText(KNTI0238::kKg, 3, "21");
    s->SS_ValueTyped(3);
    EXPECT_EQ(marks(), "1 U U");
    EXPECT_EQ(s->lblSEL_CNT->text() + " " + s->lblSEL_TOT->text(), "0 0.00");
    // The defect box is a value of its own; a click in the typed cells marks nothing.
    s->SS_Click(KNTI0238::kBad, 1);
    s->SS_Click(KNTI0238::kKg, 1);
    EXPECT_EQ(marks(), "U U U");
    s->SS_Click(KNTI0238::kBad, 1);
    EXPECT_EQ(marks(), "1 U U");
    // "선택해제": the ticked rows back to what their values say.
    s->SS_Click(0, 2);
    s->SS_Click(0, 1);
    s->sbDeselect();
    EXPECT_EQ(marks(), "1 U U");
}

TEST_F(CorrectionScreen, Saves)
{
    // Nothing changed; then the note alone.
    dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"수정.삭제 확인|수정.삭제를 하시겠습니까?     ", "저장완료|저장할 내용이 없습니다.     "}));
    s->txtNOTE->setText("재검 '후'");
    dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"수정.삭제 확인|수정.삭제를 하시겠습니까?     ", "저장완료|저장을 완료 하였습니다.     "}));
    EXPECT_EQ(one("SELECT NOTE FROM MK_FAB_SALE WHERE PAPER_NO = '" + paper + "'"), "재검 '후'");

    // A line changed by another workstation after loading: rolled back, the row named.
    s->SS->SetText(KNTI0238::kRolls, 1, "5");
    s->SS_ValueTyped(1);
    s->SS_Click(0, 2);
    s->SS_Click(0, 3);
    {
        db::DbSession other(gobjConnHolder->Connection());
        ASSERT_TRUE(other.ExecuteSql("UPDATE MK_FAB_SALE_DET SET ROLL_CNT = 9 WHERE LOT_NO = 'C'"));
    }
    dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
    s->Data_Save();
    const QStringList failed = boxes();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed[1].startsWith("저장실패|3행 (LOT C): ")) << failed[1].toStdString();
    EXPECT_EQ(stored(), QStringList({paper + "|A|2|4000|0", paper + "|B|3|6000|0", paper + "|C|9|2000|0"}));
    EXPECT_EQ(marks(), "U D+ D+");

    // One "U" and two "D" after loading again.
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE_DET SET ROLL_CNT = 1 WHERE LOT_NO = 'C'"));
    dialogs.answerMessage(platform::ID_NO); // the marked lines are dropped
    dialogs.answerFinder(0, "자료찾기");
    s->Data_Query();
    boxes();
    s->SS->SetText(KNTI0238::kRolls, 1, "");
    s->SS_ValueTyped(1);
    s->SS_Click(0, 2);
    s->SS_Click(0, 3);
    dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"수정.삭제 확인|수정.삭제를 하시겠습니까?     ",
                                    "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                    "[수정] .......... 1 건\r\n[삭제] .......... 2 건"}));
    EXPECT_EQ(stored(), QStringList({paper + "|A|0|4000|0"}));
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(marks(), "1");

    // The last line cancelled: the header goes, the screen is empty in "추가".
    s->SS_Click(0, 1);
    dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
    s->Data_Save();
    boxes();
    EXPECT_EQ(count("MK_FAB_SALE", "PAPER_NO = '" + paper + "'"), 0);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->txtSALE_DATE->Text(), "");
    EXPECT_EQ(s->TXTPAPER_NO->Text() + s->CBOSALE_NAME->Text() + s->CBOSALE_CODE->Text(), "") << "nothing of the slip removed";
    EXPECT_EQ(s->SS->MaxRows(), 1);

    // Saving without a slip loaded.
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"수정.삭제 확인|수정.삭제할 데이타가 없습니다.     "}));
}

// The refusal of the date window comes before the question: one box, nothing written.
TEST_F(CorrectionScreen, DateWindowRefusedBeforeTheQuestion)
{
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE SET SALE_DATE = '2031/03/13' WHERE PAPER_NO = '" + paper + "'"));
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE_DET SET SALE_DATE = '2031/03/13' WHERE PAPER_NO = '" + paper + "'"));
    s->cFromDate->setText("2031/03/13");
    s->cToDate->setText("2031/03/13");
    dialogs.answerMessage(platform::ID_YES, "조회 확인");
    dialogs.answerFinder(0, "자료찾기");
    s->Data_Query();
    boxes();
    ASSERT_EQ(s->ModeText(), "조회");
    const QStringList before = stored();
    // Closed days stay closed: the refusal, no question, nothing written, the slip still loaded.
    s->SS->SetText(KNTI0238::kKg, 1, "41");
    s->SS_ValueTyped(1);
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"날자 오류|과거 데이터는 수정.취소할 수 없습니다.     "}));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
}

// Notes what stands when the wait panel it watches is shown, painted and hidden.
class WaitWatch : public QObject {
public:
    explicit WaitWatch(KNTI0238& screen) : s_(screen) { s_.xPanel4->installEventFilter(this); }
    ~WaitWatch() override { s_.xPanel4->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        const auto rows = [this] { return s_.SS->MaxRows(); };
        if (e->type() == QEvent::Show)
            events << QString("shown(%1 rows%2)").arg(rows()).arg(hourglassShown() ? ", hourglass" : "");
        if (e->type() == QEvent::Paint && !events.isEmpty() && !events.last().startsWith("painted")) events << "painted";
        if (e->type() == QEvent::Hide) events << QString("hidden(%1 rows%2)").arg(rows()).arg(hourglassShown() ? ", hourglass" : "");
        return false;
    }
    QStringList events;

private:
    KNTI0238& s_;
};

// The wait panel and the hourglass while the chosen slip's lines are read: shown and painted
// before the read, hidden after it, the pointer back before anything else.
TEST_F(CorrectionScreen, WaitPanelWhileTheLinesAreRead)
{
    gfrmMain->show();
    auto* panel = s->xPanel4;
    EXPECT_FALSE(panel->isVisibleTo(s));
    QStringList texts;
    for (const QLabel* l : panel->findChildren<QLabel*>()) texts << l->text();
    EXPECT_EQ(texts, QStringList({"조회중입니다.", "잠시만 기다려 주십시오.", "Haesol"}));
    dialogs.answerMessage(platform::ID_YES, "신규 확인");
    s->Data_Insert();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    {
        WaitWatch watch(*s);
        dialogs.answerFinder(0, "자료찾기");
        s->Data_Query();
        EXPECT_EQ(watch.events, QStringList({"shown(1 rows, hourglass)", "painted", "hidden(3 rows, hourglass)"}));
    }
    EXPECT_FALSE(panel->isVisibleTo(s));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(s->SS->MaxRows(), 3);
}

// The hourglass while the slip is written, none once it is done or refused. The pointer is seen
// from inside the write by a trigger of the embedded database, which calls back into the program.
TEST_F(CorrectionScreen, HourglassWhileWriting)
{
    {
        PointerProbe probe;
        probe.onWrite("MK_FAB_SALE_DET");
        s->SS->SetText(KNTI0238::kKg, 1, "41");
        s->SS_ValueTyped(1);
        dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
        s->Data_Save();
        EXPECT_EQ(boxes().size(), 2);
        if (probe.active()) { EXPECT_EQ(probe.seen(), QStringList({"hourglass"})); }
    }
    EXPECT_EQ(stored().value(0), paper + "|A|2|4100|0");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A write refused by another workstation's change: the pointer is back before the box.
    s->SS->SetText(KNTI0238::kKg, 1, "42");
    s->SS_ValueTyped(1);
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE_DET SET TOT_KG = 43 WHERE LOT_NO = 'A'"));
    dialogs.answerMessage(platform::ID_YES, "수정.삭제 확인");
    s->Data_Save();
    const QStringList failed = boxes();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed[1].startsWith("저장실패|")) << failed[1].toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SlipScreens, ConditionLookupsAndPeriod)
{
    slip({"A:2:40"});
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO, SALE_COM) VALUES ('2031/03/01', '2031030101', '0301')"));
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                     "LOT_NO) VALUES ('2031/03/01', '2031030101', '09', '0201', '0102', 'P000000002', 1, 2, 'OUT-1')"));
    using L = fabric::SaleLookup;
    const fabric::SalePanel month{true, "2031/03/01", "2031/03/31", "", "", ""};
    fabric::SalePanel room09 = month;
    room09.iptCode = "09";
    const fabric::SalePanel today{true, kSlipToday, kSlipToday, "", "", ""};
    fabric::SalePanel master{false, "", "", "", "0102", ""};
    const struct {
        const char* name;
        L lookup;
        fabric::SalePanel panel;
        QStringList rows;
    } cases[] = {
        {"period customers of a room", L::Customer, room09, {"0102|BRAVO"}},
        {"period customers", L::Customer, month, {"0101|ALPHA", "0102|BRAVO"}},
        {"today's customers", L::Customer, today, {"0101|ALPHA"}},
        {"master customers", L::Customer, master, {"0101|ALPHA", "0102|BRAVO"}},
        {"master: the customer's open styles", L::Style, master, {"P000000002|ST-TWO"}},
        {"period knitters of a room", L::Knitter, room09, {"0201|KNIT-ONE"}},
        {"period lots", L::Lot, month, {"A|A", "OUT-1|OUT-1"}},
        {"no period, no lines", L::Customer, fabric::SalePanel{true, "", "2031/03/31", "", "", ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(offered(c.lookup, c.panel), c.rows) << c.name;
    EXPECT_FALSE(fabric::fnSaleLookup(L::Lot, master).offered);

    // Outside the period mode a style needs a customer first.
    auto* s = open<KNTI0238>("KNTI0238");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->txtSUB_COM->Text(), "H.S.Tx.");
    s->chkFROM_TO->setChecked(false);
    s->txtCOM_CODE->setText("");
    s->txtSTYLE_NO->setText("ST");
    s->txtSTYLE_NO->FindRequest();
    EXPECT_EQ(boxes(), QStringList({"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "}));
    EXPECT_EQ(s->txtSTYLE_NO->Text(), "");

    // A period left empty is refused before the finder.
    s->cFromDate->setText("");
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList({"판매기간 누락|판매기간을 입력하여주십시오.     "}));
}

// Outside the period mode, Shift, Ctrl or Alt alone in the style box before a customer type
// nothing: they begin Shift+Tab back to the customer or a shortcut (Alt+X closes the screen), so
// they raise no customer-first message and keep the style typed; a letter is refused.
TEST_F(SlipScreens, KeysThatTypeNothingPassTheCorrectionStyleBox)
{
    auto* s = open<KNTI0238>("KNTI0238");
    ASSERT_NE(s, nullptr);
    s->chkFROM_TO->setChecked(false);
    s->txtCOM_CODE->setText("");
    const struct {
        int key;
        bool refused;
    } cases[] = {{vbKeyShift, false}, {vbKeyControl, false}, {vbKeyMenu, false}, {'A', true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        s->txtSTYLE_NO->setText("ST");
        boxes();
        int key = c.key;
        s->txtSTYLE_NO->KeyDown(key, 0);
        EXPECT_EQ(boxes(), c.refused ? QStringList({"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "})
                                     : QStringList());
        EXPECT_EQ(s->txtSTYLE_NO->Text(), c.refused ? "" : "ST");
    }
}

// A style chosen in the period mode without a customer, the mode then cleared: leaving the box
// looks the style up as Enter does, customer-first message first, so the style is not kept.
TEST_F(SlipScreens, LeavingTheCorrectionStyleBoxMeetsTheCustomerGate)
{
    auto* s = open<KNTI0238>("KNTI0238");
    ASSERT_NE(s, nullptr);
    s->txtCOM_CODE->setText("");
    s->txtSTYLE_NO->setText("ST-TWO");
    s->TXTPO_NO->setText("P000000002");
    s->chkFROM_TO->setChecked(false);
    boxes();
    s->txtSTYLE_NO->LostFocus();
    EXPECT_EQ(boxes(), QStringList({"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "}));
    EXPECT_EQ(s->txtSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

// Each condition finder of the correction screen as F9 opens it and as Enter opens it over a
// typed beginning that names nothing: title, shown columns, and how its search box takes keys.
TEST_F(SlipScreens, CorrectionConditionFinders)
{
    using platform::FinderInput;
    auto* s = open<KNTI0238>("KNTI0238");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->chkFROM_TO->isChecked()) << "the lot is looked up in the period mode only";
    const struct {
        const char* name;
        cText* box;
        const char* title;
        const char* f9Columns;
        FinderInput f9Input;
        const char* enterColumns;
        FinderInput enterInput;
    } cases[] = {
        {"customer", s->txtCOM_NAME, "업체 찾기 ", "업체코드 10|업체명 27", FinderInput::Latin, "업체코드 10|업체명 27",
         FinderInput::Latin},
        {"style", s->txtSTYLE_NO, "STYLE NO 찾기", "STYLE 코드 30", FinderInput::Digits, "STYLE NO 30", FinderInput::Digits},
        {"lot", s->txtLOT_NO, "LOT NO 찾기", "LOT NO 30", FinderInput::Digits, "LOT NO 30", FinderInput::Digits},
        {"knitter", s->txtSUB_COM, "편직처 찾기 ", "편직처코드 10|편직처명 27", FinderInput::Digits, "편직처코드 10|편직처명 27",
         FinderInput::Latin},
        {"partner", s->txtSALE_COM, "판매처 찾기 ", "판매처코드 10|판매처명 27", FinderInput::Latin, "판매처코드 10|판매처명 27",
         FinderInput::Latin},
        {"instructor", s->txtSALE_MAN, "판매지시자 찾기 ", "판매지시자코드 10|판매지시자명 27", FinderInput::Latin,
         "판매지시자코드 10|판매지시자명 27", FinderInput::Latin},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        dialogs.answerFinder(std::nullopt, c.title);
        c.box->FindRequest();
        ASSERT_FALSE(dialogs.shown().isEmpty()) << c.name;
        const platform::ShownDialog f9 = dialogs.shown().last();
        EXPECT_EQ(f9.title, c.title) << c.name;
        EXPECT_EQ(platform::finderColumnsText(f9), c.f9Columns) << c.name << " (F9)";
        EXPECT_EQ(int(f9.input), int(c.f9Input)) << c.name << " (F9)";

        c.box->setText("ZZ~");
        dialogs.answerFinder(std::nullopt, c.title);
        QTest::keyClick(c.box, Qt::Key_Return);
        const platform::ShownDialog enter = dialogs.shown().last();
        EXPECT_EQ(platform::finderColumnsText(enter), c.enterColumns) << c.name << " (Enter)";
        EXPECT_EQ(int(enter.input), int(c.enterInput)) << c.name << " (Enter)";
        EXPECT_EQ(c.box->Text(), "") << c.name << ": a name found nowhere is emptied";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

// A weight of more decimals than the line takes, typed into the last line and left by Enter (which
// adds a line below), is refused with its reason: no line added, the cell still holds what was
// typed for mending. It was closed by the line added, "0.001" shown as "0.00" and no word said.
TEST_F(SlipScreens, EntryRefusesAWeightOfMoreDecimalsLeftByEnterOnTheLastLine)
{
    auto* s = open<KNTI0231>("KNTI0231");
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    boxes();
    const struct {
        const char* typed;
        const char* kept; // nullptr: refused
    } cases[] = {{"0.001", nullptr}, {"1.234", nullptr}, {"0.01", "0.01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        s->SS->setMaxRows(1);
        s->SS->SetText(KNTI0231::kKg, 1, {});
        s->SS->SetActiveCell(KNTI0231::kKg, 1);
        s->SS->setFocus();
        gridtest::type(*s->SS, typed);
        gridtest::key(*s->SS, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (c.kept) {
            EXPECT_EQ(boxes(), QStringList());
            EXPECT_EQ(s->SS->MaxRows(), 2) << "Enter in the last line's weight adds a line";
            EXPECT_EQ(s->SS->GetText(KNTI0231::kKg, 1), QString::fromLatin1(c.kept));
            continue;
        }
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8("숫자 입력 오류|\"") + typed
                                       + QString::fromUtf8("\": 이 칸은 소수 2자리까지 받습니다. 입력한 숫자를 고쳐 주십시오.")});
        EXPECT_EQ(s->SS->MaxRows(), 1) << "no line added below a refused weight";
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the weight's cell stays open";
        EXPECT_EQ(editor->text(), typed);
        gridtest::key(*s->SS, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}
