/*
 * Runs the entry screen for fabric received from an outside knitter: one header of keys plus a
 * grid of lots. The constructor builds the boxes and hangs the handlers, and Form_Load then opens
 * the session, registers fields and finder columns and starts an empty receipt. Finders fill
 * hidden code boxes beside the visible names, and those codes form the key for query, save and
 * delete. A query locks the key and stores an image of the rows read, which save and delete hand
 * to the writer. The text in `mode` ("추가" or "조회") tells an entry being typed from a receipt read.
 */
#include "fabric/receipts/KNTI0610.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/widget_props.h"
#include "data/binding/bound_controls.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/select_list.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/invoices/shipment_lists.h"
#include "fabric/receipts/receipt_save.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "data/date_window.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "samples/receipts/sample_no.h"

namespace {

const QString kFabricReceiptTable = QStringLiteral("MK_PROD_IPHA");
// Shared by the customer finder, the check of a standing pair and the lookup by name. The three
// must use the same condition, or a customer picked in the finder could be rejected when the name
// box is left.
const QString kCustFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");

QString trimmed(const controls::LineBox* box) { return box->Text().trimmed(); }

// The body-part name of a sample fabric request.
QString bodyNameSql(const QString& column)
{
    // The column goes into the statement as SQL text, so pass a column name or expression, not a
    // user's value. A code outside the five, or NULL, matches no WHEN and falls to the empty
    // string.
    return QStringLiteral("CASE %1 WHEN 'B' THEN 'BODY' WHEN 'D' THEN 'BODY1' WHEN 'T' THEN '부속' WHEN 'U' THEN '부속1' "
                          "WHEN 'S' THEN 'SLEEVE' ELSE '' END")
        .arg(column);
}

} // namespace

