#pragma once
// 원단 불량 등록: the inspectors' record of the rolls they check. For a check date, an inspection
// room and a checker, one grid line per roll with the defect kilograms by sixteen causes, the
// corrected pieces by ten causes and a note. A roll's label is scanned or typed into the first
// column and Enter fetches its production record; the save (fabric::fnSaveInspections) writes the
// marked lines and the triggers mark the roll inspected; the delete removes one roll's inspection
// of the date (fabric::fnDeleteInspection).
//
// Its own decisions:
// - A roll number names one roll or none: none empties the roll's columns and says so.
// - A line counts as stored when the query read it (its row keeps the inspection's date and
//   stamp), wherever sorting or inserted lines have moved it: an edit marks it "U", an edit of any
//   other line "I". Only stored lines can be marked "D".
// - Delete on a cell clears it and marks the line as any edit does, so the cleared value is saved.
// - A heading click sorts the lines with their state letters.
// - The delete compares the roll's stored inspection with what the query read (the day's
//   inspections, read before the grid): another workstation's change, delete or new inspection of
//   the roll since refuses it.
// - The roll column takes letters and digits past the input method, so a scanner types the label
//   as printed whatever keyboard the inspector has chosen.
#include <map>

#include "app/screen.h"
#include "data/row_image.h"
#include "gridtools/navigator/nav_screen.h"

class CheckBox;
class ComboBox;
class CondPanelToggles;
class cText;
class dDate;
class lTitle;
class SSPanel;
class xPanel;

class KNTI0510 : public Screen {
    Q_OBJECT
public:
    // Grid columns.
    static constexpr int kColRoll = 1, kColJob = 2, kColMach = 3, kColSerl = 4, kColShift = 5, kColLot = 6, kColCut = 7,
                         kColWeight = 8, kColBad = 9, kFirstDefect = 10, kLastDefect = 25, kFirstCount = 26,
                         kLastCount = 35, kColNote = 36, kCols = 36;

    KNTI0510();
    ~KNTI0510() override;

    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    dDate* DATCheck_Date;
    ComboBox* cboIPT; // room code, hidden behind the name list
    ComboBox* cboIPT1;
    CheckBox* Check1; // "전체보기"
    cText* TxtChecker;
    cText* TxtEmp_KName;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    cText* TxtRollnum;
    CheckBox* Chk_lang; // "Vietnam"
    SSPanel* SSPanel3;
    SSPanel* SSPanel26;
    lTitle* lTitle6;
    lTitle* lTitle13;
    lTitle* lTitle1;
    lTitle* lTitle11;
    CondPanelToggles* toggles;
    xPanel* xPanel2;
    GridNavInfo SSNav;

    QString mMode = QStringLiteral("추가");
    int gRowCount = 0;
    int mSortOrder = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    bool fnDataQuery(const QString& letter);
    void Data_Insert() override;
    void Data_SSInsert() { mMode = QStringLiteral("추가"); }
    void Data_Save() override;
    void Data_del() override;
    void Data_Exit() override;
    void sbSS_MOVE_AUTO() override;
    void sbForm_Default();

    // The condition captions and the 37 column definitions in the language of Chk_lang; the
    // three characters of `options` apply the cell settings, the headings, and the widths with
    // the layout.
    void sbSS_HeaderLang(const QString& options);
    // The roll-number and lot columns widened to their widest text.
    void sbSS_FitLabels();
    // The column totals of columns 8 to 35 into SS_SUM.
    void sbSS_SumTotal();
    // Enter on a roll number: the roll's columns from its production record.
    void sbSS_RollLookup(int row);
    // Marks the line of an edited cell "I" or "U".
    void sbSS_MarkLine(int row);

    // The grid's event handlers.
    void SS_KeyDown(int& keyCode, int shift);
    void SS_KeyUp(int& keyCode, int shift);
    void SS_Click(int col, int row);

    // The condition lookups.
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomer_Lookup();
    void sbChecker_Find(const QString& like);
    void sbChecker_Enter();
    void sbChecker_LostFocus();
    void sbCheckerCode_Enter();
    void sbStyle_Find(const QString& like);
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbStyle_Enter();

private:
    // askAgain: over a listed query, ask whether to list it again.
    void sbCheck_Query(bool askAgain = true);
    void sbCheck_Save();
    void sbCheck_Delete();
    void sbForm_Position();
    void resizeEvent(QResizeEvent* e) override;
    void sbAddLine(int row);
    QString fnTeamCondition() const;
    bool fnDateTyped();
    bool fnCheckDateGiven();

    GridNavHooks mHooks;
    db::DbSession* mDbMain = nullptr;
    db::DbSession* mDbAux = nullptr;
    QString mReadDate; // the check date whose inspections mRollsRead holds
    QString mListedDate; // the check date the listed rows were queried under (empty: none listed by a date)
    std::map<QString, data::KeptImage> mRollsRead;
};
