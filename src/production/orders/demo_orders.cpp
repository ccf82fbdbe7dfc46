// The demo's standing orders and shop-floor corrections, on lines the production demo has saved:
// every sixth line saved again through the machine-order save (so its fabric has a standing order,
// every third of them ended), and every fifth line corrected through the shop-floor save (a
// machine state and a note).
#include "production/orders/demo_orders.h"

#include "data/order_date.h"
#include "db/db_session.h"
#include "production/orders/machine_order.h"
#include "production/orders/order_store.h"
#include "production/orders/shop_floor.h"

namespace production {

namespace {

// Picked by remainder in fnDemoOrderChanges, with 5 for the notes and 3 for the states: a list
// made shorter needs its divisor changed too.
const char* const kNotes[] = {"실 끊김 잦음", "바늘 교체", "Thay kim", "유제 점검", "Kiem tra dau"};
const char* const kStates[] = {"01", "02", "03"};

} // namespace

// Makes two passes over the same lines, the standing orders first and the corrections after.
// Returns false at the first failure with the reason in `error`, which is written without a null
// check and so must point to a string.
bool fnDemoOrderChanges(db::DbSession& db, const std::vector<OrderLine>& lines, const QString& user, QString* error)
{
    OrderSaveOptions options;
    options.dateWindow = false;
    // Nobody is there to answer a question, so this one is answered with true for every lot.
    options.lotNotInStock = [](const QString&) { return true; };
    for (std::size_t i = 0; i < lines.size(); i += 6) {
        const OrderLine& l = lines[i];
        // A line without a serial, a worker or a full fabric key is passed over, so fewer than
        // every sixth may be saved.
        if (l.ordSerl <= 0 || l.workId.isEmpty() || l.comCode.isEmpty() || l.poNo.isEmpty() || l.wsSerl.isEmpty()
            || l.nameNo.isEmpty())
            continue;
        MachineOrder o;
        o.orderDate = l.orderDate;
        o.machCode = l.machCode;
        o.comCode = l.comCode;
        o.poNo = l.poNo;
        o.wsSerl = l.wsSerl;
        o.nameNo = l.nameNo;
        o.tgCode = l.tgCode;
        o.chimSu = l.chimSu;
        o.smpNo = l.smpNo;
        o.bodyGubun = l.bodyGubun;
        if (!l.smpNo.isEmpty()) o.styleNo = QStringLiteral("샘플");
        ShiftSettings& s = l.dayGubun == QLatin1String("D") ? o.day : o.night;
        s = {l.rpm, l.tgtRpm, l.unitCount, l.rollKg, l.chgRate, l.workTime, l.lotNo, l.workId, (i / 6) % 3 == 2, {}, l.ordSerl};
        if (!fnOrderLineStamp(db, l.orderDate, l.machCode, l.dayGubun, l.ordSerl, &s.readStamp, error)) return false;
        // The work-time rule has shared the shift's minutes: the line's own are read back.
        if (!db.OpenResult(QStringLiteral("SELECT WORK_TIME FROM MK_DAY_ORDER WHERE ORDER_DATE = ? AND MACH_CODE = ? "
                                          "AND DAY_GUBUN = ? AND ORD_SERL = ?"),
                           {l.orderDate.toStdString(), l.machCode.toStdString(), l.dayGubun.toStdString(),
                            static_cast<std::int64_t>(l.ordSerl)}))
            return (*error = db.ErrorText(), false);
        s.workTime = db.GData(0);
        db.MClose();
        OrderMessage m;
        if (!fnSaveMachineOrder(db, o, l.dayGubun == QLatin1String("D") ? OrderShifts::Day : OrderShifts::Night, user, options,
                                nullptr, nullptr, &m))
            return (*error = QStringLiteral("demo standing order %1 %2: %3").arg(l.orderDate, l.machCode, m.text), false);
    }

    std::vector<ShopFloorLine> changed;
    for (std::size_t i = 0; i < lines.size(); i += 5) {
        const OrderLine& l = lines[i];
        if (l.ordSerl <= 0) continue;
        // Read from the table and not taken from `lines`, because the first pass may have changed
        // the line: indexes 0, 30, 60 belong to both passes, and their stamps must be the current
        // ones.
        if (!db.OpenResult(QStringLiteral("SELECT CHIM_SU, TGT_RPM, RPM, THIS_COUNT, UNITCOUNT, ROLL_KG, ROLL_CNT, CHG_RATE, "
                                          "WORK_TIME, ORDER_KG, LOT_NO, WORK_ID, ISNULL(UP_DATE, INS_DATE) FROM MK_DAY_ORDER "
                                          "WHERE ORDER_DATE = ? AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?"),
                           {l.orderDate.toStdString(), l.machCode.toStdString(), l.dayGubun.toStdString(),
                            static_cast<std::int64_t>(l.ordSerl)}))
            return (*error = db.ErrorText(), false);
        if (db.EOF()) continue;
        ShopFloorLine f;
        f.row = static_cast<int>(changed.size()) + 1;
        f.orderDate = l.orderDate;
        f.machCode = l.machCode;
        f.dayGubun = l.dayGubun;
        f.ordSerl = QString::number(l.ordSerl);
        // The targets stand in the order of the SELECT's fields, since the loop below fills them
        // by index. A field added to one has to be added to the other.
        QString* cells[] = {&f.chimSu, &f.tgtRpm, &f.rpm, &f.thisCount, &f.unitCount, &f.rollKg,
                            &f.rollCnt, &f.chgRate, &f.workTime, &f.orderKg, &f.lotNo, &f.workId, &f.readStamp};
        bool complete = true;
        for (int c = 0; c < 13; ++c) {
            *cells[c] = db.GData(c);
            // The first ten fields are the numeric settings and targets; a line lacking one is
            // left out. Lot, worker and stamp, at 10 to 12, may be empty.
            if (c < 10 && cells[c]->isEmpty()) complete = false;
        }
        db.MClose();
        if (!complete) continue;
        // Only the code is at hand here, so a dash fills the name; without a worker both stay
        // empty.
        f.workerName = f.workId.isEmpty() ? QString() : QStringLiteral("-");
        // Numbers the candidates 0, 1, 2 and so on, skipped ones included. For i = 20 it is 4,
        // which gives state "02" (4 % 3 = 1) and the fifth note.
        const std::size_t n = i / 5;
        f.machStatus = QString::fromLatin1(kStates[n % 3]);
        f.machStatusName = QStringLiteral("-");
        f.note = QString::fromUtf8(kNotes[n % 5]);
        changed.push_back(f);
    }
    OrderMessage m;
    // All corrections go in one call. With none collected there is nothing to save, and that
    // counts as success.
    if (!changed.empty() && !fnSaveShopFloorLines(db, changed, &m))
        return (*error = QStringLiteral("demo shop-floor changes: ") + m.text, false);
    return true;
}

} // namespace production
