// The deposit tables, the stock money billed, and the billed transport fees with the triggers that
// keep them: whoever writes a yarn receipt, a yarn return or a fabric invoice (its writer, a
// correction, a statement typed at the database), the fee row follows its document.
#include "finance/deposits/deposit_schema.h"

#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/row_trigger.h"
#include "settlement/settlement_rules.h"

namespace finance {

namespace {

using db::fnTriggerStatement;

// One kind of fee document as the triggers read it: its header table (alias H), how a header
// row is found from the triggering row's key, the fee row's key columns taken from the header and
// how the fee row is found from the triggering row.
struct FeeDocument {
    const char* kind;   // FEE_GUBUN of the fee row
    const char* table;  // the header table
    QString (*header)(const QString& row);  // condition on H for the triggering row's document
    QString (*feeRow)(const QString& row);  // condition on MK_TRUCK_ASK (unqualified) for it
    QString (*feeRowOfHeader)();            // condition on MK_TRUCK_ASK T for the header H
    const char *paper, *book, *date, *chulYymm, *customer, *style, *ioText;
};

QString receiptHeader(const QString& r) { return QStringLiteral("H.IPHA_NO = %1.IPHA_NO AND H.IPHA_DATE = %1.IPHA_DATE").arg(r); }
QString receiptFee(const QString& r)
{
    return QStringLiteral("FEE_GUBUN = 'I' AND PAPER_NO = %1.IPHA_NO AND BOOK_NO = '' AND STD_DATE = %1.IPHA_DATE").arg(r);
}
QString receiptFeeOfHeader() { return QStringLiteral("T.FEE_GUBUN = 'I' AND T.PAPER_NO = H.IPHA_NO AND T.BOOK_NO = '' AND T.STD_DATE = H.IPHA_DATE"); }

QString returnHeader(const QString& r) { return QStringLiteral("H.PAPER_NO = %1.PAPER_NO AND H.BANSONG_DATE = %1.BANSONG_DATE").arg(r); }
QString returnFee(const QString& r)
{
    return QStringLiteral("FEE_GUBUN = 'B' AND PAPER_NO = %1.PAPER_NO AND BOOK_NO = '' AND STD_DATE = %1.BANSONG_DATE").arg(r);
}
QString returnFeeOfHeader() { return QStringLiteral("T.FEE_GUBUN = 'B' AND T.PAPER_NO = H.PAPER_NO AND T.BOOK_NO = '' AND T.STD_DATE = H.BANSONG_DATE"); }

// An invoice is found by its month, book and number; its date may change, so the fee row's
// STD_DATE follows the header.
QString invoiceHeader(const QString& r)
{
    return QStringLiteral("H.CHUL_YYMM = %1.CHUL_YYMM AND H.BOOK_NO = %1.BOOK_NO AND H.PAPER_NO = %1.PAPER_NO").arg(r);
}
QString invoiceFee(const QString& r)
{
    return QStringLiteral("FEE_GUBUN = 'C' AND PAPER_NO = %1.PAPER_NO AND BOOK_NO = %1.BOOK_NO AND CHUL_YYMM = %1.CHUL_YYMM").arg(r);
}
QString invoiceFeeOfHeader()
{
    return QStringLiteral("T.FEE_GUBUN = 'C' AND T.PAPER_NO = H.PAPER_NO AND T.BOOK_NO = H.BOOK_NO AND T.CHUL_YYMM = H.CHUL_YYMM");
}

// The invoice's customer and style are its lot lines' (the first by code).
#define INVOICE_LOTS "FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = H.CHUL_YYMM AND L.BOOK_NO = H.BOOK_NO AND L.PAPER_NO = H.PAPER_NO"

const FeeDocument kReceipt{"I", "MK_YARN_IPHA_MAIN", receiptHeader, receiptFee, receiptFeeOfHeader,
                           "H.IPHA_NO", "''", "H.IPHA_DATE", "''", "H.COM_CODE", "H.PO_NO", "'원사입고'"};
const FeeDocument kReturn{"B", "MK_BANSONG", returnHeader, returnFee, returnFeeOfHeader,
                          "H.PAPER_NO", "''", "H.BANSONG_DATE", "''", "H.COM_CODE", "H.PO_NO", "'원사반송'"};
const FeeDocument kInvoice{"C", "MK_CHULHA_MAIN", invoiceHeader, invoiceFee, invoiceFeeOfHeader,
                           "H.PAPER_NO", "H.BOOK_NO", "H.CHULHA_DATE", "H.CHUL_YYMM", "(SELECT MIN(L.COM_CODE) " INVOICE_LOTS ")",
                           "(SELECT MIN(L.PO_NO) " INVOICE_LOTS ")",
                           "CASE WHEN RTRIM(H.BOOK_NO) = 'R1' THEN '원단반입' ELSE '원단출고' END"};

// The document bills a fee: its own FEE_GUBUN "Y" and a fee of at least one dong.
QString billsFee() { return QStringLiteral("RTRIM(COALESCE(H.FEE_GUBUN, '')) = 'Y' AND TRUCK_FEE_AMT(H.TRUCK_FEE) <> 0"); }
QString month(const FeeDocument& d) { return QStringLiteral("MAGAM_YYYYMM(%1, %2)").arg(QString::fromUtf8(d.date), QString::fromUtf8(d.customer)); }
QString vat(const FeeDocument& d)
{
    return QStringLiteral("CASE WHEN RTRIM(COALESCE(H.TAX_GUBUN, '')) = 'Y' THEN TRUCK_FEE_VAT(H.TRUCK_FEE, %1) ELSE 0 END").arg(month(d));
}

// The fee row of the triggering row's document brought in line with it: the billed columns and
// the document's month, customer, style and date (0 billed when it no longer bills a fee or is
// gone), the row dropped while nothing is billed or paid on it, and made when the document bills
// a fee and has no row yet. The payment columns are the deposit screens' alone.
std::vector<db::TriggerStep> refresh(const FeeDocument& d, const char* rowName)
{
    const QString row = QLatin1String(rowName);
    const QString from = QStringLiteral("FROM %1 H WHERE %2").arg(QString::fromUtf8(d.table), d.header(row));
    const QString billed = from + QStringLiteral(" AND ") + billsFee();
    const auto pick = [&](const QString& value, const QString& where) { return QStringLiteral("(SELECT %1 %2)").arg(value, where); };
    return {
        fnTriggerStatement(
            QStringLiteral("UPDATE MK_TRUCK_ASK SET ASK_AMT = COALESCE(%1, 0), ASK_VAT = COALESCE(%2, 0), YYYYMM = COALESCE(%3, YYYYMM), "
                           "COM_CODE = COALESCE(%4, COM_CODE), PO_NO = COALESCE(%5, PO_NO), STD_DATE = COALESCE(%6, STD_DATE) WHERE %7")
                .arg(pick(QStringLiteral("TRUCK_FEE_AMT(H.TRUCK_FEE)"), billed), pick(vat(d), billed), pick(month(d), from),
                     pick(QString::fromUtf8(d.customer), from), pick(QString::fromUtf8(d.style), from), pick(QString::fromUtf8(d.date), from),
                     d.feeRow(row))),
        fnTriggerStatement(QStringLiteral("DELETE FROM MK_TRUCK_ASK WHERE %1 AND ASK_AMT = 0 AND ASK_VAT = 0 AND COALESCE(PAY_AMT, 0) = 0 "
                                          "AND COALESCE(PAY_VAT, 0) = 0")
                               .arg(d.feeRow(row))),
        fnTriggerStatement(
            QStringLiteral("INSERT INTO MK_TRUCK_ASK (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE, CHUL_YYMM, YYYYMM, COM_CODE, PO_NO, IO_TEXT, "
                           "ASK_AMT, ASK_VAT, PAY_AMT, PAY_VAT, INS_DATE, INS_SCODE) SELECT '%1', %2, %3, %4, %5, %6, %7, %8, %9, "
                           "TRUCK_FEE_AMT(H.TRUCK_FEE), %10, 0, 0, COALESCE(H.UP_DATE, H.INS_DATE), COALESCE(H.UP_SCODE, H.INS_SCODE) "
                           "%11 AND NOT EXISTS (SELECT 1 FROM MK_TRUCK_ASK T WHERE %12)")
                .arg(QString::fromUtf8(d.kind), QString::fromUtf8(d.paper), QString::fromUtf8(d.book), QString::fromUtf8(d.date),
                     QString::fromUtf8(d.chulYymm), month(d), QString::fromUtf8(d.customer), QString::fromUtf8(d.style), QString::fromUtf8(d.ioText))
                .arg(vat(d), billed, d.feeRowOfHeader())),
    };
}

std::vector<db::TriggerStep> refreshBoth(const FeeDocument& d)
{
    std::vector<db::TriggerStep> steps = refresh(d, "OLD");
    for (db::TriggerStep& s : refresh(d, "NEW")) steps.push_back(s);
    return steps;
}

std::vector<db::SchemaObject> feeTriggers(const FeeDocument& d, const char* prefix, const char* updateOf)
{
    const std::string p = prefix;
    return {
        db::fnRowTrigger((p + "_INS").c_str(), "INSERT", d.table, refresh(d, "NEW")),
        db::fnRowTrigger((p + "_UPD").c_str(), updateOf, d.table, refreshBoth(d)),
        db::fnRowTrigger((p + "_DEL").c_str(), "DELETE", d.table, refresh(d, "OLD")),
    };
}

db::Value dongOf(const db::Value& v)
{
    if (db::isNull(v)) return std::int64_t{0};
    const std::optional<data::Decimal> d = data::Decimal::parse(db::valueToQString(v).trimmed());
    if (!d || !d->valid()) return std::int64_t{0};
    return static_cast<std::int64_t>(d->units(0).value_or(0));
}

} // namespace

std::vector<db::SchemaObject> fnDepositSchema()
{
    std::vector<db::SchemaObject> objects = {
        // A deposit (and claim) against a billed order round of MK_MONTH_ASK: its key plus the
        // kind and the deposit date. Amounts in whole dong.
        {"MK_INCOME_WS", R"(CREATE TABLE MK_INCOME_WS (
            YYYYMM       VARCHAR(7) NOT NULL,
            PO_NO        VARCHAR(10) NOT NULL,
            COM_CODE     VARCHAR(4) NOT NULL,
            WS_SERL      INT NOT NULL,
            STEP         INT NOT NULL,
            MAKE_GUBN    CHAR(1) NOT NULL,
            INCOME_DATE  VARCHAR(10) NOT NULL,
            INCOME_MONEY DECIMAL(16,0),
            INCOME_TAX   DECIMAL(16,0),
            CLAIM_KG     DECIMAL(12,2),
            CLAIM_MONEY  DECIMAL(16,0),
            CLAIM_TAX    DECIMAL(16,0),
            CLAIM_NOTE   NVARCHAR(100),
            TRAN_YN      CHAR(1),
            NOTE         NVARCHAR(100),
            INS_DATE     DATETIME,
            INS_SCODE    VARCHAR(8),
            UP_DATE      DATETIME,
            UP_SCODE     VARCHAR(8),
            CONSTRAINT PK_MK_INCOME_WS PRIMARY KEY (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE)))"},
        {"IX_MK_INCOME_WS_CUSTOMER", "CREATE INDEX IX_MK_INCOME_WS_CUSTOMER ON MK_INCOME_WS (COM_CODE, YYYYMM)"},
        // The stock money billed per month and style worksheet.
        {"MK_JAEGO_ASK", R"(CREATE TABLE MK_JAEGO_ASK (
            YYYYMM     VARCHAR(7) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            PO_NO      VARCHAR(10) NOT NULL,
            WS_SERL    INT NOT NULL,
            ASK_KG     DECIMAL(12,2),
            UNIT_PRICE DECIMAL(14,0),
            ASK_MONEY  DECIMAL(16,0),
            ASK_TAX    DECIMAL(16,0),
            NOTE       NVARCHAR(100),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            UP_DATE    DATETIME,
            UP_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_JAEGO_ASK PRIMARY KEY (YYYYMM, COM_CODE, PO_NO, WS_SERL)))"},
        {"IX_MK_JAEGO_ASK_CUSTOMER", "CREATE INDEX IX_MK_JAEGO_ASK_CUSTOMER ON MK_JAEGO_ASK (COM_CODE, YYYYMM)"},
        {"MK_INCOME_JAEGO", R"(CREATE TABLE MK_INCOME_JAEGO (
            YYYYMM       VARCHAR(7) NOT NULL,
            PO_NO        VARCHAR(10) NOT NULL,
            COM_CODE     VARCHAR(4) NOT NULL,
            WS_SERL      INT NOT NULL,
            INCOME_DATE  VARCHAR(10) NOT NULL,
            INCOME_MONEY DECIMAL(16,0),
            INCOME_TAX   DECIMAL(16,0),
            INS_DATE     DATETIME,
            INS_SCODE    VARCHAR(8),
            UP_DATE      DATETIME,
            UP_SCODE     VARCHAR(8),
            CONSTRAINT PK_MK_INCOME_JAEGO PRIMARY KEY (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE)))"},
        {"IX_MK_INCOME_JAEGO_CUSTOMER", "CREATE INDEX IX_MK_INCOME_JAEGO_CUSTOMER ON MK_INCOME_JAEGO (COM_CODE, YYYYMM)"},
        // One row per fee document: "I" a yarn receipt (PAPER_NO its IPHA_NO), "B" a yarn return,
        // "C" a fabric invoice (BOOK_NO and CHUL_YYMM its own, '' for the yarn documents);
        // STD_DATE the document's date, YYYYMM its settlement month. The billed fee and VAT follow
        // the document; PAY_* are the one payment the deposit screens record.
        {"MK_TRUCK_ASK", R"(CREATE TABLE MK_TRUCK_ASK (
            FEE_GUBUN  CHAR(1) NOT NULL,
            PAPER_NO   VARCHAR(20) NOT NULL,
            BOOK_NO    VARCHAR(2) NOT NULL DEFAULT '',
            STD_DATE   VARCHAR(10) NOT NULL,
            CHUL_YYMM  VARCHAR(7) NOT NULL DEFAULT '',
            YYYYMM     VARCHAR(7),
            COM_CODE   VARCHAR(4),
            PO_NO      VARCHAR(10),
            IO_TEXT    NVARCHAR(20),
            ASK_AMT    DECIMAL(16,0) NOT NULL DEFAULT 0,
            ASK_VAT    DECIMAL(16,0) NOT NULL DEFAULT 0,
            PAY_AMT    DECIMAL(16,0) DEFAULT 0,
            PAY_VAT    DECIMAL(16,0) DEFAULT 0,
            PAY_DATE   VARCHAR(10),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            UP_DATE    DATETIME,
            UP_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_TRUCK_ASK PRIMARY KEY (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE)))"},
        {"IX_MK_TRUCK_ASK_CUSTOMER", "CREATE INDEX IX_MK_TRUCK_ASK_CUSTOMER ON MK_TRUCK_ASK (COM_CODE, YYYYMM)"},
        // the billed items of a month for every customer (the receivables and the day's billing)
        {"IX_MK_TRUCK_ASK_MONTH", "CREATE INDEX IX_MK_TRUCK_ASK_MONTH ON MK_TRUCK_ASK (YYYYMM)"},
    };
    for (db::SchemaObject& o :
         feeTriggers(kReceipt, "TR_IPHA_MAIN_FEE", "UPDATE OF IPHA_NO, IPHA_DATE, COM_CODE, PO_NO, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN"))
        objects.push_back(std::move(o));
    for (db::SchemaObject& o :
         feeTriggers(kReturn, "TR_BANSONG_FEE", "UPDATE OF PAPER_NO, BANSONG_DATE, COM_CODE, PO_NO, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN"))
        objects.push_back(std::move(o));
    for (db::SchemaObject& o :
         feeTriggers(kInvoice, "TR_CHULHA_MAIN_FEE", "UPDATE OF CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN"))
        objects.push_back(std::move(o));
    // The invoice's lines name its customer and style, written after its header.
    objects.push_back(db::fnRowTrigger("TR_CHULHA_LOT_FEE_INS", "INSERT", "MK_CHULHA_LOT", refresh(kInvoice, "NEW")));
    objects.push_back(db::fnRowTrigger("TR_CHULHA_LOT_FEE_DEL", "DELETE", "MK_CHULHA_LOT", refresh(kInvoice, "OLD")));
    return objects;
}

