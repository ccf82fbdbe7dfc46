// The daily balance buttons of the receipts-and-disbursements panel: for each choice the check that
// stops a press (its box and focus) or the report with its formula texts and every value in the
// order added, the options turned into values by the frame and the member's own controls only.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/inout/statement_panel.h"

namespace daily_balance_button_test {

// Decodes a UTF-8 literal into a QString. It also starts the long + chains below with a QString,
// since two bare literals cannot be added to each other.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Each test fills a table of panel set-ups and gives it to runCases with a function that presses
// one member's button, one that builds the expected formula texts and, in most tests, one that
// checks the panel after a refused press. The yarn balance test runs its own loop, because it also
// records the position numbers and repeated writes to one position.
class DailyBalanceButton : public statement_panel::StatementPanel {
public:
    // a second headquarters whose code is 12
    // and an item class
    DailyBalanceButton()
    {
        // Both rows are inserted in the constructor, which runs before any test body opens the
        // panel and picks 수출본부 or 싱글 by name. The checks are EXPECT because the ASSERT macros
        // return from the function and cannot be used in a constructor.
        EXPECT_TRUE(exec(u8("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '012', '수출본부')")));
        // The one item class that the cases pick: its name 싱글 is what the list shows, while its
        // code G1 is what the reports receive.
        EXPECT_TRUE(exec(u8("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1)")));
    }
    // the request of a member's press: zoom 150, the viewer's print and PDF left as they are (both offered)
    static std::optional<ReportRequest> pressed(P* s, const KNTQ0950::ReportButton& b)
    {
        // The zoom belongs to the button description, so it is checked for refused presses too,
        // before any request exists.
        EXPECT_EQ(b.zoom, 150);
        const auto r = s->fnRdReportRequest(b);
        // A refused press gives an empty optional, so the viewer's options are read only when
        // there is a request.
        if (r) { EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are"; }
        return r;
    }
    // the formula texts of a member, the company's name where it sets it
    static QString heading(P* s, bool companyName)
    {
        // The date is cut by position from yyyy/mm/dd, so 2009/03/05 becomes 2009년 03월 05일.
        // Reading the panel's boxes keeps the text right for cases that change the date, name or
        // style. The customer's name stands between single quotes, so a quote in it is doubled:
        // O'Neil Knit gives 'O''Neil Knit'.
        QString out = u8("TODAY='기준일 : ") + s->DATNOWDate->Text().left(4) + u8("년 ") + s->DATNOWDate->Text().mid(5, 2) + u8("월 ") +
                      s->DATNOWDate->Text().mid(8, 2) + u8("일' COM_NAME='") + s->txtCust_NAME->Text().trimmed().replace('\'', "''") +
                      u8("' STYLE='") + s->TXTSTYLE_NO->Text().trimmed() + u8("' USER='홍길동'");
        // The factory's name must come last, because the formulas are compared as one text in the
        // order they were added. The stock by place and the yarn received or issued do not set it,
        // so they pass false.
        if (companyName) out += u8(" T_SNAME='공장명 : 베트남 (주)해솔섬유'");
        return out;
    }
};

// Positions: 1 the day, 2 the scope (3 all, 1 자체, 2 외주), 3 the work kind (1 main, 2 sample, empty
// for every kind), 4 the customer, 5 the order, 6 empty, 7 the progress (3 all, 1 진행, 2 완료), 8 to
// 10 the detail, arrangement and sales flags, 11 the sales team, 14 the level, 15 to 17 the
// headquarters, division and team.
TEST_F(DailyBalanceButton, TheStockByPlaceBySeventeenPositions)
{
    // The report receives the list row plus one: row 0 sends 1, the opening row 5 sends 6, and no
    // selection (-1) sends 0. The row is captured by value because the returned function outlives
    // this call.
    const auto level = [](int row) { return [row](P* s) { s->CBOGUBUN_LIST->setListIndex(row); }; };
    // The question asked when a daily report is pressed while the panel stands on monthly. A case
    // gives the text bare when it is answered yes, and with a leading n when it is answered no and
    // nothing opens.
    const char* const ask = "일자별 조회만 가능한 항목입니다.";
    // A row reads: its name, the change made to the panel, the question expected, the report's id,
    // the values joined with |, and the box that refuses the press. A refused press leaves id and
    // values empty; an accepted one leaves the last field empty.
    const Case cases[] = {
        // as the panel opens: 업체별, the boxes unticked, 전체 scope, 본작업, 전체 progress, S/#세부
        {"the panel's own choices", [](P*) {}, "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"a month, switched to the day: its last day", [](P* s) { s->Opt_MON->setValue(true); }, ask, "KNTQ08C4_11_NEW",
         "2009/03/31|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"a month, the switch refused", [](P* s) { s->Opt_MON->setValue(true); }, "n일자별 조회만 가능한 항목입니다.", "", "", ""},
        {"세부 and 영업팀 ticked, 영업팀별: the inverted flags",
         [](P* s) {
             // The flags work backwards: an unticked box sends 1 and a ticked one sends nothing.
             // With both boxes ticked and the second arrangement chosen, positions 8 to 10 go from
             // 1|1|1 to three empty values, while the team 2021 at 11 stays.
             s->chkKNTQ08C4_11_SEBU->setValue(1);
             s->chkKNTQ08C4_11_SALE->setValue(1);
             s->KNTQ08C4_11[1]->setValue(true);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3||||2021|B01|D1|6|010|012|007", ""},
        {"another member's controls are not read",
         [](P* s) {
             // These are the order balance member's controls of the same kind. The expected values
             // equal the opening case's, so reading the wrong member's boxes would show as empty
             // flags at 8 to 10.
             s->chkKNTQ08C4_12_SEBU->setValue(1);
             s->chkKNTQ08C4_12_SALE->setValue(1);
             s->KNTQ08C4_12[1]->setValue(true);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"자체, 샘플, 진행",
         [](P* s) {
             // Moves three positions at once: the scope to 1, the work kind to 2 and the progress
             // to 1. The customer, flags and units must stay as they were.
             s->OPTHAE->setValue(true);
             s->OPTS->setValue(true);
             s->OPT2->setValue(true);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|1|2|0002|P0001||1|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"외주, every work kind, 완료",
         [](P* s) {
             // Every work kind is sent as an empty position 3, not as a number, whereas every
             // scope is sent here as 3.
             s->OPTSUB->setValue(true);
             s->OPTA->setValue(true);
             s->OPT3->setValue(true);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|2||0002|P0001||2|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"no customer: the three lists empty",
         [](P* s) {
             // Removing the customer does not by itself clear the three unit lists, as the sales
             // test shows by still expecting 010|012|007 after it, so they are deselected here.
             // The order P0001 stays at position 5.
             noCustomer(s);
             for (ComboBox* c : {s->cboDEPT_NAME, s->cboPART_NAME, s->CBOCUST_TEAM}) c->setListIndex(-1);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|3|1||P0001||3|1|1|1|2021|B01|D1|6|||", ""},
        {"사업본부 전체 empties all three whatever the lower lists show", [](P* s) { s->cboDEPT_NAME->setListIndex(0); }, "", "KNTQ08C4_11_NEW",
         "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|||", ""},
        {"the headquarters 12 with 사업부 전체",
         [](P* s) {
             // This headquarters has the code 012, the same as the division selected when the
             // panel opens. Expecting 012 at position 15 with 16 and 17 empty therefore shows that
             // the code sent is the headquarters' and that no old division or team code is left
             // over.
             pick(s->cboDEPT_NAME, u8("수출본부"));
             s->cboPART_NAME->setListIndex(0);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|012||", ""},
        {"the blank team", [](P* s) { s->CBOCUST_TEAM->setListIndex(0); }, "", "KNTQ08C4_11_NEW",
         "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|", ""},
        {"the level 거래처 and the blank sales team",
         [&](P* s) {
             // The outer call makes the setter and the second call applies it to the panel. Row 0
             // of the sales team list is its blank entry, so position 11 goes empty while the
             // level becomes 1.
             level(0)(s);
             s->cboTEAM_NAME->setListIndex(0);
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1||B01|D1|1|010|012|007", ""},
        {"no level", level(-1), "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|0|010|012|007", ""},
        {"a customer's name and style number in blanks reach the formulas trimmed",
         [](P* s) {
             // Only the formula texts follow these boxes. The positions carry the codes 0002 and
             // P0001, so the values stay those of the opening case.
             s->txtCust_NAME->setText(" O'Neil Knit  ");
             s->TXTSTYLE_NO->setText("  ST-1 ");
         },
         "", "KNTQ08C4_11_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
    };
    // The functions press the button, build the expected formulas and check the panel after a
    // refusal. This member does not set the factory's name, hence false.
    runCases(
        cases, std::size(cases),
        [](P* s) { return pressed(s, s->fnDailyStockButton()); },
        [](P* s) { return heading(s, false); },
        [](P* s) {
            // This holds for refused presses only, since an accepted daily case would fail the
            // check on Opt_MON. There are two ways to be refused: an empty date takes the focus to
            // its box, and a declined switch leaves the panel monthly.
            if (s->DATNOWDate->Text().isEmpty()) EXPECT_EQ(s->focusWidget(), s->DATNOWDate);
            else EXPECT_TRUE(s->Opt_MON->Value()) << "still monthly";
        });
}

// The positions are those of the stock by place, but the report file also varies: the TM file is
// used only when 영업팀별 is chosen and a sales team is selected. Every other choice here opens the
// plain file.
TEST_F(DailyBalanceButton, TheOrderBalancesBySeventeenPositions)
{
    // Choosing the second arrangement empties position 9 and leaves the flags at 8 and 10 alone,
    // which gives 1||1 there.
    const auto byTeam = [](P* s) { s->KNTQ08C4_12[1]->setValue(true); };
    const Case cases[] = {
        // as the panel opens: 업체별 with the team 2021 chosen, the boxes unticked, 전체 scope "3"
        {"the panel's own choices: 업체별 whatever the team, its code still sent", [](P*) {}, "", "KNTQ08C4_12_NEW",
         "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"영업팀별 with a team: the team's report", byTeam, "", "KNTQ08C4_12_TM_NEW",
         "2009/03/05|3|1|0002|P0001||3|1||1|2021|B01|D1|6|010|012|007", ""},
        {"영업팀별 with the blank team",
         [&](P* s) {
             // With the blank team there is no team to report on, so the plain file opens again.
             // Position 9 stays empty because of the arrangement and 11 because of the team.
             byTeam(s);
             s->cboTEAM_NAME->setListIndex(0);
         },
         "", "KNTQ08C4_12_NEW", "2009/03/05|3|1|0002|P0001||3|1||1||B01|D1|6|010|012|007", ""},
        {"its own boxes ticked: the inverted flags",
         [](P* s) {
             // Only the two boxes change here, so 8 and 10 go empty while 9 keeps its 1: the
             // values run 3||1||2021.
             s->chkKNTQ08C4_12_SEBU->setValue(1);
             s->chkKNTQ08C4_12_SALE->setValue(1);
         },
         "", "KNTQ08C4_12_NEW", "2009/03/05|3|1|0002|P0001||3||1||2021|B01|D1|6|010|012|007", ""},
        {"another member's controls are not read",
         [](P* s) {
             // The reverse of the same case in the stock by place: that member's controls change
             // and this one's values must not.
             s->chkKNTQ08C4_11_SEBU->setValue(1);
             s->chkKNTQ08C4_11_SALE->setValue(1);
             s->KNTQ08C4_11[1]->setValue(true);
         },
         "", "KNTQ08C4_12_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"외주, 샘플, 진행",
         [](P* s) {
             s->OPTSUB->setValue(true);
             s->OPTS->setValue(true);
             s->OPT2->setValue(true);
         },
         "", "KNTQ08C4_12_NEW", "2009/03/05|2|2|0002|P0001||1|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"no customer: the three lists empty",
         [](P* s) {
             // The lists are deselected by hand here too, so that positions 15 to 17 go empty
             // together with the customer at 4.
             noCustomer(s);
             for (ComboBox* c : {s->cboDEPT_NAME, s->cboPART_NAME, s->CBOCUST_TEAM}) c->setListIndex(-1);
         },
         "", "KNTQ08C4_12_NEW", "2009/03/05|3|1||P0001||3|1|1|1|2021|B01|D1|6|||", ""},
        {"the headquarters 12 with 사업부 전체",
         [](P* s) {
             pick(s->cboDEPT_NAME, u8("수출본부"));
             s->cboPART_NAME->setListIndex(0);
         },
         "", "KNTQ08C4_12_NEW", "2009/03/05|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|012||", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"a month, switched to the day: its last day", [](P* s) { s->Opt_MON->setValue(true); }, "일자별 조회만 가능한 항목입니다.",
         "KNTQ08C4_12_NEW", "2009/03/31|3|1|0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
    };
    // Unlike the stock by place, this member sets the factory's name, so the expected formulas end
    // with T_SNAME.
    runCases(
        cases, std::size(cases), [](P* s) { return pressed(s, s->fnDailyOrderBalanceButton()); }, [](P* s) { return heading(s, true); },
        [](P* s) {
            // The only refusal in this table is the empty date; the guard keeps the focus check to
            // that state.
            if (s->DATNOWDate->Text().isEmpty()) { EXPECT_EQ(s->focusWidget(), s->DATNOWDate); }
        });
}

// An extra empty position 4 moves the customer to 5, the progress to 8, the flags to 9 to 11, the
// level to 15 and the units to 16 to 18. Every scope is sent empty here, not as the 3 of the two
// reports above.
TEST_F(DailyBalanceButton, TheOrderBalancesAndPhysicalStockByEighteenPositions)
{
    const Case cases[] = {
        // as the panel opens: 전체 scope sent empty, a blank at 4 and 7
        {"the panel's own choices", [](P*) {}, "", "KNTQ08C4_16_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"its own flags ticked and 영업팀별, 외주, 완료",
         [](P* s) {
             // Only the full scope is sent empty: 외주 still sends 2 at position 2. With both boxes
             // ticked and the second arrangement, 9 to 11 are all empty and 완료 stands before them
             // as 2 at position 8.
             s->chkKNTQ08C4_16_SEBU->setValue(1);
             s->chkKNTQ08C4_16_SALE->setValue(1);
             s->KNTQ08C4_16[1]->setValue(true);
             s->OPTSUB->setValue(true);
             s->OPT3->setValue(true);
         },
         "", "KNTQ08C4_16_NEW", "2009/03/05|2|1||0002|P0001||2||||2021|B01|D1|6|010|012|007", ""},
        {"the 12 member's controls are not read",
         [](P* s) {
             // If this member read the neighbour's controls, positions 9 and 10 would be empty;
             // all three flags must stay 1.
             s->chkKNTQ08C4_12_SEBU->setValue(1);
             s->KNTQ08C4_12[1]->setValue(true);
         },
         "", "KNTQ08C4_16_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"사업본부 전체", [](P* s) { s->cboDEPT_NAME->setListIndex(0); }, "", "KNTQ08C4_16_NEW",
         "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|||", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    // The empty date is the one refusal in this table, so the focus is checked without a
    // condition.
    runCases(
        cases, std::size(cases), [](P* s) { return pressed(s, s->fnDailyOrderStockButton()); }, [](P* s) { return heading(s, true); },
        [](P* s) { EXPECT_EQ(s->focusWidget(), s->DATNOWDate); });
}

// The layout is that of the order balances with the physical stock, position for position. Only
// the report's id and the controls behind the flags differ.
TEST_F(DailyBalanceButton, TheManagedStockByEighteenPositions)
{
    const Case cases[] = {
        {"the panel's own choices", [](P*) {}, "", "KNTQ08C4_13_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"its own flags ticked and 영업팀별, every work kind",
         [](P* s) {
             // With every work kind, positions 2 to 4 are all empty: the full scope, the kind and
             // the fixed blank. The customer must still land at position 5.
             s->chkKNTQ08C4_13_SEBU->setValue(1);
             s->chkKNTQ08C4_13_SALE->setValue(1);
             s->KNTQ08C4_13[1]->setValue(true);
             s->OPTA->setValue(true);
         },
         "", "KNTQ08C4_13_NEW", "2009/03/05||||0002|P0001||3||||2021|B01|D1|6|010|012|007", ""},
        {"the 16 member's controls are not read",
         [](P* s) {
             // The two members share one layout, so a mix-up of their controls would show only in
             // the flags: 10 and 11 would be empty.
             s->chkKNTQ08C4_16_SALE->setValue(1);
             s->KNTQ08C4_16[1]->setValue(true);
         },
         "", "KNTQ08C4_13_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"no customer: the three lists empty",
         [](P* s) {
             // The customer sits at position 5 in this layout, so 4 and 5 are both empty before
             // P0001 at 6, and the units 16 to 18 are empty at the end.
             noCustomer(s);
             for (ComboBox* c : {s->cboDEPT_NAME, s->cboPART_NAME, s->CBOCUST_TEAM}) c->setListIndex(-1);
         },
         "", "KNTQ08C4_13_NEW", "2009/03/05||1|||P0001||3|1|1|1|2021|B01|D1|6|||", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    runCases(
        cases, std::size(cases), [](P* s) { return pressed(s, s->fnDailyManagedStockButton()); }, [](P* s) { return heading(s, true); },
        [](P* s) { EXPECT_EQ(s->focusWidget(), s->DATNOWDate); });
}

// The file and position 9 depend on the grouping, but not one to one: 업체별 and S/#별 both send 1
// with different files, while S/#별 and 영업팀별 share a file and send 1 and 3. Only S/#별 asks for a
// customer and a style.
TEST_F(DailyBalanceButton, TheReceiptsShipmentsAndSalesBySixteenPositions)
{
    // The button's index is not the number sent: items 0 and 1 send 1, item 2 sends 2 and item 3
    // sends 3.
    const auto grouping = [](int item) { return [item](P* s) { s->optKNTQ0404_AMT[item]->setValue(true); }; };
    const Case cases[] = {
        // 16 positions: an empty scope for all, the item class at 8, the grouping at 9
        {"업체별", grouping(0), "", "KNTQ08C4_18_COM_NEW", "2009/03/05||1|0002|P0001||3||1|2021|B01|D1|6|010|012|007", ""},
        {"품목별 with an item class",
         [&](P* s) {
             // The class is picked by its name and sent as its code, G1 at position 8. The other
             // cases leave that position empty.
             grouping(2)(s);
             pick(s->CBOTG_NAME, u8("싱글"));
         },
         "", "KNTQ08C4_18_TG_NEW", "2009/03/05||1|0002|P0001||3|G1|2|2021|B01|D1|6|010|012|007", ""},
        {"영업팀별: no customer asked for",
         [&](P* s) {
             // The file is the one S/#별 uses, yet a missing customer does not stop the press.
             // Position 4 is empty while the unit codes remain at 14 to 16.
             grouping(3)(s);
             noCustomer(s);
         },
         "", "KNTQ08C4_18_STYLE_NEW", "2009/03/05||1||P0001||3||3|2021|B01|D1|6|010|012|007", ""},
        {"S/#별 with a customer and a style", grouping(1), "", "KNTQ08C4_18_STYLE_NEW",
         "2009/03/05||1|0002|P0001||3||1|2021|B01|D1|6|010|012|007", ""},
        {"S/#별 without a customer",
         [&](P* s) {
             // The order and the style are still filled in, so the customer is the only thing
             // missing and its check must be the one that stops the press.
             grouping(1)(s);
             noCustomer(s);
         },
         "", "", "", "거래처 누락: 거래처를 선택하십시오.     "},
        {"S/#별 without a style",
         [&](P* s) {
             // The customer stays, so its check passes and the one for the style is reached. Both
             // the order number and the style number are emptied.
             grouping(1)(s);
             s->TXTPO_NO->setText({});
             s->TXTSTYLE_NO->setText({});
         },
         "", "", "", "스타일 누락: 스타일을 선택하십시오.     "},
        {"no grouping chosen: the item classes, grouping 1",
         [](P* s) {
             // With all the buttons off, the item class file opens but 1 is sent at position 9,
             // where a chosen 품목별 sends 2.
             for (OptionButton* o : s->optKNTQ0404_AMT) o->setValue(false);
         },
         "", "KNTQ08C4_18_TG_NEW", "2009/03/05||1|0002|P0001||3||1|2021|B01|D1|6|010|012|007", ""},
        {"전체 scope, every work kind, 완료",
         [&](P* s) {
             // The scope is left as the panel opens, so positions 2 and 3 are both empty and the
             // customer follows three separators after the day.
             grouping(0)(s);
             s->OPTA->setValue(true);
             s->OPT3->setValue(true);
         },
         "", "KNTQ08C4_18_COM_NEW", "2009/03/05|||0002|P0001||2||1|2021|B01|D1|6|010|012|007", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    // The expected formulas are written out here because heading() always includes COM_NAME, which
    // this member does not set.
    runCases(
        cases, std::size(cases), [](P* s) { return pressed(s, s->fnDailySalesButton()); },
        [](P* s) {
            // the customer's name is not set
            return u8("TODAY='기준일 : ") + s->DATNOWDate->Text().left(4) + u8("년 ") + s->DATNOWDate->Text().mid(5, 2) + u8("월 ") +
                   s->DATNOWDate->Text().mid(8, 2) + u8("일' STYLE='") + s->TXTSTYLE_NO->Text().trimmed() +
                   u8("' USER='홍길동' T_SNAME='공장명 : 베트남 (주)해솔섬유'");
        },
        [](P* s) {
            // Finds the expected box from what is missing, in the order of the checks: the date,
            // then the customer, then the style. The customer is judged by its code box, but the
            // focus goes to its name box. The casts give the branches of the conditional one
            // pointer type.
            const QWidget* focus = s->DATNOWDate->Text().isEmpty() ? static_cast<QWidget*>(s->DATNOWDate)
                                   : s->TxtCust_CODE->Text().isEmpty() ? static_cast<QWidget*>(s->txtCust_NAME)
                                                                        : static_cast<QWidget*>(s->TXTSTYLE_NO);
            EXPECT_EQ(s->focusWidget(), focus);
        });
}

// The ticked measures and the arrangement choose the file: both measures together open an ALL
// file, and 품목별 a TG file. Quantity alone and amount alone open the same file with the same
// values, so only the JOB_GUBUN formula tells them apart.
TEST_F(DailyBalanceButton, TheOrderStockBySeventeenPositions)
{
    // Both boxes are set each time, so a case does not depend on how the panel opens. The returned
    // function copies the two numbers, since it runs after this call has ended.
    const auto measures = [](int quantities, int amounts) {
        return [=](P* s) {
            s->chkKNTQ08C4_27[0]->setValue(quantities);
            s->chkKNTQ08C4_27[1]->setValue(amounts);
        };
    };
    // Changes position 9 from 1 to 2 and moves the press to the TG file of the chosen measures.
    const auto byClass = [](P* s) { s->optKNTQ08C4_27[1]->setValue(true); };
    const Case cases[] = {
        // 17 positions: the item class at 4, the arrangement at 9, the level at 14 whatever the id
        {"수량, 업체별", measures(1, 0), "", "KNTQ08C4_27_NEW", "2009/03/05|3|1||0002|P0001|3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"금액", measures(0, 1), "", "KNTQ08C4_27_NEW", "2009/03/05|3|1||0002|P0001|3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"both", measures(1, 1), "", "KNTQ08C4_27_ALL_NEW", "2009/03/05|3|1||0002|P0001|3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"수량, 품목별 with a class",
         [&](P* s) {
             // In this layout the class goes to position 4, before the customer. The other item
             // class cases pick none and leave it empty.
             measures(1, 0)(s);
             byClass(s);
             pick(s->CBOTG_NAME, u8("싱글"));
         },
         "", "KNTQ08C4_27_TG_NEW", "2009/03/05|3|1|G1|0002|P0001|3|1|2|1|2021|B01|D1|6|010|012|007", ""},
        {"금액, 품목별",
         [&](P* s) {
             measures(0, 1)(s);
             byClass(s);
         },
         "", "KNTQ08C4_27_TG_NEW", "2009/03/05|3|1||0002|P0001|3|1|2|1|2021|B01|D1|6|010|012|007", ""},
        {"both, 품목별",
         [&](P* s) {
             measures(1, 1)(s);
             byClass(s);
         },
         "", "KNTQ08C4_27_ALL_TG_NEW", "2009/03/05|3|1||0002|P0001|3|1|2|1|2021|B01|D1|6|010|012|007", ""},
        {"영업팀별: the company's files, the arrangement empty; its boxes ticked",
         [&](P* s) {
             // The third arrangement has no number of its own and empties position 9. With both
             // boxes ticked, 8 and 10 are empty too, so three empty values stand between the
             // progress and the team.
             measures(1, 0)(s);
             s->optKNTQ08C4_27[2]->setValue(true);
             s->chkKNTQ08C4_27_SEBU->setValue(1);
             s->chkKNTQ08C4_27_SALE->setValue(1);
         },
         "", "KNTQ08C4_27_NEW", "2009/03/05|3|1||0002|P0001|3||||2021|B01|D1|6|010|012|007", ""},
        {"no customer, the level 업체: the report still opens",
         [&](P* s) {
             // Row 1 sends the level 2 at position 14. There is no customer check at this level,
             // while the yarn balance refuses the same choice under 업체별.
             measures(1, 0)(s);
             noCustomer(s);
             s->CBOGUBUN_LIST->setListIndex(1);
         },
         "", "KNTQ08C4_27_NEW", "2009/03/05|3|1|||P0001|3|1|1|1|2021|B01|D1|2|010|012|007", ""},
        {"사업본부 전체",
         [&](P* s) {
             measures(1, 0)(s);
             s->cboDEPT_NAME->setListIndex(0);
         },
         "", "KNTQ08C4_27_NEW", "2009/03/05|3|1||0002|P0001|3|1|1|1|2021|B01|D1|6|||", ""},
        {"an empty date box: the daily check's own box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    // JOB_GUBUN of each case: '1' with "수량" ticked
    const char* const jobs[] = {"1", "", "1", "1", "", "1", "1", "1", "1", ""};
    // The two lists are matched by index, so a case added without its job text must not compile.
    // The order is not checked: a case moved within the table needs its job moved with it.
    static_assert(std::size(jobs) == std::size(cases));
    // The cases are run one at a time because the function that builds the formulas receives only
    // the panel and could not tell which job text belongs to the case.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const char* job = jobs[i];
        runCases(
            &cases[i], 1, [](P* s) { return pressed(s, s->fnOrderStockButton()); },
            [job](P* s) {
                // T_SNAME comes before USER here and JOB_GUBUN ends the text, a different order
                // from heading(). With 수량 ticked, alone or with 금액, the text ends in
                // JOB_GUBUN='1'.
                return u8("TODAY='기준일 : ") + s->DATNOWDate->Text().left(4) + u8("년 ") + s->DATNOWDate->Text().mid(5, 2) + u8("월 ") +
                       s->DATNOWDate->Text().mid(8, 2) + u8("일' STYLE='") + s->TXTSTYLE_NO->Text().trimmed() +
                       u8("' T_SNAME='공장명 : 베트남 (주)해솔섬유' USER='홍길동' JOB_GUBUN='") + QString::fromUtf8(job) + u8("'");
            });
    }
}

// btnKNTQ08C4_25: its file and title by arrangement and level, its checks, the eight formula texts
// and its 21 positions in the order added, several values to one position as the level clears them.
TEST_F(DailyBalanceButton, TheYarnBalanceByArrangementAndLevel)
{
    // the panel is the one screen, so each case sets the member's own controls and the level whole
    const auto arrange = [](int item) {
        // Puts back everything a former case may have left: both boxes unticked and the level at
        // row 5, which is sent as 6. It has to be the first step of a case, since it would
        // overwrite a level or a tick set before it.
        return [item](P* s) {
            s->optKNTQ08C4_25[item]->setValue(true);
            s->chkKNTQ08C4_25_SEBU->setValue(0);
            s->chkKNTQ08C4_25_TEAM->setValue(0);
            s->CBOGUBUN_LIST->setListIndex(5);
        };
    };
    // Kept apart from arrange() so that the level is chosen after the boxes were cleared; a tick
    // the panel sets itself on that choice is then still there at the press.
    const auto at = [](int level) { return [level](P* s) { s->CBOGUBUN_LIST->setListIndex(level); }; };
    // The comma runs a to its end before b starts. Taking std::function lets the result be passed
    // in again, which is how the cases of three steps are built.
    const auto both = [](std::function<void(P*)> a, std::function<void(P*)> b) { return [a, b](P* s) { a(s), b(s); }; };
    // positions 1-17 as the panel stands with "업체별" (13 "1"), then the units' codes at 19-21
    const QString head = "1=2009/03/05|2=|3=1|4=0002|5=P0001|6=3|7=|8=|9=|10=|11=|12=1|13=1|14=1|15=2021|16=B01|17=D1";
    // The unit codes are added before position 18, which is first written as 0 and gets its level
    // in a later write: 1 at 거래처, 6 at S/#세부.
    const QString codes = "|19=010|20=012|21=007|18=0";
    // Clearing a position takes two writes, 0 and then empty. At the level 거래처, position 19 is
    // thus recorded three times: 010, 0 and empty. The order is cleared the same way at 5.
    const QString below1 = "|19=0|19=|20=0|20=|21=0|21=|5=0|5=";
    // The shared Case has no room for the title and the team formula, and here the values carry
    // their position numbers, because one position may be written several times.
    const struct {
        const char* what;
        std::function<void(P*)> set;
        const char* id;     // "" refused
        QString values;     // or the box that refused it
        const char* title;  // TT_NAME
        const char* team;   // TEAM
    } cases[] = {
        // (at 거래처 and 사업본부 the panel ticks "세부" itself when the level is chosen: 12 empty)
        {"업체별 at 거래처: no check, the customer cleared", both(arrange(0), at(0)), "KNTQ08C4_25_1",
         QString(head).replace("12=1", "12=") + codes + below1 + "|4=0|4=|18=1",
         "거래처", "0"},
        {"업체별 at 업체 without a customer", both(both(arrange(0), at(1)), [](P* s) { noCustomer(s); }), "",
         "거래처 누락: 거래처를 선택하십시오.     ", "", ""},
        {"업체별 at 사업본부 with 사업본부 전체: _3, every unit empty, 18 ending 3",
         both(both(arrange(0), at(2)), [](P* s) { s->cboDEPT_NAME->setListIndex(0); }), "KNTQ08C4_25_3",
         QString(head).replace("12=1", "12=") + "|19=|20=|21=|18=0|20=0|20=|21=0|21=|5=0|5=|18=3", "O'Neil Knit 사업본부", "0"},
        {"업체별 at 사업본부 without a customer: 업체 누락", both(both(arrange(0), at(2)), [](P* s) { noCustomer(s); }), "",
         "업체 누락: 업체를 선택하십시오.     ", "", ""},
        {"업체별 at 사업부 without a division", both(both(arrange(0), at(3)), [](P* s) { s->cboPART_NAME->setListIndex(-1); }), "",
         "사업부 누락: 사업부를 선택하십시오.     ", "", ""},
        {"사종별 at 업체 without a customer: no check, the positions still by the level",
         both(both(arrange(1), at(1)), [](P* s) { noCustomer(s); }), "KNTQ08C4_25_SJ_NEW",
         "1=2009/03/05|2=|3=1|4=|5=P0001|6=3|7=|8=|9=|10=|11=|12=1|13=2|14=1|15=2021|16=B01|17=D1" + codes + below1 + "|18=2", "", "0"},
        {"번수별 at S/#세부", arrange(2), "KNTQ08C4_25_TK_NEW",
         "1=2009/03/05|2=|3=1|4=0002|5=P0001|6=3|7=|8=|9=|10=|11=|12=1|13=3|14=1|15=2021|16=B01|17=D1" + codes + "|18=6", "", "0"},
        {"영업팀별 at S/#세부 without a style: the title's \" S/#.\"",
         both(arrange(3), [](P* s) {
             // Position 5 goes empty, and the title still ends in " S/#." with no number after it.
             s->TXTPO_NO->setText({});
             s->TXTSTYLE_NO->setText({});
         }),
         "KNTQ08C4_25_6", "1=2009/03/05|2=|3=1|4=0002|5=|6=3|7=|8=|9=|10=|11=|12=1|13=|14=1|15=2021|16=B01|17=D1" + codes + "|18=6",
         "O'Neil Knit 의류본부 니트사업부 1팀 S/#.", "0"},
        {"세부 and 영업팀 ticked: 12 and 14 empty, TEAM 1",
         both(arrange(0), [](P* s) {
             // The ticks come after arrange(), which clears them. They empty 12 and 14, and the
             // team box also turns the TEAM formula from 0 to 1.
             s->chkKNTQ08C4_25_SEBU->setValue(1);
             s->chkKNTQ08C4_25_TEAM->setValue(1);
         }),
         "KNTQ08C4_25_6", "1=2009/03/05|2=|3=1|4=0002|5=P0001|6=3|7=|8=|9=|10=|11=|12=|13=1|14=|15=2021|16=B01|17=D1" + codes + "|18=6",
         "O'Neil Knit 의류본부 니트사업부 1팀", "1"},
        {"업체별 with no grouping chosen: 조건 오류, nothing fetched", both(arrange(0), at(-1)), "",
         "조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     ", "", ""},
        {"an empty date box", both(arrange(0), [](P* s) { s->DATNOWDate->setText({}); }), "", "조회일자 누락: 조회일자를 입력하십시오.     ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        P* s = opened();
        ASSERT_TRUE(s);
        c.set(s);
        // Set after the case's own changes, so that each press starts with the focus in the same
        // box.
        s->DATNOWDate->setFocus();
        // Counted after the set-up, so that a box raised while the controls were changed is not
        // taken for one of the press.
        const int before = boxes();
        const std::optional<ReportRequest> r = s->fnRdReportRequest(s->fnDailyYarnBalanceButton());
        // An empty id marks a refused case, and its values field then holds the text of the box.
        // The formulas are skipped for it, as there is no request to read them from.
        if (!*c.id) {
            EXPECT_EQ(built(r), "-");
            EXPECT_EQ(lastBox(), c.values);
            // Exactly one box: the first check that fails ends the press, without a second
            // message.
            EXPECT_EQ(boxes(), before + 1);
            continue;
        }
        EXPECT_EQ(built(r), QString::fromUtf8(c.id) + ' ' + c.values);
        EXPECT_TRUE(r && r->mayPrint && r->mayExport) << "the viewer's options on";
        // The table holds the titles with plain quotes and they are doubled here, as the
        // customer's name is: O'Neil Knit 사업본부 is expected as O''Neil Knit 사업본부. TG_NAME is empty
        // in every case, and TT_NAME comes last.
        EXPECT_EQ(formulas(r), u8("TODAY='기준일 : 2009년 03월 05일' COM_NAME='") + s->txtCust_NAME->Text().trimmed().replace('\'', "''") +
                                   u8("' STYLE='") + s->TXTSTYLE_NO->Text().trimmed() +
                                   u8("' T_SNAME='공장명 : 베트남 (주)해솔섬유' USER='홍길동' TG_NAME='' TEAM='") + QString::fromUtf8(c.team) +
                                   u8("' TT_NAME='") + QString::fromUtf8(c.title).replace('\'', "''") + "'");
        expectDeclared("KNTQ0950", r);
        // An accepted press must open its report without any message.
        EXPECT_EQ(boxes(), before);
    }
    // a check that would move the focus to a disabled list leaves it where it was
    P* s = opened();
    ASSERT_TRUE(s);
    arrange(0)(s);
    at(3)(s);
    s->cboPART_NAME->setListIndex(-1);
    // Repeats the refusal for a missing division, with its list disabled. A disabled widget cannot
    // take the focus, so the press is still refused but the focus must stay in the date box.
    s->cboPART_NAME->setEnabled(false);
    s->DATNOWDate->setFocus();
    EXPECT_FALSE(s->fnRdReportRequest(s->fnDailyYarnBalanceButton()));
    EXPECT_EQ(s->focusWidget(), s->DATNOWDate);
}

// The first option opens the 14 file and anything else the 15 file, with the same 18 values for
// both: the choice shows only in the id.
TEST_F(DailyBalanceButton, TheYarnReceivedOrIssuedByEighteenPositions)
{
    const Case cases[] = {
        // as the panel opens: "입고량", 업체별, the boxes unticked, 전체 scope sent empty, a blank at 4 and 7
        {"the panel's own choices", [](P*) {}, "", "KNTQ08C4_14_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"사용량", [](P* s) { s->optKNTQ08C4_1415[1]->setValue(true); }, "", "KNTQ08C4_15_NEW",
         "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"neither chosen: the usage",
         [](P* s) {
             // With neither option on, there is no check and no box; the press falls to the usage
             // file.
             for (OptionButton* o : s->optKNTQ08C4_1415) o->setValue(false);
         },
         "", "KNTQ08C4_15_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"자체, 샘플, 완료, its own flags ticked and 영업팀별",
         [](P* s) {
             // Gives 1 and 2 at positions 2 and 3, 2 at position 8, and empty flags at 9 to 11.
             // The file stays 14, since the option for it was not touched.
             s->OPTHAE->setValue(true);
             s->OPTS->setValue(true);
             s->OPT3->setValue(true);
             s->chkKNTQ08C4_1415_SEBU->setValue(1);
             s->chkKNTQ08C4_1415_SALE->setValue(1);
             s->KNTQ08C4_1415[1]->setValue(true);
         },
         "", "KNTQ08C4_14_NEW", "2009/03/05|1|2||0002|P0001||2||||2021|B01|D1|6|010|012|007", ""},
        {"외주, every work kind",
         [](P* s) {
             // The scope is sent as 2 while positions 3 and 4 are both empty, so three separators
             // stand before the customer 0002.
             s->OPTSUB->setValue(true);
             s->OPTA->setValue(true);
         },
         "", "KNTQ08C4_14_NEW", "2009/03/05|2|||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"another member's controls are not read",
         [](P* s) {
             s->chkKNTQ08C4_11_SEBU->setValue(1);
             s->chkKNTQ08C4_11_SALE->setValue(1);
             s->KNTQ08C4_11[1]->setValue(true);
         },
         "", "KNTQ08C4_14_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"사업본부 전체, the level 팀",
         [](P* s) {
             // Row 0 of the headquarters list is the entry for all of them and empties 16 to 18.
             // Row 4 of the level list sends 5 at position 15, and the two do not affect each
             // other.
             s->cboDEPT_NAME->setListIndex(0);
             s->CBOGUBUN_LIST->setListIndex(4);
         },
         "", "KNTQ08C4_14_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|5|||", ""},
    };
    runCases(
        cases, std::size(cases),
        [](P* s) { return pressed(s, s->fnDailyYarnMovesButton()); },
        [](P* s) { return heading(s, false); },
        [](P* s) { EXPECT_EQ(s->focusWidget(), s->DATNOWDate); });
}

// Shares the 18 positions of the yarn received or issued, with one file for every choice. Unlike
// that member it sets the factory's name.
TEST_F(DailyBalanceButton, TheYarnAndFabricLedgersByEighteenPositions)
{
    const Case cases[] = {
        {"the panel's own choices", [](P*) {}, "", "KNTQ08C4_17_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"its own flags ticked and 영업팀별, 자체",
         [](P* s) {
             // The scope 자체 sends 1 at position 2, and the work kind at 3 is 1 as well; the ticked
             // boxes and the second arrangement empty 9 to 11.
             s->chkKNTQ08C4_17_SEBU->setValue(1);
             s->chkKNTQ08C4_17_SALE->setValue(1);
             s->KNTQ08C4_17[1]->setValue(true);
             s->OPTHAE->setValue(true);
         },
         "", "KNTQ08C4_17_NEW", "2009/03/05|1|1||0002|P0001||3||||2021|B01|D1|6|010|012|007", ""},
        {"the 1415 member's controls are not read",
         [](P* s) {
             // These controls belong to the member with the same layout, so the opening values
             // must come back unchanged.
             s->chkKNTQ08C4_1415_SEBU->setValue(1);
             s->KNTQ08C4_1415[1]->setValue(true);
         },
         "", "KNTQ08C4_17_NEW", "2009/03/05||1||0002|P0001||3|1|1|1|2021|B01|D1|6|010|012|007", ""},
        {"an empty date box", [](P* s) { s->DATNOWDate->setText({}); }, "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    runCases(
        cases, std::size(cases), [](P* s) { return pressed(s, s->fnDailyLedgersButton()); }, [](P* s) { return heading(s, true); },
        [](P* s) { EXPECT_EQ(s->focusWidget(), s->DATNOWDate); });
}

} // namespace daily_balance_button_test
