/*
 * Builds the correction history screen in a yarn or a fabric shape, fixed by the flag given at
 * construction, and runs its query. The constructor creates the boxes and links them by event
 * handlers: a style lookup writes a hidden PO number, whose change refills the combos of that
 * side. Form_Load must run before a query, because it opens the session and lays out the grid. A
 * query then turns the hidden code boxes into one EXEC statement, reads the whole result, has
 * fnHistoryRows shape it and paints the returned rows by kind.
 */
#include "settlement/corrections/history_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "settlement/corrections/history_lookups.h"
#include "settlement/corrections/history_rows.h"
#include "data/feedback.h"
#include "yarn/name_lookup.h"
#include "yarn/stock/stock_settings.h"

namespace settlement {

namespace {

// Both the number of grid columns and the number of fields read from each record. The heading and
// width lists in sbSS_ColumnInit are indexed up to this count, so they need an entry for each
// column.
constexpr int kCols = 10;
constexpr int kWaitWidth = 5640, kWaitHeight = 2760; // twips

// The combos come in pairs, a visible one with names and a hidden one with codes. Both are filled
// from the same rows, so equal list indexes belong together; the Click handlers depend on that.
ComboBox* historyCombo(QWidget* parent, const char* name, bool visible = true)
{
    auto* c = new ComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->setMinimumWidth(140);
    c->setVisible(visible);
    return c;
}

} // namespace

// Only the combos of the chosen shape are created, and the lot boxes only for yarn. The pointers
// of the other shape stay null, so code that serves both shapes has to test yarn_ or the pointer
// first.
HistoryFrame::HistoryFrame(const QString& name, const QString& caption, bool yarn) : Screen(name), yarn_(yarn)
{
    setCaption(caption);
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(conditions);
    form->setContentsMargins(8, 6, 8, 6);
    form->setHorizontalSpacing(6);
    cFromDate = new dDate(conditions);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(conditions);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    chkFROM_TO = new CheckBox(conditions);
    chkFROM_TO->setObjectName(QStringLiteral("chkFROM_TO"));
    chkFROM_TO->setCaption(QStringLiteral("기간적용"));
    chkFROM_TO->setToolTip(QStringLiteral(" 지정된 기간내의 스타일 정보 조회 활성화 "));
    chkFROM_TO->setValue(1);
    auto box = [&](const char* n, int length, bool lookup = false, bool visible = true) {
        cText* b = controls::fnTextBox(conditions, QLatin1String(n), length);
        b->setIsdicbtn(lookup);
        b->setVisible(visible);
        if (lookup) b->setMinimumWidth(160);
        return b;
    };
    // The boxes with codes and PO numbers are hidden and take their values from the lookups or
    // from defaults. The statement sends these codes, not the names the user sees.
    txtCOM_CODE = box("txtCOM_CODE", 4, false, false);
    txtCOM_NAME = box("txtCOM_NAME", 0, true);
    txtP_STYLE_NO = box("txtP_STYLE_NO", 30, true);
    txtP_PO_NO = box("txtP_PO_NO", 10, false, false);
    txtC_STYLE_NO = box("txtC_STYLE_NO", 30, true);
    txtC_PO_NO = box("txtC_PO_NO", 10, false, false);
    txtBUY_NAME = box("txtBUY_NAME", 0, true);
    txtBUY_CODE = box("txtBUY_CODE", 10, false, false);
    txtDIV_NAME = box("txtDIV_NAME", 0, true);
    txtDIV_CODE = box("txtDIV_CODE", 10, false, false);
    cboTEAM_NAME = historyCombo(conditions, "cboTEAM_NAME");
    cboTEAM_CODE = historyCombo(conditions, "cboTEAM_CODE", false);
    // Selects the code on the same row as the chosen name; without this the query would go on
    // sending the team selected before.
    cboTEAM_NAME->Click = [this] { cboTEAM_CODE->setListIndex(cboTEAM_NAME->ListIndex()); };

    auto* period = new QWidget(conditions);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->addWidget(cFromDate);
    periodRow->addWidget(new QLabel(QStringLiteral("~"), period));
    periodRow->addWidget(cToDate);
    periodRow->addWidget(chkFROM_TO);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), period, 2);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거래처명"), txtCOM_NAME);
    auto* sort = new QWidget(conditions);
    auto* sortRow = new QHBoxLayout(sort);
    sortRow->setContentsMargins(0, 0, 0, 0);
    const char* sortCaptions[] = {"업체순", "일자순"};
    for (std::size_t i = 0; i < 2; ++i) {
        optSORT_GUBUN[i] = new OptionButton(sort);
        optSORT_GUBUN[i]->setObjectName(QStringLiteral("optSORT_GUBUN_%1").arg(i));
        optSORT_GUBUN[i]->setCaption(QString::fromUtf8(sortCaptions[i]));
        optSORT_GUBUN[i]->Click = [this] { sbSortCaptions(); };
        sortRow->addWidget(optSORT_GUBUN[i]);
    }
    form->addWidget(sort, 0, 6, 1, 2);
    controls::sbFormRow(form, 1, 0, QStringLiteral("수정전 STYLE NO"), txtP_STYLE_NO);
    controls::sbFormRow(form, 2, 0, QStringLiteral("수정후 STYLE NO"), txtC_STYLE_NO);
    if (yarn_) {
        cboP_YNAME = historyCombo(conditions, "cboP_YNAME");
        cboP_YCODE = historyCombo(conditions, "cboP_YCODE", false);
        cboC_YNAME = historyCombo(conditions, "cboC_YNAME");
        cboC_YCODE = historyCombo(conditions, "cboC_YCODE", false);
        cboP_YNAME->Click = [this] { cboP_YCODE->setListIndex(cboP_YNAME->ListIndex()); };
        cboC_YNAME->Click = [this] { cboC_YCODE->setListIndex(cboC_YNAME->ListIndex()); };
        controls::sbFormRow(form, 1, 1, QStringLiteral("원사명"), cboP_YNAME);
        controls::sbFormRow(form, 2, 1, QStringLiteral("원사명"), cboC_YNAME);
        txtLOT_NO = box("txtLOT_NO", 30, true);
        txtLOT_NO1 = box("txtLOT_NO1", 30, false, false);
        controls::sbFormRow(form, 1, 2, QStringLiteral("LOT NO"), txtLOT_NO);
    } else {
        cboP_WS_NAME = historyCombo(conditions, "cboP_WS_NAME");
        cboP_WS_SERL = historyCombo(conditions, "cboP_WS_SERL", false);
        cboP_COMBO = historyCombo(conditions, "cboP_COMBO");
        cboP_COMBO1 = historyCombo(conditions, "cboP_COMBO1", false);
        cboC_WS_NAME = historyCombo(conditions, "cboC_WS_NAME");
        cboC_WS_SERL = historyCombo(conditions, "cboC_WS_SERL", false);
        cboC_COMBO = historyCombo(conditions, "cboC_COMBO");
        cboC_COMBO1 = historyCombo(conditions, "cboC_COMBO1", false);
        // Builds the same handlers twice, first for the style before the correction, then for the
        // one after it. The handlers take these local pointers by value, since the locals are gone
        // once the loop pass ends.
        for (bool source : {true, false}) {
            ComboBox* wsName = source ? cboP_WS_NAME : cboC_WS_NAME;
            ComboBox* wsSerl = source ? cboP_WS_SERL : cboC_WS_SERL;
            ComboBox* comboName = source ? cboP_COMBO : cboC_COMBO;
            ComboBox* comboCode = source ? cboP_COMBO1 : cboC_COMBO1;
            cText* po = source ? txtP_PO_NO : txtC_PO_NO;
            // Choosing a worksheet loads its combinations. The hidden serial has to be moved
            // first, because the SELECT reads its text. The source side is also narrowed by the
            // customer, while the target side goes by PO number and serial alone. With an empty
            // worksheet list no SELECT is sent.
            wsName->Click = [this, wsName, wsSerl, comboName, comboCode, po, source] {
                wsSerl->setListIndex(wsName->ListIndex());
                if (wsSerl->ListCount() > 0)
                    sbCombo_FillPair(*comboCode, *comboName,
                                     QStringLiteral(" SELECT '' AS NAME_NO, '' AS GUBUN_NAME UNION SELECT RTRIM(NAME_NO), GUBUN_NAME "
                                                    "FROM MK_WS_PATTERN WHERE %1PO_NO = %2 AND WS_SERL = %3 ORDER BY 1")
                                         .arg(source ? QStringLiteral("COM_CODE = ") + fnSqlStr(txtCOM_CODE->Text().trimmed())
                                                           + QStringLiteral(" AND ")
                                                     : QString(),
                                              fnSqlStr(po->Text().trimmed()), fnSqlStr(wsSerl->Text().trimmed())));
            };
            comboName->Click = [comboName, comboCode] { comboCode->setListIndex(comboName->ListIndex()); };
        }
        controls::sbFormRow(form, 1, 1, QStringLiteral("원단명"), cboP_WS_NAME);
        controls::sbFormRow(form, 1, 2, QStringLiteral("콤보명"), cboP_COMBO);
        controls::sbFormRow(form, 2, 1, QStringLiteral("원단명"), cboC_WS_NAME);
        controls::sbFormRow(form, 2, 2, QStringLiteral("콤보명"), cboC_COMBO);
    }
    controls::sbFormRow(form, 1, 3, QStringLiteral("영업팀"), cboTEAM_NAME);
    controls::sbFormRow(form, 2, 3, QStringLiteral("바이어"), txtBUY_NAME);
    controls::sbFormRow(form, 3, 3, QStringLiteral("DIVISION"), txtDIV_NAME);
    form->setColumnStretch(8, 1);

    // lookups: each reads the panel when it runs
    auto panel = [this] {
        HistoryPanel p;
        p.yarn = yarn_;
        p.period = chkFROM_TO->Value() != 0;
        p.from = cFromDate->Text();
        p.to = cToDate->Text();
        p.comCode = txtCOM_CODE->Text();
        p.buyCode = txtBUY_CODE->Text();
        // The PO number is that of the source side only; the lot lookup uses it to narrow its
        // list. Because the snapshot is taken at each search, ticking or clearing "기간적용" switches
        // the tables searched without wiring the lookups again.
        p.poNo = txtP_PO_NO->Text();
        return p;
    };
    auto wire = [&](HistoryLookup kind, cText* code, cText* name, const char* title, const char* codeHead, const char* nameHead,
                    int codeWidth, int nameWidth, const char* narrowTitle = "", const char* narrowNameHead = "",
                    const char* inputMode = "E", const char* narrowInputMode = "") {
        yarn::NameLookup l;
        l.code = code;
        l.name = name;
        // These two names must match the column aliases that fnHistoryLookupSource gives its
        // derived table.
        l.codeCol = QStringLiteral("CODE");
        l.nameCol = QStringLiteral("NAME");
        l.title = QString::fromUtf8(title);
        l.codeHeader = QString::fromUtf8(codeHead);
        l.nameHeader = QString::fromUtf8(nameHead);
        l.codeWidth = codeWidth;
        l.nameWidth = nameWidth;
        l.narrowTitle = QString::fromUtf8(narrowTitle);
        l.narrowNameHeader = QString::fromUtf8(narrowNameHead);
        l.inputMode = QString::fromLatin1(inputMode);
        l.narrowInputMode = QString::fromLatin1(narrowInputMode);
        // Source and conditions are functions, not fixed text, so that dates and codes entered
        // after construction reach the SQL. The flag passed to fnHistoryLookupCondition separates
        // the finder (true) from a name typed with Enter (false); of the lookups defined here it
        // makes a difference just for divisions with a period.
        l.source = [kind, panel] { return fnHistoryLookupSource(fnHistoryLookup(kind, panel())); };
        l.condition = [kind, panel] { return fnHistoryLookupCondition(fnHistoryLookup(kind, panel()), true); };
        l.enterCondition = [kind, panel] { return fnHistoryLookupCondition(fnHistoryLookup(kind, panel()), false); };
        yarn::sbNameLookup(l);
    };
    // The yarn history searches the customer typed on Enter, the source style from its button and
    // the lot past the input method.
    wire(HistoryLookup::Customer, txtCOM_CODE, txtCOM_NAME, "업체 찾기 ", "업체코드", "업체명", 9, 27, "", "", "E", yarn_ ? "N" : "");
    wire(HistoryLookup::Buyer, txtBUY_CODE, txtBUY_NAME, "바이어 찾기", "바이어 코드", "바이어명", 9, 27, "바이어 찾기 ",
         "바이어 명");
    wire(HistoryLookup::Division, txtDIV_CODE, txtDIV_NAME, "바이어 팀 찾기", "팀 코드", "팀 명", 9, 27);
    wire(HistoryLookup::SourceStyle, txtP_PO_NO, txtP_STYLE_NO, "STYLE NO 찾기", "PO NO", "STYLE NO", 0, 30, "", "", yarn_ ? "N" : "E",
         "E");
    wire(HistoryLookup::TargetStyle, txtC_PO_NO, txtC_STYLE_NO, "STYLE NO 찾기", "PO NO", "STYLE NO", 0, 30);
    if (yarn_) {
        // The lot is confirmed by its lookup only with "기간적용": the query then takes the lot
        // last confirmed (txtLOT_NO1); without it the box takes free text and looks nothing up.
        wire(HistoryLookup::Lot, txtLOT_NO1, txtLOT_NO, "LOT NO 찾기", "LOT NO", "LOT NO", 0, 30, "", "", "N");
        const auto period = [this] { return chkFROM_TO->Value() != 0; };
        // The handlers in place are saved and called through a wrapper that first tests the period
        // box. This must come after the wire call for the lot, or the wrappers would hold no
        // lookup to pass on to. A saved handler may be empty, hence the second test.
        auto find = txtLOT_NO->FindRequest;
        txtLOT_NO->FindRequest = [period, find] {
            if (period() && find) find();
        };
        auto key = txtLOT_NO->KeyDown;
        txtLOT_NO->KeyDown = [period, key](int& code, int shift) {
            if (period() && key) key(code, shift);
        };
        auto leave = txtLOT_NO->LostFocus;
        txtLOT_NO->LostFocus = [period, leave] {
            if (period() && leave) leave();
        };
        // The lookup button of the lot box follows the period box. Both start switched on, so they
        // agree before the first click.
        chkFROM_TO->Click = [this, period] { txtLOT_NO->setIsdicbtn(period()); };
    }
    // the style boxes ask for the customer first while the lookups read the masters
    for (bool source : {true, false}) {
        cText* style = source ? txtP_STYLE_NO : txtC_STYLE_NO;
        // The style boxes are wrapped after their lookups are wired, for the same reason as the
        // lot box. A refused key has its code set to 0 and never reaches the saved handler.
        auto key = style->KeyDown;
        style->KeyDown = [this, key, source](int& code, int shift) {
            if (!fnStyleCheck(source, true)) {
                code = 0;
                return;
            }
            if (key) key(code, shift);
        };
        auto find = style->FindRequest;
        // A click on the lookup button is not a key event, so the refusal is shown at once and the
        // finder does not open.
        style->FindRequest = [this, find, source] {
            if (fnStyleCheck(source) && find) find();
        };
    }
    // Styles belong to a customer, so a new customer code empties the style and PO boxes of both
    // sides. The PO boxes have Change handlers of their own, which empty the combos under them.
    // With an empty code the handler stops there and leaves the name box as it is.
    txtCOM_CODE->Change = [this] {
        for (cText* b : {txtP_STYLE_NO, txtP_PO_NO, txtC_STYLE_NO, txtC_PO_NO}) b->setText({});
        const QString code = txtCOM_CODE->Text().trimmed();
        if (code.isEmpty()) return;
        // Uses a session of its own, as mDb is null until Form_Load. A code that is not found, or
        // a failed SELECT, leaves the name empty, and fnStyleCheck then treats the customer as not
        // entered.
        db::DbSession s(gobjConnHolder->Connection());
        QString name;
        if (s.OpenResult(QStringLiteral("SELECT SNAME FROM TSL15 WHERE CODE = ?"), {code.toStdString()}) && !s.EOF()) name = s.GData(0);
        txtCOM_NAME->setText(name);
    };
    txtP_PO_NO->Change = [this] { sbSideChanged(true); };
    txtC_PO_NO->Change = [this] { sbSideChanged(false); };

    conditions_ = conditions;
    gridPanel_ = new xPanel(this);
    gridPanel_->setObjectName(QStringLiteral("xPanel2"));
    SS = new fpSpread(gridPanel_);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    // The yarn history's panel carries the firm's name under its two lines, the fabric one's not.
    xPanel4 = data::fnWaitPanel(this, QStringLiteral("xPanel4"), yarn_);
    // Has to stay behind the creation of the panels, the grid and the wait panel: resizeEvent uses
    // all of them without a null test.
    resize(controls::twipsToPixels(16500), controls::twipsToPixels(9300));
    setOfferedButtons({0, 6, 10});
}

