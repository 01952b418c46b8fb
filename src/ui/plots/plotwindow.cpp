#include "plotwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"
#include "plotcanvas.h"
#include "elidedlabel.h"
#include "plotcsv.h"
#include "plotstatus.h"
#include "plottexts.h"
#include "toolkit/controlwordguard.h"
#include "toolkit/errorbox.h"
#include "windowplacement.h"

namespace rdcalc {

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the inputs are the same to the bit: the same points.
bool SameInputs(const TProblemParams& a, const TProblemParams& b)
{
    return SameBits(a.D, b.D) && a.TermCount == b.TermCount && SameBits(a.X, b.X) && SameBits(a.T, b.T);
}

const char kTitle[] = "Графики";
const QSize kSize(920, 660);
constexpr int kGap = 8;  // pixels between the main window and this one
const char* const kTabNames[kPlotViewCount] = {"Профиль n(x)", "Эволюция n(t)", "Сходимость"};
// By TExportFormat.
const char* const kFilters[] = {"Изображение PNG (*.png)", "Рисунок SVG (*.svg)", "Документ PDF (*.pdf)",
                                "Таблица CSV (*.csv)"};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QPushButton* NewButton(const char* caption, const char* tip, QWidget* owner)
{
    auto* button = new QPushButton(caption, owner);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TPlotWindow::TPlotWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(kTitle);
    resize(kSize);
    if (owner)
        PlaceBeside(*owner);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewTabs(), 1);
    layout->addLayout(NewButtonRow());
    layout->addWidget(NewStatusLine());
    Connect();
    UpdateButtons();
}

// Beside the owner, within its screen, with a frame like the owner's.
void TPlotWindow::PlaceBeside(const QWidget& owner)
{
    const QRect ownerFrame = owner.frameGeometry();
    const QMargins frame(owner.geometry().left() - ownerFrame.left(), owner.geometry().top() - ownerFrame.top(),
                         ownerFrame.right() - owner.geometry().right(),
                         ownerFrame.bottom() - owner.geometry().bottom());
    const QScreen* screen = owner.screen();
    const QRect available = screen ? screen->availableGeometry() : ownerFrame;
    const QRect placed = FrameBeside(ownerFrame, kSize.grownBy(frame), available, kGap);
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

QWidget* TPlotWindow::NewTabs()
{
    tabs_ = new QTabWidget(this);
    for (int v = 0; v < kPlotViewCount; ++v) {
        canvases_[v] = new TPlotCanvas(tabs_);
        const auto view = static_cast<TPlotView>(v);
        canvases_[v]->HoverText = [this, view](TSampleRef sample) {
            return data_ ? SampleText(*data_, view, CurveChoice(), sample) : std::string();
        };
        tabs_->addTab(canvases_[v], kTabNames[v]);
    }
    return tabs_;
}

QLayout* TPlotWindow::NewButtonRow()
{
    DerivativeBox = new QCheckBox("Показать dn/dx", this);
    SecondDerivativeBox = new QCheckBox("Показать d²n/dx²", this);
    ResetZoomButton = NewButton("Исходный масштаб", "Показать весь график (или двойной щелчок по графику)", this);
    PngButton = NewButton("PNG…", "Сохранить график как изображение PNG", this);
    SvgButton = NewButton("SVG…", "Сохранить график как рисунок SVG", this);
    PdfButton = NewButton("PDF…", "Сохранить график как документ PDF", this);
    CsvButton = NewButton("CSV…", "Сохранить точки графика как таблицу CSV", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DerivativeBox);
    buttons->addWidget(SecondDerivativeBox);
    buttons->addStretch(1);
    buttons->addWidget(ResetZoomButton);
    buttons->addSpacing(12);
    buttons->addWidget(PngButton);
    buttons->addWidget(SvgButton);
    buttons->addWidget(PdfButton);
    buttons->addWidget(CsvButton);
    return buttons;
}

// The status line: what the views could not draw, and how far the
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
    return statusLine;
}

