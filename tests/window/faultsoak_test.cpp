// Hundreds of runs of the compute command in one window, faults and normal
// runs alternating, each failure shown in the error box and closed: the
// x87 unit comes out of every run as fresh, and every normal run writes
// the texts that rdcalc-cli prints for the same inputs in a new process.

#include <QTest>
#include <chrono>

#include "childprocess.h"
#include "modalboxes.h"
#include "foundation/numericenvironment.h"
#include "qtestmain.h"
#include "numbertext/decimalseparator.h"
#include "windowtesting.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

struct TRun {
    QStringList entries;  // D, term count, x, t
    QString shown;        // the error box's text; empty for a normal run
};

const std::vector<TRun> kRuns = {
    {{"-1", "100000", "1", "1"}, "Floating point division by zero."},  // a zero rate
    {{"1", "3000", "0,7", "1"}, ""},
    {{"1", "100000", "1", "-1"}, "Floating point overflow."},  // a growing decay
    {{"1e400", "10", "1", "1"}, "Floating point overflow."},   // beyond the double range
    {{"0,5", "20", "1,2", "0,1"}, ""},
    {{"1", "0", "1", "1"}, "Floating point division by zero."},  // dn/dt of zero
    // dn/dt and the residual both exactly zero: 0/0 in the relative residual.
    {{"1,00161", "2", "0,67185096069044015", "1000000"}, "Invalid floating point operation."},
    {{"1", "100000", "1", "1"}, ""},
};

// The seven texts rdcalc-cli prints for the entries, in a process of its own.
QStringList FreshResults(const QStringList& entries)
{
    std::vector<std::string> arguments{"--separator=,", "--"};
    for (const QString& entry : entries)
        arguments.push_back(entry.toStdString());
    const TChildRun cli = RunChild(RDCALC_CLI, arguments, std::chrono::seconds(60));
    if (!cli.Finished || cli.ExitCode != 0)
        qFatal("rdcalc-cli failed on %s", qPrintable(entries.join(' ')));
    QStringList lines = QString::fromStdString(cli.Out).split('\n');
    lines.removeLast();  // after the last line break
    return lines;
}

}  // namespace

class TFaultSoakTest : public QObject {
    Q_OBJECT

private slots:
    void everyRunAfterAFaultIsAFreshRun()
    {
        ApplyNumericEnvironment();
        const unsigned short environment = x87::ControlWord();
        SetDecimalSeparator(U',');
        std::vector<QStringList> fresh;
        for (const TRun& run : kRuns)
            fresh.push_back(run.shown.isEmpty() ? FreshResults(run.entries) : QStringList());
        QCOMPARE(fresh[1].size(), 7);

        const std::unique_ptr<TForm1> form = ShownForm1();
        TModalBoxes boxes;
        for (int number = 0; number < 400; ++number) {
            const std::size_t kind = number % kRuns.size();
            const TRun& run = kRuns[kind];
            const std::size_t shownBefore = boxes.Shown().size();
            const std::array<TEdit*, 4> entries = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
            for (int i = 0; i < 4; ++i)
                entries[i]->SetText(run.entries[i].toStdString());
            if (number % 2 == 0) {
                QTest::mouseClick(form->Button1, Qt::LeftButton);
            } else {
                form->Edit4->SetFocus();
                QTest::keyClick(form->Edit4, Qt::Key_Return);
            }
            QVERIFY(CommandEnded(*form));

            const QString where = QString("run %1: %2").arg(number).arg(run.entries.join(' '));
            QVERIFY2(x87::StackDepth() == 0, qPrintable(where));
            QVERIFY2(x87::ControlWord() == environment, qPrintable(where));
            if (run.shown.isEmpty()) {
                QVERIFY2(boxes.Shown().size() == shownBefore, qPrintable(where));
                QVERIFY2(ResultTexts(*form) == fresh[kind], qPrintable(where));
            } else {
                QVERIFY2(boxes.Shown().size() == shownBefore + 1, qPrintable(where));
                QVERIFY2(boxes.Shown().back().text == run.shown, qPrintable(where));
            }
        }
    }
};

RDCALC_QTEST_MAIN(TFaultSoakTest)
#include "faultsoak_test.moc"