void HistoryFrame::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // Both panels at 45, 90 narrower than the window; the grid panel down to 90 above the bottom,
    // the grid 180 narrower and 360 lower than its panel (a small window keeps what fits).
    const int w = controls::pixelsToTwips(width()) - 90, h = controls::pixelsToTwips(height());
    // The condition panel gets the height its layout asks for and the grid takes the rest. In a
    // window of 16500 by 9300 twips with a hint of 1800, top is 45 + 1800 + 90 = 1935, the grid
    // panel is 9300 - 90 - 1935 = 7275 high and the grid 7275 - 360 = 6915.
    const int conditionsHeight = controls::pixelsToTwips(conditions_->sizeHint().height());
    controls::setTwips(conditions_, 45, 45, w, conditionsHeight);
    const int top = 45 + conditionsHeight + 90;
    const int gridHeight = std::max(1500, h - 90 - top);
    controls::setTwips(gridPanel_, 45, top, w, gridHeight);
    controls::setTwips(SS, 90, 180, std::max(600, w - 180), gridHeight - 360);
    // the wait panel over the middle of the screen
    controls::setTwips(xPanel4, std::max(0, (w - kWaitWidth) / 2), std::max(0, (h - kWaitHeight) / 2), kWaitWidth, kWaitHeight);
}

