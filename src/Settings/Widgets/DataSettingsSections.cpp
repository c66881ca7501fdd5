/*
 * Supplies four sections of buttons whose actions all go to the page model; no data is read,
 * written or deleted here. Only the local data section has something to refresh, the result line
 * of a transfer, so it alone connects to refreshes. The other three are fixed once built. addTo()
 * registers a factory for each, and the sections come into being when a factory is called with a
 * page.
 */
#include "Settings/Widgets/DataSettingsSections.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

using namespace DesignSystem;

namespace {

// Shortens the making of a button with a symbol. `action` may be empty, as menuButton() passes it
// when it connects the click itself.
AppActionButton* button(const QString& title, const QString& symbol, AppActionButtonVariant variant,
                        std::function<void()> action)
{
    return new AppActionButton(title, {.systemImage = symbol, .variant = variant},
                               std::move(action));
}

// Export and import each open a format menu; the backup acts directly. Choices go to the model,
// and what it has to say returns through transferMessage() into the caption at the bottom.
class LocalDataSection final : public SettingsFormSection {
public:
    explicit LocalDataSection(SettingsPageModel& page)
        : SettingsFormSection(page, QStringLiteral("Dados locais"))
    {
        // The menus are children of the section and live as long as it does. In the lambdas
        // `this->page()` is spelled out because the constructor's parameter `page` hides the
        // method of that name.
        auto* exportMenu = new QMenu(this);
        exportMenu->addAction(QStringLiteral("JSON"), this,
                              [this] { this->page().beginExport(ImportFormat::json); });
        exportMenu->addAction(QStringLiteral("CSV"), this,
                              [this] { this->page().beginExport(ImportFormat::csv); });
        auto* importMenu = new QMenu(this);
        importMenu->addAction(QStringLiteral("JSON"), this,
                              [this] { this->page().requestImport(ImportFormat::json); });
        importMenu->addAction(QStringLiteral("CSV"), this,
                              [this] { this->page().requestImport(ImportFormat::csv); });
        importMenu->addSeparator();
        // Restoring a backup sits in the import menu but has its own request, since it takes no
        // format.
        importMenu->addAction(QStringLiteral("Restaurar de um backup…"), this,
                              [this] { this->page().requestBackupRestore(); });
        m_export = menuButton(QStringLiteral("Exportar"), QStringLiteral("square.and.arrow.up"),
                              exportMenu);
        m_import = menuButton(QStringLiteral("Importar"), QStringLiteral("square.and.arrow.down"),
                              importMenu);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(m_export);
        row->addWidget(m_import);
        row->addWidget(button(QStringLiteral("Fazer backup agora"), QStringLiteral("externaldrive"),
                              AppActionButtonVariant::secondary,
                              [this] { this->page().backUpNow(); }));
        row->addStretch(1);
        addRowLayout(row);
        addCaption(QStringLiteral(
            "JSON é uma exportação parcial não criptografada e pode incluir notas bíblicas sensíveis; não contém todo o estado do app. CSV contém somente tarefas."));
        // The caption is created empty and kept, so that refresh() can fill it. The object name
        // lets it be found from outside the class.
        m_message = addCaption(QString());
        m_message->setObjectName(QStringLiteral("transferMessage"));
        // Called once m_message exists, because refresh() dereferences it.
        connectRefresh();
    }

protected:
    // Shows the model's line, or hides the whole row when there is none, so that an empty caption
    // takes no space. Clearing the text as well keeps an old result from staying in the hidden
    // label.
    void refresh() override
    {
        const std::optional<QString>& message = page().transferMessage();
        m_message->setText(message.value_or(QString()));
        setRowVisible(m_message, message.has_value());
    }

private:
    // Makes a button that opens `menu` under itself. The button's own action is left empty and the
    // click is connected here, because the handler needs the button's position, known only once it
    // exists.
    AppActionButton* menuButton(const QString& title, const QString& symbol, QMenu* menu)
    {
        menu->setTitle(title);
        menu->setObjectName(title);
        auto* control = button(title, symbol, AppActionButtonVariant::secondary, {});
        // The menu is the connection's context, so the handler is dropped if the menu is destroyed
        // first.
        connect(control, &QAbstractButton::clicked, menu, [control, menu] {
            // The point is the button's lower left corner in screen coordinates: for a button 28
            // high, (0, 28) of the button, so the menu starts right below it.
            menu->popup(control->mapToGlobal(QPoint(0, control->QWidget::height())));
        });
        return control;
    }

