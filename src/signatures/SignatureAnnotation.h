#pragma once

#include <memory>

#include "pdf/PDFAnnotation.h"
#include "session/Placement.h"

namespace tolva {

class PDFPage;

// A stored signature placed on a page: a stamp annotation (named "Signature", contents "Signature")
// whose appearance is the signature's page, its media box stretched to fill the bounds. The
// appearance is written into the file like every annotation's made here, so the signature shows in
// every reader after saving. The annotation keeps the signature's page (not its file) for its whole
// life: it still draws after the signature is deleted from the store.
//
// Annotations read from a file are never of this kind: a placed signature reopened is an ordinary
// stamp that keeps the appearance it was saved with.
class SignatureAnnotation : public PDFAnnotation {
    struct Private {};

public:
    // The stamp for the signature with these bounds (page space); none when the bounds are not finite.
    static std::shared_ptr<SignatureAnnotation> make(const Signature& signature, const Rect& bounds);

    SignatureAnnotation(Private, const Rect& bounds, std::shared_ptr<PDFPage> signaturePage);

    const std::shared_ptr<PDFPage>& signaturePage() const { return signaturePage_; }

    // The signature's page stretched into the bounds; without a page, as any stamp.
    void drawAppearance(PDFAppearance& appearance) const override;

private:
    std::shared_ptr<PDFPage> signaturePage_;
};

}  // namespace tolva
