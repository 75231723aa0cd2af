/*
 * Builds the JSON text of two commands: the bin analysis of one measurement item, and the declared
 * values over two or more. Each command checks what it can of its options first, then loads the
 * catalogue, picks items by index, runs AnalyseBins on them and writes the result through
 * TJsonWriter. The declare command also recalculates its items in memory and can append a product
 * item to a second catalogue before it writes any JSON. Failures raised here are
 * TExchangeCommandError, with an empty file name when the option itself is at fault.
 */
#include "analysiscommands.h"

#include "bandtables.h"
#include "binanalysis.h"
#include "declaredvalues.h"
#include "exchangecommands.h"
#include "jsonwriter.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

/// Item Text (0-based) of the catalogue, which must be a measurement item.
TTurbineMeasurementInformation &MeasurementItem(TTurbineDatabase &db, const QString &file,
                                                const QString &text, const char *option)
{
    // The option name serves only the error text, since both commands share this lookup. The
    // returned reference points into db, so db must outlive it.
    bool ok = false;
    const int index = text.toInt(&ok);
    // Text that is no number and a negative number are faults of the option, so this error names
    // no file. An index past the end depends on the catalogue and names it: with 3 items, 2 is the
    // last index accepted.
    if (!ok || index < 0)
        throw TExchangeCommandError{{},
                                    QStringLiteral("option %1 needs item indexes from 0, not %2")
                                        .arg(QLatin1String(option), text)};
    if (index >= db.Count())
        throw TExchangeCommandError{
            file,
            QStringLiteral("no item %1: the catalogue has %2 items").arg(index).arg(db.Count())};
    auto *item = dynamic_cast<TTurbineMeasurementInformation *>(db.GetItems(index));
    if (!item)
        throw TExchangeCommandError{
            file, QStringLiteral("item %1 is a product item: only a measurement item has "
                                 "measured points to analyse")
                      .arg(index)};
    return *item;
}

// An absent option gives nullopt rather than a default, because the fallback differs:
// AnalyseCommand takes the axis from the item's settings, DeclareCommand takes V_H. The comparison
// is case-sensitive, so "VS" is refused.
std::optional<TBinAxis> AxisOption(const std::optional<QString> &axis)
{
    if (!axis)
        return std::nullopt;
    if (*axis == QLatin1String("vs"))
        return TBinAxis::Standardised;
    if (*axis == QLatin1String("vh"))
        return TBinAxis::HubHeight;
    throw TExchangeCommandError{{},
                                QStringLiteral("option --axis needs vs or vh, not %1").arg(*axis)};
}

TBinSettings SettingsOf(const TTurbineMeasurementInformation &item, const QString &file)
{
    // The exception from ReadBinSettings is rethrown as a command error, with the item's name and
    // the file put in front of its text.
    try {
        return ReadBinSettings(item.Extension());
    } catch (const std::exception &e) {
        throw TExchangeCommandError{
            file,
            QStringLiteral("item \"%1\": %2").arg(item.Name(), QString::fromStdString(e.what()))};
    }
}

// Gives the same words that AxisOption accepts, so the "Axis" value of an output can be passed
// back as --axis.
const char *AxisKey(TBinAxis axis)
{
    return axis == TBinAxis::Standardised ? "vs" : "vh";
}

const char *AxisName(TBinAxis axis)
{
    return axis == TBinAxis::Standardised
               ? "standardised wind speed V_S at 10 m (z0,ref = 0.05 m), m/s"
               : "hub-height wind speed V_H, m/s";
}

QString MarkKey(TBackgroundMark mark)
{
    // Stable texts for scripts, whatever the language.
    switch (mark) {
    // There is no default label, so a compiler that checks enum switches can point out a mark
    // added later without a text here.
    case TBackgroundMark::None:
        return {};
    case TBackgroundMark::Close:
        return QStringLiteral("*");
    case TBackgroundMark::UpperLimit:
        return QStringLiteral("**");
    case TBackgroundMark::NoBackground:
        return QStringLiteral("no background");
    }
    return {};
}

