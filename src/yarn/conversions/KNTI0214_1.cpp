/*
 * Gives the shared conversion list screen its calls for internal conversions: the list query, the
 * change and the cancel. Nothing here calls them or shows their outcome; both are left to the base
 * class.
 */
#include "yarn/conversions/KNTI0214_1.h"

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "yarn/conversions/conversion_list.h"

KNTI0214_1::KNTI0214_1()
    : yarn::ConvListScreen(QStringLiteral("KNTI0214_1"), QStringLiteral("내부 원사스타일 전환 수정.취소 등록"), true)
{
}

yarn::BoundSql KNTI0214_1::fnListSql() const
{
    return yarn::fnInternalConvListSql({cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(),
                                        target->TXTPO_NO->Text(), target->CBOSERL->Text(), TXTLOT_NO->Text()});
}

yarn::Outcome KNTI0214_1::fnModify(const QList<yarn::ListedConv>& convs)
{
    // The date comes from the screen's own box, trimmed, where KNTI0215_1 takes the database's
    // day.
    return yarn::fnInternalConvModify(*mDb, {txtChg_Date->Text().trimmed(), gsUserCode},
                                      target->target(), convs);
}

yarn::Outcome KNTI0214_1::fnCancel(const QList<yarn::ListedConv>& convs) { return yarn::fnInternalConvCancel(*mDb, convs); }
