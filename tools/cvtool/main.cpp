// cvtool: the catalogue on the command line, for scripts and for people who need their data
// outside the program. It shows a catalogue as JSON, converts a catalogue to the current file
// version, builds a catalogue from JSON and (in the graphical build) prints an item's report as
// PDF.

#include "analysiscommands.h"
#include "catalogue_json.h"
#include "exchangecommands.h"
#include "jsonwriter.h"
#include "outputfile.h"
#include "recalculate.h"
#include "regularfile.h"
#include "turbinedatabase.h"
#if CVTOOL_WITH_REPORT
#include "itemreport.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

// Exit codes are what scripts branch on: 2 comes only from UsageError, so it means the command
// line was wrong, while 1 covers files, output and exceptions that reach main.
constexpr int ExitOk = 0;
constexpr int ExitFileError = 1;
constexpr int ExitUsage = 2;

// The largest JSON file import reads: far above any catalogue's, far below what exhausts memory.
constexpr std::int64_t MaxJsonBytes = std::int64_t{1} << 30;

#if CVTOOL_WITH_REPORT
// Both REPORT_ macros must expand to string literals, because Usage splices them in by placing
// them next to its own literals. The closing "\n" of each line belongs to the macro, so a build
// without the report leaves no blank gap.
#define REPORT_SYNOPSIS                                                                            \
    "       cvtool report FILE --item N --pdf OUT [--chart] [--header-left T]\n"                   \
    "                     [--header-right T] [--footer-left T] [--footer-right T]\n"
#define REPORT_HELP                                                                                \
    "  report   write item N (0-based) of FILE as the printed report in PDF; --chart\n"            \
    "           adds the result chart; the texts default to the item's name, its\n"                \
    "           manufacturer, nothing, and the date and time\n"
#else
#define REPORT_SYNOPSIS ""
#define REPORT_HELP ""
#endif

// One literal serves both --help, on stdout, and UsageError, on stderr. The option tables in
// Commands() are separate from this text, so an option added there has to be described here by
// hand.
const char Usage[] =
    "usage: cvtool dump FILE [--recalc] [--pictures DIR]\n"
    "       cvtool convert IN OUT\n"
    "       cvtool import JSON OUT\n"
    "       cvtool import-iec DOC OUT [--append-to CATALOGUE] [--hub-height H]\n"
    "       cvtool export-iec FILE --item N OUT\n"
    "       cvtool export-csv FILE --item N [--mode M] [--decimal-comma] [--inside-data]\n"
    "                         [--octaves] OUT\n"
    "       cvtool export-xlsx FILE --item N [--mode M] [--inside-data] [--octaves] OUT\n"
    "       cvtool analyse FILE --item N [--axis vs|vh]\n"
    "       cvtool declare FILE --items N,M,... [--sigma-r DB] [--axis vs|vh]\n"
    "                      [--add-to CATALOGUE]\n" REPORT_SYNOPSIS "\n"
    "  dump     write the catalogue FILE as JSON to standard output;\n"
    "           --recalc first recalculates every item as showing it does;\n"
    "           --pictures DIR also saves each item's picture as\n"
    "           DIR/item-<index>.bmp\n"
    "  convert  read a catalogue of any supported version, write it as version 1.4\n"
    "  import   build a catalogue from JSON in the shape that dump writes\n"
    "  import-iec  one product item from an IEC 61400-16 power-curve document, as a\n"
    "           new catalogue or appended to CATALOGUE; H picks the hub height\n"
    "  export-iec  item N (0-based) of FILE as IEC 61400-16 JSON\n"
    "  export-csv  item N's spectra per hub-height wind speed as CSV, each row ending\n"
    "           in the L_WA, L_WC, L_WZ (and L_WA,LF) totals of its bands; --mode M\n"
    "           (from 1) one mode only; --decimal-comma: \";\" and \",\" decimals;\n"
    "           --inside-data: only the speeds inside the data (no held levels);\n"
    "           --octaves: octave bands, each the energy sum of three one-third-octave\n"
    "           bands (empty where one of them has no level); the weighted totals still\n"
    "           come from the one-third-octave bands\n"
    "  export-xlsx  the same as an Excel workbook: a sheet of the item's data and one\n"
    "           sheet per mode, the numbers as numbers\n"
    "  analyse  the bin analysis of measurement item N as JSON: 0.5 m/s bins on the\n"
    "           hub-height (vh) or standardised (vs) wind speed, background marks,\n"
    "           apparent sound power, uncertainty and weighted totals per bin\n"
    "  declare  declared values over two or more measurement items as JSON: mean,\n"
    "           sigma_P, K = 1.645 sigma_T and L_Wd per bin; --sigma-r DB the\n"
    "           reproducibility (default 0.8); --add-to appends a product item holding\n"
    "           L_Wd to CATALOGUE (a new one when it does not exist)\n" REPORT_HELP
    "Details of failures with catalogue files, pictures, report files and IEC 61400-16\n"
    "imports are in English, for scripts (the program shows them in Chinese).\n";

