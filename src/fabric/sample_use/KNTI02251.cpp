/*
 * Runs the screen that records sample fabric used for a main work order. The boxes are built in
 * code, and names the user sees stand in front of hidden code boxes that the finders fill. mFields
 * ties the boxes to the columns of a slip, so one list serves to clear them and to fill them from
 * a query. msMode tells a new slip from a stored one, and mKept holds the stored slip as it was
 * read; sbNewSlip and BTNOPEN_Click set both together. Saving and deleting check the boxes first,
 * ask the user, and then hand the slip and mKept to the functions that write.
 */
#include "fabric/sample_use/KNTI02251.h"
#include "app/shell/error_box.h"
#include "controls/boxes/box_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/language.h"
#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/name_pairs.h"
#include "fabric/sample_use/sample_use_lists.h"
#include "fabric/sample_use/sample_use_save.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "samples/receipts/sample_no.h"
#include "yarn/name_lookup.h"

namespace {

using controls::trimmedText;

// A rule of the fabric's name pairs bound to two boxes; `parent` gives the parent's code.
yarn::NameLookup fnBind(const fabric::NamePairRule& rule, cText* code, cText* name, cText* parent = nullptr)
{
    yarn::NameLookup l;
    l.code = code;
    l.name = name;
    l.table = rule.table;
    l.codeCol = rule.codeCol;
    l.nameCol = rule.nameCol;
    l.title = rule.title;
    // The parent's code is read when the lookup runs, not when it is bound, so a customer changed
    // later narrows the next search. The rule is captured by value because the lambda outlives
    // this call. Without a parent the condition gets an empty code.
    l.condition = [rule, parent] { return fabric::fnPairCondition(rule, parent ? parent->Text() : QString()); };
    l.codeHeader = rule.codeHeader;
    l.nameHeader = rule.nameHeader;
    l.codeWidth = rule.codeWidth;
    l.nameWidth = rule.nameWidth;
    l.inputMode = rule.inputMode;
    l.stay = true;
    return l;
}

} // namespace

