/*
 * Builds a screen that queries daily production defects: condition boxes on top, a locked grid
 * below, filled from the stored procedure KNTQ0502. Lookup conditions are pairs of a visible name
 * box and a hidden code box, and the procedure receives the codes, so each handler here works to
 * keep the two in step. Keys, find requests and focus changes on a name box lead to sbPair_Find or
 * sbPair_Enter, which both take their tables, filters and captions from pairDef. A query runs from
 * fnDataQuery through fnDataSSQuery, with gbQueryBusy raised meanwhile, and needs the session that
 * Form_Load opens.
 */
#include "fabric/defects/KNTQ0502.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/defects/defect_daily.h"
#include "gridtools/number_text.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

// One grid column: upper is the caption in the first header row, lower the one in the second, and
// an empty caption is not written. The number flag chooses a numeric cell type over a text one.
struct Column {
    const char* upper;
    const char* lower;
    bool number;
    double width;
};
// The order is that of the result columns, since fnDataSSQuery puts cell c into column c + 1.
// sbSS_ColumnInit reads kCols entries, so the table must not be shorter than that. The tenth entry
// holds the caption shared by the last six columns, which is why the five after it have an empty
// upper text.
const Column kColumns[] = {
    {"거래처", "거래처", false, 7.5},
    {"STYLE NO", "STYLE NO", false, 12.33},
    {"생산일자", "", false, 7.75},
    {"조직 및 사종", "", false, 20.75},
    {"콤 보 명", "", false, 17.62},
    {"생산량    (Kg)", "", true, 6.37},
    {"불 량   (Kg)", "", true, 6},
    {"비 율(%)", "", true, 5.62},
    {"진  행  호  기", "", false, 10.83},
    {"사          유", "스판", true, 6.37},
    {"", "침절", true, 6.75},
    {"", "사절", true, 6.25},
    {"", "하네 / 빵구", true, 6.37},
    {"", "정비", true, 6.37},
    {"", "기타", true, 6.25},
};

void okBox(const QString& text) { platform::Dialogs::current().msgBox(text, platform::MB_OK, {}); }

// What each pair looks up and how its finders are captioned (find request or F9; typed search).
struct PairDef {
    // The two boxes belong to the screen and are merely pointed at here.
    cText* code;
    cText* name;
    // The filter is finished SQL text that holds the parent codes as they were when pairDef ran,
    // so a PairDef is built for each use and not kept.
    QString table, codeCol, nameCol, filter;
    QString title, codeCaption, nameCaption;
    QString titleF9, nameCaptionF9;
    QString titleTyped, codeCaptionTyped, nameCaptionTyped;
    int codeWidth, nameWidth;
    QString inputMode;
    bool movesOn; // F9 and typed search move the focus on after a choice
};

// Declared ahead because the handlers set up in the constructor need it, while its body reads
// members of the screen.
PairDef pairDef(KNTQ0502& s, KNTQ0502::Pair pair);

} // namespace

