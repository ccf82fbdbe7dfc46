#include "app/shell/status_bar.h"

#include <QLabel>

namespace {
// Minimum widths in pixels of panels 2 to 5; the message line takes the rest.
constexpr std::array<int, xStatusBar::kPanelCount> kWidths = {0, 130, 100, 110, 210};
} // namespace

xStatusBar::xStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"
                                 "QStatusBar QLabel { border: 1px solid #a9b4c2; border-radius: 2px;"
                                 " padding: 1px 6px; background: #f4f6f9; }"));
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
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
