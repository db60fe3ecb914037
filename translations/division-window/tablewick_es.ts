<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TDivisionContext</name>
    <message>
        <source>League Table</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Estadísticas del equipo</translation>
    </message>
    <message>
        <source>Division Statistics</source>
        <translation>Estadísticas de la liga</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Introducir resultados</translation>
    </message>
    <message>
        <source>Predict Results</source>
        <translation>Pronosticar resultados</translation>
    </message>
    <message>
        <source>Table Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>statepages</name>
    <message>
        <source>A&amp;ward...</source>
        <translation>Ad&amp;judicar...</translation>
    </message>
    <message>
        <source>&amp;Void...</source>
        <translation>A&amp;nular...</translation>
    </message>
    <message>
        <source>A&amp;bandon...</source>
        <translation>S&amp;uspender...</translation>
    </message>
    <message>
        <source>&amp;Postpone...</source>
        <translation>A&amp;plazar...</translation>
    </message>
    <message>
        <source>C&amp;lear State</source>
        <translation>&amp;Quitar estado</translation>
    </message>
</context>
</TS>
