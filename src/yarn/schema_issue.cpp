// The issue documents: the yarn handed to a knitting machine for a day order. A header per paper
// number and date (one style each), a line per stock group; the boxes themselves are the out-log's
// kind '0' rows, which carry no machine.
#include "yarn/yarn.h"

std::vector<db::SchemaObject> fnIssueSchema()
{
    return {
        {"MK_INPUT_PAPER", R"(CREATE TABLE MK_INPUT_PAPER (
            PAPER_NO   VARCHAR(12) NOT NULL,
            OUT_DATE   VARCHAR(10) NOT NULL,
            PO_NO      VARCHAR(10),
            COM_CODE   VARCHAR(4),
            WS_SERL    VARCHAR(10),
            NAME_NO    INT,
            MACH_CODE  VARCHAR(10),
            CARRY_ID   VARCHAR(8),
            GOT_ID     VARCHAR(8),
            NOTE       NVARCHAR(50),
            SMP_NO     VARCHAR(30),
            BODY_GUBUN VARCHAR(4),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_INPUT_PAPER PRIMARY KEY (PAPER_NO, OUT_DATE)))"},
        {"IX_MK_INPUT_PAPER_PO", "CREATE INDEX IX_MK_INPUT_PAPER_PO ON MK_INPUT_PAPER (COM_CODE, PO_NO, WS_SERL, NAME_NO)"},
        {"IX_MK_INPUT_PAPER_DATE", "CREATE INDEX IX_MK_INPUT_PAPER_DATE ON MK_INPUT_PAPER (OUT_DATE)"},
        {"MK_YI_CONTENT", R"(CREATE TABLE MK_YI_CONTENT (
            PAPER_NO   VARCHAR(12) NOT NULL,
            OUT_DATE   VARCHAR(10) NOT NULL,
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            MACH_CODE  VARCHAR(10) NOT NULL,
            YARN_CODE  VARCHAR(5) NOT NULL,
            LOT_NO     NVARCHAR(30) NOT NULL,
            IPGO_COM   VARCHAR(4),
            PASS_COM   VARCHAR(4),
            BRAND      NVARCHAR(30),
            BOX_CNT    DECIMAL(7,0),
            CONE_CNT   DECIMAL(7,0),
            WEIGHT     DECIMAL(12,2),
            JANSA_YN   CHAR(1),
            SUNYUM     CHAR(1),
            CG_CODE    VARCHAR(2) NOT NULL,
            BL_CODE    VARCHAR(8) NOT NULL,
            SMP        CHAR(1),
            NOTE       NVARCHAR(100),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8)))"},
        // The entry save tests a line's existence by these columns itself; brand and supplier may be
        // NULL, so the index is not unique.
        {"IX_MK_YI_CONTENT_KEY",
         "CREATE INDEX IX_MK_YI_CONTENT_KEY ON MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO)"},
        {"IX_MK_YI_CONTENT_DATE", "CREATE INDEX IX_MK_YI_CONTENT_DATE ON MK_YI_CONTENT (OUT_DATE)"},
    };
}
