#include "queries/common/grouped_screen.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/column_widgets.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace queries {

namespace {

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace

GroupedScreen::GroupedScreen(const QString& name, const QString& caption, QueryFrameShape shape, int columns, int levels)
    : QueryFrame(name, caption, std::move(shape)), columns_(columns), levels_(std::clamp(levels, 1, kGroupedLevelCount))
{
    FROMDATE = conditionDate("FROMDATE");
    TODATE = conditionDate("TODATE");
    for (int i = 0; i < kGroupedLevelCount; ++i) {
        CBOGUBUN[i] = conditionCombo("CBOGUBUN", false);
        CBOGUBUN[i]->setObjectName(QStringLiteral("CBOGUBUN_%1").arg(i));
        CBOGUBUN1[i] = new ComboBox(xPanel2);
        CBOGUBUN1[i]->setObjectName(QStringLiteral("CBOGUBUN1_%1").arg(i));
        CBOGUBUN1[i]->hide();
        CBOGUBUN1[i]->Click = [this, i] { fnTrapped([this, i] { CBOGUBUN1_Click(i); }); };
    }
    // Each value list lies over the header cell of its level's column, whose title it shows.
    std::vector<std::pair<int, QWidget*>> lists;
    for (int i = 0; i < levels_; ++i) lists.emplace_back(i + 1, CBOGUBUN1[i]);
    sbSSKeepAtColumns(*SS, std::move(lists), true);
    CMD_EXCEL = new CommandButton(xPanel1);
    CMD_EXCEL->setObjectName(QStringLiteral("CMD_EXCEL"));
    CMD_EXCEL->setCaption(QStringLiteral("엑셀보내기"));
    CMD_EXCEL->Click = [this] { CMD_EXCEL_Click(); };

    SS->setMaxCols(columns_);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= columns_; ++c) sbSSColLock(*SS, c, std::nullopt);
}

