#pragma once

#include <QString>

#include <memory>

class QSettings;

/// The executable's file name without folder and extension, fixed at the first call. It names
/// the program's settings key "\Software\Quor\<ExeBaseName>".
QString ExeBaseName();

/// The executable's folder with a trailing '/'.
QString ProgramFolder();

/// The folder of the catalogue last saved under a new name; the current directory when none is
/// stored or the machine-wide store cannot be read.
QString ReadCatalogueFolder();

/// Stores the catalogue folder in the machine-wide store; silently does nothing when that store
/// cannot be written.
void WriteCatalogueFolder(const QString &Value);

/// Qt's own dialogs keep their state (the file dialog's recent folders and view) in the
/// settings of the organisation "QtProject", by default a file that every Qt program of the user
/// shares. Elsewhere than on Windows this points them at a file of the program's own beside its
/// store (Quor/QtProject.conf), so that what another program left in the shared file cannot
/// reach it: the file dialog reads that file as it opens, and a FIFO there would make it wait for
/// a writer. When the program's own file is no regular file of a fitting size either, the state
/// is kept in a temporary folder until the program ends. Affects the settings made afterwards.
void UseOwnToolkitSettings();

/// One named section (sub-key) of the program's per-user settings.
///
/// On Windows this is the registry key HKEY_CURRENT_USER\Software\Quor\<ExeBaseName>\<section>.
/// Elsewhere it is the group <section> of the INI file Quor/<ExeBaseName>.ini in the user's
/// configuration folder (XDG_CONFIG_HOME or its default). Every write goes to the store at once.
/// A store file that is not a regular file of at most 1 MiB (a FIFO, a device) is neither read nor
/// written: every value then reads as its default and writes are dropped.
class TRegistrySection
{
public:
    explicit TRegistrySection(const QString &ASection);
    ~TRegistrySection();
    TRegistrySection(const TRegistrySection &) = delete;
    TRegistrySection &operator=(const TRegistrySection &) = delete;

    const QString &Section() const { return FSection; }

    /// The stored value, or Default when the value does not exist.
    QString ReadString(const QString &Ident, const QString &Default) const;
    int ReadInteger(const QString &Ident, int Default) const;

    void WriteString(const QString &Ident, const QString &Value);
    void WriteInteger(const QString &Ident, int Value);
    /// Written as the integer 0 or 1.
    void WriteBool(const QString &Ident, bool Value);

    bool ValueExists(const QString &Ident) const;
    /// Deletes the value of that name when it exists.
    void DeleteKey(const QString &Ident);

    /// The file (or registry path) that holds the per-user settings.
    static QString StoreLocation();
    /// The file (or registry path) that holds the machine-wide values.
    static QString MachineStoreLocation();

private:
    QString Key(const QString &Ident) const;

    std::unique_ptr<QSettings> FReg;
    QString FSection;
};
