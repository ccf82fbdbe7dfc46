#pragma once
// 환율 관리 등록: one row of exchange rates per day (EX_RATE) — the US dollar, the Korean won and
// six dong rates whose captions come from the common codes 30/45 (each code's number is the
// position of its dong column in the table) — listed by period with each rate's average.
//
// Its own decisions:
// - The captions are read in the order of the columns' positions on both backends; when they
//   cannot be read the screen is still prepared, with blank captions, and a box says so.
// - The averages are exact decimal sums over the listed rows, each rounded once to its column's
//   decimals.
// - An emptied rate box saves 0.
#include <array>

#include "data/binding/descriptors.h"
#include "gridtools/number_text.h"
#include "settlement/rates/rate_register_frame.h"

class cFloat;

class KNTI0709 : public RateRegisterFrame {
    Q_OBJECT
public:
    KNTI0709();

    dDate* txtSTD_DATE;
    cFloat* txtUSD;
    cFloat* txtKRW;
    std::array<cFloat*, 6> txtVND{};
    std::array<lTitle*, 6> TitVnd{};
    // The six dong captions read at start-up, for the boxes and grid columns 4 to 9.
    QStringList captions;

protected:
    void sbStartSteps() override;
    void sbForm_FieldInit() override;
    void sbDefineColumns() override;
    int dataColumns() const override { return 10; }
    int stretchColumn() const override { return 6; }
    bool fnPeriodCheck() override;
    QString fnListColumns() const override;
    void sbRunningBegin() override;
    void sbRunningAdd(const std::vector<QString>& fields) override;
    void sbRunningEnd(int records) override;
    void sbRowLoad(int row) override;
    bool fnKeyCheck(bool forDelete) override;
    QString fnKeyText() const override;
    std::vector<Written> fnWrittenValues() const override;
    void sbGraphColumns(GridNavHooks& hooks) const override;
    int topPanelHeight() const override { return 1785; }

private:
    std::vector<FieldControlInfo> mFields;
    int miFieldCnt = 0;
    std::array<DecimalSum, 8> mSums;
};