// The handlers are hung after the boxes are built, so they can capture and use them freely.
// Nothing here touches the database: mDb is set in Form_Load, and the lookup handlers need it.
KNTI0610::KNTI0610() : Screen(QStringLiteral("KNTI0610"))
{
    setCaption(QStringLiteral("외주 원단 입고 등록"));
    SSPanel4 = new xPanel(this);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    QWidget* p = SSPanel4;
    const auto text = [&](const char* name, int length) { return controls::fnTextBox(p, QLatin1String(name), length); };
    const auto check = [&](const char* name, const QString& caption) {
        auto* c = new CheckBox(p);
        c->setObjectName(QLatin1String(name));
        c->setCaption(caption);
        return c;
    };
    DATIpha_Date = new dDate(p);
    DATIpha_Date->setObjectName(QStringLiteral("DATIpha_Date"));
    txtCust_NAME = text("txtCust_NAME", 40);
    TxtCom_Code = text("TxtCom_Code", 4);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 50);
    TXTPO_NO = text("TXTPO_NO", 10);
    TXTWS_NAME = text("TXTWS_NAME", 100);
    TXTWS_SERL = text("TXTWS_SERL", 5);
    TXTNAME_NO = text("TXTNAME_NO", 5);
    TXTGubun_Name = text("TXTGubun_Name", 50);
    TxtSub_Name = text("TxtSub_Name", 40);
    TxtSub_Com = text("TxtSub_Com", 4);
    TxtProd_Paper_No = text("TxtProd_Paper_No", 12);
    btnFIND_PAPER = new btnButton(p);
    btnFIND_PAPER->setObjectName(QStringLiteral("btnFIND_PAPER"));
    btnFIND_PAPER->setCaption(QStringLiteral("원단 입고 정보 조회"));
    TXTSUB_PROD_NO = text("TXTSUB_PROD_NO", 30);
    TXTTRUCK_FEE = controls::fnNumberBox(p, QStringLiteral("TXTTRUCK_FEE"), 10, 2);
    TXTTRUCK_FEE->setMaskDecimalFixed(false);
    CHKFEE_GUBUN = check("CHKFEE_GUBUN", QStringLiteral("청구"));
    TXTFEE_GUBUN = text("TXTFEE_GUBUN", 1);
    chkSAMPLE = check("chkSAMPLE", QStringLiteral("샘플"));
    chkALL = check("chkALL", QStringLiteral("전체"));
    TXTSMP_NO = text("TXTSMP_NO", 31);
    TXTBODY_GUBUN = text("TXTBODY_GUBUN", 3);
    for (cText* finder : {txtCust_NAME, TxtSub_Name, TXTSTYLE_NO}) finder->setIsdicbtn(true);
    // These boxes hold the codes behind the visible names. The finders write them and the key is
    // read from them, so they are real controls although the user does not see them.
    for (cText* hidden : {TxtCom_Code, TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TxtSub_Com, TXTFEE_GUBUN, TXTSMP_NO, TXTBODY_GUBUN})
        hidden->setVisible(false);
    // The worksheet and combination come from the order-line finder only.
    TXTWS_NAME->setEnabled(false);
    TXTGubun_Name->setEnabled(false);
    for (cText* hangul : {txtCust_NAME, TxtSub_Name, TXTSUB_PROD_NO}) hangul->setIme(cText::kImeHangul);

    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    using controls::fnPairBox;
    using controls::sbFormRow;
    sbFormRow(g, 0, 0, QStringLiteral("입고일자"), DATIpha_Date);
    sbFormRow(g, 0, 1, QStringLiteral("거래처"), txtCust_NAME);
    sbFormRow(g, 0, 2, QStringLiteral("외주처"), TxtSub_Name);
    sbFormRow(g, 1, 0, QStringLiteral("STYLE NO"), fnPairBox(p, fnPairBox(p, chkSAMPLE, chkALL, 60), TXTSTYLE_NO, 130));
    sbFormRow(g, 1, 1, QStringLiteral("조  직"), TXTWS_NAME);
    sbFormRow(g, 1, 2, QStringLiteral("콤보명"), TXTGubun_Name);
    sbFormRow(g, 2, 0, QStringLiteral("송장번호"), fnPairBox(p, TxtProd_Paper_No, btnFIND_PAPER, 110));
    sbFormRow(g, 2, 1, QStringLiteral("거래처송장"), TXTSUB_PROD_NO);
    sbFormRow(g, 2, 2, QStringLiteral("운송비"), fnPairBox(p, TXTTRUCK_FEE, CHKFEE_GUBUN, 110));
    // The code boxes move into a row of height 0: the layout owns them like the others, but they
    // take no space on the panel.
    auto* hiddenRow = new QWidget(p);
    auto* hl = new QHBoxLayout(hiddenRow);
    hl->setContentsMargins(0, 0, 0, 0);
    for (cText* hidden : {TxtCom_Code, TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TxtSub_Com, TXTFEE_GUBUN, TXTSMP_NO, TXTBODY_GUBUN}) {
        hidden->setParent(hiddenRow);
        hl->addWidget(hidden);
    }
    g->addWidget(hiddenRow, 3, 0);
    hiddenRow->setFixedHeight(0);

    SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new sSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    auto* lower = new QVBoxLayout(SSPanel1);
    lower->setContentsMargins(6, 6, 6, 6);
    lower->addWidget(SS);

    // Customer, knitter and style follow one another because each lookup leans on the boxes before
    // it: the knitter's condition reads the customer code, and the style's condition outside
    // sample mode reads the customer and knitter codes.
    const std::vector<QWidget*> order{DATIpha_Date, txtCust_NAME, TxtSub_Name, chkSAMPLE, chkALL, TXTSTYLE_NO,
                                      TxtProd_Paper_No, btnFIND_PAPER, TXTSUB_PROD_NO, TXTTRUCK_FEE, CHKFEE_GUBUN, SS};
    controls::fnTabChain(order);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(SSPanel4);
    whole->addWidget(SSPanel1, 1);
    resize(900, 560);
    watchInput(SSPanel4);
    // Query, New, Save, Delete and Exit.
    setOfferedButtons({0, 6, 7, 8, 10});

    // The fee flag: "Y" or "N", never anything else.
    CHKFEE_GUBUN->Click = [this] { TXTFEE_GUBUN->setText(CHKFEE_GUBUN->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N")); };
    // Keeps the hidden flag and the check box in step from the text side. An emptied box shows
    // how: "" is neither letter, so "N" is written, the handler runs again with "N" and unticks
    // the box. A lower-case "y" ends as "N" too.
    TXTFEE_GUBUN->Change = [this] {
        const QString v = TXTFEE_GUBUN->Text().trimmed();
        if (v != QLatin1String("Y") && v != QLatin1String("N")) {
            TXTFEE_GUBUN->setText(QStringLiteral("N")); // fires Change again
            return;
        }
        CHKFEE_GUBUN->setValue(v == QLatin1String("Y") ? 1 : 0);
    };
    // Switching between sample and order mode changes the tables and conditions of the knitter and
    // style lookups, so a style chosen in the other mode is dropped. The "all" box matters only
    // for order styles and is switched off while samples are on.
    chkSAMPLE->Click = [this] {
        const bool sample = chkSAMPLE->Value() == 1;
        if (sample) chkALL->setValue(0);
        chkALL->setEnabled(!sample);
        TXTSTYLE_NO->setText(QString());
        TXTPO_NO->setText(QString());
        TXTSTYLE_NO->setIme(sample ? cText::kImeHangul : cText::kImeAlphanumeric);
    };
    TXTPO_NO->Change = [this] {
        // Only a real change of the style: the order-line finder writes the key too.
        if (trimmed(TXTPO_NO) == mPoNo) return;
        // The new key is remembered before the boxes are emptied. Choosing PO 1001 over an empty
        // box sets mPoNo to 1001 and clears the worksheet boxes; when the order-line finder later
        // writes 1001 again, the comparison above returns early and the worksheet it filled stays.
        mPoNo = trimmed(TXTPO_NO);
        for (cText* b : {TXTWS_NAME, TXTWS_SERL, TXTNAME_NO, TXTGubun_Name}) b->setText(QString());
    };

    // The knitter holds allocations of the customer and the style is the knitter's allocation of
    // the customer's: another customer or knitter (or none, a name edited) keeps them only where
    // they still are, or the receipt would name a style of another customer or knitter.
    const auto knitter = [this] {
        // The code column has to fit the source. In sample mode the source reads SMP_MAIN and has
        // no SUBCON_COM, so A.SUB_COM is used; otherwise it reads MK_WS_STYLE_SUB and A.SUBCON_COM
        // is used. A new source in fnSubconLookup_Def must keep this text test true, here and in
        // the two knitter lookups below.
        const QString source = fnSubconLookup_Def(1);
        return ChildPair{TxtSub_Com, TxtSub_Name, source,
                         source.contains(QStringLiteral("SUBCON_COM")) ? QStringLiteral("A.SUBCON_COM") : QStringLiteral("A.SUB_COM"),
                         QStringLiteral("B.SNAME"), [this] { return fnSubconLookup_Def(2); }};
    };
    // The condition is handed over as a function, not as text, so it can be built from the codes
    // as they stand when the style is checked, after the knitter may have been emptied.
    const auto style = [this] {
        return ChildPair{TXTPO_NO, TXTSTYLE_NO, fnStyleLookup_Def(1), QStringLiteral("A.PO_NO"), QStringLiteral("A.STYLE_NO"),
                         [this] { return fnStyleLookup_Def(2); }};
    };
    // The knitter is checked before the style because the style's condition contains the knitter
    // code. In the other order a style could be accepted for a knitter that is dropped a moment
    // later.
    TxtCom_Code->Change = [knitter, style] { fnTrapped([&] { sbChildPairsRecheck({knitter(), style()}); }); };
    // The customer does not depend on the knitter, so a new knitter has just the style rechecked.
    TxtSub_Com->Change = [style] { fnTrapped([&] { sbChildPairsRecheck({style()}); }); };
    txtCust_NAME->FindRequest = [this] { fnTrapped([&] { sbCust_Find(); }); };
    sbNameEmptiesCode(txtCust_NAME, TxtCom_Code);
    // F9 opens the finder whatever is typed; Enter first tries to resolve the typed name. Setting
    // key to 0 swallows the Enter when no customer came out of it, so the focus stays in the box.
    // The knitter and style boxes work the same way.
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbCust_Find(); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbCustName_Enter()) key = 0; });
    };
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustName_Enter(); }); };
    TxtSub_Name->FindRequest = [this] { fnTrapped([&] { sbSub_Find(); }); };
    sbNameEmptiesCode(TxtSub_Name, TxtSub_Com);
    TxtSub_Name->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbSub_Find(); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbSubName_Enter()) key = 0; });
    };
    TxtSub_Name->LostFocus = [this] { fnTrapped([&] { sbSubName_Enter(); }); };
    TXTSTYLE_NO->FindRequest = [this] { fnTrapped([&] { sbStyle_Find(); }); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbStyle_Find(); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbStyleName_Enter()) key = 0; });
    };
    // Unlike the customer and knitter boxes, leaving this one does nothing once a style key is
    // set. sbStyleName_Enter ends by opening the order-line finder, which would otherwise pop up
    // each time the user passes through the box.
    TXTSTYLE_NO->LostFocus = [this] {
        if (trimmed(TXTPO_NO).isEmpty()) fnTrapped([&] { sbStyleName_Enter(); });
    };
    btnFIND_PAPER->Click = [this] { fnTrapped([&] { btnFIND_PAPER_Click(); }); };
    // Row 0 is the heading, and the lots of a receipt read with a query are not picked again, so
    // the finder opens just for lot cells while the entry is new.
    SS->Click = [this](int col, int row) {
        if (row > 0 && mode != QStringLiteral("조회") && col == 1) fnTrapped([&] { sbLot_Find(col, row); });
    };
    // The same limits as for the mouse, for F9 and Enter on the lot column. In the other columns
    // Enter keeps its usual grid meaning.
    SS->KeyDown = [this](int& key, int) {
        if (mode == QStringLiteral("조회") || SS->ActiveCol() != 1) return;
        if (key == vbKeyF9 || key == vbKeyReturn) fnTrapped([&] { sbLot_Find(1, SS->ActiveRow()); });
    };
}

// The order matters: sbNewReceipt clears the form through mFields and resets the grid, so the
// field list and the grid columns must exist before it runs.
void KNTI0610::Form_Load()
{
    mDb = NewSession();
    sbForm_FieldInit();
    sbForm_DicInit();
    sbSS_ColumnInit();
    sbNewReceipt();
}

void KNTI0610::Form_Activate() { sbForm_Activate(); }

