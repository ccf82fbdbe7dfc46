// The hand-entry shipment screen up to its rolls: the new invoice and its defaults, the flag
// boxes, shipment and return, the header lookups, the combination and sample finders (shipped
// and remaining kilograms, cancelled rounds, the mill as knitter), the lot list, the ship-to and
// knitter boxes, the memo panels and the sample-yarn panel.
#include "fabric/invoices/knti0225_fixture.h"
#include "fabric/pointer_probe.h"

#include <QTest>

#include "controls/user_edit.h"
#include <functional>

namespace {

using fabrictest::Knti0225Test;

TEST_F(Knti0225Test, NewInvoiceDefaults)
{
    s->TXTGOT_NAME->setText("X");
    s->OPTBANIP->setValue(true);
    s->Data_Insert();
    const struct {
        const char* box;
        QString value;
    } cases[] = {
        {"TXTSUB_COM", "0001"},  {"TXTSUB_NAME", "H.S.Tx."}, {"TxtCust_CODE", "0002"}, {"txtCust_NAME", "QV"},
        {"TXTCHULHA_COM", "0002"}, {"TXTCHULHA_NAME", "QV"}, {"TXTGOT_NAME", "QV"},     {"DATCHULHA_DATE", "2026/06/15"},
        {"TXTCHUL_YYMM", "2026/06"}, {"TXTBOOK_NO", ""},    {"TXTPAPER_NO", ""},       {"TXTFEE_GUBUN", "N"},
        {"TXTTAX_GUBUN", "N"},   {"TXTSMP_NO", "N"},       {"TXTTOT_KG", "0.00"},     {"TXTROLLS", "0"},
    };
    for (const auto& c : cases) {
        auto* box = s->findChild<controls::LineBox*>(c.box);
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->Text(), c.value) << c.box;
    }
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
    EXPECT_TRUE(s->OPTCHULGO->Value());
    EXPECT_TRUE(s->OPTNOMAL->Value());
    EXPECT_TRUE(s->TXTBOOK_NO->isEnabled());
    EXPECT_FALSE(s->TXTTOT_KG->isEnabled());
    EXPECT_FALSE(s->SSPanel13->isVisibleTo(s));
    EXPECT_FALSE(s->SSPanel4->isVisibleTo(s));
    EXPECT_FALSE(s->SSPanel10->isVisibleTo(s));
    EXPECT_EQ(s->SS->MaxCols(), 12);
    EXPECT_EQ(s->SS->MaxRows(), 17);
    // Normal mode hides the machine-code column of each lot line; cut-count mode shows them.
    s->SS->Col = 5;
    EXPECT_TRUE(s->SS->ColHidden());
    s->OPTCUT->setValue(true);
    EXPECT_FALSE(s->SS->ColHidden());
    EXPECT_EQ(s->SS->GetText(3, 0), QString::fromUtf8("중량"));
    // Combos: fabric groups by their order, rooms in use.
    EXPECT_EQ(s->cboTG_Gubun->List(0), "HTX00");
    ASSERT_EQ(s->CBOIPT_CODE->ListCount(), 2);
    s->CBOIPT_NAME->setListIndex(1);
    EXPECT_EQ(s->CBOIPT_CODE->Text(), "02");
}

