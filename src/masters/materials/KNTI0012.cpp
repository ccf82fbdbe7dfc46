/*
 * Keeps the yarn, box and fabric prices of one date in three grids, each with its own table. A
 * query reads all three tables before it touches a grid, then notes the date and an image of the
 * stored prices. A save checks the input, works out the box prices from the KG price and the
 * weights, and in one transaction compares those images and writes the grids row by row.
 * Afterwards the date is read again, which renews grids and images. The grid index 0, 1 or 2 ties
 * together tab, table, class group, columns and image.
 */
#include "masters/materials/KNTI0012.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/tab_control.h"
#include "controls/twips.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "masters/materials/price_rules.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

constexpr int kYarn = 0;
constexpr int kBox = 1;
// Every typed price and box weight of the three grids goes to a DECIMAL(..,2) column.
constexpr int kPriceScale = 2;
// These three arrays are read with the same index as SS, mGridColumns and mPricesRead, so their
// entries have to stay in one order.
const char* const kTables[] = {"MK_YARN_PRICE", "MK_BOX_PRICE", "MK_FAB_PRICE"};
const char* const kMaterialGroupCodes[] = {"40", "41", "42"};
const char* const kTabs[] = {"1. 원사", "2. BOX", "3. 원단"};
const QString kFailed = QStringLiteral("저장중 에러가발생하였습니다.     ");
const QString kInputTitle = QStringLiteral("자료에러");
constexpr int kHeaderHeight = 600;

} // namespace

