#pragma once

// The object changes of one edit of a page, undone unless the edit finishes: objects it created
// are destroyed, objects it inserted are taken out again, objects it removed go back to their
// places and objects it moved move back. So a failure at any step, the commit included, leaves
// the page's objects as they were, and nothing the edit made is leaked.

#include <string_view>
#include <utility>
#include <vector>

#include <fpdfview.h>

#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva {

class PageEdit {
public:
    explicit PageEdit(FPDF_PAGE page) : page_(page) {}
    // Rolls back unless finish() was called. Takes the engine lock (normally already held).
    ~PageEdit();
    PageEdit(const PageEdit&) = delete;
    PageEdit& operator=(const PageEdit&) = delete;

    // A new text object in `font` at `size`, owned by the edit until it is inserted; null when
    // PDFium makes none.
    FPDF_PAGEOBJECT createText(FPDF_DOCUMENT document, FPDF_FONT font, double size);
    // Sets the text of a new object (UTF-16 with a terminating 0); false when PDFium refuses it.
    static bool setText(FPDF_PAGEOBJECT object, std::string_view text);
    // Fill colour, render mode (0, PDFium's default, is left alone) and text matrix.
    static void setLook(FPDF_PAGEOBJECT object, RGBA color, int renderMode, const Matrix& matrix);
    // The object's bounds in page space; the null rectangle when PDFium gives none.
    static Rect bounds(FPDF_PAGEOBJECT object);
    // Takes a new object made elsewhere (an image, a path, a text object) into the edit's care, as
    // if the edit had created it.
    void adopt(FPDF_PAGEOBJECT object);
    // Destroys a new object that is not to be inserted after all.
    void discard(FPDF_PAGEOBJECT object);

    // Inserts a new object at `index`, or at the end of the page when it is negative. False when
    // the page has no such place (the object stays the edit's), and when PDFium refuses it (PDFium
    // has then destroyed it).
    bool insert(FPDF_PAGEOBJECT object, int index = -1);
    // Takes an object of the page out; it is destroyed when the edit finishes and put back at
    // `originalIndex` (its index before the edit changed anything; the end of the page when the
    // page has no such place) when it does not. False when PDFium refuses.
    bool remove(FPDF_PAGEOBJECT object, int originalIndex);
    // Moves an object of the page by (dx, dy) in page space, and its clip path with it when moving
    // the object leaves the clip behind.
    void translate(FPDF_PAGEOBJECT object, double dx, double dy);

    // The changes stay: removed objects, and created ones never inserted, are destroyed, and nothing
    // is rolled back.
    void finish();

private:
    // Whether `index` is a place PDFium can insert at: PDFium takes the object it is handed even
    // when it refuses the place, and destroys it.
    bool isPlaceOnPage(int index) const;
    static void translateClip(FPDF_PAGEOBJECT object, double dx, double dy);

    FPDF_PAGE page_;
    std::vector<FPDF_PAGEOBJECT> owned_;                    // created, not on the page
    std::vector<FPDF_PAGEOBJECT> inserted_;                 // created, now on the page
    std::vector<std::pair<int, FPDF_PAGEOBJECT>> removed_;  // (original index, object), off the page
    struct Move {
        FPDF_PAGEOBJECT object;
        double dx, dy;
        bool movedClip;
    };
    std::vector<Move> moved_;
    bool isFinished_ = false;
};

}  // namespace tolva
