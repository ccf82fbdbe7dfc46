// The fabric report panel's reactions: what a choice does to the rest of the page. Each runs when
// the program sets its control as when the user clicks it.
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/fabric/KNTQ0940.h"

namespace {

const QString kDetailLevel = QStringLiteral("S/#세부");
// the captions the grouping options give their buttons, every one 47 display columns wide
constexpr int kCaptionColumns = 47;
const char* const kShipmentBy[] = {"업체별", "품목별", "침수별", "영업팀별"};
const char* const kSalesBy[] = {"업체별", "검단실별", "품목별", "영업팀별"};

} // namespace

void KNTQ0940::sbReactions_Init()
{
    // a code list follows its name list
    for (auto [name, code] : {std::pair{cboTEAM_NAME, cboTEAM_CODE}, std::pair{CBOIPT_NAME, CBOIPT_CODE}, std::pair{CBOTG_NAME, CBOTG_CODE}})
        name->Click = [name, code] {
            if (code->ListIndex() != name->ListIndex()) code->setListIndex(name->ListIndex());
        };
    CBOGUBUN_LIST->Click = [this] {
        // a group with another member chosen keeps its detail box as it is
        if (optKNTQ08C4_7[0]->Value()) sbDetailRule(optKNTQ08C4_7[0], chkKNTQ08C4_7_SEBU);
        if (optKNTQ08C4_20[0]->Value()) sbDetailRule(optKNTQ08C4_20[0], chkKNTQ08C4_20_SEBU);
    };
    for (OptionButton* o : optKNTQ08C4_7) o->Click = [this] { sbDetailRule(optKNTQ08C4_7[0], chkKNTQ08C4_7_SEBU); };
    for (int i = 0; i < 4; ++i) {
        optKNTQ08C4_20[i]->Click = [this, i] {
            BTNKNTQ08C4_20->setCaption(
                reports::fnPaddedCaption(QString::fromUtf8(kShipmentBy[i]) + QStringLiteral(" 일 출고관리 현황"), kCaptionColumns));
            sbDetailRule(optKNTQ08C4_20[0], chkKNTQ08C4_20_SEBU);
        };
        optKNTQ0404_AMT[i]->Click = [this, i] {
            btnKNTQ0404_AMT->setCaption(
                reports::fnPaddedCaption(QString::fromUtf8(kSalesBy[i]) + QStringLiteral(" 일 출고 매출 현황"), kCaptionColumns));
        };
    }
    for (OptionButton* o : {OPTR, OPTS, OPTA}) o->Click = [this] { sbStockButton_Enable(); };
    for (OptionButton* o : Opt_SORT_1) o->Click = [this] { sbStockButton_Enable(); };
    chkTG_CODE->Click = [this] { sbStockButton_Enable(); };
    CHK_UNION->Click = [this] { sbReportButton_Enable(); };
}

void KNTQ0940::sbDetailRule(OptionButton* first, CheckBox* detail)
{
    const bool off = first->Value() && CBOGUBUN_LIST->Text().trimmed() != kDetailLevel;
    detail->setEnabled(!off);
    detail->setValue(off ? 1 : 0);
}

void KNTQ0940::sbStockButton_Enable() { BTNKNTQ08H_9->setEnabled(OPTR->Value()); }

void KNTQ0940::sbReportButton_Enable()
{
    const bool on = CHK_UNION->Value() != 1;
    for (btnButton* b : {BTNKNTQ08A2, BTNKNTQ08H_9, btnKNTQ08C4_7, btnKNTQ08C4_10, btnKNTQ0404_AMT, BTNKNTQ08C4_20, btnKNTR0107_1, btnJAEGO_FAB})
        b->setEnabled(on);
    BTNKNTQ0303->setEnabled(true);
}
