<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TfrmGraph</name>
    <message>
        <source>Points Progress</source>
        <translation>Évolution des points</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Type de graphique</translation>
    </message>
    <message>
        <source>Top team comparison</source>
        <translation>Comparaison avec le haut du classement</translation>
    </message>
    <message>
        <source>Bottom team comparison</source>
        <translation>Comparaison avec le bas du classement</translation>
    </message>
    <message>
        <source>Graph Style</source>
        <translation>Style du graphique</translation>
    </message>
    <message>
        <source>Bar graph</source>
        <translation>Graphique en barres</translation>
    </message>
    <message>
        <source>Line graph</source>
        <translation>Graphique en courbes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close graph display</source>
        <translation>Fermer le graphique</translation>
    </message>
    <message>
        <source>Points Progress for %1</source>
        <translation>Évolution des points de %1</translation>
    </message>
    <message>
        <source>League Position</source>
        <translation>Place au classement</translation>
    </message>
</context>
<context>
    <name>TfrmGrid</name>
    <message>
        <source>Matches Played</source>
        <translation>Matchs joués</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print current display</source>
        <translation>Imprimer l&apos;affichage actuel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this form</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Second set of matches</source>
        <translation>Deuxième série de matchs</translation>
    </message>
</context>
</TS>
