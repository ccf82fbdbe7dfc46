#pragma once
// 출고후 스타일 원단 생산 수정 내역 조회: the post-shipment fabric corrections of a period on the history frame.
#include "settlement/corrections/history_frame.h"

class KNTQ0241 : public settlement::HistoryFrame {
    Q_OBJECT
public:
    KNTQ0241() : settlement::HistoryFrame(QStringLiteral("KNTQ0241"), QStringLiteral("출고후 스타일 원단 생산 수정 내역 조회"), false) {}
};
