#pragma once
#include "controls/control_events.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace controls {

// A push button with a caption; Click fires when the user presses it (never while disabled, nor
// while a box or cell that the press took the focus from refuses what was typed there).
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(QWidget* parent = nullptr);
    std::function<void()> Click;
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

} // namespace controls

// The in-house push button.
class btnButton : public controls::CaptionButton {
    Q_OBJECT
public:
    using controls::CaptionButton::CaptionButton;
};

// A standard command button.
class CommandButton : public controls::CaptionButton {
    Q_OBJECT
public:
    using controls::CaptionButton::CaptionButton;
};

// A check box: Value 0 unticked, 1 ticked, 2 greyed. Click fires when the user ticks or unticks
// it and when the program changes Value (setting the value it has fires nothing). A user's click
// on a greyed box ticks it.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    std::function<void()> Click;

    int Value() const;
    void setValue(int value);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

protected:
    void nextCheckState() override;
};

// An option button. The buttons with the same parent form one group: choosing one clears the
// others. Click fires when the button becomes the chosen one, by the user or by the program;
// clearing it (setValue(false), which may leave a group with none chosen) fires nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    std::function<void()> Click;

    bool Value() const { return isChecked(); }
    void setValue(bool chosen);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};
