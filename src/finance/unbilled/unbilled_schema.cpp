// The tables of the subcontract sample invoices: the invoice (MK_TRAN_MST_SUBCON), its lines
// (MK_TRAN_ASK_AFT_SUBCON) and the payment marker of a subcontractor's style line (MK_PAY_STYLE).
// Each line also becomes a row of the subcontractor's monthly billing MK_SUBCON_ASK (settlement
// schema), kept apart from the run's rows by its invoice number. The unbilled items MK_NO_ASK are
// the settlement's table; this family is its writer.
#include "finance/unbilled/unbilled.h"

namespace finance {

std::vector<db::SchemaObject> fnUnbilledSchema()
{
    return {
        // An invoice is numbered per billing date and customer, whatever the subcontractor:
        // the date's digits yyyymmdd followed by a serial 0001-9999.
        {"MK_TRAN_MST_SUBCON", R"(CREATE TABLE MK_TRAN_MST_SUBCON (
            TRAN_DATE  VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            PAPER_NO   VARCHAR(12) NOT NULL,
            SUB_COM    VARCHAR(4) NOT NULL,
            NOTE       NVARCHAR(100),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            UP_DATE    DATETIME,
            UP_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_TRAN_MST_SUBCON PRIMARY KEY (TRAN_DATE, COM_CODE, PAPER_NO)))"},
        // LINE_NO is the line's position on the invoice, the WS_SERL of its MK_SUBCON_ASK row and
        // of its payment marker. Amounts are whole dong; the unit price is amount / kilograms as
        // computed, not rounded.
        {"MK_TRAN_ASK_AFT_SUBCON", R"(CREATE TABLE MK_TRAN_ASK_AFT_SUBCON (
            TRAN_DATE      VARCHAR(10) NOT NULL,
            COM_CODE       VARCHAR(4) NOT NULL,
            PAPER_NO       VARCHAR(12) NOT NULL,
            LINE_NO        INT NOT NULL,
            SUB_COM        VARCHAR(4) NOT NULL,
            YYYYMM         VARCHAR(7) NOT NULL,
            PO_NO          VARCHAR(10) NOT NULL,
            WS_NAME        NVARCHAR(100),
            ASK_KG         DECIMAL(12,2),
            ASK_UNIT_PRICE DECIMAL(28,15),
            ASK_MONEY      DECIMAL(16,0),
            ASK_TAX        DECIMAL(16,0),
            BUY_CODE       VARCHAR(8),
            DIV_CODE       VARCHAR(8),
            TG_CODE        VARCHAR(5),
            TF_CODE        VARCHAR(2),
            TFS_CODE       VARCHAR(3),
            NOTE           NVARCHAR(100),
            INS_DATE       DATETIME,
            INS_SCODE      VARCHAR(8),
            CONSTRAINT PK_MK_TRAN_ASK_AFT_SUBCON PRIMARY KEY (TRAN_DATE, COM_CODE, PAPER_NO, LINE_NO)))"},
        {"IX_MK_TRAN_ASK_AFT_SUBCON_LEDGER",
         "CREATE INDEX IX_MK_TRAN_ASK_AFT_SUBCON_LEDGER ON MK_TRAN_ASK_AFT_SUBCON (YYYYMM, SUB_COM, PO_NO, COM_CODE)"},
        // END_DATE NULL or blank: open for payment.
        {"MK_PAY_STYLE", R"(CREATE TABLE MK_PAY_STYLE (
            COM_CODE   VARCHAR(4) NOT NULL,
            SUB_COM    VARCHAR(4) NOT NULL,
            PO_NO      VARCHAR(10) NOT NULL,
            WS_SERL    INT NOT NULL,
            SMP_NO     VARCHAR(31),
            END_DATE   VARCHAR(10),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            UP_DATE    DATETIME,
            UP_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_PAY_STYLE PRIMARY KEY (COM_CODE, SUB_COM, PO_NO, WS_SERL)))"},
    };
}

// The invoices name customers, subcontractors, sample styles, buyers and their teams and fabric
// classes: none of them is deleted while an invoice line or a marker holds it.
std::vector<app::CodeReference> fnUnbilledReferences()
{
    const QString invoice = QStringLiteral("외주 샘플 청구");
    const QString marker = QStringLiteral("외주 지불 표시");
    const QString line = QStringLiteral("MK_TRAN_ASK_AFT_SUBCON");
    const QStringList code{QStringLiteral("CODE")};
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    std::vector<app::CodeReference> out;
    for (const char* t : {"MK_TRAN_MST_SUBCON", "MK_TRAN_ASK_AFT_SUBCON", "MK_PAY_STYLE"}) {
        const QString caption = QLatin1String(t) == QLatin1String("MK_PAY_STYLE") ? marker : invoice;
        out.push_back({QLatin1String(t), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), code, caption});
        out.push_back({QLatin1String(t), {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), code, caption});
    }
    out.push_back({line, style, QStringLiteral("MK_JSTYLE"), style, invoice});
    out.push_back({QStringLiteral("MK_PAY_STYLE"), style, QStringLiteral("MK_JSTYLE"), style, marker});
    out.push_back({line, {QStringLiteral("BUY_CODE")}, QStringLiteral("MK_BUYER"), {QStringLiteral("BUY_CODE")}, invoice});
    out.push_back({line, {QStringLiteral("BUY_CODE"), QStringLiteral("DIV_CODE")}, QStringLiteral("MK_DIVISION"),
                   {QStringLiteral("BUY_CODE"), QStringLiteral("DIV_CODE")}, invoice});
    out.push_back({line, {QStringLiteral("TG_CODE")}, QStringLiteral("MK_TEXTILE_GROUP"), {QStringLiteral("TG_CODE")}, invoice});
    out.push_back({line, {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE")}, QStringLiteral("MK_FORMATION"),
                   {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE")}, invoice});
    out.push_back({line, {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE"), QStringLiteral("TFS_CODE")},
                   QStringLiteral("MK_TEXTILE_FORMATION"),
                   {QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE"), QStringLiteral("TFS_CODE")}, invoice});
    return out;
}

} // namespace finance
