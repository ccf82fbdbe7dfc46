/*
 * Builds one small knitting plan in the constructor, so GoogleTest gives every test a new fixture
 * with its rows already inserted. Groups and machines come first, then the order lines, rolls,
 * pre-orders and held counts that refer to them by code. Several rows have a near twin that
 * differs in status, partner or date, which lets a total show whether the wrong one was counted.
 * plan() then queries this data.
 */
#pragma once
// A machine type "C1" (fabric group T1, two machines of 30 inches in use), a buyer, two styles of
// customer 0002 (P1 open with 300 kg of the mill's own and 50 of a partner, P2 closed), 200 kg of
// P1 knitted before the base date 2026/12/14 and 30 kg a day ordered on it, an open and a finished
// pre-order, and machines held on three dates.
#include "production/production_fixture.h"

namespace productiontest {

class StatusTest : public ProductionTest {
public:
    // The inserts below write their dates as literals, so changing this constant alone moves the
    // query date but not the rows.
    static constexpr const char* kDate = "2026/12/14";
    StatusTest()
    {
        // Worksheets and pre-orders store the fabric group T1, while plans are queried by the
        // machine type C1 above it.
        exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, TG_CODE1, TG_NAME1, SORT_SEQ1) VALUES ('T1', '싱글저지', 'C1', '싱글', 1)");
        exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, TG_CODE1, TG_NAME1, SORT_SEQ1) VALUES ('T2', '인터록', 'C2', '더블', 2)");
        exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', '나이키')");
        exec("UPDATE MK_MACHINE SET TG_CODE = 'T1', INCH = 30 WHERE MACH_CODE IN ('0001', '0002')");
        for (const char* po : {"P1", "P2"}) {
            exec(QString("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE) VALUES ('0002', '%1', 'ST-%1', 'B1')").arg(po));
            exec(QString("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE, TF_CODE, YARN_GUBUN, CHIM_CNT, MACH_INCH, ROLL_KG)"
                         " VALUES ('%1', '0002', 1, 'T1', '01', 'CM30', 28, 30, 20)").arg(po));
            exec(QString("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, STATUS)"
                         " VALUES ('%1', '0002', 1, 1, '2026/12/01', '2027/01/20', '%2')").arg(po, QString(po) == "P1" ? "N" : "Y"));
            exec(QString("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG)"
                         " VALUES ('%1', '0002', 1, 1, 1, '0001', 300)").arg(po));
        }
        // The screen tests expect 300 ordered kg for P1, not 350, so this partner share must stay
        // out of that sum.
        exec("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG)"
             " VALUES ('P1', '0002', 1, 1, 1, '0009', 50)");
        exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, ORDER_KG, WORK_TIME)"
             " VALUES ('2026/12/10', '0001', 'D', 1, '0002', 'P1', 1, 1, 100, 600)");
        // These 600 minutes over two machines' 2,880 give the 20.83 ratio the screen test expects.
        // Another test updates this line by its dashed date.
        exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, ORDER_KG, WORK_TIME)"
             " VALUES ('2026-12-14', '0001', 'D', 1, '0002', 'P1', 1, 1, 30, 600)");
        roll("K00126121001", "2026/12/10", 120);
        roll("K00126121002", "2026/12/10", 80);
        roll("K00126121401", "2026/12/15", 55); // after the base date
        exec("INSERT INTO MK_PRE_ORDER (RECEIPT_NO, COM_CODE, PO_NO, BUY_CODE, TG_CODE, STATUS, ORDER_QTY, CHIM_CNT1, MACH_INCH,"
             " COUNSEL_DATE, PRE_STYLE) VALUES ('R00000001', '0002', 'Q1', 'B1', 'T1', '2', 500, 28, 30, '2026/12/01', 'PRE-1')");
        exec("INSERT INTO MK_PRE_ORDER (RECEIPT_NO, COM_CODE, PO_NO, BUY_CODE, TG_CODE, STATUS, ORDER_QTY, CHIM_CNT1, MACH_INCH,"
             " COUNSEL_DATE, PRE_STYLE) VALUES ('R00000002', '0002', 'Q2', 'B1', 'T1', '3', 700, 28, 30, '2026/12/01', 'PRE-2')");
        // For the base date the 2026/12/01 count applies, the latest not after it: 12, where a
        // wrong pick would give 5 or 99.
        for (const auto& [date, held] : std::initializer_list<std::pair<const char*, int>>{{"2026/11/01", 5}, {"2026/12/01", 12}, {"2026/12/20", 99}})
            exec(QString("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV) VALUES ('%1', 'C1', '28', '30', 0, %2)")
                     .arg(date).arg(held));
    }
    // A roll carries no PO number; date, machine, serial and shift match it to its order line.
    void roll(const QString& number, const QString& date, double kg)
    {
        exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, WEIGHT, REAL_KG)"
                     " VALUES ('%1', '0001', 1, 'D', '%2', %3, %3)").arg(date, number).arg(kg));
        // A second roll of this date would insert the same order line again.
        if (date == "2026/12/15") // its line of that day
            exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO)"
                 " VALUES ('2026/12/15', '0001', 'D', 1, '0002', 'P1', 1, 1)");
    }
    // The procedure's rows, each field joined by "|".
    QStringList plan(const QString& com, const QString& type, const QString& buyer, const QString& inch,
                     const QString& needle, const QString& date = kDate)
    {
        // Inch and needle go in unquoted, so pass numeric text such as "0", not an empty string.
        return rows(QString("EXEC KNTI0115 '%1', '%2', '%3', '%4', %5, %6, 'TESTER'").arg(date, com, type, buyer, inch, needle));
    }
};

} // namespace productiontest
