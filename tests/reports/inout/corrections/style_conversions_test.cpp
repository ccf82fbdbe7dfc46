// The style conversion statement (btnYARN_CONV): for each grouping the level notice and the level
// it sets, the customer the company and division forms need, the report with every position in
// the order added; and the pages of the four reports on a small fixture worked out by hand:
//
//   customers 0002 "O'Neil Knit" (headquarters 010 "의류본부", division 012 "니트사업부") and 0003
//     "해솔"; styles P1 "ST-1" (0002, unit 010/012, buyer B1 "NIKE", staff E1 of sales team 2021
//     "영업1팀"), P2 "ST-2" (0002, same unit, buyer B2 "ADIDAS"), P3 "HS-1" (0003).
//   requested conversions: 2031/03/10 two boxes P1 Y1 to P2 Y2, 20.00 + 22.00 kg; 2031/01/15 one
//     box P2 Y2 to P1 Y1, 10.00 kg (the year's, not the month's); 2031/03/12 one box P1 Y1 to 0003
//     P3 Y1, 5.00 kg; one after the day (2031/03/25, 99.00 kg) and the receipt side of a
//     post-shipment correction (2031/03/11, 77.00 kg), both left out.
//   internal conversions: 2031/03/05 two boxes of lot L1 from the mill's own 0001 P0 "OWN-1" to 0002 P1, 12.50 kg each; one of
//     February (66.00 kg).
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/inout/report_pages.h"
#include "reports/inout/statement_panel.h"

