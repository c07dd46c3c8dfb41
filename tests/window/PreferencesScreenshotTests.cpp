// Pictures of the welcome, settings and help windows, and of a document window in German and in
// Japanese, kept as artifacts of the test run (TOLVA_SCREENSHOT_DIR, else the working folder), not
// compared pixel for pixel. What a person would notice first is checked: no text of these windows
// is cut off, in English or in German, whose words run longest.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "canvas/TolvaPDFView.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppLanguage.h"
#include "signatures/SignatureStore.h"
#include "support/EventLoop.h"
#include "support/PdfBuilder.h"
#include "window/AppFixture.h"
#include "window/DocumentWindow.h"
#include "window/HelpView.h"
#include "window/SettingsView.h"
#include "window/WelcomeView.h"

namespace tolva {
namespace {

using test::AppFixture;
using test::waitFor;

void save(QWidget& window, const QString& name)
{
    // The condition is never true, so this just runs the event loop until the limit of 300 is used
    // up. The window gets that time to lay itself out and paint before the picture is taken.
    waitFor([] { return false; }, 300);
    // On an X server the picture is taken from the screen, as the server shows the window;
    // elsewhere the widget draws itself into a pixmap. The file names differ too, so pictures of
    // both kinds can share a folder.
    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage picture = onXServer ? window.screen()->grabWindow(window.winId()).toImage() : window.grab().toImage();
    // A failed ASSERT returns from this function alone: the caller goes on to its next check,
    // though the test is marked as failed.
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    EXPECT_TRUE(
        picture.convertToFormat(QImage::Format_RGB32)
            .save(QDir(folder).filePath(name + (onXServer ? QStringLiteral("-xvfb.png") : QStringLiteral(".png")))));
}

// The texts shown in the window narrower than they need: a label on one line, a button or a check
// box, a pop-up's chosen item.
QStringList cutOffTexts(QWidget& window)
{
    QStringList cut;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Pages of a tab widget that are not in front are hidden, so their texts are passed over.
        // To have a tab checked, the caller must bring it forward first.
        if (!widget->isVisibleTo(&window))
            continue;
        QString text;
        int needed = 0;
        // A label that wraps can continue on another line, so its width proves nothing; it matches
        // none of the branches, its text stays empty and it is skipped below.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap() && !label->text().isEmpty()) {
            // A label that elides on purpose says so with its tooltip.
            if (label->toolTip() == label->text() || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue;
            text = label->text();
            needed = label->sizeHint().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            text = combo->currentText();
            needed = combo->minimumSizeHint().width();
        }
        // The entry names the text with both widths, as in "Save (60 < 72)", so a failure tells
        // which text is cut off and by how much.
        if (!text.isEmpty() && widget->width() < needed)
            cut << QStringLiteral("%1 (%2 < %3)").arg(text).arg(widget->width()).arg(needed);
    }
    return cut;
}

// Builds the settings and welcome windows from an AppFixture. The views get plain pointers to its
// settings and to the signature store here, so they must be destroyed before both.
struct Windows {
    explicit Windows(AppFixture& app) : app(app)
    {
        // One drawn signature is stored, so the signatures tab is pictured with an entry. The
        // QByteArray copies the bytes, and the vector they come from may go at the end of the
        // constructor.
        store = std::make_unique<SignatureStore>(app.path("Signatures"));
        const auto pdf = test::makeOnePagePdf("0 0 0 RG 3 w 20 30 m 60 70 l 100 20 l 140 60 l 180 35 l S", 200, 90);
        store->add(QByteArray(reinterpret_cast<const char*>(pdf.data()), qsizetype(pdf.size())));
    }

    std::unique_ptr<SettingsView> settings()
    {
        SettingsView::Services services;
        services.settings = app.settings.get();
        services.signatures = store.get();
        services.languages = AppLanguage::supportedCodes();
        services.runningLanguage = QStringLiteral("en");
        services.systemLanguage = QStringLiteral("en");
        auto view = std::make_unique<SettingsView>(services);
        // A language picked, so that the relaunch row shows too.
        const int japanese = view->languagePicker()->findData(QStringLiteral("ja"));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // It is emitted by hand so that the view takes Japanese as picked while English is the
        // running language.
        view->languagePicker()->setCurrentIndex(japanese);
        emit view->languagePicker()->activated(japanese);
        return view;
    }

    std::unique_ptr<WelcomeView> welcome(QStringList recents)
    {
        WelcomeView::Services services;
        services.settings = app.settings.get();
        // The list is captured by value, because the view can ask for it long after this function
        // has returned.
        services.recentDocuments = [recents] { return recents; };
        services.homePath = QDir::homePath();
        return std::make_unique<WelcomeView>(services);
    }

