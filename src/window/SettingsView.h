#pragma once

#include <functional>
#include <optional>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "preferences/AppAppearance.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace tolva {

class Settings;
class SignatureCaptureSheet;
class SignatureStore;

// The settings window: four tabs (General, Markup, Signatures, Privacy) whose every control is bound
// to its settings key or to the signature store. There is no apply step: a change is stored the
// moment it is made, and a change made elsewhere (the welcome window's "Show at launch") shows here
// at once. Nothing is written or applied when the window is first shown.
//
// The language row offers the system's language and every shipped one; a pick is stored as the
// override and, when it is not the language Tolva runs in, a second row says when it takes effect
// and offers "Relaunch Now".
//
// Main thread only.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    struct Services {
        Settings* settings = nullptr;          // none: Settings::shared()
        SignatureStore* signatures = nullptr;  // none: SignatureStore::shared()
        // "Relaunch Now"; none: the button does nothing.
        std::function<void()> relaunch;
        // Switches the look at once when the appearance is picked; none: applyAppearance.
        std::function<void(AppAppearance)> applyAppearance;
        // The languages: those shipped, the one Tolva runs in, the system's. Empty ones ask
        // AppLanguage.
        std::optional<QStringList> languages;
        QString runningLanguage;
        QString systemLanguage;
    };

    // The width of the tabs' content; wider where a language's words need more.
    static constexpr int contentWidth = 500;

    explicit SettingsView(Services services, QWidget* parent = nullptr);
    ~SettingsView() override;

    // The controls, for tests.
    QTabWidget* tabs() const { return tabs_; }
    QAbstractButton* appearanceButton(AppAppearance appearance) const;
    QComboBox* zoomPicker() const { return zoomPicker_; }
    QComboBox* layoutPicker() const { return layoutPicker_; }
    QCheckBox* showWelcomeToggle() const { return showWelcome_; }
    QComboBox* languagePicker() const { return languagePicker_; }
    // The relaunch row, shown while the language picked is not the one Tolva runs in.
    QWidget* relaunchRow() const { return relaunchRow_; }
    QLabel* relaunchNote() const { return relaunchNote_; }
    QPushButton* relaunchButton() const { return relaunchButton_; }
    QLineEdit* authorField() const { return authorField_; }
    QComboBox* inkPicker() const { return inkPicker_; }
    // One row per stored signature, oldest first, each with its "Delete" button.
    QList<QWidget*> signatureRows() const;
    QLabel* noSignaturesNote() const { return noSignatures_; }
    QPushButton* newSignatureButton() const { return newSignature_; }
    SignatureCaptureSheet* captureSheet() const;
    QCheckBox* askToggle() const { return askToggle_; }
    QLabel* privacyNote() const { return privacyNote_; }

private:
    QWidget* makeGeneralTab();
    QWidget* makeLanguageRows(QWidget* parent);
    QWidget* makeMarkupTab();
    QWidget* makeSignaturesTab();
    QWidget* makePrivacyTab();
    // Reads the stored values into the controls without writing anything back.
    void showStored(const QString& key);
    void languagePicked();
    void updateRelaunchRow();
    void fillSignatures();
    void showCaptureSheet();

    Services services_;
    Settings& settings_;
    SignatureStore& signatures_;
    QString runningLanguage_;
    QString systemLanguage_;

    QTabWidget* tabs_ = nullptr;
    QButtonGroup* appearance_ = nullptr;
    QComboBox* zoomPicker_ = nullptr;
    QComboBox* layoutPicker_ = nullptr;
    QCheckBox* showWelcome_ = nullptr;
    QComboBox* languagePicker_ = nullptr;
    QWidget* relaunchRow_ = nullptr;
    QLabel* relaunchNote_ = nullptr;
    QPushButton* relaunchButton_ = nullptr;
    QLineEdit* authorField_ = nullptr;
    QComboBox* inkPicker_ = nullptr;
    QWidget* signatureList_ = nullptr;
    QVBoxLayout* signatureRowsLayout_ = nullptr;
    QLabel* noSignatures_ = nullptr;
    QPushButton* newSignature_ = nullptr;
    QPointer<SignatureCaptureSheet> captureSheet_;
    QCheckBox* askToggle_ = nullptr;
    QLabel* privacyNote_ = nullptr;
};

}  // namespace tolva
