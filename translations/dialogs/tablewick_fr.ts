<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TCheckedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Pick the date</source>
        <translation>Choisir la date</translation>
    </message>
</context>
<context>
    <name>TfrmAward</name>
    <message>
        <source>Award Match</source>
        <translation>Attribuer le match</translation>
    </message>
    <message>
        <source>Awarded to</source>
        <translation>Attribué à</translation>
    </message>
    <message>
        <source>With the &amp;score</source>
        <translation>Avec le &amp;score</translation>
    </message>
    <message>
        <source>Home goals</source>
        <translation>Buts à domicile</translation>
    </message>
    <message>
        <source>Away goals</source>
        <translation>Buts à l&apos;extérieur</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motif :</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>TfrmCal</name>
    <message>
        <source>Not a date: type %1 or YYYY-MM-DD</source>
        <translation>Pas une date : tapez %1 ou AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Mois précédent (Page préc.)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Mois suivant (Page suiv.)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
</context>
<context>
    <name>TfrmCalendarOptions</name>
    <message>
        <source>Season Calendar</source>
        <translation>Calendrier de la saison</translation>
    </message>
    <message>
        <source>Matchdays</source>
        <translation>Journées</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>&amp;First matchday:</source>
        <translation>&amp;Première journée :</translation>
    </message>
    <message>
        <source>&amp;Between matchdays:</source>
        <translation>E&amp;ntre les journées :</translation>
    </message>
    <message>
        <source>&amp;Leave Out</source>
        <translation>E&amp;xclure</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>&amp;Dates left out:</source>
        <translation>&amp;Dates exclues :</translation>
    </message>
    <message>
        <source>&amp;Remove Date</source>
        <translation>&amp;Retirer la date</translation>
    </message>
    <message>
        <source>Second half</source>
        <translation>Phase retour</translation>
    </message>
    <message>
        <source>&amp;Mirrors the first</source>
        <translation>Re&amp;flète l&apos;aller</translation>
    </message>
    <message>
        <source>Meetings &amp;at least</source>
        <translation>Matchs espacés d&apos;au &amp;moins</translation>
    </message>
    <message>
        <source> rounds apart</source>
        <translation> journées</translation>
    </message>
    <message>
        <source>Teams sharing a ground</source>
        <translation>Équipes partageant un stade</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>Par&amp;tager</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Remove &amp;Pair</source>
        <translation>Retirer la p&amp;aire</translation>
    </message>
    <message>
        <source> to </source>
        <translation> au </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Give the date to leave out, or the first and the last date of a break</source>
        <translation>Indiquez la date à exclure, ou la première et la dernière d&apos;une trêve</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Une équipe ne peut partager son stade qu&apos;avec une seule autre.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>La première journée n&apos;est pas une date.</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Changer le score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Ordre décidé</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Les équipes à égalité sur chaque règle au-dessus de « Ordre décidé » sont classées dans cet ordre, la première en tête. Saisissez-le d&apos;après le tirage au sort, un barrage ou le classement du fair-play.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Export Table Data</source>
        <translation>Exporter les données du classement</translation>
    </message>
    <message>
        <source>Export What</source>
        <translation>Que exporter</translation>
    </message>
    <message>
        <source>Leage Table Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Matchs</translation>
    </message>
    <message>
        <source>All of the Above</source>
        <translation>Tout ce qui précède</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Export Results/Fixtures Date Range:</source>
        <translation>Période des résultats/matchs :</translation>
    </message>
    <message>
        <source>Set start date of included matches</source>
        <translation>Date de début des matchs inclus</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Date de fin des matchs inclus</translation>
    </message>
    <message>
        <source>This option allows you to export table data to an ASCII file for processing by other programs (such as a spreadsheet). The data is exported as a comma delimited file.</source>
        <translation>Cette option exporte les données du classement dans un fichier ASCII, à traiter par d&apos;autres programmes (comme un tableur). Les données sont exportées dans un fichier délimité par des virgules.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>CSV (comma delimited)|*.csv|TXT (text file)|*.txt|HTML page|*.html</source>
        <translation>CSV (séparateur virgule)|*.csv|TXT (fichier texte)|*.txt|Page HTML|*.html</translation>
    </message>
    <message>
        <source>|iCalendar (the season calendar)|*.ics|JSON (football.json)|*.json</source>
        <translation>|iCalendar (le calendrier de la saison)|*.ics|JSON (football.json)|*.json</translation>
    </message>
