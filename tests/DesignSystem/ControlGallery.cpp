/*
 * Lists the design system's controls as named recipes, each able to build one control in a given
 * state with sample text. An entry holds a title and a maker that takes the parent widget; some
 * add a function that picks a widget inside the control, or one that disables the control through
 * its own setter. Making the list builds no widget: controls appear when a maker is run, and each
 * run gives a new one. The picking and disabling functions cast without a check, so they must be
 * handed the widget that their own entry's maker returned.
 */
#include "ControlGallery.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppLogoView.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/MetricTile.h"
#include "DesignSystem/Controls/ModernHoverSurface.h"
#include "DesignSystem/Controls/PriorityBadge.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TrackingStatusWidgets.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Feedback/TooltipPanel.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Layout/AppSectionSurfaces.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/IntegrationColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QLabel>
#include <QPushButton>

using namespace DesignSystem;

// Shared by the StyledButton entries, so that they differ by style, text, symbol and selection and
// not by setup. The button is made under the parent it is given, which then owns it.
static StyledButton* styled(ButtonStyle style, QWidget* parent, const QString& text,
                            const QString& symbol, bool selected = false)
{
    auto* button = new StyledButton(style, parent);
    button->setText(text);
    button->setSymbol(symbol, 14);
    button->setSelected(selected);
    // A pill gets 5 above and below where the other styles get 6; the sides are 10 for both.
    button->setContentPadding(style == ButtonStyle::brandPill ? QMargins(10, 5, 10, 5)
                                                              : QMargins(10, 6, 10, 6));
    // Lets both Tab and a click give the button focus, whatever the control's own default is.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The makers run after this function has returned, so whatever they need from a loop is captured
// by copy. A capture by reference would point at a loop variable that is gone.
QList<GalleryEntry> galleryEntries()
{
    QList<GalleryEntry> entries;
    // Entry fields are filled by position: title, maker, picker, disabler. Entries that need only
    // the first two stop there; one with a disabler but no picker must put nullptr in the third
    // place.
    entries << GalleryEntry{"Modern hover style", [](QWidget* p) {
                                return styled(ButtonStyle::modernHover, p, "Arquivar", "tray.full");
                            }};
    entries << GalleryEntry{"Popover action style", [](QWidget* p) {
                                return styled(ButtonStyle::popoverAction, p, "Duplicar tarefa",
                                              "square.and.pencil");
                            }};
    entries << GalleryEntry{"Brand pill style", [](QWidget* p) {
                                return styled(ButtonStyle::brandPill, p, "Filtrar", "list.bullet");
                            }};
    // The one button from this helper that passes the selected flag; the others rely on its
    // default of false.
    entries << GalleryEntry{"Brand pill, selected", [](QWidget* p) {
                                return styled(ButtonStyle::brandPill, p, "Hoje", "sun.max", true);
                            }};
    entries << GalleryEntry{
        "Content style",
        [](QWidget* p) { return styled(ButtonStyle::content, p, "Título da tarefa", "doc.text"); }};
    // The disabler calls the surface's own setter and not QWidget::setEnabled, so it is the
    // surface's own disabled state that gets shown. The null before it says that no inner widget
    // is picked.
    entries << GalleryEntry{
        "Hover surface",
        [](QWidget* p) {
            // Made without a parent and handed to the surface as its content; only the surface is
            // given p.
            auto* label = new QLabel("Conteúdo realçado");
            label->setMargin(8);
            return new ModernHoverSurface(label, 8, true, p);
        },
        nullptr, [](QWidget* c) { static_cast<ModernHoverSurface*>(c)->setSurfaceEnabled(false); }};
    entries << GalleryEntry{
        "Section label", [](QWidget* p) { return new BrandSectionLabel("Próximas tarefas", p); }};
    entries << GalleryEntry{"Screen header", [](QWidget* p) {
                                // Goes in through the header's options and not through p, so it is
                                // placed as the header's action and not beside the header.
                                auto* actions = new QPushButton("Nova tarefa");
                                auto* header = new ScreenHeader("Hoje",
                                                                {.systemImage = "sun.max",
                                                                 .subtitle = "3 tarefas",
                                                                 .status = "Sincronizado agora",
                                                                 .actions = actions},
                                                                p);
                                // The header's height depends on its width, so the height is asked
                                // for at 420 and set together with that width. A different width
                                // in either call could leave wrapped text cut off or with empty
                                // space below.
                                header->resize(420, header->heightForWidth(420));
                                // Stops a layout from narrowing the header below the width its
                                // height was worked out for.
                                header->setMinimumWidth(420);
                                return header;
                            }};
    entries << GalleryEntry{"Metric tile", [](QWidget* p) {
                                auto* tile = new MetricTile("Tarefas abertas", "128", "checklist",
                                                            std::nullopt, p);
                                // A lower bound only: the tile may still grow with its text or
                                // with the layout it is put in.
                                tile->setMinimumWidth(180);
                                return tile;
                            }};
    // Puts two widgets in one entry, placed by hand because the row has no layout. The badge stays
    // at the origin and the indicator starts at 96, which leaves it 16 of the row's 112.
    entries << GalleryEntry{"Tracking badge and indicator", [](QWidget* p) {
                                auto* row = new QWidget(p);
                                auto* badge = new TrackingStatusBadge(row);
                                // The badge and the indicator get different settings, so the one
                                // entry covers two tracking states.
                                badge->setSettings(TrackingSettings{true, false});
                                auto* indicator = new RecordingStatusIndicator(row);
                                indicator->setSettings(TrackingSettings{false, false});
                                indicator->move(96, 0);
                                // Without a layout the row has no size hint that counts its
                                // children, so its size has to be given here.
                                row->resize(112, 22);
                                return row;
                            }};
    // Only the first row spells out std::pair; the bare braces after it take their type from it. A
    // new variant needs one more row here and nothing in the maker, unless it wants its own text.
    for (auto [name, variant] :
         {std::pair{"Action button, primary", AppActionButtonVariant::primary},
          {"Action button, secondary", AppActionButtonVariant::secondary},
          {"Action button, quiet", AppActionButtonVariant::quiet},
          {"Action button, destructive", AppActionButtonVariant::destructive}}) {
        entries << GalleryEntry{
            name, [variant = variant](QWidget* p) {
                // Text and symbol follow the variant: the destructive button says "Excluir" with a
                // trash symbol, the other three share the save text and a checkmark.
                const bool destructive = variant == AppActionButtonVariant::destructive;
                return new AppActionButton(
                    destructive ? "Excluir" : "Salvar alterações",
                    {.systemImage = destructive ? QString("trash") : QString("checkmark"),
                     .variant = variant},
                    {}, p);
            }};
    }
    // The plain appearance is listed twice, the second time selected, so the pair shows what
    // selection alone changes.
    for (auto [name, appearance, selected] :
         {std::tuple{"Icon button, plain", AppIconButtonAppearance::plain, false},
          std::tuple{"Icon button, plain selected", AppIconButtonAppearance::plain, true},
          std::tuple{"Icon button, bordered", AppIconButtonAppearance::bordered, false},
          std::tuple{"Icon button, prominent", AppIconButtonAppearance::prominent, false}}) {
        entries << GalleryEntry{name, [appearance = appearance, selected = selected](QWidget* p) {
                                    // Hit target and glyph size are the same for all four, so a
                                    // difference between them comes from the appearance or the
                                    // selection.
                                    return new AppIconButton("Adicionar", "plus",
                                                             {.appearance = appearance,
                                                              .isSelected = selected,
                                                              .hitTarget = 30,
                                                              .glyphSize = 15},
                                                             {}, p);
                                }};
    }
    // Names no appearance and so takes the default one; what it adds to the icon buttons above is
    // the brand palette.
    entries << GalleryEntry{"Alarm symbol, brand palette", [](QWidget* p) {
                                return new AppIconButton(
                                    "Lembrete", "alarm",
                                    {.hitTarget = 30, .glyphSize = 16, .usesBrandPalette = true},
                                    {}, p);
                            }};
    entries << GalleryEntry{"Header button", [](QWidget* p) {
                                return new VelmoHeaderButton("Assistente", "sparkles", false, true,
                                                             std::nullopt, std::nullopt, {}, p);
                            }};
    // Differs from the entry above by its third argument, now true, and by giving no symbol name,
    // the case its title calls the mark.
    entries << GalleryEntry{"Header button, presented, mark", [](QWidget* p) {
                                return new VelmoHeaderButton("Velmo", QString(), true, true,
                                                             std::nullopt, std::nullopt, {}, p);
                            }};
    // The menu is a child of p and not of the button, so it is deleted with p and outlasts a
    // button deleted on its own. It has no items, as only the closed button matters here.
    entries << GalleryEntry{"Icon menu button", [](QWidget* p) {
                                return new AppIconMenuButton("Mais ações", "ellipsis.circle", 30,
                                                             15, false, new QMenu(p), std::nullopt,
                                                             std::nullopt, p);
                            }};
    entries << GalleryEntry{"Filter menu", [](QWidget* p) {
                                return new AppFilterMenu("Projeto", "folder", std::nullopt,
                                                         std::nullopt, true, new QMenu(p), p);
                            }};
    // The same control as the entry above with a value, "Alta", where that one passes
    // std::nullopt; the value is what makes it the emphasised case.
    entries << GalleryEntry{"Filter menu, emphasised", [](QWidget* p) {
                                return new AppFilterMenu("Prioridade", "exclamationmark.triangle",
                                                         "Alta", std::nullopt, true, new QMenu(p),
                                                         p);
                            }};
    entries << GalleryEntry{"Header tabs",
                            [](QWidget* p) {
                                // These tabs take bare values and a function that turns a value
                                // into its title, unlike the segmented tabs below, which carry
                                // value and title together.
                                return new AppHeaderTabs(
                                    "Modo", {0, 1, 2},
                                    [](const QVariant& v) {
                                        // Each value doubles as an index into the list, so 1 gives
                                        // "Semana". A value outside 0 to 2 would read past its
                                        // ends, so the values and the titles must be changed
                                        // together.
                                        return QStringList{"Dia", "Semana", "Mês"}[v.toInt()];
                                    },
                                    1, p);
                            },
                            [](QWidget* c) {
                                // Picks the first tab inside the control. Taking index 0 needs at
                                // least one tab, which the three values above provide.
                                return static_cast<QWidget*>(
                                    static_cast<AppHeaderTabs*>(c)->tabs()[0]);
                            }};
    entries << GalleryEntry{"Segmented tabs", [](QWidget* p) {
                                return new AppSegmentedTabs(
                                    "Visão", {{0, "Lista"}, {1, "Quadro"}, {2, "Calendário"}}, 0,
                                    26, p);
                            }};
    // One role is listed twice to show it with and without selection; accent and warning appear
    // unselected only.
    for (auto [name, role, selected] : {std::tuple{"Card, standard", AppCardRole::standard, false},
                                        std::tuple{"Card, selected", AppCardRole::standard, true},
                                        std::tuple{"Card, accent", AppCardRole::accent, false},
                                        std::tuple{"Card, warning", AppCardRole::warning, false}}) {
        entries << GalleryEntry{name,
                                [role = role, selected = selected](QWidget* p) {
                                    // The line break gives the card two lines of text, so its
                                    // height is shown with more than a single row.
                                    auto* label = new QLabel("Revisar proposta\nHoje, 14:00");
                                    label->setMargin(12);
                                    auto* card = new AppCardSurface(role, {.isSelected = selected},
                                                                    label, p);
                                    card->setMinimumWidth(180);
                                    return static_cast<QWidget*>(card);
                                },
                                nullptr,
                                [selected = selected](QWidget* c) {
                                    // The whole state is handed over at once, so the selection has
                                    // to be repeated. With isEnabled alone, isSelected would go in
                                    // at its default and "Card, selected" would be disabled as an
                                    // unselected card.
                                    static_cast<AppCardSurface*>(c)->setCardState(
                                        {.isSelected = selected, .isEnabled = false});
                                }};
    }
    // Shows the badges and the flow layout together: four badges of growing priority in a row held
    // to 150 wide, so the layout has to break lines when they don't fit.
    entries << GalleryEntry{"Priority badges (flow layout)", [](QWidget* p) {
                                auto* row = new QWidget(p);
                                auto* flow = new FlowLayout(6, row);
                                for (auto level : {PriorityLevel::low, PriorityLevel::medium,
                                                   PriorityLevel::high, PriorityLevel::urgent})
                                    flow->addWidget(new PriorityBadge(level, false));
                                // Asked for only after the badges are added, since the height
                                // depends on how they wrap at 150. Asked earlier, it would be
                                // worked out for an empty layout and the row fixed at that height.
                                row->setFixedSize(150, flow->heightForWidth(150));
                                return row;
                            }};
    entries << GalleryEntry{"Catalog creation card", [](QWidget* p) {
                                auto* card = new CatalogCreationCard("Novo projeto",
                                                                     "Cria um projeto", {}, p);
                                // Only the width is fixed; the height is left to the card.
                                card->setFixedWidth(200);
                                return static_cast<QWidget*>(card);
                            }};
    entries << GalleryEntry{"Detail sidebar section", [](QWidget* p) {
                                // The content is a plain label, enough to show the section's
                                // heading and body together without a real calendar behind it.
                                auto* section = new AppDetailSidebarSection(
                                    "Agenda", "calendar", true, new QLabel("Sem eventos hoje"), p);
                                section->setFixedWidth(220);
                                return static_cast<QWidget*>(section);
                            }};
    // One loop makes the valid and the invalid field, and title, text and flag all follow the same
    // bool, so they can't disagree.
    for (bool invalid : {false, true}) {
        entries << GalleryEntry{invalid ? "Task text field, invalid" : "Task text field",
                                [invalid](QWidget* p) {
                                    auto* field = new AppTaskTextField(p);
                                    // The invalid sample has day 32 and month 13, which no
                                    // calendar has, so the text fits the error look.
                                    field->setText(invalid ? "32/13/2026" : "Revisar contrato");
                                    // The error look is asked for outright, so the entry doesn't
                                    // rest on the field judging its own text.
                                    field->setInvalid(invalid);
                                    field->setFixedWidth(180);
                                    return static_cast<QWidget*>(field);
                                }};
    }
    // The picker looks for the container among the labelled field's descendants. findChild gives
    // null when there is none, so this works only while the field keeps the container somewhere
    // beneath itself.
    entries << GalleryEntry{"Labeled field container",
                            [](QWidget* p) {
                                auto* field = new AppLabeledField(
                                    "Projeto", "Escolha onde a tarefa fica",
                                    new AppTaskFieldContainer(new QLabel("Casa")), p);
                                field->setFixedWidth(180);
                                return static_cast<QWidget*>(field);
                            },
                            [](QWidget* c) { return c->findChild<AppTaskFieldContainer*>(); }};
    for (auto appearance :
         {AppTaskFieldFocusAppearance::outline, AppTaskFieldFocusAppearance::hoverFill}) {
        // Only the title depends on this; the appearance itself goes to the button unchanged.
        const bool fill = appearance == AppTaskFieldFocusAppearance::hoverFill;
        entries << GalleryEntry{fill ? "Task field button, fill focus" : "Task field button",
                                [appearance](QWidget* p) {
                                    auto* button = new AppTaskFieldButton(
                                        "Duração", "30 min", new QLabel("30 min"), appearance, p);
                                    button->setFixedWidth(160);
                                    return static_cast<QWidget*>(button);
                                }};
    }
    entries << GalleryEntry{"Task field menu", [](QWidget* p) {
                                // selectedID must equal the id of one of the entries: "high"
                                // matches the first, so "Alta" is the selected title. The second
                                // entry names no image and no colour, which shows an entry with a
                                // title alone beside a full one.
                                auto* menu = new AppTaskFieldMenu(
                                    {.title = "Prioridade",
                                     .entries = {{.id = "high",
                                                  .title = "Alta",
                                                  .systemImage = "exclamationmark.triangle",
                                                  .imageColor = SemanticColor::warning()},
                                                 {.id = "low", .title = "Baixa"}},
                                     .selectedID = "high",
                                     .background = TaskFieldColor::background(),
                                     .foreground = SystemColor::primaryLabel()},
                                    {}, p);
                                menu->setFixedWidth(160);
                                return static_cast<QWidget*>(menu);
                            }};
    // All three get the same prompt and the same fixed width of 200, so they can be compared by
    // appearance alone.
    for (auto [name, appearance] :
         {std::pair{"Search field, standard", AppSearchFieldAppearance::standard},
          std::pair{"Search field, toolbar", AppSearchFieldAppearance::toolbar},
          std::pair{"Search field, capsule", AppSearchFieldAppearance::capsule}}) {
        entries << GalleryEntry{
            name,
            [appearance = appearance](QWidget* p) {
                auto* field = new AppSearchField(
                    "Buscar tarefas", {.appearance = appearance, .fixedWidth = 200}, {}, p);
                // Only the toolbar field is filled, so the list shows a search field with text as
                // well as two empty ones.
                if (appearance == AppSearchFieldAppearance::toolbar)
                    field->setText("contrato");
                return static_cast<QWidget*>(field);
            },
            nullptr, [](QWidget* c) { static_cast<AppSearchField*>(c)->setFieldEnabled(false); }};
    }
    // One tile for each kind of logo source, side by side: a named symbol, a monogram, and an app
    // bundle that the title counts as missing, to show what the tile draws without the app's own
    // icon.
    entries << GalleryEntry{
        "Logo tiles: symbol, monogram, missing app", [](QWidget* p) {
            auto* row = new QWidget(p);
            auto* symbol = new AppLogoView({AppLogoSource::Symbol{"folder"}}, "",
                                           IntegrationColor::github(), 40, {}, row);
            auto* monogram = new AppLogoView({AppLogoSource::Monogram{}}, "slack",
                                             IntegrationColor::discord(), 40, {}, row);
            auto* missing = new AppLogoView({AppLogoSource::AppBundle{"org.example.None"}}, "jira",
                                            IntegrationColor::jira(), 40, {}, row);
            // Tiles are 40 wide and start at 0, 50 and 100, which leaves gaps of 10 and ends the
            // last one at 140, the row's fixed width. A fourth tile would need the row widened as
            // well.
            monogram->move(50, 0);
            missing->move(100, 0);
            symbol->move(0, 0);
            row->setFixedSize(140, 40);
            return row;
        }};
    entries << GalleryEntry{"Popover surface, window overlay", [](QWidget* p) {
                                return static_cast<QWidget*>(new AppPopoverSurface(
                                    200, 12, true, new QLabel("Conteúdo do popover"), p));
                            }};
    // The success and error toasts differ in tone and text only. The text is captured as a pointer
    // to a string literal, which lives as long as the program, so the maker can still read it
    // later.
    for (auto [name, tone, text] :
         {std::tuple{"Toast, success", AppToastTone::success, "Tarefa salva"},
          std::tuple{"Toast, error", AppToastTone::error, "Falha ao salvar"}}) {
        entries << GalleryEntry{name, [tone = tone, text = text](QWidget* p) {
                                    // Stands in for the screen that a toast appears over. It is
                                    // what the maker returns, so the toast is seen in its place
                                    // inside a 260 by 64 area.
                                    auto* screen = new QWidget(p);
                                    screen->setFixedSize(260, 64);
                                    auto* message = new ToastMessage(screen);
                                    // The toast is tied to the message while that has no text yet;
                                    // the text set next then reaches it as a change, as it would
                                    // in use.
                                    toast(screen, message, tone, 60000);
                                    message->setMessage(QString(text));
                                    return screen;
                                }};
    }
    entries << GalleryEntry{"Tooltip panel", [](QWidget* p) {
                                auto* panel = new TooltipPanel("Salvar indisponível neste momento");
                                // Qt::Widget replaces the panel's window flags, so it sits inside
                                // p as an ordinary child and not in a window of its own. Changing
                                // the parent also hides a widget, so the panel has to be shown
                                // after this.
                                panel->setParent(p, Qt::Widget);
                                return static_cast<QWidget*>(panel);
                            }};
    return entries;
}