KNTQ0502::KNTQ0502() : Screen(QStringLiteral("KNTQ0502"))
{
    setCaption(QStringLiteral("거래처 일자별 불량 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const auto label = [&](const char* caption, int row, int col) {
        auto* l = new lTitle(top);
        l->setCaption(QString::fromUtf8(caption));
        grid->addWidget(l, row, col);
    };
    // A hidden box gets no width, and the callers below leave it out of the layout; it just
    // carries the code that belongs to the name box beside it.
    const auto text = [&](const char* name, bool visible, int width = 120) {
        auto* box = new cText(top);
        box->setObjectName(QString::fromLatin1(name));
        box->setVisible(visible);
        if (visible) box->setMinimumWidth(width);
        return box;
    };
    const auto combo = [&](const char* name, bool visible) {
        auto* box = new ComboBox(top);
        box->setObjectName(QString::fromLatin1(name));
        box->setVisible(visible);
        if (visible) box->setMinimumWidth(120);
        return box;
    };
    // Created in the order Tab goes round them.
    label("조 회 기 간", 0, 0);
    auto* period = new QHBoxLayout;
    FROMDate = new dDate(top);
    FROMDate->setObjectName(QStringLiteral("FROMDate"));
    auto* tilde = new lTitle(top);
    tilde->setCaption(QStringLiteral("~"));
    TODATE = new dDate(top);
    TODATE->setObjectName(QStringLiteral("TODATE"));
    period->addWidget(FROMDate);
    period->addWidget(tilde);
    period->addWidget(TODATE);
    grid->addLayout(period, 0, 1);
    label("거래처명", 0, 2);
    TxtCust_CODE = text("TxtCust_CODE", false);
    txtCust_NAME = text("txtCust_NAME", true);
    txtCust_NAME->setIsdicbtn(true);
    grid->addWidget(txtCust_NAME, 0, 3);
    label("STYLE NO", 0, 4);
    TXTSTYLE_NO = text("TXTSTYLE_NO", true);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTPO_NO = text("TXTPO_NO", false);
    grid->addWidget(TXTSTYLE_NO, 0, 5);
    label("바이어", 0, 6);
    TXTBUY_CODE = text("TXTBUY_CODE", false);
    TXTBUY_NAME = text("TXTBUY_NAME", true);
    TXTBUY_NAME->setIsdicbtn(true);
    grid->addWidget(TXTBUY_NAME, 0, 7);
    label("DIVISION", 0, 8);
    txtDIV_CODE = text("txtDIV_CODE", false);
    txtDIV_NAME = text("txtDIV_NAME", true);
    txtDIV_NAME->setIsdicbtn(true);
    grid->addWidget(txtDIV_NAME, 0, 9);
    label("원단분류", 1, 0);
    CBOTG_CODE = combo("CBOTG_CODE", false);
    CBOTG_NAME = combo("CBOTG_NAME", true);
    grid->addWidget(CBOTG_NAME, 1, 1);
    label("조직분류", 1, 2);
    TXTTF_CODE = text("TXTTF_CODE", false);
    TXTTF_NAME = text("TXTTF_NAME", true);
    TXTTF_NAME->setIsdicbtn(true);
    grid->addWidget(TXTTF_NAME, 1, 3);
    label("조직소분류", 1, 4);
    TXTTFS_CODE = text("TXTTFS_CODE", false);
    TXTTFS_NAME = text("TXTTFS_NAME", true);
    TXTTFS_NAME->setIsdicbtn(true);
    grid->addWidget(TXTTFS_NAME, 1, 5);
    label("사종 분류", 1, 6);
    TXTYARN_GUBUN = text("TXTYARN_GUBUN", true);
    TXTYARN_GUBUN->setMaxLength(30);
    grid->addWidget(TXTYARN_GUBUN, 1, 7);
    label("침  수", 1, 8);
    txtCHIM_CNT = new cFloat(top);
    txtCHIM_CNT->setObjectName(QStringLiteral("txtCHIM_CNT"));
    // Four digits, no decimals and a range of 0 to 9999 keep the value a whole number, as
    // fnProcedureCall sends it unquoted.
    txtCHIM_CNT->setMaxDigits(4);
    txtCHIM_CNT->setMaskDecimalPlaces(0);
    txtCHIM_CNT->setMinValue(0);
    txtCHIM_CNT->setMaxValue(9999);
    txtCHIM_CNT->setValue(0); // any needle count, as the call sends it; a reset keeps what it holds
    grid->addWidget(txtCHIM_CNT, 1, 9);
    label("영업팀", 2, 0);
    CBOsTEAM_CODE = combo("CBOsTEAM_CODE", false);
    CBOsTEAM_NAME = combo("CBOsTEAM_NAME", true);
    grid->addWidget(CBOsTEAM_NAME, 2, 1);
    auto* scope = new SSPanel(top);
    scope->setObjectName(QStringLiteral("SSPanel3"));
    auto* row = new QHBoxLayout(scope);
    row->setContentsMargins(4, 0, 4, 0);
    const auto option = [&](const char* name, const char* caption) {
        auto* o = new OptionButton(scope);
        o->setObjectName(QString::fromLatin1(name));
        o->setCaption(QString::fromUtf8(caption));
        row->addWidget(o);
        return o;
    };
    OPTSMP = option("OPTSMP", "샘플");
    OPTHAE = option("OPTHAE", "본작업");
    OPTALL = option("OPTALL", "전체");
    grid->addWidget(scope, 2, 2, 1, 2);
    grid->setColumnStretch(10, 1);
    // Until the user chooses otherwise, the query covers 본작업, which fnProcedureCall sends as "1".
    OPTHAE->setValue(true);

    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    resize(1200, 640);

    // The hidden code list and the visible name list were filled together, so equal indexes mean
    // the same fabric group. The comparison ends any echo: when one list has followed the other to
    // index 3, a Click raised by that change finds both at 3 and does nothing.
    CBOTG_CODE->Click = [this] {
        if (CBOTG_NAME->ListIndex() != CBOTG_CODE->ListIndex()) CBOTG_NAME->setListIndex(CBOTG_CODE->ListIndex());
    };
    CBOTG_NAME->Click = [this] {
        if (CBOTG_CODE->ListIndex() != CBOTG_NAME->ListIndex()) CBOTG_CODE->setListIndex(CBOTG_NAME->ListIndex());
    };
    // The team goes one way, from the visible name to the hidden code, which has no handler of its
    // own here.
    CBOsTEAM_NAME->Click = [this] {
        if (CBOsTEAM_CODE->ListIndex() != CBOsTEAM_NAME->ListIndex()) CBOsTEAM_CODE->setListIndex(CBOsTEAM_NAME->ListIndex());
    };

    // Connects a name box that depends on no guard. The boxes must exist before this is called,
    // because pairDef reads them at once to find the code box. The handlers keep the pair and not
    // its PairDef, so each search sees the parent codes of that moment.
    const auto wire = [this](cText* name, Pair pair, bool lostFocusAsEnter) {
        name->FindRequest = [this, pair] { fnTrapped([&] { sbPair_Find(pair, false); }); };
        name->KeyDown = [this, pair](int& key, int) {
            if (key == vbKeyF9) fnTrapped([&] { sbPair_Find(pair, true); });
            // When sbPair_Enter has put the focus back on the box, the key is zeroed so that Enter
            // is not acted on further.
            if (key == vbKeyReturn) fnTrapped([&] { if (sbPair_Enter(pair)) key = 0; });
        };
        if (lostFocusAsEnter) name->LostFocus = [this, pair] { fnTrapped([&] { sbPair_Enter(pair); }); };
        // A name edited names another party or none: F2 from the box must not read the code found before.
        sbNameEmptiesCode(name, pairDef(*this, pair).code);
    };
    wire(TXTBUY_NAME, Pair::Buyer, true);
    wire(txtCust_NAME, Pair::Customer, true);
    wire(txtDIV_NAME, Pair::Division, true);
    // The style as the other pairs: an edit empties its order number at once, a key that changes
    // no text (Shift, an arrow, Enter) leaves it; emptied by such a key, a style chosen among equal
    // numbers would be looked up again by its number, and swapped for the first.
    wire(TXTSTYLE_NO, Pair::Style, true);
    // The structure and sub-structure: every key clears the code and needs the pair above.
    TXTTF_NAME->FindRequest = [this] {
        TXTTF_CODE->setText({});
        if (fnStructureReady()) fnTrapped([&] { sbPair_Find(Pair::Structure, false); });
    };
    // The code is dropped before the guard is asked, so a refused key leaves no old code behind.
    // Without a fabric group the key itself is swallowed too, as the guard has already moved the
    // focus elsewhere.
    TXTTF_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyTab || key == vbKeyShift) return; // leaving is LostFocus's
        TXTTF_CODE->setText({});
        if (!fnStructureReady()) {
            key = 0;
            return;
        }
        if (key == vbKeyF9) fnTrapped([&] { sbPair_Find(Pair::Structure, true); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbPair_Enter(Pair::Structure)) key = 0; });
    };
    // Leaving an empty box asks nothing: the guard would send the focus back to the fabric group
    // on every Tab and the conditions after it could not be reached.
    TXTTF_NAME->LostFocus = [this] {
        // Clearing comes before the test for an empty box, so a structure name that was deleted
        // also loses its code and the query does not go on using it.
        TXTTF_CODE->setText({});
        if (TXTTF_NAME->Text().trimmed().isEmpty()) return;
        if (fnStructureReady()) fnTrapped([&] { sbPair_Enter(Pair::Structure); });
    };
    TXTTFS_NAME->FindRequest = [this] {
        if (fnSubStructureReady()) fnTrapped([&] { sbPair_Find(Pair::SubStructure, false); });
    };
    // Same order as for the structure, one level down: here the guard asks for a structure name
    // instead of a fabric group.
    TXTTFS_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyTab || key == vbKeyShift) return;
        TXTTFS_CODE->setText({});
        if (!fnSubStructureReady()) {
            key = 0;
            return;
        }
        if (key == vbKeyF9) fnTrapped([&] { sbPair_Find(Pair::SubStructure, true); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbPair_Enter(Pair::SubStructure)) key = 0; });
    };
    TXTTFS_NAME->LostFocus = [this] {
        TXTTFS_CODE->setText({});
        if (TXTTFS_NAME->Text().trimmed().isEmpty()) return;
        if (fnSubStructureReady()) fnTrapped([&] { sbPair_Enter(Pair::SubStructure); });
    };
}

