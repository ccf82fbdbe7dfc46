// The production report panel's look-ups: exact names without a finder, the narrowed finders and
// what a finder closed empty leaves, the customer's organisation lists under another customer,
// the style modes, the count under its yarn kind, the lot as typed or among the produced rolls of
// a machine range, and the yarn classification of one or two production standards.
#include <QString>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "reports/panel_test.h"
#include "reports/production/KNTQ0930.h"

namespace kntq0930_lookups {

using namespace financetest;

QString u8(const char* s) { return QString::fromUtf8(s); }

class Kntq0930Lookups : public PanelTest {
public:
    using P = KNTQ0930;
    Kntq0930Lookups()
    {
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'Beta', 'Y', 'Y'), ('0003', 'Alpine', 'N', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, IPGO_COM, PASS_COM, TRANS_GUBUN) VALUES ('0101', '대한방적', 'Y', 'N', 'Y'), "
            "('0102', '대성', 'N', 'Y', 'Y'), ('0103', '대진', 'Y', 'N', 'N'), ('0104', '한대', 'Y', 'N', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부'), "
            "('0002', '001', '베타본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부'), "
            "('0002', '001', '004', '베타사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김편직', '0', '3011'), ('W2', '김영업', '0', '2021'), "
            "('W3', '김퇴사', '1', '3012')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'P1', 'ST-100', 'N'), ('0001', 'P2', 'ST-200', 'Y'), "
            "('0001', 'P3', 'ST-300', 'N'), ('0002', 'P4', 'ST-100', 'N')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'P1', 'Y')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_NAME1) VALUES ('HTX01', '싱글', 1, '환편'), ('HTX02', '더블', 2, '환편')",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('HTX01', '01', '싱글저지'), ('HTX01', '02', '피케'), ('HTX02', '01', '더블')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('HTX01', '01', '001', '기본')",
            "INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) VALUES "
            "('HTX01', '01', '001', '면', 2640, 20, 1, 20, 0), ('HTX01', '01', '001', '폴리', 2640, 20, 1, 20, 0), "
            "('HTX01', '01', '001', '폴리', 2280, 20, 1, 20, 0)",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES ('Y1', '1', 'CM 30', 'COTTON', '30/1'), "
            "('Y2', '1', 'CM 40', 'COTTON', '40/1'), ('Y3', '2', 'TC 20', 'TC', '20/1')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0001', 'Y1')",
            // one section whose machines are named by numbers but one; a roll of each on the day
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, DEPT_CODE, DEPT_NAME) VALUES ('F1', '편직1과', '1', '생산1부')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M1', '12', 'F1', 'Y'), ('M2', '3', 'F1', 'Y'), "
            "('M3', 'A1', 'F1', 'Y'), ('M4', '7', 'F1', 'Y'), ('M5', '20', 'F1', 'Y')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO) VALUES "
            "('2008/03/14', 'M1', '1', 1, '0001', 'P1'), ('2008/03/14', 'M2', '1', 1, '0001', 'P1'), ('2008/03/14', 'M3', '1', 1, '0001', 'P1'), "
            "('2008/03/14', 'M4', '1', 1, '0001', 'P1'), ('2008/03/14', 'M5', '1', 1, '0001', 'P1')",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO) VALUES "
            "('2008/03/14', 'M1', 1, '1', 'R1', 'L12'), ('2008/03/14', 'M2', 1, '1', 'R2', 'L3'), ('2008/03/14', 'M3', 1, '1', 'R3', 'LA1'), "
            "('2008/03/14', 'M4', 1, '1', 'R4', 'L7'), ('2008/03/14', 'M5', 1, '1', 'R5', 'L20'), ('2008/03/13', 'M2', 1, '1', 'R6', 'L3X')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    P* open()
    {
        gsUserCode = QStringLiteral("K7");
        shell().grant("KNTQ0930", "1111");
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0930"));
        EXPECT_NE(s, nullptr);
        return s;
    }
};

