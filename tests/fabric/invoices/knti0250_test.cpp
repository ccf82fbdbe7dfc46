// The barcode shipment screen before any roll is scanned: the new invoice and its locked roll
// grid, the book and number the inspection room gives (and keeps on a stored invoice), the
// barcode button, the order-line and sample finders with the fabric class, ship-to and knitter,
// the four lists, the memo panels, the sample yarn, and closing while the scanning panel is open.
#include "fabric/invoices/knti0250_fixture.h"
#include "app/rights.h"
#include "controls/keycodes.h"
#include "platform/settings.h"

namespace {

TEST_F(Knti0250Test, NewInvoiceHasSixLockedRollColumnsAndNoBarcode)
{
    s->TXTGOT_NAME->setText("X");
    controls::setUserEdited(s->TXTGOT_NAME, true);
    dialogs.answerMessage(platform::ID_NO); // drop the typed receiver
    s->Data_Insert();
    EXPECT_EQ(s->TXTGOT_NAME->Text(), "QV");
    EXPECT_EQ(s->Caption(), u("원단 출고 등록-BarCode"));
    EXPECT_EQ(s->mode, gsModeInsert);
    EXPECT_EQ(s->msQueryFlag, "0");
    EXPECT_TRUE(s->OPTCHULGO->Value());
    EXPECT_EQ(s->OPTCHULGO->Caption(), u("출 고"));
    EXPECT_FALSE(s->BT_BarCode->isEnabled());
    EXPECT_FALSE(s->SS_SUB->isVisibleTo(s));
    EXPECT_FALSE(s->SS_SUB_SUB->isVisibleTo(s));
    EXPECT_FALSE(s->FltLoop_SP->isVisibleTo(s));
    ASSERT_EQ(s->SS->MaxCols(), 6);
    EXPECT_EQ(s->SS->MaxRows(), 17);
    for (int col = 1; col <= 6; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(s->SS->GetText(col, 0), col % 2 ? u("단번") : u("중량"));
        s->SS->Col = col;
        EXPECT_FALSE(s->SS->ColHidden());
        for (int row : {1, 15, 16, 17}) {
            s->SS->Row = row;
            EXPECT_TRUE(s->SS->Lock()) << row;
            EXPECT_EQ(s->SS->GetText(col, row), "") << row;
        }
    }
    // "열 추 가" and the entry mode change nothing.
    if (s->btn->Click) s->btn->Click();
    s->OPTCUT->setValue(true);
    s->OPTNOMAL->setValue(true);
    s->OPTCUT->setValue(true);
    EXPECT_EQ(s->SS->MaxCols(), 6);
    for (int col = 1; col <= 6; ++col) {
        s->SS->Col = col;
        EXPECT_FALSE(s->SS->ColHidden()) << col;
    }
}

TEST_F(Knti0250Test, TheRoomNumbersANewInvoiceAtOnce)
{
    navyRound1();
    EXPECT_FALSE(s->BT_BarCode->isEnabled());
    room(0);
    EXPECT_EQ(key(), "S1/000001");
    EXPECT_EQ(registered("S1"), "000001");
    EXPECT_TRUE(s->BT_BarCode->isEnabled());
    // Every choice takes a new number; the one given up stays a gap.
    room(1);
    EXPECT_EQ(key(), "S2/000001");
    room(0);
    EXPECT_EQ(key(), "S1/000002");
    EXPECT_EQ(registered("S1"), "000002");
    EXPECT_EQ(s->CBOIPT_CODE->Text(), "11");
    // Choosing by the code combo numbers alike.
    s->CBOIPT_CODE->setListIndex(1);
    EXPECT_EQ(key(), "S2/000002");

    // The book by the kind of invoice and line, the number after stored ones and the register.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES "
                            "('2026/07', 'D2', '000012', '2026/07/01'), ('2026/07', 'R1', '000004', '2026/07/01')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHULHA_MAXNUM (CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES ('2026/07', 'D2', '000009')"));
    const struct {
        const char* group; // fabric group code
        bool isReturn;
        const char* key;
    } cases[] = {{"HTX00", false, "D2/000013"}, {"HTX02", false, "S2/000003"}, {"HTX02", true, "R1/000005"}, {"HTX00", true, "R1/000006"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        s->OPTBANIP->setValue(c.isReturn);
        s->OPTCHULGO->setValue(!c.isReturn);
        s->cboTG_Gubun->setText(c.group);
        room(-1);
        room(1);
        EXPECT_EQ(key(), c.key);
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti0250Test, BarcodeButtonNeedsCombinationBookNumberAndRoom)
{
    navyRound1();
    room(1);
    ASSERT_TRUE(s->BT_BarCode->isEnabled());
    const struct {
        const char* box;
        std::function<void()> empty;
    } cases[] = {
        {"TXTGUBUN_NAME", [&] { s->TXTGUBUN_NAME->setText(""); }},
        {"TXTBOOK_NO", [&] { s->TXTBOOK_NO->setText(" "); }},
        {"TXTPAPER_NO", [&] { s->TXTPAPER_NO->setText(""); }},
        {"CBOIPT_NAME", [&] { s->CBOIPT_NAME->setListIndex(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString book = s->TXTBOOK_NO->Text(), paper = s->TXTPAPER_NO->Text(), combo = s->TXTGUBUN_NAME->Text();
        c.empty();
        EXPECT_FALSE(s->BT_BarCode->isEnabled());
        // Filled again, on again (the room without a new number: a stored invoice's key).
        s->msQueryFlag = "1";
        s->TXTGUBUN_NAME->setText(combo);
        s->CBOIPT_NAME->setListIndex(1);
        s->TXTBOOK_NO->setText(book);
        s->TXTPAPER_NO->setText(paper);
        EXPECT_TRUE(s->BT_BarCode->isEnabled());
        s->msQueryFlag = "0";
    }
}

TEST_F(Knti0250Test, AStoredInvoiceKeepsItsKeyWhenTheRoomChanges)
{
    navyRound1();
    room(0);
    ASSERT_EQ(key(), "S1/000001");
    // Read by the finder, or saved: either way the mode is "조회".
    for (const char* how : {"found", "saved"}) {
        SCOPED_TRACE(how);
        s->sbSetMode(gsModeQuery);
        EXPECT_EQ(s->msQueryFlag, "1");
        room(1);
        EXPECT_EQ(key(), "S1/000001");
        EXPECT_EQ(s->CBOIPT_CODE->Text(), "12");
        room(0);
    }
    EXPECT_EQ(registered("S1"), "000001");
    // The header chosen in its finders is the clerk's input: the reset asks.
    dialogs.answerMessage(platform::ID_NO, u("저장하지 않은 입력 내용"));
    s->Data_Insert();
    EXPECT_EQ(s->msQueryFlag, "0");
    EXPECT_EQ(key(), "/");
}

TEST_F(Knti0250Test, ARoomThatCannotBeNumberedIsTakenBack)
{
    navyRound1();
    s->TXTGOT_NAME->setText(u("박인수"));
    controls::setUserEdited(s->TXTGOT_NAME, true);
    // No fabric class: the warning, then the new invoice, which asks first over the typed header.
    s->cboTG_Gubun->setListIndex(-1);
    dialogs.answerMessage(platform::ID_CANCEL);
    room(0);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join(" / ");
    EXPECT_EQ(shown[0], u("Warning|원단 분류가 존재 하지 않습니다.\r\n화면 초기화 합니다.           "));
    EXPECT_EQ(s->TXTGOT_NAME->Text(), u("박인수"));
    EXPECT_EQ(s->TXTGUBUN_NAME->Text(), "NAVY");
    EXPECT_EQ(s->CBOIPT_NAME->ListIndex(), -1);
    EXPECT_EQ(key(), "/");
    EXPECT_FALSE(s->BT_BarCode->isEnabled());

    // The numbers of the month and book used up: said so, the typed header kept, the room undone.
    pick([&] { s->TXTGUBUN_NAME_FindRequest(); }, "NAVY|1");
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHULHA_MAXNUM (CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES ('2026/07', 'S1', '999999')"));
    room(0);
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(u("Warning|송장번호를 가져오지 못했습니다."))) << refused[0];
    EXPECT_FALSE(refused[0].contains(u("화면 초기화")));
    EXPECT_EQ(s->TXTGOT_NAME->Text(), u("박인수"));
    EXPECT_EQ(key(), "/");
    EXPECT_EQ(s->CBOIPT_NAME->ListIndex(), -1);
    EXPECT_EQ(registered("S1"), "999999");
    // Without a shipment date nothing is taken.
    s->DATCHULHA_DATE->setText("");
    room(1);
    EXPECT_EQ(key(), "/");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAXNUM"), "1");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// A clerk who may only query takes no invoice number by choosing a room: the register hands its
// numbers out for good, and an invoice he cannot save would only leave a gap in the book. The
// rights box says why, and the room is taken back, so no roll is scanned under no number.
TEST_F(Knti0250Test, AClerkWithoutTheSaveRightTakesNoNumber)
{
    navyRound1();
    ASSERT_TRUE(shell->exec("UPDATE TCFPMS SET PMS_SAVE = '0' WHERE EMP_CODE = 'TESTER' AND PRG_CODE = 'KNTI0250'"));
    const struct {
        bool isReturn;
        const char* book;
    } cases[] = {{false, "S1"}, {true, "R1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        s->OPTBANIP->setValue(c.isReturn);
        s->OPTCHULGO->setValue(!c.isReturn);
        room(-1);
        boxes();
        room(0);
        EXPECT_EQ(boxes(), (QStringList{QString("사용권한|") + kRefusalText}));
        EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
        EXPECT_EQ(s->CBOIPT_NAME->ListIndex(), -1);
        EXPECT_FALSE(s->BT_BarCode->isEnabled());
        EXPECT_EQ(registered(c.book), "(none)");
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAXNUM"), "0");
    // The save right given back, the room numbers the invoice again.
    ASSERT_TRUE(shell->exec("UPDATE TCFPMS SET PMS_SAVE = '1' WHERE EMP_CODE = 'TESTER' AND PRG_CODE = 'KNTI0250'"));
    s->OPTBANIP->setValue(false);
    s->OPTCHULGO->setValue(true);
    room(0);
    EXPECT_EQ(key(), "S1/000001");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// Enter in the customer name over a customer without the style typed: the style finder closed
// without a choice empties the style and leaves the focus in it, so Enter does not move it on.
TEST_F(Knti0250Test, AnotherCustomersEnterKeepsTheFocusInTheDroppedStyle)
{
    customerAndStyle("KB-77");
    ASSERT_EQ(s->TXTPO_NO->Text(), "P000000410");
    const struct {
        const char* customer;
        bool styleKept;
    } cases[] = {{"한빛섬유", true}, {"QV", false}};
    for (const auto& c : cases) {
        s->txtCust_NAME->setText(u(c.customer));
        if (!c.styleKept) dialogs.answerFinder(std::nullopt, u("STYLE 코드 찾기"));
        int key = vbKeyReturn;
        s->txtCust_NAME->KeyDown(key, 0);
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), c.styleKept ? QString("KB-77") : QString()) << c.customer;
        EXPECT_EQ(key, c.styleKept ? vbKeyReturn : 0) << c.customer << ": Enter moves on only past a style that stands";
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(Knti0250Test, OrderLineAndSampleLineFillTheLine)
{
    customerAndStyle("KB-77");
    // Round 2 is cancelled on the date and grey has nothing allocated: neither offered.
    const QStringList rows = pick([&] { s->TXTGUBUN_NAME_FindRequest(); }, "NAVY|1");
    ASSERT_EQ(rows.size(), 1) << rows.join(" / ");
    const struct {
        const char* box;
        const char* value;
    } order[] = {{"Txt_TF", "02"},       {"Txt_TFS", "005"}, {"FltLoop_F", "2.6"}, {"FltLoop_B", "2.8"},
                 {"FltLoop_T", "3.1"},   {"TXTSTEP", "1"},   {"TXTSUB_COM", "0001"}, {"TXTSUB_NAME", "H.S.Tx."},
                 {"TXTCHULHA_COM", "0501"}, {"TXTWS_SERL", "1"}, {"TXTNAME_NO", "1"}};
    for (const auto& c : order) {
        auto* box = s->findChild<controls::LineBox*>(c.box);
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->Text(), u(c.value)) << c.box;
    }

    EXPECT_EQ(s->cboTG_Gubun->Text(), "HTX02");

    // A sample line: "샘플" as the lot, the request serial twice, the receipt's frequency as round.
    customerAndStyle("샘플");
    pick([&] { s->TXTGUBUN_NAME_FindRequest(); }, "FILE-9");
    const struct {
        const char* box;
        const char* value;
    } sample[] = {{"TXTLOT_NO", "샘플"}, {"TXTSERL", "2"},   {"TXTWS_SERL", "2"},      {"TXTSTEP", "3"},
                  {"Txt_TF", "03"},     {"Txt_TFS", "007"}, {"TXTCHULHA_COM", "0501"}, {"TXTCHULHA_NAME", "부산물류"}};
    for (const auto& c : sample) {
        auto* box = s->findChild<controls::LineBox*>(c.box);
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->Text(), u(c.value)) << c.box;
    }
    EXPECT_EQ(s->cboLOT_NO->Text(), u("샘플"));
    EXPECT_TRUE(s->SSPanel13->isVisibleTo(s));
}

TEST_F(Knti0250Test, ShipToAndKnitterOfTheLine)
{
    // A style line without combination: the ship-to search refuses.
    customerAndStyle("KB-77");
    s->sbShipTo_Search();
    EXPECT_EQ(boxes(), QStringList{u("에러|거래처, STYLE NO, 원단명중 입력되지 않은 곳이 있습니다.\r\n입력되었는지 확인하여 주십시오.")});
    // A sample line needs none: the ship-to finder over the ship-to firms.
    customerAndStyle("샘플");
    pick([&] { s->TXTGUBUN_NAME_FindRequest(); }, "FILE-9");
    s->TXTGUBUN_NAME->setText("");
    s->TXTCHULHA_NAME->setText("");
    pick([&] { s->sbShipTo_Search(); }, u("부산물류"));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(s->TXTCHULHA_COM->Text(), "0501");
    // "H.S." finds the mill as the knitter of an order line.
    navyRound1();
    s->TXTSUB_COM->setText("");
    s->TXTSUB_NAME->setText("H.S.");
    pick([&] { s->sbKnitter_Search(); }, "H.S.Tx.");
    EXPECT_EQ(s->TXTSUB_COM->Text(), "0001");
    EXPECT_EQ(s->TXTSUB_NAME->Text(), "H.S.Tx.");
}

// A stored lot is chosen by its text without passing the others; an exact ship-to name takes its
// allocation with knitter and round.
TEST_F(Knti0250Test, StoredLotAndExactShipToAsByHand)
{
    navyRound1();
    // The finder closed without a choice lists the line's lots again and selects the stored one.
    const struct {
        const char *stored, *lot;
        int index;
    } cases[] = {{"K2", "K2", 1}, {"K9", "K9", -1}, {"", "", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        s->cboLOT_NO->setListIndex(-1);
        s->TXTLOT_NO->setText(c.stored);
        pick([&] { s->TXTGUBUN_NAME_FindRequest(); });
        ASSERT_EQ(s->cboLOT_NO->ListCount(), 2);
        EXPECT_EQ(s->cboLOT_NO->ListIndex(), c.index);
        EXPECT_EQ(s->TXTLOT_NO->Text(), c.lot);
    }
    s->TXTCHULHA_COM->setText("");
    s->TXTSUB_COM->setText("0601");
    s->TXTSTEP->setText("");
    s->TXTCHULHA_NAME->setText(u("부산물류"));
    s->sbShipTo_NameEnter();
    EXPECT_EQ(s->TXTCHULHA_COM->Text() + '|' + s->TXTSUB_COM->Text() + '|' + s->TXTSUB_NAME->Text() + '|' + s->TXTSTEP->Text(),
              "0501|0001|H.S.Tx.|1");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Knti0250Test, FourListsBuiltAgainAreTheSame)
{
    for (int run = 0; run < 2; ++run) {
        s->sbForm_DicInit();
        EXPECT_EQ(s->mDicOrderLine.size(), 22u);
        EXPECT_EQ(s->mDicSampleReq.size(), 25u);
        EXPECT_EQ(s->mDicInvoice.size(), 33u);
        EXPECT_EQ(s->mDicAlloc.size(), 11u);
    }
    // Each list fills the fabric class (the allocation list none) and never the SP loop.
    for (const auto* list : {&s->mDicOrderLine, &s->mDicSampleReq, &s->mDicInvoice}) {
        int classes = 0;
        for (const LookupColumnDef& d : *list) {
            classes += d.ReturnFlag && (d.Target == s->Txt_TF || d.Target == s->Txt_TFS);
            EXPECT_NE(d.Target, s->FltLoop_SP) << d.FieldExpr;
        }
        EXPECT_EQ(classes, 2);
    }
}

// The sample request finder shows its round, serials, knitter and ship-to, and a wider sample
// style, where the hand-entry screen's list from which it is made keeps them out of sight.
TEST_F(Knti0250Test, SampleRequestFinderShowsItsColumns)
{
    s->sbForm_DicInit();
    QStringList shown;
    for (const LookupColumnDef& d : s->mDicSampleReq)
        if (d.DisplayWidth > 0) shown << d.HeaderText + "=" + QString::number(d.DisplayWidth);
    EXPECT_EQ(shown.join(" "), u("접수번호=8 차수=4 순번=4 등록일=9 구분=5 콤보명=5 원단분류=8 편직처=8 ORDER량=8 출고량=8 "
                                 "샘플스타일=18 사종및 조직=30 출고처=8 순번=4"));
}

TEST_F(Knti0250Test, MemoPanelsOnTheWeightColumns)
{
    // Row 17 of a weight column opens the line memo; a roll-number column or row 16 does not.
    const struct {
        int col, row;
        bool opens;
    } clicks[] = {{1, 17, false}, {3, 17, false}, {2, 16, false}, {4, 17, true}};
    for (const auto& c : clicks) {
        s->SSPanel4->setVisible(false);
        s->SS->SetActiveCell(c.col, c.row);
        s->SS->Click(c.col, c.row);
        EXPECT_EQ(s->SSPanel4->isVisibleTo(s), c.opens) << c.col << "," << c.row;
    }
    // White and black in either order.
    for (bool whiteFirst : {true, false}) {
        s->sbLineMemo_Open();
        if (whiteFirst) s->lineColours[3]->setValue(true);
        s->lineMarkings[4]->setValue(true);
        if (!whiteFirst) s->lineColours[3]->setValue(true);
        EXPECT_EQ(s->TXTLINE_MEMO->Text(), u("하얀선 묶음 -BLACK용"));
    }
    s->BTNLINE_OK->Click();
    EXPECT_EQ(s->SS->GetText(4, 17), u("하얀선 묶음 -BLACK용"));
    // The note of "B표기" and "원사불량" alone keeps its empty lines.
    s->OPT[3][1]->setValue(true);
    s->OPT[4][2]->setValue(true);
    EXPECT_EQ(s->TXTMEMO->Text().replace("\r\n", "\n"), u("\n\nB표기-원사불량\n"));
}

TEST_F(Knti0250Test, SampleYarnLineTakenAndUpdated)
{
    customerAndStyle("샘플");
    s->TXTPO_NO2->setText("P000000410");
    ASSERT_TRUE(s->sbYarnList_Fill());
    ASSERT_EQ(s->SS1->GetText(2, 1), "20001");
    for (const char* kg : {"54.5", "60"}) {
        s->SS1->SetText(4, 1, "3");
        s->SS1->SetText(5, 1, kg);
        s->SS1->SetActiveCell(5, 1);
        s->SS1_Typed();
    }
    EXPECT_EQ(s->SS2->MaxRows(), 1);
    EXPECT_EQ(QStringList({s->SS2->GetText(1, 1), s->SS2->GetText(2, 1), s->SS2->GetText(4, 1), s->SS2->GetText(5, 1)}).join('|'),
              "KB-77|20001|3|60.00");
}

TEST_F(Knti0250Test, ScanningPanelKeepsTheScreenOpen)
{
    navyRound1();
    room(0);
    gfrmMain->show();
    const auto resize = [&](int width, int height) {
        s->resize(width, height);
        s->layout()->activate();
        s->SSPanel1->layout()->activate();
        QCoreApplication::processEvents();
    };
    resize(1300, 800);
    s->BT_BarCode->Click();
    ASSERT_TRUE(s->SS_SUB->isVisibleTo(s));
    EXPECT_FALSE(s->SSPanel2->isEnabled());
    EXPECT_FALSE(gbBtnEnabled[10]);
    // The panels lie over the roll grid; their grids 14 px narrower and 40 px lower.
    EXPECT_EQ(s->SS_SUB->geometry(), s->SS->geometry());
    EXPECT_EQ(s->SS_SUB_SUB->geometry(), s->SS_SUB->geometry());
    EXPECT_EQ(s->FS_SUB->width(), s->SS_SUB->width() - 14);
    EXPECT_EQ(s->FS_SUB->height(), s->SS_SUB->height() - 40);
    EXPECT_EQ(s->FS_SUB_SUB->size(), s->FS_SUB->size());
    resize(1000, 650);
    EXPECT_EQ(s->SS_SUB->geometry(), s->SS->geometry());
    EXPECT_EQ(s->FS_SUB->width(), s->SS_SUB->width() - 14);

    // Neither the window nor the toolbar closes it; the toolbar says why.
    s->Unload();
    EXPECT_TRUE(s->isLoaded());
    EXPECT_TRUE(boxes().isEmpty());
    s->Data_Exit();
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(boxes().size(), 1);
    s->BT_BarCode_NO->Click();
    EXPECT_FALSE(s->SS_SUB->isVisibleTo(s));
    EXPECT_TRUE(s->SSPanel2->isEnabled());
    EXPECT_TRUE(gbBtnEnabled[10]) << "closing is offered again";
    // The header chosen in its finders is the clerk's input: closing asks.
    dialogs.answerMessage(platform::ID_NO, u("저장하지 않은 입력 내용"));
    s->Unload();
    EXPECT_FALSE(s->isLoaded());
    s = nullptr;
}

TEST_F(Knti0250Test, SavedRollsThatCannotBeReadKeepThePanelClosed)
{
    navyRound1();
    room(0);
    ASSERT_TRUE(shell->exec("DROP TABLE MK_CHULHA_SUB"));
    boxes();
    s->BT_BarCode->Click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(s->SS_SUB->isVisibleTo(s)) << "a confirm over the empty scan grid would save the invoice without its rolls";
    EXPECT_TRUE(s->SSPanel2->isEnabled());
    EXPECT_TRUE(gbBtnEnabled[10]);
}

} // namespace

// ---- Scanning ----

namespace {

TEST_F(Knti0250ScanTest, EachScanCheckedThenTakenAndReserved)
{
    struct Case {
        const char* what;
        QString label;
        const char* message; // "" accepted
    };
    const std::vector<Case> cases = {
        {"accepted", roll(1), ""},
        {"two digits", "07", "단번 : 07은 생산되지 않았습니다. "},
        {"empty Enter", "", "은 생산되지 않았습니다. "},
        {"duplicate", roll(1), "은 중복 단번 입니다. 확인하세요! "},
        {"other lot", "R000000000410", "LOT NO가 불일치"},
        {"uninspected", "R000000000500", "은 미검단 원단 입니다. "},
        {"second accepted", roll(2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int rowsBefore = s->FS_SUB->MaxRows();
        scan(c.label);
        const QStringList shown = boxes();
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" / ");
            EXPECT_EQ(s->FS_SUB->MaxRows(), rowsBefore + 1);
            EXPECT_EQ(s->FS_SUB->GetText(3, rowsBefore), "1");
            EXPECT_EQ(reservedBy(c.label), "2026/07 S1/000001");
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(u(c.message))) << shown[0];
            EXPECT_EQ(s->FS_SUB->MaxRows(), rowsBefore);
            EXPECT_EQ(s->FS_SUB->GetText(1, rowsBefore), "");
        }
    }
    EXPECT_EQ(reservations(), 2);
    EXPECT_EQ(s->TXT_SUBKG->Text(), "40.00");
    EXPECT_EQ(s->TXT_SUBRO->Text(), "2");
    EXPECT_EQ(s->FS_SUB->GetText(10, 1), "K1");
    EXPECT_EQ(s->FS_SUB->GetText(6, 1), "KB-77");

    // Taken off and on again; the entry row does not tick.
    s->FS_SUB->SetText(3, 1, "0");
    EXPECT_EQ(reservedBy(roll(1)), "(none)");
    EXPECT_EQ(s->TXT_SUBRO->Text(), "1");
    s->FS_SUB->SetText(3, 1, "1");
    EXPECT_EQ(reservedBy(roll(1)), "2026/07 S1/000001");
    s->FS_SUB->SetText(3, 3, "1");
    EXPECT_EQ(s->FS_SUB->GetText(3, 3), "0");
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(reservations(), 2);
    // A taken row's number cannot be typed over.
    s->FS_SUB->Col = 1;
    s->FS_SUB->Row = 1;
    EXPECT_TRUE(s->FS_SUB->Lock());

    // Cancel gives every roll back.
    s->BT_BarCode_NO->Click();
    EXPECT_EQ(reservations(), 0);
    EXPECT_FALSE(s->SS_SUB->isVisibleTo(s));
    EXPECT_EQ(s->FS_SUB->MaxRows(), 1);
}

// A knitting machine of thousands of needles: the line shows its count grouped ("2,280"), and its
// rolls are still taken.
TEST_F(Knti0250ScanTest, ALineOfThousandsOfNeedlesTakesItsRolls)
{
    ASSERT_TRUE(shell->exec("UPDATE MK_WORKSHEET SET CHIM_CNT = 2280 WHERE PO_NO = 'P000000410'"));
    s->TxtChim_Cnt->setText("2280");
    scan(roll(1));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(reservedBy(roll(1)), "2026/07 S1/000001");
    s->TxtChim_Cnt->setText("2281");
    scan(roll(2));
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u("침수가 불일치"))) << shown[0];
}

// The panel's kilograms read as the loading clerk writes them down, without thousands separators.
TEST_F(Knti0250ScanTest, ThePanelTotalsReadWithoutSeparators)
{
    ASSERT_TRUE(shell->exec("UPDATE MK_DAYMAKE SET WEIGHT = 1234.5, BAD_KG = 0 WHERE ROLL_NUM = '" + roll(1) + "'"));
    scan(roll(1));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(s->TXT_SUBKG->Text(), "1234.50");
    EXPECT_EQ(s->TXT_SUBRO->Text(), "1");
}

// Another workstation takes a roll between this clerk's look and tick: the tick is refused.
TEST_F(Knti0250ScanTest, ARollAnotherWorkstationTookIsUnticked)
{
    scan(roll(1));
    s->FS_SUB->SetText(3, 1, "0");
    db::DbSession other(shell->openWorkstation());
    ASSERT_EQ(fabric::fnClaimRoll(other, {"2026/07", "S2", "000009"}, roll(1), "LEE"), fabric::Claim::Claimed);
    boxes();
    s->FS_SUB->SetText(3, 1, "1");
    EXPECT_EQ(s->FS_SUB->GetText(3, 1), "0");
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u("은 출고 등록된 단번 입니다. "))) << shown[0];
    EXPECT_EQ(reservedBy(roll(1)), "2026/07 S2/000009");
    EXPECT_EQ(s->TXT_SUBRO->Text(), "0");
    // Scanned again, it is refused as registered.
    scan(roll(1));
    EXPECT_EQ(s->FS_SUB->MaxRows(), 2);
}

TEST_F(Knti0250ScanTest, ConfirmMovesFortyFiveAndFreesTheRest)
{
    for (int i = 46; i >= 1; --i) scan(roll(i));
    ASSERT_EQ(reservations(), 46);
    ASSERT_TRUE(boxes().isEmpty());
    s->BT_BarCode_OK->Click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2) << shown.join('\n');
    EXPECT_TRUE(shown[0].contains(u("최대 45절 까지 등록 가능 합니다. "))) << shown[0];
    // The save follows: 900 kg of an 800 kg allocation is refused, and the rolls go back.
    EXPECT_TRUE(shown[1].contains(u("오더량 : 800KG, 출고량 : 900KG"))) << shown[1];
    EXPECT_FALSE(s->SS_SUB->isVisibleTo(s));
    // Sorted by roll number, three full pairs.
    EXPECT_EQ(s->SS->GetText(1, 1), roll(1));
    EXPECT_EQ(s->SS->GetText(2, 1), "20.00");
    EXPECT_EQ(s->SS->GetText(3, 1), roll(16));
    EXPECT_EQ(s->SS->GetText(5, 15), roll(45));
    EXPECT_EQ(s->SS->GetText(6, 16), "300.00");
    EXPECT_EQ(s->TXTROLLS->Text(), "45");
    EXPECT_EQ(s->TXTTOT_KG->Text(), "900.00");
    EXPECT_EQ(reservedBy(roll(46)), "(none)");
    EXPECT_EQ(reservations(), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN"), "0");
}

TEST_F(Knti0250ScanTest, AnUnacceptedEntryBlocksConfirmBeforeTheGridEmpties)
{
    scan(roll(1));
    s->SS->SetText(1, 1, "keep");
    s->FS_SUB->SetText(1, 2, "TYPED");
    s->BT_BarCode_OK->Click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u("단번 TYPED의 상태를 확인 하시기 바랍니다."))) << shown[0];
    EXPECT_TRUE(s->SS_SUB->isVisibleTo(s));
    EXPECT_EQ(s->SS->GetText(1, 1), "keep");
}

