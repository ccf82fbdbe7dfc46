#pragma once
// 본작업 작업지시서 조회: the combinations of the worksheets of styles, from the procedure KNTQ0110
// (fourteen conditions, each empty = none), with a totals row; a double-click on one of the first
// ten columns opens the worksheet in KNTI0200, from column 11 on it prints the style's worksheet
// report. It only reads.
//
// Its own decisions: the header sort orders the data rows only, so the totals row stays last and
// a double-click always acts on the row clicked; the status pair of the conditions is left out,
// since no condition reads it.
#include <functional>
#include <vector>

#include "app/printing/report_run.h"
#include "app/screen.h"
#include "data/binding/descriptors.h"

class ComboBox;
class cText;
class dDate;
class fpSpread;

class KNTQ0111 : public Screen {
    Q_OBJECT
public:
    KNTQ0111();

    dDate* FromDate;
    dDate* ToDate;
    cText *TxtTeam_CODE, *TxtTeam_NAME;
    cText *TXTTALK_MAN, *TXTTALK_NAME;
    cText *TxtCust_CODE, *txtCust_NAME;
    cText* TXTSTYLE_NO;
    cText *TXTBUY_CODE, *TXTBUY_NAME;
    cText *TXTDIV_CODE, *TXTDIV_NAME;
    cText *TxtCHARGE_CODE, *TxtCHARGE_MAN;
    ComboBox *cboTG_Gubun, *cboTG_Gubun1;
    cText *TXTTF_CODE, *TXTTF_NAME;
    cText *TXTTFS_CODE, *TXTTFS_NAME;
    cText* TXTYARN_GUBUN;
    cText* TxtCombo;
    fpSpread* SS;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Print(int col, int row);
    // The worksheet report of the style on `row` (its customer, PO number and style).
    ReportRequest fnReportRequest(int row) const;

    // The fourteen values sent to KNTQ0110, in order.
    QStringList fnConditions() const;
    void fnDataSSQuery();
    void sbForm_Default();
    void SS_Click(int col, int row);
    void SS_DblClick(int col, int row);

    // One code box and name box looked up together (Enter, leaving the name box, F9, its button).
    struct LookupPair {
        cText* code;
        cText* name;
        QString table, codeCol, nameCol, title, codeHeader, nameHeader;
        std::function<QString()> condition;
        bool keepTyped = false;    // a name that matches nothing stays, with an empty code
        bool clearCodeOnKey = false; // typing in the name box empties the code at once
        std::function<QString()> enterCondition; // Enter's own condition, when it differs
        std::function<bool()> ready;             // false: the lookup said why it cannot run
        int codeWidth = 9, nameWidth = 27;
        QString requestTitle;                    // the find button's title, when it differs from F9's ("" = title)
        QString keyNameHeader;                   // F9's name header, when it differs ("" = nameHeader)
        QString enterTitle, enterNameHeader;     // the finder of a name found nowhere, when they differ
        bool requestStays = true, keyStays = true, enterStays = true; // the focus stays after a choice
        bool enterOnBlank = false;               // Enter on a blank name looks up too (the finder lists every row)
        bool onLeave = true;                     // leaving the name box with a name and no code looks it up
        QString inputMode = QStringLiteral("E"), enterInputMode; // the finders' input method ("" = inputMode)
    };

private:
    void sbSS_ColumnInit();
    // No rows, then one empty row.
    void sbSS_Empty();
    void sbLookup_Bind(LookupPair pair);
    static void sbLookup_Find(const LookupPair& p, const QString& condition, const QString& title, const QString& nameHeader,
                              bool stays, const QString& inputMode);
    // Enter's lookup; `key`, when given, is swallowed where the focus is already where it belongs
    // (a choice moved it on, or the emptied box took it back).
    static void sbLookup_Enter(const LookupPair& p, int* key = nullptr);

    std::vector<GridColumnInfo> mColumns;
    std::vector<LookupPair> mPairs;
    db::DbSession* mDb = nullptr;
    int mSortToggle = 0;
};
