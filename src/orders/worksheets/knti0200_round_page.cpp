#include "orders/worksheets/knti0200_round_page.h"

#include "controls/control_events.h"

#include <algorithm>
#include <map>
#include <set>

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/typed_number.h"
#include "controls/user_edit.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "orders/worksheets/KNTI02041.h"
#include "orders/worksheets/knti0200_pages.h"
#include "orders/worksheet_rules.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace orders {

namespace {

const QColor kHeaderBack(238, 234, 244), kTotalColBack(220, 220, 250), kTotalRowBack(230, 230, 230);

using platform::fnMsgBox;

QString today() { return data::fnDatabaseTodayText(); }

// "#,###": grouped whole numbers, zero shows empty.
QString grouped(double v)
{
    const long long n = std::llround(v);
    return n == 0 ? QString() : QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

// Kilograms (two decimals) and cuts as the allocation cells take them; the round grid's own whole
// numbers read alike. A cell still being typed counts as far as it is a number ("24." as 24), so
// the running total follows each key; what is no number yet ("-") counts nothing.
double cellNumber(const QString& text) { return fnEntryNumber(text, 2).value_or(0); }

void colour(Spread& g, int col, int row, const QColor& c) { sbSSCellColor(g, col, row, c.red(), c.green(), c.blue()); }

void foreColour(Spread& g, int col, int row, const QColor& c)
{
    g.Col = col;
    g.Row = row;
    g.setForeColor(c);
}

} // namespace

RoundPage::RoundPage(KNTI0200& screen, Knti0200Context& ctx) : Knti0200Page(screen, ctx)
{
    page_ = new QWidget;
    auto* header = new xPanel(page_);
    header->setObjectName(QStringLiteral("xPanel5"));
    TxtCust_CODE20 = controls::fnTextBox(header, QStringLiteral("TxtCust_CODE20"), 4);
    TxtCust_CODE20->setVisible(false); // the name is what the clerk types and looks up
    txtCust_NAME20 = controls::fnTextBox(header, QStringLiteral("txtCust_NAME20"), 30);
    sbCustCodeLookup(*TxtCust_CODE20, *txtCust_NAME20);
    TXTSTYLE_NO20 = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO20"), 50);
    TXTSTYLE_NO20->setIsdicbtn(true);
    TXTSTYLE_NO21 = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO21"), 50);
    TXTSTYLE_NO21->setVisible(false);
    TXTPO_NO20 = controls::fnTextBox(header, QStringLiteral("TXTPO_NO20"), 10);
    TXTPO_NO20->setLocked(true);
    TXTPO_NO20->setVisible(false); // the confirmed style's order, kept for the statements, not read by the clerk
    Check20 = new CheckBox(header);
    Check20->setObjectName(QStringLiteral("Check20"));
    Check20->setText(QStringLiteral("전체"));
    BTNRATE_SAVE = new btnButton(header);
    BTNRATE_SAVE->setCaption(QStringLiteral("작지변동내역 관리"));
    auto* top = new QGridLayout(header);
    top->setContentsMargins(6, 6, 6, 6);
    controls::sbFormRow(top, 0, 0, QStringLiteral("거래처명"), txtCust_NAME20);
    controls::sbFormRow(top, 0, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO20);
    top->addWidget(Check20, 0, 4);
    top->addWidget(BTNRATE_SAVE, 0, 5);

    auto* gridPanel = new xPanel(page_);
    gridPanel->setObjectName(QStringLiteral("xPanel6"));
    SS20 = new fpSpread(gridPanel);
    SS20->setObjectName(QStringLiteral("SS20"));
    sbSSFitColWidthOnResize(*SS20);
    SS20->setDisplayColHeaders(false);
    SS20->setOperationMode(ss::OpModeReadOnly);
    auto* gridLayout = new QVBoxLayout(gridPanel);
    gridLayout->setContentsMargins(4, 4, 4, 4);
    gridLayout->addWidget(SS20);

    auto* entry = new xPanel(page_);
    entry->setObjectName(QStringLiteral("xPanel7"));
    detail_ = entry;
    auto text = [&](const char* name, int length) { return controls::fnTextBox(entry, QString::fromLatin1(name), length); };
    auto date = [&](const char* name) {
        auto* d = new dDate(entry);
        d->setObjectName(QString::fromLatin1(name));
        return d;
    };
    TXTJUBSU_NO = text("TXTJUBSU_NO", 40);
    TXTJUBSU_NO->setLocked(true);
    TXTJUBSU_NO->setMinimumWidth(240);
    TXTWS_NAME20 = text("TXTWS_NAME20", 100);
    TXTWS_NAME20->setLocked(true);
    TXTWS_SERL20 = text("TXTWS_SERL20", 5);
    TXTWS_SERL20->setVisible(false);
    TXTCOMBO_NAME = text("TXTCOMBO_NAME", 50);
    TXTCOMBO_NAME->setLocked(true);
    TXTSUB_STYLE = text("TXTSUB_STYLE", 50);
    TXTSUB_STYLE->setVisible(false);
    TXTUNIT_PRICE = text("TXTUNIT_PRICE", 15);
    TXTVND_PRICE = text("TXTVND_PRICE", 15);
    DATORDER_DATE = date("DATORDER_DATE");
    DATDELI_DATE = date("DATDELI_DATE");
    TXTSTEP = text("TXTSTEP", 4);
    TXTSTEP->setEnabled(false);
    TXTORDER_QTY = text("TXTORDER_QTY", 15);
    TXTORDER_QTY->setLocked(true);
    TXTCUT_CNT = text("TXTCUT_CNT", 15);
    TXTCUT_CNT->setVisible(false);
    CBOSTATUS = new ComboBox(entry);
    CBOSTATUS->setObjectName(QStringLiteral("CBOSTATUS"));
    CBOSTATUS_NAME = new ComboBox(entry);
    CBOSTATUS_NAME->setObjectName(QStringLiteral("CBOSTATUS_NAME"));
    for (int i = 0; i < fnStatusLetters().size(); ++i) {
        CBOSTATUS->AddItem(fnStatusLetters()[i]);
        CBOSTATUS_NAME->AddItem(fnStatusNames()[i]);
    }
    CBOSTATUS->setListIndex(0);
    CBOSTATUS_NAME->setListIndex(0);
    TXTSTAT_DATE = date("TXTSTAT_DATE");
    auto button = [&](const char* caption) {
        auto* b = new btnButton(entry);
        b->setCaption(QString::fromUtf8(caption));
        return b;
    };
    BTNADDSTEP = button("차수 추가");
    BTNADDROW = button("행  추  가");
    BTNDELETEALL = button("전체 삭제");
    BTNSAVE20 = button("저       장");
    BTNDELETEALL->setObjectName(QStringLiteral("BTNDELETEALL"));
    BTNSAVE20->setObjectName(QStringLiteral("BTNSAVE20"));
    SS21 = new fpSpread(entry);
    SS21->setObjectName(QStringLiteral("SS21"));
    sbSSFitColWidthOnResize(*SS21);
    SS21->setMaxCols(kAcButton);
    SS21->setMaxRows(1);
    // Kilograms, Tab, cuts: the allocation line is typed across, cell by cell.
    SS21->setProcessTab(true);
    const char* heads[] = {"외주처코드", "편직처", "편직량", "컷트수", "출고처코드", "출고처", ""};
    const double widths[] = {8, 16, 10, 8, 8, 16, 6};
    for (int c = 1; c <= kAcButton; ++c) {
        SS21->SetText(c, 0, QString::fromUtf8(heads[c - 1]));
        SS21->setColWidth(c, widths[c - 1]);
    }
    sbSSCellEditType(*SS21, kAcKnitter, 4);
    sbSSCellEditType(*SS21, kAcShipTo, 4);
    sbSSCellFloatType(*SS21, kAcKg, {}, 8, 2);
    sbSSCellFloatType(*SS21, kAcCuts, {}, 8, 0);
    sbSSCellButtonType(*SS21, kAcButton, QStringLiteral("삭제"));
    for (int c : {kAcKnitterName, kAcShipToName}) sbSSColLock(*SS21, c, QColor(Qt::white));
    for (int c : {kAcKnitterName, kAcShipToName}) {
        SS21->Col = c;
        SS21->Row = -1;
        SS21->setLock(true);
    }

    auto* form = new QGridLayout(entry);
    form->setContentsMargins(6, 6, 6, 6);
    form->setHorizontalSpacing(4);
    controls::sbFormRow(form, 0, 0, QStringLiteral("접수번호"), TXTJUBSU_NO);
    controls::sbFormRow(form, 0, 1, QStringLiteral("원  단  명"), TXTWS_NAME20);
    controls::sbFormRow(form, 1, 0, QStringLiteral("콤  보  명"), TXTCOMBO_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("차      수"), TXTSTEP);
    controls::sbFormRow(form, 2, 0, QStringLiteral("접  수  일"), DATORDER_DATE);
    controls::sbFormRow(form, 2, 1, QStringLiteral("납  기  일"), DATDELI_DATE);
    controls::sbFormRow(form, 3, 0, QStringLiteral("단가(US$)"), TXTUNIT_PRICE);
    controls::sbFormRow(form, 3, 1, QStringLiteral("단가(VND)"), TXTVND_PRICE);
    controls::sbFormRow(form, 4, 0, QStringLiteral("콤보편직량"), TXTORDER_QTY);
    auto* status = new QWidget(entry);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(CBOSTATUS);
    statusRow->addWidget(CBOSTATUS_NAME, 1);
    statusRow->addWidget(TXTSTAT_DATE);
    controls::sbFormRow(form, 4, 1, QStringLiteral("오더진행상태"), status);
    auto* buttons = new QWidget(entry);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    for (btnButton* b : {BTNADDSTEP, BTNADDROW, BTNDELETEALL, BTNSAVE20}) buttonRow->addWidget(b);
    form->addWidget(buttons, 5, 0, 1, 4);
    form->addWidget(SS21, 0, 4, 6, 1);
    form->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(header);
    layout->addWidget(gridPanel, 1);
    layout->addWidget(entry);

    txtCust_NAME20->setIsdicbtn(true);
    sbNameEmptiesCode(txtCust_NAME20, TxtCust_CODE20);
    // The finder and the lookup by Enter start a new selection (the grids laid out afresh); the
    // lookup on leaving the box does not.
    // Both drop the round shown, typed lines too: the unsaved-input question comes first, as at a
    // click on another round cell; Cancel keeps the round and the key is spent.
    txtCust_NAME20->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            if (!fnNewSelectionAsked()) return;
            sbTabGrid_Refresh();
            sbCustLookup(true);
        }
        if (key == vbKeyReturn && !txtCust_NAME20->Text().trimmed().isEmpty()) {
            if (!fnNewSelectionAsked()) {
                controls::spendKey(key);
                return;
            }
            sbTabGrid_Refresh();
            sbCustLookup(false);
            sbEnterAnsweredWhenEmptied(key, *txtCust_NAME20);
        }
    };
    txtCust_NAME20->FindRequest = [this] {
        if (!fnNewSelectionAsked()) return;
        sbTabGrid_Refresh();
        sbCustLookup(true);
    };
    // A box of the selection entered starts a new selection: the grids are laid out afresh. Over
    // typed input they stay (a question at a mere click into a box would stand in the way): the
    // Enter, F9 or finder that then changes the selection asks.
    txtCust_NAME20->GotFocus = [this] { fnTrapped([&] { if (!hasUnsavedInput()) sbTabGrid_Refresh(); }); };
    TXTSTYLE_NO20->GotFocus = [this] { fnTrapped([&] { if (!hasUnsavedInput()) sbTabGrid_Refresh(); }); };
    txtCust_NAME20->LostFocus = [this] {
        if (!txtCust_NAME20->Text().trimmed().isEmpty() && TxtCust_CODE20->Text().trimmed().isEmpty())
            sbCustLookup(false);
    };
    TXTSTYLE_NO20->KeyDown = [this](int& key, int) {
        const bool typed = !TXTSTYLE_NO20->Text().trimmed().isEmpty();
        if ((key == vbKeyF9 || (key == vbKeyReturn && typed)) && !fnNewSelectionAsked()) {
            controls::spendKey(key);
            return;
        }
        TXTSTYLE_NO20_KeyDown(key);
        if (typed && key == vbKeyReturn) sbEnterAnsweredWhenEmptied(key, *TXTSTYLE_NO20);
    };
    TXTSTYLE_NO20->FindRequest = [this] {
        if (fnNewSelectionAsked()) sbStyleLookup(true, false);
    };
    TXTSTYLE_NO20->LostFocus = [this] {
        if (!TXTSTYLE_NO20->Text().trimmed().isEmpty() && TXTSTYLE_NO21->Text().trimmed().isEmpty())
            sbStyleLookup(false, false);
    };
    SS20->Click = [this](int col, int row) { fnTrapped([&] { SS20_Click(col, row); }); };
    SS21->ButtonClicked = [this](int col, int row, int) { fnTrapped([&] { SS21_ButtonClicked(col, row); }); };
    SS21->Change = [this](int col, int) { sbAllocGrid_Sums(col); };
    SS21->KeyUp = [this](int&, int) { sbAllocGrid_Sums(SS21->ActiveCol()); };
    screen.watchInput(SS21);
    screen.watchInput(detail_);
    SS21->DblClick = [this](int col, int row) { sbAllocGrid_Finder(col, row); };
    SS21->KeyDown = [this](int& key, int) {
        const int col = SS21->ActiveCol(), row = SS21->ActiveRow();
        if (key == vbKeyDelete) {
            const int first = col == kAcKnitter || col == kAcKnitterName ? kAcKnitter
                : col == kAcShipTo || col == kAcShipToName             ? kAcShipTo
                                                                       : 0;
            if (first) {
                // A partner emptied is the clerk's change, as one chosen in the finder is: the
                // round's other cells and the screen's close ask about it before dropping it.
                if (!SS21->GetText(first, row).isEmpty() || !SS21->GetText(first + 1, row).isEmpty())
                    SS21->noteUserEdit();
                SS21->SetText(first, row, {});
                SS21->SetText(first + 1, row, {});
            }
        } else if (key == vbKeyF9 || key == vbKeyReturn) {
            sbAllocGrid_Finder(col, row);
        }
    };
    CBOSTATUS->Click = [this] {
        // The name list dates the status when it moves; a letter chosen again over the one shown
        // leaves it in place, and the status is dated today all the same.
        if (CBOSTATUS_NAME->ListIndex() == CBOSTATUS->ListIndex())
            TXTSTAT_DATE->setText(today());
        else
            CBOSTATUS_NAME->setListIndex(CBOSTATUS->ListIndex());
    };
    CBOSTATUS_NAME->Click = [this] {
        CBOSTATUS->setListIndex(CBOSTATUS_NAME->ListIndex());
        TXTSTAT_DATE->setText(today());
    };
    BTNADDSTEP->Click = [this] { fnTrapped([&] { BTNADDSTEP_Click(); }); };
    BTNADDROW->Click = [this] { BTNADDROW_Click(); };
    BTNDELETEALL->Click = [this] { fnTrapped([&] { BTNDELETEALL_Click(); }); };
    BTNSAVE20->Click = [this] { fnTrapped([&] { BTNSAVE20_Click(); }); };
    BTNRATE_SAVE->Click = [this] { fnTrapped([&] { BTNRATE_SAVE_Click(); }); };
    sbRoundGrid_Reset();
}

