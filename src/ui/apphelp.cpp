#include "apphelp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
QString &HelpFile()
{
    static QString file;
    return file;
}
} // namespace

QString HelpFileForExecutable(const QString &ExecutablePath)
{
    const QFileInfo info(ExecutablePath);
    const QString suffix = info.suffix();
    QString base = ExecutablePath;
    // Only the last name's extension goes, never a dot in a folder name.
    if (!suffix.isEmpty() && !info.fileName().startsWith(QLatin1Char('.')))
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".chm");
}

QString ApplicationHelpFile()
{
    return HelpFile();
}

void SetApplicationHelpFile(const QString &FileName)
{
    HelpFile() = FileName;
}

void ShowHelpContents()
{
    const QString file = HelpFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // The result does not matter: without a viewer the request simply does nothing.
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
