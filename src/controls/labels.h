#pragma once
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace controls {

// A label whose text is its Caption.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

} // namespace controls

// A plain label.
class Label : public controls::CaptionLabel {
    Q_OBJECT
public:
    using controls::CaptionLabel::CaptionLabel;
};

// The caption label in front of a form's field: framed, tinted, its text centred.
class lTitle : public controls::CaptionLabel {
    Q_OBJECT
public:
    static inline const QColor kTint = QColor(218, 228, 242);
    explicit lTitle(QWidget* parent = nullptr);
};

// The in-house container panel.
class xPanel : public QFrame {
    Q_OBJECT
public:
    explicit xPanel(QWidget* parent = nullptr);
};

// A raised 3-D panel: a container that may also show a caption, which is how several screens
// title their fields.
class SSPanel : public controls::CaptionLabel {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* parent = nullptr);
};

// A frame: a captioned group of controls; disabling or hiding it does the same to them.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr) : QGroupBox(parent) {}
    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};
