#pragma once

#include "EmbeddedFont.h"
#include "StructureTree.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cardpress::pdf {

// A moment in local time, with its offset from UTC.
struct Moment {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffsetMinutes = 0;
};

// What a PDF says about itself, in its document information and its XMP metadata. Texts are
// UTF-8; `language` is a language tag ("en").
struct DocumentInfo {
    std::string title;
    std::string author;
    std::string creator;
    std::string language;
    Moment created;
};

// A picture's pixels: a JPEG file as it is, or 8-bit RGB rows with an optional 8-bit alpha
// plane.
struct Picture {
    std::string jpeg;
    int jpegChannels = 3;
    std::string rgb;
    std::string alpha;
    int width = 0;
    int height = 0;
};

// A rectangle on a page, in points from its bottom left.
struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// A tagged PDF written as it is drawn: pages of content streams, the fonts and pictures they
// draw with, their links, an outline and a structure tree. Pages and pictures go into the file
// as they come; fonts, the outline and the structure tree when the document is finished, with
// the small objects packed into compressed object streams.
class Document {
public:
    using Write = std::function<bool(std::string_view bytes)>;

    // Whatever writes throws std::runtime_error when `write` returns false.
    Document(const DocumentInfo& info, double pageWidth, double pageHeight, Write write);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The font of the file's face `index`, embedded once however often it is asked for; null
    // when its file cannot be read or embedded, or when `head` is given and the face's header
    // table is not that (another face of the same family).
    EmbeddedFont* font(const std::string& path, unsigned index, std::string_view head = {});

    // Writes a picture, to be drawn however often by its name; `smoothed` asks readers to
    // smooth it when they enlarge it.
    int addPicture(const Picture& picture, bool smoothed);
    std::string pictureName(int picture) const;

    // Writes the next page, drawn by `content` with the pictures it names. Its links and the
    // structure's content on it must be known by then.
    void addPage(std::string_view content, const std::vector<int>& pictures);

    // Pages are numbered from 0; a bookmark may lead to a page not written yet.
    void addLink(int page, const Box& area, const std::string& address);
    void addBookmark(const std::string& title, int page, double top);
    StructureTree& structure();

    // Writes the rest of the file; throws std::runtime_error when HarfBuzz cannot subset a
    // font or `write` fails.
    void finish();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace cardpress::pdf
