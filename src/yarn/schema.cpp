// The yarn store's tables: the receipt documents, the two box logs, the box stock and the boxes
// set aside while out, and the two histories that change a box in stock without a log row (cart
// moves and internal conversions).
#include "yarn/processing/processing.h"
#include "yarn/stock/stock_rules.h"
#include "yarn/stock/stocktaking.h"
#include "yarn/yarn.h"

std::vector<db::SchemaObject> fnYarnSchema()
{
    std::vector<db::SchemaObject> objects = {
        {"MK_YARN_IPHA_MAIN", R"(CREATE TABLE MK_YARN_IPHA_MAIN (
            IPHA_NO       VARCHAR(10) NOT NULL,
            IPHA_DATE     VARCHAR(10) NOT NULL,
            PO_NO         VARCHAR(10),
            COM_CODE      VARCHAR(4),
            ARRIVAL_TIME  VARCHAR(10),
            LEAVING_TIME  VARCHAR(10),
            WORK_ID       VARCHAR(8),
            START_TIME    VARCHAR(10),
            END_TIME      VARCHAR(10),
            TRUCK         VARCHAR(4),
            TRUCK_NO      NVARCHAR(30),
            CUST_PAPER_NO NVARCHAR(30),
            TRUCK_FEE     DECIMAL(12,2) DEFAULT 0,
            FEE_GUBUN     CHAR(1),
            RCP_CNT       DECIMAL(5,0) DEFAULT 0,
            TAX_GUBUN     CHAR(1),
            SMP_NO        VARCHAR(31),
            INS_SCODE     VARCHAR(8),
            INS_DATE      DATETIME,
            UP_SCODE      VARCHAR(8),
            UP_DATE       DATETIME,
            CONSTRAINT PK_MK_YARN_IPHA_MAIN PRIMARY KEY (IPHA_NO, IPHA_DATE)))"},
        {"IX_MK_YARN_IPHA_MAIN_PO", "CREATE INDEX IX_MK_YARN_IPHA_MAIN_PO ON MK_YARN_IPHA_MAIN (COM_CODE, PO_NO)"},
        {"MK_YARN_IPHA", R"(CREATE TABLE MK_YARN_IPHA (
            IPHA_NO     VARCHAR(10) NOT NULL,
            IPHA_DATE   VARCHAR(10) NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            WS_SERL     INT NOT NULL,
            LOT_NO      NVARCHAR(30) NOT NULL,
            BRAND       NVARCHAR(30),
            CG_CODE     VARCHAR(2) NOT NULL,
            BL_CODE     VARCHAR(8) NOT NULL,
            IPGO_COM    VARCHAR(4),
            PASS_COM    VARCHAR(4),
            ORDER_GUBUN VARCHAR(4),
            YARN_KG     DECIMAL(12,2),
            BOX_SUM     DECIMAL(7,0),
            SUNYUM      CHAR(1),
            BODY_GUBUN  VARCHAR(4),
            TRANS_YN    CHAR(1) DEFAULT 'N',
            NOTE        NVARCHAR(100),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_MK_YARN_IPHA PRIMARY KEY (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE)))"},
        // A lot's receipts of a period (the yarn progress of one lot), not a year's lines read for one lot.
        {"IX_MK_YARN_IPHA_LOT", "CREATE INDEX IX_MK_YARN_IPHA_LOT ON MK_YARN_IPHA (LOT_NO, IPHA_DATE)"},
        // The box in-log: one row per box and in-movement, never merged.
        {"MK_IPGO_LOG", R"(CREATE TABLE MK_IPGO_LOG (
            BARCODE    VARCHAR(16) NOT NULL,
            GUBUN      CHAR(1) NOT NULL,
            LOG_CNT    INT NOT NULL,
            CG_CODE    VARCHAR(2),
            BL_CODE    VARCHAR(8),
            IPHA_NO    VARCHAR(10),
            PO_NO      VARCHAR(10),
            COM_CODE   VARCHAR(4),
            YARN_CODE  VARCHAR(5),
            WS_SERL    INT,
            JANSA_YN   CHAR(1),
            SUNYUM     CHAR(1),
            IPGO_COM   VARCHAR(4),
            PASS_COM   VARCHAR(4),
            LOT_NO     NVARCHAR(30),
            BRAND      NVARCHAR(30),
            BOX_KG     DECIMAL(10,2),
            IPGO_DATE  VARCHAR(10),
            HS_YN      CHAR(1),
            SMP_YN     CHAR(1),
            LONG_YN    CHAR(1),
            WORK_ID    VARCHAR(8),
            PAPER_NO   VARCHAR(20),
            BODY_GUBUN VARCHAR(4),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            CONSTRAINT PK_MK_IPGO_LOG PRIMARY KEY (BARCODE, GUBUN, LOG_CNT)))"},
        {"IX_MK_IPGO_LOG_DATE", "CREATE INDEX IX_MK_IPGO_LOG_DATE ON MK_IPGO_LOG (IPGO_DATE)"},
        {"IX_MK_IPGO_LOG_IPHA", "CREATE INDEX IX_MK_IPGO_LOG_IPHA ON MK_IPGO_LOG (IPHA_NO, GUBUN)"},
        {"IX_MK_IPGO_LOG_PAPER", "CREATE INDEX IX_MK_IPGO_LOG_PAPER ON MK_IPGO_LOG (PAPER_NO)"},
        // The box out-log: one row per box and out-movement.
        {"MK_CHULGO_LOG", R"(CREATE TABLE MK_CHULGO_LOG (
            PAPER_NO     VARCHAR(20) NOT NULL,
            OUT_GUBUN    CHAR(1) NOT NULL,
            BARCODE      VARCHAR(16) NOT NULL,
            PO_NO        VARCHAR(10),
            COM_CODE     VARCHAR(4),
            YARN_CODE    VARCHAR(5),
            LOT_NO       NVARCHAR(30),
            BRAND        NVARCHAR(30),
            IPGO_COM     VARCHAR(4),
            PASS_COM     VARCHAR(4),
            JANSA_YN     CHAR(1),
            SUNYUM       CHAR(1),
            HS_YN        CHAR(1),
            SMP_YN       CHAR(1),
            LONG_YN      CHAR(1),
            IPHA_NO      VARCHAR(10),
            IPGO_DATE    VARCHAR(10),
            BOX_KG       DECIMAL(10,2),
            CHULGO_DATE  VARCHAR(10),
            CG_CODE      VARCHAR(2),
            BL_CODE      VARCHAR(8),
            WS_SERL      INT,
            IPGO_WS_SERL INT,
            SMP_NO       VARCHAR(31),
            BODY_GUBUN   VARCHAR(4),
            INS_DATE     DATETIME,
            INS_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_CHULGO_LOG PRIMARY KEY (PAPER_NO, OUT_GUBUN, BARCODE)))"},
        // A box's moves of one kind up to a date (its latest re-receipt, its issues) are read
        // for every box by the stock of a date and the stock check: by box first, so that each
        // box reads only its own few rows.
        {"IX_MK_CHULGO_LOG_BARCODE", "CREATE INDEX IX_MK_CHULGO_LOG_BARCODE ON MK_CHULGO_LOG (BARCODE, OUT_GUBUN, CHULGO_DATE)"},
        {"IX_MK_CHULGO_LOG_DATE", "CREATE INDEX IX_MK_CHULGO_LOG_DATE ON MK_CHULGO_LOG (CHULGO_DATE)"},
        {"IX_MK_CHULGO_LOG_PO", "CREATE INDEX IX_MK_CHULGO_LOG_PO ON MK_CHULGO_LOG (COM_CODE, PO_NO)"},
        // The box stock, one row per box in a block, kept by the logs' triggers; the screens
        // update only its block and order columns.
        {"MK_BLOCKSTATUS", R"(CREATE TABLE MK_BLOCKSTATUS (
            BARCODE    VARCHAR(20) NOT NULL PRIMARY KEY,
            CG_CODE    VARCHAR(2),
            BL_CODE    VARCHAR(8),
            COM_CODE   VARCHAR(4),
            PO_NO      VARCHAR(10),
            WS_SERL    INT,
            YARN_CODE  VARCHAR(5),
            LOT_NO     NVARCHAR(30),
            IPGO_DATE  VARCHAR(10),
            YARN_KG    DECIMAL(10,2),
            IPHA_NO    VARCHAR(10),
            JANSA_YN   CHAR(1),
            SUNYUM     CHAR(1),
            IPGO_COM   VARCHAR(4),
            PASS_COM   VARCHAR(4),
            BRAND      NVARCHAR(30),
            HS_YN      CHAR(1),
            SMP_YN     CHAR(1),
            LONG_YN    CHAR(1),
            WORK_ID    VARCHAR(8),
            BODY_GUBUN VARCHAR(4)))"},
        {"IX_MK_BLOCKSTATUS_BLOCK", "CREATE INDEX IX_MK_BLOCKSTATUS_BLOCK ON MK_BLOCKSTATUS (CG_CODE, BL_CODE)"},
        {"IX_MK_BLOCKSTATUS_ORDER",
         "CREATE INDEX IX_MK_BLOCKSTATUS_ORDER ON MK_BLOCKSTATUS (COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO)"},
        // A box out of the warehouse, its stock row whole as it left, with the move that took it:
        // OUT_LOG "I" an in-log row (OUT_GUBUN, OUT_LOG_CNT), "O" an out-log row (OUT_PAPER_NO,
        // OUT_GUBUN). Undoing that move, or a re-receipt, brings the row back.
        {"MK_BLOCKSTATUS_OUT", R"(CREATE TABLE MK_BLOCKSTATUS_OUT (
            BARCODE      VARCHAR(20) NOT NULL PRIMARY KEY,
            CG_CODE      VARCHAR(2),
            BL_CODE      VARCHAR(8),
            COM_CODE     VARCHAR(4),
            PO_NO        VARCHAR(10),
            WS_SERL      INT,
            YARN_CODE    VARCHAR(5),
            LOT_NO       NVARCHAR(30),
            IPGO_DATE    VARCHAR(10),
            YARN_KG      DECIMAL(10,2),
            IPHA_NO      VARCHAR(10),
            JANSA_YN     CHAR(1),
            SUNYUM       CHAR(1),
            IPGO_COM     VARCHAR(4),
            PASS_COM     VARCHAR(4),
            BRAND        NVARCHAR(30),
            HS_YN        CHAR(1),
            SMP_YN       CHAR(1),
            LONG_YN      CHAR(1),
            WORK_ID      VARCHAR(8),
            BODY_GUBUN   VARCHAR(4),
            OUT_LOG      CHAR(1) NOT NULL,
            OUT_PAPER_NO VARCHAR(20),
            OUT_GUBUN    CHAR(1) NOT NULL,
            OUT_LOG_CNT  INT,
            OUT_DATE     VARCHAR(10)))"},
        // Cart moves: a box's block before (P_) and after (C_) a move, at most one a date.
        {"MK_BLOCK_CONV", R"(CREATE TABLE MK_BLOCK_CONV (
            BARCODE     VARCHAR(16) NOT NULL,
            CHANGE_DATE VARCHAR(10) NOT NULL,
            PO_NO       VARCHAR(10),
            COM_CODE    VARCHAR(4),
            WS_SERL     INT,
            YARN_CODE   VARCHAR(5),
            P_CG_CODE   VARCHAR(2),
            P_BL_CODE   VARCHAR(8),
            C_CG_CODE   VARCHAR(2),
            C_BL_CODE   VARCHAR(8),
            IPGO_COM    VARCHAR(4),
            PASS_COM    VARCHAR(4),
            LOT_NO      NVARCHAR(30),
            BRAND       NVARCHAR(30),
            IPGO_DATE   VARCHAR(10),
            YARN_KG     DECIMAL(10,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_BLOCK_CONV PRIMARY KEY (BARCODE, CHANGE_DATE)))"},
        // Internal conversions: a box's order before (P_) and after (C_), one row a date.
        {"MK_SCONVERSION_LOG", R"(CREATE TABLE MK_SCONVERSION_LOG (
            BARCODE     VARCHAR(16) NOT NULL,
            CHANGE_DATE VARCHAR(10) NOT NULL,
            P_PO_NO     VARCHAR(10),
            P_COM_CODE  VARCHAR(4),
            P_YARN_CODE VARCHAR(5),
            P_WS_SERL   INT,
            C_PO_NO     VARCHAR(10),
            C_COM_CODE  VARCHAR(4),
            C_YARN_CODE VARCHAR(5),
            C_WS_SERL   INT,
            CG_CODE     VARCHAR(2),
            BL_CODE     VARCHAR(8),
            IPGO_COM    VARCHAR(4),
            PASS_COM    VARCHAR(4),
            LOT_NO      NVARCHAR(30),
            BRAND       NVARCHAR(30),
            IPGO_DATE   VARCHAR(10),
            YARN_KG     DECIMAL(10,2),
            JANSA_YN    CHAR(1),
            SAMPLE_YN   CHAR(1),
            P_BODY_GUBUN VARCHAR(4),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_SCONVERSION_LOG PRIMARY KEY (BARCODE, CHANGE_DATE)))"},
    };
    for (db::SchemaObject& o : yarn::fnStockTriggers()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnReceiptSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnYarnConversionSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnSubconMoveSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : yarn::fnProcessingSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnIssueSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : yarn::fnStocktakingSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnFloorReturnSchema()) objects.push_back(std::move(o));
    return objects;
}

