// The style-colour yarn movement buttons and the weight check button of the materials panel: every
// refusal in its order, the report each choice opens, its formulas, positions, zoom and print.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "app/screen_registry.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/materials/KNTQ0920.h"
#include "reports/common/report_access.h"
#include "reports/materials/weight_check_report.h"

namespace {

using namespace reports;

// "title: text @focus", or the id, the zoom, whether it prints, the formulas and the positions
// given ("n=value", "n=" for an empty value); positions not given are not listed.
QString described(const ButtonOutcome& o)
{
    // A refusal is tested before a request, so an outcome that carried both would read as refused.
    // An empty title still leaves ": " at the front and an empty focus leaves a bare "@" at the
    // end, which is why some expected texts start or stop that way.
    if (o.refusal) return o.refusal->title + QStringLiteral(": ") + o.refusal->text + QStringLiteral(" @") + o.refusal->focus;
    if (!o.request) return QStringLiteral("nothing");
    const ReportRequest& r = *o.request;
    // These four words come first in a fixed order, so a request for KNTQ02281 at zoom 150 without
    // printing starts "KNTQ02281 z150 noprint pdf". A zoom of 0 shows as "z0".
    QStringList out{r.reportId, QStringLiteral("z%1").arg(o.zoom), r.mayPrint ? QStringLiteral("print") : QStringLiteral("noprint"),
                    r.mayExport ? QStringLiteral("pdf") : QStringLiteral("nopdf")};
    // Formulas and positions keep the order in which the request holds them. A report that sends
    // the right values in another order therefore fails the comparison.
    for (const auto& [name, text] : r.formulas) out << name + QLatin1Char('=') + text;
    for (const auto& [pos, value] : r.parameters) out << QString::number(pos) + QLatin1Char('=') + value;
    return out.join(QLatin1Char(' '));
}

// A choice that passes every check, so each case needs to spoil or change only what it is about.
// The blanks around the style number are deliberate: the expected formula is STYLE='ALPHA-01',
// which shows that they are trimmed. The period is left at its default, and the 전기간 case relies on
// that.
StyleYarnChoice styleChoice()
{
    StyleYarnChoice c;
    c.date = QStringLiteral("2008/03/15");
    c.custCode = QStringLiteral("0001");
    c.poNo = QStringLiteral("Q1");
    c.styleNo = QStringLiteral(" ALPHA-01 ");
    c.userName = QStringLiteral("홍길동");
    c.statusUser = QStringLiteral("홍길동");
    return c;
}

TEST(StyleColourYarnButtons, ChecksPeriodsIdsFormulasAndPositions)
{
    struct Case {
        const char* what;
        std::function<void(StyleYarnChoice&)> set;
        const char* expected;
    };
    const char* const formulas = "TODAY='기준일 : 2008년 03월 15일 ' USER=' 홍길동' USER_NAME='보고자 : 홍길동' STYLE='ALPHA-01'";
    // Only the id and the start date vary between the expected reports; the end date stays the
    // chosen day. Positions 5 to 7 are expected to be sent even though they are empty, hence "5=
    // 6= 7=".
    const auto report = [&](const char* id, const char* start) {
        return QStringLiteral("%1 z150 print pdf %2 1=%3 2=2008/03/15 3=0001 4=Q1 5= 6= 7=")
            .arg(QLatin1String(id), QString::fromUtf8(formulas), QLatin1String(start));
    };
    // A null expected text means that the report opens and its start date is taken from the starts
    // table. Such rows must stay in the order day, month, year, whole period. The refusal rows fix
    // the order of the checks: date before customer, customer before style.
    const Case cases[] = {
        {"both codes empty: only the customer", [](StyleYarnChoice& c) { c.custCode = c.poNo = QStringLiteral("  "); },
         "거래처 누락: 거래처를 선택하여주십시오. @TxtCust_NAME"},
        {"a typed style without its key", [](StyleYarnChoice& c) { c.poNo.clear(); }, "스타일누락: 스타일을 선택하여 주십시오. @TXTSTYLE_NO"},
        {"an empty date before the customer", [](StyleYarnChoice& c) { c.date = QStringLiteral(" "), c.custCode.clear(); },
         "조회일자 누락: 조회일자를 입력하십시오. @DATNOWDate"},
        {"일자별", [](StyleYarnChoice& c) { c.period = StylePeriod::Day; }, nullptr},
        {"월별", [](StyleYarnChoice& c) { c.period = StylePeriod::Month; }, nullptr},
        {"연도별", [](StyleYarnChoice& c) { c.period = StylePeriod::Year; }, nullptr},
        {"전기간", [](StyleYarnChoice&) {}, nullptr},
    };
    // Start dates worked out from 2008/03/15: the day itself, the first of its month, the first of
    // its year, and the fixed 2000/01/01 for the whole period.
    const char* const starts[] = {"2008/03/15", "2008/03/01", "2008/01/01", "2000/01/01"};
    int period = 0;
    for (const Case& c : cases) {
        StyleYarnChoice choice = styleChoice();
        c.set(choice);
        const QString got = described(fnStyleYarnOutcome(choice));
        // The counter moves on only for rows without an expected text, so refusal rows use up no
        // start date. EXPECT_EQ evaluates its arguments once, so the increment is not repeated. A
        // fifth row with a null text would need a fifth entry in starts, or the index would run
        // past the end.
        if (c.expected) EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.what;
        else EXPECT_EQ(got, report("KNTQ0215", starts[period++])) << c.what;
    }
    // the four ids: "_TUIP" after "_UNION"
    QStringList ids;
    // The outer loop is issues and the inner one is 대표, so the ids come out as plain, _UNION,
    // _TUIP, _UNION_TUIP. Swapping the loops would exchange the two middle ids.
    for (bool issues : {false, true})
        for (bool union_ : {false, true}) {
            StyleYarnChoice c = styleChoice();
            c.issues = issues, c.representative = union_;
            ids << fnStyleYarnOutcome(c).request->reportId;
        }
    EXPECT_EQ(ids, QStringList({"KNTQ0215", "KNTQ0215_UNION", "KNTQ0215_TUIP", "KNTQ0215_UNION_TUIP"}));
}

// The base for the weight check cases: equal dates, an output form that demands no box of its own,
// and a user who is neither the superuser nor on the list. The customer and style boxes stay
// empty, so each case fills what it needs.
WeightCheckChoice weightChoice()
{
    WeightCheckChoice c;
    c.date = c.date2 = QStringLiteral("2008/03/15");
    c.form = QStringLiteral("창고별");
    c.userCode = QStringLiteral("u2001");
    c.userName = QStringLiteral("홍길동");
    return c;
}

class WeightButton : public ::testing::Test {
protected:
    WeightButton()
    {
        // The superuser and the list are stored in capitals, with a blank after the comma. The
        // cases use "admin" and "s1001", so they pass only if letter case is ignored and the list
        // entries are trimmed.
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        platform::Settings::setOverride(QStringLiteral("reports/weightCheckUsers"), QStringLiteral("S0900, S1001"));
    }
    // The overrides are set through static calls and outlive the fixture object unless they are
    // cleared, so later tests would otherwise see these users.
    ~WeightButton() override { platform::Settings::clearOverrides(); }
};

TEST_F(WeightButton, TheStyleReportsChecksIdsPrintAndPositions)
{
    struct Case {
        const char* what;
        std::function<void(WeightCheckChoice&)> set;
        const char* expected;
    };
    // Fills the names but no codes. The sheet is expected to accept that and send the customer and
    // style positions empty.
    const auto sheet = [](WeightCheckChoice& c) {
        c.checkList = true;
        c.custName = QStringLiteral("Alpha");
        c.styleNo = QStringLiteral("ALPHA-01");
    };
    // Fills names and codes alike, because this report sends the codes. The receipt source is
    // padded to show trimming: " 0101 " arrives as "4=0101".
    const auto style = [](WeightCheckChoice& c) {
        c.styleKind = true;
        c.custName = QStringLiteral("Alpha");
        c.custCode = QStringLiteral("0001");
        c.styleNo = QStringLiteral("ALPHA-01");
        c.poNo = QStringLiteral("Q1");
        c.receiptSource = QStringLiteral(" 0101 ");
    };
    // For the sheet, printing depends on the user: "u2001" gets noprint, the superuser and a
    // listed user get print. The short style report prints for "u2001" too. 대표 drops position 4 in
    // both, but only the short style report changes its id, to KNTQ02281_1_UNION.
    const Case cases[] = {
        {"progress not 전체: refused first, every box empty",
         [](WeightCheckChoice& c) { c = WeightCheckChoice{}, c.checkList = true, c.progressAll = false; },
         "선택오류: 진행 또는 완료를 선택 할 수 없습니다. 전체를 선택하세요. @"},
        {"the shortage kind likewise", [](WeightCheckChoice& c) { c.progressAll = false, c.form.clear(); },
         "선택오류: 진행 또는 완료를 선택 할 수 없습니다. 전체를 선택하세요. @"},
        {"sheet without a date", [&](WeightCheckChoice& c) { sheet(c), c.date = QStringLiteral("  "); }, "조회일자 누락: 조회일자를 입력하십시오. @"},
        {"sheet without a customer name", [&](WeightCheckChoice& c) { sheet(c), c.custName = QStringLiteral(" "); }, "거래처 누락: 거래처를 입력하십시오. @"},
        {"sheet without a style number", [&](WeightCheckChoice& c) { sheet(c), c.styleNo.clear(); }, "스타일넘버 누락: 스타일넘버를 입력하십시오. @"},
        {"sheet on the name boxes only, an empty code going out empty; a user off the list", sheet,
         "KNTQ02281 z150 noprint pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2= 3= 4="},
        {"sheet with 대표: three positions", [&](WeightCheckChoice& c) { sheet(c), c.representative = true; },
         "KNTQ02281 z150 noprint pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2= 3="},
        {"sheet for the superuser in small letters", [&](WeightCheckChoice& c) { sheet(c), c.userCode = QStringLiteral("admin"); },
         "KNTQ02281 z150 print pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2= 3= 4="},
        {"sheet for a listed user in small letters", [&](WeightCheckChoice& c) { sheet(c), c.userCode = QStringLiteral("s1001"); },
         "KNTQ02281 z150 print pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2= 3= 4="},
        {"the short style report of a user off the list: print untouched", style,
         "KNTQ02281_1 z150 print pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2=0001 3=Q1 4=0101"},
        {"the short style report with 대표", [&](WeightCheckChoice& c) { style(c), c.representative = true; },
         "KNTQ02281_1_UNION z150 print pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2=0001 3=Q1"},
        {"STYLE NO does not read the output form", [&](WeightCheckChoice& c) { style(c), c.form.clear(), c.brand = QStringLiteral("B"); },
         "KNTQ02281_1 z150 print pdf USER='홍길동' STYLE='ALPHA-01' 1=2008/03/15 2=0001 3=Q1 4=0101"},
    };
    for (const Case& c : cases) {
        WeightCheckChoice choice = weightChoice();
        c.set(choice);
        EXPECT_EQ(described(fnWeightCheckOutcome(choice)), QString::fromUtf8(c.expected)) << c.what;
    }
    // An invalid QVariant takes the place of the list set by the fixture. S1001 then loses the
    // right, while the superuser keeps it because that setting is separate.
    platform::Settings::setOverride(QStringLiteral("reports/weightCheckUsers"), QVariant());
    EXPECT_FALSE(fnWeightCheckUser(QStringLiteral("S1001"))) << "the list is empty by default";
    EXPECT_TRUE(fnWeightCheckUser(QStringLiteral("Admin")));
}

TEST_F(WeightButton, TheDayAndPeriodReportsRequiredChecksCountAndIds)
{
    struct Case {
        const char* what;
        const char* form;
        bool day;
        std::function<void(WeightCheckChoice&)> set;
        const char* expected; // the refusal, or the id with positions 3 and 4
    };
    // Builds a setter that writes one text into several members through member pointers. The
    // returned lambda holds the list and the text pointer by value, since it runs long after fill
    // has returned.
    const auto fill = [](std::vector<QString WeightCheckChoice::*> boxes, const char* text = "X") {
        return [boxes, text](WeightCheckChoice& c) {
            for (auto b : boxes) c.*b = QString::fromUtf8(text);
        };
    };
    using C = WeightCheckChoice;
    // Position 4 is 1 by day and 2 by period, and the id's middle number usually follows it; 거래처
    // 사업부별 and 업체별 keep 1 even by period. 팀별 and 바이어별 share the ending _7 and are told apart by
    // position 3, 8 against 9. More than three counted boxes refuse the report, and which boxes
    // count depends on the form.
    const Case cases[] = {
        {"no start date", "창고별", true, fill({&C::date}, " "), "조회일자 누락: 시작일자를 입력하십시오. @DATNOWDate"},
        {"the end date tested though hidden", "창고별", true, fill({&C::date2}, ""), "조회일자 누락: 종료일자를 입력하십시오. @DATNOWDate2"},
        {"no output form", " ", false, [](C&) {}, "출력양식 누락: 출력양식을 선택하십시오. @cborptgu"},
        {"거래처 사업부별 by day", "거래처 사업부별", true, [](C&) {}, "KNTI02281_1_5 3=5 4=1"},
        {"거래처 사업부별 by period", "거래처 사업부별", false, [](C&) {}, "KNTI02281_1_5 3=5 4=2"},
        {"기간별 팀별", "팀별", false, fill({&C::custCode, &C::team}), "KNTI02281_2_7 3=8 4=2"},
        {"창고별 with customer name, style and lot: 3", "창고별", false, fill({&C::custName, &C::styleNo, &C::lot}), "KNTI02281_2_1 3=1 4=2"},
        {"창고별 with a brand as well: 4", "창고별", false, fill({&C::custName, &C::styleNo, &C::lot, &C::brand}),
         ": 조회조건을 3가지를 초과하여 출력 할 수 없습니다. @"},
        {"창고별: a warehouse not counted", "창고별", true, fill({&C::custName, &C::styleNo, &C::lot, &C::warehouse}), "KNTI02281_1_1 3=1 4=1"},
        {"팀별 with customer and team: 2, plus style: 3", "팀별", true, fill({&C::custCode, &C::team, &C::styleNo}), "KNTI02281_1_7 3=8 4=1"},
        {"팀별 with customer, team, style and lot: 4", "팀별", true, fill({&C::custCode, &C::team, &C::styleNo, &C::lot}),
         ": 조회조건을 3가지를 초과하여 출력 할 수 없습니다. @"},
        {"팀별 without a team", "팀별", true, fill({&C::custCode}), "팀 누락: 팀을 입력하십시오. @cboTEAM_NAME"},
        {"바이어별 without a customer: the customer first", "바이어별", true, [](C&) {}, "업체명 누락: 업체명을 입력하십시오. @TxtCust_NAME"},
        {"바이어별 without a buyer", "바이어별", true, fill({&C::custCode}), "바이어 누락: 바이어를 입력하십시오. @TXTBUY_NAME"},
        {"바이어별 by period", "바이어별", false, fill({&C::custCode, &C::buyer}), "KNTI02281_2_7 3=9 4=2"},
        {"사업부별: the customer counts", "사업부별", false, fill({&C::custCode, &C::warehouse, &C::spinner, &C::yarnCode}),
         ": 조회조건을 3가지를 초과하여 출력 할 수 없습니다. @"},
        {"업체별 with customer, warehouse and two more: 3", "업체별", false, fill({&C::custCode, &C::custName, &C::warehouse, &C::spinner, &C::buyer}),
         "KNTI02281_1_6 3=6 4=2"},
        {"업체별 with a blank customer code", "업체별", false, fill({&C::custCode, &C::custName}, "  "), "업체명 누락: 업체명을 입력하십시오. @TxtCust_NAME"},
        {"a blank-only counted box counted", "거래처별", true, fill({&C::warehouse, &C::spinner, &C::yarnCode, &C::dept}, " "),
         ": 조회조건을 3가지를 초과하여 출력 할 수 없습니다. @"},
        {"사종별 by period", "사종별", false, fill({&C::warehouse, &C::spinner, &C::team}), "KNTI02281_2_2 3=2 4=2"},
        {"방직처별 by day", "방직처별", true, fill({&C::yarnCode, &C::custName, &C::dept}), "KNTI02281_1_3 3=3 4=1"},
        {"거래처별 by period", "거래처별", false, fill({&C::division}), "KNTI02281_2_4 3=4 4=2"},
    };
    for (const Case& c : cases) {
        C choice = weightChoice();
        // The form and the day flag go in before the setter runs, so a setter could still override
        // them. Each case starts from a fresh choice and nothing carries over.
        choice.form = QString::fromUtf8(c.form);
        choice.day = c.day;
        c.set(choice);
        const ButtonOutcome o = fnWeightCheckOutcome(choice);
        QString got = described(o);
        if (o.request) {
            EXPECT_EQ(o.zoom, 0) << c.what << ": the viewer's own zoom";
            EXPECT_TRUE(o.request->mayPrint && o.request->mayExport) << c.what;
            EXPECT_EQ(o.request->parameters.size(), 18) << c.what;
            // The list is indexed from 0, so entries 2 and 3 are positions 3 and 4. This holds
            // because the positions are sent in order.
            got = o.request->reportId + QStringLiteral(" 3=") + o.request->parameters[2].second + QStringLiteral(" 4=") + o.request->parameters[3].second;
        }
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.what;
    }

    // the eighteen positions in order, the work kind "3" for 전체, "1" 본작업, "2" 샘플
    C all = weightChoice();
    all.day = true;
    // Nine boxes are filled, yet the limit of three does not refuse the report, so not every box
    // sent as a position is counted. The padded customer code arrives trimmed as "6=0001".
    all.custCode = QStringLiteral(" 0001 "), all.poNo = QStringLiteral("Q1"), all.lot = QStringLiteral("L-1");
    all.warehouseCode = QStringLiteral("01"), all.dyeCode = QStringLiteral("2"), all.yarnName = QStringLiteral("CM 30/1");
    all.brand = QStringLiteral("효성"), all.division = QStringLiteral("D1"), all.deptName = QStringLiteral("본부");
    EXPECT_EQ(described(fnWeightCheckOutcome(all)),
              QString::fromUtf8("KNTI02281_1_1 z0 print pdf USER='홍길동' STYLE='' 1=2008/03/15 2=2008/03/15 3=1 4=1 5=3 6=0001 "
                                "7=Q1 8=L-1 9= 10=효성 11=01 12= 13=2 14=CM 30/1 15=본부 16= 17=D1 18="));
    C buyer = weightChoice();
    // Work kind 2 reaches position 5 as 2, where the untouched default above gives 3. The team is
    // not required by this form but is still sent, trimmed, in position 18.
    buyer.form = QStringLiteral("바이어별"), buyer.workKind = 2;
    buyer.custCode = QStringLiteral("0001"), buyer.buyer = QStringLiteral("B1"), buyer.team = QStringLiteral(" 2021 ");
    EXPECT_EQ(described(fnWeightCheckOutcome(buyer)),
              QString::fromUtf8("KNTI02281_2_7 z0 print pdf USER='홍길동' STYLE='' 1=2008/03/15 2=2008/03/15 3=9 4=2 5=2 6=0001 "
                                "7= 8= 9= 10= 11= 12= 13= 14= 15= 16=B1 17= 18=2021"));
}

} // namespace

