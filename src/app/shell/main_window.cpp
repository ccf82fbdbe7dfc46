#include "app/shell/main_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/company_info.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/screen.h"
#include "app/shell/status_bar.h"
#include "app/shell/toolbar_icons.h"
#include "app/shell/watermark.h"
#include "controls/toolbar.h"
#include "controls/twips.h"
#include "platform/clock.h"

namespace {

constexpr int kClockInterval = 500;
constexpr int kRepeatFirst = 450;
constexpr int kRepeatNext = 60;
// The tool bar's buttons are at least this wide, so that the short captions line up.
constexpr int kToolButtonWidth = 57;
// The title plate's standard width; a longer title widens it.
constexpr int kTitlePlateWidth = 440;
// The title keeps this distance from the right edge of the window.
constexpr int kTitleRightMargin = controls::twipsToPixels(300);

// The client area behind the child windows: the background picture scaled to fit, on a quiet
// gradient; without a picture the company's name and the system's caption stand faintly in it.
class BackgroundArea : public QMdiArea {
public:
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(viewport());
        QLinearGradient fill(0, 0, 0, viewport()->height());
        fill.setColorAt(0, QColor(226, 232, 240));
        fill.setColorAt(1, QColor(196, 207, 220));
        p.fillRect(viewport()->rect(), fill);
        if (picture.isNull()) {
            if (!watermark_.paint(p, viewport()->rect(), companyName()))
                QTimer::singleShot(0, viewport(), [area = viewport()] { area->update(); });
            return;
        }
        const QSize size = picture.size().scaled(viewport()->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((viewport()->width() - size.width()) / 2, (viewport()->height() - size.height()) / 2), size);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, picture);
    }

private:
    static QString companyName() { return gsSName; }

    Watermark watermark_;
};

// The plate behind the title label.
class TitlePlate : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(58, 98, 156));
        fill.setColorAt(1, QColor(28, 58, 104));
        p.setPen(QPen(QColor(20, 40, 74), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 3.5, -0.5, -3.5), 6, 6);
    }
};

// The title in heavy letters, made as the older desktops made a bold they lacked: the regular
// letters drawn twice, a pixel apart. A real bold face would be a second face for the main
// window's first paint to open (some 3 ms on a collection of Korean fonts).
class TitleLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect().adjusted(0, 0, -1, 0);
        p.drawText(area, int(alignment()), text());
        p.drawText(area.translated(1, 0), int(alignment()), text());
    }
};

// A screen's window. Qt hides a child window for the moment it maximizes or restores it (the
// screen coming to the front is maximized, the one it covers restored), and a window being hidden
// hands the focus of its box on to the next control as a Tab does: the box's leave handler would
// run as though the clerk had tabbed out of it (an empty customer code querying the first
// customer behind the screen in front). The box keeps the focus; the window shows again at once.
//
// Nor does a click on the screen's background, a caption or a panel, take the focus from its box:
// the window itself takes no focus (the click went to it, walking up from what takes none), and a
// click brings a window behind (tiled) to the front all the same.
class ScreenWindow : public QMdiSubWindow {
public:
    ScreenWindow() { setFocusPolicy(Qt::NoFocus); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() != this) area->setActiveSubWindow(this);
        QMdiSubWindow::mousePressEvent(e);
    }
    void changeEvent(QEvent* e) override
    {
        const bool outer = !changingState_;
        if (e->type() == QEvent::WindowStateChange) changingState_ = true;
        QMdiSubWindow::changeEvent(e);
        if (outer) changingState_ = false;
    }
    bool focusNextPrevChild(bool next) override
    {
        if (changingState_ && isHidden()) return true;
        return QMdiSubWindow::focusNextPrevChild(next);
    }

private:
    bool changingState_ = false;
};

} // namespace

KNTMAIN::KNTMAIN()
{
    setObjectName(QString::fromLatin1(kMainName));
    setWindowTitle(QString::fromUtf8(kMainCaption));
    setWindowIcon(fnAppIcon());
    auto* area = new BackgroundArea;
    mdiArea = area;
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &KNTMAIN::onSubWindowActivated);

    StsBar = new xStatusBar(this);
    setStatusBar(StsBar);
    buildToolbar();
    buildMenus();

    Timer1 = new QTimer(this);
    Timer1->setInterval(kClockInterval);
    connect(Timer1, &QTimer::timeout, this, &KNTMAIN::Timer1_Timer);
    timSS_MOVE = new QTimer(this);
    timSS_MOVE->setInterval(kRepeatFirst);
    connect(timSS_MOVE, &QTimer::timeout, this, &KNTMAIN::timSS_MOVE_Timer);
}

