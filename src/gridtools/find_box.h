#pragma once
// The find box: searches the cells of one grid for a text, row by row from the active cell with
// wrap-around, and makes the cell it finds the grid's active cell. It is modeless and stays open
// beside the screen while the user moves from hit to hit; its list keeps the texts searched.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>

#include "controls/grid/spread.h"

class CheckBox;
class ComboBox;
class Label;
class NavButton;
class QTimer;
class QToolButton;
class TextBox;

class FrmSSFind : public QDialog {
    Q_OBJECT
public:
    // The one find box, made on first use and owned by the main window.
    static FrmSSFind& instance();

    // Opens the box for the grid, or closes it when it is already shown.
    void sbSet_SSFind_Init(Spread* grid);
    // Hides the box and lets go of the grid and its column titles.
    void sbSet_SSFind_Close();
    // Takes the grid's active cell as the current cell and its text as the search text.
    void sbSSFind_TakeCell();
    // Makes the cell the grid's active cell and shows it in the box.
    void sbSSFind_ShowCell(int col, int row);
    // Finds the next cell holding the search text; a box tells when there is none.
    void sbSSFind_Next();

    Spread* grid() const { return grid_; }
    const QStringList& columnTitles() const { return titles_; }

    std::array<Label*, 2> lblSSFind{}; // column title and row of the current cell
    TextBox* txtSSFind;                // text of the current cell
    ComboBox* cboSSFind;               // search text and history
    std::array<CheckBox*, 2> chkSSFind{}; // whole text only; current column only
    QToolButton* cmdSSFind;            // takes the grid's active cell again
    NavButton* cmdNEXT;                // find; repeats while held
    NavButton* cmdCLOSE;
    QTimer* timNEXT;

protected:
    // Esc does nothing here: the box is shut by its close button, as the old box was, and a clerk
    // backing out of the search text keeps the box where he moves from hit to hit.
    void keyPressEvent(QKeyEvent* e) override;
    // The window's own close shuts the box as its close button does, letting go of the grid.
    void reject() override;

private:
    explicit FrmSSFind(QWidget* owner);
    void stopRepeat();
    // The first shown hit in the given columns of rows (start, end], or (0, 0).
    std::pair<int, int> searchColumns(int firstCol, int lastCol, int start, int end, const QString& text,
                                      int flags) const;

    QPointer<Spread> grid_;
    QMetaObject::Connection gridGone_;
    QStringList titles_; // by column, from 1
};
