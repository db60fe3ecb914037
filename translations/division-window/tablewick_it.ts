<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TAdjustmentsTab</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Enter the points to take off (below 0) or to award (above 0)</source>
        <translation>Inserisci i punti da togliere (sotto 0) o da assegnare (sopra 0)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>T&amp;eam:</source>
        <translation>Squ&amp;adra:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Rea&amp;son:</source>
        <translation>&amp;Motivo:</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punti:</translation>
    </message>
    <message>
        <source>Pic&amp;k Date...</source>
        <translation>Scegli &amp;data...</translation>
    </message>
    <message>
        <source>Choose the day the adjustment takes effect</source>
        <translation>Scegli il giorno da cui vale la correzione</translation>
    </message>
    <message>
        <source>&amp;No Date</source>
        <translation>Se&amp;nza data</translation>
    </message>
    <message>
        <source>The adjustment counts whatever the cut-off date</source>
        <translation>La correzione conta qualunque sia la data limite</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Agg&amp;iungi</translation>
    </message>
    <message>
        <source>Add an adjustment as described</source>
        <translation>Aggiungi una correzione come descritta</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Cam&amp;bia</translation>
    </message>
    <message>
        <source>Change selected adjustment as described</source>
        <translation>Cambia la correzione scelta come descritta</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Rimuo&amp;vi</translation>
    </message>
    <message>
        <source>Remove selected adjustment</source>
        <translation>Rimuovi la correzione scelta</translation>
    </message>
    <message>
        <source>Remove adjustment for %1: %2</source>
        <translation>Rimuovere la correzione per %1: %2?</translation>
    </message>
</context>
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
    <name>TDivisionStatsPage</name>
    <message>
        <source>Highest Home Scores:</source>
        <translation>Risultati più alti in casa:</translation>
    </message>
    <message>
        <source>Highest Away Scores:</source>
        <translation>Risultati più alti in trasferta:</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Trasferta:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Ave/Game:</source>
        <translation>Media/partita:</translation>
    </message>
    <message>
        <source>Most in a match:</source>
        <translation>Più in una partita:</translation>
    </message>
    <message>
        <source>Clean Sheets:</source>
        <translation>Porta inviolata:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Partite:</translation>
    </message>
    <message>
        <source>Home Wins:</source>
        <translation>Vittorie in casa:</translation>
    </message>
    <message>
        <source>Away Wins:</source>
        <translation>Vittorie in trasferta:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Pareggi:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Con gol:</translation>
    </message>
    <message>
        <source>No Score:</source>
        <translation>Senza gol:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TEnterResultsPage</name>
    <message>
        <source>To enter a set of results follow this procedure:</source>
        <translation>Per inserire una serie di risultati procedi così:</translation>
    </message>
    <message>
        <source>1. Select the date of the matches by clicking the Calendar.</source>
        <translation>1. Scegli la data delle partite facendo clic sul calendario.</translation>
    </message>
    <message>
        <source>2. Select the home team in the first dropdown box.</source>
        <translation>2. Scegli la squadra di casa nel primo elenco.</translation>
    </message>
    <message>
        <source>3. Select the away team and enter the score</source>
        <translation>3. Scegli la squadra ospite e inserisci il risultato</translation>
    </message>
    <message>
        <source>4. Click Update or press Enter.</source>
        <translation>4. Fai clic su Registra o premi Invio.</translation>
    </message>
    <message>
        <source>5. Repeat steps 2 to 4 for all matches played on the same day.</source>
        <translation>5. Ripeti i passi da 2 a 4 per tutte le partite dello stesso giorno.</translation>
    </message>
    <message>
        <source>Date matches were played:</source>
        <translation>Data delle partite:</translation>
    </message>
    <message>
        <source>Set date of results to be entered</source>
        <translation>Imposta la data dei risultati da inserire</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Partita:</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>contro</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Import results...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Add the results of a season file</source>
        <translation>Aggiungi i risultati di un file della stagione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Torna alla finestra principale</translation>
    </message>
    <message>
        <source>Record All</source>
        <translation>Registra tutti</translation>
    </message>
    <message>
        <source>Record the scores typed for the matchday</source>
        <translation>Registra i risultati scritti per la giornata</translation>
    </message>
    <message>
        <source>Next Matchday</source>
        <translation>Prossima giornata</translation>
    </message>
    <message>
        <source>Go to the first date of the calendar with matches still to play</source>
        <translation>Vai alla prima data del calendario con partite ancora da giocare</translation>
    </message>
    <message>
        <source>All matches have been played !</source>
        <translation>Tutte le partite sono state giocate!</translation>
    </message>
    <message>
        <source>Give both scores of a match, or neither when it was not played</source>
        <translation>Indica i gol di entrambe le squadre, o nessuno se la partita non è stata giocata</translation>
    </message>
    <message>
        <source>1 result recorded</source>
        <translation>1 risultato registrato</translation>
    </message>
    <message>
        <source>%1 results recorded</source>
        <translation>%1 risultati registrati</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Inserimento di un risultato in corso. Completalo o annullalo</translation>
    </message>
    <message>
        <source>You have not selected both teams</source>
        <translation>Non hai scelto entrambe le squadre</translation>
    </message>
    <message>
        <source>Input is invalid, please correct</source>
        <translation>L&apos;inserimento non è valido, correggilo</translation>
    </message>
    <message>
        <source>%1 Result recorded</source>
        <translation>%1: risultato registrato</translation>
    </message>
    <message>
        <source>Result input canceled</source>
        <translation>Inserimento del risultato annullato</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importa risultati</translation>
    </message>
    <message>
        <source>Results imported: %1 new, %2 replaced</source>
        <translation>Risultati importati: %1 nuovi, %2 sostituiti</translation>
    </message>
