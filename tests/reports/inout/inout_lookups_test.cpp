// The receipts-and-disbursements panel's look-ups on a small fixture: the styles the movement
// condition offers (a receipt in the period, one before it, last month's billing below and at its
// order, January's month before), the customer with its organisation lists under another
// customer and the same one, the buyer and its team, the sales person, the sample receipt finder
// and the yarn kind with its count and mix ratio.
#include <QPalette>
#include <QString>
#include <QWidget>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "reports/panel_test.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/inout_lookups.h"

namespace inout_lookups {

using namespace financetest;

QString u8(const char* s) { return QString::fromUtf8(s); }

// The panel's condition boxes on a bare window.
struct Boxes {
    QWidget host;
    cText *custCode = box(), *custName = box(), *deptCode = box();
    ComboBox *dept = new ComboBox(&host), *part = new ComboBox(&host), *team = new ComboBox(&host);
    cText *buyCode = box(), *buyName = box(), *divCode = box(), *divName = box(), *saleCode = box(), *saleName = box();
    cText *styleNo = box(), *poNo = box();
    CheckBox *representative = new CheckBox(&host), *all = new CheckBox(&host);
    cText *smpShort = box(), *smpNo = box(), *smpStyle = box();
    cText *yarnGroupName = box(), *yarnGroupCode = box(), *thickName = box(), *thickCode = box(), *ratioName = box(), *ratioCode = box();
    ComboBox *gradeName = new ComboBox(&host), *gradeCode = new ComboBox(&host);
    QString from = QStringLiteral("2008/03/01"), to = QStringLiteral("2008/03/31"), date = QStringLiteral("2008/03/14");
    bool monthly = true;
    int periodReads = 0;
    cText* box() { return new cText(&host); }
    reports::InoutConditionBoxes conditions(db::DbSession& db)
    {
        return {db,        *custCode, *custName, *deptCode, *dept,     *part,          *team,          *buyCode,   *buyName,   *divCode,
                *divName,  *saleCode, *saleName, *styleNo,  *poNo,     *representative, *all,          *smpShort,  *smpNo,     *smpStyle,
                *yarnGroupName, *yarnGroupCode, *thickName, *thickCode, *ratioName, *ratioCode, *gradeName, *gradeCode,
                [this] { return from; }, [this] { return to; }, [this] { return date; }, [this] { return monthly; },
                [this] { ++periodReads; }};
    }
};

class InoutLookupsTest : public PanelTest {
public:
    InoutLookupsTest()
    {
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'Beta', 'Y', 'Y'), ('0005', 'Twin', 'Y', 'Y'), "
            "('0006', 'Twin', 'Y', 'Y'), ('0007', 'O''Neil', 'Y', 'Y'), ('0003', 'Alpine', 'N', 'Y')",
            // Alpha: two headquarters, the one coded 007 with a division and its team; Beta none
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부'), "
            "('0001', '002', '001', '내수사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'ADIDAS')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'RUN')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김편직', '0', '3011'), ('W2', '김영업', '0', '2021'), "
            "('W3', '김퇴사', '1', '2022'), ('W4', '이영업', '0', '2023')",
            // Alpha's styles: P1 received in March, P2 received in February and idle since, P3 billed
            // in February below its order, P4 billed at its order, P5 holding yarn at the end of 2007
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'P1', 'ST-100', 'N'), ('0001', 'P2', 'ST-200', 'N'), "
            "('0001', 'P3', 'ST-300', 'N'), ('0001', 'P4', 'ST-400', 'Y'), ('0001', 'P5', 'ST-500', 'N'), ('0002', 'P6', 'ST-100', 'N'), "
            "('0001', 'P7', 'ST-700', 'N'), ('0001', 'P8', 'ST-800', 'N')",
            // P7's worksheet changed late on the last day of March, P8's as April began (times as the
            // program writes them)
            "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, INS_DATE) VALUES "
            "('P7', '0001', 1, 1, 1, '2008-03-31 23:59:59.997'), ('P8', '0001', 1, 1, 1, '2008-04-01 00:00:00.000')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, COM_CODE, PO_NO) VALUES ('I1', '2008/03/05', '0001', 'P1'), "
            "('I2', '2008/02/10', '0001', 'P2'), ('I3', '2008/03/06', '0002', 'P6')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('P3', '0001', 1, 1, 100), ('P4', '0001', 1, 1, 100)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG) VALUES ('2008/02', '0001', 'P3', 1, 1, 50), "
            "('2008/02', '0001', 'P4', 1, 1, 100)",
            "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2007/12', '0001', 'P5', 'Y1', 5)",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'P1', 'Y'), ('0001', 'P2', 'N')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO) VALUES "
            "('Y1', '1', 'CM 30', 'COTTON', '30/1', '100'), ('Y2', '1', 'CM 40', 'COTTON', '40/1', '100'), "
            "('Y3', '4', 'SP 20', 'SPAN', '20/1', '95/5'), ('Y4', '2', 'TC 20', 'TC', '20/1', '65/35')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0001', 'Y1'), ('P3', '0001', 'Y3')",
            // a second receipt of Alpha knitted by a partner without a customer row, one of Beta
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, SUB_COM, STYLE_NO) VALUES ('SM08.0002.02.001-0001.001.1.001', '0001', '0099', 'SMP-2'), "
            "('SM08.0003.02.001-0001.001.1.001', '0002', NULL, 'SMP-3')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        for (const char* g : {"", "R/W", "선염", "멜란지", "SP"}) p.gradeName->AddItem(u8(g));
        for (const char* g : {"", "1", "2", "3", "4"}) p.gradeCode->AddItem(u8(g));
        l = std::make_unique<reports::InoutLookups>(p.conditions(session()));
    }
    // the three lists: "entries / chosen index, enabled" each
    QString lists() const
    {
        QStringList out;
        for (ComboBox* c : {p.dept, p.part, p.team})
            out << entries(c).join(',') + '/' + QString::number(c->ListIndex()) + (c->isEnabled() ? "" : "off");
        return out.join(" | ");
    }
    QStringList offered(const reports::StyleFindInput& in)
    {
        const QString sql = in.representative ? QStringLiteral("SELECT A.MPO_NO FROM MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE "
                                                               "AND A.MPO_NO = B.PO_NO WHERE ")
                                              : QStringLiteral("SELECT PO_NO FROM MK_JSTYLE a WHERE ");
        return rows(sql + reports::fnInoutStyleWhere(in) + QStringLiteral(" ORDER BY 1"));
    }

    Boxes p;
    std::unique_ptr<reports::InoutLookups> l;
};

