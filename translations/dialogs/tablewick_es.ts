<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TCheckedDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Pick the date</source>
        <translation>Elegir la fecha</translation>
    </message>
</context>
<context>
    <name>TfrmAward</name>
    <message>
        <source>Award Match</source>
        <translation>Adjudicar el partido</translation>
    </message>
    <message>
        <source>Awarded to</source>
        <translation>Adjudicado a</translation>
    </message>
    <message>
        <source>With the &amp;score</source>
        <translation>Con el &amp;resultado</translation>
    </message>
    <message>
        <source>Home goals</source>
        <translation>Goles del local</translation>
    </message>
    <message>
        <source>Away goals</source>
        <translation>Goles del visitante</translation>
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
        <translation>No es una fecha: escriba %1 o AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Mes anterior (RePág)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Mes siguiente (AvPág)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
</context>
<context>
    <name>TfrmCalendarOptions</name>
    <message>
        <source>Season Calendar</source>
        <translation>Calendario de la temporada</translation>
    </message>
    <message>
        <source>Matchdays</source>
        <translation>Jornadas</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>&amp;First matchday:</source>
        <translation>&amp;Primera jornada:</translation>
    </message>
    <message>
        <source>&amp;Between matchdays:</source>
        <translation>&amp;Entre jornadas:</translation>
    </message>
    <message>
        <source>&amp;Leave Out</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>&amp;Dates left out:</source>
        <translation>&amp;Fechas excluidas:</translation>
    </message>
    <message>
        <source>&amp;Remove Date</source>
        <translation>&amp;Quitar fecha</translation>
    </message>
    <message>
        <source>Second half</source>
        <translation>Segunda vuelta</translation>
    </message>
    <message>
        <source>&amp;Mirrors the first</source>
        <translation>&amp;Refleja la primera</translation>
    </message>
    <message>
        <source>Meetings &amp;at least</source>
        <translation>Duelos &amp;separados al menos</translation>
    </message>
    <message>
        <source> rounds apart</source>
        <translation> jornadas</translation>
    </message>
    <message>
        <source>Teams sharing a ground</source>
        <translation>Equipos que comparten estadio</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Compartir</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Remove &amp;Pair</source>
        <translation>Q&amp;uitar pareja</translation>
    </message>
    <message>
        <source> to </source>
        <translation> hasta </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Give the date to leave out, or the first and the last date of a break</source>
        <translation>Indica la fecha que se excluye, o la primera y la última de un parón</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Un equipo solo puede compartir estadio con otro.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>La primera jornada no es una fecha.</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Cambiar resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Orden decidido</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Los equipos empatados en todas las reglas por encima de «Orden decidido» se clasifican en este orden, el primero más arriba. Introdúzcalo según el sorteo, un desempate o la clasificación del juego limpio.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Export Table Data</source>
        <translation>Exportar datos de la clasificación</translation>
    </message>
    <message>
        <source>Export What</source>
        <translation>Qué exportar</translation>
    </message>
    <message>
        <source>Leage Table Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Partidos</translation>
    </message>
    <message>
        <source>All of the Above</source>
        <translation>Todo lo anterior</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>Export Results/Fixtures Date Range:</source>
        <translation>Fechas de resultados/partidos:</translation>
    </message>
    <message>
        <source>Set start date of included matches</source>
        <translation>Fecha inicial de los partidos incluidos</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Fecha final de los partidos incluidos</translation>
    </message>
    <message>
        <source>This option allows you to export table data to an ASCII file for processing by other programs (such as a spreadsheet). The data is exported as a comma delimited file.</source>
        <translation>Esta opción exporta los datos de la clasificación a un archivo ASCII para procesarlos con otros programas (como una hoja de cálculo). Los datos se exportan como archivo delimitado por comas.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>CSV (comma delimited)|*.csv|TXT (text file)|*.txt|HTML page|*.html</source>
        <translation>CSV (delimitado por comas)|*.csv|TXT (archivo de texto)|*.txt|Página HTML|*.html</translation>
    </message>
    <message>
        <source>|iCalendar (the season calendar)|*.ics|JSON (football.json)|*.json</source>
        <translation>|iCalendar (el calendario de la temporada)|*.ics|JSON (football.json)|*.json</translation>
    </message>
