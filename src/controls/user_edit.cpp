/*
 * Records which input controls the user has changed, and carries refusals of typed input to one
 * installed handler. The edit marks live as dynamic properties on the controls themselves, while
 * refusals under way are held in file-wide guarded pointers, one for values and one for keys. Both
 * kinds wait on a zero timer and then pass through refuseInput. sbDeliverTypedKey detects a
 * refused key by comparing the line edit before and after it, and fnTypedNumberRefusal judges a
 * whole entry. Edits count only from the call to trackUserEdits onwards.
 */
#include "controls/user_edit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "controls/typed_number.h"

namespace controls {

namespace {

// A control without these properties reads as false for both, so it needs no setting up.
constexpr char kTracked[] = "kntTracksEdits";
constexpr char kEdited[] = "kntUserEdited";

RefusalHandler gRefusalHandler = nullptr;
// The control whose refusal is still to be told (gone with it).
QPointer<QWidget> gPendingRefusal;
// The control whose refused key is still to be told.
QPointer<QWidget> gPendingKeyRefusal;
// The control whose refused key is being told: its box stands in front.
QPointer<QWidget> gTellingKeyRefusal;

void markEdited(QWidget* control) { control->setProperty(kEdited, true); }

} // namespace

// The walk starts at the widget itself, so the grid is ruled out along with all it contains. A
// button counts only when it is checkable; a plain push button holds no input.
bool isInputControl(const QWidget* widget)
{
    if (!widget) return false;
    // A grid, its views and its cell editors keep their own account.
    for (const QWidget* p = widget; p; p = p->parentWidget())
        if (p->inherits("Spread")) return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
        || (qobject_cast<const QAbstractButton*>(widget) && static_cast<const QAbstractButton*>(widget)->isCheckable());
}

void trackUserEdits(QWidget* control)
{
    // The mark makes repeated calls harmless: a second one adds no second connection.
    if (!isInputControl(control) || control->property(kTracked).toBool()) return;
    // The line edit inside an editable combo box is watched through the combo box.
    if (qobject_cast<QComboBox*>(control->parentWidget()) && qobject_cast<QLineEdit*>(control)) return;
    control->setProperty(kTracked, true);
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        // textEdited is emitted for the user's edits but not for setText, so no further test is
        // needed.
        QObject::connect(line, &QLineEdit::textEdited, line, [line] { markEdited(line); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        // RichTextBox marks the text it sets from the program.
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [plain] {
            // textChanged also fires for text set by the program, so the property has to be true
            // at the moment of such a change.
            if (!plain->property("kntProgramSets").toBool()) markEdited(plain);
        });
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        // Emitted only when the modified flag flips: after the first edit, further typing gives no
        // signal until setUserEdited clears the flag.
        QObject::connect(rich->document(), &QTextDocument::modificationChanged, rich, [rich](bool modified) {
            if (modified) markEdited(rich);
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // activated comes from a choice of the user, even of the entry already shown, and not from
        // setCurrentIndex.
        QObject::connect(combo, &QComboBox::activated, combo, [combo] { markEdited(combo); });
        // There is a line edit only while the combo box is editable, so it must be so by the time
        // tracking starts for typing to count.
        if (QLineEdit* line = combo->lineEdit())
            QObject::connect(line, &QLineEdit::textEdited, combo, [combo] { markEdited(combo); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // setChecked from the program does not emit clicked, so only a click marks the button.
        QObject::connect(button, &QAbstractButton::clicked, button, [button] { markEdited(button); });
    }
}

bool isUserEdited(const QWidget* control) { return control && control->property(kEdited).toBool(); }

void setUserEdited(QWidget* control, bool edited)
{
    if (!control) return;
    control->setProperty(kEdited, edited);
    // Clearing the flag emits modificationChanged(false), which the tracking lambda ignores, so
    // the mark just cleared stays cleared.
    if (edited) return;
    // The next typing must report again.
    if (auto* rich = qobject_cast<QTextEdit*>(control)) rich->document()->setModified(false);
}

// A hit on the first character returns 0, so callers must compare with -1 or test for a negative
// result.
int fnFindControlChar(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0x7F) return int(i);
    }
    return -1;
}

QString fnControlCharMessage(const QString& workGubn)
{
    // Any work language other than "1" gets the Korean text, here and in the other messages.
    if (workGubn == QLatin1String("1"))
        return QStringLiteral("Giá trị có ký tự điều khiển (như NUL) không thể lưu được. Ký tự đó không được nhập.");
    return QStringLiteral("저장할 수 없는 제어 문자(NUL 등)가 들어 있습니다. 그 문자는 입력되지 않았습니다.");
}

void setRefusalHandler(RefusalHandler handler) { gRefusalHandler = handler; }

void refuseInput(QWidget* control, Refusal what, const QString& typed, const QString& detail)
{
    // With no handler installed the refusal is dropped without a trace.
    if (gRefusalHandler) gRefusalHandler(control, what, typed, detail);
}

QString fnNumberRefusalTitle(const QString& workGubn)
{
    return workGubn == QLatin1String("1") ? QStringLiteral("Lỗi nhập số") : QStringLiteral("숫자 입력 오류");
}

QString fnNumberRefusalMessage(const QString& workGubn, const QString& typed)
{
    if (workGubn == QLatin1String("1"))
        return QStringLiteral("\"%1\" không phải là số.\nDấu thập phân là dấu chấm (20.5); dấu phẩy chỉ dùng để "
                              "tách hàng nghìn, mỗi nhóm ba chữ số (1,234).")
            .arg(typed.trimmed());
    return QStringLiteral("\"%1\"은(는) 숫자가 아닙니다.\n소수점은 마침표(20.5)로 입력하십시오. 쉼표는 세 자리마다 "
                          "끊는 천 단위 구분(1,234)에만 씁니다.")
        .arg(typed.trimmed());
}

void sbRefuseTyped(QWidget* control, Refusal what, const QString& typed, std::function<void()> giveBack,
                   const QString& detail)
{
    // One refusal at a time for all controls: while one is pending, another is dropped, not
    // queued, and its giveBack never runs.
    if (!control || gPendingRefusal) return;
    // Set before the timer so that fnRefusalPending answers true at once. Should the control be
    // destroyed first, the timer's call is dropped with it and the guarded pointer turns null, so
    // nothing stays pending.
    gPendingRefusal = control;
    // Told once the focus has settled: the control is still handing it on.
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control), what, typed, detail, giveBack = std::move(giveBack)] {
        // The handler and giveBack may run code that deletes the control, so the pointer is tested
        // again before each step.
        if (control) refuseInput(control, what, typed, detail);
        if (control && giveBack) giveBack();
        // The refused text stands selected where it was typed: the next keys replace it whole,
        // and an arrow key keeps it for mending.
        if (control) {
            // Asked for only after giveBack, since that decides where the focus is. The ancestor
            // test takes in an editor inside the control, such as the line edit of a combo box.
            QWidget* typedIn = control->window()->focusWidget();
            if (auto* line = qobject_cast<QLineEdit*>(typedIn); line && (typedIn == control || control->isAncestorOf(typedIn)))
                line->selectAll();
        }
        // Cleared last, so that focus changes caused by the handler or by giveBack still find the
        // refusal pending and start no second one.
        gPendingRefusal = nullptr;
    });
}

