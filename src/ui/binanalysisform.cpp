/*
 * Shows a measurement item's sound power per wind speed bin in a chart and two grids, and lets the
 * user set the wind speed axis and the type B uncertainty components. DisplayItem leads to
 * ShowAnalysis, which reads the settings from the item's extension, runs AnalyseBins and fills the
 * page from FSettings and FAnalysis. Edits run the other way: AxisChange and TypeBCellDone hand a
 * change to EditSettings, which stores a changed copy through the session and then calls
 * ShowAnalysis again. While FSettingsRead is false, no edit gets through.
 */
#include "binanalysisform.h"

#include "bandtables.h"
#include "binchart.h"
#include "cataloguesession.h"
#include "errorguard.h"
#include "grideditors.h"
#include "pagegrid.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "turbineinfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

/// The most rows a grid shows before it scrolls.
constexpr int VisibleRows = 12;

// The number follows the default locale, so 7.5 with one decimal can read "7,5". NaN and the
// infinities become "--".
QString Fixed(double Value, int Decimals)
{
    return std::isfinite(Value) ? QLocale().toString(Value, 'f', Decimals) : QStringLiteral("--");
}

/// A level of a bin: "--" for none.
QString LevelText(double Value)
{
    // A level of exactly -200 or less counts as none. FillBins tests the same bound before it adds
    // a band's mark, so the two must change together.
    return Value > -200 && std::isfinite(Value) ? Fixed(Value, 1) : QStringLiteral("--");
}

// An absent value gives "--", while a present zero is shown as a number with two decimals.
QString UncertaintyText(const std::optional<double> &Value)
{
    return Value ? Fixed(*Value, 2) : QStringLiteral("--");
}

/// Widens every column of Grid to its title in the header row, to at least MinWidth.
void FitTitles(TQuorGrid *Grid, int MinWidth)
{
    const QHeaderView *header = Grid->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A title 70 pixels wide with a header margin of 4 gives 70 + 8 + 4 = 82. A title of 30 gives
    // 42, which a MinWidth of 64 raises to 64.
    for (int c = 0; c < Grid->ColCount(); ++c)
        Grid->SetColWidth(
            c, std::max(MinWidth, header->fontMetrics().horizontalAdvance(Grid->Cells(c, 0)) +
                                      2 * margin + 4));
}

/// Makes Grid as tall as its rows need, up to VisibleRows of them.
void FitHeight(TQuorGrid *Grid)
{
    // The count includes the header row. An empty grid still gets the height of 2 rows, and one
    // with 20 bins has 21 rows but is held to 13, the header and 12 bins.
    const int rows = std::clamp(Grid->RowCount(), 2, VisibleRows + 1);
    Grid->setFixedHeight(rows * Grid->DefaultRowHeight() + 2 * Grid->frameWidth() + 20);
}

