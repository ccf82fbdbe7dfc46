#include "app/screen.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include "app/error_box.h"
#include "app/form_title.h"
#include "app/function_keys.h"
#include "app/globals.h"
#include "app/key_preview.h"
#include "app/main_window.h"
#include "app/rights.h"
#include "app/screen_registry.h"
#include "app/status_bar.h"
#include "controls/focus.h"
#include "controls/keycodes.h"
#include "db/db_session.h"

namespace {

// The grids keep Enter for themselves (it moves to the next cell).
bool inGrid(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->inherits("Spread")) return true;
    return false;
}

} // namespace

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    for (int i = 0; i < kToolButtonCount; ++i) offered_ << i;
    installKeyPreview();
}

Screen::~Screen() = default;

void Screen::RunOperation(int index)
{
    switch (index) {
    case BTN_QUERY: Data_Query(); break;
    case BTN_FIND: Data_Find(); break;
    case BTN_TOP: Data_Top(); break;
    case BTN_PREVIOUS: Data_Previous(); break;
    case BTN_NEXT: Data_Next(); break;
    case BTN_BOTTOM: Data_Bottom(); break;
    case BTN_INSERT: Data_Insert(); break;
    case BTN_SAVE: Data_Save(); break;
    case BTN_DELETE: Data_del(); break;
    case BTN_PRINT: Data_Print(); break;
    case BTN_EXIT: Data_Exit(); break;
    default: break;
    }
}

void Screen::Data_Exit()
{
    sessions_.clear();
    if (gfrmMain) gfrmMain->StsBar->setPanelText(1, QString());
    if (!unloading_) Unload();
}

void Screen::Form_Activate()
{
    if (!sbForm_Activate()) return;
    if (!Tag.isEmpty() && openers_.contains(Tag)) {
        Data_Query();
        Tag.clear();
    }
}

void Screen::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyReturn) return;
    sbForm_KeyDown(KeyCode, Shift);
}

void Screen::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii != vbKeyReturn) return;
    QWidget* control = focusWidget();
    if (!control || inGrid(control)) return;
    KeyAscii = 0;
    controls::sendTab(control);
}

void Screen::Form_Unload(int&) {}

void Screen::Load()
{
    if (loaded_) return;
    loaded_ = true;
    unloading_ = false;
    sbForm_OpenCount();
    fnTrapped([&] { Form_Load(); });
}

void Screen::SetFocus()
{
    if (gfrmMain)
        gfrmMain->activateScreen(this);
    else
        fnTrapped([&] { Form_Activate(); });
}

void Screen::Unload()
{
    if (unloading_ || !loaded_) return;
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}

QMdiSubWindow* Screen::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

db::DbSession* Screen::NewSession()
{
    auto session = std::make_unique<db::DbSession>();
    if (gobjConnHolder) session->SetConnection(gobjConnHolder->Connection());
    sessions_.push_back(std::move(session));
    return sessions_.back().get();
}

bool Screen::fnForm_CheckAuth()
{
    if (!fnForm_AuthInit(*this, authMode_, authGrids_)) return true;
    for (int i = 0; i < BTN_EXIT; ++i)
        if (!offered_.contains(i)) sbToolBar_SetEnabled(i, i, false);
    return false;
}

bool Screen::sbForm_Activate()
{
    if (fnForm_CheckAuth()) {
        Unload();
        return false;
    }
    sbForm_TitleShow(Caption(), Name(), titleFontSize_);
    sbMousePointer_Default();
    return true;
}

void Screen::setOfferedButtons(const QList<int>& indexes) { offered_ = indexes; }

void Screen::closeEvent(QCloseEvent* event)
{
    if (unloading_ || !loaded_) {
        event->accept();
        return;
    }
    unloading_ = true;
    int cancel = 0;
    fnTrapped([&] { Form_Unload(cancel); });
    if (cancel) {
        unloading_ = false;
        event->ignore();
        return;
    }
    loaded_ = false;
    fnScreenUnloaded(this);
    fnTrapped([] { sbForm_TitleClose(); });
    fnTrapped([&] { Data_Exit(); });
    event->accept();
}
