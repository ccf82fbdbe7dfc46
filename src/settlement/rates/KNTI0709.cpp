/*
 * Supplies the shared register frame with the boxes, grid columns, checks and values of a daily
 * exchange rate table. sbStartSteps reads the dong captions that sbForm_FieldInit and
 * sbDefineColumns then put on the boxes and the grid, so it has to run before them. The eight
 * rates keep one order throughout, in the field binding, the list query, the grid, the averages
 * and the saved values. While a list is read, sbRunningBegin, sbRunningAdd and sbRunningEnd build
 * the averages in mSums.
 */
#include "settlement/rates/KNTI0709.h"

#include <stdexcept>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include <QLabel>
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "db/db_session.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_columns.h"
#include "platform/dialogs.h"

namespace {

// Index k means the same rate here, in kRateDecimals and in mSums, and its grid column is k + 2:
// KRW is index 1, has six decimals and stands in column 3. Dong box i is index i + 2.
// fnListColumns spells out the same order and has to change along with this table.
const char* const kRateColumns[8] = {"USD", "KRW", "VND", "VND_1", "VND_2", "VND_3", "VND_4", "VND_5"};
// The decimals of the rates, as their boxes and grid columns show them.
constexpr int kRateDecimals[8] = {2, 6, 0, 0, 0, 0, 0, 0};
// The left edges of the dong boxes and of their captions.
constexpr int kVndLeft[6] = {1350, 3970, 6600, 9230, 11970, 14640};
// The captions and their boxes are placed from two tables with the same index, so a box that moves
// needs its caption moved too.
constexpr int kVndCaptionLeft[6] = {0, 2640, 5250, 7860, 10620, 13290};

lTitle* caption(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* t = new lTitle(parent);
    t->setCaption(text);
    controls::setTwips(t, left, top, width, 300);
    return t;
}

// The rate boxes differ just in name, decimals and place. Each starts at 0, and the parent widget
// owns it.
cFloat* rateBox(QWidget* parent, const QString& name, int decimals, int left, int top, int width)
{
    auto* b = new cFloat(parent);
    b->setObjectName(name);
    b->setMaskDecimalPlaces(decimals);
    b->setMaskDecimalFixed(true);
    b->setMaskShowThousandSep(true);
    // As many whole digits as the grid's number cells show.
    b->setMaxDigits(12);
    b->setText(QStringLiteral("0"));
    controls::setTwips(b, left, top, width, 300);
    return b;
}

} // namespace

// The frame is given the table and its key column. The remark and period boxes belong to the frame
// and are merely placed here, while the day and rate boxes are created here.
KNTI0709::KNTI0709() : RateRegisterFrame(QStringLiteral("KNTI0709"), QStringLiteral("EX_RATE"), QStringLiteral("STD_DATE"))
{
    setCaption(QStringLiteral("환율 관리 등록"));
    controls::resizeTwips(fmeTOP_BACK, 15900, 1320);
    caption(fmeTOP_BACK, QStringLiteral("기준일"), 0, 0, 1325);
    txtSTD_DATE = new dDate(fmeTOP_BACK);
    txtSTD_DATE->setObjectName(QStringLiteral("txtSTD_DATE"));
    // The day box is wider than its design (1290): here a calendar button shares it with the day.
    controls::setTwips(txtSTD_DATE, 1350, 0, 1500, 300);
    caption(fmeTOP_BACK, QStringLiteral("미달러"), 2865, 0, 1090);
    txtUSD = rateBox(fmeTOP_BACK, QStringLiteral("txtUSD"), 2, 3970, 0, 1200);
    caption(fmeTOP_BACK, QStringLiteral("한국원화"), 5250, 0, 1325);
    txtKRW = rateBox(fmeTOP_BACK, QStringLiteral("txtKRW"), 6, 6600, 0, 1260);
    // These captions stand only until sbForm_FieldInit replaces them with the ones read from the
    // database, blank ones included.
    const QStringList design{QStringLiteral("베트남동"), QStringLiteral("VND(해솔청구)"), QStringLiteral("VND(해솔입금)"),
                             QStringLiteral("베트남동"), QStringLiteral("베트남동"), QStringLiteral("베트남동")};
    for (int i = 0; i < 6; ++i) {
        TitVnd[std::size_t(i)] = caption(fmeTOP_BACK, design[i], kVndCaptionLeft[i], 480, i == 0 ? 1320 : 1325);
        TitVnd[std::size_t(i)]->setObjectName(QStringLiteral("TitVnd_%1").arg(i));
        txtVND[std::size_t(i)] = rateBox(fmeTOP_BACK, QStringLiteral("txtVND_%1").arg(i), 0, kVndLeft[i], 480, 1200);
    }
    caption(fmeTOP_BACK, QStringLiteral("비  고"), 0, 1005, 1325);
    controls::setTwips(txtREMARK, 1350, 1005, 14430, 300);
    txtREMARK->setMaxLength(100);
    // The period's day boxes, as wide as the day box above.
    controls::setTwips(txtFM_DATE, 1395, 330, 1500, 300);
    controls::setTwips(lblTilde, 2895, 330, 210, 300);
    controls::setTwips(txtTO_DATE, 3105, 330, 1500, 300);
}