QLabel *Caption(const QString &Text, QWidget *Parent)
{
    auto *label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// --- The page ---------------------------------------------------------------------------------

TBinAnalysisForm::TBinAnalysisForm(TCatalogueSession &Session, QWidget *Parent)
    : QWidget(Parent), FSession(Session)
{
    setObjectName(QStringLiteral("BinAnalysisForm"));

    FlblAxis = new QLabel(tr("风速轴："), this);
    FAxisBox = new TQuorComboBox(this);
    FAxisBox->setObjectName(QStringLiteral("AxisBox"));
    FAxisBox->setAccessibleName(tr("风速轴"));
    FAxisBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // In the order of TBinAxis.
    FAxisBox->addItems({BinAxisText(TBinAxis::Standardised), BinAxisText(TBinAxis::HubHeight)});
    FlblAxis->setBuddy(FAxisBox);

    FlblProblem = new QLabel(this);
    FlblProblem->setObjectName(QStringLiteral("lblProblem"));
    FlblProblem->setWordWrap(true);
    FlblProblem->setVisible(false);

    FChart = new TQuorChart(this);
    FChart->setObjectName(QStringLiteral("BinChart"));
    FChart->setAccessibleName(tr("分仓图"));
    FChart->setFocusPolicy(Qt::StrongFocus);
    FChart->setMinimumSize(360, 240);

    FlblBins = Caption(QString(), this);
    FBinGrid = new TQuorGrid(this);
    FBinGrid->setObjectName(QStringLiteral("BinGrid"));
    FBinGrid->setAccessibleName(tr("风速仓"));
    FBinGrid->SetFixedRows(1);
    FBinGrid->SetFixedCols(0);
    FBinGrid->SetColCount(bcCount);
    // Row 0 holds the titles, so a row count of 1 means a grid without data. CleanForm goes back
    // to the same state.
    FBinGrid->SetRowCount(1);
    FBinGrid->SetEditing(false);
    FBinGrid->SetOnCanEditCell([](int, int) { return false; });
    FBinGrid->SetDefaultColWidth(80);
    FlblMarks = Caption(BinMarksLegend(), this);
    FlblMarks->setObjectName(QStringLiteral("lblMarks"));

    FlblBands = Caption(tr("各频带的 L_W [dB(A)]（每仓一行；标记同上）"), this);
    FBandGrid = new TQuorGrid(this);
    FBandGrid->setObjectName(QStringLiteral("BandGrid"));
    FBandGrid->setAccessibleName(tr("各频带的 L_W"));
    FBandGrid->SetFixedRows(1);
    FBandGrid->SetFixedCols(1);
    FBandGrid->SetEditing(false);
    FBandGrid->SetOnCanEditCell([](int, int) { return false; });
    FBandGrid->SetDefaultColWidth(64);

    FlblTypeB = Caption(tr("B 类不确定度分量 u_B,i [dB]（可编辑；未改动的为默认值）"), this);
    FTypeBGrid = new TQuorGrid(this);
    FTypeBGrid->setObjectName(QStringLiteral("TypeBGrid"));
    FTypeBGrid->setAccessibleName(tr("B 类不确定度分量"));
    FTypeBGrid->SetFixedRows(1);
    FTypeBGrid->SetFixedCols(1);
    FTypeBGrid->SetColCount(tcCount);
    FTypeBGrid->SetRowCount(1);
    FTypeBGrid->SetEditing(true);
    FTypeBGrid->SetDefaultColWidth(96);
    FTypeBGrid->SetCells(tcName, 0, tr("分量"));
    FTypeBGrid->SetCells(tcValue, 0, tr("u_B [dB]"));
    FTypeBGrid->SetCells(tcDefault, 0, tr("默认值 [dB]"));
    FTypeBGrid->SetCells(tcSource, 0, tr("来源"));
    FTypeBEditor = new TQuorGridDoubleEdit(FTypeBGrid);
    FTypeBEditor->SetEmptyValue(0);
    FTypeBEditor->SetMinValue(0);
    FTypeBEditor->SetMaxValue(20);
    FTypeBEditor->SetNumberOfDecimals(2);
    // Two callbacks control editing: this one supplies the editor for the value column, and the
    // next decides whether the cell may be edited at the moment.
    FTypeBGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        return ACol == tcValue && ARow >= 1 ? FTypeBEditor : nullptr;
    });
    // FSettings and FMeasureItem change with the item shown, so the callback looks at them on each
    // call. Row 1 is the first component, which makes the last editable row equal to the number of
    // components.
    FTypeBGrid->SetOnCanEditCell([this](int ACol, int ARow) {
        return FSettingsRead && FMeasureItem && ACol == tcValue && ARow >= 1 &&
               ARow <= static_cast<int>(FSettings.TypeB.size());
    });
    ConnectDataGrid(this, FTypeBGrid, [this](int ACol, int ARow) { TypeBCellDone(ACol, ARow); });
    GroupPastes(FSession, FTypeBGrid);
    FlblTypeBTotal = Caption(QString(), this);
    FlblTypeBTotal->setObjectName(QStringLiteral("lblTypeBTotal"));

    connect(FAxisBox, &TQuorComboBox::changed, this,
            [this] { RunGuarded(this, [this] { AxisChange(); }); });

    auto *axis = new QHBoxLayout;
    axis->addWidget(FlblAxis);
    axis->addWidget(FAxisBox);
    axis->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(axis);
    layout->addWidget(FlblProblem);
    layout->addWidget(FChart, 1);
    layout->addWidget(FlblBins);
    layout->addWidget(FBinGrid);
    layout->addWidget(FlblMarks);
    layout->addWidget(FlblBands);
    layout->addWidget(FBandGrid);
    layout->addWidget(FlblTypeB);
    layout->addWidget(FTypeBGrid);
    layout->addWidget(FlblTypeBTotal);
}

void TBinAnalysisForm::DisplayItem(const TTurbineInfo *Item)
{
    // The cast gives null for a null Item as well as for an item of another kind, and both clear
    // the page.
    FMeasureItem = dynamic_cast<const TTurbineMeasurementInformation *>(Item);
    if (!FMeasureItem) {
        CleanForm();
        return;
    }
    ShowAnalysis();
}

