#include "pdf/PDFForm.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <utility>

#include <QSignalBlocker>

#include <fpdf_annot.h>
#include <fpdf_formfill.h>
#include <fpdf_fwlevent.h>
#include <fpdf_tolva_form.h>
#include <fpdf_tolva_texts.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumString.h"

namespace tolva {
namespace {

int eventFlags(Qt::KeyboardModifiers modifiers)
{
    int flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= FWL_EVENTFLAG_ShiftKey;
    if (modifiers & Qt::ControlModifier)
        flags |= FWL_EVENTFLAG_ControlKey;
    if (modifiers & Qt::AltModifier)
        flags |= FWL_EVENTFLAG_AltKey;
    if (modifiers & Qt::MetaModifier)
        flags |= FWL_EVENTFLAG_MetaKey;
    return flags;
}

// PDFium's key codes (the Windows virtual keys) for the keys a field reacts to; 0 for others.
int virtualKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
        return FWL_VKEY_Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return FWL_VKEY_Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FWL_VKEY_Return;
    case Qt::Key_Escape:
        return FWL_VKEY_Escape;
    case Qt::Key_PageUp:
        return FWL_VKEY_Prior;
    case Qt::Key_PageDown:
        return FWL_VKEY_Next;
    case Qt::Key_End:
        return FWL_VKEY_End;
    case Qt::Key_Home:
        return FWL_VKEY_Home;
    case Qt::Key_Left:
        return FWL_VKEY_Left;
    case Qt::Key_Up:
        return FWL_VKEY_Up;
    case Qt::Key_Right:
        return FWL_VKEY_Right;
    case Qt::Key_Down:
        return FWL_VKEY_Down;
    case Qt::Key_Insert:
        return FWL_VKEY_Insert;
    case Qt::Key_Delete:
        return FWL_VKEY_Delete;
    default:
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return FWL_VKEY_A + (key - Qt::Key_A);
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return FWL_VKEY_0 + (key - Qt::Key_0);
        return 0;
    }
}

// The flags (FPDF_FORMFLAG_*) of a field, as PDFium reads them.
struct FieldFlags {
    int flags = 0;

    bool isReadOnly() const { return flags & FPDF_FORMFLAG_READONLY; }
};

// How many read-only fields in a row Tab passes by.
constexpr int kMaxReadOnlySkips = 256;

}  // namespace

// PDFium's callback record, with the form it reports to and the pages it was shown.
struct PDFForm::Environment : FPDF_FORMFILLINFO {
    PDFForm* form = nullptr;
    // The form-fill environment, and the document it fills.
    FPDF_FORMHANDLE handle = nullptr;
    const PDFiumDocument* store = nullptr;
    // Pages loaded into the environment, to name them in signals.
    std::map<FPDF_PAGE, std::weak_ptr<const PDFPage>> pages;
    // The page of the last event: the one a focused field is on.
    std::weak_ptr<const PDFPage> activePage;
    // What a slot threw while PDFium called back. No exception may unwind through PDFium (it would
    // leave the form filler half-way through an edit), so it waits here until PDFium has returned.
    std::exception_ptr thrown;
    // Values that reached the document during the PDFium call under way: told once PDFium has
    // returned, when it is clear whether a value stays (a password field's does not).
    int changes = 0;
    // The last press was on a read-only field: its release goes nowhere either.
    bool pressedReadOnly = false;
    // Fields came in with a page since the environment started.
    bool isStale = false;

    static Environment* of(FPDF_FORMFILLINFO* info) { return static_cast<Environment*>(info); }

    // Starts the form-fill environment over the document as it is now, and again when it is stale.
    // Lock held.
    void start();
    void refresh();
    // The page's handle, known to the form environment; null for a page of another document. Keys go
    // to its fields from now on, unless the page is only looked at (drawn, or asked what lies at a
    // point). Lock held.
    FPDF_PAGE load(const PDFPage& page, bool onlyLooking = false);
    // The field at a point of a loaded page, and the focused field; none where there is none. Lock held.
    std::optional<FieldFlags> fieldAt(FPDF_PAGE page, const Point& point) const;
    std::optional<FieldFlags> focusedField();
    // Ends the focus of a read-only field, which takes no input. Lock held.
    void leaveReadOnlyField();

