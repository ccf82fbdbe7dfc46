// Two listings read from the running screens rather than from their code, kept in the tree so that a
// change to a grid or a lookup shows in review beside the change that made it:
//
//  - docs/listings/grids.tsv: every grid of every registered screen as it stands once the screen is
//    open on the demo data, column by column (header, width, shown, locked, alignment, cell kind,
//    decimals, length, letter case and character set) and the boxes that stand under a column
//    (the totals);
//  - docs/listings/lookups.tsv: every box with a finder button, answered as a clerk meets it: Enter
//    on the empty box, Enter with a text that matches nothing, F9, and leaving the box with that
//    text (Tab); what each showed (finder, message), the text left in the box and where the focus
//    went. A finder is closed without a choice (Esc).
//
// The tests fail when the screens no longer give their listing; KNT_WRITE_LISTINGS=1 writes them
// again from the screens (docs/testing.md).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

#include "app/area.h"
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/globals.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "demo_screens_fixture.h"

namespace screen_listings {

const QString kSourceDir = QStringLiteral(KNT_SOURCE_DIR);

QString cellKind(int type)
{
    switch (type) {
    case ss::CellTypeDate: return QStringLiteral("date");
    case ss::CellTypeEdit: return QStringLiteral("text");
    case ss::CellTypeFloat: return QStringLiteral("number");
    case ss::CellTypeInteger: return QStringLiteral("integer");
    case ss::CellTypePic: return QStringLiteral("mask");
    case ss::CellTypeStaticText: return QStringLiteral("static");
    case ss::CellTypeTime: return QStringLiteral("time");
    case ss::CellTypeButton: return QStringLiteral("button");
    case ss::CellTypeComboBox: return QStringLiteral("list");
    case ss::CellTypePicture: return QStringLiteral("picture");
    case ss::CellTypeCheckBox: return QStringLiteral("check");
    case ss::CellTypeCurrency: return QStringLiteral("currency");
    case ss::CellTypeNumber: return QStringLiteral("number");
    case ss::CellTypePercent: return QStringLiteral("percent");
    }
    return QString::number(type);
}

QString alignment(int a)
{
    return a == ss::HAlignRight ? QStringLiteral("right") : a == ss::HAlignCenter ? QStringLiteral("centre") : QStringLiteral("left");
}

QString oneLine(QString text)
{
    text.replace(u'\t', u' ').replace(u'\n', QStringLiteral("⏎")).replace(u'\r', QString());
    return text;
}

bool numeric(int type)
{
    return type == ss::CellTypeFloat || type == ss::CellTypeInteger || type == ss::CellTypeCurrency ||
           type == ss::CellTypeNumber || type == ss::CellTypePercent;
}

// The header texts of a column, row by row ("a | b" for a two-row header).
QString headerOf(const Spread& grid, int col)
{
    QStringList parts;
    for (int k = 0; k < std::max(1, grid.ColHeaderRows()); ++k)
        parts << oneLine(grid.GetText(col, k == 0 ? 0 : ss::SpreadHeader + k));
    while (parts.size() > 1 && parts.back() == parts.front()) parts.removeLast(); // a header spanned down
    return parts.join(QStringLiteral(" | "));
}

// The visible boxes whose middle stands under a shown column, just below the grid: a grid's totals.
std::map<int, QStringList> boxesUnder(Spread& grid, QWidget* screen)
{
    std::map<int, QStringList> out;
    auto* view = qobject_cast<QTableView*>(grid.cellView());
    if (!view || !grid.isVisibleTo(screen)) return out;
    const QRect g(grid.mapTo(screen, QPoint(0, 0)), grid.size());
    for (controls::LineBox* box : screen->findChildren<controls::LineBox*>()) {
        if (!box->isVisibleTo(screen)) continue;
        const QRect b(box->mapTo(screen, QPoint(0, 0)), box->size());
        if (b.top() < g.bottom() - 2 || b.top() > g.bottom() + 40) continue;
        const int x = view->viewport()->mapFrom(screen, b.center()).x();
        const int col = view->columnAt(x);
        if (col >= 1) out[col] << box->objectName();
    }
    return out;
}

void settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("(none)");
    // An editor inside a box or grid answers for the control it belongs to.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) return p->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

class ScreenListings : public DemoScreensTest {
protected:
    void SetUp() override
    {
        DemoScreensTest::SetUp();
        QApplication::setActiveWindow(gfrmMain);
    }

    // The registered entry and query screens (a print screen opens modally from its caller).
    static QStringList screenIds()
    {
        QStringList ids;
        for (const app::Area* area : app::fnAreas())
            for (const app::AreaScreen& s : area->screens) {
                const QString id = QLatin1String(s.id);
                if (id.mid(3, 1) != QLatin1String("R")) ids << id;
            }
        ids.sort();
        return ids;
    }

    Screen* open(const QString& id)
    {
        Screen* screen = fnScreenLoad(id);
        if (!screen) return nullptr;
        screen->SetFocus();
        settle();
        return screen;
    }

