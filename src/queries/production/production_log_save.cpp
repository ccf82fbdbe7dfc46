// The production requirement log's one write: the combinations' loop-length standard, loop
// lengths and tensions, and the worksheets' memo to the floor, as corrected in the grid.
#include <map>
#include <optional>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/grid/grid.h"
#include "controls/typed_number.h"
#include "data/binding/statement_parts.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "orders/combo_settings.h"
#include "orders/round_memo.h"
#include "platform/dialogs.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/production_log_fill.h"

namespace {

constexpr int kCustomer = queries::kLogCustomer, kNameNo = queries::kLogNameNo, kSettings = 15, kOld = queries::kLogOldFirst,
              kMemoRead = 45, kPo = 46, kSerl = 47;
constexpr int kNumbers = 12;

// A number cell as the query left it, an empty one 0; nothing when it holds no number.
std::optional<double> readNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A number cell as corrected: what the query left there stands as it was read; anything typed
// is read strictly for the column's two decimals (an empty cell 0), never rounded to fit.
std::optional<double> editedNumber(const QString& text, const QString& read)
{
    if (text == read) return readNumber(text);
    const QString t = text.trimmed();
    return t.isEmpty() ? std::optional<double>(0.0) : fnStrictNumber(t, orders::kComboSettingScale);
}

void refuse(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, title);
}

void saveFailed()
{
    refuse(QStringLiteral("저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     "), gsMsgSaveFailTitle());
}

// One statement of the save in grid order: a worksheet's memo or a combination's settings.
struct SaveStep {
    bool memo;
    std::size_t index;
    int row; // its run's first row
};

} // namespace

void KNTQ0107_2::sbReadRoundMemos(const std::vector<QStringList>& records)
{
    // Read at once after the log, on its session: a round saved by another workstation after
    // this moment refuses the save. The round the log shows keeps the memo it showed, even should
    // it have changed in between; the log shows a worksheet's memo as its last row has it.
    constexpr int kMemoField = 29, kPoField = 31, kSerlField = 32, kMemoStepField = 33;
    roundsRead_.clear();
    std::vector<orders::MemoWorksheet> worksheets;
    std::map<orders::MemoWorksheet, std::pair<QString, QString>> shown; // memo step, memo
    for (const QStringList& f : records) {
        const orders::MemoWorksheet k{f.value(0).trimmed(), f.value(kPoField).trimmed(), f.value(kSerlField).trimmed().toInt()};
        if (k.po.isEmpty()) continue;
        if (!shown.count(k)) worksheets.push_back(k);
        shown[k] = {f.value(kMemoStepField).trimmed(), f.value(kMemoField).trimmed()};
    }
    const std::optional<orders::RoundMemosRead> read = orders::fnReadRoundMemos(*session(), worksheets);
    if (!read) return; // each worksheet's rounds must then all still hold the memo shown
    roundsRead_ = *read;
    for (auto& [k, rounds] : roundsRead_) {
        bool ok = false;
        const int step = shown[k].first.toInt(&ok);
        if (!ok) continue;
        for (auto& [s, memo] : rounds)
            if (s == step) memo = shown[k].second;
    }
}

