/*
 * Lists a customer's leftover yarn for one month, writes off the rows the user ticks, and moves
 * kilograms from one style and yarn to another. fnDataSSQuery fills the grid and keeps the month,
 * the customer and the write-offs as they stood, and Data_Save checks the screen against these
 * before it hands the clicked rows to the writer and lists again. The offset panel is a chain of
 * customer, style, worksheet and yarn, each choice narrowing the next, until BTNPROC_Click posts
 * both sides. mTicks holds the tick states and the grid only shows them, so both must change
 * together.
 */
#include "settlement/residual/KNTI0720.h"

#include <cmath>
#include <optional>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/control_events.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/number_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "settlement/residual/residual_writes.h"
#include "gridtools/grid_heads.h"
#include "yarn/name_lookup.h"

namespace {

// The first two colours alternate from one style group to the next in a filled list. kDisplay is
// the resting colour of the locked columns up to the stock, and the group colours are painted over
// it from kBuyer to kStockKg.
const QColor kFirstGroup(255, 255, 128), kSecondGroup(255, 255, 192), kDisplay(255, 255, 191);
// Data_Save compares the returned error with this text for equality, trailing space included, so
// it has to match the writer's message character for character.
const QString kClosed = QStringLiteral("정산 마감된 자료 입니다. ");
const QString kSaveFailed = QStringLiteral(" 저장중 에러가발생하여 실행하지 못했습니다. ");

// The entries stand in the order of enum Col. The static_assert in the constructor checks only
// their number, so two swapped entries would still compile and put heads over the wrong data. The
// entries of width 0 carry the codes that Data_Save reads back from each row.
const gridtools::GridHead kColumns[] = {
    {"COM_CODE", 0}, {"BUYER", 19.75}, {"STYLE NO", 15.61}, {"원사명", 31}, {"재고량", 13},
    {"비  고", 34.75}, {"구분", 3.37}, {"YARN_CODE", 0}, {"PO_NO", 0},
};

// Takes the title before the kind, while msgBox wants the kind before the title; the default kind
// is a plain OK box.
void box(const QString& text, const QString& title, int kind = platform::MB_OK)
{
    platform::Dialogs::current().msgBox(text, kind, title);
}

// Weights are summed as whole ten-thousandths of a kilogram, so adding many rows gathers no
// floating point error; only the finished sum is divided. A sum of 123456 is shown as 12.3456.
QString formatted(long long tenThousandths) { return fnNumberText(double(tenThousandths) / 10000.0, 4); }

} // namespace

