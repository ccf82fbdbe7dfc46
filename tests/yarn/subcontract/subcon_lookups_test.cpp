// The name lookups of the subcontract screens: customer, style, subcontractor and orderer of the
// shipment entry, the customer and style of the correction and query screens, the warehouse pairs of
// the re-receipt and the query, the query's yarn group and thickness lists, and Tab through their
// boxes.
#include <functional>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/boxes/float_box.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "masters/masters_fixture.h"
#include "yarn/floor_returns/KNTI0234.h"
#include "yarn/subcontract/KNTI0209.h"
#include "yarn/subcontract/KNTI0223.h"
#include "yarn/subcontract/KNTQ0218.h"
#include "yarn/subcontract/subcon_correction_screen.h"

namespace {

class SubconLookups : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql :
             {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES ('0101', N'한빛', 'Y', 'Y', 'N'), "
              "('0102', N'한결', 'Y', 'Y', 'N'), ('0901', N'외주편직', 'N', 'Y', 'Y'), ('0902', N'외주염색', 'N', 'Y', 'Y')",
              "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '3103000001', 'ST-1', 'N'), "
              "('0102', '3103000002', 'ST-1', 'N'), ('0101', '3103000003', 'ST-9', 'Y')",
              "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('S1', N'김영', '0'), ('S2', N'김철', '0')"})
            ASSERT_TRUE(exec(sql));
    }
    static void enter(cText* box)
    {
        int key = vbKeyReturn;
        box->KeyDown(key, 0);
    }
    // Types a name and leaves the box: the code and name it ends with.
    QString leave(cText* name, cText* code, const QString& typed)
    {
        code->setText({});
        name->setText(typed);
        name->LostFocus();
        return code->Text() + "|" + name->Text();
    }
    // Types a name and presses Enter: the code and name it ends with.
    QString enterName(cText* name, cText* code, const QString& typed)
    {
        code->setText({});
        name->setText(typed);
        enter(name);
        return code->Text() + "|" + name->Text();
    }
};

// A customer no longer trading is found by its exact name: yarn of its styles may still lie in
// stock to ship; its finder keeps to the customers trading.
TEST_F(SubconLookups, ShipmentCustomerTypedWholeNeedNotTradeAnyMore)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES ('0103', N'옛거래', 'Y', 'N', 'N')"));
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(enterName(s->txtCust_NAME, s->TxtCust_CODE, "옛거래"), "0103|옛거래");
    dialogs.answerFinder(std::nullopt, "거래처 찾기");
    EXPECT_EQ(enterName(s->txtCust_NAME, s->TxtCust_CODE, "옛"), "|") << "a beginning: only the customers trading offered";
}

TEST_F(SubconLookups, ShipmentHeader)
{
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->TxtCust_CODE->isVisibleTo(s)) << "the user sees the names only";
    EXPECT_EQ(leave(s->txtCust_NAME, s->TxtCust_CODE, "한결"), "0102|한결");
    EXPECT_EQ(leave(s->TXTSTYLE_NO, s->TXTPO_NO, "ST-1"), "3103000002|ST-1") << "the style of the customer chosen";
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    EXPECT_EQ(leave(s->TXTSTYLE_NO, s->TXTPO_NO, "ST-9"), "|") << "another customer's closed style: emptied";

    dialogs.answerFinderByCode("0902", "외주처 찾기");
    EXPECT_EQ(leave(s->TXTSUB_NAME, s->TXTSUB_COM, "외주"), "0902|외주염색") << "a beginning: the subcontractors offered";
    dialogs.answerFinder(std::nullopt, "외주처 찾기");
    EXPECT_EQ(leave(s->TXTSUB_NAME, s->TXTSUB_COM, "한빛"), "|") << "a customer is no subcontractor";

    // The orderer: Enter looks up; a name not found stays as typed without a code.
    s->TXTORD_NAME->setText("김철");
    enter(s->TXTORD_NAME);
    EXPECT_EQ(s->TXTORD_MAN->Text(), "S2");
    s->TXTORD_NAME->setText("박");
    dialogs.answerFinder(std::nullopt, "지시자 찾기");
    enter(s->TXTORD_NAME);
    EXPECT_EQ(s->TXTORD_MAN->Text() + "|" + s->TXTORD_NAME->Text(), "|박");
    // Leaving it looks up as Enter does (the save writes the orderer's code), and not again for the
    // name Enter just found nobody for.
    const struct {
        const char* typed;
        int finders; // finders the leave opens
        const char* codeAndName;
    } leaving[] = {
        {"박", 0, "|박"},
        {"김영", 0, "S1|김영"},
        {"최", 1, "|최"},
    };
    for (const auto& c : leaving) {
        SCOPED_TRACE(c.typed);
        if (c.finders) dialogs.answerFinder(std::nullopt, "지시자 찾기");
        const auto before = dialogs.shown().size();
        EXPECT_EQ(leave(s->TXTORD_NAME, s->TXTORD_MAN, QString::fromUtf8(c.typed)), QString::fromUtf8(c.codeAndName));
        EXPECT_EQ(dialogs.shown().size(), before + c.finders);
    }
    // The freight is a number box: 0 after the reset, grouped by thousands as it is shown.
    auto* fee = qobject_cast<cFloat*>(s->findChild<QWidget*>("TXTTRUCK_FEE"));
    ASSERT_NE(fee, nullptr) << "the freight is a number box";
    EXPECT_EQ(fee->Text(), "0");
    fee->setText("15000");
    EXPECT_EQ(fee->Text(), "15,000");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Boxes typed to ship belong to the combination listed: the combination finder and the search of
