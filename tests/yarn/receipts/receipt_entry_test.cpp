// The receipt entry screen: its rules without widgets (block rows filled down, totals, the brand
// typed, the finders' texts), then the screen on the shell as the warehouse uses it: a new
// receipt of two block rows, the yarn grid left with rows unsaved by key and by a click on the
// row itself, a stored receipt read back and its fee saved, and the refusals.
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QMdiSubWindow>

#include "app/messages.h"
#include "yarn/lookup_cannot_run.h"
#include "app/shell/main_window.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/boxes/text_box.h"
#include "gridtools/progress_box.h"
#include "masters/masters_fixture.h"
#include "number_refusal.h"

#include "controls/grid_test_util.h"
#include "controls/keycodes.h"
#include "yarn/receipts/KNTI0207.h"
#include "yarn/receipts/KNTI02281.h"
#include "yarn/receipts/receipt_entry.h"
#include "yarn/stock/stock_check.h"

namespace {

TEST(ReceiptEntryRules, NewBlockRowsTakeTheCodesOfTheRowAbove)
{
    using R = yarn::EntryBlockRow;
    std::vector<R> rows = {{"", "01", "A-01", "A", "", ""},     // stored: only a source
                           {"I", "", "", "", "2", "20"},         // takes A-01
                           {"I", "02", "", "", "3", "21"},       // keeps 02, takes A-01
                           {"D", "", "", "", "", ""},            // not new: left alone
                           {"I", "", "", "", "1", "19"}};        // takes the deleted row's blanks
    const std::vector<yarn::ReceiptBlockRow> out = yarn::fnNewBlockRows(rows);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].cgCode + out[0].blCode, "01A-01");
    EXPECT_EQ(out[1].cgCode + out[1].blCode, "02A-01");
    EXPECT_EQ(out[2].cgCode + out[2].blCode, "");
    EXPECT_EQ(rows[3].cgCode, ""); // the fill-down stays in the grid, deleted rows untouched
}

TEST(ReceiptEntryRules, TotalsAndRowKilograms)
{
    EXPECT_EQ(yarn::fnBlockRowKg("12", "22.5"), "270.00");
    EXPECT_EQ(yarn::fnBlockRowKg("12", ""), "");
    EXPECT_EQ(yarn::fnBlockRowKg("x", "2"), "");
    const struct {
        std::vector<yarn::EntryBlockRow> rows;
        double boxes, kg;
    } cases[] = {
        {{{"I", "", "", "", "12", "22.5"}, {"I", "", "", "", "3", "20"}}, 15, 330},
        {{{"I", "", "", "", "12", "22.5"}, {"D", "", "", "", "3", "20"}}, 12, 270},
        {{{"I", "", "", "", "", "22.5"}, {"I", "", "", "", "4", ""}}, 4, 0},
    };
    for (const auto& c : cases) {
        const yarn::BlockTotals t = yarn::fnBlockTotals(c.rows);
        EXPECT_DOUBLE_EQ(t.boxes, c.boxes);
        EXPECT_DOUBLE_EQ(t.kg, c.kg);
    }
}

TEST(ReceiptEntryRules, BrandCompletesByTheBeginningOfItsName)
{
    const QString list = "ACOTEX\tCOTTON\tCOMBED\tHYOSUNG\tHYOSUNG2\t";
    const struct {
        const char *typed, *completed;
        QStringList several;
    } cases[] = {
        {"COT", "COTTON", {}},  {"hyosung", "HYOSUNG", {}}, {"ZZ", "ZZ", {}},
        {"hyo", "hyo", {"HYOSUNG", "HYOSUNG2"}}, // several: the finder offers them
        {"TEX", "TEX", {}}, // only contained: no completion
        {"CO", "CO", {"COTTON", "COMBED"}},
    };
    for (const auto& c : cases) {
        QStringList several;
        EXPECT_EQ(yarn::fnBrandComplete(list, c.typed, &several), c.completed) << c.typed;
        EXPECT_EQ(several, c.several) << c.typed;
    }
}

TEST(ReceiptEntryRules, FinderTextsQuoteWhatIsTyped)
{
    const QString search = yarn::fnReceiptSearchFromWhere({.comCode = "01'01", .iphaDate = "2031/03/14", .passCom = "0301"});
    EXPECT_TRUE(search.contains(" AND B.COM_CODE = '01''01' ")) << search.toStdString();
    EXPECT_TRUE(search.contains(" AND A.IPHA_DATE = '2031/03/14' ")) << search.toStdString();
    EXPECT_TRUE(search.contains(" AND ISNULL(A.PASS_COM, '') = '0301' ")) << search.toStdString();
    EXPECT_FALSE(search.contains(" AND B.PO_NO = ")) << search.toStdString();
    const QString blocks = yarn::fnBlockFinderFromWhere({"A-01", "B's"});
    EXPECT_TRUE(blocks.contains("NOT IN (\r\n 'A-01'\r\n , 'B''s'\r\n )")) << blocks.toStdString();
    EXPECT_FALSE(blocks.contains("LIKE")) << "what the cell holds is the finder's starting search";
    EXPECT_FALSE(yarn::fnBlockFinderFromWhere({}).contains("NOT IN"));
    EXPECT_TRUE(yarn::fnReceiptSampleFinderFromWhere("2031/03/14", "0101", "").contains("SMP_STATUS = '01'"));
    EXPECT_FALSE(yarn::fnReceiptSampleFinderFromWhere("2031/03/14", "0101", "31-1").contains("SMP_STATUS"));
}

class ReceiptEntryScreen : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        platform::Settings::setOverride("work/defaultReceivingWorker", "W01");
        const QStringList statements = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, IPGO_COM, PASS_COM, TRANS_GUBUN) VALUES ('0002', '협력사', 'N', 'Y', 'N', 'Y'), "
            "('0101', '한빛', 'Y', 'N', 'N', 'Y'), ('0201', '효성', 'N', 'Y', 'N', 'Y'), ('0301', '방직A', 'N', 'N', 'Y', 'Y')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('W01', '김입고', '0')",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '15', '001', '본작업'), "
            "('30', '15', '002', '샘플'), ('30', '25', '01', '1톤 트럭'), ('30', '25', '02', '5톤 트럭')",
            "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000001', '0101', 'S-100', 'N')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES ('10001', 'X', 'CM', '30S'), "
            "('10002', 'Y', 'PE', '40S')",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('3103000001', '0101', '10001'), ('3103000001', '0101', '10002')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('3103000001', '0101', 1, 'JERSEY')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES ('3103000001', '0101', 1, 1, 1, 100)",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('3103000001', '0101', 1, 1, '10001', 60), ('3103000001', '0101', 1, 1, '10002', 40)",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A열'), ('01', 'A-02', 'A2열')",
            "INSERT INTO MK_BRAND (BRAND) VALUES ('ACOTEX'), ('COTTON'), ('COMBED')",
        };
        for (const QString& s : statements) ASSERT_TRUE(exec(s)) << s.toStdString();
        q = open<KNTI0207>("KNTI0207");
        ASSERT_TRUE(q);
    }

    // The style chosen as its lookup leaves it, the supplier and spinning mill named.
    void chooseStyle()
    {
        q->TxtCust_CODE->setText("0101");
        q->TXTIPGO_COM->setText("0201");
        q->TXTPASS_COM->setText("0301");
        q->TXTSTYLE_NO->setText("S-100");
        q->TXTSTYLE_NO->LostFocus();
        ASSERT_EQ(q->TXTPO_NO->Text(), "3103000001");
    }
    // A lot and block rows typed for yarn row `row`.
    void typeRows(int row, const QStringList& blocks)
    {
        q->SS->SetActiveCell(2, row);
        q->SS_Click(2, row);
        q->SS1->SetText(1, 1, "ACOTEX");
        q->SS1->SetText(2, 1, "L-77");
        int r = 1;
        for (const QString& b : blocks) {
            const QStringList f = b.split('|');
            if (r > q->SS2->MaxRows()) q->BTNADDLINE1_Click();
            ASSERT_EQ(q->SS2->MaxRows(), r);
            for (int c = 0; c < f.size(); ++c) q->SS2->SetText(c + 1, r, f[c]);
            // Typing into the grid's blank row marks it changed, as the grid does.
            if (q->SS2->GetText(0, r).isEmpty()) q->SS2->SetText(0, r, "U");
            q->SS2->noteUserEdit();
            ++r;
        }
    }
    void expectStockClean()
    {
        db::DbSession s(gobjConnHolder->Connection());
        std::vector<yarn::StockFinding> findings;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(s, &findings, &error)) << error.toStdString();
        EXPECT_TRUE(findings.empty());
    }

    KNTI0207* q = nullptr;
};

TEST_F(ReceiptEntryScreen, OpensForANewReceipt)
{
    EXPECT_EQ(q->DATIPHA_DATE->Text(), "2031/03/14");
    EXPECT_EQ(q->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(q->txtCust_NAME->Text(), "협력사");
    EXPECT_EQ(q->TXTIPGO_NAME->Text(), "협력사");
    EXPECT_EQ(q->TXTWORK_NAME->Text(), "김입고");
    EXPECT_EQ(q->CBOORDER_GUBUN_NAME->ListIndex(), -1);
    EXPECT_EQ(q->TXTFEE_GUBUN->Text() + q->TXTTAX_GUBUN->Text(), "NN");
    EXPECT_FALSE(q->TXTWS_STYLE->isVisibleTo(q));
    EXPECT_FALSE(q->BTNTRUCK_SAVE->isEnabled());
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_INSERT, BTN_EXIT}));
    // The sample kind names the sample style; the customer has none, so its finder opens, and
    // closed without a choice the style is emptied and main work comes back.
    dialogs.answerFinder(std::nullopt, "STYLE 코드 찾기");
    q->CBOORDER_GUBUN_NAME->setListIndex(1);
    EXPECT_EQ(q->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(q->CBOORDER_GUBUN_NAME->ListIndex(), 0);
    EXPECT_FALSE(q->TXTWS_STYLE->isVisibleTo(q));
    q->TXTFEE_GUBUN->setText("y");
    EXPECT_EQ(q->TXTFEE_GUBUN->Text(), "N");
    q->CHKTAX_GUBUN->setValue(1);
    EXPECT_EQ(q->TXTTAX_GUBUN->Text(), "Y");
}

