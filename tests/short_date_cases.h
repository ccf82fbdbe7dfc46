#pragma once
// A period or base date left short, the two ways a clerk meets it on a query screen: a short text in
// the box and the query run, or the first part of a date typed key by key and F2 pressed in the box.
// What the query screens' tests of the date check's refusal share.
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <functional>
#include <vector>

#include "controls/boxes/date_box.h"

namespace datetest {

struct ShortDateCase {
    const char* how;
    std::function<void()> query;
};

inline std::vector<ShortDateCase> fnShortDateCases(dDate* box, std::function<void()> query, const QString& setShort,
                                                   const QString& typedShort)
{
    return {
        {"a date set short", [=] {
             box->setText(setShort);
             query();
         }},
        {"a date typed short and F2", [=] {
             box->setText({});
             box->setFocus();
             QTest::keyClicks(box, typedShort);
             QTest::keyClick(box, Qt::Key_F2);
             QCoreApplication::processEvents();
         }},
    };
}

} // namespace datetest