namespace style_conversions_test {

// Called with parentheses this is an ordinary function, not the u8 literal prefix. It turns the
// source's UTF-8 bytes into a QString, so Korean text compares equal to what the panel holds.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Adds nothing to the shared fixture; the name of its own gives these tests a suite of their own.
class StyleConversionButton : public statement_panel::StatementPanel {};

// Builds a notice as the comparison sees it: the box's title and a colon, the first sentence, a
// line of blanks alone, then the second sentence. The text is compared exactly, so the number of
// blanks and the trailing spaces inside both sentences count.
QString notice(const char* first, int blanks, const char* second)
{
    return u8("조회 조건 변경: ") + u8(first) + QStringLiteral("\r\n") + QString(blanks, ' ') + QStringLiteral("\r\n") + u8(second);
}

// Each row sets up a newly opened panel, asks for the report without rendering it, and checks four
// results together: form and values, the boxes shown, the level left behind, and either the
// formulas or the refusal's flags and focus.
TEST_F(StyleConversionButton, LevelNoticeReportAndValuesByChoice)
{
    // The width of the blank line differs by grouping (66, 64, 68 and 69), so the four notices
    // cannot share one number.
    const QString customerNotice = notice("'거래처' 선택 시에는 조건구분자가 '거래처' 일때 출력 가능합니다.  ", 66,
                                          "'거래처'로 적용되어 출력 합니다.                                  ");
    const QString companyNotice = notice("'업체별' 선택 시에는 조건구분자가 '업체' 일때 출력 가능합니다.  ", 64,
                                         "'업체'로 적용되어 출력 합니다.                                  ");
    const QString divisionNotice = notice("'사업부별' 선택 시에는 조건구분자가 '사업부' 일때 출력 가능합니다.  ", 68,
                                          "'사업부'로 적용되어 출력 합니다.                                    ");
    const QString teamNotice = notice("'영업팀별' 선택 시에는 조건구분자가 'S/#세부' 일때 출력 가능합니다.  ", 69,
                                      "'S/#세부'로 적용되어 출력 합니다.                                    ");
    const QString refusal = u8("거래처 누락: 거래처를 선택하십시오.     ");
    // Returns a setter that holds its list row by value. Rows count from 0, while position 11 of
    // the statement forms carries the row plus one: row 3 is sent as "4" and row 5 as "6".
    const auto level = [](int row) { return [row](P* s) { s->CBOGUBUN_LIST->setListIndex(row); }; };
    struct Row {
        const char* what;
        std::function<void(P*)> set;
        const char* id; // "" nothing opens
        // Positions in order, parted by bars, with nothing between two bars for an empty one. The
        // statement forms take 13 positions and YARN_CONV_LOG takes 6, so trailing bars matter.
        const char* values;
        QStringList shown; // the boxes in order
        // A list row, not the value sent to the report. It is checked after a refusal too, because
        // a level changed by the notice stays changed although no report opens.
        int levelAfter;
    };
    const std::function<void(P*)> none = [](P*) {};
    // Rows that pick no optYARN_CONV rely on the panel opening on the customer grouping, which is
    // why they expect YARN_CONV_STAT_CUST.
    const Row rows[] = {
        {"거래처 at another level: the notice, the level 거래처", [&](P* s) { level(5)(s); }, "YARN_CONV_STAT_CUST",
         "2009/03/05|0002|P0001||3||1|2021|B01|D1|1||", {customerNotice}, 0},
        {"거래처 at its level: no notice, no customer needed", [&](P* s) { level(0)(s); noCustomer(s); }, "YARN_CONV_STAT_CUST",
         "2009/03/05||P0001||3||1|2021|B01|D1|1||", {}, 0},
        {"업체별 without a customer: the notice first, then the refusal",
         [&](P* s) {
             // Both conditions fail at once, which fixes their order: the level goes from 5 to 1
             // with its notice, and then the missing customer stops the report.
             level(5)(s);
             noCustomer(s);
             s->optYARN_CONV[1]->setValue(true);
         },
         "", "", {companyNotice, refusal}, 1},
        {"업체별, a code without a name: refused the same",
         [&](P* s) {
             level(1)(s);
             // The code stays in its box and just the name is emptied, so a check of the code
             // alone would let this row through. The level already fits, so the refusal is the
             // single box.
             s->txtCust_NAME->setText({});
             s->optYARN_CONV[1]->setValue(true);
         },
         "", "", {refusal}, 1},
        {"업체별", [&](P* s) { level(1)(s); s->optYARN_CONV[1]->setValue(true); }, "YARN_CONV_STAT_COM",
         "2009/03/05|0002|P0001||3||2|2021|B01|D1|2||", {}, 1},
        {"사업부별, BUYER정렬 and 거래처 팀별: the units as three digits",
         [&](P* s) {
             level(3)(s);
             s->optYARN_CONV[2]->setValue(true);
             // Together the two ticks empty position 6 and fill 12 and 13 with the units; the next
             // row, without them, has "1" in 6 and nothing in the other two.
             s->chkYARN_CONV->setValue(1);
             s->Chk_Team1->setValue(1);
         },
         "YARN_CONV_STAT_DEPT", "2009/03/05|0002|P0001||3||3|2021|B01|D1|4|012|007", {}, 3},
        {"사업부별 from another level, no ticks: position 6 \"1\", no units",
         [&](P* s) {
             level(0)(s);
             s->optYARN_CONV[2]->setValue(true);
         },
         "YARN_CONV_STAT_DEPT", "2009/03/05|0002|P0001||3|1|3|2021|B01|D1|4||", {divisionNotice}, 3},
        {"영업팀별: positions 6 and 7 empty, level S/#세부",
         [&](P* s) {
             level(0)(s);
             // This grouping shares YARN_CONV_STAT_DEPT with the division one. The values tell
             // them apart: position 7 is empty instead of "3", and the level is "6" instead of
             // "4".
             s->optYARN_CONV[3]->setValue(true);
         },
         "YARN_CONV_STAT_DEPT", "2009/03/05|0002|P0001||3|||2021|B01|D1|6||", {teamNotice}, 5},
        {"내부 with 거래처: position 6 \"1\"",
         [&](P* s) {
             level(0)(s);
             // Switches to the internal conversions, whose form has a shorter list: its sixth and
             // last position is "1" for the customer grouping and empty for the company one.
             s->optYARN_CONV1[1]->setValue(true);
         },
         "YARN_CONV_LOG", "2009/03/05|0002||3||1", {}, 0},
        {"내부 with 업체별 and no customer: refused",
         [&](P* s) {
             level(1)(s);
             noCustomer(s);
             // The internal kind does not lift the need for a customer once the company grouping
             // is chosen.
             s->optYARN_CONV1[1]->setValue(true);
             s->optYARN_CONV[1]->setValue(true);
         },
         "", "", {refusal}, 1},
        {"내부 with 업체별: position 6 empty",
         [&](P* s) {
             level(1)(s);
             s->optYARN_CONV1[1]->setValue(true);
             s->optYARN_CONV[1]->setValue(true);
         },
         "YARN_CONV_LOG", "2009/03/05|0002||3||", {}, 1},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.what);
        P* s = opened();
        ASSERT_TRUE(s);
        c.set(s);
        // Gives the focus a known place before the request, so that the check after a refusal can
        // tell whether it moved.
        s->DATNOWDate->setFocus();
        // The dialog record runs on through the rows, so the boxes of this request are those from
        // this count onwards.
        const int before = boxes();
        const auto r = s->fnRdReportRequest(s->fnStyleConversionButton());
        // A request that opens nothing is written as "-", so refused rows go through the same
        // comparison as the others.
        EXPECT_EQ(built(r), *c.id ? u8(c.id) + ' ' + numbered(c.values) : QStringLiteral("-"));
        // The texts are compared unaltered and joined in order, so a missing, extra or swapped box
        // fails here.
        EXPECT_EQ(shownAs(before, [](const QString& t) { return t; }), c.shown.join(' '));
        EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), c.levelAfter);
        if (*c.id) {
            expectDeclared("KNTQ0950", r);
            // The name is read from the box because some rows empty it. Its apostrophes are
            // doubled since the formula is itself a quoted text: O'Neil has to arrive as O''Neil.
            EXPECT_EQ(formulas(r), u8("TODAY='기준일 : 2009년 03월 05일' USER=' 홍길동' COM_NAME='") +
                                       s->txtCust_NAME->Text().replace('\'', QStringLiteral("''")) +
                                       u8("' STYLE='ST-1' T_SNAME='공장명 : 베트남 (주)해솔섬유'"));
        } else {
            // The refusal is the last box even when a notice came before it, and it carries the
            // exclamation icon, while notices carry the information one.
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
            EXPECT_EQ(s->focusWidget(), s->DATNOWDate) << "the focus stays";
        }
        // Looks at this row's boxes alone and picks the notices by title, leaving out a refusal
        // shown in the same request.
        for (int i = before; i < boxes(); ++i)
            if (dialogs.shown()[i].title == u8("조회 조건 변경")) { EXPECT_EQ(dialogs.shown()[i].flags, platform::MB_OK | platform::MB_INFORMATION); }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

