/*
 * Builds the fabric defect screen, runs its query and prepares its printout. The constructor pairs
 * visible name boxes with hidden code boxes and wires the lookups that fill the codes, since the
 * query reads codes and not names. Form_Load lays out the grid, fills the combos and resets the
 * form through Data_Insert. A query goes from fnDataQuery to sbCheck_SumQuery, which collects the
 * conditions, fills the grid, lets sbSS_Blank append the total row and only then has sbSS_SumTotal
 * add the columns up. mRows, the number of filled rows, is what keeps summing and sorting away
 * from blank padding and from the total row.
 */
#include "fabric/defects/KNTQ0510.h"

#include <memory>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>

#include "app/globals.h"
#include "app/printing/report_run.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/control_events.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "db/connection.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/defects/defect_sum.h"
#include "gridtools/number_text.h"
#include "masters/plant/machine_code.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

// One condition shared by the customer finder, the name lookup and the check that a chosen pair
// still stands, so that all three accept the same customers. Changing it in one place only would
// let a customer be chosen in the finder and then refused on leaving the box.
const QString kSellingCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kKnitterFilter = QStringLiteral(" 1 = 1 AND USE_OX = 0  AND TEAM_CODE BETWEEN '3010' AND '3031'");
// Also measured in sbSS_FitKeyColumn, so a longer caption widens column 1 by itself.
const QString kTotalCaption = QStringLiteral("     합   계");

// A caption in both languages, held as UTF-8 text. Chk_lang_Click picks one member of each pair
// and converts it with tr8.
struct Pair {
    const char* korean;
    const char* vietnamese;
};

// Second header row, columns 10 to 35.
const Pair kCauses[] = {
    {"속실불량", "Kim trong"},  {"이합", "Chi doi"},         {"혼사", "Lon soi"},            {"꽃먹음", "Kim moc"},
    {"나들라인", "Duong kim"},  {"하네/빵구", "Hane/Lung lo"}, {"사절", "Soc ngang"},          {"침절", "Gay kim"},
    {"요꼬단", "Von ngang"},    {"세/태사", "Chi manh/Chi tho"}, {"멍거지", "Bong gon"},       {"비사", "Chi khac mau"},
    {"Span짤림", "Dut Span"},   {"Span뒤집힘", "Lat Span"},    {"기름오염", "Dau"},             {"정비", "Sua may"},
    {"빵구", "Lung lo"},        {"사절", "Soc ngang"},         {"침절", "Gay kim"},             {"세/태사", "Chi manh/Chi tho"},
    {"멍거지", "Bong gon"},     {"요꼬단", "Von ngang"},       {"비사", "Chi khac mau"},        {"Span짤림", "Dut Span"},
    {"Span뒤집힘", "Lat Span"}, {"기름오염", "Dau"},
};
// The order is part of the query: the position chosen in CBO_OPT is sent as the grouping, to the
// query and to the report alike. 0 is the inspection date, 1 the customer and 10 the last entry,
// so inserting or moving an entry changes what the numbers after it ask for.
const Pair kGroupings[] = {
    {"검단일자", "ngay kiem vai"}, {"거래처", "khach hang"}, {"스타일", "Style"},   {"품목", "mat hang"},
    {"생산과", "nhom san xuat"},   {"호기", "so may"},       {"편직자", "nguoi det"}, {"검단실", "KCS"},
    {"검단사", "nguoi kiem vai"},  {"조직", "kieu det"},     {"단번", "cuon so"},
};
// lTitle1 to lTitle11.
const Pair kLabels[] = {
    {"검단일자", "ngay kiem vai"}, {"거래처", "khach hang"},     {"스타일", "Style"},      {"검단실", "KCS"},
    {"검단사", "nguoi kiem vai"},  {"원단명", "ten vai"},         {"생산과", "nhom san xuat"}, {"호기", "so may"},
    {"편직자", "nguoi det"},       {"원단분류", "mat hang"},       {"조회구분", "phan loai tim kiem"},
};

QString tr8(const char* s) { return QString::fromUtf8(s); }

// A number from the query for a cell: blank where it is zero (`blankZero`), else its digits.
QString cellText(const QString& raw, bool blankZero)
{
    // Used for the numeric columns 6 to 35. With blankZero a "0.00" becomes an empty cell, without
    // it a plain "0"; "12.50" keeps its digits as the query gave them.
    const QString t = raw.trimmed();
    bool ok = false;
    const double v = fnNumberValue(t, &ok);
    // Text that does not read as a number is shown unchanged rather than turned into a zero.
    if (!ok) return t;
    if (v == 0) return blankZero ? QString() : QStringLiteral("0");
    return t;
}

} // namespace

