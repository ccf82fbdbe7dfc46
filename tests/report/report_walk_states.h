#pragma once
// For the walk of the reports (report_walk_test.cpp): what a clerk types and chooses on a report
// panel before its buttons open what she wants, screen by screen. The walk presses a panel's
// buttons on its defaults and on its options; the reports of one customer's headquarters,
// division or team, of one style, of a sales team or of an output form beyond the short lists
// need the panel filled first, as the clerk fills it: a customer looked up by its name (Enter
// reads its organisation lists) and the first entry of each list chosen, a style typed as the
// finder fills it, a list's every entry in turn. Each state is pressed with the panel's choices,
// as the walk presses the panel on its defaults.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/screen.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/line_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"

namespace walk_states {

// The demo's customers and styles a clerk chooses on those panels.
struct Choices {
    // a customer whose styles stand under a headquarters, a division and a team, named as no
    // other customer is (Enter finds it alone), with the one of those styles whose yarn moved most
    QString orgCode, orgName, orgPoNo, orgStyleNo;
    // a representative style whose own yarn and fabric moved, as did its members'
    QString styleCode, styleName, stylePoNo, styleNo;
    // the subcontractor billed most for the first customer's work (of equal names the lowest code)
    QString subCode, subName;
    struct Style {
        QString code, name, poNo, styleNo;
    };
    // the representative style with the most received boxes that weighed short, its own first
    Style weighed;
    // the customer with the most such boxes received on the walk day
    Style shortDay;
};

// One state of a panel: what is set first, the buttons then pressed with the panel's choices and,
// when named, a list whose every entry is chosen in turn before the presses.
struct State {
    QString what;
    std::function<void(Screen&, const Choices&)> make;
    QStringList buttons;
    QString everyEntryOf;
};

template <class Box>
Box* fnClerkChild(Screen& screen, const QString& name)
{
    for (Box* b : screen.findChildren<Box*>())
        if (b->objectName().compare(name, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

inline void fnClerkType(Screen& screen, const QString& box, const QString& text)
{
    if (auto* b = fnClerkChild<controls::LineBox>(screen, box); b && b->isEnabled()) b->setText(text);
}

// The text typed and Enter pressed, as the box's own key handler takes it.
inline void fnClerkEnter(Screen& screen, const QString& box, const QString& text)
{
    auto* b = fnClerkChild<controls::LineBox>(screen, box);
    if (!b || !b->isEnabled()) return;
    b->setText(text);
    int key = vbKeyReturn;
    controls::fire(b->KeyDown, key, 0);
}

inline void fnClerkOption(Screen& screen, const QString& option)
{
    if (auto* o = fnClerkChild<OptionButton>(screen, option); o && o->isEnabled()) o->setValue(true);
}

inline void fnClerkChoose(Screen& screen, const QString& list, int index)
{
    if (auto* l = fnClerkChild<ComboBox>(screen, list); l && l->isEnabled() && index < l->ListCount()) l->setListIndex(index);
}

// The customer as its finder leaves it and Enter pressed on its name (which reads its
// organisation lists), then the first unit of each list (the entry after "all").
inline void fnClerkCustomerWithUnits(Screen& screen, const Choices& c, const QString& dept, const QString& part, const QString& team)
{
    fnClerkType(screen, QStringLiteral("TxtCust_CODE"), c.orgCode);
    fnClerkEnter(screen, QStringLiteral("TxtCust_NAME"), c.orgName);
    for (const QString& list : {dept, part, team}) fnClerkChoose(screen, list, 1);
}

inline void fnClerkStyle(Screen& screen, const QString& poNo, const QString& styleNo)
{
    fnClerkType(screen, QStringLiteral("TXTPO_NO"), poNo);
    fnClerkType(screen, QStringLiteral("TXTSTYLE_NO"), styleNo);
}

// The representative style typed with its customer, as the finders fill the boxes.
inline void fnClerkMovedStyle(Screen& screen, const Choices& c)
{
    fnClerkType(screen, QStringLiteral("TxtCust_CODE"), c.styleCode);
    fnClerkType(screen, QStringLiteral("TxtCust_NAME"), c.styleName);
    fnClerkStyle(screen, c.stylePoNo, c.styleNo);
}

// The states of each panel that needs them, in the order pressed.
inline std::vector<State> fnClerkStates(const QString& screen)
{
    const QString dept = QStringLiteral("cboDEPT_NAME"), part = QStringLiteral("cboPART_NAME"), team = QStringLiteral("CBOCUST_TEAM");
    const auto withUnits = [=](bool style) {
        return [=](Screen& s, const Choices& c) {
            fnClerkCustomerWithUnits(s, c, dept, part, team);
            if (style) fnClerkStyle(s, c.orgPoNo, c.orgStyleNo);
        };
    };
    // the stock of a sales team: its first entry, no customer
    const auto salesTeam = [](Screen& s, const Choices&) { fnClerkChoose(s, QStringLiteral("cboTEAM_NAME"), 1); };
    if (screen == QLatin1String("KNTQ0920"))
        return {
            {"a customer's headquarters, division and team", withUnits(false),
             {"btnKNTQ08H_8", "btnKNTQ08C4_23", "btnKNTQ08C4_24", "btnKNTQ08C4_8"}, {}},
            {"and one of its styles", withUnits(true), {"btnKNTQ08H_8"}, {}},
            {"a sales team", salesTeam, {"btnKNTQ08H_8"}, {}},
            {"the style whose yarn moved", [](Screen& s, const Choices& c) { fnClerkMovedStyle(s, c); }, {"BTNKNTQ0215", "BTNKNTQ0215_T"}, {}},
            {"the style whose boxes weighed short",
             [](Screen& s, const Choices& c) {
                 fnClerkType(s, QStringLiteral("TxtCust_CODE"), c.weighed.code);
                 fnClerkType(s, QStringLiteral("TxtCust_NAME"), c.weighed.name);
                 fnClerkStyle(s, c.weighed.poNo, c.weighed.styleNo);
             },
             {"BTNKNTQ02281"}, {}},
            // the shortage list by day, whose output forms the list offers then (three of them ask
            // for a customer): the customer whose boxes weighed short that day
            {"a customer, each output form",
             [](Screen& s, const Choices& c) {
                 fnClerkOption(s, QStringLiteral("optDAY2"));
                 fnClerkType(s, QStringLiteral("TxtCust_CODE"), c.shortDay.code);
                 fnClerkType(s, QStringLiteral("TxtCust_NAME"), c.shortDay.name);
             },
             {"BTNKNTQ02281"}, "cborptgu"},
        };
    if (screen == QLatin1String("KNTQ0940"))
        return {
            {"a customer's headquarters, division and team", withUnits(false), {"BTNKNTQ08C4_20", "btnKNTQ08C4_10"}, {}},
            {"a sales team", salesTeam, {"BTNKNTQ08H_9"}, {}},
            {"the style whose fabric was shipped, an inspection room",
             [](Screen& s, const Choices& c) {
                 fnClerkMovedStyle(s, c);
                 fnClerkChoose(s, QStringLiteral("CBOIPT_NAME"), 1);
             },
             {"BTNKNTQ0303"}, {}},
        };
    if (screen == QLatin1String("KNTQ0976"))
        return {
            {"a customer's headquarters, division and team", withUnits(false),
             {"BTNKNTQ08H8_3_MISU", "btnKNTQ08HJ1_1", "BTNKNTQ08H8_3_1", "BTNKNTQ08H8_3_2"}, {}},
            {"the style whose fabric was billed", [](Screen& s, const Choices& c) { fnClerkMovedStyle(s, c); }, {"btnKNTQ0303_1_INCOME"}, {}},
        };
    if (screen == QLatin1String("KNTQ0980"))
        return {
            {"a customer's headquarters, division and team, a subcontractor",
             [](Screen& s, const Choices& c) {
                 fnClerkCustomerWithUnits(s, c, QStringLiteral("cboDEPT01_NAME"), QStringLiteral("cboPART01_NAME"), QStringLiteral("cboCUST01_TEAM"));
                 // the subcontractors' statements ask for one
                 fnClerkType(s, QStringLiteral("TXTSUB_CODE"), c.subCode);
                 fnClerkEnter(s, QStringLiteral("TXTSUB_NAME"), c.subName);
             },
             {"btnKNTQ08HJ1_1"}, {}},
        };
    return {};
}

} // namespace walk_states
