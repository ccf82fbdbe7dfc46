// The yarn screens' queries and loads under the hourglass: from the emptied grid to the last row
// written (seen at every change of the grid), the normal pointer again after them.
#include <functional>

#include <QLabel>

#include "app/screen_registry.h"
#include "controls/grid/spread.h"
#include "db/registry.h"
#include "masters/masters_fixture.h"
#include "platform/scripted_dialogs.h"
#include "pointer_at_boxes.h"
#include "yarn/issues/KNTI0211.h"
#include "yarn/pointer_watch.h"
#include "yarn/processing/KNTI0230.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/subcontract/KNTI0209.h"
#include "yarn/subcontract/KNTI0223.h"
#include "yarn/subcontract/subcon_procedures.h"

namespace {

class WaitFeedback : public masterstest::MastersTest {};

TEST_F(WaitFeedback, QueriesFillTheirGridsUnderTheHourglass)
{
    const struct {
        const char* screen;
        std::function<void(Screen*)> run; // none: the toolbar's query
        const char* grid = "SS";
    } cases[] = {
        {"KNTI0222", {}},
        {"KNTI0208", [](Screen* s) { static_cast<KNTI0208*>(s)->sbSS_StockQuery(); }},
        {"KNTI0235", {}},
        {"KNTI0211",
         [](Screen* s) {
             auto* q = static_cast<KNTI0211*>(s);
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
            yarntest::PointerWhileFilled watch(*grid);
            if (c.run)
                c.run(s);
            else
                press(BTN_QUERY);
            EXPECT_EQ(watch.waited(), std::optional<bool>(true));
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

// Scripted dialogs noting with each box whether the hourglass or the wait panel stood over it.
class BusyNotingDialogs : public platform::ScopedScriptedDialogs {
public:
    explicit BusyNotingDialogs(const QWidget* panel) : panel_(panel) { setAnswerOkBoxes(true); }
    QStringList boxes; // "title (busy)" where the pointer or the panel showed

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        const bool busy = QApplication::overrideCursor() || panel_->isVisibleTo(panel_->window());
        boxes << title + (busy ? " (busy)" : "");
        return ScopedScriptedDialogs::showMessage(text, flags, title);
    }

private:
    const QWidget* panel_;
};

// The queries with a wait panel: hidden until the statement is sent, shown while the grid is
// filled, hidden after; when the statement fails, gone before the failure's box.
TEST_F(WaitFeedback, WaitPanelsShowOnlyWhileTheQueryRuns)
{
    const struct {
        const char* screen;
        const char* panel;
        std::function<void()> breakIt, mend;
    } cases[] = {
        {"KNTQ0218", "xPanel3",
         [] {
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
            EXPECT_TRUE(texts.contains("조회중입니다.") && texts.contains("잠시만 기다려 주십시오.")) << texts.join('|').toStdString();
            std::optional<bool> shownWhileFilled;
            auto* grid = s->findChild<Spread*>(QStringLiteral("SS"));
            ASSERT_NE(grid, nullptr);
            QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(grid->cellView())->model();
            const auto seen = [&] { shownWhileFilled = shownWhileFilled.value_or(true) && panel->isVisibleTo(s); };
            const QMetaObject::Connection watch[] = {QObject::connect(model, &QAbstractItemModel::dataChanged, seen),
                                                     QObject::connect(model, &QAbstractItemModel::rowsInserted, seen),
                                                     QObject::connect(model, &QAbstractItemModel::modelReset, seen)};
            if (fails) c.breakIt();
            {
                BusyNotingDialogs noting(panel);
                press(BTN_QUERY);
                ASSERT_EQ(noting.boxes.size(), fails ? 1 : 0) << noting.boxes.join(", ").toStdString();
                if (fails) { EXPECT_FALSE(noting.boxes[0].endsWith(" (busy)")) << "the failure's box without the panel and the hourglass"; }
            }
            for (const QMetaObject::Connection& w : watch) QObject::disconnect(w);
            if (fails) c.mend();
            if (!fails) { EXPECT_EQ(shownWhileFilled, std::optional<bool>(true)); }
            EXPECT_FALSE(panel->isVisibleTo(s));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            s->Data_Exit();
        }
    }
}

} // namespace
