#pragma once
// The print options of a print dialog screen: preview or print, copies, and the printer lists.
#include <QList>
#include <QString>

class QWidget;

// One installed printer as the print options list it.
struct PrinterEntry {
    QString device;
    QString port;
    QString driver;
};

// The system's printers in its own order (device name, location as the port, make and model
// as the driver).
QList<PrinterEntry> fnInstalledPrinters();

// Fills the print options of `form`, which has the controls OptScreen, cPrtCopies, cPrtDevice,
// cPrtPort and cPrtDriver: preview chosen, one copy, each printer once in each list in the same
// order, and "윈도우즈 기본프린터" as the text of all three lists.
void sbPrinter_Init(QWidget& form);
void sbPrinter_Init(QWidget& form, const QList<PrinterEntry>& printers);
