#pragma once
// 출고후 스타일 원사 입고.투입 수정 내역 조회: the post-shipment yarn corrections of a period on the history frame.
#include "settlement/corrections/history_frame.h"

class KNTQ0242 : public settlement::HistoryFrame {
    Q_OBJECT
public:
    KNTQ0242() : settlement::HistoryFrame(QStringLiteral("KNTQ0242"), QStringLiteral("출고후 스타일 원사 입고.투입 수정 내역 조회"), true) {}
};