KNTI0720::KNTI0720() : Screen(QStringLiteral("KNTI0720"))
{
    setCaption(QStringLiteral("잔사 및 상계처리 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    auto* xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    const auto text = [](QWidget* parent, const char* name, int length = 0) {
        return controls::fnTextBox(parent, QString::fromLatin1(name), length);
    };

    DATMONTH = new dDate(xPanel1);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    DATMONTH->setFixedWidth(110);
    txtCust_NAME = text(xPanel1, "txtCust_NAME");
    TxtCust_CODE = text(xPanel1, "TxtCust_CODE", 4);
    TXTCHARGE_MAN = text(xPanel1, "TXTCHARGE_MAN", 30);
    TXTCHARGE_CODE = text(xPanel1, "TXTCHARGE_CODE", 30);
    TXTBUY_NAME = text(xPanel1, "TXTBUY_NAME");
    TXTBUY_CODE = text(xPanel1, "TXTBUY_CODE", 5);
    txtDIV_NAME = text(xPanel1, "txtDIV_NAME");
    txtDIV_CODE = text(xPanel1, "txtDIV_CODE", 3);
    // The codes sit in real boxes although hidden: the lookups write into them, the queries read
    // them, and the Change handlers of the customer and PO boxes start the clearing and refilling
    // further down.
    for (cText* hidden : {TxtCust_CODE, TXTCHARGE_CODE, TXTBUY_CODE, txtDIV_CODE}) hidden->setVisible(false);
    for (cText* b : {txtCust_NAME, TXTCHARGE_MAN, TXTBUY_NAME, txtDIV_NAME}) b->setIsdicbtn(true);
    CHKING = new CheckBox(xPanel1);
    CHKING->setObjectName(QStringLiteral("CHKING"));
    CHKING->setText(QStringLiteral("완료스타일"));
    btnButton1 = new btnButton(xPanel1);
    btnButton1->setObjectName(QStringLiteral("btnButton1"));
    btnButton1->setText(QStringLiteral("선택해제"));
    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("처리일자"), DATMONTH);
    controls::sbFormRow(form, 0, 1, QStringLiteral("업체명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거래처담당자"), TXTCHARGE_MAN);
    controls::sbFormRow(form, 1, 0, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("DIVISION"), txtDIV_NAME);
    form->addWidget(CHKING, 1, 4);
    form->addWidget(btnButton1, 1, 5);
    // The four can share one cell because none of them is shown.
    for (cText* hidden : {TxtCust_CODE, TXTCHARGE_CODE, TXTBUY_CODE, txtDIV_CODE}) form->addWidget(hidden, 2, 0);

    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    const auto label = [xPanel2](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), xPanel2);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(100);
        return l;
    };
    lblTOT_KG = label("lblTOT_KG", "0.0000");
    lblSEL_CNT = label("lblSEL_CNT", "0");
    lblSEL_TOT = label("lblSEL_TOT", "0.0000");
    auto* residual = new QGridLayout(xPanel2);
    residual->setContentsMargins(6, 6, 6, 6);
    residual->addWidget(new QLabel(QStringLiteral("1. 잔사처리"), xPanel2), 0, 0);
    residual->addWidget(SS, 1, 0, 1, 6);
    residual->addWidget(new QLabel(QStringLiteral("재고량계"), xPanel2), 2, 1);
    residual->addWidget(lblTOT_KG, 2, 2);
    residual->addWidget(new QLabel(QStringLiteral("선택계"), xPanel2), 2, 3);
    residual->addWidget(lblSEL_CNT, 2, 4);
    residual->addWidget(lblSEL_TOT, 2, 5);
    residual->setColumnStretch(0, 1);
    residual->setRowStretch(1, 1);

    // the offset panel: the return side gives up the kilograms, the receipt side takes them
    const auto side = [&](const char* caption, const QColor& colour, cText*& styleNo, cText*& po, ComboBox*& wsName,
                          ComboBox*& wsSerl, ComboBox*& yarnName, ComboBox*& yarnCode, int n) {
        // The pointer parameters are references, so one call builds the frame and also fills the
        // class members. n counts from 1 in the member names while CBOWS_SERL counts from 0: n = 2
        // names the combos CBOWS_NAME2 and CBOWS_SERL_1.
        auto* f = new QFrame(xPanel3);
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, colour);
        f->setPalette(p);
        styleNo = text(f, n == 1 ? "TXTSTYLE_NO11" : "TXTSTYLE_NO21");
        po = text(f, n == 1 ? "TXTPO_NO11" : "TXTPO_NO21", 10);
        po->setVisible(false);
        styleNo->setIsdicbtn(true);
        const auto combo = [f](const QString& name, bool hidden) {
            auto* c = new ComboBox(f);
            c->setObjectName(name);
            c->setVisible(!hidden);
            return c;
        };
        wsName = combo(QStringLiteral("CBOWS_NAME%1").arg(n), false);
        wsSerl = combo(QStringLiteral("CBOWS_SERL_%1").arg(n - 1), true);
        yarnName = combo(QStringLiteral("CBOSNAME%1").arg(n), false);
        yarnCode = combo(QStringLiteral("CBOYARN_CODE%1").arg(n), true);
        auto* g = new QGridLayout(f);
        auto* head = new QLabel(QString::fromUtf8(caption), f);
        head->setAlignment(Qt::AlignCenter);
        g->addWidget(head, 0, 0, 1, 2);
        controls::sbFormRow(g, 1, 0, QStringLiteral("STYLE NO"), styleNo);
        controls::sbFormRow(g, 2, 0, QStringLiteral("원단명"), wsName);
        controls::sbFormRow(g, 3, 0, QStringLiteral("원사명"), yarnName);
        g->addWidget(po, 4, 0);
        g->addWidget(wsSerl, 4, 1);
        g->addWidget(yarnCode, 4, 1);
        return f;
    };
    // The left frame is side 0 in the fill methods and the giving side of the offset; the right
    // frame is side 1 and the receiving side. Swapping the arguments here would turn the direction
    // of the booking.
    QFrame* left = side("반   품", QColor(255, 210, 220), TXTSTYLE_NO11, TXTPO_NO11, CBOWS_NAME1, CBOWS_SERL[0], CBOSNAME1,
                        CBOYARN_CODE1, 1);
    QFrame* right = side("입   고", QColor(205, 230, 255), TXTSTYLE_NO21, TXTPO_NO21, CBOWS_NAME2, CBOWS_SERL[1], CBOSNAME2,
                         CBOYARN_CODE2, 2);
    TXTYARN_KG = controls::fnNumberBox(xPanel3, QStringLiteral("TXTYARN_KG"), 8, 2);
    TXTYARN_KG->setText(QStringLiteral("0.00"));
    // a minus is typed: the processing refuses a weight below 0 with the way round it
    TXTYARN_KG->setMinValue(-TXTYARN_KG->MaxValue());
    BTNPROC = new btnButton(xPanel3);
    BTNPROC->setObjectName(QStringLiteral("BTNPROC"));
    BTNPROC->setText(QStringLiteral("상계처리"));
    auto* offset = new QGridLayout(xPanel3);
    offset->setContentsMargins(6, 6, 6, 6);
    offset->addWidget(new QLabel(QStringLiteral("2. 상계처리"), xPanel3), 0, 0);
    offset->addWidget(left, 1, 0, 3, 1);
    offset->addWidget(right, 1, 1, 3, 1);
    controls::sbFormRow(offset, 1, 1, QStringLiteral("중량 (㎏)"), TXTYARN_KG);
    offset->addWidget(BTNPROC, 2, 3);
    offset->setColumnStretch(0, 1);
    offset->setColumnStretch(1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(6);
    outer->addWidget(xPanel1);
    outer->addWidget(xPanel2, 1);
    outer->addWidget(xPanel3);

    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    sbSSCellFloatType(*SS, kStockKg, {}, 8, 4);
    sbSSCellEditType(*SS, kNote, 100);
    sbSSCellCheckType(*SS, kTick);
    // The note is the one column left open for typing; every other column is locked.
    for (int c = 1; c <= kCols; ++c) {
        if (c == kNote) continue;
        sbSSColLock(*SS, c);
        // the tick changes by the click handling alone, once per click
        sbSSColLock(*SS, c, c <= kStockKg ? kDisplay : QColor(255, 255, 255));
    }
    sbSSFitColWidthOnResize(*SS);
    SS->Click = [this](int col, int row) { SS_Click(col, row); };
    btnButton1->Click = [this] { sbClearTicks(); };
    BTNPROC->Click = [this] { BTNPROC_Click(); };
    // Turns the weight red as soon as the typed value falls below 0 and back to the default colour
    // otherwise, before the processing is even asked for.
    TXTYARN_KG->Change = [this] {
        TXTYARN_KG->setStyleSheet(TXTYARN_KG->Value() < 0 ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
    };
    // Styles, yarns and weight belong to the old customer, so a new customer code drops them. The
    // worksheet combos are not named here: sbWsCombo_Fill empties them when the Change of a PO box
    // finds no PO number.
    TxtCust_CODE->Change = [this] {
        for (cText* b : {TXTSTYLE_NO11, TXTPO_NO11, TXTSTYLE_NO21, TXTPO_NO21}) b->setText({});
        for (ComboBox* c : {CBOSNAME1, CBOYARN_CODE1, CBOSNAME2, CBOYARN_CODE2}) c->Clear();
        TXTYARN_KG->setText({});
    };
    // The yarns hang on a worksheet of the old style, so they go first, and then the worksheets of
    // the new style are listed.
    TXTPO_NO11->Change = [this] {
        CBOSNAME1->Clear();
        CBOYARN_CODE1->Clear();
        sbWsCombo_Fill(0);
    };
    TXTPO_NO21->Change = [this] {
        CBOSNAME2->Clear();
        CBOYARN_CODE2->Clear();
        sbWsCombo_Fill(1);
    };
    // Choosing a fabric name only moves the hidden serial combo to the same index; the yarn list
    // is refilled by the serial combo's own Click. This relies on both combos having been filled
    // in the same order by sbWsCombo_Fill.
    CBOWS_NAME1->Click = [this] { CBOWS_SERL[0]->setListIndex(CBOWS_NAME1->ListIndex()); };
    CBOWS_NAME2->Click = [this] { CBOWS_SERL[1]->setListIndex(CBOWS_NAME2->ListIndex()); };
    CBOWS_SERL[0]->Click = [this] { sbYarnCombo_Fill(0); };
    CBOWS_SERL[1]->Click = [this] { sbYarnCombo_Fill(1); };
    // Name and code follow each other in both directions, so BTNPROC_Click can read the code of
    // whichever yarn name is shown.
    CBOSNAME1->Click = [this] { CBOYARN_CODE1->setListIndex(CBOSNAME1->ListIndex()); };
    CBOYARN_CODE1->Click = [this] { CBOSNAME1->setListIndex(CBOYARN_CODE1->ListIndex()); };
    CBOSNAME2->Click = [this] { CBOYARN_CODE2->setListIndex(CBOSNAME2->ListIndex()); };
    CBOYARN_CODE2->Click = [this] { CBOSNAME2->setListIndex(CBOYARN_CODE2->ListIndex()); };
    CBOSNAME1->GotFocus = [this] { sbYarnComboEntered(0); };
    CBOSNAME2->GotFocus = [this] { sbYarnComboEntered(1); };
    sbWireLookups();
    watchInput(SS);
    resize(controls::twipsToPixels(15360), controls::twipsToPixels(9600));
}

// Ties each shown name box to its hidden code box through yarn::sbNameLookup. The contact box is
// wired by hand to sbContactLookup instead, since F9, Enter and leaving the box each need a
// different handling there.
void KNTI0720::sbWireLookups()
{
    yarn::NameLookup customer{TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                              QStringLiteral("거래처 찾기 "), {}, [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                              QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 9, 27, QStringLiteral("E")};
    yarn::sbNameLookup(customer);
    yarn::NameLookup buyer = yarn::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME);
    buyer.narrowTitle = QStringLiteral("바이어 찾기 ");
    buyer.narrowNameHeader = QStringLiteral("바이어 명");
    yarn::sbNameLookup(buyer);
    yarn::sbNameLookup(yarn::fnBuyerTeamLookup(txtDIV_CODE, txtDIV_NAME, TXTBUY_CODE));
    // the customer's open styles, never the sample style
    const auto styles = [this](const char* sample) {
        // The customer is read when the condition is asked for, not when it is wired, so a
        // customer chosen later counts. Capturing the bare pointer is enough because the callers
        // pass string literals, which live as long as the program.
        return [this, sample] {
            return QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                   + QStringLiteral(" AND IS_OVER = 'N' AND ") + QString::fromUtf8(sample);
        };
    };
    for (int n = 0; n < 2; ++n) {
        yarn::NameLookup style{n == 0 ? TXTPO_NO11 : TXTPO_NO21, n == 0 ? TXTSTYLE_NO11 : TXTSTYLE_NO21, QStringLiteral("MK_JSTYLE"),
                               QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), QStringLiteral("STYLE 코드 찾기"), {},
                               styles("STYLE_NO <> '샘플'"), n == 0 ? QStringLiteral("PO 코드 ") : QStringLiteral("SPO 코드 "),
                               QStringLiteral("STYLE 코드"), 0, 30, QStringLiteral("N")};
        // The return side gets a second and stricter condition: a style named 샘플1 passes the test
        // for inequality with 샘플 but fails NOT LIKE '샘플%'. The receipt side keeps the first
        // condition alone.
        if (n == 0) style.enterCondition = styles("STYLE_NO NOT LIKE '샘플%'");
        yarn::sbNameLookup(style);
    }
    TXTCHARGE_MAN->FindRequest = [this] { sbContactLookup(true); };
    sbNameEmptiesCode(TXTCHARGE_MAN, TXTCHARGE_CODE);
    TXTCHARGE_MAN->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            // The key is set to 0 so that F9 is spent here and not handled again further on.
            key = 0;
            sbContactLookup(true);
        } else if (key == vbKeyReturn) {
            // The finder a typed name opened had the clerk's answer: the Enter goes no further,
            // or leaving the box would open it a second time over the name left unchosen.
            if (sbContactLookup(false)) controls::spendKey(key);
        }
    };
    TXTCHARGE_MAN->LostFocus = [this] { sbContactLookup(false); };
}

