/*
 * Turns the condition boxes into one call of the stored procedure KNTQ0213 and shows its rows with
 * subtotals in a single grid. fnDataSSQuery sends the text built by fnProcedureText, collects the
 * whole result, passes it through fnLotSubtotalRows and only then rewrites the grid. Around this,
 * the kind, yarn group and thickness lists feed each other: the kind limits the groups, and kind
 * and group limit the thicknesses, each read from MK_YARN_CODE when the user gets there. Two
 * finders fill the remark-like name and the sample style, the latter shown only while the style
 * box says "샘플".
 */
#include "yarn/stock/KNTQ0213.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/stock_subtotals.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"
#include "yarn/stock/stock_settings.h"

namespace {

// One head per field of the procedure's result, in the same order, because fnDataSSQuery copies
// field i into column i + 1.
const gridtools::GridHead kColumnsQ0213[] = {
    {"거래처", 8.75}, {"STYLE NO", 14.83}, {"원 사 명", 14.83}, {"LOT NO", 8.75}, {"입고처", 7.75}, {"BRAND", 10.33},
    {"BLOCK", 8},     {"BOX수", 6.87},     {"중량(Kg)", 8.83},  {"총중량(Kg)", 12.75}, {"구분", 3.5}, {"입고일", 9.75},
};

} // namespace

