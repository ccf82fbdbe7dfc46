#pragma once
#include "platform/dialogs.h"
#include "platform/finder_input.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTimer;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace platform {

// The finder pop-up: a search box over a table of rows. Typing narrows the rows to those with the
// text in any column; the arrow keys move in the table from the search box; Enter, the choose
// button or a double click takes the current row, Esc closes without a choice.
class FinderDialog : public QDialog {
    Q_OBJECT
public:
    FinderDialog(const QString& title, const QList<FinderColumn>& columns, const QList<QStringList>& rows,
                 const QString& search = {}, QWidget* parent = nullptr);
    // Over a source that filters in the database: the rows are read again shortly after the
    // search text changes, and only the page read is shown.
    FinderDialog(const QString& title, const QList<FinderColumn>& columns, FinderSource source,
                 const QString& search = {}, QWidget* parent = nullptr);

    // The index in the given rows of the row taken; nullopt until one is taken.
    std::optional<int> chosenRow() const { return chosen_; }

    QLineEdit* searchBox() const { return search_; }
    // How the search box takes the keys typed into it (Native until set).
    void setSearchInput(FinderInput input);
    QTableView* table() const { return table_; }

    // Takes the current row; without one (nothing matches the search) the dialog stays open.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(const QString& title, const QList<FinderColumn>& columns);
    void setRows(const QList<QStringList>& rows);
    void applySearch(const QString& text);
    void readPage();

    QList<Qt::Alignment> alignments_;
    QStandardItemModel* model_;
    QSortFilterProxyModel* filter_;
    QLineEdit* search_;
    QTableView* table_;
    std::optional<int> chosen_;

    FinderSource source_;
    QTimer* reread_ = nullptr;
    QLabel* more_ = nullptr;
};

} // namespace platform
