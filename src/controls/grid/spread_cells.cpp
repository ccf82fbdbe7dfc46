// Cell content and cell settings at the cursor.
#include <map>

#include <QHeaderView>

#include "controls/grid/grid_format.h"
#include "controls/grid/spread.h"
#include "controls/grid/spread_delegate.h"
#include "controls/grid/spread_header.h"
#include "controls/grid/spread_view.h"

using controls::Attr;
using controls::CellTypeSettings;
using controls::FontSettings;
using controls::GridModel;
using controls::fire;
namespace cellfmt = controls::cellfmt;

namespace {

// The back colour readAttr reports for a header cell that has none of its own, in place of the
// sheet-level colour.
const QColor kHeaderBack(236, 236, 236);

// Packs a colour into the 32-bit form attributes are kept in. QColor::rgb() gives an opaque value,
// so transparency is lost: (236, 236, 236) becomes 0xffececec.
std::uint32_t rgbOf(const QColor& c) { return c.rgb(); }

} // namespace

// Asks the delegate of both views, since the cell may be under edit in the main or the frozen one.
// Either pointer may be null, and null comes back when neither view is editing this exact cell.
controls::SpreadDelegate* Spread::editorOn(int col, int row) const
{
    for (controls::SpreadView* v : {view_, frozenView_})
        if (v && v->delegate()->isEditing(col, row))
            return v->delegate();
    return nullptr;
}

// The text of a cell as the user sees it now: the open editor's typing if there is one, else what
// the model holds. Reads go through here so that they reflect typing not yet committed.
QString Spread::liveStored(int col, int row) const
{
    if (auto* d = editorOn(col, row)) {
        const QString typed = d->editorText();
        const CellTypeSettings& type = model_->cellType(col, row);
        // An empty result means the type does not accept the typing as it stands; the two
        // fallbacks below then decide what the reader gets.
        if (const auto n = cellfmt::normalize(typed, type))
            return *n;
        // A separator typed where it is none ("20,5") makes no number of the cell yet: what reads
        // the cell meanwhile (a total computed per key) gets what it holds, never the digits run
        // together. The cell refuses it as it is left.
        if (type.isNumber() && typed.contains(type.sepChar))
            return GridModel::text(model_->row(row), col);
        // Other refused typing is passed on raw, so a caller can receive text that is not in the
        // stored form of the type.
        return typed;
    }
    return GridModel::text(model_->row(row), col);
}

// Stores text in one data cell in the normalized form of its type. Text the type refuses leaves
// the cell as it was, with no sign to the caller. raiseEvents governs only the ButtonClicked of a
// check box; marking the row as changed by the user does not depend on it.
void Spread::writeCell(int col, int row, const QString& text, bool raiseEvents)
{
    if (!cellIsData(col, row))
        return;
    controls::GridRow& gr = model_->row(row);
    // Column 0 has no cell type here: its text is stored as given, and a change refreshes the
    // whole row, from column 0 to the last.
    if (col == 0) {
        if (GridModel::text(gr, 0) != text) {
            model_->setText(gr, 0, text);
            model_->cellsChanged(0, row, model_->maxCols(), row);
        }
        return;
    }
    const CellTypeSettings& settings = model_->cellType(col, row);
    auto stored = cellfmt::normalize(text, settings);
    if (!stored)
        return;
    controls::SpreadDelegate* editing = editorOn(col, row);
    const QString before = GridModel::text(gr, col);
    const bool wasTicked = before == QLatin1String("1");
    // An equal text ends the write only when no editor is open. If the cell holds 5 and the user
    // has typed 7, writing 5 must still go on, so that showStored below puts 5 back in the editor.
    if (before == *stored && !editing)
        return;
    // The user's typing, not yet committed, that this write replaces (a lookup run by Enter in the
    // cell writes the name it found): the editor then holds what is stored, and its commit would
    // see no change and leave a row the user changed unmarked, and unsaved.
    const bool overTyping = editing && liveStored(col, row) != before && *stored != before;
    // Has to be read before setText, which may move the text out of stored.
    const bool ticked = *stored == QLatin1String("1");
    // The text is copied while an editor is open, because showStored needs it further down;
    // otherwise it can be moved.
    model_->setText(gr, col, editing ? *stored : std::move(*stored));
    if (overTyping) {
        rowChanged_ = true;
        noteUserEdit();
        userChangedRow(row);
    }
    // In a merging column the look of a cell depends on its neighbours, so a write to row 5
    // refreshes rows 4 to 6.
    if (model_->column(col).merge != ss::MergeNone)
        model_->cellsChanged(col, row - 1, col, row + 1);
    else
        model_->cellsChanged(col, row, col, row);
    if (editing)
        editing->showStored(*stored);
    // Fires only when the tick really flips. Any text other than "1" counts as unticked, so going
    // from one such text to another raises nothing.
    if (raiseEvents && settings.type == ss::CellTypeCheckBox && ticked != wasTicked)
        fire(ButtonClicked, col, row, ticked ? 1 : 0);
}

