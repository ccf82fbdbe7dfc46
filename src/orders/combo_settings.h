#pragma once
// A combination's knitting settings (MK_WS_PATTERN: the loop-length standard LL_STD, the six loop
// lengths LL_* and the six yarn tensions T_*), as the production requirement log corrects them:
// the writer behind its save. No widgets: the caller asks, shows and reports.
#include <array>
#include <vector>

#include <QString>

#include "orders/guarded_write.h"

namespace db {
class DbSession;
}

namespace orders {

// The twelve numbers in their order: LL_F, LL_T, LL_D, LL_C, LL_B, LL_SP, T_F, T_T, T_D, T_C, T_B, T_SP.
inline constexpr std::array<const char*, 12> kComboSettingColumns = {"LL_F", "LL_T", "LL_D", "LL_C", "LL_B", "LL_SP",
                                                                     "T_F",  "T_T",  "T_D",  "T_C",  "T_B",  "T_SP"};

// As the log heads them, in the same order.
inline constexpr std::array<const char*, 12> kComboSettingCaptions = {"루프장F", "루프장T", "루프장D", "루프장C", "루프장B", "루프장SP",
                                                                      "텐션F",  "텐션T",  "텐션D",  "텐션C",  "텐션B",  "텐션SP"};
// The numbers' columns are DECIMAL(8,2): a setting is read with two decimals at most.
inline constexpr int kComboSettingScale = 2;

// The refusal of setting `index` as `value` shows it: no number of 0 to 999,999.99 with two
// decimals at most. Named by its caption, `where` after it.
QString fnComboSettingRefusal(std::size_t index, const QString& value, const QString& where);

struct ComboSettings {
    QString llStd;                   // as typed: blanks and letter case count
    std::array<double, 12> numbers{}; // an empty cell is 0
    bool operator==(const ComboSettings& o) const = default;
};

// One combination's settings as edited, beside them as the log read them.
struct ComboSettingsRun {
    QString customer, po;
    int wsSerl = 0;
    int nameNo = 0;
    QString style; // named in the refusals
    ComboSettings edited, read;
    bool changed() const { return !(edited == read); }
};

// The first changed combination whose standard is longer than its column, or one of whose numbers
// is below 0, has more decimals than the column keeps or more digits than it holds, named by its
// style ("" when all fit), before anything is asked.
QString fnComboSettingsSizeRefusal(db::DbSession& db, const std::vector<ComboSettingsRun>& runs);

struct ComboSettingsWrite {
    using enum WriteOutcome;
    using Outcome = WriteOutcome;
    WriteOutcome outcome = Failed;
    int saved = 0;  // statements run (Saved)
    QString style;  // the combination refused (Changed, Missing, Failed)
    int nameNo = 0;
    QString error;  // the database's reason (Failed)
};

// Inside the caller's open transaction on `db`: writes all thirteen settings of a changed
// combination (the numbers never NULL), no audit column, only while the stored ones (NULL as 0 or
// "") are still the ones read. Another workstation's settings since (Changed) or a combination
// gone (Missing) writes nothing; the caller then rolls back. Unchanged: Saved with nothing run.
ComboSettingsWrite fnWriteComboSettings(db::DbSession& db, const ComboSettingsRun& run);

} // namespace orders