// Creates the boxes and wires their events, but reads no data; the combos and the grid layout wait
// for Form_Load.
KNTQ0510::KNTQ0510() : Screen(QStringLiteral("KNTQ0510"))
{
    setCaption(QStringLiteral("원단 불량 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_PRINT, BTN_EXIT});
    SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto* grid = new QGridLayout(SSPanel2);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // n runs from 1 to 11 and is the same number Chk_lang_Click uses to caption the label, from
    // kLabels[n - 1]. A label added here needs its entry there.
    const auto label = [&](int n, int row, int col) {
        lTitles[n] = new ::lTitle(SSPanel2);
        lTitles[n]->setObjectName(QStringLiteral("lTitle%1").arg(n));
        grid->addWidget(lTitles[n], row, col);
    };
    // A box made with visible false holds the code that belongs to a visible name box. It is not
    // put into the layout, but its text is what the query conditions and the filters of dependent
    // lookups read.
    const auto text = [&](const char* name, bool visible, int width = 130) {
        auto* box = new cText(SSPanel2);
        box->setObjectName(QString::fromLatin1(name));
        box->setVisible(visible);
        if (visible) box->setMinimumWidth(width);
        return box;
    };
    const auto combo = [&](const char* name, bool visible) {
        auto* box = new ComboBox(SSPanel2);
        box->setObjectName(QString::fromLatin1(name));
        box->setVisible(visible);
        if (visible) box->setMinimumWidth(130);
        return box;
    };
    // Created in the order Tab goes round them.
    label(1, 0, 0);
    auto* period = new QHBoxLayout;
    DATCheck_Date = new dDate(SSPanel2);
    DATCheck_Date->setObjectName(QStringLiteral("DATCheck_Date"));
    auto* tilde = new ::lTitle(SSPanel2);
    tilde->setCaption(QStringLiteral("~"));
    DATCheck_Date1 = new dDate(SSPanel2);
    DATCheck_Date1->setObjectName(QStringLiteral("DATCheck_Date1"));
    period->addWidget(DATCheck_Date);
    period->addWidget(tilde);
    period->addWidget(DATCheck_Date1);
    grid->addLayout(period, 0, 1);
    label(2, 0, 2);
    TxtCust_CODE = text("TxtCust_CODE", false);
    txtCust_NAME = text("txtCust_NAME", true);
    txtCust_NAME->setIsdicbtn(true);
    grid->addWidget(txtCust_NAME, 0, 3);
    label(3, 0, 4);
    TXTSTYLE_NO = text("TXTSTYLE_NO", true);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTPO_NO = text("TXTPO_NO", false);
    grid->addWidget(TXTSTYLE_NO, 0, 5);
    label(6, 0, 6);
    txtWS_NAME = text("txtWS_NAME", true, 160);
    txtWS_NAME->setIsdicbtn(true);
    TXTWS_SERL = text("TXTWS_SERL", false);
    grid->addWidget(txtWS_NAME, 0, 7);
    label(4, 1, 0);
    cboIPT = combo("cboIPT", false);
    cboIPT1 = combo("cboIPT1", true);
    grid->addWidget(cboIPT1, 1, 1);
    label(5, 1, 2);
    TxtChecker = text("TxtChecker", false);
    TxtEmp_KName = text("TxtEmp_KName", true);
    TxtEmp_KName->setIsdicbtn(true);
    grid->addWidget(TxtEmp_KName, 1, 3);
    label(7, 1, 4);
    CBOFT_CODE = combo("CBOFT_CODE", false);
    CBOFT_NAME = combo("CBOFT_NAME", true);
    grid->addWidget(CBOFT_NAME, 1, 5);
    label(8, 1, 6);
    CBOMACH_CODE = combo("CBOMACH_CODE", false);
    CBOMACH_NAME = combo("CBOMACH_NAME", true);
    grid->addWidget(CBOMACH_NAME, 1, 7);
    label(9, 2, 0);
    TXTMANAGER = text("TXTMANAGER", false);
    TXTWORK_NAME = text("TXTWORK_NAME", true);
    TXTWORK_NAME->setIsdicbtn(true);
    grid->addWidget(TXTWORK_NAME, 2, 1);
    label(10, 2, 2);
    cboTG_Gubun = combo("cboTG_Gubun", false);
    cboTG_Gubun1 = combo("cboTG_Gubun1", true);
    grid->addWidget(cboTG_Gubun1, 2, 3);
    label(11, 2, 4);
    CBO_OPT = combo("CBO_OPT", true);
    grid->addWidget(CBO_OPT, 2, 5);
    // The layout is set on the panel here because the option lambda adds its buttons through
    // p->layout(); a panel made another way would have none. Each trio of buttons has its own
    // panel as parent, which groups them apart from the other trios.
    const auto panel = [&](const char* name, int row, int col) {
        auto* p = new SSPanel(SSPanel2);
        p->setObjectName(QString::fromLatin1(name));
        auto* layout = new QHBoxLayout(p);
        layout->setContentsMargins(4, 0, 4, 0);
        p->setMinimumWidth(190); // three captions side by side
        grid->addWidget(p, row, col);
        return p;
    };
    const auto option = [](SSPanel* p, const QString& name, const char* caption) {
        auto* o = new OptionButton(p);
        o->setObjectName(name);
        o->setCaption(tr8(caption));
        p->layout()->addWidget(o);
        return o;
    };
    SSPanel* SSPanel4 = panel("SSPanel4", 2, 7);
    OPTR = option(SSPanel4, QStringLiteral("OPTR"), "본작업");
    OPTS = option(SSPanel4, QStringLiteral("OPTS"), "샘플");
    OPTA = option(SSPanel4, QStringLiteral("OPTA"), "전체");
    SSPanel* SSPanel5 = panel("SSPanel5", 3, 1);
    SSPanel* SSPanel7 = panel("SSPanel7", 3, 3);
    const char* const shifts[] = {"주간", "야간", "전체"};
    // Positions matter: fnShift reads index 0 as the day shift and 1 as the night shift, and takes
    // anything else as both. Index 2 is therefore the choice without a condition, and it is the
    // one preset below for both trios.
    for (int i = 0; i < 3; ++i) OP_C[i] = option(SSPanel5, QStringLiteral("OP_C_%1").arg(i), shifts[i]);
    for (int i = 0; i < 3; ++i) OP_M[i] = option(SSPanel7, QStringLiteral("OP_M_%1").arg(i), shifts[i]);
    auto* shiftC = new ::lTitle(SSPanel2);
    shiftC->setCaption(QStringLiteral("검단사 근무"));
    grid->addWidget(shiftC, 3, 0);
    auto* shiftM = new ::lTitle(SSPanel2);
    shiftM->setCaption(QStringLiteral("생산 근무"));
    grid->addWidget(shiftM, 3, 2);
    chkBAD = new CheckBox(SSPanel2);
    chkBAD->setObjectName(QStringLiteral("chkBAD"));
    chkBAD->setCaption(QStringLiteral("불량건만"));
    grid->addWidget(chkBAD, 3, 5);
    Chk_lang = new CheckBox(SSPanel2);
    Chk_lang->setObjectName(QStringLiteral("Chk_lang"));
    Chk_lang->setCaption(QStringLiteral("Vietnam"));
    grid->addWidget(Chk_lang, 3, 7);
    grid->setColumnStretch(8, 1);
    OPTR->setValue(true);
    OP_C[2]->setValue(true);
    OP_M[2]->setValue(true);

    SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new fpSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    resize(1200, 680);

    // Keeping the pairs in step.
    const auto same = [](ComboBox* from, ComboBox* to) {
        // The comparison ends the echo between the two boxes: setting the partner may raise its
        // own Click, which then finds both indexes equal and does nothing.
        if (to->ListIndex() != from->ListIndex()) to->setListIndex(from->ListIndex());
    };
    // Code and name lists are filled row for row by sbCombo_FillPair, so equal indexes mean the
    // same record. The pointers are captured by value because a and b are gone after each turn of
    // the loop, while the handlers stay.
    for (auto [a, b] : {std::pair{cboIPT, cboIPT1}, std::pair{CBOFT_CODE, CBOFT_NAME}, std::pair{CBOMACH_CODE, CBOMACH_NAME},
                        std::pair{cboTG_Gubun, cboTG_Gubun1}}) {
        a->Click = [a, b, same] { same(a, b); };
        b->Click = [a, b, same] { same(b, a); };
    }
    // The machines depend on the factory chosen, so the list is read again whenever either machine
    // box gets the focus instead of once at load.
    CBOMACH_CODE->GotFocus = [this] { fnTrapped([&] { sbMachCombo_Fill(); }); };
    CBOMACH_NAME->GotFocus = [this] { fnTrapped([&] { sbMachCombo_Fill(); }); };
    // The heading of the key column follows the grouping chosen. An index of -1, left by a reset
    // or a change of language, leaves the heading as it is, which is why Data_Insert writes it
    // back itself.
    CBO_OPT->Click = [this] {
        if (CBO_OPT->ListIndex() >= 0) SS->SetText(1, 0, CBO_OPT->Text());
    };
    Chk_lang->Click = [this] { fnTrapped([&] { Chk_lang_Click(); }); };

    txtCust_NAME->FindRequest = [this] { fnTrapped([&] { sbCustomer_Find({}); }); };
    // sbCustomer_Enter returns true when it emptied the name and took the focus back; the key is
    // then set to 0 so that Enter is not handled further and does not carry the focus on.
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbCustomer_Find({}); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbCustomer_Enter()) key = 0; });
    };
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustomer_Enter(); }); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    TXTSTYLE_NO->FindRequest = [this] { fnTrapped([&] { sbStyle_Find({}); }); };
    // An edit of the style empties its order number at once; a key that changes no text (an arrow,
    // F9, Enter, Tab, Shift) leaves it, as leaving the box does: of two open styles of one number,
    // looked up again, the first would take the place of the one chosen in the finder.
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    // Works like the customer box: F9 opens the finder over every open style of the customer,
    // while Enter looks the typed text up first and is swallowed when nothing was found.
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbStyle_Find({}); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbStyle_Enter()) key = 0; });
    };
    TXTSTYLE_NO->LostFocus = [this] { fnTrapped([&] { sbStyle_Enter(); }); };
    txtWS_NAME->FindRequest = [this] { fnTrapped([&] { sbFabric_Find({}); }); };
    txtWS_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbFabric_Find({}); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbFabric_Enter()) key = 0; });
    };
    txtWS_NAME->LostFocus = [this] { fnTrapped([&] { sbFabric_Enter(); }); };
    sbNameEmptiesCode(txtWS_NAME, TXTWS_SERL);
    TXTWORK_NAME->FindRequest = [this] { fnTrapped([&] { sbKnitter_Find({}); }); };
    // The name last looked up and found nowhere: leaving after that Enter does not open the finder
    // a second time over the same text.
    auto knitterMissed = std::make_shared<QString>();
    QObject::connect(TXTWORK_NAME, &QLineEdit::textEdited, TXTWORK_NAME, [knitterMissed] { knitterMissed->clear(); });
    // The outcome is judged by the code box: still empty means a miss, and the text is remembered.
    // A hit clears the memory, so the same name typed later is looked up anew.
    const auto knitterLookup = [this, knitterMissed] {
        fnTrapped([&] { sbKnitter_Enter(); });
        *knitterMissed = TXTMANAGER->Text().trimmed().isEmpty() ? TXTWORK_NAME->Text() : QString();
    };
    TXTWORK_NAME->KeyDown = [this, knitterLookup](int& key, int) {
        // Any key but Tab and Shift drops the code, Enter and F9 included, and it does so before
        // the lookup runs. sbKnitter_Enter can therefore read an empty code box as "not found" and
        // never takes a code left from an earlier name for the answer.
        if (key != vbKeyTab && key != vbKeyShift) TXTMANAGER->setText({});
        if (key == vbKeyF9) fnTrapped([&] { sbKnitter_Find({}); });
        if (key == vbKeyReturn) knitterLookup();
    };
    // Leaving a knitter name with no code looks it up as Enter does: the query reads the code.
    TXTWORK_NAME->LostFocus = [this, knitterLookup, knitterMissed] {
        // Three conditions keep the finder from opening needlessly: a name must be there, it must
        // have no code yet, and it must not be the text that has just been missed.
        if (!TXTWORK_NAME->Text().trimmed().isEmpty() && TXTMANAGER->Text().trimmed().isEmpty()
            && TXTWORK_NAME->Text() != *knitterMissed)
            knitterLookup();
    };
    TxtEmp_KName->FindRequest = [this] { fnTrapped([&] { sbChecker_Find({}); }); };
    TxtEmp_KName->KeyDown = [this](int& key, int) {
        // The code is dropped ahead of the lookup, as with the knitter, so a code present after
        // sbChecker_Enter belongs to the name now shown.
        if (key != vbKeyTab && key != vbKeyShift) TxtChecker->setText({});
        if (key == vbKeyF9) fnTrapped([&] { sbChecker_Find({}); });
        if (key == vbKeyReturn) {
            fnTrapped([&] { sbChecker_Enter(); });
            // A name found nowhere whose finder closed without a choice: the Enter is spent, so the
            // focus stays with the name and leaving the box does not open the finder again.
            if (TxtChecker->Text().trimmed().isEmpty() && !TxtEmp_KName->Text().trimmed().isEmpty() && TxtEmp_KName->hasFocus()) {
                controls::spendKey(key);
            }
        }
    };
    TxtEmp_KName->LostFocus = [this] { fnTrapped([&] { sbChecker_LostFocus(); }); };
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
}

