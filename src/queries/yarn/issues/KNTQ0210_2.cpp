/*
 * Shows yarn issued to and returned from production side by side, with subtotals, from the
 * procedure KNTQ0210_2. Most condition boxes are a visible name with a code companion, and one
 * table of Lookup records drives seven of them through sbLookup_Bind, sbLookup_Find and
 * sbLookup_Enter. The period switch chooses where the lookups search: on, the lines moved within
 * the period; off, the master tables. For a query fnDataSSQuery sends the text of fnProcedureText,
 * copies the rows out and hands them to sbFillRows, which adds the totals. sbDic_Init has to run
 * before a multi-column finder opens, which Form_Load sees to.
 */
#include "queries/yarn/issues/KNTQ0210_2.h"

#include <QGridLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "queries/common/conditions.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A style number containing this word opens the sample box. fnPeriodLinesText writes the same word
// into its SQL but looks for it at the start of the number, so a change here has to be made there
// too.
const QString kSampleWork = QStringLiteral("샘플");

// The grid's columns, its one declaration: the caption (a band's over its columns' own below, or
// over both header rows), the width and, for a figure, its decimals (boxes whole, kilograms two
// places), each figure summed into the totals.
struct ColumnQ0210_2 {
    const char* head;
    // Null means the caption in head covers both header rows; otherwise head names the band and
    // this is the column's own caption under it.
    const char* sub;
    double width;
    int decimals = -1; // -1 a text
};
// The order is that of the fields in the procedure's result, since the rows are read by position.
// Columns of one band must stay next to each other: the constructor joins a band's caption over
// neighbours with the same head.
const ColumnQ0210_2 kColumnsQ0210_2[] = {
    {"거래처", nullptr, 7},  {"STYLE NO", nullptr, 13}, {"원사명", nullptr, 17.37}, {"LOT NO", nullptr, 8},
    {"입고처", nullptr, 7},  {"투입", "투입일", 8.5},   {"투입", "생산반", 6},       {"투입", "호기", 4.5},
    {"투입", "BOX", 5, 0},   {"투입", "중량 (㎏)", 8, 2}, {"반입", "반입일", 8.5},   {"반입", "생산반", 6},
    {"반입", "호기", 4.5},   {"반입", "BOX", 5, 0},     {"반입", "중량 (㎏)", 8, 2},
};
// The header loops and fnTotalsShape index the table up to kCols, so a differing length must not
// compile.
static_assert(std::size(kColumnsQ0210_2) == KNTQ0210_2::kCols);

queries::QueryFrameShape frameShapeQ02102()
{
    queries::QueryFrameShape s;
    s.panelHeight = 1995;
    s.gridWidthMargin = 225;
    s.navigator = false;
    s.waitPanel = QStringLiteral("xPanel4");
    return s;
}

QString trimmed(const cText* b) { return b->Text().trimmed(); }
// A panel value as the content of an SQL string literal.
QString q(const QString& v) { return fnSqlQuote(v); }