TEST_F(Knti0250ScanTest, TotalsOfTheRollGrid)
{
    s->BT_BarCode_NO->Click();
    // A return: three rolls of -20.00.
    for (int r = 1; r <= 3; ++r) s->SS->SetText(2, r, "-20.00");
    s->sbSS_Sum();
    EXPECT_EQ(s->TXTTOT_KG->Text(), "-60.00");
    EXPECT_EQ(s->TXTROLLS->Text(), "-3");
    EXPECT_EQ(s->SS->GetText(4, 16), ".00");
    // A line total below one kilogram is written "####.00", as by hand.
    for (const auto& [kg, total] : {std::pair{"0.50", ".50"}, std::pair{"-0.25", "-.25"}}) {
        s->SS->SetText(6, 1, kg);
        s->sbSS_Sum();
        EXPECT_EQ(s->SS->GetText(6, 16), QString::fromUtf8(total));
    }
    s->SS->SetText(6, 1, "");
    // A loaded invoice of four lines: every weight column counts.
    s->SS->setMaxCols(8);
    for (int col : {2, 4, 6, 8}) {
        s->SS->SetText(col, 16, "");
        for (int r = 1; r <= 3; ++r) s->SS->SetText(col, r, "10.5");
    }
    s->sbSS_SumQuery();
    EXPECT_EQ(s->SS->GetText(8, 16), "31.50");
    EXPECT_EQ(s->TXTTOT_KG->Text(), "126.00");
    EXPECT_EQ(s->TXTROLLS->Text(), "12");
}