// ---- load, layout, reset ----

void KNTQ0510::Form_Load()
{
    // The session every query of this screen runs on; sbCheck_SumQuery uses it without a test for
    // null, so it has to be set before the first query.
    mDbMain = NewSession();
    Chk_lang->setValue(gsWorkGubn == QLatin1String("1") ? 1 : 0);
    fpSpread& ss = *SS;
    ss.setMaxCols(kCols);
    // Two heading rows have to exist before the spans below can cover them: row 0 carries the
    // group headings, the row under it the single causes.
    ss.setColHeaderRows(2);
    // Column 1 and columns 6 to 9 and 36 span both heading rows; the causes and the corrected
    // pieces each carry one group heading.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 36}) ss.AddCellSpan(c, 0, 1, 2);
    ss.AddCellSpan(10, 0, 16, 1);
    ss.AddCellSpan(26, 0, 10, 1);
    for (int c = 1; c <= kCols; ++c) {
        if (c == 1 || c == 36) {
            sbSSCellEditType(ss, c, 100);
        } else if (c >= 6 && c <= 35) {
            // Counts are whole numbers, kilograms and the rate carry two decimals: column 6 is the
            // roll count, 7 to 25 are weights and the rate, 26 to 35 are pieces.
            const bool whole = c == 6 || c >= 26;
            sbSSCellFloatType(ss, c, {}, 11, whole ? 0 : 2);
            // Only the weight, the defects and the rate are grouped in thousands; the roll count,
            // the causes and the corrected pieces read as they were counted.
            if (c == 6 || c >= 10) {
                ss.Col = c;
                ss.Col2 = c;
                ss.Row = 1;
                ss.Row2 = -1;
                // The separator applies to the block from Col, Row to Col2, Row2 only while
                // BlockMode is on. It is switched off again at once so that later property
                // settings reach single cells.
                ss.BlockMode = true;
                ss.setTypeFloatSeparator(false);
                ss.BlockMode = false;
            }
        }
        ss.setColWidth(c, c == 1 ? 11 : (c == 8 || c == 9) ? 6.5 : c >= 10 ? 5 : 7);
    }
    // Columns 2 to 5 are hidden but still filled, as text, by the query; the field positions in
    // sbCheck_SumQuery count them.
    for (int c = 2; c <= 5; ++c) sbSSColHidden(ss, c);
    // -1 for both column and row addresses the whole sheet, so every cell is locked and the list
    // can only be read.
    ss.Col = -1;
    ss.Row = -1;
    ss.setLock(true);
    // These three headings are the same in both languages; the others are written by
    // Chk_lang_Click.
    ss.SetText(6, 0, QStringLiteral("절수"));
    ss.SetText(9, 0, QStringLiteral("불량율"));
    ss.SetText(36, 0, QStringLiteral("비  고"));
    // Every refit, on a resize as after a caption widened its column, gives the key column back the
    // room of its widest key (the grid scrolls sideways).
    sbSSFitColWidthOnResize(ss, [this] { sbSS_FitKeyColumn(); });
    // The grid's columns must be set up by now, because sbForm_FieldInit writes headings into
    // them. Data_Insert comes last: it clears the selections that filling the combos made, such as
    // the first inspection room.
    sbForm_FieldInit();
    fnTrapped([&] { sbForm_ComboInit(); });
    Data_Insert();
}

