/*
 * Chooses the calculation by the item's dynamic type; an item of neither type stays unchanged.
 */
#include "recalculate.h"

#include "directivity.h"
#include "measurementlw.h"
#include "productlw.h"
#include "turbineinfo.h"

void RecalculateItem(TTurbineInfo &Item)
{
    if (auto *product = dynamic_cast<TTurbineProductInformation *>(&Item)) {
        CalcProductLw(*product);
    } else if (auto *measurement = dynamic_cast<TTurbineMeasurementInformation *>(&Item)) {
        // Stored first, because CalcMeasurementLw adds this correction to the total.
        measurement->SetDirectionCorrection(calcDeltaL(measurement));
        CalcMeasurementLw(*measurement);
    }
}
