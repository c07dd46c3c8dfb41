#pragma once

#include <QString>

#include "tools/CompareJob.h"

class QWidget;

namespace tolva {

class DocumentSession;

// The "Compare With…" command of a document window (Option-Command-D): an open panel for PDFs
// ("Choose the PDF to compare with this one."); a cancelled panel does nothing. The chosen file is
// compared with the window's document off the main thread behind a progress panel that can be
// cancelled; the comparison then goes into DocumentSession::compare, replacing one shown before,
// and the window lays CompareView::forSession over its pages. A file that is no PDF gets the toast
// "That file couldn’t be opened as a PDF.", documents too different to compare word by word get
// "These documents differ too much to compare word by word."; the comparison shown stays then.
void startComparison(DocumentSession& session, QWidget* window);

// The same once the file is chosen. The job belongs to `window` and goes when it ends; it is
// returned so that a caller can follow it (tests). The file opens as the session opens files
// (SessionServices::openFile) unless `options` names an opener.
CompareJob* compareWithFile(DocumentSession& session, const QString& path, QWidget* window,
                            CompareJob::Options options = {});

}  // namespace tolva