void KNTQ0510::Form_Activate()
{
    if (!sbForm_Activate()) return;
    if (gfrmMain) data::sbStatusLine(fnScreenShownText(Caption()));
}

void KNTQ0510::Data_Exit()
{
    // The status line is emptied before the base class carries out the exit, so that the text of
    // this screen does not outlast it.
    if (gfrmMain) data::sbStatusLine({});
    Screen::Data_Exit();
}

// All positions are in twips, 15 to a pixel here. With a condition panel 100 pixels high, top is
// 1500 and panelTop 45 + 1500 + 45 = 1590; the panel gets 1590 - 90 = 1500 back as its height and
// the grid panel starts at 1590.
void KNTQ0510::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const int w = controls::pixelsToTwips(width()), h = controls::pixelsToTwips(height());
    const int top = controls::twipsHeight(SSPanel2);
    // The larger of the present height and the layout's wish is taken, so the rows of conditions
    // are not cut off when the panel has not been laid out yet.
    const int panelTop = 45 + std::max(top, SSPanel2->sizeHint().height() * 15) + 45;
    controls::setTwips(SSPanel2, 45, 45, w - 90, panelTop - 90);
    // The lower bounds keep the sizes positive in a very small window, where the subtraction would
    // go below zero.
    controls::setTwips(SSPanel1, 45, panelTop, w - 90, std::max(900, h - panelTop - 90));
    controls::setTwips(SS, 90, 225, std::max(300, w - 90 - 180), std::max(450, h - panelTop - 90 - 450));
    sbSS_FitKeyColumn();
}

