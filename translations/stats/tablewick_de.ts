<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TfrmGraph</name>
    <message>
        <source>Points Progress</source>
        <translation>Punkteverlauf</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Diagrammart</translation>
    </message>
    <message>
        <source>Top team comparison</source>
        <translation>Vergleich mit der Tabellenspitze</translation>
    </message>
    <message>
        <source>Bottom team comparison</source>
        <translation>Vergleich mit dem Tabellenende</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Bar graph</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Line graph</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close graph display</source>
        <translation>Diagramm schließen</translation>
    </message>
    <message>
        <source>Points Progress for %1</source>
        <translation>Punkteverlauf von %1</translation>
    </message>
    <message>
        <source>League Position</source>
        <translation>Tabellenplatz</translation>
    </message>
</context>
<context>
    <name>TfrmGrid</name>
    <message>
        <source>Matches Played</source>
        <translation>Gespielte Begegnungen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print current display</source>
        <translation>Aktuelle Ansicht drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close this form</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Second set of matches</source>
        <translation>Zweiter Durchgang der Begegnungen</translation>
    </message>
</context>
</TS>
