#pragma once
// The pointer the clerk sees when a message box opens: what the screens' tests of the hourglass
// share (a box is no work, so no hourglass stands over it).
#include <optional>

#include <QApplication>
#include <QCursor>
#include <QStringList>

#include "platform/dialogs.h"

namespace pointertest {

inline bool hourglassShown() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; }

// In front of the test's dialog service while it lives: notes, for each message box, its title
// and whether the hourglass stood when it opened, then lets the service answer it.
class PointerAtBoxes : public platform::Dialogs {
public:
    explicit PointerAtBoxes(platform::Dialogs& inner) : inner_(inner) { platform::Dialogs::install(this); }
    ~PointerAtBoxes() override { platform::Dialogs::install(&inner_); }
    QStringList boxes;

protected:
    int showMessage(const QString& text, int flags, const QString& title) override
    {
        boxes << title + (hourglassShown() ? "|hourglass" : "|arrow");
        return inner_.msgBox(text, flags, title);
    }
    std::optional<int> showFinder(const QString& title, const QList<platform::FinderColumn>& columns, const QList<QStringList>& rows,
                                  const QString& search) override
    {
        return inner_.chooseRow(title, columns, rows, search);
    }
    std::optional<QString> showSaveFile(const QString& title, const QString& dir, const QString& filter, const QString& suffix) override
    {
        return inner_.saveFileName(title, dir, filter, suffix);
    }
    std::optional<QString> showOpenFile(const QString& title, const QString& dir, const QString& filter) override
    {
        return inner_.openFileName(title, dir, filter);
    }
    std::optional<QColor> showColor(const QString& title, const QColor& initial) override { return inner_.chooseColor(title, initial); }
    std::optional<QString> showPrinter(const QString& title, QPrinter& printer) override { return inner_.choosePrinter(title, printer); }
    int showWindow(QDialog& dialog) override { return inner_.exec(dialog); }
    bool showDocument(const QString& path) override { return inner_.openDocument(path); }

private:
    platform::Dialogs& inner_;
};

} // namespace pointertest