void RoundPage::reset()
{
    for (cText* b : {TXTSTYLE_NO20, TXTSTYLE_NO21, TXTPO_NO20}) b->setText({});
    TxtCust_CODE20->setText(QStringLiteral("0002"));
    sbRoundGrid_Reset();
    sbRound_Clear();
}

void RoundPage::keysArrived() { TXTSTYLE_NO20_KeyDown(vbKeyReturn); }

QString RoundPage::fnWhereStyle() const
{
    QString w = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE20->Text().trimmed());
    if (Check20->Value() == 0) w += QStringLiteral(" AND IS_OVER = 'N'");
    return w;
}

void RoundPage::TXTSTYLE_NO20_KeyDown(int keyCode)
{
    TXTSTYLE_NO21->setText({});
    if (keyCode == vbKeyF9) sbStyleLookup(true, false);
    if (keyCode == vbKeyReturn && !TXTSTYLE_NO20->Text().trimmed().isEmpty()) sbStyleLookup(false, true);
}

void RoundPage::sbStyleLookup(bool finder, bool anywhere)
{
    const QString typed = TXTSTYLE_NO20->Text().trimmed();
    if (finder) sbTabGrid_Refresh();
    if (!finder)
        fnCodeToName(*TXTSTYLE_NO20, *TXTSTYLE_NO21, QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"),
                     QStringLiteral("STYLE_NO"), 1, fnWhereStyle());
    if (finder || TXTSTYLE_NO21->Text().trimmed().isEmpty()) {
        // The finder starts a new selection, also after a style found nowhere: the rounds of the
        // style before are not left standing under the box it empties. Enter has asked about
        // typed input by then; leaving the box has not, and keeps what was typed.
        if (!finder && (anywhere || !hasUnsavedInput())) sbTabGrid_Refresh();
        const QString like = anywhere ? QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%' ")
                                      : QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%' ");
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"),
                   QStringLiteral("STYLE_NO"), finder ? fnWhereStyle() : fnWhereStyle() + like, QStringLiteral("A"),
                   TXTSTYLE_NO20, QStringLiteral("STYLE 코드 "), 30, QStringLiteral("STYLE 코드"), 0, TXTSTYLE_NO21, true,
                   QStringLiteral("N"), QStringLiteral("N"));
    }
    if (TXTSTYLE_NO21->Text().trimmed().isEmpty()) {
        // The finder closed without a choice confirms no style: the PO number is that of the
        // style number the box holds (none unless a style bears it), never the one of the style before.
        if (finder) {
            TXTPO_NO20->setText(fnGetPoNo(QStringLiteral("F"), TXTSTYLE_NO20->Text(), TxtCust_CODE20->Text()));
            return;
        }
        TXTSTYLE_NO20->setText({});
        TXTPO_NO20->setText({});
        TXTSTYLE_NO20->setFocus();
        return;
    }
    const QString po = fnGetPoNo(QStringLiteral("F"), TXTSTYLE_NO21->Text(), TxtCust_CODE20->Text());
    // Leaving the box on the style the rounds grid shows (a Shift of Shift+Tab, an arrow or Home
    // withdrew it without changing the text) confirms it again and reads nothing: reading it
    // afresh would drop the round picked and what was typed into it, unasked.
    const bool shown = SS20->GetText(kRgFirstRound, 1).trimmed() == TXTSTYLE_NO21->Text().trimmed();
    if (!finder && !anywhere && !po.isEmpty() && po == TXTPO_NO20->Text() && shown) return;
    TXTPO_NO20->setText(po);
    sbStyleRounds_Query();
}

