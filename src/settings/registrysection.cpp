#include "registrysection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString MakerKey = QStringLiteral("Software/Quor/");

#ifndef Q_OS_WIN
// Far above what the program stores; a larger file is not its settings.
constexpr qint64 MaxStoreBytes = 1024 * 1024;

// Reading a FIFO waits for a writer and a device never ends, so a store that is not a regular
// file of a fitting size is left alone: the program then runs on its defaults and keeps nothing.
bool StoreFileFits(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.size() <= MaxStoreBytes);
}
#endif

// The per-user store: the registry on Windows, an INI file in the configuration folder elsewhere.
// Null when the file cannot be the store.
std::unique_ptr<QSettings> OpenUserStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(TRegistrySection::StoreLocation(), QSettings::NativeFormat);
#else
    if (!StoreFileFits(TRegistrySection::StoreLocation()))
        return nullptr;
    return std::make_unique<QSettings>(TRegistrySection::StoreLocation(), QSettings::IniFormat);
#endif
}

// The machine-wide store. Off Windows there is no machine registry that a normal user may write,
// so the value lives in a second file beside the per-user one and is really remembered. Null when
// the file cannot be the store.
std::unique_ptr<QSettings> OpenMachineStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(TRegistrySection::MachineStoreLocation(),
                                       QSettings::NativeFormat);
#else
    if (!StoreFileFits(TRegistrySection::MachineStoreLocation()))
        return nullptr;
    return std::make_unique<QSettings>(TRegistrySection::MachineStoreLocation(),
                                       QSettings::IniFormat);
#endif
}

QString ConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace

void UseOwnToolkitSettings()
{
#ifndef Q_OS_WIN
    QString folder = ConfigFolder() + QStringLiteral("/Quor");
    if (!StoreFileFits(folder + QStringLiteral("/QtProject.conf"))) {
        static const QTemporaryDir fallback;
        folder = fallback.path();
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
#endif
}

QString ExeBaseName()
{
    static const QString name =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name;
}

QString ProgramFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString ReadCatalogueFolder()
{
    QString result = QDir::currentPath();
    // Reading never creates the store: a missing file or key simply gives the current directory.
#ifndef Q_OS_WIN
    if (!QFileInfo::exists(TRegistrySection::MachineStoreLocation()))
        return result;
#endif
    auto store = OpenMachineStore();
    if (store && store->status() == QSettings::NoError && store->contains(QStringLiteral("Path")))
        result = store->value(QStringLiteral("Path")).toString();
    return result;
}

void WriteCatalogueFolder(const QString &Value)
{
    auto store = OpenMachineStore();
    if (!store || !store->isWritable())
        return;
    store->setValue(QStringLiteral("Path"), Value);
    store->sync();
}

QString TRegistrySection::StoreLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\") + QString(MakerKey).replace('/', '\\') +
           ExeBaseName();
#else
    return ConfigFolder() + QStringLiteral("/Quor/") + ExeBaseName() + QStringLiteral(".ini");
#endif
}

QString TRegistrySection::MachineStoreLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_LOCAL_MACHINE\\") + QString(MakerKey).replace('/', '\\') +
           ExeBaseName();
#else
    return ConfigFolder() + QStringLiteral("/Quor/") + ExeBaseName() +
           QStringLiteral(".machine.ini");
#endif
}

TRegistrySection::TRegistrySection(const QString &ASection)
    : FReg(OpenUserStore()), FSection(ASection)
{
}

TRegistrySection::~TRegistrySection() = default;

QString TRegistrySection::Key(const QString &Ident) const
{
    return FSection.isEmpty() ? Ident : FSection + QLatin1Char('/') + Ident;
}

QString TRegistrySection::ReadString(const QString &Ident, const QString &Default) const
{
    const QVariant v = FReg ? FReg->value(Key(Ident)) : QVariant();
    return v.isValid() ? v.toString() : Default;
}

int TRegistrySection::ReadInteger(const QString &Ident, int Default) const
{
    const QVariant v = FReg ? FReg->value(Key(Ident)) : QVariant();
    if (!v.isValid())
        return Default;
    bool ok = false;
    const int result = v.toString().trimmed().toInt(&ok);
    return ok ? result : Default;
}

void TRegistrySection::WriteString(const QString &Ident, const QString &Value)
{
    if (!FReg)
        return;
    FReg->setValue(Key(Ident), Value);
    FReg->sync();
}

void TRegistrySection::WriteInteger(const QString &Ident, int Value)
{
    if (!FReg)
        return;
    FReg->setValue(Key(Ident), Value);
    FReg->sync();
}

void TRegistrySection::WriteBool(const QString &Ident, bool Value)
{
    WriteInteger(Ident, Value ? 1 : 0);
}

bool TRegistrySection::ValueExists(const QString &Ident) const
{
    return FReg && FReg->contains(Key(Ident));
}

void TRegistrySection::DeleteKey(const QString &Ident)
{
    if (FReg && FReg->contains(Key(Ident))) {
        FReg->remove(Key(Ident));
        FReg->sync();
    }
}