</context>
<context>
    <name>TfrmImport</name>
    <message>
        <source>Line %1: </source>
        <translation>Ligne %1 : </translation>
    </message>
    <message>
        <source>%1-%2 on %3</source>
        <translation>%1-%2 le %3</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>pas de date</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>%1 the short name of the day, %2 the day of the month, %3 the short name of the month, %4 the year: &quot;Sat 13 Aug 2016&quot;.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Season files (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|All files|*</source>
        <translation>Fichiers de saison (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|Tous les fichiers|*</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Importer une saison</translation>
    </message>
    <message>
        <source>As my short date pattern (%1)</source>
        <translation>Comme mon format de date court (%1)</translation>
    </message>
    <message>
        <source>Day, month, year</source>
        <translation>Jour, mois, année</translation>
    </message>
    <message>
        <source>Month, day, year</source>
        <translation>Mois, jour, année</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Année, mois, jour</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Date &amp;order:</source>
        <translation>&amp;Ordre des dates :</translation>
    </message>
    <message>
        <source>Into the division</source>
        <translation>Dans le championnat</translation>
    </message>
    <message>
        <source>The new division</source>
        <translation>Le nouveau championnat</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nom du classement :</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>&amp;Deux</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Trois</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Montées :</translation>
    </message>
    <message>
        <source>Pla&amp;y-offs:</source>
        <translation>&amp;Barrages :</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>Desc&amp;entes :</translation>
    </message>
    <message>
        <source>Table &amp;name:</source>
        <translation>&amp;Nom du classement :</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Points pour une victoire :</translation>
    </message>
    <message>
        <source>Teams play &amp;each other:</source>
        <translation>Les équipes s&apos;&amp;affrontent :</translation>
    </message>
    <message>
        <source>Promotion/Relegation:</source>
        <translation>Montées/Descentes :</translation>
    </message>
    <message>
        <source>Own &amp;team:</source>
        <translation>&amp;Votre équipe :</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Enregistrée sous</translation>
    </message>
    <message>
        <source>Te&amp;ams (double-click a name to change it):</source>
        <translation>É&amp;quipes (double-cliquez sur un nom pour le changer) :</translation>
    </message>
    <message>
        <source>Differing &amp;results (tick those to replace the recorded ones):</source>
        <translation>&amp;Résultats différents (cochez ceux qui remplacent les résultats enregistrés) :</translation>
    </message>
    <message>
        <source>Pro&amp;blems:</source>
        <translation>&amp;Problèmes :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <translation>Détecté : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Aucune **</translation>
    </message>
    <message>
        <source>Not a team of the division: give its name there</source>
        <translation>Pas une équipe du championnat : donnez le nom qu&apos;elle y porte</translation>
    </message>
    <message>
        <source>This name cannot be stored: give another</source>
        <translation>Ce nom ne peut pas être enregistré : donnez-en un autre</translation>
    </message>
    <message>
        <source>Teams: %1    Results: %2    Fixtures to come: %3</source>
        <translation>Équipes : %1    Résultats : %2    Matchs à jouer : %3</translation>
    </message>
    <message>
        <source>Dates from %1 to %2</source>
        <translation>Dates du %1 au %2</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Aucune date</translation>
    </message>
    <message>
        <source>
New: %1    Recorded already: %2    Differing: %3</source>
        <translation>
Nouveaux : %1    Déjà enregistrés : %2    Différents : %3</translation>
    </message>
    <message>
        <source>%1 v %2: the file has %3, recorded %4</source>
        <translation>%1 - %2 : le fichier indique %3, enregistré %4</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>remarque : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>The names given could not be remembered for the next import: %1</source>
        <translation>Les noms donnés n&apos;ont pas pu être retenus pour la prochaine importation : %1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveMatch</name>
    <message>
        <source>Move Match</source>
        <translation>Déplacer le match</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;Kick-off:</source>
        <translation>&amp;Coup d&apos;envoi :</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Pronostiquer le score</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmRedate</name>
    <message>
        <source>Re-date Rounds</source>
        <translation>Redater des journées</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>&amp;From round:</source>
        <translation>&amp;De la journée :</translation>
    </message>
    <message>
        <source>&amp;To round:</source>
        <translation>À la &amp;journée :</translation>
    </message>
    <message>
        <source>&amp;Its date:</source>
        <translation>Sa da&amp;te :</translation>
    </message>
    <message>
        <source>&amp;Between rounds:</source>
        <translation>E&amp;ntre les journées :</translation>
    </message>
</context>
<context>
    <name>TfrmStateReason</name>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motif :</translation>
    </message>
</context>
<context>
    <name>TfrmWithdraw</name>
    <message>
        <source>Withdraw Team</source>
        <translation>Retirer l&apos;équipe</translation>
    </message>
    <message>
        <source>Its record</source>
        <translation>Son bilan</translation>
    </message>
    <message>
        <source>&amp;Expunged: the team listed last</source>
        <translation>&amp;Annulé : l&apos;équipe classée dernière</translation>
    </message>
    <message>
        <source>Expunged, the team &amp;left out of the table</source>
        <translation>Annulé, l&apos;équipe &amp;retirée du classement</translation>
    </message>
    <message>
        <source>S&amp;tands: its remaining matches awarded to the opponents</source>
        <translation>&amp;Conservé : ses matchs restants attribués aux adversaires</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motif :</translation>
    </message>
</context>
</TS>
