#include "orders/worksheets/KNTI0200.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "orders/worksheets/knti0200_pages.h"

const std::array<QList<int>, 4> kPageButtons = {{
    {BTN_QUERY, BTN_INSERT, BTN_SAVE},             // style page
    {BTN_INSERT, BTN_DELETE},                      // worksheet page: saves with its own buttons
    {BTN_INSERT},                                  // order-round page
    {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE}, // representative-style page
}};

namespace {

// Which keys travel from the page left to the page entered. `whenStyleDiffers` also carries
// when only the style differs; `copyStyle` carries the style number too.
struct Carry {
    int left, entered;
    bool whenStyleDiffers;
    bool copyStyle;
};
constexpr Carry kCarries[] = {
    {kStylePage, kWorksheetPage, true, true},   {kStylePage, kRoundPage, true, false},
    {kWorksheetPage, kRoundPage, true, true},   {kWorksheetPage, kStylePage, false, false},
    {kRoundPage, kWorksheetPage, true, true},   {kRoundPage, kStylePage, false, false},
};

QString text(cText* box) { return box ? box->Text() : QString(); }
void setText(cText* box, const QString& t)
{
    if (box) box->setText(t);
}

} // namespace

KNTI0200::KNTI0200() : Screen(QStringLiteral("KNTI0200"))
{
    setCaption(QStringLiteral("본작업 작업지시서 등록"));
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    pages_.push_back(std::make_unique<orders::StylePage>(*this, ctx_));
    pages_.push_back(std::make_unique<orders::WorksheetPage>(*this, ctx_));
    pages_.push_back(std::make_unique<orders::RoundPage>(*this, ctx_));
    pages_.push_back(std::make_unique<orders::RepresentativePage>(*this, ctx_));
    for (auto& p : pages_) SSTab->addTab(p->widget(), p->caption());
    auto* layout = new QVBoxLayout(this);
    // The tab control 45 twips in from the window's edges, as the old form placed it.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(SSTab);
    resize(1180, 720);
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = shownPage_;
        shownPage_ = SSTab->currentIndex();
        if (previous >= 0) fnTrapped([&] { SSTab_Click(previous); });
    });
}

KNTI0200::~KNTI0200() = default;

int KNTI0200::currentPage() const { return SSTab->currentIndex(); }
void KNTI0200::setCurrentPage(int index) { SSTab->setCurrentIndex(index); }

void KNTI0200::Form_Load()
{
    ctx_.db1 = NewSession();
    ctx_.db2 = NewSession();
    ctx_.db3 = NewSession();
    Data_Insert();
    ctx_.mode = QStringLiteral("추가");
    SSTab->setCurrentIndex(kRoundPage);
    shownPage_ = kRoundPage;
}

void KNTI0200::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // Back on the style page, the clerk starts from the customer whose styles he lists.
    if (currentPage() == kStylePage) static_cast<orders::StylePage&>(page(kStylePage)).txtCust_NAME10->setFocus();
    // Style numbers, codes and yarn grades are typed past the input method; the Hangul key gives
    // it back for a customer's or a yarn's name.
    sbIME_English(this);
    if (Tag == QLatin1String("KNTQ0111")) {
        // The worksheet query handed over a worksheet: the order rounds and that worksheet.
        Tag.clear();
        page(kRoundPage).keysArrived();
        // The serial the query handed over is the worksheet to show: the page's own key arrival
        // starts from the style's first worksheet and would drop it.
        auto& sheet = static_cast<orders::WorksheetPage&>(page(kWorksheetPage));
        if (!sheet.TxtCust_CODE->Text().trimmed().isEmpty() && !sheet.TXTSTYLE_NO->Text().trimmed().isEmpty()
            && !sheet.TXTWS_SERL->Text().trimmed().isEmpty())
            sheet.fnDataQuery();
    }
}

bool KNTI0200::fnForm_CheckAuth()
{
    setOfferedButtons(kPageButtons[std::size_t(qMax(0, currentPage()))] + QList<int>{BTN_EXIT});
    return Screen::fnForm_CheckAuth();
}

void KNTI0200::sbTabToolBar_Set() { fnForm_CheckAuth(); }

void KNTI0200::SSTab_Click(int previous)
{
    sbTabToolBar_Set();
    page(currentPage()).entered();
    sbCarryKeys(previous, currentPage());
}

bool KNTI0200::sbCarryKeys(int left, int entered)
{
    for (const Carry& c : kCarries) {
        if (c.left != left || c.entered != entered) continue;
        const Knti0200Keys from = page(left).keys();
        const Knti0200Keys to = page(entered).keys();
        const QString cust = text(from.custCode);
        const QString style = text(from.styleNo);
        const bool custNew = !cust.isEmpty() && cust != text(to.custCode);
        const bool styleNew = c.whenStyleDiffers && !style.isEmpty() && style != text(to.styleNo);
        if (!custNew && !styleNew) return false;
        // A style typed on the worksheet or round page and not found there carries nothing: the
        // page come to would look up a number that names no style of the customer.
        if (c.copyStyle && from.found && (cust.isEmpty() || text(from.found).isEmpty())) return false;
        // The page come to reads the keys carried over what was typed there: it is saved or let
        // go first, or the page keeps its own keys and input (the round page asks itself).
        if (entered != kRoundPage && page(entered).hasUnsavedInput() && !fnConfirmUnsaved()) return false;
        setText(to.custCode, cust);
        setText(to.custName, text(from.custName));
        if (c.whenStyleDiffers) setText(to.poNo, text(from.poNo));
        if (c.copyStyle) setText(to.styleNo, style);
        page(entered).keysArrived();
        return true;
    }
    return false;
}

void KNTI0200::Data_Query()
{
    fnTrapped([&] { page(currentPage()).query(); });
}

void KNTI0200::Data_Save() { page(currentPage()).save(); }

bool Knti0200Page::hasUnsavedInput()
{
    const QList<Spread*> grids = widget()->findChildren<Spread*>();
    return std::any_of(grids.cbegin(), grids.cend(), [](const Spread* g) { return g->HasUnsavedEdits(); });
}

void Knti0200Page::sbMarkGridsSaved()
{
    for (Spread* g : widget()->findChildren<Spread*>()) g->markEditsSaved();
}

bool Knti0200Page::fnConfirmOwnUnsaved() { return !hasUnsavedInput() || screen_.fnConfirmUnsaved(); }

bool KNTI0200::fnHasUnsavedInput() const
{
    return Screen::fnHasUnsavedInput()
        || std::any_of(pages_.cbegin(), pages_.cend(), [](const std::unique_ptr<Knti0200Page>& p) { return p->hasUnsavedInput(); });
}

void KNTI0200::sbSaveUnsaved()
{
    for (auto& p : pages_)
        if (p->hasUnsavedInput()) p->saveUnsaved();
}
void KNTI0200::Data_del() { page(currentPage()).del(); }

void KNTI0200::Data_Insert()
{
    // Unsaved input gets the unsaved-input question; shown data the reset question.
    if (!fnConfirmResetOnce(*this, !ctx_.mode.isEmpty() && ctx_.mode != QStringLiteral("추가"))) return;
    for (auto& p : pages_) p->reset();
    ctx_.mode = QStringLiteral("추가");
    ctx_.styleGridLoaded = false;
    fnForm_CheckAuth();
}
