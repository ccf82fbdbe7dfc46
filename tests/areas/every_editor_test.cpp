// Every editor the screens set up holds to one rule: a key typed into it is kept as typed, or
// refused and told after the key with the text as it stood; what is kept is then taken as typed when
// the editor is left, or refused with its reason. Never another value in the place of the one
// typed (0.0 for 0.001, 2027/02/02 for 2027/02/30, "127010101" for "1-27010101").
//
// The configurations are read from the screens themselves: every registered screen is opened on the
// schema and every box and typable grid cell it sets up is noted by its settings (the number of
// decimals and digits, the bounds, the date kind, the mask, the length, the letter case and the
// character set); each configuration met is then rebuilt in a fresh editor of its class, so that
// no screen's own handlers (lookups, finders) come between, and a table of inputs is typed into it
// key by key as a clerk types.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

#include "app/area.h"
#include "app/demo_data.h"
#include "app/globals.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid_format.h"
#include "controls/grid/spread.h"
#include "controls/typed_number.h"
#include "controls/user_edit.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace every_editor_test {

enum class Kind { Text, Number, Date, Mask, Cell };

// One editor as a screen sets it up.
struct EditorConfig {
    Kind kind = Kind::Text;
    QString where; // the first screen and control it was met on
    int maxLength = 0;
    int decimals = 0;
    bool fixed = false;
    bool separator = true;
    int digits = 13;
    double min = 0, max = 0;
    QString dateKind, mask;
    controls::CellTypeSettings cell;
};

QString describe(const controls::CellTypeSettings& t)
{
    return QStringLiteral("cell type %1 len %2 case %3 set %4 dec %5 [%6, %7] sep %8 money %9 mask '%10' date %11")
        .arg(t.type)
        .arg(t.editLen)
        .arg(t.editCharCase)
        .arg(t.editCharSet)
        .arg(t.decimals)
        .arg(t.min)
        .arg(t.max)
        .arg(t.separator)
        .arg(t.money)
        .arg(t.picMask)
        .arg(t.dateFormat);
}

// The settings of a box as the rule reads them, or nothing for a box that takes no typing.
std::optional<std::pair<QString, EditorConfig>> boxConfig(controls::LineBox* box)
{
    EditorConfig c;
    if (auto* f = qobject_cast<cFloat*>(box)) {
        c.kind = Kind::Number;
        c.decimals = f->maskDecimalPlaces();
        c.fixed = f->maskDecimalFixed();
        c.separator = f->maskShowThousandSep();
        c.digits = f->maxDigits();
        c.min = f->MinValue();
        c.max = f->MaxValue();
        return std::pair{QStringLiteral("number dec %1 fixed %2 sep %3 digits %4 [%5, %6]")
                             .arg(c.decimals)
                             .arg(c.fixed)
                             .arg(c.separator)
                             .arg(c.digits)
                             .arg(c.min)
                             .arg(c.max),
                         c};
    }
    if (auto* d = qobject_cast<dDate*>(box)) {
        c.kind = Kind::Date;
        c.dateKind = d->DateKind();
        return std::pair{QStringLiteral("date %1").arg(c.dateKind), c};
    }
    if (auto* m = qobject_cast<MaskEdBox*>(box); m && !m->Mask().isEmpty()) {
        c.kind = Kind::Mask;
        c.mask = m->Mask();
        return std::pair{QStringLiteral("mask '%1'").arg(c.mask), c};
    }
    c.kind = Kind::Text;
    c.maxLength = box->MaxLength();
    return std::pair{QStringLiteral("text len %1").arg(c.maxLength), c};
}

// A cell's type as the grid tells it (the members a screen sets): what the fresh editor is made of.
controls::CellTypeSettings readCell(Spread& grid, int col, int row)
{
    grid.Col = col;
    grid.Row = row;
    controls::CellTypeSettings t;
    t.type = grid.CellType();
    t.editLen = grid.TypeEditLen();
    t.editCharCase = grid.TypeEditCharCase();
    t.editCharSet = grid.TypeEditCharSet();
    t.editMultiLine = grid.TypeEditMultiLine();
    t.decimals = grid.TypeFloatDecimalPlaces();
    t.min = grid.TypeFloatMin();
    t.max = grid.TypeFloatMax();
    t.separator = grid.TypeFloatSeparator();
    t.money = grid.TypeFloatMoney();
    t.currencyChar = QChar(char16_t(grid.TypeFloatCurrencyChar()));
    t.decimalChar = QChar(char16_t(grid.TypeFloatDecimalChar()));
    t.sepChar = QChar(char16_t(grid.TypeFloatSepChar()));
    t.picMask = grid.TypePicMask();
    t.dateFormat = grid.TypeDateFormat();
    t.dateSeparator = QChar(char16_t(grid.TypeDateSeparator()));
    t.dateCentury = grid.TypeDateCentury();
    return t;
}

