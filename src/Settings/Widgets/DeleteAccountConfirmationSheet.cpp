/*
 * Asks the user to type a word before the local data can be deleted. Each change of the field runs
 * refreshButton(), which enables the delete button only for text that SettingsPageModel accepts.
 * The click then emits deleteConfirmed() with that text; the deletion itself belongs to whoever
 * receives the signal.
 */
#include "Settings/Widgets/DeleteAccountConfirmationSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Settings/SettingsPageModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

DeleteAccountConfirmationSheet::DeleteAccountConfirmationSheet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Excluir dados locais"));
    setWindowModality(Qt::WindowModal);
    // Set before the explanation is measured, because its height is worked out from width().
    setFixedWidth(460);
    auto* layout = new QVBoxLayout(this);
    // The left and right margins are the 48 taken off the width below: 460 - 48 = 412 is left for
    // the text. Changing one means changing the other.
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Excluir dados locais"));
    title->setFont(textFont(TextStyle::title2, QFont::Bold));
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(new AppActionButton(QStringLiteral("Fechar"),
                                          {.systemImage = QStringLiteral("xmark"),
                                           .variant = AppActionButtonVariant::quiet,
                                           .controlSize = ControlSize::small},
                                          [this] { reject(); }));
    layout->addLayout(header);

    auto* explanation = new QLabel(QStringLiteral(
        "Esta ação remove todos os dados locais, integrações, notificações, backups automáticos e a identidade Apple/Fórum deste computador. Também solicita apagar os totais de tempo compartilhados pelo perfil conectado no servidor; sem rede, isso será repetido no próximo login da mesma conta. A conta do Fórum e suas postagens não são excluídas por aqui."));
    explanation->setWordWrap(true);
    explanation->setForegroundRole(QPalette::PlaceholderText);
    // A dialog of fixed width asks its wrapped text for no more height than one line: give it
    // what the text needs at that width.
    explanation->setMinimumHeight(explanation->heightForWidth(width() - 48));
    layout->addWidget(explanation);

    m_field = new QLineEdit;
    m_field->setPlaceholderText(QStringLiteral("Digite DELETAR para confirmar"));
    m_field->setAccessibleName(m_field->placeholderText());
    ControlOutlineStyle::apply(m_field);
    layout->addWidget(m_field);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Cancelling and the close button in the header both end in reject(), so neither emits
    // deleteConfirmed().
    auto* cancel = new AppActionButton(QStringLiteral("Cancelar"), {}, [this] { reject(); });
    // Disabled from the start, as the field is empty. Clicking sends the text as typed and does
    // not close the sheet.
    m_delete = new AppActionButton(QStringLiteral("Excluir dados locais"),
                                   {.systemImage = QStringLiteral("trash"),
                                    .variant = AppActionButtonVariant::destructive,
                                    .isEnabled = false,
                                    .disabledReason = disabledReason},
                                   [this] { emit deleteConfirmed(m_field->text()); });
    // The dialog has no default button, so Return in the field deletes nothing.
    buttons->addWidget(cancel);
    buttons->addWidget(m_delete);
    layout->addLayout(buttons);

    // textChanged covers pasted text and text set by code as well as typing. It is connected after
    // m_delete is created, since the handler uses it.
    connect(m_field, &QLineEdit::textChanged, this, [this] { refreshButton(); });
    // Typing can start as soon as the sheet opens.
    m_field->setFocus();
}

// Judges the whole text anew each time, so spoiling an accepted word disables the button again.
void DeleteAccountConfirmationSheet::refreshButton()
{
    // The rule for the word is the model's static function, so the sheet holds no copy of it; only
    // the placeholder spells the word out and has to agree with it.
    const bool confirms = SettingsPageModel::confirmsDeletion(m_field->text());
    m_delete->setAvailability(confirms, std::nullopt, disabledReason);
}

#include "moc_DeleteAccountConfirmationSheet.cpp"
