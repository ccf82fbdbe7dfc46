#pragma once
// The condition boxes the two sample query screens share (KNTQ0112 and KNTI0205_1): period,
// customer, consultant, status, file number, buyer, buyer team and sales team, laid out in one
// panel with their look-ups. Each screen adds its own further boxes to `layout`.
#include <QString>

class ComboBox;
class QGridLayout;
class QWidget;
class cText;
class dDate;

namespace samples {

struct SampleConditions {
    dDate *FromDate, *ToDate;
    cText *txtCust_NAME, *TxtCust_CODE;
    cText *TXTTALK_NAME, *TXTTALK_MAN;
    ComboBox *CBOSMP_STATUS, *CBOSMP_STATUS1;
    cText *TXTSTYLE_NO, *TXTSTYLE_NO1; // the style number typed, and the same number once found
    cText *TXTBUY_NAME, *TXTBUY_CODE;
    cText *txtDIV_NAME, *txtDIV_CODE;
    cText *TxtTeam_NAME, *TxtTeam_CODE;
    QGridLayout* layout;

    // Builds the boxes into `panel` (rows 0 and 1 of its grid layout) and wires their look-ups;
    // `customerTradingOnly`: a typed customer name is taken only from the customers still trading.
    void build(QWidget* panel, bool customerTradingOnly = true);
    // The status pair: "전체" with an empty code first, then the statuses.
    void fillStatus();
    // Enter in the style box: the typed number when SMP_MAIN holds it (for the customer, when one
    // is chosen), else the finder over the numbers containing it; closed without a choice, the
    // box is emptied.
    bool sbStyleLookup(); // true when its finder was closed without a choice (the focus kept in the box)
    // The style finder (numbers containing `containing`, of the customer when one is chosen);
    // true after a choice.
    bool styleFinder(const QString& containing);
    QString styleFilter() const;
    // Today into both dates; the customer and consultant emptied; status `statusIndex`.
    void defaults(int statusIndex);
};

// Today as "YYYY/MM/DD" (the program's clock).
QString fnSampleToday();

} // namespace samples
