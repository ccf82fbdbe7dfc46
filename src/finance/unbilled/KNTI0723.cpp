/*
 * Takes in sample invoices of a subcontractor for one customer and saves them as one invoice.
 * Customer and subcontractor have to be chosen before the grid accepts a click or key; a click on
 * a style cell then marks the row as a sample and opens the style finder. Two panels over the grid
 * fill the active row's buyer and fabric structure. The typed lines belong to the customer noted
 * in msLinesCustomer, so choosing another one asks before dropping them. Saving passes the lines
 * to fnSubconInvoiceSave, resets the screen and shows the number given.
 */
#include "finance/unbilled/KNTI0723.h"


#include <QResizeEvent>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

using controls::setTwips;

const QColor kDisplay(255, 255, 191);
// The style text that marks a row as a sample. SS1_Click compares cells with it before opening a
// panel, and the query in sbStylePick spells out the same word, so the two must change together.
const QString kSample = QStringLiteral("샘플");

struct UnbilledHead {
    const char* text;
    double width; // 0: hidden
};
// Positional: entry c - 1 belongs to grid column c. The static_assert in the constructor catches a
// missing entry but not a swapped one.
const UnbilledHead kUnbilledHeads[] = {
    {"신규", 0},    {"STYLE NO", 10}, {"PO_NO", 9},    {"원단명", 20},   {"차수", 0},      {"청구수량", 9},  {"청구금액", 10}, {"부가세", 9},
    {"BUY_CODE", 0}, {"DIV_CODE", 0},  {"바이어", 16},  {"TG_CODE", 0},  {"TF_CODE", 0},  {"TFS_CODE", 0}, {"원단 조직", 16}, {"비  고", 18},
};

void ok(const QString& text, const QString& title) { platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

// One code/name lookup pair of the screen.
struct Pair {
    cText* name;
    cText* code;
    QString table, codeCol, nameCol;
    // A function and not a text, because some conditions depend on codes chosen later: the
    // divisions offered are those of the buyer selected when the lookup runs.
    std::function<QString()> rows; // the condition of the rows offered ("" for all)
};

QString joined(const QString& rows, const QString& more)
{
    // Leaves out the AND when one side is empty, as for the buyers, who have no condition of their
    // own.
    if (rows.isEmpty()) return more;
    if (more.isEmpty()) return rows;
    return rows + QStringLiteral(" AND ") + more;
}

// The finder of a pair over its rows (those whose name begins with `like` when given).
void openFinder(const Pair& p, const QString& title, const QString& codeHead, const QString& nameHead, bool moveOn, const QString& like = {})
{
    const QString where = like.isEmpty() ? p.rows() : joined(p.rows(), p.nameCol + QStringLiteral(" LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'"));
    // The flag goes in inverted: a caller that wants the focus to move on after a choice passes
    // moveOn true, and fnCodeFind gets false.
    fnCodeFind(title, p.table, p.codeCol, p.nameCol, where, QStringLiteral("A"), p.code, codeHead, 9, nameHead, 27, p.name, !moveOn,
               QStringLiteral("E"), QStringLiteral("N"));
}

// Enter in a name box: the exact lookup among the rows offered, then the finder over the names
// beginning with the typed text; no choice empties the name, which keeps the focus.
// True when the name box was emptied for want of a code and given the focus back.
bool nameEnter(const Pair& p, const QString& title, const QString& codeHead, const QString& nameHead, bool moveOn, bool evenEmpty, bool fallback)
{
    const QString name = p.name->Text().trimmed();
    // With evenEmpty an Enter in an empty box goes on to the finder over all rows offered;
    // otherwise it ends here.
    if (name.isEmpty() && !evenEmpty) {
        if (!fallback) p.code->setText({});
        return false;
    }
    if (!name.isEmpty()) fnCodeToName(*p.code, *p.name, p.table, p.codeCol, p.nameCol, 2, p.rows());
    // Without a fallback the exact match is the one attempt, and a name not found stays in its
    // box.
    if (!fallback) return false;
    // A code that is filled by now means the exact match succeeded, so the finder opens only for
    // an empty one.
    if (p.code->Text().trimmed().isEmpty()) openFinder(p, title, codeHead, nameHead, moveOn, name);
    if (!p.code->Text().trimmed().isEmpty()) return false;
    p.name->setText({});
    p.name->setFocus();
    return true;
}

} // namespace

