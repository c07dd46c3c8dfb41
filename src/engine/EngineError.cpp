/*
 * Builds an engine failure together with its user-facing sentence, worked out once at construction
 * and stored, so what() only hands out a pointer into it.
 */
#include "engine/EngineError.h"

namespace tolva {
namespace {

std::string describe(EngineError::Kind kind, long number, const std::string& text)
{
    switch (kind) {
    case EngineError::Kind::cannotOpen:
        return "The file isn't a PDF Tolva can read (error " + std::to_string(number) + ").";
    // The index counts from 0, readers count from 1: index 4 gives "There's no page 5."
    case EngineError::Kind::pageOutOfRange:
        return "There's no page " + std::to_string(number + 1) + ".";
    case EngineError::Kind::editFailed:
        return text;
    case EngineError::Kind::passwordRequired:
        return "This PDF is locked with a password.";
    case EngineError::Kind::badPassword:
        return "That password didn't open the PDF.";
    case EngineError::Kind::saveFailed:
        return "The PDF couldn't be written.";
    }
    return text;
}

}  // namespace

// description_ is declared last, so describe() reads members already set; the parameter text has
// been moved from by then.
EngineError::EngineError(Kind kind, long number, std::string text)
    : kind_(kind), number_(number), text_(std::move(text)), description_(describe(kind_, number_, text_))
{
}

}  // namespace tolva