// Writes header row k, an index as headerIndex returns it, not a sheet row number. The text is
// stored without normalizing, column 0 is allowed, and columns out of range are ignored.
void Spread::writeHeader(int col, int k, const QString& text)
{
    if (col < 0 || col > model_->maxCols())
        return;
    model_->setText(model_->header(k), col, text);
    // No cellsChanged is sent for header text, so the header of each view and the corner are
    // repainted directly.
    for (controls::SpreadView* v : {view_, frozenView_})
        if (v)
            v->horizontalHeader()->viewport()->update();
    corner_->update();
}

QString Spread::Text() const { return GetText(Col, Row); }

// Header cells and column 0 give their text as stored. Other cells give the display form of their
// live text, so an open editor's typing already shows in the result.
QString Spread::GetText(int col, int row) const
{
    if (auto k = headerIndex(row))
        return col >= 0 && col <= model_->maxCols() ? GridModel::text(model_->header(*k), col) : QString();
    if (!cellIsData(col, row))
        return {};
    if (col == 0)
        return GridModel::text(model_->row(row), 0);
    return cellfmt::display(liveStored(col, row), model_->cellType(col, row));
}

void Spread::setText(const QString& text)
{
    // A single cell goes through SetText and can raise ButtonClicked. A block, a whole row or a
    // whole column takes the loops below, which raise no events.
    if (!BlockMode && Col >= 0 && Row != -1) {
        SetText(Col, Row, text);
        return;
    }
    const Target t = target();
    // Notifications are held back during the loops, and one invalidateCells covers the range
    // afterwards. The earlier setting is put back rather than plain true, so a caller that had
    // switched them off keeps them off.
    const bool notify = model_->notifying();
    model_->setNotify(false);
    for (int k : t.headers)
        for (int c = t.c1; c <= t.c2; ++c)
            writeHeader(c, k, text);
    for (int r = t.r1; r <= t.r2; ++r)
        for (int c = t.c1; c <= t.c2; ++c)
            writeCell(c, r, text, false);
    model_->setNotify(notify);
    invalidateCells(t);
}

QString Spread::Value() const { return GetValue(Col, Row); }

// Differs from GetText only for data cells outside column 0, where the same live text is turned
// into a value instead of its display form.
QString Spread::GetValue(int col, int row) const
{
    if (!cellIsData(col, row) || col == 0)
        return GetText(col, row);
    return cellfmt::value(liveStored(col, row), model_->cellType(col, row));
}

void Spread::setValue(const QString& value) { setText(value); }

void Spread::SetText(int col, int row, const QString& text)
{
    if (row > 0) { // a data row: the header rows are 0 and SpreadHeader onwards
        writeCell(col, row, text, true);
        return;
    }
    // A row of 0 or less that is no header still goes to writeCell, where the cellIsData test
    // decides.
    if (auto k = headerIndex(row))
        writeHeader(col, *k, text);
    else
        writeCell(col, row, text, true);
}

