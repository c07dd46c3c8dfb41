#!/usr/bin/env python3
"""Writes the office documents of the edit corpus as flat OpenDocument text files (.fodt), each with
the paragraphs it holds (NAME.paragraphs: one paragraph a line, as the page shows it), against which
the paragraph analysis is measured.

Letters, reports with lists, tables and footnotes, two- and three-column layouts, justified
hyphenated text in English and German, centred titles, text beside a picture, Greek, Cyrillic and
accented Latin text, and paragraphs of mixed fonts, sizes, colours, underlines and highlights: the layouts that
office suites export and that paragraph editing has to read right. The texts are our own.

    office_documents.py FOLDER    writes FOLDER/*.fodt and FOLDER/*.paragraphs
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from xml.sax.saxutils import escape

ENGLISH = [
    "The municipal water utility completed the replacement of its distribution network in the northern "
    "districts this year, two months ahead of the schedule agreed with the regional authority. Consumption "
    "per household decreased considerably, which the engineers attribute to the new pressure management "
    "and to the information campaign that accompanied the construction works.",
    "Maintenance expenditure remained within the approved budget, although unexpected corrosion in three "
    "pumping stations required extraordinary interventions. The supervisory board therefore recommends "
    "establishing a contingency reserve for infrastructure rehabilitation, financed through a moderate "
    "adjustment of the connection charges for commercial customers.",
    "Customer satisfaction, measured by the independent survey institute, reached its highest level since "
    "the questionnaire was introduced. Respondents particularly appreciated the shorter waiting times at the "
    "service centre and the transparency of the invoicing, while some criticised the availability of the "
    "emergency telephone line during the winter holidays.",
    "Environmental monitoring confirmed that the groundwater reservoirs recovered after the exceptionally dry "
    "summer of the previous year. Nevertheless, the hydrological department warns that recharge rates vary "
    "substantially between catchment areas, and that abstraction permits should be reviewed individually "
    "rather than extended automatically.",
    "Digitalisation of the metering infrastructure progressed more slowly than anticipated, because the "
    "manufacturer of the communication modules could not deliver the required quantities. Approximately "
    "fourteen thousand smart meters have been installed so far, representing roughly one third of the "
    "connections planned for the entire programme.",
    "Training opportunities for apprentices were extended to include electrical engineering and information "
    "technology. Eleven young professionals completed their qualification successfully, and nine of them "
    "accepted permanent employment contracts within the organisation, strengthening the technical workforce "
    "for the coming decade.",
    "The financial statements show a moderate surplus, which the management proposes to allocate to the "
    "modernisation fund. Interest expenses declined thanks to the early repayment of a long-term loan, while "
    "depreciation increased in line with the commissioning of the rehabilitated transmission pipelines.",
    "Looking ahead, the utility intends to publish a comprehensive sustainability report, covering energy "
    "efficiency, greenhouse gas emissions and biodiversity along protected watercourses. Stakeholders will "
    "be invited to comment on a preliminary version before the final document is presented to the council.",
]

GERMAN = [
    "Die Stadtwerke haben im vergangenen Geschäftsjahr zahlreiche Modernisierungsmaßnahmen durchgeführt. "
    "Besonders hervorzuheben ist die Erneuerung der Trinkwasserversorgungsleitungen in den nördlichen "
    "Stadtteilen, die termingerecht abgeschlossen wurde und die Versorgungssicherheit deutlich verbessert.",
    "Zum ersten Januar wurde außerdem ein neues Abrechnungsverfahren eingeführt, das den Verbrauch "
    "monatlich erfasst. Die Rückmeldungen der Kundinnen und Kunden fielen überwiegend positiv aus, wobei "
    "einige Haushalte die Umstellung der Abschlagszahlungen als verwirrend empfanden.",
    "Die Instandhaltungsaufwendungen blieben innerhalb des genehmigten Rahmens, obwohl unerwartete "
    "Korrosionsschäden an drei Pumpwerken außerplanmäßige Reparaturen erforderten. Der Aufsichtsrat "
    "empfiehlt daher die Bildung einer Rücklage für die Sanierung der Infrastruktur.",
    "Die Grundwasserstände haben sich nach dem außergewöhnlich trockenen Sommer des Vorjahres weitgehend "
    "erholt. Dennoch weist die hydrologische Abteilung darauf hin, dass die Neubildungsraten zwischen den "
    "Einzugsgebieten erheblich schwanken und Entnahmegenehmigungen einzeln überprüft werden sollten.",
]

GREEK = ("Η ομάδα εργασίας ολοκλήρωσε την αξιολόγηση των προτάσεων για το νέο δίκτυο ύδρευσης. "
         "Οι μηχανικοί προτείνουν σταδιακή αντικατάσταση των αγωγών, ξεκινώντας από τις βόρειες συνοικίες, "
         "όπου οι διαρροές είναι συχνότερες και το κόστος συντήρησης υψηλότερο.")
RUSSIAN = ("Рабочая группа завершила оценку предложений по новой системе водоснабжения. Инженеры "
           "рекомендуют поэтапную замену трубопроводов, начиная с северных районов, где утечки случаются "
           "чаще всего, а расходы на обслуживание особенно высоки.")
FRENCH = ("Le groupe de travail a achevé l'évaluation des propositions relatives au nouveau réseau. Les "
          "ingénieurs préconisent un remplacement progressif des conduites, à commencer par les quartiers "
          "du nord, où les fuites sont plus fréquentes et où l'entretien coûte cher.")
POLISH = ("Zespół roboczy zakończył ocenę propozycji dotyczących nowej sieci wodociągowej. Inżynierowie "
          "zalecają stopniową wymianę rurociągów, zaczynając od północnych dzielnic, gdzie wycieki zdarzają "
          "się najczęściej, a koszty utrzymania są wyjątkowo wysokie.")

NS = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
    'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"'
)

FONTS = ["Liberation Serif", "Liberation Sans", "Carlito", "Caladea", "DejaVu Serif", "DejaVu Sans", "DejaVu Sans Mono"]


def document(body, font="Liberation Serif", size="11pt", language=("en", "US"), columns=1, margins="2cm"):
    faces = "".join(f'<style:font-face style:name="{f}" svg:font-family="&apos;{f}&apos;"/>' for f in FONTS)
    column_props = (f'<style:columns fo:column-count="{columns}" fo:column-gap="0.6cm"/>' if columns > 1 else "")
    lang, country = language
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {NS} office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>{faces}</office:font-face-decls>
<office:styles>
 <style:default-style style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.2cm" fo:orphans="2" fo:widows="2"/>
  <style:text-properties style:font-name="{font}" fo:font-size="{size}" fo:language="{lang}" fo:country="{country}"
   fo:hyphenate="false"/>
 </style:default-style>
 <style:style style:name="Heading" style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0.4cm" fo:margin-bottom="0.2cm" fo:keep-with-next="always"/>
  <style:text-properties fo:font-size="15pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Subheading" style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0.3cm" fo:margin-bottom="0.1cm" fo:keep-with-next="always"/>
  <style:text-properties fo:font-size="12pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Title" style:family="paragraph">
  <style:paragraph-properties fo:text-align="center" fo:margin-bottom="0.4cm"/>
  <style:text-properties fo:font-size="22pt"/>
 </style:style>
 <style:style style:name="Justified" style:family="paragraph">
  <style:paragraph-properties fo:text-align="justify"/>
  <style:text-properties fo:hyphenate="true" fo:hyphenation-remain-char-count="2"
   fo:hyphenation-push-char-count="2"/>
 </style:style>
 <style:style style:name="Ragged" style:family="paragraph">
  <style:text-properties fo:hyphenate="true" fo:hyphenation-remain-char-count="2"
   fo:hyphenation-push-char-count="2"/>
 </style:style>
 <style:style style:name="Right" style:family="paragraph">
  <style:paragraph-properties fo:text-align="end" fo:margin-bottom="0cm"/>
 </style:style>
 <style:style style:name="Centre" style:family="paragraph">
  <style:paragraph-properties fo:text-align="center"/>
 </style:style>
 <style:style style:name="TightHeading" style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0.3cm" fo:margin-bottom="0cm" fo:keep-with-next="always"/>
  <style:text-properties fo:font-size="12pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="JustifiedTight" style:family="paragraph">
  <style:paragraph-properties fo:text-align="justify" fo:margin-bottom="0cm"/>
  <style:text-properties fo:hyphenate="true" fo:hyphenation-remain-char-count="2"
   fo:hyphenation-push-char-count="2"/>
 </style:style>
 <style:style style:name="Contents1" style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0.15cm" fo:margin-bottom="0cm">
   <style:tab-stops><style:tab-stop style:position="0.9cm"/><style:tab-stop style:position="17cm" style:type="right"
    style:leader-style="dotted" style:leader-text="."/></style:tab-stops>
  </style:paragraph-properties>
  <style:text-properties fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Contents2" style:family="paragraph">
  <style:paragraph-properties fo:margin-left="0.9cm" fo:margin-bottom="0cm">
   <style:tab-stops><style:tab-stop style:position="1.1cm"/><style:tab-stop style:position="16.1cm" style:type="right"
    style:leader-style="dotted" style:leader-text="."/></style:tab-stops>
  </style:paragraph-properties>
 </style:style>
 <style:style style:name="Cell" style:family="paragraph">
  <style:paragraph-properties fo:margin-bottom="0cm"/>
 </style:style>
 <style:style style:name="Footnote" style:family="paragraph">
  <style:paragraph-properties fo:margin-bottom="0cm"/>
  <style:text-properties fo:font-size="8.5pt"/>
 </style:style>
 <text:list-style style:name="Bullets">
  <text:list-level-style-bullet text:level="1" text:bullet-char="•">
   <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
    <style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="0.64cm"
     fo:text-indent="-0.64cm" fo:margin-left="0.64cm"/>
   </style:list-level-properties>
  </text:list-level-style-bullet>
 </text:list-style>
 <text:list-style style:name="Numbers">
  <text:list-level-style-number text:level="1" style:num-format="1" style:num-suffix=".">
   <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
    <style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="0.64cm"
     fo:text-indent="-0.64cm" fo:margin-left="0.64cm"/>
   </style:list-level-properties>
  </text:list-level-style-number>
 </text:list-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="Page">
  <style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="{margins}"
   fo:margin-bottom="{margins}" fo:margin-left="{margins}" fo:margin-right="{margins}">{column_props}
  </style:page-layout-properties>
 </style:page-layout>
 <style:style style:name="Bold" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
 <style:style style:name="Italic" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>
 <style:style style:name="Columns2" style:family="section">
  <style:section-properties><style:columns fo:column-count="2" fo:column-gap="0.7cm"/></style:section-properties>
 </style:style>
 <style:style style:name="Columns3" style:family="section">
  <style:section-properties><style:columns fo:column-count="3" fo:column-gap="0.5cm"/></style:section-properties>
 </style:style>
 <style:style style:name="Red" style:family="text"><style:text-properties fo:color="#c00000"/></style:style>
 <style:style style:name="Mono" style:family="text"><style:text-properties style:font-name="DejaVu Sans Mono" fo:font-size="10pt"/>
 </style:style>
 <style:style style:name="Big" style:family="text"><style:text-properties fo:font-size="14pt"/></style:style>
 <style:style style:name="Under" style:family="text"><style:text-properties style:text-underline-style="solid"
  style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
 <style:style style:name="Mark" style:family="text"><style:text-properties fo:background-color="#ffff00"/></style:style>
 <style:style style:name="Blue" style:family="paragraph"><style:paragraph-properties fo:text-align="justify"/>
  <style:text-properties fo:color="#1f3f9f" style:font-name="Liberation Sans"/></style:style>
 <style:style style:name="Box" style:family="graphic">
  <style:graphic-properties style:wrap="left" style:number-wrapped-paragraphs="no-limit" fo:margin-left="0.3cm"
   draw:fill="solid" draw:fill-color="#b4c7dc" style:vertical-pos="top" style:horizontal-pos="right"
   style:horizontal-rel="paragraph"/>
 </style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="Page"/></office:master-styles>
<office:body><office:text>
{body}
</office:text></office:body>
</office:document>
"""