// The block finder opens on what the cell holds, and what is typed into its own search box looks
// among all the blocks again, not only among those holding the cell's text.
TEST_F(ReceiptEntryScreen, TheBlockFindersOwnSearchLooksAgain)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-01', 'B열')"));
    chooseStyle();
    typeRows(1, {"||A"});
    q->SS2->SetActiveCell(KNTI0207::kBlName, 1);
    dialogs.answerFinderSearching("B열", "원사1창고", "자료찾기");
    int enter = vbKeyReturn;
    q->SS2->KeyDown(enter, 0);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().search, "A") << "the finder starts from the cell's text";
    EXPECT_EQ(dialogs.shown().last().rows, (QList<QStringList>{{"원사1창고", "B열"}}));
    EXPECT_EQ(q->SS2->GetText(KNTI0207::kCg, 1) + "|" + q->SS2->GetText(KNTI0207::kBl, 1) + "|"
                  + q->SS2->GetText(KNTI0207::kBlName, 1),
              "01|B-01|B열");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
}

// A second box weight in one block: the block the first row names is taken again by its name,
// with no finder (the finder leaves out the blocks other rows name).
TEST_F(ReceiptEntryScreen, ABlockAnotherRowNamesIsTakenAgainByItsName)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20", "||A열|2|25"});
    q->SS2->SetActiveCell(KNTI0207::kBlName, 2);
    int enter = vbKeyReturn;
    q->SS2->KeyDown(enter, 0);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.problems().toStdString();
    EXPECT_EQ(q->SS2->GetText(KNTI0207::kCg, 2) + "|" + q->SS2->GetText(KNTI0207::kBl, 2) + "|"
                  + q->SS2->GetText(KNTI0207::kBlName, 2),
              "01|A-01|A열");
}

// The yarn grid only chooses a row, on a new screen, after a style is read and after New: no cell
// of it, the first row's neither (which the shared clear opens), takes typing.
TEST_F(ReceiptEntryScreen, TheYarnGridTakesNoTyping)
{
    const auto editable = [this] {
        QStringList open;
        for (int r = 1; r <= std::max(1, q->SS->MaxRows()); ++r)
            for (int c = KNTI0207::kFlag; c <= KNTI0207::kMissing; ++c)
                if (q->SS->Col = c, q->SS->Row = r; !q->SS->Lock()) open << QString("%1,%2").arg(c).arg(r);
        return open;
    };
    EXPECT_EQ(editable(), QStringList());
    chooseStyle();
    ASSERT_EQ(q->SS->MaxRows(), 4);
    EXPECT_EQ(editable(), QStringList());
    q->Data_SSInsert();
    EXPECT_EQ(editable(), QStringList());
}

// The yarn chosen stands out as a whole row in light yellow, whichever cell of it was reached.
TEST_F(ReceiptEntryScreen, TheYarnChosenIsMarkedAsAWholeRow)
{
    chooseStyle();
    const struct {
        int col, row;
    } cases[] = {{KNTI0207::kYarnName, 3}, {KNTI0207::kMissing, 1}, {KNTI0207::kFlag, 4}};
    for (const auto& c : cases) {
        q->SS->SetActiveCell(c.col, c.row);
        EXPECT_EQ(QString("%1..%2 from %3").arg(q->SS->SelBlockRow()).arg(q->SS->SelBlockRow2()).arg(q->SS->SelBlockCol()),
                  QString("%1..%1 from -1").arg(c.row))
            << "cell " << c.col << "," << c.row;
    }
    EXPECT_EQ(q->SS->SelBackColor(), QColor(255, 255, 192));
}

// Emptied, the yarn grid keeps one empty row: the rows of the style read before do not stay
// under a new receipt, nor under a read that finds no row.
TEST_F(ReceiptEntryScreen, TheYarnGridEmptiesDownToOneRow)
{
    const struct {
        const char* how;
        void (*empty)(KNTI0207&);
    } cases[] = {
        {"new receipt", [](KNTI0207& s) { s.Data_SSInsert(); }},
        {"no work kind chosen, no sample", [](KNTI0207& s) {
             s.CBOORDER_GUBUN->setListIndex(-1);
             s.txtNOTE->setText({});
             s.fnDataSSQuery();
         }},
    };
    chooseStyle();
    for (const auto& c : cases) {
        q->CBOORDER_GUBUN->setListIndex(0);
        q->fnDataSSQuery();
        ASSERT_EQ(q->SS->MaxRows(), 4) << c.how;
        c.empty(*q);
        EXPECT_EQ(q->SS->MaxRows(), 1) << c.how;
        for (int col = KNTI0207::kYarnName; col <= KNTI0207::kMissing; ++col)
            EXPECT_EQ(q->SS->GetText(col, 1), QString()) << c.how << " column " << col;
    }
}