// The members of a cell's type the rule depends on, alike.
bool sameCell(const controls::CellTypeSettings& a, const controls::CellTypeSettings& b)
{
    return a.type == b.type && a.editLen == b.editLen && a.editCharCase == b.editCharCase && a.editCharSet == b.editCharSet
        && a.decimals == b.decimals && a.min == b.min && a.max == b.max && a.separator == b.separator && a.money == b.money
        && a.picMask == b.picMask && a.dateFormat == b.dateFormat;
}

bool typable(const controls::CellTypeSettings& t)
{
    return t.isTextEditable() && t.type != ss::CellTypeComboBox;
}

// What a kept text says, the editor's own dress taken off: the separators a number or date box puts
// in, the literals and prompts of a mask, leading zeros a number absorbs, the letter case a cell
// applies.
QString canon(const EditorConfig& c, const QString& text)
{
    const bool number = c.kind == Kind::Number || (c.kind == Kind::Cell && c.cell.isNumber());
    const bool date = c.kind == Kind::Date || (c.kind == Kind::Cell && c.cell.type == ss::CellTypeDate);
    const bool mask = c.kind == Kind::Mask || (c.kind == Kind::Cell && c.cell.type == ss::CellTypePic);
    QString t = text;
    if (number) {
        t.remove(u',');
        const bool negative = t.startsWith(u'-');
        if (negative) t.remove(0, 1);
        while (t.size() > 1 && t.startsWith(u'0') && t.at(1) != u'.') t.remove(0, 1);
        return (negative ? QStringLiteral("-") : QString()) + t;
    }
    if (date) return t.remove(u'/').remove(u'-').remove(u'.');
    if (mask) {
        QString out;
        for (QChar ch : t)
            if (ch.isLetterOrNumber()) out += ch;
        return out;
    }
    if (c.kind == Kind::Cell && c.cell.editCharCase == ss::CaseUpper) return t.toUpper();
    if (c.kind == Kind::Cell && c.cell.editCharCase == ss::CaseLower) return t.toLower();
    return t;
}

struct Told {
    controls::Refusal what;
    QString typed;
};
std::vector<Told> gTold;
void noteRefusal(QWidget*, controls::Refusal what, const QString& typed, const QString&) { gTold.push_back({what, typed}); }

// A fresh editor of one configuration on a window of its own, with a place for the focus to go.
class Editor {
public:
    explicit Editor(const EditorConfig& c) : c_(c)
    {
        auto* layout = new QVBoxLayout(&window_);
        if (c.kind == Kind::Cell) {
            grid_ = new Spread;
            grid_->setObjectName(QStringLiteral("grid"));
            grid_->setMaxCols(2);
            grid_->setMaxRows(3);
            grid_->Col = 1;
            grid_->Row = -1;
            const controls::CellTypeSettings& t = c.cell;
            grid_->setCellType(t.type);
            if (t.isNumber()) {
                grid_->setTypeFloatDecimalPlaces(t.decimals);
                grid_->setTypeFloatMin(t.min);
                grid_->setTypeFloatMax(t.max);
                grid_->setTypeFloatSeparator(t.separator);
                grid_->setTypeFloatMoney(t.money);
                grid_->setTypeFloatCurrencyChar(t.currencyChar.unicode());
                grid_->setTypeFloatDecimalChar(t.decimalChar.unicode());
                grid_->setTypeFloatSepChar(t.sepChar.unicode());
            } else if (t.type == ss::CellTypeDate) {
                grid_->setTypeDateFormat(t.dateFormat);
                grid_->setTypeDateSeparator(t.dateSeparator.unicode());
                grid_->setTypeDateCentury(t.dateCentury);
            } else if (t.type == ss::CellTypePic) {
                grid_->setTypePicMask(t.picMask);
            } else {
                grid_->setTypeEditLen(t.editLen);
                grid_->setTypeEditCharCase(t.editCharCase);
                grid_->setTypeEditCharSet(t.editCharSet);
                grid_->setTypeEditMultiLine(t.editMultiLine);
            }
            grid_->setEditEnterAction(ss::EnterActionDown);
            layout->addWidget(grid_);
        } else {
            box_ = make();
            next_ = new cText;
            layout->addWidget(box_);
            layout->addWidget(next_);
        }
        window_.resize(480, 240);
        window_.show();
        window_.activateWindow();
        faithful_ = QTest::qWaitForWindowActive(&window_);
    }