def p(text, style="Justified"):
    return f'<text:p text:style-name="{style}">{text}</text:p>'


def t(text):
    return escape(text)


def note(number, text):
    return (f'<text:note text:id="n{number}" text:note-class="footnote"><text:note-citation>{number}'
            f'</text:note-citation><text:note-body>{p(t(text), "Footnote")}</text:note-body></text:note>')


def items(texts, style):
    inner = "".join(f"<text:list-item>{p(t(x), 'Ragged')}</text:list-item>" for x in texts)
    return f'<text:list text:style-name="{style}">{inner}</text:list>'


def table(rows):
    cells = lambda row: "".join(
        f'<table:table-cell office:value-type="string">{p(t(c), "Cell")}</table:table-cell>' for c in row)
    body = "".join(f"<table:table-row>{cells(r)}</table:table-row>" for r in rows)
    return (f'<table:table table:name="Figures"><table:table-column table:number-columns-repeated="{len(rows[0])}"/>'
            f"{body}</table:table>")


def letter():
    sender = ["Harbour Lane 12", "4021 Eastbridge", "Telephone 0471 55 83 20"]
    body = "".join(p(t(x), "Right") for x in sender)
    body += p(t("Eastbridge, 14 March 2024"), "Right")
    body += p("") + p(t("Ms Jane Holloway"), "Cell") + p(t("Department of Planning"), "Cell")
    body += p(t("Westgate 3, 4100 Northam"), "Cell") + p("")
    body += p(f'<text:span text:style-name="Bold">{t("Application for an extension of the abstraction permit")}'
              "</text:span>", "Ragged")
    body += p(t("Dear Ms Holloway,"), "Ragged")
    body += "".join(p(t(x), "Ragged") for x in ENGLISH[3:6])
    body += p(t("Yours sincerely,"), "Ragged") + p("") + p(t("Thomas Reinholt"), "Ragged")
    return document(body, font="Carlito", size="11pt")


