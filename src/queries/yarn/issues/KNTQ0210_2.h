#pragma once
// KNTQ0210_2 "원사 투입.반입 내역 조회": per customer, style, yarn and lot, the yarn issued to the
// floor (day, crew, machine, boxes, kilograms) beside what came back from it (procedure
// KNTQ0210_2, queries/yarn/issues/issue_return_history.h), with a total per style ("계"), per customer
// ("소계") and over all ("합계"). While "기간적용" is ticked the lookups offer only what the
// period's issue and return lines hold, so a pick always gives rows. The daily yarn issue
// requirement log KNTQ0107_3 opens it on a lot. It only reads.
//
// Decisions of this screen:
// - A blank issue or return half of a row adds nothing to the sums (no error box per field).
// - The serial of the fabric name and the sums are counted wide; a serial that is no whole
//   number is told and sends 0.
#include <functional>
#include <vector>

#include "data/binding/descriptors.h"
#include "gridtools/subtotals.h"
#include "queries/common/query_frame.h"

class CheckBox;
class ComboBox;
class cText;
class dDate;
class lTitle;
class xPanel;

class KNTQ0210_2 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 15;
    KNTQ0210_2();

    dDate* cFromDate;
    dDate* cToDate;
    CheckBox* chkFROM_TO;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    cText* TXTLOT_NO;
    cText* TXTLOT_NO1;
    cText* txtCOM_NAME;
    cText* TxtCom_Code;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    lTitle* lblSMP_STYLE;
    cText* TXTSMP_STYLE;
    cText* txtSMP_STYLE1;
    cText* TXTCOLOR;
    cText* txtCOLOR1;
    ComboBox* CBOYNAME;
    ComboBox* CBOYCODE;
    cText* TXTWS_NAME;
    cText* TXTWS_SERL;
    cText* txtYARN_GROUP;
    cText* txtYARN_GROUP1;
    cText* txtthick;
    cText* txtTHICK1;
    cText* TXTMI;
    ComboBox* CBOTEAM_NAME;
    ComboBox* CBOTEAM_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    cText* TXTETC;
    xPanel* xPanel4;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    void sbDic_Init();
    void sbSampleStyle_Enable(bool flag);

    // The lookup sources: part 1 the source, 2 the filter, 11 the code column, 12 the name column;
    // any other part an empty text. Every value from the panel a quoted literal.
    QString fnPeriodLines_Sql() const;
    // The same for a period given as its two date texts.
    static QString fnPeriodLinesText(const QString& from, const QString& to);
    QString fnCustomer_LookupSql(int part) const;
    QString fnStyle_LookupSql(int part) const;
    QString fnSampleStyle_LookupSql(int part) const;
    QString fnLot_LookupSql(int part) const;
    QString fnColor_LookupSql(int part) const;
    QString fnYarnGroup_LookupSql(int part) const;
    QString fnThick_LookupSql(int part) const;
    // The from-and-where text of the other-name (kind 2) and melange (kind 3) finders.
    QString fnYarnAttr_LookupSql(int kind) const;

    // The guards: true = go on.
    bool fnStyle_CheckCustomer();
    bool fnWsName_Check();
    bool fnColor_CheckYarnGrade();
    bool fnThick_CheckYarnGroup();

    // The EXEC statement of the conditions shown, each value quoted; `serialOk` false when the
    // fabric serial is no whole number (0 is sent).
    QString fnProcedureText(bool* serialOk = nullptr) const;
    // The procedure's rows into SS with the total rows between them.
    void sbFillRows(std::vector<QStringList> rows);
    static gridtools::SubtotalShape fnTotalsShape();

    // One single-column lookup: its boxes, its rule and its four parts.
    struct Lookup {
        cText* visible = nullptr;
        cText* companion = nullptr;
        std::function<bool()> active;      // the handlers act at all (lot and colour: the switch on)
        std::function<bool()> guard;       // run before a lookup and the Enter check; false stops
        bool guardEveryKey = false;        // the guard also on every key (but the exempt ones)
        bool guardSkipsFKeys = false;      // F1-F8 and F10-F12 pass the guard untouched
        bool silentWhileEmpty = false;     // the guard refuses an empty box without a word: the key is typed
        QString title, enterTitle;
        std::function<QString(int)> parts; // 1, 2, 11, 12
        QString header1, enterHeader1, header2, enterHeader2;
        int width1 = 0, width2 = 0;
        QString inputMode, searchField;
        std::function<QString(const QString&)> narrowing; // null: the finder unnarrowed
        std::function<bool()> lostFocusRule;
        std::function<void()> after;
    };
    void sbLookup_Find(const Lookup& l);
    // True when a value found nowhere took the focus back to its emptied box.
    bool sbLookup_Enter(const Lookup& l);

private:
    void sbLookup_Bind(const Lookup& l);
    void sbYarnAttrFind(int kind);
    void sbSampleStyle_Find();
    void sbSampleStyle_Enter();
    QString fnSwitchedLookup(bool on) const;
    bool periodOn() const;
    std::vector<Lookup> lookups_;
    std::vector<LookupColumnDef> mDicSmp, mDicEtc, mDicMI;
};