KNTMAIN::~KNTMAIN()
{
    // The child windows go with the area; their going must not activate anything any more.
    disconnect(mdiArea, nullptr, this, nullptr);
}

void KNTMAIN::buildToolbar()
{
    MyToolBar1 = new xToolbar(this);
    MyToolBar1->setObjectName(QStringLiteral("MyToolBar1"));
    MyToolBar1->setIconSize(QSize(28, 28));
    for (int i = 0; i < kToolButtonCount; ++i) {
        MyToolBar1->setButton(i, QString(), fnToolIcon(i));
        if (QAbstractButton* button = MyToolBar1->button(i)) button->setMinimumWidth(kToolButtonWidth);
    }
    MyToolBar1->insertSeparator(MyToolBar1->actions().at(BTN_INSERT));
    MyToolBar1->insertSeparator(MyToolBar1->actions().at(BTN_EXIT + 1));
    MyToolBar1->ButtonClick = [this](int index) { MyToolBar1_ButtonClick(index); };

    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    MyToolBar1->addWidget(spacer);
    picBackImg = new TitlePlate;
    picBackImg->setObjectName(QStringLiteral("picBackImg"));
    picBackImg->setFixedWidth(kTitlePlateWidth);
    SpnTitle = new TitleLabel(picBackImg);
    SpnTitle->setObjectName(QStringLiteral("SpnTitle"));
    SpnTitle->setTextFormat(Qt::PlainText);
    SpnTitle->setAlignment(Qt::AlignCenter);
    QPalette white = SpnTitle->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        white.setColor(role, Qt::white);
    SpnTitle->setPalette(white);
    auto* plateLayout = new QHBoxLayout(picBackImg);
    plateLayout->setContentsMargins(10, 4, 10, 4);
    plateLayout->addWidget(SpnTitle);
    MyToolBar1->addWidget(picBackImg);
    auto* margin = new QWidget;
    margin->setFixedWidth(kTitleRightMargin);
    MyToolBar1->addWidget(margin);
    addToolBar(Qt::TopToolBarArea, MyToolBar1);
}

void KNTMAIN::sbTitlePlate_Fit()
{
    // The label draws its text twice, a pixel apart, inside its contents.
    const QMargins plate = picBackImg->layout()->contentsMargins();
    const QMargins label = SpnTitle->contentsMargins();
    const int needed = QFontMetrics(SpnTitle->font()).horizontalAdvance(SpnTitle->text()) + 2 + 2 * SpnTitle->margin()
        + label.left() + label.right() + plate.left() + plate.right() + 2 * picBackImg->frameWidth();
    picBackImg->setFixedWidth(std::max(kTitlePlateWidth, needed));
}

void KNTMAIN::setToolbarCaptions()
{
    for (int i = 0; i < kToolButtonCount; ++i)
        MyToolBar1->setButton(i, fnToolCaption(i, gsWorkGubn), fnToolIcon(i), fnToolTip(i, gsWorkGubn));
}

void KNTMAIN::MDIForm_Load()
{
    if (loaded_) return;
    loaded_ = true;
    setToolbarCaptions();
    fnTrapped([] { sbForm_TitleShow(QString::fromUtf8(kMainCaption), QString::fromLatin1(kMainName)); });
    sbIME_Korean(this);
    Chk_mnu_Name();
    sbMenu_Refresh();
    fnTrapped([] { sbCompanyInfo_Load(); });
    Timer1_Timer();
    Timer1->start();
}

namespace {
// A modal box (a screen's message or question, a finder) waits for its answer, and the code that
// asked resumes once it is given: a screen closed meanwhile, or the program ended, would resume
// gone. The menu and the close box are out of reach then, but not for the accessibility bus.
bool fnBoxWaiting() { return QApplication::activeModalWidget() != nullptr; }
} // namespace

void KNTMAIN::MDIForm_Unload()
{
    if (ended_ || fnBoxWaiting()) return;
    if (ActiveForm())
        MnuEnd_Click();
    else
        endProgram();
}

void KNTMAIN::MnuEnd_Click()
{
    if (fnBoxWaiting()) return;
    bool allClosed = true;
    fnTrapped([&] {
        if (!ActiveForm()) sbMousePointer_Default();
        // Every screen closes as its close box would, the one in front first, so each may ask
        // about its unsaved input; one whose user stays keeps the program running.
        while (QPointer<Screen> screen = ActiveForm()) {
            screen->Unload();
            if (screen && screen->isLoaded() && !screen->isUnloading()) {
                allClosed = false;
                return;
            }
        }
    });
    if (allClosed) endProgram();
}

void KNTMAIN::Data_Exit() { endProgram(); }

