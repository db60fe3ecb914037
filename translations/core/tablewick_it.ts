<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Calendar</name>
    <message>
        <source>The calendar has rounds 1 to %1.</source>
        <translation>Il calendario ha le giornate da 1 a %1.</translation>
    </message>
    <message>
        <source>There is no match %1 (the matches are 1 to %2).</source>
        <translation>Non esiste la partita %1 (le partite vanno da 1 a %2).</translation>
    </message>
    <message>
        <source>The new date of the match is not a date.</source>
        <translation>La nuova data della partita non è una data.</translation>
    </message>
    <message>
        <source>The kick-off time is not a time of day.</source>
        <translation>L’orario d’inizio non è un’ora del giorno.</translation>
    </message>
    <message>
        <source>This division has no calendar yet.</source>
        <translation>Questo campionato non ha ancora un calendario.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>La prima giornata non è una data.</translation>
    </message>
    <message>
        <source>The days between matchdays must be 1 to %1.</source>
        <translation>Tra una giornata e l’altra devono passare da 1 a %1 giorni.</translation>
    </message>
    <message>
        <source>A range of dates left out does not run from one date to the same or a later one.</source>
        <translation>Un intervallo di date escluso non va da una data alla stessa o a una successiva.</translation>
    </message>
    <message>
        <source>The dates of the rounds run past the last date there is.</source>
        <translation>Le date delle giornate vanno oltre l’ultima data possibile.</translation>
    </message>
    <message>
        <source>The fixtures of this division are not every pair of teams once at home and once away in each cycle, so no calendar can be made for them.</source>
        <translation>Le partite di questo campionato non sono, in ogni ciclo, ogni coppia di squadre una volta in casa e una in trasferta, quindi non si può creare un calendario.</translation>
    </message>
    <message>
        <source>The results already played do not fit a calendar with these options: the matches played would have to move to other rounds.</source>
        <translation>I risultati già giocati non rientrano in un calendario con queste opzioni: le partite giocate dovrebbero passare ad altre giornate.</translation>
    </message>
    <message>
        <source>With %1 teams the meetings of a pair can be 1 to %2 rounds apart.</source>
        <translation>Con %1 squadre le partite di una coppia possono distare da 1 a %2 giornate.</translation>
    </message>
    <message>
        <source>A ground is shared by two different teams of the division.</source>
        <translation>Uno stadio è condiviso da due squadre diverse del campionato.</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Una squadra può condividere il suo stadio con una sola altra squadra.</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 promoted, %2 in play-offs, %3 relegated</source>
        <translation>%1 promosse, %2 ai playoff, %3 retrocesse</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 giornate</translation>
    </message>
    <message>
        <source>%1 rounds from %2 to %3</source>
        <translation>%1 giornate dal %2 al %3</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>assegnata a tavolino a %1, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>assegnata a tavolino a %1 senza gol</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annullata</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>sospesa</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>rinviata dal %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>rinviata</translation>
    </message>
    <message>
        <source>record stands</source>
        <translation>risultati mantenuti</translation>
    </message>
    <message>
        <source>record expunged, left out</source>
        <translation>risultati annullati, fuori classifica</translation>
    </message>
    <message>
        <source>record expunged</source>
        <translation>risultati annullati</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 il %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 match</source>
        <translation>%1 partita</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 partite</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nome della classifica</translation>
    </message>
    <message>
        <source>Own team</source>
        <translation>La tua squadra</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Posti</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Punti per vittoria</translation>
    </message>
    <message>
        <source>Division header changed</source>
        <translation>Intestazione del campionato modificata</translation>
    </message>
    <message>
        <source>Sort rules</source>
        <translation>Criteri di classifica</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Ordine deciso</translation>
    </message>
    <message>
        <source>Result recorded</source>
        <translation>Risultato registrato</translation>
    </message>
    <message>
        <source>Result corrected</source>
        <translation>Risultato corretto</translation>
    </message>
    <message>
        <source>Result cancelled</source>
        <translation>Risultato annullato</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>Pronostico</translation>
    </message>
    <message>
        <source>Match changed</source>
        <translation>Partita modificata</translation>
    </message>
    <message>
        <source>Results recorded</source>
        <translation>Risultati registrati</translation>
    </message>
    <message>
        <source>Results corrected</source>
        <translation>Risultati corretti</translation>
    </message>
    <message>
        <source>Results cancelled</source>
        <translation>Risultati annullati</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Pronostici</translation>
    </message>
    <message>
        <source>Matches changed</source>
        <translation>Partite modificate</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>partita %1</translation>
    </message>
    <message>
        <source>Team renamed</source>
        <translation>Squadra rinominata</translation>
    </message>
    <message>
        <source>Team records changed</source>
        <translation>Dati delle squadre modificati</translation>
    </message>
    <message>
        <source>%1 adjustment</source>
        <translation>%1 correzione</translation>
    </message>
    <message>
        <source>%1 adjustments</source>
        <translation>%1 correzioni</translation>
    </message>
    <message>
        <source>Adjustment added</source>
        <translation>Correzione aggiunta</translation>
    </message>
    <message>
        <source>Adjustment removed</source>
        <translation>Correzione rimossa</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Correzione modificata</translation>
    </message>
    <message>
        <source>Points adjustments changed</source>
        <translation>Correzioni di punti modificate</translation>
    </message>
    <message>
        <source>Calendar made</source>
        <translation>Calendario creato</translation>
    </message>
    <message>
        <source>Calendar removed</source>
        <translation>Calendario rimosso</translation>
    </message>
    <message>
        <source>Calendar made again</source>
        <translation>Calendario ricreato</translation>
    </message>
    <message>
        <source>Match moved</source>
        <translation>Partita spostata</translation>
    </message>
    <message>
        <source>Matches re-dated</source>
        <translation>Partite con nuove date</translation>
    </message>
    <message>
        <source>Calendar changed</source>
        <translation>Calendario modificato</translation>
    </message>
    <message>
        <source>Match state</source>
        <translation>Stato della partita</translation>
    </message>
    <message>
        <source>Match states</source>
        <translation>Stati delle partite</translation>
    </message>
    <message>
        <source>Team withdrew</source>
        <translation>Squadra ritirata</translation>
    </message>
    <message>
        <source>Withdrawal taken back</source>
        <translation>Ritiro annullato</translation>
    </message>
    <message>
        <source>Withdrawal changed</source>
        <translation>Ritiro modificato</translation>
    </message>
    <message>
        <source>count</source>
        <translation>contano</translation>
    </message>
    <message>
        <source>do not count</source>
        <translation>non contano</translation>
    </message>
    <message>
        <source>Awarded matches in head-to-head</source>
        <translation>Partite assegnate a tavolino negli scontri diretti</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modificato</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>%1 block</source>
        <translation>blocco %1</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» non è una data valida</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Dati non validi per una data</translation>
    </message>