void KNTQ0510::sbSS_FitKeyColumn()
{
    // The total row's caption is a key of the column too: before any query it is all there is.
    const QFontMetrics look(SS->font());
    const int widest = std::max(look.horizontalAdvance(mWidestKey), look.horizontalAdvance(kTotalCaption));
    const double need = controls::pixelsToColUnits(widest + 12);
    // The column only grows here and is never narrowed, so a width that already has room for the
    // widest key is kept. The 12 pixels added above are the margin around the text.
    if (SS->ColWidth(1) < need) SS->setColWidth(1, need);
}

void KNTQ0510::sbForm_FieldInit()
{
    Chk_lang_Click();
    mMode = QStringLiteral("추가");
}

// Rewrites every caption that depends on the language and refills the groupings. Clearing CBO_OPT
// loses the choice made in it, so after a change of language the grouping has to be chosen again;
// the listed rows stay as they are.
void KNTQ0510::Chk_lang_Click()
{
    const bool vn = Chk_lang->Value() == 1;
    const auto pick = [vn](const Pair& p) { return tr8(vn ? p.vietnamese : p.korean); };
    CBO_OPT->Clear();
    fpSpread& ss = *SS;
    ss.SetText(7, 0, vn ? QStringLiteral("so luong vai kiem") : QStringLiteral("검단량"));
    ss.SetText(8, 0, vn ? QStringLiteral("Hang loi(Kg)") : QStringLiteral("불량(Kg)"));
    ss.SetText(10, 0, vn ? QStringLiteral("Hang loi (Kg)") : QStringLiteral("불 량 (Kg)"));
    ss.SetText(26, 0, vn ? QStringLiteral("Chinh pham (EA)") : QStringLiteral("정 단 (EA)"));
    // Column 10 takes kCauses[0] and column 35 takes kCauses[25]. The first 16 entries, up to
    // column 25, lie under the kilogram heading and the last 10 under the piece heading, which is
    // why some names occur twice.
    for (int c = 10; c <= 35; ++c) ss.SetText(c, ss::SpreadHeader + 1, pick(kCauses[c - 10]));
    for (const Pair& g : kGroupings) CBO_OPT->AddItem(pick(g));
    for (int n = 1; n <= 11; ++n) lTitles[n]->setCaption(pick(kLabels[n - 1]));
    for (int n : {5, 11}) {
        QFont f = lTitles[n]->font();
        f.setPointSizeF(vn ? 7.8 : 9);
        lTitles[n]->setFont(f);
    }
    CBO_OPT->setListIndex(-1);
}

// Each statement puts an empty row first, so that a condition can be taken back to "no choice". It
// sorts ahead of the real codes because an empty string comes before them.
void KNTQ0510::sbForm_ComboInit()
{
    sbCombo_FillPair(*cboIPT, *cboIPT1,
                     QStringLiteral("SELECT '' AS IPT_CODE, '' AS IPT_NAME UNION ALL SELECT RTRIM(IPT_CODE), RTRIM(IPT_NAME) FROM MK_INSPECT "
                                    "WHERE IPT_CODE <= '04' ORDER BY 1"));
    if (cboIPT->ListCount() > 0) cboIPT->setListIndex(0);
    // No factory is filled in at this point, so this asks for machines of an empty factory code;
    // the real list comes when a machine box gets the focus.
    sbMachCombo_Fill();
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT '' AS FT_CODE, '' AS FT_NAME UNION ALL SELECT RTRIM(FT_CODE), RTRIM(FT_NAME) FROM MK_FACTORY ORDER BY 1"));
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, 0 AS SORT_SEQ UNION ALL "
                                    "SELECT RTRIM(TG_CODE), RTRIM(TG_NAME), SORT_SEQ FROM MK_TEXTILE_GROUP ORDER BY 3, 1"));
}

// The union is wrapped as M because the ORDER BY of a UNION may name only its result columns,
// while the machine order is built from expressions. BLANK_ROW, 0 for the empty row and 1 for
// machines, keeps the empty row on top whatever that order is.
void KNTQ0510::sbMachCombo_Fill()
{
    // The blank row first, then the machines in the order every list of machines has.
    sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME,
                     QStringLiteral("SELECT M.MACH_CODE, M.MACH_NAME FROM (SELECT '' AS MACH_CODE, '' AS MACH_NAME, 0 AS BLANK_ROW "
                                    "UNION ALL SELECT RTRIM(MACH_CODE), RTRIM(MACH_NAME), 1 FROM MK_MACHINE WHERE FT_CODE = ")
                         + fnSqlStr(CBOFT_CODE->Text().trimmed()) + QStringLiteral(" AND USE_YN = 'Y') M ORDER BY M.BLANK_ROW, ")
                         + fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("M.MACH_CODE")));
}

// Gives the grid the wanted number of rows plus one, the total. With empty set, the old rows are
// dropped first; the query passes false, because its rows are already in the grid and must
// survive.
void KNTQ0510::sbSS_Blank(int rows, bool empty)
{
    fpSpread& ss = *SS;
    if (empty) ss.setMaxRows(0);
    ss.setMaxRows(rows + 1);
    const int total = rows + 1;
    // The total row holds texts of its own (".00"), not numbers of the columns' types.
    ss.Col = 1;
    ss.Col2 = kCols;
    ss.Row = total;
    ss.Row2 = total;
    ss.BlockMode = true;
    ss.setCellType(ss::CellTypeStaticText);
    ss.setTypeHAlign(ss::HAlignRight);
    ss.BlockMode = false;
    ss.SetText(1, total, kTotalCaption);
    sbSSCellColor(ss, -1, total, 235, 235, 210);
}

// Holds because sbSS_Blank makes the total the last row each time it sizes the grid. Rows appended
// by other means would break it.
int KNTQ0510::fnTotalRow() const { return SS->MaxRows(); }

