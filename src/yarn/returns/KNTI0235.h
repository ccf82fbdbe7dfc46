#pragma once
// KNTI0235 "원사 반품 수정.취소 등록": the saved supplier returns of a period, one row per return
// line and box weight, counts and kilograms negative as the in-log holds them. A count typed
// between the stored one and 0 gives boxes back; 0 cancels the row. The save
// (yarn/returns/return_correction.h) applies the marked rows in one transaction.
// Decisions of this screen:
// - A row is listed whatever brand its boxes carry, and lines that differ only in spinner are
//   separate rows, each saved against its own line.
#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class cFloat;
class cText;
class dDate;
class fpSpread;

class KNTI0235 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kComCode = 1, kComName, kStyleNo, kYarnName, kYarnCode, kWsName, kLot, kBrand, kCg, kBl, kBlName, kIpgoCom,
        kBansongCom, kBansongName, kPaperNo, kDate, kBoxKg, kOutCnt, kOutKg, kNewCnt, kNewKg, kDelete, kPassCom, kPoNo,
        kWsSerl, kCols = kWsSerl
    };

    KNTI0235();

    dDate* cFromDate;
    dDate* cToDate;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    fpSpread* SS;
    static constexpr int kPage = 30; // the navigator's page of rows
    QWidget* picSS_BACK;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    cFloat* TXTY_BOX;
    cFloat* TXTY_KG;

    // "추가" after a reset, "조회" after a query that listed rows.
    QString msMode;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void fnDataSSQuery();
    void sbForm_Default();
    void sbSS_SumNew();
    // The new count of a row typed: its kilograms, marks and the totals follow.
    void sbEdited(int row);
};