</context>
<context>
    <name>DecidedPlaces</name>
    <message>
        <source>The decided places cannot be worked out: %1 could not be loaded (%2)</source>
        <translation>Non è possibile calcolare i posti decisi: impossibile caricare %1 (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The decided places cannot be worked out: %1 has no %2</source>
        <translation>Non è possibile calcolare i posti decisi: %1 non ha %2</translation>
    </message>
</context>
<context>
    <name>DivisionFile</name>
    <message>
        <source>This division cannot be saved: it holds %1 points adjustments, and a division file holds at most %2.</source>
        <translation>Questo campionato non può essere salvato: contiene %1 correzioni di punti e un file di campionato ne contiene al massimo %2.</translation>
    </message>
    <message>
        <source>The points adjustments in %1 could not be read. The division is opened without them; saving it replaces them.</source>
        <translation>Non è stato possibile leggere le correzioni di punti in %1. Il campionato viene aperto senza di esse; salvandolo vengono sostituite.</translation>
    </message>
    <message>
        <source>Some of the data at the end of %1 could not be read. The division is opened with everything before it; saving it drops what could not be read.</source>
        <translation>Non è stato possibile leggere alcuni dati alla fine di %1. Il campionato viene aperto con tutto ciò che precede; salvandolo si scarta ciò che non è stato letto.</translation>
    </message>
    <message>
        <source>The points adjustments in this file could not be read. Saving replaces them with the adjustments shown now. Save anyway?</source>
        <translation>Non è stato possibile leggere le correzioni di punti di questo file. Salvando vengono sostituite con quelle mostrate ora. Salvare comunque?</translation>
    </message>
    <message>
        <source>Some of the data at the end of this file could not be read. Saving drops it and keeps what is shown now. Save anyway?</source>
        <translation>Non è stato possibile leggere alcuni dati alla fine di questo file. Salvando vengono scartati e si conserva ciò che è mostrato ora. Salvare comunque?</translation>
    </message>
    <message>
        <source>This division cannot be saved: its calendar does not fit its matches.</source>
        <translation>Questo campionato non può essere salvato: il suo calendario non corrisponde alle sue partite.</translation>
    </message>
    <message>
        <source>Invalid division file: a win gives %1 points, not 2 or 3</source>
        <translation>File di campionato non valido: una vittoria vale %1 punti, non 2 o 3</translation>
    </message>
    <message>
        <source>This division cannot be saved: its file would take %1 bytes, and a division file holds at most %2.</source>
        <translation>Questo campionato non può essere salvato: il suo file occuperebbe %1 byte e un file di campionato ne contiene al massimo %2.</translation>
    </message>
    <message>
        <source>Invalid division file</source>
        <translation>File di campionato non valido</translation>
    </message>
    <message>
        <source>%1 bytes, last changed %2</source>
        <translation>%1 byte, ultima modifica %2</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program after you opened it.

Yes saves your division there again, No saves it under another name, Cancel goes back to it.</source>
        <translation>%1 è stato rimosso o rinominato da un altro programma dopo che lo hai aperto.

Sì salva di nuovo lì il tuo campionato, No lo salva con un altro nome, Annulla torna al campionato.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: its content is different at the same size and time (%2).

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>%1 è stato modificato da un altro programma dopo che lo hai aperto: il contenuto è diverso a parità di dimensione e ora (%2).

Sì lo sostituisce con il tuo campionato, No salva il tuo campionato con un altro nome, Annulla torna al campionato.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: it was %2; it is now %3.

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>%1 è stato modificato da un altro programma dopo che lo hai aperto: prima %2; ora %3.

Sì lo sostituisce con il tuo campionato, No salva il tuo campionato con un altro nome, Annulla torna al campionato.</translation>
    </message>
    <message>
        <source>The division is being changed by another program; try again</source>
        <translation>Un altro programma sta modificando il campionato; riprova</translation>
    </message>
    <message>
        <source>This division cannot be saved: the name &quot;%1&quot; is not valid.</source>
        <translation>Questo campionato non può essere salvato: il nome «%1» non è valido.</translation>
    </message>
    <message>
        <source>This division cannot be saved: its sort rules or decided order are not valid.</source>
        <translation>Questo campionato non può essere salvato: i suoi criteri di classifica o il suo ordine deciso non sono validi.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>%1 pts: %2</source>
        <translation>%1 pt: %2</translation>
    </message>
    <message>
        <source>%1 pts, %2</source>
        <translation>%1 pt, %2</translation>
    </message>
    <message>
        <source>%1 pts, %2: %3</source>
        <translation>%1 pt, %2: %3</translation>
    </message>
    <message>
        <source>* points adjusted</source>
        <translation>* punti corretti</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Home-Team</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Away-Team</source>
        <translation>Trasferta</translation>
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
        <source>Promotion</source>
        <translation>Promozione</translation>
    </message>
    <message>
        <source>Play-off</source>
        <translation>Playoff</translation>
    </message>
    <message>
        <source>Relegation</source>
        <translation>Retrocessione</translation>
    </message>
    <message>
        <source>%1: own team</source>
        <translation>%1: la tua squadra</translation>
    </message>
    <message>
        <source>Points Adjustments</source>
        <translation>Correzioni di punti</translation>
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
        <source>Note: Table includes predicted results</source>
        <translation>Nota: la classifica include risultati pronosticati</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Match Fixtures</source>
        <translation>Partite da giocare</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Fatti</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Subiti</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1ª giornata</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Senza giornata</translation>
    </message>
    <message>
        <source>Page made on %1</source>
        <translation>Pagina creata il %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>[W], [L]: awarded</source>
        <translation>[V], [P]: a tavolino</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Top</source>
        <translation>Capolista</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>%1pts</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Sconfitta</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>command line</source>
        <translation>riga di comando</translation>
    </message>
    <message>
        <source>window</source>
        <translation>finestra</translation>
    </message>
    <message>
        <source>Earlier history was dropped</source>
        <translation>La cronologia precedente è stata scartata</translation>
    </message>
    <message>
        <source>%1 (undone)</source>
        <translation>%1 (annullato)</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Dopo</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not UTF-8</source>
        <translation>non è UTF-8</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>è più lungo di %1 caratteri</translation>
    </message>
    <message>
        <source>the header names no %1 column</source>
        <translation>l’intestazione non nomina la colonna %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form dd/mm/yy</source>
        <translation>«%1» non è una data nella forma gg/mm/aa</translation>
    </message>
    <message>
        <source>&apos;%1-%2&apos; is not a possible score</source>
        <translation>«%1-%2» non è un risultato possibile</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; does not agree with the score %2-%3</source>
        <translation>il risultato «%1» non corrisponde al punteggio %2-%3</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; is given without a score</source>
        <translation>il risultato «%1» è dato senza punteggio</translation>
    </message>
    <message>
        <source>a match that is not an object</source>
        <translation>una partita che non è un oggetto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>«%1» non è una data nella forma AAAA-MM-GG</translation>
    </message>
    <message>
        <source>the full-time score is not a pair of goal counts</source>
        <translation>il risultato finale non è una coppia di numeri di gol</translation>
    </message>
    <message>
        <source>the score is not a possible one</source>
        <translation>il risultato non è possibile</translation>
    </message>
    <message>
        <source>&quot;matches&quot; is not a list</source>
        <translation>«matches» non è una lista</translation>
    </message>
    <message>
        <source>the JSON cannot be read: %1</source>
        <translation>il JSON non può essere letto: %1</translation>
    </message>
    <message>
        <source>the JSON is not an object with a season&apos;s matches</source>
        <translation>il JSON non è un oggetto con le partite di una stagione</translation>
    </message>
    <message>
        <source>&quot;rounds&quot; is not a list</source>
        <translation>«rounds» non è una lista</translation>
    </message>
    <message>
        <source>a round without &quot;matches&quot;</source>
        <translation>una giornata senza «matches»</translation>
    </message>
    <message>
        <source>the JSON has neither &quot;matches&quot; nor &quot;rounds&quot;</source>
        <translation>il JSON non ha né «matches» né «rounds»</translation>
    </message>
    <message>
        <source>the date has no year, and no heading names the season</source>
        <translation>la data non ha l’anno e nessuna intestazione nomina la stagione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>«%1» non è una data</translation>
    </message>
    <message>
        <source>%1 was a %2, not a %3</source>
        <translation>%1 era %2, non %3</translation>
    </message>
    <message>
        <source>a second heading: the file holds more than one season</source>
        <translation>una seconda intestazione: il file contiene più di una stagione</translation>
    </message>
    <message>
        <source>a &apos;[&apos; without its &apos;]&apos;</source>
        <translation>una «[» senza la sua «]»</translation>
    </message>
    <message>
        <source>the mark &apos;[%1]&apos; is not one the importer knows</source>
        <translation>il segno «[%1]» non è tra quelli che l’importazione conosce</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time of day</source>
        <translation>«%1» non è un’ora del giorno</translation>
    </message>
    <message>
        <source>the half-time score has no &apos;)&apos;</source>
        <translation>il risultato del primo tempo non ha «)»</translation>
    </message>
    <message>
        <source>a cancelled match with a score</source>
        <translation>una partita annullata con un risultato</translation>
    </message>
    <message>
        <source>this line is none of a heading, a round, a date or a match</source>
        <translation>questa riga non è un’intestazione, una giornata, una data né una partita</translation>
    </message>
    <message>
        <source>an awarded match without its score</source>
        <translation>una partita assegnata a tavolino senza il suo risultato</translation>
    </message>
    <message>
        <source>the result has no date line before it</source>
        <translation>il risultato non ha una riga di data prima</translation>
    </message>
    <message>
        <source>text after the end of the JSON value</source>
        <translation>testo dopo la fine del valore JSON</translation>
    </message>
    <message>
        <source>a value that is not JSON</source>
        <translation>un valore che non è JSON</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>valori annidati troppo in profondità</translation>
    </message>
    <message>
        <source>the JSON ends where a value should be</source>
        <translation>il JSON finisce dove dovrebbe esserci un valore</translation>
    </message>
    <message>
        <source>an unexpected &apos;%1&apos;</source>
        <translation>un «%1» inatteso</translation>
    </message>
    <message>
        <source>a number without digits</source>
        <translation>un numero senza cifre</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>un numero senza cifre dopo il punto</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>un numero senza cifre nell’esponente</translation>
    </message>
    <message>
        <source>a \u escape cut short</source>
        <translation>un escape \u troncato</translation>
    </message>
    <message>
        <source>a \u escape that is not hexadecimal</source>
        <translation>un escape \u non esadecimale</translation>
    </message>
    <message>
        <source>a string that is never closed</source>
        <translation>una stringa mai chiusa</translation>
    </message>
    <message>
        <source>a line break inside a string</source>
        <translation>un a capo dentro una stringa</translation>
    </message>
    <message>
        <source>half a surrogate pair</source>
        <translation>mezza coppia surrogata</translation>
    </message>
    <message>
        <source>an unknown escape &apos;\%1&apos;</source>
        <translation>un escape sconosciuto «\%1»</translation>
    </message>
    <message>
        <source>an array that is never closed</source>
        <translation>un array mai chiuso</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;]&apos; missing in an array</source>
        <translation>manca una «,» o una «]» in un array</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>un membro senza nome</translation>
    </message>
    <message>
        <source>a &apos;:&apos; missing in an object</source>
        <translation>mancano i «:» in un oggetto</translation>
    </message>
    <message>
        <source>an object that is never closed</source>
        <translation>un oggetto mai chiuso</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;}&apos; missing in an object</source>
        <translation>manca una «,» o una «}» in un oggetto</translation>
    </message>
    <message>
        <source>the file is larger than the 16 MiB the importer reads</source>
        <translation>il file supera i 16 MiB che l’importazione legge</translation>
    </message>
    <message>
        <source>the file is in none of the formats the importer reads (football-data CSV, Football.TXT, football.json, a Tablewick export)</source>
        <translation>il file non è in nessuno dei formati che l’importazione legge (CSV di football-data, Football.TXT, football.json, un’esportazione di Tablewick)</translation>
    </message>
    <message>
        <source>the file holds no matches</source>
        <translation>il file non contiene partite</translation>
    </message>
    <message>
        <source>the match names no home team or no away team</source>
        <translation>la partita non nomina la squadra di casa o quella in trasferta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot play itself</source>
        <translation>«%1» non può giocare contro se stessa</translation>
    </message>
    <message>
        <source>the result has no date</source>
        <translation>il risultato non ha una data</translation>
    </message>
    <message>
        <source>detected from the content</source>
        <translation>riconosciuto dal contenuto</translation>
    </message>
    <message>
        <source>football-data CSV</source>
        <translation>CSV di football-data</translation>
    </message>
    <message>
        <source>Tablewick export</source>
        <translation>esportazione di Tablewick</translation>
    </message>
    <message>
        <source>%1 team</source>
        <translation>%1 squadra</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 squadre</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 errore</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errori</translation>
    </message>
    <message>
        <source>%1 %2: give the team a name that can be stored</source>
        <translation>%1 %2: dai alla squadra un nome che si possa salvare</translation>
    </message>
    <message>
        <source>the name given for %1, %2, %3</source>
        <translation>il nome dato a %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3</source>
        <translation>%1 e %2 si chiamerebbero entrambe %3</translation>
    </message>
    <message>
        <source>the file names %1; a division has 8 to 24</source>
        <translation>il file nomina %1; un campionato ne ha da 8 a 24</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than teams meeting %3 times are</source>
        <translation>%1 ospita %2 più spesso di quanto consentano %3 incontri</translation>
    </message>
    <message>
        <source>the division needs a table name</source>
        <translation>il campionato ha bisogno di un nome di classifica</translation>
    </message>
    <message>
        <source>the table name %1 %2</source>
        <translation>il nome della classifica %1 %2</translation>
    </message>
    <message>
        <source>the points for a win are 2 or 3</source>
        <translation>una vittoria vale 2 o 3 punti</translation>
    </message>
    <message>
        <source>the promotion, play-off and relegation places are more than the %1</source>
        <translation>i posti di promozione, playoff e retrocessione sono più delle %1</translation>
    </message>
    <message>
        <source>there is no team number %1</source>
        <translation>non esiste la squadra numero %1</translation>
    </message>
    <message>
        <source>the sort rules %1 are not one to sixteen different codes of rules (1 to 9, A to C)</source>
        <translation>i criteri di classifica %1 non sono da uno a sedici codici diversi (da 1 a 9, da A a C)</translation>
    </message>
    <message>
        <source>%1 is not a team of the file</source>
        <translation>%1 non è una squadra del file</translation>
    </message>
    <message>
        <source>the reason %1 %2</source>
        <translation>il motivo %1 %2</translation>
    </message>
    <message>
        <source>%1 is not a team of the division</source>
        <translation>%1 non è una squadra del campionato</translation>
    </message>
    <message>
        <source>%1 and %2 are both taken as %3</source>
        <translation>%1 e %2 sono prese entrambe come %3</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than the division&apos;s meetings allow</source>
        <translation>%1 ospita %2 più spesso di quanto consentano gli incontri del campionato</translation>
    </message>
    <message>
        <source>the points adjustments of the file are not imported into a division that exists</source>
        <translation>le correzioni di punti del file non vengono importate in un campionato esistente</translation>
    </message>
    <message>
        <source>The file has %1; nothing was imported</source>
        <translation>Il file ha %1; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 result of the file differs from the recorded ones; nothing was imported</source>
        <translation>%1 risultato del file differisce da quelli registrati; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 results of the file differ from the recorded ones; nothing was imported</source>
        <translation>%1 risultati del file differiscono da quelli registrati; non è stato importato nulla</translation>
    </message>
    <message>
        <source>holds %1, which a division file cannot store</source>
        <translation>contiene %1, che un file di campionato non può salvare</translation>
    </message>
    <message>
        <source>Results imported from %1</source>
        <translation>Risultati importati da %1</translation>
    </message>
    <message>
        <source>%1 added, %2 replaced</source>
        <translation>%1 aggiunti, %2 sostituiti</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>una virgoletta viene aperta e mai chiusa</translation>
    </message>
    <message>
        <source>day, month, year</source>
        <translation>giorno, mese, anno</translation>
    </message>
    <message>
        <source>month, day, year</source>
        <translation>mese, giorno, anno</translation>
    </message>
    <message>
        <source>year, month, day</source>
        <translation>anno, mese, giorno</translation>
    </message>
    <message>
        <source>the column heading of &quot;%1&quot; is missing</source>
        <translation>manca l’intestazione delle colonne di «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in the order %2</source>
        <translation>«%1» non è una data nell’ordine %2</translation>
    </message>
    <message>
        <source>the line has %1 fields; %2 has %3</source>
        <translation>la riga ha %1 campi; %2 ne ha %3</translation>
    </message>
    <message>
        <source>this line belongs to no block of the export</source>
        <translation>questa riga non appartiene a nessun blocco dell’esportazione</translation>
    </message>
    <message>
        <source>a result</source>
        <translation>un risultato</translation>
    </message>
    <message>
        <source>a fixture</source>
        <translation>una partita</translation>
    </message>
    <message>
        <source>an adjustment</source>
        <translation>una correzione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an adjustment of -99 to 99 points</source>
        <translation>«%1» non è una correzione da -99 a 99 punti</translation>
    </message>
    <message>
        <source>a row of the table</source>
        <translation>una riga della classifica</translation>
    </message>
    <message>
        <source>a row of the table without its team</source>
        <translation>una riga della classifica senza la sua squadra</translation>
    </message>
    <message>
        <source>%1 v %2: awarded</source>
        <translation>%1 - %2: assegnata a tavolino</translation>
    </message>
    <message>
        <source>%1 v %2: cancelled</source>
        <translation>%1 - %2: annullata</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 con indicatore dell’ordine dei byte</translation>
    </message>
    <message>
        <source>UTF-16 with byte-order mark</source>
        <translation>UTF-16 con indicatore dell’ordine dei byte</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>The target is a folder, not a file</source>
        <translation>La destinazione è una cartella, non un file</translation>
    </message>
    <message>
        <source>The file has other names (hard links) that saving would part from it; it was not saved</source>
        <translation>Il file ha altri nomi (collegamenti fisici) che il salvataggio separerebbe da esso; non è stato salvato</translation>
    </message>
