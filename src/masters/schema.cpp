// Tables of the code and plant masters: the fabric classification, production departments and
// knitting machines, warehouses and their blocks, and the production targets per fabric class,
// yarn kind and machine set-up. Names are NVARCHAR (a character is one place, Hangul included);
// codes are plain VARCHAR. Numbers the screens compute with are DECIMAL, which the database
// keeps as real numbers, so that divisions never truncate.
#include "db/schema.h"

namespace db {

std::vector<SchemaObject> mastersSchema()
{
    return {
        {"MK_TEXTILE_GROUP", R"(CREATE TABLE MK_TEXTILE_GROUP (
            TG_CODE   VARCHAR(5) NOT NULL PRIMARY KEY,
            TG_NAME   NVARCHAR(30),
            STD_AMT   DECIMAL(10,0),
            STD_QTY   DECIMAL(12,2),
            SORT_SEQ  INT,
            TG_CODE1  VARCHAR(5),
            TG_NAME1  NVARCHAR(30),
            SORT_SEQ1 INT,
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME))"},
        {"MK_FORMATION", R"(CREATE TABLE MK_FORMATION (
            TG_CODE   VARCHAR(5) NOT NULL,
            TF_CODE   VARCHAR(2) NOT NULL,
            TF_NAME   NVARCHAR(20),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME,
            CONSTRAINT PK_MK_FORMATION PRIMARY KEY (TG_CODE, TF_CODE)))"},
        {"MK_TEXTILE_FORMATION", R"(CREATE TABLE MK_TEXTILE_FORMATION (
            TG_CODE   VARCHAR(5) NOT NULL,
            TF_CODE   VARCHAR(2) NOT NULL,
            TFS_CODE  VARCHAR(3) NOT NULL,
            TFS_NAME  NVARCHAR(30),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME,
            CONSTRAINT PK_MK_TEXTILE_FORMATION PRIMARY KEY (TG_CODE, TF_CODE, TFS_CODE)))"},
        {"MK_FACTORY", R"(CREATE TABLE MK_FACTORY (
            FT_CODE    VARCHAR(12) NOT NULL PRIMARY KEY,
            FT_NAME    NVARCHAR(10),
            FT_NAME2   NVARCHAR(10),
            INSIDE_BIT CHAR(1),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME))"},
        {"MK_MACHINE", R"(CREATE TABLE MK_MACHINE (
            MACH_CODE   VARCHAR(4) NOT NULL PRIMARY KEY,
            MACH_NAME   VARCHAR(5),
            MACH_FEEDER DECIMAL(5,0),
            BAS_FEEDER  DECIMAL(5,0),
            ADJ_FEEDER  DECIMAL(5,0),
            MANUFACTURE NVARCHAR(10),
            SERIAL_NO   VARCHAR(20),
            BUY_DATE    VARCHAR(10),
            FT_CODE     VARCHAR(12),
            EMP_CODE    VARCHAR(8),
            NOTE        NVARCHAR(50),
            USE_YN      CHAR(1),
            CHIM_SU     DECIMAL(5,0),
            INCH        DECIMAL(5,1),
            TG_CODE     VARCHAR(5),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME))"},
        {"IX_MK_MACHINE_FT", "CREATE INDEX IX_MK_MACHINE_FT ON MK_MACHINE (FT_CODE, MACH_NAME)"},
        {"MK_CHANGGO", R"(CREATE TABLE MK_CHANGGO (
            CG_CODE   VARCHAR(2) NOT NULL PRIMARY KEY,
            CG_NAME   NVARCHAR(20),
            CG_PLACE  NVARCHAR(50),
            USE_YN    CHAR(1),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME))"},
        {"MK_BLOCK", R"(CREATE TABLE MK_BLOCK (
            CG_CODE   VARCHAR(2) NOT NULL,
            BL_CODE   VARCHAR(8) NOT NULL,
            BL_NAME   NVARCHAR(12),
            MAX_LIMIT DECIMAL(10,0),
            NOTE      NVARCHAR(50),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME,
            CONSTRAINT PK_MK_BLOCK PRIMARY KEY (CG_CODE, BL_CODE)))"},
        // The box stock, one row per yarn box in a block; the yarn store owns and completes it.
        // Here with what is read so far: the block of a box (a block holding boxes is not
        // deleted) and the order, yarn and lot of the shared lot search.
        {"MK_BLOCKSTATUS", R"(CREATE TABLE MK_BLOCKSTATUS (
            BARCODE   VARCHAR(20) NOT NULL PRIMARY KEY,
            CG_CODE   VARCHAR(2),
            BL_CODE   VARCHAR(8),
            COM_CODE  VARCHAR(4),
            PO_NO     VARCHAR(10),
            WS_SERL   INT,
            YARN_CODE VARCHAR(5),
            LOT_NO    NVARCHAR(30),
            IPGO_DATE VARCHAR(10),
            YARN_KG   DECIMAL(10,2)))"},
        {"IX_MK_BLOCKSTATUS_BLOCK", "CREATE INDEX IX_MK_BLOCKSTATUS_BLOCK ON MK_BLOCKSTATUS (CG_CODE, BL_CODE)"},
        {"MK_TEXTILE_INFO", R"(CREATE TABLE MK_TEXTILE_INFO (
            TG_CODE        VARCHAR(5) NOT NULL,
            TF_CODE        VARCHAR(2) NOT NULL,
            TFS_CODE       VARCHAR(3) NOT NULL,
            YARN_GUBUN     NVARCHAR(50) NOT NULL,
            CHIM_CNT       DECIMAL(5,0) NOT NULL,
            RPM            DECIMAL(10,2) NOT NULL,
            CNT            DECIMAL(5,0) NOT NULL,
            ROLL_KG        DECIMAL(10,2) NOT NULL,
            CHG_RATE       DECIMAL(5,0) NOT NULL,
            TOT_ORDER_KG   DECIMAL(10,2),
            DAY_ORDER_KG   DECIMAL(10,2),
            NIGHT_ORDER_KG DECIMAL(10,2),
            NOTE           NVARCHAR(50),
            INS_SCODE      VARCHAR(8),
            INS_DATE       DATETIME,
            UP_SCODE       VARCHAR(8),
            UP_DATE        DATETIME,
            CONSTRAINT PK_MK_TEXTILE_INFO PRIMARY KEY (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT,
                                                        ROLL_KG, CHG_RATE)))"},
    };
}

} // namespace db
