// KNTI0229_1: its defaults; the refusals that connect nothing; the full load against the tab load
// (cleared grids, an empty subsidiary view ending a tab load, up to four messages of a full load);
// the one-choice rule; the tab and toolbar saves with their refusals; another customer empties
// the style; a failing mill query or an unreachable server leaves the screen open; the buttons
// follow the rights; a narrow window keeps the buttons at the tab's right edge.
#include "scm/mapping/mapping_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>

#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/tab_control.h"
#include "controls/twips.h"
#include "scm/mapping/KNTI0229_1.h"

namespace {

const QString kNoData = QStringLiteral("|해당하는 자료가 없습니다.");
const QString kWrongChoice = QStringLiteral("저장실패|선택을 잘못하였습니다.     ");

class MappingScreen : public scmtest::MappingTest {
public:
    void SetUp() override
    {
        MappingTest::SetUp();
        if (HasFatalFailure()) return;
        // Counts the direct connections, made the real way.
        scm::fnScmSetDirectConnector([this](QString* error) {
            ++connects_;
            return scm::fnScmDirectConnect(scm::fnScmDirectSettings(), error);
        });
    }
    KNTI0229_1* open(const QString& rights = QStringLiteral("1111"))
    {
        shell_->grant("KNTI0229_1", rights);
        auto* s = qobject_cast<KNTI0229_1*>(fnScreenLoad("KNTI0229_1"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    // The style as the lookup leaves it.
    void choose(KNTI0229_1* s, const char* po, const char* style)
    {
        s->TXTPO_NO->setText(QString::fromUtf8(po));
        s->TXTSTYLE_NO->setText(QString::fromUtf8(style));
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    // Data rows of a grid ("" for the one empty row of a cleared grid), fields joined by "|".
    static QStringList cells(const Spread& g)
    {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            QStringList f;
            for (int c = 1; c < g.MaxCols(); ++c) f << g.GetText(c, r).trimmed();
            out << f.join('|');
        }
        return out;
    }
    static bool hasChecks(const Spread& g) { return g.GetText(g.MaxCols(), 1) == QLatin1String("0"); }
    int seen_ = 0;
    int connects_ = 0;
};

TEST_F(MappingScreen, OpensOnTheSubsidiaryWithClearedLockedGrids)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(s->txtCust_NAME->Text(), "해솔비나");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->SSTab1->Tab(), 0);
    const int cols[] = {8, 8, 11, 9}, scmCols[] = {5, 5, 6, 6};
    for (int i = 0; i < 4; ++i) {
        for (Spread* g : {static_cast<Spread*>(s->millGrid[std::size_t(i)]), static_cast<Spread*>(s->scmGrid[std::size_t(i)])}) {
            EXPECT_EQ(g->MaxRows(), 1);
            g->BlockMode = false;
            g->Row = 1;
            g->Col = 2;
            EXPECT_TRUE(g->Lock()) << i;
            EXPECT_EQ(g->BackColor(), QColor(255, 255, 208)) << i;
            g->Col = g->MaxCols();
            EXPECT_FALSE(g->Lock()) << i;
            EXPECT_EQ(g->GetText(g->MaxCols(), 0), "변경");
        }
        EXPECT_EQ(s->millGrid[std::size_t(i)]->MaxCols(), cols[i]);
        EXPECT_EQ(s->scmGrid[std::size_t(i)]->MaxCols(), scmCols[i]);
    }
    // Each firm's name on the tabs has the same small picture above it, inside its panel.
    for (std::size_t k = 0; k < 8; ++k) {
        const QLabel* picture = s->Image2[k];
        ASSERT_NE(picture, nullptr) << k;
        EXPECT_EQ(picture->parentWidget(), static_cast<QWidget*>(s->SSPanel1[k])) << k;
        EXPECT_EQ(picture->pixmap().size(), QSize(38, 29)) << k;
        EXPECT_EQ(picture->pixmap().toImage(), s->Image2[0]->pixmap().toImage()) << k;
        QImage blank(QSize(38, 29), picture->pixmap().toImage().format());
        blank.fill(Qt::transparent);
        EXPECT_NE(picture->pixmap().toImage(), blank) << k;
        EXPECT_TRUE(s->SSPanel1[k]->rect().contains(picture->geometry())) << k;
    }
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(MappingScreen, RefusalsBeforeAnyConnection)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* customer;
        const char* po;
        const char* style;
        QString box;
    };
    const Case cases[] = {
        {"", "P2", "ST-2", QStringLiteral("거래처누락|거래처를 선택하십시오.     ")},
        {"0003", "", "ST-2", QStringLiteral("STYLE NO 누락|STYLE NO를 선택하십시오.     ")},
        {"0003", "P9", "ST-9", QStringLiteral("STYLE NO 누락|STYLE NO를 선택하십시오.     ")}, // a key of no style
    };
    for (const Case& k : cases) {
        s->TxtCust_CODE->setText(QString::fromUtf8(k.customer));
        choose(s, k.po, k.style);
        s->Data_Query();
        EXPECT_EQ(messages(), QStringList{k.box}) << k.po;
        s->btnREFRESH_Click(1);
        EXPECT_EQ(messages(), QStringList{k.box}) << k.po;
    }
    EXPECT_EQ(connects_, 0);
    // Another customer drops the chosen style, so no load mixes two customers.
    choose(s, "P2", "ST-2");
    s->TxtCust_CODE->setText(QStringLiteral("0034"));
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
}

TEST_F(MappingScreen, FullLoadAndTabLoad)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    // The style box says something else: both sides load by the chosen style.
    choose(s, "P2", "ST-");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(connects_, 1);
    EXPECT_EQ(s->millGrid[1]->MaxRows(), 2);
    EXPECT_EQ(cells(*s->scmGrid[1]), QStringList{"ST-2|HV2B|F2|싱글"});
    EXPECT_EQ(s->scmGrid[0]->MaxRows(), 2);
    EXPECT_EQ(s->scmGrid[3]->MaxRows(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(hasChecks(*s->scmGrid[std::size_t(i)])) << i;

    // A style whose order has no rows in the views: each tab's mill grid loads, each subsidiary
    // grid stays cleared, one message per tab; the tab load stops at its message.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0003', 'P4', 'ST-4')")));
    execScm(QStringLiteral("INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES ('J40', 'HV4', 'ST-4', '편직', "
                           "'해솔섬유(VN)')"));
    choose(s, "P4", "ST-4");
    s->Data_Query();
    EXPECT_EQ(messages(), (QStringList{kNoData, kNoData, kNoData, kNoData}));
    EXPECT_EQ(cells(*s->millGrid[0]), QStringList{"0003|ST-4|P4||해솔비나|0003|G0003"});
    EXPECT_TRUE(hasChecks(*s->millGrid[1])) << "an empty mill result still has its check box";
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(hasChecks(*s->scmGrid[std::size_t(i)])) << i;

    // Back on ST-2 by one tab: only that tab is loaded.
    choose(s, "P2", "ST-2");
    s->btnREFRESH_Click(2);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(s->scmGrid[2]->MaxRows(), 2);
    EXPECT_FALSE(hasChecks(*s->scmGrid[1]));
    // No order of the style: the message, and the tab keeps its rows; a full load clears all.
    choose(s, "P1", "ST-1");
    s->btnREFRESH_Click(2);
    EXPECT_EQ(messages(), QStringList{kNoData});
    EXPECT_EQ(s->scmGrid[2]->MaxRows(), 2);
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{kNoData});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells(*s->scmGrid[std::size_t(i)]).join(QString()).remove('|'), "") << i;
}

TEST_F(MappingScreen, OneChoiceInTheSubsidiaryGridsAnyInTheMills)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    choose(s, "P2", "ST-2");
    s->Data_Query();
    messages();
    fpSpread* g = s->scmGrid[2];
    g->SetText(6, 1, QStringLiteral("1"));
    EXPECT_EQ(messages(), QStringList());
    g->SetText(6, 2, QStringLiteral("1"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("중복선택 불가|두가지 이상을 선택하 수 없습니다.")});
    EXPECT_EQ(g->GetText(6, 1), "1");
    EXPECT_EQ(g->GetText(6, 2), "0");
    g->SetText(6, 1, QStringLiteral("0"));
    EXPECT_EQ(messages(), QStringList());
    s->millGrid[2]->SetText(11, 1, QStringLiteral("1"));
    s->millGrid[2]->SetText(11, 2, QStringLiteral("1"));
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(s->millGrid[2]->GetText(11, 2), "1");
}

TEST_F(MappingScreen, TabSaveAndToolbarSave)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    choose(s, "P2", "ST-2");
    s->Data_Query();
    // No choice: nothing written, on either save.
    s->millGrid[1]->SetText(8, 1, QStringLiteral("1"));
    s->btnSAVE_Click(1);
    s->Data_Save();
    EXPECT_EQ(messages(), (QStringList{kWrongChoice, kWrongChoice}));
    // A choice and no mill row ticked on the toolbar's tabs is nothing to save either.
    s->millGrid[1]->SetText(8, 1, QStringLiteral("0"));
    s->scmGrid[1]->SetText(5, 1, QStringLiteral("1"));
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{kWrongChoice});

    // The worksheet tab's own save: its rows written and reloaded, the other tabs' ticks kept.
    s->scmGrid[2]->SetText(6, 1, QStringLiteral("1"));
    s->millGrid[1]->SetText(8, 2, QStringLiteral("1"));
    s->btnSAVE_Click(1);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("SELECT WS_SERL, ISNULL(FABNO, '-') FROM MK_WORKSHEET WHERE PO_NO = 'P2' ORDER BY WS_SERL")),
              (QStringList{"1|-", "2|F2"}));
    EXPECT_EQ(s->millGrid[1]->GetText(5, 2), "F2");
    EXPECT_EQ(s->millGrid[1]->GetText(8, 2), "0");
    EXPECT_EQ(s->scmGrid[2]->GetText(6, 1), "1");

    // The toolbar save: the combination and yarn tabs in one transaction, then all reloaded.
    const QString colour = s->scmGrid[2]->GetText(5, 1).trimmed();
    s->millGrid[2]->SetText(11, 1, QStringLiteral("1"));
    s->scmGrid[3]->SetText(6, 1, QStringLiteral("1"));
    s->millGrid[3]->SetText(9, 1, QStringLiteral("1"));
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("저장완료|") + gsMsgSaved()});
    EXPECT_EQ(one(QStringLiteral("SELECT VINA_CODE + '/' + VINA_COLOR FROM MK_SYARN WHERE PO_NO = 'P2'")), "VY2/IVORY");
    EXPECT_EQ(one(QStringLiteral("SELECT VINA_COLOR FROM MK_WS_PATTERN WHERE PO_NO = 'P2' AND WS_SERL = 1")), colour);
    EXPECT_EQ(s->scmGrid[2]->GetText(6, 1), "0");

    // A failing save: rolled back, its box, the ticks kept and the screen open.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM MK_WS_PATTERN WHERE PO_NO = 'P2' AND WS_SERL = 2")));
    s->scmGrid[2]->SetText(6, 2, QStringLiteral("1"));
    s->millGrid[2]->SetText(11, 2, QStringLiteral("1"));
    s->btnSAVE_Click(2);
    const QStringList failed = messages();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].startsWith(QStringLiteral("저장실패|저장중 에러가 발생했습니다.     "))) << failed[0].toStdString();
    EXPECT_EQ(s->millGrid[2]->GetText(11, 2), "1");
    EXPECT_FALSE(shell_->session().connection()->inTransaction());
    // Reloading over ticks not yet saved asks first; No keeps them.
    dialogs.answerMessage(platform::ID_NO);
    s->btnREFRESH_Click(2);
    messages();
    EXPECT_EQ(s->millGrid[2]->MaxRows(), 1);
}