// The reservation buttons' refusals and failures are plain OK boxes, as the clerks know them.
TEST_F(Knti0250ScanTest, TheReservationBoxesArePlain)
{
    struct Case {
        const char* title;
        const char* resetUsers; // who may empty every reservation
        bool tableGone;         // the reservations can no longer be written (from this case on)
        bool resetAll;          // "초기화"; else the panel's cancel
    };
    for (const Case& c : {Case{"권한 오류", "ADMIN", false, true}, Case{"초기화 실패", "TESTER", true, true},
                          Case{"저장실패", "TESTER", true, false}}) {
        SCOPED_TRACE(c.title);
        platform::Settings::setOverride("shipment/reservationResetUsers", QString::fromUtf8(c.resetUsers));
        if (c.tableGone) {
            ASSERT_TRUE(shell->exec("DROP TABLE IF EXISTS MK_CHULHA_CHKNUM"));
        }
        boxes();
        (c.resetAll ? s->BT_BarCode_Del : s->BT_BarCode_NO)->Click();
        ASSERT_FALSE(dialogs.shown().empty());
        const platform::ShownDialog& shown = dialogs.shown().back();
        EXPECT_EQ(shown.title, u(c.title));
        EXPECT_EQ(shown.flags, platform::MB_OK);
    }
    platform::Settings::clearOverrides();
}

