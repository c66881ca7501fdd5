// The shape the consent sheets share: a bold title, the disclosure in a scrolling, selectable
// text, the read-and-accept tick, and a row with the disclosure's version, "not now" (which
// closes the sheet) and the acceptance, disabled with its reason until the caller enables it.
// The caller connects the tick and the acceptance to its own model.
#pragma once

#include <QString>
#include <functional>

class QCheckBox;
class QDialog;
class QLabel;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
}

namespace ConsentSheetLayout {

struct Texts {
    QString title;
    QString disclosure;
    QString checkbox;
    QString versionLine;
    QString notNow;
    QString accept;
    QString acceptDisabledReason;
};

struct Parts {
    QVBoxLayout* layout = nullptr;
    QCheckBox* tick = nullptr;
    DesignSystem::AppActionButton* accept = nullptr;
};

// Lays `sheet` out with 24 points of margin and 16 between rows.
Parts build(QDialog& sheet, const Texts& texts, std::function<void()> accepted);

// The disclosure as the sheets show it: wrapping, selectable, reachable by the keyboard.
QLabel* disclosureLabel(const QString& text, const QString& accessibleName);
// "Versão …" in the monospaced caption, secondary.
QLabel* versionLabel(const QString& line);

} // namespace ConsentSheetLayout
