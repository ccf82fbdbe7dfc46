/*
 * Gives a lot box two ways of working, chosen by the basis box at the moment of each event: free
 * text mirrored into the hidden box, or a look-up that fills both boxes or empties both. The
 * handlers keep their own copy of the LotLookup, but it holds plain pointers, so the boxes must
 * outlive the wiring. The filter is asked for anew at each look-up and so follows the panel's
 * current day, customer and style.
 */
#include "reports/common/lot_lookup.h"

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"

namespace reports {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLot = QStringLiteral("LOT_NO");

} // namespace

QString fnLotWhere(const QString& dateColumn, const QString& day, const QString* periodEnd, const QString& customer, const QString& po)
{
    QString w = QStringLiteral(" 1 = 1") + kCrLf;
    // A null periodEnd means one day and an equality; a given one makes `day` the start of a range
    // with both ends included.
    if (periodEnd)
        w += QStringLiteral(" AND ") + dateColumn + QStringLiteral(" BETWEEN ") + fnSqlStr(day.trimmed()) + QStringLiteral(" AND ")
             + fnSqlStr(periodEnd->trimmed()) + QStringLiteral(" ") + kCrLf;
    else w += QStringLiteral(" AND ") + dateColumn + QStringLiteral(" = ") + fnSqlStr(day.trimmed()) + QStringLiteral(" ") + kCrLf;
    if (!customer.trimmed().isEmpty()) w += QStringLiteral(" AND COM_CODE  = ") + fnSqlStr(customer.trimmed()) + QStringLiteral(" ") + kCrLf;
    if (!po.trimmed().isEmpty()) w += QStringLiteral(" AND PO_NO  = ") + fnSqlStr(po.trimmed()) + QStringLiteral(" ") + kCrLf;
    return w;
}

void sbLotLookup_Find(const LotLookup& l)
{
    fnCodeFind(QStringLiteral("LOT NO 찾기"), l.table, kLot, kLot, l.where(), QStringLiteral("A"), l.lot, QStringLiteral("LOT_NO"), 30,
               QStringLiteral("LOT_NO"), 0, l.lot1, true, l.inputMode, QStringLiteral("C"));
}

void sbLotLookup_Enter(const LotLookup& l)
{
    const QString typed = l.lot->Text().trimmed();
    if (typed.isEmpty()) {
        // Without this the hidden box would keep the former lot and the reports would still read
        // it.
        l.lot1->setText({});
        return;
    }
    // the box typed into is the code box: the same number lands in both
    const QString where = l.where();
    // An exact match is tried first, so a fully typed number opens no finder. The hidden box tells
    // the outcome: still empty means not found.
    fnCodeToName(*l.lot, *l.lot1, l.table, kLot, kLot, 1, where);
    // The finder offers the lots that begin with the typed text: A12 adds LIKE 'A12%' to the same
    // filter.
    if (l.lot1->Text().isEmpty())
        fnCodeFind(QStringLiteral("LOT NO 찾기"), l.table, kLot, kLot,
                   where + QStringLiteral(" AND LOT_NO LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%' ") + kCrLf, QStringLiteral("A"), l.lot,
                   QStringLiteral("LOT "), 30, QStringLiteral("LOT"), 0, l.lot1, true, l.inputMode, QStringLiteral("C"));
    // Also covers a finder closed without a choice. The focus is left alone while gbQueryBusy is
    // set.
    if (l.lot1->Text().trimmed().isEmpty()) {
        l.lot->setText({});
        if (!gbQueryBusy) l.lot->setFocus();
    }
}

void sbWireLotLookup(const LotLookup& l)
{
    l.lot->setIsdicbtn(false);
    l.basis->Click = [l] {
        // Both boxes are emptied on each switch, so free text is never taken for a looked-up lot,
        // nor the reverse.
        l.lot->setIsdicbtn(l.basis->Value() == 1);
        l.lot->setText({});
        l.lot1->setText({});
    };
    l.lot->FindRequest = [l] {
        if (l.basis->Value() == 1) fnTrapped([&] { sbLotLookup_Find(l); });
    };
    l.lot->KeyDown = [l](int& key, int) {
        // In free text mode F9 and Enter are plain keys: the handler returns before either
        // look-up.
        if (l.basis->Value() != 1) {
            // the key has not yet changed the text: the copy lags one key until the box is left
            l.lot1->setText(l.lot->Text());
            return;
        }
        if (key == vbKeyF9) fnTrapped([&] { sbLotLookup_Find(l); });
        else if (key == vbKeyReturn) fnTrapped([&] { sbLotLookup_Enter(l); });
    };
    l.lot->LostFocus = [l] {
        if (l.basis->Value() == 1) fnTrapped([&] { sbLotLookup_Enter(l); });
        else l.lot1->setText(l.lot->Text());
    };
}

} // namespace reports
