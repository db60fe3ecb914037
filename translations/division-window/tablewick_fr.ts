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
        <translation>&amp;Motif :</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TEnterResultsPage</name>
    <message>
        <source>To enter a set of results follow this procedure:</source>
        <translation>Pour saisir une série de résultats, procédez ainsi :</translation>
    </message>
    <message>
        <source>1. Select the date of the matches by clicking the Calendar.</source>
        <translation>1. Choisissez la date des matchs en cliquant sur le calendrier.</translation>
    </message>
    <message>
        <source>2. Select the home team in the first dropdown box.</source>
        <translation>2. Choisissez l&apos;équipe à domicile dans la première liste.</translation>
    </message>
    <message>
        <source>3. Select the away team and enter the score</source>
        <translation>3. Choisissez l&apos;équipe visiteuse et saisissez le score</translation>
    </message>
    <message>
        <source>4. Click Update or press Enter.</source>
        <translation>4. Cliquez sur Enregistrer ou appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>5. Repeat steps 2 to 4 for all matches played on the same day.</source>
        <translation>5. Répétez les étapes 2 à 4 pour tous les matchs du même jour.</translation>
    </message>
    <message>
        <source>Date matches were played:</source>
        <translation>Date des matchs :</translation>
    </message>
    <message>
        <source>Set date of results to be entered</source>
        <translation>Choisir la date des résultats à saisir</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Match :</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>contre</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Import results...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Add the results of a season file</source>
        <translation>Ajouter les résultats d&apos;un fichier de saison</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>Record All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Record the scores typed for the matchday</source>
        <translation>Enregistrer les scores saisis pour la journée</translation>
    </message>
    <message>
        <source>Next Matchday</source>
        <translation>Journée suivante</translation>
    </message>
    <message>
        <source>Go to the first date of the calendar with matches still to play</source>
        <translation>Aller à la première date du calendrier avec des matchs à jouer</translation>
    </message>
    <message>
        <source>All matches have been played !</source>
        <translation>Tous les matchs ont été joués !</translation>
    </message>
    <message>
        <source>Give both scores of a match, or neither when it was not played</source>
        <translation>Indiquez les buts des deux équipes, ou aucun si le match n&apos;a pas été joué</translation>
    </message>
    <message>
        <source>1 result recorded</source>
        <translation>1 résultat enregistré</translation>
    </message>
    <message>
        <source>%1 results recorded</source>
        <translation>%1 résultats enregistrés</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Saisie d&apos;un résultat en cours. Terminez-la ou annulez-la</translation>
    </message>
    <message>
        <source>You have not selected both teams</source>
        <translation>Vous n&apos;avez pas choisi les deux équipes</translation>
    </message>
    <message>
        <source>Input is invalid, please correct</source>
        <translation>La saisie n&apos;est pas valide, veuillez la corriger</translation>
    </message>
    <message>
        <source>%1 Result recorded</source>
        <translation>%1 : résultat enregistré</translation>
    </message>
    <message>
        <source>Result input canceled</source>
        <translation>Saisie du résultat annulée</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>Results imported: %1 new, %2 replaced</source>
        <translation>Résultats importés : %1 nouveaux, %2 remplacés</translation>
    </message>
