/*
 * Loads through LoadRecord() without the input type; returning means success.
 */
#include "turbineproductinformationversion12.h"

bool TTurbineProductInformationVersion12::LoadFromStream(TBinaryStreamer &FS, QIODevice &)
{
    LoadRecord(FS, false);
    return true;
}
