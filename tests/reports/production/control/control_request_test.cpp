// "일 생산관리 현황" from the production panel: for each grouping, level and organisation chosen the
// report id, the heading and the 22 positions; the formula texts; the needle count; and the
// refusals in their order, after which nothing is built (under "사업본부 전체" the division list is
// off: its warning alone, the focus stays).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/globals.h"
#include "app/messages.h"
#include "app/printing/report_view.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "reports/panel_test.h"
#include "number_refusal.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "platform/settings.h"
#include "report/report.h"
#include "report/report_viewer.h"
#include "reports/common/report_panel.h"
#include "reports/production/KNTQ0930.h"

namespace controlrequesttest {

using namespace financetest;

QString u8(const char* s) { return QString::fromUtf8(s); }

class ControlRequest : public PanelTest {
public:
    using P = KNTQ0930;

    ControlRequest()
    {
        EXPECT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_NAME1) VALUES ('10', '인터록', 1, '환편')"));
        EXPECT_TRUE(exec("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME) VALUES ('1', '(주)해솔섬유', '해솔')"));
        execAll({
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
        });
        gsUserName = QStringLiteral("홍길동");
        gsUserCode = QStringLiteral("K7");
        s = opened<P>("KNTQ0930");
    }
    ~ControlRequest() override { platform::Settings::clearOverrides(); }

    P* s = nullptr;

    // Alpha (0001) typed and Entered, its headquarters, division and team then chosen by their
    // texts ("" leaves a list unchosen): 니트본부 (7), 수출사업부 (4), 1팀 (12) after the first entries.
    void units(const char* dept, const char* part = "", const char* team = "")
    {
        s->txtCust_NAME->setText("Alpha");
        int enter = vbKeyReturn;
        s->txtCust_NAME->KeyDown(enter, 0);
        if (*dept) pick(s->CBOCUST_DEPT, u8(dept));
        if (*part) pick(s->cboPART_NAME, u8(part));
        if (*team) pick(s->CBOCUST_TEAM, u8(team));
    }
    void level(int index) { s->CBOGUBUN_LIST->setListIndex(index); }

    // "ID / heading / 1|2|...|22"
    static QString described(const std::optional<ReportRequest>& r)
    {
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0930", r);
        QString heading;
        for (const auto& [name, text] : r->formulas)
            if (name == QLatin1String("TT_NAME")) heading = text;
        QStringList values;
        for (const auto& [position, value] : r->parameters) {
            EXPECT_EQ(position, values.size() + 1) << "each position once, in turn";
            values << value;
        }
        return r->reportId + QStringLiteral(" / ") + heading + QStringLiteral(" / ") + values.join(QLatin1Char('|'));
    }
    void reset()
    {
        s->Data_Insert();
        for (ComboBox* c : {s->CBOCUST_DEPT, s->cboPART_NAME, s->CBOCUST_TEAM}) c->Clear();
        s->DATNOWDate->setText("2031/03/10");
        level(5);
        s->optAmt_Gu[2]->setValue(true);
        s->chkKNTQ08C4_21_SALE->setValue(0);
    }
};

struct Case {
    const char* what;
    std::function<void(ControlRequest&)> set;
    const char* expected;
};

TEST_F(ControlRequest, EachGroupingAndLevel)
{
    ASSERT_TRUE(s);
    // 1 date, 2 scope, 3 work kind, 4 customer, 5 PO, 6 fabric group, 7 needles, 8 progress, 9
    // detail, 10 grouping, 11 sales split, 12 team, 13 buyer, 14 division, 15 quantity, 16 level,
    // 17-19 codes, 20 structure, 21 sub-structure, 22 yarn kind
    const Case cases[] = {
        {"level 0: every customer, 4 empty, 16 1; the detail ticked by the level",
         [](ControlRequest& t) {
             t.units("니트본부");
             t.level(0);
         },
         "KNTQ08C4_21_COM_1 / '거래처' / 2031/03/10||1||||0|||1|1||||1|1||||||"},
        {"level 1 one customer", [](ControlRequest& t) {
             t.units("");
             t.level(1);
         },
         "KNTQ08C4_21_COM_2 / 'Alpha' / 2031/03/10||1|0001|||0|||1|1||||1|2||||||"},
        {"level 2 on 사업본부 전체: the headquarters report, 17 empty",
         [](ControlRequest& t) {
             t.units("사업본부 전체");
             t.level(2);
         },
         "KNTQ08C4_21_COM_3 / 'Alpha 사업본부' / 2031/03/10||1|0001|||0|||1|1||||1|3||||||"},
        {"level 3 with headquarters 7 and 사업부 전체",
         [](ControlRequest& t) {
             t.units("니트본부", "사업부 전체");
             t.level(3);
         },
         "KNTQ08C4_21_COM_4 / 'Alpha 니트본부 사업부' / 2031/03/10||1|0001|||0|||1|1||||1|4|007|||||"},
        {"level 4 without team: the division report ending in 팀",
         [](ControlRequest& t) {
             t.units("니트본부", "수출사업부");
             t.level(4);
         },
         "KNTQ08C4_21_COM_4 / 'Alpha 니트본부 수출사업부 팀' / 2031/03/10||1|0001|||0|||1|1||||1|4|007|004||||"},
        {"level 4 with a team",
         [](ControlRequest& t) {
             t.units("니트본부", "수출사업부", "1팀");
             t.level(4);
         },
         "KNTQ08C4_21_COM_5 / 'Alpha 니트본부 수출사업부 1팀' / 2031/03/10||1|0001|||0|||1|1||||1|5|007|004|012|||"},
        {"level 5 with no customer: no check, an empty heading, no S/#.; the detail open there", [](ControlRequest&) {},
         "KNTQ08C4_21_COM_6 / '' / 2031/03/10||1||||0||1|1|1||||1|6||||||"},
        {"level 5 on 사업본부 전체 with the PO: the entry joined, 17 to 19 empty",
         [](ControlRequest& t) {
             t.units("사업본부 전체");
             t.s->TXTPO_NO->setText("P1");
         },
         "KNTQ08C4_21_COM_6 / 'Alpha 사업본부 전체' / 2031/03/10||1|0001|P1||0||1|1|1||||1|6||||||"},
        {"품목별 at level 5: one report, no heading, the level's positions still sent",
         [](ControlRequest& t) {
             t.units("니트본부", "수출사업부", "1팀");
             t.s->optKNTQ08C4_21[1]->setValue(true);
         },
         "KNTQ08C4_21_NEW / '' / 2031/03/10||1|0001|||0||1|2|1||||1|6|007|004|012|||"},
        {"침수별 at level 2 without customer: no check", [](ControlRequest& t) {
             t.s->optKNTQ08C4_21[2]->setValue(true);
             t.level(2);
         },
         "KNTQ08C4_21_NEW / '' / 2031/03/10||1||||0||1|3|1||||1|2||||||"},
        {"영업팀별 at level 0 (its detail not the level's), the team split ticked; own, sample, in progress, 금액",
         [](ControlRequest& t) {
             t.s->optKNTQ08C4_21[3]->setValue(true);
             t.level(0);
             t.s->chkKNTQ08C4_21_SALE->setValue(1);
             t.s->OPTHAE->setValue(true);
             t.s->OPTS->setValue(true);
             t.s->OPT2->setValue(true);
             t.s->optAmt_Gu[3]->setValue(true);
         },
         "KNTQ08C4_21_COM_1 / '거래처' / 2031/03/10|1|2||||0|1|1||||||2|1||||||"},
        {"subcontract, every work kind, complete; the other conditions by their codes",
         [](ControlRequest& t) {
             t.s->OPTSUB->setValue(true);
             t.s->OPTA->setValue(true);
             t.s->OPT3->setValue(true);
             pick(t.s->CBOTG_NAME, u8("인터록"));
             t.s->TXTBUY_CODE->setText("B1");
             t.s->TXTDIV_CODE->setText("D1");
             t.s->TXTTF_CODE->setText("TF");
             t.s->TXTTFS_CODE->setText("TFS");
             t.s->TXTYARN_GUBUN->setText("CVC");
         },
         "KNTQ08C4_21_COM_6 / '' / 2031/03/10|2||||10|0|2|1|1|1||B1|D1|1|6||||TF|TFS|CVC"},
    };
    for (const Case& c : cases) {
        reset();
        c.set(*this);
        EXPECT_EQ(described(s->fnControlRequest()), u8(c.expected)) << c.what;
    }

    // the formula fields, each a quoted text
    reset();
    units("니트본부");
    level(2);
    s->TXTSTYLE_NO->setText("ST-1");
    pick(s->CBOTG_NAME, u8("인터록"));
    const auto r = s->fnControlRequest();
    ASSERT_TRUE(r);
    QStringList formulas;
    for (const auto& [name, text] : r->formulas) formulas << name + '=' + text;
    EXPECT_EQ(formulas.join(' '), u8("TODAY='기준일 : 2031년 03월 10일' USER='홍길동' COM_NAME='Alpha' TG_NAME='인터록' STYLE='ST-1' "
                                     "TT_NAME='Alpha 니트본부' T_SNAME='공장명 : 해솔'"));
}

TEST_F(ControlRequest, TheNeedleCount)
{
    ASSERT_TRUE(s);
    struct Needle {
        const char* text;
        const char* sent; // nullptr: the error box, no request
    };
    const Needle cases[] = {{"", "0"}, {"12", "12"}, {" 12.5 ", "12"}, {"13.5", "14"}, {"-3", "-3"},
                            {"abc", nullptr}, {"32768", nullptr}, {"1e9", nullptr}};
    for (const Needle& c : cases) {
        reset();
        s->txtCHIM_CNT->setText(c.text);
        const int before = boxes();
        const auto r = s->fnControlRequest();
        ASSERT_EQ(r.has_value(), c.sent != nullptr) << c.text;
        EXPECT_EQ(boxes(), before + (c.sent ? 0 : 1)) << c.text;
        if (r) EXPECT_EQ(r->parameters.value(6).second, c.sent) << c.text;
        else EXPECT_EQ(dialogs.shown().back().title, gsMsgTitle()) << "the standard error box: " << c.text;
    }
}

TEST_F(ControlRequest, RefusalsInTheirOrder)
{
    ASSERT_TRUE(s);
    const bool active = numbertest::fnMainWindowActive();
    struct Refusal {
        const char* what;
        std::function<void(ControlRequest&)> set;
        const char* box; // "title: text"
        QWidget* (*focus)(P*); // where the focus goes, nullptr: where it was
    };
    const auto name = [](P* p) -> QWidget* { return p->txtCust_NAME; };
    const Refusal cases[] = {
        {"a refused user: the box alone, before the date",
         [](ControlRequest& t) {
             platform::Settings::setOverride(QStringLiteral("reports/deniedUsers"), QStringLiteral("K7"));
             t.s->DATNOWDate->setText({});
         },
         ": 권한없음", nullptr},
        {"an empty date", [](ControlRequest& t) { t.s->DATNOWDate->setText({}); }, "조회일자 누락: 조회일자를 입력하십시오.     ",
         [](P* p) -> QWidget* { return p->DATNOWDate; }},
        {"level 1, a code without its name",
         [](ControlRequest& t) {
             t.units("");
             t.s->txtCust_NAME->setText({});
             t.s->TxtCust_CODE->setText("0001");
             t.level(1);
         },
         "거래처 누락: 거래처를 선택하십시오.     ", name},
        {"level 2, a name without its code",
         [](ControlRequest& t) {
             t.s->txtCust_NAME->setText("Alpha");
             t.level(2);
         },
         "업체 누락: 업체를 선택하십시오.     ", name},
        {"영업팀별 level 4 without a headquarters",
         [](ControlRequest& t) {
             t.units("");
             t.s->optKNTQ08C4_21[3]->setValue(true);
             t.level(4);
         },
         "사업본부 누락: 사업본부를 선택하십시오.     ", [](P* p) -> QWidget* { return p->CBOCUST_DEPT; }},
        {"level 3 under 사업본부 전체: the division list off",
         [](ControlRequest& t) {
             t.units("사업본부 전체");
             t.level(3);
         },
         "사업부 누락: 사업부를 선택하십시오.     ", nullptr},
        {"level 4 under 사업본부 전체",
         [](ControlRequest& t) {
             t.units("사업본부 전체");
             t.level(4);
         },
         "사업부 누락: 사업부를 선택하십시오.     ", nullptr},
    };
    for (const Refusal& c : cases) {
        reset();
        // the focus away from the customer first: leaving its box would look the name up
        s->TXTSTYLE_NO->setFocus();
        QCoreApplication::processEvents();
        c.set(*this);
        QWidget* was = QApplication::focusWidget();
        const int before = boxes();
        EXPECT_EQ(described(s->fnControlRequest()), "none") << c.what;
        ASSERT_EQ(boxes(), before + 1) << c.what << ": one box, no error box after it";
        EXPECT_EQ(lastBox(), u8(c.box)) << c.what;
        platform::Settings::clearOverrides();
        if (!active) continue;
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.focus ? c.focus(s) : was) << c.what;
    }
    // a level list left without a level names no report: the error box, nothing built
    reset();
    level(-1);
    const int before = boxes();
    EXPECT_FALSE(s->fnControlRequest());
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(dialogs.shown().back().title, gsMsgTitle());
}

