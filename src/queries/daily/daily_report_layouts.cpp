/*
 * Builds the column layouts of the seven daily reports and the EXEC text that runs one of them. A
 * kind index ties everything together: the procedure names, the captions and the switch over
 * figure headers share one numbering, so a report added or moved in one must change in all. The
 * public functions pass the index through the same clamp before using a table. Layouts are built
 * once, on the first request, for both groupings of each kind, and afterwards only handed out as
 * views.
 */
#include "queries/daily/daily_report_layouts.h"

#include <array>
#include <vector>

#include "data/sql_text.h"
#include "gridtools/navigator/nav_columns.h"

namespace queries {
namespace {

// Also used for dollar amounts, percents and the machine count, not just kilograms.
constexpr int kKg = 132;   // two decimals
constexpr int kDong = kNavKindNumber;

struct Figure {
    const char* header;
    double width;
    int kind;
};

// The figures of each kind, columns 2 onward in the order the procedures return them.
std::vector<Figure> figures(int kind)
{
    // Gives each header the same width and two decimals; a list that needs a whole-number dong
    // column has to spell out its entries, as kind 5 does.
    auto all9 = [](std::initializer_list<const char*> headers) {
        std::vector<Figure> out;
        for (const char* h : headers) out.push_back({h, 9, kKg});
        return out;
    };
    switch (kind) {
    case 1:
        return {{"작  지  량", 9, kKg}, {"입고로스", 7, kKg}, {"필  요  량", 9, kKg}, {"입  고  량", 9, kKg}, {"미입고량", 9, kKg},
                {"생산로스", 7, kKg},   {"투입지시량", 9, kKg}, {"투  입  계", 9, kKg}, {"투입잔량", 9, kKg}, {"전일재고", 9, kKg},
                {"입  고  량", 9, kKg}, {"반  품  량", 9, kKg}, {"처  리  량", 9, kKg}, {"사  용  량", 9, kKg}, {"재  고  량", 9, kKg}};
    case 2:
        return {{"가동대수", 7, kKg},   {"오더량", 9, kKg},     {"오더금", 9, kKg},     {"편직로스", 7, kKg},   {"생산지시량", 9, kKg},
                {"생산지시금", 7, kKg}, {"미생산량", 9, kKg},   {"미생산금", 9, kKg},   {"불량", 9, kKg},       {"불량금", 9, kKg},
                {"가동목표량", 9, kKg}, {"가동생산량", 9, kKg}, {"가동미달량", 9, kKg}, {"가동목표금", 9, kKg}, {"가동생산금", 9, kKg},
                {"가동미달금", 9, kKg}, {"전일재고", 9, kKg},   {"입고량", 9, kKg},     {"반품량", 9, kKg},     {"처리량", 9, kKg},
                {"사용량", 9, kKg},     {"재고량", 9, kKg}};
    case 3:
        return all9({"오더량", "오더금", "출고량", "촐고금(VND)", "출고금(USD)", "출고잔량", "출고잔금", "전일재고", "생산량", "처리량",
                     "사용량", "재고량", "전일재고금", "생산금", "처리금", "사용금", "재고금"});
    case 4:
        return all9({"전일재고", "입고량", "출고량", "로스량", "샘플사용", "잔사처리", "사용량", "재고량"});
    case 5:
        return {{"출고량누계", 9, kKg},      {"출고금(VND)", 9, kDong},     {"출고금(USD)", 9, kKg},     {"청구량", 9, kKg},
                {"청구금(VND)", 9, kDong},   {"청구금(USD)", 9, kKg},       {"청구량누계", 9, kKg},      {"청구금누계(VND)", 9, kDong},
                {"청구금누계(USD)", 9, kKg}, {"전일미수금(VND)", 9, kDong}, {"전일미수금(USD)", 9, kKg}, {"입금(VND)", 9, kDong},
                {"입금(USD)", 9, kKg}};
    case 6: {
        std::vector<Figure> out;
        const char* const headers[] = {"전일미수금(VND)", "전일미수금(USD)", "청구금(VND)",     "청구금(USD)",     "청구부가세(VND)", "청구부가세(USD)",
                                       "입금(VND)",       "입금(USD)",       "입금부가세(VND)", "입금부가세(USD)", "미수금(VND)",     "미수금(USD)"};
        // Headers come in VND, USD pairs, so parity picks the format: index 0 is dong, index 1
        // dollars. A header inserted singly would swap the formats of those after it.
        for (std::size_t i = 0; i < std::size(headers); ++i) out.push_back({headers[i], 9, i % 2 == 0 ? kDong : kKg});
        return out;
    }
    // Kind 0, the orders report, lands here.
    default:
        return all9({"전일작지량", "작  지  량", "추  가  량", "캔  슬  량", "일 수 주 량", "수주량누계", "전일작지금", "작  지  금", "추  가  금",
                     "캔  슬  금", "일 수 주 금", "수주금누계"});
    }
}

// Figures start at column 2 and the sort keys follow them: the 12 order figures take columns 2 to
// 13, SORT1 is 14 and SORT2 15.
std::vector<NavColumn> columns(int kind, bool perCustomer)
{
    // caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap,
    // vertical alignment: the group's merged cell shows its name at its top, beside the group's first row
    std::vector<NavColumn> out{{"NO", 4, kNavKindStatic, 2, 0, false, true, false},
                               {perCustomer ? "거래처별" : "품목별", 8, kNavKindStatic, 2, 1, false, true, false, 0}};
    for (const Figure& f : figures(kind)) out.push_back({f.header, f.width, f.kind, 1, 2, false, true, false});
    out.push_back({"SORT1", 9, kNavKindNumber, 1, 2, true, true, false});
    out.push_back({"SORT2", 9, kNavKindNumber, 1, 2, true, true, false});
    return out;
}

} // namespace

// Keeps the table lookups below in bounds: -1 and 7 both give 0, 6 stays 6.
int fnDailyReportKind(int listIndex) { return listIndex >= 1 && listIndex < kDailyReportKinds ? listIndex : 0; }

const char* fnDailyReportProcedure(int kind)
{
    static const char* const names[] = {"RPT_ORD", "RPT_YARN", "RPT_MAKE", "RPT_CHUL", "RPT_SUBUL", "RPT_MISU_1", "RPT_MISU_2"};
    return names[fnDailyReportKind(kind)];
}

const char* fnDailyReportCaption(int kind)
{
    static const char* const captions[] = {"오더", "자재", "생산", "출고", "수불재고", "편직료미수", "전체미수"};
    return captions[fnDailyReportKind(kind)];
}

std::span<const NavColumn> fnDailyReportColumns(int kind, bool perCustomer)
{
    // Two slots per kind, fabric group at 2k and customer at 2k + 1, so kind 3 per customer is
    // slot 7. The returned spans point into these vectors, which must therefore stay static and
    // unmodified.
    static const std::array<std::vector<NavColumn>, 2 * kDailyReportKinds> layouts = [] {
        std::array<std::vector<NavColumn>, 2 * kDailyReportKinds> a;
        for (int k = 0; k < kDailyReportKinds; ++k) {
            a[std::size_t(2 * k)] = columns(k, false);
            a[std::size_t(2 * k + 1)] = columns(k, true);
        }
        return a;
    }();
    return layouts[std::size_t(2 * fnDailyReportKind(kind) + (perCustomer ? 1 : 0))];
}

QString fnDailyReportStatement(const DailyReportConditions& c)
{
    // Anything but "2" or "3", including empty text, becomes "1", so the procedure gets a progress
    // value it accepts.
    const QString progress = c.progress == QLatin1String("2") || c.progress == QLatin1String("3") ? c.progress : QStringLiteral("1");
    // The second argument is the fixed form '1'; the fourth is '1' per customer, '2' per fabric
    // group. The day sits between quotes written here, while fnSqlStr supplies the customer's own,
    // so adding quotes around the last argument would break the statement.
    return QStringLiteral("EXEC ") + QLatin1String(fnDailyReportProcedure(c.kind)) + QStringLiteral(" '") + fnSqlQuote(c.day.trimmed())
        + QStringLiteral("', '1',  '") + progress + QStringLiteral("', '") + (c.perCustomer ? QStringLiteral("1") : QStringLiteral("2"))
        + QStringLiteral("', ") + fnSqlStr(c.customer.trimmed());
}

} // namespace queries
