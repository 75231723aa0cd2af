#pragma once

#include "turbineinfo.h"

#include <QImage>
#include <QString>

#include <functional>

class QFont;
class QPainter;
class QRectF;
class TTurbineInfo;

// Calls from the editor pages to the pages beside them.
using TOnUpdateStyle = std::function<void(TResultType Style)>;

/// Draws a result chart as the printed report shows it onto Painter, into Target, whose units are
/// points (1/72 inch on paper), with Font (the report's, its point size taken as units) for
/// every text. The chart is laid out at Target's size whatever the window looks like.
using TReportChart =
    std::function<void(QPainter &Painter, const QRectF &Target, const QFont &Font)>;

/// The contract of an editor page. The page host builds the pages of each kind of item once and
/// calls DisplayItem whenever a page is to show an item (the open page at once, a hidden one when
/// it is shown); a page keeps the item read-only and asks the session for every change of it, as
/// one undo step. DisplayItem(nullptr) makes a page let go of its item.
class IDisplayForm
{
public:
    virtual ~IDisplayForm() = default;
    /// Shows this item; the page keeps it and changes it only through the session.
    virtual void DisplayItem(const TTurbineInfo *Item) = 0;
    /// Clears the page's controls.
    virtual void CleanForm() = 0;
};

/// A result page (one in each page set) offers the report its chart and the text of its current
/// view. The page host finds it by this type and fills it first when it has not been shown since
/// the item changed.
class IResultForm
{
public:
    virtual ~IResultForm() = default;
    /// A new picture with the size of the page's chart, the chart painted at (0, 0).
    virtual QImage GraphImage() = 0;
    /// The text of the page's current view choice.
    virtual QString ViewText() = 0;
    /// The chart of the current view for the printed report, built on its own for the item the
    /// page shows (so it needs the item, not the page, while it is used); empty for none.
    virtual TReportChart ReportChart() { return {}; }
    /// The current view's text as the report names it.
    virtual QString ReportViewText() { return ViewText(); }
};
