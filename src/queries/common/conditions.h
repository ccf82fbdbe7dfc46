#pragma once
// The condition pairs the query screens share: customer, buyer and the buyer's division as code
// boxes under name boxes, the sales-team and warehouse lists, the yarn-group and thickness lists.
// Each is a rule without widgets of its own; a screen binds it with its boxes.
#include <QString>
#include <functional>
#include <vector>

#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"

class ComboBox;
class cText;
class QWidget;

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
void sbBuyerDivisionPairs(cText* buyerCode, cText* buyerName, cText* divCode, cText* divName, int buyerCodeWidth = 9);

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
// key.
struct ContactLookup {
    cText* code = nullptr;
    cText* name = nullptr;
    cText* customer = nullptr;
    std::function<QString()> condition;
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
// own finder, whatever `narrowedBy` says: the finder is where its value is chosen.
QString fnYarnFindWhere(const YarnAttrBoxes& boxes, YarnAttr asked, const std::vector<YarnAttr>& narrowedBy);
// The column of MK_YARN_CODE an attribute is.
QString fnYarnAttrColumn(YarnAttr attr);

// The sales teams (THU02, level "3", codes under "202"), a blank row first; `blank` names it.
QString fnSalesTeamStatement(const QString& blank = {});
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
