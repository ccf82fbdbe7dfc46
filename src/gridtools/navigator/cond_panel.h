#pragma once
// The four picture toggles at the top right of a navigator screen's condition panel: one pair
// shows or hides the conditions, the other places the condition frame at the left or centred.
// The placement is one choice for every such screen, kept for the run of the program
// (`gbCondFrameCenter`).
#include <QObject>
#include <functional>

class QHBoxLayout;
class QString;
class QToolButton;
class QWidget;

// One of the small picture toggles of a foldable panel: a checkable flat button with a glyph and
// a tooltip, never taking the focus.
QToolButton* fnPanelToggle(QWidget* parent, const QString& glyph, const QString& tip, const QString& name);
// The toggles after the panel was unfolded (`shown`) or folded: of the pair `fold` (0 unfold, 1
// fold) the pressed one is the state and only the other acts; the pair `place` (centre, left) acts
// only while the panel is unfolded.
void sbPanelToggles_Fold(QToolButton* const (&fold)[2], QToolButton* const (&place)[2], bool shown);

class CondPanelToggles : public QObject {
public:
    // `panel` holds `frame` (the condition boxes) and gets the toggles; `relayout` places the
    // screen's panels again after the panel opened or closed.
    CondPanelToggles(QWidget* panel, QWidget* frame, std::function<void()> relayout);

    // The conditions shown (optTOP_UpDown(0) pressed).
    bool shown() const;
    // optTOP_UpDown(index) pressed: 0 shows, 1 hides the conditions.
    void optTOP_UpDown_Click(int index);
    // optTOP_UpDown1(index) pressed: 0 centres, 1 places the frame at the left, for every screen;
    // then the screen's grid takes the focus (`placeFocusesGrid`).
    void optTOP_UpDown1_Click(int index);
    // Places the frame by the shared choice and shows the placement toggle that changes it.
    void sbCondPanel_Place();
    // The panel's height while the conditions are shown, in twips, the frame at its top (0, as
    // every screen starts: as high as what it shows); never lower than what it shows.
    void setShownHeight(int twips);

    QToolButton* optTOP_UpDown[2];
    // Whether a placement chosen hands the focus to the screen's grid (the deposit entries keep it).
    bool placeFocusesGrid = true;
    QToolButton* optTOP_UpDown1[2];

protected:
    // A resize of the screen or of the panel, with the conditions shown, takes the placement
    // another screen chose since this one placed its frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel as high as what it shows.
    void fitHeight();
    bool placedCentred_ = false;

    QWidget* panel_;
    QWidget* frame_;
    int shownHeight_ = 0;
    QHBoxLayout* row_;
    std::function<void()> relayout_;
};
