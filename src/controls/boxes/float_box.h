#pragma once
#include "controls/boxes/line_box.h"

// The in-house number box. Its text is the value as shown: the box's decimals (all of them when
// the decimals are fixed, so a zero reads "0", "0.0" or "0.00") and thousands separators; an
// empty text means no value. Typing is checked key by key: a letter, a minus the minimum does not
// allow and a point where no decimals are kept are refused at once and told after the key; every
// digit is kept, decimals past the box's and digits past its range too. The box groups the digits
// as they are typed; a comma the user types himself stays where he put it, and the text is then
// kept as typed. When the focus leaves (or the screen reads the box), the text is read by the one
// reader of typed numbers (fnTypedNumberRefusal): a number the box takes is shown in full form; a
// text it refuses ("20,5", whose comma is no thousands separator; 0.001 where two decimals are
// kept; 1000 where 999 is the most) is told with its reason, stays for mending and keeps the
// focus, and LostFocus does not fire. It is never brought to another number. The digits and
// decimals limit the length; MaxLength does not. A click that brings the focus into the box
// selects its text, as Tab does, so that what is typed replaces the value shown ("0.00" and "25"
// typed read 25, not 250); a drag from that click selects what it covers, and a click into the
// box that has the focus places the cursor.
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
    std::optional<controls::RefusalReason> keyRefusal(const QString& after, const QString& key) const override;

protected:
    void editKey(QKeyEvent* e) override;
    bool finishEditing(Qt::FocusReason reason) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString format(double value) const;
    void reformat();
    // Whether (and why) the reader refuses the box's text; refuseTyped tells so and keeps the focus.
    std::optional<controls::RefusalReason> typedRefusal() const;
    bool refusesTyped() const;
    void refuseTyped();

    int decimalPlaces_ = 0;
    bool decimalFixed_ = false;
    bool thousandSep_ = true;
    int maxDigits_ = 13;
    double minValue_ = -1e15;
    double maxValue_ = 1e15;
    mutable bool asTyped_ = false; // the user typed a comma: the text stays as typed
    bool focusByClick_ = false;    // the focus came with the press being delivered
    bool clickSelected_ = false;   // that press selected the whole text; no drag yet
    bool handled_ = false;         // a key or a press reached the box since the focus came
    QPoint pressAt_;
};
