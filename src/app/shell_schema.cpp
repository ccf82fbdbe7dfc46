// Tables of the application shell and of the shared checks: company header, users, teams and rights,
// the report-use log, the common codes, the factory calendar and the month closing.
#include "app/shell_area.h"

namespace app {

std::vector<db::SchemaObject> shellSchema()
{
    return {
        {"TCF03", R"(CREATE TABLE TCF03 (
            SAUP_NO   VARCHAR(20) NOT NULL PRIMARY KEY,
            SAUP_NAME VARCHAR(100),
            SNAME     VARCHAR(60),
            TEL_NO    VARCHAR(30),
            FAX_NO    VARCHAR(30),
            MAIL      VARCHAR(60)))"},
        // The employees, who are also the users; kept outside the program, only read here.
        // TEAM_CODE is a team of THU02 (four digits) or a department (shorter).
        {"TCFUSER", R"(CREATE TABLE TCFUSER (
            EMP_CODE  VARCHAR(8) NOT NULL PRIMARY KEY,
            EMP_KNAME NVARCHAR(30),
            EMP_FNAME NVARCHAR(30),
            USE_OX    CHAR(1) DEFAULT '0',
            TEAM_CODE VARCHAR(10),
            TEL_NO    VARCHAR(15),
            WORK_GUBN CHAR(1) DEFAULT '0'))"},
        {"IX_TCFUSER_TEAM", "CREATE INDEX IX_TCFUSER_TEAM ON TCFUSER (TEAM_CODE, USE_OX)"},
        // The mill's departments and teams; no screen writes it, its rows are kept outside the
        // program. BUSEO_LEVEL "3" marks a sales team (the sales-team lists read only those), "2"
        // a department or a floor team.
        {"THU02", R"(CREATE TABLE THU02 (
            TEAM_CODE   VARCHAR(10) NOT NULL PRIMARY KEY,
            TEAM_NAME   NVARCHAR(30),
            BUSEO_LEVEL VARCHAR(1)))"},
        {"TCFPMS", R"(CREATE TABLE TCFPMS (
            EMP_CODE  VARCHAR(8) NOT NULL,
            PRG_CODE  VARCHAR(20) NOT NULL,
            PMS_SAVE  CHAR(1),
            PMS_DEL   CHAR(1),
            PMS_QRY   CHAR(1),
            PMS_PRINT CHAR(1),
            CONSTRAINT PK_TCFPMS PRIMARY KEY (EMP_CODE, PRG_CODE)))"},
        // PGM_ID holds report ids, some longer than the screens' 20 (KNTQ08HB_3_MISU_SUB_6_TG).
        {"MK_PRT_USE", R"(CREATE TABLE MK_PRT_USE (
            PGM_ID    VARCHAR(40),
            COM_NAME  VARCHAR(60),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME))"},
        {"IX_MK_PRT_USE_DATE", "CREATE INDEX IX_MK_PRT_USE_DATE ON MK_PRT_USE (INS_DATE)"},
        {"TCF01", R"(CREATE TABLE TCF01 (
            UPMUGU_CODE VARCHAR(2) NOT NULL,
            BULRU_CODE  VARCHAR(4) NOT NULL,
            BULRU_NAME  VARCHAR(40),
            CONSTRAINT PK_TCF01 PRIMARY KEY (UPMUGU_CODE, BULRU_CODE)))"},
        {"TCF011", R"(CREATE TABLE TCF011 (
            UPMUGU_CODE VARCHAR(2) NOT NULL,
            BULRU_CODE  VARCHAR(4) NOT NULL,
            CLASS_CODE  VARCHAR(3) NOT NULL,
            CLASS_NAME  VARCHAR(28),
            CLASS_NAME1 VARCHAR(60),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_TCF011 PRIMARY KEY (UPMUGU_CODE, BULRU_CODE, CLASS_CODE)))"},
        {"TPD16", R"(CREATE TABLE TPD16 (
            JAKUP_DATE VARCHAR(10) NOT NULL PRIMARY KEY,
            HUIL_GU    VARCHAR(2) DEFAULT '0',
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME))"},
        {"IX_TPD16_HUIL", "CREATE INDEX IX_TPD16_HUIL ON TPD16 (HUIL_GU, JAKUP_DATE)"},
        {"MK_MAGAM_JUNG", R"(CREATE TABLE MK_MAGAM_JUNG (
            YYYYMM    VARCHAR(7) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            GUBN      CHAR(1),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME,
            CONSTRAINT PK_MK_MAGAM_JUNG PRIMARY KEY (YYYYMM, COM_CODE)))"},
    };
}

} // namespace app
