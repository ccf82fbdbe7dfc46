#pragma once
#include <QIcon>
#include <QString>

// The picture of toolbar button 0 to 10, drawn by the program itself.
QIcon fnToolIcon(int index);
// The program's own icon, for the main window and its child windows.
QIcon fnAppIcon();
// The caption of toolbar button 0 to 10 in the work language, and its tip with the key.
QString fnToolCaption(int index, const QString& workGubn);
QString fnToolTip(int index, const QString& workGubn);
