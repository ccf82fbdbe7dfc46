#pragma once
// The faint company name and system caption in the main window's client area when it has no
// background picture. Their large letters are the dearest part of the window's first paint, so
// that paint takes them from pictures painted on a thread of their own: the thread loads its
// fonts while the window is being built and paints once the area's size is known; every later
// paint draws the letters directly.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QPainter;

class Watermark {
public:
    // Starts the thread, which readies `font` (the area's).
    explicit Watermark(const QFont& font);
    ~Watermark();
    Watermark(const Watermark&) = delete;
    Watermark& operator=(const Watermark&) = delete;

    // The area now has this size: the thread paints the letters for it.
    void sizeKnown(const QRect& area, const QString& name, const QFont& font);
    // Draws the watermark over `area`: from the pictures painted ahead for this very area, name
    // and font (waiting for them when they are being painted), else directly. After the first
    // call, always directly.
    void paint(QPainter& p, const QRect& area, const QString& name);
    // Whether the last paint took the pictures painted ahead.
    bool paintedFromPictures() const { return fromPictures_; }

private:
    static void draw(QPainter& p, const QRect& area, const QString& name);
    struct Order {
        QRect area;
        QString name;
        QString font;
    };
    struct Pictures {
        Order order;
        QImage upper, lower;
        QPoint upperAt, lowerAt;
    };
    void run(const QString& font);
    static Pictures paintAhead(const Order& order);
    void stop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Order> order_;
    std::optional<Pictures> pictures_;
    bool ended_ = false;
    bool painting_ = false;
    bool first_ = true;
    bool fromPictures_ = false;
    std::thread thread_;
};
