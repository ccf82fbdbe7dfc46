#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/tab_control.h"
#include "controls/tree_view.h"
#include "data/qstring_print.h"

#include <QVBoxLayout>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

// A code list and a name list kept on the same item, as the screens pair them.
class PairedLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [code, name] : {std::pair{"01", "면사"}, {"02", "화섬"}, {"03", "혼방"}}) {
            codes.AddItem(QString::fromUtf8(code));
            names.AddItem(QString::fromUtf8(name));
        }
        names.Click = [this] {
            ++nameClicks;
            codes.setListIndex(names.ListIndex());
        };
        codes.Click = [this] { ++codeClicks; };
    }

    ComboBox codes;
    ComboBox names;
    int nameClicks = 0;
    int codeClicks = 0;
};

TEST_F(PairedLists, AddingItemsChoosesNothing)
{
    EXPECT_EQ(names.ListCount(), 3);
    EXPECT_EQ(names.ListIndex(), -1);
    EXPECT_EQ(names.Text(), "");
    EXPECT_EQ(names.List(1), QString::fromUtf8("화섬"));
    EXPECT_EQ(nameClicks + codeClicks, 0);
}

TEST_F(PairedLists, ProgramChoiceClicksLikeTheUsersAndKeepsThePairInStep)
{
    names.setListIndex(2);
    EXPECT_EQ(nameClicks, 1);
    EXPECT_EQ(codeClicks, 1);
    EXPECT_EQ(codes.Text(), "03");
    names.setListIndex(2); // already chosen: nothing fires
    EXPECT_EQ(nameClicks, 1);
    names.setListIndex(7); // no such item
    EXPECT_EQ(names.ListIndex(), 2);
    names.setListIndex(-1);
    EXPECT_EQ(codes.ListIndex(), -1);
}

TEST_F(PairedLists, UserPickingWithTheKeysClicks)
{
    names.setListIndex(0);
    QTest::keyClick(&names, Qt::Key_Down);
    EXPECT_EQ(names.ListIndex(), 1);
    EXPECT_EQ(nameClicks, 2);
    EXPECT_EQ(codes.Text(), "02");
}

TEST_F(PairedLists, SetTextOnAListChoosesTheMatchingItem)
{
    names.setText(QString::fromUtf8("혼방"));
    EXPECT_EQ(codes.Text(), "03");
    names.setText(QString::fromUtf8("없음"));
    EXPECT_EQ(names.ListIndex(), 2);
}

TEST_F(PairedLists, ClearEmptiesWithoutClick)
{
    names.setListIndex(1);
    names.Clear();
    EXPECT_EQ(names.ListCount(), 0);
    EXPECT_EQ(names.ListIndex(), -1);
    EXPECT_EQ(nameClicks, 1);
}

TEST(ComboBoxItems, ItemDataFollowsTheNewIndex)
{
    ComboBox combo;
    combo.AddItem("b");
    combo.setItemData(combo.NewIndex(), 20);
    combo.AddItem("a", 0);
    EXPECT_EQ(combo.NewIndex(), 0);
    combo.setItemData(combo.NewIndex(), 10);
    EXPECT_EQ(combo.List(0), "a");
    EXPECT_EQ(combo.ItemData(0), 10);
    EXPECT_EQ(combo.ItemData(1), 20);
    combo.setListIndex(0);
    combo.RemoveItem(0);
    EXPECT_EQ(combo.ItemData(0), 20);
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(ComboBoxItems, EditableComboReportsTypingAndProgramTextAsChange)
{
    ComboBox combo;
    combo.setEditable(true);
    combo.AddItem("KOREA");
    combo.AddItem("VIETNAM");
    EXPECT_EQ(combo.Text(), "");
    int changes = 0;
    int clicks = 0;
    combo.Change = [&changes] { ++changes; };
    combo.Click = [&clicks] { ++clicks; };
    QTest::keyClicks(&combo, "XY");
    EXPECT_EQ(combo.Text(), "XY");
    EXPECT_EQ(changes, 2);
    combo.setText("ZZ");
    EXPECT_EQ(changes, 3);
    combo.setListIndex(1); // a choice is a Click, not a Change
    EXPECT_EQ(combo.Text(), "VIETNAM");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(clicks, 1);
}

TEST(CheckBoxValue, ClickFiresForUserAndProgramChanges)
{
    CheckBox box;
    box.setCaption("사용함");
    int clicks = 0;
    box.Click = [&clicks] { ++clicks; };
    box.setValue(1);
    EXPECT_EQ(box.Value(), 1);
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    box.click(); // the user unticks it
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 2);
    box.setValue(2);
    EXPECT_EQ(box.Value(), 2);
    box.click(); // a greyed box is ticked by a click
    EXPECT_EQ(box.Value(), 1);
    box.click();
    EXPECT_EQ(box.Value(), 0);
    box.setValue(7); // anything else reads as unticked
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 5);
}

// Two groups of option buttons on two frames, as a screen lays its choices out.
class OptionGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int g = 0; g < 2; ++g) {
            auto* layout = new QVBoxLayout(&frames[g]);
            for (int i = 0; i < 3; ++i) {
                auto* option = new OptionButton;
                option->Click = [this, g, i] { clicks.emplace_back(g, i); };
                layout->addWidget(option);
                options[g][i] = option;
            }
        }
    }

    QWidget frames[2];
    OptionButton* options[2][3] = {};
    std::vector<std::pair<int, int>> clicks;
};

