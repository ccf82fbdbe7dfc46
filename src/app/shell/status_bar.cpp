#include "app/shell/status_bar.h"

#include <QLabel>
#include <QPainter>

namespace {
// Minimum widths in pixels of panels 2 to 5; the message line takes the rest.
constexpr std::array<int, xStatusBar::kPanelCount> kWidths = {0, 130, 100, 110, 210};

// A panel: its text on a light ground in a thin rounded frame. Painted here rather than by a
// style sheet, which would make Qt style the whole bar through its style-sheet engine and cost
// the program's start a few milliseconds more.
class Panel : public QLabel {
public:
    explicit Panel(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setContentsMargins(7, 2, 7, 2); // the frame and the padding
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0xa9, 0xb4, 0xc2), 1));
            p.setBrush(QColor(0xf4, 0xf6, 0xf9));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        QLabel::paintEvent(e);
    }
};
} // namespace

xStatusBar::xStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new Panel(this);
        label->setMinimumWidth(kWidths[i]);
        label->setAlignment(i == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        if (i == 0) {
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            addWidget(label, 1);
        } else {
            addPermanentWidget(label);
        }
        panels_[i] = label;
    }
}

QString xStatusBar::PanelText(int panel) const
{
    return panel >= 1 && panel <= kPanelCount ? panels_[std::size_t(panel - 1)]->text() : QString();
}

void xStatusBar::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= kPanelCount) panels_[std::size_t(panel - 1)]->setText(text);
}
