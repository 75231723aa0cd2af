#include "apphelp.h"

#include "helpwindow.h"
#include "programlanguage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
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

// The manual is written in each language the program speaks; the one shown follows the
// installed language.
constexpr char BuiltInManual[] = ":/corvane/manual/index.html";
constexpr char BuiltInEnglishManual[] = ":/corvane/manual/index_en.html";
constexpr char HelpAnchorProperty[] = "corvaneHelpAnchor";
constexpr char ShortcutTriggerProperty[] = "corvaneShortcutTrigger";

/// The manual chosen in place of the built-in one; empty for the built-in one.
QString &ChosenHelpFile()
{
    static QString file;
    return file;
}

QString BuiltInHelpFile()
{
    return QString::fromLatin1(InstalledLanguage() == TLanguage::English ? BuiltInEnglishManual
                                                                         : BuiltInManual);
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
    const QString &chosen = ChosenHelpFile();
    return chosen.isEmpty() ? BuiltInHelpFile() : chosen;
}

void SetApplicationHelpFile(const QString &FileName)
{
    ChosenHelpFile() = FileName;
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
    const QString file = ApplicationHelpFile();
    if (!QFileInfo(file).isFile()) {
        QMessageBox::warning(
            owner, QCoreApplication::translate("THelpWindow", "帮助"),
            QCoreApplication::translate("THelpWindow", "找不到用户手册 \"%1\"，无法显示帮助。")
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
                owner, QCoreApplication::translate("THelpWindow", "帮助"),
                QCoreApplication::translate("THelpWindow", "无法读取用户手册 \"%1\"。")
                    .arg(QDir::toNativeSeparators(file)));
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