// Creates and lays out the boxes first, then shapes the grid and wires the events. The finder
// definitions come last, since they keep pointers to boxes made here.
KNTQ0213::KNTQ0213() : Screen(QStringLiteral("KNTQ0213"))
{
    setCaption(QStringLiteral("원사 재고 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    // Unlike the boxes with a lookup, not every visible text box here gets a find button, so it is
    // switched on afterwards for the boxes that have one.
    const auto text = [top](const char* name, bool hidden = false) { return controls::fnConditionText(top, name, hidden); };
    const auto combo = [top](const char* name, bool editable, bool hidden = false) {
        return controls::fnConditionCombo(top, name, editable, hidden);
    };
    const auto date = [top](const char* name) { return controls::fnConditionDate(top, name); };
    txtCust_NAME = text("txtCust_NAME");
    TxtCust_CODE = text("TxtCust_CODE", true);
    CBOTEAM_NAME = combo("CBOTEAM_NAME", false);
    CBOTEAM_CODE = combo("CBOTEAM_CODE", false, true);
    TXTBUY_NAME = text("TXTBUY_NAME");
    TXTBUY_CODE = text("TXTBUY_CODE", true);
    TXTDIV_NAME = text("TXTDIV_NAME");
    TXTDIV_CODE = text("TXTDIV_CODE", true);
    CBOTG_NAME = combo("CBOTG_NAME", true);
    CBOTG_CODE = combo("CBOTG_CODE", false, true);
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TXTPO_NO = text("TXTPO_NO", true);
    TxtSmp_Style = text("TxtSmp_Style");
    TXTLOT_NO = text("TXTLOT_NO");
    DATIpgo_Date1 = date("DATIpgo_Date1");
    DATIpgo_Date2 = date("DATIpgo_Date2");
    CHKDATE = new CheckBox(top);
    CHKDATE->setObjectName(QStringLiteral("CHKDATE"));
    CHKDATE->setCaption(QStringLiteral("입고일자별"));
    CBOCG_NAME = combo("CBOCG_NAME", false);
    CBOCG_CODE = combo("CBOCG_CODE", false, true);
    TXTETC = text("TXTETC");
    CBOLINE_NAME = combo("CBOLINE_NAME", true);
    CBOYARN_GROUP_NAME = combo("CBOYARN_GROUP_NAME", true);
    CBOTHICK = combo("CBOTHICK", true);
    TXTCOLOR = text("TXTCOLOR");
    for (cText* b : {txtCust_NAME, TXTBUY_NAME, TXTDIV_NAME, TXTSTYLE_NO}) b->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 1, QStringLiteral("영업팀"), CBOTEAM_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("DIVISION"), TXTDIV_NAME);
    controls::sbFormRow(form, 0, 4, QStringLiteral("원 단 분 류"), CBOTG_NAME);
    controls::sbFormRow(form, 1, 0, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    // The caption is kept because sbSampleVisibility has to hide and show it together with its
    // box.
    lTitle28 = controls::sbFormRow(form, 1, 1, QStringLiteral("샘플스타일"), TxtSmp_Style);
    lTitle28->setObjectName(QStringLiteral("lTitle28"));
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT NO"), TXTLOT_NO);
    // Two pairs inside a third: the first date with "~", the second with "까지", so that the period
    // fills one place of the form.
    auto* period = controls::fnPairBox(top, controls::fnPairBox(top, DATIpgo_Date1, new QLabel(QStringLiteral("~"), top), 110),
                                      controls::fnPairBox(top, DATIpgo_Date2, new QLabel(QStringLiteral("까지"), top), 110), 130);
    controls::sbFormRow(form, 2, 0, QStringLiteral("입고일자"), period);
    controls::sbFormRow(form, 2, 2, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 2, 3, QStringLiteral("기타명칭"), TXTETC);
    controls::sbFormRow(form, 3, 0, QStringLiteral("선염구분"), CBOLINE_NAME);
    controls::sbFormRow(form, 3, 1, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 3, 2, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 3, 3, QStringLiteral("COLOR"), TXTCOLOR);
    form->addWidget(CHKDATE, 3, 8);
    // Hidden widgets take no room in a Qt layout, so the code boxes can share one cell under the
    // visible rows.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, CBOTEAM_CODE, TXTBUY_CODE, TXTDIV_CODE, CBOTG_CODE, TXTPO_NO, CBOCG_CODE})
        form->addWidget(w, 4, 0);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    // The columns share the grid's width whenever it changes, also after the window is laid out.
    sbSSFitColWidthOnResize(*SS);
    auto* grid = new QVBoxLayout(bottom);
    // The grid 225 twips narrower and 360 shorter than its panel (its frame included), as the old
    // screen sized it.
    grid->setContentsMargins(6, 8, 7, 14);
    grid->addWidget(SS);
    auto* outer = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen, the conditions 45
    // from the top, the grid's panel 45 under them and ending 90 above the bottom, as the old
    // screen laid them out.
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);
    resize(1150, 620);
    // The check box stands after the colour, at the end of the last row; Tab reaches it there.
    controls::fnTabChain({TXTCOLOR, CHKDATE, SS});

    // Ties the heads to kCols, which also bounds the fields read and the columns filled in
    // fnDataSSQuery. A head added without raising kCols stops the build instead of leaving a
    // column out.
    static_assert(std::size(kColumnsQ0213) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ0213);
    SS->setColHeaderRows(1);
    sbSSCellFloatType(*SS, 8, {}, 8, 0);
    sbSSCellFloatType(*SS, 9, {}, 8, 2);
    sbSSCellFloatType(*SS, 10, {}, 8, 2);
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    // Warehouse, fabric class and team are each a pair of lists filled from one statement, so an
    // index means the same entry in both. The handlers capture the two pointers by value because
    // the loop variables are gone when a click comes.
    for (auto [name, code] : {std::pair{CBOCG_NAME, CBOCG_CODE}, {CBOTG_NAME, CBOTG_CODE}, {CBOTEAM_NAME, CBOTEAM_CODE}}) {
        name->Click = [name, code] { code->setListIndex(name->ListIndex()); };
        code->Click = [name, code] { name->setListIndex(code->ListIndex()); };
    }
    // A choice of kind reloads the groups at once; entering the group list reloads them too, which
    // covers a kind that was typed rather than clicked. The thickness list works the same way
    // behind the group.
    CBOLINE_NAME->Click = [this] { sbYarnGroup_Fill(); };
    CBOYARN_GROUP_NAME->GotFocus = [this] { sbYarnGroup_Fill(); };
    CBOYARN_GROUP_NAME->Click = [this] { sbThick_Fill(); };
    CBOTHICK->GotFocus = [this] { sbThick_Fill(); };
    // Setting the code is enough to show the customer's name. sbForm_Default relies on this: it
    // writes the default code and leaves the name to this handler.
    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1,
                     QStringLiteral("IPGO_COM = 'Y' AND TRANS_GUBUN = 'Y'"), true);
    };
    yarn::sbNameLookup({.code = TxtCust_CODE,
                        .name = txtCust_NAME,
                        .table = QStringLiteral("TSL15"),
                        .codeCol = QStringLiteral("CODE"),
                        .nameCol = QStringLiteral("SNAME"),
                        .title = QStringLiteral("거래처 찾기 "),
                        .condition = [] { return QStringLiteral("IPGO_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        .codeHeader = QStringLiteral("거래처코드"),
                        .nameHeader = QStringLiteral("거래처명"),
                        .codeWidth = 10,
                        .nameWidth = 27,
                        // F9 and the find button look a customer up by its code, typed in digits;
                        // a name typed and not found narrows by the name, in letters.
                        .inputMode = QStringLiteral("N"),
                        .narrowCodeWidth = 9,
                        .narrowInputMode = QStringLiteral("E"),
                        .searchField = QStringLiteral("C"),
                        .narrowSearchField = QStringLiteral("N")});
    NameLookup buyer = yarn::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME);
    buyer.narrowTitle = QStringLiteral("바이어 찾기 ");
    buyer.narrowNameHeader = QStringLiteral("바이어 명");
    yarn::sbNameLookup(buyer);
    yarn::sbNameLookup(yarn::fnBuyerTeamLookup(TXTDIV_CODE, TXTDIV_NAME, TXTBUY_CODE));
    yarn::sbNameLookup({.code = TXTPO_NO,
                        .name = TXTSTYLE_NO,
                        .table = QStringLiteral("MK_JSTYLE"),
                        .codeCol = QStringLiteral("PO_NO"),
                        .nameCol = QStringLiteral("STYLE_NO"),
                        .title = QStringLiteral("STYLE 코드 찾기"),
                        .condition = [this] {
                            // The brackets around the OR are needed: AND binds tighter, and
                            // without them the date test would let in styles of other customers.
                            // Customer and day are read each time the condition is asked for.
                            QString f = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                                + QStringLiteral(" AND (IS_OVER = 'N' OR OVER_DATE <= ")
                                + fnSqlStr(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))) + QStringLiteral(")");
                            const QString tg = CBOTG_CODE->Text().trimmed();
                            // With a fabric class chosen, only orders having a worksheet of that
                            // class remain. The pattern matches the code anywhere, so K1 also
                            // finds AK10. Without a class the subquery is left out.
                            if (!tg.isEmpty())
                                f += QStringLiteral(" AND PO_NO IN (SELECT B.PO_NO FROM MK_WORKSHEET B WHERE B.COM_CODE = ")
                                    + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND B.TG_CODE LIKE '%")
                                    + fnSqlLikeText(tg) + QStringLiteral("%')");
                            return f;
                        }, .codeHeader = QStringLiteral("PO_NO 코드 "), .nameHeader = QStringLiteral("STYLE 코드"), .codeWidth = 0, .nameWidth = 30, .contains = true});
    TXTSTYLE_NO->Change = [this] { sbSampleVisibility(); };
    // Each box is paired with the method that serves it, as a pointer to member, so the button and
    // the keys of both boxes share one wiring.
    for (auto [box, find] : {std::pair{TXTETC, &KNTQ0213::Data_Find_ETC}, {TxtSmp_Style, &KNTQ0213::Data_Find_SMP}}) {
        box->setIsdicbtn(true);
        box->FindRequest = [this, find] { (this->*find)(); };
        box->KeyDown = [this, find](int& key, int) {
            // Only F9 and Return open the finder; other keys pass through unchanged. The key comes
            // by reference, and setting it to 0 marks it as used before the finder opens.
            if (key != vbKeyF9 && key != vbKeyReturn) return;
            key = 0;
            (this->*find)();
        };
    }
    sbFinder_DicInit();
}

