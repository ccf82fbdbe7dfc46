#pragma once
// The condition pairs the query screens share: customer, buyer and the buyer's division as code
// boxes under name boxes, the sales-team and warehouse lists, the yarn-group and thickness lists.
// Each is a rule without widgets of its own; a screen binds it with its boxes.
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"

class ComboBox;
class cText;
class QWidget;
namespace controls {
class LineBox;
}

namespace queries {

// The customers a query may name: those sold to and traded with.
inline constexpr const char* kCustomerCondition = "SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'";

// The customer (TSL15), the buyer (MK_BUYER) and the buyer's division (MK_DIVISION under the
// buyer code standing in `buyerCode`; with none, the divisions without a buyer), each a name box
// over its hidden code box: F9 and the find button open the finder, Enter looks the name up and
// falls back to the finder of names beginning with it. `codeWidth` is the buyer finder's code
// column.
NameLookup fnCustomerLookup(cText* code, cText* name);
NameLookup fnBuyerLookup(cText* code, cText* name, int codeWidth = 9);
NameLookup fnDivisionLookup(cText* code, cText* name, cText* buyerCode);
// The division as a child of its buyer: another buyer code looks the division up again under it
// and empties it when it is not that buyer's (sbChildPairsRecheck).
ChildPair fnDivisionUnderBuyer(cText* code, cText* name, cText* buyerCode);

// Customer, buyer and division bound together on a screen: the lookups, and the division
// re-checked whenever the buyer code changes.
// `holdFocus`: while it answers true, a name not found does not take the focus back.
void sbBuyerDivisionPairs(cText* buyerCode, cText* buyerName, cText* divCode, cText* divName, int buyerCodeWidth = 9,
                          const std::function<bool()>& holdFocus = {}, int divisionCodeWidth = 9);

// The customer, buyer and buyer-team pairs of a query set bound at once: the customer's lookup,
// the buyer's (its narrowed finder headed "바이어 명") and the division under the buyer.
struct CustomerBuyerBoxes {
    cText* customerCode = nullptr;
    cText* customerName = nullptr;
    cText* buyerCode = nullptr;
    cText* buyerName = nullptr;
    cText* divCode = nullptr;
    cText* divName = nullptr;
    // the code column's width in each of the three finders
    int codeWidth = 9;
};
void sbCustomerBuyerPairs(const CustomerBuyerBoxes& boxes);

// The change lookups of a customer pair: a code set (by the reset, say) shows its name, and with
// `byName` every edit of the name looks it up exactly and sets the code (or empties it). A box
// that one of these lookups sets does not start the other box's lookup, so a typed letter that
// matches nothing empties the code but keeps the letters.
// `condition` is the customers the lookups accept (kCustomerCondition unless given).
void sbCustomerChangeLookups(cText* code, cText* name, bool byName, const QString& condition = {});

// The customer-side contact of a screen's styles (MK_CHARGE_MAN_VIEW), its name in both boxes.
// The screen says which contacts it offers (`condition`, read at each lookup, under the customer
// standing); with no customer code nothing is looked up and "담당자 조회시 거래처를 입력해야
// 합니다" is shown. F9 and the find button open the finder ("거래처 담당자 찾기"); Enter and
// leaving take a name that is exactly one contact's, else open the finder of the names beginning
// with it. A choice moves the focus on; a name typed and not chosen stays in the box, without a
// key, and the focus with it (the Enter that opened the finder is spent).
struct ContactLookup {
    cText* code = nullptr;
    cText* name = nullptr;
    cText* customer = nullptr;
    std::function<QString()> condition;
    QString table = QStringLiteral("MK_CHARGE_MAN_VIEW"); // where the contacts are read, one column
    QString column = QStringLiteral("CHARGE_MAN");
    // A name that Enter or leaving finds nowhere, its finder closed without a choice, is emptied
    // (else it stays in the box with no contact behind it).
    bool emptiesUnchosen = false;
};
void sbContactLookup(const ContactLookup& lookup);
inline constexpr const char* kContactNeedsCustomer = "담당자 조회시 거래처를 입력해야 합니다";

// The query sets' one customer-first rule of a style box: a style may be typed or looked up only
// under a customer shown with its code; otherwise "STYLE NO를 입력하려면 업체가 먼저 입력되어야
// 합니다." under "입력 확인", the style and its PO emptied and the focus on the customer's name.
// False when refused.
struct StyleUnderCustomer {
    cText* customerCode = nullptr;
    cText* customerName = nullptr;
    cText* style = nullptr;
    cText* po = nullptr;
};
bool fnStyle_CheckCustomer(const StyleUnderCustomer& boxes);

// The one style pair of the query sets: STYLE_NO shown over its hidden PO_NO (MK_JSTYLE), under
// the customer pair, the progress list ("", "진행", "미진행") and the base day. F9 and the find
// button ask for the customer first (fnStyle_CheckCustomer); Enter and leaving look the number up
// among the customer's styles, or every customer's when none is chosen, then open the finder of
// the numbers holding the typed text; a number still not found empties the box, which takes the
// focus back unless a query is running (gbQueryBusy). Any change of the customer code empties the
// style number, then its PO_NO (the customer code's Change is the pair's). `narrowing` is a later
// set's own further condition (" AND ..."), read at each lookup.
struct StylePair {
    cText* customerCode = nullptr;
    cText* customerName = nullptr;
    cText* style = nullptr;
    cText* po = nullptr;
    controls::LineBox* day = nullptr;
    ComboBox* progress = nullptr;
    std::function<QString()> narrowing;
    // Where a screen's style pair differs from the query sets' first one:
    ComboBox* group = nullptr;  // a fabric group code: the styles with a worksheet of that group
    bool holdByStatus = false;  // "보류": the styles with a combination on hold at the base day
    std::function<QString()> where; // the styles offered, in place of fnStyleWhere
    bool customerFirst = true;      // the finder refused without a customer (else it finds what `where` says)
    bool customerEmpties = true;    // another customer empties the style; else the style is re-checked under it
    // Without a customer, Enter looks among every customer's styles; false, among the customer's
    // only (none then).
    bool enterOverEveryCustomer = true;
    QString codeHeader = QStringLiteral("PO 코드 ");
    int codeWidth = 0, nameWidth = 30;
    QString narrowCodeHeader = QStringLiteral("PO_NO 코드 ");
    // The finder Enter opens: the numbers holding the typed text under `narrowCodeHeader`; false,
    // the numbers beginning with it under the finder's own headers.
    bool narrowContains = true;
    QString narrowInputMode; // the finder of the typed text's input mode ("" = inputMode)
    QString title = QStringLiteral("STYLE 코드 찾기"); // both finders' title
    QString inputMode = QStringLiteral("E");          // the finder's input mode
};
// The styles the pair offers: the customer's ("1=1" with none, unless enterOverEveryCustomer is
// off), those with a worksheet of the fabric group chosen, at the progress chosen as of the base
// day by the day figures' rule (orders::fnStyleProgressOn; "보류" with `holdByStatus` by
// orders::fnStyleOnHoldOn), then `narrowing`.
QString fnStyleWhere(const StylePair& pair);
// The pair's lookup as sbStylePair wires it, for a query that resolves the boxes first.
NameLookup fnStyleLookup(const StylePair& pair);
void sbStylePair(const StylePair& pair);

// The yarn-group and thickness pairs of a query set: each a shown box over a hidden one holding
// the value confirmed in MK_YARN_CODE (YARN_GROUP_NAME, THICK). The grade list narrows both: by
// the name shown ("R/W", "선염", "멜란지", "SP" as grades 1 to 4, compared with "=") or by the code
// of the hidden code list (a prefix `like`, the empty code every graded yarn).
enum class GradeBy { Name, CodeLike };
struct YarnGroupPair {
    ComboBox* gradeName = nullptr;
    ComboBox* gradeCode = nullptr;
    GradeBy grade = GradeBy::Name;
    cText* group = nullptr;
    cText* groupCode = nullptr;
    cText* thick = nullptr;
    cText* thickCode = nullptr;
    // The column the group's finders search and order by: "N" the name, "C" the code (on the
    // yarn progress query, whose group finders search the code column, the same group name).
    QString groupSearchField = QStringLiteral("N");
};
// " 1 = 1 " and the grade's clause.
QString fnYarnGradeWhere(const YarnGroupPair& pair);
// The grade's predicate and the confirmed yarn group.
QString fnYarnGroupWhere(const YarnGroupPair& pair);
// A thickness is looked up only under a confirmed yarn group: otherwise "사종을 선택하여주십시오.
// " under "사종 누락", both thickness boxes emptied and the focus on the group; false then.
bool fnYarnGroupRequired(const YarnGroupPair& pair);
// Whether a key types into a box: not F1 to F12, Enter or Esc.
bool fnIsTypingKey(int key);
// F9 and the find button open the pair's finder ("사종 찾기", "번수 찾기 "); Enter looks the typed
// text up exactly, then opens the finder of the values beginning with it, and empties the box
// (focus back) when still nothing; leaving the group box does as Enter, leaving the thickness box
// only with a group confirmed and a thickness shown. The thickness asks for its group on F9, the
// find button and every typing key (fnYarnGroupRequired).
void sbYarnGroupPairs(const YarnGroupPair& pair);
// The yarn-group pair alone, for a screen whose thickness is a list of its own.
void sbYarnGroupPair(const YarnGroupPair& pair);

// The mix ratio (MIX_RATIO of MK_YARN_CODE) of the confirmed yarn group and the grade chosen,
// shown over its hidden confirmed value: every key and the find button ask for the group first
// (fnYarnGroupRequired, which empties the ratio boxes then); F9 and the find button open
// "혼합율 찾기"; Enter looks the typed ratio up exactly, then opens the finder of the ratios
// beginning with it and empties the box (focus back) when still nothing; leaving does as Enter
// only with a ratio shown and a group confirmed. In `pair`, `thick` and `thickCode` are the
// ratio's boxes.
void sbMixRatioPair(const YarnGroupPair& pair);

// The worksheet pair of a style (MK_WORKSHEET): WS_NAME shown over its hidden WS_SERL, under the
// customer code and PO_NO as they stand. Every typing key, F9, Enter and the find button ask for the customer
// ("거래처를 먼저 입력하세요!") and then the style ("스타일을 먼저 입력하세요!") first; F9 and the
// find button open "원단명 찾기" over the style's worksheets; Enter takes a name that is a
// worksheet's (the first of equal names, unless the one chosen stands), else opens the same
// finder unnarrowed and empties the box (focus back) when nothing is chosen; leaving does as Enter
// when exactly one of the two boxes is blank.
struct WorksheetPair {
    cText* customerCode = nullptr;
    cText* customerName = nullptr;
    cText* style = nullptr;
    cText* po = nullptr;
    cText* name = nullptr;
    cText* serial = nullptr;
};
QString fnWorksheetWhere(const WorksheetPair& pair);
// The customer and style the worksheet needs; false (the message shown, the focus moved) when one
// is missing.
bool fnWorksheet_CheckStyle(const WorksheetPair& pair);
void sbWorksheetPair(const WorksheetPair& pair);

// The yarn-attribute boxes of a query screen (any may be absent) and the customer and style that
// narrow their finders through the style yarns (MK_SYARN).
enum class YarnAttr { Kind, Count, Milange, Colour, Other };
struct YarnAttrBoxes {
    cText* kind = nullptr;
    cText* count = nullptr;
    cText* milange = nullptr;
    cText* colour = nullptr;
    cText* other = nullptr;
    cText* customer = nullptr;
    cText* po = nullptr;
};
// The from-and-where text of the finder of `asked`: the distinct values of its column in
// MK_YARN_CODE (blank ones left out) as the table A, where each box of `narrowedBy` that is not
// blank narrows the yarn codes to its value, then the customer and the style (the yarns of the
// customer's styles, or of the one style, in MK_SYARN). The box asked for never narrows its
// own finder through `narrowedBy`: the finder is where its value is chosen. Each box of
// `beginsWith` that is not blank, the one asked for too, narrows to the values beginning with
// its text, for a screen whose finder opens on what was begun in the box.
QString fnYarnFindWhere(const YarnAttrBoxes& boxes, YarnAttr asked, const std::vector<YarnAttr>& narrowedBy,
                        const std::vector<YarnAttr>& beginsWith = {});
// The column of MK_YARN_CODE an attribute is.
QString fnYarnAttrColumn(YarnAttr attr);

// The yarn grades of the common codes (TCF011 30/32) by code, "전체" (every grade, no code) first.
QString fnYarnGradeStatement();
// Each box opens the finder of its yarn attribute on its find button, F9 and Enter, every time:
// the text in the box is never looked up, it stays a free condition.
void sbYarnAttrFinders(std::initializer_list<std::pair<cText*, YarnAttr>> boxes, const std::function<void(YarnAttr)>& find);

// The sales teams (THU02, level "3", codes under "202"), a blank row first; `blank` names it.
QString fnSalesTeamStatement(const QString& blank = {});
// The fabric groups (MK_TEXTILE_GROUP, codes and names trimmed, by SORT_SEQ), a blank row first.
QString fnFabricGroupStatement();
// The warehouses in use (MK_CHANGGO by SORT_SEQ), "전체" first among them by its key "99".
QString fnWarehouseStatement();
// A name combo whose choice moves its hidden code combo to the same item (and back where
// `both`).
void sbComboPairFollows(ComboBox* name, ComboBox* code, bool both = false);

// The yarn groups of MK_YARN_CODE, rebuilt into the combo and its companion at each focus entry,
// both left without a choice (the typed text emptied), the screen's boxes then taking the keys as
// letters (sbIME_English).
void sbYarnGroupList(ComboBox* group, ComboBox* companion, QWidget* screen);
// The thicknesses of the group shown, rebuilt at each focus entry and each group choice; with no
// group, "사종을 선택하여주십시오." and the focus back to the group combo, the list as it was.
// `extra` narrows the yarn codes further (" AND ..." or empty).
void sbThickList(ComboBox* group, ComboBox* thick, ComboBox* companion, const QString& extra = {});
// The thickness list rebuilt (sbThickList) at each choice of the group and each focus entry of
// the thickness combo.
void sbThickFollowsGroup(ComboBox* group, ComboBox* thick, ComboBox* companion);

// What a query takes of these conditions: the trimmed hidden codes and the trimmed shown texts of
// the yarn lists; an unset condition as "".
struct ConditionBoxes {
    cText* customer = nullptr;
    cText* buyer = nullptr;
    cText* division = nullptr;
    ComboBox* team = nullptr;
    ComboBox* warehouse = nullptr;
    ComboBox* yarnGroup = nullptr;
    ComboBox* thick = nullptr;
};
struct TakenConditions {
    QString customer, buyer, division, team, warehouse, yarnGroup, thick;
};
TakenConditions fnTakenConditions(const ConditionBoxes& boxes);

} // namespace queries
