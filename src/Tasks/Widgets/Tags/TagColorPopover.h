// A tag's colour button: a dot in the colour (the ink colour for a name the palette does not
// know) that opens, above itself, the eight palette swatches. Choosing one, the current one
// too, reports it and closes the palette.
#pragma once

#include <QAbstractButton>
#include <QPointer>

class PaletteColorPicker;

class TagColorPopover : public QAbstractButton {
    Q_OBJECT
public:
    explicit TagColorPopover(const QString& selection, QWidget* parent = nullptr);
    ~TagColorPopover() override;

    void setSelection(const QString& colorName);
    // The open palette; null while it is shut.
    PaletteColorPicker* palette() const;
    QSize sizeHint() const override { return {28, 28}; }

signals:
    void colorChosen(const QString& colorName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void togglePalette();

    QString m_selection;
    QPointer<QWidget> m_popup;
    QPointer<PaletteColorPicker> m_palette;
};
