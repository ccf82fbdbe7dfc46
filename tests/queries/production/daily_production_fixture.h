#pragma once
// The rolls of two March days (ProductionRolls) with the day 2031/03/02 filled out for the day's
// queries: department 1 runs M01 "1호" on two day lines (customer 0101's ST-1, customer 0102's
// ST-2, now named BBB) and M02 "2호" on ST-2 at night; department 2 runs M03 "2호" on a sample by
// day and has a night line of ST-1 that made nothing. Lots with defects on M01 and M02; the
// lines' R.P.M, counters, targets, needles and counts; the machines' inches (30, 34, 34); a
// structure with a sub-structure under each fabric group.
#include "queries/production/production_detail_fixture.h"

namespace queriestest {

class DailyProduction : public ProductionRolls {
protected:
    void SetUp() override
    {
        ProductionRolls::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "UPDATE TSL15 SET SNAME = 'BBB' WHERE CODE = '0102'",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('TG1', '01', '평직'), ('TG2', '02', '립')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('TG1', '01', '001', '평직 소'), "
            "('TG2', '02', '002', '립 소')",
            "UPDATE MK_MACHINE SET INCH = 30 WHERE MACH_CODE = 'M01'",
            "UPDATE MK_MACHINE SET INCH = 34 WHERE MACH_CODE <> 'M01'",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
            "BODY_GUBUN) VALUES ('2031/03/02', 'M01', 'D', 2, '0102', 'P000000002', 1, 1, NULL, NULL), "
            "('2031/03/02', 'M03', 'D', 1, '0101', 'P000000003', 1, 1, 'S0001', 'B'), "
            "('2031/03/02', 'M03', 'N', 2, '0101', 'P000000001', 1, 1, NULL, NULL)",
        }));
        // machine, shift, serial, R.P.M, counter, target, needles, count
        const char* lines[][8] = {
            {"M01", "D", "1", "20.5", "1000", "60", "2640", "2100"}, {"M01", "D", "2", "21", "1100", "50", "2640", "1100"},
            {"M02", "N", "1", "18", "900", "10", "1800", "900"},     {"M03", "D", "1", "19", "950", "8", "1800", "950"},
            {"M03", "N", "2", "22", "800", "40", "2640", "0"},
        };
        ASSERT_TRUE(insertRows("UPDATE MK_DAY_ORDER SET RPM = %4, UNITCOUNT = %5, ORDER_KG = %6, CHIM_SU = %7, THIS_COUNT = %8 "
                               "WHERE ORDER_DATE = '2031/03/02' AND MACH_CODE = '%1' AND DAY_GUBUN = '%2' AND ORD_SERL = %3",
                               lines));
        const char* rolls[][8] = {
            {"R6", "M01", "2", "D", "LC", "30", "1.0", "2031-03-02 11:00:00.000"},
            {"R7", "M03", "1", "D", "LS2", "8", "0", "2031-03-02 12:00:00.000"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, RPM, THIS_COUNT, "
                               "CUT_CNT, WEIGHT, BAD_KG, MANAGER, INS_SCODE, INS_DATE) VALUES ('%1', '2031/03/02', '%2', %3, '%4', "
                               "'%5', 20, 1000, 1, %6, %7, 'K01', 'K01', '%8')",
                               rolls));
    }
};

} // namespace queriestest
