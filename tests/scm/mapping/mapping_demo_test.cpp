// End to end on the demo year with its subsidiary stand-in: a receipt of a style the demo left
// unmapped holds its day back at KNTI0901_1 naming the style; the style mapped on KNTI0229_1 with
// its tab saves, the day goes over with the yarn run, and KNTQ0902_1 lists the style's receipt
// rows with the subsidiary's weights beside the mill's.
#include "app/demo_day.h"
#include "scm/mapping/mapping_fixture.h"

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "scm/area.h"
#include "scm/mapping/KNTI0229_1.h"
#include "scm/reconciliation/KNTQ0902_1.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/KNTI0901_1.h"
#include "yarn/receipts/receipt_save.h"

namespace {

class MappingDemo : public ::testing::Test {
public:
    void SetUp() override
    {
        dialogs.setAnswerOkBoxes(true);
        platform::Clock::set(demoday::demoDay());
        shell_ = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser), QString(), true);
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell_->session(), &error)) << error.toStdString();
        ASSERT_TRUE(dir_.isValid());
        scm_ = scmtest::makeStandIn(*shell_, standInPath());
        ASSERT_TRUE(scm_);
        scm::fnScmSetConnector([this](QString*) { return openScm(); });
        {
            db::DbSession s(scm_);
            ASSERT_TRUE(scm::fnScmDemo(s, [](const QString&) {}, &error)) << error.toStdString();
        }
        // The order mapping's direct connection on the stand-in.
        scmtest::useDirectStandIn(*scm_, standInPath(), dir_.path());
    }
    void TearDown() override
    {
        scm::fnScmSetConnector({});
        platform::Settings::clearOverrides();
        qunsetenv("KNT_SYSTEM_DIR");
        platform::Clock::reset();
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
    }

    QString standInPath() const { return dir_.filePath(QStringLiteral("linkscm.db")); }
    std::shared_ptr<db::Connection> openScm() { return scmtest::openScmOf(*shell_, standInPath()); }
    QStringList rows(const QString& sql, const std::vector<db::Value>& values = {})
    {
        db::DbSession s(scm_);
        QStringList out;
        EXPECT_TRUE(s.OpenResult(sql, values)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i).trimmed();
            out << fields.join('|');
        }
        return out;
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    template <class T> T* open(const char* id)
    {
        auto* s = qobject_cast<T*>(fnScreenLoad(QString::fromLatin1(id)));
        EXPECT_NE(s, nullptr) << id;
        if (s) s->SetFocus();
        return s;
    }

    platform::ScopedScriptedDialogs dialogs;
    QTemporaryDir dir_;
    std::unique_ptr<ShellHarness> shell_;
    std::shared_ptr<db::Connection> scm_;
    int seen_ = 0;
};

// Per tab, the subsidiary row whose codes a mill row takes, as the demo made the subsidiary's
// orders of an unmapped style: the customer's site, "F" + key + "-" + worksheet for a fabric,
// "K" + combination for its colour, "Y" + yarn code for a yarn.
bool matches(int tab, const QStringList& mill, const QStringList& scm, const QString& com)
{
    const auto at = [](const QStringList& r, int i) { return i < r.size() ? r.at(i).trimmed() : QString(); };
    const QString fabric = QStringLiteral("F%1-%2");
    switch (tab) {
    case 0: return at(mill, 5) == com && at(scm, 3) == QLatin1Char('G') + com;
    case 1: return at(scm, 2) == fabric.arg(at(mill, 5), at(mill, 6));
    case 2: return at(scm, 2) == fabric.arg(at(mill, 8), at(mill, 9)) && at(scm, 4) == QLatin1Char('K') + at(mill, 3);
    default: return at(scm, 2) == QLatin1Char('Y') + at(mill, 2);
    }
}

QStringList rowOf(const Spread& g, int r)
{
    QStringList f;
    for (int c = 1; c < g.MaxCols(); ++c) f << g.GetText(c, r);
    return f;
}