void RoundPage::sbCustLookup(bool finder)
{
    const QString ongoing = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    auto find = [&](const QString& condition) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   condition, QStringLiteral("A"), TxtCust_CODE20, QStringLiteral("거래처코드"), 9,
                   QStringLiteral("거래처명"), 27, txtCust_NAME20, true, QStringLiteral("E"), QStringLiteral("N"));
    };
    if (finder) {
        find(ongoing);
        return;
    }
    const QString typed = txtCust_NAME20->Text().trimmed(); // the lookup empties the name it cannot find
    fnCodeToName(*TxtCust_CODE20, *txtCust_NAME20, QStringLiteral("tsl15"), QStringLiteral("code"),
                 QStringLiteral("sname"), 2, ongoing);
    if (TxtCust_CODE20->Text().trimmed().isEmpty())
        find(ongoing + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(typed)
             + QStringLiteral("%'"));
    if (TxtCust_CODE20->Text().trimmed().isEmpty()) {
        txtCust_NAME20->setText({});
        txtCust_NAME20->setFocus();
    }
}

// A typed name or style that its lookup emptied for want of a match has the focus back: the
// Enter is answered in the box, or it would move the focus on from the box the clerk is to type into.
void RoundPage::sbEnterAnsweredWhenEmptied(int& key, const cText& box)
{
    if (!box.Text().trimmed().isEmpty()) return;
    controls::spendKey(key);
}