    AppFixture& app;
    std::unique_ptr<SignatureStore> store;
};

void shootAppWindows(const QString& suffix)
{
    AppFixture app;
    Windows windows(app);

    // The welcome window has two faces: cards when there are no recent documents, and the list of
    // them otherwise.
    for (const bool withRecents : {false, true}) {
        QStringList recents;
        if (withRecents) {
            for (const char* name : {"Quarterly Report.pdf", "Lease Agreement (signed).pdf", "Field Guide.pdf"})
                recents << app.writePdf(name);
            // The first three files are really written; this one is just a path in a deeper folder
            // under the home directory.
            recents << QDir::homePath() + QStringLiteral("/Documents/Taxes/2025/Return.pdf");
        }
        auto welcome = windows.welcome(recents);
        welcome->show();
        // Saving comes before measuring on purpose: it runs the event loop, so the layout has
        // settled when the widths are read.
        save(*welcome, QStringLiteral("welcome-%1%2").arg(withRecents ? "recents" : "cards", suffix));
        EXPECT_EQ(cutOffTexts(*welcome), QStringList()) << suffix.toStdString();
    }

    auto settings = windows.settings();
    settings->show();
    // The names stand in the order of the tabs and are used for the file names alone. A tab added
    // or moved in the settings has to be followed here and in the loop's limit.
    const char* tabs[] = {"general", "markup", "signatures", "privacy"};
    for (int tab = 0; tab < 4; ++tab) {
        settings->tabs()->setCurrentIndex(tab);
        // The tabs need different sizes, so the window is fitted again after each switch.
        settings->adjustSize();
        save(*settings, QStringLiteral("settings-%1%2").arg(tabs[tab], suffix));
        EXPECT_EQ(cutOffTexts(*settings), QStringList()) << tabs[tab] << suffix.toStdString();
        // Every tab's label is shown whole.
        const QTabBar* bar = settings->tabs()->tabBar();
        EXPECT_GE(bar->tabRect(tab).width(),
                  bar->fontMetrics().horizontalAdvance(bar->tabText(tab)) + bar->iconSize().width());
    }

    HelpView help;
    help.show();
    save(help, QStringLiteral("help-edit%1").arg(suffix));
    EXPECT_EQ(cutOffTexts(help), QStringList()) << suffix.toStdString();
    help.setSelection(HelpView::keysSelection);
    save(help, QStringLiteral("help-keys%1").arg(suffix));
    // The list draws its rows itself and has no child widget for them, so cutOffTexts cannot see
    // them. Each row is measured by its text plus a fixed 30 and must fit the visible width of the
    // list.
    for (int row = 0; row < help.sidebar()->count(); ++row) {
        const QListWidgetItem* item = help.sidebar()->item(row);
        const int needed = help.sidebar()->fontMetrics().horizontalAdvance(item->text()) + 18 + 12;
        EXPECT_LE(needed, help.sidebar()->viewport()->width()) << item->text().toStdString();
    }
}

TEST(PreferencesScreenshot, WelcomeSettingsAndHelp)
{
    // Qt needs its application object before the first widget is made.
    test::widgetApplication();
    shootAppWindows(QString());
}

// In another language, as Tolva starts in it: the catalogues loaded before the first widget.
class TranslatedScreenshot : public testing::TestWithParam<const char*> {};

TEST_P(TranslatedScreenshot, DocumentAndApplicationWindows)
{
    test::widgetApplication();
    const QString language = QString::fromLatin1(GetParam());
    // A build without this language's catalogue skips the test and does not fail it.
    if (!AppLanguage::available().contains(language))
        GTEST_SKIP() << "no catalogue for " << GetParam();
    test::TempDir dir;
    // The settings file is new and empty and the environment holds LANGUAGE alone, so neither the
    // user's saved choice nor the machine's own variables can decide the language.
    Settings noOverride(QString::fromStdString((dir / "settings.ini").string()));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANGUAGE"), language);
    ASSERT_EQ(AppLanguage::loadTranslations(noOverride, environment), language);

    {
        // The block closes the document window and its application fixture before shootAppWindows
        // makes another fixture and before the language is changed back.
        AppFixture app;
        QMainWindow* window = app.open(
            QString::fromStdString(std::string(TOLVA_TEST_DATA_DIR) + "/office/field-guide.pdf"));
        ASSERT_TRUE(window);
        window->resize(1180, 860);
        window->show();
        // The page is drawn in full before the picture is taken; without this wait it could show a
        // page still blurred.
        if (auto* documentWindow = qobject_cast<DocumentWindow*>(window))
            ASSERT_TRUE(test::waitUntilSharp(*documentWindow->canvas()));
        save(*window, QStringLiteral("window-%1").arg(language));
        // The menus speak the language.
        EXPECT_NE(window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    }
    // The other windows are taken in German alone, where long words put the widths to the test.
    if (language == QLatin1String("de"))
        shootAppWindows(QStringLiteral("-de"));

    // Loaded translations hold for the whole process, so English is loaded again for the tests
    // that run after this one.
    QProcessEnvironment english;
    english.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    AppLanguage::loadTranslations(noOverride, english);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreenshot, testing::Values("de", "ja"));

}  // namespace
}  // namespace tolva
