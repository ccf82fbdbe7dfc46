#pragma once
// KNTMAIN, the one main window: every screen opens inside it as a child window. It carries the
// menus, the toolbar of the eleven screen operations, the title of the screen in front, the
// five-panel status bar with the clock, and the repeat timer of the grid navigators.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "app/globals.h"

class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class Screen;
class xStatusBar;
class xToolbar;

class KNTMAIN : public QMainWindow {
    Q_OBJECT
public:
    KNTMAIN();
    ~KNTMAIN() override;

    xToolbar* MyToolBar1;
    QFrame* picBackImg;   // carries the title label at the right end of the toolbar
    QLabel* SpnTitle;
    xStatusBar* StsBar;
    QTimer* Timer1;       // the clock of panel 5
    QTimer* timSS_MOVE;   // the repeat clock of the grid navigators, stopped until one starts it
    QMdiArea* mdiArea;
    QMenu* MnuWin;
    std::array<QAction*, 4> MnuWinSub{};
    QAction* MnuEnd;

    // The title plate as wide as the title shown at its font needs, never narrower than its
    // standard width, so that a long title (a Vietnamese caption) is not cut at its ends.
    void sbTitlePlate_Fit();

    // Title, panels, menu captions of the work language, company header, clock. Runs once.
    void MDIForm_Load();
    bool isLoaded() const { return loaded_; }
    // The main window is closing: the screens are closed first, then the program ends.
    void MDIForm_Unload();
    // Closes every open screen, the one in front first, and ends the program; a screen whose
    // user chose to stay with unsaved input keeps it running. Both do nothing while a modal box
    // waits for its answer.
    void MnuEnd_Click();
    // Arranges the child windows: 0 one above the other, 1 side by side, 2 cascaded,
    // 3 minimised ones lined up.
    void MnuWinSub_Click(int Index);
    // A toolbar button: the operation on the screen in front, or the end when none is open.
    void MyToolBar1_ButtonClick(int Index);
    void Timer1_Timer();
    void timSS_MOVE_Timer();
    // The main window's own exit: ends the program.
    void Data_Exit();
    // Puts the menu captions of the work language in place.
    void Chk_mnu_Name();
    // A click on the entry `Index` of the entry array `entriesName` ("MnuSub01").
    void MnuSub_Click(const QString& entriesName, int Index);
    // The menu item of an entry, or nullptr (separators have none).
    QAction* menuAction(const QString& entriesName, int Index) const;
    // Switches each entry on when its screen is registered.
    void sbMenu_Refresh();

    // Shown behind the child windows, scaled to fit.
    void setBackgroundPicture(const QPixmap& picture);
    bool hasBackgroundPicture() const;

    // The screen in front, or nullptr when none is open.
    Screen* ActiveForm() const;
    // Places a new screen in the window and loads it; it is activated by SetFocus.
    void loadScreen(Screen* screen);
    // Brings a screen to the front, running its activation when another one was in front.
    void activateScreen(Screen* screen);
    void screenUnloaded(Screen* screen);

    // Whether the program has been ended (the event loop is told to finish).
    bool isEnded() const { return ended_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    void fillWindowMenu();
    void setToolbarCaptions();
    void onSubWindowActivated(QMdiSubWindow* sub);
    void screenActivated(Screen* screen);
    void endProgram();

    QPointer<Screen> front_;
    int loadingScreens_ = 0;
    bool loaded_ = false;
    bool ended_ = false;
    QHash<QString, QAction*> entryActions_; // "MnuSub01/0"
    QList<QMenu*> topMenus_;
};
