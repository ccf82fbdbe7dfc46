// The production report panel's reactions: what a choice does to the rest of the page. Each runs
// when the program sets its control as when the user clicks it.
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "reports/production/KNTQ0930.h"

namespace {

using reports::tr8;
// Adds a fixed number of spaces after the text rather than filling up to a width, so a caption
// whose length changes needs its count changed as well.
QString blanks(const QString& text, int count) { return text + QString(count, QLatin1Char(' ')); }

// Compared with the trimmed text of CBOGUBUN_LIST in sbDetailRule, so it has to match that list
// entry letter for letter.
const QString kDetailLevel = QStringLiteral("S/#세부");
const QString kWhite = QStringLiteral("background-color: #FFFFFF");
const QString kGrey = QStringLiteral("background-color: #E0E0E0");

// The schedule kinds by index range: the caption of the schedule button, its blanks, and what the
// kind shows.
struct ScheduleKind {
    // Both ends belong to the range: {2, 4} covers the CboRptGu1 indexes 2, 3 and 4.
    int first, last;
    const char* caption;
    int blanks;
    bool jan, sched;
    int gu; // -1 frmGu hidden; 0 "정비/정지/전체"; 1 "설비/가동"; 2 the same and member 0 chosen
};
// The ranges run from 0 to 23 without gap or overlap, so an index finds one row at most. Index 7
// falls in {6, 8}: it shows the schedule frame and the three-way frmGu. A kind inserted in the
// list shifts the rows after it.
const ScheduleKind kScheduleKinds[] = {
    {0, 0, "일 작업 스케쥴", 30, false, false, -1},
    {1, 1, "오더량.생산량 잔량현황", 22, true, false, -1},
    {2, 4, "오더 진행 스케쥴", 28, false, true, -1},
    {5, 5, "오더 진행 스케쥴", 28, false, false, -1},
    {6, 8, "정비 및 정지시간", 28, false, true, 0},
    {9, 11, "오더진행 및 정비 스케쥴", 21, false, true, -1},
    {12, 14, "가동 R.P.M 및 절중량", 24, false, true, 1},
    {15, 17, "생산량 개선 조정", 28, false, true, 1},
    {18, 20, "단가 개선 조정", 30, false, true, 1},
    {21, 23, "생산량 및 단가 조정", 25, false, true, 2},
};

} // namespace

