#include "app/printing/screen_modal.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "platform/dialogs.h"

ScreenDialog::ScreenDialog(Screen* screen, QWidget* parent) : QDialog(parent), screen_(screen)
{
    setWindowTitle(screen->Caption());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    screen->installEventFilter(this);
    screen->Load();
}

void ScreenDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    // A refused activation closes the screen, and with it the dialog.
    fnTrapped([this] { screen_->Form_Activate(); });
}

void ScreenDialog::closeEvent(QCloseEvent* event)
{
    if (screen_->isLoaded()) {
        screen_->Unload();
        if (screen_->isLoaded()) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}

void ScreenDialog::reject()
{
    if (screen_->isLoaded()) screen_->Unload();
    if (!screen_->isLoaded()) QDialog::reject();
}

// A screen shown modally answers keys as it does in the main window, where Escape does nothing;
// only its own exit or the window's close button ends it.
void ScreenDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ScreenDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The screen closed itself (its exit button or a refused right): the dialog ends with it.
    if (watched == screen_ && event->type() == QEvent::Hide && !screen_->isLoaded() && isVisible())
        QDialog::done(QDialog::Rejected);
    return QDialog::eventFilter(watched, event);
}

int fnScreenShowModal(const QString& id)
{
    Screen* screen = fnScreenCreate(id);
    if (!screen) return -1;
    // Refused before it loads: the dialog is not shown.
    if (!screen->fnMayOpen()) {
        delete screen;
        return QDialog::Rejected;
    }
    ScreenDialog dialog(screen, gfrmMain);
    const int result = platform::Dialogs::current().exec(dialog);
    if (screen->isLoaded()) screen->Unload();
    return result;
}
