/*
 * Screen that registers fabric stock: boxes above for one row of MK_REAL_FAB, a list with totals
 * below. fnDataSSQuery fills the list from the date, customer, style and room boxes; a click goes
 * through SS_Click to fnDataQuery, which loads that row back into the boxes. Data_Save and
 * Data_del work on the row whose key the boxes show, then list again. The lookups fill code and
 * name boxes in pairs, and the codes are what is stored. mFields and mColumns describe boxes and
 * grid, and mMode tells whether stored rows are on show.
 */
#include "fabric/stock/KNTI0227.h"
#include "controls/boxes/box_text.h"

#include <cmath>
#include <memory>
#include <optional>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/select_list.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

const QString kTable = QStringLiteral("MK_REAL_FAB");
const QString kTradingCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
// Code '0001' passes whatever its flags are; it is the knitter sbReset puts into a new record, so
// that default must remain acceptable to the lookup.
const QString kSubFilter = QStringLiteral("(SUB_COM = 'Y' AND TRANS_GUBUN = 'Y') OR CODE = '0001'");
const QString kMakerFilter = QStringLiteral(" (IPGO_COM = 'Y' OR PASS_COM = 'Y') AND TRANS_GUBUN = 'Y' ");

using controls::trimmedText;

// The combination label: its number without blanks, ")", its name.
QString comboLabel(const QString& number, const QString& name)
{
    // Number 3 with the name RED gives "3)RED". A NULL name counts as '', giving "3)", because
    // NULL would otherwise swallow the whole label.
    return QStringLiteral("CAST(%1 AS VARCHAR(10)) + ')' + ISNULL(%2, '')").arg(number, name);
}

// The joins of the record load and the grid query (aliases as each names them).
QString joins(const char* pattern, const char* customer, const char* room, const char* knitter, const char* maker, bool worksheetInner)
{
    // TSL15 is joined three times, for customer, knitter and maker, so each needs its own alias,
    // and the aliases passed in must match the ones written in the caller's field or column list.
    // The style is an inner join: a stock row whose style is missing appears neither in the list
    // nor in the boxes. The other outer joins only leave a name empty when nothing matches.
    return QStringLiteral(" FROM MK_REAL_FAB"
                          " INNER JOIN MK_JSTYLE Z ON Z.COM_CODE = MK_REAL_FAB.COM_CODE AND Z.PO_NO = MK_REAL_FAB.PO_NO"
                          " %1 JOIN MK_WORKSHEET Y ON Y.COM_CODE = MK_REAL_FAB.COM_CODE AND Y.PO_NO = MK_REAL_FAB.PO_NO"
                          "  AND Y.WS_SERL = MK_REAL_FAB.WS_SERL"
                          " LEFT OUTER JOIN TSL15 %3 ON %3.CODE = MK_REAL_FAB.COM_CODE"
                          " LEFT OUTER JOIN MK_WS_PATTERN %2 ON %2.COM_CODE = MK_REAL_FAB.COM_CODE AND %2.PO_NO = MK_REAL_FAB.PO_NO"
                          "  AND %2.WS_SERL = MK_REAL_FAB.WS_SERL AND %2.NAME_NO = MK_REAL_FAB.NAME_NO"
                          " LEFT OUTER JOIN MK_INSPECT %4 ON %4.IPT_CODE = MK_REAL_FAB.IPT_CODE"
                          " LEFT OUTER JOIN TSL15 %5 ON %5.CODE = MK_REAL_FAB.SUB_COM"
                          " LEFT OUTER JOIN TSL15 %6 ON %6.CODE = MK_REAL_FAB.MAKE_COM")
        .arg(worksheetInner ? QStringLiteral("INNER") : QStringLiteral("LEFT OUTER"), QLatin1String(pattern), QLatin1String(customer),
             QLatin1String(room), QLatin1String(knitter), QLatin1String(maker));
}

void box(const QString& text, const QString& title) { platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

} // namespace

