<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>Wie System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>Aus einem Lesezeichen entfernt</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>Aus dem Lesezeichen „%1“ entfernt</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>Eine Anmerkung entfernt</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>Aus einer Anmerkung entfernt</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>Aus einem Formularfeld entfernt</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>Aus den Dokumentinformationen entfernt</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>Aus den XMP-Metadaten entfernt</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>Aus dem Alternativtext des Strukturbaums entfernt</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>Aus dem Namen eines Ziels entfernt, jetzt „%1“</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>Eine angehängte Datei entfernt</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>Die angehängte Datei „%1“ entfernt</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>Aus dem Ziel eines Links oder einer Aktion entfernt</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>XFA-Fassung des Formulars entfernt (seine Felder bleiben)</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>Text erkennen …</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>Vergleichen mit …</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>Dateigröße verringern …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>In Fenster einpassen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Informationen einblenden</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>Dieses Dokument fragen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>Auswahl hervorheben</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Willkommen bei Tolva</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva-Hilfe</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>Diese Datei konnte nicht als PDF geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>Diese Dokumente unterscheiden sich zu stark für einen Vergleich Wort für Wort.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>Gleicher Text</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>Die Wörter stimmen überein. Layout oder Bilder können sich dennoch unterscheiden.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>Seite %1 → %2</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>Keine Unterschiede im Text</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>Vergleich mit „%1“ …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>Wählen Sie das PDF, mit dem dieses verglichen werden soll.</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>PDF-Dateigröße verringern</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Am kleinsten</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>Seitenbreite, höchstens 125 %</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Schwärzungen anwenden</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n Markierung ist noch nicht angewendet.</numerusform>
            <numerusform>%n Markierungen sind noch nicht angewendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>Markierungen verdecken nur auf dem Bildschirm, was unter ihnen liegt. Beim Schließen fallen sie weg, und die Datei behält alles darunter.</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>Markierungen verdecken nur auf dem Bildschirm, was unter ihnen liegt. Eine Datei, die ohne Anwenden gespeichert wird, enthält weiterhin alles darunter.</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>Ohne Anwenden speichern</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>Ohne Anwenden schließen</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>Beim Speichern wird die Fassung des anderen Programms durch Ihre ersetzt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil es sie nicht gibt.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil Sie keine Berechtigung zum Lesen haben.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil sie nicht im richtigen Format ist.</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>Das Dokument konnte nicht gesichert werden, weil es nicht als PDF geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>Das Dokument „%1“ konnte nicht gesichert werden, weil es nicht als PDF geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>Sie haben keine Berechtigung, die Datei „%1“ im Ordner „%2“ zu speichern.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden, weil der Datenträger schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden, weil nicht genügend Speicherplatz frei ist.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden, weil der Ordner „%2“ nicht existiert.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>Das Dokument „%1“ wurde nicht gespeichert: Es ließ sich nicht ohne frühere Fassungen des Geschwärzten schreiben.</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>Das Dokument „%1“ wurde nicht gespeichert, weil Tolva noch %2 gefunden hat.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil sie beschädigt ist.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil sie mit einem Kennwort geschützt ist.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil das Lesen zu lange dauert.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil Tolva sie nicht sicher prüfen konnte.</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>PDF-Seiten extrahieren</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstreichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchstreichen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>PDFs zusammenführen</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>Die Texterkennung ist auf dieser Seite fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>Dieses PDF ist mit einem Kennwort geschützt.</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>Diese Datei ist kein PDF, das Tolva lesen kann.</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>Dieses PDF ist beschädigt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>Mit diesem Kennwort ließ sich das PDF nicht öffnen.</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>Das Lesen dieses PDF dauert zu lange; es wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>Dieses PDF konnte nicht sicher geprüft werden und wurde nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>„%1“ ist kein PDF, das Tolva lesen kann.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>„%1“ ist kein Seitenbereich, den Tolva versteht. Versuchen Sie etwas wie 1-3, 5.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>Die Schwärzung konnte nicht überprüft werden; Text blieb übrig: %1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>Es gab keine Seiten zu bearbeiten.</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>„%1“ ist mit einem Kennwort geschützt.</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>eine Datei, die sich nicht ohne frühere Fassungen des Entfernten schreiben ließ</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>„%1“ geht über die letzte Seite hinaus: Das Dokument hat %n Seite.</numerusform>
            <numerusform>„%1“ geht über die letzte Seite hinaus: Das Dokument hat %n Seiten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>Seiten extrahieren</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>Seite extrahieren …</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>%n Seite extrahieren …</numerusform>
            <numerusform>%n Seiten extrahieren …</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>%n Seite löschen</numerusform>
            <numerusform>%n Seiten löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>Extrahierte Seiten.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Leere Seite einfügen</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>Aus Datei einfügen …</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>Wählen Sie die PDFs, die nach Seite %1 eingefügt werden sollen.</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>mit einem Kennwort geschützt</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>kein PDF</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>Nicht eingefügt: %1.</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>Komprimiert: %1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>zu langsam zu lesen</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>konnte nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>Fortlaufend scrollen</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>Zwei Seiten nebeneinander</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>Eine Seite auf einmal</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>Kartennummern</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>Sozialversicherungsnummern</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>PDF durchsuchbar machen</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>PDF schwärzen</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>eine Kopie, die sich nicht erneut lesen ließ</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>Seite %1, die sich nicht lesen ließ</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>Die geschwärzte Kopie wurde nicht gespeichert: Das Dokument ließ sich nicht ohne frühere Fassungen seines Inhalts schreiben.</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>Die geschwärzte Kopie wurde nicht gespeichert, weil Tolva noch %1 gefunden hat.</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>Bereich markieren</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>Text markieren</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>Eine markierte Seite ist nicht mehr im Dokument.</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>Eine geschwärzte Seite konnte nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>Das Dokument konnte zur Überprüfung nicht erneut gelesen werden.</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Kartennummern</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>US-Sozialversicherungsnummern</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>das Lesezeichen „%1“</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>eine Anmerkung</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>ein Formularfeld</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>die Dokumentinformationen</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>die XMP-Metadaten</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>eine angehängte Datei</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>die angehängte Datei „%1“</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>den Alternativtext des Strukturbaums</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>den Namen eines Ziels</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>das Ziel eines Links oder einer Aktion</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>„%1“ in %2</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>„%1“ auf Seite %2</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>den Namen eines Formularfelds</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>das XFA-Formular</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>Eine Gruppe von Objekten auf Seite %1 zeichnet sich selbst und konnte nicht geschwärzt werden.</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>Eine Gruppe von Objekten auf Seite %1 ist tiefer als 32 Ebenen verschachtelt und konnte nicht geschwärzt werden.</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>Ein Bild unter einer Markierung auf Seite %1 konnte nicht geleert werden.</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>Der Ordner für Unterschriften konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>Die Unterschrift konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>Die Unterschrift konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>Absatz löschen</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>Absatz verschieben</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>Zum Schwärzen markieren</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Markierung aufheben</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Schwärzungen anwenden</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>Metadaten entfernen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstreichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchstreichen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Anmerkung hinzufügen</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>Anmerkung löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>Seiten löschen</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>Seiten einfügen</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>Seiten verschieben</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Seite einfügen</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Text erkennen</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>Ausfüllen &amp; Unterschreiben</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Schwärzen</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>Versuchen Sie „tolva-cli %1 --help“.</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>Geben Sie eine PDF-Datei an.</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>Geben Sie die PDF-Dateien an.</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>Geben Sie nur eine PDF-Datei an (angegeben: %1).</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>Für diese Datei reichte der Arbeitsspeicher nicht.</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>„%1“ ist keine Qualitätsstufe; verwenden Sie high, balanced oder smallest.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>Die Datei ließ sich nicht verkleinern; die Kopie ist mit ihr identisch.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1: %2 von %n Seite</numerusform>
            <numerusform>%1: %2 von %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>„%1“ ist keine Art persönlicher Daten; verwenden Sie email, phone, card, ssn oder date.</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata und --metadata-only schließen einander aus.</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only nimmt keine Wortgruppe und keine persönlichen Daten.</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>Geben Sie eine Wortgruppe (--phrase) oder persönliche Daten (--personal-data) an, oder --metadata-only.</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>Nichts gefunden; es wurde kein Text entfernt.</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>Entfernte Treffer: %1.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>Der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1 ist eine der zu lesenden Dateien; Tolva überschreibt sie nie.</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 existiert bereits; fügen Sie --force hinzu, um die Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>Keine Sprachdaten „%1“ installiert (installiert: %2).</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>Keine Seite sah gescannt aus; es wurde kein Text hinzugefügt.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>Anmerkung löschen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>Keine Anmerkungen</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>Hier erscheinen die Hervorhebungen, Notizen und Zeichnungen, die Sie hinzufügen.</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>Schwärzungen anwenden</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>Text, Bildpunkte und Formen unter den Markierungen werden aus der Datei entfernt, nicht nur verdeckt.</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>Auch die Dokumentinformationen entfernen (Titel, Autor, Thema, Stichwörter)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>%n Schwärzung anwenden?</numerusform>
            <numerusform>%n Schwärzungen anwenden?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>Diese Adresse außerhalb von Tolva öffnen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>Wichtige Daten, Namen und Beträge</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>Ausgewählten Text erklären</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>Ausgewählten Text übersetzen</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>Fragen zu diesem Dokument</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>Fragen ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>Dieses Dokument fragen</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>Die Antworten kommen von einem Sprachmodell, das auf diesem Computer läuft, und verweisen auf die Seiten, auf denen sie beruhen. Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>Unterhaltung löschen</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>Als Kopie speichern</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>Dateigröße verringern</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>Verkleinert übergroße Bilder. Text, Vektorgrafik und Anmerkungen bleiben genau, wie sie sind.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Wird gemessen …</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>Als Kopie speichern …</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>Dieses Dokument komprimieren</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>Bilder bis 220 dpi. Gut zum Drucken.</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>Bilder bis 150 dpi. Gut lesbar auf jedem Bildschirm.</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>Bilder bis 96 dpi. Für E-Mail und Uploads.</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>Bereits kompakt</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>%1 % kleiner</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>Erklären: „%1%2“</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>Übersetzen (%1): „%2%3“</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>Dieses Dokument zusammenfassen</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>Dieses Dokument enthält keinen lesbaren Text. Falls es ein Scan ist, verwenden Sie zuerst „Text erkennen“.</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>Das war zu viel Text für das lokale Modell. Stellen Sie eine engere Frage.</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>Das lokale Modell hat eine Antwort darauf abgelehnt.</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>Die Antwort wurde hier abgeschnitten: Sie hat die Länge erreicht, die das Modell auf einmal schreiben kann.</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>Das Modell hat darüber nachgedacht, aber keine Antwort geschrieben. Versuchen Sie es erneut oder stellen Sie eine engere Frage.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>Keine Antwort erhalten: %1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>Seiten %1–%2 werden gelesen (%3 von %4) …</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>Suche nach einem Sprachmodell-Server auf diesem Computer …</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>Fragen ist ausgeschaltet. Schalten Sie es in den Einstellungen ein, um Fragen zu diesem Dokument zu stellen.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>Fragen verwendet nur einen Sprachmodell-Server auf diesem Computer, damit nichts ihn verlässt. Ändern Sie die Serveradresse in den Einstellungen in eine lokale, etwa http://127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>Die Adresse des Sprachmodell-Servers in den Einstellungen ist nicht lesbar. Geben Sie eine wie http://127.0.0.1:11434 ein, oder lassen Sie sie leer, um auf den üblichen Ports zu suchen.</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>Auf diesem Computer läuft kein Sprachmodell-Server. Starten Sie einen, etwa Ollama (ollama serve) oder den llama-server von llama.cpp, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>Unter %1 antwortet kein Sprachmodell-Server. Starten Sie ihn und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>Der Sprachmodell-Server unter %1 hat noch kein Modell. Laden Sie eines herunter (mit Ollama: ollama pull llama3.2) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>Das Modell „%1“ ist nicht auf dem Sprachmodell-Server unter %2. Laden Sie es herunter oder wählen Sie in den Einstellungen ein anderes Modell, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>Das Sprachmodell wird noch geladen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>Der Sprachmodell-Server unter %1 kann gerade nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>Der Sprachmodell-Server unter %1 kann nicht verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Unbenannt %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>„%1“ ist in einem anderen Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>Schließen Sie zuerst dieses Fenster oder speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>PDF-Version</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webbrowser</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>Informationen ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>Klicken Sie auf einen Absatz, um ihn zu bearbeiten, ziehen Sie ihn zum Verschieben, oder klicken Sie auf eine leere Stelle, um Text hinzuzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>Strg+Eingabe oder außerhalb klicken zum Anwenden · Esc zum Abbrechen</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>Suchen &amp; Markieren</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>Wort oder Wortgruppe</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>Auch finden</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Alle markieren</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>%n markiert</numerusform>
            <numerusform>%n markiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>Wählen Sie in der Werkzeugleiste „Bearbeiten“ (%1).</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>Zeigen Sie auf einen Absatz, um seinen Umriss zu sehen, und klicken Sie, um ihn zu ändern. Die Zeilen fließen innerhalb des Absatzes neu.</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>Ziehen Sie einen Absatz, um ihn zu verschieben. Klicken Sie auf eine leere Stelle, um dort neuen Text hinzuzufügen.</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>Drücken Sie %1 oder klicken Sie außerhalb, um die Änderung anzuwenden, %2 zum Abbrechen. Leeren Sie einen Absatz ganz, um ihn zu löschen.</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>Fehlt der Schrift des Dokuments ein Buchstabe, den Sie tippen, verwendet Tolva für dieses Wort die ähnlichste Schrift auf Ihrem Computer und sagt es Ihnen.</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>Hervorheben und kommentieren</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>Wählen Sie „Markieren“ (%1) und in der schwebenden Leiste ein Werkzeug und eine Farbe.</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>Hervorheben, Unterstreichen und Durchstreichen wirken auf markierten Text; die anderen Werkzeuge zeichnen auf die Seite.</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>Klicken Sie auf eine Markierung, um sie auszuwählen: Ziehen verschiebt sie, Ziehen am Eckpunkt ändert ihre Größe, %1 löscht sie.</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>Bearbeiten Sie Text oder Farbe einer Notiz in den Informationen (%1).</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>Formulare ausfüllen und unterschreiben</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>Formularfelder lassen sich in jedem Modus ausfüllen: Klicken Sie in ein Feld und tippen Sie.</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>Wählen Sie „Ausfüllen &amp; Unterschreiben“ (%1), dann „Unterschreiben“. Zeichnen, tippen oder importieren Sie Ihre Unterschrift einmal; Tolva merkt sie sich.</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>Klicken Sie dorthin, wo die Unterschrift hin soll, und ziehen Sie sie oder ändern Sie ihre Größe. Text, das heutige Datum, ✓ oder ✗ fügen Sie genauso hinzu.</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>Seiten ordnen</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>Wählen Sie „Seiten“ (%1), um alle Seiten zu sehen.</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>Klicken, Strg-Klicken oder Umschalt-Klicken wählt aus. Ziehen ordnet neu. Ziehen Sie PDFs aus der Dateiverwaltung hinein, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>Drehen, löschen, eine leere Seite einfügen oder Seiten extrahieren – über die Leiste oder das Kontextmenü.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>Wählen Sie „Schwärzen“ (%1). Markieren Sie Text oder ziehen Sie über einen Bereich, um ihn zu markieren; ein Klick auf eine Markierung hebt sie auf.</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>„Suchen &amp; Markieren“ findet eine Wortgruppe überall, dazu E-Mail-Adressen, Telefonnummern, Kartennummern und mehr.</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>„Schwärzungen anwenden“ entfernt Text, Bildpunkte und Formen unter den Markierungen aus der Datei selbst und liest die Seiten danach erneut, um zu prüfen, dass nichts übrig ist.</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>Geben Sie eine frische Kopie weiter („Geschwärzte Kopie speichern …“): Ältere Fassungen einer Datei können das Original noch enthalten.</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>Fragen und zusammenfassen</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>Drücken Sie %1, um „Fragen“ zu öffnen. Fassen Sie zusammen, stellen Sie eine Frage, oder lassen Sie markierten Text erklären oder übersetzen.</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>Die Antworten kommen von einem Sprachmodell, das auf diesem Computer läuft, und nennen die Seiten, auf denen sie beruhen; ein Klick auf einen Verweis führt dorthin.</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>Nichts wird hochgeladen. Sie können „Fragen“ in den Einstellungen ausschalten.</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>Scans, Größe und Vergleichen</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>„Text erkennen“ (%1) macht gescannte Seiten durchsuchbar und auswählbar, ohne ihr Aussehen zu ändern.</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>„Dateigröße verringern“ (%1) verkleinert übergroße Bilder und zeigt das echte Ergebnis, bevor Sie es übernehmen.</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>„Vergleichen mit …“ (%1) listet jedes geänderte Wort zwischen zwei PDFs auf und hebt es auf beiden Seiten hervor.</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>Über das Kontextmenü der Dateiverwaltung oder mit dem Befehlszeilenwerkzeug tolva-cli kann Tolva PDFs zusammenführen, Seiten extrahieren, komprimieren, durchsuchbar machen und schwärzen.</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>Lesen · Markieren · Bearbeiten · Ausfüllen &amp; Unterschreiben · Seiten · Schwärzen</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>Dieses Dokument fragen</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>Suchen · weiter · zurück</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>Auswahl hervorheben</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>Vergrößern · verkleinern · einpassen · Originalgröße</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>Vorherige · nächste Seite</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>Dateigröße verringern</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>Mit einem anderen PDF vergleichen</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>Textänderung anwenden · abbrechen</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>Ausgewählte Markierung löschen</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>Willkommensfenster</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva-Hilfe</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>Das Sprachmodell ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>Fragen verwendet nur einen Sprachmodell-Server auf diesem Computer.</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>Der Sprachmodell-Server hat die Antwort beendet, bevor sie vollständig war.</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>Der Sprachmodell-Server meldete einen Fehler: %1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>Der Sprachmodell-Server verlangt einen API-Schlüssel. Tolva speichert keine Schlüssel: Starten Sie den Server auf diesem Computer ohne einen.</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>Der Sprachmodell-Server antwortete mit dem HTTP-Status %1.</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>Unter %1 antwortet kein Sprachmodell-Server mehr.</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>Der Sprachmodell-Server hat die Verbindung geschlossen, bevor die Antwort vollständig war.</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>Der Sprachmodell-Server antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>Der Sprachmodell-Server unter %1 war nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>Text auswählen, um ihn zu markieren</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>Ziehen zum Zeichnen</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>Klicken, um eine Notiz zu platzieren</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>Klicken, um ein Textfeld zu platzieren</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>Ziehen, um eine Form zu zeichnen</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>S. %1</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>er antwortet nicht wie Ollama.</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>er verlangt einen API-Schlüssel. Tolva speichert keine Schlüssel: Starten Sie den Server auf diesem Computer ohne einen.</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>er antwortet weder wie Ollama noch wie ein OpenAI-kompatibler Server.</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>er hat seine Modelle nicht aufgelistet.</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>Macht gescannte Seiten durchsuchbar und auswählbar. Die Seite sieht genau gleich aus; die Erkennung läuft auf diesem Computer.</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>Nur Seiten ohne Text</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>Keine Seite musste erkannt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln Seite</numerusform>
            <numerusform>%Ln Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>%1 auf %2 erkannt.</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>„%1“ wird geöffnet …</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Leere Seite einfügen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>Miniaturgröße</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>Kein Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>Dieses PDF hat kein Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Gehe zu Seite</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>In Fenster einpassen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>%1 fehlt in der Schrift dieses Dokuments; Wörter damit werden in der ähnlichsten Schrift auf Ihrem Computer gezeichnet.</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>Absatz gelöscht. Um Text so zu entfernen, dass kein Werkzeug ihn wiederherstellen kann, verwenden Sie „Schwärzen“.</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>Einige neue Buchstaben fehlten in %1, daher zeichnet %2 sie.</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>Der Absatz ist gewachsen und überlappt möglicherweise, was darunter steht.</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>Was Sie getippt haben, liegt in der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>Suchen &amp; Markieren</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>Jedes Vorkommen eines Worts oder Musters markieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>Schwärzungen anwenden</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>Text durch Auswählen markieren oder einen Bereich durch Ziehen</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>Ziehen markiert einen Bereich · Klick auf eine Markierung entfernt sie</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>Text auswählen markiert ihn · Klick auf eine Markierung entfernt sie</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n Markierung</numerusform>
            <numerusform>%n Markierungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%1 auf %2</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>Geschwärzte Kopie speichern</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>Schwärzungsbericht</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>Frühere Fassungen dieser Datei können das Original noch enthalten. Geben Sie eine frische Kopie weiter.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>Geschwärzte Kopie speichern …</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>Entfernte Zeichen</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>Geleerte Bilder</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>Entfernte Formen</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>Entfernte Kommentare und Links</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>Als Bild erhaltener Nachbartext</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>Nachbarwörter, die nicht erhalten werden konnten</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>Noch gefunden: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>und %n weitere Stelle</numerusform>
            <numerusform>und %n weitere Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>Schwärzungen angewendet und überprüft</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>Möglicherweise ist noch Text vorhanden</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva hat jede geschwärzte Seite erneut gelesen und keinen Text unter den Markierungen gefunden.</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva hat die Seiten erneut gelesen und unter einigen Markierungen noch Text gefunden. Prüfen Sie sie, bevor Sie die Datei weitergeben.</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Geschwärzt</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>Dieses PDF ist ein Scan. Machen Sie es durchsuchbar, um seinen Text zu finden und auszuwählen.</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfen Sie die Schreibweise oder starten Sie eine neue Suche.</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Unterschriften</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Erscheinungsbild:</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>Dokumente öffnen mit:</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>Seitenanordnung:</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>Willkommensfenster beim Start von Tolva anzeigen</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>Wie das System (%1)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva verwendet %1 beim nächsten Start.</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Name des Autors:</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>Wird mit Ihren Kommentaren und Hervorhebungen in anderen PDF-Programmen angezeigt.</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>Anfangsfarbe:</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>Noch keine gespeicherten Unterschriften.</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>Unterschriften liegen in Tolvas privatem Ordner auf diesem Computer und kommen erst in Ihre Dokumente, wenn Sie eine platzieren.</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>Neue Unterschrift …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>Fragen und Zusammenfassen mit einem Sprachmodell auf diesem Computer</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>Läuft auf diesem Computer mit einem eigenen Sprachmodell-Server. Tolva lädt Ihre Dokumente nie hoch und hat kein Konto, keine Analysen und kein Tracking.</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>Unterschreiben</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>Klicken Sie in ein Feld, um es auszufüllen, oder wählen Sie etwas zum Platzieren</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>Klicken Sie dorthin, wo Sie unterschreiben möchten</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>Klicken, um auf der Seite zu tippen</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>Klicken, um das heutige Datum hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>Klicken, um das Zeichen zu platzieren</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>Keine gespeicherten Unterschriften</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>Unterschrift löschen</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>Unterschrift %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>Neue Unterschrift …</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>Neue Unterschrift</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>Schwarze Tinte</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>Blaue Tinte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Unterschrift speichern</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>Unterschreiben Sie hier mit Touchpad oder Maus</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild auswählen …</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>Ein Foto Ihrer Unterschrift auf weißem Papier eignet sich am besten.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>Die Unterschrift konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>Die Unterschrift konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>Unterschriftenfeld</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>Markierungswerkzeug</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Seiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>Hier tippen</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>Ändern Sie den echten Text jedes PDFs. Zeilen fließen neu, Schriften passen.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>Hervorheben, unterstreichen, zeichnen, kommentieren.</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>Ausfüllen &amp; Unterschreiben</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>Formulare ausfüllen und in Sekunden unterschreiben.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>Neu ordnen, drehen, einfügen, zusammenführen, extrahieren.</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>Text endgültig entfernen und dann prüfen, dass er weg ist.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>Zusammenfassungen und Antworten auf diesem Computer, mit Seitenverweisen.</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Willkommen bei Tolva</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>PDFs bearbeiten, unterschreiben und schützen. Privat.</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>PDF öffnen …</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>Neues leeres PDF</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Was Sie tun können</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
</TS>
