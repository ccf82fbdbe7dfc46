// The organisation-level rule under each button's table: the report digit, the heading and every
// value of the block in the order the report gets it, for the levels and list states where the
// tables part (the " S/#." mark, the customer and style positions, one value or several per
// position, no level chosen).
#include <gtest/gtest.h>

#include <QStringList>

#include "reports/common/org_level.h"
#include "reports/common/report_panel.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Alpha with a headquarters, division and team list state: index -1 none chosen, 0 the first
// ("all") entry, else the entry coded 7, 4 and 12.
reports::OrgLevelInput org(int level, int dept, int part, int team, const char* po = "")
{
    reports::OrgLevelInput in;
    in.level = level;
    in.customerCode = "0001";
    in.customerName = "Alpha";
    const char* const depts[] = {"사업본부 전체", "니트본부"};
    const char* const parts[] = {"사업부 전체", "수출사업부"};
    const char* const teams[] = {"", "1팀"};
    in.deptIndex = dept, in.partIndex = part, in.teamIndex = team;
    if (dept >= 0) in.deptText = u8(depts[dept]), in.deptCode = dept ? 7 : reports::kAllEntry;
    if (part >= 0) in.partText = u8(parts[part]), in.partCode = part ? 4 : reports::kAllEntry;
    if (team >= 0) in.teamText = u8(teams[team]), in.teamCode = team ? 12 : reports::kAllEntry;
    in.poNo = po;
    return in;
}

QString described(const reports::OrgLevelTable& table, const reports::OrgLevelInput& in)
{
    QStringList block;
    for (const auto& [position, value] : reports::fnOrgLevelBlock(table, in)) block << QString::number(position) + ':' + value;
    return QString::number(reports::fnOrgLevelDigit(in)) + " / " + reports::fnOrgLevelHeading(in, table) + " / " + block.join('|');
}

TEST(OrgLevelTables, DigitHeadingAndBlockOfEachTable)
{
    using namespace reports;
    struct Case {
        const char* what;
        const OrgLevelTable& table;
        OrgLevelInput in;
        const char* expected;
    };
    OrgLevelInput nobody = org(5, -1, -1, -1);
    nobody.customerCode.clear();
    nobody.customerName.clear();
    const Case cases[] = {
        // the production control table: each position once, its last value
        {"control, level 0: customer and style empty, level 1", kProductionControlLevels, org(0, -1, -1, -1),
         "1 / 거래처 / 4:|5:|16:1|17:|18:|19:"},
        {"control, level 2 on 사업본부 전체: the headquarters report, its code empty", kProductionControlLevels, org(2, 0, -1, -1),
         "3 / Alpha 사업본부 / 4:0001|5:|16:3|17:|18:|19:"},
        {"control, level 3 under headquarters 7 on 사업부 전체", kProductionControlLevels, org(3, 1, 0, -1),
         "4 / Alpha 니트본부 사업부 / 4:0001|5:|16:4|17:007|18:|19:"},
        {"control, level 4 without team", kProductionControlLevels, org(4, 1, 1, -1),
         "4 / Alpha 니트본부 수출사업부 팀 / 4:0001|5:|16:4|17:007|18:004|19:"},
        {"control, level 4 with the team", kProductionControlLevels, org(4, 1, 1, 1),
         "5 / Alpha 니트본부 수출사업부 1팀 / 4:0001|5:|16:5|17:007|18:004|19:012"},
        {"control, level 5 keeps the PO and the codes; no S/#. mark", kProductionControlLevels, org(5, 1, 1, 1, "P1"),
         "6 / Alpha 니트본부 수출사업부 1팀 / 4:0001|5:P1|16:6|17:007|18:004|19:012"},
        {"control, level 5 on 사업본부 전체: the lower lists not read, the entry joined as a text", kProductionControlLevels,
         org(5, 0, 1, 1), "6 / Alpha 사업본부 전체 수출사업부 1팀 / 4:0001|5:|16:6|17:|18:|19:"},
        {"control, level 5 with no customer: an empty heading", kProductionControlLevels, nobody, "6 /  / 4:|5:|16:6|17:|18:|19:"},
        {"control, no level chosen: no report, no heading, level 0", kProductionControlLevels, org(-1, 1, 1, 1, "P1"),
         "0 /  / 4:0001|5:|16:0|17:|18:|19:"},
        {"control, level 1: the codes below cleared", kProductionControlLevels, org(1, 1, 1, 1, "P1"),
         "2 / Alpha / 4:0001|5:|16:2|17:|18:|19:"},
        // the shop-floor yarn stock table: the same rule one position earlier, with the mark
        {"shop yarn, level 5 without a style", kShopYarnStockLevels, org(5, -1, -1, -1), "6 / Alpha S/#. / 4:0001|5:|15:6|16:|17:|18:"},
        {"shop yarn, level 0", kShopYarnStockLevels, org(0, 1, -1, -1), "1 / 거래처 / 4:|5:|15:1|16:|17:|18:"},
        // the fabric stock table: every value in turn, the mark
        {"fabric stock, level 0", kFabricStockLevels, org(0, -1, -1, -1),
         "1 / 거래처 / 17:|18:|19:|16:0|17:0|17:|18:0|18:|19:0|19:|5:0|5:|4:0|4:|16:1"},
        {"fabric stock, level 2 on 사업본부 전체", kFabricStockLevels, org(2, 0, -1, -1),
         "3 / Alpha 사업본부 / 17:|18:|19:|16:0|18:0|18:|19:0|19:|5:0|5:|16:3"},
        {"fabric stock, level 2 with headquarters 7: the division not read yet", kFabricStockLevels, org(2, 1, -1, -1),
         "3 / Alpha 니트본부 / 17:007|18:|19:|16:0|18:0|18:|19:0|19:|5:0|5:|16:3"},
        {"fabric stock, level 5 without a style", kFabricStockLevels, org(5, 1, 1, 0),
         "6 / Alpha 니트본부 수출사업부 S/#. / 17:007|18:004|19:|16:0|16:6"},
        {"fabric stock, level 5 with a style", kFabricStockLevels, org(5, 1, 1, 1, "P1"),
         "6 / Alpha 니트본부 수출사업부 1팀 / 17:007|18:004|19:012|16:0|16:6"},
        // the fabric needle table: style at 6, customer at 5, no mark
        {"fabric needles, level 0", kFabricNeedleLevels, org(0, -1, -1, -1),
         "1 / 거래처 / 17:|18:|19:|16:0|17:0|17:|18:0|18:|19:0|19:|6:0|6:|5:0|5:|16:1"},
        {"fabric needles, level 4 with the blank team entry", kFabricNeedleLevels, org(4, 1, 1, 0),
         "4 / Alpha 니트본부 수출사업부 팀 / 17:007|18:004|19:|16:0|6:0|6:|16:4"},
        {"fabric needles, level 5 without a style", kFabricNeedleLevels, org(5, 1, -1, -1),
         "6 / Alpha 니트본부 / 17:007|18:|19:|16:0|16:6"},
        // the order panel's table as it was: the mark, every value in turn
        {"order day, level 5 without a style", kOrderDayBlockA, org(5, 1, -1, -1), "6 / Alpha 니트본부 S/#. / 17:007|18:|19:|16:0|16:6"},
    };
    for (const Case& c : cases) EXPECT_EQ(described(c.table, c.in), u8(c.expected)) << c.what;
}