void setBack(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// Moves on as the Tab key would, and passes the Tab reason so the next box can react as if it had
// been reached by keyboard.
void sbTab(QWidget* from)
{
    if (QWidget* next = from->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
}

} // namespace

// Order matters: boxes first, because the layout and the Lookup records hold their pointers, then
// the grid, then the records and the handlers bound from them.
KNTQ0210_2::KNTQ0210_2() : QueryFrame(QStringLiteral("KNTQ0210_2"), QStringLiteral("원사 투입.반입 내역 조회"), frameShapeQ02102())
{
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    chkFROM_TO = new CheckBox(top);
    chkFROM_TO->setObjectName(QStringLiteral("chkFROM_TO"));
    chkFROM_TO->setCaption(QStringLiteral("기간적용"));
    // Set while the switch has no Click handler yet. The loop further down marks the lot and
    // colour boxes as lookups, which matches a switch that starts on.
    chkFROM_TO->setValue(1);
    CBOTG_NAME = conditionCombo("CBOTG_NAME");
    CBOTG_CODE = conditionCombo("CBOTG_CODE", false, true);
    TXTLOT_NO = conditionText("TXTLOT_NO");
    TXTLOT_NO1 = conditionText("TXTLOT_NO1", true);
    txtCOM_NAME = conditionText("txtCOM_NAME");
    TxtCom_Code = conditionText("TxtCom_Code", true);
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    TXTPO_NO = conditionText("TXTPO_NO", true);
    TXTSMP_STYLE = conditionText("TXTSMP_STYLE");
    txtSMP_STYLE1 = conditionText("txtSMP_STYLE1", true);
    TXTCOLOR = conditionText("TXTCOLOR");
    txtCOLOR1 = conditionText("txtCOLOR1", true);
    CBOYNAME = conditionCombo("CBOYNAME");
    CBOYCODE = conditionCombo("CBOYCODE", false, true);
    TXTWS_NAME = conditionText("TXTWS_NAME");
    TXTWS_SERL = conditionText("TXTWS_SERL", true);
    txtYARN_GROUP = conditionText("txtYARN_GROUP");
    txtYARN_GROUP1 = conditionText("txtYARN_GROUP1", true);
    txtthick = conditionText("txtthick");
    txtTHICK1 = conditionText("txtTHICK1", true);
    TXTMI = conditionText("TXTMI");
    CBOTEAM_NAME = conditionCombo("CBOTEAM_NAME");
    CBOTEAM_CODE = conditionCombo("CBOTEAM_CODE", false, true);
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    TXTDIV_NAME = conditionText("TXTDIV_NAME");
    TXTDIV_CODE = conditionText("TXTDIV_CODE", true);
    TXTETC = conditionText("TXTETC");
    for (cText* b : {TXTLOT_NO, txtCOM_NAME, TXTSTYLE_NO, TXTSMP_STYLE, TXTCOLOR, TXTWS_NAME, txtYARN_GROUP, txtthick, TXTMI,
                     TXTBUY_NAME, TXTDIV_NAME, TXTETC})
        b->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    auto* period = fnPeriodBox(cFromDate, cToDate);
    auto* groupThick = controls::fnPairBox(top, txtYARN_GROUP, txtthick, 110);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), period);
    // The switch has no label of its own, so it is put straight into layout columns 2 and 3 of the
    // first row, and the labelled rows there leave out position 1.
    form->addWidget(chkFROM_TO, 0, 2, 1, 2);
    controls::sbFormRow(form, 0, 2, QStringLiteral("원단분류"), CBOTG_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("거래처명"), txtCOM_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    // The label is kept because sbSampleStyle_Enable greys it together with its box.
    lblSMP_STYLE = controls::sbFormRow(form, 1, 2, QStringLiteral("샘플 FILE_NO"), TXTSMP_STYLE);
    lblSMP_STYLE->setObjectName(QStringLiteral("lblSMP_STYLE"));
    controls::sbFormRow(form, 1, 3, QStringLiteral("COLOR"), TXTCOLOR);
    controls::sbFormRow(form, 2, 0, QStringLiteral("선염구분"), CBOYNAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("원단명"), TXTWS_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("사종/번수"), groupThick);
    controls::sbFormRow(form, 2, 3, QStringLiteral("MELANGE"), TXTMI);
    controls::sbFormRow(form, 3, 0, QStringLiteral("영업팀"), CBOTEAM_NAME);
    controls::sbFormRow(form, 3, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 3, 2, QStringLiteral("DIVISION"), TXTDIV_NAME);
    controls::sbFormRow(form, 3, 3, QStringLiteral("기타명칭"), TXTETC);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTLOT_NO1, TxtCom_Code, TXTPO_NO, txtSMP_STYLE1, txtCOLOR1, TXTWS_SERL,
                                                      txtYARN_GROUP1, txtTHICK1, CBOTG_CODE, CBOYCODE, CBOTEAM_CODE, TXTBUY_CODE,
                                                      TXTDIV_CODE})
        form->addWidget(w, 4, 0);

    // The wait panel over the grid while a query runs: the frame's.
    xPanel4 = waitPanel;

    // The grid: two header rows, "투입" over the issue columns and "반입" over the return ones.
    SS->setMaxCols(kCols);
    SS->setColHeaderRows(2);
    for (int c = 1; c <= kCols; ++c) {
        const ColumnQ0210_2& h = kColumnsQ0210_2[c - 1];
        // Column c reads entry c - 1. A caption without a second line spans one column and two
        // rows; the others are joined sideways further down, once all the texts are in.
        SS->SetText(c, ss::SpreadHeader, QString::fromUtf8(h.head));
        if (h.sub) SS->SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(h.sub));
        else SS->AddCellSpan(c, ss::SpreadHeader, 1, 2);
        SS->setColWidth(c, h.width);
        sbSSColLock(*SS, c, std::nullopt);
        if (h.decimals >= 0) sbSSCellFloatType(*SS, c, {}, 8, h.decimals);
    }
    // Column 0 is the row heading, and its corner is joined over both header rows like the single
    // captions.
    SS->AddCellSpan(0, ss::SpreadHeader, 1, 2);
    // A band's caption over the run of its columns.
    for (int c = 1; c <= kCols;) {
        // n counts the neighbours that share the band's caption, and c then jumps past them.
        // Columns 1 to 5 have no band and advance by one; at c = 6 the issue band runs to n = 5,
        // covering 6 to 10; at c = 11 the return band covers 11 to 15, and the loop ends at 16.
        int n = 1;
        const ColumnQ0210_2& h = kColumnsQ0210_2[c - 1];
        while (h.sub && c + n <= kCols && kColumnsQ0210_2[c + n - 1].sub && qstrcmp(kColumnsQ0210_2[c + n - 1].head, h.head) == 0) ++n;
        if (h.sub) SS->AddCellSpan(c, ss::SpreadHeader, n, 1);
        c += n;
    }
    SS->setMaxRows(1);

    // Names the same screen as the tag in Form_Activate; the two belong together.
    setDrillDownOpeners({QStringLiteral("KNTQ0107_3")});

    // The single-column lookups on the one mechanism.
    const auto on = [this] { return periodOn(); };
    const auto always = [] { return true; };
    // Makes a narrowing function for texts that begin as typed: for A.LOT_NO and "AB" it gives "
    // AND A.LOT_NO LIKE 'AB%' ". The strings are captured by value because the function lives on
    // in the Lookup after the constructor has ended.
    const auto likeStart = [](const QString& column, const QString& lead, const QString& tail) {
        return [column, lead, tail](const QString& t) { return lead + column + QStringLiteral(" LIKE '") + fnSqlLikeText(t) + tail; };
    };
    // True when one of the two boxes is filled and the other is not, that is a name without its
    // code or the reverse. With both filled or both empty, leaving the box looks nothing up.
    const auto exactlyOne = [](cText* a, cText* b) {
        return [a, b] { return trimmed(a).isEmpty() != trimmed(b).isEmpty(); };
    };
    // The records share one numbering for parts: 1 is the source, 2 the filter, 11 the column that
    // goes to the companion and 12 the one that goes to the visible box. SNAME stands without a
    // table name in the narrowing because it belongs to C with the switch on and to A with it off.
    Lookup customer{.visible = txtCOM_NAME, .companion = TxtCom_Code, .active = always, .title = QStringLiteral("업체 찾기 "),
                    .parts = [this](int p) { return fnCustomer_LookupSql(p); }, .header1 = QStringLiteral("업체코드"),
                    .header2 = QStringLiteral("업체명"), .width1 = 9, .width2 = 27, .inputMode = QStringLiteral("E"),
                    .searchField = QStringLiteral("N"),
                    .narrowing = [](const QString& t) { return QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(t) + QStringLiteral("%'"); },
                    .lostFocusRule = always};
    // The code column, PO_NO, has width 0 in the finder and goes to the companion. After a lookup
    // or a key, the after step opens or closes the sample box to suit the style number in the box.
    Lookup style{.visible = TXTSTYLE_NO, .companion = TXTPO_NO, .active = always, .guard = [this] { return fnStyle_CheckCustomer(); },
                 .guardEveryKey = true, .guardSkipsFKeys = true, .title = QStringLiteral("STYLE NO 찾기"),
                 .parts = [this](int p) { return fnStyle_LookupSql(p); }, .header1 = QStringLiteral("PO NO"),
                 .header2 = QStringLiteral("STYLE NO"), .width1 = 0, .width2 = 30, .inputMode = QStringLiteral("N"),
                 .searchField = QStringLiteral("N"),
                 .narrowing = [](const QString& t) { return QStringLiteral(" AND A.STYLE_NO LIKE '%") + fnSqlLikeText(t) + QStringLiteral("%' "); },
                 .lostFocusRule = exactlyOne(TXTSTYLE_NO, TXTPO_NO),
                 .after = [this] { sbSampleStyle_Enable(trimmed(TXTSTYLE_NO).contains(kSampleWork)); }};
    // Worksheets belong to one customer and one PO, so the guard asks for both first. There is no
    // narrowing: when a typed name is not found, Enter offers all worksheets of that style.
    Lookup wsName{.visible = TXTWS_NAME, .companion = TXTWS_SERL, .active = always, .guard = [this] { return fnWsName_Check(); },
                  .guardEveryKey = true, .title = QStringLiteral("원단명 찾기"),
                  .parts =
                      [this](int p) {
                          switch (p) {
                          case 1: return QStringLiteral("MK_WORKSHEET");
                          case 2:
                              return QStringLiteral(" COM_CODE = '") + q(TxtCom_Code->Text()) + QStringLiteral("'\n AND PO_NO = '")
                                  + q(TXTPO_NO->Text()) + QStringLiteral("'\n");
                          case 11: return QStringLiteral("WS_SERL");
                          case 12: return QStringLiteral("WS_NAME");
                          }
                          return QString();
                      },
                  .header1 = QStringLiteral("WS_SERL"), .header2 = QStringLiteral("원단명"), .enterHeader2 = QStringLiteral("WS_NAME NO"),
                  .width1 = 0, .width2 = 30, .inputMode = QStringLiteral("E"), .searchField = QStringLiteral("N"),
                  .lostFocusRule = exactlyOne(TXTWS_NAME, TXTWS_SERL)};
    // The lot has no separate code, so both parts give the same column and the companion simply
    // holds the confirmed number. It is a lookup only while the period switch is on.
    Lookup lot{.visible = TXTLOT_NO, .companion = TXTLOT_NO1, .active = on, .title = QStringLiteral("LOT NO 찾기"),
               .parts = [this](int p) { return fnLot_LookupSql(p); }, .header1 = QStringLiteral("LOT NO"),
               .header2 = QStringLiteral("LOT NO"), .width1 = 30, .width2 = 0, .inputMode = QStringLiteral("N"),
               .searchField = QStringLiteral("C"), .narrowing = likeStart(QStringLiteral("A.LOT_NO"), QStringLiteral(" AND "), QStringLiteral("%' ")),
               .lostFocusRule = always};
    // The column searched depends on the yarn grade, so the narrowing asks fnColor_LookupSql at
    // the moment of use instead of fixing a column through likeStart. Leaving the box looks up
    // only when a grade and a colour are both present, which spares the user the guard's message
    // on passing through.
    Lookup colour{.visible = TXTCOLOR, .companion = txtCOLOR1, .active = on, .guard = [this] { return fnColor_CheckYarnGrade(); },
                  .guardEveryKey = true, .silentWhileEmpty = true, .title = QStringLiteral("COLOR 찾기"), .parts = [this](int p) { return fnColor_LookupSql(p); },
                  .header1 = QStringLiteral("COLOR"), .enterHeader1 = QStringLiteral("COLOR "), .header2 = QStringLiteral("COLOR"),
                  .width1 = 30, .width2 = 0, .inputMode = QStringLiteral("N"), .searchField = QStringLiteral("C"),
                  .narrowing = [this](const QString& t) {
                      return QStringLiteral("AND ") + fnColor_LookupSql(12) + QStringLiteral(" LIKE '") + fnSqlLikeText(t) + QStringLiteral("%' ") + kCrLf;
                  },
                  .lostFocusRule = [this] { return !CBOYCODE->Text().trimmed().isEmpty() && !trimmed(TXTCOLOR).isEmpty(); }};
    Lookup group{.visible = txtYARN_GROUP, .companion = txtYARN_GROUP1, .active = always, .title = QStringLiteral("사종 찾기"),
                 .parts = [this](int p) { return fnYarnGroup_LookupSql(p); }, .header1 = QStringLiteral("사종"),
                 .header2 = QStringLiteral("사종"), .width1 = 30, .width2 = 0, .inputMode = QStringLiteral("E"),
                 .searchField = QStringLiteral("N"),
                 .narrowing = likeStart(QStringLiteral("D.YARN_GROUP_NAME"), QStringLiteral(" AND "), QStringLiteral("%' ") + kCrLf),
                 .lostFocusRule = always};
    Lookup thick{.visible = txtthick, .companion = txtTHICK1, .active = always, .guard = [this] { return fnThick_CheckYarnGroup(); },
                 .guardEveryKey = true, .title = QStringLiteral("번수 찾기 "), .enterTitle = QStringLiteral("번수 찾기"),
                 .parts = [this](int p) { return fnThick_LookupSql(p); }, .header1 = QStringLiteral("번수"),
                 .header2 = QStringLiteral("번수"), .width1 = 30, .width2 = 0, .inputMode = QStringLiteral("N"),
                 .searchField = QStringLiteral("C"),
                 .narrowing = likeStart(QStringLiteral("D.THICK"), QStringLiteral(" AND "), QStringLiteral("%' ") + kCrLf),
                 // a count typed and left is looked up as Enter does, also with none confirmed before:
                 // the query reads the confirmed one, and would list every count under the text shown
                 .lostFocusRule = [this] { return !trimmed(txtthick).isEmpty(); }};
    // The records are kept as copies, and sbLookup_Bind copies them again into its handlers, so
    // changing an entry of lookups_ later would not alter what the boxes do.
    lookups_ = {customer, style, wsName, lot, colour, group, thick};
    for (const Lookup& l : lookups_) sbLookup_Bind(l);

    // The customer's code names the customer and empties the style; a new yarn group the thickness.
    TxtCom_Code->Change = [this] {
        // A style belongs to one customer, so its number and PO go whenever the code changes, also
        // when it is emptied. The name is looked up only for a code that is filled.
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
        if (!trimmed(TxtCom_Code).isEmpty())
            fnCodeToName(*TxtCom_Code, *txtCOM_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1, {},
                         false);
    };
    txtYARN_GROUP1->Change = [this] {
        // The confirmed count was chosen under the former yarn group, so both of its boxes are
        // emptied.
        txtthick->setText({});
        txtTHICK1->setText({});
    };
    chkFROM_TO->Click = [this] {
        // Keeps the look of the two boxes in step with their lookups, which are active only with
        // the switch on.
        TXTLOT_NO->setIsdicbtn(periodOn());
        TXTCOLOR->setIsdicbtn(periodOn());
    };
    for (auto [name, code] : {std::pair{CBOTG_NAME, CBOTG_CODE}, std::pair{CBOYNAME, CBOYCODE}}) {
        ComboBox* n = name;
        ComboBox* c = code;
        n->Click = [n, c] {
            // The code is found by position: entry 2 of the names selects entry 2 of the codes.
            // The two lists must therefore be filled in the same order, as sbCombo_Init does.
            c->setListIndex(n->ListIndex());
            sbTab(n);
        };
    }
    queries::sbComboPairFollows(CBOTEAM_NAME, CBOTEAM_CODE, true);
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, 9);

    // The sample box is wired apart from the Lookup records because its finder has several columns
    // and fills two boxes through mDicSmp.
    TXTSMP_STYLE->FindRequest = [this] { sbSampleStyle_Find(); };
    TXTSMP_STYLE->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            sbSampleStyle_Find();
        } else if (key == vbKeyReturn) {
            sbSampleStyle_Enter();
        }
    };
    TXTSMP_STYLE->LostFocus = [this] { sbSampleStyle_Enter(); };
    sbNameEmptiesCode(TXTSMP_STYLE, txtSMP_STYLE1);
    for (auto [box, kind] : {std::pair{TXTMI, 3}, std::pair{TXTETC, 2}}) {
        // Kind 3 is the MELANGE box and 2 the box for other names. They have no companion: F9 and
        // Enter both open the finder, and the text in the box is what the query sends.
        const int k = kind;
        box->FindRequest = [this, k] { sbYarnAttrFind(k); };
        box->KeyDown = [this, k](int& key, int) {
            if (key == vbKeyF9 || key == vbKeyReturn) {
                key = 0;
                sbYarnAttrFind(k);
            }
        };
    }
}

