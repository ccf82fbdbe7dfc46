#pragma once
// The subcontract settlement statement's row work: the figures a typed change recomputes on a
// billing row and on a yarn row, and the confirmations that write one run row each. A confirmation
// is one transaction that tests its row inside it and changes exactly that row, or changes nothing
// and says why; nothing is shown while it is open.
#include <QString>
#include <optional>

#include "data/money.h"

namespace db {
class DbSession;
}

namespace settlement {

// A billing row recomputed: amount = price x billed kg, VAT = amount x the month's rate, each rounded
// once to whole dong; the month-end unbilled kg = shipped - (billed + offset) + last month's unbilled.
struct SubconBillingFigures {
    data::Money amount;
    data::Money tax;
    data::Decimal unbilled;
};
// The texts as the cells show them (thousands separators allowed; a blank cell counts 0); nullopt
// when one is no number or the amount cannot be one.
std::optional<SubconBillingFigures> fnSubconBillingFigures(const QString& price, const QString& billedKg,
                                                           const QString& carriedUnbilled, const QString& shipped,
                                                           const QString& offsetKg, const data::Decimal& vatRate);
// The VAT of an amount typed in the amount cell: amount x rate, rounded once.
std::optional<data::Money> fnSubconTaxOf(const QString& amount, const data::Decimal& vatRate);

// A yarn row recomputed: consumed = fabric + loss + samples; stock = total received - consumed -
// the adjustment written off.
struct SubconYarnFigures {
    data::Decimal consumed;
    data::Decimal stock;
};
std::optional<SubconYarnFigures> fnSubconYarnFigures(const QString& totalReceived, const QString& fabricKg,
                                                     const QString& lossKg, const QString& sampleKg, const QString& adjustment);

// The run row of a knitter's month a billing confirmation writes (`PAPER_NO` '', never a sample
// billing row sharing the other keys): the month and knitter the grids were queried with.
struct SubconBillingKey {
    QString month, subcon, po, customer;
    int wsSerl = 0;
};
// What the grid shows of the row (typed values) and what it listed (stored values when queried).
struct SubconBillingValues {
    QString askKg, askTax, offsetKg, note;
};

// Confirms a billing row: ASK_KG, ASK_MONEY (the row's stored price x the kg, whole dong, so the
// amount always follows the price the run stored), ASK_TAX as given (rounded once to whole dong),
// NOPAYMENT_KG, NOTE, CONFIRM_YN "Y" (so a rerun keeps the figures), stamped. Refused when a value
// is no number or too large for its column, the note does not fit, the run made no such row ("해당
// 데이터에 대하여 정산실행된 데이터가 존재하지 않습니다. 정산실행 후 사용하십시오. ") or the row
// no longer holds `listed` (another workstation confirmed it since, or it was deleted).
bool fnConfirmSubconBilling(db::DbSession& db, const SubconBillingKey& key, const SubconBillingValues& typed,
                            const SubconBillingValues& listed, const QString& userCode, QString* error);

struct SubconYarnKey {
    QString month, subcon, po, customer, yarnCode;
};
struct SubconYarnValues {
    QString doneoffKg, stockKg, note;
};
// Confirms a yarn row: DONEOFF_KG, JAEGO_KG and NOTE, stamped, under the same rules; the stock must
// be the row's carried + shipped - used - loss less the adjustment ("당월재고를 확인하십시오.").
bool fnConfirmSubconYarn(db::DbSession& db, const SubconYarnKey& key, const SubconYarnValues& typed,
                         const SubconYarnValues& listed, const QString& userCode, QString* error);

// The statement's runs: MAGAM_SUB_MAIN (`withBilling`, "정산실행") or MAGAM_SUB_MAIN_1 ("원사수불처리")
// with the month, the customer and style ('' for all), the knitter and the signed-on user's name,
// in one transaction, rolled back when the run fails (nothing of it is kept).
bool fnRunSubconStatement(db::DbSession& db, bool withBilling, const QString& month, const QString& customer, const QString& po,
                          const QString& subcon, const QString& userName, QString* error);

// The refusal of a confirmation of a row no run made.
QString fnSubconNoRunRowMessage();

} // namespace settlement