    void close(const QString& id)
    {
        Screen* screen = fnScreenInstance(id);
        if (screen && screen->fnHasUnsavedInput())
            dialogs.answerMessage(screen->fnCanSaveUnsaved() ? platform::ID_NO : platform::ID_OK);
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        if (fnScreenInstance(id)) fnScreenInstance(id)->close();
        settle();
    }

    // What the pop-ups since `from` were, in a few words each.
    QString shownSince(int from) const
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = from; i < shown.size(); ++i) {
            const platform::ShownDialog& d = shown[i];
            if (d.kind == platform::DialogKind::Finder)
                out << QStringLiteral("finder \"%1\" (%2 rows, search \"%3\")").arg(oneLine(d.title)).arg(d.rows.size()).arg(oneLine(d.search));
            else if (d.kind == platform::DialogKind::MessageBox)
                out << QStringLiteral("message \"%1\"").arg(oneLine(d.text).left(60));
            else
                out << platform::dialogKindName(d.kind);
        }
        return out.isEmpty() ? QStringLiteral("-") : out.join(QStringLiteral("; "));
    }

    // The finder `box` opens, closed without a choice: F9 on the emptied box, or `typed` typed into
    // it and Enter; nullptr when none opened.
    const platform::ShownDialog* askFinder(cText* box, const QString& typed)
    {
        box->setFocus();
        settle();
        box->setText(QString());
        if (!typed.isEmpty()) QTest::keyClicks(box, typed);
        settle();
        const int from = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt);
        QTest::keyClick(box, typed.isEmpty() ? Qt::Key_F9 : Qt::Key_Return);
        settle();
        const platform::ShownDialog* finder = nullptr;
        for (int i = from; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::Finder) finder = &dialogs.shown()[i];
        return finder;
    }

    // A name found nowhere typed key by key into the screen's box, then each of `keys` with the
    // finder closed without a choice: the box is left empty and keeps the focus.
    void expectFoundNowhereKeepsTheFocus(const char* screenId, const char* boxName, std::initializer_list<Qt::Key> keys)
    {
        const QString id = QLatin1String(screenId);
        Screen* screen = open(id);
        ASSERT_NE(screen, nullptr) << screenId;
        auto* box = screen->findChild<cText*>(QLatin1String(boxName));
        ASSERT_NE(box, nullptr) << boxName;
        for (const Qt::Key key : keys) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(id, QLatin1String(boxName), key == Qt::Key_Tab ? "Tab" : "Enter").toStdString());
            box->setFocus();
            settle();
            box->setText(QString());
            QTest::keyClicks(box, QStringLiteral("ZQX"));
            settle();
            dialogs.answerFinder(std::nullopt);
            QTest::keyClick(box, key);
            settle();
            EXPECT_EQ(box->Text(), QString());
            EXPECT_EQ(focusName(), QLatin1String(boxName));
        }
        close(id);
    }

};

QStringList gridListing(Spread& grid, const QString& id, QWidget* screen)
{
    QStringList lines;
    const std::map<int, QStringList> under = boxesUnder(grid, screen);
    const int rows = grid.MaxRows();
    const bool readOnly = grid.OperationMode() == ss::OpModeReadOnly;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        grid.Col = col;
        grid.Row = rows >= 1 ? 1 : -1; // the first row's cell where the grid has rows, else the column's
        const int type = grid.CellType();
        grid.Row = -1;
        const bool hidden = grid.ColHidden();
        grid.Row = rows >= 1 ? 1 : -1;
        QString detail;
        if (numeric(type))
            detail = QStringLiteral("dec %1").arg(grid.TypeFloatDecimalPlaces());
        else if (type == ss::CellTypeEdit)
            detail = QStringLiteral("len %1 case %2 set %3").arg(grid.TypeEditLen()).arg(grid.TypeEditCharCase()).arg(grid.TypeEditCharSet());
        else if (type == ss::CellTypePic)
            detail = QStringLiteral("mask %1").arg(grid.TypePicMask());
        lines << QStringList{id,
                             grid.objectName(),
                             QString::number(col),
                             headerOf(grid, col),
                             QString::number(grid.ColWidth(col), 'g', 4),
                             hidden ? QStringLiteral("hidden") : QStringLiteral("shown"),
                             (readOnly || grid.Lock()) ? QStringLiteral("locked") : QStringLiteral("editable"),
                             alignment(grid.TypeHAlign()),
                             cellKind(type),
                             detail,
                             under.count(col) ? under.at(col).join(u',') : QString()}
                     .join(u'\t');
    }
    return lines;
}

