#pragma once
// 거래처 원사스타일 전환 요청 수정.취소 등록: the customer conversions of a period whose boxes came from
// the named customer (35 columns); the toolbar save points the ticked ones at the target panel's
// order (yarn::fnCustomerConvModify, on the workstation's date), the toolbar delete cancels them
// (yarn::fnCustomerConvCancel).
#include "yarn/conversions/conv_list_screen.h"

class KNTI0215_1 : public yarn::ConvListScreen {
    Q_OBJECT
public:
    KNTI0215_1();

protected:
    yarn::BoundSql fnListSql() const override;
    yarn::Outcome fnModify(const QList<yarn::ListedConv>& convs) override;
    yarn::Outcome fnCancel(const QList<yarn::ListedConv>& convs) override;
};
