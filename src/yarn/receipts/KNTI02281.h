#pragma once
// 원사 중량체크 등록: the received lines of a customer and date; for the line chosen its stored
// weight check, or a fresh sample of its heaviest boxes whose real weights the user types; the
// save stores the check, the delete removes it (weight_check.h), each refused when another
// workstation stored, changed or deleted the check since the line was chosen.
//
// Its own decisions: the shortfall of a row (or, typed, the real weight) follows every edit of its
// weights, with the column totals; the average and line shortfall follow when the sample is read.
#include <vector>

#include "app/screen.h"
#include "yarn/receipts/weight_check.h"

class dDate;
class cText;
class sSpread;

class KNTI02281 : public Screen {
    Q_OBJECT
public:
    KNTI02281();

    cText *TxtCust_CODE, *txtCust_NAME;
    dDate* DATIPHA_DATE;
    sSpread *SS, *SS1;
    cText *FLTBOX_SUM, *FLTREAL_SUM, *FLTMIDAL_SUM, *FltTot_Box, *FltAvg_Short, *FltTot_Short;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;

    void SS_Click(int col, int row);
    // Mode 1: the shortfall from the two weights; mode 2: the real weight from the shortfall.
    void sbSS1_RowRecalc(int mode, int row);

protected:

private:
    std::vector<yarn::ShortBox> sampleRows() const;
    void sbCustomerLookups();
    void sbSS1_SumShort();
    db::DbSession* mDb = nullptr;
    std::vector<yarn::ShortListLine> lines_;
    int chosen_ = -1;
    bool stored_ = false;
    // The chosen line's stored check as read: a save or delete over another workstation's change
    // of it since is refused.
    data::KeptImage read_;
};
