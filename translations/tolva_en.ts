<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</context>
</TS>