// True when a typed name opened the finder.
bool KNTI0720::sbContactLookup(bool finder)
{
    // Works in two ways. With finder true it opens the list of all the customer's contacts; with
    // finder false it checks the typed name and opens the list only when that name is not settled.
    // The typed text is read up front because the lookup may blank the box, and it is put back at
    // the end.
    const QString customer = TxtCust_CODE->Text().trimmed(), typed = TXTCHARGE_MAN->Text().trimmed();
    // A style whose IS_OVER is NULL counts as open here, so its contact is still offered.
    const QString filter = QStringLiteral(" COM_CODE = ") + fnSqlStr(customer) + QStringLiteral(" AND ISNULL(IS_OVER, 'N') = 'N'");
    const auto find = [&](const QString& where) {
        // CUST_EMP serves as code and as name, so TXTCHARGE_CODE and TXTCHARGE_MAN are both filled
        // from that one column.
        fnCodeFind(QStringLiteral("거래처 담당자 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("CUST_EMP"), QStringLiteral("CUST_EMP"),
                   where, QStringLiteral("A"), TXTCHARGE_CODE, QStringLiteral("담당자명"), 0, QStringLiteral("담당자명"), 30,
                   TXTCHARGE_MAN, false, QStringLiteral("H"), QStringLiteral("N"));
    };
    if (finder) {
        if (customer.isEmpty()) {
            box(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), QString());
            return false;
        }
        find(filter);
        // The answer is false although the finder was shown, since it was asked for and not opened
        // by a typed name.
        return false;
    }
    // An emptied box is a valid answer: the code goes with the name, and no customer is demanded
    // for it.
    if (typed.isEmpty()) {
        TXTCHARGE_CODE->setText({});
        return false;
    }
    if (customer.isEmpty()) {
        box(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), QString());
        return false;
    }
    // the contact box keeps what was typed whatever the lookup finds
    const bool opened = fnCodeToName(*TXTCHARGE_CODE, *TXTCHARGE_MAN, QStringLiteral("MK_JSTYLE"), QStringLiteral("CUST_EMP"),
                                     QStringLiteral("CUST_EMP"), 2, filter, true)
        != 1;
    // Any answer but 1 from the lookup brings up the finder, narrowed to contacts that begin with
    // the typed text: typing 김 searches for LIKE '김%'.
    if (opened) find(filter + QStringLiteral(" AND CUST_EMP LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'"));
    if (TXTCHARGE_MAN->Text().trimmed().isEmpty()) TXTCHARGE_MAN->setText(typed);
    return opened;
}

