#pragma once
// KNTI01073 "거래처 회사 연혁 등록": the company history of one customer (TSL152), one line per
// year and month, a header-and-grid screen of the master screen cycle opened from the customer
// master with the customer handed over (and emptied after use).
// Decisions of this screen:
// - A year and month not of the form "YYYY/MM" with a month 01 to 12 is refused before the save
//   question, naming the line; nothing is stored.
// - The grid always shows the lines of the customer in the header: a customer without lines
//   shows an empty grid in mode "추가", even when another customer's lines were shown before.
// - A delete moves to the next customer with history; after the last one the deleted lines stay
//   shown under "마지막 자료입니다." in mode "추가", so a second delete says there is nothing to
//   delete rather than telling of a delete of lines that are gone.
// - Find is not offered (the screen declares no finder).
#include "data/master_cycle/master_grid_screens.h"

class cText;
class sSpread;
class xPanel;

class KNTI01073 : public HeaderGridScreen {
    Q_OBJECT
public:
    KNTI01073();

    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    sSpread* SS;

    bool fnDataQuery(const QString& kind) override;
    void Data_Print() override {}

protected:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    QString fnJoins() const override;
    bool fnBusinessRule() override;
    // The next customer with history lines, without a box of its own.
    void sbAfterDelete() override;
};
