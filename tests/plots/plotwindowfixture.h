#pragma once
// The plot window of a test, made and shown afresh for each test function
// with the decimal comma, and the ends of its computations as they come.

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "foundation/numericenvironment.h"
#include "numbertext/decimalseparator.h"
#include "ui/plots/plotwindow.h"

namespace rdcalc::test {

// However loaded the machine, the computations of the tests take far less.
constexpr int kComputeBound = 300000;  // ms

// Lets the window lay itself out after a change of its texts or tabs.
inline void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class TPlotWindowFixture {
protected:
    std::unique_ptr<TPlotWindow> window_;
    std::vector<TPlotComputation::TEnd> ends_;

    // A new window, shown; whether it came into view.
    bool OpenWindow()
    {
        SetDecimalSeparator(U',');
        ApplyNumericEnvironment();
        ends_.clear();
        window_ = std::make_unique<TPlotWindow>();
        window_->OnComputationEnd = [this](TPlotComputation::TEnd end) { ends_.push_back(end); };
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }

    bool Computed()
    {
        return QTest::qWaitFor([this] { return !window_->Computing(); }, kComputeBound);
    }

    // Asks for the plots of the texts and waits until they are computed.
    bool Draw(const TEntryTexts& texts)
    {
        window_->Refresh(texts);
        return Computed();
    }
};

}  // namespace rdcalc::test