// The click: the report of the level in the viewer at 150 with print and PDF, one use logged for
// an ordinary user; a refusal and a bad needle count fetch, log and show nothing.
TEST_F(ControlRequest, TheClickShowsTheReportAndLogsItsUseOnce)
{
    ASSERT_TRUE(s);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
    const QString web = tmp.filePath("web/SORPT_VIET");
    QDir().mkpath(web);
    // the headquarters report and the family's base it stands on
    for (const char* id : {"KNTQ08C4_21_COM_1", "KNTQ08C4_21_COM_3"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + ".RPT", web + "/" + id + ".RPT")) << id;
    platform::RegistryWriter writer(tmp.filePath("registry.ini"));
    writer.setValue("REG_APPLOC", tmp.filePath("app"));
    writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
    ASSERT_TRUE(writer.sync());
    platform::Settings::setOverride("system/superuser", "ADMIN");

    struct Click {
        const char* what;
        std::function<void(ControlRequest&)> set;
        const char* shows; // the report in the viewer, "" none
        int logged;        // rows of the use log after it
    };
    const Click cases[] = {
        {"level 3 under 사업본부 전체: refused",
         [](ControlRequest& t) {
             t.units("사업본부 전체");
             t.level(3);
         },
         "", 0},
        {"a needle count beyond 16 bits",
         [](ControlRequest& t) {
             t.units("니트본부");
             t.level(2);
             t.s->txtCHIM_CNT->setText("40000");
         },
         "", 0},
        {"level 2 with headquarters 7",
         [](ControlRequest& t) {
             t.units("니트본부");
             t.level(2);
         },
         "KNTQ08C4_21_COM_3", 1},
    };
    for (const Click& c : cases) {
        reset();
        c.set(*this);
        gobjReport.reset();
        QString shown;
        int zoom = -1;
        bool print = false, pdf = false;
        if (*c.shows)
            dialogs.answerWindow([&](QDialog& view) {
                auto* viewer = dynamic_cast<FrmRptView*>(&view);
                ASSERT_NE(viewer, nullptr);
                zoom = viewer->CRViewer1->zoomLevel();
                print = viewer->CRViewer1->mayPrint();
                pdf = viewer->CRViewer1->mayExport();
                shown = gobjReport ? gobjReport->name() : QString();
            });
        s->BTNKNTQ08C4_21->Click();
        EXPECT_EQ(shown, c.shows) << c.what;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(), c.logged) << c.what;
        if (*c.shows) { EXPECT_EQ(QString("%1 %2 %3").arg(zoom).arg(print).arg(pdf), "150 1 1") << c.what; }
    }
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "KNTQ08C4_21_COM_3");
}

} // namespace controlrequesttest
