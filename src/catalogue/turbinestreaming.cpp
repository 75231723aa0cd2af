// Placeholder: the record layouts of the catalogue file are written here.
#include "turbineinfo.h"

void TTurbineProductInformation::SaveToStream(TBinaryStreamer &, QIODevice &) const {}
bool TTurbineProductInformation::LoadFromStream(TBinaryStreamer &, QIODevice &) { return false; }
void TTurbineMeasurementInformation::SaveToStream(TBinaryStreamer &, QIODevice &) const {}
bool TTurbineMeasurementInformation::LoadFromStream(TBinaryStreamer &, QIODevice &)
{
    return false;
}
