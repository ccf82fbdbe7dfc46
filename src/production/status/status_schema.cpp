// The saved knitting load plans (MK_ORD_STATUS): one row per order line of a snapshot, the
// snapshot being the rows of one base date, inch, customer and machine type (and needle count
// and buyer when the query named them). Rows are only inserted and deleted by whole snapshots.
#include "production/area.h"

namespace production {

std::vector<db::SchemaObject> fnStatusSchema()
{
    return {
        {"MK_ORD_STATUS", R"(CREATE TABLE MK_ORD_STATUS (
            STD_DATE    VARCHAR(10) NOT NULL,
            INCH        DECIMAL(5,1),
            CHIM_CNT    DECIMAL(6,0),
            ORD_GUBN    VARCHAR(1),
            BUY_CODE    VARCHAR(8),
            COM_CODE    VARCHAR(4),
            STYLE_NO    NVARCHAR(50),
            TG_CODE1    VARCHAR(5),
            TG_CODE     VARCHAR(5),
            TF_CODE     VARCHAR(2),
            TFS_CODE    VARCHAR(3),
            YARN_GUBUN  NVARCHAR(50),
            Mach_Cnt    DECIMAL(8,1),
            WORK_TIME   DECIMAL(12,0),
            HAVE_CNT_QV INT,
            DELI_DATE   NVARCHAR(21),
            ORD_KG      DECIMAL(12,2),
            MAKE_TOT    DECIMAL(12,2),
            WGT         NVARCHAR(20),
            ROLL_KG     DECIMAL(8,2),
            LL          NVARCHAR(30),
            NOTE        NVARCHAR(100),
            MAKE_DAY    DECIMAL(12,2),
            MACH_DAY    DECIMAL(8,1),
            DAY1 INT, DAY2 INT, DAY3 INT, DAY4 INT, DAY5 INT, DAY6 INT, DAY7 INT,
            WEEK1 INT, WEEK2 INT, WEEK3 INT, WEEK4 INT, WEEK5 INT, WEEK6 INT, WEEK7 INT, WEEK8 INT,
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8)))"},
        {"IX_MK_ORD_STATUS", "CREATE INDEX IX_MK_ORD_STATUS ON MK_ORD_STATUS (STD_DATE, COM_CODE, TG_CODE1, INCH)"},
    };
}

} // namespace production
