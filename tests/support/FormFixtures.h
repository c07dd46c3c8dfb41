#pragma once

// A small form for filling tests: every kind of field a user meets, at known places on one page
// (612 x 792), listed in the page's annotations in tab order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace tolva::test {

struct FormFixtureField {
    const char* name;  // the field's full name
    Rect bounds;       // its widget, in page space
    Point centre() const { return {bounds.midX(), bounds.midY()}; }
};

// Text fields "name" (empty) and "email" (empty), with the read-only text field "id" (value
// "R-123", shown) between them in tab order; the password field "secret"; the check box "agree"
// (on state /Yes, off); the radio pair "choice" (on states /A and /B, neither chosen); the combo box
// "country" (France, Germany, Italy; "France"). "name" is in the form's calculation order.
inline const FormFixtureField kFormName{"name", Rect(100, 700, 200, 20)};
inline const FormFixtureField kFormId{"id", Rect(100, 660, 200, 20)};
inline const FormFixtureField kFormEmail{"email", Rect(100, 620, 200, 20)};
inline const FormFixtureField kFormSecret{"secret", Rect(100, 580, 200, 20)};
inline const FormFixtureField kFormAgree{"agree", Rect(100, 540, 16, 16)};
inline const FormFixtureField kFormChoiceA{"choice", Rect(100, 500, 16, 16)};
inline const FormFixtureField kFormChoiceB{"choice", Rect(150, 500, 16, 16)};
inline const FormFixtureField kFormCountry{"country", Rect(100, 460, 200, 20)};

// The form on one page; `pageText` is drawn on the page too (so that copies can be told apart).
std::vector<uint8_t> formPdf(const std::string& pageText = "Form");

}  // namespace tolva::test
