/*
 * Checks and derives worksheet values for the entry screens: it judges combination totals,
 * composes names, converts weights and reads serials and needle counts. The two grid functions
 * find the combinations in use from the yarn rows, read the totals row as typed numbers and put
 * them to one band, so that the red mark and the refusal go by the same limits. Both rely on the
 * caller having the sums in the last row already, as neither adds up the shares.
 */
#include "orders/worksheet_rules.h"

#include <cmath>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "data/code_references.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "platform/dialogs.h"

namespace orders {

// The band lets three equal shares through: 33.333 three times makes 99.999 and passes, while
// 33.33 three times makes 99.99 and does not.
bool fnComboTotalInBand(double total) { return total >= 99.999 && total <= 100.001; }

QString fnComboColumnText(int nth) { return fnWorkText({"%1번째 콤보 열", "Cột combo thứ %1"}).arg(nth); }
QString fnComboErrorTitle() { return fnWorkText({"콤보 오류", "Lỗi combo"}); }
QString fnComboNameMissingText(const QString& column)
{
    return fnWorkText({"%1의 콤보명을 입력하십시오.", "%1: hãy nhập tên combo."}).arg(column);
}
// Each arg() fills the lowest place number left, so the translation may put %3 first. The typed
// text goes in last: a "%1" typed by the clerk is then shown as typed and not filled.
QString fnComboCellWrongText(int row, int col, const QString& typed)
{
    return fnWorkText({"%1행 %2열의 값(%3)이 잘못 입력되었습니다.", "Giá trị (%3) ở dòng %1 cột %2 bị nhập sai."}).arg(row).arg(col).arg(typed);
}

} // namespace orders

std::optional<double> fnTypedNumber(const QString& text, int scale) { return fnStrictNumber(text, scale); }

void sbComboTotals_Mark(Spread& ss, int firstComboCol, int firstYarnRow)
{
    const int last = ss.MaxRows();
    for (int col = firstComboCol; col <= ss.MaxCols(); ++col) {
        bool used = false;
        // The totals row is left out of the search, since a total shown there does not make a
        // combination used.
        for (int row = firstYarnRow; row < last && !used; ++row)
            used = !fnSSGetText(ss, col, row).trimmed().isEmpty();
        const std::optional<double> total = fnTypedNumber(fnSSGetText(ss, col, last), kRateScale);
        // A column without any share is black whatever its total says; a used one whose total is
        // blank or no number is red.
        const bool whole = !used || (total && orders::fnComboTotalInBand(*total));
        // The grid colours the cell that Col and Row address, so both are set before the colour,
        // and after the call they stay on the last total coloured.
        ss.Col = col;
        ss.Row = last;
        ss.setForeColor(whole ? QColor(Qt::black) : QColor(Qt::red));
    }
}

// Stops at the first wrong combination, so the clerk gets one box for each attempt. With `adjust`
// 5, a total of 105 is taken as 100 and passes, while 100 is taken as 95 and is refused.
bool fnCheckComboRatio(Spread& ss, double adjust)
{
    const int last = ss.MaxRows();
    for (int col = orders::kFirstComboCol; col <= ss.MaxCols(); ++col) {
        // A combination with any share is in use, whichever yarn row holds it: it must make 100.
        bool used = false;
        for (int row = orders::kFirstYarnRow; row < last && !used; ++row)
            used = !fnSSGetText(ss, col, row).trimmed().isEmpty();
        if (!used)
            continue;
        // A total that is blank or no number cannot be 100: it fails like a wrong total.
        const std::optional<double> total = fnTypedNumber(fnSSGetText(ss, col, last), kRateScale);
        // The 0 only stands in for a missing total; the test of `total` below refuses that case
        // whatever `adjust` makes of it.
        double value = total.value_or(0);
        if (adjust != 0)
            value -= adjust;
        if (!total || !orders::fnComboTotalInBand(value)) {
            platform::Dialogs::current().msgBox(QStringLiteral("해당콤보의 원사 비율이 잘못 입력됐습니다. "),
                                                platform::MB_INFORMATION, QStringLiteral("합계비율 오류"));
            return false;
        }
    }
    return true;
}

namespace {

bool chosen(const QString& listText) { return !listText.isEmpty() && listText != QStringLiteral("선택"); }

} // namespace

// Blanks stand only before the sub-structure and the structure; what follows is joined on
// directly. "CM30", no sub-structure, "Single", "A", "OPEN" and part "B" give "CM30
// SingleAOPEN(B)".
QString fnWsNameCompose(const QString& yarnKind, const QString& subStructure, const QString& structure,
                        const QString& nameEtc, const QString& widthClass, const QString& part)
{
    QString name = yarnKind.trimmed();
    if (!subStructure.trimmed().isEmpty())
        name += QLatin1Char(' ') + subStructure.trimmed();
    name += QLatin1Char(' ') + structure.trimmed() + nameEtc.trimmed();
    if (chosen(widthClass.trimmed()))
        name += widthClass.trimmed();
    if (chosen(part.trimmed()))
        name += QLatin1Char('(') + part.trimmed() + QLatin1Char(')');
    // With no yarn kind the name begins with the blank put before the next part; the last trim
    // takes it off.
    return name.trimmed();
}

WsNameResult sbWsName_Make(db::DbSession& db, const QString& letter, const QString& customer, const QString& poNo,
                           const QString& yarnKind, const QString& subStructure, const QString& structure,
                           const QString& nameEtc, const QString& widthClass, const QString& part)
{
    WsNameResult r;
    r.name = fnWsNameCompose(yarnKind, subStructure, structure, nameEtc, widthClass, part);
    // With any other letter the result keeps an empty serial and stays ok: the worksheet has its
    // number already and only the name is made again.
    if (letter != QLatin1String("I"))
        return r;
    // A serial that boxes, rounds or slips still name is not given to a new worksheet, even when
    // the worksheet that had it was deleted: they would pass to the new one unseen.
    QString error;
    const qlonglong next = data::fnNextDocumentSerial(
        db, QStringLiteral("MK_WORKSHEET"),
        {{QStringLiteral("COM_CODE"), data::SqlValue::quoted(customer.trimmed())},
         {QStringLiteral("PO_NO"), data::SqlValue::quoted(poNo.trimmed())}},
        &error);
    // Serials begin at 1, so 0 can only mean that the next one could not be read. The name stays
    // in the result, and the caller must look at `ok` before using it.
    if (next == 0) {
        sbErrorBox(error);
        r.ok = false;
        return r;
    }
    // 32767 is the highest value of a signed 16-bit column; the serial is refused here, before an
    // insert could fail on it.
    if (next > 32767) {
        platform::Dialogs::current().msgBox(fnWorkText({"작업지시서 일련번호가 32767을 넘어 더 만들 수 없습니다.", "Số thứ tự phiếu lệnh sản xuất đã vượt quá 32767, không thể tạo thêm."}),
                                            platform::MB_CRITICAL, QStringLiteral("번호 오류"));
        r.ok = false;
        return r;
    }
    r.serial = QString::number(next);
    return r;
}

std::optional<QString> fnM2Weight(const QString& ydWeight, const QString& width, const QString& widthEtc,
                                  const QLocale& locale)
{
    const std::optional<double> yd = fnTypedNumber(ydWeight, 1);
    const std::optional<double> low = fnTypedNumber(width, 1);
    const std::optional<double> up = fnTypedNumber(widthEtc, 1);
    // The lower width does not enter the weight, yet it must be filled in too. Testing `up` for
    // zero also guards the division below.
    if (!yd || !low || !up || *yd == 0 || *low == 0 || *up == 0)
        return std::nullopt;
    // Grams per yard of a fabric `up` inches wide: 1 yd x 1 in = 0.02322576 m², so g/m² = g/yd x 43.0488 / in.
    const double m2 = *yd * 43.0488 / *up;
    // The empty text differs from nullopt: it empties the box instead of leaving the old weight in
    // it. As a check of the formula, 300 g a yard at 60 inches gives 215.24, shown as 215.
    if (std::fabs(m2) < 0.5)
        return QString();
    return locale.toString(qlonglong(std::round(m2)));
}

QString fnGetChimCnt(const QString& customer, const QString& poNo, const QString& serial)
{
    bool number = false;
    const int serl = serial.trimmed().toInt(&number);
    // A serial that is blank or no whole number names no worksheet, so the query is not run at
    // all.
    if (!number)
        return {};
    db::DbSession s(data::fnSharedConnection());
    if (!s.OpenResult(QStringLiteral("SELECT ISNULL(CHIM_CNT, 0) FROM MK_WORKSHEET "
                                     "WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?"),
                      {db::textValue(customer), db::textValue(poNo), db::Value(std::int64_t(serl))}))
        return {};
    // ISNULL turns a missing count into "0", which leaves the empty text to mean that no row was
    // found. The value is read before MClose ends the result.
    const QString chim = s.EOF() ? QString() : s.GData(0);
    s.MClose();
    return chim;
}
