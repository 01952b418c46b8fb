// The parts of the plot window: the tabs with their plots, the row of
// controls below them, the status line, the shortcuts, and where the
// window opens.

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "accuracyview.h"
#include "flowrow.h"
#include "plottexts.h"
#include "plotwindow.h"
#include "ui/chart/elidedlabel.h"
#include "ui/chart/plotcanvas.h"
#include "windowplacement.h"

namespace rdcalc {

namespace {

// By TPlotView. The position in this table is also the tab's index, which CurrentView casts back
// to a view, so reordering needs the enum changed too.
const char* const kTabNames[kPlotViewCount] = {"Профиль n(x)", "Эволюция n(t)", "Сходимость", "Карта", "Точность"};
// What the map can show, by TMapQuantity.
const char* const kMapQuantities[kMapQuantityCount] = {"n(x, t)", "lg |ошибка n|", "lg |погрешность|"};
// The size of the contents; the frame is added in SizeAndPlace.
const QSize kSize(920, 660);
constexpr int kGap = 8;  // pixels between the main window and this one

// What the mouse and the keys do on a plot, in the tool tips of the tabs.
const char kGestures[] =
    "Колесо мыши — масштаб около указателя (над осью — только по ней)\n"
    "Перетаскивание — сдвиг графика\n"
    "Перетаскивание с Shift или Ctrl — увеличить выделенный прямоугольник\n"
    "Двойной щелчок или Home — весь график\n"
    "Правая кнопка мыши или клавиша меню — меню: масштаб, копирование, файлы\n"
    "Стрелки — сдвиг, + и − — масштаб (когда график в фокусе, Tab)\n"
    "Shift+← и Shift+→ — курсор по точкам кривой, Shift+↑ и Shift+↓ — на кривую выше или ниже "
    "(на карте — по ячейкам); Escape убирает курсор\n"
    "Alt+← и Alt+→ — предыдущий и следующий масштаб\n"
    "Ctrl+Tab и Ctrl+Shift+Tab — следующая и предыдущая вкладка\n"
    "Ctrl+C — копировать рисунок графика";
const char kTableTip[] =
    "Насколько показанные значения отличаются от точного решения задачи\n"
    "Ctrl+Tab и Ctrl+Shift+Tab — следующая и предыдущая вкладка\n"
    "Ctrl+C — копировать таблицу как текст (столбцы через табуляцию)";

QPushButton* NewButton(const char* caption, const char* tip, QWidget* owner)
{
    auto* button = new QPushButton(caption, owner);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

QToolButton* NewArrowButton(Qt::ArrowType arrow, const char* name, const char* tip, QWidget* owner)
{
    auto* button = new QToolButton(owner);
    button->setArrowType(arrow);
    // The button shows an arrow and no caption, so a screen reader needs this name.
    button->setAccessibleName(name);
    button->setToolTip(tip);
    return button;
}

// The shortcut belongs to the window and, by Qt's default context, works whichever child has the
// focus. The window is also the connection's context, so the action is not run after it is
// destroyed.
void AddShortcut(QKeySequence keys, QWidget* window, std::function<void()> action)
{
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

}  // namespace

// Beside the owner, within its screen, with a frame like the owner's;
// narrower than it would be, down to its smallest, where that keeps it
// from covering the owner.
void TPlotWindow::SizeAndPlace(const QWidget* owner)
{
    resize(kSize);
    if (!owner)
        return;
    const QRect ownerFrame = owner->frameGeometry();
    const QMargins frame(owner->geometry().left() - ownerFrame.left(), owner->geometry().top() - ownerFrame.top(),
                         ownerFrame.right() - owner->geometry().right(),
                         ownerFrame.bottom() - owner->geometry().bottom());
    const QScreen* screen = owner->screen();
    const QRect available = screen ? screen->availableGeometry() : ownerFrame;
    const QRect placed =
        FrameBeside(ownerFrame, kSize.grownBy(frame), minimumSizeHint().grownBy(frame), available, kGap);
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

QWidget* TPlotWindow::NewTabs()
{
    tabs_ = new QTabWidget(this);
    for (int v = 0; v < kPlotViewCount; ++v) {
        const auto view = static_cast<TPlotView>(v);
        if (view == TPlotView::Accuracy) {
            accuracy_ = new TAccuracyView(tabs_);
            accuracy_->setAccessibleName(kTabNames[v]);
            tabs_->addTab(accuracy_, kTabNames[v]);
            tabs_->setTabToolTip(v, kTableTip);
            continue;
        }
        canvases_[v] = new TPlotCanvas(tabs_);
        canvases_[v]->HoverText = [this, view](TSampleRef sample) {
            return Data() ? SampleText(*Data(), view, CurveChoice(), sample) : std::string();
        };
        canvases_[v]->OnShownChanged = [this] { UpdateButtons(); };
        canvases_[v]->AddMenuEntries = [this](QMenu& menu) { AddMenuEntries(menu); };
        canvases_[v]->setAccessibleName(kTabNames[v]);
        canvases_[v]->setAccessibleDescription(kGestures);
        tabs_->addTab(view == TPlotView::Map ? NewMapPage(canvases_[v]) : canvases_[v], kTabNames[v]);
        tabs_->setTabToolTip(v, kGestures);
    }
    return tabs_;
}

// The map's tab: what it shows above the map.
QWidget* TPlotWindow::NewMapPage(TPlotCanvas* canvas)
{
    auto* page = new QWidget(tabs_);
    MapQuantityBox = new QComboBox(page);
    // The item's index is the TMapQuantity that CurveChoice reads, so the items are added in the
    // order of the enum.
    for (const char* quantity : kMapQuantities)
        MapQuantityBox->addItem(quantity);
    MapQuantityBox->setToolTip(
        "Что показать на карте:\n"
        "n(x, t) — решение;\n"
        "lg |ошибка n| — десятичный логарифм модуля отличия n от точного решения;\n"
        "lg |погрешность| — десятичный логарифм модуля погрешности уравнения");
    auto* label = new QLabel("На &карте:", page);
    // The & in the caption makes К the mnemonic; with the buddy set, Alt+К moves the focus to the
    // box.
    label->setBuddy(MapQuantityBox);
    auto* choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(MapQuantityBox);
    choice->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    // Without this the page's default margins would make the map smaller than the plots on the
    // other tabs.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choice);
    layout->addWidget(canvas, 1);
    canvas->setParent(page);
    return page;
}

QLayout* TPlotWindow::NewButtonRow()
{
    DerivativeBox = new QCheckBox("dn/dx", this);
    DerivativeBox->setToolTip("Показать на профиле производную dn/dx");
    SecondDerivativeBox = new QCheckBox("d²n/dx²", this);
    SecondDerivativeBox->setToolTip("Показать на профиле вторую производную d²n/dx²");
    NErrorBox = new QCheckBox("ошибка n", this);
    NErrorBox->setToolTip("Показать на графике сходимости истинную ошибку n и её части: усечение и округление");
    NxxErrorBox = new QCheckBox("ошибка d²n/dx²", this);
    NxxErrorBox->setToolTip("Показать на графике сходимости истинную ошибку d²n/dx² и её части: усечение и округление");
    BackButton = NewArrowButton(Qt::LeftArrow, "Назад", "Предыдущий масштаб (Alt+←)", this);
    ForwardButton = NewArrowButton(Qt::RightArrow, "Вперёд", "Следующий масштаб (Alt+→)", this);
    ResetZoomButton = NewButton("Исходный масштаб", "Показать весь график (Home, двойной щелчок по графику)", this);
    PngButton = NewButton("PNG…", "Сохранить график как изображение PNG", this);
    SvgButton = NewButton("SVG…", "Сохранить график как рисунок SVG", this);
    PdfButton = NewButton("PDF…", "Сохранить график как документ PDF", this);
    CsvButton = NewButton("CSV…", "Сохранить точки графика как таблицу CSV", this);

    // Each view's own choice of curves in one place, as wide on every tab:
    // a page of boxes for each view (none for those without a choice).
    viewControls_ = new QStackedWidget(this);
    viewControls_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int v = 0; v < kPlotViewCount; ++v) {
        auto* page = new QWidget(viewControls_);
        auto* boxes = new QHBoxLayout(page);
        boxes->setContentsMargins(0, 0, 0, 0);
        const auto view = static_cast<TPlotView>(v);
        if (view == TPlotView::Profile)
            for (QCheckBox* box : {DerivativeBox, SecondDerivativeBox})
                boxes->addWidget(box);
        if (view == TPlotView::Convergence)
            for (QCheckBox* box : {NErrorBox, NxxErrorBox})
                boxes->addWidget(box);
        boxes->addStretch(1);
        viewControls_->addWidget(page);
    }
    // The groups wrap onto a second row in a narrow window.
    auto* row = new TFlowRow;
    row->addWidget(viewControls_);
    for (const std::initializer_list<QWidget*> group :
         {std::initializer_list<QWidget*>{BackButton, ForwardButton, ResetZoomButton},
          {PngButton, SvgButton, PdfButton, CsvButton}}) {
        auto* box = new QWidget(this);
        auto* buttons = new QHBoxLayout(box);
        buttons->setContentsMargins(0, 0, 0, 0);
        for (QWidget* control : group)
            buttons->addWidget(control);
        row->addWidget(box);
    }
    return row;
}

// The window's entries in the menu of a plot: copy it, and write it to a file.
void TPlotWindow::AddMenuEntries(QMenu& menu)
{
    menu.addAction("Копировать рисунок\tCtrl+C", this, [this] { CopyView(); });
    const std::pair<QPushButton*, TExportFormat> files[] = {{PngButton, TExportFormat::Png},
                                                            {SvgButton, TExportFormat::Svg},
                                                            {PdfButton, TExportFormat::Pdf},
                                                            {CsvButton, TExportFormat::Csv}};
    for (const auto& [button, format] : files)
        menu.addAction("Сохранить как " + button->text(), this, [this, format] { AskAndExport(format); })
            ->setEnabled(button->isEnabled());
}

// The status line: what the view shown could not draw, and how far the
// computation has come.
QWidget* TPlotWindow::NewStatusLine()
{
    auto* statusLine = new QWidget(this);
    status_ = new TElidedLabel(statusLine);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_ = new QProgressBar(statusLine);
    progress_->setRange(0, 100);
    progress_->setMaximumWidth(180);
    progress_->hide();
    auto* statusLayout = new QHBoxLayout(statusLine);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(status_, 1);
    statusLayout->addWidget(progress_);
    // As high with the bar as without it: the plot above stays put when it comes and goes.
    statusLine->setMinimumHeight(std::max(progress_->sizeHint().height(), status_->sizeHint().height()));
    return statusLine;
}

void TPlotWindow::Connect()
{
    // The map and the accuracy are computed once their tab is shown, the
    // convergence's records also once its error curves are chosen.
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        ComputeWanted();
        ShowStatus();
        UpdateButtons();
    });
    const std::pair<QCheckBox*, TPlotView> boxes[] = {{DerivativeBox, TPlotView::Profile},
                                                      {SecondDerivativeBox, TPlotView::Profile},
                                                      {NErrorBox, TPlotView::Convergence},
                                                      {NxxErrorBox, TPlotView::Convergence}};
    for (const auto& [box, view] : boxes)
        QObject::connect(box, &QCheckBox::toggled, this, [this, view] {
            ComputeWanted();
            ShowContent(view, true);
            ShowStatus();
        });
    QObject::connect(MapQuantityBox, &QComboBox::currentIndexChanged, this, [this] {
        ShowContent(TPlotView::Map, true);
        ShowStatus();
    });
    // The plot shown, if a plot is.
    const auto onPlot = [this](void (TPlotCanvas::*action)()) {
        return [this, action] {
            if (TPlotCanvas* canvas = Canvas(CurrentView()))
                (canvas->*action)();
        };
    };
    QObject::connect(BackButton, &QToolButton::clicked, this, onPlot(&TPlotCanvas::GoBack));
    QObject::connect(ForwardButton, &QToolButton::clicked, this, onPlot(&TPlotCanvas::GoForward));
    QObject::connect(ResetZoomButton, &QPushButton::clicked, this, onPlot(&TPlotCanvas::ResetZoom));
    const std::pair<QPushButton*, TExportFormat> exports[] = {{PngButton, TExportFormat::Png},
                                                              {SvgButton, TExportFormat::Svg},
                                                              {PdfButton, TExportFormat::Pdf},
                                                              {CsvButton, TExportFormat::Csv}};
    for (const auto& [button, format] : exports)
        QObject::connect(button, &QPushButton::clicked, this, [this, format] { AskAndExport(format); });
    AddShortcut(QKeySequence::Copy, this, [this] { CopyView(); });
    // The next and the previous view from any control of the window: a
    // drop-down or a box below the plot would otherwise take the keys.
    const auto turn = [this](int by) {
        return [this, by] { tabs_->setCurrentIndex((tabs_->currentIndex() + by + kPlotViewCount) % kPlotViewCount); };
    };
    AddShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Tab), this, turn(1));
    AddShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backtab), this, turn(-1));
    AddShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab), this, turn(-1));
    AddShortcut(QKeySequence::Back, this, onPlot(&TPlotCanvas::GoBack));
    AddShortcut(QKeySequence::Forward, this, onPlot(&TPlotCanvas::GoForward));
}

// Escape that no control of the window took closes it: a drop-down or a
// menu that is open takes its Escape first and closes, and a plot takes
// the one that removes its cursor. (A shortcut would come before them.)
void TPlotWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace rdcalc
