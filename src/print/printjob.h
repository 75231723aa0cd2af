#pragma once

#include "headerfooter.h"
#include "printdevice.h"
#include "printtypes.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPageLayout>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class TPrintTableData;
class TPrintCanvas;

/// Why a print job could not begin (Finishing false) or finish on its device: the printer's
/// failure, or that File, the job's output file when it has one, could not be written.
QString DeviceFailureText(const QString &File, bool Finishing);

/// The most characters of one text that a line of a page is given. No line of a page holds as
/// many, so a longer text loses only what could never be seen, and the time to lay out a line
/// does not grow with the length of its text.
inline constexpr int MaxLineText = 1000;
/// Text, or when it is longer than MaxLineText its first MaxLineText characters (never half of a
/// surrogate pair) and an ellipsis, so that the cut shows wherever the rest would fit.
QString CutToLine(const QString &Text);

/// A document laid out page by page in device pixels of a printer. Clients set the margins, the
/// header and footer and the font, then write lines, reserve graphics regions and print tables;
/// the job keeps a cursor, breaks lines and pages, and draws the header and footer of every page.
///
/// This class prints straight onto a printer (or a PDF file). TMetaFileJob records the pages
/// instead, laid out for the printer, and TPreviewJob shows them in the preview window.
///
/// A report builds a job like this:
///
///     TPreviewJob job;                       // or TPrintJob job(printer), TPrintJob job("a.pdf")
///     job.SetMargins({20, 10, 15, 15});      // millimetres: left, top, right, bottom
///     job.HeaderFooter().HeaderFont() = MakeFont("Arial", 8);
///     job.HeaderFooter().Header() << "left text$$right text";
///     job.WriteLn();                         // page 1 begins, with its header
///     job.HeaderFooter().Footer() << "left$$right 第 ## 页";  // ## is the page number
///     job.Font() = MakeFont("Arial", 8);
///     job.WriteLn("风力发电机摘要");
///     job.PrintTable(table);                 // a TPrintTableData
///     int w, h;
///     QPainter *canvas = job.StartGraphics(0, 0, paLeft, w, h);  // rest of the page
///     canvas->drawImage(QRect(0, 0, w, w * chart.height() / chart.width()), chart);
///     job.EndGraphics();
///     job.Preview(true);                     // TPreviewJob; a TPrintJob prints as it ends
///
/// Geometry: the cursor's y is the top of the current line, text stands on the baseline at
/// y + the font's ascent. The right limit is page width - right margin; the bottom limit leaves
/// room for the footer as it stood when printing began.
class TPrintJob
{
public:
    /// A job printing onto Printer (borrowed, must outlive the job). The document begins here.
    /// Throws std::runtime_error when the printer cannot begin it. A printer's failure to take
    /// the document is reported by Finish.
    /// Defined in the print dialog library (corvane_print), which links the printer support.
    explicit TPrintJob(QPrinter &Printer);
    /// A job drawing onto Device (borrowed, must outlive the job), a PDF writer for example.
    /// The document begins here. Throws std::runtime_error when the device cannot begin it.
    explicit TPrintJob(QPagedPaintDevice &Device);
    /// A job writing the PDF file PdfFileName: A4 pages at ReferenceResolution dpi, with Title as
    /// the document's title, cut as CutToLine cuts it: a viewer shows the title in one line.
    /// Throws std::runtime_error when the file cannot be written.
    explicit TPrintJob(const QString &PdfFileName, const QString &Title = QString());
    /// Prints the last page's footer and ends the document (the printer sends it, a PDF file is
    /// complete).
    virtual ~TPrintJob();
    TPrintJob(const TPrintJob &) = delete;
    TPrintJob &operator=(const TPrintJob &) = delete;

    /// The printer begins a document (nothing for a metafile job).
    virtual void StartDocument();
    /// The printer ends the document (nothing for a metafile job). Throws std::runtime_error
    /// when the printer reports that the document could not be completed.
    virtual void EndDocument();
    /// Prints the last page's footer and ends the document, reporting a failure: throws
    /// std::runtime_error when the printer or the file did not take the document. The destructor
    /// ends a document that was not finished without a word, so a caller that must know whether
    /// the output is complete calls this.
    virtual void Finish();
    /// Draws the first N characters of S at the cursor, breaking into lines between any two
    /// characters at the right limit.
    virtual void OutputText(const QString &S, int N);
    /// Draws the first N characters of S flush right on the current line; the cursor stays.
    virtual void OutputRightText(const QString &S, int N);
    /// Footer, new page, header, OnNewPage. Ignored while a header or footer block is drawn.
    virtual void BreakPage();
    /// Writes Str at the cursor; tab, line feed and form feed act, carriage returns are dropped.
    virtual void Write(const QString &Str);
    /// Write, then NewLine.
    virtual void WriteLn(const QString &Str = QString());
    /// Starts a new page.
    virtual void NewPage();