// Sets up the boxes, their layout and their handlers. The database session, the finders and the
// combo lists are left to Form_Load, so nothing here may search or read.
KNTI02251::KNTI02251() : Screen(QStringLiteral("KNTI02251"))
{
    setCaption(QStringLiteral("본작업 원단 샘플 사용 등록"));
    SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    QWidget* p = SSPanel2;
    const auto text = [p](const char* name, int length) { return controls::fnTextBox(p, QLatin1String(name), length); };
    const auto combo = [p](const char* name) {
        auto* b = new ComboBox(p);
        b->setObjectName(QLatin1String(name));
        return b;
    };

    TXTPAPER_NO = text("TXTPAPER_NO", 10);
    DATCHANGE_DATE = new dDate(p);
    DATCHANGE_DATE->setObjectName(QStringLiteral("DATCHANGE_DATE"));
    BTNOPEN = new btnButton(p);
    BTNOPEN->setObjectName(QStringLiteral("BTNOPEN"));
    BTNOPEN->setCaption(QStringLiteral("사용정보조회"));

    txtCust_NAME = text("txtCust_NAME", 40);
    TxtCust_CODE = text("TxtCust_CODE", 4);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 50);
    TXTPO_NO = text("TXTPO_NO", 10);
    TXTWS_STYLE = text("TXTWS_STYLE", 20);
    txtWS_NAME = text("txtWS_NAME", 100);
    TXTWS_SERL = text("TXTWS_SERL", 5);
    TXTGUBUN_NAME = text("TXTGUBUN_NAME", 50);
    TXTNAME_NO = text("TXTNAME_NO", 5);
    TXTSTEP = text("TXTSTEP", 5);
    TXTLOT_NO = text("TXTLOT_NO", 30);

    txtCust_NAMES = text("txtCust_NAMES", 40);
    TxtCust_CODES = text("TxtCust_CODES", 4);
    TXTSTYLE_NOS = text("TXTSTYLE_NOS", 50);
    TXTPO_NOS = text("TXTPO_NOS", 10);
    TXTWS_STYLES = text("TXTWS_STYLES", 20);
    TXTSMP_NO = text("TXTSMP_NO", 31);
    TXTSERL = text("TXTSERL", 5);
    CBOBODY_NAME = combo("CBOBODY_NAME");
    CBOBODY_GUBUN = combo("CBOBODY_GUBUN");
    CBOIPT_NAME = combo("CBOIPT_NAME");
    CBOIPT_CODE = combo("CBOIPT_CODE");
    txtSUB_NAME = text("txtSUB_NAME", 40);
    txtSUB_CODE = text("txtSUB_CODE", 4);

    TXTROLL_CNT = controls::fnNumberBox(p, QStringLiteral("TXTROLL_CNT"), 5, 0);
    TXTTOT_KG = controls::fnNumberBox(p, QStringLiteral("TXTTOT_KG"), 8, 2);
    for (cFloat* f : {TXTROLL_CNT, TXTTOT_KG}) f->setMaskShowThousandSep(true);
    TXTTOT_KG->setMaskDecimalFixed(true);

    for (cText* finder : {txtCust_NAME, TXTSTYLE_NO, TXTWS_STYLE, txtCust_NAMES, TXTSTYLE_NOS, TXTWS_STYLES, txtSUB_NAME})
        finder->setIsdicbtn(true);
    // The code boxes stand hidden behind their names; the finders alone fill these.
    for (QWidget* hidden : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TxtCust_CODES, TXTPO_NOS,
                                                           CBOBODY_GUBUN, CBOIPT_CODE, txtSUB_CODE})
        hidden->setVisible(false);
    // These four are not typed: their values come with a choice, such as the worksheet's name or
    // the full sample number and its serial.
    for (cText* locked : {TXTPAPER_NO, txtWS_NAME, TXTSMP_NO, TXTSERL}) locked->setLocked(true);
    // The body part belongs to the sample line and is not picked by hand; the sample pair in
    // fnChildPairs empties it together with the serial.
    CBOBODY_NAME->setEnabled(false);

    // Sections from top to bottom, each with its side caption, thin rules between them.
    auto* whole = new QVBoxLayout(p);
    whole->setContentsMargins(8, 6, 8, 6);
    whole->setSpacing(4);
    const auto section = [&](const QString& caption) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        if (caption.isEmpty()) {
            // The same 80 pixels a side caption takes, so the boxes of the uncaptioned first
            // section line up with those below.
            row->addSpacing(80);
        } else {
            auto* side = new lTitle(p);
            side->setCaption(caption);
            side->setFixedWidth(80);
            row->addWidget(side);
        }
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(3);
        row->addLayout(g, 1);
        whole->addLayout(row);
        return g;
    };
    const auto rule = [&] {
        auto* line = new QFrame(p);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        whole->addWidget(line);
    };
    using controls::sbFormRow;
    QGridLayout* g = section(QString());
    sbFormRow(g, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    sbFormRow(g, 0, 1, QStringLiteral("일    자"), DATCHANGE_DATE);
    g->addWidget(BTNOPEN, 0, 4);
    rule();
    g = section(QStringLiteral("본작업"));
    sbFormRow(g, 0, 0, QStringLiteral("거래처명"), txtCust_NAME);
    sbFormRow(g, 0, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    sbFormRow(g, 0, 2, QStringLiteral("원단명"), controls::fnPairBox(p, TXTWS_STYLE, txtWS_NAME, 90));
    sbFormRow(g, 1, 0, QStringLiteral("콤 보 명"), TXTGUBUN_NAME);
    sbFormRow(g, 1, 1, QStringLiteral("차    수"), TXTSTEP);
    sbFormRow(g, 1, 2, QStringLiteral("LOT_NO"), TXTLOT_NO);
    rule();
    g = section(QStringLiteral("샘  플"));
    sbFormRow(g, 0, 0, QStringLiteral("거래처명"), txtCust_NAMES);
    sbFormRow(g, 0, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NOS);
    sbFormRow(g, 0, 2, QStringLiteral("샘플접수번호"), controls::fnPairBox(p, TXTWS_STYLES, TXTSMP_NO, 90));
    sbFormRow(g, 1, 0, QStringLiteral("부위구분"), CBOBODY_NAME);
    sbFormRow(g, 1, 1, QStringLiteral("순    번"), TXTSERL);
    sbFormRow(g, 2, 0, QStringLiteral("검 단 실"), CBOIPT_NAME);
    sbFormRow(g, 2, 1, QStringLiteral("편 직 처"), txtSUB_NAME);
    rule();
    g = section(QStringLiteral("절수/중량"));
    sbFormRow(g, 0, 0, QStringLiteral("총 절 수"), TXTROLL_CNT);
    sbFormRow(g, 0, 1, QStringLiteral("총 중 량"), TXTTOT_KG);
    whole->addStretch(1);
    // Has to run after the last section is added, since findChildren sees the grids already in the
    // panel's layout. The same stretch on columns 1, 3 and 5 keeps the boxes of the sections under
    // one another.
    for (QGridLayout* grid : SSPanel2->findChildren<QGridLayout*>()) {
        for (int c : {1, 3, 5}) grid->setColumnStretch(c, 1);
        // The last section has no third pair; the width kept free here, with the stretch, stops
        // its two boxes from spreading over the whole row.
        grid->setColumnMinimumWidth(5, 160);
    }

    const std::vector<QWidget*> order{TXTPAPER_NO,   DATCHANGE_DATE, txtCust_NAME, TXTSTYLE_NO,  TXTWS_STYLE,
                                      txtWS_NAME,    TXTGUBUN_NAME,  TXTSTEP,      TXTLOT_NO,    txtCust_NAMES,
                                      TXTSTYLE_NOS,  TXTWS_STYLES,   TXTSMP_NO,    CBOBODY_NAME, TXTSERL,
                                      CBOIPT_NAME,   txtSUB_NAME,    TXTROLL_CNT,  TXTTOT_KG,    BTNOPEN};
    // A call links one box to the one before it, so the loop starts at 1. The hidden code boxes
    // are not in the list; a new visible box must be added to it at its place.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(SSPanel2);
    resize(980, 420);
    setOfferedButtons({BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});

    // The pairs: combos kept in step; the room sets the knitter.
    CBOBODY_GUBUN->Click = [this] { CBOBODY_NAME->setListIndex(CBOBODY_GUBUN->ListIndex()); };
    CBOBODY_NAME->Click = [this] { CBOBODY_GUBUN->setListIndex(CBOBODY_NAME->ListIndex()); };
    CBOIPT_CODE->Click = [this] { CBOIPT_NAME->setListIndex(CBOIPT_CODE->ListIndex()); };
    CBOIPT_NAME->Click = [this] {
        CBOIPT_CODE->setListIndex(CBOIPT_NAME->ListIndex());
        // Runs whenever a room's name is chosen, so a knitter picked earlier is replaced. The room
        // therefore has to be chosen before the knitter.
        sbKnitterDefault();
    };

    // A parent chosen (by the finder or a typed name) re-checks what stands under it.
    const auto bind = [this](const fabric::NamePairRule& rule, cText* code, cText* name, cText* parent,
                             std::function<void()> recheck) {
        yarn::NameLookup l = fnBind(rule, code, name, parent);
        l.afterFind = recheck;
        l.afterResolve = recheck;
        yarn::sbNameLookup(l);
    };
    const auto recheck = [this](bool sample, int from) {
        return [this, sample, from] {
            std::vector<ChildPair> children = fnChildPairs(sample);
            // Drops the pairs above the one just chosen. After a customer, 0 keeps the whole list;
            // after a main style, 1 takes the style pair itself off and leaves the worksheet and
            // the combination to be checked.
            children.erase(children.begin(), children.begin() + from);
            sbChildPairsRecheck(children);
        };
    };
    bind(fabric::fnCustomerPair(), TxtCust_CODE, txtCust_NAME, nullptr, recheck(false, 0));
    bind(fabric::fnStylePair(false), TXTPO_NO, TXTSTYLE_NO, TxtCust_CODE, recheck(false, 1));
    bind(fabric::fnCustomerPair(), TxtCust_CODES, txtCust_NAMES, nullptr, recheck(true, 0));
    // No re-check follows a sample style: the sample number's condition in fnChildPairs asks for
    // the customer alone, so another style does not make it stale.
    bind(fabric::fnStylePair(true), TXTPO_NOS, TXTSTYLE_NOS, TxtCust_CODES, {});
    bind(fabric::fnKnitterPair(), txtSUB_CODE, txtSUB_NAME, nullptr, {});

    TXTWS_STYLE->FindRequest = [this] { sbMainLine_Find(); };
    TXTWS_STYLE->KeyDown = [this](int& key, int) {
        // Other keys go on to the box untouched; F9 and Enter both open the finder.
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        key = 0; // a choice moves on by itself; none leaves the focus here
        sbMainLine_Find();
    };
    // The button passes false, so text left in the box does not narrow the list, while F9 and
    // Enter below pass true.
    TXTWS_STYLES->FindRequest = [this] { sbSampleLine_Find(false); };
    // A short sample number typed over drops the sample line chosen (the full number beside it and
    // its serial), which the save refuses empty; Enter looks the typed beginning up.
    for (cText* chosen : {TXTSMP_NO, TXTSERL}) sbNameEmptiesCode(TXTWS_STYLES, chosen);
    TXTWS_STYLES->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        key = 0;
        sbSampleLine_Find(true);
    };
    BTNOPEN->Click = [this] { BTNOPEN_Click(); };
}

