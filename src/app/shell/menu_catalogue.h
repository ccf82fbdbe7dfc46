#pragma once
// The menu bar as data: eleven area menus with their entries in both work languages, the window
// menu and the end entry. The main window builds its menus from it.
#include <QString>
#include <vector>

#include "app/language.h"

enum class MenuEntryKind {
    Screen,           // opens its screen, titled with the entry's caption
    ScreenOwnCaption, // opens its screen, which keeps its own caption
    Separator,
    SwitchedOff,      // shown, never chosen
    Inert,            // can be chosen, opens nothing
};

struct MenuEntry {
    int index;              // the entry's index in its array; sparse, ascending
    const char* korean;
    const char* vietnamese; // nullptr: the Korean caption stays in both languages
    const char* screen;     // the screen id it is bound to, or nullptr
    MenuEntryKind kind;
};

struct TopMenu {
    const char* name;        // "MnuMain01"
    const char* entriesName; // "MnuSub01"
    const char* korean;
    const char* vietnamese;
    std::vector<MenuEntry> entries;
};

// The area menus, left to right.
const std::vector<TopMenu>& fnMenuCatalogue();

// The window menu, its four arrange entries and the end entry, in both languages.
using MenuCaption = TextPair;
inline constexpr MenuCaption kMnuWin = {"윈도우", "Window"};
inline constexpr MenuCaption kMnuWinSub[4] = {
    {"화면수직배열", "Xep doc man hinh"},
    {"화면수평배열", "Xep ngang man hinh"},
    {"계단식배열", "Xep theo dang bac thang"},
    {"바둑판식배열", "Xep theo dang ban co"},
};
inline constexpr MenuCaption kMnuEnd = {"종료", "Ket thuc"};

// The caption shown in the work language: Vietnamese only for exactly "1" and only where the
// entry has a Vietnamese caption.
QString fnMenuCaption(const char* korean, const char* vietnamese, const QString& workGubn);
inline QString fnMenuCaption(const MenuEntry& e, const QString& workGubn) { return fnMenuCaption(e.korean, e.vietnamese, workGubn); }
inline QString fnMenuCaption(const MenuCaption& c, const QString& workGubn) { return fnMenuCaption(c.korean, c.vietnamese, workGubn); }

// The entry of an array ("MnuSub05") with that index, or nullptr.
const MenuEntry* fnMenuEntry(const QString& entriesName, int index);