KNTI0012::KNTI0012() : MasterScreen(QStringLiteral("KNTI0012"), QStringLiteral("LOSS_PRICE"))
{
    setCaption(QStringLiteral("LOSS 단가 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    DATSTD_DATE = new dDate(xPanel1);
    DATSTD_DATE->setObjectName(QStringLiteral("DATSTD_DATE"));
    auto* header = new QGridLayout(xPanel1);
    header->setContentsMargins(6, 6, 6, 6);
    controls::sbFormRow(header, 0, 0, QStringLiteral("기준일자"), DATSTD_DATE)->setObjectName(QStringLiteral("lTitle13"));
    header->setColumnStretch(2, 1);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    SSTab1 = new SSTab(xPanel2);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setTabs(3);
    // Made without a parent because its row does not exist yet; the box tab adopts it in the loop,
    // and Qt then deletes it along with that row.
    FLTBOX_PRICE = controls::fnNumberBox(nullptr, QStringLiteral("FLTBOX_PRICE"), 10);
    for (int i = 0; i < 3; ++i) {
        SSTab1->setTabCaption(i, QString::fromUtf8(kTabs[i]));
        auto* layout = new QVBoxLayout(SSTab1->page(i));
        layout->setContentsMargins(4, 4, 4, 4);
        if (i == kBox) {
            auto* row = new QWidget(SSTab1->page(i));
            auto* form = new QGridLayout(row);
            form->setContentsMargins(0, 0, 0, 0);
            FLTBOX_PRICE->setParent(row);
            controls::sbFormRow(form, 0, 0, QStringLiteral("KG당 단가"), FLTBOX_PRICE)
                ->setObjectName(QStringLiteral("SSPanel13"));
            auto* unit = new lTitle(row);
            unit->setCaption(QStringLiteral("VND"));
            form->addWidget(unit, 0, 2);
            form->setColumnStretch(3, 1);
            layout->addWidget(row);
        }
        SS[std::size_t(i)] = new fpSpread(SSTab1->page(i));
        SS[std::size_t(i)]->setObjectName(QStringLiteral("SS%1").arg(i));
        layout->addWidget(SS[std::size_t(i)], 1);
        // The index is captured by value, so each grid goes on reporting its own number after the
        // loop has ended.
        SS[std::size_t(i)]->Change = [this, i](int Col, int Row) { fnTrapped([&] { SS_Change(i, Col, Row); }); };
        SS[std::size_t(i)]->KeyPress = [this, i](int& KeyAscii) { fnTrapped([&] { SS_KeyPress(i, KeyAscii); }); };
    }
    watchInput(FLTBOX_PRICE); // not bound, but typed into
    // the prices typed in the grids, which keep no row letters
    for (fpSpread* grid : SS) watchInput(grid);
    // The box prices follow the KG price as it is typed. A changed weight is worked in at the next
    // key here or at the save.
    FLTBOX_PRICE->KeyUp = [this](int&, int) { fnTrapped([&] { CHK_BOX_PRICE(); }); };

    // Delete is not offered: single prices are removed through the save, where fnWriteGrid may
    // choose RowWrite::Delete.
    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_EXIT};
    // The reset reads the rights again for the toolbar it leaves (a refusal keeps the screen open).
    P.resetChecksRights = true;
    setDateMessage(QStringLiteral("기준일자가 입력되지 않거나 잘못 입력되었습니다."), QStringLiteral("기준일자 누락"));
}

void KNTI0012::sbForm_FieldInit()
{
    // The date is the one bound field. The grids are read by fnDataSSQuery and written by
    // fnWriteGrid.
    sbForm_AddField(mFields, DATSTD_DATE, QStringLiteral("STD_DATE"), FLD_KEY, miFieldCnt);
}

void KNTI0012::sbSS_ColumnInit()
{
    const QString list = QStringLiteral("M");
    const QString number = QStringLiteral("F");
    for (int i = 0; i < 3; ++i) {
        fpSpread& grid = *SS[std::size_t(i)];
        std::vector<GridColumnInfo>& cols = mGridColumns[std::size_t(i)];
        int n = 0;
        grid.setMaxCols(0);
        // The column numbers are used as plain figures further down: 1 code, 2 name, 3 unit price
        // and, in the box grid, 4 KG price and 5 weight. They also follow the order of the SELECT
        // in fnDataSSQuery.
        sbSS_AddColumn(cols, grid, "SALE_CODE", "SALE_CODE", list, {}, 5, 3, 0, 0, n);
        sbSS_AddColumn(cols, grid, "B.CLASS_NAME", "단위", list, {}, 15, 28, 0, 0, n);
        sbSS_AddColumn(cols, grid, "UNIT_PRICE", "단가", number, {}, 15, 8, 0, 0, n);
        if (i == kBox) {
            sbSS_AddColumn(cols, grid, "STD_PRICE", "KG단가", number, {}, 15, 8, 0, 0, n);
            sbSS_AddColumn(cols, grid, "BOX_KG", "박스중량", number, {}, 15, 8, 2, 0, n);
            // In the box grid both prices are worked out by CHK_BOX_PRICE, so the user sees the
            // kind and its weight alone.
            sbSSColHidden(grid, 3);
            sbSSColHidden(grid, 4);
        }
        grid.setMaxCols(n);
        grid.setMaxRows(1);
        sbSSColHidden(grid, 1);
        QString codes = QStringLiteral("SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '%1' ORDER BY CLASS_CODE")
                            .arg(QLatin1String(kMaterialGroupCodes[i]));
        QString names;
        // SS_Change carries a position from one list to the other, so codes and names have to
        // stand in the same order.
        sbSSComboList2(grid, 1, codes, names, mDb);
    }
}

void KNTI0012::sbForm_Default()
{
    for (fpSpread* grid : SS) {
        // Going through 0 drops the rows with their contents; the 1 then gives a blank row to type
        // in.
        grid->setMaxRows(0);
        grid->setMaxRows(1);
        sbSSClear(*grid, 1, 1);
        grid->markEditsSaved();
    }
    msMode = gsModeInsert;
}

void KNTI0012::sbClearView()
{
    sbForm_Clear(mFields);
    sbForm_Default();
}

void KNTI0012::sbSetDefaults()
{
    // The date comes from the database, so workstations with differing clocks start from the same
    // day.
    DATSTD_DATE->setText(data::fnDatabaseTodayText());
    DATSTD_DATE->setEnabled(true);
    sbForm_MarkClean();
}

void KNTI0012::sbFirstAction()
{
    // Coming back to the screen starts afresh, but never over what the user typed.
    if (!fnHasUnsavedInput()) Data_Insert();
}

// The date stays open after a query. Another date can be asked for at once, or the rows shown can
// be saved under it, as fnWriteGrid takes whatever date the box holds.
void KNTI0012::sbAfterQuery() { DATSTD_DATE->setEnabled(true); }

bool KNTI0012::fnDataQuery(const QString& kind)
{
    return fnDataQueryWithGrid(kind);
}

std::vector<data::ImageQuery> KNTI0012::fnPricesImage(int index, const QString& date)
{
    // The image holds the code and the stored figures without the class name, so renaming a class
    // does not count as a changed price. The fixed order by code lets equal rows give equal images
    // at the query and at the save.
    const QString prices = index == kBox ? QStringLiteral("UNIT_PRICE, STD_PRICE, BOX_KG") : QStringLiteral("UNIT_PRICE");
    return {{QStringLiteral("SELECT SALE_CODE, ") + prices + QStringLiteral(" FROM ") + QLatin1String(kTables[index])
                 + QStringLiteral(" WHERE STD_DATE = ? ORDER BY SALE_CODE"),
             {date.toStdString()}}};
}

bool KNTI0012::fnDataSSQuery()
{
    data::WaitCursor wait;
    const QString date = fnSqlStr(DATSTD_DATE->Text().trimmed());
    // The three reads come first, each kept on a session of its own: one that cannot be read
    // leaves every grid as it was, all of the date read before, never some of the new date beside
    // an emptied one (a save would write them as one set).
    std::array<db::DbSession, 3> reads;
    for (int i = 0; i < 3; ++i) {
        const QString table = QLatin1String(kTables[i]);
        const QString prices = i == kBox ? QStringLiteral("A.UNIT_PRICE, A.STD_PRICE, A.BOX_KG") : QStringLiteral("A.UNIT_PRICE");
        // The conditions on B stand in the WHERE, so a price is listed when its code is found in
        // the class group of that material.
        const QString sql = QStringLiteral("SELECT A.SALE_CODE, B.CLASS_NAME, ") + prices + QStringLiteral(" FROM ") + table
            + QStringLiteral(" A LEFT OUTER JOIN TCF011 B ON B.CLASS_CODE = A.SALE_CODE WHERE A.STD_DATE = ") + date
            + QStringLiteral(" AND B.UPMUGU_CODE = '30' AND B.BULRU_CODE = '") + QLatin1String(kMaterialGroupCodes[i])
            + QStringLiteral("' ORDER BY A.SALE_CODE");
        reads[std::size_t(i)].SetConnection(mDb->connection());
        if (!reads[std::size_t(i)].OpenResult(sql, 1, 3)) {
            // The failed session is local to this method, so its error is handed to mDb before it
            // goes away.
            mDb->KeepFailureOf(reads[std::size_t(i)]);
            sbQueryFailed();
            return false;
        }
    }
    // Set once all three reads have worked, so the noted date belongs to the prices on the screen;
    // Data_Save compares images only while the date box still shows it.
    mPricesDate = DATSTD_DATE->Text().trimmed();
    for (int i = 0; i < 3; ++i) {
        // Emptied first, so an image that cannot be read does not leave the one of an earlier date
        // behind.
        mPricesRead[std::size_t(i)].clear();
        if (const std::optional<QString> image = data::fnReadImage(*mDb, fnPricesImage(i, mPricesDate)))
            mPricesRead[std::size_t(i)].take(*image);
    }
    for (int i = 0; i < 3; ++i) {
        fpSpread& grid = *SS[std::size_t(i)];
        db::DbSession& read = reads[std::size_t(i)];
        grid.setMaxRows(0);
        grid.setMaxRows(1);
        // With no prices for the date the grid keeps its one blank row for typing.
        if (!read.EOF()) {
            // Field 3 is STD_PRICE of the first row. CHK_BOX_PRICE gives the same KG price to the
            // rows it prices, so one row is enough to show it.
            if (i == kBox) FLTBOX_PRICE->setValue(read.GData(3).toDouble());
            sbSS_FillFromResult(read, grid, mGridColumns[std::size_t(i)]);
        }
        read.MClose();
        grid.markEditsSaved();
    }
    sbForm_MarkClean();
    msMode = gsModeQuery;
    return true;
}

bool KNTI0012::CHK_BOX_PRICE()
{
    const double kgPrice = FLTBOX_PRICE->Value();
    // Without a KG price the box prices stay as they are instead of turning into 0.
    if (kgPrice <= 0) return false;
    fpSpread& grid = *SS[kBox];
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // A row naming no box kind (a blank row Enter added) is passed over, not the end of the
        // grid: the kinds below it would keep the prices they were read with, or none.
        if (grid.GetText(1, r).trimmed().isEmpty()) continue;
        // A row with a kind but no weight ends the run, and the rows below it are not priced. At a
        // save this does not arise, as fnInputValid has refused such a row before.
        if (grid.GetText(5, r).trimmed().isEmpty()) return false;
        const double kg = masters::fnNonNegative(grid.GetText(5, r), kPriceScale).value_or(0);
        // The 'f' format with no decimals writes whole figures: 1250.4 becomes 1250, and 1250000
        // stays in digits, where the default format would give 1.25e+06.
        grid.SetText(3, r, QString::number(masters::fnBoxUnitPrice(kgPrice, kg), 'f', 0));
        grid.SetText(4, r, QString::number(kgPrice, 'f', 0));
    }
    return true;
}

