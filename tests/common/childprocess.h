#pragma once
// Runs one of the project's programs as a child process of a test.
//
// Every child gets a home, cache, configuration and runtime folder of its own in a temporary
// folder, writable for the user it runs as. The libraries it loads then always find somewhere to
// write: fontconfig, above all, rebuilds its cache whenever a font folder is newer than the
// cache, and prints "No writable cache directories" or "write cache: ..." when it cannot. The
// real user's home is never touched.
//
// What the child writes to standard error is kept whole (AllErr) and as the program's own lines
// (Err): the lines that start with "NAME: " and its usage text, which it writes last, from the
// line that starts with "usage: NAME". Lines of the libraries it loads are not the program's and
// tests do not count them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

struct TChildResult
{
    /// The exit status, or -1 when the child crashed or did not finish in time.
    int Exit = -1;
    QByteArray Out;
    /// The program's own lines on standard error.
    QByteArray Err;
    /// Everything on standard error, the libraries' lines included.
    QByteArray AllErr;
};

/// The lines of Err that the program named Name wrote itself.
inline QByteArray ProgramLines(const QByteArray &Err, const QByteArray &Name)
{
    const QByteArray own = Name + ": ";
    const QByteArray usage = "usage: " + Name;
    QByteArray lines;
    bool inUsage = false;
    const QList<QByteArray> parts = Err.split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray &line = parts[i];
        // The text after the last newline is a line only when it holds something.
        const bool last = i == parts.size() - 1;
        if (last && line.isEmpty())
            break;
        inUsage = inUsage || line.startsWith(usage);
        if (inUsage || line.startsWith(own))
            lines += last ? line : line + '\n';
    }
    return lines;
}

/// A private home for child processes, for the current user or for another one (a test run by
/// the superuser may start its child as an ordinary user, who must be able to write there).
class TChildHome
{
public:
    explicit TChildHome(std::optional<uid_t> ForUser = std::nullopt)
    {
        FValid = FDir.isValid();
        for (const char *sub : {"cache", "config", "data", "runtime"})
            FValid = FValid && QDir(FDir.path()).mkdir(QString::fromLatin1(sub));
        if (ForUser && *ForUser != geteuid()) {
            FValid = FValid && chown(QFile::encodeName(FDir.path()).constData(), *ForUser,
                                     static_cast<gid_t>(-1)) == 0;
            for (const char *sub : {"cache", "config", "data", "runtime"})
                FValid = FValid && chown(QFile::encodeName(FDir.filePath(sub)).constData(),
                                         *ForUser, static_cast<gid_t>(-1)) == 0;
        }
        // The runtime folder must be private to its user.
        FValid =
            FValid && QFile::setPermissions(FDir.filePath("runtime"),
                                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool Valid() const { return FValid; }
    QString Path() const { return FDir.path(); }

    /// The environment of this process with the home and the XDG folders pointing here.
    QProcessEnvironment
    Environment(const QProcessEnvironment &Base = QProcessEnvironment::systemEnvironment()) const
    {
        QProcessEnvironment env = Base;
        env.insert(QStringLiteral("HOME"), FDir.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), FDir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FDir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), FDir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FDir.filePath(QStringLiteral("runtime")));
        return env;
    }

private:
    QTemporaryDir FDir;
    bool FValid = false;
};

/// How to start a child: the program and its arguments, and what to change about the start.
struct TChildStart
{
    QString Program;
    QStringList Args;
    /// The name the program gives its own lines on standard error.
    QByteArray Name;
    QString WorkDir = {};
    /// Changes to the environment, made after the private home was set.
    std::function<void(QProcessEnvironment &)> Environment = {};
    /// Further settings of the process (standard streams) before it starts.
    std::function<void(QProcess &)> Prepare = {};
    /// The user the child runs as; the private home is made writable for that user.
    std::optional<uid_t> User = std::nullopt;
    int TimeoutMs = 60000;
};

/// Runs a child to its end in a private home. A child that outlives the timeout is killed and
/// counts as a failure of the test.
inline TChildResult RunChild(const TChildStart &Start)
{
    TChildResult r;
    const TChildHome home(Start.User);
    EXPECT_TRUE(home.Valid()) << "no private home for " << Start.Program.toStdString();
    QProcessEnvironment env = home.Environment();
    if (Start.Environment)
        Start.Environment(env);
    QProcess p;
    p.setProcessEnvironment(env);
    if (!Start.WorkDir.isEmpty())
        p.setWorkingDirectory(Start.WorkDir);
    if (Start.Prepare)
        Start.Prepare(p);
    p.start(Start.Program, Start.Args);
    const bool finished = p.waitForFinished(Start.TimeoutMs);
    EXPECT_TRUE(finished) << Start.Program.toStdString() << ' '
                          << Start.Args.join(' ').toStdString() << " is still running";
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    r.Exit = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.AllErr = p.readAllStandardError();
    r.Err = ProgramLines(r.AllErr, Start.Name);
    return r;
}
