#include "app/printing/report_printer.h"

#include <QAbstractButton>
#include <QPrinterInfo>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"

namespace {

// A combo's shown text: typed into an editable one, chosen from the items of a list.
void setComboText(QComboBox& combo, const QString& text)
{
    if (auto* own = qobject_cast<ComboBox*>(&combo))
        own->setText(text);
    else if (combo.isEditable())
        combo.setEditText(text);
    else
        combo.setCurrentIndex(combo.findText(text));
}

} // namespace

QList<PrinterEntry> fnInstalledPrinters()
{
    QList<PrinterEntry> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers << PrinterEntry{info.printerName(), info.location(), info.makeAndModel()};
    return printers;
}

void sbPrinter_Init(QWidget& form)
{
    sbPrinter_Init(form, fnInstalledPrinters());
}

void sbPrinter_Init(QWidget& form, const QList<PrinterEntry>& printers)
{
    if (auto* preview = form.findChild<QAbstractButton*>(QStringLiteral("OptScreen"))) preview->setChecked(true);
    if (auto* copies = form.findChild<cFloat*>(QStringLiteral("cPrtCopies"))) copies->setValue(1);
    const QString defaultPrinter = QStringLiteral("윈도우즈 기본프린터");
    const QList<std::pair<const char*, QString PrinterEntry::*>> lists = {
        {"cPrtDevice", &PrinterEntry::device}, {"cPrtPort", &PrinterEntry::port}, {"cPrtDriver", &PrinterEntry::driver}};
    for (const auto& [name, member] : lists) {
        auto* combo = form.findChild<QComboBox*>(QLatin1String(name));
        if (!combo) continue;
        auto* own = qobject_cast<ComboBox*>(combo);
        for (const PrinterEntry& printer : printers) own ? own->AddItem(printer.*member) : combo->addItem(printer.*member);
        setComboText(*combo, defaultPrinter);
    }
}
