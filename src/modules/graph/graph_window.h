#pragma once
// The graph window: two columns of a grid drawn as a line, bar or pie chart. One column gives the
// labels, the other the values; equal labels are summed into one point, subtotal rows ("...계")
// are left out, and each point's share of the total stands beside the chart in a side grid. The
// user pages through many points, turns a pie, reads values with a crosshair, recolours points,
// prints the chart and saves it as a JPEG file. There is one window; closing it only hides it,
// so its options stay for the next opening.
//
// The chart is Qt Charts. Its 3D view is drawn as the closest flat look: shaded bars and slices
// and a wide line band.
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class CheckBox;
class ComboBox;
class Label;
class NavButton;
class NavScrollBar;
class OptionButton;
class PictureBox;
class QFrame;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QPrinter;
class QTimer;
class Spread;
class fpSpread;
class xPanel;
class GraphView;

QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QPieSeries;
class QValueAxis;
QT_END_NAMESPACE

// Chart kinds by their chart-library class numbers.
inline constexpr int kGraphLine = 0;
inline constexpr int kGraphBar = 1;
inline constexpr int kGraphPie = 5;

class FrmSSGraph : public QWidget {
    Q_OBJECT
public:
    // The one graph window, made on first use and owned by the main window.
    static FrmSSGraph& instance();

    // Fills the window from the grid's columns and shows it. Empty axis texts take the columns'
    // headers; `sort` orders the points by label (not when the X text names a customer).
    void sbDisp_SS_Graph_Init(Spread* grid, int xCol, int yCol, const QString& title, const QString& xText,
                              const QString& yText, bool sort);
    // Empties the lists and hides the window.
    void sbSet_SSGraph_Close();

    // ---- the lists and totals ----
    QString msXText, msYText;
    QStringList masLabel;
    std::vector<double> madValue;
    std::vector<double> madRatio;
    std::vector<QColor> malColor;
    QColor mlLineColor;
    double mdTotal = 0, mdMax = 0, mdMin = 0, mdCount = 0;
    int miLabelLenMax = 0;
    // ---- kept between calls ----
    int miScrollLast = 0;
    QString msSaveDir;
    int mvCrossRow = 0;
    double mvCrossY = 0;

    // ---- operations ----
    int fnGraph_Kind() const;
    // True when the cell lies in no merged block (a span, or equal cells the column's merge mode
    // draws as one), or in the first row of its block.
    static bool fnSS_IsSpanAnchor(Spread& grid, int col, int row);
    // Exchange sort of the labels in text order ignoring case, the values following.
    static void fnGraph_SortPairs(QStringList& labels, std::vector<double>& values);
    void sbGraph_Clear();
    void sbGraph_Build(int kind);
    void sbGraph_FillPoints(int kind);
    void sbGraph_View3D(bool on);
    void sbGraph_ViewValue(bool on);
    void sbGraph_ValueStyle();
    void sbGraph_ValueFormat();
    void sbGraph_AutoOptions(bool on);
    void sbGraph_SetPageSize(int n);
    void sbGraph_ScrollRange(int kind, int n);
    void sbGraph_ScrollLabels();
    void sbGraph_ScrollTo(int position);
    void sbGraph_ScrollStep(int index);
    void sbGraph_CrossShow(bool on);
    void sbGraph_CrossText(const QString& pointText, const QString& yText);

    // ---- handlers ----
    void chkView3D_Click();
    void chkViewValue_Click();
    void cboValueType_Click();
    void cboValueRatio_Click();
    void chkViewAuto_Click();
    void chkViewCross_Click();
    void optType_Click(int index);
    void cmdSS_Reload_Click();
    void cmdScroll_MouseDown(int index, int button);
    void tmeScroll_Timer();
    void cmdScroll_MouseUp();
    void cmdScroll_Click(int index);
    void sclScroll_Change();
    // The pointer over the chart, in pixels of the chart view.
    void chtGraph_MouseMove(int x, int y);
    void chtGraph_Click();
    void SS_TXT_DblClick(int col, int row);
    void cmdPrint_Click();
    void cmdSaveJPG_Click();
    void cmdShowEdit_Click();
    void cmdCLOSE_KeyDown(int keyCode);

    // Prints the chart on `printer`, landscape with 15% margins (the print button uses the
    // default printer).
    void printChart(QPrinter& printer);
    // The page size (points shown at once), the point the page starts at (0-based) and the label
    // texts now on the chart, for the tests.
    int pageSize() const { return pageSize_; }
    QStringList valueLabelTexts() const;
    QChart* chart() const { return chart_; }
    // Slices or bars now drawn, with their colours.
    int shownPointCount() const;
    std::vector<QColor> shownPointColors() const;

    // ---- controls ----
    xPanel* xPanel1;
    xPanel* xPanel2;
    fpSpread* SS_TXT;
    PictureBox* picSS_SUM;
    std::array<Label*, 2> lblSS_SUM{};
    NavButton* cmdSS_Reload;
    GraphView* chtGraph;
    Label* lblRemPie;
    PictureBox* picOption;
    std::array<OptionButton*, 3> optType{};
    CheckBox* chkView3D;
    CheckBox* chkViewValue;
    ComboBox* cboValueType;
    ComboBox* cboValueRatio;
    CheckBox* chkViewCross;
    CheckBox* chkViewAuto;
    NavButton* cmdShowEdit;
    NavButton* cmdClose;
    PictureBox* picScroll;
    QFrame* fmeScroll;
    std::array<NavButton*, 10> cmdScroll{};
    NavScrollBar* sclScroll;
    std::array<Label*, 3> lblScroll{};
    NavButton* cmdPrint;
    NavButton* cmdSaveJPG;
    QTimer* tmeScroll;
    QFrame* fmeViewCross;
    std::array<Label*, 2> lblViewCross{};

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrmSSGraph(QWidget* owner);
    void buildSidePanel();
    void buildChartPanel();
    void buildOptionBar();
    void buildScrollPanel();
    void createAxes();
    void sbGraph_ComboInit();
    void Form_Resize();
    // Collecting, totals and the side grid of an opening.
    void collect(Spread& grid, int xCol, int yCol, bool sort);
    void fillSideGrid();
    void paintColourCell(int row, const QColor& colour);
    // The points of the page (line and bar) or the slices (pie), their labels and notes.
    void showPage();
    void placeValueLabels();
    QString valueLabel(int point, double seriesTotal) const;
    // Shows the pie's note (when there is one) under the chart and sizes the chart above it.
    void placePieNote();
    // Line and bar looks for the 3D switch.
    void styleLine();
    void placeStartLine();
    bool crossShowing() const;
    void sbAxisY_Range(double lo, double hi);

    QChart* chart_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QCategoryAxis* axisX_ = nullptr;
    QPieSeries* pie_ = nullptr;
    std::vector<QAbstractSeries*> pagedSeries_; // a line, or one area per bar of the page
    std::vector<QGraphicsSimpleTextItem*> valueLabels_;
    QGraphicsLineItem* lneX_ = nullptr;
    QGraphicsLineItem* lneY_ = nullptr;
    QGraphicsLineItem* lneStart_ = nullptr;
    // 0 drawn as a slice, 1 in the "기타" group, 2 left out (pie only).
    std::vector<int> pieClass_;
    int pageSize_ = 15;
    int builtKind_ = kGraphBar;
    int valueDecimals_ = 2;
    int valueType_ = 0;
    bool view3D_ = false;
    bool viewValue_ = false;
    QString pieNote_;
};
