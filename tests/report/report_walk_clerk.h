#pragma once
// For the walk of reports/ (report_walk_test.cpp): what a clerk sets on a screen before a button
// opens the report the defaults do not lead to, as steps of one kind (WalkStep) and the one runner
// that takes them (sbWalkSteps). The walk presses each button on the panel's defaults and its
// short choices; a kind picked from a long list, a section, an item, a worker, a sample receipt or
// a customer's headquarters are what a clerk chooses first, screen by screen: the table here
// (fnWalkClerkTable) names the controls by their object names and what is set, in order.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "app/screen.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/line_box.h"
#include "controls/buttons.h"
#include "controls/control_events.h"
#include "controls/keycodes.h"
#include "gridtools/progress_box.h"
#include "platform/scripted_dialogs.h"

// The controls a step sets, in order, by their object names: an option button chosen (any text);
// a check box "0" or "1"; a list's entry "#n", "=text" (the entry of that text), "@n" (the entry
// carrying the code n, as a unit list carries it), "+" (its first entry with a text) or "*" (each
// entry in turn, one round of presses each, at most one "*" a step); a text typed, or "<Enter>"
// pressed in the box (its look-up runs as it does for the clerk); a button clicked (any text).
using WalkSet = std::vector<std::pair<QString, QString>>;

// A step's buttons, as the entries name them; one or several.
struct WalkButtons : QStringList {
    WalkButtons(const char* one) : QStringList{QString::fromUtf8(one)} {}
    WalkButtons(const QString& one) : QStringList{one} {}
    WalkButtons(std::initializer_list<QString> many) : QStringList(many) {}
};

// How a step's buttons are pressed once its controls are set.
enum class WalkPress {
    AsItStands,          // each once on the panel as the step left it ("Data_Print…": the toolbar's print after a query)
    ThroughChoices,      // through the panel's choices and their combinations, as on its defaults
    ThroughOtherChoices, // the same, the lists the step set kept as it set them
};

// What a clerk sets on a screen before some of its buttons, for the reports the panel's defaults
// and their single choices do not reach.
struct WalkStep {
    QString screen;
    WalkButtons buttons;
    WalkSet set;
    // its request is the one its report renders with, before the walk's own for the same report
    // (whose defaults read no row where the clerk's choice does)
    bool first = false;
    // the pop-ups its settings raise, answered as the clerk answers them (a question, a finder),
    // on dialogs of its own for the step
    std::function<void(platform::ScriptedDialogs&)> answers = {};
    WalkPress press = WalkPress::AsItStands;
    // when named: the step is walked before the panel's defaults and only these ids are kept from
    // it (the rest print from the defaults)
    QStringList kept = {};
};

// The values of the demo a clerk types: looked up on the walk's demo database.
struct WalkClerkValues {
    QString customerCode, customerName, poNo, styleNo;
    QString unionPo, unionStyle;              // a representative style of the customer
    QString orgCode, orgName;                 // a customer with headquarters, divisions and teams
    QString knittedClass;                     // the fabric-group class with the most lines knitted on the day
    QString knitCode, knitName, knitPo, knitStyle; // the customer and style of the most rolls knitted on the day
    QString worker, workerName;               // a knitter with production on the walk day
    QString sampleNo;                         // a sample receipt of the demo
    QString unbilledCode, unbilledName;       // a customer with unbilled shipments in the walk's month
    QString scannedDate, scannedPaper, scannedCode, scannedName; // a barcode-scanned invoice of the latest days, its customer
};

