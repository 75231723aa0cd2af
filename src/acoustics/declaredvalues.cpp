/*
 * Combines the bin analyses of several measurement items into one declared level per wind speed,
 * the mean plus a margin K, and packs those levels into a new product item. DeclaredValues groups
 * the analyses' totals by bin and passes each group of two or more to DeclareValue.
 * DeclaredProductItem then takes the finished values together with the items, axis and SigmaR; it
 * does not compare them with one another, so the caller must pass those the values were made from.
 * Unusable input is reported by throwing std::invalid_argument.
 */
#include "declaredvalues.h"

#include "decibel.h"
#include "productlw.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks at the calls, or the translation
// is not found.
QString Text(const char *source)
{
    return QCoreApplication::translate("TDeclaredValues", source);
}

// The C locale keeps the decimal point whatever language the surrounding text is in.
QString Number(double v, int decimals)
{
    return QLocale::c().toString(v, 'f', decimals);
}

// Close does not count: its level has had the background taken off in full.
bool IsUpperLimit(TBackgroundMark Mark)
{
    return Mark == TBackgroundMark::UpperLimit || Mark == TBackgroundMark::NoBackground;
}

} // namespace

TDeclaredValue DeclareValue(std::span<const double> Levels, double SigmaR)
{
    // SigmaP divides by n - 1, which is 0 for a single level.
    if (Levels.size() < 2)
        throw std::invalid_argument("a declared value needs two or more measurements");
    if (!(SigmaR >= 0) || !std::isfinite(SigmaR))
        throw std::invalid_argument("the reproducibility must be a number of 0 dB or more");
    TDeclaredValue value;
    value.Levels.assign(Levels.begin(), Levels.end());
    const double n = double(Levels.size());
    // The mean is arithmetic over the dB values, not energetic, to go with the standard deviation
    // taken in dB.
    double sum = 0;
    for (const double L : Levels)
        sum += L;
    value.Mean = sum / n;
    double squares = 0;
    for (const double L : Levels)
        squares += (L - value.Mean) * (L - value.Mean);
    value.SigmaP = std::sqrt(squares / (n - 1));
    value.SigmaR = SigmaR;
    value.SigmaT = std::sqrt(SigmaR * SigmaR + value.SigmaP * value.SigmaP);
    value.K = KFactor * value.SigmaT;
    value.Declared = value.Mean + value.K;
    return value;
}

std::vector<TDeclaredValue> DeclaredValues(const std::vector<TBinAnalysis> &Analyses, double SigmaR,
                                           bool WholeSpeedsOnly)
{
    // By bin index (centre · 2), so that centres compare exactly.
    struct TFound
    {
        std::vector<double> Levels;
        std::vector<int> Items;
        bool UpperLimit = false;
    };
    // The map runs by rising index, so the values come out ordered by speed. Levels and Items of
    // an entry are filled in step.
    std::map<long, TFound> found;
    for (std::size_t a = 0; a < Analyses.size(); ++a) {
        for (const TBin &bin : Analyses[a].Bins) {
            const long index = std::lround(bin.Centre / BinWidth);
            // Even indices are the whole speeds: 8 m/s gives 16 and stays, 7.5 m/s gives 15 and is
            // skipped.
            if (WholeSpeedsOnly && index % 2 != 0)
                continue;
            // An empty level of -200 would drag the mean far down; the negated test drops NaN too.
            if (!(bin.Total.SoundPower > TDecibel::Empty))
                continue;
            TFound &f = found[index];
            f.Levels.push_back(bin.Total.SoundPower);
            f.Items.push_back(int(a));
            // One upper limit among the levels is enough to mark the whole declared value.
            f.UpperLimit = f.UpperLimit || IsUpperLimit(bin.Total.Mark);
        }
    }
    std::vector<TDeclaredValue> values;
    for (const auto &[index, f] : found) {
        // A speed found in one analysis only is left out quietly, as DeclareValue would throw on
        // it.
        if (f.Levels.size() < 2)
            continue;
        TDeclaredValue value = DeclareValue(f.Levels, SigmaR);
        value.Speed = double(index) * BinWidth;
        value.Items = f.Items;
        value.FromUpperLimit = f.UpperLimit;
        values.push_back(std::move(value));
    }
    return values;
}

