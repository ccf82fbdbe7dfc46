#include "yarn/issues/KNTI0211.h"

#include <optional>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QPalette>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/colors.h"
#include "controls/labels.h"
#include "controls/widget_props.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "yarn/issues/issue_lists.h"
#include "yarn/issues/issue_need.h"
#include "yarn/name_lookup.h"

namespace {

// The workers who carry yarn out: the warehouse team's users in service.
const QString kWarehouseTeam = QStringLiteral(" USE_OX = '0' AND TEAM_CODE = '2040' ");

// One record per column: header, width, hidden, centred, number digits and decimals.
constexpr bool H = true, C = true;
const gridtools::GridHead kOrderHeads[] = {
    {"MACH_CODE", 8, H, C},  {"호기", 3, false, C},  {"스타일번호", 8, H},  {"거래처코드", 8, H},
    {"거래처명", 8, H},      {"작지명", 8, H},        {"콤보순번", 8, H, false, 4, 0},
    {"콤보명", 10},          {"일련번호", 7, H},      {"주", 2, false, C},  {"야", 2, false, C},
    {"PO_NO", 8, H},         {"WS_SERL", 10, H},      {"SMP_NO", 50, H},    {"BODY_GUBUN", 10, H}};
const gridtools::GridHead kComboHeads[] = {
    {"원단명", 30, false, C},          {"콤보명", 16, false, C},        {"투입지시량", 10, false, false, 10, 2},
    {"전일투입", 10, false, false, 8, 2}, {"금일투입", 8, false, false, 8, 2}, {"투입누계", 8, false, false, 8, 2},
    {"미투입량", 8, false, false, 8, 2}};
const gridtools::GridHead kYarnHeads[] = {
    {"원사명", 30, false, C},           {"비율", 8, false, C, 6, 2},          {"투입지시량", 9, false, false, 8, 2},
    {"투입누계", 9, false, false, 8, 2}, {"소모량", 8, false, false, 8, 2},    {"현장재고", 8, false, false, 8, 2},
    {"금일투입량", 9, false, false, 6, 2}, {"미투입량", 9, false, false, 6, 2}};
const gridtools::GridHead kStockHeads[] = {
    {"COM_CODE", 0}, {"거래처", 5},   {"STYLE NO", 8}, {"SERL", 0},  {"사종", 9},
    {"LOT NO", 6},   {"IPGO_COM", 0}, {"입고처", 5},   {"BRAND", 6}, {"CG_CODE", 0},
    {"BL_CODE", 0},  {"BLOCK", 6},    {"BOX", 4, false, false, 8, 0}, {"중량(kg)", 8, false, false, 8, 2},
    {"BOX", 3, false, false, 8, 0}, {"중량(Kg)", 7, false, false, 8, 2}, {"COLOR", 0}, {"PASS_COM", 0}, {"PO_NO", 0}};
// The boxes of the chosen group show by weight and receipt date only; their codes, the barcode
// among them, stay out of sight for the save and the group match.
const gridtools::GridHead kBoxHeads[] = {
    {"바코드", 16, H, C},  {"창고코드", 8, H, C}, {"블럭코드", 8, H},  {"입하번호", 8, H},
    {"스타일번호", 15, H}, {"거래처코드", 8, H},  {"순번", 4, H},      {"입고처", 8, H},
    {"LOT_NO", 10, H},     {"BRAND", 10, H},      {"방직처", 8, H},    {"중량(Kg)", 8, false, C, 8, 2},
    {"입고일", 8, false, C}, {" ", 2, false, C},  {"V", 2, false, C}};

// Stock summary column and box grid column of each key of a stock group; the first seven count.
const int kStockKey[9] = {4, 10, 11, 6, 9, 7, 18, 1, 3};
const int kBoxKey[9] = {7, 2, 3, 9, 10, 8, 11, 6, 5};

fpSpread* grid(QWidget* parent, const char* name, std::span<const gridtools::GridHead> heads)
{
    auto* g = new fpSpread(parent);
    g->setObjectName(QLatin1String(name));
    g->setMaxCols(int(heads.size()));
    gridtools::sbGridHeads(*g, heads);
    for (int c = 1; c <= int(heads.size()); ++c) {
        g->Col = c;
        g->Row = -1;
        g->setLock(true);
    }
    g->setMaxRows(1);
    return g;
}

// The stock summary's two header rows: "재고" over the stock's boxes and kilograms, "투입" over
// the chosen ones; every other header spans both rows.
void sbStockHeads(fpSpread& g)
{
    g.setColHeaderRows(2);
    for (int c = 0; c <= int(std::size(kStockHeads)); ++c) {
        if (c >= 13 && c <= 16) {
            g.SetText(c, 0, c <= 14 ? QStringLiteral("재고") : QStringLiteral("투입"));
            g.SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(kStockHeads[c - 1].header));
        } else {
            if (c > 0) g.SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(kStockHeads[c - 1].header));
            g.AddCellSpan(c, 0, 1, 2);
        }
    }
    g.AddCellSpan(13, 0, 2, 1);
    g.AddCellSpan(15, 0, 2, 1);
}

} // namespace

