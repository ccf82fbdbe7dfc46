#pragma once
// KNTI0238 "원단 처리 수정.취소 등록": one processing slip of a period picked in the finder, its
// lines with their stored (OLD) and typed (NEW) rolls, kilograms and defect flag, marked "U" when
// changed and "D" when ticked for cancellation (gridtools/row_marks.h); the save writes the marked
// lines and the header's instructor, amount and note through the one slip writer.
// Decisions of this screen:
// - The save refuses, naming the row, when a line is no longer as it was loaded, and refuses a
//   header another workstation changed since the finder read it; nothing is written then.
// - Kilograms are compared at two decimals.
// - The finder lists each slip once.
// - The save takes the entry date window ("수정.취소") and the month close of the slip's date,
//   and asks its question only after them.
// - A reset or a new query over marked lines asks whether to save them first.
#include <optional>

#include <QLabel>

#include "app/screen.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/processing/slip_queries.h"
#include "gridtools/row_marks.h"

class CheckBox;
class ComboBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class fpSpread;
class xPanel;

class KNTI0238 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kSubCom = 1, kSubName, kIptCode, kIptName, kComCode, kComName, kStyleNo, kWsName, kNameNo, kGubunName, kLot, kRolls,
        kKg, kBad, kOldRolls, kOldKg, kOldBad, kPoNo, kWsSerl, kCancel, kCols = kCancel
    };

    KNTI0238();

    dDate* cFromDate;
    dDate* cToDate;
    CheckBox* chkFROM_TO;
    ComboBox* cboIPT_NAME;
    ComboBox* cboIPT_CODE;
    cText* txtCOM_NAME;
    cText* txtCOM_CODE;
    cText* txtSTYLE_NO;
    cText* TXTPO_NO;
    cText* txtLOT_NO;
    cText* txtLOT_NO1;
    cText* txtSALE_COM;
    cText* txtSALE_COM1;
    cText* txtSUB_COM;
    cText* txtSUB_COM1;
    ComboBox* CBOSALE_NAME;
    ComboBox* CBOSALE_CODE;
    cText* TXTPAPER_NO;
    cText* txtSALE_DATE;
    cText* txtR_SALE_COM;
    cText* txtR_SALE_COM1;
    cText* txtSALE_MAN;
    cText* txtSALE_MAN1;
    cFloat* txtSALE_AMT;
    cText* txtNOTE;
    fpSpread* SS;
    btnButton* btnButton1;
    QLabel* lblROLL_CNT;
    QLabel* lblWEIGHT;
    QLabel* lblSEL_CNT;
    QLabel* lblSEL_TOT;
    xPanel* xPanel4; // "조회중입니다." while a slip's lines are read

    const QString& ModeText() const { return msMode; }
    static const RowMarkColumns& fnMarks();

    void Form_Load() override;
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;
    void sbForm_Default();
    // The period query: the slip finder, then the chosen slip's lines.
    void fnDataSSQuery();
    // The lines of the slip in txtSALE_DATE / TXTPAPER_NO under the conditions.
    void FNDATASSQUERY1();
    void SS_Click(int col, int row);
    void SS_ValueTyped(int row);
    void sbDeselect();
    void sbTotals();
    fabric::SalePanel fnPanel() const;

private:
    void sbHeader_Clear();
    void sbSS_Clear();
    void sbWireLookups();
    // `findNameHeader` and `findInputMode`: those of the finder F9 and the find button open, when
    // they differ from Enter's ("" = the same).
    void sbLookup(fabric::SaleLookup lookup, cText* name, cText* code, const QString& title, const QString& codeHeader,
                  int codeWidth, const QString& nameHeader, int nameWidth, const QString& inputMode, bool contains,
                  const QString& findNameHeader = {}, const QString& findInputMode = {});
    // The style box needs a customer first outside the period mode; false after the message.
    bool fnStyleAllowed();
    // The lines into the grid; false when the database refused the read.
    bool fnReadLines(QString* error);
    QString msMode;
    std::optional<fabric::SaleHeaderRead> mHeaderRead;
};