// Returns true when a style may be entered. With the period on it always may, since the lookups
// then read the corrections and a missing customer just drops a filter. On refusal the style and
// PO number of that side are emptied, so no half-entered style stays behind for the query.
bool HistoryFrame::fnStyleCheck(bool source, bool inKeyEvent)
{
    if (chkFROM_TO->Value() != 0) return true;
    // Both the code and the name are required: a typed name that no lookup has confirmed has no
    // code to search by.
    if (!txtCOM_CODE->Text().trimmed().isEmpty() && !txtCOM_NAME->Text().trimmed().isEmpty()) return true;
    (source ? txtP_STYLE_NO : txtC_STYLE_NO)->setText({});
    (source ? txtP_PO_NO : txtC_PO_NO)->setText({});
    const auto tell = [this] {
        platform::Dialogs::current().msgBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                                            platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("입력 확인"));
        txtCOM_NAME->setFocus();
    };
    // told once the key event is over (the focus moves after the box); the keys typed meanwhile
    // are refused without another box
    if (!inKeyEvent) tell();
    else mStyleRefusal.show(this, tell);
    return false;
}

// Reloads the lists that hang on one side's PO number: the yarns in the yarn shape, the worksheets
// in the fabric shape. Combinations are not loaded here but by the Click handler of the worksheet
// combo.
void HistoryFrame::sbSideChanged(bool source)
{
    const QString po = (source ? txtP_PO_NO : txtC_PO_NO)->Text().trimmed();
    if (yarn_) {
        ComboBox* code = source ? cboP_YCODE : cboC_YCODE;
        ComboBox* name = source ? cboP_YNAME : cboC_YNAME;
        code->Clear();
        name->Clear();
        if (po.isEmpty()) return;
        // The UNION adds an empty first choice, so a yarn can be deselected again. Code comes
        // before name in the SELECT, in the order of the two combos passed. Both values go in
        // through a single arg() call, so a percent sign within one of them is not taken for a
        // marker.
        sbCombo_FillPair(*code, *name,
                         QStringLiteral(" SELECT '' AS YARN_CODE, '' AS YARN_NAME UNION SELECT RTRIM(A.YARN_CODE) AS YARN_CODE, "
                                        "RTRIM(A.YARN_NAME) AS YARN_NAME FROM MK_YARN_CODE A INNER JOIN MK_SYARN B ON A.YARN_CODE = "
                                        "B.YARN_CODE WHERE 1 = 1 %1 AND B.PO_NO = %2 ORDER BY YARN_NAME ")
                             .arg(source ? QStringLiteral(" AND B.COM_CODE = ") + fnSqlStr(txtCOM_CODE->Text().trimmed()) : QString(),
                                  fnSqlStr(po)));
        return;
    }
    ComboBox* wsCode = source ? cboP_WS_SERL : cboC_WS_SERL;
    ComboBox* wsName = source ? cboP_WS_NAME : cboC_WS_NAME;
    // Without a PO number neither worksheets nor combinations can apply, so names and hidden codes
    // are emptied together and stay in step.
    if (po.isEmpty()) {
        for (ComboBox* c : {wsCode, wsName, source ? cboP_COMBO : cboC_COMBO, source ? cboP_COMBO1 : cboC_COMBO1}) c->Clear();
        return;
    }
    // The empty choice carries serial 0 here, not an empty code as in the yarn list. Sorting by
    // the first column orders the worksheets by serial, not by name.
    sbCombo_FillPair(*wsCode, *wsName,
                     QStringLiteral(" SELECT 0 AS WS_SERL, '' AS WS_NAME UNION SELECT WS_SERL, WS_NAME FROM MK_WORKSHEET WHERE 1 = 1 %1 "
                                    "AND PO_NO = %2 ORDER BY 1 ")
                         .arg(source ? QStringLiteral(" AND COM_CODE = ") + fnSqlStr(txtCOM_CODE->Text().trimmed()) : QString(),
                              fnSqlStr(po)));
}

