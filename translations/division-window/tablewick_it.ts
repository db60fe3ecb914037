<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TDivisionContext</name>
    <message>
        <source>League Table</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Statistiche squadra</translation>
    </message>
    <message>
        <source>Division Statistics</source>
        <translation>Statistiche campionato</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Inserisci risultati</translation>
    </message>
    <message>
        <source>Predict Results</source>
        <translation>Pronostica risultati</translation>
    </message>
    <message>
        <source>Table Maintenance</source>
        <translation>Gestione classifica</translation>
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
        <translation>Asse&amp;gna...</translation>
    </message>
    <message>
        <source>&amp;Void...</source>
        <translation>A&amp;nnulla...</translation>
    </message>
    <message>
        <source>A&amp;bandon...</source>
        <translation>Sos&amp;pendi...</translation>
    </message>
    <message>
        <source>&amp;Postpone...</source>
        <translation>Rin&amp;via...</translation>
    </message>
    <message>
        <source>C&amp;lear State</source>
        <translation>R&amp;imuovi stato</translation>
    </message>
</context>
</TS>
