/*
 * Finds which handwriting faces are installed and turns one into a Qt font. Lookups go by
 * PostScript name through the font service; Qt selects by family and style, so the face's file is
 * registered with Qt first and the names are matched afterwards.
 */
#include "signatures/SignatureFonts.h"

#include <cmath>
#include <map>
#include <string>

#include <QFontDatabase>

#include "engine/FontService.h"

namespace tolva::signatureFonts {

QStringList candidates()
{
    return {
        QStringLiteral("SnellRoundhand"),
        QStringLiteral("Zapfino"),
        QStringLiteral("BradleyHandITCTT-Bold"),
        QStringLiteral("SavoyeLetPlain"),
        QStringLiteral("Noteworthy-Light"),
        // fonts-dancingscript, fonts-urw-base35 (Zapf Chancery's metric twin), fonts-kaushanscript,
        // fonts-kristi, fonts-dkg-handwriting
        QStringLiteral("DancingScript"),
        QStringLiteral("Z003-MediumItalic"),
        QStringLiteral("KaushanScript-Regular"),
        QStringLiteral("Kristi"),
        QStringLiteral("DkgHandwriting"),
    };
}

bool isInstalled(const QString& postScriptName)
{
    // Only whether a face is found matters here; the size 12 has no effect on the result.
    return FontService::shared().font(postScriptName.toStdString(), 12).has_value();
}

const QStringList& installed()
{
    // Computed once per run, so a face installed later is not listed until the program restarts.
    static const QStringList fonts = [] {
        QStringList found;
        for (const QString& name : candidates()) {
            if (isInstalled(name))
                found.append(name);
        }
        return found;
    }();
    return fonts;
}

QFont font(const QString& postScriptName, double pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (const auto face = FontService::shared().font(postScriptName.toStdString(), pixelSize)) {
        // Remembers the families of each file, so a file is registered with Qt only once. A failed
        // registration is kept as an empty list and not tried again.
        static std::map<std::string, QStringList> familiesOfFile;
        auto it = familiesOfFile.find(face->file);
        if (it == familiesOfFile.end()) {
            const int id = QFontDatabase::addApplicationFont(QString::fromStdString(face->file));
            it = familiesOfFile.emplace(face->file, id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id))
                     .first;
        }
        const QString family = QString::fromStdString(face->familyName);
        // Qt may list the file under another family name than the font service does; then the
        // first family Qt reports is used. With no list at all, the service's name is the best
        // available.
        font = QFont(it->second.contains(family) || it->second.isEmpty() ? family : it->second.first());
        font.setStyleName(QString::fromStdString(face->styleName));
    }
    // Qt takes whole pixel sizes above zero: 47.6 becomes 48, and 0.3 becomes 1 rather than 0.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setKerning(true);
    return font;
}

}  // namespace tolva::signatureFonts
