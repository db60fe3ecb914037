<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChangeHistoryPrintout</name>
    <message>
        <source>Change History</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>No changes recorded</source>
        <translation>No hay cambios registrados</translation>
    </message>
</context>
<context>
    <name>LeagueTablePrintout</name>
    <message>
        <source>Home</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Nota: la clasificación incluye resultados pronosticados</translation>
    </message>
</context>
<context>
    <name>TeamReportPrintout</name>
    <message>
        <source>Played:</source>
        <translation>Jugados:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganados:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Empatados:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdidos:</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Goles:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Away :</source>
        <translation>Visitante:</translation>
    </message>
    <message>
        <source>Highest Score for:</source>
        <translation>Más goles a favor en un partido:</translation>
    </message>
    <message>
        <source>Highest Score Against:</source>
        <translation>Más goles en contra en un partido:</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Forma actual</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Visitante:</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Estadísticas del equipo</translation>
    </message>
</context>
</TS>