void RoundPage::sbRoundGrid_Reset()
{
    SS20->setMaxCols(kRgFirstRound + kRgBaseRounds);
    SS20->setMaxRows(kRgBaseRows);
    SS20->ClearRange(1, 1, SS20->MaxCols(), SS20->MaxRows(), false);
    const char* row1[] = {"ws_serl", "원단/", "", " 스타일", "", ""};
    const char* row2[] = {"ws_serl", "원단명", "원단명", "상태/오더량", "콤보순번", "콤보명"};
    for (int c = 1; c < kRgFirstRound; ++c) {
        SS20->SetText(c, 1, QString::fromUtf8(row1[c - 1]));
        SS20->SetText(c, 2, QString::fromUtf8(row2[c - 1]));
    }
    const int last = SS20->MaxCols();
    SS20->SetText(last, 1, QStringLiteral("콤보계"));
    const double widths[] = {4, 22, 10, 18, 5, 14};
    for (int c = 1; c < kRgFirstRound; ++c) SS20->setColWidth(c, widths[c - 1]);
    for (int c = kRgFirstRound; c <= last; ++c) SS20->setColWidth(c, 11);
    for (int c : {kRgSerial, kRgWsName2}) sbSSColHidden(*SS20, c);
    for (int c : {kRgWsName, kRgStatus}) {
        SS20->Col = c;
        SS20->setColMerge(1);
    }
    for (int c = 2; c < last; ++c)
        for (int r : {1, 2}) colour(*SS20, c, r, kHeaderBack);
    for (int r = 1; r <= SS20->MaxRows(); ++r) colour(*SS20, last, r, kTotalColBack);
    for (int c = 1; c <= last; ++c)
        for (int r = 1; r <= SS20->MaxRows(); ++r) foreColour(*SS20, c, r, Qt::black);
    pickedCol_ = pickedRow_ = 0;
    sbSSFitColWidth(*SS20); // the design widths shared out over the grid, as on a resize
}

void RoundPage::sbRound_Clear()
{
    for (cText* b : {TXTWS_NAME20, TXTCOMBO_NAME, TXTSUB_STYLE, TXTSTEP}) b->setText({});
    sbServerDate();
    DATDELI_DATE->setText({});
    for (cText* b : {TXTORDER_QTY, TXTCUT_CNT, TXTUNIT_PRICE, TXTVND_PRICE, TXTJUBSU_NO}) b->setText({});
    SS21->setMaxRows(1);
    SS21->ClearRange(1, 1, kAcButton - 1, 1, true);
    CBOSTATUS->setListIndex(0);
    CBOSTATUS_NAME->setListIndex(0);
    TXTSTAT_DATE->setText(today());
    SS21->markEditsSaved();
    sbDetail_MarkClean();
}

bool RoundPage::fnDetailEdited() const
{
    const QList<QWidget*> boxes = detail_->findChildren<QWidget*>();
    return std::any_of(boxes.cbegin(), boxes.cend(), [](const QWidget* w) { return controls::isUserEdited(w); });
}

void RoundPage::sbDetail_MarkClean()
{
    for (QWidget* w : detail_->findChildren<QWidget*>())
        if (controls::isInputControl(w)) controls::setUserEdited(w, false);
}

void RoundPage::sbServerDate()
{
    db::DbSession& db = *ctx_.db1;
    DATORDER_DATE->setText({});
    if (db.OpenResult(QStringLiteral(" SELECT CONVERT(CHAR(10), GETDATE(), 111) ")) && !db.EOF())
        DATORDER_DATE->setText(db.GData(0).trimmed());
    db.MClose();
}

void RoundPage::sbStyleRounds_Query()
{
    if (TXTSTYLE_NO21->Text().trimmed().isEmpty()) return;
    sbRoundGrid_Reset();
    sbRound_Clear();
    sbRoundColumns_Fill();
}

void RoundPage::sbRoundColumns_Fill()
{
    db::DbSession& db = *ctx_.db1;
    const std::vector<db::Value> key{db::Value(TXTPO_NO20->Text().trimmed().toStdString()),
                                     db::Value(TxtCust_CODE20->Text().trimmed().toStdString())};
    // The distinct rounds of every worksheet of the style; a style without allocations has round 1.
    if (!db.OpenResult(QStringLiteral("SELECT A.STYLE_NO, ISNULL(B.STEP, 1) AS STEP FROM MK_JSTYLE A LEFT OUTER JOIN "
                                      "MK_WS_STYLE_SUB B ON A.PO_NO = B.PO_NO AND A.COM_CODE = B.COM_CODE WHERE "
                                      "A.PO_NO = ? AND A.COM_CODE = ? GROUP BY A.STYLE_NO, B.STEP ORDER BY 2"),
                       key)) {
        sbErrorBox(db.ErrorText());
        return;
    }
    std::vector<int> steps;
    QString styleNo;
    for (; !db.EOF(); db.MoveNext()) {
        styleNo = db.GData(0).trimmed();
        steps.push_back(db.GData(1).toInt());
    }
    db.MClose();
    if (steps.empty()) return;
    const int rounds = std::max<int>(kRgBaseRounds, int(steps.size()));
    const int last = kRgFirstRound + rounds;
    if (last != SS20->MaxCols()) {
        // The total column moves to the end; the inserted round columns get their header colour.
        SS20->setMaxCols(last);
        SS20->SetText(kRgFirstRound + kRgBaseRounds, 1, {});
        SS20->SetText(last, 1, QStringLiteral("콤보계"));
        for (int c = kRgFirstRound; c < last; ++c) {
            SS20->setColWidth(c, 11);
            for (int r = 1; r <= SS20->MaxRows(); ++r) colour(*SS20, c, r, r <= 2 ? kHeaderBack : QColor(Qt::white));
        }
        for (int r = 1; r <= SS20->MaxRows(); ++r) colour(*SS20, last, r, kTotalColBack);
        SS20->setColWidth(last, 11);
        sbSSFitColWidth(*SS20); // the new columns shared out with the others
    }
    for (int i = 0; i < int(steps.size()); ++i) {
        SS20->SetText(kRgFirstRound + i, 1, styleNo);
        SS20->SetText(kRgFirstRound + i, 2, QString::number(steps[std::size_t(i)]));
    }
    sbComboRows_Fill(steps);
}