// The control of that name on the screen, as the screens spell it in whatever case; null when it
// has none of that type.
template <class Control>
Control* fnWalkChild(Screen& screen, const QString& name)
{
    for (Control* c : screen.findChildren<Control*>())
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// Enter in a look-up box, as the box's own key handler takes it when the clerk confirms what was typed.
inline void fnWalkEnter(controls::LineBox& box)
{
    int key = vbKeyReturn;
    controls::fire(box.KeyDown, key, 0);
}

// The settings of `a`, then those of `b`.
inline WalkSet fnWalkJoin(WalkSet a, const WalkSet& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A customer typed as its finder leaves the boxes: its code and its name.
inline WalkSet fnWalkCustomer(const QString& code, const QString& name) { return {{"TxtCust_CODE", code}, {"txtCust_NAME", name}}; }

// A customer with headquarters, divisions and teams as the clerk chooses it: typed (without a code,
// its name alone, the look-up filling the code), Enter pressed on its name (the look-up reads its
// organisation into the lists; it reads them afresh only when the code changes), then `units` in
// order.
inline WalkSet fnWalkOrganisation(const QString& code, const QString& name, const WalkSet& units)
{
    const WalkSet typed = code.isEmpty() ? WalkSet{{"txtCust_NAME", name}} : fnWalkCustomer(code, name);
    return fnWalkJoin(fnWalkJoin(typed, {{"txtCust_NAME", "<Enter>"}}), units);
}

// Sets `value` on the control of that name (see WalkSet); false when the screen has no such
// control or it is off.
inline bool fnWalkSet(Screen& screen, const QString& name, const QString& value)
{
    QObject* found = fnWalkChild<QObject>(screen, name);
    if (!found) return false;
    if (auto* w = qobject_cast<QWidget*>(found); w && !w->isEnabled()) return false;
    if (auto* o = qobject_cast<OptionButton*>(found)) {
        o->setValue(true);
        return true;
    }
    if (auto* b = qobject_cast<CheckBox*>(found)) {
        b->setValue(value.toInt());
        return true;
    }
    if (auto* l = qobject_cast<ComboBox*>(found)) {
        int index = -1;
        if (value == QLatin1String("+")) {
            for (int i = 0; i < l->ListCount() && index < 0; ++i)
                if (!l->List(i).trimmed().isEmpty()) index = i;
        } else if (value.startsWith(QLatin1Char('#'))) {
            index = value.mid(1).toInt();
        } else if (value.startsWith(QLatin1Char('='))) {
            for (int i = 0; i < l->ListCount() && index < 0; ++i)
                if (l->List(i).trimmed() == value.mid(1).trimmed()) index = i;
        } else if (value.startsWith(QLatin1Char('@'))) {
            for (int i = 0; i < l->ListCount() && index < 0; ++i)
                if (l->ItemData(i) == value.mid(1).toLong()) index = i;
        }
        if (index < 0 || index >= l->ListCount()) return false;
        l->setListIndex(index);
        return true;
    }
    if (auto* b = qobject_cast<controls::CaptionButton*>(found)) {
        b->click();
        return true;
    }
    if (auto* t = qobject_cast<controls::LineBox*>(found)) {
        if (value == QLatin1String("<Enter>")) fnWalkEnter(*t);
        else t->setText(value);
        return true;
    }
    return false;
}

// The steps of screen `id` run in turn, each from `restore()`: its pop-ups answered on dialogs of
// its own, its controls set in order, then `press(step, again)`, once or once for each entry of
// its "*" list (`again()` sets that entry once more, for a button that sets the list back); the
// screen restored after its last step.
inline void sbWalkSteps(Screen& screen, const QString& id, const std::vector<WalkStep>& steps, const std::function<void()>& restore,
                        const std::function<void(const WalkStep&, const std::function<void()>&)>& press)
{
    QPointer<Screen> alive(&screen);
    bool walked = false;
    for (const WalkStep& step : steps) {
        if (!alive) return;
        if (step.screen != id) continue;
        walked = true;
        // the list of each entry in turn, and how many entries it holds once the settings before it are made
        int each = -1;
        for (std::size_t i = 0; i < step.set.size(); ++i)
            if (step.set[i].second == QLatin1String("*")) each = int(i);
        const auto run = [&](int entry) {
            restore();
            std::optional<platform::ScopedScriptedDialogs> own;
            if (step.answers) {
                own.emplace();
                own->setAnswerOkBoxes(true);
                own->setFailQuestionsInTransaction(false);
                step.answers(*own);
            }
            int count = 1;
            for (std::size_t i = 0; i < step.set.size() && alive; ++i) {
                const auto& [name, value] = step.set[i];
                if (int(i) != each) {
                    fnWalkSet(screen, name, value);
                    continue;
                }
                ComboBox* list = fnWalkChild<ComboBox>(screen, name);
                count = list ? list->ListCount() : 0;
                if (entry < count) fnWalkSet(screen, name, QLatin1Char('#') + QString::number(entry));
            }
            const auto again = [&] {
                if (alive && each >= 0) fnWalkSet(screen, step.set[std::size_t(each)].first, QLatin1Char('#') + QString::number(entry));
            };
            if (alive && entry < count) press(step, again);
            return count;
        };
        int count = 1;
        for (int entry = 0; alive && entry < count; ++entry) count = run(entry);
    }
    if (alive && walked) restore();
}

// The steps of the screens whose reports hang on a choice the walk's defaults and short lists do
// not make.
inline std::vector<WalkStep> fnWalkClerkTable(const WalkClerkValues& v)
{
    using Set = WalkSet;
    const Set style = {{"TxtCust_CODE", v.customerCode}, {"txtCust_NAME", v.customerName}, {"TXTPO_NO", v.poNo}, {"TXTSTYLE_NO", v.styleNo}};
    const Set knitted = {{"TxtCust_CODE", v.knitCode}, {"txtCust_NAME", v.knitName}, {"TXTPO_NO", v.knitPo}, {"TXTSTYLE_NO", v.knitStyle}};
    const Set representative = {{"TxtCust_CODE", v.customerCode}, {"txtCust_NAME", v.customerName}, {"CHK_UNION", "1"},
                                {"TXTPO_NO", v.unionPo}, {"TXTSTYLE_NO", v.unionStyle}};
    const auto with = fnWalkJoin;
    // a level of the customer's organisation: its headquarters (level 2), division (3) or team (4)
    // chosen, the lists read by the customer's look-up
    const auto levels = [&](const QString& screen, const QString& button, const QString& deptList) {
        return std::vector<WalkStep>{
            {screen, button, fnWalkOrganisation(v.orgCode, v.orgName, {{"CBOGUBUN_LIST", "#2"}, {deptList, "#1"}})},
            {screen, button, fnWalkOrganisation(v.orgCode, v.orgName, {{"CBOGUBUN_LIST", "#3"}, {deptList, "#1"}, {"cboPART_NAME", "#1"}})},
            {screen, button, fnWalkOrganisation(v.orgCode, v.orgName, {{"CBOGUBUN_LIST", "#4"}, {deptList, "#1"}, {"cboPART_NAME", "#1"}, {"CBOCUST_TEAM", "+"}})},
        };
    };
    std::vector<WalkStep> out = {
        // the production panel's work schedule: each kind of the list, per item or per section,
        // with a section or an item chosen; the balance of orders by each of its orders
        {"KNTQ0930", "BTNKNTQ0301", {{"OptSched_0", "1"}, {"CboRptGu1", "*"}}},
        {"KNTQ0930", "BTNKNTQ0301", {{"OptSched_1", "1"}, {"CboRptGu1", "*"}}},
        {"KNTQ0930", "BTNKNTQ0301", {{"OptSched_0", "1"}, {"cboFT_NAME", "+"}, {"CboRptGu1", "*"}}},
        {"KNTQ0930", "BTNKNTQ0301", {{"OptSched_1", "1"}, {"CBOTG_NAME", "+"}, {"CboRptGu1", "*"}}},
        {"KNTQ0930", "BTNKNTQ0301", {{"CBOTG_NAME", "+"}, {"CboRptGu1", "#1"}, {"CboSort", "*"}}},
        // the counter report per style (a style knitted on the day), per structure of an item, and per
        // structure of a class the day knitted
        {"KNTQ0930", "BTNKNTQ0305_NEW", with(knitted, {{"Op_0305_0", "1"}})},
        {"KNTQ0930", "BTNKNTQ0305_NEW", {{"Op_0305_2", "1"}, {"CBOTG_NAME", "+"}}},
        {"KNTQ0930", "BTNKNTQ0305_NEW", {{"Op_0305_1", "1"}, {"cbo_TG_NAME1", "=" + v.knittedClass}}, true},
        // a style's production at one section of the mill's own
        {"KNTQ0930", "BTNKNTQ0303_M", with(style, {{"OPTHAE", "1"}, {"cboFT_NAME", "+"}})},
        {"KNTQ0930", "BTNKNTQ0303_M", representative, true},
        {"KNTQ0930", "BTNKNTQ0303_M", with(representative, {{"OPTHAE", "1"}, {"cboFT_NAME", "+"}}), true},
        // the floor yarn by sales team with a team chosen, book stock and difference
        {"KNTQ0930", "BTNKNTQ08H_2", {{"Opt_SORT_1_0", "1"}, {"Opt_SORT_2_2", "1"}, {"cboTEAM_NAME", "+"}}},
        {"KNTQ0930", "BTNKNTQ08H_2", {{"Opt_SORT_1_1", "1"}, {"Opt_SORT_2_2", "1"}, {"cboTEAM_NAME", "+"}}},
        // per worker: one worker by day, month and year (a section's workers without a worker are
        // out of reach: the section chooses the department "생산1,2부", which makes it KNTQ0304_MAN_1)
        {"KNTQ0930", "BTNKNTQ0304", {{"Opt_MAN", "1"}, {"OptDay_Gubn", "1"}, {"TXTDWORK_ID", v.worker}, {"TXTDWORK_NAME", v.workerName}}},
        {"KNTQ0930", "BTNKNTQ0304", {{"Opt_MAN", "1"}, {"OptDay_Gubn1", "1"}, {"TXTDWORK_ID", v.worker}, {"TXTDWORK_NAME", v.workerName}}},
        {"KNTQ0930", "BTNKNTQ0304", {{"Opt_MAN", "1"}, {"OptDay_Gubn2", "1"}, {"TXTDWORK_ID", v.worker}, {"TXTDWORK_NAME", v.workerName}}},
        // the amounts of one customer (that knitted on the day), and of one item by quantity, amount or both
        {"KNTQ0930", "BTNKNTQ0304_AMT", with({{"TxtCust_CODE", v.knitCode}, {"txtCust_NAME", v.knitName}}, {{"Opt_man_amt", "1"}})},
        {"KNTQ0930", "BTNKNTQ0304_AMT", {{"Opt_tg_amt", "1"}, {"CBOTG_NAME", "+"}, {"chkKNTQ0304_MACH_0", "1"}, {"chkKNTQ0304_MACH_1", "0"}}},
        {"KNTQ0930", "BTNKNTQ0304_AMT", {{"Opt_tg_amt", "1"}, {"CBOTG_NAME", "+"}, {"chkKNTQ0304_MACH_0", "0"}, {"chkKNTQ0304_MACH_1", "1"}}},
        {"KNTQ0930", "BTNKNTQ0304_AMT", {{"Opt_tg_amt", "1"}, {"CBOTG_NAME", "+"}, {"chkKNTQ0304_MACH_0", "1"}, {"chkKNTQ0304_MACH_1", "1"}}},
        // the order panel's sample work orders: over a period, and one receipt of the day
        {"KNTQ0910", "btnKNTQ0112", {{"OPTS", "1"}, {"Opt_Term", "1"}}},
        {"KNTQ0910", "btnKNTQ0112", {{"OPTS", "1"}, {"Opt_DAY", "1"}, {"TXTSMP_NO1", v.sampleNo}, {"TXTSMP_NO", v.sampleNo}}},
        // the order management by representative style: of one item, and of one customer's
        {"KNTQ0910", "BTNKNTQ08A56", {{"optJOB_GUBUN_1", "1"}, {"CHK_UNION", "1"}, {"CBOTG_NAME", "+"}}},
        {"KNTQ0910", "BTNKNTQ08A56", with({{"optJOB_GUBUN_0", "1"}}, representative), true},
        // a representative style's order log and needs
        {"KNTQ0910", "btnKNTQ0111_ORD", representative, true},
        {"KNTQ0910", "btnKNTQ0111_NEED", representative, true},
        // the knitting status of one fabric type, and of every type
        {"KNTQ0115", "Data_Print: one fabric type", {{"CBOTG_NAME1", "+"}}},
        {"KNTQ0115", "Data_Print: every fabric type", {}},
        // the unbilled items of a customer that has them
        {"KNTI0722", "Data_Print", {{"TxtCust_CODE", v.unbilledCode}, {"txtCust_NAME", v.unbilledName}}, true},
        // the packing list of an invoice scanned roll by roll: its day, customer and number typed
        // (the screen opens on a customer of its own), "출고정보 조회" answered yes and the invoice
        // chosen in the finder
        {"KNTI0250", "Data_Print",
         {{"DATCHULHA_DATE", v.scannedDate}, {"TxtCust_CODE", v.scannedCode}, {"txtCust_NAME", v.scannedName}, {"TXTPAPER_NO", v.scannedPaper},
          {"btnFIND_STYLE", "1"}},
         true,
         [](platform::ScriptedDialogs& d) {
             d.answerWindow([](QDialog& box) { static_cast<FrmMsgScr&>(box).cmdCLOSE_Click(int(kAnswerYes) - 1); }, QDialog::Rejected);
             d.answerFinder(0);
         }},
    };
    for (const auto& [screen, button, deptList] : {std::tuple{"KNTQ0930", "btnKNTQ08C4_9", "CBOCUST_DEPT"},
                                                   std::tuple{"KNTQ0930", "BTNKNTQ08C4_21", "CBOCUST_DEPT"},
                                                   std::tuple{"KNTQ0910", "BTNKNTQ08A56", "cboDEPT_NAME"},
                                                   std::tuple{"KNTQ0910", "btnKNTQ08C4_22", "cboDEPT_NAME"}})
        for (WalkStep& step : levels(QLatin1String(screen), QLatin1String(button), QLatin1String(deptList))) out.push_back(std::move(step));
    return out;
}
