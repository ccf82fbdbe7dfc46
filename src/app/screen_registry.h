#pragma once
// Screens by id: each area registers a factory for every screen it builds, and the program keeps
// at most one loaded instance of each. The menu, the drill-downs and the pop-up openers all reach
// a screen through fnScreenLoad.
#include <QString>
#include <functional>

class Screen;

using ScreenFactory = std::function<Screen*()>;

// Makes `id` openable; a second registration of the same id replaces the first.
void registerScreen(const QString& id, ScreenFactory factory);
void unregisterScreen(const QString& id);
bool isScreenRegistered(const QString& id);

// The loaded instance of the screen, or nullptr.
Screen* fnScreenInstance(const QString& id);
// The loaded instance, loading it first when needed: it is created, placed in the main window
// and its Form_Load runs; nullptr when no screen is registered under the id, or when the user
// may not open it (the refusal box shown, nothing loaded).
Screen* fnScreenLoad(const QString& id);

// A new instance of the screen, neither placed nor loaded, for a screen shown on its own (a modal
// print dialog); nullptr when no screen is registered under the id.
Screen* fnScreenCreate(const QString& id);

// Called by a screen as it closes, so that the next opening creates it afresh.
void fnScreenUnloaded(Screen* screen);