    template <class Emit>
    static void report(FPDF_FORMFILLINFO* info, Emit&& emitSignal) noexcept
    {
        Environment* env = of(info);
        try {
            emitSignal(env);
        } catch (...) {
            if (!env->thrown)
                env->thrown = std::current_exception();
        }
    }
};

std::shared_ptr<PDFForm> PDFDocument::form() const
{
    EngineLock lock;
    if (form_)
        return form_;
    const int type = FPDF_GetFormType(store_->handle());
    if (type != FORMTYPE_ACRO_FORM && type != FORMTYPE_XFA_FOREGROUND)
        return nullptr;
    std::shared_ptr<PDFForm> made(new PDFForm(store_));
    if (!made->isValid())
        return nullptr;
    form_ = made;
    return form_;
}

PDFForm::PDFForm(std::shared_ptr<PDFiumDocument> store) : store_(std::move(store))
{
    environment_ = std::make_unique<Environment>();
    Environment& env = *environment_;
    env.version = 1;
    env.form = this;
    env.store = store_.get();
    env.FFI_Invalidate = [](FPDF_FORMFILLINFO* info, FPDF_PAGE page, double left, double top, double right,
                            double bottom) {
        Environment::report(info, [&](Environment* env) {
            auto it = env->pages.find(page);
            auto shown = it == env->pages.end() ? nullptr : it->second.lock();
            if (shown)
                emit env->form->needsDisplay(shown.get(),
                                             QRectF(QPointF(left, bottom), QPointF(right, top)).normalized());
        });
    };
    env.FFI_OnChange = [](FPDF_FORMFILLINFO* info) { ++Environment::of(info)->changes; };
    // Form-level scripts and timers do not run here: PDFium is built without JavaScript.
    env.FFI_SetTimer = [](FPDF_FORMFILLINFO*, int, TimerCallback) { return 0; };
    env.FFI_KillTimer = [](FPDF_FORMFILLINFO*, int) {};
    env.FFI_GetLocalTime = [](FPDF_FORMFILLINFO*) { return FPDF_SYSTEMTIME{}; };
    EngineLock lock;
    env.start();
}

void PDFForm::Environment::start()
{
    handle = FPDFDOC_InitFormFillEnvironment(store->handle(), this);
    if (!handle)
        return;
    // PDFium takes the colour as 0x00BBGGRR: a light blue.
    FPDF_SetFormFieldHighlightColor(handle, 0, 0xFFE4DD);
    FPDF_SetFormFieldHighlightAlpha(handle, 100);
    // A password value that a file brought along is not kept either (the fields show what the
    // document holds). Nobody has been shown these fields yet: nobody is told.
    const QSignalBlocker quiet(form);
    FPDFTolva_FormClearPasswordValues(handle);
    changes = 0;
}

void PDFForm::reload()
{
    EngineLock lock;
    Environment& env = *environment_;
    if (!env.handle)
        return;
    // The edit under way ends now; the fields are read again when the form is next used (a whole
    // page order put back at once reads them once).
    FORM_ForceToKillFocus(env.handle);
    env.isStale = true;
    settled();
}

void PDFForm::Environment::refresh()
{
    if (!isStale || !handle)
        return;
    isStale = false;
    {
        const QSignalBlocker quiet(form);
        FPDFDOC_ExitFormFillEnvironment(handle);
    }
    handle = nullptr;
    pages.clear();
    pressedReadOnly = false;
    const int pending = std::exchange(changes, 0);
    start();
    changes = pending;
}

bool PDFForm::isValid() const
{
    return environment_->handle != nullptr;
}

