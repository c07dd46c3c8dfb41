#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tolva {

class PDFDocument;

// Reads the text of a document's pages ahead of the user's first search, on a thread of its own
// and at low priority: a page at a time in background steps (PDFBackgroundStep), which give way to
// any other work on documents, and only while the user has not worked for a moment. Each page keeps
// what was read (PDFPage::text), so a search later finds it at once; pages read before are skipped.
class PDFTextReadAhead {
public:
    // How long the user must have left the keys and the pointer alone before reading goes on.
    static constexpr std::chrono::milliseconds quietTime{300};

    explicit PDFTextReadAhead(std::weak_ptr<PDFDocument> document);
    // Stops after the page under way.
    ~PDFTextReadAhead();
    PDFTextReadAhead(const PDFTextReadAhead&) = delete;
    PDFTextReadAhead& operator=(const PDFTextReadAhead&) = delete;

    // Reads the text of every page the document has that was not read yet, from the first page
    // on; again from the first when asked during a reading (pages came or changed meanwhile).
    void start();
    // Whether a reading is asked for or under way.
    bool isReading() const;
    // How many pages all the readings have read so far.
    int pagesRead() const { return pagesRead_.load(std::memory_order_acquire); }

private:
    void run();
    // Reads the pages without text; false when stopped.
    bool readPages();
    // Waits until the user has left the application alone for quietTime; false when stopped.
    bool waitForQuiet();

    std::weak_ptr<PDFDocument> document_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool isAsked_ = false;
    bool isWorking_ = false;
    bool stopping_ = false;
    std::atomic<int> pagesRead_{0};
    std::thread thread_;
};

}  // namespace tolva
