#include "App/Widgets/WindowMemoryAhead.h"

#include "Platform/Async/WorkAhead.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <sys/mman.h>
#include <unistd.h>

WindowMemoryAhead::WindowMemoryAhead(QWidget& window)
{
    window.winId();
    QBackingStore* store = window.backingStore();
    if (!store)
        return;
    store->resize(window.size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    // The whole pages inside the image, which the kernel fills in: the worker touches no byte
    // the interface thread paints. Below the X server's priority, and a page it has not reached
    // by the first paint is faulted in by that paint, as without it.
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto first = (quintptr(image->constBits()) + page - 1) & ~(page - 1);
    const auto end = (quintptr(image->constBits()) + quintptr(image->sizeInBytes())) & ~(page - 1);
    if (end <= first)
        return;
    m_worker = std::make_unique<Platform::WorkAhead>(
        [first, end] {
            return madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
        },
        Platform::WorkAhead::Urgency::later);
}

WindowMemoryAhead::~WindowMemoryAhead() = default;
