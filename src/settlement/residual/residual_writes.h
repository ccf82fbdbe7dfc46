#pragma once
// What the residual yarn screens write: the month's write-offs of a customer's leftover yarn, each
// with its loss line in the month's consumption. One transaction per save, whole or nothing;
// nothing is shown while it is open.
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "data/row_image.h"

#include "app/area.h"
#include "app/language.h"

namespace db {
class DbSession;
}

namespace settlement {

// The refusals of a weight and of a processing date the write-off, the offset and their edits
// share, in the work language (fnWorkText); the offset screen titles its box by their beginning.
inline constexpr TextPair kResidualWeightText{"중량이 올바르지 않습니다.", "Trọng lượng không hợp lệ."};
inline constexpr TextPair kResidualDateText{"처리일자가 올바르지 않습니다.", "Ngày xử lý không hợp lệ."};
inline constexpr TextPair kResidualSerialText{"원단 순번이 올바르지 않습니다.", "Số thứ tự vải không hợp lệ."};
inline constexpr TextPair kResidualCodeTooLong{"코드가 너무 깁니다.", "Mã quá dài."};

// One style and yarn of a customer to write off, as the residual grid listed it.
struct WriteOffRow {
    QString customer, po, yarnCode;
    QString kg;   // the listed stock, written off whole
    QString note;
};

// Writes every row off for the month of `date` ("YYYY/MM/DD"): the MK_JANSA_OFF row (replacing one
// of the same processing date) and its loss line (worksheet 0, round 0, LOSS_KG the kilograms,
// the rest 0). Refused before anything is begun when a row was already written off in the month
// under another date (naming style and yarn), a value does not parse or fit; inside the
// transaction when the month is closed for the customer. False with the reason in `error`; the
// database is then as it was.
// With `read` (fnWriteOffImages of the list the rows come from), a row whose stored write-offs of
// the month another workstation changed, made or deleted since is refused inside the transaction
// with fnChangedByOtherText.
bool fnSaveWriteOffs(db::DbSession& db, const QString& date, const std::vector<WriteOffRow>& rows,
                     const QString& userCode, QString* error, const std::map<QString, data::KeptImage>* read = nullptr);
// The write-offs of `customer`'s month of `date` as stored, one image a style and yarn (keyed
// "customer|style|yarn"), read before the residual list; nothing when they cannot be read.
std::optional<std::map<QString, data::KeptImage>> fnWriteOffImages(db::DbSession& db, const QString& date, const QString& customer);

// The ledger checks of the write-offs (knt-admin check): one loss line per write-off and the reverse.
std::vector<app::AreaCheck> fnResidualChecks();

} // namespace settlement

namespace settlement {

// One side of an offset: the style key, worksheet serial (blank is 0), yarn, and the customer's
// style number that the other side's receipt line names.
struct OffsetSide {
    QString po, wsSerl, yarnCode, styleNo;
};

// Records the offset of `kg` kilograms of `customer` from `from` to `to` on `date` in MK_SETOFF and
// posts its two receipts (fnPostOffsetReceipts), one transaction. Refused with the screen's
// messages for a missing entry, a weight missing, negative or not fitting, an offset already
// recorded that day, and a month of the date or a later one closed for the customer.
bool fnSaveOffset(db::DbSession& db, const QString& date, const QString& customer, const OffsetSide& from,
                  const OffsetSide& to, const QString& kg, const QString& userCode, QString* error);

// Inside the caller's transaction: per side of the MK_SETOFF row of this key a receipt dated the
// offset's date, numbered as the month's receipts are, with its one line of minus (return side)
// or plus (receipt side) the row's kilograms, LOT_NO "상계처리", TRANS_YN "S", the other side's
// style number and " 상계처리" as note, and the kilograms in whole boxes of 22.68 kg.
bool fnPostOffsetReceipts(db::DbSession& db, const QString& date, const QString& customer, const OffsetSide& from,
                          const OffsetSide& to, const QString& userCode, QString* error);

// Inside the caller's transaction: whether the closing month of `date` (MAGAM_YYYYMM) or a later
// one is closed for the customer; an offset's stock is carried into every later month.
std::optional<bool> fnOffsetMonthsClosed(db::DbSession& db, const QString& date, const QString& customer, QString* error);

// A side's worksheet serial as typed: blank is 0; nothing for what is no serial.
std::optional<long long> fnOffsetSerial(const QString& typed);

// Whole boxes of 22.68 kg of `cents` hundredths of a kilogram, rounded once, half away from zero.
long long fnOffsetBoxes(long long cents);

} // namespace settlement