TEST_F(OptionGroups, ChoosingOneClearsOnlyItsOwnGroup)
{
    options[0][1]->setValue(true);
    options[1][2]->setValue(true);
    options[0][2]->click(); // as the user clicks it
    EXPECT_FALSE(options[0][1]->Value());
    EXPECT_TRUE(options[0][2]->Value());
    EXPECT_TRUE(options[1][2]->Value());
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {0, 2}}));
}

TEST_F(OptionGroups, ClickFiresOnlyWhenAButtonBecomesChosen)
{
    options[0][0]->setValue(true);
    options[0][0]->setValue(true);
    options[0][0]->setValue(false); // the program may leave a group with none chosen
    EXPECT_FALSE(options[0][0]->Value());
    options[0][0]->setValue(true);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
    options[0][1]->click(); // the group still holds together
    EXPECT_FALSE(options[0][0]->Value());
}

TEST(TabControl, ClickReportsTheTabLeftForUserAndProgram)
{
    SSTab tabs;
    tabs.setTabs(3);
    tabs.setTabCaption(0, QString::fromUtf8("원단분류"));
    std::vector<int> left;
    tabs.Click = [&left](int previous) { left.push_back(previous); };
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTab(2);
    tabs.setTab(2);
    tabs.setTab(5);
    EXPECT_EQ(tabs.Tab(), 2);
    tabs.setCurrentIndex(1); // as the tab bar does for a user's click
    EXPECT_EQ(left, (std::vector<int>{0, 2}));
    EXPECT_EQ(tabs.TabCaption(0), QString::fromUtf8("원단분류"));
    ASSERT_NE(tabs.page(2), nullptr);
    tabs.setTabs(2);
    EXPECT_EQ(tabs.Tabs(), 2);
    EXPECT_EQ(tabs.page(2), nullptr);
}

class GroupTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.AddNode("", "R", QString::fromUtf8("각종코드")));
        ASSERT_TRUE(tree.AddNode("R", "B01", "A"));
        ASSERT_TRUE(tree.AddNode("R", "B02", "B"));
        tree.NodeClick = [this](const QString& key) { log.push_back("node " + key); };
        tree.Click = [this] { log.push_back("click"); };
        tree.resize(200, 200);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    QPoint centreOf(const QString& key)
    {
        const auto found = tree.findItems(tree.NodeText(key), Qt::MatchExactly | Qt::MatchRecursive);
        return tree.visualItemRect(found.first()).center();
    }

    TreeView tree;
    std::vector<QString> log;
};

TEST_F(GroupTree, NodesKeepTheirKeysAndParents)
{
    EXPECT_EQ(tree.NodeCount(), 3);
    EXPECT_FALSE(tree.AddNode("R", "B01", "again"));
    EXPECT_FALSE(tree.AddNode("X", "B09", "orphan"));
    EXPECT_EQ(tree.ParentKey("B02"), "R");
    EXPECT_EQ(tree.SelectedKey(), "");
    tree.Clear();
    EXPECT_EQ(tree.NodeCount(), 0);
    EXPECT_FALSE(tree.HasNode("R"));
}

TEST_F(GroupTree, UserClickOnANodeReportsItsKeyThenClick)
{
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centreOf("B02"));
    EXPECT_EQ(tree.SelectedKey(), "B02");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(190, 190));
    EXPECT_EQ(log, (std::vector<QString>{"node B02", "click", "click"}));
}

TEST_F(GroupTree, KeysMoveLikeClicksButProgramSelectionIsSilent)
{
    ASSERT_TRUE(tree.SelectNode("B01"));
    EXPECT_EQ(tree.SelectedKey(), "B01");
    EXPECT_TRUE(log.empty());
    QTest::keyClick(tree.viewport(), Qt::Key_Down);
    EXPECT_EQ(tree.SelectedKey(), "B02");
    EXPECT_EQ(log, (std::vector<QString>{"node B02", "click"}));
}

// The old trees hung their nodes on dotted lines and opened a node by its plus or minus box: a
// clerk reads the groups as the branches of the root and sees at a glance whether it is open.
TEST_F(GroupTree, NodesHangOnLinesAndTheRootShowsItsBox)
{
    const auto itemOf = [this](const QString& key) {
        return tree.findItems(tree.NodeText(key), Qt::MatchExactly | Qt::MatchRecursive).first();
    };
    // Whether anything but the ground is drawn at x over the rows y0..y1 of the viewport.
    const auto inked = [this](int x, int y0, int y1) {
        const QImage image = tree.viewport()->grab().toImage();
        const QRgb ground = tree.palette().color(QPalette::Base).rgb();
        for (int y = y0; y <= y1; ++y)
            if (image.pixel(x, y) != ground) return true;
        return false;
    };
    const int indent = tree.indentation();
    const QRect first = tree.visualItemRect(itemOf("B01")), root = tree.visualItemRect(itemOf("R"));
    const int branch = first.left() - indent / 2;
    // The line down from the first group to the second, beside the first group's text.
    EXPECT_TRUE(inked(branch, first.center().y() + 2, first.bottom()));
    // The root's box: its minus while open, a plus (the stroke through it) once closed.
    const int boxX = root.left() - indent / 2, boxY = root.center().y();
    EXPECT_TRUE(inked(boxX - 4, boxY, boxY));
    EXPECT_FALSE(inked(boxX, boxY - 2, boxY - 1));
    itemOf("R")->setExpanded(false);
    EXPECT_TRUE(inked(boxX, boxY - 2, boxY - 1));
}

} // namespace
