/*
 * Computes where windows go and keeps their placement in settings sections. The Placement
 * functions are plain rectangle arithmetic; the helpers after them translate between a widget's
 * client area and its frame. Default placement and the reachability check work on frame
 * rectangles, while storing and restoring use the client rectangle, so a stored placement comes
 * back without growing by the frame. Restoring reports failure when values are missing, which lets
 * a caller such as TStorePosForm fall back to the default placement.
 */
#include "placement.h"

#include "autoposform.h"
#include "registrysection.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace Placement {

// Shrinks first, then pulls the form back from the far edges, then clamps it to the near ones. At
// x 1800 and 400 wide in an area ending at 1920, it overhangs by 280 and moves to 1520. Because it
// was shrunk, the last clamp cannot push it out on the other side.
QRect FitIntoWorkArea(const QRect &Form, const QRect &WorkArea)
{
    QRect r = Form;
    r.setHeight(std::min(r.height(), WorkArea.height()));
    r.setWidth(std::min(r.width(), WorkArea.width()));
    const int areaBottom = WorkArea.y() + WorkArea.height();
    const int areaRight = WorkArea.x() + WorkArea.width();
    if (r.y() + r.height() > areaBottom)
        r.moveTop(r.y() - (r.y() + r.height() - areaBottom));
    if (r.x() + r.width() > areaRight)
        r.moveLeft(r.x() - (r.x() + r.width() - areaRight));
    r.moveTop(std::max(r.y(), WorkArea.y()));
    r.moveLeft(std::max(r.x(), WorkArea.x()));
    return r;
}

QRect DefaultPlacement(const QRect &Form, const QRect &Reference, const QRect &WorkArea)
{
    QRect r = Form;
    // Integer division truncates toward zero, so a form wider than its reference still centres.
    r.moveLeft(Reference.x() + (Reference.width() - Form.width()) / 2);
    r.moveTop(Reference.y() + (Reference.height() - Form.height()) / 2);
    return FitIntoWorkArea(r, WorkArea);
}

// The size is kept, so a form larger than the screen overhangs on both sides: 1000 on 800 starts
// at -100.
QRect CentredOnScreen(const QRect &Form, const QRect &Screen)
{
    QRect r = Form;
    r.moveLeft(Screen.x() + Screen.width() / 2 - Form.width() / 2);
    r.moveTop(Screen.y() + Screen.height() / 2 - Form.height() / 2);
    return r;
}

// At least 150 pixels must remain on the desktop sideways and below, and the top edge may not lie
// above it. On a 1920 x 1080 desktop at the origin, a form 600 wide may have x from -450 to 1770
// and y from 0 to 930.
bool IsReachable(const QRect &Form, const QRect &Desktop)
{
    const int desktopRight = Desktop.x() + Desktop.width();
    const int desktopBottom = Desktop.y() + Desktop.height();
    return Form.x() + Form.width() - 150 >= Desktop.x() && Form.x() + 150 <= desktopRight &&
           Form.y() + 150 <= desktopBottom && Form.y() >= Desktop.y();
}

QRect EnsureOnDesktop(const QRect &Form, const QRect &Desktop, const QRect &PrimaryScreen)
{
    return IsReachable(Form, Desktop) ? Form : CentredOnScreen(Form, PrimaryScreen);
}

} // namespace Placement

