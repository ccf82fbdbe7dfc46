// Every screen of every installed area opens on the demo data without an error box and closes
// again: the menu entries whose screen is registered are chosen as a user does, the registered
// screens no entry opens are opened by id (a print screen modally, as its caller shows it). A new
// screen is covered by being registered in its area.
#include <QAbstractButton>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <iostream>
#include <gtest/gtest.h>

#include "app/area.h"
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_catalogue.h"
#include "app/messages.h"
#include "app/screen.h"
#include "app/printing/screen_modal.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "demo_screens_fixture.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "gridtools/progress_box.h"
#include "gridtools/xlsx_reader.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace {

class EveryScreenTest : public DemoScreensTest {
public:
    // The error boxes shown since the last call.
    QStringList errorBoxes()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (; seen < shown.size(); ++seen)
            if (shown[seen].kind == platform::DialogKind::MessageBox) out << shown[seen].title + ": " + shown[seen].text;
        return out;
    }
    int seen = 0;
};

// The menu walked as the demo's office user: every built screen on it opens (none refused for
// want of rights) and closes again, and so does every other registered screen.
TEST_F(EveryScreenTest, TheDemoUserOpensEveryBuiltScreen)
{
    shell.reset();
    platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
    shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser));
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
    gfrmMain->resize(1280, 800);
    gfrmMain->show();
    QStringList opened;
    for (const TopMenu& menu : fnMenuCatalogue())
        for (const MenuEntry& entry : menu.entries) {
            if (!entry.screen || !isScreenRegistered(QLatin1String(entry.screen))) continue;
            const QString id = QLatin1String(entry.screen);
            SCOPED_TRACE(id.toStdString());
            gfrmMain->MnuSub_Click(QLatin1String(menu.entriesName), entry.index);
            settle();
            EXPECT_NE(fnScreenInstance(id), nullptr) << "the menu entry opens its screen";
            EXPECT_EQ(errorBoxes(), QStringList());
            if (fnScreenInstance(id)) gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) {
            const QString id = QLatin1String(s.id);
            if (opened.contains(id) || id.mid(3, 1) == QLatin1String("R")) continue;
            SCOPED_TRACE(id.toStdString());
            Screen* screen = fnScreenLoad(id);
            ASSERT_NE(screen, nullptr);
            screen->SetFocus();
            settle();
            EXPECT_NE(fnScreenInstance(id), nullptr) << "not refused";
            EXPECT_EQ(errorBoxes(), QStringList());
            if (fnScreenInstance(id)) gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    EXPECT_GE(opened.size(), 30);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A user without rights is refused every screen with the rights message, and the program goes on
// (a refused screen closes itself cleanly, whatever it began to build).
TEST_F(EveryScreenTest, AUserWithoutRightsIsRefusedEveryScreenCleanly)
{
    shell.reset();
    platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
    shell = std::make_unique<ShellHarness>(QStringLiteral("NORIGHTS"));
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
    gfrmMain->show();
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) {
            const QString id = QLatin1String(s.id);
            if (id.mid(3, 1) == QLatin1String("R")) continue;
            SCOPED_TRACE(id.toStdString());
            // The rights are checked as the window comes to the front.
            if (Screen* screen = fnScreenLoad(id)) screen->SetFocus();
            settle();
            EXPECT_EQ(fnScreenInstance(id), nullptr) << "refused";
            const QStringList shown = errorBoxes();
            EXPECT_FALSE(shown.isEmpty());
            for (const QString& box : shown) EXPECT_TRUE(box.contains("권한")) << box.toStdString();
        }
}

TEST_F(EveryScreenTest, EveryRegisteredScreenOpensOnTheDemoDataAndCloses)
{
    QStringList opened;
    for (const TopMenu& menu : fnMenuCatalogue())
        for (const MenuEntry& entry : menu.entries) {
            if (!entry.screen || !isScreenRegistered(QLatin1String(entry.screen))) continue;
            const QString id = QLatin1String(entry.screen);
            SCOPED_TRACE(id.toStdString());
            gfrmMain->MnuSub_Click(QLatin1String(menu.entriesName), entry.index);
            settle();
            Screen* screen = fnScreenInstance(id);
            ASSERT_NE(screen, nullptr) << "the menu entry opens its screen";
            EXPECT_EQ(errorBoxes(), QStringList());
            gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(fnScreenInstance(id), nullptr) << "Exit closes it";
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) {
            const QString id = QLatin1String(s.id);
            if (opened.contains(id)) continue;
            SCOPED_TRACE(id.toStdString());
            if (id.mid(3, 1) == QLatin1String("R")) {
                bool shown = false;
                dialogs.answerWindow([&](QDialog& d) { shown = d.findChild<Screen*>() != nullptr; }, QDialog::Rejected);
                fnScreenShowModal(id);
                EXPECT_TRUE(shown);
            } else {
                Screen* screen = fnScreenLoad(id);
                ASSERT_NE(screen, nullptr);
                screen->SetFocus();
                settle();
                EXPECT_EQ(errorBoxes(), QStringList());
                gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
                settle();
                EXPECT_EQ(fnScreenInstance(id), nullptr) << "Exit closes it";
            }
            EXPECT_EQ(errorBoxes(), QStringList());
            opened << id;
        }
    EXPECT_GE(opened.size(), 7);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// On the schema alone: what is asked depends on the screen, not on the data.
class EntryLinesTest : public EveryScreenTest {
public:
    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
        dialogs.setAnswerOkBoxes(true);
        shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoSuperuser));
        gfrmMain->resize(1280, 800);
        gfrmMain->show();
    }
};