namespace {

// Describes one pair for both kinds of search. Four pairs are narrowed by codes chosen elsewhere:
// the division by the buyer, the style by the customer, the structure by the fabric group, and the
// sub-structure by fabric group and structure. Code texts go through fnSqlStr before they join the
// filter; a new filter should do the same.
PairDef pairDef(KNTQ0502& s, KNTQ0502::Pair pair)
{
    const auto code = [](cText* box) { return fnSqlStr(box->Text().trimmed()); };
    switch (pair) {
    case KNTQ0502::Pair::Buyer:
        return {s.TXTBUY_CODE, s.TXTBUY_NAME, "MK_BUYER", "BUY_CODE", "BUY_NAME", {}, "바이어 찾기", "바이어 코드", "바이어명",
                "바이어 찾기", "바이어명", "바이어 찾기 ", "바이어 코드", "바이어 명", 9, 27, "E", false};
    case KNTQ0502::Pair::Customer:
        return {s.TxtCust_CODE, s.txtCust_NAME, "TSL15", "CODE", "SNAME", "SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'", "거래처 찾기 ",
                "거래처코드", "거래처명", "거래처 찾기 ", "거래처명", "거래처 찾기 ", "거래처코드", "거래처명", 9, 27, "E", false};
    case KNTQ0502::Pair::Division:
        return {s.txtDIV_CODE, s.txtDIV_NAME, "MK_DIVISION", "DIV_CODE", "DIVISION", "BUY_CODE = " + code(s.TXTBUY_CODE), "바이어 팀 찾기",
                "팀 코드", "팀 명", "바이어 팀 찾기", "팀 명", "바이어 팀 찾기", "팀 코드", "팀 명", 9, 27, "E", false};
    case KNTQ0502::Pair::Style:
        return {s.TXTPO_NO, s.TXTSTYLE_NO, "MK_JSTYLE", "PO_NO", "STYLE_NO", "COM_CODE = " + code(s.TxtCust_CODE) + " AND IS_OVER = 'N'",
                "STYLE 코드 찾기", "PO코드 ", "STYLE 코드", "STYLE 코드 찾기", "STYLE 코드", "STYLE 코드 찾기", "PO 코드 ", "STYLE 코드", 0, 30,
                "N", false};
    case KNTQ0502::Pair::Structure:
        return {s.TXTTF_CODE, s.TXTTF_NAME, "MK_FORMATION", "TF_CODE", "TF_NAME", "TG_CODE = " + fnSqlStr(s.CBOTG_CODE->Text().trimmed()),
                "중분류 찾기", "중분류 코드", "중분류 명", "중분류 찾기 ", "중분류 명", "중분류 찾기 ", "중분류 코드", "중분류 명", 9, 27, "E", true};
    case KNTQ0502::Pair::SubStructure:
        return {s.TXTTFS_CODE, s.TXTTFS_NAME, "MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME",
                "TG_CODE = " + fnSqlStr(s.CBOTG_CODE->Text().trimmed()) + " AND TF_CODE = " + code(s.TXTTF_CODE), "소분류 찾기", "소분류 코드",
                "소분류 명", "소분류 찾기 ", "소분류", "소분류 찾기 ", "소분류 코드", "소분류 명", 9, 27, "E", true};
    }
    // Reached for a value without a case above; both box pointers are then null, so a new Pair
    // needs its case here before sbPair_Enter can use it.
    return {};
}

} // namespace