// Binds each box to its column. Codes are FLD_KEY, the names shown beside them FLD_DISPLAY, and
// values that belong to the receipt but do not identify it carry 0. A new box has to be listed
// here, or sbForm_Clear will not empty it for the next receipt.
void KNTI0610::sbForm_FieldInit()
{
    int n = 0;
    sbForm_AddField(mFields, DATIpha_Date, QStringLiteral("IPHA_DATE"), FLD_KEY, n);
    sbForm_AddField(mFields, TxtCom_Code, QStringLiteral("COM_CODE"), FLD_KEY, n);
    sbForm_AddField(mFields, txtCust_NAME, QStringLiteral("C.SNAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TXTPO_NO, QStringLiteral("PO_NO"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTSTYLE_NO, QStringLiteral("Z.STYLE_NO"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TXTWS_SERL, QStringLiteral("WS_SERL"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTWS_NAME, QStringLiteral("Y.WS_NAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TXTNAME_NO, QStringLiteral("NAME_NO"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTGubun_Name, QStringLiteral("D.GUBUN_NAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TxtSub_Com, QStringLiteral("SUB_COM"), FLD_KEY, n);
    sbForm_AddField(mFields, TxtSub_Name, QStringLiteral("A.SNAME"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, TxtProd_Paper_No, QStringLiteral("PROD_PAPER_NO"), FLD_KEY, n);
    sbForm_AddField(mFields, TXTSUB_PROD_NO, QStringLiteral("SUB_PROD_NO"), 0, n);
    sbForm_AddField(mFields, TXTFEE_GUBUN, QStringLiteral("FEE_GUBUN"), 0, n);
    sbForm_AddField(mFields, TXTTRUCK_FEE, QStringLiteral("TRUCK_FEE"), 0, n);
    sbForm_AddField(mFields, TXTSMP_NO, QStringLiteral("SMP_NO"), 0, n);
    sbForm_AddField(mFields, TXTBODY_GUBUN, QStringLiteral("BODY_GUBUN"), 0, n);
    // The name boxes the user types in stay white; the worksheet and combination come from the finder.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCust_NAME, TxtSub_Name, TXTSTYLE_NO})
        controls::setBackColor(w, QColor(255, 255, 255));
}

// The column order is fixed by number elsewhere: 1 is the lot, 2 the rolls and 3 the weight. The
// query fills, the save reads and the lot finder writes by these numbers, so a column put in
// between means changing them too.
void KNTI0610::sbSS_ColumnInit()
{
    int n = 0;
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("LOT_NO"), QStringLiteral("LOT NO"), QStringLiteral("C"), {}, 20, 30, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("TOT_ROLLS"), QStringLiteral("절수"), QStringLiteral("F"), {}, 10, 8, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, QStringLiteral("TOT_KG"), QStringLiteral("중량(KG)"), QStringLiteral("F"), {}, 10, 8, 2, 0, n);
    SS->setMaxCols(3);
    SS->setMaxRows(1);
    sbSSClear(*SS, 0, 1);
}

// Fills the column lists of the three multi-column finders: stored receipts, order lines and
// sample lines. A column's table alias must match the FROM text of the method that opens the
// finder, and the same letter differs between them: B.GUBUN_NAME for receipts and A.GUBUN_NAME for
// order lines are both the combination name from MK_WS_PATTERN.
void KNTI0610::sbForm_DicInit()
{
    const QString c = QStringLiteral("C"), f = QStringLiteral("F");
    DicReceipt.clear();
    int n = 0;
    const auto add = [&](std::vector<LookupColumnDef>& d, const QString& field, const QString& kind, const QString& caption,
                         int width, QWidget* box, int order, const QString& expr = {}) {
        // The last argument follows from the box: a column without one, such as the sample's order
        // weight, is there for the user to look at and writes nothing back to the form.
        sbDic_AddDef(d, field, kind, caption, width, 0, n, box, order, expr, box != nullptr);
    };
    // The explicit MK_PROD_IPHA prefix is needed because the joined tables also have columns such
    // as COM_CODE and PO_NO, and a bare name would be ambiguous. Aliases here: A customer, B
    // combination, C knitter, Y worksheet, Z style.
    add(DicReceipt, QStringLiteral("IPHA_DATE"), c, QStringLiteral("입하일"), 8, DATIpha_Date, 1, QStringLiteral("MK_PROD_IPHA.IPHA_DATE"));
    add(DicReceipt, QStringLiteral("COM_CODE"), c, QStringLiteral("COM_CODE"), 0, TxtCom_Code, 2, QStringLiteral("MK_PROD_IPHA.COM_CODE"));
    add(DicReceipt, QStringLiteral("A.SNAME"), c, QStringLiteral("입고처"), 10, txtCust_NAME, 3);
    add(DicReceipt, QStringLiteral("Z.STYLE_NO"), c, QStringLiteral("STYLE NO"), 10, TXTSTYLE_NO, 4);
    add(DicReceipt, QStringLiteral("PO_NO"), c, QStringLiteral("PO NO"), 5, TXTPO_NO, 5, QStringLiteral("MK_PROD_IPHA.PO_NO"));
    // A receipt without a matching worksheet gets NULL from the left join, and its sample number
    // is shown in place of the worksheet name.
    add(DicReceipt, QStringLiteral("WS_NAME"), c, QStringLiteral("작지명"), 20, TXTWS_NAME, 6,
        QStringLiteral(" ISNULL(Y.WS_NAME, MK_PROD_IPHA.SMP_NO) "));
    add(DicReceipt, QStringLiteral("NAME_NO"), f, QStringLiteral("콤보코드"), 0, TXTNAME_NO, 7, QStringLiteral("MK_PROD_IPHA.NAME_NO"));
    add(DicReceipt, QStringLiteral("B.GUBUN_NAME"), c, QStringLiteral("콤보명"), 10, TXTGubun_Name, 8);
    add(DicReceipt, QStringLiteral("SUB_COM"), c, QStringLiteral("SUB_COM"), 0, TxtSub_Com, 9, QStringLiteral("MK_PROD_IPHA.SUB_COM"));
    add(DicReceipt, QStringLiteral("C.SNAME"), c, QStringLiteral("외주처명"), 10, TxtSub_Name, 10);
    add(DicReceipt, QStringLiteral("PROD_PAPER_NO"), c, QStringLiteral("송장번호"), 10, TxtProd_Paper_No, 11, QStringLiteral("MK_PROD_IPHA.PROD_PAPER_NO"));
    add(DicReceipt, QStringLiteral("SUB_PROD_NO"), c, QStringLiteral("거래처송장NO"), 20, TXTSUB_PROD_NO, 12, QStringLiteral("MK_PROD_IPHA.SUB_PROD_NO"));
    add(DicReceipt, QStringLiteral("FEE_GUBUN"), c, QStringLiteral("운송비청구"), 0, TXTFEE_GUBUN, 0, QStringLiteral("MK_PROD_IPHA.FEE_GUBUN"));
    add(DicReceipt, QStringLiteral("TRUCK_FEE"), f, QStringLiteral("운송비"), 8, TXTTRUCK_FEE, 0, QStringLiteral("MK_PROD_IPHA.TRUCK_FEE"));
    add(DicReceipt, QStringLiteral("WS_SERL"), c, QStringLiteral("WS_SERL"), 1, TXTWS_SERL, 0, QStringLiteral("MK_PROD_IPHA.WS_SERL"));

    DicOrderLine.clear();
    n = 0;
    // The style key comes last: its change handler then sees the worksheet boxes already filled
    // and, the key being new, empties them; hence the handler compares with the key it knew.
    add(DicOrderLine, QStringLiteral("Z.STYLE_NO"), c, QStringLiteral("스타일번호"), 10, TXTSTYLE_NO, 1);
    add(DicOrderLine, QStringLiteral("Y.WS_NAME"), c, QStringLiteral("조직명"), 50, TXTWS_NAME, 2);
    add(DicOrderLine, QStringLiteral("NAME_NO"), c, QStringLiteral("콤보순번"), 8, TXTNAME_NO, 3, QStringLiteral("MK_WS_STYLE_SUB.NAME_NO"));
    add(DicOrderLine, QStringLiteral("A.GUBUN_NAME"), c, QStringLiteral("콤보명"), 15, TXTGubun_Name, 4);
    add(DicOrderLine, QStringLiteral("PO_NO"), c, QStringLiteral("PO번호"), 5, TXTPO_NO, 0, QStringLiteral("MK_WS_STYLE_SUB.PO_NO"));
    add(DicOrderLine, QStringLiteral("WS_SERL"), c, QStringLiteral("WS_SERL"), 5, TXTWS_SERL, 0, QStringLiteral("MK_WS_STYLE_SUB.WS_SERL"));

    DicSampleLine.clear();
    n = 0;
    // No column here writes TXTPO_NO: the style key set by the style lookup stays, and the sample
    // line adds to it. The request's SERL goes into the worksheet number box and a constant 0 into
    // the combination, so a sample receipt fills the same key boxes as an order receipt.
    add(DicSampleLine, QStringLiteral("COM_CODE"), c, QStringLiteral("COM_CODE"), 0, TxtCom_Code, 1, QStringLiteral("SMP_MAIN.COM_CODE"));
    add(DicSampleLine, QStringLiteral("WS_STYLE"), c, QStringLiteral("샘플 번호"), 10, nullptr, 2,
        samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")));
    // The full sample number goes to two boxes: this one shows it in place of a worksheet name,
    // and the hidden TXTSMP_NO below carries it to the save.
    add(DicSampleLine, QStringLiteral("WS_NAME"), c, QStringLiteral("샘플번호"), 30, TXTWS_NAME, 3, QStringLiteral(" SMP_MAIN.SMP_NO "));
    add(DicSampleLine, QStringLiteral("NAME_NO"), f, QStringLiteral("NAME_NO"), 0, TXTNAME_NO, 4, QStringLiteral("0"));
    add(DicSampleLine, QStringLiteral("A.SERL"), f, QStringLiteral("차수"), 4, TXTWS_SERL, 0);
    add(DicSampleLine, QStringLiteral("SMP_NO"), c, QStringLiteral("샘플번호"), 0, TXTSMP_NO, 0, QStringLiteral(" SMP_MAIN.SMP_NO "));
    add(DicSampleLine, QStringLiteral("A.BODY_GUBUN"), c, QStringLiteral("몸체구분"), 0, TXTBODY_GUBUN, 0);
    add(DicSampleLine, QStringLiteral("BODY_GUBUN"), c, QStringLiteral("몸체구분"), 10, nullptr, 0, bodyNameSql(QStringLiteral("A.BODY_GUBUN")));
    add(DicSampleLine, QStringLiteral("A.ORDER_KG"), f, QStringLiteral("오더량"), 10, nullptr, 0);
}

// Leaves one empty, editable row and switches to entry mode. The column is unlocked and the mode
// set together, since the lot handlers test the mode before they open the finder.
void KNTI0610::Data_SSInsert()
{
    sbSSClear(*SS, 0, 1);
    SS->setMaxRows(1);
    sbSSColUnlock(*SS, 1);
    mode = QStringLiteral("추가");
}

// Brings the screen to its starting state, from Form_Load, New and after a successful save or
// delete. It asks nothing, so a caller that could lose typed input must ask first, as Data_Insert
// does.
void KNTI0610::sbNewReceipt()
{
    sbForm_Clear(mFields);
    // The date comes from the database clock and not from this PC, so a wrong local clock does not
    // set the default date.
    DATIpha_Date->setText(data::fnDatabaseTodayText());
    Data_SSInsert();
    chkALL->setValue(0);
    chkSAMPLE->setValue(0);
    chkALL->setEnabled(true);
    CHKFEE_GUBUN->setValue(0);
    TXTFEE_GUBUN->setText(QStringLiteral("N"));
    // The remembered style key and the image belong to the previous receipt. With mPoNo kept,
    // choosing the same style again would look like no change; with mImage kept, a new receipt
    // would be saved against the rows of the old one.
    mPoNo.clear();
    mImage.clear();
    sbKeysLocked(false);
    // Comes last, so that the defaults written above count as the saved state and not as the
    // user's input.
    sbMarkSaved();
}

void KNTI0610::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbNewReceipt();
}

// Locks the boxes of the key while a stored receipt is shown, so that save and delete address the
// receipt that was read. The partner's slip number and the fee boxes are left out because they are
// not in the key and may be corrected.
void KNTI0610::sbKeysLocked(bool locked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{DATIpha_Date, txtCust_NAME, TxtSub_Name, TXTSTYLE_NO, TxtProd_Paper_No,
                                                      chkSAMPLE, chkALL})
        w->setEnabled(!locked);
    // The loop has just enabled the "all" box as well; in sample mode it has to be off again, as
    // chkSAMPLE's handler leaves it.
    if (!locked && chkSAMPLE->Value() == 1) chkALL->setEnabled(false);
}

// Takes the field a refused save names and puts the cursor there. The worksheet box cannot be
// typed in, so its errors lead to the style box, where the finder that fills it starts. A box
// locked after a query is left alone.
void KNTI0610::sbFocus(int field)
{
    QWidget* target = nullptr;
    switch (static_cast<fabric::ReceiptField>(field)) {
    case fabric::ReceiptField::Customer: target = txtCust_NAME; break;
    case fabric::ReceiptField::Knitter: target = TxtSub_Name; break;
    case fabric::ReceiptField::Style: target = TXTSTYLE_NO; break;
    case fabric::ReceiptField::Worksheet: target = TXTSTYLE_NO; break;
    case fabric::ReceiptField::Date: target = DATIpha_Date; break;
    case fabric::ReceiptField::PaperNo: target = TxtProd_Paper_No; break;
    case fabric::ReceiptField::Lots: target = SS; break;
    case fabric::ReceiptField::None: break;
    }
    if (target && target->isEnabled()) target->setFocus();
}

// Tests the names the user sees, and stops at the first missing one so that one message appears at
// a time and the focus lands on the box it speaks of.
bool KNTI0610::fnCompany_Check()
{
    if (txtCust_NAME->Text().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("거래처를 확인 하세요!     "), QStringLiteral("거래처 확인"));
        txtCust_NAME->setFocus();
        return false;
    }
    if (TxtSub_Name->Text().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("외주처를 확인 하세요!     "), QStringLiteral("외주처 확인"));
        TxtSub_Name->setFocus();
        return false;
    }
    return true;
}

// The style and worksheet are tested by their hidden codes, since a typed style name without a
// code identifies nothing. Both failures send the user to the style box, because a style lookup
// also leads to the order line that supplies the worksheet number.
bool KNTI0610::fnStyle_Check()
{
    if (TXTPO_NO->Text().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("스타일넘버를 확인 하세요!     "), QStringLiteral("스타일넘버 확인"));
        TXTSTYLE_NO->setFocus();
        return false;
    }
    if (TXTWS_SERL->Text().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("원단명을 확인 하세요!     "), QStringLiteral("원단명 확인"));
        TXTSTYLE_NO->setFocus();
        return false;
    }
    if (DATIpha_Date->Text().trimmed().isEmpty()) {
        platform::sbInfoBox(QStringLiteral("입고일자를 확인 하세요!     "), QStringLiteral("입고일자 확인"));
        DATIpha_Date->setFocus();
        return false;
    }
    return true;
}

