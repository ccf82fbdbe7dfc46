// The receipts-and-disbursements panel's reactions: what a choice does to the captions and the
// enabling of the rest of the page. Each runs when the program sets its control as when the user
// clicks it.
#include <QPalette>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "platform/clock.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/inout_rules.h"

namespace {

using reports::inout::fnInoutCaption;

using reports::tr8;

// the first chosen member of a group, 0 when none is
template <std::size_t N>
int fnChosen(OptionButton* const (&group)[N])
{
    // The scan stops at the first chosen member, so the result is usable as an index even when
    // nothing is chosen.
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->Value()) return int(i);
    return 0;
}

// Changes one role on a copy of the widget's palette and sets the copy back, so the other roles
// keep their colours.
void sbColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

void KNTQ0950::sbReactions_Init()
{
    // a code list follows its name list
    for (auto [name, code] : {std::pair{cboTEAM_NAME, cboTEAM_CODE}, std::pair{CBOTG_NAME, CBOTG_CODE}, std::pair{CBOYNAME, CBOYCODE}})
        name->Click = [name, code] {
            // Only the row number is passed over, so a name list and its code list must hold their
            // rows in the same order. An equal row is left alone, which spares the code list a
            // needless set.
            if (code->ListIndex() != name->ListIndex()) code->setListIndex(name->ListIndex());
        };

    // the period kinds and what recomputes the monthly period
    Opt_DAY->Click = [this] { reports::sbReportDayMode(*DATNOWDate, true); };
    // Cuts the date box down to a month: "2024/03/15" becomes "2024/03", and an empty box takes
    // the current month. The period is filled last because it is to follow the month just written.
    Opt_MON->Click = [this] {
        DATNOWDate->setDateSize(8);
        const QString t = DATNOWDate->Text().trimmed();
        DATNOWDate->setText(t.isEmpty() ? platform::Clock::today().toString(QStringLiteral("yyyy/MM")) : DATNOWDate->Text().left(7));
        sbQueryPeriod_Fill();
    };
    // Shared by the day, the customer and the subcontractor code; under the daily kind it does
    // nothing, so typing there leaves the period alone.
    const auto monthly = [this] {
        if (Opt_MON->Value()) sbQueryPeriod_Fill();
    };
    DATNOWDate->DateChanged = monthly;
    TxtCust_CODE->Change = monthly;
    TXTSUB_CODE->Change = monthly;

    for (OptionButton* o : {OPTR, OPTS, OPTA})
        o->Click = [this] {
            // Both steps read the work kind options afresh, so one handler serves all three
            // options.
            sbSetWorkKindControls();
            sbSetStatementButtons();
        };
    for (OptionButton* o : {OPTHAE, OPTSUB, OPTALL}) o->Click = [this] { sbSetScopeControls(); };

    // the simple captions of a row
    struct Captions {
        // Points at the first option of the group, so the length is lost: count must not exceed
        // the group's size or the number of captions.
        OptionButton* const* group;
        int count;
        btnButton* button;
        std::vector<const char*> captions;
    };
    const Captions simple[] = {
        {optCONV_LOG, 2, btnCONV_LOG, {"출고후 스타일 원사 입고.투입 수정 내역서", "출고후 스타일 원단 생산 수정 내역서"}},
        {optKNTI0206, 2, BTNKNTI0206, {"잔사처리 내역서", "상계처리 내역서"}},
        {optKNTQ0404_AMT, 4, btnKNTQ08C4_18, {"업체별 일 수불 매출 현황", "S/#별 일 수불 매출 현황", "품목별 일 수불 매출 현황", "영업팀별 일 수불 매출 현황"}},
        {optKNTQ08C4_1415, 2, btnKNTQ08C4_1415, {"일 원사 입고량 내역서", "일 원사 사용량 내역서"}},
        {optKNTQ08HV_23, 2, btnKNTQ08HV_23, {"원사 입고 내역서", "원단 출고 내역서"}},
    };
    for (const Captions& c : simple)
        for (int i = 0; i < c.count; ++i) {
            // The button and the finished caption are copied into the handler, because the table
            // is local to this method and is gone by the time an option is clicked.
            btnButton* button = c.button;
            const QString caption = fnInoutCaption(tr8(c.captions[std::size_t(i)]));
            c.group[i]->Click = [button, caption] { button->setCaption(caption); };
        }

    for (OptionButton* const* g : {opt_Sort01, opt_Sort02})
        for (int i = 0; i < 2; ++i) g[i]->Click = [this] { sbWarehouseStockView(); };
    for (OptionButton* o : opt_Sort03) o->Click = [this] { sbWarehouseStockView(); };

    for (int i = 0; i < 3; ++i) optKNTQ08C4_27[i]->Click = [this, i] { sbOrderStockCaption(i); };
    for (int i = 0; i < 2; ++i)
        chkKNTQ08C4_27[i]->Click = [this, i] {
            // Setting the other box below runs its own Click, which must return here at once.
            // Otherwise the caption would be worked out twice. Example: box 0 is unticked while
            // box 1 is off, so 1 - 0 = 1 is ticked under the guard, and the caption is then set
            // once from the settled pair.
            if (mQtyAmtGuard) return;
            // one of "수량" and "금액" stays ticked: unticking the last ticks the other
            if (chkKNTQ08C4_27[0]->Value() != 1 && chkKNTQ08C4_27[1]->Value() != 1) {
                mQtyAmtGuard = true;
                chkKNTQ08C4_27[1 - i]->setValue(1);
                mQtyAmtGuard = false;
            }
            sbOrderStockCaption(fnChosen(optKNTQ08C4_27));
        };

    for (int i = 0; i < 4; ++i)
        optKNTQ08C4_25[i]->Click = [this, i] {
            btnKNTQ08C4_25->setCaption(reports::inout::fnDailyBalanceCaption(i));
            sbDailyBalanceDetail();
        };
    CBOGUBUN_LIST->Click = [this] {
        // The grouping list bears on the detail box only in the grouping by company; in the others
        // a change of the list is ignored.
        if (optKNTQ08C4_25[0]->Value()) sbDailyBalanceDetail();
    };

    for (int i = 0; i < 6; ++i)
        optBILL[i]->Click = [this, i] {
            // The order tick belongs to the third grouping, the detail tick to the second and
            // sixth. Choosing anything but the second also clears the detail tick, so the sixth
            // starts with it enabled but empty. The statement buttons come last because they
            // depend on that tick.
            chkSORT->setEnabled(i == 2);
            chkBILL_2->setEnabled(i == 1 || i == 5);
            if (i != 1) chkBILL_2->setValue(0);
            sbSetStatementButtons();
        };
    for (CheckBox* c : {chkBILL_1, chkBILL_2, chkSORT}) c->Click = [this] { sbSetStatementButtons(); };

    for (int i = 0; i < 3; ++i)
        optKNTQ08HV_1[i]->Click = [this, i] {
            // hidden, the yarn-kind level and the two ticks keep their values
            CBOSJ_LIST->setVisible(i == 2);
            SSPanel37->setVisible(i == 2);
        };

    for (int i = 0; i < 4; ++i)
        optYARN_CONV[i]->Click = [this, i] {
            // Both ticks have a use only with the third choice; their values are kept while they
            // are disabled.
            chkYARN_CONV->setEnabled(i == 2);
            Chk_Team1->setEnabled(i == 2);
        };
    for (int i = 0; i < 2; ++i)
        optYARN_CONV1[i]->Click = [this, i] {
            const bool requested = i == 0;
            // The third and fourth choices exist only under the first option of this pair. If one
            // of them was chosen when the second option is taken, the choice falls back to the
            // first, whose Click in turn disables the two ticks above.
            const bool moved = !requested && (optYARN_CONV[2]->Value() || optYARN_CONV[3]->Value());
            optYARN_CONV[2]->setEnabled(requested);
            optYARN_CONV[3]->setEnabled(requested);
            if (moved) optYARN_CONV[0]->setValue(true);
        };
}

