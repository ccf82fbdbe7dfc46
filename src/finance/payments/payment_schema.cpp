#include "finance/payments/payments.h"

namespace finance {

std::vector<db::SchemaObject> fnPaymentSchema()
{
    return {
        // Whole dong; claim kilograms to 2 decimals; the note as the grid cell takes it. INS_* of the
        // insert, UP_* of the last change.
        {"MK_PAY_WS", R"(CREATE TABLE MK_PAY_WS (
            YYYYMM      VARCHAR(7) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            WS_SERL     INT NOT NULL,
            SUB_COM     VARCHAR(4) NOT NULL,
            PAPER_NO    VARCHAR(20) DEFAULT '' NOT NULL,
            PAY_DATE    VARCHAR(10) NOT NULL,
            PAY_MONEY   DECIMAL(16,0),
            PAY_TAX     DECIMAL(16,0),
            CLAIM_KG    DECIMAL(12,2),
            CLAIM_MONEY DECIMAL(16,0),
            CLAIM_TAX   DECIMAL(16,0),
            CLAIM_NOTE  NVARCHAR(10),
            TRUCK_FEE   DECIMAL(16,0),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_PAY_WS PRIMARY KEY (YYYYMM, PO_NO, COM_CODE, WS_SERL, SUB_COM, PAPER_NO, PAY_DATE)))"},
        // the status query and the payable lines of a subcontractor read by it
        {"IX_MK_PAY_WS_SUB", "CREATE INDEX IX_MK_PAY_WS_SUB ON MK_PAY_WS (SUB_COM, YYYYMM, PAY_DATE)"},
    };
}

// A payment names its customer, style and subcontractor: none is deleted while a payment holds it.
std::vector<app::CodeReference> fnPaymentReferences()
{
    const QString table = QStringLiteral("MK_PAY_WS"), what = QStringLiteral("외주처 지급");
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    return {
        {table, {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")}, what},
        {table, {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), {QStringLiteral("CODE")}, what},
        {table, style, QStringLiteral("MK_JSTYLE"), style, what},
    };
}

} // namespace finance
