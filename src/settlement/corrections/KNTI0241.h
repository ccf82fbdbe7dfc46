#pragma once
// 출고후 스타일 원단 생산 수정 등록: the post-shipment fabric correction on the correction frame.
#include "settlement/corrections/correction_frame.h"

class KNTI0241 : public settlement::CorrectionFrame {
    Q_OBJECT
public:
    KNTI0241() : settlement::CorrectionFrame(QStringLiteral("KNTI0241"), QStringLiteral("출고후 스타일 원단 생산 수정 등록"), false) {}
};
