/*
 * Loads through LoadRecord() without the background correction type; returning means success.
 */
#include "turbinemeasurementinformationversion12.h"

bool TTurbineMeasurementInformationVersion12::LoadFromStream(TBinaryStreamer &FS, QIODevice &)
{
    LoadRecord(FS, false);
    return true;
}
