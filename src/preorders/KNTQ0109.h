#pragma once
// 상담 오더 조회: the consultation orders open on a date, per customer: a list by fabric kind (the
// procedure KNTQ0109) or one of three cross tables (items by structure, items by needle count,
// structures by needle count), the last two with a pair of columns per needle count. It only reads.
//
// Its own decisions:
// - The cross tables are read from one grouped query each and turned into columns here: the
//   columns follow the needle counts in ascending order ("미정" first: no needle count or 0) or the
//   structure codes; a structure code under two names is one column.
// - The fabric group matches its code exactly.
// - One grid serves the four modes; choosing a mode lays it out for that mode, empty.
#include <array>

#include "app/screen.h"
#include "preorders/pivot.h"

class ComboBox;
class OptionButton;
class cText;
class dDate;
class xPanel;
namespace preorders {
class NavGrid;
}

class KNTQ0109 : public Screen {
    Q_OBJECT
public:
    KNTQ0109();
    ~KNTQ0109() override;

    dDate* NOWDate;
    ComboBox* cboTG_Gubun;
    ComboBox* cboTG_Gubun1;
    cText* TxtTeam_CODE;
    cText* TxtTeam_NAME;
    cText* TXTBUY_CODE;
    cText* TXTBUY_NAME;
    cText* txtDIV_CODE;
    cText* txtDIV_NAME;
    OptionButton* OPTALL;
    OptionButton* OPTJOJIK;
    OptionButton* OPTPCHIM;
    OptionButton* OPTJCHIM;
    preorders::NavGrid* Grid;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void fnDataQuery(const QString& kind);
    // The query of the chosen mode; false when it did not run.
    bool fnDataSSQuery();
    bool fnListQuery();
    bool fnPivotQuery(preorders::PivotKind kind);
    // The statement of the list.
    QString fnProcedureText() const;
    preorders::ConsultConditions fnConditions() const;
    void sbForm_Default();
    // The grid laid out, empty, for the chosen mode.
    void sbModeChosen();

    void Form_Load() override;
    void sbSS_MOVE_AUTO() override;

private:
    void sbPivotColumns(preorders::PivotKind kind, const std::vector<preorders::PivotColumn>& pairs);
    xPanel* gridPanel_;
    db::DbSession* mDb = nullptr;
    bool queried_ = false;
};
