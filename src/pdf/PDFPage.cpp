#include "pdf/PDFPage.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include <fpdf_edit.h>
#include <fpdf_text.h>
#include <fpdf_tolva_doc.h>
#include <fpdf_transformpage.h>

#include "engine/EnginePage.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFiumDocument.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

const char* boxKey(PDFPage::Box box)
{
    switch (box) {
    case PDFPage::Box::media:
        return "MediaBox";
    case PDFPage::Box::crop:
        return "CropBox";
    case PDFPage::Box::bleed:
        return "BleedBox";
    case PDFPage::Box::trim:
        return "TrimBox";
    case PDFPage::Box::art:
        return "ArtBox";
    }
    return "MediaBox";
}

std::optional<Rect> pageBox(FPDF_PAGE page, PDFPage::Box box)
{
    FS_RECTF r{};
    if (!FPDFTolva_GetPageBox(page, boxKey(box), &r))
        return std::nullopt;
    const Rect rect = Rect::fromEdges(r.left, r.bottom, r.right, r.top);
    if (rect.isEmpty() || !rect.isFinite())
        return std::nullopt;
    return rect;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

}  // namespace

std::optional<std::pair<int, int>> PDFPage::Text::characters(int location, int length) const
{
    const int units = int(characterOfUnit.size());
    if (location < 0 || length <= 0 || location > units || length > units - location)
        return std::nullopt;
    // PDFium may give a character above U+FFFF as two characters, one per surrogate: a range that
    // cuts such a pair takes the whole pair.
    const auto* s = reinterpret_cast<const char16_t*>(string.utf16());
    int begin = location, end = location + length;
    if (begin > 0 && QChar::isLowSurrogate(s[begin]) && QChar::isHighSurrogate(s[begin - 1]))
        --begin;
    if (end < units && QChar::isHighSurrogate(s[end - 1]) && QChar::isLowSurrogate(s[end]))
        ++end;
    const int first = characterOfUnit[size_t(begin)];
    const int last = characterOfUnit[size_t(end - 1)];
    return std::pair{first, last - first + 1};
}

std::pair<int, int> PDFPage::Text::units(int first, int count) const
{
    const int n = characterCount();
    first = std::clamp(first, 0, n);
    const int end = std::clamp(first + std::max(count, 0), first, n);
    return {unitOfCharacter[size_t(first)], unitOfCharacter[size_t(end)] - unitOfCharacter[size_t(first)]};
}

PDFPage::PDFPage(Private, std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber, FPDF_PAGE handle)
    : store_(std::move(store)), objectNumber_(objectNumber), handle_(handle)
{
}

PDFPage::~PDFPage()
{
    EngineLock lock;
    if (handle_)
        FPDF_ClosePage(handle_);
    handle_ = nullptr;
    companion_.reset();
    // store_ goes after the page that lives in it.
}

std::shared_ptr<PDFPage> PDFPage::blank(const Rect& mediaBox)
{
    const Rect box = mediaBox.standardized();
    if (box.isEmpty() || !box.isFinite())
        return nullptr;
    auto store = PDFiumDocument::createEmpty();
    if (!store)
        return nullptr;
    EngineLock lock;
    FPDF_PAGE page = FPDFPage_New(store->handle(), 0, box.width(), box.height());
    if (!page)
        return nullptr;
    FPDFPage_SetMediaBox(page, float(box.minX()), float(box.minY()), float(box.maxX()), float(box.maxY()));
    const uint32_t number = FPDFTolva_GetPageHandleObjectNumber(page);
    return std::make_shared<PDFPage>(Private{}, std::move(store), number, page);
}

std::shared_ptr<PDFDocument> PDFPage::document() const
{
    EngineLock lock;
    return document_.lock();
}

int PDFPage::index() const
{
    auto doc = document();
    return doc ? doc->indexOf(*this) : -1;
}

FPDF_PAGE PDFPage::handle() const
{
    EngineLock lock;
    if (!handle_)
        handle_ = FPDFTolva_LoadPageByObjectNumber(store_->handle(), objectNumber_);
    return handle_;
}

FPDF_DOCUMENT PDFPage::documentHandle() const
{
    return store_->handle();
}

