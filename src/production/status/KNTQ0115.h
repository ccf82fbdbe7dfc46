#pragma once
// 편직 가동 현황 조회: the knitting load plan of a base date and machine type (status_screen.h), for
// one customer or all, printed as the report KNTQ0115 (one machine type) or KNTQ0115_1 (all).
// The report reads the procedure KNTI0115 itself with the screen's conditions; what the grid
// holds is not passed to it.
#include "production/status/status_screen.h"

struct ReportRequest;

class KNTQ0115 : public production::StatusScreen {
    Q_OBJECT
public:
    KNTQ0115();
    void Data_Print() override;
    // The report of the conditions on the screen; false with `error` set when the inch or needle
    // count is no number.
    bool fnReportRequest(ReportRequest* request, QString* error) const;
};
