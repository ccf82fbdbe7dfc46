// The worksheet screen's frame and style page: the page toolbar within the rights, the keys
// carried by a page switch, and the style save (numbering, duplicates, the managed flag, VAT,
// refusals that leave the database as it was).
#include "data/code_references.h"
#include "orders/orders_fixture.h"
#include "number_refusal.h"
#include "twips_places.h"
#include "db/registry.h"

#include <functional>

#include <QRegularExpression>
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QApplication>
#include <QTabWidget>

#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_pages.h"
#include "orders/worksheets/knti0200_round_page.h"
#include "controls/user_edit.h"
#include "orders/worksheet_rules.h"
#include "data/numbering.h"
#include "orders/worksheets/worksheet_store.h"
#include "app/shell/status_bar.h"
#include "masters/keys_at_focus.h"

namespace {

using namespace orders;

class Knti0200Test : public orderstest::OrdersTest {
public:
    KNTI0200* open(const QString& rights = "1111")
    {
        shell().grant("KNTI0200", rights);
        auto* s = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    QList<int> buttonsOn() const
    {
        QList<int> on;
        for (int i = 0; i < kToolButtonCount; ++i)
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        return on;
    }
    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
    // Customer "0001", its representative "TS-1" found by number, and the members TS-1 and TS-2
    // added one after the other.
    // The screen on its representative page, over two styles of customer 0001.
    RepresentativePage* openRepresentativePage(KNTI0200** screen)
    {
        KNTI0200* s = open();
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        EXPECT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N'), "
                         "('0001', '2031030002', 'TS-2', 'N')"));
        s->setCurrentPage(kRepresentativePage);
        *screen = s;
        return &static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    }

    void addRepresentativeMembers(RepresentativePage& rep)
    {
        rep.TxtCUST_Code90->setText("0001");
        rep.TXTMSTYLE_NO90->setText("TS-1");
        rep.TXTMSTYLE_NO90->LostFocus();
        for (const char* member : {"TS-1", "TS-2"}) {
            rep.TXTSTYLE_NO90->setText(member);
            rep.TXTSTYLE_NO90->LostFocus();
            rep.BTNADD90->Click();
        }
    }
};

TEST_F(Knti0200Test, PageToolbarWithinTheRights)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentPage(), kRoundPage);
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_EXIT}));
    const struct {
        int page;
        QList<int> on;
    } cases[] = {{kStylePage, {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT}},
                 {kWorksheetPage, {BTN_INSERT, BTN_DELETE, BTN_EXIT}},
                 {kRepresentativePage, {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT}},
                 {kRoundPage, {BTN_INSERT, BTN_EXIT}}};
    for (const auto& c : cases) {
        s->setCurrentPage(c.page);
        EXPECT_EQ(buttonsOn(), c.on) << c.page;
    }
    std::cout << boxes().join("\n").toStdString() << "\n";
}

// Each write asked about and cancelled says so on the status line; the same write answered OK says
// how it ended there, so the cancel told before does not stay standing over a write that was made.
TEST_F(Knti0200Test, AWriteAfterACancelledQuestionTellsItsOwnEnd)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N'), "
                     "('0001', '2031030002', 'TS-2', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0001', N'첫거래')"));
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    const auto representative = [&] {
        s->setCurrentPage(kRepresentativePage);
        addRepresentativeMembers(rep);
    };
    const struct {
        const char* write;
        std::function<void()> prepare;
        int button;
        const char* question;
        const char* cancelled;
        const char* done;
    } cases[] = {
        {"style save",
         [&] {
             s->setCurrentPage(kStylePage);
             style.TxtCust_CODE10->setText("0001");
             style.keysArrived();
             const int row = style.SS12->MaxRows();
             style.sbYarnRow_SetEnd(row);
             style.SS12->SetText(kSStyleNo, row, "TS-9");
             for (int c : {kSBuyCode, kSDivCode, kSDeptCode, kSPartCode, kSTeamCode}) style.SS12->SetText(c, row, "001");
             style.SS12->SetText(0, row, "I");
         },
         BTN_SAVE, "자료를 저장하시겠습니까?", "자료 저장이 취소되었습니다.", "자료가 저장되었습니다."},
        {"representative save",
         [&] {
             representative();
             rep.SS90->SetText(0, 2, "D");
         },
         BTN_SAVE, "자료를 저장하시겠습니까?", "자료 저장이 취소되었습니다.", "자료가 저장되었습니다."},
        {"representative delete", [&] { representative(); }, BTN_DELETE, "자료를 삭제하시겠습니까?", "자료 삭제가 취소되었습니다.",
         "자료가 삭제되었습니다."},
        {"worksheet save",
         [&] {
             s->setCurrentPage(kStylePage);
             style.TxtCust_CODE10->setText("0001");
             style.TXTSTYLE_NO10->setText("TS-1");
             style.TXTPO_NO10->setText("2031030001");
             s->setCurrentPage(kWorksheetPage);
             ws.TXTTF_NAME->setText("평직");
             ws.TXTYARN_GUBUN->setText("면");
             ws.SS->SetText(kFirstComboCol, 1, "1");
             ws.SS->SetText(kFirstComboCol, 2, "BLACK");
             ws.SS->SetText(kWsYarnCodeCol, kFirstYarnRow, "00001");
             ws.SS->SetText(kFirstComboCol, kFirstYarnRow, "100");
         },
         -1, "자료를 입력하시겠습니까?", "자료 입력이 취소되었습니다.", "자료가 입력되었습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        c.prepare();
        // The worksheet is saved with the page's own button, the rest with the toolbar's.
        const auto write = [&] { c.button < 0 ? ws.BTNSAVE->Click() : press(c.button); };
        dialogs.answerMessage(platform::ID_CANCEL, c.question);
        write();
        EXPECT_EQ(gfrmMain->StsBar->PanelText(1), QString(c.cancelled));
        dialogs.answerMessage(platform::ID_OK, c.question);
        write();
        EXPECT_EQ(gfrmMain->StsBar->PanelText(1), QString(c.done));
        boxes();
    }
}

} // namespace

namespace {
TEST_F(Knti0200Test, OpensAndClosesWithoutAQuestion)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    for (int p : {kStylePage, kWorksheetPage, kRepresentativePage, kRoundPage}) s->setCurrentPage(p);
    EXPECT_FALSE(s->fnHasUnsavedInput());
    for (Spread* g : s->findChildren<Spread*>()) EXPECT_FALSE(g->HasUnsavedEdits()) << g->objectName().toStdString();
    press(BTN_EXIT);
    EXPECT_EQ(fnScreenInstance("KNTI0200"), nullptr);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}
// Opened, the screen takes its boxes past the input method: a style number or a code typed under
// a Hangul input method arrives as its letters, not as jamo.
TEST_F(Knti0200Test, BoxesAreTypedPastTheInputMethodOnceOpened)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    for (const char* name : {"TXTSTYLE_NO20", "TXTSTYLE_NO10", "TXTSTYLE_NO"}) {
        SCOPED_TRACE(name);
        auto* box = s->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &in);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(box, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    }
}

TEST_F(Knti0200Test, TheOperatingRatesAreTheStandardsOrTheFixedSteps)
{
    // Each case over the database the one before left.
    const struct {
        const char* before;
        const char* rates;
        bool told; // a box says why the standards were not read
    } cases[] = {
        {"DELETE FROM MK_TEXTILE_INFO", "75|80|85|90|95|100", false},
        {"INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) "
         "VALUES ('HTX00', '01', '000', 'CM30', 2640, 25.5, 96, 20, 85), ('HTX00', '01', '000', 'TC', 2280, 22, 90, 18, 80), "
         "('HTX00', '02', '000', 'TC', 2280, 22, 90, 18, 85)",
         "80|85", false},
        {"DROP TABLE MK_TEXTILE_INFO", "75|80|85|90|95|100", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_TRUE(exec(c.before));
        KNTI0200* s = open();
        ASSERT_NE(s, nullptr);
        const auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
        QStringList rates;
        for (int i = 0; i < ws.cboCHG_RATE->ListCount(); ++i) rates << ws.cboCHG_RATE->List(i);
        EXPECT_EQ(rates.join("|"), c.rates);
        EXPECT_EQ(ws.cboCHG_RATE->ListIndex(), -1);
        const QStringList shown = boxes();
        EXPECT_EQ(shown.size(), c.told ? 1 : 0) << shown.join("; ").toStdString();
        if (c.told && !shown.isEmpty()) {
            EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
        }
        EXPECT_NE(fnScreenInstance("KNTI0200"), nullptr) << "the screen stays open";
        press(BTN_EXIT);
    }
}
} // namespace

