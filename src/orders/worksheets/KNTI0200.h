#pragma once
// KNTI0200 "본작업 작업지시서 등록": one tab control whose pages are small entry screens of their
// own (styles, worksheets, order rounds, representative styles). Each page is a controller
// (`Knti0200Page`) over one shared context (`Knti0200Context`: the three sessions, the mode word,
// the style grid's loaded flag) and the screen's Tag; the frame only dispatches the toolbar to
// the page in front, sets the page toolbar within the user's rights and carries the customer,
// style and PO number from the page left to the page entered. Another page is one more
// controller and one row of the page tables (kPageButtons, the key carries).
#include <array>
#include <memory>
#include <vector>

#include "app/screen.h"

class QTabWidget;
class cText;
namespace db {
class DbSession;
}

enum Knti0200PageIndex { kStylePage = 0, kWorksheetPage = 1, kRoundPage = 2, kRepresentativePage = 3 };

struct Knti0200Context {
    // Owned by the screen (released when it closes).
    db::DbSession *db1 = nullptr, *db2 = nullptr, *db3 = nullptr;
    QString mode = QStringLiteral("추가"); // "추가" a new entry, "조회" stored data shown
    bool styleGridLoaded = false;
};

// The keys each page shows, as the page switch reads and writes them.
struct Knti0200Keys {
    cText* custCode = nullptr;
    cText* custName = nullptr;
    cText* styleNo = nullptr;
    cText* poNo = nullptr;
    // The box that holds a value only once the style was found (empty: the page has none).
    cText* found = nullptr;
};

class KNTI0200;

class Knti0200Page {
public:
    Knti0200Page(KNTI0200& screen, Knti0200Context& ctx) : screen_(screen), ctx_(ctx) {}
    virtual ~Knti0200Page() = default;
    virtual QWidget* widget() = 0;
    virtual QString caption() const = 0;
    virtual void query() {}
    virtual void save() {}
    virtual void del() {}
    // The page's part of the reset of all pages.
    virtual void reset() {}
    // Run after keys were carried into the page (the page's own lookup).
    virtual void keysArrived() {}
    // Run when the page comes to the front, before any keys are carried.
    virtual void entered() {}
    virtual Knti0200Keys keys() { return {}; }
    // The unsaved-input question's Save: the page's own save, also where the toolbar offers none.
    virtual void saveUnsaved() { save(); }
    // A grid of the page holds input not saved yet.
    virtual bool hasUnsavedInput();
    // The page's grids read or stored: what they show is no longer unsaved. Input typed on the
    // other pages is theirs to save or let go, whatever this page read.
    void sbMarkGridsSaved();
    // Before a read that replaces this page's data alone: asked only when this page holds unsaved
    // input (Yes still saves every page's). True when the read may go on.
    bool fnConfirmOwnUnsaved();
    KNTI0200& screen() { return screen_; }

protected:
    KNTI0200& screen_;
    Knti0200Context& ctx_;
};

// The toolbar buttons each page uses (Exit is always on), by page index.
extern const std::array<QList<int>, 4> kPageButtons;

class KNTI0200 : public Screen {
    Q_OBJECT
public:
    KNTI0200();
    ~KNTI0200() override;

    QTabWidget* SSTab;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    // Each page holding unsaved input saves it.
    void sbSaveUnsaved() override;
    // every page saves with the toolbar or its own buttons
    bool fnCanSaveUnsaved() const override { return true; }
    // Besides the watched boxes and grids, what a page keeps of its own (the worksheet header).
    bool fnHasUnsavedInput() const override;

    Knti0200Context& context() { return ctx_; }
    Knti0200Page& page(int index) { return *pages_[std::size_t(index)]; }
    int currentPage() const;
    void setCurrentPage(int index);
    // The page toolbar: the page's buttons within the user's rights.
    void sbTabToolBar_Set();
    // The carry of keys from the page left to the page entered; true when keys were carried.
    bool sbCarryKeys(int left, int entered);

protected:
    bool fnForm_CheckAuth() override;

private:
    void SSTab_Click(int previous);

    Knti0200Context ctx_;
    std::vector<std::unique_ptr<Knti0200Page>> pages_;
    int shownPage_ = -1;
};