void Level(TJsonWriter &w, std::string_view key, double value)
{
    w.Key(key);
    // A level of -200 or below stands for "missing" and becomes null: -200 gives null, -199.5 is
    // written. NaN fails the comparison too, and isfinite keeps out infinity, which JSON cannot
    // express.
    if (value > -200 && std::isfinite(value))
        w.Value(value);
    else
        w.Null();
}

void Optional(TJsonWriter &w, std::string_view key, const std::optional<double> &value)
{
    w.Key(key);
    if (value)
        w.Value(*value);
    else
        w.Null();
}

// Writes one element of "Bins". Levels without a value and empty optionals become null instead of
// being left out, so every bin has the same keys.
void WriteBin(TJsonWriter &w, const TBin &bin)
{
    w.BeginObject();
    w.Key("Centre");
    w.Value(bin.Centre);
    w.Key("N");
    w.Value(std::int32_t(bin.N));
    w.Key("MeanSpeed");
    w.Value(bin.MeanSpeed);
    w.Key("BackgroundN");
    w.Value(std::int32_t(bin.BackgroundN));
    Level(w, "Lw", bin.Total.SoundPower);
    w.Key("Mark");
    w.Value(MarkKey(bin.Total.Mark));
    Level(w, "Measured", bin.Total.Measured);
    Level(w, "Background", bin.Total.Background);
    Level(w, "Corrected", bin.Total.Corrected);
    w.Key("Interpolated");
    w.Boolean(bin.Total.Interpolated);
    Optional(w, "uA", bin.TypeA);
    Optional(w, "uABackground", bin.BackgroundTypeA);
    w.Key("cS");
    w.Value(bin.SensitivityMeasured);
    w.Key("cN");
    w.Value(bin.SensitivityBackground);
    Optional(w, "uC", bin.Combined);
    w.Key("Marks");
    // These marks explain the uncertainty figures of the bin and can occur together; a bin with
    // nothing to remark gets an empty array.
    w.BeginArray(true);
    if (bin.NoScatter())
        w.Value(QStringLiteral("N < 2: no u_A"));
    if (bin.FewPoints())
        w.Value(QStringLiteral("N < 10"));
    if (bin.BackgroundLeftOut)
        w.Value(QStringLiteral("background scatter left out of u_C"));
    w.EndArray();
    w.Key("Totals");
    w.BeginObject();
    Optional(w, "LWA", bin.Totals.A);
    Optional(w, "LWC", bin.Totals.C);
    Optional(w, "LWZ", bin.Totals.Z);
    Optional(w, "LWA_LF", bin.Totals.LowFrequencyA);
    w.EndObject();
    w.Key("BandLw");
    w.BeginArray(true);
    for (const TBinLevel &b : bin.Bands) {
        // A missing band is written as null and not skipped, so that the bands after it keep their
        // positions in the array.
        if (b.SoundPower > -200)
            w.Value(b.SoundPower);
        else
            w.Null();
    }
    w.EndArray();
    w.Key("BandMarks");
    w.BeginArray(true);
    for (const TBinLevel &b : bin.Bands)
        w.Value(MarkKey(b.Mark));
    w.EndArray();
    w.EndObject();
}

} // namespace

