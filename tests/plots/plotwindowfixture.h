#pragma once
// The plot window of a test, made and shown afresh for each test function
// with the decimal comma, the ends of its computations as they come, and
// how often every view asked for was drawn whole.

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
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
    int completes_ = 0;  // calls of OnComplete

    // A new window, shown; whether it came into view.
    bool OpenWindow()
    {
        SetDecimalSeparator(U',');
        ApplyNumericEnvironment();
        ends_.clear();
        completes_ = 0;
        window_ = std::make_unique<TPlotWindow>();
        window_->OnComputationEnd = [this](TPlotComputation::TEnd end) { ends_.push_back(end); };
        window_->OnComplete = [this] { ++completes_; };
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

    // Shows the view and waits until what it wants (the map's points, the
    // accuracy records) is computed.
    bool Shown(TPlotView view)
    {
        window_->ShowView(view);
        const bool computed = Computed();
        Settle();
        return computed;
    }

    // How many points of the point set have come.
    int Came(TPointSet set) const
    {
        const std::vector<std::optional<TPoint>>& points = window_->Data()->Points(set);
        return static_cast<int>(
            std::count_if(points.begin(), points.end(), [](const auto& p) { return p.has_value(); }));
    }
};

}  // namespace rdcalc::test