void KNTI0720::Form_Load()
{
    sbSS_ColumnInit();
    sbForm_Default();
}

// Going to 0 rows before 1 drops the old contents and leaves a single blank row. mTicks gets two
// entries to match, the unused index 0 and row 1.
void KNTI0720::sbSS_ColumnInit()
{
    mListedMonth.clear();
    mListedCustomer.clear();
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    mTicks.assign(2, 0);
}

// The date comes from the database's clock, so a workstation with a wrong date still starts on the
// right day. The customer and the other conditions are not touched here.
void KNTI0720::sbForm_Default()
{
    DATMONTH->setText(data::fnDatabaseTodayText());
    lblSEL_TOT->setText(QStringLiteral("0.0000"));
    lblSEL_TOT->setStyleSheet(QStringLiteral("color: black"));
    lblSEL_CNT->setText(QStringLiteral("0"));
    lblTOT_KG->setText(QStringLiteral("0.0000"));
}

// A row outside the list answers 0, so the header row or a row past the end counts as unticked.
int KNTI0720::Tick(int row) const { return row >= 1 && row < int(mTicks.size()) ? mTicks[std::size_t(row)] : 0; }

// The cell shows 1 for both kinds of tick, so the difference between 1 and -1 exists in mTicks
// alone. Writing the cell directly would leave the save with the old state.
void KNTI0720::sbSetTick(int row, int tick)
{
    if (row < 1 || row >= int(mTicks.size())) return;
    mTicks[std::size_t(row)] = tick;
    SS->SetText(kTick, row, tick == 0 ? QStringLiteral("0") : QStringLiteral("1"));
}

