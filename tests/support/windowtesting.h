#pragma once
// What the window tests share: a shown and activated main window, the
// texts of its result fields, and the results of the same inputs through
// the compute command alone, as rdcalc-cli runs it.

#include <QStringList>
#include <QTest>
#include <memory>

#include "commandrun.h"
#include "ui/form/fieldedits.h"
#include "ui/form/form1.h"

namespace rdcalc::test {

inline std::unique_ptr<TForm1> ShownForm1()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the main window did not become active");
    return form;
}

// Waits until the window's command has ended: its sums run off the
// window's thread, and the results, the error box and the focus come once
// they have. False past the bound, rather than waiting for ever.
inline bool CommandEnded(const TForm1& form, int boundMs = 300000)
{
    return QTest::qWaitFor([&form] { return !form.Computing(); }, boundMs);
}

inline QStringList ResultTexts(const TForm1& form)
{
    QStringList texts;
    for (const TEdit* result : ResultEdits(form))
        texts << result->text();
    return texts;
}

inline const QStringList kNoResults{"", "", "", "", "", "", ""};

// The seven texts the command writes for the entries when it ends
// normally; when it fails, one text that says so, which no window shows.
inline QStringList CommandResults(const std::string& d, const std::string& termCount, const std::string& x,
                                  const std::string& t)
{
    const TCommandRun run = RunCommand({d, termCount, x, t});
    if (!run.failureClass.empty())
        return {QString::fromStdString("the command failed: " + run.failureMessage)};
    QStringList texts;
    for (const std::string& text : run.results)
        texts << QString::fromStdString(text);
    return texts;
}

}  // namespace rdcalc::test
