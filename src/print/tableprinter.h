#pragma once

#include "printdevice.h"
#include "printtypes.h"

#include <QFont>

#include <memory>
#include <vector>

class QPainter;
class QPicture;
class TPrintJob;
class TPrintTableData;

/// The table printer's link to a print job: the free space on the page, new pages, and the
/// placing of a finished table part in a graphics region.
class TPrintCanvas
{
public:
    explicit TPrintCanvas(TPrintJob &PrintJob);

    /// Begins printing if needed, moves to a line start and reads the free space.
    void StartPrint();
    /// A new page of the job; the free space is read again.
    void NextPage();
    /// Draws Image in a graphics region of Width x Height centimetres at the left.
    void PrintTablePart(const QPicture &Image, double Width, double Height);
    /// Whether the current page holds nothing below its header.
    bool AtPageTop() const;

    int PrintWidth() const { return FPrintWidth; }
    int PrintHeight() const { return FPrintHeight; }
    TPrintJob &PrintJob() const { return *FPrintJob; }

private:
    void ReadSize();

    int FPrintWidth = 0;
    int FPrintHeight = 0;
    TPrintJob *FPrintJob;
};

/// Measures a table, fits as many body rows as the free space allows, draws each part (all header
/// rows, then the rows that fit) as a recorded picture and hands it to the print canvas. The rest
/// continues on the next page under a repeated header. A body row taller than an empty page is
/// drawn clipped on a page of its own.
class TTablePrinter
{
public:
    TTablePrinter(const TPrintTableData &PrintTableData, TPrintCanvas &PrintCanvas);
    ~TTablePrinter();
    TTablePrinter(const TTablePrinter &) = delete;
    TTablePrinter &operator=(const TTablePrinter &) = delete;

    /// Prints the whole table. A table without body rows prints nothing.
    void Execute();
    /// Whether the header and all body rows, plus one pixel, are lower than the free height.
    bool TableFits();
    /// How many more standard body rows would fit below the complete table.
    int RowsLeft();

    // Layout of the last measurement, in device pixels.
    const std::vector<int> &ColLinePos() const { return FColLinePos; }
    const std::vector<int> &BodyRowLinePos() const { return FBodyRowLinePos; }

private:
    int CmToPxX(double Value) const;
    int CmToPxY(double Value) const;
    double PxToCmX(int Value) const;
    double PxToCmY(int Value) const;
    QFont BodyFont() const;
    QFont HeaderFont() const;
    void NewPartCanvas();
    void SelectFont(const QFont &AFont);
    void Measure();
    std::vector<int> RowPositions(bool Header) const;
    int StandardRowHeight(bool Header) const;
    /// Fits the rows from FStartRow on; returns whether a part is to be drawn.
    bool FitRows(bool FreshPage);
    void DrawHeader();
    void DrawBody();
    void DrawCell(const QString &Text, int Col, int Left, int Top, int Right, int Bottom,
                  int InsetX, int InsetY);
    int InsetY(bool Header) const;

    const TPrintTableData *FPrintTableData;
    TPrintCanvas *FPrintCanvas;
    QFont FDefaultFont;
    std::unique_ptr<TPagePicture> FMetaFile;
    std::unique_ptr<QPainter> FCanvas;
    int FStartRow = 0;
    int FEndRow = 0;
    int FHeaderHeight = 0;
    int FTotalHeight = 0;
    int FTotalWidth = 0;
    std::vector<int> FHeaderRowLinePos;
    std::vector<int> FBodyRowLinePos;
    std::vector<int> FColLinePos;
    TDeviceMetrics FDevice;
};