// Converts to the local 8-bit encoding so that names with non-ASCII letters suit the terminal, and
// writes by length. Messages go to stderr, which keeps them out of JSON that dump, analyse and
// declare put on stdout.
void WriteErr(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

/// A file that cannot be read or written: one line that names it and says why.
int FileError(const QString &file, QString reason)
{
    // Messages from the layers below often name the file already.
    if (reason.startsWith(file + QStringLiteral(": ")))
        reason = reason.mid(file.size() + 2);
    // Line breaks inside a reason would split the message over several lines, so they become
    // spaces; trimmed() below then drops one left at the end. For file "a.cat" and reason "a.cat:
    // bad header\n", the prefix of 5 + 2 characters goes first and the output is "cvtool: a.cat:
    // bad header".
    reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
    WriteErr(QStringLiteral("cvtool: %1: %2\n").arg(file, reason.trimmed()));
    return ExitFileError;
}

/// What a failure means in words: an allocation that fails names itself only "std::bad_alloc".
QString ExceptionReason(const std::exception &e)
{
    // The cast on a pointer yields null instead of throwing when the type differs, and it also
    // matches classes derived from bad_alloc.
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return QStringLiteral("not enough memory");
    return QString::fromStdString(e.what());
}

// Prints the reason first and the complete usage text after it. Returning the code lets a caller
// write "return UsageError(...)" in one step.
int UsageError(const QString &reason)
{
    WriteErr(QStringLiteral("cvtool: %1\n").arg(reason));
    std::fputs(Usage, stderr);
    return ExitUsage;
}

// One option a command accepts. Commands() fills this by position, so the field order is part of
// the table's format: {"--header-left", true, true} takes a value that may be empty.
struct TOptionSpec
{
    const char *Name;
    bool TakesValue;
    bool MayBeEmpty = false; ///< an empty value is a value (a text left blank)
};

// The parsed command line. Once ParseArguments has succeeded, Positional holds exactly as many
// entries as the command has PositionalNames, which is why the Run functions index it without
// checking.
struct TArguments
{
    QStringList Positional;
    std::map<QString, QString> Options; ///< option name → value (empty for a plain switch)
    // Returns nullopt when the option was not given. A plain switch that was given yields an
    // engaged optional holding an empty string, so callers must test the optional and not the
    // text.
    std::optional<QString> Option(const char *name) const
    {
        const auto it = Options.find(QString::fromLatin1(name));
        return it == Options.end() ? std::nullopt : std::optional(it->second);
    }
};

// Ties a command's name and accepted arguments to the function that carries them out.
// PositionalNames sets both how many arguments are required and the words used when one is
// missing.
struct TCommandSpec
{
    const char *Name;
    QStringList PositionalNames;
    std::vector<TOptionSpec> Options;
    // Called only after ParseArguments has accepted the arguments; the result becomes the exit
    // code of the process.
    int (*Run)(const TArguments &);
};

/// Parses what follows the command name. Returns a usage message, or nothing when all is well.
std::optional<QString> ParseArguments(const TCommandSpec &command, const QStringList &args,
                                      TArguments &out)
{
    // Set by "--", after which every argument is positional. This is how a file whose name starts
    // with a dash is given: "convert -- -old.cat new.cat".
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // A lone "-" counts as a positional argument, not as an option. Options and positional
        // arguments may be mixed in any order.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            out.Positional.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" separates name and value, so "--header-left=a=b" gives the name
        // "--header-left" and the value "a=b".
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? arg : arg.left(eq);
        const TOptionSpec *spec = nullptr;
        // Names must match in full; abbreviations are not accepted. The pointer refers into
        // command.Options, which outlives this call.
        for (const TOptionSpec &o : command.Options)
            if (name == QLatin1String(o.Name))
                spec = &o;
        if (!spec)
            return QStringLiteral("%1: unknown option %2").arg(QLatin1String(command.Name), name);
        // A repeated option is refused instead of letting the last one win, even when both values
        // are equal.
        if (out.Options.count(name))
            return QStringLiteral("option %1 given twice").arg(name);
        QString value;
        // The value follows "=" or is the next argument. The next argument is taken whatever it
        // looks like, so a value may begin with a dash, and ++i keeps the loop from reading it
        // again as an argument of its own.
        if (spec->TakesValue) {
            if (eq >= 0)
                value = arg.mid(eq + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return QStringLiteral("option %1 needs a value").arg(name);
            // Catches both "--pdf=" and an empty quoted argument. Options marked MayBeEmpty pass,
            // and their empty text stays distinct from an option that was not given.
            if (value.isEmpty() && !spec->MayBeEmpty)
                return QStringLiteral("option %1 needs a value").arg(name);
        } else if (eq >= 0) {
            return QStringLiteral("option %1 takes no value").arg(name);
        }
        // Plain switches are stored too, with an empty value, because their presence in the map is
        // what Option() reports.
        out.Options[name] = value;
    }
    // Names everything still missing: "convert" with no arguments reports "convert: missing IN
    // OUT", and with one argument "convert: missing OUT".
    if (out.Positional.size() < command.PositionalNames.size())
        return QStringLiteral("%1: missing %2")
            .arg(QLatin1String(command.Name),
                 command.PositionalNames.mid(out.Positional.size()).join(QLatin1Char(' ')));
    // Reports the first surplus argument. With two names and three arguments, that is
    // Positional[2].
    if (out.Positional.size() > command.PositionalNames.size())
        return QStringLiteral("%1: unexpected argument %2")
            .arg(QLatin1String(command.Name), out.Positional[command.PositionalNames.size()]);
    return std::nullopt;
}

/// Loads a catalogue file; on failure reports it and returns false.
bool LoadCatalogue(TTurbineDatabase &db, const QString &file, int &exitCode)
{
    // Loading can fail in two ways, by returning false with the reason in LastError() or by
    // throwing; both end as a FileError. exitCode is written only on failure, so callers may use
    // it only when this returns false.
    try {
        if (db.LoadFromFile(file)) {
            // Extension data that was set aside is no failure, but the user hears of it.
            for (const QString &line :
                 db.ExtensionNotice().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                WriteErr(QStringLiteral("cvtool: note: %1: %2\n").arg(file, line));
            return true;
        }
        exitCode = FileError(file, db.LastError());
    } catch (const std::exception &e) {
        exitCode = FileError(file, ExceptionReason(e));
    }
    return false;
}

// Unlike loading, saving signals failure only by an exception here. Returns the exit code
// directly, so convert and import can end with this call.
int SaveCatalogue(TTurbineDatabase &db, const QString &file)
{
    try {
        db.SaveToFile(file);
    } catch (const std::exception &e) {
        return FileError(file, ExceptionReason(e));
    }
    return ExitOk;
}

int RunDump(const TArguments &args)
{
    const QString file = args.Positional[0];
    TTurbineDatabase db;
    int exitCode = ExitOk;
    if (!LoadCatalogue(db, file, exitCode))
        return exitCode;
    // Recalculation changes the items in memory only; this command does not save the catalogue. It
    // has to come before the writer starts, since the JSON is produced from these same items.
    if (args.Option("--recalc"))
        for (int i = 0; i < db.Count(); ++i)
            RecalculateItem(*db.GetItems(i));

    TJsonDumpOptions options;
    if (const std::optional<QString> dir = args.Option("--pictures")) {
        // The folder is created, parents included, before any JSON goes out, so a failure here
        // leaves stdout empty. A folder that already exists is accepted.
        if (!QDir().mkpath(*dir))
            return FileError(*dir, QStringLiteral("cannot create the folder"));
        // The path is captured by value because options is used after the optional "dir" has gone
        // out of scope; a reference would dangle by then.
        options.SavePicture = [dir = *dir](int index, const TEntryPicture &picture) {
            const QString name = QDir(dir).filePath(QStringLiteral("item-%1.bmp").arg(index));
            WriteOutputFile(name, picture.ToBmp());
            // The name is built from DIR as given, so a relative DIR yields a relative name.
            return name;
        };
    }

    // The JSON goes out as it is written: a catalogue's text is several times its file.
    const auto failed = [] {
        // A failed stdio call need not set errno, hence the general text when it is still 0.
        // Callers clear errno just before the call, or an old error from elsewhere would be
        // reported as the cause.
        return TOutputFileError{QStringLiteral("standard output"),
                                errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                           : QStringLiteral("write error")};
    };
    const auto writeOut = [&failed](const char *data, std::size_t size) {
        errno = 0;
        // Throwing is how a sink reports failure to TJsonWriter; the exception passes up through
        // WriteCatalogueJson to the catch below.
        if (std::fwrite(data, 1, size, stdout) != size)
            throw failed();
    };
    try {
        // The default chunk is 256 * 1024 = 262144 bytes. As pieces leave before the document is
        // complete, an error midway leaves partial JSON on stdout, and the exit code tells a
        // script not to use it.
        TJsonWriter writer(writeOut);
        WriteCatalogueJson(writer, db, db.LoadedVersion(), options);
        writer.Flush();
        errno = 0;
        // fwrite may only have filled the stdio buffer, so an error such as a full disk can first
        // show up here. Without this check the command would return ExitOk for output that never
        // arrived.
        if (std::fflush(stdout) != 0)
            throw failed();
    } catch (const TOutputFileError &e) {
        return FileError(e.File, e.Reason);
    }
    return ExitOk;
}

int RunConvert(const TArguments &args)
{
    TTurbineDatabase db;
    int exitCode = ExitOk;
    // IN is loaded completely before OUT is opened for saving, so an unreadable input leaves an
    // existing OUT as it was.
    if (!LoadCatalogue(db, args.Positional[0], exitCode))
        return exitCode;
    return SaveCatalogue(db, args.Positional[1]);
}

int RunImport(const TArguments &args)
{
    const QString jsonFile = args.Positional[0];
    try {
        // Runs before the file is opened because readAll() below takes the whole content into
        // memory. The limit is 1 << 30 = 1073741824 bytes.
        CheckRegularFile(jsonFile, MaxJsonBytes);
    } catch (const std::exception &e) {
        return FileError(jsonFile, QString::fromStdString(e.what()));
    }
    QFile in(jsonFile);
    if (!in.open(QIODevice::ReadOnly))
        return FileError(jsonFile, in.errorString());
    const QByteArray json = in.readAll();
    // readAll() has no failure result of its own: after a read error it returns what it had so
    // far. Checking error() keeps a truncated text from being parsed as if it were the whole file.
    if (in.error() != QFileDevice::NoError)
        return FileError(jsonFile, in.errorString());
    in.close();

    // The whole input, pictures included, is read and checked before the output is touched.
    TJsonCatalogue catalogue;
    try {
        // The second argument is the folder of the JSON file, not the current one: for
        // "in/cat.json" run from /work it is /work/in.
        catalogue = CatalogueFromJson(json, QFileInfo(jsonFile).absolutePath());
    } catch (const TJsonImportError &e) {
        return FileError(jsonFile, e.message());
    } catch (const std::bad_alloc &e) {
        return FileError(jsonFile, ExceptionReason(e));
    }
    TTurbineDatabase db;
    db.SetDBName(catalogue.DBName);
    // The loop variable is a non-const reference so that each item can be moved into the database;
    // catalogue.Items must not be used afterwards.
    for (auto &item : catalogue.Items)
        db.Add(std::move(item));
    return SaveCatalogue(db, args.Positional[1]);
}

/// Runs one of the exchange commands and reports its failure as the other commands do.
template <typename TCall> int RunExchange(TCall call)
{
    try {
        call();
    } catch (const TExchangeCommandError &e) {
        // An empty File marks a mistake in the arguments, which prints the usage and exits with 2.
        // A named file gives one line and exits with 1.
        return e.File.isEmpty() ? UsageError(e.Reason) : FileError(e.File, e.Reason);
    }
    return ExitOk;
}

int RunImportIec(const TArguments &args)
{
    // Options that were not given are passed on as nullopt, so the command itself can tell
    // "absent" from a value.
    return RunExchange([&] {
        ImportIecCommand(args.Positional[0], args.Positional[1], args.Option("--append-to"),
                         args.Option("--hub-height"));
    });
}

int RunExportIec(const TArguments &args)
{
    return RunExchange(
        [&] { ExportIecCommand(args.Positional[0], args.Option("--item"), args.Positional[1]); });
}

int RunExportCsv(const TArguments &args)
{
    // The three switches become adjacent bool parameters: decimal comma, inside data, octaves. The
    // compiler would not notice two of them swapped, so keep this order in step with the
    // declaration.
    return RunExchange([&] {
        ExportCsvCommand(args.Positional[0], args.Option("--item"), args.Option("--mode"),
                         args.Option("--decimal-comma").has_value(),
                         args.Option("--inside-data").has_value(),
                         args.Option("--octaves").has_value(), args.Positional[1]);
    });
}

int RunExportXlsx(const TArguments &args)
{
    // Takes two switches where the CSV export takes three, as this command has no --decimal-comma.
    return RunExchange([&] {
        ExportXlsxCommand(args.Positional[0], args.Option("--item"), args.Option("--mode"),
                          args.Option("--inside-data").has_value(),
                          args.Option("--octaves").has_value(), args.Positional[1]);
    });
}

/// Writes a command's JSON text to standard output.
void WriteOut(const QByteArray &text)
{
    // Cleared so that a value found below stems from these calls. The || skips fflush when fwrite
    // already came up short, which leaves the first error in errno.
    errno = 0;
    if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) !=
            std::size_t(text.size()) ||
        std::fflush(stdout) != 0)
        throw TExchangeCommandError{QStringLiteral("standard output"),
                                    errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                               : QStringLiteral("write error")};
}

