/*
 * Ties one translator's installation to the object's lifetime.
 */
#include "App/Launch/QtStandardTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtStandardTexts::QtStandardTexts()
{
    // A failed load skips the installation, so `m_installed` is true when both steps succeeded and
    // the destructor removes nothing otherwise.
    m_installed = m_translator.load(QStringLiteral("qtbase_pt_BR"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&m_translator);
}

QtStandardTexts::~QtStandardTexts()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}
