#pragma once

#include "errorguard.h"

#include <QString>

#include <functional>

struct TDataRange;
class QWidget;
class TCatalogueSession;
class TQuorGrid;

/// Wires a data grid of an editor page: the cells past the header row and column align right, and
/// an edited or a pasted cell ends with CellDone (run guarded), so that the item never differs
/// from the grid (the window records the change as a step).
void ConnectDataGrid(QWidget *Page, TQuorGrid *Grid, std::function<void(int, int)> CellDone);

/// Makes every paste into Grid one edit of the session's item: the cells it pastes (and what
/// the paste adds for them) are one undo step, and the item's results are derived once.
void GroupPastes(TCatalogueSession &Session, TQuorGrid *Grid);

/// The width the title column of Grid needs: MinWidth, or as wide as the longest of its titles
/// (the corner included) needs in the headers' fonts.
int TitleColumnWidth(const TQuorGrid *Grid, int MinWidth);

/// The width the widest data column of Grid needs to show the text of each of its cells whole:
/// MinWidth, or as wide as the widest text needs in the font it is drawn with (italics for a
/// noted cell) with the cell's margins. A number is never shown cut short, so columns take this
/// width.
int WidestValueColumn(const TQuorGrid *Grid, int MinWidth);

/// Gives every data column of Grid the width its own values need (see WidestValueColumn), MinWidth
/// at least; the grid scrolls sideways when they are wider together than it is.
void FitValueColumns(TQuorGrid *Grid, int MinWidth);

/// The note of a result cell at hub-height speed Speed: none inside Range; outside it (or with no
/// range at all) it says that the value was not measured (Measured) or given, and what the data
/// cover.
QString OutsideDataNote(int Speed, const TDataRange &Range, bool Measured);