void RoundPage::sbComboRows_Fill(const std::vector<int>& steps)
{
    db::DbSession& db = *ctx_.db1;
    const std::vector<db::Value> key{db::Value(TXTPO_NO20->Text().trimmed().toStdString()),
                                     db::Value(TxtCust_CODE20->Text().trimmed().toStdString())};
    struct Combo {
        QString serial, wsName, nameNo, comboName, status;
        bool worksheetStored;
    };
    std::vector<Combo> combos;
    if (!db.OpenResult(QStringLiteral("SELECT A.WS_SERL, C.WS_NAME, A.NAME_NO, A.GUBUN_NAME, C.STATUS_END, C.WS_SERL FROM MK_WS_PATTERN A "
                                      "LEFT JOIN MK_WORKSHEET C ON C.PO_NO = A.PO_NO AND C.COM_CODE = A.COM_CODE AND "
                                      "C.WS_SERL = A.WS_SERL WHERE A.PO_NO = ? AND A.COM_CODE = ? "
                                      "ORDER BY C.WS_PART, A.WS_SERL, C.WS_NAME, A.NAME_NO, A.GUBUN_NAME"),
                       key)) {
        sbErrorBox(db.ErrorText());
        return;
    }
    for (; !db.EOF(); db.MoveNext())
        combos.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(),
                          db.GData(4).trimmed(), !db.GData(5).isEmpty()});
    db.MClose();
    if (combos.empty()) return;
    // Kilograms per worksheet, combination and round; the ordered quantity per worksheet.
    std::map<std::tuple<int, int, int>, double> kg;
    std::map<int, QString> ordered;
    if (!db.OpenResult(QStringLiteral("SELECT WS_SERL, NAME_NO, STEP, SUM(ALLOC_KG) FROM MK_WS_STYLE_SUB WHERE PO_NO = ? "
                                      "AND COM_CODE = ? GROUP BY WS_SERL, NAME_NO, STEP"),
                       key)) {
        sbErrorBox(db.ErrorText());
        return;
    }
    for (; !db.EOF(); db.MoveNext())
        kg[{db.GData(0).toInt(), db.GData(1).toInt(), db.GData(2).toInt()}] = db.GData(3).toDouble();
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT WS_SERL, SUM(ORDER_QTY) FROM MK_WS_STYLE WHERE PO_NO = ? AND COM_CODE = ? "
                                      "GROUP BY WS_SERL"),
                       key)) {
        sbErrorBox(db.ErrorText());
        return;
    }
    for (; !db.EOF(); db.MoveNext())
        if (!db.GData(1).isEmpty()) ordered[db.GData(0).toInt()] = QString::number(std::llround(db.GData(1).toDouble()));
    db.MClose();

    const int m = int(combos.size());
    if (m > kRgBaseRows - 2) {
        SS20->setMaxRows(m + 2);
        for (int r = 1; r <= SS20->MaxRows(); ++r) colour(*SS20, SS20->MaxCols(), r, kTotalColBack);
    }
    // The kilograms right-aligned; the two header rows above them keep their own alignment.
    SS20->Col = kRgFirstRound;
    SS20->Col2 = SS20->MaxCols();
    SS20->Row = kRgFirstRow;
    SS20->Row2 = SS20->MaxRows();
    SS20->BlockMode = true;
    SS20->setTypeHAlign(ss::HAlignRight);
    SS20->BlockMode = false;
    for (int k = 0; k < m; ++k) {
        const Combo& c = combos[std::size_t(k)];
        const int row = k + kRgFirstRow;
        const int serial = c.serial.toInt();
        // The letter compares as the database compares text, blind to case: a worksheet stored
        // with "N" is notified as one with "n" is. A combination whose worksheet row is gone has
        // no worksheet status to show.
        const bool notified = c.status.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0;
        const QString status = !c.worksheetStored
            ? QString()
            : QStringLiteral("(%1)%2").arg(c.serial, notified ? QStringLiteral("작지통지") : QStringLiteral("작지완료"))
                + (ordered.count(serial) ? QStringLiteral("/") + ordered[serial] : QString());
        const QString fields[] = {c.serial, c.wsName, c.wsName, status, c.nameNo, c.comboName};
        for (int f = 0; f < 6; ++f) SS20->SetText(f + 1, row, fields[f]);
        for (int i = 0; i < int(steps.size()); ++i) {
            const auto found = kg.find({serial, c.nameNo.toInt(), steps[std::size_t(i)]});
            SS20->SetText(kRgFirstRound + i, row, found == kg.end() ? QString() : grouped(found->second));
        }
    }
    sbRoundGrid_Totals();
    sbRoundGrid_StatusColor();
}