// stored shipments open only after the question, Cancel keeping the boxes.
TEST_F(SubconLookups, TheCombinationFinderAndTheSearchAskOverTypedBoxes)
{
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"F9 on the combination", [s] {
             int key = vbKeyF9;
             s->TXTNAME_NAME->KeyDown(key, 0);
         }},
        {"the search of stored shipments", [s] { s->BTNOPEN->Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        s->SS->setMaxRows(1);
        s->SS->SetText(12, 1, "2");
        s->SS->noteUserEdit(); // as typed
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(s->SS->GetText(12, 1), "2");
    }
}

// The search of stored shipments ("출고정보조회") heads its columns as the clerk knows them from
// the old list ("출고일", not the form's "출고일자") at their widths, the style shown beside the
// date, under a style text or the sample style alike.
TEST_F(SubconLookups, ShipmentSearchColumns)
{
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_NE(s, nullptr);
    const char* const styles[] = {"ST-1", "샘플"};
    for (const char* style : styles) {
        SCOPED_TRACE(style);
        s->TXTSTYLE_NO->setText(QString::fromUtf8(style));
        dialogs.answerFinder(std::nullopt, "자료찾기");
        s->BTNOPEN->Click();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(platform::finderColumnsText(dialogs.shown().last()),
                  "송장번호 8|출고일 10|거래처명 6|STYLE NO 14|원단명 20|콤보명 10|외주처 7");
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(SubconLookups, AnotherCustomerEmptiesAStyleItDoesNotOwn)
{
    // customer, style: the pairs of each screen's header or conditions
    struct Pairs {
        const char* screen;
        cText *custName, *custCode, *styleNo, *poNo;
        bool onLeave; // leaving the box looks up as Enter does; else Enter alone
    };
    auto* a = open<KNTI0209>("KNTI0209");
    auto* b = open<SubconCorrectionScreen>("KNTI0232");
    auto* c = open<KNTI0223>("KNTI0223");
    auto* d = open<KNTQ0218>("KNTQ0218");
    ASSERT_TRUE(a && b && c && d);
    const Pairs cases[] = {{"KNTI0209", a->txtCust_NAME, a->TxtCust_CODE, a->TXTSTYLE_NO, a->TXTPO_NO, true},
                           {"KNTI0232", b->txtCust_NAME, b->TxtCust_CODE, b->TXTSTYLE_NO, b->TXTPO_NO, false},
                           {"KNTI0223", c->txtCust_NAME, c->TxtCust_CODE, c->TXTSTYLE_NO, c->TXTPO_NO, true},
                           {"KNTQ0218", d->txtCust_NAME, d->TxtCust_CODE, d->TXTSTYLE_NO, d->TXTPO_NO, true}};
    for (const Pairs& p : cases) {
        SCOPED_TRACE(p.screen);
        const auto leave = [&](cText* name, cText* code, const QString& typed) {
            return p.onLeave ? this->leave(name, code, typed) : enterName(name, code, typed);
        };
        ASSERT_EQ(leave(p.custName, p.custCode, "한결"), "0102|한결");
        ASSERT_EQ(leave(p.styleNo, p.poNo, "ST-1"), "3103000002|ST-1");
        EXPECT_EQ(leave(p.custName, p.custCode, "한빛"), "0101|한빛");
        EXPECT_EQ(p.poNo->Text() + "|" + p.styleNo->Text(), "|") << "the other customer's style is emptied";
        ASSERT_EQ(leave(p.styleNo, p.poNo, "ST-1"), "3103000001|ST-1");
        EXPECT_EQ(leave(p.custName, p.custCode, "한빛"), "0101|한빛");
        EXPECT_EQ(p.poNo->Text() + "|" + p.styleNo->Text(), "3103000001|ST-1") << "the customer's own style stays";
        p.poNo->setText("3103000003"); // a closed style of a document shown
        p.styleNo->setText("ST-9");
        EXPECT_EQ(leave(p.custName, p.custCode, "한빛"), "0101|한빛");
        EXPECT_EQ(p.poNo->Text(), "3103000003") << "the same customer keeps a closed style";
    }
}

TEST_F(SubconLookups, CorrectionAndQueryConditions)
{
    auto* c = open<SubconCorrectionScreen>("KNTI0232");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(enterName(c->txtCust_NAME, c->TxtCust_CODE, "한빛"), "0101|한빛");
    EXPECT_EQ(enterName(c->TXTSTYLE_NO, c->TXTPO_NO, "ST-1"), "3103000001|ST-1");
    c->sbForm_Default();
    EXPECT_EQ(c->txtCust_NAME->Text() + c->TXTSTYLE_NO->Text() + c->TxtCust_CODE->Text(), "");

    auto* r = open<KNTI0223>("KNTI0223");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(leave(r->txtCust_NAME, r->TxtCust_CODE, "한결"), "0102|한결");
    EXPECT_EQ(leave(r->TXTSTYLE_NO, r->TXTPO_NO, "ST-1"), "3103000002|ST-1");
    EXPECT_EQ(leave(r->txtCust_NAME, r->TxtCust_CODE, "한빛"), "0101|한빛");
    EXPECT_EQ(leave(r->TXTSTYLE_NO, r->TXTPO_NO, "ST-9"), "3103000003|ST-9") << "a closed style's yarn may still come back";

    auto* q = open<KNTQ0218>("KNTQ0218");
    ASSERT_NE(q, nullptr);
    dialogs.answerFinderByCode("0101", "거래처 찾기");
    EXPECT_EQ(leave(q->txtCust_NAME, q->TxtCust_CODE, "한"), "0101|한빛");
    EXPECT_EQ(leave(q->TXTSTYLE_NO, q->TXTPO_NO, "ST-9"), "3103000003|ST-9") << "a closed style typed whole is found";
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    EXPECT_EQ(leave(q->TXTSTYLE_NO, q->TXTPO_NO, "ST"), "|");
    QStringList offered;
    for (const QStringList& row : dialogs.shown().last().rows) offered << row.join("/");
    EXPECT_EQ(offered.join(","), "ST-1") << "the finder of a style typed in part offers the open ones";
    dialogs.answerFinder(std::nullopt, "출고처 찾기");
    EXPECT_EQ(leave(q->TXTOUT_NAME, q->TXTOUT_COM, "한빛"), "|") << "a customer is no ship-to subcontractor";
    EXPECT_EQ(leave(q->TXTOUT_NAME, q->TXTOUT_COM, "외주염색"), "0902|외주염색");
    EXPECT_TRUE(q->fnProcedureText().contains("'0101'") && q->fnProcedureText().contains("'0902'"))
        << q->fnProcedureText().toStdString();
}

TEST_F(SubconLookups, WarehousePairs)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('02', N'B창고', 'Y'), ('01', N'A창고 ', 'Y'), "
                     "('03', N'폐창고', 'N')"));
    const auto items = [](ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out.join(",");
    };
    // The re-receipt: the warehouses in use, none chosen; a name chosen gives its code to the procedure.
    auto* r = open<KNTI0223>("KNTI0223");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(items(r->CBOCG_NAME) + "|" + items(r->CBOCG_CODE), "A창고,B창고|01,02");
    EXPECT_FALSE(r->CBOCG_CODE->isVisibleTo(r));
    EXPECT_EQ(r->CBOCG_CODE->Text(), "");
    r->CBOCG_NAME->setListIndex(1);
    EXPECT_EQ(r->CBOCG_CODE->Text(), "02");
    r->sbForm_Default();
    EXPECT_EQ(r->CBOCG_NAME->Text() + r->CBOCG_CODE->Text(), "");

    // The query: "전체" leaves the warehouse open.
    auto* q = open<KNTQ0218>("KNTQ0218");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(items(q->CBOCG_NAME) + "|" + items(q->CBOCG_CODE), "A창고,B창고,전체|01,02,");
    q->CBOCG_NAME->setListIndex(1);
    EXPECT_TRUE(q->fnProcedureText().contains("'', '02', ''")) << q->fnProcedureText().toStdString();
    q->CBOCG_NAME->setListIndex(2);
    EXPECT_TRUE(q->fnProcedureText().contains("'', '', '', ''")) << q->fnProcedureText().toStdString();
}

