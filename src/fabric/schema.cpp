// The fabric area's tables: the shipment invoice (header MK_CHULHA_MAIN, lot lines MK_CHULHA_LOT,
// roll rows MK_CHULHA_SUB, sample-yarn rows MK_SMP_JUNG), the register of the invoice numbers
// handed out (MK_CHULHA_MAXNUM), the rolls reserved by open barcode invoices (MK_CHULHA_CHKNUM),
// the truck loading lists (MK_CHK_ROLLNUM) and the roll inspections (MK_CHECK).
#include "fabric/area.h"
#include "fabric/defects/kept_defect_sums.h"
#include "fabric/defects/work_shifts.h"
#include "fabric/processing/fabric_slip.h"

namespace fabric {

namespace {

const char* const kStamps = R"(
            INS_DATE     DATETIME,
            INS_SCODE    VARCHAR(8),
            UP_DATE      DATETIME,
            UP_SCODE     VARCHAR(8))";

std::string invoiceKey()
{
    return R"(
            CHUL_YYMM    VARCHAR(7) NOT NULL,
            BOOK_NO      VARCHAR(2) NOT NULL,
            PAPER_NO     VARCHAR(10) NOT NULL,)";
}

std::string defectColumns()
{
    std::string out;
    for (const char* c : fnDefectColumns()) out += std::string("\n            ") + c + " DECIMAL(8,2) NOT NULL DEFAULT 0,";
    for (const char* c : fnOlderDefectColumns()) out += std::string("\n            ") + c + " DECIMAL(8,2) NOT NULL DEFAULT 0,";
    for (const char* c : fnCountColumns()) out += std::string("\n            ") + c + " INT NOT NULL DEFAULT 0,";
    return out;
}

} // namespace

const std::vector<const char*>& fnDefectColumns()
{
    static const std::vector<const char*> columns = {"BF_OTHER", "BY_IP",  "BP_YARN", "BF_FLO",  "BF_ND",    "BF_HN",
                                                     "BF_ODP",   "BF_CJ",  "BF_YKD",  "BY_SSTS", "BY_MGG",   "BY_SSBS",
                                                     "BY_SP",    "BP_OTHER", "BP_OL", "BP_MS"};
    return columns;
}

const std::vector<const char*>& fnOlderDefectColumns()
{
    static const std::vector<const char*> columns = {"BF_BG",     "BY_IY",       "BY_YB",    "BF_TGMURA",
                                                     "BF_TAPEMURA", "BY_OTHER", "BP_REPEAT", "BP_CUT"};
    return columns;
}

const std::vector<const char*>& fnCountColumns()
{
    static const std::vector<const char*> columns = {"G_HN", "G_SJ", "G_CJ", "G_SS", "G_MG",
                                                     "G_YD", "G_BS", "G_SP", "G_SB", "G_OL"};
    return columns;
}

