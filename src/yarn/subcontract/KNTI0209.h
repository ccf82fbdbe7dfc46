#pragma once
// 외주 원사 출고 등록: the stock of a customer's style per yarn, source, brand, lot, block and box
// weight; the user types the boxes to ship per row and the shipment's header, and the save
// (yarn::fnShipmentSave) writes the document and takes the boxes out of stock.
//
// Its own decisions:
// - The customer, style, subcontractor, orderer and combination are chosen by name (finder or
//   lookup, the codes held in hidden boxes). A style whose text holds "샘플" is the customer's
//   sample style: its combinations are those of the customer's open sample fabrics. Choosing a
//   combination lists the style's stock of the combination's yarns.
// - "출고정보조회" opens a stored shipment (a sample one under the style "샘플"): its lines are
//   shown read-only and a save writes the header only, under the date it was opened with; a
//   header or line query that fails shows its error and leaves the screen open.
// - The boxes typed (or taken all) to ship are unsaved input: closing and the reset ask first.
#include "app/screen.h"
#include "data/row_image.h"
#include "gridtools/navigator/record_nav.h"

class CheckBox;
class btnButton;
class cText;
class cFloat;
class dDate;
class fpSpread;

class KNTI0209 : public Screen {
    Q_OBJECT
public:
    KNTI0209();

    cText* TXTPAPER_NO;
    dDate* DATMOVE_DATE;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    cText* txtWs_Serl;   // worksheet serial, or the sample fabric's serial
    cText* TXTNAME_NO;
    cText* TXTNAME_NAME;
    cText* TXTWS_NAME;
    cText* TXTSMP_NO;    // the sample number's short form
    cText* TXTSMP_NO1;   // the full sample number
    cText* TXTBODY_GUBUN;
    cText* TXTSUB_COM;
    cText* TXTSUB_NAME;
    cText* TXTTRUCK_MAN;
    cFloat* TXTTRUCK_FEE;
    cText* TXTGOT_NAME;
    cText* TXTNOTE;
    cText* TXTREQ_MAN;
    cText* TXTORD_MAN;
    cText* TXTORD_NAME;
    cText* TXTBIGO;
    CheckBox* chkFEE;
    btnButton* BTNOPEN;
    btnButton* BTNALL;
    static constexpr int kPage = 24; // the navigator's page of rows
    QWidget* picSS_BACK;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    fpSpread* SS;
    cFloat* TXTBOX_SUM1;
    cFloat* TXTBOX_SUM;
    cFloat* TXTKG_SUM;

    void Data_Insert() override;
    void Data_Save() override;
    // The combination finder: a choice lists the stock of its yarns, none empties the combination.
    void sbCombo_Find();
    // The style's stock groups of the chosen combination's yarns into the grid.
    void sbStockQuery();
    // The style text names the customer's sample style.
    bool fnSampleCase() const;
    void sbTotals();
    // Boxes typed to ship on a line: more than its stock is refused at once (the line back to 0),
    // else its kilograms follow.
    void sbShipTyped(int row);
    // "출고정보조회": a stored shipment chosen in the finder, its header and lines shown.
    void BTNOPEN_Click();
    // "전체넘기기": every group's whole stock to ship, or every count back to 0.
    void BTNALL_Click();
    const QString& ModeText() const { return msMode; }

    void Form_Load() override;

private:
    void sbWireLookups();
    db::DbSession* mDb = nullptr;
    QString msMode;
    QString msOpenedDate; // the stored date of the opened shipment
    QString msOpenedPaper; // and its stored number
    // The opened shipment's header as read: a save over another workstation's change of it since
    // is refused.
    data::KeptImage mHeaderRead;
};