KNTI0211::KNTI0211() : Screen(QStringLiteral("KNTI0211"))
{
    setCaption(QStringLiteral("원사 투입 등록"));
    auto* left = new xPanel(this);
    auto* cond = new QGridLayout;
    auto box = [&](QWidget* parent, const char* name, int length) { return controls::fnTextBox(parent, QLatin1String(name), length); };
    CBOFT_CODE = new ComboBox(left);
    CBOFT_CODE->setObjectName(QStringLiteral("CBOFT_CODE"));
    CBOFT_NAME = new ComboBox(left);
    CBOFT_NAME->setObjectName(QStringLiteral("CBOFT_NAME"));
    DATOUT_DATE = new dDate(left);
    DATOUT_DATE->setObjectName(QStringLiteral("DATOUT_DATE"));
    // The customer and style are conditions of the day orders (an order's code starting with the
    // text), never written: they take any length, and a longer code simply lists no order.
    TxtCust_CODE = box(left, "TxtCust_CODE", 0);
    txtCust_NAME = box(left, "txtCust_NAME", 0);
    txtCust_NAME->setIsdicbtn(true);
    TXTSTYLE_NO = box(left, "TXTSTYLE_NO", 0);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTPO_NO = box(left, "TXTPO_NO", 0);
    for (cText* b : {TxtCust_CODE, TXTPO_NO}) {
        QPalette light = b->palette();
        light.setColor(QPalette::Base, QColor(255, 255, 192));
        b->setPalette(light);
    }
    TxtCust_CODE->setIme(cText::kImeHangul);
    TxtLot_No = box(left, "TxtLot_No", 20);
    controls::sbFormRow(cond, 0, 0, QStringLiteral("생 산 과"), CBOFT_CODE);
    cond->addWidget(CBOFT_NAME, 0, 2);
    controls::sbFormRow(cond, 1, 0, QStringLiteral("일    자"), DATOUT_DATE);
    controls::sbFormRow(cond, 2, 0, QStringLiteral("업 체 명"), TxtCust_CODE);
    cond->addWidget(txtCust_NAME, 2, 2);
    controls::sbFormRow(cond, 3, 0, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    cond->addWidget(TXTPO_NO, 3, 2);
    controls::sbFormRow(cond, 4, 0, QStringLiteral("LOT NO"), TxtLot_No);
    SS = grid(left, "SS", kOrderHeads);
    SS->setOperationMode(ss::OpModeRow);
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(4, 4, 4, 4);
    leftBox->addLayout(cond);
    leftBox->addWidget(SS, 1);

    auto* top = new xPanel(this);
    auto* head = new QGridLayout;
    TXTCARRY_ID = box(top, "TXTCARRY_ID", 8);
    TXTCARRY_NAME = box(top, "TXTCARRY_NAME", 20);
    TXTGOT_ID = box(top, "TXTGOT_ID", 8);
    TXTGOT_NAME = box(top, "TXTGOT_NAME", 20);
    for (cText* name : {TXTCARRY_NAME, TXTGOT_NAME}) {
        name->setIsdicbtn(true);
        name->setIme(cText::kImeHangul);
    }
    chkGOT_NAME = new CheckBox(top);
    chkGOT_NAME->setObjectName(QStringLiteral("chkGOT_NAME"));
    chkGOT_NAME->setCaption(QStringLiteral("전체"));
    TXTNOTE = box(top, "TXTNOTE", 50);
    BTNSAVE = new CommandButton(top);
    BTNSAVE->setObjectName(QStringLiteral("BTNSAVE"));
    BTNSAVE->setCaption(QStringLiteral("투 입 지 시"));
    controls::sbFormRow(head, 0, 0, QStringLiteral("작  업  자"), TXTCARRY_ID);
    head->addWidget(TXTCARRY_NAME, 0, 2);
    controls::sbFormRow(head, 1, 0, QStringLiteral("인 수 인"), TXTGOT_ID);
    head->addWidget(TXTGOT_NAME, 1, 2);
    head->addWidget(chkGOT_NAME, 1, 3);
    controls::sbFormRow(head, 2, 0, QStringLiteral("비      고"), TXTNOTE, 3);
    head->addWidget(BTNSAVE, 0, 6, 3, 1);
    head->setColumnStretch(5, 1);
    SS1 = grid(top, "SS1", kComboHeads);
    sbSSFitColWidthOnResize(*SS1);
    SS2 = grid(top, "SS2", kYarnHeads);
    sbSSFitColWidthOnResize(*SS2);
    // The needs are lists: one whole row chosen at a time.
    for (fpSpread* g : {SS1, SS2}) g->setOperationMode(ss::OpModeSingleSelect);
    auto* topBox = new QVBoxLayout(top);
    topBox->setContentsMargins(4, 4, 4, 4);
    topBox->addLayout(head);
    topBox->addWidget(SS1, 1);
    topBox->addWidget(SS2, 3);

    auto* bottom = new xPanel(this);
    auto* paper = new QHBoxLayout;
    TXTPAPER_NO1 = box(bottom, "TXTPAPER_NO1", 2);
    TXTPAPER_NO2 = box(bottom, "TXTPAPER_NO2", 2);
    TXTPAPER_NO3 = box(bottom, "TXTPAPER_NO3", 8);
    TXTPAPER_NO = box(bottom, "TXTPAPER_NO", 12);
    // The parts the save builds from the date, and the whole number, are shown, never typed or
    // passed through: Tab and Enter go from the typed part on to the next box.
    for (cText* b : {TXTPAPER_NO1, TXTPAPER_NO2, TXTPAPER_NO}) b->setEnabled(false);
    auto* paperTitle = new lTitle(bottom);
    paperTitle->setCaption(QStringLiteral("송장번호"));
    paper->addWidget(paperTitle);
    for (cText* b : {TXTPAPER_NO1, TXTPAPER_NO2, TXTPAPER_NO3, TXTPAPER_NO}) paper->addWidget(b);
    TXTSERL = box(bottom, "TXTSERL", 6);
    auto* serlTitle = new lTitle(bottom);
    serlTitle->setCaption(QStringLiteral("확인증 일련번호"));
    paper->addWidget(serlTitle);
    paper->addWidget(TXTSERL);
    paper->addStretch(1);
    BTNSHOWALL = new CommandButton(bottom);
    BTNSHOWALL->setObjectName(QStringLiteral("BTNSHOWALL"));
    BTNSHOWALL->setCaption(QStringLiteral("전 체 보 기"));
    paper->addWidget(BTNSHOWALL);
    SS3 = grid(bottom, "SS3", kStockHeads);
    sbSSFitColWidthOnResize(*SS3);
    sbStockHeads(*SS3);
    // what the clerk only reads in the stock summary is shaded; the chosen boxes and kilograms
    // stay white
    for (int c = 1; c <= 18; ++c)
        if (c != 15 && c != 16) sbSSColLock(*SS3, c, QColor(252, 255, 196));
    SS4 = grid(bottom, "SS4", kBoxHeads);
    SS4->Col = 15;
    SS4->Row = -1;
    SS4->setCellType(ss::CellTypeCheckBox);
    SS4->setOperationMode(ss::OpModeExtendedSelect);
    // a narrow list beside the stock summary: its rows need no numbers
    SS4->setDisplayRowHeaders(false);
    auto* lists = new QHBoxLayout;
    lists->addWidget(SS3, 3);
    lists->addWidget(SS4, 1);
    auto* bottomBox = new QVBoxLayout(bottom);
    bottomBox->setContentsMargins(4, 4, 4, 4);
    bottomBox->addLayout(paper);
    bottomBox->addLayout(lists, 1);

    // What the screen shows rather than takes (the department pair, the invoice number's parts,
    // the names the code boxes find) is yellow, as on every screen binding such boxes.
    for (QWidget* shown : std::initializer_list<QWidget*>{CBOFT_CODE, CBOFT_NAME, TXTPAPER_NO1, TXTPAPER_NO2, TXTPAPER_NO3,
                                                          TXTCARRY_NAME, TXTGOT_NAME})
        controls::setBackColor(shown, controls::kDisplayColor);

    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(top);
    right->addWidget(bottom);
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(left, 2);
    whole->addWidget(right, 5);
    resize(1250, 720);
    setOfferedButtons({6, 10});

    CBOFT_NAME->Click = [this] { CBOFT_CODE->setListIndex(CBOFT_NAME->ListIndex()); };
    CBOFT_CODE->Click = [this] {
        fnTrapped([&] {
            CBOFT_NAME->setListIndex(CBOFT_CODE->ListIndex());
            if (DATOUT_DATE->Text().trimmed().isEmpty()) return;
            fnDataSSQuery();
        });
    };
    TxtLot_No->KeyDown = [this](int& key, int) {
        if (key == 13) fnTrapped([&] { fnDataSSQuery(); });
    };
    SS->Click = [this](int, int row) { fnTrapped([&] { sbOrderClick(row); }); };
    SS->KeyUp = [this](int& key, int) {
        if (key == 38 || key == 40) fnTrapped([&] { sbOrderClick(SS->ActiveRow()); });
    };
    SS3->Click = [this](int, int row) { fnTrapped([&] { sbShowGroup(row); }); };
    // Whatever moved the active row (arrows, pages, Home, End), the shown group follows it.
    SS3->KeyUp = [this](int&, int) {
        if (SS3->ActiveRow() != mShownRow) fnTrapped([&] { sbShowGroup(SS3->ActiveRow()); });
    };
    SS4->Click = [this](int, int row) { fnTrapped([&] { sbTick(row); }); };
    SS4->BlockSelected = [this](int, int row, int, int row2) { fnTrapped([&] { sbTickBlock(row, row2); }); };
    BTNSAVE->Click = [this] { fnTrapped([&] { sbSave(); }); };
    yarn::NameLookup worker{TXTCARRY_ID, TXTCARRY_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                            QStringLiteral("EMP_KNAME"), QStringLiteral("작업자 찾기 "), {},
                            [] { return kWarehouseTeam; },
                            QStringLiteral("작업자코드"), QStringLiteral("작업자명"), 10};
    worker.inputMode = QStringLiteral("N"); // the worker is found by the code, past the input method
    worker.searchField = QStringLiteral("C");
    yarn::sbNameLookup(worker);
    // A worker's code typed into its box shows the worker's name at once, among the warehouse
    // team; a code of nobody there leaves the name empty (the name box's lookup then says so).
    TXTCARRY_ID->Change = [this] {
        fnTrapped([&] {
            fnCodeToName(*TXTCARRY_ID, *TXTCARRY_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                         QStringLiteral("EMP_KNAME"), 1, kWarehouseTeam);
        });
    };
    // The finder offers the chosen department's floor team; a typed name is looked for in every team.
    yarn::NameLookup receiver{TXTGOT_ID, TXTGOT_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                              QStringLiteral("EMP_KNAME"), QStringLiteral("인수자 찾기 "), {},
                              [this] { return yarn::fnIssueReceiverFilter(CBOFT_CODE->Text(), chkGOT_NAME->Value() == 1); },
                              QStringLiteral("인수자코드"), QStringLiteral("인수자명"), 9};
    receiver.enterCondition = [] { return yarn::fnIssueReceiverFilter({}, true); };
    receiver.narrowCodeWidth = 10; // the finder of a typed name shows the code a little wider
    receiver.narrowInputMode = QStringLiteral("N"); // and takes digits, the code searched past the input method
    yarn::sbNameLookup(receiver);
    // Customer and style narrow the day orders; the style's finder, and a style found by its
    // name, list them again.
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, [this] { fnDataSSQuery(); }, true);
    TxtCust_CODE->Change = [this] {
        fnTrapped([&] { fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"),
                                     QStringLiteral("sname"), 1); });
    };
    // Typing in the style box drops the style it named. A style typed that is found nowhere is
    // emptied, and the day orders are listed again without it: the list narrowed to the style
    // before would stand under an empty style box.
    const auto styleKey = TXTSTYLE_NO->KeyDown;
    TXTSTYLE_NO->KeyDown = [this, styleKey](int& key, int shift) {
        const bool typed = key == 13 && !TXTSTYLE_NO->Text().trimmed().isEmpty();
        TXTPO_NO->setText({});
        styleKey(key, shift);
        if (typed && TXTSTYLE_NO->Text().trimmed().isEmpty()) fnTrapped([&] { fnDataSSQuery(); });
    };
    const auto styleLeft = TXTSTYLE_NO->LostFocus;
    TXTSTYLE_NO->LostFocus = [this, styleLeft] {
        const bool typed = !TXTSTYLE_NO->Text().trimmed().isEmpty();
        styleLeft();
        if (typed && TXTSTYLE_NO->Text().trimmed().isEmpty()) fnTrapped([&] { fnDataSSQuery(); });
    };
    DATOUT_DATE->DateChanged = [this] {
        const QString d = DATOUT_DATE->Text().trimmed();
        TXTPAPER_NO1->setText(d.mid(5, 2));
        TXTPAPER_NO2->setText(d.right(2));
    };
}