    // Whether the editor was made as the screen set it up, on an active window.
    bool faithful() const
    {
        return faithful_ && (!grid_ || sameCell(readCell(*grid_, 1, 1), c_.cell));
    }

    void hold(const QString& value)
    {
        if (grid_) {
            grid_->SetText(1, 1, value);
            grid_->SetActiveCell(1, 1);
            grid_->setFocus();
        } else {
            box_->setText(value);
            box_->setFocus();
            box_->deselect();
            box_->setCursorPosition(0);
        }
        QCoreApplication::processEvents();
    }

    QWidget* target() const
    {
        QWidget* f = QApplication::focusWidget();
        if (grid_) return f && grid_->isAncestorOf(f) ? f : grid_->cellView();
        return box_;
    }

    // What the editor shows: the cell's open editor, else the cell.
    QString text() const
    {
        if (!grid_) return box_->text();
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()); line && grid_->isAncestorOf(line)) return line->text();
        return grid_->GetText(1, 1);
    }

    void key(QChar ch)
    {
        QTest::keyPress(target(), ch.toLatin1());
        QTest::keyRelease(target(), ch.toLatin1());
    }

    void leave()
    {
        if (grid_) {
            QTest::keyPress(target(), Qt::Key_Return);
            QTest::keyRelease(target(), Qt::Key_Return);
        } else {
            next_->setFocus();
        }
        QCoreApplication::processEvents();
    }

    // What the editor holds once left: the cell's stored text, or the box's.
    QString value() const
    {
        if (!grid_) return box_->text();
        return grid_->GetText(1, 1);
    }

private:
    controls::LineBox* make() const
    {
        switch (c_.kind) {
        case Kind::Number: {
            auto* f = new cFloat;
            f->setMaskDecimalPlaces(c_.decimals);
            f->setMaskDecimalFixed(c_.fixed);
            f->setMaskShowThousandSep(c_.separator);
            f->setMaxDigits(c_.digits);
            f->setMinValue(c_.min);
            f->setMaxValue(c_.max);
            return f;
        }
        case Kind::Date: {
            auto* d = new dDate;
            d->setDateKind(c_.dateKind);
            return d;
        }
        case Kind::Mask: {
            auto* m = new MaskEdBox;
            m->setMask(c_.mask);
            return m;
        }
        default: {
            auto* t = new cText;
            t->setMaxLength(c_.maxLength);
            return t;
        }
        }
    }

    EditorConfig c_;
    QWidget window_;
    controls::LineBox* box_ = nullptr;
    cText* next_ = nullptr;
    Spread* grid_ = nullptr;
    bool faithful_ = false;
};

// Whether the value an editor took once left is the one typed (`kept`, the keys it kept).
bool takenAsTyped(const EditorConfig& c, const QString& kept, const QString& value)
{
    const bool number = c.kind == Kind::Number || (c.kind == Kind::Cell && c.cell.isNumber());
    if (!number) {
        // A cell cuts nothing a clerk typed within its length, and a box keeps its text.
        return canon(c, value) == canon(c, kept);
    }
    const bool digits = std::any_of(kept.begin(), kept.end(), [](QChar ch) { return ch.isDigit(); });
    if (!digits) return value.isEmpty() || !std::any_of(value.begin(), value.end(), [](QChar ch) { return ch.isDigit(); });
    const std::optional<double> typed = fnEntryNumber(canon(c, kept), 15);
    QString shown = value;
    shown.remove(u',').remove(c.cell.currencyChar).remove(u'%');
    const std::optional<double> taken = fnEntryNumber(shown.trimmed(), 15);
    return typed && taken && *typed == *taken;
}

class EveryEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
        dialogs.setAnswerOkBoxes(true);
        shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoSuperuser));
        gfrmMain->resize(1280, 800);
        gfrmMain->show();
    }
    void TearDown() override
    {
        controls::setRefusalHandler(nullptr);
        shell.reset();
        platform::Settings::clearOverrides();
    }

    // Every configuration of box and typable cell the registered screens set up as they open.
    std::map<QString, EditorConfig> configurations()
    {
        std::map<QString, EditorConfig> out;
        for (const app::Area* area : app::fnAreas())
            for (const app::AreaScreen& s : area->screens) {
                const QString id = QLatin1String(s.id);
                if (id.mid(3, 1) == QLatin1String("R")) continue; // a print screen opens modally
                Screen* screen = fnScreenLoad(id);
                if (!screen) continue;
                screen->SetFocus();
                for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
                for (dDate* d : screen->findChildren<dDate*>())
                    if (d->isVisibleTo(screen) && !d->showsWholeDate())
                        narrowDates << id + u' ' + d->objectName() + QStringLiteral(" (%1 px)").arg(d->width());
                for (controls::LineBox* box : screen->findChildren<controls::LineBox*>()) {
                    if (box->Locked() || qobject_cast<QComboBox*>(box->parentWidget())) continue;
                    if (auto c = boxConfig(box); c && !out.count(c->first)) {
                        c->second.where = id + u' ' + box->objectName();
                        out.emplace(c->first, c->second);
                    }
                }
                for (Spread* grid : screen->findChildren<Spread*>())
                    for (int col = 1; col <= grid->MaxCols(); ++col)
                        for (int row = 1; row <= std::min(grid->MaxRows(), 20); ++row) {
                            const controls::CellTypeSettings t = readCell(*grid, col, row);
                            if (!typable(t) || grid->Lock()) continue;
                            const QString key = describe(t);
                            if (out.count(key)) continue;
                            EditorConfig c;
                            c.kind = Kind::Cell;
                            c.cell = t;
                            c.where = QStringLiteral("%1 %2 col %3").arg(id, grid->objectName()).arg(col);
                            out.emplace(key, c);
                        }
                gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
                for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
                if (fnScreenInstance(id)) fnScreenInstance(id)->close();
            }
        return out;
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    QStringList narrowDates; // date boxes too narrow for their whole date, met by configurations()
};

// What a clerk types: values, their beginnings, a value past a scale or a range, dates real and
// impossible, letters, a lone minus, the mill's numbers with their marks, a decimal comma.
const char* const kInputs[] = {
    "7",        "12",         "2027",        "123.45",    "0.001",  "-5",     "1234567", "20270131",
    "20270230", "2027/13/01", "abc",         "ABC xyz",   "-",      "1-27010101", "LG27-2373/R", "(S)A.1",
    "20,5",
};