// Creates the boxes, the grid and the layout, then wires the events. Nothing is read from the
// database here: the room list, the field and column definitions and the first values follow in
// Form_Load, which needs these widgets to exist.
KNTI0227::KNTI0227() : Screen(QStringLiteral("KNTI0227"))
{
    setCaption(QStringLiteral("원단 재고 등록"));
    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    QWidget* p = xPanel3;
    const auto text = [&](const char* name, int length) { return controls::fnTextBox(p, QLatin1String(name), length); };
    const auto number = [&](QWidget* parent, const char* name, int digits, int decimals) {
        return controls::fnNumberBox(parent, QLatin1String(name), digits, decimals);
    };
    DATNOWDATE = new dDate(p);
    DATNOWDATE->setObjectName(QStringLiteral("DATNOWDATE"));
    TxtCust_CODE = text("TxtCust_CODE", 4);
    txtCust_NAME = text("txtCust_NAME", 40);
    TXTPO_NO = text("TXTPO_NO", 10);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 50);
    TXTWS_SERL = text("TXTWS_SERL", 5);
    TXTWS_NAME = text("TXTWS_NAME", 100);
    TXTNAME_NO = text("TXTNAME_NO", 5);
    TXTNAME_NAME = text("TXTNAME_NAME", 60);
    TXTLOT_NO = text("TXTLOT_NO", 30);
    cboIPT = new ComboBox(p);
    cboIPT->setObjectName(QStringLiteral("cboIPT"));
    cboIPT1 = new ComboBox(p);
    cboIPT1->setObjectName(QStringLiteral("cboIPT1"));
    TxtSub_Com = text("TxtSub_Com", 4);
    TxtSub_Name = text("TxtSub_Name", 40);
    txtMAKE_COM = text("txtMAKE_COM", 4);
    txtMAKE_NAME = text("txtMAKE_NAME", 40);
    txtBRAND = text("txtBRAND", 30);
    TXTIPGO_ROLLS = number(p, "TXTIPGO_ROLLS", 8, 0);
    TXTIPGO_KG = number(p, "TXTIPGO_KG", 8, 2);
    for (cText* finder : {txtCust_NAME, TXTSTYLE_NO, TXTNAME_NAME, TxtSub_Name, txtMAKE_NAME, txtBRAND}) finder->setIsdicbtn(true);
    for (cText* code : {TxtCust_CODE, TXTPO_NO, TXTNAME_NO, TxtSub_Com, txtMAKE_COM}) controls::setBackColor(code, QColor(255, 255, 192));
    for (cText* hangul : {txtCust_NAME, TxtSub_Name, txtMAKE_NAME}) hangul->setIme(cText::kImeHangul);
    // The worksheet comes with the combination finder only.
    TXTWS_SERL->setEnabled(false);
    TXTWS_NAME->setEnabled(false);

    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    using controls::fnPairBox;
    using controls::sbFormRow;
    sbFormRow(g, 0, 0, QStringLiteral("일  자"), DATNOWDATE)->setObjectName(QStringLiteral("lTitle7"));
    sbFormRow(g, 0, 1, QStringLiteral("업체명"), fnPairBox(p, TxtCust_CODE, txtCust_NAME, 45))->setObjectName(QStringLiteral("lTitle13"));
    sbFormRow(g, 0, 2, QStringLiteral("STYLE NO"), fnPairBox(p, TXTPO_NO, TXTSTYLE_NO, 80))->setObjectName(QStringLiteral("lTitle5"));
    sbFormRow(g, 1, 0, QStringLiteral("작지명"), fnPairBox(p, TXTWS_SERL, TXTWS_NAME, 30))->setObjectName(QStringLiteral("lTitle10"));
    sbFormRow(g, 1, 1, QStringLiteral("콤보명"), fnPairBox(p, TXTNAME_NO, TXTNAME_NAME, 30))->setObjectName(QStringLiteral("lTitle11"));
    sbFormRow(g, 1, 2, QStringLiteral("LOT NO"), TXTLOT_NO)->setObjectName(QStringLiteral("lTitle15"));
    sbFormRow(g, 2, 0, QStringLiteral("검단실"), fnPairBox(p, cboIPT, cboIPT1, 45))->setObjectName(QStringLiteral("SSPanel3"));
    sbFormRow(g, 2, 1, QStringLiteral("편직처"), fnPairBox(p, TxtSub_Com, TxtSub_Name, 45))->setObjectName(QStringLiteral("lTitle1"));
    sbFormRow(g, 2, 2, QStringLiteral("방직처"), fnPairBox(p, txtMAKE_COM, txtMAKE_NAME, 45))->setObjectName(QStringLiteral("lTitle2"));
    sbFormRow(g, 3, 0, QStringLiteral("BRAND"), txtBRAND)->setObjectName(QStringLiteral("lTitle3"));
    sbFormRow(g, 3, 1, QStringLiteral("절  수"), TXTIPGO_ROLLS)->setObjectName(QStringLiteral("lTitle9"));
    sbFormRow(g, 3, 2, QStringLiteral("재고량(㎏)"), TXTIPGO_KG)->setObjectName(QStringLiteral("lTitle14"));

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS = new sSpread(xPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    TXTROLL_SUM = number(xPanel1, "TXTROLL_SUM", 10, 0);
    TXTKG_SUM = number(xPanel1, "TXTKG_SUM", 12, 2);
    // The totals are output only: fnDataSSQuery and sbReset write them, so they are locked and
    // never take the focus.
    for (cFloat* sum : {TXTROLL_SUM, TXTKG_SUM}) {
        sum->setLocked(true);
        sum->setFocusPolicy(Qt::NoFocus);
    }
    auto* lower = new QVBoxLayout(xPanel1);
    lower->setContentsMargins(6, 6, 6, 6);
    lower->addWidget(SS, 1);
    auto* sums = new QHBoxLayout;
    sums->addStretch(1);
    sums->addWidget(TXTROLL_SUM);
    sums->addWidget(TXTKG_SUM);
    lower->addLayout(sums);

    // The Tab order runs through the boxes the user types in and ends in the grid. The code boxes
    // are left out because the lookups fill them; ClickFocus still lets the mouse reach them.
    const std::vector<QWidget*> order{DATNOWDATE, txtCust_NAME, TXTSTYLE_NO, TXTNAME_NAME, TXTLOT_NO, cboIPT1, TxtSub_Name,
                                      txtMAKE_NAME, txtBRAND, TXTIPGO_ROLLS, TXTIPGO_KG, SS};
    controls::fnTabChain(order);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, TXTWS_SERL, TXTNAME_NO, cboIPT, TxtSub_Com, txtMAKE_COM})
        w->setFocusPolicy(Qt::ClickFocus);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(xPanel3);
    whole->addWidget(xPanel1, 1);
    resize(1000, 600);
    // Query, Insert, Save, Delete and Exit.
    setOfferedButtons({0, 6, 7, 8, 10});

    // The code and name boxes of the room are held at the same index, so that the code the save
    // reads from cboIPT belongs to the name picked in cboIPT1.
    cboIPT->Click = [this] { cboIPT1->setListIndex(cboIPT->ListIndex()); };
    cboIPT1->Click = [this] { cboIPT->setListIndex(cboIPT1->ListIndex()); };
    // `enter` is true when it emptied the box and gave it the focus back: the Enter is answered
    // there, and does not move the focus on.
    const auto pair = [](cText* name, std::function<void()> find, std::function<bool()> enter) {
        name->FindRequest = [find] { fnTrapped(find); };
        name->KeyDown = [find, enter](int& key, int) {
            if (key == vbKeyF9) fnTrapped(find);
            else if (key == vbKeyReturn) fnTrapped([&] { if (enter()) key = 0; });
        };
        name->LostFocus = [enter] { fnTrapped(enter); };
    };
    pair(txtCust_NAME, [this] { sbCust_Find(); }, [this] { return sbCust_Enter(); });
    pair(TXTSTYLE_NO, [this] { sbStyle_Find(); }, [this] { return sbStyle_Enter(); });
    pair(TxtSub_Name, [this] { sbSub_Find(); }, [this] { return sbSub_Enter(); });
    pair(txtMAKE_NAME, [this] { sbMaker_Find(); }, [this] { return sbMaker_Enter(); });
    // The brand has no code box beside it, and false is returned even after its finder was opened,
    // so Enter moves on to the next box in every case.
    pair(txtBRAND, [this] { sbBrand_Find(txtBRAND->Text()); }, [this] {
        sbBrand_Enter();
        return false;
    });
    // The style is the customer's and the combination the style's: another customer (or none, its
    // name edited) keeps the style only where it is still the customer's open style, and another
    // style drops the combination, or the row would be stored under a style or combination of
    // another customer.
    TxtCust_CODE->Change = [this] {
        fnTrapped([&] {
            sbChildPairsRecheck({{TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                                  [this] { return QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(fnSqlStr(trimmedText(TxtCust_CODE))); }}});
        });
    };
    // The last PO number is held through a shared pointer: it has to survive from one change to
    // the next, and a lambda that is not mutable can still write through the pointer.
    TXTPO_NO->Change = [this, shown = std::make_shared<QString>()] {
        // Only a real change: the combination finder writes the style it already shows.
        if (trimmedText(TXTPO_NO) == *shown) return;
        *shown = trimmedText(TXTPO_NO);
        for (cText* b : {TXTWS_NAME, TXTWS_SERL, TXTNAME_NO, TXTNAME_NAME}) b->setText(QString());
    };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    sbNameEmptiesCode(TxtSub_Name, TxtSub_Com);
    sbNameEmptiesCode(txtMAKE_NAME, txtMAKE_COM);
    // The combination label typed over drops the number beside it, which the save reads and refuses empty.
    sbNameEmptiesCode(TXTNAME_NAME, TXTNAME_NO);
    // The button empties the combination name first, so the finder lists all combinations of the
    // style. With F9 or Enter, below, the typed name stays and narrows the list instead.
    TXTNAME_NAME->FindRequest = [this] {
        TXTWS_NAME->setText(QString());
        TXTNAME_NAME->setText(QString());
        fnTrapped([&] { sbPattern_Find(); });
    };
    TXTNAME_NAME->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        TXTWS_NAME->setText(QString());
        fnTrapped([&] { sbPattern_Find(); });
    };
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
}