std::vector<app::CodeReference> fnDepositReferences()
{
    // As the dong ledger they pay against, they name customers and styles (a billed round's
    // WS_SERL is the ledger's, which names no worksheet of its own).
    const QStringList customer{QStringLiteral("CODE")};
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    std::vector<app::CodeReference> out;
    const struct {
        const char* table;
        const char* caption;
    } tables[] = {{"MK_INCOME_WS", "입금 내역"}, {"MK_JAEGO_ASK", "재고금 청구"}, {"MK_INCOME_JAEGO", "재고금 입금"}, {"MK_TRUCK_ASK", "운반비 청구"}};
    for (const auto& t : tables) {
        const QString table = QLatin1String(t.table), caption = QString::fromUtf8(t.caption);
        out.push_back({table, {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, caption});
        out.push_back({table, style, QStringLiteral("MK_JSTYLE"), style, caption});
    }
    return out;
}

void sbRegisterDepositFunctions(db::Registry& registry)
{
    registry.addScalar(
        "TRUCK_FEE_AMT", 1, [](db::Connection&, const std::vector<db::Value>& args) -> db::Value { return dongOf(args[0]); },
        R"(
CREATE OR REPLACE FUNCTION truck_fee_amt(fee double precision) RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN coalesce(round(fee::numeric), 0)::bigint;
END $$)");
    registry.addScalar(
        "TRUCK_FEE_VAT", 2,
        [](db::Connection& connection, const std::vector<db::Value>& args) -> db::Value {
            const std::int64_t fee = std::get<std::int64_t>(dongOf(args[0]));
            if (fee == 0 || db::isNull(args[1])) return std::int64_t{0};
            db::DbSession s(connection.shared_from_this());
            QString error;
            const std::optional<data::Decimal> rate = settlement::fnVatRateOf(s, db::valueToQString(args[1]).trimmed(), false, &error);
            if (!rate) throw db::ProcedureError(error.toStdString());
            const std::optional<long long> v = (data::Decimal(fee) * *rate).units(0);
            if (!v) throw db::ProcedureError("VAT out of range");
            return static_cast<std::int64_t>(*v);
        },
        R"(
CREATE OR REPLACE FUNCTION truck_fee_vat(fee double precision, month text) RETURNS bigint LANGUAGE plpgsql STABLE SET plan_cache_mode = auto AS $$
DECLARE r numeric;
BEGIN
  IF month IS NULL THEN RETURN 0; END IF;
  SELECT vat_rate::numeric INTO r FROM vat_rate WHERE yyyymm <= btrim(month) ORDER BY yyyymm DESC LIMIT 1;
  RETURN coalesce(round(round(fee::numeric) * coalesce(r, 0)), 0)::bigint;
END $$)");
}

} // namespace finance
