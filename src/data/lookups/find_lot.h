#pragma once
// The lot search pop-up: runs the statement its opener gives it, lists the first column of the
// result, and hands back the lot number the user double-clicks or chooses with Enter.
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "data/binding/descriptors.h"

namespace db {
class DbSession;
}
class sSpread;

// The lot number chosen last in the pop-up.
inline QString gsFindValue;

class FIND_LOT : public QDialog {
    Q_OBJECT
public:
    explicit FIND_LOT(QWidget* parent = nullptr);
    ~FIND_LOT() override;

    // The statement that returns the candidate lots in its first column.
    QString Tag() const { return tag_; }
    void setTag(const QString& statement) { tag_ = statement; }

    // Runs the statement into the grid; false when it could not run.
    bool fnDataSSQuery();
    QVariant fnDataQuery(const QString& queryType);
    void Data_Query() {}
    void Data_Print() {}
    // Closes the pop-up (without a choice, unless one was made).
    void Data_Exit();

    // The lot chosen in this showing, none when it was closed without a choice.
    const std::optional<QString>& chosen() const { return chosen_; }
    sSpread* SS = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // Escape closes it without a choice, as its close box does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void choose(int col, int row);

    QString tag_;
    std::unique_ptr<db::DbSession> db_;
    std::vector<GridColumnInfo> columns_;
    std::optional<QString> chosen_;
    bool queried_ = false;
};

// Shows the pop-up modally over `statement`. The lot chosen (also left in gsFindValue), or none
// when the pop-up was closed without a choice or the statement could not run: the opener then
// leaves its lot field as it was.
std::optional<QString> fnFindLot(const QString& statement);

// The statement of the three production screens: the lots of a worksheet combination's yarn
// that match `lot`, for the customer, style, worksheet and combination on the screen's date.
QString fnLotSearchSql(const QString& comCode, const QString& poNo, const QString& wsSerl, const QString& nameNo,
                       const QString& date, const QString& lot);
