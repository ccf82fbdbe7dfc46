#pragma once
#include <QProgressBar>

// A progress bar over a range of fractional values; a value outside Min..Max is held at the
// nearer end.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    double Min() const { return min_; }
    void setMin(double min);
    double Max() const { return max_; }
    void setMax(double max);
    double Value() const { return value_; }
    void setValue(double value);

private:
    void updateBar();

    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};