</context>
<context>
    <name>MatchState</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>awarded to %1: %2 withdrew</source>
        <translation>assegnata a tavolino a %1: %2 si è ritirata</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>assegnata a tavolino a %1, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>assegnata a tavolino a %1 senza gol</translation>
    </message>
    <message>
        <source>void: both teams withdrew</source>
        <translation>annullata: entrambe le squadre si sono ritirate</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annullata</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>sospesa, da rigiocare</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>rinviata dal %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>rinviata</translation>
    </message>
    <message>
        <source>expunged with %1</source>
        <translation>annullata con %1</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged</source>
        <translation>%1 si è ritirata il %2: risultati annullati</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged</source>
        <translation>%1 si è ritirata: risultati annullati</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged, left out of the table</source>
        <translation>%1 si è ritirata il %2: risultati annullati, fuori classifica</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged, left out of the table</source>
        <translation>%1 si è ritirata: risultati annullati, fuori classifica</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 si è ritirata il %2: i risultati restano, le partite rimanenti sono assegnate alle avversarie</translation>
    </message>
    <message>
        <source>%1 withdrew: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 si è ritirata: i risultati restano, le partite rimanenti sono assegnate alle avversarie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other</source>
        <translation>%1 partita assegnata a tavolino conta come vittoria per una squadra e sconfitta per l’altra</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 partita assegnata a tavolino conta come vittoria per una squadra e sconfitta per l’altra, in nessuna classifica avulsa</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other</source>
        <translation>%1 partite assegnate a tavolino contano come vittoria per una squadra e sconfitta per l’altra</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 partite assegnate a tavolino contano come vittoria per una squadra e sconfitta per l’altra, in nessuna classifica avulsa</translation>
    </message>
    <message>
        <source>withdrawn</source>
        <translation>ritirata</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The adjustments of %1 would take its points beyond what the table can show (%2 to %3)</source>
        <translation>Le correzioni di %1 porterebbero i suoi punti oltre ciò che la classifica può mostrare (da %2 a %3)</translation>
    </message>
    <message>
        <source>The adjustment is not one a division can hold</source>
        <translation>Un campionato non può contenere questa correzione</translation>
    </message>
    <message>
        <source>All games have been played</source>
        <translation>Tutte le partite sono state giocate</translation>
    </message>
    <message>
        <source>Remaining Game</source>
        <translation>Resta una partita</translation>
    </message>
    <message>
        <source>Remaining %1 Games</source>
        <translation>Restano %1 partite</translation>
    </message>
    <message>
        <source>Match %1 is not a match still to be played.</source>
        <translation>La partita %1 non è una partita ancora da giocare.</translation>
    </message>
    <message>
        <source>Predicted result for this match: %1</source>
        <translation>Risultato pronosticato per questa partita: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Impossibile scrivere in %1