// Needs a non-null FMeasureItem. DisplayItem tests it before calling, and so do the two handlers
// that reach this method through EditSettings.
void TBinAnalysisForm::ShowAnalysis()
{
    QString problem;
    try {
        FSettings = ReadBinSettings(FMeasureItem->Extension());
        FSettingsRead = true;
    } catch (const std::exception &e) {
        // Settings another program stored wrongly: the page says so and changes nothing.
        FSettings = {};
        FSettingsRead = false;
        problem = tr("无法读取该项保存的分仓设置（%1），以下按默认值显示，不能编辑。")
                      .arg(QString::fromUtf8(e.what()));
    }
    // The analysis also runs after a failed read, then with the default settings, so the page
    // still shows figures below the message. A problem of the analysis itself is joined to that
    // message with a space.
    FAnalysis = AnalyseBins(*FMeasureItem, FSettings.Axis, FSettings.TypeB);
    if (!FAnalysis.Problem.isEmpty())
        problem += (problem.isEmpty() ? QString() : QStringLiteral(" ")) + FAnalysis.Problem;
    FlblProblem->setText(problem);
    FlblProblem->setVisible(!problem.isEmpty());
    // Index 0 stands for the standardised axis and 1 for hub height. This must match the order in
    // which the constructor adds the texts and the reverse mapping in AxisChange.
    FAxisBox->SetValue(FSettings.Axis == TBinAxis::Standardised ? 0 : 1);
    FAxisBox->setEnabled(FSettingsRead);
    FillBins();
    FillTypeB();
    FChart->SetChart(BinChartData(*FMeasureItem, FAnalysis));
}

void TBinAnalysisForm::FillBins()
{
    const QString axis = BinAxisTitle(FAnalysis.Axis);
    FlblBins->setText(tr("风速仓（宽 0.5 m/s，风速轴 %1；L_W 为视在声功率级 [dB(A)]，不含 "
                         "ΔL；u_A、u_c 以 dB 计）")
                          .arg(BinAxisText(FAnalysis.Axis)));
    // One row more than there are bins, for the titles: 6 bins make 7 rows. The band grid gets the
    // same count, so a bin has the same row number in both.
    FBinGrid->SetRowCount(static_cast<int>(FAnalysis.Bins.size()) + 1);
    FBinGrid->SetCells(bcCentre, 0, tr("仓中心 %1").arg(axis));
    FBinGrid->SetCells(bcN, 0, QStringLiteral("N"));
    FBinGrid->SetCells(bcMeanSpeed, 0, tr("平均风速 %1").arg(axis));
    FBinGrid->SetCells(bcSoundPower, 0, QStringLiteral("L_W [dB(A)]"));
    FBinGrid->SetCells(bcTypeA, 0, QStringLiteral("u_A [dB]"));
    FBinGrid->SetCells(bcCombined, 0, QStringLiteral("u_c [dB]"));
    FBinGrid->SetCells(bcMarks, 0, tr("标记"));

    const int bands = FMeasureItem ? FMeasureItem->SpectrumSize() : 0;
    const auto centres = BandCentres(bands);
    FBandGrid->SetColCount(bands + 1);
    FBandGrid->SetRowCount(static_cast<int>(FAnalysis.Bins.size()) + 1);
    FBandGrid->SetCells(0, 0, tr("仓中心 %1").arg(axis));
    // Column 0 holds the bin centre, so band b goes to column b + 1. A band for which BandCentres
    // gives no frequency is titled with its number instead, 1 for the first.
    for (int b = 0; b < bands; ++b)
        FBandGrid->SetCells(b + 1, 0,
                            std::size_t(b) < centres.size()
                                ? QLocale().toString(centres[std::size_t(b)], 'g', 6) +
                                      QStringLiteral(" Hz")
                                : QString::number(b + 1));

    int row = 1;
    for (const TBin &bin : FAnalysis.Bins) {
        FBinGrid->SetCells(bcCentre, row, Fixed(bin.Centre, 1));
        FBinGrid->SetCells(bcN, row, QString::number(bin.N));
        FBinGrid->SetCells(bcMeanSpeed, row, Fixed(bin.MeanSpeed, 2));
        FBinGrid->SetCells(bcSoundPower, row, LevelText(bin.Total.SoundPower));
        FBinGrid->SetCells(bcTypeA, row, UncertaintyText(bin.TypeA));
        FBinGrid->SetCells(bcCombined, row, UncertaintyText(bin.Combined));
        FBinGrid->SetCells(bcMarks, row, BinMarks(bin));
        FBandGrid->SetCells(0, row, Fixed(bin.Centre, 1));
        for (int b = 0; b < bands; ++b) {
            // A bin may hold fewer band levels than the item has bands. The null pointer then
            // stands for a missing level, which is shown as "--" instead of being read past the
            // end.
            const TBinLevel *level =
                std::size_t(b) < bin.Bands.size() ? &bin.Bands[std::size_t(b)] : nullptr;
            QString text = level ? LevelText(level->SoundPower) : QStringLiteral("--");
            // The mark is added only to a level above -200, so the "--" of a missing level stays
            // without one.
            if (level && level->SoundPower > -200)
                if (const QString mark = BinBandMark(*level); !mark.isEmpty())
                    text += QLatin1Char(' ') + mark;
            FBandGrid->SetCells(b + 1, row, text);
        }
        ++row;
    }
    FitTitles(FBinGrid, 64);
    // Only the first column is fitted here. The band columns keep the default width set in the
    // constructor.
    FBandGrid->SetColWidth(0, TitleColumnWidth(FBandGrid, 64));
    FitHeight(FBinGrid);
    FitHeight(FBandGrid);
}

