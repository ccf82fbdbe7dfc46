// The day's warehouse, floor and room stock button (btnKNTQ08H_8): for each family, level and
// option the notice, the refusal (its box and where the focus goes) or the report with its title
// and every value in the order added, several to one position following each other.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/inout/statement_panel.h"

namespace book_stock_button_test {

// Decodes from UTF-8 explicitly, so the captions, names and box texts compare by character.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The extra row goes in while the fixture is constructed, before a panel is opened. A failed
// insert marks the test as failed but does not stop it, so later mismatches on that headquarters
// may follow from it.
class BookStockButton : public statement_panel::StatementPanel {
public:
    // a second headquarters whose code is 12
    BookStockButton() { EXPECT_TRUE(exec(u8("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '012', '수출본부')"))); }
};

// Where the focus must be after a refusal. Date is where the loop puts it before the press, so it
// also means that the focus did not move.
enum class Focus { Date, Customer, Dept };

TEST_F(BookStockButton, NoticeChecksTitleReportAndValuesByChoice)
{
    // Returns a function that holds the row by value, so level(4) can serve directly as a row's
    // setup or be called inside a longer one.
    const auto level = [](int row) { return [row](P* s) { s->CBOGUBUN_LIST->setListIndex(row); }; };
    // Picks the difference family; without it the rows below expect the stock family's reports.
    const auto differences = [](P* s) { s->opt_Sort01[1]->setValue(true); };
    // The trailing blanks are part of the text and are compared exactly.
    const QString customerMissing = u8("거래처 누락: 거래처를 선택하십시오.     ");
    const QString companyMissing = u8("업체 누락: 업체를 선택하십시오.     ");
    const QString notice = u8("조회 조건 변경: 차이현황은 '본작업'으로만 처리 됩니다. \r\n") + QString(39, ' ') +
                           u8("\r\n'본작업'로 적용되어 출력 합니다.      ");
    // the stock family's fixed values around the customer, the style and the organisation
    const auto stock = [](const char* date, const char* customer, const char* po, const char* tail) {
        // The three texts are filled in by a single arg call, so a percent sign in one could not
        // be taken for a later place marker. The tail is appended afterwards because its length
        // varies with the level: cleared units add repeated positions.
        return QStringLiteral("1=%1|2=1|3=%2|4=%3|5=1|7=3|8=1|9=2021|10=B01|11=D1|").arg(u8(date), u8(customer), u8(po)) + u8(tail);
    };
    const auto diff = [](const char* scope, const char* customer, const char* levelNo, const char* tail) {
        // The numbering differs from the stock family: the division and the team are at 12 and 13
        // here, at 13 and 14 there. Position 11 is the level's row plus one, even with the blank
        // team: row 4 sends 11=5 although the report is KNTQ08H_8_4_NEW. In the stock family the
        // blank team sends 12=4 instead.
        return QStringLiteral("1=2009/03/05|2=%1|3=1|4=%2|5=P0001|6=1|7=3|8=2021|9=B01|10=D1|11=%3|").arg(u8(scope), u8(customer), u8(levelNo)) +
               u8(tail);
    };
    struct Row {
        const char* what;
        std::function<void(P*)> set;
        // An empty id marks a row that must open nothing; it also selects which checks run after
        // the press.
        const char* id; // "" nothing opens
        QString values;
        const char* title;
        QStringList shown; // the boxes in order
        // Read just for rows without a report, so most rows can leave it out.
        Focus focus = Focus::Date;
    };
    const Row rows[] = {
        {"the defaults after the daily switch: no customer, no style",
         [&](P* s) {
             // This row empties the customer, the style and the units so that their positions are
             // sent empty, yet no check refuses it: the default level doesn't ask for a customer.
             noCustomer(s);
             s->TXTPO_NO->setText({});
             s->TXTSTYLE_NO->setText({});
             for (ComboBox* c : {s->cboDEPT_NAME, s->cboPART_NAME, s->CBOCUST_TEAM}) c->setListIndex(-1);
             s->Opt_MON->setValue(true);
             // A month without a day. After the Yes the report is expected to carry the month's
             // last day, 2009/03/31.
             s->DATNOWDate->setText("2009/03");
             // The answer is prepared before the press, because the question comes up while the
             // button is being handled.
             dialogs.answerMessage(platform::ID_YES, u8("일자별 조회만 가능한 항목입니다."));
         },
         "KNTQ08H_8_JAEGO_6", stock("2009/03/31", "", "", "6=|13=|14=|12=0|12=6|15="), " S/#.", {}},
        {"level 1 without a customer", [&](P* s) { level(1)(s); noCustomer(s); }, "", {}, "", {customerMissing}, Focus::Customer},
        {"level 2 without a customer", [&](P* s) { level(2)(s); noCustomer(s); }, "", {}, "", {companyMissing}, Focus::Customer},
        {"level 3 without a customer", [&](P* s) { level(3)(s); noCustomer(s); }, "", {}, "", {companyMissing}, Focus::Customer},
        {"level 4, a code without its name", [&](P* s) { level(4)(s); s->txtCust_NAME->setText({}); }, "", {}, "", {companyMissing}, Focus::Customer},
        {"level 2 without a headquarters", [&](P* s) { level(2)(s); s->cboDEPT_NAME->setListIndex(-1); }, "", {}, "",
         {u8("사업본부 누락: 사업본부를 선택하십시오.     ")}, Focus::Dept},
        {"level 3, the division list disabled and empty: the focus stays",
         [&](P* s) {
             level(3)(s);
             s->cboPART_NAME->setListIndex(-1);
             // A disabled box can't take the focus, so the refusal leaves it on the date box, the
             // default of the row's focus field.
             s->cboPART_NAME->setEnabled(false);
         },
         "", {}, "", {u8("사업부 누락: 사업부를 선택하십시오.     ")}},
        {"level 0: every customer, the customer and the units cleared", level(0), "KNTQ08H_8_JAEGO_1",
         stock("2009/03/05", "", "P0001", "6=010|13=012|14=007|12=0|6=0|6=|13=0|13=|14=0|14=|3=0|3=|12=1|15="), "거래처", {}},
        {"level 2 with 사업본부 전체", [&](P* s) { level(2)(s); s->cboDEPT_NAME->setListIndex(0); }, "KNTQ08H_8_JAEGO_3",
         stock("2009/03/05", "0002", "P0001", "6=|13=|14=|12=0|13=0|13=|14=0|14=|12=3|15="), "O'Neil Knit 사업본부", {}},
        // the division list emptied down to its first row, none chosen: the team list is still read
        {"level 2, the headquarters of code 12", [&](P* s) { level(2)(s); pick(s->cboDEPT_NAME, u8("수출본부")); }, "KNTQ08H_8_JAEGO_3",
         stock("2009/03/05", "0002", "P0001", "6=012|13=|14=007|12=0|13=0|13=|14=0|14=|12=3|15="), "O'Neil Knit 수출본부", {}},
        {"level 4 with the blank team", [&](P* s) { level(4)(s); s->CBOCUST_TEAM->setListIndex(0); }, "KNTQ08H_8_JAEGO_4",
         stock("2009/03/05", "0002", "P0001", "6=010|13=012|14=|12=0|12=4|15="), "O'Neil Knit 의류본부 니트사업부 팀", {}},
        {"level 4 with a team", level(4), "KNTQ08H_8_JAEGO_5", stock("2009/03/05", "0002", "P0001", "6=010|13=012|14=007|12=0|12=5|15="),
         "O'Neil Knit 의류본부 니트사업부 1팀", {}},
        {"level 5 with a style, 실물재고", [](P* s) { s->opt_Sort02[1]->setValue(true); }, "KNTQ08H_8_JAEGO_6",
         stock("2009/03/05", "0002", "P0001", "6=010|13=012|14=007|12=0|12=6|15=1"), "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", {}},
        {"the stock family sends 1 whatever the scope", [](P* s) { s->OPTSUB->setValue(true); }, "KNTQ08H_8_JAEGO_6",
         stock("2009/03/05", "0002", "P0001", "6=010|13=012|14=007|12=0|12=6|15="), "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", {}},
        {"a level typed over: no check, no title, no report", [&](P* s) { level(-1)(s); noCustomer(s); }, "", {}, "",
         {u8("조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     ")}},
        // the difference family
        {"differences at level 4 with the blank team", [&](P* s) { differences(s); level(4)(s); s->CBOCUST_TEAM->setListIndex(0); },
         "KNTQ08H_8_4_NEW", diff("", "0002", "5", "6=010|12=012|13=|14=|15=1"), "O'Neil Knit 의류본부 니트사업부 팀", {}},
        {"differences at level 0, 전산 수불: the units cleared",
         [&](P* s) {
             differences(s);
             // The units are first sent with their codes, then each as 0 and empty: 6=010 is later
             // followed by 6=0 and 6=. The customer is sent empty, while P0001 stays.
             level(0)(s);
             s->opt_Sort03[1]->setValue(true);
         },
         "KNTQ08H_8_1_NEW", diff("", "", "1", "6=010|12=012|13=007|6=0|6=|12=0|12=|13=0|13=|14=|15=2"), "거래처", {}},
        {"differences of samples: the notice, main work, 자체, 수불 실물",
         [&](P* s) {
             differences(s);
             // Samples conflict with the difference reports, so the notice appears and main work
             // is selected in their place; the report still opens.
             s->OPTS->setValue(true);
             s->OPTHAE->setValue(true);
             // The third choice sends 15=3; the second, in the row before, sends 15=2 and the
             // default 15=1.
             s->opt_Sort03[2]->setValue(true);
         },
         "KNTQ08H_8_6_NEW", diff("1", "0002", "6", "6=010|12=012|13=007|14=|15=3"), "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", {notice}},
        {"differences of the subcontractors at level 1 by yarn kind: no check, no title",
         [&](P* s) {
             differences(s);
             level(1)(s);
             // The stock family refuses level 1 without a customer, but here the report opens with
             // position 4 empty.
             noCustomer(s);
             s->OPTSUB->setValue(true);
             // The yarn kind takes over the choice of report: the id becomes KNTQ08H_8_0 whatever
             // the level's own number, position 14 turns to 1 and the title stays empty. The level
             // is still sent, as 11=2.
             s->chkSAJONG->setValue(1);
         },
         "KNTQ08H_8_0", QStringLiteral("1=2009/03/05|2=2|3=1|4=|5=P0001|6=1|7=3|8=2021|9=B01|10=D1|11=2|6=010|12=012|13=007|6=0|6=|12=0|12=|13=0|13=|14=1|15=1"),
         "", {}},
        {"사종 in the stock family is no difference", [&](P* s) { s->chkSAJONG->setValue(1); }, "KNTQ08H_8_JAEGO_6",
         stock("2009/03/05", "0002", "P0001", "6=010|13=012|14=007|12=0|12=6|15="), "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", {}},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.what);
        // Each row starts from a newly opened panel, since the setups and the press itself change
        // its controls.
        P* s = opened();
        ASSERT_TRUE(s);
        // A known starting point, without which an unmoved focus could not be told from a moved
        // one.
        s->DATNOWDate->setFocus();
        // The recorded boxes pile up over the rows, so this row's own begin at this index.
        const int before = boxes();
        c.set(s);
        const KNTQ0950::ReportButton b = s->fnBookStockButton();
        EXPECT_EQ(b.zoom, 0) << "the viewer's own zoom";
        // The press works in two steps: the handler runs its checks and describes the report, then
        // this call turns the description into the request. A refusal shows here as an empty
        // result, which is compared as "-".
        const auto r = s->fnRdReportRequest(b);
        EXPECT_EQ(built(r), *c.id ? u8(c.id) + ' ' + c.values : QStringLiteral("-"));
        // the boxes but the daily question (answered by the case that meets it)
        QStringList shown;
        // The daily question is left out because it concerns the date and not this button's
        // checks; the first row would otherwise have to list it.
        for (int i = before; i < boxes(); ++i)
            if (!dialogs.shown()[i].text.contains(u8("일자별 조회만")))
                shown << dialogs.shown()[i].title + QStringLiteral(": ") + dialogs.shown()[i].text;
        EXPECT_EQ(shown.join(' '), c.shown.join(' '));
        // Checked on the panel's own option, for each difference row: the switch to main work must
        // remain visible after the press and not just reach the request.
        if (s->opt_Sort01[1]->Value()) { EXPECT_TRUE(s->OPTR->Value()) << "main work after the press"; }
        if (*c.id) {
            expectDeclared("KNTQ0950", r);
            // The date and the customer are read from the panel after the press, so a change made
            // by the handler is followed. The month is written as 03 because the rows' dates all
            // fall in March. Apostrophes in both names are doubled, so O'Neil Knit is expected as
            // O''Neil Knit.
            EXPECT_EQ(formulas(r), u8("TODAY='기준일 : ") + s->DATNOWDate->Text().left(4) + u8("년 03월 ") + s->DATNOWDate->Text().mid(8, 2) +
                                       u8("일' USER='보고자 : 홍길동' COM_NAME='") + s->txtCust_NAME->Text().replace('\'', QStringLiteral("''")) +
                                       u8("' TT_NAME='") + u8(c.title).replace('\'', QStringLiteral("''")) +
                                       u8("' T_SNAME='공장명 : 베트남 (주)해솔섬유'"));
        } else {
            // Looks at the latest box, which relies on each row without a report having raised
            // one.
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
            // The casts give the three control types one common pointer type, which the
            // conditional expression needs.
            QWidget* focus = c.focus == Focus::Customer ? static_cast<QWidget*>(s->txtCust_NAME)
                             : c.focus == Focus::Dept   ? static_cast<QWidget*>(s->cboDEPT_NAME)
                                                        : static_cast<QWidget*>(s->DATNOWDate);
            // Asks the panel for its own focus child, which Qt keeps even when the window is not
            // active, so the check doesn't depend on the desktop.
            EXPECT_EQ(s->focusWidget(), focus);
        }
        for (int i = before; i < boxes(); ++i)
            if (dialogs.shown()[i].title == u8("조회 조건 변경")) { EXPECT_EQ(dialogs.shown()[i].flags, platform::MB_OK) << "a plain box"; }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

} // namespace book_stock_button_test
