// The query screen's grid exported as a clerk reads it: the columns it shows (not the codes and
// keys it keeps hidden), numbers as numbers at their column's format, the totals row too, and
// texts as texts.
#include <QSignalSpy>
#include <QTemporaryDir>

#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/xlsx_reader.h"
#include "production/status/KNTQ0115.h"
#include "production/status/status_fixture.h"

namespace productiontest {
namespace {

class StatusExport : public StatusTest {};

// The sheet's column whose first header row reads `header`; 0 when none does.
int sheetColumnOf(const XlsxReader& book, const QString& header)
{
    for (int c = 1; !book.cell(XlsxReader::ref(c, 1)).isEmpty(); ++c)
        if (book.cell(XlsxReader::ref(c, 1)) == header) return c;
    return 0;
}

TEST_F(StatusExport, TheSheetHoldsTheShownColumnsWithNumbersAsNumbers)
{
    auto* q = open<KNTQ0115>("KNTQ0115");
    q->CBOTG_NAME1->setListIndex(q->CBOTG_NAME1->findText("싱글"));
    q->CBOMACH_INCH->setListIndex(q->CBOMACH_INCH->findText("30"));
    q->Data_Query();
    ASSERT_EQ(q->mode, "조회") << dialogs.problems();
    QTemporaryDir dir;
    const QString file = dir.filePath("status.xlsx");
    dialogs.answerSave(file);
    q->SSNav.cmdSS_MOVE_XLS->click();
    const XlsxReader book(file);
    if (!book.ok()) GTEST_SKIP() << "unzip is not available";

    QStringList headers;
    for (int c = 1; !book.cell(XlsxReader::ref(c, 1)).isEmpty(); ++c) headers << book.cell(XlsxReader::ref(c, 1));
    for (const char* hidden : {"기종", "기계인치", "기계대수", "ORD_GUBN", "BUY_CODE", "COM_CODE", "작업시간", "TG_CODE",
                               "TF_CODE", "TFS_CODE", "YARN_GUBUN"})
        EXPECT_FALSE(headers.contains(QString::fromUtf8(hidden))) << hidden;
    EXPECT_EQ(headers.mid(0, 4), QStringList({"침수", "가마현황", "바이어", "STYLE_NO"}));
    EXPECT_EQ(headers.size(), 30);

    const int totals = book.lastRow();
    EXPECT_EQ(totals, 8); // the header, six grid rows, the totals
    const struct {
        const char* header;
        int row;
        const char* value;
        bool number;
        const char* format;
    } cells[] = {
        {"STYLE_NO", 2, "ST-P1", false, "General"},
        {"납기일", 2, "2027/01/20", false, "General"},
        {"침수", 2, "28", true, "0"}, // a text column's plain number is a number, at its own decimals
        {"오더량", 2, "300", true, "#,##0"},
        {"편직량", 2, "200", true, "#,##0.0"},
        {"DAY+1", 2, "30", true, "#,##0.0"},
        {"오더량", totals, "800", true, "#,##0"},
        {"오더잔량", totals, "600", true, "#,##0.0"},
        {"DAY+4", totals, "10", true, "#,##0.0"},
    };
    for (const auto& c : cells) {
        const int col = sheetColumnOf(book, QString::fromUtf8(c.header));
        ASSERT_GT(col, 0) << c.header;
        const QString ref = XlsxReader::ref(col, c.row);
        EXPECT_EQ(book.cell(ref), QString::fromUtf8(c.value)) << c.header << " " << ref;
        EXPECT_EQ(book.isNumber(ref), c.number) << c.header << " " << ref;
        EXPECT_EQ(book.style(ref).numberFormat, c.format) << c.header << " " << ref;
    }
}

// The header and totals rows reach the sheet without the shown grid gaining and losing rows: every
// such change moves each index the views and the accessibility layer keep of its cells, and a
// list of some hundred rows read cell by cell then took minutes to export.
TEST_F(StatusExport, TheShownGridKeepsItsRowsWhileTheSheetIsWritten)
{
    auto* q = open<KNTQ0115>("KNTQ0115");
    q->CBOTG_NAME1->setListIndex(q->CBOTG_NAME1->findText("싱글"));
    q->CBOMACH_INCH->setListIndex(q->CBOMACH_INCH->findText("30"));
    q->Data_Query();
    ASSERT_EQ(q->mode, "조회") << dialogs.problems();
    fpSpread& ss = *q->SSNav.SS;
    const int shownRows = ss.MaxRows();
    auto* model = ss.findChild<QAbstractItemModel*>();
    ASSERT_NE(model, nullptr);
    const QPersistentModelIndex kept(model->index(shownRows - 1, 4));
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QTemporaryDir dir;
    const QString file = dir.filePath("status.xlsx");
    dialogs.answerSave(file);
    q->SSNav.cmdSS_MOVE_XLS->click();
    ASSERT_TRUE(QFile::exists(file)) << dialogs.problems();
    EXPECT_EQ(inserted.count() + removed.count() + reset.count(), 0);
    EXPECT_EQ(kept.row(), shownRows - 1);
    EXPECT_EQ(ss.MaxRows(), shownRows);
    const XlsxReader book(file);
    if (!book.ok()) GTEST_SKIP() << "unzip is not available";
    EXPECT_EQ(book.lastRow(), shownRows + 2) << "the header and the totals";
    EXPECT_EQ(book.cell("A1"), "침수");
}

} // namespace
} // namespace productiontest
