// The comparison dialog. Its texts keep the main window's translation context.
#include "comparedialog.h"

#include "analysiscommands.h"
#include "analysisreport.h"
#include "catalogueform.h"
#include "cataloguesession.h"
#include "errorguard.h"
#include "quorchart.h"
#include "turbineinfo.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

/// The most modes a printed table holds side by side; more continue in a table below.
constexpr int ModesPerPrintedTable = 7;

} // namespace

// Goes through the speeds in the outer loop and the modes in the inner one, so each row gets one
// cell per mode after the speed and matches the header's length. Without modes the result is a
// header with the speed column alone and no rows. The grid on screen and the printed report both
// take their cells from here.
TComparisonTable ComparisonTable(const std::vector<TComparedMode> &Modes)
{
    TComparisonTable table;
    table.Header << TCompareDialog::tr("轮毂高度风速 [m/s]");
    for (const TComparedMode &mode : Modes)
        table.Header << mode.Title() + QStringLiteral(" Lw [dB(A)]");
    const QLocale locale;
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
        QStringList row{QString::number(v)};
        bool any = false;
        for (const TComparedMode &mode : Modes) {
            // The empty cell keeps the levels of the later modes under their own titles. The test
            // also comes before the two arrays below are indexed.
            if (!mode.HasLevel(v)) {
                row << QString();
                continue;
            }
            any = true;
            // The wind speed itself is the index, without subtracting TWindSpeeds::First. With a
            // decimal point as separator, a level of 104.26 dB(A) at 12 m/s reads "104.3", or
            // "(104.3)" when Outside[12] is set.
            const QString level = locale.toString(mode.Lw[std::size_t(v)], 'f', 1);
            row << (mode.Outside[std::size_t(v)] ? QStringLiteral("(%1)").arg(level) : level);
        }
        // A speed at which none of the given modes has a level gets no row, so a row's index can't
        // be turned into its speed by adding TWindSpeeds::First; the first cell tells the speed.
        if (any)
            table.Rows.push_back(std::move(row));
    }
    return table;
}

