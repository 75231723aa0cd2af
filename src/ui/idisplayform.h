#pragma once

#include <QImage>
#include <QString>

class TTurbineInfo;

/// The contract of an editor page. The main window builds the pages of the displayed item anew
/// each time an item is shown and calls only DisplayItem; a page keeps the item and edits it in
/// place.
class IDisplayForm
{
public:
    virtual ~IDisplayForm() = default;
    /// Shows this item; the page keeps it and writes every change straight into it.
    virtual void DisplayItem(TTurbineInfo *Item) = 0;
    /// Clears the page's controls.
    virtual void CleanForm() = 0;
    /// Passes Mode on as the enabled state of the page's own top-level controls.
    virtual void SetReadonlyMode(bool Mode) = 0;
};

/// A result page (the last page of a page set) offers the report its chart and the text of its
/// current view. The main window's getCurrentGraph and getCurrentTxt ask the last page for them.
class IResultForm
{
public:
    virtual ~IResultForm() = default;
    /// A new picture with the size of the page's chart, the chart painted at (0, 0).
    virtual QImage GraphImage() = 0;
    /// The text of the page's current view choice.
    virtual QString ViewText() = 0;
};
