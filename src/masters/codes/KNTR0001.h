#pragma once
// KNTR0001 "각종코드 내역 인쇄": the print dialog of the common code list. It takes a range of
// code groups of area "30" and previews or prints the report RHU01021 for it. Shown modally by the
// common-code screens' Print; it has no toolbar operations and no data session of its own.
#include <array>

#include "app/printing/report_run.h"
#include "app/screen.h"

class ComboBox;
class OptionButton;
class btnButton;
class cFloat;
class cText;
class lTitle;
class xPanel;

class KNTR0001 : public Screen {
    Q_OBJECT
public:
    KNTR0001();

    xPanel* xPanelA;
    lTitle* SSPanel9;
    std::array<cText*, 2> TxtBulru_Code{};
    std::array<cText*, 2> TxtBulru_Name{};
    xPanel* xPrtSetup;
    lTitle* lPrtTarget;
    OptionButton* OptScreen;
    OptionButton* OptPrint;
    lTitle* lPrtCopies;
    cFloat* cPrtCopies;
    lTitle* lPrtPort;
    ComboBox* cPrtDevice;
    ComboBox* cPrtDriver;
    ComboBox* cPrtPort;
    btnButton* CmdPrint;
    btnButton* CmdExit;

    void Form_Load() override;

    // The group check of a code box left for anywhere but CmdExit.
    void TxtBulru_Code_LostFocus(int Index);
    // The group finder of a code box; match option 0 counts as 1.
    void Bulru_Code_DicCall(int Index, int matchOption);
    void cPrtDevice_Click();
    // Previews or prints RHU01021 for the range in the two code boxes.
    void CmdPrint_Click();
    // The code list report for the range in the two code boxes.
    ReportRequest fnReportRequest() const;
};
