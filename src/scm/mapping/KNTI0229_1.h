#pragma once
// KNTI0229_1 "해솔비나 SCM 통합 오더관리": for one style of a customer, four tabs (order,
// worksheets, combinations, yarns) each show the mill's rows beside the subsidiary's candidates,
// read over the direct connection to the subsidiary's database (scm_connection.h); the user ticks
// the mill rows and the one subsidiary row whose codes they take, and saves (order_mapping.h).
// Decisions of this screen:
// - Both sides load by the chosen style: the subsidiary's by the STYLE_NO of the style key.
// - Another customer empties the style, so a load never mixes two customers.
// - A mill query or a save that fails shows its error; the screen stays, and a save rolls back.
// - The toolbar save without any tab's choice and ticked row says so and writes nothing.
// - Ticks not yet saved are asked about before a load replaces them or the screen closes.
#include <array>

#include "app/screen.h"

class cText;
class CheckBox;
class SSTab;
class btnButton;
class fpSpread;
class xPanel;
class SSPanel;
class QLabel;

namespace db {
class DbSession;
}

class KNTI0229_1 : public Screen {
    Q_OBJECT
public:
    KNTI0229_1();

    xPanel* xPanel1;
    xPanel* xPanel2;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    CheckBox* CHKALL;
    SSTab* SSTab1;
    // Per tab: the mill's grid (SS, SS1, SS2, SS3) and the subsidiary's (SSA, SS1A, SS2A, SS3A).
    std::array<fpSpread*, 4> millGrid{};
    std::array<fpSpread*, 4> scmGrid{};
    std::array<btnButton*, 4> btnSAVE{};
    std::array<btnButton*, 4> btnREFRESH{};
    std::array<SSPanel*, 8> SSPanel1{};
    std::array<xPanel*, 8> SSPanel5{};
    std::array<QLabel*, 8> Image2{}; // the small picture above each firm's name

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override {}
    void Data_Print() override {}
    void sbForm_Default();

    void fnDataQuery(const QString& kind);
    // The full load of all four tabs.
    void fnDataSSQuery();
    void btnREFRESH_Click(int tab);
    void btnSAVE_Click(int tab);

protected:
    bool fnForm_CheckAuth() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Loads `tab`, or all four with -1; `ask`: ticks not yet saved are asked about first.
    void sbLoad(int tab, bool ask);
    void sbClearTab(int tab);
    // Ticks the user set in the grids of `tab` (-1: any tab) that no save has written.
    bool fnHasTicks(int tab) const;
    void sbOneChoice(int tab, int col, int row);
    void sbLayout();
    db::DbSession* session_ = nullptr;
    bool activated_ = false;
};