// A read that cannot run shows the database's words and leaves the screen open with what it
// shows. Each case takes a table of its read away (one that nothing else in the database
// depends on, so that PostgreSQL lets it go).
TEST_F(ReceiptEntryScreen, AReadThatFailsTellsWhyAndKeepsTheScreen)
{
    chooseStyle();
    q->TXTIPHA_NO->setText("3103000100");
    const struct {
        const char* read;
        const char* table;
        void (*run)(KNTI0207&);
    } cases[] = {
        {"the yarn need", "MK_WS_PATTERN_SUB", [](KNTI0207& s) { s.fnDataSSQuery(); }},
        {"the stored receipt", "TCF011", [](KNTI0207& s) { s.fnDataQuery("V"); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(exec(QString("DROP TABLE %1").arg(c.table))) << c.table;
        platform::ScopedScriptedDialogs local;
        local.setAnswerOkBoxes(true);
        c.run(*q);
        QStringList titles;
        for (const platform::ShownDialog& d : local.shown()) titles << d.title;
        EXPECT_EQ(titles, QStringList({gsMsgTitle()})) << c.read;
        ASSERT_EQ(fnScreenInstance("KNTI0207"), q) << c.read << ": the screen closed";
        EXPECT_EQ(q->TXTPO_NO->Text(), "3103000001") << c.read;
    }
}

// A stored receipt chosen in the search whose header, or whose style's yarn need, cannot be read is
// told in the error box, and the boxes the search filled show again what they showed before, over
// the yarn rows still listed: block rows then saved go under the receipt being typed, never under
// the chosen one's number. Each case renames a column its read takes, and names it back after.
TEST_F(ReceiptEntryScreen, StoredReceiptThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|1|20.5"});
    q->BTNRWSAVE_Click();
    boxes();
    // the reset of the saved receipt asks first: its first button goes on
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    q->Data_Insert();
    boxes();
    chooseStyle();
    const auto shown = [this] {
        QStringList out{q->msMode};
        for (const cText* b : {q->TXTIPHA_NO, q->TxtCust_CODE, q->TXTPO_NO, q->TXTSTYLE_NO, q->TXTWORK_ID, q->TXTIPGO_COM,
                               q->TXTPASS_COM, q->txtNOTE})
            out << b->Text();
        out << q->DATIPHA_DATE->Text() << q->TXTTRUCK_FEE->Text() << QString::number(q->SS->MaxRows())
            << q->SS->GetText(KNTI0207::kNeed, 1) << (q->TXTSTYLE_NO->isEnabled() ? "open" : "shut");
        return out.join("|");
    };
    const QString before = shown();
    const struct {
        const char *read, *table, *column;
    } cases[] = {
        {"the header", "MK_YARN_IPHA_MAIN", "CUST_PAPER_NO"},
        {"the style's yarn need", "MK_WS_PATTERN_SUB", "YARN_CODE_RATE"},
    };
    db::Connection& c = *gobjConnHolder->Connection();
    for (const auto& k : cases) {
        const std::string table = k.table, column = k.column;
        c.execNative("ALTER TABLE " + table + " RENAME COLUMN " + column + " TO " + column + "_GONE");
        {
            platform::ScopedScriptedDialogs local; // the error box is expected here
            local.setAnswerOkBoxes(true);
            local.answerFinder(0, "자료찾기");
            q->BTNOPEN_Click();
            QStringList told;
            for (const platform::ShownDialog& d : local.shown())
                if (d.kind == platform::DialogKind::MessageBox) told << d.title + "|" + d.text;
            ASSERT_EQ(told.size(), 1) << k.read;
            EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|")) << k.read << ": " << told[0].toStdString();
            EXPECT_EQ(shown(), before) << k.read;
        }
        c.execNative("ALTER TABLE " + table + " RENAME COLUMN " + column + "_GONE TO " + column);
    }
}

// A header name or style typed whose look-up cannot be read (its master's name column renamed
// away) is told once, opens no finder and stays in its box as typed, by Enter and by leaving the
// box alike.
TEST_F(ReceiptEntryScreen, ANameWhoseLookupCannotRunStaysAsTyped)
{
    struct Pair {
        const char* what;
        cText* code;
        cText* name;
        const char *table, *column;
    };
    const Pair pairs[] = {
        {"customer", q->TxtCust_CODE, q->txtCust_NAME, "TSL15", "SNAME"},
        {"supplier", q->TXTIPGO_COM, q->TXTIPGO_NAME, "TSL15", "SNAME"},
        {"spinning mill", q->TXTPASS_COM, q->TXTPASS_NAME, "TSL15", "SNAME"},
        {"worker", q->TXTWORK_ID, q->TXTWORK_NAME, "TCFUSER", "EMP_KNAME"},
        {"style", q->TXTPO_NO, q->TXTSTYLE_NO, "MK_JSTYLE", "STYLE_NO"},
    };
    db::Connection& c = *gobjConnHolder->Connection();
    for (const Pair& p : pairs)
        for (const bool leaving : {false, true}) {
            SCOPED_TRACE(std::string(p.what) + (leaving ? ", leaving the box" : ", Enter"));
            p.code->setText({});
            p.name->setText("효");
            p.name->setModified(true); // typed
            const QStringList told = yarntest::fnToldWithColumnGone(c, p.table, p.column, *p.name, leaving);
            EXPECT_EQ(told, QStringList({platform::dialogKindName(platform::DialogKind::MessageBox) + "|" + gsMsgTitle()}));
            EXPECT_EQ(p.code->Text() + "|" + p.name->Text(), "|효");
        }
}

// A worksheet whose allocations give no kilograms has no need to show: the row's need stays empty
// (not 0.00), while its difference and the yarn's subtotal count it as 0.
TEST_F(ReceiptEntryScreen, ANeedNotGivenShowsEmpty)
{
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = NULL"));
    chooseStyle();
    ASSERT_EQ(q->SS->MaxRows(), 4); // X, subtotal, Y, subtotal
    const struct {
        int col, row;
        const char* text;
    } cells[] = {
        {KNTI0207::kNeed, 1, ""}, {KNTI0207::kReceived, 1, "0.00"}, {KNTI0207::kMissing, 1, "0.00"},
        {KNTI0207::kNeed, 2, "0.00"}, {KNTI0207::kMissing, 2, "0.00"},
    };
    for (const auto& c : cells) EXPECT_EQ(q->SS->GetText(c.col, c.row), QString(c.text)) << c.col << "," << c.row;
}

TEST_F(ReceiptEntryScreen, SavesTwoBlockRowsAsFiveBoxes)
{
    chooseStyle();
    ASSERT_EQ(q->SS->MaxRows(), 4); // X, subtotal, Y, subtotal
    EXPECT_EQ(q->SS->GetText(KNTI0207::kNeed, 1), "60.00");
    EXPECT_EQ(q->SS->GetText(KNTI0207::kMissing, 2), "-60.00");
    typeRows(1, {"01|A-01|A열|3|20.5", "01|A-02|A2열|2|22"});
    q->BTNRWSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"자료저장완료|자료가 저장 되었습니다."}));
    EXPECT_EQ(rows("SELECT IPHA_NO, IPHA_DATE, PO_NO, WORK_ID FROM MK_YARN_IPHA_MAIN"),
              QStringList({"3103000100|2031/03/14|3103000001|W01"}));
    EXPECT_EQ(rows("SELECT SUBSTRING(BARCODE, 13, 4), BL_CODE, BOX_KG FROM MK_IPGO_LOG ORDER BY BARCODE"),
              QStringList({"0001|A-01|20.5", "0002|A-01|20.5", "0003|A-01|20.5", "0004|A-02|22", "0005|A-02|22"}));
    EXPECT_EQ(q->msMode, "조회");
    EXPECT_EQ(q->TXTIPHA_NO0->Text() + "-" + q->TXTIPHA_NO1->Text(), "31030001-00");
    // The grids are read again: the yarn received, its lot, the lot's boxes by block, locked.
    EXPECT_EQ(q->SS->GetText(KNTI0207::kFlag, 1), "1");
    EXPECT_EQ(q->SS->GetText(KNTI0207::kReceived, 1), "105.50");
    EXPECT_EQ(q->SS1->GetText(KNTI0207::kBoxSum, 1), "5");
    EXPECT_EQ(q->SS2->MaxRows(), 2);
    EXPECT_FALSE(q->fnHasNewBlockRows());
    EXPECT_TRUE(q->BTNTRUCK_SAVE->isEnabled());
    const auto locked = [&](int col, int row) {
        q->SS2->Col = col;
        q->SS2->Row = row;
        return q->SS2->Lock();
    };
    EXPECT_TRUE(locked(KNTI0207::kBoxCnt, 2));
    // A block row added below the stored boxes is open for entry.
    q->BTNADDLINE1_Click();
    ASSERT_EQ(q->SS2->MaxRows(), 3);
    EXPECT_FALSE(locked(KNTI0207::kBlName, 3));
    EXPECT_FALSE(locked(KNTI0207::kBoxKg, 3));
    EXPECT_TRUE(locked(KNTI0207::kSumKg, 3));
    // A click on the lot grid's heads, as on the lot it stands on, reads that lot's stored blocks again.
    q->SS1->SetActiveCell(KNTI0207::kLot, 1);
    q->SS1_Click(KNTI0207::kLot, 0);
    EXPECT_EQ(q->SS2->MaxRows(), 2);
    expectStockClean();

    // Another yarn of the same receipt, saved under the same number.
    typeRows(3, {"01|A-01|A열|1|19"});
    q->BTNRWSAVE_Click();
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN"), 1);
    EXPECT_EQ(count("MK_IPGO_LOG", "YARN_CODE = '10002' AND IPHA_NO = '3103000100'"), 1);
    expectStockClean();
}

TEST_F(ReceiptEntryScreen, LeavingAYarnWithUnsavedRowsAsksAndLoadsTheNewRow)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5"});
    q->SS->setFocus();
    // A move by key asks; No drops the rows and shows the row entered, as a click would.
    dialogs.answerMessage(platform::ID_NO, "현재 저장되지 않은 입력자료가 있습니다. 자료를 저장하시겠습니까?");
    gridtest::key(*q->SS, Qt::Key_Down);
    gridtest::key(*q->SS, Qt::Key_Down);
    EXPECT_EQ(q->SS->ActiveRow(), 3);
    EXPECT_FALSE(q->fnHasNewBlockRows());
    EXPECT_EQ(q->SS1->GetText(2, 1), "");
    EXPECT_EQ(count("MK_IPGO_LOG"), 0);

    // A click on the active row with typed rows asks too; Cancel keeps them.
    typeRows(3, {"01|A-01|A열|1|19"});
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    q->SS_Click(2, 3);
    EXPECT_TRUE(q->fnHasNewBlockRows());
    // Yes on leaving saves them under the yarn they were typed for.
    dialogs.answerMessage(platform::ID_YES, "현재 저장되지 않은 입력자료가 있습니다. 자료를 저장하시겠습니까?");
    gridtest::key(*q->SS, Qt::Key_Up);
    EXPECT_EQ(rows("SELECT YARN_CODE, BOX_SUM FROM MK_YARN_IPHA"), QStringList({"10002|1"}));
    expectStockClean();
}

