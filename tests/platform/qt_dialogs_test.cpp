#include "platform/dialogs.h"
#include "platform/finder_dialog.h"
#include "platform/qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

const QList<FinderColumn> kYarnColumns{{QStringLiteral("코드"), 6}, {QStringLiteral("이름"), 20}};
const QList<QStringList> kYarnRows{
    {QStringLiteral("0001"), QStringLiteral("면사 30수")},
    {QStringLiteral("0002"), QStringLiteral("폴리 75D")},
    {QStringLiteral("0003"), QStringLiteral("면사 40수")},
    {QStringLiteral("0004"), QStringLiteral("스판")},
};

// Drives the modal pop-up that the code under test is about to open. Whatever `drive` leaves
// open is closed, so that a fault never leaves the test run waiting in a modal loop.
void driveModal(std::function<void(QDialog&)> drive)
{
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, drive] {
        QPointer<QDialog> modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal && ++*tries < 200)
            return;
        poll->deleteLater();
        poll->stop();
        if (!modal) {
            ADD_FAILURE() << "no modal pop-up appeared";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->done(QDialog::Rejected);
            return;
        }
        drive(*modal);
        if (modal && modal->isVisible()) {
            ADD_FAILURE() << "the pop-up was left open";
            modal->done(QDialog::Rejected);
        }
    });
    poll->start(10);
}

class FinderDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        finder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finder));
    }

    FinderDialog finder{QStringLiteral("원사 찾기 "), kYarnColumns, kYarnRows, QStringLiteral("면사")};
};

TEST_F(FinderDialogTest, SearchNarrowsRowsAndEnterTakesTheCurrentOne)
{
    EXPECT_EQ(finder.table()->model()->rowCount(), 2);
    QTest::keyClick(finder.searchBox(), Qt::Key_Down);
    QTest::keyClick(finder.searchBox(), Qt::Key_Return);
    EXPECT_EQ(finder.result(), QDialog::Accepted);
    EXPECT_EQ(finder.chosenRow(), 2);
}

TEST_F(FinderDialogTest, SearchLooksInEveryColumnWithoutCase)
{
    finder.searchBox()->clear();
    QTest::keyClicks(finder.searchBox(), QStringLiteral("75d"));
    EXPECT_EQ(finder.table()->model()->rowCount(), 1);
    QTest::keyClick(finder.table(), Qt::Key_Enter);
    EXPECT_EQ(finder.chosenRow(), 1);
}

TEST_F(FinderDialogTest, DoubleClickTakesTheClickedRow)
{
    finder.searchBox()->clear();
    QTableView* table = finder.table();
    const QRect cell = table->visualRect(table->model()->index(3, 1));
    // A real double click is a click followed by the double-click event.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(finder.result(), QDialog::Accepted);
    EXPECT_EQ(finder.chosenRow(), 3);
}

