#pragma once
// 부가세 관리 등록: the VAT rate of each month (VAT_RATE), typed as a whole percentage and kept as
// a fraction (10 -> 0.10 -> stored 0.1), listed by a range of months.
//
// Its own decisions:
// - The month of a save or delete and both months of the range must be "YYYY/MM" months: an
//   empty or half-typed month is never saved, deleted or queried as a key.
// - An emptied percentage saves 0.
#include "data/binding/descriptors.h"
#include "settlement/rates/rate_register_frame.h"

class cFloat;

class KNTI0710 : public RateRegisterFrame {
    Q_OBJECT
public:
    KNTI0710();

    dDate* TXTYYYYMM;
    cFloat* TXTVat;      // the percentage the user types
    cFloat* TXTVat_Rate; // the fraction that is saved, never shown

protected:
    void sbForm_FieldInit() override;
    void sbDefineColumns() override;
    int dataColumns() const override { return 4; }
    int stretchColumn() const override { return 4; }
    bool fnPeriodCheck() override;
    QString fnListColumns() const override;
    void sbRowLoad(int row) override;
    bool fnKeyCheck(bool forDelete) override;
    QString fnKeyText() const override;
    std::vector<Written> fnWrittenValues() const override;
    void sbGraphColumns(GridNavHooks& hooks) const override;
    int topPanelHeight() const override { return 1185; }
    void sbScreenDefaults() override;

private:
    std::vector<FieldControlInfo> mFields;
    int miFieldCnt = 0;
};