// Name, manufacturer, type, rotor and cut speeds are taken from the first item alone; only hub
// height and band count are required to agree across the items.
std::unique_ptr<TTurbineProductInformation>
DeclaredProductItem(const std::vector<const TTurbineMeasurementInformation *> &Items,
                    const std::vector<TDeclaredValue> &Values, TBinAxis Axis, double SigmaR)
{
    if (Items.empty())
        throw std::invalid_argument("no measurement items");
    const TTurbineMeasurementInformation &first = *Items.front();
    for (const TTurbineMeasurementInformation *item : Items) {
        if (item->HubHeight() != first.HubHeight())
            throw std::invalid_argument(
                "the measurement items have different hub heights: one product item cannot "
                "hold their declared values");
        // The spectra are averaged band by band below, so index i has to mean the same band in
        // each item.
        if (item->SpectrumSize() != first.SpectrumSize())
            throw std::invalid_argument("the measurement items have different bands");
    }
    const int bands = first.SpectrumSize();
    auto product = std::make_unique<TTurbineProductInformation>(bands, 1);
    product->Clear();
    product->SetName(
        Text(QT_TRANSLATE_NOOP("TDeclaredValues", "%1 (declared values)")).arg(first.Name()));
    product->SetManufacturer(first.Manufacturer());
    product->SetCVType(first.CVType());
    product->SetHubHeight(first.HubHeight());
    product->SetRotorWidth(first.RotorWidth());
    product->SetCutInSpeed(first.CutInSpeed());
    product->SetCutOutSpeed(first.CutOutSpeed());
    // Against V_H the table is the hub-height speed; V_S is the speed at 10 m over 0.05 m, which
    // a table against V10 over that roughness is.
    if (Axis == TBinAxis::HubHeight) {
        product->SetInputType(1);
    } else {
        product->SetInputType(0);
        product->SetRoughness(ReferenceRoughness);
    }

    TModeInfo &mode = product->ModeInformationList()[0];
    TModeExtension modeExtension;
    // K is already part of the declared levels, so a margin on top would count the uncertainty
    // twice.
    modeExtension.Margin = 0.0;
    QStringList speedNotes;
    const QString axisName =
        Axis == TBinAxis::HubHeight ? QStringLiteral("V_H") : QStringLiteral("V_S");
    for (const TDeclaredValue &v : Values) {
        const double whole = std::round(v.Speed);
        // The mode's table holds whole speeds 1 to 25. A bin at 8.5 m/s rounds to 9, differs from
        // its own speed and is passed over.
        if (whole != v.Speed || whole < 1 || whole > 25)
            continue;
        mode.Lw[int(whole)] = v.Declared;
        modeExtension.WindSpeeds.push_back(whole);
        // The first arg call fills %1 to %6 in one pass; the count then takes %7 and the remark,
        // or an empty string, %8. A translation has to keep all eight places.
        speedNotes << Text(
                          QT_TRANSLATE_NOOP(
                              "TDeclaredValues",
                              "%1 = %2 m/s: mean %3 dB(A), σ_P %4 dB, K %5 dB, L_Wd %6 dB(A), from "
                              "%7 measurements%8"))
                          .arg(axisName, Number(whole, 0), Number(v.Mean, 2), Number(v.SigmaP, 2),
                               Number(v.K, 2), Number(v.Declared, 2))
                          .arg(v.Levels.size())
                          .arg(v.FromUpperLimit
                                   ? Text(QT_TRANSLATE_NOOP("TDeclaredValues",
                                                            " (rests on an upper limit)"))
                                   : QString());
    }
    // Reached, for example, when the values lie on half speeds only.
    if (modeExtension.WindSpeeds.empty())
        throw std::invalid_argument("no declared value at a whole wind speed");
    product->Extension().Modes = {modeExtension};

    // The reference spectrum: the mean of the items' spectra, each relative to its total, taken
    // relative to its own total again.
    std::vector<double> spectrum(std::size_t(bands), 0.0);
    // A single missing or non-finite band in one item clears this, and the averaged spectrum is
    // then not used at all.
    bool complete = true;
    for (const TTurbineMeasurementInformation *item : Items) {
        const double total = TDecibel::Add(item->Spectrum);
        // A band of 95 dB in a total of 105 adds -10 / 2 = -5 when there are two items. A spectrum
        // shorter than the band count reads as empty at its end.
        for (std::size_t i = 0; i < spectrum.size(); ++i) {
            const double s = i < item->Spectrum.size() ? item->Spectrum[i] : TDecibel::Empty;
            if (!(s > TDecibel::Empty) || !std::isfinite(s))
                complete = false;
            else
                spectrum[i] += (s - total) / double(Items.size());
        }
    }
    if (complete) {
        // Averaging in dB does not keep the energy sum at 0 dB: relative spectra of -3, -3 and -1,
        // -6.87 average to about -2, -4.94, which sum to -0.21. Subtracting that total restores 0.
        const double total = TDecibel::Add(spectrum);
        for (std::size_t i = 0; i < spectrum.size(); ++i)
            product->Spectrum[i] = spectrum[i] - total;
    }

    QStringList names;
    for (const TTurbineMeasurementInformation *item : Items)
        names << item->Name();
    QStringList &notes = product->Notes();
    notes
        << Text(QT_TRANSLATE_NOOP(
                    "TDeclaredValues",
                    "Declared values: L_Wd = mean L_W + K, K = 1.645 σ_T, σ_T = √(σ_R² + σ_P²), "
                    "σ_R = %1 dB, over the bins of the wind speed %2. The margin is 0: K is in the "
                    "levels."))
               .arg(Number(SigmaR, 2), axisName);
    notes << Text(QT_TRANSLATE_NOOP("TDeclaredValues", "From the measurement items: %1"))
                 .arg(names.join(QStringLiteral("; ")));
    notes << speedNotes;
    notes << (complete
                  ? Text(QT_TRANSLATE_NOOP("TDeclaredValues",
                                           "Reference spectrum: the mean of the measurement items' "
                                           "reference spectra."))
                  : Text(QT_TRANSLATE_NOOP(
                        "TDeclaredValues",
                        "Reference spectrum: the default, as a measurement item's "
                        "spectrum is incomplete.")));
    // Comes last because it calculates from the levels, wind-speed settings and spectrum set
    // above.
    CalcProductLw(*product);
    return product;
}
