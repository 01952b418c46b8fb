#pragma once
// What the window tests share: a shown and activated main window, the
// texts of its result fields, and the results of the same inputs through
// the compute command alone, as rdcalc-cli runs it.

#include <QStringList>
#include <QTest>
#include <array>
#include <memory>

#include "command/calculatesolution.h"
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

inline QStringList ResultTexts(const TForm1& form)
{
    QStringList texts;
    for (const TEdit* result : {form.Edit5, form.Edit6, form.Edit7, form.Edit8, form.Edit9,
                                form.Edit10, form.Edit11})
        texts << result->text();
    return texts;
}

inline const QStringList kNoResults{"", "", "", "", "", "", ""};

// The compute command on plain texts; what a failure leaves is returned.
inline QStringList CommandResults(const std::string& d, const std::string& termCount,
                                  const std::string& x, const std::string& t)
{
    class TTexts : public TCalculationFields {
    public:
        std::array<std::string, 4> entries;
        QStringList results = kNoResults;
        std::string EntryText(TEntryField field) override { return entries[int(field)]; }
        void EmptyXField() override { entries[int(TEntryField::X)].clear(); results = kNoResults; }
        void ShowRangeWarning(const std::string&) override {}
        void WriteResult(TResultField field, const std::string& text) override
        {
            results[int(field)] = QString::fromStdString(text);
        }
    } texts;
    texts.entries = {d, termCount, x, t};
    try {
        CalculateSolution(texts);
    } catch (const std::exception&) {
    }
    return texts.results;
}

}  // namespace rdcalc::test
