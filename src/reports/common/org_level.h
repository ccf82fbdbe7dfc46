#pragma once
// The organisation level of a report: which of a family's reports a level button opens, what it
// checks first, the heading it prints and the positions through which the level reaches the
// report. Plain functions over what the panel's boxes hold, so that every level button of every
// panel decides alike; a button differs from another only by its table (OrgLevelTable).
//
// The level is the index of the panel's level list: 0 "거래처" (every customer), 1 "업체" (one
// customer), 2 "사업본부", 3 "사업부", 4 "팀", 5 "S/#세부" (style by style).
//
//  - The checks, in order, the first that fails refusing (warning box, focus): at level 1 the
//    customer ("거래처 누락"); at levels 2 to 4 the customer ("업체 누락") and a headquarters entry
//    chosen ("사업본부 누락"); at levels 3 and 4 a division entry chosen ("사업부 누락"). A customer
//    code without its name, or a name without its code, counts as missing.
//  - The report digit: 0 → 1, 1 → 2, 2 → 2 when the headquarters text is empty else 3, 3 → 3 or 4
//    by the division text, 4 → 4 or 5 by the team text, 5 → 6; no level chosen (an index outside
//    0 to 5) → 0, which names no report, with no check and an empty heading.
//  - The heading (fnOrgLevelHeading).
//  - The block of positions: the unit codes by the cascade rule (an "all" entry, index 0, empties
//    its own and the lower codes and ends the rule; no entry chosen gives an empty code; else the
//    entry's code as three digits), the level position's "0", the clears ("0" then the empty text)
//    of the units below the level and of the style below level 5 (a table without a style
//    position has none), at level 0 the customer's
//    clear, and last the report digit at the level position. A report reads each position by its
//    last value, so a cleared unit means "all".
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class ComboBox;
class cText;

