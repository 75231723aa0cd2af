/*
 * Shows recorded pages one at a time in a modal dialog and tells the caller whether the user asked
 * to print. The caller sets the page size and adds borrowed pages, then Execute selects the first
 * page and runs the dialog. Tool bar actions and keys both end in SetActivePage, which only
 * repaints the box, or SetZoomMode, which goes through UpdateLayout as page and window size
 * changes do. UpdateLayout takes its geometry from PreviewLayout and moves the widgets. Painting
 * runs from TPageBox back into the form, so the box holds no page state. Execute calls the print
 * callback after the dialog has closed.
 */
#include "printpreviewform.h"

#include "printdevice.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Pure arithmetic on its arguments, without touching a widget. Both print sizes must be above zero
// because they form the ratio; UpdateLayout checks this before calling. For a 2000 x 3000 page in
// a 600 x 500 area with 16 pixel scroll bars, the ratio is 1.5.
TPreviewLayout PreviewLayout(eZooms Zoom, QSize Area, int PrintWidth, int PrintHeight,
                             int ScrollbarWidth, int ScrollbarHeight)
{
    const double ratio = double(PrintHeight) / PrintWidth;
    const int w = Area.width();
    const int h = Area.height();
    TPreviewLayout layout{};
    switch (Zoom) {
    case ZoomPage:
        // The height is fixed first and the width follows from it. In the 600 x 500 example the
        // box is 460 high and 460 / 1.5 = 306 wide after truncation.
        layout.Box.setHeight(h - 40);
        layout.Box.setWidth(static_cast<int>(std::trunc(layout.Box.height() / ratio)));
        break;
    case ZoomWidth:
        // The width leads here: 600 - 40 = 560, so the height is 840. This mode can overflow only
        // downwards, since its width is exactly the limit tested below.
        layout.Box.setWidth(w - 40);
        layout.Box.setHeight(static_cast<int>(std::trunc(layout.Box.width() * ratio)));
        break;
    case ZoomTwiceWidth:
        layout.Box.setWidth(2 * w - 40);
        layout.Box.setHeight(static_cast<int>(std::trunc(layout.Box.width() * ratio)));
        break;
    }
    // Exactly w - 40 still counts as fitting, which keeps ZoomWidth free of horizontal scrolling.
    // ZoomTwiceWidth gives 1160 in the example and scrolls with a range of 1160 + 16 + 20 = 1196:
    // 20 pixels before the box and a scroll bar's width after it.
    if (layout.Box.width() > w - 40) {
        layout.RangeX = layout.Box.width() + ScrollbarWidth + 20;
        layout.BoxPos.setX(20);
    } else {
        layout.RangeX = 1;
        // The scroll bar's width is taken off before centring, whether or not a bar shows. The 306
        // wide box stands at (600 - 306 - 16) / 2 = 139.
        layout.BoxPos.setX((w - layout.Box.width() - ScrollbarWidth) / 2);
    }
    // Same rule for the height. ZoomPage is exactly at the limit and does not scroll; the 840 high
    // box of ZoomWidth gets a range of 840 + 16 + 20 = 876.
    if (layout.Box.height() > h - 40) {
        layout.RangeY = layout.Box.height() + ScrollbarHeight + 20;
        layout.BoxPos.setY(20);
    } else {
        layout.RangeY = 1;
        layout.BoxPos.setY((h - layout.Box.height() - ScrollbarHeight) / 2);
    }
    return layout;
}

// ---------------------------------------------------------------------------------------------

/// The white page box; the form paints it.
class TPageBox : public QWidget
{
public:
    // The box is a child of the form's scrolled content, so it is destroyed with the form and the
    // plain pointer stays valid for its whole life.
    TPageBox(TPrintPreviewForm *Form, QWidget *Parent) : QWidget(Parent), FForm(Form)
    {
        // The class has no Q_OBJECT of its own, so the form's translation context is named
        // explicitly.
        setAccessibleName(QCoreApplication::translate("TPrintPreviewForm", "页面"));
        // PaintPageBox fills the whole box with white, so a background fill before it would be
        // wasted.
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        FForm->PaintPageBox(painter, size());
    }

private:
    TPrintPreviewForm *FForm;
};

