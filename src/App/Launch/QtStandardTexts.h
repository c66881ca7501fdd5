// Qt's own texts (context menus, dialog buttons, file dialogs) in Brazilian Portuguese, from the
// translations Qt installs ("qtbase_pt_BR" in Qt's translations folder, Debian's
// qt6-translations-l10n). Installed on the running application for the life of this object;
// without those files Qt's texts stay in English and nothing else changes.
#pragma once

#include <QTranslator>

class QtStandardTexts {
public:
    QtStandardTexts();
    ~QtStandardTexts();
    QtStandardTexts(const QtStandardTexts&) = delete;
    QtStandardTexts& operator=(const QtStandardTexts&) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
