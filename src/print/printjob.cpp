/*
 * Lays text, headers, footers and graphics regions out on pages, either straight onto a paged
 * device or into recorded pictures. Text goes from Write through WriteControlText, which acts on
 * control characters, to OutputText, which wraps and draws at the cursor FCur; LineFeed moves the
 * cursor down and breaks the page when the next line would pass FFinish. The first output calls
 * BeginPrinting, which numbers the page and prints its header; BreakPage prints the footer before
 * it moves on. TMetaFileJob follows the same path but gives each page a picture and a painter of
 * its own, kept in WmList once the page is complete.
 */
#include "printjob.h"

#include "printfont.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>

namespace {

// Millimetres in the order left, top, right, bottom; SetMargins turns them into device pixels.
constexpr TRectEdges DefaultMargins{10, 20, 5, 20};
// Pixels kept free between the text area and the footer.
constexpr int FooterGap = 15;

// The characters WriteControlText acts on instead of drawing: tab, line feed, form feed and
// carriage return. Other control characters pass through as text.
bool IsControl(QChar c)
{
    return c == QChar(9) || c == QChar(10) || c == QChar(12) || c == QChar(13);
}

// The longest prefix of Text whose advance is at most Room (never splitting a surrogate pair).
int FitCount(const QFontMetrics &fm, const QString &Text, int Room)
{
    if (Room < 0)
        return 0;
    const int len = static_cast<int>(Text.size());
    if (fm.horizontalAdvance(Text) <= Room)
        return len;
    // Binary search: the prefix of length lo fits and the one of length hi does not. lo can end at
    // 0 when not even the first character fits, and OutputText has to handle that case.
    int lo = 0;
    int hi = len;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (fm.horizontalAdvance(Text.left(mid)) <= Room)
            lo = mid;
        else
            hi = mid;
    }
    // The search counts UTF-16 units and may stop between the halves of a pair; stepping back
    // leaves the whole character for the next line.
    if (lo > 0 && Text[lo - 1].isHighSurrogate())
        --lo;
    return lo;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TPrintJob::TPrintJob(QPagedPaintDevice &Device)
    : FHeaderFooter(std::make_unique<THeaderFooter>()), FPrinter(&Device),
      FDevice(TDeviceMetrics::Of(Device))
{
    Initialize();
}

// FOutputFile is set before anything can fail, because OutputFile() has no FDeviceFile to ask in
// this constructor and the error text should name the file.
TPrintJob::TPrintJob(const QString &PdfFileName, const QString &Title)
    : FHeaderFooter(std::make_unique<THeaderFooter>()), FOutputFile(PdfFileName)
{
    std::unique_ptr<QPdfWriter> writer = NewPdfWriter(PdfFileName);
    writer->setTitle(CutToLine(Title));
    writer->setCreator(QStringLiteral("Corvane"));
    FPrinter = writer.get();
    FOwnedPrinter = std::move(writer);
    // The metrics must be read before Initialize, which takes the page size from them.
    FDevice = TDeviceMetrics::Of(*FPrinter);
    Initialize();
}

// Does not call Initialize, since from here that would be the base version, which opens a painter
// on the reference device itself. TMetaFileJob runs its own once its members exist.
TPrintJob::TPrintJob(QPagedPaintDevice &Reference, TMetafileTag)
    : FHeaderFooter(std::make_unique<THeaderFooter>()), FPrinter(&Reference),
      FDevice(TDeviceMetrics::Of(Reference))
{
}

TPrintJob::~TPrintJob()
{
    CloseDocument();
}

// The quiet counterpart of Finish for the destructor: the result of EndPainter is dropped, so a
// device failure raises no exception here. After a successful Finish it finds nothing left to do.
void TPrintJob::CloseDocument()
{
    if (FPrinting && FCanvas)
        PrintFooter();
    FPrinting = false;
    if (FDocumentOpen)
        EndPainter();
    SetCanvas(nullptr);
}

void TPrintJob::Finish()
{
    // The footer is printed while FPrinting is still true; with it false, the line feed that ends
    // a footer line would call BeginPrinting and start another page.
    if (FPrinting && FCanvas)
        PrintFooter();
    FPrinting = false;
    EndDocument();
    SetCanvas(nullptr);
}

// Opens the document and sets the starting state. The cursor and FFinish set first are
// provisional: SetMargins, called last, replaces both with the limits of the text area.
void TPrintJob::Initialize()
{
    FCur = QPoint(0, 0);
    if (FPageWidthPx == 0 && FPageHeightPx == 0) {
        FPageWidthPx = FDevice.Width;
        FPageHeightPx = FDevice.Height;
    }
    FFinish = QPoint(FPageWidthPx, FPageHeightPx);
    StartDocument();
    FCreated = QDateTime::currentDateTime();
    FFont = MakeFont("Courier New", 11);
    FPageNumber = 0;
    SetMargins(DefaultMargins);
}

QString CutToLine(const QString &Text)
{
    if (Text.size() <= MaxLineText)
        return Text;
    // The result is at most MaxLineText units plus the ellipsis. With a limit of 5, "abcdefg"
    // would become "abcde…", while a text of exactly 5 stays whole.
    qsizetype cut = MaxLineText;
    if (Text[cut - 1].isHighSurrogate())
        --cut;
    return Text.left(cut) + QChar(0x2026);
}

QString DeviceFailureText(const QString &File, bool Finishing)
{
    // A known file name decides the message alone; Finishing matters only for a device without
    // one.
    if (!File.isEmpty())
        return QCoreApplication::translate("TPrintJob", "无法写入文件 %1").arg(File);
    return Finishing ? QCoreApplication::translate("TPrintJob", "打印机未能完成打印文档")
                     : QCoreApplication::translate("TPrintJob", "打印机无法开始打印文档");
}

void TPrintJob::StartDocument()
{
    auto painter = std::make_unique<QPainter>();
    // On failure the exception leaves before FDocumentOpen is set, so no later step tries to end a
    // document that never began.
    if (!painter->begin(FPrinter)) {
        throw std::runtime_error(DeviceFailureText(OutputFile(), false).toStdString());
    }
    FDocumentOpen = true;
    SetCanvas(std::move(painter));
}

// Ends the painter and returns whether the output succeeded. The device is asked for its state
// only after the painter has ended, so a failure while finishing counts too. Jobs without an
// FDeviceFailed check rely on the painter's result alone.
bool TPrintJob::EndPainter()
{
    bool ended = true;
    if (FDocumentOpen && FCanvas && FCanvas->isActive())
        ended = FCanvas->end();
    FDocumentOpen = false;
    return ended && !(FDeviceFailed && FDeviceFailed());
}

QString TPrintJob::OutputFile() const
{
    if (!FOutputFile.isEmpty())
        return FOutputFile;
    return FDeviceFile ? FDeviceFile() : QString();
}

void TPrintJob::EndDocument()
{
    if (!FDocumentOpen)
        return;
    // EndPainter has already cleared FDocumentOpen when this throws, so the destructor does not
    // end the document a second time.
    if (!EndPainter()) {
        throw std::runtime_error(DeviceFailureText(OutputFile(), true).toStdString());
    }
}

void TPrintJob::SetCanvas(std::unique_ptr<QPainter> C)
{
    // The font lives in the job, so a new canvas needs no copy of the old one's.
    if (FCanvas && FCanvas->isActive())
        FCanvas->end();
    FCanvas = std::move(C);
}

// ---------------------------------------------------------------------------------------------
// Fonts and metrics

QFontMetrics TPrintJob::Metrics() const
{
    // Measures with the same PrintFont result that ApplyFont draws with, and at the resolution of
    // FPrinter; otherwise line breaks would not match the drawn widths.
    return QFontMetrics(PrintFont(FFont), FPrinter);
}

void TPrintJob::ApplyFont()
{
    FCanvas->setFont(PrintFont(FFont));
}

void TPrintJob::UpdateCharMetrics()
{
    // Line heights never depend on bold or italic.
    QFont plain(FFont);
    plain.setBold(false);
    plain.setItalic(false);
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    // The font can be changed in place through Font(), so these heights are recomputed at each
    // page start and each Write instead of being kept in step with the font.
    const QFontMetrics fm(PrintFont(plain), FPrinter);
    FCharHeight = fm.height();
    FCharAscent = fm.ascent();
}

// ---------------------------------------------------------------------------------------------
// Margins and unit conversion

void TPrintJob::SetMargins(const TRectEdges &Value)
{
    // Also moves the cursor back to the top left corner. Example: a page 7000 pixels high with a
    // bottom margin of 600 and a footer of 100 gets FFinish.y = 7000 - 600 - (100 + 15) = 6285.
    FMargins = Value;
    FMarginsPxl = WorldToScreen(Value, wuMM);
    FFinish = QPoint(FPageWidthPx - FMarginsPxl.Right,
                     FPageHeightPx - FMarginsPxl.Bottom -
                         (FHeaderFooter->GetFooterHeight(*FPrinter) + FooterGap));
    FCur = QPoint(FMarginsPxl.Left, FMarginsPxl.Top);
}

TRectEdges TPrintJob::WorldToScreen(const TRectEdges &ARect, TWorldUnits AUnit) const
{
    const float unit = WorldUnitFactor[AUnit];
    // Multiplies before dividing, in 64 bits, so precision is kept and the product cannot overflow
    // an int. With a unit factor of 1, a page 4960 pixels and 210 mm wide turns 10 into 49600 /
    // 210 = 236, the fraction dropped. A device reporting 0 mm is taken as 1 mm to avoid dividing
    // by zero.
    const long long hFactor = static_cast<long long>(static_cast<float>(FDevice.Width) * unit);
    const long long vFactor = static_cast<long long>(static_cast<float>(FDevice.Height) * unit);
    const long long hmm = std::max(FDevice.WidthMM, 1);
    const long long vmm = std::max(FDevice.HeightMM, 1);
    return TRectEdges{static_cast<int>(ARect.Left * hFactor / hmm),
                      static_cast<int>(ARect.Top * vFactor / vmm),
                      static_cast<int>(ARect.Right * hFactor / hmm),
                      static_cast<int>(ARect.Bottom * vFactor / vmm)};
}

// ---------------------------------------------------------------------------------------------
// Pages, header and footer

void TPrintJob::BeginPrinting()
{
    EnsureCanvas();
    // Must be set before StartPage: the header's line feeds call BeginPrinting while it is false,
    // which would recurse.
    FPrinting = true;
    // Computed again because the footer may have gained or lost lines since SetMargins ran.
    FFinish.setY(FPageHeightPx - FMarginsPxl.Bottom -
                 (FHeaderFooter->GetFooterHeight(*FPrinter) + FooterGap));
    UpdateCharMetrics();
    StartPage();
}

void TPrintJob::StartPage()
{
    // Counted before the header is printed, so that "##" in it shows the number of this page.
    ++FPageNumber;
    UpdateCharMetrics();

    FHeaderFooter->ForallHeader([this](TBlock &B) {
        PrintBlock(B);
        if (B.Line()) {
            DrawRule(FCur.y(), B.LineStyle());
            FCur.ry() += 4;
        }
    });
    FCur.setX(FMarginsPxl.Left);
    // The position just below the header, which AtPageTop compares with the cursor.
    FPageTop = FCur;
}

void TPrintJob::PrintFooter()
{
    // The footer starts where the text area ends, so each of its line feeds meets the page break
    // condition in LineFeed; FDirectPrinting, set by PrintBlock, keeps that from breaking the
    // page.
    FCur.setY(FFinish.y());
    FHeaderFooter->ForallFooter([this](TBlock &B) {
        if (B.Line())
            DrawRule(FCur.y() - 12, B.LineStyle());
        FCur.setX(FMarginsPxl.Left);
        PrintBlock(B);
    });
}

void TPrintJob::DrawRule(int y, Qt::PenStyle AStyle)
{
    const QPen saved = FCanvas->pen();
    FCanvas->setPen(QPen(Qt::black, 2, AStyle));
    FCanvas->drawLine(FMarginsPxl.Left, y, FFinish.x(), y);
    FCanvas->setPen(saved);
}

void TPrintJob::PrintBlock(TBlock &B)
{
    // Turns BreakPage into a no-op for the block. Without it a footer line would break the page,
    // which prints the footer again, without end.
    FDirectPrinting = true;
    const QFont saved = FFont;
    FFont = B.Font();
    UpdateCharMetrics();
    const QStringList lines = B.Text();
    for (const QString &line : lines)
        PrintHeaderFooterLine(line);
    FFont = saved;
    FDirectPrinting = false;
    // Brings the line height back to the body font; otherwise the text that follows would be
    // spaced by the block's font.
    UpdateCharMetrics();
}

namespace {

/// Cuts Left and Right with an ellipsis until both fit Width together: Left at its end, Right in
/// its middle, so that what ends it (" 第 3 页") stays.
void SharedLineWidths(const QFontMetrics &fm, QString &Left, QString &Right, int Width)
{
    // Control characters would break the line or the page inside a header.
    for (QString *text : {&Left, &Right})
        for (QChar &c : *text)
            if (IsControl(c))
                c = QLatin1Char(' ');
    const int leftWidth = fm.horizontalAdvance(Left);
    const int rightWidth = fm.horizontalAdvance(Right);
    if (leftWidth + rightWidth <= Width)
        return;
    // Each text gets half of the line; a text that needs less leaves the rest to the other.
    const int half = std::max(Width, 0) / 2;
    int leftRoom = half;
    int rightRoom = std::max(Width, 0) - half;
    // Example: Width 100, Left 30, Right 90. Both rooms start at 50; Left needs 30 and passes on
    // 20, so Right is cut to 70. Both texts cannot be below their half here, since together they
    // exceed Width.
    if (leftWidth < leftRoom) {
        rightRoom += leftRoom - leftWidth;
        leftRoom = leftWidth;
    } else if (rightWidth < rightRoom) {
        leftRoom += rightRoom - rightWidth;
        rightRoom = rightWidth;
    }
    if (leftWidth > leftRoom)
        Left = fm.elidedText(Left, Qt::ElideRight, leftRoom);
    if (rightWidth > rightRoom)
        Right = fm.elidedText(Right, Qt::ElideMiddle, rightRoom); // keeps a page number at its end
}

} // namespace

void TPrintJob::PrintHeaderFooterLine(const QString &L)
{
    QString line = L;
    line.replace(QStringLiteral("##"), QString::number(FPageNumber));
    // The first "$$" separates the left text from the right one. On page 3, "Title$$Page ##"
    // prints "Title" at the left and "Page 3" at the right limit.
    const qsizetype split = line.indexOf(QStringLiteral("$$"));
    QString left = split < 0 ? line : line.left(split);
    QString right = split < 0 ? QString() : line.mid(split + 2);
    // A header or footer line is one line: the two texts share it, each is cut with an ellipsis
    // where it would run into the other or past the right limit.
    const QFontMetrics fm = Metrics();
    const int width = std::max(FFinish.x() - FCur.x(), 0);
    const int gap =
        right.isEmpty() || left.isEmpty() ? 0 : fm.horizontalAdvance(QStringLiteral("  "));
    SharedLineWidths(fm, left, right, width - gap);
    // The right text goes first because it leaves the cursor alone, while the line feed appended
    // to the left text moves it to the next line.
    if (!right.isEmpty())
        OutputRightText(right, static_cast<int>(right.size()));
    const QString text = left + QChar(10);
    WriteControlText(text, static_cast<int>(text.size()));
}

void TPrintJob::BreakPage()
{
    if (FDirectPrinting)
        return;
    if (!FPrinting) {
        // Nothing printed yet: the first page simply begins.
        BeginPrinting();
        return;
    }
    // The order matters: the footer belongs to the old page, and the cursor must be back at the
    // top before StartPage prints the header there. FOnNewPage runs last, with the page ready for
    // text; it is not called for the first page.
    PrintFooter();
    FCur = QPoint(FMarginsPxl.Left, FMarginsPxl.Top);
    FPrinter->newPage();
    StartPage();
    if (FOnNewPage)
        FOnNewPage();
}

void TPrintJob::NewPage()
{
    BreakPage();
}

void TPrintJob::EnsureLineStart()
{
    if (!FPrinting)
        BeginPrinting();
    if (FCur.x() != FMarginsPxl.Left)
        NewLine();
}

void TPrintJob::GetAvailableSize(int &AWidth, int &AHeight) const
{
    // StartGraphics keeps back the same 3 pixels, so a region of this size fits at this position.
    // The results can be negative when the cursor is past a limit.
    AWidth = FFinish.x() - FCur.x() - 3;
    AHeight = FFinish.y() - FCur.y() - 3;
}

bool TPrintJob::AtPageTop() const
{
    return FPrinting && FCur == FPageTop;
}

// ---------------------------------------------------------------------------------------------
// Text

void TPrintJob::Write(const QString &Str)
{
    if (!FPrinting)
        BeginPrinting();
    UpdateCharMetrics();
    // A line that starts where it no longer fits above the footer (after a table or a picture
    // that moved the cursor down without a line feed) goes to the next page instead of over the
    // footer.
    if (FCur.x() == FMarginsPxl.Left && FCur.y() > FFinish.y() - FCharHeight)
        BreakPage();
    WriteControlText(Str, static_cast<int>(Str.size()));
}

void TPrintJob::WriteLn(const QString &Str)
{
    Write(Str);
    NewLine();
}

void TPrintJob::WriteControlText(const QString &S, int N)
{
    const QString text = S.left(N);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsControl(c))
            continue;
        // Draws the run collected before the control character, since that character may move the
        // cursor or change the page. For "ab", tab, "c" this is "ab"; "c" is drawn after the loop.
        if (i > start)
            OutputText(text.mid(start, i - start), static_cast<int>(i - start));
        start = i + 1;
        switch (c.unicode()) {
        case 9: {
            const int tab = 8 * Metrics().averageCharWidth();
            if (tab > 0) {
                // Tab stops are multiples of tab counted from the page's left edge, not from the
                // margin. With tab 80, x = 100 gives 181 / 80 = 2 and moves to 160; x = 79 also
                // moves to 160, as a stop one pixel away is passed over.
                FCur.setX(((FCur.x() + tab + 1) / tab) * tab);
                if (FCur.x() > FFinish.x())
                    LineFeed();
            }
            break;
        }
        case 10:
            LineFeed();
            break;
        case 12:
            BreakPage();
            break;
        default: // carriage return: dropped
            break;
        }
    }
    if (start < text.size())
        OutputText(text.mid(start), static_cast<int>(text.size() - start));
}

