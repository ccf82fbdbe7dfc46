#include "production/status/KNTI0115.h"

#include "app/globals.h"
#include "app/messages.h"
#include "data/feedback.h"
#include "gridtools/progress_box.h"
#include "platform/dialogs.h"

KNTI0115::KNTI0115() : StatusScreen(QStringLiteral("KNTI0115"), QStringLiteral("편직 가동 현황 등록"), true) {}

void KNTI0115::Data_Save()
{
    if (!fnBusinessRule()) return;
    auto& dialogs = platform::Dialogs::current();
    const production::StatusConditions c = fnConditions();
    sbGridToRows();
    const QString refusal = mode == QStringLiteral("조회") ? production::fnSnapshotRefusal(c, rows())
                                                           : production::fnSnapshotRefusal(c, production::StatusGrid{});
    if (!refusal.isEmpty()) {
        dialogs.msgBox(refusal, platform::MB_OK | platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
        return;
    }
    if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("데이터 저장"),
                      QStringLiteral("데이타를 저장 하시겠습니까?"))
        != kAnswerYes)
        return;
    QString error;
    bool insertFailed = false;
    // The hourglass while the snapshot is replaced (a busy machine type is a thousand rows and more),
    // gone before any box.
    std::optional<data::WaitCursor> wait(std::in_place);
    const int saved = production::fnSaveStatusSnapshot(*session(), c, rows(), gsUserCode, &error, &insertFailed);
    wait.reset();
    if (saved < 0) {
        // A row's insert has its own words, in a plain box; anything else is the standard failure.
        if (insertFailed)
            dialogs.msgBox(error, platform::MB_OK, gsMsgSaveFailTitle());
        else
            dialogs.msgBox(gsMsgNotSaved() + QStringLiteral("\r\n\r\n") + error, platform::MB_OK | platform::MB_EXCLAMATION,
                           gsMsgSaveFailTitle());
        return;
    }
    sbMarkSaved();
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral(" 저장 하였습니다."),
                  QStringLiteral("데이타를 성공적으로 저장 하였습니다."));
    Data_Query();
}
