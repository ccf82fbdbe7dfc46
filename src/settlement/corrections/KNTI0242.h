#pragma once
// 출고후 스타일 원사 입고.투입 수정 등록: the post-shipment yarn correction on the correction frame.
#include "settlement/corrections/correction_frame.h"

class KNTI0242 : public settlement::CorrectionFrame {
    Q_OBJECT
public:
    KNTI0242() : settlement::CorrectionFrame(QStringLiteral("KNTI0242"), QStringLiteral("출고후 스타일 원사 입고.투입 수정 등록"), true) {}
};
