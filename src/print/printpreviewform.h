#pragma once

#include "autoposform.h"

#include <QList>
#include <QPoint>
#include <QSize>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolBar;
class TPagePicture;

/// Zoom modes of the preview: the whole page, the page width, twice the page width.
enum eZooms
{
    ZoomPage,
    ZoomWidth,
    ZoomTwiceWidth
};

/// Where the page box stands in the scrolling area for one zoom mode and window size.
struct TPreviewLayout
{
    QSize Box;     ///< size of the page box
    QPoint BoxPos; ///< its top left corner in the scrolled content
    int RangeX;    ///< horizontal scroll range; 1 when there is nothing to scroll
    int RangeY;
    bool operator==(const TPreviewLayout &) const = default;
};

/// The page box arithmetic: the box fills the height (ZoomPage), the width (ZoomWidth) or twice
/// the width (ZoomTwiceWidth) of the area less 40 pixels, in the page's proportions; it stands
/// centred when it fits and 20 pixels in from the edge when it scrolls.
TPreviewLayout PreviewLayout(eZooms Zoom, QSize Area, int PrintWidth, int PrintHeight,
                             int ScrollbarWidth, int ScrollbarHeight);

/// The print preview: the pages of a recorded job one at a time, scaled into a white page box
/// in a scrolling area, with page navigation, three zoom modes and a print command. Modal; its
/// size, position and maximized state persist between runs.
class TPrintPreviewForm : public TStorePosForm
{
    Q_OBJECT
public:
    explicit TPrintPreviewForm(QWidget *AOwner = nullptr);
    ~TPrintPreviewForm() override;

    /// The page box size in job pixels (only the proportion counts).
    void SetWidth(int AValue);
    void SetHeight(int AValue);
    /// Enables or disables the print command (button, Ctrl+P and the answer of Enter).
    void SetBtPrint(bool ABool);
    /// Appends a page; the window does not own it.
    void AddPage(const TPagePicture *AValue);
    /// Called after the window has closed when the user chose print.
    void SetOnPrint(std::function<void()> Value) { FOnPrint = std::move(Value); }
    /// Shows the first page and runs the window modally. True exactly when the user chose print
    /// while printing is enabled; then OnPrint has been called. Without pages nothing is shown and
    /// the result is false.
    bool Execute();

    /// Shows page n, clamped to the pages; nothing happens when it is already shown.
    void SetActivePage(int n);
    int ActivePage() const { return FActivePage; }
    int PageCount() const { return static_cast<int>(FMetaFiles.size()); }
    void SetZoomMode(eZooms Value);
    eZooms ZoomMode() const { return FZoomMode; }
    /// The layout last applied, and the scroll positions.
    const TPreviewLayout &Layout() const { return FLayout; }
    QPoint ScrollPosition() const;
    /// Text of the page panel of the status bar.
    QString PageText() const;

    QAction *aliFirstPage = nullptr;
    QAction *aliPreviousPage = nullptr;
    QAction *aliNextPage = nullptr;
    QAction *aliLastPage = nullptr;
    QAction *aliPrint = nullptr;
    QAction *aliCancel = nullptr;
    QAction *aliZoomNormal = nullptr;
    QAction *aliZoomAndHalf = nullptr;
    QAction *aliZoomTwice = nullptr;

protected:
    /// Draws Page stretched into Rect; nothing for no page.
    virtual void DrawPage(QPainter &Canvas, const QRect &Rect, const TPagePicture *Page);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TPageBox;
    void UpdateLayout();
    void PaintPageBox(QPainter &Painter, QSize Size);
    bool HandleKey(QKeyEvent *event);
    void ScrollBy(int dx, int dy);
    void ChoosePrint();
    void UpdateZoomActions();

    int FPrintHeight = 0;
    int FPrintWidth = 0;
    int FActivePage = -1;
    eZooms FZoomMode = ZoomPage;
    short FScrollbarHeight = 0;
    short FScrollbarWidth = 0;
    QList<const TPagePicture *> FMetaFiles;

    QToolBar *FToolBar = nullptr;
    QPushButton *sbCancel = nullptr;
    QScrollArea *FScrollBox = nullptr;
    QWidget *FContent = nullptr;
    QWidget *Image = nullptr;
    QStatusBar *FStatusBar = nullptr;
    QLabel *FPagePanel = nullptr;
    QLabel *FEmptyPanel = nullptr;
    QActionGroup *FZoomGroup = nullptr;
    TPreviewLayout FLayout{};
    std::function<void()> FOnPrint;
};