namespace {

class StyleSave : public Knti0200Test {
public:
    void SetUp() override
    {
        s = open();
        ASSERT_NE(s, nullptr);
        s->setCurrentPage(kStylePage);
        p = &static_cast<StylePage&>(s->page(kStylePage));
    }
    // A new row as the user types it: style number and the codes the lookups fill.
    void newRow(int row, const QString& style)
    {
        if (row > p->SS12->MaxRows()) p->SS12->setMaxRows(row);
        p->sbYarnRow_SetEnd(row);
        p->SS12->SetText(kSStyleNo, row, style);
        for (int c : {kSBuyCode, kSDivCode, kSDeptCode, kSPartCode, kSTeamCode}) p->SS12->SetText(c, row, "001");
        p->SS12->SetText(0, row, "I");
    }
    void style(const QString& com, const QString& po, const QString& no)
    {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, IS_OVER, VAT_YN) "
                                 "VALUES ('%1', '%2', '%3', 'B1', 'N', 'Y')").arg(com, po, no)));
    }
    void customer(const QString& code)
    {
        p->TxtCust_CODE10->setText(code);
        p->keysArrived();
    }
    int rowOf(const QString& styleNo)
    {
        for (int r = 1; r <= p->SS12->MaxRows(); ++r)
            if (p->SS12->GetText(kSStyleNo, r) == styleNo) return r;
        return 0;
    }
    QString styles() { return one("SELECT COUNT(*) FROM MK_JSTYLE"); }
    // The toolbar's Save with its question answered.
    void save(int answer = platform::ID_OK)
    {
        dialogs.answerMessage(answer, "자료를 저장하시겠습니까?");
        press(BTN_SAVE);
    }
    static inline const QString kAsked = "자료저장|자료를 저장하시겠습니까?";
    static inline const QString kSaved = "저장완료|자료가 저장되었습니다.";

    KNTI0200* s = nullptr;
    StylePage* p = nullptr;
};

TEST_F(StyleSave, NewRowsNumberedInTheSavesMonth)
{
    style("0001", "2031020005", "OLD-1");
    customer("0001");
    newRow(1, "TS-1");
    newRow(2, "TS-2");
    save();
    EXPECT_EQ(boxes(), (QStringList{kAsked, kSaved}));
    EXPECT_EQ(one("SELECT STYLE_NO FROM MK_JSTYLE WHERE PO_NO = '2031030001'"), "TS-1");
    EXPECT_EQ(one("SELECT STYLE_NO FROM MK_JSTYLE WHERE PO_NO = '2031030002'"), "TS-2");
    EXPECT_EQ(one("SELECT IS_OVER + VAT_YN + INS_SCODE FROM MK_JSTYLE WHERE PO_NO = '2031030002'"), "NYTESTER");
    EXPECT_EQ(p->SS12->GetText(kSPoNo, rowOf("TS-2")), "2031030002") << "the grid is read again";
    EXPECT_EQ(s->context().mode, "추가") << "the last list read decides: the first style's yarns, none yet";
}

TEST_F(StyleSave, ANewLineOnlyBelowAStyle)
{
    customer("0003");
    p->SS12->SetActiveCell(kSStyleNo, 1);
    p->SS12->AddRow();
    EXPECT_EQ(p->SS12->MaxRows(), 1) << "the first line has no style yet";
    newRow(1, "TS-1");
    p->SS12->AddRow();
    ASSERT_EQ(p->SS12->MaxRows(), 2);
    EXPECT_EQ(p->SS12->GetText(kSComCode, 2) + p->SS12->GetText(kSVatYn, 2) + p->SS12->GetText(kSIsOver, 2), "0003NN")
        << "the new line takes the customer and its flags";
    p->SS12->AddRow();
    EXPECT_EQ(p->SS12->MaxRows(), 2);
}

TEST_F(StyleSave, YarnsAreSavedWithTheStyleInOneTransaction)
{
    style("0001", "2031020005", "OLD-1");
    customer("0001");
    newRow(1, "TS-1");
    newRow(2, "OLD-1");
    p->SS12->SetActiveCell(kSStyleNo, 1);
    if (p->ss10->MaxRows() < 3) p->ss10->setMaxRows(3);
    const char* yarns[][2] = {{"00001", "면 30수"}, {"00002", "폴리 75D"}};
    for (int r = 1; r <= 2; ++r) {
        p->ss10->SetText(5, r, yarns[r - 1][0]);
        p->ss10->SetText(6, r, QString::fromUtf8(yarns[r - 1][1]));
        p->ss10->SetText(0, r, "I");
    }
    p->ss10->SetText(0, 3, "I"); // a line added but never filled
    const QString yarnRows = "SELECT COUNT(*) FROM MK_SYARN";

    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"STYLE NO 중복|2행의 STYLE_NO OLD-1 이(가) 이미 존재 합니다."});
    EXPECT_EQ(one(yarnRows), "0") << "a refused style save writes no yarns";

    p->SS12->SetText(kSStyleNo, 2, "TS-2");
    save();
    EXPECT_EQ(boxes(), (QStringList{kAsked, kSaved}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SYARN WHERE PO_NO = '2031030001' AND COM_CODE = '0001' "
                  "AND INS_SCODE = 'TESTER' AND YARN_CODE IN ('00001', '00002')"),
              "2")
        << "the yarns belong to the active style, numbered in this save";
    EXPECT_EQ(one(yarnRows), "2");

    // Read again, one yarn ticked for deletion and the other saved again: one row stays, updated.
    p->fnDataSS1Query(rowOf("TS-1"));
    ASSERT_EQ(p->ss10->GetText(5, 1), "00001");
    p->SS12->SetActiveCell(kSStyleNo, rowOf("TS-1"));
    p->ss10->SetText(0, 1, "D");
    p->ss10->SetText(0, 2, "U");
    save();
    EXPECT_EQ(boxes(), (QStringList{kAsked, kSaved}));
    EXPECT_EQ(one("SELECT YARN_CODE + ':' + ISNULL(UP_SCODE, '') FROM MK_SYARN"), "00002:TESTER");
}

// The yarn grades are listed by their code, as stored or not: a server reads a table it knows to be
// small in the order its rows were written.
TEST_F(StyleSave, YarnGradesComeByCode)
{
    ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                     "('30', '32', 'P', N'폴리'), ('30', '32', 'C', N'면사'), ('30', '32', 'S', N'스판'), ('30', '32', 'N', N'나일론')"));
    gobjConnHolder->Connection()->execNative("ANALYZE tcf011");
    p->sbYarnGradeList_Set();
    auto& g = *p->ss10;
    g.Row = 1;
    g.Col = kYGradeName;
    EXPECT_EQ(g.TypeComboBoxList(), QStringLiteral("면사\t나일론\t폴리\t스판\t"));
}

TEST_F(StyleSave, YarnChosenByGradeThroughTheFinderIsStored)
{
    ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                     "('30', '32', 'C', N'면사'), ('30', '32', 'P', N'폴리')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GRADE) VALUES "
                     "('10001', 'CM30/1', 'C'), ('10002', 'CM40/1', 'C'), ('20001', 'PE75D', 'P')"));
    p->sbYarnGradeList_Set(); // as at load, with the grades now in the table
    style("0001", "2031020005", "TS-9");
    customer("0001");
    press(BTN_QUERY);
    const int styleRow = rowOf("TS-9");
    ASSERT_GT(styleRow, 0);
    p->SS12->SetActiveCell(kSStyleNo, styleRow);
    p->fnDataSS1Query(styleRow);
    auto& g = *p->ss10;
    // The grade is a list of the grades, code and name kept in step.
    g.SetActiveCell(kYGradeName, 1);
    g.Row = 1;
    g.Col = kYGradeName;
    EXPECT_EQ(g.TypeComboBoxList(), QStringLiteral("면사\t폴리\t"));
    g.setTypeComboBoxCurSel(0);
    g.Change(kYGradeName, 1);
    EXPECT_EQ(g.GetText(kYGrade, 1) + "|" + g.GetText(kYGradeName, 1), QStringLiteral("C|면사"));
    g.Col = kYName;
    EXPECT_TRUE(g.Lock()) << "the name comes from the finder only";

    // F9 offers that grade's yarns; the choice fills code and name and a new line follows.
    g.SetActiveCell(kYName, 1);
    dialogs.answerFinderByCode("10002", "자료찾기");
    int key = vbKeyF9;
    g.KeyDown(key, 0);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2) << "grade C only";
    EXPECT_EQ(g.GetText(kYCode, 1) + "|" + g.GetText(kYName, 1), "10002|CM40/1");
    EXPECT_EQ(g.MaxRows(), 2);

    dialogs.answerMessage(platform::ID_OK);
    press(BTN_SAVE);
    EXPECT_TRUE(boxes().join("").contains("자료가 저장되었습니다."));
    EXPECT_EQ(one("SELECT PO_NO + '/' + COM_CODE + '/' + YARN_CODE FROM MK_SYARN"), "2031020005/0001/10002");
}