// The result is dropped because fnDataSSQuery shows its own message in each case where it reads
// nothing.
void KNTI0610::Data_Query() { fnDataSSQuery(); }

// The boxes listed are the search key with its names. Typing them is how a receipt is asked for,
// so a change in them alone is no reason to warn; typed lots or a fee are.
bool KNTI0610::fnConfirmUnsavedBeforeRead()
{
    return fnConfirmUnsavedBesides({DATIpha_Date, txtCust_NAME, TxtCom_Code, TxtSub_Name, TxtSub_Com, TXTSTYLE_NO, TXTPO_NO,
                                    TXTWS_SERL, TXTWS_NAME, TXTNAME_NO, TXTGubun_Name, TxtProd_Paper_No});
}

// Reads the receipt named by the key boxes and shows its lots. False covers a missing key, a
// declined question, no rows and a database error alike; readFailed is set to true just for the
// last, which the receipt finder needs to decide whether to put the old header back. With ask
// false the caller has already put the unsaved question.
bool KNTI0610::fnDataSSQuery(bool ask, bool* readFailed)
{
    if (readFailed) *readFailed = false;
    if (!fnCompany_Check() || !fnStyle_Check()) return false;
    if (trimmed(TxtProd_Paper_No).isEmpty()) {
        platform::sbInfoBox(QStringLiteral("송장번호를 확인 하세요!     "), QStringLiteral("송장번호 확인"));
        TxtProd_Paper_No->setFocus();
        return false;
    }
    // Found or not, the read empties the lots typed.
    if (ask && !fnConfirmUnsavedBeforeRead()) return false;
    // The key is filled by position, and its parts are plain texts, so two swapped values would
    // still compile. The order is date, customer, PO, worksheet, combination, knitter, slip
    // number, the same as in the save and the delete.
    const fabric::ReceiptKey key{DATIpha_Date->Text().trimmed(), trimmed(TxtCom_Code), trimmed(TXTPO_NO), trimmed(TXTWS_SERL),
                                 trimmed(TXTNAME_NO),            trimmed(TxtSub_Com),  trimmed(TxtProd_Paper_No)};
    const data::ImageQuery q = fabric::fnReceiptImageQuery(key);
    // Held in an optional so that it can be ended early: each path that opens a message box resets
    // it first, and otherwise it ends with the method.
    std::optional<data::WaitCursor> wait(std::in_place);
    // The error text is taken before the result is closed, so that the message still belongs to
    // the failed read. It serves both reads below.
    const auto failed = [&] {
        const QString why = mDb->ErrorText();
        mDb->MClose();
        wait.reset();
        if (readFailed) *readFailed = true;
        sbErrorBox(why);
        return false;
    };
    if (!mDb->OpenResult(q.sql, q.params)) return failed();
    // No rows is not an error: the key boxes keep their text and the screen goes to entry mode, so
    // the user can type lots for that key. The image is emptied because there is no stored receipt
    // to compare with.
    if (mDb->EOF()) {
        mDb->MClose();
        sbSSClear(*SS, 1, 1);
        wait.reset(); // a box is no work: the arrow over it
        platform::sbInfoBox(QStringLiteral("조건에 맞는 데이터가 없습니다.     "), QStringLiteral("조회 확인"));
        mode = QStringLiteral("추가");
        mImage.clear();
        sbKeysLocked(false);
        return false;
    }
    // The sample number and body part belong to the whole receipt: the save writes them into
    // every lot, so they are read with the lots (the receipt finder does not give them).
    const QString smpNo = mDb->GData(6).trimmed();
    const QString bodyGubun = mDb->GData(7).trimmed();
    std::vector<QStringList> lots;
    for (; !mDb->EOF(); mDb->MoveNext()) lots.push_back({mDb->GData(0), mDb->GData(1), mDb->GData(2)});
    // The first result is closed before fnReadImage, which runs the same query again on the same
    // session.
    mDb->MClose();
    // The lots and the image a save compares are both read before either is shown: a read that
    // fails shows nothing of the receipt, and a save never goes unchecked over lots shown.
    const std::optional<QString> image = data::fnReadImage(*mDb, {q});
    if (!image) return failed();
    TXTSMP_NO->setText(smpNo);
    TXTBODY_GUBUN->setText(bodyGubun);
    sbSSClear(*SS, 0, 1);
    SS->setMaxRows(int(lots.size()));
    // The grid counts from 1 and the vector from 0: row 1, column 1 shows lots[0][0], the first
    // lot number.
    for (int row = 1; row <= int(lots.size()); ++row)
        for (int col = 1; col <= 3; ++col) SS->SetText(col, row, lots[row - 1][col - 1]);
    mImage.clear();
    mImage.take(*image);
    // From here the lot finder is shut and deletion is possible. The key is locked and the state
    // marked as saved after the grid is filled, so the values just read do not count as input.
    mode = QStringLiteral("조회");
    sbKeysLocked(true);
    sbMarkSaved();
    return true;
}