TEST_F(Knti0250ScanTest, IdleReleaseAfterFiveHundredQuietSeconds)
{
    qint64 input = 1000;
    s->mLastInput = [&] { return input; };
    scan(roll(1));
    s->Timer1_250_Timer(); // the first tick starts the count
    for (int i = 0; i < 498; ++i) s->Timer1_250_Timer();
    input += 5; // a key on the 499th quiet tick
    s->Timer1_250_Timer();
    for (int i = 0; i < 499; ++i) s->Timer1_250_Timer();
    EXPECT_TRUE(s->SS_SUB->isVisibleTo(s));
    EXPECT_EQ(reservations(), 1);
    s->Timer1_250_Timer();
    EXPECT_FALSE(s->SS_SUB->isVisibleTo(s));
    EXPECT_EQ(reservations(), 0);
    EXPECT_TRUE(s->SSPanel2->isEnabled());
}

// A truck list that cannot be read says why: an empty grid alone reads as a truck with no free roll.
TEST_F(Knti0250ScanTest, ATruckListThatCannotBeReadSaysWhy)
{
    ASSERT_TRUE(shell->exec("DROP TABLE MK_CHK_ROLLNUM"));
    s->btnButton3->Click();
    boxes();
    s->TXTTRUCK_NO->setText("T-01");
    s->TXTTRUCK_NO_Enter();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_TRUE(s->SS_SUB_SUB->isVisibleTo(s)) << "the panel stays for the next try";
    EXPECT_EQ(s->FS_SUB_SUB->MaxRows(), 1);
    EXPECT_EQ(s->TXTTRUCK_NO->Text(), "T-01");
}

