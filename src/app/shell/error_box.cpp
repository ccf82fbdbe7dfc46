/*
 * Turns caught exceptions into text for the clerk, shows it in a warning box and keeps the
 * application's busy pointer. fnTrapped catches what a step throws, clears the pointer, gets the
 * words from fnTrappedText or fnTrappedUnknownText and passes them to sbErrorBox.
 */
#include "app/shell/error_box.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QTimer>
#include <stdexcept>

#include "app/language.h"
#include "app/messages.h"
#include "db/connection.h"
#include "platform/dialogs.h"

void sbErrorBox(const QString& text)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, gsMsgTitle());
}

QString fnTypeMismatchText() { return fnWorkText({"형식이 일치하지 않습니다.", "Kiểu dữ liệu không khớp."}); }

QString fnOverflowText() { return fnWorkText({"숫자가 허용 범위를 넘습니다.", "Số vượt quá giới hạn cho phép."}); }

QString fnTrappedText(const std::exception& e)
{
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    // Tested before logic_error, so an error that is both keeps the database wording.
    if (dbError || db::isBusy(e)) return db::failureText(e);
    if (dynamic_cast<const std::logic_error*>(&e)) {
        qWarning().noquote() << "a fault of the program was trapped:" << QString::fromUtf8(e.what());
        return gsMsg(24);
    }
    return QString::fromUtf8(e.what());
}

QString fnTrappedUnknownText()
{
    qWarning().noquote() << "a thrown value that is no exception was trapped";
    return gsMsg(24);
}

void sbAfterTheKey(QObject* context, std::function<void()> step)
{
    // The step runs from the event loop, after this caller has returned, so it carries its own
    // trap.
    QTimer::singleShot(0, context, [step = std::move(step)] { fnTrapped([&] { step(); }); });
}

void sbMousePointer_Wait()
{
    // Adds no second override while one is set, so repeated calls do not stack.
    if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void sbMousePointer_Default()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
