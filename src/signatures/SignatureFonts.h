#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tolva::signatureFonts {

// The handwriting faces a typed signature may be set in, by exact PostScript name, in the order they
// are offered: first the classic script faces of other desktops, then free script faces that Debian
// packages (the setup script installs them).
QStringList candidates();

// Those of the candidates that are installed, in the same order; found once, on first use.
const QStringList& installed();

// Whether a face of exactly that PostScript name is installed.
bool isInstalled(const QString& postScriptName);

// A Qt font for the installed face of that PostScript name at `pixelSize` (points where the caller
// draws at 72 dpi): the face's file is made known to Qt, so that its family and style name that very
// face. Unhinted, with kerning. The system font when no such face is installed. Needs a
// QGuiApplication.
QFont font(const QString& postScriptName, double pixelSize);

}  // namespace tolva::signatureFonts