void KNTQ0930::sbReactions_Init()
{
    // a code list follows its name list
    const auto follows = [](ComboBox* name, ComboBox* code, std::function<void()> then = {}) {
        // Name and code are matched by position alone: name entry 3 selects code entry 3, so both
        // lists must be filled in the same order. The code list is set only when its index
        // differs.
        name->Click = [name, code, then] {
            if (code->ListIndex() != name->ListIndex()) code->setListIndex(name->ListIndex());
            if (then) then();
        };
    };
    // The link runs one way here: a choice in the name list moves the code list, while nothing in
    // this setup moves a name list from its code list.
    for (auto [n, c] : {std::pair{CBOTG_NAME, CBOTG_CODE}, std::pair{cboTEAM_NAME, cboTEAM_CODE}, std::pair{CBOIPT_NAME, CBOIPT_CODE},
                        std::pair{CBOMACH_NAME, CBOMACH_CODE}, std::pair{CBOMACH_NAME1, CBOMACH_CODE1}, std::pair{CBOYNAME, CBOYCODE}})
        follows(n, c);
    // The extra step runs once the code list is in line, and also when the two indexes already
    // agreed.
    follows(cboDEPT_NAME, cboDEPT_CODE, [this] { sbAmountButton_SetCaption(); });
    // A new section makes the choices below it stale. The department goes back to its first entry,
    // whose own reaction brings cboDEPT_CODE along, and the four machine lists are emptied before
    // sbCombo_FillMachine runs, so no entry from the previous section is left in them.
    cboFT_NAME->Click = [this] {
        if (cboFT_CODE->ListIndex() != cboFT_NAME->ListIndex()) cboFT_CODE->setListIndex(cboFT_NAME->ListIndex());
        cboDEPT_NAME->setListIndex(0);
        for (ComboBox* c : {CBOMACH_CODE, CBOMACH_NAME, CBOMACH_CODE1, CBOMACH_NAME1}) c->Clear();
        Opt_hoki_amt->setCaption(QStringLiteral("과별"));
        fnTrapped([&] { sbCombo_FillMachine(); });
    };
    for (OptionButton* o : {OPTALL, OPTSUB, OPTHAE}) o->Click = [this] { sbScope_SetControls(); };
    for (OptionButton* o : {OPTR, OPTS, OPTA}) o->Click = [this] { sbYarnStockButton_SetEnabled(); };
    chkSAJONG->Click = [this] { sbYarnStockButton_SetEnabled(); };
    for (OptionButton* o : Opt_SORT_1) o->Click = [this] { sbYarnStockButton_SetEnabled(); };
    CHK_UNION->Click = [this] { sbUnionButtons_SetEnabled(); };
    Opt_DAY->Click = [this] {
        Lbl_Term->setVisible(false);
        DATNOWDate2->setVisible(false);
    };
    Opt_Term->Click = [this] {
        Lbl_Term->setVisible(true);
        DATNOWDate2->setVisible(true);
    };
    CboRptGu1->Click = [this] { CboRptGu1_Click(); };
    CboSort->Click = [this] { CboSort_Click(); };
    // The code list is set before the name list, so when the name's reaction runs the indexes
    // already agree and it has nothing to copy. The same holds for the pair below.
    OptSched[1]->Click = [this] {
        cboTEAM_CODE->setListIndex(0);
        cboTEAM_NAME->setListIndex(0);
    };
    OptSched[0]->Click = [this] {
        CBOTG_CODE->setListIndex(0);
        CBOTG_NAME->setListIndex(0);
    };
    // The report kind and the ranking decide both the button's caption and the entries of cboshot.
    // CboDayGu below enters only the caption, so it leaves cboshot and the choice made there
    // alone.
    for (ComboBox* c : {CboRptGu, CboRank})
        c->Click = [this] {
            sbRankButton_SetCaption();
            sbCboShot_Fill();
        };
    CboDayGu->Click = [this] { sbRankButton_SetCaption(); };
    for (OptionButton* o : {Opt_HOKI, Opt_MAN})
        o->Click = [this] {
            // The handler reads Opt_HOKI instead of asking which option was clicked, so one body
            // serves both. The period options are open only while Opt_HOKI is not chosen;
            // disabling them keeps their values, which the caption still reads.
            const bool on = !Opt_HOKI->Value();
            for (OptionButton* p : {OptDay_Gubn, OptDay_Gubn1, OptDay_Gubn2}) p->setEnabled(on);
            sbWorkButton_SetCaption();
        };
    for (OptionButton* o : {OptD, OptN, OptDN, OptDay_Gubn, OptDay_Gubn1, OptDay_Gubn2}) o->Click = [this] { sbWorkButton_SetCaption(); };
    for (OptionButton* o : {Opt_hoki_amt, Opt_man_amt, Opt_tg_amt, Opt_team_amt, optAmt, OptAMT1}) o->Click = [this] { sbAmountButton_SetCaption(); };
    for (CheckBox* c : chkKNTQ0304_MACH)
        c->Click = [this] {
            // At least one of the two boxes stays ticked: clearing the last one ticks member 0
            // again. If that set runs this reaction anew, the test fails because member 0 is now
            // 1, and the recursion ends. sbAmountButton_SetCaption relies on this, having no
            // caption for two empty boxes.
            if (chkKNTQ0304_MACH[0]->Value() == 0 && chkKNTQ0304_MACH[1]->Value() == 0) chkKNTQ0304_MACH[0]->setValue(1);
            sbAmountButton_SetCaption();
        };
    for (int i = 0; i < 4; ++i)
        optKNTQ08C4_21[i]->Click = [this, i] {
            // The array holds names for options 0 to 2 only. Option 3 takes the other branch, so
            // by[i] is not read past its end.
            const char* const by[] = {"업체별", "품목별", "침수별"};
            BTNKNTQ08C4_21->setCaption(i < 3 ? blanks(tr8(by[i]) + QStringLiteral(" 일 생산관리 현황"), 21)
                                             : blanks(QStringLiteral("영업팀별 일 생산관리 현황"), 19));
            sbDetailRule(optKNTQ08C4_21[0], chkKNTQ08C4_21_SEBU);
        };
    for (OptionButton* o : optKNTQ08C4_6) o->Click = [this] { sbDetailRule(optKNTQ08C4_6[0], chkKNTQ08C4_6_SEBU); };
    // Only a group whose first option is chosen is touched. Calling the rule for another option
    // would enable the box and clear a tick the user had set.
    CBOGUBUN_LIST->Click = [this] {
        if (optKNTQ08C4_21[0]->Value()) sbDetailRule(optKNTQ08C4_21[0], chkKNTQ08C4_21_SEBU);
        if (optKNTQ08C4_6[0]->Value()) sbDetailRule(optKNTQ08C4_6[0], chkKNTQ08C4_6_SEBU);
    };
    for (int i = 0; i < 4; ++i) optAmt_Gu[i]->Click = [this, i] { btnKNTQ08C4_9->setEnabled(i != 1); };
    // The list goes back to its first entry before it is hidden, so an earlier choice does not
    // live on out of sight. Members 1 and 2 merely show it again.
    Op_0305[0]->Click = [this] {
        cbo_TG_NAME1->setListIndex(0);
        cbo_TG_NAME1->setVisible(false);
    };
    for (int i : {1, 2}) Op_0305[i]->Click = [this] { cbo_TG_NAME1->setVisible(true); };
}

