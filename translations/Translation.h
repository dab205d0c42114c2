#pragma once

#include <QString>
#include <QTranslator>

namespace lumiko {

// The interface's texts in one language, from the translations built into the program, and
// Qt's own words (the command line's "Options:" and "Unknown option", for one) from the Qt
// translations installed on the system, for as long as this lives: Qt's tr() and QML's qsTr()
// answer in it. English, the source language, needs none.
class Translation {
public:
    explicit Translation(const QString &language);
    ~Translation();
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // The language the texts are in: the one asked for, or "en" where it is not built in.
    const QString &language() const { return m_language; }

    // Loads the built-in translation of language into translator, for texts read before the
    // application object exists (Qt installs translators only on one); false where there is
    // none, English among them.
    static bool load(QTranslator &translator, const QString &language);
    // Loads Qt's own translation of language (its base module's) into translator; false
    // where the system has none.
    static bool loadQt(QTranslator &translator, const QString &language);

private:
    QString m_language;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    bool m_installed = false;
    bool m_qtInstalled = false;
};

} // namespace lumiko