def report():
    body = p(t("Annual Report of the Water Utility"), "Title")
    body += p(t("1. Overview"), "Heading")
    body += p(t(ENGLISH[0]) + note(1, "Figures for the southern districts follow in the next report.") + " " +
              t(ENGLISH[1]))
    body += p(t("Main results of the year:"), "Ragged")
    body += items(["Network renewal in the northern districts completed ahead of schedule.",
                   "Consumption per household down by seven percent compared with the previous year.",
                   "Customer satisfaction at its highest level since the survey began."], "Bullets")
    body += p(t("2. Finances"), "Heading")
    body += p(t(ENGLISH[6]))
    body += table([["Item", "Description", "Amount"],
                   ["1.1", "Maintenance of pumping stations and reservoirs", "1,240,000"],
                   ["1.2", "Renewal of distribution pipelines", "3,815,500"],
                   ["2.1", "Metering infrastructure and communication modules", "912,300"],
                   ["3.4", "Training and apprenticeships", "158,750"]])
    body += p(t(ENGLISH[2]) + note(2, "Survey carried out by an independent institute in October."))
    body += p(t("3. Next steps"), "Heading")
    body += items(["Publish the sustainability report.", "Review all abstraction permits individually.",
                   "Complete the installation of smart meters."], "Numbers")
    body += p(t(ENGLISH[7]))
    return document(body, font="Liberation Serif", size="11pt")


