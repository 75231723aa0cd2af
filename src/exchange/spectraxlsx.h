#pragma once

#include "spectratable.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

class TTurbineInfo;

/// A workbook that could not be made: the system's reason (a full disk where the temporary files
/// go, say), or the library's where the system gave none.
class TSpectraXlsxError : public std::runtime_error
{
public:
    explicit TSpectraXlsxError(const QString &AReason)
        : std::runtime_error(AReason.toStdString()), Reason(AReason)
    {
    }
    QString Reason;
};

/// The item's sound power spectra per hub-height wind speed as an Excel workbook (.xlsx): first a
/// sheet with the item's data (name, manufacturer, type, hub height, rotor, cut-in and cut-out
/// speed, roughness, weighting, notes and a measurement item's bands without a level), then one
/// sheet per mode (one for a measurement item's result) with the columns and rows of the CSV's
/// block for that mode: the levels, the total, the margin and the power as numbers, a value that
/// is not there as an empty cell, and whether the speed (and the power) lies inside the data as
/// 是/否. With Options.Octaves a one-third-octave item's sheets hold octaves and its data sheet
/// says so. The titles and
/// sheet names are in the program's language. The file's date is the item's entry date, so that
/// the same item gives the same bytes. Throws TExchangeError for a mode the item does not have
/// and TSpectraXlsxError when the workbook cannot be made.
QByteArray SpectraXlsx(const TTurbineInfo &Item, const TSpectraTableOptions &Options = {});

/// Name as a sheet name Excel accepts: []:*?/\ become "_", at most 31 characters, no apostrophe
/// at either end, never empty.
QString XlsxSheetName(const QString &Name);