bool KNTQ0210_2::periodOn() const { return chkFROM_TO->Value() != 0; }

// The record is captured by value, so the handlers do not depend on how long the caller's record
// lives. Whether the lookup is active is asked again at each event, as the period switch can
// change in between.
void KNTQ0210_2::sbLookup_Bind(const Lookup& l)
{
    l.visible->FindRequest = [this, l] {
        if (l.active()) sbLookup_Find(l);
    };
    l.visible->KeyDown = [this, l](int& key, int) {
        // A box that is no lookup now (lot and colour with the switch off) is plain text: its
        // keys are typed into it as into any box.
        if (!l.active()) return;
        // Tab only moves the focus on; it is no key typed into the box.
        const bool exempt = key == vbKeyTab
            || (l.guardSkipsFKeys && ((key >= vbKeyF1 && key <= vbKeyF8) || (key >= vbKeyF10 && key <= vbKeyF12)));
        // F9 and Enter are left out because sbLookup_Find and sbLookup_Enter call the guard
        // themselves; checking here too would show its message twice.
        if (l.guard && l.guardEveryKey && !exempt && key != vbKeyF9 && key != vbKeyReturn) {
            // An empty colour box refuses without a word; the key is then its first character.
            const bool wasEmpty = l.visible->Text().isEmpty();
            // wasEmpty has to be read before this call: the colour guard empties the box when the
            // grade does not fit, and a full box would then pass for an empty one and let the key
            // through.
            if (!l.guard()) {
                if (!(l.silentWhileEmpty && wasEmpty)) key = 0;
                return;
            }
        }
        if (key == vbKeyF9) {
            key = 0;
            sbLookup_Find(l);
        } else if (key == vbKeyReturn && sbLookup_Enter(l)) {
            key = 0; // answered in the emptied box: the focus does not move on
        }
        // F9, by now 0, and Enter are left out because their own paths call the after step.
        if (key != 0 && l.after && key != vbKeyReturn) l.after();
    };
    l.visible->LostFocus = [this, l] {
        // The result is ignored, since there is no key to hold back once the focus is leaving.
        if (l.active() && l.lostFocusRule && l.lostFocusRule()) sbLookup_Enter(l);
    };
    // A name edited names another value or none: F2 from the box must not read the one found before.
    sbNameEmptiesCode(l.visible, l.companion);
}