%2</translation>
    </message>
</context>
<context>
    <name>SortPreset</name>
    <message>
        <source>%1.
&quot;Decided order&quot;: %2</source>
        <translation>%1.
«Ordine deciso»: %2</translation>
    </message>
    <message>
        <source>Premier League, 1992-93 to 2018-19</source>
        <translation>Premier League, dal 1992-93 al 2018-19</translation>
    </message>
    <message>
        <source>a play-off</source>
        <translation>uno spareggio</translation>
    </message>
    <message>
        <source>Premier League, from 2019-20</source>
        <translation>Premier League, dal 2019-20</translation>
    </message>
    <message>
        <source>Bundesliga and 2. Bundesliga, DFL match regulations from 2018-19</source>
        <translation>Bundesliga e 2. Bundesliga, regolamento della DFL dal 2018-19</translation>
    </message>
    <message>
        <source>La Liga, RFEF general regulations, from 2006-07</source>
        <translation>La Liga, regolamento generale della RFEF, dal 2006-07</translation>
    </message>
    <message>
        <source>the fair-play table</source>
        <translation>la classifica fair play</translation>
    </message>
    <message>
        <source>Serie A, from 2005-06</source>
        <translation>Serie A, dal 2005-06</translation>
    </message>
    <message>
        <source>lots, or a play-off for the title</source>
        <translation>il sorteggio, o uno spareggio per lo scudetto</translation>
    </message>
    <message>
        <source>Ligue 1, 2023-24 and 2024-25</source>
        <translation>Ligue 1, 2023-24 e 2024-25</translation>
    </message>
    <message>
        <source>UEFA club competitions&apos; group stages, 2021-22 to 2023-24</source>
        <translation>Fasi a gironi delle coppe europee UEFA, dal 2021-22 al 2023-24</translation>
    </message>
    <message>
        <source>disciplinary points, then the club coefficient</source>
        <translation>i punti disciplinari, poi il coefficiente del club</translation>
    </message>