void KNTQ0950::sbSetStatementButtons()
{
    const bool main = OPTR->Value();
    // the hidden frame's sales-team grouping is for main work only
    KNTQ08C4_11[1]->setEnabled(main);
    chkKNTQ08C4_11_SALE->setEnabled(main);
    // Outside main work the grouping is put back to its first option and the sales tick cleared,
    // so no disabled control keeps a choice that would still be read.
    if (!main) {
        KNTQ08C4_11[0]->setValue(true);
        chkKNTQ08C4_11_SALE->setValue(0);
    }
    // The enabling comes from a rule that sees only the work kind and the two ticks, so every
    // handler changing one of these has to call this method.
    const reports::inout::StatementButtons s = reports::inout::fnStatementButtons(main, chkBILL_1->Value() == 1, chkBILL_2->Value() == 1);
    btnKNTQ08H_8->setEnabled(s.warehouseStock);
    btnKNTQ08H1->setEnabled(s.yarnFabricStatements);
    btnKNTQ08HV_2->setEnabled(s.yarnFabricStatements);
    btnKNTQ08HV_23->setEnabled(s.yarnReceipt);
    KNTQ08HV_1->setEnabled(s.inOutStock);
}

void KNTQ0950::sbSetScopeControls()
{
    // The subcontractor can be entered only under the subcontract scope. Leaving that scope
    // empties both name and code, so a stale code cannot reach a report. The monthly period is
    // refilled at the end, after the code has been cleared.
    const bool on = OPTSUB->Value() && !OPTALL->Value();
    TXTSUB_NAME->setEnabled(on);
    if (!on) {
        TXTSUB_NAME->setText({});
        TXTSUB_CODE->setText({});
    }
    lTitle_Sub->setEnabled(on);
    chkSUB_JOB->setEnabled(on);
    sbColour(lTitle_Sub, QPalette::WindowText, on ? QColor(0, 0, 0) : QColor(128, 128, 128));
    sbColour(TXTSUB_NAME, QPalette::Base, on ? QColor(255, 255, 255) : QColor(224, 224, 224));
    if (Opt_MON->Value()) sbQueryPeriod_Fill();
}

