#include "yarn/receipts/KNTI02281.h"

#include <span>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/keycodes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/descriptors.h"
#include "data/dates.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "yarn/receipts/code_lookups.h"
#include "platform/dialogs.h"

namespace {

// The lines grid: one declaration per column (caption, width, kind, length or digits, hidden). The
// hidden codes stay in the row, so a clicked line is read from what the grid lists.
struct Column {
    const char* field;
    const char* header;
    const char* kind; // "C" text, "F" number
    int width, length, decimals;
    int flags;
};
constexpr int kHide = FLD_HIDDEN;
const Column kLineColumns[] = {
    {"IPHA_NO", "입고번호", "C", 9, 10, 0, 0},
    {"STYLE_NO", "스타일번호", "C", 18, 50, 0, FLD_DISPLAY},
    {"YARN_CODE", "원사코드", "C", 5, 5, 0, kHide},
    {"YARN_NAME", "원 사 명", "C", 22, 50, 0, FLD_DISPLAY},
    {"WS_NAME", "원    단", "C", 23, 100, 0, FLD_DISPLAY},
    {"IPGO_COM", "입고처", "C", 4, 4, 0, kHide},
    {"IPGO_NAME", "입고처명", "C", 7, 30, 0, FLD_DISPLAY},
    {"PASS_COM", "방직처", "C", 7, 4, 0, kHide},
    {"PASS_NAME", "방직명", "C", 7, 30, 0, FLD_DISPLAY},
    {"LOT_NO", "LOT_NO", "C", 7, 30, 0, 0},
    {"BOX_SUM", "BOX수", "F", 7, 8, 0, 0},
    {"BOX_KG", "BOX 중량", "F", 7, 6, 2, 0},
    {"YARN_KG", "총중량(Kg)", "F", 8, 8, 2, FLD_DISPLAY},
    {"COLOR", "COLOR", "C", 1, 1, 0, kHide},
    {"PO_NO", "PO_NO", "C", 18, 30, 0, kHide},
    {"WS_SERL", "WS_SERL", "C", 18, 30, 0, kHide},
};
// The sample grid: the line's names locked before the three weights, which alone are typed.
const Column kSampleColumns[] = {
    {"IPHA_NO", "입고번호", "C", 9, 10, 0, FLD_DISPLAY},
    {"STYLE_NO", "스타일번호", "C", 18, 50, 0, FLD_DISPLAY},
    {"YARN_CODE", "원사코드", "C", 7, 5, 0, FLD_DISPLAY | kHide},
    {"SEQ", "순번", "F", 7, 4, 0, FLD_DISPLAY | kHide},
    {"YARN_NAME", "원 사 명", "C", 22, 30, 0, FLD_DISPLAY},
    {"WS_NAME", "원    단", "C", 23, 30, 0, FLD_DISPLAY},
    {"IPGO_NAME", "입고처명", "C", 7, 30, 0, FLD_DISPLAY},
    {"PASS_NAME", "방직명", "C", 7, 30, 0, FLD_DISPLAY},
    {"LOT_NO", "LOT_NO", "C", 7, 30, 0, FLD_DISPLAY},
    {"BOX_KG", "BOX 중량", "F", 7, 6, 2, 0},
    {"REAL_KG", "실제중량(Kg)", "F", 7, 8, 2, 0},
    {"SHORTAGE_KG", "미달중량(Kg)", "F", 8, 8, 2, 0},
    {"PO_NO", "PO_NO", "C", 18, 30, 0, FLD_DISPLAY | kHide},
    {"WS_SERL", "WS_SERL", "C", 18, 30, 0, FLD_DISPLAY | kHide},
};
constexpr int kSeq = 4, kBoxKg = 10, kRealKg = 11, kShortKg = 12;

void sbColumns(Spread& grid, std::span<const Column> columns)
{
    std::vector<GridColumnInfo> info;
    int n = 0;
    grid.setMaxCols(0);
    grid.setMaxRows(1);
    for (const Column& c : columns)
        sbSS_AddColumn(info, grid, QLatin1String(c.field), QString::fromUtf8(c.header), QLatin1String(c.kind), {}, c.width,
                       c.length, c.decimals, c.flags, n);
}

void lockColumns(sSpread& grid, int first, int last, bool locked)
{
    grid.Col = first;
    grid.Col2 = last;
    grid.Row = 1;
    grid.Row2 = -1;
    grid.BlockMode = true;
    grid.setLock(locked);
    grid.BlockMode = false;
}

cText* total(QWidget* parent, const char* name)
{
    auto* b = new cText(parent);
    b->setObjectName(QLatin1String(name));
    b->setLocked(true);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QString kg(double v) { return QString::number(v, 'f', 2); }

// A weight cell as the recomputation reads it: its value, not the text shown, which carries a
// thousands separator from 1,000 kg on; an empty cell, or one half typed ("-"), counts as 0.
double cellKg(const sSpread& grid, int col, int row) { return grid.GetValue(col, row).remove(QLatin1Char(',')).toDouble(); }

} // namespace

KNTI02281::KNTI02281() : Screen(QStringLiteral("KNTI02281"))
{
    setCaption(QStringLiteral("원사 중량체크 등록"));
    auto* SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto* cond = new QGridLayout(SSPanel2);
    TxtCust_CODE = new cText(SSPanel2);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    TxtCust_CODE->setFixedWidth(60);
    txtCust_NAME = new cText(SSPanel2);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    DATIPHA_DATE = new dDate(SSPanel2);
    DATIPHA_DATE->setObjectName(QStringLiteral("DATIPHA_DATE"));
    controls::sbFormRow(cond, 0, 0, QStringLiteral("거래처명"), controls::fnPairBox(SSPanel2, TxtCust_CODE, txtCust_NAME, 60));
    sbCustomerLookups();
    controls::sbFormRow(cond, 0, 1, QStringLiteral("입 고 일"), DATIPHA_DATE);

    auto* SSPanel1 = new xPanel(this);
    auto* linesLayout = new QVBoxLayout(SSPanel1);
    linesLayout->setContentsMargins(6, 6, 6, 6);
    SS = new sSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    linesLayout->addWidget(SS);
    // The columns follow the grid's own size: the window's resize comes before its layout gives
    // the grid its new width.
    sbSSFitColWidthOnResize(*SS);

    auto* xPanel1 = new xPanel(this);
    auto* sampleLayout = new QVBoxLayout(xPanel1);
    sampleLayout->setContentsMargins(6, 6, 6, 6);
    SS1 = new sSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setToolBarVisible(false);
    sampleLayout->addWidget(SS1, 1);
    sbSSFitColWidthOnResize(*SS1);
    auto* totals = new QGridLayout;
    FLTBOX_SUM = total(xPanel1, "FLTBOX_SUM");
    FLTREAL_SUM = total(xPanel1, "FLTREAL_SUM");
    FLTMIDAL_SUM = total(xPanel1, "FLTMIDAL_SUM");
    FltTot_Box = total(xPanel1, "FltTot_Box");
    FltAvg_Short = total(xPanel1, "FltAvg_Short");
    FltTot_Short = total(xPanel1, "FltTot_Short");
    // Before any line is chosen the totals read as figures: nothing weighed, nothing short.
    for (cText* b : {FLTBOX_SUM, FLTREAL_SUM, FLTMIDAL_SUM, FltAvg_Short, FltTot_Short}) b->setText(QStringLiteral("0.00"));
    FltTot_Box->setText(QStringLiteral("0"));
    // The captions and the six boxes in one line under the sample grid: the column totals,
    // then the line's boxes, average and whole shortfall, each after its caption.
    int col = 0;
    for (const auto& [caption, boxes] : std::initializer_list<std::pair<const char*, std::vector<cText*>>>{
             {"합     계", {FLTBOX_SUM, FLTREAL_SUM, FLTMIDAL_SUM}},
             {"총입고BOX", {FltTot_Box}},
             {"평균미달량", {FltAvg_Short}},
             {"총미달량", {FltTot_Short}}}) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), xPanel1), 0, col++);
        for (cText* b : boxes) totals->addWidget(b, 0, col++);
    }
    sampleLayout->addLayout(totals);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 6);
    whole->setSpacing(3);
    whole->addWidget(SSPanel2);
    whole->addWidget(SSPanel1, 1);
    whole->addWidget(xPanel1, 1);
    resize(1100, 700);

    setOfferedButtons({0, 6, 7, 8, 10});
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    SS1->EditChange = [this](int col, int row) {
        fnTrapped([&] {
            if (col == kBoxKg || col == kRealKg) sbSS1_RowRecalc(1, row);
            else if (col == kShortKg) sbSS1_RowRecalc(2, row);
        });
    };
}