namespace {

QPointer<QWidget> &MainFormSlot()
{
    // QPointer becomes null when the form is destroyed, so ApplicationMainForm then searches the
    // top-level windows instead of returning a dangling pointer.
    static QPointer<QWidget> form;
    return form;
}

// Frame margins are known only once the window manager has framed the window; before that the
// frame equals the client rectangle.
QMargins FrameMargins(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect FrameRect(const QWidget *w)
{
    return QRect(w->frameGeometry().topLeft(), w->size().grownBy(FrameMargins(w)));
}

void SetFrameRect(QWidget *w, const QRect &frame)
{
    // For a window, resize sets the client size but move places the frame, so only the size loses
    // the margins: a frame 816 wide with 8 on either side gives a client width of 800.
    const QMargins m = FrameMargins(w);
    w->resize(frame.size().shrunkBy(m));
    w->move(frame.topLeft());
}

QRect PrimaryScreenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void CentreOnPrimaryScreen(QWidget *w)
{
    if (QGuiApplication::primaryScreen())
        SetFrameRect(w, Placement::CentredOnScreen(FrameRect(w), PrimaryScreenRect()));
}

// The section that holds the placement: the form's own Config section when it has one and no
// suffix is given, otherwise a temporary one.
class SectionHandle
{
public:
    SectionHandle(QWidget *Form, const QString &Suffix, bool UseConfig)
    {
        if (UseConfig && Suffix.isEmpty())
            if (auto *autoPos = dynamic_cast<TAutoPosForm *>(Form)) {
                // This section belongs to the form, so the handle must not outlive it; FOwned
                // stays empty.
                FSection = &autoPos->Config();
                return;
            }
        FOwned = std::make_unique<TRegistrySection>(FormSectionName(Form, Suffix));
        FSection = FOwned.get();
    }
    TRegistrySection *operator->() const { return FSection; }

private:
    std::unique_ptr<TRegistrySection> FOwned;
    TRegistrySection *FSection = nullptr;
};

void SetMaximized(QWidget *w, bool maximized)
{
    w->setWindowState(maximized ? (w->windowState() | Qt::WindowMaximized)
                                : (w->windowState() & ~Qt::WindowMaximized));
}

} // namespace

void SetApplicationMainForm(QWidget *Form)
{
    MainFormSlot() = Form;
}

QWidget *ApplicationMainForm()
{
    if (MainFormSlot())
        return MainFormSlot();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

// The name comes from the meta object, so a class without Q_OBJECT shares its base's section.
// TReportForm with suffix "A" gives "TfrmPrintCV#A".
QString FormSectionName(const QWidget *Form, const QString &Suffix)
{
    // A form's settings are stored under its class name. Forms renamed since keep the section
    // their settings have always been stored under, so that the user's placements stay.
    static const std::pair<const char *, const char *> StoredNames[] = {
        {"TCatalogueForm", "TFCatalogueForm"},
        {"TReportForm", "TfrmPrintCV"},
        {"TPrintPreviewForm", "TFrmPrintPreview"},
        {"TAboutForm", "TfrmAboutCV"}};
    QString name = QString::fromLatin1(Form->metaObject()->className());
    for (const auto &[current, stored] : StoredNames)
        if (name == QLatin1String(current))
            name = QString::fromLatin1(stored);
    return Suffix.isEmpty() ? name : name + QLatin1Char('#') + Suffix;
}

void ApplyDefaultPlacement(QWidget *Form)
{
    if (!Form)
        return;
    const bool wasMaximized = Form->isMaximized();
    QWidget *reference = ApplicationMainForm();
    if (QWidget *owner = Form->parentWidget())
        reference = owner->window();
    // A form is not centred on itself; without another reference it keeps its rectangle.
    if (reference == Form)
        reference = nullptr;
    if (reference) {
        if (wasMaximized)
            SetMaximized(Form, false);
        QRect workArea;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            workArea = screen->availableGeometry();
        // The reference's own monitor takes precedence over the primary one.
        if (const QScreen *screen = reference->screen())
            workArea = screen->availableGeometry();
        SetFrameRect(Form,
                     Placement::DefaultPlacement(FrameRect(Form), FrameRect(reference), workArea));
    }
    if (wasMaximized)
        SetMaximized(Form, true);
}

bool StoreFormPlacement(QWidget *Form, const QString &Suffix, bool UseConfig)
{
    // Without a native window there is no placement worth keeping, and earlier stored values stay.
    if (!Form || !Form->windowHandle())
        return false;
    QRect normal = Form->normalGeometry();
    if (!normal.isValid())
        normal = Form->geometry();
    // Only a rectangle that fits the desktop is kept, so that a window made too large once (by a
    // damaged store, say) does not come back that way every time.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        normal = Placement::FitIntoWorkArea(normal, screen->availableVirtualGeometry());
    SectionHandle section(Form, Suffix, UseConfig);
    section->WriteInteger(QStringLiteral("Left"), normal.x());
    section->WriteInteger(QStringLiteral("Top"), normal.y());
    // Right and Bottom are stored as position plus size, one more than QRect::right() and
    // bottom(). Left 100 and width 800 store 900, and restoring subtracts to get 800 again.
    section->WriteInteger(QStringLiteral("Right"), normal.x() + normal.width());
    section->WriteInteger(QStringLiteral("Bottom"), normal.y() + normal.height());
    section->WriteBool(QStringLiteral("Maximized"), Form->isMaximized());
    return true;
}

bool RestoreFormPlacement(QWidget *Form, const QString &Suffix, bool UseConfig, bool KeepPosition)
{
    if (!Form)
        return false;
    SectionHandle section(Form, Suffix, UseConfig);
    const QString names[] = {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Right"),
                             QStringLiteral("Bottom"), QStringLiteral("Maximized")};
    // A partly stored placement counts as none: one missing value is enough to centre the form and
    // return false.
    for (const QString &name : names)
        if (!section->ValueExists(name)) {
            CentreOnPrimaryScreen(Form);
            return false;
        }
    const int left = section->ReadInteger(names[0], 0);
    const int top = section->ReadInteger(names[1], 0);
    const int width = section->ReadInteger(names[2], 0) - left;
    const int height = section->ReadInteger(names[3], 0) - top;
    SetMaximized(Form, false);
    // A damaged store must not make the window vanish: an empty rectangle keeps the current size.
    QSize size = width > 0 && height > 0 ? QSize(width, height) : Form->size();
    // Nor make it larger than the screen it is on: a window of 30000 x 30000 pixels takes
    // gigabytes to paint.
    const QScreen *screen = QGuiApplication::screenAt(QPoint(left, top));
    // The stored corner may lie on a monitor that is no longer connected.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size().shrunkBy(FrameMargins(Form)));
    if (KeepPosition)
        Form->resize(size);
    else
        Form->setGeometry(QRect(QPoint(left, top), size));
    // The normal rectangle is corrected before maximizing, so that leaving the maximized state
    // later shows the window in a reachable place.
    EnsureOnDesktop(Form);
    if (section->ReadInteger(names[4], 0) != 0)
        SetMaximized(Form, true);
    return true;
}

void EnsureOnDesktop(QWidget *Form)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!Form || !screen)
        return;
    const QRect frame = FrameRect(Form);
    const QRect placed =
        Placement::EnsureOnDesktop(frame, screen->virtualGeometry(), screen->geometry());
    if (placed != frame)
        SetFrameRect(Form, placed);
}