// Describes the columns the two finders offer and the box each one fills.
void KNTQ0213::sbFinder_DicInit()
{
    int n = 0;
    sbDic_AddDef(etcDefs_, QStringLiteral("ETC"), QStringLiteral("C"), QStringLiteral("기타명칭"), 30, 0, n, TXTETC, 0, {}, true);
    // The counter starts again because the second list of definitions is separate from the first.
    // The receipt number has no box (nullptr) and is only shown; the style number is the one that
    // goes to TxtSmp_Style.
    n = 0;
    sbDic_AddDef(smpDefs_, QStringLiteral("SMP_NO"), QStringLiteral("C"), QStringLiteral("접수번호"), 30, 0, n, nullptr, 0, {}, false);
    sbDic_AddDef(smpDefs_, QStringLiteral("STYLE_NO"), QStringLiteral("C"), QStringLiteral("STYLE_NO"), 30, 0, n, TxtSmp_Style, 0, {},
                 true);
}

// "1 = 1" is true for each row and lets a condition be added with AND whether or not another
// stands before it. With the colour NAVY the text ends in "WHERE 1 = 1 AND A.COLOR = 'NAVY'";
// without a colour it ends after "1 = 1". The alias A is the one Data_Find_ETC names to the
// finder.
QString KNTQ0213::fnEtcFromWhere() const
{
    QString from = QStringLiteral(" FROM MK_YARN_CODE A WHERE 1 = 1");
    const QString color = TXTCOLOR->Text().trimmed();
    if (!color.isEmpty()) from += QStringLiteral(" AND A.COLOR = ") + fnSqlStr(color);
    return from;
}

