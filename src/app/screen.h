#pragma once
// The contract every screen of the program follows. The shell loads a screen once (Form_Load),
// activates it each time it comes to the front (rights, toolbar, title, drill-down), hands it
// the keys before its controls (Form_KeyDown, Form_KeyPress) and runs the eleven toolbar
// operations on it by index; closing it runs Form_Unload and releases it.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/rights.h"

class QMdiSubWindow;
class sSpread;
namespace db {
class DbSession;
}

class Screen : public QWidget {
    Q_OBJECT
public:
    // `name` is the screen id ("KNTI0101"), the name the rights and the status bar use.
    explicit Screen(const QString& name, QWidget* parent = nullptr);
    ~Screen() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // The focus into the first enabled box of the screen when none of its controls holds it.
    void sbFocusFirstControl();

    // Empty, or the name of the screen that opened this one by drill-down.
    QString Tag;

    // The eleven operations of the toolbar and the function keys. One the screen does not offer
    // stays empty, and the screen switches its button off (setOfferedButtons).
    virtual void Data_Query() {}
    virtual void Data_Find() {}
    virtual void Data_Top() {}
    virtual void Data_Previous() {}
    virtual void Data_Next() {}
    virtual void Data_Bottom() {}
    virtual void Data_Insert() {}
    virtual void Data_Save() {}
    virtual void Data_del() {}
    virtual void Data_Print() {}
    // Releases the screen's sessions, clears the message line and closes the screen; from the
    // unload itself it only releases and clears.
    virtual void Data_Exit();
    // Runs the operation of toolbar index 0 to 10.
    void RunOperation(int index);

    // One more step of the grid navigator button held down; the main window's repeat timer calls
    // it on the screen in front. Screens with a navigator override it.
    virtual void sbSS_MOVE_AUTO() {}

    // The screen's handlers. Form_Load runs once per loading, after the open count went up.
    virtual void Form_Load() {}
    // Runs each time the screen comes to the front. The default runs the rights check, the title
    // and, when Tag names an accepted opener, the drill-down query. Overrides start with
    // `if (!sbForm_Activate()) return;`.
    virtual void Form_Activate();
    // Sees every key before the control with the focus; setting KeyCode to 0 keeps it from the
    // control. The default hands it to the function-key filter (Enter excepted).
    virtual void Form_KeyDown(int& KeyCode, int Shift);
    // Sees the character of a key after the control has had the key. The default moves on to the
    // next control on Enter, except in a grid, which keeps Enter for itself.
    virtual void Form_KeyPress(int& KeyAscii);
    // The control a key was typed into, while the screen looks at its character (the key preview
    // sets it): what that key ran may have moved the focus away from it.
    void setKeyReceiver(QWidget* receiver) { keyReceiver_ = receiver; }
    // The screen's own work before it closes; setting Cancel keeps it open. Afterwards the shell
    // counts the screen closed and runs Data_Exit.
    virtual void Form_Unload(int& Cancel);

    // Loads the screen (open count, Form_Load) if it is not loaded; the shell calls it once.
    void Load();
    // Brings the screen to the front; it is activated when it was not the one in front.
    void SetFocus();
    // Closes the screen (Form_Unload may refuse).
    void Unload();
    bool isLoaded() const { return loaded_; }
    bool isUnloading() const { return unloading_; }

    // The sub-window that carries the screen inside the main window, if any.
    QMdiSubWindow* subWindow() const;

    // A new data-access object on the shared connection, released by Data_Exit.
    db::DbSession* NewSession();

    // The screen a widget belongs to (nullptr for one in a window of its own, a finder or a box).
    static Screen* of(const QWidget* widget);

    // ---- Rights where the work is done ----
    // Every save, delete and print of the screen passes this gate, whatever started it (the
    // toolbar, a key, the unsaved-input question, a button of the screen's own): the user's right
    // on the screen is read afresh; without it the refusal box shows and the answer is false. The
    // toolbar's state follows the rights too, but is not what keeps the work from being done.
    bool fnRightGate(ScreenRight right) const;
    // The same right, asked without a box (what a question may offer).
    bool fnHoldsRight(ScreenRight right) const;
    // Whether the user may open the screen, asked before it loads and reads anything: a user with
    // no right gets the refusal box and sees none of the screen's data.
    bool fnMayOpen() const;

