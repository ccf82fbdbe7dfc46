// The worksheet screen's style page as a clerk meets it: the yarn grid follows the active style
// however the row is reached (click, arrows, header sort, the save's reading again), the list's
// style-number condition, the remark column, the yarn finder of a line without grade, and a save
// over another workstation's change of a style or of a style's yarn refused.
#include "orders/orders_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/control_events.h"
#include "controls/grid/grid.h"
#include "controls/grid/spread_header.h"
#include "controls/grid_test_util.h"
#include "controls/keycodes.h"
#include "masters/keys_at_focus.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_pages.h"

namespace {

using namespace orders;

class StylePageLists : public orderstest::OrdersTest {
public:
    void SetUp() override { openPage(); }
    void openPage()
    {
        shell().grant("KNTI0200", "1111");
        s = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        s->setCurrentPage(kStylePage);
        p = &static_cast<StylePage&>(s->page(kStylePage));
    }
    // Three managed styles of customer 0001: two with yarns, one without.
    void threeStyles()
    {
        ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, IS_OVER, VAT_YN, CUST_EMP) VALUES "
                         "('0001', '2031020001', 'TS-A', 'B1', 'N', 'Y', N'박차장'), "
                         "('0001', '2031020002', 'TS-B', 'B1', 'N', 'Y', N'김대리'), "
                         "('0001', '2031020003', 'TS-C', 'B1', 'N', 'Y', '')"));
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GRADE) VALUES "
                         "('10001', 'CM30/1', 'C'), ('10002', 'CM40/1', 'C'), ('20001', 'PE75D', 'P')"));
        ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES "
                         "('2031020001', '0001', '10002'), ('2031020001', '0001', '10001'), "
                         "('2031020002', '0001', '20001')"));
    }
    void query(const QString& customer = "0001")
    {
        p->TxtCust_CODE10->setText(customer);
        press(BTN_QUERY);
    }
    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
    QStringList styleNumbers() const
    {
        QStringList out;
        for (int r = 1; r <= p->SS12->MaxRows(); ++r) out << p->SS12->GetText(kSStyleNo, r);
        return out;
    }
    // The yarn grid as "PO:name" per line; the empty entry line as "".
    QStringList yarns() const
    {
        QStringList out;
        for (int r = 1; r <= p->ss10->MaxRows(); ++r)
            out << (p->ss10->GetText(kYName, r).isEmpty() ? QString()
                                                          : p->ss10->GetText(kYPoNo, r) + ":" + p->ss10->GetText(kYName, r));
        return out;
    }
    QString activeStyle() const { return p->SS12->GetText(kSStyleNo, p->SS12->ActiveRow()); }
    // The first field of each row `sql` reads.
    QStringList rows(const QString& sql)
    {
        db::DbSession db(gobjConnHolder->Connection());
        QStringList out;
        EXPECT_TRUE(db.OpenResult(sql)) << db.ErrorText().toStdString();
        for (; !db.EOF(); db.MoveNext()) out << db.GData(0);
        return out;
    }
    void clickHeader(int col)
    {
        auto* header = p->SS12->findChild<controls::SpreadHeader*>();
        ASSERT_NE(header, nullptr);
        const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void save()
    {
        dialogs.answerMessage(platform::ID_OK, "자료를 저장하시겠습니까?");
        press(BTN_SAVE);
    }

    KNTI0200* s = nullptr;
    StylePage* p = nullptr;
};

const QStringList kYarnsOfA{"2031020001:CM30/1", "2031020001:CM40/1", ""};
const QStringList kYarnsOfB{"2031020002:PE75D", ""};
const QStringList kNoYarns{""};