// Each pair: a typed name, the finder it opens (if any) and its answer, the code it leaves.
TEST_F(Kntq0930Lookups, EachPairResolvesItsNameOrNarrowsItsFinder)
{
    P* s = open();
    ASSERT_TRUE(s);
    pick(s->CBOTG_NAME, u8("싱글"));
    struct Case {
        const char* what;
        cText* name;
        cText* code;
        const char* typed;
        const char* answer; // nullptr: no finder; "": closed empty; else the code chosen
        const char* finder; // "title|codes offered"
        const char* after;  // the code, then the name box
    };
    const Case cases[] = {
        {"customer, exact", s->txtCust_NAME, s->TxtCust_CODE, "Alpha", nullptr, "", "0001/Alpha"},
        {"customer, a beginning (not a selling one)", s->txtCust_NAME, s->TxtCust_CODE, "Al", "0001", "거래처 찾기 |0001", "0001/Alpha"},
        {"customer, none: emptied", s->txtCust_NAME, s->TxtCust_CODE, "Zeta", "", "거래처 찾기 |", "/"},
        {"worker, exact", s->TXTDWORK_NAME, s->TXTDWORK_ID, "김편직", nullptr, "", "W1/김편직"},
        {"worker, in service of a production team only", s->TXTDWORK_NAME, s->TXTDWORK_ID, "김", "", "작업자 찾기 |W1", "/"},
        {"buyer team without a buyer: an empty finder", s->TXTDIV_NAME, s->TXTDIV_CODE, "RUN", "", "바이어 팀 찾기|", "/"},
        {"buyer, exact", s->TXTBUY_NAME, s->TXTBUY_CODE, "NIKE", nullptr, "", "B1/NIKE"},
        {"buyer team under it", s->TXTDIV_NAME, s->TXTDIV_CODE, "RUN", nullptr, "", "D1/RUN"},
        {"structure, an empty Enter: every middle level of the item", s->TXTTF_NAME, s->TXTTF_CODE, "", "", "중분류 찾기 |01,02", "/"},
        {"structure, exact", s->TXTTF_NAME, s->TXTTF_CODE, "싱글저지", nullptr, "", "01/싱글저지"},
        {"sub-structure under it", s->TXTTFS_NAME, s->TXTTFS_CODE, "기", "001", "소분류 찾기 |001", "001/기본"},
        {"receipt place, exact", s->txtIPGO_NAME, s->TxtIPGO_COM, "대한방적", nullptr, "", "0101/대한방적"},
        {"receipt place, \"대\": the trading receipt places and mills", s->txtIPGO_NAME, s->TxtIPGO_COM, "대", "0102", "입고처 찾기|0102,0101",
         "0102/대성"},
        {"yarn kind, exact", s->txtYARN_GROUP_NAME, s->txtYARN_GROUP_CODE, "COTTON", nullptr, "", "COTTON/COTTON"},
        {"count of the kind, a beginning", s->txtTHICK_NAME, s->txtTHICK_CODE, "4", "40/1", "번수 찾기|40/1", "40/1/40/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = boxes();
        answerFinder(c.answer);
        s->DATNOWDate->setFocus();
        enter(c.name, QString::fromUtf8(c.typed));
        EXPECT_EQ(boxes() - before, c.answer ? 1 : 0);
        // a finder closed empty leaves the name box empty with the focus in it
        if (c.answer && !*c.answer) { EXPECT_EQ(s->focusWidget(), c.name); }
        if (c.answer) { EXPECT_EQ(finder(), u8(c.finder)); }
        EXPECT_EQ(c.code->Text() + '/' + c.name->Text(), u8(c.after));
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }

    // any key in the structure box empties its code; in the others the code waits for Enter
    key(s->TXTTF_NAME, vbKeyA);
    EXPECT_EQ(s->TXTTF_CODE->Text(), "");
    key(s->TXTBUY_NAME, vbKeyA);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
    // leaving the structure box looks the name typed without its code up as Enter does
    s->TXTTF_NAME->LostFocus();
    EXPECT_EQ(s->TXTTF_CODE->Text() + s->TXTTF_NAME->Text(), u8("01싱글저지"));
}

// Another customer, by Enter or leaving, drops the first one's divisions and teams.
TEST_F(Kntq0930Lookups, TheOrganisationListsBelongToTheirCustomer)
{
    P* s = open();
    ASSERT_TRUE(s);
    enter(s->txtCust_NAME, "Alpha");
    EXPECT_EQ(entries(s->CBOCUST_DEPT), QStringList({u8("사업본부 전체=999"), u8("가먼트본부=2"), u8("니트본부=7")}));
    EXPECT_EQ(s->CBOCUST_DEPT->ListIndex(), -1);
    pick(s->CBOCUST_DEPT, u8("니트본부"));
    pick(s->cboPART_NAME, u8("사업부 전체"));
    EXPECT_EQ(entries(s->CBOCUST_TEAM), QStringList({"=999"}));
    EXPECT_FALSE(s->CBOCUST_TEAM->isEnabled()) << "every division: the team off";
    pick(s->cboPART_NAME, u8("수출사업부"));
    EXPECT_TRUE(s->CBOCUST_TEAM->isEnabled());
    EXPECT_EQ(entries(s->CBOCUST_TEAM), QStringList({"=999", u8("1팀=12")}));
    pick(s->CBOCUST_TEAM, u8("1팀"));

    // the same customer confirmed: the headquarters read again, division and team kept
    s->txtCust_NAME->LostFocus();
    EXPECT_EQ(s->CBOCUST_DEPT->ListIndex(), -1);
    EXPECT_EQ(s->cboPART_NAME->Text() + s->CBOCUST_TEAM->Text(), u8("수출사업부1팀"));

    // another customer by Enter: no division or team of the first is left to send
    enter(s->txtCust_NAME, "Beta");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(entries(s->CBOCUST_DEPT), QStringList({u8("사업본부 전체=999"), u8("베타본부=1")}));
    EXPECT_EQ(s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);

    // all headquarters: division and team off
    pick(s->CBOCUST_DEPT, u8("사업본부 전체"));
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({u8("사업부 전체=999")}));
    EXPECT_FALSE(s->cboPART_NAME->isEnabled() || s->CBOCUST_TEAM->isEnabled());
    pick(s->CBOCUST_DEPT, u8("베타본부"));
    EXPECT_TRUE(s->cboPART_NAME->isEnabled());

    // a name found nowhere: "사업본부 전체" alone; a blank name: all three emptied
    dialogs.answerFinder(std::nullopt);
    enter(s->txtCust_NAME, "Zeta");
    EXPECT_EQ(entries(s->CBOCUST_DEPT), QStringList({u8("사업본부 전체=999")}));
    EXPECT_EQ(s->cboPART_NAME->ListCount(), 0);
    enter(s->txtCust_NAME, "Alpha");
    enter(s->txtCust_NAME, " ");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->CBOCUST_DEPT->ListCount(), 0);

    // the finder, closed empty: the lists emptied and the headquarters read again
    enter(s->txtCust_NAME, "Alpha");
    pick(s->CBOCUST_DEPT, u8("니트본부"));
    dialogs.answerFinder(std::nullopt);
    s->txtCust_NAME->FindRequest();
    EXPECT_EQ(finder(), u8("거래처 찾기 |0001,0002"));
    EXPECT_EQ(s->CBOCUST_DEPT->ListCount(), 3);
    EXPECT_EQ(s->cboPART_NAME->ListCount(), 0);

    // a list that cannot be read shows its message and the panel stays
    ASSERT_TRUE(exec("DROP TABLE TSL155"));
    const int before = boxes();
    pick(s->CBOCUST_DEPT, u8("니트본부"));
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(boxes(), before + 1);
}

