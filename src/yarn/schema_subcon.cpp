#include "yarn/yarn.h"

// The subcontract movement documents: a header per number and date, its lines per yarn, lot,
// block and source. A shipment's lines are of kind "O" with positive quantities, a re-receipt's
// of kind "I" with negative ones, so the two together give what is still at the subcontractor.
std::vector<db::SchemaObject> fnSubconMoveSchema()
{
    return {
        {"MK_F2MOVE", R"(CREATE TABLE MK_F2MOVE (
            PAPER_NO    VARCHAR(6) NOT NULL,
            MOVE_DATE   VARCHAR(10) NOT NULL,
            PO_NO       VARCHAR(10),
            COM_CODE    VARCHAR(4),
            WS_SERL     INT NOT NULL,
            NAME_NO     INT,
            SUB_COM     VARCHAR(4),
            TRUCK_MAN   NVARCHAR(15),
            TRUCK_FEE   DECIMAL(12,0) NOT NULL,
            GOT_NAME    NVARCHAR(15),
            NOTE        NVARCHAR(50),
            REQ_MAN     NVARCHAR(15),
            ORD_MAN     VARCHAR(8),
            BIGO        NVARCHAR(12),
            FEE_GUBUN   CHAR(1),
            SMP_NO      VARCHAR(31),
            BODY_GUBUN  VARCHAR(4),
            SUB_PROD_NO NVARCHAR(20),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_MK_F2MOVE PRIMARY KEY (PAPER_NO, MOVE_DATE)))"},
        {"IX_MK_F2MOVE_DATE", "CREATE INDEX IX_MK_F2MOVE_DATE ON MK_F2MOVE (MOVE_DATE)"},
        {"MK_F2MOVE_SUB", R"(CREATE TABLE MK_F2MOVE_SUB (
            PAPER_NO   VARCHAR(6) NOT NULL,
            MOVE_DATE  VARCHAR(10) NOT NULL,
            YARN_CODE  VARCHAR(5) NOT NULL,
            LOT_NO     NVARCHAR(30) NOT NULL,
            CG_CODE    VARCHAR(2) NOT NULL,
            BL_CODE    VARCHAR(8) NOT NULL,
            BRAND      NVARCHAR(30),
            IPGO_COM   VARCHAR(4),
            PASS_COM   VARCHAR(4),
            BOX_CNT    INT NOT NULL,
            YARN_KG    DECIMAL(12,2) NOT NULL,
            GUBUN      CHAR(1) NOT NULL,
            SUNYUM     CHAR(1),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            UP_DATE    DATETIME,
            UP_SCODE   VARCHAR(8)))"},
        {"IX_MK_F2MOVE_SUB_DOC", "CREATE INDEX IX_MK_F2MOVE_SUB_DOC ON MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO)"},
        {"IX_MK_CHULGO_LOG_KIND", "CREATE INDEX IX_MK_CHULGO_LOG_KIND ON MK_CHULGO_LOG (OUT_GUBUN, CHULGO_DATE)"},
    };
}
