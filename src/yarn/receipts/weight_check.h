#pragma once
// The weight check of a received line: a sample of its heaviest labelled boxes (4 for a yarn
// whose colour is "1", else 8), each box once; the real weight typed for each; the shortfall
// (real minus labelled, never above 0) stored per box in MK_YARN_SHORT under the line's key.
#include <QString>
#include <vector>

#include "data/row_image.h"

namespace db {
class DbSession;
}

namespace yarn {

// A received line: its receipt, style, customer, date, yarn, worksheet line and lot (the key of
// its check), and the supplier, spinning mill and colour that pick its boxes and sample size.
struct ShortLine {
    QString iphaNo, poNo, comCode, iphaDate, yarnCode, wsSerl, lotNo;
    QString ipgoCom, passCom, color;
};

// A line of the weight check's list: the line, its names and its boxes and kilograms.
struct ShortListLine {
    ShortLine line;
    QString styleNo, yarnName, wsName, ipgoName, passName, boxSum, boxKg, yarnKg;
};
// The ordinary receipt lines of main work of `customer` received on `date`; false when the
// statement cannot run.
bool fnShortLines(db::DbSession& db, const QString& customer, const QString& date, std::vector<ShortListLine>* lines);

// One weighed box: its number in the check (0 in a fresh sample) and the weights as shown or typed.
struct ShortBox {
    int seq = 0;
    QString boxKg, realKg;
};

// The line's stored check (true in `stored`), or a fresh sample of its heaviest boxes with the
// real weight set to the labelled one. False when a statement cannot run. `read`, when given,
// takes the image of the line's stored check (none for a fresh sample), which the save and the
// delete compare inside their transaction.
bool fnShortLoad(db::DbSession& db, const ShortLine& line, std::vector<ShortBox>* boxes, bool* stored,
                 data::KeptImage* read = nullptr);

struct ShortTotals {
    double boxKg = 0, realKg = 0, shortKg = 0;
    double average = 0; // per box, shown rounded
    double lineShort = 0; // the average times the line's boxes
};
// The totals of a sample; the average counts every sample row.
ShortTotals fnShortTotals(const std::vector<ShortBox>& boxes, long long lineBoxes);
// The same from the sample's summed labelled and real weights and its number of boxes (a report
// summing the stored check in SQL prices the line as the screen does).
ShortTotals fnShortTotalsOf(double boxKg, double realKg, int samples, long long lineBoxes);

struct ShortOutcome {
    QString title, text;
    bool ok() const { return text.isEmpty(); }
};
// Why the sample's rows cannot be stored (no box, a weight that is no number, a positive
// shortfall), or an empty outcome; the weights read, rounded to the hundredth, when asked for.
ShortOutcome fnShortRefusal(const std::vector<ShortBox>& boxes, std::vector<std::pair<double, double>>* weights = nullptr);
// Stores the check: inserted for a fresh sample (SEQ 1.. from the first row), updated by SEQ
// for a stored one. Weights that are no numbers or a positive shortfall are refused first; so is
// a check another workstation stored, changed or deleted since `read` was taken ("저장실패" and
// the standard refusal), nothing written.
ShortOutcome fnShortSave(db::DbSession& db, const ShortLine& line, const std::vector<ShortBox>& boxes, bool stored,
                         const QString& user, const data::KeptImage& read = {});
// Deletes the line's check; refused as the save is when it no longer reads as `read`.
ShortOutcome fnShortDelete(db::DbSession& db, const ShortLine& line, const data::KeptImage& read = {});

} // namespace yarn
