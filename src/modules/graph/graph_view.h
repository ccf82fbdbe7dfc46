#pragma once
// The chart control of the graph window: a chart view that reports the pointer's moves, clicks
// and leaving to the window.
#include <QChartView>
#include <functional>

class GraphView : public QChartView {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);

    std::function<void(int x, int y)> MouseMove; // pixels of the view
    std::function<void()> Click;
    std::function<void()> MouseLeave;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
