// The run of long work off the event thread: what the work hands over
// reaches the event thread in order with its end last, the work runs in
// the numeric environment, a failure comes back as its class and message,
// a cancel stops it, and nothing of a run arrives once its object has gone.

#include <QDeadlineTimer>
#include <QTest>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/failures.h"
#include "foundation/numericenvironment.h"
#include "qtestmain.h"
#include "toolkit/backgroundrun.h"

using namespace rdcalc;

namespace {

constexpr int kBound = 60000;  // milliseconds

// What reached the event thread, in order.
struct TSeen {
    std::vector<std::string> items;
    std::optional<TRunEnd> end;
    TFailure failure;
    std::int64_t lastDone = -1, lastTotal = -1, firstDone = -1;

    TBackgroundRun::THandlers Handlers()
    {
        TBackgroundRun::THandlers handlers;
        handlers.Progress = [this](std::int64_t done, std::int64_t total) {
            if (firstDone < 0)
                firstDone = done;
            lastDone = done;
            lastTotal = total;
        };
        handlers.Ended = [this](TRunEnd ended, const TFailure& failed) {
            end = ended;
            failure = failed;
        };
        return handlers;
    }
};

}  // namespace

class TBackgroundRunTest : public QObject {
    Q_OBJECT

private slots:
    // Results and progress come in order, on the event thread, the first
    // report and the last as they were made; the end comes last.
    void handsOverInOrder()
    {
        TSeen seen;
        const std::thread::id eventThread = std::this_thread::get_id();
        bool allOnTheEventThread = true;
        TBackgroundRun run(
            [&](TRunWorker& worker) {
                for (int k = 0; k < 100; ++k) {
                    worker.Control().Progress(k + 1, 100);
                    worker.Post([&seen, &allOnTheEventThread, eventThread, k] {
                        allOnTheEventThread = allOnTheEventThread && std::this_thread::get_id() == eventThread;
                        seen.items.push_back(std::to_string(k));
                    });
                }
            },
            seen.Handlers());
        QVERIFY(QTest::qWaitFor([&] { return seen.end.has_value(); }, kBound));
        QCOMPARE(*seen.end, TRunEnd::Done);
        QCOMPARE(seen.items.size(), std::size_t(100));
        for (int k = 0; k < 100; ++k)
            QCOMPARE(seen.items[static_cast<std::size_t>(k)], std::to_string(k));
        QVERIFY(allOnTheEventThread);
        QCOMPARE(seen.firstDone, std::int64_t(1));
        QCOMPARE(seen.lastDone, std::int64_t(100));
        QCOMPARE(seen.lastTotal, std::int64_t(100));
    }

    // The worker sets the numeric environment itself, whatever the thread
    // that starts it has; a failure comes back as its class and message.
    void runsInTheNumericEnvironment()
    {
        TSeen seen;
        unsigned short controlWord = 0;
        unsigned depth = 99;
        ApplyNumericEnvironment();
        const unsigned short environment = x87::ControlWord();
        x87::LoadControlWord(0x037F);
        TBackgroundRun run(
            [&](TRunWorker&) {
                controlWord = x87::ControlWord();
                depth = x87::StackDepth();
                throw EZeroDivide();
            },
            seen.Handlers());
        x87::LoadControlWord(environment);
        QVERIFY(QTest::qWaitFor([&] { return seen.end.has_value(); }, kBound));
        QCOMPARE(controlWord, environment);
        QCOMPARE(depth, 0u);
        QCOMPARE(*seen.end, TRunEnd::Failed);
        QCOMPARE(seen.failure, (TFailure{TFailureClass::ZeroDivide, "Floating point division by zero"}));
    }

    // Cancel ends the work at its next look at the flag, as cancelled.
    void cancelStopsTheWork()
    {
        TSeen seen;
        std::atomic<bool> started = false;
        TBackgroundRun run(
            [&](TRunWorker& worker) {
                started = true;
                for (;;)
                    worker.Control().StopIfCancelled();
            },
            seen.Handlers());
        QVERIFY(QTest::qWaitFor([&] { return started.load(); }, kBound));
        QVERIFY(!run.CancelRequested());
        run.Cancel();
        QVERIFY(run.CancelRequested());
        QVERIFY(QTest::qWaitFor([&] { return seen.end.has_value(); }, kBound));
        QCOMPARE(*seen.end, TRunEnd::Cancelled);
    }

    // A run's object gone, what it handed over and did not reach the event
    // thread yet is dropped; a handler may end its own run.
    void nothingComesAfterTheRunHasGone()
    {
        TSeen seen;
        std::atomic<bool> posted = false;
        auto run = std::make_unique<TBackgroundRun>(
            [&](TRunWorker& worker) {
                worker.Post([&seen] { seen.items.push_back("result"); });
                posted = true;
            },
            seen.Handlers());
        // Without letting the event loop run.
        const QDeadlineTimer bound(kBound);
        while (!posted && !bound.hasExpired())
            std::this_thread::yield();
        QVERIFY(posted);
        run.reset();
        QCoreApplication::processEvents();
        QCOMPARE(seen.items.size(), std::size_t(0));
        QVERIFY(!seen.end);

        bool ended = false;
        TBackgroundRun::THandlers handlers;
        handlers.Ended = [&](TRunEnd, const TFailure&) {
            run.reset();
            ended = true;
        };
        run = std::make_unique<TBackgroundRun>([](TRunWorker&) {}, handlers);
        QVERIFY(QTest::qWaitFor([&] { return ended; }, kBound));
        QVERIFY(!run);
    }
};

RDCALC_QTEST_MAIN(TBackgroundRunTest)
#include "backgroundrun_test.moc"