TEST_F(StyleSave, AnotherCustomerAsksBeforeDroppingANewStyleLine)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', N'첫거래', 'Y', 'Y'), "
                     "('0005', N'새거래', 'Y', 'Y')"));
    customer("0001");
    newRow(1, "TS-NEW");
    p->SS12->noteUserEdit(); // as typed
    const auto enter = [this] {
        p->txtCust_NAME10->setText(QStringLiteral("새거래"));
        int key = vbKeyReturn;
        p->txtCust_NAME10->KeyDown(key, 0);
    };
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    enter();
    EXPECT_EQ(p->TxtCust_CODE10->Text(), "0001") << "Cancel stays";
    EXPECT_EQ(p->SS12->GetText(kSStyleNo, 1), "TS-NEW");

    dialogs.answerMessage(platform::ID_YES, "저장하지 않은 입력 내용이 있습니다.");
    dialogs.answerMessage(platform::ID_OK, "자료를 저장하시겠습니까?");
    dialogs.answerFinderByCode("0005", "거래처 찾기");
    enter();
    EXPECT_EQ(one("SELECT COM_CODE FROM MK_JSTYLE WHERE STYLE_NO = 'TS-NEW'"), "0001") << "Yes saves the line first";
    EXPECT_EQ(p->TxtCust_CODE10->Text(), "0005");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(StyleSave, TheSubsidiaryIsBilledWithoutVat)
{
    customer("0003");
    newRow(1, "HV-1");
    save();
    EXPECT_EQ(one("SELECT VAT_YN FROM MK_JSTYLE WHERE COM_CODE = '0003'"), "N");
}

TEST_F(StyleSave, DuplicateStyleNumbersAreRefusedWhole)
{
    style("0001", "2031020005", "OLD-1");
    style("0002", "2031020006", "TS-9");
    customer("0001");
    newRow(1, "TS-9"); // another customer's number is free
    newRow(2, "OLD-1");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"STYLE NO 중복|2행의 STYLE_NO OLD-1 이(가) 이미 존재 합니다."});
    EXPECT_EQ(styles(), "2") << "nothing of the save is kept";

    p->SS12->SetText(kSStyleNo, 2, "TS-9");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"STYLE NO 중복|2행의 STYLE_NO TS-9 이(가) 이미 존재 합니다."})
        << "two new rows with one number";
    EXPECT_EQ(styles(), "2");
}

// Blanks around a style number are no part of it: the number is stored without them and a
// stored one kept with them (as saves once wrote it) is the same number.
TEST_F(StyleSave, BlanksAroundAStyleNumberAreNoPartOfIt)
{
    style("0001", "2031020005", " OLD-1");
    customer("0001");
    newRow(1, "OLD-1  ");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"STYLE NO 중복|1행의 STYLE_NO OLD-1 이(가) 이미 존재 합니다."});

    p->SS12->SetText(kSStyleNo, 1, " TS-5 ");
    save();
    boxes();
    EXPECT_EQ(one("SELECT '[' + STYLE_NO + ']' FROM MK_JSTYLE WHERE PO_NO <> '2031020005'"), "[TS-5]");

    press(BTN_QUERY);
    const int r = rowOf("TS-5");
    ASSERT_GT(r, 0);
    p->SS12->SetText(kSStyleNo, r, " TS-6");
    p->SS12->SetText(0, r, "U");
    save();
    boxes();
    EXPECT_EQ(one("SELECT '[' + STYLE_NO + ']' FROM MK_JSTYLE WHERE PO_NO <> '2031020005'"), "[TS-6]") << "renumbered";
}

TEST_F(StyleSave, RenumberingToATakenNumberIsRefused)
{
    style("0001", "2031020005", "OLD-1");
    style("0001", "2031020006", "OLD-2");
    customer("0001");
    press(BTN_QUERY);
    const int r = rowOf("OLD-2");
    ASSERT_GT(r, 0);
    p->SS12->SetText(kSStyleNo, r, "OLD-1");
    p->SS12->SetText(0, r, "U");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{QString("STYLE NO 중복|%1행의 STYLE_NO OLD-1 이(가) 이미 존재 합니다.").arg(r)});
    EXPECT_EQ(one("SELECT STYLE_NO FROM MK_JSTYLE WHERE PO_NO = '2031020006'"), "OLD-2");

    p->SS12->SetText(kSStyleNo, r, "OLD-2B");
    p->SS12->SetText(kSBuyCode, r, "");
    save();
    EXPECT_EQ(one("SELECT STYLE_NO + '|' + BUY_CODE FROM MK_JSTYLE WHERE PO_NO = '2031020006'"), "OLD-2B|B1")
        << "an emptied code keeps the stored one";
}

TEST_F(StyleSave, ManagedToggleAndItsDate)
{
    style("0001", "2031020005", "OLD-1");
    customer("0001");
    press(BTN_QUERY);
    const int r = rowOf("OLD-1");
    ASSERT_GT(r, 0);
    p->SS12->SetText(kSManaged, r, "0"); // the user unticks "관리"
    EXPECT_EQ(p->SS12->GetText(0, r), "U");
    save();
    EXPECT_EQ(one("SELECT IS_OVER + '|' + OVER_DATE FROM MK_JSTYLE WHERE PO_NO = '2031020005'"), "Y|2031/03/14");
    EXPECT_EQ(rowOf("OLD-1"), 0) << "an ended style leaves the list of managed ones";

    p->OPTIS_OVER1->setValue(true);
    press(BTN_QUERY);
    const int e = rowOf("OLD-1");
    ASSERT_GT(e, 0);
    p->SS12->SetText(kSManaged, e, "1");
    save();
    EXPECT_EQ(one("SELECT IS_OVER + '|' + OVER_DATE FROM MK_JSTYLE WHERE PO_NO = '2031020005'"), "N|");
}

TEST_F(StyleSave, RefusalsLeaveTheDatabaseAsItWas)
{
    style("0001", "2031020005", "OLD-1");
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031020005', '0001', 1)"));
    customer("0001");
    newRow(1, "NEW-1");
    p->SS12->SetText(kSTeamCode, 1, "");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"데이터 누락|1행의 데이터가 완전히 입력 되지 않았습니다."});

    p->SS12->SetText(kSTeamCode, 1, "001");
    p->SS12->SetText(kSComCode, 1, "");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"거래처누락|1행의 거래처가 없습니다. 거래처를 선택하십시오."});
    EXPECT_EQ(styles(), "1");

    press(BTN_QUERY);
    const int r = rowOf("OLD-1");
    p->SS12->SetText(0, r, "D");
    press(BTN_SAVE);
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(QString("삭제불가|%1행의 STYLE_NO OLD-1: 다른 자료가 쓰고 있는 스타일은(는) 삭제할 수 "
                                              "없습니다.").arg(r)))
        << refused[0].toStdString();
    EXPECT_TRUE(refused[0].contains("작업지시서 (MK_WORKSHEET): 1건")) << refused[0].toStdString();
    EXPECT_EQ(styles(), "1");

    ASSERT_TRUE(exec("DELETE FROM MK_WORKSHEET"));
    save();
    EXPECT_EQ(styles(), "0") << "a style without worksheets or yarns is deleted";
}

// A usage count that cannot be read is the save failing, told with the failure's words and the
// cause, not as a refusal naming what holds the style; the style stays.
TEST_F(StyleSave, AUsageCountThatCannotBeReadIsTheSaveFailing)
{
    style("0001", "2031020005", "OLD-1");
    customer("0001");
    press(BTN_QUERY);
    const int r = rowOf("OLD-1");
    ASSERT_GT(r, 0);
    const std::vector<data::CodeReference> holders = data::fnCodeReferences("MK_JSTYLE");
    ASSERT_FALSE(holders.empty());
    ASSERT_TRUE(exec("DROP TABLE " + holders.front().table));
    p->SS12->SetText(0, r, "D");
    press(BTN_SAVE);
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith("에러|" + gsMsgNotSaved() + "\r\n사용 여부를 확인하지 못하여")) << shown.last().toStdString();
    EXPECT_EQ(styles(), "1");
}

