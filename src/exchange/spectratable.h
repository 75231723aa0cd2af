#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TTurbineInfo;

/// Which of an item's spectra an export holds.
struct TSpectraTableOptions
{
    /// Only this 1-based mode of a product item; all modes when not set.
    std::optional<int> Mode;
    /// Only the wind speeds inside the data the levels derive from (no held or extrapolated
    /// levels).
    bool InsideDataOnly = false;
};

/// One hub-height wind speed of a table. A value that is not there is -200 or no finite number:
/// SpectraValue() tells them.
struct TSpectraRow
{
    double WindSpeed = 0;      ///< m/s
    std::vector<double> Bands; ///< one level per band centre of TSpectraTables::Centres
    double Total = -200;
    bool InsideData = false; ///< false: the level is held or extrapolated, not measured or given
    double Power = -200;     ///< kW at this hub-height speed; -200 for a measurement item
};

/// A product item's mode, or a measurement item's one result.
struct TSpectraTable
{
    int Mode = 1;  ///< 1-based
    QString Title; ///< "模式 1", or "测量结果" for a measurement item
    std::vector<TSpectraRow> Rows;
};

/// What the spectra exports (CSV, workbook) write of an item, the titles in the program's
/// language.
struct TSpectraTables
{
    bool Product = false;
    bool Linear = false;         ///< a linear measurement item: no A-weighting
    QString Unit;                ///< "dB(A)", or "dB" for a linear item
    std::vector<double> Centres; ///< band centre frequencies, Hz
    /// The centres of a measurement item's bands without a level, as "1000 Hz".
    QStringList MissingBands;
    /// The column titles of a table: the wind speed, each band, the total, whether the speed lies
    /// inside the data and, for a product item, the power.
    QStringList ColumnTitles;
    QString Yes; ///< the mark of a speed inside the data
    QString No;
    std::vector<TSpectraTable> Tables;
};

/// The item's spectra per whole hub-height wind speed from cut-in to cut-out as HubHeightSpectra
/// gives them (on a recalculated copy), with the data range of each mode and a product item's
/// power at hub height. Throws TExchangeError for a mode the item does not have.
TSpectraTables SpectraTables(const TTurbineInfo &Item, const TSpectraTableOptions &Options = {});

/// Whether a value of a table is there: above -200 and finite.
bool SpectraValue(double Value);

/// A band centre frequency as the column titles give it: "31.5 Hz".
QString FrequencyLabel(double Hz);

/// What a "否" in the column 在数据范围内 means, for the reader of an export.
QString SpectraOutsideDataNote();
/// The note of an export with the speeds inside the data only.
QString SpectraInsideDataOnlyNote();
/// The note on a measurement item's bands without a level.
QString SpectraMissingBandsNote(const QStringList &Bands);
