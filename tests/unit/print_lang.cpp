// Checks the interface language chosen for this process's environment against argv[1].
#include "Language.h"
#include "QtLocaleService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace lumiko;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList languages = QtLocaleService().uiLanguages();
    const QString got = chooseLanguage(languages);
    const QString expected = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("%s (from %s)\n", qPrintable(got), qPrintable(languages.join(u',')));
    return got == expected ? 0 : 1;
}
