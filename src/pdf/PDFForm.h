#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include "engine/Geometry.h"

namespace tolva {

class PDFPage;
class PDFiumDocument;

// The interactive form of one document, filled in place: PDFium's form-fill environment, fed with
// pointer and key events in page space. A field's new value goes into the document when its edit
// ends (focus moves elsewhere, or `commit`); `valueChanged` tells of it, and the document commits an
// edit under way before it hands out its bytes, so that no typed value is ever lost unnoticed.
//
// The form lives as long as anyone holds it; it keeps its PDFium document open meanwhile. Every
// PDFium call is made under the engine lock; signals are emitted with the lock held. An exception
// that a slot throws reaches the caller of the operation that emitted the signal, once PDFium has
// returned (the operation itself completes). A form that goes away emits nothing.
class PDFForm : public QObject {
    Q_OBJECT

public:
    // The kinds of field.
    enum class FieldType { unknown, pushButton, checkBox, radioButton, comboBox, listBox, textField, signature };

    ~PDFForm() override;

    // Pointer events at `point` (page space) on a page of the document; true when a field took it.
    bool mouseDown(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers = {});
    bool mouseUp(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers = {});
    bool mouseMove(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers = {});
    bool doubleClick(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers = {});
    // A key (Qt::Key) pressed while a field has the focus; true when the field took it.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers = {});
    // Types `text` into the focused field, replacing its selection; false when no field has the focus.
    bool typeText(const QString& text);

    // Whether a field has the keyboard focus, and the text it shows.
    bool hasFocus() const;
    QString focusedText() const;
    // The type of the field at `point`; none when there is no field there.
    std::optional<FieldType> fieldTypeAt(const PDFPage& page, const Point& point) const;

    // Ends the edit under way and stores the field's value in the document (`valueChanged` follows
    // when the value changed). Nothing happens without a focused field.
    void commit();
    // The text and combo box fields, by full name with their values, in the form's order.
    struct TextField {
        QString name;
        QString value;
    };
    std::vector<TextField> textFields() const;
    // Gives the field of that full name the value and draws its widgets anew, whether or not their
    // pages are shown (a redaction takes a word out of it); a default value equal to the old value
    // follows. False when there is no such field or it refuses the value. Nobody is told: the caller
    // records the change.
    bool setTextFieldValue(const QString& name, const QString& value);
    // Reads the fields anew after pages came into the document (the document calls it); the edit
    // under way ends first.
    void reload();

    // Draws the page's fields, and the one being edited, over an image of the page that PDFium drew
    // in the same device area (PDFium's display coordinates: `area` in pixels, `rotation` in quarter
    // turns). The image must be Format_ARGB32_Premultiplied.
    void drawFields(const PDFPage& page, QImage& image, const QRect& area, int rotation = 0) const;

signals:
    // A field's value changed in the document.
    void valueChanged();
    // A part of a page (page space) shows something new.
    void needsDisplay(const tolva::PDFPage* page, const QRectF& pageRect);

private:
    friend class PDFDocument;
    struct Environment;

    explicit PDFForm(std::shared_ptr<PDFiumDocument> store);
    bool isValid() const;
    // A press or the second press of a double click.
    bool press(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers, bool isDouble);
    // After PDFium returned: throws what a slot threw while PDFium called back, if anything.
    void settled() const;
    template <class T>
    T settled(T result) const
    {
        settled();
        return result;
    }

    std::shared_ptr<PDFiumDocument> store_;
    std::unique_ptr<Environment> environment_;
};

}  // namespace tolva
