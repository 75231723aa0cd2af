#include "apphelp.h"

#include "helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char BuiltInManual[] = ":/corvane/manual/index.html";
constexpr char HelpAnchorProperty[] = "corvaneHelpAnchor";
constexpr char ShortcutTriggerProperty[] = "corvaneShortcutTrigger";

QString &HelpFile()
{
    static QString file = QString::fromLatin1(BuiltInManual);
    return file;
}

QPointer<THelpWindow> &HelpWindow()
{
    static QPointer<THelpWindow> window;
    return window;
}

/// Marks an action when its shortcut event arrives, before the action triggers.
class TShortcutWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Shortcut)
            Watched->setProperty(ShortcutTriggerProperty, true);
        return false;
    }
};

} // namespace

QString ApplicationHelpFile()
{
    return HelpFile();
}

void SetApplicationHelpFile(const QString &FileName)
{
    HelpFile() = FileName.isEmpty() ? QString::fromLatin1(BuiltInManual) : FileName;
}

void SetHelpAnchor(QWidget *Widget, const QString &Anchor)
{
    if (Widget)
        Widget->setProperty(HelpAnchorProperty, Anchor);
}

QString HelpAnchorOf(const QWidget *Widget)
{
    for (const QWidget *w = Widget; w; w = w->parentWidget()) {
        const QString anchor = w->property(HelpAnchorProperty).toString();
        if (!anchor.isEmpty())
            return anchor;
        // A page control's tab bar speaks for the page it shows.
        const auto *tabs = qobject_cast<const QTabWidget *>(w->parentWidget());
        if (tabs && w == tabs->tabBar() && tabs->currentWidget())
            return HelpAnchorOf(tabs->currentWidget());
    }
    return {};
}

void ShowHelpContents(QWidget *Parent)
{
    ShowHelpSection(QString(), Parent);
}

void ShowHelpSection(const QString &Anchor, QWidget *Parent)
{
    QWidget *owner = Parent ? Parent->window() : QApplication::activeWindow();
    const QString file = HelpFile();
    if (!QFileInfo(file).isFile()) {
        QMessageBox::warning(owner, QStringLiteral("帮助"),
                             QStringLiteral("找不到用户手册 \"%1\"，无法显示帮助。")
                                 .arg(QDir::toNativeSeparators(file)));
        return;
    }

    // One help window at a time. It belongs to the window that asked for it, so it closes with
    // that window and stays usable beside a modal dialog that asked for it.
    QPointer<THelpWindow> &window = HelpWindow();
    if (window && (window->parentWidget() != owner || window->ManualFile() != file)) {
        window->close();
        delete window.data();
    }
    if (!window) {
        window = new THelpWindow(owner);
        if (!window->LoadManual(file)) {
            delete window.data();
            QMessageBox::warning(
                owner, QStringLiteral("帮助"),
                QStringLiteral("无法读取用户手册 \"%1\"。").arg(QDir::toNativeSeparators(file)));
            return;
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->ShowSection(Anchor);
}

THelpWindow *OpenHelpWindow()
{
    return HelpWindow();
}

void TrackShortcutTrigger(QAction *Action)
{
    if (Action)
        Action->installEventFilter(new TShortcutWatch(Action));
}

bool TakeShortcutTrigger(QAction *Action)
{
    if (!Action)
        return false;
    const bool byKey = Action->property(ShortcutTriggerProperty).toBool();
    Action->setProperty(ShortcutTriggerProperty, false);
    return byKey;
}