// Lists the code and name pairs that hang on a customer, for the main work or for the sample. An
// entry names the two boxes, the table and columns to look them up in, the condition its parents
// set and, for some, what to empty along with it. Parents must stand before their children: the
// re-check cuts the list from the front, and the worksheet's condition reads the style code listed
// above it.
std::vector<ChildPair> KNTI02251::fnChildPairs(bool sample)
{
    // Called from inside the conditions, so it takes the box's text at the moment of the check and
    // puts it into the SQL as a quoted literal.
    const auto quoted = [](const cText* box) { return fnSqlStr(box->Text().trimmed()); };
    if (sample)
        return {
            {TXTPO_NOS, TXTSTYLE_NOS, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
             [this, quoted] { return QStringLiteral("COM_CODE = ") + quoted(TxtCust_CODES); }},
            {TXTSMP_NO, TXTWS_STYLES, QStringLiteral("SMP_MAIN"), QStringLiteral("SMP_NO"),
             samples::fnSmpShortNoSql(QStringLiteral("SMP_NO")),
             [this, quoted] { return QStringLiteral("COM_CODE = ") + quoted(TxtCust_CODES); },
             [this] {
                 // Index -1 leaves no body part selected. It and the serial describe the sample
                 // number and mean nothing without it.
                 CBOBODY_GUBUN->setListIndex(-1);
                 TXTSERL->setText(QString());
             }},
        };
    // Three levels deep: the style under the customer, the worksheet under both, the combination
    // under all three. The step goes with the combination and is emptied with it.
    return {
        {TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
         [this, quoted] { return QStringLiteral("COM_CODE = ") + quoted(TxtCust_CODE); }},
        {TXTWS_SERL, txtWS_NAME, QStringLiteral("MK_WORKSHEET"), QStringLiteral("WS_SERL"), QStringLiteral("WS_NAME"),
         [this, quoted] { return QStringLiteral("COM_CODE = %1 AND PO_NO = %2").arg(quoted(TxtCust_CODE), quoted(TXTPO_NO)); }},
        {TXTNAME_NO, TXTGUBUN_NAME, QStringLiteral("MK_WS_PATTERN"), QStringLiteral("NAME_NO"), QStringLiteral("GUBUN_NAME"),
         [this, quoted] {
             // The serial goes in as a number without quotes. An empty or non-numeric text becomes
             // 0, so the statement stays valid: "7" gives WS_SERL = 7, an empty box gives WS_SERL
             // = 0.
             return QStringLiteral("COM_CODE = %1 AND PO_NO = %2 AND WS_SERL = %3")
                 .arg(quoted(TxtCust_CODE), quoted(TXTPO_NO), QString::number(TXTWS_SERL->Text().trimmed().toInt()));
         },
         [this] { TXTSTEP->setText(QString()); }},
    };
}