namespace reports {

// What a level button reads of the panel, texts trimmed.
struct OrgLevelInput {
    int level = 5;
    QString customerCode, customerName;
    // the list index chosen in the headquarters, division and team lists (-1 none), their texts
    // and the chosen entry's code (its item data)
    int deptIndex = -1, partIndex = -1, teamIndex = -1;
    QString deptText, partText, teamText;
    long deptCode = 0, partCode = 0, teamCode = 0;
    QString poNo; // the chosen style's PO ("" none)
    QString styleNo; // its style number, for the tables that print it in the heading
};

enum class OrgFocus { Customer, Dept, Part };

struct OrgRefusal {
    QString text, title;
    OrgFocus focus;
};

// How a button hands the block to its report.
enum class OrgBlockForm {
    // every value in turn: the codes, the level's "0", the clears and the digit (a position may
    // get up to three values)
    Corrections,
    // each position once, with the value it ends on in the other form; the customer and style
    // positions are part of the block then (the code and the PO, or their clears)
    LastValues,
};

// A button's table: where its report takes the level and the unit codes, where the style and
// customer positions it clears stand, whether the level-5 heading marks a missing style with
// " S/#.", and the form of the block.
struct OrgLevelTable {
    int levelPosition = 15;
    int deptPosition = 16, partPosition = 17, teamPosition = 18;
    int stylePosition = 5, customerPosition = 4;
    bool styleMark = true;
    OrgBlockForm form = OrgBlockForm::Corrections;
    // the daily book stock's heading: at level 4 the "all" entries drop out as at level 2, and at
    // level 5 " S/#." stands always, directly followed by the style number when a style is chosen
    bool stockHeading = false;
};

// "일 오더관리 현황" without "대표": block A ("거래처별": level at 16, codes at 17-19) or block B
// (every other grouping: level at 15, codes at 16-18).
inline constexpr OrgLevelTable kOrderDayBlockA{16, 17, 18, 19, 5, 4};
inline constexpr OrgLevelTable kOrderDayBlockB{15, 16, 17, 18, 5, 4};
// "일 콤보별 필요량 현황": level at 15, codes at 16-18.
inline constexpr OrgLevelTable kComboNeedLevels{15, 16, 17, 18, 5, 4};
// The production panel: "일 생산관리 현황" (level at 16, codes at 17-19) and "일 현장 원사재고량 현황"
// (level at 15, codes at 16-18, the " S/#." mark), each position once.
inline constexpr OrgLevelTable kProductionControlLevels{16, 17, 18, 19, 5, 4, false, OrgBlockForm::LastValues};
inline constexpr OrgLevelTable kShopYarnStockLevels{15, 16, 17, 18, 5, 4, true, OrgBlockForm::LastValues};
// The fabric panel: "일 검단 원단재고량 현황" (style at 5, customer at 4, the " S/#." mark) and "일
// 침수별 출고관리 현황" (style at 6, customer at 5, no mark); level at 16, codes at 17-19, every
// value in turn.
inline constexpr OrgLevelTable kFabricStockLevels{16, 17, 18, 19, 5, 4, true, OrgBlockForm::Corrections};
inline constexpr OrgLevelTable kFabricNeedleLevels{16, 17, 18, 19, 6, 5, false, OrgBlockForm::Corrections};
// The materials panel's receipt and input management (level at 21, codes at 22-24) and its
// warehouse stock (level at 15, codes at 16-18).
// The receipts-and-disbursements panel's daily book stock: level at 12, codes at 6, 13 and 14, the
// customer cleared at 3, no style position (0: never cleared).
inline constexpr OrgLevelTable kYarnManagementLevels{21, 22, 23, 24, 5, 4};
inline constexpr OrgLevelTable kWarehouseStockLevels{15, 16, 17, 18, 5, 4};
inline constexpr OrgLevelTable kBookStockLevels{12, 6, 13, 14, 0, 3, true, OrgBlockForm::Corrections, true};

// The unit codes a button sends, each three digits ("000"), under one of two forms of the "all"
// entries (index 0 of a list): an "all" entry empties its own code and those below it, or it is
// sent as its number "999" like any entry. A list without a choice sends an empty code.
enum class OrgAllForm { EmptiesBelow, Sent999 };
struct OrgCodes {
    QString dept, part, team;
};
OrgCodes fnOrgCodes(const OrgLevelInput& in, OrgAllForm form = OrgAllForm::EmptiesBelow);

// The first check that fails at the input's level, or nullopt when all pass.
std::optional<OrgRefusal> fnOrgLevelRefusal(const OrgLevelInput& in);

// The digit of the report the level opens (1 to 6; 0 for no level).
int fnOrgLevelDigit(const OrgLevelInput& in);

// The heading: level 0 "거래처"; 1 the customer; 2 the customer and " 사업본부" when the headquarters
// text is empty or "사업본부 전체", else a blank and that text; 3 the customer, a blank and the
// headquarters text when there is one, then " 사업부" for an empty or "사업부 전체" division, else a
// blank and the division; 4 as 3 for the headquarters and division (the division only when not
// empty), then " 팀" for an empty team, else a blank and the team; 5 the customer and each of the
// three texts that is not empty, then " S/#." when no style is chosen and the table marks it; no
// level: empty. From level 3 on, the "all" entries of the lists are joined as ordinary texts.
QString fnOrgLevelHeading(const OrgLevelInput& in, const OrgLevelTable& table = {});

// The report of a level family and its heading: `prefix` followed by the level's digit and the
// level's heading where the grouping goes by the level (`byLevel`), else `other` and no heading;
// no id for no level chosen.
struct LevelReportChoice {
    QString id, heading;
};
LevelReportChoice fnLevelReportChoice(bool byLevel, const QString& prefix, const QString& other, const OrgLevelInput& in,
                                      const OrgLevelTable& table);

// The block of positions and values for `table`: in the order they are added (several values to
// one position follow each other), or each position once in ascending order (LastValues).
QList<std::pair<int, QString>> fnOrgLevelBlock(const OrgLevelTable& table, const OrgLevelInput& in);

// The input as a panel's boxes hold it: the level list's index, the customer's code and name
// boxes, the three lists (index, text, the chosen entry's number) and the style's PO box.
OrgLevelInput fnOrgLevelInputOf(const ComboBox& level, const cText& customerCode, const cText& customerName, const ComboBox& dept,
                                const ComboBox& part, const ComboBox& team, const cText& poNo);

} // namespace reports