std::vector<app::CodeReference> fnYarnDocumentReferences()
{
    const QStringList style{"COM_CODE", "PO_NO"};
    const QStringList worksheet{"COM_CODE", "PO_NO", "WS_SERL"};
    // A sample's boxes carry the sample style and a serial of no worksheet: they name the sample.
    const QString notSample = QStringLiteral("ISNULL(SMP_YN, '') <> 'S'");
    std::vector<app::CodeReference> out{
        {"MK_BLOCKSTATUS", worksheet, "MK_WORKSHEET", worksheet, "재고 박스", notSample},
        {"MK_BLOCKSTATUS_OUT", worksheet, "MK_WORKSHEET", worksheet, "출고된 박스", notSample},
        {"MK_IPGO_LOG", worksheet, "MK_WORKSHEET", worksheet, "박스 입고 기록", notSample},
        {"MK_CHULGO_LOG", worksheet, "MK_WORKSHEET", worksheet, "박스 출고 기록", notSample},
        {"MK_SCONVERSION_LOG", {"P_COM_CODE", "P_PO_NO", "P_WS_SERL"}, "MK_WORKSHEET", worksheet, "내부 전환 기록",
         "ISNULL(SAMPLE_YN, '') <> 'S'"},
        {"MK_SCONVERSION_LOG", {"C_COM_CODE", "C_PO_NO", "C_WS_SERL"}, "MK_WORKSHEET", worksheet, "내부 전환 기록",
         "ISNULL(SAMPLE_YN, '') <> 'S'"},
        {"MK_YARN_SHORT", worksheet, "MK_WORKSHEET", worksheet, "입고 부족 기록"},
        {"MK_F2MOVE", worksheet, "MK_WORKSHEET", worksheet, "외주 출고 전표"},
        {"MK_HS_YARN_SUB", worksheet, "MK_WORKSHEET", worksheet, "원사 처리 전표"},
        {"MK_JANSA", worksheet, "MK_WORKSHEET", worksheet, "잔사 반입"},
        {"MK_YARN_IPHA_MAIN", style, "MK_JSTYLE", style, "원사 입고"},
        {"MK_BANSONG", style, "MK_JSTYLE", style, "원사 반송"},
        {"MK_YARN_IPHA_MAIN", {"SMP_NO"}, "SMP_MAIN", {"SMP_NO"}, "원사 입고"},
        {"MK_WS_CHANGE_SUB", {"COM_CODE", "PO_NO", "WS_SERL", "STEP"}, "MK_WS_STYLE", {"COM_CODE", "PO_NO", "WS_SERL", "STEP"},
         "오더 변경 기록"},
        // The store's own documents and what names them: a receipt's lines and its boxes' birth
        // rows, an issue's lines, boxes and the floor returns made from it, each slip's lines.
        {"MK_YARN_IPHA", {"IPHA_NO", "IPHA_DATE"}, "MK_YARN_IPHA_MAIN", {"IPHA_NO", "IPHA_DATE"}, "원사 입고 내역"},
        {"MK_IPGO_LOG", {"IPHA_NO", "IPGO_DATE"}, "MK_YARN_IPHA_MAIN", {"IPHA_NO", "IPHA_DATE"}, "박스 입고 기록", "GUBUN = '1'"},
        {"MK_YI_CONTENT", {"PAPER_NO", "OUT_DATE"}, "MK_INPUT_PAPER", {"PAPER_NO", "OUT_DATE"}, "원사 투입 내역"},
        {"MK_CHULGO_LOG", {"PAPER_NO", "CHULGO_DATE"}, "MK_INPUT_PAPER", {"PAPER_NO", "OUT_DATE"}, "박스 출고 기록",
         "OUT_GUBUN = '0'"},
        {"MK_JANSA_CONTENT", {"YI_PAPER_NO", "OUT_DATE"}, "MK_INPUT_PAPER", {"PAPER_NO", "OUT_DATE"}, "현장원사 반입 내역"},
        {"MK_JANSA_CONTENT", {"PAPER_NO", "IPGO_DATE"}, "MK_JANSA", {"PAPER_NO", "IPGO_DATE"}, "현장원사 반입 내역"},
        {"MK_HS_YARN_SUB", {"PAPER_NO", "STD_DATE"}, "MK_HS_YARN", {"PAPER_NO", "STD_DATE"}, "원사 처리 내역"},
        {"MK_BANSONG_SUB", {"PAPER_NO", "BANSONG_DATE"}, "MK_BANSONG", {"PAPER_NO", "BANSONG_DATE"}, "원사 반품 내역"},
        {"MK_F2MOVE_SUB", {"PAPER_NO", "MOVE_DATE"}, "MK_F2MOVE", {"PAPER_NO", "MOVE_DATE"}, "외주 출고 내역"},
    };
    // The masters' codes the store's lines, logs and boxes gone out name (the boxes in stock are
    // declared with the masters, but for their brand): a yarn, warehouse, block or brand deleted
    // under them would leave a receipt or a box's history naming what no list shows.
    const QStringList block{"CG_CODE", "BL_CODE"};
    const std::pair<const char*, const char*> holders[] = {{"MK_YARN_IPHA", "원사 입고 내역"},
                                                           {"MK_IPGO_LOG", "박스 입고 기록"},
                                                           {"MK_CHULGO_LOG", "박스 출고 기록"},
                                                           {"MK_BLOCKSTATUS_OUT", "출고된 박스"}};
    for (const auto& [table, caption] : holders) {
        out.push_back({table, {"YARN_CODE"}, "MK_YARN_CODE", {"YARN_CODE"}, caption});
        out.push_back({table, {"CG_CODE"}, "MK_CHANGGO", {"CG_CODE"}, caption});
        out.push_back({table, block, "MK_BLOCK", block, caption});
        out.push_back({table, {"BRAND"}, "MK_BRAND", {"BRAND"}, caption});
    }
    out.push_back({"MK_BLOCKSTATUS", {"BRAND"}, "MK_BRAND", {"BRAND"}, "재고 박스"});
    // The machine an issue went to and a floor return came from.
    for (const auto& [table, caption] : {std::pair{"MK_INPUT_PAPER", "원사 투입 전표"}, std::pair{"MK_YI_CONTENT", "원사 투입 내역"},
                                         std::pair{"MK_JANSA", "현장원사 반입 전표"},
                                         std::pair{"MK_JANSA_CONTENT", "현장원사 반입 내역"}})
        out.push_back({table, {"MACH_CODE"}, "MK_MACHINE", {"MACH_CODE"}, caption});
    // The partners the store's records name in their roles: a box's supplier and spinning mill,
    // wherever the box or a line of it is written, and the partner a slip goes to or comes from
    // (a return's destination, a subcontract issue's knitter, the buyer of a processing or box
    // sale slip, the knitter of an order change, the spinning mill of a count).
    const std::pair<const char*, const char*> boxLines[] = {
        {"MK_YARN_IPHA", "원사 입고 내역"},   {"MK_YI_CONTENT", "원사 투입 내역"},
        {"MK_JANSA_CONTENT", "현장원사 반입 내역"}, {"MK_BLOCKSTATUS", "재고 박스"},
        {"MK_BLOCKSTATUS_OUT", "출고된 박스"},   {"MK_IPGO_LOG", "박스 입고 기록"},
        {"MK_CHULGO_LOG", "박스 출고 기록"},      {"MK_BLOCK_CONV", "블럭 이동 기록"},
        {"MK_SCONVERSION_LOG", "내부 전환 기록"}, {"MK_SYARN_CONV", "거래처 전환 기록"},
        {"MK_BANSONG_SUB", "원사 반품 내역"},     {"MK_F2MOVE_SUB", "외주 출고 내역"},
        {"MK_HS_YARN_SUB", "원사 처리 내역"}};
    for (const auto& [table, caption] : boxLines) {
        out.push_back({table, {"IPGO_COM"}, "TSL15", {"CODE"}, caption});
        out.push_back({table, {"PASS_COM"}, "TSL15", {"CODE"}, caption});
    }
    out.push_back({"MK_BANSONG", {"BANSONG_COM"}, "TSL15", {"CODE"}, "원사 반품 전표"});
    out.push_back({"MK_F2MOVE", {"SUB_COM"}, "TSL15", {"CODE"}, "외주 출고 전표"});
    out.push_back({"MK_HS_YARN", {"SALE_COM"}, "TSL15", {"CODE"}, "원사 처리 전표"});
    out.push_back({"MK_BOX_SALE", {"SALE_COM"}, "TSL15", {"CODE"}, "박스 판매 전표"});
    out.push_back({"MK_WS_CHANGE_SUB", {"SUBCON_COM"}, "TSL15", {"CODE"}, "오더 변경 기록"});
    out.push_back({"MK_REAL_YARN", {"MAKE_COM"}, "TSL15", {"CODE"}, "원사 재고 실사"});
    return out;
}

std::vector<app::DocumentKind> fnYarnDocuments()
{
    return {
        {"MK_YARN_IPHA_MAIN", {"IPHA_NO", "IPHA_DATE"}, "원사 입고"},
        {"MK_INPUT_PAPER", {"PAPER_NO", "OUT_DATE"}, "원사 투입 전표"},
        {"MK_JANSA", {"PAPER_NO", "IPGO_DATE"}, "현장원사 반입 전표"},
        {"MK_HS_YARN", {"PAPER_NO", "STD_DATE"}, "원사 처리 전표"},
        {"MK_BANSONG", {"PAPER_NO", "BANSONG_DATE"}, "원사 반품 전표"},
        {"MK_F2MOVE", {"PAPER_NO", "MOVE_DATE"}, "외주 출고 전표"},
    };
}