TEST_F(Knti0225Test, FlagBoxesHoldOnlyYOrN)
{
    const struct {
        const char* typed;
        const char* flag;
        int ticked;
    } cases[] = {{"y", "N", 0}, {"X", "N", 0}, {" Y ", " Y ", 1}, {"Y", "Y", 1}, {"N", "N", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (auto [check, flag] : {std::pair{s->CHKFEE_GUBUN, s->TXTFEE_GUBUN}, {s->CHKTAX_GUBUN, s->TXTTAX_GUBUN}}) {
            check->setValue(1);
            flag->setText(c.typed);
            EXPECT_EQ(flag->Text(), c.flag);
            EXPECT_EQ(check->Value(), c.ticked);
        }
    }
    s->CHKFEE_GUBUN->setValue(1);
    EXPECT_EQ(s->TXTFEE_GUBUN->Text(), "Y");
    s->CHKFEE_GUBUN->setValue(0);
    EXPECT_EQ(s->TXTFEE_GUBUN->Text(), "N");
}

TEST_F(Knti0225Test, ReturnAndBackAndTheMonthFollowsTheDate)
{
    s->OPTBANIP->setValue(true);
    EXPECT_EQ(s->TXTBOOK_NO->Text(), "R1");
    EXPECT_FALSE(s->TXTBOOK_NO->isEnabled());
    EXPECT_FALSE(s->TXTPAPER_NO->isEnabled());
    s->OPTCHULGO->setValue(true);
    EXPECT_EQ(s->TXTBOOK_NO->Text(), "");
    EXPECT_TRUE(s->TXTBOOK_NO->isEnabled());
    EXPECT_TRUE(s->TXTPAPER_NO->isEnabled());

    // The callers of the sample-use queries set the key boxes and the date last.
    s->Tag = "KNTQ02250";
    s->Data_Insert();
    s->TXTCHUL_YYMM->setText("2026/05");
    s->TXTBOOK_NO->setText("S1");
    s->TXTPAPER_NO->setText("000007");
    s->DATCHULHA_DATE->setText("2026/04/30");
    EXPECT_EQ(s->TXTCHUL_YYMM->Text(), "2026/04");
    EXPECT_EQ(s->TXTBOOK_NO->Text(), "S1");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000007");
    s->Data_SSInsert();
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
}

TEST_F(Knti0225Test, HeaderLookups)
{
    // A partner without the selling role: by code its name, by name not offered.
    s->TxtCust_CODE->setText("0201");
    EXPECT_EQ(s->txtCust_NAME->Text(), QString::fromUtf8("편직하청"));
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("거래처 찾기"));
    s->sbCustName_Enter();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
    ASSERT_NE(lastFinder(), nullptr);
    EXPECT_TRUE(lastFinder()->rows.isEmpty());

    // A closed style typed in full is taken; the finder offers the open ones only.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCustName_Enter();
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    s->TXTSTYLE_NO->setText("ST-OLD");
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000002");
    dialogs.answerFinder(std::nullopt);
    s->sbStyle_FindRequest();
    QStringList offered;
    for (const QStringList& r : lastFinder()->rows) offered << r.join('|');
    EXPECT_EQ(offered, (QStringList{"ST-1", QString::fromUtf8("ST샘플2")}));

    // A sample style types its lot; an order style chooses it from the list.
    s->TXTSTYLE_NO->setText(QString::fromUtf8("ST샘플2"));
    s->sbStyle_Enter();
    EXPECT_TRUE(s->TXTLOT_NO->isVisibleTo(s));
    EXPECT_FALSE(s->cboLOT_NO->isVisibleTo(s));
    s->TXTSTYLE_NO->setText("ST-1");
    EXPECT_FALSE(s->TXTLOT_NO->isVisibleTo(s));
    EXPECT_TRUE(s->cboLOT_NO->isVisibleTo(s));

    // Shippers of team 2060 only.
    s->TXTINPUT_ID->setText("E02");
    EXPECT_EQ(s->TXTINPUT_NAME->Text(), "");
    s->TXTINPUT_ID->setText("E01");
    EXPECT_EQ(s->TXTINPUT_NAME->Text(), QString::fromUtf8("김출고"));
    s->TXTINPUT_NAME->setText(QString::fromUtf8("김영업"));
    dialogs.answerFinder(std::nullopt);
    s->sbInputName_Enter();
    EXPECT_EQ(s->TXTINPUT_ID->Text(), "");
    EXPECT_EQ(s->TXTINPUT_NAME->Text(), "");
    // A quote typed into a name reaches the finder's filter as text.
    s->TXTINPUT_NAME->setText("O'Neil%");
    dialogs.answerFinder(std::nullopt);
    s->sbInputName_Enter();
    EXPECT_TRUE(lastFinder()->rows.isEmpty());
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// A shipper, ship-to or style read with a stored invoice, chosen in a finder or by code, stays when
// its name box is left or a key that changes no text is pressed in it: of two of one name, looked up
// by the name again, the invoice got the first.
TEST_F(Knti0225Test, APartyAmongEqualNamesStands)
{
    s->TxtCust_CODE->setText("0101");
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000000', 'ST-1', 'Y')"));
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E03', N'김출고', '0', '2060')")));
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, OUTGO_COM, SUB_COM) "
                                       "VALUES ('0304', N'동대문', 'N', 'N', 'Y', 'N')")));
    const struct {
        const char* what;
        cText* code;
        cText* name;
        QString typed, shown;
        std::function<void()> leave;
    } cases[] = {
        {"shipper", s->TXTINPUT_ID, s->TXTINPUT_NAME, "E03", QString::fromUtf8("김출고"), [&] { s->sbInputName_Enter(); }},
        {"ship-to", s->TXTCHULHA_COM, s->TXTCHULHA_NAME, "0304", QString::fromUtf8("동대문"), [&] { s->sbShipTo_NameCheck(); }},
        {"style", s->TXTPO_NO, s->TXTSTYLE_NO, "P000000001", "ST-1", [&] { s->sbStyle_Enter(); }},
        // Enter in the style box after the finder's choice, to move on.
        {"style, Enter", s->TXTPO_NO, s->TXTSTYLE_NO, "P000000001", "ST-1", [&] {
             int enter = vbKeyReturn;
             s->TXTSTYLE_NO->KeyDown(enter, 0);
         }},
        // An arrow moved over the style, or its finder opened by F9 and closed, then the box left.
        {"style, an arrow", s->TXTPO_NO, s->TXTSTYLE_NO, "P000000001", "ST-1", [&] {
             int left = vbKeyLeft;
             s->TXTSTYLE_NO->KeyDown(left, 0);
             s->sbStyle_Enter();
         }},
        {"style, F9 closed", s->TXTPO_NO, s->TXTSTYLE_NO, "P000000001", "ST-1", [&] {
             dialogs.answerFinder(std::nullopt, QString::fromUtf8("STYLE 코드 찾기"));
             int f9 = vbKeyF9;
             s->TXTSTYLE_NO->KeyDown(f9, 0);
             s->sbStyle_Enter();
         }},
    };
    for (const auto& c : cases) {
        c.code->setText(c.typed);
        if (c.name == s->TXTSTYLE_NO) c.name->setText(c.shown); // the style's order number fills nothing
        ASSERT_EQ(c.name->Text(), c.shown) << c.what;
        c.leave();
        EXPECT_EQ(c.code->Text(), c.typed) << c.what;
        EXPECT_EQ(c.name->Text(), c.shown) << c.what;
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti0225Test, CombinationFinderRowsAndChoice)
{
    orderStyle();
    // Shipped: 1,050 kg on a shipment, then a hand return of 50 kg (stored positive).
    for (const char* sql :
         {"INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2026/06', 'S1', '000001', '2026/06/02')",
          "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, "
          "CHULHA_COM, CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('2026/06', 'S1', '000001', 0, 'P000000001', '0101', 1, 1, 1, "
          "'0001', '0301', '2026/06/02', 50, 1050)"})
        ASSERT_TRUE(exec(sql));
    // Shown: 원단명, 콤보명, 차수, 출고처, ORDER량, 출고량, 잔량, loops; allocation 0 and the round
    // cancelled on the 15th are left out.
    QStringList rows = combinationRows();
    ASSERT_EQ(rows.size(), 2) << rows.join("\n");
    EXPECT_TRUE(rows[0].startsWith(QString::fromUtf8("WS-A|BLACK|1|동대문|1,000.00|1,050.00|-50.00"))) << rows[0];
    EXPECT_TRUE(rows[1].startsWith(QString::fromUtf8("WS-A|WHITE|1|동대문상가|500.00||500.00"))) << rows[1];
    ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2026/06', 'R1', '000001', '2026/06/05')"));
    ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, "
                     "CHULHA_COM, CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('2026/06', 'R1', '000001', 0, 'P000000001', '0101', 1, 1, 1, "
                     "'0001', '0301', '2026/06/05', -2, 50)"));
    rows = combinationRows();
    EXPECT_TRUE(rows.value(0).startsWith(QString::fromUtf8("WS-A|BLACK|1|동대문|1,000.00|1,000.00|0.00"))) << rows.value(0);
    // Before the round was cancelled its allocation is offered.
    s->DATCHULHA_DATE->setText("2026/06/09");
    EXPECT_EQ(combinationRows().size(), 3);
    s->DATCHULHA_DATE->setText("2026/06/15");

    // The choice fills the order line; no knitter is the mill.
    chooseCombination("BLACK", "1");
    const struct {
        const char* box;
        QString value;
    } filled[] = {{"TXTPO_NO", "P000000001"}, {"TXTWS_SERL", "1"}, {"TXTNAME_NO", "1"}, {"TXTGUBUN_NAME", "BLACK"},
                  {"TXTSTEP", "1"}, {"txtWS_NAME", "WS-A"}, {"TXTSUB_COM", "0001"}, {"TXTSUB_NAME", "H.S.Tx."},
                  {"TXTCHULHA_COM", "0301"}, {"TXTCHULHA_NAME", QString::fromUtf8("동대문")}, {"FltLoop_F", "2.5"},
                  {"TxtChim_Cnt", "24"}};
    for (const auto& c : filled) EXPECT_EQ(s->findChild<controls::LineBox*>(c.box)->Text(), c.value) << c.box;
    EXPECT_EQ(s->cboTG_Gubun->Text(), "HTX01");
    EXPECT_FALSE(s->SSPanel13->isVisibleTo(s));
    // The lot list: the lots made up to the date, in lot order.
    EXPECT_EQ(lots(), (QStringList{"L1", "L2"}));
    s->DATCHULHA_DATE->setText("2026/06/30");
    s->sbLotList_Fill();
    EXPECT_EQ(lots(), (QStringList{"L1", "L2", "L3"}));
}

