#pragma once
#include <QIcon>
#include <QString>

// The picture of toolbar button 0 to 10, drawn by the program itself. Each is painted once (the
// tool bar is filled twice at start-up, without captions and then with them in the work language,
// and every child window takes the program's icon).
QIcon fnToolIcon(int index);
// Paints the tool bar's pictures and the program's icon on a thread of their own while the main
// thread goes on. The icons of the two functions here take those pictures when they are first
// drawn or asked for their sizes (waiting for them if need be), not when they are made, so the
// main window is built without waiting. Does nothing once the pictures are taken.
void fnToolIconsPaintAhead();
// The program's own icon, for the main window and its child windows.
QIcon fnAppIcon();
// The caption of toolbar button 0 to 10 in the work language, and its tip with the key.
QString fnToolCaption(int index, const QString& workGubn);
QString fnToolTip(int index, const QString& workGubn);