// Checks first, then asks, then writes. A refusal or a cancelled question leaves the form as typed
// so the user can correct it and save again; only a successful save starts an empty receipt.
void KNTI0610::Data_Save()
{
    if (!fnCompany_Check() || !fnStyle_Check()) return;
    // The entry window in its own words before the receipt's other checks, as the delete has it;
    // the writer keeps to it again, quietly.
    if (!fnCheckDateWindow(DATIpha_Date->Text().trimmed(), 0, 0, gsMsgSaveWord())) return;
    fabric::ReceiptInput in;
    in.key = {DATIpha_Date->Text().trimmed(), trimmed(TxtCom_Code), trimmed(TXTPO_NO), trimmed(TXTWS_SERL),
              trimmed(TXTNAME_NO),            trimmed(TxtSub_Com),  trimmed(TxtProd_Paper_No)};
    in.styleNo = trimmed(TXTSTYLE_NO);
    in.sampleBox = chkSAMPLE->Value() == 1;
    in.subProdNo = TXTSUB_PROD_NO->Text();
    in.feeGubun = TXTFEE_GUBUN->Text();
    in.truckFee = TXTTRUCK_FEE->Text(); // a fee of 0 is 0; only an erased box is no fee
    in.smpNo = TXTSMP_NO->Text();
    in.bodyGubun = TXTBODY_GUBUN->Text();
    // Each row goes over with its header text from column 0 first, then lot, rolls and weight.
    // Rows are passed as they stand, blank ones included, and as text, so judging them is left to
    // the receipt functions.
    for (int row = 1; row <= SS->MaxRows(); ++row)
        in.lots.push_back({SS->GetText(0, row).trimmed(), SS->GetText(1, row), SS->GetText(2, row), SS->GetText(3, row)});
    // Empty for a new receipt and filled after a query: this is how the writer learns which stored
    // rows the user was looking at.
    in.image = mImage;
    in.user = gsUserCode;
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // Shows the outcome's own text and moves to the field it names. The lambda returns nothing,
    // which is why the callers can write "return refused(out)" in a void method.
    const auto refused = [&](const fabric::ReceiptOutcome& out) {
        dialogs.msgBox(out.text, platform::MB_OK | platform::MB_INFORMATION, out.title);
        sbFocus(int(out.field));
    };
    // The number is checked before the question, so the user is not asked to confirm a save that
    // would be turned down at once.
    if (fabric::ReceiptOutcome out = fabric::fnCheckFabricReceiptNumber(*mDb, in); !out.ok()) return refused(out);
    if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_OKCANCEL | platform::MB_QUESTION, QStringLiteral("자료저장")) != platform::ID_OK) {
        data::sbStatusLine(gsMsgSaveCancelled());
        return;
    }
    // The outcome is declared outside the block so that the wait cursor ends with the block,
    // before a refusal opens its box.
    fabric::ReceiptOutcome out;
    {
        data::WaitCursor wait;
        out = fabric::fnSaveFabricReceipt(*mDb, in);
    }
    if (!out.ok()) {
        data::sbStatusLine(gsMsgNotSaved());
        return refused(out);
    }
    data::sbStatusLine(gsMsgSaved());
    sbNewReceipt();
}

