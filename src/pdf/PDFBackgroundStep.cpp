#include "pdf/PDFBackgroundStep.h"

#include "pdfium/EngineLock.h"

namespace tolva {

PDFBackgroundStep::PDFBackgroundStep() : lock_(std::make_unique<EngineLock>(EngineLock::Priority::background)) {}

PDFBackgroundStep::~PDFBackgroundStep() = default;

}  // namespace tolva