void KNTI0211::Form_Load()
{
    mDb = NewSession();
    mDb2 = NewSession();
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("select rtrim(FT_code), rtrim(FT_name) from mk_FACTORY  where inside_bit = 'Y'  ORDER BY FT_CODE"));
    // the boxes ticked are the issue being made (the grid keeps no row letters), and so is the
    // text typed for it; the worker and the receiver are persons found through their lookups,
    // whose boxes a name found nowhere leaves empty
    watchInput(SS4);
    for (cText* typed : {TXTNOTE, TXTPAPER_NO3, TXTSERL}) watchInput(typed);
    Data_Insert();
}

void KNTI0211::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    const QString worker = TXTCARRY_ID->Text(), workerName = TXTCARRY_NAME->Text();
    CBOFT_CODE->setListIndex(-1);
    CBOFT_NAME->setListIndex(-1);
    DATOUT_DATE->setText(data::fnDatabaseTodayText());
    sbIssueClear();
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    mOrderRow = 0;
    TxtCust_CODE->setText(QStringLiteral("0002"));
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    TXTCARRY_ID->setText(worker);
    TXTCARRY_NAME->setText(workerName);
    msMode = QStringLiteral("추가");
}

void KNTI0211::sbIssueClear()
{
    for (cText* b : {TXTPAPER_NO, TXTPAPER_NO1, TXTPAPER_NO2, TXTPAPER_NO3, TXTCARRY_ID, TXTCARRY_NAME, TXTGOT_ID, TXTGOT_NAME, TXTNOTE, TXTSERL})
        b->setText({});
    sbLowerGridsClear();
    sbForm_MarkClean();
}

