#pragma once

#include <QPageLayout>
#include <QPaintDevice>

#include <memory>

namespace cardpress {

// The paper a print job lays its pages out on, and the resolution it lays them out at. A job
// may turn the paper before it draws its first page. Text is measured at the paper's
// resolution through measuringDevice().
class PagePaper {
public:
    // Paper measured at `dpi`, for a target with no device of its own (the PDF writer).
    PagePaper(const QPageLayout& layout, int dpi);
    // The paper of a device that text is measured on itself (a system printer).
    PagePaper(const QPageLayout& layout, QPaintDevice& device);
    ~PagePaper();

    PagePaper(const PagePaper&) = delete;
    PagePaper& operator=(const PagePaper&) = delete;

    const QPageLayout& layout() const { return m_layout; }
    int dpi() const { return m_dpi; }
    void setOrientation(QPageLayout::Orientation orientation);
    QPaintDevice* measuringDevice() const { return m_device; }

private:
    QPageLayout m_layout;
    int m_dpi;
    std::unique_ptr<QPaintDevice> m_ownDevice;
    QPaintDevice* m_device;
};

} // namespace cardpress