// Speaks of refused values only; a refused key waits in its own pointer and does not show here.
bool fnRefusalPending() { return !gPendingRefusal.isNull(); }

void sbRefuseKey(QWidget* control, Refusal what, const QString& typed, const QString& detail)
{
    // A key held down, or pressed again before the first is told, is told once.
    if (!control || gPendingKeyRefusal) return;
    gPendingKeyRefusal = control;
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control), what, typed, detail] {
        // Cleared before the telling, unlike in sbRefuseTyped, so a key refused while the handler
        // runs can be queued in its turn.
        gPendingKeyRefusal = nullptr;
        if (!control) return;
        // The mark stands only while the handler runs, so it covers the message box only if the
        // handler returns after the box has closed.
        gTellingKeyRefusal = control;
        refuseInput(control, what, typed, detail);
        gTellingKeyRefusal = nullptr;
    });
}

bool fnKeyRefusalBeingTold(const QWidget* control) { return control && gTellingKeyRefusal == control; }

// Looks at the whole text, not just the new key, and tests the minus first: "-1." with neither
// negatives nor decimals allowed gives Negative.
std::optional<Refusal> fnNumberKeyRefusal(const QString& after, int decimals, bool negatives)
{
    const QString t = after.trimmed();
    if (!negatives && t.contains(u'-')) return Refusal::Negative;
    if (decimals <= 0 && t.contains(u'.')) return Refusal::Decimals;
    return std::nullopt;
}