void KNTQ0930::CboRptGu1_Click()
{
    // An index outside the table, such as -1 for no choice, matches no row and leaves the caption
    // and the frames as they were.
    const int i = CboRptGu1->ListIndex();
    for (const ScheduleKind& k : kScheduleKinds) {
        if (i < k.first || i > k.last) continue;
        BTNKNTQ0301->setCaption(blanks(tr8(k.caption), k.blanks));
        lTitle_Jan->setVisible(k.jan);
        DatJan_Chul->setVisible(k.jan);
        CboStaGu->setVisible(k.jan);
        CboSort->setVisible(k.jan);
        frmSched->setVisible(k.sched);
        frmGu->setVisible(k.gu >= 0);
        if (k.gu == 0) {
            Optgu[2]->setVisible(true);
            Optgu[0]->setCaption(QStringLiteral("정비"));
            Optgu[1]->setCaption(QStringLiteral("정지"));
            Optgu[2]->setCaption(QStringLiteral("전체"));
        } else if (k.gu > 0) {
            // These kinds offer two options, so the third is hidden; the branch above has to show
            // it again when the user comes back to a three-way kind.
            Optgu[2]->setVisible(false);
            Optgu[0]->setCaption(QStringLiteral("설비"));
            Optgu[1]->setCaption(QStringLiteral("가동"));
            // This kind alone forces a choice: fnScheduleInput then reads gu as 0 until the user
            // picks the other option.
            if (k.gu == 2) Optgu[0]->setValue(true);
        }
        return;
    }
}

void KNTQ0930::CboSort_Click()
{
    // Sort entry 1 fixes the status list at entry 0 and locks it. Any other sort entry unlocks it
    // at entry 5, so a status picked earlier is not brought back.
    const bool byMachine = CboSort->ListIndex() == 1;
    CboStaGu->setListIndex(byMachine ? 0 : 5);
    CboStaGu->setEnabled(!byMachine);
}

