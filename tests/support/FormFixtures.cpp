/*
 * Writes a one-page form object by object, so that tests know each field's flags, states and
 * place. Page, page tree and catalog get their numbers first, because widgets point to the page
 * before its dictionary can be written; the fields follow, and the reserved numbers are filled in
 * last. Field positions come from the constants in the header, which tests can use to aim at the
 * same widgets.
 */
#include "support/FormFixtures.h"

#include "support/PdfBuilder.h"

namespace tolva::test {
namespace {

// A PDF rectangle is two corners, not a corner and a size: the "name" field becomes [100 700 300
// 720].
std::string rectOf(const Rect& r)
{
    return "[" + pdfNumber(r.minX()) + " " + pdfNumber(r.minY()) + " " + pdfNumber(r.maxX()) + " " +
           pdfNumber(r.maxY()) + "]";
}

// An appearance stream of the widget's size drawing `content`.
int appearance(PdfBuilder& b, const Rect& r, const std::string& resources, const std::string& content)
{
    // The box starts at 0 0, so content is placed relative to the widget's lower left corner and
    // not to the page.
    return b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 " + pdfNumber(r.width()) + " " +
                           pdfNumber(r.height()) + "] /Resources " + resources,
                       content);
}

}  // namespace

std::vector<uint8_t> formPdf(const std::string& pageText)
{
    PdfBuilder b;
    const int catalog = b.reserve();
    const int tree = b.reserve();
    const int page = b.reserve();
    const int helv = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int zadb = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>");
    const std::string fonts = "<< /Font << /Helv " + ref(helv) + " /ZaDb " + ref(zadb) + " >> >>";
    const std::string text = "/DA (/Helv 12 Tf 0 g)";
    // Shared by all widgets. /F 4 is the print flag, and /P needs the page number reserved above.
    const std::string widget = "/Type /Annot /Subtype /Widget /F 4 /P " + ref(page);

    const int name = b.add("<< " + widget + " /FT /Tx /T (name) /Rect " + rectOf(kFormName.bounds) + " " + text + " >>");
    const int idShown = appearance(b, kFormId.bounds, fonts, "/Tx BMC BT /Helv 12 Tf 0 g 2 5 Td (R-123) Tj ET EMC");
    // Ff 1 makes the field read-only. It brings its own appearance, whose text must match /V,
    // since the two are written separately.
    const int id = b.add("<< " + widget + " /FT /Tx /T (id) /Ff 1 /V (R-123) /Rect " + rectOf(kFormId.bounds) + " " +
                         text + " /AP << /N " + ref(idShown) + " >> >>");
    const int email = b.add("<< " + widget + " /FT /Tx /T (email) /Rect " + rectOf(kFormEmail.bounds) + " " + text + " >>");
    // 8192 is bit 14, the password flag.
    const int secret = b.add("<< " + widget + " /FT /Tx /T (secret) /Ff 8192 /Rect " + rectOf(kFormSecret.bounds) +
                             " " + text + " >>");

    // In ZapfDingbats the character 4 is a check mark and l, used for the radio buttons, a filled
    // circle.
    const std::string check = "q 0 g BT /ZaDb 12 Tf 2 3 Td (4) Tj ET Q";
    const int agreeOn = appearance(b, kFormAgree.bounds, fonts, check);
    const int agreeOff = appearance(b, kFormAgree.bounds, fonts, "");
    // The key /Yes under /N is the name of the on state; /V and /AS take that name when the box is
    // ticked. Size 0 in /DA means the size is fitted to the widget.
    const int agree = b.add("<< " + widget + " /FT /Btn /T (agree) /V /Off /AS /Off /Rect " +
                            rectOf(kFormAgree.bounds) + " /MK << /CA (4) >> /DA (/ZaDb 0 Tf 0 g) /AP << /N << /Yes " +
                            ref(agreeOn) + " /Off " + ref(agreeOff) + " >> >> >>");

    // Reserved before its buttons, as they name it as /Parent and it lists them in /Kids.
    const int choice = b.reserve();
    const std::string dot = "q 0 g BT /ZaDb 12 Tf 2 3 Td (l) Tj ET Q";
    // A button has no /T or /FT of its own and inherits both from the parent. Its state name must
    // differ from the other button's, as the parent's /V tells by it which one is chosen.
    auto radio = [&](const FormFixtureField& field, const char* state) {
        const int on = appearance(b, field.bounds, fonts, dot);
        const int off = appearance(b, field.bounds, fonts, "");
        return b.add("<< " + widget + " /Parent " + ref(choice) + " /AS /Off /Rect " + rectOf(field.bounds) +
                     " /MK << /CA (l) >> /DA (/ZaDb 0 Tf 0 g) /AP << /N << /" + state + " " + ref(on) + " /Off " +
                     ref(off) + " >> >> >>");
    };
    const int choiceA = radio(kFormChoiceA, "A");
    const int choiceB = radio(kFormChoiceB, "B");
    // 49152 is 32768, radio buttons, plus 16384, which keeps a click on the chosen button from
    // turning it off.
    b.set(choice, "<< /FT /Btn /T (choice) /Ff 49152 /V /Off /Kids [" + ref(choiceA) + " " + ref(choiceB) + "] >>");

    // 131072 is bit 18, which makes the choice field a combo box and not a list.
    const int country = b.add("<< " + widget + " /FT /Ch /T (country) /Ff 131072 /Opt [(France) (Germany) (Italy)] "
                              "/V (France) /Rect " + rectOf(kFormCountry.bounds) + " " + text + " >>");

    const int content = b.addStream("", "BT /Helv 18 Tf 100 750 Td " + pdfLiteral(pageText) + " Tj ET");
    // /Annots lists eight widgets, both radio buttons among them, while /Fields below lists seven
    // fields with the pair's parent in their place. A new field has to go into both arrays.
    b.set(page, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Resources " + fonts +
                    " /Contents " + ref(content) + " /Annots [" + ref(name) + " " + ref(id) + " " + ref(email) + " " +
                    ref(secret) + " " + ref(agree) + " " + ref(choiceA) + " " + ref(choiceB) + " " + ref(country) +
                    "] >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " /AcroForm << /Fields [" + ref(name) + " " + ref(id) +
                       " " + ref(email) + " " + ref(secret) + " " + ref(agree) + " " + ref(choice) + " " +
                       ref(country) + "] /CO [" + ref(name) + "] /DR " + fonts + " /DA (/Helv 0 Tf 0 g) >> >>");
    return b.build(catalog);
}

}  // namespace tolva::test
