#pragma once
#include "controls/boxes/line_box.h"

// The in-house number box. Its text is the value as shown: the box's decimals (all of them when
// the decimals are fixed, so a zero reads "0", "0.0" or "0.00") and thousands separators; an
// empty text means no value. Typing is checked key by key: anything but a number, more whole
// digits or decimals than the box takes, a sign the minimum does not allow or a value past the
// maximum is refused. The box groups the digits as they are typed; a comma the user types
// himself stays where he put it, and the text is then kept as typed. When the focus leaves, the
// text is read by the one reader of typed numbers (fnEntryNumber): a number is brought within
// the minimum and maximum and shown in full form; a text it refuses ("20,5", whose comma is no
// thousands separator) is told (Refusal::Number), stays for mending and keeps the focus, and
// LostFocus does not fire. The digits and decimals limit the length; MaxLength does not.
//
// Change fires for typed and program changes of the text, KeyDown/KeyUp/LostFocus on user
// action only.
class cFloat : public controls::LineBox {
    Q_OBJECT
public:
    explicit cFloat(QWidget* parent = nullptr);

    // A number (separators allowed, between groups of three) or "" for no value; any other text
    // leaves the box as it is.
    void setText(const QString& text) override;

    // The value; 0 when the box is empty or holds a text typed that is no number.
    double Value() const;
    void setValue(double value);

    int maskDecimalPlaces() const { return decimalPlaces_; }
    void setMaskDecimalPlaces(int places);
    bool maskDecimalFixed() const { return decimalFixed_; }
    void setMaskDecimalFixed(bool fixed);
    bool maskShowThousandSep() const { return thousandSep_; }
    void setMaskShowThousandSep(bool shown);

    // The most digits before the decimal point.
    int maxDigits() const { return maxDigits_; }
    void setMaxDigits(int digits);
    double MinValue() const { return minValue_; }
    void setMinValue(double value);
    double MaxValue() const { return maxValue_; }
    void setMaxValue(double value);

    QValidator::State validateInput(QString& input, int& pos) const override;
    bool settleTyped() override;

protected:
    void editKey(QKeyEvent* e) override;
    bool finishEditing(Qt::FocusReason reason) override;

private:
    QString format(double value) const;
    void reformat();
    // Whether the reader refuses the box's text; refuseTyped tells so and keeps the focus.
    bool refusesTyped() const;
    void refuseTyped();

    int decimalPlaces_ = 0;
    bool decimalFixed_ = false;
    bool thousandSep_ = true;
    int maxDigits_ = 13;
    double minValue_ = -1e15;
    double maxValue_ = 1e15;
    mutable bool asTyped_ = false; // the user typed a comma: the text stays as typed
};
