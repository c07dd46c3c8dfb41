#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QUuid>

#include "engine/Geometry.h"

namespace tolva {

class PDFAnnotation;
class PDFPage;

// One saved signature: its identifier (the file's name), the one-page PDF file it is kept in and
// that file's page. Two signatures are the same when their identifiers are.
struct Signature {
    QUuid id;
    QString filePath;
    std::shared_ptr<PDFPage> page;

    friend bool operator==(const Signature& l, const Signature& r) { return l.id == r.id; }
};

// What a click in sign mode places. The session holds at most one armed placement.
struct Placement {
    enum class Kind { signature, text, date, check, cross };

    Kind kind = Kind::text;
    std::optional<Signature> signature;  // with `signature` only

    static Placement ofSignature(Signature signature) { return {Kind::signature, std::move(signature)}; }
    static Placement text() { return {Kind::text, std::nullopt}; }
    static Placement date() { return {Kind::date, std::nullopt}; }
    static Placement check() { return {Kind::check, std::nullopt}; }
    static Placement cross() { return {Kind::cross, std::nullopt}; }

    // Same case; two signature placements are equal when their signatures' identifiers are.
    friend bool operator==(const Placement& l, const Placement& r)
    {
        return l.kind == r.kind && (l.kind != Kind::signature || l.signature == r.signature);
    }
};

// What a click in sign mode puts on the page for the armed placement: a new annotation, on no page,
// at the clicked point (page space). The signature feature makes them (placements::placementAnnotation);
// the page view adds the annotation, records it, selects it and disarms the placement as the gesture
// requires.
using PlacementMaker = std::function<std::shared_ptr<PDFAnnotation>(const Placement& placement, const Point& point)>;

// The saved signatures as the session sees them: the store of the signature feature implements it.
class SavedSignatures {
public:
    virtual ~SavedSignatures() = default;
    // Oldest first.
    virtual std::vector<Signature> signatures() const = 0;
    // Removes the signature's file (a file already gone is no error) and reloads the list.
    virtual void deleteSignature(const Signature& signature) = 0;
};

}  // namespace tolva
