// Helpers of the GUI tests: running the velmora binary and writing small program files.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

struct TVelmora_Result {
    int Exit_Code = -1;
    bool Crashed = false;
    std::string Out;  // standard output
    std::string Err;  // standard error
};

// Starts Program (the velmora binary unless given) under the offscreen platform, unless the
// process was given an environment of its own.
inline void Start_Velmora(QProcess& Process, const QStringList& Args,
                          const QString& Program = QStringLiteral(VELMORA_BINARY))
{
    if (Process.processEnvironment().isEmpty()) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Process.setProcessEnvironment(Env);
    }
    Process.start(Program, Args);
}

// Runs to the end, with Input on standard input (then closed), for at most Limit_Ms, in Env
// when it is not empty.
inline TVelmora_Result Run_Velmora(const QStringList& Args, const QString& Program =
                                       QStringLiteral(VELMORA_BINARY),
                                   const std::string& Input = {}, int Limit_Ms = 20000,
                                   const QProcessEnvironment& Env = {})
{
    QProcess Process;
    Process.setProcessEnvironment(Env);
    Start_Velmora(Process, Args, Program);
    TVelmora_Result Result;
    if (!Process.waitForStarted(Limit_Ms))
        return Result;
    Process.write(Input.data(), static_cast<qint64>(Input.size()));
    Process.closeWriteChannel();
    if (!Process.waitForFinished(Limit_Ms)) {
        Process.kill();
        Process.waitForFinished();
        return Result;
    }
    Result.Crashed = Process.exitStatus() != QProcess::NormalExit;
    Result.Exit_Code = Process.exitCode();
    Result.Out = Process.readAllStandardOutput().toStdString();
    Result.Err = Process.readAllStandardError().toStdString();
    return Result;
}

inline QString Write_File(const QTemporaryDir& Dir, const QString& Name, const std::string& Bytes)
{
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly))
        File.write(Bytes.data(), static_cast<qint64>(Bytes.size()));
    return Path;
}
