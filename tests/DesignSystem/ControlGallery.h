// The controls the gallery renders: a name, how to build one, and optionally which widget the
// pointer and the press go to and how the control is made unavailable.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

struct GalleryEntry {
    QString name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<QWidget*(QWidget* control)> interactionTarget;
    std::function<void(QWidget* control)> disable;
};

QList<GalleryEntry> galleryEntries();