// The standard question comes after the rows passed their checks and never while the save's
// transaction is open; Cancel writes nothing. A style typed into the empty line the list offers
// is new, also when the save runs again after its question.
TEST_F(StyleSave, TheSaveAsksOnceTheRowsPassedAndCancelWritesNothing)
{
    customer("0001");
    newRow(1, "TS-U");
    p->SS12->SetText(0, 1, "U"); // typed into the offered line
    save(platform::ID_CANCEL);
    EXPECT_EQ(boxes(), QStringList{kAsked});
    EXPECT_EQ(styles(), "0");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(1), "자료 저장이 취소되었습니다.");
    EXPECT_EQ(p->SS12->GetText(kSStyleNo, 1), "TS-U") << "the typed row stays";

    save();
    EXPECT_EQ(boxes(), (QStringList{kAsked, kSaved}));
    EXPECT_EQ(one("SELECT PO_NO + '|' + STYLE_NO FROM MK_JSTYLE"), "2031030001|TS-U");
    EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty()) << dialogs.questionsInTransaction().join("\n").toStdString();

    // A refused row asks nothing.
    newRow(2, "TS-U");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), QStringList{"STYLE NO 중복|2행의 STYLE_NO TS-U 이(가) 이미 존재 합니다."});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Yarn lines chosen for the active style go with it when that style is deleted in the same save:
// no yarn row is left naming a style no longer stored.
TEST_F(StyleSave, YarnLinesOfAStyleDeletedInTheSameSaveGoWithIt)
{
    style("0001", "2031020005", "OLD-1");
    customer("0001");
    press(BTN_QUERY);
    const int r = rowOf("OLD-1");
    ASSERT_GT(r, 0);
    p->SS12->SetActiveCell(kSStyleNo, r);
    p->ss10->SetText(kYCode, 1, "00001");
    p->ss10->SetText(kYName, 1, "CM30/1");
    p->ss10->SetText(0, 1, "I");
    p->SS12->SetText(0, r, "D");
    save();
    EXPECT_EQ(boxes(), (QStringList{kAsked, kSaved}));
    EXPECT_EQ(styles(), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SYARN"), "0");
}

// A last yarn line given a grade but no yarn is asked about once the style lines passed their
// checks: a refused line is told alone, and the yarn line stays as typed. Yes drops the line and
// saves, No saves nothing and keeps it.
TEST_F(StyleSave, TheLastYarnLineIsAskedAboutOnceTheStylesPassed)
{
    const QString kLastRow = "마지막행 삭제|마지막 행에는 원사정보가 입력돼지 않았습니다.\r\n마지막 행을 삭제하시겠습니까?";
    const struct {
        const char* why;
        bool complete;
        int answer; // to the last yarn line's question, when it comes
        QStringList boxes;
        int yarnLines;
        const char* styles;
    } cases[] = {
        {"a style line left incomplete", false, platform::ID_YES,
         {"데이터 누락|1행의 데이터가 완전히 입력 되지 않았습니다."}, 2, "0"},
        {"No", true, platform::ID_NO, {kLastRow}, 2, "0"},
        {"Yes", true, platform::ID_YES, {kLastRow, kAsked, kSaved}, 0, "1"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE"));
        ASSERT_TRUE(exec("DELETE FROM MK_SYARN"));
        customer("0001");
        newRow(1, "TS-1");
        if (!c.complete) p->SS12->SetText(kSTeamCode, 1, "");
        p->SS12->SetActiveCell(kSStyleNo, 1);
        p->ss10->setMaxRows(2);
        p->ss10->SetText(kYCode, 1, "00001");
        p->ss10->SetText(kYName, 1, "CM30/1");
        p->ss10->SetText(0, 1, "I");
        p->ss10->SetText(kYGrade, 2, "C");
        p->ss10->SetText(kYGradeName, 2, "면");
        p->ss10->SetText(0, 2, "I");
        if (c.boxes.contains(kLastRow)) dialogs.answerMessage(c.answer, "마지막 행을 삭제하시겠습니까?");
        if (c.boxes.contains(kAsked))
            save();
        else
            press(BTN_SAVE);
        EXPECT_EQ(boxes(), c.boxes) << c.why;
        if (c.yarnLines) {
            EXPECT_EQ(p->ss10->MaxRows(), c.yarnLines) << c.why;
            EXPECT_EQ(p->ss10->GetText(kYGradeName, 2), "면") << c.why;
        }
        EXPECT_EQ(styles(), c.styles) << c.why;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SYARN"), c.styles) << c.why;
        EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty()) << c.why;
    }
}

// A new style's number is written into its line by a save that then went no further (its question
// cancelled, a later line refused): the line is still no stored style. Marked deleted, it is
// passed over, whoever has since stored a style under that number.
TEST_F(StyleSave, ANewLineNumberedByASaveNotMadeIsNoStoredStyle)
{
    const struct {
        const char* why;
        bool storedElsewhere;
    } cases[] = {
        {"the number free", false},
        {"another workstation stored a style under the number since", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE"));
        customer("0001");
        newRow(1, "TS-1");
        save(platform::ID_CANCEL);
        boxes();
        const QString po = p->SS12->GetText(kSPoNo, 1);
        ASSERT_EQ(po, "2031030001") << c.why << ": numbered by the save's first run";
        if (c.storedElsewhere) style("0001", po, "OTHER");
        p->SS12->SetText(0, 1, "D");
        save();
        EXPECT_EQ(boxes(), (QStringList{kAsked, kSaved})) << c.why;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JSTYLE WHERE PO_NO = '" + po + "' AND STYLE_NO = 'OTHER'"),
                  c.storedElsewhere ? "1" : "0")
            << c.why;
    }
}

// "행 추가" under the styles puts the cursor in the new row's style number, wherever the user was.
TEST_F(StyleSave, TheAddButtonPutsTheCursorInTheNewStyleNumber)
{
    keystest::showActive(*gfrmMain);
    customer("0001");
    newRow(1, "TS-1");
    p->txtCust_NAME10->setFocus();
    const QString name = p->txtCust_NAME10->Text();
    keystest::clickAddRow(*p->SS12);
    keystest::type("H7-TEST01");
    EXPECT_EQ(p->SS12->GetText(kSStyleNo, 2), "H7-TEST01");
    EXPECT_EQ(p->txtCust_NAME10->Text(), name) << "nothing went into the customer's name";
}

TEST_F(StyleSave, PageSwitchCarriesTheKeys)
{
    style("0001", "2031020005", "OLD-1");
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    p->TxtCust_CODE10->setText("");
    p->TXTSTYLE_NO10->setText("");
    s->setCurrentPage(kWorksheetPage);
    EXPECT_EQ(ws.TXTSTYLE_NO->Text(), "") << "nothing to carry";
    EXPECT_EQ(ws.TxtCust_CODE->Text(), "0002");

    s->setCurrentPage(kStylePage);
    p->TxtCust_CODE10->setText("0001");
    p->TXTSTYLE_NO10->setText("OLD-1");
    p->TXTPO_NO10->setText("2031020005");
    s->setCurrentPage(kWorksheetPage);
    EXPECT_EQ(ws.TxtCust_CODE->Text() + "|" + ws.TXTSTYLE_NO->Text() + "|" + ws.TXTPO_NO->Text(), "0001|OLD-1|2031020005");

    auto& round = static_cast<RoundPage&>(s->page(kRoundPage));
    s->setCurrentPage(kRoundPage);
    EXPECT_EQ(round.TxtCust_CODE20->Text() + "|" + round.TXTSTYLE_NO20->Text(), "0001|OLD-1");
}

// Coming back to the screen with the style page in front puts the cursor in the customer's name.
TEST_F(StyleSave, ActivationOnTheStylePageStartsFromTheCustomer)
{
    keystest::showActive(*gfrmMain);
    p->TXTSTYLE_NO10->setFocus();
    s->Form_Activate();
    EXPECT_TRUE(p->txtCust_NAME10->hasFocus());
}

// A style number typed on the worksheet or the round page and not found there stays on that page:
// the page come to keeps its own keys and opens no finder over a number no style has.
TEST_F(StyleSave, AStyleNotFoundIsNotCarried)
{
    style("0001", "2031020005", "OLD-1");
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    auto& round = static_cast<RoundPage&>(s->page(kRoundPage));
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{kWorksheetPage, kRoundPage}, Case{kRoundPage, kWorksheetPage}}) {
        SCOPED_TRACE(c.from);
        s->setCurrentPage(kStylePage);
        press(BTN_INSERT);
        s->setCurrentPage(c.from);
        cText* cust = c.from == kWorksheetPage ? ws.TxtCust_CODE : round.TxtCust_CODE20;
        cText* styleNo = c.from == kWorksheetPage ? ws.TXTSTYLE_NO : round.TXTSTYLE_NO20;
        cust->setText("0001");
        styleNo->setText("NOT-THERE");
        s->setCurrentPage(c.to);
        const QString keys = c.to == kRoundPage ? round.TxtCust_CODE20->Text() + "|" + round.TXTSTYLE_NO20->Text()
                                                : ws.TxtCust_CODE->Text() + "|" + ws.TXTSTYLE_NO->Text();
        EXPECT_EQ(keys, "0002|");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

} // namespace