void KNTQ0107_2::Data_Save()
{
    fpSpread& ss = *SSNav.SS;
    const auto cell = [&ss](int col, int row) { return ss.GetText(col, row).trimmed(); };
    // Nothing queried, nothing to save.
    if (ss.MaxRows() < 1) return;
    for (int col : {kCustomer, queries::kLogStyle, queries::kLogFabric, kNameNo})
        if (cell(col, 1).isEmpty()) return;

    // A worksheet's memo and a combination's settings are edited in the first row of their run
    // (the cells span it); the later knitters' blocks of a combination repeat them, locked.
    // Subtotal rows carry no PO_NO: they only end a run.
    std::vector<orders::RoundMemo> memos;
    std::vector<orders::ComboSettingsRun> combos;
    std::vector<SaveStep> steps;
    QString style, customer, serl, nameNo;
    for (int r = 1; r <= ss.MaxRows(); ++r) {
        const QString rowStyle = cell(queries::kLogStyle, r), rowCustomer = cell(kCustomer, r), rowSerl = cell(kSerl, r),
                      rowName = cell(kNameNo, r), po = cell(kPo, r);
        const bool newWorksheet = rowStyle != style || rowCustomer != customer || rowSerl != serl;
        const bool newCombo = newWorksheet || rowName != nameNo;
        style = rowStyle;
        customer = rowCustomer;
        serl = rowSerl;
        nameNo = rowName;
        if (po.isEmpty() || !newCombo) continue;
        bool serlOk = false, nameOk = false;
        const int ws = rowSerl.toInt(&serlOk), name = rowName.toInt(&nameOk);
        const QString where = QStringLiteral(" (STYLE NO: ") + rowStyle + QStringLiteral(")");
        if (!serlOk || !nameOk) {
            refuse(QStringLiteral("WS_SERL / NAME_NO: ") + rowSerl + QStringLiteral(" / ") + rowName + where, QStringLiteral("자료에러"));
            return;
        }
        if (newWorksheet) {
            const auto read = roundsRead_.find({rowCustomer, po, ws});
            memos.push_back({rowCustomer, po, ws, std::nullopt, rowStyle, ss.GetText(queries::kLogMemo, r), ss.GetText(kMemoRead, r),
                             read == roundsRead_.end() ? std::vector<std::pair<int, QString>>{} : read->second});
            steps.push_back({true, memos.size() - 1, r});
        }
        orders::ComboSettingsRun c{rowCustomer, po, ws, name, rowStyle, {}, {}};
        c.edited.llStd = ss.GetText(kSettings, r);
        c.read.llStd = ss.GetText(kOld, r);
        for (int n = 0; n < kNumbers; ++n) {
            // What the save reads of the grid: a cell as stored (a number at its full value, not as shown).
            const QString editedText = ss.GetValue(kSettings + 1 + n, r), readText = ss.GetValue(kOld + 1 + n, r);
            const std::optional<double> edited = editedNumber(editedText, readText), read = readNumber(readText);
            if (!edited || !read) {
                refuse(!edited ? orders::fnComboSettingRefusal(std::size_t(n), editedText.trimmed(), where)
                               : ss.GetText(kSettings + 1 + n, 0) + QStringLiteral(": ") + readText + where,
                       QStringLiteral("자료에러"));
                return;
            }
            c.edited.numbers[std::size_t(n)] = *edited;
            c.read.numbers[std::size_t(n)] = *read;
        }
        combos.push_back(std::move(c));
        steps.push_back({false, combos.size() - 1, r});
    }
    db::DbSession& db = *session();
    for (const QString& tooLong : {orders::fnRoundMemoSizeRefusal(db, memos), orders::fnComboSettingsSizeRefusal(db, combos)})
        if (!tooLong.isEmpty()) {
            refuse(tooLong, QStringLiteral("자료에러"));
            return;
        }
    // Only Yes saves: the box closed without a button is no Yes.
    if (fnProgressBox(0, 3, 2, QStringLiteral("저장 확인"), gsMsgSaveAsk(), 0, 1, 0) != 3) return;

    // One transaction; its outcome is told once it has ended.
    using enum orders::WriteOutcome;
    orders::WriteOutcome outcome = Failed;
    QString where;
    int saved = 0;
    if (db.BeginTrans()) {
        try {
            outcome = Saved;
            for (const SaveStep& st : steps) {
                if (st.memo) {
                    const orders::RoundMemoWrite w = orders::fnWriteRoundMemo(db, memos[st.index]);
                    outcome = w.outcome;
                    saved += w.saved;
                } else {
                    const orders::ComboSettingsWrite w = orders::fnWriteComboSettings(db, combos[st.index]);
                    outcome = w.outcome;
                    saved += w.saved;
                }
                if (outcome != Saved) {
                    where = QStringLiteral(" (STYLE NO: ") + cell(queries::kLogStyle, st.row) + QStringLiteral(")");
                    break;
                }
            }
            if (outcome == Saved && !db.CommitTrans()) outcome = Failed;
        } catch (...) {
            outcome = Failed;
        }
        if (outcome != Saved) db.RollbackTrans();
    }
    switch (outcome) {
    case Saved:
        break;
    case Changed:
        data::sbRefuseChangedRow(where);
        return;
    case Missing:
        refuse(fnLangText(TextPair{"삭제된 자료입니다. 다시 조회하십시오.", "Du lieu da bi xoa. Vui long tim lai."}, gsWorkGubn) + where,
               gsMsgSaveFailTitle());
        return;
    case Failed:
        saveFailed();
        return;
    }

    // What was saved is now what the grid read: a second save finds nothing to write, and
    // nothing is left unsaved.
    for (const SaveStep& st : steps) {
        const int first = st.row;
        const QString runStyle = cell(queries::kLogStyle, first), runCustomer = cell(kCustomer, first), runSerl = cell(kSerl, first),
                      runName = cell(kNameNo, first);
        for (int r = first; r <= ss.MaxRows(); ++r) {
            if (cell(queries::kLogStyle, r) != runStyle || cell(kCustomer, r) != runCustomer || cell(kSerl, r) != runSerl) break;
            if (st.memo) {
                const QString memo = memos[st.index].memo.trimmed();
                // the rounds now all hold what was written (an unchanged memo wrote nothing)
                if (r == first && memos[st.index].changed())
                    if (const auto read = roundsRead_.find({runCustomer, memos[st.index].po, memos[st.index].wsSerl});
                        read != roundsRead_.end())
                        for (auto& round : read->second) round.second = memo;
                ss.SetText(queries::kLogMemo, r, memo);
                ss.SetText(kMemoRead, r, memo);
                continue;
            }
            if (cell(kNameNo, r) != runName) break;
            const orders::ComboSettingsRun& c = combos[st.index];
            ss.SetText(kSettings, r, c.edited.llStd);
            ss.SetText(kOld, r, c.edited.llStd);
            for (int n = 0; n < kNumbers; ++n) {
                const QString v = QString::number(c.edited.numbers[std::size_t(n)], 'f', 2);
                ss.SetText(kSettings + 1 + n, r, v);
                ss.SetText(kOld + 1 + n, r, v);
            }
        }
    }
    sbMarkSaved();
    fnProgressBox(0, 1, 1, QStringLiteral("저장 확인"),
                  saved == 0 ? QStringLiteral("저장할 자료가 없습니다.     ")
                             : QString::number(saved) + QStringLiteral("건의 자료를 저장하였습니다.     "),
                  0, 1, 0);
}

void KNTQ0107_2::sbLockLaterKnitters()
{
    // A combination knitted by two knitters shows a block per knitter; its settings are one, edited
    // in the first block: the later blocks show them and take no typing.
    fpSpread& ss = *SSNav.SS;
    const auto cell = [&ss](int col, int row) { return ss.GetText(col, row).trimmed(); };
    int first = 0;
    for (int r = 1; r <= ss.MaxRows(); ++r) {
        if (cell(kPo, r).isEmpty()) {
            first = 0;
            continue;
        }
        const bool same = first > 0 && cell(kCustomer, r) == cell(kCustomer, first) && cell(kPo, r) == cell(kPo, first)
            && cell(kSerl, r) == cell(kSerl, first) && cell(kNameNo, r) == cell(kNameNo, first);
        if (!same) {
            first = r;
            continue;
        }
        if (cell(31, r) == cell(31, first)) continue;
        ss.Col = kSettings;
        ss.Row = r;
        ss.Col2 = kSettings + kNumbers;
        ss.Row2 = r;
        ss.BlockMode = true;
        ss.setLock(true);
        ss.setBackColor(QColor(255, 255, 192)); // the tint of the locked columns
        ss.BlockMode = false;
    }
}