void KNTI02251::Form_Load()
{
    mDb = NewSession();
    sbForm_DicInit();
    sbForm_FieldInit();
    sbForm_ComboInit();
    // Comes last because it clears the boxes through mFields; before sbForm_FieldInit has run,
    // that list would name none.
    sbNewSlip();
}

void KNTI02251::Form_Activate() { sbForm_Activate(); }

void KNTI02251::sbForm_FieldInit()
{
    // Emptied first because sbNewSlip calls this again for each new slip. Without it the 27
    // entries would be added once more every time, 54 after the first.
    mFields.clear();
    miFieldCnt = 0;
    // Columns that begin with P_ hold the main work's order, and the same names without it hold
    // the sample's: P_COM_CODE belongs to TxtCust_CODE, COM_CODE to TxtCust_CODES. Swapping two of
    // them would show a stored slip under the wrong order. Names read from joined tables are
    // marked FLD_DISPLAY.
    const struct {
        QWidget* box;
        const char* column;
        int flags;
    } fields[] = {
        {TXTPAPER_NO, "PAPER_NO", FLD_KEY},        {DATCHANGE_DATE, "CHANGE_DATE", FLD_KEY},
        {TXTPO_NO, "P_PO_NO", 0},                  {TXTSTYLE_NO, "Z.STYLE_NO", FLD_DISPLAY},
        {TxtCust_CODE, "P_COM_CODE", 0},           {txtCust_NAME, "A.SNAME", FLD_DISPLAY},
        {TXTWS_SERL, "P_WS_SERL", 0},              {txtWS_NAME, "Y.WS_NAME", FLD_DISPLAY},
        {TXTNAME_NO, "P_NAME_NO", 0},              {TXTGUBUN_NAME, "B.GUBUN_NAME", FLD_DISPLAY},
        {TXTSTEP, "P_STEP", 0},                    {TXTLOT_NO, "P_LOT_NO", 0},
        {TXTPO_NOS, "PO_NO", 0},                   {TXTSTYLE_NOS, "Z1.STYLE_NO", FLD_DISPLAY},
        {TxtCust_CODES, "COM_CODE", 0},            {txtCust_NAMES, "C.SNAME", FLD_DISPLAY},
        {TXTWS_STYLES, "SSMP_NO", FLD_DISPLAY},    {TXTSMP_NO, "SMP_NO", 0},
        {TXTSERL, "SERL", 0},                      {CBOBODY_GUBUN, "BODY_GUBUN", 0},
        {CBOBODY_NAME, "D.CLASS_NAME", FLD_DISPLAY}, {CBOIPT_CODE, "IPT_CODE", 0},
        {CBOIPT_NAME, "F.IPT_NAME", FLD_DISPLAY},  {txtSUB_CODE, "SUB_COM", 0},
        {txtSUB_NAME, "SUB_NAME", FLD_DISPLAY},    {TXTROLL_CNT, "ROLL_CNT", 0},
        {TXTTOT_KG, "TOT_KG", 0},
    };
    for (const auto& f : fields) sbForm_AddField(mFields, f.box, QLatin1String(f.column), f.flags, miFieldCnt);
}

