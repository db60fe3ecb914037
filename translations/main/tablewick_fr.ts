<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Football Tablewick for Linux</source>
        <translation>Football Tablewick pour Linux</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>The Tablewick developers</source>
        <translation>les développeurs de Tablewick</translation>
    </message>
    <message>
        <source>See the README file for help</source>
        <translation>L&apos;aide se trouve dans le fichier README</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Old Version files were ignored</source>
        <translation>Les fichiers d&apos;anciennes versions ont été ignorés</translation>
    </message>
    <message>
        <source>Football Tablewick</source>
        <translation>Football Tablewick</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open selected table</source>
        <translation>Ouvrir le classement choisi</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new league table</source>
        <translation>Créer un nouveau classement</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Make a league table of a season file</source>
        <translation>Faire un classement d&apos;un fichier de saison</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Display program version information</source>
        <translation>Afficher la version du programme</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Changer les options du programme</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Tablewick</source>
        <translation>Quitter Tablewick</translation>
    </message>
    <message>
        <source>You have not selected a table to open</source>
        <translation>Vous n&apos;avez choisi aucun classement à ouvrir</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Importer une saison</translation>
    </message>
</context>
<context>
    <name>TfrmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Element Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>&amp;Promoted Teams</source>
        <translation>Équipes &amp;promues</translation>
    </message>
    <message>
        <source>&amp;Teams in Playoffs</source>
        <translation>Équipes en &amp;barrages</translation>
    </message>
    <message>
        <source>&amp;Relegated Teams</source>
        <translation>Équipes &amp;reléguées</translation>
    </message>
    <message>
        <source>&amp;Your Own Team</source>
        <translation>&amp;Votre équipe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Show Possible-Points in Table</source>
        <translation>&amp;Afficher les points possibles dans le classement</translation>
    </message>
    <message>
        <source>Short &amp;Form Table Display</source>
        <translation>Classement en forme &amp;courte</translation>
    </message>
    <message>
        <source>Mark &amp;decided places</source>
        <translation>Marquer les places &amp;décidées</translation>
    </message>
    <message>
        <source>Mark the teams whose place the results have already decided</source>
        <translation>Marquer les équipes dont les résultats ont déjà décidé la place</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>The language of the windows and printouts from the next start on</source>
        <translation>La langue des fenêtres et des impressions à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Your Own Team colour cannot be the same as one of the other three</source>
        <translation>La couleur de votre équipe ne peut pas être celle d&apos;une des trois autres</translation>
    </message>
    <message>
        <source>Tablewick speaks the language chosen from its next start on.</source>
        <translation>Tablewick parlera la langue choisie à partir du prochain démarrage.</translation>
    </message>
</context>
</TS>
