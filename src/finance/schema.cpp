// The finance area's tables: the sample billing slips (MK_TRAN_MST, exactly one line each in
// MK_TRAN_ASK_AFT) and the billing end marker of an order round (MK_ASK_STYLE). The dollar
// ledger MK_MONTH_ASK_US belongs to the settlement schema; this area writes its kinds "S" and "D".
#include "finance/area.h"
#include "finance/deposits/deposit_schema.h"
#include "finance/payments/payments.h"
#include "finance/unbilled/unbilled.h"

namespace finance {

std::vector<db::SchemaObject> fnSchema()
{
    std::vector<db::SchemaObject> objects = {
        // A slip is dated the last day of its billing month and numbered per customer and
        // receipt number: the shown receipt number followed by a three-digit serial.
        {"MK_TRAN_MST", R"(CREATE TABLE MK_TRAN_MST (
            TRAN_DATE  VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            PAPER_NO   VARCHAR(20) NOT NULL,
            NOTE       NVARCHAR(100),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_TRAN_MST PRIMARY KEY (TRAN_DATE, COM_CODE, PAPER_NO)))"},
        // Kilograms to 2 decimals, dollars to the cent; the unit price is the one the line was
        // first written with.
        {"MK_TRAN_ASK_AFT", R"(CREATE TABLE MK_TRAN_ASK_AFT (
            TRAN_DATE      VARCHAR(10) NOT NULL,
            COM_CODE       VARCHAR(4) NOT NULL,
            PAPER_NO       VARCHAR(20) NOT NULL,
            YYYYMM         VARCHAR(7) NOT NULL,
            PO_NO          VARCHAR(10) NOT NULL,
            WS_NAME        NVARCHAR(100),
            STEP           INT NOT NULL,
            CHULGO_KG      DECIMAL(12,2),
            ASK_KG         DECIMAL(12,2),
            ASK_UNIT_PRICE DECIMAL(12,2),
            ASK_MONEY      DECIMAL(14,2),
            ASK_TAX        DECIMAL(14,2),
            BUY_CODE       VARCHAR(8),
            DIV_CODE       VARCHAR(8),
            TG_CODE        VARCHAR(5),
            TF_CODE        VARCHAR(2),
            TFS_CODE       VARCHAR(3),
            NOTE           NVARCHAR(100),
            WS_SERL        INT NOT NULL,
            DEPT_CODE      VARCHAR(3),
            PART_CODE      VARCHAR(3),
            TEAM_CODE      VARCHAR(3),
            INS_DATE       DATETIME,
            INS_SCODE      VARCHAR(8),
            SMP_NO         VARCHAR(31),
            BODY_GUBUN     VARCHAR(3),
            SERL           INT,
            CONSTRAINT PK_MK_TRAN_ASK_AFT PRIMARY KEY (TRAN_DATE, PAPER_NO, YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP)))"},
        // The "S" row of an order round and month is summed from these lines.
        {"IX_MK_TRAN_ASK_AFT_LEDGER", "CREATE INDEX IX_MK_TRAN_ASK_AFT_LEDGER ON MK_TRAN_ASK_AFT (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP)"},
        {"IX_MK_TRAN_ASK_AFT_PAPER", "CREATE INDEX IX_MK_TRAN_ASK_AFT_PAPER ON MK_TRAN_ASK_AFT (COM_CODE, PAPER_NO)"},
        {"MK_ASK_STYLE", R"(CREATE TABLE MK_ASK_STYLE (
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            WS_SERL    INT NOT NULL,
            STEP       INT NOT NULL,
            END_DATE   VARCHAR(10),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_ASK_STYLE PRIMARY KEY (COM_CODE, PO_NO, WS_SERL, STEP)))"},
        // A deduction taken off an order round billed in ASK_YYMM, booked in its deduction month
        // YYYYMM; the key leads with the "D" row's key, whose sum it is.
        {"MK_DEDUCT", R"(CREATE TABLE MK_DEDUCT (
            YYYYMM         VARCHAR(7) NOT NULL,
            ASK_YYMM       VARCHAR(7) NOT NULL,
            COM_CODE       VARCHAR(4) NOT NULL,
            PO_NO          VARCHAR(10) NOT NULL,
            WS_SERL        INT NOT NULL,
            STEP           INT NOT NULL,
            ASK_KG         DECIMAL(12,2),
            ASK_UNIT_PRICE DECIMAL(12,2),
            ASK_MONEY      DECIMAL(14,2),
            ASK_TAX        DECIMAL(14,2),
            NOTE           NVARCHAR(200),
            INS_DATE       DATETIME,
            INS_SCODE      VARCHAR(8),
            CONSTRAINT PK_MK_DEDUCT PRIMARY KEY (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, ASK_YYMM)))"},
    };
    for (db::SchemaObject& o : fnDepositSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnUnbilledSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnPaymentSchema()) objects.push_back(std::move(o));
    return objects;
}

