/*
 * Fills in the shared conversion list screen for customer conversions. The base class calls the
 * three overrides with the rows to work on, and each passes its yarn:: function's result straight
 * back.
 */
#include "yarn/conversions/KNTI0215_1.h"

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "data/database_clock.h"
#include "yarn/conversions/conv_lookups.h"

KNTI0215_1::KNTI0215_1()
    : yarn::ConvListScreen(QStringLiteral("KNTI0215_1"), QStringLiteral("거래처 원사스타일 전환 요청 수정.취소 등록"), false)
{
}

yarn::BoundSql KNTI0215_1::fnListSql() const
{
    // The values go by position, so their order must match the query's.
    return yarn::fnCustomerConvListSql({cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(),
                                        target->TXTPO_NO->Text(), target->CBOWSSERL->Text(), target->CBOSERL->Text()});
}

yarn::Outcome KNTI0215_1::fnModify(const QList<yarn::ListedConv>& convs)
{
    // The day is fetched at the save, so the clerk can't choose it here.
    return yarn::fnCustomerConvModify(*mDb, {data::fnDatabaseTodayText(), gsUserCode},
                                      target->target(), convs);
}

yarn::Outcome KNTI0215_1::fnCancel(const QList<yarn::ListedConv>& convs) { return yarn::fnCustomerConvCancel(*mDb, convs); }