// The three finders are built once, with the screen as their owner, and used again for each
// search.
void KNTI02251::sbForm_DicInit()
{
    mDicMain = fabric::fnDicBuild(fabric::fnDicMainLine(), this);
    mDicSample = fabric::fnDicBuild(fabric::fnDicSampleLine(), this);
    mDicSlip = fabric::fnDicBuild(fabric::fnDicSlipSearch(), this);
}

void KNTI02251::sbForm_ComboInit()
{
    // Code and name come from the same row, so an index in one combo means the same entry in the
    // other. The Click handlers rely on this when they copy the index across.
    sbCombo_FillPair(*CBOBODY_GUBUN, *CBOBODY_NAME,
                     QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME) FROM \r\n"
                                    " TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '20' ORDER BY CLASS_CODE"));
    sbCombo_FillPair(*CBOIPT_CODE, *CBOIPT_NAME,
                     QStringLiteral("select rtrim(IPT_code), rtrim(IPT_name) from mk_INSPECT WHERE USE_YN = 'Y' order by IPT_code"));
}

void KNTI02251::sbKnitterDefault()
{
    // With no room selected there is nothing to go by, and the knitter stays as it is.
    if (CBOIPT_NAME->ListIndex() < 0) return;
    // Fabric knitted outside: the user picks the knitter; any other room is the mill's own.
    const bool outside = fabric::fnIsSubcontractRoom(CBOIPT_NAME->Text());
    // An outside room empties the knitter instead of leaving it, or the mill set by an earlier
    // room would stay on as if the user had chosen it.
    txtSUB_CODE->setText(outside ? QString() : fabric::kMillCode);
    txtSUB_NAME->setText(outside ? QString() : fabric::kMillName);
}

