// knt-launch: stands in for the launcher. It writes the user's values that the program reads
// (user code and name, application folder, report web location, work language) and starts the
// program with a non-empty command line.
//
//   knt-launch --user CODE [--name NAME] [--apploc DIR] [--httploc URL] [--lang 0|1] [--program PATH]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <iostream>
#include <unistd.h>
#include <vector>

#include "platform/registry.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the launcher's values and starts knt."));
    parser.addHelpOption();
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User code."), QStringLiteral("CODE"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("User name."), QStringLiteral("NAME"));
    const QCommandLineOption apploc(QStringLiteral("apploc"), QStringLiteral("Application folder (background picture, reports)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption httploc(QStringLiteral("httploc"), QStringLiteral("Web location of the report files."),
                                     QStringLiteral("URL"));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Work language: 1 Vietnamese, else Korean."),
                                  QStringLiteral("FLAG"), QStringLiteral("0"));
    const QCommandLineOption program(QStringLiteral("program"), QStringLiteral("The program to start (default: knt beside this tool)."),
                                     QStringLiteral("PATH"));
    parser.addOptions({user, name, apploc, httploc, lang, program});
    parser.process(app);
    if (!parser.isSet(user)) {
        std::cerr << "knt-launch: --user is required\n";
        return 2;
    }

    platform::RegistryWriter registry;
    registry.setValue(QStringLiteral("REG_USERID"), parser.value(user));
    registry.setValue(QStringLiteral("REG_USERNAME"), parser.value(name));
    registry.setValue(QStringLiteral("REG_APPLOC"), parser.isSet(apploc) ? QDir(parser.value(apploc)).absolutePath() : QString());
    registry.setValue(QStringLiteral("REG_HTTPLOC"), parser.value(httploc));
    registry.setValue(QStringLiteral("REG_WORK_GUBN"), parser.value(lang));
    if (!registry.sync()) {
        std::cerr << "knt-launch: cannot write " << platform::Registry::defaultPath().toStdString() << "\n";
        return 1;
    }

    const QString target = parser.isSet(program) ? parser.value(program) : QCoreApplication::applicationDirPath() + QStringLiteral("/knt");
    if (!QFileInfo(target).isExecutable()) {
        std::cerr << "knt-launch: cannot run " << target.toStdString() << "\n";
        return 1;
    }
    // The program only asks for a command line that is not empty; the launcher's mark will do.
    const QByteArray path = QFile::encodeName(target);
    const QByteArray mark("/LAUNCHED");
    std::vector<char*> args{const_cast<char*>(path.constData()), const_cast<char*>(mark.constData()), nullptr};
    execv(path.constData(), args.data());
    std::cerr << "knt-launch: cannot run " << target.toStdString() << "\n";
    return 1;
}
