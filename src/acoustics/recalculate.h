#pragma once

class TTurbineInfo;

/// Recalculates an item's derived values the way showing it in the program does: a product item
/// gets its hub-height levels; a measurement item gets ΔL (stored in DirectionCorrection) and
/// then its sound power.
void RecalculateItem(TTurbineInfo &Item);