QString fnBoundText(double bound, int decimals)
{
    // The sign is left off until the grouping is done; with it, "-999" would come out as "-,999".
    QString s = QString::number(std::fabs(bound), 'f', std::max(decimals, 0));
    const qsizetype point = s.indexOf(u'.');
    // Works from right to left so that the places still to come do not shift: "1234567.50" becomes
    // "1234,567.50", then "1,234,567.50".
    for (qsizetype i = (point < 0 ? s.size() : point) - 3; i > 0; i -= 3) s.insert(i, u',');
    return (bound < 0 ? QStringLiteral("-") : QString()) + s;
}

std::optional<RefusalReason> fnTypedNumberRefusal(const QString& text, int decimals, double min, double max)
{
    const QString t = text.trimmed();
    // A comma counts as an entry, so "," alone goes on and is refused as Number.
    const bool entry = std::any_of(t.begin(), t.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; });
    if (!entry) return std::nullopt; // blank, or a lone sign or point: no entry
    // Read first with a generous scale, to tell a text that is no number from one with too many
    // decimals: for two decimals "1.234" passes here and fails the next reading, giving Decimals
    // with detail "2".
    const std::optional<double> any = fnEntryNumber(t, 15);
    if (!any) return RefusalReason{Refusal::Number, {}};
    if (!fnEntryNumber(t, decimals)) return RefusalReason{Refusal::Decimals, QString::number(std::max(decimals, 0))};
    const QString bounds = fnBoundText(min, decimals) + QStringLiteral(" ~ ") + fnBoundText(max, decimals);
    // Must come before the range test, which would catch the same value: -5 within 0 to 100 gives
    // Negative, while -5 within -3 to 100 gives Range.
    if (*any < 0 && min >= 0) return RefusalReason{Refusal::Negative, bounds};
    if (*any < min || *any > max) return RefusalReason{Refusal::Range, bounds};
    return std::nullopt;
}

// The line edit is given no say in why a key failed: its state is noted, the key delivered, and an
// unchanged state taken as a refusal for `why` to explain.
void sbDeliverTypedKey(QLineEdit& line, QKeyEvent* e, QWidget* toldBy, const std::function<void(QKeyEvent*)>& deliver,
                       const std::function<std::optional<RefusalReason>(const QString& after, const QString& key)>& why)
{
    const QString key = e->text();
    // Shortcuts, keys without a printable character, and keys to a read-only or disabled line are
    // still delivered, but are never reported as refused.
    const bool character = !key.isEmpty() && key.at(0).isPrint() && !line.isReadOnly() && line.isEnabled()
                        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString before = line.text();
    const int cursor = line.cursorPosition();
    const bool selected = line.hasSelectedText();
    // Worked out before the delivery, because it depends on the cursor and selection the key may
    // change.
    const QString after = character ? fnTextAfterTyping(line, key) : QString();
    const QPointer<QLineEdit> alive(&line); // a key's handler may close the editor
    // A key the box took whose change a screen's handler then set back or bounded (the go-to box
    // puts a row past the last back to the last) leaves the text as it was, yet was no refusal.
    bool changed = false;
    // The lambda refers to locals of this call, so the connection has to be undone before
    // returning.
    const QMetaObject::Connection watch = QObject::connect(
        &line, &QLineEdit::textChanged, &line, [&changed, &before](const QString& now) { changed |= now != before; });
    deliver(e);
    QObject::disconnect(watch);
    // `alive` is tested first, since the reference `line` is not to be touched once the editor is
    // gone. A key that only moves the cursor, as over a fixed separator, counts as taken.
    if (!alive || !character || changed || line.text() != before || line.cursorPosition() != cursor
        || line.hasSelectedText() != selected)
        return;
    if (const std::optional<RefusalReason> reason = why(after, key))
        sbRefuseKey(toldBy, reason->what, after, reason->detail);
}