namespace {

TEST_F(Knti0200Test, WorksheetPageSavesLoadsAndDeletes)
{
    ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX00', N'싱글'), ('HTX01', N'더블')"));
    ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                     "('30', '20', '01', N'몸판'), ('30', '21', '001', N'광폭'), ('30', '22', 'A', N'A/W')"));
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N')"));
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    s->setCurrentPage(kStylePage);
    style.TxtCust_CODE10->setText("0001");
    style.TXTSTYLE_NO10->setText("TS-1");
    style.TXTPO_NO10->setText("2031030001");
    s->setCurrentPage(kWorksheetPage);
    EXPECT_EQ(ws.TXTPO_NO->Text(), "2031030001");
    EXPECT_EQ(ws.TXTWS_SERL->Text(), "") << "the style has no worksheet yet";
    EXPECT_EQ(ws.CBOWS_PARTNAME->Text(), "선택");

    ws.TXTWS_NAME->setText("typed names are replaced");
    ws.TxtChim_Cnt->setText("2640");
    ws.TXTWIDTH->setText("58");
    ws.TXTWIDTH_ETC->setText("60");
    ws.TXTYD_WEIGHT->setText("150");
    EXPECT_EQ(ws.TXTM2_WEIGHT->Text(), "108");
    ws.cboTG_Gubun1->setListIndex(1);
    EXPECT_EQ(ws.cboTG_Gubun->Text(), "HTX01") << "the code list follows the name list";
    ws.TXTTF_CODE->setText("01");
    ws.TXTTF_NAME->setText("평직");
    ws.TXTTFS_CODE->setText("000");
    ws.TXTYARN_GUBUN->setText("면");
    ws.CBOWS_PARTNAME->setListIndex(1);
    ws.CBOBODY_GUBUN1->setListIndex(1);
    ws.CBOWASHING1->setListIndex(1);
    ws.cboCHG_RATE->setText("85");
    ws.SS->SetText(kFirstComboCol, 1, "1");
    ws.SS->SetText(kFirstComboCol, 2, "BLACK");
    ws.SS->SetText(kWsYarnCodeCol, kFirstYarnRow, "00001");
    ws.SS->SetText(kFirstComboCol, kFirstYarnRow, "100");
    dialogs.answerMessage(platform::ID_CANCEL, "자료를 입력하시겠습니까?");
    ws.BTNSAVE->Click();
    EXPECT_EQ(boxes(), QStringList{"자료입력|자료를 입력하시겠습니까?"});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET"), "0") << "a cancelled save writes nothing";
    EXPECT_EQ(ws.TXTWS_SERL->Text(), "");
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    ws.BTNSAVE->Click();
    EXPECT_EQ(boxes(), (QStringList{"자료입력|자료를 입력하시겠습니까?", "저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(ws.TXTWS_SERL->Text(), "1");
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), M2_WEIGHT) + '|' + WS_NAME + '|' + TG_CODE + WS_PART + BODY_GUBUN + "
                  "WASHING + '|' + CONVERT(VARCHAR(10), CHG_RATE) FROM MK_WORKSHEET"),
              "108|면 평직광폭(몸판)|HTX0101001A|85");
    EXPECT_EQ(s->context().mode, "조회");
    EXPECT_TRUE(ws.BTNCOPY->isEnabled());

    // Read back: every list shows its stored code, one the list lacks too.
    ASSERT_TRUE(exec("UPDATE MK_WORKSHEET SET WASHING = 'Z'"));
    s->setCurrentPage(kStylePage);
    s->setCurrentPage(kWorksheetPage);
    ws.TXTWS_SERL->setText("1");
    ASSERT_TRUE(ws.fnDataQuery());
    EXPECT_EQ(ws.cboTG_Gubun1->Text() + "|" + ws.CBOWS_PARTNAME->Text() + "|" + ws.CBOBODY_GUBUN1->Text() + "|" +
                  ws.CBOWASHING->Text() + "|" + ws.cboCHG_RATE->Text() + "|" + ws.TXTSTYLE_NO->Text(),
              "더블|몸판|광폭|Z|85|TS-1");
    // Saved again, the shown worksheet is an update, and asked as one.
    dialogs.answerMessage(platform::ID_OK, "자료를 수정하시겠습니까?");
    ws.BTNSAVE->Click();
    EXPECT_EQ(boxes(), (QStringList{"자료수정|자료를 수정하시겠습니까?", "저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET"), "1");

    // A copy needs the whole fabric header: the first empty field is named, nothing is written.
    const struct {
        std::function<void()> spoil, mend;
        QString message;
    } required[] = {
        {[&] { ws.cboTG_Gubun->setListIndex(-1); }, [&] { ws.cboTG_Gubun1->setListIndex(1); },
         "원단분류누락|원단분류를 선택하십시오"},
        {[&] { ws.TXTTFS_CODE->setText(" "); }, [&] { ws.TXTTFS_CODE->setText("000"); },
         "원단소분류누락|원단소분류를 선택하십시오"},
        {[&] { ws.TXTYARN_GUBUN->setText(""); }, [&] { ws.TXTYARN_GUBUN->setText("면"); },
         "사종분류누락|사종분류를 선택하십시오"},
        {[&] { ws.CBOWS_PARTNAME->setListIndex(0); }, [&] { ws.CBOWS_PARTNAME->setListIndex(1); },
         "부위구분누락|부위구분을 선택하십시오"},
    };
    for (const auto& r : required) {
        r.spoil();
        ws.BTNCOPY->Click();
        EXPECT_EQ(boxes(), QStringList{r.message});
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET"), "1");
        r.mend();
    }

    // The loaded worksheet copied to the same style: a second worksheet, named from its header as
    // it stands (a yarn kind changed, the name box emptied), as the save names one.
    ws.TXTYARN_GUBUN->setText("폴리");
    ws.TXTWS_NAME->setText("");
    dialogs.answerMessage(platform::ID_YES, "작지내용");
    ws.BTNCOPY->Click();
    EXPECT_EQ(ws.TXTWS_SERL->Text(), "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB WHERE WS_SERL = 2"), "1");
    EXPECT_EQ(one("SELECT WS_NAME FROM MK_WORKSHEET WHERE WS_SERL = 2"), "폴리 광폭(몸판)"); // no class name read back
    boxes();

    dialogs.answerMessage(platform::ID_NO);
    press(BTN_DELETE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET"), "2") << "No keeps it";
    dialogs.answerMessage(platform::ID_YES);
    press(BTN_DELETE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WORKSHEET"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB WHERE WS_SERL = 2"), "0");
    EXPECT_EQ(boxes().last(), "자료삭제|자료가 삭제되었습니다.");
    // The emptied page stays on the style: the PO box and the style box name the same one.
    EXPECT_EQ(ws.TxtCust_CODE->Text() + "|" + ws.TXTSTYLE_NO->Text() + "|" + ws.TXTPO_NO->Text() + "|" +
                  ws.TXTWS_SERL->Text(),
              "0001|TS-1|2031030001|");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

