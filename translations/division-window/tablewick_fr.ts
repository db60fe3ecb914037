<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TDivisionContext</name>
    <message>
        <source>League Table</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Statistiques d&apos;équipe</translation>
    </message>
    <message>
        <source>Division Statistics</source>
        <translation>Statistiques du championnat</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Saisir les résultats</translation>
    </message>
    <message>
        <source>Predict Results</source>
        <translation>Pronostiquer les résultats</translation>
    </message>
    <message>
        <source>Table Maintenance</source>
        <translation>Gestion du classement</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>statepages</name>
    <message>
        <source>A&amp;ward...</source>
        <translation>Attri&amp;buer...</translation>
    </message>
    <message>
        <source>&amp;Void...</source>
        <translation>A&amp;nnuler...</translation>
    </message>
    <message>
        <source>A&amp;bandon...</source>
        <translation>&amp;Interrompre...</translation>
    </message>
    <message>
        <source>&amp;Postpone...</source>
        <translation>Re&amp;porter...</translation>
    </message>
    <message>
        <source>C&amp;lear State</source>
        <translation>&amp;Effacer l&apos;état</translation>
    </message>
</context>
</TS>
