/*
 * Shows the application's single message box: a notice with one button, a Yes/No question, or a
 * wait box, with or without a percent bar, that stays up while the caller works. Requests enter
 * through fnProgressBox(), which opens, updates or closes the box. openBoxWith() fills in the kind
 * and texts, has the box lay itself out from them and then shows it. Boxes with buttons block
 * until closed; wait boxes return at once and are changed through updateBox(). The answer and the
 * wish to move the mouse pointer travel in the globals giMsgResult and giMsgFocus.
 */
#include "gridtools/progress_box.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "controls/twips.h"
#include "gridtools/box_pictures.h"
#include "platform/dialogs.h"

using namespace controls;

namespace {

// Indexed like cmdCLOSE: button i answers i + 1, and openBoxWith() shows button style - 1, so a
// label moved here would stand on another answer.
const char* const kButtonLabels[] = {"확인", "닫기", "예", "아니오"};
// In twips, as setTwips() takes them; kBottomRow is the strip below the text that holds the
// buttons.
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kMinTextWidth = 4050;
constexpr int kBottomRow = 720;

// A QPointer, since the box is a child of the main window: if its parent deletes it, this turns
// null and unloadBox() and updateBox() do nothing.
QPointer<FrmMsgScr>& openBox()
{
    static QPointer<FrmMsgScr> box;
    return box;
}

void unloadBox()
{
    if (FrmMsgScr* box = openBox()) {
        box->hide();
        delete box;
    }
}

// Only CR LF splits. A lone line feed stays inside its label, whose height the layout fixes at one
// line.
QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// Keeps the event loop running for slightly more than `ms`, user input included, so a click can
// close the box during the wait.
void waitShowing(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() <= ms)
        QApplication::processEvents(QEventLoop::AllEvents, ms);
}

// 0 leaves the pointer as it is; a value other than the hourglass restores the default.
void applyPointer(long pointer)
{
    if (pointer == kPointerHourglass)
        sbMousePointer_Wait();
    else if (pointer != 0)
        sbMousePointer_Default();
}

void playSound(long kind)
{
    if (kind >= kBoxInformation && kind <= kBoxError)
        QApplication::beep();
}

long openBoxWith(long style, long kind, const QString& title, const QString& text, float percent, long focus)
{
    // Checked before unloadBox(), so a style or kind out of range leaves a box already open on
    // screen.
    if (kind < kBoxPlain || kind > kBoxError || style < kBoxWait || style > kBoxPercent)
        return -1;
    unloadBox();
    auto* box = new FrmMsgScr(gfrmMain);
    openBox() = box;
    box->setKind(kind);
    box->lblTitle->setText(title);
    if (!text.trimmed().isEmpty()) {
        const QStringList lines = linesOf(text);
        for (int i = 0; i < lines.size(); ++i)
            box->textLine(i)->setText(lines[i]);
    }
    // Read by showEvent(), so it is set before the box is shown: 0 leaves the mouse where it is, 2
    // picks No on a question, and a single button takes 1 whatever was passed.
    giMsgFocus = 0;
    if (style >= kBoxOk && style <= kBoxYesNo) {
        box->cmdCLOSE[std::size_t(style - 1)]->show();
        if (style == kBoxYesNo)
            box->cmdCLOSE[3]->show();
        if (focus != 0)
            giMsgFocus = style == kBoxYesNo ? focus : 1;
    }
    // Comes after the texts, whose widths it measures, and before setPercent(), which reads the
    // bar's size from it.
    box->sbForm_InitPosition(style);
    if (style == kBoxPercent)
        box->setPercent(percent);

    if (style != kBoxWait && style != kBoxPercent) {
        box->lblInfor->setText(QStringLiteral("버튼을 선택하십시오."));
        playSound(kind);
        platform::Dialogs::current().exec(*box);
        // A dialog that ended without passing through done() still has -1 here; callers get 0 for
        // it, in the return value and in the global.
        const long result = giMsgResult == -1 ? 0 : giMsgResult;
        unloadBox();
        giMsgResult = result;
        return result;
    }
    box->lblInfor->setText(QStringLiteral("잠시만 기다려 주십시오."));
    box->setModal(false);
    // The box only tells the clerk to wait: the keys and clicks stay with the screen under it. One
    // typed while the work runs (the close key, the next query) waits until it is done and is then
    // taken in the order typed; the box taking the keys lost them with it, and a key let through
    // to the screen in the middle of the work ran another operation over it.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    // Changing window flags hides a window that is already visible, so both are set before show().
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box->setWindowFlag(Qt::WindowTransparentForInput);
    box->show();
    // Lets the box paint now, as the caller may go straight into work that does not return to the
    // event loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 0;
}

