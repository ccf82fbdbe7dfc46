#pragma once
// The shipment rule both invoice screens run before a save, and the invoice writer again inside
// its transaction: a month the settlement has closed for the customer refuses every invoice; an
// ordinary shipment (not a return, not the subsidiary "0003", not a sample style) may not take the
// kilograms shipped against its allocation (customer, style, worksheet, combination, round and
// ship-to, whoever knits) more than 20.0 kg past the allocated quantity. The invoice's own stored
// lines are left out, its total on the screen counted instead; returns count minus.
#include <QString>

namespace db {
class DbSession;
}

namespace fabric {

struct ShipmentRuleInput {
    QString customer, date; // "YYYY/MM/DD"
    QString styleNo, poNo, wsSerl, nameNo, step, chulhaCom;
    QString yymm, book, paperNo; // the invoice's own key ("" for a number not yet taken)
    double totalKg = 0;          // the invoice's total
    bool isReturn = false;
};

struct RuleOutcome {
    QString title, text;
    bool ok() const { return text.isEmpty(); }
};

// The rule's refusal ("에러" and the message), or nothing when the save may go on. A read that
// cannot run refuses too, saying why.
RuleOutcome fnBusinessRule(db::DbSession& db, const ShipmentRuleInput& in);

// A kilogram amount as the rule's message writes it: plain digits, as many decimals as it needs.
QString fnRuleKgText(long long cents);

} // namespace fabric
