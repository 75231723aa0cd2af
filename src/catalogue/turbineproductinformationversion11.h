#pragma once

#include "turbineinfo.h"

/// Reads a product record of a version-1.0 or 1.1 catalogue. Those records have no kind field,
/// rotor diameter, result type, hub-height levels or input type, and carry their own band count.
class TTurbineProductInformationVersion11 : public TTurbineProductInformation
{
public:
    using TTurbineProductInformation::TTurbineProductInformation;

    /// Returns false, with LoadError() naming the fault, when the record breaks the limits of
    /// its version (more than 254 notes or 6 modes, negative counts) or cannot be read.
    bool LoadFromStream(TBinaryStreamer &FS, QIODevice &AStream) override;
    const QString &LoadError() const { return FLoadError; }

    static constexpr int MaxNotes = 254;
    static constexpr int MaxModes = 6;

private:
    void ReadRecord(TBinaryStreamer &FS);
    void SetBandCount(int bands);

    QString FLoadError;
};