PDFForm::~PDFForm()
{
    EngineLock lock;
    // Ending the environment drops an edit under way and redraws; whoever listens may be going away
    // too (a window that releases its document in its destructor), so nobody is told.
    blockSignals(true);
    if (environment_->handle)
        FPDFDOC_ExitFormFillEnvironment(environment_->handle);
    environment_.reset();
    store_.reset();  // the document closes after its form environment
}

void PDFForm::settled() const
{
    Environment& env = *environment_;
    if (const int changes = std::exchange(env.changes, 0); changes > 0 && env.handle) {
        // A password field whose edit ended keeps no value: once it is emptied the document is as
        // it was, and nobody needs telling. Each such edit made one change.
        const int emptied = FPDFTolva_FormClearPasswordValues(env.handle);
        if (changes > emptied)
            Environment::report(&env, [](Environment* e) { emit e->form->valueChanged(); });
    }
    if (auto thrown = std::exchange(env.thrown, nullptr))
        std::rethrow_exception(thrown);
}

FPDF_PAGE PDFForm::Environment::load(const PDFPage& page, bool onlyLooking)
{
    EngineLock::assertHeld();
    refresh();
    if (!handle || PDFiumAccess::store(page).get() != store)
        return nullptr;
    FPDF_PAGE loaded = PDFiumAccess::handle(page);
    if (!loaded)
        return nullptr;
    auto& known = pages[loaded];
    // A handle seen before may have been closed and its address reused for another page.
    if (known.lock().get() != &page) {
        known = std::static_pointer_cast<const PDFPage>(page.shared_from_this());
        FORM_OnAfterLoadPage(loaded, handle);
    }
    // Looking at a page (a page view draws pages on a thread of its own) must not take the keys
    // away from the page whose field is being filled.
    if (!onlyLooking)
        activePage = known;
    return loaded;
}

std::optional<FieldFlags> PDFForm::Environment::fieldAt(FPDF_PAGE page, const Point& point) const
{
    const FS_POINTF at{float(point.x), float(point.y)};
    FPDF_ANNOTATION annotation = FPDFAnnot_GetFormFieldAtPoint(handle, page, &at);
    if (!annotation)
        return std::nullopt;
    const FieldFlags field{FPDFAnnot_GetFormFieldFlags(handle, annotation)};
    FPDFPage_CloseAnnot(annotation);
    return field;
}

std::optional<FieldFlags> PDFForm::Environment::focusedField()
{
    refresh();
    int pageIndex = -1;
    FPDF_ANNOTATION annotation = nullptr;
    if (!handle || !FORM_GetFocusedAnnot(handle, &pageIndex, &annotation) || !annotation)
        return std::nullopt;
    const FieldFlags field{FPDFAnnot_GetFormFieldFlags(handle, annotation)};
    FPDFPage_CloseAnnot(annotation);
    return field;
}

void PDFForm::Environment::leaveReadOnlyField()
{
    if (const auto focused = focusedField(); focused && focused->isReadOnly())
        FORM_ForceToKillFocus(handle);
}

bool PDFForm::mouseDown(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers)
{
    return press(page, point, modifiers, false);
}

bool PDFForm::doubleClick(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers)
{
    return press(page, point, modifiers, true);
}

bool PDFForm::press(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers, bool isDouble)
{
    EngineLock lock;
    Environment& env = *environment_;
    FPDF_PAGE handle = env.load(page);
    if (!handle)
        return false;
    const int flags = eventFlags(modifiers);
    // PDFium hands a press to the field that it saw the pointer enter, else to the field that has
    // the focus. A press without a move before it (a touch, a pen, a quick click, whatever the
    // caller sent before) would act on the wrong field: the pointer enters where it is first.
    FORM_OnMouseMove(env.handle, handle, flags, point.x, point.y);
    const auto field = env.fieldAt(handle, point);
    env.pressedReadOnly = field && field->isReadOnly();
    if (env.pressedReadOnly) {
        // A read-only field takes no press; the edit under way ends as it does at any press.
        FORM_ForceToKillFocus(env.handle);
        return settled(true);
    }
    const bool taken = isDouble ? FORM_OnLButtonDoubleClick(env.handle, handle, flags, point.x, point.y)
                                : FORM_OnLButtonDown(env.handle, handle, flags, point.x, point.y);
    env.leaveReadOnlyField();
    // PDFium answers false for a press that only gave a text field the focus: the field is the answer.
    return settled(taken || (!isDouble && field.has_value()));
}