void KNTQ0210_2::sbLookup_Find(const Lookup& l)
{
    // The finder opens on the whole filter, without regard to the text typed in the box; narrowing
    // belongs to Enter.
    if (l.guard && !l.guard()) return;
    fnCodeFind(l.title, l.parts(1), l.parts(11), l.parts(12), l.parts(2), QStringLiteral("A"), l.companion, l.header1, l.width1,
               l.header2, l.width2, l.visible, true, l.inputMode, l.searchField, 0);
    if (l.after) l.after();
}

// Turns the typed name into its code in three steps: an exact match, then the finder narrowed to
// the text, and if both fail the box is emptied. It returns true only in that last case, with the
// focus back in the box, which tells the KeyDown handler to swallow the key.
bool KNTQ0210_2::sbLookup_Enter(const Lookup& l)
{
    if (l.guard && !l.guard()) return false;
    // Enter in an empty box means no condition, so the companion is emptied too and the focus may
    // move on.
    if (trimmed(l.visible).isEmpty()) {
        l.companion->setText({});
        if (l.after) l.after();
        return false;
    }
    const QString filter = l.parts(2);
    // Mode 2 searches by the name column and writes the code to the companion; the Change handler
    // of the customer uses mode 1 for the other direction.
    fnCodeToName(*l.companion, *l.visible, l.parts(1), l.parts(11), l.parts(12), 2, filter, false);
    if (l.companion->Text().isEmpty()) {
        // A lookup without a narrowing of its own offers everything the filter allows.
        const QString narrowed = l.narrowing ? filter + l.narrowing(trimmed(l.visible)) : filter;
        fnCodeFind(l.enterTitle.isEmpty() ? l.title : l.enterTitle, l.parts(1), l.parts(11), l.parts(12), narrowed, QStringLiteral("A"),
                   l.companion, l.enterHeader1.isEmpty() ? l.header1 : l.enterHeader1, l.width1,
                   l.enterHeader2.isEmpty() ? l.header2 : l.enterHeader2, l.width2, l.visible, true, l.inputMode, l.searchField, 0);
    }
    // The companion is empty still, so nothing was chosen in the finder. An unconfirmed name must
    // not stay on show, because the query would not use it.
    const bool emptied = trimmed(l.companion).isEmpty();
    if (emptied) {
        l.visible->setText({});
        l.visible->setFocus();
    }
    // Runs after the box may have been emptied, so a refused style also closes the sample box.
    if (l.after) l.after();
    return emptied && l.visible->hasFocus();
}

QString KNTQ0210_2::fnPeriodLines_Sql() const { return fnPeriodLinesText(cFromDate->Text(), cToDate->Text()); }

// Gives a bracketed subselect named A, ready to have joins appended: the issue lines and the
// return lines whose day lies in the period, both ends included. UNION drops repeated rows, so a
// lot that was issued and returned for the same order appears once. The lookups refer to its
// columns through A, so neither that name nor the column names can change alone.
QString KNTQ0210_2::fnPeriodLinesText(const QString& fromDate, const QString& toDate)
{
    const QString from = q(fromDate.trimmed()), to = q(toDate.trimmed());
    // WS_NAME carries the sample number, cut to 31 characters, for styles whose number starts with
    // the sample word, and is empty for the rest. fnSampleStyle_LookupSql joins SMP_MAIN on it.
    const QString sample = QStringLiteral(" CASE WHEN Z.STYLE_NO LIKE '샘플%' THEN LEFT(B.SMP_NO, 31) ELSE '' END AS WS_NAME ") + kCrLf;
    const QString style = QStringLiteral(" LEFT OUTER JOIN MK_JSTYLE Z ON B.COM_CODE = Z.COM_CODE AND B.PO_NO = Z.PO_NO ") + kCrLf;
    return QStringLiteral(" ( SELECT B.COM_CODE, B.PO_NO, A.YARN_CODE, A.LOT_NO, Z.STYLE_NO,") + kCrLf + sample
        + QStringLiteral(" FROM MK_YI_CONTENT A ") + kCrLf + QStringLiteral(" INNER JOIN MK_INPUT_PAPER B ") + kCrLf
        + QStringLiteral(" ON A.PAPER_NO = B.PAPER_NO AND A.OUT_DATE = B.OUT_DATE ") + kCrLf + style
        + QStringLiteral(" WHERE A.OUT_DATE BETWEEN '") + from + QStringLiteral("' AND '") + to + QStringLiteral("' ") + kCrLf
        + QStringLiteral(" UNION ") + kCrLf + QStringLiteral(" SELECT B.COM_CODE, B.PO_NO, A.YARN_CODE, A.LOT_NO, Z.STYLE_NO,") + kCrLf
        + sample + QStringLiteral(" FROM MK_JANSA_CONTENT A ") + kCrLf + QStringLiteral(" INNER JOIN MK_JANSA B ") + kCrLf
        + QStringLiteral(" ON A.PAPER_NO = B.PAPER_NO AND A.IPGO_DATE = B.IPGO_DATE ") + kCrLf + style
        + QStringLiteral(" WHERE A.IPGO_DATE BETWEEN '") + from + QStringLiteral("' AND '") + to + QStringLiteral("' ) A ") + kCrLf;
}

