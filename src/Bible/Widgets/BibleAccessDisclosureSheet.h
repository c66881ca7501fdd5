// The conditions of the Bible module, verbatim and selectable, in a window-modal sheet that
// "Fechar" or Escape closes.
#pragma once

#include <QDialog>

class BibleAccessDisclosureSheet : public QDialog {
    Q_OBJECT
public:
    explicit BibleAccessDisclosureSheet(QWidget* parent = nullptr);
};
