/*
 * Chains list refreshes behind a customer look-up and records whether the name was blank before
 * the look-up ran. The follow-up goes on before the pair is wired and the watcher after, both
 * sharing one flag that is held by reference and must outlive the handlers.
 */
#include "reports/common/org_customer.h"

#include "controls/boxes/text_box.h"

namespace reports {

void sbOrgCustomer_Follow(PanelLookup& customer, std::function<OrgLists()> lists, const bool& blank)
{
    cText* code = customer.pair.code;
    const auto findFollows = customer.afterFind, enterFollows = customer.afterEnter;
    customer.afterFind = [lists, findFollows](const QString& before) {
        if (findFollows) findFollows(before);
        OrgLists l = lists();
        l.clear();
        l.fillDepts();
    };
    customer.afterEnter = [lists, enterFollows, code, &blank](const QString& before) {
        if (enterFollows) enterFollows(before);
        OrgLists l = lists();
        if (blank) {
            l.clear();
            return;
        }
        const QString now = code->Text().trimmed();
        // The same customer found again keeps the lists below; only the headquarters are read
        // anew.
        if (now.isEmpty() || now != before.trimmed()) l.clear();
        l.fillDepts();
    };
}

void sbOrgCustomer_WatchBlank(cText& name, bool& blank)
{
    const auto keyDown = name.KeyDown;
    name.KeyDown = [&name, &blank, keyDown](int& key, int shift) {
        // Noted before the wrapped handler runs, since that handler may change the name.
        blank = name.Text().trimmed().isEmpty();
        if (keyDown) keyDown(key, shift);
    };
    const auto leave = name.LostFocus;
    name.LostFocus = [&name, &blank, leave] {
        blank = name.Text().trimmed().isEmpty();
        if (leave) leave();
    };
}

} // namespace reports