// The entry screens whose lines carry no row letters of the grid (boxes typed or ticked, notes,
// allocations): an edit of the lines is unsaved input, and closing asks; Cancel stays, and the
// answer that lets the input go closes.
TEST_F(EntryLinesTest, TheLinesOfEntryScreensAreAskedAboutOnClosing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"KNTI0208", "SS"},  {"KNTI0209", "SS"},   {"KNTI0211", "SS4"},   {"KNTI0214", "SS1"}, {"KNTI0215", "SS1"},
        {"KNTI0216", "SS1"}, {"KNTI0214_1", "SS"}, {"KNTI0215_1", "SS"},  {"KNTI0216_1", "SS"}, {"KNTI0223", "SS2"},
        {"KNTI0230", "SS"},  {"KNTI0236", "SS"},   {"KNTI0241", "SS"},    {"KNTI0242", "SS"},  {"KNTI0720", "SS"},
        {"KNTI0200", "SS21"},
    };
    for (const auto& [id, gridName] : cases) {
        SCOPED_TRACE(id);
        if (!isScreenRegistered(QLatin1String(id))) continue;
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        errorBoxes();
        auto* grid = screen->findChild<Spread*>(QLatin1String(gridName));
        ASSERT_NE(grid, nullptr) << gridName;
        EXPECT_FALSE(screen->fnHasUnsavedInput());
        grid->noteUserEdit(); // what a cell typed or ticked by the user does
        EXPECT_TRUE(screen->fnHasUnsavedInput());
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(fnScreenInstance(QLatin1String(id)), screen) << "Cancel stays";
        dialogs.answerMessage(screen->fnCanSaveUnsaved() ? platform::ID_NO : platform::ID_OK, "저장하지 않은 입력 내용이 있습니다.");
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(fnScreenInstance(QLatin1String(id)), nullptr);
        errorBoxes();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The correction screens that listed lines and asked nothing before a reset or a new query: over
// a line typed and not saved, Insert and Query ask the unsaved-input question, and Cancel keeps
// the line as typed.
TEST_F(EntryLinesTest, AResetOrAQueryOverTypedLinesAsksFirst)
{
    const std::pair<const char*, const char*> screens[] = {
        {"KNTI0221", "SS"}, {"KNTI0234", "SS"}, {"KNTI0232", "SS"}, {"KNTI0233", "SS"}, {"KNTI0720", "SS"}, {"KNTI0706", "SS"},
    };
    const std::pair<const char*, int> keys[] = {{"Insert", BTN_INSERT}, {"Query", BTN_QUERY}};
    for (const auto& [id, gridName] : screens) {
        if (!isScreenRegistered(QLatin1String(id))) continue;
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr) << id;
        screen->SetFocus();
        settle();
        errorBoxes();
        auto* grid = screen->findChild<Spread*>(QLatin1String(gridName));
        ASSERT_NE(grid, nullptr) << id << " " << gridName;
        if (grid->MaxRows() < 1) grid->setMaxRows(1);
        for (const auto& [keyName, button] : keys) {
            SCOPED_TRACE(std::string(id) + " " + keyName);
            grid->SetText(0, 1, QStringLiteral("U")); // what a line typed or ticked by the user shows
            grid->noteUserEdit();
            ASSERT_TRUE(screen->fnHasUnsavedInput());
            dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
            gfrmMain->MyToolBar1_ButtonClick(button);
            settle();
            EXPECT_EQ(grid->GetText(0, 1), "U") << "Cancel keeps the line";
            EXPECT_TRUE(screen->fnHasUnsavedInput());
            EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        }
        dialogs.answerMessage(screen->fnCanSaveUnsaved() ? platform::ID_NO : platform::ID_OK, "저장하지 않은 입력 내용이 있습니다.");
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(fnScreenInstance(QLatin1String(id)), nullptr) << id;
        errorBoxes();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The screens whose grids spread their visible columns over the grid's width whenever the
// window changes size. Grids on a page not shown get their size (and their fit) when shown.
TEST_F(EveryScreenTest, GridsFitTheirColumnsToTheWindowAfterAResize)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"KNTI01075", {"SS"}},        {"KNTI01077", {"ss1"}},        {"KNTI02041", {"SS"}},
        {"KNTQ0111", {"SS"}},         {"KNTI0205", {"SS2"}},         {"KNTI0208", {"SS"}},
        {"KNTI0235", {"SS"}},         {"KNTI0211", {"SS1", "SS2", "SS3"}}, {"KNTI0221", {"SS"}},
        {"KNTI0218", {"SS", "SS1"}},  {"KNTI0234", {"SS"}},          {"KNTI0209", {"SS"}},
        {"KNTI0223", {"SS", "SS2"}},  {"KNTI0230", {"SS"}},          {"KNTI0014", {"SS"}},
        {"KNTI0237", {"SS"}},         {"KNTI0200", {"SS12", "ss10", "SS", "SS90", "SS20", "SS21"}},
        {"KNTI0215", {"SS", "SS1"}},  {"KNTI0214", {"SS", "SS1"}},   {"KNTI0216", {"SS", "SS1"}},
        {"KNTI0215_1", {"SS"}},       {"KNTI0214_1", {"SS"}},
    };
    for (const auto& [id, grids] : cases) {
        SCOPED_TRACE(id);
        if (!isScreenRegistered(QLatin1String(id))) continue;
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        int checked = 0;
        for (const QSize size : {QSize(1600, 1000), QSize(1150, 760)}) {
            gfrmMain->resize(size);
            settle();
            for (const QString& name : grids) {
                auto* grid = screen->findChild<Spread*>(name);
                ASSERT_NE(grid, nullptr) << name.toStdString();
                // A grid on a tab page not shown: its page is brought to the front.
                for (QWidget* w = grid; w && !grid->isVisible(); w = w->parentWidget())
                    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
                        stack->setCurrentWidget(w);
                        settle();
                    }
                if (!grid->isVisible() || grid->MaxCols() == 0) continue;
                double total = 0;
                int visible = 0;
                for (int c = 1; c <= grid->MaxCols(); ++c) {
                    grid->Col = c;
                    if (grid->ColHidden()) continue;
                    total += grid->ColWidth(c);
                    ++visible;
                }
                if (total <= 0) continue;
                const double room = (grid->Width() - (visible + 3) * 15) / 15.0 * 0.124999 - grid->ColWidth(0) - 2;
                EXPECT_NEAR(total, room, 0.5) << name.toStdString() << " at " << size.width() << "x" << size.height();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << "a grid of the screen was seen";
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        EXPECT_EQ(errorBoxes(), QStringList());
    }
    gfrmMain->resize(1280, 800);
}