void TBinAnalysisForm::FillTypeB()
{
    // Row r shows component r - 1 of FSettings.TypeB, and TypeBCellDone relies on that order to
    // find the component of an edited cell.
    FTypeBGrid->SetRowCount(static_cast<int>(FSettings.TypeB.size()) + 1);
    int row = 1;
    for (const TUncertaintyComponent &c : FSettings.TypeB) {
        const double fallback = TypeBComponentDefault(c.Key);
        FTypeBGrid->SetCells(tcName, row, TypeBComponentName(c.Key));
        FTypeBGrid->SetFloats(tcValue, row, c.Value);
        FTypeBGrid->SetCells(tcDefault, row, Fixed(fallback, 2));
        // The source is not stored but found by an exact comparison with the default. Typing the
        // default value into a cell therefore marks the component as default again.
        FTypeBGrid->SetCells(tcSource, row, c.Value == fallback ? tr("默认值") : tr("用户输入"));
        ++row;
    }
    FitTitles(FTypeBGrid, 72);
    FTypeBGrid->SetColWidth(tcName, TitleColumnWidth(FTypeBGrid, 96));
    FitHeight(FTypeBGrid);
    // Components of 0.3 and 0.4 dB combine to √(0.09 + 0.16) = 0.50 dB, and with a u_A of 1.2 dB
    // the formula gives u_c = √(1.44 + 0.25) = 1.3 dB. The total comes from FAnalysis, so the
    // analysis has to run before this method.
    FlblTypeBTotal->setText(tr("√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，背景的 u_A "
                               "按灵敏度系数计入。")
                                .arg(Fixed(FAnalysis.TypeBCombined, 2)));
}

void TBinAnalysisForm::AxisChange()
{
    // A negative value means that the box has no choice, which the mapping below would otherwise
    // take for hub height.
    if (!FMeasureItem || !FSession.ItemShown() || FAxisBox->Value() < 0)
        return;
    const TBinAxis axis = FAxisBox->Value() == 0 ? TBinAxis::Standardised : TBinAxis::HubHeight;
    EditSettings(QStringLiteral("BinAxis"), [axis](TBinSettings &S) { S.Axis = axis; });
}

void TBinAnalysisForm::TypeBCellDone(int ACol, int ARow)
{
    if (!FMeasureItem || ACol != tcValue || ARow < 1 ||
        ARow > static_cast<int>(FSettings.TypeB.size()))
        return;
    // A value outside the editor's range stays red in the cell and is not taken over.
    if (!FTypeBGrid->IsCellValid(ACol, ARow))
        return;
    const double value = FTypeBGrid->GetFloats(ACol, ARow);
    // The key is copied out because the change is applied to another settings object, where the
    // component is looked up by key and not by row. It also becomes part of the field name, so
    // edits of different components carry different names.
    const QString key = FSettings.TypeB[std::size_t(ARow - 1)].Key;
    EditSettings(QStringLiteral("BinTypeB.") + key, [key, value](TBinSettings &S) {
        for (TUncertaintyComponent &c : S.TypeB)
            if (c.Key == key)
                c.Value = value;
    });
}

void TBinAnalysisForm::EditSettings(const QString &Field,
                                    const std::function<void(TBinSettings &)> &Change)
{
    if (!FSettingsRead)
        return;
    // The change is made on a copy, so FSettings keeps matching the item until the edit is stored
    // and ShowAnalysis reads it back.
    TBinSettings settings = FSettings;
    Change(settings);
    // Choosing the current axis again or retyping the same value ends here, without an edit in the
    // session.
    if (settings == FSettings)
        return;
    // The settings are no input of the regression: nothing is derived anew.
    FSession.EditItem(
        FMeasureItem, Field,
        [settings](TTurbineInfo &I) { WriteBinSettings(I.Extension(), settings); },
        TItemAspect::iaData);
    // The other pages show the item again when shown; this one shows what it now holds.
    ShowAnalysis();
}

void TBinAnalysisForm::CleanForm()
{
    // FSettings keeps its last content, but with a null item both edit handlers return early and
    // the type B cells refuse editing.
    FMeasureItem = nullptr;
    FAnalysis = {};
    FChart->RemoveAllSeries();
    FBinGrid->SetRowCount(1);
    FBandGrid->SetRowCount(1);
    FTypeBGrid->SetRowCount(1);
    FlblProblem->setVisible(false);
}