// Deletes the receipt on screen. Only a receipt read by a query can go: in entry mode the key may
// name nothing stored, or something the user has not seen.
void KNTI0610::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // A receipt outside the entry window is refused with the window's own words before anything
    // is asked, not after the delete question was answered.
    if (!fnCheckDateWindow(DATIpha_Date->Text().trimmed(), 0, 0, QStringLiteral("삭제"))) return;
    if (mode != QStringLiteral("조회")) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    const fabric::ReceiptKey key{DATIpha_Date->Text().trimmed(), trimmed(TxtCom_Code), trimmed(TXTPO_NO), trimmed(TXTWS_SERL),
                                 trimmed(TXTNAME_NO),            trimmed(TxtSub_Com),  trimmed(TxtProd_Paper_No)};
    if (dialogs.msgBox(gsMsg(1), platform::MB_OKCANCEL | platform::MB_QUESTION, QStringLiteral("자료삭제")) != platform::ID_OK) {
        data::sbStatusLine(gsMsg(4));
        return;
    }
    // The image goes along with the key, so the delete is given the rows that were shown and not
    // just the number. If it is refused, the receipt stays on screen with its key locked.
    const fabric::ReceiptOutcome out = fabric::fnDeleteFabricReceipt(*mDb, key, mImage, false);
    if (!out.ok()) {
        data::sbStatusLine(gsMsg(3));
        dialogs.msgBox(out.text, platform::MB_OK | platform::MB_EXCLAMATION, out.title);
        return;
    }
    data::sbStatusLine(gsMsg(2));
    dialogs.msgBox(QStringLiteral("자료 삭제가 완료되었습니다."), platform::MB_OK, QStringLiteral("자료삭제"));
    sbNewReceipt();
}

// ---- Lookups ----

QString KNTI0610::fnSubconLookup_Def(int kind) const
{
    // Kind 1 gives the tables, another value the condition. Samples name their knitter in
    // SMP_MAIN, orders in the allocation table; both use A for that table and B for the partner
    // master, so one condition on A.COM_CODE fits either.
    if (kind == 1)
        return chkSAMPLE->Value() == 1 ? QStringLiteral("SMP_MAIN A JOIN TSL15 B ON A.SUB_COM = B.CODE")
                                       : QStringLiteral("MK_WS_STYLE_SUB A JOIN TSL15 B ON A.SUBCON_COM = B.CODE");
    return QStringLiteral("A.COM_CODE = ") + fnSqlStr(trimmed(TxtCom_Code));
}

// Kind 1 gives the tables and another value the condition, and the two must be taken in the same
// mode, since the order condition uses alias B, which the sample source does not have.
QString KNTI0610::fnStyleLookup_Def(int kind) const
{
    const QString cust = fnSqlStr(trimmed(TxtCom_Code));
    if (chkSAMPLE->Value() == 1)
        return kind == 1 ? QStringLiteral("MK_JSTYLE A")
                         : QStringLiteral("A.COM_CODE = %1 AND A.STYLE_NO LIKE '샘플%'").arg(cust);
    if (kind == 1)
        return QStringLiteral("MK_JSTYLE A JOIN MK_WS_STYLE_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO");
    // The "all" box just swaps the view that lists the styles; the limits to the customer and the
    // knitter apply either way.
    const QString view = chkALL->Value() == 1 ? QStringLiteral("STYLE_TOT_VIEW") : QStringLiteral("STYLE_ACTIVE_VIEW");
    return QStringLiteral("A.PO_NO IN (SELECT PO_NO FROM %1 WHERE A.COM_CODE = %2) AND B.SUBCON_COM = %3")
        .arg(view, cust, fnSqlStr(TxtSub_Com->Text()));
}

// Opens the full customer list. The pick is written to the code box and the name box, and the code
// box's change then rechecks the knitter and the style.
void KNTI0610::sbCust_Find()
{
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), kCustFilter,
               QStringLiteral("A"), TxtCom_Code, QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
               QStringLiteral("E"), QStringLiteral("N"));
}

// Turns a typed name into a customer code: first by an exact lookup, then through a finder
// narrowed to names containing the text. True means the name led to no customer and the focus must
// stay; an empty box is a valid answer, clears the code and returns false.
bool KNTI0610::sbCustName_Enter()
{
    if (trimmed(txtCust_NAME).isEmpty()) {
        TxtCom_Code->setText(QString());
        return false;
    }
    // A customer left as chosen (its own name still shown) stands: looked up by its name, one
    // chosen in the finder among equal names would give way to the first of them.
    if (fnPairStands(*TxtCom_Code, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), kCustFilter))
        return false;
    // The typed text is kept aside because the lookup is given the name box itself and may change
    // it, while the finder after it still has to search for what the user typed.
    const QString typed = trimmed(txtCust_NAME);
    fnCodeToName(*TxtCom_Code, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kCustFilter);
    if (trimmed(TxtCom_Code).isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   kCustFilter + QStringLiteral(" AND SNAME LIKE '%1%'").arg(fnSqlLikeText(typed)), QStringLiteral("A"), TxtCom_Code,
                   QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("E"),
                   QStringLiteral("N"));
    // Nothing chosen in the finder either: the name is emptied too, so that no name is left
    // standing without a code.
    if (trimmed(TxtCom_Code).isEmpty()) {
        txtCust_NAME->setText(QString());
        txtCust_NAME->setFocus();
        return true;
    }
    return false;
}

// Lists the knitters of the chosen customer. Source, code column and condition come from
// fnSubconLookup_Def, so the list follows the sample box.
void KNTI0610::sbSub_Find()
{
    fnCodeFind(QStringLiteral("외주처 찾기 "), fnSubconLookup_Def(1), fnSubconLookup_Def(1).contains(QStringLiteral("SUBCON_COM"))
                                                                       ? QStringLiteral("A.SUBCON_COM")
                                                                       : QStringLiteral("A.SUB_COM"),
               QStringLiteral("B.SNAME"), fnSubconLookup_Def(2), QStringLiteral("A"), TxtSub_Com, QStringLiteral("외주처코드"), 9,
               QStringLiteral("외주처명"), 27, TxtSub_Name, true, QStringLiteral("E"), QStringLiteral("N"));
}

