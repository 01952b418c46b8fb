#pragma once
// The main of a QtTest executable: real widgets under the application
// object of the program, on the offscreen platform unless another one is
// asked for, in the numeric environment of a started program.

#include <QTest>

#include "foundation/numericenvironment.h"
#include "toolkit/application.h"

#define RDCALC_QTEST_MAIN(TestClass)                        \
    int main(int argc, char** argv)                         \
    {                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        rdcalc::ApplyNumericEnvironment();                  \
        rdcalc::TApplication application(argc, argv);       \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }
