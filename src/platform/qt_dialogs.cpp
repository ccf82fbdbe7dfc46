#include "platform/qt_dialogs.h"

#include "platform/finder_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

namespace platform {

namespace {
QWidget* owner() { return QApplication::activeWindow(); }

// Runs a modal pop-up and gives the activation back to the window that was active when it
// opened. Not every desktop does that when a pop-up closes (an X server without a window
// manager leaves no window active); the window then takes keys, but no widget in it has the
// focus: the focus a finder's caller sets does not take, the Tab after a choice goes nowhere, and
// a grid that closes its cell editor loses the keyboard to the next control. Window events are
// handled while waiting, typing is not, so keys typed meanwhile reach the focus once it is back.
int runModal(QDialog& dialog)
{
    const QPointer<QWidget> back = QApplication::activeWindow();
    const int result = dialog.exec();
    if (!back || !back->isVisible() || QApplication::activeWindow() == back) return result;
    back->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (back && QApplication::activeWindow() != back && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    return result;
}

QMessageBox::Icon iconOf(int flags)
{
    switch (flags & MB_ICON_MASK) {
    case MB_CRITICAL: return QMessageBox::Critical;
    case MB_QUESTION: return QMessageBox::Question;
    case MB_EXCLAMATION: return QMessageBox::Warning;
    case MB_INFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton standardButtonOf(int id)
{
    switch (id) {
    case ID_CANCEL: return QMessageBox::Cancel;
    case ID_YES: return QMessageBox::Yes;
    case ID_NO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}
} // namespace

int QtDialogs::showMessage(const QString& text, int flags, const QString& title)
{
    QMessageBox box(owner());
    // Never left empty: the window system would show the binary's name in its place.
    box.setWindowTitle(msgBoxTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setIcon(iconOf(flags));

    const QList<int> ids = msgBoxButtons(flags);
    QList<QPushButton*> buttons;
    for (int id : ids) {
        QPushButton* button = box.addButton(standardButtonOf(id));
        button->setText(msgBoxButtonCaption(id));
        buttons << button;
    }
    box.setDefaultButton(buttons.value((flags & MB_DEFBUTTON2) && ids.size() > 1 ? 1 : 0));

    runModal(box);
    const auto clicked = std::find(buttons.cbegin(), buttons.cend(), box.clickedButton());
    return clicked != buttons.cend() ? ids[clicked - buttons.cbegin()] : msgBoxCancelAnswer(flags);
}

std::optional<int> QtDialogs::showFinder(const QString& title, const QList<FinderColumn>& columns,
                                        const QList<QStringList>& rows, const QString& search)
{
    FinderDialog finder(title, columns, rows, search, owner());
    finder.setSearchInput(currentFinderInput());
    if (runModal(finder) != QDialog::Accepted)
        return std::nullopt;
    return finder.chosenRow();
}

std::optional<int> QtDialogs::showPagedFinder(const QString& title, const QList<FinderColumn>& columns,
                                             const FinderSource& source, const QString& search)
{
    FinderDialog finder(title, columns, source, search, owner());
    finder.setSearchInput(currentFinderInput());
    if (runModal(finder) != QDialog::Accepted)
        return std::nullopt;
    return finder.chosenRow();
}

namespace {
// The toolkit's file dialog in the work language: its buttons and labels.
void speakWorkLanguage(QFileDialog& dialog, bool save)
{
    const MessageBoxWords& w = messageBoxWords();
    dialog.setLabelText(QFileDialog::Accept, save ? w.save : w.open);
    dialog.setLabelText(QFileDialog::Reject, w.cancel);
    dialog.setLabelText(QFileDialog::FileName, w.fileName);
    dialog.setLabelText(QFileDialog::FileType, w.fileType);
    dialog.setLabelText(QFileDialog::LookIn, w.lookIn);
}
} // namespace

std::optional<QString> QtDialogs::showSaveFile(const QString& title, const QString& dir, const QString& filter,
                                               const QString& defaultSuffix)
{
    QFileDialog dialog(owner(), title, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // Every caller asks its own question, in the work language, before it writes over a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    speakWorkLanguage(dialog, true);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::showOpenFile(const QString& title, const QString& dir, const QString& filter)
{
    QFileDialog dialog(owner(), title, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    speakWorkLanguage(dialog, false);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::showColor(const QString& title, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, owner(), title);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QString> QtDialogs::showPrinter(const QString& title, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner());
    dialog.setWindowTitle(title);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return printer.outputFormat() == QPrinter::PdfFormat ? QString() : printer.printerName();
}

int QtDialogs::showWindow(QDialog& dialog) { return runModal(dialog); }

namespace {
QString& loadedToolkitLanguage()
{
    static QString loaded;
    return loaded;
}
} // namespace

QString toolkitLanguage()
{
    const QString& loaded = loadedToolkitLanguage();
    return loaded.isEmpty() ? QStringLiteral("ko") : loaded;
}

void setToolkitLanguage(const QString& language)
{
    static QTranslator* installed = nullptr;
    QString& loaded = loadedToolkitLanguage();
    if (!QCoreApplication::instance() || language == loaded) return;
    loaded = language;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = translator.release();
    }
}

} // namespace platform

namespace platform {

// A drive of the program on a virtual screen names a file in KNT_OPENED_DOCUMENTS: the paths are
// written there, one a line, and no program is started.
bool QtDialogs::showDocument(const QString& path)
{
    const QString log = qEnvironmentVariable("KNT_OPENED_DOCUMENTS");
    if (!log.isEmpty()) {
        QFile f(log);
        if (!f.open(QIODevice::Append | QIODevice::Text)) return false;
        f.write(path.toUtf8() + '\n');
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