TEST_F(MappingDemo, UnmappedStyleMappedOnTheScreenGoesOverAndIsReconciledWithTheSubsidiarysWeights)
{
    // A style the demo left unmapped; the yarn office books a receipt of its first yarn today, as
    // the receipt screen saves it.
    const QStringList unmapped = rows(QStringLiteral(
        "SELECT Z.PO_NO, Z.STYLE_NO, MIN(Y.YARN_CODE) FROM MK_JSTYLE Z INNER JOIN MK_SYARN Y ON Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE "
        "WHERE Z.COM_CODE = '0003' AND ISNULL(Z.PONO, '') = '' AND Z.STYLE_NO NOT LIKE '샘플%' GROUP BY Z.PO_NO, Z.STYLE_NO ORDER BY Z.PO_NO"));
    ASSERT_FALSE(unmapped.isEmpty()) << "the demo leaves no unmapped style";
    const QString po = unmapped[0].section('|', 0, 0), style = unmapped[0].section('|', 1, 1);
    const QString day = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const QStringList place = rows(QStringLiteral("SELECT MIN(CG_CODE + '|' + BL_CODE) FROM MK_BLOCK WHERE CG_CODE = '01'")).value(0).split('|');
    const QString spinner = rows(QStringLiteral("SELECT MIN(CODE) FROM TSL15 WHERE IPGO_COM = 'Y'")).value(0);
    ASSERT_EQ(place.size(), 2);
    yarn::ReceiptInput in;
    in.header = {.iphaNo = QStringLiteral("00"), .iphaDate = day, .poNo = po, .comCode = QStringLiteral("0003"), .ipgoCom = spinner,
                 .passCom = spinner};
    in.yarn = {.yarnCode = unmapped[0].section('|', 2, 2), .wsSerl = QStringLiteral("1"), .brand = QStringLiteral("HYOSUNG"),
               .lotNo = QStringLiteral("E2E-1")};
    in.rows = {{place[0], place[1], QStringLiteral("3"), QStringLiteral("20.25")}};
    in.user = QString::fromLatin1(kDemoUser);
    in.newNumber = true;
    const yarn::ReceiptOutcome booked = yarn::fnIphaSave(shell_->session(), in);
    ASSERT_TRUE(booked.ok()) << booked.text.toStdString();
    const double kg = 3 * 20.25;
    const QString jdate = QString(day).replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString held = QStringLiteral("SELECT COUNT(*), SUM(WGT) FROM HSVINA.LINKSCM.dbo.PDIN WHERE JDATE = ? AND INNO LIKE '9316I%'");
    // What the subsidiary holds of the day already: the day's earlier receipts went over with the demo.
    const int before = rows(held, {jdate.toStdString()}).value(0).section('|', 0, 0).toInt();

    // KNTI0901_1 before the mapping: the day's yarn is held back, naming the style.
    auto* transfer = open<KNTI0901_1>("KNTI0901_1");
    ASSERT_NE(transfer, nullptr);
    transfer->DATNOWDate->setText(day);
    dialogs.answerMessage(platform::ID_YES, "원사입고");
    transfer->BTNYARN_Click();
    EXPECT_TRUE(messages().join(" / ").contains(style)) << "the refusal names the style to map";
    EXPECT_EQ(rows(held, {jdate.toStdString()}).value(0).section('|', 0, 0).toInt(), before) << "nothing of the day went over";

    // KNTI0229_1: the style's full load, then per tab and subsidiary row its mill rows ticked and saved.
    auto* map = open<KNTI0229_1>("KNTI0229_1");
    ASSERT_NE(map, nullptr);
    map->TXTPO_NO->setText(po);
    map->TXTSTYLE_NO->setText(style);
    map->Data_Query();
    EXPECT_EQ(messages(), QStringList());
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        fpSpread* mill = map->millGrid[std::size_t(tab)];
        fpSpread* scm = map->scmGrid[std::size_t(tab)];
        int mapped = 0;
        for (int k = 1; k <= scm->MaxRows(); ++k) {
            std::vector<int> ticked;
            for (int r = 1; r <= mill->MaxRows(); ++r)
                if (matches(tab, rowOf(*mill, r), rowOf(*scm, k), QStringLiteral("0003"))) ticked.push_back(r);
            if (ticked.empty()) continue;
            for (int r : ticked) mill->SetText(mill->MaxCols(), r, QStringLiteral("1"));
            scm->SetText(scm->MaxCols(), k, QStringLiteral("1"));
            map->btnSAVE_Click(tab);
            EXPECT_EQ(messages(), QStringList());
            mapped += int(ticked.size());
        }
        EXPECT_GT(mapped, 0) << "nothing to map on the tab";
        if (tab > 0) {
            EXPECT_EQ(mapped, mill->MaxRows()) << "every row of the tab found its subsidiary row";
        }
    }
    const QString pono = rows(QStringLiteral("SELECT PONO FROM MK_JSTYLE WHERE COM_CODE = '0003' AND PO_NO = ?"), {po.toStdString()}).value(0);
    EXPECT_EQ(pono, QStringLiteral("HV0003") + po);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM MK_SYARN WHERE COM_CODE = '0003' AND PO_NO = ? AND ISNULL(VINA_CODE, '') = ''"),
                   {po.toStdString()}),
              QStringList{"0"});

    // KNTI0901_1: the day's yarn goes over now.
    dialogs.answerMessage(platform::ID_YES, "원사입고");
    transfer->BTNYARN_Click();
    const QStringList said = messages();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.last().startsWith(QStringLiteral("자료 변환 완료|입고자료"))) << said.join(" / ").toStdString();
    const QStringList sent = rows(held, {jdate.toStdString()});
    EXPECT_GT(sent.value(0).section('|', 0, 0).toInt(), before);
    transfer->close();

    // KNTQ0902_1: the style's rows, the subsidiary's weights beside the mill's, no difference.
    auto* recon = open<KNTQ0902_1>("KNTQ0902_1");
    ASSERT_NE(recon, nullptr);
    recon->DATNOWDate->setText(day);
    recon->Data_Query();
    EXPECT_EQ(messages(), QStringList());
    fpSpread* ss = recon->SS;
    double subsidiary = 0, ours = 0;
    int listed = 0;
    QString shown;
    for (int r = 1; r <= ss->MaxRows(); ++r) {
        if (ss->GetText(3, r).trimmed().isEmpty() && ss->GetText(8, r).trimmed().isEmpty()) continue;
        ++listed;
        subsidiary += ss->GetText(8, r).remove(QLatin1Char(',')).toDouble();
        ours += ss->GetText(9, r).remove(QLatin1Char(',')).toDouble();
        EXPECT_EQ(ss->GetText(10, r).trimmed(), "0.00") << "row " << r;
    }
    EXPECT_GT(listed, 0);
    // The style's receipt: one lot, the subsidiary's kilograms as the mill's.
    int at = 0;
    for (int r = 1; r <= ss->MaxRows(); ++r) {
        shown += ss->GetText(3, r).trimmed() + QLatin1Char(' ');
        if (ss->GetText(3, r).trimmed() == style) at = r;
    }
    ASSERT_GT(at, 0) << shown.toStdString();
    EXPECT_EQ(ss->GetText(6, at).trimmed(), "E2E-1");
    EXPECT_EQ(ss->GetText(8, at).trimmed(), "60.75");
    EXPECT_EQ(ss->GetText(9, at).trimmed(), "60.75");
    EXPECT_EQ(rows(QStringLiteral("SELECT SUM(WGT) FROM HSVINA.LINKSCM.dbo.PDIN WHERE INNO = ?"),
                   {("9316I" + QString(day).remove(QLatin1Char('/')) + booked.iphaNo).toStdString()})
                  .value(0)
                  .toDouble(),
              kg);
    EXPECT_NEAR(subsidiary, sent.value(0).section('|', 1, 1).toDouble(), 0.005);
    EXPECT_NEAR(ours, subsidiary, 0.005);
    EXPECT_GE(ours + 0.005, kg) << "the day holds at least the style's receipts";
    EXPECT_EQ(recon->txtTRAN_KG[0]->Text(), recon->txtREAL_KG[0]->Text());
    EXPECT_EQ(recon->txtDIFF_KG[0]->Text(), "0.00");
}

} // namespace