void KNTQ0930::sbRankButton_SetCaption()
{
    QString caption = CboMonthGu->Text().left(1) + QStringLiteral(" 생산부 ") + CboDayGu->Text() + QLatin1Char(' ') + CboRank->Text()
                      + QStringLiteral(" 현황");
    if (fnIsSuperUser()) caption += QStringLiteral(" :0304");
    // The comparison binds before the "?:", so index 2 in either list gives 2 blanks and
    // everything else gives 7.
    BTNKNTQ0304NEW->setCaption(blanks(caption, CboRptGu->ListIndex() == 2 || CboDayGu->ListIndex() == 2 ? 2 : 7));
}

// Rebuilds the measure list from the report kind and the ranking. The texts are more than labels:
// fnRankReportInput hands the chosen one on as `measure`, so a changed wording changes the request
// too.
void KNTQ0930::sbCboShot_Fill()
{
    cboshot->Clear();
    const int measure = CboRptGu->ListIndex();
    if (measure < 0 || measure > 2) return;
    // Rankings 0 and 1 have their own column; any other index, -1 included, uses the third.
    const int rank = CboRank->ListIndex() == 0 || CboRank->ListIndex() == 1 ? CboRank->ListIndex() : 2;
    const char* const quantity[] = {"생산량", "불량률(수량)", "미달량"};
    const char* const amount[] = {"생산금", "불량금(수량)", "미달금"};
    const char* const amountBoth[] = {"생산금", "불량률(금액)", "미달금"};
    // Kind 0 offers the quantity entry, kind 1 the amount entry and kind 2 both. With kind 2 and
    // ranking 1 the list reads "불량률(수량)", then "불량률(금액)", while kind 1 with the same ranking gives
    // "불량금(수량)".
    if (measure == 0 || measure == 2) cboshot->AddItem(tr8(quantity[rank]));
    if (measure == 1) cboshot->AddItem(tr8(amount[rank]));
    if (measure == 2) cboshot->AddItem(tr8(amountBoth[rank]));
    cboshot->setListIndex(0);
}

void KNTQ0930::sbWorkButton_SetCaption()
{
    // The last alternative of each chain is the fallback when no option is set. With OptDay_Gubn1,
    // Opt_HOKI and OptN chosen the caption becomes "월 과별 야간 가동 생산 수량 현황".
    const QString period = OptDay_Gubn->Value() ? QStringLiteral("일") : OptDay_Gubn1->Value() ? QStringLiteral("월") : QStringLiteral("년");
    const QString grouping = Opt_HOKI->Value() ? QStringLiteral("과") : QStringLiteral("개인");
    const QString shift = OptD->Value() ? QStringLiteral("주간") : OptN->Value() ? QStringLiteral("야간") : QStringLiteral("주간.야간");
    QString caption = period + QLatin1Char(' ') + grouping + QStringLiteral("별 ") + shift + QStringLiteral(" 가동 생산 수량 현황");
    if (fnIsSuperUser()) caption += QStringLiteral(" :0304");
    // The per-worker caption with both shifts is the longest one and goes without blanks.
    BTNKNTQ0304->setCaption(Opt_MAN->Value() && OptDN->Value() ? caption : blanks(caption, 13));
}