// With the switch on, the customers that occur in the period's lines; off, the customers in TSL15
// with both flags set to 'Y'. The alias differs between the two sources, so parts 11 and 12 have
// to change along with part 1.
QString KNTQ0210_2::fnCustomer_LookupSql(int part) const
{
    const bool on = periodOn();
    switch (part) {
    case 1: return on ? fnPeriodLines_Sql() + QStringLiteral(" LEFT OUTER JOIN TSL15 C ON A.COM_CODE = C.CODE") + kCrLf : QStringLiteral("TSL15 A") + kCrLf;
    case 2:
        return on ? QStringLiteral(" 1 = 1 ") + kCrLf
                  : QStringLiteral(" 1 = 1 ") + kCrLf + QStringLiteral(" AND A.SELL_COM = 'Y' AND A.TRANS_GUBUN = 'Y' ") + kCrLf;
    case 11: return on ? QStringLiteral("A.COM_CODE") : QStringLiteral("A.CODE");
    case 12: return on ? QStringLiteral("C.SNAME") : QStringLiteral("A.SNAME");
    }
    return {};
}

QString KNTQ0210_2::fnStyle_LookupSql(int part) const
{
    const bool on = periodOn();
    switch (part) {
    case 1: return on ? fnPeriodLines_Sql() : QStringLiteral("MK_JSTYLE A");
    case 2: {
        QString f = QStringLiteral(" 1 = 1 ") + kCrLf;
        if (!trimmed(TxtCom_Code).isEmpty()) f += QStringLiteral(" AND A.COM_CODE = '") + q(trimmed(TxtCom_Code)) + QStringLiteral("' ") + kCrLf;
        // Ended styles are left out only of the master list. The period's lines may well belong to
        // a style that has ended since, and it stays findable there.
        if (!on) f += QStringLiteral(" AND A.IS_OVER = 'N' ");
        return f;
    }
    case 11: return QStringLiteral("PO_NO");
    case 12: return QStringLiteral("STYLE_NO");
    }
    return {};
}

QString KNTQ0210_2::fnSampleStyle_LookupSql(int part) const
{
    const bool on = periodOn();
    switch (part) {
    case 1:
        // The sample table is B with the switch on, since A is then the period's lines, and A with
        // it off. The column parts below and the qualifier in the two sample finders follow the
        // same choice.
        return on ? fnPeriodLines_Sql() + QStringLiteral(" LEFT OUTER JOIN SMP_MAIN B ") + kCrLf + QStringLiteral("   ON A.WS_NAME = B.SMP_NO ")
                        + kCrLf + QStringLiteral(" LEFT JOIN SMP_REQ C ") + kCrLf + QStringLiteral("   ON B.SMP_NO = C.SMP_NO ") + kCrLf
                  : QStringLiteral(" SMP_MAIN A ") + kCrLf + QStringLiteral(" INNER JOIN SMP_REQ B ") + kCrLf
                        + QStringLiteral("   ON A.SMP_NO = B.SMP_NO ") + kCrLf;
    case 2: {
        QString f = QStringLiteral(" 1 = 1 ") + kCrLf;
        if (!trimmed(TxtCom_Code).isEmpty()) f += QStringLiteral(" AND A.COM_CODE = '") + q(trimmed(TxtCom_Code)) + QStringLiteral("' ") + kCrLf;
        // The PO is a condition only with the switch on, where A is the period's lines and has a
        // PO_NO column.
        if (on && !trimmed(TXTPO_NO).isEmpty()) f += QStringLiteral(" AND A.PO_NO = '") + q(trimmed(TXTPO_NO)) + QStringLiteral("' ") + kCrLf;
        const QString group = CBOTG_CODE->Text().trimmed();
        if (!group.isEmpty()) f += QStringLiteral(" AND TG_CODE = '") + q(group) + QStringLiteral("' ") + kCrLf;
        return f;
    }
    case 11:
    case 12: return on ? QStringLiteral("B.STYLE_NO") : QStringLiteral("A.STYLE_NO");
    }
    return {};
}

namespace {
// The customer and PO pieces of the yarn sources.
QString customerPo(const cText* customer, const cText* po)
{
    // An empty box adds no condition. The pieces begin with AND and name the alias A, so they fit
    // only behind another condition and on a source in which A has COM_CODE and PO_NO.
    QString f;
    if (!trimmed(customer).isEmpty()) f += QStringLiteral(" AND A.COM_CODE = '") + q(trimmed(customer)) + QStringLiteral("' ") + kCrLf;
    if (!trimmed(po).isEmpty()) f += QStringLiteral(" AND A.PO_NO = '") + q(trimmed(po)) + QStringLiteral("' ") + kCrLf;
    return f;
}
} // namespace

QString KNTQ0210_2::fnLot_LookupSql(int part) const
{
    switch (part) {
    // With the switch off there is no source at all; the lot lookup is inactive then, so this
    // empty text is not searched.
    case 1: return periodOn() ? fnPeriodLines_Sql() : QString();
    case 2: return QStringLiteral(" 1 = 1 ") + kCrLf + customerPo(TxtCom_Code, TXTPO_NO);
    case 11:
    case 12: return QStringLiteral("A.LOT_NO");
    }
    return {};
}

QString KNTQ0210_2::fnColor_LookupSql(int part) const
{
    const QString grade = CBOYCODE->Text().trimmed();
    switch (part) {
    case 1:
        return periodOn() ? fnPeriodLines_Sql() + QStringLiteral(" LEFT OUTER JOIN MK_YARN_CODE D ") + kCrLf
                                + QStringLiteral(" ON A.YARN_CODE = D.YARN_CODE") + kCrLf
                          : QString();
    case 2: {
        QString f = QStringLiteral(" 1 = 1 ") + kCrLf + customerPo(TxtCom_Code, TXTPO_NO);
        // Reads the companions, so a group or count that was typed but not confirmed does not
        // narrow the colours.
        if (!trimmed(txtYARN_GROUP1).isEmpty())
            f += QStringLiteral(" AND D.YARN_GROUP_NAME = '") + q(trimmed(txtYARN_GROUP1)) + QStringLiteral("' ") + kCrLf;
        if (!trimmed(txtTHICK1).isEmpty()) f += QStringLiteral(" AND D.THICK = '") + q(trimmed(txtTHICK1)) + QStringLiteral("' ") + kCrLf;
        return f;
    }
    case 11:
    // Grade 3 searches MILANGE and grade 2 COLOR. Other grades have no column, and
    // fnColor_CheckYarnGrade stops the lookup before one is asked for.
    case 12: return grade == QLatin1String("3") ? QStringLiteral("D.MILANGE") : grade == QLatin1String("2") ? QStringLiteral("D.COLOR") : QString();
    }
    return {};
}

