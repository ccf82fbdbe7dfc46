// The tables of yarn processing slips and box sales. A document's PAPER_NO holds its date, so it
// is unique on its own; the unique index is what refuses a second document under one number.
#include "yarn/processing/processing.h"

namespace yarn {

std::vector<db::SchemaObject> fnProcessingSchema()
{
    return {
        {"MK_HS_YARN", R"(CREATE TABLE MK_HS_YARN (
            PAPER_NO  VARCHAR(10) NOT NULL,
            STD_DATE  VARCHAR(10) NOT NULL,
            SALE_CODE VARCHAR(3),
            SALE_COM  VARCHAR(4),
            SALE_AMT  DECIMAL(14,0) DEFAULT 0,
            SALE_VAT  DECIMAL(14,0) DEFAULT 0,
            SALE_MAN  VARCHAR(8),
            BIGO      NVARCHAR(100),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            CONSTRAINT PK_MK_HS_YARN PRIMARY KEY (PAPER_NO, STD_DATE)))"},
        {"UX_MK_HS_YARN_PAPER", "CREATE UNIQUE INDEX UX_MK_HS_YARN_PAPER ON MK_HS_YARN (PAPER_NO)"},
        {"IX_MK_HS_YARN_DATE", "CREATE INDEX IX_MK_HS_YARN_DATE ON MK_HS_YARN (STD_DATE)"},
        // One line per box identity of a slip (the line key); supplier, spinner and brand are the
        // first merged row's.
        {"MK_HS_YARN_SUB", R"(CREATE TABLE MK_HS_YARN_SUB (
            PAPER_NO  VARCHAR(10) NOT NULL,
            STD_DATE  VARCHAR(10) NOT NULL,
            PO_NO     VARCHAR(10) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            WS_SERL   INT NOT NULL,
            YARN_CODE VARCHAR(5) NOT NULL,
            LOT_NO    NVARCHAR(30) NOT NULL,
            CG_CODE   VARCHAR(2) NOT NULL,
            BL_CODE   VARCHAR(8) NOT NULL,
            BOX_KG    DECIMAL(10,2) NOT NULL,
            IPGO_COM  VARCHAR(4),
            PASS_COM  VARCHAR(4),
            BRAND     NVARCHAR(30),
            BOX_CNT   INT DEFAULT 0,
            YARN_KG   DECIMAL(12,2) DEFAULT 0,
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            CONSTRAINT PK_MK_HS_YARN_SUB PRIMARY KEY (PAPER_NO, STD_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOT_NO,
                                                      CG_CODE, BL_CODE, BOX_KG)))"},
        {"IX_MK_HS_YARN_SUB_DATE", "CREATE INDEX IX_MK_HS_YARN_SUB_DATE ON MK_HS_YARN_SUB (STD_DATE)"},
        {"MK_BOX_SALE", R"(CREATE TABLE MK_BOX_SALE (
            STD_DATE   VARCHAR(10) NOT NULL,
            PAPER_NO   VARCHAR(10) NOT NULL,
            SALE_COM   VARCHAR(4),
            SALE_MAN   VARCHAR(8),
            SALE_CODE  VARCHAR(3),
            BOX_CNT    INT DEFAULT 0,
            BOX_KG     DECIMAL(12,2) DEFAULT 0,
            UNIT_PRICE DECIMAL(12,2) DEFAULT 0,
            SALE_AMT   DECIMAL(14,0) DEFAULT 0,
            SALE_VAT   DECIMAL(14,0) DEFAULT 0,
            BIGO       NVARCHAR(100),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_BOX_SALE PRIMARY KEY (STD_DATE, PAPER_NO)))"},
        {"UX_MK_BOX_SALE_PAPER", "CREATE UNIQUE INDEX UX_MK_BOX_SALE_PAPER ON MK_BOX_SALE (PAPER_NO)"},
    };
}

} // namespace yarn
