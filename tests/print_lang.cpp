// Checks the interface language Qt reports for this process's environment against argv[1].
#include "QtLocaleService.h"

#include <QCoreApplication>
#include <cstdio>

using namespace lumiko;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString got = QtLocaleService().currentLangId();
    const QString expected = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("%s\n", qPrintable(got));
    return got == expected ? 0 : 1;
}
