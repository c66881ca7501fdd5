#include "ControlGallery.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/MetricTile.h"
#include "DesignSystem/Controls/ModernHoverSurface.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TrackingStatusWidgets.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QLabel>
#include <QPushButton>

using namespace DesignSystem;

static StyledButton* styled(ButtonStyle style, QWidget* parent, const QString& text,
                            const QString& symbol, bool selected = false)
{
    auto* button = new StyledButton(style, parent);
    button->setText(text);
    button->setSymbol(symbol, 14);
    button->setSelected(selected);
    button->setContentPadding(style == ButtonStyle::brandPill ? QMargins(10, 5, 10, 5)
                                                              : QMargins(10, 6, 10, 6));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QList<GalleryEntry> galleryEntries()
{
    QList<GalleryEntry> entries;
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
    entries << GalleryEntry{"Brand pill, selected", [](QWidget* p) {
                                return styled(ButtonStyle::brandPill, p, "Hoje", "sun.max", true);
                            }};
    entries << GalleryEntry{
        "Content style",
        [](QWidget* p) { return styled(ButtonStyle::content, p, "Título da tarefa", "doc.text"); }};
    entries << GalleryEntry{
        "Hover surface",
        [](QWidget* p) {
            auto* label = new QLabel("Conteúdo realçado");
            label->setMargin(8);
            return new ModernHoverSurface(label, 8, true, p);
        },
        nullptr, [](QWidget* c) { static_cast<ModernHoverSurface*>(c)->setSurfaceEnabled(false); }};
    entries << GalleryEntry{
        "Section label", [](QWidget* p) { return new BrandSectionLabel("Próximas tarefas", p); }};
    entries << GalleryEntry{"Screen header", [](QWidget* p) {
                                auto* actions = new QPushButton("Nova tarefa");
                                auto* header =
                                    new ScreenHeader("Hoje", "sun.max", "3 tarefas",
                                                     "Sincronizado agora", actions, nullptr, p);
                                header->resize(420, header->heightForWidth(420));
                                header->setMinimumWidth(420);
                                return header;
                            }};
    entries << GalleryEntry{"Metric tile", [](QWidget* p) {
                                auto* tile = new MetricTile("Tarefas abertas", "128", "checklist",
                                                            std::nullopt, p);
                                tile->setMinimumWidth(180);
                                return tile;
                            }};
    entries << GalleryEntry{"Tracking badge and indicator", [](QWidget* p) {
                                auto* row = new QWidget(p);
                                auto* badge = new TrackingStatusBadge(row);
                                badge->setSettings(TrackingSettings{true, false});
                                auto* indicator = new RecordingStatusIndicator(row);
                                indicator->setSettings(TrackingSettings{false, false});
                                indicator->move(96, 0);
                                row->resize(112, 22);
                                return row;
                            }};
    return entries;
}
