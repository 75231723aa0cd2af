#pragma once

#include "turbineinfo.h"

/// Reads a measurement record of a version-1.2 catalogue: the current record without the
/// background correction type, which keeps 1.
class TTurbineMeasurementInformationVersion12 : public TTurbineMeasurementInformation
{
public:
    using TTurbineMeasurementInformation::TTurbineMeasurementInformation;
    bool LoadFromStream(TBinaryStreamer &FS, QIODevice &AStream) override;
};
