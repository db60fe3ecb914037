<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAdjustmentsTab</name>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Enter the points to take off (below 0) or to award (above 0)</source>
        <translation>Geben Sie die abzuziehenden (unter 0) oder gutzuschreibenden Punkte (über 0) ein</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>T&amp;eam:</source>
        <translation>Ma&amp;nnschaft:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Rea&amp;son:</source>
        <translation>&amp;Grund:</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punkte:</translation>
    </message>
    <message>
        <source>Pic&amp;k Date...</source>
        <translation>Datum &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose the day the adjustment takes effect</source>
        <translation>Den Tag wählen, an dem die Korrektur gilt</translation>
    </message>
    <message>
        <source>&amp;No Date</source>
        <translation>&amp;Ohne Datum</translation>
    </message>
    <message>
        <source>The adjustment counts whatever the cut-off date</source>
        <translation>Die Korrektur zählt bei jedem Stichtag</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add an adjustment as described</source>
        <translation>Eine Korrektur wie beschrieben hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>Change selected adjustment as described</source>
        <translation>Die gewählte Korrektur wie beschrieben ändern</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Remove selected adjustment</source>
        <translation>Die gewählte Korrektur entfernen</translation>
    </message>
    <message>
        <source>Remove adjustment for %1: %2</source>
        <translation>Korrektur für %1 entfernen: %2</translation>
    </message>
</context>
<context>
    <name>TDivisionContext</name>
    <message>
        <source>League Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Team Statistics</source>
        <translation>Mannschaftsstatistik</translation>
    </message>
    <message>
        <source>Division Statistics</source>
        <translation>Ligastatistik</translation>
    </message>
    <message>
        <source>Enter Results</source>
        <translation>Ergebnisse eingeben</translation>
    </message>
    <message>
        <source>Predict Results</source>
        <translation>Ergebnisse tippen</translation>
    </message>
    <message>
        <source>Table Maintenance</source>
        <translation>Tabellenpflege</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Spielplan</translation>
    </message>
</context>
<context>
    <name>TDivisionStatsPage</name>
    <message>
        <source>Highest Home Scores:</source>
        <translation>Höchste Heimergebnisse:</translation>
    </message>
    <message>
        <source>Highest Away Scores:</source>
        <translation>Höchste Auswärtsergebnisse:</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Heim:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Auswärts:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Ave/Game:</source>
        <translation>Schnitt/Spiel:</translation>
    </message>
    <message>
        <source>Most in a match:</source>
        <translation>Meiste in einem Spiel:</translation>
    </message>
    <message>
        <source>Clean Sheets:</source>
        <translation>Zu-null-Spiele:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Home Wins:</source>
        <translation>Heimsiege:</translation>
    </message>
    <message>
        <source>Away Wins:</source>
        <translation>Auswärtssiege:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Remis:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Mit Toren:</translation>
    </message>
    <message>
        <source>No Score:</source>
        <translation>Torlos:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TEnterResultsPage</name>
    <message>
        <source>To enter a set of results follow this procedure:</source>
        <translation>So geben Sie mehrere Ergebnisse ein:</translation>
    </message>
    <message>
        <source>1. Select the date of the matches by clicking the Calendar.</source>
        <translation>1. Wählen Sie das Datum der Spiele mit dem Kalender.</translation>
    </message>
    <message>
        <source>2. Select the home team in the first dropdown box.</source>
        <translation>2. Wählen Sie die Heimmannschaft in der ersten Liste.</translation>
    </message>
    <message>
        <source>3. Select the away team and enter the score</source>
        <translation>3. Wählen Sie die Gastmannschaft und geben Sie das Ergebnis ein</translation>
    </message>
    <message>
        <source>4. Click Update or press Enter.</source>
        <translation>4. Klicken Sie auf Eintragen oder drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>5. Repeat steps 2 to 4 for all matches played on the same day.</source>
        <translation>5. Wiederholen Sie die Schritte 2 bis 4 für alle Spiele desselben Tages.</translation>
    </message>
    <message>
        <source>Date matches were played:</source>
        <translation>Datum der Spiele:</translation>
    </message>
    <message>
        <source>Set date of results to be entered</source>
        <translation>Das Datum der einzugebenden Ergebnisse wählen</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Spiel:</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>gegen</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Import results...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Add the results of a season file</source>
        <translation>Die Ergebnisse einer Saisondatei hinzufügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Record All</source>
        <translation>Alle eintragen</translation>
    </message>
    <message>
        <source>Record the scores typed for the matchday</source>
        <translation>Die eingegebenen Ergebnisse des Spieltags eintragen</translation>
    </message>
    <message>
        <source>Next Matchday</source>
        <translation>Nächster Spieltag</translation>
    </message>
    <message>
        <source>Go to the first date of the calendar with matches still to play</source>
        <translation>Zum ersten Datum des Spielplans mit noch offenen Spielen</translation>
    </message>
    <message>
        <source>All matches have been played !</source>
        <translation>Alle Spiele sind gespielt!</translation>
    </message>
    <message>
        <source>Give both scores of a match, or neither when it was not played</source>
        <translation>Geben Sie die Tore beider Mannschaften an, oder keine, wenn das Spiel nicht stattfand</translation>
    </message>
    <message>
        <source>1 result recorded</source>
        <translation>1 Ergebnis eingetragen</translation>
    </message>
    <message>
        <source>%1 results recorded</source>
        <translation>%1 Ergebnisse eingetragen</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Eine Ergebniseingabe läuft. Schließen Sie sie ab oder brechen Sie sie ab</translation>
    </message>
    <message>
        <source>You have not selected both teams</source>
        <translation>Sie haben nicht beide Mannschaften gewählt</translation>
    </message>
    <message>
        <source>Input is invalid, please correct</source>
        <translation>Die Eingabe ist ungültig, bitte korrigieren</translation>
    </message>
    <message>
        <source>%1 Result recorded</source>
        <translation>%1: Ergebnis eingetragen</translation>
    </message>
    <message>
        <source>Result input canceled</source>
        <translation>Ergebniseingabe abgebrochen</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Ergebnisse importieren</translation>
    </message>
    <message>
        <source>Results imported: %1 new, %2 replaced</source>
        <translation>Ergebnisse importiert: %1 neu, %2 ersetzt</translation>
    </message>
