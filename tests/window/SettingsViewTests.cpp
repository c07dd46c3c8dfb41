/*
 * Drives the settings view through its real controls and checks the outcome in the widgets, in the
 * store and in a second Settings object read from the same file, which stands for the next start.
 * SettingsFixture supplies counters and lists in place of real effects such as a relaunch, and
 * builds the view late so that a test can store values first. The last test leaves the view and
 * follows a relaunch through AppFixture: the question about unsaved changes, the launcher, then
 * closing and quitting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "preferences/AppLanguage.h"
#include "preferences/Settings.h"
#include "session/AnnotationEdits.h"
#include "signatures/SignatureStore.h"
#include "signatures/view/SignatureCaptureSheet.h"
#include "support/PdfBuilder.h"
#include "window/AppFixture.h"
#include "window/SettingsView.h"

namespace tolva {
namespace {

using test::AppFixture;

// Members are destroyed from the bottom up: the view goes before the services, store and settings
// it was given, and the directory goes last. Keep that order when adding members.
struct SettingsFixture {
    // running is the language this Tolva runs in, system the one the desktop asks for; the
    // relaunch row depends on how a pick compares with the first.
    SettingsFixture(QString running = "en", QString system = "en")
    {
        test::widgetApplication();
        settings = std::make_unique<Settings>(path("settings.ini"));
        store = std::make_unique<SignatureStore>(path("Signatures"));
        services.settings = settings.get();
        services.signatures = store.get();
        services.relaunch = [this] { ++relaunches; };
        services.applyAppearance = [this](AppAppearance appearance) { applied.push_back(appearance); };
        services.languages = QStringList{"de", "en", "ja"};
        services.runningLanguage = std::move(running);
        services.systemLanguage = std::move(system);
    }

    SettingsView& view()
    {
        // Built on first use, so values stored before the first call are what the view reads as it
        // opens. Later calls return the same view.
        if (!settingsView) {
            settingsView = std::make_unique<SettingsView>(services);
            settingsView->show();
        }
        return *settingsView;
    }

    // Picks the language item with the code (empty: the system's) as the user does.
    void pickLanguage(const QString& code)
    {
        // setCurrentIndex doesn't emit activated, which Qt keeps for the user's own picks, so it
        // is emitted by hand. An unknown code gives index -1 and stops here.
        QComboBox* picker = view().languagePicker();
        const int index = picker->findData(code);
        ASSERT_GE(index, 0) << code.toStdString();
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    }

    // isHidden() asks about the row's own flag; isVisible() would also be false whenever its tab
    // isn't in front.
    bool relaunchRowShown() { return !view().relaunchRow()->isHidden(); }

    QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }

    test::TempDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<SignatureStore> store;
    SettingsView::Services services;
    std::unique_ptr<SettingsView> settingsView;
    int relaunches = 0;
    std::vector<AppAppearance> applied;
};

TEST(SettingsView, FourTabsAndNothingWrittenOrAppliedWhenFirstShown)
{
    SettingsFixture f;
    f.settings->setText(Settings::appearanceKey, "dark");
    f.settings->setText(Settings::defaultZoomKey, "fitPage");
    // Not an ink the view knows: it shows yellow, and the text in the file must stay as it is.
    f.settings->setText(Settings::defaultInkKey, "no colour");
    SettingsView& view = f.view();
    // Lets the event loop run, so that a delayed write or apply would be caught below.
    QTest::qWait(20);
    ASSERT_EQ(view.tabs()->count(), 4);
    EXPECT_EQ(view.tabs()->tabText(0), "General");
    EXPECT_EQ(view.tabs()->tabText(1), "Markup");
    EXPECT_EQ(view.tabs()->tabText(2), "Signatures");
    EXPECT_EQ(view.tabs()->tabText(3), "Privacy");
    // The stored values (or the defaults) are shown ...
    EXPECT_TRUE(view.appearanceButton(AppAppearance::dark)->isChecked());
    EXPECT_EQ(view.zoomPicker()->currentData().toString(), "fitPage");
    EXPECT_EQ(view.layoutPicker()->currentData().toString(), "continuous");
    EXPECT_EQ(view.inkPicker()->currentData().toString(), "yellow");
    EXPECT_TRUE(view.showWelcomeToggle()->isChecked());
    EXPECT_TRUE(view.askToggle()->isChecked());
    EXPECT_EQ(view.languagePicker()->currentIndex(), 0);
    EXPECT_EQ(view.languagePicker()->currentText(), "Same as the system (English)");
    // ... and nothing is applied or written for it.
    EXPECT_TRUE(f.applied.empty());
    // Opened from the file, so it shows what was really written and not what the first store holds
    // in memory.
    const Settings fromFile(f.path("settings.ini"));
    // Showing a default mustn't store it: the key stays absent.
    for (const char* key : {Settings::showWelcomeAtLaunchKey, Settings::askEnabledKey, Settings::languagesKey,
                            Settings::pageLayoutKey, Settings::authorNameKey})
        EXPECT_FALSE(fromFile.contains(key)) << key;
    EXPECT_EQ(fromFile.text(Settings::defaultInkKey), "no colour");

    // A pick applies at once.
    view.appearanceButton(AppAppearance::light)->click();
    EXPECT_EQ(f.applied, std::vector<AppAppearance>{AppAppearance::light});
    EXPECT_EQ(f.settings->text(Settings::appearanceKey), "light");
}

TEST(SettingsView, LanguageRowStoresThePickAndOffersARelaunchWhenItDiffers)
{
    // Tolva runs in the system's English; every pick is stored (or removed) at once.
    SettingsFixture f("en", "en");
    // The relaunch row shows when the picked language differs from the running "en": "ja" and "de"
    // do, "en" doesn't although it is stored, and the empty code removes the key and falls back to
    // the system's "en".
    const struct {
        QString pick;
        std::optional<QStringList> stored;
        bool relaunchRow;
        QString note;
    } steps[] = {
        {"en", QStringList{"en"}, false, {}},
        {"ja", QStringList{"ja"}, true, "Tolva will use 日本語 the next time it opens."},
        {"de", QStringList{"de"}, true, "Tolva will use Deutsch the next time it opens."},
        {"", std::nullopt, false, {}},
    };
    EXPECT_FALSE(f.relaunchRowShown());
    for (const auto& step : steps) {
        f.pickLanguage(step.pick);
        // nullopt stands for an absent key, which is different from a list with "en" in it.
        EXPECT_EQ(Settings(f.path("settings.ini")).languages(), step.stored) << step.pick.toStdString();
        EXPECT_EQ(f.relaunchRowShown(), step.relaunchRow) << step.pick.toStdString();
        if (step.relaunchRow)
            EXPECT_EQ(f.view().relaunchNote()->text(), step.note);
    }
    f.pickLanguage("de");
    f.view().relaunchButton()->click();
    EXPECT_EQ(f.relaunches, 1);
}

TEST(SettingsView, AfterARelaunchIntoAnotherLanguageTheSystemItemNamesTheSystemsLanguage)
{
    SettingsFixture f("de", "en");
    // Stored before view() is first called, so the picker opens on it.
    f.settings->setTextList(Settings::languagesKey, {"de"});
    EXPECT_EQ(f.view().languagePicker()->currentData().toString(), "de");
    EXPECT_FALSE(f.relaunchRowShown());
    // The system's language is "en" but this Tolva runs in "de", so going back to the system needs
    // a relaunch as well.
    f.pickLanguage("");
    EXPECT_FALSE(f.settings->contains(Settings::languagesKey));
    EXPECT_TRUE(f.relaunchRowShown());
    EXPECT_EQ(f.view().relaunchNote()->text(), "Tolva will use English the next time it opens.");
}

TEST(SettingsView, EveryChoiceSurvivesARestart)
{
    SettingsFixture f;
    SettingsView& view = f.view();
    // Both toggles start checked, so one click stores false.
    view.showWelcomeToggle()->click();
    view.askToggle()->click();
    f.pickLanguage("ja");
    // No Enter follows: the field has to store the name without being finished by one.
    QTest::keyClicks(view.authorField(), "Ann Lee");
    const auto pick = [](QComboBox* picker, const char* value) {
        const int index = picker->findData(QString::fromLatin1(value));
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    };
    pick(view.zoomPicker(), "actual");
    pick(view.layoutPicker(), "twoUp");
    pick(view.inkPicker(), "purple");
    view.appearanceButton(AppAppearance::dark)->click();

    // Read by a second store from the file, as the next start reads it.
    const Settings restarted(f.path("settings.ini"));
    EXPECT_EQ(restarted.showWelcomeAtLaunch(), false);
    EXPECT_EQ(restarted.askEnabled(), false);
    EXPECT_EQ(restarted.languages(), QStringList{"ja"});
    EXPECT_EQ(AppLanguage::override(restarted).has_value(), true);
    EXPECT_EQ(restarted.authorName(), "Ann Lee");
    EXPECT_EQ(restarted.defaultZoom(), DefaultZoom::actual);
    EXPECT_EQ(restarted.pageLayout(), PageLayout::twoUp);
    EXPECT_EQ(restarted.defaultInk(), "purple");
    EXPECT_EQ(restarted.appearance(), AppAppearance::dark);

    // And back on: true is stored as true, not as an absent key.
    view.showWelcomeToggle()->click();
    view.askToggle()->click();
    const Settings again(f.path("settings.ini"));
    EXPECT_EQ(again.boolean(Settings::showWelcomeAtLaunchKey), true);
    EXPECT_EQ(again.boolean(Settings::askEnabledKey), true);

    // A change made elsewhere (the welcome window's check box) shows at once.
    f.settings->setBoolean(Settings::showWelcomeAtLaunchKey, false);
    EXPECT_FALSE(view.showWelcomeToggle()->isChecked());
}

TEST(SettingsView, PrivacyTellsThatAskRunsOnThisComputer)
{
    SettingsFixture f;
    // Joined, so that the wording may move between the toggle and the note without failing this.
    const QString texts = f.view().askToggle()->text() + u' ' + f.view().privacyNote()->text();
    EXPECT_TRUE(texts.contains("language model on this computer")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("never uploads your documents")) << texts.toStdString();
    EXPECT_FALSE(texts.contains("Apple")) << texts.toStdString();
}

TEST(SettingsView, SignatureListFollowsTheStore)
{
    SettingsFixture f;
    SettingsView& view = f.view();
    EXPECT_TRUE(view.signatureRows().isEmpty());
    EXPECT_FALSE(view.noSignaturesNote()->isHidden());

    const auto pdf = test::makePdf({test::PageSpec{}});
    const QByteArray bytes(reinterpret_cast<const char*>(pdf.data()), qsizetype(pdf.size()));
    // The same bytes twice give two signatures: equal content isn't merged.
    ASSERT_TRUE(f.store->add(bytes).signature);
    ASSERT_TRUE(f.store->add(bytes).signature);
    ASSERT_EQ(view.signatureRows().size(), 2);
    EXPECT_TRUE(view.noSignaturesNote()->isHidden());
    // The newest is last.
    EXPECT_EQ(view.signatureRows().last()->property("signatureId").toString(), f.store->list().back().id.toString());

    // Two rows are deleted, from 2 to 1 and then to 0. The rows are fetched anew in each turn,
    // because deleting one changes the list.
    for (int left = 1; left >= 0; --left) {
        QPushButton* remove = view.signatureRows().first()->findChild<QPushButton*>();
        ASSERT_TRUE(remove);
        EXPECT_EQ(remove->text(), "Delete");
        remove->click();
        EXPECT_EQ(view.signatureRows().size(), left);
        EXPECT_EQ(int(f.store->list().size()), left);
    }
    EXPECT_FALSE(view.noSignaturesNote()->isHidden());

    // "New Signature…" opens the capture sheet over the tab.
    view.newSignatureButton()->click();
    ASSERT_TRUE(view.captureSheet());
    EXPECT_TRUE(view.captureSheet()->isVisible());
    view.captureSheet()->close();
}

// The relaunch asks about unsaved changes first; the new Tolva opens the documents, and only once it
// started do the windows close and this Tolva end.
TEST(Relaunch, CancelStopsItAndAFailedStartKeepsTolvaAsItWas)
{
    AppFixture app;
    const QString file = app.writePdf("Report.pdf");
    QMainWindow* window = app.open(file);
    {
        DocumentSession& session = *app.controller().parts(window)->session;
        auto note = PDFAnnotation::create(Rect{100, 600, 20, 20}, QStringLiteral("Text"));
        AnnotationEdits(session).addAnnotation(note, session.pdf().page(0));
        session.undoManager()->closeEventGroup();
    }
    QList<QStringList> launches;
    bool starts = false;
    int quits = 0;
    // launches and starts are captured by reference, so setting starts later changes what the
    // launcher reports; true stands for a new Tolva that did start.
    app.app->setLauncher([&](const QStringList& files) {
        launches.append(files);
        return starts;
    });
    app.app->setQuit([&] { ++quits; });

    app.answers = {AppFixture::SaveAnswer::cancel};
    EXPECT_EQ(app.app->relaunch(), AppLanguage::RelaunchOutcome::cancelled);
    EXPECT_TRUE(launches.isEmpty());
    EXPECT_EQ(app.controller().windows().size(), 1u);

    app.answers = {AppFixture::SaveAnswer::dontSave};
    // The start failed after Don't Save was answered: the window must stay open with its unsaved
    // change, so the answer may not throw the change away before the start has succeeded.
    EXPECT_EQ(app.app->relaunch(), AppLanguage::RelaunchOutcome::notStarted);
    EXPECT_EQ(launches.size(), 1);
    EXPECT_EQ(quits, 0);
    ASSERT_EQ(app.controller().windows().size(), 1u);
    EXPECT_TRUE(app.controller().isEdited(window));

    starts = true;
    app.answers = {AppFixture::SaveAnswer::save};
    EXPECT_EQ(app.app->relaunch(), AppLanguage::RelaunchOutcome::relaunched);
    AppFixture::settle();
    // The cancelled attempt launched nothing and the failed one was the first entry, so last() is
    // the second.
    EXPECT_EQ(launches.last(), QStringList{DocumentController::canonicalPath(file)});
    EXPECT_TRUE(app.controller().windows().empty());
    EXPECT_EQ(quits, 1);
    // Saved as answered, before the new Tolva reads it.
    EXPECT_EQ(AppFixture::reread(file)->pdf()->page(0)->annotations().size(), 1u);
}

}  // namespace
}  // namespace tolva
