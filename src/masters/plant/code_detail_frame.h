#pragma once
// The frame of the master screens that pair a grid of codes with the records filed under them.
// On the left a panel (xPanel2) with its own save button (btnSAVE) over the editable code grid
// (SS), saved by Data_Save1; on the right a form (xPanel3) over a read-only list (SS1) of the
// records of the code chosen in the grid. A record clicked in the list is shown in the form,
// which updates or deletes it; anything typed into the open form is inserted.
//
// A screen builds its form in xPanel3 between the frame's constructor and sbList_Create, so that
// Tab runs from the grid through the form to the list. It binds the form in sbForm_FieldInit,
// shapes both grids in sbSS_ColumnInit, reads the list of a code when the grid is clicked and
// one record in fnDataQuery1.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class btnButton;
class cText;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

// What tells the frames of two screens apart.
struct CodeDetailShape {
    QString gridTable;   // the codes SS edits
    QString gridKey;     // their code, the order SS lists them in
    QString formTable;   // the records the form saves and deletes
    QString saveCaption; // btnSAVE's
    // In twips: the code panel's width and the form's height, and how much shorter than the
    // inside of the screen the code panel is, and the code grid than its panel.
    int panelWidth;
    int formHeight;
    int panelShortfall;
    int gridShortfall;
    int rightMargin = 45; // between the form and list panels and the screen's right edge
};

class CodeDetailFrame : public Screen {
    Q_OBJECT
public:
    CodeDetailFrame(const QString& name, const QString& caption, const CodeDetailShape& shape);

    xPanel* xPanel2; // the codes
    btnButton* btnSAVE;
    sSpread* SS;
    xPanel* xPanel3; // the form
    xPanel* xPanel1; // the records of the code
    sSpread* SS1;

    void Form_Load() override;
    void Form_Activate() override;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    // Empties the form and opens the grid's new rows to typing.
    void Data_Insert() override;
    // Deletes the record the form shows.
    void Data_del() override;
    // Saves the code grid (also btnSAVE).
    void Data_Save1();

    // Every kind reads the code grid again.
    void fnDataQuery(const QString& kind);
    bool fnDataSSQuery();
    // Reads the record of the list's active row into the form; false when it could not be read
    // (the screen has then closed).
    virtual bool fnDataQuery1(const QString& kind) = 0;

    virtual void SS_Click(int Col, int Row) = 0;
    // Shows the record of a list row in the form, after the question when the form holds
    // unsaved input.
    void SS1_Click(int Col, int Row);
    // The question's Save: the code grid's edits, then the form.
    void sbSaveUnsaved() override;

    // "추가" or "조회" as the grids and Insert leave it.
    const QString& ModeText() const { return msMode; }

protected:
    // Makes the list panel; `keyBox` takes the record's code from column `keyCol` of a list row.
    void sbList_Create(cText* keyBox, int keyCol);

    virtual void sbForm_FieldInit() = 0;
    virtual void sbSS_ColumnInit() = 0;
    // Unlocks the columns of SS besides the code that a new row types into.
    virtual void sbSS_OpenColumns() {}
    // After every query of SS, whatever it found.
    virtual void sbSS_Queried() {}
    // The form's values of a new record, set after Insert emptied it.
    virtual void sbSetDefaults() {}
    // After a delete and the form's reset.
    virtual void sbDeleted() {}

    bool fnForm_CheckAuth() override;
    void resizeEvent(QResizeEvent* event) override;

    // "조회" when the form shows a record read from the list (its code box then locked), else "추가".
    QString fnFormMode() const;
    // Runs `sql` on mDb into the form; false when it failed and the screen closed.
    bool fnShowRecord(const QString& sql);

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;  // SS
    std::vector<GridColumnInfo> mColumns1; // SS1
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb1 = nullptr;
    QString msMode;

private:
    const CodeDetailShape mShape;
    cText* mKeyBox = nullptr;
    int miKeyCol = 1;
    int miShownRow = 0; // the list row whose record the form last showed
};
