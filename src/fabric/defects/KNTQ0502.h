#pragma once
// 거래처 일자별 불량 조회: the production and the defects found in it per customer, style and
// production day of a period (procedure KNTQ0502, fabric/defects/defect_daily.h), with a subtotal
// per run of one customer and the grand total; their rates are recomputed from the summed
// kilograms. Read only.
//
// Its own decisions:
// - An emptied needle-count box sends 0 (any needle count).
// - A group without production leaves its rate empty, without a message.
// - Leaving an empty structure or sub-structure box shows no message (Tab would otherwise be sent
//   back to the fabric group for ever); a typed name still needs its parent chosen.
#include "app/screen.h"

class cFloat;
class cText;
class ComboBox;
class dDate;
class fpSpread;
class OptionButton;
class xPanel;

class KNTQ0502 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 15;

    KNTQ0502();

    dDate* FROMDate;
    dDate* TODATE;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOTG_CODE;
    ComboBox* CBOTG_NAME;
    cText* TXTTF_CODE;
    cText* TXTTF_NAME;
    cText* TXTTFS_CODE;
    cText* TXTTFS_NAME;
    cText* TXTYARN_GUBUN;
    cFloat* txtCHIM_CNT;
    OptionButton* OPTSMP;
    OptionButton* OPTHAE;
    OptionButton* OPTALL;
    ComboBox* CBOsTEAM_CODE;
    ComboBox* CBOsTEAM_NAME;
    cText* TXTBUY_CODE;
    cText* TXTBUY_NAME;
    cText* txtDIV_CODE;
    cText* txtDIV_NAME;
    fpSpread* SS;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Exit() override;

    void fnDataQuery(const QString& letter);
    bool fnDataSSQuery();
    void sbForm_Default();
    // The statement the query runs: EXEC KNTQ0502 and the 13 values.
    QString fnProcedureCall() const;

    // The lookups of the conditions.
    enum class Pair { Buyer, Customer, Division, Style, Structure, SubStructure };
    void sbPair_Find(Pair pair, bool f9);
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbPair_Enter(Pair pair);
    // The structure and sub-structure guards: false (after their message) when the pair above is
    // not chosen.
    bool fnStructureReady();
    bool fnSubStructureReady();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbSS_ColumnInit();
    void sbForm_ComboInit();
    db::DbSession* mDb = nullptr;
};
