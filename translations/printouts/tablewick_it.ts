<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChangeHistoryPrintout</name>
    <message>
        <source>Change History</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message>
        <source>No changes recorded</source>
        <translation>Nessuna modifica registrata</translation>
    </message>
</context>
<context>
    <name>LeagueTablePrintout</name>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Trasferta</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Nota: la classifica include risultati pronosticati</translation>
    </message>
</context>
<context>
    <name>TeamReportPrintout</name>
    <message>
        <source>Played:</source>
        <translation>Giocate:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Pareggiate:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perse:</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Gol:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>Away :</source>
        <translation>Trasferta:</translation>
    </message>
    <message>
        <source>Highest Score for:</source>
        <translation>Più gol fatti in una partita:</translation>
    </message>
    <message>
        <source>Highest Score Against:</source>
        <translation>Più gol subiti in una partita:</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Forma attuale</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Trasferta:</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Statistiche della squadra</translation>
    </message>
</context>
</TS>
