/*
 * Fills a Qt item model with rows, shows it through a filter proxy in a table, and turns the row
 * taken back into an index in the rows last set. Over given rows, each change of the search text
 * re-filters the proxy; over a source, the proxy's filter stays empty and a timer reads a new page
 * instead. Both constructors call build first and end with a first row current, if there is one. A
 * thread-local setting, changed by scopes, holds the search box input that currentFinderInput
 * reports.
 */
#include "platform/finder_dialog.h"
#include "platform/input_method.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace platform {

namespace {
thread_local FinderInput finderInput = FinderInput::Native;
} // namespace

// The exchange stores the old setting and puts the new one in place in one step. Scopes must end
// in reverse order: Latin inside Digits gives back Digits, then what stood before.
FinderInputScope::FinderInputScope(FinderInput input) : previous_(std::exchange(finderInput, input)) {}

FinderInputScope::~FinderInputScope() { finderInput = previous_; }

FinderInput currentFinderInput() { return finderInput; }

FinderDialog::FinderDialog(const QString& title, const QList<FinderColumn>& columns,
                           const QList<QStringList>& rows, const QString& search, QWidget* parent)
    : QDialog(parent),
      model_(new QStandardItemModel(this)),
      filter_(new QSortFilterProxyModel(this)),
      search_(new QLineEdit(this)),
      table_(new QTableView(this))
{
    // build comes first because setRows takes the column count and the alignments from it.
    build(title, columns);
    setRows(rows);
    connect(search_, &QLineEdit::textChanged, this, &FinderDialog::applySearch);
    search_->setText(search);
    // Called directly as well, because setting an empty text in an empty box emits no textChanged,
    // and no row would become current.
    applySearch(search);
}

FinderDialog::FinderDialog(const QString& title, const QList<FinderColumn>& columns, FinderSource source,
                           const QString& search, QWidget* parent)
    : QDialog(parent),
      model_(new QStandardItemModel(this)),
      filter_(new QSortFilterProxyModel(this)),
      search_(new QLineEdit(this)),
      table_(new QTableView(this)),
      source_(std::move(source)),
      reread_(new QTimer(this))
{
    build(title, columns);
    reread_->setSingleShot(true);
    reread_->setInterval(250);
    connect(reread_, &QTimer::timeout, this, &FinderDialog::readPage);
    // The text is set before textChanged is connected, so the starting search is read once, at
    // once, and does not start the timer too.
    search_->setText(search);
    readPage();
    // Each change starts the 250 ms over, so "abc" typed quickly costs one read, not three.
    connect(search_, &QLineEdit::textChanged, reread_, qOverload<>(&QTimer::start));
}

void FinderDialog::build(const QString& title, const QList<FinderColumn>& columns)
{
    setWindowTitle(title);
    // The columns must exist before their captions: the model refuses header data for a column it
    // does not have.
    model_->setColumnCount(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        model_->setHeaderData(c, Qt::Horizontal, columns[c].caption);
        alignments_ << columns[c].alignment;
    }

    filter_->setSourceModel(model_);
    // -1 matches the search against all columns.
    filter_->setFilterKeyColumn(-1);
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    const int charWidth = fontMetrics().averageCharWidth();
    int totalWidth = 0;
    for (int c = 0; c < columns.size(); ++c) {
        // Average characters become pixels, with 12 added to each column: width 10 at 7 pixels a
        // character gives 82. A width below 2 counts as 2.
        const int w = std::max(columns[c].width, 2) * charWidth + 12;
        table_->setColumnWidth(c, w);
        totalWidth += w;
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("선택"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    auto* searchLabel = new QLabel(QStringLiteral("찾을 내용"), this);
    searchLabel->setBuddy(search_);
    layout->addWidget(searchLabel);
    layout->addWidget(search_);
    layout->addWidget(table_, 1);
    more_ = new QLabel(this);
    more_->hide();
    layout->addWidget(more_);
    layout->addWidget(buttons);
    resize(std::clamp(totalWidth + 60, 320, 1000), 420);

    connect(buttons, &QDialogButtonBox::accepted, this, &FinderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FinderDialog::reject);
    connect(table_, &QTableView::doubleClicked, this, &FinderDialog::accept);
    search_->installEventFilter(this);
    search_->setFocus();
}

void FinderDialog::setRows(const QList<QStringList>& rows)
{
    // Removing the rows keeps the columns and captions, which clear() would drop.
    model_->removeRows(0, model_->rowCount());
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        for (int c = 0; c < model_->columnCount(); ++c) {
            // A row shorter than the columns gets empty cells; texts past the last column are left
            // out.
            auto* item = new QStandardItem(row.value(c));
            item->setEditable(false);
            item->setTextAlignment(alignments_.value(c, Qt::AlignLeft | Qt::AlignVCenter));
            items << item;
        }
        model_->appendRow(items);
    }
}

void FinderDialog::readPage()
{
    // One row more than shown is read: the note says the table was cut only when it was.
    QList<QStringList> rows = source_(search_->text().trimmed(), kFinderPageRows);
    // 501 rows read means cut, and 500 are kept; exactly 500 stand without the note.
    const bool cut = rows.size() > kFinderShownRows;
    if (cut) rows.resize(kFinderShownRows);
    setRows(rows);
    // A hidden label is still read out (a screen reader, the accessibility bus): the note holds
    // its words only while it stands.
    more_->setText(cut ? messageBoxWords().finderFirstRows.arg(kFinderShownRows) : QString());
    more_->setVisible(cut);
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(filter_->index(0, 0));
}

void FinderDialog::applySearch(const QString& text)
{
    // A fixed string takes characters such as '.' and '*' as typed, not as a pattern. An empty
    // text matches each row.
    filter_->setFilterFixedString(text.trimmed());
    // Keep a row current so that Enter right after typing takes the first match.
    if (filter_->rowCount() > 0)
        table_->setCurrentIndex(filter_->index(0, 0));
}

void FinderDialog::setSearchInput(FinderInput input)
{
    // The search box holds the dialog's own setting, so that the window the finder opened over
    // keeps its own.
    setAlphanumericInput(search_, input != FinderInput::Native);
    search_->setInputMethodHints(input == FinderInput::Latin    ? Qt::ImhPreferLatin | Qt::ImhNoPredictiveText
                                 : input == FinderInput::Digits ? Qt::ImhPreferNumbers
                                                                : Qt::ImhNone);
}

void FinderDialog::accept()
{
    // Enter typed before the rows were read again takes the first row of the search as typed.
    if (reread_ && reread_->isActive()) {
        // If this read finds nothing, no row is current and the dialog stays open below.
        reread_->stop();
        readPage();
    }
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return;
    // The table counts filtered rows, the caller its own: when the filter leaves rows 2 and 4,
    // taking the second one gives 4.
    chosen_ = filter_->mapToSource(current).row();
    QDialog::accept();
}

bool FinderDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The keys that move by row or page go to the table while the focus stays in the search box.
    // Returning true keeps the box from handling them too; other keys, Home and End among them,
    // remain the box's.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(table_, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace platform