TEST(FinderDialogCells, StandAsTheirColumnSays)
{
    const QList<FinderColumn> columns{{QStringLiteral("코드"), 6, Qt::AlignCenter}, {QStringLiteral("명칭"), 20}};
    FinderDialog finder(QStringLiteral("찾기"), columns, {{QStringLiteral("01"), QStringLiteral("면사")}});
    const QAbstractItemModel* m = finder.table()->model();
    EXPECT_EQ(m->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(m->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(FinderDialogTest, EnterWithoutMatchStaysOpenAndEscapeClosesWithoutChoice)
{
    QTest::keyClicks(finder.searchBox(), QStringLiteral("zzz"));
    EXPECT_EQ(finder.table()->model()->rowCount(), 0);
    QTest::keyClick(finder.searchBox(), Qt::Key_Return);
    EXPECT_TRUE(finder.isVisible());
    QTest::keyClick(finder.searchBox(), Qt::Key_Escape);
    EXPECT_FALSE(finder.isVisible());
    EXPECT_EQ(finder.result(), QDialog::Rejected);
    EXPECT_EQ(finder.chosenRow(), std::nullopt);
}

// Over a large table the finder reads its rows again for each search text, a moment after the
// typing stops, or at once when Enter comes first.
TEST(PagedFinderDialog, ReadsAgainForTheSearchText)
{
    QStringList searches;
    auto source = [&](const QString& search, int limit) {
        searches << search;
        QList<QStringList> rows;
        for (const QStringList& row : kYarnRows)
            if (row.join(' ').contains(search, Qt::CaseInsensitive) && rows.size() < limit) rows << row;
        return rows;
    };
    FinderDialog finder(QStringLiteral("원사 찾기 "), kYarnColumns, source, QStringLiteral("면사"));
    finder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finder));
    EXPECT_EQ(searches, QStringList({"면사"}));
    EXPECT_EQ(finder.table()->model()->rowCount(), 2);

    finder.searchBox()->clear();
    QTest::keyClicks(finder.searchBox(), QStringLiteral("75d"));
    QTRY_COMPARE(searches.size(), 2);
    EXPECT_EQ(searches.last(), "75d") << "one read once the typing stopped";
    EXPECT_EQ(finder.table()->model()->rowCount(), 1);

    finder.searchBox()->setText(QStringLiteral("면사")); // typed through the input method
    QTest::keyClick(finder.searchBox(), Qt::Key_Return);
    EXPECT_EQ(searches.last(), "면사");
    EXPECT_EQ(finder.result(), QDialog::Accepted);
    EXPECT_EQ(finder.chosenRow(), 0) << "the first row of the page read for the search as typed";
}

// The note that only the first page is shown stands under a table that was cut, not under one
// that holds as many rows as a page or fewer.
TEST(PagedFinderDialog, SaysTheRowsWereCutOnlyWhenTheyWere)
{
    constexpr int kShown = 500; // a finder's page
    const struct {
        int tableRows;
        int shown;
        bool note;
    } cases[] = {{8, 8, false}, {kShown, kShown, false}, {kShown + 1, kShown, true}, {2000, kShown, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableRows);
        auto source = [&](const QString&, int limit) {
            QList<QStringList> rows;
            for (int i = 1; i <= c.tableRows && rows.size() < limit; ++i)
                rows << QStringList{QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("원사 %1").arg(i)};
            return rows;
        };
        FinderDialog finder(QStringLiteral("원사 찾기 "), kYarnColumns, source);
        finder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finder));
        EXPECT_EQ(finder.table()->model()->rowCount(), c.shown);
        bool noteShown = false;
        for (const QLabel* label : finder.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("처음 %1건만").arg(kShown))) noteShown = label->isVisible();
        EXPECT_EQ(noteShown, c.note);
        QAbstractItemModel* shownRows = finder.table()->model();
        finder.table()->setCurrentIndex(shownRows->index(shownRows->rowCount() - 1, 0));
        QTest::keyClick(finder.searchBox(), Qt::Key_Return);
        EXPECT_EQ(finder.chosenRow(), c.shown - 1) << "the last row shown is one the source returned";
    }
}

// What the finder gives the accessibility bus (a screen reader, the drives) names the cut only
// under a table that was cut: a hidden note read out under two rows says what is not so.
TEST(PagedFinderDialog, NamesTheCutToTheAccessibilityBusOnlyWhenThereWasOne)
{
    const QString note = QStringLiteral("처음 500건만");
    const auto readOut = [&](QWidget& window) {
        QStringList names;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (!node) return;
            const QString name = node->text(QAccessible::Name);
            if (name.contains(note)) names << (node->state().invisible ? u"hidden: "_s : QString()) + name;
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&window));
        return names;
    };
    const struct {
        int tableRows;
        QString typed; // narrows the rows read
        int shown;
        bool note;
    } cases[] = {{2, {}, 2, false}, {2000, {}, 500, true}, {2000, u"011"_s, 2, false}, {501, {}, 500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows, typed \"%2\"").arg(c.tableRows).arg(c.typed).toStdString());
        auto source = [&](const QString& search, int limit) {
            QList<QStringList> rows;
            for (int i = 1; i <= c.tableRows && rows.size() < limit; ++i) {
                const QString code = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
                if (code.endsWith(search)) rows << QStringList{code, QStringLiteral("원사 %1").arg(i)};
            }
            return rows;
        };
        FinderDialog finder(QStringLiteral("원사 찾기 "), kYarnColumns, source);
        finder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finder));
        if (!c.typed.isEmpty()) {
            ASSERT_EQ(readOut(finder).size(), 1) << "cut before the typing";
            QTest::keyClicks(finder.searchBox(), c.typed);
            QTRY_COMPARE(finder.table()->model()->rowCount(), c.shown);
        }
        ASSERT_EQ(finder.table()->model()->rowCount(), c.shown);
        EXPECT_EQ(readOut(finder), c.note ? QStringList{u"처음 500건만 보입니다. 찾을 내용을 더 입력하십시오."_s} : QStringList{});
    }
}

