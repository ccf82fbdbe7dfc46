#pragma once
// The receipts-and-disbursements panel as the statement buttons' tests open it: a customer with
// its headquarters, division and team, a style, a sales team, a buyer and its division, on
// 2009/03/05; and the request a button builds, written out for a table.
#include <functional>
#include <optional>

#include "app/globals.h"
#include "app/printing/report_run.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/inout/KNTQ0950.h"

namespace statement_panel {

class StatementPanel : public financetest::PanelTest {
public:
    using P = KNTQ0950;
    StatementPanel()
    {
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '010', '의류본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '010', '012', '니트사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0002', '010', '012', '007', '1팀')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = QStringLiteral("홍길동");
        gsUserCode = QStringLiteral("K7");
        shell().grant("KNTQ0950", "1111");
    }
    ~StatementPanel() override { platform::Settings::clearOverrides(); }

    // The panel on 2009/03 with every condition the statements pass: the customer with its
    // headquarters, division and team, a style, the sales team, buyer and buyer division; then
    // the daily period on the fifth.
    P* opened()
    {
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0950"));
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        // the company header the panel read at its opening
        gsSName = QStringLiteral("베트남 (주)해솔섬유");
        s->DATNOWDate->setText("2009/03");
        s->txtCust_NAME->setText("O'Neil Knit");
        s->TxtCust_CODE->setText("0002");
        s->TXTSTYLE_NO->setText("ST-1");
        s->TXTPO_NO->setText("P0001");
        s->mLookups->sbFillDeptCombo();
        pick(s->cboDEPT_NAME, QString::fromUtf8("의류본부"));
        pick(s->cboPART_NAME, QString::fromUtf8("니트사업부"));
        pick(s->CBOCUST_TEAM, QString::fromUtf8("1팀"));
        pick(s->cboTEAM_NAME, QString::fromUtf8("영업1팀"));
        s->TXTBUY_CODE->setText("B01");
        s->TXTDIV_CODE->setText("D1");
        daily(s);
        return s;
    }
    // The panel with the statement button's grouping (optKNTQ08HV_1) and yarn-kind level chosen,
    // the grouping list on "거래처".
    P* openedAt(int grouping, int yarnLevel)
    {
        P* s = opened();
        if (!s) return nullptr;
        s->optKNTQ08HV_1[grouping]->setValue(true);
        s->CBOGUBUN_LIST->setListIndex(0);
        s->CBOSJ_LIST->setListIndex(yarnLevel);
        return s;
    }
    // The boxes shown since `from`, each "title: text" as `named` names it, joined by blanks.
    QString shownAs(int from, const std::function<QString(const QString&)>& named) const
    {
        QStringList out;
        const auto& shown = dialogs.shown();
        for (int i = from; i < shown.size(); ++i) out << named(shown[i].title + QStringLiteral(": ") + shown[i].text);
        return out.join(' ');
    }
    static void daily(P* s)
    {
        s->Opt_DAY->setValue(true);
        s->DATNOWDate->setText("2009/03/05");
    }
    static void noCustomer(P* s)
    {
        s->txtCust_NAME->setText({});
        s->TxtCust_CODE->setText({});
    }
    // "ID" and the values "1=..|2=..", or "-" when no request was made
    static QString built(const std::optional<ReportRequest>& r)
    {
        if (!r) return QStringLiteral("-");
        QStringList values;
        for (const auto& [position, value] : r->parameters) values << QString::number(position) + '=' + value;
        return r->reportId + ' ' + values.join('|');
    }
    static QString formulas(const std::optional<ReportRequest>& r)
    {
        QStringList out;
        if (r)
            for (const auto& [name, text] : r->formulas) out << name + '=' + text;
        return out.join(' ');
    }
    // One choice of a button's options and the answer it gets.
    struct Case {
        const char* what;
        std::function<void(P*)> set;
        const char* question; // the period question answered Yes ("" none; "n" prefix: answered No)
        const char* id;       // "" no request
        const char* values;   // positions 1, 2, ... in order
        const char* box;      // "title: text" of the box that stopped it ("" none)
    };
    // Each case on a freshly opened panel, the focus on the date box: the request `press` builds
    // (its id and values, its formula texts `heading` gives, what the area declares, the question
    // as the only box) or the refusal (the box, or only the question), then what `refused` checks
    // of a refused panel.
    void runCases(const Case* cases, std::size_t count, const std::function<std::optional<ReportRequest>(P*)>& press,
                  const std::function<QString(P*)>& heading, const std::function<void(P*)>& refused = {})
    {
        for (std::size_t i = 0; i < count; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            P* s = opened();
            ASSERT_TRUE(s);
            c.set(s);
            s->DATNOWDate->setFocus();
            const bool no = *c.question == 'n';
            if (*c.question)
                dialogs.answerMessage(no ? platform::ID_NO : platform::ID_YES, QString::fromUtf8(c.question + (no ? 1 : 0)));
            const int before = boxes();
            const std::optional<ReportRequest> r = press(s);
            if (*c.id) {
                EXPECT_EQ(built(r), QString::fromUtf8(c.id) + ' ' + numbered(c.values));
                EXPECT_EQ(formulas(r), heading(s));
                expectDeclared("KNTQ0950", r);
                EXPECT_EQ(boxes(), before + (*c.question ? 1 : 0)) << lastBox().toStdString();
            } else {
                EXPECT_EQ(built(r), "-");
                if (*c.box) EXPECT_EQ(lastBox(), QString::fromUtf8(c.box));
                else EXPECT_EQ(boxes(), before + 1) << "only the question";
                if (refused) refused(s);
            }
            EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
            s->Data_Exit();
        }
    }
    // the values 1, 2, ... as the table writes them, "a|b|c"
    static QString numbered(const char* values)
    {
        QStringList out;
        const QStringList v = QString::fromUtf8(values).split('|');
        for (int i = 0; i < v.size(); ++i) out << QString::number(i + 1) + '=' + v[i];
        return out.join('|');
    }
};

} // namespace statement_panel
