// The tables of the settlement area. The rates: one row of exchange rates per day (EX_RATE, the
// day "YYYY/MM/DD" as key) and one VAT rate per month (VAT_RATE, the month "YYYY/MM" as key).
// Neither table has update stamps: a save writes INS_DATE and INS_SCODE again, so they tell the
// last save. The dong columns VND .. VND_5 stand at the positions 4 to 9, which the common codes
// 30/45 name: their order is part of the table.
#include "settlement/area.h"

namespace settlement {

std::vector<db::SchemaObject> fnSchema()
{
    return {
        {"EX_RATE", R"(CREATE TABLE EX_RATE (
            STD_DATE  VARCHAR(10) NOT NULL PRIMARY KEY,
            USD       DECIMAL(14,2),
            KRW       DECIMAL(18,6),
            VND       DECIMAL(12,0),
            VND_1     DECIMAL(12,0),
            VND_2     DECIMAL(12,0),
            VND_3     DECIMAL(12,0),
            VND_4     DECIMAL(12,0),
            VND_5     DECIMAL(12,0),
            REMARK    NVARCHAR(100),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8)))"},
        {"VAT_RATE", R"(CREATE TABLE VAT_RATE (
            YYYYMM    VARCHAR(7) NOT NULL PRIMARY KEY,
            VAT_RATE  DECIMAL(5,2),
            REMARK    NVARCHAR(100),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8)))"},
        // one row appended per saved change of a month's closing lock, never updated or deleted
        {"MK_MAGAM_HIS", R"(CREATE TABLE MK_MAGAM_HIS (
            YYYYMM    VARCHAR(7) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            GUBN      CHAR(1),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8)))"},
        {"IX_MK_MAGAM_HIS", "CREATE INDEX IX_MK_MAGAM_HIS ON MK_MAGAM_HIS (YYYYMM, COM_CODE)"},
    };
}

} // namespace settlement