// Opens the finder on the pair's standing filter and takes no account of what is typed in the name
// box; sbPair_Enter is the one that searches by typed text. The flag after the name box is false
// just for F9 on a pair with movesOn: F9 on the structure passes false, F9 on the buyer or a plain
// find request passes true.
void KNTQ0502::sbPair_Find(Pair pair, bool f9)
{
    const PairDef d = pairDef(*this, pair);
    fnCodeFind(f9 ? d.titleF9 : d.title, d.table, d.codeCol, d.nameCol, d.filter, QStringLiteral("A"), d.code, d.codeCaption, d.codeWidth,
               f9 ? d.nameCaptionF9 : d.nameCaption, d.nameWidth, d.name, !(f9 && d.movesOn), d.inputMode, QStringLiteral("N"), 0);
}

// Settles the code for the typed name in steps: keep a pair that still matches, look the name up,
// then offer a finder of names beginning with the text. Returns true when nothing came of it and
// the focus was set back on the name box, which tells the KeyDown handlers to swallow Enter.
bool KNTQ0502::sbPair_Enter(Pair pair)
{
    const PairDef d = pairDef(*this, pair);
    const bool structure = pair == Pair::Structure || pair == Pair::SubStructure;
    const QString name = d.name->Text().trimmed();
    // For most pairs an empty name means no condition, so the code goes as well. The structure
    // pairs carry on instead: Enter in their empty box reaches the finder with the pattern '%',
    // which lists what the parent codes allow.
    if (name.isEmpty() && !structure) {
        d.code->setText({});
        return false;
    }
    // A pair left as chosen (its code's own name still shown) stands: looked up by its name, one
    // chosen in the finder among equal names would give way to the first of them.
    if (!name.isEmpty() && fnPairStands(*d.code, *d.name, d.table, d.codeCol, d.nameCol, d.filter)) return false;
    if (!name.isEmpty()) fnCodeToName(*d.code, *d.name, d.table, d.codeCol, d.nameCol, 2, d.filter);
    // An empty code box is the sign that the lookup found nothing. Typing AB as a buyer then gives
    // the filter BUY_NAME LIKE 'AB%'; for a division, the buyer condition and AND come before the
    // LIKE.
    if (d.code->Text().trimmed().isEmpty()) {
        const QString filter = (d.filter.isEmpty() ? QString() : d.filter + QStringLiteral(" AND ")) + d.nameCol + QStringLiteral(" LIKE '")
                               + fnSqlLikeText(name) + QStringLiteral("%'");
        fnCodeFind(d.titleTyped, d.table, d.codeCol, d.nameCol, filter, QStringLiteral("A"), d.code, d.codeCaptionTyped, d.codeWidth,
                   d.nameCaptionTyped, d.nameWidth, d.name, !d.movesOn, d.inputMode, QStringLiteral("N"), 0);
    }
    // Still no code, for instance after the finder was closed without a choice. The name is
    // removed so that the screen does not show a condition the query would not send.
    if (d.code->Text().trimmed().isEmpty()) {
        d.name->setText({});
        // While a query is running the focus is left where it is and the caller is told false.
        if (!gbQueryBusy) {
            d.name->setFocus();
            return true;
        }
    }
    return false;
}

