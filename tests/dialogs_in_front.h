#pragma once
// A dialog service put in front of the test's own while it lives: it hands every pop-up to the
// service it replaced and lets a probe note what stood on the screen as each message box opened.
// The replaced service is current again when it goes.
#include <optional>

#include "platform/dialogs.h"

namespace testsupport {

class DialogsInFront : public platform::Dialogs {
public:
    DialogsInFront(const DialogsInFront&) = delete;
    DialogsInFront& operator=(const DialogsInFront&) = delete;
    ~DialogsInFront() override { install(previous_); }

protected:
    // In front of `inner`, the service current now.
    explicit DialogsInFront(platform::Dialogs& inner) : inner_(&inner), previous_(install(this)) {}
    // Called as each message box opens, before the service behind answers it.
    virtual void boxOpening(const QString& text, int flags, const QString& title) = 0;

    int showMessage(const QString& text, int flags, const QString& title) override
    {
        boxOpening(text, flags, title);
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
    platform::Dialogs* inner_;
    platform::Dialogs* previous_;
};

} // namespace testsupport