// Wraps at whichever character no longer fits, without looking for word boundaries. A pass either
// draws at least one character or moves to a fresh line first, so the loop ends even when the area
// is narrower than a character.
void TPrintJob::OutputText(const QString &S, int N)
{
    QString rest = S.left(N);
    while (!rest.isEmpty()) {
        // Fetched on each pass because LineFeed may break the page, and the FOnNewPage callback
        // may change the font.
        const QFontMetrics fm = Metrics();
        int count = FitCount(fm, rest, FFinish.x() - FCur.x());
        if (count == 0 && FCur.x() > FMarginsPxl.Left) {
            // Not even one character fits after what is on this line: try a fresh line.
            LineFeed();
            continue;
        }
        // Set again on each pass: after a page break in a recorded job the canvas is a new painter
        // that does not have the font yet.
        ApplyFont();
        if (count == 0) {
            // A character wider than the whole text area: alone on its line, clipped to it.
            count = rest.size() > 1 && rest[0].isHighSurrogate() ? 2 : 1;
            // The save and restore limit the clip to this one character; an existing clip, such as
            // that of a graphics region, is narrowed and not replaced.
            FCanvas->save();
            FCanvas->setClipRect(QRect(FCur.x(), FCur.y(), FFinish.x() - FCur.x(), FCharHeight),
                                 FCanvas->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            FCanvas->drawText(QPoint(FCur.x(), FCur.y() + FCharAscent), rest.left(count));
            FCanvas->restore();
            rest.remove(0, count);
            if (rest.isEmpty())
                FCur.setX(FFinish.x()); // the line is full: whatever follows starts a new one
            else
                LineFeed();
            continue;
        }
        const QString piece = rest.left(count);
        FCanvas->drawText(QPoint(FCur.x(), FCur.y() + FCharAscent), piece);
        rest.remove(0, count);
        if (rest.isEmpty())
            FCur.rx() += fm.horizontalAdvance(piece);
        else
            LineFeed();
    }
}

void TPrintJob::OutputRightText(const QString &S, int N)
{
    const QString text = S.left(N);
    // Neither wraps nor moves the cursor; the caller has to make sure that the text fits.
    const int x = FFinish.x() - Metrics().horizontalAdvance(text);
    ApplyFont();
    FCanvas->drawText(QPoint(x, FCur.y() + FCharAscent), text);
}

void TPrintJob::LineFeed()
{
    if (!FPrinting)
        BeginPrinting();
    FCur = QPoint(FMarginsPxl.Left, FCur.y() + FCharHeight);
    // Breaks as soon as the next line would not fit, even if no text follows. With FFinish.y 6000
    // and a line height of 100, a line at 5900 stays and one at 5901 goes to the next page.
    if (FCur.y() > FFinish.y() - FCharHeight)
        BreakPage();
}

// ---------------------------------------------------------------------------------------------
// Page geometry for clients

int TPrintJob::LineWidth()
{
    const int average = Metrics().averageCharWidth();
    if (average <= 0)
        return 0;
    // Whole characters of average width between the side margins, so it is exact only for a
    // fixed-pitch font.
    return (FPageWidthPx - FMarginsPxl.Right - FMarginsPxl.Left) / average;
}

QString TPrintJob::BuildPrintLine(const QList<int> &IntList, const QStringList &StrList)
{
    if (IntList.size() != StrList.size())
        return QString();
    QList<int> widths = IntList;
    // A last width of 0 takes what is left of the line: widths 10, 20, 0 with a LineWidth of 80
    // give the last column 50. Elsewhere a width of 0 drops its column, and a negative one counts
    // as 0.
    if (!widths.isEmpty() && widths.back() == 0) {
        int others = 0;
        for (qsizetype i = 0; i + 1 < widths.size(); ++i)
            others += widths[i];
        widths.back() = LineWidth() - others;
    }
    QString line;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const int width = std::max(widths[i], 0);
        line += StrList[i].left(width).leftJustified(width, QLatin1Char(' '));
    }
    return line;
}

