// The main window's layout: the window's settings, then every control in
// the order of creation, at the pixel geometry of a 96 dpi screen.

#include "form1.h"

#include "fieldedits.h"
#include "toolkit/dispatch.h"
#include "toolkit/progressbox.h"

#include <QFontMetricsF>
#include <QShortcut>
#include <cmath>

namespace rdcalc {

const char kForm1Caption[] = "https://rdcalc.example.org  ";

namespace {

// The window font's text height on a 96 dpi screen, which the geometry
// below is made for.
constexpr int kDesignTextHeight = 23;
constexpr int kDesignPixelsPerInch = 96;
constexpr int kFontHeight = 21;  // character height, internal leading not counted

TLabel* NewLabel(TForm* form, int left, int top, const char* caption)
{
    auto* label = new TLabel(form);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

TEdit* NewEdit(TForm* form, int left, int top, int width, int height, const char* text)
{
    auto* edit = new TEdit(form);
    edit->setGeometry(left, top, width, height);
    edit->SetText(text);  // before any change handler is bound
    return edit;
}

TButton* NewButton(TForm* form, int left, int top, int width, int height, const char* caption)
{
    auto* button = new TButton(form);
    button->setGeometry(left, top, width, height);
    button->SetCaption(caption);
    return button;
}

// What a screen reader says of the controls: each field's name, the label
// that stands beside it, and what the buttons do. None of it shows: the
// captions have no '&', so a label with a buddy gets no shortcut.
void DescribeForScreenReaders(TForm1& form)
{
    const struct {
        TEdit* field;
        TLabel* label;  // none beside the residuals, whose texts carry their prefix
        const char* name;
    } fields[] = {
        {form.Edit1, form.Label2, "Коэффициент D"},
        {form.Edit2, form.Label3, "Количество суммируемых членов ряда"},
        {form.Edit3, form.Label4, "Координата x, от 0 до Pi/2"},
        {form.Edit4, form.Label5, "Время t"},
        {form.Edit5, form.Label6, "Искомая функция n(x, t)"},
        {form.Edit6, form.Label7, "Производная по времени dn/dt"},
        {form.Edit7, form.Label9, "Производная по координате dn/dx"},
        {form.Edit8, form.Label10, "Вторая производная по координате d2n/dx2"},
        {form.Edit9, form.Label8, "Правая часть уравнения D*d2n/dx2-n+2*sin(x)*cos(3*x)"},
        {form.Edit10, nullptr, "Погрешность"},
        {form.Edit11, nullptr, "Относительная погрешность"},
    };
    for (const auto& [field, label, name] : fields) {
        field->setAccessibleName(QString::fromUtf8(name));
        if (label)
            label->setBuddy(field);
    }
    form.Button1->setAccessibleDescription(
        QString::fromUtf8("Вычисляет n(x, t), её производные, правую часть уравнения и погрешность"));
    form.Button2->setAccessibleDescription(QString::fromUtf8("Вписывает в поле x значение Pi/2"));
    form.Button3->setAccessibleDescription(
        QString::fromUtf8("Открывает окно с графиками решения: профиль, эволюция во времени и сходимость (F2)"));
}

}  // namespace

TForm1::TForm1(QWidget* owner) : TForm(owner)
{
    SetCaption(kForm1Caption);
    SetBounds(-4, -4, 808, 578);

    // The font height follows the screen's density.
    QFont windowFont("Times New Roman");
    windowFont.setPixelSize(static_cast<int>(std::lround(kFontHeight * logicalDpiY() / double(kDesignPixelsPerInch))));
    setFont(windowFont);

    CreateControls();
    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Button1, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Button2});
    DescribeForScreenReaders(*this);

    // A font whose text is not 23 pixels high scales the whole layout with it.
    const int textHeight = static_cast<int>(std::lround(QFontMetricsF(windowFont).height()));
    if (textHeight != kDesignTextHeight)
        ScaleControls(textHeight, kDesignTextHeight);

    ConnectHandlers();
}