void KNTI02281::Form_Load()
{
    mDb = NewSession();
    sbColumns(*SS, kLineColumns);
    sbColumns(*SS1, kSampleColumns);
    lockColumns(*SS, 1, SS->MaxCols(), true);
    lockColumns(*SS1, 1, kBoxKg - 1, true);
    for (int c = 1; c < kBoxKg; ++c) sbSSCellColor(*SS1, c, -1, 255, 255, 192);
    Data_Insert();
}

void KNTI02281::Form_Activate()
{
    if (!sbForm_Activate()) return;
}

void KNTI02281::Data_Insert()
{
    // The reset drops what is typed: it is saved or let go first.
    if (!fnConfirmUnsaved()) return;
    TxtCust_CODE->setText({});
    txtCust_NAME->setText({});
    DATIPHA_DATE->setText(data::fnDatabaseTodayText());
    for (sSpread* g : {SS, SS1}) {
        g->setMaxRows(0);
        g->setMaxRows(1);
    }
    lines_.clear();
    chosen_ = -1;
    stored_ = false;
    read_.clear();
}

void KNTI02281::Data_Query()
{
    if (!mDb) return;
    // The weights typed are read over: saved or let go first.
    if (!fnConfirmUnsaved()) return;
    if (!yarn::fnShortLines(*mDb, TxtCust_CODE->Text(), DATIPHA_DATE->Text(), &lines_)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    SS->setMaxRows(0);
    size_t next = 0;
    SS->FillRows(1, int(lines_.size()), [&](std::vector<QString>& f) {
        if (next >= lines_.size()) return false;
        const yarn::ShortListLine& l = lines_[next++];
        f = {l.line.iphaNo, l.styleNo,      l.line.yarnCode, l.yarnName,       l.wsName,       l.line.ipgoCom,
             l.ipgoName,    l.line.passCom, l.passName,      l.line.lotNo,     l.boxSum,       l.boxKg,
             l.yarnKg,      l.line.color,   l.line.poNo,     l.line.wsSerl};
        return true;
    });
    if (SS->MaxRows() == 0) SS->setMaxRows(1);
    SS1->setMaxRows(0);
    SS1->setMaxRows(1);
    chosen_ = -1;
    read_.clear();
    if (!lines_.empty()) SS_Click(1, 1);
    sbSSFitColWidth(*SS);
}

void KNTI02281::SS_Click(int, int row)
{
    if (row < 1 || row > int(lines_.size()) || !mDb) return;
    // Another line (or this one read again) drops the weights typed: saved or let go first, or
    // the line shown stays the active one.
    if (!fnConfirmUnsaved()) {
        if (chosen_ >= 0) SS->SetActiveCell(1, chosen_ + 1);
        return;
    }
    chosen_ = row - 1;
    const yarn::ShortListLine& l = lines_[size_t(chosen_)];
    std::vector<yarn::ShortBox> boxes;
    if (!yarn::fnShortLoad(*mDb, l.line, &boxes, &stored_, &read_)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    SS1->setMaxRows(0);
    size_t next = 0;
    SS1->FillRows(1, int(boxes.size()), [&](std::vector<QString>& f) {
        if (next >= boxes.size()) return false;
        const yarn::ShortBox& b = boxes[next++];
        f = {l.line.iphaNo, l.styleNo,   l.line.yarnCode, QString::number(b.seq),  l.yarnName,
             l.wsName,      l.ipgoName,  l.passName,      l.line.lotNo,            kg(b.boxKg.toDouble()),
             kg(b.realKg.toDouble()),    kg(b.realKg.toDouble() - b.boxKg.toDouble()), l.line.poNo, l.line.wsSerl};
        return true;
    });
    if (SS1->MaxRows() == 0) SS1->setMaxRows(1);
    // A line listed without a box count has none to price its shortfall by.
    FltTot_Box->setText(l.boxSum.trimmed().isEmpty() ? QStringLiteral("0") : l.boxSum);
    sbSS1_SumShort();
    sbSSFitColWidth(*SS1);
}

std::vector<yarn::ShortBox> KNTI02281::sampleRows() const
{
    std::vector<yarn::ShortBox> boxes;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (!SS1->GetText(1, r).trimmed().isEmpty())
            boxes.push_back({SS1->GetText(kSeq, r).toInt(), SS1->GetText(kBoxKg, r), SS1->GetText(kRealKg, r)});
    return boxes;
}

void KNTI02281::sbSS1_SumShort()
{
    const yarn::ShortTotals t = yarn::fnShortTotals(sampleRows(), FltTot_Box->Text().toLongLong());
    FLTBOX_SUM->setText(kg(t.boxKg));
    FLTREAL_SUM->setText(kg(t.realKg));
    FLTMIDAL_SUM->setText(kg(t.shortKg));
    FltAvg_Short->setText(kg(t.average));
    FltTot_Short->setText(kg(t.lineShort));
}

// A typed weight: from the labelled or real weight the shortfall (mode 1), from the shortfall the
// real weight (mode 2); the three column totals follow, the average and the line's shortfall
// only when the sample is read again (after a save).
void KNTI02281::sbSS1_RowRecalc(int mode, int row)
{
    const double box = cellKg(*SS1, kBoxKg, row), real = cellKg(*SS1, kRealKg, row);
    if (mode == 1)
        SS1->SetText(kShortKg, row, kg(real - box));
    else
        SS1->SetText(kRealKg, row, kg(box + cellKg(*SS1, kShortKg, row)));
    double sums[3] = {0, 0, 0};
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        for (int k = 0; k < 3; ++k) sums[k] += cellKg(*SS1, kBoxKg + k, r);
    FLTBOX_SUM->setText(kg(sums[0]));
    FLTREAL_SUM->setText(kg(sums[1]));
    FLTMIDAL_SUM->setText(kg(sums[2]));
}

void KNTI02281::Data_Save()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // Every refusal before the question: the customer, the date, then the sample's rows.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처가 누락되었습니다. "), platform::MB_OK, QStringLiteral("거래처 누락"));
        txtCust_NAME->setFocus();
        return;
    }
    if (DATIPHA_DATE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("입고일자가 누락되었습니다. "), platform::MB_OK, QStringLiteral("일자 누락"));
        DATIPHA_DATE->setFocus();
        return;
    }
    if (mDb == nullptr) return;
    // With no line chosen the sample grid holds no box: the refusal says there is nothing to save.
    if (const yarn::ShortOutcome refused = yarn::fnShortRefusal(sampleRows()); !refused.ok()) {
        dialogs.msgBox(refused.text, platform::MB_OK, refused.title);
        return;
    }
    if (chosen_ < 0) return;
    const QString ask = stored_ ? QStringLiteral("자료를 수정하시겠습니까?") : QStringLiteral("자료를 입력하시겠습니까?");
    if (dialogs.msgBox(ask, platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("자료입력")) != platform::ID_YES) return;
    const yarn::ShortOutcome out = yarn::fnShortSave(*mDb, lines_[size_t(chosen_)].line, sampleRows(), stored_, gsUserCode, read_);
    if (!out.ok()) {
        dialogs.msgBox(out.text, platform::MB_OK, out.title);
        return;
    }
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    sbMarkSaved();
    SS_Click(1, chosen_ + 1);
}