// FModes is computed from the member FItems, as the parameter has been moved from by then. This
// relies on FItems being declared before FModes in the class. The items are held as plain pointers
// and are not owned here.
TCompareDialog::TCompareDialog(TCatalogueSession &Session, std::vector<const TTurbineInfo *> Items,
                               QWidget *Parent)
    : QDialog(Parent), FSession(Session), FItems(std::move(Items)), FModes(CompareModes(FItems))
{
    setObjectName(QStringLiteral("CompareDialog"));
    // Closing deletes the dialog, so it has to be created with new, and a pointer kept elsewhere
    // goes stale after any close, including those triggered by the session below.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TCompareDialog::tr("比较"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    FModeList = new QListWidget(this);
    FModeList->setObjectName(QStringLiteral("lstModes"));
    FModeList->setAccessibleName(TCompareDialog::tr("比较的模式"));
    // Entry i of the list stands for FModes[i], which ShownModes relies on: sorting or filtering
    // the list would tick the wrong modes. The check states are set before itemChanged is
    // connected, so filling the list causes no refresh.
    for (const TComparedMode &mode : FModes) {
        auto *entry = new QListWidgetItem(mode.Title(), FModeList);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    FModeList->setMaximumWidth(240);
    top->addWidget(FModeList);
    auto *charts = new QVBoxLayout;
    FLwChart = new TQuorChart(this);
    FLwChart->setObjectName(QStringLiteral("chtCompareLw"));
    FLwChart->setAccessibleName(TCompareDialog::tr("Lw 与轮毂高度风速"));
    FLwChart->setMinimumSize(480, 240);
    charts->addWidget(FLwChart, 1);
    auto *speedRow = new QHBoxLayout;
    FSpeed = new QSpinBox(this);
    FSpeed->setObjectName(QStringLiteral("edtSpeed"));
    FSpeed->setRange(TWindSpeeds::First, TWindSpeeds::Last);
    FSpeed->setValue(10);
    FSpeed->setSuffix(QStringLiteral(" m/s"));
    FSpeed->setAccessibleName(TCompareDialog::tr("频谱的轮毂高度风速"));
    auto *speedLabel = new QLabel(TCompareDialog::tr("频谱的轮毂高度风速(&S)："), this);
    speedLabel->setBuddy(FSpeed);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(FSpeed);
    speedRow->addStretch(1);
    charts->addLayout(speedRow);
    FSpectrumChart = new TQuorChart(this);
    FSpectrumChart->setObjectName(QStringLiteral("chtCompareSpectrum"));
    FSpectrumChart->setAccessibleName(TCompareDialog::tr("频谱"));
    FSpectrumChart->setMinimumSize(480, 240);
    charts->addWidget(FSpectrumChart, 1);
    top->addLayout(charts, 1);
    layout->addLayout(top, 2);
    FTable = new QTableWidget(this);
    FTable->setObjectName(QStringLiteral("tblCompare"));
    FTable->setAccessibleName(TCompareDialog::tr("比较表"));
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->verticalHeader()->hide();
    layout->addWidget(FTable, 1);
    layout->addWidget(new QLabel(
        TCompareDialog::tr("括号中的值在数据范围之外（保持或外推）；图中这些线段为细虚线，"
                           "线不多时各点另有空心圆。"),
        this));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copy =
        buttons->addButton(TCompareDialog::tr("复制图表"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("btnCopyChart"));
    QPushButton *save =
        buttons->addButton(TCompareDialog::tr("保存图表…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btnSaveChart"));
    QPushButton *print =
        buttons->addButton(TCompareDialog::tr("打印…"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("btnPrint"));
    // Asked once, while the dialog is built: a print handler set later doesn't enable the button
    // of an open dialog.
    print->setEnabled(AnalysisPrintHandlerSet());
    // The report is built inside the guard at the moment of the click, so it holds the modes
    // ticked and the speed chosen then.
    connect(print, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { PrintAnalysisReport(this, Report()); }); });
    QPushButton *pdf =
        buttons->addButton(TCompareDialog::tr("打印为 PDF…"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("btnPdf"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Copy and save act on the Lw chart; the spectrum chart has no part in these two buttons.
    connect(copy, &QPushButton::clicked, FLwChart, &TQuorChart::CopyChartClick);
    connect(save, &QPushButton::clicked, FLwChart, &TQuorChart::SaveChartClick);
    connect(pdf, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { AskPdf(); }); });
    // The signal also comes for changes other than a tick. Refresh reads the list without altering
    // it, so it can't set itself off again.
    connect(FModeList, &QListWidget::itemChanged, this,
            [this] { RunGuarded(this, [this] { Refresh(); }); });
    connect(FSpeed, &QSpinBox::valueChanged, this,
            [this] { RunGuarded(this, [this] { Refresh(); }); });
    // FItems is read again at each refresh and report, so the dialog must go before a pointer in
    // it dangles. The signals' arguments are ignored: it closes even when the item concerned isn't
    // among those compared.
    for (auto signal :
         {&TCatalogueSession::itemAboutToBeRemoved, &TCatalogueSession::itemAboutToBeReplaced})
        connect(&FSession, signal, this, &QDialog::close);
    connect(&FSession, &TCatalogueSession::catalogueReplaced, this, &QDialog::close);
    resize(900, 700);
    // The first fill comes last because it reads the list and the speed box and writes to both
    // charts and the table, which must all exist.
    Refresh();
}

// Filters FModes by the check state at the same index and returns copies in the same order.
// Unticking leaves FModes whole, so ticking a mode again needs no new calculation of the modes.
std::vector<TComparedMode> TCompareDialog::ShownModes() const
{
    std::vector<TComparedMode> shown;
    for (int i = 0; i < int(FModes.size()) && i < FModeList->count(); ++i)
        if (FModeList->item(i)->checkState() == Qt::Checked)
            shown.push_back(FModes[std::size_t(i)]);
    return shown;
}

void TCompareDialog::Refresh()
{
    const std::vector<TComparedMode> shown = ShownModes();
    FLwChart->SetChart(ComparisonLwChart(shown));
    FSpectrumChart->SetChart(ComparisonSpectrumChart(FItems, shown, FSpeed->value()));
    const TComparisonTable table = ComparisonTable(shown);
    // Clearing drops cells and titles but keeps the dimensions, so both counts are set anew. The
    // column count has to precede the titles, as titles beyond the existing columns are ignored.
    FTable->clear();
    FTable->setColumnCount(int(table.Header.size()));
    FTable->setHorizontalHeaderLabels(table.Header);
    FTable->setRowCount(int(table.Rows.size()));
    for (int r = 0; r < int(table.Rows.size()); ++r)
        for (int c = 0; c < int(table.Rows[std::size_t(r)].size()); ++c) {
            auto *cell = new QTableWidgetItem(table.Rows[std::size_t(r)][c]);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FTable->setItem(r, c, cell);
        }
    // Every column as wide as its title (item, mode and quantity) and its values: a title cut
    // short would leave a column of numbers without saying whose they are.
    FTable->resizeColumnsToContents();
    for (int c = 0; c < FTable->columnCount(); ++c)
        if (QTableWidgetItem *title = FTable->horizontalHeaderItem(c))
            title->setToolTip(title->text());
}

// Builds the charts anew from the ticked modes and the speed instead of taking them from the chart
// widgets, by the same functions as Refresh, so paper and screen agree.
TAnalysisReport TCompareDialog::Report() const
{
    const std::vector<TComparedMode> shown = ShownModes();
    TAnalysisReport report;
    report.Title = TCompareDialog::tr("项目比较");
    QStringList names;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        names << QStringLiteral("%1: %2").arg(i + 1).arg(FItems[i]->Name());
    report.Lines << TCompareDialog::tr("项目：%1").arg(names.join(QStringLiteral("; ")));
    report.Lines << TCompareDialog::tr(
        "Lw 为 A 计权声功率级，在轮毂高度风速下；括号中的值在数据范围之外（保持或外推）。");
    // Charts and ChartCaptions run in parallel: each chart needs its caption added in the same
    // order.
    report.Charts.push_back(ComparisonLwChart(shown));
    report.ChartCaptions << TCompareDialog::tr("Lw 与轮毂高度风速");
    report.Charts.push_back(ComparisonSpectrumChart(FItems, shown, FSpeed->value()));
    report.ChartCaptions << TCompareDialog::tr("频谱，轮毂高度风速 %1 m/s").arg(FSpeed->value());
    // Splits the modes into tables of at most seven: 16 modes give 7, 7 and 2. The minimum keeps
    // the end of the last part within the list, and with no mode ticked there is no table.
    for (std::size_t first = 0; first < shown.size(); first += ModesPerPrintedTable) {
        const std::vector<TComparedMode> part(
            shown.begin() + std::ptrdiff_t(first),
            shown.begin() + std::ptrdiff_t(std::min(shown.size(), first + ModesPerPrintedTable)));
        // Rows are dropped for each part on its own, so two tables of one report may list
        // different speeds.
        const TComparisonTable table = ComparisonTable(part);
        TAnalysisTable printed;
        printed.Header = table.Header;
        printed.Rows = table.Rows;
        // One width for the speed column and one per mode, as many as the header has; a full table
        // of seven modes adds up to 2.2 + 7 × 2.1 = 16.9.
        printed.Widths << 2.2;
        for (std::size_t i = 0; i < part.size(); ++i)
            printed.Widths << 2.1;
        report.Tables.push_back(std::move(printed));
    }
    return report;
}

// Report() runs inside the guard too, so a failure while building the report is handled like one
// while writing the file.
bool TCompareDialog::WritePdf(const QString &FileName)
{
    return RunGuarded(this, [&] { WriteAnalysisPdf(FileName, Report()); });
}

void TCompareDialog::AskPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(
        this, TCompareDialog::tr("打印为 PDF"), folder, TCompareDialog::tr("PDF 文件 (*.pdf)"));
    if (file.isEmpty())
        return;
    // The suffix test ignores case: "a.PDF" stays as it is, "a" becomes "a.pdf".
    WritePdf(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                 ? file
                 : file + QStringLiteral(".pdf"));
}