// The slips name customers, styles, buyers and their teams, fabric classes, the customer's
// organisation and the sample receipts: none of them is deleted while a slip line holds it.
std::vector<app::CodeReference> fnFinanceReferences()
{
    std::vector<app::CodeReference> out = fnUnbilledReferences();
    const QString line = QStringLiteral("MK_TRAN_ASK_AFT");
    const QString slip = QStringLiteral("샘플 청구 전표");
    const QStringList customer{QStringLiteral("CODE")};
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    const std::vector<app::CodeReference> slips = {
        {QStringLiteral("MK_TRAN_MST"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, slip},
        {line, {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, slip},
        {line, style, QStringLiteral("MK_JSTYLE"), style, slip},
        {QStringLiteral("MK_DEDUCT"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, QStringLiteral("공제금")},
        {QStringLiteral("MK_DEDUCT"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("공제금")},
        {QStringLiteral("MK_DEDUCT"), {QStringLiteral("COM_CODE"), QStringLiteral("PO_NO"), QStringLiteral("WS_SERL")}, QStringLiteral("MK_WORKSHEET"),
         {QStringLiteral("COM_CODE"), QStringLiteral("PO_NO"), QStringLiteral("WS_SERL")}, QStringLiteral("공제금")},
        {QStringLiteral("MK_ASK_STYLE"), style, QStringLiteral("MK_JSTYLE"), style, QStringLiteral("청구 종료 표시")},
        {line, {QStringLiteral("BUY_CODE")}, QStringLiteral("MK_BUYER"), {QStringLiteral("BUY_CODE")}, slip},
        {line, {QStringLiteral("BUY_CODE"), QStringLiteral("DIV_CODE")}, QStringLiteral("MK_DIVISION"),
         {QStringLiteral("BUY_CODE"), QStringLiteral("DIV_CODE")}, slip},
        {line, {QStringLiteral("TG_CODE")}, QStringLiteral("MK_TEXTILE_GROUP"), {QStringLiteral("TG_CODE")}, slip},
        {line, {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE")}, QStringLiteral("MK_FORMATION"),
         {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE")}, slip},
        {line, {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE"), QStringLiteral("TFS_CODE")}, QStringLiteral("MK_TEXTILE_FORMATION"),
         {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE"), QStringLiteral("TFS_CODE")}, slip},
        {line, {QStringLiteral("COM_CODE"), QStringLiteral("DEPT_CODE")}, QStringLiteral("TSL154"),
         {QStringLiteral("CUST_CODE"), QStringLiteral("DEPT_CODE")}, slip},
        {line, {QStringLiteral("COM_CODE"), QStringLiteral("DEPT_CODE"), QStringLiteral("PART_CODE")}, QStringLiteral("TSL155"),
         {QStringLiteral("CUST_CODE"), QStringLiteral("DEPT_CODE"), QStringLiteral("PART_CODE")}, slip},
        {line, {QStringLiteral("COM_CODE"), QStringLiteral("DEPT_CODE"), QStringLiteral("PART_CODE"), QStringLiteral("TEAM_CODE")},
         QStringLiteral("TSL157"), {QStringLiteral("CUST_CODE"), QStringLiteral("DEPT_CODE"), QStringLiteral("PART_CODE"), QStringLiteral("TEAM_CODE")},
         slip},
        {line, {QStringLiteral("SMP_NO")}, QStringLiteral("SMP_MAIN"), {QStringLiteral("SMP_NO")}, slip},
        {line, {QStringLiteral("SMP_NO"), QStringLiteral("BODY_GUBUN"), QStringLiteral("SERL")}, QStringLiteral("SMP_REQ"),
         {QStringLiteral("SMP_NO"), QStringLiteral("BODY_GUBUN"), QStringLiteral("SERL")}, slip},
    };
    out.insert(out.begin(), slips.begin(), slips.end());
    for (app::CodeReference& r : fnDepositReferences()) out.push_back(std::move(r));
    for (app::CodeReference& r : fnPaymentReferences()) out.push_back(std::move(r));
    return out;
}

} // namespace finance