// EXISTS keeps one row per sample however many requests it has, where a join would repeat it. The
// customer must match exactly.
QString KNTQ0213::fnSmpFromWhere() const
{
    QString from = QStringLiteral(" FROM SMP_MAIN WHERE EXISTS (SELECT 1 FROM SMP_REQ R WHERE R.SMP_NO = SMP_MAIN.SMP_NO)");
    const QString customer = TxtCust_CODE->Text().trimmed();
    if (!customer.isEmpty()) from += QStringLiteral(" AND SMP_MAIN.COM_CODE = ") + fnSqlStr(customer);
    const QString style = TxtSmp_Style->Text().trimmed();
    // The style text may stand anywhere: AB1 also finds XAB12. An empty box sets no limit.
    if (!style.isEmpty()) from += QStringLiteral(" AND SMP_MAIN.STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%'");
    return from;
}

// The FROM and WHERE text is built at each call, so the finder follows the colour box as it stands
// now.
void KNTQ0213::Data_Find_ETC()
{
    fnCodeFindMulti(etcDefs_, QStringLiteral("자료찾기"), QStringLiteral("A"), fnEtcFromWhere(), QStringLiteral("A"), 0, true,
                    QStringLiteral("E"), 0);
}

void KNTQ0213::Data_Find_SMP()
{
    fnCodeFindMulti(smpDefs_, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), fnSmpFromWhere(), QStringLiteral("A"), 1,
                    true, QStringLiteral("E"), 0);
}

// Runs on each change of the style box and at the end of a reset.
void KNTQ0213::sbSampleVisibility()
{
    const bool sample = TXTSTYLE_NO->Text().trimmed() == QStringLiteral("샘플");
    lTitle28->setVisible(sample);
    TxtSmp_Style->setVisible(sample);
    // fnProcedureText sends this box whether it is visible or not. Emptying it on hiding keeps an
    // unseen sample style from narrowing the next query.
    if (!sample) TxtSmp_Style->setText({});
}

// The base class comes first. A grid still without columns has nothing to scale, so it is skipped.
void KNTQ0213::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    if (SS->MaxCols() > 0) sbSSFitColWidth(*SS);
}

// The lists are filled before sbForm_Default, which then leaves them without a choice.
void KNTQ0213::Form_Load()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME,
                     QStringLiteral("SELECT RTRIM(CG_CODE) AS CG_CODE, RTRIM(CG_NAME) AS CG_NAME FROM MK_CHANGGO ORDER BY CG_CODE"));
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT RTRIM(TG_CODE), RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE"));
    // These texts are compared letter by letter in gradeCondition and also sent to the procedure,
    // so a change here must be made there too. "전체" has no branch in gradeCondition and so sets no
    // limit.
    for (const char* line : {"전체", "R/W", "선염", "MELANGE", "SP"}) CBOLINE_NAME->AddItem(QString::fromUtf8(line));
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral("SELECT '' AS TEAM_CODE, '' AS TEAM_NAME UNION SELECT TEAM_CODE, TEAM_NAME FROM THU02 "
                                    "WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '")
                         + fnSqlLikeText(yarn::fnSalesTeamPrefix()) + QStringLiteral("%' ORDER BY 2, 1"));
    sbForm_Default();
}

