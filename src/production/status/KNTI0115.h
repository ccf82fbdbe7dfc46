#pragma once
// 편직 가동 현황 등록: the knitting load plan of a base date, customer, machine type and inch
// (status_screen.h), whose loop lengths, notes, daily output, machines and plan the user adjusts
// and saves as the snapshot of those conditions (status_store.h).
//
// Its own decisions: the save is refused unless the grid holds a query's rows; the grid is
// checked whole before the question, and only "yes" saves; another workstation's snapshot saved
// since the query is refused, not overwritten. After a save the grid is queried again.
#include "production/status/status_screen.h"

class KNTI0115 : public production::StatusScreen {
    Q_OBJECT
public:
    KNTI0115();
    void Data_Save() override;
};
