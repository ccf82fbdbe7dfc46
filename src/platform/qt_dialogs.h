#pragma once
#include "platform/dialogs.h"

namespace platform {

// The service of the running program: real Qt dialogs over the active window; message boxes carry
// the words of messageBoxWords, the other pop-ups Korean captions.
class QtDialogs : public Dialogs {
protected:
    int showMessage(const QString& text, int flags, const QString& title) override;
    std::optional<int> showPagedFinder(const QString& title, const QList<FinderColumn>& columns,
                                       const FinderSource& source, const QString& search) override;
    std::optional<int> showFinder(const QString& title, const QList<FinderColumn>& columns,
                                  const QList<QStringList>& rows, const QString& search) override;
    std::optional<QString> showSaveFile(const QString& title, const QString& dir, const QString& filter,
                                        const QString& defaultSuffix) override;
    std::optional<QString> showOpenFile(const QString& title, const QString& dir, const QString& filter) override;
    std::optional<QColor> showColor(const QString& title, const QColor& initial) override;
    std::optional<QString> showPrinter(const QString& title, QPrinter& printer) override;
    int showWindow(QDialog& dialog) override;
    bool showDocument(const QString& path) override;
};

// The toolkit's own words (the buttons and labels of its print, colour and file dialogs, the text
// boxes' menu) in `language` ("ko", "vi"), from the toolkit's translation where the system has one;
// a language it has none of keeps the toolkit's words. Nothing before the application exists.
void setToolkitLanguage(const QString& language);
// The language last set there ("ko" until one is): the toolkit's widgets that name months and
// days (the date boxes' calendar) take their locale from it, not from the workstation's.
QString toolkitLanguage();

} // namespace platform
