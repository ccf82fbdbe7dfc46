#pragma once
#include <QTabWidget>

#include <functional>

// The tab control. Pages are containers for the controls of each tab. Click(PreviousTab) fires
// whenever the tab in front changes, by the user or by the program setting Tab, with the index
// of the tab that was left.
class SSTab : public QTabWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);

    std::function<void(int PreviousTab)> Click;

    // The tab in front, from 0.
    int Tab() const { return currentIndex(); }
    void setTab(int index);
    // The number of tabs; raising it adds empty pages, lowering it removes the last ones.
    int Tabs() const { return count(); }
    void setTabs(int count);
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& caption) { setTabText(index, caption); }
    // The container of tab `index`, null outside the tabs.
    QWidget* page(int index) const { return widget(index); }

private:
    int previous_ = -1;
};
