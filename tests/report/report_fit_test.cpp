// Texts too wide for their room: a figure never breaks (it takes a smaller font, however small,
// and stands whole), a column caption that wraps makes the captions' row tall enough for all its
// lines, and a text breaks between its words wherever it has any; a word or a code too wide for
// its room takes a smaller type and is never broken.
#include <gtest/gtest.h>

#include <QMap>

#include "report/report.h"
#include "report/report_format.h"
#include "report/report_layout.h"
#include "report/report_text.h"
#include "report_fixture.h"

using namespace report;

namespace {

// A5 landscape with margins of 10: the columns' widths below add up to the 190 mm between the
// margins, so each is as many millimetres wide as it says.
QString fitReport(const QString& body)
{
    return "knt-report 2\npaper A5\norientation landscape\nmargins 10 10 10 10\nfont \"Noto Sans CJK KR\" 9\n"
           "source\n  SELECT DOC_NO, CUST_CODE, CUST_NAME, STYLE_NO, FABRIC, QTY, QTY * 100000 AS BIG, CAST(QTY * 100000 AS VARCHAR(20)) AS BIG_TEXT"
           " FROM SAMPLE_SHIPMENT ORDER BY DOC_NO\nend source\n" +
           body + "\nend report\n";
}

// Whether a text, its lines put together again, reads as a number ("27,000,000.00").
bool readsAsFigure(const PlacedItem& item)
{
    QString text = item.lines.join(QString());
    text.remove(',');
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.isEmpty();
}

class ReportFit : public ::testing::Test {
protected:
    void SetUp() override { db_ = report_fixture::openDatabase(); }

    std::shared_ptr<Report> laidOut(const QString& body)
    {
        auto r = std::make_shared<Report>(parseReport(fitReport(body)));
        r->refresh(db_);
        return r;
    }

