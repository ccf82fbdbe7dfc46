#pragma once
// The condition look-ups of the receipts-and-disbursements panel: the customer with its
// headquarters, divisions and teams, the buyer and its team, the sales person, the style (plain or
// representative) among those that moved in the period, the sample receipt and the yarn kind with
// its count and mix ratio. Each fills the hidden box behind its typed box; the report buttons read
// the hidden boxes. The panel hands in its boxes (InoutConditionBoxes) and keeps the wired
// InoutLookups for its lifetime.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "data/binding/descriptors.h"
#include "reports/common/panel_lookup.h"
#include "reports/common/report_panel.h"

class btnButton;
class cText;
class CheckBox;
class ComboBox;
class lTitle;
class QWidget;

namespace db {
class DbSession;
}

namespace reports {

// What the style condition reads: the customer, the two check boxes ("대표", "전체"), the period
// boxes ("YYYY/MM/DD") and the query date (its month the first seven characters).
struct StyleFindInput {
    QString customer;
    bool representative = false, all = false;
    QString from, to, queryDate;
};
// The condition of the style look-ups: the customer's styles alone with "전체"; its representative
// styles in use; else its styles that moved in the period (yarn receipts, conversions either way,
// shipment lots, yarn returns, worksheet changes), held yarn at the end of the month before, used
// sample fabric in the query month or were billed the month before below their order.
QString fnInoutStyleWhere(const StyleFindInput& in);

// The sample receipt finder's fifteen columns: the short number, the full number and the style go
// to the three boxes given.
void sbInoutSampleDefs(std::vector<LookupColumnDef>& defs, QWidget* shortNo, QWidget* smpNo, QWidget* style);
// The sample receipts (one row per fabric request) of the customers whose code begins with
// `customer`, whose short number begins with `shortNo`; a knitter missing reads as the mill.
QString fnInoutSampleFrom(const QString& customer, const QString& shortNo);

// The sales people: users in service of the "202" sales teams.
PanelLookup fnSalesStaffLookup(cText& code, cText& name);

// The boxes of the panel the look-ups fill and read.
struct InoutConditionBoxes {
    db::DbSession& db;
    cText &custCode, &custName, &deptCode;
    ComboBox &dept, &part, &team;
    cText &buyCode, &buyName, &divCode, &divName;
    cText &saleCode, &saleName;
    cText &styleNo, &poNo;
    CheckBox &representative, &all;
    cText &smpShort, &smpNo, &smpStyle;
    cText &yarnGroupName, &yarnGroupCode, &thickName, &thickCode, &ratioName, &ratioCode;
    ComboBox &gradeName, &gradeCode;
    // the period boxes and query date, and whether the monthly period is chosen
    std::function<QString()> fromDate, toDate, queryDate;
    std::function<bool()> monthly;
    // the monthly period read again for the customer now in its box
    std::function<void()> periodRefresh;
};

class InoutLookups {
public:
    // Wires every pair on the boxes (which outlive this object).
    explicit InoutLookups(const InoutConditionBoxes& b);
    InoutLookups(const InoutLookups&) = delete;
    InoutLookups& operator=(const InoutLookups&) = delete;

    QString fnStyleFindWhere() const;
    // the base condition of the yarn kind, count and mix-ratio lists
    QString fnYarn_Where() const;
    // the base condition under the confirmed yarn kind, for the counts and the mix ratios (one text)
    QString fnYarn_ThickWhere() const;
    QString fnYarn_RatioWhere() const { return fnYarn_ThickWhere(); }
    OrgLists fnOrgLists() const;
    // the customer's headquarters read again into their list, "사업본부 전체" first
    void sbFillDeptCombo();
    // the sample finder; refused without a customer
    void sbSmpNo_Find();
    void sbStyle_Find();
    void sbStyle_Enter();

    std::vector<LookupColumnDef> mSampleDefs;
    PanelLookup mCustomer, mBuyer, mDivision, mSales, mYarnGroup, mThick, mRatio;

private:
    InoutConditionBoxes b;
    bool mCustBlank = false;
};

// The work kind's reach: the overall work order button unless "전체"; the sample boxes and their
// labels only with "샘플" (white and black when on, light grey and grey when off).
void sbSetWorkKindControls(btnButton& workOrder, cText& smpShort, cText& smpStyle, lTitle& shortLabel, lTitle& styleLabel, bool sample,
                           bool all);

} // namespace reports
