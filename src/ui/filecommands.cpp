#include "filecommands.h"

#include "appinfo.h"
#include "catalogueform.h"
#include "catalogueloader.h"
#include "cataloguesession.h"
#include "errorguard.h"
#include "itemlistpanel.h"
#include "pagehost.h"
#include "registrysection.h"
#include "turbinedatabase.h"
#include "uiguards.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace {

/// The path Save writes: the name with its extension replaced by ".cv", or ".cv" appended when it
/// has none. An extension that is "cv" in any case is kept, so the file itself is written again.
QString CataloguePathFor(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("cv"), Qt::CaseInsensitive) == 0)
        return fileName;
    QString base = fileName;
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".cv");
}

bool SamePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

TFileCommands::TFileCommands(TCatalogueSession &Session, TPageHost &Pages, TItemListPanel &List,
                             IFileWindow &Window, QObject *Parent)
    : QObject(Parent), FSession(Session), FPages(Pages), FList(List), FWindow(Window)
{
}

bool TFileCommands::Guarded(const std::function<void()> &Work)
{
    return RunGuarded(Work, [this](const QString &Message) { ShowError(Message); });
}

void TFileCommands::ShowError(const QString &Message)
{
    QMessageBox::critical(FWindow.FileOwner(), ProgramTitle(), Message);
}

// --- Commands ---------------------------------------------------------------------------------

bool TFileCommands::New()
{
    bool done = false;
    Guarded([&] {
        if (!QuerySave())
            return;
        StartNew();
        done = true;
    });
    return done;
}

bool TFileCommands::Open()
{
    bool done = false;
    Guarded([&] {
        if (!QuerySave())
            return;
        const QString fileName = FWindow.ChooseOpenFile(ReadCatalogueFolder());
        if (fileName.isEmpty())
            return;
        done = Load(fileName);
    });
    return done;
}

bool TFileCommands::Save()
{
    bool done = false;
    Guarded([&] {
        if (!FPages.TakeOverEntry())
            return;
        if (FSession.FileName().isEmpty()) {
            done = SaveAs();
            return;
        }
        const QString target = CataloguePathFor(FSession.FileName());
        // Writing to another file than the one open (its extension differed) may not replace
        // an existing file unasked.
        if (!Write(target, !SamePath(target, FSession.FileName())))
            return;
        FSession.SetFileName(target);
        done = true;
    });
    return done;
}

bool TFileCommands::SaveAs()
{
    bool done = false;
    Guarded([&] {
        if (!FPages.TakeOverEntry())
            return;
        const QString chosen = FWindow.ChooseSaveFile(ReadCatalogueFolder(), FSession.FileName());
        if (chosen.isEmpty())
            return;
        const QString target = CataloguePathFor(chosen);
        if (!Write(target, true))
            return;
        FSession.SetFileName(target);
        WriteCatalogueFolder(QFileInfo(target).absolutePath());
        done = true;
    });
    return done;
}

bool TFileCommands::QuerySave()
{
    if (!FPages.TakeOverEntry())
        return false;
    if (!FSession.Modified())
        return true;
    const auto answer = QMessageBox::question(
        FWindow.FileOwner(), ProgramTitle(), TCatalogueForm::tr("保存当前数据库?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return true;
    if (answer == QMessageBox::Yes)
        return Save(); // a cancelled or failed save stops the command
    return false;
}

// --- Reading and writing ----------------------------------------------------------------------

bool TFileCommands::Write(const QString &Target, bool AskOverwrite)
{
    QWidget *owner = FWindow.FileOwner();
    if (AskOverwrite && QFileInfo::exists(Target)) {
        const auto answer =
            QMessageBox::question(owner, ProgramTitle(),
                                  TCatalogueForm::tr("文件“%1”已经存在。\n要替换它吗?")
                                      .arg(QDir::toNativeSeparators(Target)),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // What the opening set aside is not written; saving ends the notice.
    const bool setAside = !FSession.Catalogue().ExtensionNotice().isEmpty();
    try {
        TBusyCursor busy;
        FSession.Catalogue().SaveToFile(Target);
    } catch (const std::exception &e) {
        // The catalogue in memory stays as modified as it was.
        ShowError(ExceptionText(e));
        return false;
    }
    if (setAside)
        QMessageBox::warning(
            owner, ProgramTitle(),
            TCatalogueForm::tr("数据库已保存。打开时被搁置的扩展数据没有写入文件。"));
    // Undoing back to this state reaches the file as saved.
    FSession.History().SetSaved();
    return true;
}

void TFileCommands::Release()
{
    FList.Clear();
    FPages.Clear();
    FSession.Replace(nullptr, QString());
}

void TFileCommands::StartNew()
{
    Release();
}

bool TFileCommands::Load(const QString &FileName)
{
    Release();
    TBusyCursor busy;
    return Take(TCatalogueLoader::Read(FileName), false);
}

bool TFileCommands::Take(TCatalogueRead Read, bool AtStart)
{
    if (!Read.Catalogue) {
        // Nothing of a partly read catalogue stays, and its name is not taken over.
        StartNew();
        // The program may have been started from a terminal or a script: a failure at start
        // goes to standard error as well.
        if (AtStart)
            for (const QString &line : Read.Message.split(QLatin1Char('\n')))
                std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ExeBaseName()),
                             qUtf8Printable(line));
        ShowError(Read.Message);
        return false;
    }
    FSession.Replace(std::move(Read.Catalogue), Read.FileName);
    // The last item shows, as the list holds it (a filter typed before stays).
    FList.ShowCatalogue();
    FSession.History().SetSaved();
    // The catalogue is open in full; the user hears of extension data that could not be taken.
    if (const QString notice = FSession.Catalogue().ExtensionNotice(); !notice.isEmpty())
        QMessageBox::warning(FWindow.FileOwner(), ProgramTitle(), notice);
    // The catalogue of the start equals its file also after the window's first events.
    if (AtStart)
        FSession.History().SetSaved();
    return true;
}