void KNTI02281::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (!stored_ || chosen_ < 0 || mDb == nullptr) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    const yarn::ShortOutcome out = yarn::fnShortDelete(*mDb, lines_[size_t(chosen_)].line, read_);
    if (!out.ok()) {
        dialogs.msgBox(out.text, platform::MB_OK, out.title);
        return;
    }
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    sbMarkSaved(); // the weights typed went with the check
    SS_Click(1, chosen_ + 1);
}

// The customer pair: the name box as on the other yarn screens (the trading customers; leaving
// looks a typed name up as Enter does, so the name shown is the customer the query reads); in the
// code box F9 opens the same finder and Enter names the code.
void KNTI02281::sbCustomerLookups()
{
    yarn::PairLookup customer = yarn::fnCustomerLookup();
    customer.codeWidth = 10;
    customer.enterCondition = customer.f9Condition;
    customer.nameOnCodeChange = false;
    // A code typed and left without Enter has no name beside it: Enter passing through the empty
    // name box keeps the code, and the query lists that customer's lines.
    customer.emptyNameEmptiesCode = false;
    yarn::sbWirePair(TxtCust_CODE, txtCust_NAME, customer);
    TxtCust_CODE->KeyDown = [this, customer](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            fnTrapped([&] {
                fnCodeFind(customer.title, customer.table, customer.codeCol, customer.nameCol, customer.f9Condition,
                           QStringLiteral("A"), TxtCust_CODE, customer.codeCaption, 10, customer.nameCaption, 27, txtCust_NAME, false,
                           QStringLiteral("N"), QStringLiteral("N"));
            });
        } else if (key == vbKeyReturn) {
            fnTrapped([&] {
                fnCodeToName(*TxtCust_CODE, *txtCust_NAME, customer.table, customer.codeCol, customer.nameCol, 1, customer.f9Condition);
            });
        }
    };
}
