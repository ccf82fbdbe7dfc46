// The in/out/stock workbook by yarn kind: its values and call text, the sheet's text with its
// groups, and the workbook written from it.
#include "reports/inout/workbook/stock_workbook.h"

#include "app/language.h"
#include "data/sql_text.h"

#include <QDate>
#include <QFile>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "controls/grid/xlsx_library.h"
#include "data/dates.h"
#include "data/money.h"

namespace reports::inout {

using data::Decimal;

namespace {

// The key columns of a level (their result positions), in sheet order from A; the last is the
// detail column.
QList<int> keyPositions(int level)
{
    // The length of this list fixes the sheet's layout, as the nine quantities start right behind
    // it: level 4 has four keys, so they fill columns E to M. Position 8, the class's number,
    // comes first although the result holds it after the other keys.
    switch (level) {
    case 1: return {8, 0, 9};
    case 2:
    case 3: return {8, 0, 1};
    case 4: return {8, 0, 1, 2};
    case 5: return {8, 0, 1, 2, 3};
    case 6: return {8, 0, 1, 2, 3, 4, 5};
    case 7: return {8, 0, 1, 2, 3, 4, 5, 6, 7};
    }
    return {};
}

// The grouping levels a level uses beyond the first (the yarn class): 2 the column of position 1, ...
QList<int> innerGroupings(int level)
{
    // A grouping g stands for result position g - 1 and, as the class takes columns A and B, for
    // the 0-based sheet column g. The detail column is left out because it is written on every row
    // and is not merged.
    switch (level) {
    case 4: return {2};
    case 5: return {2, 3};
    case 6: return {2, 3, 4, 5};
    case 7: return {2, 3, 4, 5, 6, 7};
    }
    return {};
}

// Position 8 uses entry 0 and positions 0 to 7 use the entry one higher; position 9 has no entry
// and gets its caption where the line is built.
const char* const kCaptions[] = {"번호", "원사구분", "사종", "번수", "구분", "혼합율", "칼라", "바이어", "STYLE NO"};
const char* const kQuantityCaptions[] = {"전월재고량", "원사입고량", "원사출고량", "LOSS%", "LOSS량", "샘플", "처리", "사용량", "원사원단재고"};
constexpr int kLossAt = 3; // LOSS% among the quantities

// 7 becomes "007"; a code longer than three digits is not cut.
QString three(long code) { return QString::number(code).rightJustified(3, QLatin1Char('0')); }

// A sum as plain digits, empty for 0.
QString sumText(const Decimal& d) { return d.isZero() ? QString() : d.text(2); }

// The loss over 출고 as a fraction for the percent format; empty without 출고.
QString lossFraction(const Decimal& loss, const Decimal& used)
{
    if (used.isZero()) return {};
    const auto l = loss.units(2), u = used.units(2);
    if (!l || !u || *u == 0) return {};
    // A fraction, not a percent, because the cell's percent format multiplies by 100: loss 1.50 of
    // 40.00 is 150 / 4000 = 0.0375, shown as 3.75%.
    return QString::number(double(*l) / double(*u), 'g', 15);
}

using Sums = std::array<Decimal, 9>;

} // namespace

QString fnStockWorkbookLevelNumber(int yarnLevel)
{
    static const char* const numbers[] = {"1", "2", "2", "3", "4", "5", "6"};
    // Levels 2 and 3 ask for the same rows. Outside 1 to 7 the text is empty, which the statement
    // refuses as no level.
    return yarnLevel >= 1 && yarnLevel <= 7 ? QString::fromLatin1(numbers[yarnLevel - 1]) : QString();
}

QString fnStockWorkbookEnd(const QString& toDate, const QString& dateText)
{
    const QString month = dateText.trimmed().left(7), to = toDate.trimmed();
    // The chosen end day is kept only if it is a real date within the queried month; otherwise the
    // month's end from fnMonthEndDate takes its place.
    if (to.left(7) == month && data::fnIsStrictDate(to)) return to;
    return fnMonthEndDate(month);
}

QStringList fnStockWorkbookValues(const StockWorkbookValues& v)
{
    const auto member = [](int m) { return m == 1 ? QStringLiteral("1") : m == 2 ? QStringLiteral("2") : QString(); };
    // The organisation conditions count only from level 3 on; levels 1 and 2 send them empty,
    // whatever the lists hold.
    const bool units = v.yarnLevel >= 3;
    const QString dept = units && v.deptIndex > 0 ? three(v.deptCode) : QString();
    QString part, team;
    // Index 0 in a list also empties the values of the lists below it, while -1 empties only its
    // own: with the part list at -1 a chosen team is still sent.
    if (units && v.deptIndex != 0 && v.partIndex != 0) {
        part = v.partIndex < 0 ? QString() : three(v.partCode);
        team = v.teamIndex <= 0 ? QString() : three(v.teamCode);
    }
    return {fnStockWorkbookEnd(v.toDate, v.dateText),
            member(v.scope),
            member(v.workKind),
            v.yarnLevel == 1 ? QString() : v.customer,
            v.po,
            dept,
            QStringLiteral("6"),
            member(v.progress),
            QStringLiteral("1"),
            {},
            {},
            {},
            {},
            part,
            team,
            fnStockWorkbookLevelNumber(v.yarnLevel)};
}

QString fnStockWorkbookCall(const QStringList& values)
{
    QString call = QStringLiteral("EXEC KNTQ08HV_4_NEW_SJ_EXCEL \r\n");
    // The procedure takes its values by place, so empty ones are written too; a comma follows each
    // but the last.
    for (int i = 0; i < values.size(); ++i)
        call += fnSqlStr(values[i]) + (i + 1 < values.size() ? QStringLiteral(", \r\n") : QStringLiteral(" "));
    return call;
}

// Takes the list entry 1 to 7 and rows already sorted by their keys: groups and subtotals come
// from comparing neighbouring rows, so unsorted rows would split a group. On an error the sheet
// comes back partly filled with its error text set.
StockSheet fnStockSheet(int level, const QString& dateText, int workKind, const QList<QStringList>& rows)
{
    StockSheet sh;
    sh.level = level;
    const QList<int> keys = keyPositions(level);
    if (keys.isEmpty()) return sh.error = QStringLiteral("no such level"), sh;
    const QList<int> inner = innerGroupings(level);
    const int width = int(keys.size()) + 9;
    // One list of run lengths per grouping: groups[g - 1] holds how many rows each run of grouping
    // g spans. fnWriteStockWorkbook turns them into merged ranges.
    sh.groups.assign(7, {});
    const QString d = dateText.trimmed();
    QString customer;
    for (const QStringList& r : rows) customer = r.value(30);
    sh.lines << QStringList{QStringLiteral("기준월 : ") + d.left(4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월")};
    // heading line 2 takes the last row's customer (filled in once the rows are read)
    sh.lines << QStringList{QStringLiteral("거래처 : ") + customer} << QStringList{QString()};
    static const char* const suffixes[] = {"(거래처별)", "(업체별)", "(사종별)", "(번수별)", "(구분별)", "(COLOR별)", "(S/#별)"};
    const QString kind = workKind == 0 ? QStringLiteral("본작업, 샘플") : workKind == 1 ? QStringLiteral("본작업") : QStringLiteral("샘플");
    // The title stands in column B because A4 is merged with A5, whose caption would be hidden
    // behind any text in A4.
    sh.lines << QStringList{QString(), kind + QStringLiteral(" 사종별 원사원단 입출고 및 재고 현황") + QString::fromUtf8(suffixes[level - 1])};
    QStringList captions;
    for (int k : keys) captions << (k == 9 ? QStringLiteral("업체") : QString::fromUtf8(kCaptions[k == 8 ? 0 : k + 1]));
    for (const char* c : kQuantityCaptions) captions << QString::fromUtf8(c);
    sh.lines << captions;

    Sums colour{}, yarnKind{}, yarnClass{}, month{};
    // Adds the row just written to the grouping's open run, the last in its list.
    const auto counted = [&](int grouping) {
        auto& g = sh.groups[std::size_t(grouping - 1)];
        if (!g.empty()) ++g.back();
    };
    // Every line after the fifth must raise rowCount, since the writer takes rowCount + 5 as the
    // last row.
    const auto sumLine = [&](int labelColumn, const QString& label, Sums& s) {
        QStringList line(width);
        line[labelColumn] = label;
        for (int q = 0; q < 9; ++q) line[int(keys.size()) + q] = sumText(s[std::size_t(q)]);
        // The percent is worked out anew from the summed loss and used amounts; the rows' percents
        // cannot be added up.
        line[int(keys.size()) + kLossAt] = lossFraction(s[4], s[2]);
        sh.lines << line;
        ++sh.rowCount;
    };
    QStringList previous;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        ++sh.rowCount;
        QStringList line(width);
        const bool first = i == 0;
        // Compares all keys from the outermost up to this one, so an inner value is shown again
        // when an outer key changes even if the value itself is the same.
        const auto sameUpTo = [&](int last) {
            for (int k = 0; k <= last; ++k)
                if (r.value(k) != previous.value(k)) return false;
            return !first;
        };
        // A new class opens a run of length 0; counted() below brings it to 1 with this very row,
        // so the run must be opened first.
        if (!sameUpTo(0)) {
            line[0] = r.value(8);
            line[1] = r.value(0);
            sh.groups[0].push_back(0);
        }
        for (int g : inner) {
            const int column = g; // the column of position g - 1: C for 2, ...
            if (column >= int(keys.size()) - 1) break;
            if (!sameUpTo(g - 1)) {
                line[column] = r.value(g - 1);
                sh.groups[std::size_t(g - 1)].push_back(0);
            }
        }
        line[int(keys.size()) - 1] = r.value(keys.last());
        Sums add{};
        for (int q = 0; q < 9; ++q) {
            const QString text = r.value(10 + q).trimmed();
            const std::optional<Decimal> value = Decimal::parse(text.isEmpty() ? QStringLiteral("0") : text);
            // One quantity that is no number gives up the whole sheet, since the totals would be
            // wrong without it; an empty text counts as 0.
            if (!value) return sh.error = fnWorkText({"숫자가 아닌 수량입니다: ", "Số lượng không phải là số: "}) + text, sh;
            add[std::size_t(q)] = *value;
            if (value->isZero()) continue;
            // Zero cells stay empty. The percent arrives as "3.75" and is stored as a fraction,
            // 3.75 * 0.01 = 0.0375, to suit the percent format.
            line[int(keys.size()) + q] = q == kLossAt ? (*value * Decimal::fromUnits(1, 2)).text() : text;
        }
        sh.lines << line;
        counted(1);
        for (int g : inner) counted(g);
        // Positions 0 to 6 are enough: the deepest grouping, 7, compares up to position 6.
        previous = r.mid(0, 7);
        for (int q = 0; q < 9; ++q) {
            if (q == kLossAt) continue;
            colour[std::size_t(q)] += add[std::size_t(q)];
            yarnKind[std::size_t(q)] += add[std::size_t(q)];
            yarnClass[std::size_t(q)] += add[std::size_t(q)];
        }
        // the subtotals the next row's keys call for; after the last every key has changed
        const QStringList* next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        const auto changed = [&](int last) {
            if (!next) return true;
            for (int k = 0; k <= last; ++k)
                if (next->value(k) != r.value(k)) return true;
            return false;
        };
        // This row lies inside the class's run but outside the yarn kind's, so only grouping 1
        // counts it; the writer steps over it for the inner columns.
        if (level >= 4 && level <= 6 && changed(1)) {
            sumLine(2, QStringLiteral("사종 계"), yarnKind);
            yarnKind = {};
            counted(1);
        }
        // Here the subtotal closes a colour. It counts for groupings 1 to 5, whose merged cells
        // run on past it, but not for the colour and buyer columns, where its label stands.
        if (level == 7 && changed(5)) {
            sumLine(6, QStringLiteral("칼라 계"), colour);
            colour = {};
            for (int g = 1; g <= 5; ++g) counted(g);
        }
        // The class subtotal is not counted in any run, so the writer adds that row itself. Only
        // class sums go into the month, which keeps each row from being added twice.
        if (changed(0)) {
            sumLine(1, QStringLiteral("구분계"), yarnClass);
            for (int q = 0; q < 9; ++q) month[std::size_t(q)] += yarnClass[std::size_t(q)];
            yarnClass = {};
        }
    }
    // Written even without rows; the sheet then has this one line at row 6.
    sumLine(1, QStringLiteral("월 계"), month);
    return sh;
}

QString fnStockSheetText(const StockSheet& sheet)
{
    QString out;
    for (const QStringList& line : sheet.lines) out += line.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return out;
}

namespace {

// One cell's look as the formatting steps leave it.
struct Look {
    bool border = false;
    int hAlign = 0; // 0 general, 1 centre, 2 left
    bool top = false;
    int fill = 0;   // standard palette index: 0 none, 15, 16, 48
    int format = 0; // 0 general, 1 quantity, 2 percent
    // Orders looks as map keys, so that cells of equal look share one workbook format. A new field
    // must be added here and in plain(), or differing looks would be taken as equal.
    bool operator<(const Look& o) const
    {
        return std::tie(border, hAlign, top, fill, format) < std::tie(o.border, o.hAlign, o.top, o.fill, o.format);
    }
    bool plain() const { return !border && !hAlign && !top && !fill && !format; }
};

// Rows count from 1 as in the sheet, columns from 0; only rows are lowered by one when handed to
// the library.
struct Range {
    int r1, c1, r2, c2; // 1-based rows, 0-based columns, inclusive
};

// Display width of a text: a Hangul syllable (or another wide character) two, else one.
int displayWidth(const QString& text)
{
    int w = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        w += (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x115F) || (u >= 0x3130 && u <= 0x318F) || (u >= 0x4E00 && u <= 0x9FFF) ? 2 : 1;
    }
    return w;
}

std::uint32_t paletteColour(int index)
{
    switch (index) {
    case 15: return 0xC0C0C0;
    case 16: return 0x808080;
    case 48: return 0x969696;
    }
    return 0;
}

} // namespace

bool fnWriteStockWorkbook(const StockSheet& sh, const QString& path, QString* error)
{
    const auto failed = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QList<int> keys = keyPositions(sh.level);
    if (keys.isEmpty()) return failed(QStringLiteral("no such level"));
    const controls::XlsxLibrary* xl = controls::xlsxLibrary();
    if (!xl) return failed(fnWorkText({"엑셀 파일을 만들 수 없습니다 (libxlsxwriter).", "Không tạo được tệp Excel (libxlsxwriter)."}));
    const int nKeys = int(keys.size());
    const int lastCol = nKeys + 8, firstQty = nKeys, lossCol = nKeys + kLossAt;
    // Subtotal labels stretch to the detail column, except at level 6, where they stop one column
    // before it.
    const int labelEnd = sh.level == 6 ? 5 : nKeys - 1;
    const int lastRow = sh.rowCount + 5;
    // Rows or columns outside the text give an empty string, so the merge code may look one row
    // past a group.
    const auto value = [&](int row, int col) { return sh.lines.value(row - 1).value(col); };

    // One extra row, as index 0 is not used with rows counted from 1.
    std::vector<std::vector<Look>> look(std::size_t(lastRow + 1), std::vector<Look>(std::size_t(lastCol + 1)));
    std::vector<Range> merges;
    const auto each = [&](const Range& r, const std::function<void(Look&)>& f) {
        for (int row = r.r1; row <= r.r2; ++row)
            for (int col = r.c1; col <= r.c2; ++col) f(look[std::size_t(row)][std::size_t(col)]);
    };
    const auto centre = [&](const Range& r) { each(r, [](Look& l) { l.hAlign = 1; }); };
    const auto leftTop = [&](const Range& r) { each(r, [](Look& l) { l.hAlign = 2, l.top = true; }); };
    const auto shade = [&](const Range& r, int index) { each(r, [index](Look& l) { l.fill = index; }); };
    const auto merge = [&](const Range& r) {
        // A range of one cell is left out, because libxlsxwriter refuses to merge a single cell;
        // the plain cell loop writes it.
        if (r.r2 > r.r1 || r.c2 > r.c1) merges.push_back(r);
    };

    // the grid from A4, the header centred, 번호 over two rows and the title across
    each({4, 0, lastRow, lastCol}, [](Look& l) { l.border = true; });
    centre({4, 0, 5, lastCol});
    merge({4, 0, 5, 0});
    merge({4, 1, 4, lastCol});
    // the inner groupings from the innermost
    const QList<int> inner = innerGroupings(sh.level);
    // s walks down the sheet by run lengths and must also step over each subtotal that the run did
    // not count. At level 4 a first run of 2 merges C6:C7, s becomes 8; "사종 계" moves it to 9 and
    // "구분계" to 10, where the next class begins.
    for (qsizetype gi = inner.size() - 1; gi >= 0; --gi) {
        const int g = inner[gi], column = g;
        if (column >= nKeys - 1) continue;
        int s = 6;
        for (int n : sh.groups[std::size_t(g - 1)]) {
            merge({s, column, s + n - 1, column});
            leftTop({s, column, s + n - 1, column});
            s += n;
            if (sh.level >= 4 && sh.level <= 6 && g == 2) {
                merge({s, 2, s, labelEnd});
                centre({s, 2, s, labelEnd});
                shade({s, 2, s, lastCol}, 15);
                if (value(s, 2) == QStringLiteral("사종 계")) ++s;
            }
            if (sh.level >= 5 && sh.level <= 6 && g >= 3 && g <= 5 && value(s, 2) == QStringLiteral("사종 계")) ++s;
            // The colour run has just ended, so s stands on its subtotal, which is merged from the
            // colour to the last key column and shaded.
            if (sh.level == 7 && g == 6 && value(s, 6) == QStringLiteral("칼라 계")) {
                merge({s, 6, s, 8});
                centre({s, 6, s, 8});
                shade({s, 6, s, lastCol}, 15);
                ++s;
            }
            if (sh.level == 7 && (g == 3 || g == 4 || g == 5 || g == 7) && value(s, 6) == QStringLiteral("칼라 계")) ++s;
            if (value(s, 1) == QStringLiteral("구분계")) ++s;
        }
    }
    // the yarn classes with their "구분계" rows
    int a = 6, b = 6;
    // The class number in A also spans the "구분계" row, the name in B does not. With n = 3 from row
    // 6, A6:A9 and B6:B8 are merged, the subtotal is row 9 and the next class starts at 10.
    for (int n : sh.groups[0]) {
        merge({a, 0, a + n, 0});
        leftTop({a, 0, a + n, 0});
        const int r = a + n;
        a = r + 1;
        merge({b, 1, b + n - 1, 1});
        leftTop({b, 1, b + n - 1, 1});
        b = a;
        merge({r, 1, r, labelEnd});
        centre({r, 1, r, labelEnd});
        shade({r, 1, r, lastCol}, 48);
    }
    // the month's total
    merge({a, 0, a, labelEnd});
    centre({a, 0, a, labelEnd});
    shade({a, 0, a, lastCol}, 16);
    // Must come after the groupings, as it replaces the left alignment they gave this column; the
    // top alignment stays.
    if (sh.level >= 4) centre({4, 3, lastRow, 3});
    each({6, firstQty, lastRow, lastCol}, [](Look& l) { l.format = 1; });
    // Overrides the quantity format just set on the whole block, so the order of these two lines
    // matters.
    each({6, lossCol, lastRow, lossCol}, [](Look& l) { l.format = 2; });

    const QByteArray file = path.toUtf8();
    lxw_workbook* wb = xl->workbook_new(file.constData());
    if (!wb) return failed(fnWorkText({"엑셀 파일을 만들 수 없습니다: ", "Không tạo được tệp Excel: "}) + path);
    lxw_worksheet* ws = xl->workbook_add_worksheet(wb, nullptr);
    std::map<Look, lxw_format*> formats;
    const auto formatOf = [&](const Look& l) -> lxw_format* {
        // No format at all for a plain cell, so that write() leaves it out when it is empty too.
        if (l.plain()) return nullptr;
        auto it = formats.find(l);
        if (it != formats.end()) return it->second;
        lxw_format* f = xl->workbook_add_format(wb);
        if (l.border) xl->format_set_border(f, LXW_BORDER_THIN);
        if (l.hAlign == 1) xl->format_set_align(f, LXW_ALIGN_CENTER);
        if (l.hAlign == 2) xl->format_set_align(f, LXW_ALIGN_LEFT);
        if (l.top) xl->format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (l.fill) xl->format_set_bg_color(f, lxw_color_t(paletteColour(l.fill)));
        if (l.format == 1) xl->format_set_num_format(f, "#,##0.00_ ;[Red]-#,##0.00 ");
        if (l.format == 2) xl->format_set_num_format(f, "#,##0.00% ;[Red]-#,##0.00%");
        return formats[l] = f;
    };
    // widths: each column fitted to its longest text, then A, B and the quantities fixed
    for (int col = 0; col <= lastCol; ++col) {
        // Text columns are measured over all lines, with wide characters counted double; a width
        // of 0, when no line has text there, leaves the default.
        double w = 0;
        if (col == 0) w = 4;
        else if (col == 1) w = 15;
        else if (col >= firstQty) w = 11;
        else
            for (const QStringList& line : sh.lines) w = std::max<double>(w, displayWidth(line.value(col)));
        if (w > 0) xl->worksheet_set_column_opt(ws, lxw_col_t(col), lxw_col_t(col), w, nullptr, nullptr);
    }
    std::string text;
    const auto write = [&](int row, int col, const QString& v, lxw_format* f) {
        // Applies to key columns as well: a count of "30" is stored as the number 30. Text with a
        // comma stays text.
        const std::optional<Decimal> number = v.isEmpty() ? std::nullopt : Decimal::parse(v);
        // a number text becomes a number, as a paste would read it; thousands separators aside
        if (number && !v.contains(QLatin1Char(','))) {
            xl->worksheet_write_number(ws, lxw_row_t(row - 1), lxw_col_t(col), v.toDouble(), f);
        } else if (!v.isEmpty()) {
            text = v.toStdString();
            xl->worksheet_write_string(ws, lxw_row_t(row - 1), lxw_col_t(col), text.c_str(), f);
        } else if (f) {
            // An empty cell with a look is still written, or its border and shading would be
            // missing.
            xl->worksheet_write_blank(ws, lxw_row_t(row - 1), lxw_col_t(col), f);
        }
    };
    // Merged cells are left to the second loop; writing them here too would put texts behind the
    // merge.
    std::set<std::pair<int, int>> covered;
    for (const Range& m : merges)
        for (int row = m.r1; row <= m.r2; ++row)
            for (int col = m.c1; col <= m.c2; ++col) covered.insert({row, col});
    const int rows = std::max(lastRow, int(sh.lines.size()));
    for (int row = 1; row <= rows; ++row)
        for (int col = 0; col <= std::max(lastCol, int(sh.lines.value(row - 1).size()) - 1); ++col) {
            if (covered.count({row, col})) continue;
            const Look l = row <= lastRow && col <= lastCol ? look[std::size_t(row)][std::size_t(col)] : Look{};
            write(row, col, value(row, col), formatOf(l));
        }
    // a merged cell shows the first text of its range, in the look of its first cell
    for (const Range& m : merges) {
        // The text need not be in the first cell: "월 계" stands in column B while its merge starts
        // at A.
        QString shown;
        for (int row = m.r1; row <= m.r2 && shown.isEmpty(); ++row)
            for (int col = m.c1; col <= m.c2 && shown.isEmpty(); ++col) shown = value(row, col);
        lxw_format* f = formatOf(look[std::size_t(m.r1)][std::size_t(m.c1)]);
        // The merge is made with an empty text and its first cell then written over, since the
        // merge call itself can only store a string and the value may be a number.
        xl->worksheet_merge_range(ws, lxw_row_t(m.r1 - 1), lxw_col_t(m.c1), lxw_row_t(m.r2 - 1), lxw_col_t(m.c2), "", f);
        write(m.r1, m.c1, shown, f);
    }
    // libxlsxwriter writes the file only on closing, so a path that cannot be written shows up
    // here and not at workbook_new.
    const lxw_error closed = controls::fnWorkbookClose(*xl, wb, path);
    if (closed != LXW_NO_ERROR) return failed(fnWorkText({"엑셀 파일을 쓸 수 없습니다: ", "Không ghi được tệp Excel: "}) + path);
    return true;
}

QString fnStockWorkbookFileName(const QDateTime& at)
{
    return QStringLiteral("원사원단 입출고 및 재고 현황 ") + at.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".xlsx");
}

} // namespace reports::inout
