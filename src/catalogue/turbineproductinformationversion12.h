#pragma once

#include "turbineinfo.h"

/// Reads a product record of a version-1.2 catalogue: the current record without the input
/// type, which keeps 0.
class TTurbineProductInformationVersion12 : public TTurbineProductInformation
{
public:
    using TTurbineProductInformation::TTurbineProductInformation;
    bool LoadFromStream(TBinaryStreamer &FS, QIODevice &AStream) override;
};
