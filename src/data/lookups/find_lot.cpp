#include "data/lookups/find_lot.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

FIND_LOT::FIND_LOT(QWidget* parent)
    : QDialog(parent), db_(std::make_unique<db::DbSession>(data::fnSharedConnection()))
{
    // The clerk's words, not the form's name.
    setWindowTitle(fnWorkText({"LOT 찾기", "Tìm LOT"}));
    // The list stands on its panel, as on the old pop-up.
    auto* panel = new xPanel(this);
    panel->setObjectName(QStringLiteral("xPanel2"));
    SS = new sSpread(panel);
    SS->setToolBarVisible(false);
    SS->setOperationMode(ss::OpModeReadOnly);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(4, 4, 4, 4);
    inner->addWidget(SS);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    resize(260, 360);

    int counter = 0;
    sbSS_AddColumn(columns_, *SS, QStringLiteral("LOT_NO"), QStringLiteral("LOT_NO"), QStringLiteral("C"), QString(),
                   50, 30, 0, FLD_DISPLAY, counter);
    SS->setMaxCols(counter);
    SS->setMaxRows(1);
    sbSSClear(*SS, 0, 1);
    // Wide enough for its one column: a narrower window cut the header and scrolled the lots sideways.
    const int columns = controls::colUnitsToPixels(SS->ColWidth(0)) + controls::colUnitsToPixels(SS->ColWidth(1));
    resize(std::max(width(), columns + 68), height());

    // A double click on the header names no lot, and one on a row's number means that row's lot:
    // the header's caption or the row's empty state cell written into the opener's lot field would
    // be a lot no box carries.
    SS->DblClick = [this](int, int row) {
        if (row >= 1 && row <= SS->MaxRows()) choose(1, row);
    };
    SS->KeyDown = [this](int& keyCode, int) {
        if (keyCode == vbKeyReturn)
            choose(SS->ActiveCol(), SS->ActiveRow());
    };
}

FIND_LOT::~FIND_LOT() = default;

bool FIND_LOT::fnDataSSQuery()
{
    queried_ = true;
    // A search that cannot run is told: closed without a word, the pop-up reads as no lot found.
    if (!db_->OpenResult(tag_, 1, 3)) {
        sbMousePointer_Default();
        sbErrorBox(db_->ErrorText());
        return false;
    }
    if (db_->EOF())
        sbSSClear(*SS, 1, 1);
    else
        sbSS_FillFromResult(*db_, *SS, columns_);
    db_->MClose();
    return true;
}

QVariant FIND_LOT::fnDataQuery(const QString&)
{
    fnDataSSQuery();
    return {};
}

void FIND_LOT::Data_Exit()
{
    db_.reset();
    done(chosen_ ? QDialog::Accepted : QDialog::Rejected);
}

void FIND_LOT::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The opener runs the query before showing; a pop-up shown by other means queries here.
    if (!queried_ && !fnDataSSQuery())
        Data_Exit();
}

void FIND_LOT::keyPressEvent(QKeyEvent* e)
{
    // Esc closes without a choice, as the window's own close does: the opener's lot stays.
    if (e->key() == Qt::Key_Escape) {
        Data_Exit();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FIND_LOT::choose(int col, int row)
{
    gsFindValue.clear();
    SS->BlockMode = false;
    SS->Col = col;
    SS->Row = row;
    gsFindValue = SS->Text();
    chosen_ = gsFindValue;
    Data_Exit();
}

std::optional<QString> fnFindLot(const QString& statement)
{
    FIND_LOT popup;
    popup.setTag(statement);
    if (!popup.fnDataSSQuery())
        return std::nullopt;
    platform::Dialogs::current().exec(popup);
    return popup.chosen();
}

QString fnLotSearchSql(const QString& comCode, const QString& poNo, const QString& wsSerl, const QString& nameNo,
                       const QString& date, const QString& lot)
{
    bool numeric = false;
    nameNo.trimmed().toInt(&numeric);
    return QStringLiteral(" EXEC CHK_LOT_NO_IPHA_MULTI_1 ") + fnSqlStr(comCode) + QStringLiteral(", ")
        + fnSqlStr(poNo) + QStringLiteral(", ") + fnSqlStr(wsSerl) + QStringLiteral(",  ")
        + (numeric ? nameNo.trimmed() : QStringLiteral("0")) + QStringLiteral(", ") + fnSqlStr(date)
        + QStringLiteral(", ") + fnSqlStr(lot.trimmed()) + QLatin1Char(' ');
}