// With "23" selected in "1234", typing "5" gives "154". Validator, input mask and length limit are
// not applied, so the result can be a text the line would not hold.
QString fnTextAfterTyping(const QLineEdit& line, const QString& typed)
{
    QString t = line.text();
    if (line.hasSelectedText()) return t.replace(line.selectionStart(), line.selectedText().size(), typed);
    return t.insert(line.cursorPosition(), typed);
}

QString fnRefusalTitle(const QString& workGubn, Refusal what)
{
    const bool vn = workGubn == QLatin1String("1");
    switch (what) {
    case Refusal::Number:
    case Refusal::Negative:
    case Refusal::Decimals:
    case Refusal::Range: return fnNumberRefusalTitle(workGubn);
    case Refusal::Date: return vn ? QStringLiteral("Lỗi ngày") : QStringLiteral("날자 오류");
    // ControlChar, Key and TooLong share this general title.
    default: return vn ? QStringLiteral("Lỗi nhập liệu") : QStringLiteral("입력 오류");
    }
}

QString fnRefusalMessage(const QString& workGubn, Refusal what, const QString& typed, const QString& detail)
{
    const bool vn = workGubn == QLatin1String("1");
    const QString shown = typed.trimmed();
    switch (what) {
    case Refusal::ControlChar: return fnControlCharMessage(workGubn);
    case Refusal::Date: return vn ? QStringLiteral("Ngày nhập không đúng.") : QStringLiteral("날자 입력이 잘못되었습니다.");
    case Refusal::Number: return fnNumberRefusalMessage(workGubn, typed);
    case Refusal::Negative:
        // At the key: the minus itself; as the entry is left: the number and the bounds.
        if (detail.isEmpty())
            return vn ? QStringLiteral("Ô này không nhận số âm: không nhập được dấu trừ (-).")
                      : QStringLiteral("이 칸은 음수를 받지 않습니다: 빼기(-)는 입력되지 않았습니다.");
        // Both values go in with one arg call, so a "%2" in the typed text is shown as it is and
        // not taken for a place to fill.
        return vn ? QStringLiteral("\"%1\": ô này không nhận số âm (%2).").arg(shown, detail)
                  : QStringLiteral("\"%1\": 이 칸은 음수를 받지 않습니다 (%2).").arg(shown, detail);
    case Refusal::Decimals:
        // An empty detail comes from a refused key, "0" from fnTypedNumberRefusal for an entry
        // that keeps no decimals.
        if (detail.isEmpty() || detail == u"0")
            return vn ? QStringLiteral("\"%1\": ô này không nhận thêm chữ số thập phân. Chữ số vừa gõ không được nhập.").arg(shown)
                      : QStringLiteral("\"%1\": 이 칸은 소수 자리를 더 받지 않습니다. 방금 친 숫자는 입력되지 않았습니다.").arg(shown);
        return vn ? QStringLiteral("\"%1\": ô này chỉ nhận %2 chữ số thập phân. Hãy sửa lại số đã nhập.").arg(shown, detail)
                  : QStringLiteral("\"%1\": 이 칸은 소수 %2자리까지 받습니다. 입력한 숫자를 고쳐 주십시오.").arg(shown, detail);
    case Refusal::Range:
        return vn ? QStringLiteral("\"%1\": ô này chỉ nhận số trong khoảng %2. Hãy sửa lại số đã nhập.").arg(shown, detail)
                  : QStringLiteral("\"%1\": 이 칸은 %2 사이의 숫자만 받습니다. 입력한 숫자를 고쳐 주십시오.").arg(shown, detail);
    case Refusal::Key:
        // Shows `detail`, the single character, because `typed` holds the whole text the key would
        // have made.
        return vn ? QStringLiteral("Ô này không nhận ký tự '%1'. Ký tự vừa gõ không được nhập.").arg(detail)
                  : QStringLiteral("'%1'은(는) 이 칸에 입력할 수 없는 문자입니다. 방금 친 문자는 입력되지 않았습니다.").arg(detail);
    case Refusal::TooLong:
        return vn ? QStringLiteral("Ô này nhận tối đa %1 ký tự. Ký tự vừa gõ không được nhập.").arg(detail)
                  : QStringLiteral("이 칸은 %1자까지 받습니다. 방금 친 문자는 입력되지 않았습니다.").arg(detail);
    }
    // Every enumerator returns above, so this is reached only by a value outside the enum.
    return {};
}

} // namespace controls
