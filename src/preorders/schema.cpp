// The pre-order record: one row per pre-order, keyed by its receipt number (yyyymm and a serial of
// the month). Codes follow the widths of their masters; dates are text "YYYY/MM/DD", day marks
// "MM/DD"; quantities, prices and dimensions are numbers.
#include "preorders/preorders.h"

namespace preorders {

// The table stands before its two indexes because an index can only be created on a table that
// exists, so the entries have to be run in this order. RECEIPT_NO is the one mandatory column, and
// as primary key it refuses a second row with the same number; the other columns accept null.
std::vector<db::SchemaObject> fnSchema()
{
    // RECEIPT_NO has room for exactly six digits of year and month and three of serial.
    // COUNSEL_DATE is text with the year first, so its index serves date ranges by plain text
    // comparison. The style index leads with COM_CODE and helps little when only PO_NO is given.
    return {
        {"MK_PRE_ORDER", R"(CREATE TABLE MK_PRE_ORDER (
            RECEIPT_NO       VARCHAR(9) NOT NULL PRIMARY KEY,
            COM_CODE         VARCHAR(4),
            PO_NO            VARCHAR(10),
            FT_CODE          VARCHAR(12),
            DECISION_MMDD    VARCHAR(5),
            COUNSEL_DATE     VARCHAR(10),
            TALK_MAN         VARCHAR(8),
            CHARGE_MAN       NVARCHAR(30),
            BUY_CODE         VARCHAR(5),
            DIV_CODE         VARCHAR(3),
            TG_CODE          VARCHAR(5),
            TF_CODE          VARCHAR(2),
            TFS_CODE         VARCHAR(3),
            YARN_GUBUN       NVARCHAR(50),
            ORDER_QTY        DECIMAL(10,0),
            UNIT_PRICE1      DECIMAL(12,2),
            UNIT_PRICE2      DECIMAL(12,2),
            EXPECT_DATE      NVARCHAR(21),
            DELI_DATE        NVARCHAR(21),
            CHIM_CNT1        DECIMAL(6,0),
            CHIM_CNT2        DECIMAL(6,0),
            WIDTH            DECIMAL(6,1),
            WIDTH_ETC        DECIMAL(6,1),
            YD_WEIGHT        DECIMAL(8,1),
            M2_WEIGHT        DECIMAL(8,0),
            WASHING          VARCHAR(3),
            BUSINESS_MANAGER VARCHAR(8),
            STATUS           VARCHAR(3),
            DECISION_DATE    VARCHAR(10),
            DYEING_HOUSE     NVARCHAR(30),
            COMBO_CNT        DECIMAL(4,0),
            CONFIRM_DATE1    VARCHAR(5),
            COMMENT1         NVARCHAR(255),
            CONFIRM_DATE2    VARCHAR(5),
            COMMENT2         NVARCHAR(255),
            CANCEL_NOTE      NVARCHAR(255),
            WS_NAME          NVARCHAR(100),
            ROLL_KG          DECIMAL(8,1),
            LL_STD           NVARCHAR(30),
            LL_F             DECIMAL(6,1),
            LL_B             DECIMAL(6,1),
            LL_T             DECIMAL(6,1),
            PRE_STYLE        NVARCHAR(30),
            MACH_INCH        DECIMAL(4,0),
            INS_SCODE        VARCHAR(8),
            INS_DATE         DATETIME,
            UP_SCODE         VARCHAR(8),
            UP_DATE          DATETIME))"},
        {"IX_MK_PRE_ORDER_COUNSEL", "CREATE INDEX IX_MK_PRE_ORDER_COUNSEL ON MK_PRE_ORDER (COUNSEL_DATE)"},
        {"IX_MK_PRE_ORDER_STYLE", "CREATE INDEX IX_MK_PRE_ORDER_STYLE ON MK_PRE_ORDER (COM_CODE, PO_NO)"},
    };
}

// Pairs columns of the pre-order with key columns of the table they point to, matched by position,
// so both lists of an entry need the same length and order.
std::vector<app::CodeReference> fnReferences()
{
    const QString t = QStringLiteral("MK_PRE_ORDER");
    const QString what = QStringLiteral("예비오더");
    // Lower-level codes are matched together with the codes above them: the same DIV_CODE under
    // two buyers is two different references. The company entry is the one whose column has
    // another name on the far side, CODE.
    return {
        {t, {"COM_CODE"}, "TSL15", {"CODE"}, what},
        {t, {"BUY_CODE"}, "MK_BUYER", {"BUY_CODE"}, what},
        {t, {"BUY_CODE", "DIV_CODE"}, "MK_DIVISION", {"BUY_CODE", "DIV_CODE"}, what},
        {t, {"TG_CODE"}, "MK_TEXTILE_GROUP", {"TG_CODE"}, what},
        {t, {"TG_CODE", "TF_CODE"}, "MK_FORMATION", {"TG_CODE", "TF_CODE"}, what},
        {t, {"TG_CODE", "TF_CODE", "TFS_CODE"}, "MK_TEXTILE_FORMATION", {"TG_CODE", "TF_CODE", "TFS_CODE"}, what},
        {t, {"FT_CODE"}, "MK_FACTORY", {"FT_CODE"}, what},
        {t, {"COM_CODE", "PO_NO"}, "MK_JSTYLE", {"COM_CODE", "PO_NO"}, what},
    };
}

} // namespace preorders