void KNTMAIN::endProgram()
{
    if (ended_) return;
    ended_ = true;
    Timer1->stop();
    timSS_MOVE->stop();
    hide();
    QCoreApplication::exit(0);
}

void KNTMAIN::closeEvent(QCloseEvent* event)
{
    MDIForm_Unload();
    if (ended_)
        event->accept();
    else
        event->ignore(); // a screen's user chose to stay with unsaved input
}

void KNTMAIN::MnuWinSub_Click(int Index)
{
    sbMousePointer_Wait();
    fnTrapped([&] {
        const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
        const QRect area = mdiArea->viewport()->rect();
        QList<QMdiSubWindow*> open;
        for (QMdiSubWindow* w : windows)
            if (!w->isHidden() && !w->isMinimized()) open << w;
        if ((Index == 0 || Index == 1) && !open.isEmpty()) {
            const int n = int(open.size());
            for (int i = 0; i < n; ++i) {
                open[i]->showNormal();
                if (Index == 0)
                    open[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
                else
                    open[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
            }
        } else if (Index == 2) {
            mdiArea->cascadeSubWindows();
        } else if (Index == 3) {
            int x = 0;
            for (QMdiSubWindow* w : windows) {
                if (!w->isMinimized()) continue;
                w->move(x, area.height() - w->height());
                x += w->width();
            }
        }
    });
    sbMousePointer_Default();
}

void KNTMAIN::MyToolBar1_ButtonClick(int Index)
{
    if (StsBar->PanelText(4) != QLatin1String(kMainName))
        sbToolBar_Execute(Index);
    else
        MnuEnd_Click();
}

void KNTMAIN::Timer1_Timer()
{
    const QDateTime now = platform::Clock::now();
    const int hour = now.time().hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const QLocale locale = QLocale::system();
    StsBar->setPanelText(5, QStringLiteral("%1  %2:%3  %4")
                                .arg(now.toString(QStringLiteral("yyyy/MM/dd")))
                                .arg(hour12, 2, 10, QLatin1Char('0'))
                                .arg(now.toString(QStringLiteral("mm:ss")), hour < 12 ? locale.amText() : locale.pmText()));
}

void KNTMAIN::timSS_MOVE_Timer()
{
    if (timSS_MOVE->interval() != kRepeatNext) timSS_MOVE->setInterval(kRepeatNext);
    if (StsBar->PanelText(4) == QLatin1String(kMainName)) return;
    if (Screen* screen = ActiveForm()) screen->sbSS_MOVE_AUTO();
}

void KNTMAIN::setBackgroundPicture(const QPixmap& picture)
{
    static_cast<BackgroundArea*>(mdiArea)->picture = picture;
    mdiArea->viewport()->update();
}

bool KNTMAIN::hasBackgroundPicture() const { return !static_cast<BackgroundArea*>(mdiArea)->picture.isNull(); }

Screen* KNTMAIN::ActiveForm() const
{
    if (front_ && front_->isLoaded() && !front_->isUnloading()) return front_;
    const QList<QMdiSubWindow*> history = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        auto* screen = qobject_cast<Screen*>((*it)->widget());
        if (screen && screen->isLoaded() && !screen->isUnloading()) return screen;
    }
    return nullptr;
}

void KNTMAIN::loadScreen(Screen* screen)
{
    ++loadingScreens_;
    auto* sub = new ScreenWindow;
    sub->setWidget(screen);
    mdiArea->addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(fnAppIcon());
    screen->Load();
    sub->showMaximized();
    // The window's activation focuses the first control of the chain only when it is enabled: a
    // screen whose first box is disabled would hold no focus, and a dialog closing would hand it
    // back to the screen that held it before, bringing that screen to the front.
    screen->sbFocusFirstControl();
    --loadingScreens_;
}

void KNTMAIN::activateScreen(Screen* screen)
{
    if (!screen) return;
    if (QMdiSubWindow* sub = screen->subWindow()) {
        if (sub->isHidden()) sub->showMaximized();
        mdiArea->setActiveSubWindow(sub);
    }
    screenActivated(screen);
}

void KNTMAIN::screenUnloaded(Screen* screen)
{
    if (front_ == screen) front_ = nullptr;
}

void KNTMAIN::onSubWindowActivated(QMdiSubWindow* sub)
{
    if (loadingScreens_ > 0 || !sub) return;
    screenActivated(qobject_cast<Screen*>(sub->widget()));
}

void KNTMAIN::screenActivated(Screen* screen)
{
    // Focus leaving the program and coming back re-activates the same child window; the screen's
    // activation only runs when another screen comes to the front.
    if (!screen || screen == front_ || !screen->isLoaded() || screen->isUnloading()) return;
    front_ = screen;
    fnTrapped([screen] { screen->Form_Activate(); });
}