// Also called by Data_Insert, when the lists are already filled; the kinds, classes, warehouses
// and teams therefore stay listed and only lose their choice.
void KNTQ0213::sbForm_Default()
{
    TxtCust_CODE->setText(yarn::fnStockDefaultCustomer());
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, TXTLOT_NO, TXTCOLOR}) b->setText({});
    for (ComboBox* c : {CBOTG_NAME, CBOTG_CODE, CBOLINE_NAME, CBOYARN_GROUP_NAME, CBOTHICK}) {
        // Most of these lists are editable and may hold a typed text that is no entry, so the text
        // is emptied besides the index.
        c->setListIndex(-1);
        c->setText({});
    }
    // Groups and thicknesses depend on the kind and group just taken off, so their entries go as
    // well. They are read again when the user enters the lists.
    CBOYARN_GROUP_NAME->Clear();
    CBOTHICK->Clear();
    for (ComboBox* c : {CBOCG_NAME, CBOCG_CODE, CBOTEAM_NAME, CBOTEAM_CODE}) c->setListIndex(-1);
    sbSampleVisibility();
}

// Drops the rows to one blank row before the conditions are reset, so that no old result stands
// beside conditions it was not read for.
void KNTQ0213::Data_Insert()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
}

// Returns a piece that starts with AND, so it may only follow an existing WHERE condition. The
// comparison is exact and the list is editable: MELANGE gives grade 3, while a typed "melange"
// gives an empty text and no limit.
QString KNTQ0213::gradeCondition() const
{
    const QString line = CBOLINE_NAME->Text().trimmed();
    if (line == QLatin1String("R/W")) return QStringLiteral(" AND YARN_GRADE = '1'");
    if (line == QStringLiteral("선염")) return QStringLiteral(" AND YARN_GRADE = '2'");
    if (line == QLatin1String("MELANGE")) return QStringLiteral(" AND YARN_GRADE = '3'");
    if (line == QLatin1String("SP")) return QStringLiteral(" AND YARN_GRADE = '4'");
    return {};
}

void KNTQ0213::sbYarnGroup_Fill()
{
    // Entering the list empties it: a text typed there before goes with the old list.
    CBOYARN_GROUP_NAME->Clear();
    CBOYARN_GROUP_NAME->setText({});
    db::DbSession s(gobjConnHolder->Connection());
    // The names are trimmed before DISTINCT, so names differing only in trailing blanks appear
    // once. ORDER BY 1 sorts by that trimmed column.
    if (!s.OpenResult(QStringLiteral("SELECT DISTINCT RTRIM(YARN_GROUP_NAME) FROM MK_YARN_CODE WHERE YARN_GROUP_NAME IS NOT NULL")
                      + gradeCondition() + QStringLiteral(" ORDER BY 1"))) {
        sbErrorBox(s.ErrorText());
        return;
    }
    for (; !s.EOF(); s.MoveNext()) CBOYARN_GROUP_NAME->AddItem(s.GData(0));
    // No entry is preselected; the user has to pick a group before the thicknesses can be read.
    CBOYARN_GROUP_NAME->setListIndex(-1);
}

// Needs a group, because the thicknesses are listed per group; the kind narrows them further
// through gradeCondition.
void KNTQ0213::sbThick_Fill()
{
    const QString group = CBOYARN_GROUP_NAME->Text().trimmed();
    // Asked for the group, the clerk keeps the thickness chosen: only a fill replaces the list.
    if (group.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오."), 0, QStringLiteral("사종누락"));
        // Moving the focus to the group list runs sbYarnGroup_Fill through its GotFocus handler,
        // so the user finds the groups freshly read.
        CBOYARN_GROUP_NAME->setFocus();
        return;
    }
    CBOTHICK->Clear();
    CBOTHICK->setText({});
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("SELECT DISTINCT RTRIM(THICK) FROM MK_YARN_CODE WHERE THICK IS NOT NULL AND YARN_GROUP_NAME = ")
                      + fnSqlStr(group) + gradeCondition() + QStringLiteral(" ORDER BY 1"))) {
        sbErrorBox(s.ErrorText());
        return;
    }
    for (; !s.EOF(); s.MoveNext()) CBOTHICK->AddItem(s.GData(0));
    CBOTHICK->setListIndex(-1);
}

