#include "yarn/subcontract/KNTQ0218.h"

#include <optional>
#include <vector>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTime>
#include <QVBoxLayout>

#include "controls/form_boxes.h"
#include "data/feedback.h"
#include "controls/resize_watch.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/subtotals.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "data/period_question.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/name_lookup.h"

namespace {

constexpr int kCols = 10;
const QColor kLevelBack[] = {QColor(240, 240, 240), QColor(220, 220, 220), QColor(210, 210, 210)};
// the list's header cells and its totals row, as its grids were designed
const QColor kHeaderBack(234, 221, 255), kSumBack(254, 240, 197);

} // namespace

KNTQ0218::KNTQ0218() : Screen(QStringLiteral("KNTQ0218"))
{
    setCaption(QStringLiteral("외주 원사 출고내역 조회"));
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(conditions);
    form->setContentsMargins(8, 6, 8, 6);
    form->setHorizontalSpacing(6);
    cFromDate = new dDate(conditions);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(conditions);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    auto box = [&](const char* name, int length) { return controls::fnTextBox(conditions, QLatin1String(name), length); };
    TxtCust_CODE = box("TxtCust_CODE", 4);
    TXTPO_NO = box("TXTPO_NO", 10);
    txtCust_NAME = box("txtCust_NAME", 0);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 0);
    for (cText* name : {txtCust_NAME, TXTSTYLE_NO}) {
        name->setIsdicbtn(true);
        name->setMinimumWidth(170);
    }
    for (cText* code : {TxtCust_CODE, TXTPO_NO}) code->setVisible(false);
    // Its style finder shows the style numbers alone, wider, and takes letters as the other two
    // finders do (style numbers begin with letters). A style typed whole is found closed too (its
    // shipments stay listed); the finders offer the open ones.
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, {}, false, true,
                                 {.codeHeader = QStringLiteral("PO_NO 코드 "),
                                  .codeWidth = 0,
                                  .nameWidth = 30,
                                  .typedAmongClosed = true,
                                  .narrowedAmongOpen = true,
                                  .inputMode = QStringLiteral("E")});
    const auto list = [&](const char* name, bool editable = true) {
        auto* c = new ComboBox(conditions);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        c->setMinimumWidth(120);
        return c;
    };
    CBOCG_NAME = list("CBOCG_NAME", false);
    CBOCG_CODE = list("CBOCG_CODE", false);
    CBOCG_CODE->setVisible(false);
    CBOCG_NAME->Click = [this] { CBOCG_CODE->setListIndex(CBOCG_NAME->ListIndex()); };
    CBOYARN_GROUP_NAME = list("CBOYARN_GROUP_NAME");
    CBOTHICK = list("CBOTHICK");
    CBOYARN_GROUP_NAME->GotFocus = [this] { sbYarnGroupList(); };
    CBOYARN_GROUP_NAME->Click = [this] {
        if (!CBOYARN_GROUP_NAME->Text().trimmed().isEmpty()) sbThickList();
    };
    CBOTHICK->GotFocus = [this] { sbThickList(); };
    TXTLOT_NO = box("TXTLOT_NO", 30);
    TXTBRAND = box("TXTBRAND", 30);
    TXTOUT_COM = box("TXTOUT_COM", 4);
    TXTOUT_NAME = box("TXTOUT_NAME", 0);
    TXTOUT_NAME->setIsdicbtn(true);
    TXTOUT_NAME->setMinimumWidth(170);
    TXTOUT_COM->setVisible(false);
    yarn::sbNameLookup({TXTOUT_COM, TXTOUT_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                        QStringLiteral("출고처 찾기 "), {}, [] { return QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        QStringLiteral("출고처코드"), QStringLiteral("출고처명"), 9});

    auto* period = new QWidget(conditions);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->addWidget(cFromDate);
    periodRow->addWidget(new QLabel(QStringLiteral("~"), period));
    periodRow->addWidget(cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 3, QStringLiteral("BRAND"), TXTBRAND);
    auto* levels = new QWidget(conditions);
    auto* levelRow = new QHBoxLayout(levels);
    levelRow->setContentsMargins(0, 0, 0, 0);
    cmdSUM = new CommandButton(levels);
    cmdSUM->setObjectName(QStringLiteral("cmdSUM"));
    cmdSUM->setCaption(QStringLiteral("소계표시"));
    levelRow->addWidget(cmdSUM);
    const char* captions[] = {"계 (스타일)", "소계 (업체)", "일계 (입고일자)"};
    for (std::size_t i = 0; i < 3; ++i) {
        chkSUM[i] = new CheckBox(levels);
        chkSUM[i]->setObjectName(QStringLiteral("chkSUM_%1").arg(i));
        chkSUM[i]->setCaption(QString::fromUtf8(captions[i]));
        chkSUM[i]->setValue(1); // every level ticked on opening; the reset leaves the clerk's choice
        levelRow->addWidget(chkSUM[i]);
    }
    form->addWidget(levels, 2, 0, 1, 4);
    controls::sbFormRow(form, 2, 2, QStringLiteral("출고처명"), TXTOUT_NAME);
    // The conditions row by row: the warehouse after the period, the ship-to after the levels.
    const std::vector<QWidget*> order{cToDate, CBOCG_NAME, txtCust_NAME, TXTSTYLE_NO, CBOYARN_GROUP_NAME, CBOTHICK,
                                      TXTLOT_NO, TXTBRAND, cmdSUM, chkSUM[0], chkSUM[1], chkSUM[2], TXTOUT_NAME};
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // The levels take effect at the next query; the grid takes the focus.
    cmdSUM->Click = [this] {
        const int to = chkSUM[0]->Value() == 1 ? 0 : 1;
        for (CheckBox* c : chkSUM) c->setValue(to);
        if (SSNav.SS) SSNav.SS->setFocus();
    };
    auto* info = new QWidget(conditions);
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        lblSUM[i] = new Label(info);
        lblSUM[i]->setObjectName(QStringLiteral("lblSUM_%1").arg(i));
        infoRow->addWidget(lblSUM[i]);
    }
    infoRow->addStretch(1);
    form->addWidget(info, 3, 0, 1, 8);
    form->setColumnStretch(8, 1);

    gridPanel_ = new xPanel(this);
    gridPanel_->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(gridPanel_, true);
    new ResizeWatch(gridPanel_, [this] { sbPlace(); });
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->setSpacing(3);
    whole->addWidget(conditions);
    whole->addWidget(gridPanel_, 1);
    resize(1100, 600);
    setOfferedButtons({0, 6, 10});
    xPanel3 = data::fnWaitPanel(this, QStringLiteral("xPanel3"));
    xPanel3->resize(controls::twipsToPixels(5640), controls::twipsToPixels(2760));
}