QString KNTI0720::fnDataQuery(const QString& letter)
{
    (void)letter; // every navigation runs the one query
    fnDataSSQuery();
    return {};
}

// Both conditions are checked before anything is cleared, so a refused query leaves the listed
// rows as they are. The same holds when the statement fails, because the grid is emptied only
// after the result is open.
void KNTI0720::fnDataSSQuery()
{
    const QString date = DATMONTH->Text().trimmed(), customer = TxtCust_CODE->Text().trimmed();
    if (date.isEmpty()) {
        box(QStringLiteral("조회일자를 입력하여 주십시오."), QStringLiteral("조회일자 누락"));
        return;
    }
    if (customer.isEmpty()) {
        box(QStringLiteral("거래처를 입력하여 주십시오."), QStringLiteral("거래처 누락"));
        return;
    }
    // The first 7 characters turn a date YYYY/MM/DD into its month YYYY/MM. The contact goes in by
    // name, buyer and division by code. The arg call with several strings fills every placeholder
    // in one pass, so a percent sign typed into a condition is not taken for a placeholder.
    const QString sql = QStringLiteral(" EXEC FNQTY_JAEGO \r\n%1, \r\n%2, '', %3, %4, %5, %6")
                            .arg(fnSqlStr(date.left(7)), fnSqlStr(customer),
                                 fnSqlStr(CHKING->isChecked() ? QStringLiteral("2") : QString()),
                                 fnSqlStr(TXTCHARGE_MAN->Text().trimmed()), fnSqlStr(TXTBUY_CODE->Text().trimmed()),
                                 fnSqlStr(txtDIV_CODE->Text().trimmed()));
    // the hourglass for the whole query, gone before the failure's box
    std::optional<data::WaitCursor> wait(std::in_place);
    db::DbSession s(gobjConnHolder->Connection());
    // Taken before the list, so that a write-off made in between is one the save refuses.
    mWriteOffsOf.clear();
    mWriteOffsRead.clear();
    // When this read fails, the list is still fetched, but key and images stay empty and Data_Save
    // then passes no images to the writer. The key joins month and customer as YYYY/MM|code and
    // has to be built the same way in Data_Save.
    if (auto images = settlement::fnWriteOffImages(s, date, customer)) {
        mWriteOffsOf = date.left(7) + QLatin1Char('|') + customer;
        mWriteOffsRead = std::move(*images);
    }
    if (!s.OpenResult(sql)) {
        wait.reset();
        box(s.ErrorText(), gsMsgTitle(), platform::MB_EXCLAMATION);
        return;
    }
    // Drawing stays off until the rows are filled and painted. No return stands between here and
    // the line that turns it on again; an early exit added in between would have to restore it.
    SS->setReDraw(false);
    long long total = 0;
    SS->setMaxRows(0);
    mTicks.assign(1, 0);
    int r = 0, groupStart = 1, group = 0;
    QString groupStyle;
    // Colours the rows from groupStart to last as one block; even groups take the first colour and
    // odd groups the second.
    const auto paint = [&](int last) {
        SS->Col = kBuyer;
        SS->Col2 = kStockKg;
        SS->Row = groupStart;
        SS->Row2 = last;
        SS->BlockMode = true;
        SS->setBackColor(group % 2 == 0 ? kFirstGroup : kSecondGroup);
        SS->BlockMode = false;
    };
    for (; !s.EOF(); s.MoveNext()) {
        ++r;
        SS->setMaxRows(r);
        // The entry must exist before sbSetTick runs for the row, since that method ignores a row
        // beyond the end of mTicks.
        mTicks.push_back(0);
        // Result fields count from 0 and grid columns from 1: fields 0 to 4 go to columns 1 to 5,
        // field 5 becomes the tick, and fields 6 and 7 are the yarn code and PO number. The note
        // column gets nothing from the query.
        for (int c = 1; c <= 5; ++c) SS->SetText(c, r, s.GData(c - 1));
        SS->SetText(kYarnCode, r, s.GData(6));
        SS->SetText(kPoNo, r, s.GData(7));
        // Any text other than 0 counts as ticked by the query, an empty one included.
        sbSetTick(r, s.GData(5).trimmed() == QLatin1String("0") ? 0 : 1);
        total += std::llround(fnNumberValue(s.GData(4).trimmed()) * 10000.0);
        const QString style = s.GData(2);
        // A change of style closes the group before it. For the styles A, A, B the third row
        // paints rows 1 and 2 in the first colour and starts group 1 at row 3. The test r > 1
        // keeps the first row from closing a group that has no rows.
        if (r > 1 && style != groupStyle) {
            paint(r - 1);
            ++group;
            groupStart = r;
        }
        groupStyle = style;
    }
    s.MClose();
    mListedMonth = r == 0 ? QString() : date.left(7);
    mListedCustomer = r == 0 ? QString() : customer;
    if (r == 0) {
        SS->setMaxRows(1);
        mTicks.assign(2, 0);
        group = 1; // the blank row takes the second colour
        paint(1);
    } else {
        // No change of style follows the last group, so it is painted here.
        paint(r);
    }
    SS->setReDraw(true);
    lblTOT_KG->setText(formatted(total));
    lblSEL_TOT->setText(QStringLiteral("0.0000"));
    lblSEL_TOT->setStyleSheet(QStringLiteral("color: black"));
    lblSEL_CNT->setText(QStringLiteral("0"));
    sbMarkSaved();
}