void KNTI0012::SS_Change(int index, int Col, int Row)
{
    if (Col != 1 && Col != 2) return;
    fpSpread& grid = *SS[std::size_t(index)];
    // Row and Col name the cell the next calls work on, and BlockMode is off so that they mean a
    // single cell. The position is read from the changed cell before Col moves on to its partner.
    grid.BlockMode = false;
    grid.Row = Row;
    grid.Col = Col;
    const int position = grid.TypeComboBoxCurSel();
    grid.Col = Col == 1 ? 2 : 1;
    grid.setTypeComboBoxCurSel(position);
}

void KNTI0012::SS_KeyPress(int index, int& KeyAscii)
{
    fpSpread& grid = *SS[std::size_t(index)];
    // Enter (13) in the last cell of the last row adds a blank row. Left unused it does no harm,
    // since the checks, the pricing and the writing pass over rows without a code.
    if (KeyAscii == 13 && grid.ActiveCol() == grid.MaxCols() && grid.ActiveRow() == grid.MaxRows())
        grid.setMaxRows(grid.MaxRows() + 1);
}

bool KNTI0012::fnInputValid()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (!DATSTD_DATE->IsDate()) {
        sbShowDateMessage();
        return false;
    }
    // Brings the cell at fault into view before the message, and returns false so that a caller
    // can hand the result straight back.
    auto refuse = [&](int index, int col, int row, const QString& text) {
        SSTab1->setTab(index);
        SS[std::size_t(index)]->SetActiveCell(col, row);
        dialogs.msgBox(text + fnWorkText({" (%1, %2라인)", " (%1, dòng %2)"}).arg(QString::fromUtf8(kTabs[index])).arg(row),
                       platform::MB_EXCLAMATION, kInputTitle);
        return false;
    };
    bool boxRows = false;
    for (int i = 0; i < 3; ++i) {
        fpSpread& grid = *SS[std::size_t(i)];
        // The typed column alone is checked: the weight in the box grid, the unit price in the
        // others. Columns 3 and 4 of the box grid are worked out later, by CHK_BOX_PRICE.
        const std::vector<int> cols = i == kBox ? std::vector<int>{5} : std::vector<int>{3};
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            if (grid.GetText(1, r).trimmed().isEmpty()) continue;
            for (int c : cols)
                if (!masters::fnNonNegative(grid.GetText(c, r), kPriceScale))
                    return refuse(i, c, r, fnWorkText({"%1은(는) 0 이상의 숫자로 입력하십시오.", "Hãy nhập %1 là số từ 0 trở lên."}).arg(grid.GetText(c, 0).trimmed()));
            // An empty weight is refused rather than read as 0, because a 0 is the user's way to
            // remove that price.
            if (i == kBox && grid.GetText(5, r).trimmed().isEmpty())
                return refuse(i, 5, r, fnWorkText({"박스중량을 입력하십시오. 0이면 그 단가를 지웁니다.", "Hãy nhập trọng lượng thùng. Nếu là 0 thì đơn giá đó sẽ bị xóa."}));
            if (i == kBox) boxRows = true;
        }
    }
    // The KG price is required once a box row names a kind; with none, yarn and fabric prices can
    // be saved without it.
    if (boxRows && FLTBOX_PRICE->Value() <= 0) {
        SSTab1->setTab(kBox);
        FLTBOX_PRICE->setFocus();
        dialogs.msgBox(fnWorkText({"KG당 단가를 입력하십시오. 0이면 BOX 단가를 저장할 수 없습니다.", "Hãy nhập đơn giá mỗi KG. Nếu là 0 thì không lưu được đơn giá BOX."}),
                       platform::MB_EXCLAMATION, kInputTitle);
        return false;
    }
    return true;
}