    /// Moves to the start of the next line, breaking the page when that line would cross the
    /// bottom limit.
    void NewLine() { LineFeed(); }

    /// Margins in millimetres; default left 10, top 20, right 5, bottom 20. Setting them moves the
    /// cursor to the top left corner of the text area.
    TRectEdges Margins() const { return FMargins; }
    void SetMargins(const TRectEdges &Value);
    /// The font of the text written next. Set family, size and style on it before writing.
    /// Chinese characters are drawn in CjkPrintFamily whatever the family.
    QFont &Font() { return FFont; }
    THeaderFooter &HeaderFooter() { return *FHeaderFooter; }
    /// Fired after the header of every page from the second on.
    void SetOnNewPage(TNotifyEvent Value) { FOnNewPage = std::move(Value); }

    /// Opens a graphics region of Width x Height centimetres on a fresh line, aligned by
    /// PrintAlignment; a size below 0.00001 takes all the free width or height. A region taller
    /// than the free height starts on a new page. Returns the canvas with its origin at the
    /// region's top left corner, clipped to the region, and the size in pixels. Close it with
    /// EndGraphics. The cursor moves below the region.
    QPainter *StartGraphics(double Width, double Height, TPrintAlignment PrintAlignment,
                            int &pixelwidth, int &pixelheight);
    /// Closes the graphics region: origin, clipping and painter state are restored.
    void EndGraphics();

    /// Prints a table at the cursor, split over pages with its header rows repeated.
    void PrintTable(TPrintTableData &APrintTableData);
    /// Whether the whole table fits in the free space of the current page.
    bool TableFits(TPrintTableData &APrintTableData);
    /// How many standard body rows would still fit below the whole table on the current page.
    int TableRowsLeft(TPrintTableData &APrintTableData);

    /// Converts a rectangle in AUnit into device pixels (integer arithmetic, truncating).
    TRectEdges WorldToScreen(const TRectEdges &ARect, TWorldUnits AUnit) const;
    /// Average characters of the current font across the text area.
    int LineWidth();
    /// Fixed-pitch line: each string padded with blanks or cut to the width (in characters) at
    /// the same index; a last width of 0 takes the rest of LineWidth. Arrays of different length
    /// give an empty string.
    QString BuildPrintLine(const QList<int> &IntList, const QStringList &StrList);

    // State, read only.
    /// Cursor: x of the next text, y of the top of the current line, in device pixels.
    QPoint Cursor() const { return FCur; }
    /// Right limit (x) and bottom limit (y) in device pixels.
    QPoint FinishPoint() const { return FFinish; }
    /// Number of the current page, 1-based; 0 before the first page.
    int PageNumber() const { return FPageNumber; }
    /// Whether output has begun (page 1 is started).
    bool Printing() const { return FPrinting; }
    TRectEdges MarginsPxl() const { return FMarginsPxl; }
    int PageWidthPx() const { return FPageWidthPx; }
    int PageHeightPx() const { return FPageHeightPx; }
    /// Text height of the current font without bold or italic.
    int CharHeight() const { return FCharHeight; }
    QDateTime Created() const { return FCreated; }
    /// The device (printer or PDF writer) the pages are laid out for.
    QPagedPaintDevice &Printer() const { return *FPrinter; }
    /// Metrics of the current font as it is drawn (printer resolution).
    QFontMetrics Metrics() const;

protected:
    struct TMetafileTag
    {
    };
    /// For TMetaFileJob: a job laid out for Reference without drawing on it.
    TPrintJob(QPagedPaintDevice &Reference, TMetafileTag);
    /// A job printing onto Printer, which it owns. The document begins here; throws
    /// std::runtime_error when the printer cannot begin it. Defined with the printer support.
    explicit TPrintJob(std::unique_ptr<QPrinter> Printer);
    /// Prints the last page's footer if printing began and ends an open document without
    /// reporting a failure.
    void CloseDocument();