// Block rows typed belong to the style whose yarns are listed: another style typed (Enter or
// leaving the box) or taken from the style finder reads the yarn need afresh only after the
// question; Cancel keeps the rows with the style and PO they were typed under.
TEST_F(ReceiptEntryScreen, AnotherStyleAsksBeforeDroppingTheBlockRows)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000002', '0101', 'S-200', 'N')"));
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"Enter on another style",
         [this] {
             q->TXTSTYLE_NO->setText("S-200");
             int key = vbKeyReturn;
             q->TXTSTYLE_NO->KeyDown(key, 0);
         }},
        {"leaving another style",
         [this] {
             q->TXTSTYLE_NO->setText("S-200");
             q->TXTPO_NO->setText({});
             q->TXTSTYLE_NO->LostFocus();
         }},
        {"the style finder", [this] { q->TXTSTYLE_NO->FindRequest(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        q->TXTPO_NO->setText({}); // the style typed afresh
        chooseStyle();
        typeRows(1, {"01|A-01|A열|3|20.5"});
        ASSERT_TRUE(q->fnHasNewBlockRows());
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_TRUE(q->fnHasNewBlockRows()) << "Cancel keeps the rows";
        EXPECT_EQ(q->TXTSTYLE_NO->Text() + "|" + q->TXTPO_NO->Text(), "S-100|3103000001");
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        dialogs.answerFinderByCode("3103000002", "STYLE 코드 찾기");
        q->TXTSTYLE_NO->FindRequest();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_FALSE(q->fnHasNewBlockRows());
        EXPECT_EQ(q->TXTPO_NO->Text(), "3103000002");
    }
    EXPECT_EQ(count("MK_IPGO_LOG"), 0);
}

// Another style or sample looked up whose yarn need then fails to be read (a lock not had in time,
// a link lost and found again) is told, and the style and sample boxes with the work kind go back
// to the ones the yarn grid still lists: a receipt is never saved under the new style's order from
// the old style's yarn rows.
TEST_F(ReceiptEntryScreen, ANeedThatFailsToBeReadLeavesTheStyleTheGridShows)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000002', '0101', 'S-200', 'N'), "
                     "('3103000003', '0101', '샘플', 'N')"));
    const struct {
        const char* how;
        const char* need; // the need's statement that fails (the order's)
        std::function<void()> go;
    } cases[] = {
        {"Enter on another style", "AS BODY_GUBUN FROM MK_WS_STYLE_SUB A",
         [this] {
             q->TXTSTYLE_NO->setText("S-200");
             int key = vbKeyReturn;
             q->TXTSTYLE_NO->KeyDown(key, 0);
         }},
        {"leaving another style", "AS BODY_GUBUN FROM MK_WS_STYLE_SUB A",
         [this] {
             q->TXTSTYLE_NO->setText("S-200");
             q->TXTPO_NO->setText({});
             q->TXTSTYLE_NO->LostFocus();
         }},
        {"the style finder", "AS BODY_GUBUN FROM MK_WS_STYLE_SUB A",
         [this] {
             q->TXTSTYLE_NO->FindRequest();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        q->TXTPO_NO->setText({});
        chooseStyle();
        const QString need = q->SS->GetText(KNTI0207::kNeed, 1);
        ASSERT_FALSE(need.isEmpty());
        const int kind = q->CBOORDER_GUBUN->ListIndex();
        {
            platform::ScopedScriptedDialogs local; // the error box is expected here
            local.setAnswerOkBoxes(true);
            if (QString(c.how) == "the style finder") local.answerFinderByCode("3103000002", "STYLE 코드 찾기");
            db::FailNextStatement failing(QString::fromUtf8(c.need));
            c.go();
            EXPECT_TRUE(failing.met());
            QStringList titles;
            for (const platform::ShownDialog& d : local.shown())
                if (d.kind == platform::DialogKind::MessageBox) titles << d.title;
            EXPECT_EQ(titles, QStringList({gsMsgTitle()}));
        }
        EXPECT_EQ(q->TXTSTYLE_NO->Text() + "|" + q->TXTPO_NO->Text(), "S-100|3103000001");
        EXPECT_EQ(q->SS->GetText(KNTI0207::kNeed, 1), need);
        EXPECT_EQ(q->CBOORDER_GUBUN->ListIndex(), kind) << "the work kind follows the style shown";
        EXPECT_FALSE(q->TXTWS_STYLE->isVisibleTo(q));
    }
    // A sample chosen in its finder under the sample style: its need not read, the sample boxes
    // go back to none, over the empty grid of the sample style.
    ASSERT_TRUE(exec("INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, STYLE_NO, SMP_STATUS) VALUES "
                     "('SM31.0001.0101.01.001.00000001', '0101', '2000/01/01', 'FILE-1', '01')"));
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL) VALUES ('SM31.0001.0101.01.001.00000001', '01', 1)"));
    q->TXTSTYLE_NO->setText("샘플");
    int key = vbKeyReturn;
    q->TXTSTYLE_NO->KeyDown(key, 0);
    ASSERT_EQ(q->CBOORDER_GUBUN->ListIndex(), 1);
    {
        platform::ScopedScriptedDialogs local;
        local.setAnswerOkBoxes(true);
        local.answerFinder(0, "자료찾기");
        db::FailNextStatement failing("AS BODY_GUBUN FROM SMP_MAIN A");
        q->TXTWS_STYLE->FindRequest();
        EXPECT_TRUE(failing.met()) << local.problems().toStdString();
    }
    EXPECT_EQ(q->TXTSTYLE_NO->Text() + "|" + q->txtNOTE->Text() + "|" + q->TXTWS_STYLE->Text() + "|" + q->TXTTRUCK_NO->Text(),
              "샘플|||");
    EXPECT_EQ(q->CBOORDER_GUBUN->ListIndex(), 1);
    // The sample read, then an order's style whose need fails: the sample and the sample work
    // kind come back with it.
    dialogs.answerFinder(0, "자료찾기");
    q->TXTWS_STYLE->FindRequest();
    ASSERT_EQ(q->txtNOTE->Text(), "SM31.0001.0101.01.001.00000001");
    {
        platform::ScopedScriptedDialogs local;
        local.setAnswerOkBoxes(true);
        db::FailNextStatement failing("AS BODY_GUBUN FROM MK_WS_STYLE_SUB A");
        q->TXTSTYLE_NO->setText("S-200");
        q->TXTSTYLE_NO->KeyDown(key = vbKeyReturn, 0);
        EXPECT_TRUE(failing.met());
    }
    EXPECT_EQ(q->TXTSTYLE_NO->Text() + "|" + q->txtNOTE->Text() + "|" + q->TXTTRUCK_NO->Text(),
              "샘플|SM31.0001.0101.01.001.00000001|FILE-1");
    EXPECT_EQ(q->CBOORDER_GUBUN->ListIndex(), 1);
    EXPECT_TRUE(q->TXTWS_STYLE->isVisibleTo(q));
}

// A choice in a finder that moves the focus on (the worker's finder over a partial name, the
// sample receipt finder) takes it to the next box; the Enter that opened the finder moves it no
// further, so the box after it is not skipped.
TEST_F(ReceiptEntryScreen, EnterAndAFinderThatMovesOnSkipNoBox)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000009', '0101', N'샘플', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, STYLE_NO, SMP_STATUS) VALUES "
                     "('SM31.0001.0101.01.001.00000001', '0101', '2000/01/01', 'FILE-1', '01')"));
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL) VALUES ('SM31.0001.0101.01.001.00000001', '01', 1)"));
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    q->TxtCust_CODE->setText("0101");
    q->TXTSTYLE_NO->setText(QStringLiteral("샘플"));
    q->TXTSTYLE_NO->LostFocus();
    ASSERT_EQ(q->TXTPO_NO->Text(), "3103000009");
    const struct {
        const char* name;
        cText* box;
        const char* typed;
        const char* finder;
    } cases[] = {{"the worker", q->TXTWORK_NAME, "김", "작업자 찾기"}, {"the sample receipt", q->TXTWS_STYLE, "", "자료찾기"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setFocus();
        c.box->setText(QString::fromUtf8(c.typed));
        dialogs.answerFinder(0, c.finder);
        int key = vbKeyReturn;
        c.box->KeyDown(key, 0);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_NE(QApplication::focusWidget(), c.box) << "the choice moved the focus on";
        EXPECT_EQ(key, 0) << "the Enter does not move it a second box on";
    }
    EXPECT_EQ(q->TXTWORK_ID->Text() + "|" + q->txtNOTE->Text(), "W01|SM31.0001.0101.01.001.00000001");
}