// Wherever the active row goes, by the keys or the mouse, the yarn grid lists that style's yarns
// in name order with one empty line for the next, or only the empty line.
TEST_F(StylePageLists, TheYarnGridFollowsTheActiveStyle)
{
    threeStyles();
    keystest::showActive(*gfrmMain);
    query();
    ASSERT_EQ(styleNumbers(), (QStringList{"TS-A", "TS-B", "TS-C"}));
    const struct {
        const char* move;
        std::function<void()> go;
        QString style;
        QStringList yarns;
    } moves[] = {
        {"the style list read", [] {}, "TS-A", {}},
        {"Down after the list is read", [&] { gridtest::key(*p->SS12, Qt::Key_Down); }, "TS-B", kYarnsOfB},
        {"click on TS-A", [&] { gridtest::clickCell(*p->SS12, kSCustEmp, 1); }, "TS-A", kYarnsOfA},
        {"Down", [&] { gridtest::key(*p->SS12, Qt::Key_Down); }, "TS-B", kYarnsOfB},
        {"Down", [&] { gridtest::key(*p->SS12, Qt::Key_Down); }, "TS-C", kNoYarns},
        {"Up", [&] { gridtest::key(*p->SS12, Qt::Key_Up); }, "TS-B", kYarnsOfB},
        {"header click: descending", [&] { clickHeader(kSStyleNo); }, "TS-B", kYarnsOfB},
        {"Up after the sort", [&] { gridtest::key(*p->SS12, Qt::Key_Up); }, "TS-C", kNoYarns},
        {"header click: ascending", [&] { clickHeader(kSStyleNo); }, "TS-A", kYarnsOfA},
    };
    for (const auto& m : moves) {
        m.go();

        EXPECT_EQ(activeStyle(), m.style) << m.move;
        if (!m.yarns.isEmpty()) { EXPECT_EQ(yarns(), m.yarns) << m.move; }
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(StylePageLists, AHeaderClickSortsDescendingThenAscending)
{
    threeStyles();
    keystest::showActive(*gfrmMain);
    query();
    clickHeader(kSStyleNo);
    EXPECT_EQ(styleNumbers(), (QStringList{"TS-C", "TS-B", "TS-A"}));
    clickHeader(kSCustEmp); // one toggle serves every column
    EXPECT_EQ(styleNumbers(), (QStringList{"TS-C", "TS-B", "TS-A"})) << "ascending by contact: '', 김대리, 박차장";
    clickHeader(kSStyleNo);
    EXPECT_EQ(styleNumbers(), (QStringList{"TS-C", "TS-B", "TS-A"}));
    clickHeader(kSStyleNo);
    EXPECT_EQ(styleNumbers(), (QStringList{"TS-A", "TS-B", "TS-C"}));
}

// The toolbar's Query reads the list again with its first style active: the yarn grid then shows
// that style's yarns, not those of the row active before, under which a yarn chosen next would be
// stored for the first style.
TEST_F(StylePageLists, TheQueryReadsTheFirstStylesYarns)
{
    threeStyles();
    keystest::showActive(*gfrmMain);
    query();
    gridtest::clickCell(*p->SS12, kSCustEmp, 2);
    ASSERT_EQ(yarns(), kYarnsOfB);
    press(BTN_QUERY);
    EXPECT_EQ(activeStyle(), "TS-A");
    EXPECT_EQ(yarns(), kYarnsOfA);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A staff member's name longer than eight letters shows whole, and Enter in it finds that member
// again: cut to eight, it named nobody, and Enter emptied the stored staff code.
TEST_F(StylePageLists, AStaffNameShowsWholeAndEnterKeepsItsMember)
{
    threeStyles();
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E9001', 'Nguyen Thi Thu', '0')"));
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET EMP_CODE = 'E9001' WHERE PO_NO = '2031020001'"));
    query();
    EXPECT_EQ(p->SS12->GetText(kSEmpName, 1), "Nguyen Thi Thu");
    p->SS12->SetActiveCell(kSEmpName, 1);
    int enter = vbKeyReturn;
    p->SS12->KeyDown(enter, 0);
    EXPECT_EQ(p->SS12->GetText(kSEmpCode, 1), "E9001");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// After a save the list is read again with its first style active, and so are that style's yarns.
TEST_F(StylePageLists, TheSaveReadsTheFirstStylesYarnsAgain)
{
    threeStyles();
    query();
    p->SS12->SetActiveCell(kSStyleNo, 2);
    p->SS12->Click(kSStyleNo, 2);
    ASSERT_EQ(yarns(), kYarnsOfB);
    p->SS12->SetText(kSManaged, 1, "0"); // TS-A ends and leaves the list
    save();
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(styleNumbers(), (QStringList{"TS-B", "TS-C"}));
    EXPECT_EQ(activeStyle(), "TS-B");
    EXPECT_EQ(yarns(), kYarnsOfB);
}

// The style-number box narrows the list only when it holds something; what it holds is a prefix.
// A remark typed into a listed style, or a yarn line chosen for the active style, is input not
// saved yet: the list read again (F2, a style found from the style box) or another style clicked
// asks before it drops it; staying keeps the lines and the style shown.
TEST_F(StylePageLists, AQueryOrAnotherStyleAsksBeforeDroppingWhatWasTyped)
{
    threeStyles();
    keystest::showActive(*gfrmMain);
    const struct {
        const char* how;
        bool yarn; // a yarn line typed, else a remark on TS-A
        std::function<void()> go;
    } cases[] = {
        {"F2 over a remark", false, [&] { press(BTN_QUERY); }},
        {"a style found from the style box over a remark", false,
         [&] {
             p->txtCust_NAME10->setText(QStringLiteral("해솔"));
             p->TXTSTYLE_NO10->setText("TS-B");
             int key = vbKeyReturn;
             p->TXTSTYLE_NO10->KeyDown(key, 0);
         }},
        {"F2 over a yarn line", true, [&] { press(BTN_QUERY); }},
        {"another style clicked over a yarn line", true, [&] { gridtest::clickCell(*p->SS12, kSCustEmp, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        p->TXTSTYLE_NO10->setText({});
        query();
        ASSERT_EQ(activeStyle(), "TS-A");
        if (c.yarn) {
            gridtest::clickCell(*p->SS12, kSCustEmp, 1);
            const int last = p->ss10->MaxRows();
            p->ss10->SetText(kYCode, last, "20001");
            p->ss10->SetText(kYName, last, "PE75D");
            p->ss10->SetText(0, last, "I");
            p->ss10->noteUserEdit(); // as chosen
            ASSERT_TRUE(yarns().join("|").contains(":PE75D"));
        } else {
            gridtest::focusCell(*s, *p->SS12, kSCustEmp, 1);
            gridtest::type(*p->SS12, "x");
            gridtest::key(*p->SS12, Qt::Key_Return);
            ASSERT_EQ(p->SS12->GetText(kSCustEmp, 1), QStringLiteral("x"));
        }
        const QStringList typed = yarns();
        const QString active = activeStyle();
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(activeStyle(), active);
        EXPECT_EQ(yarns(), typed);
        if (!c.yarn) { EXPECT_EQ(p->SS12->GetText(kSCustEmp, 1), QStringLiteral("x")); }
        // Let go, the list is read afresh.
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        query();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_FALSE(s->fnHasUnsavedInput());
    }
}

TEST_F(StylePageLists, TheStyleNumberNarrowsOnlyWhenTyped)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES "
                     "('0001', '2031020001', 'TS-1', 'N'), ('0001', '2031020002', 'XTS-2', 'N'), "
                     "('0001', '2031020003', NULL, 'N'), ('0001', '2031020004', 'T_S', 'N')"));
    const struct {
        QString typed;
        QStringList listed; // by PO number
    } cases[] = {
        {"", {"2031020003", "2031020004", "2031020001", "2031020002"}},
        {"  ", {"2031020004", "2031020001", "2031020002"}},
        {"TS", {"2031020001"}},
        {" TS ", {"2031020001"}},
        {"T_", {"2031020004"}},
    };
    for (const auto& c : cases) {
        p->TXTSTYLE_NO10->setText(c.typed);
        query();
        QStringList listed;
        for (int r = 1; r <= p->SS12->MaxRows(); ++r)
            if (!p->SS12->GetText(kSPoNo, r).isEmpty()) listed << p->SS12->GetText(kSPoNo, r);
        EXPECT_EQ(listed, c.listed) << "'" << c.typed.toStdString() << "'";
    }
}

// The remark is read into its hidden column and written by the save, for a new style and a
// stored one; Enter in it starts the next style on a new last line.
TEST_F(StylePageLists, TheRemarkIsKeptAndEnterInItStartsTheNextStyle)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, IS_OVER, VAT_YN, NOTE) VALUES "
                     "('0003', '2031020001', 'HV-1', 'B1', 'N', 'N', N'첫 비고')"));
    query("0003");
    EXPECT_EQ(p->SS12->GetText(kSNote, 0), "비 고");
    p->SS12->Col = kSNote;
    EXPECT_TRUE(p->SS12->ColHidden());
    EXPECT_EQ(p->SS12->GetText(kSNote, 1), "첫 비고");

    p->OPTIS_OVER1->setValue(true); // a new line then takes the ended flags
    p->SS12->SetActiveCell(kSNote, 1);
    int key = vbKeyReturn;
    p->SS12->KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    ASSERT_EQ(p->SS12->MaxRows(), 2);
    EXPECT_EQ(p->SS12->ActiveCol(), kSStyleNo);
    EXPECT_EQ(p->SS12->ActiveRow(), 2);
    QStringList flags;
    for (int c : {kSComCode, kSIsOver, kSManaged, kSOverDate, kSVatYn, kSVat}) flags << p->SS12->GetText(c, 2);
    EXPECT_EQ(flags.join("|"), "0003|Y|0|2031/03/14|N|0");

    p->SS12->SetText(kSNote, 1, "고친 비고");
    p->SS12->SetText(0, 1, "U");
    p->SS12->SetText(kSStyleNo, 2, "HV-2");
    for (int c : {kSBuyCode, kSDivCode, kSDeptCode, kSPartCode, kSTeamCode}) p->SS12->SetText(c, 2, "001");
    p->SS12->SetText(kSNote, 2, "새 비고");
    p->SS12->SetText(0, 2, "I");
    save();
    EXPECT_EQ(one("SELECT NOTE + '|' + UP_SCODE FROM MK_JSTYLE WHERE STYLE_NO = 'HV-1'"), "고친 비고|TESTER");
    EXPECT_EQ(one("SELECT NOTE FROM MK_JSTYLE WHERE STYLE_NO = 'HV-2'"), "새 비고");
}