// Guard for the structure box: a fabric group must be chosen, because its code is part of the
// structure's filter. On refusal it informs the user and moves the focus to the group.
bool KNTQ0502::fnStructureReady()
{
    if (!CBOTG_CODE->Text().trimmed().isEmpty()) return true;
    okBox(QStringLiteral("원단 분류를 먼전 선택하세요!"));
    // Emptied before the focus moves, so the LostFocus handler that this sets off finds an empty
    // box and returns without asking a second time.
    TXTTF_NAME->setText({});
    CBOTG_NAME->setFocus();
    return false;
}

// Sends the user one level up, to the structure box, whose own guard covers the fabric group. The
// name is emptied before the focus moves, for the same reason as in fnStructureReady.
bool KNTQ0502::fnSubStructureReady()
{
    if (!TXTTF_NAME->Text().trimmed().isEmpty()) return true;
    okBox(QStringLiteral("조직 분류를 먼전 선택하세요!"));
    TXTTFS_NAME->setText({});
    TXTTF_NAME->setFocus();
    return false;
}

// ---- load and layout ----

void KNTQ0502::Form_Load()
{
    // fnDataSSQuery uses this session without testing it, so it has to be opened before any query.
    mDb = NewSession();
    sbSS_ColumnInit();
    fnTrapped([&] { sbForm_ComboInit(); });
    sbForm_Default();
}