void KNTI02251::Data_Insert()
{
    // If the user does not agree, the typed slip, the mode and mKept all stay as they were.
    if (!fnConfirmUnsaved()) return;
    sbNewSlip();
}

// Brings the screen back to an empty new slip. It is used on loading, on request, after a save or
// a delete, and when a chosen slip is not found.
void KNTI02251::sbNewSlip()
{
    sbForm_Clear(mFields);
    sbForm_FieldInit();
    TXTGUBUN_NAME->setEnabled(false);
    TXTSTEP->setEnabled(false);
    // Must follow the clearing, which covers the date box too. The date is the database's, so
    // workstations with different clocks start from the same day.
    DATCHANGE_DATE->setText(data::fnDatabaseTodayText());
    TXTPAPER_NO->setEnabled(false);
    msMode = gsModeInsert;
    // A new slip has nothing stored to compare with; an image left from the slip shown before
    // would belong to another record.
    mKept.clear();
    // Stands at the end so that the date filled in above does not count as something typed, which
    // would bring up the unsaved question on an untouched slip.
    sbMarkSaved();
}

fabric::SampleUseSlip KNTI02251::fnSlip() const
{
    // Texts are handed over as they stand in the boxes, untrimmed and not yet turned into numbers.
    // Designated initializers must keep the order in which SampleUseSlip declares its members, so
    // a member moved there has to move here as well.
    return {.changeDate = DATCHANGE_DATE->Text(),
            .paperNo = TXTPAPER_NO->Text(),
            .pComCode = TxtCust_CODE->Text(),
            .pPoNo = TXTPO_NO->Text(),
            .pWsSerl = TXTWS_SERL->Text(),
            .pNameNo = TXTNAME_NO->Text(),
            .pStep = TXTSTEP->Text(),
            .pLotNo = TXTLOT_NO->Text(),
            .comCode = TxtCust_CODES->Text(),
            .poNo = TXTPO_NOS->Text(),
            .smpNo = TXTSMP_NO->Text(),
            .serl = TXTSERL->Text(),
            .bodyGubun = CBOBODY_GUBUN->Text(),
            .iptCode = CBOIPT_CODE->Text(),
            .subCom = txtSUB_CODE->Text(),
            .rollCnt = TXTROLL_CNT->Text(),
            .totKg = TXTTOT_KG->Text()};
}

void KNTI02251::sbShow(const QString& text, const QString& title) const
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
}

bool KNTI02251::fnBusinessRule()
{
    const int missing = fabric::fnSampleUseMissing(fnSlip(), msMode == gsModeQuery);
    if (missing == 0) return true;
    // The result counts from 1, with 0 for nothing missing, so one is taken off for the index: 3
    // picks the entry at index 2.
    const fabric::SampleUseRequired& r = fabric::fnSampleUseRequired()[std::size_t(missing - 1)];
    sbShow(r.message, r.title);
    return false;
}