// The listing file as kept, or written again from `lines` when asked to.
void compareWithKept(const QString& name, const QString& heading, const QStringList& lines)
{
    const QString path = kSourceDir + QStringLiteral("/docs/listings/") + name;
    QString now = heading + u'\n';
    for (const QString& l : lines) now += l + u'\n';
    if (qEnvironmentVariableIntValue("KNT_WRITE_LISTINGS") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(now.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList kept = QString::fromUtf8(f.readAll()).split(u'\n');
    const QStringList given = now.split(u'\n');
    int shown = 0;
    for (int i = 0; i < std::max(kept.size(), given.size()) && shown < 20; ++i) {
        const QString a = i < kept.size() ? kept[i] : QString(), b = i < given.size() ? given[i] : QString();
        if (a != b) {
            ADD_FAILURE() << name.toStdString() << " line " << i + 1 << "\n  kept:    " << a.toStdString()
                          << "\n  screens: " << b.toStdString();
            ++shown;
        }
    }
    if (shown) ADD_FAILURE() << "write it again with KNT_WRITE_LISTINGS=1 once the change is meant";
}

TEST_F(ScreenListings, TheGridsAsTheScreensShowThem)
{
    QStringList lines;
    for (const QString& id : screenIds()) {
        Screen* screen = open(id);
        if (!screen) continue;
        for (Spread* grid : screen->findChildren<Spread*>())
            lines << gridListing(*grid, id, screen);
        close(id);
    }
    compareWithKept(QStringLiteral("grids.tsv"),
                    QStringLiteral("screen\tgrid\tcol\theader\twidth\tshown\tlock\talign\tkind\tdetail\tboxes under"), lines);
}

TEST_F(ScreenListings, TheLookupsAsTheyAnswer)
{
    QStringList lines;
    const QString nothing = QStringLiteral("ZQX");
    for (const QString& id : screenIds()) {
        Screen* screen = open(id);
        if (!screen) continue;
        QList<cText*> boxes;
        for (cText* box : screen->findChildren<cText*>())
            if (box->isdicbtn() && box->isVisibleTo(screen) && box->isEnabled() && !box->Locked()) boxes << box;
        std::sort(boxes.begin(), boxes.end(), [](cText* a, cText* b) { return a->objectName() < b->objectName(); });
        for (cText* box : boxes) {
            const QString boxName = box->objectName();
            auto probe = [&](const QString& what, const QString& text, const std::function<void()>& keys) {
                if (!box->isVisibleTo(screen) || !box->isEnabled() || box->Locked()) {
                    lines << QStringList{id, boxName, what, QStringLiteral("(box closed by an earlier probe)"), QString(), QString()}.join(u'\t');
                    return;
                }
                box->setFocus();
                settle();
                box->setText(QString());
                if (!text.isEmpty()) QTest::keyClicks(box, text);
                settle();
                const int from = int(dialogs.shown().size());
                keys();
                settle();
                lines << QStringList{id, boxName, what, shownSince(from), oneLine(box->Text()), focusName()}.join(u'\t');
            };
            probe(QStringLiteral("Enter, empty"), QString(), [&] { QTest::keyClick(box, Qt::Key_Return); });
            probe(QStringLiteral("Enter, ") + nothing, nothing, [&] { QTest::keyClick(box, Qt::Key_Return); });
            probe(QStringLiteral("F9"), QString(), [&] { QTest::keyClick(box, Qt::Key_F9); });
            probe(QStringLiteral("Tab, ") + nothing, nothing, [&] { QTest::keyClick(box, Qt::Key_Tab); });
            if (fnScreenInstance(id) != screen) break; // a probe closed the screen
        }
        if (fnScreenInstance(id) == screen) close(id);
    }
    compareWithKept(QStringLiteral("lookups.tsv"), QStringLiteral("screen\tbox\tkeys\tshown\ttext after\tfocus after"), lines);
}

} // namespace screen_listings

namespace screen_listings {

// A name found nowhere, its finder closed without a choice: the box is emptied and keeps the
// focus, Enter as well as leaving, on the pairs of the lookups layer in every area that uses it.
TEST_F(ScreenListings, ANameFoundNowhereKeepsTheFocusInItsBox)
{
    const struct {
        const char *screen, *box;
    } pairs[] = {
        {"KNTQ0213", "txtCust_NAME"},  {"KNTQ0213", "TXTSTYLE_NO"}, {"KNTQ0210", "txtCust_NAME"},
        {"KNTQ0201_2", "TXTSTYLE_NO"}, {"KNTI0229_1", "txtCust_NAME"}, {"KNTQ0241", "txtCOM_NAME"},
        {"KNTI0720", "txtCust_NAME"},  {"KNTI0231", "TXTSALE_COM_NAME"},
    };
    for (const auto& p : pairs) expectFoundNowhereKeepsTheFocus(p.screen, p.box, {Qt::Key_Return, Qt::Key_Tab});
}

// The finder a box opens, by the way it is asked (F9, or Enter on a name found nowhere), under its
// own title and column headings, blanks included, and widths (a hidden column is not listed): the
// buyer finder narrowed to a typed name, the style finders of the conversion list and the cart move
// list, the stock screen's customer finder, the processing list's count and brand finders.
TEST_F(ScreenListings, EachFinderIsTitledAndHeadedByTheWayItWasAsked)
{
    const struct {
        const char *screen, *box, *typed; // "" = F9 on the empty box
        const char *title, *columns;
    } cases[] = {
        {"KNTI0216_1", "TXTSTYLE_NO", "", "STYLE 코드 찾기", "STYLE NO 30"},
        {"KNTI0214_1", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", "PO NO 8|STYLE 코드 27"},
        {"KNTI0214_1", "TXTSTYLE_NO_C", "", "STYLE 코드 찾기", "PO_NO 8|STYLE 코드 27"},
        {"KNTI0214_1", "TXTSTYLE_NO_C", "ZQX", "STYLE 코드 찾기", "STYLE 코드 27"},
        {"KNTQ0213", "txtCust_NAME", "", "거래처 찾기 ", "거래처코드 10|거래처명 27"},
        {"KNTQ0213", "txtCust_NAME", "ZQX", "거래처 찾기 ", "거래처코드 9|거래처명 27"},
        {"KNTQ0213", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0201_2", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0202", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0203", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0210", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 10|바이어 명 27"},
        {"KNTQ0210_2", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0211", "TXTBUY_NAME", "", "바이어 찾기", "바이어 코드 9|바이어명 27"},
        {"KNTQ0211", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0118", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 10|바이어 명 27"},
        {"KNTQ02250", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ02251", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ02252", "TXTBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0241", "txtBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTQ0242", "txtBUY_NAME", "ZQX", "바이어 찾기 ", "바이어 코드 9|바이어 명 27"},
        {"KNTI0237", "txtTHICK_NAME", "", "번수 찾기 ", "번수 30"},
        {"KNTI0237", "txtTHICK_NAME", "ZQX", "번수 찾기", "번수 30"},
        {"KNTI0237", "TXTBRAND", "ZQX", "BRAND 찾기", "BRAND  30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.screen), QLatin1String(c.box), QLatin1String(c.typed)).toStdString());
        const QString id = QLatin1String(c.screen);
        Screen* screen = open(id);
        ASSERT_NE(screen, nullptr);
        auto* box = screen->findChild<cText*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        const platform::ShownDialog* finder = askFinder(box, QLatin1String(c.typed));
        ASSERT_NE(finder, nullptr);
        EXPECT_EQ(finder->title.toStdString(), c.title);
        EXPECT_EQ(platform::finderColumnsText(*finder).toStdString(), c.columns);
        close(id);
    }
}

// Leaving a name box of the production, sample and defect queries' conditions looks the typed name up as Enter
// does, so that no name stands on the screen without the code the query reads: a name found
// nowhere, its finder closed without a choice, is emptied and keeps the focus.
TEST_F(ScreenListings, LeavingAConditionNameLooksItUpAsEnterDoes)
{
    const struct {
        const char *screen, *box;
    } boxes[] = {
        {"KNTQ0107", "TXTTFS_NAME"},  {"KNTQ0107_2", "TXTTFS_NAME"}, {"KNTQ0107_4", "TXTTFS_NAME"},
        {"KNTQ0304", "TXTTFS_NAME"},  {"KNTQ0304", "txtCust_NAME"},  {"KNTQ0305", "TXTTFS_NAME"},
        {"KNTQ0305", "TXTTF_NAME"},   {"KNTQ0305", "txtCust_NAME"},  {"KNTQ03051", "TXTTFS_NAME"},
        {"KNTQ0306", "TXTTFS_NAME"},  {"KNTQ0112", "txtCust_NAME"},
        {"KNTQ0502", "txtCust_NAME"}, {"KNTQ0502", "TXTSTYLE_NO"},
    };
    for (const auto& b : boxes) expectFoundNowhereKeepsTheFocus(b.screen, b.box, {Qt::Key_Tab});
    // The defect query's knitter keeps a name found nowhere, as its Enter does, after the finder.
    Screen* screen = open(QStringLiteral("KNTQ0510"));
    ASSERT_NE(screen, nullptr);
    auto* knitter = screen->findChild<cText*>(QStringLiteral("TXTWORK_NAME"));
    ASSERT_NE(knitter, nullptr);
    knitter->setFocus();
    settle();
    QTest::keyClicks(knitter, QStringLiteral("ZQX"));
    settle();
    const int from = int(dialogs.shown().size());
    dialogs.answerFinder(std::nullopt);
    QTest::keyClick(knitter, Qt::Key_Tab);
    settle();
    EXPECT_EQ(shownSince(from), QStringLiteral("finder \"생산자 찾기 \" (0 rows, search \"\")"));
    close(QStringLiteral("KNTQ0510"));
}

// A header or condition name typed and left (Tab) is looked up as Enter does: its finder opens,
// once, and not again on leaving after an Enter that looked the same name up (`enterFirst`); an
// empty box left opens none (`typed` "", finder "").
TEST_F(ScreenListings, LeavingANameBoxLooksItUpOnceAsEnterDoes)
{
    const struct {
        const char *screen, *box, *typed, *finder;
        bool enterFirst;
    } cases[] = {
        {"KNTI0723", "TXTSUB_NAME", "ZQX", "외주처 찾기 ", false},
        {"KNTI0723", "txtCust_NAME", "ZQX", "거래처 찾기 ", false},
        {"KNTI0723", "txtCust_NAME", "ZQX", "거래처 찾기 ", true},
        {"KNTI0725", "txtCust_NAME", "ZQX", "거래처 찾기 ", false},
        {"KNTI0725", "txtCust_NAME", "ZQX", "거래처 찾기 ", true},
        {"KNTI0218", "TXTREQ_NAME", "ZQX", "반입요청자찾기 ", false},
        {"KNTI0218", "TXTGOT_NAME", "ZQX", "창고인수자찾기 ", false},
        {"KNTI0218", "TXTGOT_NAME", "ZQX", "창고인수자찾기 ", true},
        {"KNTI0215", "txtCust_NAME", "ZQX", "거래처 찾기 ", false},
        {"KNTI0206", "TxtTALK_NAME", "ZQX", "상담자 찾기 ", false},
        {"KNTI0206", "TXTBUSINESS_MANAGER_NAME", "ZQX", "상담자 찾기 ", false},
        {"KNTI0206", "TxtTALK_NAME", "ZQX", "상담자 찾기 ", true},
        {"KNTQ0107_2", "TXTTF_NAME", "ZQX", "중분류 찾기 ", false},
        {"KNTQ0107_4", "TXTTF_NAME", "ZQX", "중분류 찾기 ", false},
        {"KNTQ0930", "TXTTF_NAME", "ZQX", "중분류 찾기 ", false},
        {"KNTQ0930", "TXTTFS_NAME", "ZQX", "소분류 찾기 ", false},
        {"KNTQ0930", "TXTTF_NAME", "ZQX", "중분류 찾기 ", true},
        {"KNTQ0930", "TXTTF_NAME", "", "", false},
        {"KNTQ0940", "TXTTF_NAME", "ZQX", "중분류 찾기 ", false},
        {"KNTQ0940", "TXTTFS_NAME", "ZQX", "소분류 찾기 ", false},
        {"KNTQ0940", "TXTTFS_NAME", "", "", false},
        {"KNTQ0910", "TXTTF_NAME", "ZQX", "중분류 찾기 ", false},
        {"KNTQ0910", "TXTTFS_NAME", "ZQX", "소분류 찾기 ", false},
        {"KNTI0224", "TxtSub_Name", "ZQX", "외주처 찾기 ", false},
        {"KNTI0709A", "TXTSUB_NAME", "ZQX", "외주처 찾기 ", false},
        {"KNTI0710A", "TXTSUB_NAME", "ZQX", "외주처 찾기 ", false},
        {"KNTI02041", "txtCust_NAME", "ZQX", "거래처 찾기 ", false},
        {"KNTI02041", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTI0235", "txtCust_NAME", "ZQX", "거래처 찾기 ", false},
        {"KNTI0235", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTI0235", "TXTSTYLE_NO", "샘플", "", false},
        {"KNTI0720", "TXTSTYLE_NO21", "ZQX", "STYLE 코드 찾기", false},
        {"KNTI0205", "TXTTALK_NAME", "ZQX", "상담자 찾기 ", false},
        {"KNTI0205", "TXTTALK_NAME", "ZQX", "상담자 찾기 ", true},
        {"KNTI0205", "TXTDIV_NAME", "ZQX", "바이어 팀 찾기", false},
        {"KNTI0205", "TXTDIV_NAME", "ZQX", "바이어 팀 찾기", true},
        {"KNTI0205", "TXTTFS_NAME", "ZQX", "소분류 찾기 ", false},
        {"KNTQ0201", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTQ0202", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTQ0210", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTQ0211", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTQ0211", "TXTPAPER_NO", "ZQX", "송장번호 찾기", false},
        {"KNTQ0211", "TXTLOT_NO", "ZQX", "LOT NO 찾기", false},
        {"KNTQ0902_1", "TXTSTYLE_NO", "ZQX", "STYLE 코드 찾기", false},
        {"KNTQ0305", "TXTMACH_NAME", "ZQX", "호기코드 찾기 ", false},
        {"KNTQ03051", "TXTMACH_NAME", "ZQX", "호기코드 찾기 ", false},
        {"KNTQ0309", "TXTMACH_NAME", "ZQX", "호기코드 찾기 ", false},
        {"KNTI0210", "TXTDWORK_NAME", "ZQX", "작업자 찾기 ", false},
        {"KNTI0210", "TXTNWORK_NAME", "ZQX", "작업자 찾기 ", true},
        {"KNTI0237", "TXTSTYLE_NO", "ZQX", "STYLE NO 찾기", false},
        {"KNTI0237", "txtTHICK_NAME", "ZQX", "번수 찾기", false},
        {"KNTI0238", "txtSTYLE_NO", "ZQX", "STYLE NO 찾기", false},
        {"KNTQ0210_2", "txtthick", "ZQX", "번수 찾기", false},
        {"KNTI01071", "txtSALE_NAME", "ZQX", "자료찾기", false},
        {"KNTI01071", "txtSALE_NAME", "ZQX", "자료찾기", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\"%4").arg(QLatin1String(c.screen), QLatin1String(c.box), QString::fromUtf8(c.typed),
                                                       c.enterFirst ? " after Enter" : "").toStdString());
        const QString id = QLatin1String(c.screen);
        Screen* screen = open(id);
        ASSERT_NE(screen, nullptr);
        auto* box = screen->findChild<cText*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        settle();
        // keys for the letters; a Hangul word (the keyboard sends none) as the input method leaves it
        if (const QString typed = QString::fromUtf8(c.typed); typed == QString::fromLatin1(typed.toLatin1()))
            QTest::keyClicks(box, typed);
        else
            box->insert(typed);
        settle();
        const int from = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt);
        if (c.enterFirst) {
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            dialogs.answerFinder(std::nullopt);
        }
        if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Tab);
        settle();
        EXPECT_EQ(shownSince(from), *c.finder ? QStringLiteral("finder \"%1\" (0 rows, search \"\")").arg(QString::fromUtf8(c.finder))
                                              : QStringLiteral("-"));
        close(id);
    }
}

// How the finder's search box takes the keys, by the box and the way it was asked: style numbers
// and the like past the input method, names through it or as typed letters.
TEST_F(ScreenListings, EachFinderTakesItsSearchKeysAsItsBoxAsks)
{
    using platform::FinderInput;
    const struct {
        const char *screen, *first, *box, *typed; // typed "" = F9 on the empty box; first: a box
        FinderInput input;                        // whose finder's first row is chosen before
    } cases[] = {
        {"KNTI0241", "", "TXTSTYLE_NO", "", FinderInput::Digits},   {"KNTI0241", "", "TXTSTYLE_NO", "ZQX", FinderInput::Digits},
        {"KNTI0241", "", "TXTSTYLE_NO10", "", FinderInput::Digits}, {"KNTI0242", "", "TXTSTYLE_NO", "", FinderInput::Digits},
        {"KNTI0242", "", "TXTSTYLE_NO10", "ZQX", FinderInput::Digits}, {"KNTI0241", "", "txtCust_NAME", "", FinderInput::Latin},
        {"KNTI0237", "", "TXTSTYLE_NO", "", FinderInput::Digits},   {"KNTI0237", "", "txtTHICK_NAME", "ZQX", FinderInput::Digits},
        {"KNTI0237", "", "txtTHICK_NAME", "", FinderInput::Digits}, {"KNTI0237", "", "txtCOM_NAME", "", FinderInput::Latin},
        {"KNTI0237", "", "TXTBRAND", "", FinderInput::Latin},
        {"KNTQ0708", "txtCust_NAME", "TXTSTYLE_NO", "", FinderInput::Digits},
        {"KNTQ0708_1", "txtCust_NAME", "TXTSTYLE_NO", "", FinderInput::Latin},
        {"KNTI0250", "", "TXTINPUT_NAME", "", FinderInput::Native},
        {"KNTI0250", "", "TXTINPUT_NAME", "ZQX", FinderInput::Native},
        {"KNTI0225", "", "TXTINPUT_NAME", "", FinderInput::Latin},
        {"KNTQ0242", "", "txtCOM_NAME", "", FinderInput::Latin},    {"KNTQ0242", "", "txtCOM_NAME", "ZQX", FinderInput::Digits},
        {"KNTQ0242", "", "txtP_STYLE_NO", "", FinderInput::Digits}, {"KNTQ0242", "", "txtP_STYLE_NO", "ZQX", FinderInput::Latin},
        {"KNTQ0242", "", "txtC_STYLE_NO", "", FinderInput::Latin},  {"KNTQ0241", "", "txtCOM_NAME", "ZQX", FinderInput::Latin},
        {"KNTQ0241", "", "txtP_STYLE_NO", "", FinderInput::Latin},
        {"KNTI0211", "", "TXTCARRY_NAME", "", FinderInput::Digits}, {"KNTI0211", "", "TXTCARRY_NAME", "ZQX", FinderInput::Digits},
        {"KNTI0211", "", "TXTGOT_NAME", "", FinderInput::Latin},
        {"KNTQ0304", "txtCust_NAME", "TXTSTYLE_NO", "", FinderInput::Digits},
        {"KNTQ0306", "txtCust_NAME", "TXTSTYLE_NO", "", FinderInput::Digits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.screen), QLatin1String(c.box), QLatin1String(c.typed)).toStdString());
        const QString id = QLatin1String(c.screen);
        Screen* screen = open(id);
        ASSERT_NE(screen, nullptr);
        if (auto* first = screen->findChild<cText*>(QLatin1String(c.first)); *c.first && first) {
            first->setFocus();
            settle();
            dialogs.answerFinder(0);
            QTest::keyClick(first, Qt::Key_F9);
            settle();
        }
        auto* box = screen->findChild<cText*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        const platform::ShownDialog* finder = askFinder(box, QLatin1String(c.typed));
        ASSERT_NE(finder, nullptr);
        EXPECT_EQ(int(finder->input), int(c.input));
        close(id);
    }
}

// A row chosen in the finder of a box that keeps the focus: the box shows the choice and the focus
// stays in it (F9 on the empty box; `first`, when given, is a box whose finder's first row is
// chosen before, as the box asks for it).
TEST_F(ScreenListings, AChoiceKeepsTheFocusInTheBoxThatAskedForIt)
{
    const struct {
        const char *screen, *first, *box;
    } cases[] = {
        {"KNTQ0708_3", "", "txtCust_NAME"},
        {"KNTQ0708_3", "txtCust_NAME", "TXTSTYLE_NO"},
        {"KNTQ0708_2", "", "txtCust_NAME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.screen), QLatin1String(c.box)).toStdString());
        const QString id = QLatin1String(c.screen);
        Screen* screen = open(id);
        ASSERT_NE(screen, nullptr);
        for (const char* name : {c.first, c.box}) {
            if (!*name) continue;
            auto* box = screen->findChild<cText*>(QLatin1String(name));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            settle();
            dialogs.answerFinder(0);
            QTest::keyClick(box, Qt::Key_F9);
            settle();
            EXPECT_FALSE(box->Text().trimmed().isEmpty()) << name;
            EXPECT_EQ(focusName(), QLatin1String(name));
        }
        close(id);
    }
}

// The same answer to Enter on the boxes whose screens (or the frames and panel wiring they share)
// answer it with lookups of their own: a name found nowhere, its finder closed without a choice,
// leaves the box empty and the focus in it; the screen's Enter does not move it on.
TEST_F(ScreenListings, EnterOnANameFoundNowhereKeepsTheFocusOnTheScreensOwnLookups)
{
    const struct {
        const char *screen, *box;
    } pairs[] = {
        {"KNTI0210", "txtCust_NAME"}, {"KNTI0210", "TXTSTYLE_NO"},
        {"KNTI0226", "txtCust_NAME"},
        {"KNTQ0309", "TXTMACH_NAME"},
        {"KNTI0115", "txtCust_NAME"}, {"KNTI0115", "TXTBUY_NAME"},
        {"KNTQ0115", "txtCust_NAME"}, {"KNTQ0115", "TXTBUY_NAME"},
        {"KNTI0225", "txtCust_NAME"}, {"KNTI0225", "TXTSTYLE_NO"}, {"KNTI0225", "TXTINPUT_NAME"},
        {"KNTI0250", "txtCust_NAME"}, {"KNTI0250", "TXTSTYLE_NO"}, {"KNTI0250", "TXTINPUT_NAME"},
        {"KNTI0225", "TXTCHULHA_NAME"}, {"KNTI0250", "TXTCHULHA_NAME"},
        {"KNTI0227", "txtCust_NAME"}, {"KNTI0227", "TXTSTYLE_NO"}, {"KNTI0227", "txtMAKE_NAME"},
        {"KNTQ0510", "txtCust_NAME"}, {"KNTQ0510", "TXTSTYLE_NO"}, {"KNTQ0510", "txtWS_NAME"},
        {"KNTQ0502", "txtCust_NAME"}, {"KNTQ0502", "TXTSTYLE_NO"},
        {"KNTQ0502", "TXTBUY_NAME"}, {"KNTQ0502", "txtDIV_NAME"},
        {"KNTI0510", "txtCust_NAME"}, {"KNTI0510", "TXTSTYLE_NO"},
        {"KNTI0238", "txtCOM_NAME"}, {"KNTI0238", "txtSTYLE_NO"}, {"KNTI0238", "txtLOT_NO"},
        {"KNTI0238", "txtSALE_COM"}, {"KNTI0238", "txtSUB_COM"}, {"KNTI0238", "txtSALE_MAN"},
        {"KNTI0610", "txtCust_NAME"}, {"KNTI0610", "TxtSub_Name"}, {"KNTI0610", "TXTSTYLE_NO"},
        {"KNTI0701", "txtCust_NAME"}, {"KNTI0701", "TXTSTYLE_NO"},
        {"KNTI0707", "TxtSub_Name"}, {"KNTI0707", "TXTSTYLE_NO"},
        {"KNTI0725", "txtCust_NAME"},
        {"KNTI0727", "txtCust_NAME"}, {"KNTI0727", "TXTSTYLE_NO"},
        {"KNTI0722", "txtCust_NAME"},
        {"KNTQ0708_2", "txtCust_NAME"},
        {"KNTI0723", "txtCust_NAME"}, {"KNTI0723", "TXTSUB_NAME"},
        {"KNTI0708", "txtCust_NAME"},
        {"KNTI0705", "txtCust_NAME"},
        {"KNTI0709A", "TXTSUB_NAME"},
        {"KNTI0710A", "TXTSUB_NAME"},
        {"KNTQ0708_3", "txtCust_NAME"},
        {"KNTQ0902_1", "TXTSTYLE_NO"},
        {"KNTQ0202", "TXTSTYLE_NO"},
        {"KNTQ0201", "TXTSTYLE_NO"},
        {"KNTQ0201_2", "txtCust_NAME"},
        {"KNTQ0210", "TXTPAPER_NO"}, {"KNTQ0210", "TXTSTYLE_NO"},
        {"KNTQ0211", "TXTLOT_NO"}, {"KNTQ0211", "TXTPAPER_NO"}, {"KNTQ0211", "TXTSTYLE_NO"},
        {"KNTQ0210_2", "TXTLOT_NO"}, {"KNTQ0210_2", "TXTSTYLE_NO"}, {"KNTQ0210_2", "txtCOM_NAME"},
        {"KNTQ0210_2", "txtYARN_GROUP"}, {"KNTQ0210_2", "txtthick"},
        {"KNTQ0976", "txtCust_NAME"}, {"KNTQ0976", "TXTSTYLE_NO"},
        {"KNTQ0976", "TXTBUY_NAME"}, {"KNTQ0976", "TXTDIV_NAME"},
        {"KNTQ0980", "txtCust_NAME"}, {"KNTQ0980", "TXTSTYLE_NO"}, {"KNTQ0980", "TXTSUB_NAME"},
        {"KNTQ0107_4", "TXTYARN_GUBUN"},
        {"KNTQ0107_1", "txtYARN_GROUP"}, {"KNTQ0107_3", "txtYARN_GROUP"}, {"KNTQ0214", "txtYARN_GROUP_NAME"},
    };
    for (const auto& p : pairs) expectFoundNowhereKeepsTheFocus(p.screen, p.box, {Qt::Key_Return});
}

// Enter on a name found nowhere, its finder closed without a choice, on the screens whose own Enter
// handlers empty the box and give it the focus back without swallowing the key: the box keeps the
// focus, the screen's Enter does not move it on past the box the clerk is to type into again.
TEST_F(ScreenListings, EnterAfterAFinderClosedOnANameFoundNowhereStaysInTheBox)
{
    const struct {
        const char *screen, *box;
    } pairs[] = {
        {"KNTI0200", "txtCust_NAME20"}, {"KNTI0200", "TXTSTYLE_NO20"},
        {"KNTI02041", "txtCust_NAME"}, {"KNTI02041", "TXTSTYLE_NO"},
        {"KNTI0205_1", "txtCust_NAME"}, {"KNTI0205_1", "TXTSTYLE_NO"}, {"KNTI0205_1", "TXTBUY_NAME"},
        {"KNTI0205_1", "txtDIV_NAME"}, {"KNTI0205_1", "TxtTeam_NAME"},
        {"KNTI0207", "txtCust_NAME"}, {"KNTI0207", "TXTSTYLE_NO"}, {"KNTI0207", "TXTIPGO_NAME"},
        {"KNTI0207", "TXTPASS_NAME"}, {"KNTI0207", "TXTWORK_NAME"},
        {"KNTI0208", "txtCust_NAME"}, {"KNTI0208", "TXTSTYLE_NO"}, {"KNTI0208", "TXTBANSONG_NAME"},
        {"KNTI0214", "txtCust_NAME"}, {"KNTI0214", "TXTSTYLE_NO"}, {"KNTI0214", "TXTCOM_NAME"},
        {"KNTI0214_1", "txtCust_NAME"}, {"KNTI0214_1", "TXTSTYLE_NO"},
        {"KNTI0214_1", "txtCust_NAME_C"}, {"KNTI0214_1", "TXTSTYLE_NO_C"},
        {"KNTI0215", "txtCust_NAME"}, {"KNTI0215", "TXTSTYLE_NO"},
        {"KNTI0215_1", "txtCust_NAME"}, {"KNTI0215_1", "TXTSTYLE_NO"}, {"KNTI0215_1", "TXTSTYLE_NO_C"},
        {"KNTI0216", "txtCust_NAME"},
        {"KNTI0216_1", "txtCust_NAME"}, {"KNTI0216_1", "TXTSTYLE_NO"},
        {"KNTI0218", "TXTSTYLE_NO"},
        {"KNTI0222", "txtCust_NAME"}, {"KNTI0222", "TXTSTYLE_NO"},
        {"KNTI0224", "txtCust_NAME"}, {"KNTI0224", "TxtSub_Name"},
        {"KNTI02281", "txtCust_NAME"},
        {"KNTI0235", "txtCust_NAME"}, {"KNTI0235", "TXTSTYLE_NO"},
        {"KNTQ0111", "txtCust_NAME"}, {"KNTQ0111", "TXTBUY_NAME"}, {"KNTQ0111", "TXTDIV_NAME"},
        {"KNTQ0111", "TxtTeam_NAME"}, {"KNTQ0111", "TXTTF_NAME"}, {"KNTQ0111", "TXTTFS_NAME"},
        {"KNTQ0112", "txtCust_NAME"}, {"KNTQ0112", "TXTSTYLE_NO"}, {"KNTQ0112", "TXTBUY_NAME"},
        {"KNTQ0112", "txtDIV_NAME"}, {"KNTQ0112", "TxtTeam_NAME"}, {"KNTQ0112", "TXTTF_NAME"},
        {"KNTQ0112", "TXTTFS_NAME"},
        {"KNTQ0117", "txtCust_NAME"},
    };
    for (const auto& p : pairs) expectFoundNowhereKeepsTheFocus(p.screen, p.box, {Qt::Key_Return});
}

} // namespace screen_listings