// A blank title or text keeps what is shown. New text fills only the lines the box was opened
// with: with three lines, a two-line text clears the third and a fourth line is dropped.
void updateBox(long style, const QString& title, const QString& text, float percent)
{
    FrmMsgScr* box = openBox();
    if (!box)
        return;
    if (!title.trimmed().isEmpty())
        box->lblTitle->setText(title.trimmed());
    if (!text.trimmed().isEmpty()) {
        const QStringList lines = linesOf(text);
        for (std::size_t i = 0; i < box->lblText.size(); ++i) {
            QLabel* label = box->lblText[i];
            label->setText(qsizetype(i) < lines.size() ? lines[qsizetype(i)] : QString());
            // the box keeps its size; a line grows to its text as far as the box reaches
            label->resize(std::min(label->sizeHint().width(), box->width() - label->x()), label->height());
        }
    }
    if (style == kBoxPercent)
        box->setPercent(percent);
    box->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // the keys typed wait, as above
}

} // namespace

// Yes gets the keyboard focus either way (showEvent()); `yesDefault` only decides whether the
// mouse pointer is also brought to it.
bool fnAskReset(bool yesDefault)
{
    return fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("초기화를 확인합니다."),
                         QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n초기화 하시겠습니까?\r\n"
                                        "초기화를 원하시면 예 버튼을 누르십시오."),
                         0, yesDefault ? 1 : 0, 0)
        == kAnswerYes; // closed without an answer (the window's close button) keeps all, as No
}

// At most one question is asked: unsaved input brings the screen's own in place of the reset
// question, and with nothing shown the reset goes ahead unasked.
bool fnConfirmResetOnce(Screen& screen, bool shown, bool yesDefault)
{
    if (screen.fnHasUnsavedInput()) return screen.fnConfirmUnsaved();
    return !shown || fnAskReset(yesDefault);
}

// `subject` is joined directly to the word that follows. The box shows four lines, the third one
// empty as a gap.
QString fnBadDayText(const QString& subject)
{
    return subject + QStringLiteral("일자가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오.\r\n\r\n"
                                    "※ 형식 : YYYY/MM/DD (예:2000/01/01)");
}

long fnProgressBox(long mode, long style, long kind, const QString& title, const QString& text, float percent,
                   long focus, long pointer)
{
    if (mode != kBoxOpen && mode != kBoxClose && mode != kBoxUpdate)
        return 0;
    // -1 means not answered yet; done() relies on it to tell a closed box from a pressed button.
    giMsgResult = -1;
    if (mode == kBoxClose) {
        unloadBox();
        sbMousePointer_Default();
        return 0;
    }
    applyPointer(pointer);
    if (mode == kBoxUpdate) {
        updateBox(style, title, text, percent);
        return 0;
    }
    if ((style == kBoxOk || style == kBoxCloseButton) && platform::KeyDelivery::active()) {
        // A notice of one button asked while a key is delivered comes once the key is over, as a
        // message box does (platform::Dialogs::msgBox): a modal window inside the key lets the
        // cell editor go. It answers its button at once.
        QTimer::singleShot(0, qApp, [style, kind, title, text, focus] { openBoxWith(style, kind, title, text, 0, focus); });
        // The same number a click would give, since button style - 1 is shown and answers its
        // index + 1.
        giMsgResult = style;
        return style;
    }
    return openBoxWith(style, kind, title, text, percent, focus);
}

// Moves the mouse pointer to the control in eight steps of just over 10 ms. The target is worked
// out first and neither widget is touched afterwards, because the waits run events that may close
// the form. On a button of 80 by 25 pixels the target is (69, 15).
void sbForm_PlaceOver(QWidget* form, QWidget* control)
{
    if (!form || !control)
        return;
    const QPoint target = control->mapToGlobal(QPoint(control->width() * 87 / 100, control->height() * 60 / 100));
    const QPoint start = QCursor::pos();
    const QPointF step = QPointF(target - start) / 8.0;
    for (int i = 1; i < 8; ++i) {
        waitShowing(10);
        QCursor::setPos(start + (step * i).toPoint());
    }
    waitShowing(10);
    QCursor::setPos(target);
}