void RoundPage::sbRoundGrid_Totals()
{
    const int last = SS20->MaxCols();
    int lastRow = kRgFirstRow - 1;
    for (int r = kRgFirstRow; r <= SS20->MaxRows(); ++r)
        if (!SS20->GetText(kRgNameNo, r).trimmed().isEmpty()) lastRow = r;
    for (int r = kRgFirstRow; r <= lastRow; ++r) {
        double sum = 0;
        bool any = false;
        for (int c = kRgFirstRound; c < last; ++c) {
            const QString t = SS20->GetText(c, r).trimmed();
            if (t.isEmpty()) continue;
            sum += cellNumber(t);
            any = true;
        }
        if (any) SS20->SetText(last, r, grouped(sum));
    }
    const int total = SS20->MaxRows() + 1;
    SS20->setMaxRows(total);
    for (int c = 1; c <= last; ++c) colour(*SS20, c, total, kTotalRowBack);
    sbSSBlockAlign(*SS20, 1, last, total, ss::HAlignRight);
    SS20->SetText(1, total, QStringLiteral("합     계"));
    SS20->SetText(kRgWsName, total, QStringLiteral("합     계"));
    for (int c = kRgFirstRound; c <= last; ++c) {
        double sum = 0;
        bool any = false;
        for (int r = kRgFirstRow; r < total; ++r) {
            const QString t = SS20->GetText(c, r).trimmed();
            if (t.isEmpty()) continue;
            sum += cellNumber(t);
            any = true;
        }
        if (any) SS20->SetText(c, total, grouped(sum));
    }
}

bool RoundPage::sbRoundGrid_StatusColor()
{
    db::DbSession& db = *ctx_.db1;
    // The latest history row of every combination and round of the style, in one read.
    if (!db.OpenResult(QStringLiteral("SELECT WS_SERL, NAME_NO, STEP, ISNULL(STATUS, '') FROM MK_WS_STYLE_STAT WHERE "
                                      "PO_NO = ? AND COM_CODE = ? ORDER BY WS_SERL, NAME_NO, STEP, STAT_DATE"),
                       {db::Value(TXTPO_NO20->Text().trimmed().toStdString()),
                        db::Value(TxtCust_CODE20->Text().trimmed().toStdString())})) {
        fnMsgBox(fnWorkText({"오더 진행상태를 읽지 못했습니다.\r\n", "Không đọc được trạng thái tiến độ đơn hàng.\r\n"}) + db.ErrorText(), platform::MB_OK | platform::MB_EXCLAMATION,
            gsMsgTitle());
        return false;
    }
    std::map<std::tuple<int, int, int>, QString> latest;
    for (; !db.EOF(); db.MoveNext())
        latest[{db.GData(0).toInt(), db.GData(1).toInt(), db.GData(2).toInt()}] = db.GData(3).trimmed();
    db.MClose();
    const int last = SS20->MaxCols(), total = SS20->MaxRows();
    for (int c = kRgFirstRound; c < last; ++c) {
        const QString step = SS20->GetText(c, 2).trimmed();
        if (step.isEmpty()) break;
        for (int r = kRgFirstRow; r < total; ++r) {
            if (SS20->GetText(c, r).trimmed().isEmpty()) continue;
            const auto found = latest.find({SS20->GetText(kRgSerial, r).trimmed().toInt(),
                                            SS20->GetText(kRgNameNo, r).trimmed().toInt(), step.toInt()});
            if (found != latest.end()) foreColour(*SS20, c, r, fnStatusColor(found->second));
        }
    }
    return true;
}

QColor RoundPage::fnCellColor(int col, int row)
{
    SS20->Col = col;
    SS20->Row = row;
    return SS20->ForeColor();
}

void RoundPage::SS20_Click(int col, int row)
{
    // Loading a cell replaces the detail and the allocation lines: what was typed there is asked
    // about first, as on leaving the screen.
    if (hasUnsavedInput() && !screen_.fnConfirmUnsaved()) return;
    sbRoundCell_Load(col, row);
}

void RoundPage::sbRoundCell_Load(int col, int row)
{
    sbRound_Clear();
    pickedCol_ = pickedRow_ = 0;
    if (col >= SS20->MaxCols() || col < kRgComboName || row < kRgFirstRow) return;
    if (SS20->GetText(col, 1).trimmed().isEmpty() || SS20->GetText(col, 2).trimmed().isEmpty()) return;
    if (SS20->GetText(kRgWsName2, row).trimmed().isEmpty()) return;
    pickedCol_ = col;
    pickedRow_ = row;
    pickedCom_ = TxtCust_CODE20->Text().trimmed();
    data::WaitCursor wait;
    sbRound_Query();
}

bool RoundPage::fnNewSelectionAsked()
{
    return screen_.currentPage() != kRoundPage || !hasUnsavedInput() || screen_.fnConfirmUnsaved();
}

void RoundPage::sbTabGrid_Refresh()
{
    if (screen_.currentPage() != kRoundPage) return;
    sbRoundGrid_Reset();
    sbRound_Clear();
}

bool RoundPage::fnPickedCell(RoundCell& cell) const
{
    if (pickedRow_ <= 0) return false;
    cell.com = TxtCust_CODE20->Text().trimmed();
    cell.po = TXTPO_NO20->Text().trimmed();
    cell.serial = SS20->GetText(kRgSerial, pickedRow_).trimmed().toInt();
    cell.nameNo = SS20->GetText(kRgNameNo, pickedRow_).trimmed().toInt();
    cell.step = SS20->GetText(pickedCol_, 2).trimmed().toInt();
    return cell.nameNo > 0 && cell.step > 0;
}

void RoundPage::sbRound_Query()
{
    RoundCell cell;
    if (!fnPickedCell(cell)) return;
    RoundDetail d;
    if (!fnLoadRoundDetail(*ctx_.db1, cell, d)) {
        // Told, and no round is picked: the cleared boxes under the picked round's serial and step
        // would be saved over its stored dates, prices and status.
        sbErrorBox(ctx_.db1->ErrorText());
        pickedCol_ = pickedRow_ = 0;
        read_ = {};
        return;
    }
    read_ = d.read;
    TXTWS_SERL20->setText(SS20->GetText(kRgSerial, pickedRow_).trimmed());
    TXTWS_NAME20->setText(SS20->GetText(kRgWsName2, pickedRow_).trimmed());
    TXTCOMBO_NAME->setText(SS20->GetText(kRgComboName, pickedRow_).trimmed());
    TXTSUB_STYLE->setText(SS20->GetText(pickedCol_, 1).trimmed());
    TXTSTEP->setText(SS20->GetText(pickedCol_, 2).trimmed());
    if (!d.headerFound) return;
    DATORDER_DATE->setText(d.orderDate);
    DATDELI_DATE->setText(d.deliDate);
    TXTUNIT_PRICE->setText(d.unitPrice);
    TXTVND_PRICE->setText(d.vndPrice);
    if (!d.hasAllocations) return;
    TXTORDER_QTY->setText(d.kg);
    TXTCUT_CNT->setText(d.cuts);
    // A round whose status is none of the five letters (an old round stored without one) shows
    // "N" 작지통지, as a new allocation does: showing it as CANCEL would have the clerk's next save
    // of a date or a price cancel the round without the clerk ever choosing it.
    const int i = fnStatusLetters().indexOf(d.status.trimmed());
    CBOSTATUS->setListIndex(i < 0 ? 0 : i);
    TXTJUBSU_NO->setText(d.receiptNo);
    TXTSTAT_DATE->setText(d.statDate);
    sbAllocGrid_Fill(cell);
}

