// The work schedule (MK_NEW_SCHEDULE): changeovers "R", sample runs "S" and stoppages "J" of a
// machine on a date, numbered per date, machine and kind. A stoppage holds its shift in PO_NO1 and
// its minutes in STOP_TIME, which the work-time rule subtracts from the shift. The sample runs'
// LOT_NO and MAKE_KG are the sample tracking's.
#include "production/area.h"

namespace production {

std::vector<db::SchemaObject> fnScheduleSchema()
{
    db::SchemaObject schedule{"MK_NEW_SCHEDULE", R"(CREATE TABLE MK_NEW_SCHEDULE (
            SC_DATE         VARCHAR(10) NOT NULL,
            MACH_CODE       VARCHAR(10) NOT NULL,
            SERL            INT NOT NULL,
            JOB_GUBUN       CHAR(1) NOT NULL,
            PO_NO1          VARCHAR(10),
            COM_CODE1       VARCHAR(4),
            WS_SERL1        VARCHAR(10),
            NAME_NO1        INT,
            LOT_NO1         NVARCHAR(30),
            CHIM_SU1        DECIMAL(5,0),
            SMP_NO1         VARCHAR(31),
            BODY_GUBUN1     VARCHAR(3),
            PO_NO2          VARCHAR(10),
            COM_CODE2       VARCHAR(4),
            WS_SERL2        VARCHAR(10),
            NAME_NO2        VARCHAR(10),
            LOT_NO2         NVARCHAR(30),
            CHIM_SU2        DECIMAL(5,0),
            WEIGHT_BY_THICK NVARCHAR(40),
            SMP_ORIGINAL    VARCHAR(31),
            SMP_SERL        INT,
            SMP_BODY_GUBUN  VARCHAR(3),
            LL_F            DECIMAL(6,1),
            LL_T            DECIMAL(6,1),
            LL_B            DECIMAL(6,1),
            LL_SP           DECIMAL(6,1),
            ING_GUBUN       CHAR(1),
            COMMIT_TIME     VARCHAR(20),
            NOTE2           NVARCHAR(200),
            STOP_TIME       INT,
            STOP_CODE       VARCHAR(3),
            NOTE3           NVARCHAR(200),
            MANAGER         VARCHAR(8),
            EMP_SALES       VARCHAR(8),
            EMP_PROD        VARCHAR(8),
            EMP_MASTER      VARCHAR(8),
            WORKER_PROD     VARCHAR(8),
            LOT_NO          VARCHAR(30),
            MAKE_KG         DECIMAL(12,2),
            INS_SCODE       VARCHAR(8),
            INS_DATE        DATETIME,
            UP_SCODE        VARCHAR(8),
            UP_DATE         DATETIME,
            CONSTRAINT PK_MK_NEW_SCHEDULE PRIMARY KEY (SC_DATE, MACH_CODE, SERL, JOB_GUBUN)))"};
    // The sample tracking kept only its sample runs here, numbered SC_SERL.
    schedule.carried = {{"SERL", "SC_SERL"}, {"JOB_GUBUN", "'S'"}};
    return {
        schedule,
        {"IX_MK_NEW_SCHEDULE_SMP",
         "CREATE INDEX IX_MK_NEW_SCHEDULE_SMP ON MK_NEW_SCHEDULE (SMP_ORIGINAL, SMP_BODY_GUBUN, SMP_SERL)"},
        // The maintenance history's latest maintenance of each machine.
        {"IX_MK_NEW_SCHEDULE_STOP",
         "CREATE INDEX IX_MK_NEW_SCHEDULE_STOP ON MK_NEW_SCHEDULE (JOB_GUBUN, STOP_CODE, MACH_CODE, SC_DATE)"},
    };
}

} // namespace production