// The warehouse lists follow the warehouses' display order, warehouses of one order (or none) by
// code, on the re-receipt, the shipment query and the box-picking entries alike.
TEST_F(SubconLookups, WarehouseListsInDisplayOrder)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN, SORT_SEQ) VALUES ('01', N'A창고', 'Y', 3), "
                     "('02', N'B창고', 'Y', 1), ('03', N'C창고', 'Y', 2), ('04', N'D창고', 'Y', 2)"));
    const struct {
        const char* id;
        const char* names;
    } cases[] = {{"KNTI0223", "B창고,C창고,D창고,A창고"},
                 {"KNTQ0218", "B창고,C창고,D창고,A창고,전체"},
                 {"KNTI0214", "B창고,C창고,D창고,A창고"},
                 {"KNTI0215", "B창고,C창고,D창고,A창고"},
                 {"KNTI0216", "B창고,C창고,D창고,A창고"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<Screen>(c.id);
        ASSERT_NE(s, nullptr);
        auto* names = s->findChild<ComboBox*>("CBOCG_NAME");
        ASSERT_NE(names, nullptr);
        QStringList out;
        for (int i = 0; i < names->ListCount(); ++i) out << names->List(i);
        EXPECT_EQ(out.join(","), QString::fromUtf8(c.names));
    }
}