// A name or style found nowhere, its finder closed without a choice, leaves its box emptied and
// the focus in it: the Enter that looked it up does not carry the clerk on to the next box.
TEST_F(ReceiptEntryScreen, ANameFoundNowhereKeepsTheFocusAfterEnter)
{
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    q->TxtCust_CODE->setText("0101");
    const struct {
        const char* name;
        cText* box;
        const char* finder;
    } cases[] = {{"the customer", q->txtCust_NAME, "거래처 찾기"},
                 {"the supplier", q->TXTIPGO_NAME, "입고처 찾기"},
                 {"the spinning mill", q->TXTPASS_NAME, "방직처 찾기"},
                 {"the worker", q->TXTWORK_NAME, "작업자 찾기"},
                 {"the style", q->TXTSTYLE_NO, "STYLE 코드 찾기"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setFocus();
        c.box->setText(QStringLiteral("없는이름"));
        c.box->setModified(true);
        dialogs.answerFinder(std::nullopt, c.finder);
        int key = vbKeyReturn;
        c.box->KeyDown(key, 0);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(c.box->Text(), "");
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        EXPECT_EQ(key, 0) << "the Enter does not move the focus on";
    }
}

// Shift alone types nothing into the style box: Shift+Tab back out of it keeps the style's order,
// so leaving looks nothing up again and the block rows typed under it stay without a question.
// A letter typed and the box left still looks the style up again.
TEST_F(ReceiptEntryScreen, ShiftAloneInTheStyleBoxKeepsItsOrder)
{
    const struct {
        int key;
        const char* po; // after the key
    } cases[] = {{vbKeyShift, "3103000001"}, {'A', ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        q->TXTPO_NO->setText({});
        chooseStyle();
        int key = c.key;
        q->TXTSTYLE_NO->KeyDown(key, c.key == vbKeyShift ? 1 : 0);
        EXPECT_EQ(q->TXTPO_NO->Text(), c.po);
        if (c.key != vbKeyShift) break;
        typeRows(1, {"01|A-01|A열|3|20.5"});
        q->TXTSTYLE_NO->KeyDown(key = vbKeyShift, 1);
        q->TXTSTYLE_NO->LostFocus();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_TRUE(q->fnHasNewBlockRows());
        EXPECT_EQ(q->TXTSTYLE_NO->Text() + "|" + q->TXTPO_NO->Text(), "S-100|3103000001");
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        q->Data_Insert();
    }
}

// The lot typed and Enter: a blank lot line is offered below, but the blocks typed next and the
// save belong to the lot just typed.
TEST_F(ReceiptEntryScreen, BlocksTypedAfterEnterOnTheLotGoWithThatLot)
{
    chooseStyle();
    q->SS->SetActiveCell(2, 1);
    q->SS_Click(2, 1);
    q->SS1->SetText(KNTI0207::kBrand, 1, "ACOTEX");
    q->show();
    QApplication::setActiveWindow(q->window());
    q->SS1->setFocus();
    q->SS1->SetActiveCell(KNTI0207::kLot, 1);
    gridtest::type(*q->SS1, "L2612A");
    gridtest::key(*q->SS1, Qt::Key_Return);
    EXPECT_EQ(q->SS1->GetText(KNTI0207::kLot, 1), "L2612A");
    ASSERT_EQ(q->SS1->MaxRows(), 2) << "a blank lot line offered";
    // On the desktop the offered line becomes the current one.
    q->SS1->SetActiveCell(KNTI0207::kLot, 2);
    for (int c = 0; c < 5; ++c) q->SS2->SetText(c + 1, 1, QString("01|A-01|A열|3|20.5").split('|')[c]);
    q->SS2->SetText(0, 1, "U");
    q->SS2->noteUserEdit();
    q->BTNRWSAVE_Click();
    EXPECT_FALSE(boxes().join("").contains("LOT_NO")) << "the blocks belong to the lot typed";
    EXPECT_EQ(rows("SELECT DISTINCT LOT_NO FROM MK_IPGO_LOG"), QStringList({"L2612A"}));
}

// A brand typed key by key into the lot's list cell stays as typed until Enter: letters that begin
// several brands open the finder over them (the list's first is not taken as the keys arrive),
// letters that begin one brand complete to it.
TEST_F(ReceiptEntryScreen, BrandLettersTypedAreCompletedOnlyOnEnter)
{
    chooseStyle();
    q->SS->SetActiveCell(2, 1);
    q->SS_Click(2, 1);
    q->show();
    QApplication::setActiveWindow(q->window());
    const struct {
        const char* typed;
        std::optional<int> chosen; // in the finder, when it opens
        const char* brand;
        bool finder;
    } cases[] = {{"CO", 1, "COTTON", true}, {"ACO", std::nullopt, "ACOTEX", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto before = dialogs.shown().size();
        q->SS1->SetText(KNTI0207::kBrand, 1, {});
        q->SS1->setFocus();
        q->SS1->SetActiveCell(KNTI0207::kBrand, 1);
        if (c.finder) dialogs.answerFinder(c.chosen, "BRAND 찾기");
        gridtest::type(*q->SS1, c.typed);
        gridtest::key(*q->SS1, Qt::Key_Return);
        EXPECT_EQ(q->SS1->GetText(KNTI0207::kBrand, 1), QString::fromUtf8(c.brand));
        EXPECT_EQ(dialogs.shown().size() - before, c.finder ? 1 : 0) << dialogs.problems().toStdString();
        if (c.finder && dialogs.shown().size() > before) {
            EXPECT_EQ(dialogs.shown().last().rows, (QList<QStringList>{{"COMBED"}, {"COTTON"}}));
        }
    }
}

TEST_F(ReceiptEntryScreen, RefusalsWriteNothing)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|0|20.5"});
    q->BTNRWSAVE_Click();
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("박스수 오류|")) << shown[0].toStdString();
    // A new receipt's number is taken inside the save: a refused save leaves its box empty, and
    // the next press takes a fresh one.
    EXPECT_EQ(q->TXTIPHA_NO0->Text(), "");
    EXPECT_EQ(q->TXTIPHA_NO->Text(), "");
    q->SS2->SetText(KNTI0207::kBoxCnt, 1, "2");
    q->SS2->SetText(KNTI0207::kBoxKg, 1, "");
    q->BTNRWSAVE_Click();
    EXPECT_TRUE(boxes().value(0).startsWith("중량 오류|"));
    // A day other than the server's is refused by the date window for an ordinary user.
    q->SS2->SetText(KNTI0207::kBoxKg, 1, "20");
    q->DATIPHA_DATE->setText("2031/03/13");
    q->BTNRWSAVE_Click();
    EXPECT_EQ(boxes().value(0), "날자 오류|과거 데이터는 추가할 수 없습니다.     ");
    // Without a spinning mill.
    q->DATIPHA_DATE->setText("2031/03/14");
    q->TXTPASS_COM->setText("");
    q->BTNRWSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"방직처 누락|방직처가 누락되었습니다. "}));
    // A suffix typed with no serial before it is a number half typed, not a new number.
    q->TXTPASS_COM->setText("0301");
    q->TXTIPHA_NO1->setText("1");
    q->BTNRWSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"에러|입고번호를 확인하세요. "}));
    EXPECT_EQ(q->TXTIPHA_NO0->Text(), "");
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN") + count("MK_IPGO_LOG"), 0);
}

// The warehouse and block are filled down from the row above only once the header, the yarn and
// its lot have passed: a save refused for one of them leaves the block rows as the clerk typed
// them, and a refusal of the block rows themselves keeps the codes the fill-down gave.
TEST_F(ReceiptEntryScreen, ABlockRowIsFilledDownOnlyOnceTheHeaderAndLotPass)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5", "||A2열|2|22"});
    const struct {
        const char* title;
        std::function<void(bool)> spoil;
        const char* codesAfter;
    } cases[] = {
        {"LOT_NO 누락", [&](bool on) { q->SS1->SetText(KNTI0207::kLot, 1, on ? "" : "L-77"); }, ""},
        {"BRAND 누락", [&](bool on) { q->SS1->SetText(KNTI0207::kBrand, 1, on ? "" : "ACOTEX"); }, ""},
        {"입고처 정보 누락", [&](bool on) { q->TXTIPGO_COM->setText(on ? "" : "0201"); }, ""},
        {"박스수 오류", [&](bool on) { q->SS2->SetText(KNTI0207::kBoxCnt, 2, on ? "0" : "2"); }, "01A-01"},
    };
    for (const auto& c : cases) {
        c.spoil(true);
        q->BTNRWSAVE_Click();
        EXPECT_TRUE(boxes().value(0).startsWith(QString::fromUtf8(c.title) + "|")) << c.title;
        EXPECT_EQ(q->SS2->GetText(KNTI0207::kCg, 2) + q->SS2->GetText(KNTI0207::kBl, 2), QString::fromUtf8(c.codesAfter)) << c.title;
        c.spoil(false);
    }
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN") + count("MK_IPGO_LOG"), 0);
}

// Another customer named after the style was chosen leaves the style in its box (a change of the
// customer names the customer and nothing else); the save then refuses a style that is not the
// customer's and writes nothing, and the customer's own style saves.
TEST_F(ReceiptEntryScreen, AStyleOfAnotherCustomerIsRefused)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5"});
    q->TxtCust_CODE->setText("0002");
    EXPECT_EQ(q->TXTPO_NO->Text(), "3103000001") << "the style stays in its box";
    q->BTNRWSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"스타일 확인|선택한 스타일은 이 거래처의 스타일이 아닙니다. 스타일을 다시 선택하여 주십시오. "
                                    + gsMsgNotSaved()}));
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN") + count("MK_YARN_IPHA") + count("MK_IPGO_LOG"), 0);
    q->TxtCust_CODE->setText("0101");
    q->BTNRWSAVE_Click();
    EXPECT_EQ(boxes(), QStringList({"자료저장완료|자료가 저장 되었습니다."}));
    EXPECT_EQ(rows("SELECT PO_NO, COM_CODE FROM MK_YARN_IPHA_MAIN"), QStringList({"3103000001|0101"}));
}

// A sample receipt's missing sample number is asked for after the header's style, customer and
// supplier, in the order the header is filled.
TEST_F(ReceiptEntryScreen, ASampleReceiptAsksForTheHeaderBeforeItsSampleNumber)
{
    const struct {
        const char* what;
        const char* supplier;
        const char* box;
    } cases[] = {
        {"no supplier", "", "입고처 정보 누락|입고처가 입력되지 않았습니다. 입력후 다시 저장하십시오."},
        {"the header named", "0201", "접수번호 누락|샘플 접수번호가 등록되지 않았습니다. "},
    };
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('3103000002', '0101', '샘플', 'N')"));
    chooseStyle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        q->TXTSTYLE_NO->setText("");
        q->TXTPO_NO->setText("");
        q->TXTSTYLE_NO->setText("샘플");
        ASSERT_EQ(q->TXTPO_NO->Text(), "3103000002");
        q->txtNOTE->setText("");
        q->TXTIPGO_COM->setText(c.supplier);
        boxes();
        q->BTNRWSAVE_Click();
        EXPECT_EQ(boxes(), QStringList({QString::fromUtf8(c.box)}));
    }
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN") + count("MK_IPGO_LOG"), 0);
}

