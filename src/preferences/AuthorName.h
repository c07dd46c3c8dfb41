#pragma once

#include <QString>

namespace tolva {

class Settings;

// The author that new markup and notes carry: the stored "authorName" without the spaces and tabs
// around it, or, when that leaves nothing, the user's full name. Read afresh at every call, so a
// change in the settings reaches the next annotation.
QString markupAuthorName(const Settings& settings);
QString markupAuthorName();

// The user's full name as the system records it (the first field of the account's GECOS entry);
// the login name when the account has no full name.
QString fullUserName();

}  // namespace tolva