def two_columns():
    body = p(t("Groundwater and Supply"), "Title")
    section = "".join(p(t(x)) for x in ENGLISH[:6])
    body += f'<text:section text:style-name="Columns2" text:name="Two">{section}</text:section>'
    body += p(t(ENGLISH[6]))
    return document(body, font="DejaVu Serif", size="9.5pt")


def three_columns_german():
    body = p(t("Geschäftsbericht der Stadtwerke"), "Title")
    section = "".join(p(t(x)) for x in GERMAN + GERMAN[:2])
    body += f'<text:section text:style-name="Columns3" text:name="Drei">{section}</text:section>'
    return document(body, font="Liberation Serif", size="9pt", language=("de", "DE"))


def narrow_table():
    """A table of five narrow columns whose rows of cells all wrap to a second line, between short rows."""
    body = p(t("Works of the year by site"), "Heading")
    body += table([["Item", "Site", "Work", "Cost", "Status"],
                   ["Pumps for groundwater", "Mains in northernmost", "Meters for households",
                    "Valves at all reservoirs", "Tanks near the hospitals"],
                   ["Wells under restoration", "Pipes under motorways", "Filters for the catchments",
                    "Sensors for the pressures", "Hydrants of the districts"],
                   ["Total", "All", "Done", "1,240,000", "Open"]])
    body += p(t(ENGLISH[3]))
    return document(body, font="Liberation Serif", size="11pt")