TEST_F(Knti0250ScanTest, TruckListTakenByOneClerkAndScannedIn)
{
    QStringList values;
    for (int i = 1; i <= 46; ++i) values << QString("('2026/07/08', 'T-01', '%1', 'N')").arg(roll(i));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES " + values.join(", ")));
    const auto mark = [&](int i) { return one("SELECT CHULHA_CHK FROM MK_CHK_ROLLNUM WHERE ROLL_NUM = '" + roll(i) + "'"); };
    s->btnButton3->Click();
    ASSERT_TRUE(s->SS_SUB_SUB->isVisibleTo(s));
    EXPECT_EQ(s->DATECHK_DATE->Text(), "2026/07/08");
    s->TXTTRUCK_NO->setText(" T-01 ");
    s->TXTTRUCK_NO_Enter();
    ASSERT_EQ(s->FS_SUB_SUB->MaxRows(), 46);
    for (int r = 1; r <= 45; ++r) s->FS_SUB_SUB->SetText(3, r, "1");
    EXPECT_EQ(mark(45), "Y");
    s->FS_SUB_SUB->SetText(3, 46, "1");
    EXPECT_EQ(s->FS_SUB_SUB->GetText(3, 46), "0");
    EXPECT_EQ(mark(46), "N");
    ASSERT_EQ(boxes().size(), 1);
    // Cancel frees every tick.
    s->btnButton5->Click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHK_ROLLNUM WHERE CHULHA_CHK = 'Y'"), "0");

    // Two clerks loaded the list: the second tick of one roll is refused.
    s->btnButton3->Click();
    s->TXTTRUCK_NO->setText("T-01");
    s->TXTTRUCK_NO_Enter();
    db::DbSession other(shell->openWorkstation());
    ASSERT_EQ(fabric::fnTruckMark(other, "2026/07/08", "T-01", roll(2), true, "LEE"), fabric::TruckMark::Done);
    s->FS_SUB_SUB->SetText(3, 1, "1");
    s->FS_SUB_SUB->SetText(3, 2, "1");
    EXPECT_EQ(s->FS_SUB_SUB->GetText(3, 2), "0");
    EXPECT_EQ(boxes().size(), 1);
    // Confirmed: its ticked roll scanned into the panel, one of another lot refused and its row
    // freed; the cancel of the panel frees the mark of the roll it holds.
    s->FS_SUB_SUB->SetText(3, 1, "0");
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES "
                            "('2026/07/08', 'T-01', 'R000000000410', 'N')"));
    s->TXTTRUCK_NO_Enter();
    ASSERT_EQ(s->FS_SUB_SUB->GetText(1, 1), "R000000000410");
    s->FS_SUB_SUB->SetText(3, 1, "1");
    s->FS_SUB_SUB->SetText(3, 2, "1");
    ASSERT_EQ(s->FS_SUB_SUB->GetText(1, 2), roll(1));
    boxes();
    s->btnButton4->Click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(one("SELECT CHULHA_CHK FROM MK_CHK_ROLLNUM WHERE ROLL_NUM = 'R000000000410'"), "N");
    EXPECT_FALSE(s->SS_SUB_SUB->isVisibleTo(s));
    EXPECT_EQ(s->FS_SUB->GetText(1, 1), roll(1));
    EXPECT_EQ(s->FS_SUB->GetText(3, 1), "1");
    EXPECT_EQ(reservedBy(roll(1)), "2026/07 S1/000001");
    EXPECT_EQ(s->msTruckNo, "T-01");
    EXPECT_EQ(mark(1), "Y");
    s->BT_BarCode_NO->Click();
    EXPECT_EQ(mark(1), "N");
    EXPECT_EQ(mark(2), "Y");
    EXPECT_EQ(reservations(), 0);
}

