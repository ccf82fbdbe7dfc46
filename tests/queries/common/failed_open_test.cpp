// The query screens whose statement cannot be opened, one case a screen over its own data: the
// first query shows its rows, then the database refuses the statement (its table gone, or the
// procedure failing), and the same query again shows one error box (the standard title and, where
// the case names it, the database's text) while the screen stays open with its grid, its
// conditions and its captions as they were. The wait of each: the hourglass over the program and
// the wait panel where the screen has them, while the query runs, gone when it ends, before the
// error box and after it; the screens without them show neither.
#include <QApplication>
#include <QTimer>
#include <optional>
#include <vector>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "db/registry.h"
#include "queries/common/query_frame.h"
#include "queries/fabric/customer_requirement.h"
#include "queries/fabric/machine_roll_fixture.h"
#include "queries/fabric/machine_rolls.h"
#include "queries/fabric/shipment_fixture.h"
#include "queries/orders/order_requirement.h"
#include "queries/orders/order_requirement_fixture.h"
#include "queries/production/grouped_fixture.h"
#include "queries/production/production_detail.h"
#include "queries/production/production_detail_fixture.h"
#include "queries/yarn/issues/floor_return_fixture.h"
#include "queries/yarn/issues/issue_list_fixture.h"
#include "queries/yarn/issues/issue_return_fixture.h"
#include "queries/yarn/receipts/receipt_fixture.h"
#include "queries/yarn/receipts/return_list_fixture.h"
#include "queries/wait_probe.h"

