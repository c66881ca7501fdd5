// The one-line attribution under a sourced record: a seal, "Fonte: ", the dataset's friendly
// name and its licence in short form, cut with an ellipsis when the line is too narrow. A
// screen reader hears the record's own source id, version, licence id and credit line.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

#include <QLabel>

class BibleSourceFooter : public QLabel {
public:
    explicit BibleSourceFooter(const BibleKit::SourceProvenance& provenance,
                               QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int spacing = 6;
    int symbolSize() const;
};
