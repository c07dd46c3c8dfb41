#pragma once

#include <optional>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include "engine/Geometry.h"
#include "signatures/SignatureStrokes.h"

namespace tolva {

class PDFAppearance;

// What the capture sheet makes turned into the one-page PDF that the store keeps as a signature file,
// and a photo of a signature cleaned so that only the ink remains. Pure functions of their inputs:
// strokes and typed names become vector shapes, a photo an image with a transparent background, and
// each result is one page whose media box starts at (0, 0) and fits the signature with a small
// margin. A failure gives the empty bytes or no image; nothing reports an error.
//
// The typed name needs Qt's GUI services (fonts): a QGuiApplication must exist.
namespace signatureRendering {

constexpr double strokeMargin = 3;
constexpr double typedNameMargin = 4;
constexpr double typedNameSize = 64;
constexpr double imageWidthLimit = 300;

// The clean-up: luminance weights, the luminance at which paper begins, how steeply ink fades in
// below it, how much colours are darkened, and the alpha above which a pixel counts as ink.
constexpr double redWeight = 0.299;
constexpr double greenWeight = 0.587;
constexpr double blueWeight = 0.114;
constexpr double paperThreshold = 0.72;
constexpr double inkGain = 4;
constexpr double darkening = 0.6;
constexpr double inkThreshold = 0.05;

// The strokes, smoothed as the pad draws them, on a page 3 points larger on every side than their
// drawn geometry (line width not counted); strokes without points are left out, one-point strokes
// are dots. Empty bytes for no strokes at all.
QByteArray pdfDataStrokes(const SignatureStrokes& strokes, const QColor& ink);

// Strokes the paths with the pad's line (2.6 points, round caps and joins) in the ink, shifted so
// that the rectangle's lower-left corner lands on the origin.
void drawStrokes(PDFAppearance& page, const QColor& ink, const std::vector<QPainterPath>& paths, const Rect& rect);

// The name set on one line in the face of that PostScript name at 64 points, characters the face
// lacks taken from fallback faces, as glyph outlines (origin on the baseline, y up). A glyph without
// an outline (a space, a bitmap glyph) adds nothing. Needs a QGuiApplication.
QPainterPath typedNameOutline(const QString& name, const QString& postScriptName);

// The name's outlines filled in the ink (non-zero winding) on a page 4 points larger on every side
// than the outlines: neither text nor a font goes into the file. Empty bytes when the name has no
// outline at all (only spaces, say): there is nothing to sign with.
QByteArray pdfDataTypedName(const QString& name, const QString& postScriptName, const QColor& ink);

// The image on a page of its size in points (one pixel a point), scaled down to 300 points wide when
// it is wider; the image keeps all its pixels and its transparency. Empty bytes for a null image.
QByteArray pdfDataImage(const QImage& image);

// The photo with the paper made transparent and the ink darkened, cropped to the ink: luminance 0.72
// and above is paper (alpha 0), 0.47 and below full ink, linear in between; every colour goes to 60 %;
// the crop keeps the box of the pixels whose alpha exceeds 0.05. A transparent pixel counts as paper.
// None when no ink is found, or when it spans a single column or row.
std::optional<QImage> cleanedSignature(const QImage& photo);

// The image in a file, read within the image reader's allocation limit (a huge one counts as
// unreadable) and cleaned; none when it does not read or shows no ink.
std::optional<QImage> loadSignatureImage(const QString& filePath);

}  // namespace signatureRendering
}  // namespace tolva
