#include "settlement/closing/KNTI0706.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "settlement/statement_grid.h"

namespace {

const QColor kListed(255, 255, 191);

} // namespace

KNTI0706::KNTI0706() : Screen(QStringLiteral("KNTI0706"))
{
    setCaption(QStringLiteral("거래처별 정산 확정처리 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("SSPanel1"));
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(12, 8, 12, 8);
    auto* label = new SSPanel(top);
    label->setObjectName(QStringLiteral("lblMonth"));
    label->setCaption(QStringLiteral("정 산 월"));
    DATMONTH = new dDate(top);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    DATMONTH->setDateKind(QStringLiteral("m"));
    DATMONTH->setFixedWidth(100);
    row->addWidget(label);
    row->addWidget(DATMONTH);
    row->addStretch(1);

    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("SSPanel2"));
    auto* list = new QVBoxLayout(bottom);
    list->setContentsMargins(6, 12, 6, 12); // the list 180 twips narrower and 360 shorter than its panel
    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    list->addWidget(SS);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 12);
    whole->setSpacing(3);
    whole->addWidget(top);
    whole->addWidget(bottom, 1);
    resize(520, 600);

    SS->setMaxCols(kCols);
    SS->setColHeaderRows(1);
    const std::pair<const char*, double> heads[] = {{"COM_CODE", 0}, {"거래처명", 30}, {"GUBN", 0}, {"구분", 6}, {"구분2", 0}};
    for (int c = 1; c <= kCols; ++c) {
        SS->SetText(c, 0, QString::fromUtf8(heads[c - 1].first));
        if (heads[c - 1].second > 0) SS->setColWidth(c, heads[c - 1].second);
        sbSSColHidden(*SS, c, heads[c - 1].second == 0);
        if (c == kTick) sbSSCellCheckType(*SS, c);
        else sbSSColLockShade(*SS, c, kListed); // the tick is the only cell the user changes
    }
    DATMONTH->DateChanged = [this] { sbMonthChanged(); };
    // A changed tick carries the row's letter, so closing the screen asks before dropping it.
    SS->ButtonClicked = [this](int col, int row, int) {
        if (col != kTick || row < 1 || row > SS->MaxRows()) return;
        SS->SetText(0, row, SS->GetText(kTick, row) == SS->GetText(kLoaded, row) ? QString() : QStringLiteral("U"));
    };
}

void KNTI0706::Form_Load()
{
    NewSession();
    sbSS_ColumnInit();
    sbForm_Default();
}

void KNTI0706::sbSS_ColumnInit()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    mQueriedMonth.clear();
    sbMarkSaved();
}

void KNTI0706::sbForm_Default()
{
    mSettingMonth = true;
    DATMONTH->setText(data::fnDatabaseToday().toString(QStringLiteral("yyyy/MM")));
    mSettingMonth = false;
}

void KNTI0706::Data_Insert()
{
    // The reset drops the list: ticks changed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbSS_ColumnInit();
    sbForm_Default();
    fnForm_CheckAuth();
}

std::vector<settlement::ClosingRow> KNTI0706::fnRows() const
{
    std::vector<settlement::ClosingRow> rows;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        rows.push_back({SS->GetText(kCode, r), SS->GetText(kGubn, r), SS->GetText(kTick, r).toInt() == 1});
    }
    return rows;
}

void KNTI0706::sbMonthChanged()
{
    if (mSettingMonth || mQueriedMonth.isEmpty() || DATMONTH->Text().trimmed() == mQueriedMonth) return;
    // Ticks changed and not saved: the question every screen asks before dropping input, whose
    // Save writes them under the month they were listed for; staying puts that month back.
    if (!fnConfirmUnsaved()) {
        mSettingMonth = true;
        DATMONTH->setText(mQueriedMonth);
        mSettingMonth = false;
        return;
    }
    sbSS_ColumnInit();
}

bool KNTI0706::fnDataQuery(const QString&) { return fnDataSSQuery(); }

bool KNTI0706::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    const QString month = DATMONTH->Text().trimmed();
    if (month.isEmpty()) {
        dialogs.msgBox(QStringLiteral("조회일자를 입력하여 주십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
        return false;
    }
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral(" EXEC KNTQ0706 \r\n ") + fnSqlStr(month) + QStringLiteral(" \r\n"))) {
        // the list cannot be formed: the database's words, the screen kept for another try
        dialogs.msgBox(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return false;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int n = s.RecordCount();
    SS->setMaxRows(qMax(1, n));
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        const QString flag = s.GData(2);
        const QString tick = flag == QLatin1String("N") ? QStringLiteral("0") : QStringLiteral("1");
        SS->SetText(kCode, r, s.GData(0));
        SS->SetText(kName, r, s.GData(1));
        SS->SetText(kGubn, r, flag);
        SS->SetText(kLoaded, r, tick);
        SS->SetText(kTick, r, tick);
    }
    SS->setReDraw(true);
    mQueriedMonth = month;
    sbMarkSaved();
    return true;
}

void KNTI0706::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (mQueriedMonth.isEmpty()) {
        dialogs.msgBox(gsMsgSaved(), platform::MB_OK, {});
        return;
    }
    const std::vector<settlement::ClosingRow> rows = fnRows();
    QString error;
    bool refused = false;
    db::DbSession s(gobjConnHolder->Connection());
    if (!settlement::fnSaveMonthClosings(s, mQueriedMonth, rows, gsUserCode, &error, &refused)) {
        // the transaction is over (rolled back) before anything is shown; the failed write's words
        // come in a plain OK box, as the old screen showed them
        if (refused)
            dialogs.msgBox(error, platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        else
            dialogs.msgBox(QStringLiteral(" 저장중 에러가발생하여 실행하지 못했습니다. "), platform::MB_OK, QStringLiteral("저장실패"));
        return;
    }
    // what was saved is now the stored state: a second save writes nothing more
    for (int r = 1; r <= SS->MaxRows() && r <= int(rows.size()); ++r) {
        const settlement::ClosingRow& row = rows[std::size_t(r - 1)];
        if (!row.changed()) continue;
        SS->SetText(kGubn, r, row.ticked ? QStringLiteral("Y") : QStringLiteral("N"));
        SS->SetText(kLoaded, r, row.ticked ? QStringLiteral("1") : QStringLiteral("0"));
        SS->SetText(0, r, QString());
    }
    sbMarkSaved();
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, {});
}