FrmMsgScr::FrmMsgScr(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral(" MessageBox..."));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    lblTitle = new QLabel(this);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(10);
    lblTitle->setFont(titleFont);
    lblInfor = new QLabel(this);
    lblInfor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = lblInfor->font();
    small.setPointSize(8);
    lblInfor->setFont(small);
    lblInfor->setStyleSheet(QStringLiteral("color: rgb(80,90,110);"));
    imgIcon = new QLabel(this);
    imgText = new QLabel(this);
    imgText->setAlignment(Qt::AlignCenter);
    // Makes sure there is at least one line, so a box opened with blank text still has a label to
    // lay out and to update.
    textLine(0);

    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(fnBoxButtonGlyph(i == 3), QString::fromUtf8(kButtonLabels[i]), this);
        b->setObjectName(QStringLiteral("cmdCLOSE_%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        // An explicit hide() keeps the box's own show() from showing the button; openBoxWith()
        // shows those the style needs.
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { cmdCLOSE_Click(i); });
        cmdCLOSE[std::size_t(i)] = b;
    }
    // Tab order Yes, Close, OK, No: the first visible one takes the focus.
    setTabOrder(cmdCLOSE[2], cmdCLOSE[1]);
    setTabOrder(cmdCLOSE[1], cmdCLOSE[0]);
    setTabOrder(cmdCLOSE[0], cmdCLOSE[3]);

    picProgr = new QWidget(this);
    picProgr->setObjectName(QStringLiteral("picProgr"));
    picProgr->setStyleSheet(QStringLiteral("#picProgr { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                           "stop:0 #9fd39b, stop:1 #3f9a3a); border: 1px solid #4a6a8a; "
                                           "border-radius: 4px; }"));
    // The light cover over the part not yet done: setPercent() moves its left edge to the right
    // and uncovers the coloured bar beneath.
    shpProgr = new QWidget(picProgr);
    shpProgr->setStyleSheet(QStringLiteral("background: #eef2f6;"));
    lblProgr = new QLabel(QStringLiteral("0.0%"), this);
    lblProgr->setAlignment(Qt::AlignCenter);
    picProgr->hide();
    lblProgr->hide();
}

QLabel* FrmMsgScr::textLine(int i)
{
    while (int(lblText.size()) <= i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblText_%1").arg(lblText.size()));
        lblText.push_back(label);
    }
    return lblText[std::size_t(i)];
}

