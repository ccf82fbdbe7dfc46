// The yarn screens' queries and loads under the hourglass: from the emptied grid to the last row
// written (seen at every change of the grid), the normal pointer again after them.
#include <functional>

#include <QLabel>

#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "db/db_session.h"
#include "fabric/pointer_probe.h"
#include "gridtools/grid_test_support.h"
#include "db/registry.h"
#include "masters/masters_fixture.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "pointer_at_boxes.h"
#include "yarn/conversions/KNTI0216_1.h"
#include "yarn/issues/KNTI0211.h"
#include "yarn/pointer_watch.h"
#include "yarn/processing/KNTI0014.h"
#include "yarn/processing/KNTI0230.h"
#include "yarn/processing/KNTI0237.h"
#include "yarn/processing/processing.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/subcontract/KNTI0209.h"
#include "yarn/subcontract/KNTI0223.h"
#include "yarn/receipts/KNTI0222.h"
#include "yarn/subcontract/subcon_procedures.h"

namespace {

// Opens yarn screens through the masters fixture, drives their queries, row clicks and saves, and
// samples the pointer or the wait panel while the work is still running, because neither leaves a
// trace once the call has returned. Each test walks a table of cases whose functions prepare, run
// or break one screen. Grid signals, a probe on the table writes and BusyNotingDialogs supply the
// samples. The observers have to be in place before the query or save starts, and each case closes
// its screen with Data_Exit before the next one opens.
class WaitFeedback : public masterstest::MastersTest {};

TEST_F(WaitFeedback, QueriesFillTheirGridsUnderTheHourglass)
{
    const struct {
        const char* screen;
        std::function<void(Screen*)> run; // none: the toolbar's query
        // Cases that leave this out watch "SS"; KNTI0211 names "SS1", because its click reads the
        // order from SS and fills other grids.
        const char* grid = "SS";
    } cases[] = {
        {"KNTI0222", {}},
        {"KNTI0208", [](Screen* s) { static_cast<KNTI0208*>(s)->sbSS_StockQuery(); }},
        {"KNTI0235", {}},
        {"KNTI0211",
         [](Screen* s) {
             auto* q = static_cast<KNTI0211*>(s);
             // The machine has to stand in row 1 before the click handler is called for that row.
             q->SS->SetText(1, 1, "M001"); // a day order's machine: the click loads its four grids
             q->sbOrderClick(1);
         },
         "SS1"},
        {"KNTI0221", {}},
        {"KNTI0209", [](Screen* s) { static_cast<KNTI0209*>(s)->sbStockQuery(); }},
        {"KNTI0232", {}},
        {"KNTI0233", {}},
        {"KNTQ0218", {}},
        {"KNTI0223", {}},
        {"KNTI0214_1", {}},
        {"KNTI0216_1", {}},
        {"KNTI0230", [](Screen* s) { static_cast<KNTI0230*>(s)->sbStockQuery(); }},
        {"KNTI0014", {}},
        {"KNTI0237", {}},
        {"KNTI0236", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = open<Screen>(c.screen);
        ASSERT_NE(s, nullptr);
        auto* grid = s->findChild<Spread*>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        {
            // Built before the query starts and read while still in scope, so it covers the
            // changes made by this run and not those made while the screen opened.
            yarntest::PointerWhileFilled watch(*grid);
            if (c.run)
                c.run(s);
            else
                press(BTN_QUERY);
            // Compared with a filled optional, so an empty result fails just as false does: a
            // query that gave the watch nothing to see does not pass.
            EXPECT_EQ(watch.waited(), std::optional<bool>(true));
        }
        // Qt keeps override cursors on a stack and returns null only when it is empty, so one
        // hourglass set without its restore fails here.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

// Scripted dialogs noting with each box whether the hourglass or the wait panel stood over it.
class BusyNotingDialogs : public platform::ScopedScriptedDialogs {
public:
    // Without a panel only the pointer decides whether a box counts as busy.
    explicit BusyNotingDialogs(const QWidget* panel = nullptr) : panel_(panel) { setAnswerOkBoxes(true); }
    QStringList boxes; // "title (busy)" where the pointer or the panel showed

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        // Sampled before the base class answers the box, so it is the state at the moment the box
        // opens. isVisibleTo asks whether the panel would show inside its window, which holds even
        // if the window itself is not on screen.
        const bool busy = QApplication::overrideCursor() || (panel_ && panel_->isVisibleTo(panel_->window()));
        boxes << title + (busy ? " (busy)" : "");
        return ScopedScriptedDialogs::showMessage(text, flags, title);
    }

private:
    // Not owned; the panel has to outlive these dialogs.
    const QWidget* panel_;
};

// The queries with a wait panel: hidden until the statement is sent, shown while the grid is
// filled, hidden after; when the statement fails, gone before the failure's box.
TEST_F(WaitFeedback, WaitPanelsShowOnlyWhileTheQueryRuns)
{
    const struct {
        const char* screen;
        const char* panel;
        // breakIt runs once the screen is open, just before the query, and mend right after it.
        // The two table drops have nothing to mend, as the failing pass is their screen's last.
        std::function<void()> breakIt, mend;
    } cases[] = {
        {"KNTQ0218", "xPanel3",
         [] {
             // Registering under the same name puts a throwing procedure in place of the real one.
             // The registry is shared by the whole process, so mend registers the real procedures
             // again for whatever runs next.
             db::Registry::instance().addProcedure("KNTQ0218_form", [](db::ProcedureContext&) -> void {
                 throw std::runtime_error("the server is gone");
             });
         },
         [] { yarn::registerSubconProcedures(db::Registry::instance()); }},
        {"KNTI0014", "xPanel4", [this] { ASSERT_TRUE(exec("DROP TABLE MK_BOX_SALE")); }, [] {}},
        {"KNTI0237", "xPanel4", [this] { ASSERT_TRUE(exec("DROP TABLE MK_HS_YARN_SUB")); }, [] {}},
    };
    gfrmMain->show();
    for (const auto& c : cases) {
        // The listing pass comes first, while the table or procedure it needs is still intact.
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(c.screen) + (fails ? " failing" : " listing"));
            // Opened again for the failure, its rights already granted.
            Screen* s = fails ? fnScreenLoad(c.screen) : open<Screen>(c.screen);
            ASSERT_NE(s, nullptr);
            s->SetFocus();
            auto* panel = s->findChild<QWidget*>(QLatin1String(c.panel));
            ASSERT_NE(panel, nullptr);
            EXPECT_FALSE(panel->isVisibleTo(s));
            QStringList texts;
            for (const QLabel* l : panel->findChildren<QLabel*>()) texts << l->text();
            // QStringList::contains compares whole strings, so each sentence has to be the full
            // text of a label of its own.
            EXPECT_TRUE(texts.contains("조회중입니다.") && texts.contains("잠시만 기다려 주십시오.")) << texts.join('|').toStdString();
            std::optional<bool> shownWhileFilled;
            auto* grid = s->findChild<Spread*>(QStringLiteral("SS"));
            ASSERT_NE(grid, nullptr);
            // The signals come from the model behind the grid's view, so the view has to be
            // reached first.
            QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(grid->cellView())->model();
            // Starts empty and can only fall: changes seen with the panel shown, hidden, shown
            // give true, false, false. With no change at all it stays empty, which also fails the
            // check for true below.
            const auto seen = [&] { shownWhileFilled = shownWhileFilled.value_or(true) && panel->isVisibleTo(s); };
            // The lambda holds references to locals of this pass and the connections have no
            // context object, so they are kept here to be cut by hand before those locals go.
            const QMetaObject::Connection watch[] = {QObject::connect(model, &QAbstractItemModel::dataChanged, seen),
                                                     QObject::connect(model, &QAbstractItemModel::rowsInserted, seen),
                                                     QObject::connect(model, &QAbstractItemModel::modelReset, seen)};
            if (fails) c.breakIt();
            {
                BusyNotingDialogs noting(panel);
                press(BTN_QUERY);
                // Asserted rather than expected, because the next line reads the first entry. A
                // listing must open no box at all.
                ASSERT_EQ(noting.boxes.size(), fails ? 1 : 0) << noting.boxes.join(", ").toStdString();
                if (fails) { EXPECT_FALSE(noting.boxes[0].endsWith(" (busy)")) << "the failure's box without the panel and the hourglass"; }
            }
            for (const QMetaObject::Connection& w : watch) QObject::disconnect(w);
            if (fails) c.mend();
            // Checked for the listing only; a failing query may never touch the grid and would
            // leave the value empty.
            if (!fails) { EXPECT_EQ(shownWhileFilled, std::optional<bool>(true)); }
            EXPECT_FALSE(panel->isVisibleTo(s));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            s->Data_Exit();
        }
    }
}

// The corrections' saves under the hourglass from the answer to the last write (seen from inside
// the writes), the normal pointer again before the box that tells how the save ended.
TEST_F(WaitFeedback, CorrectionSavesWriteUnderTheHourglass)
{
    platform::Settings::setOverride("system/superuser", "TESTER"); // the rows' past dates stay open
    const struct {
        const char* screen;
        // Also the table the probe listens to, so it must be one that the save really writes.
        const char* written; // the table the save updates
        std::function<void(Screen*)> mark; // after the query: the correction typed or ticked
        std::function<void(BusyNotingDialogs&)> answerYes;
        // Two saves end with a "saved" title; KNTI0216_1 ends with "deleted", since its ticked row
        // is a deletion.
        const char* doneTitle;
        // Called without a check, so a case that left it out would throw std::bad_function_call.
        std::function<void()> stored = {};
    } cases[] = {
        {"KNTI0014", "MK_BOX_SALE",
         [](Screen* s) {
             auto* q = static_cast<KNTI0014*>(s);
             q->SS->SetText(KNTI0014::kKg, 1, "12.5");
             // Setting the text from code stands in for typing, so the handler for a typed weight
             // is called by hand. 12.5 differs from the stored 10, which gives the save something
             // to write.
             q->SS_WeightTyped(1);
         },
         [](BusyNotingDialogs& d) { d.answerMessage(platform::ID_YES); }, "저장완료",
         [this] {
             // The amounts agree with each other: 10 kg at 8000 is 80000, and the VAT is a tenth
             // of that, 8000.
             ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                              "('2031/03/10', '2031031001', 10, 8000, 80000, 8000)"));
         }},
        {"KNTI0237", "MK_HS_YARN_SUB",
         [](Screen* s) {
             auto* q = static_cast<KNTI0237*>(s);
             // The customer is set before the query, and matches the one on the slip stored below.
             q->TxtCom_Code->setText("0101");
             q->Data_Query();
             // The stored slip took 3 boxes, so a count of 1 is a real correction.
             q->SS->SetText(KNTI0237::kCount, 1, "1");
             q->SS_CountTyped(1);
         },
         [](BusyNotingDialogs& d) { d.answerMessage(platform::ID_YES); }, "저장완료",
         [this] {
             ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '01', '원사판매')"));
             // Three boxes in stock, barcodes ending 0001 to 0003, to cover the three that the
             // slip takes.
             for (int n = 1; n <= 3; ++n)
                 ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                          "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES "
                                          "('20310301001-000%1', '1', 1, '01', 'A-01', '3103000100', '3103000001', '0101', '10001', 1, "
                                          "'0201', '0301', 'L-1', 'B', 20.5, '2031/03/01')")
                                      .arg(n)));
             db::DbSession session(gobjConnHolder->Connection());
             yarn::Slip slip{"", "2031/03/10", "01", "0401", "0", "0", "", "", {}};
             // Customer, order, line, yarn, lot, block and the 20.5 kg weight repeat the stock
             // rows above, so that the slip finds its boxes.
             slip.rows.push_back({{"0101", "3103000001", "1", "10001", "L-1", "01", "A-01", "20.5"}, "0201", "0301", "B", 3, "3"});
             // The slip is stored through the program's own save instead of plain inserts, so the
             // screen corrects rows as that save leaves them.
             const auto saved = yarn::fnSaveProcessingSlip(session, slip, "TESTER");
             ASSERT_TRUE(saved.ok) << saved.message.toStdString();
         }},
        {"KNTI0216_1", "MK_BLOCKSTATUS",
         [](Screen* s) {
             auto* q = static_cast<KNTI0216_1*>(s);
             // The same day as the stored conversion's CHANGE_DATE, set before the query so that
             // row 1 is there to tick.
             q->TXTCHANGE_DATE->setText("2031/03/10");
             q->Data_Query();
             q->SS_Click(KNTI0216_1::kTick, 1);
         },
         [](BusyNotingDialogs& d) { answerBox(d, kAnswerYes); }, "삭제하였습니다.",
         [this] {
             // The box's current block, B-02, is the one the conversion below moved it to from
             // A-01.
             ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES ('20310301001-0001', '01', 'B-02', 20.5)"));
             ASSERT_TRUE(exec("INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, P_CG_CODE, P_BL_CODE, C_CG_CODE, C_BL_CODE, YARN_KG) "
                              "VALUES ('20310301001-0001', '2031/03/10', '01', 'A-01', '01', 'B-02', 20.5)"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.stored();
        Screen* s = open<Screen>(c.screen);
        ASSERT_NE(s, nullptr);
        // Only screens with this box get an earlier start date, so that rows of 2031/03/10 fall
        // after it. The cast is unchecked and relies on the name belonging to a dDate.
        if (auto* from = s->findChild<QWidget*>(QStringLiteral("cFromDate"))) static_cast<dDate*>(from)->setText("2031/03/01");
        // KNTI0014's mark types straight into row 1 and needs it loaded; the other two run the
        // query themselves after setting their filter.
        if (std::string(c.screen) == "KNTI0014") s->Data_Query();
        c.mark(s);
        {
            BusyNotingDialogs noting;
            // The yes is scripted before the save, which asks its question from inside Data_Save.
            c.answerYes(noting);
            fabrictest::PointerProbe probe;
            probe.onWrite(c.written);
            s->Data_Save();
            // The list must hold exactly this one entry, so a write seen under any other pointer
            // fails. Where the probe is not active, only the closing box is checked.
            if (probe.active()) { EXPECT_EQ(probe.seen(), QStringList({"hourglass"})); }
            // Matches the bare title: a box opened under the hourglass would be noted as "저장완료
            // (busy)" and not be found.
            EXPECT_TRUE(noting.boxes.contains(QString::fromUtf8(c.doneTitle))) << noting.boxes.join(", ").toStdString();
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        s->Data_Exit();
    }
}

// A read that fails under the hourglass: the database's words in a box with the normal pointer,
// and the normal pointer after it.
TEST_F(WaitFeedback, AFailedReadsBoxStandsWithoutTheHourglass)
{
    const struct {
        const char* screen;
        const char* dropped; // the table the read needs
        std::function<void(Screen*)> run; // none: the toolbar's query
    } cases[] = {
        {"KNTI0222", "MK_IPGO_LOG", {}},
        {"KNTI0223", "MK_CHULGO_LOG",
         [](Screen* s) {
             auto* q = static_cast<KNTI0223*>(s);
             q->SS->SetText(1, 1, "0101"); // a listed re-receipt: a click loads its boxes
             q->sbRowShown(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = open<Screen>(c.screen);
        ASSERT_NE(s, nullptr);
        // Dropped after the screen has opened, so that the failure comes from the read under test
        // and not from opening.
        ASSERT_TRUE(exec(QString("DROP TABLE %1").arg(c.dropped)));
        {
            BusyNotingDialogs noting;
            if (c.run)
                c.run(s);
            else
                press(BTN_QUERY);
            ASSERT_EQ(noting.boxes.size(), 1) << noting.boxes.join(", ").toStdString();
            // Equality also rules out the " (busy)" ending, so this one check covers both the
            // title and the pointer.
            EXPECT_EQ(noting.boxes[0], gsMsgTitle()) << "the database's words, without the hourglass";
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        s->Data_Exit();
    }
}

} // namespace