void KNTI0211::sbLowerGridsClear()
{
    for (fpSpread* g : {SS1, SS2, SS3, SS4}) {
        g->setMaxRows(0);
        g->setMaxRows(1);
    }
    SS4->markEditsSaved(); // the boxes ticked went with their order
    mShownRow = 0;
    mLastClicked = 0;
}

void KNTI0211::sbFill(fpSpread* g, const QString& sql, const QHash<int, int>& decimals)
{
    g->setReDraw(false);
    g->setMaxRows(0);
    db::DbSession* s = g == SS3 ? mDb : mDb2;
    if (sql.isEmpty() || !s->OpenResult(sql)) {
        g->setMaxRows(1);
        g->setReDraw(true);
        if (!sql.isEmpty()) {
            sbMousePointer_Default(); // the error is told with the normal pointer
            // The stock summary tells its own "조회 오류", as the clerk knows it from the old
            // screen; the other grids the standard error box.
            if (g == SS3)
                platform::Dialogs::current().msgBox(s->ErrorText() + QStringLiteral("     "), platform::MB_EXCLAMATION,
                                                    QStringLiteral("조회 오류"));
            else
                sbErrorBox(s->ErrorText());
        }
        return;
    }
    int row = 0;
    for (; !s->EOF(); s->MoveNext()) {
        g->setMaxRows(++row);
        for (int f = 0; f < s->FieldCount(); ++f) {
            // The stock summary leaves its two chosen columns between the stock and the colour.
            const int c = g == SS3 && f >= 14 ? f + 3 : f + 1;
            const QString v = s->GData(f).trimmed();
            g->SetText(c, row, decimals.contains(c) && !v.isEmpty() ? QString::number(v.toDouble(), 'f', decimals.value(c)) : v);
        }
    }
    s->MClose();
    if (row == 0) g->setMaxRows(1);
    g->setReDraw(true);
}

