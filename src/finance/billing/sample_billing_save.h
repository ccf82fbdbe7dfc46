#pragma once
// The sample billing save (fnSampleBillingSave): the lines of a sample billing listing as the
// screen or the demo hands them over, written in one transaction. Per line, from its 청구량 (billed
// kg) against the kilograms its slip held when listed:
// - new billing (billed kg, none before): a slip of its own under the billing month, numbered the
//   receipt number followed by the next free serial 001..999 of its slip date and customer, with
//   its one line; the invoice marked billed (SMP_ASK "Y", ASK_PAPER_NO, NOTE = the month);
// - changed billing (kg or VAT other than listed, or a note typed): its line rewritten under its
//   own slip and month, the invoice marked again;
// - removed billing (0 kg where some were billed): its line and slip deleted, the invoice's marks
//   cleared;
// each followed by the round's "S" row of that month rebuilt from the lines left and the dong
// recompute of that month and customer; a billing with an amount keeps the round's end marker
// open. Lines as listed write nothing.
// Every month written is tested for its closing inside the transaction; a line another
// workstation billed, changed or removed since the listing (any column a line writes: kilograms
// shipped and billed, amount, VAT, note) refuses the save. Nothing is written
// unless everything is.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace finance {

// One listed line, its cells as the grid holds them (numbers as typed, "" for 0).
struct SampleBillingLine {
    QString chulYymm, comCode, receiptNo, smpNo, bodyGubun, wsName, tgCode, tfCode, tfsCode, step, buyCode, divCode;
    QString chulgoKg, unitPrice, askKg, askMoney, askTax, note;
    QString poNo, chulBookNo, chulPaperNo;
    QString askPaperNo, askKg1, askVat1, askMonth; // the slip as listed ("" / 0 when unbilled)
    QString wsSerl, deptCode, partCode, teamCode;
    QString chulgoKg1, askMoney1, note1; // the slip line's shipped kg, amount and note as listed
};

struct SampleBillingOutcome {
    enum Kind { Saved, Nothing, ClosedMonth, BadInput, Refused, Failed } kind = Failed;
    QString text;  // what the user is told
    QString title;
    int line = -1; // the line at fault (0-based), -1 for none
    int written = 0;
};

SampleBillingOutcome fnSampleBillingSave(db::DbSession& db, const QString& billingMonth, const std::vector<SampleBillingLine>& lines,
                                         const QString& slipNote, const QString& userCode);

} // namespace finance
