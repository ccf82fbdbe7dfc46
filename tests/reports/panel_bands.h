// The report panels' resize rule, shared by their tests: the screen (not shown) resized to `size`
// as showing it would, then xPanel1 45 twips in from every edge and each band 270 twips narrower
// than it. Returns the size as text for the caller's own checks.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

#include <initializer_list>
#include <string>

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "reports/common/report_panel.h"

inline std::string fnExpectPanelBandsAt(QWidget* screen, QWidget* xPanel1, std::initializer_list<QWidget*> bands, QSize size)
{
    QResizeEvent resized(size, screen->size());
    screen->resize(size);
    QCoreApplication::sendEvent(screen, &resized);
    xPanel1->layout()->setGeometry(xPanel1->rect());
    using controls::pixelsToTwips, controls::twipsLeft, controls::twipsTop, controls::twipsWidth, controls::twipsHeight;
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    EXPECT_EQ(twipsLeft(xPanel1), 45) << at;
    EXPECT_EQ(twipsTop(xPanel1), 45) << at;
    EXPECT_EQ(twipsWidth(xPanel1), pixelsToTwips(screen->width()) - 90) << at;
    EXPECT_EQ(twipsHeight(xPanel1), pixelsToTwips(screen->height()) - 90) << at;
    for (QWidget* band : bands) EXPECT_EQ(twipsWidth(band), twipsWidth(xPanel1) - 270) << at << " " << band->objectName().toStdString();
    return at;
}

// The panels whose Tab order puts the period's end right after the date (a panel may name its own
// order): created after the whole row, it would otherwise be reached after the customer.
inline void fnExpectPeriodEndAfterDate(const reports::ConditionPanel& p)
{
    int end = -1, customer = -1, i = 0;
    for (QWidget* w = p.DATNOWDate->nextInFocusChain(); w != p.DATNOWDate && i < 200; w = w->nextInFocusChain(), ++i) {
        if (end < 0 && (w == p.DATNOWDate2 || p.DATNOWDate2->isAncestorOf(w))) end = i;
        if (customer < 0 && (w == p.txtCust_NAME || p.txtCust_NAME->isAncestorOf(w))) customer = i;
    }
    ASSERT_GE(end, 0);
    EXPECT_LT(end, customer) << p.objectName().toStdString();
}
