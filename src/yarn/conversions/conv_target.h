#pragma once
// The target of a conversion as the four conversion screens choose it: a customer (its own boxes
// on the internal screens, the source customer's otherwise), a style of that customer, its fabric
// (worksheet) or, for a style whose number contains "샘플", a sample receipt with its request, and
// a yarn. The chains (style confirmed -> fabric list -> yarn list; sample receipt -> requests and
// yarns) are methods, so they run the same from a key, a finder or a test.
#include <functional>
#include <vector>

#include <QString>

#include "data/binding/descriptors.h"
#include "yarn/conversions/conversion_store.h"

class ComboBox;
class QGridLayout;
class QLabel;
class QWidget;
class cText;

namespace yarn {

// Looks a code/name pair up from the typed name: an exact name, else the finder over the names
// matching `likeCondition`; nothing found empties the name box and focuses it. True when a code
// was set.
struct ConvPairLookup {
    QString title, table, codeField, nameField, condition, likeCondition;
    QString codeHeader, nameHeader;
    int codeWidth = 9, nameWidth = 27;
    QString inputMode = QStringLiteral("E");
};
bool fnPairLookupEnter(cText& codeBox, cText& nameBox, const ConvPairLookup& lookup);
void sbPairLookupFind(cText& codeBox, cText& nameBox, const ConvPairLookup& lookup);
// `box`'s Enter lookup, run by Enter and again when the box is left, errors shown; the box left
// for the finder that the lookup opened starts no second lookup.
void sbEnterAndLeaving(cText* box, const std::function<void()>& enter);

struct ConvTargetOptions {
    bool ownCustomer = false;      // a target customer box of its own (internal conversions)
    bool yarnsOfWorksheet = false; // the yarns of the chosen fabric (MK_YARN), else of the style
    QString styleCaption = QStringLiteral("STYLE NO");
    QString customerCaption = QStringLiteral("거 래 처");
    QString fabricCaption = QStringLiteral("원 단 명");
    QString yarnCaption = QStringLiteral("원 사 명");
    int styleFinderCodeWidth = 8; // the style finder's order-number column (0: kept out of sight)
    QString styleFinderCodeHeader = QStringLiteral("PO NO"); // that column's heading under F9 and the find button
    int styleTypedCodeWidth = -1; // the same column in the finder after a typed style not found (-1: as F9's)
    bool yarnsAfterAnyFinderClose = false; // the sample finder closed without a choice reads the yarn list again
    bool styleBeginsWith = false;  // the finder after a typed style not found: numbers beginning with it, else containing it
    bool enterAmongClosedToo = false; // Enter and leaving look the style up among closed styles too (F9: open ones)
};

class ConvTargetPanel {
public:
    // Makes the controls in `parent` and lays them out from `row` of `form`. `sourceCustomer`
    // gives the customer code when the panel has no customer box of its own.
    ConvTargetPanel(QWidget* parent, QGridLayout* form, int row, const ConvTargetOptions& options,
                    std::function<QString()> sourceCustomer = {});

    cText* TXTCOM_NAME = nullptr; // own customer only
    cText* TXTCOM_CODE = nullptr;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOWSNAME;
    ComboBox* CBOWSSERL;
    cText* TXTSMP_NO;
    cText* TXTSMP_NO1;
    cText* TXTBODY_GUBUN;
    ComboBox* CBOSNAME;
    ComboBox* CBOSERL;
    QLabel* lblws;
    QLabel* lblsmp;

    QString customer() const;
    // Empties every box and list choice and leaves sample mode.
    void sbClear();
    // The typed customer / style confirmed (Enter or leaving the box), or the finder.
    void sbCustomerEnter();
    void sbCustomerFind();
    void sbStyleEnter();
    void sbStyleFind();
    // Shows the sample receipt box or the fabric list as the style text asks.
    void sbSampleModeSwitch();
    void sbWorksheetList_Fill();
    void sbYarnList_Fill();
    // The sample receipt finder; `typed`: narrowed to the short number typed (Enter).
    void sbSampleFind(bool typed);
    bool sampleMode() const;

    // What the writers take.
    ConvTarget target() const;
    // The box a refused save sends the clerk to, in the order the target check asks: the
    // customer (null when the panel has none of its own), the style, the yarn list; null when
    // all three are there.
    QWidget* fnMissingBox() const;

private:
    ConvTargetOptions options_;
    std::function<QString()> sourceCustomer_;
    std::vector<LookupColumnDef> sampleDefs_;
    bool filling_ = false;
    // The order the typing in the style box dropped while the lists stay ("" = none held).
    QString heldPo_;
    bool dropping_ = false;
    // A style confirmed to no order empties the lists kept while it was typed.
    void sbReleaseHeldLists();
};

} // namespace yarn
