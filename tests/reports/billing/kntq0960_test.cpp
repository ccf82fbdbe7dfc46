// The billing report panel: its billing period, its state after opening and after the reset, the
// period kinds, pay or bill and grouping options, the shared checks with its date box, its own
// parameter values, the report requests on a stub report, and its look-ups on a small fixture.
#include <QApplication>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "report/report.h"
#include "reports/billing/KNTQ0960.h"
#include "reports/billing/billing_period.h"

// a namespace of its own: the program's files are compiled in batches, each batch one unit
namespace kntq0960_test {

using namespace financetest;
using Kind = reports::billing::PeriodKind;

QString u8(const char* s) { return QString::fromUtf8(s); }
// a caption followed by `blanks` blanks
QString padded(const char* caption, int blanks) { return u8(caption) + QString(blanks, QLatin1Char(' ')); }

// The constructor seeds rows on top of what PanelTest provides, open() builds the panel over them,
// and the two static helpers flatten panel state into one string, so a table row can hold its
// expectation as plain text. The tests share no panel: each opens its own, but within a test the
// table rows run against the same panel and later rows start from what earlier ones left.
class Kntq0960 : public PanelTest {
public:
    using P = KNTQ0960;
    Kntq0960()
    {
        // Several rows exist to be left out. Alpine begins with "Al" but has SELL_COM 'N', so the
        // customer finder for "Al" must offer 0001 alone; team 2022 has BUSEO_LEVEL 2 and must
        // stay off the team list; P6 repeats the number ST-100 under customer 0002, so a look-up
        // for Alpha must still answer P1. The group with SORT_SEQ 2 is inserted first to show that
        // the list follows the sequence and not the insertion. Changing a row here shifts
        // expectations in several tests.
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'Beta', 'Y', 'Y'), ('0007', 'O''Neil', 'Y', 'Y'), "
            "('0008', 'A_Z Knit', 'Y', 'Y'), ('0003', 'Alpine', 'N', 'Y')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', '양면', 2), ('HTX01', '싱글', 1)",
            // Alpha: two headquarters, the one coded 007 with a division and its team
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부'), "
            "('0001', '002', '001', '내수사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'NIKE GOLF'), ('B3', 'ADIDAS')",
            // D1 is NIKE's, D2 a division of the same name under ADIDAS, D9 under both buyers' code
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B3', 'D2', 'RUN'), ('B1', 'D9', 'GOLF'), "
            "('B2', 'D9', 'GOLF')",
            // Alpha's styles: P1 received in March, P2 received in February and idle since, P3 billed
            // in February below its order, P4 billed at its order (and closed), P5 holding yarn at
            // the end of 2007
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'P1', 'ST-100', 'N'), ('0001', 'P2', 'ST-200', 'N'), "
            "('0001', 'P3', 'ST-300', 'N'), ('0001', 'P4', 'ST-400', 'Y'), ('0001', 'P5', 'ST-500', 'N'), ('0002', 'P6', 'ST-100', 'N'), "
            "('0001', 'P7', 'O''B-1', 'N')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, COM_CODE, PO_NO) VALUES ('I1', '2008/03/05', '0001', 'P1'), "
            "('I2', '2008/02/10', '0001', 'P2'), ('I3', '2008/03/06', '0001', 'P7')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('P3', '0001', 1, 1, 100), ('P4', '0001', 1, 1, 100)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG) VALUES ('2008/02', '0001', 'P3', 1, 1, 50), "
            "('2008/02', '0001', 'P4', 1, 1, 100)",
            "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2007/12', '0001', 'P5', 'Y1', 5)",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'P1', 'Y'), ('0001', 'P2', 'N')",
        });
        // The superuser is pinned to a name other than open()'s default user K7, so the panel is
        // opened as an ordinary user whose rights come from the string handed to opened().
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        // A global the panel reads for the USER formula; the report test expects exactly this name
        // back.
        gsUserName = QStringLiteral("홍길동");
    }
    // The override is static state that outlives the fixture object, so it is removed here;
    // otherwise it would carry over into whichever test runs next in the same process.
    ~Kntq0960() override { platform::Settings::clearOverrides(); }
    P* open(const QString& user = QStringLiteral("K7"), bool granted = true)
    {
        // The user code is a global and has to be in place before the panel is built, because
        // opening runs under it.
        gsUserCode = user;
        return opened<P>("KNTQ0960", granted ? "1111" : nullptr);
    }
    // Reads the hidden holders, not the date boxes on screen, and so shows what the panel last
    // computed, for example "2008/03/01 2008/03/14 14". When a box holds no valid date the holders
    // can lag behind what the box displays.
    static QString period(const P* s) { return s->FROMDATE->Text() + ' ' + s->TODATE->Text() + ' ' + s->DATE_CNT->Text(); }
    // the three organisation lists: "entries / chosen index, enabled" each
    static QString lists(const P* s)
    {
        // Each entry reads "text=item data", then a slash, the chosen index (-1 for none) and
        // "off" when disabled. The item data is a number, so code 007 appears as 7 and 012 as 12.
        // As an example, "사업부 전체=999/-1off" is a disabled list with one entry and nothing chosen.
        QStringList out;
        for (ComboBox* c : {s->cboDEPT_NAME, s->cboPART_NAME, s->CBOCUST_TEAM})
            out << entries(c).join(',') + '/' + QString::number(c->ListIndex()) + (c->isEnabled() ? "" : "off");
        return out.join(" | ");
    }
};

// Needs neither panel nor database: the period is computed from the kind and the three box texts
// alone, which is why this is a plain TEST. The panel's own use of the same rules is walked
// through in PeriodKindsPayOrBillAndGrouping.
TEST(BillingPeriod, FromTheKindAndItsBoxes)
{
    struct Case {
        Kind kind;
        const char *month, *day, *dayEnd;
        const char* period; // "from to days", "-" none
    };
    // Day runs from the first of the day's month to that day, so 2014/10/15 gives 15 days, and
    // blanks around the text are ignored. Month covers the whole month, leap years included (28
    // days in 2014/02, 29 in 2016/02). Term counts both ends: 2014/09/30 to 2014/10/02 is 3 days.
    // A reversed term keeps both dates as given and counts 0, never a negative number. Boxes that
    // do not belong to the kind are filled in some rows to show that they have no influence.
    const Case cases[] = {
        {Kind::Day, "2008/03", "2014/10/15", "", "2014/10/01 2014/10/15 15"},
        {Kind::Day, "", " 2014/10/01 ", "", "2014/10/01 2014/10/01 1"},
        {Kind::Month, "2014/02", "2014/10/15", "", "2014/02/01 2014/02/28 28"},
        {Kind::Month, "2016/02", "", "", "2016/02/01 2016/02/29 29"},
        {Kind::Month, "2014/12", "", "", "2014/12/01 2014/12/31 31"},
        {Kind::Term, "", "2014/10/05", "2014/10/04", "2014/10/05 2014/10/04 0"},
        {Kind::Term, "", "2014/10/05", "2014/09/01", "2014/10/05 2014/09/01 0"},
        {Kind::Term, "", "2014/09/30", "2014/10/02", "2014/09/30 2014/10/02 3"},
        // the reference box empty, or a box that holds no date: nothing
        {Kind::Day, "2014/10", "", "", "-"},
        {Kind::Month, "", "2014/10/15", "", "-"},
        {Kind::Month, "2014/13", "", "", "-"},
        {Kind::Day, "", "2014/02/30", "", "-"},
        {Kind::Term, "", "2014/10/05", "", "-"},
    };
    for (const Case& c : cases) {
        // The std::string is built straight from c.month, so a row must use "" for an empty box; a
        // null pointer here would be undefined behaviour.
        SCOPED_TRACE(std::string(c.month) + "|" + c.day + "|" + c.dayEnd);
        // The result is an optional. It is tested before it is dereferenced, and its absence is
        // written as "-" so that rows without a period go through the same comparison as the
        // others.
        const auto p = reports::billing::fnBillingPeriod(c.kind, u8(c.month), u8(c.day), u8(c.dayEnd));
        EXPECT_EQ(p ? p->from + ' ' + p->to + ' ' + p->days : QStringLiteral("-"), u8(c.period));
    }
}