void KNTI0709::sbStartSteps()
{
    // The caption of each dong column is the name of the code whose number is the column's
    // position in the table, asked in the order of the positions.
    captions = QStringList(6, QString());
    db::DbSession s(gobjConnHolder->Connection());
    // The outer join keeps a row for a dong column that has no code. If the third column had none,
    // the fourth caption would still land on the fourth box. The pairing with kRateColumns relies
    // on the table holding VND to VND_5 in that order.
    const QString sql = QStringLiteral(
        " SELECT B.CLASS_NAME FROM INFORMATION_SCHEMA.COLUMNS A \n"
        " LEFT OUTER JOIN TCF011 B ON B.UPMUGU_CODE = '30' AND B.BULRU_CODE = '45'  AND A.ORDINAL_POSITION = B.CLASS_CODE \n"
        " WHERE TABLE_NAME = 'EX_RATE' \n"
        " AND COLUMN_NAME LIKE 'VND%' \n"
        " ORDER BY A.ORDINAL_POSITION \n");
    if (!s.OpenResult(sql, 1, 3)) {
        platform::Dialogs::current().msgBox(fnWorkText({"베트남동 환율의 항목명을 읽지 못하였습니다. 항목명 없이 화면을 엽니다.\r\n",
                                                        "Không đọc được tên mục của tỷ giá đồng Việt Nam. Màn hình được mở "
                                                        "không có tên mục.\r\n"})
                                                + s.ErrorText(),
                                            platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    // Stops at six captions or at the end of the result, whichever comes first.
    for (int i = 0; i < 6 && !s.EOF(); ++i, s.MoveNext()) captions[i] = s.GData(0);
    s.MClose();
}

// Ties each box to its table column, with the day marked as the key. The dong boxes take their
// column names from kRateColumns, starting at index 2.
void KNTI0709::sbForm_FieldInit()
{
    sbForm_AddField(mFields, txtSTD_DATE, QStringLiteral("STD_DATE"), FLD_KEY, miFieldCnt);
    sbForm_AddField(mFields, txtUSD, QStringLiteral("USD"), 0, miFieldCnt);
    sbForm_AddField(mFields, txtKRW, QStringLiteral("KRW"), 0, miFieldCnt);
    for (int i = 0; i < 6; ++i)
        sbForm_AddField(mFields, txtVND[std::size_t(i)], QString::fromLatin1(kRateColumns[2 + i]), 0, miFieldCnt);
    sbForm_AddField(mFields, txtREMARK, QStringLiteral("REMARK"), 0, miFieldCnt);
    for (int i = 0; i < 6; ++i) TitVnd[std::size_t(i)]->setCaption(captions.value(i));
}

// Column 1 is the day, 2 to 9 are the rates and 10 is the remark. sbRowLoad and sbRunningEnd
// address the columns by these numbers, so a new column in between shifts them too.
void KNTI0709::sbDefineColumns()
{
    auto& n = SSNav;
    const int left = 0, right = 1, centre = 2, vCentre = 2, none = ss::MergeNone;
    sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, kNavKindStatic, centre, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 1, QStringLiteral("일자"), 10, kNavKindStatic, centre, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 2, QStringLiteral("미달러"), 10, 132, right, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 3, QStringLiteral("한국원화"), 10, 136, right, vCentre, none, false, true, false, false);
    for (int i = 0; i < 6; ++i)
        sbSSNav_SetColumn(n, 4 + i, captions.value(i), 10, kNavKindNumber, right, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 10, QStringLiteral("비고"), 50, kNavKindStatic, left, vCentre, none, false, true, false, false);
}

bool KNTI0709::fnPeriodCheck()
{
    if (fnIsValidDateRange(txtFM_DATE->Text().trimmed(), txtTO_DATE->Text().trimmed(), 0)) return true;
    sbCheckBox(QStringLiteral("조회일자를 확인하십시오."),
               {QStringLiteral("조회기간이 입력되지 않았거나, 잘못 입력되었습니다."),
                QStringLiteral("확인하여 다시 입력하여 주십시오."), QString(),
                QStringLiteral("※ 형식 : YYYY/MM/DD (예:2000/01/01)")});
    return false;
}

// The order matters: sbRunningAdd takes field k + 1 as the rate kRateColumns[k], with field 0 in
// front of these columns. The remark comes last and is not summed.
QString KNTI0709::fnListColumns() const { return QStringLiteral("USD, KRW, VND, VND_1, VND_2, VND_3, VND_4, VND_5, REMARK"); }

// Fresh sums for each list; otherwise the rows of the former one would count in the new averages.
void KNTI0709::sbRunningBegin() { mSums = {}; }

void KNTI0709::sbRunningAdd(const std::vector<QString>& fields)
{
    // A text that cannot be added raises an error instead of leaving the average short of a value.
    // The message names field 0, the rate and the text, as in KRW: "abc". A row with too few
    // fields makes at() throw as well.
    for (std::size_t k = 0; k < mSums.size(); ++k)
        if (!mSums[k].add(fields.at(k + 1)))
            throw std::runtime_error(QStringLiteral("%1 %2: \"%3\"")
                                         .arg(fields.at(0), QString::fromLatin1(kRateColumns[k]), fields.at(k + 1))
                                         .toStdString());
}

void KNTI0709::sbRunningEnd(int records)
{
    // Writes the averages into the sum row, each under its own rate. Two records with won rates of
    // 0.05 and 0.06 give 0.055 in column 3.
    for (std::size_t k = 0; k < mSums.size(); ++k)
        SSNav.SS_SUM->SetText(int(k) + 2, 1, mSums[k].average(records, kRateDecimals[k]));
}

// Copies the grid row back into the boxes. The grid takes the column first and the row second, and
// the rates go through fnCellValue while the day and the remark are plain trimmed text.
void KNTI0709::sbRowLoad(int row)
{
    fpSpread& ss = *SSNav.SS;
    const auto value = [this, row](int col) { return fnCellValue(col, row); };
    txtSTD_DATE->setText(ss.GetText(1, row).trimmed());
    txtUSD->setText(value(2));
    txtKRW->setText(value(3));
    for (int i = 0; i < 6; ++i) txtVND[std::size_t(i)]->setText(value(4 + i));
    txtREMARK->setText(ss.GetText(10, row).trimmed());
}

// The day is checked alike for saving and deleting; forDelete changes just the title of the
// message.
bool KNTI0709::fnKeyCheck(bool forDelete)
{
    if (fnIsValidDate(txtSTD_DATE->Text().trimmed())) return true;
    sbCheckBox(forDelete ? QStringLiteral("조회일자를 확인하십시오.") : QStringLiteral("일자를 확인하십시오."),
               {QStringLiteral("기준일이 입력되지 않았거나, 잘못 입력되었습니다."),
                QStringLiteral("확인하여 다시 입력하여 주십시오."), QString(),
                QStringLiteral("※ 형식 : YYYY/MM/DD (예:2000/01/01)")});
    return false;
}

QString KNTI0709::fnKeyText() const { return txtSTD_DATE->Text(); }

// Names each value by its table column. The day is absent, as fnKeyText gives it separately.
std::vector<RateRegisterFrame::Written> KNTI0709::fnWrittenValues() const
{
    std::vector<Written> out;
    out.push_back({QStringLiteral("USD"), txtUSD->Value()});
    // The won rate as its box shows it, all six decimals.
    out.push_back({QStringLiteral("KRW"), fnNumberValue(txtKRW->Text())});
    for (int i = 0; i < 6; ++i) out.push_back({QString::fromLatin1(kRateColumns[2 + i]), txtVND[std::size_t(i)]->Value()});
    out.push_back({QStringLiteral("REMARK"), txtREMARK->Text().toStdString()});
    return out;
}

// The day column is the X axis. The Y columns 2 and 5 are the dollar and VND_1, the dollar being
// the first rate in the grid.
void KNTI0709::sbGraphColumns(GridNavHooks& hooks) const
{
    hooks.graphDefault = QStringLiteral("[1]1,2");
    hooks.graphX1 = hooks.graphX2 = 1;
    hooks.graphY1 = 2;
    hooks.graphY2 = 5;
}
