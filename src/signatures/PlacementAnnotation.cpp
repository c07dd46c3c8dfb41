/*
 * Builds the annotation for a click in sign mode. A signature becomes a stamp scaled from its
 * page's media box; the other kinds become a free-text box whose text, font and width are worked
 * out in that order, since the width depends on the other two. Both paths derive their bounds from
 * the clicked point and can return null.
 */
#include "signatures/PlacementAnnotation.h"

#include <algorithm>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QDate>
#include <QDateTime>
#include <QFontDatabase>
#include <QLocale>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "session/AnnotationEdits.h"
#include "signatures/SignatureAnnotation.h"
#include "signatures/SignatureInks.h"

namespace tolva::placements {
namespace {

double fontSize(Placement::Kind kind)
{
    return kind == Placement::Kind::check || kind == Placement::Kind::cross ? markFontSize : textFontSize;
}

std::shared_ptr<PDFAnnotation> textBox(Placement::Kind kind, const Point& point)
{
    const QString text = boxText(kind);
    const QFont font = boxFont(kind);
    const Rect bounds = boxBounds(boxWidth(kind, text, font), fontSize(kind), point);
    auto annotation = PDFAnnotation::create(bounds, QString::fromLatin1(PDFAnnotation::freeTextType));
    if (!annotation)
        return nullptr;
    annotation->setContents(text);
    annotation->setFont(font);
    annotation->setFontColor(signatureInks::dark());
    annotation->setColor(Qt::transparent);
    annotation->setBorderLineWidth(0);
    return annotation;
}

}  // namespace

Rect signatureBounds(const Size& mediaBox, const Point& point)
{
    // A 400 by 100 signature shrinks to 170 by 42.5, and a 100 by 50 one keeps its size. The
    // divisor is at least 1, so a zero width does not divide by zero.
    const double width = std::min(mediaBox.width, signatureWidthLimit);
    const double height = width * mediaBox.height / std::max(mediaBox.width, 1.0);
    return Rect(point.x - width / 2, point.y - height / 2, width, height);
}

Rect boxBounds(double width, double size, const Point& point)
{
    // Three quarters of the font size is half the box height, which centres the box on the click.
    // At size 12 and y 200 the box runs from 191 to 209.
    return Rect(point.x - boxLeftOfClick, point.y - 0.75 * size, width, boxHeightPerFontSize * size);
}

QString longDate(const QDate& date, const QString& localeName)
{
    const icu::Locale locale(localeName.toUtf8().constData());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
    if (!format)
        return QLocale(localeName).toString(date, QLocale::LongFormat);
    // Midday, so that no time-zone shift moves the date.
    const double when = double(QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch());
    icu::UnicodeString text;
    format->format(when, text);
    // ICU and Qt both hold UTF-16, so the units are copied as they are. The length is passed
    // because getBuffer() does not promise a terminator.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString boxText(Placement::Kind kind)
{
    switch (kind) {
    case Placement::Kind::date:
        return longDate(QDate::currentDate(), QLocale().name());
    case Placement::Kind::check:
        return QStringLiteral("\u2713");
    case Placement::Kind::cross:
        return QStringLiteral("\u2717");
    case Placement::Kind::text:
    case Placement::Kind::signature:
        break;
    }
    return {};
}

QFont boxFont(Placement::Kind kind)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(fontSize(kind));
    return font;
}

double boxWidth(Placement::Kind kind, const QString& text, const QFont& font)
{
    // A text box starts empty, so there is nothing to measure and it gets the fixed width. This
    // name is the constant of this namespace, not the AnnotationEdits function below.
    if (kind == Placement::Kind::text)
        return textBoxWidth;
    return AnnotationEdits::textBoxWidth(text, font);
}

std::shared_ptr<PDFAnnotation> placementAnnotation(const Placement& placement, const Point& point)
{
    if (placement.kind == Placement::Kind::signature) {
        // A signature without a page has no media box to scale from, so the caller gets null.
        if (!placement.signature || !placement.signature->page)
            return nullptr;
        const Rect media = placement.signature->page->bounds(PDFPage::Box::media);
        return SignatureAnnotation::make(*placement.signature, signatureBounds(media.size, point));
    }
    return textBox(placement.kind, point);
}

}  // namespace tolva::placements