// The shipper's and the receiver's names take all their columns hold: a Vietnamese name of
// the staff list runs past 20 characters.
TEST_F(Knti0225Test, TheNameBoxesTakeTheirWholeColumns)
{
    // EMP_KNAME and GOT_NAME hold 30.
    for (cText* box : {s->TXTINPUT_NAME, s->TXTGOT_NAME}) EXPECT_EQ(box->MaxLength(), 30) << box->objectName().toStdString();
}

TEST_F(Knti0225Test, LotListAndLotCombo)
{
    // Missing keys: the list is left as it is.
    s->cboLOT_NO->AddItem("KEEP");
    s->sbLotList_Fill();
    EXPECT_EQ(lots(), QStringList{"KEEP"});
    orderStyle();
    chooseCombination("BLACK", "1");
    ASSERT_EQ(lots(), (QStringList{"L1", "L2"}));
    // Typed and left, or Enter: a lot of the list is taken; another text is cleared.
    const struct {
        const char* typed;
        const char* lot;
    } cases[] = {{"L2", "L2"}, {" L1 ", "L1"}, {"L9", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->cboLOT_NO->setEditText(c.typed);
        s->cboLOT_NO_Enter();
        EXPECT_EQ(s->TXTLOT_NO->Text(), c.lot);
        EXPECT_EQ(s->cboLOT_NO->currentText().trimmed(), c.lot);
    }
    // A list the database cannot give says so: empty without a word, it reads as nothing produced.
    messages();
    ASSERT_TRUE(exec("DROP TABLE MK_DAYMAKE_MAIN"));
    s->sbLotList_Fill();
    EXPECT_EQ(lots(), QStringList{});
    const QStringList told = messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|")) << told[0].toStdString();
    // A sample style lists only "샘플".
    s->TXTSTYLE_NO->setText(QString::fromUtf8("ST샘플2"));
    s->sbLotList_Fill();
    EXPECT_EQ(lots(), QStringList{QString::fromUtf8("샘플")});
}

TEST_F(Knti0225Test, SampleFinder)
{
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCustName_Enter();
    s->TXTSTYLE_NO->setText(QString::fromUtf8("ST샘플2"));
    s->sbStyle_Enter();
    dialogs.answerFinder(0);
    s->TXTGUBUN_NAME_FindRequest();
    const platform::ShownDialog* f = lastFinder();
    ASSERT_NE(f, nullptr);
    // Status 01 or 02, received up to the date, the customer's: one receipt.
    ASSERT_EQ(f->rows.size(), 1);
    EXPECT_EQ(f->rows[0].value(0), "26-0-0042");
    EXPECT_EQ(s->TXTSMP_NO1->Text(), "SM26.0042.0101.01.001.00000001");
    EXPECT_EQ(s->TXTBODY_GUBUN->Text(), "01");
    EXPECT_EQ(s->TXTWS_SERL->Text(), "1");
    EXPECT_EQ(s->TXTCHULHA_COM->Text(), "0301");
    EXPECT_EQ(s->TXTSUB_COM->Text(), "0001");
    EXPECT_EQ(s->TXTSMP_STYLE->Text(), "FILE-1");
    EXPECT_TRUE(s->SSPanel13->isVisibleTo(s));
    EXPECT_EQ(lots(), QStringList{QString::fromUtf8("샘플")});
}

TEST_F(Knti0225Test, ShipToAndKnitter)
{
    // A code that is no ship-to clears the name; the knitter box takes any firm.
    s->TXTCHULHA_COM->setText("0303");
    EXPECT_EQ(s->TXTCHULHA_NAME->Text(), "");
    s->TXTSUB_COM->setText("0303");
    EXPECT_EQ(s->TXTSUB_NAME->Text(), QString::fromUtf8("서울창고"));

    orderStyle();
    chooseCombination("BLACK", "1");
    // An exact ship-to name of one allocation takes it with its knitter and round.
    s->TXTCHULHA_COM->setText("");
    s->TXTCHULHA_NAME->setText(QString::fromUtf8("동대문상가"));
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("출고처 찾기"));
    s->sbShipTo_NameEnter(); // white's ship-to, not black's: the finder on the names beginning so
    EXPECT_EQ(s->TXTCHULHA_COM->Text(), "");
    EXPECT_EQ(s->TXTCHULHA_NAME->Text(), "");
    s->TXTNAME_NO->setText("2");
    s->TXTCHULHA_NAME->setText(QString::fromUtf8("동대문상가"));
    s->sbShipTo_NameEnter();
    EXPECT_EQ(s->TXTCHULHA_COM->Text(), "0302");
    EXPECT_EQ(s->TXTSUB_COM->Text(), "0201");
    EXPECT_EQ(s->TXTSUB_NAME->Text(), QString::fromUtf8("편직하청"));
    // The knitter search finds the mill by a prefix of "H.S.Tx.".
    s->TXTNAME_NO->setText("1");
    s->TXTSUB_NAME->setText("H.S");
    dialogs.answerFinder(0);
    s->sbKnitter_Search();
    EXPECT_EQ(s->TXTSUB_COM->Text(), "0001");
    EXPECT_EQ(s->TXTSUB_NAME->Text(), "H.S.Tx.");

    // No allocation of the combination: the message, both boxes emptied.
    messages();
    s->TXTNAME_NO->setText("9");
    s->sbShipTo_Search();
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8("에러|해당 자료를 찾을 수 없습니다.\r\n"
                                                         "거래처, STYLE NO, 원단명이 정확하게 입력되었는지 확인하여 주십시오.")});
    EXPECT_EQ(s->TXTCHULHA_COM->Text(), "");
    EXPECT_EQ(s->TXTCHULHA_NAME->Text(), "");
    // Missing order line: the knitter's wording.
    s->TXTGUBUN_NAME->setText("");
    s->sbKnitter_Search();
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8("에러|거래처, STYLE NO, 원단명 중 입력되지 않은 곳이 있습니다.\r\n"
                                                         "입력되었는지 확인하여 주십시오.")});
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// A ship-to or knitter name erased empties its code at once, and leaving the box then does nothing
// more: no search, no box.
TEST_F(Knti0225Test, AnErasedPartyNameLeftEmptiesItsCode)
{
    orderStyle();
    chooseCombination("WHITE", "1");
    const struct {
        const char* what;
        cText *code, *name;
    } cases[] = {{"ship-to", s->TXTCHULHA_COM, s->TXTCHULHA_NAME}, {"knitter", s->TXTSUB_COM, s->TXTSUB_NAME}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_FALSE(k.code->Text().isEmpty());
        ASSERT_FALSE(k.name->Text().isEmpty());
        const qsizetype shown = dialogs.shown().size();
        k.name->selectAll();
        QTest::keyClick(k.name, Qt::Key_Delete);
        EXPECT_EQ(k.name->Text(), "");
        // the code goes with the name at once: a save before the box is left takes no code
        EXPECT_EQ(k.code->Text(), "");
        k.name->LostFocus();
        EXPECT_EQ(k.code->Text(), "");
        EXPECT_EQ(dialogs.shown().size(), shown) << dialogs.problems();
    }
}

