// A window with every control of the library, laid out like one of the system's entry screens:
// the toolbar, a condition panel, a query grid with two header rows, spans, merged cells, locked
// and coloured columns and a totals row, and an entry grid with its row-state letters.
//
//   knt-controls-demo [--screenshot <file.png>]
//
// With --screenshot the window is drawn into the file once it is shown, and the program ends.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/controls.h"
#include "controls/grid/grid.h"

namespace {

// Builds one window from fixed sample data and runs it until it is closed or its picture has been
// saved. The window's constructor creates the controls from top to bottom and hands the two grids
// to builder functions, which set up columns and cell types and then write the rows. The query
// grid's balances and totals are worked out while it is filled, the totals from the cells already
// written. After construction only the query grid is still needed, since each resize fits its
// columns again.
const char* const kToolbarCaptions[] = {"조회", "찾기", "처음", "이전", "다음", "마지막",
                                        "추가", "저장", "삭제", "인쇄", "종료"};

// One sample row of the query grid. The texts are UTF-8 literals, decoded where they are written
// into cells; the balance is not stored but worked out as inKg - outKg.
struct ReceiptLine {
    const char* customer;
    const char* style;
    const char* yarn;
    const char* lot;
    int inBox;
    double inKg;
    int outBox;
    double outKg;
    const char* place;
};

// Lines of one customer, and of one style within it, stand next to each other, because the grid
// merges only neighbouring equal cells. The first HK-0077 line issues more than it received, 1250
// against 1300, to bring out the marking of a negative balance.
const ReceiptLine kLines[] = {
    {"대한섬유", "DS-2401", "면 30수 코마사", "L240105", 40, 1000.0, 12, 300.0, "A동 1블럭"},
    {"대한섬유", "DS-2401", "면 30수 코마사", "L240112", 24, 600.0, 24, 600.0, "A동 1블럭"},
    {"대한섬유", "DS-2401", "폴리 75D/72F", "P1187", 30, 750.5, 10, 250.0, "A동 2블럭"},
    {"대한섬유", "DS-2415", "레이온 40수", "R0931", 18, 450.0, 0, 0.0, "B동 1블럭"},
    {"한국니트", "HK-0077", "면 20수 카드사", "C20-771", 50, 1250.0, 52, 1300.0, "B동 3블럭"},
    {"한국니트", "HK-0077", "스판 40D", "S40-12", 8, 96.0, 2, 24.0, "C동 1블럭"},
    {"한국니트", "HK-0081", "나일론 70D", "N7002", 22, 550.0, 5, 125.0, "C동 2블럭"},
    {"미래텍스", "MR-1102", "모달 50수", "M5011", 12, 300.0, 12, 300.0, "A동 3블럭"},
};

// Numbering starts at 1 because column 0 is the row header. The order matters: loops and blocks
// run over ranges such as Customer to Remain, and the header spans expect each weight column right
// after its box column. ColCount equals the last column, 12, so a new last column must take over
// that role.
enum Col { Customer = 1, Style, Yarn, Lot, InBox, InKg, OutBox, OutKg, Remain, Checked, Place, Note, ColCount = Note };

// Most setters here act on the cell or column last chosen through Col and Row, so each selection
// has to stay directly ahead of the calls that depend on it.
void buildQueryGrid(fpSpread& grid)
{
    const int rows = int(std::size(kLines));
    // Drawing stays off until the whole grid is built and is switched on again near the end; an
    // early return in between would leave it off.
    grid.setReDraw(false);
    grid.setMaxCols(ColCount);
    // The eight sample lines take rows 1 to 8, and row 9 is kept for the totals.
    grid.setMaxRows(rows + 1);
    grid.setColHeaderRows(2);
    grid.setRowHeight(ss::SpreadHeader, 11);
    grid.setRowHeight(ss::SpreadHeader + 1, 11);

    struct Column {
        int col;
        const char* top;
        const char* bottom;
        double width;
    };
    // Equal top and bottom captions mean one heading over both header rows. Where they differ, the
    // top one names a group and the bottom one the column within it.
    const Column columns[] = {
        {Customer, "거래처", "거래처", 9},   {Style, "스타일", "스타일", 8},  {Yarn, "원사명", "원사명", 14},
        {Lot, "LOT NO", "LOT NO", 8},       {InBox, "입  고", "BOX", 5},     {InKg, "입  고", "중량(Kg)", 8},
        {OutBox, "출  고", "BOX", 5},        {OutKg, "출  고", "중량(Kg)", 8}, {Remain, "잔량(Kg)", "잔량(Kg)", 8},
        {Checked, "확인", "확인", 4},        {Place, "창고", "창고", 9},       {Note, "비고", "비고", 12},
    };
    grid.SetText(0, ss::SpreadHeader, "NO");
    grid.SetText(0, ss::SpreadHeader + 1, "NO");
    grid.setColWidth(0, 4);
    for (const Column& c : columns) {
        grid.SetText(c.col, ss::SpreadHeader, QString::fromUtf8(c.top));
        grid.SetText(c.col, ss::SpreadHeader + 1, QString::fromUtf8(c.bottom));
        grid.setColWidth(c.col, c.width);
        if (QString::fromUtf8(c.top) == QString::fromUtf8(c.bottom))
            grid.AddCellSpan(c.col, ss::SpreadHeader, 1, 2);
    }
    // A group caption covers its box and weight columns, two columns wide and one row high. Only
    // the text of the left cell shows, though both were given the same one.
    grid.AddCellSpan(InBox, ss::SpreadHeader, 2, 1);
    grid.AddCellSpan(OutBox, ss::SpreadHeader, 2, 1);

    for (int c : {InBox, OutBox})
        sbSSCellFloatType(grid, c, QString(), 6, 0);
    for (int c : {InKg, OutKg, Remain})
        sbSSCellFloatType(grid, c, QString(), 8, 1);
    sbSSCellCheckType(grid, Checked);
    sbSSCellComboType(grid, Place);
    grid.Col = Place;
    // Row -1 stands for the whole column, so every row gets the same list.
    grid.Row = -1;
    // Entries are separated by tabs. Each place used in kLines is among them, and a new place
    // there should be added here too.
    grid.setTypeComboBoxList("A동 1블럭\tA동 2블럭\tA동 3블럭\tB동 1블럭\tB동 3블럭\tC동 1블럭\tC동 2블럭\t");
    sbSSCellEditType(grid, Note, 40);
    sbSSBlockAlign(grid, Customer, Style, 0, 0); // centred, headers and every row
    grid.Col = Customer;
    grid.setColMerge(ss::MergeAlways);
    // The restricted merge joins equal styles only where the cells to their left are merged as
    // well, so a style never runs on across two customers.
    grid.Col = Style;
    grid.setColMerge(ss::MergeRestricted);

    for (int r = 0; r < rows; ++r) {
        const ReceiptLine& l = kLines[r];
        const int row = r + 1;
        grid.SetText(Customer, row, QString::fromUtf8(l.customer));
        grid.SetText(Style, row, QString::fromUtf8(l.style));
        grid.SetText(Yarn, row, QString::fromUtf8(l.yarn));
        grid.SetText(Lot, row, QString::fromUtf8(l.lot));
        grid.SetText(InBox, row, QString::number(l.inBox));
        grid.SetText(InKg, row, QString::number(l.inKg));
        grid.SetText(OutBox, row, QString::number(l.outBox));
        grid.SetText(OutKg, row, QString::number(l.outKg));
        grid.SetText(Remain, row, QString::number(l.inKg - l.outKg));
        // Ticks the first of every three lines: rows 1, 4 and 7.
        grid.SetText(Checked, row, r % 3 == 0 ? "1" : "0");
        grid.SetText(Place, row, QString::fromUtf8(l.place));
        // Of the sample lines only row 5 gets here: 1250 - 1300 = -50.
        if (l.inKg - l.outKg < 0) {
            grid.Col = Remain;
            grid.Row = row;
            grid.setForeColor(QColor(200, 0, 0));
            grid.SetText(Note, row, "출고 초과");
        }
    }
    // Locks columns 1 to 9, which leaves the check mark, the place and the note open for entry.
    for (int c = Customer; c <= Remain; ++c)
        sbSSColLockData(grid, c);
    grid.setMaxRows(rows + 1);
    sbSSCellLock(grid, Checked, 2); // a line already closed

    // the totals row
    const int total = rows + 1;
    // Indexed by column number, hence one element more than there are columns; index 0 and the
    // text columns stay unused.
    double sums[ColCount + 1] = {};
    // The sums are taken from the cells rather than from kLines, so they include the worked-out
    // balance. Stopping at the last data row keeps the totals row out of its own sum. Received
    // weight comes to 4996.5, issued to 2899 and the balance to 2097.5, which is their difference.
    for (int r = 1; r <= rows; ++r)
        for (int c : {InBox, InKg, OutBox, OutKg, Remain})
            sums[c] += fnSSGetValue(grid, c, r);
    // The label takes the four text columns up to Lot, so the first sum stands directly beside it.
    grid.AddCellSpan(Customer, total, 4, 1);
    grid.SetText(Customer, total, "합         계");
    grid.Col = Customer;
    grid.Row = total;
    grid.setTypeHAlign(ss::HAlignCenter);
    // QString::number keeps six significant digits, enough for sums like 4996.5; totals with more
    // digits would be rounded.
    for (int c : {InBox, InKg, OutBox, OutKg, Remain})
        grid.SetText(c, total, QString::number(sums[c]));
    grid.Col = 1;
    grid.Col2 = ColCount;
    grid.Row = total;
    grid.Row2 = total;
    // While BlockMode is on, the setters reach the whole range from Col, Row to Col2, Row2, here
    // the full totals row. It must be off again before single cells are chosen below.
    grid.BlockMode = true;
    grid.setBackColor(QColor(255, 228, 196));
    grid.setFontBold(true);
    grid.setLock(true);
    grid.BlockMode = false;
    grid.Col = Checked;
    grid.Row = total;
    // The totals row would otherwise show the check box and the combo box of its columns. Row
    // stays on the totals row for both changes.
    grid.setCellType(ss::CellTypeStaticText);
    grid.Col = Place;
    grid.setCellType(ss::CellTypeStaticText);
    grid.setTextTip(true);
    grid.setReDraw(true);
    grid.SetActiveCell(Note, 1);
}

// The row-state letters go into column 0, the row header, outside the five data columns. Row 1 has
// none and so shows an untouched row.
void buildEntryGrid(sSpread& grid)
{
    grid.setMaxCols(5);
    grid.setMaxRows(4);
    const char* headers[] = {"원사코드", "원사명", "BOX", "중량(Kg)", "입고일자"};
    const double widths[] = {9, 16, 6, 9, 10};
    for (int c = 1; c <= 5; ++c) {
        grid.SetText(c, 0, QString::fromUtf8(headers[c - 1]));
        grid.setColWidth(c, widths[c - 1]);
    }
    grid.setColWidth(0, 3);
    grid.sbSSCellLength(1, 10);
    grid.sbSSCellLength(2, 40);
    grid.sbSSCellFloat(3, 6, 0, QString());
    grid.sbSSCellFloat(4, 8, 1, QString());
    grid.sbSSCellDate(5);
    const char* data[][5] = {{"Y0101", "면 30수 코마사", "40", "1000", "2024/01/05"},
                             {"Y0102", "폴리 75D/72F", "30", "750.5", "2024/01/09"},
                             {"Y0233", "레이온 40수", "18", "450", "2024/01/15"},
                             {"", "", "", "", ""}};
    // Grid rows and columns count from 1 and the arrays from 0, hence the - 1. Row 4 starts out
    // blank and is filled further down as the newly added row.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            grid.SetText(c, r, QString::fromUtf8(data[r - 1][c - 1]));
    sbSSColLockData(grid, 1);
    grid.setMaxRows(4);
    grid.SetText(0, 2, "U");
    grid.SetText(0, 3, "D");
    grid.SetText(1, 4, "Y0301");
    grid.SetText(2, 4, "나일론 70D");
    grid.SetText(0, 4, "I");
}

// Puts a caption and an input side by side in one widget, so that a single grid cell can take
// both. The layout moves box under the new widget, which owns it from then on. The caption's fixed
// width lines up the inputs of one column, and the box takes the remaining width.
QWidget* field(QWidget* parent, const char* caption, QWidget* box)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* title = new lTitle(w);
    title->setCaption(QString::fromUtf8(caption));
    title->setFixedWidth(76);
    h->addWidget(title);
    h->addWidget(box, 1);
    return w;
}