bool PDFForm::mouseUp(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers)
{
    EngineLock lock;
    Environment& env = *environment_;
    FPDF_PAGE handle = env.load(page);
    if (!handle)
        return false;
    const bool onField = env.fieldAt(handle, point).has_value();
    if (std::exchange(env.pressedReadOnly, false))
        return settled(onField);
    const bool taken = FORM_OnLButtonUp(env.handle, handle, eventFlags(modifiers), point.x, point.y);
    env.leaveReadOnlyField();
    return settled(taken || onField);
}

bool PDFForm::mouseMove(const PDFPage& page, const Point& point, Qt::KeyboardModifiers modifiers)
{
    EngineLock lock;
    FPDF_PAGE handle = environment_->load(page);
    return settled(handle && FORM_OnMouseMove(environment_->handle, handle, eventFlags(modifiers), point.x, point.y));
}

bool PDFForm::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    EngineLock lock;
    Environment& env = *environment_;
    const auto page = env.activePage.lock();
    const int code = virtualKey(key);
    const auto focused = env.focusedField();
    if (!page || !code || !focused)
        return false;
    // A read-only field is left with Tab and takes no other key.
    if (focused->isReadOnly() && code != FWL_VKEY_Tab)
        return false;
    FPDF_PAGE handle = env.load(*page);
    if (!handle)
        return false;
    // Backtab is Tab backwards, whether or not the shift key is reported with it.
    const int flags = eventFlags(key == Qt::Key_Backtab ? modifiers | Qt::ShiftModifier : modifiers);
    auto send = [&] {
        bool taken = FORM_OnKeyDown(env.handle, handle, code, flags);
        // Keys that type a control character (backspace, tab, return, escape) act through the
        // character event, as they do when a browser feeds PDFium.
        if (code == FWL_VKEY_Back || code == FWL_VKEY_Tab || code == FWL_VKEY_Return || code == FWL_VKEY_Escape)
            taken = FORM_OnChar(env.handle, handle, code, flags) || taken;
        FORM_OnKeyUp(env.handle, handle, code, flags);
        return taken;
    };
    bool taken = send();
    if (code == FWL_VKEY_Tab) {
        // PDFium's tab order includes read-only fields: Tab passes them by. Where nothing but
        // read-only fields follow, no field keeps the focus.
        for (int skipped = 0; skipped < kMaxReadOnlySkips; ++skipped) {
            const auto next = env.focusedField();
            if (!next || !next->isReadOnly())
                break;
            taken = send() || taken;
        }
        env.leaveReadOnlyField();
    }
    return settled(taken);
}

bool PDFForm::typeText(const QString& text)
{
    EngineLock lock;
    Environment& env = *environment_;
    const auto page = env.activePage.lock();
    const auto focused = env.focusedField();
    if (!page || !focused || focused->isReadOnly())
        return false;
    FPDF_PAGE handle = env.load(*page);
    if (!handle)
        return false;
    FORM_ReplaceSelection(env.handle, handle, reinterpret_cast<FPDF_WIDESTRING>(text.utf16()));
    return settled(true);
}

bool PDFForm::hasFocus() const
{
    EngineLock lock;
    if (!environment_->handle)
        return false;
    int pageIndex = -1;
    FPDF_ANNOTATION annotation = nullptr;
    if (!FORM_GetFocusedAnnot(environment_->handle, &pageIndex, &annotation))
        return false;
    const bool focused = annotation != nullptr;
    if (annotation)
        FPDFPage_CloseAnnot(annotation);
    return focused;
}