def beside_picture():
    box = ('<draw:rect draw:style-name="Box" text:anchor-type="paragraph" svg:x="0cm" svg:y="0cm" '
           'svg:width="6cm" svg:height="5cm"/>')
    body = p(t("Pressure Management"), "Heading")
    body += p(box + t(ENGLISH[4] + " " + ENGLISH[5]))
    body += p(t(ENGLISH[1]))
    body += p(t(ENGLISH[2]))
    return document(body, font="Caladea", size="11pt")


def titles():
    body = p(t("Sustainability Programme"), "Title")
    body += p(t("Interim report to the council"), "Centre")
    body += p(t("Prepared by the planning department"), "Centre")
    body += p(f'<text:span text:style-name="Italic">{t("Summary.")}</text:span> ' + t(ENGLISH[7]))
    body += p(t("Contact: planning@eastbridge.example, extension 2210"), "Right")
    return document(body, font="Liberation Sans", size="10.5pt")


def fixture():
    """One page with what paragraph analysis got wrong on office exports: right-aligned lines right
    above a full-width one, a centred title, a bold heading right above its paragraph, justified
    text hyphenated with the hyphens as objects of their own, beside a picture, and a table row."""
    sender = ["Harbour Lane 12", "4021 Eastbridge", "Telephone 0471 55 83 20"]
    body = "".join(p(t(x), "Right") for x in sender)
    body += p(t(ENGLISH[5][:215]), "JustifiedTight")
    body += p(t("Annual Report of the Water Utility"), "Title")
    body += p(t("Maintenance and renewal"), "TightHeading")
    body += p(t(ENGLISH[1]), "JustifiedTight")
    box = ('<draw:rect draw:style-name="Box" text:anchor-type="paragraph" svg:x="0cm" svg:y="0cm" '
           'svg:width="6.5cm" svg:height="3cm"/>')
    body += p(box + t(ENGLISH[4]))
    body += table([["Item", "Description", "Amount"],
                   ["1.1", "Maintenance of pumping stations", "1,240,000"]])
    return document(body, font="Liberation Serif", size="11pt")


def contents():
    """A contents page as a word processor sets it: numbers in a column of their own, titles indented
    by level, dot leaders to page numbers set flush right, then the first heading."""
    entries = [(1, "1", "Overview", 1), (2, "1.1", "Network renewal in the northern districts", 1),
               (2, "1.2", "Consumption and customer satisfaction", 2), (1, "2", "Finances", 3),
               (2, "2.1", "Maintenance expenditure and the contingency reserve", 3),
               (2, "2.2", "Interest, depreciation and the modernisation fund", 4), (1, "3", "Next steps", 5),
               (2, "3.1", "Sustainability report", 5), (2, "3.2", "Abstraction permits", 6),
               (1, "", "Appendix: survey method and questionnaire", 11)]
    body = p(t("Contents"), "Heading")
    for level, number, title, page in entries:
        label = f"{t(number)}<text:tab/>" if number else ""
        body += p(f"{label}{t(title)}<text:tab/>{page}", f"Contents{level}")
    body += p(t("1. Overview"), "Heading") + p(t(ENGLISH[0]))
    return document(body, font="Liberation Serif", size="11pt")


def span(style, text):
    return f'<text:span text:style-name="{style}">{t(text)}</text:span>'


def multilingual():
    """Greek, Cyrillic and accented Latin text, headings and a list."""
    body = p(t("Προτάσεις · Предложения · Propositions"), "Title")
    body += p(t("1. Ελληνικά"), "Heading") + p(t(GREEK))
    body += p(t("2. Русский"), "Heading") + p(t(RUSSIAN))
    body += p(t("3. Français et polski"), "Heading") + p(t(FRENCH)) + p(t(POLISH))
    body += items(["Ζήτημα πρώτο: οι διαρροές.", "Вопрос второй: расходы.", "Troisième point : l'échéancier."],
                  "Bullets")
    return document(body, font="DejaVu Serif", size="10.5pt")