int RunAnalyse(const TArguments &args)
{
    return RunExchange([&] {
        // The complete text is built before the first byte is written, so a failed analysis leaves
        // stdout empty.
        WriteOut(AnalyseCommand(args.Positional[0], args.Option("--item"), args.Option("--axis")));
    });
}

int RunDeclare(const TArguments &args)
{
    return RunExchange([&] {
        // DeclareCommand, including its handling of --add-to, has returned before the JSON is
        // printed. A failure to write stdout therefore comes after that work and does not undo it.
        WriteOut(DeclareCommand(args.Positional[0], args.Option("--items"),
                                args.Option("--sigma-r"), args.Option("--axis"),
                                args.Option("--add-to")));
    });
}

#if CVTOOL_WITH_REPORT
int RunReport(const TArguments &args)
{
    const std::optional<QString> itemText = args.Option("--item");
    const std::optional<QString> pdf = args.Option("--pdf");
    // Both options are required, but the parser knows only required positional arguments, so they
    // are checked here, before time is spent loading the catalogue.
    if (!itemText)
        return UsageError(QStringLiteral("report: missing --item N"));
    if (!pdf)
        return UsageError(QStringLiteral("report: missing --pdf OUT"));
    bool ok = false;
    // toInt clears ok for text that is no whole number, such as "1.5", and for one too large for
    // an int.
    const int index = itemText->toInt(&ok);
    if (!ok || index < 0)
        return UsageError(
            QStringLiteral("option --item needs an item index from 0, not %1").arg(*itemText));

    const QString file = args.Positional[0];
    TTurbineDatabase db;
    int exitCode = ExitOk;
    if (!LoadCatalogue(db, file, exitCode))
        return exitCode;
    // The upper bound is known only after loading: with 3 items, 0 to 2 are valid. A number beyond
    // that counts as a file error, exit code 1, since the command line itself was well formed.
    if (index >= db.Count())
        return FileError(
            file,
            QStringLiteral("no item %1: the catalogue has %2 items").arg(index).arg(db.Count()));

    TItemReportOptions options;
    options.Chart = args.Option("--chart").has_value();
    // The optionals are handed over as they are, so that a text left out can take its default
    // while one given as empty stays blank.
    options.HeaderLeft = args.Option("--header-left");
    options.HeaderRight = args.Option("--header-right");
    options.FooterLeft = args.Option("--footer-left");
    options.FooterRight = args.Option("--footer-right");
    try {
        WriteItemReport(*db.GetItems(index), options, *pdf);
    } catch (const TReportOutputError &e) {
        return FileError(e.File, e.Reason);
    }
    return ExitOk;
}
#endif

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Each entry lists name, positional names, options and function, in
// the order of TCommandSpec.
const std::vector<TCommandSpec> &Commands()
{
    // Each command lists the options it accepts; a new option is one more entry here.
    static const std::vector<TCommandSpec> commands = {
        {"dump", {QStringLiteral("FILE")}, {{"--recalc", false}, {"--pictures", true}}, RunDump},
        {"convert", {QStringLiteral("IN"), QStringLiteral("OUT")}, {}, RunConvert},
        {"import", {QStringLiteral("JSON"), QStringLiteral("OUT")}, {}, RunImport},
        {"import-iec",
         {QStringLiteral("DOC"), QStringLiteral("OUT")},
         {{"--append-to", true}, {"--hub-height", true}},
         RunImportIec},
        {"export-iec",
         {QStringLiteral("FILE"), QStringLiteral("OUT")},
         {{"--item", true}},
         RunExportIec},
        {"export-csv",
         {QStringLiteral("FILE"), QStringLiteral("OUT")},
         {{"--item", true},
          {"--mode", true},
          {"--decimal-comma", false},
          {"--inside-data", false},
          {"--octaves", false}},
         RunExportCsv},
        {"export-xlsx",
         {QStringLiteral("FILE"), QStringLiteral("OUT")},
         {{"--item", true}, {"--mode", true}, {"--inside-data", false}, {"--octaves", false}},
         RunExportXlsx},
        {"analyse", {QStringLiteral("FILE")}, {{"--item", true}, {"--axis", true}}, RunAnalyse},
        {"declare",
         {QStringLiteral("FILE")},
         {{"--items", true}, {"--sigma-r", true}, {"--axis", true}, {"--add-to", true}},
         RunDeclare},
#if CVTOOL_WITH_REPORT
        {"report",
         {QStringLiteral("FILE")},
         {{"--item", true},
          {"--pdf", true},
          {"--chart", false},
          {"--header-left", true, true},
          {"--header-right", true, true},
          {"--footer-left", true, true},
          {"--footer-right", true, true}},
         RunReport},
#endif
    };
    return commands;
}

} // namespace

