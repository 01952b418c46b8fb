#pragma once
// The main of a QtTest executable of the chart engine: a plain
// application on the offscreen platform unless another one is asked for,
// with the decimal comma.

#include <QApplication>
#include <QTest>

#include "numbertext/decimalseparator.h"

#define RDCALC_CHART_TEST_MAIN(TestClass)                   \
    int main(int argc, char** argv)                         \
    {                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        QApplication application(argc, argv);               \
        rdcalc::SetDecimalSeparator(U',');                  \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }
