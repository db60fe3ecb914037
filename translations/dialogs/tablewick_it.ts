<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TCheckedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Pick the date</source>
        <translation>Scegli la data</translation>
    </message>
</context>
<context>
    <name>TfrmAward</name>
    <message>
        <source>Award Match</source>
        <translation>Assegna la partita</translation>
    </message>
    <message>
        <source>Awarded to</source>
        <translation>Assegnata a</translation>
    </message>
    <message>
        <source>With the &amp;score</source>
        <translation>Con il &amp;risultato</translation>
    </message>
    <message>
        <source>Home goals</source>
        <translation>Gol della squadra di casa</translation>
    </message>
    <message>
        <source>Away goals</source>
        <translation>Gol della squadra in trasferta</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motivo:</translation>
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
        <translation>Non è una data: scrivi %1 o AAAA-MM-GG</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Mese precedente (PagSu)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Mese successivo (PagGiù)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
</context>
<context>
    <name>TfrmCalendarOptions</name>
    <message>
        <source>Season Calendar</source>
        <translation>Calendario della stagione</translation>
    </message>
    <message>
        <source>Matchdays</source>
        <translation>Giornate</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>&amp;First matchday:</source>
        <translation>&amp;Prima giornata:</translation>
    </message>
    <message>
        <source>&amp;Between matchdays:</source>
        <translation>&amp;Tra le giornate:</translation>
    </message>
    <message>
        <source>&amp;Leave Out</source>
        <translation>E&amp;scludi</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>&amp;Dates left out:</source>
        <translation>&amp;Date escluse:</translation>
    </message>
    <message>
        <source>&amp;Remove Date</source>
        <translation>&amp;Rimuovi data</translation>
    </message>
    <message>
        <source>Second half</source>
        <translation>Girone di ritorno</translation>
    </message>
    <message>
        <source>&amp;Mirrors the first</source>
        <translation>Rispecchia l&apos;&amp;andata</translation>
    </message>
    <message>
        <source>Meetings &amp;at least</source>
        <translation>Sfide distanti al&amp;meno</translation>
    </message>
    <message>
        <source> rounds apart</source>
        <translation> giornate</translation>
    </message>
    <message>
        <source>Teams sharing a ground</source>
        <translation>Squadre che condividono lo stadio</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Condividi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Remove &amp;Pair</source>
        <translation>Rimuovi copp&amp;ia</translation>
    </message>
    <message>
        <source> to </source>
        <translation> al </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Give the date to leave out, or the first and the last date of a break</source>
        <translation>Indica la data da escludere, o la prima e l&apos;ultima di una sosta</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Una squadra può condividere lo stadio con una sola altra squadra.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>La prima giornata non è una data.</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Cambia risultato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Ordine deciso</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Le squadre pari in ogni regola sopra «Ordine deciso» sono classificate in quest&apos;ordine, la prima più in alto. Inseriscilo dal sorteggio, da uno spareggio o dalla classifica fair play.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Export Table Data</source>
        <translation>Esporta i dati della classifica</translation>
    </message>
    <message>
        <source>Export What</source>
        <translation>Cosa esportare</translation>
    </message>
    <message>
        <source>Leage Table Standings</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>All of the Above</source>
        <translation>Tutto quanto sopra</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Export Results/Fixtures Date Range:</source>
        <translation>Date di risultati/partite:</translation>
    </message>
    <message>
        <source>Set start date of included matches</source>
        <translation>Data iniziale delle partite incluse</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Data finale delle partite incluse</translation>
    </message>
    <message>
        <source>This option allows you to export table data to an ASCII file for processing by other programs (such as a spreadsheet). The data is exported as a comma delimited file.</source>
        <translation>Questa opzione esporta i dati della classifica in un file ASCII da elaborare con altri programmi (come un foglio di calcolo). I dati vengono esportati come file delimitato da virgole.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>CSV (comma delimited)|*.csv|TXT (text file)|*.txt|HTML page|*.html</source>
        <translation>CSV (delimitato da virgole)|*.csv|TXT (file di testo)|*.txt|Pagina HTML|*.html</translation>
    </message>
    <message>
        <source>|iCalendar (the season calendar)|*.ics|JSON (football.json)|*.json</source>
        <translation>|iCalendar (il calendario della stagione)|*.ics|JSON (football.json)|*.json</translation>
    </message>
</context>
<context>
    <name>TfrmImport</name>
    <message>
        <source>Line %1: </source>
        <translation>Riga %1: </translation>
    </message>
    <message>
        <source>%1-%2 on %3</source>
        <translation>%1-%2 il %3</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>nessuna data</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>%1 the short name of the day, %2 the day of the month, %3 the short name of the month, %4 the year: &quot;Sat 13 Aug 2016&quot;.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Season files (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|All files|*</source>
        <translation>File di stagione (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|Tutti i file|*</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importa risultati</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Importa una stagione</translation>
    </message>
    <message>
        <source>As my short date pattern (%1)</source>
        <translation>Come il mio formato breve della data (%1)</translation>
    </message>
    <message>
        <source>Day, month, year</source>
        <translation>Giorno, mese, anno</translation>
    </message>
    <message>
        <source>Month, day, year</source>
        <translation>Mese, giorno, anno</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Anno, mese, giorno</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Date &amp;order:</source>
        <translation>&amp;Ordine delle date:</translation>
    </message>
    <message>
        <source>Into the division</source>
        <translation>Nel campionato</translation>
    </message>
    <message>
        <source>The new division</source>
        <translation>Il nuovo campionato</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nome della classifica:</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>&amp;Due</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Tre</translation>
    </message>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Promosse:</translation>
    </message>
    <message>
        <source>Pla&amp;y-offs:</source>
        <translation>Pla&amp;y-off:</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>R&amp;etrocesse:</translation>
    </message>
    <message>
        <source>Table &amp;name:</source>
        <translation>&amp;Nome della classifica:</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Punti per vittoria:</translation>
    </message>
    <message>
        <source>Teams play &amp;each other:</source>
        <translation>Le squadre si &amp;affrontano:</translation>
    </message>
    <message>
        <source>Promotion/Relegation:</source>
        <translation>Promozioni/Retrocessioni:</translation>
    </message>
    <message>
        <source>Own &amp;team:</source>
        <translation>La &amp;mia squadra:</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Nel file</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Salvata come</translation>
    </message>
    <message>
        <source>Te&amp;ams (double-click a name to change it):</source>
        <translation>S&amp;quadre (doppio clic su un nome per cambiarlo):</translation>
    </message>
    <message>
        <source>Differing &amp;results (tick those to replace the recorded ones):</source>
        <translation>&amp;Risultati diversi (spunta quelli che sostituiscono i registrati):</translation>
    </message>
    <message>
        <source>Pro&amp;blems:</source>
        <translation>Pro&amp;blemi:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <translation>Rilevato: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Nessuna **</translation>
    </message>
    <message>
        <source>Not a team of the division: give its name there</source>
        <translation>Non è una squadra del campionato: scrivi il nome che ha lì</translation>
    </message>
    <message>
        <source>This name cannot be stored: give another</source>
        <translation>Questo nome non si può salvare: scrivine un altro</translation>
    </message>
    <message>
        <source>Teams: %1    Results: %2    Fixtures to come: %3</source>
        <translation>Squadre: %1    Risultati: %2    Partite da giocare: %3</translation>
    </message>
    <message>
        <source>Dates from %1 to %2</source>
        <translation>Date dal %1 al %2</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>
New: %1    Recorded already: %2    Differing: %3</source>
        <translation>
Nuovi: %1    Già registrati: %2    Diversi: %3</translation>
    </message>
    <message>
        <source>%1 v %2: the file has %3, recorded %4</source>
        <translation>%1 - %2: il file ha %3, registrato %4</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>The names given could not be remembered for the next import: %1</source>
        <translation>Non è stato possibile ricordare i nomi dati per la prossima importazione: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveMatch</name>
    <message>
        <source>Move Match</source>
        <translation>Sposta la partita</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Kick-off:</source>
        <translation>&amp;Orario:</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Pronostica risultato</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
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
        <translation>Cambia le date delle giornate</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>&amp;From round:</source>
        <translation>&amp;Dalla giornata:</translation>
    </message>
    <message>
        <source>&amp;To round:</source>
        <translation>&amp;Alla giornata:</translation>
    </message>
    <message>
        <source>&amp;Its date:</source>
        <translation>La sua da&amp;ta:</translation>
    </message>
    <message>
        <source>&amp;Between rounds:</source>
        <translation>T&amp;ra le giornate:</translation>
    </message>
</context>
<context>
    <name>TfrmStateReason</name>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motivo:</translation>
    </message>
</context>
<context>
    <name>TfrmWithdraw</name>
    <message>
        <source>Withdraw Team</source>
        <translation>Ritira la squadra</translation>
    </message>
    <message>
        <source>Its record</source>
        <translation>I suoi risultati</translation>
    </message>
    <message>
        <source>&amp;Expunged: the team listed last</source>
        <translation>&amp;Annullati: la squadra in fondo</translation>
    </message>
    <message>
        <source>Expunged, the team &amp;left out of the table</source>
        <translation>Annullati, la squadra &amp;fuori dalla classifica</translation>
    </message>
    <message>
        <source>S&amp;tands: its remaining matches awarded to the opponents</source>
        <translation>&amp;Valgono: le partite restanti assegnate alle avversarie</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motivo:</translation>
    </message>
</context>
</TS>
