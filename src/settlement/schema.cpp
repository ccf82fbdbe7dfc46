// The tables of the settlement area. The rates: one row of exchange rates per day (EX_RATE, the
// day "YYYY/MM/DD" as key) and one VAT rate per month (VAT_RATE, the month "YYYY/MM" as key).
// Neither table has update stamps: a save writes INS_DATE and INS_SCODE again, so they tell the
// last save. The dong columns VND .. VND_5 stand at the positions 4 to 9, which the common codes
// 30/45 name: their order is part of the table.
#include "settlement/area.h"
#include "settlement/corrections/corrections.h"

namespace settlement {

std::vector<db::SchemaObject> fnSchema()
{
    std::vector<db::SchemaObject> out = {
        {"EX_RATE", R"(CREATE TABLE EX_RATE (
            STD_DATE  VARCHAR(10) NOT NULL PRIMARY KEY,
            USD       DECIMAL(14,2),
            KRW       DECIMAL(18,6),
            VND       DECIMAL(12,0),
            VND_1     DECIMAL(12,0),
            VND_2     DECIMAL(12,0),
            VND_3     DECIMAL(12,0),
            VND_4     DECIMAL(12,0),
            VND_5     DECIMAL(12,0),
            REMARK    NVARCHAR(100),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8)))"},
        {"VAT_RATE", R"(CREATE TABLE VAT_RATE (
            YYYYMM    VARCHAR(7) NOT NULL PRIMARY KEY,
            VAT_RATE  DECIMAL(5,2),
            REMARK    NVARCHAR(100),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8)))"},
        // one row appended per saved change of a month's closing lock, never updated or deleted;
        // a close ("Y") records the digest of the month's run rows as they stood (close_digest.h),
        // which nothing else keeps and the closed-months check holds the month against
        {"MK_MAGAM_HIS", R"(CREATE TABLE MK_MAGAM_HIS (
            YYYYMM        VARCHAR(7) NOT NULL,
            COM_CODE      VARCHAR(4) NOT NULL,
            GUBN          CHAR(1),
            INS_DATE      DATETIME,
            INS_SCODE     VARCHAR(8),
            LEDGER_DIGEST VARCHAR(40)))"},
        {"IX_MK_MAGAM_HIS", "CREATE INDEX IX_MK_MAGAM_HIS ON MK_MAGAM_HIS (YYYYMM, COM_CODE)"},
        // The month ledgers the settlement runs build, one month "YYYY/MM" each. Kilograms keep two
        // decimals, dollars cents, dong whole dong (the money rule, data/money.h).
        {"MK_MONTH_ASK_US", R"(CREATE TABLE MK_MONTH_ASK_US (
            YYYYMM         VARCHAR(7) NOT NULL,
            PO_NO          VARCHAR(10) NOT NULL,
            COM_CODE       VARCHAR(4) NOT NULL,
            WS_SERL        INT NOT NULL,
            STEP           INT NOT NULL,
            MAKE_GUBN      CHAR(1) NOT NULL,
            CHULGO_KG      DECIMAL(12,2),
            ASK_KG         DECIMAL(12,2),
            ASK_UNIT_PRICE DECIMAL(12,2),
            ASK_MONEY      DECIMAL(14,2),
            ASK_TAX        DECIMAL(14,2),
            INS_DATE       DATETIME,
            INS_SCODE      VARCHAR(8),
            CONSTRAINT PK_MK_MONTH_ASK_US PRIMARY KEY (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN)))"},
        // A customer's month (the dong run reads it twice per customer): the key has the customer
        // after the style, so by the key alone each read passed every customer's rows of the month.
        {"IX_MK_MONTH_ASK_US_CUSTOMER", "CREATE INDEX IX_MK_MONTH_ASK_US_CUSTOMER ON MK_MONTH_ASK_US (YYYYMM, COM_CODE)"},
        {"MK_MONTH_ASK", R"(CREATE TABLE MK_MONTH_ASK (
            YYYYMM      VARCHAR(7) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            WS_SERL     INT NOT NULL,
            STEP        INT NOT NULL,
            CHULGO_KG   DECIMAL(12,2),
            ASK_KG      DECIMAL(12,2),
            UNIT_PRICE  DECIMAL(14,0),
            ASK_MONEY   DECIMAL(16,0),
            ASK_TAX     DECIMAL(16,0),
            EX_RATE     DECIMAL(12,0),
            HAND_TAX    CHAR(1) DEFAULT 'N',
            GUBUN       INT,
            NOTE        NVARCHAR(100),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_MONTH_ASK PRIMARY KEY (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP)))"},
        // A customer's months up to one (the dong run's billed-before sum of each customer): by the
        // key, month first, the read passed every customer's rows of all the months before.
        {"IX_MK_MONTH_ASK_CUSTOMER", "CREATE INDEX IX_MK_MONTH_ASK_CUSTOMER ON MK_MONTH_ASK (COM_CODE, YYYYMM)"},
        // LOSS_RATIO is wider than a percentage needs: a residual write-off on a style that used
        // little that month makes the loss many times the use, and the month's run must still go.
        {"MK_MONTH_YARN", R"(CREATE TABLE MK_MONTH_YARN (
            YYYYMM      VARCHAR(7) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            JUNWOL_KG   DECIMAL(12,2),
            IPGO_KG     DECIMAL(12,2),
            BANSONG_KG  DECIMAL(12,2),
            MIDAL_KG    DECIMAL(12,2),
            CHULGO_KG   DECIMAL(12,2),
            LOSS_KG     DECIMAL(12,2),
            LOSS_RATIO  DECIMAL(12,2),
            SAMPLE_KG   DECIMAL(12,2),
            DONEOFF_KG  DECIMAL(12,2),
            WOLMAL_KG   DECIMAL(12,2),
            GUBUN       INT,
            NOTE        NVARCHAR(100),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_MONTH_YARN PRIMARY KEY (YYYYMM, COM_CODE, PO_NO, YARN_CODE)))"},
        {"MK_MONTH_SAMPLE", R"(CREATE TABLE MK_MONTH_SAMPLE (
            YYYYMM      VARCHAR(7) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            SAMPLE_KG   DECIMAL(12,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_MONTH_SAMPLE PRIMARY KEY (YYYYMM, COM_CODE, PO_NO)))"},
        // a residual write-off's loss line is the row of worksheet 0 and round 0 with no consumption
        {"MK_MONTH_CONSUME", R"(CREATE TABLE MK_MONTH_CONSUME (
            YYYYMM      VARCHAR(7) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            WS_SERL     INT NOT NULL,
            STEP        INT NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            ORDER_AMT   DECIMAL(12,2),
            ORDER_LOSS  DECIMAL(12,2),
            IPGO_AMT    DECIMAL(12,2),
            CONSUME_KG  DECIMAL(12,2),
            LOSS_KG     DECIMAL(12,2),
            LOSS_RATIO  DECIMAL(6,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_MONTH_CONSUME PRIMARY KEY (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE)))"},
        // A customer's month (the run's loss lines and the replacing of its own rows): the key has
        // the customer after the style.
        {"IX_MK_MONTH_CONSUME_CUSTOMER", "CREATE INDEX IX_MK_MONTH_CONSUME_CUSTOMER ON MK_MONTH_CONSUME (YYYYMM, COM_CODE)"},
        // residual yarn written off: one row per month, customer, style and yarn, mirrored by the
        // month's loss line in MK_MONTH_CONSUME
        {"MK_JANSA_OFF", R"(CREATE TABLE MK_JANSA_OFF (
            YYYYMM      VARCHAR(7) NOT NULL,
            STD_DATE    VARCHAR(10) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            DONEOFF_KG  DECIMAL(12,2),
            NOTE        NVARCHAR(100),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_JANSA_OFF PRIMARY KEY (YYYYMM, COM_CODE, PO_NO, YARN_CODE)))"},
        // an offset moves kilograms of one customer from the return side (P_) to the receipt side (C_);
        // its two receipt lines carry them
        {"MK_SETOFF", R"(CREATE TABLE MK_SETOFF (
            CHANGE_DATE VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            P_PO_NO     VARCHAR(10) NOT NULL,
            P_WS_SERL   INT NOT NULL,
            P_YARN_CODE VARCHAR(5) NOT NULL,
            C_PO_NO     VARCHAR(10) NOT NULL,
            C_WS_SERL   INT NOT NULL,
            C_YARN_CODE VARCHAR(5) NOT NULL,
            YARN_KG     DECIMAL(12,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_SETOFF PRIMARY KEY (CHANGE_DATE, COM_CODE, P_PO_NO, P_WS_SERL, P_YARN_CODE, C_PO_NO, C_WS_SERL,
                                                 C_YARN_CODE)))"},
        // PAPER_NO is '' on the run's rows; a subcontract sample billing's row carries its invoice
        // number, with WS_SERL the line's position on it
        {"MK_SUBCON_ASK", R"(CREATE TABLE MK_SUBCON_ASK (
            YYYYMM       VARCHAR(7) NOT NULL,
            SUB_COM      VARCHAR(4) NOT NULL,
            PO_NO        VARCHAR(10) NOT NULL,
            COM_CODE     VARCHAR(4) NOT NULL,
            WS_SERL      INT NOT NULL,
            PAPER_NO     VARCHAR(20) DEFAULT '' NOT NULL,
            ASK_KG       DECIMAL(12,2),
            UNIT_PRICE   DECIMAL(14,0),
            ASK_MONEY    DECIMAL(16,0),
            ASK_TAX      DECIMAL(16,0),
            NOASK_KG     DECIMAL(12,2),
            NOASKSUM_KG  DECIMAL(12,2),
            NOPAYMENT_KG DECIMAL(12,2),
            CONFIRM_YN   CHAR(1) DEFAULT 'N',
            NOTE         NVARCHAR(100),
            MAKE_GUBN    CHAR(1),
            INS_SCODE    VARCHAR(8),
            INS_DATE     DATETIME,
            UP_SCODE     VARCHAR(8),
            UP_DATE      DATETIME,
            CONSTRAINT PK_MK_SUBCON_ASK PRIMARY KEY (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO)))"},
        {"MK_SUBCON_YARN", R"(CREATE TABLE MK_SUBCON_YARN (
            YYYYMM      VARCHAR(7) NOT NULL,
            SUB_COM     VARCHAR(4) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            JUNWOL_KG   DECIMAL(12,2),
            IPGO_KG     DECIMAL(12,2),
            USE_KG      DECIMAL(12,2),
            LOSS_KG     DECIMAL(12,2),
            DONEOFF_KG  DECIMAL(12,2),
            JAEGO_KG    DECIMAL(12,2),
            NOTE        NVARCHAR(100),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_MK_SUBCON_YARN PRIMARY KEY (YYYYMM, SUB_COM, PO_NO, COM_CODE, YARN_CODE)))"},
        // unbilled items of a cut-off date; ASK_GUBN "1" marks them free of charge (written off)
        {"MK_NO_ASK", R"(CREATE TABLE MK_NO_ASK (
            STD_DATE       VARCHAR(10) NOT NULL,
            YYYYMM         VARCHAR(7) NOT NULL,
            COM_CODE       VARCHAR(4) NOT NULL,
            PO_NO          VARCHAR(10) NOT NULL,
            WS_SERL        INT NOT NULL,
            STEP           INT NOT NULL,
            ORDER_KG       DECIMAL(12,2),
            CHULGO_KG      DECIMAL(12,2),
            NOASK_KG       DECIMAL(12,2),
            ASK_UNIT_PRICE DECIMAL(12,2),
            NO_ASK_MONEY   DECIMAL(14,2),
            NO_ASK_TAX     DECIMAL(14,2),
            NOTE           NVARCHAR(100),
            ASK_GUBN       CHAR(1),
            INS_DATE       DATETIME,
            INS_SCODE      VARCHAR(8),
            UP_DATE        DATETIME,
            UP_SCODE       VARCHAR(8),
            CONSTRAINT PK_MK_NO_ASK PRIMARY KEY (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP)))"},
        // a customer's items of a month (the run reads the month's and the month before's)
        {"IX_MK_NO_ASK_CUSTOMER", "CREATE INDEX IX_MK_NO_ASK_CUSTOMER ON MK_NO_ASK (COM_CODE, YYYYMM)"},
    };
    for (db::SchemaObject& o : fnCorrectionSchema()) out.push_back(std::move(o));
    return out;
}

} // namespace settlement