// Scripted dialogs noting, at each box, the tick of one truck-list row.
class TickNotingDialogs : public platform::ScopedScriptedDialogs {
public:
    explicit TickNotingDialogs(std::function<QString()> tick) : tick_(std::move(tick)) { setAnswerOkBoxes(true); }
    QStringList ticks;

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        ticks << tick_();
        return ScopedScriptedDialogs::showMessage(text, flags, title);
    }

private:
    std::function<QString()> tick_;
};

// The 46th tick of a truck list still shows under its message, and goes once it is read: the
// clerk reads the limit beside the tick he set.
TEST_F(Knti0250ScanTest, TheFortySixthTruckTickStandsUnderItsMessage)
{
    QStringList values;
    for (int i = 1; i <= 46; ++i) values << QString("('2026/07/08', 'T-01', '%1', 'N')").arg(roll(i));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES " + values.join(", ")));
    s->btnButton3->Click();
    s->TXTTRUCK_NO->setText("T-01");
    s->TXTTRUCK_NO_Enter();
    ASSERT_EQ(s->FS_SUB_SUB->MaxRows(), 46);
    for (int r = 1; r <= 45; ++r) s->FS_SUB_SUB->SetText(3, r, "1");
    {
        TickNotingDialogs noting([&] { return s->FS_SUB_SUB->GetText(3, 46); });
        s->FS_SUB_SUB->SetText(3, 46, "1");
        EXPECT_EQ(noting.ticks, QStringList{"1"});
    }
    EXPECT_EQ(s->FS_SUB_SUB->GetText(3, 46), "0");
}