    /// Cursor, page size, document, font and default margins.
    virtual void Initialize();
    /// Makes C (or none) the current canvas; the previous one is ended.
    void SetCanvas(std::unique_ptr<QPainter> C);
    QPainter *Canvas() const { return FCanvas.get(); }
    const TDeviceMetrics &DeviceMetrics() const { return FDevice; }
    void UpdateCharMetrics();
    void BeginPrinting();
    void StartPage();
    void PrintFooter();
    void DrawRule(int y, Qt::PenStyle AStyle);
    void PrintBlock(TBlock &B);
    void PrintHeaderFooterLine(const QString &L);
    void WriteControlText(const QString &S, int N);
    void LineFeed();

    // For the table printer.
    friend class TPrintCanvas;
    /// Begins printing if needed and moves to the start of a line.
    void EnsureLineStart();
    /// Free width and height from the cursor to the limits, less 3 pixels each.
    void GetAvailableSize(int &AWidth, int &AHeight) const;
    /// Whether nothing has been written on the current page below its header.
    bool AtPageTop() const;
    /// Makes sure there is a canvas to draw on (a metafile job that was finished starts a page).
    virtual void EnsureCanvas() {}

    QDateTime FCreated;
    TRectEdges FMargins;
    TNotifyEvent FOnNewPage;
    int FCharHeight = 0;
    int FCharAscent = 0;
    bool FDirectPrinting = false;
    bool FPrinting = false;
    int FSavedDC = 0;
    int FPageNumber = 0;
    std::unique_ptr<THeaderFooter> FHeaderFooter;
    QPoint FCur;
    QPoint FFinish;
    TRectEdges FMarginsPxl;
    int FPageWidthPx = 0;
    int FPageHeightPx = 0;

private:
    void ApplyFont();
    /// Ends the painter of the open document; false when the device reports a failure.
    bool EndPainter();

    /// The device's name for messages: the output file, or empty for a printer.
    QString OutputFile() const;

    std::unique_ptr<QPagedPaintDevice> FOwnedPrinter;
    QPagedPaintDevice *FPrinter = nullptr;
    /// The file a PDF job writes (empty for a printer).
    QString FOutputFile;
    /// Reads the device's own state after the painter ended: whether it failed (a printer whose
    /// queue refused the document). Empty for a device without such a state.
    std::function<bool()> FDeviceFailed;
    /// The output file a printer writes, if any; empty for a device without one.
    std::function<QString()> FDeviceFile;
    TDeviceMetrics FDevice;
    std::unique_ptr<QPainter> FCanvas;
    QFont FFont;
    bool FDocumentOpen = false;
    QPoint FPageTop{-1, -1};
};

/// A print job that records every page as a picture laid out for a printer (the current printer
/// by default, the reference device when none is installed), for the preview or for printing later.
class TMetaFileJob : public TPrintJob
{
public:
    /// Pages laid out for Reference (borrowed), or for CurrentPrinter() when it is nullptr.
    /// Defined in the print dialog library (corvane_print), as CurrentPrinter is.
    explicit TMetaFileJob(QPrinter *Reference = nullptr);
    /// Pages laid out for Reference (borrowed), any paged device.
    explicit TMetaFileJob(QPagedPaintDevice &Reference);
    ~TMetaFileJob() override;

    void StartDocument() override {}
    void EndDocument() override {}
    /// FinishJob: the pages stay recorded.
    void Finish() override { FinishJob(); }
    void BreakPage() override;

    /// Number of finished pages.
    int Count() const { return static_cast<int>(WmList.size()); }
    /// Finished page AIndex, or nullptr outside 0..Count-1.
    const TPagePicture *GetMetaFile(int AIndex) const;
    /// Ends the last page (its footer) and adds it to the finished pages. A job that never began
    /// printing has no pages.
    void FinishJob();
    /// Finishes the job and prints every page, one sheet each, onto Printer.
    /// Throws std::runtime_error when the printer cannot begin the document. Defined in the
    /// print dialog library (corvane_print).
    void PrintPages(QPrinter &Printer);

protected:
    void Initialize() override;
    void EnsureCanvas() override;
    void NewMetafilePage();

    std::unique_ptr<TPagePicture> wm;
    std::vector<std::unique_ptr<TPagePicture>> WmList;
};
