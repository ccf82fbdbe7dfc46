#include "data/feedback.h"

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "db/db_session.h"

namespace data {

std::shared_ptr<db::Connection> fnSharedConnection()
{
    return gobjConnHolder ? gobjConnHolder->Connection() : nullptr;
}

void sbStatusLine(const QString& text)
{
    if (gfrmMain)
        gfrmMain->StsBar->setPanelText(1, text);
}

WaitCursor::WaitCursor() { sbMousePointer_Wait(); }

WaitCursor::~WaitCursor() { sbMousePointer_Default(); }

} // namespace data
