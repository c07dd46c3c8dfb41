#pragma once

#include <exception>
#include <string>

namespace tolva {

// The engine's failures. Each carries the fixed English text that the user sees unchanged.
class EngineError : public std::exception {
public:
    enum class Kind { cannotOpen, pageOutOfRange, editFailed, passwordRequired, badPassword, saveFailed };

    static EngineError cannotOpen(long code) { return EngineError(Kind::cannotOpen, code, {}); }
    static EngineError pageOutOfRange(long index) { return EngineError(Kind::pageOutOfRange, index, {}); }
    static EngineError editFailed(std::string text) { return EngineError(Kind::editFailed, 0, std::move(text)); }
    static EngineError passwordRequired() { return EngineError(Kind::passwordRequired, 0, {}); }
    static EngineError badPassword() { return EngineError(Kind::badPassword, 0, {}); }
    static EngineError saveFailed() { return EngineError(Kind::saveFailed, 0, {}); }

    Kind kind() const { return kind_; }
    // The PDFium error code of cannotOpen, the page index of pageOutOfRange, else 0.
    long number() const { return number_; }
    // The text of editFailed, else empty.
    const std::string& text() const { return text_; }

    // The user-facing description.
    const std::string& errorDescription() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

    friend bool operator==(const EngineError& l, const EngineError& r)
    {
        return l.kind_ == r.kind_ && l.number_ == r.number_ && l.text_ == r.text_;
    }

private:
    EngineError(Kind kind, long number, std::string text);

    Kind kind_;
    long number_;
    std::string text_;
    std::string description_;
};

}  // namespace tolva