</context>
<context>
    <name>TFixturesPage</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Regenerate...</source>
        <translation>Régénérer...</translation>
    </message>
    <message>
        <source>Re-date...</source>
        <translation>Redater...</translation>
    </message>
    <message>
        <source>Give a stretch of rounds new dates</source>
        <translation>Donner de nouvelles dates à une série de journées</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Déplacer...</translation>
    </message>
    <message>
        <source>Move the chosen match to another date</source>
        <translation>Déplacer le match choisi à une autre date</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>Make...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Draw the calendar again, keeping played rounds</source>
        <translation>Tirer de nouveau le calendrier, en gardant les journées jouées</translation>
    </message>
    <message>
        <source>Make the season calendar</source>
        <translation>Créer le calendrier de la saison</translation>
    </message>
    <message>
        <source>This division has no calendar yet</source>
        <translation>Ce championnat n&apos;a pas encore de calendrier</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Journée %1</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Sans journée</translation>
    </message>
    <message>
        <source>W-L</source>
        <translation>V-D</translation>
    </message>
    <message>
        <source>L-W</source>
        <translation>D-V</translation>
    </message>
    <message>
        <source>%1 rounds, %2 to %3</source>
        <translation>%1 journées, du %2 au %3</translation>
    </message>
    <message>
        <source>The date of the round is not a date.</source>
        <translation>La date de la journée n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>Give the new date, and the kick-off time as HH:MM or nothing</source>
        <translation>Indiquez la nouvelle date, et l&apos;heure du coup d&apos;envoi au format HH:MM ou rien</translation>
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
    <name>TLeagueTablePage</name>
    <message>
        <source>Home won</source>
        <translation>Domicile : gagnés</translation>
    </message>
    <message>
        <source>Home drawn</source>
        <translation>Domicile : nuls</translation>
    </message>
    <message>
        <source>Home lost</source>
        <translation>Domicile : perdus</translation>
    </message>
    <message>
        <source>Home for</source>
        <translation>Domicile : buts pour</translation>
    </message>
    <message>
        <source>Home against</source>
        <translation>Domicile : buts contre</translation>
    </message>
    <message>
        <source>Away won</source>
        <translation>Extérieur : gagnés</translation>
    </message>
    <message>
        <source>Away drawn</source>
        <translation>Extérieur : nuls</translation>
    </message>
    <message>
        <source>Away lost</source>
        <translation>Extérieur : perdus</translation>
    </message>
    <message>
        <source>Away for</source>
        <translation>Extérieur : buts pour</translation>
    </message>
    <message>
        <source>Away against</source>
        <translation>Extérieur : buts contre</translation>
    </message>
    <message>
        <source>Double click to display team statistics</source>
        <translation>Double-clic pour afficher les statistiques de l&apos;équipe</translation>
    </message>
    <message>
        <source>Table Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Played Games</source>
        <translation>Matchs joués</translation>
    </message>
    <message>
        <source>Played+Predicted</source>
        <translation>Joués+Pronostics</translation>
    </message>
    <message>
        <source>Game Selection</source>
        <translation>Matchs</translation>
    </message>
    <message>
        <source>Home and Away</source>
        <translation>Domicile et extérieur</translation>
    </message>
    <message>
        <source>Home Only</source>
        <translation>À domicile</translation>
    </message>
    <message>
        <source>Away Only</source>
        <translation>À l&apos;extérieur</translation>
    </message>
    <message>
        <source>Include up to:</source>
        <translation>Inclure jusqu&apos;au :</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Choisir la date de fin des matchs pris en compte</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export table data to an ASCII file</source>
        <translation>Exporter les données du classement dans un fichier texte</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matchs</translation>
    </message>
    <message>
        <source>Display matches played grid</source>
        <translation>Afficher la grille des matchs joués</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print league table</source>
        <translation>Imprimer le classement</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Revenir à la fenêtre principale</translation>
    </message>
    <message>
        <source>Decided by the results whatever the remaining games bring: C champions, P promoted, Q at least a play-off place, R relegated</source>
        <translation>Décidé par les résultats, quels que soient les matchs restants : C champion, P promu, Q au moins une place de barrages, R relégué</translation>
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
        <translation>&amp;Fermer</translation>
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
        <translation>Mo&amp;difier</translation>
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
    <name>TMatchdayList</name>
    <message>
        <source>, home goals</source>
        <translation>, buts à domicile</translation>
    </message>
    <message>
        <source>, away goals</source>
        <translation>, buts à l&apos;extérieur</translation>
    </message>
</context>
<context>
    <name>TPredictResultsPage</name>
    <message>
        <source>TIP: To quickly set the date of all the matches played on the same day:</source>
        <translation>ASTUCE : pour fixer rapidement la date de tous les matchs du même jour :</translation>
    </message>
    <message>
        <source>1. Select the first match and set it&apos;s date by clicking Set Date</source>
        <translation>1. Choisissez le premier match et fixez sa date avec Fixer la date</translation>
    </message>
    <message>
        <source>2. Double Click all the other matches for the same date.</source>
        <translation>2. Double-cliquez sur les autres matchs de la même date.</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Fixer la date</translation>
    </message>
    <message>
        <source>Set Score</source>
        <translation>Fixer le score</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Équipe à domicile</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Équipe visiteuse</translation>
    </message>
    <message>
        <source>Match Date</source>
        <translation>Date du match</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Dates du calendrier</translation>
    </message>
    <message>
        <source>Give every game still to play its date in the calendar</source>
        <translation>Donner à chaque match restant à jouer sa date du calendrier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Revenir à la fenêtre principale</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Current Form, %1</source>
        <translation>Forme actuelle, %1</translation>
    </message>
</context>
<context>
    <name>TfrmProcess</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Tablewick - %1</source>
        <translation>Tablewick - %1</translation>
    </message>
    <message>
        <source>Table is in old format. It will be updated when saved</source>
        <translation>Le classement est dans un ancien format. Il sera mis à jour à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Saisie d&apos;un résultat en cours. Terminez-la ou annulez-la</translation>
    </message>
    <message>
        <source>Table data updated ! Do you want to save the changes?</source>
        <translation>Les données du classement ont changé ! Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Championnat|*.div</translation>
    </message>
</context>
<context>
    <name>pageparts</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 – %2</translation>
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
    <message>
        <source>Void Match</source>
        <translation>Annuler le match</translation>
    </message>
    <message>
        <source>Abandon Match</source>
        <translation>Interrompre le match</translation>
    </message>
    <message>
        <source>Postpone Match</source>
        <translation>Reporter le match</translation>
    </message>
</context>
</TS>