KNTQ0218::~KNTQ0218()
{
    sbSSNav_Reset(SSNav);
    delete gridPanel_;
}

void KNTQ0218::Form_Load()
{
    mDb = NewSession();
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME, yarn::fnWarehouseAllListSql());
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = kCols;
    SSNav.LockColor = false;
    sbSSNav_Bind(gridPanel_, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    hooks_.queryMode = [this] { return queried_; };
    hooks_.caption = [this] { return Caption(); };
    hooks_.columnInit = [this](const QString& options) { sbColumnInit(options); };
    hooks_.panelHeight = [this] { return controls::twipsHeight(gridPanel_); };
    sbSSNav_Connect(SSNav, hooks_);
    SSNav.SS->setMaxCols(kCols);
    SSNav.SS_SUM->setMaxCols(kCols);
    sbSSNav_ClearRows(SSNav, 1);
    sbColumnInit(QStringLiteral("111"));
    sbSSHeaderColor(*SSNav.SS, kHeaderBack);
    SSNav.SS_SUM->SetText(0, 1, QStringLiteral("합계"));
    sbSSCellColor(*SSNav.SS_SUM, 0, 1, kSumBack.red(), kSumBack.green(), kSumBack.blue());
    sbForm_Default();
}

void KNTQ0218::sbColumnInit(const QString& options)
{
    struct Col {
        const char* header;
        double width;
        int kind;
        int align;
    };
    static const Col cols[kCols] = {
        {"출고일자", 10, 5, 2}, {"거래처", 6.75, 5, 2}, {"STYLE NO", 17.37, 5, 0}, {"원사명", 21.5, 5, 0},
        {"원단명", 21.75, 1, 0}, {"LOT NO", 7.62, 5, 0}, {"출고처", 7.62, 5, 0},    {"BRAND", 7.75, 5, 0},
        {"BOX수", 7.37, 13, 1},  {"BOX중량", 8.58, 132, 1},
    };
    sbSSNav_SetColumn(SSNav, 0, QStringLiteral("NO"), 4, 5, 2, 2, 0, false, true, false, false);
    for (int c = 1; c <= kCols; ++c) {
        const Col& d = cols[c - 1];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(d.header), d.width, d.kind, d.align, 2, 0, false, true, false, false);
    }
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(SSNav);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(SSNav, 3, controls::twipsHeight(gridPanel_));
}