// The controls at their places in the design.
void TForm1::CreateControls()
{
    Label1 = NewLabel(this, 48, 0,
                      "Решение дифференциального уравнения dn/dt=D*d2n/dx2-n+2*sin(x)*cos(3*x), "
                      "удовлетворяющего трём условиям:  n(0,t)=0, dn/dx(Pi/2,t)=1, n(x,0)=x");
    Label1->SetAutoSize(false);
    Label1->resize(705, 57);
    Label1->SetWordWrap(true);
    Label2 = NewLabel(this, 16, 64, "D=");
    Label3 = NewLabel(this, 136, 64, "Количество суммируемых членов ряда");
    Label4 = NewLabel(this, 88, 112, "Введите координату  0<=x<=Pi/2  x = ");
    Label5 = NewLabel(this, 248, 152, "Введите время  t = ");
    Label6 = NewLabel(this, 216, 208, "Искомая функция   n(x, t) = ");
    Label7 = NewLabel(this, 64, 272, "Производная по времени t от n(x, t): dn(x,t)/dt =  ");
    Label8 = NewLabel(this, 192, 312, "D*d2n/dx2-n+2*sin(x)*cos(3*x) = ");
    Label9 = NewLabel(this, 80, 432, "Производная по координате x от n(x, t): dn(x,t)/dx = ");
    Label10 = NewLabel(this, 8, 480, "Вторая производная по координате x от n(x, t): d2n(x,t)/dx2 = ");

    Edit1 = NewEdit(this, 48, 64, 73, 31, "1");
    Edit2 = NewEdit(this, 520, 64, 121, 31, "100000");
    Edit2->SetColor(Qt::yellow);
    Edit2->SetFontColor(Qt::red);
    Edit3 = NewEdit(this, 424, 104, 265, 31, "");
    Edit4 = NewEdit(this, 424, 144, 265, 31, "");
    Button1 = NewButton(this, 8, 192, 185, 57, "Вычислить n(x,t)");
    Edit5 = NewEdit(this, 464, 200, 305, 31, "");
    Edit6 = NewEdit(this, 496, 264, 281, 31, "");
    Edit7 = NewEdit(this, 536, 424, 249, 31, "");
    Edit8 = NewEdit(this, 552, 472, 233, 31, "");
    Edit9 = NewEdit(this, 496, 304, 281, 31, "");
    Edit10 = NewEdit(this, 80, 344, 697, 31, "");
    Edit11 = NewEdit(this, 80, 384, 697, 31, "");
    Button2 = NewButton(this, 704, 104, 73, 33, "Pi/2");
    for (TEdit* result : ResultEdits(*this))
        result->SetReadOnly(true);
    // In the free strip below the last row.
    Button3 = NewButton(this, 8, 510, 121, 29, "Графики…");
    Button3->setFocusPolicy(Qt::NoFocus);
}

TForm1::~TForm1() = default;

// Each control's events to the window's handler of that name.
void TForm1::ConnectHandlers()
{
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
    Edit1->OnKeyPress = [this](TObject* sender, char32_t& key) { Edit1KeyPress(sender, key); };
    Edit2->OnKeyPress = [this](TObject* sender, char32_t& key) { Edit2KeyPress(sender, key); };
    Edit3->OnKeyPress = [this](TObject* sender, char32_t& key) { Edit3KeyPress(sender, key); };
    Edit4->OnKeyPress = [this](TObject* sender, char32_t& key) { Edit4KeyPress(sender, key); };
    Edit1->OnChange = [this](TObject* sender) { Edit1Change(sender); };
    Edit2->OnChange = [this](TObject* sender) { Edit2Change(sender); };
    Edit3->OnChange = [this](TObject* sender) { Edit3Change(sender); };
    Edit4->OnChange = [this](TObject* sender) { Edit4Change(sender); };
    Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
    OnActivate = [this](TObject* sender) { FormActivate(sender); };
    // F2 makes no character: the entry fields' key handlers never see it.
    auto* plotsKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    QObject::connect(plotsKey, &QShortcut::activated, this, [this] { RunHandler([this] { ShowPlots(); }); });
}

}  // namespace rdcalc