// ---------------------------------------------------------------------------------------------
// Graphics regions

QPainter *TPrintJob::StartGraphics(double Width, double Height, TPrintAlignment PrintAlignment,
                                   int &pixelwidth, int &pixelheight)
{
    if (!FPrinting)
        BeginPrinting();
    if (FCur.x() != FMarginsPxl.Left)
        NewLine();

    const int freeWidth = FFinish.x() - FCur.x() - 3;
    // Sizes are in centimetres, and one of about zero means all the free space. 5 cm on a page
    // 4960 pixels and 210 mm wide is 50 * 4960 / 210 = 1180.95, so 1181 pixels; a width beyond the
    // free space is cut to it.
    pixelwidth = Width < 0.00001
                     ? freeWidth
                     : RoundHalfEven(Width * 10.0 * FDevice.Width / std::max(FDevice.WidthMM, 1));
    pixelwidth = std::min(pixelwidth, freeWidth);

    const int freeHeight = FFinish.y() - FCur.y() - 3;
    pixelheight =
        Height < 0.00001
            ? freeHeight
            : RoundHalfEven(Height * 10.0 * FDevice.Height / std::max(FDevice.HeightMM, 1));
    if (pixelheight > freeHeight)
        NewPage();

    // Saved only after a possible page break: in a recorded job the new page has another painter,
    // and the state must be restored on the one that saved it. The cursor is read afterwards for
    // the same reason.
    FCanvas->save();
    ++FSavedDC;
    int x = FCur.x();
    if (PrintAlignment == paRight)
        x = FFinish.x() - pixelwidth;
    else if (PrintAlignment == paCenter)
        x = FCur.x() + (FFinish.x() - FCur.x() - pixelwidth) / 2;
    FCanvas->translate(x, FCur.y());
    // One pixel more each way, so that a border drawn at x = pixelwidth or y = pixelheight is
    // still visible.
    FCanvas->setClipRect(QRect(0, 0, pixelwidth + 1, pixelheight + 1),
                         FCanvas->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // The cursor moves below the region at once. It may end up too low for another line, which
    // Write checks before it prints.
    FCur.ry() += pixelheight;
    return FCanvas.get();
}

void TPrintJob::EndGraphics()
{
    // FSavedDC counts the regions still open; a call without a matching StartGraphics does nothing
    // and leaves the painter's state stack alone.
    if (FSavedDC > 0) {
        --FSavedDC;
        FCanvas->restore();
    }
}

// ---------------------------------------------------------------------------------------------
// TMetaFileJob

TMetaFileJob::TMetaFileJob(QPagedPaintDevice &Reference) : TPrintJob(Reference, TMetafileTag{})
{
    Initialize();
}

TMetaFileJob::~TMetaFileJob()
{
    // The canvas has to go here and not in the base destructor: wm is destroyed before the base
    // class part, and the painter would be left drawing on a picture that is gone.
    if (FPrinting && Canvas())
        PrintFooter();
    FPrinting = false;
    SetCanvas(nullptr);
}

void TMetaFileJob::Initialize()
{
    FCur = QPoint(0, 0);
    if (FPageWidthPx == 0 && FPageHeightPx == 0) {
        FPageWidthPx = DeviceMetrics().Width;
        FPageHeightPx = DeviceMetrics().Height;
    }
    FFinish = QPoint(FPageWidthPx, FPageHeightPx);
    NewMetafilePage();
    StartDocument();
    FCreated = QDateTime::currentDateTime();
    SetMargins(DefaultMargins);
}

void TMetaFileJob::NewMetafilePage()
{
    // Replaces wm, so a finished page must have been moved to WmList before; otherwise its picture
    // is destroyed while the old painter still draws on it.
    wm = std::make_unique<TPagePicture>(DeviceMetrics(), QSize(FPageWidthPx, FPageHeightPx));
    auto painter = std::make_unique<QPainter>(wm.get());
    SetCanvas(std::move(painter));
    // Resets the job's own font as well, which is why BreakPage saves the family and size around
    // this call.
    Font().setFamily(QStringLiteral("Courier New"));
    Font().setPointSize(11);
}

void TMetaFileJob::EnsureCanvas()
{
    // FinishJob drops the canvas, so output that begins after it gets a new picture here.
    if (!Canvas())
        NewMetafilePage();
}

void TMetaFileJob::BreakPage()
{
    if (FDirectPrinting)
        return;
    if (!FPrinting) {
        BeginPrinting();
        return;
    }
    PrintFooter();
    FCur = QPoint(FMarginsPxl.Left, FMarginsPxl.Top);
    // Bold, italic and the other attributes need no saving, since NewMetafilePage changes just the
    // family and size. A QFont holds its size in points or in pixels and reports -1 for the other,
    // hence the two cases below.
    const QStringList families = Font().families();
    const double pointSize = Font().pointSizeF();
    const int pixelSize = Font().pixelSize();
    // Moving the pointer leaves the picture at its address, so the old painter stays valid until
    // SetCanvas ends it in NewMetafilePage.
    WmList.push_back(std::move(wm));
    NewMetafilePage();
    Font().setFamilies(families);
    if (pointSize > 0)
        Font().setPointSizeF(pointSize);
    else if (pixelSize > 0)
        Font().setPixelSize(pixelSize);
    StartPage();
    if (FOnNewPage)
        FOnNewPage();
}

const TPagePicture *TMetaFileJob::GetMetaFile(int AIndex) const
{
    // The page still being recorded is not in the list yet; it gets there through BreakPage or
    // FinishJob. The job keeps ownership of the returned picture.
    if (AIndex < 0 || AIndex >= Count())
        return nullptr;
    return WmList[static_cast<std::size_t>(AIndex)].get();
}

void TMetaFileJob::FinishJob()
{
    // Makes a second call harmless, and leaves a job that printed nothing without pages.
    if (!FPrinting)
        return;
    PrintFooter();
    FPrinting = false;
    // Ends the painter before the page is stored, so that the recording is complete when it is
    // replayed.
    SetCanvas(nullptr);
    WmList.push_back(std::move(wm));
}