namespace {

class StyleWeightPanel : public financetest::PanelTest {
public:
    StyleWeightPanel()
    {
        // The factory is inserted before open() loads the panel, so that the panel's factory list
        // can offer it when the test selects one.
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('F1', '1공장')")));
        gsUserName = QStringLiteral("홍길동");
    }
    ~StyleWeightPanel() override { platform::Settings::clearOverrides(); }
    KNTQ0920* open()
    {
        // The right to the screen is granted before it is loaded. The cast gives null if the load
        // returns nothing or another type, which the test checks before using the panel.
        shell().grant("KNTQ0920", "1111");
        return qobject_cast<KNTQ0920*>(fnScreenLoad("KNTQ0920"));
    }
};

TEST_F(StyleWeightPanel, TheBoxesReachTheRulesAndARefusalFocusesItsBox)
{
    KNTQ0920* s = open();
    ASSERT_TRUE(s);
    // Fills the boxes shown to the user together with the code boxes. The refusal loop calls it
    // again before each case to restore what the previous one emptied.
    const auto style = [s] {
        s->txtCust_NAME->setText(QStringLiteral("Alpha"));
        s->TxtCust_CODE->setText(QStringLiteral("0001"));
        s->TXTSTYLE_NO->setText(QStringLiteral("ALPHA-01"));
        s->TXTPO_NO->setText(QStringLiteral("Q1"));
    };
    // the first opening: 중량미달건 and STYLE NO chosen, 대표 not ticked
    style();
    ButtonOutcome o = s->fnWeightCheckOutcome();
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->reportId, "KNTQ02281_1");
    expectDeclared("KNTQ0920", o.request);

