#pragma once
// What the two day-production screens (KNTQ0304, KNTQ0306) share on their panels and grids: the
// style and structure lookups with their filters, the pairs re-checked under a new parent, the
// lists that follow a typed text, reading a result, writing the rows with their colours and spans,
// and the double-clicks' openings.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include <memory>

#include "queries/common/production_conditions.h"
#include "queries/production/daily_rows.h"

class ComboBox;
class cText;
class fpSpread;
namespace db {
class DbSession;
}

namespace queries {

// The condition boxes of KNTQ0304 ("KNTQ0304") or KNTQ0306 (any other name) as the production
// queries' boxes with the two screens' filters: the customer's Enter and finders, the customer's
// open styles, no buyer asked for before the buyer team, the yarn kind free text. KNTQ0306's code
// boxes show the names of codes written into them (an opener's); KNTQ0304's emptied structure
// codes empty their names. The fabric-group list must be filled and paired first.
ProductionBoxSettings fnDailyBoxSettings(const QString& screen);
std::shared_ptr<ProductionBoxState> sbDailyBoxes(const QString& screen, const ProductionBoxes& boxes);

// The name boxes edited since their last lookup looked up as leaving them does.
void sbResolveEditedNames(const ProductionBoxes& boxes);

// A text typed into an editable name list chooses the item it equals, else leaves no code behind
// it; the typed text stays.
void sbTypedListFollows(ComboBox* name, ComboBox* code);

// The open result's rows, `fields` texts each; the result closed.
std::vector<QStringList> fnReadRows(db::DbSession& db, int fields);

enum class DailyGrid { Lines, Shifts, Log };
// The rows into the grid from row 1 (emptied first): heights fitted to the text (+3 where the
// grid says), the average and subtotal rows RGB(240, 240, 240) from column 2, the log's total
// RGB(230, 230, 230) from column 1, with the spans of their captions and kilograms.
void sbWriteDailyRows(fpSpread& ss, const std::vector<DailyGridRow>& rows, int cols, DailyGrid grid);

// KNTQ0305 filled with the hand-over and brought to the front (it queries while both its dates
// hold text); nothing when it is not registered.
void sbDetailHandOver(const DetailHandOver& h);
// KNTQ0107_2 filled with the hand-over, its Tag set and brought to the front; nothing when it is
// not registered.
void sbLogHandOver(const LogHandOver& h);

} // namespace queries
