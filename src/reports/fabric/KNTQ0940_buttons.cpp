// The fabric report panel's requirement log button: its checks, and the formula texts and the
// fourteen positions it hands the log.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/fabric/KNTQ0940.h"

namespace {

QString taken(const QWidget* box)
{
    if (const auto* t = qobject_cast<const cText*>(box)) return t->Text().trimmed();
    if (const auto* d = qobject_cast<const dDate*>(box)) return d->Text().trimmed();
    if (const auto* c = qobject_cast<const ComboBox*>(box)) return c->Text().trimmed();
    return {};
}

void warn(const char* text, const char* title)
{
    platform::Dialogs::current().msgBox(QString::fromUtf8(text), platform::MB_OK | platform::MB_EXCLAMATION, QString::fromUtf8(title));
}

} // namespace

std::optional<ReportRequest> KNTQ0940::fnRequirementLogRequest()
{
    // main work first, then the date; both leave the focus where it was
    if (!OPTR->Value()) {
        warn("본작업으로만 조회가 가능합니다.     ", "조건 확인");
        return std::nullopt;
    }
    if (taken(DATNOWDate).isEmpty()) {
        warn("조회일자를 입력하십시오.     ", "조회일자 누락");
        return std::nullopt;
    }
    // a needle count that is no 16-bit whole number shows the error box before anything is fetched
    const std::optional<int> needles = reports::fnNeedleCount(txtCHIM_CNT->Text());
    if (!needles) return std::nullopt;

    ReportRequest r{QStringLiteral("KNTR0107_1")};
    r.formulaText(QStringLiteral("JOB_GUBUN"), QStringLiteral("'4'"))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("STYLE"), taken(TXTSTYLE_NO));
    const QString one = QStringLiteral("1");
    for (const QString& v : {taken(DATNOWDate), taken(TxtCust_CODE), taken(CBOTG_CODE), taken(CBOGUBUN), taken(TXTPO_NO), QString::number(*needles),
                             optKNTR0107_1[0]->Value() ? one : QString(), chkKNTR0107_1_SALE->Value() == 1 ? QString() : one, taken(cboTEAM_CODE),
                             taken(TXTBUY_CODE), taken(TXTDIV_CODE), QString(), QString(), QString()})
        r.parameter(v);
    return r;
}
