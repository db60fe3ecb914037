<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Platform</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1)</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul konnte nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>The document could not be printed</source>
        <translation>Das Dokument konnte nicht gedruckt werden</translation>
    </message>
</context>
</TS>
