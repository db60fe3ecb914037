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
    <name>TfrmNew</name>
    <message>
        <source>Create new League Division Table</source>
        <translation>Créer un nouveau classement</translation>
    </message>
    <message>
        <source>Procedure:</source>
        <translation>Marche à suivre :</translation>
    </message>
    <message>
        <source>To start the league table creation process, click the Next button.</source>
        <translation>Pour commencer la création du classement, cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>To cancel the entire process, click the Cancel button.</source>
        <translation>Pour annuler toute l&apos;opération, cliquez sur Annuler.</translation>
    </message>
    <message>
        <source>Step 1:</source>
        <translation>Étape 1 :</translation>
    </message>
    <message>
        <source>Enter the table name.</source>
        <translation>Saisissez le nom du classement.</translation>
    </message>
    <message>
        <source>Enter the number of teams (8 to 24).</source>
        <translation>Saisissez le nombre d&apos;équipes (de 8 à 24).</translation>
    </message>
    <message>
        <source>Indicate how many points are awarded for a win.</source>
        <translation>Indiquez combien de points rapporte une victoire.</translation>
    </message>
    <message>
        <source>Specify how many times teams play each other</source>
        <translation>Précisez combien de fois les équipes se rencontrent</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>No. of Teams:</source>
        <translation>Nombre d&apos;équipes :</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Points pour une victoire :</translation>
    </message>
    <message>
        <source>Teams play each other:</source>
        <translation>Les équipes se rencontrent :</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Step 2: Enter the team Names</source>
        <translation>Étape 2 : saisissez les noms des équipes</translation>
    </message>
    <message>
        <source>To add a team, type the name in the top box and click the Add button.</source>
        <translation>Pour ajouter une équipe, tapez son nom dans la case du haut et cliquez sur Ajouter.</translation>
    </message>
    <message>
        <source>To change a name, select it in the list box and click the Edit button</source>
        <translation>Pour modifier un nom, sélectionnez-le dans la liste et cliquez sur Modifier</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Step 3:</source>
        <translation>Étape 3 :</translation>
    </message>
    <message>
        <source>Pick your team</source>
        <translation>Choisissez votre équipe</translation>
    </message>
    <message>
        <source>Indicate how many teams go up or down.</source>
        <translation>Indiquez combien d&apos;équipes montent ou descendent.</translation>
    </message>
    <message>
        <source>Promotion/Relegation</source>
        <translation>Montées/Descentes</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Montées :</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Descentes :</translation>
    </message>
    <message>
        <source>Season calendar</source>
        <translation>Calendrier de la saison</translation>
    </message>
    <message>
        <source>Make the ca&amp;lendar</source>
        <translation>Créer le ca&amp;lendrier</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Réglages...</translation>
    </message>
    <message>
        <source>The first matchday, the dates left out, the second half and the teams sharing a ground</source>
        <translation>La première journée, les dates exclues, la phase retour et les équipes partageant un stade</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel Creation Process</source>
        <translation>Annuler la création</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Go back to the previous step</source>
        <translation>Revenir à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation>Passer à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Save your table details.</source>
        <translation>Enregistrer les données du classement.</translation>
    </message>
    <message>
        <source>The division was saved as &quot;%1&quot;.

The table list shows only the divisions in &quot;%2&quot;, so it will not list this one.</source>
        <translation>Le championnat a été enregistré sous « %1 ».

La liste des classements ne montre que les championnats de « %2 » ; elle ne montrera donc pas celui-ci.</translation>
    </message>
    <message>
        <source>You must enter a name for this table</source>
        <translation>Vous devez saisir un nom pour ce classement</translation>
    </message>
    <message>
        <source>You have not yet added all the team names</source>
        <translation>Vous n&apos;avez pas encore ajouté tous les noms d&apos;équipes</translation>
    </message>
    <message>
        <source>Duplicate team names entered, please correct</source>
        <translation>Noms d&apos;équipes en double, veuillez corriger</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Aucune **</translation>
    </message>
    <message>
        <source>All teams entered</source>
        <translation>Toutes les équipes sont saisies</translation>
    </message>
    <message>
        <source>One more team required</source>
        <translation>Encore une équipe à saisir</translation>
    </message>
    <message>
        <source>%1 more teams required</source>
        <translation>Encore %1 équipes à saisir</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Championnat|*.div</translation>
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