int main(int argc, char *argv[])
{
    // Held for the whole of main, because Qt needs one application object to exist before
    // arguments() is called and while a command runs.
    std::unique_ptr<QCoreApplication> app;
#if CVTOOL_WITH_REPORT
    // The report lays out pages with fonts and paints the result chart: it needs widgets.
    if (argc > 1 && std::strcmp(argv[1], "report") == 0)
        app = NewReportApplication(argc, argv);
#endif
    // The other commands get the core application, which needs no display, so they also run on a
    // machine without a graphical session.
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    // Help is looked for among all arguments before any command is parsed, so "cvtool dump --help"
    // prints the usage and exits with 0 although FILE is missing.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return ExitOk;
    }
    if (args.isEmpty())
        return UsageError(QStringLiteral("missing command"));

    // Removes the command name, leaving just the arguments that ParseArguments expects.
    const QString name = args.takeFirst();
    for (const TCommandSpec &command : Commands()) {
        if (name != QLatin1String(command.Name))
            continue;
        TArguments parsed;
        if (const std::optional<QString> problem = ParseArguments(command, args, parsed))
            return UsageError(*problem);
        // The last stop for exceptions a command does not handle itself, such as running out of
        // memory while dump writes. No file is known at this point, so the message carries only
        // the reason.
        try {
            return command.Run(parsed);
        } catch (const std::exception &e) {
            WriteErr(QStringLiteral("cvtool: %1\n").arg(ExceptionReason(e)));
            return ExitFileError;
        }
    }
    // Reached only when no entry matched, since a matching one always returns from the loop. A
    // build without the report has no such entry and answers "unknown command report".
    return UsageError(QStringLiteral("unknown command %1").arg(name));
}