TEST(OrgLevelTables, TheChecksInTheirOrder)
{
    using namespace reports;
    struct Case {
        const char* what;
        OrgLevelInput in;
        const char* box; // "title: text", "" none
        OrgFocus focus;
    };
    OrgLevelInput codeOnly = org(1, -1, -1, -1);
    codeOnly.customerName.clear();
    OrgLevelInput nameOnly = org(2, 1, 1, -1);
    nameOnly.customerCode.clear();
    OrgLevelInput noCustomer = org(5, -1, -1, -1);
    noCustomer.customerCode.clear();
    const Case cases[] = {
        {"level 0 needs nothing", org(0, -1, -1, -1), "", OrgFocus::Customer},
        {"level 1, a code without its name", codeOnly, "거래처 누락: 거래처를 선택하십시오.     ", OrgFocus::Customer},
        {"level 2, a name without its code", nameOnly, "업체 누락: 업체를 선택하십시오.     ", OrgFocus::Customer},
        {"level 2, no headquarters chosen", org(2, -1, -1, -1), "사업본부 누락: 사업본부를 선택하십시오.     ", OrgFocus::Dept},
        {"level 2, 사업본부 전체 counts as chosen", org(2, 0, -1, -1), "", OrgFocus::Customer},
        {"level 3 under 사업본부 전체: no division", org(3, 0, -1, -1), "사업부 누락: 사업부를 선택하십시오.     ", OrgFocus::Part},
        {"level 4 without a team passes", org(4, 1, 0, -1), "", OrgFocus::Customer},
        {"level 5 with no customer passes", noCustomer, "", OrgFocus::Customer},
        {"no level passes", org(-1, -1, -1, -1), "", OrgFocus::Customer},
    };
    for (const Case& c : cases) {
        const std::optional<OrgRefusal> r = fnOrgLevelRefusal(c.in);
        EXPECT_EQ(r ? r->title + ": " + r->text : QString(), u8(c.box)) << c.what;
        if (r) { EXPECT_EQ(r->focus, c.focus) << c.what; }
    }
}

} // namespace

namespace {

// The unit codes under the two forms of the "all" entries: emptying their level and those below,
// or sent as "999"; a list without a choice sends an empty code either way.
TEST(OrgLevelTables, TheUnitCodesUnderBothFormsOfAll)
{
    struct Case {
        int dept, part, team;
        const char* emptied; // dept|part|team
        const char* sent;
    };
    const Case cases[] = {
        {1, 1, 1, "007|004|012", "007|004|012"},
        {0, 1, 1, "||", "999|004|012"},
        {1, 0, 1, "007||", "007|999|012"},
        {1, 1, 0, "007|004|", "007|004|999"},
        {-1, -1, -1, "||", "||"},
        {1, -1, -1, "007||", "007||"},
    };
    for (const Case& c : cases) {
        const reports::OrgLevelInput in = org(5, c.dept, c.part, c.team);
        const auto text = [](const reports::OrgCodes& o) { return o.dept + '|' + o.part + '|' + o.team; };
        EXPECT_EQ(text(reports::fnOrgCodes(in)), c.emptied) << c.dept << c.part << c.team;
        EXPECT_EQ(text(reports::fnOrgCodes(in, reports::OrgAllForm::Sent999)), c.sent) << c.dept << c.part << c.team;
    }
}

} // namespace