void KNTQ0502::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // The status line is touched only if a main window exists, here and in Data_Exit.
    if (gfrmMain) data::sbStatusLine(fnScreenShownText(Caption()));
}

void KNTQ0502::Data_Exit()
{
    // The text set on activation is wiped before the base class carries out the exit.
    if (gfrmMain) data::sbStatusLine({});
    Screen::Data_Exit();
}

// Lays the two panels out in twips, taking 15 to the pixel for the size hint. With w = 18000, h =
// 9600 and a hint of 80 pixels, the top panel is 1200 high, the lower one starts at 45 + 1200 + 45
// = 1290 and is 8220 high, and the grid in it is 17730 by 7860. The lower limits keep sizes
// positive in a very small window. FROMDate and SS must exist by the first resize, as their
// parents are the panels.
void KNTQ0502::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const int w = controls::pixelsToTwips(width()), h = controls::pixelsToTwips(height());
    QWidget* top = FROMDate->parentWidget();
    const int topHeight = std::max(900, top->sizeHint().height() * 15);
    controls::setTwips(top, 45, 45, w - 90, topHeight);
    const int panelTop = 45 + topHeight + 45;
    controls::setTwips(SS->parentWidget(), 45, panelTop, w - 90, std::max(900, h - panelTop - 90));
    controls::setTwips(SS, 90, 180, std::max(300, w - 90 - 180), std::max(450, h - panelTop - 90 - 360));
}

// Sets up the two header rows, cell types and widths from kColumns, then locks the grid. Grid
// columns count from 1 and the table from 0, hence c - 1.
void KNTQ0502::sbSS_ColumnInit()
{
    fpSpread& ss = *SS;
    ss.setMaxCols(kCols);
    ss.setColHeaderRows(2);
    for (int c = 1; c <= kCols; ++c) {
        const Column& d = kColumns[c - 1];
        if (d.number) sbSSCellFloatType(ss, c, {}, 8, 2);
        else sbSSCellEditType(ss, c, 200);
        ss.setColWidth(c, d.width);
        if (*d.upper) ss.SetText(c, 0, QString::fromUtf8(d.upper));
        if (*d.lower) ss.SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(d.lower));
        // Columns 3 to 9 have a caption in the upper row alone, so that cell is stretched over
        // both header rows.
        if (c >= 3 && c <= 9) ss.AddCellSpan(c, 0, 1, 2);
    }
    // One cell across columns 10 to 15 in the upper row carries the shared caption of the defect
    // causes; their own names stand beneath it.
    ss.AddCellSpan(10, 0, 6, 1);
    // Setting both to -1 addresses the whole sheet, so the lock that follows applies to all cells
    // and not to one.
    ss.Col = -1;
    ss.Row = -1;
    ss.setLock(true);
    sbSSFitColWidthOnResize(ss);
    // Going through zero rows discards what was there and leaves a single blank row, the look of
    // the grid before a query and after an empty one.
    ss.setMaxRows(0);
    ss.setMaxRows(1);
}

// Fills each hidden code list and its visible name list from one statement, which gives them the
// matching indexes the Click handlers rely on. ORDER BY counts columns by position: the groups
// sort by SORT_SEQ and then code, where -1 is meant to bring 전체 to the top, and the teams sort by
// name and then code.
void KNTQ0502::sbForm_ComboInit()
{
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, N'전체' AS TG_NAME, -1 AS SORT_SEQ UNION ALL "
                                    "SELECT RTRIM(TG_CODE), RTRIM(TG_NAME), SORT_SEQ FROM MK_TEXTILE_GROUP ORDER BY 3, 1"));
    sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME,
                     QStringLiteral("SELECT '' AS TEAM_CODE, '' AS TEAM_NAME UNION ALL SELECT TEAM_CODE, TEAM_NAME FROM THU02 "
                                    "WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' ORDER BY 2, 1"));
}

// Sets both dates to today and clears customer and style, hidden codes included, since a code left
// behind would still narrow the next query. The other conditions keep what they hold, so this is
// not a full reset.
void KNTQ0502::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    FROMDate->setText(today);
    TODATE->setText(today);
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) box->setText({});
}

