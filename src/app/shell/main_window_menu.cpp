// The menu bar of the main window, built from the menu catalogue.
#include "app/shell/main_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/shell/error_box.h"
#include "app/shell/menu_catalogue.h"
#include "app/screen.h"
#include "app/screen_registry.h"

namespace {

// Both the builder and every lookup go through this key, so its form can change only here:
// "MnuSub01" with index 0 gives "MnuSub01/0".
QString entryKey(const QString& entriesName, int index) { return entriesName + QLatin1Char('/') + QString::number(index); }

bool opensScreen(const MenuEntry& e) { return e.kind == MenuEntryKind::Screen || e.kind == MenuEntryKind::ScreenOwnCaption; }

} // namespace

// Needs mdiArea to exist already, because the window menu is filled once before this returns.
// Menus are appended to topMenus_ in catalogue order, which Chk_mnu_Name relies on.
void KNTMAIN::buildMenus()
{
    for (const TopMenu& top : fnMenuCatalogue()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.korean));
        menu->setObjectName(QLatin1String(top.name));
        topMenus_ << menu;
        for (const MenuEntry& e : top.entries) {
            if (e.kind == MenuEntryKind::Separator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(e.korean));
            // The click handler keeps its own copy of the array name and the index, and
            // MnuSub_Click looks the entry up again from them.
            const QString entriesName = QLatin1String(top.entriesName);
            const int index = e.index;
            connect(action, &QAction::triggered, this, [this, entriesName, index] { MnuSub_Click(entriesName, index); });
            entryActions_.insert(entryKey(entriesName, index), action);
        }
        connect(menu, &QMenu::aboutToShow, this, &KNTMAIN::sbMenu_Refresh);
    }

    MnuWin = menuBar()->addMenu(QString::fromUtf8(kMnuWin.korean));
    MnuWin->setObjectName(QStringLiteral("MnuWin"));
    for (int i = 0; i < int(MnuWinSub.size()); ++i) {
        // Owned by the window, not by MnuWin: QMenu::clear deletes the actions a menu owns, and
        // these four must survive each refill.
        MnuWinSub[std::size_t(i)] = new QAction(QString::fromUtf8(kMnuWinSub[i].korean), this);
        connect(MnuWinSub[std::size_t(i)], &QAction::triggered, this, [this, i] { MnuWinSub_Click(i); });
    }
    connect(MnuWin, &QMenu::aboutToShow, this, &KNTMAIN::fillWindowMenu);
    fillWindowMenu();

    MnuEnd = menuBar()->addAction(QString::fromUtf8(kMnuEnd.korean));
    MnuEnd->setObjectName(QStringLiteral("MnuEnd"));
    connect(MnuEnd, &QAction::triggered, this, &KNTMAIN::MnuEnd_Click);
}

// The arrange entries, then one entry per open child window.
void KNTMAIN::fillWindowMenu()
{
    // Deletes the screen entries of the previous filling, which the menu owns; the arrange actions
    // are only taken out and added back.
    MnuWin->clear();
    for (QAction* a : MnuWinSub) MnuWin->addAction(a);
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
    bool first = true;
    for (QMdiSubWindow* sub : windows) {
        auto* screen = qobject_cast<Screen*>(sub->widget());
        // Skipped before the separator is added, so a menu with no screen to list ends without a
        // stray line.
        if (!screen || !screen->isLoaded() || screen->isUnloading()) continue;
        if (first) MnuWin->addSeparator();
        first = false;
        QAction* a = MnuWin->addAction(screen->Caption());
        a->setCheckable(true);
        a->setChecked(screen == ActiveForm());
        // The entry stays until the next refill and its screen may be destroyed before then; the
        // guarded pointer turns null and the click does nothing.
        QPointer<Screen> target = screen;
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) activateScreen(target);
        });
    }
}

// Pairs menus with the catalogue by position, so the two must keep the same order and length.
// Separators have no action under their key and are passed over.
void KNTMAIN::Chk_mnu_Name()
{
    for (int m = 0; m < topMenus_.size(); ++m) {
        const TopMenu& top = fnMenuCatalogue()[std::size_t(m)];
        topMenus_[m]->setTitle(fnMenuCaption(top.korean, top.vietnamese, gsWorkGubn));
        for (const MenuEntry& e : top.entries)
            if (QAction* a = entryActions_.value(entryKey(QLatin1String(top.entriesName), e.index)))
                a->setText(fnMenuCaption(e, gsWorkGubn));
    }
    MnuWin->setTitle(fnMenuCaption(kMnuWin, gsWorkGubn));
    for (int i = 0; i < int(MnuWinSub.size()); ++i) MnuWinSub[std::size_t(i)]->setText(fnMenuCaption(kMnuWinSub[i], gsWorkGubn));
    MnuEnd->setText(fnMenuCaption(kMnuEnd, gsWorkGubn));
}

// Runs whenever an area menu is about to open and covers all of them. An Inert entry is enabled, a
// SwitchedOff one never, and a screen entry only while its screen id is registered.
void KNTMAIN::sbMenu_Refresh()
{
    for (const TopMenu& top : fnMenuCatalogue())
        for (const MenuEntry& e : top.entries)
            if (QAction* a = entryActions_.value(entryKey(QLatin1String(top.entriesName), e.index)))
                a->setEnabled(e.kind == MenuEntryKind::Inert || (opensScreen(e) && isScreenRegistered(QLatin1String(e.screen))));
}

QAction* KNTMAIN::menuAction(const QString& entriesName, int Index) const
{
    return entryActions_.value(entryKey(entriesName, Index));
}

// Loads the entry's screen, titles it, then gives it the focus. An entry without a screen id, or
// an unknown index, only switches the pointer to waiting and back.
void KNTMAIN::MnuSub_Click(const QString& entriesName, int Index)
{
    sbMousePointer_Wait();
    const MenuEntry* entry = fnMenuEntry(entriesName, Index);
    if (entry && entry->screen) {
        Screen* screen = nullptr;
        fnTrapped([&] {
            screen = fnScreenLoad(QLatin1String(entry->screen));
            // The title is the menu item's present text, so it matches what the user clicked; the
            // catalogue caption serves when no item is found.
            if (screen && entry->kind != MenuEntryKind::ScreenOwnCaption) {
                const QAction* action = menuAction(entriesName, Index);
                screen->setCaption(action ? action->text() : fnMenuCaption(*entry, gsWorkGubn));
            }
        });
        // Trapped separately from the load, and skipped when the load gave no screen.
        if (screen) fnTrapped([&] { screen->SetFocus(); });
    }
    sbMousePointer_Default();
}
