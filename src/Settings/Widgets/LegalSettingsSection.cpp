/*
 * Registers a settings section that shows the documents' version and opens them for reading. Its
 * rows, buttons and caption are written once in the constructor and do not follow any model. A
 * button leads to present, which puts a LegalDocumentSheet over the settings window.
 */
#include "Settings/Widgets/LegalSettingsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Settings/LegalContact.h"
#include "Settings/LegalDocument.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/LegalDocumentSheet.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace DesignSystem;

namespace {

class LegalSection final : public SettingsFormSection {
public:
    explicit LegalSection(SettingsPageModel& page)
        : SettingsFormSection(page, QStringLiteral("Documentos vigentes"))
    {
        for (const QString& document :
             {QStringLiteral("Termos de Uso"), QStringLiteral("Política de Privacidade")}) {
            // addValueRow hands back the label it made through the pointer. Both rows show the
            // same LegalDocuments::version, so the two documents cannot show different versions
            // here.
            QLabel* value = nullptr;
            addValueRow(document, &value);
            value->setText(LegalDocuments::version);
        }
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        // The button's own text is short, while the hint for assistive tools uses the document's
        // full title. The lambda copies the document under its own name, so it still has the right
        // one after the loop.
        for (const auto& [title, document] :
             {std::pair(QStringLiteral("Ler Termos"), LegalDocument::terms),
              std::pair(QStringLiteral("Ler Privacidade"), LegalDocument::privacy),
              std::pair(QStringLiteral("Fontes e licenças"), LegalDocument::sources)})
            buttons->addWidget(new AppActionButton(
                title,
                {.variant = AppActionButtonVariant::quiet,
                 .controlSize = ControlSize::small,
                 .accessibilityHint =
                     QStringLiteral("Abre %1").arg(LegalDocuments::title(document))},
                [this, document = document] { present(document); }));
        buttons->addStretch(1);
        addRowLayout(buttons);
        addCaption(
            QStringLiteral(
                "Documentos da alpha. O aceite não ativa rastreamento, compartilhamento de uso, integrações ou IA externa. ") +
            LegalContact::plainSentence(LegalContact::buildChannel()));
    }

protected:
    // Empty because nothing shown here changes while the page is open.
    void refresh() override {}

private:
    // One document at a time; closing the sheet lets it go.
    void present(LegalDocument document)
    {
        // The QPointer turns null once the closed sheet is deleted, and the buttons work again
        // from then on.
        if (m_sheet)
            return;
        m_sheet = new LegalDocumentSheet(document, window());
        m_sheet->setAttribute(Qt::WA_DeleteOnClose);
        m_sheet->open();
    }

    QPointer<LegalDocumentSheet> m_sheet;
};

} // namespace

namespace LegalSettingsSection {

// The registry receives a function, not a finished section: a new LegalSection is made for the
// page passed to it on each call.
void addTo(SettingsSectionRegistry& registry)
{
    registry.add(SettingsSection::legal, SettingsSectionOrder::legalDocuments,
                 [](SettingsPageModel& page) { return new LegalSection(page); });
}

} // namespace LegalSettingsSection