void KNTI0720::SS_Click(int col, int row)
{
    // Only the tick's own cell ticks: a click into the note to type it leaves the row as it is.
    if (col != kTick || row < 1 || row > SS->MaxRows()) return;
    sbSetTick(row, Tick(row) != 0 ? 0 : -1);
    // The tick was written by code and not by an editor, so the grid is told that the user made
    // the change; the question about unsaved input depends on it.
    SS->noteUserEdit();
    sbSelectionTotals();
}

// Counts afresh from the grid at each click and takes in every ticked row, those ticked by the
// query as well as those clicked, while Data_Save writes only the clicked ones.
void KNTI0720::sbSelectionTotals()
{
    long long sum = 0;
    int count = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r)
        if (Tick(r) != 0) {
            ++count;
            sum += std::llround(fnNumberValue(SS->GetText(kStockKg, r).trimmed()) * 10000.0);
        }
    lblSEL_TOT->setText(formatted(sum));
    lblSEL_TOT->setStyleSheet(sum < 0 ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: black"));
    lblSEL_CNT->setText(fnNumberText(double(count), 0));
}

// Removes the query's ticks along with the clicked ones; typed notes stay in their rows.
void KNTI0720::sbClearTicks()
{
    for (int r = 1; r <= SS->MaxRows(); ++r)
        if (Tick(r) != 0) sbSetTick(r, 0);
    lblSEL_TOT->setText(QStringLiteral("0.0000"));
    lblSEL_TOT->setStyleSheet(QStringLiteral("color: black"));
    lblSEL_CNT->setText(QStringLiteral("0"));
}