// A roll the truck panel's confirm takes goes into the entry row at the end of the scan grid,
// whichever row the clerk last clicked, and an entry row stays under it for the next scan.
TEST_F(Knti0250ScanTest, ATruckRollGoesIntoTheEntryRowAtTheEnd)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES ('2026/07/08', 'T-01', '"
                            + roll(3) + "', 'N')"));
    scan(roll(1));
    scan(roll(2));
    ASSERT_EQ(s->FS_SUB->MaxRows(), 3);
    s->FS_SUB->SetActiveCell(3, 1); // the clerk's last click: the first roll's tick
    s->btnButton3->Click();
    s->TXTTRUCK_NO->setText("T-01");
    s->TXTTRUCK_NO_Enter();
    s->FS_SUB_SUB->SetText(3, 1, "1");
    boxes();
    s->btnButton4->Click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(s->FS_SUB->GetText(1, 1), roll(1));
    EXPECT_EQ(s->FS_SUB->GetText(1, 2), roll(2));
    EXPECT_EQ(s->FS_SUB->GetText(1, 3), roll(3));
    EXPECT_EQ(s->FS_SUB->GetText(3, 3), "1");
    ASSERT_EQ(s->FS_SUB->MaxRows(), 4);
    EXPECT_EQ(s->FS_SUB->GetText(1, 4), "");
}

} // namespace