void KNTI0211::fnDataSSQuery()
{
    // The list made again loads its first order: the boxes ticked are let go first, or the list
    // stays as it is.
    if (!fnConfirmUnsaved()) return;
    // The header (worker, receiver, note, invoice number) stays until an order is loaded: a list
    // that finds no order leaves what the clerk filled in for the issue.
    sbLowerGridsClear();
    mOrderRow = 0;
    sbFill(SS, yarn::fnIssueDayOrderSql(CBOFT_CODE->Text(), DATOUT_DATE->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(),
                                        TxtLot_No->Text()),
           {});
    const bool found = !SS->GetText(1, 1).trimmed().isEmpty();
    msMode = found ? QStringLiteral("조회") : QStringLiteral("추가");
    if (SS->MaxRows() >= 1) SS->SetActiveCell(1, 1);
    // The lower grids and the save follow the highlighted order of the new list, whichever box
    // listed it: an order of the list before must not stay shown under another row's highlight.
    if (found) {
        sbForm_MarkClean(); // let go at the question above: the order's loading clears it
        sbOrderClick(SS->ActiveRow());
    }
}

yarn::IssueOrder KNTI0211::order() const
{
    auto t = [&](int c) { return SS->GetText(c, mOrderRow); };
    return {t(1).trimmed(), t(3).trimmed(), t(4).trimmed(), t(12).trimmed(), t(13).trimmed(), t(7).trimmed(), t(14), t(15)};
}