TEST(QtDialogs, IsTheServiceWhenNoneIsInstalled)
{
    EXPECT_NE(dynamic_cast<QtDialogs*>(&Dialogs::current()), nullptr);
}

TEST(QtDialogs, ChooseRowReturnsTheRowPickedInTheFinder)
{
    driveModal([](QDialog& dialog) {
        auto* finder = qobject_cast<FinderDialog*>(&dialog);
        ASSERT_NE(finder, nullptr);
        EXPECT_EQ(finder->windowTitle(), QStringLiteral("원사 찾기 "));
        QTest::keyClicks(finder->searchBox(), QStringLiteral("00"));
        QTest::keyClick(finder->searchBox(), Qt::Key_Down);
        QTest::keyClick(finder->searchBox(), Qt::Key_Return);
    });
    EXPECT_EQ(Dialogs::current().chooseRow(QStringLiteral("원사 찾기 "), kYarnColumns, kYarnRows), 1);

    driveModal([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(Dialogs::current().chooseRow(QStringLiteral("원사 찾기 "), kYarnColumns, kYarnRows), std::nullopt);
}

// Each case: the flags, the captions the box must show in order, the default one, the icon,
// the key or caption used to close it and the answer expected.
TEST(QtDialogs, MessageBoxShowsButtonsByFlagsAndMapsTheAnswer)
{
    struct Case {
        int flags;
        QStringList captions;
        QString defaultCaption;
        QMessageBox::Icon icon;
        QString press; // a caption to click, or empty for Escape
        int answer;
    };
    const QList<Case> cases{
        {MB_OK, {u"확인"_s}, u"확인"_s, QMessageBox::NoIcon, u"확인"_s, ID_OK},
        {MB_OK | MB_EXCLAMATION, {u"확인"_s}, u"확인"_s, QMessageBox::Warning, {}, ID_OK},
        {MB_OKCANCEL | MB_INFORMATION, {u"확인"_s, u"취소"_s}, u"확인"_s, QMessageBox::Information, {}, ID_CANCEL},
        {MB_YESNO | MB_QUESTION, {u"예"_s, u"아니오"_s}, u"예"_s, QMessageBox::Question, u"예"_s, ID_YES},
        {MB_YESNO | MB_CRITICAL | MB_DEFBUTTON2, {u"예"_s, u"아니오"_s}, u"아니오"_s, QMessageBox::Critical, {}, ID_NO},
        {MB_YESNOCANCEL, {u"예"_s, u"아니오"_s, u"취소"_s}, u"예"_s, QMessageBox::NoIcon, u"아니오"_s, ID_NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        driveModal([&c](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("확인 요청"));
            EXPECT_EQ(box->text(), QStringLiteral("첫째 줄\n둘째 줄"));
            EXPECT_EQ(box->icon(), c.icon);
            QStringList captions;
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            captions.sort();
            QStringList expected = c.captions;
            expected.sort();
            EXPECT_EQ(captions, expected);
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), c.defaultCaption);
            if (c.press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == c.press)
                    b->click();
        });
        EXPECT_EQ(Dialogs::current().msgBox(QStringLiteral("첫째 줄\r\n둘째 줄"), c.flags, QStringLiteral("확인 요청")),
                  c.answer);
    }
}

// A box that a screen's KeyDown asks for, as the controls report a key: the box is shown once the
// key is delivered. The keys the box and the widget behind it took, in order.
class KeyWatcher : public QLineEdit {
public:
    QStringList seen;
    QStringList keys;  // every key event by its key: "Return down", "K up"
    bool asks = false; // the next Enter asks for a box
    int flags = MB_OK; // of that box
    int answer = 0;    // and what it answered
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const KeyDelivery key;
        seen << QStringLiteral("down%1").arg(e->isAutoRepeat() ? QStringLiteral(" again") : QString());
        keys << QKeySequence(e->key()).toString() + QStringLiteral(" down");
        if (asks && e->key() == Qt::Key_Return) {
            asks = false;
            answer = Dialogs::current().msgBox(QStringLiteral("자료가 삭제되었습니다."), flags, QStringLiteral("자료삭제"));
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        const KeyDelivery key;
        seen << QStringLiteral("up%1").arg(e->isAutoRepeat() ? QStringLiteral(" again") : QString());
        keys << QKeySequence(e->key()).toString() + QStringLiteral(" up");
    }
};