void KNTQ0930::sbAmountButton_SetCaption()
{
    const bool qty = chkKNTQ0304_MACH[0]->Value() == 1, amt = chkKNTQ0304_MACH[1]->Value() == 1;
    // Serves the two groupings that use the quantity and amount boxes, and shows their frame. The
    // other two groupings hide Frame13 and have one fixed caption each.
    const auto machine = [&](const QString& by) {
        Frame13->setVisible(true);
        if (qty && amt) BTNKNTQ0304_AMT->setCaption(blanks(by + QStringLiteral(" 일 가동 생산수량 생산금액 현황"), 7));
        else if (qty && !amt) BTNKNTQ0304_AMT->setCaption(blanks(by + QStringLiteral(" 일 가동 생산수량 현황"), 16));
        else if (!qty && amt) BTNKNTQ0304_AMT->setCaption(blanks(by + QStringLiteral(" 일 가동 생산금액 현황"), 16));
    };
    if (Opt_hoki_amt->Value()) machine(QStringLiteral("과별"));
    else if (Opt_man_amt->Value()) {
        Frame13->setVisible(false);
        BTNKNTQ0304_AMT->setCaption(blanks(QStringLiteral("일 업체별 매출 현황"), 25));
    } else if (Opt_tg_amt->Value()) machine(QStringLiteral("품목별"));
    else {
        Frame13->setVisible(false);
        BTNKNTQ0304_AMT->setCaption(blanks(QStringLiteral("일 영업팀별 매출 현황"), 23));
    }
}

void KNTQ0930::sbUnionButtons_SetEnabled()
{
    const bool on = CHK_UNION->Value() != 1;
    for (btnButton* b : {BTNKNTQ08C5, BTNKNTQ08H_2, btnKNTQ08C4_6, btnKNTQ08C4_9, BTNKNTQ0301, BTNKNTR0305, BTNKNTR0304, BTNKNTR0303, BTNKNTQ0307,
                         BTNKNTQ0304, BTNKNTQ0304_AMT})
        b->setEnabled(on);
}

void KNTQ0930::sbYarnStockButton_SetEnabled() { BTNKNTQ08H_2->setEnabled(OPTR->Value()); }

void KNTQ0930::sbScope_SetControls()
{
    if (!OPTALL->Value()) return; // the scope options lie on the never-shown frame: only "전체" is ever chosen
    TXTSUB_NAME->setEnabled(false);
    TXTSUB_NAME->setText({});
    TXTSUB_CODE->setText({});
    // The order matters: the section's reaction puts the department on its first entry and refills
    // the machine lists, and the later members of this loop then take those back to -1, no choice.
    for (ComboBox* c : {cboFT_NAME, cboFT_CODE, cboDEPT_NAME, cboDEPT_CODE, CBOMACH_NAME, CBOMACH_CODE, CBOMACH_NAME1, CBOMACH_CODE1})
        c->setListIndex(-1);
    // From here on, captions, dictionary buttons and colours are derived from the enabled state of
    // their boxes, so this must follow the setEnabled call above.
    lTitle_Sub->setEnabled(TXTSUB_NAME->isEnabled());
    chkSUB_JOB->setEnabled(TXTSUB_NAME->isEnabled());
    lTitle20->setEnabled(cboFT_NAME->isEnabled());
    lTitle4->setEnabled(cboFT_NAME->isEnabled());
    lTitle15->setEnabled(cboDEPT_NAME->isEnabled());
    lTitle16->setEnabled(TXTDWORK_NAME->isEnabled());
    TXTSUB_NAME->setIsdicbtn(TXTSUB_NAME->isEnabled());
    TXTDWORK_NAME->setIsdicbtn(TXTDWORK_NAME->isEnabled());
    TXTSUB_NAME->setStyleSheet(TXTSUB_NAME->isEnabled() ? kWhite : kGrey);
    for (ComboBox* c : {cboFT_NAME, cboDEPT_NAME, CBOMACH_NAME, CBOMACH_NAME1}) c->setStyleSheet(c->isEnabled() ? kWhite : kGrey);
}

void KNTQ0930::sbDetailRule(OptionButton* first, CheckBox* detail)
{
    // With the first option chosen and a level other than kDetailLevel, the box is ticked and
    // locked. Otherwise it is open and unticked. Every call writes the value, so a tick made by
    // hand lasts only until the next one.
    const bool off = first->Value() && CBOGUBUN_LIST->Text().trimmed() != kDetailLevel;
    detail->setEnabled(!off);
    detail->setValue(off ? 1 : 0);
}
