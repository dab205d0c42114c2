#include "Translation.h"

#include <QCoreApplication>

namespace lumiko {

Translation::Translation(const QString &language) : m_language(QStringLiteral("en"))
{
    if (!load(m_translator, language))
        return;
    m_installed = QCoreApplication::installTranslator(&m_translator);
    if (m_installed)
        m_language = language;
}

bool Translation::load(QTranslator &translator, const QString &language)
{
    if (language == u"en" || language.isEmpty())
        return false;
    return translator.load(QStringLiteral(":/i18n/lumiko_%1.qm").arg(language));
}

Translation::~Translation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace lumiko