namespace {
// The grade piece: the yarn grade as the name combo shows it.
QString gradePiece(const ComboBox* name)
{
    // The position in this list plus one is the grade: the third name has index 2 and gives
    // YARN_GRADE = '3'. The order must match the codes in sbCombo_Init. The blank entry is not
    // listed, gives -1 and adds no condition.
    static const QStringList names = {QStringLiteral("R/W"), QStringLiteral("선염"), QStringLiteral("멜란지"), QStringLiteral("SP")};
    const int i = int(names.indexOf(name->Text().trimmed()));
    return i < 0 ? QString() : QStringLiteral(" AND YARN_GRADE = '%1' ").arg(i + 1) + kCrLf;
}
} // namespace

QString KNTQ0210_2::fnYarnGroup_LookupSql(int part) const
{
    const bool on = periodOn();
    switch (part) {
    case 1:
        return on ? fnPeriodLines_Sql() + QStringLiteral(" LEFT OUTER JOIN MK_YARN_CODE D ") + kCrLf
                        + QStringLiteral(" ON A.YARN_CODE = D.YARN_CODE ") + kCrLf
                  : QStringLiteral("MK_YARN_CODE D ") + kCrLf;
    // Customer and PO apply only with the switch on; the yarn table alone is named D and has no A
    // for them to refer to.
    case 2: return QStringLiteral(" 1 = 1 ") + kCrLf + (on ? customerPo(TxtCom_Code, TXTPO_NO) : QString()) + gradePiece(CBOYNAME);
    case 11:
    case 12: return QStringLiteral("D.YARN_GROUP_NAME");
    }
    return {};
}

QString KNTQ0210_2::fnThick_LookupSql(int part) const
{
    const bool on = periodOn();
    switch (part) {
    case 1:
        return on ? fnPeriodLines_Sql() + QStringLiteral(" LEFT OUTER JOIN MK_YARN_CODE D ") + kCrLf
                        + QStringLiteral(" ON A.YARN_CODE = D.YARN_CODE") + kCrLf
                  : QStringLiteral("MK_YARN_CODE D") + kCrLf;
    case 2: {
        QString f = QStringLiteral(" 1 = 1 ") + kCrLf + (on ? customerPo(TxtCom_Code, TXTPO_NO) : QString()) + gradePiece(CBOYNAME);
        // Narrows the counts to the confirmed yarn group. With the switch off the guard insists on
        // one; over the period's lines it may be missing, and the counts of all groups are
        // offered.
        if (!trimmed(txtYARN_GROUP1).isEmpty())
            f += QStringLiteral(" AND YARN_GROUP_NAME = '") + q(trimmed(txtYARN_GROUP1)) + QStringLiteral("' ") + kCrLf;
        return f;
    }
    case 11:
    case 12: return QStringLiteral("D.THICK");
    }
    return {};
}

// Returns the text from FROM onwards, as fnCodeFindMulti takes it. Here the visible boxes are
// compared, not the companions. Once a customer or PO is given, yarns without a row in MK_SYARN
// drop out, because the condition on B fails for them in spite of the outer join.
QString KNTQ0210_2::fnYarnAttr_LookupSql(int kind) const
{
    QString s = QStringLiteral("  from MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE ") + kCrLf
        + QStringLiteral(" where 1=1 \n");
    const auto piece = [&s](const QString& column, const cText* box) {
        if (!trimmed(box).isEmpty()) s += QStringLiteral(" AND ") + column + QStringLiteral(" = '") + q(trimmed(box)) + QStringLiteral("' ") + kCrLf;
    };
    piece(QStringLiteral("A.YARN_GROUP_NAME"), txtYARN_GROUP);
    piece(QStringLiteral("A.THICK"), txtthick);
    piece(QStringLiteral("A.COLOR"), TXTCOLOR);
    // The melange is a condition when other names are sought (kind 2), but not when the melange
    // itself is (kind 3), or the finder would offer just the value already in the box.
    if (kind == 2) piece(QStringLiteral("A.MILANGE"), TXTMI);
    piece(QStringLiteral("B.COM_CODE"), TxtCom_Code);
    piece(QStringLiteral("B.PO_NO"), TXTPO_NO);
    return s;
}

bool KNTQ0210_2::fnStyle_CheckCustomer()
{
    // Over the period lines the style list is the period's own, whatever the customer.
    return periodOn() || queries::fnStyle_CheckCustomer({TxtCom_Code, txtCOM_NAME, TXTSTYLE_NO, TXTPO_NO});
}

// Tests the companions, so a name that was typed but not confirmed counts as missing, and then
// sends the focus to the visible box. The customer comes first because changing it empties the
// style.
bool KNTQ0210_2::fnWsName_Check()
{
    if (trimmed(TxtCom_Code).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("거래처를 먼저 입력하세요!"), platform::MB_OK);
        txtCOM_NAME->setFocus();
        return false;
    }
    if (trimmed(TXTPO_NO).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("스타일을 먼저 입력하세요!"), platform::MB_OK);
        TXTSTYLE_NO->setFocus();
        return false;
    }
    return true;
}

bool KNTQ0210_2::fnColor_CheckYarnGrade()
{
    // An empty box is refused without a message, which ends F9 and Enter here too. The first typed
    // character still gets in, because the colour record is marked silentWhileEmpty.
    if (TXTCOLOR->Text().isEmpty()) {
        txtCOLOR1->setText({});
        return false;
    }
    const QString grade = CBOYCODE->Text().trimmed();
    if (grade == QLatin1String("2") || grade == QLatin1String("3")) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("COLOR를 입력하려면 선염구분이 먼저 멜란지 또는 선염으로 입력되어야 합니다."),
                                        platform::MB_INFORMATION, QStringLiteral("COLOR 선택"));
    // The colour is emptied along with the message, since without a fitting grade there is no
    // column to look it up in, and the focus goes to the grade.
    txtCOLOR1->setText({});
    TXTCOLOR->setText({});
    CBOYNAME->setFocus();
    return false;
}

