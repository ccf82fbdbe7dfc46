// The machine-order lines (MK_DAY_ORDER): one line per date, machine, shift and serial, with its
// settings and targets; and the scratch list of a save (MK_SCHEDULE_CNT). ORD_SERL is a number
// taken from MAKE_SERL per date, machine and shift.
#include "production/area.h"

namespace production {

std::vector<db::SchemaObject> fnOrderSchema()
{
    db::SchemaObject order{"MK_DAY_ORDER", R"(CREATE TABLE MK_DAY_ORDER (
            ORDER_DATE  VARCHAR(10) NOT NULL,
            MACH_CODE   VARCHAR(10) NOT NULL,
            DAY_GUBUN   CHAR(1) NOT NULL,
            ORD_SERL    INT NOT NULL,
            COM_CODE    VARCHAR(4),
            PO_NO       VARCHAR(10),
            WS_SERL     SMALLINT,
            NAME_NO     INT,
            SMP_NO      VARCHAR(31),
            BODY_GUBUN  VARCHAR(4),
            TG_CODE     VARCHAR(5),
            CHIM_SU     INT,
            LOT_NO      NVARCHAR(30),
            WORK_ID     VARCHAR(8),
            RPM         DECIMAL(6,1),
            TGT_RPM     DECIMAL(6,1),
            UNITCOUNT   INT,
            ROLL_KG     DECIMAL(8,2),
            WORK_TIME   INT,
            CHG_RATE    INT,
            THIS_COUNT  INT,
            ROLL_CNT    DECIMAL(10,2),
            ORDER_KG    DECIMAL(12,2),
            MACH_STATUS VARCHAR(3),
            NOTE        NVARCHAR(100),
            PAYMENT     DECIMAL(12,2),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_MK_DAY_ORDER PRIMARY KEY (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL)))"};
    // The serial was text before it was a number.
    order.carried = {{"ORD_SERL", "CAST(ORD_SERL AS INT)"}};
    return {
        order,
        {"IX_MK_DAY_ORDER_DATE", "CREATE INDEX IX_MK_DAY_ORDER_DATE ON MK_DAY_ORDER (ORDER_DATE, MACH_CODE)"},
        {"IX_MK_DAY_ORDER_COMBO", "CREATE INDEX IX_MK_DAY_ORDER_COMBO ON MK_DAY_ORDER (COM_CODE, PO_NO, WS_SERL, NAME_NO)"},
        // A machine's standing order per fabric: the settings of the latest save for it and whether the
        // order has ended. The sample number is '' for a worksheet fabric, so that the key holds.
        {"MK_ROLL_ORDER", R"(CREATE TABLE MK_ROLL_ORDER (
            MACH_CODE  VARCHAR(10) NOT NULL,
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            WS_SERL    SMALLINT NOT NULL,
            NAME_NO    INT NOT NULL,
            SMP_NO     VARCHAR(31) NOT NULL DEFAULT '',
            SERL       INT,
            CHIM_SU    INT,
            RPM        DECIMAL(6,1),
            UNITCOUNT  INT,
            WORK_ID    VARCHAR(8),
            ROLL_DATE  VARCHAR(10),
            ORDER_KG   DECIMAL(12,2),
            CHG_RATE   INT,
            ROLL_KG    DECIMAL(8,2),
            WORK_TIME  INT,
            HIDE_YN    CHAR(1),
            BODY_GUBUN VARCHAR(4),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_ROLL_ORDER PRIMARY KEY (MACH_CODE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SMP_NO)))"},
        // A save's tag on every row it lists, so that it removes exactly its own rows.
        {"MK_SCHEDULE_CNT", R"(CREATE TABLE MK_SCHEDULE_CNT (
            SC_DATE   VARCHAR(10) NOT NULL,
            MACH_CODE VARCHAR(10) NOT NULL,
            DAY_GUBUN CHAR(1),
            NEW_SERL  INT,
            SAVE_TAG  VARCHAR(40) NOT NULL DEFAULT ''))"},
        {"IX_MK_SCHEDULE_CNT_TAG", "CREATE INDEX IX_MK_SCHEDULE_CNT_TAG ON MK_SCHEDULE_CNT (SAVE_TAG)"},
    };
}

} // namespace production