</context>
<context>
    <name>TfrmImport</name>
    <message>
        <source>Line %1: </source>
        <translation>Línea %1: </translation>
    </message>
    <message>
        <source>%1-%2 on %3</source>
        <translation>%1-%2 el %3</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sin fecha</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>%1 the short name of the day, %2 the day of the month, %3 the short name of the month, %4 the year: &quot;Sat 13 Aug 2016&quot;.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Season files (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|All files|*</source>
        <translation>Archivos de temporada (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|Todos los archivos|*</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importar resultados</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Importar una temporada</translation>
    </message>
    <message>
        <source>As my short date pattern (%1)</source>
        <translation>Como mi formato de fecha corto (%1)</translation>
    </message>
    <message>
        <source>Day, month, year</source>
        <translation>Día, mes, año</translation>
    </message>
    <message>
        <source>Month, day, year</source>
        <translation>Mes, día, año</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Año, mes, día</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Date &amp;order:</source>
        <translation>&amp;Orden de las fechas:</translation>
    </message>
    <message>
        <source>Into the division</source>
        <translation>En la liga</translation>
    </message>
    <message>
        <source>The new division</source>
        <translation>La nueva liga</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nombre de la clasificación:</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Tres</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Ascensos:</translation>
    </message>
    <message>
        <source>Pla&amp;y-offs:</source>
        <translation>&amp;Promoción:</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>Descen&amp;sos:</translation>
    </message>
    <message>
        <source>Table &amp;name:</source>
        <translation>&amp;Nombre de la clasificación:</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Puntos por victoria:</translation>
    </message>
    <message>
        <source>Teams play &amp;each other:</source>
        <translation>Los equipos se &amp;enfrentan:</translation>
    </message>
    <message>
        <source>Promotion/Relegation:</source>
        <translation>Ascenso/Descenso:</translation>
    </message>
    <message>
        <source>Own &amp;team:</source>
        <translation>&amp;Mi equipo:</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Se guarda como</translation>
    </message>
    <message>
        <source>Te&amp;ams (double-click a name to change it):</source>
        <translation>E&amp;quipos (doble clic en un nombre para cambiarlo):</translation>
    </message>
    <message>
        <source>Differing &amp;results (tick those to replace the recorded ones):</source>
        <translation>&amp;Resultados distintos (marca los que sustituyen a los registrados):</translation>
    </message>
    <message>
        <source>Pro&amp;blems:</source>
        <translation>Pro&amp;blemas:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <translation>Detectado: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Ninguno **</translation>
    </message>
    <message>
        <source>Not a team of the division: give its name there</source>
        <translation>No es un equipo de la liga: escribe su nombre como figura en ella</translation>
    </message>
    <message>
        <source>This name cannot be stored: give another</source>
        <translation>Este nombre no se puede guardar: escribe otro</translation>
    </message>
    <message>
        <source>Teams: %1    Results: %2    Fixtures to come: %3</source>
        <translation>Equipos: %1    Resultados: %2    Partidos por jugar: %3</translation>
    </message>
    <message>
        <source>Dates from %1 to %2</source>
        <translation>Fechas del %1 al %2</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Sin fechas</translation>
    </message>
    <message>
        <source>
New: %1    Recorded already: %2    Differing: %3</source>
        <translation>
Nuevos: %1    Ya registrados: %2    Distintos: %3</translation>
    </message>
    <message>
        <source>%1 v %2: the file has %3, recorded %4</source>
        <translation>%1 - %2: el archivo tiene %3, registrado %4</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>The names given could not be remembered for the next import: %1</source>
        <translation>No se han podido recordar los nombres dados para la próxima importación: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveMatch</name>
    <message>
        <source>Move Match</source>
        <translation>Cambiar la fecha del partido</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Kick-off:</source>
        <translation>&amp;Hora de inicio:</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Pronosticar resultado</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmRedate</name>
    <message>
        <source>Re-date Rounds</source>
        <translation>Cambiar las fechas de las jornadas</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>&amp;From round:</source>
        <translation>&amp;Desde la jornada:</translation>
    </message>
    <message>
        <source>&amp;To round:</source>
        <translation>&amp;Hasta la jornada:</translation>
    </message>
    <message>
        <source>&amp;Its date:</source>
        <translation>Su &amp;fecha:</translation>
    </message>
    <message>
        <source>&amp;Between rounds:</source>
        <translation>&amp;Entre jornadas:</translation>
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
        <translation>Retirar el equipo</translation>
    </message>
    <message>
        <source>Its record</source>
        <translation>Sus resultados</translation>
    </message>
    <message>
        <source>&amp;Expunged: the team listed last</source>
        <translation>&amp;Anulado: el equipo figura el último</translation>
    </message>
    <message>
        <source>Expunged, the team &amp;left out of the table</source>
        <translation>Anulado, el equipo fuera de la c&amp;lasificación</translation>
    </message>
    <message>
        <source>S&amp;tands: its remaining matches awarded to the opponents</source>
        <translation>&amp;Se mantiene: sus partidos pendientes, para los rivales</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motivo:</translation>
    </message>
</context>
</TS>