// Goes through the checks in order, the required boxes, the pairs, the date window and the slip
// itself, and asks the user once they have passed. A return before the write leaves the boxes as
// typed, so the user can correct them and save again.
void KNTI02251::Data_Save()
{
    if (!fnBusinessRule()) return;
    // Each pair still under the pair it was chosen under, whatever path filled the boxes.
    for (bool sample : {false, true}) {
        // The list is held in a variable because the pointer returned refers to one of its entries
        // and is still used below.
        const std::vector<ChildPair> children = fnChildPairs(sample);
        if (const ChildPair* stale = fnChildPairsAtSave(children)) {
            sbShow(fnWorkText({"선택한 항목이 위의 거래처나 STYLE과 맞지 않습니다. 다시 선택하십시오.",
                               "Mục đã chọn không khớp với khách hàng hoặc STYLE ở trên. Hãy chọn lại."}),
                   QStringLiteral("입력오류"));

            // The focus goes to the name, since the code box beside it is hidden in most pairs.
            stale->name->setFocus();
            return;
        }
    }
    if (!fnCheckDateWindow(DATCHANGE_DATE->Text().trimmed(), 0, 0, gsMsgSaveWord())) return;
    // Picks between two sets of messages that lie 8 apart: the question is 6 or 14, done 7 or 15,
    // failed 8 or 16, declined 9 or 17.
    const bool isNew = msMode != gsModeQuery;
    // Taken once, so the values that pass the check are the very ones written after the question.
    const fabric::SampleUseSlip slip = fnSlip();
    if (const fabric::SampleUseOutcome checked = fabric::fnSampleUseCheck(slip, isNew); !checked.ok()) {
        sbShow(checked.text, checked.title);
        return;
    }
    // Asked before the transaction: no workstation waits on the lock while the user decides.
    if (platform::Dialogs::current().msgBox(gsMsg(isNew ? 6 : 14), platform::MB_OKCANCEL | platform::MB_QUESTION,
                                            isNew ? QStringLiteral("자료입력") : QStringLiteral("자료수정"))
        != platform::ID_OK) {
        data::sbStatusLine(gsMsg(isNew ? 9 : 17));
        sbShow(gsMsgNotSaved(), gsMsgSaveFailTitle());
        return;
    }
    // For a new slip mKept is empty, as sbNewSlip left it; for a stored one it carries the state
    // read by BTNOPEN_Click.
    const fabric::SampleUseOutcome saved = fabric::fnSaveSampleUse(*mDb, slip, isNew, mKept, gsUserCode);
    if (!saved.ok()) {
        data::sbStatusLine(gsMsg(isNew ? 8 : 16));
        sbShow(saved.text, saved.title);
        return;
    }
    data::sbStatusLine(gsMsg(isNew ? 7 : 15));
    sbShow(gsMsgSaved(), gsMsgSavedTitle());
    sbMarkSaved();
    // Leaves the saved slip and returns to insert mode. To change it again, the user has to open
    // it anew, which also reads a new image.
    sbNewSlip();
}

void KNTI02251::Data_del()
{
    // A slip still being typed has no stored row; query mode is set only after one has been read.
    if (msMode != gsModeQuery) {
        sbShow(QStringLiteral("삭제할 자료가 없습니다."), QStringLiteral("자료삭제"));
        return;
    }
    if (!fnBusinessRule()) return;
    if (!fnCheckDateWindow(DATCHANGE_DATE->Text().trimmed(), 0, 0, QStringLiteral("삭제"))) return;
    if (platform::Dialogs::current().msgBox(QStringLiteral("선택하신 자료를 삭제하시겠습니까?"), platform::MB_YESNO,
                                            QStringLiteral("자료 삭제"))
        != platform::ID_YES)
        return;
    // The date and number name the slip, and mKept goes along as the state the user was looking at
    // when deciding.
    const fabric::SampleUseOutcome deleted = fabric::fnDeleteSampleUse(*mDb, DATCHANGE_DATE->Text(), TXTPAPER_NO->Text(), mKept);
    if (!deleted.ok()) {
        sbShow(deleted.text, deleted.title);
        return;
    }
    sbShow(gsMsg(2), QStringLiteral("자료삭제"));
    sbMarkSaved();
    sbNewSlip();
}

