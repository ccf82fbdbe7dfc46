#pragma once
// What the graph module offers the program: the graph window opened over two columns of a grid,
// one function looked up by its name (gridtools/navigator/nav_widths.h, sbSSGraph_Show). It stands
// beside that user; the module (modules/graph/) includes it from here.
#include <QString>

class Spread;

extern "C" __attribute__((visibility("default"))) void kntGraphShow(Spread* grid, int xCol, int yCol, const QString& title,
                                                                    const QString& xText, const QString& yText, bool sort);
using KntGraphShow = void (*)(Spread*, int, int, const QString&, const QString&, const QString&, bool);
inline constexpr const char* kGraphModuleFile = "libknt_graph.so";
inline constexpr const char* kGraphFunction = "kntGraphShow";
