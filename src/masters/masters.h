#pragma once
// The code and plant master screens. The library is static, so the program (and every test that
// opens the screens by id) calls registerMasterScreens() once before a menu entry can open them.

// Registers KNTI0101, KNTI0001, KNTR0001, KNTI0005, KNTI0002, KNTI0003 and KNTI0201, and declares
// the codes the masters' tables name (masters/references.h).
void registerMasterScreens();