// The insert button stores nothing on this screen; it blanks the grid and restores the default
// conditions for a new query.
void KNTQ0502::Data_Insert()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
}

// ---- query ----

void KNTQ0502::fnDataQuery(const QString&)
{
    // Tells sbPair_Enter not to pull the focus back during the query. Any new way out of this
    // method must lower the flag again, or later failed lookups would stop returning the focus to
    // their box.
    gbQueryBusy = true;
    fnTrapped([&] { fnDataSSQuery(); });
    gbQueryBusy = false;
}

// Builds the call with 13 arguments passed by position, so their order here has to be that of the
// procedure's parameters. Texts are trimmed and turned into SQL literals by fnSqlStr; the needle
// count goes in as a bare number.
QString KNTQ0502::fnProcedureCall() const
{
    const auto q = [](const QString& text) { return fnSqlStr(text.trimmed()); };
    // 전체 sends an empty text, 본작업 sends "1", and 샘플 is what remains and sends "2".
    const QString scope = OPTALL->Value() ? QString() : OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2");
    // The box holds a whole number or nothing; nothing is any needle count.
    const long long needles = fnNearest(txtCHIM_CNT->Value());
    const QStringList values = {q(FROMDate->Text()),     q(TODATE->Text()),        q(TxtCust_CODE->Text()),  q(TXTPO_NO->Text()),
                                q(CBOTG_CODE->Text()),   q(TXTTF_CODE->Text()),    q(TXTTFS_CODE->Text()),   q(TXTYARN_GUBUN->Text()),
                                QString::number(needles), q(scope),                 q(CBOsTEAM_CODE->Text()), q(TXTBUY_CODE->Text()),
                                q(txtDIV_CODE->Text())};
    return QStringLiteral("EXEC KNTQ0502 ") + values.join(QStringLiteral(", "));
}

// Runs the call and rebuilds the grid. It returns false when the call fails, after showing the
// error and with the earlier rows still in place; an empty result counts as success and leaves one
// blank row.
bool KNTQ0502::fnDataSSQuery()
{
    fpSpread& ss = *SS;
    if (!mDb->OpenResult(fnProcedureCall())) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (mDb->EOF()) {
        ss.setMaxRows(0);
        ss.setMaxRows(1);
        mDb->MClose();
        return true;
    }
    std::vector<QStringList> result;
    // The expected row count is reserved up front to spare the vector from regrowing; the loop
    // itself stops at EOF and does not depend on it.
    result.reserve(std::size_t(mDb->RecordCount()));
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList r;
        for (int c = 0; c < kCols; ++c) r << mDb->GData(c);
        result.push_back(std::move(r));
    }
    // The rows have been copied out by now, so the result is closed before the slower work of
    // grouping and drawing begins.
    mDb->MClose();
    // The grid gets more rows than the procedure returned when subtotals and a total are added, so
    // its size is taken from rows and not from result.
    const std::vector<fabric::DailyGridRow> rows = fabric::fnDailyGridRows(result);
    // Drawing is held off while the rows are filled and must be switched on again below; an early
    // return in between would leave the grid frozen.
    ss.setReDraw(false);
    ss.setMaxRows(0);
    ss.setMaxRows(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Grid rows and columns count from 1: rows[0] goes to row 1 and its cells[0] to column 1.
        const int r = int(i) + 1;
        const fabric::DailyGridRow& row = rows[i];
        for (int c = 0; c < kCols; ++c) ss.SetText(c + 1, r, row.cells[c]);
        // Every row, the subtotals and the total too, as high as its tallest text (a name stored on
        // two lines shows both), never lower than the grid's.
        ss.setRowHeight(r, std::max(ss.RowHeight(r), ss.MaxTextRowHeight(r)));
        // Column -1 colours the entire row. Subtotals and the total get different tints, and rows
        // of another kind keep the grid's own colour.
        if (row.kind == fabric::DailyGridRow::Subtotal) sbSSCellColor(ss, -1, r, 235, 210, 235);
        if (row.kind == fabric::DailyGridRow::Total) sbSSCellColor(ss, -1, r, 210, 235, 235);
    }
    ss.setReDraw(true);
    return true;
}