void KNTQ0218::sbPlace()
{
    if (!SSNav.SS) return;
    sbSSNav_PlaceInPanel(SSNav, gridPanel_);
    sbColumnInit(QStringLiteral("001"));
}

void KNTQ0218::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void KNTQ0218::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TXTLOT_NO, TXTBRAND, TXTOUT_COM, TXTOUT_NAME})
        b->setText({});
    for (ComboBox* c : {CBOCG_NAME, CBOCG_CODE}) c->setListIndex(-1);
    for (ComboBox* c : {CBOYARN_GROUP_NAME, CBOTHICK}) c->setText({});
    // The information line tells of the list shown: with the list gone, so is it.
    for (Label* l : lblSUM) l->setCaption({});
}

void KNTQ0218::Data_Insert()
{
    sbSSNav_ClearRows(SSNav, 1);
    queried_ = false;
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTQ0218::fnDataQuery(const QString&)
{
    fnTrapped([&] { fnDataSSQuery(); });
}

QString KNTQ0218::fnProcedureText() const
{
    QStringList values;
    for (const QString& v : {cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOCG_CODE->Text(),
                             CBOYARN_GROUP_NAME->Text(), CBOTHICK->Text(), TXTLOT_NO->Text(), TXTBRAND->Text(), TXTOUT_COM->Text()})
        values << fnSqlStr(v.trimmed());
    return QStringLiteral("EXEC KNTQ0218_form ") + values.join(QStringLiteral(", "));
}

bool KNTQ0218::fnDataSSQuery()
{
    // Both days whole, as on the other shipment lists: a box left empty (the date box empties a day
    // it refused) would send an open end and list every shipment before or after the other day,
    // past the long-period question.
    if (!data::fnPeriodWhole(cFromDate->Text(), cToDate->Text())) return false;
    if (!data::fnLongPeriodAccepted(cFromDate->Text(), cToDate->Text())) return false;
    // The hourglass and the wait panel from the statement to the last row written; both gone
    // before a message.
    std::optional<data::PanelWait> wait(std::in_place, xPanel3, data::PanelWait::Centred);
    if (!mDb->OpenResult(fnProcedureText())) {
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    std::vector<QStringList> rows;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList r;
        for (int i = 0; i < kCols; ++i) r << mDb->GData(i);
        rows.push_back(std::move(r));
    }
    mDb->MClose();
    const gridtools::SubtotalResult result =
        gridtools::fnSubtotalRows(rows, 8, 9, {chkSUM[0]->Value() != 0, chkSUM[1]->Value() != 0, chkSUM[2]->Value() != 0});

    fpSpread& ss = *SSNav.SS;
    sbSSNav_ClearRows(SSNav, 0);
    ss.setReDraw(false);
    std::size_t next = 0;
    if (!result.rows.empty())
        ss.FillRows(1, int(result.rows.size()), [&](std::vector<QString>& fields) {
            if (next >= result.rows.size()) return false;
            const QStringList& f = result.rows[next++].fields;
            fields.assign(kCols, QString());
            for (int i = 0; i < kCols; ++i) fields[std::size_t(i)] = f.value(i);
            return true;
        });
    else
        sbSSNav_ClearRows(SSNav, 1);
    // A subtotal row is blue on its level's grey from its label on; the keys up to the label are
    // centred.
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const int level = result.rows[i].level;
        if (level == 0) continue;
        const int labelCol = 4 - level;
        ss.Row = ss.Row2 = int(i) + 1;
        ss.Col = labelCol;
        ss.Col2 = kCols;
        ss.BlockMode = true;
        ss.setBackColor(kLevelBack[level - 1]);
        ss.setForeColor(QColor(0, 0, 250));
        ss.BlockMode = false;
        sbSSBlockAlign(ss, 1, labelCol, int(i) + 1, ss::HAlignCenter);
    }
    ss.setReDraw(true);
    SSNav.SS_SUM->SetText(9, 1, QString::number(result.grandCount));
    SSNav.SS_SUM->SetText(10, 1, QString::number(result.grandKg, 'f', 2));
    lblSUM[0]->setCaption(QStringLiteral("조회기간 : ") + cFromDate->Text().trimmed() + QStringLiteral(" ~ ") + cToDate->Text().trimmed());
    lblSUM[1]->setCaption(QStringLiteral("조회일시 : ") + platform::Clock::now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    lblSUM[2]->setCaption(QStringLiteral("조회레코드수 : ") + QString::number(rows.size()) + QStringLiteral(" 건"));
    queried_ = !rows.empty();
    sbSSNav_Layout(SSNav, controls::twipsHeight(gridPanel_));
    sbSSNav_Refresh(SSNav);
    // The clerk reads on in the list.
    ss.setFocus();
    return true;
}

namespace {

// Refills an editable list with the master's values alone and gives it back the text it held.
void refill(ComboBox& box, const QString& sql)
{
    const QString held = box.Text();
    sbCombo_Fill(box, sql, {});
    // The fill's leading empty entry: an empty line chose no group or thickness a clerk could mean.
    if (box.ListCount() > 0 && box.List(0).isEmpty()) box.RemoveItem(0);
    box.setText(held);
}

} // namespace

void KNTQ0218::sbYarnGroupList()
{
    refill(*CBOYARN_GROUP_NAME, QStringLiteral("SELECT DISTINCT RTRIM(YARN_GROUP_NAME) FROM MK_YARN_CODE "
                                               "WHERE ISNULL(YARN_GROUP_NAME, '') <> '' ORDER BY 1"));
    // Yarn groups, thicknesses and lots are Latin letters and digits: from here the screen's boxes
    // type them past the input method (the Hangul key gives a box Hangul again).
    sbIME_English(this);
}

void KNTQ0218::sbThickList()
{
    const QString group = CBOYARN_GROUP_NAME->Text().trimmed();
    if (group.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오."), platform::MB_OK, QStringLiteral("사종누락"));
        CBOYARN_GROUP_NAME->setFocus();
        return;
    }
    refill(*CBOTHICK, QStringLiteral("SELECT DISTINCT RTRIM(THICK) FROM MK_YARN_CODE WHERE RTRIM(YARN_GROUP_NAME) = %1 "
                                     "AND ISNULL(THICK, '') <> '' ORDER BY 1")
                          .arg(fnSqlStr(group)));
}