void KNTQ0510::Data_Insert()
{
    sbForm_FieldInit();
    // With no filled rows a click on a heading sorts nothing and a total would add nothing.
    mRows = 0;
    sbSS_Blank(kMinRows);
    // Resetting CBO_OPT to -1 does not touch the heading, so the name of the last grouping is
    // replaced here.
    SS->SetText(1, 0, QStringLiteral("일  자"));
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    DATCheck_Date->setText(today);
    DATCheck_Date1->setText(today);
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TxtChecker, TxtEmp_KName, TXTMANAGER, TXTWORK_NAME})
        box->setText({});
    for (ComboBox* c : {cboIPT, cboIPT1, CBOFT_CODE, CBOFT_NAME, CBOMACH_CODE, CBOMACH_NAME, cboTG_Gubun, cboTG_Gubun1, CBO_OPT})
        c->setListIndex(-1);
    Chk_lang->setValue(gsWorkGubn == QLatin1String("1") ? 1 : 0);
}

// ---- query ----

QString KNTQ0510::fnScope() const
{
    if (OPTR->Value()) return QStringLiteral("1");
    if (OPTS->Value()) return QStringLiteral("2");
    return {};
}

// Serves the checker's shift and the production shift alike, given the array of the trio: "D" for
// day, "N" for night, empty for all.
QString KNTQ0510::fnShift(OptionButton* const* options) const
{
    if (options[0]->Value()) return QStringLiteral("D");
    if (options[1]->Value()) return QStringLiteral("N");
    return {};
}

// The argument is not used, so every navigation letter runs the same full query. Only the first
// date is checked here, and the result is 0 in every case, so it tells the caller nothing about
// success.
int KNTQ0510::fnDataQuery(const QString&)
{
    if (DATCheck_Date->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("검단일이 제대로 입력되지 않았습니다.."),
                                            platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("검사일자 불명확"));
        DATCheck_Date->setFocus();
        return 0;
    }
    // While this is set, the lookups that find nothing still empty their box but do not pull the
    // focus back, so no box takes the focus in the middle of a query.
    gbQueryBusy = true;
    fnTrapped([&] { sbCheck_SumQuery(); });
    gbQueryBusy = false;
    return 0;
}

void KNTQ0510::sbCheck_SumQuery()
{
    fpSpread& ss = *SS;
    fabric::DefectSumConditions c;
    c.from = DATCheck_Date->Text();
    c.to = DATCheck_Date1->Text();
    c.scope = fnScope();
    c.customer = TxtCust_CODE->Text();
    c.poNo = TXTPO_NO->Text();
    c.tgCode = cboTG_Gubun->Text();
    c.ftCode = CBOFT_CODE->Text();
    c.machCode = CBOMACH_CODE->Text();
    c.manager = TXTMANAGER->Text();
    c.iptCode = cboIPT->Text();
    c.checker = TxtChecker->Text();
    // -1 when no grouping is chosen, otherwise the position in kGroupings.
    c.grouping = CBO_OPT->ListIndex();
    c.badOnly = chkBAD->Value() == 1;
    c.checkerShift = fnShift(OP_C);
    c.rollShift = fnShift(OP_M);
    std::vector<db::Value> params;
    const QString sql = fabric::fnDefectSumSql(c, mDbMain->connection()->isServer(), &params);
    bool opened = false;
    {
        // The settings object lives exactly as long as this block: it is in force while the result
        // is opened and is destroyed before the first row is read. Without the inner braces it
        // would last until the end of the method.
        const fabric::DefectSumReadSettings settings(*mDbMain->connection(), c);
        opened = mDbMain->OpenResult(sql, params);
    }
    if (!opened) {
        // The rows last listed stay under the reason, as every screen leaves what it listed.
        sbErrorBox(mDbMain->ErrorText());
        mDbMain->MClose();
        return;
    }
    ss.setReDraw(false);
    ss.setMaxRows(0);
    // The bulk fill: a year by roll is a million rows. The widest key is judged by its letters (a
    // Hangul syllable as wide as two Latin letters), not measured row by row.
    mWidestKey.clear();
    int widest = 0;
    // The callback fills one row per call and ends the fill by returning false at the end of the
    // result. The return value becomes mRows, which the total and the sorting rely on.
    mRows = ss.FillRows(1, mDbMain->RecordCount(), [&](std::vector<QString>& fields) {
        if (mDbMain->EOF()) return false;
        fields.assign(kCols, QString());
        for (int col = 1; col <= kCols; ++col) {
            // Result fields count from 0, grid columns from 1. Columns 1 to 5 and 36 are text and
            // pass as they come; a zero shows as "0" in columns 6 and 7 and as an empty cell from
            // 8 on.
            const QString v = mDbMain->GData(col - 1).trimmed();
            fields[std::size_t(col - 1)] = col <= 5 || col == 36 ? v : cellText(v, col >= 8);
        }
        int look = 0;
        // A date such as 2024/01/05 counts 10 and a name of six Hangul syllables 12, so the name
        // is kept as the widest key and is the only one measured later with the real font.
        for (const QChar ch : fields[0]) look += ch.unicode() >= 0x1100 ? 2 : 1;
        if (look > widest) {
            widest = look;
            mWidestKey = fields[0];
        }
        mDbMain->MoveNext();
        return true;
    });
    // The grid is padded to at least kMinRows, and the total row goes beneath. This has to come
    // before sbSS_SumTotal, which finds the total as the last row.
    sbSS_Blank(std::max(mRows, kMinRows), false);
    mDbMain->MClose();
    ss.setReDraw(true);
    sbSS_FitKeyColumn();
    mMode = QStringLiteral("조회");
    sbSS_SumTotal();
}

