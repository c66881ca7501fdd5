/*
 * Shows what the tracker may store and read, and lets the user change or recheck it. The private
 * section builds a fixed set of rows, and showValues refills them from the settings record and the
 * page model; only the browser lines are rebuilt each time. Switches write through the page model,
 * while the buttons ask it to read permissions again. Results come back through the model's change
 * signal, not through return values. Because drawing goes through SettingsRecordSection, nothing
 * here is filled in until a settings record exists.
 */
#include "Settings/Widgets/PrivacySettingsSection.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Settings/AppSettings.h"
#include "Settings/PrivacyEffectiveValues.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsRecordSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

const QString accessibilityGrantedReason =
    QStringLiteral("O acesso de Acessibilidade já está concedido");
// This desktop has no pane where the user grants browser automation.
const QString noAutomationSettingsReason =
    QStringLiteral("Este sistema não tem um ajuste de automação de navegadores para abrir");

class PrivacySection final : public SettingsRecordSection {
public:
    // Creates all the widgets showValues will touch, then draws for the first time. Inside the
    // lambdas the page is reached with this->page() because the constructor's parameter has the
    // same name as the accessor.
    explicit PrivacySection(SettingsPageModel& page)
        : SettingsRecordSection(page, QStringLiteral("Privacidade"))
    {
        QLabel* cloudValue = nullptr;
        addValueRow(QStringLiteral("Sincronização pessoal"), &cloudValue);
        // Set once and never refreshed: this row is fixed text and does not follow the sync
        // coordinator's state.
        cloudValue->setText(QStringLiteral("desligada"));
        addCaption(QStringLiteral(
            "A nuvem pessoal privada continua desligada até que o serviço seja configurado, a migração dos dados seja verificada e os testes em dois computadores sejam concluídos. Iniciar sessão com a Apple não altera este estado."));
        // The handler changes one field of the record through the page's write. showValues sets
        // the switch with signals blocked, so redrawing cannot start another write.
        m_fullTitles =
            addSwitch(QStringLiteral("Guardar títulos completos de janelas"), [this](bool on) {
                this->page().write([on](AppSettings& s) { s.setStoreFullWindowTitles(on); });
            });
        m_queryStrings =
            addSwitch(QStringLiteral("Guardar query strings de URLs"), [this](bool on) {
                this->page().write([on](AppSettings& s) { s.setStoreURLQueryStrings(on); });
            });
        // The value label stays empty until showValues runs.
        addValueRow(QStringLiteral("Acessibilidade"), &m_accessibility);
        m_grant = new AppActionButton(
            QStringLiteral("Conceder acesso"),
            {.systemImage = QStringLiteral("lock"), .controlSize = ControlSize::small},
            [this] { this->page().refreshAccessibility(); });
        auto* accessibilityButtons = new QHBoxLayout;
        accessibilityButtons->setSpacing(10);
        accessibilityButtons->addWidget(m_grant);
        accessibilityButtons->addWidget(
            new AppActionButton(QStringLiteral("Atualizar"),
                                {.systemImage = QStringLiteral("arrow.triangle.2.circlepath"),
                                 .controlSize = ControlSize::small},
                                [this] { this->page().refreshAccessibility(); }));
        accessibilityButtons->addStretch(1);
        addRowLayout(accessibilityButtons);
        // Makes five blank rows whose label and value are both filled later by position.
        // showValues writes entry i of the effective values into row i, so the list from
        // PrivacyEffectiveValues may hold at most five entries; a sixth would index past these
        // lists. When that list grows, this count must grow with it.
        for (int i = 0; i < 5; ++i) {
            QLabel* value = nullptr;
            m_effectiveLabels.append(addValueRow(QString(), &value));
            m_effectiveValues.append(value);
        }
        auto* automationButtons = new QHBoxLayout;
        automationButtons->setSpacing(10);
        automationButtons->addWidget(
            new AppActionButton(QStringLiteral("Testar automação"),
                                {.systemImage = QStringLiteral("arrow.triangle.2.circlepath"),
                                 .controlSize = ControlSize::small},
                                [this] { this->page().refreshAutomationStatuses(); }));
        // Nothing in this section enables the button later, so it has no action, only the reason
        // it is disabled.
        automationButtons->addWidget(new AppActionButton(
            QStringLiteral("Abrir Automação"), {.systemImage = QStringLiteral("link"),
                                                .isEnabled = false,
                                                .controlSize = ControlSize::small,
                                                .disabledReason = noAutomationSettingsReason}));
        automationButtons->addStretch(1);
        addRowLayout(automationButtons);
        // A single row holds all browser lines, so their number can change without adding rows or
        // hairlines to the card.
        auto* browsers = new QWidget;
        m_browsers = new QVBoxLayout(browsers);
        m_browsers->setContentsMargins(0, 0, 0, 0);
        m_browsers->setSpacing(4);
        addRow(browsers);
        addCaption(QStringLiteral(
            "Permite capturar domínio e caminho sanitizado da aba ativa em navegadores suportados. Sem permissão, o rastreador continua gravando app e janela."));
        // The section is not yet connected to the model here, so a change announced during this
        // call does not reach it. The first refresh, in connectRefresh below, shows whatever the
        // page holds by then.
        page.refreshAutomationStatuses();
        connectRefresh();
    }

protected:
    // Called from the base class's refresh, and only when there is a record. The accessibility and
    // browser states come from the page instead, but they too wait for a record because they are
    // drawn here.
    void showValues(const AppSettings& s) override
    {
        setCheckedQuietly(m_fullTitles, s.storeFullWindowTitles());
        setCheckedQuietly(m_queryStrings, s.storeURLQueryStrings());
        const bool trusted = page().accessibilityTrusted();
        m_accessibility->setText(trusted ? QStringLiteral("concedida")
                                         : QStringLiteral("pendente"));
        // The grant button is usable only while access is pending; once access is granted it is
        // disabled, with the reason.
        m_grant->setAvailability(!trusted, std::nullopt, accessibilityGrantedReason);
        // Computed from the same record as the switches, so these rows and the switches agree
        // after each redraw.
        const QList<PrivacyEffectiveValue> values = PrivacyEffectiveValues::make(s);
        for (qsizetype i = 0; i < values.size(); ++i) {
            m_effectiveLabels.at(i)->setText(values.at(i).label);
            m_effectiveValues.at(i)->setText(values.at(i).value);
        }
        showBrowsers();
    }

private:
    // Throws away the old lines and makes new ones, since browsers can appear or vanish between
    // refreshes. An empty list gets one explanatory line instead of a blank row.
    void showBrowsers()
    {
        while (QLayoutItem* item = m_browsers->takeAt(0)) {
            // The layout item does not delete its widget, so the label has to be deleted
            // separately.
            delete item->widget();
            delete item;
        }
        const DesignSystem::ShowsLaidOutChildren showsAdded(*m_browsers);
        const QList<BrowserAutomationRow>& rows = page().browserAutomationStatuses();
        if (rows.isEmpty()) {
            m_browsers->addWidget(
                caption(QStringLiteral("Nenhum navegador suportado detectado neste computador.")));
            return;
        }
        for (const BrowserAutomationRow& row : rows)
            m_browsers->addWidget(caption(row.name + QStringLiteral(": ") +
                                          BrowserAutomationRow::statusText(row.status)));
    }
    // Lighter than the base class's makeCaption: the text neither wraps nor can be selected.
    static QLabel* caption(const QString& text)
    {
        auto* label = new QLabel(text);
        label->setFont(textFont(TextStyle::caption));
        label->setForegroundRole(QPalette::PlaceholderText);
        return label;
    }

    QCheckBox* m_fullTitles;
    QCheckBox* m_queryStrings;
    QLabel* m_accessibility = nullptr;
    AppActionButton* m_grant;
    // Parallel lists: index i in both belongs to the same row.
    QList<QLabel*> m_effectiveLabels;
    QList<QLabel*> m_effectiveValues;
    QVBoxLayout* m_browsers;
};

} // namespace

namespace PrivacySettingsSection {

void addTo(SettingsSectionRegistry& registry)
{
    registry.add(SettingsSection::tracking, SettingsSectionOrder::privacy,
                 [](SettingsPageModel& page) { return new PrivacySection(page); });
}

} // namespace PrivacySettingsSection
