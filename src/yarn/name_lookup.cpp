/*
 * Describes the code and name box pairs of the yarn screens and links the style pair to the
 * customer pair. The conditions are functions that read the boxes when they are called, so a
 * finder follows the buyer or customer entered at that time. The boxes they capture must therefore
 * outlive the lookups.
 */
#include "yarn/name_lookup.h"

#include "controls/boxes/text_box.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"

namespace yarn {

// Only describes the lookup; the caller still has to pass it to sbNameLookup. No condition is set,
// so buyers are not filtered.
NameLookup fnBuyerLookup(cText* code, cText* name)
{
    return {.code = code,
            .name = name,
            .table = QStringLiteral("MK_BUYER"),
            .codeCol = QStringLiteral("BUY_CODE"),
            .nameCol = QStringLiteral("BUY_NAME"),
            .title = QStringLiteral("바이어 찾기"),
            .codeHeader = QStringLiteral("바이어 코드"),
            .nameHeader = QStringLiteral("바이어명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

// `buyerCode` is read on each call of the condition, not here. With no buyer code entered, the
// condition asks for teams whose buyer code is empty, not for the teams of all buyers.
NameLookup fnBuyerTeamLookup(cText* code, cText* name, cText* buyerCode)
{
    return {.code = code,
            .name = name,
            .table = QStringLiteral("MK_DIVISION"),
            .codeCol = QStringLiteral("DIV_CODE"),
            .nameCol = QStringLiteral("DIVISION"),
            .title = QStringLiteral("바이어 팀 찾기"),
            .condition = [buyerCode] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(buyerCode->Text().trimmed()); },
            .codeHeader = QStringLiteral("팀 코드"),
            .nameHeader = QStringLiteral("팀 명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

// Sets up the customer first, then the style, whose conditions depend on the customer code box.
void sbCustomerStyleLookups(cText* custCode, cText* custName, cText* poNo, cText* styleNo,
                            const std::function<void()>& afterStyle, bool styleContains, bool onLeave,
                            const StyleFinderColumns& styleColumns)
{
    NameLookup customer{custCode, custName, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                        QStringLiteral("거래처 찾기 "), {},
                        [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 9};
    // Another customer re-checks the style: a style the customer does not own is emptied, so that no
    // document pairs a customer with another customer's style. The same customer keeps it, even a
    // closed style of a document shown.
    const auto recheckStyle = [custCode, poNo, styleNo] {
        // Without an order number there is no style to check, and a style name typed but not
        // looked up stays.
        if (poNo->Text().trimmed().isEmpty()) return;
        // This condition names the customer but not IS_OVER, unlike the finder's below; that is
        // what lets a closed style stand.
        if (!fnPairStands(*poNo, *styleNo, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                          QStringLiteral("COM_CODE = ") + fnSqlStr(custCode->Text().trimmed()))) {
            poNo->setText({});
            styleNo->setText({});
        }
    };
    // Enter then leaves out the TRANS_GUBUN test, while the narrowed finder gets a copy of the
    // stricter condition. The copy has to be taken after `condition` is set.
    if (styleColumns.customerTypedAnyTrade) {
        customer.enterCondition = [] { return QStringLiteral("SELL_COM = 'Y' "); };
        customer.narrowCondition = customer.condition;
    }
    // Set on both paths, so a customer picked in the finder and one typed by name check the style
    // alike.
    customer.afterFind = recheckStyle;
    customer.afterResolve = recheckStyle;
    sbNameLookup(customer);
    NameLookup style{poNo, styleNo, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                     QStringLiteral("STYLE 코드 찾기"), {},
                     [custCode] {
                         return QStringLiteral("COM_CODE = ") + fnSqlStr(custCode->Text().trimmed())
                             + QStringLiteral(" AND IS_OVER = 'N'");
                     },
                     styleColumns.codeHeader, QStringLiteral("STYLE 코드"), styleColumns.codeWidth, styleColumns.nameWidth,
                     styleColumns.inputMode};
    style.narrowCodeHeader = styleColumns.narrowCodeHeader;
    style.narrowCodeWidth = styleColumns.narrowCodeWidth;
    style.narrowNameWidth = styleColumns.narrowNameWidth;
    // Typing drops the IS_OVER test but keeps the customer. narrowedAmongOpen is read only inside
    // this branch and has no effect alone.
    if (styleColumns.typedAmongClosed) {
        style.enterCondition = [custCode] { return QStringLiteral("COM_CODE = ") + fnSqlStr(custCode->Text().trimmed()); };
        if (styleColumns.narrowedAmongOpen) style.narrowCondition = style.condition;
    }
    style.contains = styleContains;
    style.afterFind = afterStyle;
    style.afterResolve = afterStyle;
    sbNameLookup(style);
    // Replaces the LostFocus handlers of both name boxes with one that does nothing. It has to
    // follow the two sbNameLookup calls, which would otherwise have the last word on them.
    if (!onLeave)
        for (cText* box : {custName, styleNo}) box->LostFocus = [] {};
}

} // namespace yarn
