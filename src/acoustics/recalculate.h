#pragma once

class TTurbineInfo;

/// Derives everything an item shows from its inputs; the program runs it after every edit of an
/// input and when it shows an item, the tools run it for their output. A product item gets its
/// hub-height levels; a measurement item gets ΔL (stored in DirectionCorrection) and then its
/// sound power.
void RecalculateItem(TTurbineInfo &Item);
