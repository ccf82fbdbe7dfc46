#pragma once
// Answers for the master screen cycle's reset question (the program's own message box).
#include <QDialog>
#include <QLabel>

#include "gridtools/progress_box.h"
#include "platform/scripted_dialogs.h"

namespace datatest {

inline constexpr int kResetYes = 3;
inline constexpr int kResetNo = 4;

// The next reset question is answered with `button` (kResetYes or kResetNo); its heading is
// noted into `heading` when given.
inline void answerReset(platform::ScriptedDialogs& dialogs, int button, QString* heading = nullptr)
{
    dialogs.answerWindow(
        [button, heading](QDialog& dialog) {
            auto& box = static_cast<FrmMsgScr&>(dialog);
            if (heading) *heading = box.lblTitle->text();
            box.cmdCLOSE_Click(button - 1);
        },
        QDialog::Rejected);
}

} // namespace datatest