TEST_F(InoutLookupsTest, StyleConditionOffersTheStylesThatMoved)
{
    using In = reports::StyleFindInput;
    const QString march[] = {"2008/03/01", "2008/03/31", "2008/03/14"};
    struct Case {
        const char* what;
        In in;
        const char* offered;
    };
    const Case cases[] = {
        {"no customer: nothing", {"", false, false, march[0], march[1], march[2]}, ""},
        {"전체: every style of the customer", {"0001", false, true, march[0], march[1], march[2]}, "P1,P2,P3,P4,P5,P7,P8,S1"},
        {"March: the receipt in the period, last month's billing below the order, the worksheet changed on the last day; not the "
         "February receipt, P4 billed at its order, nor P8 changed in April",
         {"0001", false, false, march[0], march[1], march[2]},
         "P1,P3,P7"},
        {"January: the month before is December 2007", {"0001", false, false, "2008/01/01", "2008/01/31", "2008/01/20"}, "P5"},
        {"the other customer's receipt", {"0002", false, false, march[0], march[1], march[2]}, "P6"},
        {"representative styles in use", {"0001", true, false, march[0], march[1], march[2]}, "P1"},
        {"representative styles, 전체", {"0001", true, true, march[0], march[1], march[2]}, "P1,P2"},
        {"a quote in the customer breaks nothing", {"0'1", false, false, march[0], march[1], march[2]}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(offered(c.in).join(','), QString::fromUtf8(c.offered));
    }
}

TEST_F(InoutLookupsTest, StyleConditionTextForOneCustomerAndMonth)
{
    const char* expected =
        "a.COM_CODE = '0001' AND PO_NO IN ( \r\n"
        "   SELECT PO_NO FROM MK_YARN_IPHA_MAIN \r\n"
        "   WHERE COM_CODE = '0001' \r\n"
        "     AND IPHA_DATE BETWEEN '2008/03/01' AND '2008/03/31' \r\n"
        "   UNION \r\n"
        "   SELECT C_PO_NO AS PO_NO FROM MK_SYARN_CONV \r\n"
        "   WHERE C_COM_CODE = '0001' \r\n"
        "     AND CHANGE_DATE BETWEEN '2008/03/01' AND '2008/03/31' \r\n"
        "   UNION \r\n"
        "   SELECT P_PO_NO AS PO_NO FROM MK_SYARN_CONV \r\n"
        "   WHERE P_COM_CODE = '0001' \r\n"
        "     AND CHANGE_DATE BETWEEN '2008/03/01' AND '2008/03/31' \r\n"
        "   UNION \r\n"
        "   SELECT PO_NO FROM MK_CHULHA_LOT  \r\n"
        "   WHERE COM_CODE = '0001' \r\n"
        "     AND CHULHA_DATE BETWEEN '2008/03/01' AND '2008/03/31' \r\n"
        "   UNION \r\n"
        "   SELECT PO_NO FROM MK_BANSONG  \r\n"
        "   WHERE COM_CODE = '0001' \r\n"
        "     AND BANSONG_DATE BETWEEN '2008/03/01' AND '2008/03/31' \r\n"
        "   UNION \r\n"
        "   SELECT PO_NO FROM MK_MONTH_YARN \r\n"
        "   WHERE YYYYMM = '2008/02' \r\n"
        "     AND COM_CODE = '0001' \r\n"
        "     AND WOLMAL_KG <> 0 \r\n"
        "   UNION \r\n"
        "   SELECT PO_NO FROM MK_WS_CHANGE_SUB \r\n"
        "   WHERE INS_DATE >= CONVERT(DATETIME, '2008/03/01') AND INS_DATE < CONVERT(DATETIME, '2008/04/01') \r\n"
        "     AND COM_CODE = '0001' \r\n"
        "   UNION \r\n"
        "   SELECT PO_NO FROM MK_MONTH_SAMPLE \r\n"
        "   WHERE YYYYMM = '2008/03' \r\n"
        "     AND COM_CODE = '0001' AND SAMPLE_KG <> 0 \r\n"
        "   UNION \r\n"
        "   SELECT A.PO_NO FROM MK_MONTH_ASK A INNER JOIN MK_WS_STYLE B \r\n"
        "   ON A.PO_NO = B.PO_NO AND A.COM_CODE = B.COM_CODE \r\n"
        "     AND A.WS_SERL = B.WS_SERL AND A.STEP = B.STEP \r\n"
        "   WHERE A.COM_CODE = '0001' \r\n"
        "     AND  YYYYMM = '2008/02' \r\n"
        "   GROUP BY A.PO_NO \r\n"
        "   Having SUM(IsNull(A.ASK_KG, 0)) < SUM(IsNull(ORDER_QTY, 0)) \r\n"
        " )\r\n";
    EXPECT_EQ(reports::fnInoutStyleWhere({"0001", false, false, "2008/03/01", "2008/03/31", "2008/03/14"}), QString::fromUtf8(expected));
    EXPECT_EQ(reports::fnInoutStyleWhere({" 0001 ", true, false, {}, {}, {}}), QStringLiteral("a.COM_CODE = '0001' AND USE_YN = 'Y' "));
}

// One panel walked through the customer's look-ups: each step, then the code, the hidden
// headquarters box, the three lists and the finders shown.
TEST_F(InoutLookupsTest, CustomerAndItsOrganisationLists)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* code;
        const char* lists; // "" = not compared
        int finders;
    };
    const auto leave = [this](const char* name) {
        return [this, name] {
            p.custName->setText(u8(name));
            p.custName->LostFocus();
        };
    };
    const auto choose = [](ComboBox* c, int i) { return [c, i] { c->setListIndex(i); }; };
    const Step steps[] = {
        {"leaving with an exact name: no finder", leave("Alpha"), "0001", "", 0},
        {"the headquarters by name, none chosen; the lower lists empty", [] {}, "0001",
         "사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | /-1 | /-1", 0},
        {"headquarters 7: its division, read under \"007\"", choose(p.dept, 2), "0001",
         "사업본부 전체=999,가먼트본부=2,니트본부=7/2 | 사업부 전체=999,수출사업부=4/-1 | /-1", 0},
        {"the division: its team, the empty entry first", choose(p.part, 1), "0001",
         "사업본부 전체=999,가먼트본부=2,니트본부=7/2 | 사업부 전체=999,수출사업부=4/1 | =999,1팀=12/-1", 0},
        {"the same customer confirmed: every list and choice kept", leave("Alpha"), "0001",
         "사업본부 전체=999,가먼트본부=2,니트본부=7/2 | 사업부 전체=999,수출사업부=4/1 | =999,1팀=12/-1", 0},
        {"사업본부 전체: the two lower lists off, the team keeps its items", choose(p.dept, 0), "0001",
         "사업본부 전체=999,가먼트본부=2,니트본부=7/0 | 사업부 전체=999/-1off | =999,1팀=12/-1off", 0},
        {"no entry chosen (a reset): the divisions offered again, nothing read, both lists on", choose(p.dept, -1), "0001",
         "사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | 사업부 전체=999/-1 | =999,1팀=12/-1", 0},
        {"another customer: division and team emptied", leave("Beta"), "0002", "사업본부 전체=999/-1 | /-1 | /-1", 0},
        {"several exact names: the first, no finder", leave("Twin"), "0005", "사업본부 전체=999/-1 | /-1 | /-1", 0},
        {"a quote in the name finds its customer", leave("O'Neil"), "0007", "", 0},
        {"an empty name: code, headquarters box and all three lists emptied", leave(""), "", "/-1 | /-1 | /-1", 0},
    };
    p.deptCode->setText(QStringLiteral("X"));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = boxes();
        s.act();
        EXPECT_EQ(boxes() - before, s.finders);
        EXPECT_EQ(p.custCode->Text(), u8(s.code));
        if (*s.lists) { EXPECT_EQ(lists(), u8(s.lists)); }
    }
    EXPECT_EQ(p.deptCode->Text(), QString());

    // F9 closed without a choice: the lists emptied and the headquarters read for the code in the box
    p.custCode->setText(QStringLiteral("0001"));
    p.custName->setText(QStringLiteral("Alpha"));
    p.dept->setListIndex(2);
    dialogs.answerFinder(std::nullopt);
    key(p.custName, vbKeyF9);
    EXPECT_EQ(finder().section('|', 0, 0), u8("거래처 찾기 "));
    EXPECT_EQ(lists(), u8("사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | /-1 | /-1"));
    // a name none has: the finder of the beginnings, closed empty; the name emptied, "사업본부 전체" alone
    dialogs.answerFinder(std::nullopt);
    enter(p.custName, QStringLiteral("Zeta"));
    EXPECT_EQ(finder(), u8("거래처 찾기 |"));
    EXPECT_EQ(p.custCode->Text() + '/' + p.custName->Text(), QStringLiteral("/"));
    EXPECT_EQ(entries(p.dept).join(','), u8("사업본부 전체=999"));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    // the style belongs to its customer: kept while the same one is confirmed, emptied by another
    const auto leaveWith = [this](const char* name) {
        p.custName->setText(QString::fromLatin1(name));
        p.custName->LostFocus();
        return p.styleNo->Text() + '/' + p.poNo->Text();
    };
    leaveWith("Alpha");
    p.styleNo->setText(QStringLiteral("ST-100"));
    p.poNo->setText(QStringLiteral("P1"));
    EXPECT_EQ(leaveWith("Alpha"), QStringLiteral("ST-100/P1"));
    EXPECT_EQ(leaveWith("Beta"), QStringLiteral("/"));

    // the monthly period follows every change of the code, the daily one none
    for (const bool monthly : {false, true}) {
        p.monthly = monthly;
        p.periodReads = 0;
        for (const char* code : {"0002", "", "0001"}) p.custCode->setText(QString::fromLatin1(code));
        EXPECT_EQ(p.periodReads, monthly ? 3 : 0);
    }
}