    // a factory changes nothing of the style-colour reports; the period frame's options reach them
    const QString plain = described(s->fnStyleYarnOutcome(false));
    s->CBOFT_NAME->setListIndex(1);
    EXPECT_EQ(described(s->fnStyleYarnOutcome(false)), plain);
    // With the month option, the start moves to 2008/03/01. The argument true gives the _TUIP
    // ending and the ticked box adds _UNION before it.
    s->OPTMON->setValue(true);
    s->CHK_UNION->setValue(1);
    o = s->fnStyleYarnOutcome(true);
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->reportId, "KNTQ0215_UNION_TUIP");
    EXPECT_EQ(o.request->parameters.first().second, "2008/03/01");
    expectDeclared("KNTQ0920", o.request);

    // the day report of the panel's boxes: the list's form, the hidden headquarters code counted
    s->CHK_UNION->setValue(0);
    s->optDAY2->setValue(true);
    pick(s->cborptgu, QStringLiteral("거래처 사업부별"));
    s->TXTDEPT_NAME->setText(QStringLiteral("007"));
    o = s->fnWeightCheckOutcome();
    ASSERT_TRUE(o.request);
    EXPECT_TRUE(described(o).startsWith(QStringLiteral("KNTI02281_1_5 z0 print pdf"))) << described(o).toStdString();
    expectDeclared("KNTQ0920", o.request);

    // refusals: the box, its focus, and nothing opened
    struct Case {
        const char* what;
        std::function<void()> set;
        btnButton* button;
        QWidget* focus;
        const char* box;
    };
    // The first two rows empty a code box, yet the focus is expected on the name or style number
    // box beside it.
    const Case cases[] = {
        {"customer missing", [s] { s->TxtCust_CODE->setText({}); }, s->BTNKNTQ0215, s->txtCust_NAME, "거래처 누락: 거래처를 선택하여주십시오."},
        {"style key missing", [s] { s->TXTPO_NO->setText({}); }, s->BTNKNTQ0215_T, s->TXTSTYLE_NO, "스타일누락: 스타일을 선택하여 주십시오."},
        {"팀별 without a team", [s] { pick(s->cborptgu, QStringLiteral("팀별")); }, s->BTNKNTQ02281, s->cboTEAM_NAME, "팀 누락: 팀을 입력하십시오."},
        {"the end date emptied under 일별", [s] { s->DATNOWDate2->setText({}); }, s->BTNKNTQ02281, s->DATNOWDate2,
         "조회일자 누락: 종료일자를 입력하십시오."},
    };
    // A widget can take the keyboard focus only once its window is shown, so this must come before
    // the clicks.
    s->show();
    for (const Case& c : cases) {
        style();
        // Resets the end date, but not the output form. The last case therefore still runs with 팀별
        // and no team, and shows that the missing end date is reported first.
        s->DATNOWDate2->setText(s->DATNOWDate->Text());
        c.set();
        // The focus is parked on a box that no case expects, so finding it on the expected box
        // means that the refusal moved it there.
        s->DATNOWDate->setFocus();
        const int before = boxes();
        c.button->Click();
        // Exactly one more message box: the refusal must appear, and no second message may follow
        // it.
        EXPECT_EQ(boxes(), before + 1) << c.what;
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.what;
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << c.what << ": no icon";
        // A box that is not visible cannot hold the focus, so for such a box only the message is
        // checked.
        EXPECT_TRUE(c.focus->hasFocus() || !c.focus->isVisible()) << c.what;
    }
}

} // namespace