void KNTI0227::Form_Load()
{
    // The list is read over mDbAux; the record load, the look before a save, the save itself and
    // the delete go over mDbMain. Keep a new query on the side it belongs to, so that a list being
    // read and a transaction do not share a session.
    mDbMain = NewSession();
    mDbAux = NewSession();
    fnTrapped([&] { sbForm_ComboInit(); });
    fnTrapped([&] { sbForm_DicInit(); });
    // The field list has to exist before sbReset, which clears the boxes through mFields, and the
    // columns before the first Data_Query, which builds its SELECT from mColumns.
    sbForm_FieldInit();
    sbSS_ColumnInit();
    mMode = gsModeInsert;
    sbReset();
    sbForm_Default();
}

void KNTI0227::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // Every return to the screen lists the rows of the boxes' date, customer, style and room again.
    Data_Query();
}

void KNTI0227::sbForm_ComboInit()
{
    // The UNION adds an empty row, and ORDER BY 1 sorts it to the top, so index 0 below means no
    // room chosen. The list query then leaves the room open, while Chk refuses to save without
    // one.
    sbCombo_FillPair(*cboIPT, *cboIPT1,
                     QStringLiteral("SELECT '' AS IPT_CODE, '' AS IPT_NAME UNION SELECT RTRIM(IPT_CODE), RTRIM(IPT_NAME) FROM MK_INSPECT "
                                    "WHERE USE_YN = 'Y' ORDER BY 1"));
    cboIPT->setListIndex(0);
    cboIPT1->setListIndex(0);
}

void KNTI0227::sbForm_DicInit()
{
    // One row chosen in this finder fills the style, worksheet and combination boxes together, so
    // the numbers stored always come from the same MK_WS_PATTERN row. PO_NO and WS_SERL are
    // written with their table because the joined tables carry columns of the same names. The
    // prefixes Z and A are the aliases sbPattern_Find gives the style and the worksheet.
    mDicPattern.clear();
    int n = 0;
    const QString c = QStringLiteral("C");
    sbDic_AddDef(mDicPattern, QStringLiteral("Z.STYLE_NO"), c, QStringLiteral("STYLE NO"), 0, 0, n, TXTSTYLE_NO, 1, {}, true);
    sbDic_AddDef(mDicPattern, QStringLiteral("PO_NO"), c, QStringLiteral("PO NO"), 0, 0, n, TXTPO_NO, 0,
                 QStringLiteral("MK_WS_PATTERN.PO_NO"), true);
    sbDic_AddDef(mDicPattern, QStringLiteral("A.WS_NAME"), c, QStringLiteral("원단명"), 30, 0, n, TXTWS_NAME, 2, {}, true);
    sbDic_AddDef(mDicPattern, QStringLiteral("WS_SERL"), c, QStringLiteral("원단명"), 0, 0, n, TXTWS_SERL, 0,
                 QStringLiteral("MK_WS_PATTERN.WS_SERL"), true);
    sbDic_AddDef(mDicPattern, QStringLiteral("NAME_NO"), c, QStringLiteral("콤보순번"), 0, 0, n, TXTNAME_NO, 3,
                 QStringLiteral("MK_WS_PATTERN.NAME_NO"), true);
    sbDic_AddDef(mDicPattern, QStringLiteral("GUBUN_NAME"), c, QStringLiteral("콤보명"), 25, 0, n, TXTNAME_NAME, 4,
                 comboLabel(QStringLiteral("MK_WS_PATTERN.NAME_NO"), QStringLiteral("MK_WS_PATTERN.GUBUN_NAME")), true);
}

