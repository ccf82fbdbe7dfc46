#pragma once
// A tiny screen for the shell's tests: two text boxes and a log of every handler and operation
// the shell runs on it. The log outlives the screen, which the shell deletes after closing it.
#include <QCoreApplication>
#include <functional>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/screen.h"
#include "app/screen_registry.h"

inline QStringList& shellLog()
{
    static QStringList log;
    return log;
}

class ShellTestScreen : public Screen {
public:
    explicit ShellTestScreen(const QString& name) : Screen(name)
    {
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(first);
        layout->addWidget(second);
    }

    QLineEdit* first;
    QLineEdit* second;
    bool failLoad = false;
    bool cancelUnload = false;
    bool failQuery = false;
    // Answers that the screen can save its input whatever it offers, as a screen with saves of
    // its own does.
    bool savesOnItsOwn = false;
    // Runs before the screen's own key press handling; may swallow the key (0).
    std::function<void(int&)> keyPress;

    using Screen::fnForm_CheckAuth;
    using Screen::setAuthMode;
    using Screen::setDrillDownOpeners;
    using Screen::setOfferedButtons;
    using Screen::setTitleFontSize;

    void Data_Query() override
    {
        note("Data_Query");
        if (failQuery) throw std::runtime_error("query failed");
    }
    void Data_Find() override { note("Data_Find"); }
    void Data_Top() override { note("Data_Top"); }
    void Data_Previous() override { note("Data_Previous"); }
    void Data_Next() override { note("Data_Next"); }
    void Data_Bottom() override { note("Data_Bottom"); }
    void Data_Insert() override { note("Data_Insert"); }
    void Data_Save() override { note("Data_Save"); }
    void Data_del() override { note("Data_del"); }
    void Data_Print() override { note("Data_Print"); }
    void Data_Exit() override
    {
        note("Data_Exit");
        Screen::Data_Exit();
    }
    void sbSS_MOVE_AUTO() override { note("sbSS_MOVE_AUTO"); }
    bool fnCanSaveUnsaved() const override { return savesOnItsOwn || Screen::fnCanSaveUnsaved(); }
    void Form_Load() override
    {
        note("Form_Load");
        if (failLoad) throw std::runtime_error("load failed");
    }
    void Form_Activate() override
    {
        note("Form_Activate");
        Screen::Form_Activate();
    }
    void Form_KeyPress(int& KeyAscii) override
    {
        if (keyPress) keyPress(KeyAscii);
        if (KeyAscii != 0) Screen::Form_KeyPress(KeyAscii);
    }
    void Form_Unload(int& Cancel) override
    {
        note("Form_Unload");
        if (cancelUnload) Cancel = 1;
    }

private:
    void note(const QString& what) { shellLog() << Name() + QLatin1Char(':') + what; }
};

// Registers a ShellTestScreen under `id` for the lifetime of the object; `setup` adjusts each new
// instance before it loads.
class ScopedTestScreen {
public:
    explicit ScopedTestScreen(const QString& id, std::function<void(ShellTestScreen&)> setup = {}) : id_(id)
    {
        registerScreen(id, [id, setup] {
            auto* screen = new ShellTestScreen(id);
            if (setup) setup(*screen);
            return screen;
        });
    }
    ~ScopedTestScreen()
    {
        unregisterScreen(id_);
        // Closed screens are deleted once the event loop gets to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The loaded instance (loading it when needed).
    ShellTestScreen* load() const { return static_cast<ShellTestScreen*>(fnScreenLoad(id_)); }
    ShellTestScreen* instance() const { return static_cast<ShellTestScreen*>(fnScreenInstance(id_)); }
    // Loads the screen and brings it to the front, as a menu click does.
    ShellTestScreen* open() const
    {
        ShellTestScreen* screen = load();
        if (screen) screen->SetFocus();
        return screen;
    }

private:
    QString id_;
};
