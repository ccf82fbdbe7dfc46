#pragma once
// The frame of the two rate registers (KNTI0709 exchange rates, KNTI0710 VAT rates): a foldable
// top panel with the input boxes of one row, a period of rows listed in a grid with a one-row
// sum grid under it and the grid navigator, and the toolbar's Query, Insert, Save, Delete and
// Exit. The frame knows nothing of rates: each screen fills the steps below (its table, boxes,
// columns, statements' values and checks) and nothing else.
//
// Decisions of the frame:
// - The row's key is the table's primary key. Save and delete read the stored row when they ask
//   their question and read it again inside their transaction: a row that appeared, went or
//   changed since the question is neither overwritten nor deleted (the failure box; the next
//   save asks again with the right word). The write touches exactly one row or is undone.
// - Values reach the statements bound; texts are checked against the declared column sizes and
//   for control characters before the question.
// - The listed rows are ordered by the key on both backends.
// - The centred or left-aligned input frame is the one choice of every screen with a foldable
//   panel (gbCondFrameCenter), kept for the run of the program.
#include <QStringList>
#include <optional>
#include <vector>

#include "app/screen.h"
#include "db/value.h"
#include "gridtools/navigator/nav_screen.h"

class QLabel;
class QToolButton;
class TextBox;
class dDate;
class lTitle;
class xPanel;

class RateRegisterFrame : public Screen {
    Q_OBJECT
public:
    // One column the save writes besides the key: its name, the box's value and, for a text, the
    // caption that names it in a refusal.
    struct Written {
        QString column;
        db::Value value;
    };

    RateRegisterFrame(const QString& id, const QString& table, const QString& keyColumn);

    xPanel* xPanel1;         // the top panel
    QWidget* fmeTOP_BACK;    // the input frame inside it
    QToolButton* optTOP_UpDown[2];  // 0 unfold, 1 fold
    QToolButton* optTOP_UpDown1[2]; // 0 centre, 1 left-align
    TextBox* txtREMARK;
    xPanel* xPanel2;         // the grid panel
    lTitle* lblPeriod;
    dDate* txtFM_DATE;
    QLabel* lblTilde;
    dDate* txtTO_DATE;
    GridNavInfo SSNav;
    // "추가" until a query listed rows, "조회" after.
    QString mode = QStringLiteral("추가");
    // The text of the information balloon of the sum grid after the last query ("없음" before).
    QString infoText = QStringLiteral("없음");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    void Data_Exit() override;
    void sbSS_MOVE_AUTO() override;
    void sbSaveUnsaved() override;

    // The kind is not looked at: every kind lists the period again.
    QString fnDataQuery(const QString& kind);
    void fnDataSSQuery();
    void sbForm_Default();
    // The fold ribbons (0 unfold, 1 fold) and the centre/left ribbons (0 centre, 1 left).
    void optTOP_UpDown_Click(int index);
    void optTOP_UpDown1_Click(int index);
    void sbTopFrame_Align();
    // A click on the grid: a listed row goes into the input panel.
    void SS_Click(int col, int row);

protected:
    // ---- what each screen fills ----
    // Start-up steps of the screen's own, before the field binding.
    virtual void sbStartSteps() {}
    // The field binding of the input boxes.
    virtual void sbForm_FieldInit() = 0;
    // The column definitions (sbSSNav_SetColumn) of columns 0..dataColumns().
    virtual void sbDefineColumns() = 0;
    virtual int dataColumns() const = 0;
    virtual int stretchColumn() const = 0;
    // The period check before a query; false refuses (the screen showed why).
    virtual bool fnPeriodCheck() { return true; }
    // The listed columns (after the key, which comes first), and the running figures: begun,
    // given each row's fields, and put into the sum grid after the fill.
    virtual QString fnListColumns() const = 0;
    virtual void sbRunningBegin() {}
    virtual void sbRunningAdd(const std::vector<QString>& fields) { (void)fields; }
    virtual void sbRunningEnd(int records) { (void)records; }
    // The row load of grid row `row`.
    virtual void sbRowLoad(int row) = 0;
    // The key check before a save or a delete; false refuses (the screen showed why).
    virtual bool fnKeyCheck(bool forDelete) { (void)forDelete; return true; }
    // The key box's text and the values the save writes.
    virtual QString fnKeyText() const = 0;
    virtual std::vector<Written> fnWrittenValues() const = 0;
    // The graph columns.
    virtual void sbGraphColumns(GridNavHooks& hooks) const = 0;
    // The top panel's full height, in twips.
    virtual int topPanelHeight() const = 0;
    // Defaults of the screen's own after the frame's reset.
    virtual void sbScreenDefaults() {}

    // The value of a listed cell (a number cell's unformatted number).
    QString fnCellValue(int col, int row) const;
    // The one-button information box of the checks: a headline and lines.
    static void sbCheckBox(const QString& headline, const QStringList& lines);
    // The column set-up: definitions, then by the steps text ("111", "001"): apply, headers,
    // widths with layout and refresh.
    void sbSS_ColumnInit(const QString& steps);
    // The grid's number of rows, every one blank, and the sum grid cleared.
    void sbClearGrid(int rows);

    void resizeEvent(QResizeEvent* e) override;

private:
    enum class Stored { Failed, Missing, Found };
    // The stored row of the key, all of its columns joined, read on the screen's session.
    Stored fnReadRow(const QString& key, QString* row);
    // The write of a save or delete in one transaction, after the stored row is found again as
    // it was when the question was asked. False after the failure box.
    bool fnWrite(const QString& key, bool found, const QString& before, bool remove);
    void sbSave(bool ask);
    void sbNotSavedBox(const QString& why = {});
    void sbForm_Arrange();
    void sbLayout();

    QString table_;
    QString keyColumn_;
    GridNavHooks hooks_;
    db::DbSession* db_ = nullptr;
};
