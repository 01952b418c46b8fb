// Qt's own texts in the user's language: with Qt's Russian translation
// installed as the program installs it for a Russian locale, the context
// menu of a field is Russian, while the window's texts, the messages and
// the plain message box's "OK" stay the program's own.

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include "app/toolkittranslation.h"
#include "modalboxes.h"
#include "qtestmain.h"
#include "toolkit/errorbox.h"
#include "toolkit/plainmessage.h"
#include "windowtesting.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

// The texts of the context menu that a right click on the field opens,
// without their shortcuts and '&' marks; the menu is closed again.
QStringList ContextMenuTexts(QWidget* field)
{
    const QPoint inside(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
    QApplication::sendEvent(field, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {"no context menu"};
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section('\t', 0, 0).remove('&');
    menu->close();
    return texts;
}

// The texts of the window as a person sees them.
QStringList WindowTexts(const TForm1& form)
{
    QStringList texts{form.windowTitle()};
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLineEdit* field : form.findChildren<QLineEdit*>())
        texts << field->text();
    return texts;
}

}  // namespace

class TTranslationTest : public QObject {
    Q_OBJECT

    QTranslator* russian_ = nullptr;

private slots:
    void initTestCase()
    {
        russian_ = InstallToolkitTranslation(QLocale(QLocale::Russian, QLocale::Russia));
        if (!russian_)
            QSKIP("Qt's Russian translation is not installed (qt6-translations-l10n)");
    }

    void cleanupTestCase()
    {
        if (russian_)
            QCoreApplication::removeTranslator(russian_);
        delete russian_;
    }

    void contextMenusAreRussian()
    {
        const std::unique_ptr<TForm1> form = ShownForm1();
        form->Edit3->SetText("1,5");
        QCOMPARE(ContextMenuTexts(form->Edit3), QStringList({"Отменить действие", "Повторить действие", "Вырезать",
                                                             "Копировать", "Вставить", "Удалить", "Выделить всё"}));
        QCOMPARE(ContextMenuTexts(form->Edit5), QStringList({"Копировать", "Выделить всё"}));
    }

    void windowTextsStayTheProgramsOwn()
    {
        const QStringList translated = WindowTexts(TForm1());
        QCoreApplication::removeTranslator(russian_);
        const QStringList untranslated = WindowTexts(TForm1());
        QCoreApplication::installTranslator(russian_);
        QCOMPARE(translated, untranslated);
        QVERIFY(translated.contains("Вычислить n(x,t)"));
    }

    void boxesKeepTheirTexts()
    {
        TModalBoxes boxes;
        ShowPlainMessage("Введите координату x<Pi/2");
        ShowErrorBox("Floating point division by zero");
        QCOMPARE(boxes.Shown().size(), std::size_t(2));
        QCOMPARE(boxes.Shown()[0].buttons, QStringList({"OK"}));
        for (const TShownBox& box : boxes.Shown())
            QCOMPARE(box.title, QString::fromStdString(TApplication::Title()));
        QCOMPARE(boxes.Texts(), QStringList({"Введите координату x<Pi/2", "Floating point division by zero."}));
    }
};

RDCALC_QTEST_MAIN(TTranslationTest)
#include "translation_test.moc"
