// The floor returns: yarn that comes back from the knitting floor. A header per return number and
// date, a row per returned box (each a new barcode, its in-log row of kind "3" beside it).
#include "yarn/yarn.h"

// Returns name and statement pairs, with each table listed ahead of the indexes that name it. Keep
// that order when adding an object, because CREATE INDEX fails while its table does not exist.
std::vector<db::SchemaObject> fnFloorReturnSchema()
{
    // A header is identified by number and date together, so the same PAPER_NO may appear again
    // under another IPGO_DATE, and a lookup by number alone can find several. A returned box is
    // keyed by BARCODE alone and so can stand under one return at most. No foreign key ties
    // MK_JANSA_CONTENT to MK_JANSA: code that deletes or renumbers a header has to treat its box
    // rows itself, matching both PAPER_NO and IPGO_DATE.
    return {
        {"MK_JANSA", R"(CREATE TABLE MK_JANSA (
            PAPER_NO   VARCHAR(12) NOT NULL,
            IPGO_DATE  VARCHAR(10) NOT NULL,
            PO_NO      VARCHAR(10),
            COM_CODE   VARCHAR(4),
            WS_SERL    INT,
            NAME_NO    INT,
            MACH_CODE  VARCHAR(10),
            SMP_NO     VARCHAR(31),
            BODY_GUBUN VARCHAR(4),
            REQ_MAN    VARCHAR(8),
            GOT_MAN    VARCHAR(8),
            NOTE       NVARCHAR(100),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_JANSA PRIMARY KEY (PAPER_NO, IPGO_DATE)))"},
        {"IX_MK_JANSA_DATE", "CREATE INDEX IX_MK_JANSA_DATE ON MK_JANSA (IPGO_DATE)"},
        {"MK_JANSA_CONTENT", R"(CREATE TABLE MK_JANSA_CONTENT (
            BARCODE     VARCHAR(16) NOT NULL PRIMARY KEY,
            PAPER_NO    VARCHAR(12) NOT NULL,
            IPGO_DATE   VARCHAR(10) NOT NULL,
            YI_PAPER_NO VARCHAR(12),
            MACH_CODE   VARCHAR(10),
            OUT_DATE    VARCHAR(10),
            YARN_CODE   VARCHAR(5),
            LOT_NO      NVARCHAR(30),
            IPGO_COM    VARCHAR(4),
            PASS_COM    VARCHAR(4),
            CG_CODE     VARCHAR(2),
            BL_CODE     VARCHAR(8),
            BRAND       NVARCHAR(30),
            YARN_KG     DECIMAL(10,2),
            JANSA_YN    CHAR(1),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME))"},
        {"IX_MK_JANSA_CONTENT_PAPER", "CREATE INDEX IX_MK_JANSA_CONTENT_PAPER ON MK_JANSA_CONTENT (PAPER_NO, IPGO_DATE)"},
        {"IX_MK_JANSA_CONTENT_ISSUE", "CREATE INDEX IX_MK_JANSA_CONTENT_ISSUE ON MK_JANSA_CONTENT (YI_PAPER_NO, OUT_DATE)"},
    };
}
