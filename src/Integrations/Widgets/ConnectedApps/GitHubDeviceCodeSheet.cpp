/*
 * Shows the user code as large selectable text, a button that runs the given callback and a line
 * telling how long the code lasts. The constructor reads the code once: no timer runs here, so the
 * expiry text does not count down.
 */
#include "Integrations/Widgets/ConnectedApps/GitHubDeviceCodeSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Platform/Core/CountPhrase.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

GitHubDeviceCodeSheet::GitHubDeviceCodeSheet(const GitHubDeviceCode& code,
                                             std::function<void()> openGitHub, QWidget* parent)
    : ConnectedAppSheet(QStringLiteral("Conectar GitHub"), 420, parent)
{
    addExplanation(QStringLiteral("Digite este código no GitHub para autorizar o Orv-Velmo."),
                   false);
    m_userCode = new QLabel(code.userCode, this);
    m_userCode->setFont(monospacedFont(34, QFont::Bold));
    m_userCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow `setTextInteractionFlags`, which sets a focus policy of its own; StrongFocus
    // lets the Tab key reach the code so that it can be selected by keyboard.
    m_userCode->setFocusPolicy(Qt::StrongFocus);
    m_userCode->setAccessibleName(QStringLiteral("Código do GitHub"));
    m_userCode->setContentsMargins(0, 8, 0, 8);
    body()->addWidget(m_userCode);
    auto* open = new AppActionButton(QStringLiteral("Abrir GitHub"),
                                     {.systemImage = QStringLiteral("arrow.up.right.square"),
                                      .variant = AppActionButtonVariant::primary},
                                     std::move(openGitHub), this);
    body()->addWidget(open, 0, Qt::AlignLeft);
    addExplanation(expiryText(code.expiresIn), true);
    open->setFocus();
}

// Takes seconds and drops the rest of the division: 899 gives 14 minutes, and anything under 60
// gives 0.
QString GitHubDeviceCodeSheet::expiryText(qint64 expiresIn)
{
    return QStringLiteral("O código expira em cerca de ") +
           CountPhrase::of(expiresIn / 60, QStringLiteral("minuto"), QStringLiteral("minutos")) +
           QLatin1Char('.');
}