QByteArray AnalyseCommand(const QString &catalogue, const std::optional<QString> &item,
                          const std::optional<QString> &axis)
{
    if (!item)
        throw TExchangeCommandError{{}, QStringLiteral("missing --item N")};
    // The axis text is checked before the catalogue is loaded, so a mistyped option fails without
    // reading the file.
    const std::optional<TBinAxis> chosenAxis = AxisOption(axis);
    TTurbineDatabase db;
    LoadCatalogueFile(db, catalogue);
    const TTurbineMeasurementInformation &chosen = MeasurementItem(db, catalogue, *item, "--item");
    const TBinSettings settings = SettingsOf(chosen, catalogue);
    // An axis given on the command line wins over the one in the item's settings; the type B
    // components come from the settings either way.
    const TBinAnalysis a = AnalyseBins(chosen, chosenAxis.value_or(settings.Axis), settings.TypeB);
    // AnalyseBins reports an item it cannot analyse through Problem, not only by throwing, so this
    // must be tested before the bins are used.
    if (!a.Problem.isEmpty())
        throw TExchangeCommandError{catalogue, QStringLiteral("item %1: %2").arg(*item, a.Problem)};

    TJsonWriter w;
    w.BeginObject();
    w.Key("Item");
    // The text is converted a second time without a check, because MeasurementItem has already
    // accepted it as an index.
    w.Value(std::int32_t(item->toInt()));
    w.Key("Name");
    w.Value(chosen.Name());
    w.Key("Axis");
    w.Value(QLatin1String(AxisKey(a.Axis)));
    w.Key("WindSpeed");
    w.Value(QLatin1String(AxisName(a.Axis)));
    w.Key("Levels");
    w.Value(a.Linear ? QStringLiteral("apparent sound power in dB(A), A-weighted from linear data; "
                                      "without ΔL")
                     : QStringLiteral("apparent sound power in dB(A); without ΔL"));
    w.Key("R1");
    w.Value(a.R1);
    w.Key("BandCentres");
    w.BeginArray(true);
    for (const double c : BandCentres(chosen.SpectrumSize()))
        w.Value(c);
    w.EndArray();
    w.Key("TypeB");
    w.BeginObject();
    for (const TUncertaintyComponent &c : a.TypeB) {
        w.Key(c.Key.toStdString());
        w.Value(c.Value);
    }
    w.EndObject();
    w.Key("uB");
    w.Value(a.TypeBCombined);
    w.Key("Bins");
    w.BeginArray();
    for (const TBin &bin : a.Bins)
        WriteBin(w, bin);
    w.EndArray();
    w.EndObject();
    return w.Text();
}