namespace settlement {

// The month ledgers name customers, subcontractors, styles and yarns: none of them may be deleted
// while a settled month holds it.
std::vector<app::CodeReference> fnSettlementReferences()
{
    const QStringList customer{QStringLiteral("CODE")};
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    const QStringList yarn{QStringLiteral("YARN_CODE")};
    const QString ledger = QStringLiteral("월 정산 내역");
    const QString subcon = QStringLiteral("외주 정산 내역");
    std::vector<app::CodeReference> out;
    for (const char* t : {"MK_MONTH_ASK_US", "MK_MONTH_ASK", "MK_MONTH_YARN", "MK_MONTH_SAMPLE", "MK_MONTH_CONSUME", "MK_NO_ASK"}) {
        out.push_back({QLatin1String(t), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, ledger});
        out.push_back({QLatin1String(t), style, QStringLiteral("MK_JSTYLE"), style, ledger});
    }
    for (const char* t : {"MK_MONTH_YARN", "MK_MONTH_CONSUME"})
        out.push_back({QLatin1String(t), yarn, QStringLiteral("MK_YARN_CODE"), yarn, ledger});
    const QString residual = QStringLiteral("잔사 및 상계 내역");
    out.push_back({QStringLiteral("MK_JANSA_OFF"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, residual});
    out.push_back({QStringLiteral("MK_JANSA_OFF"), style, QStringLiteral("MK_JSTYLE"), style, residual});
    out.push_back({QStringLiteral("MK_JANSA_OFF"), yarn, QStringLiteral("MK_YARN_CODE"), yarn, residual});
    out.push_back({QStringLiteral("MK_SETOFF"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, residual});
    for (const char* side : {"P_", "C_"}) {
        const QString p = QLatin1String(side);
        out.push_back({QStringLiteral("MK_SETOFF"), {QStringLiteral("COM_CODE"), p + QStringLiteral("PO_NO")},
                       QStringLiteral("MK_JSTYLE"), style, residual});
        out.push_back({QStringLiteral("MK_SETOFF"), {p + QStringLiteral("YARN_CODE")}, QStringLiteral("MK_YARN_CODE"), yarn,
                       residual});
    }
    for (const char* t : {"MK_SUBCON_ASK", "MK_SUBCON_YARN"}) {
        out.push_back({QLatin1String(t), {QStringLiteral("SUB_COM")}, QStringLiteral("TSL15"), customer, subcon});
        out.push_back({QLatin1String(t), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, subcon});
        out.push_back({QLatin1String(t), style, QStringLiteral("MK_JSTYLE"), style, subcon});
    }
    out.push_back({QStringLiteral("MK_SUBCON_YARN"), yarn, QStringLiteral("MK_YARN_CODE"), yarn, subcon});
    for (app::CodeReference& r : fnCorrectionReferences()) out.push_back(std::move(r));
    out.push_back({QStringLiteral("MK_MAGAM_HIS"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer,
                   QStringLiteral("월 마감 이력")});
    return out;
}

} // namespace settlement