</context>
<context>
    <name>TFixturesPage</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Trasferta</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Regenerate...</source>
        <translation>Rigenera...</translation>
    </message>
    <message>
        <source>Re-date...</source>
        <translation>Cambia date...</translation>
    </message>
    <message>
        <source>Give a stretch of rounds new dates</source>
        <translation>Dai nuove date a una serie di giornate</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Sposta...</translation>
    </message>
    <message>
        <source>Move the chosen match to another date</source>
        <translation>Sposta la partita scelta a un&apos;altra data</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Torna alla finestra principale</translation>
    </message>
    <message>
        <source>Make...</source>
        <translation>Crea...</translation>
    </message>
    <message>
        <source>Draw the calendar again, keeping played rounds</source>
        <translation>Sorteggia di nuovo il calendario, mantenendo le giornate giocate</translation>
    </message>
    <message>
        <source>Make the season calendar</source>
        <translation>Crea il calendario della stagione</translation>
    </message>
    <message>
        <source>This division has no calendar yet</source>
        <translation>Questo campionato non ha ancora un calendario</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Giornata %1</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Senza giornata</translation>
    </message>
    <message>
        <source>W-L</source>
        <translation>V-S</translation>
    </message>
    <message>
        <source>L-W</source>
        <translation>S-V</translation>
    </message>
    <message>
        <source>%1 rounds, %2 to %3</source>
        <translation>%1 giornate, dal %2 al %3</translation>
    </message>
    <message>
        <source>The date of the round is not a date.</source>
        <translation>La data della giornata non è una data valida.</translation>
    </message>
    <message>
        <source>Give the new date, and the kick-off time as HH:MM or nothing</source>
        <translation>Indica la nuova data, e l&apos;orario d&apos;inizio come HH:MM o niente</translation>
    </message>
</context>
<context>
    <name>THistoryTab</name>
    <message>
        <source>The changes since the division was opened can be undone and redone up to the one chosen; earlier changes (in grey) are shown only. Undone changes stay listed.</source>
        <translation>Le modifiche da quando il campionato è stato aperto si possono annullare e ripetere fino a quella scelta; le modifiche precedenti (in grigio) sono solo mostrate. Le modifiche annullate restano in elenco.</translation>
    </message>
    <message>
        <source>&amp;Undo to Here</source>
        <translation>Ann&amp;ulla fino a qui</translation>
    </message>
    <message>
        <source>Undo the chosen change and every later one</source>
        <translation>Annulla la modifica scelta e tutte quelle successive</translation>
    </message>
    <message>
        <source>Re&amp;do to Here</source>
        <translation>Ri&amp;peti fino a qui</translation>
    </message>
    <message>
        <source>Redo the undone changes up to the chosen one</source>
        <translation>Ripeti le modifiche annullate fino a quella scelta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>Print the change history</source>
        <translation>Stampa lo storico delle modifiche</translation>
    </message>