void KNTQ0950::sbDailyBalanceDetail()
{
    // The rule decides the tick as well as the enabling, so a tick the user set by hand is
    // overwritten whenever the grouping, or the list under the company grouping, changes.
    const reports::inout::DetailBox d = reports::inout::fnDailyBalanceDetail(optKNTQ08C4_25[0]->Value(), CBOGUBUN_LIST->Text());
    chkKNTQ08C4_25_SEBU->setEnabled(d.enabled);
    chkKNTQ08C4_25_SEBU->setValue(d.ticked ? 1 : 0);
}

void KNTQ0950::sbOrderStockCaption(int grouping)
{
    // When the rule yields no caption for the combination, the button keeps the one it has.
    if (const auto c = reports::inout::fnOrderStockCaption(chkKNTQ08C4_27[0]->Value() == 1, chkKNTQ08C4_27[1]->Value() == 1, grouping))
        btnKNTQ08C4_27->setCaption(*c);
}

void KNTQ0950::sbWarehouseStockView()
{
    // The second option swaps the two frames, so exactly one of them is visible. The caption takes
    // the choices of both sort groups, and a group without a choice counts as its first member.
    const bool difference = opt_Sort01[1]->Value();
    Frame9->setVisible(!difference);
    Frame12->setVisible(difference);
    chkSAJONG->setVisible(difference);
    btnKNTQ08H_8->setCaption(reports::inout::fnWarehouseStockCaption(difference, fnChosen(opt_Sort02), fnChosen(opt_Sort03)));
}