    // ---- Unsaved input ----
    // The screen's form is made of the controls its descriptors bind (sbForm_AddField adds them)
    // and whatever else it names here (a control, or a container of controls); its grids are
    // every grid on the screen. Input is unsaved when the user changed a control of the form
    // since the form was last read, cleared or saved, or a grid holds edits not yet saved
    // (Spread::HasUnsavedEdits). What the program puts into the controls is never an edit.
    // A grid named here counts every edit the user made since it was emptied or saved, for a
    // screen that marks no rows with letters (Spread::HasUserEdits).
    void watchInput(QWidget* controlOrContainer);
    bool fnFormEdited() const;
    // The form was read, cleared or saved: what it shows is no longer unsaved. The form fills and
    // clears of the binding call it.
    void sbForm_MarkClean();
    // A save was committed: neither the form nor any grid holds unsaved input any more.
    void sbMarkSaved();
    // A screen with an account of its own (rows it counts as new whatever the grid's letters)
    // adds it to this one.
    virtual bool fnHasUnsavedInput() const;
    // Runs before anything that would replace or drop unsaved input (another record, a re-read,
    // closing). With input unsaved it asks, in the work language: Yes saves (sbSaveUnsaved), No
    // drops the input, Cancel stays; on a screen that cannot save there (fnCanSaveUnsaved) or for
    // a user without the save right it offers only to drop the input (OK) or to stay (Cancel). True when the action may go on:
    // nothing was unsaved, it was saved, or the user let it go.
    bool fnConfirmUnsaved();
    // The same before a query: what was typed into the boxes that say which record to read is
    // where to go, no input to keep; those boxes still count as typed when the user stays.
    bool fnConfirmUnsavedBesides(const std::vector<QWidget*>& keyBoxes);
    // Before a reset or a new query drops the rows a query listed (`listed`): over unsaved input
    // the question above, so the marks or counts can still be saved; otherwise the screen's own
    // Yes/No question. True when the rows may go; nothing listed asks nothing.
    bool fnConfirmDropListed(bool listed, const QString& question, const QString& title);
    // Before a save or cancel acts on rows a query listed under the value `listed` of a condition
    // box (empty: nothing listed) while the writer takes the box's value `now`: true when they
    // agree; otherwise the refusal in the work language naming the box by its `caption`, the
    // focus to the box, false. The rows of another value are never written under this one.
    bool fnListedUnder(const QString& listed, const QString& now, QWidget* box, const QString& caption);
    // The question's Save; screens with more than one save run the ones the input needs.
    virtual void sbSaveUnsaved() { Data_Save(); }
    // Whether the screen could save there: the screen offers the toolbar's Save, or saves with
    // buttons of its own (such a screen overrides this together with sbSaveUnsaved). The question
    // offers the save only when the user also holds the save right.
    virtual bool fnCanSaveUnsaved() const;

    // The box that refuses a date that is not whole (a date box left or saved half-typed). By
    // default "날자 입력이 잘못되었습니다." titled "날자 오류", in the work language. `icon` is a
    // platform::MB_* icon (-1: the warning icon), for a screen whose own check of the date tells so.
    void setDateMessage(const QString& text, const QString& title, int icon = -1);
    void sbShowDateMessage() const;

protected:
    // Rights check and buttons of the operations the screen does not offer; true when the screen
    // must close. Screens that reset their buttons run it again (e.g. at the end of Data_Insert).
    virtual bool fnForm_CheckAuth();
    // Steps of the activation shared by every screen: rights (closing the screen when refused),
    // title and panels, normal pointer. False when the screen was closed.
    bool sbForm_Activate();

    // The toolbar indexes of the operations the screen offers; the others are switched off on
    // activation. All eleven by default.
    void setOfferedButtons(const QList<int>& indexes);
    // The screen names whose drill-down (Tag) runs Data_Query on activation.
    void setDrillDownOpeners(const QStringList& names) { openers_ = names; }
    // The drill-down step of the activation: an opener's Tag runs Data_Query, then is emptied.
    void fnDrillDownQuery();
    // 0 for a screen check, 1 for the print check of the print screen.
    void setAuthMode(int mode) { authMode_ = mode; }
    // The editable grids the rights check limits: no rows added without the save right, none
    // marked deleted without the delete right.
    void setAuthGrids(const QList<sSpread*>& grids) { authGrids_ = grids; }
    // A fixed title font size (0: by the title's width).
    void setTitleFontSize(int points) { titleFontSize_ = points; }

    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab go round the screen's own controls and never leave it.
    bool focusNextPrevChild(bool next) override;
    // The next (or previous) enabled, shown control of the screen after its focus child, if any.
    QWidget* fnNextFocusable(bool next) const;

private:
    std::vector<std::unique_ptr<db::DbSession>> sessions_;
    QList<int> offered_;
    QStringList openers_;
    QList<sSpread*> authGrids_;
    int authMode_ = 0;
    int titleFontSize_ = 0;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<QPointer<QWidget>> watched_;
    QString dateMessage_;
    QString dateTitle_;
    int dateIcon_ = -1;
    QPointer<QWidget> keyReceiver_;
};