void KNTI0720::Data_Insert()
{
    // The reset drops the lines: ticks and notes typed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbSS_ColumnInit();
    sbForm_Default();
    fnForm_CheckAuth();
    // Contact, buyer, division and the finished-style check are not in these lists and keep their
    // values for the next query.
    for (cText* b : {txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO11, TXTPO_NO11, TXTSTYLE_NO21, TXTPO_NO21}) b->setText({});
    for (ComboBox* c : {CBOSNAME1, CBOSNAME2, CBOYARN_CODE1, CBOYARN_CODE2}) c->Clear();
    TXTYARN_KG->setText({});
    // Comes last, so that the emptied screen is the state from which later edits are counted.
    sbMarkSaved();
}

void KNTI0720::Data_Save()
{
    const QString date = DATMONTH->Text().trimmed();
    // The stock listed is of one month and customer: written off under another it would be false.
    if (!fnListedUnder(mListedMonth, date.left(7), DATMONTH, QStringLiteral("처리일자"))
        || !fnListedUnder(mListedCustomer, TxtCust_CODE->Text(), txtCust_NAME, QStringLiteral("업체명")))
        return;
    if (!fnCheckDateWindow(date, 0, 30, gsMsgSaveWord())) return;
    // A note still open in its editor is not yet in the cell, and GetText below would miss it.
    SS->commitEditors();
    std::vector<settlement::WriteOffRow> rows;
    bool noted = false;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        // Looked at before the tick is tested, so a note on an unticked row is noticed too.
        noted = noted || !t(kNote).isEmpty();
        if (Tick(r) != -1) continue;
        // The stock goes to the writer as a plain number with two decimals: 12.3456 becomes 12.35.
        rows.push_back({t(kComCode), t(kPoNo), t(kYarnCode), QString::number(fnNumberValue(t(kStockKg)), 'f', 2), t(kNote)});
    }
    // Notes are written with their rows only: with none ticked the save would drop them and say
    // saved, so it stops and leaves the grid as typed.
    if (rows.empty() && noted) {
        box(fnWorkText({"비고를 입력한 자료의 구분을 선택하여 주십시오.", "Hãy chọn phân loại cho dữ liệu đã nhập ghi chú."}), QStringLiteral("구분 누락"), platform::MB_EXCLAMATION);
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    QString error;
    // The images are handed over only if they were read for the month and customer now on the
    // screen; otherwise the writer gets a null pointer.
    const bool asListed = mWriteOffsOf == date.left(7) + QLatin1Char('|') + TxtCust_CODE->Text().trimmed();
    if (!settlement::fnSaveWriteOffs(s, date, rows, gsUserCode, &error, asListed ? &mWriteOffsRead : nullptr)) {
        if (error == kClosed)
            box(error, QStringLiteral("에러"), platform::MB_EXCLAMATION);
        else
            box(kSaveFailed + QStringLiteral("\n") + error, gsMsgSaveFailTitle());
        return;
    }
    box(gsMsgSaved(), QString());
    // The fresh list brings the new stock and reads the write-off images again for the next save.
    // fnDataQuery is called directly, without the question about unsaved input that Data_Query
    // asks.
    sbMarkSaved();
    fnDataQuery(QStringLiteral("V"));
}

// Fills the hidden serials and the shown names from one query, so the same index in both combos
// means the same worksheet. Without a customer or a PO number both are emptied and nothing is
// asked of the database.
void KNTI0720::sbWsCombo_Fill(int side)
{
    ComboBox* serl = CBOWS_SERL[side];
    ComboBox* name = side == 0 ? CBOWS_NAME1 : CBOWS_NAME2;
    const QString customer = TxtCust_CODE->Text().trimmed(), po = (side == 0 ? TXTPO_NO11 : TXTPO_NO21)->Text().trimmed();
    if (customer.isEmpty() || po.isEmpty()) {
        serl->Clear();
        name->Clear();
        return;
    }
    sbCombo_FillPair(*serl, *name,
                     QStringLiteral(" SELECT WS_SERL, WS_NAME FROM MK_WORKSHEET WHERE COM_CODE = %1 AND PO_NO = %2 ORDER BY WS_SERL")
                         .arg(fnSqlStr(customer), fnSqlStr(po)));
}

