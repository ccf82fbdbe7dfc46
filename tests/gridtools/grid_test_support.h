#pragma once
// Helpers of the grid tools' tests: answering the message box, a running shell for the tests that
// need the main window, and a small grid with header texts.
#include <QPushButton>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

#include "app/shell_harness.h"
#include "controls/grid/grid.h"
#include "gridtools/progress_box.h"
#include "platform/scripted_dialogs.h"

// What one button box of fnProgressBox showed.
struct BoxSeen {
    QString title;
    QStringList lines;
    QString hint;
    QList<int> buttons;    // indexes of the visible cmdCLOSE buttons
    int defaultButton = -1; // index of the default button
    bool pointerToButton = false; // the pointer glides onto the button when the box comes up
};

// Scripts the next button box: notes what it shows into `seen` (when given) and presses button
// `press` (1 OK, 2 Close, 3 Yes, 4 No), or closes the window without a button when `press` is 0.
inline void answerBox(platform::ScriptedDialogs& dialogs, long press, std::vector<BoxSeen>* seen = nullptr)
{
    dialogs.answerWindow(
        [press, seen](QDialog& dialog) {
            auto& box = static_cast<FrmMsgScr&>(dialog);
            if (seen) {
                BoxSeen s;
                s.title = box.lblTitle->text();
                for (QLabel* l : box.lblText)
                    s.lines << l->text();
                s.hint = box.lblInfor->text();
                s.pointerToButton = giMsgFocus != 0;
                for (int i = 0; i < 4; ++i) {
                    if (!box.cmdCLOSE[std::size_t(i)]->isHidden())
                        s.buttons << i;
                    if (box.cmdCLOSE[std::size_t(i)]->isDefault())
                        s.defaultButton = i;
                }
                seen->push_back(s);
            }
            if (press > 0)
                box.cmdCLOSE_Click(int(press) - 1);
        },
        QDialog::Rejected);
}

// One shell (main window, in-memory database, the test user) for a whole suite.
class ShellSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shell() = std::make_unique<ShellHarness>(); }
    static void TearDownTestSuite() { shell().reset(); }
    static std::unique_ptr<ShellHarness>& shell()
    {
        static std::unique_ptr<ShellHarness> s;
        return s;
    }
};

// Header texts and cell texts by rows: cells[r][c] goes to column c + 1 of row r + 1.
inline void fillGrid(Spread& grid, const QStringList& headers, const std::vector<QStringList>& cells)
{
    grid.setMaxCols(int(headers.size()));
    grid.setMaxRows(int(cells.size()));
    for (int c = 0; c < headers.size(); ++c)
        grid.SetText(c + 1, ss::SpreadHeader, headers[c]);
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            grid.SetText(c + 1, int(r) + 1, cells[r][c]);
}