void PDFPage::withHandle(const std::function<void(FPDF_PAGE)>& body) const
{
    if (handle_) {
        body(handle_);
        return;
    }
    // Reading a page's text does not need its parsed content to stay in memory afterwards.
    FPDF_PAGE page = FPDFTolva_LoadPageByObjectNumber(store_->handle(), objectNumber_);
    if (!page)
        return;
    body(page);
    FPDF_ClosePage(page);
}

std::shared_ptr<PDFPage> PDFPage::copy() const
{
    auto store = PDFiumDocument::createEmpty();
    if (!store)
        return nullptr;
    EngineLock lock;
    FPDF_PAGE source = handle();
    if (!source || !FPDFTolva_ImportPage(store->handle(), source, 0))
        return nullptr;
    const uint32_t number = FPDFTolva_GetPageObjectNumber(store->handle(), 0);
    if (!number)
        return nullptr;
    return std::make_shared<PDFPage>(Private{}, std::move(store), number);
}

void PDFPage::rebind(std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber)
{
    FPDF_PAGE from = handle_;
    FPDF_PAGE to = FPDFTolva_LoadPageByObjectNumber(store->handle(), objectNumber);
    if (companion_ && from && to)
        companion_->pageMoved(*this, from, to, store);
    if (from)
        FPDF_ClosePage(from);
    handle_ = to;
    store_ = std::move(store);
    objectNumber_ = objectNumber;
    text_.reset();
    boxes_.reset();
}

int PDFPage::rotation() const
{
    EngineLock lock;
    FPDF_PAGE page = handle();
    const int quarter = page ? FPDFPage_GetRotation(page) : 0;
    return ((quarter % 4 + 4) % 4) * 90;
}

bool PDFPage::setRotation(int degrees)
{
    if (degrees % 90 != 0)
        return false;
    EngineLock lock;
    FPDF_PAGE page = handle();
    if (!page)
        return false;
    const int quarter = ((degrees / 90) % 4 + 4) % 4;
    if (quarter != ((FPDFPage_GetRotation(page) % 4 + 4) % 4)) {
        FPDFPage_SetRotation(page, quarter);
        // PDFium orders a page's text as the page is shown, so the text and its map change with it.
        contentDidChange();
    }
    return true;
}

Rect PDFPage::bounds(Box box) const
{
    EngineLock lock;
    FPDF_PAGE page = handle();
    if (!page)
        return Rect::null();
    const Rect media = pageBox(page, Box::media).value_or(Rect(0, 0, 612, 792));
    if (box == Box::media)
        return media;
    auto cropped = [&](std::optional<Rect> r) {
        if (!r)
            return std::optional<Rect>();
        const Rect clipped = r->intersection(media);
        return clipped.isEmpty() ? std::optional<Rect>() : std::optional<Rect>(clipped);
    };
    const Rect crop = cropped(pageBox(page, Box::crop)).value_or(media);
    if (box == Box::crop)
        return crop;
    return cropped(pageBox(page, box)).value_or(crop);
}

bool PDFPage::setBounds(Box box, const Rect& rect)
{
    const Rect r = rect.standardized();
    if (r.isEmpty() || !r.isFinite())
        return false;
    EngineLock lock;
    FPDF_PAGE page = handle();
    if (!page)
        return false;
    const float l = float(r.minX()), b = float(r.minY()), rt = float(r.maxX()), t = float(r.maxY());
    switch (box) {
    case Box::media:
        FPDFPage_SetMediaBox(page, l, b, rt, t);
        break;
    case Box::crop:
        FPDFPage_SetCropBox(page, l, b, rt, t);
        break;
    case Box::bleed:
        FPDFPage_SetBleedBox(page, l, b, rt, t);
        break;
    case Box::trim:
        FPDFPage_SetTrimBox(page, l, b, rt, t);
        break;
    case Box::art:
        FPDFPage_SetArtBox(page, l, b, rt, t);
        break;
    }
    contentDidChange();
    return true;
}