void HistoryFrame::Form_Load()
{
    // fnDataSSQuery uses this session without a null test, so it has to be opened before the first
    // query.
    mDb = NewSession();
    sbSS_ColumnInit();
    // The prefix is matched at the start of the team code: a prefix of S1 gives LIKE 'S1%'. An
    // empty prefix would let through the teams of any code at that level.
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME,
                     QStringLiteral(" SELECT '' AS TEAM_CODE, '' AS TEAM_NAME UNION SELECT TEAM_CODE AS TEAM_CODE, TEAM_NAME AS TEAM_NAME "
                                    " FROM THU02 WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '%1%' ORDER BY TEAM_NAME, TEAM_CODE ")
                         .arg(fnSqlLikeText(yarn::fnSalesTeamPrefix())));
    // The order is preset here and not in sbForm_Default, so a later reset through Data_Insert
    // keeps the order the user has chosen.
    optSORT_GUBUN[0]->setValue(true);
    sbForm_Default();
}

// Serves both the first layout and a reset: it empties the grid down to one row and writes the
// headings again. Drawing is off from the first step to the last, so the half-built grid is not
// painted.
void HistoryFrame::sbSS_ColumnInit()
{
    SS->setReDraw(false);
    SS->setMaxCols(kCols);
    SS->setMaxRows(1);
    sbSSClear(*SS, 1, 1);
    SS->setColHeaderRows(2);
    const QString side = yarn_ ? QStringLiteral("원사명") : QStringLiteral("원단명");
    // The upper heading row. Neighbours with the same text are merged into one cell: in the fabric
    // shape columns 3 to 5 read "수정전" and 6 to 8 "수정후", in the yarn shape 3 to 4 and 5 to 6.
    // Changing one of these texts therefore splits its group.
    const QStringList top{QStringLiteral("거래처"), QStringLiteral("수정일자"), QStringLiteral("수정전"), QStringLiteral("수정전"),
                          yarn_ ? QStringLiteral("수정후") : QStringLiteral("수정전"), QStringLiteral("수정후"),
                          yarn_ ? QStringLiteral("LOT NO") : QStringLiteral("수정후"), yarn_ ? QStringLiteral("BRAND") : QStringLiteral("수정후"),
                          yarn_ ? QStringLiteral("BOX") : QStringLiteral("절수"), QStringLiteral("중량 (㎏)")};
    const QStringList bottom = yarn_
        ? QStringList{top[0], top[1], QStringLiteral("STYLE NO"), side, QStringLiteral("STYLE NO"), side, top[6], top[7], top[8], top[9]}
        : QStringList{top[0], top[1], QStringLiteral("STYLE NO"), QStringLiteral("원단명"), QStringLiteral("콤보명"),
                      QStringLiteral("STYLE NO"), QStringLiteral("원단명"), QStringLiteral("콤보명"), top[8], top[9]};
    const QList<double> widths = yarn_ ? QList<double>{9, 9, 17, 17, 17, 17, 9, 9, 5, 9} : QList<double>{9, 9, 12, 22, 10, 12, 22, 10, 5, 9};
    // Grid columns count from 1 and the lists from 0, hence c - 1.
    for (int c = 1; c <= kCols; ++c) {
        SS->SetText(c, ss::SpreadHeader, top[c - 1]);
        SS->SetText(c, ss::SpreadHeader + 1, bottom[c - 1]);
        SS->setColWidth(c, widths[c - 1]);
    }
    SS->Col = -1;
    SS->Row = ss::SpreadHeader;
    SS->setRowMerge(ss::MergeRestricted);
    // a column headed alike in both rows has one cell over both
    for (int c = 1; c <= kCols; ++c)
        if (top[c - 1] == bottom[c - 1]) SS->AddCellSpan(c, ss::SpreadHeader, 1, 2);
    sbSSCellFloatType(*SS, 9, {}, 8, 0);
    sbSSCellFloatType(*SS, 10, {}, 8, 2);
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c);
    // The loop above wrote the first two headings in customer order. This call swaps them again if
    // the date order is chosen, which matters on a reset.
    sbSortCaptions();
    // The design widths are shared out over the grid's width again, as every resize does: a reset
    // leaves the columns filling the grid (a grid not laid out yet keeps them until its first resize).
    sbSSFitColWidth(*SS);
    SS->setReDraw(true);
}

