#pragma once
// The one wait, message and confirmation box of the program: fnProgressBox drives the window
// FrmMsgScr. A wait box (style 0, or 4 with a percentage bar) is shown without waiting and stays
// until the caller closes it; a button box (1 OK, 2 Close, 3 Yes/No) is modal, shown through the
// dialog service, and answers the button pressed.
#include <QDialog>
#include <array>
#include <vector>

class Screen;

class QLabel;
class QPushButton;

// Modes.
inline constexpr long kBoxOpen = 0;
inline constexpr long kBoxClose = 1;
inline constexpr long kBoxUpdate = 2;
// Styles.
inline constexpr long kBoxWait = 0;
inline constexpr long kBoxOk = 1;
inline constexpr long kBoxCloseButton = 2;
inline constexpr long kBoxYesNo = 3;
inline constexpr long kBoxPercent = 4;
// Kinds: picture, caption picture, title colour and sound.
inline constexpr long kBoxPlain = 0;
inline constexpr long kBoxInformation = 1;
inline constexpr long kBoxQuestion = 2;
inline constexpr long kBoxWarning = 3;
inline constexpr long kBoxError = 4;
// Results of a button box.
inline constexpr long kAnswerOk = 1;
inline constexpr long kAnswerClose = 2;
inline constexpr long kAnswerYes = 3;
inline constexpr long kAnswerNo = 4;
// The pointer argument: the hourglass over the whole program.
inline constexpr long kPointerHourglass = 11;

// The outcome of the open box: -1 from its opening, 1..4 when a button closed it, 0 otherwise.
inline long giMsgResult = 0;
// The default-button request of the open box (0 none; with Yes/No, 2 makes No the default).
inline long giMsgFocus = 0;

// mode 0 opens a box, 1 closes it, 2 updates the open one (title, lines, percentage); any other
// mode returns 0 and does nothing. `text` holds lines separated by CR LF. `focus` non-zero makes
// the first visible button the default (2 with Yes/No: No). `pointer` 11 shows the hourglass
// until the close call. Returns the button of a button box (0 when its window was closed without
// one), 0 for a wait box, close and update, -1 when the call failed (an unknown kind).
long fnProgressBox(long mode, long style, long kind, const QString& title, const QString& text, float percent = 0,
                   long focus = 0, long pointer = 0);

// The reset question of the screens that empty their conditions and rows ("초기화를 확인합니다.",
// Yes/No): true when the clerk answers Yes; No, and the box closed without an answer, keep all.
// `yesDefault` makes Yes the default button, with the pointer on it (the box's focus flag 1); false
// asks for no default button (flag 0).
bool fnAskReset(bool yesDefault = true);

// One question before a reset: over typed input the unsaved-input question alone (its answer
// already says whether the screen may be emptied), else, over a shown query, the reset question.
// True when the screen may be emptied.
bool fnConfirmResetOnce(Screen& screen, bool shown, bool yesDefault = true);

// The lines of the box that refuses a day not typed or no day: "`subject`일자가 입력되지 않았거나, …" with
// the day's form (`subject` "이동" for "이동일자가 …"; empty for plain "일자가 …").
QString fnBadDayText(const QString& subject);

// Glides the mouse pointer in eight steps onto `control` of `form` (87% across, 60% down).
void sbForm_PlaceOver(QWidget* form, QWidget* control);

class FrmMsgScr : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgScr(QWidget* owner);

    QLabel* lblTitle;
    std::vector<QLabel*> lblText; // one label per text line; element 0 always exists
    QLabel* lblInfor;
    QLabel* imgIcon;
    QLabel* imgText;
    std::array<QPushButton*, 4> cmdCLOSE{}; // OK, Close, Yes, No
    QWidget* picProgr;
    QWidget* shpProgr; // covers the part of the bar not yet reached
    QLabel* lblProgr;

    // Lays the box out for the style: lines, text panel, bar, buttons; centred on the main window.
    void sbForm_InitPosition(long style);
    // A button: the result is its number (index + 1) and the box closes.
    void cmdCLOSE_Click(int index);
    // Puts the kind's pictures and title colour in place.
    void setKind(long kind);
    // Line i, loading labels up to it.
    QLabel* textLine(int i);
    // Moves the cover of the bar to `percent` and shows the percentage.
    void setPercent(float percent);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void done(int r) override;

private:
    QRect textPanel_; // in pixels, for the painting
};