// Adds up what the cells show, so it must run after the fill. Empty cells, which stand for zeros,
// leave a sum unchanged.
void KNTQ0510::sbSS_SumTotal()
{
    fpSpread& ss = *SS;
    const int total = fnTotalRow();
    double sums[kCols + 1] = {};
    for (int c = 6; c <= 35; ++c) {
        // The blank rows under the groups add nothing.
        for (int r = 1; r < total && r <= mRows; ++r) sums[c] += fnNumberValue(ss.GetText(c, r).trimmed());
        ss.SetText(c, total, fnFormatPattern(sums[c], QStringLiteral("#,###.00")));
    }
    // The rate is worked out from the summed weights, replacing the added rates the loop wrote.
    // Groups of 100 kg with 1 kg and 900 kg with 45 kg defective give 46 / 1000 = 4.60, where
    // adding their rates would give 6.00. The test avoids a division by zero.
    if (sums[7] > 0) ss.SetText(9, total, fnFormatPattern(sums[8] / sums[7] * 100.0, QStringLiteral("#,###.00")));
}

void KNTQ0510::SS_Click(int col, int row)
{
    // Only headings sort: row 0 is the first heading row and numbers below -1 address the others.
    // Clicks on data rows are ignored.
    if (!(row == 0 || row < -1) || col < 1) return;
    // One flag serves all columns, so the direction alternates from click to click even when
    // another column is clicked.
    mSortOrder = 1 - mSortOrder;
    if (mRows < 2) return;
    // The range ends at mRows, so the blank rows and the total keep their place at the bottom.
    SS->Sort(0, 1, SS->MaxCols(), mRows, ss::SortByRow, {col},
             {mSortOrder == 1 ? ss::SortOrderDescending : ss::SortOrderAscending});
}

// ---- print ----

void KNTQ0510::Data_Print() { fnReport_Preview(fnReportRequest()); }

// The report receives the conditions, not the listed rows, so it follows the boxes as they stand
// when printing, even if they were changed after the last query. Formulas carry texts for the
// heading; parameters go by position, in the order the conditions are set in sbCheck_SumQuery, so
// none may be left out or moved.
ReportRequest KNTQ0510::fnReportRequest() const
{
    const QString from = DATCheck_Date->Text().trimmed(), to = DATCheck_Date1->Text().trimmed();
    ReportRequest request{QStringLiteral("KNTQ0510_NEW")};
    request.formula(QStringLiteral("TODAY"), fabric::fnDefectPeriodText(from, to))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), txtCust_NAME->Text().trimmed())
        .formula(QStringLiteral("STYLE"), TXTSTYLE_NO->Text().trimmed())
        .formula(QStringLiteral("TG_NAME"), cboTG_Gubun1->Text().trimmed())
        .formula(QStringLiteral("FT_NAME"), CBOFT_NAME->Text().trimmed())
        .formula(QStringLiteral("MACH_NAME"), CBOMACH_NAME->Text().trimmed())
        .formula(QStringLiteral("MANAGER_NAME"), TXTWORK_NAME->Text().trimmed())
        .formula(QStringLiteral("IPT_NAME"), cboIPT1->Text().trimmed())
        .formula(QStringLiteral("CHECKER_NAME"), TxtEmp_KName->Text().trimmed())
        .formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + gsSName)
        .parameter(from)
        .parameter(to)
        .parameter(fnScope())
        .parameter(TxtCust_CODE->Text().trimmed())
        .parameter(TXTPO_NO->Text().trimmed())
        .parameter(cboTG_Gubun->Text().trimmed())
        .parameter(CBOFT_CODE->Text().trimmed())
        .parameter(CBOMACH_CODE->Text().trimmed())
        .parameter(TXTMANAGER->Text().trimmed())
        .parameter(cboIPT->Text().trimmed())
        .parameter(TxtChecker->Text().trimmed())
        .parameter(QString::number(CBO_OPT->ListIndex()))
        .parameter(chkBAD->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"))
        .parameter(fnShift(OP_C))
        .parameter(fnShift(OP_M));
    return request;
}

// ---- lookups ----

void KNTQ0510::sbCustomer_Find(const QString& like)
{
    QString filter = kSellingCustomers;
    if (!like.isEmpty()) filter += QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), filter,
               QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
               QStringLiteral("E"), QStringLiteral("N"), 0);
}

// Tries the cheapest answer first: an empty name empties the code, a pair that still matches is
// kept, then the name is looked up, and only after a miss does the finder open. If no code
// results, the name is emptied too, so that no name stays without its code.
bool KNTQ0510::sbCustomer_Enter()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    // A customer left as chosen (its own name still shown) stands: looked up by its name, one
    // chosen in the finder among equal names would give way to the first of them.
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                     kSellingCustomers))
        return false;
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kSellingCustomers);
    if (TxtCust_CODE->Text().trimmed().isEmpty()) sbCustomer_Find(name);
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        txtCust_NAME->setText({});
        if (!gbQueryBusy) {
            txtCust_NAME->setFocus();
            return true;
        }
    }
    return false;
}

// Offers only the open styles of the customer whose code is in the hidden box. With no customer
// chosen the condition compares with an empty code.
void KNTQ0510::sbStyle_Find(const QString& like)
{
    QString filter = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
    if (!like.isEmpty()) filter += QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), filter,
               QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true,
               QStringLiteral("N"), QStringLiteral("N"), 0);
}

bool KNTQ0510::sbStyle_Enter()
{
    const QString name = TXTSTYLE_NO->Text().trimmed();
    if (name.isEmpty()) {
        TXTPO_NO->setText({});
        return false;
    }
    // A code already present is kept without asking the database; this relies on every edit of the
    // style having emptied it.
    if (!TXTPO_NO->Text().trimmed().isEmpty()) return false;
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'"));
    if (TXTPO_NO->Text().trimmed().isEmpty()) sbStyle_Find(name);
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        if (!gbQueryBusy) {
            TXTSTYLE_NO->setFocus();
            return true;
        }
    }
    return false;
}

