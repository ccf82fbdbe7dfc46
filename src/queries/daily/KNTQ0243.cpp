#include "queries/daily/KNTQ0243.h"

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "data/lookups/lookups.h"
#include "gridtools/navigator/nav_columns.h"
#include "queries/common/conditions.h"

namespace {

constexpr int kRowTop[] = {45, 450};

queries::NavQuerySettings dailySettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = 1305;
    s.unfoldedHeight = 1185;
    s.frameWidth = 11820;
    s.frameHeight = 840;
    s.columns = queries::fnDailyReportColumns(0, false);
    s.pageRows = 11;
    s.fillColumn = 4;
    // The graph's columns are the navigator screens' fixed ones, whatever the kind shown:
    // columns 2 to 5 against 12 to 14, first the second against the twelfth.
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 12;
    s.graphY2 = 14;
    s.graphDefault = QStringLiteral("[1]2,12");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_EXIT};
    s.dateBox = QStringLiteral("DATSTD_DATE");
    s.askAllData = false;
    s.askRequery = false;
    s.infoDayLine = false;
    // The day's box leads the pointer onto its button, as the no-rows notice and the reset's
    // question do.
    s.dateBoxLeadsPointer = true;
    s.sumCaption.clear();
    return s;
}

OptionButton* option(QWidget* frame, const QString& name, const char* caption, int left, int width)
{
    auto* o = new OptionButton(frame);
    o->setObjectName(name);
    o->setText(QString::fromUtf8(caption));
    controls::setTwips(o, left, 0, width, 300);
    return o;
}

} // namespace

KNTQ0243::KNTQ0243() : NavQueryFrame(QStringLiteral("KNTQ0243"), QStringLiteral("일일보고서 조회"), dailySettings())
{
    // Made in the tab order: the first row, then the customer.
    sbCaption("lTitle1", "기준일자", 0, kRowTop[0]);
    DATSTD_DATE = new dDate(fmeTOP_BACK);
    DATSTD_DATE->setObjectName(QStringLiteral("DATSTD_DATE"));
    controls::setTwips(DATSTD_DATE, 1245, kRowTop[0], 1500, 300);
    sbCaption("lTitle2", "조회구분", 2940, kRowTop[0]);
    CBOQRY_GUBN = fnCombo("CBOQRY_GUBN", 4185, kRowTop[0], 1800);

    auto* grouping = new QWidget(fmeTOP_BACK);
    grouping->setObjectName(QStringLiteral("SSPanel3"));
    controls::setTwips(grouping, 6180, kRowTop[0], 2400, 300);
    OPT[0] = option(grouping, QStringLiteral("OPT_0"), "거래처 별", 60, 1200);
    OPT[1] = option(grouping, QStringLiteral("OPT_1"), "품목별", 1290, 1050);
    OPT[1]->setValue(true);

    auto* progress = new QWidget(fmeTOP_BACK);
    progress->setObjectName(QStringLiteral("SSPanel1"));
    controls::setTwips(progress, 8760, kRowTop[0], 3000, 300);
    const char* const steps[] = {"진행", "완료", "전체"};
    for (int i = 0; i < 3; ++i) OPT_CHK[i] = option(progress, QStringLiteral("OPT_CHK_%1").arg(i), steps[i], 60 + i * 960, 930);
    OPT_CHK[0]->setValue(true);

    sbCaption("lTitle3", "거래처명", 0, kRowTop[1]);
    txtCust_NAME = fnText("txtCust_NAME", 1245, kRowTop[1], 2295, true);
    TxtCust_CODE = fnHidden("TxtCust_CODE");

    CBOQRY_GUBN->Click = [this] { fnTrapped([&] { CBOQRY_GUBN_Click(); }); };
}

void KNTQ0243::sbForm_ListInit()
{
    for (int k = 0; k < queries::kDailyReportKinds; ++k) CBOQRY_GUBN->AddItem(QString::fromUtf8(queries::fnDailyReportCaption(k)));
}

void KNTQ0243::sbLookup_Bind()
{
    // A sales customer no longer traded with is still taken by its full short name, for its past
    // days; the finder offers the traded ones only.
    NameLookup customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    customer.enterCondition = [] { return QStringLiteral("SELL_COM = 'Y' "); };
    customer.narrowCondition = [] { return QString::fromLatin1(queries::kCustomerCondition); };
    sbNameLookup(customer);
}

void KNTQ0243::Form_Load()
{
    NavQueryFrame::Form_Load();
    // The reset of the load asks nothing (the mode is "추가") and chooses "오더".
    Data_Insert();
}

void KNTQ0243::Data_Insert()
{
    defaulted_ = false;
    NavQueryFrame::Data_Insert();
    if (defaulted_) CBOQRY_GUBN->setListIndex(0);
}

void KNTQ0243::CBOQRY_GUBN_Click()
{
    // Passed over without a word, as the grid's set-up on resize.
    try {
        sbSetColumns(queries::fnDailyReportColumns(CBOQRY_GUBN->ListIndex(), OPT[0]->Value()), true);
    } catch (const std::exception&) {
    }
}

queries::DailyReportConditions KNTQ0243::fnConditions() const
{
    queries::DailyReportConditions c;
    c.kind = queries::fnDailyReportKind(CBOQRY_GUBN->ListIndex());
    c.day = DATSTD_DATE->Text().trimmed();
    c.progress = OPT_CHK[0]->Value() ? QStringLiteral("1") : OPT_CHK[1]->Value() ? QStringLiteral("2") : QStringLiteral("3");
    c.perCustomer = OPT[0]->Value();
    c.customer = TxtCust_CODE->Text().trimmed();
    return c;
}

QString KNTQ0243::fnStatement() const { return queries::fnDailyReportStatement(fnConditions()); }

void KNTQ0243::sbShowRecords(const std::vector<QStringList>& records)
{
    fpSpread& ss = *SSNav.SS;
    const int last = settings().lastColumn();
    for (const QStringList& r : records) {
        ss.setMaxRows(ss.MaxRows() + 1);
        const int row = ss.MaxRows();
        for (int k = 0; k < r.size() && k < last; ++k) ss.SetText(k + 1, row, r[k]);
        ss.setRowHeight(row, ss.MaxTextRowHeight(row));
    }
    // Column 1 is headed by the grouping these rows were asked for, whatever it was when the
    // columns were last built.
    const queries::DailyReportConditions c = fnConditions();
    sbSetColumns(queries::fnDailyReportColumns(c.kind, c.perCustomer), false);
}