</context>
<context>
    <name>TFixturesPage</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Anstoß</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Regenerate...</source>
        <translation>Neu erstellen...</translation>
    </message>
    <message>
        <source>Re-date...</source>
        <translation>Neu datieren...</translation>
    </message>
    <message>
        <source>Give a stretch of rounds new dates</source>
        <translation>Einer Reihe von Spieltagen neue Termine geben</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Verlegen...</translation>
    </message>
    <message>
        <source>Move the chosen match to another date</source>
        <translation>Das gewählte Spiel auf ein anderes Datum verlegen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Make...</source>
        <translation>Erstellen...</translation>
    </message>
    <message>
        <source>Draw the calendar again, keeping played rounds</source>
        <translation>Den Spielplan neu auslosen, gespielte Spieltage bleiben</translation>
    </message>
    <message>
        <source>Make the season calendar</source>
        <translation>Den Spielplan der Saison erstellen</translation>
    </message>
    <message>
        <source>This division has no calendar yet</source>
        <translation>Diese Liga hat noch keinen Spielplan</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1. Spieltag</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Ohne Spieltag</translation>
    </message>
    <message>
        <source>W-L</source>
        <translation>S-N</translation>
    </message>
    <message>
        <source>L-W</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>%1 rounds, %2 to %3</source>
        <translation>%1 Spieltage, %2 bis %3</translation>
    </message>
    <message>
        <source>The date of the round is not a date.</source>
        <translation>Das Datum des Spieltags ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>Give the new date, and the kick-off time as HH:MM or nothing</source>
        <translation>Geben Sie das neue Datum an, und die Anstoßzeit als HH:MM oder nichts</translation>
    </message>
</context>
<context>
    <name>THistoryTab</name>
    <message>
        <source>The changes since the division was opened can be undone and redone up to the one chosen; earlier changes (in grey) are shown only. Undone changes stay listed.</source>
        <translation>Die Änderungen seit dem Öffnen der Liga lassen sich bis zur gewählten rückgängig machen und wiederholen; frühere Änderungen (grau) werden nur gezeigt. Rückgängig gemachte Änderungen bleiben aufgeführt.</translation>
    </message>
    <message>
        <source>&amp;Undo to Here</source>
        <translation>&amp;Rückgängig bis hier</translation>
    </message>
    <message>
        <source>Undo the chosen change and every later one</source>
        <translation>Die gewählte Änderung und jede spätere rückgängig machen</translation>
    </message>
    <message>
        <source>Re&amp;do to Here</source>
        <translation>&amp;Wiederholen bis hier</translation>
    </message>
    <message>
        <source>Redo the undone changes up to the chosen one</source>
        <translation>Die rückgängig gemachten Änderungen bis zur gewählten wiederholen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the change history</source>
        <translation>Den Änderungsverlauf drucken</translation>
    </message>