// Checks the panel as the user first meets it: defaults, list contents, captions, layout, and
// which controls are hidden or disabled. The fixture's current day is 2008/03/14, and the opening
// period and the date boxes follow from it.
TEST_F(Kntq0960, OpenedWithItsDefaultsAndItsPlaces)
{
    P* s = open();
    // Everything below dereferences the pointer, so the test has to stop here if the panel did not
    // open; an EXPECT would go on and crash.
    ASSERT_TRUE(s);
    s->Form_Activate();
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(s->DATNOWDate1->Text(), "2008/03/14");
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03");
    // One letter for each box, joined: the first box takes a month (m), the other two take days
    // (d).
    EXPECT_EQ(s->DATNOWDate->DateKind() + s->DATNOWDate1->DateKind() + s->DATNOWDate2->DateKind(), "mdd");
    // The daily kind is the opening choice, so of the three date boxes just DATNOWDate1 shows; the
    // month box lies at the same place beneath it, as the table of places below confirms.
    EXPECT_TRUE(s->DATNOWDate->isHidden() && !s->DATNOWDate1->isHidden() && s->DATNOWDate2->isHidden() && s->Label1->isHidden());
    // no customer is chosen, and the period is there: this month to today
    EXPECT_EQ(period(s), "2008/03/01 2008/03/14 14");
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->OPT1->Value() && s->OPTALL->Value() && s->OptPay->Value() && s->OptWCode->Value());
    EXPECT_EQ(s->Check2->Value(), 1);
    EXPECT_EQ(s->miGroupKind, 1);
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("S/#세부"));
    EXPECT_EQ(on(s->chkKNTQ08C4_1_SEBU) + QString::number(s->chkKNTQ08C4_1_SEBU->Value()), "on0");
    // Both lists open with a blank entry, so "no team" and "no group" stay choosable. The groups
    // come in SORT_SEQ order, 싱글 (1) before 양면 (2).
    EXPECT_EQ(entries(s->cboTEAM_NAME), QStringList({"=0", "영업1팀=0"}));
    EXPECT_EQ(entries(s->CBOTG_NAME), QStringList({"=0", "싱글=0", "양면=0"}));
    EXPECT_EQ(s->cboTEAM_NAME->ListIndex() + s->CBOTG_CODE->ListIndex(), 0);

    // every caption at 44 display columns
    struct Caption {
        // `blanks` is the count of trailing blanks that brings the caption to 44 columns, a Hangul
        // syllable taking two and a Latin letter one. "Debit Note" takes 10 and needs 34; "S/# 청구
        // 현황" takes 3+1+4+1+4 = 13 and needs 31. A reworded caption needs its count worked out
        // again.
        btnButton* button;
        const char* text;
        int blanks;
    };
    const Caption captions[] = {
        {s->btnKNTQ0721_1, "일 운송료 지급 현황", 25},        {s->btnButton01, "운송료 지급 청구 내역서", 21},
        {s->btnKNTQ08C4_1, "일 청구지시량 현황", 26},         {s->btnKNTQ08C4_3, "일 편직 청구량 현황", 25},
        {s->btnKNTQ0405_AMT, "품목별 일 청구 매출 현황", 20}, {s->btnKNTQ08HI5_1, "편직료 청구내역서", 27},
        {s->btnDebit, "Debit Note", 34},                     {s->btnKNTQ08C4_26[1], "품목별 일 미청구관리 현황", 19},
        {s->btnKNTQ08C4_28, "품목별 일 청구재고량 현황", 19}, {s->btnKNTQ0303_1_ASK[0], "S/# 청구 현황", 31},
        {s->btnKNTQ0303_1_ASK[1], "S/# 미청구 현황", 29},     {s->btnKNTQ08H8_2, "일 입금청구금 현황", 26},
        {s->btnKNTQ08C4_26[0], "품목별 일 청구관리 현황", 21}, {s->btnKNTQ08HI1_MI, "미청구내역서", 32},
    };
    for (const Caption& c : captions) EXPECT_EQ(c.button->Caption(), padded(c.text, c.blanks)) << c.text;

    // the designed places, in twips (whole pixels of 15)
    struct Place {
        // A width or height of -1 is not compared. It marks the bands whose size follows the
        // window; their widths are checked after the resize further down instead.
        QWidget* control;
        int left, top, width, height;
    };
    const Place places[] = {
        {s->DATNOWDate, 1575, 330, 1500, 315},  {s->DATNOWDate1, 1575, 330, 1500, 315}, {s->DATNOWDate2, 3330, 330, 1500, 315},
        {s->txtCust_NAME, 6300, 330, 1590, 315}, {s->TXTSTYLE_NO, 9315, 330, 4065, 315}, {s->Check1, 13530, 330, 720, 315},
        {s->SSPanel13, 75, 705, -1, 525},       {s->SSPanel14, 75, 1185, -1, 915},     {s->SSPanel1, 75, 2100, -1, -1},
        {s->btnKNTQ0721_1, 135, 120, 6630, 405}, {s->btnKNTQ08HI5_1, 135, 2595, 6630, 405}, {s->btnKNTQ08C4_28, 135, 4560, 6630, 405},
        {s->CBOGUBUN_LIST, 7920, 90, 1800, 315},
    };
    for (const Place& p : places) {
        const QString name = p.control->objectName();
        EXPECT_EQ(controls::twipsLeft(p.control), p.left) << name.toStdString();
        EXPECT_EQ(controls::twipsTop(p.control), p.top) << name.toStdString();
        if (p.width > 0) {
            EXPECT_EQ(controls::twipsWidth(p.control), p.width) << name.toStdString();
        }
        if (p.height > 0) {
            EXPECT_EQ(controls::twipsHeight(p.control), p.height) << name.toStdString();
        }
    }
    // the four bands follow the window: 270 narrower than xPanel1, the style status below the rows
    s->resize(controls::twipsToPixels(15240), controls::twipsToPixels(9690));
    // Qt may hold back the resize event of a widget that is not visible until it is shown. Sending
    // one directly makes the panel's layout code run now, before the measurements below.
    QResizeEvent resized(s->size(), QSize());
    QApplication::sendEvent(s, &resized);
    // Read after the event, because the outer panel's own width is itself a result of the new
    // window size.
    const int inner = controls::twipsWidth(s->xPanel1);
    for (QWidget* band : std::initializer_list<QWidget*>{s->SSPanel13, s->SSPanel14, s->SSPanel1, s->SSPanel8})
        EXPECT_EQ(controls::twipsWidth(band), inner - 270) << band->objectName().toStdString();
    // The vertical arithmetic ties the bands together: SSPanel8 starts exactly where SSPanel1
    // ends, and 135 twips (9 pixels) remain below it inside xPanel1. A height change in one band
    // must therefore be taken up by the other.
    EXPECT_EQ(controls::twipsTop(s->SSPanel8), controls::twipsTop(s->SSPanel1) + controls::twipsHeight(s->SSPanel1));
    EXPECT_EQ(controls::twipsTop(s->SSPanel8) + controls::twipsHeight(s->SSPanel8) + 135, controls::twipsHeight(s->xPanel1));

    // holders never shown; the style grouping never choosable
    for (QWidget* w : std::initializer_list<QWidget*>{s->SSPanel27, s->Check2, s->FROMDATE, s->TODATE, s->DATE_CNT, s->TxtCust_CODE, s->TXTPO_NO,
                                                      s->TXTBUY_CODE, s->TXTDIV_CODE, s->CBOTG_CODE, s->cboTEAM_CODE, s->lTitle4, s->TXTCust_TeamN,
                                                      s->TxtDept_code, s->TxtPart_Code, s->Opt_Gubn[0], s->CHK1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // These are the states at opening. chkKNTQ08C4_3_SEBU, for one, becomes available once the
    // all-items option is chosen, which the next test shows.
    for (QWidget* w : std::initializer_list<QWidget*>{s->OptWStyle, s->chkSORT, s->Chk_Team1, s->chkKNTQ08C4_3_SEBU, s->Chk_Team})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(s->optKNTQ0404_AMT[2]->Value() && s->chkKNTQ08HI5_1[0]->Value() && s->chkKNTQ08C4_26[0]->Value() && s->OPTYMD->Value());
    EXPECT_EQ(s->chkKNTQ08C4_28[0]->Value(), 1);
    // Frames and labels are looked up by object name, so renaming one in the layout makes the
    // look-up return null and this loop names the one that is gone.
    for (const char* name : {"lTitle2", "lTitle13", "lTitle3", "SSPanel6", "SSPanel4", "SSPanel3", "lTitle6", "lTitle7", "lTitle12", "lTitle5",
                             "lTitle1", "lblBUYER", "lblDIV", "SSPanel7", "Frame12", "SSPanel8", "SSPanel11", "SSPanel5", "SSPanel26"})
        EXPECT_NE(s->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The period kinds, pay or bill, the grouping and the grouping list walked in order: each step,
// then the date boxes shown, the month box and the period.
TEST_F(Kntq0960, PeriodKindsPayOrBillAndGrouping)
{
    // One panel goes through the whole walk, and each step's expectation depends on the boxes as
    // the step before left them. Inserting, removing or reordering a step changes the expected
    // values of those after it.
    P* s = open();
    ASSERT_TRUE(s);
    // Returns an action instead of acting at once, so the table can be built first and its steps
    // run in order later. The captured pointer is to a string literal and stays valid until then.
    const auto day = [s](const char* d) { return [s, d] { s->DATNOWDate1->setText(u8(d)); }; };
    const auto choose = [](OptionButton* o) { return [o] { o->setValue(true); }; };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown; // M the month box, D the day box, E the period's end
        const char* month;
        const char* period;
    };
    // Worth tracing are the steps where stale values matter. With "2016/13" in the month box no
    // period can be computed, so February 2016 stays in the holders. 기간별 then pairs the day box,
    // still 2014/10/15, with an end box still at 2008/03/14: reversed, hence 0 days. Choosing 청구
    // there forces 월별 and overwrites the bad month with the day's month, 2014/10. Returning to 일별
    // uses the day box left at 2014/10/05 and gives 5 days.
    const Step steps[] = {
        {"일별, the day 2014/10/15", day("2014/10/15"), "D", "2008/03", "2014/10/01 2014/10/15 15"},
        {"월별 takes the day's month", choose(s->Opt_MON), "M", "2014/10", "2014/10/01 2014/10/31 31"},
        {"February 2014", [s] { s->DATNOWDate->setText("2014/02"); }, "M", "2014/02", "2014/02/01 2014/02/28 28"},
        {"February 2016", [s] { s->DATNOWDate->setText("2016/02"); }, "M", "2016/02", "2016/02/01 2016/02/29 29"},
        {"no month: the period stays", [s] { s->DATNOWDate->setText("2016/13"); }, "M", "2016/13", "2016/02/01 2016/02/29 29"},
        {"기간별 with the day boxes as left", choose(s->Opt_Term), "DE", "2016/13", "2014/10/15 2008/03/14 0"},
        {"a reversed period counts 0 days", [s] { s->DATNOWDate1->setText("2014/10/05"), s->DATNOWDate2->setText("2014/10/04"); }, "DE",
         "2016/13", "2014/10/05 2014/10/04 0"},
        {"a customer changes nothing", [s] { s->TxtCust_CODE->setText("0001"); }, "DE", "2016/13", "2014/10/05 2014/10/04 0"},
        {"청구 while 기간별: 월별 with the day's month", choose(s->OptAsk), "M", "2014/10", "2014/10/01 2014/10/31 31"},
        {"지급 again keeps 월별", choose(s->OptPay), "M", "2014/10", "2014/10/01 2014/10/31 31"},
        {"the customer emptied: still computed", [s] { s->TxtCust_CODE->setText({}), s->DATNOWDate->setText("2014/11"); }, "M", "2014/11",
         "2014/11/01 2014/11/30 30"},
        {"일별 again: the day box as it was", choose(s->Opt_DAY), "D", "2014/11", "2014/10/01 2014/10/05 5"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.act();
        QString shown;
        // isHidden() reports a widget's own hidden flag, whereas isVisible() would also depend on
        // whether the parents are on screen. The letters therefore come out right even if the
        // panel itself is not shown.
        if (!s->DATNOWDate->isHidden()) shown += 'M';
        if (!s->DATNOWDate1->isHidden()) shown += 'D';
        // The end box and its label count as one: E appears just when both are shown, so a label
        // left behind without its box, or the reverse, fails the comparison.
        if (!s->DATNOWDate2->isHidden() && !s->Label1->isHidden()) shown += 'E';
        EXPECT_EQ(shown, st.shown);
        EXPECT_EQ(s->DATNOWDate->Text(), st.month);
        EXPECT_EQ(period(s), st.period);
    }
    EXPECT_EQ(boxes(), 0) << "no message on the way";

    // pay or bill: the caption and "기간별"
    s->OptAsk->setValue(true);
    EXPECT_EQ(s->btnButton01->Caption(), padded("운송료 청구서", 31));
    // The term kind belongs to paying alone. This is why choosing 청구 in the walk above had to move
    // the panel off 기간별 first.
    EXPECT_FALSE(s->Opt_Term->isEnabled());
    s->OptPay->setValue(true);
    EXPECT_EQ(s->btnButton01->Caption(), padded("운송료 지급 청구 내역서", 21));
    EXPECT_TRUE(s->Opt_Term->isEnabled());

    // the grouping: the kind, and "세부" for 거래처 and 업체별 only (its tick not given back)
    struct Group {
        // `detailBefore` is the tick put on ChkDetail01 before the option is chosen, and -1 leaves
        // it as it stands. `detail` is the state afterwards, "on" or "off" for enabled, followed
        // by the tick.
        OptionButton* option;
        int kind;
        int detailBefore;
        const char* detail;
    };
    // Kinds 1 and 2 leave the detail box enabled and keep its tick (1 stays "on1"); kinds 3, 4 and
    // 5 disable and clear it. The third row uses -1 to show the consequence: after 바이어 cleared the
    // tick, going back to kind 1 enables the box but finds it at 0. The rows depend on this order.
    const Group groups[] = {
        {s->OptWCust, 2, 1, "on1"}, {s->OptWBuyer, 3, 1, "off0"}, {s->OptWCode, 1, -1, "on0"},
        {s->OptWDivi, 4, 1, "off0"}, {s->OptWTeam, 5, 0, "off0"}, {s->OptWCust, 2, -1, "on0"},
    };
    for (const Group& g : groups) {
        if (g.detailBefore >= 0) s->ChkDetail01->setValue(g.detailBefore);
        g.option->setValue(true);
        EXPECT_EQ(s->miGroupKind, g.kind) << g.option->objectName().toStdString();
        EXPECT_EQ(on(s->ChkDetail01) + QString::number(s->ChkDetail01->Value()), g.detail) << g.option->objectName().toStdString();
    }
    // the reset keeps 업체별 and its kind with it
    s->Data_Insert();
    // The reset restores the daily kind and today's dates but not the grouping. The option and
    // miGroupKind have to be kept or reset together, otherwise the screen would show one grouping
    // while the panel held another.
    EXPECT_TRUE(s->OptWCust->Value());
    EXPECT_EQ(s->miGroupKind, 2);
    EXPECT_TRUE(s->Opt_DAY->Value());
    EXPECT_EQ(period(s), "2008/03/01 2008/03/14 14");
    EXPECT_EQ(s->DATNOWDate->Text() + ' ' + s->DATNOWDate1->Text() + ' ' + s->DATNOWDate2->Text(), "2008/03 2008/03/14 2008/03/14");

    // the grouping list frees "세부" at S/#세부 only
    for (const char* level : {"거래처", "S/#세부", "팀", "S/#세부"}) {
        // Two states alternate: S/#세부 enables the box with its tick off ("on0"), any other level
        // in the walk ticks it and locks it ("off1"). S/#세부 is picked twice to show that the
        // forced tick is taken back each time the level returns.
        pick(s->CBOGUBUN_LIST, u8(level));
        const bool detail = u8(level) == u8("S/#세부");
        EXPECT_EQ(on(s->chkKNTQ08C4_1_SEBU) + QString::number(s->chkKNTQ08C4_1_SEBU->Value()), detail ? "on0" : "off1") << level;
    }
    // the item options name their reports; "세부" of the quantities for all items only
    s->optKNTQ08C4_3[4]->setValue(true);
    // The tick is set while the all-items option is chosen, so that moving to another item below
    // has something to clear; without it the expected "off0" would prove nothing about the
    // clearing.
    s->chkKNTQ08C4_3_SEBU->setValue(1);
    EXPECT_EQ(s->btnKNTQ08C4_3->Caption(), padded("일 청구량 현황", 30));
    EXPECT_EQ(on(s->chkKNTQ08C4_3_SEBU), "on");
    s->optKNTQ08C4_3[3]->setValue(true);
    EXPECT_EQ(s->btnKNTQ08C4_3->Caption(), padded("일 운송 청구량 현황", 25));
    EXPECT_EQ(on(s->chkKNTQ08C4_3_SEBU) + QString::number(s->chkKNTQ08C4_3_SEBU->Value()), "off0");
    s->optKNTQ08HI5_1[4]->setValue(true);
    EXPECT_EQ(s->btnKNTQ08HI5_1->Caption(), padded("청구내역서", 34));
    // the code twins
    pick(s->cboTEAM_NAME, u8("영업1팀"));
    // The visible list holds names and a hidden one the codes, and choosing a name must move both.
    // The report parameters need the code, so a pair out of step would query for the wrong team or
    // group.
    EXPECT_EQ(s->cboTEAM_CODE->Text(), "2021");
    pick(s->CBOTG_NAME, u8("양면"));
    EXPECT_EQ(s->CBOTG_CODE->Text(), "HTX02");
}

// Runs the two shared checks over every date kind, then each parameter function over the options
// it reads. In the first table the visible date box is what counts: a filled box that the current
// kind hides does not satisfy the check.
TEST_F(Kntq0960, ChecksOnTheDateBoxTheKindShowsAndTheParameters)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The two checks use different icons for the same text: the input check shows a plain box, the
    // period check one with an exclamation mark. The flags are compared so that the two stay
    // distinguishable.
    const int plain = platform::MB_OK, warn = platform::MB_OK | platform::MB_EXCLAMATION;
    // A row runs one of the two checks: fnCheckReportInput when `level` is not 0, otherwise
    // fnCheckReportPeriod with `period`. Flags of 0 are not compared, which is how the question
    // rows leave theirs open.
    struct Check {
        const char* what;
        Kind kind;
        const char *month, *day, *custCode, *poNo;
        int level;  // the input check's; 0: the period check's kind in `period`
        int period; // the period check's kind
        int answer; // 0: no question
        bool result;
        const char* box; // "" none, else "title: start of the text"
        int flags;
    };
    // Period kind 0 accepts any date kind with a filled box, 1 demands 일별 and 2 demands 월별. When
    // the panel stands on another kind, 1 and 2 ask first: Yes switches the option and passes, No
    // leaves it and fails. An empty box is reported as 누락 (left out) and "2008/3", one character
    // short of a month, as 오류 (wrong).
    const Check checks[] = {
        {"level 2 without a customer", Kind::Day, "2008/03", "2008/03/14", "", "", 2, 0, 0, false, "거래처 누락: 거래처를 선택하십시오.     ", plain},
        {"level 3 without a style", Kind::Day, "2008/03", "2008/03/14", "0001", "", 3, 0, 0, false, "스타일 누락: 스타일을 선택하십시오.     ", plain},
        {"level 3 complete", Kind::Day, "2008/03", "2008/03/14", "0001", "S1", 3, 0, 0, true, "", 0},
        // the month box stays filled while the daily kind shows the emptied day box
        {"daily, the day box emptied: input", Kind::Day, "2008/03", "", "0001", "", 1, 0, 0, false, "조회일자 누락: 조회일자를 입력하십시오.     ", plain},
        {"daily, the day box emptied: period", Kind::Day, "2008/03", "", "", "", 0, 0, 0, false, "조회일자 누락: 조회일자를 입력하십시오.     ", warn},
        {"period kind, the day box emptied", Kind::Term, "2008/03", "", "", "", 0, 0, 0, false, "조회일자 누락: 조회일자를 입력하십시오.     ", warn},
        {"monthly, the month box emptied, the day box full", Kind::Month, "", "2008/03/14", "", "", 1, 0, 0, false,
         "조회일자 누락: 조회일자를 입력하십시오.     ", plain},
        {"monthly, six characters", Kind::Month, "2008/3", "2008/03/14", "", "", 0, 2, 0, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ",
         warn},
        {"monthly, a month", Kind::Month, "2008/02", "", "", "", 0, 2, 0, true, "", 0},
        {"kind 1 from 월별, Yes", Kind::Month, "2008/02", "2008/02/20", "", "", 0, 1, platform::ID_YES, true, "조회조건 확인: 일자별 조회만 가능한 항목입니다.", 0},
        {"kind 1 from 월별, No", Kind::Month, "2008/02", "2008/02/20", "", "", 0, 1, platform::ID_NO, false, "조회조건 확인: 일자별 조회만 가능한 항목입니다.", 0},
        {"kind 2 from 일별, Yes", Kind::Day, "2008/02", "2008/01/20", "", "", 0, 2, platform::ID_YES, true, "조회조건 확인: 월별 조회만 가능한 항목입니다.", 0},
    };
    // Indexed in two ways, so the order matters: by the PeriodKind value when the row sets its
    // kind, and by `period` - 1 when the result is checked, where 1 means 일별 and 2 means 월별.
    OptionButton* const kinds[] = {s->Opt_DAY, s->Opt_MON, s->Opt_Term};
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        // The kind goes first because choosing 월별 copies the day's month into the month box. Set
        // afterwards, it would refill the box that the row "the month box emptied" needs empty.
        kinds[int(c.kind)]->setValue(true);
        s->DATNOWDate->setText(u8(c.month));
        s->DATNOWDate1->setText(u8(c.day));
        s->TxtCust_CODE->setText(u8(c.custCode));
        s->TXTPO_NO->setText(u8(c.poNo));
        // The answer has to be queued before the check runs, since the question is answered from
        // inside that call. Rows without a question queue nothing, so that no answer is left over
        // for a later row.
        if (c.answer) dialogs.answerMessage(c.answer, QStringLiteral("조회조건 확인"));
        const int before = boxes();
        EXPECT_EQ(c.level ? s->fnCheckReportInput(c.level) : s->fnCheckReportPeriod(c.period), c.result);
        EXPECT_EQ(boxes(), before + (*c.box ? 1 : 0));
        if (*c.box) {
            EXPECT_TRUE(lastBox().startsWith(u8(c.box))) << lastBox().toStdString();
        }
        if (*c.box && c.flags) {
            EXPECT_EQ(dialogs.shown().back().flags, c.flags);
        }
        if (c.answer) {
            // Looks at the option the check asked for: chosen after Yes, still unchosen after No.
            // A refusal must not change the kind behind the user's back.
            EXPECT_EQ(kinds[c.period - 1]->Value(), c.answer == platform::ID_YES);
        }
    }
    // Yes to the daily question: the day box shown and the period of its day
    s->Opt_MON->setValue(true);
    // The monthly kind is active at this point, so the day goes into a hidden box. After Yes the
    // period has to be recomputed from it: the whole of February becomes 2008/02/01 to 2008/02/20,
    // 20 days.
    s->DATNOWDate1->setText("2008/02/20");
    dialogs.answerMessage(platform::ID_YES, QStringLiteral("조회조건 확인"));
    EXPECT_TRUE(s->fnCheckReportPeriod(1));
    EXPECT_FALSE(s->DATNOWDate1->isHidden());
    EXPECT_EQ(period(s), "2008/02/01 2008/02/20 20");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    // `set` changes the panel and `value` then reads the parameter. Both are stored as functions
    // because each row's reading must come after its own change and before the next row's.
    struct Param {
        std::function<void()> set;
        std::function<QString()> value;
        const char* expected;
    };
    const auto opt = [](OptionButton* o) { return [o] { o->setValue(true); }; };
    // The team tick wins over the buyer tick: both set give "4", the same as the team alone; the
    // buyer alone gives "2" and neither gives "1".
    const auto sort = [s](int team, int buyer) {
        return [s, team, buyer] {
            s->Chk_Team1->setValue(team);
            s->chkSORT->setValue(buyer);
        };
    };
    const auto item = [s] { return s->fnAskItemParam(); };
    const auto order = [s] { return s->fnSortParam(); };
    // The item parameter is not the option's index: options 0 to 4 give "1", "3", "4", "2" and an
    // empty string. Code that derived one from the other would bill the wrong item. The scope's
    // "all" is likewise the value "3", while the work kind and progress use an empty string for
    // their open choice.
    const Param params[] = {
        {opt(s->OPTALL), [s] { return s->fnScopeParam(); }, "3"},   {opt(s->OPTHAE), [s] { return s->fnScopeParam(); }, "1"},
        {opt(s->OPTSUB), [s] { return s->fnScopeParam(); }, "2"},   {opt(s->OPTR), [s] { return s->fnWorkKindParam(); }, "1"},
        {opt(s->OPTS), [s] { return s->fnWorkKindParam(); }, "2"},  {opt(s->OPTA), [s] { return s->fnWorkKindParam(); }, ""},
        {opt(s->OPT2), [s] { return s->fnProgressParam(); }, "1"},  {opt(s->OPT3), [s] { return s->fnProgressParam(); }, "2"},
        {opt(s->OPT1), [s] { return s->fnProgressParam(); }, ""},   {opt(s->optKNTQ08HI5_1[0]), item, "1"},
        {opt(s->optKNTQ08HI5_1[1]), item, "3"},                     {opt(s->optKNTQ08HI5_1[2]), item, "4"},
        {opt(s->optKNTQ08HI5_1[3]), item, "2"},                     {opt(s->optKNTQ08HI5_1[4]), item, ""},
        {sort(1, 1), order, "4"},                                   {sort(0, 1), order, "2"},
        {sort(1, 0), order, "4"},                                   {sort(0, 0), order, "1"},
    };
    for (const Param& p : params) {
        p.set();
        EXPECT_EQ(p.value(), u8(p.expected));
    }
}

// The requests on a stub report: the billing statements' three steps and the common sequence, the
// formula fields by name in any case, an unknown one kept, the values position by position, the
// viewer's options and zoom, the use log and the empty id.
TEST_F(Kntq0960, ReportRequests)
{
    // Follows a request from the boxes to the report: fnReport_Open loads it and sets the
    // formulas, sbReport_SetParams fills the values by position, and sbReport_Preview shows the
    // viewer. sbReport_Run at the end does the same from a prepared request.
    P* s = open();
    ASSERT_TRUE(s);
    const StubReportSite site;
    // Writes a small report definition: nine text parameters with empty defaults, the given
    // formulas, and a source of one row. Because the defaults are empty, a position that the panel
    // leaves alone reads back as empty and can be told from one it filled.
    const auto stub = [&](const char* id, const char* formulas) {
        QByteArray text("knt-report 2\ntitle \"T\"\n");
        for (int i = 1; i <= 9; ++i) text += QStringLiteral("parameter %1 P%1 \"P%1\" default \"\"\n").arg(i).toUtf8();
        site.add(QLatin1String(id), text + formulas + "source\n  SELECT 1 AS N\nend source\ncolumn N \"N\" width 10\nend report\n");
    };
    stub("STUB0960", "formula today \"''\"\nformula USER \"''\"\nformula COM_NAME \"''\"\nformula SUB_NAME \"''\"\nformula NUMBER \"''\"\n"
                     "formula STYLE \"''\"\nformula T_SNAME \"''\"\nformula T_CHK \"''\"\nformula KEEP \"'as stored'\"\n");
    // Lacks NUMBER and the other formulas that the panel fills, so the request must pass over
    // fields a report does not declare instead of failing on them.
    stub("NONUM0960", "formula TODAY \"''\"\nformula KEEP \"'as stored'\"\n");
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };

    // Each input is chosen to leave a trace in the result: a quote in the customer's name, blanks
    // around the style number that must be trimmed, and a division code, team and buyer sort that
    // reach the parameters for kind 31 but not for kind 30.
    s->DATNOWDate1->setText("2014/10/15");
    s->txtCust_NAME->setText("O'Neil");
    s->TxtCust_CODE->setText("0007");
    s->TXTSTYLE_NO->setText(" ST-100 ");
    s->TxtPart_Code->setText("004");
    pick(s->cboTEAM_NAME, u8("영업1팀"));
    s->chkSORT->setValue(1);
    s->OPT2->setValue(true);

    struct Run {
        const char* what;
        const char* id;
        int kind;     // sbReport_SetParams' kind, 0 none
        bool amount;  // "금액" chosen
        bool flags;   // the viewer's two options
        bool shown;
        int logged;   // rows of the use log after it
        const char* box;
    };
    // `logged` is a running total, not a count for the row. The blank id is refused before
    // anything is logged, so the total stays at 3; the missing file is logged and then fails to
    // load, so it rises to 4. The second row also writes the id in lower case and must find the
    // same report.
    const Run runs[] = {
        {"kind 30", "STUB0960", 30, false, true, true, 1, ""},
        {"kind 31, 금액, the viewer options off", "stub0960", 31, true, false, true, 2, ""},
        {"a report without NUMBER", "NONUM0960", 30, false, true, true, 3, ""},
        {"no report for the options", "  ", 30, false, true, false, 3, "조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     "},
        {"a missing file", "NOFILE0960", 30, false, true, false, 4, "다운로드"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        // Drops the report of the previous run, so the checks after this run cannot pass on an
        // object left over from an earlier one.
        gobjReport.reset();
        s->chkKNTQ08HI5_1[r.amount ? 1 : 0]->setValue(true);
        ViewerSeen seen;
        // An answer is prepared just for runs that reach the viewer; one prepared for a refused
        // run would stay waiting and be taken by a later window.
        if (r.shown) answerViewer(seen);
        const int before = boxes();
        const bool opened = s->fnReport_Open(u8(r.id), " 6 ");
        // The values are written into the report that was just opened, so this step is skipped
        // when opening failed. The && in the next check skips the preview for the same reason.
        if (opened) s->sbReport_SetParams(r.kind);
        EXPECT_EQ(opened && s->sbReport_Preview(r.flags), r.shown);
        EXPECT_EQ(logged(), r.logged);
        // Checked for failed runs too: the wait cursor is application-wide, and an early return
        // that left it set would affect every window.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer restored";
        if (*r.box) {
            // A failing run may raise more than one box, so the expected text is accepted in the
            // last box or in the first one raised since `before`.
            EXPECT_TRUE(lastBox().contains(u8(r.box)) || dialogs.shown().value(before).text.contains(u8(r.box))) << lastBox().toStdString();
        }
        if (!r.shown) continue;
        EXPECT_EQ(QString("%1 %2 %3").arg(seen.zoom).arg(seen.print).arg(seen.pdf), QString("150 %1 %1").arg(int(r.flags)));
        ASSERT_TRUE(gobjReport);
        const report::PrintContext here;
        const auto formula = [&](const char* name) { return report::valueText(gobjReport->evaluateFormula(QLatin1String(name), here)); };
        EXPECT_EQ(formula(r.id[0] == 'N' ? "TODAY" : "today"), u8("기준일 : 2014년 10월 15일")) << "compared in capitals";
        EXPECT_EQ(formula("KEEP"), "as stored");
        if (r.id[0] != 'N') {
            // The name travels inside a quoted formula literal. If its apostrophe were not
            // doubled, the literal would end after "O" and the formula would no longer evaluate to
            // the name.
            EXPECT_EQ(formula("COM_NAME"), "O'Neil") << "one literal";
            EXPECT_EQ(formula("USER"), u8("홍길동"));
            EXPECT_EQ(formula("SUB_NAME"), "");
            EXPECT_EQ(formula("NUMBER"), "6");
            EXPECT_EQ(formula("STYLE"), "ST-100");
            EXPECT_EQ(formula("T_SNAME"), u8("공장명 : 베트남 (주)해솔섬유"));
            EXPECT_EQ(formula("T_CHK"), r.amount ? "1" : "0");
        }
        QStringList values;
        for (int i = 1; i <= 9; ++i) values << gobjReport->parameterValues(i).join('+');
        // Position by position for kind 31: the day, scope 3, work kind 1, progress 1, customer
        // 0007, an empty sixth, buyer sort 2, division 004 and team 2021. Kind 30 fills the first
        // five and leaves the rest at their empty defaults.
        EXPECT_EQ(values.join(','), r.kind == 31 ? "2014/10/15,3,1,1,0007,,2,004,2021" : "2014/10/15,3,1,1,0007,,,,");
    }
    // the common sequence: the request as the button builds it, refused without an id
    ReportRequest request{QStringLiteral(" STUB0960 ")};
    request.formula("COM_NAME", "x").parameterAt(9, "z");
    dialogs.answerWindow([](QDialog&) {});
    EXPECT_TRUE(s->sbReport_Run(request));
    EXPECT_EQ(gobjReport->parameterValues(9), QStringList({"z"}));
    EXPECT_EQ(logged(), 5);
    // A request without an id is refused with the same message as a blank one, and the log staying
    // at 5 shows that the refusal comes before the use is recorded.
    EXPECT_FALSE(s->sbReport_Run(ReportRequest{}));
    EXPECT_EQ(lastBox(), u8("조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     "));
    EXPECT_EQ(logged(), 5);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The customer, the buyer and its division walked in order: what is typed, how the box is left,
// the finder and its answer, then the boxes and the organisation lists.
TEST_F(Kntq0960, ConditionLookups)
{
    // The look-ups share one pattern: an exact name fills the hidden code without a window, and
    // anything else opens a finder. The steps build on each other, as the division rows need the
    // buyer chosen just before them, and the last one needs the buyer that the PUMA step emptied.
    P* s = open();
    ASSERT_TRUE(s);
    enum How { Enter, Leave, F9 };
    struct Step {
        const char* what;
        cText* name;
        const char* typed; // nullptr: the box as it is
        How how;
        const char* answer; // nullptr: no finder; "": closed empty; else the code chosen
        const char* finder; // "title|codes offered" ("" not compared)
        const char* after;  // code/name of the box
        const char* lists;  // "" not compared
    };
    const auto chooseDept = [s](int i) { s->cboDEPT_NAME->setListIndex(i); };
    // Two cancellations end differently. Cancelling the finder that a typed text opened empties
    // name and code ("/"), because the text matched nothing chosen; cancelling the F9 finder keeps
    // the customer already there. "NIKE" is taken at once although NIKE GOLF begins the same way,
    // since the exact name goes first, while "NIKE G" opens the finder even with a single
    // candidate.
    const Step steps[] = {
        {"customer by name, exact", s->txtCust_NAME, "Alpha", Leave, nullptr, "", "0001/Alpha", "사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | /-1 | /-1"},
        {"a typed beginning: the finder of names that begin so", s->txtCust_NAME, "Al", Enter, "0001", "거래처 찾기 |0001", "0001/Alpha", ""},
        {"an underscore stands for any letter", s->txtCust_NAME, "A_Z", Enter, "0008", "거래처 찾기 |0008", "0008/A_Z Knit", ""},
        {"a percent sign for any text", s->txtCust_NAME, "%Knit", Enter, "", "거래처 찾기 |0008", "/", "사업본부 전체=999/-1 | /-1 | /-1"},
        {"a quote in the name finds its row", s->txtCust_NAME, "O'Neil", Enter, nullptr, "", "0007/O'Neil", "사업본부 전체=999/-1 | /-1 | /-1"},
        {"the browse finder cancelled: the lists read again for the code left", s->txtCust_NAME, nullptr, F9, "",
         "", "0007/O'Neil", "사업본부 전체=999/-1 | /-1 | /-1"},
        {"the buyer by its exact name", s->TXTBUY_NAME, "NIKE", Enter, nullptr, "", "B1/NIKE", ""},
        {"its division", s->TXTDIV_NAME, "GOLF", Leave, nullptr, "", "D9/GOLF", ""},
        {"a beginning: the LIKE finder", s->TXTBUY_NAME, "NIKE G", Enter, "B2", "바이어 찾기 |B2", "B2/NIKE GOLF", ""},
        {"the LIKE finder cancelled: the name emptied, no code", s->TXTBUY_NAME, "PUMA", Enter, "", "바이어 찾기 |", "/", ""},
        {"the division finder without a buyer lists nothing", s->TXTDIV_NAME, nullptr, F9, "", "바이어 팀 찾기|", "/", ""},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        const int before = boxes();
        // Has to be set up before the key or the focus change, as the finder opens and is answered
        // inside that call. Null stands for "no finder expected" and "" for one closed without a
        // choice.
        answerFinder(st.answer);
        if (st.typed) st.name->setText(u8(st.typed));
        if (st.how == Leave) st.name->LostFocus();
        else key(st.name, st.how == F9 ? vbKeyF9 : vbKeyReturn);
        // Exactly one window when an answer was given and none otherwise, so an exact match that
        // opened a needless finder would fail here even if its result were right.
        EXPECT_EQ(boxes() - before, st.answer ? 1 : 0);
        if (st.answer && *st.finder) {
            EXPECT_EQ(finder(), u8(st.finder));
        }
        cText* code = st.name == s->txtCust_NAME ? s->TxtCust_CODE : st.name == s->TXTBUY_NAME ? s->TXTBUY_CODE : s->TXTDIV_CODE;
        EXPECT_EQ(code->Text() + '/' + st.name->Text(), u8(st.after));
        if (*st.lists) {
            EXPECT_EQ(lists(s), u8(st.lists));
        }
    }

    // the browse finder cancelled over Alpha with a division chosen: every list read again for the
    // code left, none chosen
    enter(s->txtCust_NAME, QStringLiteral("Alpha"));
    chooseDept(2);
    // A division is chosen so that the reread has something to undo: after the cancelled finder
    // the division and team lists are empty, unlike when the name is entered again, where the
    // table below shows them kept.
    s->cboPART_NAME->setListIndex(1);
    answerFinder("");
    key(s->txtCust_NAME, vbKeyF9);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    EXPECT_EQ(lists(s), u8("사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | /-1 | /-1"));

    // the buyer's division under another buyer: kept where it is that buyer's too, else emptied
    struct Buyer {
        const char* buyer;
        const char* division; // code/name after
    };
    // GOLF exists as D9 under both NIKE and NIKE GOLF, so it survives that change. ADIDAS has just
    // D2, and a D9 kept there would pair a buyer with a division it does not have.
    for (const Buyer& b : {Buyer{"NIKE GOLF", "D9/GOLF"}, Buyer{"ADIDAS", "/"}}) {
        enter(s->TXTBUY_NAME, QStringLiteral("NIKE"));
        enter(s->TXTDIV_NAME, QStringLiteral("GOLF"));
        // Makes sure there is a division to keep or empty; without it the ADIDAS case would pass
        // on a box that was empty all along.
        ASSERT_EQ(s->TXTDIV_CODE->Text(), "D9");
        enter(s->TXTBUY_NAME, QString::fromLatin1(b.buyer));
        EXPECT_EQ(s->TXTDIV_CODE->Text() + '/' + s->TXTDIV_NAME->Text(), b.division) << b.buyer;
    }

    // the organisation lists of Alpha: headquarters 7 read as "007", 사업본부 전체 turning both off,
    // another customer emptying division and team, the same one keeping them
    struct Org {
        const char* what;
        std::function<void()> act;
        const char* lists;
    };
    const auto leave = [s](const char* name) {
        return [s, name] {
            s->txtCust_NAME->setText(u8(name));
            s->txtCust_NAME->LostFocus();
        };
    };
    // The list holds headquarters 007 as the number 7, so the code must be padded back to three
    // digits before the divisions are read; with a bare "7" 수출사업부 would not be found. 사업본부 전체
    // disables both lower lists but leaves the team entries in place, and the change of customer
    // then empties them. An emptied name removes even the 전체 entry, so the first list has nothing
    // to choose.
    const Org orgs[] = {
        {"Alpha", leave("Alpha"), "사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | /-1 | /-1"},
        {"headquarters 7", [&] { chooseDept(2); }, "사업본부 전체=999,가먼트본부=2,니트본부=7/2 | 사업부 전체=999,수출사업부=4/-1 | /-1"},
        {"its division", [s] { s->cboPART_NAME->setListIndex(1); },
         "사업본부 전체=999,가먼트본부=2,니트본부=7/2 | 사업부 전체=999,수출사업부=4/1 | =999,1팀=12/-1"},
        {"the same customer again: division and team kept", leave("Alpha"),
         "사업본부 전체=999,가먼트본부=2,니트본부=7/-1 | 사업부 전체=999,수출사업부=4/1 | =999,1팀=12/-1"},
        {"사업본부 전체", [&] { chooseDept(0); }, "사업본부 전체=999,가먼트본부=2,니트본부=7/0 | 사업부 전체=999/-1off | =999,1팀=12/-1off"},
        {"another customer", leave("Beta"), "사업본부 전체=999/-1 | /-1off | /-1off"},
        {"an emptied name: no list at all", leave(""), "/-1 | /-1off | /-1off"},
    };
    for (const Org& o : orgs) {
        o.act();
        EXPECT_EQ(lists(s), u8(o.lists)) << o.what;
    }
    // a list that cannot be read: its message, the panel stays
    ASSERT_TRUE(exec("DROP TABLE TSL154"));
    const int before = boxes();
    // The box is empty after the last row above, so entering Alpha is a real change and makes the
    // panel read the dropped table. One message is expected and the customer's code must still be
    // set, as the failure concerns the lists and not the customer.
    leave("Alpha")();
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The style condition: the styles the filter offers for the customer, period and month boxes and
// the two ticks, and the look-ups of a typed number.
TEST_F(Kntq0960, StyleFilterAndLookups)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The filter is a bare condition, so it is run inside a query that supplies the table aliases
    // it refers to. Ticking CHK_UNION changes both the filter and the tables it needs, and ORDER
    // BY 1 fixes the order for the comparison.
    const auto offered = [&] {
        const QString sql = s->CHK_UNION->Value() ? QStringLiteral("SELECT A.MPO_NO FROM MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE "
                                                                  "AND A.MPO_NO = B.PO_NO WHERE ")
                                                : QStringLiteral("SELECT PO_NO FROM MK_JSTYLE a WHERE ");
        return rows(sql + s->fnStyleFindFilter() + QStringLiteral(" ORDER BY 1")).join(',');
    };
    struct Filter {
        const char* what;
        const char *customer, *day, *month;
        int representative, all;
        const char* offered;
    };
    // For March to the 14th, P1 and P7 were received on the 5th and 6th, and P3 was billed 50 of
    // its 100 in February. P4 was billed all 100 and drops out, as does P2, received on 2008/02/10
    // before the period. For January the month before is 2007/12, across the year's end, where P5
    // still holds 5 kg of yarn. Among the representative styles P2 has USE_YN 'N' and shows up
    // under 전체 alone.
    const Filter filters[] = {
        {"March to the 14th: received in the period, billed below its order last month; not one idle since February, nor one billed at its order",
         "0001", "2008/03/14", "2008/03", 0, 0, "P1,P3,P7"},
        {"January: the month before is December", "0001", "2008/01/20", "2008/01", 0, 0, "P5"},
        {"전체: every style of the customer", "0001", "2008/03/14", "2008/03", 0, 1, "P1,P2,P3,P4,P5,P7,S1"},
        {"representative styles in use", "0001", "2008/03/14", "2008/03", 1, 0, "P1"},
        {"전체: every representative style", "0001", "2008/03/14", "2008/03", 1, 1, "P1,P2"},
        {"no customer: nothing", "", "2008/03/14", "2008/03", 0, 0, ""},
    };
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.what);
        s->TxtCust_CODE->setText(u8(f.customer));
        s->DATNOWDate->setText(u8(f.month));
        s->DATNOWDate1->setText(u8(f.day));
        s->CHK_UNION->setValue(f.representative);
        s->Check1->setValue(f.all);
        EXPECT_EQ(offered(), u8(f.offered));
    }

    // The last filter row left the customer empty, which offers nothing. The look-ups below need
    // Alpha, the March period and both ticks off, so the state is set in full and does not lean on
    // the table's last row.
    s->TxtCust_CODE->setText("0001");
    s->DATNOWDate->setText("2008/03");
    s->DATNOWDate1->setText("2008/03/14");
    s->Check1->setValue(0);
    s->CHK_UNION->setValue(0);
    enum How { Enter, Leave, F9 };
    struct Step {
        const char* what;
        const char* typed;
        How how;
        int representative;
        const char* answer;
        const char* finder;
        const char* after; // PO/style
    };
    // F9 lists by style number, not by PO: O'B-1, ST-100, ST-300 give P7, P1, P3. ST-200 exists
    // but has not moved in the period, so its exact number still goes to the wider finder of
    // styles not closed. "T-_00" matches ST-100 to ST-500 with the underscore as a wildcard; P4
    // (ST-400) is missing because its IS_OVER is 'Y'.
    const Step steps[] = {
        {"F9: the moved styles", "", F9, 0, "P3", "STYLE 코드 찾기|P7,P1,P3", "P3/ST-300"},
        {"the exact number of a moved style", "ST-100", Leave, 0, nullptr, "", "P1/ST-100"},
        {"a number with a quote", "O'B-1", Enter, 0, nullptr, "", "P7/O'B-1"},
        {"one idle since February: the LIKE finder, not closed", "ST-200", Enter, 0, "P2", "STYLE 코드 찾기|P2", "P2/ST-200"},
        {"a part anywhere, wildcards kept: every open style", "T-_00", Enter, 0, "", "STYLE 코드 찾기|P1,P2,P3,P5", "/"},
        {"an empty number empties the PO", "", Enter, 0, nullptr, "", "/"},
        {"representative: F9 over those in use", "", F9, 1, "", "대표 STYLE 코드 찾기|P1", "/"},
        {"representative: a part, those in use", "ST", Enter, 1, "P1", "대표 STYLE 코드 찾기|P1", "P1/ST-100"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        // The tick decides which styles a look-up searches and which finder opens, so it is set
        // before the number is typed and left.
        s->CHK_UNION->setValue(st.representative);
        const int before = boxes();
        answerFinder(st.answer);
        s->TXTSTYLE_NO->setText(u8(st.typed));
        if (st.how == Leave) s->TXTSTYLE_NO->LostFocus();
        else key(s->TXTSTYLE_NO, st.how == F9 ? vbKeyF9 : vbKeyReturn);
        EXPECT_EQ(boxes() - before, st.answer ? 1 : 0);
        if (st.answer) {
            EXPECT_EQ(finder(), u8(st.finder));
        }
        EXPECT_EQ(s->TXTPO_NO->Text() + '/' + s->TXTSTYLE_NO->Text(), u8(st.after));
    }
    // the style belongs to its customer: another one empties it
    enter(s->txtCust_NAME, QStringLiteral("Alpha"));
    // Number and PO are set directly, without a look-up, to isolate the effect of the customer
    // box: entering Alpha again keeps both, while Beta empties both, since a PO kept there would
    // belong to another customer's style.
    s->TXTSTYLE_NO->setText("ST-100");
    s->TXTPO_NO->setText("P1");
    enter(s->txtCust_NAME, QStringLiteral("Alpha"));
    EXPECT_EQ(s->TXTPO_NO->Text() + '/' + s->TXTSTYLE_NO->Text(), "P1/ST-100");
    enter(s->txtCust_NAME, QStringLiteral("Beta"));
    EXPECT_EQ(s->TXTPO_NO->Text() + '/' + s->TXTSTYLE_NO->Text(), "/");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace kntq0960_test
