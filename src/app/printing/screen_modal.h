#pragma once
// Screens shown as modal dialogs over the screen that opened them (the print dialogs). Each
// showing creates the screen afresh from its registered factory, loads it (open count,
// Form_Load), activates it when it appears (rights, status panels) and releases it once it has
// closed, by its own Data_Exit or by the dialog's close box.
#include <QDialog>
#include <QString>

class Screen;

class ScreenDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the screen as its only content; the screen is loaded at once.
    explicit ScreenDialog(Screen* screen, QWidget* parent = nullptr);

    Screen* screen() const { return screen_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Screen* screen_;
    bool activated_ = false;
};

// Shows the screen registered under `id` modally through the dialog service; the dialog's
// result, or -1 when no screen is registered under the id.
int fnScreenShowModal(const QString& id);