</context>
<context>
    <name>TLeagueTablePage</name>
    <message>
        <source>Home won</source>
        <translation>Heim: Siege</translation>
    </message>
    <message>
        <source>Home drawn</source>
        <translation>Heim: Unentschieden</translation>
    </message>
    <message>
        <source>Home lost</source>
        <translation>Heim: Niederlagen</translation>
    </message>
    <message>
        <source>Home for</source>
        <translation>Heim: Tore</translation>
    </message>
    <message>
        <source>Home against</source>
        <translation>Heim: Gegentore</translation>
    </message>
    <message>
        <source>Away won</source>
        <translation>Auswärts: Siege</translation>
    </message>
    <message>
        <source>Away drawn</source>
        <translation>Auswärts: Unentschieden</translation>
    </message>
    <message>
        <source>Away lost</source>
        <translation>Auswärts: Niederlagen</translation>
    </message>
    <message>
        <source>Away for</source>
        <translation>Auswärts: Tore</translation>
    </message>
    <message>
        <source>Away against</source>
        <translation>Auswärts: Gegentore</translation>
    </message>
    <message>
        <source>Double click to display team statistics</source>
        <translation>Doppelklick zeigt die Mannschaftsstatistik</translation>
    </message>
    <message>
        <source>Table Content</source>
        <translation>Tabelleninhalt</translation>
    </message>
    <message>
        <source>Played Games</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Played+Predicted</source>
        <translation>Gespielt+Getippt</translation>
    </message>
    <message>
        <source>Game Selection</source>
        <translation>Spielauswahl</translation>
    </message>
    <message>
        <source>Home and Away</source>
        <translation>Heim und Auswärts</translation>
    </message>
    <message>
        <source>Home Only</source>
        <translation>Nur Heim</translation>
    </message>
    <message>
        <source>Away Only</source>
        <translation>Nur Auswärts</translation>
    </message>
    <message>
        <source>Include up to:</source>
        <translation>Berücksichtigen bis:</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Enddatum der berücksichtigten Spiele wählen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export table data to an ASCII file</source>
        <translation>Die Tabellendaten in eine Textdatei exportieren</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Display matches played grid</source>
        <translation>Die Übersicht der gespielten Begegnungen anzeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print league table</source>
        <translation>Die Tabelle drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Decided by the results whatever the remaining games bring: C champions, P promoted, Q at least a play-off place, R relegated</source>
        <translation>Durch die Ergebnisse entschieden, was die restlichen Spiele auch bringen: C Meister, P Aufsteiger, Q mindestens ein Relegationsplatz, R Absteiger</translation>
    </message>