// The question about daily-only items comes before the level check, so answering no must leave
// both the level and the screen as they were.
TEST_F(StyleConversionButton, TheMonthlyKindAnsweredNoEndsBeforeAnyNotice)
{
    P* s = opened();
    ASSERT_TRUE(s);
    s->Opt_MON->setValue(true);
    s->DATNOWDate->setText("2009/03");
    // Row 5 does not fit the customer grouping, so a request that went on would show the notice
    // and move the level to 0. Without this mismatch the test would prove nothing about the order.
    s->CBOGUBUN_LIST->setListIndex(5);
    // The answer has to be in place before the request, which puts the question while it runs.
    dialogs.answerMessage(platform::ID_NO, u8("일자별 조회만 가능한 항목입니다."));
    const int before = boxes();
    EXPECT_FALSE(s->fnRdReportRequest(s->fnStyleConversionButton()));
    EXPECT_EQ(boxes(), before + 1) << "only the question";
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    s->Data_Exit();
}

class StyleConversionPages : public financetest::PanelTest {
public:
    // The constructor runs anew for each test of the suite, so every test starts from these rows.
    StyleConversionPages()
    {
        // The P_ columns are the side given up and the C_ columns the side received. B01 has an
        // empty C_PAPER_NO and B02 a NULL one, and both must count: 20 + 22 = 42.00, while B06
        // with a number stays out. P2 has no staff member, which gives the team page its
        // unassigned group.
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', '해솔', 'Y', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '010', '의류본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '010', '012', '니트사업부')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', '박영업', '2021')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'ADIDAS')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'CM30/1 WHITE'), ('Y2', 'CM40/1 BLACK')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, EMP_CODE, DEPT_CODE, PART_CODE) VALUES "
            "('0002', 'P1', 'ST-1', 'B1', 'E1', '010', '012'), ('0002', 'P2', 'ST-2', 'B2', '', '010', '012'), "
            "('0003', 'P3', 'HS-1', '', '', '', ''), ('0001', 'P0', 'OWN-1', '', '', '', '')",
            "INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, C_PO_NO, C_COM_CODE, C_YARN_CODE, "
            "C_WS_SERL, LOT_NO, BRAND, YARN_KG, C_PAPER_NO) VALUES "
            "('B01', '2031/03/10', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L1', 'BR', 20, ''), "
            "('B02', '2031/03/10', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L1', 'BR', 22, NULL), "
            "('B03', '2031/01/15', 'P2', '0002', 'Y2', 1, 'P1', '0002', 'Y1', 1, 'L2', 'BR', 10, ''), "
            "('B04', '2031/03/12', 'P1', '0002', 'Y1', 1, 'P3', '0003', 'Y1', 1, 'L1', 'BR', 5, ''), "
            "('B05', '2031/03/25', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L1', 'BR', 99, ''), "
            "('B06', '2031/03/11', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L1', 'BR', 77, 'T0001')",
            "INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, C_PO_NO, C_COM_CODE, "
            "C_YARN_CODE, C_WS_SERL, LOT_NO, BRAND, YARN_KG) VALUES "
            "('B11', '2031/03/05', 'P0', '0001', 'Y1', 1, 'P1', '0002', 'Y1', 1, 'L1', 'BR', 12.5), "
            "('B12', '2031/03/05', 'P0', '0001', 'Y1', 1, 'P1', '0002', 'Y1', 1, 'L1', 'BR', 12.5), "
            "('B13', '2031/02/20', 'P0', '0001', 'Y1', 1, 'P1', '0002', 'Y1', 1, 'L1', 'BR', 66)",
        });
    }
};

