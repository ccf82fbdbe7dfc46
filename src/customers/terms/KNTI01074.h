#pragma once
// KNTI01074 "거래처 대표자이력 등록": the personal record of a customer's representative (TSL153,
// one row per customer), a single-record screen of the master screen cycle opened from the
// customer master with the customer handed over (and emptied after use).
// Decisions of this screen:
// - A birth date that is no whole "YYYY/MM/DD" date, or a career month that is no "YYYY/MM",
//   is refused before any statement with a box naming the box and the shape; nothing is stored.
// - A customer handed over (or typed) while another customer's record is shown, and that has no
//   record yet, leaves the screen in mode "추가" with the other boxes emptied: its save inserts.
// - The education and relation names are looked up in the code groups the table's defaults hold
//   ("32", "04").
#include <array>

#include "data/master_cycle/registration_screen.h"

class MaskEdBox;
class cFloat;
class cText;
class dDate;

class KNTI01074 : public RegistrationScreen {
    Q_OBJECT
public:
    KNTI01074();

    cText* txtcust_code;
    cText* txtcust_name;
    cText* txtname;
    dDate* datbirth_date;
    cText* txtbonjuk;
    cText* txttel;
    MaskEdBox* mskpost;
    cText* txtaddr1;
    cText* txtaddr2;
    cText* txtlhak_code;
    cText* txtlhak_name;
    cText* txthakkio_name;
    std::array<dDate*, 6> datiryuk_ym{};
    std::array<cText*, 6> txtiryuk_name{};
    cText* txtchuimi;
    cText* txtpyungga;
    cFloat* fltjabon_amt;
    std::array<cText*, 6> txtgwan_code{};
    std::array<cText*, 6> txtgwan_name{};
    std::array<cText*, 6> txtfamily_name{};

    bool fnDataQuery(const QString& kind) override;
    void Data_Print() override {}

protected:
    void sbForm_FieldInit() override;
    void sbForm_DicInit() override;
    QString fnJoins() const override;
    bool fnBusinessRule() override;
};