void RoundPage::sbAllocGrid_Fill(const RoundCell& cell)
{
    db::DbSession& db = *ctx_.db1;
    SS21->setMaxRows(1);
    SS21->ClearRange(1, 1, kAcButton - 1, 1, true);
    if (!db.OpenResult(QStringLiteral("SELECT A.SUBCON_COM, C.SNAME, A.ALLOC_KG, A.CUT_CNT, A.OUT_COM, B.SNAME FROM "
                                      "MK_WS_STYLE_SUB A LEFT OUTER JOIN TSL15 B ON A.OUT_COM = B.CODE LEFT OUTER JOIN "
                                      "TSL15 C ON A.SUBCON_COM = C.CODE WHERE A.PO_NO = ? AND A.COM_CODE = ? AND "
                                      "A.WS_SERL = ? AND A.NAME_NO = ? AND A.STEP = ? ORDER BY A.SUBCON_COM, A.OUT_COM"),
                       {db::Value(cell.po.toStdString()), db::Value(cell.com.toStdString()),
                        db::Value(std::int64_t(cell.serial)), db::Value(std::int64_t(cell.nameNo)),
                        db::Value(std::int64_t(cell.step))})) {
        sbErrorBox(db.ErrorText());
        return;
    }
    int row = 0;
    for (; !db.EOF(); db.MoveNext()) {
        SS21->setMaxRows(std::max(SS21->MaxRows(), ++row));
        for (int f = 0; f < 6; ++f) SS21->SetText(f + 1, row, db.GData(f));
    }
    db.MClose();
    SS21->markEditsSaved();
}

void RoundPage::sbAllocGrid_Finder(int col, int row)
{
    if (TXTWS_NAME20->Text().isEmpty() || TXTCOMBO_NAME->Text().isEmpty() || TXTSUB_STYLE->Text().isEmpty()
        || TXTSTEP->Text().isEmpty() || row < 1)
        return;
    if (col == kAcKnitter || col == kAcKnitterName)
        fnCodeFind_Dic(*SS21, QStringLiteral("편직처 검색"), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                       QStringLiteral("SNAME"), QStringLiteral("SUB_COM = 'Y'"), QStringLiteral("A"), kAcKnitter, row,
                       QStringLiteral("거래처코드"), 10, QStringLiteral("편직처명"), 20, kAcKnitterName, true);
    else if (col == kAcShipTo || col == kAcShipToName)
        fnCodeFind_Dic(*SS21, QStringLiteral("출고처 검색"), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                       QStringLiteral("SNAME"), QStringLiteral("OUTGO_COM = 'Y'"), QStringLiteral("A"), kAcShipTo, row,
                       QStringLiteral("거래처코드"), 10, QStringLiteral("출고처명"), 20, kAcShipToName, true);
}

void RoundPage::sbAllocGrid_Sums(int col)
{
    if (col != kAcKg && col != kAcCuts) return;
    double sum = 0;
    for (int r = 1; r <= SS21->MaxRows(); ++r) sum += cellNumber(SS21->GetText(col, r));
    (col == kAcKg ? TXTORDER_QTY : TXTCUT_CNT)->setText(QString::fromStdString(db::realToText(sum)));
}

RoundEntry RoundPage::fnEntry() const
{
    RoundEntry e;
    fnPickedCell(e.cell);
    e.cell.com = TxtCust_CODE20->Text().trimmed();
    e.cell.po = TXTPO_NO20->Text().trimmed();
    e.cell.serial = TXTWS_SERL20->Text().trimmed().toInt();
    bool number = false;
    const int step = TXTSTEP->Text().trimmed().toInt(&number);
    e.cell.step = number ? step : 0;
    e.orderDate = DATORDER_DATE->Text().trimmed();
    e.deliDate = DATDELI_DATE->Text().trimmed();
    e.unitPrice = TXTUNIT_PRICE->Text().trimmed();
    e.vndPrice = TXTVND_PRICE->Text().trimmed();
    e.status = CBOSTATUS->Text().trimmed();
    e.statDate = TXTSTAT_DATE->Text().trimmed();
    for (int r = 1; r <= SS21->MaxRows(); ++r)
        e.lines.push_back({SS21->GetText(kAcKnitter, r), SS21->GetText(kAcKg, r), SS21->GetText(kAcCuts, r),
                           SS21->GetText(kAcShipTo, r)});
    e.read = read_;
    return e;
}

bool RoundPage::fnAsk(const RoundCell& cell, const QString& text, const QString& title)
{
    QString letter;
    if (!fnCurrentStatus(*ctx_.db1, cell, letter)) {
        sbErrorBox(ctx_.db1->ErrorText());
        return false;
    }
    const QString note = fnStatusIsFinal(letter)
        ? fnWorkText({"이 차수의 오더진행상태는 '%1' 입니다.\r\n", "Trạng thái tiến độ đơn hàng của đợt này là '%1'.\r\n"}).arg(fnStatusName(letter))
        : QString();
    return fnMsgBox(note + text, platform::MB_YESNO | (note.isEmpty() ? 0 : platform::MB_EXCLAMATION), title) == platform::ID_YES;
}

void RoundPage::BTNADDSTEP_Click()
{
    RoundCell cell;
    const int next = fnNextStep(*ctx_.db1, TxtCust_CODE20->Text().trimmed(), TXTPO_NO20->Text().trimmed(),
                                TXTWS_SERL20->Text().trimmed().toInt());
    if (next <= 0) {
        TXTSTEP->setText(QStringLiteral("1"));
        return;
    }
    TXTSTEP->setText(QString::number(next));
    TXTSTEP->setEnabled(next == 1);
    // The new round as it stands now (not stored): a save once another workstation has stored
    // the same round is refused instead of being added to it.
    if (fnPickedCell(cell)) {
        cell.step = next;
        fnReadRoundImage(*ctx_.db1, cell, read_);
    }
    sbServerDate();
    DATDELI_DATE->setText({});
    for (cText* b : {TXTUNIT_PRICE, TXTVND_PRICE, TXTORDER_QTY, TXTCUT_CNT}) b->setText({});
    CBOSTATUS->setListIndex(0);
    CBOSTATUS_NAME->setListIndex(0);
    TXTSTAT_DATE->setText(today());
    SS21->setMaxRows(1);
    SS21->ClearRange(1, 1, kAcButton - 1, 1, true);
    // The first line starts as the mill's own: the knitter every other screen takes for the mill.
    SS21->SetText(kAcKnitter, 1, QString::fromLatin1(kMillCode));
}