// A clerk who goes on: every question of a box answered yes (the shared box's too), every save
// dialog a new file of the folder; what a box only tells is answered OK.
class GoingOnDialogs : public platform::ScopedScriptedDialogs {
public:
    explicit GoingOnDialogs(const QString& folder) : folder_(folder) { setAnswerOkBoxes(true); }
    QString lastFile; // the file the last save dialog chose

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        const int buttons = flags & 0xF;
        if (buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL) return platform::ID_YES;
        if (buttons == platform::MB_OKCANCEL) return platform::ID_OK;
        return ScopedScriptedDialogs::showMessage(text, flags, title);
    }
    int showWindow(QDialog& dialog) override
    {
        auto* box = qobject_cast<FrmMsgScr*>(&dialog);
        if (!box) return QDialog::Rejected;
        dialog.show();
        // Yes where the box asks, else OK, else Close
        for (int i : {2, 0, 1})
            if (!box->cmdCLOSE[std::size_t(i)]->isHidden()) {
                box->cmdCLOSE_Click(i);
                break;
            }
        if (dialog.isVisible()) dialog.done(QDialog::Rejected);
        return dialog.result();
    }
    std::optional<QString> showSaveFile(const QString&, const QString&, const QString&, const QString&) override
    {
        lastFile = QStringLiteral("%1/export-%2.xlsx").arg(folder_).arg(++files_);
        return lastFile;
    }

private:
    QString folder_;
    int files_ = 0;
};

// The shortest spelling that reads back as the same double.
QString shortestSpelling(const QString& number)
{
    const QByteArray text = number.toLatin1();
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc()) return {};
    char out[32];
    const auto [end, error] = std::to_chars(out, out + sizeof out, v);
    return error == std::errc() ? QString::fromLatin1(out, int(end - out)) : QString();
}

