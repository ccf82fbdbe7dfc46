#pragma once
// The lot box of a report panel: a free lot text copied into its hidden box (where the reports
// read it), or, while the panel's basis box is ticked, a look-up among the lots of a table on the
// query day (or period), of the chosen customer and style. Both boxes then hold the lot number.
#include <QString>
#include <functional>

class CheckBox;
class cText;

namespace reports {

struct LotLookup {
    cText* lot;      // the box typed into, the finder's code box
    cText* lot1;     // the hidden box the reports read
    CheckBox* basis; // ticked: the look-up; else free text
    QString table;   // the lines whose lots are offered
    QString inputMode;
    std::function<QString()> where; // the filter, read at each look-up
};

// " 1 = 1", then the day (`periodEnd` given: the period from `day`), the customer and the PO when
// given, each clause quoted and ended with CR LF.
QString fnLotWhere(const QString& dateColumn, const QString& day, const QString* periodEnd, const QString& customer, const QString& po);

// The finder "LOT NO 찾기" on the filter; the focus stays.
void sbLotLookup_Find(const LotLookup& l);
// Enter and leaving under the basis: an empty lot empties the hidden box; else the lot by its
// number, then the finder of the lots beginning with it; without one both boxes emptied and the
// focus back.
void sbLotLookup_Enter(const LotLookup& l);
// The basis box's click (the find button shown while ticked, both boxes emptied), the find button,
// F9, Enter and leaving; without the basis every key and leaving copy the text.
void sbWireLotLookup(const LotLookup& l);

} // namespace reports
