// The row of eight palette swatches that picks a project's colour, labelled "Cor". A click on
// a swatch (or Space while it has focus) selects its name; the selected one has a ring in the
// text colour. Each swatch names its colour to assistive technologies and in a delayed tooltip.
#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;

class ProjectColorPicker : public QWidget {
    Q_OBJECT
public:
    explicit ProjectColorPicker(const QString& selection, QWidget* parent = nullptr);

    QString selection() const { return m_selection; }
    void setSelection(const QString& colorName);
    QList<QAbstractButton*> swatches() const { return m_swatches; }

signals:
    void selectionChanged(const QString& colorName);

private:
    void apply();

    QString m_selection;
    QList<QAbstractButton*> m_swatches;
};