TEST_F(MappingScreen, FailingMillQueryOrUnreachableServerKeepsTheScreen)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    choose(s, "P2", "ST-2");
    ASSERT_TRUE(exec(QStringLiteral("DROP VIEW vina_cust_view")));
    s->Data_Query();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(s->isLoaded());

    // The subsidiary's server that never answers, the wait for it set here: given up, the box
    // says there is nothing, the screen stays.
    constexpr int kWaitSeconds = 1;
    QTcpServer silent;
    useSilentServer(silent, kWaitSeconds);
    // The connection waits what the setting gives, not the program's own 15 s: read off the
    // setting's reading, never off a clock (ctest's own time-out guards against a hang).
    EXPECT_EQ(scm::fnScmDirectSettings().timeoutSeconds, kWaitSeconds);
    s->btnREFRESH_Click(1);
    const QStringList boxes = messages();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], kNoData);
    EXPECT_TRUE(s->isLoaded());
}

TEST_F(MappingScreen, ButtonsFollowTheRights)
{
    struct Case {
        const char* rights;
        bool refresh, save;
    };
    for (const Case& k : {Case{"0010", true, false}, Case{"1000", false, true}, Case{"1111", true, true}}) {
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM TCFPMS WHERE PRG_CODE = 'KNTI0229_1'")));
        KNTI0229_1* s = open(QString::fromUtf8(k.rights));
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s->btnREFRESH[std::size_t(i)]->isEnabled(), k.refresh) << k.rights;
            EXPECT_EQ(s->btnSAVE[std::size_t(i)]->isEnabled(), k.save) << k.rights;
        }
        s->Unload();
    }
}

// Narrowed until the grid panels cannot follow, the tab's buttons still keep to its right edge
// and come back with the panels when the window widens again.
TEST_F(MappingScreen, ButtonsKeepToTheTabsRightEdgeInANarrowWindow)
{
    KNTI0229_1* s = open();
    ASSERT_NE(s, nullptr);
    for (const int width : {2200, 15240}) {
        s->resize(controls::twipsToPixels(width), controls::twipsToPixels(9300));
        QResizeEvent resized(s->size(), s->size());
        QApplication::sendEvent(s, &resized);
        const int tab = controls::twipsWidth(s->SSTab1);
        ASSERT_GT(tab, 0) << width;
        for (int i = 0; i < 4; ++i) {
            const int expected = tab - controls::twipsWidth(s->btnSAVE[0]) - 90;
            EXPECT_NEAR(controls::twipsLeft(s->btnSAVE[std::size_t(i)]), expected, 15) << width << " " << i;
            EXPECT_NEAR(controls::twipsLeft(s->btnREFRESH[std::size_t(i)]), expected, 15) << width << " " << i;
        }
    }
}

} // namespace
