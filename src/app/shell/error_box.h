#pragma once
// The standard error box and the busy pointer, shared by the shell and the screens.
#include <QString>
#include <exception>
#include <functional>

class QObject;

// A warning box with the error's text under standard message 23.
void sbErrorBox(const QString& text);
// The text of a trapped error as the box shows it: a write that met a stored key as the
// program's refusal (db/key_violation.h), never the driver's text. A fault of the program itself
// (a logic error: an index out of range, an argument of the wrong kind) reads as the standard
// "error while processing" text in the work language; its own words, meant for us and not for
// the clerk, go to the log.
QString fnTrappedText(const std::exception& e);
// The same for a thrown value that is no exception at all.
QString fnTrappedUnknownText();
// What the error box says of a value of the wrong kind (a text read as a number) and of a number
// beyond its range, in the work language: the words a clerk reads there, never the toolkit's
// English names of the two errors.
QString fnTypeMismatchText();
QString fnOverflowText();

// The application-wide hourglass pointer, on and off; off clears it however often it was set.
void sbMousePointer_Wait();
void sbMousePointer_Default();

// Runs `step`; an exception it throws is shown in the standard error box and the caller goes on
// with its next step, as every trapped handler of the program does. The work ended there: the
// hourglass a step set goes before the box and stays gone. True when the step finished.
template <typename Step>
bool fnTrapped(Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        sbMousePointer_Default();
        sbErrorBox(fnTrappedText(e));
    } catch (...) {
        sbMousePointer_Default();
        sbErrorBox(fnTrappedUnknownText());
    }
    return false;
}

// Runs `step` (trapped as above) once the key event that asked for it is over, for a handler of a
// key or an edit whose step shows a box and then changes the screen, or asks a question: neither
// may come inside the key event of a grid editor or a box. (A box with only OK needs none of this:
// Dialogs::msgBox waits for the key by itself.) Nothing runs when `context` is gone by then.
void sbAfterTheKey(QObject* context, std::function<void()> step);