bool KNTQ0210_2::fnThick_CheckYarnGroup()
{
    if (periodOn()) return true;
    // Both boxes must be filled: the companion shows that the group was confirmed, the visible box
    // that it still stands there.
    if (!trimmed(txtYARN_GROUP1).isEmpty() && !trimmed(txtYARN_GROUP).isEmpty()) return true;
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("사종을 입력하십시오."),
                  QStringLiteral("번수를 입력하려면 사종이 먼저 입력되어야 합니다."));
    txtTHICK1->setText({});
    txtthick->setText({});
    txtYARN_GROUP->setFocus();
    sbForm_PlaceOver(this, txtYARN_GROUP);
    return false;
}

void KNTQ0210_2::sbSampleStyle_Enable(bool flag)
{
    TXTSMP_STYLE->setEnabled(flag);
    // Closing the box also drops its contents; otherwise the query would go on sending the sample
    // from a box the user can no longer edit.
    if (!flag) {
        TXTSMP_STYLE->setText({});
        txtSMP_STYLE1->setText({});
    }
    lblSMP_STYLE->setEnabled(flag);
    TXTSMP_STYLE->setIsdicbtn(flag);
    QPalette p = lblSMP_STYLE->palette();
    p.setColor(QPalette::WindowText, flag ? QColor(0, 0, 0) : QColor(128, 128, 128));
    lblSMP_STYLE->setPalette(p);
    setBack(TXTSMP_STYLE, flag ? QColor(255, 255, 255) : QColor(224, 224, 224));
}

namespace {
// The finder reads its columns by their bare names, which the sources with the sample requests
// (and, with the switch on, the period lines) hold twice: the sample and its style are taken
// under the table qualifier first, once each.
QString sampleFinderText(const QString& qualifier, const QString& source, const QString& filter)
{
    // The arg call applies to this first literal alone, before the source and filter are appended.
    // It must stay that way: those contain % signs from LIKE and text typed by the user, where a
    // "%1" would otherwise be replaced.
    return QStringLiteral(" FROM (SELECT DISTINCT %1.SMP_NO, %1.STYLE_NO FROM ").arg(qualifier) + source + QStringLiteral(" WHERE ")
        + filter + QStringLiteral(") ") + qualifier;
}
} // namespace

void KNTQ0210_2::sbSampleStyle_Find()
{
    const QString text = sampleFinderText(periodOn() ? QStringLiteral("B") : QStringLiteral("A"), fnSampleStyle_LookupSql(1),
                                          fnSampleStyle_LookupSql(2));
    // The qualifier here must be the one given to sampleFinderText, which names the subselect
    // after it. After a choice the focus moves on as with Tab.
    if (fnCodeFindMulti(mDicSmp, QStringLiteral("자료찾기"), periodOn() ? QStringLiteral("B") : QStringLiteral("A"), text,
                        QStringLiteral("A"), 1, true, QStringLiteral("E"), 0))
        sbTab(TXTSMP_STYLE);
}

void KNTQ0210_2::sbSampleStyle_Enter()
{
    // This also ends the round that starts when a refused entry is emptied and focused below: on
    // leaving the empty box nothing is looked up again.
    if (trimmed(TXTSMP_STYLE).isEmpty()) {
        txtSMP_STYLE1->setText({});
        return;
    }
    fnCodeToName(*txtSMP_STYLE1, *TXTSMP_STYLE, fnSampleStyle_LookupSql(1), fnSampleStyle_LookupSql(11), fnSampleStyle_LookupSql(12), 2,
                 fnSampleStyle_LookupSql(2), false);
    // No exact match, so the finder shows the samples whose style number begins with the typed
    // text. A choice fills both boxes through mDicSmp.
    if (txtSMP_STYLE1->Text().isEmpty()) {
        const QString text = sampleFinderText(periodOn() ? QStringLiteral("B") : QStringLiteral("A"), fnSampleStyle_LookupSql(1),
                                              fnSampleStyle_LookupSql(2) + QStringLiteral(" AND ") + fnSampleStyle_LookupSql(12)
                                                  + QStringLiteral(" LIKE '") + fnSqlLikeText(trimmed(TXTSMP_STYLE)) + QStringLiteral("%' ") + kCrLf);
        if (fnCodeFindMulti(mDicSmp, QStringLiteral("자료찾기"), periodOn() ? QStringLiteral("B") : QStringLiteral("A"), text,
                            QStringLiteral("A"), 1, true, QStringLiteral("E"), 0))
            sbTab(TXTSMP_STYLE);
    }
    if (trimmed(txtSMP_STYLE1).isEmpty()) {
        TXTSMP_STYLE->setText({});
        TXTSMP_STYLE->setFocus();
    }
}

void KNTQ0210_2::sbYarnAttrFind(int kind)
{
    fnCodeFindMulti(kind == 3 ? mDicMI : mDicEtc, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnAttr_LookupSql(kind),
                    QStringLiteral("A"), 0, true, QStringLiteral("H"), 0);
}

void KNTQ0210_2::sbDic_Init()
{
    // Emptied first, so that a second call does not double the finder's columns.
    mDicSmp.clear();
    mDicEtc.clear();
    mDicMI.clear();
    int n = 0;
    const auto def = [&n](std::vector<LookupColumnDef>& list, const char* field, const char* caption, int width, QWidget* target, int sort,
                          bool key) {
        sbDic_AddDef(list, QString::fromLatin1(field), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, sort, {}, key);
    };
    def(mDicSmp, "SMP_NO", "접수번호", 30, nullptr, 1, false);
    // STYLE_NO is declared twice on purpose: a column 30 wide that goes to the visible box, and
    // one of width 0 that brings the same value to the companion. SMP_NO above has no target and
    // is there to be read.
    def(mDicSmp, "STYLE_NO", "STYLE_NO", 30, TXTSMP_STYLE, 2, true);
    def(mDicSmp, "STYLE_NO", "STYLE_NO", 0, txtSMP_STYLE1, 2, true);
    // The position starts again at 0 for the next list.
    n = 0;
    def(mDicEtc, "ETC", "기타명칭", 30, TXTETC, 1, true);
    n = 0;
    def(mDicMI, "MILANGE", "MILANGE", 30, TXTMI, 1, true);
}

void KNTQ0210_2::sbCombo_Init()
{
    // The blank row allows a choice of no group. The ORDER BY at the end sorts the whole union,
    // not just its second half.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '' AS SORT_SEQ ") + kCrLf + QStringLiteral(" UNION ") + kCrLf
                         + QStringLiteral(" SELECT RTRIM(TG_CODE) AS TG_CODE, RTRIM(TG_NAME) AS TG_NAME, SORT_SEQ ") + kCrLf
                         + QStringLiteral(" FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE"));
    CBOYCODE->Clear();
    CBOYNAME->Clear();
    // Codes and names are added in pairs, so equal positions belong together. The codes are what
    // the procedure receives and what the colour lookup tests; the names are what gradePiece
    // searches for.
    const char* grades[][2] = {{"", ""}, {"1", "R/W"}, {"2", "선염"}, {"3", "멜란지"}, {"4", "SP"}};
    for (const auto& g : grades) {
        CBOYCODE->AddItem(QString::fromUtf8(g[0]));
        CBOYNAME->AddItem(QString::fromUtf8(g[1]));
    }
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME, queries::fnSalesTeamStatement());
}