QByteArray DeclareCommand(const QString &catalogue, const std::optional<QString> &items,
                          const std::optional<QString> &sigmaR, const std::optional<QString> &axis,
                          const std::optional<QString> &addTo)
{
    if (!items)
        throw TExchangeCommandError{{}, QStringLiteral("missing --items N,M,...")};
    const QStringList indexes = items->split(QLatin1Char(','));
    if (indexes.size() < 2)
        throw TExchangeCommandError{
            {}, QStringLiteral("option --items needs two or more items, as N,M")};
    // Works on a copy, since removeDuplicates shortens the list it is called on and indexes must
    // keep its order and length for the output below.
    if (QStringList(indexes).removeDuplicates() > 0)
        throw TExchangeCommandError{{}, QStringLiteral("option --items names an item twice")};
    double sigma = DefaultReproducibility;
    if (sigmaR) {
        bool ok = false;
        sigma = sigmaR->toDouble(&ok);
        // Written as !(sigma >= 0) so that NaN is refused along with negative numbers; isfinite
        // then refuses infinity. Zero is accepted.
        if (!ok || !(sigma >= 0) || !std::isfinite(sigma))
            throw TExchangeCommandError{
                {},
                QStringLiteral("option --sigma-r needs a reproducibility in dB of 0 or more, "
                               "not %1")
                    .arg(*sigmaR)};
    }
    // One axis is used for all items, whatever each keeps in its own settings, because the values
    // are combined bin by bin and must refer to the same wind speed.
    const TBinAxis chosenAxis = AxisOption(axis).value_or(TBinAxis::HubHeight);

    // Owns the items that chosen points to, so it has to stay alive until the JSON is written. The
    // recalculation below changes only this copy in memory; this function does not save it.
    TTurbineDatabase db;
    LoadCatalogueFile(db, catalogue);
    std::vector<const TTurbineMeasurementInformation *> chosen;
    std::vector<TBinAnalysis> analyses;
    for (const QString &index : indexes) {
        TTurbineMeasurementInformation &item = MeasurementItem(db, catalogue, index, "--items");
        // The reference spectrum of the product item comes from the recalculated items.
        RecalculateItem(item);
        TBinAnalysis a = AnalyseBins(item, chosenAxis, SettingsOf(item, catalogue).TypeB);
        if (!a.Problem.isEmpty())
            throw TExchangeCommandError{catalogue,
                                        QStringLiteral("item %1: %2").arg(index, a.Problem)};
        // Both lists grow together and in the order of indexes, so position k means the same item
        // in all three.
        chosen.push_back(&item);
        analyses.push_back(std::move(a));
    }
    for (const TTurbineMeasurementInformation *item : chosen)
        if (item->CVType() != chosen.front()->CVType() ||
            item->Manufacturer() != chosen.front()->Manufacturer()) {
            // Only a note: the calculation goes on with the mixed items. The loop stops at the
            // first difference, so the note appears at most once.
            CommandNote(
                QStringLiteral("the items are not all of one turbine type (manufacturer and "
                               "type differ)"));
            break;
        }
    const std::vector<TDeclaredValue> values = DeclaredValues(analyses, sigma, false);

    if (addTo) {
        // A separate database read from OUT itself. Even when OUT is the source catalogue, the
        // recalculated items in db do not reach it; only the new product item is added.
        TTurbineDatabase out;
        if (QFileInfo::exists(*addTo))
            LoadCatalogueFile(out, *addTo);
        try {
            out.Add(DeclaredProductItem(chosen, values, chosenAxis, sigma));
        } catch (const std::invalid_argument &e) {
            // This error names the source catalogue, as the product item is made from its items; a
            // failed save below names OUT.
            throw TExchangeCommandError{catalogue, QString::fromStdString(e.what())};
        }
        try {
            out.SaveToFile(*addTo);
        } catch (const std::exception &e) {
            throw TExchangeCommandError{*addTo, QString::fromStdString(e.what())};
        }
    }

    TJsonWriter w;
    w.BeginObject();
    w.Key("Axis");
    w.Value(QLatin1String(AxisKey(chosenAxis)));
    w.Key("WindSpeed");
    w.Value(QLatin1String(AxisName(chosenAxis)));
    w.Key("SigmaR");
    w.Value(sigma);
    w.Key("Items");
    w.BeginArray();
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        w.BeginObject();
        w.Key("Index");
        w.Value(std::int32_t(indexes[qsizetype(k)].toInt()));
        w.Key("Name");
        w.Value(chosen[k]->Name());
        w.EndObject();
    }
    w.EndArray();
    w.Key("Values");
    w.BeginArray();
    for (const TDeclaredValue &v : values) {
        w.BeginObject();
        w.Key("Centre");
        w.Value(v.Speed);
        w.Key("Items");
        w.BeginArray(true);
        // v.Items holds positions in the --items list, not catalogue indexes, so they are
        // translated back: with --items 4,7 position 1 is written as 7.
        for (const int i : v.Items)
            w.Value(std::int32_t(indexes[i].toInt()));
        w.EndArray();
        w.Key("Lw");
        w.BeginArray(true);
        for (const double L : v.Levels)
            w.Value(L);
        w.EndArray();
        w.Key("Mean");
        w.Value(v.Mean);
        w.Key("SigmaP");
        w.Value(v.SigmaP);
        w.Key("SigmaT");
        w.Value(v.SigmaT);
        w.Key("K");
        w.Value(v.K);
        w.Key("LWd");
        w.Value(v.Declared);
        w.Key("Marks");
        w.BeginArray(true);
        if (v.OneDegreeOfFreedom())
            w.Value(QStringLiteral("σ_P rests on one degree of freedom"));
        if (v.FromUpperLimit)
            w.Value(QStringLiteral("rests on an upper limit"));
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    // Reached only after a successful save, since a failure above has already thrown; the key thus
    // confirms that OUT was written.
    if (addTo) {
        w.Key("AddedTo");
        w.Value(*addTo);
    }
    w.EndObject();
    return w.Text();
}