TEST_F(SubconLookups, YarnGroupAndThicknessLists)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                     "('10001', '1', 'CM 30', 'CM', '30/1'), ('10002', '1', 'CM 40', 'CM', '40/1'), "
                     "('10003', '1', 'TC 30', 'TC', '30/1'), ('10004', '1', 'CM 30B', 'CM', '30/1')"));
    auto* q = open<KNTQ0218>("KNTQ0218");
    ASSERT_NE(q, nullptr);
    const auto items = [](ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out.join(",");
    };
    q->CBOTHICK->GotFocus();
    EXPECT_EQ(boxes(), QStringList({"사종누락|사종을 선택하여주십시오."}));
    q->CBOYARN_GROUP_NAME->GotFocus();
    // The master's values alone: no empty line of the list's own, which chose no group and no
    // thickness a clerk could mean.
    EXPECT_EQ(items(q->CBOYARN_GROUP_NAME), "CM,TC");
    q->CBOYARN_GROUP_NAME->setListIndex(0);
    EXPECT_EQ(items(q->CBOTHICK), "30/1,40/1") << "the thicknesses of the group chosen, each once";
    q->CBOTHICK->setText("40/1");
    q->CBOYARN_GROUP_NAME->GotFocus();
    EXPECT_EQ(q->CBOYARN_GROUP_NAME->Text(), "CM") << "entering the box again keeps its choice";
    EXPECT_TRUE(q->fnProcedureText().contains("'CM'") && q->fnProcedureText().contains("'40/1'"))
        << q->fnProcedureText().toStdString();
}

