#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fpdf_text.h>
#include <fpdfview.h>

#include "engine/EngineDocument.h"
#include "engine/EngineImage.h"
#include "engine/Geometry.h"
#include "engine/LayoutRepair.h"
#include "engine/ObjectStyle.h"
#include "engine/ObjectTexts.h"
#include "engine/TextObject.h"
#include "pdfium/EngineLock.h"

namespace tolva {

// One loaded page of an EngineDocument. It holds its document, so the document closes after it.
class EnginePage {
public:
    EnginePage(std::shared_ptr<EngineDocument> document, FPDF_PAGE handle, int index);
    ~EnginePage();

    EnginePage(const EnginePage&) = delete;
    EnginePage& operator=(const EnginePage&) = delete;

    const std::shared_ptr<EngineDocument>& document() const { return document_; }
    // Lock held by the caller for every use of the handle; a checked build stops a caller without it.
    FPDF_PAGE handle(std::source_location where = std::source_location::current()) const
    {
        EngineLock::assertHeldForHandle(where);
        return handle_;
    }
    int index() const { return index_; }

    Size size() const;
    // The crop box, else the media box, normalised; else (0, 0, width, height). Lock held by the caller.
    Rect visibleBox() const;
    int objectCount() const;
    // The page's whole text, empty when it has none.
    std::string text() const;
    // The page's text objects in page-object order.
    std::vector<TextObject> textObjects() const;
    // The same, with the character origins of every text object (as characterOrigins) read from
    // the same text page into `origins`.
    std::vector<TextObject> textObjects(OriginSnapshot& origins) const;
    // The page at `scale` pixels per point on white, annotations drawn; none for a size that is not
    // positive, not finite or over the pixel budget.
    std::optional<EngineImage> render(double scale) const;

    // Lock held by the caller.
    std::optional<ObjectStyle> objectStyle(int index) const;
    // One slot per object index (absent where PDFium gives no object). Lock held by the caller.
    std::vector<std::optional<ObjectStyle>> objectStyles() const;

    // The character origins of every text object, in page-object order: what a PageTransaction
    // keeps in place.
    OriginSnapshot characterOrigins() const;

    // Reads one text object whose text (objectTexts) is known; lock held.
    static TextObject readTextObject(FPDF_PAGEOBJECT object, ObjectText text, int objectIndex);
    // A font's base name as UTF-8, empty when unknown. Lock held by the caller.
    static std::string fontBaseName(FPDF_FONT font);

    // The pixel budget of render: at most this many pixels a side and in all.
    static constexpr long long kMaxRenderSide = 32767;
    static constexpr long long kMaxRenderPixels = 1LL << 28;

private:
    std::shared_ptr<EngineDocument> document_;
    FPDF_PAGE handle_;
    int index_;
};

}  // namespace tolva
