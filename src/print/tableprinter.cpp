/*
 * Lays out a table in device pixels and prints it page by page through a print job. The job calls
 * at the end go through RunTable, which builds a canvas and a printer for one call. StartPrint
 * reads the free space, Measure turns column widths and cell texts into line positions, and
 * FitRows picks the rows for the current page. Header and rows are recorded into a picture, which
 * the canvas plays into a graphics region of the job.
 */
#include "tableprinter.h"

#include "printfont.h"
#include "printjob.h"
#include "printtabledata.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TPrintCanvas

TPrintCanvas::TPrintCanvas(TPrintJob &PrintJob) : FPrintJob(&PrintJob) {}

void TPrintCanvas::ReadSize()
{
    FPrintJob->GetAvailableSize(FPrintWidth, FPrintHeight);
}

// The size is read after the move to a line start, so that it describes the place where the part
// will go.
void TPrintCanvas::StartPrint()
{
    FPrintJob->EnsureLineStart();
    ReadSize();
}

void TPrintCanvas::NextPage()
{
    FPrintJob->NewPage();
    ReadSize();
}

void TPrintCanvas::PrintTablePart(const QPicture &Image, double Width, double Height)
{
    int pixelWidth = 0;
    int pixelHeight = 0;
    QPainter *canvas = FPrintJob->StartGraphics(Width, Height, paLeft, pixelWidth, pixelHeight);
    DrawPicture(*canvas, Image);
    FPrintJob->EndGraphics();
}

bool TPrintCanvas::AtPageTop() const
{
    return FPrintJob->AtPageTop();
}

// ---------------------------------------------------------------------------------------------
// TTablePrinter