void KNTI0227::sbForm_FieldInit()
{
    // The ten FLD_KEY fields together identify a stock row; the same ten are spelled out in the
    // WHERE of fnDataQuery and in the look of Data_Save, so a change to the key has to be made in
    // all three and in the grid's columns. Only rolls and kilograms are plain values. The prefixes
    // A to E are the aliases fnDataQuery passes to joins().
    int n = 0;
    sbForm_AddField(mFields, DATNOWDATE, QStringLiteral("STD_DATE"), FLD_KEY, n);
    sbForm_AddField(mFields, TxtCust_CODE, QStringLiteral("COM_CODE"), FLD_KEY, n);
    sbForm_AddField(mFields, txtCust_NAME, QStringLiteral("A.SNAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TXTPO_NO, QStringLiteral("PO_NO"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTSTYLE_NO, QStringLiteral("Z.STYLE_NO"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TXTWS_SERL, QStringLiteral("WS_SERL"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTWS_NAME, QStringLiteral("Y.WS_NAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TXTNAME_NO, QStringLiteral("NAME_NO"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTNAME_NAME, QStringLiteral("GUBUN_NAME"), FLD_DISPLAY, n,
                    comboLabel(QStringLiteral("MK_REAL_FAB.NAME_NO"), QStringLiteral("B.GUBUN_NAME")));
    sbForm_AddField(mFields, TXTLOT_NO, QStringLiteral("LOT_NO"), FLD_KEY, n);
    sbForm_AddField(mFields, cboIPT, QStringLiteral("IPT_CODE"), FLD_KEY, n);
    sbForm_AddField(mFields, cboIPT1, QStringLiteral("C.IPT_NAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TxtSub_Com, QStringLiteral("SUB_COM"), FLD_KEY, n);
    sbForm_AddField(mFields, TxtSub_Name, QStringLiteral("D.SNAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, txtMAKE_COM, QStringLiteral("MAKE_COM"), FLD_KEY, n);
    sbForm_AddField(mFields, txtMAKE_NAME, QStringLiteral("E.SNAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, txtBRAND, QStringLiteral("BRAND"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTIPGO_ROLLS, QStringLiteral("IPGO_ROLLS"), 0, n);
    sbForm_AddField(mFields, TXTIPGO_KG, QStringLiteral("IPGO_KG"), 0, n);
    // The name boxes the lookups fill stay white: the user types in them.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCust_NAME, TXTSTYLE_NO, TXTNAME_NAME, cboIPT1, TxtSub_Name, txtMAKE_NAME})
        controls::setBackColor(w, QColor(255, 255, 255));
}

void KNTI0227::sbSS_ColumnInit()
{
    // The order of these columns is part of the code: fnDataSSQuery adds up columns 17 and 18 by
    // number, and fnDataQuery reads the key from 1, 2, 4, 7, 9, 11, 12, 14, 16 and 19. A new
    // column belongs at the end, or those numbers have to move with it. The prefixes B to F are
    // the aliases of the list query, which differ from those of the record load.
    const QString t = QStringLiteral("C"), f = QStringLiteral("F");
    int n = 0;
    SS->setMaxRows(1);
    SS->setMaxCols(0);
    const auto col = [&](const char* field, const char* header, const QString& kind, int width, int length, int decimals, int flags,
                         const QString& expr = {}) {
        sbSS_AddColumn(mColumns, *SS, QString::fromUtf8(field), QString::fromUtf8(header), kind, {}, width, length, decimals, flags, n,
                       expr);
    };
    col("STD_DATE", "STD_DATE", t, 4, 10, 0, FLD_KEY | FLD_HIDDEN);
    col("COM_CODE", "COM_CODE", t, 5, 4, 0, FLD_KEY | FLD_HIDDEN);
    col("B.SNAME", "거래처", t, 6, 30, 0, FLD_DISPLAY);
    col("PO_NO", "PO NO", t, 10, 10, 0, FLD_KEY | FLD_HIDDEN);
    col("Z.STYLE_NO", "STYLE NO", t, 10, 50, 0, FLD_DISPLAY);
    col("Y.WS_NAME", "원단명", t, 25, 100, 0, FLD_DISPLAY);
    col("NAME_NO", "NAME_NO", f, 10, 4, 0, FLD_KEY | FLD_HIDDEN);
    col("GUBUN_NAME", "콤보명", t, 20, 100, 0, FLD_DISPLAY, comboLabel(QStringLiteral("MK_REAL_FAB.NAME_NO"), QStringLiteral("C.GUBUN_NAME")));
    col("IPT_CODE", "IPT_CODE", t, 8, 2, 0, FLD_KEY | FLD_HIDDEN);
    col("D.IPT_NAME", "검단실", t, 8, 20, 0, FLD_DISPLAY);
    col("LOT_NO", "LOT NO", t, 8, 30, 0, FLD_KEY);
    col("SUB_COM", "SUB_COM", t, 8, 4, 0, FLD_KEY | FLD_HIDDEN);
    col("E.SNAME", "편직처", t, 8, 30, 0, FLD_DISPLAY);
    col("MAKE_COM", "MAKE_COM", t, 4, 10, 0, FLD_KEY | FLD_HIDDEN);
    col("F.SNAME", "방직처", t, 8, 30, 0, FLD_DISPLAY);
    col("BRAND", "BRAND", t, 8, 30, 0, FLD_KEY);
    col("IPGO_ROLLS", "절수", f, 6, 8, 0, 0);
    col("IPGO_KG", "재고(kg)", f, 10, 10, 2, 0);
    col("WS_SERL", "원단명", t, 5, 10, 0, FLD_KEY | FLD_HIDDEN);
    SS->setMaxCols(n);
    // One empty row remains when there is nothing to list; fnDataQuery recognises it by its empty
    // date cell and loads nothing.
    sbSSClear(*SS, 1, 1);
    // A list: whole rows chosen one at a time, nothing typed, no row buttons.
    SS->setOperationMode(ss::OpModeSingleSelect);
    SS->setSelBackColor(QColor(255, 255, 0));
    SS->setToolBarVisible(false);
    SS->setLock(true);
    sbSSFitColWidthOnResize(*SS);
}

void KNTI0227::sbReset()
{
    // Clearing comes first, since the date, knitter and totals set below would otherwise be wiped
    // again. The date is the database's day, not the workstation's, so all users start from the
    // same one.
    sbForm_Clear(mFields);
    sbForm_Default();
    mMode = gsModeInsert;
    fnForm_CheckAuth();
    DATNOWDATE->setText(data::fnDatabaseTodayText());
    TxtSub_Com->setText(QStringLiteral("0001"));
    TxtSub_Name->setText(QStringLiteral("H.S.Tx."));
    TXTKG_SUM->setText(QStringLiteral("0"));
    TXTROLL_SUM->setText(QStringLiteral("0"));
    // Marked clean last: the defaults written above must not count as something typed, or the next
    // reset or row click would ask about unsaved input.
    sbForm_MarkClean();
}

void KNTI0227::Data_Insert()
{
    // Answering that the input should be kept ends the action here, with boxes and mode untouched.
    if (!fnConfirmUnsaved()) return;
    sbReset();
}

void KNTI0227::Data_Query() { fnTrapped([&] { fnDataSSQuery(); }); }

bool KNTI0227::fnDataSSQuery()
{
    std::optional<data::WaitCursor> wait(std::in_place); // gone before a failure's box
    // The worksheet is an inner join here, so a stock row without its worksheet is not listed,
    // whereas the record load keeps it an outer join. The date is always part of the condition; an
    // empty date box therefore does not list all days.
    QString sql = fnSelectList_Columns(kTable, mColumns) + joins("C", "B", "D", "E", "F", true) + QStringLiteral(" WHERE MK_REAL_FAB.STD_DATE = ?");
    std::vector<db::Value> params{DATNOWDATE->Text().trimmed().toStdString()};
    // Adds a condition only for a filled box. The column name goes into the text and the value
    // into `params`, both in the same step, so markers and values stay in the same order.
    const auto narrow = [&](const QString& column, const QString& value) {
        if (value.isEmpty()) return;
        sql += QStringLiteral(" AND MK_REAL_FAB.%1 = ?").arg(column);
        params.push_back(value.toStdString());
    };
    narrow(QStringLiteral("COM_CODE"), trimmedText(TxtCust_CODE));
    narrow(QStringLiteral("PO_NO"), trimmedText(TXTPO_NO));
    narrow(QStringLiteral("IPT_CODE"), cboIPT->Text().trimmed());
    // Rows alike in all of these (two makers or brands of one lot, two customers or knitters of one
    // display order) follow their key, so a row saved again keeps its place.
    sql += QStringLiteral(" ORDER BY B.ORDER_POINT DESC, Z.STYLE_NO, Y.WS_NAME, MK_REAL_FAB.NAME_NO, MK_REAL_FAB.IPT_CODE, "
                          "MK_REAL_FAB.LOT_NO, E.ORDER_POINT DESC, MK_REAL_FAB.COM_CODE, MK_REAL_FAB.PO_NO, MK_REAL_FAB.WS_SERL, "
                          "MK_REAL_FAB.SUB_COM, MK_REAL_FAB.MAKE_COM, MK_REAL_FAB.BRAND");
    if (!mDbAux->OpenResult(sql, params)) {
        // The rows listed before stay, and their totals with them.
        wait.reset();
        sbErrorBox(mDbAux->ErrorText());
        return false;
    }
    // The totals are zeroed only once the query has succeeded, and before the test for an empty
    // result, so an empty list shows 0 rather than the sums of the previous one.
    TXTKG_SUM->setText(QStringLiteral("0"));
    TXTROLL_SUM->setText(QStringLiteral("0"));
    // An empty result is a success: the grid is cleared to one blank row and the mode goes back to
    // insert, which makes Data_del answer that there is nothing to delete.
    if (mDbAux->EOF()) {
        sbSSClear(*SS, 1, 1);
        mMode = gsModeInsert;
        mDbAux->MClose();
        return true;
    }
    // Drawing is held back while the old rows are dropped and the new ones filled in, and must be
    // switched on again before the function goes on to the totals.
    SS->setReDraw(false);
    sbSSClear(*SS, 1, 1);
    SS->setMaxRows(0);
    sbSS_FillFromResult(*mDbAux, *SS, mColumns);
    SS->setReDraw(true);
    mDbAux->MClose();
    mMode = gsModeQuery;
    // Kilograms are added in whole hundredths, so binary fractions do not pile up over many rows.
    // A cell "1,234.50" becomes 1234.50 and then 123450; 0.29 times 100 comes out just under 29 as
    // a double, and llround brings it to 29. A blank cell counts as 0.
    long long rolls = 0;
    long long cents = 0;
    // The cells show their thousands separators: a count is read without them.
    const auto number = [&](int col, int row) { return SS->GetText(col, row).trimmed().remove(QLatin1Char(',')); };
    for (int row = 1; row <= SS->MaxRows(); ++row) {
        rolls += number(17, row).toLongLong();
        cents += std::llround(number(18, row).toDouble() * 100.0);
    }
    TXTROLL_SUM->setText(QString::number(rolls));
    TXTKG_SUM->setText(QString::number(double(cents) / 100.0, 'f', 2));
    return true;
}

bool KNTI0227::fnDataQuery(const QString&)
{
    // The row comes from the grid's active cell, not from a parameter, so SS_Click has to set that
    // cell before calling. A position outside the rows is no error: the boxes stay as they are and
    // true is returned.
    const int row = SS->ActiveRow();
    if (row < 1 || row > SS->MaxRows()) return true;
    const auto cell = [&](int col) { return SS->GetText(col, row).trimmed(); };
    // The empty row a query without result leaves names no stock row.
    bool numberOk = false;
    const qlonglong nameNo = cell(7).toLongLong(&numberOk);
    if (cell(1).isEmpty() || !numberOk) return true;
    // The aliases passed here are those of sbForm_FieldInit, one letter off the list's. The outer
    // worksheet join still loads a row whose worksheet has gone since it was listed.
    const QString sql = fnSelectList_Fields(kTable, mFields) + joins("B", "A", "C", "D", "E", false)
        + QStringLiteral(" WHERE MK_REAL_FAB.STD_DATE = ? AND MK_REAL_FAB.COM_CODE = ? AND MK_REAL_FAB.PO_NO = ? AND MK_REAL_FAB.WS_SERL = ?"
                         " AND MK_REAL_FAB.NAME_NO = ? AND MK_REAL_FAB.LOT_NO = ? AND MK_REAL_FAB.IPT_CODE = ? AND MK_REAL_FAB.SUB_COM = ?"
                         " AND MK_REAL_FAB.MAKE_COM = ? AND MK_REAL_FAB.BRAND = ?");
    // The values follow the markers, not the grid: the worksheet number sits in the last column,
    // 19, but is the fourth condition. The two numbers are bound as integers, the rest as text.
    std::vector<db::Value> params{cell(1).toStdString(), cell(2).toStdString(), cell(4).toStdString(),
                                  static_cast<std::int64_t>(cell(19).toLongLong()), static_cast<std::int64_t>(nameNo),
                                  cell(11).toStdString(), cell(9).toStdString(), cell(12).toStdString(), cell(14).toStdString(),
                                  cell(16).toStdString()};
    if (!mDbMain->OpenResult(sql, params)) {
        sbErrorBox(mDbMain->ErrorText());
        return false;
    }
    sbForm_FillFromResult(*mDbMain, mFields);
    DATNOWDATE->setEnabled(true);
    TXTLOT_NO->setEnabled(true);
    mDbMain->MClose();
    return true;
}

void KNTI0227::SS_Click(int col, int row)
{
    // A click loads the row into the boxes over what was typed there: asked first, the date,
    // customer, style and room the list was narrowed by aside. Staying keeps the boxes; a heading
    // click still sorts.
    const bool load = fnConfirmUnsavedBesides({DATNOWDATE, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, cboIPT, cboIPT1});
    // The clicked cell is made active before the load, which reads the active row. A click left of
    // the first column is taken as column 1.
    if (load && row >= 1) SS->SetActiveCell(col < 1 ? 1 : col, row);
    if (load) fnDataQuery(QStringLiteral("V"));
    // The order flips at each heading click and is shared by all columns: with mSortOrder at 0 a
    // click sets 1 and sorts descending, the next sets 0 and sorts ascending, even on a different
    // heading. The sort follows the load, so the boxes show the row that was active before the
    // rows moved.
    if (row == 0 || row == -999) {
        mSortOrder = mSortOrder == 1 ? 0 : 1;
        SS->SortByColumn(col, mSortOrder == 1 ? ss::SortOrderDescending : ss::SortOrderAscending);
    }
}

bool KNTI0227::Chk()
{
    // The checks run from top to bottom and only the first empty one is reported, so the order
    // here is the order in which the user is asked. Values are trimmed, so blanks count as
    // missing. Maker, brand, rolls and kilograms are not checked and may be left empty.
    const struct {
        QString value;
        const char* title;
        const char* text;
    } checks[] = {
        {DATNOWDATE->Text().trimmed(), "년월누락", "년월을 입력하십시오."},
        {trimmedText(TXTPO_NO), "STYLE 누락", "STYLE을 입력하십시오."},
        {trimmedText(TxtCust_CODE), "거래처 누락", "거래처를 입력하십시오."},
        {trimmedText(TXTWS_SERL), "콤보 및 원단명 누락", "원단명을 입력하십시오."},
        {trimmedText(TXTNAME_NO), "콤보 및 원단명 누락", "콤보를 입력하십시오."},
        {trimmedText(TXTLOT_NO), "LOT NO 누락", "LOT NO를 입력하십시오."},
        {cboIPT->Text().trimmed(), "검단실 누락", "검단실을 선택하십시오."},
        {trimmedText(TxtSub_Com), "편직처 누락", "편직처를 선택하십시오."},
    };
    // The first gap ends the check, and with it the save, before any database work.
    for (const auto& c : checks)
        if (c.value.isEmpty()) {
            box(QString::fromUtf8(c.text), QString::fromUtf8(c.title));
            return false;
        }
    return true;
}

void KNTI0227::Data_Save()
{
    if (!Chk()) return;
    bool wholeNumbers = false;
    // The two numbers are bound as integers, and Chk only knows that the boxes are not empty. Text
    // such as "12a" fails the conversion and is refused with the same message as a missing
    // combination.
    const qlonglong wsSerl = trimmedText(TXTWS_SERL).toLongLong(&wholeNumbers);
    bool nameOk = false;
    const qlonglong nameNo = trimmedText(TXTNAME_NO).toLongLong(&nameOk);
    if (!wholeNumbers || !nameOk) {
        box(QStringLiteral("콤보를 입력하십시오."), QStringLiteral("콤보 및 원단명 누락"));
        return;
    }
    std::optional<QString> unreadable; // the reason the row's look failed, kept past the rollback
    // Whether the row is stored is asked inside the transaction: another workstation may store
    // the same row between the look and the write.
    const bool saved = fnSaveInTrans(*mDbMain, [&] {
        // The order is that of the markers below, with the PO before the customer, unlike the
        // WHERE in fnDataQuery. Maker and brand belong to the key even when empty, so the same lot
        // under two brands is two rows.
        const std::vector<db::Value> key{DATNOWDATE->Text().trimmed().toStdString(), trimmedText(TXTPO_NO).toStdString(),
                                         trimmedText(TxtCust_CODE).toStdString(),       static_cast<std::int64_t>(wsSerl),
                                         static_cast<std::int64_t>(nameNo),         trimmedText(TXTLOT_NO).toStdString(),
                                         cboIPT->Text().trimmed().toStdString(),    trimmedText(TxtSub_Com).toStdString(),
                                         trimmedText(txtMAKE_COM).toStdString(),        trimmedText(txtBRAND).toStdString()};
        if (!mDbMain->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_REAL_FAB WHERE STD_DATE = ? AND PO_NO = ? AND COM_CODE = ? "
                                                "AND WS_SERL = ? AND NAME_NO = ? AND LOT_NO = ? AND IPT_CODE = ? AND SUB_COM = ? "
                                                "AND MAKE_COM = ? AND BRAND = ?"),
                                 key)) {
            // The failed look is only noted here; the box with the reason opens after
            // fnSaveInTrans has returned, so no transaction waits for the user to close it.
            unreadable = mDbMain->ErrorText();
            return true;
        }
        // The mode is decided by the key now in the boxes, not by how the row got there. Changing
        // the LOT NO of a loaded row and saving therefore finds no such key and adds a row,
        // leaving the loaded one as it was; changing only the kilograms finds the key and updates
        // it.
        mMode = mDbMain->GData(0).toLongLong() > 0 ? gsModeQuery : gsModeInsert;
        mDbMain->MClose();
        return fnFormSave(mMode, kTable, mFields, *mDbMain, 1, 0);
    });
    if (unreadable) {
        sbErrorBox(*unreadable);
        return;
    }
    // When the save did not go through, the boxes keep what was typed, still counted as unsaved,
    // and the list is not read again.
    if (!saved) return;
    // The boxes now show the row as stored: a reset or another row drops nothing typed.
    sbMarkSaved();
    Data_Query();
}

void KNTI0227::Data_del()
{
    // The mode is query only when the last list had rows or a save found its row stored, so right
    // after a reset there is nothing to delete.
    if (mMode != gsModeQuery) {
        platform::Dialogs::current().msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    // The row deleted is the one whose key the boxes show, since only mFields is passed; the
    // grid's selection plays no part.
    if (!fnSaveInTrans(*mDbMain, [&] { return fnFormSave(gsModeDelete, kTable, mFields, *mDbMain, 1, 0); })) return;
    mMode = gsModeInsert;
    box(gsMsg(2), QStringLiteral("자료삭제"));
    // The reset comes before the query, so the list that follows is that of the database's current
    // day, not of the day of the deleted row.
    sbReset();
    Data_Query();
}

// ---- Lookups ----

namespace {

// A partner pair of TSL15: its finder's title, filters and captions.
struct PartnerPair {
    // The struct borrows the screen's two boxes and owns neither. It is built anew for each lookup
    // and must not outlive the screen.
    cText* code;
    cText* name;
    const char* title;      // the finder's title on F9 (and by name, unless typedTitle)
    QString filter;         // on F9 and for the name itself
    QString typedFilter;    // the names like the typed one: %1 the typed beginning
    const char* codeCaption;
    const char* nameCaption;
    // Left null, a finder opened for a typed name carries the same title as the one on F9.
    const char* typedTitle = nullptr;
};

void partnerFind(const PartnerPair& p, const QString& filter, const char* title)
{
    fnCodeFind(QString::fromUtf8(title), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), filter, QStringLiteral("A"),
               p.code, QString::fromUtf8(p.codeCaption), 10, QString::fromUtf8(p.nameCaption), 27, p.name, true, QStringLiteral("E"),
               QStringLiteral("N"), 0);
}

// Enter in (or leaving) a name box: the name looked up, else the finder of the names like it,
// else the pair emptied with the focus kept (true then).
bool partnerEnter(const PartnerPair& p)
{
    // An emptied name is a valid answer: the code goes with it, no finder opens and the focus may
    // move on.
    const QString typed = p.name->Text().trimmed();
    if (typed.isEmpty()) {
        p.code->setText(QString());
        return false;
    }
    // A pair left as it was (the code's own name still shown) stands: looked up by its name, a
    // partner chosen in the finder among equal names would give way to the first of them.
    if (fnPairStands(*p.code, *p.name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), p.filter)) return false;
    // The exact name is tried first, and the finder opens only when that leaves the code empty. A
    // typed "AB" without a partner of that name offers the names matching 'AB%'.
    fnCodeToName(*p.code, *p.name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 2, p.filter);
    if (p.code->Text().trimmed().isEmpty())
        partnerFind(p, p.typedFilter.arg(fnSqlLikeText(typed)), p.typedTitle ? p.typedTitle : p.title);
    // The code box tells how the lookup ended: filled by the exact name or by a choice in the
    // finder, the pair is complete. Still empty, the typed name is removed, since a name without a
    // code would look chosen but not be stored.
    if (!p.code->Text().trimmed().isEmpty()) return false;
    p.name->setText(QString());
    p.name->setFocus();
    return true;
}

} // namespace

static PartnerPair customerPair(KNTI0227& s)
{
    // The %1 in the typed filter is left standing here; partnerEnter replaces it with the typed
    // beginning.
    return {s.TxtCust_CODE, s.txtCust_NAME, "거래처 찾기 ", kTradingCustomers, kTradingCustomers + QStringLiteral(" AND SNAME LIKE '%1%'"), "거래처코드",
            "거래처명"};
}

void KNTI0227::sbCust_Find()
{
    const PartnerPair p = customerPair(*this);
    partnerFind(p, p.filter, p.title);
}

bool KNTI0227::sbCust_Enter() { return partnerEnter(customerPair(*this)); }

void KNTI0227::sbStyle_Find()
{
    // Only styles of the customer now in the box that are not marked as over are offered, so the
    // customer has to be chosen before the style.
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(fnSqlStr(trimmedText(TxtCust_CODE))), QStringLiteral("A"), TXTPO_NO,
               QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true, QStringLiteral("N"),
               QStringLiteral("N"), 0);
}

bool KNTI0227::sbStyle_Enter()
{
    const QString typed = trimmedText(TXTSTYLE_NO);
    // Emptying the PO number also runs its Change handler, which drops the worksheet and the
    // combination that belonged to the style.
    if (typed.isEmpty()) {
        TXTPO_NO->setText(QString());
        return false;
    }
    const QString filter = QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(fnSqlStr(trimmedText(TxtCust_CODE)));
    // A style left as chosen stands, also where another open style of the customer bears its number.
    if (fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), filter))
        return false;
    // The exact style number is tried first. Failing that, the finder offers styles holding the
    // typed text anywhere ('%AB%'), unlike the partner lookups, which match only the beginning.
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, filter);
    if (trimmedText(TXTPO_NO).isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   filter + QStringLiteral(" AND STYLE_NO LIKE '%%1%'").arg(fnSqlLikeText(typed)), QStringLiteral("A"), TXTPO_NO,
                   QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true, QStringLiteral("N"),
                   QStringLiteral("N"), 0);
    if (!trimmedText(TXTPO_NO).isEmpty()) return false;
    TXTSTYLE_NO->setText(QString());
    TXTSTYLE_NO->setFocus();
    return true;
}

// The knitter's typed names are knitters' or the mill's; the maker's typed names only makers'
// (its F9 finder and name also take partners that pass yarn on).
static PartnerPair knitterPair(KNTI0227& s)
{
    // The alternative for '0001' stands outside the name condition, so the mill is offered
    // whatever was typed.
    return {s.TxtSub_Com, s.TxtSub_Name, "편직처 찾기 ", kSubFilter,
            QStringLiteral("(SUB_COM = 'Y' AND TRANS_GUBUN = 'Y' AND SNAME LIKE '%1%') OR CODE = '0001'"), "편직처코드", "편직처명"};
}

static PartnerPair makerPair(KNTI0227& s)
{
    return {s.txtMAKE_COM, s.txtMAKE_NAME, "방직처 찾기 ", kMakerFilter,
            QStringLiteral("IPGO_COM = 'Y' AND TRANS_GUBUN = 'Y' AND SNAME LIKE '%1%'"), "방직처코드", "입고처명", "방직처 찾기"};
}

void KNTI0227::sbSub_Find()
{
    const PartnerPair p = knitterPair(*this);
    partnerFind(p, p.filter, p.title);
}

bool KNTI0227::sbSub_Enter() { return partnerEnter(knitterPair(*this)); }

void KNTI0227::sbMaker_Find()
{
    const PartnerPair p = makerPair(*this);
    partnerFind(p, p.filter, p.title);
}

bool KNTI0227::sbMaker_Enter() { return partnerEnter(makerPair(*this)); }

void KNTI0227::sbBrand_Find(const QString& text)
{
    // A brand is its own code, so the same box receives both the code and the name. An empty text
    // makes the pattern '%%', which lists every brand that has a name.
    fnCodeFind(QStringLiteral("BRAND 찾기 "), QStringLiteral("MK_BRAND"), QStringLiteral("BRAND"), QStringLiteral("BRAND"),
               QStringLiteral("BRAND LIKE '%%1%'").arg(fnSqlLikeText(text)), QStringLiteral("A"), txtBRAND, QStringLiteral("BRAND"), 0,
               QStringLiteral("BRAND"), 30, txtBRAND, true, QStringLiteral("E"), QStringLiteral("N"), 0);
}

void KNTI0227::sbBrand_Enter()
{
    // The text is kept because the box is emptied before the finder opens and the finder still
    // searches for it. An empty brand is accepted as it is.
    const QString before = txtBRAND->Text();
    if (before.trimmed().isEmpty()) return;
    if (fnCodeToName(*txtBRAND, *txtBRAND, QStringLiteral("MK_BRAND"), QStringLiteral("BRAND"), QStringLiteral("BRAND"), 2) == 1) return;
    // The lookup found no brand of that name: the box is emptied and the finder offers the
    // brands holding what was typed.
    txtBRAND->setText(QString());
    sbBrand_Find(before);
}

void KNTI0227::sbPattern_Find()
{
    // The finder is handed the finished FROM and WHERE as text and takes no values, so the style
    // and customer are written in as literals through fnSqlStr. The worksheet is an outer join: a
    // combination without one is still offered, with an empty fabric name.
    QString from = QStringLiteral(
                       " FROM MK_WS_PATTERN"
                       " INNER JOIN MK_JSTYLE Z ON Z.PO_NO = MK_WS_PATTERN.PO_NO AND Z.COM_CODE = MK_WS_PATTERN.COM_CODE"
                       " LEFT OUTER JOIN MK_WORKSHEET A ON A.PO_NO = MK_WS_PATTERN.PO_NO AND A.COM_CODE = MK_WS_PATTERN.COM_CODE"
                       "  AND A.WS_SERL = MK_WS_PATTERN.WS_SERL"
                       " WHERE MK_WS_PATTERN.PO_NO = %1 AND MK_WS_PATTERN.COM_CODE = %2")
                       .arg(fnSqlStr(trimmedText(TXTPO_NO)), fnSqlStr(trimmedText(TxtCust_CODE)));
    // The name condition is added only for a filled box; after the button, which empties it, every
    // combination of the style is listed.
    if (!trimmedText(TXTNAME_NAME).isEmpty())
        from += QStringLiteral(" AND MK_WS_PATTERN.GUBUN_NAME LIKE '%%1%'").arg(fnSqlLikeText(trimmedText(TXTNAME_NAME)));
    fnCodeFindMulti(mDicPattern, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_PATTERN"), from, QStringLiteral("A"), 0, false,
                    QStringLiteral("E"), 0);
}
