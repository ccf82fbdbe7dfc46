#pragma once
// What the floor knitted in a period, as every production report reads it: the rolls of each
// day per machine-order line and lot (MK_DAYMAKE_MAIN, the rolls' totals the roll triggers keep),
// or per line and worker (MK_DAYMAKE.MANAGER, roll by roll), each with
//  - its line (MK_DAY_ORDER, found as the mill's production of an order line finds it,
//    line_production.h, so that a line's kilograms summed to a day are that production): the
//    order date, customer, PO, worksheet, combination, sample request and body, the target
//    kilograms and rolls of the line;
//  - its machine (MK_MACHINE), section (MK_FACTORY.FT_CODE) and department (MK_FACTORY.DEPT_CODE),
//    the shift (DAY_GUBUN);
//  - its defects: the roll weights' defect kilograms (BAD_KG) and, apart, the inspections' BAD_TOT
//    of the line and lot (per worker: of the worker's rolls), inspections carrying their roll's
//    line, so neither is read roll by roll;
//  - the style chain: customer name, style number, the worksheet's or else the sample request's
//    fabric group, structure, sub-structure and yarn kind, the worksheet's needle count, the
//    buyer and division (orders/style_chain.h), the style's headquarters, division and team, the
//    sales team, and WORK_KIND "1" main work or "2" sample, by the style (orders/work_kind.h).
// Every condition is optional (empty: open) and bound; the period is the rolls' JOB_DATE.
#include <QString>
#include <string>
#include <vector>

#include "db/value.h"

namespace production {

struct ProductionFactsConditions {
    std::string from, to;     // the period, "YYYY/MM/DD"; `from` empty: from the first roll
    bool perWorker = false;   // one row per line, lot and worker (MANAGER) instead of per line and lot
    std::string customer, poNo, lot, machine, section, department, shift, worker;
    std::string fabricGroup, structure, subStructure, yarnKind, buyer, division, salesTeam;
    std::string dept, part, unitTeam; // the style's customer units
    std::string workKind;             // "1" main work, "2" samples, empty both
    int needles = 0;                  // 0: any
    bool inspections = true;          // false: BAD_TOT 0, the inspections not read (a report without defects)
    bool runs = false;                // true: each row also carries what its rolls ran (the columns after WORK_KIND)
    bool styleChain = true;           // false: SNAME to SALE_TEAM '' (CHIM_CNT 0), the chain not joined, unless a
                                      // condition of it is asked (a reader of the lines' keys and weights only)
    bool keptTotals = false;          // true (per lot, without the inspections and the runs): each line and lot's kept
                                      // totals read as they stand, one row of MK_DAYMAKE_MAIN per key, not summed
                                      // again (ROLL_CNT then of the column's own type). A reader of a year of every
                                      // machine's weights (the floor yarn) is spared two passes over all its rows.
    bool everyLine = false;           // true: every order line of the period's days is a row, a line without rolls with
                                      // JOB_DATE '' and zero figures (a reader of a day's machines, knitting or not,
                                      // reads the lines once)
    bool periodInText = false;        // true: the period's ends quoted into the text instead of bound. A statement
                                      // with values is prepared once and run again; after a few runs PostgreSQL
                                      // plans it for any period, guessing a few rolls, and a year's rolls then
                                      // take it twice as long. Without values each period is planned for itself.
};

struct ProductionFactsStatement {
    QString sql;
    std::vector<db::Value> params;
};

// Columns: JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, MANAGER ('' per lot), ROLL_CNT, WEIGHT,
// BAD_KG, BAD_TOT, ORDER_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, TGT_KG,
// TGT_ROLLS, MACH_NAME, FT_CODE, DEPT_CODE, SNAME, STYLE_NO, TG_CODE, TF_CODE, TFS_CODE,
// YARN_GUBUN, CHIM_CNT, BUY_CODE, DIV_CODE, CUST_DEPT, CUST_PART, CUST_TEAM, SALE_TEAM, WORK_KIND;
// numbers never NULL, texts '' for none. With `runs` also RPM_SUM, RPM_N, CNT_SUM, CNT_N (the
// R.P.M and the counter summed over the rolls that carry one, and how many do) and CUT_CNT (the
// rolls' cuts), read from the rolls (MK_DAYMAKE) in the pass that sums the line's totals.
ProductionFactsStatement fnProductionFactsSql(const ProductionFactsConditions& c);

} // namespace production
