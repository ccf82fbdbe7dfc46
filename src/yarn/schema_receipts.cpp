// The tables of the receipt screens: the weight check of received lines, and the supplier
// returns that the receipt's yarn need nets out.
#include "yarn/yarn.h"

std::vector<db::SchemaObject> fnReceiptSchema()
{
    return {
        // One row per weighed box of a received line; the line's check is the rows sharing the
        // first seven columns.
        {"MK_YARN_SHORT", R"(CREATE TABLE MK_YARN_SHORT (
            IPHA_NO     VARCHAR(10) NOT NULL,
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            IPHA_DATE   VARCHAR(10) NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            WS_SERL     INT NOT NULL,
            LOT_NO      NVARCHAR(30) NOT NULL,
            SEQ         INT NOT NULL,
            BOX_KG      DECIMAL(10,2),
            REAL_KG     DECIMAL(10,2),
            SHORTAGE_KG DECIMAL(10,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_YARN_SHORT PRIMARY KEY (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ)))"},
        // A customer's shortfalls of a period (the settlement run, once per customer-month).
        {"IX_MK_YARN_SHORT_CUSTOMER", "CREATE INDEX IX_MK_YARN_SHORT_CUSTOMER ON MK_YARN_SHORT (COM_CODE, IPHA_DATE)"},
        // Supplier returns: a document per paper number and date, one line per yarn line (the
        // whole key below; brand and body part keep the first save's), and one in-log row of kind
        // "5" per box returned.
        {"MK_BANSONG", R"(CREATE TABLE MK_BANSONG (
            PAPER_NO     VARCHAR(20) NOT NULL,
            BANSONG_DATE VARCHAR(10) NOT NULL,
            PO_NO        VARCHAR(10),
            COM_CODE     VARCHAR(4),
            BANSONG_COM  VARCHAR(4),
            TRUCK_MAN    NVARCHAR(50),
            TRUCK_FEE    DECIMAL(15,2),
            GOT_NAME     NVARCHAR(50),
            NOTE         NVARCHAR(200),
            REQ_MAN      NVARCHAR(50),
            ORD_MAN      VARCHAR(8),
            BIGO         NVARCHAR(2000),
            FEE_GUBUN    CHAR(1),
            RCP_CNT      DECIMAL(5,0),
            TAX_GUBUN    CHAR(1),
            SMP_NO       VARCHAR(31),
            INS_SCODE    VARCHAR(8),
            INS_DATE     DATETIME,
            UP_SCODE     VARCHAR(8),
            UP_DATE      DATETIME,
            CONSTRAINT PK_MK_BANSONG PRIMARY KEY (PAPER_NO, BANSONG_DATE)))"},
        {"IX_MK_BANSONG_PO", "CREATE INDEX IX_MK_BANSONG_PO ON MK_BANSONG (COM_CODE, PO_NO)"},
        {"IX_MK_BANSONG_DATE", "CREATE INDEX IX_MK_BANSONG_DATE ON MK_BANSONG (BANSONG_DATE)"},
        {"MK_BANSONG_SUB", R"(CREATE TABLE MK_BANSONG_SUB (
            PAPER_NO     VARCHAR(20) NOT NULL,
            BANSONG_DATE VARCHAR(10) NOT NULL,
            YARN_CODE    VARCHAR(5) NOT NULL,
            WS_SERL      INT NOT NULL,
            IPGO_COM     VARCHAR(4) NOT NULL DEFAULT '',
            PASS_COM     VARCHAR(4) NOT NULL DEFAULT '',
            LOT_NO       NVARCHAR(30) NOT NULL,
            CG_CODE      VARCHAR(2) NOT NULL DEFAULT '',
            BL_CODE      VARCHAR(8) NOT NULL DEFAULT '',
            BRAND        NVARCHAR(30),
            BOX_CNT      DECIMAL(7,0),
            YARN_KG      DECIMAL(12,2),
            BODY_GUBUN   VARCHAR(4),
            INS_SCODE    VARCHAR(8),
            INS_DATE     DATETIME,
            UP_SCODE     VARCHAR(8),
            UP_DATE      DATETIME,
            CONSTRAINT PK_MK_BANSONG_SUB PRIMARY KEY (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, IPGO_COM, PASS_COM,
                                                      LOT_NO, CG_CODE, BL_CODE)))"},
        {"IX_MK_BANSONG_SUB_DATE", "CREATE INDEX IX_MK_BANSONG_SUB_DATE ON MK_BANSONG_SUB (BANSONG_DATE)"},
    };
}