namespace {

// Text of a word-wrapped cell: every word wider than the cell is cut with an ellipsis, so that
// wrapping never has to break inside a word.
QString ElideWords(const QFontMetrics &fm, const QString &Text, int Width)
{
    // Empty strings from the splits are joined again, so blank lines and runs of spaces survive.
    // With Width 50, a word 80 wide is shortened while its 30 wide neighbour stays whole.
    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString &word : words) {
            if (fm.horizontalAdvance(word) > Width)
                word = fm.elidedText(word, Qt::ElideRight, std::max(Width, 0));
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

int AlignmentFlags(TPrintAlignment Alignment)
{
    switch (Alignment) {
    case paRight:
        return Qt::AlignRight;
    case paCenter:
        return Qt::AlignHCenter;
    case paLeft:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TTablePrinter::TTablePrinter(const TPrintTableData &PrintTableData, TPrintCanvas &PrintCanvas)
    : FPrintTableData(&PrintTableData), FPrintCanvas(&PrintCanvas),
      FDefaultFont(MakeFont("Courier New", 11)),
      FDevice(TDeviceMetrics::Of(PrintCanvas.PrintJob().Printer()))
{
}

TTablePrinter::~TTablePrinter()
{
    FCanvas.reset();
    FMetaFile.reset();
}

// Centimetres become millimetres, then pixels: on a device 2100 pixels and 210 mm wide, 2.5 cm
// gives 250. The lower bound of 1 avoids dividing by zero when the device reports no width.
int TTablePrinter::CmToPxX(double Value) const
{
    return RoundHalfEven(Value * 10.0 * FDevice.Width / std::max(FDevice.WidthMM, 1));
}

int TTablePrinter::CmToPxY(double Value) const
{
    return RoundHalfEven(Value * 10.0 * FDevice.Height / std::max(FDevice.HeightMM, 1));
}

double TTablePrinter::PxToCmX(int Value) const
{
    return Value * 0.1 * FDevice.WidthMM / std::max(FDevice.Width, 1);
}

double TTablePrinter::PxToCmY(int Value) const
{
    return Value * 0.1 * FDevice.HeightMM / std::max(FDevice.Height, 1);
}

QFont TTablePrinter::BodyFont() const
{
    const QFont *body = FPrintTableData->BodyFont();
    return body ? *body : FDefaultFont;
}

QFont TTablePrinter::HeaderFont() const
{
    if (const QFont *header = FPrintTableData->HeaderFont())
        return *header;
    return BodyFont();
}

void TTablePrinter::SelectFont(const QFont &AFont)
{
    FCanvas->setFont(PrintFont(AFont));
}

void TTablePrinter::NewPartCanvas()
{
    // The old painter must go first, because assigning FMetaFile destroys the picture it is
    // attached to. The new painter has lost the earlier font, so one is selected again.
    FCanvas.reset();
    FMetaFile = std::make_unique<TPagePicture>(
        FDevice, QSize(FPrintCanvas->PrintWidth(), FPrintCanvas->PrintHeight()));
    FCanvas = std::make_unique<QPainter>(FMetaFile.get());
    FCanvas->setBackgroundMode(Qt::TransparentMode);
    SelectFont(HeaderFont());
}

// A fixed height wins over the font. Otherwise a font height of 40 with 5 pixels of padding above
// and below gives 40 + 10 + 1 = 51.
int TTablePrinter::StandardRowHeight(bool Header) const
{
    const double fixed =
        Header ? FPrintTableData->HeaderRowHeight() : FPrintTableData->BodyRowHeight();
    if (fixed > 0)
        return CmToPxY(fixed);
    const QFontMetrics fm(PrintFont(Header ? HeaderFont() : BodyFont()),
                          &FPrintCanvas->PrintJob().Printer());
    return fm.height() + 2 * CmToPxY(FPrintTableData->CellPadVert()) + 1;
}

// Returns one position more than there are rows: row r lies between entries r and r + 1. Heights
// of 51, 51 and 90 give 0, 51, 102, 192. FColLinePos must be filled first, because wrapped text is
// measured against the column widths.
std::vector<int> TTablePrinter::RowPositions(bool Header) const
{
    const TPrintTableData &data = *FPrintTableData;
    const int rows = Header ? data.NrHeaderRows() : data.NrRows();
    const int standard = StandardRowHeight(Header);
    bool anyMultiline = false;
    for (int c = 0; c < data.NrCols(); ++c)
        anyMultiline = anyMultiline || data.Multiline(c);

    const QFontMetrics fm(PrintFont(Header ? HeaderFont() : BodyFont()),
                          &FPrintCanvas->PrintJob().Printer());
    const int padX = CmToPxX(data.CellPadHorz());
    const int padY = CmToPxY(data.CellPadVert());
    std::vector<int> positions{0};
    for (int r = 0; r < rows; ++r) {
        int height = standard;
        // Cells are read here only when some column wraps; the standard height, fixed or not, is
        // then a minimum.
        if (anyMultiline) {
            for (int c = 0; c < data.NrCols(); ++c) {
                // Measured on the width the text is drawn in, so that it is never cut at the
                // bottom when the cells have padding.
                const int width = FColLinePos[static_cast<std::size_t>(c) + 1] -
                                  FColLinePos[static_cast<std::size_t>(c)] - 2 * padX;
                const QString text = Header ? data.HeaderCell(r, c) : data.Cell(r, c);
                const QRect measured = fm.boundingRect(QRect(0, 0, std::max(width, 1), standard),
                                                       AlignmentFlags(data.Alignment(c)) |
                                                           Qt::TextWordWrap | Qt::AlignVCenter,
                                                       ElideWords(fm, text, width));
                height = std::max(height, measured.height() + 2 * padY);
            }
        }
        positions.push_back(positions.back() + height);
    }
    return positions;
}

void TTablePrinter::Measure()
{
    const TPrintTableData &data = *FPrintTableData;
    FColLinePos.assign(1, 0);
    for (int c = 0; c < data.NrCols(); ++c)
        FColLinePos.push_back(FColLinePos.back() + CmToPxX(data.ColumnWidth(c)));
    FTotalWidth = FColLinePos.back();
    const int printWidth = FPrintCanvas->PrintWidth();
    // Equality scales too, because the closing line is drawn at x = FTotalWidth and needs its own
    // pixel. With 1001 pixels free, positions 0, 600, 1200 become 0, 500, 1000. Scaling positions
    // instead of widths keeps rounding errors from adding up.
    if (FTotalWidth > 0 && FTotalWidth >= printWidth) {
        // The table is never wider than the free width: scale every column down.
        for (int &pos : FColLinePos)
            pos = RoundHalfEven(double(pos) * (printWidth - 1) / FTotalWidth);
        FTotalWidth = FColLinePos.back();
    }
    FHeaderRowLinePos = RowPositions(true);
    FBodyRowLinePos = RowPositions(false);
    FHeaderHeight = FHeaderRowLinePos.back();
}

// Takes rows while header, rows and one pixel for the closing line fit. With a header of 50,
// positions 0, 40, 80, 120 and 135 pixels free, the heights are 91, 131 and 171, so two rows go on
// this page and FTotalHeight is 131.
bool TTablePrinter::FitRows(bool FreshPage)
{
    const int rows = FPrintTableData->NrRows();
    const int printHeight = FPrintCanvas->PrintHeight();
    const int startPos = FBodyRowLinePos[static_cast<std::size_t>(FStartRow)];
    FEndRow = FStartRow;
    for (int i = FStartRow + 1; i <= rows; ++i) {
        const int height =
            FHeaderHeight + (FBodyRowLinePos[static_cast<std::size_t>(i)] - startPos) + 1;
        if (height > printHeight)
            break;
        FEndRow = i;
        FTotalHeight = height;
    }
    if (FEndRow > FStartRow)
        return true;
    // FEndRow still equals FStartRow here, so Execute tries the same row again on a new page.
    if (!FreshPage)
        return false;
    // Not even one row fits on an empty page: it goes on this page alone, cut at the bottom, so
    // that the table always moves on.
    FEndRow = FStartRow + 1;
    FTotalHeight =
        std::max(1, std::min(printHeight, FHeaderHeight +
                                              FBodyRowLinePos[static_cast<std::size_t>(FEndRow)] -
                                              startPos + 1));
    return true;
}

int TTablePrinter::InsetY(bool Header) const
{
    const double fixed =
        Header ? FPrintTableData->HeaderRowHeight() : FPrintTableData->BodyRowHeight();
    // Centres one text line in a fixed row: 60 pixels with a font height of 39 give an inset of
    // 10. A row lower than its font gives a negative inset, which makes the text rectangle taller
    // than the row.
    if (fixed > 0) {
        const QFontMetrics fm(PrintFont(Header ? HeaderFont() : BodyFont()),
                              &FPrintCanvas->PrintJob().Printer());
        return (CmToPxY(fixed) - fm.height() - 1) / 2;
    }
    return CmToPxY(FPrintTableData->CellPadVert());
}

// Measures with the font already selected on the painter, so SelectFont must come before it. A
// wrapping column shortens single words and starts at the top; other columns shorten the whole
// text and centre it vertically.
void TTablePrinter::DrawCell(const QString &Text, int Col, int Left, int Top, int Right, int Bottom,
                             int InsetX, int InsetYValue)
{
    const QRect rect(Left + InsetX, Top + InsetYValue, Right - Left - 2 * InsetX,
                     Bottom - Top - 2 * InsetYValue);
    const QFontMetrics fm(FCanvas->font(), FMetaFile.get());
    int flags = AlignmentFlags(FPrintTableData->Alignment(Col));
    QString text;
    if (FPrintTableData->Multiline(Col)) {
        flags |= Qt::TextWordWrap | Qt::AlignTop;
        text = ElideWords(fm, Text, rect.width());
    } else {
        flags |= Qt::TextSingleLine | Qt::AlignVCenter;
        text = fm.elidedText(Text, Qt::ElideRight, std::max(rect.width(), 0));
    }
    if (!text.isEmpty())
        FCanvas->drawText(rect, flags, text);
}

void TTablePrinter::DrawHeader()
{
    const TPrintTableData &data = *FPrintTableData;
    SelectFont(HeaderFont());
    for (int k = 0; k <= data.NrHeaderRows(); ++k) {
        if (data.ShowLine(slHead, slRow, k)) {
            const int y = FHeaderRowLinePos[static_cast<std::size_t>(k)];
            FCanvas->drawLine(0, y, FTotalWidth, y);
        }
    }
    for (int c = 0; c <= data.NrCols(); ++c) {
        if (data.ShowLine(slHead, slCol, c)) {
            const int x = FColLinePos[static_cast<std::size_t>(c)];
            FCanvas->drawLine(x, 0, x, FHeaderHeight);
        }
    }
    const int insetX = CmToPxX(data.CellPadHorz());
    const int insetY = InsetY(true);
    for (int r = 0; r < data.NrHeaderRows(); ++r) {
        for (int c = 0; c < data.NrCols(); ++c) {
            DrawCell(data.HeaderCell(r, c), c, FColLinePos[static_cast<std::size_t>(c)],
                     FHeaderRowLinePos[static_cast<std::size_t>(r)],
                     FColLinePos[static_cast<std::size_t>(c) + 1],
                     FHeaderRowLinePos[static_cast<std::size_t>(r) + 1], insetX, insetY);
        }
    }
}

void TTablePrinter::DrawBody()
{
    const TPrintTableData &data = *FPrintTableData;
    SelectFont(BodyFont());
    // Maps whole-table positions into this part. With a header of 50 and a first row at 80 the
    // offset is -30, so that row starts at 50, right under the header.
    const int offset = FHeaderHeight - FBodyRowLinePos[static_cast<std::size_t>(FStartRow)];
    // Line numbers are those of the whole table, so a line counted from the end shows only in
    // the last part.
    for (int k = FStartRow; k <= FEndRow; ++k) {
        if (data.ShowLine(slBody, slRow, k)) {
            const int y = offset + FBodyRowLinePos[static_cast<std::size_t>(k)];
            FCanvas->drawLine(0, y, FTotalWidth, y);
        }
    }
    const int bottom = offset + FBodyRowLinePos[static_cast<std::size_t>(FEndRow)];
    for (int c = 0; c <= data.NrCols(); ++c) {
        if (data.ShowLine(slBody, slCol, c)) {
            const int x = FColLinePos[static_cast<std::size_t>(c)];
            FCanvas->drawLine(x, FHeaderHeight, x, bottom);
        }
    }
    const int insetX = CmToPxX(data.CellPadHorz());
    const int insetY = InsetY(false);
    for (int r = FStartRow; r < FEndRow; ++r) {
        for (int c = 0; c < data.NrCols(); ++c) {
            DrawCell(data.Cell(r, c), c, FColLinePos[static_cast<std::size_t>(c)],
                     offset + FBodyRowLinePos[static_cast<std::size_t>(r)],
                     FColLinePos[static_cast<std::size_t>(c) + 1],
                     offset + FBodyRowLinePos[static_cast<std::size_t>(r) + 1], insetX, insetY);
        }
    }
}

// StartPrint comes first, because the picture takes its size from the free space and Measure
// scales to it. Measure runs once, so later pages keep the column widths of the first.
void TTablePrinter::Execute()
{
    FPrintCanvas->StartPrint();
    NewPartCanvas();
    Measure();
    FStartRow = 0;
    FEndRow = 0;
    const int rows = FPrintTableData->NrRows();
    if (rows == 0)
        return;
    bool firstPass = true;
    // A pass either advances FEndRow or, on a started page with too little room, draws nothing.
    // The next pass then runs on a new page, where FitRows takes at least one row, so the loop
    // ends.
    while (FEndRow != rows) {
        FStartRow = FEndRow;
        if (!firstPass) {
            FPrintCanvas->NextPage();
            NewPartCanvas();
        }
        const bool freshPage = !firstPass || FPrintCanvas->AtPageTop();
        firstPass = false;
        if (FitRows(freshPage)) {
            DrawHeader();
            DrawBody();
            const double height = PxToCmY(FTotalHeight);
            const double width = PxToCmX(FTotalWidth);
            // Recording must be finished before the picture is played into the job.
            FCanvas->end();
            FPrintCanvas->PrintTablePart(*FMetaFile, width, height);
        }
    }
}

// Asking already acts on the job, since StartPrint may move it to a new line. The comparison is
// strict: a header of 50 and a body of 120 fit from 172 free pixels on.
bool TTablePrinter::TableFits()
{
    FPrintCanvas->StartPrint();
    Measure();
    return FHeaderHeight + FBodyRowLinePos.back() + 1 < FPrintCanvas->PrintHeight();
}

int TTablePrinter::RowsLeft()
{
    FPrintCanvas->StartPrint();
    Measure();
    const int standard = StandardRowHeight(false);
    if (standard <= 0)
        return 0;
    // With 400 pixels free, a header of 50, a body of 120 and standard rows of 40 this is 229 / 40
    // = 5. A table too tall by a whole row or more gives a negative number.
    return (FPrintCanvas->PrintHeight() - (FHeaderHeight + FBodyRowLinePos.back() + 1)) / standard;
}

// ---------------------------------------------------------------------------------------------
// The job's table operations

namespace {

// A missing body font is set on the caller's own table data, not on a copy. The return type
// follows Operation, so one helper serves void, bool and int results.
template <typename F> auto RunTable(TPrintJob &Job, TPrintTableData &Data, F Operation)
{
    if (!Data.BodyFont())
        Data.SetBodyFont(Job.Font());
    TPrintCanvas canvas(Job);
    TTablePrinter printer(Data, canvas);
    return Operation(printer);
}

} // namespace

void TPrintJob::PrintTable(TPrintTableData &APrintTableData)
{
    if (!FPrinting)
        BeginPrinting();
    RunTable(*this, APrintTableData, [](TTablePrinter &p) { p.Execute(); });
}

// Although only a question, this begins the job if that has not happened yet.
bool TPrintJob::TableFits(TPrintTableData &APrintTableData)
{
    if (!FPrinting)
        BeginPrinting();
    return RunTable(*this, APrintTableData, [](TTablePrinter &p) { return p.TableFits(); });
}

int TPrintJob::TableRowsLeft(TPrintTableData &APrintTableData)
{
    if (!FPrinting)
        BeginPrinting();
    return RunTable(*this, APrintTableData, [](TTablePrinter &p) { return p.RowsLeft(); });
}