</context>
<context>
    <name>TMaintenancePage</name>
    <message>
        <source>*** None ***</source>
        <translation>*** Keine ***</translation>
    </message>
    <message>
        <source>  N/A</source>
        <translation>  k. A.</translation>
    </message>
    <message>
        <source>Sort &amp;Order</source>
        <translation>&amp;Sortierung</translation>
    </message>
    <message>
        <source>&amp;Adjustments</source>
        <translation>&amp;Korrekturen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Chronik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Table Name:</source>
        <translation>Name der Tabelle:</translation>
    </message>
    <message>
        <source>Select own team:</source>
        <translation>Eigene Mannschaft wählen:</translation>
    </message>
    <message>
        <source>Automatic Promotion:</source>
        <translation>Direkte Aufsteiger:</translation>
    </message>
    <message>
        <source>In Playoffs:</source>
        <translation>Relegationsplätze:</translation>
    </message>
    <message>
        <source>Relegated:</source>
        <translation>Absteiger:</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Change &amp;Date</source>
        <translation>&amp;Datum ändern</translation>
    </message>
    <message>
        <source>Change date of selected result</source>
        <translation>Das Datum des gewählten Ergebnisses ändern</translation>
    </message>
    <message>
        <source>Change &amp;Score</source>
        <translation>E&amp;rgebnis ändern</translation>
    </message>
    <message>
        <source>Change score of selected result</source>
        <translation>Die Tore des gewählten Ergebnisses ändern</translation>
    </message>
    <message>
        <source>&amp;Cancel Result</source>
        <translation>Ergebnis stre&amp;ichen</translation>
    </message>
    <message>
        <source>Cancel selected result</source>
        <translation>Das gewählte Ergebnis streichen</translation>
    </message>
    <message>
        <source>Award the selected match to one side</source>
        <translation>Die gewählte Begegnung einer Seite zusprechen</translation>
    </message>
    <message>
        <source>Declare the selected match void: it counts nowhere</source>
        <translation>Die gewählte Begegnung annullieren: sie zählt nirgends</translation>
    </message>
    <message>
        <source>Abandon the selected match: it is to be replayed</source>
        <translation>Die gewählte Begegnung abbrechen: sie wird wiederholt</translation>
    </message>
    <message>
        <source>Postpone the selected match, keeping its date</source>
        <translation>Die gewählte Begegnung verlegen, ihr Datum bleibt</translation>
    </message>
    <message>
        <source>Take the selected match&apos;s state away</source>
        <translation>Den Status der gewählten Begegnung aufheben</translation>
    </message>
    <message>
        <source>List all &amp;fixtures</source>
        <translation>Alle Be&amp;gegnungen zeigen</translation>
    </message>
    <message>
        <source>List every match, not only the results and the matches with a state</source>
        <translation>Jede Begegnung zeigen, nicht nur die Ergebnisse und die Begegnungen mit einem Status</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;arbeiten</translation>
    </message>
    <message>
        <source>Follow this procedure to change a team name:</source>
        <translation>So ändern Sie den Namen einer Mannschaft:</translation>
    </message>
    <message>
        <source>1. Select the team you want to change</source>
        <translation>1. Die Mannschaft wählen, die Sie ändern wollen</translation>
    </message>
    <message>
        <source>2. Click the Edit button</source>
        <translation>2. Auf „Bearbeiten“ klicken</translation>
    </message>
    <message>
        <source>3. Make the changes and click the Update button.</source>
        <translation>3. Den Namen ändern und auf „Übernehmen“ klicken.</translation>
    </message>
    <message>
        <source>&amp;Withdraw...</source>
        <translation>Zu&amp;rückziehen...</translation>
    </message>
    <message>
        <source>The selected team withdraws from the league</source>
        <translation>Die gewählte Mannschaft zieht sich aus der Liga zurück</translation>
    </message>
    <message>
        <source>U&amp;ndo Withdrawal</source>
        <translation>Rückzug aufhe&amp;ben</translation>
    </message>
    <message>
        <source>Take the selected team&apos;s withdrawal back</source>
        <translation>Den Rückzug der gewählten Mannschaft aufheben</translation>
    </message>
    <message>
        <source>Tea&amp;ms</source>
        <translation>&amp;Mannschaften</translation>
    </message>
    <message>
        <source>Cancel result for %1</source>
        <translation>Ergebnis von %1 streichen?</translation>
    </message>
    <message>
        <source>The date of the withdrawal is not a date.</source>
        <translation>Das Datum des Rückzugs ist kein Datum.</translation>
    </message>
    <message>
        <source>Undo the withdrawal of %1?</source>
        <translation>Den Rückzug von %1 aufheben?</translation>
    </message>
</context>
<context>
    <name>TMatchdayList</name>
    <message>
        <source>, home goals</source>
        <translation>, Heimtore</translation>
    </message>
    <message>
        <source>, away goals</source>
        <translation>, Tore der Gäste</translation>
    </message>
</context>
<context>
    <name>TPredictResultsPage</name>
    <message>
        <source>TIP: To quickly set the date of all the matches played on the same day:</source>
        <translation>HINWEIS: So geben Sie allen Spielen desselben Tages schnell ihr Datum:</translation>
    </message>
    <message>
        <source>1. Select the first match and set it&apos;s date by clicking Set Date</source>
        <translation>1. Wählen Sie das erste Spiel und klicken Sie auf Datum setzen</translation>
    </message>
    <message>
        <source>2. Double Click all the other matches for the same date.</source>
        <translation>2. Doppelklicken Sie alle anderen Spiele desselben Datums.</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Datum setzen</translation>
    </message>
    <message>
        <source>Set Score</source>
        <translation>Ergebnis tippen</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Match Date</source>
        <translation>Spieldatum</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Spielplandaten</translation>
    </message>
    <message>
        <source>Give every game still to play its date in the calendar</source>
        <translation>Allen noch offenen Spielen ihr Datum aus dem Spielplan geben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
