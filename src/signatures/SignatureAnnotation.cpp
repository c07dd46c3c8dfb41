/*
 * Makes a stamp that shares ownership of its signature's page and draws that page as its
 * appearance.
 */
#include "signatures/SignatureAnnotation.h"

#include <QCoreApplication>

#include "pdf/PDFAppearance.h"
#include "pdf/PDFPage.h"

namespace tolva {

SignatureAnnotation::SignatureAnnotation(Private, const Rect& bounds, std::shared_ptr<PDFPage> signaturePage)
    : PDFAnnotation(bounds, QString::fromLatin1(stampType)), signaturePage_(std::move(signaturePage))
{
}

std::shared_ptr<SignatureAnnotation> SignatureAnnotation::make(const Signature& signature, const Rect& bounds)
{
    // make_shared needs a public constructor; the Private argument points callers to this
    // function, which checks validity before handing the stamp out.
    auto annotation = std::make_shared<SignatureAnnotation>(Private{}, bounds, signature.page);
    if (!annotation->isValid())
        return nullptr;
    annotation->setContents(QCoreApplication::translate("SignatureAnnotation", "Signature"));
    // The stamp's name is a PDF name, not text for people: never translated.
    annotation->setStampName(QStringLiteral("Signature"));
    return annotation;
}

void SignatureAnnotation::drawAppearance(PDFAppearance& appearance) const
{
    // A missing page and a failed page drawing both fall back to the ordinary stamp appearance.
    if (!signaturePage_ || !appearance.drawPage(*signaturePage_, appearance.bounds()))
        PDFAnnotation::drawAppearance(appearance);
}

}  // namespace tolva
