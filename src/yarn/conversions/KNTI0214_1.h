#pragma once
// 내부 원사 스타일 전환 수정.취소 등록: the internal conversions of a period (33 columns), narrowed by
// the before-side customer and style, the after-side style and yarn and the lot; the toolbar save
// re-points the ticked ones at the target panel's order on the workstation's date
// (yarn::fnInternalConvModify), the toolbar delete cancels them (yarn::fnInternalConvCancel).
#include "yarn/conversions/conv_list_screen.h"

class KNTI0214_1 : public yarn::ConvListScreen {
    Q_OBJECT
public:
    KNTI0214_1();

protected:
    yarn::BoundSql fnListSql() const override;
    yarn::Outcome fnModify(const QList<yarn::ListedConv>& convs) override;
    yarn::Outcome fnCancel(const QList<yarn::ListedConv>& convs) override;
};
