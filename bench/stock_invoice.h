// A new scanned invoice of today of the 45 (or `count`) newest rolls in stock (the last days' are not shipped
// yet), on the order line of the first, against an allocation of the bench's own that is taken
// away again with fnBenchStockInvoiceDone.
#pragma once

#include <QString>

#include <vector>

#include "db/db_session.h"
#include "fabric/invoices/invoice_save.h"
#include "platform/clock.h"

// Picks unshipped rolls from the database, turns them into the input of an invoice save, and
// inserts an allocation row with ALLOC_KG 5000 for the order line of the first roll. The key of
// that row travels in the struct from the function that inserts it to the one that deletes it, so
// both must work on the same object. When ok() is false, nothing was inserted and there is nothing
// to take away.
struct BenchStockInvoice {
    fabric::InvoiceInput in;
    std::vector<db::Value> allocation; // PO_NO, COM_CODE, WS_SERL, NAME_NO of the bench's allocation
    std::size_t count = 45;
    bool ok() const { return in.rolls.size() == count; }
};

inline BenchStockInvoice fnBenchStockInvoice(db::DbSession& db, std::size_t count = 45)
{
    BenchStockInvoice out;
    out.count = count;
    fabric::InvoiceInput& in = out.in;
    db.OpenResult(QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, R.LOT_NO, R.ROLL_NUM, R.WEIGHT FROM MK_DAYMAKE R "
                                 "JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE "
                                 "AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL WHERE R.CHULHA_STATUS = 'N' "
                                 "AND R.CHK_STATUS <> 'M' AND O.PO_NO IS NOT NULL AND R.JOB_DATE >= ? ORDER BY R.JOB_DATE DESC, R.ROLL_NUM"),
                  {platform::Clock::today().addDays(count > 45 ? -10 : -3).toString(QStringLiteral("yyyy/MM/dd")).toStdString()});
    // Read while the result still stands on its first row. The loop below moves on, and its later
    // rolls may belong to other orders than this line.
    in.line = {db.GData(0), db.GData(1), QStringLiteral("BENCH"), db.GData(2), db.GData(3), QStringLiteral("99"), QStringLiteral("KNT01"),
               QStringLiteral("0001"), QStringLiteral("01"), db.GData(0), db.GData(4), {}, {}, {}, {}, {}, {}};
    // Fifteen rolls share one first number: k = 0 gives 0 and 1, k = 15 gives 1 and 1, k = 44
    // gives 2 and 15. With too few rows the loop ends early and ok() turns false.
    for (int k = 0; k < int(count) && !db.EOF(); ++k, db.MoveNext())
        in.rolls.push_back({k / 15, k % 15 + 1, db.GData(5), db.GData(6), {}});
    db.MClose();
    if (!out.ok()) return out;
    in.header.chulhaDate = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    in.header.inputId = QStringLiteral("BENCH");
    in.header.gotName = QStringLiteral("QV");
    in.scanned = true;
    in.user = QStringLiteral("BENCH");
    out.allocation = {in.line.poNo.toStdString(), in.line.comCode.toStdString(), in.line.wsSerl.toLongLong(), in.line.nameNo.toLongLong()};
    // COM_CODE is bound a second time, for OUT_COM. The fifth value goes into a copy, because the
    // delete binds the kept key to exactly four placeholders.
    std::vector<db::Value> values = out.allocation;
    values.push_back(in.line.comCode.toStdString());
    db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) "
                                 "VALUES (?, ?, ?, ?, 99, '0001', ?, 5000)"),
                  values);
    return out;
}

inline void fnBenchStockInvoiceDone(db::DbSession& db, const BenchStockInvoice& invoice)
{
    if (invoice.allocation.empty()) return;
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_WS_STYLE_SUB WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ? AND STEP = 99"),
                  invoice.allocation);
}