// The ship-to search offers the allocations of rounds whose style stands in the style master; the
// knitter search reads the rounds alone.
TEST_F(Knti0225Test, TheShipToSearchGoesThroughTheStyle)
{
    orderStyle();
    chooseCombination("WHITE", "1");
    ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE WHERE PO_NO = 'P000000001'"));
    const struct {
        const char* what;
        std::function<void()> search;
        qsizetype rows;
    } cases[] = {{"ship-to", [this] { s->sbShipTo_Search(); }, 0}, {"knitter", [this] { s->sbKnitter_Search(); }, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        s->TXTCHULHA_NAME->setText("");
        s->TXTSUB_NAME->setText("");
        dialogs.answerFinder(std::nullopt);
        k.search();
        ASSERT_NE(lastFinder(), nullptr);
        EXPECT_EQ(lastFinder()->rows.size(), k.rows);
    }
}

// The ship-to and knitter boxes read under the hourglass; the finders they open wait under the
// arrow; the pointer is back once each handler ends.
TEST_F(Knti0225Test, ShipToAndKnitterReadUnderTheHourglass)
{
    orderStyle();
    chooseCombination("BLACK", "1");
    const auto boxes = [this](cText* code, const char* codeText, cText* name, const char* nameText) {
        return [=] {
            code->setText(QString::fromUtf8(codeText));
            name->setText(QString::fromUtf8(nameText));
        };
    };
    const struct {
        const char* name;
        std::function<void()> typed; // before the handler, outside what is watched
        std::function<void()> handler;
        bool finder; // a finder opens (closed without a choice)
        QStringList seen;
    } cases[] = {
        {"the ship-to search: the allocation test, then its finder", boxes(s->TXTCHULHA_COM, "", s->TXTCHULHA_NAME, ""),
         [this] { s->sbShipTo_Search(); }, true, {"hourglass", "arrow"}},
        {"a ship-to name left with its code", boxes(s->TXTCHULHA_COM, "0302", s->TXTCHULHA_NAME, "동대문상가"),
         [this] { s->sbShipTo_NameCheck(); }, false, {"hourglass"}},
        {"a knitter name left with its code", boxes(s->TXTSUB_COM, "0201", s->TXTSUB_NAME, "편직하청"),
         [this] { s->sbKnitter_NameCheck(); }, false, {"hourglass"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.typed();
        fabrictest::PointerProbe probe;
        for (const char* table : {"MK_WS_STYLE", "TSL15"}) probe.onRead(table);
        if (c.finder) dialogs.answerFinder(std::nullopt);
        c.handler();
        if (probe.active()) { EXPECT_EQ(probe.seen(), c.seen); }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti0225Test, MemoPanels)
{
    EXPECT_EQ(fabric::fnLineMemo(1, 4), QString::fromUtf8("노란선 묶음 -BLACK용"));
    EXPECT_EQ(fabric::fnLineMemo(-1, 0), QString::fromUtf8(" -원사무라"));
    EXPECT_EQ(fabric::fnNoteMemo({1, 4, 1, -1, -1, -1, -1}),
              QString::fromUtf8("패턴 수정\r\n파란끈 묶음-원사무라\r\n\r\n"));
    EXPECT_EQ(fabric::fnNoteMemo({-1, -1, 2, -1, -1, -1, -1}), QString::fromUtf8("\r\n-침  절\r\n\r\n"));

    // The line memo of a lot line, through its panel.
    s->SS->SetActiveCell(7, 17);
    s->SS->Click(7, 17);
    ASSERT_TRUE(s->SSPanel4->isVisibleTo(s));
    s->lineColours[1]->setValue(true);
    s->lineMarkings[4]->setValue(true);
    EXPECT_EQ(s->TXTLINE_MEMO->Text(), QString::fromUtf8("노란선 묶음 -BLACK용"));
    s->BTNLINE_OK->Click();
    EXPECT_EQ(s->SS->GetText(7, 17), QString::fromUtf8("노란선 묶음 -BLACK용"));
    s->SS->Click(7, 17);
    s->BTNLINE_CAN->Click();
    EXPECT_EQ(s->SS->GetText(7, 17), "");

    // The note: the composed text replaces the note, the line breaks kept.
    s->OPT[0][1]->setValue(true);
    s->OPT[1][4]->setValue(true);
    s->OPT[2][1]->setValue(true);
    s->btnButton1->Click();
    EXPECT_EQ(s->TXTNOTE->Text().replace("\r\n", "\n"), QString::fromUtf8("패턴 수정\n파란끈 묶음-원사무라\n\n"));
    EXPECT_FALSE(s->OPT[0][1]->Value());
    EXPECT_EQ(s->TXTMEMO->Text(), "");
    // A mark and its reason alone stay on the third line.
    s->OPT[3][1]->setValue(true);
    s->OPT[4][2]->setValue(true);
    s->btnButton1->Click();
    EXPECT_EQ(s->TXTNOTE->Text().replace("\r\n", "\n"), QString::fromUtf8("\n\nB표기-원사불량\n"));
}

TEST_F(Knti0225Test, SampleYarn)
{
    orderStyle();
    s->TXTPO_NO2->setText("P000000001");
    ASSERT_TRUE(s->sbYarnList_Fill());
    // Yarn issued after the shipment date is not listed.
    ASSERT_EQ(s->SS1->MaxRows(), 1);
    EXPECT_EQ(s->SS1->GetText(2, 1), "10001");
    const auto type = [&](const QString& boxes, const QString& kg) {
        s->SS1->SetText(4, 1, boxes);
        s->SS1->SetText(5, 1, kg);
        s->SS1->SetActiveCell(5, 1);
        s->SS1_Typed();
    };
    const struct {
        const char* boxes;
        const char* kg;
        const char* row; // SS2 row 1: style, yarn, boxes, kg, PO_NO
    } cases[] = {{"3", "0", "||||"},        {"3", "abc", "||||"},     {"0", "54.5", "||||"},
                 {"3", "54.5", "ST-1|10001|3|54.50|P000000001"}, {"3", "60", "ST-1|10001|3|60.00|P000000001"},
                 {"-1", "60", "ST-1|10001|3|60.00|P000000001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.boxes) + " " + c.kg);
        type(c.boxes, c.kg);
        const QStringList row{s->SS2->GetText(1, 1), s->SS2->GetText(2, 1), s->SS2->GetText(4, 1), s->SS2->GetText(5, 1),
                              s->SS2->GetText(7, 1)};
        EXPECT_EQ(row.join('|'), c.row);
        EXPECT_EQ(s->SS2->MaxRows(), 1);
    }
    // The list shows the quantities taken when it is read again.
    s->SS2_Reload(1);
    EXPECT_EQ(s->SS1->GetText(5, 1), "60.00");
    // "선택 삭제": the marked rows go, one empty row stays.
    s->SS2->SetText(6, 1, "1");
    dialogs.answerMessage(platform::ID_YES, QString::fromUtf8("선택한 원사 투입내역을 삭제하시겠습니까?"));
    s->BTNYARN_DEL_Click();
    EXPECT_EQ(s->SS2->MaxRows(), 1);
    EXPECT_EQ(s->SS2->GetText(1, 1), "");
    // A yarn list that cannot be read says so and keeps the screen and what was typed.
    ASSERT_TRUE(exec("DROP TABLE MK_YI_CONTENT"));
    s->TXTGOT_NAME->setText("KEPT");
    messages();
    EXPECT_FALSE(s->sbYarnList_Fill());
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(s->TXTGOT_NAME->Text(), "KEPT");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// The invoice's book and number typed to read it are where to go: the query asks nothing over
// them alone, and over a header box typed beside them asks the unsaved-input question first.
TEST_F(Knti0225Test, TheQueryOverTheNumberTypedAloneAsksNothing)
{
    const struct {
        const char* what;
        std::vector<QWidget*> typed;
        bool asks;
    } cases[] = {
        {"book and number", {s->TXTBOOK_NO, s->TXTPAPER_NO}, false},
        {"number and receiver", {s->TXTPAPER_NO, s->TXTGOT_NAME}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->TXTBOOK_NO->setText("S1");
        s->TXTPAPER_NO->setText("000009");
        for (QWidget* w : c.typed) controls::setUserEdited(w, true);
        const qsizetype before = dialogs.shown().size();
        if (c.asks) dialogs.answerMessage(platform::ID_CANCEL);
        s->Data_Query();
        QStringList titles;
        for (qsizetype i = before; i < dialogs.shown().size(); ++i) titles << dialogs.shown()[i].title;
        EXPECT_EQ(titles.contains("입력 내용 확인"), c.asks) << titles.join(" / ").toStdString();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
        s->sbMarkSaved();
    }
}

// A note or a line memo composed in its panel is the clerk's input as much as one typed: closing
// over it asks; a panel confirmed or cancelled without changing anything is no input.
TEST_F(Knti0225Test, TheMemoPanelsWriteInput)
{
    const struct {
        const char* what;
        std::function<void()> compose;
        bool unsaved;
    } cases[] = {
        {"a note composed",
         [this] {
             s->OPT[1][0]->setValue(true);
             s->btnButton1->Click();
         },
         true},
        {"the note panel confirmed empty over an empty note", [this] { s->btnButton1->Click(); }, false},
        {"the note panel cancelled", [this] {
             s->OPT[1][0]->setValue(true);
             s->btnButton2->Click();
         },
         false},
        {"a line memo confirmed",
         [this] {
             s->SS->SetActiveCell(3, 17);
             s->SS->Click(3, 17);
             s->lineColours[0]->setValue(true);
             s->BTNLINE_OK->Click();
         },
         true},
        {"the line memo panel cancelled on a line without memo",
         [this] {
             s->SS->SetActiveCell(3, 17);
             s->SS->Click(3, 17);
             s->BTNLINE_CAN->Click();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->sbMarkSaved();
        s->Data_Insert();
        s->sbMarkSaved();
        ASSERT_FALSE(s->fnHasUnsavedInput());
        c.compose();
        EXPECT_EQ(s->fnHasUnsavedInput(), c.unsaved);
    }
    s->sbMarkSaved();
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti0225Test, KindLockedWhileAStoredInvoiceIsShown)
{
    s->TXTBOOK_NO->setText("S1");
    s->TXTPAPER_NO->setText("000001");
    s->sbSetMode(QString::fromUtf8("조회"));
    EXPECT_FALSE(s->OPTBANIP->isEnabled());
    EXPECT_FALSE(s->OPTCHULGO->isEnabled());
    s->Data_Insert();
    EXPECT_TRUE(s->OPTBANIP->isEnabled());
    s->OPTBANIP->setValue(true);
    EXPECT_EQ(s->TXTBOOK_NO->Text(), "R1");
}

} // namespace
namespace {

// CHK_LOT_NO_PROD: the lots of the order line's rolls made up to the date; a serial that is no
// number finds nothing.
TEST_F(Knti0225Test, LotListProcedureTakesTheLineAndTheDate)
{
    db::DbSession& d = shell->session();
    const struct {
        const char *serl, *nameNo, *date, *lots;
    } cases[] = {{"1", "1", "2026/06/15", "L1|L2"}, {"1", "1", "2026/06/20", "L1|L2|L3"}, {"1", "2", "2026/06/30", ""},
                 {"x", "1", "2026/06/30", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ASSERT_TRUE(d.OpenResult(fabric::fnLotListCall("0101", "P000000001", c.serl, c.nameNo, c.date))) << d.ErrorText();
        QStringList got;
        for (; !d.EOF(); d.MoveNext()) got << d.GData(0);
        EXPECT_EQ(got.join('|'), c.lots);
    }
}

TEST_F(Knti0225Test, BothMenuEntriesOpenTheOneScreen)
{
    gfrmMain->MnuSub_Click("MnuSub05", 14);
    EXPECT_EQ(fnScreenLoad("KNTI0225"), s);
    EXPECT_EQ(s->Caption(), QString::fromUtf8("외주 원단 출고 등록"));
    EXPECT_EQ(gfrmMain->SpnTitle->text(), QString::fromUtf8("외주 원단 출고 등록"));
    gfrmMain->MnuSub_Click("MnuSub05", 4);
    EXPECT_EQ(fnScreenLoad("KNTI0225"), s);
    EXPECT_EQ(s->Caption(), QString::fromUtf8("원단 출고 등록"));
    EXPECT_EQ(gfrmMain->SpnTitle->text(), QString::fromUtf8("원단 출고 등록"));
}

} // namespace