// Works as sbCustName_Enter does, with the knitter's source and the customer in the condition.
// Source and code column are worked out once at the start, so the standing check, the lookup and
// the finder agree on the mode.
bool KNTI0610::sbSubName_Enter()
{
    if (trimmed(TxtSub_Name).isEmpty()) {
        TxtSub_Com->setText(QString());
        return false;
    }
    const QString typed = trimmed(TxtSub_Name);
    const QString source = fnSubconLookup_Def(1);
    const QString code = source.contains(QStringLiteral("SUBCON_COM")) ? QStringLiteral("A.SUBCON_COM") : QStringLiteral("A.SUB_COM");
    if (fnPairStands(*TxtSub_Com, *TxtSub_Name, source, code, QStringLiteral("B.SNAME"), fnSubconLookup_Def(2))) return false;
    fnCodeToName(*TxtSub_Com, *TxtSub_Name, source, code, QStringLiteral("B.SNAME"), 2, fnSubconLookup_Def(2));
    // The arg call belongs to the LIKE part alone and not to the joined text, so a percent sign
    // inside the customer code already in the condition is not taken for a place marker.
    if (trimmed(TxtSub_Com).isEmpty())
        fnCodeFind(QStringLiteral("외주처 찾기 "), source, code, QStringLiteral("B.SNAME"),
                   fnSubconLookup_Def(2) + QStringLiteral(" AND B.SNAME LIKE '%1%'").arg(fnSqlLikeText(typed)), QStringLiteral("A"),
                   TxtSub_Com, QStringLiteral("외주처코드"), 9, QStringLiteral("외주처명"), 27, TxtSub_Name, true, QStringLiteral("E"),
                   QStringLiteral("N"));
    if (trimmed(TxtSub_Com).isEmpty()) {
        TxtSub_Name->setText(QString());
        TxtSub_Name->setFocus();
        return true;
    }
    return false;
}

// The style alone does not make a receipt: the worksheet and combination are still needed, so a
// choice leads straight on to the order-line finder. A true result from fnCodeFind means nothing
// was chosen and ends it here.
void KNTI0610::sbStyle_Find()
{
    const bool none = fnCodeFind(QStringLiteral("STYLE NO 찾기"), fnStyleLookup_Def(1), QStringLiteral("A.PO_NO"),
                                 QStringLiteral("A.STYLE_NO"), fnStyleLookup_Def(2), QStringLiteral("A"), TXTPO_NO,
                                 QStringLiteral("PO NO"), 0, QStringLiteral("STYLE NO"), 30, TXTSTYLE_NO, true, QStringLiteral("N"),
                                 QStringLiteral("N"));
    if (!none) sbOrderLine_Find();
}

// Resolves a typed style as the name methods above do, but without the check for a pair that still
// stands: Enter on a style already chosen opens the order-line finder again, which is how another
// worksheet of the same style is picked.
bool KNTI0610::sbStyleName_Enter()
{
    if (trimmed(TXTSTYLE_NO).isEmpty()) {
        TXTPO_NO->setText(QString());
        return false;
    }
    const QString typed = trimmed(TXTSTYLE_NO);
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, fnStyleLookup_Def(1), QStringLiteral("A.PO_NO"), QStringLiteral("A.STYLE_NO"), 2,
                 fnStyleLookup_Def(2));
    if (trimmed(TXTPO_NO).isEmpty())
        fnCodeFind(QStringLiteral("STYLE NO 찾기"), fnStyleLookup_Def(1), QStringLiteral("A.PO_NO"), QStringLiteral("A.STYLE_NO"),
                   fnStyleLookup_Def(2) + QStringLiteral(" AND A.STYLE_NO LIKE '%1%'").arg(fnSqlLikeText(typed)), QStringLiteral("A"),
                   TXTPO_NO, QStringLiteral("PO NO"), 0, QStringLiteral("STYLE NO"), 30, TXTSTYLE_NO, true, QStringLiteral("N"),
                   QStringLiteral("N"));
    if (trimmed(TXTPO_NO).isEmpty()) {
        TXTSTYLE_NO->setText(QString());
        TXTSTYLE_NO->setFocus();
        return true;
    }
    sbOrderLine_Find();
    return false;
}

void KNTI0610::sbOrderLine_Find()
{
    // The branch goes by the style's name and not by the sample box, because the style lookup in
    // sample mode returns styles whose names start with this word. The sample list is limited to
    // the customer, to status 01 or 02 and to samples received up to the receipt date.
    if (trimmed(TXTSTYLE_NO).contains(QStringLiteral("샘플"))) {
        const QString from = QStringLiteral(" FROM SMP_MAIN LEFT JOIN SMP_REQ A ON A.SMP_NO = SMP_MAIN.SMP_NO"
                                            " WHERE SMP_MAIN.RECEIPT_DATE <= %1 AND SMP_MAIN.SMP_STATUS IN ('01', '02')"
                                            " AND SMP_MAIN.COM_CODE = %2")
                                 .arg(fnSqlStr(DATIpha_Date->Text().trimmed()), fnSqlStr(trimmed(TxtCom_Code)));
        fnCodeFindMulti(DicSampleLine, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), from, QStringLiteral("A"), 0, true,
                        QStringLiteral("E"), 0);
        return;
    }
    // The worksheet and pattern are left joins, so an allocation without them still appears, with
    // its names blank. Customer, PO and knitter must all match, which keeps out worksheets given
    // to another knitter.
    const QString from = QStringLiteral(
                             " FROM MK_WS_STYLE_SUB"
                             " INNER JOIN MK_JSTYLE Z ON Z.PO_NO = MK_WS_STYLE_SUB.PO_NO AND Z.COM_CODE = MK_WS_STYLE_SUB.COM_CODE"
                             " LEFT JOIN MK_WORKSHEET Y ON Y.PO_NO = MK_WS_STYLE_SUB.PO_NO AND Y.COM_CODE = MK_WS_STYLE_SUB.COM_CODE"
                             "  AND Y.WS_SERL = MK_WS_STYLE_SUB.WS_SERL"
                             " LEFT JOIN MK_WS_PATTERN A ON A.PO_NO = MK_WS_STYLE_SUB.PO_NO AND A.COM_CODE = MK_WS_STYLE_SUB.COM_CODE"
                             "  AND A.WS_SERL = MK_WS_STYLE_SUB.WS_SERL AND A.NAME_NO = MK_WS_STYLE_SUB.NAME_NO"
                             " WHERE MK_WS_STYLE_SUB.PO_NO = %1 AND MK_WS_STYLE_SUB.COM_CODE = %2 AND MK_WS_STYLE_SUB.SUBCON_COM = %3")
                             .arg(fnSqlStr(trimmed(TXTPO_NO)), fnSqlStr(trimmed(TxtCom_Code)), fnSqlStr(trimmed(TxtSub_Com)));
    // The finder leaves the focus where it was: Enter in the style box, which opened it, moves on
    // by itself (a second move skipped the invoice number).
    fnCodeFindMulti(DicOrderLine, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_STYLE_SUB"), from, QStringLiteral("A"), 0, true,
                    QStringLiteral("E"), 0);
}

