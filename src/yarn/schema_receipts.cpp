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
        // Supplier returns: a document per date, its lines by yarn and worksheet line.
        {"MK_BANSONG", R"(CREATE TABLE MK_BANSONG (
            PAPER_NO     VARCHAR(20) NOT NULL,
            BANSONG_DATE VARCHAR(10) NOT NULL,
            PO_NO        VARCHAR(10),
            COM_CODE     VARCHAR(4),
            SMP_NO       VARCHAR(30),
            INS_SCODE    VARCHAR(8),
            INS_DATE     DATETIME,
            CONSTRAINT PK_MK_BANSONG PRIMARY KEY (PAPER_NO, BANSONG_DATE)))"},
        {"IX_MK_BANSONG_PO", "CREATE INDEX IX_MK_BANSONG_PO ON MK_BANSONG (COM_CODE, PO_NO)"},
        {"MK_BANSONG_SUB", R"(CREATE TABLE MK_BANSONG_SUB (
            PAPER_NO     VARCHAR(20) NOT NULL,
            BANSONG_DATE VARCHAR(10) NOT NULL,
            YARN_CODE    VARCHAR(5) NOT NULL,
            WS_SERL      INT NOT NULL,
            LOT_NO       NVARCHAR(30) NOT NULL,
            BODY_GUBUN   VARCHAR(4),
            YARN_KG      DECIMAL(12,2),
            BOX_SUM      DECIMAL(7,0),
            INS_SCODE    VARCHAR(8),
            INS_DATE     DATETIME,
            CONSTRAINT PK_MK_BANSONG_SUB PRIMARY KEY (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO)))"},
    };
}
