<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CompareView</name>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n mark isn’t applied yet.</numerusform>
            <numerusform>%n marks aren’t applied yet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>“%1” goes past the last page: the document has %n page.</numerusform>
            <numerusform>“%1” goes past the last page: the document has %n pages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>Extract %n Page…</numerusform>
            <numerusform>Extract %n Pages…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>Delete %n Page</numerusform>
            <numerusform>Delete %n Pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1: %2 of %n page</numerusform>
            <numerusform>%1: %2 of %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>Apply %n redaction?</numerusform>
            <numerusform>Apply %n redactions?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>Marked %n</numerusform>
            <numerusform>Marked %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln line</numerusform>
            <numerusform>%Ln lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln page</numerusform>
            <numerusform>%Ln pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n mark</numerusform>
            <numerusform>%n marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>and %n more place</numerusform>
            <numerusform>and %n more places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