// Child widgets belong to their Qt parents and are deleted with the window, so no destructor is
// needed.
class DemoWindow : public QWidget {
public:
    // Set in the constructor, before the event loop can run the delayed column fit that
    // dereferences it.
    fpSpread* query = nullptr;

    DemoWindow()
    {
        setWindowTitle(QString::fromUtf8("원사 입고 현황 - 컨트롤 견본"));
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(4, 4, 4, 4);
        outer->setSpacing(4);

        auto* toolbar = new xToolbar(this);
        // The toolbar's own button count ends the loop, so kToolbarCaptions must hold at least
        // that many entries; it has eleven.
        for (int i = 0; i < xToolbar::kButtonCount; ++i)
            toolbar->setButton(i, QString::fromUtf8(kToolbarCaptions[i]));
        toolbar->setBtnEnabled(3, false);
        toolbar->setBtnEnabled(4, false);
        outer->addWidget(toolbar);

        auto* title = new SSPanel(this);
        title->setCaption(QString::fromUtf8("원사 입고 현황 화면 입니다!"));
        outer->addWidget(title);

        // conditions
        auto* conditions = new xPanel(this);
        auto* grid = new QGridLayout(conditions);
        grid->setContentsMargins(6, 6, 6, 6);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(4);
        auto* customerCode = new cText(conditions);
        customerCode->setText("C0012");
        auto* customerName = new cText(conditions);
        customerName->setText(QString::fromUtf8("대한섬유"));
        customerName->setIsdicbtn(true);
        controls::setBackColor(customerName, controls::kDisplayColor);
        auto* from = new dDate(conditions);
        from->setText("2024/01/01");
        auto* to = new dDate(conditions);
        to->setText("2024/01/31");
        auto* weight = new cFloat(conditions);
        weight->setMaskDecimalPlaces(1);
        weight->setMaskShowThousandSep(true);
        weight->setValue(1234.5);
        auto* place = new ComboBox(conditions);
        for (const char* p : {"전체", "A동", "B동", "C동"})
            place->AddItem(QString::fromUtf8(p));
        place->setListIndex(1);
        auto* bizNo = new MaskEdBox(conditions);
        // The mask has 3 + 2 + 5 = 10 places and the text brings ten digits without dashes, to be
        // read as 123-45-67890.
        bizNo->setMask("###-##-#####");
        bizNo->setText("1234567890");
        auto* sample = new CheckBox(conditions);
        sample->setCaption(QString::fromUtf8("샘플 포함"));
        sample->setValue(1);
        auto* kindFrame = new Frame(conditions);
        kindFrame->setCaption(QString::fromUtf8("구분"));
        auto* kindLayout = new QHBoxLayout(kindFrame);
        kindLayout->setContentsMargins(6, 2, 6, 2);
        auto* inOpt = new OptionButton(kindFrame);
        inOpt->setCaption(QString::fromUtf8("입고"));
        inOpt->setValue(true);
        auto* outOpt = new OptionButton(kindFrame);
        outOpt->setCaption(QString::fromUtf8("반품"));
        kindLayout->addWidget(inOpt);
        kindLayout->addWidget(outOpt);
        auto* find = new btnButton(conditions);
        find->setCaption(QString::fromUtf8("찾   기"));

        grid->addWidget(field(conditions, "거래처", customerCode), 0, 0);
        grid->addWidget(customerName, 0, 1);
        grid->addWidget(field(conditions, "입고일자", from), 0, 2);
        grid->addWidget(to, 0, 3);
        grid->addWidget(field(conditions, "중량(Kg)", weight), 0, 4);
        grid->addWidget(field(conditions, "창고", place), 1, 0);
        grid->addWidget(field(conditions, "사업자번호", bizNo), 1, 1);
        grid->addWidget(sample, 1, 2);
        // The frame takes both rows of the sixth column.
        grid->addWidget(kindFrame, 0, 5, 2, 1);
        grid->addWidget(find, 1, 4);
        outer->addWidget(conditions);

        // the query grid and, beside it, the warehouse tree
        auto* middle = new QSplitter(Qt::Horizontal, this);
        query = new fpSpread(middle);
        buildQueryGrid(*query);
        auto* tree = new TreeView(middle);
        tree->setHeaderLabel(QString::fromUtf8("창고 / 블럭"));
        // The arguments are the parent's key, the node's own key and its text; an empty parent
        // makes a root. A parent is added ahead of its blocks, which refer to it by key.
        tree->AddNode("", "A", QString::fromUtf8("A동 원사창고"));
        tree->AddNode("A", "A1", QString::fromUtf8("1블럭"));
        tree->AddNode("A", "A2", QString::fromUtf8("2블럭"));
        tree->AddNode("", "B", QString::fromUtf8("B동 원사창고"));
        tree->AddNode("B", "B1", QString::fromUtf8("1블럭"));
        tree->AddNode("", "C", QString::fromUtf8("C동 부자재"));
        tree->SelectNode("A1");
        middle->addWidget(query);
        middle->addWidget(tree);
        // Stretch factors address panes by position, so both widgets must be in the splitter
        // first: 0 is the grid, 1 the tree.
        middle->setStretchFactor(0, 5);
        middle->setStretchFactor(1, 1);
        outer->addWidget(middle, 3);

        // the entry grid with its row toolbar, and a tab with a memo
        auto* lower = new QSplitter(Qt::Horizontal, this);
        auto* entry = new sSpread(lower);
        buildEntryGrid(*entry);
        auto* tabs = new SSTab(lower);
        // The tabs must exist before their captions are set and page(0) is used as a parent.
        tabs->setTabs(2);
        tabs->setTabCaption(0, QString::fromUtf8("비고"));
        tabs->setTabCaption(1, QString::fromUtf8("진행"));
        auto* memo = new RichTextBox(tabs->page(0));
        memo->setText(QString::fromUtf8("LOT L240112 는 전량 출고되었습니다.\n잔량 확인 후 마감 바랍니다."));
        auto* memoLayout = new QVBoxLayout(tabs->page(0));
        memoLayout->setContentsMargins(2, 2, 2, 2);
        memoLayout->addWidget(memo);
        lower->addWidget(entry);
        lower->addWidget(tabs);
        lower->setStretchFactor(0, 3);
        lower->setStretchFactor(1, 2);
        outer->addWidget(lower, 2);

        auto* status = new QHBoxLayout();
        auto* label = new Label(this);
        // The count is part of the text and not taken from kLines, so it has to be changed by hand
        // when sample lines are added or removed.
        label->setCaption(QString::fromUtf8("조회 건수 : 8 건"));
        auto* progress = new ProgressBar(this);
        progress->setValue(75);
        status->addWidget(label, 1);
        status->addWidget(progress);
        outer->addLayout(status);
    }

protected:
    // as the query screens do: the columns fill the grid's width after every resize
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        // The zero timer puts the fit off until control is back in the event loop, when the grid
        // has its new width. With the window as context, a pending fit is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { sbSSFitColWidth(*query); });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Comes before the window is built, so its controls are created with this font in place.
    controls::installDefaultFont(app);
    QString shot;
    const QStringList args = app.arguments();
    // When no file name follows the option, shot stays empty and the window simply remains open.
    if (const qsizetype i = args.indexOf("--screenshot"); i >= 0 && i + 1 < args.size())
        shot = args[i + 1];

    // Declared after app, so it is destroyed before it, as Qt requires of widgets.
    DemoWindow window;
    window.resize(1260, 860);
    window.show();
    if (!shot.isEmpty()) {
        // The delay leaves the event loop time to show the window and run the delayed column fit
        // before the picture is taken. A failed save ends the program with 1.
        QTimer::singleShot(800, &window, [&window, shot] {
            const bool saved = window.grab().save(shot);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
