<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChangeHistoryPrintout</name>
    <message>
        <source>Change History</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>No changes recorded</source>
        <translation>Aucune modification enregistrée</translation>
    </message>
</context>
<context>
    <name>LeagueTablePrintout</name>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Remarque : le classement inclut des résultats pronostiqués</translation>
    </message>
</context>
<context>
    <name>TeamReportPrintout</name>
    <message>
        <source>Played:</source>
        <translation>Joués :</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gagnés :</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Nuls :</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdus :</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Buts :</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Domicile :</translation>
    </message>
    <message>
        <source>Away :</source>
        <translation>Extérieur :</translation>
    </message>
    <message>
        <source>Highest Score for:</source>
        <translation>Plus de buts marqués en un match :</translation>
    </message>
    <message>
        <source>Highest Score Against:</source>
        <translation>Plus de buts encaissés en un match :</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Forme actuelle</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Domicile :</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Extérieur :</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Statistiques de l&apos;équipe</translation>
    </message>
</context>
</TS>
