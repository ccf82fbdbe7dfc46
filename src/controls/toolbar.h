#pragma once
#include <QImage>
#include <QToolBar>

#include <array>
#include <functional>

class QAbstractButton;

// The main window's toolbar: eleven buttons with the indexes 0 to 10. ButtonClick(Index) fires
// when the user presses an enabled button. The shell gives the buttons their captions and icons.
class xToolbar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 11;

    explicit xToolbar(QWidget* parent = nullptr);

    std::function<void(int Index)> ButtonClick;

    // An index outside 0 to 10 reads as disabled, and setting it does nothing.
    bool BtnEnabled(int index) const;
    void setBtnEnabled(int index, bool enabled);

    void setButton(int index, const QString& caption, const QIcon& icon = QIcon(),
                   const QString& toolTip = QString());
    QString ButtonCaption(int index) const;
    // The button widget of an index, or null outside 0 to 10.
    QAbstractButton* button(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QAction*, kButtonCount> actions_{};
    // The bevel drawn for this height and window colour.
    QImage bevel_;
    QRgb bevelWindow_ = 0;
};
