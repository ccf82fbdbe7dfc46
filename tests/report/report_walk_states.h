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
#include <vector>

#include "report_walk_clerk.h"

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

// The states of each panel that needs them, in the order pressed, each pressed through the
// panel's choices as on its defaults.
inline std::vector<WalkStep> fnClerkStates(const Choices& c)
{
    const WalkPress choices = WalkPress::ThroughChoices;
    const auto with = fnWalkJoin;
    // the customer looked up by its name, then the first unit of each list (the entry after "all")
    const auto units = [&](const QString& dept, const QString& part, const QString& team) {
        return fnWalkOrganisation(c.orgCode, c.orgName, {{dept, "#1"}, {part, "#1"}, {team, "#1"}});
    };
    const WalkSet withUnits = units("cboDEPT_NAME", "cboPART_NAME", "CBOCUST_TEAM");
    // the representative style typed with its customer, as the finders fill the boxes
    const WalkSet movedStyle = with(fnWalkCustomer(c.styleCode, c.styleName), {{"TXTPO_NO", c.stylePoNo}, {"TXTSTYLE_NO", c.styleNo}});
    return {
        // a customer's headquarters, division and team, and one of its styles
        {"KNTQ0920", {"btnKNTQ08H_8", "btnKNTQ08C4_23", "btnKNTQ08C4_24", "btnKNTQ08C4_8"}, withUnits, false, {}, choices},
        {"KNTQ0920", {"btnKNTQ08H_8"}, with(withUnits, {{"TXTPO_NO", c.orgPoNo}, {"TXTSTYLE_NO", c.orgStyleNo}}), false, {}, choices},
        // the stock of a sales team: its first entry, no customer
        {"KNTQ0920", {"btnKNTQ08H_8"}, {{"cboTEAM_NAME", "#1"}}, false, {}, choices},
        // the style whose yarn moved
        {"KNTQ0920", {"BTNKNTQ0215", "BTNKNTQ0215_T"}, movedStyle, false, {}, choices},
        // the style whose boxes weighed short
        {"KNTQ0920", {"BTNKNTQ02281"},
         with(fnWalkCustomer(c.weighed.code, c.weighed.name), {{"TXTPO_NO", c.weighed.poNo}, {"TXTSTYLE_NO", c.weighed.styleNo}}), false, {},
         choices},
        // the shortage list by day, whose output forms the list offers then (three of them ask
        // for a customer): the customer whose boxes weighed short that day, each output form
        {"KNTQ0920", {"BTNKNTQ02281"}, with({{"optDAY2", "1"}}, with(fnWalkCustomer(c.shortDay.code, c.shortDay.name), {{"cborptgu", "*"}})),
         false, {}, choices},
        // a customer's headquarters, division and team; a sales team; the style whose fabric was
        // shipped, an inspection room
        {"KNTQ0940", {"BTNKNTQ08C4_20", "btnKNTQ08C4_10"}, withUnits, false, {}, choices},
        {"KNTQ0940", {"BTNKNTQ08H_9"}, {{"cboTEAM_NAME", "#1"}}, false, {}, choices},
        {"KNTQ0940", {"BTNKNTQ0303"}, with(movedStyle, {{"CBOIPT_NAME", "#1"}}), false, {}, choices},
        // a customer's headquarters, division and team; the style whose fabric was billed
        {"KNTQ0976", {"BTNKNTQ08H8_3_MISU", "btnKNTQ08HJ1_1", "BTNKNTQ08H8_3_1", "BTNKNTQ08H8_3_2"}, withUnits, false, {}, choices},
        {"KNTQ0976", {"btnKNTQ0303_1_INCOME"}, movedStyle, false, {}, choices},
        // a customer's headquarters, division and team, and a subcontractor: the subcontractors'
        // statements ask for one
        {"KNTQ0980", {"btnKNTQ08HJ1_1"},
         with(units("cboDEPT01_NAME", "cboPART01_NAME", "cboCUST01_TEAM"), {{"TXTSUB_CODE", c.subCode}, {"TXTSUB_NAME", c.subName}, {"TXTSUB_NAME", "<Enter>"}}),
         false, {}, choices},
    };
}

} // namespace walk_states
