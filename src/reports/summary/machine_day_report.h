#pragma once
// The machines running and stopped on a base date, for the summary panel's machine reports, a
// server procedure in C++ (both backends, every value bound):
//
//   EXEC KNTQ08_MACHINE_DAY date, item class, work kind, grouping, state
//     A row per machine in use (MK_MACHINE.USE_YN "Y"), of the item class when given: its item
//     class, needle count, inch, the structure it knits that day (its order lines' worksheet), and
//     running (RUN_YN "Y": an order line of the date, of the work kind when given, "1" the styles',
//     "2" the samples', whose MACH_STATUS is empty or "01") or stopped ("N": the line's state "02"
//     정지 or "03" 수리중, or no order line). STOP_REASON of a stopped machine: a stoppage of the
//     work schedule that day (kind "J"), its code name and note, else the state's name, else
//     "작업없음". A stoppage beside a running line (the day's planned minutes of it) leaves the
//     machine running. State "1" keeps the running, "2" the stopped, "" both.
//     Grouping "1" lines by needle count, "2" by structure. Columns MACH_CODE, MACH_NAME, TG_CODE,
//     TG_NAME, CHIM_SU, INCH, TF_CODE, TF_NAME, LINE_CODE, LINE_NAME, RUN_YN, STOP_REASON, MACH_CNT
//     (1), RUN_CNT, STOP_CNT, RUN_RATE (100 running, 0 stopped: its average is the ratio).

namespace db {
class Registry;
}

namespace reports {

void sbRegisterMachineDayReport(db::Registry& registry);

} // namespace reports
