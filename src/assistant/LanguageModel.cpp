#include "assistant/LanguageModel.h"

namespace tolva {
namespace {

// Errors travel through queued signals too.
const int languageModelErrorType = qRegisterMetaType<LanguageModelError>();

}  // namespace
}  // namespace tolva