std::vector<db::SchemaObject> fnFabricSchema()
{
    std::vector<db::SchemaObject> objects = {
        {"MK_CHULHA_MAIN", "CREATE TABLE MK_CHULHA_MAIN (" + invoiceKey() + R"(
            CHULHA_DATE  VARCHAR(10) NOT NULL,
            INPUT_ID     VARCHAR(8),
            TRUCK_FEE    DECIMAL(12,2),
            NOTE         NVARCHAR(100),
            GOT_NAME     NVARCHAR(30),
            SMP_NO       CHAR(1) DEFAULT 'N',
            FEE_GUBUN    CHAR(1) DEFAULT 'N',
            RCP_CNT      INT,
            TAX_GUBUN    CHAR(1) DEFAULT 'N',
            Rack_No      VARCHAR(10),
            SMP_ASK      CHAR(1),
            ASK_PAPER_NO VARCHAR(20),)" + kStamps + R"(,
            CONSTRAINT PK_MK_CHULHA_MAIN PRIMARY KEY (CHUL_YYMM, BOOK_NO, PAPER_NO)))"},
        {"IX_MK_CHULHA_MAIN_DATE", "CREATE INDEX IX_MK_CHULHA_MAIN_DATE ON MK_CHULHA_MAIN (CHULHA_DATE)"},
        // MILL_ROLLS: 1 when the line carried any of the mill's rolls (a roll row naming a roll),
        // kept by triggers (flag_triggers.cpp) for the fabric stock of a date, which asks it of
        // every lot line up to the day.
        {"MK_CHULHA_LOT", "CREATE TABLE MK_CHULHA_LOT (" + invoiceKey() + R"(
            LINE_NUM     INT NOT NULL,
            PO_NO        VARCHAR(10) NOT NULL,
            COM_CODE     VARCHAR(4) NOT NULL,
            WS_SERL      INT,
            NAME_NO      INT,
            STEP         INT,
            TG_CODE      VARCHAR(5),
            SUB_COM      VARCHAR(4),
            IPT_CODE     VARCHAR(2),
            CHULHA_COM   VARCHAR(4),
            CHULHA_DATE  VARCHAR(10) NOT NULL,
            LOT_NO       NVARCHAR(30),
            TOT_ROLLS    INT NOT NULL DEFAULT 0,
            TOT_KG       DECIMAL(10,2) NOT NULL DEFAULT 0,
            COL_MEMO     NVARCHAR(200),
            CUT_LEFT     DECIMAL(8,2),
            CUT_RIGHT    DECIMAL(8,2),)" + kStamps + R"(,
            LL_F         DECIMAL(5,1),
            LL_B         DECIMAL(5,1),
            LL_T         DECIMAL(5,1),
            LL_SP        DECIMAL(5,1),
            SMP_NO       VARCHAR(31),
            BODY_GUBUN   VARCHAR(3),
            MILL_ROLLS   INT NOT NULL DEFAULT 0,
            CONSTRAINT PK_MK_CHULHA_LOT PRIMARY KEY (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM)))"},
        // The shipped kilograms of an order line (FN_CHUL_KG_TAB, the rules, the finders) and the
        // lines of a period.
        {"IX_MK_CHULHA_LOT_ORDER",
         "CREATE INDEX IX_MK_CHULHA_LOT_ORDER ON MK_CHULHA_LOT (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_COM)"},
        {"IX_MK_CHULHA_LOT_SAMPLE", "CREATE INDEX IX_MK_CHULHA_LOT_SAMPLE ON MK_CHULHA_LOT (SMP_NO, BODY_GUBUN, WS_SERL)"},
        {"IX_MK_CHULHA_LOT_DATE", "CREATE INDEX IX_MK_CHULHA_LOT_DATE ON MK_CHULHA_LOT (CHULHA_DATE, COM_CODE)"},
        // A customer's lines of a period (the settlement run and its check, once per customer-month).
        {"IX_MK_CHULHA_LOT_CUSTOMER", "CREATE INDEX IX_MK_CHULHA_LOT_CUSTOMER ON MK_CHULHA_LOT (COM_CODE, CHULHA_DATE)"},
        {"MK_CHULHA_SUB", "CREATE TABLE MK_CHULHA_SUB (" + invoiceKey() + R"(
            LINE_NUM     INT NOT NULL,
            Y_NO         INT NOT NULL,
            ROLL_NUM     VARCHAR(20) NOT NULL DEFAULT '',
            CHULHA_KG    DECIMAL(8,2) NOT NULL,
            CHIMJUL      DECIMAL(8,2) DEFAULT 0,
            REMARK       NVARCHAR(50),
            CUT_LEFT     DECIMAL(8,2),
            CUT_RIGHT    DECIMAL(8,2),)" + kStamps + R"(,
            CONSTRAINT PK_MK_CHULHA_SUB PRIMARY KEY (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO)))"},
        // A roll's invoice rows; the book tells a shipment from a return without reading the row.
        {"IX_MK_CHULHA_SUB_ROLL", "CREATE INDEX IX_MK_CHULHA_SUB_ROLL ON MK_CHULHA_SUB (ROLL_NUM, BOOK_NO)"},
        // The shipment query by roll keeps the rolls of 13 characters (LEN(RTRIM(ROLL_NUM)) = 13,
        // nearly all of them). The server knows how many only from the statistics of this
        // expression, which it gathers for an index of it: without them it takes one roll in two
        // hundred and plans a year's half million rolls as a hundred. On the server alone, whose
        // database holds the functions the expression calls (an SQLite file would refuse the
        // rows of a connection without them); SQLite plans the join without such a guess.
        {"IX_MK_CHULHA_SUB_ROLL_LEN", "", false,
         "CREATE INDEX ix_mk_chulha_sub_roll_len ON mk_chulha_sub ((knt_len(knt_rtrim(roll_num)))); ANALYZE mk_chulha_sub"},
        {"MK_SMP_JUNG", "CREATE TABLE MK_SMP_JUNG (" + invoiceKey() + R"(
            PO_NO        VARCHAR(10) NOT NULL,
            COM_CODE     VARCHAR(4) NOT NULL,
            YARN_CODE    VARCHAR(5) NOT NULL,
            YARN_KG      DECIMAL(10,2) NOT NULL DEFAULT 0,
            BOX_SUM      INT NOT NULL DEFAULT 0,
            INS_DATE     DATETIME,
            INS_SCODE    VARCHAR(8)))"},
        {"IX_MK_SMP_JUNG_INVOICE", "CREATE INDEX IX_MK_SMP_JUNG_INVOICE ON MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO)"},
        // A customer's sample yarn of a month's invoices (the settlement run, per customer-month).
        {"IX_MK_SMP_JUNG_CUSTOMER", "CREATE INDEX IX_MK_SMP_JUNG_CUSTOMER ON MK_SMP_JUNG (COM_CODE, CHUL_YYMM)"},
        {"MK_CHULHA_MAXNUM", R"(CREATE TABLE MK_CHULHA_MAXNUM (
            CHUL_YYMM    VARCHAR(7) NOT NULL,
            BOOK_NO      VARCHAR(2) NOT NULL,
            PAPER_NO     VARCHAR(6) NOT NULL,
            CONSTRAINT PK_MK_CHULHA_MAXNUM PRIMARY KEY (CHUL_YYMM, BOOK_NO)))"},
        // A roll reserved for the open invoice of a scanning panel; the roll number is the key,
        // so one roll is on one invoice at a time.
        {"MK_CHULHA_CHKNUM", R"(CREATE TABLE MK_CHULHA_CHKNUM (
            ROLL_NUM     VARCHAR(20) NOT NULL,
            CHUL_YYMM    VARCHAR(7) NOT NULL,
            BOOK_NO      VARCHAR(2) NOT NULL,
            PAPER_NO     VARCHAR(10) NOT NULL,
            INS_SCODE    VARCHAR(8),
            INS_DATE     DATETIME,
            CONSTRAINT PK_MK_CHULHA_CHKNUM PRIMARY KEY (ROLL_NUM)))"},
        {"IX_MK_CHULHA_CHKNUM_INVOICE", "CREATE INDEX IX_MK_CHULHA_CHKNUM_INVOICE ON MK_CHULHA_CHKNUM (CHUL_YYMM, BOOK_NO, PAPER_NO)"},
        // Truck loading check lists, written by the loading dock's own system: the program only
        // marks a row taken ('Y') or free ('N').
        {"MK_CHK_ROLLNUM", R"(CREATE TABLE MK_CHK_ROLLNUM (
            CHK_DATE     VARCHAR(10) NOT NULL,
            TRUCK_NO     VARCHAR(20) NOT NULL,
            ROLL_NUM     VARCHAR(20) NOT NULL,
            CHULHA_CHK   CHAR(1) NOT NULL DEFAULT 'N',
            UP_DATE      DATETIME,
            UP_SCODE     VARCHAR(8),
            CONSTRAINT PK_MK_CHK_ROLLNUM PRIMARY KEY (CHK_DATE, TRUCK_NO, ROLL_NUM)))"},
        {"MK_CHECK", R"(CREATE TABLE MK_CHECK (
            ROLL_NUM     VARCHAR(20) NOT NULL,
            CHECK_DATE   VARCHAR(10) NOT NULL,
            JOB_DATE     VARCHAR(10),
            MACH_CODE    VARCHAR(10),
            ORD_SERL     INT,
            DAY_GUBUN    CHAR(1),
            LOT_NO       NVARCHAR(30),
            CHECKER      VARCHAR(8),
            IPT_CODE     VARCHAR(2),)" + defectColumns() + R"(
            BAD_TOT      DECIMAL(10,2) NOT NULL DEFAULT 0,
            ROLL_NOTE    NVARCHAR(100),)" + kStamps + R"(,
            CONSTRAINT PK_MK_CHECK PRIMARY KEY (ROLL_NUM, CHECK_DATE)))"},
        {"IX_MK_CHECK_DATE", "CREATE INDEX IX_MK_CHECK_DATE ON MK_CHECK (CHECK_DATE, ROLL_NUM)"},
        // A roll's last inspection up to a day and its room (the fabric stock of a date for the
        // rolls inspected again after the day, stock/fabric_stock.cpp, and the check of the
        // rolls' last inspection): the key with the room, so that the look-up reads this index
        // alone and not the inspection's row beside it.
        {"IX_MK_CHECK_ROOM", "CREATE INDEX IX_MK_CHECK_ROOM ON MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE)"},
        // The defects of what was knitted on a day (KNTQ0502), by the roll's order line.
        {"IX_MK_CHECK_JOB", "CREATE INDEX IX_MK_CHECK_JOB ON MK_CHECK (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN)"},
    };
    for (auto& t : fnFlagTriggers()) objects.push_back(std::move(t));
    for (auto& t : fnKeptDefectSumsSchema()) objects.push_back(std::move(t));
    // The checkers' shifts the defect query reads (defects/work_shifts.cpp).
    for (auto& t : fnWorkShiftSchema()) objects.push_back(std::move(t));
    // Main-work fabric used for samples: one slip a row, numbered per day (PAPER_NO unique).
    objects.push_back({"MK_FAB_CONV", R"(CREATE TABLE MK_FAB_CONV (
            CHANGE_DATE  VARCHAR(10) NOT NULL,
            PAPER_NO     VARCHAR(10) NOT NULL,
            P_COM_CODE   VARCHAR(4),
            P_PO_NO      VARCHAR(10),
            P_WS_SERL    INT,
            P_NAME_NO    INT,
            P_STEP       INT,
            P_LOT_NO     NVARCHAR(30),
            COM_CODE     VARCHAR(4),
            PO_NO        VARCHAR(10),
            SMP_NO       VARCHAR(31),
            SERL         INT,
            BODY_GUBUN   VARCHAR(3),
            IPT_CODE     VARCHAR(2),
            SUB_COM      VARCHAR(4),
            ROLL_CNT     INT NOT NULL DEFAULT 0,
            TOT_KG       DECIMAL(10,2) NOT NULL DEFAULT 0,)" + std::string(kStamps) + R"(,
            CONSTRAINT PK_MK_FAB_CONV PRIMARY KEY (CHANGE_DATE, PAPER_NO)))"});
    objects.push_back({"UX_MK_FAB_CONV_PAPER", "CREATE UNIQUE INDEX UX_MK_FAB_CONV_PAPER ON MK_FAB_CONV (PAPER_NO)"});
    objects.push_back({"IX_MK_FAB_CONV_ORDER", "CREATE INDEX IX_MK_FAB_CONV_ORDER ON MK_FAB_CONV (P_PO_NO, P_COM_CODE)"});
    objects.push_back({"IX_MK_FAB_CONV_SAMPLE", "CREATE INDEX IX_MK_FAB_CONV_SAMPLE ON MK_FAB_CONV (SMP_NO)"});
    for (auto& t : fnStockAndReceiptSchema()) objects.push_back(std::move(t));
    // Processing slips (processing/fabric_slip.cpp).
    for (auto& t : fnSaleSchema()) objects.push_back(std::move(t));
    return objects;
}