// Writes headings only. The rows get their order from the procedure, which receives the choice
// with the next query.
void HistoryFrame::sbSortCaptions()
{
    // The array starts out with null pointers, so a call made before the second button exists
    // counts as customer order.
    const bool byCustomer = !optSORT_GUBUN[1] || !optSORT_GUBUN[1]->Value();
    const QString first = byCustomer ? QStringLiteral("거래처") : QStringLiteral("수정일자");
    const QString second = byCustomer ? QStringLiteral("수정일자") : QStringLiteral("거래처");
    // Both heading rows get the same text, because each of these columns shows one cell spanning
    // the two.
    for (int r : {ss::SpreadHeader, ss::SpreadHeader + 1}) {
        SS->SetText(1, r, first);
        SS->SetText(2, r, second);
    }
}

void HistoryFrame::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    // The name box is missing from the list below on purpose: the Change handler of the code looks
    // the name up, and emptying it here would undo that.
    txtCOM_CODE->setText(yarn::fnStockDefaultCustomer());
    // The team list does not depend on other conditions, so only its selection is dropped. The
    // lists that depend on a PO number are emptied altogether further down.
    cboTEAM_NAME->setListIndex(-1);
    cboTEAM_CODE->setListIndex(-1);
    // The lot boxes are null in the fabric shape, hence the test; the same holds for the combos of
    // the other shape in the next loop.
    for (cText* b : {txtBUY_NAME, txtBUY_CODE, txtDIV_NAME, txtDIV_CODE, txtP_STYLE_NO, txtP_PO_NO, txtC_STYLE_NO, txtC_PO_NO, txtLOT_NO,
                     txtLOT_NO1})
        if (b) b->setText({});
    for (ComboBox* c : {cboP_YNAME, cboP_YCODE, cboC_YNAME, cboC_YCODE, cboP_WS_NAME, cboP_WS_SERL, cboP_COMBO, cboP_COMBO1,
                        cboC_WS_NAME, cboC_WS_SERL, cboC_COMBO, cboC_COMBO1})
        if (c) c->Clear();
}

