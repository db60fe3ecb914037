<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TDivisionContext</name>
    <message>
        <source>League Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Mannschaftsstatistik</translation>
    </message>
    <message>
        <source>Division Statistics</source>
        <translation>Ligastatistik</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Ergebnisse eingeben</translation>
    </message>
    <message>
        <source>Predict Results</source>
        <translation>Ergebnisse tippen</translation>
    </message>
    <message>
        <source>Table Maintenance</source>
        <translation>Tabellenpflege</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Spielplan</translation>
    </message>
</context>
<context>
    <name>statepages</name>
    <message>
        <source>A&amp;ward...</source>
        <translation>&amp;Wertung...</translation>
    </message>
    <message>
        <source>&amp;Void...</source>
        <translation>A&amp;nnullieren...</translation>
    </message>
    <message>
        <source>A&amp;bandon...</source>
        <translation>A&amp;bbruch...</translation>
    </message>
    <message>
        <source>&amp;Postpone...</source>
        <translation>&amp;Verschieben...</translation>
    </message>
    <message>
        <source>C&amp;lear State</source>
        <translation>Status &amp;löschen</translation>
    </message>
</context>
</TS>