std::shared_ptr<const PDFPage::Text> PDFPage::text() const
{
    EngineLock lock;
    if (text_)
        return text_;
    auto text = std::make_shared<Text>();
    text->unitOfCharacter.push_back(0);
    withHandle([&](FPDF_PAGE page) {
        FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page);
        if (!textPage)
            return;
        const int count = std::max(FPDFText_CountChars(textPage), 0);
        std::vector<char32_t> scalars(size_t(count), 0);
        for (int i = 0; i < count; ++i)
            scalars[size_t(i)] = FPDFText_GetUnicode(textPage, i);
        FPDFText_ClosePage(textPage);

        QString& s = text->string;
        s.reserve(count);
        text->unitOfCharacter.reserve(size_t(count) + 1);
        for (size_t i = 0; i < scalars.size(); ++i) {
            const char32_t u = scalars[i];
            const bool high = u >= 0xD800 && u <= 0xDBFF;
            const bool low = u >= 0xDC00 && u <= 0xDFFF;
            if (u >= 0x10000 && u < 0x110000) {
                s.append(QChar(QChar::highSurrogate(u)));
                s.append(QChar(QChar::lowSurrogate(u)));
            } else if (high && i + 1 < scalars.size() && scalars[i + 1] >= 0xDC00 && scalars[i + 1] <= 0xDFFF) {
                // A pair split over two characters stays a pair.
                s.append(QChar(char16_t(u)));
            } else if (low && i > 0 && scalars[i - 1] >= 0xD800 && scalars[i - 1] <= 0xDBFF) {
                s.append(QChar(char16_t(u)));
            } else if (u == EnginePage::kLineEndHyphen) {
                // PDFium reports a hyphen that ends a line as a control character; the file has a "-".
                s.append(QChar(u'-'));
            } else if (u == 0 || high || low || u >= 0x110000) {
                s.append(QChar(0xFFFD));
            } else {
                s.append(QChar(char16_t(u)));
            }
            text->unitOfCharacter.push_back(int(s.size()));
        }
    });
    text->characterOfUnit.resize(size_t(text->string.size()));
    for (int c = 0; c < text->characterCount(); ++c) {
        for (int u = text->unitOfCharacter[size_t(c)]; u < text->unitOfCharacter[size_t(c) + 1]; ++u)
            text->characterOfUnit[size_t(u)] = c;
    }
    text_ = text;
    return text_;
}

QString PDFPage::string() const
{
    return text()->string;
}

std::optional<PDFSelection> PDFPage::selection(int location, int length) const
{
    const auto chars = text()->characters(location, length);
    if (!chars)
        return std::nullopt;
    return PDFSelection(std::const_pointer_cast<PDFPage>(shared_from_this()), chars->first, chars->second);
}

Rect PDFPage::characterBounds(int character) const
{
    EngineLock lock;
    if (!boxes_) {
        const auto text = this->text();
        auto boxes = std::make_shared<std::vector<Rect>>(size_t(text->characterCount()), Rect::null());
        withHandle([&](FPDF_PAGE page) {
            FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page);
            if (!textPage)
                return;
            const int count = std::min(FPDFText_CountChars(textPage), text->characterCount());
            for (int i = 0; i < count; ++i) {
                const QChar first = text->string.at(text->unitOfCharacter[size_t(i)]);
                if (isLineBreak(first))
                    continue;
                FS_RECTF r{};
                if (!FPDFText_GetLooseCharBox(textPage, i, &r))
                    continue;
                const Rect box = Rect::fromEdges(r.left, r.bottom, r.right, r.top);
                if (FPDFText_IsGenerated(textPage, i) == 1 && box.isEmpty())
                    continue;
                if (std::isfinite(box.origin.x) && std::isfinite(box.origin.y))
                    (*boxes)[size_t(i)] = box;
            }
            FPDFText_ClosePage(textPage);
        });
        boxes_ = boxes;
    }
    if (character < 0 || size_t(character) >= boxes_->size())
        return Rect::null();
    return (*boxes_)[size_t(character)];
}

void PDFPage::contentDidChange()
{
    EngineLock lock;
    text_.reset();
    boxes_.reset();
}

