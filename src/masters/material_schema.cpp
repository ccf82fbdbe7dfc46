// Tables of the material and plant masters: the yarn code catalogue, the fabric inspection rooms,
// the dated record of knitting machines held, and the loss unit prices per base date with the
// list of those dates.
#include "masters/masters.h"

std::vector<db::SchemaObject> fnMaterialSchema()
{
    return {
        // One row per yarn. The code lies in the range of its grade; the name is composed in upper
        // case from the other columns and is unique under the text comparison of the database
        // (case and trailing blanks do not count), so that no two codes carry one yarn.
        {"MK_YARN_CODE", R"(CREATE TABLE MK_YARN_CODE (
            YARN_CODE       VARCHAR(5) NOT NULL PRIMARY KEY,
            YARN_GRADE      VARCHAR(3),
            YARN_NAME       NVARCHAR(100) NOT NULL,
            YARN_GROUP_NAME NVARCHAR(30),
            THICK           NVARCHAR(10),
            MIX_RATIO       NVARCHAR(30),
            MILANGE         NVARCHAR(30),
            COLOR           NVARCHAR(30),
            ETC             NVARCHAR(100),
            INS_SCODE       VARCHAR(8),
            INS_DATE        DATETIME,
            UP_SCODE        VARCHAR(8),
            UP_DATE         DATETIME))"},
        {"UX_MK_YARN_CODE_NAME", "CREATE UNIQUE INDEX UX_MK_YARN_CODE_NAME ON MK_YARN_CODE (YARN_NAME)"},
        {"IX_MK_YARN_CODE_GRADE", "CREATE INDEX IX_MK_YARN_CODE_GRADE ON MK_YARN_CODE (YARN_GRADE, YARN_CODE)"},
        // The room lists of the roll, shipment and stock screens offer rooms in use ("Y"); a room
        // added without a flag is in use.
        {"MK_INSPECT", R"(CREATE TABLE MK_INSPECT (
            IPT_CODE  VARCHAR(2) NOT NULL PRIMARY KEY,
            IPT_NAME  NVARCHAR(20),
            USE_YN    CHAR(1) DEFAULT 'Y',
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME))"},
        // Machines held per base date, fabric group, needle count and size: the mill's own and
        // those at the partner firm. Needle count and inch are texts compared as texts; a machine
        // without a size has an empty inch, never a null, so that the key stays one row.
        {"MK_GAMA", R"(CREATE TABLE MK_GAMA (
            STD_DATE    VARCHAR(10) NOT NULL,
            TG_CODE     VARCHAR(5) NOT NULL,
            CHIM_CNT    VARCHAR(5) NOT NULL,
            INCH        VARCHAR(5) NOT NULL DEFAULT '',
            HAVE_CNT    INT,
            HAVE_CNT_QV INT,
            ETC         NVARCHAR(100),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_GAMA PRIMARY KEY (STD_DATE, TG_CODE, CHIM_CNT, INCH)))"},
        {"MK_YARN_PRICE", R"(CREATE TABLE MK_YARN_PRICE (
            STD_DATE   VARCHAR(10) NOT NULL,
            SALE_CODE  VARCHAR(3) NOT NULL,
            UNIT_PRICE DECIMAL(12,2),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_YARN_PRICE PRIMARY KEY (STD_DATE, SALE_CODE)))"},
        {"MK_FAB_PRICE", R"(CREATE TABLE MK_FAB_PRICE (
            STD_DATE   VARCHAR(10) NOT NULL,
            SALE_CODE  VARCHAR(3) NOT NULL,
            UNIT_PRICE DECIMAL(12,2),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_FAB_PRICE PRIMARY KEY (STD_DATE, SALE_CODE)))"},
        // Box prices: the price per kilogram, the weight of a box of the kind and their product.
        {"MK_BOX_PRICE", R"(CREATE TABLE MK_BOX_PRICE (
            STD_DATE   VARCHAR(10) NOT NULL,
            SALE_CODE  VARCHAR(3) NOT NULL,
            STD_PRICE  DECIMAL(12,2),
            UNIT_PRICE DECIMAL(14,2),
            BOX_KG     DECIMAL(10,2),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_BOX_PRICE PRIMARY KEY (STD_DATE, SALE_CODE)))"},
        // Every base date under which a price of any of the three kinds is stored: a date saved
        // is reachable at once, and one whose last price is removed disappears.
        {"LOSS_PRICE", R"(CREATE VIEW LOSS_PRICE AS
            SELECT STD_DATE FROM MK_YARN_PRICE
            UNION SELECT STD_DATE FROM MK_FAB_PRICE
            UNION SELECT STD_DATE FROM MK_BOX_PRICE)"},
    };
}