void KNTQ0210_2::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    // Setting the code runs its Change handler, which fetches the name. The style is emptied
    // separately below, so it is cleared whether or not the code has changed.
    TxtCom_Code->setText(QStringLiteral("0002"));
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    for (ComboBox* c : {CBOTG_CODE, CBOTG_NAME, CBOYCODE, CBOYNAME}) c->setListIndex(-1);
    for (cText* b : {txtYARN_GROUP, txtYARN_GROUP1, txtthick, txtTHICK1, TXTCOLOR, txtCOLOR1, TXTLOT_NO, TXTLOT_NO1}) b->setText({});
    for (ComboBox* c : {CBOTEAM_CODE, CBOTEAM_NAME}) c->setListIndex(-1);
    for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) b->setText({});
    // Matches the style just emptied: without a sample style the box stays closed.
    sbSampleStyle_Enable(false);
}

void KNTQ0210_2::Form_Load()
{
    QueryFrame::Form_Load();
    // The column lists store pointers to the boxes and are needed by the sample, melange and
    // other-name finders.
    sbDic_Init();
}

void KNTQ0210_2::Form_Activate()
{
    // If the frame's own activation reports false, no query is started from the tag.
    if (!sbForm_Activate()) return;
    sbQueryOnTag(QStringLiteral("KNTQ0107_3"));
}

void KNTQ0210_2::Data_Query()
{
    // The grade list has five entries after sbCombo_Init, so an empty one means that the combos
    // have not been filled yet. They must be before the query, which reads their codes.
    if (CBOYNAME->count() == 0) sbCombo_Init();
    QueryFrame::Data_Query();
}

QString KNTQ0210_2::fnProcedureText(bool* serialOk) const
{
    const QString serialText = trimmed(TXTWS_SERL);
    bool ok = true;
    long long serial = 0;
    // The worksheet number must be a whole number: "12" gives 12, while "12a" or a number too
    // large for the type gives 0 and sets ok to false. An empty box also gives 0, but counts as
    // correct. The caller may pass null if it does not want to know.
    if (!serialText.isEmpty()) serial = serialText.toLongLong(&ok);
    if (!ok) serial = 0;
    if (serialOk) *serialOk = ok;
    const bool on = periodOn();
    // Sixteen values in the order of the procedure's parameters. Most come from the companions, so
    // unconfirmed names are not sent. Colour and lot depend on the switch: off, their lookups are
    // inactive and nothing confirms them, so the typed text is sent instead. The switch itself is
    // not an argument.
    const QString values[] = {cFromDate->Text(),    cToDate->Text(),        TxtCom_Code->Text(),     TXTPO_NO->Text(),
                              CBOYCODE->Text(),     txtYARN_GROUP1->Text(), txtTHICK1->Text(),       on ? txtCOLOR1->Text() : TXTCOLOR->Text(),
                              on ? TXTLOT_NO1->Text() : TXTLOT_NO->Text(), txtSMP_STYLE1->Text(), CBOTEAM_CODE->Text(),
                              TXTBUY_CODE->Text(),  TXTDIV_CODE->Text(),    TXTMI->Text(),           TXTETC->Text(),
                              QString::number(serial)};
    QStringList quoted;
    for (const QString& v : values) quoted << fnSqlStr(v.trimmed());
    return QStringLiteral("EXEC KNTQ0210_2") + kCrLf + quoted.join(QStringLiteral(",")) + kCrLf;
}

// Describes the totals: one per customer and style, one per customer, and a grand total. Fields
// count from 0 here, so field 0 is the customer in grid column 1 and field 1 the style number. The
// style total repeats the customer and puts its label in the style column.
gridtools::SubtotalShape KNTQ0210_2::fnTotalsShape()
{
    gridtools::SubtotalShape shape;
    const QColor blue(0, 0, 250);
    shape.levels = {
        {.keys = {0, 1}, .label = QStringLiteral("계"), .labelField = 1, .repeatFields = {0}, .back = QColor(220, 220, 220), .fore = blue},
        {.keys = {0}, .label = QStringLiteral("소계"), .labelField = 0, .back = QColor(210, 210, 210), .fore = blue},
    };
    shape.grandRow = gridtools::SubtotalLevel{.label = QStringLiteral("합계"), .labelField = -1, .back = QColor(200, 200, 200), .fore = blue};
    // A blank half of a row adds nothing.
    for (int f = 0; f < kCols; ++f) {
        const int decimals = kColumnsQ0210_2[f].decimals;
        // Picks the columns declared with decimals: fields 8 and 13 are boxes with 0 places, 9 and
        // 14 kilograms with 2. A new figure in kColumnsQ0210_2 is summed without a change here.
        if (decimals >= 0) shape.measures.push_back({.field = f, .whole = decimals == 0, .decimals = decimals});
    }
    shape.width = kCols;
    return shape;
}

void KNTQ0210_2::sbFillRows(std::vector<QStringList> rows)
{
    // Built once and shared by all windows of this screen, which is possible because it depends on
    // constants alone.
    static const gridtools::SubtotalShape shape = fnTotalsShape();
    // An empty result still shows its three total rows, after one empty row.
    if (rows.empty()) rows.push_back(QStringList(kCols, QString()));
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    gridtools::sbSubtotalFill(*SS, shape, table);
}

void KNTQ0210_2::fnDataSSQuery()
{
    bool serialOk = true;
    // The statement is built first because this is where a bad worksheet number shows up. The
    // query goes on with 0 after the message.
    const QString statement = fnProcedureText(&serialOk);
    QueryWait wait(*this);
    if (!serialOk)
        platform::Dialogs::current().msgBox(fnWorkText({"원단명의 번호가 정수가 아닙니다. 0으로 조회합니다.", "Số của tên vải không phải là số nguyên. Tra cứu với 0."}), platform::MB_EXCLAMATION);
    db::DbSession& db = *session();
    if (!db.OpenResult(statement)) {
        // Ends the waiting state before the message box opens; on the other path it lasts until
        // the function returns.
        wait.end();
        platform::Dialogs::current().msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n") + db.ErrorText(),
                                            platform::MB_EXCLAMATION, QStringLiteral("조회실패"));
        return;
    }
    // The rows are copied out completely, so the result can be closed before the totals are worked
    // out and the grid is filled.
    std::vector<QStringList> rows;
    if (!db.EOF()) {
        db.MoveFirst();
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            f.reserve(kCols);
            // Fields are taken by position, so the first fifteen of the result must follow the
            // order of kColumnsQ0210_2.
            for (int c = 0; c < kCols; ++c) f << db.GData(c);
            rows.push_back(std::move(f));
        }
    }
    db.MClose();
    sbFillRows(std::move(rows));
}