def mixed_styles():
    """One paragraph in bold, italic, monospace, red, a larger size, underlined and highlighted words;
    a coloured paragraph, a table with currency and minus signs, text beside a picture, a numbered list."""
    body = p(t("Mixed Styles in One Paragraph"), "Heading")
    body += p(t("The utility ") + span("Bold", "completed the replacement") + t(" of its network, ") +
              span("Italic", "two months ahead") + t(" of schedule; the ") + span("Mono", "pressure_control()") +
              t(" routine and the ") + span("Red", "red warning lamps") + t(" were kept. ") +
              span("Big", "Consumption fell") + t(" considerably, which the engineers attribute to the ") +
              span("Under", "new pressure management") + t(" and to the ") + span("Mark", "information campaign") +
              t(" that accompanied the works."))
    body += p(t(ENGLISH[1]), "Blue")
    body += table([["Quarter", "Revenue", "Change"], ["Q1 2024", "€ 1 240 000", "+3,1 %"],
                   ["Q2 2024", "€ 1 318 500", "−0,4 %"], ["Q3 2024", "€ 1 402 250", "+6,4 %"]])
    body += p(t(ENGLISH[2]))
    box = ('<draw:rect draw:style-name="Box" text:anchor-type="paragraph" svg:x="0cm" svg:y="0cm" '
           'svg:width="5cm" svg:height="3.75cm"/>')
    body += p(box + t(ENGLISH[3]))
    body += items([ENGLISH[4][:120], ENGLISH[5][:140]], "Numbers")
    body += p(t(ENGLISH[6]))
    return document(body, font="Liberation Serif", size="11pt")


def two_columns_scripts():
    """Two columns of English, Greek, Russian and French paragraphs."""
    body = p(t("Two Columns With Greek and Cyrillic"), "Title")
    section = "".join(p(t(x)) for x in [ENGLISH[0], GREEK, ENGLISH[1], RUSSIAN, ENGLISH[2], FRENCH])
    body += f'<text:section text:style-name="Columns2" text:name="Two">{section}</text:section>'
    return document(body, font="Liberation Sans", size="10pt")


DOCUMENTS = {
    "letter": letter,
    "report": report,
    "two-columns": two_columns,
    "three-columns-de": three_columns_german,
    "beside-picture": beside_picture,
    "narrow-table": narrow_table,
    "titles": titles,
    "fixture": fixture,
    "contents": contents,
    "multilingual": multilingual,
    "mixed-styles": mixed_styles,
    "two-columns-scripts": two_columns_scripts,
}


TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


def paragraphs(fodt):
    """The document's paragraphs as the page shows them: a tab as a space, a list item with its
    bullet or number, a footnote's citation in the paragraph citing it and before the note's own
    text; empty paragraphs left out."""
    root = ElementTree.fromstring(fodt.encode("utf-8"))
    found = []

    def text_of(element, prefix=""):
        parts = [prefix, element.text or ""]
        for child in element:
            if child.tag == TEXT + "tab":
                parts.append(" ")
            elif child.tag == TEXT + "note":
                citation = child.find(TEXT + "note-citation").text
                parts.append(citation)
                for body in child.find(TEXT + "note-body"):
                    walk(body, citation)
            elif child.tag == TEXT + "span":
                parts.append(text_of(child))
            parts.append(child.tail or "")
        return "".join(parts)

    def walk(element, prefix=""):
        if element.tag == TEXT + "p":
            text = " ".join(text_of(element, prefix).split())
            if text:
                found.append(text)
            return
        for child in element:
            walk(child, prefix)

    def number_lists(element):
        # Bullets and numbers are the list style's: "•" or "1." before each item.
        for child in element:
            if child.tag == TEXT + "list":
                numbered = child.get(TEXT + "style-name") == "Numbers"
                for n, item in enumerate(child.findall(TEXT + "list-item"), start=1):
                    label = f"{n}." if numbered else "\u2022"
                    first = item.find(TEXT + "p")
                    first.text = f"{label} {first.text or ''}"
            number_lists(child)

    number_lists(root)
    walk(root)
    return found


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in DOCUMENTS.items():
        fodt = make()
        (folder / f"{name}.fodt").write_text(fodt, encoding="utf-8")
        (folder / f"{name}.paragraphs").write_text("".join(f"{x}\n" for x in paragraphs(fodt)), encoding="utf-8")


if __name__ == "__main__":
    main()
