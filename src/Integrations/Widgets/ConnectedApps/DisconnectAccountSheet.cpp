/*
 * Builds a sheet that names one account with its provider and asks whether to disconnect it. The
 * constructor does all the work and keeps no copy of the request, so the labels stay as they were
 * when the sheet was made. "Cancelar" rejects the sheet, while "Desconectar" only emits
 * `confirmed`: the button itself neither removes the account nor closes the sheet, which is left
 * to whoever is connected to the signal.
 */
#include "Integrations/Widgets/ConnectedApps/DisconnectAccountSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {
namespace disconnectSheetParts {

// The rounded box that names the account.
class AccountBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour is read from the palette at every paint, so the box follows a palette change;
        // at 8% opacity the sheet's background shows through.
        QColor fill = palette().color(QPalette::PlaceholderText);
        fill.setAlphaF(0.08);
        // Without this the painter's default pen would draw an outline around the fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), 8, 8);
    }
};

} // namespace disconnectSheetParts
using namespace disconnectSheetParts;
} // namespace

DisconnectAccountSheet::DisconnectAccountSheet(const DisconnectRequest& request, QWidget* parent)
    : ConnectedAppSheet(QStringLiteral("Desconectar ") + displayName(request.provider), 460, parent)
{
    addExplanation(QStringLiteral("Selecione a conta e confirme para remover o acesso deste computador."),
                   false);
    auto* box = new AccountBox(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(
        new SymbolLabel(QStringLiteral("checkmark.circle.fill"), BrandColor::inkText(), 18, box), 0,
        Qt::AlignTop);
    // Made without a parent: `row->addLayout` below takes ownership of it.
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* account = new QLabel(request.account, box);
    account->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    names->addWidget(account);
    auto* provider = new QLabel(displayName(request.provider), box);
    provider->setFont(textFont(TextStyle::caption));
    provider->setForegroundRole(QPalette::PlaceholderText);
    names->addWidget(provider);
    // Stretch 1 hands the spare width to the names, while the symbol, added with 0, keeps its own.
    row->addLayout(names, 1);
    body()->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new AppActionButton(
        QStringLiteral("Cancelar"), {}, [this] { reject(); }, this);
    buttons->addWidget(cancel);
    auto* confirm = new AppActionButton(
        QStringLiteral("Desconectar"),
        {.systemImage = QStringLiteral("power"), .variant = AppActionButtonVariant::destructive},
        [this] { emit confirmed(); }, this);
    buttons->addWidget(confirm);
    body()->addLayout(buttons);
    // Nothing is removed by a stray key: the focus starts on "Cancelar".
    cancel->setFocus();
}

#include "moc_DisconnectAccountSheet.cpp"
