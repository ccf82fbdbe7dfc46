/*
 * Turns the stored status texts of a roll into four flags, decides from them whether an action is
 * refused, and words the refusal. The three functions keep no state and touch no database, so the
 * same decision can be taken on values from the screen and on values just read from the table. The
 * flags are independent of one another, and the order of the tests in fnRollRule decides which
 * refusal is reported.
 */
#include "production/rolls/roll_rules.h"

#include "gridtools/number_text.h"

namespace production {

// A roll with "Y" and a note is both merged and inspected: typing its weight then gives the merged
// refusal, because that flag is tested first.
RollStatus fnRollStatus(const QString& chkStatus, const QString& note, const QString& chulhaStatus, const QString& badKg)
{
    RollStatus s;
    const QString chk = chkStatus.trimmed();
    s.merged = chk == QLatin1String("M") || (chk == QLatin1String("Y") && !note.trimmed().isEmpty());
    s.inspected = chk == QLatin1String("Y");
    s.shipped = chulhaStatus.trimmed() == QLatin1String("Y");
    bool ok = false;
    const double bad = fnNumberValue(badKg.trimmed(), &ok);
    // Text that does not parse as a number counts as no defect, and so does zero; a negative
    // weight counts as one.
    s.defect = ok && bad != 0;
    return s;
}

RollRefusal fnRollRule(const RollStatus& s, RollAction action)
{
    switch (action) {
    case RollAction::Weight:
        if (s.merged) return RollRefusal::MergedEditTyped;
        if (s.inspected) return RollRefusal::InspectedEdit;
        if (s.shipped) return RollRefusal::ShippedEdit;
        return RollRefusal::None;
    // The worker shares the merged test with the typed fields but skips the shipped one, so the
    // worker of a shipped roll can still be corrected.
    case RollAction::Typed:
    case RollAction::Worker:
        if (s.merged) return RollRefusal::MergedEditTyped;
        if (s.shipped && action == RollAction::Typed) return RollRefusal::ShippedEdit;
        return RollRefusal::None;
    case RollAction::Combo:
        if (s.merged) return RollRefusal::MergedEditCombo;
        if (s.shipped) return RollRefusal::ShippedEdit;
        return RollRefusal::None;
    // For a roll that is both shipped and merged this order reports the shipment, where Combo
    // would report the merge.
    case RollAction::Move:
        if (s.shipped) return RollRefusal::ShippedEdit;
        if (s.merged) return RollRefusal::MergedEditCombo;
        return RollRefusal::None;
    case RollAction::Delete:
        if (s.defect) return RollRefusal::Defect;
        if (s.merged) return RollRefusal::MergedDelete;
        if (s.inspected) return RollRefusal::InspectedDelete;
        if (s.shipped) return RollRefusal::ShippedDelete;
        return RollRefusal::None;
    }
    // Reached just for a value outside the enumeration; the switch has no default, so a compiler
    // can warn about a new action left out.
    return RollRefusal::None;
}

QString fnRollRefusalText(RollRefusal refusal, QString* title)
{
    // Cleared first, so a title from an earlier call does not linger on a refusal that has none.
    if (title) title->clear();
    // `blanks` is the number of spaces after the Korean sentence. refusalLine in the save splits
    // the box at these CR LF pairs, so the separator must stay in step with it.
    auto box = [](const char* korean, int blanks, const char* vietnamese) {
        return QString::fromUtf8(korean) + QString(blanks, QLatin1Char(' ')) + QStringLiteral("\r\n\r\n")
            + QString::fromUtf8(vietnamese) + QLatin1Char(' ');
    };
    switch (refusal) {
    case RollRefusal::None: return {};
    case RollRefusal::ShippedEdit:
        return box("선택된 단번은 출고된 단번으로 수정이 불가 합니다.", 26,
                   "Ma cuon duoc chon khong the dieu chinh do da tro thanh ma cuon da xuat vai");
    case RollRefusal::MergedEditCombo:
        return box("선택된 단번은 병합된 단번으로 수정이 불가 합니다.", 19,
                   "Ma cuon duoc chon khong the dieu chinh do da tro thanh ma cuon vai noi");
    case RollRefusal::MergedEditTyped:
        return box("선택된 단번은 병합된 단번으로 수정이 불가 합니다.", 22,
                   "Ma cuon duoc chon khong the dieu chinh do da tro thanh ma cuon vai noi");
    case RollRefusal::InspectedEdit:
        return box("선택된 단번은 검단 등록이 완료된 단번으로 수정이 불가 합니다.", 29,
                   "Ma cuon duoc chon khong the dieu chinh do da tro thanh ma cuon hoan tat khai bao kiem vai");
    case RollRefusal::MergedDelete:
        return box("선택된 단번은 병합된 단번으로 삭제가 불가 합니다.", 15,
                   "Ma cuon duoc chon khong the xoa do da tro thanh ma cuon vai noi");
    case RollRefusal::InspectedDelete:
        return box("선택된 단번은 검단 등록이 완료된 단번으로 삭제가 불가 합니다.", 22,
                   "Ma cuon duoc chon khong the xoa do da tro thanh ma cuon hoan tat khai bao kiem vai");
    case RollRefusal::ShippedDelete:
        return box("선택된 단번은 출고된 단번으로 삭제가 불가 합니다.", 19,
                   "Ma cuon duoc chon khong the xoa do da tro thanh ma cuon da xuat vai");
    case RollRefusal::Defect:
        if (title) *title = QStringLiteral("불량 확인");
        return QStringLiteral("불량이 존재합니다.");
    }
    return {};
}

} // namespace production