QImage PDFPage::render(Box box, int width, int height) const
{
    FPDF_PAGE page = handle();
    if (!page || width <= 0 || height <= 0 || width > kMaxRenderSide || height > kMaxRenderSide ||
        (long long)width * height > kMaxRenderPixels)
        return {};
    const Rect b = bounds(box);
    if (b.isNull() || b.isEmpty())
        return {};
    const int quarter = rotation() / 90;
    const bool sideways = quarter % 2 == 1;
    const double sx = width / (sideways ? b.height() : b.width());
    const double sy = height / (sideways ? b.width() : b.height());

    // Page space to pixels, the box rotated clockwise by the page's rotation.
    Matrix target;
    switch (quarter) {
    case 0:
        target = {sx, 0, 0, -sy, -b.minX() * sx, b.maxY() * sy};
        break;
    case 1:
        target = {0, sy, sx, 0, -b.minY() * sx, -b.minX() * sy};
        break;
    case 2:
        target = {-sx, 0, 0, sy, b.maxX() * sx, -b.minY() * sy};
        break;
    default:
        target = {0, -sy, -sx, 0, b.maxY() * sx, b.maxX() * sy};
        break;
    }
    // PDFium applies its own display transform (crop box, rotation, y flipped) before the matrix
    // that it is given; undo it first.
    FS_RECTF bb{};
    FPDF_GetPageBoundingBox(page, &bb);
    const double l = bb.left, bt = bb.bottom, r = bb.right, t = bb.top;
    Matrix pageMatrix;
    switch (quarter) {
    case 0:
        pageMatrix = {1, 0, 0, 1, -l, -bt};
        break;
    case 1:
        pageMatrix = {0, -1, 1, 0, -bt, r};
        break;
    case 2:
        pageMatrix = {-1, 0, 0, -1, r, t};
        break;
    default:
        pageMatrix = {0, 1, -1, 0, t, -l};
        break;
    }
    const Matrix display = pageMatrix.concatenated({1, 0, 0, -1, 0, FPDF_GetPageHeightF(page)});
    if (!display.isInvertible())
        return {};
    const Matrix m = display.inverted().concatenated(target);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(width, height, FPDFBitmap_BGRA, image.bits(), int(image.bytesPerLine()));
    if (!bitmap)
        return {};
    const FS_MATRIX fm{float(m.a), float(m.b), float(m.c), float(m.d), float(m.e), float(m.f)};
    const FS_RECTF clip{0, 0, float(width), float(height)};
    // Annotations without an appearance get ours first: PDFium would draw one of its own and change
    // the annotation's dictionary as it does so.
    annotations();
    FPDF_RenderPageBitmapWithMatrix(bitmap, page, &fm, &clip, FPDF_ANNOT);
    FPDFBitmap_Destroy(bitmap);
    return image;
}

QImage PDFPage::thumbnail(const QSize& size, Box box) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    EngineLock lock;
    const Rect b = bounds(box);
    if (b.isNull() || b.isEmpty())
        return {};
    const bool sideways = (rotation() / 90) % 2 == 1;
    const double w = sideways ? b.height() : b.width();
    const double h = sideways ? b.width() : b.height();
    const double scale = std::min(size.width() / w, size.height() / h);
    const int pw = std::max(1, int(std::lround(w * scale)));
    const int ph = std::max(1, int(std::lround(h * scale)));
    return render(box, std::min(pw, size.width()), std::min(ph, size.height()));
}

void PDFPage::draw(QPainter& painter, Box box) const
{
    EngineLock lock;
    const Rect b = bounds(box);
    if (b.isNull() || b.isEmpty())
        return;
    const bool sideways = (rotation() / 90) % 2 == 1;
    const double w = sideways ? b.height() : b.width();
    const double h = sideways ? b.width() : b.height();
    const QTransform t = painter.deviceTransform();
    const double scale = std::max({std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()), 1e-3});
    // Stay within the render budget: a huge zoom draws a coarser image rather than nothing.
    double s = scale;
    const double maxSide = double(kMaxRenderSide);
    s = std::min({s, maxSide / w, maxSide / h, std::sqrt(double(kMaxRenderPixels) / (w * h))});
    const int pw = std::max(1, int(std::ceil(w * s)));
    const int ph = std::max(1, int(std::ceil(h * s)));
    const QImage image = render(box, pw, ph);
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(0, 0, w, h), image);
    painter.restore();
}

}  // namespace tolva