// Each pair of the buyer, its team and the sales person: what is typed, how the box is left, the
// finder it opens and its answer, and the two boxes afterwards.
TEST_F(InoutLookupsTest, BuyerTeamAndSalesPerson)
{
    enum How { Enter, Leave, F9 };
    struct Case {
        const char* what;
        cText* name;
        cText* code;
        const char* typed;
        How how;
        const char* answer; // nullptr: no finder; "": closed empty; else the code chosen
        const char* finder; // "title|codes offered"
        const char* after;  // code/name
    };
    const Case cases[] = {
        {"buyer team without a buyer: an empty finder, the name emptied", p.divName, p.divCode, "RUN", Enter, "", "바이어 팀 찾기|", "/"},
        {"buyer, exact", p.buyName, p.buyCode, "NIKE", Leave, nullptr, "", "B1/NIKE"},
        {"the team under it", p.divName, p.divCode, "RUN", Enter, nullptr, "", "D1/RUN"},
        {"another buyer empties the team", p.buyName, p.buyCode, "ADIDAS", Enter, nullptr, "", "B2/ADIDAS"},
        {"sales, an empty Enter: every in-service person of the 202 teams", p.saleName, p.saleCode, "", Enter, "W4",
         "담당자 찾기 |W2,W4", "W4/이영업"},
        {"sales, leaving with the code standing looks nothing up", p.saleName, p.saleCode, "이영업", Leave, nullptr, "", "W4/이영업"},
        {"sales, a name none has stays, with no code", p.saleName, p.saleCode, "Nobody", Enter, "", "담당자 찾기 |", "/Nobody"},
        {"sales, leaving with a typed name and no code looks it up", p.saleName, p.saleCode, "김영업", Leave, nullptr, "", "W2/김영업"},
        {"sales, F9 over the fixed condition", p.saleName, p.saleCode, "x", F9, "", "담당자 찾기 |W2,W4", "/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = boxes();
        answerFinder(c.answer);
        c.name->setText(u8(c.typed));
        if (c.how == Leave) c.name->LostFocus();
        else key(c.name, c.how == F9 ? vbKeyF9 : vbKeyReturn);
        EXPECT_EQ(boxes() - before, c.answer ? 1 : 0);
        if (c.answer) { EXPECT_EQ(finder(), u8(c.finder)); }
        EXPECT_EQ(c.code->Text() + '/' + c.name->Text(), u8(c.after));
        if (c.code == p.buyCode && c.after[1] == '2') { EXPECT_EQ(p.divCode->Text() + p.divName->Text(), QString()); }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
    // any key typed into the sales name empties its code at once
    p.saleCode->setText(QStringLiteral("W2"));
    key(p.saleName, 'A');
    EXPECT_EQ(p.saleCode->Text(), QString());
}

TEST_F(InoutLookupsTest, SampleReceiptFinder)
{
    // without a customer: the message, the focus to the customer, no finder
    key(p.smpShort, vbKeyF9);
    EXPECT_EQ(lastBox(), u8("거래처 입력: 거래처를 입력하세요!"));
    p.custCode->setText(QStringLiteral("000"));
    struct Case {
        const char* what;
        const char* typed;
        const char* offered; // short number and knitter of each row
    };
    const Case cases[] = {
        {"every receipt of the customers whose code begins with 000", "", "08-1-0001 Alpha,08-1-0002 베트남해솔비나,08-1-0003 Alpha"},
        {"a beginning of the short number", "08-1-0002", "08-1-0002 베트남해솔비나"},
        {"a quote breaks nothing", "0'8", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.answerFinder(std::nullopt);
        p.smpShort->setText(u8(c.typed));
        key(p.smpShort, vbKeyF9);
        QStringList rows;
        for (const QStringList& r : dialogs.shown().back().rows) rows << r.value(3).trimmed() + ' ' + r.value(6).trimmed(); // the shown columns: short number 4th, knitter 7th
        EXPECT_EQ(rows.join(','), u8(c.offered));
        EXPECT_EQ(dialogs.shown().back().title, u8("자료찾기"));
    }
    // a choice fills the three boxes; a cancel keeps every box
    p.custCode->setText(QStringLiteral("0001"));
    dialogs.answerFinder(1);
    enter(p.smpShort, QStringLiteral("08-1"));
    EXPECT_EQ(p.smpShort->Text() + '|' + p.smpNo->Text() + '|' + p.smpStyle->Text(),
              QStringLiteral("08-1-0002|SM08.0002.02.001-0001.001.1.001|SMP-2"));
    dialogs.answerFinder(std::nullopt);
    key(p.smpStyle, vbKeyReturn);
    EXPECT_EQ(p.smpShort->Text() + '|' + p.smpNo->Text() + '|' + p.smpStyle->Text(),
              QStringLiteral("08-1-0002|SM08.0002.02.001-0001.001.1.001|SMP-2"));
    // typing over the short number or the style drops the full number; Enter in a blank box too
    for (cText* typed : {p.smpShort, p.smpStyle, static_cast<cText*>(nullptr)}) {
        p.smpNo->setText(kSample);
        if (typed) key(typed, '1');
        else enter(p.smpShort, QStringLiteral("  "));
        EXPECT_EQ(p.smpNo->Text(), QString());
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(InoutLookupsTest, YarnKindCountAndMixRatio)
{
    struct Case {
        const char* what;
        const char* customer;
        int grade;
        const char* offered;
    };
    const Case cases[] = {
        {"every yarn kind", "", 0, "COTTON,SPAN,TC"},
        {"grade SP: only grade 4", "", 4, "SPAN"},
        {"a customer: the yarns of its styles", "0001", 0, "COTTON,SPAN"},
        {"another customer without style yarns: none", "0002", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.custCode->setText(QString::fromLatin1(c.customer));
        p.gradeName->setListIndex(c.grade);
        p.gradeCode->setListIndex(c.grade);
        dialogs.answerFinder(std::nullopt);
        key(p.yarnGroupName, vbKeyF9);
        QStringList kinds;
        for (const QStringList& r : dialogs.shown().back().rows) kinds << r.value(0).trimmed();
        kinds.removeDuplicates();
        kinds.sort();
        EXPECT_EQ(kinds.join(','), QString::fromLatin1(c.offered));
    }
    p.custCode->setText({});
    p.gradeName->setListIndex(0);
    p.gradeCode->setListIndex(0);

    // without a confirmed kind any key in the count or the mix ratio asks for it; Tab passes
    for (auto [name, code] : {std::pair{p.thickName, p.thickCode}, std::pair{p.ratioName, p.ratioCode}}) {
        const int before = boxes();
        name->setText(QStringLiteral("3"));
        code->setText(QStringLiteral("30/1"));
        key(name, vbKeyTab);
        EXPECT_EQ(boxes(), before);
        key(name, '3');
        EXPECT_EQ(lastBox(), u8("사종 누락: 사종을 선택하여주십시오.     "));
        EXPECT_EQ(name->Text() + code->Text(), QString());
    }
    // under a kind: the count found by the whole value, the mix ratio by its beginning
    enter(p.yarnGroupName, QStringLiteral("COTTON"));
    EXPECT_EQ(p.yarnGroupCode->Text(), QStringLiteral("COTTON"));
    // the counts and the mix ratios read one condition: the base one under the confirmed kind
    EXPECT_EQ(l->fnYarn_ThickWhere(), l->fnYarn_Where() + QStringLiteral(" AND YARN_GROUP_NAME = 'COTTON' \r\n"));
    EXPECT_EQ(l->fnYarn_RatioWhere(), l->fnYarn_ThickWhere());
    enter(p.thickName, QStringLiteral("40/1"));
    EXPECT_EQ(p.thickCode->Text(), QStringLiteral("40/1"));
    dialogs.answerFinderByCode(QStringLiteral("100"));
    enter(p.ratioName, QStringLiteral("10"));
    EXPECT_EQ(finder(), u8("혼합율 찾기|100"));
    EXPECT_EQ(p.ratioCode->Text(), QStringLiteral("100"));
    // Enter on an empty kind empties it alone
    enter(p.yarnGroupName, QString());
    EXPECT_EQ(p.yarnGroupCode->Text() + '|' + p.thickCode->Text() + '|' + p.ratioCode->Text(), QStringLiteral("|40/1|100"));
    // a kind none has: its finder, closed empty, the box emptied
    dialogs.answerFinder(std::nullopt);
    enter(p.yarnGroupName, QStringLiteral("WOOL"));
    EXPECT_EQ(finder(), u8("사종 찾기|"));
    EXPECT_EQ(p.yarnGroupName->Text(), QString());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The look-ups on the panel itself: the customer fills its headquarters, the style finder narrows
// to the moved styles in the monthly view only, the work kind reaches the sample boxes and the
// work order button.
TEST_F(InoutLookupsTest, OnThePanel)
{
    gsUserCode = QStringLiteral("K7");
    shell().grant("KNTQ0950", "1111");
    auto* s = qobject_cast<KNTQ0950*>(fnScreenLoad("KNTQ0950"));
    ASSERT_NE(s, nullptr);
    enter(s->txtCust_NAME, QStringLiteral("Alpha"));
    EXPECT_EQ(s->TxtCust_CODE->Text(), QStringLiteral("0001"));
    EXPECT_EQ(entries(s->cboDEPT_NAME).join(','), u8("사업본부 전체=999,가먼트본부=2,니트본부=7"));
    for (const bool monthly : {true, false}) {
        SCOPED_TRACE(monthly ? "monthly" : "daily");
        (monthly ? s->Opt_MON : s->Opt_DAY)->setValue(true);
        dialogs.answerFinder(std::nullopt);
        key(s->TXTSTYLE_NO, vbKeyF9);
        QStringList offered = finder().section('|', 1).split(',');
        offered.sort(); // two customers' styles share a number
        EXPECT_EQ(offered.join(','), monthly ? u8("P1,P3,P7") : u8("P1,P2,P3,P4,P5,P6,P7,P8,S1"));
    }
    struct Kind {
        OptionButton* option;
        bool sample, workOrder;
    };
    for (const Kind& k : {Kind{s->OPTS, true, true}, Kind{s->OPTA, false, false}, Kind{s->OPTR, false, true}}) {
        k.option->setValue(true);
        EXPECT_EQ(s->TXTSMP_NO1->isEnabled(), k.sample);
        EXPECT_EQ(s->TxtSmp_Style->isEnabled(), k.sample);
        EXPECT_EQ(s->lTitle_Smp->isEnabled(), k.sample);
        EXPECT_EQ(s->BTNKNTQ0111->isEnabled(), k.workOrder);
        // white when open, light grey when closed; the label black or grey
        EXPECT_TRUE(s->TXTSMP_NO1->styleSheet().contains(k.sample ? "#FFFFFF" : "#E0E0E0"));
        EXPECT_EQ(s->lTitle_Ord->palette().color(QPalette::WindowText), k.sample ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
    }
    dialogs.answerFinder(0);
    key(s->TXTSMP_NO1, vbKeyF9);
    EXPECT_EQ(s->TXTSMP_NO->Text(), kSample);
    // New: the customer emptied, and its lists with it
    s->cboDEPT_NAME->setListIndex(2);
    s->Data_Insert();
    EXPECT_EQ(s->TxtCust_CODE->Text(), QString());
    EXPECT_EQ(s->cboDEPT_NAME->ListCount() + s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace inout_lookups
