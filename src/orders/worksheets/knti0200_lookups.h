#pragma once
// The lookups of KNTI0200's pages: the style boxes (a typed style number stands for its PO_NO), the
// fabric class pairs, the production standards behind the yarn kind, the fabric finder that loads
// a worksheet, the header's code lists, and the finders of the style grid's code columns. The
// conditions are built here from the boxes' trimmed texts, every one as a quoted literal.
#include <vector>

#include <QString>

#include "data/binding/descriptors.h"

class ComboBox;

namespace orders {

class RepresentativePage;
class StylePage;
class WorksheetPage;

// Conditions of the lookups (without "where"), each value quoted.
QString fnStyleCondition(const QString& customer);
QString fnMiddleClassCondition(const QString& group);
QString fnSmallClassCondition(const QString& group, const QString& middle);
// The same narrowed to names (of column `col`) beginning with, or containing, `typed`.
QString fnNameBeginsWith(const QString& condition, const QString& col, const QString& typed);
QString fnNameContains(const QString& condition, const QString& col, const QString& typed);

// The row source of the fabric finder ("from ... where 1 = 1 ..."): the worksheets of the customer
// when one is given and of the style `poNo` when a style number is typed (none when its PO_NO is
// not known), every worksheet with neither.
QString fnWorksheetFinderSource(const QString& customer, const QString& styleNo, const QString& poNo);
// The row source of the production-standard finder: every standard of the fabric class.
QString fnTextileInfoSource(const QString& group, const QString& middle, const QString& small);

// Chooses the item of `codes` (and the same position in `names`) holding `code`; a code the list
// lacks is added to both, so a stored value is never lost by being shown. An empty code chooses
// the list's empty item when it has one, else none.
void sbCodeListSelect(ComboBox& codes, ComboBox* names, const QString& code);

// The worksheet page's handlers: style box, middle and small class pairs, yarn kind, fabric finder.
void sbWorksheetLookups_Install(WorksheetPage& page);
// The fabric finder: a chosen worksheet (or the one whose keys the header holds) is loaded.
void btnFIND_STYLE_Click(WorksheetPage& page);
// The production standards of the fabric class and yarn kind: one fills the settings at once,
// none or several open the finder over the class's standards.
bool sbTextileInfo_Lookup(WorksheetPage& page); // true when the finder opened
void sbTextileInfo_Find(WorksheetPage& page);

// The style page's handlers: the style box and the finders of the style grid's code columns.
void sbStyleLookups_Install(StylePage& page);
// The cascade of the style grid's finders from the active column of the active row (buyer, buyer
// team, headquarters, division, team, then the mill's staff member). False when the active column
// has no finder.
bool SS12_KeyDown(StylePage& page);

// The representative-style page's style finders (F9, Enter without a known style, the find
// button): the customer's styles for the representative, its managed ones (all with "전체") for
// a member. A chosen representative reads its members again.
void sbRepresentativeLookups_Install(RepresentativePage& page);

} // namespace orders