// Where the comma is the decimal mark "20,5" is a box of twenty and a half kilograms: typed into
// the box weight of a block row it is no 205 (615 kg for three boxes), in either work language.
// Left by Tab it is refused with the message and the cell keeps its editor, the text and the
// focus; the save button pressed to leave it does not save.
TEST_F(ReceiptEntryScreen, ABoxWeightTypedWithADecimalCommaIsRefusedAndKeepsTheFocus)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3"});
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const auto& l : numbertest::kLanguages) {
        SCOPED_TRACE(l.language.toStdString());
        const numbertest::WorkLanguage language(l.language);
        q->SS2->setFocus();
        q->SS2->SetActiveCell(KNTI0207::kBoxKg, 1);
        boxes();
        gridtest::type(*q->SS2, "20,5");
        EXPECT_NE(q->SS2->GetText(KNTI0207::kSumKg, 1), "615.00") << "no total of the digits run together";
        gridtest::key(*q->SS2, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_TRUE(numbertest::fnRefused(boxes(), l, "20,5"));
        EXPECT_EQ(q->SS2->ActiveCol(), KNTI0207::kBoxKg);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the focus stays in the cell's editor";
        EXPECT_TRUE(q->SS2->isAncestorOf(editor));
        EXPECT_EQ(editor->text(), "20,5");

        QTest::mouseClick(q->BTNRWSAVE, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(numbertest::fnRefused(boxes(), l, "20,5")) << "the refusal again, and no save";
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(count("MK_IPGO_LOG"), 0);
        gridtest::key(*q->SS2, Qt::Key_Escape);
    }
    // Typed with a point, the weight is taken and saved.
    q->SS2->SetActiveCell(KNTI0207::kBoxKg, 1);
    gridtest::type(*q->SS2, "20.5");
    gridtest::key(*q->SS2, Qt::Key_Tab);
    EXPECT_EQ(q->SS2->GetText(KNTI0207::kSumKg, 1), "61.50");
    q->BTNRWSAVE_Click();
    EXPECT_EQ(rows("SELECT DISTINCT BOX_KG FROM MK_IPGO_LOG"), QStringList({"20.5"}));
}

// "BLOCK 추가" clicked or pressed from the keyboard hands the keyboard to the new block row, so
// what is typed next goes into it, not onto the button or, with Tab, into the header.
TEST_F(ReceiptEntryScreen, ABlockRowAddedByTheButtonTakesTheKeyboard)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5"});
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    const struct {
        const char* what;
        std::function<void()> press;
    } cases[] = {
        {"a click", [&] { QTest::mouseClick(q->BTNADDLINE1, Qt::LeftButton); }},
        {"the space bar on the button", [&] {
             q->BTNADDLINE1->setFocus();
             QTest::keyClick(q->BTNADDLINE1, Qt::Key_Space);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int rowsBefore = q->SS2->MaxRows();
        for (int col : {1, 2, 3}) q->SS2->SetText(col, rowsBefore, QStringList({"01", "A-01", "A열"})[col - 1]);
        c.press();
        QCoreApplication::processEvents();
        ASSERT_EQ(q->SS2->MaxRows(), rowsBefore + 1);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == q->SS2 || q->SS2->isAncestorOf(focus)) << "the keyboard stays on the button";
        EXPECT_EQ(q->SS2->ActiveRow(), rowsBefore + 1);
    }
}

TEST_F(ReceiptEntryScreen, AStoredReceiptIsReadBackAndItsFeeSaved)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|2|20"});
    q->BTNRWSAVE_Click();
    boxes();
    // The same number on another day belongs to another receipt; its fee stays.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, TRUCK_FEE) "
                     "VALUES ('3103000100', '3103000001', '0101', '2031/03/01', 7)"));
    // The reset of a shown receipt asks first (its first button goes on).
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    press(BTN_INSERT);
    EXPECT_EQ(q->msMode, "추가");
    q->TXTIPHA_NO->setText("3103000100");
    q->DATIPHA_DATE->setText("2031/03/14");
    q->Data_Query();
    EXPECT_EQ(q->msMode, "조회");
    EXPECT_EQ(q->TXTSTYLE_NO->Text(), "S-100");
    EXPECT_EQ(q->TXTPASS_NAME->Text(), "방직A");
    EXPECT_EQ(q->CBOORDER_GUBUN_NAME->ListIndex(), 0);
    EXPECT_FALSE(q->TXTSTYLE_NO->isEnabled());
    EXPECT_TRUE(q->TXTTRUCK_FEE->isEnabled());
    EXPECT_EQ(q->SS->GetText(KNTI0207::kFlag, 1), "1");
    q->TXTTRUCK_FEE->setValue(150000);
    q->CHKFEE_GUBUN->setValue(1);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    q->BTNTRUCK_SAVE_Click();
    EXPECT_EQ(rows("SELECT IPHA_DATE, TRUCK_FEE, FEE_GUBUN FROM MK_YARN_IPHA_MAIN ORDER BY IPHA_DATE"),
              QStringList({"2031/03/01|7|", "2031/03/14|150000|Y"}));

    // A second fee save of ours goes on from the first; one after another workstation saved the
    // fee is refused, and the other's fee stays until the receipt is read again.
    q->TXTRCP_CNT->setValue(2);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    q->BTNTRUCK_SAVE_Click();
    EXPECT_EQ(rows("SELECT RCP_CNT FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2031/03/14'"), QStringList({"2"}));
    // (the writer's own test races two connections; here the other workstation's save is its row)
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET TRUCK_FEE = 777, UP_DATE = '2031-03-14 11:00:00' WHERE IPHA_DATE = '2031/03/14'"));
    q->TXTTRUCK_FEE->setValue(160000);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    q->BTNTRUCK_SAVE_Click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().last().text.contains("다른 사용자가 입고 헤더를 변경하였습니다. 다시 조회하십시오."))
        << dialogs.shown().last().text.toStdString();
    EXPECT_EQ(rows("SELECT TRUCK_FEE FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2031/03/14'"), QStringList({"777"}));
    q->Data_Query();
    q->TXTTRUCK_FEE->setValue(160000);
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    q->BTNTRUCK_SAVE_Click();
    EXPECT_EQ(rows("SELECT TRUCK_FEE FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2031/03/14'"), QStringList({"160000"}));
}

// The fee save looks the stored header up before its question; a look-up that cannot be read
// is told in the error box, as every other read of the screen is, and nothing is asked.
TEST_F(ReceiptEntryScreen, AFeeSaveWhoseHeaderCannotBeReadIsToldInTheErrorBox)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|2|20"});
    q->BTNRWSAVE_Click();
    boxes();
    ASSERT_TRUE(q->BTNTRUCK_SAVE->isEnabled());
    ASSERT_TRUE(exec("DROP TABLE TCF011"));
    platform::ScopedScriptedDialogs local;
    local.setAnswerOkBoxes(true);
    q->BTNTRUCK_SAVE_Click();
    QStringList titles;
    for (const platform::ShownDialog& d : local.shown()) titles << d.title;
    EXPECT_EQ(titles, QStringList({gsMsgTitle()}));
}

// A stored fee or receipt count below nothing (written by no key of this screen) is refused
// before the save's question: the clerk is not asked to save what is then refused.
TEST_F(ReceiptEntryScreen, AFeeThatCannotBeSavedIsRefusedBeforeTheQuestion)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|2|20"});
    q->BTNRWSAVE_Click();
    boxes();
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET TRUCK_FEE = -5"));
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    press(BTN_INSERT);
    q->TXTIPHA_NO->setText("3103000100");
    q->DATIPHA_DATE->setText("2031/03/14");
    q->Data_Query();
    ASSERT_TRUE(q->BTNTRUCK_SAVE->isEnabled());
    ASSERT_EQ(q->TXTTRUCK_FEE->Value(), -5.0);
    platform::ScopedScriptedDialogs local;
    local.setAnswerOkBoxes(true);
    local.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    q->BTNTRUCK_SAVE_Click();
    QStringList titles;
    for (const platform::ShownDialog& d : local.shown()) titles << d.title;
    EXPECT_EQ(titles, QStringList({"운송료 오류"}));
    EXPECT_EQ(rows("SELECT TRUCK_FEE FROM MK_YARN_IPHA_MAIN"), QStringList({"-5"}));
}

TEST_F(ReceiptEntryScreen, TheLineChosenInTheSearchIsTheOneShown)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|2|20"});
    q->BTNRWSAVE_Click();
    boxes();
    // A second line of the receipt came from another supplier.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, IPGO_COM, "
                     "PASS_COM, YARN_KG, BOX_SUM, INS_DATE) VALUES ('3103000100', '2031/03/14', '10002', 1, 'L-88', 'COTTON', '01', "
                     "'A-02', '0002', '0301', 10, 1, '2099-01-01 00:00:00')"));
    dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    press(BTN_INSERT);
    // The boxes as the search leaves them for the second line.
    q->TXTIPHA_NO->setText("3103000100");
    q->DATIPHA_DATE->setText("2031/03/14");
    q->TXTIPGO_COM->setText("0002");
    q->TXTPASS_COM->setText("0301");
    q->Data_Query();
    EXPECT_EQ(q->TXTIPGO_COM->Text(), "0002");
    EXPECT_EQ(q->TXTIPGO_NAME->Text(), "협력사");
    EXPECT_EQ(q->TXTPASS_NAME->Text(), "방직A");
}

TEST_F(ReceiptEntryScreen, WithoutTheSaveRightNothingSaves)
{
    ASSERT_TRUE(exec("UPDATE TCFPMS SET PMS_SAVE = '0' WHERE PRG_CODE = 'KNTI0207'"));
    q->Form_Activate();
    EXPECT_FALSE(q->BTNRWSAVE->isEnabled());
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_EXIT}));
}

TEST_F(ReceiptEntryScreen, TheWeightCheckNamesItsCustomer)
{
    auto* w = open<KNTI02281>("KNTI02281");
    // F9 in the code box offers the trading customers; Enter names a typed code of a customer only.
    dialogs.answerFinderByCode("0101", "거래처 찾기");
    int key = vbKeyF9;
    w->TxtCust_CODE->KeyDown(key, 0);
    EXPECT_EQ(w->TxtCust_CODE->Text() + "|" + w->txtCust_NAME->Text(), "0101|한빛");
    w->TxtCust_CODE->setText("0201");
    key = vbKeyReturn;
    w->TxtCust_CODE->KeyDown(key, 0);
    EXPECT_EQ(w->txtCust_NAME->Text(), "");
    w->txtCust_NAME->setText("한빛");
    key = vbKeyReturn;
    w->txtCust_NAME->KeyDown(key, 0);
    EXPECT_EQ(w->TxtCust_CODE->Text(), "0101");
    // A code typed and left without Enter stands beside an empty name: Enter passing through the
    // empty name box keeps it, so the query lists that customer's lines.
    w->txtCust_NAME->setText({});
    w->TxtCust_CODE->setText("0102");
    key = vbKeyReturn;
    w->txtCust_NAME->KeyDown(key, 0);
    EXPECT_EQ(w->TxtCust_CODE->Text() + "|" + w->txtCust_NAME->Text(), "0102|");
}

