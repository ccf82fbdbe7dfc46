#pragma once
// The generator of yarn box movements (demo.cpp): the demo's year, and larger years for the
// benchmarks.
#include <QDate>
#include <QStringList>

namespace db {
class DbSession;
class Registry;
}

namespace yarn {

struct MovementPlan {
    QDate first, last;     // the days moved on (Sundays are off)
    int boxesPerDay = 30;  // boxes received a working day, about as many issued
    unsigned seed = 1;
    int issuePaperBoxes = 16; // boxes on one issue paper at most
    // The month of the first styles there are: a receipt is of a style of its month or the two
    // before it, none before this one (invalid: no such bound).
    QDate firstStyleMonth;
    // A customer whose yarn comes in every week: Monday's first receipt is of its styles (empty:
    // none such).
    QString weeklyCustomer;
};

// The statements, in order, that write the movements through the logs and then the receipt
// documents that sum them.
QStringList fnYarnMovementStatements(const MovementPlan& plan);
// The demo's year of the yarn store with `volume` times its boxes a day (1: the demo itself),
// for measuring the screens on the years a mill piles up.
QStringList fnDemoYarnVolumeStatements(int volume);
// The yarn store's part of the mill's volume year from `first` to `last` (volume.cpp): about 300
// boxes received a working day and as many issued, with the documents of the moves as the demo
// writes them, in one transaction, and the returns from the floor through their writer.
bool fnYarnVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error);

// The mill's own stock style the demo's internal conversions move boxes to.
inline const QString kDemoOwnStyle = QStringLiteral("HS00000001");
// Internal conversions of `day` over the stock as it stands (demo_conversion.cpp).
QStringList fnDemoConversionStatements(const QDate& day);
// The year's customer conversions are written by the conversion writer in the order of the year's
// statements: `EXEC DEMO_YARN_CONV 'yyyy/MM/dd', 'barcode,barcode,...'` moves each listed box in
// stock to its customer's next order on that day (demo_conversion.cpp).
inline constexpr const char* kDemoConversionProcedure = "DEMO_YARN_CONV";
void registerDemoConversionProcedure(db::Registry& registry);

} // namespace yarn

namespace yarn {
// The out-log rows of a processing slip of `d` taking the boxes (demo_processing.cpp), and after
// the year the slips' lines and headers, the slips numbered in `adjustments` stock adjustments.
QString fnProcessingSlipStatement(const QStringList& barcodes, const QDate& d);
QStringList fnProcessingDocumentStatements(const QStringList& adjustments);
// Box sales of the days.
QStringList fnBoxSaleDemoStatements(const QDate& first, const QDate& last);
} // namespace yarn

namespace yarn {
// The month's stock counts of the days (demo_stocktaking.cpp): the day before each month's stock
// adjustment, the book less the box it writes off.
QStringList fnDemoStocktakingStatements(const QDate& first, const QDate& last);
// The partner firm's stock transfers (three a week) into its table `table` (fnCreatePartnerTable
// makes it).
QStringList fnPartnerDemoStatements(const QDate& first, const QDate& last, const QString& table);
} // namespace yarn