namespace {

enum TIconKind
{
    icPrint,
    icFirst,
    icPrevious,
    icNext,
    icLast,
    icPage,
    icWidth,
    icDetail
};

// Small drawn tool bar pictures, used when the desktop theme has none.
QIcon DrawnIcon(TIconKind Kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    // Draws a filled arrow head 5 pixels wide and 10 high, centred on y = 8, with x as its left
    // edge whichever way it points. With x = 5 it spans 5 to 10.
    const auto triangle = [&](bool left, int x) {
        QPainterPath path;
        if (left) {
            path.moveTo(x + 5, 3);
            path.lineTo(x, 8);
            path.lineTo(x + 5, 13);
        } else {
            path.moveTo(x, 3);
            path.lineTo(x + 5, 8);
            path.lineTo(x, 13);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (Kind) {
    case icPrint:
        // The shapes overlap, so their order matters: the grey body covers rows 6 to 12, and the
        // lower sheet, starting at row 10, must be drawn after it to stay visible.
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(Qt::gray);
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        break;
    case icFirst:
        p.drawRect(3, 3, 1, 10);
        triangle(true, 6);
        break;
    case icPrevious:
        triangle(true, 5);
        break;
    case icNext:
        triangle(false, 6);
        break;
    case icLast:
        triangle(false, 5);
        p.drawRect(12, 3, 1, 10);
        break;
    case icPage:
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 13);
        break;
    case icWidth:
        p.setBrush(Qt::white);
        p.drawRect(1, 3, 14, 10);
        p.drawLine(3, 8, 13, 8);
        break;
    case icDetail:
        p.setBrush(Qt::white);
        p.drawEllipse(2, 2, 8, 8);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(9, 9, 14, 14);
        break;
    }
    return QIcon(pixmap);
}

// The fallback is an ordinary argument, so it is drawn on each call, even when the theme supplies
// the picture.
QIcon ToolIcon(const char *ThemeName, TIconKind Kind)
{
    return QIcon::fromTheme(QString::fromLatin1(ThemeName), DrawnIcon(Kind));
}

} // namespace

TPrintPreviewForm::TPrintPreviewForm(QWidget *AOwner)
    : TStorePosForm(AOwner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("预览打印"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setMinimumSize(400, 300);
    resize(683, 479);

    // Each action has the form as parent, which owns it and deletes it.
    const auto action = [this](const QString &caption, const QString &hint, const QIcon &icon) {
        auto *a = new QAction(icon, caption, this);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    aliPrint = action(tr("&打印"), tr("打印"), ToolIcon("document-print", icPrint));
    aliPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    aliCancel = action(tr("取消"), tr("取消"), QIcon());
    aliCancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    aliFirstPage = action(tr("第一页"), tr("第一页"), ToolIcon("go-first", icFirst));
    aliPreviousPage = action(tr("上一页"), tr("上一页"), ToolIcon("go-previous", icPrevious));
    aliNextPage = action(tr("下一页"), tr("下一页"), ToolIcon("go-next", icNext));
    aliLastPage = action(tr("最后一页"), tr("最后一页"), ToolIcon("go-last", icLast));
    // The zoom buttons show only their pictures; screen readers name them by what they show.
    aliZoomNormal = action(tr("显示全页"), tr("显示全页"), ToolIcon("zoom-fit-best", icPage));
    aliZoomAndHalf =
        action(tr("显示每页的宽度"), tr("显示每页的宽度"), ToolIcon("zoom-fit-width", icWidth));
    aliZoomTwice = action(tr("细节显示"), tr("细节显示"), ToolIcon("zoom-in", icDetail));
    // The group is exclusive by default, so clicking the zoom that is already checked leaves it
    // checked.
    FZoomGroup = new QActionGroup(this);
    for (QAction *a : {aliZoomNormal, aliZoomAndHalf, aliZoomTwice}) {
        a->setCheckable(true);
        FZoomGroup->addAction(a);
    }
    // An action's shortcut works only once the action belongs to a widget. The others get this
    // from the tool bar; this one is not placed there, because a push button takes its place.
    addAction(aliCancel);

    connect(aliPrint, &QAction::triggered, this, &TPrintPreviewForm::ChoosePrint);
    connect(aliCancel, &QAction::triggered, this, &QDialog::reject);
    connect(aliFirstPage, &QAction::triggered, this, [this] { SetActivePage(0); });
    connect(aliPreviousPage, &QAction::triggered, this, [this] { SetActivePage(FActivePage - 1); });
    connect(aliNextPage, &QAction::triggered, this, [this] { SetActivePage(FActivePage + 1); });
    connect(aliLastPage, &QAction::triggered, this, [this] { SetActivePage(PageCount() - 1); });
    connect(aliZoomNormal, &QAction::triggered, this, [this] { SetZoomMode(ZoomPage); });
    connect(aliZoomAndHalf, &QAction::triggered, this, [this] { SetZoomMode(ZoomWidth); });
    connect(aliZoomTwice, &QAction::triggered, this, [this] { SetZoomMode(ZoomTwiceWidth); });

    FToolBar = new QToolBar(this);
    FToolBar->setAccessibleName(tr("工具栏"));
    FToolBar->setFixedHeight(28);
    FToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FToolBar->addAction(aliPrint);
    sbCancel = new QPushButton(tr("取消"), FToolBar);
    sbCancel->setAccessibleName(tr("取消"));
    sbCancel->setFixedSize(75, 22);
    connect(sbCancel, &QPushButton::clicked, this, &QDialog::reject);
    FToolBar->addWidget(sbCancel);
    FToolBar->addSeparator();
    FToolBar->addAction(aliFirstPage);
    FToolBar->addAction(aliPreviousPage);
    FToolBar->addAction(aliNextPage);
    FToolBar->addAction(aliLastPage);
    FToolBar->addSeparator();
    FToolBar->addAction(aliZoomNormal);
    FToolBar->addAction(aliZoomAndHalf);
    FToolBar->addAction(aliZoomTwice);

    FScrollBox = new QScrollArea(this);
    FScrollBox->setAccessibleName(tr("预览"));
    // UpdateLayout sizes the content itself; a resizable widget would be stretched by the scroll
    // area instead.
    FScrollBox->setWidgetResizable(false);
    // Content smaller than the viewport stays at the top left, so the box's position comes from
    // BoxPos alone and is not shifted a second time.
    FScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Created without a parent because setWidget hands it to the scroll area, which then owns it.
    FContent = new QWidget;
    Image = new TPageBox(this, FContent);
    FScrollBox->setWidget(FContent);
    // Both need the filter: keys arrive at the scroll area, which has the focus, and wheel events
    // at its viewport.
    FScrollBox->installEventFilter(this);
    FScrollBox->viewport()->installEventFilter(this);
    // Focus given to the window goes to the scroll area, where eventFilter sees the keys first.
    setFocusProxy(FScrollBox);

    FStatusBar = new QStatusBar(this);
    FPagePanel = new QLabel(tr("第1页共 N页"), FStatusBar);
    FPagePanel->setAccessibleName(tr("页"));
    // Wide enough for the page text of a long report in the shown language.
    const QFontMetrics panelMetrics(FPagePanel->font());
    FPagePanel->setFixedWidth(std::max(
        100, panelMetrics.horizontalAdvance(tr("第 %1 页，共 %2 页").arg(888).arg(888)) + 12));
    FPagePanel->setAlignment(Qt::AlignCenter);
    FEmptyPanel = new QLabel(FStatusBar);
    FEmptyPanel->setFixedWidth(50);
    FStatusBar->addWidget(FPagePanel);
    FStatusBar->addWidget(FEmptyPanel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FToolBar);
    layout->addWidget(FScrollBox, 1);
    layout->addWidget(FStatusBar);

    {
        // Temporary bars give the sizes of the current style. They are measured once here, before
        // any layout uses them.
        const QScrollBar horizontal(Qt::Horizontal);
        const QScrollBar vertical(Qt::Vertical);
        FScrollbarHeight = static_cast<short>(horizontal.sizeHint().height());
        FScrollbarWidth = static_cast<short>(vertical.sizeHint().width());
    }
    UpdateZoomActions();
    // No page is active yet; the first SetActivePage sets these by position.
    for (QAction *a : {aliFirstPage, aliPreviousPage, aliNextPage, aliLastPage})
        a->setEnabled(false);
}

TPrintPreviewForm::~TPrintPreviewForm() = default;

void TPrintPreviewForm::SetWidth(int AValue)
{
    FPrintWidth = AValue;
    UpdateLayout();
}

void TPrintPreviewForm::SetHeight(int AValue)
{
    FPrintHeight = AValue;
    UpdateLayout();
}

void TPrintPreviewForm::SetBtPrint(bool ABool)
{
    aliPrint->setEnabled(ABool);
}

// Only the list grows here. The page text and navigation buttons take the new count when
// SetActivePage next changes the page, so pages belong in before Execute. The pointers must stay
// valid as long as the window can paint.
void TPrintPreviewForm::AddPage(const TPagePicture *AValue)
{
    FMetaFiles.append(AValue);
}

bool TPrintPreviewForm::Execute()
{
    if (FMetaFiles.isEmpty())
        return false;
    // FActivePage starts at -1, so on the first run this counts as a change and fills in the page
    // text and buttons.
    SetActivePage(0);
    // Enter accepts the dialog even while printing is disabled, so acceptance alone does not mean
    // print.
    const bool print = exec() == QDialog::Accepted && aliPrint->isEnabled();
    if (print && FOnPrint)
        FOnPrint();
    return print;
}

void TPrintPreviewForm::ChoosePrint()
{
    accept();
}

void TPrintPreviewForm::SetActivePage(int n)
{
    // Callers may pass one step past either end. On page 4 of 0 to 4, next asks for 5, is clamped
    // to 4 and returns below without a repaint. The outer max makes an empty list give 0 rather
    // than -1.
    n = std::max(0, std::min(n, PageCount() - 1));
    if (n == FActivePage)
        return;
    FActivePage = n;
    FPagePanel->setText(tr("第 %1 页，共 %2 页").arg(n + 1).arg(PageCount()));
    aliFirstPage->setEnabled(n > 0);
    aliPreviousPage->setEnabled(n > 0);
    aliNextPage->setEnabled(n < PageCount() - 1);
    aliLastPage->setEnabled(n < PageCount() - 1);
    Image->update();
}

QString TPrintPreviewForm::PageText() const
{
    return FPagePanel->text();
}

void TPrintPreviewForm::SetZoomMode(eZooms Value)
{
    if (Value != FZoomMode) {
        FZoomMode = Value;
        UpdateLayout();
    }
    // Runs even when the mode is unchanged, so the buttons match FZoomMode after any click or key.
    UpdateZoomActions();
}

void TPrintPreviewForm::UpdateZoomActions()
{
    // setChecked does not emit triggered, the signal the zoom actions are connected to, so this
    // cannot lead back into SetZoomMode.
    aliZoomNormal->setChecked(FZoomMode == ZoomPage);
    aliZoomAndHalf->setChecked(FZoomMode == ZoomWidth);
    aliZoomTwice->setChecked(FZoomMode == ZoomTwiceWidth);
}

QPoint TPrintPreviewForm::ScrollPosition() const
{
    return QPoint(FScrollBox->horizontalScrollBar()->value(),
                  FScrollBox->verticalScrollBar()->value());
}

void TPrintPreviewForm::UpdateLayout()
{
    // Width and height arrive in separate calls. Until both are set there is no proportion, and
    // PreviewLayout would divide by zero.
    if (FPrintWidth <= 0 || FPrintHeight <= 0)
        return;
    FLayout = PreviewLayout(FZoomMode, FScrollBox->size(), FPrintWidth, FPrintHeight,
                            FScrollbarWidth, FScrollbarHeight);
    FScrollBox->horizontalScrollBar()->setValue(0);
    FScrollBox->verticalScrollBar()->setValue(0);
    // An area under 40 pixels gives a negative size, for example 30 - 40 = -10, so the widget gets
    // at least 1 pixel. FLayout keeps the unclamped numbers.
    const QSize box(std::max(FLayout.Box.width(), 1), std::max(FLayout.Box.height(), 1));
    Image->setGeometry(QRect(FLayout.BoxPos, box));
    // A range of 1 means no scrolling: the content then just holds the centred box.
    FContent->resize(FLayout.RangeX > 1 ? FLayout.RangeX : FLayout.BoxPos.x() + box.width(),
                     FLayout.RangeY > 1 ? FLayout.RangeY : FLayout.BoxPos.y() + box.height());
    // Every new layout, including one from a window resize, ends at the top left corner.
    FScrollBox->horizontalScrollBar()->setValue(0);
    FScrollBox->verticalScrollBar()->setValue(0);
    Image->update();
}

void TPrintPreviewForm::PaintPageBox(QPainter &Painter, QSize Size)
{
    const int w = Size.width();
    const int h = Size.height();
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.setPen(QPen(Qt::black, 0));
    // The last pixels are w - 1 and h - 1; a line at w or h would fall outside the widget.
    const QPoint outline[] = {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}};
    Painter.drawPolyline(outline, 5);
    // A second line just inside the right and bottom edges makes those two sides 2 pixels thick,
    // which reads as a shadow. In a 306 wide box the lines are at x = 305 and 304.
    const QPoint shadow[] = {{w - 2, 0}, {w - 2, h - 2}, {0, h - 2}};
    Painter.drawPolyline(shadow, 3);
    // Switched on only after the border, so that its one pixel lines stay sharp while the scaled
    // page is smoothed.
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Without a valid active page the pointer is null and the sheet stays blank.
    const TPagePicture *page =
        FActivePage >= 0 && FActivePage < PageCount() ? FMetaFiles[FActivePage] : nullptr;
    DrawPage(Painter, QRect(0, 0, w, h), page);
}

void TPrintPreviewForm::DrawPage(QPainter &Canvas, const QRect &Rect, const TPagePicture *Page)
{
    // The leading :: is needed: inside the class the plain name finds this member and hides the
    // global function.
    if (Page)
        ::DrawPage(Canvas, *Page, QRectF(Rect));
}

void TPrintPreviewForm::resizeEvent(QResizeEvent *event)
{
    TStorePosForm::resizeEvent(event);
    UpdateLayout();
}

void TPrintPreviewForm::showEvent(QShowEvent *event)
{
    TStorePosForm::showEvent(event);
    // The scroll area may not have had its final size when the page size was set, so the layout is
    // computed again on showing.
    UpdateLayout();
}

void TPrintPreviewForm::ScrollBy(int dx, int dy)
{
    QScrollBar *h = FScrollBox->horizontalScrollBar();
    QScrollBar *v = FScrollBox->verticalScrollBar();
    // QScrollBar clamps the value to its range, so steps past either end need no check here.
    h->setValue(h->value() + dx);
    v->setValue(v->value() + dy);
}

// Returns true for every key it knows, even when nothing changes, such as PageUp on the first
// page, so the key is not passed on to the scroll area or the base class.
bool TPrintPreviewForm::HandleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        SetActivePage(FActivePage - 1);
        return true;
    case Qt::Key_PageDown:
        SetActivePage(FActivePage + 1);
        return true;
    case Qt::Key_End:
        SetActivePage(PageCount() - 1);
        return true;
    case Qt::Key_Home:
        SetActivePage(0);
        return true;
    case Qt::Key_Left:
        // Arrow keys move by half the window's size, not the page's: 341 pixels in a window 683
        // wide.
        ScrollBy(-(width() / 2), 0);
        return true;
    case Qt::Key_Right:
        ScrollBy(width() / 2, 0);
        return true;
    case Qt::Key_Up:
        ScrollBy(0, -(height() / 2));
        return true;
    case Qt::Key_Down:
        ScrollBy(0, height() / 2);
        return true;
    // Plus and minus zoom from the numeric pad and from the main keys (= is + without shift).
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // Zooming goes one mode at a time and stops at the ends without wrapping round.
        if (FZoomMode == ZoomPage)
            SetZoomMode(ZoomWidth);
        else if (FZoomMode == ZoomWidth)
            SetZoomMode(ZoomTwiceWidth);
        return true;
    case Qt::Key_Minus:
        if (FZoomMode == ZoomTwiceWidth)
            SetZoomMode(ZoomWidth);
        else if (FZoomMode == ZoomWidth)
            SetZoomMode(ZoomPage);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter closes with OK; Execute reports print only while printing is enabled.
        accept();
        return true;
    default:
        return false;
    }
}

void TPrintPreviewForm::keyPressEvent(QKeyEvent *event)
{
    // Ctrl and Alt combinations are left to the base class. Shift and the keypad modifier are not
    // excluded, so the numeric pad works.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || !HandleKey(event))
        TStorePosForm::keyPressEvent(event);
}

bool TPrintPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FScrollBox || watched == FScrollBox->viewport()) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The filter runs before the scroll area, which would otherwise use the arrow and page
            // keys for its own scrolling.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && HandleKey(key))
                return true;
        } else if (event->type() == QEvent::Wheel) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            // The angle is used directly as pixels: a usual notch of 120 towards the user arrives
            // as -120 and moves the view 120 pixels down.
            ScrollBy(0, -wheel->angleDelta().y());
            // Consumed even when the bar did not move, so the scroll area does not scroll a second
            // time.
            return true;
        }
    }
    return TStorePosForm::eventFilter(watched, event);
}