// Fills a lot cell from the yarn moved to the knitter for this worksheet's combination, up to the
// receipt date. Without customer, style and knitter it leaves quietly, as the list would have
// nothing to be limited by.
void KNTI0610::sbLot_Find(int col, int row)
{
    (void)col;
    const QString cust = trimmed(TxtCom_Code), sub = trimmed(TxtSub_Com), po = trimmed(TXTPO_NO);
    SS->SetActiveCell(1, row);
    const QString typed = SS->GetText(1, row).trimmed();
    if (cust.isEmpty() || po.isEmpty() || sub.isEmpty()) return;
    // A combination that is not a number is searched as -1: with an empty box the condition reads
    // C.NAME_NO = -1 and not a broken statement.
    bool numberOk = false;
    const qlonglong nameNo = trimmed(TXTNAME_NO).toLongLong(&numberOk);
    const QString source = QStringLiteral(
        "MK_WS_PATTERN_SUB C JOIN MK_F2MOVE A ON A.COM_CODE = C.COM_CODE AND A.PO_NO = C.PO_NO"
        " JOIN MK_F2MOVE_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.MOVE_DATE = A.MOVE_DATE AND B.YARN_CODE = C.YARN_CODE");
    // The values are put in by one arg call, which replaces the markers in a single pass; a typed
    // lot that itself contains "%2" is not filled in a second time. An empty cell gives LIKE '%%',
    // which does not narrow the list.
    const QString where = QStringLiteral("C.COM_CODE = %1 AND C.PO_NO = %2 AND C.WS_SERL = %3 AND C.NAME_NO = %4 AND A.SUB_COM = %5"
                                         " AND A.MOVE_DATE <= %6 AND B.LOT_NO <> '상계처리' AND B.LOT_NO LIKE '%7%'")
                              .arg(fnSqlStr(cust), fnSqlStr(po), fnSqlStr(trimmed(TXTWS_SERL)), QString::number(numberOk ? nameNo : -1),
                                   fnSqlStr(sub), fnSqlStr(DATIpha_Date->Text().trimmed()), fnSqlLikeText(typed));
    // Typed text is first tried without a window. If "A1" is contained in one lot number only, say
    // "KA100", the cell becomes "KA100" at once; with none or several the finder opens on the same
    // condition.
    if (!typed.isEmpty()) {
        if (!mDb->OpenResult(QStringLiteral("SELECT DISTINCT B.LOT_NO FROM ") + source + QStringLiteral(" WHERE ") + where)) {
            sbErrorBox(mDb->ErrorText());
            return;
        }
        const int found = mDb->RecordCount();
        // The value is read before MClose, while the result is still open.
        const QString lot = found == 1 ? mDb->GData(0).trimmed() : QString();
        mDb->MClose();
        if (found == 1) {
            SS->SetText(1, row, lot);
            return;
        }
    }
    if (fnCodeFind_Dic(*SS, QStringLiteral("LOT NO 찾기"), source, QStringLiteral("B.LOT_NO"), QStringLiteral("B.LOT_NO"), where,
                       QStringLiteral("A"), 1, row, QStringLiteral("LOT NO"), 30, QStringLiteral("LOT NO"), 0, 0, true, {},
                       QStringLiteral("N")))
        SS->SetText(1, row, QString());
}

// Finds a stored receipt of the customer and knitter and reads its lots. The finder overwrites the
// header before the lots are read, so the old header is kept until that read is known to have
// worked.
void KNTI0610::btnFIND_PAPER_Click()
{
    if (!fnCompany_Check()) return;
    // A receipt chosen is read over the lots typed: asked before the finder writes its keys.
    if (!fnConfirmUnsavedBeforeRead()) return;
    QString from = QStringLiteral(
                       " FROM MK_PROD_IPHA"
                       " INNER JOIN MK_JSTYLE Z ON Z.PO_NO = MK_PROD_IPHA.PO_NO AND Z.COM_CODE = MK_PROD_IPHA.COM_CODE"
                       " LEFT JOIN MK_WORKSHEET Y ON Y.PO_NO = MK_PROD_IPHA.PO_NO AND Y.COM_CODE = MK_PROD_IPHA.COM_CODE"
                       "  AND Y.WS_SERL = MK_PROD_IPHA.WS_SERL"
                       " LEFT JOIN TSL15 A ON A.CODE = MK_PROD_IPHA.COM_CODE"
                       " LEFT JOIN MK_WS_PATTERN B ON B.PO_NO = MK_PROD_IPHA.PO_NO AND B.COM_CODE = MK_PROD_IPHA.COM_CODE"
                       "  AND B.WS_SERL = MK_PROD_IPHA.WS_SERL AND B.NAME_NO = MK_PROD_IPHA.NAME_NO"
                       " LEFT JOIN TSL15 C ON C.CODE = MK_PROD_IPHA.SUB_COM"
                       " WHERE MK_PROD_IPHA.COM_CODE = %1 AND MK_PROD_IPHA.SUB_COM = %2")
                       .arg(fnSqlStr(trimmed(TxtCom_Code)), fnSqlStr(trimmed(TxtSub_Com)));
    // Whatever else is already in the header narrows the list: style, worksheet, combination and
    // date. An empty box adds no condition, so emptying the date shows receipts of other days too.
    if (!trimmed(TXTPO_NO).isEmpty()) from += QStringLiteral(" AND MK_PROD_IPHA.PO_NO = ") + fnSqlStr(trimmed(TXTPO_NO));
    bool ok = false;
    if (!trimmed(TXTWS_SERL).isEmpty())
        from += QStringLiteral(" AND MK_PROD_IPHA.WS_SERL = ") + QString::number(trimmed(TXTWS_SERL).toLongLong(&ok));
    if (!trimmed(TXTNAME_NO).isEmpty())
        from += QStringLiteral(" AND MK_PROD_IPHA.NAME_NO = ") + QString::number(trimmed(TXTNAME_NO).toLongLong(&ok));
    if (!DATIpha_Date->Text().trimmed().isEmpty())
        from += QStringLiteral(" AND MK_PROD_IPHA.IPHA_DATE = ") + fnSqlStr(DATIpha_Date->Text().trimmed());
    // What the finder's boxes showed before it filled them, put back when the chosen receipt's lots
    // cannot be read: the lots typed stay under the header they were typed for. Each code goes back
    // before the boxes that hang on it, whose emptying its change would undo otherwise.
    std::vector<QWidget*> order{txtCust_NAME, TxtCom_Code, TxtSub_Name, TxtSub_Com, TXTSTYLE_NO, TXTPO_NO, TXTWS_NAME,
                                TXTWS_SERL,   TXTNAME_NO,  TXTGubun_Name, TXTSMP_NO, TXTBODY_GUBUN};
    // Adds the remaining boxes the receipt finder writes, such as date, slip number and fee,
    // without listing a box twice. A box added to DicReceipt is thus put back too, with no change
    // here.
    for (const LookupColumnDef& d : DicReceipt)
        if (d.Target && std::find(order.begin(), order.end(), d.Target) == order.end()) order.push_back(d.Target);
    ShownBoxes before;
    for (QWidget* box : order) before.take(box);
    // mPoNo is kept apart because it is a member and not a box, and restoring TXTPO_NO moves it
    // through the change handler.
    const QString poBefore = mPoNo;
    const bool chosen = fnCodeFindMulti(DicReceipt, QStringLiteral("자료찾기"), kFabricReceiptTable, from, QStringLiteral("A"), 0, false,
                                        QStringLiteral("E"), 0);
    // The remembered key is set to the chosen receipt's style, so that a later write of the same
    // key is no change. Without a choice the header is as before, and so are its sample boxes.
    if (chosen) {
        mPoNo = trimmed(TXTPO_NO);
        // The lot query reads the receipt's own sample columns.
        TXTSMP_NO->setText(QString());
        TXTBODY_GUBUN->setText(QString());
    }
    // These checks also run when the finder was closed without a choice; with a complete key the
    // receipt in the header is then read.
    if (!fnStyle_Check()) return;
    if (trimmed(TXTNAME_NO).isEmpty() || trimmed(TxtProd_Paper_No).isEmpty()) return;
    bool failed = false;
    // Called with ask false because the question was put before the finder opened; asking again
    // would come after the header had been replaced.
    fnDataSSQuery(false, &failed);
    // The header goes back only after a choice whose read failed on the database. If the read
    // simply found no rows, the chosen header stays, as after a plain query.
    if (!chosen || !failed) return;
    before.restore();
    mPoNo = poBefore;
}
