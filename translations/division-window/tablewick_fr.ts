<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAdjustmentsTab</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Enter the points to take off (below 0) or to award (above 0)</source>
        <translation>Saisissez les points à retirer (sous 0) ou à accorder (au-dessus de 0)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>T&amp;eam:</source>
        <translation>Équip&amp;e :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Rea&amp;son:</source>
        <translation>Moti&amp;f :</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Points :</translation>
    </message>
    <message>
        <source>Pic&amp;k Date...</source>
        <translation>Choisir la &amp;date...</translation>
    </message>
    <message>
        <source>Choose the day the adjustment takes effect</source>
        <translation>Choisir le jour où l&apos;ajustement prend effet</translation>
    </message>
    <message>
        <source>&amp;No Date</source>
        <translation>Sa&amp;ns date</translation>
    </message>
    <message>
        <source>The adjustment counts whatever the cut-off date</source>
        <translation>L&apos;ajustement compte quelle que soit la date limite</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Add an adjustment as described</source>
        <translation>Ajouter un ajustement tel qu&apos;il est décrit</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Chan&amp;ger</translation>
    </message>
    <message>
        <source>Change selected adjustment as described</source>
        <translation>Changer l&apos;ajustement choisi tel qu&apos;il est décrit</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove selected adjustment</source>
        <translation>Supprimer l&apos;ajustement choisi</translation>
    </message>
    <message>
        <source>Remove adjustment for %1: %2</source>
        <translation>Supprimer l&apos;ajustement de %1 : %2</translation>
    </message>
</context>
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
    <name>TDivisionStatsPage</name>
    <message>
        <source>Highest Home Scores:</source>
        <translation>Plus gros scores à domicile :</translation>
    </message>
    <message>
        <source>Highest Away Scores:</source>
        <translation>Plus gros scores à l&apos;extérieur :</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Domicile :</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Extérieur :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Ave/Game:</source>
        <translation>Moy./match :</translation>
    </message>
    <message>
        <source>Most in a match:</source>
        <translation>Maximum en un match :</translation>
    </message>
    <message>
        <source>Clean Sheets:</source>
        <translation>Blanchissages :</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Matchs :</translation>
    </message>
    <message>
        <source>Home Wins:</source>
        <translation>Victoires à dom. :</translation>
    </message>
    <message>
        <source>Away Wins:</source>
        <translation>Victoires à l&apos;ext. :</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Nuls :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Avec buts :</translation>
    </message>
    <message>
        <source>No Score:</source>
        <translation>Sans but :</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>THistoryTab</name>
    <message>
        <source>The changes since the division was opened can be undone and redone up to the one chosen; earlier changes (in grey) are shown only. Undone changes stay listed.</source>
        <translation>Les changements depuis l&apos;ouverture du championnat peuvent être annulés et rétablis jusqu&apos;à celui choisi ; les changements antérieurs (en gris) sont seulement affichés. Les changements annulés restent listés.</translation>
    </message>
    <message>
        <source>&amp;Undo to Here</source>
        <translation>A&amp;nnuler jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Undo the chosen change and every later one</source>
        <translation>Annuler le changement choisi et tous les suivants</translation>
    </message>
    <message>
        <source>Re&amp;do to Here</source>
        <translation>Réta&amp;blir jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Redo the undone changes up to the chosen one</source>
        <translation>Rétablir les changements annulés jusqu&apos;à celui choisi</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the change history</source>
        <translation>Imprimer l&apos;historique des changements</translation>
    </message>