</context>
<context>
    <name>TSortOrderTab</name>
    <message>
        <source>Available Rules:</source>
        <translation>Verfügbare Regeln:</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Make the selected rule active, applied after the others</source>
        <translation>Die gewählte Regel aktivieren, angewandt nach den anderen</translation>
    </message>
    <message>
        <source>Make available</source>
        <translation>Verfügbar machen</translation>
    </message>
    <message>
        <source>Take the selected rule out of the active rules</source>
        <translation>Die gewählte Regel aus den aktiven Regeln nehmen</translation>
    </message>
    <message>
        <source>Active Rules:</source>
        <translation>Aktive Regeln:</translation>
    </message>
    <message>
        <source>Undo any changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the selected active rule up: it applies sooner</source>
        <translation>Die gewählte aktive Regel nach oben: sie gilt früher</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the selected active rule down: it applies later</source>
        <translation>Die gewählte aktive Regel nach unten: sie gilt später</translation>
    </message>
    <message>
        <source>The active sort rules determine the order of teams within the league table</source>
        <translation>Die aktiven Sortierregeln bestimmen die Reihenfolge in der Tabelle</translation>
    </message>
    <message>
        <source>The position of an active rule, from top to bottom, determines the order that the rules are applied</source>
        <translation>Die Stellung einer aktiven Regel, von oben nach unten, bestimmt, in welcher Reihenfolge die Regeln angewandt werden</translation>
    </message>
    <message>
        <source>There must be at least one active sort rule.</source>
        <translation>Es muss mindestens eine aktive Sortierregel geben.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>Vorla&amp;ge:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Decided Order...</source>
        <translation>Festgelegte &amp;Reihenfolge...</translation>
    </message>
    <message>
        <source>The order of teams level on every rule above &quot;Decided order&quot;</source>
        <translation>Die Reihenfolge der Mannschaften, die nach jeder Regel über „Festgelegte Reihenfolge“ gleichauf sind</translation>
    </message>
    <message>
        <source>Awarded matches &amp;count in the head-to-head rules</source>
        <translation>Am grünen Tisch gewertete Spiele zählen im &amp;direkten Vergleich</translation>
    </message>
    <message>
        <source>Whether a match awarded to one side counts in the tables of the teams&apos; meetings</source>
        <translation>Ob eine am grünen Tisch gewertete Begegnung in den Tabellen der direkten Duelle zählt</translation>
    </message>
</context>
<context>
    <name>TTeamStatsPage</name>
    <message>
        <source>Select Team:</source>
        <translation>Mannschaft wählen:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Heim:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Auswärts:</translation>
    </message>
    <message>
        <source>Highest Score (For)</source>
        <translation>Meiste Tore (erzielt)</translation>
    </message>
    <message>
        <source>Highest Score (Against)</source>
        <translation>Meiste Tore (kassiert)</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Aktuelle Form</translation>
    </message>
    <message>
        <source>Points Progress</source>
        <translation>Punkteverlauf</translation>
    </message>
    <message>
        <source>Double Click for expanded view</source>
        <translation>Doppelklick für die große Ansicht</translation>
    </message>
    <message>
        <source>Played:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Tore:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Remis:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Gespielte Begegnungen</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Current Form, %1</source>
        <translation>Aktuelle Form, %1</translation>
    </message>
</context>
<context>
    <name>TfrmProcess</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Tablewick - %1</source>
        <translation>Tablewick - %1</translation>
    </message>
    <message>
        <source>Table is in old format. It will be updated when saved</source>
        <translation>Die Tabelle hat ein altes Format. Sie wird beim Speichern aktualisiert</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Eine Ergebniseingabe läuft. Schließen Sie sie ab oder brechen Sie sie ab</translation>
    </message>
    <message>
        <source>Table data updated ! Do you want to save the changes?</source>
        <translation>Die Tabellendaten wurden geändert! Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Liga|*.div</translation>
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
        <translation>&amp;Werten...</translation>
    </message>
    <message>
        <source>&amp;Void...</source>
        <translation>A&amp;nnullieren...</translation>
    </message>
    <message>
        <source>A&amp;bandon...</source>
        <translation>A&amp;bbrechen...</translation>
    </message>
    <message>
        <source>&amp;Postpone...</source>
        <translation>&amp;Verschieben...</translation>
    </message>
    <message>
        <source>C&amp;lear State</source>
        <translation>Status &amp;löschen</translation>
    </message>
    <message>
        <source>Void Match</source>
        <translation>Spiel annullieren</translation>
    </message>
    <message>
        <source>Abandon Match</source>
        <translation>Spiel abbrechen</translation>
    </message>
    <message>
        <source>Postpone Match</source>
        <translation>Spiel verschieben</translation>
    </message>
</context>
</TS>
