#pragma once

// Reading a file as PDFium saves it whole (one cross-reference table, every object at generation 0,
// none in an object stream), and appending an update to it: what the engine writes into a saved
// file that PDFium's own interface cannot write (an image's soft mask beside new data), and the
// references it turns from one object to another (identical images stored once).

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolva {

class SavedFile {
public:
    // One object: its value as written (a stream's dictionary), and a stream's data.
    struct Object {
        std::string_view value;
        std::optional<std::string_view> stream;
    };

    // None for a file not of that form, or encrypted (whose strings and streams an update would
    // have to encrypt). The file reads `bytes` where they are: they must outlive it, so a temporary
    // vector is refused at compile time.
    static std::optional<SavedFile> read(std::span<const uint8_t> bytes);
    static std::optional<SavedFile> read(std::vector<uint8_t>&& bytes) = delete;

    // The numbers of the objects in use, ascending.
    std::vector<unsigned int> objectNumbers() const;
    // None for an object not in use or not read.
    std::optional<Object> object(unsigned int number) const;
    // The number the first new object of an update gets.
    unsigned int nextNumber() const { return size_; }

    // The file's bytes with an update appended that writes each body (an object's value, followed
    // by "stream ... endstream" for a stream) under its number, a new one or one in use.
    std::vector<uint8_t> withUpdate(const std::map<unsigned int, std::string>& bodies) const;

private:
    std::span<const uint8_t> bytes_;
    std::map<unsigned int, size_t> offsets_;
    unsigned int size_ = 0;
    size_t xref_ = 0;
    std::string root_, info_;
};

// A stream object's body: `dictionary` (with its /Length) and its data.
std::string streamBody(const std::string& dictionary, std::string_view data);

// The value of `key` in a dictionary as written (a name with its slash, "N 0 R" for a reference);
// none when missing or not a dictionary. Only values of one token or a reference are read.
std::optional<std::string> entryText(std::string_view dictionary, std::string_view key);

// A dictionary as written without its /Length entry and with one for `length` instead; none for
// what is no dictionary.
std::optional<std::string> withLength(std::string_view dictionary, size_t length);

// `value` with every reference to an object in `to` (its key) turned to the object it maps to; none
// when it holds none.
std::optional<std::string> withReferencesTurned(std::string_view value, const std::map<unsigned int, unsigned int>& to);

}  // namespace tolva
