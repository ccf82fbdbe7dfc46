/*
 * Supplies the shared register frame with a monthly VAT table that stores the rate as a fraction
 * while the user types a whole percentage. Typing in TXTVat recalculates the hidden TXTVat_Rate,
 * and that box is the one bound to the table and saved. The list query turns the fraction back
 * into a percentage for display and also brings the fraction itself, which sbRowLoad puts into the
 * hidden box.
 */
#include "settlement/rates/KNTI0710.h"

#include <QLabel>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/number_text.h"
#include "data/database_clock.h"

namespace {

lTitle* caption(QWidget* parent, const QString& text, int left, int top)
{
    auto* t = new lTitle(parent);
    t->setCaption(text);
    controls::setTwips(t, left, top, 1215, 300);
    return t;
}

// The closing lines shared by the messages of the period check and the key check; each puts its
// own first line in front.
const QStringList kMonthFormat{QStringLiteral("확인하여 다시 입력하여 주십시오."), QString(),
                               QStringLiteral("※ 형식 : YYYY/MM (예:2000/01)")};

} // namespace

KNTI0710::KNTI0710() : RateRegisterFrame(QStringLiteral("KNTI0710"), QStringLiteral("VAT_RATE"), QStringLiteral("YYYYMM"))
{
    setCaption(QStringLiteral("부가세 관리 등록"));
    controls::resizeTwips(fmeTOP_BACK, 10680, 720);
    caption(fmeTOP_BACK, QStringLiteral("기준년월"), 0, 0);
    TXTYYYYMM = new dDate(fmeTOP_BACK);
    TXTYYYYMM->setObjectName(QStringLiteral("TXTYYYYMM"));
    // The month kind goes with the YYYY/MM key; the two period boxes get the same kind below.
    TXTYYYYMM->setDateKind(QStringLiteral("m"));
    controls::setTwips(TXTYYYYMM, 1260, 0, 1140, 300);
    caption(fmeTOP_BACK, QStringLiteral("부가세율"), 2790, 0);
    TXTVat = new cFloat(fmeTOP_BACK);
    TXTVat->setObjectName(QStringLiteral("TXTVat"));
    TXTVat->setMaskDecimalPlaces(0);
    TXTVat->setMaskDecimalFixed(true);
    TXTVat->setMaskShowThousandSep(true);
    // The fraction's column keeps two decimals below 10: at most 999 %.
    TXTVat->setMaxDigits(3);
    TXTVat->setText(QStringLiteral("0"));
    controls::setTwips(TXTVat, 4050, 0, 1110, 300);
    auto* percent = new QLabel(QStringLiteral("%"), fmeTOP_BACK);
    percent->setObjectName(QStringLiteral("Label2"));
    controls::setTwips(percent, 5250, 60, 300, 240);
    TXTVat_Rate = new cFloat(fmeTOP_BACK);
    TXTVat_Rate->setObjectName(QStringLiteral("TXTVat_Rate"));
    TXTVat_Rate->setMaskDecimalPlaces(2);
    TXTVat_Rate->setMaskDecimalFixed(true);
    TXTVat_Rate->setMaskShowThousandSep(true);
    // Filled by code alone, so it is read-only and hidden. It must still exist as a box, because
    // the field binding and the save read the fraction from it.
    TXTVat_Rate->setReadOnly(true);
    TXTVat_Rate->setText(QStringLiteral("0.00"));
    controls::setTwips(TXTVat_Rate, 6060, 0, 1320, 300);
    TXTVat_Rate->setVisible(false);
    caption(fmeTOP_BACK, QStringLiteral("비  고"), 0, 405);
    controls::setTwips(txtREMARK, 1260, 405, 9420, 300);
    txtREMARK->setMaxLength(100);

    // The percentage gives the fraction; nothing runs the other way.
    TXTVat->Change = [this] {
        // 10 typed gives 0.1 and the upper limit of 999 gives 9.99. Fifteen significant digits
        // keep the rounding noise of the binary product out of the text.
        fnTrapped([&] { TXTVat_Rate->setText(QString::number(TXTVat->Value() * 0.01, 'g', 15)); });
    };
    txtFM_DATE->setDateKind(QStringLiteral("m"));
    txtTO_DATE->setDateKind(QStringLiteral("m"));
    controls::resizeTwips(txtFM_DATE, 1200, 300);
    controls::setTwips(lblTilde, 2595, 330, 270, 300);
    controls::setTwips(txtTO_DATE, 2865, 330, 1230, 300);
}

