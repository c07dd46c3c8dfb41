#pragma once

#include <functional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "window/WindowSymbols.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tolva {

class Settings;

// The window that greets the user: Tolva's icon and name, a line about it, "Open a PDF…" and "New
// Blank PDF", the "Show at launch" check box (the setting the General tab shows too) and, on the
// right, the recent documents, or while there are none the six cards of what Tolva does.
//
// Making a document from it closes it; so does opening one. A file that fails to open shows why
// (as every open does) and the window stays, so that a failed open never leaves Tolva without a
// window. The recents are read again each time the window is shown.
//
// Main thread only.
class WelcomeView : public QWidget {
    Q_OBJECT

public:
    struct Services {
        Settings* settings = nullptr;  // none: Settings::shared()
        // The recent documents, newest first.
        std::function<QStringList()> recentDocuments;
        // The open panel for PDF files, several at once; empty: cancelled.
        std::function<QStringList(QWidget* parent)> askOpenPaths;
        // Opens a document in its window; false when it is not open: it could not be opened (and
        // the user has been told why), or it is still being checked (the window closes once its
        // document's window shows).
        std::function<bool(const QString& path, QWidget* messageParent)> open;
        // Opens a new document of one blank page in its window.
        std::function<void()> newBlankDocument;
        QString homePath;  // empty: the user's home folder
    };

    // A card of what Tolva does.
    struct Feature {
        WindowSymbol symbol;
        const char* title;  // source texts, translated in the context "WelcomeView"
        const char* detail;
    };

    static constexpr int windowHeight = 460;
    static constexpr int leftWidth = 320;
    static constexpr int rightWidth = 420;
    static constexpr int recentLimit = 12;

    explicit WelcomeView(Services services, QWidget* parent = nullptr);
    ~WelcomeView() override;

    static const std::vector<Feature>& features();
    // The folder a recent row shows: the file's folder, with a leading home folder (followed by "/"
    // or nothing) written "~".
    static QString folderText(const QString& filePath, const QString& homePath);

    // Reads the recent documents again (the first twelve) and shows them, or the cards.
    void loadRecents();
    const QStringList& recents() const { return recents_; }
    // "Open a PDF…": the open panel, then each chosen file.
    void choosePDFs();
    // Opens one document; the window closes when it opened.
    bool open(const QString& path);
    // "New Blank PDF": a new document of one blank page, and the window closes.
    void newBlankPDF();

    // The parts, for tests.
    QPushButton* openButton() const { return openButton_; }
    QPushButton* newBlankButton() const { return newBlankButton_; }
    QCheckBox* showAtLaunchToggle() const { return showAtLaunch_; }
    QLabel* rightHeading() const { return heading_; }
    // The recent rows (buttons) or the cards, in order.
    QList<QWidget*> recentRows() const { return recentRows_; }
    QList<QWidget*> cards() const { return cards_; }
    QWidget* cardGrid() const { return cardGrid_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeLeftColumn();
    QWidget* makeCard(const Feature& feature, QWidget* parent);
    QWidget* makeRecentRow(const QString& path, QWidget* parent);
    void clearRight();

    Services services_;
    Settings& settings_;
    QStringList recents_;
    QPushButton* openButton_ = nullptr;
    QPushButton* newBlankButton_ = nullptr;
    QCheckBox* showAtLaunch_ = nullptr;
    QVBoxLayout* right_ = nullptr;
    QLabel* heading_ = nullptr;
    QWidget* rightContent_ = nullptr;
    QWidget* cardGrid_ = nullptr;
    QList<QWidget*> recentRows_;
    QList<QWidget*> cards_;
};

}  // namespace tolva
