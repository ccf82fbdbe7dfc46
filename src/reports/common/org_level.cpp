/*
 * Turns the chosen level of the organisation, from all customers at 0 down to a style at 5, into
 * what a report needs: a refusal when a choice is missing, a report digit, a heading, unit codes
 * and a block of positioned values. fnOrgLevelInputOf reads the boxes once into a plain record,
 * and the other functions work on that record alone. In it a list index of -1 means nothing chosen
 * and 0 the "all" entry. The refusal is a separate step that the caller takes; the other functions
 * do not check it.
 */
#include "reports/common/org_level.h"

#include <QMap>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "reports/common/report_panel.h"

namespace reports {

namespace {

QString joined(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }

} // namespace

// The checks run from the top down, so the first missing choice is named and receives the focus.
// Levels 0 and 5 pass without any choice, and level 4 asks for headquarters and division but not
// for a team.
std::optional<OrgRefusal> fnOrgLevelRefusal(const OrgLevelInput& in)
{
    const bool customer = !in.customerCode.isEmpty() && !in.customerName.isEmpty();
    const int n = in.level;
    if (n == 1 && !customer) return OrgRefusal{QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"), OrgFocus::Customer};
    if (n < 2 || n > 4) return std::nullopt;
    if (!customer) return OrgRefusal{QStringLiteral("업체를 선택하십시오.     "), QStringLiteral("업체 누락"), OrgFocus::Customer};
    if (in.deptIndex < 0) return OrgRefusal{QStringLiteral("사업본부를 선택하십시오.     "), QStringLiteral("사업본부 누락"), OrgFocus::Dept};
    if (n >= 3 && in.partIndex < 0) return OrgRefusal{QStringLiteral("사업부를 선택하십시오.     "), QStringLiteral("사업부 누락"), OrgFocus::Part};
    return std::nullopt;
}

// The digit is the level plus one, except that levels 2 to 4 fall back by one when their own unit
// has no text: level 3 gives 4 with a division and 3 without. An "all" entry has text and so
// counts as chosen. 0 marks a level outside 0 to 5.
int fnOrgLevelDigit(const OrgLevelInput& in)
{
    switch (in.level) {
    case 0: return 1;
    case 1: return 2;
    case 2: return in.deptText.isEmpty() ? 2 : 3;
    case 3: return in.partText.isEmpty() ? 3 : 4;
    case 4: return in.teamText.isEmpty() ? 4 : 5;
    case 5: return 6;
    default: return 0;
    }
}

QString fnOrgLevelHeading(const OrgLevelInput& in, const OrgLevelTable& table)
{
    const QString& c = in.customerName;
    const QString &h = in.deptText, &p = in.partText, &t = in.teamText;
    switch (in.level) {
    case 0: return QStringLiteral("거래처");
    case 1: return c;
    case 2: return h.isEmpty() || h == kAllDepts ? c + QStringLiteral(" 사업본부") : joined(c, h);
    case 3: {
        const QString base = h.isEmpty() ? c : joined(c, h);
        // "All" divisions read like no division here and give the general word, while an "all"
        // headquarters stays in the base text.
        return p.isEmpty() || p == kAllParts ? base + QStringLiteral(" 사업부") : joined(base, p);
    }
    case 4: {
        // The stock form leaves "all" entries out of the heading; the other form prints them like
        // a unit's name.
        if (table.stockHeading) {
            QString s = h.isEmpty() || h == kAllDepts ? c : joined(c, h);
            if (!p.isEmpty() && p != kAllParts) s = joined(s, p);
            return t.isEmpty() ? s + QStringLiteral(" 팀") : joined(s, t);
        }
        QString s = h.isEmpty() ? c : joined(c, h);
        if (!p.isEmpty()) s = joined(s, p);
        return t.isEmpty() ? s + QStringLiteral(" 팀") : joined(s, t);
    }
    case 5: {
        QString s = c;
        for (const QString* unit : {&h, &p, &t})
            if (!unit->isEmpty()) s = joined(s, *unit);
        // The stock form always ends in the mark, followed by the style number only when a PO is
        // given. The other form adds the mark for a missing PO alone, and only if the table asks
        // for it.
        if (table.stockHeading) return s + QStringLiteral(" S/#.") + (in.poNo.isEmpty() ? QString() : in.styleNo);
        if (table.styleMark && in.poNo.isEmpty()) s += QStringLiteral(" S/#.");
        return s;
    }
    default: return {};
    }
}

OrgCodes fnOrgCodes(const OrgLevelInput& in, OrgAllForm form)
{
    OrgCodes c;
    if (form == OrgAllForm::Sent999) {
        // In this form each unit stands for itself: an "all" entry sends its own number and does
        // not empty the units below it.
        const auto code = [](int index, long number) { return index < 0 ? QString() : fnCode3(number); };
        return {code(in.deptIndex, in.deptCode), code(in.partIndex, in.partCode), code(in.teamIndex, in.teamCode)};
    }
    // from the top down: an "all" entry empties its own and the lower ones
    if (in.deptIndex != 0) {
        if (in.deptIndex > 0) c.dept = fnCode3(in.deptCode);
        if (in.partIndex != 0) {
            if (in.partIndex > 0) c.part = fnCode3(in.partCode);
            if (in.teamIndex > 0) c.team = fnCode3(in.teamCode);
        }
    }
    return c;
}

LevelReportChoice fnLevelReportChoice(bool byLevel, const QString& prefix, const QString& other, const OrgLevelInput& in,
                                      const OrgLevelTable& table)
{
    if (!byLevel) return {other, QString()};
    // An unknown level returns an empty choice, so no report name is made from the prefix and a 0.
    const int digit = fnOrgLevelDigit(in);
    if (digit == 0) return {};
    return {prefix + QString::number(digit), fnOrgLevelHeading(in, table)};
}

// Builds a sequence of assignments in which a later entry for a position overrides an earlier one,
// so the order of the steps is part of the result. The level goes in as "0" first and gets its
// real digit last, after the clearing.
QList<std::pair<int, QString>> fnOrgLevelBlock(const OrgLevelTable& table, const OrgLevelInput& in)
{
    QList<std::pair<int, QString>> block;
    const bool last = table.form == OrgBlockForm::LastValues;
    if (last) block << std::pair{table.customerPosition, in.customerCode} << std::pair{table.stylePosition, in.poNo};
    const OrgCodes codes = fnOrgCodes(in);
    block << std::pair{table.deptPosition, codes.dept} << std::pair{table.partPosition, codes.part} << std::pair{table.teamPosition, codes.team};
    block << std::pair{table.levelPosition, QStringLiteral("0")};
    // Clearing writes "0" and then an empty text, so the position ends empty.
    const auto clear = [&block](int position) { block << std::pair{position, QStringLiteral("0")} << std::pair{position, QString()}; };
    const int n = in.level;
    // Units below the chosen level are cleared even when their boxes hold a choice: level 2 keeps
    // the headquarters and clears division and team.
    if (n < 2) clear(table.deptPosition);
    if (n < 3) clear(table.partPosition);
    if (n < 4) clear(table.teamPosition);
    // A style position of 0 or less means the report has none, so nothing is written for it.
    if (n < 5 && table.stylePosition > 0) clear(table.stylePosition);
    if (n == 0) clear(table.customerPosition);
    block << std::pair{table.levelPosition, QString::number(fnOrgLevelDigit(in))};
    if (!last) return block;
    // the value each position ends on, the positions in ascending order
    QMap<int, QString> ends;
    // At level 2 the team position passes through its code, "0" and an empty text, and only the
    // empty text is kept. The map's key order supplies the ascending positions.
    for (const auto& [position, value] : block) ends[position] = value;
    QList<std::pair<int, QString>> once;
    for (auto it = ends.cbegin(); it != ends.cend(); ++it) once << std::pair{it.key(), it.value()};
    return once;
}

OrgLevelInput fnOrgLevelInputOf(const ComboBox& level, const cText& customerCode, const cText& customerName, const ComboBox& dept,
                                const ComboBox& part, const ComboBox& team, const cText& poNo)
{
    OrgLevelInput in;
    in.level = level.ListIndex();
    in.customerCode = customerCode.Text().trimmed();
    in.customerName = customerName.Text().trimmed();
    const auto unit = [](const ComboBox& box, int& index, QString& text, long& code) {
        index = box.ListIndex();
        text = box.Text().trimmed();
        // Item data is read only for a real choice; the 0 stored otherwise is a filler, and the
        // index must be checked before the code is used.
        code = index >= 0 ? box.ItemData(index) : 0;
    };
    unit(dept, in.deptIndex, in.deptText, in.deptCode);
    unit(part, in.partIndex, in.partText, in.partCode);
    unit(team, in.teamIndex, in.teamText, in.teamCode);
    in.poNo = poNo.Text().trimmed();
    return in;
}

} // namespace reports
