#pragma once

#include <optional>

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>

#include "session/Placement.h"
#include "signatures/SignatureStrokes.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tolva {

class SignaturePad;
class SignatureStore;

// The sheet in which the user makes a new signature: drawn on the pad, typed in a handwriting face,
// or imported from a photo of a signature on paper (cleaned so that only the ink remains). "Save
// Signature" renders it as a one-page PDF, stores it, hands the new signature to the presenter
// (`saved`) and closes. When the store cannot save, the sheet stays open with a one-line error and
// keeps what was made.
//
// Each sheet starts afresh: Draw, no strokes, the user's full name to type, the first handwriting
// face, no image, the dark ink. Switching the method keeps everything else (the pad keeps its
// strokes too). Main thread only; rendering and the photo clean-up run on it.
class SignatureCaptureSheet : public QDialog {
    Q_OBJECT

public:
    enum class Method { draw, type, image };

    // The sheet's fixed sizes, in the view.
    static constexpr int sheetWidth = 568;
    static constexpr QSize cardSize{520, 220};

    explicit SignatureCaptureSheet(SignatureStore& store, QWidget* parent = nullptr);
    ~SignatureCaptureSheet() override;

    // "draw", "type", "image"; none for any other text.
    static QString textValue(Method method);
    static std::optional<Method> method(const QString& textValue);
    static QString title(Method method);

    Method method() const { return method_; }
    void setMethod(Method method);
    const SignatureStrokes& strokes() const { return strokes_; }
    const QString& typedName() const { return typedName_; }
    void setTypedName(const QString& name);
    const QString& fontName() const { return fontName_; }
    void setFontName(const QString& postScriptName);
    const std::optional<QImage>& image() const { return image_; }
    const QColor& ink() const { return ink_; }
    void setInk(const QColor& ink);

    // Whether "Save Signature" is enabled: Draw with a stroke of more than one point; Type with a
    // name that is not blank once spaces and tabs are trimmed and that draws something; Image with
    // an image.
    bool canSave() const;
    // Renders and stores the signature, then tells the presenter and closes; on a store failure
    // shows the error and stays open. Does nothing when there is nothing to save.
    void save();
    // Asks for an image file and loads it.
    void chooseImage();
    // Reads and cleans the image in the file; true when it showed ink and is now the sheet's image.
    // Anything else changes nothing.
    bool loadImage(const QString& filePath);

    // The parts, for the window's keyboard handling and for tests.
    SignaturePad* pad() const { return pad_; }
    QWidget* methodPicker() const { return methodPicker_; }
    QLineEdit* nameField() const { return nameField_; }
    QComboBox* styleBox() const { return styleBox_; }
    QPushButton* chooseImageButton() const { return chooseButton_; }
    QAbstractButton* inkSwatch(int index) const;
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* saveButton() const { return saveButton_; }
    // The one-line error of the last failed save; empty when none is shown.
    QString errorText() const;

signals:
    void saved(const tolva::Signature& signature);

private:
    void buildCard(QWidget* card);
    QWidget* buildDrawPage();
    QWidget* buildTypePage();
    QWidget* buildImagePage();
    void refresh();
    void refreshStyles();
    void refreshImage();
    void setStrokes(const SignatureStrokes& strokes);
    void showError(const QString& message);

    SignatureStore& store_;
    Method method_ = Method::draw;
    SignatureStrokes strokes_;
    QString typedName_;
    QString fontName_;
    std::optional<QImage> image_;
    QColor ink_;

    QWidget* methodPicker_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    SignaturePad* pad_ = nullptr;
    QLabel* placeholder_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QComboBox* styleBox_ = nullptr;
    QWidget* chooser_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    QLabel* imageView_ = nullptr;
    QWidget* swatches_ = nullptr;
    std::vector<QAbstractButton*> swatchButtons_;
    QPushButton* clearButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* error_ = nullptr;
};

}  // namespace tolva