void KNTI0720::sbYarnCombo_Fill(int side)
{
    ComboBox* code = side == 0 ? CBOYARN_CODE1 : CBOYARN_CODE2;
    ComboBox* name = side == 0 ? CBOSNAME1 : CBOSNAME2;
    // An index below 0 means that no worksheet is chosen, and yarns of an earlier one must not
    // stay selectable.
    if (CBOWS_SERL[side]->ListIndex() < 0) {
        code->Clear();
        name->Clear();
        return;
    }
    // the serial column is a number: a serial that is none matches no yarn, and it goes into the
    // statement as the number it was read as (the server refuses a text it cannot read as one)
    const std::optional<long long> serial = settlement::fnOffsetSerial(CBOWS_SERL[side]->Text());
    if (!serial) {
        code->Clear();
        name->Clear();
        return;
    }
    const QString po = (side == 0 ? TXTPO_NO11 : TXTPO_NO21)->Text().trimmed();
    // The inner join offers only yarns that have an entry in MK_YARN_CODE. The serial is turned
    // into text so that all three arguments are strings and are filled in one pass.
    sbCombo_FillPair(*code, *name,
                     QStringLiteral("SELECT B.YARN_CODE, A.YARN_NAME  From MK_YARN B INNER JOIN MK_YARN_CODE A ON A.YARN_CODE = B.YARN_CODE "
                                    " WHERE B.COM_CODE = %1 AND B.PO_NO = %2 AND B.WS_SERL = %3 ORDER BY YARN_NAME ")
                         .arg(fnSqlStr(TxtCust_CODE->Text().trimmed()), fnSqlStr(po), QString::number(*serial)));
}

// The checks follow the order of the chain, customer, style, fabric, so the user is told of the
// first gap and not of one that results from it.
void KNTI0720::sbYarnComboEntered(int side)
{
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        box(QStringLiteral("거래처를 선택하십시오."), QStringLiteral("거래처 누락"));
        return;
    }
    if ((side == 0 ? TXTPO_NO11 : TXTPO_NO21)->Text().trimmed().isEmpty()) {
        box(QStringLiteral("STYLE NO를 선택하십시오."), QStringLiteral("STYLE NO 누락"));
        return;
    }
    if (CBOWS_SERL[side]->Text().trimmed().isEmpty()) {
        box(QStringLiteral("원단명 선택하십시오."), QStringLiteral("원단명 누락"));
        return;
    }
    sbYarnCombo_Fill(side);
}

void KNTI0720::BTNPROC_Click()
{
    if (!fnForm_AuthInit(*this, 2)) return;
    // The boxes are passed on as typed; missing, malformed or closed entries come back from
    // fnSaveOffset as the error text that the table below sorts.
    const settlement::OffsetSide from{TXTPO_NO11->Text(), CBOWS_SERL[0]->Text(), CBOYARN_CODE1->Text(), TXTSTYLE_NO11->Text()};
    const settlement::OffsetSide to{TXTPO_NO21->Text(), CBOWS_SERL[1]->Text(), CBOYARN_CODE2->Text(), TXTSTYLE_NO21->Text()};
    db::DbSession s(gobjConnHolder->Connection());
    QString error;
    if (settlement::fnSaveOffset(s, DATMONTH->Text(), TxtCust_CODE->Text(), from, to, TXTYARN_KG->Text(), gsUserCode, &error)) {
        box(gsMsgSaved(), QString());
        return;
    }
    // The title is chosen by how the error begins, and the first match wins. Some messages are
    // listed in Korean and Vietnamese because either may come back. A message reworded in the
    // writer without a change here loses its title and falls through to the general failure box.
    const struct {
        const char* prefix;
        const char* title;
    } titles[] = {{"누락된 입력항목", "입력항목 누락"}, {"중량이 입력되지", "입력항목 누락"}, {"중량을 0보다", "입력항목 오류"},
                  {"중량이 올바르지", "입력항목 오류"}, {settlement::kResidualWeightText.vietnamese, "입력항목 오류"},
                  {"처리일자", "입력항목 오류"},   {settlement::kResidualDateText.vietnamese, "입력항목 오류"},
                  {settlement::kResidualSerialText.korean, "입력항목 오류"}, {settlement::kResidualSerialText.vietnamese, "입력항목 오류"},
                  {settlement::kResidualCodeTooLong.korean, "입력항목 오류"}, {settlement::kResidualCodeTooLong.vietnamese, "입력항목 오류"},
                  {"이미 존재하는", "기존재 자료"},
                  {"정산 마감된", "에러"}};
    // Each refusal in a plain OK box, as the old button showed its own
    for (const auto& t : titles)
        if (error.startsWith(QString::fromUtf8(t.prefix))) {
            box(error, QString::fromUtf8(t.title));
            return;
        }
    box(kSaveFailed + QStringLiteral("\n") + error, gsMsgSaveFailTitle());
}