</context>
<context>
    <name>TLeagueTablePage</name>
    <message>
        <source>Home won</source>
        <translation>Casa: vinte</translation>
    </message>
    <message>
        <source>Home drawn</source>
        <translation>Casa: pareggiate</translation>
    </message>
    <message>
        <source>Home lost</source>
        <translation>Casa: perse</translation>
    </message>
    <message>
        <source>Home for</source>
        <translation>Casa: gol fatti</translation>
    </message>
    <message>
        <source>Home against</source>
        <translation>Casa: gol subiti</translation>
    </message>
    <message>
        <source>Away won</source>
        <translation>Trasferta: vinte</translation>
    </message>
    <message>
        <source>Away drawn</source>
        <translation>Trasferta: pareggiate</translation>
    </message>
    <message>
        <source>Away lost</source>
        <translation>Trasferta: perse</translation>
    </message>
    <message>
        <source>Away for</source>
        <translation>Trasferta: gol fatti</translation>
    </message>
    <message>
        <source>Away against</source>
        <translation>Trasferta: gol subiti</translation>
    </message>
    <message>
        <source>Double click to display team statistics</source>
        <translation>Doppio clic per vedere le statistiche della squadra</translation>
    </message>
    <message>
        <source>Table Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Played Games</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Played+Predicted</source>
        <translation>Giocate+Pronostici</translation>
    </message>
    <message>
        <source>Game Selection</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Home and Away</source>
        <translation>Casa e trasferta</translation>
    </message>
    <message>
        <source>Home Only</source>
        <translation>Solo casa</translation>
    </message>
    <message>
        <source>Away Only</source>
        <translation>Solo trasferta</translation>
    </message>
    <message>
        <source>Include up to:</source>
        <translation>Includi fino al:</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Imposta la data finale delle partite incluse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export table data to an ASCII file</source>
        <translation>Esporta i dati della classifica in un file di testo</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Display matches played grid</source>
        <translation>Mostra la griglia delle partite giocate</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print league table</source>
        <translation>Stampa la classifica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Torna alla finestra principale</translation>
    </message>
    <message>
        <source>Decided by the results whatever the remaining games bring: C champions, P promoted, Q at least a play-off place, R relegated</source>
        <translation>Deciso dai risultati, qualunque cosa portino le partite rimanenti: C campione, P promossa, Q almeno un posto playoff, R retrocessa</translation>
    </message>
