#pragma once

#include <cmath>
#include <functional>

/// Unit of a rectangle given to WorldToScreen.
enum TWorldUnits
{
    wuCM,
    wuMM,
    wuTenthMM
};

/// Horizontal alignment of a table column's text and of a graphics region.
enum TPrintAlignment
{
    paRight,
    paCenter,
    paLeft
};

/// Selects the lines asked for in TPrintTableData::ShowLine: header or body, rows or columns.
enum TShowLine
{
    slHead,
    slBody,
    slRow,
    slCol
};

/// Millimetres per unit of each TWorldUnits value (single precision, as the unit factors were
/// always kept).
inline constexpr float WorldUnitFactor[] = {10.0f, 1.0f, 0.1f};

class TBlock;
/// Callback taking one header or footer block.
using TBlockProc = std::function<void(TBlock &)>;

/// A parameterless event, such as TPrintJob::OnNewPage.
using TNotifyEvent = std::function<void()>;

/// A rectangle given by its four edges (left, top, right, bottom), as margins and the unit
/// conversions of the print engine use it. For margins each edge is a distance from the page edge.
struct TRectEdges
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRectEdges &) const = default;
};

/// Rounds to the nearest integer, halves to the even neighbour.
inline int RoundHalfEven(double Value)
{
    return static_cast<int>(std::nearbyint(Value));
}