void KNTI0211::sbOrderClick(int row)
{
    if (row < 1 || SS->GetText(1, row).trimmed().isEmpty()) return;
    // Another order (or this one loaded again) drops the boxes ticked: they are let go first, or
    // the order shown stays, highlighted again.
    if (!fnConfirmUnsaved()) {
        if (mOrderRow >= 1) SS->SetActiveCell(1, mOrderRow);
        return;
    }
    mOrderRow = row;
    // The hourglass from the clearing to the last fill; the normal pointer over a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    sbIssueClear();
    msMode = QStringLiteral("추가");
    DATOUT_DATE->DateChanged();
    const yarn::IssueOrder o = order();
    const QString date = DATOUT_DATE->Text().trimmed();
    sbFill(SS1, yarn::fnIssueComboSql(o, date), {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}});
    if (fnSSGetValue(*SS1, 7, 1) > 0) {
        wait.reset();
        platform::Dialogs::current().msgBox(QStringLiteral("오버투입 되었습니다!"), platform::MB_OK | platform::MB_CRITICAL);
        wait.emplace();
    }
    sbFill(SS2, yarn::fnIssueYarnSql(*mDb2, o, date), {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}});
    sbFill(SS3, yarn::fnIssueStockSql(o), {{13, 0}, {14, 2}});
    sbFill(SS4, yarn::fnIssueBoxSql(o, date), {{12, 2}});
    SS4->setReDraw(false);
    for (int r = SS4->MaxRows(); r >= 1; --r) {
        SS4->Row = r;
        SS4->setRowHidden(true);
    }
    SS4->setReDraw(true);
}