</context>
<context>
    <name>TMaintenancePage</name>
    <message>
        <source>*** None ***</source>
        <translation>*** Nessuna ***</translation>
    </message>
    <message>
        <source>  N/A</source>
        <translation>  N/D</translation>
    </message>
    <message>
        <source>Sort &amp;Order</source>
        <translation>&amp;Ordine</translation>
    </message>
    <message>
        <source>&amp;Adjustments</source>
        <translation>Corre&amp;zioni</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Storico</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Torna alla finestra principale</translation>
    </message>
    <message>
        <source>Table Name:</source>
        <translation>Nome della classifica:</translation>
    </message>
    <message>
        <source>Select own team:</source>
        <translation>Scegli la tua squadra:</translation>
    </message>
    <message>
        <source>Automatic Promotion:</source>
        <translation>Promozione diretta:</translation>
    </message>
    <message>
        <source>In Playoffs:</source>
        <translation>Posti playoff:</translation>
    </message>
    <message>
        <source>Relegated:</source>
        <translation>Retrocesse:</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>Change &amp;Date</source>
        <translation>Cambia &amp;data</translation>
    </message>
    <message>
        <source>Change date of selected result</source>
        <translation>Cambia la data del risultato scelto</translation>
    </message>
    <message>
        <source>Change &amp;Score</source>
        <translation>Cambia ris&amp;ultato</translation>
    </message>
    <message>
        <source>Change score of selected result</source>
        <translation>Cambia il punteggio del risultato scelto</translation>
    </message>
    <message>
        <source>&amp;Cancel Result</source>
        <translation>&amp;Annulla risultato</translation>
    </message>
    <message>
        <source>Cancel selected result</source>
        <translation>Annulla il risultato scelto</translation>
    </message>
    <message>
        <source>Award the selected match to one side</source>
        <translation>Assegna la partita scelta a una squadra</translation>
    </message>
    <message>
        <source>Declare the selected match void: it counts nowhere</source>
        <translation>Dichiara nulla la partita scelta: non conta da nessuna parte</translation>
    </message>
    <message>
        <source>Abandon the selected match: it is to be replayed</source>
        <translation>Sospendi la partita scelta: sarà rigiocata</translation>
    </message>
    <message>
        <source>Postpone the selected match, keeping its date</source>
        <translation>Rinvia la partita scelta, mantenendo la sua data</translation>
    </message>
    <message>
        <source>Take the selected match&apos;s state away</source>
        <translation>Togli lo stato della partita scelta</translation>
    </message>
    <message>
        <source>List all &amp;fixtures</source>
        <translation>Elenca &amp;tutte le partite</translation>
    </message>
    <message>
        <source>List every match, not only the results and the matches with a state</source>
        <translation>Elenca ogni partita, non solo i risultati e le partite con uno stato</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Risultati</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Follow this procedure to change a team name:</source>
        <translation>Per cambiare il nome di una squadra:</translation>
    </message>
    <message>
        <source>1. Select the team you want to change</source>
        <translation>1. Scegli la squadra da cambiare</translation>
    </message>
    <message>
        <source>2. Click the Edit button</source>
        <translation>2. Fai clic sul pulsante Modifica</translation>
    </message>
    <message>
        <source>3. Make the changes and click the Update button.</source>
        <translation>3. Fai le modifiche e clic sul pulsante Aggiorna.</translation>
    </message>
    <message>
        <source>&amp;Withdraw...</source>
        <translation>Ri&amp;tira...</translation>
    </message>
    <message>
        <source>The selected team withdraws from the league</source>
        <translation>La squadra scelta si ritira dal campionato</translation>
    </message>
    <message>
        <source>U&amp;ndo Withdrawal</source>
        <translation>A&amp;nnulla ritiro</translation>
    </message>
    <message>
        <source>Take the selected team&apos;s withdrawal back</source>
        <translation>Annulla il ritiro della squadra scelta</translation>
    </message>
    <message>
        <source>Tea&amp;ms</source>
        <translation>S&amp;quadre</translation>
    </message>
    <message>
        <source>Cancel result for %1</source>
        <translation>Annullare il risultato di %1?</translation>
    </message>
    <message>
        <source>The date of the withdrawal is not a date.</source>
        <translation>La data del ritiro non è una data.</translation>
    </message>
    <message>
        <source>Undo the withdrawal of %1?</source>
        <translation>Annullare il ritiro di %1?</translation>
    </message>
</context>
<context>
    <name>TMatchdayList</name>
    <message>
        <source>, home goals</source>
        <translation>, gol della squadra di casa</translation>
    </message>
    <message>
        <source>, away goals</source>
        <translation>, gol della squadra ospite</translation>
    </message>
</context>
<context>
    <name>TPredictResultsPage</name>
    <message>
        <source>TIP: To quickly set the date of all the matches played on the same day:</source>
        <translation>SUGGERIMENTO: per impostare rapidamente la data di tutte le partite dello stesso giorno:</translation>
    </message>
    <message>
        <source>1. Select the first match and set it&apos;s date by clicking Set Date</source>
        <translation>1. Scegli la prima partita e imposta la sua data con Imposta data</translation>
    </message>
    <message>
        <source>2. Double Click all the other matches for the same date.</source>
        <translation>2. Fai doppio clic sulle altre partite della stessa data.</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Imposta data</translation>
    </message>
    <message>
        <source>Set Score</source>
        <translation>Imposta risultato</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Squadra di casa</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Squadra ospite</translation>
    </message>
    <message>
        <source>Match Date</source>
        <translation>Data della partita</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Date del calendario</translation>
    </message>
    <message>
        <source>Give every game still to play its date in the calendar</source>
        <translation>Dai a ogni partita ancora da giocare la sua data del calendario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exit back to main form</source>
        <translation>Torna alla finestra principale</translation>
    </message>
