// The production ranking of the workers (MK_WORK_RANK): one row per day the office had it built,
// period kind ("0" the day, "1" the month to the day, "2" the year to the day), shift ("D", "N",
// or '' both) and worker (the rolls' MANAGER). Written only by KNTQ0304_NEW_WORK_RANK
// (reports/production/rank/work_rank.h), which replaces the rows of a day and kind whole.
#include "production/area.h"

namespace production {

std::vector<db::SchemaObject> fnWorkRankSchema()
{
    return {{"MK_WORK_RANK", R"(CREATE TABLE MK_WORK_RANK (
            RANK_DATE     VARCHAR(10) NOT NULL,
            PERIOD_KIND   CHAR(1) NOT NULL,
            DAY_GUBUN     VARCHAR(1) NOT NULL,
            EMP_CODE      VARCHAR(8) NOT NULL,
            FT_CODE       VARCHAR(10),
            MAKE_KG       DECIMAL(14,2),
            MAKE_AMT      DECIMAL(18,0),
            TGT_KG        DECIMAL(14,2),
            SHORT_KG      DECIMAL(14,2),
            SHORT_AMT     DECIMAL(18,0),
            BAD_KG        DECIMAL(14,2),
            BAD_AMT       DECIMAL(18,0),
            BAD_RATE_QTY  DECIMAL(7,2),
            BAD_RATE_AMT  DECIMAL(7,2),
            RANK_MAKE_QTY INT,
            RANK_MAKE_AMT INT,
            RANK_SHORT_QTY INT,
            RANK_SHORT_AMT INT,
            RANK_BAD_QTY  INT,
            RANK_BAD_AMT  INT,
            NO_PRICE      NVARCHAR(10),
            INS_SCODE     VARCHAR(8),
            INS_DATE      DATETIME,
            CONSTRAINT PK_MK_WORK_RANK PRIMARY KEY (RANK_DATE, PERIOD_KIND, DAY_GUBUN, EMP_CODE)))"}};
}

} // namespace production