void KNTI02251::BTNOPEN_Click()
{
    // Another slip replaces what is typed: asked first (the date and number typed are the search's
    // conditions, no slip to keep); closed without a choice, nothing changes.
    if (!fnConfirmUnsavedBesides({DATCHANGE_DATE, TXTPAPER_NO})) return;
    // What the search's two boxes showed before it wrote the chosen slip's date and number, put
    // back when that slip cannot be read: a new slip being typed never stays under another
    // slip's date and number.
    const QString dateBefore = DATCHANGE_DATE->Text(), paperBefore = TXTPAPER_NO->Text();
    // False means no slip was chosen. Otherwise the finder has written the chosen date and number
    // into the two boxes, which is why they are read again below.
    if (!fnCodeFindMulti(mDicSlip, QStringLiteral("자료찾기"), QStringLiteral("MK_FAB_CONV"),
                         fabric::fnSlipSearchFrom(DATCHANGE_DATE->Text(), TXTPAPER_NO->Text()), QStringLiteral("A"), 0, true,
                         QStringLiteral("E"), 0))
        return;
    const QString date = DATCHANGE_DATE->Text().trimmed(), paper = TXTPAPER_NO->Text().trimmed();
    if (!mDb->OpenResult(fabric::fnSlipQuerySql(), {db::Value(date.toStdString()), db::Value(paper.toStdString())})) {
        sbErrorBox(mDb->ErrorText());
        DATCHANGE_DATE->setText(dateBefore);
        TXTPAPER_NO->setText(paperBefore);
        return;
    }
    if (mDb->EOF()) {
        // The result is closed before the session is used for anything else, on this path and
        // after the fill below.
        mDb->MClose();
        sbNewSlip();
        sbShow(QStringLiteral("해당하는 자료가 없습니다."), QStringLiteral("해당자료 없음"));
        return;
    }
    sbForm_FillFromResult(*mDb, mFields);
    mDb->MClose();
    // Set only once the boxes are filled. From here on a save changes this slip instead of adding
    // one, and a delete is allowed.
    msMode = gsModeQuery;
    const fabric::SampleUseSlip slip = fnSlip();
    const data::ImageQuery q = fabric::fnSampleUseImageQuery(slip.changeDate, slip.paperNo);
    // Read with a second query under the date and number now in the boxes. If that gives nothing,
    // the image is emptied, so the one of a slip opened earlier is never compared with this one.
    if (const std::optional<QString> image = data::fnReadImage(*mDb, q.sql, q.params)) mKept.take(*image);
    else mKept.clear();
}

void KNTI02251::sbMainLine_Find()
{
    // The result is not looked at because nothing follows the choice here, unlike BTNOPEN_Click,
    // which goes on to read the slip.
    fnCodeFindMulti(mDicMain, QStringLiteral("자료찾기"), QStringLiteral("MK_WS_STYLE"),
                    fabric::fnMainLineFrom(TxtCust_CODE->Text(), TXTPO_NO->Text(), DATCHANGE_DATE->Text()), QStringLiteral("A"), 0,
                    false, QStringLiteral("E"), 0);
}

void KNTI02251::sbSampleLine_Find(bool typed)
{
    // Typed text becomes the beginning to search for: with "12" in the box the prefix is "12" and
    // the flag after the date is false. An empty box gives an empty prefix and true, so Enter then
    // lists the same as the button.
    const QString prefix = typed ? trimmedText(TXTWS_STYLES) : QString();
    fnCodeFindMulti(mDicSample, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"),
                    fabric::fnSampleLineFrom(TxtCust_CODES->Text(), DATCHANGE_DATE->Text(), prefix.isEmpty(), prefix),
                    QStringLiteral("A"), 0, false, QStringLiteral("E"), 0);
}