TEST_F(StyleConversionPages, TheFourFormsOnTheFixture)
{
    // Fills the 13 positions of the statement forms: customer in 2, line choice in 6, grouping in
    // 7 and level in 11, the rest fixed.
    const auto stat = [](const char* customer, const char* lines, const char* grouping, const char* level) {
        // The day lies between the conversions of 03/12 and 03/25, so the month's sums take in the
        // first and leave out the second.
        return QStringList{"2031/03/22", customer, "", "", "3", lines, grouping, "", "", "", level, "", ""};
    };
    // Each entry gives the form, the name of its page, the values, the texts that must appear and
    // those that must not. Two forms come twice with different values, hence the separate page
    // names. The last entry asks for 0003, which has no internal conversion, so it checks absent
    // texts alone.
    report_pages::fnExpectPages({
        // 0002: out 3 boxes 47.00 in the month, 4 boxes 57.00 in the year; in 2 / 42.00 and 3 / 52.00;
        // 0003 in 1 box 5.00; in all 47.00 out and in in the month
        {"YARN_CONV_STAT_CUST", "YARN_CONV_STAT_CUST", stat("", "", "1", "1"),
         {"O'Neil Knit", "해솔", "47.00", "57.00", "42.00", "52.00", "5.00", "보고자 : 홍길동"}, {"99.00", "77.00"}},
        // 0002's pairs: P1 Y1 to P2 Y2 2 boxes 42.00; P2 to P1 only in the year, 10.00; P1 to 0003's P3 5.00
        {"YARN_CONV_STAT_COM", "YARN_CONV_STAT_COM", stat("0002", "", "2", "2"), {"ST-1", "ST-2", "HS-1", "42.00", "10.00", "5.00", "57.00"},
         {"99.00"}},
        {"YARN_CONV_STAT_DEPT", "YARN_CONV_STAT_DEPT", stat("0002", "1", "3", "4"), {"의류본부 계", "니트사업부 계", "NIKE", "ADIDAS", "47.00"},
         {"HS-1", "영업1팀"}},
        {"YARN_CONV_STAT_DEPT", "YARN_CONV_STAT_DEPT_TEAM", stat("", "", "", "6"), {"영업1팀 계", "(미지정) 계", "해솔 계", "ST-1", "HS-1"}, {"의류본부"}},
        {"YARN_CONV_LOG", "YARN_CONV_LOG", {"2031/03/22", "", "", "3", "", "1"}, {"2031/03/05", "OWN-1", "ST-1", "L1", "25.00"},
         {"66.00"}},
        {"YARN_CONV_LOG", "YARN_CONV_LOG_CUST", {"2031/03/22", "0003", "", "3", "", ""}, {}, {"OWN-1", "25.00"}},
    });
}

} // namespace style_conversions_test
