#pragma once
// What a query screen shows of its wait, for the tests of the wait: the hourglass over the
// program, the screen's wait panel and the progress box's wait form ("조회중입니다."), and a
// dialog service that notes them as each message box opens.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <ostream>
#include <vector>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "gridtools/progress_box.h"
#include "platform/dialogs.h"

namespace queriestest {

struct WaitSeen {
    bool hourglass = false;
    bool panel = false;
    bool box = false;
    bool operator==(const WaitSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const WaitSeen& w)
{
    return out << "{hourglass " << w.hourglass << ", panel " << w.panel << ", box " << w.box << "}";
}

// The pointer, the wait panel `panel` of `screen` (none: never shown) and an open wait box.
inline WaitSeen fnWaitSeen(QWidget* screen, const char* panel)
{
    const QCursor* c = QApplication::overrideCursor();
    QWidget* p = panel ? screen->findChild<QWidget*>(QString::fromLatin1(panel)) : nullptr;
    bool box = false;
    if (gfrmMain)
        for (const FrmMsgScr* b : gfrmMain->findChildren<FrmMsgScr*>())
            box = box || (b->isVisible() && b->lblTitle->text() == QStringLiteral("조회중입니다."));
    return {c && c->shape() == Qt::WaitCursor, p && p->isVisibleTo(screen), box};
}

// Hands every pop-up to the service it replaced, noting what the screen showed of its wait when
// each message box opened; the replaced service is current again when it goes.
class BoxWaitProbe : public platform::Dialogs {
public:
    BoxWaitProbe(QWidget* screen, const char* panel)
        : screen_(screen), panel_(panel), inner_(&platform::Dialogs::current()), previous_(install(this))
    {
    }
    ~BoxWaitProbe() override { install(previous_); }
    BoxWaitProbe(const BoxWaitProbe&) = delete;
    BoxWaitProbe& operator=(const BoxWaitProbe&) = delete;
    std::vector<WaitSeen> seen;

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        seen.push_back(fnWaitSeen(screen_, panel_));
        return inner_->msgBox(text, flags, title);
    }
    std::optional<int> showFinder(const QString& title, const QList<platform::FinderColumn>& columns,
                                  const QList<QStringList>& rows, const QString& search) override
    {
        return inner_->chooseRow(title, columns, rows, search);
    }
    std::optional<int> showPagedFinder(const QString& title, const QList<platform::FinderColumn>& columns,
                                       const platform::FinderSource& source, const QString& search) override
    {
        return inner_->chooseRowFrom(title, columns, source, search);
    }
    std::optional<QString> showSaveFile(const QString& title, const QString& dir, const QString& filter,
                                        const QString& suffix) override
    {
        return inner_->saveFileName(title, dir, filter, suffix);
    }
    std::optional<QString> showOpenFile(const QString& title, const QString& dir, const QString& filter) override
    {
        return inner_->openFileName(title, dir, filter);
    }
    std::optional<QColor> showColor(const QString& title, const QColor& initial) override
    {
        return inner_->chooseColor(title, initial);
    }
    std::optional<QString> showPrinter(const QString& title, QPrinter& printer) override
    {
        return inner_->choosePrinter(title, printer);
    }
    int showWindow(QDialog& dialog) override { return inner_->exec(dialog); }
    bool showDocument(const QString& path) override { return inner_->openDocument(path); }

private:
    QWidget* screen_;
    const char* panel_;
    platform::Dialogs* inner_;
    platform::Dialogs* previous_;
};

} // namespace queriestest