// A text that a spreadsheet would take for a number: digits with or without separators and
// decimals, no leading zero of a code, no more digits than a double holds.
bool looksLikeANumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9]\\d{0,2}(,\\d{3})+|[1-9]\\d*)(\\.\\d+)?$"));
    const QString t = text.trimmed();
    return number.match(t).hasMatch() && QString(t).remove(QRegularExpression(QStringLiteral("[^0-9]"))).size() <= 15;
}

// Every screen with an Excel button, queried on the demo with the conditions it opens with (and,
// where that finds nothing, with its period boxes from the year's first day) and exported as a
// clerk does: the workbook read back holds the grid's header row first, its numbers as numbers
// spelled as the values the grid shows, and no number written as a text. A screen whose query
// finds nothing on the demo refuses the export (that is its rule); the walk names both lists.
TEST_F(EveryScreenTest, EveryExportWritesTheHeaderRowAndNumbersAsNumbers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GoingOnDialogs goingOn(folder.path());
    const QStringList buttons{QStringLiteral("cmdSS_EXCEL"), QStringLiteral("cmdSS_MOVE_XLS"), QStringLiteral("CMD_EXCEL")};
    const QString yearStart = platform::Clock::today().toString(QStringLiteral("yyyy/01/01"));
    QStringList exported, refused;
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& entry : area->screens) {
            const QString id = QLatin1String(entry.id);
            if (id.mid(3, 1) == QLatin1String("R")) continue;
            SCOPED_TRACE(id.toStdString());
            Screen* screen = fnScreenLoad(id);
            ASSERT_NE(screen, nullptr);
            screen->SetFocus();
            settle();
            QList<QAbstractButton*> excel;
            for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
                if (buttons.contains(b->objectName())) excel << b;
            // the export of each button, once a query found rows for it
            const auto exportAll = [&](QList<QAbstractButton*>& left) {
                gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
                settle();
                for (auto it = left.begin(); it != left.end();) {
                    QAbstractButton* b = *it;
                    goingOn.lastFile.clear();
                    b->click();
                    settle();
                    if (goingOn.lastFile.isEmpty() || !QFileInfo::exists(goingOn.lastFile)) {
                        ++it;
                        continue;
                    }
                    it = left.erase(it);
                    exported << id + "." + b->objectName();
                    const XlsxReader book(goingOn.lastFile);
                    ASSERT_TRUE(book.ok());
                    // the header row: texts, each a caption of a grid of the screen
                    QStringList captions, head;
                    for (Spread* g : screen->findChildren<Spread*>())
                        for (int r = 0; r < std::max(1, g->ColHeaderRows()); ++r)
                            for (int c = 1; c <= g->MaxCols(); ++c) captions << g->GetText(c, ss::SpreadHeader + r);
                    QStringList noise, texts;
                    for (const QString& ref : book.refs()) {
                        const QString v = book.cell(ref);
                        // a reference of row 1: its letters, then "1"
                        if (ref.endsWith(QLatin1Char('1')) && !ref.at(ref.size() - 2).isDigit()) {
                            head << v;
                            EXPECT_FALSE(book.isNumber(ref)) << ref.toStdString();
                            EXPECT_TRUE(v.isEmpty() || captions.contains(v)) << ref.toStdString() << " " << v.toStdString();
                            continue;
                        }
                        if (v.isEmpty()) continue;
                        if (book.isNumber(ref) && v != shortestSpelling(v)) noise << ref + "=" + v;
                        if (!book.isNumber(ref) && looksLikeANumber(v)) texts << ref + "=" + v;
                    }
                    EXPECT_FALSE(head.join(QString()).isEmpty()) << b->objectName().toStdString() << ": a header row";
                    EXPECT_EQ(noise.mid(0, 5), QStringList()) << b->objectName().toStdString();
                    EXPECT_EQ(texts.mid(0, 5), QStringList()) << b->objectName().toStdString();
                }
            };
            if (!excel.isEmpty()) exportAll(excel);
            if (!excel.isEmpty()) {
                for (dDate* d : screen->findChildren<dDate*>())
                    if (d->objectName().contains(QLatin1String("from"), Qt::CaseInsensitive)) d->setText(yearStart);
                exportAll(excel);
            }
            for (QAbstractButton* b : excel) refused << id + "." + b->objectName();
            gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
            settle();
            EXPECT_EQ(fnScreenInstance(id), nullptr);
        }
    std::cout << "exported: " << exported.join(' ').toStdString() << "\nrefused: " << refused.join(' ').toStdString() << "\n";
    EXPECT_GE(exported.size(), 20);
}

} // namespace