// A plain box gets only the colour; its picture and caption stay empty, though the layout keeps
// their space.
void FrmMsgScr::setKind(long kind)
{
    const QColor colour = fnBoxTitleColor(kind);
    for (QLabel* l : {lblTitle, imgText}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
    if (kind == kBoxPlain)
        return;
    imgIcon->setPixmap(fnBoxPicture(kind));
    imgText->setText(fnBoxCaption(kind));
    QFont f = imgText->font();
    f.setPointSize(8);
    f.setBold(true);
    imgText->setFont(f);
}

void FrmMsgScr::setPercent(float percent)
{
    percent = std::clamp(percent, 0.0f, 100.0f);
    const int inner = pixelsToTwips(picProgr->width());
    // With an inner width of 4050, 50 percent gives 30 + 2010 = 2040 and a cover 2010 wide; 100
    // percent gives 4050 and no cover.
    const int left = 30 + int((inner - 30) * percent / 100);
    setTwips(shpProgr, left, 0, std::max(0, inner - left), pixelsToTwips(picProgr->height()));
    lblProgr->setText(QString::number(percent, 'f', 1) + QLatin1Char('%'));
}

// Lays out from the longest line and the number of lines, in twips, so the texts must be in place.
// The title is not measured: it gets the text width plus 300.
void FrmMsgScr::sbForm_InitPosition(long style)
{
    const int n = int(lblText.size()) - 1;
    int w = kMinTextWidth;
    for (std::size_t i = 0; i < lblText.size(); ++i) {
        QLabel* label = lblText[i];
        label->adjustSize();
        setTwips(label, 1290, 750 + 270 * int(i), pixelsToTwips(label->width()), 255);
        label->raise();
        label->show();
        w = std::max(w, pixelsToTwips(label->width()));
    }
    // The minimum holds up to five lines (270 * 4 + 60 = 1140); a sixth makes it 1410. With the
    // bar's 810 added, it already grows at the third line.
    const int h = std::max(1140, 270 * n + 60 + (style == kBoxPercent ? 810 : 0));
    const bool bar = style == kBoxPercent;
    picProgr->setVisible(bar);
    lblProgr->setVisible(bar);
    if (bar) {
        setTwips(picProgr, 1290, h + 480, w, 390);
        setTwips(lblProgr, 1290, h + 240, w, 240);
    }
    setTwips(imgIcon, 220, 600, 720, 720);
    setTwips(imgText, 90, 1500, 1000, 480);
    setTwips(lblTitle, 1125, 240, w + 300, 300);
    textPanel_ = QRect(twipsToPixels(1140), twipsToPixels(600), twipsToPixels(w + 300), twipsToPixels(h + 420));
    const int bottomTop = h + 1440;
    setTwips(lblInfor, 1140, bottomTop - 285, w + 300 + 90, 240);

    const int buttonTop = bottomTop + 180;
    const int width = w + 1700;
    if (style == kBoxYesNo) {
        // At the least width of 5750, Yes starts at (5750 - 2700) / 2 = 1525 and No at 3025.
        const int left = (width - (2 * kButtonWidth + 300)) / 2;
        setTwips(cmdCLOSE[2], left, buttonTop, kButtonWidth, kButtonHeight);
        setTwips(cmdCLOSE[3], left + kButtonWidth + 300, buttonTop, kButtonWidth, kButtonHeight);
        // Hidden on a question, but placed under Yes because showEvent() uses button 0 as the
        // pointer's target for any button but No.
        setTwips(cmdCLOSE[0], left, buttonTop, kButtonWidth, kButtonHeight);
    } else {
        for (int i = 0; i < 2; ++i)
            setTwips(cmdCLOSE[std::size_t(i)], (width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    }
    setFixedSize(twipsToPixels(width), twipsToPixels(bottomTop + kBottomRow));

    const QWidget* over = gfrmMain && gfrmMain->isVisible() ? static_cast<QWidget*>(gfrmMain) : nullptr;
    const QRect area = over ? over->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                : QRect(0, 0, 1280, 900));
    // Needs the final size, so it follows setFixedSize().
    move(area.center() - rect().center());
}

void FrmMsgScr::cmdCLOSE_Click(int index)
{
    // Set before accept(), which ends in done(), where a -1 would become 0. OK answers 1, Close 2,
    // Yes 3 and No 4.
    giMsgResult = index + 1;
    accept();
}

// Button, Esc and the window's close button all end here; only a box without an answer is given 0.
void FrmMsgScr::done(int r)
{
    if (giMsgResult == -1)
        giMsgResult = 0;
    QDialog::done(r);
}

void FrmMsgScr::keyPressEvent(QKeyEvent* e)
{
    // Esc on a question is its No: the callers go on unless the answer is No (a reset, a query of
    // everything), so Esc closing the box without an answer did what the clerk backed out of.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !cmdCLOSE[3]->isHidden()) {
        cmdCLOSE_Click(3);
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmMsgScr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    QPushButton* first = nullptr;
    // The tab order set in the constructor. isHidden() is asked because it tells what was
    // explicitly hidden, whether or not the box itself is visible yet.
    for (int i : {2, 1, 0, 3})
        if (!cmdCLOSE[std::size_t(i)]->isHidden()) {
            first = cmdCLOSE[std::size_t(i)];
            break;
        }
    if (!first)
        return;
    QPushButton* target = giMsgFocus == 2 && !cmdCLOSE[3]->isHidden() ? cmdCLOSE[3] : first;
    target->setDefault(true);
    target->setFocus();
    if (giMsgFocus != 0) {
        QWidget* glideTo = target == cmdCLOSE[3] ? cmdCLOSE[3] : cmdCLOSE[0];
        // Put off until the event loop runs again, because the glide handles events itself and
        // needs the box in its place on screen. With `this` as context, the call is dropped if the
        // box is deleted first.
        QTimer::singleShot(0, this, [this, glideTo] {
            if (isVisible())
                sbForm_PlaceOver(this, glideTo);
        });
    }
}

void FrmMsgScr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fnBoxPaintSkin(p, rect(), textPanel_);
}