TEST_F(EveryEditorTest, EveryEditorTheScreensSetUpKeepsWhatIsTypedOrSaysWhyNot)
{
    const std::map<QString, EditorConfig> configs = configurations();
    EXPECT_GE(configs.size(), 20u);
    controls::setRefusalHandler(noteRefusal);
    int typedInputs = 0;
    std::map<QString, int> kinds;
    for (const auto& [key, c] : configs) {
        ++kinds[key.section(u' ', 0, 0)];
        for (const char* input : kInputs) {
            SCOPED_TRACE((key + QStringLiteral(" (") + c.where + QStringLiteral(") typed ") + QLatin1String(input)).toStdString());
            Editor editor(c);
            ASSERT_TRUE(editor.faithful());
            editor.hold(QString());
            gTold.clear();
            QString kept;
            for (const QChar ch : QString::fromLatin1(input)) {
                const QString before = editor.text();
                const std::size_t told = gTold.size();
                editor.key(ch);
                EXPECT_EQ(gTold.size(), told) << "nothing told inside the key " << ch.toLatin1();
                QCoreApplication::processEvents();
                const QString after = editor.text();
                const bool refused = gTold.size() > told;
                if (canon(c, after) == canon(c, kept + ch) && !refused) {
                    kept += ch;
                    continue;
                }
                if (canon(c, kept + ch) == canon(c, kept) && after == before && !refused) {
                    kept += ch; // a key that changes nothing the editor shows (a separator it puts in itself)
                    continue;
                }
                EXPECT_TRUE(refused) << "'" << ch.toLatin1() << "' changed \"" << before.toStdString() << "\" to \""
                                     << after.toStdString() << "\" without a word";
                EXPECT_EQ(after, before) << "a refused key leaves the text as it stood";
            }
            const QString typed = editor.text();
            const std::size_t told = gTold.size();
            editor.leave();
            const bool refused = gTold.size() > told;
            if (!refused) {
                EXPECT_TRUE(takenAsTyped(c, kept, editor.value()))
                    << "typed \"" << kept.toStdString() << "\", holds \"" << editor.value().toStdString() << "\" without a word";
            } else {
                // Refused: the text stays for mending, or the box's value before the typing comes back.
                EXPECT_TRUE(editor.text() == typed || editor.value().isEmpty())
                    << "refused, yet holds \"" << editor.text().toStdString() << "\"";
            }
            ++typedInputs;
        }
        const bool date = c.kind == Kind::Date || (c.kind == Kind::Cell && c.cell.type == ss::CellTypeDate);
        if (!date || c.dateKind == QLatin1String("m") || c.dateKind == QLatin1String("y")) continue;
        // Typed over a date the box or cell holds: an impossible day is refused and the date stays.
        for (const auto& [over, left, refusal] : {std::tuple{"20270230", "2027/01/02", true}, std::tuple{"20270131", "2027/01/31", false}}) {
            SCOPED_TRACE((key + QStringLiteral(" (") + c.where + QStringLiteral(") typed over a date: ") + QLatin1String(over)).toStdString());
            Editor editor(c);
            editor.hold(QStringLiteral("2027/01/02"));
            gTold.clear();
            for (const QChar ch : QString::fromLatin1(over)) editor.key(ch);
            QCoreApplication::processEvents();
            editor.leave();
            EXPECT_EQ(!gTold.empty(), refusal);
            if (c.kind == Kind::Cell && refusal) {
                QTest::keyPress(editor.target(), Qt::Key_Escape);
                QTest::keyRelease(editor.target(), Qt::Key_Escape);
            }
            EXPECT_EQ(editor.value(), QLatin1String(left));
        }
    }
    std::cout << "editor configurations typed into: " << configs.size() << " (";
    for (const auto& [kind, n] : kinds) std::cout << ' ' << kind.toStdString() << ' ' << n;
    std::cout << " ), inputs typed: " << typedInputs << std::endl;
}

// Every date box on every screen shows its whole date, in either work language: a box too narrow
// for its date and its calendar button gives up the button, never a digit ("027/01/01").
TEST_F(EveryEditorTest, EveryDateBoxShowsItsWholeDate)
{
    for (const QString& language : {QString(), QStringLiteral("1")}) {
        SCOPED_TRACE(language.toStdString());
        gsWorkGubn = language;
        narrowDates.clear();
        configurations();
        EXPECT_EQ(narrowDates, QStringList());
    }
    gsWorkGubn.clear();
    // The boxes of the deposit status screens, 1290 twips wide: the date stands whole.
    dDate box;
    box.setFont(QApplication::font());
    box.resize(86, 20);
    box.setText(QStringLiteral("2027/01/01"));
    box.show();
    EXPECT_TRUE(box.showsWholeDate());
}

// Every refusal an editor tells is in the work language.
TEST(EditorRefusals, EveryRefusalIsToldInTheWorkLanguage)
{
    using controls::Refusal;
    for (const Refusal what : {Refusal::ControlChar, Refusal::Number, Refusal::Negative, Refusal::Decimals, Refusal::Range,
                               Refusal::Key, Refusal::TooLong}) {
        SCOPED_TRACE(int(what));
        const QString ko = controls::fnRefusalMessage(QString(), what, QStringLiteral("0.001"), QStringLiteral("1"));
        const QString vi = controls::fnRefusalMessage(QStringLiteral("1"), what, QStringLiteral("0.001"), QStringLiteral("1"));
        EXPECT_FALSE(ko.isEmpty());
        EXPECT_NE(ko, vi);
        EXPECT_FALSE(std::any_of(vi.begin(), vi.end(), [](QChar ch) { return ch.script() == QChar::Script_Hangul; }))
            << vi.toStdString();
        EXPECT_NE(controls::fnRefusalTitle(QString(), what), controls::fnRefusalTitle(QStringLiteral("1"), what));
    }
}

} // namespace every_editor_test
