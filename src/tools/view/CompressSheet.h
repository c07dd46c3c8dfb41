#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "tools/CompressMeasurement.h"
#include "tools/CompressionLevel.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace tolva {

class DocumentSession;

// The "Reduce File Size" sheet: three presets, what the chosen one really saves on this document
// (measured on a copy in the background, see CompressMeasurement), and two ways to use the result:
// "Save as Copy…" writes it to a file the user picks (atomically: the old file stays whole until
// the new one is complete), "Compress This Document" puts its pages into the document in one
// undoable step. Nothing changes before either; what was measured is exactly what is saved or
// applied.
//
// The row under the presets shows "Now" and the document's size, then "Measuring…" while a
// measurement runs, or "After" with the copy's size and the saving ("25% smaller" in green, or
// "Already compact" for a saving of 1 % or less), or nothing when the copy could not be made. Both
// committing buttons wait for a result; "Compress This Document" also for one that is smaller.
//
// Opening measures "Balanced"; every other preset chosen measures again and the running
// measurement stops. Cancel (Escape) stops it and closes; a saved copy and an applied result close
// the sheet too. Main thread only.
class CompressSheet : public QDialog {
    Q_OBJECT

public:
    using Preset = CompressionLevel;
    // Asks where to save the copy, suggesting a path; empty: cancelled.
    using SavePanel = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

    static constexpr int sheetWidth = 460;
    static constexpr int resultRowHeight = 44;

    // `compressor` none: the engine's (CompressMeasurement::compressed); `savePanel` none: the
    // desktop's save dialog, for PDF files.
    explicit CompressSheet(DocumentSession& session, CompressMeasurement::Compressor compressor = {},
                           SavePanel savePanel = {}, QWidget* parent = nullptr);
    ~CompressSheet() override;

    // The detail line under a preset's title.
    static QString detailText(Preset preset);
    // The saving of a result against the size before ("%1% smaller" when more than 1 % smaller,
    // else "Already compact"), and whether it counts as a saving (shown in green).
    static std::pair<QString, bool> savingText(int64_t originalSize, int64_t resultSize);
    // The compressed copy, as a measurement makes it. Any thread.
    static std::optional<CompressedCopy> compressed(const QByteArray& bytes, const CompressionSettings& settings);

    Preset preset() const { return preset_; }
    // Chooses a preset and measures it; the chosen one again does nothing.
    void setPreset(Preset preset);
    int64_t originalSize() const { return originalSize_; }
    // The measured copy (named apart from QDialog's result code).
    const std::optional<CompressedCopy>& measuredResult() const { return result_; }
    bool isWorking() const { return working_; }
    CompressMeasurement& measurement() const { return *measurement_; }

    // Starts a measurement of the current preset on the document as it is now.
    void measure();
    // The buttons' actions.
    void saveCopy();
    void applyToDocument();
    // Escape, Cancel and closing the sheet's window: the measurement stops, the sheet closes.
    void reject() override;

    // The path the save panel is offered: "Report (Compressed).pdf" in the folder of the document's
    // file (else the documents folder).
    QString suggestedPath() const;

    QAbstractButton* presetButton(Preset preset) const;
    QLabel* originalSizeLabel() const { return originalSizeLabel_; }
    QLabel* measuringLabel() const { return measuringLabel_; }
    QLabel* resultSizeLabel() const { return resultSizeLabel_; }
    QLabel* savingLabel() const { return savingLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* compressButton() const { return compressButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void measured(const std::optional<CompressedCopy>& result);
    // The presets' marks, the result row and the buttons as the fields say.
    void showState();

    QPointer<DocumentSession> session_;
    SavePanel savePanel_;
    CompressMeasurement* measurement_ = nullptr;
    Preset preset_ = Preset::balanced;
    int64_t originalSize_ = 0;
    std::optional<CompressedCopy> result_;
    bool working_ = false;
    bool hasAppeared_ = false;
    // The document's bytes and the revision they were taken at, so that choosing presets does not
    // write the whole document out again each time.
    std::optional<std::pair<int, QByteArray>> bytes_;

    std::vector<std::pair<Preset, QAbstractButton*>> presetButtons_;
    QLabel* originalSizeLabel_ = nullptr;
    QWidget* measuringRow_ = nullptr;
    QLabel* measuringLabel_ = nullptr;
    QWidget* afterColumn_ = nullptr;
    QLabel* resultSizeLabel_ = nullptr;
    QLabel* savingLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* compressButton_ = nullptr;
};

}  // namespace tolva