void TPlotWindow::Connect()
{
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        ShowStatus();
        UpdateButtons();
    });
    for (QCheckBox* box : {DerivativeBox, SecondDerivativeBox})
        QObject::connect(box, &QCheckBox::toggled, this, [this] {
            ShowContent(TPlotView::Profile, true);
            ShowStatus();
        });
    QObject::connect(ResetZoomButton, &QPushButton::clicked, this, [this] { Canvas(CurrentView())->ResetZoom(); });
    QObject::connect(PngButton, &QPushButton::clicked, this, [this] { AskAndExport(TExportFormat::Png); });
    QObject::connect(SvgButton, &QPushButton::clicked, this, [this] { AskAndExport(TExportFormat::Svg); });
    QObject::connect(PdfButton, &QPushButton::clicked, this, [this] { AskAndExport(TExportFormat::Pdf); });
    QObject::connect(CsvButton, &QPushButton::clicked, this, [this] { AskAndExport(TExportFormat::Csv); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TPlotWindow::~TPlotWindow()
{
    StopComputation();
}

TPlotCanvas* TPlotWindow::Canvas(TPlotView view) const
{
    return canvases_[static_cast<int>(view)];
}

TPlotView TPlotWindow::CurrentView() const
{
    return static_cast<TPlotView>(tabs_->currentIndex());
}

void TPlotWindow::ShowView(TPlotView view)
{
    tabs_->setCurrentIndex(static_cast<int>(view));
}

QString TPlotWindow::StatusText() const
{
    return status_->Line();
}

QString TPlotWindow::StatusToolTip() const
{
    return status_->toolTip();
}

void TPlotWindow::StopComputation()
{
    // Results already on their way are dropped by their generation.
    ++generation_;
    if (!computation_)
        return;
    const bool wasComputing = computing_;
    computation_->Cancel();
    const TPlotComputation::TEnd end = computation_->End();
    computation_.reset();
    computing_ = false;
    progress_->hide();
    if (wasComputing && OnComputationEnd)
        OnComputationEnd(end);
}

template <class TAction>
void TPlotWindow::Post(std::uint64_t generation, TAction action)
{
    QMetaObject::invokeMethod(
        this,
        [this, generation, action = std::move(action)]() mutable {
            if (generation == generation_)
                action();
        },
        Qt::QueuedConnection);
}

// Each call is handed to the window's thread, where a result of an earlier
// request is dropped.
TPlotComputation::TReceiver TPlotWindow::Receiver(std::uint64_t generation)
{
    TPlotComputation::TReceiver receiver;
    receiver.Batch = [this, generation](TPlotBatch batch) {
        Post(generation, [this, batch = std::move(batch)] { TakeBatch(batch); });
    };
    receiver.Progress = [this, generation](double done) {
        Post(generation, [this, done] { progress_->setValue(static_cast<int>(done * 100)); });
    };
    receiver.Ended = [this, generation](TPlotComputation::TEnd end, std::string message) {
        Post(generation, [this, end, message = std::move(message)] { ComputationEnded(end, message); });
    };
    return receiver;
}

TCurveChoice TPlotWindow::CurveChoice() const
{
    return {DerivativeBox->isChecked(), SecondDerivativeBox->isChecked()};
}

void TPlotWindow::Refresh(const TEntryTexts& texts)
{
    std::unique_ptr<TPlotData> data;
    std::string inputText;
    try {
        data = std::make_unique<TPlotData>(PlotRequest(texts));
    } catch (const Exception&) {
        inputText = ReadingRemark(texts);
    }
    // The same inputs, drawn or being drawn: their texts again (the
    // separator may have changed), the zoom kept, nothing computed.
    if (data && data_ && SameInputs(data->Request().Params, data_->Request().Params) && (computing_ || drawn_)) {
        ShowAll(true);
        return;
    }

    StopComputation();
    data_ = std::move(data);
    inputText_ = inputText;
    failureText_.clear();
    drawn_ = false;
    ShowAll(false);
    if (data_) {
        computing_ = true;
        progress_->setValue(0);
        progress_->show();
        computation_ = std::make_unique<TPlotComputation>(data_->Request(), Receiver(generation_));
        ShowStatus();
    }
}

void TPlotWindow::ShowAll(bool keepZoom)
{
    setWindowTitle(kTitle);
    if (data_) {
        const TProblemParams& p = data_->Request().Params;
        setWindowTitle(Q(std::string(kTitle) + " — " + SharedInputsText(p) + ", x = " + NumberText(p.X) +
                         ", t = " + NumberText(p.T)));
    }
    for (int v = 0; v < kPlotViewCount; ++v)
        ShowContent(static_cast<TPlotView>(v), keepZoom);
    ShowStatus();
    UpdateButtons();
}

void TPlotWindow::BringToFront()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TPlotWindow::TakeBatch(const TPlotBatch& batch)
{
    data_->Add(batch);
    for (int v = 0; v < kPlotViewCount; ++v) {
        const std::vector<TPlotSeries> series = ViewSeries(static_cast<TPlotView>(v));
        if (std::find(series.begin(), series.end(), batch.Series) != series.end())
            ShowContent(static_cast<TPlotView>(v), true);
    }
    ShowStatus();
    UpdateButtons();
}

void TPlotWindow::ComputationEnded(TPlotComputation::TEnd end, const std::string& message)
{
    computing_ = false;
    progress_->hide();
    if (end == TPlotComputation::TEnd::Failed)
        failureText_ = "Вычисление прервано: " + FailureDisplayText(message);
    drawn_ = end == TPlotComputation::TEnd::Done;
    ShowStatus();
    UpdateButtons();
    if (OnComputationEnd)
        OnComputationEnd(end);
    if (end == TPlotComputation::TEnd::Done && OnComplete)
        OnComplete();
}

void TPlotWindow::ShowContent(TPlotView view, bool keepZoom)
{
    TPlotCanvas* canvas = Canvas(view);
    if (!data_) {
        TPlotContent empty;
        empty.EmptyText = inputText_;
        canvas->SetContent(std::move(empty), false);
        return;
    }
    canvas->SetContent(ViewContent(*data_, view, CurveChoice()), keepZoom);
}

void TPlotWindow::ShowStatus()
{
    std::vector<std::string> remarks;
    if (!inputText_.empty())
        remarks.push_back(inputText_);
    else if (data_)
        remarks = ViewRemarks(*data_, CurrentView(), CurveChoice());
    if (!failureText_.empty())
        remarks.push_back(failureText_);
    if (remarks.empty())
        remarks.push_back(computing_ ? "Вычисление…" : "Готово.");
    std::string line, whole;
    for (const std::string& remark : remarks) {
        line += (line.empty() ? "" : " ") + remark;
        whole += (whole.empty() ? "" : "\n") + remark;
    }
    status_->SetText(Q(line), Q(whole));
}

void TPlotWindow::UpdateButtons()
{
    const TPlotView view = CurrentView();
    DerivativeBox->setEnabled(view == TPlotView::Profile);
    SecondDerivativeBox->setEnabled(view == TPlotView::Profile);
    PngButton->setEnabled(data_ != nullptr);
    SvgButton->setEnabled(data_ != nullptr);
    PdfButton->setEnabled(data_ != nullptr);
    // A table holds all the points or none.
    CsvButton->setEnabled(data_ && data_->Complete(view));
}

bool TPlotWindow::Export(TPlotView view, TExportFormat format, const QString& path)
{
    try {
        // Every view at the size of the one shown: the others may not be laid out.
        ExportPlot(*Canvas(view), Canvas(CurrentView())->size(), format, data_ ? ViewCsv(*data_, view) : std::string(),
                   path);
        return true;
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
        return false;
    }
}

void TPlotWindow::AskAndExport(TExportFormat format)
{
    const TPlotView view = CurrentView();
    if (lastFolder_.isEmpty())
        lastFolder_ = QDir::homePath();
    const QString name = data_ ? Q(ViewFileName(data_->Request(), view)) : QString("plot");
    const QString suggested = QDir(lastFolder_).filePath(name + "." + ExportSuffix(format));
    QString path;
    {
        TControlWordGuard controlWord;
        path = QFileDialog::getSaveFileName(this, "Сохранить график", suggested, kFilters[static_cast<int>(format)]);
    }
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    Export(view, format, path);
}

void TPlotWindow::closeEvent(QCloseEvent* event)
{
    StopComputation();
    ShowStatus();
    QWidget::closeEvent(event);
}

}  // namespace rdcalc