bool KNTI0211::sameGroup(int stockRow, int boxRow, bool showing) const
{
    for (int k = 0; k < (showing ? 9 : 7); ++k)
        if (SS3->GetText(kStockKey[k], stockRow).trimmed() != SS4->GetText(kBoxKey[k], boxRow).trimmed()) return false;
    return true;
}

void KNTI0211::sbShowGroup(int row)
{
    if (row < 1 || row > SS3->MaxRows()) return;
    mShownRow = row;
    SS3->SetText(15, row, {});
    SS3->SetText(16, row, {});
    SS4->setReDraw(false);
    for (int r = 1; r <= SS4->MaxRows(); ++r) {
        const bool mine = !SS4->GetText(1, r).isEmpty() && sameGroup(row, r, true);
        SS4->Row = r;
        SS4->setRowHidden(!mine);
        if (mine) SS4->SetText(15, r, QStringLiteral("0"));
    }
    SS4->setReDraw(true);
    if (!fnAnyBoxTicked()) SS4->markEditsSaved(); // the group's ticks it dropped were all there was
}

bool KNTI0211::fnAnyBoxTicked() const
{
    for (int r = 1; r <= SS4->MaxRows(); ++r)
        if (SS4->GetText(15, r).trimmed() == QLatin1String("1")) return true;
    return false;
}

// The boxes ticked are the issue being made; with none left ticked there is nothing to lose.
void KNTI0211::sbNoteTicks()
{
    if (fnAnyBoxTicked()) SS4->noteUserEdit();
    else SS4->markEditsSaved();
}

void KNTI0211::sbRecount()
{
    if (mShownRow < 1) return;
    long long boxes = 0;
    double kg = 0;
    for (int r = 1; r <= SS4->MaxRows(); ++r)
        if (SS4->GetText(15, r).trimmed() == QLatin1String("1") && sameGroup(mShownRow, r, false)) {
            ++boxes;
            kg += fnSSGetValue(*SS4, 12, r);
        }
    // Every tick writes the count, none left too: a group whose ticks were taken back shows 0,
    // only a group not worked since it was shown stays empty.
    SS3->SetText(15, mShownRow, QString::number(boxes));
    SS3->SetText(16, mShownRow, QString::number(kg, 'f', 2));
}