// The Enter that closes a box goes no further: neither its release nor the repeats of an Enter
// held down reach the widget behind the box, whether the release of the Enter that asked for the
// box came before the box (keys sent together, as a drive sends them) or into it (a person's
// keystroke); a later Enter, and one pressed again after its release went elsewhere, is taken.
TEST(QtDialogs, TheKeyThatClosesABoxGoesNoFurther)
{
    const struct {
        const char* name;
        bool firstUpBeforeTheBox;
        bool heldDown;     // the closing Enter repeats before it is let go
        bool releaseComes; // false: let go in another program
        QStringList seen;  // by the widget behind the box
    } cases[] = {
        {"keys sent together", true, false, true, {"down", "up"}},
        {"a person's keystroke", false, false, true, {"down"}},
        {"held down", false, true, true, {"down"}},
        {"let go elsewhere", true, false, false, {"down", "up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyWatcher screen;
        screen.show();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.setFocus();
        screen.asks = true;
        QTest::keyPress(&screen, Qt::Key_Return);
        if (c.firstUpBeforeTheBox) QTest::keyRelease(&screen, Qt::Key_Return);
        bool closed = false;
        driveModal([&](QDialog& box) {
            EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
            QWidget* inBox = box.isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : &box;
            if (!c.firstUpBeforeTheBox) QTest::keyRelease(inBox, Qt::Key_Return);
            QTest::keyPress(inBox, Qt::Key_Return);
            closed = !box.isVisible();
        });
        for (int i = 0; i < 300 && !closed; ++i) QTest::qWait(10);
        ASSERT_TRUE(closed) << "Enter closes the box";
        QCoreApplication::processEvents();
        if (c.heldDown)
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QApplication::sendEvent(&screen, &repeat);
            }
        if (c.releaseComes) QTest::keyRelease(&screen, Qt::Key_Return);
        EXPECT_EQ(screen.seen.join(' ').toStdString(), c.seen.join(' ').toStdString());
        screen.seen.clear();
        QTest::keyClick(&screen, Qt::Key_Return);
        EXPECT_EQ(screen.seen.join(' ').toStdString(), "down up") << "the next Enter is the screen's";
    }
}

// Each key that closes a box stays with it: neither its press nor its release nor its repeats
// reach the widget behind the box, nor do keys typed at a box that takes them for nothing, nor the
// keys pressed after the one that asked for a box and before the box showed (a person typed them
// at the box; the focus a refusal moved would take them). Keys are sent as the window system
// sends them, to the widget with the focus, a key held down repeating its press.
TEST(QtDialogs, NoKeyOfABoxReachesTheScreenBehindIt)
{
    using Keys = QList<std::pair<Qt::Key, bool>>; // the key, pressed (else released)
    const struct {
        const char* name;
        int flags;
        Keys beforeTheBox; // typed after the Enter that asks, before the box is shown
        Keys inTheBox;     // up to the key that closes it
        Keys afterIt;      // the rest of the keys the person is still pressing
        int answer;
    } cases[] = {
        {"Enter", MB_OK, {}, {{Qt::Key_Return, false}, {Qt::Key_Return, true}}, {{Qt::Key_Return, false}}, ID_OK},
        {"Space", MB_OK, {}, {{Qt::Key_Return, false}, {Qt::Key_Space, true}, {Qt::Key_Space, false}}, {}, ID_OK},
        {"Escape", MB_OKCANCEL, {}, {{Qt::Key_Return, false}, {Qt::Key_Escape, true}}, {{Qt::Key_Escape, false}}, ID_CANCEL},
        {"Escape held down", MB_YESNO, {}, {{Qt::Key_Return, false}, {Qt::Key_Escape, true}},
         {{Qt::Key_Escape, true}, {Qt::Key_Escape, true}, {Qt::Key_Escape, false}}, ID_NO},
        {"a letter the box has no use for, then Enter", MB_YESNO, {},
         {{Qt::Key_Return, false}, {Qt::Key_N, true}, {Qt::Key_N, false}, {Qt::Key_Return, true}}, {{Qt::Key_Return, false}}, ID_YES},
        {"Shift+K typed before the box shows", MB_OK, {{Qt::Key_Shift, true}, {Qt::Key_K, true}, {Qt::Key_K, false}},
         {{Qt::Key_Shift, false}, {Qt::Key_Return, false}, {Qt::Key_Return, true}}, {{Qt::Key_Return, false}}, ID_OK},
        {"a key pressed before the box and let go after it", MB_OK, {{Qt::Key_A, true}},
         {{Qt::Key_Return, false}, {Qt::Key_Return, true}}, {{Qt::Key_Return, false}, {Qt::Key_A, false}}, ID_OK},
    };
    // A press already seen is sent again as its repeat.
    const auto send = [](QSet<int>& down, Qt::Key key, bool press) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        const bool again = press && down.contains(key);
        if (press) down.insert(key);
        else down.remove(key);
        const Qt::KeyboardModifiers mods = down.contains(Qt::Key_Shift) || key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier;
        QString text;
        if (key == Qt::Key_Return) text = u"\r"_s;
        else if (key == Qt::Key_Space) text = u" "_s;
        else if (key >= Qt::Key_A && key <= Qt::Key_Z) text = QString(QChar(mods ? key : key + 32));
        QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, mods, text, again);
        QApplication::sendEvent(to, &e);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyWatcher screen;
        screen.show();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.setFocus();
        screen.asks = true;
        screen.flags = c.flags;
        QSet<int> down;
        bool closed = false;
        driveModal([&](QDialog& box) {
            EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
            for (const auto& [key, press] : c.inTheBox) {
                ASSERT_TRUE(box.isVisible()) << "closed before " << QKeySequence(key).toString().toStdString();
                send(down, key, press);
                QCoreApplication::processEvents();
            }
            closed = !box.isVisible();
        });
        send(down, Qt::Key_Return, true);
        for (const auto& [key, press] : c.beforeTheBox) send(down, key, press);
        for (int i = 0; i < 300 && !closed; ++i) QTest::qWait(10);
        ASSERT_TRUE(closed) << "the last key in the box closes it";
        QCoreApplication::processEvents();
        for (const auto& [key, press] : c.afterIt) send(down, key, press);
        EXPECT_EQ(screen.answer, c.answer);
        EXPECT_EQ(screen.keys.join(", ").toStdString(), "Return down") << "only the Enter that asked";
        screen.keys.clear();
        QTest::keyClick(&screen, Qt::Key_K);
        EXPECT_EQ(screen.keys.join(", ").toStdString(), "K down, K up") << "the next key is the screen's";
    }
}