// The style among the customer's: representative ones put their MPO_NO, "전체" offers closed ones.
TEST_F(Kntq0930Lookups, TheStyleFollowsTheRepresentativeAndAllBoxes)
{
    P* s = open();
    ASSERT_TRUE(s);
    enter(s->txtCust_NAME, "Alpha");
    struct Case {
        int representative, all;
        const char* typed;
        const char* finder; // "" no finder, else the codes offered (closed empty)
        const char* po;
    };
    const Case cases[] = {
        {0, 0, "ST-300", "", "P3"},
        {0, 0, "ST-200", "STYLE 코드 찾기|", ""},  // closed: not offered
        {0, 1, "ST-200", "", "P2"},
        {0, 0, "ST-", "STYLE 코드 찾기|P1,P3", ""}, // the open styles holding the text
        {1, 0, "ST-100", "", "P1"},                 // the representative's MPO_NO
        {1, 0, "ST-300", "대표 STYLE 코드 찾기|", ""}, // not a representative style
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s->CHK_UNION->setValue(c.representative);
        s->chkSTYLE_ALL->setValue(c.all);
        s->TXTPO_NO->setText({});
        const bool finds = *c.finder;
        if (finds) dialogs.answerFinder(std::nullopt);
        const int before = boxes();
        enter(s->TXTSTYLE_NO, u8(c.typed));
        EXPECT_EQ(boxes() - before, finds ? 1 : 0);
        if (finds) { EXPECT_EQ(finder(), u8(c.finder)); }
        EXPECT_EQ(s->TXTPO_NO->Text(), u8(c.po));
    }
}