// Returns true when the save must stop, the sense fnSaveInTrans expects. counts adds up the rows
// inserted, updated and deleted, in that order.
bool KNTI0012::fnWriteGrid(int index, int counts[3])
{
    fpSpread& grid = *SS[std::size_t(index)];
    const QString table = QLatin1String(kTables[index]);
    const QString date = fnSqlStr(DATSTD_DATE->Text().trimmed());
    const QString user = fnSqlStr(gsUserCode.trimmed());
    platform::Dialogs& dialogs = platform::Dialogs::current();
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const QString code = grid.GetText(1, r).trimmed();
        if (code.isEmpty()) continue;
        const QString key = QStringLiteral(" WHERE STD_DATE = ") + date + QStringLiteral(" AND SALE_CODE = ") + fnSqlStr(code);
        // Asked for each row at the moment of writing, so that a price stored since the query is
        // met with an update instead of a second insert.
        if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM ") + table + key, 1, 3)) {
            dialogs.msgBox(kFailed + QStringLiteral("\n") + mDb->ErrorText(), platform::MB_EXCLAMATION, gsMsg(31));
            return true;
        }
        const bool stored = mDb->GData(0).toInt() > 0;
        mDb->MClose();
        const double price = masters::fnNonNegative(grid.GetText(3, r), kPriceScale).value_or(0);
        // Columns 4 and 5 belong to the box grid; for yarn and fabric neither value is used.
        const double kgPrice = masters::fnNonNegative(grid.GetText(4, r), kPriceScale).value_or(0);
        const double kg = masters::fnNonNegative(grid.GetText(5, r), kPriceScale).value_or(0);
        const masters::RowWrite write =
            index == kBox ? masters::fnBoxRowWrite(stored, price, kg) : masters::fnPriceRowWrite(stored, price);
        // Up to 15 significant digits, so 1234567.89 reaches the SQL whole, where the default six
        // would make it 1.23457e+06.
        const QString n = [](double v) { return QString::number(v, 'g', 15); }(price);
        QString sql;
        int kind = 0;
        switch (write) {
        // Goes on with the next row of the grid: nothing is executed and nothing counted.
        case masters::RowWrite::None: continue;
        case masters::RowWrite::Insert:
            // All values go into one arg call, which fills the places in a single pass; a code
            // containing "%1" is then not taken for a place of its own.
            sql = index == kBox
                ? QStringLiteral("INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE, UNIT_PRICE, BOX_KG, INS_DATE, "
                                 "INS_SCODE) VALUES (%1, %2, %3, %4, %5, GETDATE(), %6)")
                      .arg(date, fnSqlStr(code), QString::number(kgPrice, 'g', 15), n, QString::number(kg, 'g', 15), user)
                : QStringLiteral("INSERT INTO %1 (STD_DATE, SALE_CODE, UNIT_PRICE, INS_DATE, INS_SCODE) "
                                 "VALUES (%2, %3, %4, GETDATE(), %5)")
                      .arg(table, date, fnSqlStr(code), n, user);
            kind = 0;
            break;
        case masters::RowWrite::Update:
            // The key is added after arg has run, so its text is not searched for places. INS_DATE
            // and INS_SCODE keep their first values.
            sql = (index == kBox
                       ? QStringLiteral("UPDATE MK_BOX_PRICE SET STD_PRICE = %1, UNIT_PRICE = %2, BOX_KG = %3, "
                                        "UP_DATE = GETDATE(), UP_SCODE = %4")
                             .arg(QString::number(kgPrice, 'g', 15), n, QString::number(kg, 'g', 15), user)
                       : QStringLiteral("UPDATE %1 SET UNIT_PRICE = %2, UP_DATE = GETDATE(), UP_SCODE = %3")
                             .arg(table, n, user))
                + key;
            kind = 1;
            break;
        case masters::RowWrite::Delete:
            sql = QStringLiteral("DELETE FROM ") + table + key;
            kind = 2;
            break;
        }
        if (!mDb->ExecuteSql(sql)) {
            dialogs.msgBox(kFailed + QStringLiteral("\n") + mDb->ErrorText(), platform::MB_EXCLAMATION, gsMsg(31));
            return true;
        }
        ++counts[kind];
    }
    return false;
}