</context>
<context>
    <name>SortRule</name>
    <message>
        <source>Points total</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Goal difference</source>
        <translation>Differenza reti</translation>
    </message>
    <message>
        <source>Goals scored</source>
        <translation>Gol fatti</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nome della squadra</translation>
    </message>
    <message>
        <source>Head-to-head points</source>
        <translation>Scontri diretti: punti</translation>
    </message>
    <message>
        <source>Head-to-head goal difference</source>
        <translation>Scontri diretti: differenza reti</translation>
    </message>
    <message>
        <source>Head-to-head goals scored</source>
        <translation>Scontri diretti: gol fatti</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>Away goals scored</source>
        <translation>Gol segnati in trasferta</translation>
    </message>
    <message>
        <source>Away wins</source>
        <translation>Vittorie in trasferta</translation>
    </message>
    <message>
        <source>Head-to-head away goals</source>
        <translation>Scontri diretti: gol in trasferta</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Ordine deciso</translation>
    </message>
</context>
<context>
    <name>SortRulePhrase</name>
    <message>
        <source>points total</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation>differenza reti</translation>
    </message>
    <message>
        <source>goals scored</source>
        <translation>gol fatti</translation>
    </message>
    <message>
        <source>team name</source>
        <translation>nome della squadra</translation>
    </message>
    <message>
        <source>head-to-head points</source>
        <translation>punti negli scontri diretti</translation>
    </message>
    <message>
        <source>head-to-head goal difference</source>
        <translation>differenza reti negli scontri diretti</translation>
    </message>
    <message>
        <source>head-to-head goals scored</source>
        <translation>gol fatti negli scontri diretti</translation>
    </message>
    <message>
        <source>games won</source>
        <translation>partite vinte</translation>
    </message>
    <message>
        <source>away goals scored</source>
        <translation>gol segnati in trasferta</translation>
    </message>
    <message>
        <source>away wins</source>
        <translation>vittorie in trasferta</translation>
    </message>
    <message>
        <source>head-to-head away goals</source>
        <translation>gol in trasferta negli scontri diretti</translation>
    </message>
    <message>
        <source>decided order</source>
        <translation>ordine deciso</translation>
    </message>
