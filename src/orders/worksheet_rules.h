#pragma once
// Rules of the worksheets that several screens share: the combination share check, the worksheet
// name and its next serial, the weight per square metre and the needle count of a worksheet.
#include <optional>
#include <QLocale>
#include <QString>

class Spread;
namespace db {
class DbSession;
}

namespace orders {

// The band a combination's shares must total: 99.999 to 100.001, both inclusive.
bool fnComboTotalInBand(double total);

// The layout of the worksheet grid the check reads: combinations from this column on, the first
// yarn row, and the totals in the last row.
inline constexpr int kFirstComboCol = 6;
inline constexpr int kFirstYarnRow = 3;

// What the checks of a combination grid (a worksheet's, a sample's) say, in the work language:
// "2번째 콤보 열" for the second combination column, the title of their refusals, a combination
// without its name, and a cell whose value is no share or loss rate.
QString fnComboColumnText(int nth);
QString fnComboErrorTitle();
QString fnComboNameMissingText(const QString& column);
QString fnComboCellWrongText(int row, int col, const QString& typed);

} // namespace orders

// The totals row (the last) of a combination grid, each total in red while its combination has a
// share and does not make 100 (under as over), in black otherwise: while typing, the clerk sees
// which combination is not yet whole before the save refuses it.
void sbComboTotals_Mark(Spread& ss, int firstComboCol, int firstYarnRow);

// Every combination column with a share in any yarn row must total (minus `adjust`, 0 for none)
// within the band, under 100 refused as over it; the first one outside it (a total that is blank or no number counts as
// outside) is told in a box and gives false. Reads the grid only.
bool fnCheckComboRatio(Spread& ss, double adjust);

// The worksheet name: yarn kind, sub-structure (when any) and structure with one blank each, then
// the additional name, the width class and the part in brackets ("선택" counts as none).
QString fnWsNameCompose(const QString& yarnKind, const QString& subStructure, const QString& structure,
                        const QString& nameEtc, const QString& widthClass, const QString& part);

struct WsNameResult {
    QString name;
    QString serial; // set only for "I"
    bool ok = true; // false when the serial could not be read (message shown)
};
// Composes the name and, for the letter "I", takes the style's next WS_SERL (highest stored plus
// one, 1 for the first); a style whose serials reached 32767 gets none (ok false, message shown).
WsNameResult sbWsName_Make(db::DbSession& db, const QString& letter, const QString& customer, const QString& poNo,
                           const QString& yarnKind, const QString& subStructure, const QString& structure,
                           const QString& nameEtc, const QString& widthClass, const QString& part);

// The weight per square metre from the weight per yard and the widths: nullopt (keep the box as it
// is) when any input is empty, zero or no number; "" below 0.5; else rounded and grouped in
// thousands by `locale` ("#,###").
std::optional<QString> fnM2Weight(const QString& ydWeight, const QString& width, const QString& widthEtc,
                                  const QLocale& locale = QLocale());

// The needle count of a worksheet as text ("0" when it has none); "" when no worksheet matches or
// the query cannot run.
QString fnGetChimCnt(const QString& customer, const QString& poNo, const QString& serial);

// A number typed into a box or a cell for a column of `scale` decimals, read as every writer reads
// it (fnStrictNumber: a point for decimals whatever the desktop's locale, commas only between
// groups of three, no exponent, no more decimals than the column keeps); nullopt when it is blank
// or refused.
std::optional<double> fnTypedNumber(const QString& text, int scale);
// The decimals of a combination's yarn share (MK_WS_PATTERN_SUB.YARN_CODE_RATE) and of its total.
constexpr int kRateScale = 3;
// The decimals of a yarn row's loss rates (MK_YARN.LOSS_RATIO, LOSS_MAKE).
constexpr int kLossScale = 2;