void KNTI0012::Data_Save()
{
    if (!fnInputValid()) return;
    // Prices the rows once more, as weights or kinds may have changed since the last key in the KG
    // price box. It must come before fnWriteGrid reads columns 3 and 4.
    CHK_BOX_PRICE();
    int counts[3] = {0, 0, 0};
    {
        // The inner block ends the wait cursor before the result message opens.
        data::WaitCursor wait;
        if (!fnSaveInTrans(*mDb, [&] {
                // Prices another workstation saved for the date since the grids read them are not
                // written over.
                for (int i = 0; mPricesDate == DATSTD_DATE->Text().trimmed() && i < 3; ++i) {
                    // Runs inside the transaction and for all three tables before the first write.
                    // Anything but Same stops the save: Changed has its own text, and a check that
                    // failed shows the database's error.
                    const data::ImageCheck check =
                        data::fnCheckImage(*mDb, fnPricesImage(i, mPricesDate), mPricesRead[std::size_t(i)]);
                    if (check == data::ImageCheck::Same) continue;
                    platform::Dialogs::current().msgBox(
                        check == data::ImageCheck::Changed ? data::fnChangedElsewhereText()
                                                           : kFailed + QStringLiteral("\n") + mDb->ErrorText(),
                        platform::MB_EXCLAMATION, gsMsg(31));
                    return true;
                }
                // The three grids are saved together: an error in the fabric grid also takes back
                // the yarn and box rows written just before.
                for (int i = 0; i < 3; ++i)
                    if (fnWriteGrid(i, counts)) return true;
                return false;
            }))
            return;
    }
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // No row led to a write, so the input is not marked as saved and the grids are not read again.
    if (counts[0] + counts[1] + counts[2] == 0) {
        dialogs.msgBox(QStringLiteral("저장할 내용이 없습니다.     "), platform::MB_INFORMATION, gsMsg(30));
        return;
    }
    QStringList lines{QStringLiteral("저장하였습니다.     "), QString(30, QLatin1Char('-')) + QStringLiteral("     ")};
    const char* labels[] = {"[저장] .......... ", "[수정] .......... ", "[삭제] .......... "};
    // Counts of 2, 0 and 1 give a line for two inserted and one for one deleted, and none for
    // updates.
    for (int i = 0; i < 3; ++i)
        if (counts[i] > 0) lines << QString::fromUtf8(labels[i]) + QString::number(counts[i]) + QStringLiteral(" 건");
    sbMarkSaved();
    dialogs.msgBox(lines.join(QStringLiteral("\r\n")), platform::MB_INFORMATION, gsMsg(30));
    // Also renews the images; without this the next save for the same date would find its own
    // prices changed and refuse them.
    fnDataSSQuery();
}

void KNTI0012::resizeEvent(QResizeEvent* event)
{
    MasterScreen::resizeEvent(event);
    fnTrapped([this] {
        const int w = controls::fnInnerWidth(this) - 90;
        const int h = controls::fnInnerHeight(this);
        controls::setTwips(xPanel1, 45, 45, w, kHeaderHeight);
        // The tabs start at 45 + 600 + 45 = 690 twips. With an inner height of 9000 the panel gets
        // 8265, and SSTab1 inside it 8175, which leaves 45 above and below.
        const int top = 45 + kHeaderHeight + 45;
        controls::setTwips(xPanel2, 45, top, w, h - top - 45);
        controls::setTwips(SSTab1, 45, 45, w - 90, h - top - 135);
    });
}
