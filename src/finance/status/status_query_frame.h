#pragma once
// The frame the two status queries share (KNTQ0708_2 billing, KNTQ0708_3 payments): the condition
// panel with its fold and placement ribbons, the partner and style lookup pair under the
// partner-first rule, the grid SS with its total row SS_SUM on the grid navigator, the header sort,
// the reset, and the fill with its progress boxes, subtotal rows and the balloon "조회정보". Only
// reads.
//
// Its own decisions:
// - Tab and the modifier keys in the style box are not typing: they pass without the
//   partner-first message, which would otherwise stop Tab on its way through the boxes.
// - Leaving the style box without a partner empties it silently; the message comes with a key
//   typed into it or its finder.
#include <QColor>
#include <QStringList>
#include <vector>

#include "app/screen.h"
#include "platform/after_key.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class OptionButton;
class cText;
class dDate;
class xPanel;

namespace finance {

class StatusQueryFrame : public Screen {
    Q_OBJECT
public:
    StatusQueryFrame(const QString& id, const QString& caption, int cols);
    ~StatusQueryFrame() override;

    cText* txtCust_NAME = nullptr;
    cText* TxtCust_CODE = nullptr;
    cText* TXTSTYLE_NO = nullptr;
    cText* TXTPO_NO = nullptr;
    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    CondPanelToggles* toggles = nullptr;
    xPanel* xPanel2 = nullptr;
    GridNavInfo SSNav;
    QString mode = QStringLiteral("추가");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void sbSS_MOVE_AUTO() override;

    bool fnDataQuery(const QString& kind);
    virtual void sbForm_Default() = 0;
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomer_Enter();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbStyle_Enter();
    // False (after its message) when no partner is chosen for a style lookup.
    bool fnCheckCustInput();
    platform::OnceAfterKey mCustFirstBox;
    // The condition of the styles the style box offers.
    virtual QString fnCustWhere() const = 0;

protected:
    // How the partner box finds its partners: the finder's condition without and with a typed name
    // (the name's LIKE is added to `byName`), the condition a confirmed name is looked up under.
    struct PartnerLookup {
        QString finder, byName, title, codeHeader, nameHeader;
        int codeWidth = 9;
        bool stay = false;      // the partner finder keeps the focus after a choice
        bool styleStay = false; // the style finder keeps the focus after a choice
    };
    // A column of the grid as sbSetColumns applies it.
    struct ColumnDef {
        const char* header;
        double width;
        int kind, align, vAlign, merge;
        bool hidden, wrap;
    };
    // One subtotal row's look: its level is the caption's column.
    virtual QColor subtotalBack(int level) const = 0;
    // False (after its message) when the conditions ask for nothing.
    virtual bool fnConditionsGiven() = 0;
    // Opens the screen's statement on mDb: false when it could not run.
    virtual bool fnOpenStatement() = 0;
    // The records read shown with their subtotal rows (sbShowRows) and the totals on SS_SUM.
    virtual void sbShowRecords(const std::vector<QStringList>& records) = 0;
    virtual void sbSS_ColumnInit(const QString& options) = 0;

    // The condition boxes, in the twips of fmeTOP_BACK.
    void sbCaption(const char* text, int left, int top, int width = 1215);
    dDate* fnMonthBox(const char* name, int left);
    dDate* fnDateBox(const char* name, int left);
    cText* fnTextBox(const char* name, int left, int width);
    QWidget* fnTilde(int left);
    // A row of option buttons taking the click focus only.
    void sbOptionRow(OptionButton** buttons, const std::vector<QString>& captions, const QString& prefix, int left, int width);
    // The partner pair and the style pair at their places; the captions before them.
    void sbLookupBoxes(const char* partnerCaption, int captionLeft, int partnerLeft, int styleCaptionLeft, int styleLeft);
    // The fold ribbons, the grid panel and the lookup wiring: after the condition boxes.
    void sbFinishConditions(const PartnerLookup& lookup);
    // The columns of `defs` (0 to the last) applied by the options' three flags (columns,
    // headers, widths with `widthsFrom`).
    void sbSetColumns(const ColumnDef* defs, const QString& options, int widthsFrom);
    // The reset the screens share: the navigator off and the balloon back to "없음".
    void sbFrameDefault();
    template <class Row> void sbShowRows(const std::vector<Row>& rows)
    {
        std::vector<std::pair<int, const QStringList*>> shown;
        shown.reserve(rows.size());
        for (const Row& r : rows) shown.emplace_back(r.level, &r.fields);
        sbFillRows(shown);
    }

    GridNavHooks mHooks; // the screen sets its graph columns before Form_Load
    db::DbSession* mDb = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fnDataSSQuery();
    void sbSSNav_Init();
    void sbPlace();
    void sbCustomer_Find(const QString& like);
    void sbStyle_Find(const QString& like);
    void sbFillRows(const std::vector<std::pair<int, const QStringList*>>& rows);

    const int mCols;
    PartnerLookup mLookup;
    bool mSortAscending = false; // the next header click sorts descending when set
};

} // namespace finance