void GroupedScreen::sbConditionRow(const QString& periodCaption, const std::vector<std::pair<QString, QWidget*>>& more)
{
    QWidget* top = xPanel1;
    auto* kinds = new SSPanel(top);
    kinds->setObjectName(QStringLiteral("SSPanel4"));
    const auto options = fnOptionRow(kinds, {{"OPTR_0", "본작업"}, {"OPTR_1", "샘플"}, {"OPTR_2", "전체"}}, 4);
    for (int i = 0; i < 3; ++i) OPTR[i] = options[i];
    OPTR[0]->setValue(true);

    // The conditions, whose boxes follow their captions closely, then the grouping lists on the
    // second row, each above the grid column it fills.
    auto* rows = new QVBoxLayout(top);
    rows->setContentsMargins(12, 6, 12, 6);
    auto* form = new QGridLayout;
    form->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(form);
    auto* levelRow = new QWidget(top);
    levelRow->setObjectName(QStringLiteral("levelRow"));
    std::vector<std::pair<int, QWidget*>> choosers;
    int high = 0;
    for (int i = 0; i < kGroupedLevelCount; ++i) {
        if (i >= levels_) {
            CBOGUBUN[i]->hide();
            continue;
        }
        CBOGUBUN[i]->setParent(levelRow);
        CBOGUBUN[i]->show();
        high = std::max(high, CBOGUBUN[i]->sizeHint().height());
        choosers.emplace_back(i + 1, CBOGUBUN[i]);
    }
    for (const auto& [col, chooser] : choosers) chooser->setGeometry(0, 0, chooser->width(), high);
    levelRow->setFixedHeight(high);
    rows->addWidget(levelRow);
    sbSSKeepAtColumns(*SS, std::move(choosers));
    controls::sbFormRow(form, 0, 0, periodCaption, fnPeriodBox(FROMDATE, TODATE));
    int pair = 1;
    for (const auto& [caption, box] : more) controls::sbFormRow(form, 0, pair++, caption, box);
    form->addWidget(kinds, 0, 2 * pair);
    form->addWidget(CMD_EXCEL, 0, 2 * pair + 1);
    form->setColumnStretch(2 * pair + 2, 1);

    // Tab goes along the conditions as they read, then to the grouping lists (made before the
    // screen's own boxes, which would otherwise come after them).
    std::vector<QWidget*> chain{FROMDATE, TODATE};
    for (const auto& [caption, box] : more) chain.push_back(box);
    chain.insert(chain.end(), OPTR.begin(), OPTR.end());
    chain.push_back(CMD_EXCEL);
    for (int i = 0; i < levels_; ++i) chain.push_back(CBOGUBUN[i]);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void GroupedScreen::sbCombo_Init()
{
    const bool vi = vietnameseCaptions();
    for (int i = 0; i < levels_; ++i) {
        CBOGUBUN[i]->Clear();
        for (const QString& caption : fnGroupedCaptions(catalogue(), i, vi, firstLevelCount())) CBOGUBUN[i]->AddItem(caption);
        CBOGUBUN[i]->setListIndex(0);
    }
}

void GroupedScreen::sbForm_Default()
{
    FROMDATE->setEnabled(true);
    FROMDATE->setText(today());
    TODATE->setText(today());
}

int GroupedScreen::fnScope() const
{
    for (int i = 0; i < 3; ++i)
        if (OPTR[i]->Value()) return i;
    return 2;
}

GroupedChoices GroupedScreen::fnChoices() const
{
    GroupedChoices c{};
    for (int i = 0; i < levels_; ++i) c[i] = CBOGUBUN[i]->ListIndex();
    return c;
}

std::vector<GroupedFilter> GroupedScreen::fnChosenValues() const
{
    std::vector<GroupedFilter> out;
    for (ComboBox* c : CBOGUBUN1)
        if (c->ListIndex() > 0) out.push_back({controls::Tag(c), c->Text()});
    return out;
}

void GroupedScreen::sbFillList(int level, const GroupedStatement& st, const QString& first, const QString& filter)
{
    ComboBox* c = CBOGUBUN1[level];
    sbCombo_Fill(*c, st.sql, st.params, first);
    controls::setTag(c, filter);
    c->setListIndex(0);
}

void GroupedScreen::sbFillListOnDemand(int level, const GroupedStatement& st, const QString& first, const QString& filter)
{
    ComboBox* c = CBOGUBUN1[level];
    c->Clear();
    c->AddItem(first);
    controls::setTag(c, filter);
    c->setListIndex(0);
    c->setFillOnDemand([c, st] {
        data::WaitCursor wait;
        db::DbSession s(data::fnSharedConnection());
        if (!s.OpenResult(st.sql, st.params)) return; // the caption alone, as a list that failed to read
        QStringList values;
        for (; !s.EOF(); s.MoveNext()) values << s.GData(0);
        s.MClose();
        c->addItems(values); // after the caption, which stays chosen
    });
}

void GroupedScreen::fnDataSSQuery()
{
    for (ComboBox* c : CBOGUBUN1) c->Clear();
    msMode = QStringLiteral("추가");
    // The hourglass over the whole program from the count to the filled grid; a box ends it
    // first.
    QueryWait wait(*this);
    const auto done = [this, &wait] {
        for (ComboBox* c : CBOGUBUN1) c->setVisible(c->ListCount() > 0);
        wait.end();
    };
    const GroupedStatement count = fnCountStatement();
    db::DbSession& db = *session();
    if (!db.OpenResult(count.sql, count.params)) {
        done();
        sbErrorBox(db.ErrorText());
        return;
    }
    const double rolls = db.EOF() ? 0 : db.GData(0).trimmed().toDouble();
    db.MClose();
    if (rolls <= 0) {
        SS->setMaxRows(0);
        SS->setMaxRows(1);
        done();
        platform::Dialogs::current().msgBox(QStringLiteral("조건에 맞는 데이터가 없습니다."), platform::MB_OK);
        return;
    }
    sbTakeConditions();
    const GroupedPieces pieces = fnGroupedLevels(catalogue(), fnChoices(), levels_);
    for (int level = 0; level < levels_; ++level)
        if (pieces.shown[level] > 0) sbLevelList(level, pieces.shown[level]);
    if (sbQueryFill(fnStatement(pieces, {}), wait)) {
        pieces_ = pieces;
        msMode = QStringLiteral("조회");
    }
    done();
}

void GroupedScreen::CBOGUBUN1_Click(int index)
{
    Q_UNUSED(index); // every list's choice counts
    if (msMode != QStringLiteral("조회")) return;
    QueryWait wait(*this);
    sbQueryFill(fnStatement(pieces_, fnChosenValues()), wait);
}

bool GroupedScreen::sbQueryFill(const GroupedStatement& st, QueryWait& wait)
{
    // The rows go from the result into the grid one at a time: no copy of a year of rolls' texts
    // is made and freed on the way.
    GroupedRowReader rows(fnReading());
    if (!rows.open(*session(), st)) {
        wait.end();
        sbErrorBox(session()->ErrorText());
        return false;
    }
    // Shown, not drawing, while it fills: drawn once at the end.
    SS->setReDraw(false);
    SS->setMaxRows(0);
    sbColumnTypes();
    SS->FillRows(1, -1, [&](std::vector<QString>& fields) {
        if (!rows.next(fields)) return false;
        fields.resize(std::size_t(columns_));
        return true;
    });
    const int last = SS->MaxRows();
    // Each group row takes the height of its highest text, as the old screens fitted them; the
    // total row keeps the grid's.
    for (int r = 1; r < last; ++r) SS->setRowHeight(r, SS->MaxTextRowHeight(r));
    sbSSCellColor(*SS, 0, last, 240, 240, 240);
    for (ComboBox* c : CBOGUBUN1) c->setVisible(c->ListCount() > 0);
    SS->setReDraw(true);
    return true;
}

void GroupedScreen::CMD_EXCEL_Click() { fnSSExportButton(*SS, fnExportShape()); }

} // namespace queries