</context>
<context>
    <name>TMaintenancePage</name>
    <message>
        <source>*** None ***</source>
        <translation>*** Aucune ***</translation>
    </message>
    <message>
        <source>  N/A</source>
        <translation>  N/D</translation>
    </message>
    <message>
        <source>Sort &amp;Order</source>
        <translation>&amp;Tri</translation>
    </message>
    <message>
        <source>&amp;Adjustments</source>
        <translation>&amp;Ajustements</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>Table Name:</source>
        <translation>Nom du classement :</translation>
    </message>
    <message>
        <source>Select own team:</source>
        <translation>Choisir votre équipe :</translation>
    </message>
    <message>
        <source>Automatic Promotion:</source>
        <translation>Montée directe :</translation>
    </message>
    <message>
        <source>In Playoffs:</source>
        <translation>Places de barrages :</translation>
    </message>
    <message>
        <source>Relegated:</source>
        <translation>Relégués :</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Classement</translation>
    </message>
    <message>
        <source>Change &amp;Date</source>
        <translation>Changer la &amp;date</translation>
    </message>
    <message>
        <source>Change date of selected result</source>
        <translation>Changer la date du résultat choisi</translation>
    </message>
    <message>
        <source>Change &amp;Score</source>
        <translation>Changer le &amp;score</translation>
    </message>
    <message>
        <source>Change score of selected result</source>
        <translation>Changer le score du résultat choisi</translation>
    </message>
    <message>
        <source>&amp;Cancel Result</source>
        <translation>Annu&amp;ler le résultat</translation>
    </message>
    <message>
        <source>Cancel selected result</source>
        <translation>Annuler le résultat choisi</translation>
    </message>
    <message>
        <source>Award the selected match to one side</source>
        <translation>Attribuer le match choisi à l&apos;une des équipes</translation>
    </message>
    <message>
        <source>Declare the selected match void: it counts nowhere</source>
        <translation>Déclarer nul le match choisi : il ne compte nulle part</translation>
    </message>
    <message>
        <source>Abandon the selected match: it is to be replayed</source>
        <translation>Arrêter le match choisi : il sera rejoué</translation>
    </message>
    <message>
        <source>Postpone the selected match, keeping its date</source>
        <translation>Reporter le match choisi en gardant sa date</translation>
    </message>
    <message>
        <source>Take the selected match&apos;s state away</source>
        <translation>Retirer l&apos;état du match choisi</translation>
    </message>
    <message>
        <source>List all &amp;fixtures</source>
        <translation>Lister tous les &amp;matchs</translation>
    </message>
    <message>
        <source>List every match, not only the results and the matches with a state</source>
        <translation>Lister chaque match, pas seulement les résultats et les matchs ayant un état</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Modi&amp;fier</translation>
    </message>
    <message>
        <source>Follow this procedure to change a team name:</source>
        <translation>Pour changer le nom d&apos;une équipe :</translation>
    </message>
    <message>
        <source>1. Select the team you want to change</source>
        <translation>1. Choisissez l&apos;équipe à changer</translation>
    </message>
    <message>
        <source>2. Click the Edit button</source>
        <translation>2. Cliquez sur le bouton Modifier</translation>
    </message>
    <message>
        <source>3. Make the changes and click the Update button.</source>
        <translation>3. Faites les changements et cliquez sur Mettre à jour.</translation>
    </message>
    <message>
        <source>&amp;Withdraw...</source>
        <translation>R&amp;etrait...</translation>
    </message>
    <message>
        <source>The selected team withdraws from the league</source>
        <translation>L&apos;équipe choisie se retire du championnat</translation>
    </message>
    <message>
        <source>U&amp;ndo Withdrawal</source>
        <translation>Annu&amp;ler le retrait</translation>
    </message>
    <message>
        <source>Take the selected team&apos;s withdrawal back</source>
        <translation>Annuler le retrait de l&apos;équipe choisie</translation>
    </message>
    <message>
        <source>Tea&amp;ms</source>
        <translation>Éq&amp;uipes</translation>
    </message>
    <message>
        <source>Cancel result for %1</source>
        <translation>Annuler le résultat de %1 ?</translation>
    </message>
    <message>
        <source>The date of the withdrawal is not a date.</source>
        <translation>La date du retrait n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>Undo the withdrawal of %1?</source>
        <translation>Annuler le retrait de %1 ?</translation>
    </message>
</context>
<context>
    <name>TSortOrderTab</name>
    <message>
        <source>Available Rules:</source>
        <translation>Règles disponibles :</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Make the selected rule active, applied after the others</source>
        <translation>Activer la règle choisie, appliquée après les autres</translation>
    </message>
    <message>
        <source>Make available</source>
        <translation>Rendre disponible</translation>
    </message>
    <message>
        <source>Take the selected rule out of the active rules</source>
        <translation>Retirer la règle choisie des règles actives</translation>
    </message>
    <message>
        <source>Active Rules:</source>
        <translation>Règles actives :</translation>
    </message>
    <message>
        <source>Undo any changes</source>
        <translation>Annuler les changements</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move the selected active rule up: it applies sooner</source>
        <translation>Monter la règle active choisie : elle s&apos;applique plus tôt</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move the selected active rule down: it applies later</source>
        <translation>Descendre la règle active choisie : elle s&apos;applique plus tard</translation>
    </message>
    <message>
        <source>The active sort rules determine the order of teams within the league table</source>
        <translation>Les règles de tri actives décident de l&apos;ordre des équipes dans le classement</translation>
    </message>
    <message>
        <source>The position of an active rule, from top to bottom, determines the order that the rules are applied</source>
        <translation>La position d&apos;une règle active, de haut en bas, décide de l&apos;ordre dans lequel les règles s&apos;appliquent</translation>
    </message>
    <message>
        <source>There must be at least one active sort rule.</source>
        <translation>Il faut au moins une règle de tri active.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Decided Order...</source>
        <translation>Ordre &amp;décidé...</translation>
    </message>
    <message>
        <source>The order of teams level on every rule above &quot;Decided order&quot;</source>
        <translation>L&apos;ordre des équipes à égalité sur chaque règle au-dessus de « Ordre décidé »</translation>
    </message>
    <message>
        <source>Awarded matches &amp;count in the head-to-head rules</source>
        <translation>Les matchs attribués c&amp;omptent dans les confrontations directes</translation>
    </message>
    <message>
        <source>Whether a match awarded to one side counts in the tables of the teams&apos; meetings</source>
        <translation>Si un match attribué à une équipe compte dans les classements des confrontations directes</translation>
    </message>
    <message>
        <source>%1.
&quot;Decided order&quot;: %2</source>
        <translation>%1.
« Ordre décidé » : %2</translation>
    </message>
</context>
<context>
    <name>TTeamStatsPage</name>
    <message>
        <source>Select Team:</source>
        <translation>Choisir l&apos;équipe :</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Domicile :</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Extérieur :</translation>
    </message>
    <message>
        <source>Highest Score (For)</source>
        <translation>Plus de buts (pour)</translation>
    </message>
    <message>
        <source>Highest Score (Against)</source>
        <translation>Plus de buts (contre)</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Forme actuelle</translation>
    </message>
    <message>
        <source>Points Progress</source>
        <translation>Évolution des points</translation>
    </message>
    <message>
        <source>Double Click for expanded view</source>
        <translation>Double-clic pour agrandir</translation>
    </message>
    <message>
        <source>Played:</source>
        <translation>Joués :</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Buts :</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gagnés :</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Nuls :</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdus :</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Matchs joués</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Current Form, %1</source>
        <translation>Forme actuelle, %1</translation>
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