namespace {

// The representative page's boxes: the customer is found by name, F9 in the representative box
// offers only the styles that head a group, and a member number nothing is found for is emptied.
TEST_F(Knti0200Test, RepresentativePageBoxesAnswerAsTheirFinders)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N'), "
                     "('0001', '2031030002', 'TS-2', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', '2031030002', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', N'첫거래', 'Y', 'Y')"));
    s->setCurrentPage(kRepresentativePage);
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    rep.TxtCUST_Code90->setText({});
    rep.txtCust_NAME90->setText("첫거");
    dialogs.answerFinderByCode("0001", "거래처 찾기 ");
    int key = vbKeyReturn;
    rep.txtCust_NAME90->KeyDown(key, 0);
    EXPECT_EQ(rep.TxtCUST_Code90->Text(), "0001");

    dialogs.answerFinder(std::nullopt, "대표 STYLE 찾기 ");
    key = vbKeyF9;
    rep.TXTMSTYLE_NO90->KeyDown(key, 0);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    QStringList offered;
    for (const QStringList& row : dialogs.shown().last().rows) offered << row.join('|');
    EXPECT_EQ(offered.join(";"), "TS-2");

    rep.TXTSTYLE_NO90->setText("TS-9");
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    key = vbKeyReturn;
    rep.TXTSTYLE_NO90->KeyDown(key, 0);
    EXPECT_EQ(rep.TXTSTYLE_NO90->Text(), "");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0200Test, RepresentativePageAddsSavesAndDeletes)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N'), "
                     "('0001', '2031030002', 'TS-2', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0001', N'첫거래')"));
    s->setCurrentPage(kRepresentativePage);
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    addRepresentativeMembers(rep);
    EXPECT_EQ(rep.TXTMSTYLE_NO901->Text(), "2031030001");
    EXPECT_EQ(boxes(), (QStringList{"저장완료|자료가 저장되었습니다.", "저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(rep.SS90->GetText(6, 2), "TS-2");
    // A member line names its customer and when it was added, beside the keys kept hidden.
    EXPECT_EQ(rep.SS90->GetText(2, 2), "첫거래");
    EXPECT_TRUE(QRegularExpression("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(rep.SS90->GetText(7, 2)).hasMatch())
        << "the registration time to the second: " << rep.SS90->GetText(7, 2).toStdString();
    EXPECT_EQ(rep.SS90->GetText(8, 2), one("SELECT INS_SCODE FROM MK_MSTYLE_SUB WHERE PO_NO = '2031030002'"));
    EXPECT_EQ(s->context().mode, "조회");
    // The shown columns of the members are read only: nothing typed there would be saved.
    for (int row = 1; row <= rep.SS90->MaxRows(); ++row)
        for (int col : {2, 4, 6, 7, 9}) {
            rep.SS90->Row = row;
            rep.SS90->Col = col;
            EXPECT_TRUE(rep.SS90->Lock()) << "row " << row << " column " << col;
        }

    rep.OPTUSE_YN90_1->setValue(true);
    rep.SS90->SetText(0, 2, "D");
    // The save asks first; Cancel writes nothing and keeps the marks.
    dialogs.answerMessage(platform::ID_CANCEL, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE") + one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "Y2");
    EXPECT_EQ(rep.SS90->GetText(0, 2), "D");
    EXPECT_EQ(boxes(), QStringList{"자료저장|자료를 저장하시겠습니까?"});
    EXPECT_EQ(gfrmMain->StsBar->PanelText(1), "자료 저장이 취소되었습니다.");
    dialogs.answerMessage(platform::ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE"), "N");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "1");
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "저장완료|자료가 저장되었습니다."}));

    // Cancel at the delete question keeps the group and says so on the status line.
    dialogs.answerMessage(platform::ID_CANCEL, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE") + one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "11");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(1), "자료 삭제가 취소되었습니다.");
    dialogs.answerMessage(platform::ID_OK);
    press(BTN_DELETE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE") + one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "00");
    EXPECT_EQ(boxes().last(), "자료삭제|자료가 삭제되었습니다.");
    for (cText* box : {rep.TxtCUST_Code90, rep.txtCust_NAME90, rep.TXTMSTYLE_NO90, rep.TXTMSTYLE_NO901})
        EXPECT_EQ(box->Text(), "") << "the page is emptied: " << box->objectName().toStdString();
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A list or a group that cannot be read says why in the standard error box, not that something
// was not saved: the clerk only asked to see it. Each case over the database the one before left.
TEST_F(Knti0200Test, StyleAndRepresentativeReadsThatFailSayWhy)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    addRepresentativeMembers(*rep);
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    style.TxtCust_CODE10->setText("0001");
    boxes();
    const QString member = rep->SS90->GetText(5, 1);
    ASSERT_FALSE(member.trimmed().isEmpty());
    const struct {
        const char* drop;
        std::function<void()> read;
        bool membersStay = false; // the members listed before stay listed
    } cases[] = {
        {"DROP TABLE TCFUSER", [&] { rep->fnDataSSQuery(); }, true},
        {"DROP TABLE MK_MSTYLE", [&] { rep->fnDataQuery(); }, true},
        {"DROP TABLE TCF011", [&] { style.fnDataSS1Query(1); }},
        {"DROP TABLE MK_BUYER", [&] { style.Data_Query2(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        ASSERT_TRUE(exec(c.drop));
        c.read();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << shown.join("; ").toStdString();
        EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(gsMsgNotSaved())) << shown[0].toStdString();
        EXPECT_NE(fnScreenInstance("KNTI0200"), nullptr) << "the screen stays open";
        if (c.membersStay) {
            EXPECT_EQ(rep->SS90->GetText(5, 1), member);
        }
    }
}

// The "관리" / "종료" of a stored group switched is input its save writes: closing asks over it;
// switched back, or saved, it is none.
TEST_F(Knti0200Test, ARepresentativesOptionSwitchedIsUnsavedInput)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    addRepresentativeMembers(*rep);
    boxes();
    ASSERT_FALSE(s->fnHasUnsavedInput());
    rep->OPTUSE_YN90_1->setValue(true);
    EXPECT_TRUE(s->fnHasUnsavedInput());
    rep->OPTUSE_YN90_0->setValue(true);
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "switched back";
    rep->OPTUSE_YN90_1->setValue(true);
    dialogs.answerMessage(platform::ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE"), "N");
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "saved";
    boxes();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// An option switched on the group read and another representative taken: the question comes
// over the switch, and its Yes stores the option under the group it was switched on.
TEST_F(Knti0200Test, AnOptionSwitchedIsAskedAboutWhenAnotherRepresentativeIsTaken)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    addRepresentativeMembers(*rep);
    boxes();
    const struct {
        const char* what;
        int answer;
        const char* stored; // USE_YN of TS-1's group afterwards
        const char* shown;  // the representative's PO number in the box afterwards
    } cases[] = {
        {"saved", platform::ID_YES, "N", "2031030002"},
        {"let go", platform::ID_NO, "Y", "2031030002"},
        {"stayed with", platform::ID_CANCEL, "Y", "2031030001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("UPDATE MK_MSTYLE SET USE_YN = 'Y'"));
        rep->TXTMSTYLE_NO90->setText("TS-1");
        rep->TXTMSTYLE_NO90->LostFocus();
        boxes();
        ASSERT_EQ(rep->TXTMSTYLE_NO901->Text(), "2031030001");
        ASSERT_FALSE(s->fnHasUnsavedInput());
        rep->OPTUSE_YN90_1->setValue(true);
        dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용이 있습니다.");
        if (c.answer == platform::ID_YES) dialogs.answerMessage(platform::ID_OK, "자료를 저장하시겠습니까?");
        rep->TXTMSTYLE_NO90->setText("TS-2");
        rep->TXTMSTYLE_NO90->LostFocus();
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].contains("저장하지 않은 입력 내용이 있습니다.")) << shown.join("; ").toStdString();
        EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE WHERE MPO_NO = '2031030001'"), c.stored);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE WHERE MPO_NO = '2031030002'"), "0");
        EXPECT_EQ(rep->TXTMSTYLE_NO901->Text(), c.shown);
        rep->OPTUSE_YN90_0->setValue(true); // let go for the next case
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A member added lists the group again, which makes the member grid saved and nothing else:
// what was typed on the other pages (a price of the round picked, an allocation line, a share of
// the worksheet) is still input the closing asks about.
TEST_F(Knti0200Test, ARepresentativeAddLeavesTheOtherPagesInput)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    auto& round = static_cast<RoundPage&>(s->page(kRoundPage));
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    const struct {
        const char* what;
        std::function<void()> type;
    } cases[] = {
        {"a price of the round picked", [&] { controls::setUserEdited(round.TXTUNIT_PRICE, true); }},
        {"an allocation line", [&] {
             round.SS21->SetText(kAcKg, 1, "120");
             round.SS21->noteUserEdit();
         }},
        {"a share of the worksheet", [&] {
             ws.SS->SetText(kFirstComboCol, kFirstYarnRow, "100");
             ws.SS->SetText(0, kFirstYarnRow, "U");
             ws.SS->noteUserEdit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_MSTYLE_SUB"));
        ASSERT_TRUE(exec("DELETE FROM MK_MSTYLE"));
        c.type();
        ASSERT_TRUE(s->fnHasUnsavedInput());
        addRepresentativeMembers(*rep);
        ASSERT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "2");
        EXPECT_TRUE(s->fnHasUnsavedInput());
        boxes();
        // Let go for the next case.
        controls::setUserEdited(round.TXTUNIT_PRICE, false);
        round.SS21->markEditsSaved();
        ws.SS->SetText(0, kFirstYarnRow, "");
        ws.SS->markEditsSaved();
        ASSERT_FALSE(s->fnHasUnsavedInput());
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The style list read and a worksheet read make their own page's grids saved and nothing else:
// what waits on the other pages (a price of the round picked, an allocation line, a member marked
// for removal) is still input the closing asks about.
TEST_F(Knti0200Test, AStyleListOrWorksheetReadLeavesTheOtherPagesInput)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030001', '0001', 1)"));
    addRepresentativeMembers(*rep);
    boxes();
    ASSERT_EQ(rep->SS90->GetText(6, 2), "TS-2");
    auto& round = static_cast<RoundPage&>(s->page(kRoundPage));
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    style.TxtCust_CODE10->setText("0001");
    ws.TxtCust_CODE->setText("0001");
    ws.TXTPO_NO->setText("2031030001");
    ws.TXTWS_SERL->setText("1");
    const struct {
        const char* what;
        std::function<void()> type, letGo;
    } inputs[] = {
        {"a price of the round picked", [&] { controls::setUserEdited(round.TXTUNIT_PRICE, true); },
         [&] { controls::setUserEdited(round.TXTUNIT_PRICE, false); }},
        {"an allocation line", [&] {
             round.SS21->SetText(kAcKg, 1, "120");
             round.SS21->noteUserEdit();
         }, [&] { round.SS21->markEditsSaved(); }},
        {"a member marked for removal", [&] {
             rep->SS90->SetText(0, 2, "D");
             rep->SS90->noteUserEdit();
         }, [&] {
             rep->SS90->SetText(0, 2, "");
             rep->SS90->markEditsSaved();
         }},
    };
    const struct {
        const char* what;
        std::function<bool()> read;
    } reads[] = {
        {"the style list", [&] {
             style.Data_Query2();
             return style.SS12->GetText(kSStyleNo, 1) == "TS-1";
         }},
        {"a worksheet", [&] { return ws.fnDataQuery(); }},
    };
    for (const auto& r : reads)
        for (const auto& in : inputs) {
            SCOPED_TRACE(std::string(r.what) + " over " + in.what);
            in.type();
            ASSERT_TRUE(s->fnHasUnsavedInput());
            ASSERT_TRUE(r.read());
            EXPECT_TRUE(s->fnHasUnsavedInput());
            in.letGo();
            ASSERT_FALSE(s->fnHasUnsavedInput());
        }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The style list read (F2, a style number found by Enter) and another worksheet from the finder
// replace their own page's data alone: over a price typed on the round page they ask nothing, and
// the price is still unsaved input afterwards.
TEST_F(Knti0200Test, AStyleListOrWorksheetReadAsksNothingOverTheOtherPagesInput)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('2031030001', '0001', 1)"));
    auto& round = static_cast<RoundPage&>(s->page(kRoundPage));
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    controls::setUserEdited(round.TXTUNIT_PRICE, true);
    boxes();
    const struct {
        const char* what;
        int page;
        std::function<bool()> read; // true once the read ran
    } cases[] = {
        {"F2 on the style page", kStylePage, [&] {
             style.TxtCust_CODE10->setText("0001");
             press(BTN_QUERY);
             return style.SS12->GetText(kSStyleNo, 1) == "TS-1";
         }},
        {"a style number found by Enter", kStylePage, [&] {
             style.SS12->SetText(kSStyleNo, 1, "");
             style.txtCust_NAME10->setText(QStringLiteral("해솔"));
             style.TXTSTYLE_NO10->setText("TS-1");
             int key = vbKeyReturn;
             style.TXTSTYLE_NO10->KeyDown(key, 0);
             return style.SS12->GetText(kSStyleNo, 1) == "TS-1";
         }},
        {"the worksheet finder", kWorksheetPage, [&] {
             ws.TxtCust_CODE->setText("0001");
             ws.TXTPO_NO->setText("2031030001");
             ws.TXTSTYLE_NO->setText("TS-1");
             ws.TXTWS_SERL->setText("1");
             dialogs.answerFinder(std::nullopt, "자료찾기");
             ws.btnFIND_STYLE->Click();
             return ws.BTNCOPY->isEnabled();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->setCurrentPage(c.page);
        boxes();
        EXPECT_TRUE(c.read());
        EXPECT_EQ(boxes(), QStringList{});
        EXPECT_TRUE(s->fnHasUnsavedInput());
    }
}

// Reading a group replaces the member grid alone: over input typed on another page (a share of
// the worksheet) another representative taken and F2 ask nothing, and the input stays unsaved.
TEST_F(Knti0200Test, ARepresentativeReadAsksNothingOverTheOtherPagesInput)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    ws.SS->SetText(kFirstComboCol, kFirstYarnRow, "100");
    ws.SS->SetText(0, kFirstYarnRow, "U");
    ws.SS->noteUserEdit();
    addRepresentativeMembers(*rep);
    boxes();
    const struct {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"another representative taken", [&] {
             rep->TXTMSTYLE_NO90->setText("TS-2");
             rep->TXTMSTYLE_NO90->LostFocus();
         }},
        {"F2", [&] { press(BTN_QUERY); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int shown = int(dialogs.shown().size());
        c.read();
        EXPECT_EQ(int(dialogs.shown().size()), shown) << boxes().join("; ").toStdString();
        EXPECT_TRUE(s->fnHasUnsavedInput());
    }
    EXPECT_EQ(rep->TXTMSTYLE_NO901->Text(), "2031030002");
}

// A member added lists the group again with the members marked for removal still marked: the
// add stores one member and leaves the removals the clerk marked to the save.
TEST_F(Knti0200Test, ARepresentativeAddKeepsTheMarkedRemovals)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030003', 'TS-3', 'N')"));
    addRepresentativeMembers(*rep);
    boxes();
    ASSERT_EQ(rep->SS90->GetText(6, 2), "TS-2");
    rep->SS90->SetText(0, 2, "D");
    rep->SS90->noteUserEdit(); // as marked
    rep->TXTSTYLE_NO90->setText("TS-3");
    rep->TXTSTYLE_NO90->LostFocus();
    rep->BTNADD90->Click();
    EXPECT_EQ(boxes(), QStringList{gsMsgSavedTitle() + "|" + gsMsgSaved()});
    QStringList listed;
    for (int r = 1; r <= rep->SS90->MaxRows(); ++r)
        if (!rep->SS90->GetText(6, r).isEmpty()) listed << rep->SS90->GetText(0, r) + rep->SS90->GetText(6, r);
    EXPECT_EQ(listed, (QStringList{"TS-1", "DTS-2", "TS-3"}));
    EXPECT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    boxes();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB WHERE PO_NO = '2031030002'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "2");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The representative's delete asks and answers in the standard messages of the work language.
// Coming back to the representative page over members shown makes them deletable again, whatever
// another page's query set meanwhile; an empty member grid leaves the mode as it was.
TEST_F(Knti0200Test, TheRepresentativePageEnteredOverMembersIsAQueriedOne)
{
    KNTI0200* s = nullptr;
    RepresentativePage* rep = openRepresentativePage(&s);
    ASSERT_NE(rep, nullptr);
    addRepresentativeMembers(*rep);
    boxes();
    const struct {
        bool members;
        const char* mode;
    } cases[] = {{true, "조회"}, {false, "추가"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        if (!c.members) sbSSClear(*rep->SS90, 0, rep->SS90->MaxRows(), 1);
        s->setCurrentPage(kStylePage);
        s->context().mode = "추가"; // a style query that found nothing
        s->setCurrentPage(kRepresentativePage);
        EXPECT_EQ(s->context().mode, c.mode);
    }
}

TEST_F(Knti0200Test, RepresentativeDeleteSpeaksTheWorkLanguage)
{
    KNTI0200* s = nullptr;
    RepresentativePage* page = openRepresentativePage(&s);
    ASSERT_NE(page, nullptr);
    RepresentativePage& rep = *page;
    numbertest::sbInEachWorkLanguage(
        "the delete", QStringList{"자료삭제|자료를 삭제하시겠습니까?", "자료삭제|자료가 삭제되었습니다."},
        QStringList{"자료삭제|Ban chac chan muon xoa du lieu khong?", "자료삭제|Du lieu da duoc xoa."}, [&](const QStringList& expected) {
            addRepresentativeMembers(rep);
            boxes();
            dialogs.answerMessage(platform::ID_OK);
            press(BTN_DELETE);
            EXPECT_EQ(boxes(), expected);
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE") + one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "00");
        });
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The add button's refusals are plain OK boxes without an icon, as the clerk knows them; the
// database is left as it was.
TEST_F(Knti0200Test, RepresentativeAddRefusesInPlainBoxes)
{
    KNTI0200* s = nullptr;
    RepresentativePage* page = openRepresentativePage(&s);
    ASSERT_NE(page, nullptr);
    RepresentativePage& rep = *page;
    addRepresentativeMembers(rep);
    boxes();
    const struct {
        const char* customer;
        const char* style;  // the representative's number; its PO box follows it
        const char* member; // the member's number; its PO box follows it
        const char* box;
    } cases[] = {
        {"", "TS-1", "TS-2", "거래처누락|거래처를 선택하십시오."},
        {"0001", "", "TS-2", "대표 스타일 누락|대표 스타일을 입력하십시오."},
        {"0001", "TS-9", "TS-2", "대표 스타일 오류|대표 스타일을 잘못 입력하였습니다."},
        {"0001", "TS-1", "TS-9", "스타일 오류|스타일을 잘못 입력하였습니다."},
        {"0001", "TS-1", "TS-2", "스타일 중복|이미 존재하는 스타일입니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        rep.TxtCUST_Code90->setText(c.customer);
        rep.TXTMSTYLE_NO90->setText(c.style);
        rep.TXTMSTYLE_NO901->setText(fnGetPoNo("F", c.style, c.customer));
        rep.TXTSTYLE_NO90->setText(c.member);
        rep.TXTSTYLE_NO901->setText(fnGetPoNo("F", c.member, "0001"));
        const int shown = int(dialogs.shown().size());
        rep.BTNADD90->Click();
        EXPECT_EQ(boxes(), QStringList{c.box});
        ASSERT_EQ(int(dialogs.shown().size()), shown + 1);
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE") + one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "12");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A representative number the customer has no style of, or the box emptied, shows no members:
// the group read before does not stay listed under a number that names none.
TEST_F(Knti0200Test, ARepresentativeNotFoundListsNoMembers)
{
    KNTI0200* s = nullptr;
    RepresentativePage* page = openRepresentativePage(&s);
    ASSERT_NE(page, nullptr);
    RepresentativePage& rep = *page;
    for (const char* typed : {"TS-9", ""}) {
        SCOPED_TRACE(typed);
        addRepresentativeMembers(rep);
        ASSERT_EQ(rep.SS90->GetText(6, 2), "TS-2");
        boxes();
        rep.TXTMSTYLE_NO90->setText(typed);
        rep.TXTMSTYLE_NO90->LostFocus();
        EXPECT_EQ(rep.TXTMSTYLE_NO901->Text(), "");
        for (int r = 1; r <= rep.SS90->MaxRows(); ++r) EXPECT_EQ(rep.SS90->GetText(6, r), "") << r;
        EXPECT_EQ(boxes(), QStringList());
        ASSERT_TRUE(exec("DELETE FROM MK_MSTYLE_SUB"));
        ASSERT_TRUE(exec("DELETE FROM MK_MSTYLE"));
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A member marked for deletion is input not saved yet: F2 reads the group again only after the
// question, Cancel keeping the mark.
TEST_F(Knti0200Test, RepresentativeQueryAsksBeforeDroppingAMark)
{
    KNTI0200* s = nullptr;
    RepresentativePage* page = openRepresentativePage(&s);
    ASSERT_NE(page, nullptr);
    RepresentativePage& rep = *page;
    addRepresentativeMembers(rep);
    boxes();
    rep.SS90->SetText(0, 2, "D");
    rep.SS90->noteUserEdit(); // as marked
    // Passing through the representative's box, the group shown unchanged, keeps the mark unasked.
    rep.TXTMSTYLE_NO90->LostFocus();
    EXPECT_EQ(rep.SS90->GetText(0, 2), "D") << "the same group: the mark stays";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    press(BTN_QUERY);
    EXPECT_EQ(rep.SS90->GetText(0, 2), "D") << "Cancel keeps the mark";
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    press(BTN_QUERY);
    EXPECT_EQ(rep.SS90->GetText(0, 2), "") << "let go, the group is read again";
    EXPECT_FALSE(s->fnHasUnsavedInput());
    press(BTN_QUERY);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

namespace {

class CustomerLookups : public orderstest::OrdersTest {
public:
    void SetUp() override
    {
        // 0002 is the partner firm (no sales customer), 0005 an ended customer.
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES "
                         "('0001', N'해솔', 'Y', 'Y'), ('0002', N'동진니트', 'N', 'Y'), "
                         "('0004', N'해솔어패럴', 'Y', 'Y'), ('0005', N'옛거래', 'Y', 'N')"));
        shell().grant("KNTI0200", "1111");
        s = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        ws = &static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    }
    int findersShown() const
    {
        int n = 0;
        for (const platform::ShownDialog& d : dialogs.shown()) n += d.kind == platform::DialogKind::Finder;
        return n;
    }
    void enter()
    {
        int key = vbKeyReturn;
        ws->txtCust_NAME->KeyDown(key, 0);
    }

    KNTI0200* s = nullptr;
    WorksheetPage* ws = nullptr;
};

TEST_F(CustomerLookups, EveryPagesCodeBoxShowsTheShortName)
{
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    auto& round = static_cast<RoundPage&>(s->page(kRoundPage));
    auto& rep = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    const std::pair<cText*, cText*> pairs[] = {{style.TxtCust_CODE10, style.txtCust_NAME10},
                                               {ws->TxtCust_CODE, ws->txtCust_NAME},
                                               {round.TxtCust_CODE20, round.txtCust_NAME20},
                                               {rep.TxtCUST_Code90, rep.txtCust_NAME90}};
    // The reset's partner firm shows whatever its flags; so does an ended customer.
    const struct {
        QString code, name;
    } cases[] = {{"0005", "옛거래"}, {"0001", "해솔"}, {"00", ""}, {"9999", ""}, {"", ""},
                 {"0001' OR '1'='1", ""}, {"0002", "동진니트"}};
    for (const auto& [code, name] : pairs) {
        EXPECT_EQ(name->Text(), "동진니트") << code->objectName().toStdString();
        for (const auto& c : cases) {
            name->setText("stale");
            code->setText(c.code);
            EXPECT_EQ(name->Text(), c.name) << code->objectName().toStdString() << " " << c.code.toStdString();
        }
    }
    EXPECT_EQ(findersShown(), 0);
}

TEST_F(CustomerLookups, WorksheetNameBoxLooksUpOngoingCustomers)
{
    // A unique ongoing customer's name fills its code without a finder.
    ws->TxtCust_CODE->setText("");
    ws->txtCust_NAME->setText("해솔어패럴");
    enter();
    EXPECT_EQ(ws->TxtCust_CODE->Text(), "0004");
    EXPECT_EQ(findersShown(), 0);

    // No ongoing customer by that name: the finder offers the ongoing names beginning with it.
    ws->TxtCust_CODE->setText("");
    ws->txtCust_NAME->setText("해솔어");
    dialogs.answerFinderByCode("0004");
    enter();
    ASSERT_EQ(findersShown(), 1);
    QStringList offered;
    for (const QStringList& row : dialogs.shown().back().rows) offered << row.value(0).trimmed();
    EXPECT_EQ(offered, QStringList{"0004"});
    EXPECT_EQ(ws->TxtCust_CODE->Text() + "|" + ws->txtCust_NAME->Text(), "0004|해솔어패럴");

    // An ended customer or the partner firm is not offered; closing the finder empties the name.
    for (const QString name : {"옛거래", "동진니트"}) {
        ws->TxtCust_CODE->setText("");
        ws->txtCust_NAME->setText(name);
        dialogs.answerFinder(std::nullopt);
        enter();
        EXPECT_EQ(ws->TxtCust_CODE->Text() + "|" + ws->txtCust_NAME->Text(), "|") << name.toStdString();
        EXPECT_TRUE(dialogs.shown().back().rows.isEmpty()) << name.toStdString();
    }

    // Leaving the name box with no code takes the same path; with a code it does nothing.
    ws->TxtCust_CODE->setText("");
    ws->txtCust_NAME->setText("해솔어패럴");
    ws->txtCust_NAME->LostFocus();
    EXPECT_EQ(ws->TxtCust_CODE->Text(), "0004");
    const int before = findersShown();
    ws->txtCust_NAME->setText("없는이름");
    ws->txtCust_NAME->LostFocus();
    EXPECT_EQ(ws->TxtCust_CODE->Text(), "0004");
    EXPECT_EQ(findersShown(), before);

    // F9 opens the finder over every ongoing customer.
    dialogs.answerFinderByCode("0001");
    int f9 = vbKeyF9;
    ws->txtCust_NAME->KeyDown(f9, 0);
    EXPECT_EQ(ws->TxtCust_CODE->Text() + "|" + ws->txtCust_NAME->Text(), "0001|해솔");
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2);
}

// The tab control 45 twips in from the window's edges, 90 narrower and shorter than it, as the old
// form placed it, whatever the window's size.
TEST_F(Knti0200Test, TheTabControlStandsWhereTheOldFormPutIt)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    twipsplaces::shown(s);
    const QString place = QStringLiteral("%1 %2 %3 %4")
                              .arg(controls::twipsLeft(s->SSTab))
                              .arg(controls::twipsTop(s->SSTab))
                              .arg(twipsplaces::narrower(s, s->SSTab))
                              .arg(twipsplaces::shorter(s, s->SSTab));
    EXPECT_EQ(place, "45 45 90 90") << s->width() << "x" << s->height();
}

} // namespace
