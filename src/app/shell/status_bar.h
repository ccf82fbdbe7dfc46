#pragma once
#include <QStatusBar>
#include <array>

class QLabel;

// The main window's five-panel status bar: 1 the message line, 2 the company text, 3 the user
// name, 4 the screen in front ("KNTMAIN" when none is open), 5 the clock. Panels count from 1.
class xStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 5;

    explicit xStatusBar(QWidget* parent = nullptr);

    // "" outside 1 to 5.
    QString PanelText(int panel) const;
    // Does nothing outside 1 to 5.
    void setPanelText(int panel, const QString& text);

private:
    std::array<QLabel*, kPanelCount> panels_{};
};
