#pragma once
// The subcontract sample invoice save (fnSubconInvoiceSave): what a knitting subcontractor bills
// for sample knitting on a customer's sample styles, as one invoice in one transaction. The
// invoice is numbered inside the transaction: the billing date's digits yyyymmdd and the next
// serial 0001-9999 of that date and customer (a full day is refused). Each line with a style
// becomes its line (LINE_NO = its position on the grid, 1 for the first), a row of the
// subcontractor's monthly billing MK_SUBCON_ASK (MAKE_GUBN "N", PAPER_NO the invoice number,
// WS_SERL the same position) and an open payment marker MK_PAY_STYLE of the customer,
// subcontractor, style and position (made, or reopened when it was closed). A row without a
// style is not saved; one that carries a figure refuses the save. The unit price is amount /
// kilograms, not rounded (0 at 0 kg); amounts and VAT are whole dong. The first failure rolls
// everything back.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace finance {

struct SubconInvoiceLine {
    QString poNo, wsName, kg, amount, tax, buyCode, divCode, tgCode, tfCode, tfsCode, note;
};

struct SubconInvoice {
    QString date;     // billing date "YYYY/MM/DD"
    QString customer; // the customer whose sample styles were knitted
    QString subcon;   // the subcontractor
    QString note;
    std::vector<SubconInvoiceLine> lines; // the grid's rows in order, blank ones too
};

struct SubconInvoiceOutcome {
    enum Kind { Saved, Check, BadInput, Failed } kind = Failed;
    QString text;
    QString title;
    int row = -1; // the grid row at fault (0-based)
    QString paperNo;
    int lines = 0;
};

SubconInvoiceOutcome fnSubconInvoiceSave(db::DbSession& db, const SubconInvoice& invoice, const QString& userCode);

// The unit price of a line: amount / kilograms with up to 15 significant digits, "0" at 0 kg.
QString fnSubconUnitPrice(const QString& amount, const QString& kg);

} // namespace finance