void KNTQ0510::sbFabric_Find(const QString& like)
{
    // A fabric is searched within one customer and one order number, so both codes must have been
    // settled before. sbFabric_Enter builds the same condition for its own lookup, and the two
    // have to agree.
    QString filter = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND po_no = ")
                     + fnSqlStr(TXTPO_NO->Text().trimmed());
    if (!like.isEmpty()) filter += QStringLiteral(" AND WS_NAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("원단명 찾기"), QStringLiteral("MK_WORKSHEET"), QStringLiteral("WS_SERL"), QStringLiteral("WS_NAME"), filter,
               QStringLiteral("A"), TXTWS_SERL, QStringLiteral("원단 코드 "), 0, QStringLiteral("원단명"), 30, txtWS_NAME, true,
               QStringLiteral("E"), QStringLiteral("N"), 0);
}

bool KNTQ0510::sbFabric_Enter()
{
    const QString name = txtWS_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TXTWS_SERL->setText({});
        return false;
    }
    const QString filter = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND po_no = ")
                           + fnSqlStr(TXTPO_NO->Text().trimmed());
    if (fnPairStands(*TXTWS_SERL, *txtWS_NAME, QStringLiteral("MK_WORKSHEET"), QStringLiteral("WS_SERL"), QStringLiteral("WS_NAME"), filter))
        return false;
    fnCodeToName(*TXTWS_SERL, *txtWS_NAME, QStringLiteral("MK_WORKSHEET"), QStringLiteral("WS_SERL"), QStringLiteral("WS_NAME"), 2, filter);
    if (TXTWS_SERL->Text().trimmed().isEmpty()) sbFabric_Find(name);
    if (TXTWS_SERL->Text().trimmed().isEmpty()) {
        txtWS_NAME->setText({});
        if (!gbQueryBusy) {
            txtWS_NAME->setFocus();
            return true;
        }
    }
    return false;
}

void KNTQ0510::sbKnitter_Find(const QString& like)
{
    QString filter = kKnitterFilter;
    if (!like.isEmpty()) filter += QStringLiteral("\n AND EMP_KNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%' ");
    fnCodeFind(QStringLiteral("생산자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"),
               filter, QStringLiteral("A"), TXTMANAGER, QStringLiteral("생산자코드"), 9, QStringLiteral("생산자명"), 27, TXTWORK_NAME, false,
               QStringLiteral("E"), QStringLiteral("N"), 0);
}

// An empty name skips the lookup and opens the finder over all knitters. Unlike the customer and
// style lookups it neither empties a name that was not found nor moves the focus; the caller
// remembers the miss instead.
void KNTQ0510::sbKnitter_Enter()
{
    const QString name = TXTWORK_NAME->Text().trimmed();
    if (!name.isEmpty())
        fnCodeToName(*TXTMANAGER, *TXTWORK_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"), 2,
                     kKnitterFilter);
    if (TXTMANAGER->Text().trimmed().isEmpty()) sbKnitter_Find(name);
}

// Maps the inspection room to the team of its checkers: "01" gives 2051, "02" gives 2053 and "04"
// gives 2057. No room, or one not in the table, gives all four teams. The result starts with
// "and", so it can only follow another condition.
QString KNTQ0510::fnTeamCondition() const
{
    static const char* const teams[] = {"2051", "2053", "2055", "2057"};
    const QString room = cboIPT->Text().trimmed();
    for (int i = 0; i < 4; ++i)
        if (room == QStringLiteral("0%1").arg(i + 1)) return QStringLiteral(" and team_code = '%1'").arg(QLatin1String(teams[i]));
    return QStringLiteral(" and TEAM_CODE IN ('2051', '2053', '2055', '2057')");
}

// Here like is a whole SQL condition, not a bare name as in the other finders, so the caller must
// already have passed the name through fnSqlLikeText. The two callers use this to search in
// different ways.
void KNTQ0510::sbChecker_Find(const QString& like)
{
    const QString filter = like.isEmpty() ? QStringLiteral(" use_ox = '0' ") + fnTeamCondition()
                                          : like + QStringLiteral(" AND  use_ox = '0' ") + fnTeamCondition();
    fnCodeFind(QStringLiteral("담당자 찾기 "), QStringLiteral("tcfuser"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"), filter,
               QStringLiteral("A"), TxtChecker, QStringLiteral("담당자코드"), 9, QStringLiteral("담당자명"), 27, TxtEmp_KName, false,
               QStringLiteral("E"), QStringLiteral("N"), 0);
}

// After Enter the finder lists names containing the text anywhere; an empty name gives '%%' and so
// every checker of the team condition.
void KNTQ0510::sbChecker_Enter()
{
    const QString name = TxtEmp_KName->Text().trimmed();
    if (!name.isEmpty())
        fnCodeToName(*TxtChecker, *TxtEmp_KName, QStringLiteral("tcfuser"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"), 2);
    if (TxtChecker->Text().trimmed().isEmpty())
        sbChecker_Find(QStringLiteral(" EMP_KNAME LIKE '%") + fnSqlLikeText(name) + QStringLiteral("%' "));
}

// Does nothing for an empty name or one that has its code, so simply passing through the box opens
// no finder. Otherwise it looks the name up again and, on a miss, lists only names that begin with
// the text, narrower than after Enter.
void KNTQ0510::sbChecker_LostFocus()
{
    const QString name = TxtEmp_KName->Text().trimmed();
    if (name.isEmpty() || !TxtChecker->Text().trimmed().isEmpty()) return;
    fnCodeToName(*TxtChecker, *TxtEmp_KName, QStringLiteral("tcfuser"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"), 2);
    if (TxtChecker->Text().trimmed().isEmpty())
        sbChecker_Find(QStringLiteral(" EMP_KNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%' "));
}
