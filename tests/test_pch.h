#pragma once
// The test programs' precompiled header: the program's own, plus the test frameworks that nearly
// every test file includes (compiling gtest and QTest once per program, not once per file).
#include "pch.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