// The correction lists (shipments, re-receipts) and the floor-return correction look a customer
// or style up on Enter only: a text typed and left stays as typed, without a code and without a
// finder, and the query filters by it.
TEST_F(SubconLookups, CorrectionListsLookUpOnEnterOnly)
{
    auto* ship = open<SubconCorrectionScreen>("KNTI0232");
    auto* back = open<SubconCorrectionScreen>("KNTI0233");
    auto* floor = open<KNTI0234>("KNTI0234");
    ASSERT_TRUE(ship && back && floor);
    struct Case {
        const char* screen;
        cText *custName, *custCode, *styleNo, *poNo;
    };
    const Case cases[] = {{"KNTI0232", ship->txtCust_NAME, ship->TxtCust_CODE, ship->TXTSTYLE_NO, ship->TXTPO_NO},
                          {"KNTI0233", back->txtCust_NAME, back->TxtCust_CODE, back->TXTSTYLE_NO, back->TXTPO_NO},
                          {"KNTI0234", floor->txtCust_NAME, floor->TxtCust_CODE, floor->TXTSTYLE_NO, floor->TXTPO_NO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const auto shown = dialogs.shown().size();
        EXPECT_EQ(leave(c.custName, c.custCode, "한"), "|한") << "leaving looks nothing up";
        EXPECT_EQ(leave(c.styleNo, c.poNo, "ST"), "|ST");
        EXPECT_EQ(dialogs.shown().size(), shown) << "and opens no finder";
        EXPECT_EQ(enterName(c.custName, c.custCode, "한빛"), "0101|한빛") << "Enter does";
        EXPECT_EQ(enterName(c.styleNo, c.poNo, "ST-1"), "3103000001|ST-1");
    }
}

// The re-receipt correction takes a selling customer of any trade kind by its exact name (its
// finder still offers only the trading ones), and its style finder takes letters; the shipment
// correction keeps both to its own.
TEST_F(SubconLookups, ReReceiptCorrectionCustomerAndStyleFinder)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES ('0103', N'한솔', 'Y', 'N', 'N')"));
    auto* ship = open<SubconCorrectionScreen>("KNTI0232");
    auto* back = open<SubconCorrectionScreen>("KNTI0233");
    ASSERT_TRUE(ship && back);
    struct Case {
        const char* screen;
        SubconCorrectionScreen* s;
        const char* typedExact;
        platform::FinderInput styleInput;
    };
    const Case cases[] = {{"KNTI0232", ship, "|", platform::FinderInput::Digits},
                          {"KNTI0233", back, "0103|한솔", platform::FinderInput::Latin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (QString(c.typedExact) == "|") dialogs.answerFinder(std::nullopt, "거래처 찾기");
        EXPECT_EQ(enterName(c.s->txtCust_NAME, c.s->TxtCust_CODE, "한솔"), c.typedExact);
        dialogs.answerFinder(std::nullopt, "거래처 찾기");
        EXPECT_EQ(enterName(c.s->txtCust_NAME, c.s->TxtCust_CODE, "한"), "|");
        for (const QStringList& offered : dialogs.shown().last().rows)
            EXPECT_FALSE(offered.contains("0103")) << "the finder keeps to the trading customers";
        ASSERT_EQ(enterName(c.s->txtCust_NAME, c.s->TxtCust_CODE, "한빛"), "0101|한빛");
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        int key = vbKeyF9;
        c.s->TXTSTYLE_NO->KeyDown(key, 0);
        EXPECT_EQ(dialogs.shown().last().input, c.styleInput);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The shipment query's three condition finders, opened by F9 and by a name typed and found nowhere
// (Enter): each search box takes letters past the input method, as the style numbers, lots and
// trade names of the mill are written.
TEST_F(SubconLookups, ShipmentQueryFindersTakeLetters)
{
    auto* q = open<KNTQ0218>("KNTQ0218");
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(enterName(q->txtCust_NAME, q->TxtCust_CODE, "한빛"), "0101|한빛");
    const struct {
        const char* name;
        cText *box, *code;
        const char* title;
    } cases[] = {{"style", q->TXTSTYLE_NO, q->TXTPO_NO, "STYLE 코드 찾기"},
                 {"ship-to", q->TXTOUT_NAME, q->TXTOUT_COM, "출고처 찾기 "},
                 {"customer", q->txtCust_NAME, q->TxtCust_CODE, "거래처 찾기 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answerFinder(std::nullopt, c.title);
        int key = vbKeyF9;
        c.box->KeyDown(key, 0);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().title, c.title);
        EXPECT_EQ(dialogs.shown().last().input, platform::FinderInput::Latin) << "F9";
        dialogs.answerFinder(std::nullopt, c.title);
        EXPECT_EQ(enterName(c.box, c.code, "ZQX"), "|");
        EXPECT_EQ(dialogs.shown().last().input, platform::FinderInput::Latin) << "Enter";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Tab goes through the boxes row by row as they read: the shipment query's conditions (the
// warehouse after the period, the ship-to after the subtotal levels) and the re-receipt header
// (the invoice number and its billing tick before the note), and the shipment header (the date
// before the customer, the freight's billing tick after the freight, the people after the note, the
// button that opens a stored shipment last).
TEST_F(SubconLookups, TabFollowsTheRows)
{
    auto* query = open<KNTQ0218>("KNTQ0218");
    auto* reReceipt = open<KNTI0223>("KNTI0223");
    auto* shipment = open<KNTI0209>("KNTI0209");
    ASSERT_TRUE(query && reReceipt && shipment);
    struct Case {
        const char* screen;
        QWidget* from;
        QStringList order;
    };
    const Case cases[] = {
        {"KNTQ0218", query->cFromDate,
         {"cFromDate", "cToDate", "CBOCG_NAME", "txtCust_NAME", "TXTSTYLE_NO", "CBOYARN_GROUP_NAME", "CBOTHICK", "TXTLOT_NO",
          "TXTBRAND", "cmdSUM", "chkSUM_0", "chkSUM_1", "chkSUM_2", "TXTOUT_NAME"}},
        {"KNTI0223", reReceipt->NOWDATE,
         {"NOWDATE", "TXTGOT_NAME", "TXTTRUCK_MAN", "TXTTRUCK_FEE", "TXTSUB_PROD_NO", "CHKFEE_GUBUN", "TXTNOTE"}},
        {"KNTI0209", shipment->TXTPAPER_NO,
         {"TXTPAPER_NO", "DATMOVE_DATE", "txtCust_NAME", "TXTSTYLE_NO", "TXTSUB_NAME", "TXTNAME_NAME", "TXTTRUCK_MAN",
          "TXTTRUCK_FEE", "chkFEE", "TXTGOT_NAME", "TXTNOTE", "TXTREQ_MAN", "TXTORD_NAME", "TXTBIGO", "BTNOPEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        QStringList seen;
        QWidget* w = c.from;
        do {
            if (c.order.contains(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != c.from && seen.size() < c.order.size());
        EXPECT_EQ(seen, c.order);
    }
}

// The style finders' columns as each screen shows them, opened with F9 and by a style typed and
// not found (Enter): a width of 0 keeps the order number out of sight.
TEST_F(SubconLookups, StyleFinderColumns)
{
    auto* shipment = open<KNTI0209>("KNTI0209");
    auto* correction = open<SubconCorrectionScreen>("KNTI0232");
    auto* reReceiptCorrection = open<SubconCorrectionScreen>("KNTI0233");
    auto* query = open<KNTQ0218>("KNTQ0218");
    auto* floorCorrection = open<KNTI0234>("KNTI0234");
    auto* reReceipt = open<KNTI0223>("KNTI0223");
    ASSERT_TRUE(shipment && correction && reReceiptCorrection && query && floorCorrection && reReceipt);
    struct Case {
        const char* screen;
        cText *custName, *custCode, *styleNo, *poNo;
        const char *byF9, *byEnter;
    };
    const Case cases[] = {
        {"KNTI0209", shipment->txtCust_NAME, shipment->TxtCust_CODE, shipment->TXTSTYLE_NO, shipment->TXTPO_NO,
         "PO NO 9|STYLE 코드 27",
         "PO NO 9|STYLE 코드 27"},
        {"KNTI0232", correction->txtCust_NAME, correction->TxtCust_CODE, correction->TXTSTYLE_NO, correction->TXTPO_NO,
         "PO NO 8|STYLE 코드 27",
         "PO NO 8|STYLE 코드 27"},
        {"KNTI0233", reReceiptCorrection->txtCust_NAME, reReceiptCorrection->TxtCust_CODE, reReceiptCorrection->TXTSTYLE_NO,
         reReceiptCorrection->TXTPO_NO, "PO NO 8|STYLE 코드 27", "PO NO 8|STYLE 코드 27"},
        {"KNTQ0218", query->txtCust_NAME, query->TxtCust_CODE, query->TXTSTYLE_NO, query->TXTPO_NO,
         "STYLE 코드 30", "STYLE 코드 30"},
        {"KNTI0234", floorCorrection->txtCust_NAME, floorCorrection->TxtCust_CODE, floorCorrection->TXTSTYLE_NO,
         floorCorrection->TXTPO_NO, "STYLE 코드 27", "STYLE 코드 28"},
        {"KNTI0223", reReceipt->txtCust_NAME, reReceipt->TxtCust_CODE, reReceipt->TXTSTYLE_NO, reReceipt->TXTPO_NO,
         "PO NO 9|STYLE 코드 27", "STYLE 코드  9|STYLE 코드 27"},
    };
    const auto columns = [this] { return platform::finderColumnsText(dialogs.shown().last()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_EQ(enterName(c.custName, c.custCode, "한빛"), "0101|한빛");
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        c.styleNo->setText({});
        int key = vbKeyF9;
        c.styleNo->KeyDown(key, 0);
        EXPECT_EQ(columns(), c.byF9) << "F9";
        dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
        EXPECT_EQ(enterName(c.styleNo, c.poNo, "ZQX"), "|");
        EXPECT_EQ(columns(), c.byEnter) << "Enter";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace
