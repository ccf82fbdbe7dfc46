/*
 * Turns plain values into the month period, captions and control states of the panel, touching no
 * box itself and keeping no state between calls. fnPeriodFill relies on fnMonthPeriod, which takes
 * a month only if fnDay can read its first day. Every caption passes through fnInoutCaption, so
 * all are padded to one column count.
 */
#include "reports/inout/inout_rules.h"

#include <QDate>

#include "reports/common/report_panel.h"

namespace reports::inout {

namespace {

constexpr int kCaptionColumns = 44;
const QString kDayFormat = QStringLiteral("yyyy/MM/dd");

// a day written "YYYY/MM/DD" that is a real day; invalid otherwise
QDate fnDay(const QString& text)
{
    const QDate d = QDate::fromString(text, kDayFormat);
    // Formatting the day back must give the same text, so only the exact ten-character form
    // passes.
    return d.isValid() && d.toString(kDayFormat) == text ? d : QDate();
}

} // namespace

std::optional<MonthPeriod> fnMonthPeriod(const QString& dateText)
{
    const QDate first = fnDay(dateText.left(7).trimmed() + QStringLiteral("/01"));
    if (!first.isValid()) return std::nullopt;
    // Stepping a month on and a day back finds the month's end: "2024/02" gives 2024/02/29 and,
    // both ends counted, 29 days.
    const QDate last = first.addMonths(1).addDays(-1);
    return MonthPeriod{first.toString(kDayFormat), last.toString(kDayFormat), QString::number(first.daysTo(last) + 1)};
}

PeriodFill fnPeriodFill(const QString& code, const QString& dateText)
{
    PeriodFill f;
    QString month = dateText.left(7);
    if (!code.trimmed().isEmpty()) {
        // With a code but no date nothing is filled and no error raised; without a code an empty
        // date goes on and ends as wrongDate.
        if (dateText.trimmed().isEmpty()) return f;
        if (month != dateText) f.date = month;
    }
    // the first day is written before the last is worked out, as the boxes are filled in turn
    f.from = month + QStringLiteral("/01");
    const std::optional<MonthPeriod> p = fnMonthPeriod(month);
    // On a wrong month `from` is already set, while `to` and `days` stay unfilled.
    if (!p) {
        f.wrongDate = true;
        return f;
    }
    f.to = p->to;
    f.days = p->days;
    return f;
}

QString fnInoutCaption(const QString& caption) { return fnPaddedCaption(caption, kCaptionColumns); }

std::optional<QString> fnOrderStockCaption(bool quantity, bool amount, int grouping)
{
    // the sales-team grouping is spelt "영업팁별" on this button
    static const char* const groupings[] = {"업체별", "품목별", "영업팁별"};
    if (grouping < 0 || grouping > 2 || (!quantity && !amount)) return std::nullopt;
    const char* what = quantity && amount ? " 일 오더재고량.재고금 현황" : quantity ? " 일 오더재고량 현황" : " 일 오더재고금 현황";
    return fnInoutCaption(QString::fromUtf8(groupings[grouping]) + QString::fromUtf8(what));
}

QString fnDailyBalanceCaption(int grouping)
{
    static const char* const groupings[] = {"업체별", "사종별", "번수별", "영업팀별"};
    // A grouping outside 0 to 3 takes the last entry, where fnOrderStockCaption gives no caption.
    return fnInoutCaption(QString::fromUtf8(groupings[grouping >= 0 && grouping <= 3 ? grouping : 3])
                          + QStringLiteral(" 일 원사입고 원단출고 원사사용 수불재고량 현황"));
}

QString fnWarehouseStockCaption(bool difference, int stockKind, int differenceKind)
{
    static const char* const differences[] = {"실물 전산", "전산 수불", "수불 실물"};
    const QString head = QStringLiteral("일 창고현장원사 검단실원단 ");
    if (!difference) return fnInoutCaption(head + (stockKind == 0 ? QStringLiteral("전산재고 현황") : QStringLiteral("실물재고 현황")));
    return fnInoutCaption(head + QString::fromUtf8(differences[differenceKind >= 0 && differenceKind <= 2 ? differenceKind : 2])
                          + QStringLiteral(" 차이 현황"));
}

StatementButtons fnStatementButtons(bool mainWork, bool summary, bool detail)
{
    // The last flag is off only when detail is chosen without summary.
    return {mainWork, mainWork && !detail, !summary, summary || !detail};
}

DetailBox fnDailyBalanceDetail(bool byCustomer, const QString& groupingText)
{
    // Grouping text matters only by customer; otherwise nothing is locked.
    const bool locked = byCustomer && groupingText.trimmed() != QStringLiteral("S/#세부");
    return {!locked, locked};
}

} // namespace reports::inout
