#pragma once
// KNTI0011 "원사코드 등록": the yarn catalogue (MK_YARN_CODE). A list-and-record screen whose own
// query (fnDataSSQuery) serves the list, the record and the moves by code; the reset and the save
// question follow the master screen cycle. The code is never typed: choosing a grade takes the
// next free code of its range; the name is never typed either: it is composed from the parts.
//
// Choosing a grade on a queried yarn starts a new yarn of that grade (mode "추가"): the stored
// yarn keeps its code, and the save inserts the new one instead of updating a code no row holds.
// The code shown is taken again inside the save's transaction, so two workstations never save the
// same code; the name is checked there too, as the database compares names (case and trailing
// blanks do not count). The "Vietnam" box relabels the captions and list headers.
#include "data/master_cycle/master_screen.h"

class CheckBox;
class ComboBox;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0011 : public MasterScreen {
    Q_OBJECT
public:
    KNTI0011();

    xPanel* Sp1; // the record
    ComboBox* CboGubn_Itx; // grade codes, in step with the names
    ComboBox* CboGubn;
    cText* txtYarn_Code;
    cText* txtYarn_Name;
    cText* TxtSajong;
    cText* txtthick;
    cText* txtmx;
    cText* txtMg;
    cText* TxtClr;
    cText* TxtEtc;
    CheckBox* Chk_lang;
    xPanel* Sp2; // the list
    sSpread* SS;

    void Data_Query() override { fnDataSSQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataSSQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataSSQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataSSQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataSSQuery(QStringLiteral("L")); }
    void Data_Save() override;
    void Data_del() override;

    // "V" lists the yarns matching the boxes; "F", "P", "N", "L" move by code; "C" the list's code.
    bool fnDataSSQuery(const QString& kind);
    void CboGubn_Click();
    void Change_lang();
    void SS_Click(int Col, int Row);
    void sbYarnCode_Assign();
    void sbYarnName_Compose();

protected:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    void sbListFill() override;
    void sbClearView() override;
    void sbSetDefaults() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The grade's position in the list from 1, 0 for none.
    int fnGrade() const;
    // The melange and colour boxes by grade; `clear` empties the boxes the grade does not keep.
    void sbEnableByGrade(bool clear);
    // Inside the save: the code taken again and the name checked; true when the save must stop.
    bool fnBeforeSave();
    // The query itself, once the unsaved-input question (if any) has been answered.
    bool fnRunQuery(const QString& kind);
    // A read that cannot run: the database's words; the screen stays with what was typed.
    void sbTellFailure(db::DbSession& db);
    db::DbSession* mDb1 = nullptr;
    bool mbFilling = false;
    int miSort = 0;
};
