// A row of one round swatch per palette colour, bound to a colour name: a click selects its
// name. Each swatch reads "Cor " and the colour's Portuguese name, and says whether it is the
// one selected (an exact comparison of the stored name).
#pragma once

#include <QWidget>

class QAbstractButton;

class PaletteColorPicker : public QWidget {
    Q_OBJECT
public:
    explicit PaletteColorPicker(const QString& selection, int spacing = 10,
                                QWidget* parent = nullptr);

    const QString& selection() const { return m_selection; }
    void setSelection(const QString& colorName);
    QAbstractButton* swatch(const QString& colorName) const;

signals:
    void selectionChanged(const QString& colorName);

private:
    void markSelection();

    QString m_selection;
    QList<QAbstractButton*> m_swatches;
};