</context>
<context>
    <name>TSortOrderTab</name>
    <message>
        <source>Available Rules:</source>
        <translation>Regole disponibili:</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Make the selected rule active, applied after the others</source>
        <translation>Attiva la regola scelta, applicata dopo le altre</translation>
    </message>
    <message>
        <source>Make available</source>
        <translation>Rendi disponibile</translation>
    </message>
    <message>
        <source>Take the selected rule out of the active rules</source>
        <translation>Togli la regola scelta dalle regole attive</translation>
    </message>
    <message>
        <source>Active Rules:</source>
        <translation>Regole attive:</translation>
    </message>
    <message>
        <source>Undo any changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move the selected active rule up: it applies sooner</source>
        <translation>Sposta su la regola attiva scelta: si applica prima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move the selected active rule down: it applies later</source>
        <translation>Sposta giù la regola attiva scelta: si applica dopo</translation>
    </message>
    <message>
        <source>The active sort rules determine the order of teams within the league table</source>
        <translation>Le regole d&apos;ordinamento attive decidono l&apos;ordine delle squadre in classifica</translation>
    </message>
    <message>
        <source>The position of an active rule, from top to bottom, determines the order that the rules are applied</source>
        <translation>La posizione di una regola attiva, dall&apos;alto in basso, decide l&apos;ordine in cui si applicano le regole</translation>
    </message>
    <message>
        <source>There must be at least one active sort rule.</source>
        <translation>Ci deve essere almeno una regola d&apos;ordinamento attiva.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Modello:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>&amp;Decided Order...</source>
        <translation>Ordine &amp;deciso...</translation>
    </message>
    <message>
        <source>The order of teams level on every rule above &quot;Decided order&quot;</source>
        <translation>L&apos;ordine delle squadre pari in ogni regola sopra «Ordine deciso»</translation>
    </message>
    <message>
        <source>Awarded matches &amp;count in the head-to-head rules</source>
        <translation>Le partite assegnate co&amp;ntano negli scontri diretti</translation>
    </message>
    <message>
        <source>Whether a match awarded to one side counts in the tables of the teams&apos; meetings</source>
        <translation>Se una partita assegnata a una squadra conta nelle classifiche degli scontri diretti</translation>
    </message>
</context>
<context>
    <name>TTeamStatsPage</name>
    <message>
        <source>Select Team:</source>
        <translation>Scegli squadra:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Trasferta:</translation>
    </message>
    <message>
        <source>Highest Score (For)</source>
        <translation>Più gol (fatti)</translation>
    </message>
    <message>
        <source>Highest Score (Against)</source>
        <translation>Più gol (subiti)</translation>
    </message>
    <message>
        <source>Current Form</source>
        <translation>Forma attuale</translation>
    </message>
    <message>
        <source>Points Progress</source>
        <translation>Andamento dei punti</translation>
    </message>
    <message>
        <source>Double Click for expanded view</source>
        <translation>Doppio clic per ingrandire</translation>
    </message>
    <message>
        <source>Played:</source>
        <translation>Giocate:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Goals:</source>
        <translation>Gol:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Pareggiate:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perse:</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Current Form, %1</source>
        <translation>Forma attuale, %1</translation>
    </message>
</context>
<context>
    <name>TfrmProcess</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Tablewick - %1</source>
        <translation>Tablewick - %1</translation>
    </message>
    <message>
        <source>Table is in old format. It will be updated when saved</source>
        <translation>La classifica ha un formato vecchio. Verrà aggiornata al salvataggio</translation>
    </message>
    <message>
        <source>Result update in progress. Complete it or cancel</source>
        <translation>Inserimento di un risultato in corso. Completalo o annullalo</translation>
    </message>
    <message>
        <source>Table data updated ! Do you want to save the changes?</source>
        <translation>I dati della classifica sono cambiati! Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Campionato|*.div</translation>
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
    <message>
        <source>Void Match</source>
        <translation>Annulla partita</translation>
    </message>
    <message>
        <source>Abandon Match</source>
        <translation>Sospendi partita</translation>
    </message>
    <message>
        <source>Postpone Match</source>
        <translation>Rinvia partita</translation>
    </message>
</context>
</TS>
