#include "browser/PagePaper.h"

#include <QPaintEngine>

namespace cardpress {

namespace {

// A device that paints nothing and tells text layout the paper's resolution, so that text is
// measured as it will be printed.
class ResolutionDevice final : public QPaintDevice {
public:
    // `layout`: the paper's, which may turn while the device is in use.
    ResolutionDevice(const QPageLayout& layout, int dpi) : m_layout(layout), m_dpi(dpi) {}

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        const QRect paintable = m_layout.paintRectPixels(m_dpi);
        switch (metric) {
        case PdmWidth:
            return paintable.width();
        case PdmHeight:
            return paintable.height();
        case PdmWidthMM:
            return qRound(m_layout.paintRect(QPageLayout::Millimeter).width());
        case PdmHeightMM:
            return qRound(m_layout.paintRect(QPageLayout::Millimeter).height());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPageLayout& m_layout;
    int m_dpi;
};

} // namespace

PagePaper::PagePaper(const QPageLayout& layout, int dpi)
    : m_layout(layout), m_dpi(dpi), m_ownDevice(std::make_unique<ResolutionDevice>(m_layout, dpi)),
      m_device(m_ownDevice.get()) {}

PagePaper::PagePaper(const QPageLayout& layout, QPaintDevice& device)
    : m_layout(layout), m_dpi(device.logicalDpiX()), m_device(&device) {}

PagePaper::~PagePaper() = default;

void PagePaper::setOrientation(QPageLayout::Orientation orientation) {
    m_layout.setOrientation(orientation);
}

} // namespace cardpress
