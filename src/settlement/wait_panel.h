#pragma once
// The settlement screens' wait panel ("조회중입니다.", "잠시만 기다려 주십시오.", the firm's
// name), shown with the hourglass by data::PanelWait while a query or a run blocks the screen.
#include <QString>

class QWidget;
class xPanel;

namespace settlement {

// A hidden wait panel of `parent` named `name`, laid over the screen where the caller places it.
xPanel* fnWaitPanel(QWidget* parent, const QString& name);

} // namespace settlement
