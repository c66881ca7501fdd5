// What one card of the inbox's assistant board shows: its summary's title and symbol in the
// card's tint, two counters of the loaded messages with their captions, one line on the day's
// digest, and a stronger border while its summary is open. The counters are local, so they are
// there without the model too. The board is the two cards, the newsletters' first.
#pragma once

#include "Assistant/VelmoInboxDigest.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Inbox/InboxSummaryMetrics.h"

#include <QLocale>

#include <array>
#include <optional>

struct VelmoDigestCardContent {
    // The status line, in the order the card tests them.
    enum class Status { generating, ready, noNewText, unavailable };

    static inline const QString accessibilityHint =
        QStringLiteral("Abre o conteúdo completo no painel de detalhes");
    static constexpr double backgroundOpacity = 0.08;

    InboxSummaryKind kind = InboxSummaryKind::newsletters;
    DesignSystem::AdaptiveColor tint;
    DesignSystem::AdaptiveColor titleColor;
    qsizetype primaryValue = 0;
    QString primaryLabel;
    qsizetype secondaryValue = 0;
    QString secondaryLabel;
    bool hasDigest = false; // the digest has text, even blank, for this kind
    bool isGenerating = false;
    bool available = false; // the on-device model
    bool isSelected = false;

    static std::array<VelmoDigestCardContent, 2>
    board(const InboxSummaryMetrics& metrics,
          const std::optional<Assistant::VelmoInboxDigest>& digest, bool isGenerating,
          bool available, std::optional<InboxSummaryKind> selectedKind);

    QString title() const;
    QString systemImage() const;
    Status status() const;
    QString statusText() const;
    // None while generating: a progress indicator stands in its place.
    std::optional<QString> statusSymbol() const;
    // With the locale's digit grouping.
    static QString formatted(qsizetype value, const QLocale& locale = QLocale());
    // "<title>, <value> <caption>, <value> <caption>", the values without grouping.
    QString accessibilityLabel() const;
    // Opaque when selected: at 72 % the light tints fall under 3:1 against the page.
    double borderOpacity() const { return isSelected ? 1.0 : 0.18; }
    double borderWidth() const { return isSelected ? 1.5 : 0.5; }

    bool operator==(const VelmoDigestCardContent&) const = default;
};