// Adds no record: it brings the screen back to an empty grid and default conditions. The sort
// order and the period box keep their state.
void HistoryFrame::Data_Insert()
{
    sbSS_ColumnInit();
    sbForm_Default();
    fnForm_CheckAuth();
}

void HistoryFrame::Data_Query()
{
    // The result is not needed here, as fnDataSSQuery has already told the user about a failed
    // statement.
    fnTrapped([&] { fnDataSSQuery(); });
}

// The values are passed by position, so their order here has to be that of the procedure's
// parameters: 12 values for yarn, 13 for fabric. The state of the period box is not among them; it
// only decides which lot box is read, and the two dates are sent either way.
QString HistoryFrame::fnProcedureText() const
{
    const bool period = chkFROM_TO->Value() != 0;
    QStringList values{cFromDate->Text(), cToDate->Text(), txtCOM_CODE->Text(), txtP_PO_NO->Text()};
    if (yarn_)
        values << cboP_YCODE->Text() << txtC_PO_NO->Text() << cboC_YCODE->Text() << (period ? txtLOT_NO1 : txtLOT_NO)->Text();
    else
        values << cboP_WS_SERL->Text() << cboP_COMBO1->Text() << txtC_PO_NO->Text() << cboC_WS_SERL->Text() << cboC_COMBO1->Text();
    // The last value is "1" for customer order and empty for date order.
    values << cboTEAM_CODE->Text() << txtBUY_CODE->Text() << txtDIV_CODE->Text()
           << (optSORT_GUBUN[0]->Value() ? QStringLiteral("1") : QString());
    QStringList quoted;
    // An empty condition still takes its place in the list; leaving it out would shift the values
    // after it to the wrong parameters.
    for (const QString& v : values) quoted << fnSqlStr(v.trimmed());
    return (yarn_ ? QStringLiteral(" EXEC KNTQ0242 ") : QStringLiteral(" EXEC KNTQ0241 ")) + quoted.join(QStringLiteral(",\r\n "));
}