void KNTI0211::sbTick(int row)
{
    if (row < 1 || mShownRow < 1 || SS4->GetText(1, row).isEmpty() || !sameGroup(mShownRow, row, true)) return;
    mLastClicked = row;
    SS4->SetText(15, row, SS4->GetText(15, row).trimmed() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    sbNoteTicks();
    sbRecount();
}

void KNTI0211::sbTickBlock(int row, int row2)
{
    if (mShownRow < 1) return;
    for (int r = std::max(row, 1); r <= row2 && r <= SS4->MaxRows(); ++r)
        if (r != mLastClicked && sameGroup(mShownRow, r, true))
            SS4->SetText(15, r, SS4->GetText(15, r).trimmed() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    sbNoteTicks();
    sbRecount();
}

void KNTI0211::sbSave()
{
    auto& dialogs = platform::Dialogs::current();
    const QString date = DATOUT_DATE->Text().trimmed();
    if (!fnCheckDateWindow(date, 0, 0, gsMsgSaveWord())) return;
    yarn::IssueInput in;
    in.date = date;
    in.department = CBOFT_CODE->Text(); // a missing date is told before a missing department
    in.paperTyped = TXTPAPER_NO3->Text();
    in.carryId = TXTCARRY_ID->Text();
    in.gotId = TXTGOT_ID->Text();
    in.note = TXTNOTE->Text();
    in.user = gsUserCode;
    in.order = mOrderRow > 0 ? order() : yarn::IssueOrder{};
    in.chosen = 0;
    for (int s = 1; s <= SS3->MaxRows(); ++s) {
        auto t = [&](int c) { return SS3->GetText(c, s).trimmed(); };
        in.chosen += static_cast<long long>(fnSSGetValue(*SS3, 15, s));
        yarn::IssueGroup g{t(1), t(19), t(4), t(6), t(7), t(9), t(10), t(11), t(18), {}};
        for (int r = 1; r <= SS4->MaxRows(); ++r)
            if (SS4->GetText(15, r).trimmed() == QLatin1String("1") && sameGroup(s, r, false)) g.barcodes << SS4->GetText(1, r).trimmed();
        in.groups.push_back(g);
    }
    // The number is built once the date, the department, the day order and the typed part are
    // there; a save refused before that leaves the number as typed.
    if (!in.paperTyped.trimmed().isEmpty() && !date.isEmpty() && !in.department->trimmed().isEmpty()
        && !in.order.machCode.isEmpty()) {
        TXTPAPER_NO1->setText(date.mid(5, 2));
        TXTPAPER_NO2->setText(date.right(2));
        TXTPAPER_NO3->setText(yarn::fnIssuePaperTail(in.paperTyped));
        TXTPAPER_NO->setText(yarn::fnIssuePaperNo(date, in.paperTyped));
    }
    const yarn::Outcome o = yarn::fnIssueSave(*mDb, in);
    if (!o.ok) {
        // The checks are told plainly; another style's paper number with the exclamation mark.
        const bool duplicate = o.title == QString::fromUtf8(yarn::kIssueDuplicateTitle);
        if (o.title != gsMsgSaveFailTitle() && !o.text.isEmpty())
            dialogs.msgBox(o.text, duplicate ? platform::MB_OK | platform::MB_EXCLAMATION : platform::MB_OK, o.title);
        if (duplicate || o.title.isEmpty() || o.title == gsMsgSaveFailTitle())
            dialogs.msgBox(o.title == gsMsgSaveFailTitle() ? o.text : gsMsgNotSaved(), platform::MB_OK, gsMsgSaveFailTitle());
        // A missing date or day order sends the clerk back to the date, a missing department to
        // its list, a missing number to it.
        if (o.title == QString::fromUtf8(yarn::kIssueNoDepartmentTitle)) CBOFT_NAME->setFocus();
        else if (o.title == QStringLiteral("투입일자 미입력") || o.title == QStringLiteral("자료선택")) DATOUT_DATE->setFocus();
        else if (o.title == QStringLiteral("송장번호 미입력")) TXTPAPER_NO3->setFocus();
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
}
