#pragma once
// What the customer settlement statement writes and checks: the rules a run must pass, the runs in
// one transaction, the style's settlement end and the row edits of the billing and yarn ledgers.
// Each writer is one transaction that tests its row inside it and changes exactly one row, or
// changes nothing and says why; nothing is shown while it is open.
#include <QString>
#include <optional>

#include "data/row_image.h"

namespace db {
class DbSession;
}

namespace settlement {

// A check that refused a run: its message and title. `text` empty: the run may go ahead.
struct RunRefusal {
    QString text;
    QString title;
};

// The checks before a run of `month` for `customer` (one style when `po` is not empty): month and
// customer given, the month open for the customer, a dong rate on the month's last day in the
// column the customer's basis names, and the yarn shares of every combination of the styles
// ordered in 2006 or later totalling 100. False when a statement could not be read (`error`).
bool fnSettlementRunCheck(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                          RunRefusal& refusal, QString* error);

enum class StatementRun { Settlement, SettlementByDongPrice, YarnLedger };

// The run in one transaction: MAGAM_FAB_NEW then MAGAM_TRAN_DONG (or _1), or MAGAM_FAB_NEW_1 alone.
// Rolled back at the first failure; `failedStep` is 1 or 2 then.
bool fnRunStatement(db::DbSession& db, StatementRun run, const QString& month, const QString& customer, const QString& po,
                    const QString& userCode, int* failedStep, QString* error);

// The style's settlement end (M_GUBUN "Y" and the month) or its return to progress ("N", no
// month), stamped; fails unless exactly one style row changed. With `read` (the style's end as the
// screen read it, fnStyleEndImage), refused with fnChangedByOtherText when another workstation
// changed it since.
bool fnSaveStyleEnd(db::DbSession& db, const QString& customer, const QString& po, bool ended, const QString& month,
                    const QString& userCode, QString* error, const data::KeptImage* read = nullptr);
// The style's stored end (mark and month) as the save compares it.
std::vector<data::ImageQuery> fnStyleEndImage(const QString& customer, const QString& po);
// The stored mark: true when M_GUBUN is "Y"; nullopt when it cannot be read.
std::optional<bool> fnStyleEnded(db::DbSession& db, const QString& customer, const QString& po, QString* error);

// One billing row of the month as the grid listed it.
struct BillingRowKey {
    QString month, customer, po;
    int wsSerl = 0;
    int step = 0;
};
// The row's VAT and note. The VAT typed is rounded once to whole dong and marked as typed by hand
// when it differs from the stored one, so a rerun keeps it. Refused when the row is gone or
// no longer holds `listedTax`/`listedNote` (another workstation changed it), the month is closed
// for the customer, the VAT is no number or the note does not fit.
bool fnSaveBillingRow(db::DbSession& db, const BillingRowKey& key, const QString& typedTax, const QString& note,
                      const QString& listedTax, const QString& listedNote, const QString& userCode, QString* error);

// The yarn row's note (MK_MONTH_YARN of month, customer, style and yarn), likewise.
bool fnSaveYarnNote(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                    const QString& yarnCode, const QString& note, const QString& listedNote, const QString& userCode,
                    QString* error);

// Whether the billed quantity so far passes the order, in exact decimals (a text that is no number
// counts as 0).
bool fnBilledPastOrder(const QString& billedBefore, const QString& billedNow, const QString& ordered);

} // namespace settlement