// The save dialog over a file that is there asks nothing of its own (its caller asks the one
// question, in the work language), and its buttons and labels speak the work language.
TEST(QtDialogs, TheSaveDialogAsksNoQuestionOfItsOwnInTheWorkLanguage)
{
    QTemporaryDir dir;
    const QString there = dir.filePath(QStringLiteral("there.xlsx"));
    QFile f(there);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList asked;
    driveModal([&](QDialog& shown) {
        auto* files = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->labelText(QFileDialog::Accept), messageBoxWords().save);
        EXPECT_EQ(files->labelText(QFileDialog::Reject), messageBoxWords().cancel);
        EXPECT_EQ(files->labelText(QFileDialog::FileName), messageBoxWords().fileName);
        EXPECT_EQ(files->labelText(QFileDialog::FileType), messageBoxWords().fileType);
        // A question of the toolkit's own would open over it: noted and answered, never waited on.
        QTimer::singleShot(300, &shown, [&asked] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    asked << box->text();
                    box->done(QMessageBox::Yes);
                }
        });
        files->selectFile(there);
        QMetaObject::invokeMethod(files, "accept"); // as its Save button does
    });
    EXPECT_EQ(Dialogs::current().saveFileName(QStringLiteral("엑셀로 내보내기"), there, QStringLiteral("Excel File (*.xlsx)"),
                                              QStringLiteral("xlsx")),
              std::optional<QString>(there));
    EXPECT_EQ(asked, QStringList());
}

TEST(QtDialogs, ExecRunsTheGivenDialog)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("FIND_LOT"));
    driveModal([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("FIND_LOT"));
        shown.done(3);
    });
    EXPECT_EQ(Dialogs::current().exec(dialog), 3);
}

// A desktop that leaves another window active when a pop-up closes (an X server without a window
// manager leaves none): the window the pop-up opened over is made active again before the caller
// goes on, so the focus it sets takes and keys typed next reach it.
TEST(QtDialogs, GivesTheActivationBackToTheWindowItOpenedOver)
{
    QWidget screen;
    QLineEdit* box = new QLineEdit(&screen);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QWidget elsewhere;
    QDialog dialog(&screen);
    dialog.setWindowModality(Qt::WindowModal);
    driveModal([&](QDialog& shown) {
        elsewhere.show();
        elsewhere.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        shown.accept();
    });
    EXPECT_EQ(Dialogs::current().exec(dialog), int(QDialog::Accepted));
    EXPECT_EQ(QApplication::activeWindow(), &screen);
    box->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), box);
}

} // namespace
