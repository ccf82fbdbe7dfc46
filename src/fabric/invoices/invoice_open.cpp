#include "fabric/invoices/invoice_open.h"

#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "fabric/invoices/KNTI0225.h"
#include "gridtools/input_helpers.h"

namespace fabric {

bool fnInvoiceOpen(const QString& opener, const InvoiceOpenKey& key)
{
    auto* s = qobject_cast<KNTI0225*>(fnScreenLoad(QStringLiteral("KNTI0225")));
    if (!s) return false;
    s->Tag = opener;
    s->Data_Insert();
    if (!s->fnHasUnsavedInput()) {
        // In this order: the date's change writes the month, which the month box then keeps.
        s->TXTCHUL_YYMM->setText(key.month);
        s->TXTBOOK_NO->setText(key.book);
        s->TXTPAPER_NO->setText(key.paper);
        if (fnIsValidDate(key.day.trimmed())) s->DATCHULHA_DATE->setText(key.day.trimmed());
    }
    s->SetFocus();
    return true;
}

} // namespace fabric