bool RoundPage::hasUnsavedInput()
{
    // The allocation lines first: they keep no row letters, and the page-wide letter check would
    // take their edits for none and forget them.
    return SS21->HasUserEdits() || fnDetailEdited() || Knti0200Page::hasUnsavedInput();
}

void RoundPage::BTNADDROW_Click()
{
    const int row = SS21->MaxRows() + 1;
    SS21->setMaxRows(row);
    SS21->Col = kAcButton;
    SS21->Row = row;
    SS21->setTypeButtonText(QStringLiteral("삭 제"));
    // A blank line is no input: only what is typed into it is (the save passes a blank line over).
}

void RoundPage::BTNDELETEALL_Click()
{
    // The page's own buttons write past the toolbar: each asks the user's right when pressed.
    if (!screen_.fnRightGate(ScreenRight::Delete)) return;
    RoundEntry e = fnEntry();
    if (e.cell.nameNo <= 0 || e.cell.step <= 0) return;
    if (!fnAsk(e.cell, QStringLiteral("오더수량을 모두 삭제하시겠습니까?"), QStringLiteral("오더삭제"))) return;
    QString error;
    const int done = fnZeroAllocations(*ctx_.db1, e.cell, gsUserCode, error, &e.read);
    if (done < 0) {
        fnMsgBox(fnWorkText({"오더수량을 삭제하지 못했습니다.\r\n", "Không xóa được số lượng đơn hàng.\r\n"}) + error, platform::MB_OK, fnWorkText({"삭제실패", "Xóa thất bại"}));
        return;
    }
    if (done == 0) {
        fnMsgBox(QStringLiteral("삭제할 데이타가 없습니다.   "), platform::MB_OK, QStringLiteral("삭제확인"));
        return;
    }
    sbStyleRounds_Query();
    sbRepick(e.cell);
}

void RoundPage::SS21_ButtonClicked(int col, int row)
{
    if (col != kAcButton || !screen_.fnRightGate(ScreenRight::Delete)) return;
    // Asked also with no round picked: the check then finds nothing stored and says so.
    RoundEntry e = fnEntry();
    if (!fnAsk(e.cell, QStringLiteral("오더수량을 삭제하시겠습니까?"), QStringLiteral("오더삭제"))) return;
    QString error;
    const int done = fnZeroAllocation(*ctx_.db1, e.cell, SS21->GetText(kAcKnitter, row), SS21->GetText(kAcShipTo, row),
                                      gsUserCode, error, &e.read);
    if (done < 0) {
        fnMsgBox(fnWorkText({"오더수량을 삭제하지 못했습니다.\r\n", "Không xóa được số lượng đơn hàng.\r\n"}) + error, platform::MB_OK, fnWorkText({"삭제실패", "Xóa thất bại"}));
        return;
    }
    if (done == 0) {
        fnMsgBox(QStringLiteral("삭제할 데이타가 없습니다.   "), platform::MB_OK, QStringLiteral("삭제확인"));
        return;
    }
    sbStyleRounds_Query();
    sbRepick(e.cell);
}

void RoundPage::BTNSAVE20_Click()
{
    if (!screen_.fnRightGate(ScreenRight::Save)) return;
    SS21->commitEditors();
    // A customer named and left after the pick is looked up without clearing the round: its
    // style and allocations stay those of the customer it was picked under, and a save under the
    // new one would store a round of a style that customer does not have.
    if (pickedRow_ > 0
        && !screen_.fnListedUnder(pickedCom_, TxtCust_CODE20->Text(), txtCust_NAME20, QStringLiteral("거래처명")))
        return;
    const RoundEntry e = fnEntry();
    const QString refusal = fnRoundEntryRefusal(e);
    if (!refusal.isEmpty()) {
        fnMsgBox(refusal, platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        return;
    }
    // The save asks nothing: the button is the clerk's decision (and the unsaved-input question
    // that saves the round has asked already).
    QString error;
    if (!fnSaveRound(*ctx_.db1, e, gsUserCode, error)) {
        fnMsgBox(gsMsgNotSaved() + QStringLiteral("\r\n") + error, platform::MB_OK | platform::MB_EXCLAMATION,
            gsMsgSaveFailTitle());
        return;
    }
    TXTSTEP->setEnabled(false);
    SS21->markEditsSaved();
    sbDetail_MarkClean();
    fnMsgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    sbStyleRounds_Query();
    sbRepick(e.cell);
}

void RoundPage::sbRepick(const RoundCell& cell)
{
    int col = 0, row = 0;
    for (int c = kRgFirstRound; c < SS20->MaxCols(); ++c)
        if (SS20->GetText(c, 2).trimmed().toInt() == cell.step) col = c;
    for (int r = kRgFirstRow; r <= SS20->MaxRows(); ++r)
        if (SS20->GetText(kRgSerial, r).trimmed().toInt() == cell.serial
            && SS20->GetText(kRgNameNo, r).trimmed().toInt() == cell.nameNo)
            row = r;
    if (!col || !row) return;
    SS20->SetActiveCell(col, row);
    sbRoundCell_Load(col, row);
}

void RoundPage::BTNRATE_SAVE_Click()
{
    auto* history = static_cast<KNTI02041*>(fnScreenLoad(QStringLiteral("KNTI02041")));
    if (!history) return;
    history->TxtCust_CODE->setText(TxtCust_CODE20->Text());
    history->txtCust_NAME->setText(txtCust_NAME20->Text());
    history->TXTSTYLE_NO->setText(TXTSTYLE_NO20->Text());
    history->TXTSTYLE_NO1->setText(TXTSTYLE_NO21->Text());
    history->TXTPO_NO->setText(TXTPO_NO20->Text());
    history->Tag = QStringLiteral("KNTI0200");
    history->SetFocus();
}

} // namespace orders