namespace {

struct FailedOpenCase;
using FailedOpenRun = void (*)(const FailedOpenCase&);
using NamedTexts = std::vector<std::pair<const char*, const char*>>;

struct FailedOpenCase {
    const char* screen;
    FailedOpenRun over;          // the case run over the screen's data
    // Boxes by name and their texts before the first query: "1" sets an option, a list takes the
    // item at the number.
    NamedTexts conditions;
    int rows = 0;                // the grid's rows after it (0: more than one)
    std::vector<const char*> failure = {}; // the statements that take the statement's table away
    const char* procedure = nullptr;        // or the procedure that fails instead
    NamedTexts changed = {};     // boxes changed between the two queries
    std::vector<const char*> kept = {};     // captions that stay as the first query left them
    const char* box = nullptr;   // "title|text" of the box where it is the screen's own
    const char* text = nullptr;  // what the standard box says of the failure
    const char* mode = nullptr;  // the mode word after the failure, where the screen keeps one
    void (*restore)(db::Registry&) = nullptr; // the procedures put back
    bool hourglass = false;      // the query shows the hourglass while it runs
    const char* panel = nullptr; // and this wait panel
};

using queriestest::BoxWaitProbe;
using queriestest::fnWaitSeen;
using queriestest::WaitSeen;

// One case over the data fixture `Data`, run as its own test would be: set up, the case, and the
// check that every box shown was expected (the error box is the case's point).
template <class Data>
class FailedOpenOver : public Data {
public:
    void TestBody() override {}
    void go(const FailedOpenCase& c)
    {
        // Every case runs, also after an earlier one failed: a set-up that failed fails the case's
        // first step.
        this->SetUp();
        body(c);
        if (c.restore) c.restore(db::Registry::instance());
        EXPECT_TRUE(this->dialogs.clean()) << this->dialogs.problems().toStdString();
    }

private:
    static void put(QWidget* screen, const char* name, const char* text)
    {
        QWidget* w = screen->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        if (auto* o = qobject_cast<OptionButton*>(w)) o->setValue(QString::fromLatin1(text) == "1");
        else if (auto* d = qobject_cast<dDate*>(w)) d->setText(QString::fromUtf8(text));
        else if (auto* l = qobject_cast<ComboBox*>(w)) l->setListIndex(QString::fromLatin1(text).toInt());
        else qobject_cast<cText*>(w)->setText(QString::fromUtf8(text));
    }
    static QString shown(QWidget* screen, const char* name)
    {
        QWidget* w = screen->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* l = qobject_cast<Label*>(w)) return l->Caption();
        if (auto* d = qobject_cast<dDate*>(w)) return d->Text();
        if (auto* t = qobject_cast<cText*>(w)) return t->Text();
        if (auto* o = qobject_cast<OptionButton*>(w)) return o->Value() ? "1" : "0";
        return QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
    }
    static QStringList cells(fpSpread& grid)
    {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QStringList f;
            for (int c = 1; c <= grid.MaxCols(); ++c) f << grid.GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    // The conditions and captions the screen shows, by name.
    static QStringList standing(QWidget* screen, const FailedOpenCase& c)
    {
        QStringList out;
        for (const auto& [name, text] : c.conditions) out << QString::fromLatin1(name) + "=" + shown(screen, name);
        for (const auto& [name, text] : c.changed) out << QString::fromLatin1(name) + "=" + shown(screen, name);
        for (const char* name : c.kept) out << QString::fromLatin1(name) + "=" + shown(screen, name);
        return out;
    }
    void body(const FailedOpenCase& c)
    {
        auto* s = dynamic_cast<queries::QueryFrame*>(this->template open<Screen>(QString::fromLatin1(c.screen)));
        ASSERT_NE(s, nullptr);
        for (const auto& [name, text] : c.conditions) put(s, name, text);
        // What the screen shows when it first lets the window system run during the query (a
        // screen with a wait does so once it shows it, before its statement is sent).
        std::optional<WaitSeen> during;
        bool querying = true;
        QTimer::singleShot(0, s, [&] {
            if (querying) during = fnWaitSeen(s, c.panel);
        });
        this->press(BTN_QUERY);
        querying = false;
        QApplication::processEvents();
        const WaitSeen none;
        if (c.hourglass || c.panel) EXPECT_EQ(during, (std::optional<WaitSeen>(WaitSeen{c.hourglass, c.panel != nullptr, false})));
        else EXPECT_TRUE(!during || *during == none) << *during;
        EXPECT_EQ(fnWaitSeen(s, c.panel), none) << "after the query";
        if (c.rows) ASSERT_EQ(s->SS->MaxRows(), c.rows);
        else ASSERT_GT(s->SS->MaxRows(), 1);
        const QStringList grid = cells(*s->SS);
        if (c.procedure)
            db::Registry::instance().addProcedure(c.procedure,
                                                  [](db::ProcedureContext&) { throw db::ProcedureError("the server is gone"); });
        for (const char* sql : c.failure) ASSERT_TRUE(this->exec(QString::fromLatin1(sql))) << sql;
        this->boxes();
        for (const auto& [name, text] : c.changed) put(s, name, text);
        const QStringList before = standing(s, c);
        {
            BoxWaitProbe probe(s, c.panel);
            this->press(BTN_QUERY);
            ASSERT_EQ(probe.seen.size(), 1u);
            EXPECT_EQ(probe.seen[0], none) << "the wait ends before the error box";
        }
        const QStringList boxes = this->boxes();
        ASSERT_EQ(boxes.size(), 1);
        // A box of its own: its title and fixed words, then the database's reason.
        if (c.box) {
            const QString words = QString::fromUtf8(c.box) + QStringLiteral("\r\n\r\n");
            EXPECT_TRUE(boxes[0].startsWith(words)) << boxes[0].toStdString();
            EXPECT_GT(boxes[0].trimmed().size(), words.trimmed().size()) << "no reason given";
        }
        else EXPECT_TRUE(boxes[0].startsWith(gsMsgTitle() + "|")) << boxes[0].toStdString();
        if (c.text) { EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(c.text), Qt::CaseInsensitive)) << boxes[0].toStdString(); }
        EXPECT_FALSE(s->isUnloading());
        EXPECT_TRUE(s->isLoaded());
        EXPECT_EQ(fnScreenInstance(QString::fromLatin1(c.screen)), s) << "the screen stays open";
        EXPECT_EQ(cells(*s->SS), grid);
        EXPECT_EQ(standing(s, c), before);
        if (s->waitPanel) { EXPECT_FALSE(s->waitPanel->isVisible()); }
        EXPECT_EQ(fnWaitSeen(s, c.panel), none) << "after the failed query";
        EXPECT_EQ(s->cursor().shape(), Qt::ArrowCursor);
        if (c.mode) { EXPECT_EQ(s->msMode, QString::fromUtf8(c.mode)); }
    }
};

template <class Data>
void failedOpenOver(const FailedOpenCase& c)
{
    FailedOpenOver<Data> t;
    t.go(c);
}