QString PDFForm::focusedText() const
{
    EngineLock lock;
    const auto page = environment_ ? environment_->activePage.lock() : nullptr;
    if (!page || !hasFocus())
        return {};
    FPDF_PAGE handle = environment_->load(*page);
    if (!handle)
        return {};
    return settled(qstring(PDFiumString::utf16([&](auto buffer, unsigned long length) {
        return FORM_GetFocusedText(environment_->handle, handle, buffer, length);
    })));
}

std::optional<PDFForm::FieldType> PDFForm::fieldTypeAt(const PDFPage& page, const Point& point) const
{
    EngineLock lock;
    FPDF_PAGE handle = environment_->load(page, true);
    const int type = handle ? FPDFPage_HasFormFieldAtPoint(environment_->handle, handle, point.x, point.y) : -1;
    settled();
    switch (type) {
    case -1:
        return std::nullopt;
    case FPDF_FORMFIELD_PUSHBUTTON:
        return FieldType::pushButton;
    case FPDF_FORMFIELD_CHECKBOX:
        return FieldType::checkBox;
    case FPDF_FORMFIELD_RADIOBUTTON:
        return FieldType::radioButton;
    case FPDF_FORMFIELD_COMBOBOX:
        return FieldType::comboBox;
    case FPDF_FORMFIELD_LISTBOX:
        return FieldType::listBox;
    case FPDF_FORMFIELD_TEXTFIELD:
        return FieldType::textField;
    case FPDF_FORMFIELD_SIGNATURE:
        return FieldType::signature;
    default:
        return FieldType::unknown;
    }
}

std::vector<PDFForm::TextField> PDFForm::textFields() const
{
    EngineLock lock;
    Environment& env = *environment_;
    env.refresh();
    std::vector<TextField> fields;
    if (!env.handle)
        return fields;
    const int count = FPDFTolva_FormGetTextFieldCount(env.handle);
    for (int i = 0; i < count; ++i) {
        TextField field;
        field.name = qstring(PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
            return FPDFTolva_FormGetTextFieldName(env.handle, i, buffer, length);
        }));
        field.value = qstring(PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
            return FPDFTolva_FormGetTextFieldValue(env.handle, i, buffer, length);
        }));
        fields.push_back(std::move(field));
    }
    return fields;
}

bool PDFForm::setTextFieldValue(const QString& name, const QString& value)
{
    EngineLock lock;
    Environment& env = *environment_;
    env.refresh();
    if (!env.handle)
        return false;
    // An edit under way ends first (and is told), or it would write its old text back later.
    FORM_ForceToKillFocus(env.handle);
    settled();
    const std::vector<TextField> fields = textFields();
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const TextField& f) { return f.name == name; });
    if (found == fields.end())
        return false;
    const bool set = FPDFTolva_FormSetTextFieldValue(env.handle, int(found - fields.begin()),
                                                     reinterpret_cast<FPDF_WIDESTRING>(value.utf16()));
    env.changes = 0;
    // The widgets shown take their new appearance when the fields are next read.
    env.isStale = true;
    return set;
}

void PDFForm::commit()
{
    EngineLock lock;
    if (environment_->handle)
        FORM_ForceToKillFocus(environment_->handle);
    settled();
}

void PDFForm::drawFields(const PDFPage& page, QImage& image, const QRect& area, int rotation) const
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    EngineLock lock;
    FPDF_PAGE handle = environment_->load(page, true);
    if (!handle)
        return;
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(image.width(), image.height(), FPDFBitmap_BGRA, image.bits(),
                                             int(image.bytesPerLine()));
    if (!bitmap)
        return;
    FPDF_FFLDraw(environment_->handle, bitmap, handle, area.x(), area.y(), area.width(), area.height(),
                 ((rotation % 4) + 4) % 4, FPDF_ANNOT);
    FPDFBitmap_Destroy(bitmap);
    settled();
}

}  // namespace tolva