    AppActionButton* m_export;
    AppActionButton* m_import;
    QLabel* m_message;
};

class SampleDataSection final : public SettingsFormSection {
public:
    explicit SampleDataSection(SettingsPageModel& page)
        : SettingsFormSection(page, QStringLiteral("Dados de exemplo"))
    {
        auto* row = new QHBoxLayout;
        row->addWidget(button(QStringLiteral("Criar dados de exemplo"),
                              QStringLiteral("wand.and.stars"), AppActionButtonVariant::secondary,
                              [this] { this->page().seedDemoData(); }));
        row->addStretch(1);
        addRowLayout(row);
    }

protected:
    // Nothing shown here depends on the model, so there is nothing to update.
    void refresh() override {}
};

// Passes no title to the base, unlike the other sections. The click only requests the restore; the
// model takes it from there.
class RestoreDefaultsSection final : public SettingsFormSection {
public:
    explicit RestoreDefaultsSection(SettingsPageModel& page) : SettingsFormSection(page)
    {
        auto* row = new QHBoxLayout;
        row->addWidget(button(QStringLiteral("Restaurar padrões"),
                              QStringLiteral("arrow.counterclockwise"),
                              AppActionButtonVariant::destructive,
                              [this] { this->page().requestRestoreDefaults(); }));
        row->addStretch(1);
        addRowLayout(row);
    }

protected:
    void refresh() override {}
};

// The button asks the model to present the deletion and removes nothing itself. The long text is
// the section's note and tells the user, before the click, what is removed and what stays.
class ThisComputerSection final : public SettingsFormSection {
public:
    explicit ThisComputerSection(SettingsPageModel& page)
        : SettingsFormSection(
              page, QStringLiteral("Este computador"),
              QStringLiteral(
                  "Remove dados locais, desconecta integrações e limpa a identidade deste computador. A sessão do Fórum é encerrada antes; as contas do sistema não são alteradas. Se o compartilhamento de tempo do perfil conectado estava ativo, a exclusão dos totais remotos é solicitada; sem rede, será repetida no próximo login da mesma conta."))
    {
        auto* row = new QHBoxLayout;
        row->addWidget(button(QStringLiteral("Excluir dados locais"), QStringLiteral("trash"),
                              AppActionButtonVariant::destructive,
                              [this] { this->page().presentDeleteAccount(); }));
        row->addStretch(1);
        addRowLayout(row);
    }

protected:
    void refresh() override {}
};

} // namespace

namespace DataSettingsSections {

// The first argument picks the page and the second the place on it. Three sections go to the data
// page; the last goes to the account page, although it is defined here with them.
void addTo(SettingsSectionRegistry& registry)
{
    registry.add(SettingsSection::data, SettingsSectionOrder::localData,
                 [](SettingsPageModel& page) { return new LocalDataSection(page); });
    registry.add(SettingsSection::data, SettingsSectionOrder::sampleData,
                 [](SettingsPageModel& page) { return new SampleDataSection(page); });
    registry.add(SettingsSection::data, SettingsSectionOrder::restoreDefaults,
                 [](SettingsPageModel& page) { return new RestoreDefaultsSection(page); });
    registry.add(SettingsSection::account, SettingsSectionOrder::thisComputer,
                 [](SettingsPageModel& page) { return new ThisComputerSection(page); });
}

} // namespace DataSettingsSections