TEST(QueryScreensFailedOpen, TheBoxAndTheScreenAsItWas)
{
    using namespace queriestest;
    const FailedOpenCase cases[] = {
        {.screen = "KNTQ0113", .over = &failedOpenOver<OrderRounds>,
         .conditions = {{"cFromDate", "2031/03/01"}, {"cToDate", "2031/03/31"}}, .failure = {"DROP TABLE MK_WS_PATTERN_SUB"},
         .kept = {"lblSUM_2"}, .restore = &queries::registerOrderRequirementProcedures, .hourglass = true, .panel = "xPanel3"},
        {.screen = "KNTQ0103", .over = &failedOpenOver<fabrictest::MachineRollData>, .conditions = {{"NOWDate", "2031/03/10"}},
         .procedure = "KNTQ0103", .text = "the server is gone", .restore = &queries::registerCustomerRequirementProcedures},
        {.screen = "KNTQ03051", .over = &failedOpenOver<fabrictest::MachineRollData>,
         .conditions = {{"NOWDate", "2031/03/10"}, {"NOWDate1", "2031/03/12"}}, .procedure = "KNTQ03051",
         .text = "the server is gone", .restore = &queries::registerMachineRollProcedures, .hourglass = true},
        {.screen = "KNTQ0305", .over = &failedOpenOver<ProductionRolls>,
         .conditions = {{"NOWDate", "2031/03/01"}, {"NOWDate1", "2031/03/31"}}, .procedure = "KNTQ0305",
         .text = "the server is gone", .restore = &queries::registerProductionDetailProcedures},
        // The supply-chain view reads the receipt lines; without it the table may go.
        {.screen = "KNTQ0201", .over = &failedOpenOver<ReturnsAndReceipts>,
         .conditions = {{"cFromDate", "2031/03/05"}, {"cToDate", "2031/03/05"}, {"OPTA", "1"}}, .rows = 5,
         .failure = {"DROP VIEW vina_cust_view", "DROP TABLE MK_YARN_IPHA"}},
        {.screen = "KNTQ0201_2", .over = &failedOpenOver<Receipts>,
         .conditions = {{"cFromDate", "2024/01/01"}, {"cToDate", "2024/01/31"}}, .failure = {"DROP TABLE MK_CHANGGO"},
         .hourglass = true, .panel = "xPanel3"},
        {.screen = "KNTQ0202", .over = &failedOpenOver<ReturnsAndReceipts>,
         .conditions = {{"cFromDate", "2031/03/01"}, {"cToDate", "2031/03/31"}}, .rows = 16,
         .failure = {"DROP TABLE MK_BANSONG_SUB"}, .hourglass = true, .panel = "xPanel3"},
        // Customer "0002": R1's two box groups and R3; a lot typed after them stays.
        {.screen = "KNTQ0210", .over = &failedOpenOver<FloorReturns>,
         .conditions = {{"cFromDate", "2031/03/01"}, {"cToDate", "2031/03/31"}}, .rows = 3,
         .failure = {"DROP TABLE MK_JANSA_CONTENT"}, .changed = {{"TXTLOT_NO", "L-1"}}},
        {.screen = "KNTQ0210_2", .over = &failedOpenOver<IssueReturns>,
         .conditions = {{"cFromDate", "2031/03/01"}, {"cToDate", "2031/03/31"}, {"TxtCom_Code", ""}}, .rows = 11,
         .failure = {"DROP TABLE MK_JANSA_CONTENT"}, .box = "조회실패|조회중 에러가 발생하여 실행하지 못했습니다. ", .hourglass = true,
         .panel = "xPanel4"},
        {.screen = "KNTQ0211", .over = &failedOpenOver<IssueLines>,
         .conditions = {{"cFromDate", "2031/03/01"}, {"cToDate", "2031/03/31"}}, .failure = {"DROP TABLE MK_YI_CONTENT"},
         .kept = {"lblSUM_2"}, .hourglass = true, .panel = "xPanel3"},
        {.screen = "KNTQ0308_1", .over = &failedOpenOver<GroupedProductionData>,
         .conditions = {{"FROMDATE", "2026/06/01"}, {"TODATE", "2026/06/30"}, {"CBOGUBUN_0", "1"}, {"OPTR_2", "1"}},
         .failure = {"DROP TABLE MK_DAYMAKE_MAIN"}, .mode = "추가", .hourglass = true},
        {.screen = "KNTQ0308_2", .over = &failedOpenOver<GroupedProductionData>,
         .conditions = {{"FROMDATE", "2026/06/01"}, {"TODATE", "2026/07/31"}, {"CBOGUBUN_0", "1"}, {"OPTR_2", "1"}},
         .failure = {"DROP TABLE MK_PROD_IPHA"}, .mode = "추가", .hourglass = true},
        // The supply-chain view reads the shipment lots; without it the table may go.
        {.screen = "KNTQ0308", .over = &failedOpenOver<ShipmentData>,
         .conditions = {{"FROMDATE", "2026/06/01"}, {"TODATE", "2026/06/30"}, {"CBOGUBUN_0", "1"}, {"OPTR_2", "1"}},
         .failure = {"DROP VIEW vina_cust_view", "DROP TABLE MK_CHULHA_LOT"}, .mode = "추가", .hourglass = true},
    };
    for (const FailedOpenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        c.over(c);
    }
}

} // namespace