// A customer name typed into the weight check and left is looked up as Enter does: the name shown
// is the customer the query reads, or the box is emptied when the clerk picks none.
TEST_F(ReceiptEntryScreen, TheWeightCheckLooksATypedCustomerUpOnLeaving)
{
    auto* w = open<KNTI02281>("KNTI02281");
    const struct {
        const char* typed;
        bool finderOpens;
        const char* finderPick; // the narrowed finder's answer: a code, or "" for none
        const char* codeAndName;
    } cases[] = {
        {"한빛", false, "", "0101|한빛"},
        {"한", true, "0101", "0101|한빛"},
        {"없는이름", true, "", "|"},
    };
    for (const auto& c : cases) {
        w->TxtCust_CODE->setText({});
        w->txtCust_NAME->setText(QString::fromUtf8(c.typed));
        w->txtCust_NAME->setModified(true);
        if (c.finderOpens && *c.finderPick) dialogs.answerFinderByCode(QString::fromUtf8(c.finderPick), "거래처 찾기");
        else if (c.finderOpens) dialogs.answerFinder(std::nullopt, "거래처 찾기");
        ASSERT_TRUE(w->txtCust_NAME->LostFocus) << c.typed;
        w->txtCust_NAME->LostFocus();
        EXPECT_EQ(w->TxtCust_CODE->Text() + "|" + w->txtCust_NAME->Text(), QString::fromUtf8(c.codeAndName)) << c.typed;
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
}

// The weight check tells each refusal before its question, in the order the clerk mends them: the
// customer, the date, then a sample row whose real weight is above its label.
TEST_F(ReceiptEntryScreen, TheWeightCheckRefusesBeforeItsQuestion)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5"});
    q->BTNRWSAVE_Click();
    ASSERT_EQ(rows("SELECT BOX_SUM FROM MK_YARN_IPHA"), QStringList({"3"}));
    const QString day = q->DATIPHA_DATE->Text();
    auto* w = open<KNTI02281>("KNTI02281");
    w->TxtCust_CODE->setText("0101");
    w->DATIPHA_DATE->setText(day);
    w->Data_Query();
    w->SS_Click(1, 1);
    ASSERT_EQ(w->SS1->GetText(10, 1), "20.50");
    w->SS1->SetText(11, 1, "20.60");
    const struct {
        const char *what, *customer;
        bool date;
        const char *title, *text;
    } cases[] = {
        {"a positive shortfall", "0101", true, "에러", "미달량은 0보다 작아야 합니다. "},
        {"no date", "0101", false, "일자 누락", "입고일자가 누락되었습니다. "},
        {"no customer", "", false, "거래처 누락", "거래처가 누락되었습니다. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->TxtCust_CODE->setText(c.customer);
        w->DATIPHA_DATE->setText(c.date ? day : QString());
        const int from = int(dialogs.shown().size());
        w->Data_Save();
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
        ASSERT_EQ(int(dialogs.shown().size()), from + 1) << "one box, no question";
        EXPECT_EQ(dialogs.shown().last().title + "|" + dialogs.shown().last().text, QString(c.title) + "|" + c.text);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_YARN_SHORT"), QStringList({"0"}));
}

// A line listed without a box count (its receipt rows hold none) shows 0 boxes under its sample,
// not an empty box.
TEST_F(ReceiptEntryScreen, TheWeightCheckCountsALineWithoutABoxCountAsNoBoxes)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5"});
    q->BTNRWSAVE_Click();
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET BOX_SUM = NULL"));
    const QString day = q->DATIPHA_DATE->Text();
    auto* w = open<KNTI02281>("KNTI02281");
    w->TxtCust_CODE->setText("0101");
    w->DATIPHA_DATE->setText(day);
    w->Data_Query();
    ASSERT_EQ(w->SS->GetText(1, 1).isEmpty(), false);
    EXPECT_EQ(w->FltTot_Box->Text(), "0");
    EXPECT_EQ(w->FltTot_Short->Text(), "0.00");
}

// The weight check opens with its six totals at zero, as figures, not as empty boxes.
TEST_F(ReceiptEntryScreen, TheWeightCheckOpensWithItsTotalsAtZero)
{
    auto* w = open<KNTI02281>("KNTI02281");
    const struct {
        cText* box;
        const char* text;
    } cases[] = {{w->FLTBOX_SUM, "0.00"}, {w->FLTREAL_SUM, "0.00"}, {w->FLTMIDAL_SUM, "0.00"},
                 {w->FltTot_Box, "0"},    {w->FltAvg_Short, "0.00"}, {w->FltTot_Short, "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(c.box->Text(), c.text) << c.box->objectName().toStdString();
}

// The weight check's captions and six total boxes stand in one line under the sample grid,
// each box after its caption.
TEST_F(ReceiptEntryScreen, TheWeightCheckTotalsStandInOneLine)
{
    gfrmMain->resize(1600, 950);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* w = open<KNTI02281>("KNTI02281");
    QApplication::processEvents();
    const auto top = [w](QWidget* b) { return b->mapTo(w, QPoint(0, 0)).y(); };
    const auto left = [w](QWidget* b) { return b->mapTo(w, QPoint(0, 0)).x(); };
    QWidget* const boxes[] = {w->FLTBOX_SUM, w->FLTREAL_SUM, w->FLTMIDAL_SUM, w->FltTot_Box, w->FltAvg_Short, w->FltTot_Short};
    for (QWidget* b : boxes) {
        EXPECT_EQ(top(b), top(w->FLTBOX_SUM)) << b->objectName().toStdString();
        EXPECT_GT(top(b), top(w->SS1)) << "under the sample grid";
    }
    for (std::size_t i = 1; i < std::size(boxes); ++i) EXPECT_GT(left(boxes[i]), left(boxes[i - 1]));
}

// With no line chosen the save and the delete each say there is nothing to act on, in one box.
TEST_F(ReceiptEntryScreen, TheWeightCheckWithoutALineSaysSo)
{
    auto* w = open<KNTI02281>("KNTI02281");
    w->TxtCust_CODE->setText("0101");
    const struct {
        const char* what;
        void (KNTI02281::*press)();
        const char* box;
    } cases[] = {
        {"save", &KNTI02281::Data_Save, "에러|저장할 박스가 없습니다. "},
        {"delete", &KNTI02281::Data_del, "자료삭제|삭제할 자료가 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int from = int(dialogs.shown().size());
        (w->*c.press)();
        ASSERT_EQ(int(dialogs.shown().size()), from + 1) << "one box, no question";
        EXPECT_EQ(dialogs.shown().last().title + "|" + dialogs.shown().last().text, QString::fromUtf8(c.box));
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_YARN_SHORT"), QStringList({"0"}));
}

// The sample grid's three weights are typed: a labelled or real weight gives the shortfall, a
// typed shortfall the real weight; the column totals follow, the average waits for the next read.
// Weights of a thousand kilograms and more are shown with a thousands separator and count whole.
TEST_F(ReceiptEntryScreen, TheWeightCheckFollowsEachTypedWeight)
{
    auto* w = open<KNTI02281>("KNTI02281");
    constexpr int kBox = 10, kReal = 11, kShort = 12;
    const struct {
        int col;
        QString typed, box, real, shortKg;
        QString boxSum = "42.00";
        QString start = "21"; // both weights of both rows before the typing
    } cases[] = {
        {kReal, "20.6", "21.00", "20.60", "-0.40"},
        {kBox, "20.9", "20.90", "21.00", "0.10", "41.90"},
        {kShort, "-0.5", "21.00", "20.50", "-0.50"},
        {kReal, "1020.5", "21.00", "1,020.50", "999.50"},
        {kBox, "1000.5", "1,000.50", "21.00", "-979.50", "1021.50"},
        {kShort, "-0.5", "1,200.00", "1,199.50", "-0.50", "2400.00", "1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_EQ(w->SS1->MaxCols(), 14);
        w->SS1->setMaxRows(2);
        for (int r = 1; r <= 2; ++r) {
            w->SS1->SetText(1, r, "Y310001");
            for (int col : {kBox, kReal}) w->SS1->SetText(col, r, c.start);
            w->SS1->SetText(kShort, r, "0");
        }
        w->FltAvg_Short->setText("0.00");
        w->SS1->Col = c.col;
        w->SS1->Row = 1;
        EXPECT_FALSE(w->SS1->Lock());
        w->SS1->SetText(c.col, 1, c.typed);
        w->SS1->EditChange(c.col, 1);
        EXPECT_EQ(QStringList({w->SS1->GetText(kBox, 1), w->SS1->GetText(kReal, 1), w->SS1->GetText(kShort, 1)}),
                  QStringList({c.box, c.real, c.shortKg}));
        EXPECT_EQ(w->FLTMIDAL_SUM->Text(), c.shortKg);
        EXPECT_EQ(w->FLTBOX_SUM->Text(), c.boxSum);
        EXPECT_EQ(w->FltAvg_Short->Text(), "0.00");
    }
}

// Weights typed into the sample are the check being made: a new query or a line clicked (another,
// or the one shown) reads over them only after the question; Cancel keeps them and the line.
TEST_F(ReceiptEntryScreen, TheWeightCheckAsksBeforeReadingOverTypedWeights)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|2|20.5"});
    q->BTNRWSAVE_Click();
    typeRows(3, {"01|A-02|A2열|1|19"});
    q->BTNRWSAVE_Click();
    boxes();
    auto* w = open<KNTI02281>("KNTI02281");
    constexpr int kReal = 11;
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"a new query", [w] { w->Data_Query(); }},
        {"another line clicked", [w] { w->SS->Click(1, 2); }},
        {"the line shown clicked", [w] { w->SS->Click(1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        w->TxtCust_CODE->setText("0101");
        w->DATIPHA_DATE->setText("2031/03/14");
        w->Data_Query();
        ASSERT_EQ(w->SS->MaxRows(), 2);
        ASSERT_FALSE(w->SS1->GetText(1, 1).isEmpty());
        w->SS1->SetText(kReal, 1, "19.75");
        w->SS1->SetText(0, 1, "U");
        w->SS1->noteUserEdit(); // as typed
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_EQ(w->SS1->GetText(kReal, 1), "19.75") << "Cancel keeps the weight";
        EXPECT_EQ(w->SS->ActiveRow(), 1);
        dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
        c.go();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        EXPECT_FALSE(w->fnHasUnsavedInput());
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MK_YARN_SHORT"), QStringList({"0"}));
}

// "CO" begins COMBED and COTTON: the clerk chooses in the finder, on Enter as on leaving the cell;
// closed without a choice, the text stays as typed and is not looked up.
TEST_F(ReceiptEntryScreen, ABrandThatSeveralBeginWithIsChosenInTheFinder)
{
    chooseStyle();
    q->SS->SetActiveCell(2, 1);
    q->SS_Click(2, 1);
    q->SS1->SetText(KNTI0207::kBrand, 1, "co");
    q->SS1->SetActiveCell(KNTI0207::kBrand, 1);
    dialogs.answerFinderByCode("COTTON", "BRAND 찾기");
    int key = vbKeyReturn;
    q->SS1->KeyDown(key, 0);
    EXPECT_EQ(q->SS1->GetText(KNTI0207::kBrand, 1), "COTTON");
    const auto& shown = dialogs.shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().rows, QList<QStringList>({{"COMBED"}, {"COTTON"}}));

    q->SS1->SetText(KNTI0207::kBrand, 1, "CO");
    dialogs.answerFinder(std::nullopt, "BRAND 찾기");
    bool cancel = false;
    q->SS1->LeaveCell(KNTI0207::kBrand, 1, KNTI0207::kLot, 1, cancel);
    EXPECT_EQ(q->SS1->GetText(KNTI0207::kBrand, 1), "CO");
    // One brand beginning with the text is completed without a finder.
    q->SS1->SetText(KNTI0207::kBrand, 1, "aco");
    q->SS1->LeaveCell(KNTI0207::kBrand, 1, KNTI0207::kLot, 1, cancel);
    EXPECT_EQ(q->SS1->GetText(KNTI0207::kBrand, 1), "ACOTEX");
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join('\n').toStdString();
}

TEST_F(ReceiptEntryScreen, BlockRowsStayWithTheirLot)
{
    chooseStyle();
    typeRows(1, {"01|A-01|A열|3|20.5"});
    // Enter on the lot offers the next lot row and stays on this one.
    q->SS1->SetActiveCell(KNTI0207::kLot, 1);
    int key = vbKeyReturn;
    q->SS1->KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(q->SS1->MaxRows(), 2);
    EXPECT_EQ(q->SS1->ActiveRow(), 1);
    // Moving to the other lot with the rows unsaved asks; Cancel stays.
    q->SS1->SetActiveCell(KNTI0207::kLot, 1);
    dialogs.answerMessage(platform::ID_CANCEL, "현재 저장되지 않은 입력자료가 있습니다.");
    gridtest::clickCell(*q->SS1, KNTI0207::kLot, 2);
    EXPECT_EQ(q->SS1->ActiveRow(), 1);
    EXPECT_TRUE(q->fnHasNewBlockRows());
    q->BTNRWSAVE_Click();
    EXPECT_EQ(rows("SELECT LOT_NO, BOX_SUM FROM MK_YARN_IPHA"), QStringList({"L-77|3"}));
}

// Enter on a block cell looks the typed block name up; left empty, it offers every block of the
// warehouses in use, and the one chosen fills the row's codes.
TEST_F(ReceiptEntryScreen, EnterOnAnEmptyBlockCellOffersEveryBlock)
{
    chooseStyle();
    q->SS->SetActiveCell(2, 1);
    q->SS_Click(2, 1);
    q->SS2->SetActiveCell(KNTI0207::kBlName, 1);
    dialogs.answerFinder(1, "자료찾기");
    int key = vbKeyReturn;
    q->SS2->KeyDown(key, 0);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2) << "A-01 and A-02";
    EXPECT_EQ(q->SS2->GetText(KNTI0207::kCg, 1) + "|" + q->SS2->GetText(KNTI0207::kBl, 1) + "|" + q->SS2->GetText(KNTI0207::kBlName, 1),
              "01|A-02|A2열");
}

// Block rows filled by the block finder carry no letter of the grid: closing asks about them all
// the same, by the close box or by Exit; No lets them go.
TEST_F(ReceiptEntryScreen, ClosingWithNewBlockRowsAsks)
{
    chooseStyle();
    q->SS->SetActiveCell(2, 1);
    q->SS_Click(2, 1);
    q->SS1->SetText(KNTI0207::kBrand, 1, "ACOTEX");
    q->SS1->SetText(KNTI0207::kLot, 1, "L-77");
    q->SS2->SetActiveCell(KNTI0207::kBlName, 1);
    dialogs.answerFinder(0, "자료찾기");
    int key = vbKeyReturn;
    q->SS2->KeyDown(key, 0);
    ASSERT_TRUE(q->fnHasNewBlockRows());
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    q->subWindow()->close();
    EXPECT_EQ(fnScreenInstance("KNTI0207"), q) << "Cancel stays with the rows";
    EXPECT_TRUE(q->fnHasNewBlockRows());
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    press(BTN_EXIT);
    EXPECT_EQ(fnScreenInstance("KNTI0207"), nullptr);
    EXPECT_EQ(count("MK_IPGO_LOG"), 0);
}

// What the user types into the header is input as the block rows are. On a new receipt an
// invoice number and a truck fee typed and Alt+X ask; the header saves only with block rows, so
// the question offers to let it go or to stay. On a stored receipt a fee typed is offered to be
// saved, and Yes saves it with no second question. Neither the receipt search, which reads the
// header as its conditions, nor a click on the yarn row shown asks about the header.
TEST_F(ReceiptEntryScreen, ClosingWithHeaderInputAsks)
{
    const QString dropOnly = "저장하지 않고 버리시겠습니까?", unsaved = "저장하지 않은 입력 내용이 있습니다.";
    const auto altX = [this] {
        QTest::keyClick(q->TXTTRUCK_FEE, Qt::Key_X, Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    QTest::keyClicks(q->TXTCUST_PAPER_NO, "TEST123");
    QTest::keyClicks(q->TXTTRUCK_FEE, "5,000");
    ASSERT_TRUE(q->fnHasUnsavedInput());
    EXPECT_FALSE(static_cast<Screen*>(q)->fnCanSaveUnsaved()) << "a new receipt's header saves only with block rows";
    dialogs.answerMessage(platform::ID_CANCEL, dropOnly);
    altX();
    ASSERT_EQ(fnScreenInstance("KNTI0207"), q) << "Cancel stays with the header as typed";
    EXPECT_EQ(q->TXTCUST_PAPER_NO->Text(), "TEST123");
    EXPECT_EQ(q->TXTTRUCK_FEE->Value(), 5000.0);
    dialogs.answerFinder(std::nullopt, "자료찾기");
    q->BTNOPEN_Click();
    q->SS_Click(2, 1);
    q->SS_Click(2, 1);
    EXPECT_EQ(dialogs.shown().size(), 2) << "the question and the search's finder only";
    dialogs.answerMessage(platform::ID_OK, dropOnly);
    altX();
    EXPECT_EQ(fnScreenInstance("KNTI0207"), nullptr) << "OK lets the header go";
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN"), 0);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    q = static_cast<KNTI0207*>(fnScreenLoad("KNTI0207"));
    ASSERT_TRUE(q);
    q->SetFocus();
    chooseStyle();
    typeRows(1, {"01|A-01|A열|2|20"});
    q->BTNRWSAVE_Click();
    ASSERT_EQ(q->msMode, "조회");
    boxes();
    q->TXTTRUCK_FEE->selectAll();
    QTest::keyClicks(q->TXTTRUCK_FEE, "5,000");
    EXPECT_TRUE(static_cast<Screen*>(q)->fnCanSaveUnsaved()) << "a stored receipt's fee saves by itself";
    const qsizetype asked = dialogs.shown().size();
    dialogs.answerMessage(platform::ID_YES, unsaved);
    altX();
    EXPECT_EQ(fnScreenInstance("KNTI0207"), nullptr) << "saved, the screen closes";
    EXPECT_EQ(dialogs.shown().size(), asked + 2) << "the question and the saved box only";
    EXPECT_EQ(rows("SELECT TRUCK_FEE FROM MK_YARN_IPHA_MAIN"), QStringList{"5000"});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The work-kind and vehicle lists show their names without the blanks a name was stored with at
// its end, as the codes beside them are.
TEST_F(ReceiptEntryScreen, TheWorkKindAndVehicleNamesShowWithoutEdgeBlanks)
{
    ASSERT_TRUE(exec("UPDATE TCF011 SET CLASS_NAME = CLASS_NAME || '  ' WHERE UPMUGU_CODE = '30' AND BULRU_CODE IN ('15', '25')"));
    // Opened again, so that its lists are filled from the names as now stored.
    q->Unload();
    auto* r = static_cast<KNTI0207*>(fnScreenLoad("KNTI0207"));
    ASSERT_TRUE(r);
    const struct {
        ComboBox* names;
        QStringList want;
    } cases[] = {{r->CBOORDER_GUBUN_NAME, {"본작업", "샘플"}}, {r->CBOTRUCK_NAME, {"1톤 트럭", "5톤 트럭"}}};
    for (const auto& c : cases) {
        QStringList shown;
        for (int i = 0; i < c.names->ListCount(); ++i) shown << c.names->itemText(i);
        EXPECT_EQ(shown, c.want) << c.names->objectName().toStdString();
    }
}

} // namespace