// The fabric counted at a date (MK_REAL_FAB), the fabric subcontract knitters deliver
// (MK_PROD_IPHA, one row per lot of a receipt) and the two style lists the receipt's style lookup
// reads. A sample receipt carries its fabric request's serial in WS_SERL and combination 0.
std::vector<db::SchemaObject> fnStockAndReceiptSchema()
{
    return {
        {"MK_REAL_FAB", std::string(R"(CREATE TABLE MK_REAL_FAB (
            STD_DATE     VARCHAR(10) NOT NULL,
            COM_CODE     VARCHAR(4) NOT NULL,
            PO_NO        VARCHAR(10) NOT NULL,
            WS_SERL      SMALLINT NOT NULL,
            NAME_NO      INT NOT NULL,
            LOT_NO       NVARCHAR(30) NOT NULL,
            IPT_CODE     VARCHAR(2) NOT NULL,
            SUB_COM      VARCHAR(4) NOT NULL,
            MAKE_COM     VARCHAR(4) NOT NULL,
            BRAND        NVARCHAR(30) NOT NULL,
            IPGO_ROLLS   INT NOT NULL DEFAULT 0,
            IPGO_KG      DECIMAL(10,2) NOT NULL DEFAULT 0,)") + kStamps + R"(,
            CONSTRAINT PK_MK_REAL_FAB PRIMARY KEY (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM,
                                                    MAKE_COM, BRAND)))"},
        {"MK_PROD_IPHA", std::string(R"(CREATE TABLE MK_PROD_IPHA (
            IPHA_DATE     VARCHAR(10) NOT NULL,
            COM_CODE      VARCHAR(4) NOT NULL,
            PO_NO         VARCHAR(10) NOT NULL,
            WS_SERL       SMALLINT NOT NULL,
            NAME_NO       INT NOT NULL,
            SUB_COM       VARCHAR(4) NOT NULL,
            PROD_PAPER_NO VARCHAR(12) NOT NULL,
            LOT_NO        NVARCHAR(30) NOT NULL,
            TOT_ROLLS     INT NOT NULL DEFAULT 0,
            TOT_KG        DECIMAL(10,2) NOT NULL DEFAULT 0,
            SUB_PROD_NO   NVARCHAR(30),
            FEE_GUBUN     CHAR(1) NOT NULL DEFAULT 'N',
            TRUCK_FEE     DECIMAL(12,2),
            SMP_NO        VARCHAR(31) NOT NULL DEFAULT '',
            BODY_GUBUN    VARCHAR(3) NOT NULL DEFAULT '',)") + kStamps + R"(,
            CONSTRAINT PK_MK_PROD_IPHA PRIMARY KEY (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO,
                                                     LOT_NO)))"},
        // A knitter's deliveries of a period (settlement), its invoice numbers of a month (the
        // receipt's number rule), a customer's receipts from a knitter (the receipt finder) and
        // an order line's (the production queries).
        {"IX_MK_PROD_IPHA_SUBCON", "CREATE INDEX IX_MK_PROD_IPHA_SUBCON ON MK_PROD_IPHA (SUB_COM, IPHA_DATE)"},
        {"IX_MK_PROD_IPHA_PAPER", "CREATE INDEX IX_MK_PROD_IPHA_PAPER ON MK_PROD_IPHA (SUB_COM, PROD_PAPER_NO)"},
        {"IX_MK_PROD_IPHA_CUSTOMER", "CREATE INDEX IX_MK_PROD_IPHA_CUSTOMER ON MK_PROD_IPHA (COM_CODE, SUB_COM, IPHA_DATE)"},
        {"IX_MK_PROD_IPHA_ORDER", "CREATE INDEX IX_MK_PROD_IPHA_ORDER ON MK_PROD_IPHA (PO_NO, COM_CODE, WS_SERL, NAME_NO)"},
        // The styles still open (IS_OVER "N", as every open-style lookup reads it) and every style.
        {"STYLE_ACTIVE_VIEW", "CREATE VIEW STYLE_ACTIVE_VIEW AS SELECT PO_NO FROM MK_JSTYLE WHERE IS_OVER = 'N'"},
        {"STYLE_TOT_VIEW", "CREATE VIEW STYLE_TOT_VIEW AS SELECT PO_NO FROM MK_JSTYLE"},
    };
}

} // namespace fabric