</context>
<context>
    <name>SortRules</name>
    <message>
        <source>There can be at most %1 sort rules</source>
        <translation>Ci possono essere al massimo %1 criteri di classifica</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a sort rule</source>
        <translation>«%1» non è un criterio di classifica</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; is listed twice</source>
        <translation>Il criterio «%1» compare due volte</translation>
    </message>
    <message>
        <source>The decided order names a team that is not in the division, or a team twice</source>
        <translation>L’ordine deciso nomina una squadra che non è nel campionato, o una squadra due volte</translation>
    </message>
    <message>
        <source>You must have at least one active sort rule</source>
        <translation>Deve esserci almeno un criterio di classifica attivo</translation>
    </message>
</context>
<context>
    <name>StateMark</name>
    <message>
        <source>A</source>
        <translation>T</translation>
    </message>
    <message>
        <source>V</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Sos</translation>
    </message>
    <message>
        <source>P</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>awarded</source>
        <translation>assegnata a tavolino</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annullata</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>sospesa, da rigiocare</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>rinviata</translation>
    </message>
    <message>
        <source>expunged with a withdrawn team&apos;s record</source>
        <translation>annullata con i risultati di una squadra ritirata</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>States</name>
    <message>
        <source>A score takes 0 to %1 goals a side</source>
        <translation>Un risultato ha da 0 a %1 gol per squadra</translation>
    </message>
    <message>
        <source>The reason is longer than %1 characters</source>
        <translation>Il motivo è più lungo di %1 caratteri</translation>
    </message>
    <message>
        <source>The reason holds a control character (a tab, a line break, an escape)</source>
        <translation>Il motivo contiene un carattere di controllo (tabulazione, a capo, escape)</translation>
    </message>
    <message>
        <source>There is no match %1 (the division has %2)</source>
        <translation>Non esiste la partita %1 (il campionato ne ha %2)</translation>
    </message>
    <message>
        <source>%1 follows the withdrawal of %2: undo the withdrawal to change it</source>
        <translation>%1 dipende dal ritiro di %2: annulla il ritiro per modificarla</translation>
    </message>
    <message>
        <source>A match awarded to %1 takes a score it wins, not %2</source>
        <translation>Una partita assegnata a tavolino a %1 vuole un risultato che %1 vince, non %2</translation>
    </message>
    <message>
        <source>%1 cannot be postponed: it is not a match still to be played</source>
        <translation>%1 non può essere rinviata: non è una partita ancora da giocare</translation>
    </message>
    <message>
        <source>There is no team %1 (the division has %2)</source>
        <translation>Non esiste la squadra %1 (il campionato ne ha %2)</translation>
    </message>
    <message>
        <source>%1 has withdrawn already</source>
        <translation>%1 si è già ritirata</translation>
    </message>
    <message>
        <source>The withdrawal&apos;s date is not a valid date</source>
        <translation>La data del ritiro non è una data valida</translation>
    </message>
    <message>
        <source>The withdrawal of %1 cannot be undone while %2, which withdrew after it, is withdrawn: undo the withdrawal of %2 first</source>
        <translation>Il ritiro di %1 non può essere annullato finché %2, ritiratasi dopo, resta ritirata: annulla prima il ritiro di %2</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>TableTitle</name>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>P</source>
        <translation>G</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>F</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>A</source>
        <translation>GS</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>DR</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PP</translation>
    </message>
</context>
<context>
    <name>TieReason</name>
    <message>
        <source>%1: %2 v %3</source>
        <translation>%1: %2 a %3</translation>
    </message>
    <message>
        <source>%1 (mini-league of %2)</source>
        <translation>%1 (classifica avulsa di %2)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Level with %1 on every rule: both share place %2, in team-number order</source>
        <translation>Pari con %1 in ogni criterio: entrambe condividono il posto %2, in ordine di numero di squadra</translation>
    </message>
    <message>
        <source>Above %1 on %2</source>
        <translation>Davanti a %1 per %2</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) level on every rule: both share place %5, in team-number order</source>
        <translation>%1 (%2) e %3 (%4) pari in ogni criterio: entrambe condividono il posto %5, in ordine di numero di squadra</translation>
    </message>
    <message>
        <source>%1 (%2) above %3 (%4) on %5</source>
        <translation>%1 (%2) davanti a %3 (%4) per %5</translation>
    </message>
</context>
</TS>
