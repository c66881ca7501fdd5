#include "Settings/Widgets/LegalSettingsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace DesignSystem;

namespace {

const QString documentsVersion = QStringLiteral("zidav-2026-09-30.2");
const QString missingTextReason =
    QStringLiteral("O texto deste documento ainda não acompanha este build");

class LegalSection final : public SettingsFormSection {
public:
    explicit LegalSection(SettingsPageModel& page)
        : SettingsFormSection(page, QStringLiteral("Documentos vigentes"))
    {
        for (const QString& document :
             {QStringLiteral("Termos de Uso"), QStringLiteral("Política de Privacidade")}) {
            QLabel* value = nullptr;
            addValueRow(document, &value);
            value->setText(documentsVersion);
        }
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        for (const QString& title :
             {QStringLiteral("Ler Termos"), QStringLiteral("Ler Privacidade"),
              QStringLiteral("Fontes e licenças")})
            buttons->addWidget(
                new AppActionButton(title, std::nullopt, AppActionButtonVariant::quiet, false,
                                    ControlSize::small, std::nullopt, missingTextReason));
        buttons->addStretch(1);
        addRowLayout(buttons);
        addCaption(
            QStringLiteral(
                "Documentos da alpha. O aceite não ativa rastreamento, compartilhamento de uso, integrações ou IA externa. Suporte e privacidade: ") +
            supportAddress() + QLatin1Char('.'));
    }

protected:
    void refresh() override {}

private:
    // The maker's contact page, when the build names one.
    static QString supportAddress()
    {
        const QString configured = QStringLiteral(ORV_SUPPORT_ADDRESS);
        return configured.isEmpty() ? QStringLiteral("endereço não configurado neste build")
                                    : configured;
    }
};

} // namespace

namespace LegalSettingsSection {

void addTo(SettingsSectionRegistry& registry)
{
    registry.add(SettingsSection::legal, SettingsSectionOrder::legalDocuments,
                 [](SettingsPageModel& page) { return new LegalSection(page); });
}

} // namespace LegalSettingsSection
