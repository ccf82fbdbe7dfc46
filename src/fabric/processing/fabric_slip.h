#pragma once
// Fabric leaving stock other than on an invoice: the processing slip (header MK_FAB_SALE, lines
// MK_FAB_SALE_DET), sold or disposed of to a partner under a kind of the common codes 30/42, or
// written off as a stock adjustment (note "재고조정"). The tables, their references, documents and
// checks, and the one writer of the entry screen KNTI0231 and the modify/cancel screen KNTI0238.
//
// A line is the slip plus room, knitter, customer, style, worksheet, combination and lot; it holds
// rolls, kilograms and the defect flag. A header never stays without lines.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/area.h"
#include "data/row_image.h"
#include "db/schema.h"

namespace db {
class DbSession;
}

namespace fabric {

std::vector<db::SchemaObject> fnSaleSchema();
std::vector<app::CodeReference> fnSaleReferences();
std::vector<app::DocumentKind> fnSaleDocuments();
std::vector<app::AreaCheck> fnSaleChecks();

// The note that makes a slip a stock adjustment, which the slip searches never list.
inline const QString& fnStockAdjustmentNote()
{
    static const QString note = QStringLiteral("재고조정");
    return note;
}

// The seven cells that, with the slip, name a line.
struct SaleLineKey {
    QString iptCode, subCom, comCode, poNo, wsSerl, nameNo, lotNo;
    bool operator==(const SaleLineKey&) const = default;
};

// Rolls and kilograms as typed (thousands separators allowed, empty is 0) and the defect flag.
struct SaleLineValues {
    QString rolls, kg;
    bool bad = false;
};

struct SaleLine {
    int row = 0; // the grid row, for the messages
    SaleLineKey key;
    SaleLineValues now;
    // The correction screen: the values the line was loaded with; the stored line must still hold
    // them, or the whole save is refused naming the row.
    std::optional<SaleLineValues> read;
    bool cancel = false; // the correction screen: delete the line
};

// The header as the correction screen's finder read it.
struct SaleHeaderRead {
    QString saleMan, saleAmt, note;
};

enum class SlipScreen { Entry, Correction };

struct SaleSlip {
    SlipScreen screen = SlipScreen::Entry;
    QString date;
    QString paperNo; // "" for a new slip (entry only): numbered inside the save
    QString saleCode, saleCom, saleAmt, saleMan;
    QString note;                              // correction only
    std::optional<SaleHeaderRead> headerRead;  // correction only
    // Entry, a loaded slip: header and lines as the screen read them (fnSaleImageQueries).
    const data::KeptImage* image = nullptr;
    // Entry: every grid row (rows without key and quantities are passed over). Correction: the
    // rows marked "U" or "D".
    std::vector<SaleLine> lines;
};

struct SlipSaveResult {
    bool ok = false;
    QString message; // the refusal or failure, shown after the transaction ended
    QString title;
    QString paperNo;      // the number saved under
    int updated = 0, deleted = 0, inserted = 0;
    bool headerUpdated = false;
    bool headerDeleted = false;
};

// The queries whose rows a loaded slip's image is made of (header, then lines in key order).
std::vector<data::ImageQuery> fnSaleImageQueries(const QString& date, const QString& paperNo);

// Refusals that need no database: the header's boxes, the numbers, the rows (a row with
// quantities but an empty key cell, two rows of one line key). "" when the slip may go on.
QString fnSaleSlipRefusal(const SaleSlip& slip, QString* title);

// Saves the slip in one transaction, or nothing: the month of the date open for the partner and
// the lines' customers; a new slip numbered by the date's next daily number (inserted, never
// joining a stored one); a loaded entry slip as the screen read it, its amount and instructor
// updated; a correction's header as read, updated when it differs; lines inserted, updated or
// deleted; a header left without lines deleted.
SlipSaveResult fnSaveSaleSlip(db::DbSession& db, const SaleSlip& slip, const QString& user);

// The demo's slips over the fabric the demo left in stock (demo_slips.cpp).
bool fnSaleSlipDemo(db::DbSession& db, const QString& user, QString* error);

} // namespace fabric