    std::shared_ptr<db::Connection> db_;
};

TEST_F(ReportFit, FiguresStandWholeAtAnySize)
{
    // Each report prints the sample shipments' quantities a hundred thousand fold (up to
    // "27,000,000.00" and their sums) in 7 mm: at 9 points they need three times that.
    struct Case {
        const char* name;
        QString body;
        int figures; // figure items on the first page, at least
    };
    const QList<Case> cases = {
        {"a table column with a number format, and its totals",
         "column DOC_NO \"번호\" width 183\ncolumn BIG \"수량\" width 7 align right format \"#,##0.00\"\n"
         "group CUST_CODE footer \"계\"\ntotal BIG sum\ngrandtotal \"합계\"",
         20},
        {"a table column of numbers sent as text",
         "column DOC_NO \"번호\" width 183\ncolumn BIG_TEXT \"수량\" width 7 align right", 20},
        {"a section field", "section detail height 5\n  field 0 0 7 5 \"{BIG}\" format \"#,##0.00\" align right border 0.1\nend section", 20},
        {"a section field that may shrink (to half its size for a text)",
         "section detail height 5\n  field 0 0 7 5 \"{BIG} * 10\" format \"#,##0.00\" align right shrink\nend section", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = laidOut(c.body);
        int figures = 0;
        double smallest = 100;
        for (const PageLayout& page : r->layout().pages())
            for (const PlacedItem& item : page.items) {
                if (item.kind != PlacedItem::Kind::Text || !readsAsFigure(item)) continue;
                ++figures;
                ASSERT_EQ(item.lines.size(), 1) << item.lines.join(" / ").toStdString();
                const TextStyle style{kDefaultFontFamily, item.fontSize, item.bold, item.italic};
                EXPECT_LE(textWidth(style, item.lines[0]), item.rect.width() - 2 * item.padX + 1e-6) << item.lines[0].toStdString();
                // The row keeps its height: a smaller figure needs less room, never more.
                EXPECT_LE(item.lineHeight, lineHeight(TextStyle{kDefaultFontFamily, 9.45, true}));
                smallest = std::min(smallest, item.fontSize);
            }
        EXPECT_GE(figures, c.figures);
        EXPECT_LT(smallest, 4.5); // below half the report's 9 points
    }
}

TEST_F(ReportFit, ATotalTooWideForItsColumnSetsTheWholeColumnsType)
{
    // The quantities (up to "270.0") fit 13 mm at 9 points; their subtotals and the grand total
    // ("5,000.0" and more) do not. The column then prints every figure, rows and totals, at one
    // share of its own type: one size for the rows and subtotals, the grand total 5 % above.
    struct Case {
        const char* name;
        QString body;
    };
    const QList<Case> cases = {
        {"subtotals and the grand total", "column DOC_NO \"번호\" width 177\ncolumn QTY \"수량\" width 13 align right format \"#,##0.0\"\n"
                                          "group CUST_CODE footer \"계\"\ntotal QTY sum\ngrandtotal \"합계\""},
        {"the grand total alone", "column DOC_NO \"번호\" width 177\ncolumn QTY \"수량\" width 13 align right format \"#,##0.0\"\n"
                                  "total QTY sum\ngrandtotal \"합계\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = laidOut(c.body);
        const double left = r->layout().columnLefts().value(1);
        QList<double> sizes;
        int figures = 0;
        for (const PageLayout& page : r->layout().pages())
            for (const PlacedItem& item : page.items) {
                if (item.kind != PlacedItem::Kind::Text || !readsAsFigure(item) || std::abs(item.rect.left() - left) > 1e-6) continue;
                ++figures;
                const TextStyle style{kDefaultFontFamily, item.fontSize, item.bold, item.italic};
                EXPECT_LE(textWidth(style, item.lines.join(QString())), item.rect.width() - 2 * item.padX + 1e-6) << item.lines.join(' ').toStdString();
                if (!std::any_of(sizes.begin(), sizes.end(), [&](double s) { return std::abs(s - item.fontSize) < 1e-6; })) sizes << item.fontSize;
            }
        EXPECT_GE(figures, 42);
        std::sort(sizes.begin(), sizes.end());
        QStringList shown;
        for (double s : sizes) shown << QString::number(s);
        ASSERT_EQ(sizes.size(), 2) << "sizes " << shown.join(' ').toStdString();
        EXPECT_LT(sizes[0], 9.0) << "the column took a smaller type";
        EXPECT_NEAR(sizes[1] / sizes[0], 1.05, 1e-6) << "the grand total keeps its 5 % over the rows";
    }
}

TEST_F(ReportFit, CaptionsThatWrapMakeTheirRowTaller)
{
    // A Hangul syllable is a square of the font's size: at 9 points 3.2 mm, five to the 17 mm
    // a 20 mm column leaves between its paddings.
    struct Case {
        const char* name;
        QString caption;
        int width;
        QStringList lines;
    };
    const QList<Case> cases = {
        {"fits on one line", "투입 누계", 20, {"투입 누계"}},
        {"two lines, broken between the words though a syllable more would fit", "금일 투입누계", 20, {"금일", "투입누계"}},
        {"three lines", "전일 금일 투입", 10, {"전일", "금일", "투입"}},
    };
    double previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = laidOut(QStringLiteral("column DOC_NO \"번호\" width %1\ncolumn QTY \"%2\" width %3 align right format \"#,##0.0\"")
                                   .arg(190 - c.width)
                                   .arg(c.caption)
                                   .arg(c.width));
        const ReportLayout& layout = r->layout();
        const PageFrame& frame = layout.frame();
        const double bottom = frame.headingTop + frame.headingHeight;
        EXPECT_GT(frame.headingHeight, previous + 1e-6) << "each line more makes the row taller";
        previous = frame.headingHeight;
        EXPECT_NEAR(frame.bodyTop, bottom, 1e-6);
        int detailRows = 0;
        for (int p = 0; p < layout.pages().size(); ++p) {
            SCOPED_TRACE(p + 1);
            const PageLayout& page = layout.pages()[p];
            QList<PlacedItem> captions;
            bool fill = false;
            bool bottomRule = false;
            for (const PlacedItem& item : page.items) {
                const QRectF& rect = item.rect;
                const bool inRow = std::abs(rect.top() - frame.headingTop) < 1e-6;
                if (item.kind == PlacedItem::Kind::Text && inRow) captions << item;
                if (item.kind == PlacedItem::Kind::Box && inRow) fill = std::abs(rect.height() - frame.headingHeight) < 1e-6;
                if (item.kind == PlacedItem::Kind::Line && inRow && rect.height() > 0) {
                    EXPECT_NEAR(rect.height(), frame.headingHeight, 1e-6) << "a column rule";
                }
                if (item.kind == PlacedItem::Kind::Line && rect.height() == 0 && std::abs(rect.top() - bottom) < 1e-6) bottomRule = true;
            }
            EXPECT_TRUE(fill);
            EXPECT_TRUE(bottomRule);
            ASSERT_EQ(captions.size(), 2);
            EXPECT_EQ(captions[1].lines, c.lines);
            for (const PlacedItem& caption : captions) {
                EXPECT_NEAR(caption.rect.height(), frame.headingHeight, 1e-6) << "the captions stay one row";
                EXPECT_LE(caption.lines.size() * caption.lineHeight + 2 * caption.padY, frame.headingHeight + 1e-6);
            }
            // The rows start under the captions and end above the page's foot.
            ASSERT_FALSE(page.bands.isEmpty());
            EXPECT_NEAR(page.bands.front().top, frame.bodyTop, 1e-6);
            EXPECT_LE(page.bands.back().top + page.bands.back().height, frame.bodyBottom + 1e-6);
            for (const Band& band : page.bands) detailRows += band.kind == Band::Kind::Detail;
        }
        EXPECT_EQ(detailRows, 41) << "every shipment printed once";
    }
}

// A heading stands over its columns' captions on a row of its own, as wide as they are together;
// a column under no heading has its caption over both rows; the rule before a column under a
// heading stops at the heading, but the one before its first column does not. A heading that
// wraps makes its row taller, and the rows start under it all.
TEST_F(ReportFit, HeadingsStandOverTheirColumns)
{
    const QString columns = QStringLiteral(
        "column DOC_NO \"번호\" width 40\ncolumn CUST_CODE \"거래처\" width 30\ncolumn STYLE_NO \"스타일\" width 40\n"
        "column QTY \"중량\" width 40 align right\ncolumn BIG \"금액\" width 40 align right\n");
    const double oneRow = laidOut(columns)->layout().frame().headingHeight;
    struct Case {
        const char* name;
        QString first; // the first heading's caption
        int firstLines;
    };
    const QList<Case> cases = {
        {"one line each", "거래처 스타일", 1},
        {"the first heading wraps", "거래처와 스타일 거래처와 스타일 거래처와 스타일 거래처와 스타일 거래처와", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = laidOut(columns + QStringLiteral("heading CUST_CODE STYLE_NO \"%1\"\nheading QTY BIG \"실적\"").arg(c.first));
        const ReportLayout& layout = r->layout();
        const PageFrame& f = layout.frame();
        ASSERT_GT(f.headingsRowHeight, 0);
        EXPECT_NEAR(f.headingHeight, f.headingsRowHeight + oneRow, 1e-6) << "the captions' row keeps its height under the headings";
        if (c.firstLines == 1) EXPECT_NEAR(f.headingsRowHeight, oneRow, 1e-6);
        else EXPECT_GT(f.headingsRowHeight, oneRow + 1e-6);
        const double under = f.headingTop + f.headingsRowHeight, bottom = f.headingTop + f.headingHeight;
        EXPECT_NEAR(f.bodyTop, bottom, 1e-6);
        const PageLayout& page = layout.pages().front();
        const auto text = [&](const QString& what) -> const PlacedItem* {
            for (const PlacedItem& item : page.items)
                if (item.kind == PlacedItem::Kind::Text && item.lines.join(' ') == what) return &item;
            return nullptr;
        };
        // place: left, top, width, height
        const auto placed = [](const PlacedItem* item) {
            return item ? QStringLiteral("%1 %2 %3 %4").arg(item->rect.left(), 0, 'f', 2).arg(item->rect.top(), 0, 'f', 2)
                              .arg(item->rect.width(), 0, 'f', 2).arg(item->rect.height(), 0, 'f', 2)
                        : QStringLiteral("missing");
        };
        const auto at = [](double x, double y, double w, double h) {
            return QStringLiteral("%1 %2 %3 %4").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2).arg(w, 0, 'f', 2).arg(h, 0, 'f', 2);
        };
        const PlacedItem* first = nullptr;
        for (const PlacedItem& item : page.items)
            if (item.kind == PlacedItem::Kind::Text && std::abs(item.rect.top() - f.headingTop) < 1e-6 && std::abs(item.rect.left() - 50) < 1e-6
                && std::abs(item.rect.height() - f.headingsRowHeight) < 1e-6)
                first = &item;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->lines.size(), c.firstLines);
        EXPECT_EQ(placed(first), at(50, f.headingTop, 70, f.headingsRowHeight));
        EXPECT_EQ(placed(text("실적")), at(120, f.headingTop, 80, f.headingsRowHeight));
        EXPECT_EQ(placed(text("번호")), at(10, f.headingTop, 40, f.headingHeight)) << "over both rows";
        EXPECT_EQ(placed(text("거래처")), at(50, under, 30, oneRow));
        EXPECT_EQ(placed(text("스타일")), at(80, under, 40, oneRow));
        EXPECT_EQ(placed(text("중량")), at(120, under, 40, oneRow));
        EXPECT_EQ(placed(text("금액")), at(160, under, 40, oneRow));
        // the rules down the captions' rows, by their left: where each starts; and those under the headings
        QMap<int, double> down;
        QStringList across;
        for (const PlacedItem& item : page.items) {
            if (item.kind != PlacedItem::Kind::Line || item.rect.top() < f.headingTop - 1e-6 || item.rect.bottom() > bottom + 1e-6) continue;
            if (item.rect.width() == 0 && std::abs(item.rect.bottom() - bottom) < 1e-6) down[qRound(item.rect.left())] = item.rect.top();
            if (item.rect.height() == 0 && std::abs(item.rect.top() - under) < 1e-6)
                across << QStringLiteral("%1-%2").arg(item.rect.left(), 0, 'f', 0).arg(item.rect.right(), 0, 'f', 0);
        }
        EXPECT_EQ(down.keys(), (QList<int>{50, 80, 120, 160}));
        EXPECT_NEAR(down[50], f.headingTop, 1e-6) << "before a heading's first column: down from the top";
        EXPECT_NEAR(down[80], under, 1e-6) << "inside a heading: from under it";
        EXPECT_NEAR(down[120], f.headingTop, 1e-6);
        EXPECT_NEAR(down[160], under, 1e-6);
        EXPECT_EQ(across, (QStringList{"50-120", "120-200"}));
        ASSERT_FALSE(page.bands.isEmpty());
        EXPECT_NEAR(page.bands.front().top, bottom, 1e-6) << "the rows start under the captions";
    }
}

TEST_F(ReportFit, CellsOfASectionRowGrowTogether)
{
    // Three framed captions side by side, the middle one two lines; the rows under them move down.
    const auto r = laidOut(
        "section pageheader height 14\n  label 0 2 30 6 \"번호\" align center border 0.2\n"
        "  label 30 2 14 6 \"금일 투입누계\" align center border 0.2\n  label 44 2 30 6 \"거래처\" align center border 0.2\n"
        "  label 80 2 30 6 \"apart\" border 0.2\n  line 0 12 74 12\nend section\n"
        "section detail height 5\n  field 0 0 30 5 \"{DOC_NO}\"\nend section");
    const PageLayout& page = r->layout().pages().front();
    QList<PlacedItem> row;
    const PlacedItem* apart = nullptr;
    const PlacedItem* rule = nullptr;
    for (const PlacedItem& item : page.items) {
        const bool text = item.kind == PlacedItem::Kind::Text && std::abs(item.rect.top() - 12) < 1e-6;
        if (text && item.lines.value(0) == "apart") apart = &item;
        else if (text) row << item;
        if (item.kind == PlacedItem::Kind::Line && std::abs(item.rect.left() - 10) < 1e-6 && std::abs(item.rect.width() - 74) < 1e-6) rule = &item;
    }
    ASSERT_EQ(row.size(), 3);
    ASSERT_TRUE(apart && rule);
    EXPECT_EQ(row[1].lines, (QStringList{"금일", "투입누계"}));
    const double grown = row[1].rect.height();
    EXPECT_GT(grown, 6 + 1e-6);
    for (const PlacedItem& cell : row) EXPECT_NEAR(cell.rect.height(), grown, 1e-6) << cell.lines.join(" ").toStdString();
    EXPECT_NEAR(apart->rect.height(), 6, 1e-6) << "a caption apart from the row keeps its height";
    EXPECT_NEAR(rule->rect.top(), 12 + 10 + grown - 6, 1e-6) << "the rule under the row moves down by its growth";
}

TEST_F(ReportFit, WordsAndCodesAreNeverBroken)
{
    // Style numbers ("HB-2401") in 7 mm between the paddings need some 12 mm at 9 points; the
    // fabrics' words fit 15 mm but not their whole names; "(주)한빛섬유" needs 17 mm of a 12 mm field.
    // Each text prints its words whole, on lines broken only between them; a word too wide takes
    // a smaller type.
    struct Case {
        const char* name;
        QString body;
        QString field; // whose values the texts print
        bool shrinks;  // some take a smaller type
        bool wraps;    // some still wrap (between words)
    };
    const QList<Case> cases = {
        {"a table column of codes", "column DOC_NO \"번호\" width 180\ncolumn STYLE_NO \"S/#\" width 10", "STYLE_NO", true, false},
        {"a table column of names of several words", "column DOC_NO \"번호\" width 172\ncolumn FABRIC \"원단\" width 18", "FABRIC", false, true},
        {"a section field", "section detail height 5\n  field 0 0 12 5 \"{CUST_NAME}\" border 0.1\nend section", "CUST_NAME", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = laidOut(c.body);
        QSet<QString> values;
        const int column = r->data().column(c.field);
        ASSERT_GE(column, 0);
        for (const auto& row : r->data().rows) values << db::valueToQString(row[column]).simplified();
        int texts = 0;
        bool shrunk = false, wrapped = false;
        for (const PageLayout& page : r->layout().pages())
            for (const PlacedItem& item : page.items) {
                if (item.kind != PlacedItem::Kind::Text || !values.contains(item.lines.join(' ').simplified())) {
                    // a value broken inside a word reads as none of the values
                    if (item.kind == PlacedItem::Kind::Text && item.lines.size() > 1) {
                        for (const QString& v : values) EXPECT_NE(item.lines.join(QString()).remove(' '), QString(v).remove(' ')) << item.lines.join(" / ").toStdString();
                    }
                    continue;
                }
                ++texts;
                const TextStyle style{kDefaultFontFamily, item.fontSize, item.bold, item.italic};
                for (const QString& line : item.lines)
                    EXPECT_LE(textWidth(style, line), item.rect.width() - 2 * item.padX + 1e-6) << line.toStdString();
                shrunk = shrunk || item.fontSize < 9 - 1e-6;
                wrapped = wrapped || item.lines.size() > 1;
                if (!c.wraps) { EXPECT_EQ(item.lines.size(), 1) << item.lines.join(" / ").toStdString(); }
                if (item.lines.size() > 1) { EXPECT_NEAR(item.fontSize, 9, 1e-6) << "words that fit keep the type and wrap between them"; }
            }
        EXPECT_GE(texts, 41) << "every row's value printed whole";
        EXPECT_EQ(shrunk, c.shrinks);
        EXPECT_EQ(wrapped, c.wraps);
    }

    // A caption of one word too wide for its column stands on one line in a smaller type.
    const auto r = laidOut("column DOC_NO \"번호\" width 181\ncolumn QTY \"기름오염\" width 9");
    const PageFrame& frame = r->layout().frame();
    bool found = false;
    for (const PlacedItem& item : r->layout().pages().front().items)
        if (item.kind == PlacedItem::Kind::Text && std::abs(item.rect.top() - frame.headingTop) < 1e-6 && item.lines.join(QString()) == "기름오염") {
            found = true;
            EXPECT_EQ(item.lines, QStringList{"기름오염"});
            EXPECT_LT(item.fontSize, 9);
        }
    EXPECT_TRUE(found);
}

} // namespace
