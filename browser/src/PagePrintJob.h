#pragma once

#include "PageDocument.h"
#include "PageRenderer.h"
#include "browser/PrintJob.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace cardpress {

// A loaded page as a print job: titled as the page is, laid out and painted by the page
// renderer. The job keeps its own hold on the page: the window may navigate elsewhere while
// the pages are painted.
class PagePrintJob final : public PrintJob {
public:
    explicit PagePrintJob(std::shared_ptr<const PageDocument> document);

    QString title() const override;
    void layOut(PagePaper& paper) override;
    void paint(PageCanvas& canvas, const PagePaper& paper) override;

    // What the last paint found: pictures that could not be read, characters no installed
    // font has.
    const std::vector<QString>& unreadablePictures() const;
    std::set<char32_t> missingCharacters() const;

private:
    std::shared_ptr<const PageDocument> m_document;
    PageRenderer m_renderer;
};

} // namespace cardpress