// VAT_RATE is bound to the hidden fraction box, not to the percentage, which has no column of its
// own in the table.
void KNTI0710::sbForm_FieldInit()
{
    sbForm_AddField(mFields, TXTYYYYMM, QStringLiteral("YYYYMM"), FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, TXTVat_Rate, QStringLiteral("VAT_RATE"), 0, miFieldCnt);
    sbForm_AddField(mFields, txtREMARK, QStringLiteral("REMARK"), 0, miFieldCnt);
    // The percentage is what the user types: a change of it is unsaved input too.
    watchInput(TXTVat);
}

// Columns 2 to 4 follow the order of fnListColumns: percentage, fraction, remark. sbRowLoad reads
// them by these numbers.
void KNTI0710::sbDefineColumns()
{
    auto& n = SSNav;
    const int left = 0, right = 1, centre = 2, vCentre = 2, none = ss::MergeNone;
    sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, kNavKindStatic, centre, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 1, QStringLiteral("기준년월"), 10, kNavKindStatic, centre, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 2, QStringLiteral("부가세(%)"), 10, kNavKindNumber, right, vCentre, none, false, true, false, false);
    // The stored fraction rides along hidden, for the row load.
    sbSSNav_SetColumn(n, 3, QStringLiteral("부가세율"), 10, 132, right, vCentre, none, true, true, false, false);
    sbSSNav_SetColumn(n, 4, QStringLiteral("비고"), 50, kNavKindStatic, left, vCentre, none, false, true, false, false);
}

// Both ends of the period have to be valid months before the list is read.
bool KNTI0710::fnPeriodCheck()
{
    if (fnIsValidYearMonth(txtFM_DATE->Text().trimmed()) && fnIsValidYearMonth(txtTO_DATE->Text().trimmed()))
        return true;
    sbCheckBox(fnWorkText({"기준년월을 확인하십시오.", "Hãy kiểm tra năm tháng áp dụng."}),
               QStringList{QStringLiteral("조회기간이 입력되지 않았거나, 잘못 입력되었습니다.")} + kMonthFormat);
    return false;
}

// The percentage is worked out by the query, so a stored 0.1 shows as 10. The plain fraction is
// selected beside it for the hidden column.
QString KNTI0710::fnListColumns() const { return QStringLiteral("VAT_RATE * 100 AS VAT, VAT_RATE, REMARK"); }

void KNTI0710::sbRowLoad(int row)
{
    fpSpread& ss = *SSNav.SS;
    const auto value = [this, row](int col) { return fnCellValue(col, row); };
    TXTYYYYMM->setText(ss.GetText(1, row).trimmed());
    // Setting the percentage can run the Change handler, which works out the fraction anew from
    // the box's value.
    TXTVat->setText(value(2));
    // After the percentage, so that the stored fraction is what the box ends with.
    TXTVat_Rate->setText(value(3));
    txtREMARK->setText(ss.GetText(4, row).trimmed());
}

// Saving and deleting get the same check and the same message, so forDelete is not used.
bool KNTI0710::fnKeyCheck(bool forDelete)
{
    (void)forDelete;
    if (fnIsValidYearMonth(TXTYYYYMM->Text().trimmed())) return true;
    sbCheckBox(fnWorkText({"기준년월을 확인하십시오.", "Hãy kiểm tra năm tháng áp dụng."}),
               QStringList{fnWorkText({"기준년월이 입력되지 않았거나, 잘못 입력되었습니다.", "Năm tháng áp dụng chưa được nhập hoặc nhập sai."})} + kMonthFormat);
    return false;
}

QString KNTI0710::fnKeyText() const { return TXTYYYYMM->Text(); }

// Saves the fraction from the text of the hidden box, so 10 typed is written as a tenth. The key
// month is left out, as fnKeyText gives it.
std::vector<RateRegisterFrame::Written> KNTI0710::fnWrittenValues() const
{
    return {{QStringLiteral("VAT_RATE"), fnNumberValue(TXTVat_Rate->Text())},
            {QStringLiteral("REMARK"), txtREMARK->Text().toStdString()}};
}

// The month is on the X axis and the percentage in column 2 is the single Y column; the hidden
// fraction is not drawn.
void KNTI0710::sbGraphColumns(GridNavHooks& hooks) const
{
    hooks.graphDefault = QStringLiteral("[1]1,2");
    hooks.graphX1 = hooks.graphX2 = 1;
    hooks.graphY1 = hooks.graphY2 = 2;
}

// Starts from the database's day rather than the workstation's. On a day in March 2000 the key box
// shows 2000/03 and the period runs from 2000/01 to 2000/03.
void KNTI0710::sbScreenDefaults()
{
    const QDate today = data::fnDatabaseToday();
    TXTYYYYMM->setText(today.toString(QStringLiteral("yyyy/MM")));
    txtFM_DATE->setText(today.toString(QStringLiteral("yyyy")) + QStringLiteral("/01"));
    txtTO_DATE->setText(today.toString(QStringLiteral("yyyy/MM")));
}