// The selection is not stored; it is found by looking up the cell's live text in its list. Text
// not in the list gives -1, and with the items A, B, B the text B gives 1, never 2.
int Spread::TypeComboBoxCurSel() const
{
    if (!cellIsData(Col, Row))
        return -1;
    return int(model_->cellType(Col, Row).comboItems.indexOf(liveStored(Col, Row)));
}

// Writes the text of the chosen item, not the index. Each cell uses its own list, so one index can
// give different texts across a block. An index outside the list, such as -1, writes an empty
// text. No events are raised.
void Spread::setTypeComboBoxCurSel(int index)
{
    const Target t = target();
    for (int r = t.r1; r <= t.r2; ++r) {
        for (int c = std::max(t.c1, 1); c <= t.c2; ++c) {
            const QStringList& items = model_->cellType(c, r).comboItems;
            writeCell(c, r, index >= 0 && index < items.size() ? items[index] : QString(), false);
        }
    }
}

bool Spread::SelModeSelected() const
{
    // Sheet rows count from 1 and model index rows from 0, so Row 3 is asked for as row 2.
    return Row >= 1 && Row <= model_->maxRows() && selection_->isRowSelected(Row - 1, {});
}

void Spread::setSelModeSelected(bool on)
{
    // Row -1 means all rows. On a sheet without rows this gives first 1 and last 0, which the next
    // test rejects.
    const int first = Row == -1 ? 1 : Row, last = Row == -1 ? model_->maxRows() : Row;
    if (first < 1 || last > model_->maxRows() || first > last)
        return;
    const QItemSelection block(model_->index(first - 1, 0), model_->index(last - 1, model_->maxCols()));
    // No Clear flag is passed, so the selection of other rows stays as it is.
    selection_->select(block, (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                  | QItemSelectionModel::Rows);
}

// ---- settings ----

std::uint32_t Spread::readAttr(Attr a) const
{
    // A header cell answers with its own value first, then with fixed values for back colour and
    // horizontal alignment, then with the sheet level. Reads look at Col and Row only: with
    // BlockMode on, the answer is still that of this one position.
    if (auto k = headerIndex(Row)) {
        if (auto v = model_->headerAttr(Col, *k, a))
            return *v;
        switch (a) {
        case Attr::BackColor: return rgbOf(kHeaderBack);
        case Attr::HAlign: return ss::HAlignCenter;
        default: return model_->sheetLevel(a);
        }
    }
    if (Col == -1 && Row == -1)
        return model_->sheetLevel(a);
    // A row outside the sheet is answered from the column, so the model is not asked for a row it
    // does not have.
    if (Row == -1 || Row < 1 || Row > model_->maxRows())
        return model_->columnLevel(Col, a);
    if (Col == -1)
        return model_->rowLevel(model_->row(Row), a);
    return model_->attr(Col, Row, a);
}

void Spread::modifyAttr(Attr a, const std::function<std::uint32_t(std::uint32_t)>& change)
{
    // Each distinct old value is converted once: if 1000 cells share one type id, change runs a
    // single time. The change function must therefore depend on nothing but the old value.
    std::map<std::uint32_t, std::uint32_t> cache;
    auto conv = [&](std::uint32_t old) {
        auto [it, fresh] = cache.try_emplace(old, 0);
        if (fresh)
            it->second = change(old);
        return it->second;
    };
    const Target t = target();
    // The shape of the target picks the level written: sheet, column, row or single cell. Whole
    // rows and columns are set at their own level rather than cell by cell.
    if (t.allRows && t.allCols) {
        model_->setSheetAttr(a, conv(model_->sheetLevel(a)));
    } else if (t.allRows) {
        for (int c = std::max(t.c1, 1); c <= t.c2; ++c)
            model_->setColumnAttr(c, a, conv(model_->columnLevel(c, a)));
    } else if (t.allCols) {
        for (int r = t.r1; r <= t.r2; ++r) {
            controls::GridRow& gr = model_->row(r);
            model_->setRowAttr(gr, a, conv(model_->rowLevel(gr, a)));
        }
    } else {
        // Starts from the value attr gives for the cell and stores the result on the cell itself,
        // so changing one part, such as bold, keeps the rest of the font it had.
        for (int r = t.r1; r <= t.r2; ++r)
            for (int c = std::max(t.c1, 1); c <= t.c2; ++c)
                model_->setCellAttr(model_->row(r), c, a, conv(model_->attr(c, r, a)));
    }
    if (a != Attr::Type) // header cells stay static text
        for (int k : t.headers)
            for (int c = t.c1; c <= t.c2; ++c)
                model_->setCellAttr(model_->header(k), c, a,
                                    conv(model_->headerAttr(c, k, a).value_or(model_->sheetLevel(a))));
    invalidateCells(t);
}

void Spread::writeAttr(Attr a, std::uint32_t v)
{
    modifyAttr(a, [v](std::uint32_t) { return v; });
}

// The Type attribute is only an id; the settings themselves are looked up in the model. Fonts and
// borders work the same way.
const CellTypeSettings& Spread::readType() const { return model_->typeSettings(readAttr(Attr::Type)); }

void Spread::modifyType(const std::function<void(CellTypeSettings&)>& change)
{
    // Must come before the change, so that open typing is committed while the cell still has the
    // type it was typed under.
    commitEditors();
    modifyAttr(Attr::Type, [&](std::uint32_t id) {
        // Cells with the same id share one settings record, so a copy is edited and interned under
        // an id of its own. Editing the record in place would change every other cell that uses
        // it.
        CellTypeSettings settings = model_->typeSettings(id);
        change(settings);
        return model_->internType(settings);
    });
}

FontSettings Spread::readFont() const { return model_->fontSettings(readAttr(Attr::Font)); }

void Spread::modifyFont(const std::function<void(FontSettings&)>& change)
{
    modifyAttr(Attr::Font, [&](std::uint32_t id) {
        FontSettings settings = model_->fontSettings(id);
        change(settings);
        return model_->internFont(settings);
    });
}

void Spread::invalidateCells(const Target& t)
{
    if (!t.headers.empty()) {
        for (controls::SpreadView* v : {view_, frozenView_})
            if (v)
                v->horizontalHeader()->viewport()->update();
        corner_->update();
    }
    // Whole rows, columns or the sheet refresh everything. An empty range, as when only headers
    // are targeted, sends nothing for the cells.
    if (t.allRows || t.allCols)
        model_->refreshAll();
    else if (t.r1 <= t.r2 && t.c1 <= t.c2)
        model_->cellsChanged(t.c1, t.r1, t.c2, t.r2);
}

// Runs f with the cursor set to a block, so that code working on target() can serve explicit
// coordinates. The caller's cursor and BlockMode are put back afterwards, which requires f to
// return normally.
void Spread::withBlock(int col, int row, int col2, int row2, const std::function<void()>& f)
{
    const int c = Col, r = Row, c2 = Col2, r2 = Row2;
    const bool b = BlockMode;
    Col = col;
    Row = row;
    Col2 = col2;
    Row2 = row2;
    BlockMode = true;
    f();
    Col = c;
    Row = r;
    Col2 = c2;
    Row2 = r2;
    BlockMode = b;
}

int Spread::CellType() const
{
    // Matches modifyAttr, which never writes a Type to header cells.
    if (headerIndex(Row))
        return ss::CellTypeStaticText;
    return readType().type;
}

void Spread::setCellType(int type)
{
    // Only the type number changes. The other settings, such as decimals or the combo list, stay
    // in the record and apply again if the type is set back.
    modifyType([type](CellTypeSettings& s) { s.type = type; });
}

int Spread::TypeHAlign() const { return int(readAttr(Attr::HAlign)); }
void Spread::setTypeHAlign(int align) { writeAttr(Attr::HAlign, std::uint32_t(align)); }
int Spread::TypeVAlign() const { return int(readAttr(Attr::VAlign)); }
void Spread::setTypeVAlign(int align) { writeAttr(Attr::VAlign, std::uint32_t(align)); }
bool Spread::Lock() const { return readAttr(Attr::Lock) != 0; }
void Spread::setLock(bool on) { writeAttr(Attr::Lock, on ? 1 : 0); }
QColor Spread::BackColor() const { return QColor::fromRgb(readAttr(Attr::BackColor)); }
void Spread::setBackColor(const QColor& c) { writeAttr(Attr::BackColor, rgbOf(c)); }
QColor Spread::ForeColor() const { return QColor::fromRgb(readAttr(Attr::ForeColor)); }
void Spread::setForeColor(const QColor& c) { writeAttr(Attr::ForeColor, rgbOf(c)); }

bool Spread::FontBold() const { return readFont().bold; }
void Spread::setFontBold(bool on) { modifyFont([on](FontSettings& f) { f.bold = on; }); }
bool Spread::FontItalic() const { return readFont().italic; }
void Spread::setFontItalic(bool on) { modifyFont([on](FontSettings& f) { f.italic = on; }); }

double Spread::FontSize() const
{
    const double size = readFont().pointSize;
    // A size of 0 or less counts as not set and reads as the size of the view's font.
    return size > 0 ? size : view_->font().pointSizeF();
}

void Spread::setFontSize(double points) { modifyFont([points](FontSettings& f) { f.pointSize = points; }); }

QString Spread::FontName() const
{
    const QString family = readFont().family;
    // An empty family counts as not set, so setFontName with an empty text brings back the family
    // of the view's font.
    return family.isEmpty() ? view_->font().family() : family;
}

void Spread::setFontName(const QString& family) { modifyFont([&family](FontSettings& f) { f.family = family; }); }

// ---- settings of the cell types ----

int Spread::TypeEditLen() const { return readType().editLen; }
// A negative length is stored as 0.
void Spread::setTypeEditLen(int len) { modifyType([len](CellTypeSettings& s) { s.editLen = std::max(0, len); }); }
int Spread::TypeEditCharCase() const { return readType().editCharCase; }
void Spread::setTypeEditCharCase(int charCase) { modifyType([charCase](CellTypeSettings& s) { s.editCharCase = charCase; }); }
int Spread::TypeEditCharSet() const { return readType().editCharSet; }
void Spread::setTypeEditCharSet(int charSet) { modifyType([charSet](CellTypeSettings& s) { s.editCharSet = charSet; }); }
bool Spread::TypeEditMultiLine() const { return readType().editMultiLine; }
void Spread::setTypeEditMultiLine(bool on) { modifyType([on](CellTypeSettings& s) { s.editMultiLine = on; }); }
bool Spread::TypeTextWordWrap() const { return readType().textWordWrap; }
void Spread::setTypeTextWordWrap(bool on) { modifyType([on](CellTypeSettings& s) { s.textWordWrap = on; }); }
int Spread::TypeFloatDecimalPlaces() const { return readType().decimals; }
void Spread::setTypeFloatDecimalPlaces(int places)
{
    // Places are held to 0 to 9: 12 is stored as 9 and -1 as 0.
    modifyType([places](CellTypeSettings& s) { s.decimals = std::clamp(places, 0, 9); });
}
double Spread::TypeFloatMin() const { return readType().min; }
void Spread::setTypeFloatMin(double v) { modifyType([v](CellTypeSettings& s) { s.min = v; }); }
double Spread::TypeFloatMax() const { return readType().max; }
void Spread::setTypeFloatMax(double v) { modifyType([v](CellTypeSettings& s) { s.max = v; }); }
bool Spread::TypeFloatSeparator() const { return readType().separator; }
void Spread::setTypeFloatSeparator(bool on) { modifyType([on](CellTypeSettings& s) { s.separator = on; }); }
bool Spread::TypeFloatMoney() const { return readType().money; }
void Spread::setTypeFloatMoney(bool on) { modifyType([on](CellTypeSettings& s) { s.money = on; }); }
int Spread::TypeFloatCurrencyChar() const { return readType().currencyChar.unicode(); }
void Spread::setTypeFloatCurrencyChar(int code)
{
    // The code is one UTF-16 unit, so the currency sign is a single character; 8364 gives the euro
    // sign.
    modifyType([code](CellTypeSettings& s) { s.currencyChar = QChar(code); });
}
int Spread::TypeFloatDecimalChar() const { return readType().decimalChar.unicode(); }
void Spread::setTypeFloatDecimalChar(int code) { modifyType([code](CellTypeSettings& s) { s.decimalChar = QChar(code); }); }
int Spread::TypeFloatSepChar() const { return readType().sepChar.unicode(); }
void Spread::setTypeFloatSepChar(int code) { modifyType([code](CellTypeSettings& s) { s.sepChar = QChar(code); }); }
QString Spread::TypeNumberDecimal() const { return QString(readType().decimalChar); }
// The text form of TypeFloatDecimalChar, sharing its field. Only the first character counts, and
// an empty text changes nothing.
void Spread::setTypeNumberDecimal(const QString& c)
{
    if (!c.isEmpty())
        setTypeFloatDecimalChar(c[0].unicode());
}
QString Spread::TypeNumberSeparator() const { return QString(readType().sepChar); }
// As with the decimal sign: the first character goes to the field behind TypeFloatSepChar, and an
// empty text is ignored.
void Spread::setTypeNumberSeparator(const QString& c)
{
    if (!c.isEmpty())
        setTypeFloatSepChar(c[0].unicode());
}

QString Spread::TypeComboBoxList() const
{
    QString list;
    // A tab follows each item, the last one too: A and B give "A\tB\t".
    for (const QString& item : readType().comboItems)
        list += item + QLatin1Char('\t');
    return list;
}

void Spread::setTypeComboBoxList(const QString& list)
{
    QStringList items = list.split(QLatin1Char('\t'));
    // Drops the empty piece that split leaves after a closing tab, so a list read from
    // TypeComboBoxList comes back unchanged. An empty text gives an empty list. Only one piece is
    // dropped: "A\t\t" keeps A and an empty item.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    modifyType([&items](CellTypeSettings& s) { s.comboItems = items; });
}

bool Spread::TypeComboBoxEditable() const { return readType().comboEditable; }
void Spread::setTypeComboBoxEditable(bool on) { modifyType([on](CellTypeSettings& s) { s.comboEditable = on; }); }
QString Spread::TypePicMask() const { return readType().picMask; }
void Spread::setTypePicMask(const QString& mask) { modifyType([&mask](CellTypeSettings& s) { s.picMask = mask; }); }
QString Spread::TypePicDefaultText() const { return readType().picDefaultText; }
void Spread::setTypePicDefaultText(const QString& text)
{
    modifyType([&text](CellTypeSettings& s) { s.picDefaultText = text; });
}
QString Spread::TypeButtonText() const { return readType().buttonText; }
void Spread::setTypeButtonText(const QString& text) { modifyType([&text](CellTypeSettings& s) { s.buttonText = text; }); }
int Spread::ButtonDrawMode() const { return readType().buttonDrawMode; }
void Spread::setButtonDrawMode(int mode) { modifyType([mode](CellTypeSettings& s) { s.buttonDrawMode = mode; }); }
QColor Spread::TypeButtonColor() const { return readType().buttonColor; }
// Kept as a QColor in the type settings, not packed to 32 bits as BackColor is.
void Spread::setTypeButtonColor(const QColor& face) { modifyType([&face](CellTypeSettings& s) { s.buttonColor = face; }); }
QString Spread::TypeCheckText() const { return readType().checkText; }
void Spread::setTypeCheckText(const QString& text) { modifyType([&text](CellTypeSettings& s) { s.checkText = text; }); }
bool Spread::TypeCheckCenter() const { return readType().checkCenter; }
void Spread::setTypeCheckCenter(bool on) { modifyType([on](CellTypeSettings& s) { s.checkCenter = on; }); }
int Spread::TypeCheckTextAlign() const { return readType().checkTextAlign; }
void Spread::setTypeCheckTextAlign(int align) { modifyType([align](CellTypeSettings& s) { s.checkTextAlign = align; }); }
bool Spread::TypeDateCentury() const { return readType().dateCentury; }
void Spread::setTypeDateCentury(bool on) { modifyType([on](CellTypeSettings& s) { s.dateCentury = on; }); }
int Spread::TypeDateSeparator() const { return readType().dateSeparator.unicode(); }
void Spread::setTypeDateSeparator(int code) { modifyType([code](CellTypeSettings& s) { s.dateSeparator = QChar(code); }); }
int Spread::TypeDateFormat() const { return readType().dateFormat; }
void Spread::setTypeDateFormat(int format) { modifyType([format](CellTypeSettings& s) { s.dateFormat = format; }); }
QString Spread::TypeDateMin() const { return readType().dateMin; }
void Spread::setTypeDateMin(const QString& mmddyyyy)
{
    // The bound is kept as the text given; it is not checked or converted here.
    modifyType([&mmddyyyy](CellTypeSettings& s) { s.dateMin = mmddyyyy; });
}
QString Spread::TypeDateMax() const { return readType().dateMax; }
void Spread::setTypeDateMax(const QString& mmddyyyy)
{
    modifyType([&mmddyyyy](CellTypeSettings& s) { s.dateMax = mmddyyyy; });
}
bool Spread::TypeSpin() const { return readType().spin; }
void Spread::setTypeSpin(bool on) { modifyType([on](CellTypeSettings& s) { s.spin = on; }); }

// ---- borders ----

void Spread::SetCellBorder(int col, int row, int col2, int row2, int edges, const QColor& color, int style)
{
    const controls::BorderEdge edge{style, color.rgb()};
    // Sets the chosen sides on the block that withBlock has put in place. Each cell's border is
    // copied first, so sides not in which keep their line.
    auto apply = [this, &edge](int which) {
        modifyAttr(Attr::Border, [this, &edge, which](std::uint32_t id) {
            controls::BorderSettings b = model_->borderSettings(id);
            if (which & ss::BorderLeft)
                b.left = edge;
            if (which & ss::BorderRight)
                b.right = edge;
            if (which & ss::BorderTop)
                b.top = edge;
            if (which & ss::BorderBottom)
                b.bottom = edge;
            return model_->internBorder(b);
        });
    };
    // The plain edges go to each cell of the block, so a left edge is drawn in every column of it.
    // The outline bit is taken out here and handled below.
    withBlock(col, row, col2, row2, [&] { apply(edges & ~ss::BorderOutline); });
    if (edges & ss::BorderOutline) {
        // -1 as the end means up to the last column or row; the right and bottom strips need the
        // real number.
        const int lastCol = col2 == -1 ? MaxCols() : col2, lastRow = row2 == -1 ? MaxRows() : row2;
        // The outline is made of strips one cell wide. For columns 2 to 4 and rows 3 to 6, the
        // left line goes on column 2, the right on column 4, the top on row 3 and the bottom on
        // row 6.
        withBlock(col, row, col, row2, [&] { apply(ss::BorderLeft); });
        withBlock(lastCol, row, lastCol, row2, [&] { apply(ss::BorderRight); });
        // Row -1 stands for whole columns. A top strip at row -1 would then cover all rows and
        // draw a line in each cell, so top and bottom are left out.
        if (row != -1) {
            withBlock(col, row, col2, row, [&] { apply(ss::BorderTop); });
            withBlock(col, lastRow, col2, lastRow, [&] { apply(ss::BorderBottom); });
        }
    }
}
