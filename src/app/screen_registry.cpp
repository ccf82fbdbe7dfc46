/*
 * Keeps factories and live screens in two maps keyed by upper-cased id, so "knti0101" and
 * "KNTI0101" reach the same screen. Loading returns the loaded instance if there is one; otherwise
 * it builds one, checks the right to open it and records it. A closing screen reports back here,
 * which removes its entry.
 */
#include "app/screen_registry.h"

#include <QHash>
#include <QPointer>

#include "app/shell/main_window.h"
#include "app/screen.h"

namespace {

QHash<QString, ScreenFactory>& factories()
{
    static QHash<QString, ScreenFactory> map;
    return map;
}

QHash<QString, QPointer<Screen>>& instances()
{
    static QHash<QString, QPointer<Screen>> map;
    return map;
}

} // namespace

void registerScreen(const QString& id, ScreenFactory factory) { factories().insert(id.toUpper(), std::move(factory)); }

void unregisterScreen(const QString& id) { factories().remove(id.toUpper()); }

bool isScreenRegistered(const QString& id) { return factories().contains(id.toUpper()); }

Screen* fnScreenInstance(const QString& id)
{
    const QPointer<Screen> screen = instances().value(id.toUpper());
    // Screen::closeEvent clears the loaded flag first, so a closed screen still awaiting deletion
    // counts as absent.
    return screen && screen->isLoaded() ? screen.data() : nullptr;
}

Screen* fnScreenLoad(const QString& id)
{
    if (Screen* loaded = fnScreenInstance(id)) return loaded;
    const auto factory = factories().constFind(id.toUpper());
    if (factory == factories().cend()) return nullptr;
    Screen* screen = (*factory)();
    if (!screen) return nullptr;
    // A user with no right to the screen sees none of it: refused before it loads.
    if (!screen->fnMayOpen()) {
        delete screen;
        return nullptr;
    }
    // Recorded before loading: Screen::Load sets its flag ahead of Form_Load, so a lookup from
    // there finds this instance instead of building a second.
    instances().insert(id.toUpper(), screen);
    if (gfrmMain)
        gfrmMain->loadScreen(screen);
    else
        screen->Load();
    return screen;
}

Screen* fnScreenCreate(const QString& id)
{
    const auto factory = factories().constFind(id.toUpper());
    return factory == factories().cend() ? nullptr : (*factory)();
}

void fnScreenUnloaded(Screen* screen)
{
    // Matches by pointer and sweeps out entries whose screen was deleted; a screen from
    // fnScreenCreate has no entry.
    for (auto it = instances().begin(); it != instances().end();) {
        if (it.value() == screen || it.value().isNull())
            it = instances().erase(it);
        else
            ++it;
    }
    if (gfrmMain) gfrmMain->screenUnloaded(screen);
}