// Builds the call with its eighteen arguments. They are passed by position, without names, so the
// order of the list must be that of the procedure's parameters.
QString KNTQ0213::fnProcedureText() const
{
    const auto date = [](dDate* d) { return d->Text().trimmed(); };
    // Each end of the period is filled in on its own: with only the first date given, the query
    // runs from that day up to fnReceiptDateCeiling. The codes are sent for the paired lists, but
    // the kind, group and thickness go out as their shown text.
    const QStringList values = {CBOCG_CODE->Text(),    TxtCust_CODE->Text(), CBOTG_CODE->Text(),     TXTPO_NO->Text(),
                                TXTLOT_NO->Text(),     CBOLINE_NAME->Text(), CBOYARN_GROUP_NAME->Text(), CBOTHICK->Text(),
                                TXTCOLOR->Text(),      date(DATIpgo_Date1).isEmpty() ? yarn::fnReceiptDateFloor() : date(DATIpgo_Date1),
                                date(DATIpgo_Date2).isEmpty() ? yarn::fnReceiptDateCeiling() : date(DATIpgo_Date2),
                                CHKDATE->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"), QString(), CBOTEAM_CODE->Text(),
                                TXTBUY_CODE->Text(),   TXTDIV_CODE->Text(),  TxtSmp_Style->Text(),  TXTETC->Text()};
    QString sql = QStringLiteral(" EXEC KNTQ0213 \n");
    for (int i = 0; i < values.size(); ++i) {
        const QString v = QStringLiteral(" ") + fnSqlStr(values[i].trimmed());
        // Index 12 is the empty QString in the list, written as a fixed empty literal. A value
        // inserted before it moves that place, and the 12 must move along. The last value ends
        // without a comma.
        if (i == 12) sql += QStringLiteral(" '', ");
        else if (i == values.size() - 1) sql += v + QStringLiteral(" \n");
        else sql += v + QStringLiteral(", \n");
    }
    return sql;
}

// Reads everything before it touches the grid: the subtotals need the complete rows, and a failed
// call leaves the earlier result on the screen.
void KNTQ0213::fnDataSSQuery()
{
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(fnProcedureText())) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다.     \r\n\r\n") + s.ErrorText(),
                                            platform::MB_EXCLAMATION, QStringLiteral("조회실패"));
        return;
    }
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        // Exactly kCols fields are taken per row, so the procedure must return at least that many,
        // in the order of the heads.
        for (int i = 0; i < kCols; ++i) r << s.GData(i);
        rows.push_back(std::move(r));
    }
    s.MClose();
    const std::vector<gridtools::StockTotalRow> out = gridtools::fnLotSubtotalRows(rows);
    SS->setReDraw(false);
    SS->setMaxRows(0);
    // The count includes the subtotal rows; an empty result leaves one blank row. Three detail
    // rows with two total rows behind them would make five.
    SS->setMaxRows(out.empty() ? 1 : int(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int r = int(i) + 1;
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, r, out[i].fields.value(c - 1));
        // Level 0 marks a detail row, which keeps its own cells and colour. The steps below are
        // for total rows only.
        if (out[i].level == 0) continue;
        // The first three columns of a total row become one cell, giving its caption the width of
        // all three.
        SS->AddCellSpan(1, r, 3, 1);
        SS->Row = SS->Row2 = r;
        SS->Col = 1;
        SS->Col2 = kCols;
        SS->BlockMode = true;
        // Level 3 gets a colour of its own; the other total levels share the second one. BlockMode
        // must be on here for the colour to cover the row and off again before the next SetText
        // loop ends in another block.
        SS->setBackColor(out[i].level == 3 ? QColor(210, 235, 235) : QColor(235, 230, 235));
        SS->BlockMode = false;
    }
    SS->setReDraw(true);
}
