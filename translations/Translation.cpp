/*
 * Installs translators application-wide on construction and withdraws them on destruction; the
 * static loaders only fill a translator the caller owns.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lumiko {

Translation::Translation(const QString &language) : m_language(QStringLiteral("en"))
{
    // On failure both flags stay false and the language stays "en", so the destructor removes
    // nothing.
    if (!load(m_translator, language))
        return;
    // Qt keeps a pointer, not a copy, so the member must live while installed.
    m_installed = QCoreApplication::installTranslator(&m_translator);
    if (m_installed)
        m_language = language;
    // Only beside Lumiko's own: Qt's words alone in another language than the rest would read
    // oddly.
    if (m_installed && loadQt(m_qtTranslator, language))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
}

bool Translation::load(QTranslator &translator, const QString &language)
{
    if (language == u"en" || language.isEmpty())
        return false;
    return translator.load(QStringLiteral(":/i18n/lumiko_%1.qm").arg(language));
}

bool Translation::loadQt(QTranslator &translator, const QString &language)
{
    if (language == u"en" || language.isEmpty())
        return false;
    // QTranslator::load drops trailing parts of a name it cannot find: "de_AT" can end at
    // qtbase_de.qm.
    return translator.load(QStringLiteral("qtbase_%1").arg(language),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translation::~Translation()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace lumiko