KNTI0723::KNTI0723() : Screen(QStringLiteral("KNTI0723"))
{
    setCaption(QStringLiteral("외주 샘플 청구 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    setStyleSheet(QStringLiteral("KNTI0723 { background: rgb(224, 224, 224); }"));
    controls::resizeTwips(this, 15195, 9165);

    const auto caption = [](QWidget* parent, const QString& text, int left, int top, int width = 1215) {
        auto* l = new lTitle(parent);
        l->setCaption(text);
        setTwips(l, left, top, width, 300);
        return l;
    };
    const auto text = [](QWidget* parent, const char* name, int left, int top, int width, bool finder = false) {
        auto* t = new cText(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setIsdicbtn(finder);
        setTwips(t, left, top, width, 300);
        return t;
    };
    // Boxes for the codes that belong to the visible names; the lines and the save read these, not
    // the names.
    const auto hidden = [](QWidget* parent, const char* name) {
        auto* t = new cText(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setVisible(false);
        return t;
    };

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    setTwips(xPanel1, 90, 120, 15015, 1650);
    caption(xPanel1, QStringLiteral("청구일자"), 150, 390);
    DATMONTH = new dDate(xPanel1);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    setTwips(DATMONTH, 1395, 390, 1440, 300);
    caption(xPanel1, QStringLiteral("외주처명"), 3150, 390);
    TXTSUB_NAME = text(xPanel1, "TXTSUB_NAME", 4395, 390, 2400, true);
    TXTSUB_CODE = hidden(xPanel1, "TXTSUB_CODE");
    caption(xPanel1, QStringLiteral("거래처명"), 7110, 390);
    txtCust_NAME = text(xPanel1, "txtCust_NAME", 8355, 390, 2400, true);
    TxtCust_CODE = hidden(xPanel1, "TxtCust_CODE");
    caption(xPanel1, QStringLiteral("송장번호"), 150, 780);
    TXTPAPER_NO = text(xPanel1, "TXTPAPER_NO", 1395, 780, 1800);
    caption(xPanel1, QStringLiteral("비      고"), 150, 1170);
    TXTNOTE = text(xPanel1, "TXTNOTE", 1395, 1170, 9345);

    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    setTwips(xPanel3, 90, 1830, 15015, 7245);
    auto* label2 = new Label(xPanel3);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setCaption(QStringLiteral("1.샘플 청구"));
    setTwips(label2, 120, 180, 2400, 300);
    SS1 = new fpSpread(xPanel3);
    SS1->setObjectName(QStringLiteral("SS1"));
    setTwips(SS1, 120, 540, 14775, 6210);
    caption(xPanel3, QStringLiteral("청구금액 계"), 11970, 6795);
    TXTASK_MONEY = text(xPanel3, "TXTASK_MONEY", 13560, 6795, 1335);
    TXTASK_MONEY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TXTASK_MONEY->setReadOnly(true);

    // This panel and PNL_WS lie over the grid and are hidden through sbForm_Default when the form
    // loads. Both are raised when opened.
    PNL_BUYER = new xPanel(this);
    PNL_BUYER->setObjectName(QStringLiteral("PNL_BUYER"));
    setTwips(PNL_BUYER, 5340, 3270, 4065, 2085);
    caption(PNL_BUYER, QStringLiteral("바  이  어"), 120, 240);
    TXTBUY_NAME = text(PNL_BUYER, "TXTBUY_NAME", 1380, 240, 2520, true);
    TXTBUY_CODE = hidden(PNL_BUYER, "TXTBUY_CODE");
    caption(PNL_BUYER, QStringLiteral("DIVISION"), 120, 690);
    TXTDIV_CODE = text(PNL_BUYER, "TXTDIV_CODE", 1380, 690, 1005, true);
    TXTDIV_NAME = text(PNL_BUYER, "TXTDIV_NAME", 2430, 690, 1470);
    btnFIND_BUYER = new btnButton(PNL_BUYER);
    btnFIND_BUYER->setObjectName(QStringLiteral("btnFIND_BUYER"));
    btnFIND_BUYER->setCaption(QStringLiteral("확인"));
    setTwips(btnFIND_BUYER, 2880, 1350, 1020, 450);

    PNL_WS = new xPanel(this);
    PNL_WS->setObjectName(QStringLiteral("PNL_WS"));
    setTwips(PNL_WS, 5220, 3120, 4185, 2325);
    caption(PNL_WS, QStringLiteral("원단분류"), 120, 240);
    cboTG_Gubun1 = new ComboBox(PNL_WS);
    cboTG_Gubun1->setObjectName(QStringLiteral("cboTG_Gubun1"));
    setTwips(cboTG_Gubun1, 1380, 240, 2640, 300);
    // Holds the group codes while cboTG_Gubun1 shows the names. The two lists have the same order,
    // and the Click handlers below keep them on the same index.
    cboTG_Gubun = new ComboBox(PNL_WS);
    cboTG_Gubun->setObjectName(QStringLiteral("cboTG_Gubun"));
    cboTG_Gubun->setVisible(false);
    caption(PNL_WS, QStringLiteral("중  분  류"), 120, 690);
    TXTTF_NAME = text(PNL_WS, "TXTTF_NAME", 1380, 690, 2640, true);
    TXTTF_CODE = hidden(PNL_WS, "TXTTF_CODE");
    caption(PNL_WS, QStringLiteral("소  분  류"), 120, 1140);
    TXTTFS_NAME = text(PNL_WS, "TXTTFS_NAME", 1380, 1140, 2640, true);
    TXTTFS_CODE = hidden(PNL_WS, "TXTTFS_CODE");
    btnFIND_WS = new btnButton(PNL_WS);
    btnFIND_WS->setObjectName(QStringLiteral("btnFIND_WS"));
    btnFIND_WS->setCaption(QStringLiteral("확인"));
    setTwips(btnFIND_WS, 3000, 1650, 1020, 450);

    // the grid
    SS1->setMaxCols(kCols);
    SS1->setColHeaderRows(1);
    static_assert(std::size(kUnbilledHeads) == kCols);
    for (int c = 1; c <= kCols; ++c) {
        SS1->SetText(c, 0, QString::fromUtf8(kUnbilledHeads[c - 1].text));
        if (kUnbilledHeads[c - 1].width > 0) SS1->setColWidth(c, kUnbilledHeads[c - 1].width);
        sbSSColHidden(*SS1, c, kUnbilledHeads[c - 1].width == 0);
        if (c == kNew) sbSSCellCheckType(*SS1, c);
        if (c == kKg || c == kAmount || c == kTax) sbSSCellFloatType(*SS1, c, {}, 8, 2);
        // The style takes up to 20 characters, the note up to 100.
        if (c == kStyleNo || c == kNote) sbSSCellEditType(*SS1, c, c == kNote ? 100 : 20);
        if (c == kPoNo || c == kWsName || c == kStep || c == kBuyer || c == kStructure) {
            // display only (원단명 until a style is picked into the row), in this screen's own colour
            sbSSColLock(*SS1, c);
            sbSSColLock(*SS1, c, kDisplay);
        }
    }
    SS1->Click = [this](int col, int row) { SS1_Click(col, row); };
    SS1->KeyDown = [this](int& key, int shift) { SS1_KeyDown(key, shift); };
    // The total is summed anew on key up, on leaving a cell, on a change and on leaving the grid.
    // As it is computed from the cells each time, overlapping events cannot add an amount twice.
    SS1->KeyUp = [this](int&, int) { sbAskMoney_Sum(); };
    SS1->LeaveCell = [this](int, int, int, int, bool&) { sbAskMoney_Sum(); };
    // a row the user typed into carries "I", so that New or closing asks before dropping it
    SS1->Change = [this](int, int row) {
        if (row >= 1) SS1->SetText(0, row, QStringLiteral("I"));
        sbAskMoney_Sum();
    };
    SS1->LostFocus = [this] { sbAskMoney_Sum(); };

    // the lookup pairs
    const Pair customer{txtCust_NAME, TxtCust_CODE, "TSL15", "CODE", "SNAME", [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); }};
    // Customers and subcontractors share one table and differ in the flag their condition tests.
    const Pair subcon{TXTSUB_NAME, TXTSUB_CODE, "TSL15", "CODE", "SNAME", [] { return QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'"); }};
    const Pair buyer{TXTBUY_NAME, TXTBUY_CODE, "MK_BUYER", "BUY_CODE", "BUY_NAME", [] { return QString(); }};
    // Offers the divisions of the chosen buyer; as the condition is built at lookup time, it
    // follows a change of buyer.
    const Pair division{TXTDIV_NAME, TXTDIV_CODE, "MK_DIVISION", "DIV_CODE", "DIVISION",
                        [this] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(TXTBUY_CODE->Text().trimmed()); }};
    const Pair middle{TXTTF_NAME, TXTTF_CODE, "MK_FORMATION", "TF_CODE", "TF_NAME",
                      [this] { return QStringLiteral("TG_CODE = ") + fnSqlStr(groupCode()); }};
    // Needs both the group and the middle class, since the condition combines the two codes.
    const Pair sub{TXTTFS_NAME, TXTTFS_CODE, "MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME", [this] {
                       return QStringLiteral("TG_CODE = ") + fnSqlStr(groupCode()) + QStringLiteral(" AND TF_CODE = ")
                           + fnSqlStr(TXTTF_CODE->Text().trimmed());
                   }};
    // `onEnter` is true when it gave the emptied box the focus back: the Enter is answered there.
    // `onLeave`: leaving the box with a name and no code looks it up as Enter does (the name's edit
    // emptied the code the lines and the save read); once at a time, as its finder takes the focus.
    const auto wire = [](const Pair& p, bool clearOnKey, std::function<void()> onF9, std::function<bool()> onEnter,
                         std::function<void()> onFind, bool onLeave = false) {
        sbNameEmptiesCode(p.name, p.code);
        // The handlers keep copies of the pair and the functions, because the originals are locals
        // of this constructor and are gone when a key arrives.
        p.name->KeyDown = [p, clearOnKey, onF9, onEnter](int& key, int) {
            // Comes before F9 and Enter are handled, so that a former code cannot pass for the
            // result of the new lookup in nameEnter.
            if (clearOnKey) p.code->setText({});
            if (key == vbKeyF9 && onF9) onF9();
            if (key == vbKeyReturn && onEnter && onEnter()) key = 0;
        };
        if (onFind) p.name->FindRequest = onFind;
        if (onLeave) sbLeaveLooksUpAsEnter(p.name, p.code, [onEnter] { onEnter(); });
    };
    // F9, Enter and the finder button all end in sbCustomerChosen, which protects lines typed for
    // another customer. A new way of choosing the customer has to call it too.
    wire(
        customer, false,
        [this, customer] {
            openFinder(customer, "거래처 찾기 ", "거래처코드", "거래처명", false);
            sbCustomerChosen();
        },
        [this, customer] {
            // The result is kept until sbCustomerChosen has run, because wire uses it to decide
            // whether the Enter is consumed.
            const bool emptied = nameEnter(customer, "거래처 찾기 ", "거래처코드", "거래처명", false, false, true);
            sbCustomerChosen();
            return emptied;
        },
        [this, customer] {
            openFinder(customer, "거래처 찾기 ", "거래처코드", "거래처명", false);
            sbCustomerChosen();
        },
        true);
    // No step follows the choice here: the lines are tied to the customer, not to the
    // subcontractor.
    wire(
        subcon, false, [subcon] { openFinder(subcon, "외주처 찾기 ", "외주처코드", "외주처명", false); },
        [subcon] { return nameEnter(subcon, "외주처 찾기 ", "외주처코드", "외주처명", false, false, true); },
        [subcon] { openFinder(subcon, "외주처 찾기 ", "외주처코드", "외주처명", false); }, true);
    wire(
        buyer, true, [buyer] { openFinder(buyer, "바이어 찾기", "바이어 코드", "바이어명", false); },
        [buyer] { return nameEnter(buyer, "바이어 찾기 ", "바이어 코드", "바이어 명", false, false, true); },
        [buyer] { openFinder(buyer, "바이어 찾기", "바이어 코드", "바이어명", false); });
    // Enter tries the exact name alone. The empty titles are never shown, since nameEnter returns
    // before its finder when fallback is false.
    wire(
        division, false, [division] { openFinder(division, "바이어 팀 찾기 ", "팀 코드", "팀 명", true); },
        [division] { return nameEnter(division, QString(), QString(), QString(), false, false, false); }, {});
    // Enter in the empty box opens the finder as well. After a choice by F9 or Enter the focus
    // moves on, after one by the button it stays.
    wire(
        middle, true, [middle] { openFinder(middle, "중분류 찾기 ", "중분류코드", "중분류 명", true); },
        [middle] { return nameEnter(middle, "중분류 찾기 ", "중분류코드", "중분류 명", true, true, true); },
        [middle] { openFinder(middle, "중분류 찾기", "중분류코드", "중분류 명", false); });
    wire(
        sub, true, [sub] { openFinder(sub, "소분류 찾기 ", "소분류코드", "소분류", true); },
        [sub] { return nameEnter(sub, "소분류 찾기 ", "소분류 코드", "소분류 명", true, true, true); },
        [sub] { openFinder(sub, "소분류 찾기", "소분류코드", "소분류 명", false); });

    cboTG_Gubun1->Click = [this] { cboTG_Gubun->setListIndex(cboTG_Gubun1->ListIndex()); };
    cboTG_Gubun->Click = [this] { cboTG_Gubun1->setListIndex(cboTG_Gubun->ListIndex()); };
    btnFIND_BUYER->Click = [this] { sbBuyerConfirm(); };
    btnFIND_WS->Click = [this] { sbStructureConfirm(); };

    controls::fnTabChain({DATMONTH, TXTSUB_NAME, txtCust_NAME, TXTPAPER_NO, TXTNOTE, SS1});
    // The panels have their own tab sequences, apart from the chain of the main boxes and the
    // grid.
    setTabOrder(TXTBUY_NAME, TXTDIV_CODE);
    setTabOrder(TXTDIV_CODE, TXTDIV_NAME);
    setTabOrder(TXTDIV_NAME, btnFIND_BUYER);
    setTabOrder(cboTG_Gubun1, TXTTF_NAME);
    setTabOrder(TXTTF_NAME, TXTTFS_NAME);
    setTabOrder(TXTTFS_NAME, btnFIND_WS);

    // the style finder: style number and PO_NO into the row
    int n = 0;
    sbDic_AddDef2(styleDic_, QStringLiteral("A.STYLE_NO"), QStringLiteral("C"), QStringLiteral(" STYLE NO"), 30, 0, n, kStyleNo, 1, {}, true);
    sbDic_AddDef2(styleDic_, QStringLiteral("A.PO_NO"), QStringLiteral("C"), QStringLiteral(" PO NO"), 0, 0, n, kPoNo, 0, {}, true);
}

// Read from the hidden code list; the visible list would give the group's name.
QString KNTI0723::groupCode() const { return cboTG_Gubun->currentText().trimmed(); }

void KNTI0723::Form_Load()
{
    NewSession();
    sbSS_ColumnInit();
    sbForm_Default();
    TXTASK_MONEY->setText(QStringLiteral("0"));
}

void KNTI0723::sbSS_ColumnInit()
{
    // Drops the rows with their contents and leaves one blank row to type into.
    SS1->setMaxRows(0);
    SS1->setMaxRows(1);
    sbSSColHidden(*SS1, kNew, true);
    sbSSColHidden(*SS1, kStep, true);
}

// Sets the date to the database's today, refills the fabric groups and closes both panels.
// Customer, subcontractor and note are left alone; sbReset empties those.
void KNTI0723::sbForm_Default()
{
    DATMONTH->setText(data::fnDatabaseTodayText());
    sbTGCombo_Fill();
    sbPanelBuyer_Close();
    sbPanelWS_Close();
}

void KNTI0723::sbTGCombo_Fill()
{
    // One query fills both lists, codes and names, in the same order. Sorting or filtering one of
    // them alone would pair names with wrong codes.
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT RTRIM(TG_CODE), RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE"));
}

void KNTI0723::sbPanelBuyer_Close()
{
    // Closing also empties the boxes, so sbBuyerConfirm has to copy them into the row first.
    PNL_BUYER->setVisible(false);
    for (cText* t : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) t->setText({});
}

void KNTI0723::sbPanelWS_Close()
{
    // Both lists are set to no selection, so groupCode does not return the group of an earlier row
    // the next time the panel opens.
    cboTG_Gubun1->setListIndex(-1);
    cboTG_Gubun->setListIndex(-1);
    for (cText* t : {TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME}) t->setText({});
    PNL_WS->setVisible(false);
}

void KNTI0723::sbAskMoney_Sum()
{
    // Adds amount and VAT of every row: 1000 with 100 and 500 with 50 make 1650. Empty cells and
    // text that is no number count as 0.
    data::Decimal sum;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        for (int c : {int(kAmount), int(kTax)})
            sum += data::Decimal::parse(SS1->GetText(c, r).trimmed().isEmpty() ? QStringLiteral("0") : SS1->GetText(c, r)).value_or(data::Decimal());
    TXTASK_MONEY->setText(sum.text());
}

bool KNTI0723::fnGridGuard()
{
    // The customer comes first, so a user who has chosen neither gets one message at a time.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        ok(QStringLiteral("거래처를 선택하십시오"), QStringLiteral("거래처누락"));
        return false;
    }
    if (TXTSUB_CODE->Text().trimmed().isEmpty()) {
        ok(QStringLiteral("외주처를 선택하십시오"), QStringLiteral("외주처누락"));
        return false;
    }
    return true;
}

bool KNTI0723::fnLinesTyped() const
{
    // The style cell is not among the columns tested, because a mere click on it writes the sample
    // word. Such a row counts as typed once one of these columns is filled.
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        for (int c : {int(kPoNo), int(kWsName), int(kKg), int(kAmount), int(kTax), int(kBuyCode), int(kTgCode), int(kNote)})
            if (!SS1->GetText(c, r).trimmed().isEmpty()) return true;
    return false;
}

void KNTI0723::sbLinesCustomerNote()
{
    // While typed lines have a noted customer, that note stands, whatever the boxes show at the
    // moment. Otherwise the lines about to be typed are noted for the customer now chosen.
    if (fnLinesTyped() && !msLinesCustomer.isEmpty()) return;
    msLinesCustomer = TxtCust_CODE->Text().trimmed();
    msLinesCustomerName = txtCust_NAME->Text();
}

void KNTI0723::sbLinesEmpty()
{
    sbPanelBuyer_Close();
    sbPanelWS_Close();
    sbSS_ColumnInit();
    // Follows the emptying, so that the dropped lines no longer count as unsaved edits.
    SS1->markEditsSaved();
    TXTASK_MONEY->setText(QStringLiteral("0"));
}

void KNTI0723::sbCustomerChosen()
{
    const QString code = TxtCust_CODE->Text().trimmed();
    // Nothing is asked for an emptied code, nor when the customer of the lines is chosen again.
    if (code.isEmpty() || code == msLinesCustomer) return;
    if (!msLinesCustomer.isEmpty() && fnLinesTyped()) {
        // The lines hold the former customer's styles: the boxes name it while the question is
        // open, so that its Yes saves them for it and a Cancel leaves it chosen. A style picked
        // into a line counts as typed, whether or not a figure was typed after it.
        SS1->noteUserEdit();
        // Kept before the boxes are put back to the former customer; together with code it
        // restores the new choice afterwards.
        const QString name = txtCust_NAME->Text();
        TxtCust_CODE->setText(msLinesCustomer);
        txtCust_NAME->setText(msLinesCustomerName);
        // On a cancel the boxes already show the former customer, and its lines are still in the
        // grid.
        if (!fnConfirmUnsavedBesides({txtCust_NAME, TxtCust_CODE})) return;
        sbLinesEmpty();
        // Put back after the question because the boxes name the former customer, or are empty if
        // the answer saved the lines and Data_Save reset the screen.
        TxtCust_CODE->setText(code);
        txtCust_NAME->setText(name);
    }
    msLinesCustomer = code;
    msLinesCustomerName = txtCust_NAME->Text();
}

// The column decides what opens. With lines for customer and subcontractor in order, the style
// cell opens the style finder; on a sample row the PO and buyer cells open the buyer panel and the
// structure cell the fabric panel.
void KNTI0723::SS1_Click(int col, int row)
{
    if (!fnGridGuard()) return;
    sbLinesCustomerNote();
    // Row 0 is the header; a click there changes no line.
    if (row >= 1 && row <= SS1->MaxRows()) {
        if (col == kStyleNo) {
            // Written before the finder opens, so the row is a sample row even if no style is
            // chosen.
            SS1->SetText(kStyleNo, row, kSample);
            sbStylePick(row);
        } else if (SS1->GetText(kStyleNo, row).trimmed() == kSample) {
            if (col == kPoNo || col == kBuyer) {
                PNL_BUYER->setVisible(true);
                PNL_BUYER->raise();
                TXTBUY_NAME->setFocus();
            } else if (col == kStructure) {
                PNL_WS->setVisible(true);
                PNL_WS->raise();
            }
        }
    }
    sbAskMoney_Sum();
}

void KNTI0723::SS1_KeyDown(int& key, int)
{
    // before the customer and the subcontractor the key changes nothing; the guard's box (OK only)
    // opens once the key event is over, as every box asked inside a key does. A modifier alone is
    // no key typed: Shift, Ctrl or Alt on the way to a shortcut (Alt+X) would otherwise raise the
    // box and the shortcut would meet it instead of the screen.
    if (key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu) return;
    if (TxtCust_CODE->Text().trimmed().isEmpty() || TXTSUB_CODE->Text().trimmed().isEmpty()) {
        // The key is dropped before the guard shows its message, so it does not reach the cell.
        key = 0;
        fnGridGuard();
        return;
    }
    sbLinesCustomerNote();
    const int row = SS1->ActiveRow(), col = SS1->ActiveCol();
    if (key == vbKeyReturn && col == kStyleNo && row >= 1) sbStylePick(row);
    // Enter in the note of the last row adds another row, but only when style, PO and fabric name
    // are filled; an incomplete last line therefore gets no blank one after it.
    if (key == vbKeyReturn && col == kNote && row == SS1->MaxRows()) {
        bool complete = true;
        for (int c : {int(kStyleNo), int(kPoNo), int(kWsName)}) complete = complete && !SS1->GetText(c, row).trimmed().isEmpty();
        if (complete) SS1->setMaxRows(row + 1);
    }
    sbAskMoney_Sum();
}

void KNTI0723::sbStylePick(int row)
{
    // Offers the chosen customer's sample styles that are not marked as over.
    const QString where = QStringLiteral(" FROM MK_JSTYLE A WHERE A.COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
        + QStringLiteral(" AND A.STYLE_NO = '샘플' AND A.IS_OVER = 'N'");
    fnCodeFindMulti_Dic(styleDic_, *SS1, QStringLiteral("자료찾기"), QStringLiteral("MK_JSTYLE"), where, QStringLiteral("A"), row, 0, true,
                        QStringLiteral("E"), 0);
    // Restores the sample word whatever the finder wrote into the style cell, since SS1_Click
    // recognises the row by it.
    SS1->SetText(kStyleNo, row, kSample);
    // Runs after every pick, so picking again in a filled row empties its fabric name, buyer and
    // structure. PO cell, quantity, amount, VAT and note are not emptied by it.
    sbRowEntryOpen(row);
}

void KNTI0723::sbRowEntryOpen(int row)
{
    // The constructor locks these two columns as a whole; here the cells of this one row are
    // opened for typing and turned white to show it.
    for (int c : {int(kWsName), int(kStep)}) {
        SS1->Col = c;
        SS1->Row = row;
        SS1->setCellType(ss::CellTypeEdit);
        SS1->setLock(false);
        sbSSCellColor(*SS1, c, row, 255, 255, 255);
    }
    // Names and codes are emptied together, so that no code of the former pick is saved under a
    // blank name.
    for (int c : {int(kWsName), int(kStep), int(kBuyCode), int(kDivCode), int(kBuyer), int(kTgCode), int(kTfCode), int(kTfsCode), int(kStructure)})
        SS1->SetText(c, row, QString());
}

void KNTI0723::sbBuyerConfirm()
{
    // Tests the codes, not the names: text that was never looked up does not pass. The panel stays
    // open after the message.
    if (TXTBUY_CODE->Text().trimmed().isEmpty()) return ok(QStringLiteral("바이어를 선택하십시오"), QStringLiteral("바이어 누락"));
    if (TXTDIV_CODE->Text().trimmed().isEmpty()) return ok(QStringLiteral("DIVISION을 선택하십시오"), QStringLiteral("DIVISION 누락"));
    const QString name = TXTBUY_NAME->Text().trimmed(), division = TXTDIV_NAME->Text().trimmed();
    // The row that is active at the confirmation gets the values; the panel itself does not
    // remember which row opened it.
    const int row = SS1->ActiveRow();
    if (row >= 1) {
        SS1->SetText(kBuyCode, row, TXTBUY_CODE->Text().trimmed());
        SS1->SetText(kDivCode, row, TXTDIV_CODE->Text().trimmed());
        // Buyer ABC with division KIDS shows as ABC(KIDS); with an empty division name the buyer
        // stands alone.
        SS1->SetText(kBuyer, row, division.isEmpty() ? name : name + QStringLiteral("(") + division + QStringLiteral(")"));
    }
    sbPanelBuyer_Close();
}

void KNTI0723::sbStructureConfirm()
{
    // Checked from the widest class to the narrowest, the order in which they have to be chosen,
    // as each one limits the next.
    if (groupCode().isEmpty()) return ok(QStringLiteral("원단분류를 선택하십시오"), QStringLiteral("원단분류 누락"));
    if (TXTTF_CODE->Text().trimmed().isEmpty()) return ok(QStringLiteral("중분류를 선택하십시오"), QStringLiteral("중분류 누락"));
    if (TXTTFS_CODE->Text().trimmed().isEmpty()) return ok(QStringLiteral("소분류를 선택하십시오"), QStringLiteral("소분류 누락"));
    const QString sub = TXTTFS_NAME->Text().trimmed(), middle = TXTTF_NAME->Text().trimmed();
    const int row = SS1->ActiveRow();
    if (row >= 1) {
        SS1->SetText(kTgCode, row, groupCode());
        SS1->SetText(kTfCode, row, TXTTF_CODE->Text().trimmed());
        SS1->SetText(kTfsCode, row, TXTTFS_CODE->Text().trimmed());
        // The small class comes before the middle one: RIB and KNIT show as RIB KNIT. This text is
        // for display; the three codes above are what fnLines passes on.
        SS1->SetText(kStructure, row, sub.isEmpty() ? middle : sub + QLatin1Char(' ') + middle);
    }
    sbPanelWS_Close();
}

void KNTI0723::Data_Query()
{
    if (DATMONTH->Text().trimmed().isEmpty()) return ok(QStringLiteral("조회일자를 입력하여 주십시오."), QStringLiteral("조회일자 누락"));
    if (TxtCust_CODE->Text().trimmed().isEmpty()) ok(QStringLiteral("거래처를 입력하여 주십시오."), QStringLiteral("거래처 누락"));
}

void KNTI0723::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbReset();
    // Emptied here and not in sbReset, because Data_Save uses sbReset too and then shows the new
    // number in this box.
    TXTPAPER_NO->setText({});
}

void KNTI0723::sbReset()
{
    SS1->setMaxRows(0);
    SS1->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
    sbPanelBuyer_Close();
    sbPanelWS_Close();
    sbSS_ColumnInit();
    TXTASK_MONEY->setText(QStringLiteral("0"));
    for (cText* t : {TxtCust_CODE, txtCust_NAME, TXTSUB_CODE, TXTSUB_NAME, TXTNOTE}) t->setText({});
    txtCust_NAME->setEnabled(true);
    // Without a noted customer the next choice is accepted without a question.
    msLinesCustomer.clear();
    msLinesCustomerName.clear();
    // Stands last, after the boxes and the grid have been rewritten.
    sbMarkSaved();
}

std::vector<finance::SubconInvoiceLine> KNTI0723::fnLines() const
{
    std::vector<finance::SubconInvoiceLine> out;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS1->GetText(c, r).trimmed(); };
        // The values are positional and must follow the member order of SubconInvoiceLine. Buyer
        // and structure go out as codes, and their display texts are left out. Blank rows are
        // passed on as well; nothing is filtered here.
        out.push_back({t(kPoNo), t(kWsName), t(kKg), t(kAmount), t(kTax), t(kBuyCode), t(kDivCode), t(kTgCode), t(kTfCode), t(kTfsCode),
                       t(kNote)});
    }
    return out;
}

void KNTI0723::Data_Save()
{
    // Brings the displayed total up to date with the cells before the save.
    sbAskMoney_Sum();
    db::DbSession s(gobjConnHolder->Connection());
    const finance::SubconInvoice invoice{DATMONTH->Text(), TxtCust_CODE->Text(), TXTSUB_CODE->Text(), TXTNOTE->Text(), fnLines()};
    const finance::SubconInvoiceOutcome o = finance::fnSubconInvoiceSave(s, invoice, gsUserCode);
    ok(o.text, o.title);
    // Unless the invoice was saved, the screen keeps its boxes and lines, so the user can correct
    // them and save again.
    if (o.kind != finance::SubconInvoiceOutcome::Saved) return;
    sbMarkSaved();
    sbReset();
    // Shows the number on the otherwise reset screen, where it stays until Insert empties it or
    // another save replaces it.
    TXTPAPER_NO->setText(o.paperNo);
}

void KNTI0723::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    const int w = controls::twipsWidth(this), h = controls::twipsHeight(this);
    // Smaller sizes keep the last layout, as the subtractions below could give negative widths and
    // heights.
    if (w < 3000 || h < 3000) return;
    setTwips(xPanel1, 45, 120, w - 90, 1650);
    setTwips(xPanel3, 45, 1830, w - 90, h - 1830 - 90);
    const int panelW = controls::twipsWidth(xPanel3), panelH = controls::twipsHeight(xPanel3);
    setTwips(SS1, 120, 540, panelW - 180, panelH - 990);
    sbSSFitColWidth(*SS1);
    // Places the total 45 twips under the grid: a panel height of 7245 gives a grid of 6255 and a
    // line at 540 + 6255 + 45 = 6840.
    const int below = 540 + panelH - 990 + 45;
    // Finds the total's caption by its type, as no member holds it. It is the one lTitle in this
    // panel; a second one would be moved to the same spot.
    for (QObject* o : xPanel3->children())
        if (auto* l = qobject_cast<lTitle*>(o)) setTwips(l, panelW - 180 - 1335 - 1260, below, 1215, 300);
    setTwips(TXTASK_MONEY, panelW - 60 - 1335, below, 1335, 300);
}