// A double-click on a stored style's number moves on to its buyer; on a line just added ("I") or
// in another column the cursor stays where it was clicked.
TEST_F(StylePageLists, ADoubleClickOnAStoredStyleNumberGoesOnToItsBuyer)
{
    threeStyles();
    keystest::showActive(*gfrmMain);
    query();
    p->SS12->SetText(0, 3, "I");
    const struct {
        int col, row, activeCol;
    } cases[] = {
        {kSStyleNo, 1, kSBuyCode + 1},
        {kSStyleNo, 3, kSStyleNo},
        {kSCustEmp, 2, kSCustEmp},
    };
    for (const auto& c : cases) {
        p->SS12->SetActiveCell(c.col, c.row);
        QTest::mouseDClick(gridtest::viewOf(*p->SS12)->viewport(), Qt::LeftButton, {},
                           gridtest::cellCenter(*p->SS12, c.col, c.row));
        QCoreApplication::processEvents();
        EXPECT_EQ(p->SS12->ActiveRow(), c.row) << c.col << "," << c.row;
        EXPECT_EQ(p->SS12->ActiveCol(), c.activeCol) << c.col << "," << c.row;
        gridtest::key(*p->SS12, Qt::Key_Escape);
    }
}

// F9 on a yarn line: the yarns of its grade; on a line without grade those that have none.
TEST_F(StylePageLists, TheYarnFinderOfALineWithoutGradeOffersTheYarnsWithout)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031020001', 'TS-1', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GRADE) VALUES "
                     "('10001', 'CM30/1', 'C'), ('30001', 'SP40D', ''), ('30002', 'SP20D', NULL)"));
    query();
    p->SS12->Click(kSStyleNo, 1);
    ASSERT_EQ(p->ss10->MaxRows(), 1);
    const struct {
        QString grade;
        QStringList offered;
    } cases[] = {{"", {"30001", "30002"}}, {"C", {"10001"}}};
    for (const auto& c : cases) {
        p->ss10->SetText(kYGrade, 1, c.grade);
        p->ss10->SetActiveCell(kYName, 1);
        dialogs.answerFinder(std::nullopt, "자료찾기");
        int key = vbKeyF9;
        p->ss10->KeyDown(key, 0);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        QStringList heads;
        for (const platform::FinderColumn& col : dialogs.shown().back().columns) heads << col.caption;
        EXPECT_EQ(dialogs.shown().back().title + "|" + heads.join("|"), "자료찾기|원사코드|원 사 명");
        QStringList offered;
        for (const QStringList& row : dialogs.shown().back().rows) offered << row.value(0).trimmed();
        offered.sort();
        EXPECT_EQ(offered, c.offered) << c.grade.toStdString();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A customer name edited and left without Enter is looked up as Enter does: found, its code
// stands beside it; found nowhere (the finder over the names beginning with it closed), the box
// is emptied, never left naming a customer beside an empty code.
TEST_F(StylePageLists, ACustomerNameLeftWithoutEnterIsLookedUp)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', N'첫거래', 'Y', 'Y'), "
                     "('0005', N'새거래', 'Y', 'Y')"));
    const struct {
        QString typed;
        bool finder;
        QString code, name;
    } cases[] = {{"새거래", false, "0005", "새거래"}, {"없는곳", true, "", ""}};
    for (const auto& c : cases) {
        p->TxtCust_CODE10->setText({});
        p->txtCust_NAME10->setText(c.typed);
        if (c.finder) dialogs.answerFinder(std::nullopt, "거래처 찾기");
        controls::fire(p->txtCust_NAME10->LostFocus); // as the focus leaves it
        EXPECT_EQ(p->TxtCust_CODE10->Text() + "|" + p->txtCust_NAME10->Text(), c.code + "|" + c.name) << c.typed.toStdString();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Another customer found by name takes both lists away: the styles of the customer before and
// the yarns of the style that was active, whether the name is one customer's or two share it.
TEST_F(StylePageLists, AnotherCustomerFoundByNameEmptiesBothLists)
{
    threeStyles();
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0005', N'새거래', 'Y', 'Y'), "
                     "('0006', N'같은곳', 'Y', 'Y'), ('0007', N'같은곳', 'Y', 'Y')"));
    const struct {
        QString typed, code;
    } cases[] = {{"새거래", "0005"}, {"같은곳", "0006"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        query();
        gridtest::clickCell(*p->SS12, kSCustEmp, 1);
        ASSERT_EQ(styleNumbers().size(), 3);
        ASSERT_NE(yarns(), QStringList{QString()});
        p->TxtCust_CODE10->setText({}); // as the first key typed into the name empties it
        p->txtCust_NAME10->setText(c.typed);
        int key = vbKeyReturn;
        p->txtCust_NAME10->KeyDown(key, 0);
        EXPECT_EQ(p->TxtCust_CODE10->Text(), c.code);
        EXPECT_EQ(styleNumbers(), QStringList{QString()});
        EXPECT_EQ(yarns(), QStringList{QString()});
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(StylePageLists, TheCaptionsNameWhatTheyHold)
{
    QStringList labels;
    for (QLabel* l : p->widget()->findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("거래처명")) << labels.join(",").toStdString();
    EXPECT_FALSE(labels.contains("거 래 처")) << labels.join(",").toStdString();
    EXPECT_NE(qobject_cast<QGroupBox*>(p->OPTIS_OVER0->parentWidget()), nullptr) << "the managed / ended pair in a frame";
    EXPECT_EQ(p->SS12->GetText(kSStyleNo, 0) + "|" + p->SS12->GetText(kSCustEmp, 0), "스타일번호|거래처 담당자");
}

// Two workstations at one customer's styles: the screen read the list, the other workstation
// then saved a change of one style (or deleted it) on its own connection. The screen's save of
// that row, or its deletion, is refused with nothing written, and goes through once it has read
// the list again.
TEST_F(StylePageLists, ASaveOverAnotherWorkstationsChangeIsRefused)
{
    restartShared();
    openPage();
    threeStyles();
    db::DbSession other(shell().openWorkstation());
    const QString kChanged = "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (1라인)";
    const QString stored = "SELECT CUST_EMP + '|' + VAT_YN FROM MK_JSTYLE WHERE PO_NO = '2031020001'";
    const struct {
        const char* what;
        QStringList theirs;   // the other workstation's statements after the screen read
        std::function<void()> mine; // the screen's edit of row 1 (TS-A)
        QString left;         // TS-A as stored after the refusal
    } cases[] = {
        {"a contact changed, then VAT unticked here",
         {"UPDATE MK_JSTYLE SET CUST_EMP = 'A-dam', UP_SCODE = 'S1001' WHERE PO_NO = '2031020001'"},
         [&] { p->SS12->SetText(kSVat, 1, "0"); }, "A-dam|Y"},
        {"the VAT changed, then the row deleted here",
         {"UPDATE MK_JSTYLE SET VAT_YN = 'N' WHERE PO_NO = '2031020001'"},
         [&] { p->SS12->SetText(0, 1, "D"); }, "A-dam|N"},
        {"the style deleted, then the contact changed here",
         {"DELETE FROM MK_SYARN WHERE PO_NO = '2031020001'", "DELETE FROM MK_JSTYLE WHERE PO_NO = '2031020001'"},
         [&] {
             p->SS12->SetText(kSCustEmp, 1, "B-dam");
             p->SS12->SetText(0, 1, "U");
         },
         ""},
    };
    for (const auto& c : cases) {
        query();
        ASSERT_EQ(p->SS12->GetText(kSStyleNo, 1), "TS-A") << c.what;
        for (const QString& sql : c.theirs) ASSERT_TRUE(other.ExecuteSql(sql)) << other.ErrorText().toStdString();
        c.mine();
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList{kChanged}) << c.what;
        EXPECT_EQ(one(stored), c.left) << c.what;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JSTYLE"), c.left.isEmpty() ? "2" : "3") << c.what;
    }

    // Read again, the edit is written over what the other workstation left, with who wrote it.
    ASSERT_TRUE(other.ExecuteSql("UPDATE MK_JSTYLE SET CUST_EMP = 'A-dam' WHERE PO_NO = '2031020002'"));
    query();
    ASSERT_EQ(p->SS12->GetText(kSStyleNo, 1), "TS-B");
    p->SS12->SetText(kSVat, 1, "0");
    save();
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(one("SELECT CUST_EMP + '|' + VAT_YN + '|' + UP_SCODE FROM MK_JSTYLE WHERE PO_NO = '2031020002'"),
              "A-dam|N|TESTER");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}


// The other workstation's change held open (as psql or the floor's system writes, outside the
// program's turn of writers) when the screen saves, and committed while the save waits for the
// style's lock: the save is refused and the other's change kept. Held past the lock wait, the save
// says the data is in use, in the work language, and writes nothing.
TEST_F(StylePageLists, AChangeCommittedInTheInstantOfTheSaveIsRefused)
{
    restartShared();
    openPage();
    threeStyles();
    const QString stored = "SELECT CUST_EMP + '|' + VAT_YN FROM MK_JSTYLE WHERE PO_NO = '2031020001'";
    const struct {
        const char* what;
        QString theirs;
        std::function<void()> mine;
        ShellHarness::Held held;
        QString box;
        QString left;
    } cases[] = {
        {"the contact changed, VAT unticked here", "UPDATE MK_JSTYLE SET CUST_EMP = 'PSQL-2' WHERE PO_NO = '2031020001'",
         [&] { p->SS12->SetText(kSVat, 1, "0"); }, ShellHarness::Held::Commits,
         "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (1라인)", "PSQL-2|Y"},
        {"the contact changed, the row deleted here", "UPDATE MK_JSTYLE SET CUST_EMP = 'PSQL-3' WHERE PO_NO = '2031020001'",
         [&] { p->SS12->SetText(0, 1, "D"); }, ShellHarness::Held::Commits,
         "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (1라인)", "PSQL-3|Y"},
        {"the contact held past the lock wait", "UPDATE MK_JSTYLE SET CUST_EMP = 'HELD' WHERE PO_NO = '2031020001'",
         [&] { p->SS12->SetText(kSVat, 1, "0"); }, ShellHarness::Held::OutwaitsTheSave,
         "다른 사용자가 같은 자료를 쓰고 있어 처리하지 못했습니다. 잠시 후 다시 하십시오.", "PSQL-3|Y"},
    };
    for (const auto& c : cases) {
        query();
        ASSERT_EQ(p->SS12->GetText(kSStyleNo, 1), "TS-A") << c.what;
        c.mine();
        ASSERT_TRUE(shell().execElsewhereDuring({c.theirs}, [&] { press(BTN_SAVE); }, c.held)) << c.what;
        const QStringList shown = boxes();
        // Held past the wait, SQLite's save does not begin and the server's compare gives up.
        EXPECT_EQ(shown.size(), 1) << c.what;
        if (c.held == ShellHarness::Held::Commits) EXPECT_EQ(shown.value(0), c.box) << c.what;
        else EXPECT_TRUE(shown.value(0).startsWith("에러|") && shown.value(0).endsWith(c.box)) << shown.value(0).toStdString();
        EXPECT_EQ(one(stored), c.left) << c.what;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JSTYLE"), "3") << c.what;
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The same for the yarns of a style: the screen showed TS-A's yarns, the other workstation then
// changed one of them (its SCM mapping) or deleted it. Deleting that yarn here is refused with
// nothing written; read again, the deletion goes through.
TEST_F(StylePageLists, AYarnDeletedOverAnotherWorkstationsChangeIsRefused)
{
    restartShared();
    openPage();
    threeStyles();
    db::DbSession other(shell().openWorkstation());
    const QString kChanged = "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (1라인)";
    const QString stored = "SELECT YARN_CODE + ':' + ISNULL(VINA_CODE, '') FROM MK_SYARN WHERE PO_NO = '2031020001' "
                           "ORDER BY YARN_CODE";
    const struct {
        const char* what;
        const char* theirs;
        QStringList left;
    } cases[] = {
        {"its mapping set there", "UPDATE MK_SYARN SET VINA_CODE = 'V-77', UP_SCODE = 'S1001' WHERE YARN_CODE = '10001'",
         {"10001:V-77", "10002:"}},
        {"it was deleted there", "DELETE FROM MK_SYARN WHERE YARN_CODE = '10001'", {"10002:"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM MK_SYARN WHERE PO_NO = '2031020001'"));
        ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES "
                         "('2031020001', '0001', '10002'), ('2031020001', '0001', '10001')"));
        query();
        gridtest::clickCell(*p->SS12, kSCustEmp, 1);
        ASSERT_EQ(yarns(), kYarnsOfA) << c.what;
        ASSERT_TRUE(other.ExecuteSql(c.theirs)) << other.ErrorText().toStdString();
        p->ss10->SetText(0, 1, "D");
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList{kChanged}) << c.what;
        EXPECT_EQ(rows(stored), c.left) << c.what;
    }

    // Read again, the yarn the other workstation changed is deleted here.
    ASSERT_TRUE(exec("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, VINA_CODE) VALUES ('2031020001', '0001', '10001', 'V-77')"));
    query();
    gridtest::clickCell(*p->SS12, kSCustEmp, 1);
    ASSERT_EQ(yarns(), kYarnsOfA);
    p->ss10->SetText(0, 1, "D");
    save();
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "저장완료|자료가 저장되었습니다."}));
    EXPECT_EQ(rows(stored), QStringList{"10002:"});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The grade list of a line read from the table, opened and closed (a grade chosen or none), leaves
