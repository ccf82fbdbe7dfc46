#pragma once
// 샘플 작업지시서 조회: the sample fabrics received in a period, by the conditions, through the
// procedure KNTQ0112_1, with a subtotal and a year-to-date row of the knitting quantity; a
// double-click opens the entry screen KNTI0205 on the fabric of the row clicked.
//
// Its own decisions: a header click sorts the fabric rows only, so the two total rows stay at the
// bottom; a double-click on a total row or a row without a sample number opens nothing; the
// drill-down asks the entry screen's unsaved-input question first.
#include <memory>

#include "app/screen.h"
#include "samples/tracking/sample_conditions.h"

class ComboBox;
class sSpread;
class cText;
namespace samples {
class ContactLookup;
class PairIo;
}

class KNTQ0112 : public Screen {
    Q_OBJECT
public:
    KNTQ0112();
    ~KNTQ0112() override;

    samples::SampleConditions cond;
    cText *TxtCHARGE_MAN, *TxtCHARGE_CODE, *TXTTF_NAME, *TXTTF_CODE, *TXTTFS_NAME, *TXTTFS_CODE, *TXTYARN_GUBUN;
    ComboBox *cboTG_Gubun, *cboTG_Gubun1;
    sSpread* SS;

    void Data_Query() override;
    void Data_Insert() override;
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Activate() override;

    // The statement the query sends.
    QString fnQueryText() const;
    void fnDataSSQuery();
    void SS_Click(int col, int row);
    void SS_DblClick(int col, int row);

protected:

private:
    void sbForm_Default();
    void sbSS_Empty();
    db::DbSession* mDb = nullptr;
    bool descending_ = false;
    std::unique_ptr<samples::PairIo> pairIo_;
    std::unique_ptr<samples::ContactLookup> contact_;
};