// The count under its yarn kind, the lot as typed or among the day's rolls, the yarn classification.
TEST_F(Kntq0930Lookups, TheCountLotAndYarnClassification)
{
    P* s = open();
    ASSERT_TRUE(s);
    // no yarn kind: every key of the count refused, its boxes emptied; leaving silent
    s->txtTHICK_NAME->setText("30/1");
    s->txtTHICK_CODE->setText("30/1");
    int before = boxes();
    key(s->txtTHICK_NAME, vbKeyA);
    EXPECT_EQ(lastBox(), u8("사종 누락: 사종을 선택하여주십시오.     "));
    EXPECT_EQ(s->txtTHICK_NAME->Text() + s->txtTHICK_CODE->Text(), "");
    s->txtTHICK_NAME->setText("30/1");
    s->txtTHICK_NAME->LostFocus();
    EXPECT_EQ(boxes(), before + 1);
    // the kinds of the customer's style only
    enter(s->txtCust_NAME, "Alpha");
    enter(s->TXTSTYLE_NO, "ST-100");
    dialogs.answerFinder(std::nullopt);
    s->txtYARN_GROUP_NAME->FindRequest();
    EXPECT_EQ(finder(), u8("사종 찾기|COTTON"));

    // the lot without "생산기준": the text as typed, no look-up
    s->TXTLOT_NO->setText("AB1");
    s->TXTLOT_NO->LostFocus();
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "AB1");
    EXPECT_FALSE(s->TXTLOT_NO->isdicbtn());
    s->chkMAKE_LOT->setValue(1);
    EXPECT_EQ(s->TXTLOT_NO->Text() + s->TXTLOT_NO1->Text(), "");
    EXPECT_TRUE(s->TXTLOT_NO->isdicbtn());

    // with it: the produced rolls' lots of the day, customer and style, section and machines
    s->TXTSTYLE_NO->setText({});
    s->TXTPO_NO->setText({});
    pick(s->cboFT_NAME, u8("편직1과"));
    struct Range {
        const char *from, *to, *lots;
    };
    const Range ranges[] = {
        {"12", "3", "L12,L3,L7"},       // 3 to 12 as numbers: 20 and the name with a letter out
        {"", "", "L12,L20,L3,L7,LA1"},  // every roll of the section on the day
        {"A1", "3", "LA1"},         // a name that is no number: its own machine only
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.from);
        s->CBOMACH_NAME->setListIndex(-1);
        s->CBOMACH_NAME1->setListIndex(-1);
        if (*r.from) pick(s->CBOMACH_NAME, u8(r.from));
        if (*r.to) pick(s->CBOMACH_NAME1, u8(r.to));
        dialogs.answerFinder(std::nullopt);
        s->TXTLOT_NO->FindRequest();
        EXPECT_EQ(finder(), u8("LOT NO 찾기|") + u8(r.lots));
    }
    // Enter: a lot found fills both boxes, a beginning opens the narrowed finder
    s->CBOMACH_NAME->setListIndex(-1);
    enter(s->TXTLOT_NO, "L3");
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L3");
    dialogs.answerFinderByCode("L12");
    enter(s->TXTLOT_NO, "L1");
    EXPECT_EQ(finder(), u8("LOT NO 찾기|L12"));
    EXPECT_EQ(dialogs.shown().back().columns.first().caption, "LOT ");
    EXPECT_EQ(s->TXTLOT_NO->Text() + '/' + s->TXTLOT_NO1->Text(), "L12/L12");

    // the yarn classification: one production standard takes it, two open the finder
    pick(s->CBOTG_NAME, u8("싱글"));
    s->TXTTF_CODE->setText("01");
    s->TXTTFS_CODE->setText("001");
    before = boxes();
    enter(s->TXTYARN_GUBUN, u8("면"));
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), u8("면"));
    dialogs.answerFinder(std::nullopt);
    s->TXTYARN_GUBUN->setText(u8("폴리"));
    key(s->TXTYARN_GUBUN, vbKeyF9);
    EXPECT_EQ(dialogs.shown().back().title, u8("자료찾기"));
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2) << "each yarn kind once";
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace kntq0930_lookups
