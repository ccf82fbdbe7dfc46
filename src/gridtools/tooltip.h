#pragma once
// A balloon or plain tooltip attached to one control, with an optional title and title icon.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

// The tip window: a title line with its icon over the text, in a rounded balloon or a rectangle.
class BalloonTip : public QWidget {
    Q_OBJECT
public:
    BalloonTip();
    void setContent(bool balloon, long icon, const QString& title, const QString& text, const QColor& fore,
                    const QColor& back);
    QString titleText() const { return title_; }
    QString text() const { return text_; }
    long icon() const { return icon_; }
    bool isBalloon() const { return balloon_; }
    // Places the tip with its pointer at `anchor` (global pixels): the body starts there, or is
    // centred on it; never over `pointer` (the mouse, when not null): it then hangs above it.
    void showAt(const QPoint& anchor, bool centered = false, const QPoint& pointer = QPoint());

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSize contentSize() const;

    bool balloon_ = true;
    int pointerX_ = 16; // where the balloon's pointer touches the anchor
    long icon_ = 0;
    QString title_;
    QString text_;
    QColor fore_;
    QColor back_;
};

class ToolTip : public QObject {
    Q_OBJECT
public:
    // Title icons.
    static constexpr int kIconNone = 0;
    static constexpr int kIconInformation = 1;
    static constexpr int kIconWarning = 2;
    static constexpr int kIconError = 3;

    ToolTip();
    ~ToolTip() override;

    // 1 a balloon, any other value a plain rectangle.
    long Style() const { return style_; }
    void setStyle(long style) { style_ = style; }
    // The tip stands centred under the control instead of at the pointer.
    bool Centered() const { return centered_; }
    void setCentered(bool on) { centered_ = on; }
    QWidget* ParentControl() const { return parent_; }
    void setParentControl(QWidget* control) { parent_ = control; }
    long Icon() const { return icon_; }
    void setIcon(long icon);
    // A colour of 0 (black as a colour number) means the system's default.
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c);
    QString Title() const { return title_; }
    void setTitle(const QString& title);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    QString TipText() const { return text_; }
    void setTipText(const QString& text);

    // Builds the tip for ParentControl (replacing one built before); nothing without a control.
    void Create();

    // The tip window, once created.
    BalloonTip* tipWindow() const { return tip_; }
    // Shows the tip as hovering over the control would (at the pointer, or centred).
    void show();
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLook();
    void resendTitle();

    long style_ = 0;
    bool centered_ = false;
    // The kind and placing the tip was built with: Style and Centered set afterwards are only
    // stored until the next Create, as the tip's window keeps what it was created with.
    bool builtBalloon_ = false;
    bool builtCentered_ = false;
    QPointer<QWidget> parent_;
    long icon_ = kIconNone;
    QColor fore_ = QColor(0, 0, 0);
    QString title_;
    QColor back_ = QColor(0, 0, 0);
    QString text_;
    // The title and icon the tip shows: sent at creation, and again only when both are set.
    QString sentTitle_;
    long sentIcon_ = kIconNone;
    QPointer<BalloonTip> tip_;
    QPointer<QWidget> filtered_; // the control whose hover shows the tip
    // The pointer's rest over the control of a window that is not the active one, which hands out
    // no hover of its own: the tip shows there too.
    QTimer restInactive_;
    bool pointerOver_ = false;
};

// Sets style, centring, the title and its icon (both only when the title is not blank), the text
// and the control, then creates the tip. False when anything failed (no tip or no control).
bool sbToolTip_Set(ToolTip* tip, QWidget* control, long style, bool centered, const QString& text,
                   const QString& title, long icon);

// The information a query screen puts on its sum grid after a query: `firstLine` (the period or
// the day the query asked), the time of the query, the records read and the grid lines shown
// ("#,###,##0") and the seconds it took ("#,##0.#": the tenths rounded, a whole number keeping
// its point, "2."), four lines joined by line breaks (three without a first line).
QString fnQueryInfoText(const QString& firstLine, long long records, long long lines, long long elapsedMs);
// The seconds of `elapsedMs` by "#,##0.#" with the point kept after a whole number ("1.2", "2.").
QString fnElapsedSecondsText(long long elapsedMs);