// Returns false after a failed statement, with the earlier rows still in the grid, since nothing
// is written before the result has been read. A result without rows counts as success and leaves
// an empty grid.
bool HistoryFrame::fnDataSSQuery()
{
    data::PanelWait wait(xPanel4);
    if (!mDb->OpenResult(fnProcedureText())) {
        // Ended before the message box, so the wait panel is not left up while the box waits for
        // an answer.
        wait.end();
        platform::Dialogs::current().msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n") + mDb->ErrorText(),
                                            platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("조회실패"));
        return false;
    }
    // The records are copied out first, because fnHistoryRows takes the complete list. Fields are
    // read by position, so the first kCols columns of the procedure must come in grid order.
    std::vector<QStringList> rows;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList r;
        for (int i = 0; i < kCols; ++i) r << mDb->GData(i);
        rows.push_back(std::move(r));
    }
    mDb->MClose();
    const std::vector<HistoryRow> shown = fnHistoryRows(rows);
    SS->setReDraw(false);
    // Going through 0 rows drops the previous rows with their colours and heights; otherwise a
    // former subtotal row could lend its grey to a data row.
    SS->setMaxRows(0);
    SS->setMaxRows(int(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int row = int(i) + 1;
        const HistoryRow& h = shown[i];
        // value() returns an empty string beyond the end of the list, so a row with fewer cells is
        // filled up with blanks.
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, row, h.cells.value(c - 1));
        // a listed row as high as its text needs, never lower than the grid's rows
        if (h.kind == HistoryRowKind::Data) SS->setRowHeight(row, std::max(SS->RowHeight(row), SS->MaxTextRowHeight(row)));
        // 0 means no shading, which is how data rows stay. A group row is shaded from column 2,
        // leaving the first column plain, and subtotal and total rows from column 1, each kind a
        // step darker than the one before.
        int shadeFrom = 0;
        QColor back;
        switch (h.kind) {
        case HistoryRowKind::Group: shadeFrom = 2, back = QColor(220, 220, 220); break;
        case HistoryRowKind::Subtotal: shadeFrom = 1, back = QColor(210, 210, 210); break;
        case HistoryRowKind::Total:
            shadeFrom = 1, back = QColor(200, 200, 200);
            SS->SetText(0, row, QStringLiteral("합계"));
            break;
        default: break;
        }
        if (shadeFrom > 0) {
            // The corners of the block are set before BlockMode goes on, and the colours then
            // apply to the whole block. It is switched off again so that later settings do not hit
            // the block of this row.
            SS->Row = SS->Row2 = row;
            SS->Col = shadeFrom;
            SS->Col2 = kCols;
            SS->BlockMode = true;
            SS->setBackColor(back);
            SS->setForeColor(QColor(0, 0, 250));
            SS->BlockMode = false;
            sbSSBlockAlign(*SS, 1, shadeFrom, row, 0);
        }
    }
    SS->setReDraw(true);
    return true;
}

} // namespace settlement
