// The words around a real message box: its title and its buttons' captions, in the work language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/messages.h"
#include "platform/dialogs.h"

namespace {

struct SeenBox {
    QString title;
    QStringList buttons;
};

// Shows one box through the program's real dialog service and reads it while it is open.
SeenBox showBoxAndRead(const QString& title, int flags)
{
    SeenBox seen;
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, &seen] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && ++*tries < 200) return;
        poll->stop();
        poll->deleteLater();
        if (!box) {
            ADD_FAILURE() << "no message box appeared";
            return;
        }
        seen.title = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        seen.buttons.sort(); // the box lays its buttons out by their roles
        box->done(0);
    });
    poll->start(10);
    platform::Dialogs::current().msgBox(QStringLiteral("본문"), flags, title);
    return seen;
}

// A box asked without a title of its own carries the program's title, not the binary's name
// (which the window system shows for an empty title), and every box's buttons speak the work
// language, the Vietnamese question about unsaved input as much as a Korean save question.
TEST(MessageBoxWords, TitleAndButtonsInTheWorkLanguage)
{
    platform::Dialogs* scripted = platform::Dialogs::install(nullptr); // the real dialogs are shown here
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("knt"));
    const struct {
        const char* gubn;
        const char* title;
        int flags;
        const char* shownTitle;
        QStringList buttons;
    } cases[] = {
        {"0", "", platform::MB_OK, "자료 관리", {"확인"}},
        {"0", "", platform::MB_YESNOCANCEL | platform::MB_QUESTION, "자료 관리", {"예", "아니오", "취소"}},
        {"0", "저장완료", platform::MB_OKCANCEL, "저장완료", {"확인", "취소"}},
        {"1", "", platform::MB_OK | platform::MB_EXCLAMATION, "Quan ly du lieu", {"OK"}},
        {"1", "Dữ liệu chưa lưu", platform::MB_YESNOCANCEL | platform::MB_QUESTION, "Dữ liệu chưa lưu",
         {"Có", "Không", "Hủy"}},
        {"1", "", platform::MB_YESNO, "Quan ly du lieu", {"Có", "Không"}},
        {"1", "자료저장", platform::MB_OKCANCEL, "자료저장", {"OK", "Hủy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 '%2' %3").arg(c.gubn, QString::fromUtf8(c.title)).arg(c.flags).toStdString());
        sbMessages_Init(QString::fromLatin1(c.gubn));
        const SeenBox seen = showBoxAndRead(QString::fromUtf8(c.title), c.flags);
        EXPECT_EQ(seen.title, QString::fromUtf8(c.shownTitle));
        QStringList buttons = c.buttons;
        buttons.sort();
        EXPECT_EQ(seen.buttons, buttons);
    }
    sbMessages_Init({});
    QCoreApplication::setApplicationName(name);
    platform::Dialogs::install(scripted);
}

// The toolkit's own words (a text box's menu, its print and colour dialogs) follow the work
// language where the system has the toolkit's translation of it (Korean); Vietnamese, which it
// has none of, keeps the toolkit's words. The file dialogs' own words are the program's.
TEST(MessageBoxWords, TheToolkitsOwnWordsFollowTheWorkLanguage)
{
    const auto copy = [] { return QCoreApplication::translate("QLineEdit", "&Copy"); };
    const bool korean = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ko.qm"));
    sbMessages_Init(QStringLiteral("0"));
    if (korean) {
        EXPECT_NE(copy(), "&Copy");
    }
    EXPECT_EQ(platform::messageBoxWords().save, "저장");
    sbMessages_Init(QStringLiteral("1"));
    EXPECT_EQ(copy(), "&Copy");
    EXPECT_EQ(platform::messageBoxWords().save, "Lưu");
    EXPECT_EQ(platform::messageBoxWords().replaceFile, "Tệp đã tồn tại. Bạn có muốn ghi đè không?");
    sbMessages_Init({});
    if (!korean) GTEST_SKIP() << "the system has no Korean translation of the toolkit";
}

} // namespace