// the line's yarn: the finder gives a stored line no other yarn, so a yarn emptied there could
// neither come back nor be deleted, and its line marked deleted was saved as "saved" with the yarn
// still stored. A line not yet stored still drops its yarn with its grade.
TEST_F(StylePageLists, TheGradeListOfAStoredYarnLineKeepsItsYarn)
{
    threeStyles();
    query();
    gridtest::clickCell(*p->SS12, kSCustEmp, 1);
    ASSERT_EQ(yarns(), kYarnsOfA);
    for (int changed : {0, 1}) {
        p->ss10->ComboCloseUp(kYGradeName, 1, changed);
        EXPECT_EQ(yarns(), kYarnsOfA) << changed;
        EXPECT_EQ(p->ss10->GetText(kYCode, 1), "10001") << changed;
    }
    const int added = p->ss10->MaxRows();
    p->ss10->SetText(kYCode, added, "20001");
    p->ss10->SetText(kYName, added, "PE75D");
    p->ss10->ComboCloseUp(kYGradeName, added, 1);
    EXPECT_EQ(p->ss10->GetText(kYCode, added), "");
    EXPECT_EQ(p->ss10->GetText(kYName, added), "");

    p->ss10->SetText(0, 1, "D");
    save();
    EXPECT_EQ(rows("SELECT YARN_CODE FROM MK_SYARN WHERE PO_NO = '2031020001' ORDER BY YARN_CODE"), QStringList{"10002"});
}

} // namespace
