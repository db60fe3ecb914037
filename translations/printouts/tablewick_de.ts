<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChangeHistoryPrintout</name>
    <message>
        <source>Change History</source>
        <translation>Änderungsverlauf</translation>
    </message>
    <message>
        <source>No changes recorded</source>
        <translation>Keine Änderungen verzeichnet</translation>
    </message>
</context>
<context>
    <name>LeagueTablePrintout</name>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Hinweis: Die Tabelle enthält getippte Ergebnisse</translation>
    </message>
</context>
<context>
    <name>TeamReportPrintout</name>
    <message>
        <source>Played:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Siege:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Unentschieden:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Niederlagen:</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Tore:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Heim:</translation>
    </message>
    <message>
        <source>Away :</source>
        <translation>Auswärts:</translation>
    </message>
    <message>
        <source>Highest Score for:</source>
        <translation>Meiste Tore in einem Spiel:</translation>
    </message>
    <message>
        <source>Highest Score Against:</source>
        <translation>Meiste Gegentore in einem Spiel:</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Aktuelle Form</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Heim:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Auswärts:</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Mannschaftsstatistik</translation>
    </message>
</context>
</TS>
